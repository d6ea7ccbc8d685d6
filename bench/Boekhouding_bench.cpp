// What a bookkeeper waits for at the end of a period, on an administration
// of 1,000,000 journal lines over ten years (100,000 lines in each year,
// 40,000 of them sales lines) with 50,000 relations and a description of
// its own on every invoice and statement line; the statements pay nine in
// ten of each year's invoices:
//   - the VAT return of a year (all its boxes), within 50 ms;
//   - removing a year's sales lines through the removal window, within 1 s,
//     the count, the question and the delete included; beside it the
//     delete alone with every index and with only the date index (the floor);
//   - the sales and bank exports of a year to every export target, each
//     within 1.5 times (Exact 1.3) the time of plainly reading the columns
//     its writer reads from the same rows, the two in alternation;
//   - the table of open sales invoices that the open-item reports print, at
//     the end of the first year and at the last date of the ten years,
//     within 1.5 times the same rows made by one INSERT ... SELECT, the two
//     in alternation;
//   - removing the year through the window on a fresh copy of the file,
//     within 1.3 times the same delete on a fresh copy with the date index
//     alone, with the copy in the system's cache and dropped from it.
// The administration is made once per run in a temporary folder. The
// machine and the figures are printed with the results; each ratio's label
// says whether its goal was met ("gehaald") or not ("niet gehaald").
#include "BenchHulp.h"

#include "core/Algemeen.h"
#include "core/Bijwerken.h"
#include "core/Data.h"
#include "core/Init.h"
#include "core/Schema.h"
#include "core/Teksten.h"
#include "data/Journaal.h"
#include "export/formats/Export_AFAS.h"
#include "export/formats/Export_Exact.h"
#include "export/formats/Exportbestand.h"
#include "platform/Database.h"
#include "platform/Locale.h"
#include "platform/Melding.h"
#include "platform/Vensters.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Knoppen.h"
#include "platform/controls/Tekstvak.h"
#include "vat_print/BTW_Aangifte.h"
#include "vat_print/Openstaand.h"
#include "vat_print/frmVerwijder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int Klantnr = 1;
constexpr int Jaren = 10;
constexpr int Debiteuren = 40000;
constexpr int Crediteuren = 10000;
const int Eerste_Jaar = 2008;
const int Gemeten_Jaar = 2012;

// Lines per year of each journal: 100,000 in all.
struct Dagboek {
    const char* type;
    int perJaar;
};
const Dagboek dagboeken[] = {{"V", 40000}, {"I", 20000}, {"K", 10000}, {"B", 20000}, {"G", 10000}};

// Every message is printed; the removal's question is answered yes.
class Meldingen final : public Bench_Meldingen {
public:
    Melding::Antwoord toon(const Melding::Bericht& bericht, QWidget* ouder) override
    {
        if (bericht.knoppen == Melding::Knoppen::JaNee)
            return Melding::Antwoord::Ja;
        if (stil)
            return Melding::Antwoord::OK;
        return Bench_Meldingen::toon(bericht, ouder);
    }
    bool stil = false;
};

Meldingen* meldingen = nullptr;

