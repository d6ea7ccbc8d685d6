/*
 * Wires the relation, ledger account and VAT code boxes of a journal form to type-ahead fields
 * (Vooruitzienveld) that complete from the database, show a name beside the code and offer to add
 * what is missing. The constructor chooses by which controls exist: with cboCrediteur it sets up a
 * debtor box and a creditor box, otherwise one relation box whose role follows inkoop. The
 * Vernieuwen_, Controleer_ and Kiezen_ methods forward to those fields or to the pickers. The
 * Nieuwe_ methods ask first, open the matching form and reread the lists through Algemeen::Stap.
 * The owner hears of edits through the Gewijzigd, Herberekenen and Omschrijving_Vasthouden hooks.
 */
#include "journals/common/Factuurvelden.h"

#include "journals/common/Invoer.h"
#include "journals/common/Veldcontrole.h"

#include "core/Algemeen.h"
#include "core/Grootboek.h"
#include "core/Init.h"
#include "core/Teksten.h"
#include "platform/Database.h"
#include "platform/Locale.h"
#include "platform/Formulier.h"
#include "platform/Melding.h"
#include "platform/Vensters.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Knoppen.h"
#include "platform/controls/Tekstvak.h"
#include "platform/controls/Toetsen.h"
#include "shell/Opdrachten.h"
#include "shell/Opzoeken.h"

#include <QPointer>
#include <array>
#include <utility>
#include <QSqlRecord>

namespace Dagboek {

// Three queries with Klantnr bound first: the whole list; the first account whose number starts
// with the typed text (backslash as LIKE escape); and an exact match capped at two rows, so one
// query tells none, one or several apart. Columns 2 to 4 of the second query are read by the
// ledger field's Gevonden handler.
Vooruitzienveld::Bron Grootboekrekeningen_Bron()
{
    return {QStringLiteral("SELECT LijstId, WaardeNum FROM tblLijst WHERE Klantnr = ? AND Naam = 'Grootboekrekening' "
                           "ORDER BY WaardeNum, LijstId"),
            QStringLiteral("SELECT LijstId, WaardeNum, BTWCode, Omschrijving, BTWVerplicht FROM tblLijst "
                           "WHERE Klantnr = ? AND Naam = 'Grootboekrekening' AND CAST(WaardeNum AS TEXT) LIKE ? "
                           "ESCAPE '\\' ORDER BY WaardeNum, LijstId LIMIT 1"),
            QStringLiteral("SELECT LijstId FROM tblLijst WHERE Klantnr = ? AND Naam = 'Grootboekrekening' "
                           "AND WaardeNum = ? LIMIT 2"),
            [] { return QVariantList{Init::Klantnr}; }, true};
}

// The same three queries for VAT codes, matched as text on BTWCode. Column 2 is the name shown
// beside the code.
Vooruitzienveld::Bron BTWCodes_Bron()
{
    return {QStringLiteral("SELECT BTWId, BTWCode FROM tblBTW WHERE Klantnr = ? ORDER BY BTWCode, BTWId"),
            QStringLiteral("SELECT BTWId, BTWCode, Omschrijving FROM tblBTW WHERE Klantnr = ? AND BTWCode LIKE ? "
                           "ESCAPE '\\' ORDER BY BTWCode, BTWId LIMIT 1"),
            QStringLiteral("SELECT BTWId FROM tblBTW WHERE Klantnr = ? AND BTWCode = ? LIMIT 2"),
            [] { return QVariantList{Init::Klantnr}; }, false};
}

}  // namespace Dagboek

namespace {

// True only when the user answers Ja in the Yes/No message.
bool vraag(const QString& tekst, QWidget* eigenaar)
{
    return Melding::Toon(tekst, Melding::Stijl::Geen, Melding::Knoppen::JaNee, Init::Programma_Titel, eigenaar) ==
           Melding::Antwoord::Ja;
}

}  // namespace

