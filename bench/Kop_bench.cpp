// The journal totals and the look-ups of one debtor's invoices on an
// administration of a million journal lines and 50,000 relations. Each
// answer must come well within 50 ms, and the invoices of one debtor must
// take no longer on a larger journal: the indexes carry them, no query
// reads the journal line by line.
//
// The data is made once per run, in a temporary folder: a large
// administration (1) and one a tenth of its size with the same number of
// lines per relation (2), to compare the per-debtor look-ups.
#include "BenchHulp.h"

#include "core/Bijwerken.h"
#include "core/Init.h"
#include "core/Relatie.h"
#include "core/Schema.h"
#include "data/Bank.h"
#include "data/BTW.h"
#include "core/Data.h"
#include "data/Kop.h"
#include "platform/Database.h"
#include "platform/Locale.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <vector>

namespace {

// Index into administraties and the Klantnr of each generated administration; slot 0 is never
// used.
constexpr int Groot = 1;
constexpr int Klein = 2;

// The two own bank accounts. Bank lines go half to each and are stored in Hoofdreknr.
const QString Rekening1 = QStringLiteral("NL12BANK0000000321");
const QString Rekening2 = QStringLiteral("NL34BANK0000000654");
const QDate Begin(2008, 1, 1);
constexpr int Dagen = 3650;  // ten years

// What the generator made, for the benchmarks to pick their arguments from.
struct Administratie {
    // The number of journal lines that were asked for. Debtors are regels / 25 and creditors
    // regels / 100, so 1,000,000 lines give 40,000 debtors and 10,000 creditors.
    int regels = 0;
    int debiteuren = 0;
    int crediteuren = 0;
    // Lets the benchmarks pair an invoice number with the relation that bank lines name for it.
    std::vector<int> verkoopDebiteur;  // per sales invoice number - 1
    std::vector<int> inkoopCrediteur;  // per purchase invoice number - 1
    // The lowest KopId after generation, which BM_Totaal_Kop uses as the base of the ids it draws.
    qint64 eersteKopId = 0;
};

Administratie administraties[3];

// Sales 40 %, purchases 20 %, bank 30 %, cash and giro 5 % each, over ten
// years; one relation for every 20 lines, four debtors to one creditor.
// Invoices have two lines; seven in ten are paid by a bank line that names
// them.
void Maken(int klantnr, int regels)
{
    Administratie_Maken(klantnr);
    Database& db = Init::Database_Administratie;

    Administratie& adm = administraties[klantnr];
    adm.regels = regels;
    adm.debiteuren = regels / 25;
    adm.crediteuren = regels / 100;
    // A fixed seed per administration, so every run builds the same data while the two
    // administrations still differ.
    std::mt19937 toeval(20121001u + klantnr);
    // A uniform draw in 0 to n - 1.
    const auto kans = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(toeval); };
    const auto datum = [&] { return Locale::Iso(Begin.addDays(kans(Dagen))); };
    // kans(500000) / 100 lies between 0 and 4999.99, so amounts run from 1.00 to 5000.99.
    const auto bedrag = [&] { return Locale::Afronden(kans(500000) / 100.0 + 1.0); };

