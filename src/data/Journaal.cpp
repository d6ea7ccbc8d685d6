#include "data/Journaal.h"

#include "core/Init.h"
#include "platform/Database.h"
#include "platform/Locale.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <exception>

namespace Journaal {
namespace {

const Database& db()
{
    return Init::Database_Administratie;
}

// The column names in the order of Kolom.
const char* const namen[] = {
    "Boekstuknr", "Dagboektype", "Datum",      "BedragInclBTW", "BedragInclBTWUitgave", "Nummer",
    "Omschrijving", "Grootboekrekening", "BTWCode", "BTWBedrag", "Bankrekeningnr", "Klantnr",
    "NummerDeb",  "NummerCred", "Factuurnr", "Hoofdreknr", "AutVerwerkt",
};

QString naam(Kolom kolom)
{
    return QLatin1String(namen[static_cast<int>(kolom)]);
}

template <typename T>
QVariant alsWaarde(const std::optional<T>& waarde)
{
    if (!waarde)
        return QVariant(QMetaType::fromType<T>());
    return QVariant::fromValue(*waarde);
}

QVariant alsWaarde(const std::optional<QString>& tekst)
{
    if (!tekst)
        return QVariant(QMetaType::fromType<QString>());
    // A given text is never NULL.
    return tekst->isNull() ? QVariant(QStringLiteral("")) : QVariant(*tekst);
}

QVariant alsWaarde(const std::optional<QDate>& datum)
{
    if (!datum)
        return QVariant(QMetaType::fromType<QString>());
    return Locale::Iso(*datum);
}

// f applied to the member of Journaalregel that holds the column.
template <typename F>
auto opVeld(Kolom kolom, F&& f)
{
    switch (kolom) {
    case Kolom::Boekstuknr: return f(&Journaalregel::Boekstuknr);
    case Kolom::Dagboektype: return f(&Journaalregel::Dagboektype);
    case Kolom::Datum: return f(&Journaalregel::Datum);
    case Kolom::BedragInclBTW: return f(&Journaalregel::BedragInclBTW);
    case Kolom::BedragInclBTWUitgave: return f(&Journaalregel::BedragInclBTWUitgave);
    case Kolom::Nummer: return f(&Journaalregel::Nummer);
    case Kolom::Omschrijving: return f(&Journaalregel::Omschrijving);
    case Kolom::Grootboekrekening: return f(&Journaalregel::Grootboekrekening);
    case Kolom::BTWCode: return f(&Journaalregel::BTWCode);
    case Kolom::BTWBedrag: return f(&Journaalregel::BTWBedrag);
    case Kolom::Bankrekeningnr: return f(&Journaalregel::Bankrekeningnr);
    case Kolom::Klantnr: return f(&Journaalregel::Klantnr);
    case Kolom::NummerDeb: return f(&Journaalregel::NummerDeb);
    case Kolom::NummerCred: return f(&Journaalregel::NummerCred);
    case Kolom::Factuurnr: return f(&Journaalregel::Factuurnr);
    case Kolom::Hoofdreknr: return f(&Journaalregel::Hoofdreknr);
    case Kolom::AutVerwerkt: return f(&Journaalregel::AutVerwerkt);
    }
    Q_UNREACHABLE();
}

QVariant waarde(const Journaalregel& r, Kolom kolom)
{
    return opVeld(kolom, [&](auto veld) { return alsWaarde(r.*veld); });
}

int toevoegen(const Journaalregel& regel)
{
    QStringList kolommen;
    QStringList plaatsen;
    QVariantList waarden;
    for (const Kolom kolom : Alle_Kolommen()) {
        kolommen << naam(kolom);
        plaatsen << QStringLiteral("?");
        waarden << waarde(regel, kolom);
    }
    QSqlQuery query = db().uitvoeren(QStringLiteral("INSERT INTO tblKop (") + kolommen.join(QStringLiteral(", ")) +
                                         QStringLiteral(") VALUES (") + plaatsen.join(QStringLiteral(", ")) +
                                         QLatin1Char(')'),
                                     waarden);
    return query.lastInsertId().toInt();
}

// Writes the given columns of regel onto the lines the condition waar
// selects, its one placeholder bound to sleutel; how many lines it wrote.
int bijwerkenWaar(const Journaalregel& regel, const Kolommen& kolommen, const QString& waar, const QVariant& sleutel)
{
    QStringList toewijzingen;
    QVariantList waarden;
    for (const Kolom kolom : kolommen) {
        toewijzingen << naam(kolom) + QStringLiteral(" = ?");
        waarden << waarde(regel, kolom);
    }
    waarden << sleutel;
    QSqlQuery query = db().uitvoeren(QStringLiteral("UPDATE tblKop SET ") + toewijzingen.join(QStringLiteral(", ")) +
                                         QStringLiteral(" WHERE ") + waar,
                                     waarden);
    return query.numRowsAffected();
}

Uitkomst bijwerken(const Journaalregel& regel, const Kolommen& kolommen)
{
    if (kolommen.empty()) {
        // Nothing to write; still tell whether the line is there.
        return db().heeftRij(QStringLiteral("SELECT 1 FROM tblKop WHERE KopId = ?"), {regel.KopId})
                   ? Uitkomst::Bijgewerkt
                   : Uitkomst::Verdwenen;
    }
    return bijwerkenWaar(regel, kolommen, QStringLiteral("KopId = ?"), regel.KopId) < 1 ? Uitkomst::Verdwenen
                                                                                        : Uitkomst::Bijgewerkt;
}

template <typename T>
std::optional<T> lees(const QVariant& waarde)
{
    if (waarde.isNull())
        return std::nullopt;
    return waarde.value<T>();
}

QString periodeVoorwaarde()
{
    return QStringLiteral(" FROM tblKop WHERE Klantnr = ? AND Dagboektype = ? AND Datum >= ? AND Datum <= ?");
}

QVariantList periodeWaarden(int klantnr, const QString& dagboektype, const QDate& van, const QDate& tm)
{
    return {klantnr, dagboektype, van.toString(Qt::ISODate), tm.toString(Qt::ISODate)};
}

}  // namespace

const Kolommen& Alle_Kolommen()
{
    static const Kolommen alle = {
        Kolom::Boekstuknr,  Kolom::Dagboektype,       Kolom::Datum,   Kolom::BedragInclBTW, Kolom::BedragInclBTWUitgave,
        Kolom::Nummer,      Kolom::Omschrijving,      Kolom::Grootboekrekening, Kolom::BTWCode, Kolom::BTWBedrag,
        Kolom::Bankrekeningnr, Kolom::Klantnr,        Kolom::NummerDeb, Kolom::NummerCred, Kolom::Factuurnr,
        Kolom::Hoofdreknr,  Kolom::AutVerwerkt,
    };
    return alle;
}

int Toevoegen(const Journaalregel& regel)
{
    return toevoegen(regel);
}

Uitkomst Bijwerken(const Journaalregel& regel, const Kolommen& kolommen)
{
    return bijwerken(regel, kolommen);
}

int Bijwerken_Alle(const Journaalregel& regel, const Kolommen& kolommen, const std::vector<int>& kopIds)
{
    if (kolommen.empty() || kopIds.empty())
        return 0;
    return bijwerkenWaar(regel, kolommen, QStringLiteral("KopId IN (SELECT value FROM json_each(?))"), Lijst(kopIds));
}

QString Lijst(const std::vector<int>& kopIds)
{
    QString tekst;
    tekst.reserve(qsizetype(kopIds.size()) * 8 + 2);
    tekst += QLatin1Char('[');
    for (size_t i = 0; i < kopIds.size(); ++i) {
        if (i > 0)
            tekst += QLatin1Char(',');
        tekst += QString::number(kopIds[i]);
    }
    tekst += QLatin1Char(']');
    return tekst;
}

void Verwijderen(const std::vector<int>& kopIds)
{
    Bewaarpunt transactie(db(), QStringLiteral("journaal"));
    for (const int kopId : kopIds)
        db().uitvoeren(QStringLiteral("DELETE FROM tblKop WHERE KopId = ?"), {kopId});
    transactie.bevestigen();
}

Uitkomst Bijwerken_Met_Splitsing(const Journaalregel& regel, const Kolommen& kolommen,
                                 const std::vector<Journaalregel>& splitsing, std::vector<int>* nieuweIds)
{
    Bewaarpunt transactie(db(), QStringLiteral("journaal"));
    if (bijwerken(regel, kolommen) == Uitkomst::Verdwenen)
        return Uitkomst::Verdwenen;  // rolled back: nothing was written
    std::vector<int> ids;
    ids.reserve(splitsing.size());
    for (const Journaalregel& deel : splitsing)
        ids.push_back(toevoegen(deel));
    transactie.bevestigen();
    if (nieuweIds)
        *nieuweIds = std::move(ids);
    return Uitkomst::Bijgewerkt;
}

std::optional<Journaalregel> Lezen(int kopId)
{
    QStringList kolommen;
    for (const Kolom kolom : Alle_Kolommen())
        kolommen << naam(kolom);
    QSqlQuery query = db().uitvoeren(
        QStringLiteral("SELECT ") + kolommen.join(QStringLiteral(", ")) + QStringLiteral(" FROM tblKop WHERE KopId = ?"),
        {kopId});
    if (!query.next())
        return std::nullopt;
    const auto v = [&](Kolom kolom) { return query.value(static_cast<int>(kolom)); };
    Journaalregel r;
    r.KopId = kopId;
    r.Boekstuknr = lees<int>(v(Kolom::Boekstuknr));
    r.Dagboektype = lees<QString>(v(Kolom::Dagboektype));
    if (const QVariant datum = v(Kolom::Datum); !datum.isNull())
        r.Datum = Locale::Van_Iso(datum.toString());
    r.BedragInclBTW = lees<double>(v(Kolom::BedragInclBTW));
    r.BedragInclBTWUitgave = lees<double>(v(Kolom::BedragInclBTWUitgave));
    r.Nummer = lees<int>(v(Kolom::Nummer));
    r.Omschrijving = lees<QString>(v(Kolom::Omschrijving));
    r.Grootboekrekening = lees<int>(v(Kolom::Grootboekrekening));
    r.BTWCode = lees<int>(v(Kolom::BTWCode));
    r.BTWBedrag = lees<double>(v(Kolom::BTWBedrag));
    r.Bankrekeningnr = lees<double>(v(Kolom::Bankrekeningnr));
    r.Klantnr = lees<int>(v(Kolom::Klantnr));
    r.NummerDeb = lees<int>(v(Kolom::NummerDeb));
    r.NummerCred = lees<int>(v(Kolom::NummerCred));
    r.Factuurnr = lees<int>(v(Kolom::Factuurnr));
    r.Hoofdreknr = lees<QString>(v(Kolom::Hoofdreknr));
    r.AutVerwerkt = lees<QString>(v(Kolom::AutVerwerkt));
    return r;
}

int Aantal_Periode(int klantnr, const QString& dagboektype, const QDate& van, const QDate& tm)
{
    return db()
        .waarde(QStringLiteral("SELECT COUNT(*)") + periodeVoorwaarde(), periodeWaarden(klantnr, dagboektype, van, tm))
        .toInt();
}

int Verwijderen_Periode(int klantnr, const QString& dagboektype, const QDate& van, const QDate& tm)
{
    Bewaarpunt transactie(db(), QStringLiteral("journaal"));
    QSqlQuery query =
        db().uitvoeren(QStringLiteral("DELETE") + periodeVoorwaarde(), periodeWaarden(klantnr, dagboektype, van, tm));
    const int n = query.numRowsAffected();
    transactie.bevestigen();
    return n;
}

namespace {

// The lines a block writes in one statement: enough that the start and end
// of the statement no longer count, few enough that the block's values stay
// small.
constexpr int Blokgrootte = 64;

// The placeholder of a column of the k-th line of an insert: ":", a letter
// for the column and k. Values bound by name cost only a look-up; bound by
// position Qt makes a placeholder text for every value of every row. The
// names are short: Qt hashes and compares one for every value it binds.
const QString& plaats(Kolom kolom, int k = 0)
{
    static const std::vector<QString> plaatsen = [] {
        std::vector<QString> uit;
        for (int r = 0; r < Blokgrootte; ++r) {
            for (const Kolom c : Alle_Kolommen())
                uit.push_back(QLatin1Char(':') + QChar(u'a' + static_cast<int>(c)) + QString::number(r));
        }
        return uit;
    }();
    return plaatsen[std::size_t(k) * Alle_Kolommen().size() + static_cast<std::size_t>(kolom)];
}

// The insert of `aantal` lines, prepared on the administration's
// connection.
void voorbereiden(QSqlQuery& query, int aantal)
{
    QStringList kolommen;
    for (const Kolom kolom : Alle_Kolommen())
        kolommen << naam(kolom);
    QStringList rijen;
    for (int k = 0; k < aantal; ++k) {
        QStringList plaatsen;
        for (const Kolom kolom : Alle_Kolommen())
            plaatsen << plaats(kolom, k);
        rijen << QLatin1Char('(') + plaatsen.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    if (!query.prepare(QStringLiteral("INSERT INTO tblKop (") + kolommen.join(QStringLiteral(", ")) +
                       QStringLiteral(") VALUES ") + rijen.join(QStringLiteral(", "))))
        throw DatabaseFout::Van(
            query.lastError(), db().pad(),
            QStringLiteral("Een journaalregel kan niet worden toegevoegd: %1").arg(query.lastError().text()));
}

// The date bound last and its text: the lines of an import come in runs
// of one date, and making the text costs more than binding it.
class Datumtekst {
public:
    const QVariant& van(const std::optional<QDate>& datum)
    {
        if (!datum_ || datum != datum_) {
            datum_ = datum;
            tekst_ = alsWaarde(datum);
        }
        return tekst_;
    }

private:
    std::optional<std::optional<QDate>> datum_;
    QVariant tekst_;
};

// Binds the line as the k-th line of the insert. Qt keeps what is bound
// from one execution to the next: given the line bound there before
// (vorige), only the columns that differ from it are bound again.
void binden(QSqlQuery& query, const Journaalregel& regel, int k, Datumtekst& datum,
            const Journaalregel* vorige = nullptr)
{
    for (const Kolom kolom : Alle_Kolommen()) {
        if (vorige && opVeld(kolom, [&](auto veld) { return regel.*veld == vorige->*veld; }))
            continue;
        query.bindValue(plaats(kolom, k), kolom == Kolom::Datum ? datum.van(regel.Datum) : waarde(regel, kolom));
    }
}

void uitvoeren(QSqlQuery& query)
{
    if (!query.exec())
        throw DatabaseFout::Van(
            query.lastError(), db().pad(),
            QStringLiteral("Een journaalregel kan niet worden toegevoegd: %1").arg(query.lastError().text()));
}

// The Blokken that is open, if any.
Blokken* open = nullptr;

}  // namespace

struct Blokken::Intern {
    QSqlQuery blok{db().qt()};  // a whole block
    QSqlQuery los{db().qt()};   // one line: the last lines, and a refused block line by line
    bool blokKlaar = false, losKlaar = false;  // prepared when first needed
    Datumtekst datum;
    std::vector<Journaalregel> rijen;     // kept, not written yet
    std::vector<Journaalregel> gebonden;  // the lines the block has bound now
    qint64 geschreven = 0;                // lines written before them
    std::optional<qint64> geweigerd;