void Maken()
{
    Administratie_Maken(Klantnr);
    Database& db = Init::Database_Administratie;

    std::mt19937 toeval(20121231u);
    const auto kans = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(toeval); };

    Transactie transactie(db);
    db.uitvoeren(QStringLiteral("DELETE FROM tblBTW"));
    // Code, rate and fixed category.
    const struct {
        int code;
        int pct;
        int categorie;
    } codes[] = {{0, 0, 0}, {1, 9, 2}, {2, 21, 7}, {3, 9, 4}, {4, 21, 9}, {5, 0, 3}, {6, 0, 11}, {8, 0, 1}, {9, 0, 10}};
    for (const auto& c : codes)
        db.uitvoeren(QStringLiteral("INSERT INTO tblBTW (BTWPct, Omschrijving, BTWCode, Klantnr, BTWCode_TALLO) "
                                    "VALUES (?, ?, ?, ?, ?)"),
                     {c.pct, QStringLiteral("BTW %1").arg(c.code), QString::number(c.code), Klantnr, c.categorie});
    for (int r = 0; r < 90; ++r)
        db.uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, BTWCode, Klantnr) "
                                    "VALUES ('Grootboekrekening', ?, ?, 2, ?)"),
                     {1000 + r * 100, QStringLiteral("Rekening %1").arg(1000 + r * 100), Klantnr});
    Relaties_Maken(Klantnr, Debiteuren, Crediteuren);

    QSqlQuery kop(db.qt());
    kop.prepare(QStringLiteral(
        "INSERT INTO tblKop (Boekstuknr, Dagboektype, Datum, BedragInclBTW, BedragInclBTWUitgave, Nummer, "
        "Omschrijving, Grootboekrekening, BTWCode, BTWBedrag, Bankrekeningnr, Klantnr, NummerDeb, NummerCred, "
        "Factuurnr, Hoofdreknr) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?, ?, ?)"));
    // The invoices of each year (relation and total, by entry number), and
    // how many of them the statements have paid so far: a receipt pays the
    // next sales invoice of its year with its debtor, a payment the next
    // purchase invoice with its creditor, until nine in ten are paid; the
    // other statement lines pay no invoice.
    struct Factuur {
        int relatie = 0;
        double totaal = 0;
    };
    std::vector<Factuur> facturen[2][Jaren];
    int betaald[2][Jaren] = {};
    const int verkoopCodes[] = {2, 2, 2, 1, 5, 6, 0};
    const int inkoopCodes[] = {4, 4, 4, 3, 8, 9, 0};
    for (const Dagboek& d : dagboeken) {
        const QString type = QLatin1String(d.type);
        const bool factuur = type == QLatin1String("V") || type == QLatin1String("I");
        const bool afschrift = type == QLatin1String("B") || type == QLatin1String("G");
        for (int jaar = Eerste_Jaar; jaar < Eerste_Jaar + Jaren; ++jaar) {
            const QDate begin(jaar, 1, 1);
            // Invoices of two lines, statements of twenty, cash entries of one.
            const int perStuk = factuur ? 2 : afschrift ? 20 : 1;
            for (int stuk = 1; stuk <= d.perJaar / perStuk; ++stuk) {
                const QString dag = Locale::Iso(begin.addDays(afschrift ? (stuk - 1) * 365 / (d.perJaar / perStuk)
                                                                        : kans(365)));
                const int relatie = 1 + kans(type == QLatin1String("I") ? Crediteuren : Debiteuren);
                const int soort = type == QLatin1String("V") ? 0 : 1;
                double totaal = 0;
                for (int r = 0; r < perStuk; ++r) {
                    const bool ontvangen = factuur || kans(2) == 0;
                    const bool verkoopkant = type == QLatin1String("V") || (!factuur && ontvangen);
                    const int code = verkoopkant ? verkoopCodes[kans(7)] : inkoopCodes[kans(7)];
                    const int pct = code == 2 || code == 4 ? 21 : code == 1 || code == 3 ? 9 : 0;
                    double bedrag = Locale::Afronden(kans(500000) / 100.0 + 1.0);
                    totaal += bedrag;
                    // The invoice a statement line pays, if any.
                    const int kant = ontvangen ? 0 : 1;
                    std::vector<Factuur>& open = facturen[kant][jaar - Eerste_Jaar];
                    int& volgende = betaald[kant][jaar - Eerste_Jaar];
                    const bool betaalt = afschrift && volgende < int(open.size()) * 9 / 10;
                    int factuurnr = 0, betaler = 0;
                    if (betaalt) {
                        factuurnr = jaar * 10000 + volgende + 1;
                        betaler = open[volgende].relatie;
                        bedrag = Locale::Afronden(open[volgende].totaal);
                        ++volgende;
                    }
                    kop.addBindValue(qint64(jaar) * 10000 + stuk);
                    kop.addBindValue(type);
                    kop.addBindValue(dag);
                    kop.addBindValue(ontvangen ? bedrag : 0.0);
                    kop.addBindValue(ontvangen ? 0.0 : bedrag);
                    kop.addBindValue(factuur ? relatie : 0);
                    kop.addBindValue(factuur ? QStringLiteral("Factuur %1-%2 relatie %3").arg(jaar).arg(stuk).arg(relatie)
                                             : QStringLiteral("%1 regel %2-%3-%4").arg(type).arg(jaar).arg(stuk).arg(r));
                    kop.addBindValue(verkoopkant ? 8000 + 100 * kans(3) : 4000 + 100 * kans(5));
                    kop.addBindValue(code);
                    kop.addBindValue(Locale::Afronden(bedrag * pct / (100 + pct)));
                    kop.addBindValue(Klantnr);
                    kop.addBindValue(!factuur && ontvangen ? (betaalt ? betaler : relatie) : 0);
                    kop.addBindValue(!factuur && !ontvangen ? (betaalt ? betaler : 1 + kans(Crediteuren)) : 0);
                    kop.addBindValue(factuurnr);
                    kop.addBindValue(afschrift ? QStringLiteral("NL%1BANK000000%2").arg(10 + kans(2)).arg(type == QLatin1String("B") ? 1234 : 5678)
                                               : QString());
                    Query_Uitvoeren(kop);
                }
                if (factuur)
                    facturen[soort][jaar - Eerste_Jaar].push_back({relatie, totaal});
            }
        }
    }
    transactie.bevestigen();
    Data::Indexen_Aanmaken(db);
}

