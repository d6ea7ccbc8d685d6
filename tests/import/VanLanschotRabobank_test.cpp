// The Van Lanschot and Rabobank statement readers: the values of each
// layout, the hand-overs between the layouts of one bank, refusals and the
// line a failure names; then the menu items' chains through the import.
#include "data/DataTest.h"

#include "core/Init.h"
#include "import/Importeren.h"
#include "import/Lezertest.h"
#include "import/Mt940.h"
#include "import/Regellezers.h"
#include "platform/Opdrachtenregister.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Import;
using namespace Lezertest;

namespace {

// "datum|ontvangen|betaald|tegenrekening|omschrijving|eigen rekening"
QStringList tekst(const Leesresultaat& r)
{
    // Writes each row as one line; the counter account is cast to qint64 because QString::arg on a
    // double writes at most six significant digits by default, turning 987654321 into exponent
    // form, while 12.34 and 1234.5 print as written.
    QStringList uit;
    for (const Afschriftregel& m : r.regels)
        uit << QStringLiteral("%1|%2|%3|%4|%5|%6")
                   .arg(m.datum.toString(Qt::ISODate))
                   .arg(m.ontvangen)
                   .arg(m.betaald)
                   .arg(qint64(m.tegenrekening))
                   .arg(m.omschrijving, m.hoofdreknr);
    return uit;
}

// ---- Van Lanschot -------------------------------------------------------------

TEST(VanLanschotCebu, MutatiesVanEenBestand)
{
    Stubvrager v;
    // ":25:0012345678" gives own account 12345678; an untagged line is added after a blank, a
    // further ":86:" with its own leading blank; the ":86:" after ":62F:" is not read; the second
    // ":25:" gives its rows own account 87654321.
    const Leesresultaat r = VanLanschot_MT940(
        regels({"{1:F01CEBUNL2AXXX0000000000}", ":25:0012345678", ":28C:00001", ":60F:C100502EUR1000,00",
                ":61:100503D12,34NTRFNONREF", ":86:P987654321 BAKKERIJ DE KORST", "FACTUUR 17",
                ":61:100504C1234,50NMSC", ":86:0123456789 KLANT BV", ":86: FACTUUR 2010-8",
                ":62F:C100504EUR2222,16", ":86:NA HET SLOTSALDO", "-XXX", ":25:0087654321",
                ":61:100505C1,00NMSC"}),
        v);
    ASSERT_EQ(r.einde, Einde::Gelezen);
    EXPECT_EQ(tekst(r), (QStringList{QStringLiteral("2010-05-03|0|12.34|987654321|BAKKERIJ DE KORST FACTUUR 17|12345678"),
                                     QStringLiteral("2010-05-04|1234.5|0|123456789|KLANT BV FACTUUR 2010-8|12345678"),
                                     QStringLiteral("2010-05-05|1|0|0||87654321")}));
    // Asked once per run, for the first account.
    EXPECT_EQ(v.vragen, QStringList{QStringLiteral("12345678")});
}

// The expected values fit a counter account field of the first ten characters: "P123456789" and
// "0123456789" are ten, as are "DIVERSE KO" and "C BETALING", so those two give counter account 0
// and only the rest, trimmed, is the text.
TEST(VanLanschotCebu, TegenrekeningVeldVoorDeOmschrijving)
{
    struct Geval {
        const char* regel;
        double tegenrekening;
        const char* omschrijving;
    } gevallen[] = {
        {":86:P123456789 NAAM", 123456789, "NAAM"},
        {":86:0123456789 NAAM", 123456789, "NAAM"},
        {":86:DIVERSE KOSTEN", 0, "STEN"},
        {":86:C BETALING   ONLINE", 0, "ONLINE"},
    };
    for (const Geval& g : gevallen) {
        Stubvrager v;
        const Leesresultaat r =
            VanLanschot_MT940(regels({"CEBU", ":25:0012345678", ":61:100503D12,34NTRFNONREF", g.regel}), v);
        ASSERT_EQ(r.einde, Einde::Gelezen) << g.regel;
        ASSERT_EQ(r.regels.size(), 1u) << g.regel;
        EXPECT_EQ(r.regels[0].tegenrekening, g.tegenrekening) << g.regel;
        EXPECT_EQ(r.regels[0].omschrijving, QString::fromUtf8(g.omschrijving)) << g.regel;
    }
}

// No "CEBU" header, an ":86:" shorter than the counter account field, an unknown mark, and a
// ":61:" ending at the amount: each is handed over with no rows.
TEST(VanLanschotCebu, VreemdOfOnleesbaarGaatNaarDeTweedeOpmaak)
{
    const QStringList gevallen[] = {
        regels({":20:VLB", ":25:FVLBNL0000000012345678", ":61:1005030503C1234,50NMSC//P123456789"}),
        regels({"CEBU", ":25:0012345678", ":61:100503D12,34NTRFNONREF", ":86:KORT"}),
        regels({"CEBU", ":25:0012345678", ":61:100503X12,34NTRFNONREF"}),
        regels({"CEBU", ":25:0012345678", ":61:100503D12,34"}),
    };
    for (const QStringList& r : gevallen) {
        Stubvrager v;
        const Leesresultaat gelezen = VanLanschot_MT940(r, v);
        EXPECT_EQ(gelezen.einde, Einde::Overdragen) << r.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(gelezen.regels.empty());
    }
}

TEST(VanLanschotNs, MutatiesVanEenBestand)
{
    Stubvrager v;
    // "FVLBNL0000000012345678" gives own account 12345678; the ":61:" lines carry the counter
    // account after "//", which gives 0 for "//D" and for a line without "//".
    const Leesresultaat r = VanLanschot_MT940_NS(
        regels({":20:VLB100503", ":25:FVLBNL0000000012345678", ":28:00001", ":60F:C100502EUR1000,00", ":NS:",
                ":61:1005030503C1234,50NMSC//P123456789", ":86:P123456789 KLANT BV >20FACTUUR 8",
                ":61:1005040504D12,34NTRF//0987654321", ":86:0987654321 BAKKERIJ", " >20 FACTUUR 0987654321 17",
                "2300 REF", ":61:1005050505D2,00NTRF//D", ":86:KOSTEN 000>00 P000000000",
                ":61:1005060506D3,00NTRF//NL91ABNA0417164300", ":86:NL91ABNA0417164300 ANDERE BANK",
                ":86:                                                 >31MEER TEKST",
                ":61:1005070507C4,00NTRF", ":86:ZONDER REKENING", ":62F:C100504EUR2222,16"}),
        v);
    ASSERT_EQ(r.einde, Einde::Gelezen) << r.reden.toStdString();
    // The ">20" marks go from the text; in the second row the counter account's digits go too,
    // leaving two blanks, and the untagged "2300 REF" is not added; the text after ">31" is glued
    // on with no blank.
    EXPECT_EQ(tekst(r), (QStringList{QStringLiteral("2010-05-03|1234.5|0|123456789|KLANT BV FACTUUR 8|12345678"),
                                     QStringLiteral("2010-05-04|0|12.34|987654321|BAKKERIJ FACTUUR  17|12345678"),
                                     QStringLiteral("2010-05-05|0|2|0|KOSTEN|12345678"),
                                     QStringLiteral("2010-05-06|0|3|417164300|ANDERE BANKMEER TEKST|12345678"),
                                     QStringLiteral("2010-05-07|4|0|0|ZONDER REKENING|12345678")}));
    EXPECT_EQ(v.vragen, QStringList{QStringLiteral("12345678")});
}

TEST(VanLanschotNs, WeigeringEnFoutMetRegel)
{
    struct Geval {
        QStringList regels;
        Einde einde;
        qint64 regel;
    } gevallen[] = {
        {regels({":20:X", ":25:INGBNL2A0001234567", ":61:1005030503C1,00NMSC//P123456789"}), Einde::Geweigerd, 2},
        // A damaged line before the other bank's account is the failure.
        {regels({":25:FVLBNL0000000012345678", ":61:1005030503X1,00NMSC", ":25:INGBNL2A0001234567"}), Einde::Fout, 2},
        {regels({":25:FVLBNL0000000012345678", ":61:1005030503C1,00NMSC", ":86:KOSTEN", ":86:KORT"}), Einde::Fout, 4},
        {regels({":25:FVLBNL0000000012345678", ":61:1005030503C1,00NMSC//P123456789", ":86:NL91ABNA04"}),
         Einde::Fout, 3},
        {regels({":25:FVLBNL0000000012345678", ":61:1013320503C1,00NMSC"}), Einde::Fout, 2},
    };
    for (const Geval& g : gevallen) {
        Stubvrager v;
        const Leesresultaat r = VanLanschot_MT940_NS(g.regels, v);
        EXPECT_EQ(r.einde, g.einde) << g.regels.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(r.regel, g.regel) << g.regels.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(r.regels.empty());
        // Only a failure is required to give a reason.
        if (g.einde == Einde::Fout) {
            EXPECT_FALSE(r.reden.isEmpty());
        }
    }
}

// ---- Rabobank -----------------------------------------------------------------

// Writes t at position pos (from 1) of r, padding with blanks.
QString zet(QString r, int pos, const QString& t)
{
    // The line is widened first, so that replace overwrites exactly t.size() characters at that
    // position instead of running past the end.
    if (r.size() < pos - 1 + t.size())
        r = r.leftJustified(pos - 1 + int(t.size()));
    r.replace(pos - 1, t.size(), t);
    return r;
}

// A fixed-column line.
QString vast(const char* teken, const char* heel, const char* tegen, const char* datum, const char* oms1 = "OMSCHRIJVING",
             const char* oms2 = "")
{
    // Columns: own account 1-10, mark 22, whole amount 23-33, a point at 34 and the cents "50" at
    // 35-36 ("00000000012" gives 12.50), counter account from 37, first description 47-70, date
    // 71-78, second description from 86.
    QString r = zet({}, 1, QStringLiteral("0123456789"));
    r = zet(r, 22, QLatin1String(teken));
    r = zet(r, 23, QLatin1String(heel));
    r = zet(r, 34, QStringLiteral("."));
    r = zet(r, 35, QStringLiteral("50"));
    r = zet(r, 37, QLatin1String(tegen));
    // An empty oms1 leaves columns 47-70 to whatever the counter account wrote: the 18 characters
    // of "NL91ABNA0417164300" fill 37-54, so 47-54 hold "17164300", the description expected in
    // the IBAN case.
    if (*oms1)
        r = zet(r, 47, QString::fromUtf8(oms1).leftJustified(24));
    r = zet(r, 71, QLatin1String(datum));
    return zet(r, 86, QString::fromUtf8(oms2));
}

// A record of the record layout.
QString record(const char* soort, const char* tekst)
{
    // The own account at 1-10, the record kind at column 24 and the record's text from column 25.
    return zet(zet(QStringLiteral("0123456789"), 24, QLatin1String(soort)), 25, QString::fromUtf8(tekst));
}

QString mutatierecord(const char* tegen, const char* oms, const char* teken, const char* datum)
{
    // A kind "2" record: counter account from 39, description 49-72, whole amount 73-84 with cents
    // 85-86 (twelve digits and "50" give 12.50), the mark at 87 and a yymmdd date from 88.
    QString r = record("2", "");
    r = zet(r, 39, QLatin1String(tegen));
    r = zet(r, 49, QString::fromUtf8(oms).leftJustified(24));
    r = zet(r, 73, QStringLiteral("000000000012"));
    r = zet(r, 85, QStringLiteral("50"));
    r = zet(r, 87, QLatin1String(teken));
    return zet(r, 88, QLatin1String(datum));
}

TEST(RabobankVast, KolommenVanEenRegel)
{
    struct Geval {
        QString regel;
        const char* uit;
    } gevallen[] = {
        {vast("D", "00000000012", "P123456789", "20120305", "BAKKERIJ", "FACTUUR 17"),
         "2012-03-05|0|12.5|123456789|BAKKERIJ FACTUUR 17|123456789"},
        {vast("C", "00000000012", "0987654321", "20120305"), "2012-03-05|12.5|0|987654321|OMSCHRIJVING|123456789"},
        // Not ten digits: the eighteen positions up to 54 are the account.
        {vast("C", "00000000012", "NL91ABNA0417164300", "20121231", ""),
         "2012-12-31|12.5|0|417164300|17164300|123456789"},
        {vast("D", "00000000012", "P123456789", "20120305", "", ""), "2012-03-05|0|12.5|123456789||123456789"},
    };
    for (const Geval& g : gevallen) {
        Stubvrager v;
        // Each line is followed by an empty one, which the reader passes over.
        const Leesresultaat r = Rabobank_Vast({g.regel, QString()}, v);
        ASSERT_EQ(r.einde, Einde::Gelezen) << g.uit << " " << r.reden.toStdString();
        EXPECT_EQ(tekst(r), QStringList{QString::fromUtf8(g.uit)});
        // Own account "0123456789" gives 123456789 in every case, and is the one question.
        EXPECT_EQ(v.vragen, QStringList{QStringLiteral("123456789")});
    }
}

// Each reader passes a file it cannot read to the next; the last one names
// the line.
TEST(Rabobank, OverdrachtVanVastNaarCsvNaarRecords)
{
    // csv has sixteen fields, csv15 one field fewer, which the comma-separated reader hands over.
    const QString csv = QStringLiteral("0123456789,EUR,20120305,D,12.50,P123456789,BAKKERIJ,,,DE KORST,,,,,,");
    const QString csv15 = QStringLiteral("0123456789,EUR,20120305,D,12.50,P123456789,BAKKERIJ,,,,,,,,");
    const QString recs = mutatierecord("P123456789", "BAKKERIJ", "D", "120305");
    struct Geval {
        QStringList regels;
        Einde vast, csv, records;
    } gevallen[] = {
        // No mutation record: none of the layouts.
        {{vast("D", "00000000012", "P123456789", "20120305")}, Einde::Gelezen, Einde::Overdragen, Einde::Overdragen},
        // A line of blanks is no line of the fixed layout.
        {{vast("D", "00000000012", "P123456789", "20120305"), QStringLiteral("   ")}, Einde::Overdragen,
         Einde::Overdragen, Einde::Overdragen},
        {{vast("X", "00000000012", "P123456789", "20120305")}, Einde::Overdragen, Einde::Overdragen,
         Einde::Overdragen},
        {{csv}, Einde::Overdragen, Einde::Gelezen, Einde::Overdragen},
        {{csv15}, Einde::Overdragen, Einde::Overdragen, Einde::Overdragen},
        {{recs, record("2", "")}, Einde::Overdragen, Einde::Overdragen, Einde::Fout},
        {{recs}, Einde::Overdragen, Einde::Overdragen, Einde::Gelezen},
    };
    for (const Geval& g : gevallen) {
        const auto toon = g.regels.join(QLatin1Char('|')).toStdString();
        Stubvrager v;
        // One Stubvrager serves all three readers; its questions are not checked here.
        EXPECT_EQ(Rabobank_Vast(g.regels, v).einde, g.vast) << toon;
        EXPECT_EQ(Rabobank_CSV(g.regels, v).einde, g.csv) << toon;
        const Leesresultaat r = Rabobank_Records(g.regels, v);
        EXPECT_EQ(r.einde, g.records) << toon;
        if (r.einde == Einde::Fout) {
            EXPECT_EQ(r.regel, 2) << toon;
            EXPECT_FALSE(r.reden.isEmpty()) << toon;
        }
    }
}

TEST(RabobankCsv, AanhalingstekensVallenWegEnElkeKommaScheidt)
{
    Stubvrager v;
    // The quotes go and " BAKKERIJ " is trimmed; fields 10 and 16 are added after a blank; the
    // empty line gives no row; the comma inside "KLANT, BV" still splits the field, leaving only
    // "KLANT".
    const Leesresultaat r = Rabobank_CSV(
        {QStringLiteral("\"0123456789\",\"EUR\",\"20120305\",\"D\",\"12.50\",\"P123456789\",\" BAKKERIJ \",\"\",\"\","
                        "\"DE KORST\",\"\",\"\",\"\",\"\",\"\",\"FACTUUR 17\""),
         QString(),
         QStringLiteral("\"0123456789\",\"EUR\",\"20120306\",\"C\",\"1.00\",\"0987654321\",\"KLANT, BV\",\"\",\"\",\"\","
                        "\"\",\"\",\"\",\"\",\"\",\"\"")},
        v);
    ASSERT_EQ(r.einde, Einde::Gelezen) << r.reden.toStdString();
    EXPECT_EQ(tekst(r), (QStringList{QStringLiteral("2012-03-05|0|12.5|123456789|BAKKERIJ DE KORST FACTUUR 17|123456789"),
                                     QStringLiteral("2012-03-06|1|0|987654321|KLANT|123456789")}));
    EXPECT_EQ(v.vragen, QStringList{QStringLiteral("123456789")});
}

// The comma-separated layout writes its amount with a decimal point, beside
// a mark that gives the direction. A comma in the amount, quoted or not, cut
// it (12,50 was read as 12.00 with the counter account 50), and a sign
// beside the mark made a payment of -12.50: either line is refused, and of
// the file nothing is read. A whole amount beside a counter account is no
// cut one and reads as written.
TEST(RabobankCsv, EenKommaOfTekenInHetBedragWordtGeweigerd)
{
    // The amount and the counter account are put in unquoted, so each case chooses its own
    // quoting.
    const auto regel = [](const char* teken, const char* bedrag, const char* tegen = "\"P123456789\"") {
        return QStringLiteral("\"0123456789\",\"EUR\",\"20120305\",\"%1\",%2,%3,\"BAKKERIJ\",\"\",\"\",\"\",\"\",\"\","
                              "\"\",\"\",\"\",\"\"")
            .arg(QLatin1String(teken), QLatin1String(bedrag), QLatin1String(tegen));
    };
    const auto komma = [](const char* bedrag) {
        return QStringLiteral("het bedrag \"%1\" bevat een komma, die in dit bestand velden scheidt")
            .arg(QLatin1String(bedrag));
    };
    const auto teken = [](const char* bedrag) {
        return QStringLiteral("het bedrag \"%1\" heeft een teken; af of bij staat in D of C").arg(QLatin1String(bedrag));
    };
    const struct {
        QString regel;
        QString reden;
    } gevallen[] = {
        {regel("D", "\"12,50\""), komma("12,50")},
        {regel("D", "12,50"), komma("12,50")},
        {regel("C", "\"1.234,56\""), komma("1.234,56")},
        {regel("C", "1,234.56", "\"0987654321\""), komma("1,234.56")},
        {regel("D", "12,5", "\"\""), komma("12,5")},
        {regel("D", "\"-12.50\""), teken("-12.50")},
        {regel("C", "+12.50"), teken("+12.50")},
        {regel("D", "\" -12.50\""), teken("-12.50")},
    };
    for (const auto& g : gevallen) {
        Stubvrager v;
        // A good line comes first; the bad one is handed over with its line number and reason, and
        // the good line's row is not kept either.
        const Leesresultaat r = Rabobank_CSV({regel("D", "\"1.00\""), g.regel}, v);
        EXPECT_EQ(r.einde, Einde::Overdragen) << g.regel.toStdString();
        EXPECT_EQ(r.regel, 2) << g.regel.toStdString();
        EXPECT_EQ(r.reden, g.reden) << g.regel.toStdString();
        EXPECT_TRUE(r.regels.empty());
    }
    Stubvrager v;
    // A whole amount beside a counter account, and a quoted "1234.00" beside an empty one, both
    // read as written.
    const Leesresultaat r = Rabobank_CSV({regel("D", "12", "\"0987654321\""), regel("C", "\"1234.00\"", "\"\"")}, v);
    ASSERT_EQ(r.einde, Einde::Gelezen) << r.reden.toStdString();
    EXPECT_EQ(tekst(r), (QStringList{QStringLiteral("2012-03-05|0|12|987654321|BAKKERIJ|123456789"),
                                     QStringLiteral("2012-03-05|1234|0|0|BAKKERIJ|123456789")}));
}

// The fixed columns carry a mark as well: a sign in the amount's columns
// is refused there too.
TEST(RabobankVast, EenTekenInHetBedragWordtGeweigerd)
{
    Stubvrager v;
    // The reason shows the amount as the fixed layout assembles it: whole part, point and cents,
    // "-0000000012.50".
    const Leesresultaat r = Rabobank_Vast({vast("D", "-0000000012", "P123456789", "20120305")}, v);
    EXPECT_EQ(r.einde, Einde::Overdragen);
    EXPECT_EQ(r.reden, QStringLiteral("het bedrag \"-0000000012.50\" heeft een teken; af of bij staat in D of C"));
    const Leesresultaat records = Rabobank_Records(
        {mutatierecord("P123456789", "BAKKERIJ", "D", "120305").replace(72, 12, QStringLiteral("-00000000012"))}, v);
    EXPECT_EQ(records.einde, Einde::Fout);
    // The records layout fails here rather than handing over, and its reason shows columns 73-86
    // as they stand, without a point: "-00000000012" followed by "50".
    EXPECT_EQ(records.reden, QStringLiteral("het bedrag \"-0000000001250\" heeft een teken; af of bij staat in D of C"));
}

TEST(RabobankRecords, MutatieMetVervolgrecords)
{
    Stubvrager v;
    // The kind "1" record is passed over; the kind "3" and "4" records add their text after a
    // blank, with the ">W" marks gone; the kind "9" record and the empty line add nothing.
    const Leesresultaat r = Rabobank_Records(
        {record("1", "KOP"), mutatierecord("P123456789", "BAKKERIJ>W", "D", "120305"), record("3", "DE KORST"),
         record("4", ">WFACTUUR 17"), record("9", "OVERGESLAGEN"), QString(),
         mutatierecord("0987654321", "KLANT BV", "C", "121231")},
        v);
    ASSERT_EQ(r.einde, Einde::Gelezen) << r.reden.toStdString();
    EXPECT_EQ(tekst(r), (QStringList{QStringLiteral("2012-03-05|0|12.5|123456789|BAKKERIJ DE KORST FACTUUR 17|123456789"),
                                     QStringLiteral("2012-12-31|12.5|0|987654321|KLANT BV|123456789")}));
    // The line number counts every line before it, the skipped records and the empty line
    // included.
    EXPECT_EQ(r.regels[1].regel, 7);
    EXPECT_EQ(v.vragen, QStringList{QStringLiteral("123456789")});

    const Leesresultaat fout = Rabobank_Records(
        {mutatierecord("P123456789", "BAKKERIJ", "D", "120305"), mutatierecord("P123456789", "X", "D", "121305")}, v);
    EXPECT_EQ(fout.einde, Einde::Fout);
    EXPECT_EQ(fout.regel, 2);
    EXPECT_TRUE(fout.regels.empty());
}

// ---- through the import ---------------------------------------------------

class LanschotRaboImport : public DataTest {
protected:
    // Counts tblKop rows with Dagboektype 'B', the bank entries the import writes.
    static int bankregels() { return tel(db(), QStringLiteral("tblKop"), QStringLiteral("Dagboektype = 'B'")); }
};

// Each fixture is imported twice; the second run must find every row already there and add
// nothing.
TEST_F(LanschotRaboImport, TweedeImportVoegtNietsToe)
{
    struct Geval {
        const char* item;
        const char* bestand;
        int regels;
    } gevallen[] = {
        {"mnuLanschotMut", "vanlanschot_cebu.txt", 2},
        {"mnuLanschotMut", "vanlanschot_ns.txt", 2},
        {"mnuRabobankMut", "rabobank_vast.txt", 2},
        {"mnuRabobankMut", "rabobank.csv", 2},
        {"mnuRabobankMut", "rabobank_records.txt", 2},
    };
    for (const Geval& g : gevallen) {
        const Formaat* formaat = Formaat_Van(QLatin1String(g.item));
        ASSERT_NE(formaat, nullptr) << g.item;
        const int voor = bankregels();
        for (int keer = 0; keer < 2; ++keer) {
            // The queue of answers is refilled and the recorded questions cleared before every
            // run, so each run starts alike.
            meldingen.invoerAntwoorden = QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")};
            meldingen.invoerVragen.clear();
            const Uitslag uitslag = Importeren(*formaat, fixture(g.bestand));
            // One question per reader that got as far as a mutation.
            EXPECT_EQ(meldingen.invoerVragen.size(), 1) << g.bestand;
            EXPECT_EQ(uitslag.gelezen, g.regels) << g.bestand;
            // The first run writes every row; the second counts all of them as not processed.
            EXPECT_EQ(uitslag.nietVerwerkt, keer == 0 ? 0 : g.regels) << g.bestand;
            EXPECT_EQ(bankregels(), voor + g.regels) << g.bestand << " " << keer;
        }
    }
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(QLatin1Char('\n')).toStdString();
    // The numbers run on per own account across files: 1-4 under 12345678 for the two layouts of
    // one bank, 1-6 under 123456789 for the three fixtures of the other.
    EXPECT_EQ(rijen(QStringLiteral("SELECT Boekstuknr, Datum, BedragInclBTW, BedragInclBTWUitgave, Bankrekeningnr, "
                                   "Omschrijving, Hoofdreknr FROM tblKop WHERE Dagboektype = 'B' ORDER BY KopId")),
              (QStringList{QStringLiteral("1|2010-05-03|0|12.34|987654321|BAKKERIJ DE KORST FACTUUR 17|12345678"),
                           QStringLiteral("2|2010-05-04|1234.5|0|123456789|KLANT BV FACTUUR 2010-8|12345678"),
                           QStringLiteral("3|2010-05-03|1234.5|0|123456789|KLANT BV FACTUUR 8|12345678"),
                           QStringLiteral("4|2010-05-04|0|12.34|987654321|BAKKERIJ FACTUUR  17|12345678"),
                           QStringLiteral("1|2012-03-05|0|12.5|123456789|BAKKERIJ DE KORST FACTUUR 17|123456789"),
                           QStringLiteral("2|2012-03-06|1234|0|987654321|KLANT BV|123456789"),
                           QStringLiteral("3|2012-03-12|0|12.5|123456789|BAKKERIJ DE KORST FACTUUR 17|123456789"),
                           QStringLiteral("4|2012-03-13|1234|0|987654321|KLANT BV|123456789"),
                           QStringLiteral("5|2012-03-19|0|12.5|123456789|BAKKERIJ DE KORST FACTUUR 17|123456789"),
                           QStringLiteral("6|2012-03-20|1234|0|987654321|KLANT BV|123456789")}));
}

TEST_F(LanschotRaboImport, MenuopdrachtKiestBestandEnLeest)
{
    const struct {
        const char* item;
        const char* bestand;
        const char* titel;
    } gevallen[] = {
        {"mnuLanschotMut", "vanlanschot_ns.txt", "Importeren Van Lanschot Bankiers - Mutaties"},
        {"mnuRabobankMut", "rabobank_records.txt", "Importeren Rabobank - Mutaties"},
    };
    for (const auto& g : gevallen) {
        meldingen.bestandTitels.clear();
        // The queued file answer stands in for the file dialog, whose title is recorded.
        meldingen.bestandAntwoorden << fixture(g.bestand);
        meldingen.invoerAntwoorden = QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")};
        const int voor = bankregels();
        // The command is run by its item name through the register and must report success.
        EXPECT_TRUE(Opdrachtenregister::Uitvoeren(QLatin1String(g.item)));
        EXPECT_EQ(meldingen.bestandTitels, QStringList{QString::fromUtf8(g.titel)});
        EXPECT_EQ(bankregels(), voor + 2) << g.item;
    }
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(QLatin1Char('\n')).toStdString();
}

TEST_F(LanschotRaboImport, VreemdBestandOfFoutSchrijftNiets)
{
    Init::Programma_Titel = QStringLiteral("Tallo Account");
    const struct {
        const char* item;
        const char* inhoud;
        const char* tekst;
    } gevallen[] = {
        {"mnuLanschotMut",
         ":20:X\r\n:25:INGBNL2A0001234567\r\n:61:1005030503C1,00NMSC//P123456789\r\n:86:P123456789 NAAM\r\n",
         "In te lezen bestand bevat geen Van Lanschot MT940 - Mutaties"},
        {"mnuRabobankMut", "Datum,Naam\r\n01-02-2012,X\r\n", "In te lezen bestand bevat geen Rabobank - Mutaties"},
        // A comma in an amount: no other layout reads the line either, and
        // the comma-separated reader, which got furthest, names it.
        {"mnuRabobankMut",
         "\"0123456789\",\"EUR\",\"20120312\",\"D\",\"1.00\",\"\",\"X\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
         "\"0123456789\",\"EUR\",\"20120312\",\"D\",\"12,50\",\"\",\"X\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n",
         "Regel 2 van het bestand "},
        // A CEBU file that fails goes to the later layout, which names the line.
        {"mnuLanschotMut",
         "CEBU\r\n:25:FVLBNL0000000012345678\r\n:61:1005030503C1,00NMSC\r\n:86:KOSTEN\r\n"
         ":61:1005040504X1,00NMSC\r\n",
         "Regel 5 van het bestand "},
    };
    for (const auto& g : gevallen) {
        meldingen.berichten.clear();
        meldingen.invoerAntwoorden = QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")};
        // Every case writes its content to the same path, with CRLF line ends, replacing the one
        // before.
        const QString p = pad(QStringLiteral("afschrift.txt"));
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(g.inhoud);
        f.close();
        // The result is judged through the single message it leaves and the bank rows it does not
        // write.
        Importeren(*Formaat_Van(QLatin1String(g.item)), p);
        ASSERT_EQ(meldingen.berichten.size(), 1) << g.inhoud;
        EXPECT_TRUE(meldingen.berichten[0].tekst.startsWith(QString::fromUtf8(g.tekst)))
            << meldingen.berichten[0].tekst.toStdString();
        // No case writes a bank row, not even the one that fails after reading a good mutation.
        EXPECT_EQ(bankregels(), 0);
    }
}

}  // namespace
