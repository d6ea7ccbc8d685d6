// An ING MT940 file and a Rabobank CSV file of 100,000 statement lines each
// imported end to end, as the menu command runs it: the file read, every
// line parsed, tested against the journal, matched against 10,000 open
// sales and purchase invoices and written, the statements numbered, the
// progress window kept up to date.
// The administration holds 20,000 relations. The same year as a Girotel
// file of 100,000 lines goes into the giro journal, numbered by date. A
// sales journal file of 100,000 invoices, each with its own description,
// goes into the sales journal of an administration of 50,000 debtors. The
// goal is at most 1.3 times the floor each (maal_vloer, below) with a peak
// memory below 150 MB (the counter piek_MB, the process's peak so far: run
// one benchmark alone, with --benchmark_filter, to read its own). An ING
// file of a million lines (BM_ING_MT940_Miljoen) shows how the import
// grows with the file: its time per mutation (us_per_mutatie) against that
// of the file of 100,000.
//
// The readers alone (BM_Lezen_*) take the lines already read from the file
// and give the statement or journal lines, without a database; BM_Regels
// is their floor: reading the file and cutting it into lines, which every
// import does first.
//
// Each run starts from a fresh copy of the same administration (made once,
// outside the timing). The counter vloer_ms is the floor of an import: the
// lines it wrote, written again into a fresh copy by one INSERT ... SELECT
// in one transaction (nothing read, tested, matched or numbered): what
// SQLite needs to store them with the journal's indexes; maal_vloer is the
// import's time divided by it.
#include "BenchHulp.h"

#include "core/Bijwerken.h"
#include "core/Data.h"
#include "core/Init.h"
#include "core/Schema.h"
#include "data/Import_Bestand.h"
#include "data/Journaal.h"
#include "import/Boek_CSV.h"
#include "import/Giro.h"
#include "import/Importeren.h"
#include "import/Mt940.h"
#include "import/Regellezers.h"
#include "platform/Database.h"
#include "platform/Melding.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

constexpr int Mutaties = 100000;
constexpr int Miljoen = 1000000;
constexpr int Verkoopfacturen = 7000;
constexpr int Inkoopfacturen = 3000;
constexpr int Relaties = 20000;

constexpr int Journaalfacturen = 100000;
constexpr int Debiteuren = 50000;

// The benchmarks' messages, which also choose the file, answer 0 to the
// statement number question and keep the last message.
class Stil final : public Bench_Meldingen {
public:
    QString pad;      // the answer of the file dialog
    QString laatste;  // the last message
    Melding::Antwoord toon(const Melding::Bericht& bericht, QWidget* ouder) override
    {
        laatste = bericht.tekst;
        return Bench_Meldingen::toon(bericht, ouder);
    }
    QString invoer(const QString&, const QString&, const QString&) override { return QStringLiteral("0"); }
    QString bestandOpenen(const QString&, const QString&, const QString&) override { return pad; }
};

double bedragVan(int factuur)
{
    return 25 + (factuur * 7919 % 200000) / 100.0;
}

QByteArray bedragTekst(double bedrag)
{
    return QByteArray::number(bedrag, 'f', 2).replace('.', ',');
}

// The administration: relations with bank accounts, open invoices of one
// or two lines, the marked ledger accounts.
void Administratie_Vullen(const QString& pad)
{
    Database& db = Init::Database_Administratie;
    db.openen(pad);
    Schema::Sjabloon_Aanmaken(db);
    Data::Indexen_Aanmaken(db);
    Init::Klantnr = 1;
    Transactie t(db);
    QSqlQuery relatie(db.qt());
    relatie.prepare(QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr, Bankrekeningnr) VALUES (?, ?, ?, 1, ?)"));
    for (int i = 1; i <= Relaties; ++i) {
        relatie.addBindValue(i);
        relatie.addBindValue(QStringLiteral("Relatie %1 B.V.").arg(i));
        relatie.addBindValue(i % 2);
        relatie.addBindValue(100000000 + i);
        if (!relatie.exec())
            std::abort();
    }
    QSqlQuery factuur(db.qt());
    factuur.prepare(QStringLiteral("INSERT INTO tblKop (Dagboektype, Boekstuknr, Datum, Nummer, BedragInclBTW, "
                                   "BedragInclBTWUitgave, Omschrijving, Klantnr, Grootboekrekening) "
                                   "VALUES (?, ?, ?, ?, ?, 0, ?, 1, 8000)"));
    for (int i = 1; i <= Verkoopfacturen + Inkoopfacturen; ++i) {
        const bool verkoop = i <= Verkoopfacturen;
        const double bedrag = bedragVan(i);
        const int regels = i % 3 == 0 ? 2 : 1;
        for (int r = 0; r < regels; ++r) {
            factuur.addBindValue(verkoop ? QStringLiteral("V") : QStringLiteral("I"));
            factuur.addBindValue(10000 + i);
            factuur.addBindValue(QStringLiteral("2012-%1-15").arg(1 + i % 12, 2, 10, QLatin1Char('0')));
            factuur.addBindValue(verkoop ? 1 + 2 * (i % 5000) : 2 + 2 * (i % 5000));
            factuur.addBindValue(regels == 2 ? bedrag / 2 : bedrag);
            factuur.addBindValue(QStringLiteral("Factuur %1").arg(10000 + i));
            if (!factuur.exec())
                std::abort();
        }
    }
    db.uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, Klantnr, Tegenrekening_Debiteuren) "
                                "VALUES ('Grootboekrekening', 1300, 'Debiteuren', 1, 1)"));
    db.uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, Klantnr, Tegenrekening_Crediteuren) "
                                "VALUES ('Grootboekrekening', 1600, 'Crediteuren', 1, 1)"));
    t.bevestigen();
    db.sluiten();
}

