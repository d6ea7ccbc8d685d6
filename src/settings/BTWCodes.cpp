/*
 * Converts between tblBTW rows and Gegevens. Reading formats the stored number as "0.00" text.
 * Writing reads the text back through Locale and rounds it to two decimals. Code_Bezet looks up
 * the stored code first, so that an unchanged code skips the uniqueness test.
 */
#include "settings/BTWCodes.h"

#include "settings/Tabelwaarden.h"

#include "core/Init.h"
#include "platform/Locale.h"

#include <QSqlQuery>

namespace BTWCodes {

namespace {

double percentage(const Gegevens& gegevens)
{
    // An unreadable text counts as 0, and the number is rounded to two decimals, e.g. "21,456"
    // gives 21.46.
    return Locale::Afronden(Locale::Getal_Lezen(gegevens.percentage).value_or(0), 2);
}

// A stored percentage as the form shows it.
QString pctTekst(double pct)
{
    return Locale::Formaat(pct, QStringLiteral("0.00"), true);
}

}  // namespace

std::optional<Gegevens> Lezen(int id)
{
    QSqlQuery query =
        Init::Database_Administratie.uitvoeren(QStringLiteral("SELECT * FROM tblBTW WHERE BTWId = ?"), {id});
    if (!query.next())
        return std::nullopt;
    Gegevens g;
    g.code = Tabelwaarden::Tekst(query, "BTWCode");
    g.omschrijving = Tabelwaarden::Tekst(query, "Omschrijving");
    const QVariant pct = Tabelwaarden::Kolom(query, "BTWPct");
    // A Null percentage stays empty rather than showing "0,00".
    g.percentage = pct.isNull() ? QString() : pctTekst(pct.toDouble());
    const QVariant vast = Tabelwaarden::Kolom(query, "BTWCode_TALLO");
    // Fixed when the category is present and differs from -1, the value Toevoegen writes for codes
    // added here.
    g.vast = !vast.isNull() && vast.toInt() != -1;
    return g;
}

Gegevens Als_Opgeslagen(const Gegevens& gegevens)
{
    Gegevens g = gegevens;
    // Only a readable percentage is reformatted, e.g. "12" becomes "12,00"; anything else stays as
    // typed.
    if (Locale::Getal_Lezen(g.percentage))
        g.percentage = pctTekst(percentage(g));
    return g;
}

bool Code_Bezet(const QString& code, std::optional<int> id)
{
    const QString tabel = QStringLiteral("tblBTW");
    const QString kolom = QStringLiteral("BTWCode");
    if (id) {
        const QVariant opgeslagen = Tabelwaarden::Opgeslagen(tabel, QStringLiteral("BTWId"), kolom, *id);
        // An invalid value (the row is gone) falls through to the full test.
        if (opgeslagen.isValid() && opgeslagen.toString() == code)
            return false;
    }
    return Tabelwaarden::Aanwezig(tabel, kolom, code);
}

qint64 Toevoegen(const Gegevens& gegevens)
{
    // BTWCode_TALLO is written as -1, which makes Lezen report the new code as not fixed.
    return Init::Database_Administratie.invoegen(
        QStringLiteral("INSERT INTO tblBTW (BTWPct, Omschrijving, BTWCode, Klantnr, BTWCode_TALLO) "
                       "VALUES (?, ?, ?, ?, -1)"),
        {percentage(gegevens), gegevens.omschrijving, gegevens.code, Init::Klantnr});
}

bool Wijzigen(int id, const Gegevens& gegevens)
{
    const QSqlQuery query = Init::Database_Administratie.uitvoeren(
        QStringLiteral("UPDATE tblBTW SET BTWPct = ?, BTWCode = ?, Omschrijving = ? WHERE BTWId = ?"),
        {percentage(gegevens), gegevens.code, gegevens.omschrijving, id});
    // No matching row means no rows affected, hence false.
    return query.numRowsAffected() > 0;
}

}  // namespace BTWCodes
