/*
 * Tests Bijwerken::Database_Bijwerken, which upgrades an administration file, and
 * Bijwerken_BTW_Tarieven, which moves VAT rates. Each test first gets a file for administration
 * 42, either by building an old file through OudBestand or by copying the template at
 * Pad_Van_Administratie(0). It then sets the Init globals the upgrade reads (Klantnr,
 * Server_Installatie, Installatie_Instellingen), runs the upgrade and checks columns, indexes and
 * rows with SQL through adm(). Inhoud takes a snapshot of schema and data. Comparing snapshots
 * shows that a second run changes nothing and that a failed run leaves the file as it was.
 */
#include "common/TalloTest.h"

#include "core/Bijwerken.h"
#include "core/Data.h"
#include "core/Init.h"
#include "core/Utility.h"
#include "platform/Database.h"

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Every helper and test queries through this alias, so they all see whichever file
// Init::Database_Administratie has open at that moment.
const Database& adm()
{
    return Init::Database_Administratie;
}


// Everything in the file: its schema and every row of every table, with the
// type of each value.
QString Inhoud()
{
    QStringList regels;
    // Ordering by type and name makes two snapshots of the same schema come out in the same order,
    // whatever order the objects were created in.
    QSqlQuery tabellen = adm().uitvoeren("SELECT type, name, sql FROM sqlite_master ORDER BY type, name");
    QStringList namen;
    while (tabellen.next()) {
        regels << tabellen.value(2).toString();
        // Internal sqlite_ tables keep their schema text in the snapshot but are left out of the
        // row dump.
        if (tabellen.value(0).toString() == "table" && !tabellen.value(1).toString().startsWith("sqlite_"))
            namen << tabellen.value(1).toString();
    }
    for (const QString& tabel : namen) {
        regels << tabel;
        QStringList kolommen;
        // The column list is read per table, so columns added by an upgrade show up in the
        // snapshot too.
        for (const QString& k : adm().kolommen(tabel))
            kolommen << QString("quote(%1)").arg(k);
        // Ordering by rowid keeps each table's rows in a stable order between two snapshots.
        regels << TalloTest::rijen(QString("SELECT %1 FROM %2 ORDER BY rowid").arg(kolommen.join(", "), tabel));
    }
    return regels.join('\n');
}

// Lowercases and sorts, so two column lists compare equal whatever their order and case; SQLite
// treats column names case-insensitively, so "DagboekType" and "Dagboektype" name one column.
QStringList gesorteerd(QStringList lijst)
{
    for (QString& s : lijst)
        s = s.toLower();
    lijst.sort();
    return lijst;
}

// The columns an index covers, "" when there is no such index on the table.
QString Index(const QString& naam, const QString& tabel)
{
    if (!adm().heeftRij("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ? AND tbl_name = ?",
                        {naam, tabel}))
        return {};
    return TalloTest::rijen("SELECT name FROM pragma_index_info(?)", {naam}).join(',');
}

// Every statement ends in ", Klantnr INTEGER)". OudBestand relies on that exact text to strip the
// column for files older than Klantnr.
const char* const oudeTabellen[] = {
    "CREATE TABLE tblKop (KopId INTEGER PRIMARY KEY AUTOINCREMENT, Boekstuknr INTEGER, "
    "Dagboektype TEXT COLLATE NOCASE, Datum TEXT, BedragInclBTW REAL, BedragInclBTWUitgave REAL, Nummer INTEGER, "
    "Omschrijving TEXT COLLATE NOCASE, Grootboekrekening INTEGER, BTWCode INTEGER, BTWBedrag REAL, Klantnr INTEGER)",
    "CREATE TABLE tblBTW (BTWId INTEGER PRIMARY KEY AUTOINCREMENT, BTWPct REAL, Omschrijving TEXT COLLATE NOCASE, "
    "BTWCode TEXT COLLATE NOCASE, Klantnr INTEGER)",
    "CREATE TABLE tblLijst (LijstId INTEGER PRIMARY KEY AUTOINCREMENT, Naam TEXT COLLATE NOCASE, "
    "WaardeNum INTEGER, Omschrijving TEXT COLLATE NOCASE, BTWCode INTEGER, Klantnr INTEGER)",
    "CREATE TABLE tblDefault (Dagboektype TEXT COLLATE NOCASE, Grootboekrekening INTEGER, BTWId INTEGER, "
    "Periode INTEGER, Klantnr INTEGER)",
    "CREATE TABLE tblRelatie (RelatieId INTEGER PRIMARY KEY AUTOINCREMENT, Nummer INTEGER, "
    "Naam TEXT COLLATE NOCASE, Rol INTEGER, DatumNieuw TEXT, DatumWijz TEXT, Klantnr INTEGER)",
};