Factuurvelden::Factuurvelden(const Besturingen& besturingen, Vooruitzienstand& stand, bool inkoop, bool bewerken)
    : QObject(besturingen.formulier), b_(besturingen), stand_(stand), inkoop_(inkoop), bewerken_(bewerken)
{
    // After every change and choice: the change mark. A choice marks the
    // relation changed only when it passed the completion's guard.
    const auto gewijzigd = [this] {
        if (Gewijzigd)
            Gewijzigd();
    };

    // ---- the relation ----
    const auto relatieveld = [this](Keuzelijst* veld, int rol) {
        return new Vooruitzienveld(
            veld, stand_, rol == 1 ? Teksten::Tekst_Crediteur : Teksten::Tekst_Debiteur,
            {QStringLiteral("SELECT RelatieId, Nummer FROM tblRelatie WHERE Klantnr = ? AND Rol = ? "
                            "ORDER BY Nummer, RelatieId"),
             QStringLiteral("SELECT RelatieId, Nummer, Naam FROM tblRelatie WHERE Klantnr = ? AND Rol = ? "
                            "AND CAST(Nummer AS TEXT) LIKE ? ESCAPE '\\' ORDER BY Nummer, RelatieId LIMIT 1"),
             QStringLiteral("SELECT RelatieId FROM tblRelatie WHERE Klantnr = ? AND Rol = ? AND Nummer = ? LIMIT 2"),
             [rol] { return QVariantList{Init::Klantnr, rol}; }, true});
    };
    // A real change always marks the form changed. Without one, the mark is set unless the last
    // key was Backspace or completion was switched off.
    const auto relatieDaarna = [this, gewijzigd](bool wijziging) {
        if (wijziging || (stand_.Laatste_Toets != Toets::Backspace && !stand_.Niet_Aanvullen))
            gewijzigd();
    };
    if (b_.cboCrediteur) {
        // The cash forms: each relation shows its name in its own box.
        relatie_ = relatieveld(b_.cboRelatie, 0);
        crediteur_ = relatieveld(b_.cboCrediteur, 1);
        const std::array<std::pair<Vooruitzienveld*, Tekstvak*>, 2> paren = {
            std::pair{relatie_, b_.txtRelatie}, std::pair{crediteur_, b_.txtCrediteur}};
        // Index 0 is the relation box and 1 the creditor box; Ontbreekt hands the index on as the
        // role, so index and role coincide.
        for (int index = 0; index < 2; ++index) {
            auto [veld, naam] = paren[index];
            veld->Naam_Tonen(naam, 2);
            veld->Daarna = relatieDaarna;
            veld->Ontbreekt = [this, index] { Nieuwe_Relatie(index); };
        }
    } else if (b_.cboRelatie) {
        // Purchase forms look up creditors (role 1), all other forms debtors (role 0).
        const int rol = inkoop_ ? 1 : 0;
        relatie_ = relatieveld(b_.cboRelatie, rol);
        // The sales edit form keeps the description it shows when the number
        // is emptied or matches no relation; the other forms empty it.
        if (inkoop_ || !bewerken_) {
            relatie_->Leeg = [this] { b_.cboOmschrijving->Zet_Tekst(QString()); };
            relatie_->Niet_Gevonden = relatie_->Leeg;
        }
        relatie_->Gevonden = [this](const QSqlRecord& rij) {
            // In the edit forms the name comes with the relation's item only.
            if (!bewerken_ || b_.cboRelatie->ListIndex() >= 0)
                b_.cboOmschrijving->Zet_Tekst(rij.value(2).toString());
        };
        relatie_->Daarna = relatieDaarna;
        relatie_->Ontbreekt = [this, rol] { Nieuwe_Relatie(rol); };
    }

    // ---- the ledger account ----
    grootboek_ = new Vooruitzienveld(
        b_.cboGrootboekrekening, stand_, Teksten::Tekst_Grootboekrekening,
        Dagboek::Grootboekrekeningen_Bron());
    grootboek_->Naam_Tonen(b_.txtGrootboekrekening, 3);
    // The column numbers follow the second query of Grootboekrekeningen_Bron: 2 is the VAT code, 3
    // the description, 4 the VAT flag. The description is only overwritten when the owner supplied
    // Omschrijving_Vasthouden and it answers false.
    grootboek_->Gevonden = [this](const QSqlRecord& rij) {
        // The account brings its own VAT code, except while the check
        // re-reads the accounts: then the code the user chose stays.
        if (!grootboek_->Herlaadt() && !rij.isNull(2))
            b_.cboBTWCode->Zet_Tekst(rij.value(2).toString());
        // Any nonzero flag becomes 1, the value Na_Selectie compares against.
        b_.chkBTWVerplicht->Zet_Value(rij.value(4).toInt() != 0 ? 1 : 0);
        if (Omschrijving_Vasthouden && !Omschrijving_Vasthouden())
            b_.cboOmschrijving->Zet_Tekst(rij.value(3).toString());
    };
    grootboek_->Daarna = [gewijzigd](bool) { gewijzigd(); };
    // Refilling the list would lose the typed text, so the text is saved and put back around the
    // refill.
    grootboek_->Voor_Exact = [this] {
        const QString tekst = b_.cboGrootboekrekening->Tekst();
        Vernieuwen_Grootboekrekening();
        b_.cboGrootboekrekening->Zet_Tekst(tekst);
    };
    grootboek_->Ontbreekt = [this] { Nieuwe_Grootboekrekening(); };

    // ---- the VAT code ----
    btw_ = new Vooruitzienveld(b_.cboBTWCode, stand_, Teksten::Tekst_BTWCode, Dagboek::BTWCodes_Bron());
    // False only for a sales overview (not purchase, not an edit form, not a cash form) that has a
    // relation box.
    btw_->Alleen_Zonder_Selectie = inkoop_ || bewerken_ || kas() || !relatie_;
    btw_->Naam_Tonen(b_.txtBTWCode, 2);
    // Herberekenen runs before the change mark and is told whether the code really changed.
    btw_->Daarna = [this, gewijzigd](bool wijziging) {
        if (Herberekenen)
            Herberekenen(wijziging);
        gewijzigd();
    };
    // Code "0" is refused while the account requires VAT. Any other code must be readable by
    // Boekstuknr_Lezen; for example "21" passes and "A" is reported as wrong.
    btw_->Na_Selectie = [this] {
        const QString code = b_.cboBTWCode->Tekst();
        if (b_.chkBTWVerplicht->Value() == 1 && code == QLatin1String("0"))
            return Dagboek::Moet_Worden_Geselecteerd(b_.cboBTWCode, Teksten::Tekst_BTWCode);
        // A journal line keeps its VAT code as a number.
        if (!Dagboek::Boekstuknr_Lezen(code))
            return Dagboek::Is_Onjuist(b_.cboBTWCode, Teksten::Tekst_BTWCode);
        return true;
    };
    btw_->Ontbreekt = [this] { Nieuwe_BTWCode(); };
}

