/*
 * Checks the database files the program creates against one expected layout: table names, column
 * names in order, declared SQLite types, which column is the key, and text columns that compare
 * without case. It also checks that autonumbers never hand out a number twice.
 * administratieTabellen holds the layout, and hoofdTabellen extends it with tblVersie for the
 * central database. Vergelijken and SleutelsStijgen walk that map against an open Database.
 * Further tests show that Schema::Sjabloon_Aanmaken creates all tables or none. They also show how
 * Schema::Controleer_Versie brings tblVersie in line with Init::Versienummer, judged by the
 * recorded meldingen and by Programma::Beeindigd.
 */
#include "common/TalloTest.h"

#include "core/Init.h"
#include "core/Programma.h"
#include "core/Schema.h"
#include "platform/Database.h"

#include <QSqlQuery>

#include <map>
#include <vector>

namespace {

// Kind of a column: verwachtType maps it to the declared type. Sleutel alone marks the primary
// key, JaNee is declared INTEGER, and only Tekst gets the case probe.
enum class Soort { Sleutel, Getal, Bedrag, Tekst, JaNee, Datum };

// One expected column. Its place in the vector is its required place in the table.
struct Kolom {
    QString naam;
    Soort soort;
};

using Tabellen = std::map<QString, std::vector<Kolom>>;

// Every column the program reads or writes, in the order of its inserts and
// upgrade steps.
const Tabellen& administratieTabellen()
{
    // Built once on first use. The vector order of each table is compared exactly with the file.
    // SleutelsStijgen relies on any key being the first column, and on every table with a key
    // having a Klantnr column to insert into.
    static const Tabellen tabellen = {
        {"tblKop",
         {{"KopId", Soort::Sleutel},
          {"Boekstuknr", Soort::Getal},
          {"Dagboektype", Soort::Tekst},
          {"Datum", Soort::Datum},
          {"BedragInclBTW", Soort::Bedrag},
          {"BedragInclBTWUitgave", Soort::Bedrag},
          {"Nummer", Soort::Getal},
          {"Omschrijving", Soort::Tekst},
          {"Grootboekrekening", Soort::Getal},
          {"BTWCode", Soort::Getal},
          {"BTWBedrag", Soort::Bedrag},
          {"Bankrekeningnr", Soort::Bedrag},
          {"Klantnr", Soort::Getal},
          {"NummerDeb", Soort::Getal},
          {"NummerCred", Soort::Getal},
          {"Factuurnr", Soort::Getal},
          {"Hoofdreknr", Soort::Tekst},
          {"AutVerwerkt", Soort::Tekst}}},
        {"tblBTW",
         {{"BTWId", Soort::Sleutel},
          {"BTWPct", Soort::Bedrag},
          {"Omschrijving", Soort::Tekst},
          {"BTWCode", Soort::Tekst},
          {"Klantnr", Soort::Getal},
          {"BTWCode_TALLO", Soort::Getal}}},
        {"tblLijst",
         {{"LijstId", Soort::Sleutel},
          {"Naam", Soort::Tekst},
          {"WaardeNum", Soort::Getal},
          {"Omschrijving", Soort::Tekst},
          {"BTWCode", Soort::Getal},
          {"Klantnr", Soort::Getal},
          {"Tegenrekening_Debiteuren", Soort::JaNee},
          {"Tegenrekening_Crediteuren", Soort::JaNee},
          {"Korting_Debiteuren", Soort::JaNee},
          {"Korting_Crediteuren", Soort::JaNee},
          {"DatumNieuw", Soort::Datum},
          {"DatumWijz", Soort::Datum},
          {"BTWVerplicht", Soort::JaNee}}},
        {"tblDefault",
         {{"Dagboektype", Soort::Tekst},
          {"Grootboekrekening", Soort::Getal},
          {"BTWId", Soort::Getal},
          {"Periode", Soort::Getal},
          {"Klantnr", Soort::Getal},
          {"PeriodeStart", Soort::Getal},
          {"BoekjaarAfw", Soort::JaNee},
          {"ExactType", Soort::Getal},
          {"Email_Adres", Soort::Tekst}}},
        {"tblRelatie",
         {{"RelatieId", Soort::Sleutel},
          {"Nummer", Soort::Getal},
          {"Naam", Soort::Tekst},
          {"Rol", Soort::Getal},
          {"DatumNieuw", Soort::Datum},
          {"DatumWijz", Soort::Datum},
          {"Klantnr", Soort::Getal},
          {"Bankrekeningnr", Soort::Bedrag}}},
    };
    return tabellen;
}

// Returns a copy, so adding tblVersie leaves the shared administration layout untouched.
Tabellen hoofdTabellen()
{
    Tabellen tabellen = administratieTabellen();
    // tblVersie has no key, so SleutelsStijgen passes it by.
    tabellen["tblVersie"] = {{"Versie", Soort::Getal}};
    return tabellen;
}

QStringList tabelNamen(const Database& db)
{
    QStringList namen;
    // Excludes SQLite's own tables, such as sqlite_sequence, which AUTOINCREMENT creates, so only
    // the program's tables are listed.
    QSqlQuery q = db.uitvoeren(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY name");
    while (q.next())
        namen << q.value(0).toString();
    return namen;
}

QString verwachtType(Soort soort)
{
    switch (soort) {
    case Soort::Sleutel:
    case Soort::Getal:
    case Soort::JaNee: return "INTEGER";
    case Soort::Bedrag: return "REAL";
    case Soort::Tekst:
    case Soort::Datum: return "TEXT";
    }
    return {};
}

// Compares the file's tables with the expected ones: names, column order,
// declared types, the key, and text that compares without case.
void Vergelijken(const Database& db, const Tabellen& verwacht)
{
    QStringList namen;
    for (const auto& [tabel, kolommen] : verwacht)
        namen << tabel;
    // Both lists are sorted the same case-insensitive way, so only a missing or extra table makes
    // them differ.
    namen.sort(Qt::CaseInsensitive);
    QStringList aanwezig = tabelNamen(db);
    aanwezig.sort(Qt::CaseInsensitive);
    EXPECT_EQ(aanwezig, namen);

    for (const auto& [tabel, kolommen] : verwacht) {
        SCOPED_TRACE(tabel.toStdString());
        QStringList verwachteNamen;
        for (const Kolom& k : kolommen)
            verwachteNamen << k.naam;
        EXPECT_EQ(db.kolommen(tabel), verwachteNamen);

        QSqlQuery info = db.uitvoeren("SELECT name, type, pk FROM pragma_table_info(?)", {tabel});
        for (const Kolom& k : kolommen) {
            ASSERT_TRUE(info.next());
            SCOPED_TRACE(k.naam.toStdString());
            EXPECT_EQ(info.value(1).toString(), verwachtType(k.soort));
            EXPECT_EQ(info.value(2).toInt() != 0, k.soort == Soort::Sleutel);
            // Only Tekst columns get the case probe; Datum columns, though declared TEXT, do not.
            if (k.soort != Soort::Tekst)
                continue;
            // Stores "Tallo abc" and then searches for "TALLO ABC". The row is found only if the
            // column's comparison ignores case. The table is emptied again before the next column
            // is tried.
            db.uitvoeren(QString("INSERT INTO %1 (%2) VALUES (?)").arg(tabel, k.naam), {"Tallo abc"});
            EXPECT_TRUE(db.heeftRij(QString("SELECT 1 FROM %1 WHERE %2 = ?").arg(tabel, k.naam), {"TALLO ABC"}));
            db.uitvoeren(QString("DELETE FROM %1").arg(tabel));
        }
    }
}

// An autonumber never hands out a number again, not even the last one after
// its row was deleted.
void SleutelsStijgen(const Database& db, const Tabellen& tabellen)
{
    // Works from the first column only; a table whose first column is not a key is skipped.
    for (const auto& [tabel, kolommen] : tabellen) {
        if (kolommen.front().soort != Soort::Sleutel)
            continue;
        SCOPED_TRACE(tabel.toStdString());
        const QString sleutel = kolommen.front().naam;
        const QString invoegen = QString("INSERT INTO %1 (Klantnr) VALUES (1)").arg(tabel);
        // Example: after two inserts into an empty table the keys are 1 and 2. Deleting 2 and
        // inserting again must give 3, not 2 again, which SQLite guarantees only for an
        // AUTOINCREMENT key.
        db.uitvoeren(invoegen);
        db.uitvoeren(invoegen);
        const int laatste = db.waarde(QString("SELECT max(%1) FROM %2").arg(sleutel, tabel)).toInt();
        db.uitvoeren(QString("DELETE FROM %1 WHERE %2 = ?").arg(tabel, sleutel), {laatste});
        db.uitvoeren(invoegen);
        EXPECT_GT(db.waarde(QString("SELECT max(%1) FROM %2").arg(sleutel, tabel)).toInt(), laatste);
    }
}

class SchemaTest : public TalloTest {};

// Administration 0's path holds the template file. It is opened under its own connection name,
// next to the central database.
TEST_F(SchemaTest, NieuwSjabloonEnHoofddatabaseHebbenElkeKolomInVolgorde)
{
    Mappen_En_Hoofddatabase();
    Database sjabloon("test_sjabloon_lezen");
    sjabloon.openen(Init::Pad_Van_Administratie(0));
    {
        SCOPED_TRACE("sjabloon");
        Vergelijken(sjabloon, administratieTabellen());
        // Indexes SQLite makes for keys have a NULL sql, so this fails only when an explicitly
        // created index exists.
        EXPECT_FALSE(sjabloon.heeftRij("SELECT 1 FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL"));
        SleutelsStijgen(sjabloon, administratieTabellen());
    }
    sjabloon.sluiten();
    {
        SCOPED_TRACE("hoofddatabase");
        // The central database must hold the same tables as the template plus tblVersie.
        Vergelijken(Init::Database_Centraal, hoofdTabellen());
        SleutelsStijgen(Init::Database_Centraal, hoofdTabellen());
    }
}

TEST_F(SchemaTest, AanmakenIsEenGeheel)
{
    // A file that already holds one of the tables gets none of the others.
    Database db("test_half");
    db.openen(pad("half.mdb"));
    // A tblRelatie with an unexpected column makes template creation fail partway through.
    db.uitvoeren("CREATE TABLE tblRelatie (x INTEGER)");
    EXPECT_THROW(Schema::Sjabloon_Aanmaken(db), DatabaseFout);
    // Afterwards only the pre-existing table is present, so the tables created before the failure
    // were rolled back.
    EXPECT_EQ(tabelNamen(db), QStringList{"tblRelatie"});
    db.sluiten();
}

class VersieTest : public TalloTest {
protected:
    void SetUp() override
    {
        TalloTest::SetUp();
        Mappen_En_Hoofddatabase();
    }
    // The stored values as SQL literals, so a type change shows too.
    static QStringList versies()
    {
        // Reopens the central database when it is closed, so the stored rows can be read whatever
        // state Controleer_Versie leaves the connection in.
        if (!Init::Database_Centraal.isOpen())
            Init::Database_Centraal.openen(Init::Pad_Database_Centraal);
        QStringList lijst;
        // quote() renders integers bare, text in single quotes and NULL as NULL, so a number
        // stored as text shows up. Ordering by rowid keeps insertion order.
        QSqlQuery q = Init::Database_Centraal.uitvoeren("SELECT quote(Versie) FROM tblVersie ORDER BY rowid");
        while (q.next())
            lijst << q.value(0).toString();
        return lijst;
    }
};

TEST_F(VersieTest, ZonderRijKrijgtDeDatabaseDeVersieVanHetProgramma)
{
    // The freshly created tblVersie is empty. The check inserts the program's version, shows
    // nothing and lets the program go on.
    Schema::Controleer_Versie();
    EXPECT_EQ(versies(), QStringList{QString::number(Init::Versienummer())});
    EXPECT_TRUE(meldingen.berichten.isEmpty());
    EXPECT_FALSE(Programma::Beeindigd());
}

TEST_F(VersieTest, EenOuderProgrammaMeldtHetEnStopt)
{
    const int nieuwer = Init::Versienummer() + 1;
    Init::Database_Centraal.uitvoeren("INSERT INTO tblVersie (Versie) VALUES (?)", {nieuwer});
    Schema::Controleer_Versie();
    // Exactly one message, with the text, exclamation style, a single OK button and the title
    // checked below. The program is marked as ended, and the newer stored version is left as it
    // was.
    ASSERT_EQ(meldingen.berichten.size(), 1);
    const Melding::Bericht& b = meldingen.berichten.front();
    EXPECT_EQ(b.tekst, "U heeft nog een oude versie van Administratie.\r\nInstalleer nieuwe versie.\r\n"
                       "Programma wordt afgesloten.");
    EXPECT_EQ(b.stijl, Melding::Stijl::Uitroep);
    EXPECT_EQ(b.knoppen, Melding::Knoppen::OK);
    EXPECT_EQ(b.titel, "Programma heeft oude versie.");
    EXPECT_TRUE(Programma::Beeindigd());
    EXPECT_EQ(versies(), QStringList{QString::number(nieuwer)});
}

TEST_F(VersieTest, EenNieuwerProgrammaZetZijnVersieInElkeRij)
{
    const int ouder = Init::Versienummer() - 1;
    // Two older rows with different values. Both must end up with the program's version, so the
    // update does not depend on each row's old value.
    Init::Database_Centraal.uitvoeren("INSERT INTO tblVersie (Versie) VALUES (?), (?)", {ouder, ouder - 5});
    Schema::Controleer_Versie();
    EXPECT_EQ(versies(), QStringList(2, QString::number(Init::Versienummer())));
    EXPECT_TRUE(meldingen.berichten.isEmpty());
    EXPECT_FALSE(Programma::Beeindigd());
}

TEST_F(VersieTest, GelijkeVersieOfOnleesbareVersieLaatAllesStaan)
{
    // Each case pairs a stored value with its quoted form: the same version, text that is no
    // number, and NULL. Each must be left exactly as stored, type included.
    const std::pair<QVariant, QString> gevallen[] = {
        {Init::Versienummer(), QString::number(Init::Versienummer())},
        {"geen getal", "'geen getal'"},
        {QVariant(), "NULL"},
    };
    for (const auto& [opgeslagen, letterlijk] : gevallen) {
        SCOPED_TRACE(letterlijk.toStdString());
        // Emptied each round, so the check always sees a single row.
        Init::Database_Centraal.uitvoeren("DELETE FROM tblVersie");
        Init::Database_Centraal.uitvoeren("INSERT INTO tblVersie (Versie) VALUES (?)", {opgeslagen});
        Schema::Controleer_Versie();
        EXPECT_EQ(versies(), QStringList{letterlijk});
    }
    EXPECT_TRUE(meldingen.berichten.isEmpty());
    EXPECT_FALSE(Programma::Beeindigd());
}

TEST_F(VersieTest, ZonderTabelGaatHetProgrammaDoor)
{
    // Without tblVersie the check shows nothing, the program goes on and the table is not
    // recreated.
    Init::Database_Centraal.uitvoeren("DROP TABLE tblVersie");
    Schema::Controleer_Versie();
    EXPECT_TRUE(meldingen.berichten.isEmpty());
    EXPECT_FALSE(Programma::Beeindigd());
    EXPECT_FALSE(Init::Database_Centraal.tabelBestaat("tblVersie"));
}

}  // namespace
