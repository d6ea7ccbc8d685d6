// The statements a connection keeps prepared: the same text runs again with
// other values, a second use of a text while the first still reads gets its
// own statement, nothing kept holds the database, and nothing kept outlives
// its connection or the schema it was prepared against.
#include "common/AnderProces.h"
#include "common/AndereWerkplek.h"
#include "common/Schijfweigering.h"
#include "common/Schrijffout.h"
#include "common/Verwijderweigering.h"
#include "common/TalloTest.h"

#include "platform/Bestandsopslag.h"
#include "platform/Database.h"
#include "platform/Databasebestand.h"
#include "platform/Testpunt.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

#include <functional>
#include <optional>

namespace {

class DatabaseTest : public TalloTest {
protected:
    void SetUp() override
    {
        TalloTest::SetUp();
        db.openen(pad(QStringLiteral("een.mdb")));
        db.uitvoeren(QStringLiteral("CREATE TABLE t (n INTEGER, naam TEXT)"));
    }
    void TearDown() override
    {
        db.sluiten();
        ander.sluiten();
        TalloTest::TearDown();
    }

    static QStringList lijst(QSqlQuery q)
    {
        QStringList uit;
        while (q.next())
            uit << q.value(0).toString();
        return uit;
    }

    Database db{QStringLiteral("database_test")};
    Database ander{QStringLiteral("database_test_ander")};
};

// The message of the failure of stap, or "(geen fout)".
QString melding(const std::function<void()>& stap)
{
    try {
        stap();
    } catch (const DatabaseFout& fout) {
        return fout.melding();
    }
    return QStringLiteral("(geen fout)");
}

const QString invoegen = QStringLiteral("INSERT INTO t (n, naam) VALUES (?, ?)");
const QString naamVan = QStringLiteral("SELECT naam FROM t WHERE n = ?");
const QString vanaf = QStringLiteral("SELECT naam FROM t WHERE n >= ? ORDER BY n");

TEST_F(DatabaseTest, DezelfdeTekstMetAndereWaarden)
{
    for (int n = 1; n <= 3; ++n) {
        const QSqlQuery q = db.uitvoeren(invoegen, {n, QStringLiteral("naam %1").arg(n)});
        EXPECT_EQ(q.numRowsAffected(), 1);
        EXPECT_EQ(q.lastInsertId().toInt(), n);
    }
    EXPECT_EQ(db.uitvoeren(QStringLiteral("UPDATE t SET naam = naam || '!' WHERE n >= ?"), {2}).numRowsAffected(), 2);
    const struct {
        int n;
        QVariant naam;
        bool rij;
    } gevallen[] = {{1, QStringLiteral("naam 1"), true}, {3, QStringLiteral("naam 3!"), true}, {9, QVariant(), false},
                    {2, QStringLiteral("naam 2!"), true}};
    for (const auto& g : gevallen) {
        EXPECT_EQ(db.waarde(naamVan, {g.n}), g.naam) << g.n;
        EXPECT_EQ(db.heeftRij(naamVan, {g.n}), g.rij) << g.n;
        EXPECT_EQ(lijst(db.uitvoeren(naamVan, {g.n})), g.rij ? QStringList{g.naam.toString()} : QStringList{}) << g.n;
    }
    EXPECT_GE(db.bewaardeOpdrachten(), 2);
}

TEST_F(DatabaseTest, TweeKeerTegelijkDezelfdeTekst)
{
    for (int n = 1; n <= 3; ++n)
        db.uitvoeren(invoegen, {n, QString::number(n)});
    // The outer rows are read while the same text runs inside, with other
    // values, by every path: neither disturbs the other.
    db.waarde(vanaf, {1});
    QSqlQuery buiten = db.uitvoeren(vanaf, {1});
    QStringList gelezen;
    while (buiten.next()) {
        gelezen << buiten.value(0).toString() + QLatin1Char(':') + lijst(db.uitvoeren(vanaf, {3})).join(QLatin1Char(','));
        EXPECT_EQ(db.waarde(vanaf, {2}).toString(), QStringLiteral("2"));
        EXPECT_TRUE(db.heeftRij(vanaf, {3}));
    }
    EXPECT_EQ(gelezen, (QStringList{QStringLiteral("1:3"), QStringLiteral("2:3"), QStringLiteral("3:3")}));
}

TEST_F(DatabaseTest, EenBewaardeOpdrachtHoudtDeDatabaseNietVast)
{
    for (int n = 1; n <= 3; ++n)
        db.uitvoeren(invoegen, {n, QString::number(n)});
    // Read only in part: a statement still stepping would lock the table
    // for DROP and keep another connection from writing.
    EXPECT_TRUE(db.heeftRij(vanaf, {1}));
    EXPECT_EQ(db.waarde(vanaf, {1}).toString(), QStringLiteral("1"));
    ander.openen(pad(QStringLiteral("een.mdb")));
    EXPECT_NO_THROW(ander.uitvoeren(QStringLiteral("DELETE FROM t WHERE n = 3")));
    EXPECT_NO_THROW(db.uitvoeren(QStringLiteral("CREATE TABLE u (x)")));
    EXPECT_NO_THROW(db.uitvoeren(QStringLiteral("DROP TABLE u")));
    EXPECT_EQ(db.waarde(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 2);
}

TEST_F(DatabaseTest, NaSluitenOfEenAnderSchemaOpnieuwVoorbereid)
{
    db.uitvoeren(invoegen, {1, QStringLiteral("een")});
    EXPECT_EQ(db.waarde(naamVan, {1}).toString(), QStringLiteral("een"));
    ASSERT_GT(db.bewaardeOpdrachten(), 0);

    // Another file under the same connection: the same texts run there.
    db.openen(pad(QStringLiteral("twee.mdb")));
    EXPECT_EQ(db.bewaardeOpdrachten(), 0);
    db.uitvoeren(QStringLiteral("CREATE TABLE t (naam TEXT, n INTEGER)"));
    db.uitvoeren(QStringLiteral("INSERT INTO t (naam, n) VALUES ('twee', 1)"));
    EXPECT_EQ(db.waarde(naamVan, {1}).toString(), QStringLiteral("twee"));

    // The table made anew with other columns: "SELECT *" gives the new ones.
    const QString alles = QStringLiteral("SELECT * FROM t WHERE n = ?");
    EXPECT_EQ(db.waarde(alles, {1}).toString(), QStringLiteral("twee"));
    db.uitvoeren(QStringLiteral("DROP TABLE t"));
    EXPECT_EQ(db.bewaardeOpdrachten(), 0);
    db.uitvoeren(QStringLiteral("CREATE TABLE t (n INTEGER, naam TEXT)"));
    db.uitvoeren(invoegen, {1, QStringLiteral("drie")});
    EXPECT_EQ(db.waarde(alles, {1}).toInt(), 1);

    db.sluiten();
    EXPECT_EQ(db.bewaardeOpdrachten(), 0);
    EXPECT_THROW(db.waarde(naamVan, {1}), DatabaseFout);
}

TEST_F(DatabaseTest, EenMislukteOpdrachtWordtNietBewaard)
{
    db.uitvoeren(QStringLiteral("CREATE UNIQUE INDEX idx_t ON t (n)"));
    db.uitvoeren(invoegen, {1, QStringLiteral("een")});
    EXPECT_THROW(db.uitvoeren(invoegen, {1, QStringLiteral("weer een")}), DatabaseFout);
    // The failed statement is not used again: the next insert works.
    EXPECT_NO_THROW(db.uitvoeren(invoegen, {2, QStringLiteral("twee")}));
    EXPECT_EQ(db.waarde(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 2);
}

// A statement run with another number of values than it has places fails,
// whether it is prepared anew or kept from an earlier run: a kept one never
// fills the missing places from that run ("c-b" below).
TEST_F(DatabaseTest, VerkeerdAantalWaardenFaaltAltijd)
{
    const QString samen = QStringLiteral("SELECT ? || '-' || ?");
    const QVariantList teWeinig = {QStringLiteral("c")};
    const QVariantList teVeel = {QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e")};
    for (const QVariantList& waarden : {teWeinig, teVeel}) {
        SCOPED_TRACE(waarden.size());
        const QString tekst = samen + QStringLiteral(" AS n%1").arg(waarden.size());
        const struct {
            const char* naam;
            std::function<void()> uitvoeren;
        } wegen[] = {
            {"waarde", [&] { db.waarde(tekst, waarden); }},
            {"heeftRij", [&] { db.heeftRij(tekst, waarden); }},
            {"uitvoeren", [&] { db.uitvoeren(QStringLiteral("UPDATE t SET naam = ? WHERE n = ?"), waarden); }},
        };
        for (const auto& weg : wegen) {
            SCOPED_TRACE(weg.naam);
            // Prepared anew (the first time round), then kept after a run
            // with the right values.
            EXPECT_THROW(weg.uitvoeren(), DatabaseFout);
            EXPECT_EQ(db.waarde(tekst, {QStringLiteral("a"), QStringLiteral("b")}).toString(), QStringLiteral("a-b"));
            db.uitvoeren(QStringLiteral("UPDATE t SET naam = ? WHERE n = ?"), {QStringLiteral("a"), 1});
            EXPECT_THROW(weg.uitvoeren(), DatabaseFout);
            // The kept statement still serves a right call afterwards.
            EXPECT_EQ(db.waarde(tekst, {QStringLiteral("x"), QStringLiteral("y")}).toString(), QStringLiteral("x-y"));
        }
    }
}

// A file with pages overwritten in the middle still opens: its header and
// schema are whole. The quick check of every page finds the damage, and a
// statement that meets it fails with the words that name the file, with
// what the program adds to them; other failures keep their own words.
TEST_F(DatabaseTest, BeschadigdePaginasNoemenHetBestand)
{
    {
        Transactie transactie(db);
        for (int n = 1; n <= 3000; ++n)
            db.uitvoeren(invoegen, {n, QStringLiteral("naam %1 met een omschrijving erbij").arg(n)});
        transactie.bevestigen();
    }
    const QString bestand = db.pad();
    EXPECT_NO_THROW(Databasebestand::Paginas_Controleren(db));
    db.sluiten();
    Paginas_Beschadigen(bestand, QStringLiteral("t"));
    ASSERT_NO_THROW(db.openen(bestand));

    const QString woorden = QStringLiteral("Het bestand ") + QDir::toNativeSeparators(bestand) +
                            QStringLiteral(" is beschadigd.");
    EXPECT_EQ(melding([&] { Databasebestand::Paginas_Controleren(db); }), woorden);
    const auto lezen = [&] { db.waarde(QStringLiteral("SELECT count(naam) FROM t")); };
    EXPECT_EQ(melding(lezen), woorden);
    DatabaseFout::Herstelwijzer_Zetten(
        [](const QString& pad, const QString& tekst) { return tekst + QStringLiteral("\nbijschrift bij ") + pad; });
    EXPECT_EQ(melding(lezen), woorden + QStringLiteral("\nbijschrift bij ") + bestand);
    EXPECT_EQ(melding([&] { Databasebestand::Paginas_Controleren(db); }),
              woorden + QStringLiteral("\nbijschrift bij ") + bestand);
    DatabaseFout::Herstelwijzer_Zetten({});
    EXPECT_TRUE(melding([&] { db.uitvoeren(QStringLiteral("SELECT geen FROM t")); })
                    .startsWith(QStringLiteral("Fout in opdracht aan de database: ")));
}

// The free list is read with the pages in use: a list that does not read as
// SQLite keeps it, or that names a page in use, names the file as damaged;
// a long sound list passes.
TEST_F(DatabaseTest, BeschadigdeVrijeLijstNoemtHetBestand)
{
    {
        Transactie transactie(db);
        for (int n = 1; n <= 3000; ++n)
            db.uitvoeren(invoegen, {n, QStringLiteral("naam %1 met een omschrijving erbij").arg(n)});
        transactie.bevestigen();
    }
    db.uitvoeren(QStringLiteral("DELETE FROM t WHERE n > 100"));
    ASSERT_GT(db.waarde(QStringLiteral("PRAGMA freelist_count")).toInt(), 20);
    EXPECT_NO_THROW(Databasebestand::Paginas_Controleren(db));
    const QString bestand = db.pad();
    db.sluiten();
    QFile f(bestand);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray goed = f.readAll();
    f.close();

    const QString woorden = QStringLiteral("Het bestand ") + QDir::toNativeSeparators(bestand) +
                            QStringLiteral(" is beschadigd.");
    using Schade = Vrije_Lijst_Schade;
    for (const Schade schade : {Schade::Stam_Overschreven, Schade::Kop_Naar_Tabel, Schade::Blad_Naar_Tabel,
                                Schade::Blad_Tweemaal, Schade::Blad_Buiten_Bestand, Schade::Aantal_Te_Groot}) {
        SCOPED_TRACE(int(schade));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(goed);
        f.close();
        const QByteArray kapot = Vrije_Lijst_Beschadigen(bestand, QStringLiteral("t"), schade);
        ASSERT_NE(kapot, goed);
        db.openen(bestand);
        EXPECT_EQ(melding([&] { Databasebestand::Paginas_Controleren(db); }), woorden);
        db.sluiten();
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), kapot);
        f.close();
    }
}

// What counts as a damaged file: SQLite's codes for a malformed file and
// for one that is no database, also as extended codes, and, where Qt
// passes on no code (a failed COMMIT), SQLite's own words for them.
TEST_F(DatabaseTest, WatAlsBeschadigdGeldt)
{
    const struct {
        const char* code;
        const char* tekst;
        bool beschadigd;
    } gevallen[] = {
        {"11", "database disk image is malformed", true},
        {"26", "file is not a database", true},
        {"779", "database disk image is malformed", true},  // SQLITE_CORRUPT_INDEX
        {"", "database disk image is malformed", true},
        {"", "file is not a database", true},
        {"1", "no such column: geen", false},
        {"5", "database is locked", false},
        {"", "no such table: t", false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.code + std::string(" ") + g.tekst);
        const QSqlError fout(QStringLiteral("Unable to commit transaction"), QLatin1String(g.tekst),
                             QSqlError::TransactionError, QLatin1String(g.code));
        EXPECT_EQ(DatabaseFout::Beschadiging(fout), g.beschadigd);
    }
}

// What a failure of the file as a whole is: SQLite's codes (also extended)
// or, without a code, its own words; a read-only refusal of a file that is
// gone from its place is one moved away under the connection. The words
// the user reads are the program's own and name the file or its folder.
TEST_F(DatabaseTest, WatAlsStoringVanHetBestandGeldt)
{
    using S = DatabaseFout::Storing;
    const QString bestaand = pad(QStringLiteral("een.mdb"));
    const QString weg = pad(QStringLiteral("weg.mdb"));
    const struct {
        const char* code;
        const char* tekst;
        QString pad;
        S storing;
    } gevallen[] = {
        {"5", "database is locked", bestaand, S::Bezet},
        {"517", "database is locked", bestaand, S::Bezet},  // SQLITE_BUSY_SNAPSHOT
        {"", "database is locked", bestaand, S::Bezet},
        {"13", "database or disk is full", bestaand, S::Vol},
        {"", "database or disk is full", bestaand, S::Vol},
        {"8", "attempt to write a readonly database", bestaand, S::Geen_Toegang},
        {"14", "unable to open database file", bestaand, S::Geen_Toegang},
        {"3", "access permission denied", bestaand, S::Geen_Toegang},
        {"8", "attempt to write a readonly database", weg, S::Verdwenen},
        {"1032", "attempt to write a readonly database", weg, S::Verdwenen},  // SQLITE_READONLY_DBMOVED
        // Moved away, another file in its place: decided by the file opened.
        {"1032", "attempt to write a readonly database", bestaand, S::Verdwenen},
        {"11", "database disk image is malformed", bestaand, S::Beschadigd},
        {"1", "no such column: geen", bestaand, S::Geen},
        {"19", "UNIQUE constraint failed: t.n", bestaand, S::Geen},
        {"6", "database table is locked", bestaand, S::Geen},  // one connection's own statements
        {"1034", "disk I/O error", bestaand, S::Schrijffout},  // SQLITE_IOERR_FSYNC
        {"778", "disk I/O error", bestaand, S::Schrijffout},   // SQLITE_IOERR_WRITE
        {"266", "disk I/O error", bestaand, S::Geen},          // SQLITE_IOERR_READ
        {"10", "disk I/O error", bestaand, S::Geen},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.code + std::string(" ") + g.tekst);
        const QSqlError fout(QStringLiteral("Unable to fetch row"), QLatin1String(g.tekst),
                             QSqlError::StatementError, QLatin1String(g.code));
        EXPECT_EQ(DatabaseFout::Storing_Van(fout, g.pad), g.storing);
        const DatabaseFout van = DatabaseFout::Van(fout, g.pad, QStringLiteral("De opdracht faalt."));
        EXPECT_EQ(van.storing(), g.storing);
        EXPECT_EQ(van.Bestandsbreed(), g.storing != S::Geen && g.storing != S::Beschadigd);
        if (g.storing == S::Geen)
            EXPECT_EQ(van.melding(), QStringLiteral("De opdracht faalt."));
        else
            EXPECT_FALSE(van.melding().contains(QLatin1String(g.tekst))) << van.melding().toStdString();
    }
    const QString folder = QDir::toNativeSeparators(QDir(map()).absolutePath());
    EXPECT_EQ(DatabaseFout::Storing_Tekst(S::Bezet, bestaand),
              QStringLiteral("De administratie is in gebruik op een andere werkplek (het bestand %1). Probeer het over "
                             "enige tijd opnieuw.")
                  .arg(QDir::toNativeSeparators(bestaand)));
    EXPECT_EQ(DatabaseFout::Storing_Tekst(S::Vol, bestaand),
              QStringLiteral("De schijf van de map %1 is vol. Maak ruimte vrij op die schijf en probeer het opnieuw.")
                  .arg(folder));
    EXPECT_TRUE(DatabaseFout::Storing_Tekst(S::Geen_Toegang, bestaand).contains(folder));
    EXPECT_TRUE(DatabaseFout::Storing_Tekst(S::Verdwenen, weg)
                    .startsWith(QStringLiteral("Het bestand %1 bestaat niet meer: de administratie is op een andere "
                                               "werkplek hernummerd of verwijderd.")
                                    .arg(QDir::toNativeSeparators(weg))));
    EXPECT_EQ(DatabaseFout::Storing_Tekst(S::Geen, bestaand), QString());
}

// Real failures of the file as a whole, met by a statement: a full file
// (its page limit stands in for a full disk), a connection that may not
// write, and a file deleted under an open connection.
TEST_F(DatabaseTest, StoringenVanEenEchtBestand)
{
    using S = DatabaseFout::Storing;
    const auto storing = [](const std::function<void()>& stap) {
        try {
            stap();
        } catch (const DatabaseFout& fout) {
            return fout.storing();
        }
        return S::Geen;
    };
    db.uitvoeren(invoegen, {1, QStringLiteral("een")});
    const int paginas = db.waarde(QStringLiteral("PRAGMA page_count")).toInt();
    db.uitvoeren(QStringLiteral("PRAGMA max_page_count = %1").arg(paginas));
    EXPECT_EQ(storing([&] { db.uitvoeren(invoegen, {2, QString(20000, u'x')}); }), S::Vol);
    EXPECT_EQ(storing([&] {
                  Transactie t(db);
                  db.uitvoeren(invoegen, {2, QString(20000, u'x')});
                  t.bevestigen();
              }),
              S::Vol);
    db.uitvoeren(QStringLiteral("PRAGMA max_page_count = 1000000"));
    db.uitvoeren(QStringLiteral("PRAGMA query_only = 1"));
    EXPECT_EQ(storing([&] { db.uitvoeren(invoegen, {2, QStringLiteral("twee")}); }), S::Geen_Toegang);
    db.uitvoeren(QStringLiteral("PRAGMA query_only = 0"));

    ander.openen(pad(QStringLiteral("een.mdb")));
    ASSERT_TRUE(QFile::remove(pad(QStringLiteral("een.mdb"))));
    EXPECT_EQ(rijen(ander, QStringLiteral("SELECT naam FROM t")), QStringList{QStringLiteral("een")});
    const QString verdwenen = melding([&] {
        Transactie t(ander);
        ander.uitvoeren(invoegen, {3, QStringLiteral("drie")});
        t.bevestigen();
    });
    EXPECT_TRUE(verdwenen.contains(QStringLiteral("bestaat niet meer: de administratie is op een andere werkplek "
                                                  "hernummerd of verwijderd")))
        << verdwenen.toStdString();
    ander.sluiten();

    // Another file put under the name meanwhile: still the file opened is
    // gone, and the one now there gets nothing.
    db.sluiten();
    ander.openen(pad(QStringLiteral("een.mdb")));
    ander.uitvoeren(QStringLiteral("CREATE TABLE t (n INTEGER, naam TEXT)"));
    ASSERT_TRUE(QFile::rename(pad(QStringLiteral("een.mdb")), pad(QStringLiteral("een.mdb.weg"))));
    ASSERT_TRUE(QFile::copy(pad(QStringLiteral("een.mdb.weg")), pad(QStringLiteral("een.mdb"))));
    EXPECT_EQ(storing([&] {
                  Transactie t(ander);
                  ander.uitvoeren(invoegen, {4, QStringLiteral("vier")});
                  t.bevestigen();
              }),
              S::Verdwenen);
    ander.sluiten();
    db.openen(pad(QStringLiteral("een.mdb")));
    EXPECT_FALSE(db.heeftRij(QStringLiteral("SELECT 1 FROM t WHERE n = 4")));
}

// A write transaction takes the file at its start: a second writer that
// reads first and writes then waits for the first to finish instead of
// being refused at once, as a savepoint without a transaction around it
// does. When the wait runs out it says that the file is busy elsewhere.
TEST_F(DatabaseTest, EenTweedeSchrijverWachtOpDeEerste)
{
    const QString bestand = pad(QStringLiteral("een.mdb"));
    db.uitvoeren(QStringLiteral("CREATE TABLE tblKop (Dagboektype TEXT, Datum TEXT, Omschrijving TEXT, Klantnr INTEGER)"));
    for (const bool bewaarpunt : {false, true}) {
        SCOPED_TRACE(bewaarpunt ? "Bewaarpunt" : "Transactie");
        AndereWerkplek andere(bestand);
        andere.Schrijven_In_Draad(300);
        const QString fout = melding([&] {
            std::optional<Transactie> t;
            std::optional<Bewaarpunt> b;
            if (bewaarpunt)
                b.emplace(db, QStringLiteral("proef"));
            else
                t.emplace(db);
            const int n = db.waarde(QStringLiteral("SELECT count(*) FROM tblKop")).toInt();
            db.uitvoeren(invoegen, {n, QStringLiteral("na de andere")});
            if (b)
                b->bevestigen();
            else
                t->bevestigen();
        });
        EXPECT_EQ(fout, QStringLiteral("(geen fout)"));
        EXPECT_TRUE(andere.Wachten());
    }
    // Both lines of the other and both of this connection, each counted
    // after the other's commit.
    EXPECT_EQ(rijen(db, QStringLiteral("SELECT n, naam FROM t ORDER BY n")),
              (QStringList{QStringLiteral("1|na de andere"), QStringLiteral("2|na de andere")}));

    Database::Wachttijd_Zetten(50);
    db.openen(bestand);
    AndereWerkplek andere(bestand);
    andere.Schrijven();
    const QString bezet = DatabaseFout::Storing_Tekst(DatabaseFout::Storing::Bezet, bestand);
    EXPECT_EQ(melding([&] { Transactie t(db); }), bezet);
    EXPECT_EQ(melding([&] { Bewaarpunt b(db, QStringLiteral("proef")); }), bezet);
    EXPECT_EQ(melding([&] { db.uitvoeren(invoegen, {9, QStringLiteral("negen")}); }), bezet);
    EXPECT_FALSE(Transactie::Lopend(db.verbinding()));
    // Held for writing only, the file still reads and opens; held whole
    // (the other commits), it opens as busy, not as no database.
    EXPECT_EQ(db.waarde(QStringLiteral("SELECT count(*) FROM tblKop")).toInt(), 2);
    andere.Beeindigen(false);
    andere.Schrijven(true);
    EXPECT_EQ(melding([&] { ander.openen(bestand); }), bezet);
    EXPECT_EQ(melding([&] { db.waarde(QStringLiteral("SELECT count(*) FROM t")); }), bezet);
    andere.Beeindigen(false);
    EXPECT_EQ(melding([&] { ander.openen(bestand); }), QStringLiteral("(geen fout)"));
}

// A Slot holds the file against every other connection until it goes, and
// copies it through SQLite: a writer that was first is waited for and is
// in the copy whole; one that stays is refused as busy; once the Slot is
// gone the others write again.
TEST_F(DatabaseTest, EenSlotHoudtHetBestandVastEnKopieertHetHeel)
{
    const QString bestand = pad(QStringLiteral("een.mdb"));
    db.uitvoeren(QStringLiteral("CREATE TABLE tblKop (Dagboektype TEXT, Datum TEXT, Omschrijving TEXT, Klantnr INTEGER)"));
    db.uitvoeren(invoegen, {1, QStringLiteral("een")});
    const int wachttijd = Database::Wachttijd();
    Database::Wachttijd_Zetten(50);
    db.openen(bestand);  // this side waits briefly, the Slot as long as ever
    Database::Wachttijd_Zetten(wachttijd);
    {
        AndereWerkplek andere(bestand);
        andere.Schrijven_In_Draad(300);
        Databasebestand::Slot slot(bestand);
        EXPECT_TRUE(andere.Wachten());
        Database::Wachttijd_Zetten(50);
        const QString bezet = DatabaseFout::Storing_Tekst(DatabaseFout::Storing::Bezet, bestand);
        EXPECT_EQ(melding([&] { db.uitvoeren(invoegen, {2, QStringLiteral("twee")}); }), bezet);
        EXPECT_EQ(melding([&] { db.waarde(QStringLiteral("SELECT count(*) FROM t")); }), bezet);
        EXPECT_EQ(melding([&] { Databasebestand::Slot tweede(bestand); }), bezet);

        const QString kopie = Databasebestand::Tijdelijk_Aanmaken(pad(QStringLiteral("kopie.mdb")));
        slot.Kopieren(kopie);
        Database k(QStringLiteral("kopie"));
        k.openen(kopie);
        EXPECT_EQ(rijen(k, QStringLiteral("SELECT naam FROM t")), QStringList{QStringLiteral("een")});
        EXPECT_EQ(rijen(k, QStringLiteral("SELECT Omschrijving FROM tblKop")),
                  QStringList{QStringLiteral("Andere werkplek")});
        k.sluiten();
    }
    db.uitvoeren(invoegen, {2, QStringLiteral("twee")});
    EXPECT_EQ(tel(db, QStringLiteral("t")), 2);
    // A missing file is not made.
    EXPECT_NE(melding([&] { Databasebestand::Slot slot(pad(QStringLiteral("geen.mdb"))); }),
              QStringLiteral("(geen fout)"));
    EXPECT_FALSE(QFile::exists(pad(QStringLiteral("geen.mdb"))));
}

// A Slot holds its file also while the program reads the file through
// the Slot's connection: another process (another workplace) that tries to
// write into it afterwards is refused as busy. Closing a descriptor of its
// own would drop every lock that SQLite holds on the file for this process.
TEST_F(DatabaseTest, EenSlotHoudtVastOokNaLezen)
{
    const QString bestand = pad(QStringLiteral("vast.mdb"));
    {
        Database maken(QStringLiteral("maken"));
        maken.openen(bestand);
        maken.uitvoeren(QStringLiteral("CREATE TABLE t (n INTEGER, naam TEXT)"));
        maken.uitvoeren(QStringLiteral("WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < 3000) "
                                       "INSERT INTO t SELECT i, 'naam ' || i || ' met een omschrijving' FROM r"));
        // A free list, whose pages are read too.
        maken.uitvoeren(QStringLiteral("DELETE FROM t WHERE n > 100"));
        ASSERT_GT(maken.waarde(QStringLiteral("PRAGMA freelist_count")).toInt(), 20);
        maken.sluiten();
    }
    const struct {
        const char* naam;
        std::function<void(const Database&)> lezen;
    } gevallen[] = {
        {"Stand_Van", [](const Database& db) { EXPECT_TRUE(Databasebestand::Stand_Van(db)); }},
        {"Paginas_Controleren", [](const Database& db) { Databasebestand::Paginas_Controleren(db); }},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        AnderProces ander(AnderProces::Schrijven_In(bestand));
        Databasebestand::Slot slot(bestand);
        geval.lezen(slot.db());
        EXPECT_EQ(ander.Uitvoeren(), AnderProces::Bezet);
    }
    // Let go, the file takes the other's write.
    AnderProces ander(AnderProces::Schrijven_In(bestand));
    EXPECT_EQ(ander.Uitvoeren(), AnderProces::Geschreven);
}

// A file that must stand is never made: a missing one is named as such,
// also when it goes right before SQLite opens it.
TEST_F(DatabaseTest, EenOntbrekendBestandWordtNietGemaakt)
{
    const QString weg = pad(QStringLiteral("weg.mdb"));
    const QString bestaatNiet = QStringLiteral("Het bestand %1 bestaat niet.").arg(QDir::toNativeSeparators(weg));
    const struct {
        const char* naam;
        std::function<void()> openen;
    } wegen[] = {
        {"openenBestaand", [&] { ander.openenBestaand(weg); }},
        {"openenAlleenLezen", [&] { ander.openenAlleenLezen(weg); }},
        {"koppelenBestaand", [&] { db.koppelenBestaand(weg, QStringLiteral("weg")); }},
    };
    const auto controleren = [&](const std::function<void()>& openen) {
        try {
            openen();
            ADD_FAILURE() << "geopend";
        } catch (const DatabaseFout& fout) {
            EXPECT_EQ(fout.melding(), bestaatNiet);
            EXPECT_EQ(fout.storing(), DatabaseFout::Storing::Verdwenen);
        }
        EXPECT_FALSE(QFileInfo::exists(weg));
        EXPECT_FALSE(ander.isOpen());
    };
    for (const auto& w : wegen) {
        SCOPED_TRACE(w.naam);
        controleren(w.openen);
    }

    // Gone while it is opened (another workplace deletes it).
    for (const auto& w : {wegen[0], wegen[1]}) {
        SCOPED_TRACE(w.naam);
        ander.openen(weg);
        ander.sluiten();
        Testpunt::Zetten([&weg](const QString& punt) {
            if (punt == QLatin1String("database: openen"))
                QFile::remove(weg);
        });
        controleren(w.openen);
        Testpunt::Zetten({});
    }
}

// A path with characters that mean something in a URI, or that are no
// ASCII, opens its own file, whichever way it is opened, and the connection
// gives the path back as it was given; no other file is made.
TEST_F(DatabaseTest, EenPadMetBijzondereTekensOpentZijnEigenBestand)
{
    const QString map = pad(QStringLiteral("a #?%b €"));
    ASSERT_TRUE(QDir().mkpath(map));
    const QString namen[] = {
        QStringLiteral("met spatie.mdb"), QStringLiteral("hekje#1.mdb"), QStringLiteral("vraag?mode=ro.mdb"),
        QStringLiteral("procent%20.mdb"), QStringLiteral("ëüré€.mdb"),    QStringLiteral("./sub//punt.mdb"),
    };
    ASSERT_TRUE(QDir(map).mkpath(QStringLiteral("sub")));
    // Made by SQLite under its plain path, without the program's own way.
    const auto maken = [](const QString& bestand, const QString& inhoud) {
        {
            QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("maken"));
            d.setDatabaseName(bestand);
            ASSERT_TRUE(d.open());
            QSqlQuery q(d);
            ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE eigen (naam TEXT)")));
            ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO eigen (naam) VALUES (?)")));
            q.addBindValue(inhoud);
            ASSERT_TRUE(q.exec());
            q = QSqlQuery();
            d.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("maken"));
    };
    const auto alleBestanden = [&map] {
        QStringList uit;
        QDirIterator i(map, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (i.hasNext())
            uit << QDir(map).relativeFilePath(i.next());
        uit.sort();
        return uit;
    };
    QStringList verwacht;
    for (const QString& naam : namen) {
        maken(map + QLatin1Char('/') + naam, naam);
        verwacht << QDir::cleanPath(naam);
    }
    verwacht.sort();
    ASSERT_EQ(alleBestanden(), verwacht);

    for (const QString& naam : namen) {
        SCOPED_TRACE(naam.toStdString());
        const QString bestand = map + QLatin1Char('/') + naam;
        const struct {
            const char* wijze;
            std::function<void()> openen;
        } wegen[] = {
            {"openen", [&] { ander.openen(bestand); }},
            {"openenBestaand", [&] { ander.openenBestaand(bestand); }},
            {"openenAlleenLezen", [&] { ander.openenAlleenLezen(bestand); }},
        };
        for (const auto& w : wegen) {
            SCOPED_TRACE(w.wijze);
            w.openen();
            EXPECT_EQ(ander.pad(), bestand);
            EXPECT_EQ(ander.waarde(QStringLiteral("SELECT naam FROM eigen")).toString(), naam);
            ander.sluiten();
        }
        db.koppelenBestaand(bestand, QStringLiteral("gekoppeld"));
        EXPECT_EQ(db.waarde(QStringLiteral("SELECT naam FROM gekoppeld.eigen")).toString(), naam);
        db.uitvoeren(QStringLiteral("DETACH DATABASE gekoppeld"));
    }
    EXPECT_EQ(alleBestanden(), verwacht);

    // A new file gets its name whole.
    const QString nieuw = map + QStringLiteral("/nieuw #1?.mdb");
    ander.openen(nieuw);
    EXPECT_EQ(ander.pad(), nieuw);
    ander.sluiten();
    verwacht << QStringLiteral("nieuw #1?.mdb");
    verwacht.sort();
    EXPECT_EQ(alleBestanden(), verwacht);
}

// A new file that goes before it is put in place (another workplace or the
// user removes it right as its check opens it) is not made anew there: no
// empty database passes the check and replaces the earlier file.
TEST_F(DatabaseTest, EenVerdwenenNieuwBestandWordtNietLeegGeplaatst)
{
    db.uitvoeren(invoegen, {1, QStringLiteral("een")});
    const QString doel = pad(QStringLiteral("twee.mdb"));
    ander.openen(doel);
    ander.uitvoeren(QStringLiteral("CREATE TABLE eerder (n INTEGER)"));
    ander.sluiten();
    const QString tijdelijk = Databasebestand::Tijdelijk_Aanmaken(doel);
    Databasebestand::Kopie_Schrijven(db, tijdelijk);
    Testpunt::Zetten([&tijdelijk](const QString& punt) {
        if (punt == QLatin1String("database: openen"))
            QFile::remove(tijdelijk);
    });
    EXPECT_EQ(melding([&] { Databasebestand::Plaatsen(tijdelijk, doel); }),
              QStringLiteral("Het bestand %1 bestaat niet.").arg(QDir::toNativeSeparators(tijdelijk)));
    Testpunt::Zetten({});
    EXPECT_FALSE(QFileInfo::exists(tijdelijk));
    ander.openenBestaand(doel);
    EXPECT_TRUE(ander.tabelBestaat(QStringLiteral("eerder")));
    Databasebestand::Verwijderen(tijdelijk);
}

// A copy that cannot be written names the copy's folder in the program's
// own words, not SQLite's English.
TEST_F(DatabaseTest, EenKopieOpEenVolleSchijf)
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "geen /dev/full";
    const QString fout = melding([&] { Databasebestand::Kopie_Schrijven(db, QStringLiteral("/dev/full")); });
    EXPECT_EQ(fout, QStringLiteral("De schijf van de map %1 is vol. Maak ruimte vrij op die schijf en probeer het "
                                   "opnieuw.")
                        .arg(QDir::toNativeSeparators(QStringLiteral("/dev"))));
}

