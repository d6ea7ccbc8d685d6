#include "journals/sales_purchase/Factuuroverzicht.h"

#include "journals/common/BTWBerekening.h"
#include "journals/common/Invoer.h"
#include "journals/common/Nummering.h"
#include "journals/common/Veldcontrole.h"
#include "journals/sales_purchase/Factuurbewerking.h"
#include "journals/common/Factuurvelden.h"

#include "core/Default.h"
#include "core/Init.h"
#include "core/Teksten.h"
#include "core/Utility.h"
#include "data/Journaal.h"
#include "data/Kop.h"
#include "platform/Grid.h"
#include "platform/Locale.h"
#include "platform/Melding.h"
#include "platform/Twips.h"
#include "platform/Vensters.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Knoppen.h"
#include "platform/controls/Tekstvak.h"
#include "shell/Opdrachten.h"
#include "shell/Lijstweergave.h"

#include <QCloseEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QSqlRecord>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

// A step of the set-up that the database cannot serve is passed over: the
// row is then partly prefilled, and the user can still type it.
template <typename F>
void stap(F&& f)
{
    try {
        f();
    } catch (const DatabaseFout&) {
    }
}

QString eersteKlein(const QString& woord)
{
    return woord.isEmpty() ? woord : woord.left(1).toLower() + woord.mid(1);
}

// The design widths of the grids, in twips.
constexpr int Gridbreedte_Verkoop = 13920;
constexpr int Gridbreedte_Inkoop = 15420;

}  // namespace

Factuuroverzicht::Factuuroverzicht(const QString& naam, const QString& dagboektype)
    : Formulier(Weergave::Kind), naam_(naam), dagboektype_(dagboektype), inkoop_(dagboektype == QLatin1String("I"))
{
    setObjectName(naam);
    Zetten("txtNoResize", QStringLiteral("0"));
    opbouwen();
    koppelen();
    if (inkoop_)
        Zet_Grootte(15540, 7260);
    else
        Zet_Grootte(14040, 6420);
}

// ---- the window ----------------------------------------------------------------