// One line of the year's statements: one in ten pays a sales invoice by
// its number and debtor, one in ten a purchase invoice; the rest are card
// payments and transfers of the relations. The description comes in two
// parts, which each layout joins its own way. A file of n lines spreads
// them over the year: 300 a day in a file of 100,000.
struct Mutatie {
    QDate datum;
    int relatie = 0;
    double bedrag = 0;
    bool bij = false;
    QByteArray eerste, tweede;
};

Mutatie mutatieVan(int i, std::mt19937& kans, int n = Mutaties)
{
    Mutatie m;
    m.datum = QDate(2012, 1, 1).addDays(1 + (i / (300 * qint64(n) / Mutaties)) % 365);
    m.relatie = 1 + int(kans() % Relaties);
    if (i % 10 == 0) {
        const int f = 1 + (i / 10) % Verkoopfacturen;
        m.bedrag = bedragVan(f);
        m.bij = true;
        m.eerste = "FACTUUR " + QByteArray::number(10000 + f);
        m.tweede = "DEBITEUR " + QByteArray::number(1 + 2 * (f % 5000));
    } else if (i % 10 == 1) {
        const int f = Verkoopfacturen + 1 + (i / 10) % Inkoopfacturen;
        m.bedrag = bedragVan(f);
        m.eerste = "CRED " + QByteArray::number(2 + 2 * (f % 5000));
        m.tweede = "FACT " + QByteArray::number(10000 + f);
    } else {
        m.bedrag = (kans() % 50000) / 100.0 + 1;
        m.bij = kans() % 4 == 0;
        m.eerste = "BETAALAUTOMAAT PAS 123";
        m.tweede = "WINKEL " + QByteArray::number(kans() % 700) + " AMSTERDAM " + QByteArray::number(i);
    }
    return m;
}

QByteArray rekeningVan(int relatie)
{
    return QByteArray::number(100000000 + relatie).rightJustified(10, '0');
}

// A year of statements of one account, a hundred lines to a statement.
QByteArray Afschriften(int n = Mutaties)
{
    std::mt19937 kans(940);
    QByteArray b = "{1:F01INGBNL2AXXXX0000000000}\r\n";
    for (int i = 0; i < n; ++i) {
        if (i % 100 == 0) {
            if (i > 0)
                b += ":62F:C121231EUR1000,00\r\n-XXX\r\n";
            b += ":20:INGEB\r\n:25:NL12INGB0001234567\r\n:28C:" + QByteArray::number(i / 100 + 1) +
                 "\r\n:60F:C120101EUR1000,00\r\n";
        }
        const Mutatie m = mutatieVan(i, kans, n);
        b += ":61:" + m.datum.toString(QStringLiteral("yyMMdd")).toLatin1() + (m.bij ? 'C' : 'D') +
             bedragTekst(m.bedrag) + "NTRFNONREF\r\n";
        b += ":86:" + rekeningVan(m.relatie) + " RELATIE " + QByteArray::number(m.relatie) + " B.V.\r\n";
        b += m.eerste + ' ' + m.tweede + "\r\n";
    }
    b += ":62F:C121231EUR1000,00\r\n-XXX\r\n";
    return b;
}

// The same year of one account as Rabobank comma-separated lines: the
// fixed-column reader tries the first line and hands the file over.
QByteArray Rabobank_Afschriften()
{
    std::mt19937 kans(116);
    QByteArray b;
    for (int i = 0; i < Mutaties; ++i) {
        const Mutatie m = mutatieVan(i, kans);
        b += "\"0001234567\",\"EUR\",\"" + m.datum.toString(QStringLiteral("yyyyMMdd")).toLatin1() + "\",\"" +
             (m.bij ? 'C' : 'D') + "\",\"" + QByteArray::number(m.bedrag, 'f', 2) + "\",\"" + rekeningVan(m.relatie) +
             "\",\"RELATIE " + QByteArray::number(m.relatie) + " B.V.\",\"\",\"\",\"" + m.eerste + "\",\"" + m.tweede +
             "\",\"\",\"\",\"\",\"\",\"\"\r\n";
    }
    return b;
}

QString Bestand_Schrijven(const QTemporaryDir& map, const char* naam, const QByteArray& inhoud)
{
    const QString pad = map.filePath(QLatin1String(naam));
    QFile f(pad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhoud) != inhoud.size())
        std::abort();
    return pad;
}

