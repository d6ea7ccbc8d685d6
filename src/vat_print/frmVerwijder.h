// The removal window: removes, after a count and a question, the journal
// lines of one journal of the open administration dated within a range
// (both ends included), and refreshes that journal's overview when it is
// open. The menu command "Gegevens verwijderen..." opens it; nothing is
// handed over. Every activation sets the journal back to "(Maak uw keuze)";
// typed dates stay while the window is open.
#pragma once

#include "platform/Formulier.h"

class QGroupBox;
class QLabel;
class Keuzelijst;
class Tekstvak;
class Opdrachtknop;

class frmVerwijder : public Formulier {
    Q_OBJECT
public:
    frmVerwijder();

    QGroupBox* Frame1;
    QLabel* Label3;
    Keuzelijst* cboBoek;
    QLabel* Label2;
    Tekstvak* txtDatumVan;
    QLabel* Label1;
    Tekstvak* txtDatumTm;
    Opdrachtknop* cmdVerwijder;

    void Scherm_Vullen();
    bool Controleer_Boek();
    bool Controleer_DatumVan();
    bool Controleer_DatumTm();
    bool Controleer_Selectie();
    void Verwijderen_Gegevens();

protected:
    void Activeren() override;

private:
    bool Controleer_Datum(Tekstvak* veld);
    void Melden(const QString& tekst, QWidget* veld);
};
