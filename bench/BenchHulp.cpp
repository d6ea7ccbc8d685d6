/*
 * Helpers shared by the benchmark programs. They read the machine's facts from /proc for the
 * results' context and point the program's folders and settings at one folder. They make or open
 * an administration through Init's database and drop a file from the page cache, measuring what
 * stayed. They sum up rounds of times and time a child process until it prints "eerste beeld".
 * Benchmarks_Uitvoeren wraps Benchmarks_Beginnen, and Afsluiten undoes a run's setup in the order
 * windows, message handler, database.
 */
#include "BenchHulp.h"

#include "core/Bijwerken.h"
#include "core/Data.h"
#include "core/Init.h"
#include "core/Schema.h"
#include "core/Teksten.h"
#include "platform/Database.h"
#include "platform/Vensters.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

void Machine_Vastleggen()
{
    // Finds the first line of the file that starts with sleutel and returns the text after its
    // first colon, with whitespace simplified: "model name\t: X" gives "X". It returns an empty
    // string when the file can't be opened or has no such line.
    const auto regel = [](const char* pad, const char* sleutel) {
        QFile bestand{QString::fromLatin1(pad)};
        if (!bestand.open(QIODevice::ReadOnly))
            return QString();
        for (const QByteArray& r : bestand.readAll().split('\n')) {
            if (r.startsWith(sleutel))
                return QString::fromUtf8(r.mid(r.indexOf(':') + 1)).simplified();
        }
        return QString();
    };
    benchmark::AddCustomContext("processor", regel("/proc/cpuinfo", "model name").toStdString());
    benchmark::AddCustomContext("geheugen", regel("/proc/meminfo", "MemTotal").toStdString());
}

long Piek_MB()
{
    rusage gebruik{};
    getrusage(RUSAGE_SELF, &gebruik);
    // On Linux ru_maxrss is in kB, so dividing by 1024 gives whole MB, rounded down.
    return gebruik.ru_maxrss / 1024;
}

void Zonder_Scherm()
{
    // Only an unset or empty value is replaced, so a platform given by the caller stays.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool Benchmarks_Beginnen(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Initialize removes the arguments it knows from argc and argv; any that remain are reported
    // and make the result false.
    return !benchmark::ReportUnrecognizedArguments(argc, argv);
}