void Factuuroverzicht::opbouwen()
{
    auto* indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->setSpacing(0);

    auto* Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedHeight(Twips::Naar_Pixels(495));
    auto* kop = new QHBoxLayout(Picture1);
    kop->setContentsMargins(8, 0, 8, 0);
    lblKop = new QLabel(Picture1);
    lblKop->setObjectName(QStringLiteral("lblKop"));
    QFont letter(QStringLiteral("Arial"));
    letter.setPointSizeF(15.75);
    letter.setBold(true);
    lblKop->setFont(letter);
    kop->addWidget(lblKop);
    indeling->addWidget(Picture1);

    auto* Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    auto* rij = new QGridLayout(Picture2);
    rij->setContentsMargins(8, 2, 8, 4);
    rij->setHorizontalSpacing(4);
    rij->setVerticalSpacing(2);
    for (int i = 0; i < 8; ++i) {
        lblfields[i] = new QLabel(Picture2);
        lblfields[i]->setObjectName(QStringLiteral("lblfields%1").arg(i));
        rij->addWidget(lblfields[i], 0, i);
    }
    txtDatum = new Tekstvak(QStringLiteral("txtDatum"), Picture2);
    txtDatum->setMaxLength(10);
    txtBoekstuknr = new Tekstvak(QStringLiteral("txtBoekstuknr"), Picture2);
    cboRelatie = new Keuzelijst(QStringLiteral("cboRelatie"), Picture2);
    cboOmschrijving = new Keuzelijst(QStringLiteral("cboOmschrijving"), Picture2);
    txtBedraginclBTW = new Tekstvak(QStringLiteral("txtBedraginclBTW"), Picture2);
    cboGrootboekrekening = new Keuzelijst(QStringLiteral("cboGrootboekrekening"), Picture2);
    cboBTWCode = new Keuzelijst(QStringLiteral("cboBTWCode"), Picture2);
    txtBTWBedrag = new Tekstvak(QStringLiteral("txtBTWBedrag"), Picture2);
    const QList<QWidget*> velden = {txtDatum,  txtBoekstuknr,         cboRelatie, cboOmschrijving,
                                    txtBedraginclBTW, cboGrootboekrekening, cboBTWCode, txtBTWBedrag};
    const int breedtes[] = {1100, 1100, 1000, 3600, 1500, 1000, 800, 1300};
    // The picker buttons stand right of their fields.
    cmdRelatie = new Opdrachtknop(QStringLiteral("..."), Picture2);
    cmdRelatie->setObjectName(QStringLiteral("cmdRelatie"));
    cmdGrootboek = new Opdrachtknop(QStringLiteral("..."), Picture2);
    cmdGrootboek->setObjectName(QStringLiteral("cmdGrootboek"));
    cmdBTWCode = new Opdrachtknop(QStringLiteral("..."), Picture2);
    cmdBTWCode->setObjectName(inkoop_ ? QStringLiteral("cmdBTWCode") : QStringLiteral("Command1"));
    for (Opdrachtknop* knop : {cmdRelatie, cmdGrootboek, cmdBTWCode}) {
        knop->setFocusPolicy(Qt::NoFocus);
        knop->setFixedWidth(Twips::Naar_Pixels(300));
    }
    for (int i = 0; i < velden.size(); ++i) {
        velden[i]->setMinimumWidth(Twips::Naar_Pixels(breedtes[i]));
        Opdrachtknop* knop = velden[i] == cboRelatie ? cmdRelatie
                             : velden[i] == cboGrootboekrekening ? cmdGrootboek
                             : velden[i] == cboBTWCode ? cmdBTWCode
                                                       : nullptr;
        if (!knop) {
            rij->addWidget(velden[i], 1, i);
            continue;
        }
        auto* vak = new QHBoxLayout;
        vak->setSpacing(0);
        vak->addWidget(velden[i], 1);
        vak->addWidget(knop);
        rij->addLayout(vak, 1, i);
    }
    for (QLineEdit* bedrag : {static_cast<QLineEdit*>(txtBedraginclBTW), static_cast<QLineEdit*>(txtBTWBedrag)})
        bedrag->setAlignment(Qt::AlignRight);
    rij->setColumnStretch(3, 1);

    lblSaldo_Row = new QLabel(Picture2);
    lblSaldo_Row->setObjectName(QStringLiteral("lblSaldo_Row"));
    QFont saldo(QStringLiteral("Arial"));
    saldo.setPointSize(9);
    saldo.setBold(true);
    lblSaldo_Row->setFont(saldo);
    rij->addWidget(lblSaldo_Row, 2, 0, 1, 4);
    txtGrootboekrekening = new Tekstvak(QStringLiteral("txtGrootboekrekening"), Picture2);
    txtBTWCode = new Tekstvak(QStringLiteral("txtBTWCode"), Picture2);
    for (Tekstvak* omschrijving : {txtGrootboekrekening, txtBTWCode}) {
        // Descriptions to read, not fields of the line.
        omschrijving->setReadOnly(true);
        omschrijving->setFocusPolicy(Qt::NoFocus);
    }
    rij->addWidget(txtGrootboekrekening, 2, 4, 1, 2);
    rij->addWidget(txtBTWCode, 2, 6, 1, 2);
    chkBTWVerplicht = new Vinkvak(QString(), Picture2);
    chkBTWVerplicht->setObjectName(QStringLiteral("chkBTWVerplicht"));
    chkBTWVerplicht->hide();
    if (inkoop_) {
        auto* Label = new QLabel(QStringLiteral("SP"), Picture2);
        Label->setObjectName(QStringLiteral("Label8"));
        rij->addWidget(Label, 0, 8);
        chkSP = new Vinkvak(QString(), Picture2);
        chkSP->setObjectName(QStringLiteral("chkSP"));
        rij->addWidget(chkSP, 1, 8);
    }
    indeling->addWidget(Picture2);

    Toolbar1 = new Werkbalk(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    const auto beeld = [this](const char* thema, QStyle::StandardPixmap standaard) {
        return QIcon::fromTheme(QLatin1String(thema), style()->standardIcon(standaard));
    };
    Toolbar1->Knop(QStringLiteral("Toevoegen"), Teksten::Tekst_Toevoegen, beeld("list-add", QStyle::SP_FileIcon));
    Toolbar1->Knop(QStringLiteral("Wijzigen"), Teksten::Tekst_Wijzigen,
                   beeld("document-edit", QStyle::SP_FileDialogDetailedView));
    Toolbar1->Knop(QStringLiteral("Verwijderen"), Teksten::Tekst_Verwijderen, beeld("edit-delete", QStyle::SP_TrashIcon));
    Toolbar1->Scheiding();
    Toolbar1->Knop(QStringLiteral("Afdrukken"), Teksten::Tekst_Afdrukken,
                   beeld("document-print", QStyle::SP_DialogSaveButton));
    Toolbar1->Knop(QStringLiteral("Annuleren"), QStringLiteral("Annuleren"),
                   beeld("window-close", QStyle::SP_DialogCloseButton));
    indeling->addWidget(Toolbar1);

    lblLeeg = new QLabel(this);
    Leeglabel_Inrichten(lblLeeg, 85);
    lblLeeg->setWordWrap(true);
    indeling->addWidget(lblLeeg, 1);

    DBGrid1 = new Grid(QStringLiteral("DBGrid1"), this);
    QPalette kleuren = DBGrid1->palette();
    // The tooltip's background, rows divided by light grey lines (the
    // styles draw a table's grid in the palette's Mid colour).
    kleuren.setColor(QPalette::Base, QToolTip::palette().color(QPalette::ToolTipBase));
    kleuren.setColor(QPalette::Mid, QColor(Qt::lightGray));
    DBGrid1->setPalette(kleuren);
    DBGrid1->Breedte_Onthouden(naam_, QStringLiteral("Omschrijving"));
    indeling->addWidget(DBGrid1, 1);
}

void Factuuroverzicht::koppelen()
{
    // ---- the look-ahead fields ----
    velden_ = new Factuurvelden({this, cboRelatie, cboOmschrijving, cboGrootboekrekening, txtGrootboekrekening,
                                 chkBTWVerplicht, cboBTWCode, txtBTWCode},
                                stand_, inkoop_, false);
    velden_->Herberekenen = [this](bool wijziging) { BTW_Herberekenen(wijziging); };
    connect(cmdRelatie, &Opdrachtknop::Click, velden_, [this] { velden_->Kiezen_Relatie(); });
    connect(cmdGrootboek, &Opdrachtknop::Click, velden_, &Factuurvelden::Kiezen_Grootboekrekening);
    connect(cmdBTWCode, &Opdrachtknop::Click, velden_, &Factuurvelden::Kiezen_BTWCode);

    // ---- the other fields ----
    connect(txtBoekstuknr, &Tekstvak::Change, this, [this] { Saldo_Zetten(); });
    if (inkoop_) {
        connect(txtBoekstuknr, &Tekstvak::KeyPress, this, [](int& KeyAscii) {
            KeyAscii = KeyAscii > 0 && KeyAscii <= 0x7FFF ? Utility::Alleen_Cijfers(short(KeyAscii)) : 0;
        });
    }
    Dagboek::Bedragveld(txtBedraginclBTW, Toetscode_Decimaal_);
    Dagboek::Bedragveld(txtBTWBedrag, Toetscode_Decimaal_);
    connect(txtBedraginclBTW, &Tekstvak::Change, this, [this] {
        BTW_Herberekenen(true);
        Saldo_Zetten();
    });
    if (inkoop_)
        connect(txtBTWBedrag, &Tekstvak::Change, this, [this] { Saldo_Zetten(); });
    connect(cboOmschrijving, &Keuzelijst::GotFocus, this, [this] {
        // Typing replaces the description (often the relation's name).
        cboOmschrijving->Zet_SelStart(0);
        cboOmschrijving->Zet_SelLength(int(cboOmschrijving->Tekst().trimmed().size()));
    });
    if (chkSP) {
        connect(chkSP, &Vinkvak::Click, this, [this] {
            if (chkSP->Value() == 1) {
                lblfields[4]->setText(Teksten::Tekst_Bedrag_Excl_BTW);
                txtDatum->setCursorPosition(int(txtDatum->text().size()));
                txtDatum->setFocus(Qt::OtherFocusReason);
            } else {
                lblfields[4]->setText(Teksten::Tekst_Bedrag_Incl_BTW);
                Velden_Initialiseren();
            }
        });
    }

    // ---- the entry row: Enter moves on in this order ----
    regel_ = new Dagboekregel(this);
    regel_->Veld(txtDatum, [this] { return Controleer_Datum(); });
    regel_->Veld(txtBoekstuknr, [this] { return Controleer_Boekstuknr(); });
    regel_->Veld(cboRelatie, [this] { return Controleer_Relatie(); });
    regel_->Veld(cboOmschrijving);
    regel_->Veld(txtBedraginclBTW, [this] { return Controleer_BedragInclBTW(); });
    regel_->Veld(cboGrootboekrekening, [this] { return Controleer_Grootboekrekening(); });
    regel_->Veld(cboBTWCode, [this] { return Controleer_BTWCode(); });
    regel_->Veld(txtBTWBedrag, [this] { return Controleer_BedragBTW(); });
    regel_->Controlevolgorde({txtBoekstuknr, txtDatum, cboRelatie, txtBedraginclBTW, cboGrootboekrekening, cboBTWCode,
                              txtBTWBedrag});
    regel_->Voltooien([this] { Invoegen(); });
    if (chkSP)
        setTabOrder(txtBTWBedrag, chkSP);

    // ---- grid and toolbar ----
    connect(DBGrid1, &Grid::HeadClick, this, &Factuuroverzicht::Kop_Geklikt);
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
    connect(Toolbar1, &Werkbalk::Knop_Geklikt, this, &Factuuroverzicht::Knop_Geklikt);
}

short& Factuuroverzicht::Rij() const
{
    return inkoop_ ? Init::Rij_Inkoopboek : Init::Rij_Verkoopboek;
}

void Factuuroverzicht::Activeren()
{
    // A window that the main window made without preparing it (after an
    // import) prepares itself the first time it comes forward.
    if (Nog_Initialiseren_) {
        Velden_Initialiseren();
        Vernieuwen(Sql_Overzicht_);
    }
}

void Factuuroverzicht::Form_KeyDown(int& KeyCode, int)
{
    Toetscode_Decimaal_ = Dagboek::Toetscode_Decimaal(KeyCode);
}

void Factuuroverzicht::resizeEvent(QResizeEvent* grootte)
{
    Formulier::resizeEvent(grootte);
    // The layout fits the grid; the refresh that follows a change of size
    // (one for a run of them) lays its columns out again.
    if (vernieuwenGepland_)
        return;
    vernieuwenGepland_ = true;
    QTimer::singleShot(0, this, [this] {
        vernieuwenGepland_ = false;
        Na_Grootte();
    });
}

void Factuuroverzicht::Na_Grootte()
{
    if (Veld("txtDagboektype").isEmpty() || Sql_Overzicht_.leeg())
        return;
    // Once the menu has brought the sales window forward again, a new size
    // no longer refreshes it.
    if (!inkoop_ && Veld("txtNoResize").toDouble() != 0)
        return;
    Vernieuwen(Sql_Overzicht_);
}

void Factuuroverzicht::closeEvent(QCloseEvent* sluiten)
{
    Formulier::closeEvent(sluiten);
    if (sluiten->isAccepted())
        DBGrid1->Breedtes_Opslaan();
}

// ---- the refresh ----------------------------------------------------------------

void Factuuroverzicht::Vernieuwen(const Zoekvraag& vraag)
{
    const Zoekvraag zoekvraag =
        !vraag.leeg() ? vraag : (!Sql_Overzicht_.leeg() ? Sql_Overzicht_ : Opdrachten::Dagboek_Zoekvraag(dagboektype_));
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
    } catch (const DatabaseFout& fout) {
        if (++Aantal_Fouten_ == 1) {
            Melding::Toon(QStringLiteral("Het overzicht kan niet worden vernieuwd.\n\n") + fout.melding(),
                          Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel, this);
            if (DBGrid1->isVisible() && !isMinimized())
                DBGrid1->setFocus(Qt::OtherFocusReason);
        }
        return;
    }

    const auto rijTerug = [this] {
        if (Rij() < 0)
            return;
        DBGrid1->Zet_Huidige_Rij(Rij());
        if (DBGrid1->isVisible() && !window()->isMinimized())
            DBGrid1->setFocus(Qt::OtherFocusReason);
    };
    if (inkoop_) {
        rijTerug();
        Saldo_Zetten();
    } else {
        Saldo_Zetten();
        rijTerug();
    }
}

