// The writer of imported statement lines: the rows of an unmatched and a
// matched line, every rule of the receipt and the payment matching, the
// discount row, the rows of several invoices, the work tables, and that a
// line once imported is never imported again.
#include "data/DataTest.h"

#include "import/Boeking.h"
#include "platform/Locale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Import;

namespace {

class BoekingTest : public DataTest {
protected:
    void SetUp() override
    {
        DataTest::SetUp();
        db().uitvoeren(QStringLiteral("DELETE FROM tblLijst"));
        db().uitvoeren(QStringLiteral("DELETE FROM tblBTW"));
        db().uitvoeren(QStringLiteral("INSERT INTO tblBTW (BTWPct, Omschrijving, BTWCode, Klantnr) VALUES (21, 'Hoog', '2', 1)"));
        rekening(1300, "Tegenrekening_Debiteuren", 0);
        rekening(1600, "Tegenrekening_Crediteuren", 0);
        rekening(8000, "Korting_Debiteuren", 2);
        rekening(8100, "Korting_Crediteuren", 2);
    }

    static void rekening(int nummer, const char* kenmerk, int btwCode)
    {
        db().uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, BTWCode, Klantnr, %1) "
                                      "VALUES ('Grootboekrekening', ?, 'r', ?, 1, 1)")
                           .arg(QLatin1String(kenmerk)),
                       {nummer, btwCode});
    }

    static void factuur(const char* soort, int nr, int relatie, double bedrag, const char* datum = "2010-05-01")
    {
        db().uitvoeren(QStringLiteral("INSERT INTO tblKop (Dagboektype, Boekstuknr, Datum, Nummer, BedragInclBTW, "
                                      "BedragInclBTWUitgave, Klantnr) VALUES (?, ?, ?, ?, ?, 0, 1)"),
                       {QLatin1String(soort), nr, QLatin1String(datum), relatie, bedrag});
    }

    // An earlier bank line booked on a relation from this counter account.
    static void eerder(int tegenrekening, int deb, int cred)
    {
        db().uitvoeren(QStringLiteral("INSERT INTO tblKop (Dagboektype, Boekstuknr, Datum, BedragInclBTW, "
                                      "BedragInclBTWUitgave, Omschrijving, Bankrekeningnr, NummerDeb, NummerCred, "
                                      "Factuurnr, Klantnr, Hoofdreknr) VALUES ('B', 1, '2009-01-01', 1, 0, 'oud', ?, ?, "
                                      "?, 1, 1, '999')"),
                       {tegenrekening, deb, cred});
    }

    static void relatie(int rol, int nummer, const char* naam, double bank)
    {
        db().uitvoeren(QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr, Bankrekeningnr) "
                                      "VALUES (?, ?, ?, 1, ?)"),
                       {nummer, QLatin1String(naam), rol, bank});
    }

    static Afschriftregel lijn(const char* omschrijving, double ontvangen, double betaald, double tegen = 0,
                               QDate datum = QDate(2010, 5, 10))
    {
        Afschriftregel r;
        r.datum = datum;
        r.ontvangen = ontvangen;
        r.betaald = betaald;
        r.omschrijving = QString::fromUtf8(omschrijving);
        r.tegenrekening = tegen;
        r.hoofdreknr = QStringLiteral("123456789");
        return r;
    }

    // The imported rows: ledger account|debtor|creditor|invoice|received|paid|VAT code|VAT.
    static QStringList bankregels()
    {
        return rijen(QStringLiteral("SELECT Grootboekrekening, NummerDeb, NummerCred, Factuurnr, "
                                    "printf('%.2f', BedragInclBTW), printf('%.2f', BedragInclBTWUitgave), BTWCode, "
                                    "printf('%.2f', BTWBedrag) FROM tblKop WHERE Dagboektype = 'B' AND Hoofdreknr = "
                                    "'123456789' ORDER BY KopId"));
    }

    static void leegmaken() { db().uitvoeren(QStringLiteral("DELETE FROM tblKop")); }

    void EenAfschrift(int voorloop);
};

