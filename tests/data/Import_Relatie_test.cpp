// Import of debtors and creditors, and the eleven-proof.
#include "common/AndereWerkplek.h"
#include "common/TalloTest.h"
#include "core/Init.h"
#include "core/Teksten.h"
#include "data/Import_Relatie.h"
#include "platform/Database.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

namespace {

// Appends the name to the fixtures folder, which is fixed at build time by the TALLO_FIXTURES
// macro, plus "/import/", by pasting string literals together.
QString fixture(const char* naam)
{
    return QStringLiteral(TALLO_FIXTURES "/import/") + QLatin1String(naam);
}

// Each test starts from fresh folders and a main database, with administration 1 named "Een"
// created. relatie() and relaties() work on Klantnr 1, which is that administration.
class ImportRelatieTest : public TalloTest {
protected:
    void SetUp() override
    {
        TalloTest::SetUp();
        Mappen_En_Hoofddatabase();
        Administratie_Maken(1, QStringLiteral("Een"));
    }

    // The path is queued as the answer to the file dialog before the import runs, and the import
    // reads it from there. With nothing queued, the dialog acts as cancelled, as
    // AnnulerenDoetNiets checks. Role 0 is debtors.
    void debiteuren(const QString& pad)
    {
        meldingen.bestandAntwoorden << pad;
        Relatie::Importeren_Relaties(0, Teksten::Tekst_Debiteuren);
    }

    // The same as debiteuren(), but with role 1, which is creditors.
    void crediteuren(const QString& pad)
    {
        meldingen.bestandAntwoorden << pad;
        Relatie::Importeren_Relaties(1, Teksten::Tekst_Crediteuren);
    }

    // Writes a row straight into tblRelatie, bypassing the import, so a test can set up existing
    // relations. Klantnr is fixed at 1 so that relaties() finds the row.
    static void relatie(int nummer, const QString& naam, int rol, double rekening)
    {
        Init::Database_Administratie.uitvoeren(
            QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Bankrekeningnr, Klantnr) VALUES (?, ?, ?, ?, 1)"),
            {nummer, naam, rol, rekening});
    }

    // "number|name|bank account" per relation of this role.
    static QStringList relaties(int rol)
    {
        // Sorting on RelatieId after Nummer keeps rows with the same number in the order they were
        // written, so a duplicate made by the import would show up as an extra row.
        QStringList rijen;
        QSqlQuery q = Init::Database_Administratie.uitvoeren(
            QStringLiteral("SELECT Nummer, Naam, Bankrekeningnr FROM tblRelatie WHERE Rol = ? AND Klantnr = 1 "
                           "ORDER BY Nummer, RelatieId"),
            {rol});
        // The account is printed with 'f' and 0 decimals, so 987654321 reads "987654321" and not
        // in exponent form, and a zero account reads "0".
        while (q.next())
            rijen << QStringLiteral("%1|%2|%3").arg(q.value(0).toString(), q.value(1).toString(),
                                                   QString::number(q.value(2).toDouble(), 'f', 0));
        return rijen;
    }
};

// These are the rows expected from debiteuren_komma.csv, in number order. Every account is 0
// because a new debtor takes none from the file.
const QStringList twaalfDebiteuren = {
    "100|Jansen|0",
    "101|'t Hoekje|0",
    "102|Café \"De Hoek\"|0",
    "103|Bakker, J.|0",
    "104|Pietersen|0",
    "105|Groot & Zn|0",
    "106|Müller GmbH|0",
    "107|Robert'); DROP TABLE tblRelatie;--|0",
    "108|Smit|0",
    "109|Visser|0",
    "110|De Vries|0",
    "111|Bosch €uro’s|0",
};

