// The three look-ahead fields of a sales or purchase line — the relation,
// the ledger account and the VAT code — as the overviews' entry rows and the
// edit forms share them: their lists, their completion and what a
// completion brings along, their picker buttons, their checks and the
// offers to add what is missing.
//
//   - Relation: debtors in the sales forms, creditors in the purchase
//     forms; a completion writes the relation's name into the description.
//     Emptying the field, or typing a number no relation begins with,
//     empties the description, except in the sales edit form, which keeps
//     it. A missing number offers the relation form (modal).
//   - Ledger account: a completion shows the description, records whether
//     the account requires VAT and brings its VAT code, except while the
//     check re-reads the chart of accounts. The check re-reads the accounts
//     first; a missing number offers the ledger account form (modeless),
//     after which the VAT code list is refilled as well.
//   - VAT code: a completion shows the description; every change or choice
//     recomputes the VAT. "0" is refused on an account that requires VAT.
//     A missing code offers the VAT code form (modal).
//
// The cash forms use the same fields with two relations side by side, the
// debtor (cboRelatie) and the creditor (cboCrediteur), each with its name in
// a box of its own; there a found ledger account also writes its
// description into the line's description, unless Omschrijving_Vasthouden
// says the user filled it already, and a relation is optional except on the
// control account of its kind.
//
// After an offer of a relation or a ledger account the lists are read again
// with the fields as the user left them: the code he typed stays (selected
// once its record exists), and nothing that typing a code brings along (a
// name into the description, an account's VAT code) comes with it.
//
// The ledger account and VAT code forms are reached by name; a name that no
// form library registered is reported.
#pragma once

#include "shell/Vooruitzienveld.h"

#include <QObject>

#include <functional>

class Keuzelijst;
class Opdrachtknop;
class QWidget;
class Tekstvak;
class Vinkvak;

namespace Dagboek {

// What the look-ahead of a line's ledger account gives: the accounts by
// number, and of the account found its VAT code, name and VAT duty.
Vooruitzienveld::Bron Grootboekrekeningen_Bron();
// Of a line's VAT code: the codes, and of the code found its description.
Vooruitzienveld::Bron BTWCodes_Bron();

}  // namespace Dagboek

class Factuurvelden : public QObject {
public:
    struct Besturingen {
        QWidget* formulier;
        // nullptr in the bank and giro entry rows, which name no relation.
        Keuzelijst* cboRelatie;
        Keuzelijst* cboOmschrijving;
        Keuzelijst* cboGrootboekrekening;
        Tekstvak* txtGrootboekrekening;
        Vinkvak* chkBTWVerplicht;
        Keuzelijst* cboBTWCode;
        Tekstvak* txtBTWCode;
        // Only in the cash forms: the creditor beside the debtor, and the
        // boxes with their names.
        Keuzelijst* cboCrediteur = nullptr;
        Tekstvak* txtRelatie = nullptr;
        Tekstvak* txtCrediteur = nullptr;
    };

    // inkoop: creditors instead of debtors; bewerken: the edit form's
    // variant (the VAT code completes only without a selected item).
    Factuurvelden(const Besturingen& besturingen, Vooruitzienstand& stand, bool inkoop, bool bewerken);

    // The form's VAT recomputation: with the caret to the end of the VAT
    // amount after a change, without after a choice.
    std::function<void(bool wijziging)> Herberekenen;
    // Runs after every change and choice of the three fields (the edit
    // forms' change mark).
    std::function<void()> Gewijzigd;
    // The cash forms: true while a found ledger account must leave the
    // line's description alone.
    std::function<bool()> Omschrijving_Vasthouden;

    void Vernieuwen_Relatie();
    void Vernieuwen_Relatie(int index);
    void Vernieuwen_Grootboekrekening();
    void Vernieuwen_BTWCode();

    bool Controleer_Relatie();
    // The cash forms: the debtor (0) or the creditor (1). An empty field,
    // or a number not above 0, passes, except that the control account of
    // its kind requires the relation; a number above 0 that no relation
    // has offers the relation form.
    bool Controleer_Relatie(int index);
    // The control account of debtors (0) or creditors (1): the marked
    // account, or 1301 and 1606 when not exactly one account is marked.
    static int Tegenrekening(int index);
    bool Controleer_Grootboekrekening();
    bool Controleer_BTWCode();

    // The picker buttons.
    void Kiezen_Relatie();
    void Kiezen_Relatie(int index);
    void Kiezen_Grootboekrekening();
    void Kiezen_BTWCode();

    // Whether the last look-ahead of the account is the check's re-reading.
    bool Grootboek_Herladen() const { return grootboek_->Herlaadt(); }

private:
    void Nieuwe_Relatie(int index);
    Vooruitzienveld* Relatieveld(int index) const { return index == 1 && crediteur_ ? crediteur_ : relatie_; }
    Keuzelijst* Relatielijst(int index) const { return Relatieveld(index)->Veld(); }
    bool kas() const { return crediteur_ != nullptr; }
    void Nieuwe_Grootboekrekening();
    void Nieuwe_BTWCode();

    Besturingen b_;
    Vooruitzienstand& stand_;
    bool inkoop_;
    bool bewerken_;
    Vooruitzienveld* relatie_ = nullptr;
    Vooruitzienveld* crediteur_ = nullptr;
    Vooruitzienveld* grootboek_;
    Vooruitzienveld* btw_;
};
