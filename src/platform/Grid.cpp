#include "platform/Grid.h"

#include "platform/GebruikersInstellingen.h"
#include "platform/Locale.h"
#include "platform/Melding.h"
#include "platform/Twips.h"
#include "platform/controls/Toetsen.h"

#include <QAbstractTableModel>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <functional>

// The rows of the grid's query, read as the view asks for them, with the
// display of the grid: formats per column and the Dutch form of numbers and
// dates. Other roles give the stored value.
//
// No statement stays open between two calls. SQLite keeps a shared lock on
// the file for as long as a statement has rows left to give, and while one
// is held no other workplace can commit a write: a window that only showed
// rows would hold up every save and import elsewhere until it was closed.
// So every read here runs its statement to the end, or lets it go, before
// it returns.
//
// Binding reads the fields and the first page, so that a long list shows at
// once, also again after every insert. How many rows there are is read
// (aanvullen), in one statement, once the user goes past the first page (a
// key, the scroll bar taken, the list scrolled to its last row read) or a
// caller asks for rows beyond it: Ctrl+End and the scroll bar then reach
// the real end. The other rows are read a page at a time as they are shown,
// each page one statement, and the pages read are kept (the least recently
// shown go first). Where the query selects the whole rows of one table with
// a key of its own (SELECT * FROM tblKop WHERE ... ORDER BY ...), the count
// is the keys of all rows in the query's order, and a page is read by its
// keys from the table: any page costs the same, also of a query sorted on a
// column without an index. Any other query is read by position (LIMIT and
// OFFSET on the query), fine for the short lists such queries give.
class Gridmodel : public QAbstractTableModel {
public:
    // Rows read in one statement.
    static constexpr int Pagina = 256;
    // Pages kept.
    static constexpr int Bewaard = 64;

    explicit Gridmodel(QObject* ouder) : QAbstractTableModel(ouder) {}

    QHash<int, QString> opmaak;
    // Told the file's path when a read met a damaged file; once per binding.
    std::function<void(const QString& pad)> beschadigd;
    // Told when a page could not be read (the file busy at another
    // workplace): the rows shown empty are to be asked for again later.
    std::function<void()> opnieuw;

    // Reads the fields and the first page of the query. A query that fails
    // throws DatabaseFout and leaves the model as it was; one that meets a
    // damaged file keeps the rows before the damage.
    void binden(const Database& database, const QString& sql, const QVariantList& waarden);
    void leegmaken();
    // Binding reads the first page only; this reads how many rows there are
    // (the keys of all, where rows go by key), in one statement. False when
    // the file cannot be read now.
    bool aanvullen();
    bool volledig() const { return volledig_; }

    const QSqlRecord& velden() const { return velden_; }
    // The stored value of a cell; an invalid QVariant when there is no such
    // row or its page cannot be read.
    QVariant waarde(int rij, int kolom) const;
    // The rows read and kept.
    int gelezen() const;
    // The texts shown in a column by the rows read and kept.
    QStringList gelezenTeksten(int kolom) const;
    // The first row whose field in kolom holds the value (texts without
    // regard to case, numbers as whole numbers), -1 when none does.
    int rijVan(int kolom, const QVariant& gezocht) const;

    int rowCount(const QModelIndex& ouder = {}) const override { return ouder.isValid() ? 0 : aantal_; }
    // The view asks for more when it is scrolled to the last row known.
    bool canFetchMore(const QModelIndex& ouder) const override { return !ouder.isValid() && !volledig_; }
    void fetchMore(const QModelIndex& ouder) override
    {
        if (!ouder.isValid())
            aanvullen();
    }
    int columnCount(const QModelIndex& ouder = {}) const override { return ouder.isValid() ? 0 : velden_.count(); }
    QVariant data(const QModelIndex& index, int rol) const override;
    QVariant headerData(int sectie, Qt::Orientation richting, int rol = Qt::DisplayRole) const override;
    bool setHeaderData(int sectie, Qt::Orientation richting, const QVariant& waarde, int rol = Qt::EditRole) override;
    // The view's search as the user types looks through the rows read,
    // never through every row of a long journal.
    QModelIndexList match(const QModelIndex& begin, int rol, const QVariant& waarde, int aantal,
                          Qt::MatchFlags vlaggen) const override;

    static bool isGetal(const QVariant& waarde)
    {
        switch (waarde.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
            return true;
        default:
            return false;
        }
    }

    static bool isGeheel(const QVariant& waarde)
    {
        return isGetal(waarde) && waarde.typeId() != QMetaType::Double && waarde.typeId() != QMetaType::Float;
    }

private:
    struct Blad {
        QList<QVariantList> rijen;  // an empty row: gone since the keys were read
        quint64 gebruikt = 0;
    };

    // Runs sql and hands each row to elke until it returns false, in one
    // statement that is finished when this returns. The error met, if any.
    QSqlError lezen(const QString& sql, const QVariantList& waarden,
                    const std::function<bool(const QSqlQuery&)>& elke) const;
    // The page, read when it is not kept; nullptr when it cannot be read.
    const Blad* blad(int nummer) const;
    QList<QVariantList> bladLezen(int nummer, QSqlError& fout) const;
    void melden(const QSqlError& fout) const;
    static QVariantList rij(const QSqlQuery& query, int kolommen);

