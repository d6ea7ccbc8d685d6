/*
 * Runs the entry form for one ledger account, registered under "frmLijst" so the window registry
 * can create it by name. The constructor lays out the number, description, VAT-code lookup and
 * four mark checkboxes, and wires edits to Wijziging and the Enter key to the field checks. Rows
 * pass between the form and Grootboekrekeningen as string lists in the order of Rijvelden: number,
 * description, VAT code, then one "1" or "0" per mark. The counter zelf_ is raised while the form
 * itself refills or resets the VAT combo, so the lookup's callbacks neither touch the shown VAT
 * description nor report a user edit. Controleer_Velden runs every check before Schrijven adds or
 * changes the account.
 */
#include "settings/frmLijst.h"

#include "settings/Grootboekrekeningen.h"
#include "settings/Standaardwaarden.h"

#include "core/Algemeen.h"
#include "core/Init.h"
#include "core/Teksten.h"
#include "core/Utility.h"
#include "platform/Melding.h"
#include "platform/Vensters.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Knoppen.h"
#include "platform/controls/Tekstvak.h"
#include "shell/Opzoeken.h"
#include "shell/Tabeloverzicht.h"
#include "shell/Vooruitzienveld.h"

#include <QDynamicPropertyChangeEvent>
#include <QGridLayout>
#include <QLabel>
#include <QSqlRecord>

#include <optional>

namespace {
// Registration happens during static initialization; the flag is only there to run the call.
const bool geregistreerd = Vensters::Registreren(QStringLiteral("frmLijst"), [] { return new frmLijst; });

using Grootboekrekeningen::Getal;
using Grootboekrekeningen::Markering;

// An account's fields in the order of Rijvelden.
QStringList velden(const Grootboekrekeningen::Rekening& rekening)
{
    // The three text fields come first, then one entry per mark in the order of markeringen; for
    // example marks {true, false, false, false} end the list with "1", "0", "0", "0".
    QStringList waarden{rekening.nummer, rekening.omschrijving, rekening.btwCode};
    for (const bool markering : rekening.markeringen)
        waarden << (markering ? QStringLiteral("1") : QStringLiteral("0"));
    return waarden;
}

}  // namespace

