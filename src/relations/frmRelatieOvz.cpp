#include "relations/frmRelatieOvz.h"

#include "relations/Administraties.h"
#include "relations/Relaties.h"
#include "relations/frmRelatie.h"

#include "core/Init.h"
#include "core/Teksten.h"
#include "shell/Lijstweergave.h"
#include "shell/Tabeloverzicht.h"
#include "platform/GebruikersInstellingen.h"
#include "platform/Grid.h"
#include "platform/Melding.h"
#include "platform/Twips.h"
#include "platform/Vensters.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>

namespace {
const bool geregistreerd = Vensters::Registreren(QStringLiteral("frmRelatieOvz"), [] { return new frmRelatieOvz; });

const QString sectie = QStringLiteral("frmRelatieOvz");

// The remembered row is a 16-bit number; a row beyond it is not kept.
void rijOnthouden(int rij)
{
    Init::Rij_Relatie = rij >= 0 && rij <= SHRT_MAX ? static_cast<short>(rij) : short(-1);
}

QString kleineBeginletter(const QString& tekst)
{
    return tekst.isEmpty() ? tekst : tekst.left(1).toLower() + tekst.mid(1);
}

}  // namespace

frmRelatieOvz::frmRelatieOvz()
    : DBGrid1(new Grid(QStringLiteral("DBGrid1"), this)),
      Toolbar1(new Werkbalk(this)),
      Picture1(new QWidget(this)),
      lblKop(new QLabel(Picture1)),
      lblLeeg(new QLabel(this))
{
    Zetten("txtNoResize", QStringLiteral("0"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->Knoppen({"Toevoegen", "Wijzigen", "Verwijderen", "", "Afdrukken", "", "Annuleren"});
    connect(Toolbar1, &Werkbalk::Knop_Geklikt, this, &frmRelatieOvz::Toolbar1_ButtonClick);

    Kop_Inrichten(Picture1, lblKop);
    Leeglabel_Inrichten(lblLeeg);

    // Whole rows are marked, so that several can be selected for deletion.
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGrid1->Hele_Rij_Markeren();
    connect(DBGrid1, &Grid::HeadClick, this, &frmRelatieOvz::DBGrid1_HeadClick);
    connect(DBGrid1, &Grid::KeyDown, this, &frmRelatieOvz::DBGrid1_KeyDown);
    connect(DBGrid1, &Grid::DblClick, this, [this] {
        huidigeRij_ = DBGrid1->Huidige_Rij();
        Wijzigen();
    });
    connect(DBGrid1, &Grid::ColResize, this, [this](int, const QString& veld) {
        if (veld.compare(QLatin1String("Naam"), Qt::CaseInsensitive) == 0)
            naamBreedteOpslaan();
    });

    auto* indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->setSpacing(0);
    indeling->addWidget(Toolbar1);
    indeling->addWidget(Picture1);
    indeling->addWidget(DBGrid1, 1);
    indeling->addWidget(lblLeeg, 1);
    Zet_Grootte(11000, 7000);
}

int frmRelatieOvz::rol() const
{
    return Relaties::Rol_Van_Tekst(Veld("txtRol"));
}

QString frmRelatieOvz::naamSleutel() const
{
    return QStringLiteral("Naam") + Veld("txtRol").trimmed();
}

void frmRelatieOvz::gridFocus()
{
    if (Vensters::Geladen().contains(this) && !DBGrid1->isHidden())
        DBGrid1->setFocus();
}

// ---- filling -----------------------------------------------------------------------

void frmRelatieOvz::Velden_Initialiseren()
{
    sql_ = Relaties::Overzicht_Zoekvraag(rol());
    rijOnthouden(-1);
    setWindowTitle(Teksten::Tekst_Overzicht + QLatin1Char(' ') + Tag());
    lblKop->setText(Veld("txtSysteem"));
}

void frmRelatieOvz::Vernieuwen(const Zoekvraag& sql)
{
    nietVernieuwd_ = false;
    if (sql.leeg())
        Velden_Initialiseren();
    else if (sql_.leeg())
        sql_ = sql;
    try {
        DBGrid1->Binden(Relaties::Database_Van_Rol(rol()), sql_.sql, sql_.waarden);
        const bool leeg = DBGrid1->Leeg();
        Lijstweergave::Tonen(leeg, DBGrid1, lblLeeg, Toolbar1, Tag());
        if (leeg) {
            DBGrid1->Ontbinden();
            return;
        }
        QList<Grid::Kolom> kolommen{{QStringLiteral("Nummer"), Tag(), 2000, {}},
                                    {QStringLiteral("Naam"), Teksten::Tekst_Naam, 0, {}}};
        if (rol() == Relaties::Rol_Crediteur)
            kolommen.append({QStringLiteral("Bankrekeningnr"), Teksten::Tekst_Bankrekeningnummer, 2000,
                             QStringLiteral("0")});
        DBGrid1->Indelen(kolommen);
        naamBreedteZetten();
        if (Init::Rij_Relatie >= 0) {
            DBGrid1->Zet_Huidige_Rij(Init::Rij_Relatie);
            gridFocus();
        }
    } catch (const DatabaseFout&) {
        // An overview that cannot be read stays as it was.
        gridFocus();
    }
}

void frmRelatieOvz::Activeren()
{
    if (nietVernieuwd_) {
        Velden_Initialiseren();
        Vernieuwen(sql_);
    }
}

// ---- the name column's width --------------------------------------------------------

void frmRelatieOvz::naamBreedteZetten()
{
    if (DBGrid1->Kolom_Index(QStringLiteral("Naam")) < 0)
        return;
    const std::optional<int> bewaard = GebruikersInstellingen::Lezen_Getal(sectie, naamSleutel());
    const int breedte = bewaard && *bewaard > 0
                            ? *bewaard
                            : Relaties::Breedte_Naam_Standaard(rol(), Twips::Van_Pixels(DBGrid1->width()));
    DBGrid1->Kolom_Breedte(QStringLiteral("Naam"), breedte);
}

void frmRelatieOvz::naamBreedteOpslaan()
{
    if (DBGrid1->Kolom_Index(QStringLiteral("Naam")) < 0 || !DBGrid1->Kolom_Zichtbaar(QStringLiteral("Naam")))
        return;
    GebruikersInstellingen::Schrijven_Getal(sectie, naamSleutel(), DBGrid1->Kolom_Breedte(QStringLiteral("Naam")));
}

void frmRelatieOvz::resizeEvent(QResizeEvent* event)
{
    Formulier::resizeEvent(event);
    // The default width of the name column follows the grid; the rows and
    // the current row stay.
    if (Veld("txtNoResize").toInt() == 0 && rol() >= 0 && !sql_.leeg())
        naamBreedteZetten();
}

bool frmRelatieOvz::Mag_Sluiten()
{
    naamBreedteOpslaan();
    return true;
}

// ---- the grid and the toolbar ---------------------------------------------------------

void frmRelatieOvz::DBGrid1_HeadClick(int kolom, const QString& veld)
{
    if (kolom <= 0 || kolom >= static_cast<int>(sorteerOplopend_.size()))
        return;
    const Zoekvraag gesorteerd = Relaties::Gesorteerd(rol(), veld, sorteerOplopend_[kolom]);
    if (gesorteerd.leeg())
        return;
    sql_ = gesorteerd;
    sorteerOplopend_[kolom] = !sorteerOplopend_[kolom];
    Vernieuwen(sql_);
}

void frmRelatieOvz::DBGrid1_KeyDown(int& KeyCode, int Shift)
{
    Tabeloverzicht::Grid_Toets(KeyCode, Shift, [this] { Wijzigen(); }, [this] { Verwijderen(); });
}

void frmRelatieOvz::Toolbar1_ButtonClick(const QString& sleutel)
{
    Tabeloverzicht::Knop_Afhandelen(sleutel, {[this] { Toevoegen(); }, [this] { Wijzigen(); },
                                              [this] { Verwijderen(); }, [this] { Afdrukken(); },
                                              [this] { Annuleren(); }});
}

// ---- the operations ---------------------------------------------------------------------

void frmRelatieOvz::entryFormOpenen(const QString& tag, const Zoekvraag& sql)
{
    // An entry form that is open goes first, with its own question on
    // unsaved changes; one that stays keeps its row.
    if (!Vensters::Ontladen(QStringLiteral("frmRelatie")) || !Vensters::Geladen().contains(this))
        return;
    auto* formulier = Vensters::Laden<frmRelatie>(QStringLiteral("frmRelatie"));
    if (!formulier)
        return;
    formulier->Zet_Tag(tag);
    formulier->Zetten("txtNaam", QString());
    formulier->Zetten("txtSysteem", Tag());
    formulier->Zetten("txtRol", Veld("txtRol"));
    formulier->txtSql = sql;
    formulier->Tonen();
}

void frmRelatieOvz::Toevoegen()
{
    entryFormOpenen(QStringLiteral("0"), Zoekvraag{});
}

void frmRelatieOvz::Wijzigen()
{
    const int rij = DBGrid1->Huidige_Rij();
    const QVariant id = DBGrid1->Waarde(QStringLiteral("RelatieId"));
    if (DBGrid1->isHidden() || rij < 0 || !id.isValid()) {
        Vernieuwen(sql_);
        gridFocus();
        return;
    }
    huidigeRij_ = rij;
    rijOnthouden(rij);
    entryFormOpenen(QString::number(id.toLongLong()), sql_);
}

void frmRelatieOvz::Verwijderen()
{
    const int huidig = DBGrid1->Huidige_Rij();
    if (DBGrid1->isHidden() || huidig < 0)
        return;
    huidigeRij_ = huidig;
    rijOnthouden(huidig);

    // The selected rows, then the current row; read before anything goes.
    QList<int> rijen;
    for (const QModelIndex& index : DBGrid1->selectionModel()->selectedRows())
        rijen.append(index.row());
    std::sort(rijen.begin(), rijen.end());
    rijen.removeAll(huidig);
    rijen.append(huidig);
    struct Rij {
        int relatieId;
        QString naam;
    };
    QList<Rij> teVerwijderen;
    for (const int rij : rijen)
        teVerwijderen.append({DBGrid1->Waarde(rij, QStringLiteral("RelatieId")).toInt(),
                              DBGrid1->Waarde(rij, QStringLiteral("Naam")).toString().trimmed()});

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
            if (!Administraties::Verwijderen_Administratie(rij.relatieId)) {
                gridFocus();
                continue;
            }
            verwijderd = true;
            rijOmhoog();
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
        const QString vraag = Teksten::Tekst_Weet_U_Zeker + QLatin1Char(' ') + kleineBeginletter(tag) +
                              QStringLiteral(" \"") + rij.naam + QStringLiteral("\" ") + Teksten::Tekst_Wilt_Verwijderen;
        if (Melding::Toon(vraag, Melding::Stijl::Informatie, Melding::Knoppen::JaNee, Init::Programma_Titel, this) !=
            Melding::Antwoord::Ja) {
            gridFocus();
            continue;
        }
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
    if (verwijderd)
        Vernieuwen(sql_);
}

void frmRelatieOvz::Afdrukken()
{
    Rapport::Afdrukken(Relaties::Lijst_Verzoek(rol(), windowTitle()), this);
}

void frmRelatieOvz::Annuleren()
{
    Sluiten();
}

void frmRelatieOvz::Na_Opslaan(const Zoekvraag& sql, int nummer)
{
    Vernieuwen(sql);
    if (DBGrid1->isHidden())
        return;
    const int rij = DBGrid1->Rij_Van(QStringLiteral("Nummer"), nummer);
    if (rij < 0)
        return;
    DBGrid1->Zet_Huidige_Rij(rij);
    rijOnthouden(rij);
    DBGrid1->setFocus();
}
