// The sales, purchase and cash overviews on journals of a million lines
// each: opening the overview until it is painted with its first rows, its
// labels and its entry row ready (the description list filled), and one
// line inserted through the entry row with the refresh, the new prefill and
// the repaint that follow. Each must come within 100 ms, and neither the
// time nor the memory may grow with the journal or with its number of
// different descriptions: the grid and the description list fetch only what
// they show, and every query of the entry row is answered from an index.
//
// The data looks like a real administration's: every invoice and every
// cash line has a description of its own (500,000 different descriptions
// over the 1,000,000 lines of a sales journal), and there are 50,000
// relations. Two administrations are made once per run, in a temporary
// folder: a large one (1,000,000 lines in each journal) and one a tenth of
// its size, to compare. The machine and the figures are printed with the
// results.
#include "journals/sales_purchase/Factuuroverzicht.h"

#include "journals/cash/frmKasboekOvz.h"

#include "BenchHulp.h"

#include "core/Bijwerken.h"
#include "core/Data.h"
#include "core/Init.h"
#include "core/Schema.h"
#include "core/Teksten.h"
#include "platform/Database.h"
#include "platform/Formulier.h"
#include "platform/Grid.h"
#include "platform/Locale.h"
#include "platform/Melding.h"
#include "platform/Vensters.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Tekstvak.h"
#include "shell/Opdrachten.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

namespace {

constexpr int Groot = 1;
constexpr int Klein = 2;
constexpr int Debiteuren = 40000;
constexpr int Crediteuren = 10000;
int regelsPerDagboek[3] = {0, 0, 0};

// Journal 0 sales, 1 purchases, 2 cash.
const char* const dagboeken[] = {"V", "I", "K"};

// The three journals over ten years, two lines per invoice with the
// invoice's own description and one line per cash entry, with VAT codes,
// ledger accounts, relations and the journals' defaults.
void Maken(int klantnr, int regels)
{
    Administratie_Maken(klantnr);
    Database& db = Init::Database_Administratie;
    regelsPerDagboek[klantnr] = regels;

    std::mt19937 toeval(20121001u + klantnr);
    const auto kans = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(toeval); };
    const QDate begin(2008, 1, 1);

