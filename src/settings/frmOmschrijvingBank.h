// The entry form of one standard bank description: one text, stored in
// capitals without surrounding blanks. The same description may occur
// twice.
#pragma once

#include "shell/Tabelformulier.h"

class frmOmschrijvingBank : public Tabelformulier {
    Q_OBJECT
public:
    frmOmschrijvingBank();

    Tekstvak* txtOmschrijving;
    QLabel* Label1;

    bool Controleer_Velden() override;
    QString txtOmschrijvingId() const { return id_; }

protected:
    void Legen() override;
    void Na_Vullen() override;
    bool Schrijven() override;
    QPair<QString, QVariant> Zoeken_Na_Opslaan() const override;
    void Nieuw_Legen() override;
    QString Vraag_Naam() const override;
    QList<Rijveld> Rijvelden() const override;
    std::optional<QStringList> Rij_Lezen(int id) const override;
    // Stored in capitals, without blanks around it.
    QStringList Als_Opgeslagen(const QStringList& invoer) const override;
};
