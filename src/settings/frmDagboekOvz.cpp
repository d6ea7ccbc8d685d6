/*
 * Lists the administration's journal numbers on the shared table overview, which opens frmDagboek
 * to edit one, and prints them with the dagboeknummers.rpt template. The constructor passes
 * everything through the description it gives Tabeloverzicht. Only the columns, the delete
 * question and printing are its own.
 */
#include "settings/frmDagboekOvz.h"

#include "core/Init.h"
#include "core/Teksten.h"
#include "platform/Rapport.h"
#include "platform/Vensters.h"

namespace {
// Registered at static initialisation, so the window registry can create the overview by the name
// frmDagboekOvz.
const bool geregistreerd = Vensters::Registreren(QStringLiteral("frmDagboekOvz"), [] { return new frmDagboekOvz; });

// The earlier text broke its headings; unchanged in the report folder, it
// gets the one below.
const bool vorige = Rapport::Verouderd_Standaardsjabloon(
    QStringLiteral("dagboeknummers.rpt"), QStringLiteral("8373cc70490783ab8e3adffb2881bcde37390654d4a6d2fcb0e305bd2e46d0c7"));
// The contra account prints with format "0" and is left aligned like the text columns; rows print
// in number order.
const bool sjabloon = Rapport::Standaardsjabloon_Registreren(QStringLiteral("dagboeknummers.rpt"), R"({
  "titel": "Dagboek nummers",
  "bron": {"tabel": "tblDagboeknummer"},
  "kolommen": [
    {"veld": "Dagboeknummer", "bijschrift": "Dagboek nummer", "breedte": 34},
    {"veld": "DagboekType", "bijschrift": "Dagboektype", "breedte": 27},
    {"veld": "Omschrijving", "bijschrift": "Omschrijving", "breedte": 58.5},
    {"veld": "Bankrekeningnr", "bijschrift": "Bankrekeningnr", "breedte": 31.5},
    {"veld": "Tegenrekening", "bijschrift": "Tegenrekening", "breedte": 29, "formaat": "0", "uitlijning": "links"}
  ],
  "sortering": ["Dagboeknummer"]
}
)");

}  // namespace

// ---- the journal numbers ----------------------------------------------------------------

frmDagboekOvz::frmDagboekOvz()
    : Tabeloverzicht({QStringLiteral("frmDagboekOvz"), QStringLiteral("tblDagboeknummer"),
                      QStringLiteral("DagboeknummerId"), QStringLiteral("Dagboeknummer"), QString(),
                      QStringLiteral("frmDagboek"), &Init::Rij_Dagboek, true})
{
}

QList<Grid::Kolom> frmDagboekOvz::Kolommen()
{
    // Fixed starting widths; the number column's heading is the form's Tag.
    return {{QStringLiteral("Dagboeknummer"), Tag(), 1500, {}},
            {QStringLiteral("DagboekType"), QStringLiteral("Dagboektype"), 1500, {}},
            {QStringLiteral("Omschrijving"), Teksten::Tekst_Omschrijving, 2000, {}},
            {QStringLiteral("Bankrekeningnr"), QStringLiteral("Bankrekeningnr"), 4000, {}, Grid::Breedste_IBAN()},
            {QStringLiteral("Tegenrekening"), QStringLiteral("Tegenrekening"), 2000, {}}};
}

QString frmDagboekOvz::Verwijdervraag()
{
    // Example: number 10 with description Kas gives the confirmation text, the Tag, then "10 -
    // Kas" and the delete text.
    return Teksten::Tekst_Weet_U_Zeker + QLatin1Char(' ') + Tag() + QStringLiteral(" \"") +
           DBGrid1->Waarde(QStringLiteral("Dagboeknummer")).toString() + QStringLiteral(" - ") +
           DBGrid1->Waarde(QStringLiteral("Omschrijving")).toString() + QStringLiteral("\" ") +
           Teksten::Tekst_Wilt_Verwijderen;
}

void frmDagboekOvz::Afdrukken()
{
    // Prints under the report name registered above.
    Lijst_Afdrukken(QStringLiteral("dagboeknummers.rpt"));
}
