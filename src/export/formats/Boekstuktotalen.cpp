#include "export/formats/Boekstuktotalen.h"

#include "core/Init.h"
#include "data/Kop.h"
#include "platform/Database.h"
#include "platform/Locale.h"

#include <QSqlQuery>

#include <limits>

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
    // One query per calendar year (an export's period lies within one), each
    // walking the index on the entry number (and own account) of the journal
    // in its order, so that no sort is needed.
    const QString sql =
        (perRekening ? QStringLiteral("SELECT Boekstuknr, Hoofdreknr, ") : QStringLiteral("SELECT Boekstuknr, NULL, "))
        + QStringLiteral("TOTAL(BedragInclBTW), TOTAL(BedragInclBTWUitgave)")
        + (eersteDatum ? QStringLiteral(", MIN(Datum)") : QString())
        + QStringLiteral(" FROM tblKop WHERE Klantnr = ? AND Dagboektype = ? AND Datum >= ? AND Datum < ? AND "
                         "Boekstuknr IS NOT NULL%1 GROUP BY ")
        + (perRekening ? QStringLiteral("Hoofdreknr, Boekstuknr") : QStringLiteral("Boekstuknr"));
    // A period without entries needs no totals. Without own accounts only
    // the entries with a line in the period are read: the index walk then
    // spans their numbers instead of the journal's entries of every year. A
    // value just outside them still counts, as a number that is not whole
    // is taken to a whole one.
    QString bereik;
    QVariantList grenzen;
    {
        QSqlQuery randen = Init::Database_Administratie.uitvoeren(
            QStringLiteral("SELECT MIN(Boekstuknr), MAX(Boekstuknr) FROM tblKop WHERE Klantnr = ? AND "
                           "Dagboektype = ? AND Datum >= ? AND Datum <= ?"),
            {Init::Klantnr, vraag.dagboektype, Locale::Iso(vraag.periode.van), Locale::Iso(vraag.periode.tot)});
        randen.next();
        const QVariant laagste = randen.value(0);
        const QVariant hoogste = randen.value(1);
        if (laagste.isNull() && hoogste.isNull())
            return;
        const auto heel = [](const QVariant& w) {
            return w.typeId() == QMetaType::LongLong || w.typeId() == QMetaType::Int;
        };
        if (!perRekening && heel(laagste) && heel(hoogste) && laagste.toLongLong() > std::numeric_limits<qint64>::min() &&
            hoogste.toLongLong() < std::numeric_limits<qint64>::max()) {
            bereik = QStringLiteral(" AND Boekstuknr >= ? AND Boekstuknr <= ?");
            grenzen = {laagste.toLongLong() - 1, hoogste.toLongLong() + 1};
        }
    }
    for (int jaar = vraag.periode.van.year(); jaar <= vraag.periode.tot.year(); ++jaar) {
        QVariantList waarden{Init::Klantnr, vraag.dagboektype, Locale::Iso(QDate(jaar, 1, 1)),
                             Locale::Iso(QDate(jaar + 1, 1, 1))};
        waarden += grenzen;
        QSqlQuery query = Init::Database_Administratie.uitvoeren(sql.arg(bereik), waarden);
        QString vorigeRekening, gevouwen;
        while (query.next()) {
            const qint64 nummer = query.value(0).toLongLong();
            const double ontvangen = query.value(2).toDouble();
            const double betaald = query.value(3).toDouble();
            const QString eerste = eersteDatum ? query.value(4).toString() : QString();
            const auto optellen = [&](Sommen& s) {
                s.ontvangen += ontvangen;
                s.betaald += betaald;
                if (eersteDatum &&
                    (s.eerste.isEmpty() || QString::compare(eerste, s.eerste, Qt::CaseInsensitive) < 0))
                    s.eerste = eerste;
            };
            optellen(boekstukken_[{nummer, jaar}]);
            // A line without an own account and one with an empty account
            // are both "without one".
            if (perRekening) {
                // The groups come per account: its folded form is made once.
                const QString rekening = query.value(1).toString();
                if (rekening != vorigeRekening || gevouwen.isNull()) {
                    vorigeRekening = rekening;
                    gevouwen = Database::zonderHoofdletters(rekening);
                }
                optellen(rekeningen_[{nummer, jaar, gevouwen}]);
            }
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
