#include "import/Boeking.h"

#include "core/Grootboek.h"
#include "core/Init.h"
#include "core/Relatie.h"
#include "data/BTW.h"
#include "data/Journaal.h"
#include "platform/Database.h"
#include "platform/Locale.h"

#include <QPair>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <optional>

namespace Import {

QString Formatteer_Bedrag(double bedrag)
{
    return Locale::Bedrag_Bestand(bedrag);
}

namespace {

const Database& db()
{
    return Init::Database_Administratie;
}

// Amounts are compared as cents: the same as comparing their "###0.00" text.
qint64 cent(double bedrag)
{
    return std::llround(Locale::Afronden(bedrag) * 100);
}

double euro(qint64 c)
{
    return static_cast<double>(c) / 100;
}

QString tekst(qint64 n)
{
    return QString::number(n);
}

// ---- reading by key -----------------------------------------------------------

// A statement of the run, prepared on its first call and kept for the next:
// the look-ups below ask the same question hundreds of times.
class Vraag {
public:
    Vraag(QString sql_, QString wat_) : sql(std::move(sql_)), wat(std::move(wat_)) {}

    // Runs the statement with these values; its rows are read before the
    // next call.
    QSqlQuery& uitvoeren(const QVariantList& waarden)
    {
        if (!q) {
            q.emplace(db().qt());
            if (!q->prepare(sql))
                throw DatabaseFout::Van(q->lastError(), db().pad(), wat.arg(q->lastError().text()));
        }
        q->finish();
        for (const QVariant& waarde : waarden)
            q->addBindValue(waarde);
        if (!q->exec())
            throw DatabaseFout::Van(q->lastError(), db().pad(), wat.arg(q->lastError().text()));
        return *q;
    }

private:
    QString sql, wat;
    std::optional<QSqlQuery> q;
};

const QString Facturen_Niet_Gelezen = QStringLiteral("De open facturen kunnen niet worden gelezen: %1");

// Which keys of one kind (invoice numbers, relations, amounts, accounts) are
// read. A key is read with the aligned block around it, and the blocks
// double after every 32 reads: a short file reads little more than its own
// keys, a long one the rest of the range in a few large steps. Every row of
// a key is read before the key is used, so how much was read with it never
// changes what is matched.
class Bereiken {
public:
    // Keys outside onder..boven have no rows: nothing is read for them.
    explicit Bereiken(qint64 onder_ = std::numeric_limits<qint64>::min(),
                      qint64 boven_ = std::numeric_limits<qint64>::max())
        : onder(onder_), boven(boven_)
    {
    }

    void Grenzen(qint64 onder_, qint64 boven_)
    {
        onder = onder_;
        boven = boven_;
    }

    // Calls lezen(van, tot) for each part of the key's block not read yet.
    template <typename Lezen>
    void Zorgen(qint64 sleutel, Lezen&& lezen)
    {
        if (sleutel < onder || sleutel > boven)
            return;
        auto na = gelezen.upper_bound(sleutel);
        if (na != gelezen.begin() && std::prev(na)->second >= sleutel)
            return;
        // Aligned, so that no sum leaves the range of qint64.
        const qint64 maat = qint64(1) << std::min(stappen / 32, 40);
        qint64 van = sleutel >= 0 ? sleutel / maat * maat : -((-(sleutel + 1)) / maat + 1) * maat;
        qint64 tot = van + (maat - 1);
        van = std::max(van, onder);
        tot = std::min(tot, boven);
        ++stappen;
        // The parts between the blocks read before.
        auto it = gelezen.upper_bound(van);
        if (it != gelezen.begin() && std::prev(it)->second >= van)
            --it;
        const auto eerste = it;
        qint64 begin = van;  // the first key of the block not covered yet
        bool gedekt = false;
        for (; it != gelezen.end() && it->first <= tot; ++it) {
            if (it->first > begin)
                lezen(begin, it->first - 1);
            if (it->second >= tot) {
                gedekt = true;
                break;
            }
            begin = it->second + 1;
        }
        if (!gedekt)
            lezen(begin, tot);
        // One range for the block and the ranges it overlaps.
        for (it = eerste; it != gelezen.end() && it->first <= tot;) {
            van = std::min(van, it->first);
            tot = std::max(tot, it->second);
            it = gelezen.erase(it);
        }
        gelezen.emplace(van, tot);
    }

private:
    qint64 onder, boven;
    std::map<qint64, qint64> gelezen;  // first key -> last key, apart
    int stappen = 0;
};

// ---- the work tables ---------------------------------------------------------

// One open invoice: the sales (purchase) lines of one Boekstuknr, Datum and
// relation (Nummer), with their total.
struct Factuur {
    qint64 nr = 0;
    QString dag;               // Datum as stored, by which the lines are grouped
    bool zonderDag = false;    // Datum NULL
    bool zonderNummer = false; // Nummer NULL: a group of its own, before 0
    QDate datum;
    qint64 relatie = 0;
    qint64 totaal = 0;  // cents
    bool open = true;
};

// The open invoices of one kind that the statement lines have asked for,
// in memory: an invoice is open while no bank or giro line names it as the
// invoice it paid (in full or in part). An administration keeps years of
// invoices, nearly all of them paid, and a statement names a few: the
// invoices of a number are read when a line names the number, those of a
// relation when a rule asks for the relation; each in blocks (see
// Bereiken), always with every open invoice of the number or relation.
// Lists come in the order Boekstuknr, Datum, Nummer.
class Werktabel {
public:
    Werktabel(const QString& soort_, const QString& betaler)
        : soort(soort_),
          // The open test: no payment line names the number (through the
          // index of the lines that name an invoice, alone).
          open(QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM tblKop AS p WHERE p.Factuurnr = k.Boekstuknr AND "
                              "p.Factuurnr > 0 AND p.Klantnr = ? AND p.Dagboektype IN ('B', 'G') AND p.%1 > 0) "
                              "GROUP BY k.Boekstuknr, k.Datum, k.Nummer")
                   .arg(betaler)),
          perNummer(kop + QStringLiteral("k.Boekstuknr >= ? AND k.Boekstuknr <= ?") + open, Facturen_Niet_Gelezen),
          perRelatie(kop + QStringLiteral("k.Nummer >= ? AND k.Nummer <= ? AND k.Boekstuknr IS NOT NULL") + open,
                     Facturen_Niet_Gelezen),
          zonderRelatie(kop + QStringLiteral("k.Nummer IS NULL AND k.Boekstuknr IS NOT NULL") + open,
                        Facturen_Niet_Gelezen)
    {
    }

