#include "export/formats/Export_AccountView.h"

#include "core/Utility.h"
#include "data/Bank.h"
#include "platform/Locale.h"

#include <QFileInfo>

namespace Export {
namespace {

const QString Kolommen = QStringLiteral(
    "Regelnummer,Rekeningkenmerk,Dagboekcode,Periode,Boekjaar,Boekstuknummer,Omschrijving,Datum,Deb_Crednummer,"
    "Rekeningnummer,Factuurnummer,Bedrag,BTW_Code,BTW_Bedrag,Vervaldatum");

enum class Soort { Kop, Detail };

QString Nummer_Van(const QVariant& waarde, int breedte)
{
    return Leeg(waarde) ? QString() : Locale::Nullen(waarde.toLongLong(), breedte);
}

// The record of one line; the sales and purchase journals fill the date,
// relation and invoice in both files, the cash, bank and giro journals in
// the detail file only.
QString Record_Van(const Exportvraag& vraag, const QSqlQuery& rij, int teller, Soort soort)
{
    const bool verkoop = vraag.dagboektype == QLatin1String("V") || vraag.dagboektype == QLatin1String("I");
    const bool kas = vraag.dagboektype == QLatin1String("K");
    const QVariant boekstuknr = rij.value("Boekstuknr");
    const QString nummer = Heel(boekstuknr);
    const QDate datum = Datum_Van(rij.value("Datum"));
    const Periode_Tekst pj = Periode_Van_Regel(vraag, datum);
    QString rekening = (verkoop || kas) ? QString() : Tekst(rij.value("Hoofdreknr"));
    const QString code = Bank::Dagboeknummer_Bank(vraag.dagboektype, rekening);
    const QString omschrijving =
        Utility::Tekst_Export_40(nummer + QLatin1Char(' ') + Tekst(rij.value("Omschrijving")));

    QStringList v(15);
    v[0] = QString::number(teller);
    v[1] = QStringLiteral("G");
    v[2] = code;
    v[3] = pj.periode;
    v[4] = pj.jaar;
    v[5] = nummer;
    v[6] = omschrijving;
    v[9] = Nummer_Van(rij.value("Grootboekrekening"), 4);
    v[12] = Heel(rij.value("BTWCode"));
    if (verkoop) {
        const double bedrag = Getal(rij.value("BedragInclBTW"));
        v[7] = Locale::Datum_Formaat(datum, QStringLiteral("dd-mm-yyyy"));
        v[8] = Nummer_Van(rij.value("Nummer"), 5);
        v[10] = nummer;
        v[11] = Bedrag(bedrag);
        v[13] = bedrag == 0 ? QStringLiteral("0.00") : Bedrag(Getal(rij.value("BTWBedrag")));
    } else {
        const double bedrag = Getal(rij.value("BedragInclBTW")) - Getal(rij.value("BedragInclBTWUitgave"));
        const double btw = Getal(rij.value("BTWBedrag"));
        if (soort == Soort::Detail) {
            v[7] = Locale::Datum_Formaat(datum, QStringLiteral("dd-mm-yyyy"));
            const QVariant debiteur = rij.value("NummerDeb");
            const QVariant crediteur = rij.value("NummerCred");
            if (Getal(debiteur) != 0)
                v[8] = Nummer_Van(debiteur, 5);
            else if (Getal(crediteur) != 0)
                v[8] = Nummer_Van(crediteur, 5);
            if (Getal(rij.value("Factuurnr")) != 0)
                v[10] = Heel(rij.value("Factuurnr"));
        }
        v[11] = Bedrag(bedrag);
        v[13] = Bedrag(bedrag >= 0 ? -btw : btw);
    }
    return Record(v, true);
}

QString Schrijven(const Exportvraag& vraag)
{
    QSqlQuery rij;
    if (!Selecteren(vraag, rij))
        return QString();
    const QString basis = Exportmap() + Basisnaam(vraag);
    const QString kopPad = basis + QStringLiteral("_HEADER.csv");
    {
        Bestand kop(kopPad);
        kop.Schrijven(Kolommen);
        qint64 vorigBoekstuk = -1;
        int teller = 0;
        do {
            const QVariant boekstuknr = rij.value("Boekstuknr");
            if (!Leeg(boekstuknr) && boekstuknr.toLongLong() != vorigBoekstuk) {
                kop.Schrijven(Record_Van(vraag, rij, ++teller, Soort::Kop));
                vorigBoekstuk = boekstuknr.toLongLong();
            }
        } while (rij.next());
        kop.Sluiten();
    }

    if (!Selecteren(vraag, rij))
        return kopPad;
    const QString detailPad = basis + QStringLiteral("_DETAIL.csv");
    Bestand detail(detailPad);
    detail.Schrijven(Kolommen);
    int teller = 0;
    do {
        detail.Schrijven(Record_Van(vraag, rij, ++teller, Soort::Detail));
    } while (rij.next());
    detail.Sluiten();
    Melding_Opgeslagen({QFileInfo(kopPad).fileName(), QFileInfo(detailPad).fileName()});
    return detailPad;
}

}  // namespace

QString Export_AccountView_Verkoop(const Exportvraag& vraag) { return Schrijven(vraag); }
QString Export_AccountView_Kas_Bank_Giro(const Exportvraag& vraag) { return Schrijven(vraag); }

}  // namespace Export
