// The report selection window: prints the overviews of debtors, creditors
// and the ledger for a date range, and the open items of debtors and
// creditors at a reference date ("Peildatum").
//
// The menu "&Overzichten" loads it, writes the report kind into txtSysteem
// ("Debiteuren", "Openstaande debiteuren", "Crediteuren", "Openstaande
// crediteuren", "Grootboek Totaal", "Grootboek Detail") and shows it; an
// open window is reused and keeps its typed dates. Every activation lays
// the window out for the kind and fills empty dates with defaults. The
// window stays open after printing.
#pragma once

#include "platform/Formulier.h"
#include "platform/Rapport.h"

#include <optional>

class QGroupBox;
class QLabel;
class Tekstvak;

class frmSelectie : public Formulier {
    Q_OBJECT
public:
    frmSelectie();

    QGroupBox* Frame1;
    QLabel* Label2;
    Tekstvak* txtDatumVan;
    QLabel* Label1;
    Tekstvak* txtDatumTm;
    Werkbalk* Toolbar1;

    void Scherm_Vullen();
    void Annuleren();
    bool Controleer_Selectie();
    bool Controleer_DatumVan();
    bool Controleer_DatumTm();
    void Afdrukken_Overzicht();

    // The report of the kind and the dates in the fields; nullopt for a
    // kind the window does not know.
    std::optional<Rapport::Verzoek> Afdruk_Verzoek() const;

protected:
    void Activeren() override;

private:
    QString soort() const;
    bool openstaand() const;
    bool Controleer_Datum(Tekstvak* veld);
    void txtDatumVan_KeyDown(int& KeyCode, int Shift);
    void txtDatumTm_KeyDown(int& KeyCode, int Shift);
    void Toolbar1_ButtonClick(const QString& sleutel);
};
