// The bank entry form on an administration of a million journal lines and
// 25,000 relations: saving a statement line and booking the 10,000 other
// unbooked lines of its counter account alike must complete well under a
// second, and so must a split save; opening the form on an unbooked line,
// with its proposal from the latest alike line, well under 100 ms.
//
// The data is made once per run, in a temporary folder.
#include "BenchHulp.h"

#include "core/Bijwerken.h"
#include "core/Data.h"
#include "core/Init.h"
#include "core/Schema.h"
#include "journals/bank_entry/Bankboeking.h"
#include "journals/bank_entry/frmBankboek.h"
#include "platform/Database.h"
#include "platform/Locale.h"
#include "platform/Vensters.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

constexpr int Regels = 1000000;
constexpr int Relaties = 25000;
constexpr int Alike = 10000;
constexpr double Huurder = 417000123;  // the counter account of the 10,000 alike lines

int teBoeken = 0;  // the unbooked line that is saved and booked alike

// Sales and purchases 40 %, bank lines the rest, over ten years; every bank
// line names its counter party in its own description. The 10,000 monthly
// rents of one counter account are unbooked, two earlier ones booked.
void Maken()
{
    Administratie_Maken(1);
    Database& db = Init::Database_Administratie;
    std::mt19937 toeval(20121001u);
    const auto kans = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(toeval); };
    const QDate begin(2008, 1, 1);

    Transactie transactie(db);
    {
        QSqlQuery q(db.qt());
        q.prepare(QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (?, ?, ?, 1)"));
        for (int n = 1; n <= Relaties; ++n) {
            q.addBindValue(n);
            q.addBindValue(QStringLiteral("Relatie %1").arg(n));
            q.addBindValue(n % 5 == 0 ? 1 : 0);
            Query_Uitvoeren(q);
        }
        q.prepare(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, BTWCode, Klantnr, BTWVerplicht) "
                                 "VALUES ('Grootboekrekening', ?, ?, 7, 1, 0)"));
        for (int rekening : {1301, 1606, 4000, 4100, 4500, 8000, 8100}) {
            q.addBindValue(rekening);
            q.addBindValue(QStringLiteral("Rekening %1").arg(rekening));
            Query_Uitvoeren(q);
        }
        q.prepare(QStringLiteral("INSERT INTO tblBTW (BTWPct, Omschrijving, BTWCode, Klantnr, BTWCode_TALLO) VALUES "
                                 "(21, 'Hoog', '7', 1, 0)"));
        Query_Uitvoeren(q);
    }
    QSqlQuery kop(db.qt());
    kop.prepare(QStringLiteral(
        "INSERT INTO tblKop (Boekstuknr, Dagboektype, Datum, BedragInclBTW, BedragInclBTWUitgave, Nummer, "
        "Omschrijving, Grootboekrekening, BTWCode, BTWBedrag, Bankrekeningnr, Klantnr, NummerDeb, NummerCred, "
        "Factuurnr, Hoofdreknr, AutVerwerkt) VALUES (?, ?, ?, ?, ?, 0, ?, ?, 7, 0, ?, 1, 0, 0, 0, ?, ' ')"));
    const auto regel = [&](int nummer, const char* type, const QDate& dag, double in, double uit, const QString& oms,
                           int grootboek, double tegen) {
        kop.addBindValue(nummer);
        kop.addBindValue(QLatin1String(type));
        kop.addBindValue(Locale::Iso(dag));
        kop.addBindValue(in);
        kop.addBindValue(uit);
        kop.addBindValue(oms);
        kop.addBindValue(grootboek);
        kop.addBindValue(tegen);
        kop.addBindValue(QStringLiteral("NL12BANK0000000321"));
        Query_Uitvoeren(kop);
    };
    const auto bedrag = [&] { return Locale::Afronden(kans(500000) / 100.0 + 1.0); };
    const int overig = Regels - Alike - 2;
    for (int i = 0; i < overig; ++i) {
        const QDate dag = begin.addDays(kans(3650));
        const int relatie = 1 + kans(Relaties);
        if (i % 10 < 4) {
            regel(i + 1, i % 2 ? "V" : "I", dag, i % 2 ? bedrag() : 0, i % 2 ? 0 : bedrag(),
                  QStringLiteral("Factuur %1").arg(i + 1), i % 2 ? 8000 : 4000, 0);
        } else {
            const bool ontvangst = kans(2) == 0;
            regel(dag.year() * 1000 + dag.dayOfYear(), "B", dag, ontvangst ? bedrag() : 0, ontvangst ? 0 : bedrag(),
                  QStringLiteral("Relatie %1 kenmerk %2").arg(relatie).arg(i), ontvangst ? 1301 : 1606,
                  100000000.0 + relatie);
        }
    }
    for (int i = 0; i < 2; ++i)
        regel(1, "B", begin.addDays(i), 0, 1210, QStringLiteral("Huur kantoor"), 4100, Huurder);
    for (int i = 0; i < Alike; ++i)
        regel(2, "B", begin.addDays(10 + i % 3650), 0, 1210, QStringLiteral("Huur kantoor %1").arg(i), 0, Huurder);
    transactie.bevestigen();
    Data::Indexen_Aanmaken(db);
    teBoeken = db.waarde(QStringLiteral("SELECT MAX(KopId) FROM tblKop")).toInt();
}

