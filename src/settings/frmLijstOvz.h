// The overview of the ledger accounts of the current administration: the
// rows of tblLijst named 'Grootboekrekening' with their number, description,
// default VAT code and the four marks of the control and discount accounts,
// on the shared table overview.
//
// The menu loads it, sets Tag ("Grootboekrekeningen") and txtSysteem
// ("Grootboekrekening"), calls Velden_Initialiseren and Vernieuwen and shows
// it; opened afresh without those calls, its first activation builds the
// list. The width of the description column is kept between runs.
#pragma once

#include "shell/Tabeloverzicht.h"

class frmLijstOvz : public Tabeloverzicht {
    Q_OBJECT
public:
    frmLijstOvz();

    // Opens the entry form for a new account, then reads the list again.
    void Toevoegen() override;
    void Afdrukken() override;

    // The default width of the description column for a grid of that width
    // (twips), used while no width is stored.
    static int Breedte_Omschrijving_Standaard(int gridBreedte);

protected:
    QString Kop() const override { return Tag(); }
    QList<Grid::Kolom> Kolommen() override;
    void Na_Indelen() override;
    // Nothing to change: back to the default order.
    void Geen_Rij() override { Vernieuwen(Zoekvraag{}); }
    QString Verwijdervraag() override;
    QString Verwijderfout() const override;
    const char* Leeg_Bij_Nieuw() const override { return "txtWaardeNum"; }
    bool Mag_Sluiten() override;
};
