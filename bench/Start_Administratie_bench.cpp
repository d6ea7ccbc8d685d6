// The start of the program on an administration of a million journal lines
// and 25,000 relations: from the start to the main window with that
// administration current, as the user waits for it (without the splash
// picture's deliberate wait). Beside it, in alternation, the plainest way to
// meet every page of that file: reading it once, front to back (vloer_ms).
// The start may cost at most 1.5 times that.
//
// Three cases: the start within this process with the file out of the
// system's cache (as on the first start of the day) and with it in the cache
// (a start again soon after), and the start as the user meets it in the
// morning: the program launched as a process, the file out of the cache, to
// the main window painted with the administration current, against a bare
// Qt window launched and painted plus the file read once.
//
// The data is made once per run, in a temporary folder, and kept there as a
// long-kept administration is: its file grown by a year of lines at a time.
#include "BenchHulp.h"

#include "core/Administratie.h"
#include "core/Data.h"
#include "core/Init.h"
#include "core/Opstarten.h"
#include "core/Programma.h"
#include "platform/Database.h"
#include "platform/Locale.h"
#include "platform/Vensters.h"
#include "relations/Administraties.h"
#include "shell/frmSplash.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <random>

namespace {

constexpr int Regels = 1000000;
constexpr int Relaties = 25000;

// The first start makes the administration in the new-administration form;
// every later modal window (there should be none) is left at once.
class Meldingen final : public Bench_Meldingen {
public:
    int modaal(QDialog* formulier, QWidget*) override
    {
        if (formulier->objectName() == QLatin1String("frmRelatie") && !gemaakt) {
            gemaakt = Administraties::Aanmaken_Administratie(1, QStringLiteral("Groothandel"));
            return 0;
        }
        Programma::Beeindigen();
        return 0;
    }

    bool gemaakt = false;
};

// Every window closed and both databases, as when the program ends.
void Beeindigen()
{
    Vensters::Alle_Verwijderen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Init::Database_Administratie.sluiten();
    Init::Database_Centraal.sluiten();
}

// Sales and purchases 40 %, bank lines the rest, over ten years, each with
// a description of its own. The file grows as a kept administration's does:
// a year of lines at a time, with its indexes standing, so that its pages
// lie as years of use leave them rather than as one bulk load packs them.
// The new administration has its defaults, so the start does not ask for
// them.
void Vullen()
{
    const Database& db = Init::Database_Administratie;
    std::mt19937 toeval(20121001u);
    const auto kans = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(toeval); };
    const QDate begin(2008, 1, 1);
    constexpr int PerJaar = Regels / 10;

