// The grid of the overviews and the picker: a read-only table bound to a
// query, with its columns addressed by field name.
//
// Binding runs the query with its bound values and shows one column per
// field, in the query's order. Rows are read a page at a time as the grid
// needs them, so a journal of a million lines opens at once, and no
// statement is left open between two calls: a window that only shows rows
// holds no lock on the file, and other workplaces write while it is open.
// A column can be captioned, hidden, given a width in twips and a display
// format ("###,###,##0.00", "0000"); numbers and dates show the Dutch way
// (1.234,56 and 31-12-2012).
// Reading a field of a row gives the stored value, never the display text.
//
// The width of a column can be remembered per form and field in the per-user
// settings store: it is stored whenever the user resizes that column and put
// back every time the grid is bound.
//
// The grid marks its current cell until the form switches it to marking the
// whole current row (Hele_Rij_Markeren), which then holds for good.
#pragma once

#include "platform/Database.h"

#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <QTableView>
#include <QVariant>
#include <QVariantList>

class Gridmodel;

class Grid : public QTableView {
    Q_OBJECT
public:
    // One column of a layout: the field it shows, its caption, its width in
    // twips (0 leaves the width as it is), its display format and, where the
    // kind of the field does not tell, the widest text it may show (a ten-
    // digit invoice number, an IBAN).
    struct Kolom {
        QString veld;
        QString bijschrift;
        int breedte = 0;
        QString opmaak;
        QString breedste = {};
    };

    explicit Grid(QWidget* ouder = nullptr);
    Grid(const QString& naam, QWidget* ouder);
    ~Grid() override;

    // Binds the grid to a query; its values are bound to the "?" in order.
    // Every field becomes a shown column captioned with its name, without a
    // format, at the default width or its remembered width. The first row
    // becomes current. A failing query throws DatabaseFout and leaves the
    // grid as it was; one that meets a damaged file shows the rows before
    // the damage and tells the user once.
    void Binden(const Database& database, const QString& sql, const QVariantList& waarden = {});
    // Lets go of the query (the grid shows nothing).
    void Ontbinden();

    // ---- rows ----
    bool Leeg() const;
    // The rows read and kept so far, and all rows of the query.
    int Rijen_Geladen() const;
    int Aantal_Rijen() const;
    // The current row, counted from 0; -1 when there is none.
    int Huidige_Rij() const;
    // Makes a row current; false when the query has no such row, and the
    // current row stays.
    bool Zet_Huidige_Rij(int rij);
    // The stored value of a field in the current row or in a given row; an
    // invalid QVariant when there is no such row or field, or its rows
    // cannot be read.
    QVariant Waarde(const QString& veld) const;
    QVariant Waarde(int rij, const QString& veld) const;
    // The first row whose field holds the value (texts compare without
    // regard to case, numbers as whole numbers); -1 when none does. The
    // query is read through once for it, in one statement.
    int Rij_Van(const QString& veld, const QVariant& waarde) const;
    // The text the grid shows for a field of a row.
    QString Tekst(int rij, const QString& veld) const;

    // ---- columns, by field name (without regard to case) ----
    int Kolom_Index(const QString& veld) const;  // -1 when the query has no such field
    QString Veld(int kolom) const;
    int Aantal_Kolommen() const;
    void Kolom_Bijschrift(const QString& veld, const QString& bijschrift);
    QString Kolom_Bijschrift(const QString& veld) const;
    void Kolom_Zichtbaar(const QString& veld, bool zichtbaar);
    bool Kolom_Zichtbaar(const QString& veld) const;
    void Kolom_Breedte(const QString& veld, int twips);
    int Kolom_Breedte(const QString& veld) const;
    void Kolom_Formaat(const QString& veld, const QString& opmaak);
    QString Kolom_Formaat(const QString& veld) const;
    // Shows the columns listed, as they are given (a remembered width that
    // is stored wins over the width given), and hides every other column.
    void Indelen(const QList<Kolom>& kolommen);