void Factuuroverzicht::Kolommen_Indelen()
{
    using Teksten::Tekst_Bedrag_BTW, Teksten::Tekst_Bedrag_Incl_BTW, Teksten::Tekst_BTWCode, Teksten::Tekst_Datum,
        Teksten::Tekst_Fact, Teksten::Tekst_Gr_Boek_Rek, Teksten::Tekst_Omschrijving;
    const QString bedrag = QStringLiteral("###,###,##0.00");
    const QString blank = QStringLiteral(" ");
    DBGrid1->Indelen({
        {QStringLiteral("Boekstuknr"), Tekst_Fact + blank, 1000, {}},
        {QStringLiteral("Datum"), Tekst_Datum + blank, 1000, {}},
        {QStringLiteral("Nummer"), inkoop_ ? Teksten::Tekst_Cred_Nr + blank : Teksten::Tekst_Deb_Nr, 1000, {}},
        {QStringLiteral("BedragInclBTW"), Tekst_Bedrag_Incl_BTW + blank, 1500, bedrag},
        {QStringLiteral("Grootboekrekening"), Tekst_Gr_Boek_Rek + blank, 1000, QStringLiteral("0000")},
        {QStringLiteral("BTWCode"), Tekst_BTWCode + blank, 1000, {}},
        {QStringLiteral("BTWBedrag"), Tekst_Bedrag_BTW + blank, 1500, bedrag},
        {QStringLiteral("Omschrijving"), Tekst_Omschrijving + blank, Omschrijving_Breedte(), {}},
    });
}