    Transactie transactie(db);
    db.uitvoeren(QStringLiteral("DELETE FROM tblBTW"));
    int btwHoog = 0;
    for (const auto& [code, pct] : {std::pair{"0", 0}, {"2", 6}, {"7", 21}}) {
        db.uitvoeren(QStringLiteral("INSERT INTO tblBTW (BTWPct, Omschrijving, BTWCode, Klantnr, BTWCode_TALLO) "
                                    "VALUES (?, ?, ?, ?, 0)"),
                     {pct, QStringLiteral("BTW %1").arg(pct), QLatin1String(code), klantnr});
        btwHoog = db.waarde(QStringLiteral("SELECT last_insert_rowid()")).toInt();
    }
    int omzet = 0;
    int inkoop = 0;
    for (int r = 0; r < 90; ++r) {
        const int nummer = 1000 + r * 100;
        db.uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, BTWCode, Klantnr) "
                                    "VALUES ('Grootboekrekening', ?, ?, 7, ?)"),
                     {nummer, QStringLiteral("Rekening %1").arg(nummer), klantnr});
        const int id = db.waarde(QStringLiteral("SELECT last_insert_rowid()")).toInt();
        if (nummer == 8000)
            omzet = id;
        if (nummer == 4000)
            inkoop = id;
    }
    db.uitvoeren(QStringLiteral("INSERT INTO tblDefault (Dagboektype, Grootboekrekening, BTWId, Klantnr) VALUES "
                                "('V', ?, ?, ?), ('I', ?, ?, ?)"),
                 {omzet, btwHoog, klantnr, inkoop, btwHoog, klantnr});
    Relaties_Maken(klantnr, Debiteuren, Crediteuren);

    QSqlQuery kop(db.qt());
    kop.prepare(QStringLiteral(
        "INSERT INTO tblKop (Boekstuknr, Dagboektype, Datum, BedragInclBTW, Nummer, Omschrijving, Grootboekrekening, "
        "BTWCode, BTWBedrag, Bankrekeningnr, Klantnr, NummerDeb, NummerCred, Factuurnr) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, 7, ?, 0, ?, 0, 0, 0)"));
    for (const char* type : {"V", "I"}) {
        const bool verkoop = *type == 'V';
        for (int f = 1; f <= regels / 2; ++f) {
            const QString dag = Locale::Iso(begin.addDays(kans(3650)));
            const int relatie = 1 + kans(verkoop ? Debiteuren : Crediteuren);
            for (int r = 0; r < 2; ++r) {
                const double bedrag = Locale::Afronden(kans(500000) / 100.0 + 1.0);
                kop.addBindValue((verkoop ? 20080000 : 200800000) + f);
                kop.addBindValue(QLatin1String(type));
                kop.addBindValue(dag);
                kop.addBindValue(bedrag);
                kop.addBindValue(relatie);
                kop.addBindValue(QStringLiteral("%1 factuur %2 %3")
                                     .arg(verkoop ? QStringLiteral("Levering") : QStringLiteral("Inkoop"))
                                     .arg(f)
                                     .arg(relatie));
                kop.addBindValue(verkoop ? 8000 : 4000);
                kop.addBindValue(Locale::Afronden(bedrag * 21 / 121));
                kop.addBindValue(klantnr);
                Query_Uitvoeren(kop);
            }
        }
    }
    QSqlQuery kas(db.qt());
    kas.prepare(QStringLiteral(
        "INSERT INTO tblKop (Boekstuknr, Dagboektype, Datum, BedragInclBTW, BedragInclBTWUitgave, Nummer, Omschrijving, "
        "Grootboekrekening, BTWCode, BTWBedrag, Bankrekeningnr, Klantnr, NummerDeb, NummerCred, Factuurnr) "
        "VALUES (?, 'K', ?, ?, ?, 0, ?, ?, 7, ?, 0, ?, 0, 0, 0)"));
    for (int r = 1; r <= regels; ++r) {
        const bool ontvangst = kans(3) == 0;
        const double bedrag = Locale::Afronden(kans(50000) / 100.0 + 1.0);
        kas.addBindValue(20080000 + r);
        kas.addBindValue(Locale::Iso(begin.addDays(kans(3650))));
        kas.addBindValue(ontvangst ? bedrag : 0.0);
        kas.addBindValue(ontvangst ? 0.0 : bedrag);
        kas.addBindValue(QStringLiteral("%1 kasbon %2").arg(ontvangst ? QStringLiteral("Contante verkoop")
                                                                    : QStringLiteral("Contante betaling"))
                             .arg(r));
        kas.addBindValue(ontvangst ? 8000 : 4000);
        kas.addBindValue(Locale::Afronden(bedrag * 21 / 121));
        kas.addBindValue(klantnr);
        Query_Uitvoeren(kas);
    }
    transactie.bevestigen();
    Data::Indexen_Aanmaken(db);
}



// The overview as the menu opens it, painted with its first rows.
template <typename Venster>
Venster* openenAls(const QString& naam, const QString& tag, const QString& systeem, const QString& dagboektype)
{
    auto* venster = Vensters::Laden<Venster>(naam);
    venster->Zet_Tag(tag);
    venster->Zetten("txtSysteem", systeem);
    venster->Zetten("txtDagboektype", dagboektype);
    venster->Velden_Initialiseren();
    venster->Vernieuwen(Opdrachten::Dagboek_Zoekvraag(dagboektype));
    venster->Tonen();
    QCoreApplication::processEvents();
    venster->repaint();
    return venster;
}

// The overview of journal 0 (sales), 1 (purchases) or 2 (cash).
Formulier* openen(int dagboek)
{
    switch (dagboek) {
    case 0:
        return openenAls<Factuuroverzicht>(QStringLiteral("frmVerkoopboekOvz"), Teksten::Tekst_Verkoopfacturen,
                                           Teksten::Tekst_Verkoopboek, QStringLiteral("V"));
    case 1:
        return openenAls<Factuuroverzicht>(QStringLiteral("frmInkoopboekOvz"), Teksten::Tekst_Inkoopfacturen,
                                           Teksten::Tekst_Inkoopboek, QStringLiteral("I"));
    default:
        return openenAls<frmKasboekOvz>(QStringLiteral("frmKasboekOvz"), Teksten::Tekst_Kasboek_Boekstuknummers,
                                        Teksten::Tekst_Kasboek, QStringLiteral("K"));
    }
}

Grid* grid(Formulier* venster)
{
    if (auto* factuur = qobject_cast<Factuuroverzicht*>(venster))
        return factuur->DBGrid1;
    return static_cast<frmKasboekOvz*>(venster)->DBGrid1;
}

