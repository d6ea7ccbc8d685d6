#include "journals/cash/frmKasboekOvz.h"

#include "journals/cash/Kasvelden.h"
#include "journals/common/Nummering.h"

#include "core/Default.h"
#include "core/Init.h"
#include "core/Teksten.h"
#include "data/Journaal.h"
#include "core/Utility.h"
#include "data/Kop.h"
#include "platform/Grid.h"
#include "platform/Locale.h"
#include "platform/Melding.h"
#include "platform/Twips.h"
#include "platform/Vensters.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Knoppen.h"
#include "platform/controls/Tekstvak.h"
#include "platform/controls/Toetsen.h"
#include "shell/Opdrachten.h"
#include "shell/Lijstweergave.h"

#include <QCloseEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSqlQuery>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <limits>

namespace {

const bool geregistreerd = Vensters::Registreren(QStringLiteral("frmKasboekOvz"), [] { return new frmKasboekOvz; });

// A step of the set-up that the database cannot serve is passed over.
template <typename F>
void stap(F&& f)
{
    try {
        f();
    } catch (const DatabaseFout&) {
    }
}

Opdrachtknop* kiesknop(const QString& naam, QWidget* ouder)
{
    auto* knop = new Opdrachtknop(QStringLiteral("..."), ouder);
    knop->setObjectName(naam);
    knop->setFocusPolicy(Qt::NoFocus);
    knop->setFixedWidth(Twips::Naar_Pixels(300));
    return knop;
}

}  // namespace

frmKasboekOvz::frmKasboekOvz() : Formulier(Weergave::Kind)
{
    setObjectName(QStringLiteral("frmKasboekOvz"));
    Zetten("txtNoResize", QStringLiteral("0"));
    opbouwen();
    koppelen();
    Zet_Grootte(14040, 7020);
}

