/*
 * Builds the overview window shared by the bank and giro journals: a header, an entry row for a
 * new statement line, an account filter with a ledger checkbox, and a grid with balances, laid out
 * by opbouwen and wired by koppelen. The Tweeling passed in decides the journal type, whether the
 * account box takes typing, whether a grid click remembers its row, and where the remembered row
 * lives, since Rij() is the short that t_.rij points to. Sql_Overzicht_ holds the current query
 * and every refresh reuses it, while Filter() rebuilds it from the account box, the checkbox and
 * the stored sort. Enter through the row ends in Controleer_Regel and Invoegen, which prefills the
 * row again and refreshes once.
 */
#include "journals/bank_giro/frmBankboekOvz.h"

#include "journals/common/BTWBerekening.h"
#include "journals/common/Dagboekregel.h"
#include "journals/common/Factuurvelden.h"
#include "journals/common/Invoer.h"
#include "journals/common/Nummering.h"
#include "journals/common/Veldcontrole.h"
#include "shell/Vooruitzienveld.h"

#include "core/Algemeen.h"
#include "core/Init.h"
#include "core/Teksten.h"
#include "platform/Grid.h"
#include "platform/Locale.h"
#include "platform/Melding.h"
#include "platform/Twips.h"
#include "platform/Vensters.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Knoppen.h"
#include "platform/controls/Tekstvak.h"
#include "platform/controls/Toetsen.h"
#include "shell/Lijstweergave.h"
#include "shell/Opdrachten.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Both window names are registered while these namespace-scope constants are initialised, and each
// factory builds the same class with its own Tweeling.
const bool bank = Vensters::Registreren(QStringLiteral("frmBankboekOvz"),
                                        [] { return new frmBankboekOvz(Bankgiro::Bank()); });
const bool giro = Vensters::Registreren(QStringLiteral("frmGiroboekOvz"),
                                        [] { return new frmBankboekOvz(Bankgiro::Giro()); });

}  // namespace

// t_ is a reference, so the Tweeling passed in must outlive the window; the factories above pass
// Bankgiro::Bank() and Bankgiro::Giro().
frmBankboekOvz::frmBankboekOvz(const Bankgiro::Tweeling& tweeling)
    : Dagboekoverzicht(tweeling.naam, tweeling.dagboektype), t_(tweeling)
{
    // stand_ must exist before koppelen, because the Factuurvelden made there takes *stand_ by
    // reference, and opbouwen must run first because koppelen connects the controls it creates.
    stand_ = new Vooruitzienstand;
    opbouwen();
    koppelen();
    Zet_Grootte(14040, 7560);
}

frmBankboekOvz::~frmBankboekOvz()
{
    delete stand_;
}

