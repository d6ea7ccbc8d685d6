/*
 * Feeds a Keuzelijst page by page from the administration database. It can list the distinct
 * descriptions of one journal type, the lines of that type newest first as key and description, or
 * the rows of a caller's query. Vullen and Vullen_Zoekvraag reset the model and read the first
 * page. After that, data(), fetchMore and Index_Van read further pages, appending them to items_
 * until uitgeput_ says nothing is left. The query, its values, the client number and the kind are
 * all stored at fill time, so every later page repeats the same query.
 */
#include "shell/Omschrijvingenlijst.h"

#include "core/Init.h"
#include "platform/Database.h"
#include "platform/controls/Keuzelijst.h"

#include <QListView>
#include <QSqlQuery>

namespace {

// Each step finds the next description in the index on (Klantnr,
// Dagboektype, Omschrijving), rather than grouping every line; the limit
// ends the walk after a page.
const QString verschillend = QStringLiteral(
    "WITH RECURSIVE o(x) AS ("
    "SELECT (SELECT MIN(Omschrijving) FROM tblKop WHERE Klantnr = ? AND Dagboektype = ? AND Omschrijving > COALESCE(?, '')) "
    "UNION ALL SELECT (SELECT MIN(Omschrijving) FROM tblKop WHERE Klantnr = ? AND Dagboektype = ? "
    "AND Omschrijving > o.x) FROM o WHERE o.x IS NOT NULL LIMIT ?) "
    "SELECT x FROM o WHERE x IS NOT NULL");

const QString regels = QStringLiteral(
    "SELECT KopId, Omschrijving FROM tblKop WHERE Klantnr = ? AND Dagboektype = ? "
    "ORDER BY Datum DESC, KopId DESC LIMIT ? OFFSET ?");

}  // namespace

Omschrijvingenlijst::Omschrijvingenlijst(QObject* ouder) : QAbstractListModel(ouder) {}

// nullptr when the box has no model yet or has a model of another type.
Omschrijvingenlijst* Omschrijvingenlijst::Van(const Keuzelijst* veld)
{
    return dynamic_cast<Omschrijvingenlijst*>(veld->model());
}

void Omschrijvingenlijst::Vullen(Keuzelijst* veld, const QString& dagboektype, Soort soort)
{
    vullen(veld, soort, dagboektype, soort == Soort::Verschillend ? verschillend : regels, {});
}

void Omschrijvingenlijst::Vullen_Zoekvraag(Keuzelijst* veld, const QString& sql, const QVariantList& waarden)
{
    // The caller's query must return the key in column 0 and the text in column 1; lezen binds its
    // values first, then the page size and the offset.
    vullen(veld, Soort::Zoekvraag, QString(), sql + QStringLiteral(" LIMIT ? OFFSET ?"), waarden);
}

void Omschrijvingenlijst::vullen(Keuzelijst* veld, Soort soort, const QString& dagboektype, const QString& sql,
                                 const QVariantList& waarden)
{
    veld->Clear();
    Omschrijvingenlijst* lijst = Van(veld);
    veld->Lijst_Wijzigen([&] {
        // The model is created once per box and reused by every later fill.
        if (!lijst) {
            lijst = new Omschrijvingenlijst(veld);
            veld->setModel(lijst);
            // Measuring every item to size the box is what made a long list
            // slow; the forms give the box its width.
            veld->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            if (auto* lijstweergave = qobject_cast<QListView*>(veld->view()))
                lijstweergave->setUniformItemSizes(true);
        }
        lijst->beginResetModel();
        lijst->items_.clear();
        lijst->dagboektype_ = dagboektype;
        // Captured here so that later pages keep reading the administration that was current when
        // the box was filled.
        lijst->klantnr_ = Init::Klantnr;
        lijst->soort_ = soort;
        lijst->sql_ = sql;
        lijst->waarden_ = waarden;
        lijst->uitgeput_ = false;
        lijst->endResetModel();
    });
    // The first page; a database that cannot answer leaves the list empty.
    try {
        veld->Lijst_Wijzigen([&] { lijst->lezen(Pagina); });
    } catch (...) {
        lijst->uitgeput_ = true;
        throw;
    }
}