    // A settled invoice leaves the copy, so no later line settles it again.
    void Sluiten(qint64 nr)
    {
        gesloten.insert(nr);
        for (int i : perNr.value(nr))
            facturen[i].open = false;
    }

    // The open invoices whose number occurs in the text. A number occurs
    // only inside a run of digits, so only those runs are looked up.
    std::vector<int> Genoemd(const QString& omschrijving)
    {
        Bereik_Lezen();
        std::vector<int> gevonden;
        const qsizetype n = omschrijving.size();
        for (qsizetype s = 0; s < n;) {
            if (omschrijving.at(s) < QLatin1Char('0') || omschrijving.at(s) > QLatin1Char('9')) {
                ++s;
                continue;
            }
            qsizetype e = s;
            while (e < n && omschrijving.at(e) >= QLatin1Char('0') && omschrijving.at(e) <= QLatin1Char('9'))
                ++e;
            for (qsizetype i = s; i < e; ++i) {
                qint64 waarde = 0;
                // A number is written without leading zeros: "0" only alone.
                const qsizetype tot = omschrijving.at(i) == QLatin1Char('0') ? i + 1 : std::min(e, i + 18);
                for (qsizetype j = i; j < tot; ++j) {
                    waarde = waarde * 10 + (omschrijving.at(j).unicode() - '0');
                    // Longer runs only give larger numbers.
                    if (waarde > grootsteNr)
                        break;
                    if (waarde < kleinsteNr)
                        continue;
                    nummers.Zorgen(waarde, [&](qint64 van, qint64 tot) {
                        lezen(perNummer.uitvoeren({Init::Klantnr, soort, van, tot, Init::Klantnr}));
                    });
                    const auto it = perNr.constFind(waarde);
                    if (it == perNr.cend())
                        continue;
                    for (int k : *it) {
                        if (facturen[k].open)
                            gevonden.push_back(k);
                    }
                }
            }
            s = e;
        }
        return opVolgorde(std::move(gevonden));
    }

    // The open invoices of one relation (0 also those without relation).
    std::vector<int> Van(qint64 relatie)
    {
        relaties.Zorgen(relatie, [&](qint64 van, qint64 tot) {
            lezen(perRelatie.uitvoeren({Init::Klantnr, soort, van, tot, Init::Klantnr}));
            if (van <= 0 && tot >= 0)
                lezen(zonderRelatie.uitvoeren({Init::Klantnr, soort, Init::Klantnr}));
        });
        std::vector<int> lijst;
        for (int i : perRel.value(relatie)) {
            if (facturen[i].open)
                lijst.push_back(i);
        }
        return opVolgorde(std::move(lijst));
    }

    std::vector<Factuur> facturen;

private:
    // The lowest and highest number of the journal: no other is looked up.
    void Bereik_Lezen()
    {
        if (bereikGelezen)
            return;
        bereikGelezen = true;
        // Each on its own: SQLite reads a lone MIN or MAX from one end of
        // the entry index, both together from all of it.
        const QVariant kleinste = db().waarde(
            QStringLiteral("SELECT MIN(Boekstuknr) FROM tblKop WHERE Klantnr = ? AND Dagboektype = ?"),
            {Init::Klantnr, soort});
        const QVariant grootste = db().waarde(
            QStringLiteral("SELECT MAX(Boekstuknr) FROM tblKop WHERE Klantnr = ? AND Dagboektype = ?"),
            {Init::Klantnr, soort});
        if (!kleinste.isNull() && !grootste.isNull()) {
            kleinsteNr = kleinste.toLongLong();
            grootsteNr = grootste.toLongLong();
            nummers.Grenzen(kleinsteNr, grootsteNr);
        }
    }

    // Adds the invoices a query gives that are not in memory yet (a number
    // and a relation may both have read one).
    void lezen(QSqlQuery& q)
    {
        while (q.next()) {
            Factuur f;
            f.nr = q.value(0).toLongLong();
            const QVariant dag = q.value(1);
            f.zonderDag = dag.isNull();
            f.dag = dag.toString();
            f.datum = Locale::Van_Iso(f.dag);
            f.zonderNummer = q.value(2).isNull();
            f.relatie = q.value(2).toLongLong();
            f.totaal = cent(q.value(3).toDouble());
            f.open = !gesloten.contains(f.nr);
            std::vector<int>& vanNr = perNr[f.nr];
            const bool bekend = std::any_of(vanNr.cbegin(), vanNr.cend(), [&](int i) {
                const Factuur& g = facturen[i];
                return g.zonderDag == f.zonderDag && g.dag == f.dag && g.zonderNummer == f.zonderNummer &&
                       g.relatie == f.relatie;
            });
            if (bekend)
                continue;
            const int i = int(facturen.size());
            facturen.push_back(f);
            vanNr.push_back(i);
            perRel[f.relatie].push_back(i);
        }
    }

