// The entry form of one VAT code: its code (digits), its percentage (0 to
// 100) and its description. A code added here carries no fixed VAT category
// (-1); of a code that came with the administration only the code itself
// can be changed.
//
// The VAT code overview opens it modeless; a journal that meets a code that
// does not exist opens it modally with Tag "0" and the typed code in
// txtBTWCode.
#pragma once

#include "shell/Tabelformulier.h"

class frmBTW : public Tabelformulier {
    Q_OBJECT
public:
    frmBTW();

    Tekstvak* txtBTWCode;
    Tekstvak* txtBTWPct;
    Tekstvak* txtOmschrijving;
    QLabel* lblWaarde;
    QLabel* Label1;
    QLabel* Label3;

    bool Controleer_Velden() override;
    bool Controleer_BTWCode();
    bool Controleer_BTWPct();
    QString txtBTWId() const { return id_; }

protected:
    bool Lezen(int id) override;
    void Legen() override;
    void Na_Vullen() override;
    bool Schrijven() override;
    QPair<QString, QVariant> Zoeken_Na_Opslaan() const override;
    void Nieuw_Legen() override;
    QString Vraag_Naam() const override;
    // The code, percentage and description.
    QList<Rijveld> Rijvelden() const override;
    std::optional<QStringList> Rij_Lezen(int id) const override;
    QStringList Als_Opgeslagen(const QStringList& invoer) const override;

private:
    // The last key down in the percentage was the keypad's decimal key.
    bool decimaalToets_ = false;
};