int Factuuroverzicht::Omschrijving_Breedte() const
{
    // Without a width of its own, the description takes what the other
    // columns (8000 twips together) leave of the grid.
    int grid = inkoop_ ? Gridbreedte_Inkoop : Gridbreedte_Verkoop;
    if (isVisible()) {
        if (layout())
            layout()->activate();
        grid = Twips::Van_Pixels(DBGrid1->width());
    }
    const int minimum = inkoop_ ? 2500 : 2000;
    const int breedte = grid - 8330;
    return breedte > minimum ? breedte : minimum;
}

void Factuuroverzicht::Saldo_Zetten()
{
    const QString nummer = txtBoekstuknr->text();
    double totaal = 0;
    const std::optional<double> n = Locale::Getal_Lezen(nummer);
    if (n && std::nearbyint(*n) >= std::numeric_limits<int>::min() &&
        std::nearbyint(*n) <= std::numeric_limits<int>::max()) {
        try {
            totaal = Kop::Totaal_Boekstuk(int(std::nearbyint(*n)), dagboektype_);
        } catch (const DatabaseFout&) {
            totaal = 0;
        }
        if (const std::optional<double> bedrag = Locale::Getal_Lezen(txtBedraginclBTW->text())) {
            totaal += *bedrag;
            if (Exclusief()) {
                if (const std::optional<double> btw = Locale::Getal_Lezen(txtBTWBedrag->text()))
                    totaal += *btw;
            }
        }
    }
    lblSaldo_Row->setText(QStringLiteral("Factuurtotaal (incl. btw) ") + nummer + QStringLiteral(": € ") +
                          Locale::Bedrag(totaal));
}

