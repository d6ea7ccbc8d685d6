/*
 * Runs the window that edits the administration's defaults. It has five journal tabs, each with a
 * ledger account box, a VAT code box, an export period box and a broken-year group, and a sixth
 * tab for the VAT return period, the export target and the mail settings. The constructor builds
 * the widgets and wires the look-up boxes: verbinden handles the period and mail-type boxes, and
 * vooruitzien handles the account and VAT boxes through the shared look-ahead field. Scherm_Vullen
 * loads lists and stored rows once, with vullen_ raised so the handlers ignore its own changes.
 * Controleer_Velden then Opslaan save from the toolbar, from Enter on the last period box, or from
 * Mag_Sluiten.
 */
#include "settings/frmDefault.h"

#include "settings/Standaardwaarden.h"

#include "core/Algemeen.h"
#include "core/Default.h"
#include "core/Init.h"
#include "core/Teksten.h"
#include "core/Utility.h"
#include "platform/Database.h"
#include "platform/Melding.h"
#include "platform/Vensters.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Knoppen.h"
#include "platform/controls/Tekstvak.h"
#include "shell/Opzoeken.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSqlRecord>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>

namespace {
// Registers a factory under the name "frmDefault" during static initialisation; the bool only
// exists so the call runs.
const bool geregistreerd = Vensters::Registreren(QStringLiteral("frmDefault"), [] { return new frmDefault; });

// A NULL or invalid column yields the fallback, so a NULL account becomes -1, the sentinel
// Scherm_Vullen tests for.
int getalOf(const QVariant& waarde, int anders)
{
    return waarde.isNull() || !waarde.isValid() ? anders : waarde.toInt();
}

// Gives the selected item's data, or -1 when nothing is selected; Opslaan stores that -1 for an
// empty choice.
int itemWaarde(const Keuzelijst* box)
{
    return box->ListIndex() >= 0 ? box->ItemData(box->ListIndex()) : -1;
}

}  // namespace

// The order must match the tab order and the box arrays: index 0 is tab 0 (V), through index 4
// (G).
const std::array<QString, frmDefault::Aantal_Dagboeken> frmDefault::Dagboektypen = {
    QStringLiteral("V"), QStringLiteral("I"), QStringLiteral("K"), QStringLiteral("B"), QStringLiteral("G")};

