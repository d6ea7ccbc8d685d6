#include "export/formats/Boekstuktotalen.h"

#include "core/Init.h"
#include "data/Kop.h"
#include "platform/Database.h"
#include "platform/Locale.h"

#include <QSqlQuery>

namespace Export {
namespace {

// SQLite's NOCASE folds only the letters A to Z.
QString zonderHoofdletters(const QString& tekst)
{
    QString uit = tekst;
    for (QChar& teken : uit) {
        if (teken >= u'A' && teken <= u'Z')
            teken = QChar(teken.unicode() + (u'a' - u'A'));
    }
    return uit;
}

double saldo(double ontvangen, double betaald)
{
    return Locale::Afronden(Locale::Afronden(ontvangen) - Locale::Afronden(betaald));
}

}  // namespace

Boekstuktotalen::Boekstuktotalen(const Exportvraag& vraag)
{
    if (!vraag.periode.van.isValid() || !vraag.periode.tot.isValid())
        return;
    // The lines of one year are those dated from its 1 January up to the
    // next: the first four characters of the ISO date.
    QSqlQuery query = Init::Database_Administratie.uitvoeren(
        QStringLiteral("SELECT Boekstuknr, CAST(substr(Datum, 1, 4) AS INTEGER), Hoofdreknr, TOTAL(BedragInclBTW), "
                       "TOTAL(BedragInclBTWUitgave), MIN(Datum) FROM tblKop WHERE Klantnr = ? AND Dagboektype = ? "
                       "AND Datum >= ? AND Datum < ? AND Boekstuknr IS NOT NULL "
                       "GROUP BY Boekstuknr, substr(Datum, 1, 4), Hoofdreknr"),
        {Init::Klantnr, vraag.dagboektype, Locale::Iso(QDate(vraag.periode.van.year(), 1, 1)),
         Locale::Iso(QDate(vraag.periode.tot.year() + 1, 1, 1))});
    while (query.next()) {
        const qint64 nummer = query.value(0).toLongLong();
        const int jaar = query.value(1).toInt();
        const QVariant rekening = query.value(2);
        const double ontvangen = query.value(3).toDouble();
        const double betaald = query.value(4).toDouble();
        const QString eerste = query.value(5).toString();
        const auto optellen = [&](Sommen& s) {
            s.ontvangen += ontvangen;
            s.betaald += betaald;
            if (s.eerste.isEmpty() || QString::compare(eerste, s.eerste, Qt::CaseInsensitive) < 0)
                s.eerste = eerste;
        };
        optellen(boekstukken_[{nummer, jaar}]);
        // A line without an own account and one with an empty account are
        // both "without one".
        optellen(rekeningen_[sleutel(nummer, jaar, rekening.toString())]);
    }
}

QString Boekstuktotalen::sleutel(qint64 boekstuknr, int jaar, const QString& hoofdreknr)
{
    return QString::number(boekstuknr) + u'/' + QString::number(jaar) + u'/' + zonderHoofdletters(hoofdreknr);
}

double Boekstuktotalen::Totaal(int boekstuknr, int jaar) const
{
    const auto s = boekstukken_.constFind({boekstuknr, jaar});
    return s == boekstukken_.cend() ? 0.0 : saldo(s->ontvangen, s->betaald);
}

double Boekstuktotalen::Totaal_Rekening(int boekstuknr, int jaar, const QString& hoofdreknr) const
{
    const auto s = rekeningen_.constFind(sleutel(boekstuknr, jaar, hoofdreknr));
    return s == rekeningen_.cend() ? 0.0 : saldo(s->ontvangen, s->betaald);
}

QDate Boekstuktotalen::Eerste_Datum(int boekstuknr, int jaar) const
{
    const auto s = boekstukken_.constFind({boekstuknr, jaar});
    const QDate eerste = s == boekstukken_.cend() ? QDate() : Locale::Van_Iso(s->eerste);
    return eerste.isValid() ? eerste : Kop::Nuldatum();
}

}  // namespace Export