frmLijst::frmLijst()
    : Tabelformulierbasis({QStringLiteral("frmLijst"), QStringLiteral("frmLijstOvz"), QStringLiteral("LijstId")}),
      txtWaardeNum(new Tekstvak(QStringLiteral("txtWaardeNum"), this)),
      txtOmschrijving(new Tekstvak(QStringLiteral("txtOmschrijving"), this)),
      cboBTWCode(new Keuzelijst(QStringLiteral("cboBTWCode"), this)),
      cmdBTWCode(new Opdrachtknop(QStringLiteral("..."), this)),
      txtBTWCode(new Tekstvak(QStringLiteral("txtBTWCode"), this)),
      chkKorting_Debiteuren(new Vinkvak(QString(), this)),
      chkKorting_Crediteuren(new Vinkvak(QString(), this)),
      ChkTegenrekening_Debiteuren(new Vinkvak(QString(), this)),
      ChkTegenrekening_Crediteuren(new Vinkvak(QString(), this)),
      lblWaarde(Label_Maken(QStringLiteral("lblWaarde"))),
      Label1(Label_Maken(QStringLiteral("Label1"))),
      Label12(Label_Maken(QStringLiteral("Label12")))
{
    // The button and the checkboxes are built with a caption instead of a name, so their object
    // names are set here to match their member names.
    cmdBTWCode->setObjectName(QStringLiteral("cmdBTWCode"));
    chkKorting_Debiteuren->setObjectName(QStringLiteral("chkKorting_Debiteuren"));
    chkKorting_Crediteuren->setObjectName(QStringLiteral("chkKorting_Crediteuren"));
    ChkTegenrekening_Debiteuren->setObjectName(QStringLiteral("ChkTegenrekening_Debiteuren"));
    ChkTegenrekening_Crediteuren->setObjectName(QStringLiteral("ChkTegenrekening_Crediteuren"));
    // lblKop gets a bold copy of the form's own font.
    QFont kop = font();
    kop.setBold(true);
    lblKop->setFont(kop);
    // txtBTWCode only shows the description of the chosen VAT code: it cannot be edited and is
    // skipped by the focus chain.
    txtBTWCode->setReadOnly(true);
    txtBTWCode->setFocusPolicy(Qt::NoFocus);
    txtBTWCode->setFrame(false);

    connect(txtWaardeNum, &Tekstvak::Change, this, [this] { Wijziging(); });
    connect(txtOmschrijving, &Tekstvak::Change, this, [this] { Wijziging(); });
    // A mark ticked or cleared is a change too: closing asks before it is lost.
    for (Vinkvak* vak :
         {chkKorting_Debiteuren, chkKorting_Crediteuren, ChkTegenrekening_Debiteuren, ChkTegenrekening_Crediteuren})
        connect(vak, &Vinkvak::Click, this, [this] { Wijziging(); });
    // The lookup drives cboBTWCode against the VAT source, keeping its typing state in btwStand_;
    // the three callbacks below are how it reports back to the form.
    btwVeld_ = new Vooruitzienveld(cboBTWCode, btwStand_, Teksten::Tekst_BTWCode, Standaardwaarden::Bron_BTW());
    btwVeld_->Leeg = [this] {
        // While zelf_ is positive the form itself is filling the combo, so the shown description
        // is left alone.
        if (zelf_ == 0)
            txtBTWCode->clear();
    };
    btwVeld_->Gevonden = [this](const QSqlRecord& rij) {
        // Found rows during the form's own refills change neither the selection nor the
        // description.
        if (zelf_ > 0)
            return;
        // What follows the typed characters stays selected, so that the
        // next digit replaces it.
        cboBTWCode->Zet_SelLength(int(cboBTWCode->Tekst().size()) - cboBTWCode->SelStart());
        // Column 2 of the lookup's record is shown as the code's description.
        txtBTWCode->setText(rij.value(2).toString());
    };
    btwVeld_->Daarna = [this](bool) {
        // A lookup step counts as a user edit only when the form did not cause it; the bool
        // argument is not used.
        if (zelf_ == 0)
            Wijziging();
    };
    connect(txtWaardeNum, &Tekstvak::KeyPress, this,
            [](int& KeyAscii) { KeyAscii = KeyAscii > 0 && KeyAscii <= 0x7FFF ? Utility::Alleen_Cijfers(short(KeyAscii)) : 0; });
    // Enter moves from the number to the description only once the number passes its check; Enter
    // on the description checks the number again before moving to the combo.
    Bij_Enter(txtWaardeNum, [this] {
        if (Controleer_Grootboekrekening())
            txtOmschrijving->setFocus();
    });
    Bij_Enter(txtOmschrijving, [this] {
        if (Controleer_Grootboekrekening())
            cboBTWCode->setFocus();
    });
    // Enter on the combo saves and closes only when the VAT code exists; otherwise
    // Controleer_BTWCode has already put the focus back.
    Bij_Enter(cboBTWCode, [this] {
        if (Controleer_BTWCode())
            Opslaan_En_Sluiten();
    });
    // The "..." button opens the VAT code picker with the argument "B".
    connect(cmdBTWCode, &Opdrachtknop::Click, this, [this] { BTWcode::Vullen_BTWCodes(this, QStringLiteral("B")); });

    // Rows 0 to 2 hold label and field; the description spans columns 1 to 3, and the VAT code row
    // puts combo, button and shown description in columns 1, 2 and 3.
    auto* velden = new QGridLayout;
    velden->addWidget(lblWaarde, 0, 0);
    velden->addWidget(txtWaardeNum, 0, 1);
    velden->addWidget(Label1, 1, 0);
    velden->addWidget(txtOmschrijving, 1, 1, 1, 3);
    velden->addWidget(Label12, 2, 0);
    velden->addWidget(cboBTWCode, 2, 1);
    velden->addWidget(cmdBTWCode, 2, 2);
    velden->addWidget(txtBTWCode, 2, 3);
    const std::pair<const char*, Vinkvak*> vinkvakken[] = {
        {"Dit grootboek gebruiken voor korting debiteuren bij inlezen bank-/giroboek", chkKorting_Debiteuren},
        {"Dit grootboek gebruiken voor korting crediteuren bij inlezen bank-/giroboek", chkKorting_Crediteuren},
        {"Dit grootboek gebruiken voor debiteuren bij bank-/giroboek", ChkTegenrekening_Debiteuren},
        {"Dit grootboek gebruiken voor crediteuren bij bank-/giroboek", ChkTegenrekening_Crediteuren},
    };
    // The mark rows start below the three field rows: row 3 to row 6, caption across columns 0 to
    // 2, checkbox in column 3.
    int regel = 3;
    for (const auto& [tekst, vak] : vinkvakken) {
        velden->addWidget(new QLabel(QString::fromUtf8(tekst), this), regel, 0, 1, 3);
        velden->addWidget(vak, regel, 3);
        ++regel;
    }
    Indelen(velden);
    // The stretch is set after Indelen, so column 3 (description tail, VAT description and
    // checkboxes) takes any extra width.
    velden->setColumnStretch(2, 0);
    velden->setColumnStretch(3, 1);
    Zet_Grootte(9500, 5200);
}

