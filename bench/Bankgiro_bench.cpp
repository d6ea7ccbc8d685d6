// The bank overview on a journal of a million statement lines over three
// own accounts, nearly every line with a description of its own, as
// statements have: opening the overview until its first rows and the
// balance are on screen, switching the own account, the running balance of
// the bottom line, and one line inserted through the entry row with the
// refresh and new prefill that follow. Each must come well within 100 ms,
// and memory must not grow with the journal or its descriptions.
//
// The overview's grid on a journal of 400,000 lines beside the plainest way
// of showing such a list before it (a table view over Qt's query model,
// which fetched rows as they were shown and kept its statement, and so the
// file's lock, for the window's life): the list opened until painted, and
// scrolled to its very end; each warm, and cold as on the first opening of
// the day (the file out of the system's cache, opened anew).
//
// Three administrations are made once per run, in a temporary folder: a
// large one (1,000,000 bank lines), one of 400,000 and one a tenth of the
// large one, to compare.
#include "journals/bank_giro/frmBankboekOvz.h"

#include "BenchHulp.h"

#include "core/Bijwerken.h"
#include "core/Data.h"
#include "core/Init.h"
#include "core/Schema.h"
#include "core/Teksten.h"
#include "platform/Database.h"
#include "platform/Grid.h"
#include "platform/Locale.h"
#include "platform/Melding.h"
#include "platform/Vensters.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Tekstvak.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

namespace {

constexpr int Groot = 1;
constexpr int Klein = 2;
constexpr int Midden = 3;
constexpr int Relaties = 20000;
int regels[4] = {0, 0, 0, 0};
const char* const rekeningen[] = {"NL12BANK0123456789", "NL34BANK0987654321", "NL56BANK0555555555"};

// Ten years of statements of three own accounts: a statement per account
// per working day, each line paid to or received from one of the
// relations, with the payment reference that makes its description its
// own; most lines booked, some waiting.
void Maken(int klantnr, int aantal)
{
    Administratie_Maken(klantnr);
    Database& db = Init::Database_Administratie;
    regels[klantnr] = aantal;

    std::mt19937 toeval(20130315u + klantnr);
    const auto kans = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(toeval); };

    Transactie transactie(db);
    db.uitvoeren(QStringLiteral("DELETE FROM tblBTW"));
    int btwHoog = 0;
    for (const auto& [code, pct] : {std::pair{"0", 0}, {"2", 6}, {"7", 21}}) {
        db.uitvoeren(QStringLiteral("INSERT INTO tblBTW (BTWPct, Omschrijving, BTWCode, Klantnr, BTWCode_TALLO) "
                                    "VALUES (?, ?, ?, ?, 0)"),
                     {pct, QStringLiteral("BTW %1").arg(pct), QLatin1String(code), klantnr});
        btwHoog = db.waarde(QStringLiteral("SELECT last_insert_rowid()")).toInt();
    }
    int kosten = 0;
    for (int r = 0; r < 90; ++r) {
        const int nummer = 1000 + r * 100;
        db.uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, BTWCode, Klantnr) "
                                    "VALUES ('Grootboekrekening', ?, ?, 7, ?)"),
                     {nummer, QStringLiteral("Rekening %1").arg(nummer), klantnr});
        if (nummer == 4000)
            kosten = db.waarde(QStringLiteral("SELECT last_insert_rowid()")).toInt();
    }
    db.uitvoeren(QStringLiteral("INSERT INTO tblDefault (Dagboektype, Grootboekrekening, BTWId, Periode, Klantnr) "
                                "VALUES ('B', ?, ?, 1, ?)"),
                 {kosten, btwHoog, klantnr});
    {
        QSqlQuery relatie(db.qt());
        relatie.prepare(QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (?, ?, ?, ?)"));
        for (int n = 1; n <= Relaties; ++n) {
            relatie.addBindValue(n);
            relatie.addBindValue(QStringLiteral("Relatie %1 B.V.").arg(n));
            relatie.addBindValue(n % 3 == 0 ? 1 : 0);
            relatie.addBindValue(klantnr);
            Query_Uitvoeren(relatie);
        }
    }

    QSqlQuery kop(db.qt());
    kop.prepare(QStringLiteral(
        "INSERT INTO tblKop (Boekstuknr, Dagboektype, Datum, BedragInclBTW, BedragInclBTWUitgave, Omschrijving, "
        "Grootboekrekening, BTWCode, BTWBedrag, Bankrekeningnr, Klantnr, NummerDeb, NummerCred, Factuurnr, "
        "Hoofdreknr, AutVerwerkt) VALUES (?, 'B', ?, ?, ?, ?, ?, 7, ?, ?, ?, 0, 0, 0, ?, ' ')"));
    const QDate begin(2003, 1, 1);
    const int perDag = std::max(1, aantal / (3650 * 3));
    int regel = 0;
    for (int dag = 0; regel < aantal; ++dag) {
        const QString datum = Locale::Iso(begin.addDays(dag));
        for (int r = 0; r < 3 && regel < aantal; ++r) {
            for (int i = 0; i < perDag && regel < aantal; ++i, ++regel) {
                const int relatie = 1 + kans(Relaties);
                const bool ontvangst = kans(2) == 0;
                const double bedrag = Locale::Afronden(kans(250000) / 100.0 + 1.0);
                kop.addBindValue(dag + 1);
                kop.addBindValue(datum);
                kop.addBindValue(ontvangst ? bedrag : 0.0);
                kop.addBindValue(ontvangst ? 0.0 : bedrag);
                kop.addBindValue(QStringLiteral("Relatie %1 B.V. factuur %2 kenmerk %3")
                                     .arg(relatie)
                                     .arg(kans(100000))
                                     .arg(regel));
                kop.addBindValue(kans(20) == 0 ? 0 : 4000);
                kop.addBindValue(Locale::Afronden(bedrag * 21 / 121));
                kop.addBindValue(double(100000000 + relatie));
                kop.addBindValue(klantnr);
                kop.addBindValue(QLatin1String(rekeningen[r]));
                Query_Uitvoeren(kop);
            }
        }
    }
    transactie.bevestigen();
    Data::Indexen_Aanmaken(db);
}



