// The overview of the ledger accounts of the current administration: the
// rows of tblLijst named 'Grootboekrekening' with their number, description,
// default VAT code and the four marks of the control and discount accounts.
//
// The menu loads it, sets Tag ("Grootboekrekeningen") and txtSysteem
// ("Grootboekrekening"), calls Velden_Initialiseren and Vernieuwen and shows
// it; opened afresh without those calls, its first activation builds the
// list. The width of the description column is kept between runs.
#pragma once

#include "platform/Database.h"
#include "platform/Formulier.h"

#include <array>

class Grid;
class QLabel;

class frmLijstOvz : public Formulier {
    Q_OBJECT
public:
    frmLijstOvz();

    QWidget* Picture1;
    QLabel* lblKop;
    Werkbalk* Toolbar1;
    Grid* DBGrid1;
    QLabel* lblLeeg;

    // Sets the default query (account-number order), forgets the remembered
    // row and puts the caption and heading.
    Q_INVOKABLE void Velden_Initialiseren();
    // Binds the grid to the query (an empty one: the default query) and lays
    // it out; the grid goes back to the remembered row. A query that fails
    // leaves the grid as it was.
    Q_INVOKABLE void Vernieuwen(const Zoekvraag& sql);

    void Toevoegen();
    void Wijzigen();
    // Deletes the current account after the question; the grid then stands
    // on the account that preceded it in the current order.
    void Verwijderen();
    void Afdrukken();
    void Annuleren();

    // After the entry form saved: refreshed with the query the form had and
    // put on the account with that number.
    void Na_Opslaan(const Zoekvraag& sql, qlonglong waardeNum);

    const Zoekvraag& Sql_Overzicht() const { return sql_; }

    // The default width of the description column for a grid of that width
    // (twips), used while no width is stored.
    static int Breedte_Omschrijving_Standaard(int gridBreedte);

protected:
    void Activeren() override;
    bool Mag_Sluiten() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void omschrijvingBreedteZetten();
    void omschrijvingBreedteOpslaan();
    void gridFocus();
    bool gaNaarLijstId(qlonglong lijstId);
    void entryFormOpenen(const QString& tag, bool nieuw);
    void Toolbar1_ButtonClick(const QString& sleutel);
    void DBGrid1_HeadClick(int kolom, const QString& veld);
    void DBGrid1_KeyDown(int& KeyCode, int Shift);

    Zoekvraag sql_;
    bool eersteKeer_ = true;
    int huidigeRij_ = 0;
    std::array<bool, 21> sorteerOplopend_{};
};