frmDefault::frmDefault()
    : Formulier(Weergave::Eigen),
      Toolbar1(new Werkbalk(this)),
      lblKop(new QLabel(this)),
      SSTab1(new QTabWidget(this)),
      cboExactType(new Keuzelijst(QStringLiteral("cboExactType"), this, Keuzelijst::Stijl::Lijst)),
      chkEmail(new Vinkvak(QStringLiteral("Exportbestand emailen"), this)),
      txtEmail_Adres(new Tekstvak(QStringLiteral("txtEmail_Adres"), this)),
      cboEmailType(new Keuzelijst(QStringLiteral("cboEmailType"), this)),
      txtSMTP_Server(new Tekstvak(QStringLiteral("txtSMTP_Server"), this)),
      txtEmail_Afzender(new Tekstvak(QStringLiteral("txtEmail_Afzender"), this)),
      fraEmail(new QWidget(this))
{
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->Knop(QStringLiteral("OpslaanSluiten"), QStringLiteral("Opslaan en Sluiten"));
    Toolbar1->Knop(QStringLiteral("Annuleren"), QStringLiteral("Annuleren"));
    connect(Toolbar1, &Werkbalk::Knop_Geklikt, this, &frmDefault::Toolbar1_ButtonClick);
    lblKop->setObjectName(QStringLiteral("lblKop"));
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    chkEmail->setObjectName(QStringLiteral("chkEmail"));
    fraEmail->setObjectName(QStringLiteral("fraEmail"));
    QFont kop = lblKop->font();
    kop.setBold(true);
    lblKop->setFont(kop);

    // The pattern gives indexed names such as "cboGrootboekrekening_3": the first arg fills %1
    // with the control name, the second fills %2 with the tab index.
    const QString naam = QStringLiteral("%1_%2");
    const char* const tabs[] = {"Verkoopboek", "Inkoopboek", "Kasboek", "Bankboek", "Giroboek"};
    for (int i = 0; i < Aantal_Dagboeken; ++i) {
        // The page has no parent here; addTab below reparents it into SSTab1.
        auto* blad = new QWidget;
        cboGrootboekrekening[i] = new Keuzelijst(naam.arg(QStringLiteral("cboGrootboekrekening")).arg(i), blad);
        txtGrootboekrekening[i] = new Tekstvak(naam.arg(QStringLiteral("txtGrootboekrekening")).arg(i), blad);
        cmdGrootboek[i] = new Opdrachtknop(QStringLiteral("..."), blad);
        cmdGrootboek[i]->setObjectName(naam.arg(QStringLiteral("cmdGrootboek")).arg(i));
        cboBTWCode[i] = new Keuzelijst(naam.arg(QStringLiteral("cboBTWCode")).arg(i), blad);
        txtBTWCode[i] = new Tekstvak(naam.arg(QStringLiteral("txtBTWCode")).arg(i), blad);
        cmdBTWCode[i] = new Opdrachtknop(QStringLiteral("..."), blad);
        cmdBTWCode[i]->setObjectName(naam.arg(QStringLiteral("cmdBTWCode")).arg(i));
        cboPeriode[i] = new Keuzelijst(naam.arg(QStringLiteral("cboPeriode")).arg(i), blad);
        frmGebrokenBoekjaar[i] = new QGroupBox(blad);
        chkBoekjaarAfw[i] = new Vinkvak(QString(), frmGebrokenBoekjaar[i]);
        chkBoekjaarAfw[i]->setObjectName(naam.arg(QStringLiteral("chkBoekjaarAfw")).arg(i));
        cboPeriodeStart[i] = new Keuzelijst(naam.arg(QStringLiteral("cboPeriodeStart")).arg(i), frmGebrokenBoekjaar[i]);
        // The description fields only show what a look-up or Scherm_Vullen writes, so they take
        // neither input nor focus.
        for (Tekstvak* vak : {txtGrootboekrekening[i], txtBTWCode[i]}) {
            vak->setReadOnly(true);
            vak->setFocusPolicy(Qt::NoFocus);
        }
        auto* kop = new QLabel(QLatin1String(tabs[i]), blad);
        kop->setObjectName(naam.arg(QStringLiteral("lblDagboek")).arg(i));
        auto* rooster = new QGridLayout(blad);
        rooster->addWidget(kop, 0, 0, 1, 4);
        auto* lblGrootboek = new QLabel(QStringLiteral("Grootboekrekening"), blad);
        lblGrootboek->setObjectName(naam.arg(QStringLiteral("lblGrootboekrekening")).arg(i));
        rooster->addWidget(lblGrootboek, 1, 0);
        rooster->addWidget(cboGrootboekrekening[i], 1, 1);
        rooster->addWidget(cmdGrootboek[i], 1, 2);
        rooster->addWidget(txtGrootboekrekening[i], 1, 3);
        auto* lblBTW = new QLabel(QStringLiteral("BTW-Code"), blad);
        lblBTW->setObjectName(naam.arg(QStringLiteral("lblBTWCode")).arg(i));
        rooster->addWidget(lblBTW, 2, 0);
        rooster->addWidget(cboBTWCode[i], 2, 1);
        rooster->addWidget(cmdBTWCode[i], 2, 2);
        rooster->addWidget(txtBTWCode[i], 2, 3);
        auto* lblPeriode = new QLabel(QStringLiteral("Export Periode"), blad);
        lblPeriode->setObjectName(naam.arg(QStringLiteral("lblPeriode")).arg(i));
        rooster->addWidget(lblPeriode, 3, 0);
        rooster->addWidget(cboPeriode[i], 3, 1);
        auto* gebroken = new QGridLayout(frmGebrokenBoekjaar[i]);
        auto* lblAfw = new QLabel(QStringLiteral("Afwijkend boekjaar"), frmGebrokenBoekjaar[i]);
        lblAfw->setObjectName(naam.arg(QStringLiteral("lblBoekjaarAfw")).arg(i));
        auto* lblStart = new QLabel(QStringLiteral("Eerste periode"), frmGebrokenBoekjaar[i]);
        lblStart->setObjectName(naam.arg(QStringLiteral("lblPeriodeStart")).arg(i));
        gebroken->addWidget(lblAfw, 0, 0);
        gebroken->addWidget(chkBoekjaarAfw[i], 0, 1);
        gebroken->addWidget(lblStart, 1, 0);
        gebroken->addWidget(cboPeriodeStart[i], 1, 1);
        rooster->addWidget(frmGebrokenBoekjaar[i], 4, 0, 1, 4);
        // Column 3 (the description) takes the spare width, and the empty row 5 takes the spare
        // height, keeping the controls at the top.
        rooster->setColumnStretch(3, 1);
        rooster->setRowStretch(5, 1);
        SSTab1->addTab(blad, QLatin1String(tabs[i]));

        // The account and VAT boxes get their look-up and Enter handling from vooruitzien; only
        // the period and first-period boxes go through verbinden.
        vooruitzien(i);
        verbinden(cboPeriode[i], Soort::Periode, i);
        verbinden(cboPeriodeStart[i], Soort::PeriodeStart, i);
        // i is captured by value, so each button passes its own tag: "G0" to "G4" for accounts and
        // "B0" to "B4" for VAT codes.
        connect(cmdGrootboek[i], &Opdrachtknop::Click, this,
                [this, i] { Grootboek::Vullen_Grootboekrekeningen(this, QStringLiteral("G%1").arg(i)); });
        connect(cmdBTWCode[i], &Opdrachtknop::Click, this,
                [this, i] { BTWcode::Vullen_BTWCodes(this, QStringLiteral("B%1").arg(i)); });
    }

    // Tab 5: the VAT return, the export and the mail.
    auto* blad = new QWidget;
    // The sixth period box, index 5, lives in cboPeriode's extra slot; tab 5 has no account, VAT
    // or first-period box.
    cboPeriode[5] = new Keuzelijst(naam.arg(QStringLiteral("cboPeriode")).arg(5), blad);
    verbinden(cboPeriode[5], Soort::Periode, 5);
    // The mail type box is wired as EmailType, so Enter is not intercepted and opzoeken does not
    // complete its text, but editing it still counts as a change.
    verbinden(cboEmailType, Soort::EmailType, 0);
    // Whatever the user changes is a change: closing asks before it is lost.
    const auto wijziging = [this] {
        if (!vullen_)
            gewijzigd_ = true;
    };
    // These controls have no look-up; their signals only mark the form as changed.
    for (Vinkvak* vak : chkBoekjaarAfw)
        connect(vak, &Vinkvak::Click, this, wijziging);
    connect(chkEmail, &Vinkvak::Click, this, wijziging);
    connect(cboExactType, &Keuzelijst::Click, this, wijziging);
    for (Tekstvak* vak : {txtEmail_Adres, txtSMTP_Server, txtEmail_Afzender})
        connect(vak, &Tekstvak::Change, this, wijziging);
    auto* rooster = new QGridLayout(blad);
    auto* lblBTWAangifte = new QLabel(QStringLiteral("BTW-Aangifte"), blad);
    lblBTWAangifte->setObjectName(QStringLiteral("lblBTWAangifte"));
    rooster->addWidget(lblBTWAangifte, 0, 0, 1, 2);
    auto* lblPeriode5 = new QLabel(QStringLiteral("Export Periode"), blad);
    lblPeriode5->setObjectName(QStringLiteral("lblPeriode_5"));
    rooster->addWidget(lblPeriode5, 1, 0);
    rooster->addWidget(cboPeriode[5], 1, 1);
    auto* lblExporteren = new QLabel(QStringLiteral("Exporteren"), blad);
    lblExporteren->setObjectName(QStringLiteral("lblExporteren"));
    rooster->addWidget(lblExporteren, 2, 0, 1, 2);
    auto* lblGeschikt = new QLabel(QStringLiteral("Geschikt voor"), blad);
    lblGeschikt->setObjectName(QStringLiteral("lblGeschiktVoor"));
    rooster->addWidget(lblGeschikt, 3, 0);
    rooster->addWidget(cboExactType, 3, 1);
    rooster->addWidget(chkEmail, 4, 1);
    auto* mail = new QGridLayout(fraEmail);
    mail->setContentsMargins(0, 0, 0, 0);
    mail->addWidget(new QLabel(QStringLiteral("Email adres"), fraEmail), 0, 0, 1, 2);
    mail->addWidget(new QLabel(QStringLiteral("Email adres ontvanger (kantoor)"), fraEmail), 1, 0);
    mail->addWidget(txtEmail_Adres, 1, 1);
    mail->addWidget(new QLabel(QStringLiteral("Email type"), fraEmail), 2, 0);
    mail->addWidget(cboEmailType, 2, 1);
    mail->addWidget(
        new QLabel(QStringLiteral("(Standaard leeg. Alleen invullen  bij gebruik van (eigen) SMTP-Server)"), fraEmail),
        3, 0, 1, 2);
    mail->addWidget(new QLabel(QStringLiteral("SMTP Server"), fraEmail), 4, 0);
    mail->addWidget(txtSMTP_Server, 4, 1);
    mail->addWidget(new QLabel(QStringLiteral("E-mail adres afzender"), fraEmail), 5, 0);
    mail->addWidget(txtEmail_Afzender, 5, 1);
    rooster->addWidget(fraEmail, 5, 0, 1, 2);
    rooster->setColumnStretch(1, 1);
    rooster->setRowStretch(6, 1);
    SSTab1->addTab(blad, QStringLiteral("BTW en Exporteren"));

    // The toolbar sits above the heading and the tabs as the layout's menu bar; the tab widget
    // takes all extra height.
    auto* indeling = new QVBoxLayout(this);
    indeling->setMenuBar(Toolbar1);
    indeling->addWidget(lblKop);
    indeling->addWidget(SSTab1, 1);
    Zet_Grootte(9000, 6500);
}