    // All inserts run in one transaction, which is committed at the end of the generation.
    Transactie transactie(db);
    {
        QSqlQuery relatie(db.qt());
        relatie.prepare(QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr, Bankrekeningnr) "
                                       "VALUES (?, ?, ?, ?, ?)"));
        // Role 0 numbers debtors from 1 and role 1 numbers creditors from 1. The numbers overlap,
        // so Rol tells the two apart.
        for (int rol = 0; rol <= 1; ++rol)
            for (int n = 1, tot = rol == 0 ? adm.debiteuren : adm.crediteuren; n <= tot; ++n) {
                relatie.addBindValue(n);
                relatie.addBindValue(QStringLiteral("Relatie %1").arg(n));
                relatie.addBindValue(rol);
                relatie.addBindValue(klantnr);
                relatie.addBindValue(double(100000000 + n));
                Query_Uitvoeren(relatie);
            }
    }

    QSqlQuery kop(db.qt());
    // Sixteen placeholders, with AutVerwerkt fixed in the SQL; regel binds its values in exactly
    // this column order.
    kop.prepare(QStringLiteral(
        "INSERT INTO tblKop (Boekstuknr, Dagboektype, Datum, BedragInclBTW, BedragInclBTWUitgave, Nummer, "
        "Omschrijving, Grootboekrekening, BTWCode, BTWBedrag, Bankrekeningnr, Klantnr, NummerDeb, NummerCred, "
        "Factuurnr, Hoofdreknr, AutVerwerkt) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ' ')"));
    // BTWCode is always 7, and Bankrekeningnr and Klantnr are the same on every line.
    const auto regel = [&](int boekstuknr, const char* type, const QString& dag, double in, double uit, int nummer,
                           int grootboek, int deb, int cred, int factuur, const QVariant& hoofdreknr) {
        kop.addBindValue(boekstuknr);
        kop.addBindValue(QLatin1String(type));
        kop.addBindValue(dag);
        kop.addBindValue(in);
        kop.addBindValue(uit);
        kop.addBindValue(nummer);
        kop.addBindValue(QStringLiteral("Omschrijving %1").arg(boekstuknr));
        kop.addBindValue(grootboek);
        kop.addBindValue(7);
        // VAT is taken as the share 21/121 of the gross amount; for example 121.00 gives 21.00.
        kop.addBindValue(Locale::Afronden((in + uit) * 21 / 121));
        kop.addBindValue(0.0);
        kop.addBindValue(klantnr);
        kop.addBindValue(deb);
        kop.addBindValue(cred);
        kop.addBindValue(factuur);
        kop.addBindValue(hoofdreknr);
        Query_Uitvoeren(kop);
    };

    // 40 % and 20 % of the lines at two lines per invoice. A million lines give 200,000 sales
    // invoices (400,000 lines) and 100,000 purchase invoices (200,000 lines).
    const int verkoop = regels * 4 / 10 / 2;
    const int inkoop = regels * 2 / 10 / 2;
    for (int f = 1; f <= verkoop; ++f) {
        // Both lines of an invoice share its number, date and relation; in the sales journal the
        // relation goes in Nummer.
        const int deb = 1 + kans(adm.debiteuren);
        adm.verkoopDebiteur.push_back(deb);
        const QString dag = datum();
        regel(f, "V", dag, bedrag(), 0, deb, 8000, 0, 0, 0, QVariant());
        regel(f, "V", dag, bedrag(), 0, deb, 8100, 0, 0, 0, QVariant());
    }
    for (int f = 1; f <= inkoop; ++f) {
        const int cred = 1 + kans(adm.crediteuren);
        adm.inkoopCrediteur.push_back(cred);
        const QString dag = datum();
        regel(f, "I", dag, 0, bedrag(), cred, 4000, 0, 0, 0, QVariant());
        regel(f, "I", dag, 0, bedrag(), cred, 4100, 0, 0, 0, QVariant());
    }
    // Bank lines in date order per own account, one statement per day.
    const int bank = regels * 3 / 10;
    for (int i = 0; i < bank; ++i) {
        // The first half of the bank lines goes to Rekening1 and the second half to Rekening2. The
        // day grows with the position: with 150,000 lines per account, position 75,000 gives day
        // 1825. The product is taken in 64 bits.
        const bool tweede = i >= bank / 2;
        const int plaats = tweede ? i - bank / 2 : i;
        const int dag = int(qint64(plaats) * Dagen / (bank / 2));
        const QString hoofdreknr = tweede ? Rekening2 : Rekening1;
        const QString d = Locale::Iso(Begin.addDays(dag));
        // Six in ten bank lines pay a random sales invoice and carry its debtor in NummerDeb; the
        // others pay a purchase invoice through NummerCred. Seven in ten name the invoice in
        // Factuurnr, and the rest carry 0. Statement number dag + 1 means one statement per day
        // per account.
        if (kans(10) < 6) {
            const int f = 1 + kans(verkoop);
            regel(dag + 1, "B", d, bedrag(), 0, 0, 1300, adm.verkoopDebiteur[f - 1], 0, kans(10) < 7 ? f : 0,
                  hoofdreknr);
        } else {
            const int f = 1 + kans(inkoop);
            regel(dag + 1, "B", d, 0, bedrag(), 0, 1600, 0, adm.inkoopCrediteur[f - 1], kans(10) < 7 ? f : 0,
                  hoofdreknr);
        }
    }
    // The remainder: a million lines leave 100,000, alternating between cash and giro. Since i /
    // 20 counts over both journals, each statement number gets ten lines of each. The incoming and
    // outgoing amounts are each zero half of the time.
    const int rest = regels - 2 * verkoop - 2 * inkoop - bank;
    for (int i = 0; i < rest; ++i) {
        const bool kas = i % 2 == 0;
        regel(i / 20 + 1, kas ? "K" : "G", datum(), kans(2) ? bedrag() : 0, kans(2) ? bedrag() : 0, 0, 4500, 0, 0, 0,
              kas ? QVariant() : QVariant(QStringLiteral("P1234567")));
    }
    transactie.bevestigen();

    // The indexes are made only after all rows are in and committed.
    Data::Indexen_Aanmaken(db);
    adm.eersteKopId = db.waarde(QStringLiteral("SELECT MIN(KopId) FROM tblKop")).toLongLong();
}