// The floor in milliseconds: the lines after naId in the administration
// uitkomst (what the import wrote) inserted by one statement into a fresh
// copy of sjabloon, in one transaction. With koud the copy is dropped from
// the system's cache first.
double Vloer_ms(const QTemporaryDir& map, const QString& sjabloon, const QString& uitkomst, qint64 naId,
                bool koud = false)
{
    const QString pad = map.filePath(QStringLiteral("vloer.mdb"));
    QFile::copy(sjabloon, pad);
    if (koud)
        Uit_Cache(pad);
    Database& db = Init::Database_Administratie;
    db.openen(pad);
    db.uitvoeren(QStringLiteral("ATTACH DATABASE ? AS uitkomst"), {uitkomst});
    QElapsedTimer klok;
    klok.start();
    {
        Transactie transactie(db);
        db.uitvoeren(QStringLiteral("INSERT INTO tblKop SELECT * FROM uitkomst.tblKop WHERE KopId > ?"), {naId});
        transactie.bevestigen();
    }
    const double ms = double(klok.nsecsElapsed()) / 1e6;
    db.uitvoeren(QStringLiteral("DETACH DATABASE uitkomst"));
    db.sluiten();
    QFile::remove(pad);
    return ms;
}

// Times `stap` on a fresh copy of the administration `sjabloon` in every
// run; `na` checks the run's outcome outside the timing, with the copy
// still open. After each run the floor of what it wrote is measured, so
// that a run and its floor meet the same load of the machine; the counter
// vloer_ms is their mean.
template <typename Stap, typename Na>
void Per_Kopie(benchmark::State& state, const QTemporaryDir& map, const QString& sjabloon, Stap stap, Na na)
{
    Database& db = Init::Database_Administratie;
    db.openen(sjabloon);
    const qint64 naId = db.waarde(QStringLiteral("SELECT IFNULL(MAX(KopId), 0) FROM tblKop")).toLongLong();
    db.sluiten();
    int n = 0;
    double vloer = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString pad = map.filePath(QStringLiteral("adm%1.mdb").arg(++n));
        QFile::copy(sjabloon, pad);
        db.openen(pad);
        state.ResumeTiming();
        stap();
        state.PauseTiming();
        na();
        db.sluiten();
        vloer += Vloer_ms(map, sjabloon, pad, naId);
        QFile::remove(pad);
        state.ResumeTiming();
    }
    state.counters["vloer_ms"] = vloer / n;
}

// One statement file of n mutations imported through a menu item's
// formats, each run into a fresh copy of the administration. The counter
// us_per_mutatie is the time of a run per mutation.
void Importeren_Meten(benchmark::State& state, const char* item, QByteArray inhoud, const char* dagboektype,
                      int n = Mutaties)
{
    QTemporaryDir map;
    const QString sjabloon = map.filePath(QStringLiteral("sjabloon.mdb"));
    Administratie_Vullen(sjabloon);
    const QString afschrift = Bestand_Schrijven(map, "afschrift.txt", inhoud);
    inhoud = QByteArray();  // the file holds it; the import reads it from there
    Stil stil;
    Melding::Installeren(&stil);
    const Import::Formaat& formaat = *Import::Formaat_Van(QLatin1String(item));
    Import::Uitslag uitslag;
    qint64 gekoppeld = 0;
    double ms = 0;
    Per_Kopie(
        state, map, sjabloon,
        [&] {
            QElapsedTimer klok;
            klok.start();
            uitslag = Import::Importeren(formaat, afschrift);
            ms += double(klok.nsecsElapsed()) / 1e6;
        },
        [&] {
            if (uitslag.gelezen != n || uitslag.nietVerwerkt != 0)
                state.SkipWithError("niet alle mutaties ingelezen");
            gekoppeld =
                Init::Database_Administratie
                    .waarde(QStringLiteral("SELECT COUNT(*) FROM tblKop WHERE Dagboektype = ? AND Factuurnr > 0"),
                            {QLatin1String(dagboektype)})
                    .toLongLong();
        });
    Melding::Installeren(nullptr);
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["us_per_mutatie"] = ms * 1000 / double(state.iterations()) / n;
    const double maalVloer = ms / double(state.iterations()) / state.counters["vloer_ms"].value;
    // The goal of 1.3 times is that of the files of 100,000 lines; the
    // million shows the growth.
    if (n == Mutaties)
        Doelen_Melden(state, {{"maal_vloer", maalVloer, 1.3}});
    else
        state.counters["maal_vloer"] = maalVloer;
    state.counters["gekoppeld"] = double(gekoppeld);
    state.counters["piek_MB"] = double(Piek_MB());
}