// Fixture whose central database lists administration 42 'Bakkerij' as a Rol 3 relation with
// Klantnr 0. The Klantnr test adds a second such row and expects the upgrade to count them.
class BijwerkenTest : public TalloTest {
protected:
    void SetUp() override
    {
        TalloTest::SetUp();
        // Called first so the central database exists before the insert below.
        Mappen_En_Hoofddatabase();
        Init::Database_Centraal.uitvoeren(
            "INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (42, 'Bakkerij', 3, 0)");
    }

    // The file of administration 42 as the oldest versions left it: only the
    // columns the template has always had, with a few rows.
    void OudBestand(bool zonderKlantnr = false)
    {
        // The CREATE TABLE statements below need a file without these tables, so the looping tests
        // remove the file before calling this.
        Init::Database_Administratie.openen(Init::Pad_Van_Administratie(42));
        // The upgrade stamps rows it adds with this number, which is why the expected rows end in
        // "|42".
        Init::Klantnr = 42;
        for (const char* sql : oudeTabellen) {
            QString tekst = QString::fromLatin1(sql);
            if (zonderKlantnr)
                tekst.replace(", Klantnr INTEGER)", ")");
            adm().uitvoeren(tekst);
        }
        // With zonderKlantnr both fragments are empty, so every INSERT below leaves Klantnr out
        // entirely. Otherwise %1 appends ", Klantnr" to the column list and %2 appends ", 42" to
        // the values.
        const QString klantnr = zonderKlantnr ? "" : ", Klantnr";
        const QString nummer = zonderKlantnr ? "" : ", 42";
        adm().uitvoeren(
            QString("INSERT INTO tblRelatie (Nummer, Naam, Rol%1) VALUES (100, 'Jansen', 0%2)").arg(klantnr, nummer));
        adm().uitvoeren(QString("INSERT INTO tblKop (Boekstuknr, Dagboektype, Datum, BedragInclBTW, Nummer, "
                                "Omschrijving, Grootboekrekening, BTWCode, BTWBedrag%1) "
                                "VALUES (20180001, 'V', '2018-03-01', 121, 100, 'Brood', 8000, 1, 21%2)")
                            .arg(klantnr, nummer));
        // Two default rows, V and E, so the tests can see which row alone receives the e-mail
        // address and the export target: E does.
        for (const char* dagboek : {"V", "E"})
            adm().uitvoeren(QString("INSERT INTO tblDefault (Dagboektype, Grootboekrekening, BTWId, Periode%1) "
                                    "VALUES (?, -1, -1, 2%2)").arg(klantnr, nummer),
                            {dagboek});
        // Code 6 appears twice with different rates. The expected BTWCode_TALLO values show that
        // the mapping looks at the rate too: 6 at 0% gives 1, 6 at 12% gives 6. Code 8 gets none.
        const QVariantList btw[] = {{"1", 19, "Te betalen BTW 19%"}, {"2", 6, "Laag"}, {"5", 19, "Te vorderen"},
                                    {"6", 0, "Inkoop 0%"},          {"6", 12, "Forfait"}, {"8", 0, "Eigen"}};
        for (const QVariantList& rij : btw)
            adm().uitvoeren(QString("INSERT INTO tblBTW (BTWCode, BTWPct, Omschrijving%1) VALUES (?, ?, ?%2)")
                                .arg(klantnr, nummer),
                            rij);
        for (int rekening : {4300, 4301})
            adm().uitvoeren(QString("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, BTWCode%1) "
                                    "VALUES ('Grootboekrekening', ?, 'Kosten', 1%2)").arg(klantnr, nummer),
                            {rekening});
    }

    // Opens the template under its own connection name, so the global connection stays on file 42;
    // it is closed before returning.
    QStringList sjabloonKolommen(const QString& tabel)
    {
        Database sjabloon("test_sjabloon_kolommen");
        sjabloon.openen(Init::Pad_Van_Administratie(0));
        const QStringList kolommen = sjabloon.kolommen(tabel);
        sjabloon.sluiten();
        return kolommen;
    }
};

