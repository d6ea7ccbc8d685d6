// The standard templates of the reports of the selection window, and the
// queries they read. Written into the report folder when missing there, so
// a user can change their layout.
//
// The debtor and creditor overviews list each relation's invoices (sales
// for debtors, purchases for creditors) in the chosen date range; the
// ledger overviews list the journal lines per ledger account, the total
// report with one line per account. The open-item reports read their table
// whole, as the window has just rebuilt it.
#include "platform/Rapport.h"

namespace {

// A relation with the invoice lines of its journal; the selection names
// {tblRelatie.Rol}, {tblRelatie.Klantnr} and {tblKop.Datum}.
QString relatieregels(const char* dagboek)
{
    // The journal letter is written into the SQL text itself, while {selectie} is left for the
    // report's record selection. The inner join keeps only relations with a line in that journal
    // of their own administration, each line once under its relation. Bedrag is received minus
    // paid, an empty side counting as 0: a line with only BedragInclBTW 121,00 shows 121,00, one
    // with only BedragInclBTWUitgave 50,00 shows -50,00.
    return QStringLiteral(
               "SELECT tblRelatie.Nummer AS Nummer, tblRelatie.Naam AS Naam, tblKop.Datum AS Datum, "
               "tblKop.Boekstuknr AS Boekstuknr, tblKop.Omschrijving AS Omschrijving, "
               "IFNULL(tblKop.BedragInclBTW, 0) - IFNULL(tblKop.BedragInclBTWUitgave, 0) AS Bedrag "
               "FROM tblRelatie JOIN tblKop ON tblKop.Nummer = tblRelatie.Nummer AND tblKop.Klantnr = "
               "tblRelatie.Klantnr AND tblKop.Dagboektype = '%1' WHERE {selectie}")
        .arg(QLatin1String(dagboek));
}

// Each constant holds only what the registration returns; the call runs when the program loads,
// before any report is printed. Debtors read the sales journal V.
const bool debiteurenBron = Rapport::Bron_Registreren(QStringLiteral("debiteurenovz"), relatieregels("V"));
// Creditors read the purchase journal I, so a line booked only in BedragInclBTWUitgave shows as a
// negative Bedrag.
const bool crediteurenBron = Rapport::Bron_Registreren(QStringLiteral("crediteurenovz"), relatieregels("I"));

// The journal lines with the description of their ledger account; the
// selection names {tblKop.Klantnr} and {tblKop.Datum}.
const bool grootboekBron = Rapport::Bron_Registreren(
    QStringLiteral("grootboekovz"),
    QStringLiteral("SELECT tblKop.Grootboekrekening AS Grootboekrekening, (SELECT tblLijst.Omschrijving FROM tblLijst "
                   "WHERE tblLijst.Naam = 'Grootboekrekening' AND tblLijst.WaardeNum = tblKop.Grootboekrekening AND "
                   "tblLijst.Klantnr = tblKop.Klantnr LIMIT 1) AS Rekening, tblKop.Datum AS Datum, "
                   "tblKop.Dagboektype AS Dagboektype, tblKop.Boekstuknr AS Boekstuknr, "
                   "tblKop.Omschrijving AS Omschrijving, IFNULL(tblKop.BedragInclBTW, 0) AS Ontvangen, "
                   "IFNULL(tblKop.BedragInclBTWUitgave, 0) AS Uitgegeven, IFNULL(tblKop.BTWBedrag, 0) AS BTW "
                   "FROM tblKop WHERE {selectie}"));

// Sorting on Nummer first keeps the lines of one debtor together, which the group on Nummer needs
// to print one head with Naam and one subtotal per debtor; within it the lines follow date and
// invoice number. The totals add Bedrag over all debtors.
const bool debiteurenovz = Rapport::Standaardsjabloon_Registreren(QStringLiteral("debiteurenovz.rpt"), R"({
  "titel": "Overzicht debiteuren",
  "bron": {"query": "debiteurenovz"},
  "kolommen": [
    {"veld": "Datum", "bijschrift": "Datum", "breedte": 20},
    {"veld": "Boekstuknr", "bijschrift": "Factuur", "breedte": 15, "formaat": "0", "uitlijning": "links"},
    {"veld": "Omschrijving", "bijschrift": "Omschrijving", "breedte": 45},
    {"veld": "Bedrag", "bijschrift": "Bedrag", "breedte": 20, "formaat": "###,###,##0.00"}
  ],
  "sortering": ["Nummer", "Datum", "Boekstuknr"],
  "groepen": [{"veld": "Nummer", "bijschrift": "Debiteur", "kopvelden": ["Naam"], "subtotaal": true}],
  "totalen": ["Bedrag"]
}
)");