void BM_ING_MT940(benchmark::State& state)
{
    Importeren_Meten(state, "mnuINGBank_MT940", Afschriften(), "B");
}
BENCHMARK(BM_ING_MT940)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same generator for ten times the lines: a million mutations over the
// year (3,000 a day) into the same administration. Its us_per_mutatie
// against that of BM_ING_MT940 shows whether the import grows faster than
// the file; vloer_ms is its own floor. One run: about a minute.
void BM_ING_MT940_Miljoen(benchmark::State& state)
{
    Importeren_Meten(state, "mnuINGBank_MT940", Afschriften(Miljoen), "B", Miljoen);
}
BENCHMARK(BM_ING_MT940_Miljoen)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Rabobank_CSV(benchmark::State& state)
{
    Importeren_Meten(state, "mnuRabobankMut", Rabobank_Afschriften(), "B");
}
BENCHMARK(BM_Rabobank_CSV)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same year as Girotel lines of a giro account: one line per mutation,
// the counter account in its own column.
QByteArray Girotel()
{
    std::mt19937 kans(940);
    QByteArray b;
    for (int i = 0; i < Mutaties; ++i) {
        const Mutatie m = mutatieVan(i, kans);
        const qint64 centen = qint64(m.bedrag * 100 + 0.5);
        b += "0001234567" + m.datum.toString(QStringLiteral("yyyyMMdd")).toLatin1() + "      " + rekeningVan(m.relatie) +
             ("RELATIE " + QByteArray::number(m.relatie) + " B.V.").leftJustified(52, ' ') +
             QByteArray::number(centen).rightJustified(12, '0') + (m.bij ? 'B' : 'A') + ' ' + m.eerste + ' ' + m.tweede +
             "\r\n";
    }
    return b;
}

void BM_Girotel(benchmark::State& state)
{
    Importeren_Meten(state, "mnuPostbankMut", Girotel(), "G");
}
BENCHMARK(BM_Girotel)->Unit(benchmark::kMillisecond)->Iterations(3);

// A year of sales invoices as the server installation's journal export
// writes them: an entry line and one detail line of forty fields per
// invoice, each with its own number and description, 50,000 debtors.
QByteArray Verkoopjournaal()
{
    std::mt19937 kans(117);
    QByteArray b;
    for (int i = 0; i < Journaalfacturen; ++i) {
        const QDate datum = QDate(2012, 1, 2).addDays(i * 364 / Journaalfacturen);
        const QByteArray dmj = datum.toString(QStringLiteral("ddMMyyyy")).toLatin1();
        const QByteArray factuur = QByteArray::number(120000 + i);
        const QByteArray debiteur = QByteArray::number(1 + int(kans() % Debiteuren));
        const QByteArray periode = QByteArray::number(datum.month());
        const double excl = (kans() % 200000) / 100.0 + 5;
        const double btw = std::round(excl * 21) / 100;
        const QByteArray incl = QByteArray::number(excl + btw, 'f', 2);
        const QByteArray omschrijving = "Levering week " + QByteArray::number(datum.weekNumber()) + " order " +
                                        QByteArray::number(kans() % 900000 + 100000) + " filiaal " +
                                        QByteArray::number(kans() % 40 + 1);
        QByteArray kop = "0,V,70," + periode + ",12," + factuur + "," + omschrijving + "," + dmj + ",," + debiteur +
                         ",,," + incl + ",,EUR";
        QByteArray detail = "1,V,70," + periode + ",12," + factuur + "," + omschrijving + "," + dmj + ",8000,,," +
                            factuur + "," + incl + ",,EUR,,,,,,2," + QByteArray::number(btw, 'f', 2);
        for (QByteArray* regel : {&kop, &detail}) {
            *regel += QByteArray(39 - regel->count(','), ',');
            b += *regel + "\r\n";
        }
    }
    return b;
}

// The sales journal file imported as its menu command does: the file
// chosen, read, tested against the journal and written in one transaction,
// the closing message shown.
void BM_Verkoopjournaal_CSV(benchmark::State& state)
{
    QTemporaryDir map;
    const QString sjabloon = map.filePath(QStringLiteral("sjabloon.mdb"));
    {
        Database& db = Init::Database_Administratie;
        db.openen(sjabloon);
        Schema::Sjabloon_Aanmaken(db);
        Data::Indexen_Aanmaken(db);
        Init::Klantnr = 1;
        Transactie t(db);
        Relaties_Maken(1, Debiteuren, 0);
        t.bevestigen();
        db.sluiten();
    }
    Stil stil;
    stil.pad = Bestand_Schrijven(map, "verkoop.csv", Verkoopjournaal());
    Melding::Installeren(&stil);
    double ms = 0;
    Per_Kopie(
        state, map, sjabloon,
        [&] {
            QElapsedTimer klok;
            klok.start();
            Import::Importeren_Boek_CSV(QStringLiteral("V"), QStringLiteral("Verkoopfacturen"));
            ms += double(klok.nsecsElapsed()) / 1e6;
        },
        [&] {
            if (stil.laatste != QStringLiteral("Er zijn %1 Verkoopfacturen geimporteerd.").arg(Journaalfacturen))
                state.SkipWithError("niet alle regels geimporteerd");
        });
    Melding::Installeren(nullptr);
    state.SetItemsProcessed(state.iterations() * Journaalfacturen);
    Doelen_Melden(state, {{"maal_vloer", ms / double(state.iterations()) / state.counters["vloer_ms"].value, 1.3}});
    state.counters["piek_MB"] = double(Piek_MB());
}
BENCHMARK(BM_Verkoopjournaal_CSV)->Unit(benchmark::kMillisecond)->Iterations(3);

