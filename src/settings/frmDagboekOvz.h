// The journal numbers of the current administration in a read-only grid,
// on the shared table overview.
#pragma once

#include "shell/Tabeloverzicht.h"

class frmDagboekOvz : public Tabeloverzicht {
    Q_OBJECT
public:
    frmDagboekOvz();
    void Afdrukken() override;

protected:
    QList<Grid::Kolom> Kolommen() override;
    QString Verwijdervraag() override;
    const char* Leeg_Bij_Nieuw() const override { return "txtDagboeknummer"; }
};