void Openen(int klantnr)
{
    // Klantnr is set before the file is opened, and the queries use both.
    Init::Klantnr = klantnr;
    Init::Database_Administratie.openen(Init::Pad_Van_Administratie(klantnr));
}

// The open sales invoices of one debtor, one row per invoice and date with
// its total: an invoice is open while no cash, bank or giro line of that
// debtor names it.
const QString Openstaande_Verkoopfacturen = QStringLiteral(
    "SELECT Boekstuknr, Datum, Nummer, SUM(BedragInclBTW) AS Tot_Bedrag, MIN(Omschrijving) AS Omschrijving_Kort "
    "FROM tblKop AS f WHERE Nummer = ? AND Klantnr = ? AND Dagboektype = 'V' AND NOT EXISTS (SELECT 1 FROM tblKop "
    "AS b WHERE b.NummerDeb = f.Nummer AND b.Klantnr = f.Klantnr AND b.Dagboektype IN ('B', 'G', 'K') AND "
    "b.Factuurnr = f.Boekstuknr) GROUP BY Boekstuknr, Datum, Nummer ORDER BY Boekstuknr DESC");

// The purchase counterpart of the sales query: journal I, paid through NummerCred. Both queries
// take Nummer, then Klantnr. Column 3 is the invoice total that openstaand adds up.
const QString Openstaande_Inkoopfacturen = QStringLiteral(
    "SELECT Boekstuknr, Datum, Nummer, SUM(BedragInclBTW) AS Tot_Bedrag, MIN(Omschrijving) AS Omschrijving_Kort "
    "FROM tblKop AS f WHERE Nummer = ? AND Klantnr = ? AND Dagboektype = 'I' AND NOT EXISTS (SELECT 1 FROM tblKop "
    "AS b WHERE b.NummerCred = f.Nummer AND b.Klantnr = f.Klantnr AND b.Dagboektype IN ('B', 'G', 'K') AND "
    "b.Factuurnr = f.Boekstuknr) GROUP BY Boekstuknr, Datum, Nummer ORDER BY Boekstuknr DESC");

// ---- totals -----------------------------------------------------------------

template <typename F>
void herhalen(benchmark::State& state, int klantnr, F&& vraag)
{
    // The administration is opened once, outside the timed loop. The fixed seed gives every run
    // the same sequence of arguments.
    Openen(klantnr);
    std::mt19937 toeval(7);
    for (auto _ : state)
        benchmark::DoNotOptimize(vraag(toeval));
}

// Returns 1 to tot; tot must be at least 1.
int willekeurig(std::mt19937& toeval, int tot)
{
    return 1 + std::uniform_int_distribution<int>(0, tot - 1)(toeval);
}

void BM_Totaal_Boekstuk(benchmark::State& state)
{
    herhalen(state, Groot, [](std::mt19937& t) {
        return Kop::Totaal_Boekstuk(willekeurig(t, int(administraties[Groot].verkoopDebiteur.size())),
                                    QStringLiteral("V"));
    });
}

void BM_Totaal_Boekstuk_Jaar(benchmark::State& state)
{
    herhalen(state, Groot, [](std::mt19937& t) {
        // The year runs from 2008 to 2017, the years the generated dates cover.
        return Kop::Totaal_Boekstuk_Jaar(willekeurig(t, int(administraties[Groot].verkoopDebiteur.size())),
                                         2007 + willekeurig(t, 10), QStringLiteral("V"));
    });
}

