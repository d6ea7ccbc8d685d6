// Import of 100,000 ledger accounts and 100,000 debtors into an empty
// administration, and the same files once more over the rows they made.
#include "BenchHulp.h"

#include "core/Init.h"
#include "core/Schema.h"
#include "data/Import_Grootboek.h"
#include "data/Import_Relatie.h"
#include "platform/Database.h"
#include "platform/Melding.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// Rows per generated file and the factor for items processed; the expected messages in
// BM_Grootboekrekeningen and BM_Debiteuren spell out 100000 themselves, so changing this number
// means changing them too.
constexpr int Aantal = 100000;

// Answers the file dialog with one path and keeps the last message, so that
// no window appears.
class Stil final : public Bench_Meldingen {
public:
    // Returned for every file dialog; Meten sets it to the CSV file it wrote.
    QString pad;
    // Only the latest message survives, so after an import this holds its final message, which
    // Meten checks.
    QString laatste;
    // Every message gets OK as its answer and overwrites the text kept before it.
    Melding::Antwoord toon(const Melding::Bericht& bericht, QWidget*) override
    {
        laatste = bericht.tekst;
        return Melding::Antwoord::OK;
    }
    QString bestandOpenen(const QString&, const QString&, const QString&) override { return pad; }
};

// A file that cannot be opened, or a write shorter than the content, ends the process rather than
// timing an import of a partial file.
void Schrijven(const QString& pad, const QByteArray& inhoud)
{
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhoud) != inhoud.size())
        std::abort();
}

// Comma-separated with a header and CRLF line ends; i = 1 gives the row 100001,"Rekening 1",1, and
// the last column cycles through 1, 2, 3 and 0.
QByteArray Rekeningschema()
{
    QByteArray inhoud = "Nummer,Omschrijving,BTW\r\n";
    for (int i = 1; i <= Aantal; ++i)
        inhoud += QByteArray::number(100000 + i) + ",\"Rekening " + QByteArray::number(i) + "\"," +
                  QByteArray::number(i % 4) + "\r\n";
    return inhoud;
}

// Semicolon-separated, with a comma inside each name; i = 7 gives the row 7;Debiteur 7,
// B.V.;123456789.
QByteArray Debiteurenlijst()
{
    QByteArray inhoud = "Nummer;Naam;Rekening\r\n";
    for (int i = 1; i <= Aantal; ++i)
        inhoud += QByteArray::number(i) + ";Debiteur " + QByteArray::number(i) + ", B.V.;123456789\r\n";
    return inhoud;
}

// A fresh administration file for each run of the import.
void Nieuwe_Administratie(const QTemporaryDir& map, int n)
{
    // Run n gets its own file admn.mdb, so no run sees rows left by an earlier one.
    Init::Database_Administratie.openen(map.filePath(QStringLiteral("adm%1.mdb").arg(n)));
    Schema::Sjabloon_Aanmaken(Init::Database_Administratie);
    Init::Klantnr = 1;
}

template <typename Import>
void Meten(benchmark::State& state, const QByteArray& inhoud, bool opnieuw, Import importeren,
           const char* verwacht)
{
    // Holds the CSV file and every administration file made during the benchmark.
    QTemporaryDir map;
    Stil stil;
    // The silent handler stays installed for all runs and is removed at the end, before stil goes
    // out of scope.
    Melding::Installeren(&stil);
    stil.pad = map.filePath(QStringLiteral("bestand.csv"));
    Schrijven(stil.pad, inhoud);
    int n = 0;
    for (auto _ : state) {
        // Making the administration and, with opnieuw, the first import are untimed. Only the
        // second import is measured, so opnieuw = 1 times an import over the rows the first one
        // made.
        state.PauseTiming();
        Nieuwe_Administratie(map, ++n);
        if (opnieuw)
            importeren();
        state.ResumeTiming();
        importeren();
        state.PauseTiming();
        // A final message with another beginning skips the benchmark and reports that message as
        // the reason.
        if (!stil.laatste.startsWith(QLatin1String(verwacht)))
            state.SkipWithError(qPrintable(stil.laatste));
        Init::Database_Administratie.sluiten();
        state.ResumeTiming();
    }
    Melding::Installeren(nullptr);
    // With this set, the reported rate is rows per second.
    state.SetItemsProcessed(state.iterations() * Aantal);
}

void BM_Grootboekrekeningen(benchmark::State& state)
{
    // Argument 0 imports into an empty administration; argument 1 imports the same file twice.
    Meten(state, Rekeningschema(), state.range(0) != 0,
          [] { Grootboek::Importeren_Grootboekrekeningen(QStringLiteral("Grootboekrekeningen")); },
          "Er zijn 100000 Grootboekrekeningen");
}
BENCHMARK(BM_Grootboekrekeningen)->Arg(0)->Arg(1)->ArgName("opnieuw")->Unit(benchmark::kMillisecond);

void BM_Debiteuren(benchmark::State& state)
{
    Meten(state, Debiteurenlijst(), state.range(0) != 0,
          [] { Relatie::Importeren_Relaties(0, QStringLiteral("Debiteuren")); }, "Er zijn 100000 Debiteuren");
}
BENCHMARK(BM_Debiteuren)->Arg(0)->Arg(1)->ArgName("opnieuw")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    Zonder_Scherm();
    QApplication app(argc, argv);
    return Benchmarks_Uitvoeren(argc, argv);
}
