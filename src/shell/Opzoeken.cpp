/*
 * Shows and searches the picker lists for ledger accounts, VAT codes, relations and open invoices
 * in the frmList window. Each Vullen_ function hands lijstTonen its caption, empty-list message,
 * query and column layout from Opzoeklijsten. lijstTonen checks that there is a row, binds the
 * grid, then lays out, sizes, tags and shows the window. Each Zoeken_ function rebinds the already
 * open picker through zoekenIn. Open invoices keep their kind and number in Facturen_Soort and
 * Facturen_Nummer, so Zoeken_Facturen searches with the values of the last
 * Vullen_Openstaande_Facturen call.
 */
#include "shell/Opzoeken.h"

#include "core/Init.h"
#include "data/Opzoeklijsten.h"
#include "platform/Grid.h"
#include "platform/Melding.h"
#include "platform/Vensters.h"
#include "shell/frmList.h"

#include <QLabel>
#include <QWidget>

namespace {

// The message puts the error's own text under a fixed first line.
void databasefout(const DatabaseFout& fout, const QString& titel)
{
    Melding::Toon(QStringLiteral("De lijst kan niet worden gelezen.\n") + fout.melding(), Melding::Stijl::Kritiek,
                  Melding::Knoppen::OK, titel);
}

// The list procedure of every kind: the list in the picker window, or the
// message that there is nothing to pick.
void lijstTonen(const QWidget* venster, const QString& sleutel, const QString& bijschrift, const QString& leeg,
                const Zoekvraag& vraag, const QList<Grid::Kolom>& indeling)
{
    frmList* lijst = nullptr;
    bool nieuw = false;
    try {
        // With no row, only the message appears; no picker window is opened or changed.
        if (!Init::Database_Administratie.heeftRij(vraag.sql, vraag.waarden)) {
            Melding::Toon(leeg, Melding::Stijl::Informatie, Melding::Knoppen::OK, bijschrift);
            return;
        }
        // nieuw is read before Laden, because afterwards Open would find the window just loaded.
        nieuw = frmList::Open() == nullptr;
        lijst = frmList::Laden();
        if (!lijst)
            return;
        lijst->DBGrid1->Binden(Init::Database_Administratie, vraag.sql, vraag.waarden);
    } catch (const DatabaseFout& fout) {
        // A window made for this list alone goes again; an open one stays
        // as it was.
        if (lijst && nieuw)
            lijst->Sluiten();
        databasefout(fout, bijschrift);
        return;
    }
    // The caption, layout and size are set only after binding succeeded, and the header label
    // copies the caption.
    lijst->setWindowTitle(bijschrift);
    lijst->lblKop->setText(lijst->windowTitle());
    lijst->DBGrid1->Indelen(indeling);
    const int breedte = Opzoeklijsten::Vensterbreedte(indeling);
    lijst->Zet_Grootte(breedte, lijst->Hoogte());
    // The tag is the calling window's object name followed by sleutel; for example "frmKop" and
    // "1" give "frmKop1". Without a calling window it is sleutel alone.
    lijst->Zet_Tag((venster ? venster->objectName() : QString()) + sleutel);
    lijst->Tonen();
    // Once shown the window has its frame, which its outer width includes.
    lijst->Zet_Grootte(breedte, lijst->Hoogte());
}

// The search procedure of every kind: the open picker's grid on the rows
// that match, laid out again.
void zoekenIn(const Zoekvraag& vraag, const QList<Grid::Kolom>& indeling)
{
    // Searching without an open picker does nothing.
    frmList* lijst = frmList::Open();
    if (!lijst)
        return;
    try {
        lijst->DBGrid1->Binden(Init::Database_Administratie, vraag.sql, vraag.waarden);
    } catch (const DatabaseFout& fout) {
        // On error the message takes the picker's caption as its title, and the layout is not
        // applied again.
        databasefout(fout, lijst->windowTitle());
        return;
    }
    lijst->DBGrid1->Indelen(indeling);
}

// Only "1" means creditors; any other key, the empty one included, means debtors (0).
int rolVan(const QString& sleutel)
{
    return sleutel == QLatin1String("1") ? 1 : 0;
}

}  // namespace