// ---- the look-up boxes ---------------------------------------------------------------

void frmDefault::verbinden(Keuzelijst* box, Soort soort, int index)
{
    // A typed change looks up with wijziging true (complete and select the rest); a list choice
    // looks up with false (caret to the end).
    connect(box, &Keuzelijst::Change, this, [=, this] { opzoeken(box, soort, index, true); });
    connect(box, &Keuzelijst::Click, this, [=, this] { opzoeken(box, soort, index, false); });
    // The key is remembered so the next look-up can skip completion right after a Backspace.
    connect(box, &Keuzelijst::KeyPress, this, [=, this](int& KeyAscii) {
        stand_.Laatste_Toets = KeyAscii;
    });
    connect(box, &Keuzelijst::KeyDown, this, [=, this](int& KeyCode, int Shift) {
        // Enter is swallowed (KeyCode 0) and moves the focus through enter, after checking the
        // current field.
        if (soort != Soort::EmailType && Toets::Is_Enter(KeyCode, Shift)) {
            KeyCode = 0;
            enter(soort, index);
            return;
        }
        // Delete without modifiers, or Ctrl pressed after a Backspace, suppresses completion for
        // the next look-up, so removed text is not filled in again.
        if (KeyCode == Toets::Delete && Shift == 0)
            stand_.Niet_Aanvullen = true;
        else if (Shift == Toets::MetCtrl && stand_.Laatste_Toets == Toets::Backspace)
            stand_.Niet_Aanvullen = true;
    });
    // Leaving a period box rebuilds that journal's first-period list, but only when opzoeken
    // marked the period as changed.
    if (soort == Soort::Periode)
        connect(box, &Keuzelijst::LostFocus, this, [=, this] { Opbouwen_PeriodeStart(index); });
}

