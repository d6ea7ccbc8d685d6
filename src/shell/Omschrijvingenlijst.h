// The description list of a journal's entry row and edit forms, fed on
// demand from the database.
//
// A journal of a million lines may hold as many descriptions; reading them
// all into the combo box, and letting the box measure each, made opening an
// overview and the refresh after every insert take seconds. This model gives
// the box the same items in the same order, but reads them a page at a time
// as the drop-down scrolls (or the arrow keys reach the last item read), and
// the box is told not to measure its items.
//
// Two lists exist:
//   - Verschillend: the different descriptions of the journal (empty ones
//     left out), in the order of the text without case; item data 0.
//   - Regels: the description of every line, newest first (date, then the
//     line added last), empty ones included; item data the line's KopId.
//     Index_Van finds a line's item, reading on until it is there, so a
//     completion that selects an old line still finds its item.
//   - Zoekvraag: the code list of a look-ahead field (relations, ledger
//     accounts, VAT codes): the rows of a query that selects the key as
//     column 0 and the code as column 1 in list order; item data the key.
//
// Vullen works as Clear followed by adding every item did: the text empties
// (Change when there was text) and no item is selected.
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVector>

class Keuzelijst;

class Omschrijvingenlijst : public QAbstractListModel {
public:
    enum class Soort { Verschillend, Regels, Zoekvraag };

    // Fills the box with the descriptions of the journal of the current
    // administration; the box keeps this model from then on. A database
    // that cannot answer throws DatabaseFout (the list is then empty).
    static void Vullen(Keuzelijst* veld, const QString& dagboektype, Soort soort = Soort::Verschillend);
    // The same with the rows of a query (ending in its ORDER BY, without a
    // LIMIT) and its values.
    static void Vullen_Zoekvraag(Keuzelijst* veld, const QString& sql, const QVariantList& waarden);
    // The box's model when Vullen filled it, otherwise nullptr.
    static Omschrijvingenlijst* Van(const Keuzelijst* veld);

    // The index of the item whose item data is sleutel, -1 when no item has
    // it; reads on from the database until it is found.
    int Index_Van(int sleutel);

    int rowCount(const QModelIndex& ouder = {}) const override;
    QVariant data(const QModelIndex& index, int rol) const override;
    bool canFetchMore(const QModelIndex& ouder) const override;
    void fetchMore(const QModelIndex& ouder) override;
    // Only the whole list can go (the box's clear): it stays empty until
    // the next Vullen.
    bool removeRows(int rij, int aantal, const QModelIndex& ouder = {}) override;

    // Rows read per page.
    static constexpr int Pagina = 256;

private:
    explicit Omschrijvingenlijst(QObject* ouder);
    struct Item {
        QString tekst;
        int sleutel = 0;
    };
    static void vullen(Keuzelijst* veld, Soort soort, const QString& dagboektype, const QString& sql,
                       const QVariantList& waarden);
    // Reads up to aantal further items (all when aantal < 0), stopping
    // after the item with sleutel stop when stop is given.
    void lezen(int aantal, const QVariant& stop = {});
    void later_lezen() const;

    QVector<Item> items_;
    QString dagboektype_;
    int klantnr_ = 0;
    Soort soort_ = Soort::Verschillend;
    QString sql_;
    QVariantList waarden_;
    bool uitgeput_ = true;
    mutable bool gepland_ = false;
};