bool Factuuroverzicht::Exclusief() const
{
    return chkSP && chkSP->Value() == 1;
}

void Factuuroverzicht::BTW_Herberekenen(bool caret)
{
    Dagboek::BTW_Herberekenen(txtBedraginclBTW, cboBTWCode, txtDatum, txtBTWBedrag, Exclusief(), caret);
}

// ---- header, grid and toolbar ----------------------------------------------------

void Factuuroverzicht::Kop_Geklikt(int kolom, const QString& veld)
{
    if (kolom < 1 || kolom >= int(Sorteer_Aflopend_.size())) {
        DBGrid1->Hele_Rij_Markeren();
        return;
    }
    const std::optional<Zoekvraag> vraag = Dagboek::Sorteervraag(dagboektype_, veld, Sorteer_Aflopend_[kolom]);
    if (!vraag)
        return;
    Sql_Overzicht_ = *vraag;
    Sorteer_Aflopend_[kolom] = !Sorteer_Aflopend_[kolom];
    Vernieuwen(Sql_Overzicht_);
}

void Factuuroverzicht::Knop_Geklikt(const QString& sleutel)
{
    if (sleutel == QLatin1String("Toevoegen"))
        regel_->Toevoegen();
    else if (sleutel == QLatin1String("Wijzigen"))
        Wijzigen();
    else if (sleutel == QLatin1String("Verwijderen"))
        Verwijderen();
    else if (sleutel == QLatin1String("Annuleren"))
        Annuleren();
    else if (sleutel == QLatin1String("Afdrukken"))
        Afdrukken();
}

// ---- commands --------------------------------------------------------------------