// A new hand-over (the overview or a journal naming another account) makes
// the next activation fill the form afresh.
bool frmLijst::event(QEvent* gebeurtenis)
{
    // Only a dynamic property change has a name; for any other event the name stays empty and
    // neither branch below matches.
    const QByteArray naam = gebeurtenis->type() == QEvent::DynamicPropertyChange
                                ? static_cast<QDynamicPropertyChangeEvent*>(gebeurtenis)->propertyName()
                                : QByteArray();
    // A journal hands over a number with the same Tag "0" as before.
    if (naam == "Tag" || (naam == "txtWaardeNum" && property("txtWaardeNum").isValid())) {
        // Toestand_Herstellen lets the next Activeren fill the form again.
        Toestand_Herstellen();
        // Only a new Tag drops the overview's query; a number handed over alone keeps it, and a
        // txtWaardeNum property that was removed changes nothing.
        if (naam == "Tag")
            txtSql = Zoekvraag{};
    }
    // Every event still reaches the base class, the property changes included.
    return Tabelformulierbasis::event(gebeurtenis);
}

void frmLijst::Activeren()
{
    if (gevuld_)
        return;
    // The VAT list is refreshed before Tabelformulierbasis::Activeren runs, so the combo holds the
    // current codes by the time the base class fills the form.
    Vernieuwen_BTWCode();
    Tabelformulierbasis::Activeren();
}

QString frmLijst::Foutkop(Fout fout) const
{
    // One heading per kind of failure: reading one account, stepping through accounts, or saving.
    switch (fout) {
    case Fout::Lezen: return QStringLiteral("De grootboekrekening kan niet worden gelezen.");
    case Fout::Stappen: return QStringLiteral("De grootboekrekeningen kunnen niet worden gelezen.");
    case Fout::Opslaan: return QStringLiteral("De grootboekrekening kan niet worden opgeslagen.");
    }
    // Reached only for a value outside the three cases.
    return {};
}

// ---- filling --------------------------------------------------------------------------