void frmKasboekOvz::opbouwen()
{
    auto* indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->setSpacing(0);

    lblKop = new QLabel(this);
    lblKop->setObjectName(QStringLiteral("lblKop"));
    QFont letter(QStringLiteral("Arial"));
    letter.setPointSizeF(15.75);
    letter.setBold(true);
    lblKop->setFont(letter);
    lblKop->setContentsMargins(8, 4, 8, 4);
    indeling->addWidget(lblKop);

    auto* Picture2 = new QWidget(this);
    auto* rij = new QGridLayout(Picture2);
    rij->setContentsMargins(8, 2, 8, 4);
    rij->setHorizontalSpacing(4);
    rij->setVerticalSpacing(2);
    // The first line: date up to the VAT amount; lblfields(2) is the
    // expense's label, as it always was.
    const int kolom[8] = {0, 1, 4, 2, 3, 5, 6, 7};
    for (int i = 0; i < 8; ++i) {
        lblfields[i] = new QLabel(Picture2);
        lblfields[i]->setObjectName(QStringLiteral("lblfields%1").arg(i));
        rij->addWidget(lblfields[i], 0, kolom[i]);
    }
    txtDatum = new Tekstvak(QStringLiteral("txtDatum"), Picture2);
    txtDatum->setMaxLength(10);
    txtBoekstuknr = new Tekstvak(QStringLiteral("txtBoekstuknr"), Picture2);
    cboOmschrijving = new Keuzelijst(QStringLiteral("cboOmschrijving"), Picture2);
    txtBedraginclBTW = new Tekstvak(QStringLiteral("txtBedraginclBTW"), Picture2);
    txtUitgaveInclBTW = new Tekstvak(QStringLiteral("txtUitgaveInclBTW"), Picture2);
    cboGrootboekrekening = new Keuzelijst(QStringLiteral("cboGrootboekrekening"), Picture2);
    cboBTWCode = new Keuzelijst(QStringLiteral("cboBTWCode"), Picture2);
    txtBTWBedrag = new Tekstvak(QStringLiteral("txtBTWBedrag"), Picture2);
    cmdGrootboek = kiesknop(QStringLiteral("cmdGrootboek"), Picture2);
    cmdBTWCode = kiesknop(QStringLiteral("cmdBTWCode"), Picture2);
    const auto metKnop = [](QWidget* veld, Opdrachtknop* knop) {
        auto* vak = new QHBoxLayout;
        vak->setSpacing(0);
        vak->addWidget(veld, 1);
        vak->addWidget(knop);
        return vak;
    };
    rij->addWidget(txtDatum, 1, 0);
    rij->addWidget(txtBoekstuknr, 1, 1);
    rij->addWidget(cboOmschrijving, 1, 2);
    rij->addWidget(txtBedraginclBTW, 1, 3);
    rij->addWidget(txtUitgaveInclBTW, 1, 4);
    rij->addLayout(metKnop(cboGrootboekrekening, cmdGrootboek), 1, 5);
    rij->addLayout(metKnop(cboBTWCode, cmdBTWCode), 1, 6);
    rij->addWidget(txtBTWBedrag, 1, 7);
    cboOmschrijving->setMinimumWidth(Twips::Naar_Pixels(3000));
    for (Tekstvak* b : {txtBedraginclBTW, txtUitgaveInclBTW, txtBTWBedrag})
        b->setAlignment(Qt::AlignRight);
    rij->setColumnStretch(2, 1);

    txtGrootboekrekening = new Tekstvak(QStringLiteral("txtGrootboekrekening"), Picture2);
    txtBTWCode = new Tekstvak(QStringLiteral("txtBTWCode"), Picture2);
    rij->addWidget(txtGrootboekrekening, 2, 5);
    rij->addWidget(txtBTWCode, 2, 6, 1, 2);
    chkBTWVerplicht = new Vinkvak(QString(), Picture2);
    chkBTWVerplicht->setObjectName(QStringLiteral("chkBTWVerplicht"));
    chkBTWVerplicht->hide();

    // The second line: debtor, creditor and the invoice settled.
    Label13 = new QLabel(Picture2);
    Label13->setObjectName(QStringLiteral("Label13"));
    Label6 = new QLabel(Picture2);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label5 = new QLabel(Picture2);
    Label5->setObjectName(QStringLiteral("Label5"));
    auto* tweede = new QHBoxLayout;
    tweede->setSpacing(4);
    for (int i = 0; i < 2; ++i) {
        cboRelatie[i] = new Keuzelijst(QStringLiteral("cboRelatie_%1").arg(i), Picture2);
        cmdRelatie[i] = kiesknop(QStringLiteral("cmdRelatie_%1").arg(i), Picture2);
        txtRelatie[i] = new Tekstvak(QStringLiteral("txtRelatie_%1").arg(i), Picture2);
        tweede->addWidget(i == 0 ? Label13 : Label6);
        tweede->addLayout(metKnop(cboRelatie[i], cmdRelatie[i]));
        tweede->addWidget(txtRelatie[i], 1);
    }
    txtFactuurnr = new Tekstvak(QStringLiteral("txtFactuurnr"), Picture2);
    cmdFactuur = kiesknop(QStringLiteral("cmdFactuur_0"), Picture2);
    tweede->addWidget(Label5);
    tweede->addLayout(metKnop(txtFactuurnr, cmdFactuur));
    rij->addLayout(tweede, 3, 0, 1, 8);
    for (Tekstvak* omschrijving : {txtGrootboekrekening, txtBTWCode, txtRelatie[0], txtRelatie[1]}) {
        // Names to read, not fields of the line.
        omschrijving->setReadOnly(true);
        omschrijving->setFocusPolicy(Qt::NoFocus);
        omschrijving->setBackgroundRole(QPalette::Button);
    }
    indeling->addWidget(Picture2);

    Toolbar1 = new Werkbalk(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    const auto beeld = [this](const char* thema, QStyle::StandardPixmap standaard) {
        return QIcon::fromTheme(QLatin1String(thema), style()->standardIcon(standaard));
    };
    Toolbar1->Knop(QStringLiteral("Toevoegen"), QStringLiteral("Toevoegen"), beeld("list-add", QStyle::SP_FileIcon));
    Toolbar1->Knop(QStringLiteral("Wijzigen"), QStringLiteral("Wijzigen"),
                   beeld("document-edit", QStyle::SP_FileDialogDetailedView));
    Toolbar1->Knop(QStringLiteral("Verwijderen"), QStringLiteral("Verwijderen"),
                   beeld("edit-delete", QStyle::SP_TrashIcon));
    Toolbar1->Scheiding();
    Toolbar1->Knop(QStringLiteral("Saldo"), QStringLiteral("Saldo"), beeld("accessories-calculator", QStyle::SP_ArrowDown));
    Toolbar1->Scheiding();
    Toolbar1->Knop(QStringLiteral("Afdrukken"), QStringLiteral("Afdrukken"),
                   beeld("document-print", QStyle::SP_DialogSaveButton));
    Toolbar1->Scheiding();
    Toolbar1->Knop(QStringLiteral("Annuleren"), QStringLiteral("Annuleren"),
                   beeld("window-close", QStyle::SP_DialogCloseButton));
    indeling->addWidget(Toolbar1);

    auto* saldi = new QHBoxLayout;
    saldi->setContentsMargins(8, 2, 8, 2);
    lblSaldo = new QLabel(this);
    lblSaldo->setObjectName(QStringLiteral("lblSaldo"));
    lblSaldo_Row = new QLabel(this);
    lblSaldo_Row->setObjectName(QStringLiteral("lblSaldo_Row"));
    QFont saldo(QStringLiteral("Arial"));
    saldo.setPointSize(9);
    saldo.setBold(true);
    lblSaldo->setFont(saldo);
    lblSaldo_Row->setFont(saldo);
    saldi->addWidget(lblSaldo);
    saldi->addStretch(1);
    saldi->addWidget(lblSaldo_Row);
    indeling->addLayout(saldi);

    lblLeeg = new QLabel(this);
    Leeglabel_Inrichten(lblLeeg, 85);
    indeling->addWidget(lblLeeg, 1);

    DBGrid1 = new Grid(QStringLiteral("DBGrid1"), this);
    DBGrid1->Breedte_Onthouden(QStringLiteral("frmKasboekOvz"), QStringLiteral("Omschrijving"));
    indeling->addWidget(DBGrid1, 1);
}

void frmKasboekOvz::koppelen()
{
    velden_ = new Kasvelden({this, txtDatum, txtBoekstuknr, cboOmschrijving, txtBedraginclBTW, txtUitgaveInclBTW,
                             cboGrootboekrekening, txtGrootboekrekening, chkBTWVerplicht, cboBTWCode, txtBTWCode,
                             txtBTWBedrag, cboRelatie, txtRelatie, txtFactuurnr, cmdGrootboek, cmdBTWCode, cmdRelatie,
                             cmdFactuur},
                            false, Teksten::Tekst_Factuurnr, Decimaal_Toets_);
    velden_->Voltooid = [this] { Invoegen(); };

    connect(DBGrid1, &Grid::HeadClick, this, &frmKasboekOvz::Kop_Geklikt);
    connect(DBGrid1, &Grid::DblClick, this, [this] {
        DBGrid1->Hele_Rij_Markeren();
        Wijzigen();
    });
    connect(DBGrid1, &Grid::KeyDown, this, [this](int& KeyCode, int Shift) {
        if (Toets::Is_Enter(KeyCode, Shift)) {
            DBGrid1->Hele_Rij_Markeren();
            Wijzigen();
        } else if (Toets::Is_Toets(KeyCode, Shift, Toets::Delete)) {
            DBGrid1->Hele_Rij_Markeren();
            Verwijderen();
        }
    });
    connect(Toolbar1, &Werkbalk::Knop_Geklikt, this, &frmKasboekOvz::Knop_Geklikt);
}

void frmKasboekOvz::Activeren()
{
    // Opened after an import without being prepared: it prepares itself.
    if (Niet_Geinitialiseerd_) {
        Velden_Initialiseren();
        Vernieuwen(Sql_Overzicht_);
    }
}

void frmKasboekOvz::Form_KeyDown(int& KeyCode, int)
{
    Decimaal_Toets_ = KeyCode == Toets::Decimaal ? Toets::Decimaal : 0;
}

void frmKasboekOvz::closeEvent(QCloseEvent* sluiten)
{
    Formulier::closeEvent(sluiten);
    if (sluiten->isAccepted())
        DBGrid1->Breedtes_Opslaan();
}

void frmKasboekOvz::resizeEvent(QResizeEvent* grootte)
{
    Formulier::resizeEvent(grootte);
    // The layout fits the grid's height; until the menu has brought the
    // open window forward again, a new size also lays the columns out anew
    // (one refresh for a run of sizes).
    if (vernieuwenGepland_)
        return;
    vernieuwenGepland_ = true;
    QTimer::singleShot(0, this, [this] {
        vernieuwenGepland_ = false;
        if (Veld("txtDagboektype").isEmpty() || Veld("txtNoResize").toDouble() != 0 || Sql_Overzicht_.leeg())
            return;
        Vernieuwen(Sql_Overzicht_);
    });
}

// ---- the grid ---------------------------------------------------------------------

void frmKasboekOvz::Vernieuwen(const Zoekvraag& vraag)
{
    const Zoekvraag zoekvraag =
        !vraag.leeg() ? vraag
                      : (!Sql_Overzicht_.leeg() ? Sql_Overzicht_ : Opdrachten::Dagboek_Zoekvraag(QStringLiteral("K")));
    setWindowTitle(Teksten::Tekst_Overzicht + QLatin1Char(' ') + Tag());
    lblKop->setText(Tag());
    try {
        // An empty list leaves the grid with the query it had, out of sight.
        const bool leeg = !Init::Database_Administratie.heeftRij(zoekvraag.sql, zoekvraag.waarden);
        Lijstweergave::Tonen(leeg, DBGrid1, lblLeeg, Toolbar1, Tag());
        if (!leeg) {
            DBGrid1->Binden(Init::Database_Administratie, zoekvraag.sql, zoekvraag.waarden);
            Kolommen_Indelen();
        }
        if (Init::Rij_Kasboek >= 0 && DBGrid1->isVisible()) {
            DBGrid1->Zet_Huidige_Rij(Init::Rij_Kasboek);
            DBGrid1->setFocus(Qt::OtherFocusReason);
        }
        velden_->Omschrijving_Ingevuld = false;
        lblSaldo->setText(QStringLiteral("Saldo: € ") +
                          Locale::Bedrag(Kop::Totaal_Dagboek(QStringLiteral("K"), Kop::Alle_Rekeningen)));
    } catch (const DatabaseFout& fout) {
        if (++Aantal_Fouten_ == 1) {
            Melding::Toon(QStringLiteral("Het overzicht kan niet worden vernieuwd.\n\n") + fout.melding(),
                          Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel, this);
            if (DBGrid1->isVisible())
                DBGrid1->setFocus(Qt::OtherFocusReason);
        }
    }
}

void frmKasboekOvz::Kolommen_Indelen()
{
    using namespace Teksten;
    const QString bedrag = QStringLiteral("###,###,##0.00");
    const QString blank = QStringLiteral(" ");
    int omschrijving = DBGrid1->Bewaarde_Breedte(QStringLiteral("Omschrijving"));
    if (omschrijving <= 0) {
        const int grid = isVisible() ? Twips::Van_Pixels(DBGrid1->width()) : 13920;
        omschrijving = std::max(grid - 8730, 2000);
    }
    DBGrid1->Indelen({
        {QStringLiteral("Boekstuknr"), Tekst_Boekst_Nr + blank, 1000, {}},
        {QStringLiteral("Datum"), Tekst_Datum + blank, 1000, {}},
        {QStringLiteral("BedragInclBTW"), Tekst_Ontvangst_Incl_BTW, 1200, bedrag},
        {QStringLiteral("BedragInclBTWUitgave"), Tekst_Uitgave_Incl_BTW, 1200, bedrag},
        {QStringLiteral("Omschrijving"), Tekst_Omschrijving + blank, omschrijving, {}},
        {QStringLiteral("Grootboekrekening"), Tekst_Gr_Bk, 600, QStringLiteral("0000")},
        {QStringLiteral("BTWCode"), Tekst_BTW_C, 650, {}},
        {QStringLiteral("BTWBedrag"), Tekst_Bedrag_BTW, 1000, bedrag},
        {QStringLiteral("NummerDeb"), Tekst_Deb, 530, {}},
        {QStringLiteral("NummerCred"), Tekst_Cred, 530, {}},
        {QStringLiteral("Factuurnr"), Tekst_Fact, 1000, {}},
    });
}

void frmKasboekOvz::Kop_Geklikt(int kolom, const QString& veld)
{
    if (kolom < 1 || kolom >= int(Sorteer_Aflopend_.size())) {
        DBGrid1->Hele_Rij_Markeren();
        return;
    }
    const std::optional<Zoekvraag> vraag = Dagboek::Sorteervraag(QStringLiteral("K"), veld, Sorteer_Aflopend_[kolom]);
    if (!vraag)
        return;
    Sql_Overzicht_ = *vraag;
    Sorteer_Aflopend_[kolom] = !Sorteer_Aflopend_[kolom];
    Vernieuwen(Sql_Overzicht_);
}

void frmKasboekOvz::Rij_Onthouden()
{
    const int huidig = DBGrid1->Huidige_Rij();
    // A row too far down to remember is not put back.
    Init::Rij_Kasboek = huidig >= 0 && huidig <= std::numeric_limits<short>::max() ? short(huidig) : short(-1);
}

double frmKasboekOvz::Saldo_Regel()
{
    if (DBGrid1->isHidden())
        return 0;
    Rij_Onthouden();
    const QVariant kopId = DBGrid1->Waarde(QStringLiteral("KopId"));
    double saldo = 0;
    try {
        // From the selected line down to the last row of the query.
        QSqlQuery query = Init::Database_Administratie.uitvoeren(Sql_Overzicht_.sql, Sql_Overzicht_.waarden);
        bool gevonden = false;
        while (query.next()) {
            if (!gevonden && query.value(QStringLiteral("KopId")) == kopId)
                gevonden = true;
            if (gevonden)
                saldo += query.value(QStringLiteral("BedragInclBTW")).toDouble() -
                         query.value(QStringLiteral("BedragInclBTWUitgave")).toDouble();
        }
    } catch (const DatabaseFout& fout) {
        Melding::Toon(fout.melding(), Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel, this);
        return 0;
    }
    if (DBGrid1->isVisible())
        DBGrid1->setFocus(Qt::OtherFocusReason);
    return Locale::Afronden(saldo);
}

void frmKasboekOvz::Knop_Geklikt(const QString& sleutel)
{
    if (sleutel == QLatin1String("Toevoegen")) {
        if (Controleer_Regel())
            Invoegen();
    } else if (sleutel == QLatin1String("Wijzigen")) {
        Wijzigen();
    } else if (sleutel == QLatin1String("Verwijderen")) {
        Verwijderen();
    } else if (sleutel == QLatin1String("Annuleren")) {
        Annuleren();
    } else if (sleutel == QLatin1String("Afdrukken")) {
        Afdrukken();
    } else if (sleutel == QLatin1String("Saldo")) {
        lblSaldo_Row->setText(QStringLiteral("Saldo incl.: € ") + Locale::Bedrag(Saldo_Regel()));
    }
}

// ---- commands ---------------------------------------------------------------------

void frmKasboekOvz::Afdrukken()
{
    if (Init::Klantnr == 0)
        Opdrachten::Administratie_Vereist();
    int periode = -1;
    stap([&] { periode = Default::Default_Periode(QStringLiteral("K")); });
    if (periode == -1) {
        Melding::Toon(QStringLiteral("Periode bij Kasboek moet worden ingevuld bij Bestand --> ") +
                          Teksten::Tekst_Standaardwaarden + QStringLiteral("!"),
                      Melding::Stijl::Informatie, Melding::Knoppen::OK, Init::Programma_Titel, this);
        return;
    }
    // The print dialog belongs to a later part of the program: reached by
    // name, and only when it is there.
    const QString naam = QStringLiteral("frmAfdrukken");
    if (!Vensters::Geregistreerd(naam) || !Vensters::Ontladen(naam))
        return;
    QWidget* afdrukken = Vensters::Laden(naam);
    if (!afdrukken)
        return;
    Vensters::Zetten(afdrukken, "Tag", Teksten::Tekst_Afdrukken);
    Vensters::Zetten(afdrukken, "txtSysteem", Teksten::Tekst_Kasboek);
    Vensters::Zetten(afdrukken, "txtDagboektype", QStringLiteral("K"));
    Vensters::Zetten(afdrukken, "txtPeriode", QString::number(periode));
    if (auto* formulier = qobject_cast<Formulier*>(afdrukken)) {
        formulier->Tonen();
    } else {
        afdrukken->show();
        afdrukken->raise();
    }
}

void frmKasboekOvz::Annuleren()
{
    Vensters::Ontladen(this);
}

void frmKasboekOvz::Wijzigen()
{
    const QVariant kopId = DBGrid1->Huidige_Rij() >= 0 ? DBGrid1->Waarde(QStringLiteral("KopId")) : QVariant();
    if (!kopId.isValid() || kopId.isNull()) {
        Velden_Initialiseren();
        Vernieuwen(Sql_Overzicht_);
        if (DBGrid1->isVisible())
            DBGrid1->setFocus(Qt::OtherFocusReason);
        return;
    }
    Rij_Onthouden();
    QWidget* bewerken = Vensters::Laden(QStringLiteral("frmKasboek"));
    if (!bewerken)
        return;
    // The edit form takes the line through one call, so that a form that
    // already shows a line never writes its values into another line's row.
    QMetaObject::invokeMethod(bewerken, "Openen", Q_ARG(int, kopId.toInt()), Q_ARG(QString, Veld("txtSysteem")),
                              Q_ARG(QString, QStringLiteral("K")), Q_ARG(Zoekvraag, Sql_Overzicht_));
}

void frmKasboekOvz::Verwijderen()
{
    if (DBGrid1->Huidige_Rij() < 0)
        return;
    Rij_Onthouden();
    const QString woord = Teksten::Tekst_Kasboek_Boekstuknummer;
    const QString vraag = Teksten::Tekst_Weet_U_Zeker + QLatin1Char(' ') + woord.left(1).toLower() + woord.mid(1) +
                          QStringLiteral(" \"") + DBGrid1->Waarde(QStringLiteral("Boekstuknr")).toString() +
                          QStringLiteral("\" ") + Teksten::Tekst_Wilt_Verwijderen;
    if (Melding::Toon(vraag, Melding::Stijl::Informatie, Melding::Knoppen::JaNee, Init::Programma_Titel, this) !=
        Melding::Antwoord::Ja) {
        if (DBGrid1->isVisible())
            DBGrid1->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QVariant kopId = DBGrid1->Waarde(QStringLiteral("KopId"));
    try {
        Journaal::Verwijderen({kopId.toInt()});
    } catch (const DatabaseFout& fout) {
        Melding::Toon(QStringLiteral("De kasboekregel kan niet worden verwijderd.\n\n") + fout.melding(),
                      Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel, this);
        Vernieuwen(Sql_Overzicht_);
        return;
    }
    if (Init::Rij_Kasboek > 0)
        --Init::Rij_Kasboek;
    Vernieuwen(Sql_Overzicht_);
}

// ---- the entry row ----------------------------------------------------------------

void frmKasboekOvz::Velden_Initialiseren()
{
    using namespace Teksten;
    Niet_Geinitialiseerd_ = false;
    Init::Rij_Kasboek = -1;
    const std::array<const QString*, 8> bijschriften = {&Tekst_Datum,         &Tekst_Boekst_Nr,     &Tekst_Uitg_Incl_BTW,
                                                        &Tekst_Omschrijving,  &Tekst_Ontv_Incl_BTW, &Tekst_Gr_Bk,
                                                        &Tekst_BTW_C,         &Tekst_Bedrag_BTW};
    for (int i = 0; i < 8; ++i)
        lblfields[i]->setText(*bijschriften[i]);
    Label13->setText(Tekst_Deb_Nr);
    Label6->setText(Tekst_Cred_Nr);
    Label5->setText(Tekst_Factuurnr);
    Sorteer_Aflopend_.fill(false);
    Sql_Overzicht_ = Opdrachten::Dagboek_Zoekvraag(QStringLiteral("K"));

    stap([this] { Nummer_En_Datum(); });
    stap([this] { Vernieuwen_Omschrijving(); });
    stap([this] { Vernieuwen_BTWCode(); });
    stap([this] { Vernieuwen_Grootboekrekening(); });
    stap([this] { Vernieuwen_Relatie(0); });
    stap([this] { Vernieuwen_Relatie(1); });
    for (Tekstvak* veld : {txtBedraginclBTW, txtUitgaveInclBTW, txtBTWBedrag, txtFactuurnr})
        veld->clear();
    cboOmschrijving->Zet_Tekst(QString());
    // The journal's VAT code, then its ledger account, which brings a VAT
    // code of its own.
    stap([this] {
        const int btwId = Default::Default_BTWId(QStringLiteral("K"));
        cboBTWCode->Zet_ListIndex(btwId == -1 ? -1 : Utility::Zoek_Index_ItemData(cboBTWCode, btwId));
    });
    stap([this] {
        const int lijstId = Default::Default_Grootboekrekening(QStringLiteral("K"));
        cboGrootboekrekening->Zet_ListIndex(lijstId == -1 ? -1
                                                          : Utility::Zoek_Index_ItemData(cboGrootboekrekening, lijstId));
    });
    for (Tekstvak* veld : {txtDatum, txtBoekstuknr, txtBedraginclBTW, txtUitgaveInclBTW, txtBTWBedrag})
        veld->selectAll();
    txtDatum->setFocus(Qt::OtherFocusReason);
}

void frmKasboekOvz::Nummer_En_Datum()
{
    // The line latest by date (of one date the one added last) gives the
    // next number and its date.
    const int jaar = Init::Vandaag().year();
    QSqlQuery query = Init::Database_Administratie.uitvoeren(
        QStringLiteral("SELECT Boekstuknr, Datum FROM tblKop WHERE Klantnr = ? AND Dagboektype = 'K' "
                       "ORDER BY Datum DESC, KopId DESC LIMIT 1"),
        {Init::Klantnr});
    if (!query.next()) {
        txtBoekstuknr->setText(QString::number(Dagboek::Eerste_Nummer(jaar, QStringLiteral("0001"))));
        txtDatum->setText(Locale::Datum(Init::Vandaag()));
        return;
    }
    txtBoekstuknr->setText(QString::number(Dagboek::Volgend_Nummer(query.value(0), jaar, QStringLiteral("0001"))));
    const QDate datum = Locale::Van_Iso(query.value(1).toString());
    txtDatum->setText(datum.isValid() ? Locale::Datum(datum) : QString());
}

void frmKasboekOvz::Vernieuwen_Omschrijving()
{
    velden_->Vernieuwen_Omschrijving_Regels();
}

void frmKasboekOvz::Vernieuwen_BTWCode()
{
    velden_->Vernieuwen_BTWCode();
}

void frmKasboekOvz::Vernieuwen_Grootboekrekening()
{
    velden_->Vernieuwen_Grootboekrekening();
}

void frmKasboekOvz::Vernieuwen_Relatie(int index)
{
    velden_->Vernieuwen_Relatie(index);
}

bool frmKasboekOvz::Controleer_Regel()
{
    return velden_->Controleer_Regel();
}

bool frmKasboekOvz::Controleer_BedragInclBTW()
{
    return velden_->Controleer_BedragInclBTW();
}

bool frmKasboekOvz::Controleer_Grootboekrekening()
{
    return velden_->Controleer_Grootboekrekening();
}

bool frmKasboekOvz::Controleer_BTWCode()
{
    return velden_->Controleer_BTWCode();
}

bool frmKasboekOvz::Controleer_BedragBTW()
{
    return velden_->Controleer_BedragBTW();
}

bool frmKasboekOvz::Toevoegen_Regel()
{
    Journaalregel regel = velden_->Waarden();
    // A field changed after the whole-row check that no longer reads goes
    // back through the check rather than into the journal.
    if (!regel.Boekstuknr || !regel.Datum || !regel.Grootboekrekening || !regel.BTWCode) {
        Controleer_Regel();
        return false;
    }
    regel.Dagboektype = QStringLiteral("K");
    regel.Bankrekeningnr = 0;
    regel.Klantnr = Init::Klantnr;
    try {
        Journaal::Toevoegen(regel);
    } catch (const DatabaseFout& fout) {
        Melding::Toon(QStringLiteral("De kasboekregel kan niet worden toegevoegd.\n\n") + fout.melding(),
                      Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel, this);
        return false;
    }
    return true;
}

void frmKasboekOvz::Invoegen()
{
    if (!Toevoegen_Regel())
        return;
    Vernieuwen(Sql_Overzicht_);
    Velden_Initialiseren();
    txtDatum->setFocus(Qt::OtherFocusReason);
}