int regelsVan(const QString& type, int jaar)
{
    return Init::Database_Administratie
        .waarde(QStringLiteral("SELECT COUNT(*) FROM tblKop WHERE Klantnr = ? AND Dagboektype = ? AND Datum >= ? AND "
                               "Datum < ?"),
                {Klantnr, type, Locale::Iso(QDate(jaar, 1, 1)), Locale::Iso(QDate(jaar + 1, 1, 1))})
        .toInt();
}

void BM_BTW_Aangifte_Jaar(benchmark::State& state)
{
    const BTW_Aangifte::Periode jaar = BTW_Aangifte::Periode_Van(BTW_Aangifte::Jaar, QDate(Gemeten_Jaar, 6, 1));
    BTW_Aangifte::Berekenen(jaar);  // reads the pages into the cache
    BTW_Aangifte::Aangifte a;
    for (auto _ : state) {
        a = BTW_Aangifte::Berekenen(jaar);
        benchmark::DoNotOptimize(a.totaal);
    }
    int regels = 0;
    for (const Dagboek& d : dagboeken)
        regels += regelsVan(QLatin1String(d.type), Gemeten_Jaar);
    state.counters["regels_in_jaar"] = regels;
    state.counters["rubriek_5a"] = a.omzetbelasting;
    state.counters["rubriek_5b"] = a.voorbelasting;
}

// The processor time of this thread so far, in ms. On a machine that others
// use at the same time the ratio of two processor times moves far less than
// that of two clock times; it is printed beside the clock-time ratio, which
// is the one the goals are about.
double Processortijd_ms()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Runs `werk` and gives its clock time in ms; its processor time is kept in
// snelsteCpu when it is the lowest so far.
template <typename Werk>
double Klok_En_Processor(double& snelsteCpu, Werk&& werk)
{
    QElapsedTimer klok;
    klok.start();
    const double cpu = Processortijd_ms();
    werk();
    snelsteCpu = std::min(snelsteCpu, Processortijd_ms() - cpu);
    return klok.nsecsElapsed() / 1e6;
}

