/*
 * Shows the ledger accounts in the shared table overview, registered as "frmLijstOvz": it reads
 * tblLijst through the Grootboekrekeningen::Voorwaarde filter and opens frmLijst for a row. It
 * also registers the default report layout grootboek.rpt that Afdrukken prints. The description
 * column's width is stored under the section "frmLijstOvz": Na_Indelen sets it, and both a column
 * resize and closing save it.
 */
#include "settings/frmLijstOvz.h"

#include "settings/Grootboekrekeningen.h"

#include "core/Init.h"
#include "core/Teksten.h"
#include "platform/Rapport.h"
#include "platform/Twips.h"
#include "platform/Vensters.h"

namespace {
const bool geregistreerd = Vensters::Registreren(QStringLiteral("frmLijstOvz"), [] { return new frmLijstOvz; });

// The default layout prints number, description and VAT code, sorted by number; it is registered
// during static initialization.
const bool sjabloon = Rapport::Standaardsjabloon_Registreren(QStringLiteral("grootboek.rpt"), R"({
  "titel": "Grootboekrekeningen",
  "bron": {"tabel": "tblLijst"},
  "kolommen": [
    {"veld": "WaardeNum", "bijschrift": "Gr.boek.rek", "breedte": 15, "formaat": "0000", "uitlijning": "links"},
    {"veld": "Omschrijving", "bijschrift": "Omschrijving", "breedte": 60},
    {"veld": "BTWCode", "bijschrift": "BTW-Code", "breedte": 15, "formaat": "0", "uitlijning": "links"}
  ],
  "sortering": ["WaardeNum"]
}
)");

const QString sectie = QStringLiteral("frmLijstOvz");
const QString omschrijving = QStringLiteral("Omschrijving");

}  // namespace

frmLijstOvz::frmLijstOvz()
    : Tabeloverzicht({QStringLiteral("frmLijstOvz"), QStringLiteral("tblLijst"), QStringLiteral("LijstId"),
                      QStringLiteral("WaardeNum"), QStringLiteral("LijstId"), QStringLiteral("frmLijst"),
                      &Init::Rij_Lijst, true, QLatin1String(Grootboekrekeningen::Voorwaarde), true})
{
    Zetten("txtNoResize", QStringLiteral("0"));
    // Whichever column the user resized, the description's width is kept.
    connect(DBGrid1, &Grid::ColResize, this,
            [this](int, const QString&) { Breedte_Opslaan(sectie, omschrijving, omschrijving); });
    Zet_Grootte(12000, 7000);
}

int frmLijstOvz::Breedte_Omschrijving_Standaard(int gridBreedte)
{
    // The other columns take 4430 twips; the description gets the rest but at least 5000. For
    // example, a grid of 12000 gives 7570 and one of 9000 gives 5000.
    return gridBreedte - 4430 > 5000 ? gridBreedte - 4430 : 5000;
}

QList<Grid::Kolom> frmLijstOvz::Kolommen()
{
    return {
        {QStringLiteral("WaardeNum"), Teksten::Tekst_Gr_Boek_Rek + QLatin1Char(' '), 1500, QStringLiteral("0000")},
        {omschrijving, omschrijving + QLatin1Char(' '), 0, {}},
        {QStringLiteral("BTWCode"), Teksten::Tekst_BTWCode + QLatin1Char(' '), 1000, {}},
        {QStringLiteral("Korting_Debiteuren"), QStringLiteral("Kort. Deb. "), 800, QStringLiteral("Yes/No")},
        {QStringLiteral("Korting_Crediteuren"), QStringLiteral("Kort. Cred. "), 900, QStringLiteral("Yes/No")},
        {QStringLiteral("Tegenrekening_Debiteuren"), QStringLiteral("Rek. Deb. "), 900, QStringLiteral("Yes/No")},
        {QStringLiteral("Tegenrekening_Crediteuren"), QStringLiteral("Rek. Cred. "), 900, QStringLiteral("Yes/No")},
    };
}

void frmLijstOvz::Na_Indelen()
{
    // The grid's width is converted from pixels to twips before the default is worked out.
    Breedte_Zetten(sectie, omschrijving, omschrijving,
                   Breedte_Omschrijving_Standaard(Twips::Van_Pixels(DBGrid1->width())));
}

bool frmLijstOvz::Mag_Sluiten()
{
    // Closing always goes ahead once the width is saved.
    Breedte_Opslaan(sectie, omschrijving, omschrijving);
    return true;
}

void frmLijstOvz::Toevoegen()
{
    Tabeloverzicht::Toevoegen();
    // The list is read again only if the overview is still loaded after the entry form.
    if (Vensters::Geladen().contains(this))
        Vernieuwen(Sql_Overzicht());
}

QString frmLijstOvz::Verwijdervraag()
{
    const QString soort = Teksten::Tekst_Grootboekrekening;
    // For example "Grootboekrekening" becomes "grootboekrekening", followed by the row's trimmed
    // description in quotes.
    return Teksten::Tekst_Weet_U_Zeker + QLatin1Char(' ') + soort.left(1).toLower() + soort.mid(1) +
           QStringLiteral(" \"") + DBGrid1->Waarde(omschrijving).toString().trimmed() + QStringLiteral("\" ") +
           Teksten::Tekst_Wilt_Verwijderen;
}

QString frmLijstOvz::Verwijderfout() const
{
    return QStringLiteral("De grootboekrekening kan niet worden verwijderd.");
}

void frmLijstOvz::Afdrukken()
{
    // Only the ledger accounts: the other lists of tblLijst carry the
    // administration's number too.
    Lijst_Afdrukken(QStringLiteral("grootboek.rpt"),
                    QStringLiteral("{tblLijst.Klantnr}=%1 AND {tblLijst.Naam}='Grootboekrekening'").arg(Init::Klantnr));
}
