// The first start of the program on an empty folder, up to the moment the
// form for the first administration is shown: the settings file, the
// folders, the installation settings, the main database and the template
// made from the program's own schema, the report templates and the main
// window (without the splash picture's deliberate wait). Must come within
// 0.5 s. Each round starts on a new empty folder. Beside it the same start
// as a process, from its launch to the form painted on the screen when
// there is one, against a bare Qt window launched and painted.
// The machine and the figures are printed with the results.
#include "BenchHulp.h"

#include "core/Opstarten.h"
#include "core/Programma.h"
#include "platform/Melding.h"
#include "platform/Vensters.h"
#include "shell/frmSplash.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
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

// The platform the launched programs are shown on: the X screen when there
// is one (DISPLAY, such as an Xvfb), as the user meets the start, whatever
// this process itself runs on; where there is none, this process's own
// platform (offscreen unless QT_QPA_PLATFORM says otherwise).
QString platform;

// The first start as the user meets it: the program launched as a process
// on an empty folder, to the new-administration form painted on the screen
// (the label says which); in alternation with it a bare Qt window launched
// and painted (vloer_ms; goal within 1.5 times). One untimed launch of each
// before the rounds reads the programs and their libraries into the
// system's cache, as they are after any earlier start. On a machine shared
// with other work the medians, printed beside the fastest rounds, show
// whether one fast round was luck.
void BM_Eerste_Start_Proces(benchmark::State& state)
{
    std::vector<std::unique_ptr<QTemporaryDir>> mappen;
    const auto programma = [&] {
        auto& map = mappen.emplace_back(std::make_unique<QTemporaryDir>());
        return Tot_Eerste_Beeld(QStringLiteral(TALLO_PROGRAMMA), map->path(), platform, QStringLiteral("frmRelatie"));
    };
    const auto kaal = [] {
        return Tot_Eerste_Beeld(QStringLiteral(TALLO_KAAL_VENSTER), QDir::tempPath(), platform,
                                QStringLiteral("frmRelatie"));
    };
    const Tijden t = Naast_De_Vloer(state, kaal, programma);
    if (t.vloer.empty())
        return;
    state.counters["vloer_ms"] = Snelste(t.vloer);
    state.counters["vloer_mediaan_ms"] = Mediaan(t.vloer);
    const QString scherm = platform == QLatin1String("xcb")
                               ? QStringLiteral("op scherm %1 (xcb)").arg(qEnvironmentVariable("DISPLAY"))
                               : QStringLiteral("zonder scherm (%1)").arg(platform);
    Doelen_Melden(state,
                  {{"x_vloer", Snelste(t.programma) / Snelste(t.vloer), 1.5},
                   {"x_vloer_mediaan", Mediaan(t.programma) / Mediaan(t.vloer), 1.5}},
                  scherm.toStdString());
}

}  // namespace

BENCHMARK(BM_Eerste_Start)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Eerste_Start_Proces)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    Zonder_Scherm();
    platform = qEnvironmentVariableIsEmpty("DISPLAY") ? qEnvironmentVariable("QT_QPA_PLATFORM") : QStringLiteral("xcb");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (!Benchmarks_Beginnen(argc, argv))
        return 1;
    Machine_Vastleggen();
    benchmark::AddCustomContext("doel", "eerste start tot het formulier voor de nieuwe administratie onder 0,5 s; "
                                        "als proces binnen 1,5 x een kaal Qt-venster");
    benchmark::AddCustomContext("scherm van de gestarte programma's", platform.toStdString());
    // The splash picture's deliberate wait is no work of the start: left out.
    frmSplash::Wachttijd_Zetten(0);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