// The layout of the debtor overview over the creditor source; only the title, the source and the
// group heading differ.
const bool crediteurenovz = Rapport::Standaardsjabloon_Registreren(QStringLiteral("crediteurenovz.rpt"), R"({
  "titel": "Overzicht crediteuren",
  "bron": {"query": "crediteurenovz"},
  "kolommen": [
    {"veld": "Datum", "bijschrift": "Datum", "breedte": 20},
    {"veld": "Boekstuknr", "bijschrift": "Factuur", "breedte": 15, "formaat": "0", "uitlijning": "links"},
    {"veld": "Omschrijving", "bijschrift": "Omschrijving", "breedte": 45},
    {"veld": "Bedrag", "bijschrift": "Bedrag", "breedte": 20, "formaat": "###,###,##0.00"}
  ],
  "sortering": ["Nummer", "Datum", "Boekstuknr"],
  "groepen": [{"veld": "Nummer", "bijschrift": "Crediteur", "kopvelden": ["Naam"], "subtotaal": true}],
  "totalen": ["Bedrag"]
}
)");

// The earlier text of the ledger totals broke its amounts over two lines; a
// report folder that still holds it unchanged gets the one below.
const bool grootboekovzVorige = Rapport::Verouderd_Standaardsjabloon(
    QStringLiteral("grootboekovz.rpt"), QStringLiteral("e2a2cbae1b231cf624cd2dc78952b9cfd5464e42a64a7c42ce1eab473691ccde"));

// Within one file the constants are set up in the order written, so the earlier text is marked as
// outdated before this one is registered. With details false only the group lines print: one line
// per account with its description and subtotals, then the grand totals.
const bool grootboekovz = Rapport::Standaardsjabloon_Registreren(QStringLiteral("grootboekovz.rpt"), R"({
  "titel": "Overzicht grootboek totaal",
  "bron": {"query": "grootboekovz"},
  "kolommen": [
    {"veld": "Grootboekrekening", "bijschrift": "Gr.boek.rek", "breedte": 25, "formaat": "0", "uitlijning": "links"},
    {"veld": "Rekening", "bijschrift": "Omschrijving", "breedte": 74},
    {"veld": "Ontvangen", "bijschrift": "Ontvangen", "breedte": 27, "formaat": "###,###,##0.00"},
    {"veld": "Uitgegeven", "bijschrift": "Uitgegeven", "breedte": 27, "formaat": "###,###,##0.00"},
    {"veld": "BTW", "bijschrift": "BTW", "breedte": 27, "formaat": "###,###,##0.00"}
  ],
  "sortering": ["Grootboekrekening"],
  "groepen": [{"veld": "Grootboekrekening", "bijschrift": "Grootboekrekening", "kopvelden": ["Rekening"], "subtotaal": true}],
  "details": false,
  "totalen": ["Ontvangen", "Uitgegeven", "BTW"]
}
)");