// A new database file that the disk will not sync, by SQLite while it is
// written or by the program once it is whole, or whose folder will not
// sync after the rename: nothing stands under its final name, the
// temporary file stays for the caller to remove, and the message names
// the final file in the program's own words.
TEST_F(DatabaseTest, EenNieuwBestandDatNietOpDeSchijfKomtStaatNietOnderZijnNaam)
{
    db.uitvoeren(invoegen, {1, QStringLiteral("een")});
    const QString doel = pad(QStringLiteral("twee.mdb"));
    const QString map = QDir::cleanPath(QFileInfo(doel).absolutePath());
    const QString vastleggen = QStringLiteral("Het bestand %1 kan niet op de schijf worden vastgelegd: de schijf geeft "
                                              "een schrijffout.")
                                   .arg(QDir::toNativeSeparators(doel));
    const auto nieuw = [&doel](const QString& p) { return p.startsWith(doel + QStringLiteral(".nieuw")); };

    QString tijdelijk = Databasebestand::Tijdelijk_Aanmaken(doel);
    Schijfweigering::Zetten(nieuw);
    EXPECT_EQ(melding([&] { Databasebestand::Kopie_Schrijven(db, tijdelijk); }), vastleggen);
    Schijfweigering::Zetten(nullptr);
    EXPECT_TRUE(Databasebestand::Verwijderen(tijdelijk));

    tijdelijk = Databasebestand::Tijdelijk_Aanmaken(doel);
    Databasebestand::Kopie_Schrijven(db, tijdelijk);
    const struct {
        const char* wat;
        std::function<bool(const QString&)> weigeren;
    } gevallen[] = {
        {"het bestand", nieuw},
        {"de map", [map](const QString& p) { return p == map; }},
    };
    for (const auto& geval : gevallen) {
        Schijfweigering::Zetten(geval.weigeren);
        const QString fout = melding([&] { Databasebestand::Plaatsen_Zonder_Vervangen(tijdelijk, doel); });
        Schijfweigering::Zetten(nullptr);
        EXPECT_EQ(fout, vastleggen) << geval.wat;
        EXPECT_FALSE(QFile::exists(doel)) << geval.wat;
        EXPECT_TRUE(QFile::exists(tijdelijk)) << geval.wat;
    }
    Databasebestand::Plaatsen_Zonder_Vervangen(tijdelijk, doel);
    ander.openen(doel);
    EXPECT_EQ(ander.waarde(naamVan, {1}), QVariant(QStringLiteral("een")));
}