// The same table filled by one INSERT ... SELECT that SQLite runs alone:
// the invoices, their totals of the year, whether and what was paid and
// the relation's name, rounded by SQLite instead of the program. What the
// table costs the database at the least.
void Openstaande_Posten_Vloer(const QDate& peildatum)
{
    Database& db = Init::Database_Administratie;
    Transactie transactie(db);
    db.uitvoeren(QStringLiteral("DELETE FROM tblDebiteur_Openstaand"));
    const QString betaald = QStringLiteral(
        "(SELECT TOTAL(BedragInclBTW) - TOTAL(BedragInclBTWUitgave) FROM tblKop WHERE Klantnr = f.k AND "
        "Dagboektype = '%1' AND NummerDeb = f.Nummer AND Factuurnr = f.Boekstuknr AND NummerDeb <> 0)");
    db.uitvoeren(
        QStringLiteral(
            "INSERT INTO tblDebiteur_Openstaand (Datum, Factuurnr, DebiteurNummer, DebiteurNaam, Bedrag_Factuur, "
            "Bedrag_Betaald, Bedrag_Openstaand, Klantnr) SELECT Datum, Boekstuknr, Nummer, Naam, factuur, betaald, "
            "round(factuur - betaald, 2), k FROM (SELECT f.*, (SELECT Naam FROM tblRelatie WHERE Rol = 0 AND Nummer = "
            "f.Nummer) AS Naam, round((SELECT TOTAL(BedragInclBTW) - TOTAL(BedragInclBTWUitgave) FROM tblKop WHERE "
            "Klantnr = f.k AND Dagboektype = 'V' AND Boekstuknr = f.Boekstuknr AND Datum >= substr(f.Datum, 1, 4) || "
            "'-01-01' AND Datum < printf('%04d-01-01', substr(f.Datum, 1, 4) + 1)), 2) AS factuur, CASE WHEN EXISTS "
            "(SELECT 1 FROM tblKop AS b WHERE b.Klantnr = f.k AND b.Dagboektype IN ('B', 'G') AND b.Factuurnr = "
            "f.Boekstuknr AND b.NummerDeb = f.Nummer AND +b.Datum <= ?) THEN round(%1 + %2, 2) ELSE 0 END AS betaald "
            "FROM (SELECT DISTINCT Boekstuknr, Nummer, Datum, Klantnr AS k FROM tblKop WHERE Klantnr = ? AND "
            "Dagboektype = 'V' AND Datum <= ?) AS f ORDER BY Boekstuknr, Datum)")
            .arg(betaald.arg(QLatin1Char('G')), betaald.arg(QLatin1Char('B'))),
        {Locale::Iso(peildatum), Klantnr, Locale::Iso(peildatum)});
    transactie.bevestigen();
}

// The table of open sales invoices that the open-item reports print, at the
// end of the first year (argument 0: 20,000 invoices) and at the last date
// of the ten years (1: all 200,000), beside the same rows made by one
// INSERT ... SELECT (vloer_ms; goal within 1.5 times). The two run in
// alternation, after one untimed run of each that reads the pages into
// the cache and prepares the statements.
void BM_Openstaande_Posten(benchmark::State& state)
{
    const QDate peildatum(state.range(0) == 0 ? Eerste_Jaar : Eerste_Jaar + Jaren - 1, 12, 31);
    const auto rijen = [] {
        return Init::Database_Administratie.waarde(QStringLiteral("SELECT COUNT(*) FROM tblDebiteur_Openstaand")).toInt();
    };
    double vloerCpu = 1e300, postenCpu = 1e300;
    int verwacht = 0, facturen = 0;
    const Tijden t = Naast_De_Vloer(
        state,
        [&] {
            const double ms = Klok_En_Processor(vloerCpu, [&] { Openstaande_Posten_Vloer(peildatum); });
            verwacht = rijen();
            return ms;
        },
        [&] {
            const double ms =
                Klok_En_Processor(postenCpu, [&] { Boek::Aanmaken_Openstaande_Posten(QStringLiteral("V"), peildatum); });
            facturen = rijen();
            return ms;
        },
        [&] {
            if (facturen != verwacht)
                state.SkipWithError("the floor made another number of rows");
        });
    if (t.vloer.empty())
        return;
    state.counters["facturen"] = facturen;
    state.counters["vloer_ms"] = Snelste(t.vloer);
    state.counters["x_vloer_cpu"] = postenCpu / vloerCpu;
    Doelen_Melden(state, {{"x_vloer", Snelste(t.programma) / Snelste(t.vloer), 1.5}});
}