// ---- a statement into a large administration ------------------------------

// Ten years of an administration: 25,000 relations, 200,000 sales invoices
// (one or two lines) and 100,000 purchase invoices, each paid by its own
// bank line a few weeks later except those of the last month and one in a
// hundred, and 300,000 other bank lines (card payments, costs): a million
// journal lines, written by the program's own journal writer. Made once and
// kept in the temporary folder (tallo_bench/), so a rerun does not make it
// again; every run imports into a fresh copy.
constexpr int GrootDebiteuren = 20000;
constexpr int GrootCrediteuren = 5000;
constexpr int GrootVerkoop = 200000;
constexpr int GrootInkoop = 100000;
constexpr int GrootOverig = 300000;
const QDate GrootBegin(2008, 1, 1);
const QDate GrootEinde(2017, 12, 31);

int verkoopNr(int k)
{
    return 100000 + k;
}

int inkoopNr(int k)
{
    return 500000 + k;
}

QDate factuurdatum(int k, int aantal)
{
    return GrootBegin.addDays(qint64(k) * GrootBegin.daysTo(GrootEinde) / aantal);
}

double factuurbedrag(int k)
{
    return 20 + (k * 7919 % 150000) / 100.0;
}

int debiteurVan(int k)
{
    return 1 + (k * 31) % GrootDebiteuren;
}

int crediteurVan(int k)
{
    return GrootDebiteuren + 1 + (k * 17) % GrootCrediteuren;
}

// Paid unless of the last month, or one in a hundred.
bool betaald(int k, int aantal)
{
    return factuurdatum(k, aantal).daysTo(GrootEinde) > 30 && k % 100 != 7;
}

double rekeningVanRelatie(int relatie)
{
    return 100000000.0 + relatie;
}

// The statement of the first days after the journal's last: ten receipts
// naming an open sales invoice and its debtor, five payments naming an open
// purchase invoice, ten receipts from known debtors' accounts, twenty card
// payments and five bank costs without counter account; a description each.
QByteArray Afschrift_50()
{
    std::mt19937 kans(50);
    QByteArray b = "{1:F01INGBNL2AXXXX0000000000}\r\n:20:INGEB\r\n:25:NL12INGB0001234567\r\n:28C:1\r\n"
                   ":60F:C171231EUR1000,00\r\n";
    int openVerkoop = GrootVerkoop, openInkoop = GrootInkoop;
    for (int i = 0; i < 50; ++i) {
        const QDate datum = GrootEinde.addDays(2 + i / 13);
        QByteArray tegen = "0000000000";
        QByteArray een, twee;
        double bedrag = 0;
        bool bij = false;
        if (i % 5 == 0) {
            while (betaald(openVerkoop, GrootVerkoop))
                --openVerkoop;
            const int k = openVerkoop--;
            bedrag = factuurbedrag(k);
            bij = true;
            tegen = QByteArray::number(qint64(rekeningVanRelatie(debiteurVan(k)))).rightJustified(10, '0');
            een = "FACTUUR " + QByteArray::number(verkoopNr(k));
            twee = "DEBITEUR " + QByteArray::number(debiteurVan(k));
        } else if (i % 10 == 1) {
            while (betaald(openInkoop, GrootInkoop))
                --openInkoop;
            const int k = openInkoop--;
            bedrag = factuurbedrag(k);
            tegen = QByteArray::number(qint64(rekeningVanRelatie(crediteurVan(k)))).rightJustified(10, '0');
            een = "CRED " + QByteArray::number(crediteurVan(k));
            twee = "FACT " + QByteArray::number(inkoopNr(k));
        } else if (i % 5 == 2 || i % 10 == 6) {
            const int relatie = 1 + int(kans() % GrootDebiteuren);
            bedrag = (kans() % 100000) / 100.0 + 10;
            bij = true;
            tegen = QByteArray::number(qint64(rekeningVanRelatie(relatie))).rightJustified(10, '0');
            een = "RELATIE " + QByteArray::number(relatie) + " B.V.";
            twee = "KENMERK " + QByteArray::number(kans() % 1000000);
        } else if (i % 10 == 9) {
            bedrag = (kans() % 3000) / 100.0 + 1;
            een = "KOSTEN BETALINGSVERKEER";
            twee = "PERIODE " + QByteArray::number(i);
        } else {
            bedrag = (kans() % 20000) / 100.0 + 1;
            tegen = QByteArray::number(200000000 + kans() % 5000).rightJustified(10, '0');
            een = "BETAALAUTOMAAT PAS 123";
            twee = "WINKEL " + QByteArray::number(kans() % 700) + " UTRECHT " + QByteArray::number(i);
        }
        b += ":61:" + datum.toString(QStringLiteral("yyMMdd")).toLatin1() + (bij ? 'C' : 'D') + bedragTekst(bedrag) +
             "NTRFNONREF\r\n";
        b += ":86:" + tegen + " " + een + "\r\n" + twee + "\r\n";
    }
    b += ":62F:C180110EUR1000,00\r\n-XXX\r\n";
    return b;
}

