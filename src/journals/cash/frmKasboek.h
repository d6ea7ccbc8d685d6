// The edit form of one stored cash line, opened from the cash overview:
// the same fields as the overview's entry row (see Kasvelden), written
// back with one UPDATE, the overview refreshed and put back on the line,
// "Vorige" and "Volgende" through the overview's query as it stood when the
// line was handed over, and a changed line never left without the question
// whether to save it.
#pragma once

#include "platform/Database.h"
#include "platform/Formulier.h"

#include <QString>

#include <array>

class Kasvelden;
class Keuzelijst;
class Opdrachtknop;
class QLabel;
class Tekstvak;
class Vinkvak;

class frmKasboek : public Formulier {
    Q_OBJECT
public:
    frmKasboek();

    // The hand-over of the overview. A form showing another, changed line
    // first asks whether to save it; false when the user stayed there.
    Q_INVOKABLE bool Openen(int kopId, const QString& systeem, const QString& dagboektype, const Zoekvraag& vraag);

    void Scherm_Vullen();
    void Annuleren();
    void Velden_Initialiseren();
    void Vernieuwen_Omschrijving();
    void Vernieuwen_BTWCode();
    void Vernieuwen_Grootboekrekening();
    void Vernieuwen_Relatie(int index);
    bool Controleer_Regel();

    // Writes the line and refreshes the overview; false when nothing was
    // written (the user has been told, the form keeps what it shows).
    bool Opslaan();
    void Vorige();
    void Volgende();

    bool Gewijzigd() const { return Gewijzigd_; }
    int KopId() const;

    QLabel* lblKop;
    Tekstvak* txtDatum;
    Tekstvak* txtBoekstuknr;
    Keuzelijst* cboOmschrijving;
    Tekstvak* txtBedraginclBTW;
    Tekstvak* txtUitgaveInclBTW;
    Keuzelijst* cboGrootboekrekening;
    Tekstvak* txtGrootboekrekening;
    Vinkvak* chkBTWVerplicht;
    Keuzelijst* cboBTWCode;
    Tekstvak* txtBTWCode;
    Tekstvak* txtBTWBedrag;
    std::array<Keuzelijst*, 2> cboRelatie;
    std::array<Tekstvak*, 2> txtRelatie;
    Tekstvak* txtFactuurnr;
    Opdrachtknop* cmdGrootboek;
    Opdrachtknop* cmdBTWCode;
    std::array<Opdrachtknop*, 2> cmdRelatie;
    Opdrachtknop* cmdFactuur;
    Werkbalk* Toolbar1;

protected:
    void Activeren() override;
    bool Mag_Sluiten() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    void opbouwen();
    void Knop_Geklikt(const QString& sleutel);
    bool Verlaten();
    void Stappen(int richting);
    void Overzicht_Vernieuwen();

    Zoekvraag Sql_;
    bool Scherm_Gevuld_ = false;
    bool Gewijzigd_ = false;
    bool vullen_ = false;
    int Navigatie_KopId_ = 0;
    int Decimaal_Toets_ = 0;
    Kasvelden* velden_ = nullptr;
};
