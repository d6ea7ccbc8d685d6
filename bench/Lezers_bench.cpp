// Reading statement files whose mutations run on over many lines: one
// Rabobank mutation record followed by N continuation records, and one ING
// MT940 mutation whose description runs on over N lines. The time of a
// reader grows with its file, not with the square of a mutation's length.
#include "BenchHulp.h"

#include "import/Mt940.h"
#include "import/Regellezers.h"

#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

struct Stil : Import::Vrager {
    qint64 Boekstuknummer(const QString&) override { return 1; }
    qint64 Afschriftnummer(const QString&, const QString&, qint64, bool) override { return 1; }
};

QStringList rabobankRecords(int vervolg)
{
    QStringList regels;
    regels << QStringLiteral("0123456789             1KOPREGEL")
           << QStringLiteral("0123456789") + QStringLiteral("00000000000002") +
                  QStringLiteral("00000000000000P123456789BAKKERIJ DE KORST").leftJustified(48) +
                  QStringLiteral("00000000001250D120319");
    for (int i = 0; i < vervolg; ++i)
        regels << QStringLiteral("0123456789             3FACTUUR %1 LEVERING BROOD EN BANKET").arg(i);
    return regels;
}

QStringList ingMt940(int vervolg)
{
    QStringList regels{QStringLiteral("0000 01INGBNL2AXXXX00001"), QStringLiteral(":25:0001234567"),
                       QStringLiteral(":61:120319D12,50NTRFNONREF"), QStringLiteral(":86:0987654321 BAKKERIJ")};
    for (int i = 0; i < vervolg; ++i)
        regels << QStringLiteral("FACTUUR %1 LEVERING BROOD EN BANKET").arg(i);
    return regels;
}

void lezen(benchmark::State& state, Import::Lezer lezer, QStringList (*bestand)(int))
{
    const QStringList regels = bestand(int(state.range(0)));
    Stil vrager;
    for (auto _ : state) {
        const Import::Leesresultaat r = lezer(regels, vrager);
        if (r.regels.size() != 1) {
            state.SkipWithError("het bestand is niet als één mutatie gelezen");
            break;
        }
        benchmark::DoNotOptimize(r.regels.size());
    }
    state.SetComplexityN(state.range(0));
}

void BM_Rabobank_Vervolgrecords(benchmark::State& state)
{
    lezen(state, Import::Rabobank_Records, rabobankRecords);
}
BENCHMARK(BM_Rabobank_Vervolgrecords)->RangeMultiplier(4)->Range(10000, 640000)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

void BM_IngMt940_Vervolgregels(benchmark::State& state)
{
    lezen(state, Import::ING_MT940, ingMt940);
}
BENCHMARK(BM_IngMt940_Vervolgregels)->RangeMultiplier(4)->Range(10000, 640000)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return Benchmarks_Uitvoeren(argc, argv);
}
