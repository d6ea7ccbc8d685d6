/*
 * Converts between tblDagboeknummer rows and Gegevens. Lezen fills an empty contra account with
 * the type's default. Both writes run the data through Als_Opgeslagen inside waarden. Their bound
 * values follow one column order (type, number, description, bank account, contra account), with
 * Klantnr or the key appended last.
 */
#include "settings/Dagboeknummers.h"

#include "settings/Tabelwaarden.h"

#include "core/Init.h"

#include <QSqlQuery>

namespace Dagboeknummers {

namespace {

QVariantList waarden(const Gegevens& g)
{
    const Gegevens o = Als_Opgeslagen(g);
    // The order must match both the INSERT column list and the UPDATE SET list. The contra account
    // is converted from the typed text itself, so text that is no number is bound as 0.
    return {o.dagboektype, o.dagboeknummer, o.omschrijving, o.bankrekeningnr, g.tegenrekening.trimmed().toInt()};
}

}  // namespace

Gegevens Als_Opgeslagen(const Gegevens& gegevens)
{
    Gegevens o = gegevens;
    o.dagboektype = gegevens.dagboektype.trimmed();
    o.bankrekeningnr = gegevens.bankrekeningnr.trimmed();
    // E.g. " 1010 " becomes "1010", an empty text fails toInt and becomes "0", and "abc" stays
    // "abc".
    const QString tegen = gegevens.tegenrekening.trimmed();
    bool getal = false;
    const int nummer = tegen.toInt(&getal);
    if (getal || tegen.isEmpty())
        o.tegenrekening = QString::number(nummer);
    return o;
}

QString Standaard_Tegenrekening(const QString& dagboektype)
{
    // Matches are exact and case-sensitive, so "b" gets no default.
    if (dagboektype == QLatin1String("B") || dagboektype == QLatin1String("G"))
        return QStringLiteral("1010");
    if (dagboektype == QLatin1String("K"))
        return QStringLiteral("1000");
    return {};
}

std::optional<Gegevens> Lezen(int id)
{
    QSqlQuery query = Init::Database_Administratie.uitvoeren(
        QStringLiteral("SELECT * FROM tblDagboeknummer WHERE DagboeknummerId = ?"), {id});
    if (!query.next())
        return std::nullopt;
    Gegevens g;
    g.dagboeknummer = Tabelwaarden::Tekst(query, "Dagboeknummer");
    g.dagboektype = Tabelwaarden::Tekst(query, "DagboekType");
    g.omschrijving = Tabelwaarden::Tekst(query, "Omschrijving");
    g.bankrekeningnr = Tabelwaarden::Tekst(query, "Bankrekeningnr");
    g.tegenrekening = Tabelwaarden::Tekst(query, "Tegenrekening");
    // The default only shows; nothing is written back, e.g. type "K" with nothing stored reads as
    // "1000".
    if (g.tegenrekening.isEmpty())
        g.tegenrekening = Standaard_Tegenrekening(g.dagboektype);
    return g;
}

bool Nummer_Bezet(const QString& nummer, std::optional<int> id)
{
    const QString tabel = QStringLiteral("tblDagboeknummer");
    const QString kolom = QStringLiteral("Dagboeknummer");
    if (id) {
        const QVariant opgeslagen = Tabelwaarden::Opgeslagen(tabel, QStringLiteral("DagboeknummerId"), kolom, *id);
        // A row gone meanwhile, or a number equal to the stored one, returns false without looking
        // at other rows.
        if (!opgeslagen.isValid() || opgeslagen.toString() == nummer)
            return false;
    }
    return Tabelwaarden::Aanwezig(tabel, kolom, nummer);
}

qint64 Toevoegen(const Gegevens& gegevens)
{
    // Klantnr is appended as the sixth value, after the five from waarden.
    return Init::Database_Administratie.invoegen(
        QStringLiteral("INSERT INTO tblDagboeknummer (Dagboektype, Dagboeknummer, Omschrijving, Bankrekeningnr, "
                       "Tegenrekening, Klantnr) VALUES (?, ?, ?, ?, ?, ?)"),
        waarden(gegevens) << Init::Klantnr);
}

bool Wijzigen(int id, const Gegevens& gegevens)
{
    const QSqlQuery query = Init::Database_Administratie.uitvoeren(
        QStringLiteral("UPDATE tblDagboeknummer SET Dagboektype = ?, Dagboeknummer = ?, Omschrijving = ?, "
                       "Bankrekeningnr = ?, Tegenrekening = ? WHERE DagboeknummerId = ?"),
        waarden(gegevens) << id);
    // No matching key means no rows affected, hence false.
    return query.numRowsAffected() > 0;
}

}  // namespace Dagboeknummers
