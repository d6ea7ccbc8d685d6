// The VAT codes of the current administration. A code that came with the
// administration (its fixed VAT category, which the VAT return sums by, is
// not -1) can only be changed, never deleted. The width of the description
// column is remembered between sessions; a resize of the window reads the
// list again until the menu has brought the open window forward once
// (txtNoResize "1"), after that it only fits the grid.
#pragma once

#include "shell/Tabeloverzicht.h"

class frmBTWOvz : public Tabeloverzicht {
    Q_OBJECT
public:
    frmBTWOvz();
    void Afdrukken() override;

protected:
    QList<Grid::Kolom> Kolommen() override;
    QString Verwijdervraag() override;
    bool Verwijderen_Toegestaan() override;
    const char* Leeg_Bij_Nieuw() const override { return "txtBTWCode"; }
    bool Mag_Sluiten() override;

private:
    QString rijTekst();
};