void BM_Eerste_Datum_Boekstuk(benchmark::State& state)
{
    herhalen(state, Groot, [](std::mt19937& t) {
        // Statement s of a bank account is dated Begin + (s - 1) days, as Maken writes it. For s =
        // 366 that is 31 December 2008, so the year passed is 2008.
        const int dag = willekeurig(t, Dagen);
        return Kop::Eerste_Datum_Boekstuk(dag, Begin.addDays(dag - 1).year(), QStringLiteral("B"));
    });
}

void BM_Totaal_Factuur_Debiteur(benchmark::State& state)
{
    herhalen(state, Groot, [](std::mt19937& t) {
        const auto& debiteur = administraties[Groot].verkoopDebiteur;
        const int f = willekeurig(t, int(debiteur.size()));
        // The invoice goes with its own debtor, so bank lines that name it can exist.
        return Kop::Totaal_Factuur_Debiteur(f, debiteur[f - 1], QStringLiteral("B"));
    });
}

void BM_Totaal_Factuur_Crediteur(benchmark::State& state)
{
    herhalen(state, Groot, [](std::mt19937& t) {
        const auto& crediteur = administraties[Groot].inkoopCrediteur;
        const int f = willekeurig(t, int(crediteur.size()));
        return Kop::Totaal_Factuur_Crediteur(f, crediteur[f - 1], QStringLiteral("B"));
    });
}

void BM_Totaal_Boekstuk_Hoofdrekening(benchmark::State& state)
{
    herhalen(state, Groot, [](std::mt19937& t) {
        const int dag = willekeurig(t, Dagen);
        return Kop::Totaal_Boekstuk_Hoofdrekening(Rekening2, dag, Begin.addDays(dag - 1).year(), QStringLiteral("B"));
    });
}

void BM_Totaal_Kop(benchmark::State& state)
{
    herhalen(state, Groot, [](std::mt19937& t) {
        // Draws one of 400,000 ids from the lowest one on, the number of sales lines in the large
        // administration.
        return Kop::Totaal_Kop(int(administraties[Groot].eersteKopId) + willekeurig(t, 400000) - 1,
                               QStringLiteral("V"));
    });
}

// A whole journal: the bank journal holds 300,000 of the lines.
void BM_Totaal_Dagboek_Alles(benchmark::State& state)
{
    herhalen(state, Groot, [](std::mt19937&) { return Kop::Totaal_Dagboek(QStringLiteral("B"), Kop::Alle_Rekeningen); });
}

void BM_Totaal_Dagboek_Rekening(benchmark::State& state)
{
    // Only Rekening1, half of the bank lines: 150,000 in the large administration.
    herhalen(state, Groot, [](std::mt19937&) { return Kop::Totaal_Dagboek(QStringLiteral("B"), Rekening1); });
}

void BM_Totaal_Dagboek_Kas(benchmark::State& state)
{
    // The cash journal holds 50,000 lines in the large administration.
    herhalen(state, Groot, [](std::mt19937&) { return Kop::Totaal_Dagboek(QStringLiteral("K"), Kop::Alle_Rekeningen); });
}

void BM_BTW_Percentage_Datum(benchmark::State& state)
{
    herhalen(state, Groot, [](std::mt19937& t) {
        return BTW::BTW_Percentage_Datum(willekeurig(t, 10), Begin.addDays(willekeurig(t, Dagen)));
    });
}

// ---- one debtor or creditor -------------------------------------------------

// The open invoices of one relation, read to the last row, and the
// relation's name. The argument is the administration: the large one and
// the one a tenth of its size must take about as long.
void openstaand(benchmark::State& state, const QString& sql, bool debiteuren)
{
    // The argument is the administration, Klein or Groot, and also its Klantnr.
    const int klantnr = int(state.range(0));
    Openen(klantnr);
    const Administratie& adm = administraties[klantnr];
    std::mt19937 toeval(11);
    // Prepared once and bound again in every iteration; forward-only because each row is read
    // once.
    QSqlQuery query(Init::Database_Administratie.qt());
    query.setForwardOnly(true);
    query.prepare(sql);
    int rijen = 0;
    for (auto _ : state) {
        const int nummer = willekeurig(toeval, debiteuren ? adm.debiteuren : adm.crediteuren);
        // Bound in placeholder order: the relation number, then Klantnr.
        query.addBindValue(nummer);
        query.addBindValue(klantnr);
        Query_Uitvoeren(query);
        double totaal = 0;
        while (query.next()) {
            totaal += query.value(3).toDouble();
            ++rijen;
        }
        benchmark::DoNotOptimize(totaal);
        benchmark::DoNotOptimize(debiteuren ? Relatie::Naam_Debiteur(nummer) : Relatie::Naam_Crediteur(nummer));
    }
    // The average number of open invoices a round returned, with the size of the administration
    // beside it, so the rows for Klein and Groot can be compared.
    state.counters["facturen"] = benchmark::Counter(rijen, benchmark::Counter::kAvgIterations);
    state.counters["regels"] = adm.regels;
}