// A failure of the administration's file as a whole (another workplace
// that keeps writing; a full disk, for which the file's page limit stands
// in) is told as such, blames no line of the file, and writes nothing.
TEST_F(ImportRelatieTest, EenStoringVanDeAdministratieIsGeenRegelVanHetBestand)
{
    const QString administratie = Init::Pad_Van_Administratie(1);
    // The wait is set before openen() so that the connection opened next uses it when the other
    // workplace holds the file.
    Database::Wachttijd_Zetten(50);
    Init::Database_Administratie.openen(administratie);
    const QString bestand = fixture("debiteuren_komma.csv");
    // %1 is filled here with the path in native separators. %2 stays open for the failure text of
    // each of the two cases.
    const QString niets = QStringLiteral("Het bestand %1 kan niet worden geïmporteerd.\n%2\nEr is niets geïmporteerd.")
                              .arg(QDir::toNativeSeparators(bestand));
    {
        // The other workplace lives only in this block, and it is ended before the disk-full case
        // starts.
        AndereWerkplek andere(administratie);
        andere.Schrijven();
        debiteuren(bestand);
        EXPECT_EQ(meldingen.teksten(),
                  QStringList{niets.arg(DatabaseFout::Storing_Tekst(DatabaseFout::Storing::Bezet, administratie))});
        andere.Beeindigen(false);
    }
    // Clears the messages so that the next check sees only the second import's message.
    meldingen.berichten.clear();
    const Database& db = Init::Database_Administratie;
    // VACUUM packs the file down to its smallest number of pages. Setting max_page_count to that
    // count then leaves no room for a new page.
    db.uitvoeren(QStringLiteral("VACUUM"));
    db.uitvoeren(QStringLiteral("PRAGMA max_page_count = %1").arg(db.waarde(QStringLiteral("PRAGMA page_count")).toInt()));
    // Each inserted name grows by 5000 characters 'x', so the first inserted row needs new pages
    // and fails on the page limit.
    db.uitvoeren(QStringLiteral("CREATE TRIGGER groot AFTER INSERT ON tblRelatie BEGIN "
                                "UPDATE tblRelatie SET Naam = NEW.Naam || printf('%.5000c', 'x') WHERE RelatieId = NEW.RelatieId; END"));
    debiteuren(bestand);
    EXPECT_EQ(meldingen.teksten(),
              QStringList{niets.arg(DatabaseFout::Storing_Tekst(DatabaseFout::Storing::Vol, administratie))});
    // Rows inserted before the failure are gone too, so the import writes either all rows or none.
    EXPECT_EQ(relaties(0), QStringList{});
}

TEST_F(ImportRelatieTest, DebiteurenUitEenKommabestand)
{
    // Header passed over, Windows-1252 names, an apostrophe and quotes kept,
    // a quoted comma, and the account in field 3 ignored for debtors.
    debiteuren(fixture("debiteuren_komma.csv"));

    // The dialog's title is "Importeren " followed by the role text, and its filter accepts .csv
    // files only.
    EXPECT_EQ(meldingen.bestandTitels, QStringList{QStringLiteral("Importeren Debiteuren")});
    EXPECT_EQ(meldingen.bestandFilters, QStringList{QStringLiteral("(*.CSV)|*.csv")});
    EXPECT_EQ(relaties(0), twaalfDebiteuren);
    ASSERT_EQ(meldingen.berichten.size(), 1);
    EXPECT_EQ(meldingen.berichten.at(0).tekst, QStringLiteral("Er zijn 12 Debiteuren geimporteerd."));
    EXPECT_EQ(meldingen.berichten.at(0).stijl, Melding::Stijl::Informatie);
    EXPECT_EQ(meldingen.berichten.at(0).titel, Init::Programma_Titel);
}

TEST_F(ImportRelatieTest, OpnieuwImporterenHoudtDeBankrekeningVast)
{
    // Creditor 100 shares its number with debtor 100. The import must leave it untouched, because
    // a relation is matched on number within its role.
    relatie(100, QStringLiteral("Oud"), 0, 987654321);
    relatie(100, QStringLiteral("Crediteur"), 1, 555);

    // Importing twice updates the existing rows instead of adding a second set. Both runs still
    // report 12.
    debiteuren(fixture("debiteuren_komma.csv"));
    debiteuren(fixture("debiteuren_komma.csv"));

    QStringList verwacht = twaalfDebiteuren;
    // Debtor 100 takes its name from the file but keeps the account it already had, because the
    // file's account is ignored for debtors.
    verwacht[0] = QStringLiteral("100|Jansen|987654321");
    EXPECT_EQ(relaties(0), verwacht);
    EXPECT_EQ(relaties(1), QStringList{"100|Crediteur|555"});
    EXPECT_EQ(meldingen.teksten(), QStringList(2, QStringLiteral("Er zijn 12 Debiteuren geimporteerd.")));
}