void Herstellen()
{
    Init::Database_Administratie.uitvoeren(
        QStringLiteral("UPDATE tblKop SET Grootboekrekening = 0, AutVerwerkt = ' ' WHERE Bankrekeningnr = ? AND "
                       "Omschrijving <> 'Huur kantoor'"),
        {Huurder});
}

// What booking the alike lines costs the database at the least: one
// UPDATE that writes the same columns on the same lines, its VAT rounded by
// SQLite, committed.
double Gelijk_Boeken_Vloer()
{
    Database& db = Init::Database_Administratie;
    QElapsedTimer klok;
    klok.start();
    Transactie transactie(db);
    db.uitvoeren(QStringLiteral("UPDATE tblKop SET BTWBedrag = round(BedragInclBTWUitgave - BedragInclBTWUitgave * 100 "
                                "/ 121.0, 2), Grootboekrekening = 4100, BTWCode = 7, NummerDeb = 0, NummerCred = 0, "
                                "AutVerwerkt = 'X' WHERE BedragInclBTWUitgave > 0 AND Klantnr = 1 AND Dagboektype = 'B' "
                                "AND Grootboekrekening = 0 AND Bankrekeningnr = ? AND Bankrekeningnr <> 0 AND KopId <> ?"),
                 {Huurder, teBoeken});
    transactie.bevestigen();
    return klok.nsecsElapsed() / 1e6;
}

// The save of the unsplit line and the booking of the 10,000 alike lines
// that it offers, answered Yes; beside it, in alternation, the floor above
// (vloer_ms; goal within 1.5 times), after one untimed run of each.
void BM_Opslaan_Met_Gelijk_Boeken(benchmark::State& state)
{
    const auto boekenMeten = [] {
        Herstellen();
        Bankboek::Boeking b = *Bankboek::Laden(teBoeken);
        b.rijen[0].Grootboekrekening = QStringLiteral("4100");
        b.rijen[0].BTWCode = QStringLiteral("7");
        b.rijen[0].BTWBedrag = QStringLiteral("210,00");
        QElapsedTimer klok;
        klok.start();
        (void)Bankboek::Opslaan(b);
        const std::vector<int> kandidaten = Bankboek::Kandidaten(b, false);
        Bankboek::Gelijk_Boeken(b, kandidaten);
        const double ms = klok.nsecsElapsed() / 1e6;
        benchmark::DoNotOptimize(kandidaten.size());
        return ms;
    };
    const auto vloerMeten = [] {
        Herstellen();
        return Gelijk_Boeken_Vloer();
    };
    const Tijden t = Naast_De_Vloer(state, vloerMeten, boekenMeten);
    if (t.vloer.empty())
        return;
    state.counters["vloer_ms"] = Snelste(t.vloer);
    Doelen_Melden(state, {{"x_vloer", Snelste(t.programma) / Snelste(t.vloer), 1.5}});
}
BENCHMARK(BM_Opslaan_Met_Gelijk_Boeken)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

