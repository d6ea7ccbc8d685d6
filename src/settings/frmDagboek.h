// The entry form of one journal number: its number, type, description, own
// bank account and contra account, on the shared table entry form.
#pragma once

#include "shell/Tabelformulier.h"

class QLabel;
class Keuzelijst;
class Tekstvak;

class frmDagboek : public Tabelformulier {
    Q_OBJECT
public:
    frmDagboek();

    Tekstvak* txtDagboeknummer;
    Keuzelijst* txtDagboektype;
    Tekstvak* txtOmschrijving;
    Tekstvak* txtBankrekeningnr;
    Tekstvak* txtTegenrekening;
    QLabel* lblWaarde;
    QLabel* Label1;
    QLabel* Label3;

    bool Controleer_Velden() override;
    bool Controleer_Dagboeknummer();
    bool Controleer_Dagboektype();
    QString txtDagboeknummerId() const { return id_; }

protected:
    void Legen() override;
    void Na_Vullen() override;
    bool Schrijven() override;
    QPair<QString, QVariant> Zoeken_Na_Opslaan() const override;
    void Nieuw_Legen() override;
    QString Vraag_Naam() const override;
    // The number, description, journal type, bank account and contra account.
    QList<Rijveld> Rijvelden() const override;
    std::optional<QStringList> Rij_Lezen(int id) const override;
    QStringList Als_Opgeslagen(const QStringList& invoer) const override;
};