// The same source as the totals, but every line is printed under its account on a landscape page,
// with the journal letter so lines of different journals on one account can be told apart.
const bool grootboekovzDetail = Rapport::Standaardsjabloon_Registreren(QStringLiteral("grootboekovz_detail.rpt"), R"({
  "titel": "Overzicht grootboek gedetailleerd",
  "bron": {"query": "grootboekovz"},
  "liggend": true,
  "kolommen": [
    {"veld": "Datum", "bijschrift": "Datum", "breedte": 12},
    {"veld": "Dagboektype", "bijschrift": "Boek", "breedte": 6},
    {"veld": "Boekstuknr", "bijschrift": "Boekstuk", "breedte": 10, "formaat": "0", "uitlijning": "links"},
    {"veld": "Omschrijving", "bijschrift": "Omschrijving", "breedte": 37},
    {"veld": "Ontvangen", "bijschrift": "Ontvangen", "breedte": 12, "formaat": "###,###,##0.00"},
    {"veld": "Uitgegeven", "bijschrift": "Uitgegeven", "breedte": 12, "formaat": "###,###,##0.00"},
    {"veld": "BTW", "bijschrift": "BTW", "breedte": 11, "formaat": "###,###,##0.00"}
  ],
  "sortering": ["Grootboekrekening", "Datum", "Boekstuknr"],
  "groepen": [{"veld": "Grootboekrekening", "bijschrift": "Grootboekrekening", "kopvelden": ["Rekening"], "subtotaal": true}],
  "totalen": ["Ontvangen", "Uitgegeven", "BTW"]
}
)");

// DebiteurNummer and DebiteurNaam are the columns that Boek::Aanmaken_Openstaande_Posten fills for
// kind V. The table is read without a selection, so it shows what the last rebuild put in; a fully
// paid invoice is listed too, with Openstaand 0.
const bool debiteurenOpenstaand = Rapport::Standaardsjabloon_Registreren(QStringLiteral("debiteuren_openstaand.rpt"), R"({
  "titel": "Overzicht openstaande debiteuren",
  "bron": {"tabel": "tblDebiteur_Openstaand"},
  "kolommen": [
    {"veld": "Datum", "bijschrift": "Datum", "breedte": 15},
    {"veld": "Factuurnr", "bijschrift": "Factuur", "breedte": 12, "formaat": "0", "uitlijning": "links"},
    {"veld": "Bedrag_Factuur", "bijschrift": "Factuurbedrag", "breedte": 20, "formaat": "###,###,##0.00"},
    {"veld": "Bedrag_Betaald", "bijschrift": "Betaald", "breedte": 20, "formaat": "###,###,##0.00"},
    {"veld": "Bedrag_Openstaand", "bijschrift": "Openstaand", "breedte": 20, "formaat": "###,###,##0.00"}
  ],
  "sortering": ["DebiteurNummer", "Datum", "Factuurnr"],
  "groepen": [{"veld": "DebiteurNummer", "bijschrift": "Debiteur", "kopvelden": ["DebiteurNaam"], "subtotaal": true}],
  "totalen": ["Bedrag_Factuur", "Bedrag_Betaald", "Bedrag_Openstaand"]
}
)");

// The creditor counterpart, filled for kind I; its columns carry the prefix Crediteur where the
// debtor table has Debiteur.
const bool crediteurenOpenstaand = Rapport::Standaardsjabloon_Registreren(QStringLiteral("crediteuren_openstaand.rpt"), R"({
  "titel": "Overzicht openstaande crediteuren",
  "bron": {"tabel": "tblCrediteur_Openstaand"},
  "kolommen": [
    {"veld": "Datum", "bijschrift": "Datum", "breedte": 15},
    {"veld": "Factuurnr", "bijschrift": "Factuur", "breedte": 12, "formaat": "0", "uitlijning": "links"},
    {"veld": "Bedrag_Factuur", "bijschrift": "Factuurbedrag", "breedte": 20, "formaat": "###,###,##0.00"},
    {"veld": "Bedrag_Betaald", "bijschrift": "Betaald", "breedte": 20, "formaat": "###,###,##0.00"},
    {"veld": "Bedrag_Openstaand", "bijschrift": "Openstaand", "breedte": 20, "formaat": "###,###,##0.00"}
  ],
  "sortering": ["CrediteurNummer", "Datum", "Factuurnr"],
  "groepen": [{"veld": "CrediteurNummer", "bijschrift": "Crediteur", "kopvelden": ["CrediteurNaam"], "subtotaal": true}],
  "totalen": ["Bedrag_Factuur", "Bedrag_Betaald", "Bedrag_Openstaand"]
}
)");

}  // namespace