    Database database_;
    QString pad_;
    QString sql_;  // the query as a subquery: "(...)"
    QVariantList waarden_;
    QSqlRecord velden_;
    int aantal_ = 0;
    QHash<int, QVariant> koppen_;
    // By key: the table, its key's column and the keys of the rows.
    QString tabel_;
    int sleutelkolom_ = -1;
    QList<qint64> sleutels_;
    // Whether aantal_ (and the keys) are known; the first page is read.
    bool volledig_ = true;
    mutable QHash<int, Blad> bladen_;
    mutable quint64 klok_ = 0;
    mutable bool gemeld_ = false;
};

namespace {

QString fouttekst(const QSqlError& fout, const QString& sql, bool voorbereiden)
{
    return (voorbereiden ? QStringLiteral("Fout in opdracht aan de database: %1\n%2")
                         : QStringLiteral("Fout bij het uitvoeren van een opdracht op de database: %1\n%2"))
        .arg(fout.text(), sql);
}

// The key of a table whose rows are the rows of the query: the query's
// fields are the table's columns, in their order, and the table has a whole
// number of its own as key. -1 when it has none or the fields are others.
int sleutelVan(const Database& database, const QSqlRecord& velden, QString& tabel)
{
    if (velden.isEmpty())
        return -1;
    tabel = velden.field(0).tableName();
    for (int k = 0; k < velden.count(); ++k)
        if (tabel.isEmpty() || velden.field(k).tableName().compare(tabel, Qt::CaseInsensitive) != 0)
            return -1;
    QSqlQuery kolommen =
        database.uitvoeren(QStringLiteral("SELECT name, type, pk FROM pragma_table_info(?)"), {tabel});
    int sleutel = -1;
    int k = 0;
    for (; kolommen.next(); ++k) {
        if (k >= velden.count() || kolommen.value(0).toString().compare(velden.fieldName(k), Qt::CaseInsensitive) != 0)
            return -1;
        if (kolommen.value(2).toInt() == 0)
            continue;
        // A key of more columns names no row by one of them.
        if (sleutel >= 0 || kolommen.value(1).toString().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) != 0)
            return -1;
        sleutel = k;
    }
    return k == velden.count() ? sleutel : -1;
}

}  // namespace

QSqlError Gridmodel::lezen(const QString& sql, const QVariantList& waarden,
                           const std::function<bool(const QSqlQuery&)>& elke) const
{
    QSqlQuery query(database_.qt());
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        return query.lastError();
    for (const QVariant& waarde : waarden)
        query.addBindValue(waarde);
    if (!query.exec())
        return query.lastError();
    while (query.next()) {
        if (!elke(query))
            return {};
    }
    return query.lastError();
}

QVariantList Gridmodel::rij(const QSqlQuery& query, int kolommen)
{
    QVariantList waarden;
    waarden.reserve(kolommen);
    for (int k = 0; k < kolommen; ++k)
        waarden << query.value(k);
    return waarden;
}

void Gridmodel::binden(const Database& database, const QString& sql, const QVariantList& waarden)
{
    // A line end before the closing parenthesis ends a comment that may
    // close the query.
    QString vraag = sql.trimmed();
    while (vraag.endsWith(QLatin1Char(';')))
        vraag = vraag.chopped(1).trimmed();
    vraag = QLatin1Char('(') + vraag + QStringLiteral("\n)");

    // The fields and the first page, and one row more to tell whether there
    // are more.
    QSqlRecord velden;
    QList<QVariantList> eerste;
    QSqlError fout;
    {
        QSqlQuery query(database.qt());
        query.setForwardOnly(true);
        if (!query.prepare(QStringLiteral("SELECT * FROM ") + vraag + QStringLiteral(" LIMIT ?")))
            throw DatabaseFout::Van(query.lastError(), database.pad(), fouttekst(query.lastError(), sql, true));
        for (const QVariant& waarde : waarden)
            query.addBindValue(waarde);
        query.addBindValue(Pagina + 1);
        if (!query.exec())
            throw DatabaseFout::Van(query.lastError(), database.pad(), fouttekst(query.lastError(), sql, false));
        velden = query.record();
        while (query.next())
            eerste << rij(query, velden.count());
        fout = query.lastError();
    }
    // A damaged file shows the rows before the damage.
    if (fout.isValid() && !DatabaseFout::Beschadiging(fout))
        throw DatabaseFout::Van(fout, database.pad(), fouttekst(fout, sql, false));
    QString tabel;
    const int sleutelkolom = sleutelVan(database, velden, tabel);

    beginResetModel();
    database_ = database;
    pad_ = database.pad();
    sql_ = vraag;
    waarden_ = waarden;
    velden_ = velden;
    koppen_.clear();
    tabel_ = tabel;
    sleutelkolom_ = sleutelkolom;
    sleutels_.clear();
    bladen_.clear();
    gemeld_ = false;
    volledig_ = eerste.size() <= Pagina || fout.isValid();
    if (!volledig_)
        eerste.removeLast();
    aantal_ = int(eerste.size());
    if (volledig_ && sleutelkolom_ >= 0)
        for (const QVariantList& r : eerste)
            sleutels_ << r.value(sleutelkolom_).toLongLong();
    bladen_[0].rijen = std::move(eerste);
    endResetModel();
    if (fout.isValid())
        melden(fout);
}

