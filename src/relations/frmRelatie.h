// The entry form of one debtor (txtRol "0"), creditor ("1") or
// administration ("3") on the shared table entry form: its number, its name
// and, for a creditor, its bank or giro account.
//
// Its opener loads it, sets Tag ("0" for a new row, else the RelatieId),
// txtRol, txtSysteem (the word in the caption), optionally txtNummer (a
// number to start with) and shows it: modally (Tonen_Modaal, start-up, the
// menu, the journals' offer to add a missing relation) or modeless, owned by
// the main window (Tonen, from the relation overview, which also hands over
// its query for Vorige and Volgende).
//
// Saving a new administration creates it; closing the form while no
// administration is current makes the administration it shows current.
#pragma once

#include "shell/Tabelformulier.h"

class frmRelatie : public Tabelformulier {
    Q_OBJECT
public:
    frmRelatie();

    Tekstvak* txtNummer;
    Tekstvak* txtNaam;
    Tekstvak* txtBankrekeningnr;
    QLabel* lblBankrekeningnr;
    QLabel* lblWaarde;
    QLabel* Label1;

    bool Controleer_Velden() override { return Controleer_Invoer(); }
    bool Controleer_Invoer();
    bool Controleer_Nummer();
    bool Controleer_Bankrekeningnr();
    void Activeren_Administratie();

    // The RelatieId of the row shown, "" for a new row.
    QString txtRelatieId() const { return id_; }
    bool Bestaande_Relatie() const { return Bestaand_Record(); }

protected:
    void Legen() override;
    void Na_Vullen() override;
    // A row that has gone meanwhile says so and writes nothing.
    bool Schrijven() override;
    QPair<QString, QVariant> Zoeken_Na_Opslaan() const override;
    // A new row (no query) brings the overview back to its default order;
    // otherwise it keeps its own order.
    std::optional<Zoekvraag> Vraag_Na_Opslaan(const Tabeloverzicht& overzicht) const override;
    void Nieuw_Legen() override;
    QString Vraag_Naam() const override;
    // The number, the name and, for a creditor, the bank account.
    QList<Rijveld> Rijvelden() const override;
    std::optional<QStringList> Rij_Lezen(int id) const override;
    QStringList Als_Opgeslagen(const QStringList& invoer) const override;
    QString Onderwerp() const override;
    Melding::Antwoord Vraag_Opslaan() override;
    const Database& Db() const override;
    QString Foutkop(Fout fout) const override;
    // Leaving the form: the question on unsaved changes, the activation of
    // the administration shown, or without any administration the question
    // whether to leave the program.
    bool Mag_Sluiten() override;

private:
    int rol() const;
    bool bankZichtbaar() const;
};
