// What every benchmark program does around its measurements: the machine
// printed with the results, the peak memory, the program's folders in a
// temporary place, a fresh administration, messages that never wait for a
// user, and the start and end of main().
#pragma once

#include "platform/Melding.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>
#include <vector>

class QSqlQuery;

// The processor's model and the memory, printed with the results (Google
// Benchmark prints the number of CPUs, their caches and the load itself).
void Machine_Vastleggen();

// The largest resident memory of the process so far, in MB.
long Piek_MB();

// Runs forms without a screen unless QT_QPA_PLATFORM says otherwise; call
// before the QApplication is made.
void Zonder_Scherm();

// Google Benchmark's own arguments taken from the command line; false when
// some other argument remains (and has been reported).
bool Benchmarks_Beginnen(int& argc, char** argv);

// Google Benchmark's run and end, for programs that set up nothing else.
int Benchmarks_Uitvoeren(int argc, char** argv);

// The program's folder, its administrations and its ini file in `map`.
void Mappen_Zetten(const QString& map);

// As Mappen_Zetten, and the user settings, the program title and the texts
// the forms need, as the program has them once started.
void Programma_Zetten(const QString& map);

// A new administration `klantnr` from the program's own schema, brought up
// to date, and made the current one.
void Administratie_Maken(int klantnr);

// Administration `klantnr` opened as the program opens it, its journal
// indexes checked, and made the current one.
void Administratie_Openen(int klantnr);

// The file's pages dropped from the system's cache, as after a restart of
// the machine or a long day of other work: written to disk first, since
// only clean pages can be dropped. Returns the share of its pages that is
// still in the cache afterwards (0 when the drop took them all).
double Uit_Cache(const QString& pad);

// Runs `a` and `b` once each, `a` first in even rounds and `b` first in odd
// ones, so that neither side is always the one that finds the caches warm
// or meets the other's leftovers.
template <typename A, typename B>
void Afwisselend(int ronde, A&& a, B&& b)
{
    if (ronde % 2 == 0) {
        a();
        b();
    } else {
        b();
        a();
    }
}

// The middle of a set of times: on a machine shared with other work it
// shows whether the fastest round was luck.
double Mediaan(std::vector<double> tijden);

// The fastest of a set of times.
double Snelste(const std::vector<double>& tijden);

// The times in ms of every round of a floor and of the program's own work.
struct Tijden {
    std::vector<double> vloer, programma;
};

// Times the program's work beside its floor: both once before the rounds,
// untimed, so that neither pays the process's first use of code, files and
// statements; then in every round both, in alternation (Afwisselend), and
// `na` after them. Each side returns its time in ms, or a negative number
// when it failed, which ends the run with an error. The benchmark's own
// time is the program's.
template <typename Vloer, typename Programma, typename Na>
Tijden Naast_De_Vloer(benchmark::State& state, Vloer&& vloer, Programma&& programma, Na&& na)
{
    Tijden t;
    if (vloer() < 0 || programma() < 0) {
        state.SkipWithError("een meting mislukte");
        return t;
    }
    int ronde = 0;
    for (auto _ : state) {
        double v = 0, p = 0;
        Afwisselend(ronde++, [&] { v = vloer(); }, [&] { p = programma(); });
        if (v < 0 || p < 0) {
            state.SkipWithError("een meting mislukte");
            break;
        }
        t.vloer.push_back(v);
        t.programma.push_back(p);
        state.SetIterationTime(p / 1000);
        na();
    }
    return t;
}

template <typename Vloer, typename Programma>
Tijden Naast_De_Vloer(benchmark::State& state, Vloer&& vloer, Programma&& programma)
{
    return Naast_De_Vloer(state, vloer, programma, [] {});
}

// A ratio against its goal: "x" times the floor, where at most "grens"
// times is the goal.
struct Doel {
    const char* naam;
    double x;
    double grens;
};

// Each ratio as a counter of its own name, and the label of the results
// row saying for each whether its goal was met, after `voor` (for instance
// how the run was made): "koud (uit de cache); x_vloer 8,12x (doel <= 2,0x)
// niet gehaald".
void Doelen_Melden(benchmark::State& state, std::initializer_list<Doel> doelen, const std::string& voor = {});

// The resident memory of the process now, in kB.
long Geheugen_kB();

// Debtors 1..debiteuren (role 0) and creditors 1..crediteuren (role 1),
// named "Relatie n", in the current administration.
void Relaties_Maken(int klantnr, int debiteuren, int crediteuren);

// Executes a prepared query; a failure throws DatabaseFout.
void Query_Uitvoeren(QSqlQuery& query);

// Windows closed, the message handler removed and the administration
// closed, as at the end of a run.
void Afsluiten();

// No message box may wait for a user here: every message is printed and
// answered OK, every modal form is left at once.
class Bench_Meldingen : public Melding::Afhandeling {
public:
    Melding::Antwoord toon(const Melding::Bericht& bericht, QWidget*) override;
    QString invoer(const QString&, const QString&, const QString&) override { return {}; }
    QString bestandOpenen(const QString&, const QString&, const QString&) override { return {}; }
    int modaal(QDialog*, QWidget*) override { return 0; }
    bool printerInstellen(QWidget*) override { return false; }
};

// Launches a program (the program itself, or a bare Qt window) on folder
// map, on the Qt platform platform, and waits for its line "eerste beeld",
// written once its window of the name venster has been painted
// (TALLO_EERSTE_BEELD): the time from the launch to that line in ms, or a
// negative number when it never came within 60 s.
double Tot_Eerste_Beeld(const QString& programma, const QString& map, const QString& platform,
                        const QString& venster);