bool Gridmodel::aanvullen()
{
    if (volledig_)
        return true;
    if (pad_.isEmpty() || database_.pad() != pad_)
        return false;
    QList<qint64> sleutels;
    int aantal = 0;
    QSqlError fout;
    if (sleutelkolom_ >= 0) {
        fout = lezen(QStringLiteral("SELECT ") + Database::naam(velden_.fieldName(sleutelkolom_)) +
                         QStringLiteral(" FROM ") + sql_,
                     waarden_, [&sleutels](const QSqlQuery& q) {
                         sleutels << q.value(0).toLongLong();
                         return true;
                     });
        aantal = int(sleutels.size());
    } else {
        fout = lezen(QStringLiteral("SELECT COUNT(*) FROM ") + sql_, waarden_, [&aantal](const QSqlQuery& q) {
            aantal = q.value(0).toInt();
            return false;
        });
        // A damaged file counts no rows: as many as can be read before
        // the damage are shown.
        if (fout.isValid() && DatabaseFout::Beschadiging(fout)) {
            aantal = 0;
            fout = lezen(QStringLiteral("SELECT * FROM ") + sql_, waarden_, [&aantal](const QSqlQuery&) {
                ++aantal;
                return true;
            });
        }
    }
    if (fout.isValid() && !DatabaseFout::Beschadiging(fout)) {
        // Read again a moment later, when another workplace lets go of
        // the file.
        if (opnieuw && DatabaseFout::Storing_Van(fout, pad_) == DatabaseFout::Storing::Bezet)
            opnieuw();
        return false;
    }
    volledig_ = true;
    sleutels_ = std::move(sleutels);
    // The first page as the keys order it: rows that sort alike may come
    // in another order in a read of all of them.
    if (sleutelkolom_ >= 0) {
        const QList<QVariantList>& eerste = bladen_[0].rijen;
        for (int r = 0; r < eerste.size(); ++r) {
            if (r >= sleutels_.size() || eerste[r].value(sleutelkolom_).toLongLong() != sleutels_[r]) {
                bladen_.remove(0);
                Q_EMIT dataChanged(index(0, 0), index(aantal_ - 1, columnCount() - 1));
                break;
            }
        }
    }
    if (aantal > aantal_) {
        beginInsertRows({}, aantal_, aantal - 1);
        aantal_ = aantal;
        endInsertRows();
    } else if (aantal < aantal_) {
        beginRemoveRows({}, aantal, aantal_ - 1);
        aantal_ = aantal;
        bladen_.clear();
        endRemoveRows();
    }
    if (fout.isValid())
        melden(fout);
    return true;
}

void Gridmodel::leegmaken()
{
    beginResetModel();
    database_ = Database();
    pad_.clear();
    sql_.clear();
    waarden_.clear();
    velden_ = QSqlRecord();
    aantal_ = 0;
    koppen_.clear();
    tabel_.clear();
    sleutelkolom_ = -1;
    sleutels_.clear();
    bladen_.clear();
    volledig_ = true;
    endResetModel();
}

void Gridmodel::melden(const QSqlError& fout) const
{
    if (!gemeld_ && beschadigd && DatabaseFout::Beschadiging(fout)) {
        gemeld_ = true;
        beschadigd(pad_);
    }
}

QList<QVariantList> Gridmodel::bladLezen(int nummer, QSqlError& fout) const
{
    const int begin = nummer * Pagina;
    const int einde = std::min(aantal_, begin + Pagina);
    const int kolommen = velden_.count();
    QList<QVariantList> rijen;
    if (sleutelkolom_ < 0) {
        fout = lezen(QStringLiteral("SELECT * FROM ") + sql_ + QStringLiteral(" LIMIT ? OFFSET ?"),
                     waarden_ + QVariantList{einde - begin, begin}, [&](const QSqlQuery& q) {
                         rijen << rij(q, kolommen);
                         return true;
                     });
        // Rows gone since the count show empty.
        rijen.resize(einde - begin);
        return rijen;
    }
    // The rows by their keys, in the query's order; a key twice (a row
    // the query gives twice) is the same row twice.
    QVariantList sleutels;
    QStringList plaatsen;
    for (int r = begin; r < einde; ++r) {
        sleutels << sleutels_[r];
        plaatsen << QStringLiteral("?");
    }
    QHash<qint64, QVariantList> opSleutel;
    fout = lezen(QStringLiteral("SELECT * FROM ") + Database::naam(tabel_) + QStringLiteral(" WHERE ") +
                     Database::naam(velden_.fieldName(sleutelkolom_)) + QStringLiteral(" IN (") +
                     plaatsen.join(QLatin1Char(',')) + QLatin1Char(')'),
                 sleutels, [&](const QSqlQuery& q) {
                     opSleutel.insert(q.value(sleutelkolom_).toLongLong(), rij(q, kolommen));
                     return true;
                 });
    rijen.reserve(einde - begin);
    for (int r = begin; r < einde; ++r)
        rijen << opSleutel.value(sleutels_[r]);
    return rijen;
}