TEST_F(BijwerkenTest, EenOudBestandKrijgtAllesEnEenTweedeKeerVerandertNiets)
{
    ASSERT_TRUE(Utility::Schrijf_Ini(Init::Ini_Bestand, "Settings", "Email_Recipient", "o'brien@voorbeeld.nl"));
    OudBestand();
    Bijwerken::Database_Bijwerken();

    // Every column the program uses, as a new file has them.
    for (const char* tabel : {"tblKop", "tblBTW", "tblLijst", "tblDefault", "tblRelatie"}) {
        SCOPED_TRACE(tabel);
        // Compared through gesorteerd because upgraded columns may sit in another order than in
        // the template; the template-copy test below compares exact lists.
        EXPECT_EQ(gesorteerd(adm().kolommen(tabel)), gesorteerd(sjabloonKolommen(tabel)));
    }
    EXPECT_EQ(adm().kolommen("tblOmschrijving"), (QStringList{"OmschrijvingId", "Omschrijving", "Klantnr"}));
    EXPECT_EQ(adm().kolommen("tblDagboeknummer"),
              (QStringList{"DagboekNummerId", "Dagboeknummer", "DagboekType", "Omschrijving", "Bankrekeningnr",
                           "Tegenrekening", "Klantnr"}));
    for (const QString soort : {"Debiteur", "Crediteur"})
        EXPECT_EQ(adm().kolommen("tbl" + soort + "_Openstaand"),
                  (QStringList{"Datum", "Factuurnr", soort + "Nummer", soort + "Naam", "Bedrag_Factuur",
                               "Bedrag_Betaald", "Bedrag_Openstaand", "Klantnr"}));
    // Each of these indexes covers the one column it is named after.
    EXPECT_EQ(Index("Grootboekrekening", "tblKop"), "Grootboekrekening");
    EXPECT_EQ(Index("Factuurnr", "tblKop"), "Factuurnr");
    EXPECT_EQ(Index("WaardeNum", "tblLijst"), "WaardeNum");

    // The seven standard descriptions come in insertion order, each stamped with the current
    // Klantnr 42.
    EXPECT_EQ(rijen("SELECT Omschrijving, Klantnr FROM tblOmschrijving ORDER BY OmschrijvingId"),
              (QStringList{"AFREKENING PIN-TRANSACTIES|42", "ZIE SPECIFICATIELIJST|42", "BOEKPERIODE|42",
                           "STORTING|42", "RENTE|42", "AFLOSSING|42", "STORTING EURO BILJETTEN|42"}));
    // Five standard journals, each with an empty-string bank account (quote gives ''). Purchase
    // and sales get contra account 0; cash, bank and giro get 1000, 1010 and 1100.
    EXPECT_EQ(rijen("SELECT DagboekType, Omschrijving, Dagboeknummer, quote(Bankrekeningnr), Tegenrekening, Klantnr "
                    "FROM tblDagboeknummer ORDER BY DagboekNummerId"),
              (QStringList{"I|Inkoopboek|01|''|0|42", "V|Verkoopboek|02|''|0|42", "K|Kasboek|03|''|1000|42",
                           "B|Bankboek|04|''|1010|42", "G|Giroboek|05|''|1100|42"}));

    // Fills of the columns that came in this run.
    EXPECT_EQ(rijen("SELECT quote(Bankrekeningnr), quote(NummerDeb), quote(NummerCred), quote(Factuurnr), "
                    "quote(Hoofdreknr), quote(AutVerwerkt), Klantnr FROM tblKop"),
              QStringList{"0.0|0|0|0|NULL|NULL|42"});
    // Both rows get PeriodeStart 1, BoekjaarAfw 0 and ExactType 0; only E gets the address read
    // from the ini file.
    EXPECT_EQ(rijen("SELECT Dagboektype, quote(PeriodeStart), quote(BoekjaarAfw), quote(ExactType), "
                    "quote(Email_Adres) FROM tblDefault ORDER BY rowid"),
              (QStringList{"V|1|0|0|NULL", "E|1|0|0|'o''brien@voorbeeld.nl'"}));
    // The existing relation 100 gets the new column as NULL.
    EXPECT_EQ(rijen("SELECT quote(Bankrekeningnr) FROM tblRelatie WHERE Rol <> 3"), QStringList{"NULL"});
    // The file names its administration, as the main database lists it.
    EXPECT_EQ(rijen("SELECT Nummer, Naam, Klantnr FROM tblRelatie WHERE Rol = 3"), QStringList{"42|Bakkerij|0"});
    // The old codes and rates stay as they were; only the new BTWCode_TALLO column is derived, per
    // row.
    EXPECT_EQ(rijen("SELECT BTWCode, quote(BTWPct), quote(BTWCode_TALLO) FROM tblBTW ORDER BY BTWId"),
              (QStringList{"1|19.0|7", "2|6.0|2", "5|19.0|9", "6|0.0|1", "6|12.0|6", "8|0.0|NULL"}));
    // Without the accountant variant the new list columns stay NULL, except BTWVerplicht, which is
    // 0.
    EXPECT_EQ(rijen("SELECT WaardeNum, quote(Tegenrekening_Debiteuren), quote(Korting_Crediteuren), "
                    "quote(DatumNieuw), quote(BTWVerplicht) FROM tblLijst WHERE Naam = 'Grootboekrekening'"),
              (QStringList{"4300|NULL|NULL|NULL|0", "4301|NULL|NULL|NULL|0"}));
    // Matching 'exacttype' finds rows stored as 'ExactType' because Naam is COLLATE NOCASE. The
    // seven targets carry no Klantnr.
    EXPECT_EQ(rijen("SELECT WaardeNum, Omschrijving, quote(Klantnr) FROM tblLijst WHERE Naam = 'exacttype' "
                    "ORDER BY WaardeNum"),
              (QStringList{"0|Exact 3.71|NULL", "1|Exact Globe|NULL", "2|AFAS|NULL", "3|Accountview|NULL",
                           "4|Excel|NULL", "5|Tallo Account Server|NULL", "6|SnelStart|NULL"}));

    // A snapshot after the first upgrade; a second run must reproduce it exactly. Both sides are
    // turned into std::string so gtest can print the texts on a mismatch.
    const QString na = Inhoud();
    Bijwerken::Database_Bijwerken();
    EXPECT_EQ(Inhoud().toStdString(), na.toStdString());
}