    // ---- remembered widths ----
    // Keeps the width of this field's column in the settings store under
    // section sectie (the form's name) and key veld.
    void Breedte_Onthouden(const QString& sectie, const QString& veld);
    // The stored width in twips, 0 when none is stored.
    int Bewaarde_Breedte(const QString& veld) const;
    // Stores the width to keep of every remembered column that the query has
    // (as a form does when it closes).
    void Breedtes_Opslaan();
    // The width the user chose for a column (a stored width put back): for
    // the description, the least width it gets; for any other column, its
    // width. Read back it is the width to keep: the description's chosen
    // width (0 when the user chose none, for the width it stretches to is
    // the window's, not the user's), any other column's present width.
    void Gekozen_Breedte(const QString& veld, int twips);
    int Gekozen_Breedte(const QString& veld) const;

    // ---- marking ----
    void Hele_Rij_Markeren();
    bool Hele_Rij() const { return heleRij_; }

    // A stored value as the grid shows it, with a column's format.
    static QString Weergave(const QVariant& waarde, const QString& opmaak);
    // The widest text of a column of bank accounts: an IBAN, in capitals
    // as wide as any bank's code.
    static QString Breedste_IBAN() { return QStringLiteral("NL99WWWW9999999999"); }

    // ---- widths that fit ----
    // Once the grid is shown, no column is narrower than its heading and
    // than the widest value of its kind (a whole number of ten digits, a
    // date dd-mm-yyyy, an amount up to 9.999.999,99, or the widest text its
    // layout names) in the grid's font, and the description column
    // ("Omschrijving") takes the width the other columns leave; a width the
    // user chose for it is its least width. Done on binding, on a new layout
    // or width, and when the grid changes size.
    void Breedtes_Passend();
    // The least width of a column in pixels.
    int Minimale_Breedte(int kolom) const;
    // The column that takes the width the others leave, by its field, when
    // it is not the description (a name).
    void Rekveld_Zetten(const QString& veld);
    // The outer size in pixels at which every shown column is whole, the
    // description as wide as the longest of the rows read so far, and
    // those rows show without scrolling.
    QSize Benodigde_Grootte() const;

Q_SIGNALS:
    void HeadClick(int kolom, const QString& veld);
    // The user resized a column.
    void ColResize(int kolom, const QString& veld);
    void Click();
    void DblClick();
    void KeyDown(int& KeyCode, int Shift);
    void KeyUp(int& KeyCode, int Shift);
    void RowColChange();
    void GotFocus();
    void LostFocus();

protected:
    void keyPressEvent(QKeyEvent* toets) override;
    void keyReleaseEvent(QKeyEvent* toets) override;
    void mouseDoubleClickEvent(QMouseEvent* muis) override;
    void focusInEvent(QFocusEvent* focus) override;
    void focusOutEvent(QFocusEvent* focus) override;
    void showEvent(QShowEvent* tonen) override;
    void resizeEvent(QResizeEvent* maat) override;

private:
    struct Onthouden {
        QString sectie;
        QString veld;
    };

    void kolomGeresized(int kolom, int oud, int nieuw);
    void breedteOpslaan(const Onthouden& onthouden);
    const Onthouden* onthouden(const QString& veld) const;
    int eersteZichtbareKolom() const;
    QVariant Breedste_Waarde(int kolom) const;
    // The column that takes the rest (the description), -1 when it is not
    // shown.
    int Rekkolom() const;
    bool Is_Rekveld(const QString& veld) const;
    // The description's width for a line of text one can read.
    int Leesbare_Breedte() const;
    // The widest text of a column in the rows read, with the room around
    // it; 0 when none is read.
    int Breedste_Gelezen(int kolom) const;

    Gridmodel* model_;
    // A repaint is planned for rows that could not be read.
    bool opnieuwGepland_ = false;
    // Set while the grid itself changes column widths: only the user's
    // resizing is stored.
    int zelf_ = 0;
    bool heleRij_ = false;
    QList<Onthouden> onthouden_;
    // The widest text of a column, where its layout names one.
    QHash<int, QString> breedste_;
    // The field whose column takes what the others leave.
    QString rekveld_ = QStringLiteral("Omschrijving");
    // Its width as the user chose it, in pixels; 0: none.
    int gekozen_ = 0;
};