const Gridmodel::Blad* Gridmodel::blad(int nummer) const
{
    if (const auto bewaard = bladen_.find(nummer); bewaard != bladen_.end()) {
        bewaard->gebruikt = ++klok_;
        return &*bewaard;
    }
    // Nothing is read for another administration opened under the same
    // connection since the binding (its rows are not this grid's), nor
    // before the count: until then only the first page is known, and kept.
    if (pad_.isEmpty() || database_.pad() != pad_ || !volledig_)
        return nullptr;
    QSqlError fout;
    QList<QVariantList> rijen = bladLezen(nummer, fout);
    if (fout.isValid()) {
        melden(fout);
        if (opnieuw && DatabaseFout::Storing_Van(fout, pad_) == DatabaseFout::Storing::Bezet)
            opnieuw();
        return nullptr;
    }
    if (bladen_.size() >= Bewaard) {
        auto oudste = bladen_.begin();
        for (auto b = bladen_.begin(); b != bladen_.end(); ++b)
            if (b->gebruikt < oudste->gebruikt)
                oudste = b;
        bladen_.erase(oudste);
    }
    Blad& nieuw = bladen_[nummer];
    nieuw.rijen = std::move(rijen);
    nieuw.gebruikt = ++klok_;
    return &nieuw;
}

QVariant Gridmodel::waarde(int rij, int kolom) const
{
    if (rij < 0 || rij >= aantal_ || kolom < 0 || kolom >= velden_.count())
        return {};
    const Blad* b = blad(rij / Pagina);
    if (!b)
        return {};
    const qsizetype plek = rij % Pagina;
    return plek < b->rijen.size() ? b->rijen.at(plek).value(kolom) : QVariant();
}

int Gridmodel::gelezen() const
{
    int aantal = 0;
    for (const Blad& b : bladen_)
        aantal += int(b.rijen.size());
    return aantal;
}

QStringList Gridmodel::gelezenTeksten(int kolom) const
{
    QStringList teksten;
    for (const Blad& b : bladen_)
        for (const QVariantList& r : b.rijen)
            teksten << Grid::Weergave(r.value(kolom), opmaak.value(kolom));
    return teksten;
}

int Gridmodel::rijVan(int kolom, const QVariant& gezocht) const
{
    if (kolom < 0 || kolom >= velden_.count() || pad_.isEmpty() || database_.pad() != pad_)
        return -1;
    const bool tekst = gezocht.typeId() == QMetaType::QString;
    if (kolom == sleutelkolom_ && !tekst)
        return int(sleutels_.indexOf(gezocht.toLongLong()));
    // Read by key, the row found is told by its key: rows that sort alike
    // may come in another order in a read of other columns.
    const bool opSleutel = sleutelkolom_ >= 0;
    QString sql = QStringLiteral("SELECT ") + Database::naam(velden_.fieldName(kolom));
    if (opSleutel)
        sql += QStringLiteral(", ") + Database::naam(velden_.fieldName(sleutelkolom_));
    int rij = -1;
    int gelezen = 0;
    const QSqlError fout = lezen(sql + QStringLiteral(" FROM ") + sql_, waarden_, [&](const QSqlQuery& q) {
        const QVariant w = q.value(0);
        const bool gevonden = tekst ? w.toString().compare(gezocht.toString(), Qt::CaseInsensitive) == 0
                                    : w.toLongLong() == gezocht.toLongLong();
        if (gevonden)
            rij = opSleutel ? int(sleutels_.indexOf(q.value(1).toLongLong())) : gelezen;
        ++gelezen;
        return !gevonden;
    });
    melden(fout);
    return rij < aantal_ ? rij : -1;
}

QVariant Gridmodel::data(const QModelIndex& index, int rol) const
{
    if (!index.isValid())
        return {};
    switch (rol) {
    case Qt::DisplayRole:
        return Grid::Weergave(waarde(index.row(), index.column()), opmaak.value(index.column()));
    case Qt::EditRole:
        return waarde(index.row(), index.column());
    case Qt::TextAlignmentRole:
        if (isGetal(waarde(index.row(), index.column())))
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant Gridmodel::headerData(int sectie, Qt::Orientation richting, int rol) const
{
    if (richting == Qt::Horizontal && (rol == Qt::DisplayRole || rol == Qt::EditRole) && sectie >= 0 &&
        sectie < velden_.count())
        return koppen_.value(sectie, velden_.fieldName(sectie));
    return QAbstractTableModel::headerData(sectie, richting, rol);
}

bool Gridmodel::setHeaderData(int sectie, Qt::Orientation richting, const QVariant& waarde, int rol)
{
    if (richting != Qt::Horizontal || (rol != Qt::DisplayRole && rol != Qt::EditRole) || sectie < 0 ||
        sectie >= velden_.count())
        return false;
    koppen_.insert(sectie, waarde);
    Q_EMIT headerDataChanged(richting, sectie, sectie);
    return true;
}

QModelIndexList Gridmodel::match(const QModelIndex& begin, int rol, const QVariant& waarde, int aantal,
                                 Qt::MatchFlags vlaggen) const
{
    QModelIndexList gevonden;
    if (!begin.isValid() || rol != Qt::DisplayRole)
        return gevonden;
    QList<int> rijen;
    for (auto b = bladen_.cbegin(); b != bladen_.cend(); ++b)
        for (int r = 0; r < b->rijen.size(); ++r)
            rijen << b.key() * Pagina + r;
    std::sort(rijen.begin(), rijen.end());
    // From the start row on, and past the end from the top when asked.
    std::stable_partition(rijen.begin(), rijen.end(), [&](int r) { return r >= begin.row(); });
    if (!(vlaggen & Qt::MatchWrap))
        rijen.erase(std::remove_if(rijen.begin(), rijen.end(), [&](int r) { return r < begin.row(); }), rijen.end());
    const QString gezocht = waarde.toString();
    const Qt::CaseSensitivity hoofdletters = (vlaggen & Qt::MatchCaseSensitive) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int r : rijen) {
        const QModelIndex i = index(r, begin.column());
        const QString tekst = data(i, rol).toString();
        const bool past = (vlaggen & Qt::MatchStartsWith) ? tekst.startsWith(gezocht, hoofdletters)
                                                          : tekst.compare(gezocht, hoofdletters) == 0;
        if (past) {
            gevonden << i;
            if (aantal > 0 && gevonden.size() >= aantal)
                break;
        }
    }
    return gevonden;
}

namespace {

// The room the style keeps around a cell's text.
int celmarge(const QTableView& grid)
{
    return 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 6;
}

}  // namespace

Grid::Grid(QWidget* ouder) : QTableView(ouder), model_(new Gridmodel(this))
{
    setModel(model_);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSortingEnabled(false);
    setAlternatingRowColors(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int kolom) { Q_EMIT HeadClick(kolom, Veld(kolom)); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &Grid::kolomGeresized);
    connect(this, &QAbstractItemView::clicked, this, [this] { Q_EMIT Click(); });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { Q_EMIT RowColChange(); });
    // The scroll bar taken to be dragged spans every row of the list.
    connect(verticalScrollBar(), &QScrollBar::sliderPressed, this, [this] { model_->aanvullen(); });
    // The view reads while it lays out or paints: the message waits until
    // that is done.
    model_->beschadigd = [this](const QString& pad) {
        QTimer::singleShot(0, this, [tekst = DatabaseFout::Beschadigd(pad)] {
            Melding::Toon(tekst, Melding::Stijl::Kritiek);
        });
    };
    // Rows another workplace kept from being read (while it commits) are
    // asked for again a moment later, once.
    model_->opnieuw = [this] {
        if (opnieuwGepland_)
            return;
        opnieuwGepland_ = true;
        QTimer::singleShot(1000, this, [this] {
            opnieuwGepland_ = false;
            viewport()->update();
        });
    };
}