void BM_Openstaande_Verkoopfacturen(benchmark::State& state)
{
    openstaand(state, Openstaande_Verkoopfacturen, true);
}

void BM_Openstaande_Inkoopfacturen(benchmark::State& state)
{
    openstaand(state, Openstaande_Inkoopfacturen, false);
}

// ---- statement numbering ----------------------------------------------------

// A statement file of 30 lines over three days, numbered after the
// account's 1825 statements.
void BM_Boekstuknummers_Nieuwe_Regels(benchmark::State& state)
{
    Openen(Groot);
    const Database& db = Init::Database_Administratie;
    // New lines start on day 3650, after all generated dates, with statement number 0. Each round
    // adds ten lines on each of three days and moves on three days, so the rounds never share a
    // day. The lines stay in the large administration, so BM_Boekstuknummers_Alles also reads
    // them.
    int dag = Dagen;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Transactie transactie(db);
            for (int i = 0; i < 30; ++i)
                db.uitvoeren(QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Datum, BedragInclBTW, "
                                            "BedragInclBTWUitgave, Klantnr, Hoofdreknr) VALUES (0, 'B', ?, 10, 0, "
                                            "?, ?)"),
                             {Locale::Iso(Begin.addDays(dag + i / 10)), Groot, Rekening1});
            transactie.bevestigen();
        }
        dag += 3;
        state.ResumeTiming();
        // Only the numbering of the new lines is timed.
        Bank::Boekstuknummers_Toekennen(false);
    }
}

// The renumbering before an export: every bank line of both accounts read
// in date order (numbers already right, so nothing is written).
void BM_Boekstuknummers_Alles(benchmark::State& state)
{
    Openen(Groot);
    for (auto _ : state)
        Bank::Boekstuknummers_Toekennen(true);
}

}  // namespace

BENCHMARK(BM_Totaal_Boekstuk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Totaal_Boekstuk_Jaar)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Eerste_Datum_Boekstuk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Totaal_Factuur_Debiteur)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Totaal_Factuur_Crediteur)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Totaal_Boekstuk_Hoofdrekening)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Totaal_Kop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Totaal_Dagboek_Alles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Totaal_Dagboek_Rekening)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Totaal_Dagboek_Kas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BTW_Percentage_Datum)->Unit(benchmark::kMicrosecond);
// Each benchmark runs once per administration, Klein first.
BENCHMARK(BM_Openstaande_Verkoopfacturen)->Arg(Klein)->Arg(Groot)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Openstaande_Inkoopfacturen)->Arg(Klein)->Arg(Groot)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Boekstuknummers_Nieuwe_Regels)->Unit(benchmark::kMillisecond);
// A fixed three rounds, since each round reads every bank line.
BENCHMARK(BM_Boekstuknummers_Alles)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (!Benchmarks_Beginnen(argc, argv))
        return 1;

    QTemporaryDir tijdelijk;
    // The folders point into the temporary directory, so the generated administrations are removed
    // when it is.
    Mappen_Zetten(tijdelijk.path());
    try {
        // The small administration has 4,000 debtors and 1,000 creditors, the same twenty lines
        // per relation as the large one.
        for (const auto& [klantnr, regels] : {std::pair{Groot, 1000000}, std::pair{Klein, 100000}}) {
            QElapsedTimer klok;
            klok.start();
            Maken(klantnr, regels);
            std::fprintf(stderr, "Administratie %d: %d regels, %d relaties gemaakt in %.1f s\n", klantnr, regels,
                         administraties[klantnr].debiteuren + administraties[klantnr].crediteuren,
                         klok.elapsed() / 1000.0);
        }
        benchmark::RunSpecifiedBenchmarks();
    } catch (const DatabaseFout& fout) {
        std::fprintf(stderr, "%s\n", qPrintable(fout.melding()));
        return 1;
    }
    // Closes the administration the last benchmark left open.
    Init::Database_Administratie.sluiten();
    benchmark::Shutdown();
    return 0;
}
