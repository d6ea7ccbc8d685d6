// The export of a year of a sales journal of 100,000 invoice lines, each
// with a description of its own, for 20,000 debtors that all changed, as a
// server installation runs it: the checks, the writer of the export target
// and the master-data files. Timed per export target.
#include "BenchHulp.h"

#include "core/Administratie.h"
#include "core/Teksten.h"
#include "core/Init.h"
#include "core/Schema.h"
#include "export/delivery/Exportrun.h"
#include "export/delivery/Levering.h"
#include "platform/Database.h"
#include "platform/Melding.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Each timed export covers this many invoice lines, so the items-per-second figure reported at the
// end counts invoice lines.
constexpr int Regels = 100000;
constexpr int Debiteuren = 20000;
// There are 400 ledger accounts, numbered 7001 to 7400. Each invoice line picks one in turn with
// 7001 + i % Rekeningen.
constexpr int Rekeningen = 400;

// Records every message text and answers Ja to each one, so no dialog holds up the export. After a
// failed export the recorded texts become the benchmark's error.
class Stil final : public Bench_Meldingen {
public:
    QStringList teksten;
    // Nothing is shown, so the parent widget is not used.
    Melding::Antwoord toon(const Melding::Bericht& bericht, QWidget*) override
    {
        teksten << bericht.tekst;
        return Melding::Antwoord::Ja;
    }
};

void Administratie_Vullen(const QTemporaryDir& map)
{
    // The administration is made as the program makes one: from the template.
    Algemeen::Teksten_Initialiseren();
    Init::Map_Administraties = map.filePath(QStringLiteral("administraties/"));
    QDir().mkpath(Init::Map_Administraties);
    Init::Pad_Database_Centraal = map.filePath(QStringLiteral("talloaccount.mdb"));
    Init::Database_Centraal.openen(Init::Pad_Database_Centraal);
    Schema::Hoofddatabase_Aanmaken(Init::Database_Centraal);
    {
        // The template is created at Pad_Van_Administratie(0) and closed before
        // Administratie_Omzetten(123) makes administration 123 from it.
        Database sjabloon(QStringLiteral("bench_sjabloon"));
        sjabloon.openen(Init::Pad_Van_Administratie(0));
        Schema::Sjabloon_Aanmaken(sjabloon);
        sjabloon.sluiten();
    }
    Init::Database_Centraal.uitvoeren(
        QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (123, 'Tuin en Bouw', 3, 0)"));
    // The number 123 matches the relation inserted above and the Klantnr column of every row
    // written below.
    Init::Klantnr = 123;
    Administratie::Administratie_Omzetten(123);
    Administratie::Administratie_Openen(123);
    const Database& db = Init::Database_Administratie;
    // All 120,400 inserts share one transaction, which bevestigen commits at the end.
    Transactie t(db);
    for (int r = 1; r <= Rekeningen; ++r)
        db.uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, BTWCode, Klantnr) "
                                    "VALUES ('Grootboekrekening', ?, ?, 1, 123)"),
                     {7000 + r, QStringLiteral("Omzet groep %1").arg(r)});
    for (int d = 1; d <= Debiteuren; ++d)
        db.uitvoeren(QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (?, ?, 0, 123)"),
                     {d, QStringLiteral("Klant %1 B.V.").arg(d)});
    const QString regel = QStringLiteral(
        "INSERT INTO tblKop (Boekstuknr, Dagboektype, Datum, BedragInclBTW, Nummer, Omschrijving, "
        "Grootboekrekening, BTWCode, BTWBedrag, Klantnr) VALUES (?, 'V', ?, ?, ?, ?, ?, 1, ?, 123)");
    const QDate begin(2012, 1, 1);
    for (int i = 0; i < Regels; ++i) {
        // The amount cycles every 997 lines. For example, i = 4 gives 10 + 4 × 1.13 = 14.52, with
        // VAT of 0.21 × 14.52.
        const double bedrag = 10 + (i % 997) * 1.13;
        // Three consecutive lines share one Boekstuknr because of i / 3. The date spreads the
        // lines over 2012: i = 99999 gives 99999 × 366 / 100000 = 365 days after 1 January, which
        // is 31 December. Debtor 1 + i % 20000 gives each debtor five lines.
        db.uitvoeren(regel, {20120000 + i / 3, begin.addDays(i * 366 / Regels).toString(Qt::ISODate), bedrag,
                             1 + i % Debiteuren, QStringLiteral("Levering order %1 van week %2").arg(i).arg(i % 52 + 1),
                             7001 + i % Rekeningen, bedrag * 0.21});
    }
    t.bevestigen();
}

// Runs with timing paused before every export and stamps all relations and ledger accounts with a
// change date in the exported year, so each iteration exports the full master data again.
void Markeren()
{
    Init::Database_Administratie.uitvoeren(QStringLiteral("UPDATE tblRelatie SET DatumWijz = '2012-06-01'"));
    Init::Database_Administratie.uitvoeren(
        QStringLiteral("UPDATE tblLijst SET DatumWijz = '2012-06-01' WHERE Naam = 'Grootboekrekening'"));
}

