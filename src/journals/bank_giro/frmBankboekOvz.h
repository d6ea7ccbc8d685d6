// The bank journal (frmBankboekOvz, 'B') and the giro journal
// (frmGiroboekOvz, 'G'): one window class for both, with what differs in
// Bankgiro::Tweeling. The journal's lines of the open administration,
// newest first, narrowed to one own account and to the lines not yet on a
// ledger account, sorted by a header click; the balance of the chosen own
// account, a running balance up to a line, and the entry row of a new
// statement line above them.
#pragma once

#include "journals/bank_giro/Bankgiro.h"

#include "platform/Database.h"
#include "platform/Formulier.h"

#include <QString>

#include <array>

class Dagboekregel;
class Factuurvelden;
class Grid;
class Keuzelijst;
class Opdrachtknop;
class QLabel;
class Tekstvak;
class Vinkvak;
struct Vooruitzienstand;

class frmBankboekOvz : public Formulier {
    Q_OBJECT
public:
    explicit frmBankboekOvz(const Bankgiro::Tweeling& tweeling);
    ~frmBankboekOvz() override;

    const Bankgiro::Tweeling& Tweeling() const { return t_; }

    // Resets the overview's query, sort and remembered row and prefills the
    // entry row: the next statement number and its date, emptied fields,
    // refilled lists, the journal's default VAT code and ledger account.
    Q_INVOKABLE void Velden_Initialiseren();
    // Shows the lines of this query (an empty query: the overview's own).
    Q_INVOKABLE void Vernieuwen(const Zoekvraag& vraag);

    void Afdrukken();
    void Annuleren();
    void Verwijderen();
    void Wijzigen();
    void AutVerwerkt_Wissen();
    double Saldo_Tot_Regel();

    // The description list: every description of the journal once.
    virtual void Vernieuwen_Omschrijving();
    void Vernieuwen_BTWCode();
    void Vernieuwen_Grootboekrekening();
    void Vernieuwen_Rekening();

    bool Controleer_Regel();
    bool Controleer_Boekstuknr();
    bool Controleer_Datum();
    bool Controleer_BedragInclBTW();
    bool Controleer_Grootboekrekening();
    bool Controleer_BTWCode();
    bool Controleer_BedragBTW();
    bool Controleer_Rekening();

    // Inserts the entry row as one line; false when it was not written (the
    // user has been told; the row keeps what was typed).
    bool Toevoegen_Regel();

    const Zoekvraag& Sql_Overzicht() const { return Sql_Overzicht_; }

    QLabel* lblKop;
    std::array<QLabel*, 8> lblfields;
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
    Opdrachtknop* cmdGrootboek;
    Opdrachtknop* cmdBTWCode;
    QLabel* Label1;
    Keuzelijst* cboRekening;
    Vinkvak* ChkGrootboek;
    QLabel* lblSaldo;
    QLabel* lblSaldo_Row;
    QLabel* lblLeeg;
    Werkbalk* Toolbar1;
    Grid* DBGrid1;

protected:
    void Activeren() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void closeEvent(QCloseEvent* sluiten) override;
    void resizeEvent(QResizeEvent* grootte) override;

private:
    void opbouwen();
    void koppelen();
    void Kolommen_Indelen();
    void Filter_Gekozen();
    void Kop_Geklikt(int kolom, const QString& veld);
    void Knop_Geklikt(const QString& sleutel);
    void Invoegen();
    void Rij_Onthouden();
    bool Tonen_Bevinding(const Bankgiro::Uitslag& uitslag);
    QWidget* Veld_Van(Bankgiro::Veld veld) const;
    Bankgiro::Overzicht Filter() const;
    QString Rekeningfilter() const;
    void Bedrag_Gewijzigd(Tekstvak* dit, Tekstvak* ander);
    void BTW_Van_Bedrag(Tekstvak* bedrag, bool wijziging);
    void BTW_Van_Code(bool wijziging);
    void Teken_Verplaatsen(Tekstvak* van, Tekstvak* naar);

    const Bankgiro::Tweeling& t_;
    Zoekvraag Sql_Overzicht_;
    QString sorteerveld_;
    bool aflopend_ = false;
    std::array<bool, 21> Sortering_{};
    bool Eerste_Keer_ = true;
    int Huidige_Rij_ = 0;
    int Aantal_Fouten_ = 0;
    int Toetscode_ = 0;
    bool vernieuwenGepland_ = false;
    bool initialiseren_ = false;
    Vooruitzienstand* stand_ = nullptr;
    Factuurvelden* velden_ = nullptr;
    Dagboekregel* regel_ = nullptr;
};