void Factuuroverzicht::Afdrukken()
{
    if (Init::Klantnr == 0)
        Opdrachten::Administratie_Vereist();
    int periode = -1;
    stap([&] { periode = Default::Default_Periode(dagboektype_); });
    const QString boek = inkoop_ ? Teksten::Tekst_Inkoopboek : Teksten::Tekst_Verkoopboek;
    if (periode == -1) {
        Melding::Toon(QStringLiteral("Periode bij ") + boek + QStringLiteral(" moet worden ingevuld bij Bestand --> ") +
                          Teksten::Tekst_Standaardwaarden + QStringLiteral("!"),
                      Melding::Stijl::Informatie, Melding::Knoppen::OK, Init::Programma_Titel, this);
        return;
    }
    // The print dialog belongs to a later part of the program: reached by
    // name, and only when it is there.
    const QString naam = QStringLiteral("frmAfdrukken");
    if (!Vensters::Geregistreerd(naam))
        return;
    if (!Vensters::Ontladen(naam))
        return;
    QWidget* afdrukken = Vensters::Laden(naam);
    if (!afdrukken)
        return;
    Vensters::Zetten(afdrukken, "Tag", Teksten::Tekst_Afdrukken);
    Vensters::Zetten(afdrukken, "txtSysteem", boek);
    Vensters::Zetten(afdrukken, "txtDagboektype", dagboektype_);
    Vensters::Zetten(afdrukken, "txtPeriode", QString::number(periode));
    if (auto* formulier = qobject_cast<Formulier*>(afdrukken)) {
        formulier->Tonen();
    } else {
        afdrukken->show();
        afdrukken->raise();
    }
}

void Factuuroverzicht::Annuleren()
{
    Vensters::Ontladen(this);
}

void Factuuroverzicht::Wijzigen()
{
    const int huidig = DBGrid1->Huidige_Rij();
    const QVariant kopId = huidig >= 0 ? DBGrid1->Waarde(QStringLiteral("KopId")) : QVariant();
    if (!kopId.isValid() || kopId.isNull()) {
        // No line under the cursor: the row and the grid as they were.
        Velden_Initialiseren();
        Vernieuwen(Sql_Overzicht_);
        if (DBGrid1->isVisible())
            DBGrid1->setFocus(Qt::OtherFocusReason);
        return;
    }
    Rij() = huidig <= std::numeric_limits<short>::max() ? short(huidig) : short(-1);
    auto* bewerking =
        Vensters::Laden<Factuurbewerking>(inkoop_ ? QStringLiteral("frmInkoopboek") : QStringLiteral("frmVerkoopboek"));
    if (!bewerking)
        return;
    const QString type = Veld("txtDagboektype").isEmpty() ? dagboektype_ : Veld("txtDagboektype");
    bewerking->Openen(kopId.toInt(), Veld("txtSysteem"), type, Sql_Overzicht_);
}

void Factuuroverzicht::Verwijderen()
{
    const int huidig = DBGrid1->Huidige_Rij();
    if (huidig < 0)
        return;
    // A row too far down to remember is not put back after the refresh.
    Rij() = huidig <= std::numeric_limits<short>::max() ? short(huidig) : short(-1);
    const QString woord = inkoop_ ? Teksten::Tekst_Inkoopfactuur : Teksten::Tekst_Verkoopfactuur;
    const QString vraag = Teksten::Tekst_Weet_U_Zeker + QLatin1Char(' ') + eersteKlein(woord) + QStringLiteral(" \"") +
                          DBGrid1->Waarde(QStringLiteral("Boekstuknr")).toString() + QStringLiteral("\" ") +
                          Teksten::Tekst_Wilt_Verwijderen;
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
        // The transaction has been rolled back: the line is still there.
        Melding::Toon(QStringLiteral("De ") + eersteKlein(woord) + QStringLiteral(" kan niet worden verwijderd.\n\n") +
                          fout.melding(),
                      Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel, this);
        Vernieuwen(Sql_Overzicht_);
        return;
    }
    if (Rij() > 0)
        --Rij();
    Vernieuwen(Sql_Overzicht_);
}

// ---- the entry row ---------------------------------------------------------------