// Both look-ahead fields share stand_, so key state set in one box is seen by the other; Gevonden
// of the account resets it before filling the VAT box.
void frmDefault::vooruitzien(int index)
{
    auto* grootboek = new Vooruitzienveld(cboGrootboekrekening[index], stand_, Teksten::Tekst_Grootboekrekening,
                                          Standaardwaarden::Bron_Grootboek());
    auto* btw = new Vooruitzienveld(cboBTWCode[index], stand_, Teksten::Tekst_BTWCode, Standaardwaarden::Bron_BTW());
    // What follows the typed digits stays selected; a choice puts the caret
    // at the end.
    const auto rest = [](Keuzelijst* box) { box->Zet_SelLength(int(box->Tekst().size()) - box->SelStart()); };
    // When nothing matches, the stale description is cleared, but not during filling, so stored
    // descriptions survive.
    grootboek->Leeg = [this, index] {
        if (!vullen_)
            txtGrootboekrekening[index]->clear();
    };
    // The found row's column 2 becomes the VAT box text and column 3 the account description;
    // stand_ is reset so the VAT box's own look-up is not blocked by keys typed in the account
    // box.
    grootboek->Gevonden = [this, index, rest](const QSqlRecord& rij) {
        if (vullen_)
            return;
        rest(cboGrootboekrekening[index]);
        // The account brings its VAT code, which completes in turn.
        stand_ = Vooruitzienstand{};
        cboBTWCode[index]->Zet_Tekst(Standaardwaarden::Tekst_Van(rij.value(2)));
        txtGrootboekrekening[index]->setText(rij.value(3).toString());
    };
    btw->Leeg = [this, index] {
        if (!vullen_)
            txtBTWCode[index]->clear();
    };
    // For a VAT code, column 2 of the found row is its description.
    btw->Gevonden = [this, index, rest](const QSqlRecord& rij) {
        if (vullen_)
            return;
        rest(cboBTWCode[index]);
        txtBTWCode[index]->setText(rij.value(2).toString());
    };
    for (Vooruitzienveld* veld : {grootboek, btw}) {
        // Any completed look-up counts as a user change, whatever the bool says.
        veld->Daarna = [this](bool) {
            if (!vullen_)
                gewijzigd_ = true;
        };
        const Soort soort = veld == grootboek ? Soort::Grootboek : Soort::BTW;
        // Enter on the account or VAT box goes to enter with that box's kind, which checks it
        // before moving on.
        connect(veld->Veld(), &Keuzelijst::KeyDown, this, [=, this](int& KeyCode, int Shift) {
            if (!Toets::Is_Enter(KeyCode, Shift))
                return;
            KeyCode = 0;
            enter(soort, index);
        });
    }
}

// Only period, first-period and mail-type boxes reach here. stil_ returns early for the box whose
// own selection this look-up is writing, so the nested Change and Click do nothing.
void frmDefault::opzoeken(Keuzelijst* box, Soort soort, int index, bool wijziging)
{
    if (vullen_ || box == stil_)
        return;
    const QString tekst = box->Tekst();
    // Completion runs only for a non-empty text, never for the mail type, on a click or on a
    // change that has no selected item yet, and not right after Backspace or when suppressed. A
    // first-period box completes only once its period has an item, because that period's text
    // names the list to search.
    if (!tekst.isEmpty() && soort != Soort::EmailType && (!wijziging || box->ListIndex() < 0) &&
               stand_.Laatste_Toets != Toets::Backspace && !stand_.Niet_Aanvullen &&
               (soort != Soort::PeriodeStart || cboPeriode[index]->ListIndex() >= 0)) {
        try {
            std::optional<Standaardwaarden::Treffer> treffer;
            // Period boxes search the list named "Periode"; a first-period box searches the list
            // named by its journal's period text.
            if (soort == Soort::Periode)
                treffer = Standaardwaarden::Lijst_Vooruit(QStringLiteral("Periode"), tekst);
            else
                treffer = Standaardwaarden::Lijst_Vooruit(cboPeriode[index]->Tekst(), tekst);
            if (treffer) {
                const int sleutel = treffer->sleutel;
                // After selecting the match, the typed part keeps the caret and the completed rest
                // is selected: 2 typed characters and an 8-character item text give SelStart 2 and
                // SelLength 6, so further typing replaces the suggestion.
                if (wijziging) {
                    // Selecting writes the item's text; its own change and
                    // choice belong to this look-up.
                    stil_ = box;
                    box->Zet_ListIndex(Utility::Zoek_Index_ItemData(box, sleutel));
                    stil_ = nullptr;
                    box->Zet_SelStart(int(tekst.size()));
                    box->Zet_SelLength(int(box->Tekst().size()) - int(tekst.size()));
                } else {
                    box->Zet_SelStart(int(box->Tekst().size()));
                }
            }
        } catch (const DatabaseFout&) {
            // A value that cannot be looked up is dealt with by the check.
        }
    }
    // Key state is reset after every look-up, even a skipped one, and the form is marked changed.
    // periodeGewijzigd_ lets the next focus loss rebuild the first-period list.
    stand_.Laatste_Toets = 0;
    stand_.Niet_Aanvullen = false;
    gewijzigd_ = true;
    if (soort == Soort::Periode)
        periodeGewijzigd_ = true;
}

// The tab is switched first so the field is on the visible page when it takes the focus.
void frmDefault::naarVeld(int tab, QWidget* veld)
{
    SSTab1->setCurrentIndex(tab);
    veld->setFocus();
}

