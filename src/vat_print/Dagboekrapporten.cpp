// The standard templates of the five journals that the journal print dialog
// prints: the lines of one journal in a period, in date order, with their
// totals. They read tblKop with the dialog's record selection and are
// written into the report folder when missing there, so a user can change
// their layout.
//
// Each column shows the tblKop column that holds its data in that journal:
// a sales or purchase line names its debtor or creditor in Nummer and its
// invoice number is its Boekstuknr; a cash, bank or giro line names the
// debtor or creditor it settles in NummerDeb or NummerCred and that
// invoice's number in Factuurnr (0, printed empty, when it settles none).
// The widths are millimetres of the landscape page: each column holds its
// heading and its widest value (an eight-digit number, an amount up to
// 9.999.999,99, a date), and the description takes the rest.
#include "platform/Rapport.h"

namespace {

// Sales and purchases: one line per invoice of a relation.
constexpr const char* factuurboek = R"({
  "titel": "%1",
  "bron": {"tabel": "tblKop"},
  "liggend": true,
  "periode": "",
  "kolommen": [
    {"veld": "Datum", "bijschrift": "Datum", "breedte": 21.5, "formaat": "dd-MM-yyyy"},
    {"veld": "Boekstuknr", "bijschrift": "Factuurnr", "breedte": 20, "formaat": "0", "uitlijning": "links"},
    {"veld": "Nummer", "bijschrift": "%2", "breedte": 20, "formaat": "0", "uitlijning": "links"},
    {"veld": "Omschrijving", "bijschrift": "Omschrijving", "breedte": 100},
    {"veld": "Grootboekrekening", "bijschrift": "Gr.boek.rek", "breedte": 23.5, "formaat": "0", "uitlijning": "links"},
    {"veld": "BTWCode", "bijschrift": "BTW-Code", "breedte": 21, "formaat": "0", "uitlijning": "links"},
    {"veld": "BTWBedrag", "bijschrift": "BTW", "breedte": 26.5, "formaat": "###,###,##0.00"},
    {"veld": "%3", "bijschrift": "Bedrag incl. BTW", "breedte": 34.5, "formaat": "###,###,##0.00"}
  ],
  "sortering": ["Datum", "Boekstuknr", "KopId"],
  "totalen": ["BTWBedrag", "%3"]
})";

// Cash, bank and giro: receipts and payments, with the relation and the
// invoice a line settles.
constexpr const char* geldboek = R"({
  "titel": "%1",
  "bron": {"tabel": "tblKop"},
  "liggend": true,
  "periode": "",
  "kolommen": [
    {"veld": "Datum", "bijschrift": "Datum", "breedte": 21.5, "formaat": "dd-MM-yyyy"},
    {"veld": "Boekstuknr", "bijschrift": "%2", "breedte": 19, "formaat": "#", "uitlijning": "links"},
    {"veld": "NummerDeb", "bijschrift": "Debiteur", "breedte": 19, "formaat": "#", "uitlijning": "links"},
    {"veld": "NummerCred", "bijschrift": "Crediteur", "breedte": 19.5, "formaat": "#", "uitlijning": "links"},
    {"veld": "Factuurnr", "bijschrift": "Factuurnr", "breedte": 20, "formaat": "#", "uitlijning": "links"},
    {"veld": "Omschrijving", "bijschrift": "Omschrijving", "breedte": 43.5},
    {"veld": "Grootboekrekening", "bijschrift": "Gr.boek.rek", "breedte": 23.5, "formaat": "#", "uitlijning": "links"},
    {"veld": "BTWCode", "bijschrift": "BTW-Code", "breedte": 21, "formaat": "0", "uitlijning": "links"},
    {"veld": "BTWBedrag", "bijschrift": "BTW", "breedte": 26.5, "formaat": "###,###,##0.00"},
    {"veld": "BedragInclBTW", "bijschrift": "Ontvangen", "breedte": 26.5, "formaat": "###,###,##0.00"},
    {"veld": "BedragInclBTWUitgave", "bijschrift": "Betaald", "breedte": 26.5, "formaat": "###,###,##0.00"}
  ],
  "sortering": ["Datum", "Boekstuknr", "KopId"],
  "totalen": ["BTWBedrag", "BedragInclBTW", "BedragInclBTWUitgave"]
})";

bool factuur(const char* bestand, const char* titel, const char* relatie, const char* bedrag, const char* vorige)
{
    Rapport::Verouderd_Standaardsjabloon(QLatin1String(bestand), QLatin1String(vorige));
    return Rapport::Standaardsjabloon_Registreren(
        QLatin1String(bestand),
        QString::fromUtf8(factuurboek).arg(QLatin1String(titel), QLatin1String(relatie), QLatin1String(bedrag)).toUtf8());
}

bool geld(const char* bestand, const char* titel, const char* stuk, const char* vorige)
{
    Rapport::Verouderd_Standaardsjabloon(QLatin1String(bestand), QLatin1String(vorige));
    return Rapport::Standaardsjabloon_Registreren(
        QLatin1String(bestand), QString::fromUtf8(geldboek).arg(QLatin1String(titel), QLatin1String(stuk)).toUtf8());
}

// The last argument identifies the earlier program's own text of the
// template, which showed the wrong relation and invoice columns: a report
// folder that still holds it unchanged gets the new text.
const bool verkoopboek = factuur("verkoopboek.rpt", "Verkoopboek", "Debiteur", "BedragInclBTW",
                                 "4d3650a9362a85cb0076442faea69af2a9c4acf84e02bf22b7d2ecebb791418d");
const bool inkoopboek = factuur("inkoopboek.rpt", "Inkoopboek", "Crediteur", "BedragInclBTWUitgave",
                                "d13f323e2775c3ee7a6b7fdedfc7127bd8fdb12386ecef1a88ae67127f989f95");
const bool kasboek =
    geld("kasboek.rpt", "Kasboek", "Boekstuk", "4ae697e350a05aec30994cdd683f415723bb422a578a45f8adca6691d7af1c94");
const bool bankboek =
    geld("bankboek.rpt", "Bankboek", "Afschrift", "39fffe0d3c8f68537d1a50129266ebd56bf1a8831762586efb99ccc79df30bad");
const bool giroboek =
    geld("giroboek.rpt", "Giroboek", "Afschrift", "0eb7390d07c94ce27af19ea2b860be553c4b13a71031fb37fa03bf772016dc42");

}  // namespace