    Data::Indexen_Aanmaken(db);
    std::optional<Transactie> transactie(std::in_place, db);
    QSqlQuery q(db.qt());
    q.prepare(QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (?, ?, ?, 1)"));
    for (int n = 1; n <= Relaties; ++n) {
        q.addBindValue(n);
        q.addBindValue(QStringLiteral("Relatie %1").arg(n));
        q.addBindValue(n % 5 == 0 ? 1 : 0);
        Query_Uitvoeren(q);
    }
    QSqlQuery kop(db.qt());
    kop.prepare(QStringLiteral(
        "INSERT INTO tblKop (Boekstuknr, Dagboektype, Datum, BedragInclBTW, BedragInclBTWUitgave, Nummer, "
        "Omschrijving, Grootboekrekening, BTWCode, BTWBedrag, Bankrekeningnr, Klantnr, NummerDeb, NummerCred, "
        "Factuurnr, Hoofdreknr, AutVerwerkt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 7, 0, ?, 1, 0, 0, ?, ?, ' ')"));
    const auto bedrag = [&] { return Locale::Afronden(kans(500000) / 100.0 + 1.0); };
    for (int i = 0; i < Regels; ++i) {
        if (i > 0 && i % PerJaar == 0) {
            transactie->bevestigen();
            transactie.emplace(db);
        }
        const QDate dag = begin.addDays(365 * (i / PerJaar) + kans(365));
        const int relatie = 1 + kans(Relaties);
        const bool factuur = i % 10 < 4;
        const bool inkomend = factuur ? i % 2 : kans(2) == 0;
        kop.addBindValue(factuur ? i + 1 : dag.year() * 1000 + dag.dayOfYear());
        kop.addBindValue(QLatin1String(factuur ? (i % 2 ? "V" : "I") : "B"));
        kop.addBindValue(Locale::Iso(dag));
        kop.addBindValue(inkomend ? bedrag() : 0.0);
        kop.addBindValue(inkomend ? 0.0 : bedrag());
        kop.addBindValue(factuur ? relatie : 0);
        kop.addBindValue(factuur ? QStringLiteral("Factuur %1").arg(i + 1)
                                 : QStringLiteral("Relatie %1 kenmerk %2").arg(relatie).arg(i));
        kop.addBindValue(factuur ? (i % 2 ? 8000 : 4000) : (inkomend ? 1301 : 1606));
        kop.addBindValue(factuur ? 0.0 : 100000000.0 + relatie);
        kop.addBindValue(factuur ? i + 1 : 0);
        kop.addBindValue(factuur ? 0.0 : 417000123.0);
        Query_Uitvoeren(kop);
    }
    transactie->bevestigen();
}

// The program folder with the administration, and a copy of it for the
// launched program: this process keeps the lock of the first.
struct Gegevens {
    QTemporaryDir map;
    QTemporaryDir kopie;
    QString bestand;
    QString kopieBestand;
    bool klaar = false;
};

Gegevens& gegevens()
{
    static Gegevens g;
    return g;
}

// Makes the administration once; false (with the reason on state) when it
// could not be made.
bool Voorbereiden(benchmark::State& state, Meldingen& meldingen)
{
    Gegevens& g = gegevens();
    meldingen.gemaakt = g.klaar;
    if (g.klaar)
        return true;
    qputenv("TALLO_MAP", g.map.path().toUtf8());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, g.map.path() + QStringLiteral("/gebruiker"));
    if (!Init::Opstarten() || Init::Klantnr != 1) {
        state.SkipWithError("de administratie is niet gemaakt");
        return false;
    }
    g.bestand = Init::Pad_Administratie;
    Vullen();
    Beeindigen();
    meldingen.gemaakt = true;
    // The copy for the launched program, the same files in the same places.
    QProcess kopie;
    kopie.start(QStringLiteral("cp"), {QStringLiteral("-a"), g.map.path() + QStringLiteral("/."), g.kopie.path()});
    if (!kopie.waitForFinished(600000) || kopie.exitCode() != 0) {
        state.SkipWithError("de programmamap is niet gekopieerd");
        return false;
    }
    g.kopieBestand = g.kopie.path() + g.bestand.mid(g.map.path().size());
    g.klaar = true;
    return true;
}

// The start within this process, timed from its call to its return with
// the administration current; when koud, the file and the main database out
// of the cache first.
double Starten(bool koud)
{
    if (koud) {
        Uit_Cache(gegevens().bestand);
        Uit_Cache(Init::Pad_Database_Centraal);
    }
    QElapsedTimer klok;
    klok.start();
    const bool gestart = Init::Opstarten();
    const double ms = klok.nsecsElapsed() / 1e6;
    const bool huidig = Init::Klantnr == 1 && Init::Database_Administratie.isOpen();
    Beeindigen();
    return gestart && huidig ? ms : -1;
}

