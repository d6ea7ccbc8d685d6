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
    else if (vraag.periode.van == QDate(vraag.periode.van.year(), 1, 1) &&
             vraag.periode.tot == QDate(vraag.periode.tot.year(), 12, 31))
        uitRegelsVanHetJaarLezen(vraag, eersteDatum);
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

// A period of whole calendar years holds (nearly) every line of its years:
// one read of those lines from the date index, summed here, costs less than
// looking up each entry again. The journal query adds an entry's lines up
// in the order of the entry index: by date, then by the two amounts; the
// date index has them in that order too, and the sums here follow it, each
// amount taken as TOTAL takes it, so every sum is the query's to the last
// bit. Only lines with an entry number count. A line of the last day
// stored with its time is past the period but in its year, and counts.
void Boekstuktotalen::uitRegelsVanHetJaarLezen(const Exportvraag& vraag, bool eersteDatum)
{
    QSqlQuery query = Init::Database_Administratie.uitvoeren(
        QStringLiteral("SELECT Boekstuknr, CAST(substr(Datum, 1, 4) AS INTEGER), CAST(BedragInclBTW AS REAL), "
                       "CAST(BedragInclBTWUitgave AS REAL)%1 FROM tblKop WHERE Klantnr = ? AND Dagboektype = ? AND "
                       "Datum >= ? AND Datum < ? AND Boekstuknr IS NOT NULL ORDER BY Datum, BedragInclBTW, "
                       "BedragInclBTWUitgave")
            .arg(eersteDatum ? QStringLiteral(", Datum") : QString()),
        {Init::Klantnr, vraag.dagboektype, Locale::Iso(QDate(vraag.periode.van.year(), 1, 1)),
         Locale::Iso(QDate(vraag.periode.tot.year() + 1, 1, 1))});
    // The lines of one entry often follow each other.
    std::pair<qint64, int> vorige{0, 0};
    Sommen* s = nullptr;
    while (query.next()) {
        const std::pair<qint64, int> sleutel{query.value(0).toLongLong(), query.value(1).toInt()};
        if (!s || sleutel != vorige) {
            vorige = sleutel;
            s = &boekstukken_[sleutel];
        }
        // TOTAL skips an empty amount; adding 0 to a sum leaves it as it is.
        s->ontvangen += query.value(2).toDouble();
        s->betaald += query.value(3).toDouble();
        // The dates come in rising order: the first one is the least.
        if (eersteDatum && s->eerste.isEmpty())
            s->eerste = query.value(4).toString();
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