// The cleaning of what attempts to build a database file left: the file
// another attempt (another workplace, the same second) is still building
// stays with its journal, whether a new attempt at the same file or the
// start cleans; what no attempt holds any longer goes with its companions,
// as do companions without their file.
TEST_F(DatabaseTest, RestantenGaanWegMaarEenBestandInAanbouwBlijft)
{
    const QString doel = pad(QStringLiteral("00000001_20130305140709.mdb"));
    const QString bezig = Databasebestand::Tijdelijk_Aanmaken(doel);
    Databasebestand::Kopie_Schrijven(db, bezig);
    const auto maken = [](const QString& bestand) {
        QFile f(bestand);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("rest");
    };
    maken(bezig + QStringLiteral("-journal"));
    // Left by a kill: a file no one holds any longer.
    const QString achtergelaten = Databasebestand::Tijdelijk_Aanmaken(doel);
    Bestandsopslag::Tijdelijk_Loslaten(achtergelaten);
    maken(achtergelaten + QStringLiteral("-journal"));
    for (const char* rest : {".nieuw", ".nieuw-journal", ".nieuw-Zz99Yy-wal"})
        maken(doel + QLatin1String(rest));
    const auto bestanden = [this] {
        return QDir(map()).entryList({QStringLiteral("*.mdb.nieuw*")}, QDir::Files | QDir::Hidden, QDir::Name);
    };
    const QStringList vasthouden{QFileInfo(bezig).fileName(), QFileInfo(bezig).fileName() + QStringLiteral("-journal")};

    const QString tweede = Databasebestand::Tijdelijk_Aanmaken(doel);
    QStringList verwacht = vasthouden;
    verwacht << QFileInfo(tweede).fileName();
    verwacht.sort();
    EXPECT_EQ(bestanden(), verwacht);
    Databasebestand::Verwijderen(tweede);
    const auto eigen = [naam = QFileInfo(doel).fileName()](const QString& bestand) { return bestand == naam; };
    Databasebestand::Restanten_Opruimen(map(), eigen);
    EXPECT_EQ(bestanden(), vasthouden);

    // Once that attempt lets go (failed, or killed), its file goes too.
    Bestandsopslag::Tijdelijk_Loslaten(bezig);
    Databasebestand::Restanten_Opruimen(map(), eigen);
    EXPECT_EQ(bestanden(), QStringList());
}