void Factuurvelden::Vernieuwen_Relatie()
{
    if (relatie_)
        relatie_->Vernieuwen();
}

void Factuurvelden::Vernieuwen_Relatie(int index)
{
    Relatieveld(index)->Vernieuwen();
}

void Factuurvelden::Vernieuwen_Grootboekrekening()
{
    grootboek_->Vernieuwen();
}

void Factuurvelden::Vernieuwen_BTWCode()
{
    btw_->Vernieuwen();
}

bool Factuurvelden::Controleer_Relatie()
{
    return !relatie_ || relatie_->Controleer();
}

// A configured counter account of 0 counts as not set; 1606 (creditors) or 1301 (debtors) is then
// used.
int Factuurvelden::Tegenrekening(int index)
{
    const int rekening =
        index == 1 ? Grootboek::Rekening_Tegenrekening_Crediteuren() : Grootboek::Rekening_Tegenrekening_Debiteuren();
    if (rekening != 0)
        return rekening;
    return index == 1 ? 1606 : 1301;
}

// Two refusals. First, a typed positive number that matches no relation leads to the offer of a
// new one, returns false and leaves the focus in the box; text that is not a number falls through.
// Second, an empty box while the ledger account equals the counter account is reported, e.g. index
// 0 with account "1301" when none is configured. A DatabaseFout becomes a message at the field.
bool Factuurvelden::Controleer_Relatie(int index)
{
    Vooruitzienveld* veld = Relatieveld(index);
    Keuzelijst* lijst = veld->Veld();
    const QString naam = veld->Naam();
    try {
        if (!lijst->Tekst().isEmpty() && !veld->Exact_Selecteren()) {
            const std::optional<double> nummer = Locale::Getal_Lezen(lijst->Tekst());
            if (nummer && *nummer > 0) {
                Nieuwe_Relatie(index);
                lijst->setFocus(Qt::OtherFocusReason);
                return false;
            }
        }
        if (lijst->Tekst().isEmpty() &&
            b_.cboGrootboekrekening->Tekst() == QString::number(Tegenrekening(index))) {
            return Dagboek::Veldmelding(lijst, naam + QStringLiteral(" moet worden ingevuld bij ") +
                                                   Teksten::Tekst_Grootboekrekening + QLatin1Char(' ') +
                                                   b_.cboGrootboekrekening->Tekst() + QLatin1Char('.'));
        }
    } catch (const DatabaseFout& fout) {
        return Dagboek::Veldmelding(lijst, fout.melding());
    }
    return true;
}

bool Factuurvelden::Controleer_Grootboekrekening()
{
    return grootboek_->Controleer();
}

bool Factuurvelden::Controleer_BTWCode()
{
    return btw_->Controleer();
}