Export::Exportvraag vraag(const char* dagboektype)
{
    Export::Exportvraag v;
    v.dagboektype = QLatin1String(dagboektype);
    v.periode = Export::Periode_Van(QStringLiteral("3"), 0, Gemeten_Jaar);
    v.jaarTekst = QString::number(Gemeten_Jaar);
    v.administratieCode = QStringLiteral("BENCH");
    v.periodeSoort = QStringLiteral("3");
    return v;
}

// The columns the writer of an export target (Default_ExactType) reads
// from the journal's lines, for the sales journal or the bank journal.
QLatin1StringView Kolommen_Van(int doel, bool verkoop)
{
    switch (doel) {
    case 2:  // AFAS
        return verkoop ? "Boekstuknr, Datum, BedragInclBTW, Nummer, Omschrijving, Grootboekrekening, BTWCode, "
                         "BTWBedrag"_L1
                       : "Boekstuknr, Datum, BedragInclBTW, BedragInclBTWUitgave, Omschrijving, Grootboekrekening, "
                         "BTWCode, BTWBedrag, NummerDeb, NummerCred, Factuurnr, Hoofdreknr"_L1;
    case 3:  // AccountView
        return "Boekstuknr, Datum, BedragInclBTW, BedragInclBTWUitgave, Nummer, Omschrijving, Grootboekrekening, "
               "BTWCode, BTWBedrag, NummerDeb, NummerCred, Factuurnr, Hoofdreknr"_L1;
    default:  // Exact 3.71, Exact Globe, the server installation
        return verkoop ? "Boekstuknr, Dagboektype, Datum, BedragInclBTW, BedragInclBTWUitgave, Nummer, Omschrijving, "
                         "Grootboekrekening, BTWCode, BTWBedrag"_L1
                       : "Boekstuknr, Dagboektype, Datum, BedragInclBTW, BedragInclBTWUitgave, Omschrijving, "
                         "Grootboekrekening, BTWCode, BTWBedrag, Bankrekeningnr, NummerDeb, NummerCred, Factuurnr, "
                         "Hoofdreknr"_L1;
    }
}

// Only reading the rows an export writes, the given columns of each, value
// by value as a writer reads them: what the writers are measured against.
int Rijen_Lezen(const Export::Exportvraag& v, QLatin1StringView kolommen)
{
    QSqlQuery rij = Export::Selectie(v, kolommen);
    const int aantal = rij.record().count();
    int rijen = 0;
    while (rij.next()) {
        for (int k = 0; k < aantal; ++k)
            benchmark::DoNotOptimize(rij.value(k));
        ++rijen;
    }
    return rijen;
}

// Reading every column of the rows of a year of the sales journal (0) or
// the bank journal (1).
void BM_Export_Rijen_Lezen(benchmark::State& state)
{
    const Export::Exportvraag v = vraag(state.range(0) == 0 ? "V" : "B");
    int rijen = 0;
    for (auto _ : state)
        rijen = Rijen_Lezen(v, "*"_L1);
    state.counters["rijen"] = rijen;
}

// The writer of an export target (first argument, Default_ExactType) for the
// sales journal (second argument 0) or the bank journal (1), through the
// writer table as the export dialog calls it. Each round also reads the
// columns that writer reads from the same rows, plainly, so that the writer
// is compared with reading them under the same load of the machine; the two
// alternate, after one untimed run of each. The time shown is the
// writer's, lezen_ms the fastest read, x_lezen the fastest write over the
// fastest read (goal 1.5; Exact 1.3).
void BM_Export_Schrijven(benchmark::State& state)
{
    const int doel = int(state.range(0));
    const bool verkoop = state.range(1) == 0;
    const Export::Exportvraag v = vraag(verkoop ? "V" : "B");
    const Export::Groep groep = verkoop ? Export::Groep::Verkoop_Inkoop : Export::Groep::Kas_Bank_Giro;
    const QLatin1StringView kolommen = Kolommen_Van(doel, verkoop);
    QString pad;
    const int rijen = Rijen_Lezen(v, kolommen);
    double lezenCpu = 1e300, schrijvenCpu = 1e300;
    const Tijden t = Naast_De_Vloer(
        state,
        [&] {
            return Klok_En_Processor(lezenCpu, [&] {
                if (Rijen_Lezen(v, kolommen) != rijen)
                    state.SkipWithError("another number of rows was read");
            });
        },
        [&] {
            const double ms = Klok_En_Processor(schrijvenCpu, [&] { pad = Export::Exporteren(doel, groep, v); });
            return pad.isEmpty() ? -1 : ms;
        });
    if (t.vloer.empty())
        return;
    const double lezen = Snelste(t.vloer), schrijven = Snelste(t.programma);
    state.counters["regels"] = regelsVan(v.dagboektype, Gemeten_Jaar);
    state.counters["bestand_kB"] = double(QFileInfo(pad).size()) / 1024;
    state.counters["lezen_ms"] = lezen;
    state.counters["schrijven_ms"] = schrijven;
    state.counters["x_lezen_cpu"] = schrijvenCpu / lezenCpu;
    // Exact 3.71, Exact Globe and the server installation within 1.3 times.
    Doelen_Melden(state, {{"x_lezen", schrijven / lezen, doel == 0 || doel == 1 || doel == 5 ? 1.3 : 1.5}});
}

