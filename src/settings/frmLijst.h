// The entry form of one ledger account: its number, description, default
// VAT code and the four marks that make it the debtors' or creditors'
// control account or discount account. Each mark may stand on one account
// of the administration only.
//
// Its openers load it, set Tag ("0" for a new account, else the LijstId),
// txtSysteem ("Grootboekrekening") and, for a new account, txtWaardeNum (a
// number to start with: empty from the overview, the typed number from a
// journal's offer to add it), and show it modeless. The overview also hands
// over its query (txtSql) for Vorige and Volgende and for its refresh after
// a save. The form fills itself on its first activation only, so that its
// edits survive the picker and the VAT code form; a new hand-over (another
// Tag) makes the next activation fill it afresh.
#pragma once

#include "platform/Database.h"
#include "platform/Formulier.h"
#include "shell/Vooruitzienveld.h"

class Keuzelijst;
class Opdrachtknop;
class QLabel;
class Tekstvak;
class Vinkvak;

class frmLijst : public Formulier {
    Q_OBJECT
public:
    frmLijst();

    Tekstvak* txtWaardeNum;
    Tekstvak* txtOmschrijving;
    Keuzelijst* cboBTWCode;
    Opdrachtknop* cmdBTWCode;
    Tekstvak* txtBTWCode;
    Vinkvak* chkKorting_Debiteuren;
    Vinkvak* chkKorting_Crediteuren;
    Vinkvak* ChkTegenrekening_Debiteuren;
    Vinkvak* ChkTegenrekening_Crediteuren;
    QLabel* lblKop;
    QLabel* lblWaarde;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label12;
    Werkbalk* Toolbar1;

    // The overview's query; empty when a journal opened the form.
    Zoekvraag txtSql;

    bool Controleer_Korting_Debiteuren();
    bool Controleer_Tegenrekening_Debiteuren();
    bool Controleer_Korting_Crediteuren();
    bool Controleer_Tegenrekening_Crediteuren();
    bool Controleer_BTWCode();
    bool Controleer_Grootboekrekening();
    void Scherm_Vullen();
    void Vernieuwen_BTWCode();
    bool Controleer_Velden();
    // Writes the account after Controleer_Velden; false (after a message)
    // when a check refused it, the row has gone or the database failed: the
    // form keeps its input.
    bool Opslaan();

    // The LijstId of the account shown, "" for a new one.
    QString txtLijstId() const { return lijstId_; }
    bool Bestaand_Record() const { return bestaand_; }
    bool Gewijzigd() const { return gewijzigd_; }

protected:
    void Activeren() override;
    bool Mag_Sluiten() override;
    bool event(QEvent* gebeurtenis) override;

private:
    void Toolbar1_ButtonClick(const QString& tag);
    void Opslaan_En_Sluiten();
    void Navigeren(bool vorige);
    bool markeringControleren(Vinkvak* vak, const char* kolom, const QString& melding);
    void melden(const QString& tekst, QWidget* veld);
    void databasefout(const QString& wat, const DatabaseFout& fout);
    int vraagOpslaan();

    QString lijstId_;
    bool bestaand_ = false;
    bool gewijzigd_ = false;
    bool nietVragen_ = false;
    bool eersteKeer_ = true;
    int navigatieId_ = 0;
    Vooruitzienstand btwStand_;
    Vooruitzienveld* btwVeld_ = nullptr;
    int zelf_ = 0;
};