int Benchmarks_Uitvoeren(int argc, char** argv)
{
    if (!Benchmarks_Beginnen(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

void Mappen_Zetten(const QString& map)
{
    // The folder ends in a slash, so file names are simply appended to it.
    Init::Map_Programma = map + QLatin1Char('/');
    Init::Map_Administraties = Init::Map_Programma;
    Init::Ini_Bestand = Init::Map_Programma + QStringLiteral("talloaccount.ini");
}

void Programma_Zetten(const QString& map)
{
    // User-scope ini settings are kept under map/gebruiker.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, map + QStringLiteral("/gebruiker"));
    Mappen_Zetten(map);
    Init::Programma_Titel = QStringLiteral("Tallo Account");
    Algemeen::Teksten_Initialiseren();
}

void Administratie_Maken(int klantnr)
{
    Init::Klantnr = klantnr;
    Database& db = Init::Database_Administratie;
    db.openen(Init::Pad_Van_Administratie(klantnr));
    // The template schema is laid down first, then Database_Bijwerken brings it up to date.
    Schema::Sjabloon_Aanmaken(db);
    Bijwerken::Database_Bijwerken();
}

void Administratie_Openen(int klantnr)
{
    Init::Klantnr = klantnr;
    Init::Database_Administratie.openen(Init::Pad_Van_Administratie(klantnr));
    Data::Indexen_Aanmaken(Init::Database_Administratie);
}

double Uit_Cache(const QString& pad)
{
    // A file that can't be opened returns 1, as if all its pages stayed cached.
    const int fd = ::open(QFile::encodeName(pad).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 1;
    double over = 1;
    // DONTNEED drops only clean pages, hence fsync first; if either call fails the result stays 1.
    if (::fsync(fd) == 0 && ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED) == 0) {
        const off_t grootte = ::lseek(fd, 0, SEEK_END);
        const long pagina = ::sysconf(_SC_PAGESIZE);
        if (grootte <= 0) {
            // An empty file has no pages, so it counts as fully dropped.
            over = 0;
        } else if (void* kaart = ::mmap(nullptr, size_t(grootte), PROT_READ, MAP_SHARED, fd, 0); kaart != MAP_FAILED) {
            // One byte per page, rounded up: a 10,000-byte file with 4096-byte pages needs 3.
            std::vector<unsigned char> aanwezig(size_t((grootte + pagina - 1) / pagina));
            // Bit 0 of each byte marks a resident page: 1 of 3 resident gives 0.333. If mincore
            // fails the result stays 1.
            if (::mincore(kaart, size_t(grootte), aanwezig.data()) == 0)
                over = double(std::count_if(aanwezig.begin(), aanwezig.end(), [](unsigned char p) { return p & 1; })) /
                       double(aanwezig.size());
            ::munmap(kaart, size_t(grootte));
        }
    }
    ::close(fd);
    return over;
}

double Mediaan(std::vector<double> tijden)
{
    if (tijden.empty())
        return 0;
    std::sort(tijden.begin(), tijden.end());
    const size_t n = tijden.size();
    // An odd count takes the middle value; an even count averages the two middle ones: 4,1,3,2
    // sorts to 1,2,3,4 and gives 2.5. The vector is taken by value, so the caller's order is kept.
    return n % 2 ? tijden[n / 2] : (tijden[n / 2 - 1] + tijden[n / 2]) / 2;
}

double Snelste(const std::vector<double>& tijden)
{
    return tijden.empty() ? 0 : *std::min_element(tijden.begin(), tijden.end());
}

void Doelen_Melden(benchmark::State& state, std::initializer_list<Doel> doelen, const std::string& voor)
{
    const auto getal = [](double x, int decimalen) {
        // Numbers get a decimal comma: 8.123 with 2 decimals becomes "8,12".
        return QString::number(x, 'f', decimalen).replace(QLatin1Char('.'), QLatin1Char(','));
    };
    QStringList delen;
    if (!voor.empty())
        delen << QString::fromStdString(voor);
    for (const Doel& d : doelen) {
        // A repeated name overwrites its counter but still adds a second part to the label.
        state.counters[d.naam] = d.x;
        delen << QStringLiteral("%1 %2x (doel <= %3x) %4")
                     .arg(QLatin1String(d.naam), getal(d.x, 2), getal(d.grens, 1),
                          d.x <= d.grens ? QStringLiteral("gehaald") : QStringLiteral("niet gehaald"));
    }
    state.SetLabel(delen.join(QStringLiteral("; ")).toStdString());
}

long Geheugen_kB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> velden = statm.readAll().split(' ');
    // The second field of statm is resident pages, counted as 4 kB each; the result is 0 when the
    // file is unreadable or short.
    return velden.size() > 1 ? velden[1].toLong() * 4 : 0;
}

void Relaties_Maken(int klantnr, int debiteuren, int crediteuren)
{
    QSqlQuery relatie(Init::Database_Administratie.qt());
    relatie.prepare(QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (?, ?, ?, ?)"));
    // Debtors (role 0) come first, then creditors (role 1); numbering restarts at 1 for each role.
    for (int rol = 0; rol <= 1; ++rol)
        for (int n = 1; n <= (rol == 0 ? debiteuren : crediteuren); ++n) {
            relatie.addBindValue(n);
            relatie.addBindValue(QStringLiteral("Relatie %1").arg(n));
            relatie.addBindValue(rol);
            relatie.addBindValue(klantnr);
            // A failing insert throws and ends the loop, leaving the rows inserted so far.
            Query_Uitvoeren(relatie);
        }
}

void Query_Uitvoeren(QSqlQuery& query)
{
    if (!query.exec())
        throw DatabaseFout(query.lastError().text());
}

void Afsluiten()
{
    Vensters::Alle_Verwijderen();
    // Objects queued with deleteLater are only deleted when DeferredDelete events are delivered;
    // this delivers them before the database is closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Melding::Installeren(nullptr);
    Init::Database_Administratie.sluiten();
}

Melding::Antwoord Bench_Meldingen::toon(const Melding::Bericht& bericht, QWidget*)
{
    // Printed to stderr, and answered OK whatever buttons the message offers.
    std::fprintf(stderr, "Melding: %s\n", qPrintable(bericht.tekst));
    return Melding::Antwoord::OK;
}

double Tot_Eerste_Beeld(const QString& programma, const QString& map, const QString& platform,
                        const QString& venster)
{
    constexpr qint64 grens = 60000;
    QProcess proces;
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    omgeving.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    omgeving.insert(QStringLiteral("TALLO_MAP"), map);
    omgeving.insert(QStringLiteral("XDG_CONFIG_HOME"), map + QStringLiteral("/gebruiker"));
    omgeving.insert(QStringLiteral("TALLO_EERSTE_BEELD"), venster);
    proces.setProcessEnvironment(omgeving);
    proces.setProgram(programma);
    QElapsedTimer klok;
    klok.start();
    proces.start();
    QByteArray uit;
    // Reads output until the marker appears or 60 s pass, each wait getting only the time left. It
    // stops early when no output arrives in that time.
    while (!uit.contains("eerste beeld") && klok.elapsed() < grens) {
        if (!proces.waitForReadyRead(int(grens - klok.elapsed())))
            break;
        uit += proces.readAllStandardOutput();
    }
    // The time is taken at the marker, so the child's shutdown is not counted.
    const double ms = klok.nsecsElapsed() / 1e6;
    // The child gets 5 s to exit on its own, then it is killed and reaped.
    if (!proces.waitForFinished(5000)) {
        proces.kill();
        proces.waitForFinished();
    }
    // Returns -1 when the marker never appeared.
    return uit.contains("eerste beeld") ? ms : -1;
}