Grid::Grid(const QString& naam, QWidget* ouder) : Grid(ouder)
{
    setObjectName(naam);
}

Grid::~Grid()
{
    // No resizing while the columns go counts as the user's.
    ++zelf_;
}

// ---- binding -------------------------------------------------------------

void Grid::Binden(const Database& database, const QString& sql, const QVariantList& waarden)
{
    if (!database.isOpen())
        throw DatabaseFout(QStringLiteral("Er is geen database geopend."));
    ++zelf_;
    try {
        model_->binden(database, sql, waarden);
    } catch (...) {
        --zelf_;
        throw;
    }
    model_->opmaak.clear();
    breedste_.clear();
    const QSqlRecord& velden = model_->velden();
    for (int k = 0; k < velden.count(); ++k) {
        setColumnHidden(k, false);
        setColumnWidth(k, horizontalHeader()->defaultSectionSize());
        if (const Onthouden* o = onthouden(velden.fieldName(k))) {
            if (const int twips = Bewaarde_Breedte(o->veld); twips > 0) {
                setColumnWidth(k, Twips::Naar_Pixels(twips));
                if (Is_Rekveld(o->veld))
                    gekozen_ = Twips::Naar_Pixels(twips);
            }
        }
    }
    --zelf_;
    Zet_Huidige_Rij(0);
    Breedtes_Passend();
}

void Grid::Ontbinden()
{
    ++zelf_;
    model_->leegmaken();
    breedste_.clear();
    --zelf_;
}

// ---- rows ------------------------------------------------------------------

bool Grid::Leeg() const
{
    return model_->rowCount() == 0;
}

int Grid::Rijen_Geladen() const
{
    return model_->gelezen();
}

int Grid::Aantal_Rijen() const
{
    model_->aanvullen();
    return model_->rowCount();
}

int Grid::Huidige_Rij() const
{
    const QModelIndex huidig = currentIndex();
    return huidig.isValid() ? huidig.row() : -1;
}

bool Grid::Zet_Huidige_Rij(int rij)
{
    if (rij < 0)
        return false;
    if (rij >= model_->rowCount())
        model_->aanvullen();
    if (rij >= model_->rowCount())
        return false;
    int kolom = currentIndex().isValid() ? currentIndex().column() : -1;
    if (kolom < 0 || isColumnHidden(kolom))
        kolom = eersteZichtbareKolom();
    if (kolom < 0)
        return false;
    const QModelIndex index = model_->index(rij, kolom);
    QItemSelectionModel::SelectionFlags vlaggen = QItemSelectionModel::ClearAndSelect;
    if (heleRij_)
        vlaggen |= QItemSelectionModel::Rows;
    selectionModel()->setCurrentIndex(index, vlaggen);
    scrollTo(index);
    return true;
}

QVariant Grid::Waarde(const QString& veld) const
{
    return model_->waarde(Huidige_Rij(), Kolom_Index(veld));
}

int Grid::Rij_Van(const QString& veld, const QVariant& waarde) const
{
    model_->aanvullen();
    return model_->rijVan(Kolom_Index(veld), waarde);
}

QVariant Grid::Waarde(int rij, const QString& veld) const
{
    if (rij >= model_->rowCount())
        model_->aanvullen();
    return model_->waarde(rij, Kolom_Index(veld));
}