TEST_F(BoekingTest, OngekoppeldeRegelEnDeVelden)
{
    {
        Boeken boeken;
        EXPECT_TRUE(boeken.Boeking_Toevoegen(lijn("ZOMAAR \"IETS\"", 0, 12.34, 987654321)));
    }
    EXPECT_EQ(bankregels(), QStringList{QStringLiteral("0|0|0|0|0.00|12.34|0|0.00")});
    EXPECT_EQ(rijen(QStringLiteral("SELECT Boekstuknr, Datum, Omschrijving, Bankrekeningnr, Klantnr, Hoofdreknr "
                                   "FROM tblKop")),
              QStringList{QStringLiteral("0|2010-05-10|ZOMAAR \"IETS\"|987654321|1|123456789")});
}

TEST_F(BoekingTest, OntvangstenTegenVerkoopfacturen)
{
    struct Geval {
        const char* wat;
        Afschriftregel lijn;
        const char* verwacht;
    } gevallen[] = {
        {"1: debiteur en /factuur", lijn("ONS KENMERK 12/456", 100, 0), "1300|12|0|456|100.00|0.00|0|0.00"},
        {"2: debiteur en factuur", lijn("DEB 12 FACT 456", 100, 0), "1300|12|0|456|100.00|0.00|0|0.00"},
        {"3: alleen de factuur", lijn("FACTUUR 460", 75, 0), "1300|34|0|460|75.00|0.00|0|0.00"},
        {"6: debiteur van de tegenrekening", lijn("BETALING", 75, 0, 555), "1300|34|0|460|75.00|0.00|0|0.00"},
        {"7: enige factuur van het bedrag, op naam", lijn("BAKKERIJ JANSEN", 80, 0), "1300|56|0|470|80.00|0.00|0|0.00"},
        {"7: op nummer", lijn("KLANT 56", 80, 0), "1300|56|0|470|80.00|0.00|0|0.00"},
        {"7: factuur na de bankregel", lijn("BAKKERIJ JANSEN", 80, 0, 0, QDate(2010, 4, 1)), "0|0|0|0|80.00|0.00|0|0.00"},
        {"een betaling tegen een verkoopfactuur", lijn("12/456", 0, 100), "1300|12|0|456|0.00|100.00|0|0.00"},
        {"niets", lijn("ONBEKEND 99", 33, 0), "0|0|0|0|33.00|0.00|0|0.00"},
        {"bedrag van geen factuur", lijn("DEB 12 FACT 456 457", 120, 0), "0|0|0|0|120.00|0.00|0|0.00"},
    };
    for (const Geval& g : gevallen) {
        leegmaken();
        factuur("V", 456, 12, 60);
        factuur("V", 456, 12, 40);  // one invoice of two lines
        factuur("V", 457, 12, 50);
        factuur("V", 460, 34, 75);
        factuur("V", 470, 56, 80, "2010-05-02");
        relatie(0, 56, "Bakkerij Jansen", 0);
        eerder(555, 34, 0);
        Boeken boeken;
        EXPECT_TRUE(boeken.Boeking_Toevoegen(g.lijn)) << g.wat;
        EXPECT_EQ(bankregels(), QStringList{QString::fromUtf8(g.verwacht)}) << g.wat;
        db().uitvoeren(QStringLiteral("DELETE FROM tblRelatie WHERE Rol = 0"));
    }
}

TEST_F(BoekingTest, GekoppeldeFactuurVerlaatDeWerktabel)
{
    factuur("V", 456, 12, 100);
    factuur("V", 461, 12, 100);
    Boeken boeken;
    EXPECT_TRUE(boeken.Boeking_Toevoegen(lijn("12/456", 100, 0)));
    // The same text again no longer settles 456: the debtor's one other
    // invoice of the amount takes it (the unique-invoice rule).
    EXPECT_TRUE(boeken.Boeking_Toevoegen(lijn("12/456", 100, 0, 0, QDate(2010, 5, 11))));
    EXPECT_EQ(bankregels(), (QStringList{QStringLiteral("1300|12|0|456|100.00|0.00|0|0.00"),
                                         QStringLiteral("1300|12|0|461|100.00|0.00|0|0.00")}));
}

