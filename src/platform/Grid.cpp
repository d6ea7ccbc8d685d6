#include "platform/Grid.h"

#include "platform/GebruikersInstellingen.h"
#include "platform/Locale.h"
#include "platform/Melding.h"
#include "platform/Twips.h"
#include "platform/controls/Toetsen.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QHash>
#include <QHeaderView>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

#include <algorithm>
#include <functional>

// The query model with the display of the grid: formats per column and the
// Dutch form of numbers and dates. Other roles give the stored value.
class Gridmodel : public QSqlQueryModel {
public:
    using QSqlQueryModel::QSqlQueryModel;

    QHash<int, QString> opmaak;
    // Told when a fetch of rows met a damaged file; once per binding.
    std::function<void()> beschadigd;
    bool gemeld = false;

    // Rows are fetched as they are shown; a fetch that fails ends the rows
    // there without a word from Qt.
    void fetchMore(const QModelIndex& ouder = QModelIndex()) override
    {
        QSqlQueryModel::fetchMore(ouder);
        if (!gemeld && beschadigd && DatabaseFout::Beschadiging(query().lastError())) {
            gemeld = true;
            beschadigd();
        }
    }

    QVariant data(const QModelIndex& index, int rol) const override
    {
        if (rol == Qt::DisplayRole)
            return Grid::Weergave(QSqlQueryModel::data(index, Qt::DisplayRole), opmaak.value(index.column()));
        if (rol == Qt::TextAlignmentRole) {
            if (isGetal(QSqlQueryModel::data(index, Qt::DisplayRole)))
                return QVariant(Qt::AlignRight | Qt::AlignVCenter);
            return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        }
        return QSqlQueryModel::data(index, rol);
    }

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
};