TEST_F(BijwerkenTest, NieuwSjabloonKrijgtAlleenDeTabellenVanHetProgramma)
{
    // A file copied from the template already has every column, so the upgrade only adds standard
    // rows; the column lists are then compared in exact order.
    QFile::copy(Init::Pad_Van_Administratie(0), Init::Pad_Van_Administratie(42));
    Init::Database_Administratie.openen(Init::Pad_Van_Administratie(42));
    Init::Klantnr = 42;
    Bijwerken::Database_Bijwerken();
    for (const char* tabel : {"tblKop", "tblBTW", "tblLijst", "tblDefault", "tblRelatie"})
        EXPECT_EQ(adm().kolommen(tabel), sjabloonKolommen(tabel)) << tabel;
    EXPECT_EQ(rijen("SELECT count(*) FROM tblOmschrijving"), QStringList{"7"});
    // The same five contra accounts as after upgrading an old file.
    EXPECT_EQ(rijen("SELECT Tegenrekening FROM tblDagboeknummer WHERE Klantnr = 42"),
              (QStringList{"0", "0", "1000", "1010", "1100"}));
    // Seven export targets, as an old file gets them.
    EXPECT_EQ(rijen("SELECT count(*) FROM tblLijst WHERE Naam = 'ExactType'"), QStringList{"7"});
}

TEST_F(BijwerkenTest, KlantnrVanOudeBestandenGaatNaarDeEnigeAdministratie)
{
    // The first pass has one administration in the central database, the second adds 'Slagerij'
    // 43. The old file has no Klantnr column; with one administration its rows get 42, with two
    // they get 0.
    for (const bool tweeAdministraties : {false, true}) {
        SCOPED_TRACE(tweeAdministraties);
        // The connection is closed and the file removed so each pass starts OudBestand on a new
        // file. The central rows stay, so the false pass must come first.
        Init::Database_Administratie.sluiten();
        QFile::remove(Init::Pad_Van_Administratie(42));
        if (tweeAdministraties)
            Init::Database_Centraal.uitvoeren(
                "INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (43, 'Slagerij', 3, 0)");
        OudBestand(true);
        // The file's own administration row (Rol 3) keeps NULL Klantnr, unlike relation 100 (Rol
        // 0), as the expectation below shows.
        adm().uitvoeren("INSERT INTO tblRelatie (Nummer, Naam, Rol) VALUES (42, 'Bakkerij', 3)");
        Bijwerken::Database_Bijwerken();

        const QString n = tweeAdministraties ? "0" : "42";
        for (const char* tabel : {"tblBTW", "tblDefault", "tblKop"})
            EXPECT_EQ(rijen(QString("SELECT DISTINCT quote(Klantnr) FROM %1").arg(tabel)), QStringList{n}) << tabel;
        EXPECT_EQ(rijen("SELECT Rol, quote(Klantnr) FROM tblRelatie ORDER BY RelatieId"),
                  (QStringList{"0|" + n, "3|NULL"}));
        // The list rows the upgrade adds after the fill carry no number.
        EXPECT_EQ(rijen("SELECT DISTINCT Naam, quote(Klantnr) FROM tblLijst ORDER BY Naam"),
                  (QStringList{"ExactType|NULL", "Grootboekrekening|" + n}));
    }
}