void frmBankboekOvz::opbouwen()
{
    QVBoxLayout* indeling = Indeling_Met_Kop();

    // The entry row.
    auto* Picture2 = new QWidget(this);
    QGridLayout* rij = Invoerrij_Maken(Picture2);
    Ontvangst_Uitgave_Velden(Picture2, rij, txtUitgaveInclBTW);
    // Both boxes are read-only, so only code writes them.
    Alleen_Lezen({txtGrootboekrekening, txtBTWCode});
    indeling->addWidget(Picture2);

    // The filters.
    auto* filters = new QHBoxLayout;
    filters->setContentsMargins(8, 2, 8, 2);
    Label1 = new QLabel(QStringLiteral("Rekening"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    cboRekening = new Keuzelijst(QStringLiteral("cboRekening"), this);
    // The width is given in twips and converted to pixels.
    cboRekening->setMinimumWidth(Twips::Naar_Pixels(2500));
    ChkGrootboek = new Vinkvak(QStringLiteral("Zonder Grootboekrekening"), this);
    ChkGrootboek->setObjectName(QStringLiteral("ChkGrootboek"));
    filters->addWidget(Label1);
    filters->addWidget(cboRekening);
    filters->addSpacing(12);
    filters->addWidget(ChkGrootboek);
    filters->addStretch(1);
    indeling->addLayout(filters);

    Saldo_En_Grid_Maken(indeling, 12, QColor(0, 0, 128));
}

void frmBankboekOvz::koppelen()
{
    // ---- the ledger account and the VAT code, as every journal has them ----
    Factuurvelden::Besturingen v{this,      nullptr,           cboOmschrijving, cboGrootboekrekening, txtGrootboekrekening,
                                 chkBTWVerplicht, cboBTWCode, txtBTWCode};
    // nullptr stands in the debtor's place, because this row has no relation box.
    velden_ = new Factuurvelden(v, *stand_, false, false);
    // bedragen_ ties receipt, expense, VAT code, date and VAT amount together, and Herberekenen
    // hands a VAT-code change to BTW_Van_Code along with whether it was a change.
    bedragen_ = {txtBedraginclBTW, txtUitgaveInclBTW, cboBTWCode, txtDatum, txtBTWBedrag};
    velden_->Herberekenen = [this](bool wijziging) { bedragen_.BTW_Van_Code(wijziging); };
    connect(cmdGrootboek, &Opdrachtknop::Click, velden_, &Factuurvelden::Kiezen_Grootboekrekening);
    connect(cmdBTWCode, &Opdrachtknop::Click, velden_, &Factuurvelden::Kiezen_BTWCode);
    // The description list is filled only when it is opened; see Omschrijvingen_Lezen.
    connect(cboOmschrijving, &Keuzelijst::DropDown, this, &frmBankboekOvz::Omschrijvingen_Lezen);
    // On focus the trimmed text is selected from the start. For "Huur  " only the four letters are
    // selected, so trailing spaces stay unselected.
    connect(cboOmschrijving, &Keuzelijst::GotFocus, this, [this] {
        cboOmschrijving->Zet_SelStart(0);
        cboOmschrijving->Zet_SelLength(int(cboOmschrijving->Tekst().trimmed().size()));
    });

    // ---- amounts ----
    for (Tekstvak* veld : {txtBedraginclBTW, txtUitgaveInclBTW, txtBTWBedrag})
        Dagboek::Bedragveld(veld, Toetscode_Decimaal_);
    // Each amount box passes itself first and the other box second, so Bedrag_Gewijzigd knows
    // which of the pair was typed in.
    connect(txtBedraginclBTW, &Tekstvak::Change, this,
            [this] { bedragen_.Bedrag_Gewijzigd(txtBedraginclBTW, txtUitgaveInclBTW); });
    connect(txtUitgaveInclBTW, &Tekstvak::Change, this,
            [this] { bedragen_.Bedrag_Gewijzigd(txtUitgaveInclBTW, txtBedraginclBTW); });

    // ---- Enter through the row ----
    regel_ = new Dagboekregel(this);
    // Enter walks date, number, description, receipt, expense, ledger account, VAT code and VAT
    // amount, each with the check given beside it.
    regel_->Veld(txtDatum, [this] { return Controleer_Datum(); });
    regel_->Veld(txtBoekstuknr, [this] { return Controleer_Boekstuknr(); });
    regel_->Veld(cboOmschrijving);
    // Leaving the receipt only moves a negative amount across and always passes. The pair is
    // checked together when Enter leaves the expense box.
    regel_->Veld(txtBedraginclBTW, [this] {
        Dagboek::Ontvangst_Uitgave::Teken_Verplaatsen(txtBedraginclBTW, txtUitgaveInclBTW);
        return true;
    });
    regel_->Veld(txtUitgaveInclBTW, [this] {
        Dagboek::Ontvangst_Uitgave::Teken_Verplaatsen(txtUitgaveInclBTW, txtBedraginclBTW);
        return Controleer_BedragInclBTW();
    });
    regel_->Veld(cboGrootboekrekening, [this] { return Controleer_Grootboekrekening(); });
    regel_->Veld(cboBTWCode, [this] { return Controleer_BTWCode(); });
    regel_->Veld(txtBTWBedrag, [this] { return Controleer_BedragBTW(); });
    // The whole-row check has its own order and adds the own account.
    regel_->Controlevolgorde({});
    // Enter past the last field takes the same path as Toevoegen: it inserts only when the
    // whole-row check passes.
    regel_->Voltooien([this] {
        if (Controleer_Regel())
            Invoegen();
    });

    // ---- the filters ----
    connect(cboRekening, &Keuzelijst::Click, this, [this] {
        // initialiseren_ is set while the list is cleared, refilled or reset in code, so those
        // index changes run no query.
        if (!initialiseren_)
            Filter_Gekozen();
    });
    // Setting KeyAscii to 0 drops the key, so the box text can't be typed over.
    connect(cboRekening, &Keuzelijst::KeyPress, this, [this](int& KeyAscii) {
        // The giro's box only changes by a pick from its list.
        if (!t_.rekening_typen)
            KeyAscii = 0;
    });
    connect(ChkGrootboek, &Vinkvak::Click, this, [this] {
        // Its own query keeps no own account, as it always did: the next
        // pick or sort brings the account back.
        Bankgiro::Overzicht o{t_.dagboektype, QString(), ChkGrootboek->Value() == 1, QString(), false};
        // The sort is dropped so the new query comes back in its default order, and Sql_Overzicht_
        // keeps the query for later refreshes.
        sorteerveld_.clear();
        Sql_Overzicht_ = *o.Zoekvraag_();
        Vernieuwen(Sql_Overzicht_);
    });

    // ---- the grid ----
    Koppelen();
    // A click marks the whole row. Where the Tweeling asks for it, the row is also remembered, and
    // Huidige_Rij_ never goes below 0; Activeren reads it.
    connect(DBGrid1, &Grid::Click, this, [this] {
        DBGrid1->Hele_Rij_Markeren();
        if (t_.rij_bij_klik) {
            Rij_Onthouden();
            Huidige_Rij_ = std::max<int>(Rij(), 0);
        }
    });
    connect(DBGrid1, &Grid::KeyDown, this, [this](int& KeyCode, int Shift) {
        // Only the key F1 + 4 clears the processed mark of the marked row.
        if (Toets::Is_Toets(KeyCode, Shift, Toets::F1 + 4)) {
            DBGrid1->Hele_Rij_Markeren();
            AutVerwerkt_Wissen();
        }
    });
    // Column widths are stored each time the grid loses focus.
    connect(DBGrid1, &Grid::LostFocus, DBGrid1, &Grid::Breedtes_Opslaan);
}

void frmBankboekOvz::Activeren()
{
    // Opened without being prepared: it prepares itself (the giro only
    // while no row is remembered).
    if (Nog_Initialiseren_ && (!t_.eerst_bovenaan || Huidige_Rij_ == 0)) {
        Velden_Initialiseren();
        Vernieuwen(Sql_Overzicht_);
    }
}

// ---- the grid ---------------------------------------------------------------------

QString frmBankboekOvz::Rekeningfilter() const
{
    // Only an account of the list narrows the grid; typed text does not.
    return cboRekening->ListIndex() >= 1 ? cboRekening->Tekst() : QString();
}

// Journal type, the picked account (none for the Bankgiro::Alles entry at index 0 or for typed
// text), the ledger checkbox and the stored sort. Filter_Gekozen, Sorteervraag, Saldo_Tot_Regel
// and Velden_Initialiseren all build on this, so they see the same narrowing.
Bankgiro::Overzicht frmBankboekOvz::Filter() const
{
    return {t_.dagboektype, Rekeningfilter(), ChkGrootboek->Value() == 1, sorteerveld_, aflopend_};
}

void frmBankboekOvz::Filter_Gekozen()
{
    // A new account pick drops the header sort, so its query comes back unsorted.
    sorteerveld_.clear();
    Sql_Overzicht_ = *Filter().Zoekvraag_();
    Vernieuwen(Sql_Overzicht_);
}

void frmBankboekOvz::Na_Vernieuwen()
{
    // Boekstuknummers_Gewijzigd sets Rij() to -1 around its refresh, so this restore then leaves
    // the grid alone.
    Rij_Terugzetten();
    // The balance takes the box text as it stands, unlike Rekeningfilter, so the Bankgiro::Alles
    // entry or typed text is passed on as well.
    lblSaldo->setText(QStringLiteral("Saldo: € ") + Locale::Bedrag(Bankgiro::Saldo(t_.dagboektype, cboRekening->Tekst())));
}

void frmBankboekOvz::Kolommen_Indelen()
{
    using namespace Teksten;
    const QString bedrag = QStringLiteral("###,###,##0.00");
    const QString blank = QStringLiteral(" ");
    int omschrijving = DBGrid1->Bewaarde_Breedte(QStringLiteral("Omschrijving"));
    // A saved width wins. Otherwise the description takes the grid width in twips (12000 while
    // hidden) minus 9980, but never less than 2000: a 15000 grid gives 5020, and an 11000 grid
    // gives 2000.
    if (omschrijving <= 0) {
        const int grid = isVisible() ? Twips::Van_Pixels(DBGrid1->width()) : 12000;
        omschrijving = grid - 9980 > 2000 ? grid - 9980 : 2000;
    }
    DBGrid1->Indelen({
        {QStringLiteral("Boekstuknr"), QStringLiteral("Afs.nr "), 530, {}},
        {QStringLiteral("Datum"), Tekst_Datum + blank, 1000, {}},
        {QStringLiteral("NummerDeb"), QStringLiteral("Deb."), 530, {}},
        {QStringLiteral("NummerCred"), QStringLiteral("Cred."), 530, {}},
        {QStringLiteral("Bankrekeningnr"), Tekst_Bankrekeningnummer + blank, 1300, {}},
        {QStringLiteral("Factuurnr"), QStringLiteral("Fact."), 1000, {}},
        {QStringLiteral("BedragInclBTW"), QStringLiteral("Ontvangst Incl. BTW "), 1500, bedrag},
        {QStringLiteral("BedragInclBTWUitgave"), QStringLiteral("Uitgave Incl. BTW "), 1500, bedrag},
        {QStringLiteral("Grootboekrekening"), QStringLiteral("Gr.bk"), 600, QStringLiteral("0000")},
        {QStringLiteral("BTWCode"), QStringLiteral("BTW-C."), 650, {}},
        {QStringLiteral("BTWBedrag"), QStringLiteral("BTW-bedrag "), 1500, bedrag},
        {QStringLiteral("Omschrijving"), Tekst_Omschrijving + blank, omschrijving, {}},
        {QStringLiteral("AutVerwerkt"), QStringLiteral("Aut. "), 400, {}},
    });
}

std::optional<Zoekvraag> frmBankboekOvz::Sorteervraag(const QString& veld, bool aflopend)
{
    // The sort keeps both filters as they stand.
    if (!Bankgiro::Is_Kolom(veld))
        return std::nullopt;
    // A field that Bankgiro::Is_Kolom rejects yields no query and leaves the stored sort as it
    // was. A known field is stored with its direction, so later Filter() calls, the running
    // balance among them, keep this order until an account pick or Velden_Initialiseren clears it.
    sorteerveld_ = veld;
    aflopend_ = aflopend;
    return Filter().Zoekvraag_();
}

double frmBankboekOvz::Saldo_Tot_Regel()
{
    // This returns 0 when the grid is hidden or has no current row, and also after a database
    // error, which is shown first.
    if (DBGrid1->isHidden() || DBGrid1->Huidige_Rij() < 0)
        return 0;
    Rij_Onthouden();
    Huidige_Rij_ = std::max<int>(Rij(), 0);
    // The balance runs up to the line with this KopId under the current Filter(), so the account,
    // the checkbox and the sort all decide which lines come before it.
    const int kopId = DBGrid1->Waarde(QStringLiteral("KopId")).toInt();
    double saldo = 0;
    try {
        saldo = Filter().Saldo_Tot_Regel(kopId);
    } catch (const DatabaseFout& fout) {
        Melding::Toon(fout.melding(), Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel, this);
        return 0;
    }
    if (DBGrid1->isVisible())
        DBGrid1->setFocus(Qt::OtherFocusReason);
    return saldo;
}

void frmBankboekOvz::Knop_Geklikt(const QString& sleutel)
{
    // Only the "Saldo" key is handled here, showing the running balance up to the current row;
    // every other key goes to Dagboekoverzicht.
    if (sleutel == QLatin1String("Saldo"))
        lblSaldo_Row->setText(QStringLiteral("Saldo incl.: € ") + Locale::Bedrag(Saldo_Tot_Regel()));
    else
        Dagboekoverzicht::Knop_Geklikt(sleutel);
}

void frmBankboekOvz::Toevoegen()
{
    if (Controleer_Regel())
        Invoegen();
}

void frmBankboekOvz::Invoegen()
{
    // The prefill sets the overview back on every own account: the one
    // refresh follows it.
    if (!Toevoegen_Regel())
        return;
    Velden_Initialiseren();
    Vernieuwen(Sql_Overzicht_);
    Na_Invoegen();
}

void frmBankboekOvz::Boekstuknummers_Gewijzigd(const QString& dagboektype)
{
    // Not set up yet: it reads everything when it first comes forward.
    if (dagboektype != t_.dagboektype || Nog_Initialiseren_)
        return;
    // The proposal is replaced only while the number field still shows it, so a typed number
    // stays. A selected old proposal keeps its selection, and voorstel_ follows so the next call
    // compares against the new number.
    if (!voorstel_.isEmpty() && txtBoekstuknr->text() == voorstel_) {
        Algemeen::Stap([this] {
            const QString nieuw = QString::number(Bankgiro::Volgende_Regel(t_.dagboektype, Init::Vandaag()).boekstuknr);
            if (nieuw == voorstel_)
                return;
            const bool gekozen = txtBoekstuknr->selectedText() == voorstel_;
            voorstel_ = nieuw;
            txtBoekstuknr->setText(nieuw);
            if (gekozen)
                txtBoekstuknr->selectAll();
        }, this);
    }
    // The grid stays on its row. The news comes while the user works in
    // another window: the refresh neither takes the focus nor brings the
    // overview forward, as going back to the remembered row would.
    const int rij = DBGrid1->Huidige_Rij();
    // std::exchange sets the remembered row to -1 for the refresh and hands back its old value,
    // which is put back straight afterwards. This leaves Na_Vernieuwen's Rij_Terugzetten with no
    // row to return to.
    const short onthouden = std::exchange(Rij(), short(-1));
    Vernieuwen(Sql_Overzicht_);
    Rij() = onthouden;
    // Row 0 and a hidden grid are left as the refresh put them.
    if (rij > 0 && !DBGrid1->isHidden())
        DBGrid1->Zet_Huidige_Rij(rij);
}

// ---- commands ---------------------------------------------------------------------

void frmBankboekOvz::AutVerwerkt_Wissen()
{
    if (DBGrid1->isHidden() || DBGrid1->Huidige_Rij() < 0)
        return;
    Rij_Onthouden();
    // Only the AutVerwerkt column of the line with this KopId is written, with a single space as
    // its cleared value.
    Journaalregel regel;
    regel.KopId = DBGrid1->Waarde(QStringLiteral("KopId")).toInt();
    regel.AutVerwerkt = QStringLiteral(" ");
    try {
        // A line deleted meanwhile has no mark to clear: the refresh shows it gone.
        (void)Journaal::Bijwerken(regel, {Journaal::Kolom::AutVerwerkt});
    } catch (const DatabaseFout& fout) {
        Melding::Toon(QStringLiteral("De regel kan niet worden gewijzigd.\n\n") + fout.melding(),
                      Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel, this);
    }
    // The refresh runs after success and failure alike.
    Vernieuwen(Sql_Overzicht_);
    if (DBGrid1->isVisible())
        DBGrid1->setFocus(Qt::OtherFocusReason);
}

// ---- the entry row ----------------------------------------------------------------

void frmBankboekOvz::Velden_Initialiseren()
{
    using namespace Teksten;
    // Cleared first, so from here on Activeren and Boekstuknummers_Gewijzigd treat the window as
    // set up; Rij() = -1 forgets the remembered row.
    Nog_Initialiseren_ = false;
    Rij() = -1;
    // There are eight field labels. The second gets the date text only to be overwritten with
    // "Afs.nr" below.
    const std::array<const QString*, 8> bijschriften = {&Tekst_Datum,         &Tekst_Datum,         &Tekst_Omschrijving,
                                                        &Tekst_Ontv_Incl_BTW, &Tekst_Uitg_Incl_BTW, &Tekst_Gr_Bk,
                                                        &Tekst_BTW_C,         &Tekst_Bedrag_BTW};
    for (int i = 0; i < 8; ++i)
        lblfields[i]->setText(*bijschriften[i]);
    lblfields[1]->setText(QStringLiteral("Afs.nr"));
    // This resets the direction flags of the first 20 sortable headers along with the stored sort
    // field.
    std::fill(Sorteer_Aflopend_.begin(), Sorteer_Aflopend_.begin() + 20, false);
    sorteerveld_.clear();

    // voorstel_ keeps the proposed number so Boekstuknummers_Gewijzigd can tell an untouched
    // proposal from a typed number.
    Algemeen::Stap([this] {
        const Bankgiro::Voorstel v = Bankgiro::Volgende_Regel(t_.dagboektype, Init::Vandaag());
        voorstel_ = QString::number(v.boekstuknr);
        txtBoekstuknr->setText(voorstel_);
        txtDatum->setText(v.datum);
    }, this);
    Algemeen::Stap([this] { Vernieuwen_Omschrijving(); }, this);
    Algemeen::Stap([this] { Vernieuwen_BTWCode(); }, this);
    Algemeen::Stap([this] { Vernieuwen_Grootboekrekening(); }, this);
    Algemeen::Stap([this] { Vernieuwen_Rekening(); }, this);
    for (Tekstvak* veld : {txtBedraginclBTW, txtUitgaveInclBTW, txtBTWBedrag})
        veld->clear();
    cboOmschrijving->Zet_Tekst(QString());
    Standaardcodes_Zetten();
    for (Tekstvak* veld : {txtDatum, txtBoekstuknr, txtBedraginclBTW, txtUitgaveInclBTW, txtBTWBedrag})
        veld->selectAll();
    // "<Alles>" again, and the overview's query for every account; the
    // grid is read by the refresh that follows, not by the pick here.
    initialiseren_ = true;
    // Passing through -1 sets index 0 anew even when it was already chosen, and initialiseren_
    // keeps Click from querying on either change.
    cboRekening->Zet_ListIndex(-1);
    cboRekening->Zet_ListIndex(0);
    initialiseren_ = false;
    // With index 0 the query has no account filter and no sort, but ChkGrootboek keeps its state
    // and so still narrows it.
    Sql_Overzicht_ = *Filter().Zoekvraag_();
    txtDatum->setFocus(Qt::OtherFocusReason);
}

void frmBankboekOvz::Vernieuwen_Omschrijving()
{
    // Statement lines nearly each have a description of their own: the
    // list is read when the user opens it, not with every new line.
    cboOmschrijving->Clear();
    // The flag makes the next drop-down read the list, so it is read at most once after each
    // reset.
    omschrijvingenLezen_ = true;
}

void frmBankboekOvz::Omschrijvingen_Lezen()
{
    if (!omschrijvingenLezen_)
        return;
    // The flag is cleared before reading, so a second drop-down reads nothing more.
    omschrijvingenLezen_ = false;
    Algemeen::Stap([this] {
        for (const QString& omschrijving : Dagboek::Omschrijvingen(t_.dagboektype))
            cboOmschrijving->AddItem(omschrijving);
    }, this);
}

void frmBankboekOvz::Vernieuwen_BTWCode()
{
    velden_->Vernieuwen_BTWCode();
}

void frmBankboekOvz::Vernieuwen_Grootboekrekening()
{
    velden_->Vernieuwen_Grootboekrekening();
}

void frmBankboekOvz::Vernieuwen_Rekening()
{
    // Bankgiro::Alles goes in at index 0 and the accounts follow at 1, 2, …, which matches
    // Rekeningfilter's ListIndex() >= 1 test; initialiseren_ keeps the Click handler quiet while
    // the list changes.
    initialiseren_ = true;
    cboRekening->Clear();
    cboRekening->AddItem(Bankgiro::Alles, 0);
    int nummer = 0;
    for (const QString& rekening : Bankgiro::Rekeningen(t_.dagboektype))
        cboRekening->AddItem(rekening, ++nummer);
    initialiseren_ = false;
}

// ---- the checks ------------------------------------------------------------------------

QWidget* frmBankboekOvz::Veld_Van(Bankgiro::Veld veld) const
{
    // This maps the field named by a Bankgiro check to the control its message is shown on; a
    // value outside these cases gives nullptr.
    switch (veld) {
    case Bankgiro::Veld::Boekstuknr: return txtBoekstuknr;
    case Bankgiro::Veld::Datum: return txtDatum;
    case Bankgiro::Veld::Ontvangst: return txtBedraginclBTW;
    case Bankgiro::Veld::Uitgave: return txtUitgaveInclBTW;
    case Bankgiro::Veld::Grootboekrekening: return cboGrootboekrekening;
    case Bankgiro::Veld::BTWCode: return cboBTWCode;
    case Bankgiro::Veld::BTWBedrag: return txtBTWBedrag;
    case Bankgiro::Veld::Rekening: return cboRekening;
    }
    return nullptr;
}

bool frmBankboekOvz::Tonen_Bevinding(const Bankgiro::Uitslag& uitslag)
{
    // An empty Uitslag means the check passed; otherwise Veldmelding's result for that field is
    // returned.
    if (!uitslag)
        return true;
    return Dagboek::Veldmelding(Veld_Van(uitslag->veld), uitslag->melding);
}

bool frmBankboekOvz::Controleer_Regel()
{
    // The checks stop at the first failure, so only one message shows at a time; the own account
    // is checked last and only here.
    return Controleer_Boekstuknr() && Controleer_Datum() && Controleer_BedragInclBTW() &&
           Controleer_Grootboekrekening() && Controleer_BTWCode() && Controleer_BedragBTW() && Controleer_Rekening();
}

bool frmBankboekOvz::Controleer_Boekstuknr()
{
    return Tonen_Bevinding(Bankgiro::Controleer_Boekstuknr(t_, txtBoekstuknr->text()));
}

bool frmBankboekOvz::Controleer_Datum()
{
    // Bankgiro::Controleer_Datum may rewrite the text it is given, and the box is written only
    // when the text changed.
    QString tekst = txtDatum->text();
    const Bankgiro::Uitslag uitslag = Bankgiro::Controleer_Datum(tekst);
    if (tekst != txtDatum->text())
        txtDatum->setText(tekst);
    return Tonen_Bevinding(uitslag);
}

bool frmBankboekOvz::Controleer_BedragInclBTW()
{
    QString ontvangst = txtBedraginclBTW->text();
    QString uitgave = txtUitgaveInclBTW->text();
    const Bankgiro::Uitslag uitslag = Bankgiro::Controleer_Bedragen(ontvangst, uitgave);
    // The moves of a negative amount, written back so that the VAT follows.
    if (ontvangst != txtBedraginclBTW->text() || uitgave != txtUitgaveInclBTW->text()) {
        // The box that keeps an amount is written last. When the receipt ends up empty it is
        // cleared first and the expense set after it; otherwise the expense is written first.
        if (ontvangst.isEmpty()) {
            txtBedraginclBTW->setText(ontvangst);
            txtUitgaveInclBTW->setText(uitgave);
        } else {
            txtUitgaveInclBTW->setText(uitgave);
            txtBedraginclBTW->setText(ontvangst);
        }
    }
    return Tonen_Bevinding(uitslag);
}

bool frmBankboekOvz::Controleer_Grootboekrekening()
{
    return velden_->Controleer_Grootboekrekening();
}

bool frmBankboekOvz::Controleer_BTWCode()
{
    return velden_->Controleer_BTWCode();
}

bool frmBankboekOvz::Controleer_BedragBTW()
{
    return Tonen_Bevinding(Bankgiro::Controleer_BTWBedrag(txtBTWBedrag->text()));
}

bool frmBankboekOvz::Controleer_Rekening()
{
    // A database error while the account is checked is shown on the account box as a field
    // message.
    try {
        return Tonen_Bevinding(Bankgiro::Controleer_Rekening(t_.dagboektype, cboRekening->Tekst()));
    } catch (const DatabaseFout& fout) {
        return Dagboek::Veldmelding(cboRekening, fout.melding());
    }
}

std::optional<Journaalregel> frmBankboekOvz::Nieuwe_Regel()
{
    try {
        // The line's own account is derived from the box text by Bankgiro::Rekening_Nieuwe_Regel
        // rather than taken from Rekeningfilter.
        const Bankgiro::Regel regel{txtBoekstuknr->text(),
                                    txtDatum->text(),
                                    cboOmschrijving->Tekst(),
                                    txtBedraginclBTW->text(),
                                    txtUitgaveInclBTW->text(),
                                    cboGrootboekrekening->Tekst(),
                                    cboBTWCode->Tekst(),
                                    txtBTWBedrag->text(),
                                    Bankgiro::Rekening_Nieuwe_Regel(t_.dagboektype, cboRekening->Tekst())};
        const std::optional<Journaalregel> nieuw = Bankgiro::Nieuwe_Regel(t_.dagboektype, regel);
        // A field changed after the whole-row check that no longer reads
        // goes back through the check rather than into the journal.
        if (!nieuw)
            Controleer_Regel();
        return nieuw;
    } catch (const DatabaseFout& fout) {
        // The message names the line as the journal's system name in lower case followed by
        // "regel".
        Melding::Toon(QStringLiteral("De ") + Regelnaam() + QStringLiteral(" kan niet worden toegevoegd.\n\n") +
                          fout.melding(),
                      Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel, this);
        return std::nullopt;
    }
}