// aantal is the page size given to LIMIT; Index_Van passes -1 with a key in stop. A read that
// returns fewer rows than asked marks the list exhausted, so 32 rows for a page of 50 ends it.
void Omschrijvingenlijst::lezen(int aantal, const QVariant& stop)
{
    if (uitgeput_ || aantal == 0)
        return;
    QVector<Item> nieuw;
    bool gevonden = false;
    const Database& db = Init::Database_Administratie;
    if (soort_ == Soort::Verschillend) {
        // Distinct descriptions carry no offset: the next page starts after the last description
        // already held.
        const QString na = items_.isEmpty() ? QString() : items_.constLast().tekst;
        QSqlQuery query = db.uitvoeren(sql_, {klantnr_, dagboektype_, na, klantnr_, dagboektype_, aantal});
        while (query.next())
            nieuw.append({query.value(0).toString(), 0});
    } else {
        const QVariantList waarden = soort_ == Soort::Regels ? QVariantList{klantnr_, dagboektype_} : waarden_;
        // The offset is the count already held, so with 100 items the next page starts at row 100.
        QSqlQuery query = db.uitvoeren(sql_, waarden + QVariantList{aantal, qlonglong(items_.size())});
        const int gezocht = stop.isValid() ? stop.toInt() : 0;
        // Reading stops at the sought key; any rows after it are fetched again later by the
        // offset.
        while (!gevonden && query.next()) {
            nieuw.append({query.value(1).toString(), query.value(0).toInt()});
            gevonden = stop.isValid() && nieuw.constLast().sleutel == gezocht;
        }
    }
    // A read that stopped at the item it looked for may have more to read.
    if (!gevonden && (aantal < 0 || nieuw.size() < aantal))
        uitgeput_ = true;
    if (nieuw.isEmpty())
        return;
    beginInsertRows({}, int(items_.size()), int(items_.size() + nieuw.size()) - 1);
    items_ += nieuw;
    endInsertRows();
}

int Omschrijvingenlijst::Index_Van(int sleutel)
{
    for (int i = 0; i < items_.size(); ++i) {
        if (items_[i].sleutel == sleutel)
            return i;
    }
    if (uitgeput_)
        return -1;
    // Only the newly read items need checking, because the earlier ones were searched above.
    const int voor = int(items_.size());
    // The parent is the box when vullen created the model.
    auto* veld = qobject_cast<Keuzelijst*>(QObject::parent());
    if (veld)
        veld->Lijst_Wijzigen([&] { lezen(-1, sleutel); });
    else
        lezen(-1, sleutel);
    for (int i = voor; i < items_.size(); ++i) {
        if (items_[i].sleutel == sleutel)
            return i;
    }
    return -1;
}

int Omschrijvingenlijst::rowCount(const QModelIndex& ouder) const
{
    return ouder.isValid() ? 0 : int(items_.size());
}

QVariant Omschrijvingenlijst::data(const QModelIndex& index, int rol) const
{
    if (!index.isValid() || index.row() >= items_.size())
        return {};
    const Item& item = items_[index.row()];
    switch (rol) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // The arrow keys of a closed box step through the items without
        // asking for more: reaching the last one read reads the next page.
        if (index.row() + 1 == items_.size())
            later_lezen();
        return item.tekst;
    case Qt::UserRole:
        return item.sleutel;
    default:
        return {};
    }
}

// Called from the const data(), so the read is queued rather than inserting rows while a view is
// asking for data. gepland_ keeps repeated calls on the last row down to one pending read.
void Omschrijvingenlijst::later_lezen() const
{
    if (uitgeput_ || gepland_)
        return;
    gepland_ = true;
    auto* zelf = const_cast<Omschrijvingenlijst*>(this);
    QMetaObject::invokeMethod(
        zelf,
        [zelf] {
            zelf->gepland_ = false;
            zelf->fetchMore({});
        },
        Qt::QueuedConnection);
}

bool Omschrijvingenlijst::canFetchMore(const QModelIndex& ouder) const
{
    return !ouder.isValid() && !uitgeput_;
}

void Omschrijvingenlijst::fetchMore(const QModelIndex& ouder)
{
    if (ouder.isValid() || uitgeput_)
        return;
    try {
        if (auto* veld = qobject_cast<Keuzelijst*>(QObject::parent()))
            veld->Lijst_Wijzigen([&] { lezen(Pagina); });
        else
            lezen(Pagina);
    } catch (const DatabaseFout&) {
        // Scrolling cannot show a message; the list simply ends here.
        uitgeput_ = true;
    }
}

// Only removing every row is accepted, so removeRows(0, 3) on 3 items clears the list but
// removeRows(1, 2) returns false. Clearing marks the list exhausted, so nothing more is read until
// the next fill.
bool Omschrijvingenlijst::removeRows(int rij, int aantal, const QModelIndex& ouder)
{
    if (ouder.isValid() || rij != 0 || aantal != items_.size())
        return false;
    beginResetModel();
    items_.clear();
    uitgeput_ = true;
    endResetModel();
    return true;
}