void frmLijst::Vernieuwen_BTWCode()
{
    // zelf_ stays raised for the whole refresh so the Leeg, Gevonden and Daarna callbacks ignore
    // it; a DatabaseFout is reported and caught, so the counter is lowered again.
    ++zelf_;
    try {
        btwVeld_->Vernieuwen();
    } catch (const DatabaseFout& fout) {
        databasefout(QStringLiteral("De BTW-Codes kunnen niet worden gelezen."), fout);
    }
    --zelf_;
}

QList<frmLijst::Rijveld> frmLijst::Rijvelden() const
{
    // The marks in the order of Markering.
    return {{txtWaardeNum, Teksten::Tekst_Grootboekrekening},
            {txtOmschrijving, Teksten::Tekst_Omschrijving},
            {cboBTWCode, Teksten::Tekst_BTWCode},
            {chkKorting_Debiteuren, QStringLiteral("Korting debiteuren")},
            {chkKorting_Crediteuren, QStringLiteral("Korting crediteuren")},
            {ChkTegenrekening_Debiteuren, QStringLiteral("Tegenrekening debiteuren")},
            {ChkTegenrekening_Crediteuren, QStringLiteral("Tegenrekening crediteuren")}};
}

std::optional<QStringList> frmLijst::Rij_Lezen(int id) const
{
    const std::optional<Grootboekrekeningen::Rekening> rekening = Grootboekrekeningen::Lezen(id);
    // An account that cannot be read gives no row to the base class.
    if (!rekening)
        return std::nullopt;
    return velden(*rekening);
}

QStringList frmLijst::Als_Opgeslagen(const QStringList& invoer) const
{
    // value() gives an empty string for a missing entry, so a short list still builds an account;
    // its marks start empty here.
    Grootboekrekeningen::Rekening rekening{invoer.value(0), invoer.value(1), invoer.value(2), {}};
    // Only the number, description and VAT code go through Grootboekrekeningen::Als_Opgeslagen.
    QStringList waarden = velden(Grootboekrekeningen::Als_Opgeslagen(rekening));
    // The marks as they stand.
    for (qsizetype i = 3; i < waarden.size(); ++i)
        waarden[i] = invoer.value(i);
    return waarden;
}

void frmLijst::Legen()
{
    // A number the opener put in (a journal's missing account) stays.
    txtOmschrijving->clear();
    // The combo is emptied with Zet_Tekst rather than clear.
    cboBTWCode->Zet_Tekst(QString());
    for (Vinkvak* vak :
         {chkKorting_Debiteuren, chkKorting_Crediteuren, ChkTegenrekening_Debiteuren, ChkTegenrekening_Crediteuren})
        vak->Zet_Value(0);
}

void frmLijst::Na_Vullen()
{
    // Label2 belongs to the base class; the labels get their texts once the form is filled.
    Label1->setText(Teksten::Tekst_Omschrijving);
    Label2->setText(Teksten::Tekst_Waarde_En_Omschrijving);
    Label12->setText(Teksten::Tekst_BTWCode);
    lblWaarde->setText(Teksten::Tekst_Grootboekrekening);
    txtWaardeNum->setFocus();
}

void frmLijst::Nieuw_Legen()
{
    // Unlike Legen, the number is cleared too.
    txtWaardeNum->clear();
    txtOmschrijving->clear();
    cboBTWCode->Zet_Tekst(QString());
    txtWaardeNum->setFocus();
}

QString frmLijst::Vraag_Naam() const
{
    // For example "8000 - Omzet"; with both fields empty the name is " - ".
    return txtWaardeNum->text() + QStringLiteral(" - ") + txtOmschrijving->text();
}

// ---- checks -----------------------------------------------------------------------

bool frmLijst::Controleer_Velden()
{
    // The checks stop at the first failure, so the user sees one message at a time, in the order
    // number, VAT code, then the four marks.
    return Controleer_Grootboekrekening() && Controleer_BTWCode() && Controleer_Korting_Debiteuren() &&
           Controleer_Korting_Crediteuren() && Controleer_Tegenrekening_Debiteuren() &&
           Controleer_Tegenrekening_Crediteuren();
}