// The picker takes the role as text: "1" for purchase, "0" otherwise.
void Factuurvelden::Kiezen_Relatie()
{
    Relatie::Vullen_Relaties(b_.formulier, inkoop_ ? QStringLiteral("1") : QStringLiteral("0"));
}

void Factuurvelden::Kiezen_Relatie(int index)
{
    Relatie::Vullen_Relaties(b_.formulier, QString::number(index));
}

void Factuurvelden::Kiezen_Grootboekrekening()
{
    Grootboek::Vullen_Grootboekrekeningen(b_.formulier, QStringLiteral("G"));
}

void Factuurvelden::Kiezen_BTWCode()
{
    BTWcode::Vullen_BTWCodes(b_.formulier, QStringLiteral("B"));
}

// ---- the offers to add what is missing ---------------------------------------------

void Factuurvelden::Nieuwe_Relatie(int rol)
{
    // The cash forms ask in their own words ("... een nieuwe debiteur ...").
    Vooruitzienveld* veld = kas() ? Relatieveld(rol) : relatie_;
    // Cash forms build the question from the box's own name; the other forms use the fixed debtor
    // or creditor text.
    const QString vraagtekst =
        kas() ? veld->Naam() + QStringLiteral(" bestaat niet. Wilt u een nieuwe ") + veld->Naam().toLower() +
                    QStringLiteral(" toevoegen?")
              : (rol == 1 ? Teksten::Tekst_Nieuwe_Crediteur : Teksten::Tekst_Nieuwe_Debiteur);
    if (!vraag(vraagtekst, b_.formulier))
        return;
    // The typed number is handed to the new relation's form.
    Opdrachten::Nieuwe_Relatie(rol, veld->Veld()->Tekst());
    // Saved or not: the list as it stands now, with the number as the user
    // left it, selected when the relation was saved. The line's other
    // fields stay as they are: the name comes into the description only
    // when the number is typed.
    Algemeen::Stap([veld] { veld->Vernieuwen_Behouden(); }, b_.formulier);
}

void Factuurvelden::Nieuwe_Grootboekrekening()
{
    if (!vraag(Teksten::Tekst_Nieuwe_Grootboekrekening, b_.formulier))
        return;
    // Nothing further happens if the loaded window is not a Formulier.
    auto* lijst = qobject_cast<Formulier*>(Algemeen::Nieuw_Venster_Laden(QStringLiteral("frmLijst"), b_.formulier));
    if (!lijst)
        return;
    const QString tekst = b_.cboGrootboekrekening->Tekst();
    // The list form is prepared through named properties, including the typed account number.
    Vensters::Zetten(lijst, "Tag", QStringLiteral("0"));
    Vensters::Zetten(lijst, "txtWaardeNum", tekst);
    Vensters::Zetten(lijst, "txtSysteem", Teksten::Tekst_Grootboekrekening);
    // Modeless: the account is saved there later; the next check of this
    // field re-reads the accounts and finds it. Both lists are read again
    // with the account and the VAT code as the user gave them.
    lijst->Tonen();
    Algemeen::Stap(
        [this] {
            btw_->Vernieuwen_Behouden();
            grootboek_->Vernieuwen_Behouden();
        },
        b_.formulier);
}

void Factuurvelden::Nieuwe_BTWCode()
{
    if (!vraag(Teksten::Tekst_Nieuwe_BTWCode, b_.formulier))
        return;
    // Held as a QPointer because the dialog may be destroyed while it is shown modally; Ontladen
    // then is skipped.
    QPointer<Dialoog> formulier =
        qobject_cast<Dialoog*>(Algemeen::Nieuw_Venster_Laden(QStringLiteral("frmBTW"), b_.formulier));
    if (!formulier)
        return;
    const QString tekst = b_.cboBTWCode->Tekst();
    Vensters::Zetten(formulier, "Tag", QStringLiteral("0"));
    Vensters::Zetten(formulier, "txtNaam", Teksten::Tekst_BTWCode);
    Vensters::Zetten(formulier, "txtSysteem", Teksten::Tekst_BTWCode);
    Vensters::Zetten(formulier, "txtBTWCode", tekst);
    formulier->Tonen_Modaal();
    if (formulier)
        Vensters::Ontladen(formulier);
    // The refill goes through Algemeen::Stap, while the code as typed is put back into the box at
    // once.
    Algemeen::Stap([this] { Vernieuwen_BTWCode(); }, b_.formulier);
    b_.cboBTWCode->Zet_Tekst(tekst);
}
