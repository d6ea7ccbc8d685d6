#include "export/formats/Boekstuktotalen.h"

#include "core/Init.h"
#include "data/Kop.h"
#include "platform/Database.h"
#include "platform/Locale.h"

#include <QSqlQuery>


namespace Export {
namespace {

double saldo(double ontvangen, double betaald)
{
    return Afronden(Afronden(ontvangen) - Afronden(betaald));
}

}  // namespace

Boekstuktotalen::Boekstuktotalen(const Exportvraag& vraag, bool perRekening, bool eersteDatum)
{
    if (!vraag.periode.van.isValid() || !vraag.periode.tot.isValid())
        return;
    if (perRekening)
        perJaarLezen(vraag, eersteDatum);
    else
        perBoekstukLezen(vraag, eersteDatum);
}

void Boekstuktotalen::optellen(Sommen& s, double ontvangen, double betaald, const QString& eerste, bool eersteDatum)
{
    s.ontvangen += ontvangen;
    s.betaald += betaald;
    if (eersteDatum && (s.eerste.isEmpty() || QString::compare(eerste, s.eerste, Qt::CaseInsensitive) < 0))
        s.eerste = eerste;
}

// The entries that have a line in the period, each with its sums over the
// calendar year of that line, by the journal query's own condition: each
// entry is then read through the entry index alone, in that query's order,
// and the period's lines come from the date index. An entry numbered like
// entries of every other year (numbers that start again each year) costs
// no more than one of its own.
void Boekstuktotalen::perBoekstukLezen(const Exportvraag& vraag, bool eersteDatum)
{
    const QString van = QStringLiteral("Klantnr = ? AND Dagboektype = ? AND Boekstuknr = e.Boekstuknr AND "
                                       "Datum >= e.van AND Datum < e.tot");
    QString kolommen = QStringLiteral("(SELECT TOTAL(BedragInclBTW) FROM tblKop WHERE %1), "
                                      "(SELECT TOTAL(BedragInclBTWUitgave) FROM tblKop WHERE %1)")
                           .arg(van);
    QVariantList waarden{Init::Klantnr, vraag.dagboektype, Init::Klantnr, vraag.dagboektype};
    if (eersteDatum) {
        kolommen += QStringLiteral(", (SELECT MIN(Datum) FROM tblKop WHERE %1)").arg(van);
        waarden << Init::Klantnr << vraag.dagboektype;
    }
    waarden << Init::Klantnr << vraag.dagboektype << Locale::Iso(vraag.periode.van) << Locale::Iso(vraag.periode.tot);
    // The year of a line as a text, its bounds as Locale::Iso writes them.
    QSqlQuery query = Init::Database_Administratie.uitvoeren(
        QStringLiteral("SELECT e.Boekstuknr, e.jaar, %1 FROM (SELECT Boekstuknr, jaar, jaar || '-01-01' AS van, "
                       "printf('%04d-01-01', jaar + 1) AS tot FROM (SELECT DISTINCT Boekstuknr, "
                       "CAST(substr(Datum, 1, 4) AS INTEGER) AS jaar FROM tblKop WHERE Klantnr = ? AND "
                       "Dagboektype = ? AND Datum >= ? AND Datum <= ? AND Boekstuknr IS NOT NULL)) AS e "
                       "ORDER BY e.jaar, e.Boekstuknr")
            .arg(kolommen),
        waarden);
    while (query.next()) {
        const QString eerste = eersteDatum ? query.value(4).toString() : QString();
        optellen(boekstukken_[{query.value(0).toLongLong(), query.value(1).toInt()}], query.value(2).toDouble(),
                 query.value(3).toDouble(), eerste, eersteDatum);
    }
}

// Per calendar year the sums of every entry and own account, walking the
// index on the own account and entry number in its order, so that no sort
// is needed.
void Boekstuktotalen::perJaarLezen(const Exportvraag& vraag, bool eersteDatum)
{
    const QString sql = QStringLiteral("SELECT Boekstuknr, Hoofdreknr, TOTAL(BedragInclBTW), TOTAL(BedragInclBTWUitgave)")
        + (eersteDatum ? QStringLiteral(", MIN(Datum)") : QString())
        + QStringLiteral(" FROM tblKop WHERE Klantnr = ? AND Dagboektype = ? AND Datum >= ? AND Datum < ? AND "
                         "Boekstuknr IS NOT NULL GROUP BY Hoofdreknr, Boekstuknr");
    // A period without entries needs no totals.
    if (!Init::Database_Administratie.heeftRij(
            QStringLiteral("SELECT 1 FROM tblKop WHERE Klantnr = ? AND Dagboektype = ? AND Datum >= ? AND Datum <= ? "
                           "AND Boekstuknr IS NOT NULL"),
            {Init::Klantnr, vraag.dagboektype, Locale::Iso(vraag.periode.van), Locale::Iso(vraag.periode.tot)}))
        return;
    for (int jaar = vraag.periode.van.year(); jaar <= vraag.periode.tot.year(); ++jaar) {
        QSqlQuery query = Init::Database_Administratie.uitvoeren(
            sql, {Init::Klantnr, vraag.dagboektype, Locale::Iso(QDate(jaar, 1, 1)), Locale::Iso(QDate(jaar + 1, 1, 1))});
        QString vorigeRekening, gevouwen;
        while (query.next()) {
            const qint64 nummer = query.value(0).toLongLong();
            const double ontvangen = query.value(2).toDouble();
            const double betaald = query.value(3).toDouble();
            const QString eerste = eersteDatum ? query.value(4).toString() : QString();
            optellen(boekstukken_[{nummer, jaar}], ontvangen, betaald, eerste, eersteDatum);
            // A line without an own account and one with an empty account
            // are both "without one". The groups come per account: its
            // folded form is made once.
            const QString rekening = query.value(1).toString();
            if (rekening != vorigeRekening || gevouwen.isNull()) {
                vorigeRekening = rekening;
                gevouwen = Database::zonderHoofdletters(rekening);
            }
            optellen(rekeningen_[{nummer, jaar, gevouwen}], ontvangen, betaald, eerste, eersteDatum);
        }
    }
}

double Boekstuktotalen::Totaal(int boekstuknr, int jaar) const
{
    const auto s = boekstukken_.constFind({boekstuknr, jaar});
    return s == boekstukken_.cend() ? 0.0 : saldo(s->ontvangen, s->betaald);
}

double Boekstuktotalen::Totaal_Rekening(int boekstuknr, int jaar, const QString& hoofdreknr) const
{
    const auto s = rekeningen_.constFind({boekstuknr, jaar, Database::zonderHoofdletters(hoofdreknr)});
    return s == rekeningen_.cend() ? 0.0 : saldo(s->ontvangen, s->betaald);
}

QDate Boekstuktotalen::Eerste_Datum(int boekstuknr, int jaar) const
{
    const auto s = boekstukken_.constFind({boekstuknr, jaar});
    const QDate eerste = s == boekstukken_.cend() ? QDate() : Locale::Van_Iso(s->eerste);
    return eerste.isValid() ? eerste : Kop::Nuldatum();
}

}  // namespace Export