TEST_F(BijwerkenTest, ServerInstallatieVoegtDeKolommenVanDeClientNietToe)
{
    // A server installation leaves out the client-only columns and the Factuurnr index, but still
    // gets the shared columns, index and tables checked below.
    Init::Server_Installatie = true;
    OudBestand();
    Bijwerken::Database_Bijwerken();

    const QStringList kop = adm().kolommen("tblKop");
    for (const char* kolom : {"Bankrekeningnr", "NummerDeb", "NummerCred", "Factuurnr", "Hoofdreknr", "AutVerwerkt"})
        EXPECT_FALSE(kop.contains(kolom)) << kolom;
    for (const char* kolom : {"DatumNieuw", "DatumWijz"})
        EXPECT_FALSE(adm().kolomBestaat("tblLijst", kolom)) << kolom;
    for (const char* kolom : {"PeriodeStart", "BoekjaarAfw", "ExactType"})
        EXPECT_FALSE(adm().kolomBestaat("tblDefault", kolom)) << kolom;
    EXPECT_EQ(Index("Factuurnr", "tblKop"), "");

    // What every installation gets.
    EXPECT_EQ(Index("Grootboekrekening", "tblKop"), "Grootboekrekening");
    // Class template argument deduction on the first pair fixes the element type as std::pair of
    // two C strings for the whole list.
    for (const auto& [tabel, kolom] : {std::pair{"tblDefault", "Email_Adres"}, {"tblBTW", "BTWCode_TALLO"},
                                       {"tblLijst", "BTWVerplicht"}, {"tblLijst", "Korting_Crediteuren"},
                                       {"tblRelatie", "Bankrekeningnr"}})
        EXPECT_TRUE(adm().kolomBestaat(tabel, kolom)) << tabel << "." << kolom;
    EXPECT_TRUE(adm().tabelBestaat("tblDebiteur_Openstaand"));

    // The server path must be just as repeatable as the client path.
    const QString na = Inhoud();
    Bijwerken::Database_Bijwerken();
    EXPECT_EQ(Inhoud().toStdString(), na.toStdString());
}

TEST_F(BijwerkenTest, BestaandeDagboektabelZonderDagboekenVanDezeAdministratie)
{
    // An older table without contra accounts: an administration that has no
    // journals in it gets five without one; one that has is left alone.
    for (const bool eigenDagboek : {false, true}) {
        SCOPED_TRACE(eigenDagboek);
        Init::Database_Administratie.sluiten();
        QFile::remove(Init::Pad_Van_Administratie(42));
        OudBestand();
        // The old table has no Tegenrekening column; the upgrade adds it.
        adm().uitvoeren("CREATE TABLE tblDagboeknummer (DagboekNummerId INTEGER PRIMARY KEY AUTOINCREMENT, "
                        "Dagboeknummer TEXT, DagboekType TEXT, Omschrijving TEXT, Bankrekeningnr TEXT, "
                        "Klantnr INTEGER)");
        adm().uitvoeren("INSERT INTO tblDagboeknummer (DagboekType, Omschrijving, Dagboeknummer, Bankrekeningnr, "
                        "Klantnr) VALUES ('K', 'Kas', '10', '', ?)",
                        {eigenDagboek ? 42 : 7});
        Bijwerken::Database_Bijwerken();

        // Journals added into an existing table get NULL as contra account, whereas a newly
        // created table gets 0, 1000, 1010 and 1100 as in the first test.
        QStringList verwacht{eigenDagboek ? "K|10|NULL|42" : "K|10|NULL|7"};
        if (!eigenDagboek)
            verwacht << QStringList{"I|01|NULL|42", "V|02|NULL|42", "K|03|NULL|42", "B|04|NULL|42", "G|05|NULL|42"};
        EXPECT_EQ(rijen("SELECT DagboekType, Dagboeknummer, quote(Tegenrekening), Klantnr FROM tblDagboeknummer "
                        "ORDER BY DagboekNummerId"),
                  verwacht);
    }
}

TEST_F(BijwerkenTest, EenStapDieMisluktLaatHetBestandZoalsHetWas)
{
    OudBestand();
    // Journals that cannot be read by administration stop the upgrade.
    adm().uitvoeren("CREATE TABLE tblDagboeknummer (DagboekNummerId INTEGER PRIMARY KEY AUTOINCREMENT)");
    const QString voor = Inhoud();
    // DatabaseFout reaches the caller. The equal snapshot shows that the columns added before the
    // failing step were rolled back too; SQLite undoes schema changes with the transaction.
    EXPECT_THROW(Bijwerken::Database_Bijwerken(), DatabaseFout);
    EXPECT_EQ(Inhoud().toStdString(), voor.toStdString());
}