// state.range(0) picks the export target (0 to 3). It is stored as ExactType in the journal's
// default row.
void BM_Export_Verkoopboek_Jaar(benchmark::State& state)
{
    QTemporaryDir map;
    Stil stil;
    Melding::Installeren(&stil);
    Administratie_Vullen(map);
    Init::Server_Installatie = true;
    Init::Exportbestand_Email = false;
    Init::Map_Programma = map.path() + QLatin1Char('/');
    Init::Map_Export = map.filePath(QStringLiteral("export/"));
    QDir().mkpath(Init::Map_Export);
    // This default row is inserted once, after the administration is filled and before the timed
    // loop starts.
    Init::Database_Administratie.uitvoeren(
        QStringLiteral("INSERT INTO tblDefault (Dagboektype, Periode, ExactType, Klantnr) VALUES ('E', 3, ?, 123)"),
        {static_cast<int>(state.range(0))});
    const Export::Exportkeuze keuze{QStringLiteral("Verkoopboek"), QStringLiteral("V"), QStringLiteral("3"),
                                    QString(), 0, false, QStringLiteral("2012")};
    // Only Exporteren is timed. Resetting the change dates and checking the output run with timing
    // paused.
    for (auto _ : state) {
        state.PauseTiming();
        Markeren();
        stil.teksten.clear();
        state.ResumeTiming();
        Export::Exporteren(keuze, {});
        state.PauseTiming();
        // If the export folder holds fewer than three files, the run stops with the collected
        // messages joined by '|'.
        if (QDir(Init::Map_Export).entryList(QDir::Files).size() < 3) {
            state.SkipWithError(qPrintable(stil.teksten.join(QLatin1Char('|'))));
            break;
        }
        state.ResumeTiming();
    }
    // The message sink is uninstalled before stil goes out of scope. The databases are closed
    // before the QTemporaryDir removes their folder on return.
    Melding::Installeren(nullptr);
    Init::Database_Administratie.sluiten();
    Init::Database_Centraal.sluiten();
    state.SetItemsProcessed(state.iterations() * Regels);
}
// Export targets: Exact 3.71, Exact Globe, AFAS, AccountView.
BENCHMARK(BM_Export_Verkoopboek_Jaar)->DenseRange(0, 3)->ArgName("doel")->Unit(benchmark::kMillisecond);

// Accepts every message for the mail program without opening one.
class StilleMailer final : public Levering::Mailer {
public:
    // Reports success without opening anything, so the accountant variant's notice step always
    // goes through.
    bool Openen_In_Mailprogramma(const Levering::Mailbericht&, QString&) override { return true; }
};

// The same export in a client installation of the accountant variant: the
// files are uploaded to an FTP server on 127.0.0.1 (started here, stopped
// when the benchmark ends) and the notice goes to the mail program.
void BM_Export_Verkoopboek_Jaar_Upload(benchmark::State& state)
{
    QTemporaryDir map;
    Stil stil;
    StilleMailer mailer;
    Melding::Installeren(&stil);
    Levering::Mailer_Installeren(&mailer);
    Administratie_Vullen(map);
    Init::Server_Installatie = false;
    Init::Map_Programma = map.path() + QLatin1Char('/');
    const QString server = map.filePath(QStringLiteral("server"));
    QDir().mkpath(server + QStringLiteral("/bestanden"));
    // The test-server script gets the folder to serve, a user name and a password. It gets up to
    // 10 s to start and 20 s to print its first line.
    QProcess ftp;
    ftp.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(TALLO_TESTSERVERS), QStringLiteral("ftp"), server,
                                                   QStringLiteral("klant"), QStringLiteral("geheim")});
    if (!ftp.waitForStarted(10000) || !ftp.waitForReadyRead(20000)) {
        state.SkipWithError("De FTP-server start niet (python3-pyftpdlib).");
        return;
    }
    Installatie& i = Init::Installatie_Instellingen;
    i.Accountant_Variant = 1;
    i.FTP_Server = QStringLiteral("127.0.0.1:") + QString::fromLatin1(ftp.readLine().trimmed());
    i.FTP_Gebruiker = QStringLiteral("klant");
    i.FTP_Wachtwoord = QStringLiteral("geheim");
    i.FTP_Map_Bestanden = QStringLiteral("bestanden");
    i.FTP_Zonder_TLS_Toestaan = true;  // the local server has no TLS
    Init::Database_Administratie.uitvoeren(
        QStringLiteral("INSERT INTO tblDefault (Dagboektype, Periode, ExactType, Klantnr) VALUES ('E', 3, 1, 123)"));
    const Export::Exportkeuze keuze{QStringLiteral("Verkoopboek"), QStringLiteral("V"), QStringLiteral("3"),
                                    QString(), 0, false, QStringLiteral("2012")};
    for (auto _ : state) {
        state.PauseTiming();
        Markeren();
        // The upload folder is emptied before each export, so the file count below sees only this
        // iteration's upload.
        QDir(server + QStringLiteral("/bestanden")).removeRecursively();
        QDir().mkpath(server + QStringLiteral("/bestanden"));
        stil.teksten.clear();
        state.ResumeTiming();
        Export::Exporteren(keuze, {});
        state.PauseTiming();
        if (QDir(server + QStringLiteral("/bestanden")).entryList(QDir::Files).size() < 3) {
            state.SkipWithError(qPrintable(stil.teksten.join(QLatin1Char('|'))));
            break;
        }
        state.ResumeTiming();
    }
    // Closing the server's input and waiting up to 5 s lets the FTP server end before its folder
    // is removed.
    ftp.closeWriteChannel();
    ftp.waitForFinished(5000);
    // Both installed hooks are removed before the objects they point to are destroyed at return.
    Levering::Mailer_Installeren(nullptr);
    Melding::Installeren(nullptr);
    Init::Database_Administratie.sluiten();
    Init::Database_Centraal.sluiten();
    state.SetItemsProcessed(state.iterations() * Regels);
}
BENCHMARK(BM_Export_Verkoopboek_Jaar_Upload)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Zonder_Scherm runs before the QApplication is built. The application object stays alive
    // while Benchmarks_Uitvoeren runs every registered benchmark.
    Zonder_Scherm();
    QApplication app(argc, argv);
    return Benchmarks_Uitvoeren(argc, argv);
}