TEST_F(BoekingTest, EenOntvangstVoorTweeFacturen)
{
    factuur("V", 456, 12, 100);
    factuur("V", 457, 12, 50);
    {
        Boeken boeken;
        EXPECT_TRUE(boeken.Boeking_Toevoegen(lijn("DEB 12 FACT 456 EN 457", 150, 0)));
        // The same statement line again adds nothing.
        EXPECT_FALSE(boeken.Boeking_Toevoegen(lijn("DEB 12 FACT 456 EN 457", 150, 0)));
    }
    EXPECT_EQ(bankregels(), (QStringList{QStringLiteral("1300|12|0|457|50.00|0.00|0|0.00"),
                                         QStringLiteral("1300|12|0|456|100.00|0.00|0|0.00")}));
    // A later run does not import it again either, and finds both invoices
    // paid.
    Boeken opnieuw;
    EXPECT_FALSE(opnieuw.Boeking_Toevoegen(lijn("DEB 12 FACT 456 EN 457", 150, 0)));
    EXPECT_EQ(bankregels().size(), 2);
    EXPECT_TRUE(opnieuw.Boeking_Toevoegen(lijn("DEB 12 FACTUUR 457", 50, 0)));
    EXPECT_EQ(bankregels().last(), QStringLiteral("0|0|0|0|50.00|0.00|0|0.00"));
}

TEST_F(BoekingTest, BetalingenTegenInkoopfacturen)
{
    struct Geval {
        const char* wat;
        Afschriftregel lijn;
        QStringList verwacht;
    } gevallen[] = {
        {"1", lijn("7/301", 0, 100), {"1600|0|7|301|0.00|100.00|0|0.00"}},
        {"2", lijn("CRED 7 FACT 301", 0, 100), {"1600|0|7|301|0.00|100.00|0|0.00"}},
        {"3", lijn("FACT 302", 0, 60, 444), {"1600|0|8|302|0.00|60.00|0|0.00"}},
        {"4", lijn("FACTUUR 301", 0, 100), {"1600|0|7|301|0.00|100.00|0|0.00"}},
        {"5", lijn("BETALING", 0, 60, 444), {"1600|0|8|302|0.00|60.00|0|0.00"}},
        {"6: tekort naar de korting",
         lijn("CRED 7 FACT 301", 0, 97),
         {"8100|0|7|0|3.00|0.00|2|0.52", "1600|0|7|301|0.00|100.00|0|0.00"}},
        {"6: tekort van 2", lijn("CRED 7 FACT 301", 0, 98), {"8100|0|7|0|2.00|0.00|2|0.35", "1600|0|7|301|0.00|100.00|0|0.00"}},
        {"6: te groot tekort, toch voldaan", lijn("CRED 7 FACT 301", 0, 96.99), {"1600|0|7|301|0.00|96.99|0|0.00"}},
        {"6: de helft", lijn("CRED 7 FACT 301", 0, 50), {"1600|0|7|301|0.00|50.00|0|0.00"}},
        {"7: crediteur van de tegenrekening", lijn("X", 0, 40, 666), {"1600|0|9|303|0.00|40.00|0|0.00"}},
        {"8: enige factuur van het bedrag", lijn("DRUKKERIJ PERS", 0, 40), {"1600|0|9|303|0.00|40.00|0|0.00"}},
        {"een ontvangst tegen een inkoopfactuur", lijn("7/301", 100, 0), {"1600|0|7|301|100.00|0.00|0|0.00"}},
    };
    for (const Geval& g : gevallen) {
        leegmaken();
        db().uitvoeren(QStringLiteral("DELETE FROM tblRelatie WHERE Rol = 1"));
        factuur("I", 301, 7, 100);
        factuur("I", 302, 8, 60);
        factuur("I", 303, 9, 40);
        relatie(1, 8, "Leverancier", 444);
        relatie(1, 9, "Drukkerij Pers", 1);
        eerder(666, 0, 9);
        Boeken boeken;
        EXPECT_TRUE(boeken.Boeking_Toevoegen(g.lijn)) << g.wat;
        EXPECT_EQ(bankregels(), g.verwacht) << g.wat;
    }
}

