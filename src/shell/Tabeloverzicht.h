// The table overview that the settings' lists share: the grid over one
// table of the administration with its toolbar ("Toevoegen", "Wijzigen",
// "Verwijderen", "Afdrukken", "Annuleren"), sorting by a header click, the
// remembered grid row shared with the entry form, deletion after a question
// and the empty-list label.
//
// The menu loads an overview, sets Tag (the record kind's name) and
// txtSysteem, calls Velden_Initialiseren and Vernieuwen with the default
// query and shows it; loaded afresh without those calls it builds itself on
// its first activation.
#pragma once

#include "platform/Database.h"
#include "platform/Formulier.h"
#include "platform/Grid.h"

#include <array>
#include <functional>

class QLabel;

class Tabeloverzicht : public Formulier {
    Q_OBJECT
public:
    Grid* DBGrid1;
    Werkbalk* Toolbar1;
    QWidget* Picture1;
    QLabel* lblKop;
    QLabel* lblLeeg;

    // The default query, the caption and the header; forgets the remembered
    // row.
    Q_INVOKABLE void Velden_Initialiseren();
    // Binds the grid to the query (an empty one: the overview's own), lays
    // out the columns and goes back to the remembered row.
    Q_INVOKABLE void Vernieuwen(const Zoekvraag& sql);

    void Toevoegen();
    void Wijzigen();
    void Verwijderen();
    void Annuleren();
    virtual void Afdrukken() {}

    // After the entry form saved: refreshed with the form's query and put on
    // the first row whose field holds the value (no field: the row the
    // refresh chose), which is remembered. A
    // hidden grid (an empty list) stays as it is.
    void Na_Opslaan(const Zoekvraag& sql, const QString& veld, const QVariant& waarde);

    const Zoekvraag& Sql_Overzicht() const { return sql_; }

    // What every table overview does, also one that is not built on this
    // base. The toolbar's keys, each to its operation (an empty one is not
    // on the toolbar):
    struct Handelingen {
        std::function<void()> toevoegen, wijzigen, verwijderen, afdrukken, annuleren;
    };
    static void Knop_Afhandelen(const QString& sleutel, const Handelingen& handelingen);
    // Enter in the grid changes the current row, Delete deletes it (neither
    // with Shift, Ctrl or Alt); the key is used up then.
    static void Grid_Toets(int& KeyCode, int Shift, const std::function<void()>& wijzigen,
                           const std::function<void()>& verwijderen);

protected:
    struct Instelling {
        QString naam;             // the form's name
        QString tabel;
        QString sleutel;          // the key column
        QString volgorde;         // the default order
        QString tweedeSleutel;    // a second sort key of a header click, or ""
        QString invoer;           // the entry form's name
        short* rij;               // the remembered row
        bool afdrukken;           // with the button "Afdrukken"
    };
    explicit Tabeloverzicht(const Instelling& instelling);

    // The caption after "Overzicht " and the header.
    virtual QString Kop() const { return Tag() + QLatin1Char('s'); }
    virtual QList<Grid::Kolom> Kolommen() = 0;
    // The question before deleting the current row.
    virtual QString Verwijdervraag() = 0;
    // A row that may not go says so and gives false.
    virtual bool Verwijderen_Toegestaan() { return true; }
    // What the entry form gets beside Tag, txtSysteem and txtSql.
    virtual void Overdragen(QWidget* invoer, bool nieuw);
    // Whether a resize of the window reads the table again.
    virtual bool Herlezen_Bij_Resize() const { return true; }

    void Activeren() override;
    void resizeEvent(QResizeEvent* event) override;
    void gridFocus();
    void rijOnthouden(int rij);

    Instelling instelling_;

private:
    void invoerOpenen(const QString& tag);
    void Toolbar1_ButtonClick(const QString& sleutel);
    void DBGrid1_HeadClick(int kolom, const QString& veld);
    void DBGrid1_KeyDown(int& KeyCode, int Shift);

    Zoekvraag sql_;
    bool eersteKeer_ = true;
    int huidigeRij_ = 0;
    std::array<bool, 21> sorteerOplopend_{};
};