// A giro account stored in two forms, "1234567" by one reader and
// "0001234567" by another, becomes one account: each line of digits takes
// the account's one form and keeps its statement number. A bank account,
// an account with other characters and another administration's lines stay
// as they are; a second run changes nothing.
TEST_F(BijwerkenTest, GirorekeningenKrijgenEenVorm)
{
    OudBestand();
    // OudBestand has no Hoofdreknr column, so a first upgrade adds it before lines can be inserted
    // with an account.
    Bijwerken::Database_Bijwerken();
    const struct {
        const char* dagboektype;
        const char* opgeslagen;
        const char* vorm;
        // A default member initializer, so the three-value entries get administration 42 and only
        // the last names 7.
        int klantnr = 42;
    } gevallen[] = {
        {"G", "1234567", "0001234567"},
        {"G", "0001234567", "0001234567"},
        {"G", "00001234567", "0001234567"},
        // As a Girotel line with blanks in its ten columns was stored.
        {"G", "   1234567", "0001234567"},
        {"G", "123456789", "0123456789"},
        {"G", "12345678901", "12345678901"},
        {"G", "0000000000", "0"},
        {"G", "0", "0"},
        {"G", "", ""},
        // A giro account written as its IBAN is the account of its digits;
        // another bank's IBAN and an INGB bank account are not.
        {"G", "NL12INGB0001234567", "0001234567"},
        {"G", "nl12 ingb 0007654321", "0007654321"},
        {"G", "NL12INGB0000000000", "0"},
        {"G", "NL12INGB0123456789", "NL12INGB0123456789"},
        {"G", "NL12RABO0001234567", "NL12RABO0001234567"},
        {"G", "NL12INGB000123456", "NL12INGB000123456"},
        {"G", "NL1AINGB0001234567", "NL1AINGB0001234567"},
        {"G", "+1234567", "+1234567"},
        {"G", "1.234.567", "1.234.567"},
        {"B", "0417164300", "0417164300"},
        {"G", "1234567", "1234567", 7},
    };
    QStringList verwacht;
    int nummer = 0;
    for (const auto& g : gevallen) {
        // Each line gets its own statement number, 1 to 20, to show the number survives the
        // rewrite. For example, "123456789" is padded to ten digits as "0123456789", eleven digits
        // stay as they are, and all zeros become "0".
        ++nummer;
        adm().uitvoeren("INSERT INTO tblKop (Boekstuknr, Dagboektype, Datum, Hoofdreknr, Klantnr) "
                        "VALUES (?, ?, '2012-03-01', ?, ?)",
                        {nummer, g.dagboektype, g.opgeslagen, g.klantnr});
        verwacht << QString("%1|%2|%3").arg(g.vorm).arg(nummer).arg(g.klantnr);
    }
    Bijwerken::Database_Bijwerken();
    // IS NOT NULL leaves out the Brood line from OudBestand, whose account is NULL.
    EXPECT_EQ(rijen("SELECT Hoofdreknr, Boekstuknr, Klantnr FROM tblKop WHERE Hoofdreknr IS NOT NULL ORDER BY KopId"),
              verwacht);

    const QString na = Inhoud();
    Bijwerken::Database_Bijwerken();
    EXPECT_EQ(Inhoud().toStdString(), na.toStdString());
}

