#include "BenchHulp.h"

#include "core/Bijwerken.h"
#include "core/Data.h"
#include "core/Init.h"
#include "core/Schema.h"
#include "core/Teksten.h"
#include "platform/Database.h"
#include "platform/Vensters.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>

void Machine_Vastleggen()
{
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
    return gebruik.ru_maxrss / 1024;
}

void Zonder_Scherm()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

bool Benchmarks_Beginnen(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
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
    Init::Map_Programma = map + QLatin1Char('/');
    Init::Map_Administraties = Init::Map_Programma;
    Init::Ini_Bestand = Init::Map_Programma + QStringLiteral("talloaccount.ini");
}

void Programma_Zetten(const QString& map)
{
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
    Schema::Sjabloon_Aanmaken(db);
    Bijwerken::Database_Bijwerken();
}

void Administratie_Openen(int klantnr)
{
    Init::Klantnr = klantnr;
    Init::Database_Administratie.openen(Init::Pad_Van_Administratie(klantnr));
    Data::Indexen_Aanmaken(Init::Database_Administratie);
}

long Geheugen_kB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> velden = statm.readAll().split(' ');
    return velden.size() > 1 ? velden[1].toLong() * 4 : 0;
}

void Relaties_Maken(int klantnr, int debiteuren, int crediteuren)
{
    QSqlQuery relatie(Init::Database_Administratie.qt());
    relatie.prepare(QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (?, ?, ?, ?)"));
    for (int rol = 0; rol <= 1; ++rol)
        for (int n = 1; n <= (rol == 0 ? debiteuren : crediteuren); ++n) {
            relatie.addBindValue(n);
            relatie.addBindValue(QStringLiteral("Relatie %1").arg(n));
            relatie.addBindValue(rol);
            relatie.addBindValue(klantnr);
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Melding::Installeren(nullptr);
    Init::Database_Administratie.sluiten();
}

Melding::Antwoord Bench_Meldingen::toon(const Melding::Bericht& bericht, QWidget*)
{
    std::fprintf(stderr, "Melding: %s\n", qPrintable(bericht.tekst));
    return Melding::Antwoord::OK;
}