// The companions (journals) beside the name a new file is placed under go
// only once the file has that name: a placing that finds the name taken
// (by a file that appeared meanwhile: another copy's, with its journal)
// leaves them. A name that cannot be made lasting and cannot be taken back
// either is told as standing; otherwise the file goes again.
TEST_F(DatabaseTest, PlaatsenLaatDeMetgezellenVanEenAnderBestandStaan)
{
    db.uitvoeren(invoegen, {1, QStringLiteral("een")});
    const QString doel = pad(QStringLiteral("00000001_20130305140709.mdb"));
    const QString journaal = doel + QStringLiteral("-journal");
    const auto maken = [&journaal] {
        QFile f(journaal);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("van een ander");
    };
    const auto nieuw = [this, &doel] {
        const QString tijdelijk = Databasebestand::Tijdelijk_Aanmaken(doel);
        Databasebestand::Kopie_Schrijven(db, tijdelijk);
        return tijdelijk;
    };
    maken();
    QString tijdelijk = nieuw();
    {
        Schrijffout weigering(Schrijffout::Stap::Hernoemen, EEXIST, 0, map());
        EXPECT_EQ(melding([&] { Databasebestand::Plaatsen_Zonder_Vervangen(tijdelijk, doel); }),
                  QStringLiteral("Het bestand %1 bestaat al en wordt niet vervangen.").arg(QDir::toNativeSeparators(doel)));
    }
    EXPECT_TRUE(QFile::exists(journaal));
    EXPECT_FALSE(QFile::exists(doel));

    // The folder will not sync, and the rename back is refused.
    const QString vastleggen = QStringLiteral("Het bestand %1 kan niet op de schijf worden vastgelegd: de schijf geeft "
                                              "een schrijffout.")
                                   .arg(QDir::toNativeSeparators(doel));
    Schijfweigering::Zetten([this](const QString& p) { return p == QDir::cleanPath(map()); });
    Testpunt::Zetten([](const QString& punt) {
        if (punt == QLatin1String("plaatsen: hernoemd"))
            Bestandsopslag::Testfout::Instellen(Schrijffout::Stap::Hernoemen, EIO);
    });
    EXPECT_EQ(melding([&] { Databasebestand::Plaatsen_Zonder_Vervangen(tijdelijk, doel); }), vastleggen);
    EXPECT_FALSE(QFile::exists(doel));
    Bestandsopslag::Testfout::Opheffen();
    Databasebestand::Verwijderen(tijdelijk);
    tijdelijk = nieuw();
    {
        Verwijderweigering weigering([&doel](const QString& p) { return p == doel; });
        EXPECT_EQ(melding([&] { Databasebestand::Plaatsen_Zonder_Vervangen(tijdelijk, doel); }),
                  vastleggen + QStringLiteral(" Het bestand staat er wel, maar kan na een stroomstoring weer weg zijn."));
    }
    Testpunt::Zetten({});
    Schijfweigering::Zetten(nullptr);
    Bestandsopslag::Testfout::Opheffen();
    EXPECT_TRUE(QFile::exists(doel));
    EXPECT_FALSE(QFile::exists(journaal));
    Databasebestand::Verwijderen(tijdelijk);
}

}  // namespace
