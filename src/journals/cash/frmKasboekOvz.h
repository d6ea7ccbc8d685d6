// The cash journal (journal letter 'K'): the cash lines of the open
// administration, newest first, with the journal's balance, a running
// balance up to a chosen line and the entry row of a new line above them.
#pragma once

#include "platform/Database.h"
#include "platform/Formulier.h"

#include <QString>

#include <array>

class Grid;
class Kasvelden;
class Keuzelijst;
class Opdrachtknop;
class QLabel;
class Tekstvak;
class Vinkvak;

class frmKasboekOvz : public Formulier {
    Q_OBJECT
public:
    frmKasboekOvz();

    // Prepares the entry row: the next number and its date, emptied fields,
    // refilled lists, the journal's default VAT code and ledger account.
    Q_INVOKABLE void Velden_Initialiseren();
    // Shows the lines of this query (an empty query: the overview's own).
    Q_INVOKABLE void Vernieuwen(const Zoekvraag& vraag);

    void Afdrukken();
    void Annuleren();
    void Verwijderen();
    void Wijzigen();

    void Vernieuwen_Omschrijving();
    void Vernieuwen_BTWCode();
    void Vernieuwen_Grootboekrekening();
    void Vernieuwen_Relatie(int index);

    bool Controleer_Regel();
    bool Controleer_BedragInclBTW();
    bool Controleer_Grootboekrekening();
    bool Controleer_BTWCode();
    bool Controleer_BedragBTW();

    // Inserts the entry row as one cash line; false when it was not
    // written (the user has been told; the row keeps what was typed).
    bool Toevoegen_Regel();
    // The balance of the lines of the overview's query from its last row
    // up to and including the grid's current line.
    double Saldo_Regel();

    const Zoekvraag& Sql_Overzicht() const { return Sql_Overzicht_; }

    QLabel* lblKop;
    std::array<QLabel*, 8> lblfields;
    QLabel* Label13;
    QLabel* Label6;
    QLabel* Label5;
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
    QLabel* lblSaldo;
    QLabel* lblSaldo_Row;
    QLabel* lblLeeg;
    Grid* DBGrid1;

protected:
    void Activeren() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void closeEvent(QCloseEvent* sluiten) override;
    void resizeEvent(QResizeEvent* grootte) override;

private:
    void opbouwen();
    void koppelen();
    void Nummer_En_Datum();
    void Kolommen_Indelen();
    void Kop_Geklikt(int kolom, const QString& veld);
    void Knop_Geklikt(const QString& sleutel);
    void Invoegen();
    void Rij_Onthouden();

    Zoekvraag Sql_Overzicht_;
    std::array<bool, 21> Sorteer_Aflopend_{};
    bool Niet_Geinitialiseerd_ = true;
    int Aantal_Fouten_ = 0;
    int Decimaal_Toets_ = 0;
    bool vernieuwenGepland_ = false;
    Kasvelden* velden_ = nullptr;
};