void Factuuroverzicht::Velden_Initialiseren()
{
    using namespace Teksten;
    Nog_Initialiseren_ = false;
    Rij() = -1;
    const std::array<const QString*, 8> bijschriften = {&Tekst_Datum, &Tekst_Factuurnr,
                                                        inkoop_ ? &Tekst_Cred_Nr : &Tekst_Deb_Nr,
                                                        &Tekst_Omschrijving, &Tekst_Bedrag_Incl_BTW,
                                                        &Tekst_Gr_Bk, &Tekst_BTW_C, &Tekst_Bedrag_BTW};
    for (int i = 0; i < 8; ++i)
        lblfields[i]->setText(*bijschriften[i]);
    Sorteer_Aflopend_.fill(false);
    Sql_Overzicht_ = Opdrachten::Dagboek_Zoekvraag(dagboektype_);

    const auto lijsten = [this] {
        stap([this] { Vernieuwen_Relatie(); });
        stap([this] { Vernieuwen_Omschrijving(); });
        stap([this] { Vernieuwen_BTWCode(); });
        stap([this] { Vernieuwen_Grootboekrekening(); });
    };
    // The purchase row may take the creditor and description of the line it
    // continues: its lists are refilled (and emptied) before that.
    if (inkoop_)
        lijsten();
    stap([this] { Nummer_En_Datum(); });
    if (!inkoop_)
        lijsten();

    txtBedraginclBTW->clear();
    txtBTWBedrag->clear();
    if (!inkoop_) {
        cboRelatie->Zet_Tekst(QString());
        cboOmschrijving->Zet_Tekst(QString());
        chkBTWVerplicht->Zet_Value(0);
    }
    // The journal's VAT code, then its ledger account, which may bring a VAT
    // code of its own.
    stap([this] {
        const int btwId = Default::Default_BTWId(dagboektype_);
        cboBTWCode->Zet_ListIndex(btwId == -1 ? -1 : Utility::Zoek_Index_ItemData(cboBTWCode, btwId));
    });
    stap([this] {
        const int lijstId = Default::Default_Grootboekrekening(dagboektype_);
        cboGrootboekrekening->Zet_ListIndex(lijstId == -1 ? -1
                                                          : Utility::Zoek_Index_ItemData(cboGrootboekrekening, lijstId));
    });
    for (Tekstvak* veld : {txtDatum, txtBoekstuknr, txtBedraginclBTW, txtBTWBedrag})
        veld->setCursorPosition(int(veld->text().size()));

    if (inkoop_) {
        if (Exclusief()) {
            lblfields[4]->setText(Tekst_Bedrag_Excl_BTW);
            txtBedraginclBTW->setFocus(Qt::OtherFocusReason);
        } else {
            lblfields[4]->setText(Tekst_Bedrag_Incl_BTW);
            txtDatum->setFocus(Qt::OtherFocusReason);
        }
    }
    Saldo_Zetten();
    if (!inkoop_)
        txtDatum->setFocus(Qt::OtherFocusReason);
}

void Factuuroverzicht::Nummer_En_Datum()
{
    const int jaar = Init::Vandaag().year();
    const QString eerste = inkoop_ ? QStringLiteral("20001") : QStringLiteral("0001");
    const Dagboek::Journaalregel regel =
        inkoop_ ? Dagboek::Hoogste_Boekstuknr(dagboektype_) : Dagboek::Laatst_Toegevoegd(dagboektype_);
    const auto datum = [&] {
        const QDate dag = Locale::Van_Iso(regel.Datum.toString());
        return dag.isValid() ? Locale::Datum(dag) : QString();
    };
    if (!regel.gevonden) {
        txtBoekstuknr->setText(QString::number(Dagboek::Eerste_Nummer(jaar, eerste)));
        txtDatum->setText(Locale::Datum(Init::Vandaag()));
        return;
    }
    if (Exclusief()) {
        // The invoice of that line goes on.
        const bool leeg = regel.Boekstuknr.isNull() || !regel.Boekstuknr.isValid();
        txtBoekstuknr->setText(QString::number(leeg ? Dagboek::Eerste_Nummer(jaar, eerste)
                                                    : regel.Boekstuknr.toLongLong()));
        txtDatum->setText(datum());
        cboRelatie->Zet_Tekst(regel.Nummer.isNull() ? QString() : regel.Nummer.toString());
        cboOmschrijving->Zet_Tekst(regel.Omschrijving.toString());
        return;
    }
    txtBoekstuknr->setText(QString::number(Dagboek::Volgend_Nummer(regel.Boekstuknr, jaar, eerste)));
    txtDatum->setText(datum());
}

void Factuuroverzicht::Vernieuwen_Relatie()
{
    velden_->Vernieuwen_Relatie();
}

void Factuuroverzicht::Vernieuwen_Grootboekrekening()
{
    velden_->Vernieuwen_Grootboekrekening();
}

void Factuuroverzicht::Vernieuwen_BTWCode()
{
    velden_->Vernieuwen_BTWCode();
}

