// What every journal overview is: the journal's lines in a grid (newest
// first, a header click sorts), the entry row above it in which a new line
// is typed, checked and inserted through the journal write service, and the
// toolbar (Toevoegen, Wijzigen, Verwijderen, Afdrukken, Annuleren).
//
// A journal adds only what is its own, through the hooks below: it builds
// its window (assigning the shared controls), lays out its columns, fills
// its entry row, makes the line to insert and names its words. The base
// does the rest: activation, size, refresh, sort, toolbar, print, open in
// the edit form (by name, through the window registry), delete and insert.
//
//   class frmKasboekOvz : public Dagboekoverzicht {
//       frmKasboekOvz() : Dagboekoverzicht("frmKasboekOvz", "K")
//       {
//           opbouwen();   // the entry row's controls, Werkbalk_Maken(true), Grid_Maken()
//           Koppelen();   // grid and toolbar to the base's commands
//       }
//       void Velden_Initialiseren() override;
//       std::optional<Journaalregel> Nieuwe_Regel() override;
//       void Kolommen_Indelen() override;
//       short& Rij() const override { return Init::Rij_Kasboek; }
//       QString Boek() const override { return Teksten::Tekst_Kasboek; }
//       ...
//   };
#pragma once

#include "journals/common/Dagboekvelden.h"

#include "data/Journaal.h"
#include "platform/Database.h"
#include "platform/Formulier.h"

#include <QColor>
#include <QString>

#include <array>
#include <initializer_list>
#include <optional>

class Grid;
class Keuzelijst;
class Opdrachtknop;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class Tekstvak;
class Vinkvak;

class Dagboekoverzicht : public Formulier, public Dagboekvelden {
    Q_OBJECT
public:
    // Prepares the entry row for a new line: the next number and its date,
    // emptied fields, refilled lists, the journal's defaults and the focus.
    Q_INVOKABLE virtual void Velden_Initialiseren() = 0;
    // Shows the journal's lines of this query (an empty query: the
    // overview's own). The query is not kept.
    Q_INVOKABLE void Vernieuwen(const Zoekvraag& vraag);

    // ---- commands of the toolbar and the grid ----
    void Afdrukken();
    void Annuleren();
    void Verwijderen();
    void Wijzigen();

    // Inserts the entry row as one journal line; false when it was not
    // written (the user has been told; the row keeps what was typed).
    bool Toevoegen_Regel();

    // (Re)fills the description list of the entry row.
    virtual void Vernieuwen_Omschrijving();

    // The grid's query of the moment: the journal's default order after
    // set-up, another order after a click on a column header.
    const Zoekvraag& Sql_Overzicht() const { return Sql_Overzicht_; }
    QString Dagboektype() const { return dagboektype_; }

    // The program ends without closing the window: its column widths are
    // kept now, as its closing keeps them.
    bool Mag_Eindigen() override;

    // ---- the controls every overview has besides those of the entry row
    // (Dagboekvelden), made by the journal's form ----
    std::array<QLabel*, 8> lblfields{};
    QLabel* lblSaldo_Row = nullptr;
    // The journal's balance (journals of receipts and expenses only).
    QLabel* lblSaldo = nullptr;
    Grid* DBGrid1 = nullptr;
    QLabel* lblLeeg = nullptr;

protected:
    Dagboekoverzicht(const QString& naam, const QString& dagboektype);

    // ---- the window's shared pieces, for the journal's opbouwen ----
    // Makes lblKop in `ouder`: the journal's name in large bold letters.
    void Kop_Maken(QWidget* ouder);
    // The window's layout from top to bottom, without margins, with lblKop
    // (Kop_Maken) as its first line.
    QVBoxLayout* Indeling_Met_Kop();
    // Lays out the entry row in `Picture2`: lblfields(i) above column
    // kolom[i] of the returned grid, the fields on its second line.
    QGridLayout* Invoerrij_Maken(QWidget* Picture2, const std::array<int, 8>& kolom = {0, 1, 2, 3, 4, 5, 6, 7});
    // The entry row of a journal of receipts and expenses (cash, bank, giro):
    // date, number, description, receipt, expense (made here into `uitgave`),
    // ledger account and VAT code each with its picker button, VAT amount,
    // and under the codes their names; chkBTWVerplicht hidden.
    void Ontvangst_Uitgave_Velden(QWidget* Picture2, QGridLayout* rij, Tekstvak*& uitgave);
    // A field with its picker button right beside it.
    static QHBoxLayout* Met_Knop(QWidget* veld, Opdrachtknop* knop);
    // Name fields to read, not fields of the line: no focus, greyed.
    static void Alleen_Lezen(std::initializer_list<Tekstvak*> velden);