// The overview as the menu opens it, on screen with its first rows.
frmBankboekOvz* openen()
{
    const Bankgiro::Tweeling& t = Bankgiro::Bank();
    auto* venster = Vensters::Laden<frmBankboekOvz>(t.naam);
    venster->Zet_Tag(t.tag);
    venster->Zetten("txtSysteem", t.systeem);
    venster->Zetten("txtDagboektype", t.dagboektype);
    venster->Velden_Initialiseren();
    venster->Vernieuwen(*Bankgiro::Overzicht{t.dagboektype, QString(), false, QString(), false}.Zoekvraag_());
    venster->Tonen();
    QCoreApplication::processEvents();
    return venster;
}

void sluiten(frmBankboekOvz* venster)
{
    Vensters::Ontladen(venster);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void BM_Bankboek_Openen(benchmark::State& state)
{
    Administratie_Openen(int(state.range(0)));
    sluiten(openen());  // the first opening reads the database file into the cache
    long groei = 0;
    for (auto _ : state) {
        const long voor = Geheugen_kB();
        frmBankboekOvz* venster = openen();
        benchmark::DoNotOptimize(venster->DBGrid1->Waarde(0, QStringLiteral("KopId")));
        benchmark::DoNotOptimize(venster->lblSaldo->text());
        groei = std::max(groei, Geheugen_kB() - voor);
        state.PauseTiming();
        sluiten(venster);
        state.ResumeTiming();
    }
    state.counters["regels"] = regels[state.range(0)];
    state.counters["geheugen_kB"] = double(groei);
}

void BM_Rekening_Wisselen(benchmark::State& state)
{
    Administratie_Openen(int(state.range(0)));
    frmBankboekOvz* venster = openen();
    int rekening = 0;
    for (auto _ : state) {
        rekening = rekening % 3 + 1;
        venster->cboRekening->Zet_ListIndex(rekening);
        benchmark::DoNotOptimize(venster->DBGrid1->Waarde(0, QStringLiteral("KopId")));
    }
    if (venster->DBGrid1->Waarde(0, QStringLiteral("Hoofdreknr")).toString() != venster->cboRekening->Tekst())
        state.SkipWithError("the grid does not show the chosen account");
    sluiten(venster);
    state.counters["regels"] = regels[state.range(0)];
}

void BM_Saldo_Onderste_Regel(benchmark::State& state)
{
    Administratie_Openen(int(state.range(0)));
    frmBankboekOvz* venster = openen();
    venster->cboRekening->Zet_ListIndex(2);
    // Reaching the bottom fetches the grid's rows once; what is timed is
    // the running balance itself.
    venster->DBGrid1->Zet_Huidige_Rij(venster->DBGrid1->Aantal_Rijen() - 1);
    for (auto _ : state)
        venster->Toolbar1->Klikken(QStringLiteral("Saldo"));
    const double eigen = venster->DBGrid1->Waarde(QStringLiteral("BedragInclBTW")).toDouble() -
                         venster->DBGrid1->Waarde(QStringLiteral("BedragInclBTWUitgave")).toDouble();
    if (venster->lblSaldo_Row->text() != QStringLiteral("Saldo incl.: € ") + Locale::Bedrag(eigen))
        state.SkipWithError("the bottom line's running balance is not its own amount");
    sluiten(venster);
    state.counters["regels"] = regels[state.range(0)];
}

void BM_Regel_Toevoegen(benchmark::State& state)
{
    Administratie_Openen(int(state.range(0)));
    frmBankboekOvz* venster = openen();
    int toegevoegd = 0;
    for (auto _ : state) {
        state.PauseTiming();
        venster->cboRekening->Zet_ListIndex(1);
        venster->cboOmschrijving->Zet_Tekst(QStringLiteral("Contante storting %1").arg(toegevoegd));
        venster->txtBedraginclBTW->setText(QStringLiteral("121"));
        state.ResumeTiming();
        // The toolbar's insert: the whole-row check, the insert, the
        // refresh and the prefill of the next line.
        venster->Toolbar1->Klikken(QStringLiteral("Toevoegen"));
        ++toegevoegd;
    }
    const int over = Init::Database_Administratie
                         .waarde(QStringLiteral("SELECT COUNT(*) FROM tblKop WHERE Klantnr = ? AND Dagboektype = 'B'"),
                                 {Init::Klantnr})
                         .toInt();
    if (over != regels[state.range(0)] + toegevoegd)
        state.SkipWithError("not every line was inserted");
    Init::Database_Administratie.uitvoeren(
        QStringLiteral("DELETE FROM tblKop WHERE Klantnr = ? AND KopId > (SELECT MAX(KopId) - ? FROM tblKop)"),
        {Init::Klantnr, toegevoegd});
    sluiten(venster);
    state.counters["regels"] = regels[state.range(0)];
}

// The list of the overview as the menu opens it, in a window of the size
// it has on a screen of 1366 by 768.
Zoekvraag Lijst()
{
    return *Bankgiro::Overzicht{Bankgiro::Bank().dagboektype, QString(), false, QString(), false}.Zoekvraag_();
}

constexpr QSize Lijstmaat(1100, 520);

// The list painted, as the screen shows it (offscreen, a window need not
// wait to be exposed).
void Tekenen(QTableView& lijst)
{
    benchmark::DoNotOptimize(lijst.grab());
}

// What the user does to see the end of a list: Ctrl+End, and the scroll
// bar dragged to the bottom; each painted.
void Naar_Het_Einde(QTableView& lijst)
{
    QKeyEvent einde(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QCoreApplication::sendEvent(&lijst, &einde);
    Tekenen(lijst);
    QScrollBar* balk = lijst.verticalScrollBar();
    balk->setValue(0);
    Tekenen(lijst);
    balk->setSliderDown(true);
    balk->setSliderPosition(balk->maximum());
    balk->setSliderDown(false);
    Tekenen(lijst);
}

// Before a cold round: the administration opened anew, as by a program just
// started (SQLite keeps no pages of the file), and the file's pages dropped
// from the system's cache, as on the first opening of the day. The share
// still in the cache afterwards.
double nogInCache = 0;

void Koud_Maken()
{
    Database& db = Init::Database_Administratie;
    const QString pad = db.pad();
    db.openen(pad);
    nogInCache = std::max(nogInCache, Uit_Cache(pad));
}

// The floor: Qt's table view over its query model on the same query,
// shown and painted; to its end, every row fetched first, as reaching the
// last row of such a model asks. The time in ms, negative when the list
// did not reach its last row.
double Vloer(bool totHetEinde, bool koud)
{
    const Zoekvraag vraag = Lijst();
    if (koud)
        Koud_Maken();
    QElapsedTimer klok;
    klok.start();
    double ms = 0;
    {
        QTableView lijst;
        QSqlQueryModel model;
        QSqlQuery query(Init::Database_Administratie.qt());
        query.prepare(vraag.sql);
        for (const QVariant& waarde : vraag.waarden)
            query.addBindValue(waarde);
        query.exec();
        model.setQuery(std::move(query));
        lijst.setModel(&model);
        lijst.setCurrentIndex(model.index(0, 0));
        lijst.resize(Lijstmaat);
        lijst.show();
        Tekenen(lijst);
        if (totHetEinde) {
            while (model.canFetchMore())
                model.fetchMore();
            Naar_Het_Einde(lijst);
            if (lijst.currentIndex().row() != regels[Midden] - 1)
                return -1;
        }
        ms = klok.nsecsElapsed() / 1e6;
    }
    return ms;
}

// The program's grid on the same query, shown and painted; to its end.
double Programma(bool totHetEinde, bool koud)
{
    const Zoekvraag vraag = Lijst();
    if (koud)
        Koud_Maken();
    QElapsedTimer klok;
    klok.start();
    double ms = 0;
    {
        Grid lijst(QStringLiteral("DBGrid1"), nullptr);
        lijst.resize(Lijstmaat);
        lijst.show();
        lijst.Binden(Init::Database_Administratie, vraag.sql, vraag.waarden);
        Tekenen(lijst);
        if (totHetEinde) {
            Naar_Het_Einde(lijst);
            if (lijst.Huidige_Rij() != regels[Midden] - 1)
                return -1;
        }
        ms = klok.nsecsElapsed() / 1e6;
    }
    return ms;
}

// Opening the list until painted (first argument 0), and opening it and
// going to its end (1), beside the floor in alternation; with the second
// argument 1 each side starts cold (Koud_Maken), with 0 the file is in the
// cache from the round before.
void BM_Lijst_400000(benchmark::State& state)
{
    Administratie_Openen(Midden);
    const bool einde = state.range(0) == 1;
    const bool koud = state.range(1) == 1;
    nogInCache = 0;
    const Tijden t = Naast_De_Vloer(state, [einde, koud] { return Vloer(einde, koud); },
                                    [einde, koud] { return Programma(einde, koud); });
    if (t.vloer.empty())
        return;
    state.counters["vloer_ms"] = Mediaan(t.vloer);
    state.counters["regels"] = regels[Midden];
    if (koud)
        state.counters["nog_in_cache"] = nogInCache;
    // Opening reads the first page, as the floor does, and lays out the
    // grid's columns besides; the end, the keys of every row and a page
    // or two, must come far sooner than every row fetched.
    Doelen_Melden(state, {{"x_vloer", Mediaan(t.programma) / Mediaan(t.vloer), einde ? 0.5 : 2.0}},
                  std::string(koud ? "koud (uit de cache), " : "warm (in de cache), ") +
                      (einde ? "geopend en naar het einde" : "geopend tot getekend"));
}

}  // namespace

BENCHMARK(BM_Lijst_400000)->ArgsProduct({{0, 1}, {0, 1}})->ArgNames({"einde", "koud"})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(BM_Bankboek_Openen)->Arg(Klein)->Arg(Midden)->Arg(Groot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Rekening_Wisselen)->Arg(Klein)->Arg(Groot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Saldo_Onderste_Regel)->Arg(Klein)->Arg(Groot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Regel_Toevoegen)->Arg(Klein)->Arg(Groot)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    Zonder_Scherm();
    QApplication app(argc, argv);
    if (!Benchmarks_Beginnen(argc, argv))
        return 1;

    QTemporaryDir tijdelijk;
    Bench_Meldingen meldingen;
    Melding::Installeren(&meldingen);
    Programma_Zetten(tijdelijk.path());
    try {
        for (const auto& [klantnr, aantal] :
             {std::pair{Groot, 1000000}, std::pair{Midden, 400000}, std::pair{Klein, 100000}}) {
            QElapsedTimer klok;
            klok.start();
            Maken(klantnr, aantal);
            std::fprintf(stderr, "Administratie %d: %d bankregels gemaakt in %.1f s\n", klantnr, aantal,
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