namespace {

// The room the style keeps around a cell's text.
int celmarge(const QTableView& grid)
{
    return 2 * (grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1) + 6;
}

// The widest text a column of the grid shows in the rows fetched so far.
int breedsteGelezen(const QTableView& grid, int kolom)
{
    const QAbstractItemModel* model = grid.model();
    int breedte = 0;
    for (int rij = 0; rij < model->rowCount(); ++rij)
        breedte = std::max(breedte, grid.fontMetrics().horizontalAdvance(model->index(rij, kolom).data().toString()));
    if (breedte == 0)
        return 0;
    return breedte + celmarge(grid);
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
    // The view fetches while it lays out or paints: the message waits until
    // that is done.
    model_->beschadigd = [this] {
        QTimer::singleShot(0, this, [tekst = DatabaseFout::Beschadigd(database_.pad())] {
            Melding::Toon(tekst, Melding::Stijl::Kritiek);
        });
    };
}

Grid::Grid(const QString& naam, QWidget* ouder) : Grid(ouder)
{
    setObjectName(naam);
}

Grid::~Grid()
{
    // No resizing while the columns go counts as the user's. The query is
    // not cleared here: its connection may have been closed already, and
    // QSqlQueryModel::clear would reach for its driver.
    ++zelf_;
}

// ---- binding -------------------------------------------------------------

void Grid::Binden(const Database& database, const QString& sql, const QVariantList& waarden)
{
    if (!database.isOpen())
        throw DatabaseFout(QStringLiteral("Er is geen database geopend."));
    // Not forward-only: the grid goes back and forth through the rows.
    QSqlQuery query(database.qt());
    if (!query.prepare(sql))
        throw DatabaseFout::Van(query.lastError(), database.pad(),
                                QStringLiteral("Fout in opdracht aan de database: %1\n%2").arg(query.lastError().text(), sql));
    for (const QVariant& waarde : waarden)
        query.addBindValue(waarde);
    if (!query.exec())
        throw DatabaseFout::Van(query.lastError(), database.pad(),
                                QStringLiteral("Fout bij het uitvoeren van een opdracht op de database: %1\n%2")
                                    .arg(query.lastError().text(), sql));

    ++zelf_;
    model_->opmaak.clear();
    breedste_.clear();
    model_->gemeld = false;
    database_ = database;
    model_->setQuery(std::move(query));
    sql_ = sql;
    waarden_ = waarden;
    aantal_ = -1;
    const QSqlRecord velden = model_->record();
    for (int k = 0; k < velden.count(); ++k) {
        model_->setHeaderData(k, Qt::Horizontal, velden.fieldName(k));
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
    // An empty query of no connection: the statement on the database goes.
    model_->setQuery(QSqlQuery());
    model_->opmaak.clear();
    breedste_.clear();
    --zelf_;
    sql_.clear();
    waarden_.clear();
    aantal_ = -1;
}

// ---- rows ------------------------------------------------------------------

bool Grid::Leeg() const
{
    return model_->rowCount() == 0;
}

int Grid::Rijen_Geladen() const
{
    return model_->rowCount();
}

int Grid::Aantal_Rijen()
{
    if (!model_->canFetchMore())
        return model_->rowCount();
    if (aantal_ < 0) {
        try {
            aantal_ = database_.waarde(QStringLiteral("SELECT COUNT(*) FROM (") + sql_ + QStringLiteral(")"), waarden_)
                          .toInt();
        } catch (const DatabaseFout&) {
            while (model_->canFetchMore())
                model_->fetchMore();
            aantal_ = model_->rowCount();
        }
    }
    return aantal_;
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
    // A model that says it can fetch more but brings no new row would keep
    // this loop going for ever: a fetch that adds no row ends it, and the
    // row is then not there.
    while (rij >= model_->rowCount() && model_->canFetchMore()) {
        const int geladen = model_->rowCount();
        model_->fetchMore();
        if (model_->rowCount() <= geladen)
            break;
    }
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
    const int rij = Huidige_Rij();
    const int kolom = Kolom_Index(veld);
    if (rij < 0 || kolom < 0)
        return {};
    return model_->QSqlQueryModel::data(model_->index(rij, kolom), Qt::EditRole);
}

int Grid::Rij_Van(const QString& veld, const QVariant& waarde)
{
    const bool tekst = waarde.typeId() == QMetaType::QString;
    const int aantal = Aantal_Rijen();
    for (int rij = 0; rij < aantal; ++rij) {
        const QVariant gevonden = Waarde(rij, veld);
        if (tekst ? gevonden.toString().compare(waarde.toString(), Qt::CaseInsensitive) == 0
                  : gevonden.toLongLong() == waarde.toLongLong())
            return rij;
    }
    return -1;
}

QVariant Grid::Waarde(int rij, const QString& veld)
{
    const int kolom = Kolom_Index(veld);
    if (rij < 0 || kolom < 0)
        return {};
    while (rij >= model_->rowCount() && model_->canFetchMore())
        model_->fetchMore();
    if (rij >= model_->rowCount())
        return {};
    return model_->QSqlQueryModel::data(model_->index(rij, kolom), Qt::EditRole);
}

QString Grid::Tekst(int rij, const QString& veld)
{
    const int kolom = Kolom_Index(veld);
    if (kolom < 0)
        return {};
    return Weergave(Waarde(rij, veld), model_->opmaak.value(kolom));
}

// ---- columns ---------------------------------------------------------------

int Grid::Kolom_Index(const QString& veld) const
{
    const QSqlRecord velden = model_->record();
    for (int k = 0; k < velden.count(); ++k) {
        if (velden.fieldName(k).compare(veld, Qt::CaseInsensitive) == 0)
            return k;
    }
    return -1;
}

QString Grid::Veld(int kolom) const
{
    return model_->record().fieldName(kolom);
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
        waarde = model_->QSqlQueryModel::data(model_->index(0, kolom), Qt::EditRole);
    const QMetaType type = waarde.isValid() && !waarde.isNull() ? waarde.metaType() : model_->record().field(kolom).metaType();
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
                                 breedsteGelezen(*this, k)});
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