// The removal window as the user fills it in: the sales journal and the
// measured year, up to the button.
frmVerwijder* Verwijdervenster_Invullen()
{
    auto* venster = Vensters::Laden<frmVerwijder>(QStringLiteral("frmVerwijder"));
    venster->Tonen();
    QCoreApplication::processEvents();
    venster->cboBoek->Zet_ListIndex(1);
    venster->txtDatumVan->setText(QStringLiteral("01-01-%1").arg(Gemeten_Jaar));
    venster->txtDatumTm->setText(QStringLiteral("31-12-%1").arg(Gemeten_Jaar));
    return venster;
}

// Every index the program keeps on the journal dropped but the date index
// that finds the lines: the floor for removing a year.
void Alleen_Datumindex(Database& db)
{
    QStringList namen;
    QSqlQuery q = db.uitvoeren(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND "
                                              "tbl_name = 'tblKop' AND sql IS NOT NULL AND name <> 'idxKop_Datum'"));
    while (q.next())
        namen << q.value(0).toString();
    q.finish();
    for (const QString& naam : namen)
        db.uitvoeren(QStringLiteral("DROP INDEX ") + Database::naam(naam));
}

// The removal window as the user fills it in: the sales journal, the year,
// the button, and yes to the question.
void BM_Verwijderen_Jaar(benchmark::State& state)
{
    Database& db = Init::Database_Administratie;
    const QVariantList jaar{Klantnr, Locale::Iso(QDate(Gemeten_Jaar, 1, 1)), Locale::Iso(QDate(Gemeten_Jaar, 12, 31))};
    db.uitvoeren(QStringLiteral("CREATE TEMP TABLE bewaard AS SELECT * FROM tblKop WHERE Klantnr = ? AND "
                                "Dagboektype = 'V' AND Datum >= ? AND Datum <= ?"),
                 jaar);
    const int regels = db.waarde(QStringLiteral("SELECT COUNT(*) FROM bewaard")).toInt();
    int over = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto* venster = Verwijdervenster_Invullen();
        meldingen->stil = true;
        state.ResumeTiming();
        venster->cmdVerwijder->click();
        state.PauseTiming();
        meldingen->stil = false;
        over = regelsVan(QStringLiteral("V"), Gemeten_Jaar);
        Vensters::Ontladen(venster);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The year comes back for the next round.
        db.uitvoeren(QStringLiteral("INSERT INTO tblKop SELECT * FROM bewaard"));
        state.ResumeTiming();
    }
    db.uitvoeren(QStringLiteral("DROP TABLE bewaard"));
    if (over != 0)
        state.SkipWithError("the year's lines were not removed");
    state.counters["verwijderd"] = regels;
    state.counters["regels"] =
        db.waarde(QStringLiteral("SELECT COUNT(*) FROM tblKop WHERE Klantnr = ?"), {Klantnr}).toInt();
}