QString Grid::Tekst(int rij, const QString& veld) const
{
    const int kolom = Kolom_Index(veld);
    if (kolom < 0)
        return {};
    return Weergave(Waarde(rij, veld), model_->opmaak.value(kolom));
}

// ---- columns ---------------------------------------------------------------

int Grid::Kolom_Index(const QString& veld) const
{
    const QSqlRecord& velden = model_->velden();
    for (int k = 0; k < velden.count(); ++k) {
        if (velden.fieldName(k).compare(veld, Qt::CaseInsensitive) == 0)
            return k;
    }
    return -1;
}

QString Grid::Veld(int kolom) const
{
    return model_->velden().fieldName(kolom);
}

int Grid::Aantal_Kolommen() const
{
    return model_->columnCount();
}

void Grid::Kolom_Bijschrift(const QString& veld, const QString& bijschrift)
{
    if (const int k = Kolom_Index(veld); k >= 0) {
        model_->setHeaderData(k, Qt::Horizontal, bijschrift);
        Breedtes_Passend();
    }
}

QString Grid::Kolom_Bijschrift(const QString& veld) const
{
    const int k = Kolom_Index(veld);
    return k >= 0 ? model_->headerData(k, Qt::Horizontal).toString() : QString();
}

void Grid::Kolom_Zichtbaar(const QString& veld, bool zichtbaar)
{
    const int k = Kolom_Index(veld);
    if (k < 0)
        return;
    ++zelf_;
    setColumnHidden(k, !zichtbaar);
    --zelf_;
    // The current cell moves off a column that is hidden.
    if (!zichtbaar && currentIndex().isValid() && currentIndex().column() == k)
        Zet_Huidige_Rij(currentIndex().row());
    Breedtes_Passend();
}

bool Grid::Kolom_Zichtbaar(const QString& veld) const
{
    const int k = Kolom_Index(veld);
    return k >= 0 && !isColumnHidden(k);
}

void Grid::Kolom_Breedte(const QString& veld, int twips)
{
    const int k = Kolom_Index(veld);
    if (k < 0)
        return;
    ++zelf_;
    setColumnWidth(k, Twips::Naar_Pixels(twips));
    --zelf_;
    Breedtes_Passend();
}

int Grid::Kolom_Breedte(const QString& veld) const
{
    const int k = Kolom_Index(veld);
    return k >= 0 ? Twips::Van_Pixels(columnWidth(k)) : 0;
}

void Grid::Kolom_Formaat(const QString& veld, const QString& opmaak)
{
    const int k = Kolom_Index(veld);
    if (k < 0)
        return;
    model_->opmaak.insert(k, opmaak);
    Breedtes_Passend();
    viewport()->update();
}

QString Grid::Kolom_Formaat(const QString& veld) const
{
    return model_->opmaak.value(Kolom_Index(veld));
}

void Grid::Indelen(const QList<Kolom>& kolommen)
{
    const int huidigeRij = Huidige_Rij();
    ++zelf_;
    for (int k = 0; k < Aantal_Kolommen(); ++k)
        setColumnHidden(k, true);
    for (const Kolom& kolom : kolommen) {
        const int k = Kolom_Index(kolom.veld);
        if (k < 0)
            continue;
        setColumnHidden(k, false);
        model_->setHeaderData(k, Qt::Horizontal, kolom.bijschrift);
        model_->opmaak.insert(k, kolom.opmaak);
        if (!kolom.breedste.isEmpty())
            breedste_.insert(k, kolom.breedste);
        else
            breedste_.remove(k);
        int twips = onthouden(kolom.veld) ? Bewaarde_Breedte(kolom.veld) : 0;
        if (twips > 0 && Is_Rekveld(kolom.veld))
            gekozen_ = Twips::Naar_Pixels(twips);
        if (twips <= 0)
            twips = kolom.breedte;
        if (twips > 0)
            setColumnWidth(k, Twips::Naar_Pixels(twips));
    }
    --zelf_;
    if (huidigeRij >= 0)
        Zet_Huidige_Rij(huidigeRij);
    Breedtes_Passend();
    viewport()->update();
}

int Grid::eersteZichtbareKolom() const
{
    for (int k = 0; k < Aantal_Kolommen(); ++k) {
        if (!isColumnHidden(k))
            return k;
    }
    return -1;
}

// ---- remembered widths -----------------------------------------------------

void Grid::Breedte_Onthouden(const QString& sectie, const QString& veld)
{
    for (Onthouden& o : onthouden_) {
        if (o.veld.compare(veld, Qt::CaseInsensitive) == 0) {
            o.sectie = sectie;
            return;
        }
    }
    onthouden_.append({sectie, veld});
}

const Grid::Onthouden* Grid::onthouden(const QString& veld) const
{
    for (const Onthouden& o : onthouden_) {
        if (o.veld.compare(veld, Qt::CaseInsensitive) == 0)
            return &o;
    }
    return nullptr;
}

int Grid::Bewaarde_Breedte(const QString& veld) const
{
    const Onthouden* o = onthouden(veld);
    if (!o)
        return 0;
    const std::optional<int> twips = GebruikersInstellingen::Lezen_Getal(o->sectie, o->veld);
    return twips && *twips > 0 ? *twips : 0;
}