// Where two numberings meet in one giro account, no two statements of the
// account and year keep one number: the account's own statements keep
// theirs, a joining statement whose number is taken in its year is
// numbered after the last one of that year, each with all its lines, and
// one whose number is free keeps it. Lines without a number stay without,
// nothing is lost, and a second run changes nothing.
TEST_F(BijwerkenTest, GiroafschriftenVanTweeNummeringenBlijvenApart)
{
    OudBestand();
    // Run once first so tblKop has Hoofdreknr before the lines are inserted.
    Bijwerken::Database_Bijwerken();
    const struct {
        const char* rekening;
        int nummer;
        const char* datum;
        double bedrag;
        int na;  // the statement number after the upgrade
    } regels[] = {
        {"0001234567", 1, "2012-01-05", 10.0, 1},
        {"0001234567", 2, "2012-02-05", 20.0, 2},
        {"0001234567", 3, "2012-03-05", 30.0, 3},
        {"1234567", 1, "2012-01-20", -300.0, 4},
        {"1234567", 1, "2012-01-21", -100.0, 4},
        {"1234567", 2, "2012-02-20", 5.0, 5},
        // Another year: the account has no statement 1 there.
        {"1234567", 1, "2011-12-20", 7.0, 1},
        {"1234567", 0, "2012-01-25", 1.0, 0},
        // A third form: its 4 is taken by then, its 7 is free; the new
        // number comes after the 7, which the journal holds too.
        {"NL12INGB0001234567", 4, "2012-04-01", 40.0, 8},
        {"NL12INGB0001234567", 7, "2012-04-02", 70.0, 7},
        // Another account and another administration are not touched.
        {"7654321", 1, "2012-01-05", 1.0, 1},
    };
    for (const auto& r : regels)
        adm().uitvoeren("INSERT INTO tblKop (Boekstuknr, Dagboektype, Datum, BedragInclBTW, Hoofdreknr, Klantnr) "
                        "VALUES (?, 'G', ?, ?, ?, 42)",
                        {r.nummer, r.datum, r.bedrag, r.rekening});
    // The same account and number in administration 7, which the check below expects to stay
    // untouched.
    adm().uitvoeren("INSERT INTO tblKop (Boekstuknr, Dagboektype, Datum, Hoofdreknr, Klantnr) "
                    "VALUES (1, 'G', '2012-01-20', '1234567', 7)");
    Bijwerken::Database_Bijwerken();

    QStringList verwacht;
    // The expected account comes from Data::Girorekening, so every form of one account must map to
    // the same stored text.
    for (const auto& r : regels)
        verwacht << QString("%1|%2|%3")
                        .arg(Data::Girorekening(r.rekening), r.datum)
                        .arg(r.na);
    EXPECT_EQ(rijen("SELECT Hoofdreknr, Datum, Boekstuknr FROM tblKop WHERE Klantnr = 42 AND Dagboektype = 'G' "
                    "ORDER BY KopId"),
              verwacht);
    // Administration 7's line keeps both its short form and its number.
    EXPECT_EQ(rijen("SELECT Hoofdreknr, Boekstuknr FROM tblKop WHERE Klantnr = 7"), QStringList{"1234567|1"});
    // Each statement of the year holds its own lines only.
    EXPECT_EQ(rijen("SELECT Boekstuknr, TOTAL(BedragInclBTW) FROM tblKop WHERE Klantnr = 42 AND Hoofdreknr = "
                    "'0001234567' AND Datum >= '2012-01-01' GROUP BY Boekstuknr ORDER BY Boekstuknr"),
              (QStringList{"0|1", "1|10", "2|20", "3|30", "4|-400", "5|5", "7|70", "8|40"}));

    const QString na = Inhoud();
    Bijwerken::Database_Bijwerken();
    EXPECT_EQ(Inhoud().toStdString(), na.toStdString());
}

// The accounts change in the upgrade's one transaction: when one of them
// cannot be written, none is, and no account is left split; a statement
// numbered anew where two numberings meet gets its old number back.
TEST_F(BijwerkenTest, GirorekeningenAlleOfGeen)
{
    OudBestand();
    Bijwerken::Database_Bijwerken();
    for (const char* rekening : {"1234567", "7654321", "0007654321"})
        adm().uitvoeren("INSERT INTO tblKop (Boekstuknr, Dagboektype, Datum, Hoofdreknr, Klantnr) "
                        "VALUES (1, 'G', '2012-03-01', ?, 42)",
                        {rekening});
    // The trigger is created after the first upgrade so that run succeeds. It aborts only when a
    // line is rewritten to '0007654321', so the other account's rewrite must be undone as well for
    // the snapshot to match.
    adm().uitvoeren("CREATE TRIGGER weigeren BEFORE UPDATE OF Hoofdreknr ON tblKop "
                    "WHEN NEW.Hoofdreknr = '0007654321' BEGIN SELECT RAISE(ABORT, 'geweigerd'); END");
    const QString voor = Inhoud();
    EXPECT_THROW(Bijwerken::Database_Bijwerken(), DatabaseFout);
    EXPECT_EQ(Inhoud().toStdString(), voor.toStdString());
}

TEST_F(BijwerkenTest, LijstMetLaatsteExportdoelWordtNietAangevuld)
{
    OudBestand();
    // One existing ExactType row is enough for the upgrade to leave the list as it is, instead of
    // adding the seven targets.
    adm().uitvoeren("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving) VALUES ('ExactType', 6, 'SnelStart')");
    Bijwerken::Database_Bijwerken();
    EXPECT_EQ(rijen("SELECT WaardeNum FROM tblLijst WHERE Naam = 'ExactType'"), QStringList{"6"});
}