// What removing the year costs the database alone, in a transaction that
// is rolled back afterwards (so without writing the file): argument 0 with
// every index the program keeps on the journal, 1 with only the date index
// that finds the lines: the floor against which the upkeep of the other
// indexes is measured in the same run.
void BM_Verwijderen_Jaar_Database(benchmark::State& state)
{
    Database& db = Init::Database_Administratie;
    const QDate van(Gemeten_Jaar, 1, 1);
    const QDate tm(Gemeten_Jaar, 12, 31);
    int verwijderd = 0;
    int indexen = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Transactie transactie(db);
            if (state.range(0) == 1) {
                Alleen_Datumindex(db);
            }
            indexen = db.waarde(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND "
                                               "tbl_name = 'tblKop' AND sql IS NOT NULL"))
                          .toInt();
            state.ResumeTiming();
            verwijderd = Journaal::Verwijderen_Periode(Klantnr, QStringLiteral("V"), van, tm);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["verwijderd"] = verwijderd;
    state.counters["indexen"] = indexen;
}


// Removing the year through the window on a fresh copy of the
// administration, as after opening it, the removal committed. Beside it, in
// alternation, the floor: the same delete committed through SQL on a fresh
// copy that keeps only the date index that finds the lines (vloer_ms; goal
// within 1.3 times, x_vloer). For reference, after both, the same delete
// through SQL on a fresh copy with every index (alle_indexen_ms): its
// ratio x_alle_indexen shows what the window adds to the database's work
// and has no goal. With koud:1 every copy is written to disk and dropped
// from the system's cache before it is opened; with koud:0 it is still in
// the cache from being written. One untimed round before the timed ones
// pays the first use of the window and the statements.
QString kopieVan(const QString& bron, const QString& naam, bool koud = false)
{
    const QString doel = QFileInfo(bron).absolutePath() + QLatin1Char('/') + naam;
    QFile::remove(doel);
    if (!QFile::copy(bron, doel))
        throw DatabaseFout(QStringLiteral("kopie mislukt: ") + doel);
    if (koud)
        Uit_Cache(doel);
    return doel;
}

double Verwijderen_Sql(const QString& pad)
{
    Database kopie(QStringLiteral("bench_kopie"));
    kopie.openen(pad);
    QElapsedTimer klok;
    klok.start();
    {
        Transactie transactie(kopie);
        kopie.uitvoeren(QStringLiteral("DELETE FROM tblKop WHERE Klantnr = ? AND Dagboektype = 'V' AND Datum >= ? AND "
                                       "Datum <= ?"),
                        {Klantnr, Locale::Iso(QDate(Gemeten_Jaar, 1, 1)), Locale::Iso(QDate(Gemeten_Jaar, 12, 31))});
        transactie.bevestigen();
    }
    const double ms = klok.nsecsElapsed() / 1e6;
    kopie.sluiten();
    return ms;
}

void BM_Verwijderen_Jaar_Kopie(benchmark::State& state)
{
    const bool koud = state.range(0) == 1;
    Database& db = Init::Database_Administratie;
    const QString origineel = db.pad();
    // The floor's copy: the administration with the date index alone.
    const QString alleenDatum = kopieVan(origineel, QStringLiteral("alleen_datum.mdb"));
    {
        Database kopie(QStringLiteral("bench_kopie"));
        kopie.openen(alleenDatum);
        Alleen_Datumindex(kopie);
        kopie.uitvoeren(QStringLiteral("VACUUM"));
        kopie.sluiten();
    }
    int over = 0;
    const auto vloerMeten = [&] { return Verwijderen_Sql(kopieVan(alleenDatum, QStringLiteral("vloer.mdb"), koud)); };
    const auto vensterMeten = [&] {
        db.openen(kopieVan(origineel, QStringLiteral("venster.mdb"), koud));
        auto* scherm = Verwijdervenster_Invullen();
        meldingen->stil = true;
        QElapsedTimer klok;
        klok.start();
        scherm->cmdVerwijder->click();
        const double ms = klok.nsecsElapsed() / 1e6;
        meldingen->stil = false;
        over = regelsVan(QStringLiteral("V"), Gemeten_Jaar);
        Vensters::Ontladen(scherm);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        db.openen(origineel);
        return ms;
    };
    std::vector<double> alle;
    const Tijden t = Naast_De_Vloer(state, vloerMeten, vensterMeten, [&] {
        alle.push_back(Verwijderen_Sql(kopieVan(origineel, QStringLiteral("alle.mdb"), koud)));
    });
    for (const char* naam : {"alleen_datum.mdb", "vloer.mdb", "alle.mdb", "venster.mdb"})
        QFile::remove(QFileInfo(origineel).absolutePath() + QLatin1Char('/') + QLatin1String(naam));
    if (t.vloer.empty())
        return;
    if (over != 0)
        state.SkipWithError("the year's lines were not removed");
    const double venster = Snelste(t.programma);
    state.counters["vloer_ms"] = Snelste(t.vloer);
    state.counters["alle_indexen_ms"] = Snelste(alle);
    state.counters["x_alle_indexen"] = venster / Snelste(alle);
    Doelen_Melden(state, {{"x_vloer", venster / Snelste(t.vloer), 1.3}},
                  koud ? "koud (uit de cache)" : "warm (in de cache)");
}
}  // namespace