void Grid::breedteOpslaan(const Onthouden& o)
{
    const int k = Kolom_Index(o.veld);
    if (k < 0 || isColumnHidden(k))
        return;
    if (const int twips = Gekozen_Breedte(o.veld); twips > 0)
        GebruikersInstellingen::Schrijven_Getal(o.sectie, o.veld, twips);
}

void Grid::Gekozen_Breedte(const QString& veld, int twips)
{
    const int k = Kolom_Index(veld);
    if (k < 0 || twips <= 0)
        return;
    if (Is_Rekveld(veld))
        gekozen_ = Twips::Naar_Pixels(twips);
    Kolom_Breedte(veld, twips);
}

int Grid::Gekozen_Breedte(const QString& veld) const
{
    if (Is_Rekveld(veld))
        return gekozen_ > 0 ? Twips::Van_Pixels(gekozen_) : 0;
    return Kolom_Breedte(veld);
}

void Grid::Breedtes_Opslaan()
{
    for (const Onthouden& o : onthouden_)
        breedteOpslaan(o);
}

void Grid::kolomGeresized(int kolom, int, int nieuw)
{
    if (zelf_ > 0 || nieuw <= 0 || isColumnHidden(kolom))
        return;
    // Not narrower than its heading and values, even by the user's hand.
    if (const int minimum = Minimale_Breedte(kolom); nieuw < minimum) {
        ++zelf_;
        setColumnWidth(kolom, minimum);
        --zelf_;
    }
    const QString veld = Veld(kolom);
    if (kolom == Rekkolom())
        gekozen_ = columnWidth(kolom);
    if (const Onthouden* o = onthouden(veld))
        breedteOpslaan(*o);
    // The description column takes what the others now leave.
    if (kolom != Rekkolom())
        Breedtes_Passend();
    Q_EMIT ColResize(kolom, veld);
}

// ---- widths that fit -----------------------------------------------------------

int Grid::Minimale_Breedte(int kolom) const
{
    if (kolom < 0 || kolom >= Aantal_Kolommen())
        return 0;
    // The room the style keeps around a heading's text.
    const int kopmarge = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader()) + 6;
    const QString kop = model_->headerData(kolom, Qt::Horizontal).toString();
    int breedte = horizontalHeader()->fontMetrics().horizontalAdvance(kop) + kopmarge;
    const QString voorbeeld = breedste_.contains(kolom)
                                  ? breedste_.value(kolom)
                                  : Weergave(Breedste_Waarde(kolom), model_->opmaak.value(kolom));
    if (!voorbeeld.isEmpty())
        breedte = std::max(breedte, fontMetrics().horizontalAdvance(voorbeeld) + celmarge(*this));
    return breedte;
}

QVariant Grid::Breedste_Waarde(int kolom) const
{
    // What the column holds, from the first row where there is one (rows
    // are never all read to measure them), else from the field's type.
    const QString veld = Veld(kolom);
    QVariant waarde;
    if (model_->rowCount() > 0)
        waarde = model_->waarde(0, kolom);
    const QMetaType type =
        waarde.isValid() && !waarde.isNull() ? waarde.metaType() : model_->velden().field(kolom).metaType();
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}"));
    const bool datum = veld.contains(QLatin1String("Datum"), Qt::CaseInsensitive) ||
                       (waarde.typeId() == QMetaType::QString && iso.match(waarde.toString()).hasMatch());
    if (datum)
        return QStringLiteral("2026-12-31");
    const QString opmaak = model_->opmaak.value(kolom);
    switch (type.id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // A number shown whole (a bank account number of ten digits), or
        // an amount up to 9.999.999,99 and its minus.
        if (!opmaak.isEmpty() && !opmaak.contains(QLatin1Char('.')) && opmaak != QLatin1String("Yes/No"))
            return 9999999999.0;
        return -9999999.99;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        // A whole number as long as the books keep them (ten digits, such as
        // an invoice number); in a column that shows amounts, an amount.
        if (opmaak.contains(QLatin1Char('.')))
            return -9999999.99;
        return 9999999999LL;
    default:
        return {};
    }
}

bool Grid::Is_Rekveld(const QString& veld) const
{
    return veld.compare(rekveld_, Qt::CaseInsensitive) == 0;
}

void Grid::Rekveld_Zetten(const QString& veld)
{
    rekveld_ = veld;
    gekozen_ = 0;
    Breedtes_Passend();
}

int Grid::Rekkolom() const
{
    const int k = Kolom_Index(rekveld_);
    return k >= 0 && !isColumnHidden(k) ? k : -1;
}

int Grid::Leesbare_Breedte() const
{
    return fontMetrics().averageCharWidth() * 25;
}

int Grid::Breedste_Gelezen(int kolom) const
{
    int breedte = 0;
    for (const QString& tekst : model_->gelezenTeksten(kolom))
        breedte = std::max(breedte, fontMetrics().horizontalAdvance(tekst));
    return breedte == 0 ? 0 : breedte + celmarge(*this);
}