TEST_F(BijwerkenTest, AccountantMarkeertRekeningenAlleenBijHetToevoegenVanDeKolom)
{
    // The accountant variant makes the upgrade mark accounts in BTWVerplicht and change the export
    // target.
    Init::Installatie_Instellingen.Accountant_Variant = 1;
    OudBestand();
    // A file of a version that had the export target but not the mark.
    adm().uitvoeren("ALTER TABLE tblDefault ADD COLUMN ExactType INTEGER");
    adm().uitvoeren("UPDATE tblDefault SET ExactType = 5 WHERE Dagboektype = 'E'");
    adm().uitvoeren("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving) VALUES ('Grootboekrekening', 150, 'Pand')");
    // On this run, where the column is added, 150 and 4300 get mark 1 and 4301 gets 0, and E's
    // target 5 becomes 2.
    Bijwerken::Database_Bijwerken();
    EXPECT_EQ(rijen("SELECT WaardeNum, BTWVerplicht FROM tblLijst WHERE Naam = 'Grootboekrekening' ORDER BY WaardeNum"),
              (QStringList{"150|1", "4300|1", "4301|0"}));
    EXPECT_EQ(rijen("SELECT Dagboektype, ExactType FROM tblDefault ORDER BY rowid"), (QStringList{"V|0", "E|2"}));

    adm().uitvoeren("INSERT INTO tblLijst (Naam, WaardeNum, BTWVerplicht) VALUES ('Grootboekrekening', 4310, 0)");
    adm().uitvoeren("UPDATE tblDefault SET ExactType = 5 WHERE Dagboektype = 'E'");
    // The column exists now, so account 4310 keeps its 0 and E keeps 5: both changes happen only
    // when the column is added.
    Bijwerken::Database_Bijwerken();
    EXPECT_EQ(rijen("SELECT BTWVerplicht FROM tblLijst WHERE WaardeNum = 4310"), QStringList{"0"});
    EXPECT_EQ(rijen("SELECT ExactType FROM tblDefault WHERE Dagboektype = 'E'"), QStringList{"5"});
}

class BTWTarievenTest : public TalloTest {
protected:
    void SetUp() override
    {
        TalloTest::SetUp();
        Mappen_En_Hoofddatabase();
        Administratie_Maken(42, "Bakkerij");
        // Code 4 belongs to administration 7, and the expected rows show it is moved as well.
        const QVariantList rijen[] = {{"1", 19, "Te betalen BTW 19%", 42},
                                      {"7", 19, "Tarief 2019 19%", 42},
                                      {"4", 19, "Hoog 19 % sinds 1992", 7},
                                      {"2", 6, "Laag 6% (niet 19%)", 42}};
        for (const QVariantList& rij : rijen)
            adm().uitvoeren("INSERT INTO tblBTW (BTWCode, BTWPct, Omschrijving, Klantnr) VALUES (?, ?, ?, ?)", rij);
    }
};

TEST_F(BTWTarievenTest, HetHogeTariefGaatNaar21EnAlleenHetTariefInDeOmschrijving)
{
    // Only the row's own old rate before "%" or " %" is replaced: "2019" stays, and the "19%" in
    // the 6% row stays because that row's rate is 6.
    Bijwerken::Bijwerken_BTW_Tarieven();
    // The low rate moves to 9 percent alike; the 19 in its description is
    // not its own rate and stays.
    const QStringList verwacht{"1|21.0|Te betalen BTW 21%", "7|21.0|Tarief 2019 21%", "4|21.0|Hoog 21 % sinds 1992",
                               "2|9.0|Laag 9% (niet 19%)"};
    EXPECT_EQ(rijen("SELECT BTWCode, quote(BTWPct), Omschrijving FROM tblBTW ORDER BY BTWId"), verwacht);
    const QString na = Inhoud();
    // The rows already at 21 and 9 do not move again.
    Bijwerken::Bijwerken_BTW_Tarieven();
    EXPECT_EQ(Inhoud().toStdString(), na.toStdString());
}

TEST_F(BTWTarievenTest, AccountantKrijgtDeVerlegdeCodesEenKeer)
{
    Init::Installatie_Instellingen.Accountant_Variant = 1;
    const QStringList verwacht{"0.0|BTW te betalen hoog omgekeerd|91|42|11",
                               "0.0|BTW te vorderen hoog omgekeerd|95|42|10"};
    // Run twice, yet codes 91 and 95 each appear once, with rate 0, Klantnr 42 and BTWCode_TALLO
    // 11 and 10.
    for (int keer = 0; keer < 2; ++keer)
        Bijwerken::Bijwerken_BTW_Tarieven();
    EXPECT_EQ(rijen("SELECT quote(BTWPct), Omschrijving, BTWCode, Klantnr, BTWCode_TALLO FROM tblBTW "
                    "WHERE BTWCode IN ('91', '95') ORDER BY BTWId"),
              verwacht);

    // Without the variant nothing is added.
    Init::Installatie_Instellingen.Accountant_Variant = 0;
    adm().uitvoeren("DELETE FROM tblBTW WHERE BTWCode IN ('91', '95')");
    // With the variant off, the deleted codes are not added back.
    Bijwerken::Bijwerken_BTW_Tarieven();
    EXPECT_TRUE(rijen("SELECT BTWCode FROM tblBTW WHERE BTWCode IN ('91', '95')").isEmpty());
}

}  // namespace
