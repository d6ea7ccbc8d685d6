// The giro readers: Girotel lines, giro ASCII records, ING and Postbank
// MT940 into the giro journal; the hand-overs between them; the numbering
// of the giro journal by date; and the giro menu commands.
#include "data/DataTest.h"

#include "data/Import_Bestand.h"
#include "import/Giro.h"
#include "import/Importeren.h"
#include "import/Lezertest.h"
#include "platform/Opdrachtenregister.h"
#include "platform/Vensters.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Import;
using namespace Lezertest;

namespace {

// Reads the fixture as Latin-1 and splits it on CRLF, dropping empty lines, instead of going
// through Regels_Decoderen.
QStringList fixtureRegels(const char* naam)
{
    QFile f(fixture(naam));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << naam;
    return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// Records the giro questions and answers 41.
struct Girovrager : Vrager {
    QStringList vragen;
    // The plain statement-number question goes the same way as a Girotel giro question, so it is
    // logged too.
    qint64 Boekstuknummer(const QString& r) override { return Giro_Boekstuknummer(r, Girovraag::Girotel); }
    qint64 Afschriftnummer(const QString&, const QString&, qint64, bool) override { return 1; }
    qint64 Giro_Boekstuknummer(const QString& r, Girovraag v) override
    {
        vragen << (v == Girovraag::Girotel ? QStringLiteral("girotel ") : QStringLiteral("postbank ")) + r;
        return 42;
    }
};

// Joins account, ISO date, received, paid, counter account as a whole number, statement number and
// description with '|'. The two-argument arg fills %1 and %2, and each later arg fills the lowest
// placeholder left, as in "0001234567|2012-03-05|0|12.5|9876543|0|HUUR MAART".
QString tekst(const Afschriftregel& m)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(m.hoofdreknr, m.datum.toString(Qt::ISODate))
        .arg(m.ontvangen)
        .arg(m.betaald)
        .arg(qint64(m.tegenrekening))
        .arg(m.boekstuknr)
        .arg(m.omschrijving);
}

QStringList teksten(const Leesresultaat& r)
{
    QStringList uit;
    for (const Afschriftregel& m : r.regels)
        uit << tekst(m);
    return uit;
}

// A Girotel line of the given fields.
QString girotel(const QString& eigen, const QString& datum, const QString& tegen, const QString& bedrag,
                const QString& teken, const QString& omschrijving)
{
    // Fixed columns: own account at 0-9, date at 10-17, blanks at 18-23, counter account
    // zero-padded at 24-33, blanks at 34-85, amount zero-padded at 86-97, sign at 98, a blank at
    // 99 and the description from 100.
    return eigen.leftJustified(10) + datum + QString(6, QLatin1Char(' ')) + tegen.rightJustified(10, QLatin1Char('0')) +
           QString(52, QLatin1Char(' ')) + bedrag.rightJustified(12, QLatin1Char('0')) + teken + QLatin1Char(' ') +
           omschrijving;
}

TEST(GiroLezers, DeVierIndelingen)
{
    // Each case pairs a reader and a fixture with the lines it must yield, the questions it must
    // ask and the start number it reports.
    struct Geval {
        Leesresultaat (*lezer)(const QStringList&, Vrager&);
        const char* bestand;
        QStringList verwacht;
        QStringList vragen;
        qint64 start;
    } gevallen[] = {
        {Postbank_Girotel,
         "girotel.txt",
         {QStringLiteral("0001234567|2012-03-05|0|12.5|9876543|0|BAKKERIJ DE KORST AMSTERDAMFACTUUR 12"),
          QStringLiteral("0001234567|2012-03-06|100|0|123456789|0|KLANT O BRIEN")},
         {QStringLiteral("girotel 0001234567")},
         42},
        // Read by the Girotel reader, which hands the records over.
        {Postbank_Girotel,
         "giro_ascii.txt",
         {QStringLiteral("0001234567|2012-03-05|0|12.5|9876543|0|HUUR MAART"),
          QStringLiteral("0001234567|2012-03-06|0|7.25|0|0|PINBETALING SUPERMARKTUTRECHT"),
          QStringLiteral("0007654321|2012-03-07|100|0|123456789|0|KLANTFACTUUR 2012-001 DANK U")},
         // Asked on the first line, and the answer handed over.
         {QStringLiteral("girotel 0001234567")},
         42},
        // The first mutation takes the number of the second statement; a
        // ":86:" after the closing balance changes nothing.
        {ING_Giro_MT940,
         "ing_giro.txt",
         {QStringLiteral("0001234567|2012-03-01|0|12.5|987654321|11|BAKKERIJ DE KORST"),
          QStringLiteral("0001234567|2012-03-02|100|0|123456789|11|KLANT FACTUUR 7"),
          QStringLiteral("0001234567|2012-03-05|0|7.25|1234999|12|2INGB0001234999 BETAALPAKKET")},
         {},
         0},
        {Postbank_MT940,
         "postbank_mt940.txt",
         {QStringLiteral("0001234567|2012-03-01|0|12.5|987654321|0|BAKKERIJDE KORST AMSTERDAM"),
          QStringLiteral("0001234567|2012-03-02|100|0|123456789|0|KLANT FACTUUR 7")},
         {QStringLiteral("postbank 0001234567")},
         42},
    };
    // A fresh asker for each case starts its log of questions empty.
    for (const Geval& g : gevallen) {
        Girovrager v;
        const Leesresultaat r = g.lezer(fixtureRegels(g.bestand), v);
        EXPECT_EQ(r.einde, Einde::Gelezen) << g.bestand << " " << r.reden.toStdString();
        EXPECT_EQ(teksten(r), g.verwacht) << g.bestand;
        EXPECT_EQ(v.vragen, g.vragen) << g.bestand;
        EXPECT_EQ(r.startnummer, g.start) << g.bestand;
    }
}

TEST(GiroLezers, OverdrachtWeigeringEnFouten)
{
    // The cases below break one column of this line each: 24-33 blanked is the counter account,
    // 10-17 the date with month 13, 86-95 an amount holding a letter, and 98 the sign.
    const QString goed = girotel(QStringLiteral("0001234567"), QStringLiteral("20120305"), QStringLiteral("9876543"),
                                 QStringLiteral("1250"), QStringLiteral("A"), QStringLiteral("HUUR"));
    struct Geval {
        Leesresultaat (*lezer)(const QStringList&, Vrager&);
        QStringList regels;
        Einde einde;
        qint64 regel;
    } gevallen[] = {
        // ING at positions 8-10: the ING giro reader's file.
        {Postbank_Girotel, {QStringLiteral("0000 01INGBNL2AXXXX00001"), QStringLiteral(":20:X")}, Einde::Overdragen, 1},
        // A present value that does not convert is reported with its line.
        {Postbank_Girotel, {goed, QString(goed).replace(24, 10, QStringLiteral("          "))}, Einde::Fout, 2},
        {Postbank_Girotel, {goed, QString(goed).replace(10, 8, QStringLiteral("20121305"))}, Einde::Fout, 2},
        {Postbank_Girotel, {goed, QString(goed).replace(86, 10, QStringLiteral("00000X0012"))}, Einde::Fout, 2},
        {Postbank_Girotel, {goed, QString(goed).replace(98, 1, QStringLiteral("X"))}, Einde::Fout, 2},
        // Too short for Girotel and no giro record either: the giro ASCII
        // reader reports where the file ends inside a record.
        {Postbank_Girotel, {goed, QStringLiteral("0001234567201203")}, Einde::Fout, 2},
        // Giro ASCII: a conversion failure is reported, not the rest dropped.
        {Postbank_Girotel,
         {QStringLiteral("000123456720120305      0009876543HUUR MAART000000001250A "), QStringLiteral("EUR"),
          QStringLiteral("000123456720120399      0009876543HUUR APRIL000000001250A "), QStringLiteral("EUR")},
         Einde::Fout,
         3},
        {Postbank_Girotel,
         {QStringLiteral("000123456720120305      0009876543HUUR MAART000000001250A ")},
         Einde::Fout,
         1},
        {ING_Giro_MT940, {QStringLiteral("0000 01PSTBNL21"), QStringLiteral(":25:1")}, Einde::Geweigerd, 1},
        {ING_Giro_MT940,
         {QStringLiteral("ING"), QStringLiteral(":28C:12A"), QStringLiteral(":60F:C120301EUR1,00")},
         Einde::Fout,
         2},
        {ING_Giro_MT940,
         {QStringLiteral("ING"), QStringLiteral(":60F:C120301EUR1,00"), QStringLiteral(":61:120301D1,00NTRF"),
          QStringLiteral(":86:PABC DEF    NAAM")},
         Einde::Fout,
         4},
        // A mutation with no opening balance before or after it has no date.
        {ING_Giro_MT940, {QStringLiteral("ING"), QStringLiteral(":61:120301D1,00NTRF")}, Einde::Fout, 2},
        {Postbank_MT940, {QStringLiteral("0000 01INGBNL2A"), QStringLiteral(":25:1")}, Einde::Geweigerd, 1},
        {Postbank_MT940,
         {QStringLiteral("PSTB"), QStringLiteral(":25:1"), QStringLiteral(":61:120301D1,00TRF")},
         Einde::Fout,
         3},
    };
    // Every case must end without lines, and its reported line must be the one the case names.
    for (const Geval& g : gevallen) {
        Girovrager v;
        const Leesresultaat r = g.lezer(g.regels, v);
        EXPECT_EQ(r.einde, g.einde) << g.regels.join(QLatin1Char('/')).toStdString();
        EXPECT_EQ(r.regel, g.regel) << g.regels.join(QLatin1Char('/')).toStdString();
        EXPECT_TRUE(r.regels.empty());
        // A reason is given exactly when the outcome is Fout; a hand-over or a refusal has none.
        EXPECT_EQ(r.reden.isEmpty(), g.einde != Einde::Fout);
    }
}

// A giro account written as its IBAN (bank code INGB, account "000" and the
// giro number) is the account of its ten digits in every giro reader, with
// the one question and numbering of that account; an IBAN of an INGB bank
// account or of another bank is no giro number and stays as written.
TEST(GiroLezers, EenGiroIbanIsHetGironummer)
{
    const struct {
        Leesresultaat (*lezer)(const QStringList&, Vrager&);
        const char* eigen;
        const char* opgeslagen;
    } gevallen[] = {
        {Postbank_MT940, "NL12INGB0001234567", "0001234567"},
        {Postbank_MT940, "nl12ingb0001234567", "0001234567"},
        {Postbank_MT940, "NL12 INGB 0001 2345 67", "0001234567"},
        {Postbank_MT940, "1234567", "0001234567"},
        {Postbank_MT940, "NL12INGB0123456789", "NL12INGB0123456789"},
        {Postbank_MT940, "NL12RABO0001234567", "NL12RABO0001234567"},
        {ING_Giro_MT940, "NL12INGB0001234567", "0001234567"},
        {ING_Giro_MT940, "0001234567", "0001234567"},
    };
    for (const auto& g : gevallen) {
        const QString eigen = QStringLiteral(":25:") + QLatin1String(g.eigen);
        // The Postbank file needs only its header before the mutation. The ING file also gets a
        // statement number and an opening balance, which gives the mutation its date.
        const QStringList regels =
            g.lezer == Postbank_MT940
                ? QStringList{QStringLiteral("PSTB"), eigen, QStringLiteral(":61:120301D1,00NTRF"),
                              QStringLiteral(":86:D KOSTEN BETAALREKENING")}
                : QStringList{QStringLiteral("ING"), eigen, QStringLiteral(":28C:3"),
                              QStringLiteral(":60F:C120301EUR1,00"), QStringLiteral(":61:120301D1,00NTRF"),
                              QStringLiteral(":86:D          NAAM")};
        Girovrager v;
        const Leesresultaat r = g.lezer(regels, v);
        ASSERT_EQ(r.einde, Einde::Gelezen) << g.eigen << " " << r.reden.toStdString();
        ASSERT_EQ(r.regels.size(), 1u) << g.eigen;
        EXPECT_EQ(r.regels.front().hoofdreknr, QLatin1String(g.opgeslagen)) << g.eigen;
        // Only the Postbank case checks the question, which must name the account in its stored
        // ten-digit form.
        if (g.lezer == Postbank_MT940) {
            EXPECT_EQ(v.vragen, QStringList{QStringLiteral("postbank ") + QLatin1String(g.opgeslagen)}) << g.eigen;
        }
    }
}

// Every run of blanks in a giro description becomes one blank.
TEST(GiroLezers, BlankenSamenvoegen)
{
    // Only spaces are merged: the tab in the last case stays, with one space on each side of it.
    const struct {
        const char* in;
        const char* uit;
    } gevallen[] = {
        {"", ""},
        {"GEEN DUBBELE", "GEEN DUBBELE"},
        {"A  B", "A B"},
        {"A   B    C     D", "A B C D"},
        {"  VOOR", " VOOR"},
        {"ACHTER      ", "ACHTER "},
        {"      ", " "},
        {"A \t  B", "A \t B"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(Import::Blanken_Samenvoegen(QString::fromUtf8(g.in)), QString::fromUtf8(g.uit)) << '"' << g.in << '"';
}

TEST(GiroLezers, DatumEnOmschrijvingVanEenMutatie)
{
    struct Geval {
        Leesresultaat (*lezer)(const QStringList&, Vrager&);
        QStringList regels;
        QStringList verwacht;
    } gevallen[] = {
        // ING giro: a ":61:" before the first opening balance takes its date.
        {ING_Giro_MT940,
         {QStringLiteral("ING"), QStringLiteral(":28C:3"), QStringLiteral(":61:120301D1,00NTRF"),
          QStringLiteral(":86:D          NAAM"), QStringLiteral(":60F:C120309EUR1,00")},
         {QStringLiteral("|2012-03-09|0|1|0|3|NAAM")}},
        // Postbank: each mutation its own date, also when "-XXX" ends it; a
        // line repeating the whole description is not added again.
        {Postbank_MT940,
         {QStringLiteral("PSTB"), QStringLiteral(":61:120301D1,00NTRF"), QStringLiteral(":86:D KOSTEN BETAALREKENING"),
          QStringLiteral(" D KOSTEN BETAALREKENING"), QStringLiteral("MAART"), QStringLiteral("-XXX"),
          QStringLiteral(":61:120302C2,00NTRF"), QStringLiteral(":86:P000012345 O'BRIEN"), QStringLiteral("HUUR")},
         {QStringLiteral("|2012-03-01|0|1|0|0|D KOSTEN BETAALREKENING MAART"),
          QStringLiteral("|2012-03-02|2|0|12345|0|O'BRIEN HUUR")}},
    };
    for (const Geval& g : gevallen) {
        Girovrager v;
        const Leesresultaat r = g.lezer(g.regels, v);
        EXPECT_EQ(r.einde, Einde::Gelezen) << r.reden.toStdString();
        EXPECT_EQ(teksten(r), g.verwacht);
    }
}

class GiroTest : public DataTest {
protected:
    // Returns the giro lines of the test administration only, ordered by date and then by
    // insertion, each as "account|date|number".
    QStringList giroregels()
    {
        return rijen(QStringLiteral("SELECT Hoofdreknr, Datum, Boekstuknr FROM tblKop WHERE Dagboektype = 'G' "
                                    "AND Klantnr = ? ORDER BY Datum, KopId"),
                     {Init::Klantnr});
    }
};

// Numbers go by date across all accounts: lines of one date share a number, whatever their
// account. With start 42, both lines of 02-01 get 42 and 02-03 gets 43.
TEST_F(GiroTest, HernummerenPerDatumOverAlleRekeningen)
{
    struct Geval {
        qint64 start;
        bool genummerd;  // a numbered giro line of 2012-01-31 with 7 stands
        QStringList verwacht;
    } gevallen[] = {
        {42, true, {"B|2012-01-31|7", "A|2012-02-01|42", "B|2012-02-01|42", "A|2012-02-03|43"}},
        {0, true, {"B|2012-01-31|7", "A|2012-02-01|8", "B|2012-02-01|8", "A|2012-02-03|9"}},
        {0, false, {"A|2012-02-01|1", "B|2012-02-01|1", "A|2012-02-03|2"}},
    };
    for (const Geval& g : gevallen) {
        // Each case starts from an empty table, so no line of an earlier case is counted.
        db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
        if (g.genummerd)
            regel({.dagboektype = "G", .boekstuknr = 7, .datum = "2012-01-31", .hoofdreknr = "B"});
        regel({.dagboektype = "G", .datum = "2012-02-03", .hoofdreknr = "A"});
        regel({.dagboektype = "G", .datum = "2012-02-01", .hoofdreknr = "A"});
        regel({.dagboektype = "G", .datum = "2012-02-01", .hoofdreknr = "B"});
        // Neither a bank line nor another administration's giro line.
        regel({.dagboektype = "B", .datum = "2012-02-01", .hoofdreknr = "A"});
        regel({.dagboektype = "G", .datum = "2012-02-01", .hoofdreknr = "A", .klantnr = 99});
        Giro_Hernummeren(g.start);
        // Only the leading rows are compared, as many as the case expects.
        EXPECT_EQ(giroregels().mid(0, g.verwacht.size()), g.verwacht) << g.start;
        // The bank line and the other administration's giro line keep their number 0.
        EXPECT_EQ(rijen(QStringLiteral("SELECT Boekstuknr FROM tblKop WHERE Dagboektype = 'B' OR Klantnr = 99")),
                  (QStringList{"0", "0"}));
    }
}

TEST_F(GiroTest, GirotelVraagtEnNummertVanafHetAntwoord)
{
    // An unnumbered giro line of another account is numbered with the new ones.
    regel({.dagboektype = "G", .boekstuknr = 40, .datum = "2012-03-01", .hoofdreknr = "0001234567"});
    regel({.dagboektype = "G", .datum = "2012-03-04", .hoofdreknr = "0007654321"});
    // The first, empty answer makes the same question come again, which is why two identical
    // questions are expected. The answer 41 makes the next number 42.
    meldingen.invoerAntwoorden << QString() << QStringLiteral("41");
    const Uitslag uitslag = Importeren(*Formaat_Van(QStringLiteral("mnuPostbankMut")), fixture("girotel.txt"));
    EXPECT_EQ(uitslag.gelezen, 2);
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(QLatin1Char('\n')).toStdString();
    const QString vraag = QStringLiteral("Importeren Giroboek|Laatste boekstuknummer van bankrekening 0001234567?|40");
    EXPECT_EQ(meldingen.invoerVragen, (QStringList{vraag, vraag}));
    // The line numbered 40 keeps its number, and the unnumbered line of the other account takes 42
    // ahead of the two new lines of later dates.
    EXPECT_EQ(giroregels(), (QStringList{"0001234567|2012-03-01|40", "0007654321|2012-03-04|42",
                                         "0001234567|2012-03-05|43", "0001234567|2012-03-06|44"}));
}

// An empty file asks nothing and reports it is empty, yet renumbering still runs. The unnumbered
// line of 01-15 gets 6, one past the highest number 5, even though it lies before that line's
// date.
TEST_F(GiroTest, LeegBestandVraagtNietsEnNummertToch)
{
    regel({.dagboektype = "G", .boekstuknr = 5, .datum = "2012-02-01", .hoofdreknr = "0001234567"});
    regel({.dagboektype = "G", .datum = "2012-01-15", .hoofdreknr = "0001234567"});
    const QString p = pad(QStringLiteral("leeg.txt"));
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const Uitslag uitslag = Importeren(*Formaat_Van(QStringLiteral("mnuPostbankMut")), p);
    EXPECT_EQ(uitslag.gelezen, 0);
    EXPECT_TRUE(meldingen.invoerVragen.isEmpty());
    EXPECT_EQ(meldingen.teksten(), QStringList{Importbestand::Melding_Leeg(p)});
    EXPECT_EQ(giroregels(), (QStringList{"0001234567|2012-01-15|6", "0001234567|2012-02-01|5"}));
}

// The question proposes 16, the latest number of the account, and the two new lines are numbered
// 18 and 19 after the answer 17.
TEST_F(GiroTest, PostbankVraagtEenmaalEnNummertVanafHetAntwoord)
{
    regel({.dagboektype = "G", .boekstuknr = 16, .datum = "2012-02-01", .hoofdreknr = "0001234567"});
    meldingen.invoerAntwoorden << QStringLiteral("17");
    const Uitslag uitslag = Importeren(*Formaat_Van(QStringLiteral("mnuPostbank_MT940")), fixture("postbank_mt940.txt"));
    EXPECT_EQ(uitslag.gelezen, 2);
    EXPECT_EQ(meldingen.invoerVragen,
              QStringList{QStringLiteral("Importeren Bankboek|Laatste boekstuknummer van girorekening 0001234567?|16")});
    EXPECT_EQ(giroregels(),
              (QStringList{"0001234567|2012-02-01|16", "0001234567|2012-03-01|18", "0001234567|2012-03-02|19"}));
}

// One giro account in four files: Girotel lines and the giro journal CSV
// write it with ten digits, a Postbank MT940 file with ":25:0001234567" or
// with ":25:1234567". Each stores it in one form: an import proposes the
// number of the account's latest line from the imports before it, and the
// Postbank lines read again under the short account are found present.
TEST_F(GiroTest, VierBestandenEenRekening)
{
    QFile postbank(fixture("postbank_mt940.txt"));
    ASSERT_TRUE(postbank.open(QIODevice::ReadOnly));
    const QByteArray kort = postbank.readAll();
    // The fixture must hold the short account form, or the replace below would change nothing.
    ASSERT_TRUE(kort.contains(":25:1234567\r\n"));
    const QString lang = schrijven(QStringLiteral("lang.txt"),
                                   QByteArray(kort).replace(":25:1234567", ":25:0001234567"));

    meldingen.invoerAntwoorden << QStringLiteral("10") << QStringLiteral("12") << QStringLiteral("14");
    EXPECT_EQ(Importeren(*Formaat_Van(QStringLiteral("mnuPostbankMut")), fixture("girotel.txt")).gelezen, 2);
    EXPECT_EQ(Importeren(*Formaat_Van(QStringLiteral("mnuPostbank_MT940")), lang).gelezen, 2);
    // The same lines under the short account are found present, so their count is not checked; its
    // question again proposes 12.
    Importeren(*Formaat_Van(QStringLiteral("mnuPostbank_MT940")), fixture("postbank_mt940.txt"));
    // Lines of forty fields, as the export writes them.
    meldingen.bestandAntwoorden << schrijven(QStringLiteral("giro.csv"),
                                             "0,G,20,3,2012,15,Afschrift,07032012" + QByteArray(32, ',') + "\r\n" +
                                                 "1,G,20,3,2012,15,Huur,07032012,4100,,,,-40.00,1234567" +
                                                 QByteArray(26, ',') + "\r\n");
    ASSERT_TRUE(Opdrachtenregister::Uitvoeren(QStringLiteral("mnuImporterenGiroboek")));

    const QString vraag = QStringLiteral("Importeren Bankboek|Laatste boekstuknummer van girorekening 0001234567?|12");
    EXPECT_EQ(meldingen.invoerVragen,
              (QStringList{QStringLiteral("Importeren Giroboek|Laatste boekstuknummer van bankrekening 0001234567?|0"),
                           vraag, vraag}));
    EXPECT_EQ(giroregels(), (QStringList{"0001234567|2012-03-01|13", "0001234567|2012-03-02|14",
                                         "0001234567|2012-03-05|11", "0001234567|2012-03-06|12",
                                         "0001234567|2012-03-07|15"}));
}

// A second import of the same file adds nothing: every line read is counted as not processed, and
// the number of giro lines stays the same.
TEST_F(GiroTest, TweedeImportVoegtNietsToeEnIngGiroBewaartDeNummers)
{
    struct Geval {
        const char* item;
        const char* bestand;
        int regels;
    } gevallen[] = {
        {"mnuPostbankMut", "girotel.txt", 2},
        {"mnuPostbankMut", "giro_ascii.txt", 3},
        {"mnuPostbankMut", "ing_giro.txt", 3},
        {"mnuPostbank_MT940", "postbank_mt940.txt", 2},
    };
    for (const Geval& g : gevallen) {
        db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
        for (int keer = 0; keer < 2; ++keer) {
            meldingen.invoerAntwoorden << QStringLiteral("0");
            const Uitslag uitslag = Importeren(*Formaat_Van(QLatin1String(g.item)), fixture(g.bestand));
            EXPECT_EQ(uitslag.gelezen, g.regels) << g.bestand;
            EXPECT_EQ(uitslag.nietVerwerkt, keer == 0 ? 0 : g.regels) << g.bestand;
            EXPECT_EQ(tel(db(), QStringLiteral("tblKop"), QStringLiteral("Dagboektype = 'G'")), g.regels) << g.bestand;
        }
    }
    // The last file was ING giro: its own statement numbers, nothing renumbered.
    db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
    // ING giro lines keep the statement numbers of their file, 11, 11 and 12, and are not
    // renumbered from an answer.
    Importeren(*Formaat_Van(QStringLiteral("mnuPostbankMut")), fixture("ing_giro.txt"));
    EXPECT_EQ(rijen(QStringLiteral("SELECT Boekstuknr FROM tblKop WHERE Dagboektype = 'G' ORDER BY Datum")),
              (QStringList{"11", "11", "12"}));
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(QLatin1Char('\n')).toStdString();
}

TEST_F(GiroTest, FoutMeldtBestandEnRegelEnSchrijftNiets)
{
    const QString p = pad(QStringLiteral("giro.txt"));
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The second record has day 32, so the error lands on its line, the third of the file.
    f.write("000123456720120305      0009876543HUUR MAART000000001250A \r\nEUR\r\n"
            "000123456720120332      0009876543HUUR APRIL000000001250A \r\nEUR\r\n");
    f.close();
    // An unnumbered giro line already present shows whether any renumbering happens.
    regel({.dagboektype = "G", .datum = "2012-01-01", .hoofdreknr = "0001234567"});
    // The statement number is asked on the first line, before the records
    // are handed over.
    meldingen.invoerAntwoorden << QStringLiteral("0");
    Importeren(*Formaat_Van(QStringLiteral("mnuPostbankMut")), p);
    ASSERT_EQ(meldingen.berichten.size(), 1);
    EXPECT_TRUE(meldingen.berichten[0].tekst.startsWith(QStringLiteral("Regel 3 van het bestand ")))
        << meldingen.berichten[0].tekst.toStdString();
    // The only row left still has 0: after the error no line is written and none is renumbered.
    EXPECT_EQ(rijen(QStringLiteral("SELECT Boekstuknr FROM tblKop")), QStringList{QStringLiteral("0")});
}

// Stands in for the giro overview: records what the command hands it.
class Girooverzicht : public QWidget {
    Q_OBJECT
public:
    QStringList aanroepen;
    Q_INVOKABLE void Velden_Initialiseren() { aanroepen << QStringLiteral("Velden_Initialiseren"); }
    // Only the SQL of the query is recorded, so the test can check the giro filter.
    Q_INVOKABLE void Vernieuwen(const Zoekvraag& vraag) { aanroepen << vraag.sql; }
};

TEST_F(GiroTest, NaDeImportHetGirooverzichtZonderVeldenInitialiseren)
{
    // Every lookup of the giro overview creates one of these test windows.
    Vensters::Registreren(QStringLiteral("frmGiroboekOvz"), [] { return new Girooverzicht; });
    for (const char* item : {"mnuPostbankMut", "mnuPostbank_MT940"}) {
        EXPECT_TRUE(Opdrachtenregister::Uitvoeren(QLatin1String(item)));  // the dialog is cancelled
        auto* overzicht = qobject_cast<Girooverzicht*>(Vensters::Zoeken(QStringLiteral("frmGiroboekOvz")));
        ASSERT_NE(overzicht, nullptr);
        EXPECT_EQ(Vensters::Veld(overzicht, "Tag"), QStringLiteral("Giroboek - Afschriftnummers"));
        EXPECT_EQ(Vensters::Veld(overzicht, "txtSysteem"), QStringLiteral("Giroboek"));
        EXPECT_EQ(Vensters::Veld(overzicht, "txtDagboektype"), QStringLiteral("G"));
        // Exactly one call, the refresh with the giro filter, and no field initialisation.
        ASSERT_EQ(overzicht->aanroepen.size(), 1);
        EXPECT_TRUE(overzicht->aanroepen[0].contains(QStringLiteral("Dagboektype = 'G'")));
        // Removing every window lets the next menu item find a fresh overview with an empty log.
        Vensters::Alle_Verwijderen();
    }
}

}  // namespace

#include "Giro_test.moc"
