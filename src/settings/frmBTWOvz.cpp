/*
 * Lists the administration's VAT codes on the shared table overview, which opens frmBTW to edit
 * one. Kolommen fits the description column to the grid, and Verwijderen_Toegestaan refuses codes
 * that carry a fixed category. Closing saves the column widths.
 */
#include "settings/frmBTWOvz.h"

#include "core/Init.h"
#include "core/Teksten.h"
#include "platform/Melding.h"
#include "platform/Rapport.h"
#include "platform/Twips.h"
#include "platform/Vensters.h"

#include <algorithm>

namespace {
const bool geregistreerd = Vensters::Registreren(QStringLiteral("frmBTWOvz"), [] { return new frmBTWOvz; });

// The default layout of the printed list, registered under the report name that Afdrukken passes
// to Lijst_Afdrukken.
const bool sjabloon = Rapport::Standaardsjabloon_Registreren(QStringLiteral("btwcode.rpt"), R"({
  "titel": "BTW-Codes",
  "bron": {"tabel": "tblBTW"},
  "kolommen": [
    {"veld": "BTWCode", "bijschrift": "BTW-Code", "breedte": 15},
    {"veld": "Omschrijving", "bijschrift": "Omschrijving", "breedte": 65},
    {"veld": "BTWPct", "bijschrift": "Perc.", "breedte": 20, "formaat": "0.0"}
  ],
  "sortering": ["BTWCode"]
}
)");

const QString sectie = QStringLiteral("frmBTWOvz");

}  // namespace

frmBTWOvz::frmBTWOvz()
    : Tabeloverzicht({QStringLiteral("frmBTWOvz"), QStringLiteral("tblBTW"), QStringLiteral("BTWId"),
                      QStringLiteral("BTWCode"), QString(), QStringLiteral("frmBTW"), &Init::Rij_BTW, true})
{
    // Starts at "0", so each resize reads the list again until the menu sets it to "1".
    Zetten("txtNoResize", QStringLiteral("0"));
    DBGrid1->Breedte_Onthouden(sectie, QStringLiteral("Omschrijving"));
}

QList<Grid::Kolom> frmBTWOvz::Kolommen()
{
    // Without a remembered width the description takes what the grid leaves.
    const int breedte = std::max(Twips::Van_Pixels(DBGrid1->width()) - 2870, 4000);
    // Example: a grid 9000 twips wide gives the description 6130. A grid of 6000 would give 3130,
    // which is raised to the floor of 4000.
    return {{QStringLiteral("BTWCode"), Tag(), 0, {}},
            {QStringLiteral("Omschrijving"), Teksten::Tekst_Omschrijving, breedte, {}},
            {QStringLiteral("BTWPct"), Teksten::Tekst_Perc, 1000, QStringLiteral("0.0")}};
}

QString frmBTWOvz::rijTekst()
{
    // The quoted text ends in a space, so both messages can append their sentence directly.
    return QStringLiteral("\"") + DBGrid1->Waarde(QStringLiteral("BTWCode")).toString() + QStringLiteral(" - ") +
           DBGrid1->Waarde(QStringLiteral("Omschrijving")).toString() + QStringLiteral("\" ");
}

bool frmBTWOvz::Verwijderen_Toegestaan()
{
    const QVariant vast = DBGrid1->Waarde(QStringLiteral("BTWCode_TALLO"));
    // A Null category or -1 marks a code added by the user, which may be deleted.
    if (vast.isNull() || vast.toInt() == -1)
        return true;
    Melding::Toon(Tag() + QLatin1Char(' ') + rijTekst() + QStringLiteral("mag niet verwijderd worden.\r\nU mag deze ") +
                      Tag() + QStringLiteral(" wel wijzigen."),
                  Melding::Stijl::Kritiek, Melding::Knoppen::OK, Init::Programma_Titel, this);
    return false;
}

QString frmBTWOvz::Verwijdervraag()
{
    return Teksten::Tekst_Weet_U_Zeker + QLatin1Char(' ') + Tag() + QLatin1Char(' ') + rijTekst() +
           Teksten::Tekst_Wilt_Verwijderen;
}

bool frmBTWOvz::Mag_Sluiten()
{
    // Only saves the widths; closing is never refused.
    DBGrid1->Breedtes_Opslaan();
    return true;
}

void frmBTWOvz::Afdrukken()
{
    Lijst_Afdrukken(QStringLiteral("btwcode.rpt"));
}