// Enter order within a journal is account, then VAT code, then period. A period moves to the next
// tab's account, tab 4's period moves to tab 5, and tab 5's period checks the form, saves and
// closes. Each step moves only when its check passes, and a check that fails has already moved the
// focus back to the field.
void frmDefault::enter(Soort soort, int index)
{
    switch (soort) {
    case Soort::Grootboek:
        if (Controleer_Grootboekrekening(index))
            naarVeld(index, cboBTWCode[index]);
        break;
    case Soort::BTW:
        if (Controleer_BTWCode(index))
            naarVeld(index, cboPeriode[index]);
        break;
    case Soort::Periode:
        if (!Controleer_Periode(index))
            break;
        if (index < 4)
            naarVeld(index + 1, cboGrootboekrekening[index + 1]);
        else if (index == 4)
            naarVeld(5, cboPeriode[5]);
        else if (Controleer_Velden() && Opslaan()) {
            // opgeslagen_ lets Mag_Sluiten close without asking.
            opgeslagen_ = true;
            Vensters::Ontladen(this);
        }
        break;
    case Soort::PeriodeStart:
        if (!Controleer_PeriodeStart(index))
            break;
        if (index < 3)
            naarVeld(index + 1, cboGrootboekrekening[index + 1]);
        else if (index == 3)
            naarVeld(4, cboPeriodeStart[4]);
        else
            naarVeld(5, cboPeriode[5]);
        break;
    case Soort::EmailType:
        break;
    }
}

// ---- the lists ---------------------------------------------------------------------

void frmDefault::Opbouwen_BTWCode()
{
    // All five boxes are cleared and filled from one query, so every journal offers the same codes
    // in the same order.
    for (Keuzelijst* box : cboBTWCode)
        box->Clear();
    for (const Standaardwaarden::Item& item : Standaardwaarden::BTWCodes()) {
        for (Keuzelijst* box : cboBTWCode)
            box->AddItem(item.tekst, item.sleutel);
    }
}

// Same as the VAT boxes: one query, each item added to all five account boxes.
void frmDefault::Opbouwen_Grootboekrekening()
{
    for (Keuzelijst* box : cboGrootboekrekening)
        box->Clear();
    for (const Standaardwaarden::Item& item : Standaardwaarden::Grootboekrekeningen()) {
        for (Keuzelijst* box : cboGrootboekrekening)
            box->AddItem(item.tekst, item.sleutel);
    }
}

// The list is read by name; for a first-period box the name is its journal's period text, so the
// choices follow the chosen period kind.
void frmDefault::lijstVullen(Keuzelijst* box, const QString& naam)
{
    box->Clear();
    for (const Standaardwaarden::Item& item : Standaardwaarden::Lijst(naam))
        box->AddItem(item.tekst, item.sleutel);
}

void frmDefault::Opbouwen_Periode()
{
    for (Keuzelijst* box : cboPeriode)
        lijstVullen(box, Teksten::Tekst_Periode);
}

// Does nothing unless a period changed since the last rebuild. An index outside 0 to 4, such as
// tab 5's, skips the rebuild but still clears the flag.
void frmDefault::Opbouwen_PeriodeStart(int Index)
{
    if (!periodeGewijzigd_)
        return;
    if (Index >= 0 && Index < Aantal_Dagboeken) {
        Algemeen::Stap([&] { lijstVullen(cboPeriodeStart[Index], cboPeriode[Index]->Tekst()); }, this);
    }
    periodeGewijzigd_ = false;
}

// ---- filling -------------------------------------------------------------------------

void frmDefault::Activeren()
{
    // Activation and showing both lead here; gevuld_ makes only the first one fill.
    if (!gevuld_)
        Scherm_Vullen();
}

void frmDefault::showEvent(QShowEvent* event)
{
    Formulier::showEvent(event);
    // Start-up shows the window without activating it.
    if (!gevuld_)
        Scherm_Vullen();
}