void Factuuroverzicht::Vernieuwen_Omschrijving()
{
    cboOmschrijving->Clear();
    for (const QString& omschrijving : Dagboek::Omschrijvingen(dagboektype_))
        cboOmschrijving->AddItem(omschrijving);
}

bool Factuuroverzicht::Controleer_Invoer()
{
    return regel_->Controleer_Invoer();
}

bool Factuuroverzicht::Controleer_Datum()
{
    return Dagboek::Datumveld_Controleren(txtDatum);
}

bool Factuuroverzicht::Controleer_Boekstuknr()
{
    return Dagboek::Boekstukveld_Controleren(txtBoekstuknr, Teksten::Tekst_Factuurnr);
}

bool Factuuroverzicht::Controleer_Relatie()
{
    return velden_->Controleer_Relatie();
}

bool Factuuroverzicht::Controleer_BedragInclBTW()
{
    const QString naam = Exclusief() ? Teksten::Tekst_Bedrag_Excl_BTW : Teksten::Tekst_Bedrag_Incl_BTW;
    const QString tekst = txtBedraginclBTW->text();
    if (tekst.isEmpty())
        return Dagboek::Moet_Worden_Ingevuld(txtBedraginclBTW, naam);
    if (!Locale::Is_Getal(tekst))
        return Dagboek::Is_Onjuist(txtBedraginclBTW, naam);
    return true;
}

bool Factuuroverzicht::Controleer_Grootboekrekening()
{
    return velden_->Controleer_Grootboekrekening();
}

bool Factuuroverzicht::Controleer_BTWCode()
{
    return velden_->Controleer_BTWCode();
}

bool Factuuroverzicht::Controleer_BedragBTW()
{
    // A VAT amount that is no number counts as not filled in.
    if (!Locale::Is_Getal(txtBTWBedrag->text()))
        return Dagboek::Moet_Worden_Ingevuld(txtBTWBedrag, Teksten::Tekst_Bedrag_BTW);
    return true;
}

bool Factuuroverzicht::Toevoegen_Regel()
{
    const auto getal = [](const QString& tekst) -> std::optional<int> {
        bool goed = false;
        const int waarde = tekst.trimmed().toInt(&goed);
        return goed ? std::optional<int>(waarde) : std::nullopt;
    };
    const auto bedrag = [](const QString& tekst) -> std::optional<double> {
        const std::optional<double> waarde = Locale::Getal_Lezen(tekst);
        return waarde ? std::optional<double>(Locale::Afronden(*waarde)) : std::nullopt;
    };
    Journaalregel regel;
    regel.Boekstuknr = Dagboek::Boekstuknr_Lezen(txtBoekstuknr->text());
    regel.Dagboektype = dagboektype_;
    regel.Datum = Locale::Datum_Lezen(txtDatum->text());
    regel.BedragInclBTW = bedrag(txtBedraginclBTW->text());
    regel.BTWBedrag = bedrag(txtBTWBedrag->text());
    // Amounts typed excluding VAT are stored including it.
    if (Exclusief() && regel.BedragInclBTW)
        regel.BedragInclBTW = Locale::Afronden(*regel.BedragInclBTW + regel.BTWBedrag.value_or(0));
    regel.Nummer = getal(cboRelatie->Tekst());
    regel.Omschrijving = cboOmschrijving->Tekst();
    regel.Grootboekrekening = getal(cboGrootboekrekening->Tekst());
    regel.BTWCode = getal(cboBTWCode->Tekst());
    regel.Bankrekeningnr = 0;
    regel.Klantnr = Init::Klantnr;
    regel.NummerDeb = 0;
    regel.NummerCred = 0;
    regel.Factuurnr = 0;

    try {
        Journaal::Toevoegen(regel);
    } catch (const DatabaseFout& fout) {
        const QString woord = inkoop_ ? Teksten::Tekst_Inkoopfactuur : Teksten::Tekst_Verkoopfactuur;
        Melding::Toon(QStringLiteral("De ") + eersteKlein(woord) + QStringLiteral(" kan niet worden toegevoegd.\n\n") +
                          fout.melding(),
                      Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel, this);
        return false;
    }
    return true;
}

void Factuuroverzicht::Invoegen()
{
    if (!Toevoegen_Regel())
        return;
    Vernieuwen(Sql_Overzicht_);
    Velden_Initialiseren();
    if (!inkoop_)
        txtDatum->setFocus(Qt::OtherFocusReason);
}
