/*
 * Looks up VAT codes in tblBTW, and list rows in tblLijst, through the administration database.
 * Each function runs one query and maps an empty or null result to a fixed fallback.
 * BTW_Percentage_Datum also rewrites the stored rate to the one in force on a line's date.
 */
#include "data/BTW.h"

#include "core/Init.h"

#include <QSqlQuery>

namespace BTW {

QDate Wijziging_Hoog_Tarief()
{
    return QDate(2012, 10, 1);
}

QDate Wijziging_Laag_Tarief()
{
    return QDate(2019, 1, 1);
}

double BTW_Percentage(int btwId)
{
    const QVariant pct =
        Init::Database_Administratie.waarde(QStringLiteral("SELECT BTWPct FROM tblBTW WHERE BTWId = ?"), {btwId});
    return pct.isNull() ? 0 : pct.toDouble();
}

double BTW_Percentage_Datum(int btwId, const QDate& datum)
{
    QSqlQuery query = Init::Database_Administratie.uitvoeren(
        QStringLiteral("SELECT BTWPct, BTWCode FROM tblBTW WHERE BTWId = ?"), {btwId});
    // No row and a null percentage both give 0.
    if (!query.next() || query.value(0).isNull())
        return 0;
    const double pct = query.value(0).toDouble();
    const QString code = query.value(1).toString();
    // A line without a date counts as dated long before the change.
    const bool voorWijziging = !datum.isValid() || datum < Wijziging_Hoog_Tarief();

    // This test runs before the percentage test because these codes hold 0 percent, so that test
    // would never match them. Example: code "95" dated 30 September 2012 gives 19.
    if (Init::Installatie_Instellingen.Accountant() && (code == QLatin1String("91") || code == QLatin1String("95")))
        return voorWijziging ? 19 : 21;
    // Example: a stored 21 on a line dated 30 September 2012, or on an undated line, gives 19.
    if (pct == 21 && voorWijziging)
        return 19;
    // The low rate went from 6 to 9 percent in the same way.
    if (pct == 9 && (!datum.isValid() || datum < Wijziging_Laag_Tarief()))
        return 6;
    return pct;
}

int BTWId_Van_Code(const QString& btwCode)
{
    // When several codes share the text, the lowest BTWId wins. A missing row converts to 0.
    return Init::Database_Administratie
        .waarde(QStringLiteral("SELECT BTWId FROM tblBTW WHERE Klantnr = ? AND BTWCode = ? ORDER BY BTWId LIMIT 1"),
                {Init::Klantnr, btwCode})
        .toInt();
}

QString BTWCode_Van_Vaste_Code(int vasteCode)
{
    const QVariant code = Init::Database_Administratie.waarde(
        QStringLiteral("SELECT BTWCode FROM tblBTW WHERE Klantnr = ? AND BTWCode_TALLO = ? ORDER BY BTWId LIMIT 1"),
        {Init::Klantnr, vasteCode});
    // A code without text would select nothing sensible either.
    const QString tekst = code.toString();
    return tekst.trimmed().isEmpty() ? Geen_BTWCode : tekst;
}

int BTWCode_Lijst(int waardeNum, const QString& naam)
{
    // When several rows match, the lowest LijstId wins.
    return Init::Database_Administratie
        .waarde(QStringLiteral("SELECT BTWCode FROM tblLijst WHERE Klantnr = ? AND WaardeNum = ? AND Naam = ? ORDER BY "
                               "LijstId LIMIT 1"),
                {Init::Klantnr, waardeNum, naam})
        .toInt();
}

}  // namespace BTW