// gevuld_ is raised before reading, so a read that fails is not retried on every activation.
// vullen_ stays raised until the lists and rows are in, and every handler that sees it returns
// without marking changes.
void frmDefault::Scherm_Vullen()
{
    // Filled once per opening: the return from the picker must not wipe a
    // chosen value, also in an administration without any defaults yet.
    gevuld_ = true;
    vullen_ = true;
    try {
        Opbouwen_BTWCode();
        Opbouwen_Grootboekrekening();
        Opbouwen_Periode();

        cboExactType->Clear();
        for (const Standaardwaarden::Item& item : Standaardwaarden::Exportdoelen())
            cboExactType->AddItem(item.tekst, item.sleutel);
        // The target with key 1 is preselected, so a missing E row or an E row without a type
        // still shows a choice.
        cboExactType->Zet_ListIndex(Utility::Zoek_Index_ItemData(cboExactType, 1));

        // i runs over seven rows: 0 to 4 are the journals by letter, 5 is the VAT return row "A"
        // and 6 is the export row "E". A missing row leaves that tab's boxes as the lists left
        // them.
        for (int i = 0; i < Aantal_Dagboeken + 2; ++i) {
            const QString letter = i < Aantal_Dagboeken ? Dagboektypen[i] : (i == 5 ? QStringLiteral("A")
                                                                                   : QStringLiteral("E"));
            const std::optional<Standaardwaarden::Rij> rij = Standaardwaarden::Lezen(letter);
            if (!rij)
                continue;
            // Row E only supplies the export target and the recipient address.
            if (i == 6) {
                if (rij->exactType.isValid())
                    cboExactType->Zet_ListIndex(Utility::Zoek_Index_ItemData(cboExactType, rij->exactType.toInt()));
                txtEmail_Adres->setText(rij->emailAdres.toString());
                continue;
            }
            if (i < Aantal_Dagboeken) {
                // -1 stands for a NULL column; only a stored key selects an item and writes its
                // description.
                const int rekening = getalOf(rij->grootboekrekening, -1);
                if (rekening != -1) {
                    cboGrootboekrekening[i]->Zet_ListIndex(Utility::Zoek_Index_ItemData(cboGrootboekrekening[i], rekening));
                    txtGrootboekrekening[i]->setText(Standaardwaarden::Omschrijving_Grootboek(rekening));
                }
                const int btwId = getalOf(rij->btwId, -1);
                if (btwId != -1) {
                    cboBTWCode[i]->Zet_ListIndex(Utility::Zoek_Index_ItemData(cboBTWCode[i], btwId));
                    txtBTWCode[i]->setText(Standaardwaarden::Omschrijving_BTW(btwId));
                }
            }
            // Rows 0 to 5 have a period; row 5 stops after it, since tab 5 has no first-period box
            // or broken-year switch.
            const int periode = getalOf(rij->periode, -1);
            if (periode != -1)
                cboPeriode[i]->Zet_ListIndex(Utility::Zoek_Index_ItemData(cboPeriode[i], periode));
            if (i == 5)
                continue;
            // The first-period list depends on the period text just selected, so it must be built
            // after that selection and before the stored start is selected.
            lijstVullen(cboPeriodeStart[i], cboPeriode[i]->Tekst());
            const int start = getalOf(rij->periodeStart, -1);
            if (start != -1)
                cboPeriodeStart[i]->Zet_ListIndex(Utility::Zoek_Index_ItemData(cboPeriodeStart[i], start));
            // Any non-zero stored flag checks the box.
            chkBoekjaarAfw[i]->Zet_Value(rij->boekjaarAfw.toInt() != 0 ? 1 : 0);
        }
    } catch (const DatabaseFout& fout) {
        // After this message the ini settings below still load, and vullen_ is still lowered.
        Melding::Toon(QStringLiteral("De standaardwaarden kunnen niet worden gelezen.\n") + fout.melding(),
                      Melding::Stijl::Kritiek, Melding::Knoppen::OK, Init::Programma_Titel, this);
    }

    // The mail type list is built outside the try, so it and the other ini settings load even when
    // the database read failed.
    cboEmailType->Clear();
    cboEmailType->AddItem(QString(), 1);
    cboEmailType->AddItem(QStringLiteral("SMTP"), 2);
    // "?" marks a key missing from the settings file and reads as empty text; a stored "?" reads
    // empty as well.
    const auto lezen = [](const char* sleutel) {
        const QString waarde =
            Utility::Lees_Ini(Init::Ini_Bestand, QStringLiteral("Settings"), QLatin1String(sleutel), QStringLiteral("?"));
        return waarde == QLatin1String("?") ? QString() : waarde;
    };
    cboEmailType->Zet_Tekst(lezen("Email_Type"));
    txtSMTP_Server->setText(lezen("SMTP_Server"));
    txtEmail_Afzender->setText(lezen("Email_Afzender"));
    if (Init::Server_Installatie)
        chkEmail->Zet_Value(Utility::Lees_Ini(Init::Ini_Bestand, QStringLiteral("Exportbestand"),
                                              QStringLiteral("Email"), QStringLiteral("?")) == QLatin1String("Waar")
                                ? 1
                                : 0);
    vullen_ = false;

    // The form opens on tab 0 with the first account box focused and the title from txtSysteem.
    // Both change flags are cleared last, so nothing set during filling counts as a user change.
    SSTab1->setCurrentIndex(0);
    cboGrootboekrekening[0]->setFocus();
    setWindowTitle(Veld("txtSysteem"));
    lblKop->setText(Veld("txtSysteem"));
    gewijzigd_ = false;
    periodeGewijzigd_ = false;
    // On a server installation the mail block is hidden, matching Controleer_Velden, which then
    // skips the address check.
    fraEmail->setHidden(Init::Server_Installatie);
    chkEmail->setHidden(true);
}

void frmDefault::Velden_Initialiseren()
{
    // The loop runs to Aantal_Dagboeken inclusive so tab 5's period box is cleared too; account
    // and VAT boxes exist only for 0 to 4.
    for (int i = 0; i <= Aantal_Dagboeken; ++i) {
        if (i < Aantal_Dagboeken) {
            cboBTWCode[i]->Zet_ListIndex(-1);
            cboGrootboekrekening[i]->Zet_ListIndex(-1);
        }
        cboPeriode[i]->Zet_ListIndex(-1);
    }
}

// ---- checks -------------------------------------------------------------------------

bool frmDefault::weigeren(const QString& tekst, int tab, QWidget* veld)
{
    // Shows the reason, moves to the offending field and returns false, so a check can end with
    // return weigeren(...).
    Melding::Toon(tekst, Melding::Stijl::Informatie, Melding::Knoppen::OK, Init::Programma_Titel, this);
    naarVeld(tab, veld);
    return false;
}

bool frmDefault::enkeleRijSelecteren(Keuzelijst* box, const std::function<std::optional<int>()>& zoeken,
                                     const std::function<void()>& aanvullen)
{
    std::optional<int> sleutel;
    // No key found means no single matching row, and the box is left alone.
    Algemeen::Stap([&] { sleutel = zoeken(); }, this);
    if (!sleutel)
        return false;
    // A key the list lacks, such as a row added after opening, triggers aanvullen once, and the
    // search is repeated before giving up.
    int index = Utility::Zoek_Index_ItemData(box, *sleutel);
    // What exists now counts, also a row added after the form opened.
    if (index < 0 && aanvullen) {
        Algemeen::Stap(aanvullen, this);
        index = Utility::Zoek_Index_ItemData(box, *sleutel);
    }
    if (index >= 0)
        box->Zet_ListIndex(index);
    return index >= 0;
}