    // The order Boekstuknr, Datum, Nummer, as SQLite sorts them (NULL first).
    std::vector<int> opVolgorde(std::vector<int> lijst) const
    {
        std::sort(lijst.begin(), lijst.end(), [&](int a, int b) {
            const Factuur& x = facturen[a];
            const Factuur& y = facturen[b];
            if (x.nr != y.nr)
                return x.nr < y.nr;
            if (x.zonderDag != y.zonderDag)
                return x.zonderDag;
            if (x.dag != y.dag)
                return x.dag < y.dag;
            if (x.zonderNummer != y.zonderNummer)
                return x.zonderNummer;
            return x.relatie < y.relatie;
        });
        lijst.erase(std::unique(lijst.begin(), lijst.end()), lijst.end());
        return lijst;
    }

    QString soort;
    const QString kop = QStringLiteral("SELECT k.Boekstuknr, k.Datum, k.Nummer, SUM(k.BedragInclBTW) FROM tblKop AS k "
                                       "WHERE k.Klantnr = ? AND k.Dagboektype = ? AND ");
    QString open;
    Vraag perNummer, perRelatie, zonderRelatie;
    bool bereikGelezen = false;
    qint64 kleinsteNr = 0, grootsteNr = -1;
    Bereiken nummers{0, -1}, relaties;
    QSet<qint64> gesloten;
    QHash<qint64, std::vector<int>> perNr;
    QHash<qint64, std::vector<int>> perRel;
};

bool bevat(const QString& omschrijving, qint64 waarde)
{
    return omschrijving.contains(tekst(waarde));
}

bool bevatNaSchuinestreep(const QString& omschrijving, qint64 waarde)
{
    return omschrijving.contains(QLatin1Char('/') + tekst(waarde));
}

// (som - bedrag) / som at most 3 percent, and som above bedrag.
bool binnenMarge(qint64 bedrag, qint64 som)
{
    return bedrag < som && som > 0 && (som - bedrag) * 100 <= 3 * som;
}

// The key under which the journal's lines of one statement line are found:
// its date, own account, counter account and description, the texts
// compared without case as QString::toCaseFolded() gives them. A text of
// ASCII alone is kept as it is (its folding only lowers A to Z, done while
// comparing); any other is kept folded, which has no A to Z. So the key
// holds no copy of a description that the statement line holds already,
// and is hashed without one being made.
struct Sleutel {
    qint64 dag = 0;
    qint64 tegenrekening = 0;
    QString rekening;
    QString omschrijving;
    size_t hash = 0;

    bool operator==(const Sleutel& ander) const
    {
        return hash == ander.hash && dag == ander.dag && tegenrekening == ander.tegenrekening &&
               gelijk(rekening, ander.rekening) && gelijk(omschrijving, ander.omschrijving);
    }

    static char16_t klein(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; }

    static bool gelijk(const QString& a, const QString& b)
    {
        if (a.size() != b.size())
            return false;
        const char16_t* x = QStringView(a).utf16();
        const char16_t* y = QStringView(b).utf16();
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (x[i] != y[i] && klein(x[i]) != klein(y[i]))
                return false;
        }
        return true;
    }

    static QString zonderHoofdletters(const QString& tekst)
    {
        for (const QChar c : tekst) {
            if (c.unicode() >= 0x80)
                return tekst.toCaseFolded();
        }
        return tekst;
    }

    static size_t mengen(size_t h, quint64 waarde)
    {
        h = (h ^ waarde) * 0x100000001b3ULL;
        return h ^ (h >> 29);
    }

    static size_t hashVan(size_t h, const QString& tekst)
    {
        const char16_t* t = QStringView(tekst).utf16();
        for (qsizetype i = 0; i < tekst.size(); ++i)
            h = (h ^ klein(t[i])) * 0x100000001b3ULL;
        return mengen(h, quint64(tekst.size()));
    }
};

size_t qHash(const Sleutel& sleutel, size_t seed = 0)
{
    return sleutel.hash ^ seed;
}

Sleutel sleutel(const QDate& datum, const QString& hoofdreknr, double tegenrekening, const QString& omschrijving)
{
    Sleutel s;
    s.dag = datum.toJulianDay();
    s.tegenrekening = std::llround(tegenrekening);
    s.rekening = Sleutel::zonderHoofdletters(hoofdreknr);
    s.omschrijving = Sleutel::zonderHoofdletters(omschrijving);
    size_t h = 0xcbf29ce484222325ULL;
    h = Sleutel::mengen(h, quint64(s.dag));
    h = Sleutel::mengen(h, quint64(s.tegenrekening));
    h = Sleutel::hashVan(h, s.rekening);
    h = Sleutel::hashVan(h, s.omschrijving);
    // The low bits choose the bucket: every bit of the hash mixed into them.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    s.hash = h;
    return s;
}

// The rows of one statement line: most have one.
struct Groep {
    QVarLengthArray<qint64, 2> netto;  // received minus paid of each row, in cents
    qint64 som = 0;
};

struct Rekening {
    int btwCode = 0;
    double pct = 0;
};

}  // namespace

double BTW_Bedrag_Grootboekrekening(double bedrag, int grootboekrekening)
{
    const int code = BTW::BTWCode_Lijst(grootboekrekening, QStringLiteral("Grootboekrekening"));
    const double pct = BTW::BTW_Percentage(BTW::BTWId_Van_Code(tekst(code)));
    return Locale::Afronden(bedrag - bedrag * 100 / (pct + 100));
}

// ---- the writer ---------------------------------------------------------------

