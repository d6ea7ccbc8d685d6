/*
 * Implements the overview of relations for one role (debtors, creditors or administrations) on top
 * of Tabeloverzicht. The role comes from the text in txtRol, and it picks the database, the
 * default and sorted queries, the columns and the print request, all through Relaties. The name
 * column's width is stored under a key per role. It is saved when the user drags that column and
 * when the window closes, and it is refitted when the window resizes. Verwijderen first collects
 * the rows to delete, then deletes them one by one and reloads the overview at most once.
 */
#include "relations/frmRelatieOvz.h"

#include "relations/Administraties.h"
#include "relations/Relaties.h"

#include "core/Init.h"
#include "core/Teksten.h"
#include "platform/Grid.h"
#include "platform/Melding.h"
#include "platform/Twips.h"
#include "platform/Vensters.h"

#include <QItemSelectionModel>

#include <algorithm>

namespace {
// Registered at static initialisation, so Vensters can create this window by the name
// "frmRelatieOvz"; Verwijderen reopens it through this same name.
const bool geregistreerd = Vensters::Registreren(QStringLiteral("frmRelatieOvz"), [] { return new frmRelatieOvz; });

const QString sectie = QStringLiteral("frmRelatieOvz");
const QString naam = QStringLiteral("Naam");

// Lowers only the first character, e.g. "Debiteuren" becomes "debiteuren" inside the deletion
// question; an empty text is returned unchanged.
QString kleineBeginletter(const QString& tekst)
{
    return tekst.isEmpty() ? tekst : tekst.left(1).toLower() + tekst.mid(1);
}

}  // namespace

frmRelatieOvz::frmRelatieOvz()
    : Tabeloverzicht({QStringLiteral("frmRelatieOvz"), QStringLiteral("tblRelatie"), QStringLiteral("RelatieId"),
                      QStringLiteral("Nummer"), QStringLiteral("RelatieId"), QStringLiteral("frmRelatie"),
                      &Init::Rij_Relatie, true, QString(), true})
{
    // resizeEvent refits the name column only while txtNoResize reads 0; any other number stops
    // that.
    Zetten("txtNoResize", QStringLiteral("0"));
    // Whole rows are marked, so that several can be selected for deletion.
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGrid1->Hele_Rij_Markeren();
    // The name takes the width the number and the bank account leave.
    DBGrid1->Rekveld_Zetten(naam);
    // Only a drag on the name column stores a width, under the role's key; other columns' resizes
    // are ignored.
    connect(DBGrid1, &Grid::ColResize, this, [this](int, const QString& veld) {
        if (veld.compare(naam, Qt::CaseInsensitive) == 0)
            Breedte_Opslaan(sectie, naamSleutel(), naam);
    });
    Zet_Grootte(11000, 7000);
}

// Every query, column choice and print request depends on this, so txtRol must be set before
// Vernieuwen is called.
int frmRelatieOvz::rol() const
{
    return Relaties::Rol_Van_Tekst(Veld("txtRol"));
}

// The key joins "Naam" with the trimmed role text, e.g. txtRol "1" gives "Naam1", so each role
// keeps its own name width.
QString frmRelatieOvz::naamSleutel() const
{
    return naam + Veld("txtRol").trimmed();
}

const Database& frmRelatieOvz::Db() const
{
    return Relaties::Database_Van_Rol(rol());
}

Zoekvraag frmRelatieOvz::Standaardvraag() const
{
    return Relaties::Overzicht_Zoekvraag(rol());
}

Zoekvraag frmRelatieOvz::Sorteervraag(const QString& veld, bool oplopend) const
{
    return Relaties::Gesorteerd(rol(), veld, oplopend);
}

// The number column is headed by Tag. The name column starts at width 0, because its width is
// calculated from the rest of the grid. Only creditors get the bank account column.
QList<Grid::Kolom> frmRelatieOvz::Kolommen()
{
    QList<Grid::Kolom> kolommen{{QStringLiteral("Nummer"), Tag(), 2000, {}}, {naam, Teksten::Tekst_Naam, 0, {}}};
    if (rol() == Relaties::Rol_Crediteur)
        kolommen.append(
            {QStringLiteral("Bankrekeningnr"), Teksten::Tekst_Bankrekeningnummer, 2000, QStringLiteral("0")});
    return kolommen;
}

void frmRelatieOvz::Na_Indelen()
{
    naamBreedteZetten();
}

void frmRelatieOvz::naamBreedteZetten()
{
    // The default width comes from Relaties, which receives the role and the grid's current width
    // converted from pixels to twips.
    Breedte_Zetten(sectie, naamSleutel(), naam,
                   Relaties::Breedte_Naam_Standaard(rol(), Twips::Van_Pixels(DBGrid1->width())));
}

void frmRelatieOvz::resizeEvent(QResizeEvent* event)
{
    Tabeloverzicht::resizeEvent(event);
    // Fits only once the overview has a query, i.e. after the first Vernieuwen, and only for a
    // valid role (rol() >= 0).
    if (Veld("txtNoResize").toInt() == 0 && rol() >= 0 && !Sql_Overzicht().leeg())
        naamBreedteZetten();
}