    // Makes Toolbar1: Toevoegen, Wijzigen, Verwijderen, then (for a journal
    // with a running balance) Saldo, then Afdrukken and Annuleren.
    void Werkbalk_Maken(bool saldo);
    // Makes DBGrid1, its description width kept under the form's name.
    void Grid_Maken();
    // The lower part of a journal with a running balance, under `indeling`:
    // Toolbar1 with Saldo, the journal's balance (lblSaldo) left and the
    // balance up to the current line (lblSaldo_Row) right, in bold Arial of
    // `punten` points (in `kleur` when given), then lblLeeg and DBGrid1.
    void Saldo_En_Grid_Maken(QVBoxLayout* indeling, int punten, std::optional<QColor> kleur = std::nullopt);
    // Connects the grid and the toolbar; called once the form has made them.
    void Koppelen();

    // ---- hooks ----
    // The line the entry row gives, to be inserted; nothing when it is not
    // to be written (the form has told the user).
    virtual std::optional<Journaalregel> Nieuwe_Regel() = 0;
    // The grid's columns, captions, widths and formats.
    virtual void Kolommen_Indelen() = 0;
    // The grid row remembered for the journal (put back after a refresh).
    virtual short& Rij() const = 0;
    // The journal's name ("Kasboek"), for the print dialog and its message.
    virtual QString Boek() const = 0;
    // The word of one line in the delete question ("Kasboek -
    // Boekstuknummer"), and its name in the failure messages
    // ("kasboekregel": "De kasboekregel kan niet worden verwijderd.").
    virtual QString Regelwoord() const = 0;
    virtual QString Regelnaam() const = 0;
    // The edit form opened by Wijzigen (reached by name, its Openen called
    // by name) and the journal letter it is handed.
    virtual QString Bewerkingsvenster() const = 0;
    virtual QString Bewerkingstype() const { return dagboektype_; }
    // What follows the grid's binding in a refresh (balances, the row put
    // back); a database error from it is reported as the refresh's.
    virtual void Na_Vernieuwen() {}
    // Whether a new size of the window refreshes it (lays the columns out).
    virtual bool Vernieuwen_Na_Grootte() const;
    // The query of a click on a column header (a column of tblKop, ties by
    // KopId in the same direction); nullopt leaves the grid as it is. A
    // journal with filters keeps them here.
    virtual std::optional<Zoekvraag> Sorteervraag(const QString& veld, bool aflopend);
    // The toolbar's Toevoegen: the whole-row check, then Invoegen.
    virtual void Toevoegen() = 0;
    // A toolbar button; the base knows the five shared ones.
    virtual void Knop_Geklikt(const QString& sleutel);
    // The focus after an insert (the date field by default).
    virtual void Na_Invoegen();

    // Toevoegen_Regel, then the refresh and an emptied entry row.
    virtual void Invoegen();
    // Remembers the grid's current row as Rij() (-1 when too far down).
    void Rij_Onthouden();
    // After a refresh of a shown grid: the grid back on Rij(), with the
    // focus (nothing when no row is remembered).
    void Rij_Terugzetten();
    // The journal's default VAT code, then its default ledger account (which
    // may bring a VAT code of its own), in the entry row; each may fail on
    // its own.
    void Standaardcodes_Zetten();

    void Activeren() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void resizeEvent(QResizeEvent* grootte) override;
    void closeEvent(QCloseEvent* sluiten) override;

    Zoekvraag Sql_Overzicht_;
    std::array<bool, 21> Sorteer_Aflopend_{};
    // Until Velden_Initialiseren has run, activation prepares the window.
    bool Nog_Initialiseren_ = true;
    int Aantal_Fouten_ = 0;
    // The numeric keypad's decimal key while it goes down (see Dagboek::Bedragveld).
    int Toetscode_Decimaal_ = 0;

private:
    void Kop_Geklikt(int kolom, const QString& veld);

    QString dagboektype_;
    bool vernieuwenGepland_ = false;
};