TEST_F(BoekingTest, BetalingMetKortingWordtNietNogmaalsGeimporteerd)
{
    factuur("I", 301, 7, 100);
    {
        Boeken boeken;
        EXPECT_TRUE(boeken.Boeking_Toevoegen(lijn("CRED 7 FACT 301", 0, 97)));
    }
    const QStringList eerst = bankregels();
    EXPECT_EQ(eerst, (QStringList{QStringLiteral("8100|0|7|0|3.00|0.00|2|0.52"),
                                  QStringLiteral("1600|0|7|301|0.00|100.00|0|0.00")}));
    // The same statement line in a later import, matched or not before:
    // neither a second discount row nor a second main row.
    Boeken opnieuw;
    EXPECT_FALSE(opnieuw.Boeking_Toevoegen(lijn("CRED 7 FACT 301", 0, 97)));
    EXPECT_EQ(bankregels(), eerst);
    // Another amount on the same day with the same text is another line.
    EXPECT_TRUE(opnieuw.Boeking_Toevoegen(lijn("CRED 7 FACT 301", 0, 96)));
}

TEST_F(BoekingTest, WerktabellenPerRunOpnieuw)
{
    factuur("V", 456, 12, 100);
    {
        Boeken eerste;
        EXPECT_TRUE(eerste.Boeking_Toevoegen(lijn("ONBEKEND", 5, 0)));
    }
    // An invoice entered after the first import is found by the next one.
    factuur("V", 480, 12, 70);
    {
        Boeken tweede;
        EXPECT_TRUE(tweede.Boeking_Toevoegen(lijn("12/480", 70, 0)));
    }
    EXPECT_EQ(bankregels().last(), QStringLiteral("1300|12|0|480|70.00|0.00|0|0.00"));
    // What one run settled stays settled; what it left open stays open.
    {
        Boeken derde;
        EXPECT_TRUE(derde.Boeking_Toevoegen(lijn("12/480", 70, 0, 0, QDate(2010, 5, 12))));
        EXPECT_TRUE(derde.Boeking_Toevoegen(lijn("12/456", 100, 0, 0, QDate(2010, 5, 12))));
    }
    EXPECT_EQ(bankregels().mid(2), (QStringList{QStringLiteral("0|0|0|0|70.00|0.00|0|0.00"),
                                                QStringLiteral("1300|12|0|456|100.00|0.00|0|0.00")}));

    // Another administration's invoices are not this one's.
    Administratie_Maken(2, QStringLiteral("Twee"));
    Boeken ander;
    EXPECT_TRUE(ander.Boeking_Toevoegen(lijn("12/456", 100, 0)));
    EXPECT_EQ(bankregels(), QStringList{QStringLiteral("0|0|0|0|100.00|0.00|0|0.00")});
}

TEST_F(BoekingTest, EenRegelIsDezelfdeZonderOpHoofdlettersTeLetten)
{
    // A line already imported is recognised with its texts compared as
    // QString::toCaseFolded() gives them; in the same run and in a later one.
    struct Geval {
        const char* eerst;
        const char* dan;
    };
    const Geval gevallen[] = {
        {"Bakkerij De Korenschoof", "BAKKERIJ DE KORENSCHOOF"},
        {"Café De Hoek", "CAFÉ DE HOEK"},
        {"Café De Hoek", "Cafe De Hoek"},
        {"STRASSE 12", "Straße 12"},
        {"\u212Aelvin", "KELVIN"},
        {"ΣΟΦΙΑ", "σοφια"},
        {"Bakker", "Bakker "},
        {"Factuur 12", "Factuur 13"},
        {"Z", "[z"},
    };
    for (const Geval& g : gevallen) {
        const bool zelfde = QString::fromUtf8(g.eerst).toCaseFolded() == QString::fromUtf8(g.dan).toCaseFolded();
        db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
        {
            Boeken boeken;
            EXPECT_TRUE(boeken.Boeking_Toevoegen(lijn(g.eerst, 5, 0, 100)));
            EXPECT_EQ(boeken.Boeking_Toevoegen(lijn(g.dan, 5, 0, 100)), !zelfde) << g.eerst << " / " << g.dan;
        }
        Boeken later;
        EXPECT_FALSE(later.Boeking_Toevoegen(lijn(g.eerst, 5, 0, 100))) << g.eerst;
        EXPECT_FALSE(later.Boeking_Toevoegen(lijn(g.dan, 5, 0, 100))) << g.dan;
    }
    // The own account without case too; the date and the counter account
    // (as a whole number) as they are.
    db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
    Afschriftregel r = lijn("Huur", 0, 750, 100);
    r.hoofdreknr = QStringLiteral("NL12abcd");
    Boeken boeken;
    EXPECT_TRUE(boeken.Boeking_Toevoegen(r));
    r.hoofdreknr = QStringLiteral("nl12ABCD");
    r.tegenrekening = 100.4;
    EXPECT_FALSE(boeken.Boeking_Toevoegen(r));
    r.tegenrekening = 101;
    EXPECT_TRUE(boeken.Boeking_Toevoegen(r));
    r.datum = r.datum.addDays(1);
    EXPECT_TRUE(boeken.Boeking_Toevoegen(r));
}

