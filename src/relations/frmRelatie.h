// The entry form of one debtor (txtRol "0"), creditor ("1") or
// administration ("3"): its number, its name and, for a creditor, its bank
// or giro account.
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

#include "platform/Database.h"
#include "platform/Formulier.h"

class QLabel;
class Tekstvak;

class frmRelatie : public Dialoog {
    Q_OBJECT
public:
    frmRelatie();

    Tekstvak* txtNummer;
    Tekstvak* txtNaam;
    Tekstvak* txtBankrekeningnr;
    QLabel* lblBankrekeningnr;
    QLabel* lblWaarde;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* lblKop;
    Werkbalk* Toolbar1;

    // The overview's query (txtSql): the order of Vorige and Volgende, and
    // what the overview shows again after a save.
    Zoekvraag txtSql;

    // Shows the form modeless, owned by the main window, and fills it.
    void Tonen();

    void Scherm_Vullen();
    bool Controleer_Invoer();
    bool Controleer_Nummer();
    bool Controleer_Bankrekeningnr();
    // Writes the row; false (after a message) when a check refused it, the
    // row has gone meanwhile or the database failed: the form keeps its
    // input.
    bool Opslaan();
    void Activeren_Administratie();

    // The RelatieId of the row shown, "" for a new row.
    QString txtRelatieId() const { return relatieId_; }
    bool Bestaande_Relatie() const { return bestaand_; }
    bool Gewijzigd() const { return gewijzigd_; }

protected:
    void Activeren() override;
    // Leaving the form: the question on unsaved changes, the activation of
    // the administration shown, or without any administration the question
    // whether to leave the program.
    bool Mag_Sluiten() override;
    void showEvent(QShowEvent* event) override;

private:
    void Toolbar1_ButtonClick(const QString& tag);
    void txtNummer_KeyDown(int& KeyCode, int Shift);
    void txtNaam_KeyDown(int& KeyCode, int Shift);
    void txtBankrekeningnr_KeyDown(int& KeyCode, int Shift);
    void Navigeren(bool vorige);
    // Save and close, as "OpslaanSluiten" and Enter in the last field do.
    void Opslaan_En_Sluiten();
    // The form unloads itself (through Mag_Sluiten).
    void Ontladen();
    void Overname();
    void Toestand_Herstellen();
    int rol() const;
    bool bankZichtbaar() const;
    void melden(const QString& tekst, QWidget* veld);
    // Yes, No or Cancel on unsaved changes.
    int Vraag_Opslaan();

    QString relatieId_;
    bool bestaand_ = false;
    bool gewijzigd_ = false;
    bool sluitenNaOpslaan_ = false;
    int navigatieRelatieId_ = 0;
    bool modeloos_ = false;
    bool gevuld_ = false;
    bool gesloten_ = false;
};