TEST_F(ImportRelatieTest, CrediteurenUitEenPuntkommabestand)
{
    // The "," pass finds no number before a ";" and counts nothing; the ";"
    // pass reads the file. CR line ends. Creditor 200 is new although
    // debtor 200 exists; creditor 202 keeps its account when the file
    // gives none; 201's IBAN is no number and gives 0.
    relatie(200, QStringLiteral("Debiteur"), 0, 0);
    relatie(202, QStringLiteral("Oud"), 1, 555);

    crediteuren(fixture("crediteuren_puntkomma.csv"));

    // Creditor 200 is added, not merged with debtor 200, because the roles are kept apart.
    EXPECT_EQ(relaties(1),
              (QStringList{"200|Leverancier, B.V.|123456789", "201|Drukkerij Ñoño|0", "202|Groothandel|555"}));
    EXPECT_EQ(relaties(0), QStringList{"200|Debiteur|0"});
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Er zijn 3 Crediteuren geimporteerd.")});
}

TEST_F(ImportRelatieTest, EenLegeRegelAanHetEindIsGeenFout)
{
    debiteuren(fixture("debiteuren_lege_regel.csv"));

    // Only the two filled lines are counted. The empty last line neither adds a row nor makes the
    // import fail.
    EXPECT_EQ(relaties(0), (QStringList{"100|Jansen|0", "101|Pietersen|0"}));
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Er zijn 2 Debiteuren geimporteerd.")});
}

TEST_F(ImportRelatieTest, EenRegelZonderNaamImporteertNiets)
{
    const QString pad = fixture("debiteuren_zonder_naam.csv");
    debiteuren(pad);

    EXPECT_TRUE(relaties(0).isEmpty());
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("Regel 2 van het bestand %1 kan niet worden ingelezen: de naam ontbreekt.\n"
                                         "Er is niets geïmporteerd.")
                              .arg(pad)});
}

// Files the program cannot keep as they are: refused with the line and the
// reason, and nothing is written.
TEST_F(ImportRelatieTest, OnbruikbareBestandenWordenGeweigerd)
{
    // Returns the raw UTF-16 code units in host byte order at two bytes per character, so every
    // ASCII character brings a zero byte with it.
    const auto utf16 = [](const QString& tekst) {
        return QByteArray(reinterpret_cast<const char*>(tekst.utf16()), tekst.size() * 2);
    };
    // Each case holds the file's bytes, the 1-based line expected in the message, and the reason
    // expected in it.
    const struct {
        QByteArray inhoud;
        int regel;
        QString reden;
    } gevallen[] = {
        {utf16(QStringLiteral("\uFEFF100,Jansen\r\n")), 1,
         QStringLiteral("het bestand is geen tekst met één byte per teken (bijvoorbeeld UTF-16)")},
        {QByteArray("100,Jan\0sen\r\n", 13), 1,
         QStringLiteral("het bestand is geen tekst met één byte per teken (bijvoorbeeld UTF-16)")},
        // A line of random bytes behind a number.
        {"100,Jansen\r\n101,\x8F\x03\xE7\x1B\xB2\r\n", 2, QStringLiteral("de regel bevat een stuurteken (code 8F)")},
        {"100,Jan\tsen\r\n", 1, QStringLiteral("de naam bevat een stuurteken (code 09)")},
        {"4294967297,Jansen\r\n", 1,
         QStringLiteral("het nummer \"4294967297\" valt buiten het bereik van -2147483648 tot en met 2147483647")},
        {"100,Jansen,12345678901234567890\r\n", 1,
         QStringLiteral("het bankrekeningnummer \"12345678901234567890\" is geen geldig rekeningnummer")},
        {"100,Jansen," + QByteArray(1000, '9') + "\r\n", 1,
         QStringLiteral("het bankrekeningnummer \"%1…\" is geen geldig rekeningnummer").arg(QString(499, QLatin1Char('9')))},
        {"100,Jansen,1e308\r\n", 1, QStringLiteral("het bankrekeningnummer \"1e308\" is geen geldig rekeningnummer")},
        {"100,Jansen,-417164300\r\n", 1, QStringLiteral("het bankrekeningnummer \"-417164300\" is geen geldig rekeningnummer")},
        {"100,Jansen\r\n" + QByteArray(20000, ',') + "\r\n", 2, QStringLiteral("de regel is langer dan 10000 tekens")},
        // A quote that is never closed would carry the separators into the name.
        {"100,\"Jansen,0\r\n", 1, QStringLiteral("een veld begint met een aanhalingsteken (\") dat niet wordt gesloten")},
        {"\"100,Jansen\r\n", 1, QStringLiteral("een veld begint met een aanhalingsteken (\") dat niet wordt gesloten")},
        {"101,Bakker\r\n" + QByteArray(1000, '9') + ",Jansen\r\n", 2,
         QStringLiteral("het nummer \"%1…\" valt buiten het bereik van -2147483648 tot en met 2147483647")
             .arg(QString(499, QLatin1Char('9')))},
        {"101,Bakker\r\n1e308,Jansen\r\n", 2, QStringLiteral("het nummer \"1e308\" is geen geheel getal")},
    };
    relatie(100, QStringLiteral("Oud"), 1, 417164300);
    for (const auto& geval : gevallen) {
        meldingen.berichten.clear();
        // Every case writes over the same file, and Truncate drops the longer content of the case
        // before it.
        QFile f(pad(QStringLiteral("fout.csv")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(geval.inhoud);
        f.close();
        crediteuren(f.fileName());
        // A quoted value over 500 characters is shown as its first 499 characters followed by "…",
        // as the two 1000-digit cases expect.
        EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Regel %1 van het bestand %2 kan niet worden "
                                                                  "ingelezen: %3.\nEr is niets geïmporteerd.")
                                                       .arg(QString::number(geval.regel), f.fileName(),
                                                            geval.reden)})
            << geval.reden.toStdString();
        EXPECT_EQ(relaties(1), QStringList{"100|Oud|417164300"}) << geval.reden.toStdString();
    }
}

