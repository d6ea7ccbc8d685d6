/*
 * Reads journal lines of the current administration (Init::Klantnr) from tblKop with positional
 * parameters and derives the next entry number from them. The helper regel takes the first row of
 * a query whose columns are Boekstuknr, Datum, Nummer and Omschrijving in that order, so both of
 * its callers must keep that order. Sorteervraag only builds an ordering query; Positie_Van and
 * Stap run it again each time they are called. Stap reports a DatabaseFout itself instead of
 * passing it to the form.
 */
#include "journals/common/Nummering.h"

#include "core/Init.h"
#include "core/Navigatie.h"
#include "platform/Melding.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

namespace Dagboek {
namespace {

Journaalregel regel(const QString& sql, const QString& dagboektype)
{
    QSqlQuery query = Init::Database_Administratie.uitvoeren(sql, {Init::Klantnr, dagboektype});
    Journaalregel r;
    // With no row, gevonden stays false and every value stays invalid, which Volgend_Nummer treats
    // as the start of the year's numbering.
    if (!query.next())
        return r;
    r.gevonden = true;
    r.Boekstuknr = query.value(0);
    r.Datum = query.value(1);
    r.Nummer = query.value(2);
    r.Omschrijving = query.value(3);
    return r;
}

}  // namespace

Journaalregel Laatst_Toegevoegd(const QString& dagboektype)
{
    return regel(QStringLiteral("SELECT Boekstuknr, Datum, Nummer, Omschrijving FROM tblKop WHERE Klantnr = ? AND "
                                "Dagboektype = ? ORDER BY KopId DESC LIMIT 1"),
                 dagboektype);
}

Journaalregel Hoogste_Boekstuknr(const QString& dagboektype)
{
    return regel(QStringLiteral("SELECT Boekstuknr, Datum, Nummer, Omschrijving FROM tblKop WHERE Klantnr = ? AND "
                                "Dagboektype = ? ORDER BY Boekstuknr DESC, KopId DESC LIMIT 1"),
                 dagboektype);
}

qint64 Eerste_Nummer(int jaar, const QString& volgnummer)
{
    return (QString::number(jaar) + volgnummer).toLongLong();
}

qint64 Volgend_Nummer(const QVariant& boekstuknr, int jaar, const QString& volgnummer)
{
    // A NULL column arrives as a null QVariant and a missing line as an invalid one; both give the
    // year's first number.
    if (!boekstuknr.isValid() || boekstuknr.isNull())
        return Eerste_Nummer(jaar, volgnummer);
    return boekstuknr.toLongLong() + 1;
}

QStringList Omschrijvingen(const QString& dagboektype)
{
    // Each step finds the next description in the index on (Klantnr,
    // Dagboektype, Omschrijving), rather than grouping every line.
    QSqlQuery query = Init::Database_Administratie.uitvoeren(
        QStringLiteral("WITH RECURSIVE o(x) AS ("
                       "SELECT MIN(Omschrijving) FROM tblKop WHERE Klantnr = ? AND Dagboektype = ? "
                       "UNION ALL SELECT (SELECT MIN(Omschrijving) FROM tblKop WHERE Klantnr = ? AND Dagboektype = ? "
                       "AND Omschrijving > o.x) FROM o WHERE o.x IS NOT NULL) "
                       "SELECT x FROM o WHERE x IS NOT NULL"),
        {Init::Klantnr, dagboektype, Init::Klantnr, dagboektype});
    // The recursion ends with one NULL row once no greater description exists; the query's outer
    // WHERE drops that row, and empty texts are dropped here.
    QStringList lijst;
    while (query.next()) {
        const QString tekst = query.value(0).toString();
        if (!tekst.isEmpty())
            lijst << tekst;
    }
    return lijst;
}

std::optional<Zoekvraag> Sorteervraag(const QString& dagboektype, const QString& veld, bool aflopend)
{
    // The column name is pasted into the SQL rather than bound, so only an identifier of letters,
    // digits and underscores is accepted: "Datum" passes, "Datum DESC" does not.
    static const QRegularExpression naam(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!naam.match(veld).hasMatch())
        return std::nullopt;
    const QString richting = aflopend ? QStringLiteral(" DESC") : QStringLiteral(" ASC");
    // The KopId tie-break makes the order total, so Positie_Van and Stap find a line at the same
    // place every time the query runs.
    return Zoekvraag{QStringLiteral("SELECT * FROM tblKop WHERE Klantnr = ? AND Dagboektype = ? ORDER BY ") + veld +
                         richting + QStringLiteral(", KopId") + richting,
                     {Init::Klantnr, dagboektype}};
}

std::optional<int> Positie_Van(const Zoekvraag& vraag, int kopId)
{
    QSqlQuery query = Init::Database_Administratie.uitvoeren(vraag.sql, vraag.waarden);
    const int kolom = query.record().indexOf(QStringLiteral("KopId"));
    if (kolom < 0)
        return std::nullopt;
    // Positions count from 0 in the order the query returns its rows; each call re-runs the whole
    // query and walks it row by row.
    for (int rij = 0; query.next(); ++rij) {
        if (query.value(kolom).toInt() == kopId)
            return rij;
    }
    return std::nullopt;
}


std::optional<int> Stap(QWidget* venster, const Zoekvraag& vraag, int kopId, int richting)
{
    try {
        return Navigatie::Stap(venster, Init::Database_Administratie, vraag, QStringLiteral("KopId"), kopId, richting);
    } catch (const DatabaseFout& fout) {
        Melding::Toon(fout.melding(), Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel, venster);
        return std::nullopt;
    }
}

}  // namespace Dagboek
