// What the sales and the purchase journal overview have in common: the
// journal's lines in a grid, the entry row above it in which a new line is
// typed, checked field by field and inserted, and the toolbar. The two
// forms (frmVerkoopboekOvz, frmInkoopboekOvz) differ in the journal letter
// and in the few points where the purchase journal goes its own way: the
// numbering, the "SP" mode (amounts excluding VAT, one invoice over several
// lines) and some captions.
#pragma once

#include "journals/common/Dagboekoverzicht.h"
#include "journals/common/Dagboekregel.h"
#include "journals/common/Vooruitzienveld.h"

#include <QString>

class Factuurvelden;
class Keuzelijst;
class Opdrachtknop;
class Vinkvak;

class Factuuroverzicht : public Dagboekoverzicht {
    Q_OBJECT
public:
    // Prepares the entry row for a new line: the next number, the date of
    // the line that decides it, emptied fields, the journal's default VAT
    // code and ledger account, the invoice total and the focus.
    void Velden_Initialiseren() override;

    // ---- the entry row ----
    // Every field's check, in the order below; stops at the first failure.
    bool Controleer_Invoer();

    bool Controleer_Boekstuknr();
    bool Controleer_Datum();
    bool Controleer_Relatie();
    bool Controleer_BedragInclBTW();
    bool Controleer_Grootboekrekening();
    bool Controleer_BTWCode();
    bool Controleer_BedragBTW();

    void Vernieuwen_Relatie();
    void Vernieuwen_Grootboekrekening();
    void Vernieuwen_BTWCode();

    bool Inkoop() const { return inkoop_; }

    // ---- controls of its own ----
    Keuzelijst* cboRelatie;
    // The picker button of the relation; the sales overview names the VAT
    // code's "Command1".
    Opdrachtknop* cmdRelatie;
    // Only in the purchase overview; nullptr in the sales overview.
    Vinkvak* chkSP = nullptr;

protected:
    Factuuroverzicht(const QString& naam, const QString& dagboektype);

    std::optional<Journaalregel> Nieuwe_Regel() override;
    void Kolommen_Indelen() override;
    short& Rij() const override;
    QString Boek() const override;
    QString Regelwoord() const override;
    QString Regelnaam() const override;
    QString Bewerkingsvenster() const override;
    QString Bewerkingstype() const override;
    void Na_Vernieuwen() override;
    bool Vernieuwen_Na_Grootte() const override;
    void Toevoegen() override;
    void Na_Invoegen() override;

private:
    void opbouwen();
    void koppelen();
    void Nummer_En_Datum();
    void Saldo_Zetten();
    void BTW_Herberekenen(bool caret);
    bool Exclusief() const;
    int Omschrijving_Breedte() const;

    bool inkoop_;

    Vooruitzienstand stand_;
    Dagboekregel* regel_ = nullptr;
    Factuurvelden* velden_ = nullptr;
};
