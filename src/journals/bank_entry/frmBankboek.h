// The entry form of one bank or giro statement line, opened from the bank
// and giro overviews: the line (row 0) and, in split mode ("+"), six more
// rows over which it is divided. The fields are copied into a Bankboeking
// for the checks, the save, booking alike and the proposal; the form itself
// only completes, computes the VAT, shows and asks.
#pragma once

#include "journals/bank_entry/Bankboeking.h"
#include "journals/common/BTWBerekening.h"
#include "platform/Database.h"
#include "platform/Formulier.h"
#include "shell/Vooruitzienveld.h"

#include <QSet>
#include <QString>

#include <array>

class Keuzelijst;
class Opdrachtknop;
class QLabel;
class Tekstvak;

class frmBankboek : public Formulier {
    Q_OBJECT
public:
    frmBankboek();

    // The overview hands a line over through this one call. With another
    // line on screen the unsaved question comes first; Cancel keeps that
    // line (false) and nothing of the hand-over is taken.
    Q_INVOKABLE bool Openen(int kopId, const QString& systeem, const QString& dagboektype, const Zoekvraag& vraag);

    // The statement numbers of a journal were given anew (an export numbers
    // every bank statement by date): a line of that journal on screen takes
    // its new number, unless the user typed another one; whatever else was
    // typed stays, and the number alone is no change to save.
    Q_INVOKABLE void Boekstuknummers_Gewijzigd(const QString& dagboektype);

    // The fields of one row (the controls are named with "_" and the row
    // number, as the picker addresses them: "cboGrootboekrekening_3").
    struct Rijvelden {
        Tekstvak* txtFactuurnr;
        Opdrachtknop* cmdFactuur;
        Tekstvak* txtBedraginclBTW;
        Tekstvak* txtUitgaveInclBTW;
        Keuzelijst* cboGrootboekrekening;
        Opdrachtknop* cmdGrootboek;
        Tekstvak* txtGrootboekrekening;
        Keuzelijst* cboBTWCode;
        Opdrachtknop* cmdBTWCode;
        Tekstvak* txtBTWCode;
        Tekstvak* txtBTWBedrag;
        bool BTWVerplicht = false;
        Vooruitzienveld* grootboek = nullptr;
        Vooruitzienveld* btw = nullptr;
        Dagboek::Ontvangst_Uitgave bedragen;
    };

    void Scherm_Vullen();
    void Annuleren();
    void OpslaanSluiten();
    void OpslaanNieuw();
    void Vorige();
    void Volgende();
    void Velden_Initialiseren();
    void Vernieuwen_BTWCode(int index);
    void Vernieuwen_Grootboekrekening(int index);
    void Vernieuwen_Relatie(int index);
    // The split button: rows 1 to 6 shown ("-") or hidden ("+").
    void Splitsen();
    bool Meerdere_Regels() const { return Meerdere_Regels_; }
    bool Gewijzigd() const { return Gewijzigd_; }

    // The whole-line check with its messages; true when the line may be saved.
    bool Controleer_Scherm();
    // Writes the line; false when nothing was written (the user was told).
    bool Opslaan();

    // The line on the form as the checks and the save see it.
    Bankboek::Boeking Boeking() const;

    QLabel* lblKop;
    Tekstvak* txtDatum;
    Tekstvak* txtBoekstuknr;
    Tekstvak* txtOmschrijving;
    std::array<Keuzelijst*, 2> cboRelatie;
    std::array<Tekstvak*, 2> txtRelatie;
    std::array<Opdrachtknop*, 2> cmdRelatie;
    std::array<Rijvelden, Bankboek::Aantal_Rijen> rijen;
    Opdrachtknop* cmdMultiRegel;
    Werkbalk* Toolbar1;

protected:
    void Activeren() override;
    bool Mag_Sluiten() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

private:
    void opbouwen();
    void rijKoppelen(int i);
    void Knop_Geklikt(const QString& sleutel);
    // The unsaved-changes question; nummerwoord names the statement number
    // in it. False when the user stays.
    bool Verlaten(const QString& nummerwoord = QStringLiteral("Bankafschriftnummer"));
    void Stappen(int richting);
    void Tonen_Regels(bool tonen);
    void Overzicht_Vernieuwen();
    void Gelijk_Boeken(const Bankboek::Boeking& b);
    bool Tonen_Bevinding(const Bankboek::Bevinding& bevinding);
    QWidget* Veld_Van(Bankboek::Veld veld, int rij) const;
    void Markeren(Keuzelijst* lijst, bool aan);
    void Kiezen_Factuur(int i);
    Zoekvraag Sql() const;

    Bankboek::Boeking geladen_;  // what the form was filled with
    bool Scherm_Gevuld_ = false;
    bool Gewijzigd_ = false;
    bool Meerdere_Regels_ = false;
    bool Sluiten_Na_Opslaan_ = true;
    // The standard control accounts told missing while this form is open.
    QSet<int> Gemelde_Tegenrekeningen_;
    bool vullen_ = false;
    // The Enter check is selecting the typed account.
    bool Controle_Grootboek_ = false;
    int Navigatie_KopId_ = 0;
    int Decimaal_Toets_ = 0;
    Vooruitzienstand stand_;
    std::array<Vooruitzienveld*, 2> relatie_{};
};