    void Toevoegen(const Journaalregel& regel)
    {
        rijen.push_back(regel);
        if (int(rijen.size()) < Blokgrootte)
            return;
        if (!blokKlaar) {
            voorbereiden(blok, Blokgrootte);
            blokKlaar = true;
        }
        for (std::size_t k = 0; k < rijen.size(); ++k)
            binden(blok, rijen[k], int(k), datum, gebonden.empty() ? nullptr : &gebonden[k]);
        if (!blok.exec()) {
            // A failure of the file as a whole (a full disk) refuses every
            // line alike, and SQLite may have ended the transaction around
            // the block with it: line by line, lines would land outside it.
            if (DatabaseFout::Storing_Van(blok.lastError(), db().pad()) != DatabaseFout::Storing::Geen)
                throw DatabaseFout::Van(
                    blok.lastError(), db().pad(),
                    QStringLiteral("Een journaalregel kan niet worden toegevoegd: %1").arg(blok.lastError().text()));
            // A refused block writes nothing. Line by line, the lines before
            // the refused one are written and that one is told, as without
            // blocks.
            gebonden = rijen;
            Los_Schrijven();
            return;
        }
        geschreven += Blokgrootte;
        gebonden.swap(rijen);
        rijen.clear();
    }

    void Los_Schrijven()
    {
        if (!losKlaar && !rijen.empty()) {
            voorbereiden(los, 1);
            losKlaar = true;
        }
        for (const Journaalregel& regel : rijen) {
            binden(los, regel, 0, datum);
            try {
                uitvoeren(los);
            } catch (const DatabaseFout&) {
                geweigerd = geschreven;
                rijen.clear();
                throw;
            }
            ++geschreven;
        }
        rijen.clear();
    }
};

struct Invoeger::Intern {
    QSqlQuery query{db().qt()};
    Datumtekst datum;
};

Invoeger::Invoeger() : d(new Intern)
{
    try {
        voorbereiden(d->query, 1);
    } catch (...) {
        delete d;
        throw;
    }
}

Invoeger::~Invoeger()
{
    delete d;
}

int Invoeger::Toevoegen(const Journaalregel& regel)
{
    if (open) {
        open->d->Toevoegen(regel);
        return 0;
    }
    binden(d->query, regel, 0, d->datum);
    uitvoeren(d->query);
    return d->query.lastInsertId().toInt();
}

Blokken::Blokken() : d(new Intern)
{
    Q_ASSERT(!open);
    d->rijen.reserve(Blokgrootte);
    open = this;
}

Blokken::~Blokken()
{
    // Kept lines are only dropped on the way out of an error.
    Q_ASSERT(d->rijen.empty() || std::uncaught_exceptions() > 0);
    open = nullptr;
    delete d;
}

void Blokken::Schrijven()
{
    d->Los_Schrijven();
}

std::optional<qint64> Blokken::Geweigerd() const
{
    return d->geweigerd;
}

}  // namespace Journaal
