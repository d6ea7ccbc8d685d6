#include "export/formats/Export_AccountView.h"

#include "core/Utility.h"
#include "platform/Locale.h"

#include <QFileInfo>

namespace Export {
namespace {

const QString Kolommen = QStringLiteral(
    "Regelnummer,Rekeningkenmerk,Dagboekcode,Periode,Boekjaar,Boekstuknummer,Omschrijving,Datum,Deb_Crednummer,"
    "Rekeningnummer,Factuurnummer,Bedrag,BTW_Code,BTW_Bedrag,Vervaldatum");

enum class Soort { Kop, Detail };

// The records of the lines; the sales and purchase journals fill the date,
// relation and invoice in both files, the cash, bank and giro journals in
// the detail file only.
class Records {
public:
    // verkoop_ covers both V and I, and kas_ only K. For any other type the own account is read
    // per row to find its journal code.
    Records(const Exportvraag& vraag, const QSqlQuery& rij)
        : k_(rij), periodes_(vraag), codes_(vraag.dagboektype), record_(true, 15),
          verkoop_(vraag.dagboektype == QLatin1String("V") || vraag.dagboektype == QLatin1String("I")),
          kas_(vraag.dagboektype == QLatin1String("K"))
    {
    }

    const Kopkolommen& kolommen() const { return k_; }

    // Returns a reference to the one shared record, so the caller must write or append it before
    // calling again. teller goes into field 1, and soort picks the fields that are filled.
    const Recordbuffer& Record_Van(const QSqlQuery& rij, int teller, Soort soort)
    {
        const QVariant boekstuknr = rij.value(k_.boekstuknr);
        const QString nummer = Heel(boekstuknr);
        const QDate datum = Datum_Van(rij.value(k_.datum));
        const Periode_Tekst& pj = periodes_.Van(datum);
        const QString rekening = (verkoop_ || kas_) ? QString() : Tekst(rij.value(k_.hoofdreknr));

        record_.Leegmaken();
        record_.Heel(1, teller);
        record_.Latin1(2, QLatin1StringView("G"));
        record_.Tekst(3, codes_.Van(rekening));
        record_.Tekst(4, pj.periode);
        record_.Tekst(5, pj.jaar);
        record_.Tekst(6, nummer);
        // The description is the entry number, a space and the row's description, shortened
        // through Tekst_Export_40.
        record_.Tekst(7, Utility::Tekst_Export_40(nummer + QLatin1Char(' ') + Tekst(rij.value(k_.omschrijving))));
        if (verkoop_) {
            const double bedrag = Getal(rij.value(k_.ontvangen));
            record_.Datum(8, datum, '-');
            record_.Nullen(9, rij.value(k_.nummer), 5);
            record_.Nullen(10, rij.value(k_.grootboekrekening), 4);
            record_.Tekst(11, nummer);
            record_.Bedrag(12, bedrag);
            record_.Heel(13, rij.value(k_.btwCode));
            // The VAT field reads 0.00 whenever the amount is zero, whatever the VAT column holds.
            if (bedrag == 0)
                record_.Latin1(14, QLatin1StringView("0.00"));
            else
                record_.Bedrag(14, Getal(rij.value(k_.btwBedrag)));
        } else {
            // Received 121 with VAT 21 gives amount 121 and VAT -21; paid 121 gives -121 and 21.
            const double bedrag = Getal(rij.value(k_.ontvangen)) - Getal(rij.value(k_.betaald));
            const double btw = Getal(rij.value(k_.btwBedrag));
            if (soort == Soort::Detail) {
                record_.Datum(8, datum, '-');
                const QVariant debiteur = rij.value(k_.nummerDeb);
                const QVariant crediteur = rij.value(k_.nummerCred);
                // The debtor is used when non-zero, then the creditor; with neither set, field 9
                // stays empty.
                if (Getal(debiteur) != 0)
                    record_.Nullen(9, debiteur, 5);
                else if (Getal(crediteur) != 0)
                    record_.Nullen(9, crediteur, 5);
            }
            record_.Nullen(10, rij.value(k_.grootboekrekening), 4);
            if (soort == Soort::Detail) {
                const QVariant factuurnr = rij.value(k_.factuurnr);
                // A zero or empty invoice number leaves field 11 empty.
                if (Getal(factuurnr) != 0)
                    record_.Heel(11, factuurnr);
            }
            record_.Bedrag(12, bedrag);
            record_.Heel(13, rij.value(k_.btwCode));
            record_.Bedrag(14, bedrag >= 0 ? -btw : btw);
        }
        record_.Afmaken();
        return record_;
    }

private:
    const Kopkolommen k_;
    const Regelperiodes periodes_;
    Dagboeknummers codes_;
    Recordbuffer record_;
    const bool verkoop_;
    const bool kas_;
};

// One pass over the lines writes the header file, which is put in place
// first, and gathers the detail file, which follows it.
QString Schrijven(const Exportvraag& vraag)
{
    QSqlQuery rij;
    if (!Selecteren(vraag, rij,
                    QLatin1StringView("Boekstuknr, Datum, BedragInclBTW, BedragInclBTWUitgave, Nummer, Omschrijving, "
                                      "Grootboekrekening, BTWCode, BTWBedrag, NummerDeb, NummerCred, Factuurnr, "
                                      "Hoofdreknr")))
        return QString();
    const QString basis = Exportmap() + Basisnaam(vraag);
    const QString kopPad = basis + QStringLiteral("_HEADER.csv");
    QByteArray details;
    {
        Bestand kop(kopPad);
        kop.Schrijven(Kolommen);
        Records records(vraag, rij);
        const Kopkolommen& k = records.kolommen();
        Boekstukgrens grens(vraag.dagboektype);
        // teller numbers the header records and regel the detail records; neither restarts per
        // entry, so both run through the whole file.
        int teller = 0;
        int regel = 0;
        do {
            if (grens.Nieuw(rij.value(k.boekstuknr), rij.value(k.hoofdreknr)))
                kop.Schrijven(records.Record_Van(rij, ++teller, Soort::Kop));
            records.Record_Van(rij, ++regel, Soort::Detail).Aanhangen(details);
        } while (rij.next());
        kop.Sluiten();
    }

    const QString detailPad = basis + QStringLiteral("_DETAIL.csv");
    Bestand detail(detailPad);
    detail.Schrijven(Kolommen);
    detail.Toevoegen(details);
    detail.Sluiten();
    Melding_Opgeslagen({QFileInfo(kopPad).fileName(), QFileInfo(detailPad).fileName()});
    // The detail path is returned; both file names are reported.
    return detailPad;
}

}  // namespace

QString Export_AccountView_Verkoop(const Exportvraag& vraag) { return Schrijven(vraag); }
QString Export_AccountView_Kas_Bank_Giro(const Exportvraag& vraag) { return Schrijven(vraag); }

}  // namespace Export