BENCHMARK(BM_BTW_Aangifte_Jaar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Openstaande_Posten)->Arg(0)->Arg(1)->ArgName("tien_jaar")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(BM_Export_Rijen_Lezen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// Exact 3.71, Exact Globe, AFAS, AccountView and the server installation.
BENCHMARK(BM_Export_Schrijven)
    ->ArgsProduct({{0, 1, 2, 3, 5}, {0, 1}})
    ->ArgNames({"doel", "bank"})
    ->Iterations(6)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Verwijderen_Jaar)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Verwijderen_Jaar_Database)->Arg(0)->Arg(1)->ArgName("alleen_datum")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Verwijderen_Jaar_Kopie)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("koud")
    ->Iterations(4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    Zonder_Scherm();
    QApplication app(argc, argv);
    if (!Benchmarks_Beginnen(argc, argv))
        return 1;
    Machine_Vastleggen();
    benchmark::AddCustomContext("doel", "btw-aangifte van een jaar onder 50 ms; verwijderen van een jaar onder 1 s en op een verse kopie binnen 1,3 x de vloer; export binnen 1,5 x het lezen van de regels (Exact 1,3 x); openstaande posten binnen 1,5 x de vloer");

    // TALLO_BENCH_MAP keeps the administration in a folder of one's own, to
    // be used again by the next run; otherwise it goes with the run.
    QTemporaryDir tijdelijk;
    const QString map = qEnvironmentVariableIsEmpty("TALLO_BENCH_MAP") ? tijdelijk.path()
                                                                       : qEnvironmentVariable("TALLO_BENCH_MAP");
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, map + QStringLiteral("/gebruiker"));
    Meldingen afhandeling;
    meldingen = &afhandeling;
    Melding::Installeren(&afhandeling);
    Init::Map_Programma = map + QLatin1Char('/');
    Init::Map_Administraties = Init::Map_Programma;
    Init::Map_Export = Init::Map_Programma;
    Init::Ini_Bestand = Init::Map_Programma + QStringLiteral("talloaccount.ini");
    Init::Programma_Titel = QStringLiteral("Tallo Account");
    Algemeen::Teksten_Initialiseren();
    try {
        QElapsedTimer klok;
        klok.start();
        if (QFileInfo::exists(Init::Pad_Van_Administratie(Klantnr))) {
            Init::Klantnr = Klantnr;
            Init::Database_Administratie.openen(Init::Pad_Van_Administratie(Klantnr));
            Data::Indexen_Aanmaken(Init::Database_Administratie);
            std::fprintf(stderr, "Administratie van een vorige keer geopend in %.1f s\n", double(klok.elapsed()) / 1000);
        } else {
            Maken();
            std::fprintf(stderr, "Administratie met 1.000.000 regels gemaakt in %.1f s\n",
                         double(klok.elapsed()) / 1000);
        }
    } catch (const DatabaseFout& fout) {
        std::fprintf(stderr, "%s\n", qPrintable(fout.melding()));
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Afsluiten();
    return 0;
}
