// The overview of the debtors (txtRol "0"), the creditors ("1") or the
// administrations ("3") in a grid: sorting by a header click, the name
// column's width remembered per role, and from the toolbar, a double click
// or the keyboard adding, changing, deleting and printing.
//
// The menu loads it afresh, sets Tag (the role word: "Debiteuren",
// "Crediteuren", "Administratie"), txtSysteem (the heading) and txtRol, and
// calls Vernieuwen with an empty query, which makes the overview build its
// own.
#pragma once

#include "platform/Database.h"
#include "platform/Formulier.h"

#include <array>

class Grid;
class QLabel;

class frmRelatieOvz : public Formulier {
    Q_OBJECT
public:
    frmRelatieOvz();

    Grid* DBGrid1;
    Werkbalk* Toolbar1;
    QWidget* Picture1;
    QLabel* lblKop;
    QLabel* lblLeeg;

    Q_INVOKABLE void Velden_Initialiseren();
    // Binds the grid to the overview's query and lays it out; an empty query
    // first builds the role's own query. The grid goes back to the
    // remembered row.
    Q_INVOKABLE void Vernieuwen(const Zoekvraag& sql);

    void Toevoegen();
    void Wijzigen();
    // Deletes the selected rows and the current row, each after its
    // question (debtors, creditors) or confirmation (administrations).
    void Verwijderen();
    void Afdrukken();
    void Annuleren();

    // After the entry form saved: refreshed with the query the form had
    // (empty after Toevoegen: the default order) and put on the saved number.
    void Na_Opslaan(const Zoekvraag& sql, int nummer);

    const Zoekvraag& Sql_Overzicht() const { return sql_; }

protected:
    void Activeren() override;
    bool Mag_Sluiten() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int rol() const;
    QString naamSleutel() const;
    void naamBreedteZetten();
    void naamBreedteOpslaan();
    void gridFocus();
    void entryFormOpenen(const QString& tag, const Zoekvraag& sql);
    void Toolbar1_ButtonClick(const QString& sleutel);
    void DBGrid1_HeadClick(int kolom, const QString& veld);
    void DBGrid1_KeyDown(int& KeyCode, int Shift);

    Zoekvraag sql_;
    bool nietVernieuwd_ = true;
    int huidigeRij_ = 0;
    std::array<bool, 21> sorteerOplopend_{};
};