void sluiten(Formulier* venster)
{
    Vensters::Ontladen(venster);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Arguments: the administration, and the journal (0 sales, 1 purchases,
// 2 cash).
void BM_Overzicht_Openen(benchmark::State& state)
{
    Administratie_Openen(int(state.range(0)));
    const int dagboek = int(state.range(1));
    sluiten(openen(dagboek));  // the first opening reads the database file into the cache
    long groei = 0;
    int geladen = 0;
    for (auto _ : state) {
        const long voor = Geheugen_kB();
        Formulier* venster = openen(dagboek);
        geladen = grid(venster)->Rijen_Geladen();
        benchmark::DoNotOptimize(grid(venster)->Waarde(0, QStringLiteral("KopId")));
        groei = std::max(groei, Geheugen_kB() - voor);
        state.PauseTiming();
        sluiten(venster);
        state.ResumeTiming();
    }
    state.counters["regels"] = regelsPerDagboek[state.range(0)];
    state.counters["rijen_opgehaald"] = geladen;
    state.counters["geheugen_kB"] = double(groei);
}

void BM_Regel_Toevoegen(benchmark::State& state)
{
    Administratie_Openen(int(state.range(0)));
    const int dagboek = int(state.range(1));
    Formulier* venster = openen(dagboek);
    auto* factuur = qobject_cast<Factuuroverzicht*>(venster);
    auto* kas = qobject_cast<frmKasboekOvz*>(venster);
    long groei = 0;
    int toegevoegd = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (factuur) {
            factuur->cboRelatie->Zet_Tekst(QStringLiteral("25"));
            factuur->cboOmschrijving->Zet_Tekst(QStringLiteral("Levering factuur nieuw %1").arg(toegevoegd));
            factuur->txtBedraginclBTW->setText(QStringLiteral("121"));
        } else {
            kas->txtDatum->setText(QStringLiteral("01-10-2017"));
            kas->cboOmschrijving->Zet_Tekst(QStringLiteral("Contante verkoop nieuw %1").arg(toegevoegd));
            kas->txtBedraginclBTW->setText(QStringLiteral("121"));
            kas->cboGrootboekrekening->Zet_Tekst(QStringLiteral("8000"));
        }
        const long voor = Geheugen_kB();
        state.ResumeTiming();
        // The toolbar's insert: the whole-row check, the insert, the
        // refresh, the prefill of the next line and the repaint.
        (factuur ? factuur->Toolbar1 : kas->Toolbar1)->Klikken(QStringLiteral("Toevoegen"));
        QCoreApplication::processEvents();
        venster->repaint();
        groei = std::max(groei, Geheugen_kB() - voor);
        ++toegevoegd;
    }
    const int over = Init::Database_Administratie
                         .waarde(QStringLiteral("SELECT COUNT(*) FROM tblKop WHERE Klantnr = ? AND Dagboektype = ?"),
                                 {Init::Klantnr, QLatin1String(dagboeken[dagboek])})
                         .toInt();
    if (over != regelsPerDagboek[state.range(0)] + toegevoegd)
        state.SkipWithError("not every line was inserted");
    Init::Database_Administratie.uitvoeren(
        QStringLiteral("DELETE FROM tblKop WHERE Klantnr = ? AND KopId > (SELECT MAX(KopId) - ? FROM tblKop)"),
        {Init::Klantnr, toegevoegd});
    sluiten(venster);
    state.counters["regels"] = regelsPerDagboek[state.range(0)];
    state.counters["geheugen_kB"] = double(groei);
}

}  // namespace

BENCHMARK(BM_Overzicht_Openen)
    ->ArgsProduct({{Klein, Groot}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Regel_Toevoegen)
    ->ArgsProduct({{Klein, Groot}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    Zonder_Scherm();
    QApplication app(argc, argv);
    if (!Benchmarks_Beginnen(argc, argv))
        return 1;
    Machine_Vastleggen();
    benchmark::AddCustomContext("doel", "openen en een regel toevoegen elk onder 100 ms, geheugen groeit niet met de omschrijvingen");

    QTemporaryDir tijdelijk;
    Bench_Meldingen meldingen;
    Melding::Installeren(&meldingen);
    Programma_Zetten(tijdelijk.path());
    try {
        for (const auto& [klantnr, regels] : {std::pair{Groot, 1000000}, std::pair{Klein, 100000}}) {
            QElapsedTimer klok;
            klok.start();
            Maken(klantnr, regels);
            std::fprintf(stderr, "Administratie %d: %d verkoop-, inkoop- en kasregels gemaakt in %.1f s\n", klantnr,
                         regels, double(klok.elapsed()) / 1000);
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