// The own account as the statement reader gives it for the file above.
QString Eigen_Rekening_Van(const QByteArray& afschrift)
{
    struct : Import::Vrager {
        qint64 Boekstuknummer(const QString&) override { return 1; }
        qint64 Afschriftnummer(const QString&, const QString&, qint64, bool) override { return 1; }
    } vrager;
    const QStringList regels = QString::fromLatin1(afschrift).split(QStringLiteral("\r\n"));
    const Import::Leesresultaat gelezen = Import::ING_MT940(regels, vrager);
    if (gelezen.regels.empty())
        std::abort();
    return gelezen.regels.front().hoofdreknr;
}

// An administration with the relations and marked ledger accounts, and
// with the million journal lines when groot.
void Groot_Maken(const QString& pad, bool groot, const QString& eigen)
{
    Database& db = Init::Database_Administratie;
    db.openen(pad);
    Schema::Sjabloon_Aanmaken(db);
    Init::Klantnr = 1;
    Transactie t(db);
    {
        QSqlQuery relatie(db.qt());
        relatie.prepare(
            QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr, Bankrekeningnr) VALUES (?, ?, ?, 1, ?)"));
        for (int i = 1; i <= GrootDebiteuren + GrootCrediteuren; ++i) {
            relatie.addBindValue(i);
            relatie.addBindValue(QStringLiteral("Relatie %1 B.V.").arg(i));
            relatie.addBindValue(i > GrootDebiteuren ? 1 : 0);
            relatie.addBindValue(rekeningVanRelatie(i));
            Query_Uitvoeren(relatie);
        }
    }
    db.uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, Klantnr, Tegenrekening_Debiteuren) "
                                "VALUES ('Grootboekrekening', 1300, 'Debiteuren', 1, 1)"));
    db.uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, Klantnr, Tegenrekening_Crediteuren) "
                                "VALUES ('Grootboekrekening', 1600, 'Crediteuren', 1, 1)"));
    if (groot) {
        Journaal::Invoeger invoeger;
        const auto regel = [&](const char* type, int boekstuknr, const QDate& datum, double in, double uit,
                               int nummer, const QString& omschrijving, int grootboek, double tegen, int deb, int cred,
                               int factuur) {
            Journaalregel r;
            r.Boekstuknr = boekstuknr;
            r.Dagboektype = QLatin1String(type);
            r.Datum = datum;
            r.BedragInclBTW = in;
            r.BedragInclBTWUitgave = uit;
            r.Nummer = nummer;
            r.Omschrijving = omschrijving;
            r.Grootboekrekening = grootboek;
            r.BTWCode = 0;
            r.BTWBedrag = 0;
            r.Bankrekeningnr = tegen;
            r.Klantnr = 1;
            r.NummerDeb = deb;
            r.NummerCred = cred;
            r.Factuurnr = factuur;
            if (*type == 'B')
                r.Hoofdreknr = eigen;
            invoeger.Toevoegen(r);
        };
        // Bank lines are numbered per day, as the import numbers them.
        const auto afschrift = [](const QDate& d) { return int(GrootBegin.daysTo(d)) + 1; };
        for (int k = 1; k <= GrootVerkoop; ++k) {
            const QDate datum = factuurdatum(k, GrootVerkoop);
            const double bedrag = factuurbedrag(k);
            const int deb = debiteurVan(k);
            const int regels = k % 2 == 0 ? 2 : 1;
            for (int r = 0; r < regels; ++r)
                regel("V", verkoopNr(k), datum, bedrag / regels, 0, deb,
                      QStringLiteral("Levering %1 regel %2").arg(verkoopNr(k)).arg(r + 1), 8000, 0, 0, 0, 0);
            if (betaald(k, GrootVerkoop)) {
                const QDate dag = datum.addDays(14 + k % 30);
                regel("B", afschrift(dag), dag, bedrag, 0, 0,
                      QStringLiteral("Relatie %1 B.V. factuur %2").arg(deb).arg(verkoopNr(k)), 1300,
                      rekeningVanRelatie(deb), deb, 0, verkoopNr(k));
            }
        }
        for (int k = 1; k <= GrootInkoop; ++k) {
            const QDate datum = factuurdatum(k, GrootInkoop);
            const double bedrag = factuurbedrag(k);
            const int cred = crediteurVan(k);
            regel("I", inkoopNr(k), datum, bedrag, 0, cred, QStringLiteral("Inkoop %1").arg(inkoopNr(k)), 4000, 0, 0,
                  0, 0);
            if (betaald(k, GrootInkoop)) {
                const QDate dag = datum.addDays(20 + k % 20);
                regel("B", afschrift(dag), dag, 0, bedrag, 0,
                      QStringLiteral("Relatie %1 B.V. inkoop %2").arg(cred).arg(inkoopNr(k)), 1600,
                      rekeningVanRelatie(cred), 0, cred, inkoopNr(k));
            }
        }
        std::mt19937 kans(300);
        for (int k = 1; k <= GrootOverig; ++k) {
            const QDate dag = factuurdatum(k, GrootOverig);
            const bool kosten = k % 20 == 0;
            regel("B", afschrift(dag), dag, 0, (kans() % 20000) / 100.0 + 1, 0,
                  kosten ? QStringLiteral("Kosten betalingsverkeer %1").arg(k)
                         : QStringLiteral("Betaalautomaat winkel %1 pas 123 transactie %2").arg(kans() % 700).arg(k),
                  kosten ? 4500 : 4000, kosten ? 0 : 200000000.0 + kans() % 5000, 0, 0, 0);
        }
    }
    t.bevestigen();
    // As the program brings a file up to date when it opens it.
    Bijwerken::Database_Bijwerken();
    Data::Indexen_Aanmaken(db);
    db.sluiten();
}