void frmDefault::lijstAanvullen(const std::array<Keuzelijst*, Aantal_Dagboeken>& boxen,
                                const QList<Standaardwaarden::Item>& items)
{
    // Only items whose key is missing from a box are appended, so repeated calls add nothing twice
    // and existing choices keep their index.
    for (Keuzelijst* box : boxen) {
        for (const Standaardwaarden::Item& item : items) {
            if (Utility::Zoek_Index_ItemData(box, item.sleutel) < 0)
                box->AddItem(item.tekst, item.sleutel);
        }
    }
}

// The account and the VAT code are looked up also when an item is chosen:
// the lists were filled when the form opened, and a row deleted since then
// must not pass because its item is still there.
bool frmDefault::Controleer_Grootboekrekening(int Index)
{
    // An empty account is allowed. Any other text must parse as an integer after trimming, and
    // that number must match exactly one row, so a non-numeric text is rejected.
    Keuzelijst* box = cboGrootboekrekening[Index];
    if (box->Tekst().isEmpty())
        return true;
    bool getal = false;
    const qlonglong nummer = box->Tekst().trimmed().toLongLong(&getal);
    if (getal && enkeleRijSelecteren(
                     box, [nummer] { return Standaardwaarden::Grootboek_Exact(nummer); },
                     [this] { lijstAanvullen(cboGrootboekrekening, Standaardwaarden::Grootboekrekeningen()); }))
        return true;
    return weigeren(Teksten::Tekst_Grootboekrekening + Teksten::Tekst_Is_Onjuist, Index, box);
}

bool frmDefault::Controleer_BTWCode(int Index)
{
    // An empty VAT code is allowed; otherwise the trimmed text must match exactly one code, with
    // no numeric requirement.
    Keuzelijst* box = cboBTWCode[Index];
    if (box->Tekst().isEmpty())
        return true;
    if (enkeleRijSelecteren(
            box, [code = box->Tekst().trimmed()] { return Standaardwaarden::BTW_Exact(code); },
            [this] { lijstAanvullen(cboBTWCode, Standaardwaarden::BTWCodes()); }))
        return true;
    return weigeren(Teksten::Tekst_BTWCode + Teksten::Tekst_Is_Onjuist, Index, box);
}

bool frmDefault::Controleer_Periode(int Index)
{
    // Typed text with no selected item gets one exact search of the "Periode" list; its result
    // only matters through the checks that follow.
    Keuzelijst* box = cboPeriode[Index];
    if (!box->Tekst().isEmpty() && box->ListIndex() < 0)
        enkeleRijSelecteren(box, [begin = box->Tekst()] {
            return Standaardwaarden::Lijst_Enkel(QStringLiteral("Periode"), begin);
        });
    // Unlike the account and VAT code, the period is required: empty text is rejected, and so is
    // text that still has no item.
    if (box->Tekst().isEmpty())
        return weigeren(Teksten::Tekst_Export_Periode + Teksten::Tekst_Moet_Worden_Ingevuld, Index, box);
    if (box->ListIndex() < 0)
        return weigeren(Teksten::Tekst_Export_Periode + Teksten::Tekst_Is_Onjuist, Index, box);
    return true;
}

bool frmDefault::Controleer_PeriodeStart(int Index)
{
    // The first period is optional, but typed text must resolve to an item of the list named by
    // its journal's period text.
    Keuzelijst* box = cboPeriodeStart[Index];
    if (!box->Tekst().isEmpty() && box->ListIndex() < 0)
        enkeleRijSelecteren(box, [naam = cboPeriode[Index]->Tekst(), begin = box->Tekst()] {
            return Standaardwaarden::Lijst_Enkel(naam, begin);
        });
    if (!box->Tekst().isEmpty() && box->ListIndex() < 0)
        return weigeren(QStringLiteral("Eerste periode ") + Teksten::Tekst_Is_Onjuist, Index, box);
    return true;
}

bool frmDefault::Controleer_Email_Adres()
{
    // The address is required and needs an '@' that is not the first character plus at least one
    // '.'; an address beginning with '@' or lacking a dot is rejected.
    const QString adres = txtEmail_Adres->text();
    if (adres.isEmpty())
        return weigeren(QStringLiteral("Email adres ") + Teksten::Tekst_Moet_Worden_Ingevuld, 5, txtEmail_Adres);
    if (adres.indexOf(u'@') <= 0 || !adres.contains(u'.'))
        return weigeren(QStringLiteral("Email adres ") + Teksten::Tekst_Is_Onjuist, 5, txtEmail_Adres);
    return true;
}

bool frmDefault::Controleer_Velden()
{
    // Stops at the first journal whose account or VAT code fails. Period boxes are not rechecked
    // here, and the address is checked only outside a server installation.
    for (int i = 0; i < Aantal_Dagboeken; ++i) {
        if (!Controleer_Grootboekrekening(i) || !Controleer_BTWCode(i))
            return false;
    }
    return Init::Server_Installatie || Controleer_Email_Adres();
}

// ---- saving ---------------------------------------------------------------------------