bool frmLijst::Controleer_Grootboekrekening()
{
    // The handed-over txtSysteem text starts each message, for example "Grootboekrekening".
    const QString systeem = Veld("txtSysteem");
    if (txtWaardeNum->text().trimmed().isEmpty()) {
        melden(systeem + Teksten::Tekst_Moet_Worden_Ingevuld, txtWaardeNum);
        return false;
    }
    // A filled number that Getal cannot read counts as incorrect.
    const std::optional<qlonglong> nummer = Getal(txtWaardeNum->text());
    if (!nummer) {
        melden(systeem + Teksten::Tekst_Is_Onjuist, txtWaardeNum);
        return false;
    }
    try {
        // An existing account passes its own id, so keeping its own number is not counted as
        // taken; a new account passes none.
        const std::optional<qlonglong> eigen =
            Bestaand_Record() ? std::optional<qlonglong>(id_.toLongLong()) : std::nullopt;
        if (Grootboekrekeningen::Nummer_Bezet(*nummer, eigen)) {
            melden(systeem + Teksten::Tekst_Is_Reeds_Aanwezig, txtWaardeNum);
            return false;
        }
    } catch (const DatabaseFout& fout) {
        databasefout(QStringLiteral("De grootboekrekening kan niet worden gecontroleerd."), fout);
        // After a database error the check fails and the focus goes back to the number.
        txtWaardeNum->setFocus();
        return false;
    }
    return true;
}

bool frmLijst::Controleer_BTWCode()
{
    if (cboBTWCode->Tekst().isEmpty()) {
        melden(Teksten::Tekst_BTWCode + Teksten::Tekst_Moet_Worden_Geselecteerd, cboBTWCode);
        return false;
    }
    try {
        // Exact_Selecteren selects only an exact match of the typed text; ListIndex stays below 0
        // when there is none.
        btwVeld_->Exact_Selecteren();
    } catch (const DatabaseFout& fout) {
        databasefout(QStringLiteral("De BTW-Code kan niet worden gecontroleerd."), fout);
        cboBTWCode->setFocus();
        return false;
    }
    if (cboBTWCode->ListIndex() >= 0)
        return true;

    // The code does not exist: the user may add it at once.
    if (Melding::Toon(Teksten::Tekst_Nieuwe_BTWCode, Melding::Stijl::Geen, Melding::Knoppen::JaNee,
                      Init::Programma_Titel, this) == Melding::Antwoord::Ja) {
        // The typed text is kept before the VAT form opens, because the refresh below refills the
        // combo.
        const QString tekst = cboBTWCode->Tekst();
        // The VAT form gets Tag "0" for a new code and the typed text as its code; being modal, it
        // is closed before the list is refreshed. When the load gives no Dialoog, nothing is shown
        // but the list is still refreshed.
        if (auto* btw = qobject_cast<Dialoog*>(Algemeen::Nieuw_Venster_Laden(QStringLiteral("frmBTW"), this))) {
            Vensters::Zetten(btw, "Tag", QStringLiteral("0"));
            Vensters::Zetten(btw, "txtNaam", Teksten::Tekst_BTWCode);
            Vensters::Zetten(btw, "txtSysteem", Teksten::Tekst_BTWCode);
            Vensters::Zetten(btw, "txtBTWCode", tekst);
            btw->Tonen_Modaal();
        }
        Vernieuwen_BTWCode();
        // The kept text comes back as it was, without a completion.
        ++zelf_;
        // Niet_Aanvullen stops the lookup from completing the restored text.
        btwStand_.Niet_Aanvullen = true;
        cboBTWCode->Zet_Tekst(tekst);
        --zelf_;
    }
    cboBTWCode->setFocus();
    // Every path past the exact match fails, even after adding the code; a later Enter or save
    // finds the new code in the list and passes.
    return false;
}

