// Journal totals: which lines count, how received and paid combine, the
// year as a date range, and the fixed answers when nothing matches.
#include "DataTest.h"

#include "core/Data.h"
#include "data/Kop.h"

#include <QGuiApplication>
#include <QSqlQuery>

#include <cmath>

namespace {

// Journal types passed as text both to regel and to the Kop totals; a line counts for a total only
// when its type matches the type asked for.
const QString V = QStringLiteral("V");
const QString I = QStringLiteral("I");
const QString B = QStringLiteral("B");
const QString K = QStringLiteral("K");

using KopTest = DataTest;

TEST_F(KopTest, EenBoekstukTeltAlleenZijnEigenRegels)
{
    // Asked before any line exists, the total is 0 rather than an error or an empty value.
    EXPECT_EQ(Kop::Totaal_Boekstuk(7, V), 0.0);
    regel({.dagboektype = V, .boekstuknr = 7, .datum = "2012-03-01", .ontvangen = 121.00});
    // Same entry and journal a year later: Totaal_Boekstuk has no year limit, so both lines add
    // up.
    regel({.dagboektype = V, .boekstuknr = 7, .datum = "2013-03-01", .ontvangen = 60.50});
    // Not counted: another entry, another journal, another administration.
    regel({.dagboektype = V, .boekstuknr = 8, .datum = "2012-03-01", .ontvangen = 1000.0});
    regel({.dagboektype = I, .boekstuknr = 7, .datum = "2012-03-01", .betaald = 2000.0});
    regel({.dagboektype = V, .boekstuknr = 7, .datum = "2012-03-01", .ontvangen = 4000.0, .klantnr = 2});
    // 121.00 + 60.50 = 181.50; the 1000, 2000 and 4000 lines differ in entry number, journal type
    // or klantnr and add nothing.
    EXPECT_EQ(Kop::Totaal_Boekstuk(7, V), 181.50);

    // Received minus paid; an empty amount counts as nothing.
    regel({.dagboektype = B, .boekstuknr = 3, .datum = "2012-03-01", .ontvangen = 100.0, .betaald = QVariant()});
    // Each of the two lines has one empty side; received minus paid gives 100.0 - 30.25 = 69.75,
    // so the empty side counts as 0.
    regel({.dagboektype = B, .boekstuknr = 3, .datum = "2012-03-01", .ontvangen = QVariant(), .betaald = 30.25});
    EXPECT_EQ(Kop::Totaal_Boekstuk(3, B), 69.75);
}

TEST_F(KopTest, EenJaarLooptVanDeEersteTotEnMetDeLaatsteDag)
{
    // Four lines of 10 received: the last day before 2012, the first and last day of 2012, and the
    // first day after it.
    for (const char* datum : {"2011-12-31", "2012-01-01", "2012-12-31", "2013-01-01"})
        regel({.dagboektype = V, .boekstuknr = 5, .datum = datum, .ontvangen = 10.0});
    // A paid line inside 2012, which every total covering it subtracts.
    regel({.dagboektype = V, .boekstuknr = 5, .datum = "2012-06-15", .betaald = 2.5});

    // No year limit: 4 × 10 - 2.5 = 37.5.
    EXPECT_EQ(Kop::Totaal_Boekstuk(5, V), 37.5);
    // Only 2012-01-01 and 2012-12-31 fall in 2012, so 20 - 2.5 = 17.5: both ends of the year count
    // and the days on either side do not.
    EXPECT_EQ(Kop::Totaal_Boekstuk_Jaar(5, 2012, V), 17.5);
    // Only the 2013-01-01 line counts: 10.
    EXPECT_EQ(Kop::Totaal_Boekstuk_Jaar(5, 2013, V), 10.0);
    // A year without lines gives 0.
    EXPECT_EQ(Kop::Totaal_Boekstuk_Jaar(5, 2014, V), 0.0);
    EXPECT_EQ(Kop::Totaal_Boekstuk_Jaar(5, 2012, I), 0.0);

    // The earliest date within 2012 is 1 January; the 2011-12-31 line is earlier but outside the
    // year.
    EXPECT_EQ(Kop::Eerste_Datum_Boekstuk(5, 2012, V), QDate(2012, 1, 1));
    EXPECT_EQ(Kop::Eerste_Datum_Boekstuk(5, 2011, V), QDate(2011, 12, 31));
    // No line in 2014: the first date falls back to 30 December 1899.
    EXPECT_EQ(Kop::Eerste_Datum_Boekstuk(5, 2014, V), QDate(1899, 12, 30));
    // An unknown entry also falls back; this check and the one before both pass only if
    // Kop::Nuldatum() is that same 1899 date.
    EXPECT_EQ(Kop::Eerste_Datum_Boekstuk(6, 2012, V), Kop::Nuldatum());
}

TEST_F(KopTest, BetaaldOpEenFactuur)
{
    // A debtor's receipt and refund; a creditor's payment and refund.
    regel({.dagboektype = B, .datum = "2012-04-01", .ontvangen = 50.0, .nummerDeb = 12, .factuurnr = 100});
    // Debtor 13 only paid 80 on invoice 100, a refund.
    regel({.dagboektype = B, .datum = "2012-04-02", .betaald = 80.0, .nummerDeb = 13, .factuurnr = 100});
    regel({.dagboektype = B, .datum = "2012-04-01", .betaald = 50.0, .nummerCred = 20, .factuurnr = 300});
    // Creditor 21 only received 70.
    regel({.dagboektype = B, .datum = "2012-04-02", .ontvangen = 70.0, .nummerCred = 21, .factuurnr = 300});
    // Not counted: another invoice, journal or administration.
    regel({.dagboektype = B, .datum = "2012-04-01", .ontvangen = 5.0, .nummerDeb = 12, .factuurnr = 101});
    regel({.dagboektype = K, .datum = "2012-04-01", .ontvangen = 5.0, .nummerDeb = 12, .factuurnr = 100});
    regel({.dagboektype = B, .datum = "2012-04-01", .ontvangen = 5.0, .nummerDeb = 12, .factuurnr = 100, .klantnr = 2});

    // The debtor side is received minus paid: debtor 12 has 50 on invoice 100, and the lines for
    // invoice 101, journal K and klantnr 2 are left out.
    EXPECT_EQ(Kop::Totaal_Factuur_Debiteur(100, 12, B), 50.0);
    // 0 - 80 = -80.
    EXPECT_EQ(Kop::Totaal_Factuur_Debiteur(100, 13, B), -80.0);
    // No line for debtor 14: 0.
    EXPECT_EQ(Kop::Totaal_Factuur_Debiteur(100, 14, B), 0.0);
    // The creditor side is reversed, paid minus received: 50 - 0 = 50.
    EXPECT_EQ(Kop::Totaal_Factuur_Crediteur(300, 20, B), 50.0);
    // 0 - 70 = -70.
    EXPECT_EQ(Kop::Totaal_Factuur_Crediteur(300, 21, B), -70.0);
    EXPECT_EQ(Kop::Totaal_Factuur_Crediteur(300, 22, B), 0.0);
    // The debtor's and the creditor's number are different columns.
    EXPECT_EQ(Kop::Totaal_Factuur_Crediteur(100, 12, B), 0.0);
    // -0.0 == 0.0 holds, so EXPECT_EQ cannot tell the two zeros apart; signbit requires the empty
    // creditor total to be a positive zero.
    EXPECT_FALSE(std::signbit(Kop::Totaal_Factuur_Crediteur(300, 22, B)));
}

TEST_F(KopTest, AfschriftVanEenEigenRekening)
{
    const QVariant abn = QStringLiteral("123456789");
    const QVariant ing = QStringLiteral("NL99INGB0001234567");
    regel({.dagboektype = B, .boekstuknr = 4, .datum = "2012-01-01", .ontvangen = 100.0, .hoofdreknr = abn});
    regel({.dagboektype = B, .boekstuknr = 4, .datum = "2012-01-02", .betaald = 40.0, .hoofdreknr = abn});
    // Same account and entry but dated 2011, so it belongs only to the 2011 total.
    regel({.dagboektype = B, .boekstuknr = 4, .datum = "2011-12-31", .ontvangen = 7.0, .hoofdreknr = abn});
    // Same entry and journal under the second account number; it counts only when that account is
    // asked for.
    regel({.dagboektype = B, .boekstuknr = 4, .datum = "2012-01-01", .ontvangen = 900.0, .hoofdreknr = ing});

    // 100 - 40 = 60; the 2011 line and the other account's 900 are left out.
    EXPECT_EQ(Kop::Totaal_Boekstuk_Hoofdrekening(QStringLiteral("123456789"), 4, 2012, B), 60.0);
    // Asked in lower case, the stored upper-case account number still matches, so the account
    // comparison ignores case.
    EXPECT_EQ(Kop::Totaal_Boekstuk_Hoofdrekening(QStringLiteral("nl99ingb0001234567"), 4, 2012, B), 900.0);
    // Only the 2011-12-31 line: 7.
    EXPECT_EQ(Kop::Totaal_Boekstuk_Hoofdrekening(QStringLiteral("123456789"), 4, 2011, B), 7.0);
    // A quote in the account number gives 0 and no SQL error, because no line has that account.
    EXPECT_EQ(Kop::Totaal_Boekstuk_Hoofdrekening(QStringLiteral("O'Neill"), 4, 2012, B), 0.0);
}

TEST_F(KopTest, EenRegel)
{
    // regel returns the id of the inserted row, which Totaal_Kop looks up directly: 10 - 3 = 7.
    const qint64 id = regel({.dagboektype = K, .datum = "2012-01-01", .ontvangen = 10.0, .betaald = 3.0});
    const qint64 ander = regel({.dagboektype = K, .datum = "2012-01-01", .ontvangen = 10.0, .klantnr = 2});
    EXPECT_EQ(Kop::Totaal_Kop(id, K), 7.0);
    // The id alone is not enough; the journal type must match too.
    EXPECT_EQ(Kop::Totaal_Kop(id, B), 0.0);
    // A row of klantnr 2 is not counted, even when asked for by its own id.
    EXPECT_EQ(Kop::Totaal_Kop(ander, K), 0.0);
    // An id with no row gives 0.
    EXPECT_EQ(Kop::Totaal_Kop(id + 100, K), 0.0);
}

TEST_F(KopTest, SaldoVanEenDagboek)
{
    // An empty journal, every account: 0.
    EXPECT_EQ(Kop::Totaal_Dagboek(B, Kop::Alle_Rekeningen), 0.0);
    regel({.dagboektype = B, .datum = "2012-01-01", .ontvangen = 100.0, .hoofdreknr = QStringLiteral("111")});
    // A 2013 line: Totaal_Dagboek has no year limit, so it is subtracted.
    regel({.dagboektype = B, .datum = "2013-01-01", .betaald = 30.0, .hoofdreknr = QStringLiteral("111")});
    regel({.dagboektype = B, .datum = "2012-01-01", .ontvangen = 50.0, .hoofdreknr = QStringLiteral("222")});
    regel({.dagboektype = B, .datum = "2012-01-01", .ontvangen = QVariant(), .betaald = QVariant(),
           .hoofdreknr = QStringLiteral("333")});
    // A K line without an account, counted only in the K total.
    regel({.dagboektype = K, .datum = "2012-01-01", .ontvangen = 1000.0});
    regel({.dagboektype = B, .datum = "2012-01-01", .ontvangen = 1000.0, .hoofdreknr = QStringLiteral("111"),
           .klantnr = 2});

    // The text "<Alles>" selects every account: 100 - 30 + 50 = 120; the K line, the klantnr 2
    // line and the empty amounts of 333 add nothing.
    EXPECT_EQ(Kop::Totaal_Dagboek(B, QStringLiteral("<Alles>")), 120.0);
    // Account 111 only: 100 - 30 = 70.
    EXPECT_EQ(Kop::Totaal_Dagboek(B, QStringLiteral("111")), 70.0);
    EXPECT_EQ(Kop::Totaal_Dagboek(B, QStringLiteral("222")), 50.0);
    // Only empty amounts: no failure, nothing to add.
    EXPECT_EQ(Kop::Totaal_Dagboek(B, QStringLiteral("333")), 0.0);
    // "<Alles>" is a word of the program, compared exactly.
    EXPECT_EQ(Kop::Totaal_Dagboek(B, QStringLiteral("<alles>")), 0.0);
    // A K line with no account still counts when every account is asked for: 1000.
    EXPECT_EQ(Kop::Totaal_Dagboek(K, Kop::Alle_Rekeningen), 1000.0);
}

TEST_F(KopTest, TotalenZijnOpCentenAfgerond)
{
    // A thousand dimes add up to 99.9999999999986 in binary arithmetic.
    Transactie transactie(db());
    for (int i = 0; i < 1000; ++i)
        regel({.dagboektype = K, .boekstuknr = 1, .datum = "2012-01-01", .ontvangen = 0.1});
    transactie.bevestigen();
    // Exactly 100.0 as both entry total and journal total, so each total is rounded to cents
    // before it is returned.
    EXPECT_EQ(Kop::Totaal_Boekstuk(1, K), 100.0);
    EXPECT_EQ(Kop::Totaal_Dagboek(K, Kop::Alle_Rekeningen), 100.0);
}

TEST_F(KopTest, IndexenKomenEenKeerEnAlleenOpBestaandeKolommen)
{
    // Called twice: the second call must not fail on indexes that already exist.
    Data::Indexen_Aanmaken(db());
    Data::Indexen_Aanmaken(db());
    // Seven index names, six on tblKop and one on tblRelatie.
    for (const char* index : {"idxKop_Boekstuk", "idxKop_Hoofdrekening", "idxKop_Datum", "idxKop_Nummer",
                              "idxKop_Debiteur", "idxKop_Crediteur", "idxRelatie_Nummer"})
        EXPECT_TRUE(db().indexBestaat(QLatin1String(index))) << index;

    // A file of an older version, before the upgrade added its columns.
    Database oud(QStringLiteral("oud"));
    // A second database under the name "oud" in a new file, holding only the old tblKop.
    oud.openen(pad(QStringLiteral("oud.mdb")));
    // This tblKop has no NummerDeb, NummerCred, Factuurnr or Hoofdreknr.
    oud.uitvoeren(QStringLiteral("CREATE TABLE tblKop (KopId INTEGER PRIMARY KEY, Klantnr INTEGER, Dagboektype TEXT, "
                                 "Boekstuknr INTEGER, Datum TEXT, Nummer INTEGER, BedragInclBTW REAL, "
                                 "BedragInclBTWUitgave REAL)"));
    // Indexen_Aanmaken must handle absent columns without throwing.
    EXPECT_NO_THROW(Data::Indexen_Aanmaken(oud));
    EXPECT_TRUE(oud.indexBestaat(QStringLiteral("idxKop_Boekstuk")));
    // idxKop_Debiteur needs NummerDeb, which this table lacks, so it is left out while the entry
    // index is still made.
    EXPECT_FALSE(oud.indexBestaat(QStringLiteral("idxKop_Debiteur")));
    oud.sluiten();
}

// An index that an earlier version made with other columns is made again
// with the columns of now; its rows stay answerable throughout.
TEST_F(KopTest, EenIndexMetAndereKolommenWordtOpnieuwGemaakt)
{
    // Replaces the current date index with a three-column one.
    db().uitvoeren(QStringLiteral("DROP INDEX IF EXISTS idxKop_Datum"));
    db().uitvoeren(QStringLiteral("CREATE INDEX idxKop_Datum ON tblKop (Klantnr, Dagboektype, Datum)"));
    // A row exists before the remake, so the rebuilt index must cover existing data.
    regel({.dagboektype = K, .boekstuknr = 1, .datum = "2012-01-01", .ontvangen = 10});
    Data::Indexen_Aanmaken(db());
    QStringList kolommen;
    QSqlQuery info = db().uitvoeren(QStringLiteral("SELECT name FROM pragma_index_info('idxKop_Datum') ORDER BY seqno"));
    while (info.next())
        kolommen << info.value(0).toString();
    // The remade index has these six columns in this order; the three-column form is gone.
    EXPECT_EQ(kolommen, (QStringList{QStringLiteral("Klantnr"), QStringLiteral("Dagboektype"), QStringLiteral("Datum"),
                                     QStringLiteral("BedragInclBTW"), QStringLiteral("BedragInclBTWUitgave"),
                                     QStringLiteral("Boekstuknr")}));
    // The row added before the remake is still totalled: 10.
    EXPECT_EQ(Kop::Totaal_Dagboek(K, Kop::Alle_Rekeningen), 10.0);
    // The busy cursor of the remaking is gone again.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The payer's index holds only lines that name a payer. An earlier version's
// index over every line is made again that way; a question for a payer uses
// it, and one for payer 0 still finds the lines without a payer.
TEST_F(KopTest, DeBetalersindexHoudtAlleenRegelsMetEenBetaler)
{
    db().uitvoeren(QStringLiteral("DROP INDEX IF EXISTS idxKop_Debiteur"));
    // An index over every line, with no condition.
    db().uitvoeren(QStringLiteral("CREATE INDEX idxKop_Debiteur ON tblKop (Klantnr, Dagboektype, NummerDeb, Factuurnr)"));
    regel({.dagboektype = K, .datum = "2012-04-01", .ontvangen = 30.0, .nummerDeb = 12, .factuurnr = 100});
    // Invoice 100 without a debtor number: a line that an index restricted to lines with a payer
    // leaves out.
    regel({.dagboektype = K, .datum = "2012-04-01", .ontvangen = 4.0, .factuurnr = 100});
    Data::Indexen_Aanmaken(db());
    EXPECT_EQ(db().waarde(QStringLiteral("SELECT partial FROM pragma_index_list('tblKop') WHERE name = 'idxKop_Debiteur'"))
                  .toInt(),
              1);

    // Payer 12 finds only its own 30.
    EXPECT_EQ(Kop::Totaal_Factuur_Debiteur(100, 12, K), 30.0);
    // Payer 0 still finds the 4 of the line without a payer.
    EXPECT_EQ(Kop::Totaal_Factuur_Debiteur(100, 0, K), 4.0);

    // Builds the same filter with the text Data::Niet_Nul adds for NummerDeb and collects SQLite's
    // plan; column 3 of EXPLAIN QUERY PLAN is the detail text naming any index used.
    const auto plan = [](int debiteur) {
        QString uit;
        QSqlQuery q = db().uitvoeren(
            QStringLiteral("EXPLAIN QUERY PLAN SELECT 1 FROM tblKop WHERE Klantnr = ? AND Dagboektype = ? AND "
                           "NummerDeb = ? AND Factuurnr = ?") +
                Data::Niet_Nul(QStringLiteral("NummerDeb"), debiteur),
            {Init::Klantnr, K, debiteur, 100});
        while (q.next())
            uit += q.value(3).toString();
        return uit;
    };
    // For payer 12 the plan uses the partial index.
    EXPECT_TRUE(plan(12).contains(QLatin1String("idxKop_Debiteur"))) << plan(12).toStdString();
    // For payer 0 the lines sought lie outside the partial index, so the plan must not name it.
    EXPECT_FALSE(plan(0).contains(QLatin1String("idxKop_Debiteur"))) << plan(0).toStdString();
}

}  // namespace
