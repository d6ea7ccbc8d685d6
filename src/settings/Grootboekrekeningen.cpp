/*
 * Reads and writes ledger account rows of tblLijst. Typed numbers are parsed with Getal and stored
 * as integers, and the four marks are stored as 0 or 1 in columns ordered like Markering.
 * Toevoegen fixes Naam to 'Grootboekrekening' and stamps DatumNieuw; Wijzigen stamps DatumWijz;
 * both use today's date in ISO form. Nummer_Bezet and Markering_Elders let the form check
 * uniqueness before it writes.
 */
#include "settings/Grootboekrekeningen.h"

#include "settings/Tabelwaarden.h"

#include "core/Init.h"
#include "platform/Locale.h"

#include <QSqlQuery>

namespace Grootboekrekeningen {

namespace {

// The table that Nummer_Bezet checks.
const QString tabel = QStringLiteral("tblLijst");

// The columns of the marks, by Markering: fixed names, never the user's.
const char* const kolommen[] = {"Korting_Debiteuren", "Korting_Crediteuren", "Tegenrekening_Debiteuren",
                                "Tegenrekening_Crediteuren"};

// A number column without ".0"; a text as it stands; "" for Null.
QString tekst(const QVariant& waarde)
{
    // A Null value gives an empty text.
    if (waarde.isNull())
        return QString();
    bool goed = false;
    const double getal = waarde.toDouble(&goed);
    // A numeric column loses its decimals, e.g. 1010.0 gives "1010". A text column such as "0800"
    // keeps its leading zero, because text types are never converted.
    return goed && waarde.typeId() != QMetaType::QString ? QString::number(qRound64(getal)) : waarde.toString();
}

// The values after the number and the description: the VAT code, the date
// and the four marks.
QVariantList waarden(const Rekening& rekening)
{
    // A VAT code of digits is bound as a number, e.g. " 07 " as 7; any other text is bound as
    // typed.
    const std::optional<qlonglong> code = Getal(rekening.btwCode);
    // The date goes fourth, then the marks in Markering order, matching DatumNieuw or DatumWijz
    // and the four mark columns of both statements.
    QVariantList lijst{code ? QVariant(*code) : QVariant(rekening.btwCode), Locale::Iso(Init::Vandaag())};
    for (const bool markering : rekening.markeringen)
        lijst << (markering ? 1 : 0);
    return lijst;
}

}  // namespace

std::optional<qlonglong> Getal(const QString& tekst)
{
    bool goed = false;
    // Blanks are trimmed first, so " 42 " gives 42, while "" and "4a" give nothing.
    const qlonglong waarde = tekst.trimmed().toLongLong(&goed);
    return goed ? std::optional<qlonglong>(waarde) : std::nullopt;
}

std::optional<Rekening> Lezen(qlonglong lijstId)
{
    QSqlQuery query = Init::Database_Administratie.uitvoeren(
        QStringLiteral("SELECT WaardeNum, Omschrijving, BTWCode, Korting_Debiteuren, Korting_Crediteuren, "
                       "Tegenrekening_Debiteuren, Tegenrekening_Crediteuren FROM tblLijst WHERE LijstId = ?"),
        {lijstId});
    if (!query.next())
        return std::nullopt;
    Rekening rekening;
    rekening.nummer = tekst(query.value(0));
    rekening.omschrijving = query.value(1).toString();
    rekening.btwCode = tekst(query.value(2));
    // Result columns 3 to 6 hold the marks in Markering order; any non-zero value counts as set.
    for (int i = 0; i < 4; ++i)
        rekening.markeringen[i] = query.value(3 + i).toInt() != 0;
    return rekening;
}

Rekening Als_Opgeslagen(const Rekening& rekening)
{
    Rekening r = rekening;
    // E.g. "0800" becomes "800".
    if (const std::optional<qlonglong> nummer = Getal(rekening.nummer))
        r.nummer = QString::number(*nummer);
    if (const std::optional<qlonglong> code = Getal(rekening.btwCode))
        r.btwCode = QString::number(*code);
    return r;
}

bool Nummer_Bezet(qlonglong nummer, std::optional<qlonglong> lijstId)
{
    const QString kolom = QStringLiteral("WaardeNum");
    if (lijstId) {
        const QVariant opgeslagen = Tabelwaarden::Opgeslagen(tabel, QStringLiteral("LijstId"), kolom, *lijstId);
        // A row gone, or a stored number equal to this one, returns false. A Null stored number
        // never counts as equal.
        if (!opgeslagen.isValid() || (!opgeslagen.isNull() && opgeslagen.toLongLong() == nummer))
            return false;
    }
    // Voorwaarde restricts the test to ledger accounts.
    return Tabelwaarden::Aanwezig(tabel, kolom, nummer, QLatin1String(Voorwaarde));
}

bool Markering_Elders(Markering markering, std::optional<qlonglong> lijstId)
{
    // The column name comes from the fixed array by the enum's index, e.g.
    // Tegenrekening_Debiteuren is index 2, "Tegenrekening_Debiteuren".
    QString sql = QStringLiteral("SELECT 1 FROM tblLijst WHERE Klantnr = ?") + QLatin1String(Voorwaarde) +
                  QStringLiteral(" AND ") + QLatin1String(kolommen[static_cast<int>(markering)]) +
                  QStringLiteral(" <> 0");
    QVariantList waarden{Init::Klantnr};
    // The account itself is excluded; without an id every account of the administration counts.
    if (lijstId) {
        sql += QStringLiteral(" AND LijstId <> ?");
        waarden.append(*lijstId);
    }
    return Init::Database_Administratie.heeftRij(sql, waarden);
}

qint64 Toevoegen(const Rekening& rekening)
{
    const std::optional<qlonglong> nummer = Getal(rekening.nummer);
    // Nothing is written for an unreadable number, and 0 is returned.
    if (!nummer)
        return 0;
    return Init::Database_Administratie.invoegen(
        QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, BTWCode, DatumNieuw, "
                       "Korting_Debiteuren, Korting_Crediteuren, Tegenrekening_Debiteuren, "
                       "Tegenrekening_Crediteuren, Klantnr) VALUES ('Grootboekrekening', ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        QVariantList{*nummer, rekening.omschrijving} + waarden(rekening) + QVariantList{Init::Klantnr});
}

bool Wijzigen(qlonglong lijstId, const Rekening& rekening)
{
    const std::optional<qlonglong> nummer = Getal(rekening.nummer);
    if (!nummer)
        return false;
    // Klantnr in the WHERE clause keeps a LijstId of another administration from being changed.
    const QSqlQuery query = Init::Database_Administratie.uitvoeren(
        QStringLiteral("UPDATE tblLijst SET WaardeNum = ?, Omschrijving = ?, BTWCode = ?, DatumWijz = ?, "
                       "Korting_Debiteuren = ?, Korting_Crediteuren = ?, Tegenrekening_Debiteuren = ?, "
                       "Tegenrekening_Crediteuren = ? WHERE LijstId = ? AND Klantnr = ?"),
        QVariantList{*nummer, rekening.omschrijving} + waarden(rekening) + QVariantList{lijstId, Init::Klantnr});
    return query.numRowsAffected() > 0;
}

}  // namespace Grootboekrekeningen