// One statement run over a small administration that holds paid, partly
// paid and open invoices, earlier statement lines of the own account and
// of another one, and relations known by their bank accounts: every row
// the run writes, with every column, and which lines it skipped. What the
// run reads of the journal may change; what it writes may not. After
// `voorloop` lines that match nothing but ask for many amounts, invoice
// numbers and relations, as in a long file.
void BoekingTest::EenAfschrift(int voorloop)
{
    relatie(0, 56, "Slagerij Pieters", 0);
    relatie(1, 8, "Leverancier", 444);
    relatie(1, 9, "Drukkerij Pers", 1);
    factuur("V", 456, 12, 60);
    factuur("V", 456, 12, 40);
    factuur("V", 460, 34, 75);
    factuur("V", 462, 34, 75, "2010-05-03");
    factuur("V", 470, 56, 80, "2010-05-02");
    factuur("V", 471, 56, 30);
    factuur("V", 471, 56, 30);
    factuur("V", 480, 12, 200);
    factuur("V", 481, 12, 300);
    factuur("V", 490, 78, 100);
    factuur("V", 491, 78, 50);
    factuur("V", 500, 90, 33.33);
    factuur("V", 501, 90, 44.44);
    factuur("V", 510, 0, 66);
    factuur("V", 520, 95, 12.34);
    factuur("V", 521, 96, 12.35);
    // Two lines, and a paid invoice of the total: a line of that amount.
    factuur("V", 530, 40, 25);
    factuur("V", 530, 40, 25);
    factuur("V", 531, 40, 50);
    // Two open invoices of one amount.
    factuur("V", 540, 41, 20);
    factuur("V", 541, 41, 20);
    factuur("V", 550, 42, 15);
    factuur("V", 560, 43, 16);
    // One number of two relations and dates: the earlier date first.
    factuur("V", 580, 44, 18, "2010-05-02");
    factuur("V", 580, 45, 18, "2010-05-01");
    factuur("I", 301, 7, 100);
    factuur("I", 302, 8, 60);
    factuur("I", 303, 9, 40);
    factuur("I", 304, 9, 45);
    factuur("I", 305, 8, 70);
    factuur("I", 306, 7, 120);
    // Paid in full, paid in part: both count as paid. These payments have
    // no counter account (NULL), unlike the lines below.
    regel({.dagboektype = "B", .boekstuknr = 1, .datum = "2010-04-01", .ontvangen = 200.0, .hoofdreknr = "123456789",
           .nummerDeb = 12, .factuurnr = 480, .omschrijving = "BETAALD 480"});
    regel({.dagboektype = "B", .boekstuknr = 1, .datum = "2010-04-01", .ontvangen = 100.0, .hoofdreknr = "123456789",
           .nummerDeb = 12, .factuurnr = 481, .omschrijving = "DEEL VAN 481"});
    regel({.dagboektype = "G", .boekstuknr = 1, .datum = "2010-04-01", .betaald = 120.0, .hoofdreknr = "555",
           .nummerCred = 7, .factuurnr = 306, .omschrijving = "BETAALD 306"});
    regel({.dagboektype = "B", .boekstuknr = 1, .datum = "2010-04-01", .ontvangen = 50.0, .hoofdreknr = "123456789",
           .nummerDeb = 40, .factuurnr = 531, .omschrijving = "BETAALD 531"});
    eerder(555, 34, 0);
    eerder(0, 90, 0);
    eerder(666, 0, 9);
    // Already imported: on this own account, and on another one.
    const auto afschriftregel = [](const char* rekening, const char* omschrijving, double betaald, double tegen) {
        db().uitvoeren(QStringLiteral("INSERT INTO tblKop (Dagboektype, Boekstuknr, Datum, BedragInclBTW, "
                                      "BedragInclBTWUitgave, Omschrijving, Bankrekeningnr, Klantnr, Hoofdreknr) "
                                      "VALUES ('B', 7, '2010-05-10', 0, ?, ?, ?, 1, ?)"),
                       {betaald, QLatin1String(omschrijving), tegen, QLatin1String(rekening)});
    };
    afschriftregel("123456789", "HUUR MEI", 750, 100);
    afschriftregel("999999999", "ENERGIE", 90, 200);

    struct Geval {
        const char* wat;
        Afschriftregel lijn;
        bool nieuw;
    };
    const Geval gevallen[] = {
        {"ontvangst zonder tegenrekening: debiteur van eerdere regels zonder", lijn("GEEN REK", 33.33, 0), true},
        {"ontvangst: debiteur van de tegenrekening, nieuwste factuur", lijn("BETALING", 75, 0, 555), true},
        {"ontvangst: debiteur en /factuur", lijn("ONS KENMERK 12/456", 100, 0, 321), true},
        {"ontvangst: factuurnummer", lijn("FACTUUR 460", 75, 0), true},
        {"ontvangst: enige factuur van het bedrag, op naam", lijn("SLAGERIJ PIETERS", 80, 0), true},
        {"ontvangst: totaal zonder regel van dat bedrag", lijn("SLAGERIJ PIETERS BON", 60, 0), true},
        {"ontvangst: twee facturen", lijn("DEB 78 FACT 490 EN 491", 150, 0), true},
        {"ontvangst zonder tegenrekening: nu de laagste debiteur 34, uit deze run", lijn("GEEN REK TWEE", 44.44, 0),
         true},
        {"ontvangst: betaalde factuur", lijn("12/480", 200, 0), true},
        {"ontvangst: deels betaalde factuur", lijn("12/481", 200, 0), true},
        {"betaling met korting", lijn("CRED 7 FACT 301", 0, 97), true},
        {"betaling: crediteur van de bankrekening", lijn("FACT 302", 0, 60, 444), true},
        {"betaling: crediteur van de bankrekening, bedrag", lijn("BETALING", 0, 70, 444), true},
        {"betaling: crediteur van de tegenrekening", lijn("X", 0, 40, 666), true},
        {"betaling: enige factuur van het bedrag", lijn("DRUKKERIJ PERS", 0, 45), true},
        {"betaling: betaalde factuur", lijn("CRED 7 FACT 306", 0, 120), true},
        {"niets", lijn("ONBEKEND 99", 33, 0), true},
        {"al ingelezen", lijn("HUUR MEI", 0, 750, 100), false},
        {"op een andere eigen rekening ingelezen", lijn("ENERGIE", 0, 90, 200), true},
        {"een andere dag", lijn("HUUR MEI", 0, 750, 100, QDate(2010, 5, 11)), true},
        {"twee keer in het bestand", lijn("PARKEREN", 0, 2.5, 300), true},
        {"twee keer in het bestand, de tweede", lijn("PARKEREN", 0, 2.5, 300), false},
        {"ontvangst: enige factuur van het bedrag, zonder debiteur", lijn("BON 0", 66, 0), true},
        {"ontvangst: enige factuur van het bedrag, debiteur op nummer", lijn("KLANT 95", 12.34, 0), true},
        {"ontvangst: een cent naast de factuur", lijn("KLANT 96", 12.34, 0), true},
        {"ontvangst: factuur van twee regels, een betaalde van het bedrag", lijn("KLANT 40", 50, 0), true},
        {"ontvangst: twee open facturen van het bedrag", lijn("KLANT 41", 20, 0), true},
        {"ontvangst: factuurnummer met voorloopnullen", lijn("REF 000550", 15, 0), true},
        {"ontvangst: factuurnummer in een langer getal", lijn("NL91 99156000", 16, 0), true},
        {"ontvangst: een nummer van twee facturen", lijn("NR 580", 18, 0), true},
    };
    // As the import runs a file: the journal read for the file's dates, the
    // rows kept until every line is matched, then written.
    const qint64 voor = db().waarde(QStringLiteral("SELECT MAX(KopId) FROM tblKop")).toLongLong();
    {
        Boeken boeken(QStringLiteral("B"), false, QDate(2010, 5, 10), QDate(2010, 5, 11), true);
        // Amounts of the invoices and around them, without a number or a
        // name; invoice numbers without the digits of a creditor, for a
        // cent that no invoice has.
        const double bedragen[] = {60, 40, 75, 80, 30, 200, 300,   100,   50,    25, 20,
                                   15, 16, 18, 33.33, 44.44, 66, 12.34, 12.35, 45, 70, 120};
        for (int i = 0; i < voorloop; ++i) {
            if (i % 2 == 0) {
                const double bedrag = i % 4 == 0 ? bedragen[(i / 4) % std::size(bedragen)] : 1 + i * 0.37;
                EXPECT_TRUE(boeken.Boeking_Toevoegen(lijn("KAART", 0, bedrag, 10000 + i)));
            } else {
                const int n = i / 2;
                const QByteArray nummer = QByteArray::number(3 + n % 3) + QByteArray::number(n / 3 % 7) +
                                          QByteArray::number(n / 21 % 7);
                EXPECT_TRUE(boeken.Boeking_Toevoegen(lijn(("KAART " + nummer).constData(), 0, 0.01, 10000 + i)));
            }
        }
        for (const Geval& g : gevallen)
            EXPECT_EQ(boeken.Boeking_Toevoegen(g.lijn), g.nieuw) << g.wat;
        qint64 bronregel = 0;
        boeken.Bewaarde_Schrijven(bronregel);
    }
    // Every column but the key.
    QStringList kolommen = db().kolommen(QStringLiteral("tblKop"));
    kolommen.removeAll(QStringLiteral("KopId"));
    EXPECT_EQ(rijen(QStringLiteral("SELECT %1 FROM tblKop WHERE KopId > ? AND Omschrijving NOT LIKE 'KAART%' ORDER BY KopId")
                        .arg(kolommen.join(u',')),
                    {voor}),
              (QStringList{
                  "0|B|2010-05-10|33.33|0||GEEN REK|1300|0|0|0|1|90|0|500|123456789|",
                  "0|B|2010-05-10|75|0||BETALING|1300|0|0|555|1|34|0|462|123456789|",
                  "0|B|2010-05-10|100|0||ONS KENMERK 12/456|1300|0|0|321|1|12|0|456|123456789|",
                  "0|B|2010-05-10|75|0||FACTUUR 460|1300|0|0|0|1|34|0|460|123456789|",
                  "0|B|2010-05-10|80|0||SLAGERIJ PIETERS|1300|0|0|0|1|56|0|470|123456789|",
                  "0|B|2010-05-10|60|0||SLAGERIJ PIETERS BON|0|0|0|0|1|0|0|0|123456789|",
                  "0|B|2010-05-10|50|0||DEB 78 FACT 490 EN 491|1300|0|0|0|1|78|0|491|123456789|",
                  "0|B|2010-05-10|100|0||DEB 78 FACT 490 EN 491|1300|0|0|0|1|78|0|490|123456789|",
                  "0|B|2010-05-10|44.44|0||GEEN REK TWEE|0|0|0|0|1|0|0|0|123456789|",
                  "0|B|2010-05-10|200|0||12/480|0|0|0|0|1|0|0|0|123456789|",
                  "0|B|2010-05-10|200|0||12/481|0|0|0|0|1|0|0|0|123456789|",
                  "0|B|2010-05-10|3|0||CRED 7 FACT 301|8100|2|0.52|0|1|0|7|0|123456789|",
                  "0|B|2010-05-10|0|100||CRED 7 FACT 301|1600|0|0|0|1|0|7|301|123456789|",
                  "0|B|2010-05-10|0|60||FACT 302|1600|0|0|444|1|0|8|302|123456789|",
                  "0|B|2010-05-10|0|70||BETALING|1600|0|0|444|1|0|8|305|123456789|",
                  "0|B|2010-05-10|0|40||X|1600|0|0|666|1|0|9|303|123456789|",
                  "0|B|2010-05-10|0|45||DRUKKERIJ PERS|1600|0|0|0|1|0|9|304|123456789|",
                  "0|B|2010-05-10|0|120||CRED 7 FACT 306|0|0|0|0|1|0|0|0|123456789|",
                  "0|B|2010-05-10|33|0||ONBEKEND 99|0|0|0|0|1|0|0|0|123456789|",
                  "0|B|2010-05-10|0|90||ENERGIE|0|0|0|200|1|0|0|0|123456789|",
                  "0|B|2010-05-11|0|750||HUUR MEI|0|0|0|100|1|0|0|0|123456789|",
                  "0|B|2010-05-10|0|2.5||PARKEREN|0|0|0|300|1|0|0|0|123456789|",
                  "0|B|2010-05-10|66|0||BON 0|1300|0|0|0|1|0|0|510|123456789|",
                  "0|B|2010-05-10|12.34|0||KLANT 95|1300|0|0|0|1|95|0|520|123456789|",
                  "0|B|2010-05-10|12.34|0||KLANT 96|0|0|0|0|1|0|0|0|123456789|",
                  "0|B|2010-05-10|50|0||KLANT 40|1300|0|0|0|1|40|0|530|123456789|",
                  "0|B|2010-05-10|20|0||KLANT 41|0|0|0|0|1|0|0|0|123456789|",
                  "0|B|2010-05-10|15|0||REF 000550|1300|0|0|0|1|42|0|550|123456789|",
                  "0|B|2010-05-10|16|0||NL91 99156000|1300|0|0|0|1|43|0|560|123456789|",
                  "0|B|2010-05-10|18|0||NR 580|1300|0|0|0|1|45|0|580|123456789|",
              }));
    // And none of the lines before them matched.
    EXPECT_FALSE(db().heeftRij(
        QStringLiteral("SELECT 1 FROM tblKop WHERE KopId > ? AND Omschrijving LIKE 'KAART%' AND Grootboekrekening <> 0"),
        {voor}));
}