TEST_F(ImportRelatieTest, AnnulerenDoetNiets)
{
    // No path was queued, so the dialog is cancelled. Only its title is recorded, and no message
    // is shown.
    Relatie::Importeren_Relaties(1, Teksten::Tekst_Crediteuren);

    EXPECT_EQ(meldingen.bestandTitels, QStringList{QStringLiteral("Importeren Crediteuren")});
    EXPECT_TRUE(meldingen.berichten.isEmpty());
}

// 32767 is the largest signed 16-bit value. A count kept in 16 bits would wrap before reaching
// 33000.
TEST_F(ImportRelatieTest, TeltVoorbij32767)
{
    QFile f(pad(QStringLiteral("groot.csv")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int i = 1; i <= 33000; ++i)
        f.write(QByteArray::number(i) + ";Relatie " + QByteArray::number(i) + "\r\n");
    f.close();

    debiteuren(f.fileName());

    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Er zijn 33000 Debiteuren geimporteerd.")});
    // The count in the database is checked as well, so the message's number cannot be right while
    // rows are missing.
    EXPECT_EQ(Init::Database_Administratie.waarde(QStringLiteral("SELECT count(*) FROM tblRelatie WHERE Rol = 0"))
                  .toInt(),
              33000);
}

// Holds the account text and whether Controleer_Elfproef is expected to accept it.
struct Elfproef {
    const char* rekening;
    bool goed;
};

// Google Test uses this to name a case in its output by the account text, instead of dumping the
// struct's bytes.
void PrintTo(const Elfproef& geval, std::ostream* os)
{
    *os << '"' << geval.rekening << '"';
}

class ElfproefTest : public ::testing::TestWithParam<Elfproef> {};

TEST_P(ElfproefTest, Controleer_Elfproef)
{
    // The text goes in through fromLatin1, so a non-digit such as 'x' or a space reaches the check
    // as itself.
    EXPECT_EQ(Relatie::Controleer_Elfproef(QString::fromLatin1(GetParam().rekening)), GetParam().goed)
        << GetParam().rekening;
}

// The expected values fit weights 9 down to 1. For 417164300 that gives 36+8+49+6+30+16+9+0+0 =
// 154 = 14 × 11, which is accepted. For 417164301 the last digit adds 1, giving 155, which is
// refused.
INSTANTIATE_TEST_SUITE_P(Gevallen, ElfproefTest,
                         ::testing::Values(Elfproef{"123456789", true},    // weighted sum 165 = 15 x 11
                                           Elfproef{"123456788", false},   // 164
                                           Elfproef{"417164300", true},    // a real account
                                           Elfproef{"417164301", false},
                                           Elfproef{"12345678", true},     // eight: no test
                                           Elfproef{"1234", true},         // giro number
                                           Elfproef{"", true},
                                           Elfproef{"1234567890", false},  // ten: never
                                           Elfproef{"12345678x", false},   // nine, not all digits
                                           Elfproef{"12345 789", false}));

}  // namespace
