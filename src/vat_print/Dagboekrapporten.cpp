// The standard templates of the five journals that the journal print dialog
// prints: the lines of one journal in a period, in date order, with their
// totals. They read tblKop with the dialog's record selection and are
// written into the report folder when missing there, so a user can change
// their layout.
#include "platform/Rapport.h"

namespace {

// Sales and purchases: one line per invoice of a relation.
constexpr const char* factuurboek = R"({
  "titel": "%1",
  "bron": {"tabel": "tblKop"},
  "liggend": true,
  "periode": "",
  "kolommen": [
    {"veld": "Datum", "bijschrift": "Datum", "breedte": 12, "formaat": "dd-MM-yyyy"},
    {"veld": "Boekstuknr", "bijschrift": "Boekstuk", "breedte": 10, "formaat": "0"},
    {"veld": "Factuurnr", "bijschrift": "Factuurnr", "breedte": 10, "formaat": "0"},
    {"veld": "%2", "bijschrift": "%3", "breedte": 10, "formaat": "0"},
    {"veld": "Omschrijving", "bijschrift": "Omschrijving", "breedte": 28},
    {"veld": "Grootboekrekening", "bijschrift": "Gr.boek.rek", "breedte": 10, "formaat": "0"},
    {"veld": "BTWCode", "bijschrift": "BTW-Code", "breedte": 8, "formaat": "0"},
    {"veld": "BTWBedrag", "bijschrift": "BTW", "breedte": 12, "formaat": "###,###,##0.00"},
    {"veld": "%4", "bijschrift": "Bedrag", "breedte": 14, "formaat": "###,###,##0.00"}
  ],
  "sortering": ["Datum", "Boekstuknr", "KopId"],
  "totalen": ["BTWBedrag", "%4"]
})";

// Cash, bank and giro: receipts and payments.
constexpr const char* geldboek = R"({
  "titel": "%1",
  "bron": {"tabel": "tblKop"},
  "liggend": true,
  "periode": "",
  "kolommen": [
    {"veld": "Datum", "bijschrift": "Datum", "breedte": 12, "formaat": "dd-MM-yyyy"},
    {"veld": "Boekstuknr", "bijschrift": "Boekstuk", "breedte": 10, "formaat": "0"},
    {"veld": "Omschrijving", "bijschrift": "Omschrijving", "breedte": 30},
    {"veld": "Grootboekrekening", "bijschrift": "Gr.boek.rek", "breedte": 10, "formaat": "0"},
    {"veld": "BTWCode", "bijschrift": "BTW-Code", "breedte": 8, "formaat": "0"},
    {"veld": "BTWBedrag", "bijschrift": "BTW", "breedte": 12, "formaat": "###,###,##0.00"},
    {"veld": "BedragInclBTW", "bijschrift": "Ontvangen", "breedte": 14, "formaat": "###,###,##0.00"},
    {"veld": "BedragInclBTWUitgave", "bijschrift": "Betaald", "breedte": 14, "formaat": "###,###,##0.00"}
  ],
  "sortering": ["Datum", "Boekstuknr", "KopId"],
  "totalen": ["BTWBedrag", "BedragInclBTW", "BedragInclBTWUitgave"]
})";

bool factuur(const char* bestand, const char* titel, const char* relatie, const char* bijschrift, const char* bedrag)
{
    return Rapport::Standaardsjabloon_Registreren(
        QLatin1String(bestand), QString::fromUtf8(factuurboek)
                                    .arg(QLatin1String(titel), QLatin1String(relatie), QLatin1String(bijschrift),
                                         QLatin1String(bedrag))
                                    .toUtf8());
}

bool geld(const char* bestand, const char* titel)
{
    return Rapport::Standaardsjabloon_Registreren(QLatin1String(bestand),
                                                  QString::fromUtf8(geldboek).arg(QLatin1String(titel)).toUtf8());
}

const bool verkoopboek = factuur("verkoopboek.rpt", "Verkoopboek", "NummerDeb", "Debiteur", "BedragInclBTW");
const bool inkoopboek = factuur("inkoopboek.rpt", "Inkoopboek", "NummerCred", "Crediteur", "BedragInclBTWUitgave");
const bool kasboek = geld("kasboek.rpt", "Kasboek");
const bool bankboek = geld("bankboek.rpt", "Bankboek");
const bool giroboek = geld("giroboek.rpt", "Giroboek");

}  // namespace