namespace {

// The row as tblKop stores it.
Journaalregel alsJournaalregel(const Boekingsrij& rij)
{
    Journaalregel regel;
    regel.Boekstuknr = int(rij.boekstuknr);
    regel.Dagboektype = rij.dagboektype;
    regel.Datum = rij.datum;
    regel.BedragInclBTW = Locale::Afronden(rij.ontvangen);
    regel.BedragInclBTWUitgave = Locale::Afronden(rij.betaald);
    regel.Omschrijving = rij.omschrijving;
    regel.Grootboekrekening = rij.grootboekrekening;
    regel.BTWCode = rij.btwCode;
    regel.BTWBedrag = Locale::Afronden(rij.btwBedrag);
    regel.Bankrekeningnr = rij.tegenrekening;
    regel.Klantnr = rij.klantnr;
    regel.NummerDeb = int(rij.nummerDeb);
    regel.NummerCred = int(rij.nummerCred);
    regel.Factuurnr = int(rij.factuurnr);
    regel.Hoofdreknr = rij.hoofdreknr;
    return regel;
}

}  // namespace

struct Boeken::Intern {
    Werktabel verkoop{QStringLiteral("V"), QStringLiteral("NummerDeb")};
    Werktabel inkoop{QStringLiteral("I"), QStringLiteral("NummerCred")};
    QString dagboektype;
    QDate van, tot;
    // The statement lines of the journal that a line of this run can be the
    // same as: those of its own account, on its date (or, with van..tot, in
    // the file's dates), read on the first line of that account (and date).
    QHash<Sleutel, Groep> aanwezig;
    QSet<QPair<QString, qint64>> gelezen;
    // The lowest debtor (creditor) that earlier bank and giro lines of a
    // counter account were booked on; read on the account's first line.
    QHash<qint64, qint64> debiteurVanRekening, crediteurVanRekening;
    QSet<qint64> rekeningGelezen;
    // Through the counter-account index alone: it holds both payers.
    Vraag tegenrekeningVraag{QStringLiteral("SELECT NummerDeb, NummerCred FROM tblKop WHERE Klantnr = ? AND "
                                            "Dagboektype IN ('B', 'G') AND Bankrekeningnr = ? AND Bankrekeningnr <> 0"),
                             QStringLiteral("De tegenrekening kan niet worden opgezocht: %1")};
    bool alleRekeningen = false;  // every account read at once
    // The lowest debtor (creditor) of the rows this run made without
    // counter account, and of the journal's lines without one (read once,
    // on the first line that asks: a row this run writes later is counted
    // with the run's own).
    std::optional<qint64> zonderRekening[2];
    std::optional<qint64> zonderRekeningInJournaal[2];
    bool zonderRekeningGelezen[2] = {false, false};
    // The first creditor (lowest RelatieId) whose recorded bank account it
    // is, with that RelatieId; read by account, in blocks.
    QHash<qint64, QPair<qint64, qint64>> crediteurVanBank;
    Bereiken bankrekeningen;
    Vraag bankVraag{QStringLiteral("SELECT Bankrekeningnr, RelatieId, Nummer FROM tblRelatie WHERE Rol = 1 AND "
                                   "Klantnr = ? AND Bankrekeningnr >= ? AND Bankrekeningnr <= ?"),
                    QStringLiteral("De crediteuren kunnen niet worden gelezen: %1")};
    // The relations (ascending) with a sales (purchase) line of an amount
    // (cents), open or not; read by amount, in blocks.
    QHash<qint64, std::vector<qint64>> relatiesVanBedrag[2];
    Bereiken bedragen[2];
    // Through the amount index, which holds the sales and purchase lines
    // only: the query names that condition as the index does.
    Vraag bedragVraag{QStringLiteral("SELECT BedragInclBTW, Nummer FROM tblKop WHERE Dagboektype IN ('V', 'I') AND "
                                     "Klantnr = ? AND Dagboektype = ? AND BedragInclBTW >= ? AND BedragInclBTW <= ?"),
                      Facturen_Niet_Gelezen};
    QHash<qint64, QString> namen[2];
    QHash<int, Rekening> rekeningen;
    int tegenDeb = 0, tegenCred = 0, kortingDeb = 0, kortingCred = 0;
    Journaal::Invoeger invoeger;
    bool bewaren = false;
    qint64 bronregel = 0;  // the file line whose rows are made now
    Sleutel regelsleutel;   // and its key
    bool klaar = false;     // the kept rows were written: the run is over
    std::deque<Boeken::Bewaard> bewaard;

    Rekening rekening(int nummer)
    {
        auto it = rekeningen.constFind(nummer);
        if (it != rekeningen.cend())
            return *it;
        Rekening r;
        r.btwCode = BTW::BTWCode_Lijst(nummer, QStringLiteral("Grootboekrekening"));
        r.pct = BTW::BTW_Percentage(BTW::BTWId_Van_Code(tekst(r.btwCode)));
        rekeningen.insert(nummer, r);
        return r;
    }

    double btw(double bedrag, int nummer)
    {
        const double pct = rekening(nummer).pct;
        return Locale::Afronden(bedrag - bedrag * 100 / (pct + 100));
    }

    QString naam(qint64 nummer, int rol)
    {
        auto it = namen[rol].constFind(nummer);
        if (it != namen[rol].cend())
            return *it;
        const QString n = Relatie::Naam_Relatie(int(nummer), rol).trimmed();
        namen[rol].insert(nummer, n);
        return n;
    }

