// What the sales and the purchase journal overview have in common: the
// journal's lines in a grid, the entry row above it in which a new line is
// typed, checked field by field and inserted, and the toolbar. The two
// forms (frmVerkoopboekOvz, frmInkoopboekOvz) differ in the journal letter
// and in the few points where the purchase journal goes its own way: the
// numbering, the "SP" mode (amounts excluding VAT, one invoice over several
// lines) and some captions.
#pragma once

#include "journals/common/Dagboekregel.h"
#include "shell/Vooruitzienveld.h"

#include "platform/Database.h"
#include "platform/Formulier.h"

#include <QString>

#include <array>

class Factuurvelden;
class Grid;
class Opdrachtknop;
class Keuzelijst;
class QLabel;
class Tekstvak;
class Vinkvak;

class Factuuroverzicht : public Formulier {
    Q_OBJECT
public:
    // Prepares the entry row for a new line: the next number, the date of
    // the line that decides it, emptied fields, the journal's default VAT
    // code and ledger account, the invoice total and the focus.
    Q_INVOKABLE void Velden_Initialiseren();
    // Shows the journal's lines of this query (an empty query: the
    // overview's own). The query is not kept.
    Q_INVOKABLE void Vernieuwen(const Zoekvraag& vraag);

    // ---- commands of the toolbar and the grid ----
    void Afdrukken();
    void Annuleren();
    void Verwijderen();
    void Wijzigen();

    // ---- the entry row ----
    // Every field's check, in the order below; stops at the first failure.
    bool Controleer_Invoer();
    // Inserts the row as it stands; false when the database refused it
    // (the user has been told; the row keeps what was typed).
    bool Toevoegen_Regel();

    bool Controleer_Boekstuknr();
    bool Controleer_Datum();
    bool Controleer_Relatie();
    bool Controleer_BedragInclBTW();
    bool Controleer_Grootboekrekening();
    bool Controleer_BTWCode();
    bool Controleer_BedragBTW();

    void Vernieuwen_Relatie();
    void Vernieuwen_Omschrijving();
    void Vernieuwen_Grootboekrekening();
    void Vernieuwen_BTWCode();

    // The grid's query of the moment: the journal's default order after
    // set-up, another order after a click on a column header.
    const Zoekvraag& Sql_Overzicht() const { return Sql_Overzicht_; }
    QString Dagboektype() const { return dagboektype_; }
    bool Inkoop() const { return inkoop_; }

    // ---- controls ----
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
    QLabel* lblSaldo_Row;
    Tekstvak* txtGrootboekrekening;
    Tekstvak* txtBTWCode;
    Vinkvak* chkBTWVerplicht;
    // The picker buttons; the sales overview names the VAT code's
    // "Command1".
    Opdrachtknop* cmdRelatie;
    Opdrachtknop* cmdGrootboek;
    Opdrachtknop* cmdBTWCode;
    // Only in the purchase overview; nullptr in the sales overview.
    Vinkvak* chkSP = nullptr;
    Werkbalk* Toolbar1;
    Grid* DBGrid1;
    QLabel* lblLeeg;

protected:
    Factuuroverzicht(const QString& naam, const QString& dagboektype);

    void Activeren() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void resizeEvent(QResizeEvent* grootte) override;
    void closeEvent(QCloseEvent* sluiten) override;

private:
    void opbouwen();
    void koppelen();
    void Nummer_En_Datum();
    void Saldo_Zetten();
    void BTW_Herberekenen(bool caret);
    bool Exclusief() const;
    void Invoegen();
    void Kolommen_Indelen();
    int Omschrijving_Breedte() const;
    void Kop_Geklikt(int kolom, const QString& veld);
    void Knop_Geklikt(const QString& sleutel);
    void Na_Grootte();
    short& Rij() const;

    QString naam_;
    QString dagboektype_;
    bool inkoop_;

    Zoekvraag Sql_Overzicht_;
    std::array<bool, 21> Sorteer_Aflopend_{};
    bool Nog_Initialiseren_ = true;
    int Aantal_Fouten_ = 0;
    int Toetscode_Decimaal_ = 0;
    bool vernieuwenGepland_ = false;

    Vooruitzienstand stand_;
    Dagboekregel* regel_ = nullptr;
    Factuurvelden* velden_ = nullptr;
};