namespace Grootboek {

void Vullen_Grootboekrekeningen(const QWidget* venster, const QString& sleutel)
{
    lijstTonen(venster, sleutel, QStringLiteral("Overzicht Grootboekrekeningen"),
               QStringLiteral("Er zijn geen Grootboekrekeningen aanwezig."), Opzoeklijsten::Grootboekrekeningen(),
               Opzoeklijsten::Grootboekrekeningen_Indeling(frmList::Grid_Breedte));
}

void Zoeken_Grootboekrekeningen(const QString& tekst)
{
    zoekenIn(Opzoeklijsten::Grootboekrekeningen_Zoeken(tekst),
             Opzoeklijsten::Grootboekrekeningen_Indeling(frmList::Grid_Breedte));
}

}  // namespace Grootboek

namespace BTWcode {

void Vullen_BTWCodes(const QWidget* venster, const QString& sleutel)
{
    lijstTonen(venster, sleutel, QStringLiteral("Overzicht BTW Codes"), QStringLiteral("Er zijn geen BTW Codes aanwezig."),
               Opzoeklijsten::BTWCodes(), Opzoeklijsten::BTWCodes_Indeling(frmList::Grid_Breedte));
}

void Zoeken_BTWCodes(const QString& tekst)
{
    zoekenIn(Opzoeklijsten::BTWCodes_Zoeken(tekst), Opzoeklijsten::BTWCodes_Indeling(frmList::Grid_Breedte));
}

}  // namespace BTWcode

namespace Relatie {

void Vullen_Relaties(const QWidget* venster, const QString& sleutel)
{
    const int rol = rolVan(sleutel);
    lijstTonen(venster, sleutel,
               rol == 1 ? QStringLiteral("Overzicht Crediteuren") : QStringLiteral("Overzicht Debiteuren"),
               rol == 1 ? QStringLiteral("Er zijn geen crediteuren aanwezig.")
                        : QStringLiteral("Er zijn geen debiteuren aanwezig."),
               Opzoeklijsten::Relaties(rol), Opzoeklijsten::Relaties_Indeling(frmList::Grid_Breedte, rol));
}

void Zoeken_Relaties(const QString& tekst, const QString& rol)
{
    zoekenIn(Opzoeklijsten::Relaties_Zoeken(tekst, rolVan(rol)),
             Opzoeklijsten::Relaties_Indeling(frmList::Grid_Breedte, rolVan(rol)));
}

}  // namespace Relatie

namespace Kop {

void Vullen_Openstaande_Facturen(const QWidget* venster, const QString& sleutel, int soort, int nummer)
{
    // Kept for Zoeken_Facturen, which searches with the kind and number last shown.
    Facturen_Soort = soort;
    Facturen_Nummer = nummer;
    // Only soort 1 is purchase; any other value gives the sales captions and messages.
    const bool inkoop = soort == 1;
    lijstTonen(venster, sleutel,
               inkoop ? QStringLiteral("Overzicht Inkoopfacturen") : QStringLiteral("Overzicht Verkoopfacturen"),
               inkoop ? QStringLiteral("Er zijn geen Inkoopfacturen aanwezig.")
                      : QStringLiteral("Er zijn geen Verkoopfacturen aanwezig."),
               Opzoeklijsten::Openstaande_Facturen(soort, nummer),
               Opzoeklijsten::Openstaande_Facturen_Indeling(frmList::Grid_Breedte, soort));
}

void Zoeken_Facturen(const QString& tekst)
{
    zoekenIn(Opzoeklijsten::Facturen_Zoeken(tekst, Facturen_Soort, Facturen_Nummer),
             Opzoeklijsten::Facturen_Zoeken_Indeling(frmList::Grid_Breedte, Facturen_Soort));
}

}  // namespace Kop
