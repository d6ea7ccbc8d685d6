// The table overview that the settings' lists and the relations share: the
// grid over one table with its toolbar ("Toevoegen", "Wijzigen",
// "Verwijderen", "Afdrukken", "Annuleren"), sorting by a header click, the
// remembered grid row shared with the entry form, deletion after a question
// and the empty-list label.
//
// The menu loads an overview, sets Tag (the record kind's name) and
// txtSysteem, calls Velden_Initialiseren and Vernieuwen with the default
// query (or with an empty one, which stands for it) and shows it; loaded
// afresh without those calls it builds itself on its first activation.
#pragma once

#include "platform/Database.h"
#include "platform/Formulier.h"
#include "platform/Grid.h"

#include <array>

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
    // Binds the grid to the query, lays out the columns and goes back to the
    // remembered row. An empty query stands for the default one: the
    // overview starts over with Velden_Initialiseren. A query that fails
    // leaves the grid as it was.
    Q_INVOKABLE void Vernieuwen(const Zoekvraag& sql);

    virtual void Toevoegen();
    void Wijzigen();
    virtual void Verwijderen();
    void Annuleren();
    virtual void Afdrukken() {}

    // After the entry form saved: refreshed with the form's query and put on
    // the first row whose field holds the value (no field: the row the
    // refresh chose), which is remembered. A hidden grid (an empty list)
    // stays as it is, unless the overview reads it again after every save
    // (naOpslaanAltijd); such an overview leaves a grid that does not hold
    // the saved row where the refresh put it.
    void Na_Opslaan(const Zoekvraag& sql, const QString& veld, const QVariant& waarde);

    const Zoekvraag& Sql_Overzicht() const { return sql_; }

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
        // A fixed condition on the rows beside the administration's number
        // (" AND Naam = 'Grootboekrekening'"), or "".
        QString voorwaarde = {};
        // A save reads even an empty list again (see Na_Opslaan).
        bool naOpslaanAltijd = false;
    };
    explicit Tabeloverzicht(const Instelling& instelling);

    // Where the rows live.
    virtual const Database& Db() const;
    // The overview's own query: the administration's rows in the default
    // order.
    virtual Zoekvraag Standaardvraag() const;
    // The rows ordered by one column (a header click), the second key
    // breaking ties in the same direction; empty when it cannot sort so.
    virtual Zoekvraag Sorteervraag(const QString& veld, bool oplopend) const;
    // The caption after "Overzicht ", and the header.
    virtual QString Kop() const { return Tag() + QLatin1Char('s'); }
    virtual QString Kopregel() const { return Kop(); }
    virtual QList<Grid::Kolom> Kolommen() = 0;
    // After the columns are laid out (a remembered width).
    virtual void Na_Indelen() {}
    // Wijzigen without a current row: the list is read again.
    virtual void Geen_Rij() { Vernieuwen(sql_); }
    // The question before deleting the current row.
    virtual QString Verwijdervraag() = 0;
    // The first line of the message when the delete failed.
    virtual QString Verwijderfout() const { return QStringLiteral("De gegevens kunnen niet worden verwijderd."); }
    // A row that may not go says so and gives false.
    virtual bool Verwijderen_Toegestaan() { return true; }
    // The query the entry form gets (txtSql).
    virtual Zoekvraag Invoervraag(bool nieuw) const;
    // What the entry form gets beside Tag, txtSysteem and txtSql: txtNaam
    // (Tag), and for a new record its field Leeg_Bij_Nieuw emptied.
    virtual void Overdragen(QWidget* invoer, bool nieuw);
    // The entry form's field that a new record starts with empty (what an
    // earlier opener put there goes), or nullptr.
    virtual const char* Leeg_Bij_Nieuw() const { return nullptr; }
    // Whether a resize of the window reads the table again: until the menu
    // has brought the open window forward (txtNoResize "1").
    virtual bool Herlezen_Bij_Resize() const { return Veld("txtNoResize").toInt() == 0; }

    // Prints the list through a report template with the administration's
    // name as ADMINISTRATIE and the record selection of the rows.
    void Lijst_Afdrukken(const QString& sjabloon, const QString& selectie);
    // The same with the administration's rows of the overview's table.
    void Lijst_Afdrukken(const QString& sjabloon);
    // One column whose width the user sets, kept in the settings store
    // under sectie and sleutel; standaard (twips) while none is kept.
    void Breedte_Zetten(const QString& sectie, const QString& sleutel, const QString& veld, int standaard);
    void Breedte_Opslaan(const QString& sectie, const QString& sleutel, const QString& veld);

    void Activeren() override;
    void resizeEvent(QResizeEvent* event) override;
    void gridFocus();
    void rijOnthouden(int rij);
    int huidigeRij_ = 0;

    Instelling instelling_;

private:
    void invoerOpenen(const QString& tag);
    void Toolbar1_ButtonClick(const QString& sleutel);
    void DBGrid1_HeadClick(int kolom, const QString& veld);
    void DBGrid1_KeyDown(int& KeyCode, int Shift);

    Zoekvraag sql_;
    bool eersteKeer_ = true;
    std::array<bool, 21> sorteerOplopend_{};
};