bool frmLijst::markeringControleren(Vinkvak* vak, Markering markering, const QString& melding)
{
    // An unticked mark needs no check.
    if (vak->Value() != 1)
        return true;
    try {
        // The account's own id is passed so that its own mark is not counted as standing
        // elsewhere.
        if (!Grootboekrekeningen::Markering_Elders(markering, Getal(id_)))
            return true;
    } catch (const DatabaseFout& fout) {
        databasefout(QStringLiteral("De grootboekrekeningen kunnen niet worden gelezen."), fout);
        vak->setFocus();
        return false;
    }
    // The mark stands on another account: the message is shown at the checkbox and the check
    // fails.
    melden(melding, vak);
    return false;
}

bool frmLijst::Controleer_Korting_Debiteuren()
{
    // The four wrappers differ only in checkbox, mark and message.
    return markeringControleren(chkKorting_Debiteuren, Markering::Korting_Debiteuren,
                                QStringLiteral("Korting debiteuren mag maar bij 1 grootboekrekening!"));
}

bool frmLijst::Controleer_Korting_Crediteuren()
{
    return markeringControleren(chkKorting_Crediteuren, Markering::Korting_Crediteuren,
                                QStringLiteral("Korting Crediteuren mag maar bij 1 grootboekrekening!"));
}

bool frmLijst::Controleer_Tegenrekening_Debiteuren()
{
    return markeringControleren(ChkTegenrekening_Debiteuren, Markering::Tegenrekening_Debiteuren,
                                QStringLiteral("Tegenrekening debiteuren mag maar bij 1 grootboekrekening!"));
}

bool frmLijst::Controleer_Tegenrekening_Crediteuren()
{
    return markeringControleren(ChkTegenrekening_Crediteuren, Markering::Tegenrekening_Crediteuren,
                                QStringLiteral("Tegenrekening Crediteuren mag maar bij 1 grootboekrekening!"));
}

// ---- saving ---------------------------------------------------------------------

bool frmLijst::Schrijven()
{
    // A number Getal cannot read writes nothing; Controleer_Grootboekrekening normally stops such
    // input first.
    if (!Getal(txtWaardeNum->text()))
        return false;
    Grootboekrekeningen::Rekening rekening;
    rekening.nummer = txtWaardeNum->text();
    rekening.omschrijving = txtOmschrijving->text();
    rekening.btwCode = cboBTWCode->Tekst();
    const Vinkvak* const vakken[] = {chkKorting_Debiteuren, chkKorting_Crediteuren, ChkTegenrekening_Debiteuren,
                                     ChkTegenrekening_Crediteuren};
    // The order of vakken matches the order of markeringen, the same order as in velden and
    // Rijvelden.
    for (int i = 0; i < 4; ++i)
        rekening.markeringen[i] = vakken[i]->Value() == 1;
    if (!Bestaand_Record()) {
        // The result of Toevoegen goes to Toegevoegd for the new record.
        Toegevoegd(Grootboekrekeningen::Toevoegen(rekening));
    } else if (!Grootboekrekeningen::Wijzigen(id_.toLongLong(), rekening)) {
        Melding::Toon(QStringLiteral("De grootboekrekening ") + txtWaardeNum->text() +
                          QStringLiteral(" is niet meer aanwezig. Er is niets opgeslagen."),
                      Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel, this);
        return false;
    }
    return true;
}

QPair<QString, QVariant> frmLijst::Zoeken_Na_Opslaan() const
{
    // The overview finds the saved row by WaardeNum; a number Getal cannot read gives 0.
    return {QStringLiteral("WaardeNum"), QVariant(Getal(txtWaardeNum->text()).value_or(0))};
}

std::optional<Zoekvraag> frmLijst::Vraag_Na_Opslaan(const Tabeloverzicht&) const
{
    // txtSql is empty unless the overview handed over a query after the last new Tag.
    if (txtSql.leeg())
        return std::nullopt;
    return txtSql;
}