// The administration made once into the bench folder of the temporary
// folder; made under another name first, so a run that stops leaves none.
QString Bewaard_Maken(const QString& naam, bool groot, const QString& eigen)
{
    QDir map(QDir::temp().filePath(QStringLiteral("tallo_bench")));
    map.mkpath(QStringLiteral("."));
    const QString pad = map.filePath(naam);
    if (QFile::exists(pad))
        return pad;
    const QString bezig = pad + QStringLiteral(".bezig");
    QFile::remove(bezig);
    Groot_Maken(bezig, groot, eigen);
    if (!QFile::rename(bezig, pad))
        std::abort();
    return pad;
}

// The 50-line statement imported as the menu command imports it, into a
// fresh copy of the administration of a million lines; beside it, in
// alternation, the floor (vloer_ms): the same import into a fresh copy of
// the same administration without journal lines. Goal: at most twice the
// floor (x_vloer <= 2).
//   - koud:1: every copy is written to disk and dropped from the system's
//     cache before it is opened, as on the first import after a restart or
//     a day of other work: the journal's indexes are read from disk.
//     nog_in_cache is the largest share of a copy the drop left cached.
//   - koud:0: the copy is still in the cache from being written, as when
//     the user has just worked in the administration.
// The process's first-use costs (the formats, the SQL driver, the first
// statements prepared) are paid before the rounds, by one import into
// each, so that neither side carries them. The counter opslaan_ms is what
// storing the rows alone costs in the large administration, cold or warm
// as the import: the rows the import wrote, written again by one INSERT ...
// SELECT into a fresh copy of it, which no reading or matching can take
// away. The counter gekoppeld is the number of rows the import booked on an
// invoice (in the large administration).
void BM_Afschrift_50_In_Miljoen(benchmark::State& state)
{
    const bool koud = state.range(0) == 1;
    const QByteArray inhoud = Afschrift_50();
    const QString eigen = Eigen_Rekening_Van(inhoud);
    const QString groot = Bewaard_Maken(QStringLiteral("afschrift_miljoen_v5.mdb"), true, eigen);
    const QString leeg = Bewaard_Maken(QStringLiteral("afschrift_leeg_v5.mdb"), false, eigen);
    QTemporaryDir map;
    const QString afschrift = Bestand_Schrijven(map, "afschrift.txt", inhoud);
    Stil stil;
    Melding::Installeren(&stil);
    const Import::Formaat& formaat = *Import::Formaat_Van(QStringLiteral("mnuINGBank_MT940"));
    Database& db = Init::Database_Administratie;
    Init::Klantnr = 1;
    double nogInCache = 0;
    // One import into a fresh copy `kopie` of the file `bron`; its time in
    // ms. The first row it wrote comes after naId.
    const auto importeren = [&](const QString& bron, const QString& kopie, qint64& naId, qint64& gekoppeld,
                                bool afkoelen) -> double {
        QFile::remove(kopie);
        QFile::copy(bron, kopie);
        if (afkoelen)
            nogInCache = std::max(nogInCache, Uit_Cache(kopie));
        db.openen(kopie);
        naId = db.waarde(QStringLiteral("SELECT IFNULL(MAX(KopId), 0) FROM tblKop")).toLongLong();
        QElapsedTimer klok;
        klok.start();
        const Import::Uitslag uitslag = Import::Importeren(formaat, afschrift);
        const double ms = double(klok.nsecsElapsed()) / 1e6;
        if (uitslag.gelezen != 50 || uitslag.nietVerwerkt != 0)
            state.SkipWithError("niet alle mutaties ingelezen");
        gekoppeld = db.waarde(QStringLiteral("SELECT COUNT(*) FROM tblKop WHERE KopId > ? AND Factuurnr > 0"), {naId})
                        .toLongLong();
        db.sluiten();
        return ms;
    };
    const QString uitkomstGroot = map.filePath(QStringLiteral("groot.mdb"));
    const QString uitkomstLeeg = map.filePath(QStringLiteral("leeg.mdb"));
    qint64 naGroot = 0, naLeeg = 0, gekoppeld = 0, gekoppeldLeeg = 0;
    std::vector<double> opslaan;
    const Tijden t = Naast_De_Vloer(
        state, [&] { return importeren(leeg, uitkomstLeeg, naLeeg, gekoppeldLeeg, koud); },
        [&] { return importeren(groot, uitkomstGroot, naGroot, gekoppeld, koud); },
        [&] { opslaan.push_back(Vloer_ms(map, groot, uitkomstGroot, naGroot, koud)); });
    Melding::Installeren(nullptr);
    if (t.vloer.empty())
        return;
    state.counters["vloer_ms"] = Snelste(t.vloer);
    state.counters["vloer_mediaan_ms"] = Mediaan(t.vloer);
    state.counters["opslaan_ms"] = Snelste(opslaan);
    state.counters["gekoppeld"] = double(gekoppeld);
    state.counters["piek_MB"] = double(Piek_MB());
    if (koud)
        state.counters["nog_in_cache"] = nogInCache;
    Doelen_Melden(state,
                  {{"x_vloer", Snelste(t.programma) / Snelste(t.vloer), 2},
                   {"x_vloer_mediaan", Mediaan(t.programma) / Mediaan(t.vloer), 2}},
                  koud ? "koud (uit de cache)" : "warm (in de cache)");
}
BENCHMARK(BM_Afschrift_50_In_Miljoen)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("koud")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);

