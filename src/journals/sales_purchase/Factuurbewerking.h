// What the sales and the purchase edit form have in common (frmVerkoopboek,
// frmInkoopboek): one existing journal line, opened from its overview,
// changed in the same fields as the overview's entry row (their look-ahead,
// checks and offers are the overview's, see Factuurvelden), checked as a
// whole, written back with one UPDATE, and the overview refreshed and put
// back on the line. "Vorige" and "Volgende" step through the overview's
// query as it stood when the line was handed over. A changed line is never
// left without the question whether to save it: not by closing, not by
// stepping, not by the overview handing over another line.
#pragma once

#include "platform/Database.h"
#include "platform/Formulier.h"

#include "journals/common/Vooruitzienveld.h"

#include <QString>

#include <array>
#include <optional>

class Dagboekregel;
class Factuurvelden;
class Keuzelijst;
class Opdrachtknop;
class QLabel;
class Tekstvak;
class Vinkvak;


class Factuurbewerking : public Formulier {
    Q_OBJECT
public:
    // The hand-over of the overview: the line, the overview's texts and
    // its query. A form that shows another, changed line first asks
    // whether to save it; false when the user stayed on that line (Cancel,
    // or a save that did not pass), and then nothing is handed over.
    Q_INVOKABLE bool Openen(int kopId, const QString& systeem, const QString& dagboektype, const Zoekvraag& vraag);

    void Scherm_Vullen();
    void Annuleren();
    void Velden_Initialiseren();
    void Vernieuwen_Debiteur();
    void Vernieuwen_Omschrijving();
    void Vernieuwen_Grootboekrekening();
    void Vernieuwen_BTWCode();

    bool Controleer_Invoer();
    bool Controleer_Boekstuknr();
    bool Controleer_Datum();
    bool Controleer_Relatie();
    bool Controleer_BedragInclBTW();
    bool Controleer_Grootboekrekening();
    bool Controleer_BTWCode();
    bool Controleer_BedragBTW();

    // Writes the line and refreshes the overview. False when it was not
    // written (the line is gone, or the database refused): the user has
    // been told and the form keeps what it shows.
    bool Opslaan();
    void Vorige();
    void Volgende();

    bool Gewijzigd() const { return Gewijzigd_; }
    bool Scherm_Gevuld() const { return Scherm_Gevuld_; }
    // The line shown (txtKopId).
    int KopId() const;
    const Zoekvraag& Sql() const { return Sql_; }

    QLabel* lblKop;
    std::array<QLabel*, 8> lblfields;
    Tekstvak* txtDatum;
    Tekstvak* txtBoekstuknr;
    Keuzelijst* cboRelatie;
    Keuzelijst* cboOmschrijving;
    Tekstvak* txtBedraginclBTW;
    Keuzelijst* cboGrootboekrekening;
    Keuzelijst* cboBTWCode;
    Tekstvak* txtBTWBedrag;
    Tekstvak* txtGrootboekrekening;
    Tekstvak* txtBTWCode;
    Vinkvak* chkBTWVerplicht;
    Opdrachtknop* cmdRelatie;
    Opdrachtknop* cmdGrootboek;
    Opdrachtknop* cmdBTWCode;
    Werkbalk* Toolbar1;

protected:
    Factuurbewerking(const QString& naam, const QString& dagboektype);

    void Activeren() override;
    bool Mag_Sluiten() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    void opbouwen();
    void koppelen();
    void Knop_Geklikt(const QString& sleutel);
    void Opslaan_En_Sluiten();
    // The question on leaving a changed line; true when the form may go on
    // (saved, or not to be saved).
    bool Verlaten();
    void Stappen(int richting);
    void Overzicht_Vernieuwen();
    QString Woord() const;

    QString naam_;
    QString dagboektype_;
    bool inkoop_;

    Zoekvraag Sql_;
    bool Scherm_Gevuld_ = false;
    bool Gewijzigd_ = false;
    bool vullen_ = false;
    int Huidige_KopId_ = 0;
    int Toetscode_Decimaal_ = 0;

    Vooruitzienstand stand_;
    Dagboekregel* regel_ = nullptr;
    Factuurvelden* velden_ = nullptr;
};