QSize Grid::Benodigde_Grootte() const
{
    const int rek = Rekkolom();
    int breedte = 0;
    for (int k = 0; k < Aantal_Kolommen(); ++k) {
        if (isColumnHidden(k))
            continue;
        if (k == rek)
            // Room for the longest description of the rows read (the rows
            // already fetched, never the whole query), at least one of forty
            // characters, or the width the user chose.
            breedte += std::max({Minimale_Breedte(k), fontMetrics().averageCharWidth() * 40, gekozen_,
                                 Breedste_Gelezen(k)});
        else
            breedte += std::max(columnWidth(k), Minimale_Breedte(k));
    }
    const int schuifbalk = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int rand = 2 * frameWidth();
    breedte += rand + schuifbalk + (verticalHeader()->isHidden() ? 0 : verticalHeader()->sizeHint().width());
    const int aantal = Rijen_Geladen();
    int hoogte = rand + schuifbalk + (horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sizeHint().height());
    hoogte += std::max(aantal, 1) * verticalHeader()->defaultSectionSize();
    return {breedte, hoogte};
}

void Grid::Breedtes_Passend()
{
    // Measured in the font the grid shows, so only once it is shown.
    if (!isVisible())
        return;
    ++zelf_;
    int anderen = 0;
    const int rek = Rekkolom();
    for (int k = 0; k < Aantal_Kolommen(); ++k) {
        if (isColumnHidden(k))
            continue;
        if (const int minimum = Minimale_Breedte(k); columnWidth(k) < minimum)
            setColumnWidth(k, minimum);
        if (k != rek)
            anderen += columnWidth(k);
    }
    // The description takes the width the other columns leave, and at least
    // the width the user gave it. Where they leave little, it keeps room for
    // a description one can read and the grid scrolls.
    if (rek >= 0) {
        const int rest = viewport()->width() - anderen;
        setColumnWidth(rek, std::max({Minimale_Breedte(rek), Leesbare_Breedte(), rest, gekozen_}));
    }
    --zelf_;
}

void Grid::showEvent(QShowEvent* tonen)
{
    QTableView::showEvent(tonen);
    Breedtes_Passend();
}

void Grid::resizeEvent(QResizeEvent* maat)
{
    QTableView::resizeEvent(maat);
    Breedtes_Passend();
}

// ---- marking and events ------------------------------------------------------

void Grid::Hele_Rij_Markeren()
{
    if (heleRij_)
        return;
    heleRij_ = true;
    setSelectionBehavior(QAbstractItemView::SelectRows);
    if (currentIndex().isValid())
        selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void Grid::keyPressEvent(QKeyEvent* toets)
{
    if (!Toets::KeyDown_Melden(this, toets)) {
        toets->accept();
        return;
    }
    // The keys that move down may go past the first page: they go by every
    // row of the list (Ctrl+End to the real last one). Others leave a long
    // list uncounted.
    switch (toets->key()) {
    case Qt::Key_Down:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Tab:
        model_->aanvullen();
        break;
    default:
        break;
    }
    // Nothing of a grid goes to the clipboard: cutting or copying there
    // leaves it empty.
    if (toets->matches(QKeySequence::Copy) || toets->matches(QKeySequence::Cut)) {
        QGuiApplication::clipboard()->clear();
        toets->accept();
        return;
    }
    QTableView::keyPressEvent(toets);
}

void Grid::keyReleaseEvent(QKeyEvent* toets)
{
    Toets::KeyUp_Melden(this, toets);
    QTableView::keyReleaseEvent(toets);
}

void Grid::mouseDoubleClickEvent(QMouseEvent* muis)
{
    QTableView::mouseDoubleClickEvent(muis);
    Q_EMIT DblClick();
}

void Grid::focusInEvent(QFocusEvent* focus)
{
    QTableView::focusInEvent(focus);
    if (Toets::Telt_Als_Focuswissel(focus->reason()))
        Q_EMIT GotFocus();
}

void Grid::focusOutEvent(QFocusEvent* focus)
{
    QTableView::focusOutEvent(focus);
    if (Toets::Telt_Als_Focuswissel(focus->reason()))
        Q_EMIT LostFocus();
}

// ---- display -----------------------------------------------------------------

QString Grid::Weergave(const QVariant& waarde, const QString& opmaak)
{
    // A Boolean column shown as a word rather than as 0 or 1; empty is no.
    if (opmaak == QLatin1String("Yes/No"))
        return waarde.isValid() && waarde.toDouble() != 0 ? QStringLiteral("Ja") : QStringLiteral("Nee");
    if (!waarde.isValid() || waarde.isNull())
        return {};
    if (Gridmodel::isGetal(waarde)) {
        if (opmaak.isEmpty() && Gridmodel::isGeheel(waarde))
            return QString::number(waarde.toLongLong());
        return Locale::Formaat(waarde.toDouble(), opmaak, true);
    }
    const QString tekst = waarde.toString();
    // Dates are stored as ISO text; on screen they are Dutch.
    static const QRegularExpression iso(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}( \\d{2}:\\d{2}:\\d{2})?$"));
    if (iso.match(tekst).hasMatch()) {
        if (tekst.size() == 10) {
            const QDate datum = Locale::Van_Iso(tekst);
            if (datum.isValid())
                return opmaak.isEmpty() ? Locale::Datum(datum) : Locale::Datum_Formaat(datum, opmaak);
        } else {
            const QDateTime moment = Locale::Van_Iso_Tijd(tekst);
            if (moment.isValid())
                return opmaak.isEmpty() ? Locale::Datum(moment.date()) + moment.toString(QStringLiteral(" HH:mm:ss"))
                                        : Locale::Datum_Formaat(moment, opmaak);
        }
    }
    return opmaak.isEmpty() ? tekst : Locale::Formaat_Tekst(tekst, opmaak, true);
}