// Every page of the file read once, front to back; when koud, from the disk.
double Lezen(const QString& bestand, bool koud)
{
    if (koud)
        Uit_Cache(bestand);
    QElapsedTimer klok;
    klok.start();
    QFile in(bestand);
    if (!in.open(QIODevice::ReadOnly))
        return -1;
    qint64 gelezen = 0;
    QByteArray blok;
    while (!(blok = in.read(1 << 20)).isEmpty())
        gelezen += blok.size();
    const double ms = klok.nsecsElapsed() / 1e6;
    benchmark::DoNotOptimize(gelezen);
    return gelezen == in.size() ? ms : -1;
}

void Melden(benchmark::State& state, const Tijden& t, const char* label)
{
    if (t.vloer.empty())
        return;
    state.counters["bestand_MB"] = double(QFileInfo(gegevens().bestand).size()) / (1 << 20);
    state.counters["vloer_ms"] = Snelste(t.vloer);
    state.counters["start_mediaan_ms"] = Mediaan(t.programma);
    state.counters["vloer_mediaan_ms"] = Mediaan(t.vloer);
    Doelen_Melden(state,
                  {{"x_vloer", Snelste(t.programma) / Snelste(t.vloer), 1.5},
                   {"x_vloer_mediaan", Mediaan(t.programma) / Mediaan(t.vloer), 1.5}},
                  label);
}

// Argument 1: the file out of the cache before each side; 0: in it.
void BM_Start_Grote_Administratie(benchmark::State& state)
{
    const bool koud = state.range(0) == 1;
    Meldingen meldingen;
    Melding::Installeren(&meldingen);
    if (Voorbereiden(state, meldingen)) {
        qputenv("TALLO_MAP", gegevens().map.path().toUtf8());
        const Tijden t = Naast_De_Vloer(state, [&] { return Lezen(gegevens().bestand, koud); },
                                        [&] { return Starten(koud); });
        Melden(state, t, koud ? "koud (uit de cache)" : "warm (in de cache)");
    }
    Melding::Installeren(nullptr);
}
BENCHMARK(BM_Start_Grote_Administratie)->Arg(1)->Arg(0)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);

// The platform the launched programs are shown on: the X screen when there
// is one, otherwise offscreen.
QString platform;

// The morning's start: the program launched on the copy of the folder, the
// file out of the cache, to its main window painted with the administration
// current (the start opens it before the window is first painted). The
// floor: a bare Qt window launched and painted, and the file read once from
// the disk.
void BM_Start_Grote_Administratie_Proces(benchmark::State& state)
{
    Meldingen meldingen;
    Melding::Installeren(&meldingen);
    const bool klaar = Voorbereiden(state, meldingen);
    Melding::Installeren(nullptr);
    if (!klaar)
        return;
    const Gegevens& g = gegevens();
    const auto programma = [&] {
        Uit_Cache(g.kopieBestand);
        return Tot_Eerste_Beeld(QStringLiteral(TALLO_PROGRAMMA), g.kopie.path(), platform, QStringLiteral("MDIHoofd"));
    };
    const auto vloer = [&] {
        const double venster =
            Tot_Eerste_Beeld(QStringLiteral(TALLO_KAAL_VENSTER), QDir::tempPath(), platform, QStringLiteral("MDIHoofd"));
        const double lezen = Lezen(g.kopieBestand, true);
        return venster < 0 || lezen < 0 ? -1 : venster + lezen;
    };
    Melden(state, Naast_De_Vloer(state, vloer, programma), "koud, als proces");
}
BENCHMARK(BM_Start_Grote_Administratie_Proces)->UseManualTime()->Iterations(6)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    Zonder_Scherm();
    platform = qEnvironmentVariableIsEmpty("DISPLAY") ? qEnvironmentVariable("QT_QPA_PLATFORM") : QStringLiteral("xcb");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (!Benchmarks_Beginnen(argc, argv))
        return 1;
    Machine_Vastleggen();
    benchmark::AddCustomContext("doel", "start op een administratie van 1.000.000 regels, koud, binnen 1,5 x het "
                                        "eenmaal lezen van haar bestand");
    frmSplash::Wachttijd_Zetten(0);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