bool frmDefault::Opslaan()
{
    Standaardwaarden::Opslag opslag;
    // No target chosen (a stored one the list lacks): the stored one stays.
    try {
        // When no export target is selected, the stored target of row E is kept.
        opslag.exactType = cboExactType->ListIndex() >= 0 ? itemWaarde(cboExactType)
                                                          : Default::Default_ExactType(QStringLiteral("E"));
        for (int i = 0; i < Aantal_Dagboeken; ++i) {
            Standaardwaarden::Dagboek& d = opslag.dagboeken[i];
            d.dagboektype = Dagboektypen[i];
            // Empty choices are stored as -1 through itemWaarde. The first period is set only when
            // a period is chosen, and defaults to 1 when none is selected.
            d.grootboekrekening = itemWaarde(cboGrootboekrekening[i]);
            d.btwId = itemWaarde(cboBTWCode[i]);
            d.periode = itemWaarde(cboPeriode[i]);
            if (d.periode != -1)
                d.periodeStart = cboPeriodeStart[i]->ListIndex() >= 0 ? itemWaarde(cboPeriodeStart[i]) : 1;
            d.boekjaarAfw = chkBoekjaarAfw[i]->Value() == 1;
        }
        opslag.aangifte = itemWaarde(cboPeriode[5]);
        // On a server installation a single space is stored as the address instead of the field's
        // text.
        opslag.emailAdres = Init::Server_Installatie ? QStringLiteral(" ") : txtEmail_Adres->text().trimmed();
        Standaardwaarden::Opslaan(opslag);
    } catch (const DatabaseFout& fout) {
        Melding::Toon(QStringLiteral("De standaardwaarden kunnen niet worden opgeslagen.\n") + fout.melding(),
                      Melding::Stijl::Kritiek, Melding::Knoppen::OK, Init::Programma_Titel, this);
        return false;
    }

    // The settings file, key by key: at the first write that fails the form
    // stays open and names the fields not stored, and the switch of the
    // export keeps its old value.
    const bool email = Init::Server_Installatie && chkEmail->Value() == 1;
    struct Sleutel {
        QString veld, sectie, sleutel, waarde;
    };
    QList<Sleutel> sleutels = {
        {QStringLiteral("Email type"), QStringLiteral("Settings"), QStringLiteral("Email_Type"),
         cboEmailType->Tekst().trimmed()},
        {QStringLiteral("SMTP Server"), QStringLiteral("Settings"), QStringLiteral("SMTP_Server"),
         txtSMTP_Server->text().trimmed()},
        {QStringLiteral("E-mail adres afzender"), QStringLiteral("Settings"), QStringLiteral("Email_Afzender"),
         txtEmail_Afzender->text().trimmed()},
    };
    if (Init::Server_Installatie)
        sleutels.append({QStringLiteral("Exportbestand emailen"), QStringLiteral("Exportbestand"), QStringLiteral("Email"),
                         email ? QStringLiteral("Waar") : QStringLiteral("Onwaar")});
    // Keys are written in list order. If the second key fails, the message names "SMTP Server",
    // "E-mail adres afzender" and, on a server, "Exportbestand emailen", because none from the
    // failing key on were written.
    for (qsizetype i = 0; i < sleutels.size(); ++i) {
        QString fout;
        const Sleutel& s = sleutels[i];
        if (Utility::Schrijf_Ini(Init::Ini_Bestand, s.sectie, s.sleutel, s.waarde, &fout))
            continue;
        QStringList velden;
        for (qsizetype j = i; j < sleutels.size(); ++j)
            velden << QLatin1Char('"') + sleutels[j].veld + QLatin1Char('"');
        Melding::Toon(QStringLiteral("Deze instellingen zijn niet opgeslagen: %1.\n%2\nDe overige standaardwaarden zijn "
                                     "opgeslagen.")
                          .arg(velden.join(QStringLiteral(", ")), fout),
                      Melding::Stijl::Kritiek, Melding::Knoppen::OK, Init::Programma_Titel, this);
        // The database rows are already saved here, gewijzigd_ stays raised and the export switch
        // keeps its old value, so closing asks again.
        return false;
    }
    // The export switch is updated in memory only after all keys were written.
    if (Init::Server_Installatie)
        Init::Exportbestand_Email = email;
    gewijzigd_ = false;
    return true;
}

// ---- the toolbar and closing ------------------------------------------------------------

void frmDefault::Toolbar1_ButtonClick(const QString& tag)
{
    // Nothing is saved or closed unless every check passes and the save succeeds; opgeslagen_ then
    // keeps Mag_Sluiten from asking again.
    if (tag == QLatin1String("OpslaanSluiten")) {
        if (!Controleer_Velden() || !Opslaan())
            return;
        opgeslagen_ = true;
        Vensters::Ontladen(this);
    } else if (tag == QLatin1String("Annuleren")) {
        Annuleren();
    }
}

void frmDefault::Annuleren()
{
    // Unloads the window without saving anything.
    Vensters::Ontladen(this);
}

bool frmDefault::Mag_Sluiten()
{
    // An unchanged form or one already saved closes at once.
    if (!gewijzigd_ || opgeslagen_)
        return true;
    // Yes closes only when the checks and the save both succeed, No discards the changes and
    // closes, and Cancel or any other answer keeps the window open.
    switch (Melding::Toon(QStringLiteral("De gegevens op dit scherm zijn gewijzigd.\r\nWilt u de wijzigingen opslaan?"),
                          Melding::Stijl::Informatie, Melding::Knoppen::JaNeeAnnuleren, Init::Programma_Titel, this)) {
    case Melding::Antwoord::Ja:
        return Controleer_Velden() && Opslaan();
    case Melding::Antwoord::Nee:
        return true;
    default:
        return false;
    }
}
