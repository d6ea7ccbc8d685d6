// The standard bank descriptions of the current administration ("RENTE",
// "STORTING", ...), by which the bank entry form finds statement lines of
// the same kind. No print; a header click sorts with the key as second key,
// so equal descriptions follow their keys in the same direction.
#pragma once

#include "shell/Tabeloverzicht.h"

class frmOmschrijvingBankOvz : public Tabeloverzicht {
    Q_OBJECT
public:
    frmOmschrijvingBankOvz();

protected:
    QString Kop() const override { return Tag(); }
    QList<Grid::Kolom> Kolommen() override;
    QString Verwijdervraag() override;
    void Overdragen(QWidget* invoer, bool nieuw) override;
};
