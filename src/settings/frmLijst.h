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

#include "settings/Grootboekrekeningen.h"
#include "shell/Tabelformulier.h"
#include "shell/Vooruitzienveld.h"

class Opdrachtknop;
class Vinkvak;

class frmLijst : public Tabelformulierbasis<Formulier> {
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
    QLabel* lblWaarde;
    QLabel* Label1;
    QLabel* Label12;

    bool Controleer_Korting_Debiteuren();
    bool Controleer_Tegenrekening_Debiteuren();
    bool Controleer_Korting_Crediteuren();
    bool Controleer_Tegenrekening_Crediteuren();
    bool Controleer_BTWCode();
    bool Controleer_Grootboekrekening();
    void Vernieuwen_BTWCode();
    bool Controleer_Velden() override;

    // The LijstId of the account shown, "" for a new one.
    QString txtLijstId() const { return id_; }

protected:
    // Only the first activation after a hand-over fills the form.
    void Activeren() override;
    bool event(QEvent* gebeurtenis) override;
    void Legen() override;
    void Na_Vullen() override;
    // An account that has gone meanwhile says so and writes nothing.
    bool Schrijven() override;
    QPair<QString, QVariant> Zoeken_Na_Opslaan() const override;
    // Only a form that the overview opened puts the overview on the account.
    std::optional<Zoekvraag> Vraag_Na_Opslaan(const Tabeloverzicht& overzicht) const override;
    // Still a form for a new account; the marks stay as they are.
    void Nieuw_Legen() override;
    QString Vraag_Naam() const override;
    // The number, description, VAT code and the four marks.
    QList<Rijveld> Rijvelden() const override;
    std::optional<QStringList> Rij_Lezen(int id) const override;
    QStringList Als_Opgeslagen(const QStringList& invoer) const override;
    QString Foutkop(Fout fout) const override;

private:
    bool markeringControleren(Vinkvak* vak, Grootboekrekeningen::Markering markering, const QString& melding);

    Vooruitzienstand btwStand_;
    Vooruitzienveld* btwVeld_ = nullptr;
    int zelf_ = 0;
};