// The save of the line split over all seven rows.
void BM_Opslaan_Gesplitst(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Bankboek::Boeking b = *Bankboek::Laden(teBoeken);
        b.Meerdere_Regels = true;
        for (Bankboek::Rij& r : b.rijen)
            r = Bankboek::Rij{QString(), QString(), QStringLiteral("172,86"), QStringLiteral("4100"),
                              QStringLiteral("7"), QStringLiteral("30,00")};
        state.ResumeTiming();
        const Bankboek::Opgeslagen o = Bankboek::Opslaan(b);
        state.PauseTiming();
        for (int id : o.nieuweIds)
            Init::Database_Administratie.uitvoeren(QStringLiteral("DELETE FROM tblKop WHERE KopId = ?"), {id});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Opslaan_Gesplitst)->Unit(benchmark::kMillisecond)->Iterations(10);

// The form filled on an unbooked line: its lists, the line and the
// proposal from the latest booked line of its counter account.
void BM_Formulier_Openen(benchmark::State& state)
{
    Herstellen();
    auto* f = Vensters::Laden<frmBankboek>(QStringLiteral("frmBankboek"));
    f->Zetten("txtSysteem", QStringLiteral("Bankboek"));
    f->Zetten("txtDagboektype", QStringLiteral("B"));
    f->Zet_Tag(QString::number(teBoeken - 1));
    for (auto _ : state) {
        f->Scherm_Vullen();
        benchmark::DoNotOptimize(f->Gewijzigd());
    }
    if (!f->Gewijzigd())
        state.SkipWithError("geen voorstel gedaan");
}
BENCHMARK(BM_Formulier_Openen)->Unit(benchmark::kMillisecond)->Iterations(10);

// The parts of the above on their own: the line with its proposal, the
// selection of the alike lines, and the relation lists of the form.
void BM_Laden_Met_Voorstel(benchmark::State& state)
{
    Herstellen();
    for (auto _ : state) {
        Bankboek::Boeking b = *Bankboek::Laden(teBoeken - 1);
        benchmark::DoNotOptimize(Bankboek::Voorstellen(b));
    }
}
BENCHMARK(BM_Laden_Met_Voorstel)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_Kandidaten(benchmark::State& state)
{
    Herstellen();
    Bankboek::Boeking b = *Bankboek::Laden(teBoeken);
    b.rijen[0].Grootboekrekening = QStringLiteral("4100");
    for (auto _ : state)
        benchmark::DoNotOptimize(Bankboek::Kandidaten(b, false).size());
}
BENCHMARK(BM_Kandidaten)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_Relatielijsten(benchmark::State& state)
{
    auto* f = Vensters::Laden<frmBankboek>(QStringLiteral("frmBankboek"));
    for (auto _ : state) {
        f->Vernieuwen_Relatie(0);
        f->Vernieuwen_Relatie(1);
    }
}
BENCHMARK(BM_Relatielijsten)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv)
{
    Zonder_Scherm();
    QApplication app(argc, argv);
    if (!Benchmarks_Beginnen(argc, argv))
        return 1;

    QTemporaryDir tijdelijk;
    Mappen_Zetten(tijdelijk.path());
    try {
        std::fprintf(stderr, "Administratie van %d regels maken...\n", Regels);
        Maken();
        benchmark::RunSpecifiedBenchmarks();
    } catch (const DatabaseFout& fout) {
        std::fprintf(stderr, "%s\n", qPrintable(fout.melding()));
        return 1;
    }
    Init::Database_Administratie.sluiten();
    benchmark::Shutdown();
    return 0;
}