// ---- the readers alone ----------------------------------------------------

// Answers every question at once.
struct Geenvrager : Import::Vrager {
    qint64 Boekstuknummer(const QString&) override { return 1; }
    qint64 Afschriftnummer(const QString&, const QString&, qint64, bool) override { return 1; }
};

// The floor of every reader: the file read and cut into lines.
void BM_Regels(benchmark::State& state, QByteArray (*maken)())
{
    QTemporaryDir map;
    const QString pad = Bestand_Schrijven(map, "bestand.txt", maken());
    for (auto _ : state)
        benchmark::DoNotOptimize(Importbestand::Regels_Lezen(pad));
}
BENCHMARK_CAPTURE(BM_Regels, Rabobank_CSV, Rabobank_Afschriften)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Regels, Girotel, Girotel)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Regels, Verkoopjournaal, Verkoopjournaal)->Unit(benchmark::kMillisecond);

template <typename Lezen>
void Lezen_Meten(benchmark::State& state, QByteArray (*maken)(), qint64 verwacht, Lezen lezen)
{
    QTemporaryDir map;
    const QStringList regels = *Importbestand::Regels_Lezen(Bestand_Schrijven(map, "bestand.txt", maken()));
    qint64 gelezen = 0;
    for (auto _ : state)
        gelezen = lezen(regels);
    if (gelezen != verwacht)
        state.SkipWithError("niet alle regels gelezen");
    state.SetItemsProcessed(state.iterations() * regels.size());
}

void BM_Lezen_Rabobank_CSV(benchmark::State& state)
{
    Lezen_Meten(state, Rabobank_Afschriften, Mutaties, [](const QStringList& regels) {
        Geenvrager v;
        // The fixed-column layout tries the first line and hands over.
        if (Import::Rabobank_Vast(regels, v).einde != Import::Einde::Overdragen)
            return qint64(-1);
        const Import::Leesresultaat r = Import::Rabobank_CSV(regels, v);
        return r.einde == Import::Einde::Gelezen ? qint64(r.regels.size()) : qint64(-1);
    });
}
BENCHMARK(BM_Lezen_Rabobank_CSV)->Unit(benchmark::kMillisecond);

void BM_Lezen_Girotel(benchmark::State& state)
{
    Lezen_Meten(state, Girotel, Mutaties, [](const QStringList& regels) {
        Geenvrager v;
        const Import::Leesresultaat r = Import::Postbank_Girotel(regels, v);
        return r.einde == Import::Einde::Gelezen ? qint64(r.regels.size()) : qint64(-1);
    });
}
BENCHMARK(BM_Lezen_Girotel)->Unit(benchmark::kMillisecond);

void BM_Lezen_Verkoopjournaal(benchmark::State& state)
{
    Lezen_Meten(state, Verkoopjournaal, Journaalfacturen, [](const QStringList& regels) {
        const Import::Boekgelezen r = Import::Boek_Lezen(regels, QStringLiteral("V"), Import::Boekindeling::Journaal);
        return r.einde == Import::Boekgelezen::Einde::Gelezen ? qint64(r.regels.size()) : qint64(-1);
    });
}
BENCHMARK(BM_Lezen_Verkoopjournaal)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    Zonder_Scherm();
    QApplication app(argc, argv);
    Machine_Vastleggen();
    benchmark::AddCustomContext("doel", "elke import van 100.000 regels maal_vloer <= 1,3, piek_MB onder 150; "
                                        "een miljoen regels zonder meer dan evenredige groei van us_per_mutatie; "
                                        "een afschrift van 50 regels in een miljoen binnen 2 x, koud en warm; "
                                        "BM_Regels is de ondergrens van het lezen");
    return Benchmarks_Uitvoeren(argc, argv);
}
