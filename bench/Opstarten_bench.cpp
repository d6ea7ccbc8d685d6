// The first start of the program on an empty folder, up to the moment the
// form for the first administration is shown: the settings file, the
// folders, the installation settings, the main database and the template
// made from the program's own schema, the report templates and the main
// window (without the splash picture's deliberate wait). Must come within
// 0.5 s. Each round starts on a new empty folder.
// The machine and the figures are printed with the results.
#include "BenchHulp.h"

#include "core/Opstarten.h"
#include "core/Programma.h"
#include "platform/Melding.h"
#include "platform/Vensters.h"
#include "shell/frmSplash.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The clock stops when the new-administration form is shown; the form is
// then left and the program ends, as when the user closes it.
class Meldingen final : public Bench_Meldingen {
public:
    int modaal(QDialog* formulier, QWidget*) override
    {
        if (!getoond && formulier->objectName() == QLatin1String("frmRelatie"))
            tijd = klok.nsecsElapsed();
        getoond = true;
        Programma::Beeindigen();
        return 0;
    }

    QElapsedTimer klok;
    qint64 tijd = 0;
    bool getoond = false;
};

void BM_Eerste_Start(benchmark::State& state)
{
    Meldingen meldingen;
    Melding::Installeren(&meldingen);
    // The folders go at the end of the run, after the program let go of
    // their lock files.
    std::vector<std::unique_ptr<QTemporaryDir>> mappen;
    for (auto _ : state) {
        state.PauseTiming();
        auto& map = mappen.emplace_back(std::make_unique<QTemporaryDir>());
        qputenv("TALLO_MAP", map->path().toUtf8());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, map->path() + QStringLiteral("/gebruiker"));
        meldingen.getoond = false;
        meldingen.tijd = 0;
        state.ResumeTiming();
        meldingen.klok.start();
        Init::Opstarten();
        state.PauseTiming();
        if (!meldingen.getoond || meldingen.tijd == 0)
            state.SkipWithError("the new-administration form was not shown");
        state.SetIterationTime(double(meldingen.tijd) / 1e9);
        Vensters::Alle_Verwijderen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    Melding::Installeren(nullptr);
}

}  // namespace

BENCHMARK(BM_Eerste_Start)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    Zonder_Scherm();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (!Benchmarks_Beginnen(argc, argv))
        return 1;
    Machine_Vastleggen();
    benchmark::AddCustomContext("doel", "eerste start tot het formulier voor de nieuwe administratie onder 0,5 s");
    // The splash picture's deliberate wait is no work of the start: left out.
    frmSplash::Wachttijd_Zetten(0);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