TEST_F(BoekingTest, EenAfschriftOverEenKleineAdministratie)
{
    EenAfschrift(0);
}

// A long file reads what it asks for in larger blocks: the same rows.
TEST_F(BoekingTest, EenLangAfschriftOverEenKleineAdministratie)
{
    EenAfschrift(1000);
}

TEST_F(BoekingTest, VeleTegenrekeningenInEenRun)
{
    // A file of thousands of counter accounts finds the debtor of an
    // earlier line of its account as a file of a few does, also for an
    // account that only this run booked.
    factuur("V", 460, 34, 75);
    factuur("V", 461, 35, 60);
    factuur("V", 462, 35, 60);
    eerder(555, 34, 0);
    Transactie transactie(Init::Database_Administratie);
    Boeken boeken;
    EXPECT_TRUE(boeken.Boeking_Toevoegen(lijn("35/461", 60, 0, 777)));
    for (int i = 0; i < 2100; ++i)
        EXPECT_TRUE(boeken.Boeking_Toevoegen(lijn("KAART", 0, 1, 10000 + i)));
    EXPECT_TRUE(boeken.Boeking_Toevoegen(lijn("BETALING", 75, 0, 555)));
    EXPECT_TRUE(boeken.Boeking_Toevoegen(lijn("BETALING", 60, 0, 777)));
    const QStringList regels = bankregels();
    EXPECT_EQ(regels.mid(regels.size() - 2), (QStringList{QStringLiteral("1300|34|0|460|75.00|0.00|0|0.00"),
                                                          QStringLiteral("1300|35|0|462|60.00|0.00|0|0.00")}));
}

TEST(Bedragen, FormaatEnBtw)
{
    EXPECT_EQ(Formatteer_Bedrag(-12.3), QStringLiteral("-12.30"));
    EXPECT_EQ(Formatteer_Bedrag(1234.5), QStringLiteral("1234.50"));
    EXPECT_EQ(Formatteer_Bedrag(0), QStringLiteral("0.00"));
}

}  // namespace