bool frmRelatieOvz::Mag_Sluiten()
{
    // Saves the width on every close and never refuses it.
    Breedte_Opslaan(sectie, naamSleutel(), naam);
    return true;
}

Zoekvraag frmRelatieOvz::Invoervraag(bool nieuw) const
{
    return nieuw ? Zoekvraag{} : Sql_Overzicht();
}

void frmRelatieOvz::Overdragen(QWidget* invoer, bool)
{
    // The input window starts with an empty name, the role word as its heading, and the overview's
    // role text.
    Vensters::Zetten(invoer, "txtNaam", QString());
    Vensters::Zetten(invoer, "txtSysteem", Tag());
    Vensters::Zetten(invoer, "txtRol", Veld("txtRol"));
}

void frmRelatieOvz::Verwijderen()
{
    // Does nothing when the grid is hidden or there is no current row.
    const int huidig = DBGrid1->Huidige_Rij();
    if (DBGrid1->isHidden() || huidig < 0)
        return;
    // huidigeRij_ is the row to return to. rijOmhoog moves it up once per deletion, stopping at 0,
    // e.g. current row 5 with two rows deleted gives row 3.
    huidigeRij_ = huidig;
    rijOnthouden(huidig);

    // The selected rows, then the current row; read before anything goes.
    QList<int> rijen;
    for (const QModelIndex& index : DBGrid1->selectionModel()->selectedRows())
        rijen.append(index.row());
    // Sorting, removing and appending puts the current row last and only once, e.g. selection {4,
    // 2, 7} with current row 4 becomes [2, 7, 4].
    std::sort(rijen.begin(), rijen.end());
    rijen.removeAll(huidig);
    rijen.append(huidig);
    struct Rij {
        int relatieId;
        QString naam;
    };
    // Keys and names are read before any deletion, because a deletion can change or reload the
    // grid's rows.
    QList<Rij> teVerwijderen;
    for (const int rij : rijen)
        teVerwijderen.append({DBGrid1->Waarde(rij, QStringLiteral("RelatieId")).toInt(),
                              DBGrid1->Waarde(rij, naam).toString().trimmed()});

    // Copied now because deleting an administration can close this window, and these values are
    // needed to reopen it.
    const int r = rol();
    const QString tag = Tag();
    const QString systeem = Veld("txtSysteem");
    const QString rolTekst = Veld("txtRol");
    const auto rijOmhoog = [this] {
        if (huidigeRij_ > 0) {
            --huidigeRij_;
            rijOnthouden(huidigeRij_);
        }
    };
    bool verwijderd = false;
    for (const Rij& rij : teVerwijderen) {
        if (r == Relaties::Rol_Administratie) {
            // Administraties does its own confirming; on false the focus goes back to the grid and
            // the next row is tried.
            if (!Administraties::Verwijderen_Administratie(rij.relatieId)) {
                gridFocus();
                continue;
            }
            verwijderd = true;
            rijOmhoog();
            // When the window is no longer loaded, a fresh one is opened with the same Tag,
            // heading and role and filled with its own query. The remaining rows are then not
            // processed.
            if (!Vensters::Geladen().contains(this)) {
                // Deleting the current administration closed every window,
                // this overview among them: it comes back afresh.
                auto* nieuw = Vensters::Laden<frmRelatieOvz>(QStringLiteral("frmRelatieOvz"));
                if (!nieuw)
                    return;
                nieuw->Zet_Tag(tag);
                nieuw->Zetten("txtSysteem", systeem);
                nieuw->Zetten("txtRol", rolTekst);
                nieuw->Vernieuwen(Zoekvraag{});
                nieuw->Tonen();
                return;
            }
            continue;
        }
        // E.g. Tag "Crediteuren" and name "Jansen" give Tekst_Weet_U_Zeker + " crediteuren
        // \"Jansen\" " + Tekst_Wilt_Verwijderen.
        const QString vraag = Teksten::Tekst_Weet_U_Zeker + QLatin1Char(' ') + kleineBeginletter(tag) +
                              QStringLiteral(" \"") + rij.naam + QStringLiteral("\" ") + Teksten::Tekst_Wilt_Verwijderen;
        if (Melding::Toon(vraag, Melding::Stijl::Informatie, Melding::Knoppen::JaNee, Init::Programma_Titel, this) !=
            Melding::Antwoord::Ja) {
            gridFocus();
            continue;
        }
        // A database failure is shown for that row only, and the loop carries on with the next
        // row.
        try {
            Relaties::Verwijderen(rij.relatieId);
        } catch (const DatabaseFout& fout) {
            Melding::Toon(QStringLiteral("De relatie ") + rij.naam + QStringLiteral(" kan niet worden verwijderd.\n") +
                              fout.melding(),
                          Melding::Stijl::Kritiek, Melding::Knoppen::OK, Init::Programma_Titel, this);
            continue;
        }
        verwijderd = true;
        rijOmhoog();
    }
    // Reloads once, with the overview's current query, and only if at least one row went.
    if (verwijderd)
        Vernieuwen(Sql_Overzicht());
}

void frmRelatieOvz::Afdrukken()
{
    // The print request is built from the role, with the window title as its heading.
    Rapport::Afdrukken(Relaties::Lijst_Verzoek(rol(), windowTitle()), this);
}
