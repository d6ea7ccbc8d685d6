#include "settings/frmLijstOvz.h"

#include "settings/frmLijst.h"

#include "core/Algemeen.h"
#include "core/Init.h"
#include "core/Relatie.h"
#include "core/Teksten.h"
#include "shell/Lijstweergave.h"
#include "shell/Tabeloverzicht.h"
#include "platform/GebruikersInstellingen.h"
#include "platform/Grid.h"
#include "platform/Melding.h"
#include "platform/Rapport.h"
#include "platform/Twips.h"
#include "platform/Vensters.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSqlQuery>
#include <QVBoxLayout>

#include <climits>
#include <optional>

namespace {
const bool geregistreerd = Vensters::Registreren(QStringLiteral("frmLijstOvz"), [] { return new frmLijstOvz; });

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

const QString basis =
    QStringLiteral("SELECT * FROM tblLijst WHERE Klantnr = ? AND Naam = 'Grootboekrekening' ORDER BY ");

// The remembered row is a 16-bit number; a row beyond it is not kept.
void rijOnthouden(int rij)
{
    Init::Rij_Lijst = rij >= 0 && rij <= SHRT_MAX ? static_cast<short>(rij) : short(-1);
}

}  // namespace

frmLijstOvz::frmLijstOvz()
    : Picture1(new QWidget(this)),
      lblKop(new QLabel(Picture1)),
      Toolbar1(new Werkbalk(this)),
      DBGrid1(new Grid(QStringLiteral("DBGrid1"), this)),
      lblLeeg(new QLabel(this))
{
    Zetten("txtNoResize", QStringLiteral("0"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->Knoppen({"Toevoegen", "Wijzigen", "Verwijderen", "", "Afdrukken", "", "Annuleren"});
    connect(Toolbar1, &Werkbalk::Knop_Geklikt, this, &frmLijstOvz::Toolbar1_ButtonClick);

    Kop_Inrichten(Picture1, lblKop);
    Leeglabel_Inrichten(lblLeeg);

    connect(DBGrid1, &Grid::HeadClick, this, &frmLijstOvz::DBGrid1_HeadClick);
    connect(DBGrid1, &Grid::KeyDown, this, &frmLijstOvz::DBGrid1_KeyDown);
    connect(DBGrid1, &Grid::DblClick, this, [this] {
        DBGrid1->Hele_Rij_Markeren();
        Wijzigen();
    });
    // Whichever column the user resized, the description's width is kept.
    connect(DBGrid1, &Grid::ColResize, this, [this](int, const QString&) { omschrijvingBreedteOpslaan(); });

    auto* indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->setSpacing(0);
    indeling->addWidget(Toolbar1);
    indeling->addWidget(Picture1);
    indeling->addWidget(DBGrid1, 1);
    indeling->addWidget(lblLeeg, 1);
    Zet_Grootte(12000, 7000);
}

int frmLijstOvz::Breedte_Omschrijving_Standaard(int gridBreedte)
{
    return gridBreedte - 4430 > 5000 ? gridBreedte - 4430 : 5000;
}

void frmLijstOvz::gridFocus()
{
    if (Vensters::Geladen().contains(this) && !DBGrid1->isHidden())
        DBGrid1->setFocus();
}

// ---- filling -----------------------------------------------------------------------

void frmLijstOvz::Velden_Initialiseren()
{
    sql_ = Zoekvraag{basis + QStringLiteral("WaardeNum"), {Init::Klantnr}};
    rijOnthouden(-1);
    setWindowTitle(Teksten::Tekst_Overzicht + QLatin1Char(' ') + Tag());
    lblKop->setText(Tag());
}

void frmLijstOvz::Vernieuwen(const Zoekvraag& sql)
{
    eersteKeer_ = false;
    Zoekvraag vraag = sql;
    if (vraag.leeg()) {
        Velden_Initialiseren();
        vraag = sql_;
    } else if (sql_.leeg()) {
        sql_ = vraag;
    }
    try {
        DBGrid1->Binden(Init::Database_Administratie, vraag.sql, vraag.waarden);
    } catch (const DatabaseFout&) {
        // A list that cannot be read stays as it was.
        return;
    }
    const bool leeg = DBGrid1->Leeg();
    Lijstweergave::Tonen(leeg, DBGrid1, lblLeeg, Toolbar1, Tag());
    if (leeg)
        return;
    DBGrid1->Indelen({
        {QStringLiteral("WaardeNum"), Teksten::Tekst_Gr_Boek_Rek + QLatin1Char(' '), 1500, QStringLiteral("0000")},
        {omschrijving, omschrijving + QLatin1Char(' '), 0, {}},
        {QStringLiteral("BTWCode"), Teksten::Tekst_BTWCode + QLatin1Char(' '), 1000, {}},
        {QStringLiteral("Korting_Debiteuren"), QStringLiteral("Kort. Deb. "), 800, QStringLiteral("Yes/No")},
        {QStringLiteral("Korting_Crediteuren"), QStringLiteral("Kort. Cred. "), 900, QStringLiteral("Yes/No")},
        {QStringLiteral("Tegenrekening_Debiteuren"), QStringLiteral("Rek. Deb. "), 900, QStringLiteral("Yes/No")},
        {QStringLiteral("Tegenrekening_Crediteuren"), QStringLiteral("Rek. Cred. "), 900, QStringLiteral("Yes/No")},
    });
    omschrijvingBreedteZetten();
    if (Init::Rij_Lijst >= 0) {
        DBGrid1->Zet_Huidige_Rij(Init::Rij_Lijst);
        gridFocus();
    }
}

void frmLijstOvz::Activeren()
{
    if (eersteKeer_) {
        Velden_Initialiseren();
        Vernieuwen(sql_);
    }
}

// ---- the description column's width -------------------------------------------------

void frmLijstOvz::omschrijvingBreedteZetten()
{
    if (DBGrid1->Kolom_Index(omschrijving) < 0)
        return;
    const std::optional<int> bewaard = GebruikersInstellingen::Lezen_Getal(sectie, omschrijving);
    const int breedte = bewaard && *bewaard > 0 ? *bewaard
                                                : Breedte_Omschrijving_Standaard(Twips::Van_Pixels(DBGrid1->width()));
    DBGrid1->Kolom_Breedte(omschrijving, breedte);
}

void frmLijstOvz::omschrijvingBreedteOpslaan()
{
    if (DBGrid1->Kolom_Index(omschrijving) < 0 || !DBGrid1->Kolom_Zichtbaar(omschrijving))
        return;
    GebruikersInstellingen::Schrijven_Getal(sectie, omschrijving, DBGrid1->Kolom_Breedte(omschrijving));
}

void frmLijstOvz::resizeEvent(QResizeEvent* event)
{
    Formulier::resizeEvent(event);
    // Brought forward by the menu, the window only fits its grid (the
    // layout does that); before that a resize reads the list again.
    if (Veld("txtNoResize").toInt() == 0 && !sql_.leeg() && !eersteKeer_)
        Vernieuwen(sql_);
}

bool frmLijstOvz::Mag_Sluiten()
{
    omschrijvingBreedteOpslaan();
    return true;
}

// ---- the grid and the toolbar ---------------------------------------------------------

void frmLijstOvz::DBGrid1_HeadClick(int kolom, const QString& veld)
{
    if (kolom <= 0 || kolom >= static_cast<int>(sorteerOplopend_.size())) {
        DBGrid1->Hele_Rij_Markeren();
        return;
    }
    // The field name comes from the grid's own query, never from the user;
    // it is checked against the table's columns all the same.
    if (!Init::Database_Administratie.kolommen(QStringLiteral("tblLijst")).contains(veld, Qt::CaseInsensitive))
        return;
    const QString richting = sorteerOplopend_[kolom] ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    sql_ = Zoekvraag{basis + veld + richting + QStringLiteral(", LijstId") + richting, {Init::Klantnr}};
    sorteerOplopend_[kolom] = !sorteerOplopend_[kolom];
    Vernieuwen(sql_);
}

void frmLijstOvz::DBGrid1_KeyDown(int& KeyCode, int Shift)
{
    Tabeloverzicht::Grid_Toets(
        KeyCode, Shift,
        [this] {
            DBGrid1->Hele_Rij_Markeren();
            Wijzigen();
        },
        [this] {
            DBGrid1->Hele_Rij_Markeren();
            Verwijderen();
        });
}

void frmLijstOvz::Toolbar1_ButtonClick(const QString& sleutel)
{
    Tabeloverzicht::Knop_Afhandelen(sleutel, {[this] { Toevoegen(); }, [this] { Wijzigen(); },
                                              [this] { Verwijderen(); }, [this] { Afdrukken(); },
                                              [this] { Annuleren(); }});
}

// ---- the operations ---------------------------------------------------------------------

void frmLijstOvz::entryFormOpenen(const QString& tag, bool nieuw)
{
    // An entry form that is open goes first, with its own question on
    // unsaved changes; one that stays keeps its account.
    if (!Vensters::Ontladen(QStringLiteral("frmLijst")) || !Vensters::Geladen().contains(this))
        return;
    auto* formulier = Vensters::Laden<frmLijst>(QStringLiteral("frmLijst"));
    if (!formulier)
        return;
    formulier->Zet_Tag(tag);
    formulier->Zetten("txtSysteem", Veld("txtSysteem"));
    formulier->txtSql = sql_;
    if (nieuw)
        formulier->Zetten("txtWaardeNum", QString());
    formulier->Tonen();
}

void frmLijstOvz::Toevoegen()
{
    entryFormOpenen(QStringLiteral("0"), true);
    if (Vensters::Geladen().contains(this))
        Vernieuwen(sql_);
}

void frmLijstOvz::Wijzigen()
{
    const int rij = DBGrid1->Huidige_Rij();
    const QVariant id = DBGrid1->Waarde(QStringLiteral("LijstId"));
    if (DBGrid1->isHidden() || rij < 0 || !id.isValid()) {
        // Nothing to change: back to the default order.
        Velden_Initialiseren();
        Vernieuwen(sql_);
        gridFocus();
        return;
    }
    huidigeRij_ = rij;
    rijOnthouden(rij);
    entryFormOpenen(QString::number(id.toLongLong()), false);
}

bool frmLijstOvz::gaNaarLijstId(qlonglong lijstId)
{
    if (DBGrid1->isHidden())
        return false;
    const int rij = DBGrid1->Rij_Van(QStringLiteral("LijstId"), lijstId);
    if (rij < 0)
        return false;
    DBGrid1->Zet_Huidige_Rij(rij);
    rijOnthouden(rij);
    DBGrid1->setFocus();
    return true;
}

void frmLijstOvz::Verwijderen()
{
    const int huidig = DBGrid1->Huidige_Rij();
    if (DBGrid1->isHidden() || huidig < 0)
        return;
    huidigeRij_ = huidig;
    rijOnthouden(huidig);
    const qlonglong lijstId = DBGrid1->Waarde(QStringLiteral("LijstId")).toLongLong();
    const QString naam = DBGrid1->Waarde(omschrijving).toString().trimmed();
    const QString soort = Teksten::Tekst_Grootboekrekening;
    const QString vraag = Teksten::Tekst_Weet_U_Zeker + QLatin1Char(' ') + soort.left(1).toLower() + soort.mid(1) +
                          QStringLiteral(" \"") + naam + QStringLiteral("\" ") + Teksten::Tekst_Wilt_Verwijderen;
    if (Melding::Toon(vraag, Melding::Stijl::Informatie, Melding::Knoppen::JaNee, Init::Programma_Titel, this) !=
        Melding::Antwoord::Ja) {
        gridFocus();
        return;
    }
    qlonglong landing = 0;
    try {
        // The account before it in the present order is where the grid lands.
        QSqlQuery query = Init::Database_Administratie.uitvoeren(sql_.sql, sql_.waarden);
        qlonglong vorige = 0;
        while (query.next()) {
            const qlonglong id = query.value(QStringLiteral("LijstId")).toLongLong();
            if (id == lijstId) {
                landing = vorige;
                break;
            }
            vorige = id;
        }
        Transactie transactie(Init::Database_Administratie);
        Init::Database_Administratie.uitvoeren(QStringLiteral("DELETE FROM tblLijst WHERE LijstId = ?"), {lijstId});
        transactie.bevestigen();
    } catch (const DatabaseFout& fout) {
        Melding::Toon(QStringLiteral("De grootboekrekening kan niet worden verwijderd.\n") + fout.melding(),
                      Melding::Stijl::Kritiek, Melding::Knoppen::OK, Init::Programma_Titel, this);
        return;
    }
    if (huidigeRij_ > 0) {
        --huidigeRij_;
        rijOnthouden(huidigeRij_);
    }
    Vernieuwen(sql_);
    if (landing >= 1)
        gaNaarLijstId(landing);
}

void frmLijstOvz::Afdrukken()
{
    Rapport::Verzoek verzoek;
    verzoek.map = Init::Map_Overzichten;
    verzoek.sjabloon = QStringLiteral("grootboek.rpt");
    verzoek.titel = windowTitle();
    verzoek.datum = Init::Vandaag();
    QString naam;
    Algemeen::Stap([&] { naam = Relatie::Naam_Administratie(Init::Klantnr); }, this);
    verzoek.formules = {{QStringLiteral("ADMINISTRATIE"), naam}};
    // Only the ledger accounts: the other lists of tblLijst carry the
    // administration's number too.
    verzoek.selectie =
        QStringLiteral("{tblLijst.Klantnr}=%1 AND {tblLijst.Naam}='Grootboekrekening'").arg(Init::Klantnr);
    verzoek.database = &Init::Database_Administratie;
    Rapport::Afdrukken(verzoek, this);
}

void frmLijstOvz::Annuleren()
{
    Sluiten();
}

void frmLijstOvz::Na_Opslaan(const Zoekvraag& sql, qlonglong waardeNum)
{
    Vernieuwen(sql);
    if (DBGrid1->isHidden())
        return;
    const int rij = DBGrid1->Rij_Van(QStringLiteral("WaardeNum"), waardeNum);
    if (rij < 0)
        return;
    DBGrid1->Zet_Huidige_Rij(rij);
    rijOnthouden(rij);
    DBGrid1->setFocus();
}