    // The journal's statement lines of the line's own account and date,
    // before the line is tested or any of its rows is made. The account is
    // compared without case, as the key compares it.
    void Aanwezige_Lezen(const Afschriftregel& r)
    {
        const bool bereik = van.isValid() && tot.isValid();
        const QPair<QString, qint64> wat{r.hoofdreknr.toCaseFolded(), bereik ? 0 : r.datum.toJulianDay()};
        if (gelezen.contains(wat))
            return;
        gelezen.insert(wat);
        QString sql = QStringLiteral("SELECT Datum, Hoofdreknr, Bankrekeningnr, Omschrijving, BedragInclBTW, "
                                     "BedragInclBTWUitgave FROM tblKop WHERE Klantnr = ? AND Dagboektype = ?");
        QVariantList waarden{Init::Klantnr, dagboektype};
        // A stored account is NULL or text; the key takes NULL for empty.
        // SQLite compares without case in ASCII only: an account with other
        // letters is compared by the key alone.
        if (r.hoofdreknr.isEmpty()) {
            sql += QStringLiteral(" AND (Hoofdreknr IS NULL OR Hoofdreknr = '')");
        } else if (std::all_of(r.hoofdreknr.cbegin(), r.hoofdreknr.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
            sql += QStringLiteral(" AND Hoofdreknr = ?");
            waarden << r.hoofdreknr;
        }
        if (bereik) {
            sql += QStringLiteral(" AND Datum >= ? AND Datum <= ?");
            waarden << Locale::Iso(van) << Locale::Iso(tot);
        } else {
            sql += QStringLiteral(" AND Datum = ?");
            waarden << Locale::Iso(r.datum);
        }
        const QString eigen = Sleutel::zonderHoofdletters(r.hoofdreknr);
        QSqlQuery q = db().uitvoeren(sql, waarden);
        while (q.next()) {
            const Sleutel s = sleutel(Locale::Van_Iso(q.value(0).toString()), q.value(1).toString(),
                                      q.value(2).toDouble(), q.value(3).toString());
            // Only this account's lines: another account is read on its own.
            if (!Sleutel::gelijk(s.rekening, eigen))
                continue;
            Groep& g = aanwezig[s];
            const qint64 netto = cent(q.value(4).toDouble()) - cent(q.value(5).toDouble());
            g.netto.push_back(netto);
            g.som += netto;
        }
    }

    // The lowest debtor and creditor of the bank and giro lines of the
    // line's counter account, through the counter-account index, before the
    // line's rows are made. Lines without a counter account are not in that
    // index: see Relatie_Van_Rekening.
    void Tegenrekening_Lezen(double tegenrekening)
    {
        const qint64 nr = std::llround(tegenrekening);
        if (nr == 0 || alleRekeningen || rekeningGelezen.contains(nr))
            return;
        // A file of thousands of accounts reads them all at once: one
        // pass over the journal's lines with a counter account costs less
        // than thousands of look-ups.
        if (rekeningGelezen.size() >= 2000) {
            Alle_Tegenrekeningen_Lezen();
            return;
        }
        rekeningGelezen.insert(nr);
        QSqlQuery& q = tegenrekeningVraag.uitvoeren({Init::Klantnr, double(nr)});
        while (q.next()) {
            Laagste(debiteurVanRekening, nr, q.value(0).toLongLong());
            Laagste(crediteurVanRekening, nr, q.value(1).toLongLong());
        }
    }

    void Alle_Tegenrekeningen_Lezen()
    {
        alleRekeningen = true;
        QSqlQuery q = db().uitvoeren(QStringLiteral("SELECT Bankrekeningnr, NummerDeb, NummerCred FROM tblKop WHERE "
                                                    "Klantnr = ? AND Dagboektype IN ('B', 'G') AND "
                                                    "Bankrekeningnr <> 0 AND (NummerDeb <> 0 OR NummerCred <> 0)"),
                                     {Init::Klantnr});
        while (q.next()) {
            // As the look-up of one account: the account as a whole number.
            const double rekening = q.value(0).toDouble();
            const qint64 nr = std::llround(rekening);
            if (double(nr) != rekening || nr == 0)
                continue;
            // Rows this run made are already counted in the accounts read
            // before; the lowest stays the lowest.
            Laagste(debiteurVanRekening, nr, q.value(1).toLongLong());
            Laagste(crediteurVanRekening, nr, q.value(2).toLongLong());
        }
    }

    static void Laagste(QHash<qint64, qint64>& kaart, qint64 rekening, qint64 relatie)
    {
        if (relatie == 0)
            return;
        const auto it = kaart.find(rekening);
        if (it == kaart.end())
            kaart.insert(rekening, relatie);
        else if (relatie < *it)
            *it = relatie;
    }

    // The relation (rol 0 debtor, 1 creditor) whose invoices of the amount
    // the rule of the counter account searches: the lowest one that the
    // bank and giro lines of the counter account were booked on. For lines
    // without counter account that is the lowest relation of all such
    // lines, in the journal or made by this run.
    std::optional<qint64> Relatie_Van_Rekening(double tegenrekening, int rol)
    {
        const qint64 nr = std::llround(tegenrekening);
        if (nr != 0) {
            const QHash<qint64, qint64>& kaart = rol == 0 ? debiteurVanRekening : crediteurVanRekening;
            const auto it = kaart.constFind(nr);
            return it == kaart.cend() ? std::nullopt : std::optional<qint64>(*it);
        }
        if (!zonderRekeningGelezen[rol]) {
            zonderRekeningGelezen[rol] = true;
            // One journal at a time, each from one end of the small index of
            // the lines with a payer and without counter account (the query
            // names its condition).
            const QString kolom = rol == 0 ? QStringLiteral("NummerDeb") : QStringLiteral("NummerCred");
            for (const QString& soort : {QStringLiteral("B"), QStringLiteral("G")}) {
                const QVariant laagste =
                    db().waarde(QStringLiteral("SELECT MIN(%1) FROM tblKop WHERE Klantnr = ? AND Dagboektype = ? AND "
                                               "Bankrekeningnr = 0 AND %1 <> 0")
                                    .arg(kolom),
                                {Init::Klantnr, soort});
                if (!laagste.isNull() &&
                    (!zonderRekeningInJournaal[rol] || laagste.toLongLong() < *zonderRekeningInJournaal[rol]))
                    zonderRekeningInJournaal[rol] = laagste.toLongLong();
            }
        }
        const std::optional<qint64>& inRun = zonderRekening[rol];
        const std::optional<qint64>& inJournaal = zonderRekeningInJournaal[rol];
        if (inRun && (!inJournaal || *inRun < *inJournaal))
            return inRun;
        return inJournaal;
    }

    // The first creditor whose recorded bank account this is (an account
    // is compared as a whole number).
    std::optional<qint64> Crediteur_Van_Bank(qint64 rekening)
    {
        bankrekeningen.Zorgen(rekening, [&](qint64 van, qint64 tot) {
            QSqlQuery& q = bankVraag.uitvoeren({Init::Klantnr, double(van) - 0.5, double(tot) + 0.5});
            while (q.next()) {
                const qint64 rek = std::llround(q.value(0).toDouble());
                if (rek < van || rek > tot)
                    continue;
                const QPair<qint64, qint64> crediteur{q.value(1).toLongLong(), q.value(2).toLongLong()};
                const auto it = crediteurVanBank.find(rek);
                if (it == crediteurVanBank.end())
                    crediteurVanBank.insert(rek, crediteur);
                else if (crediteur.first < it->first)
                    *it = crediteur;
            }
        });
        const auto it = crediteurVanBank.constFind(rekening);
        return it == crediteurVanBank.cend() ? std::nullopt : std::optional<qint64>(it->second);
    }

    // The relations (ascending) with a sales (purchase) line of the amount,
    // open or not.
    std::vector<qint64> Relaties_Met_Regel_Van(qint64 bedrag, int rol)
    {
        QHash<qint64, std::vector<qint64>>& kaart = relatiesVanBedrag[rol];
        bedragen[rol].Zorgen(bedrag, [&](qint64 van, qint64 tot) {
            // A cent around the block: a stored amount is compared as its
            // cents.
            QSqlQuery& q = bedragVraag.uitvoeren({Init::Klantnr, rol == 0 ? QStringLiteral("V") : QStringLiteral("I"),
                                                  euro(van) - 0.01, euro(tot) + 0.01});
            QSet<qint64> geraakt;
            while (q.next()) {
                const qint64 c = cent(q.value(0).toDouble());
                if (c < van || c > tot)
                    continue;
                kaart[c].push_back(q.value(1).toLongLong());
                geraakt.insert(c);
            }
            for (qint64 c : geraakt) {
                std::vector<qint64>& lijst = kaart[c];
                std::sort(lijst.begin(), lijst.end());
                lijst.erase(std::unique(lijst.begin(), lijst.end()), lijst.end());
            }
        });
        return kaart.value(bedrag);
    }

    Intern(const QString& dagboektype_, const QDate& van_, const QDate& tot_)
        : dagboektype(dagboektype_), van(van_), tot(tot_)
    {
        // The standard control accounts when no ledger account carries the
        // control mark.
        tegenDeb = Grootboek::Rekening_Tegenrekening_Debiteuren();
        if (tegenDeb == 0)
            tegenDeb = 1301;
        tegenCred = Grootboek::Rekening_Tegenrekening_Crediteuren();
        if (tegenCred == 0)
            tegenCred = 1606;
        kortingDeb = Grootboek::Rekening_Korting_Debiteuren();
        kortingCred = Grootboek::Rekening_Korting_Crediteuren();
    }

    // Whether the journal holds this statement line: one of its rows
    // carries the amount, or the rows it was split into (a discount row,
    // further invoices) add up to it.
    bool Aanwezig(const Sleutel& s, qint64 netto) const
    {
        const auto it = aanwezig.constFind(s);
        if (it == aanwezig.cend())
            return false;
        return std::find(it->netto.cbegin(), it->netto.cend(), netto) != it->netto.cend() ||
               (it->netto.size() > 1 && it->som == netto);
    }

    // ---- the matching -----------------------------------------------------

    struct Koppeling {
        bool gevonden = false;
        bool verkoop = false;
        int grootboekrekening = 0;
        qint64 relatie = 0;
        qint64 factuurnr = 0;
        qint64 rest = 0;  // accepted shortfall, cents
        std::vector<Boekingsrij> verder;  // rows of further invoices
    };

    void raak(Koppeling& k, Werktabel& tabel, int i, bool verkoop)
    {
        const Factuur f = tabel.facturen[i];
        k.gevonden = true;
        k.verkoop = verkoop;
        k.grootboekrekening = verkoop ? tegenDeb : tegenCred;
        k.relatie = f.relatie;
        k.factuurnr = f.nr;
        tabel.Sluiten(f.nr);
    }

    // Several invoices settled by one receipt (the sales rules 4 and 5).
    bool meerdere(Koppeling& k, const std::vector<int>& lijst, qint64 bedrag, qint64& ontvangen,
                  const Boekingsrij& basis)
    {
        qint64 som = 0;
        bool past = false;
        for (int i : lijst) {
            som += verkoop.facturen[i].totaal;
            if (som == bedrag) {
                past = true;
                break;
            }
        }
        if (!past)
            return false;
        som = 0;
        int teller = 0;
        for (int i : lijst) {
            const Factuur f = verkoop.facturen[i];
            if (teller == 0) {
                raak(k, verkoop, i, true);
            } else if (ontvangen > f.totaal) {
                ontvangen -= f.totaal;
                Boekingsrij rij = basis;
                rij.ontvangen = euro(f.totaal);
                rij.betaald = 0;
                rij.grootboekrekening = tegenDeb;
                rij.btwCode = rekening(tegenDeb).btwCode;
                rij.btwBedrag = 0;
                rij.nummerDeb = f.relatie;
                rij.nummerCred = 0;
                rij.factuurnr = f.nr;
                k.verder.push_back(rij);
                verkoop.Sluiten(f.nr);
            }
            som += f.totaal;
            if (teller > 0 && som == bedrag)
                return true;
            if (binnenMarge(bedrag, som))
                k.rest = som - bedrag;
            ++teller;
        }
        return true;
    }

    // The sales rules in order; the first that finds an invoice decides.
    bool Koppelen_Verkoopfactuur(Koppeling& k, const Afschriftregel& r, qint64 bedrag, qint64& ontvangen,
                                 const Boekingsrij& basis)
    {
        const QString& d = r.omschrijving;
        const std::vector<int> genoemd = verkoop.Genoemd(d);
        const auto eerste = [&](auto test) {
            for (int i : genoemd) {
                if (verkoop.facturen[i].open && test(verkoop.facturen[i])) {
                    raak(k, verkoop, i, true);
                    return true;
                }
            }
            return false;
        };
        if (eerste([&](const Factuur& f) {
                return f.totaal == bedrag && bevat(d, f.relatie) && bevatNaSchuinestreep(d, f.nr);
            }))
            return true;
        if (eerste([&](const Factuur& f) { return f.totaal == bedrag && bevat(d, f.relatie); }))
            return true;
        if (eerste([&](const Factuur& f) { return f.totaal == bedrag; }))
            return true;
        std::vector<int> kaal, schuin;
        for (int i : genoemd) {
            const Factuur& f = verkoop.facturen[i];
            if (bevat(d, f.relatie)) {
                kaal.push_back(i);
                if (bevatNaSchuinestreep(d, f.nr))
                    schuin.push_back(i);
            }
        }
        if (meerdere(k, kaal, bedrag, ontvangen, basis) || meerdere(k, schuin, bedrag, ontvangen, basis))
            return true;
        // A debtor known from earlier lines of this counter account: its
        // newest open invoice of the amount.
        const std::optional<qint64> deb = Relatie_Van_Rekening(r.tegenrekening, 0);
        if (deb) {
            const std::vector<int> lijst = verkoop.Van(*deb);
            for (auto it = lijst.rbegin(); it != lijst.rend(); ++it) {
                if (verkoop.facturen[*it].totaal == bedrag) {
                    raak(k, verkoop, *it, true);
                    k.relatie = *deb;
                    return true;
                }
            }
        }
        return enigeVanBedrag(k, verkoop, r, bedrag, 0, true);
    }

    // The one open invoice of the amount of a relation that has invoiced
    // that amount, named by number or name in the description.
    bool enigeVanBedrag(Koppeling& k, Werktabel& tabel, const Afschriftregel& r, qint64 bedrag, int rol,
                        bool isVerkoop)
    {
        for (qint64 relatie : Relaties_Met_Regel_Van(bedrag, rol)) {
            // Named first: that asks for one name, the invoices for many
            // rows.
            if (!bevat(r.omschrijving, relatie)) {
                const QString n = naam(relatie, rol);
                if (n.isEmpty() || !r.omschrijving.contains(n, Qt::CaseInsensitive))
                    continue;
            }
            int enige = -1, aantal = 0;
            for (int i : tabel.Van(relatie)) {
                if (tabel.facturen[i].totaal == bedrag) {
                    enige = i;
                    ++aantal;
                }
            }
            if (aantal != 1 || tabel.facturen[enige].datum > r.datum)
                continue;
            raak(k, tabel, enige, isVerkoop);
            return true;
        }
        return false;
    }

    // The purchase rules in order.
    bool Koppelen_Inkoopfactuur(Koppeling& k, const Afschriftregel& r, qint64 bedrag)
    {
        const QString& d = r.omschrijving;
        const std::vector<int> genoemd = inkoop.Genoemd(d);
        const auto eerste = [&](const std::vector<int>& lijst, auto test) {
            for (int i : lijst) {
                if (inkoop.facturen[i].open && test(inkoop.facturen[i])) {
                    raak(k, inkoop, i, false);
                    return true;
                }
            }
            return false;
        };
        if (eerste(genoemd, [&](const Factuur& f) {
                return f.totaal == bedrag && bevat(d, f.relatie) && bevatNaSchuinestreep(d, f.nr);
            }))
            return true;
        if (eerste(genoemd, [&](const Factuur& f) { return f.totaal == bedrag && bevat(d, f.relatie); }))
            return true;
        const std::optional<qint64> bank = Crediteur_Van_Bank(std::llround(r.tegenrekening));
        const bool bekend = bank.has_value();
        if (bekend && eerste(genoemd, [&](const Factuur& f) { return f.relatie == *bank && f.totaal == bedrag; }))
            return true;
        if (eerste(genoemd, [&](const Factuur& f) { return f.totaal == bedrag; }))
            return true;
        if (bekend && eerste(inkoop.Van(*bank), [&](const Factuur& f) { return f.totaal == bedrag; }))
            return true;
        // Creditor and invoice named: settled whatever the amount; a
        // shortfall of at most 3 percent goes to the discount account.
        for (int i : genoemd) {
            const Factuur f = inkoop.facturen[i];
            if (f.open && bevat(d, f.relatie)) {
                raak(k, inkoop, i, false);
                if (binnenMarge(bedrag, f.totaal))
                    k.rest = f.totaal - bedrag;
                return true;
            }
        }
        const std::optional<qint64> cred = Relatie_Van_Rekening(r.tegenrekening, 1);
        if (cred && eerste(inkoop.Van(*cred), [&](const Factuur& f) { return f.totaal == bedrag; }))
            return true;
        return enigeVanBedrag(k, inkoop, r, bedrag, 1, false);
    }

    void schrijven(const Boekingsrij& rij)
    {
        if (bewaren)
            bewaard.push_back({bronregel, rij});
        else
            invoeger.Toevoegen(alsJournaalregel(rij));
        // Every row of a statement line carries the line's date, accounts
        // and description: the key made for the line is theirs.
        Groep& g = aanwezig[regelsleutel];
        const qint64 netto = cent(rij.ontvangen) - cent(rij.betaald);
        g.netto.push_back(netto);
        g.som += netto;
        const qint64 rekening = std::llround(rij.tegenrekening);
        if (rekening != 0) {
            Laagste(debiteurVanRekening, rekening, rij.nummerDeb);
            Laagste(crediteurVanRekening, rekening, rij.nummerCred);
        } else {
            for (int rol = 0; rol < 2; ++rol) {
                const qint64 relatie = rol == 0 ? rij.nummerDeb : rij.nummerCred;
                if (relatie != 0 && (!zonderRekening[rol] || relatie < *zonderRekening[rol]))
                    zonderRekening[rol] = relatie;
            }
        }
    }
};

Boeken::Boeken(const QString& dagboektype, bool boekstuknrSchrijven, const QDate& van, const QDate& tot, bool bewaren)
    : d(new Intern(dagboektype, van, tot)), dagboektype_(dagboektype), boekstuknrSchrijven_(boekstuknrSchrijven)
{
    d->bewaren = bewaren;
}

void Boeken::Verwachten(qsizetype regels)
{
    d->aanwezig.reserve(d->aanwezig.size() + regels);
}

Boeken::~Boeken()
{
    delete d;
}

std::deque<Boeken::Bewaard>& Boeken::Bewaarde_Rijen()
{
    return d->bewaard;
}

void Boeken::Bewaarde_Schrijven(qint64& bronregel)
{
    // The matching is done with: its memory goes before the database's
    // cache fills with the new rows.
    d->klaar = true;
    QHash<Sleutel, Groep>().swap(d->aanwezig);
    // Each row leaves memory as it is written, while the database's cache
    // takes it up.
    while (!d->bewaard.empty()) {
        const Bewaard& rij = d->bewaard.front();
        bronregel = rij.bronregel;
        d->invoeger.Toevoegen(alsJournaalregel(rij.rij));
        d->bewaard.pop_front();
    }
}

bool Boeken::Boeking_Toevoegen(const Afschriftregel& regel)
{
    Q_ASSERT(!d->klaar);
    const qint64 in = cent(regel.ontvangen);
    const qint64 uit = cent(regel.betaald);
    d->bronregel = regel.regel;
    d->Aanwezige_Lezen(regel);
    d->regelsleutel = sleutel(regel.datum, regel.hoofdreknr, regel.tegenrekening, regel.omschrijving);
    // Tested before anything is written: a line already imported is never
    // imported again, whatever its first import matched.
    if (d->Aanwezig(d->regelsleutel, in - uit))
        return false;
    d->Tegenrekening_Lezen(regel.tegenrekening);

    Boekingsrij basis;
    basis.boekstuknr = boekstuknrSchrijven_ ? regel.boekstuknr : 0;
    basis.dagboektype = dagboektype_;
    basis.datum = regel.datum;
    basis.omschrijving = regel.omschrijving;
    basis.tegenrekening = regel.tegenrekening;
    basis.klantnr = Init::Klantnr;
    basis.hoofdreknr = regel.hoofdreknr;

    // Every line is tried against the sales invoices first, whatever its
    // direction, then against the purchase invoices.
    const qint64 bedrag = in != 0 ? in : uit;
    qint64 ontvangen = in;
    Intern::Koppeling k;
    if (!d->Koppelen_Verkoopfactuur(k, regel, bedrag, ontvangen, basis))
        d->Koppelen_Inkoopfactuur(k, regel, bedrag);

    Boekingsrij hoofd = basis;
    hoofd.ontvangen = euro(ontvangen);
    hoofd.betaald = euro(uit);
    if (k.gevonden) {
        hoofd.grootboekrekening = k.grootboekrekening;
        hoofd.btwCode = d->rekening(k.grootboekrekening).btwCode;
        (k.verkoop ? hoofd.nummerDeb : hoofd.nummerCred) = k.relatie;
        hoofd.factuurnr = k.factuurnr;
        for (const Boekingsrij& rij : k.verder)
            d->schrijven(rij);
        if (k.rest > 0) {
            // The whole invoice on the control account, the shortfall the
            // other way on the discount account: together the statement line.
            const int korting = k.verkoop ? d->kortingDeb : d->kortingCred;
            Boekingsrij rest = hoofd;
            rest.grootboekrekening = korting;
            rest.btwCode = d->rekening(korting).btwCode;
            rest.btwBedrag = d->btw(euro(k.rest), korting);
            rest.factuurnr = 0;
            const bool ontving = ontvangen != 0;
            rest.ontvangen = ontving ? 0 : euro(k.rest);
            rest.betaald = ontving ? euro(k.rest) : 0;
            d->schrijven(rest);
            hoofd.btwBedrag = d->btw(euro(ontving ? ontvangen : uit), k.grootboekrekening);
            if (ontving)
                hoofd.ontvangen = euro(ontvangen + k.rest);
            else
                hoofd.betaald = euro(uit + k.rest);
        } else {
            hoofd.btwBedrag = d->btw(euro(ontvangen), k.grootboekrekening);
        }
    }
    d->schrijven(hoofd);
    return true;
}

}  // namespace Import
