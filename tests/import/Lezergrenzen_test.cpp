// The readers at the edges of what a file may hold: damaged and hostile
// lines end in a message naming the file and the line, never in a crash or
// a wrong row; accounts and amounts beyond their range are refused; control
// characters are not stored; a message quotes a field as the file writes
// it, cut to a readable length; and a chain of readers that all give up
// tells the reason of the one that got furthest.
#include "data/DataTest.h"

#include "core/Init.h"
#include "data/Import_Bestand.h"
#include "import/Boek_CSV.h"
#include "import/Giro.h"
#include "import/Importeren.h"
#include "import/Lezertest.h"
#include "import/Mt940.h"
#include "import/Regellezers.h"
#include "platform/Opdrachtenregister.h"
#include "platform/Tekenset.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Import;
using namespace Lezertest;

namespace {

Leesresultaat lees(Lezer lezer, const QStringList& r)
{
    Stubvrager v;
    return lezer(r, v);
}

QString rabobankRecord(const QString& soort, const QString& rest,
                       const QString& rekening = QStringLiteral("0123456789"))
{
    return rekening.leftJustified(23, QLatin1Char('0')) + soort + rest;
}

// A mutation record: counter account, description, amount, mark and date at
// their positions.
QString rabobankMutatie(const QString& datum = QStringLiteral("120319"),
                        const QString& bedrag = QStringLiteral("00000000001250"),
                        const QString& rekening = QStringLiteral("0123456789"))
{
    return rabobankRecord(
        QStringLiteral("2"),
        QStringLiteral("00000000000000P123456789BAKKERIJ").leftJustified(48) + bedrag + QStringLiteral("D") + datum,
        rekening);
}

// A reader, a file it stops on, and the line it stops at.
struct Stopgeval {
    Lezer lezer;
    QStringList bestand;
    qint64 regel;
};

// A journal line of 22 fields, as the export writes them.
QString tweeentwintig(QString regel)
{
    while (regel.count(QLatin1Char(',')) < 21)
        regel += QLatin1Char(',');
    return regel;
}

TEST(Lezergrenzen, JournaalregelZonderKommasLeidtTotEenRegelfout)
{
    // The line without commas once made the shortest line seem longer than
    // the entry line, and the entry's fields were read before the first.
    const QStringList bestand = regels({"0,V,70,3,12,101,Levering,tekst,03032012,12345,0",
                                        "1",
                                        "1,V,70,3,12,101,Levering,03032012,8000,,,101,121.00,,EUR,,,,,,2,21.00"});
    const Boekgelezen v = Boek_Lezen(bestand, QStringLiteral("V"), Boekindeling::Journaal);
    ASSERT_EQ(v.einde, Boekgelezen::Einde::Fout);
    EXPECT_EQ(v.regel, 2);
    EXPECT_EQ(v.reden, QStringLiteral("de datum \"tekst\" is geen geldige datum"));
    // Whatever the letter and layout: a line error or rows, never a read
    // outside the line.
    for (const Boekindeling indeling : {Boekindeling::Journaal, Boekindeling::Bank_Giro}) {
        for (const char* letter : {"V", "I", "K", "B"}) {
            QStringList b = bestand;
            b.replaceInStrings(QStringLiteral(",V,"), QStringLiteral(",%1,").arg(QLatin1String(letter)));
            const Boekgelezen r = Boek_Lezen(b, QLatin1String(letter), indeling);
            if (r.einde == Boekgelezen::Einde::Fout) {
                EXPECT_GE(r.regel, 1);
                EXPECT_LE(r.regel, 3);
                EXPECT_FALSE(r.reden.isEmpty());
            }
        }
    }
}

// A journal date written another way than the layout's is refused with its
// text in every journal: a sales or purchase line does not take it for a
// piece of the description (and its amounts a field off), and a cash, bank
// or giro line does not keep the date of the line before it.
TEST(Lezergrenzen, JournaaldatumInEenAndereVormWordtGenoemd)
{
    const struct {
        const char* letter;
        Boekindeling indeling;
    } journalen[] = {
        {"V", Boekindeling::Journaal},  {"I", Boekindeling::Journaal},  {"K", Boekindeling::Journaal},
        {"K", Boekindeling::Bank_Giro}, {"B", Boekindeling::Bank_Giro}, {"G", Boekindeling::Bank_Giro},
    };
    for (const auto& j : journalen) {
        for (const char* datum : {"5-1-2012", "2012-01-05", "05/01/2012", "5.1.12"}) {
            const QString d = QLatin1String(datum);
            QStringList bestand{
                tweeentwintig(QStringLiteral("0,%1,70,3,12,101,Brood,%2,,12345").arg(QLatin1String(j.letter), d)),
                tweeentwintig(QStringLiteral("1,%1,70,3,12,101,Brood,05012012,8000,,,101,12.00,,EUR,,,,,,2,2.08")
                                  .arg(QLatin1String(j.letter))),
                tweeentwintig(QStringLiteral("1,%1,70,3,12,101,Brood,%2,8000,,,101,121.00,,EUR,,,,,,2,21.00")
                                  .arg(QLatin1String(j.letter), d))};
            const bool verkoop = QByteArray(j.letter) == "V" || QByteArray(j.letter) == "I";
            // A sales line takes the date of its entry line, the others
            // their own.
            if (verkoop)
                bestand.removeAt(1);
            const Boekgelezen r = Boek_Lezen(bestand, QLatin1String(j.letter), j.indeling);
            ASSERT_EQ(r.einde, Boekgelezen::Einde::Fout) << j.letter << ' ' << datum;
            EXPECT_EQ(r.regel, verkoop ? 2 : 3) << j.letter << ' ' << datum;
            EXPECT_EQ(r.reden, QStringLiteral("de datum \"%1\" is geen geldige datum").arg(d)) << j.letter << ' ' << datum;
        }
    }

    // A piece of a sales description that looks like a date, followed by
    // the layout's date, still shifts the line (no repair in a file with
    // quotes).
    const QStringList verschoven{
        tweeentwintig(QStringLiteral("0,V,70,3,12,101,\"Brood\",03032012,,12345")),
        QStringLiteral("1,V,70,3,12,101,Brood,5-1-2012,03032012,0800,,,101,121.00,,EUR,,,,,,2,21.00")};
    const Boekgelezen r = Boek_Lezen(verschoven, QStringLiteral("V"), Boekindeling::Journaal);
    ASSERT_EQ(r.einde, Boekgelezen::Einde::Gelezen) << r.reden.toStdString();
    ASSERT_EQ(r.regels.size(), 1u);
    EXPECT_EQ(*r.regels[0].Datum, QDate(2012, 3, 3));
    EXPECT_EQ(*r.regels[0].BedragInclBTW, 121);
    EXPECT_EQ(*r.regels[0].Grootboekrekening, 800);
}

TEST(Lezergrenzen, TeLangeEigenRekeningWordtGeweigerd)
{
    const Stopgeval gevallen[] = {
        {ABNAmro_MT940,
         regels({"ABNANL2A", ":25:11111111111111111111", ":60F:C100503EUR0,00", ":61:1005030503D1,00NTRF",
                 ":25:22222222222222222222", ":61:1005030503D2,00NTRF"}),
         2},
        {ING_CSV,
         regels({"\"01-02-2010\",\"K\",\"11111111111111111111\",\"\",\"GT\",\"Af\",\"1,00\",\"OV\",\"\""}), 1},
        {Rabobank_CSV, regels({"11111111111111111111,EUR,20120312,D,12.50,,X,,,,,,,,,"}), 1},
    };
    for (const auto& g : gevallen) {
        Stubvrager v;
        const Leesresultaat r = g.lezer(g.bestand, v);
        EXPECT_NE(r.einde, Einde::Gelezen) << g.bestand.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(r.regel, g.regel);
        EXPECT_TRUE(r.reden.startsWith(QStringLiteral("de eigen rekening \""))) << r.reden.toStdString();
        EXPECT_TRUE(r.regels.empty());
        // No question about an account that is none.
        EXPECT_TRUE(v.vragen.isEmpty()) << v.vragen.join(QLatin1Char(' ')).toStdString();
    }
    // Fifteen digits are still an account of their own.
    const Leesresultaat r = lees(Rabobank_CSV, regels({"123456789012345,EUR,20120312,D,12.50,,X,,,,,,,,,"}));
    ASSERT_EQ(r.einde, Einde::Gelezen);
    EXPECT_EQ(r.regels.at(0).hoofdreknr, QStringLiteral("123456789012345"));
}

// Every reader's own account: a letter or a control character in it is
// refused with its line, where the conversion once made it account 0 and
// the lines were matched and numbered on that account. Each file is first
// read with a sound account, so that the refusal is the account's alone.
TEST(Lezergrenzen, EigenRekeningMetLetterOfStuurtekenWordtGeweigerd)
{
    // Ten characters each, for the layouts with fixed columns.
    const QString goed = QStringLiteral("0001234567");
    const QString fouten[] = {QStringLiteral("000123456X"), QStringLiteral("0001") + QChar(0) + QStringLiteral("23456"),
                              QStringLiteral("0001") + QChar(0x1B) + QStringLiteral("23456"),
                              QStringLiteral("-001234567")};
    // "<rekening>" stands where the account goes, ten characters as well.
    const QString sparenVast = QStringLiteral("<rekening>   03-05-2010 ") + QStringLiteral("RENTE").leftJustified(246) +
                               QStringLiteral("9876543210  ") + QStringLiteral(" Af 12,50");
    const struct {
        const char* naam;
        Lezer lezer;
        QStringList bestand;
        qint64 regel;
        const char* hoofdreknr;  // of the sound account
    } gevallen[] = {
        {"ING MT940", ING_MT940,
         regels({"0000 01INGBNL2AXXXX00001", ":25:<rekening>", ":61:100503D12,34NTRF", ":86:KOSTEN"}), 2, "1234567"},
        {"ING MT940 IBAN", ING_MT940_IBAN,
         regels({"0000 01INGBNL2AXXXX00001", ":25:<rekening>", ":61:1005030503D12,34NTRF", ":86:KOSTEN"}), 2,
         "1234567"},
        {"ING Internet", ING_Internet,
         regels({"0000 01INGBNL2AXXXX00001", ":25:<rekening>", ":28C:00012", ":60F:C100503EUR1000,00",
                 ":61:100503D3,00NTRF", ":86:KOSTEN"}),
         2, "1234567"},
        {"ING CSV", ING_CSV, regels({"\"01-02-2010\",\"K\",\"<rekening>\",\"\",\"GT\",\"Af\",\"1,00\",\"OV\",\"\""}), 1,
         "1234567"},
        {"ING sparen", ING_Internet_Sparen, regels({"<rekening>;03-05-2010;Af;12,50;9876.54.321;Rente"}), 1, "1234567"},
        {"ING sparen vast", ING_Internet_Sparen, {sparenVast}, 1, "1234567"},
        {"ABN AMRO", ABNAmro_MT940,
         regels({"ABNANL2A", ":25:<rekening>", ":60F:C110103EUR1000,00", ":61:1101030103D12,50NTRF", ":86:KOSTEN"}), 2,
         "1234567"},
        {"BankStation", ABNAmro_BankStation,
         regels({":20:20110107BS", ":25:<rekening>", ":61:110107C250,00NTRF", ":86:KOSTEN"}), 2, "1234567"},
        {"SNS MT940", SNS_MT940,
         regels({"{1:F01SNSBNL2AXXXX0000000000}", ":25:<rekening>", ":61:1101030104D12,50NTRF", ":86:KOSTEN", "-XXX"}),
         2, "1234567"},
        {"SNS CSV", SNS_CSV, regels({"x,<rekening>,x,KLANT,,,,,,,1.00,13-02-2020,,,,,,"}), 1, "1234567"},
        {"Fortis Money Manager", Fortis_MoneyManager,
         regels({"{1:F01FTSBNL2RAXXX0000000000}", ":25:<rekening>", ":61:100503D12,34NTRF", ":86:KOSTEN"}), 2,
         "1234567"},
        {"Van Lanschot CEBU", VanLanschot_MT940,
         regels({"{1:F01CEBUNL2AXXX0000000000}", ":25:<rekening>", ":61:100503D12,34NTRF", ":86:0000000000 KOSTEN"}), 2,
         "1234567"},
        {"Van Lanschot", VanLanschot_MT940_NS,
         regels({":20:VLB100503", ":25:FVLBNL000000<rekening>", ":61:1005030503D12,34NTRF", ":86:KOSTEN"}), 2,
         "1234567"},
        {"Rabobank vast", Rabobank_Vast,
         regels({"<rekening>EUR        D00000000012.50P123456789BAKKERIJ DE KORST       201203050000000FACTUUR 17"}), 1,
         "1234567"},
        {"Rabobank CSV", Rabobank_CSV, regels({"<rekening>,EUR,20120312,D,12.50,,X,,,,,,,,,"}), 1, "1234567"},
        {"Rabobank records",
         Rabobank_Records,
         {rabobankMutatie(QStringLiteral("120319"), QStringLiteral("00000000001250"), QStringLiteral("<rekening>"))},
         1,
         "1234567"},
        // The giro layouts keep the account as written, but it must be one.
        {"Girotel",
         Postbank_Girotel,
         {QStringLiteral("<rekening>") + QStringLiteral("20120305      0009876543") +
          QStringLiteral("RELATIE").leftJustified(52, u' ') + QStringLiteral("000000001250A HUUR MAART")},
         1,
         "0001234567"},
        {"giro ASCII",
         Postbank_Girotel,
         {QStringLiteral("<rekening>20120305      0009876543HUUR MAART000000001250A "), QStringLiteral("EUR 12,50")},
         1,
         "0001234567"},
    };
    for (const auto& g : gevallen) {
        const auto met = [&](const QString& rekening) {
            QStringList b = g.bestand;
            for (QString& r : b)
                r.replace(QLatin1String("<rekening>"), rekening);
            return b;
        };
        const Leesresultaat gelezen = lees(g.lezer, met(goed));
        ASSERT_EQ(gelezen.einde, Einde::Gelezen) << g.naam << ": " << gelezen.reden.toStdString();
        ASSERT_EQ(gelezen.regels.size(), 1u) << g.naam;
        EXPECT_EQ(gelezen.regels[0].hoofdreknr, QLatin1String(g.hoofdreknr)) << g.naam;
        for (const QString& fout : fouten) {
            Stubvrager v;
            const Leesresultaat r = g.lezer(met(fout), v);
            EXPECT_NE(r.einde, Einde::Gelezen) << g.naam;
            EXPECT_EQ(r.regel, g.regel) << g.naam;
            EXPECT_TRUE(r.reden.startsWith(QStringLiteral("de eigen rekening ")))
                << g.naam << ": " << r.reden.toStdString();
            EXPECT_TRUE(r.regels.empty()) << g.naam;
            EXPECT_TRUE(v.vragen.isEmpty()) << g.naam;
        }
    }
    // An IBAN whose account digits hold a letter is no account either; one
    // followed by the currency still is.
    const auto ing = [](const char* r25) {
        return lees(ING_MT940, regels({"0000 01INGBNL2AXXXX00001", r25, ":61:100503D12,34NTRF", ":86:KOSTEN"}));
    };
    EXPECT_EQ(ing(":25:NL12INGB000123456X").reden,
              QStringLiteral("de eigen rekening \"NL12INGB000123456X\" is geen rekeningnummer"));
    EXPECT_EQ(ing(":25:NL12INGB0001234567EUR").regels.at(0).hoofdreknr, QStringLiteral("1234567"));
    // The wording: the account quoted, a control character by its code.
    EXPECT_EQ(ing(":25:0001234567X").reden, QStringLiteral("de eigen rekening \"0001234567X\" is geen rekeningnummer"));
    EXPECT_EQ(ing(":25:0001234567\x1b").reden, QStringLiteral("de eigen rekening bevat een stuurteken (code 1B)"));
}

// An own account with a minus is no account, in no reader: not the account
// without the minus, and not an account of its own beside it.
TEST(Lezergrenzen, EigenRekeningMetMintekenWordtGeweigerd)
{
    const auto reden = [](const char* rekening) {
        return QStringLiteral("de eigen rekening \"%1\" heeft een minteken; een rekeningnummer is nooit negatief")
            .arg(QLatin1String(rekening));
    };
    const struct {
        const char* naam;
        Lezer lezer;
        QStringList bestand;
        qint64 regel;
        const char* rekening;
    } gevallen[] = {
        {"ING MT940", ING_MT940, regels({"0000 01INGBNL2AXXXX00001", ":25:-123", ":61:100503D12,34NTRF", ":86:KOSTEN"}),
         2, "-123"},
        {"ING MT940 nul", ING_MT940, regels({"0000 01INGBNL2AXXXX00001", ":25:-0", ":61:100503D12,34NTRF", ":86:KOSTEN"}),
         2, "-0"},
        {"ING MT940 IBAN", ING_MT940,
         regels({"0000 01INGBNL2AXXXX00001", ":25:NL12INGB-001234567", ":61:100503D12,34NTRF", ":86:KOSTEN"}), 2,
         "NL12INGB-001234567"},
        // This layout takes the digits of an account it cannot read; a minus
        // in front is no such account.
        {"Fortis MT940", Fortis_MT940, regels({":20:99 9999999999", ":25:-123456789", ":61:1005030503D12,34NTRF"}), 2,
         "-123456789"},
        {"Rabobank CSV", Rabobank_CSV, regels({"-123,EUR,20120312,D,12.50,,X,,,,,,,,,"}), 1, "-123"},
        // The giro layouts keep the account as written, but not with a minus.
        {"ING giro", ING_Giro_MT940,
         regels({"0000 01INGBNL2AXXXX00001", ":25:-1234567", ":60F:C100503EUR0,00", ":61:100503D12,34NTRF"}), 2,
         "-1234567"},
        {"Postbank MT940", Postbank_MT940, regels({"PSTB", ":25: -1234567 ", ":61:100503D12,34NTRF"}), 2, "-1234567"},
    };
    for (const auto& g : gevallen) {
        Stubvrager v;
        const Leesresultaat r = g.lezer(g.bestand, v);
        EXPECT_NE(r.einde, Einde::Gelezen) << g.naam;
        EXPECT_EQ(r.regel, g.regel) << g.naam;
        EXPECT_EQ(r.reden, reden(g.rekening)) << g.naam;
        EXPECT_TRUE(r.regels.empty()) << g.naam;
        EXPECT_TRUE(v.vragen.isEmpty()) << g.naam;
    }
    // A plus is no minus: the account itself, as the bank layouts read it.
    const Leesresultaat plus =
        lees(ING_MT940, regels({"0000 01INGBNL2AXXXX00001", ":25:+1234567", ":61:100503D12,34NTRF", ":86:KOSTEN"}));
    ASSERT_EQ(plus.einde, Einde::Gelezen) << plus.reden.toStdString();
    EXPECT_EQ(plus.regels.at(0).hoofdreknr, QStringLiteral("1234567"));
}

// Where a mark gives the direction (D or C, Af or Bij) the amount has no
// sign of its own: "Af" beside -12,34 is no payment of -12,34.
TEST(Lezergrenzen, BedragMetTekenNaastZijnMerkWordtGeweigerd)
{
    const QString sparenVast = QStringLiteral("0001234567   03-05-2010 ") + QStringLiteral("RENTE").leftJustified(246) +
                               QStringLiteral("9876543210  ") + QStringLiteral(" Af       -12,34");
    const Stopgeval gevallen[] = {
        {ING_CSV, regels({"\"01-02-2010\",\"K\",\"0001234567\",\"\",\"GT\",\"Af\",\"-12,34\",\"OV\",\"\""}), 1},
        {ING_CSV, regels({"\"01-02-2010\",\"K\",\"0001234567\",\"\",\"GT\",\"Bij\",\" +12,34\",\"OV\",\"\""}), 1},
        {ING_Internet_Sparen, regels({"0001234567;03-05-2010;Af;-12,34;9876.54.321;Rente"}), 1},
        {ING_Internet_Sparen, {sparenVast}, 1},
        {ING_MT940, regels({"0000 01INGBNL2AXXXX00001", ":25:0001234567", ":61:100503D-12,34NTRF"}), 3},
        {ING_MT940_IBAN, regels({"0000 01INGBNL2AXXXX00001", ":25:0001234567", ":61:1005030503C+12,34NTRF"}), 3},
        {ABNAmro_MT940, regels({"ABNANL2A", ":25:123456789", ":60F:C100503EUR0,00", ":61:1005030503D-12,34NTRF"}), 4},
        {Fortis_MT940, regels({":20:99 9999999999", ":25:123456789", ":61:1005030503D-12,34NTRF"}), 3},
        {Postbank_MT940, regels({"PSTB", ":25:1234567", ":61:100503D-12,34NTRF"}), 3},
        {ING_Giro_MT940, regels({"0000 01INGBNL2AXXXX00001", ":25:1234567", ":60F:C100503EUR0,00",
                                 ":61:100503D-12,34NTRF"}), 4},
    };
    for (const auto& g : gevallen) {
        const Leesresultaat r = lees(g.lezer, g.bestand);
        EXPECT_NE(r.einde, Einde::Gelezen) << g.bestand.last().toStdString();
        EXPECT_EQ(r.regel, g.regel) << g.bestand.last().toStdString();
        EXPECT_TRUE(r.reden.contains(QStringLiteral("12,34\" heeft een teken"))) << r.reden.toStdString();
    }
    EXPECT_EQ(lees(ING_CSV, gevallen[0].bestand).reden,
              QStringLiteral("het bedrag \"-12,34\" heeft een teken; af of bij staat in Af of Bij"));
}

// Every reader that reads an amount as text: one with more decimals than
// cents is refused with its line, never rounded into another amount ("0,005"
// into a cent, "1.234" into 1.23 where the bank meant thousands). Zeros
// beyond four decimals change nothing and are read.
TEST(Lezergrenzen, BedragMetMeerDanTweeDecimalenWordtGeweigerd)
{
    const QString sparenVast = QStringLiteral("0001234567   03-05-2010 ") + QStringLiteral("RENTE").leftJustified(246) +
                               QStringLiteral("9876543210  ") + QStringLiteral(" Af <bedrag>");
    const struct {
        const char* naam;
        Lezer lezer;
        QStringList bestand;  // "<bedrag>" stands where the amount goes
        qint64 regel;
        char scheiding;  // the decimal separator of the layout
    } gevallen[] = {
        {"ING MT940", ING_MT940,
         regels({"0000 01INGBNL2AXXXX00001", ":25:0001234567", ":61:100503D<bedrag>NTRF", ":86:KOSTEN"}), 3, ','},
        {"ING MT940 IBAN", ING_MT940_IBAN,
         regels({"0000 01INGBNL2AXXXX00001", ":25:0001234567", ":61:1005030503D<bedrag>NTRF", ":86:KOSTEN"}), 3, ','},
        {"ING Internet", ING_Internet,
         regels({"0000 01INGBNL2AXXXX00001", ":25:0001234567", ":28C:00012", ":60F:C100503EUR1000,00",
                 ":61:100503D<bedrag>NTRF", ":86:KOSTEN"}),
         5, ','},
        {"ING CSV", ING_CSV, regels({"\"01-02-2010\",\"K\",\"0001234567\",\"\",\"GT\",\"Af\",\"<bedrag>\",\"OV\",\"\""}),
         1, ','},
        {"ING sparen", ING_Internet_Sparen, regels({"0001234567;03-05-2010;Af;<bedrag>;9876.54.321;Rente"}), 1, ','},
        {"ING sparen vast", ING_Internet_Sparen, {sparenVast}, 1, ','},
        {"ABN AMRO", ABNAmro_MT940,
         regels({"ABNANL2A", ":25:0001234567", ":60F:C110103EUR1000,00", ":61:1101030103D<bedrag>NTRF", ":86:KOSTEN"}),
         4, ','},
        {"BankStation", ABNAmro_BankStation,
         regels({":20:20110107BS", ":25:0001234567", ":61:110107C<bedrag>NTRF", ":86:KOSTEN"}), 3, ','},
        {"SNS MT940", SNS_MT940,
         regels({"{1:F01SNSBNL2AXXXX0000000000}", ":25:0001234567", ":61:1101030104D<bedrag>NTRF", ":86:KOSTEN",
                 "-XXX"}),
         3, ','},
        {"SNS CSV", SNS_CSV, regels({"x,0001234567,x,KLANT,,,,,,,<bedrag>,13-02-2020,,,,,,"}), 1, '.'},
        {"Fortis MT940", Fortis_MT940,
         regels({":20:99 9999999999", ":25:123456789", ":61:1005030503D<bedrag>NTRF", ":86:KOSTEN"}), 3, ','},
        {"Fortis Money Manager", Fortis_MoneyManager,
         regels({"{1:F01FTSBNL2RAXXX0000000000}", ":25:0001234567", ":61:100503D<bedrag>NTRF", ":86:KOSTEN"}), 3,
         ','},
        {"Van Lanschot CEBU", VanLanschot_MT940,
         regels({"{1:F01CEBUNL2AXXX0000000000}", ":25:0001234567", ":61:100503D<bedrag>NTRF",
                 ":86:0000000000 KOSTEN"}),
         3, ','},
        {"Van Lanschot", VanLanschot_MT940_NS,
         regels({":20:VLB100503", ":25:FVLBNL0000000001234567", ":61:1005030503D<bedrag>NTRF", ":86:KOSTEN"}), 3,
         ','},
        {"Rabobank CSV", Rabobank_CSV, regels({"0001234567,EUR,20120312,D,<bedrag>,,X,,,,,,,,,"}), 1, '.'},
        {"ING giro", ING_Giro_MT940,
         regels({"0000 01INGBNL2AXXXX00001", ":25:1234567", ":60F:C100503EUR0,00", ":61:100503D<bedrag>NTRF",
                 ":86:KOSTEN"}),
         4, ','},
        {"Postbank MT940", Postbank_MT940, regels({"PSTB", ":25:1234567", ":61:100503D<bedrag>NTRF", ":86:NL12INGB0001234567 KOSTEN"}), 3,
         ','},
    };
    const struct {
        const char* bedrag;  // with "." for the separator of the layout
        double waarde;       // 0: refused
    } bedragen[] = {
        {"12.34", 12.34}, {"12.5000", 12.5}, {"12.345", 0}, {"0.005", 0}, {"1.234", 0}, {"12.500", 0}, {"12.3401", 0},
    };
    for (const auto& g : gevallen) {
        for (const auto& b : bedragen) {
            const QString bedrag = QString::fromLatin1(b.bedrag).replace(QLatin1Char('.'), QLatin1Char(g.scheiding));
            SCOPED_TRACE(std::string(g.naam) + " " + bedrag.toStdString());
            QStringList bestand = g.bestand;
            for (QString& r : bestand)
                r.replace(QLatin1String("<bedrag>"), bedrag);
            const Leesresultaat r = lees(g.lezer, bestand);
            if (b.waarde != 0) {
                ASSERT_EQ(r.einde, Einde::Gelezen) << r.reden.toStdString();
                ASSERT_EQ(r.regels.size(), 1u);
                EXPECT_EQ(r.regels[0].ontvangen + r.regels[0].betaald, b.waarde);
                continue;
            }
            EXPECT_NE(r.einde, Einde::Gelezen);
            EXPECT_EQ(r.regel, g.regel);
            EXPECT_EQ(r.reden, QStringLiteral("het bedrag \"%1\" heeft meer dan twee decimalen").arg(bedrag));
            EXPECT_TRUE(r.regels.empty());
        }
    }
}

TEST(Lezergrenzen, StuurtekensWordenBlanken)
{
    const QString vies = QStringLiteral("HUUR") + QChar(0) + QStringLiteral("MAART") + QChar(0x1B) +
                         QStringLiteral("[31m") + QChar(0x7F) + QStringLiteral("X") + QChar(0x9D);
    const QString schoon = QStringLiteral("HUUR MAART [31m X");
    const auto met = [&](const char* voor, const char* na = "") {
        return QString::fromUtf8(voor) + vies + QString::fromUtf8(na);
    };
    const struct {
        Lezer lezer;
        QStringList bestand;
    } gevallen[] = {
        {ING_MT940, {QStringLiteral("0000 01INGBNL2AXXXX00001"), QStringLiteral(":25:0001234567"),
                     QStringLiteral(":61:100503D12,34NTRF"), met(":86:")}},
        {ING_CSV, {met("\"01-02-2010\",\"", "\",\"1\",\"\",\"GT\",\"Af\",\"1,00\",\"OV\",\"\"")}},
        {Rabobank_CSV, {met("0123456789,EUR,20120312,D,12.50,,", ",,,,,,,,,")}},
        {Postbank_MT940, {QStringLiteral("PSTB"), QStringLiteral(":25:1234567") + QChar(0x1B),
                          QStringLiteral(":61:100503D12,34NTRF"), met(":86:NL12INGB0001234567 ")}},
    };
    for (const auto& g : gevallen) {
        const Leesresultaat r = lees(g.lezer, g.bestand);
        ASSERT_EQ(r.einde, Einde::Gelezen) << r.reden.toStdString();
        ASSERT_EQ(r.regels.size(), 1u);
        EXPECT_EQ(r.regels[0].omschrijving, schoon);
        EXPECT_FALSE(r.regels[0].hoofdreknr.contains(QChar(0x1B)));
    }
    const Boekgelezen j =
        Boek_Lezen({tweeentwintig(QStringLiteral("0,V,70,3,12,101,") + vies + QStringLiteral(",03032012,,12345")),
                    QStringLiteral("1,V,70,3,12,101,x,03032012,8000,,,101,121.00,,EUR,,,,,,2,21.00")},
                   QStringLiteral("V"), Boekindeling::Journaal);
    ASSERT_EQ(j.einde, Boekgelezen::Einde::Gelezen) << j.reden.toStdString();
    EXPECT_EQ(*j.regels.at(0).Omschrijving, schoon);

    // A giro account field whose digits follow a control character, in a
    // Girotel line and in giro ASCII records: a blank, which the account's
    // one form does not keep.
    const QString giro = QChar(0x0B) + QStringLiteral("001234567");
    const QStringList girobestanden[] = {
        {giro + QStringLiteral("20120305      0009876543") + QStringLiteral("RELATIE").leftJustified(52, u' ') +
         QStringLiteral("000000001250A HUUR MAART")},
        {giro + QStringLiteral("20120305      0009876543HUUR MAART000000001250A "), QStringLiteral("EUR 12,50")},
    };
    for (const QStringList& bestand : girobestanden) {
        const Leesresultaat r = lees(Postbank_Girotel, bestand);
        ASSERT_EQ(r.einde, Einde::Gelezen) << r.reden.toStdString();
        ASSERT_EQ(r.regels.size(), 1u);
        EXPECT_EQ(r.regels[0].hoofdreknr, QStringLiteral("0001234567"));
    }
}

TEST(Lezergrenzen, BedragBuitenHetBereik)
{
    const QString dertig = QStringLiteral("123456789012345678901234567890");
    const Boekgelezen v =
        Boek_Lezen({tweeentwintig(QStringLiteral("0,V,70,3,12,101,Brood,03032012,,12345")),
                    QStringLiteral("1,V,70,3,12,101,Brood,03032012,8000,,,101,%1,,EUR,,,,,,2,21.00").arg(dertig)},
                   QStringLiteral("V"), Boekindeling::Journaal);
    ASSERT_EQ(v.einde, Boekgelezen::Einde::Fout);
    EXPECT_EQ(v.regel, 2);
    EXPECT_EQ(v.reden, QStringLiteral("het bedrag \"%1\" is te groot").arg(dertig));
    const Boekgelezen k =
        Boek_Lezen({QStringLiteral("1,K,70,3,12,1,Kas,03032012,8000,,,,-%1").arg(dertig)}, QStringLiteral("K"),
                   Boekindeling::Journaal);
    ASSERT_EQ(k.einde, Boekgelezen::Einde::Fout);
    EXPECT_EQ(k.reden, QStringLiteral("het bedrag \"-%1\" is te groot").arg(dertig));
    // The same range as the statements: up to thirteen digits before the comma.
    const Leesresultaat a = lees(Rabobank_CSV, regels({"0123456789,EUR,20120312,D,10000000000000.00,,X,,,,,,,,,"}));
    EXPECT_EQ(a.reden, QStringLiteral("het bedrag \"10000000000000.00\" is te groot"));
    const Leesresultaat b = lees(Rabobank_CSV, regels({"0123456789,EUR,20120312,D,9999999999999.99,,X,,,,,,,,,"}));
    ASSERT_EQ(b.einde, Einde::Gelezen);
}

// In the cash, bank and giro layouts the side of an amount is its sign: a
// minus in front makes it paid, as the program's own export writes a
// payment, and the VAT amount is kept without it. A minus anywhere else is
// a damaged field: the line is refused, never read as another number.
TEST(Lezergrenzen, EenMinIsAlleenVooraanEenTeken)
{
    const struct {
        const char* bedrag;
        const char* btw;
        double ontvangen, betaald, btwBedrag;
        const char* reden = nullptr;  // the refusal of line 2
    } gevallen[] = {
        {"-12.50", "-2.17", 0, 12.5, 2.17},
        {"+12.50", "2.17", 12.5, 0, 2.17},
        {"12.50", "+2.17", 12.5, 0, 2.17},
        {"-0.00", "", 0, 0, 0},
        {"12-34", "", 0, 0, 0, "het bedrag \"12-34\" is geen bedrag"},
        {"5-5", "", 0, 0, 0, "het bedrag \"5-5\" is geen bedrag"},
        {"--5", "", 0, 0, 0, "het bedrag \"--5\" is geen bedrag"},
        {"12.50-", "", 0, 0, 0, "het bedrag \"12.50-\" is geen bedrag"},
        {"-+5", "", 0, 0, 0, "het bedrag \"-+5\" is geen bedrag"},
        {"-", "", 0, 0, 0, "het bedrag \"-\" is geen bedrag"},
        {"-12.50", "2-1", 0, 0, 0, "het btw-bedrag \"2-1\" is geen bedrag"},
        {"-12.50", "2.17-", 0, 0, 0, "het btw-bedrag \"2.17-\" is geen bedrag"},
        {"-12.50", "--2.17", 0, 0, 0, "het btw-bedrag \"--2.17\" is geen bedrag"},
    };
    const struct {
        const char* letter;
        Boekindeling indeling;
    } lagen[] = {{"K", Boekindeling::Journaal}, {"K", Boekindeling::Bank_Giro}, {"B", Boekindeling::Bank_Giro},
                 {"G", Boekindeling::Bank_Giro}};
    for (const auto& l : lagen) {
        const QString letter = QLatin1String(l.letter);
        for (const auto& g : gevallen) {
            SCOPED_TRACE(std::string(l.letter) + " " + g.bedrag + " " + g.btw);
            const Boekgelezen r = Boek_Lezen(
                {tweeentwintig(QStringLiteral("1,%1,20,3,2012,7,Huur,01032012,4100,,,,-1.00,0123456789").arg(letter)),
                 tweeentwintig(QStringLiteral("1,%1,20,3,2012,7,Huur,01032012,4100,,,,%2,0123456789,EUR,,,,,,2,%3")
                                   .arg(letter, QLatin1String(g.bedrag), QLatin1String(g.btw)))},
                letter, l.indeling);
            if (g.reden) {
                ASSERT_EQ(r.einde, Boekgelezen::Einde::Fout);
                EXPECT_EQ(r.regel, 2);
                EXPECT_EQ(r.reden, QString::fromUtf8(g.reden));
                EXPECT_TRUE(r.regels.empty());
                continue;
            }
            ASSERT_EQ(r.einde, Boekgelezen::Einde::Gelezen) << r.reden.toStdString();
            ASSERT_EQ(r.regels.size(), 2u);
            EXPECT_EQ(*r.regels[1].BedragInclBTW, g.ontvangen);
            EXPECT_EQ(*r.regels[1].BedragInclBTWUitgave, g.betaald);
            EXPECT_EQ(*r.regels[1].BTWBedrag, g.btwBedrag);
        }
    }
}

// The refusal of an amount that a comma cut takes nothing else for one: a
// whole amount beside an own account or an empty field, and a comma in a
// description, repaired or read in the shifted sales layout. A surplus
// field that neither explains is refused by the counts.
TEST(Lezergrenzen, AlleenEenGesnedenBedragWordtGeweigerd)
{
    // A "~" is a comma in a description: one field more than the others.
    const auto r = [](const char* regel) {
        return tweeentwintig(QString::fromUtf8(regel)).replace(QLatin1Char('~'), QLatin1Char(','));
    };
    const struct {
        const char* letter;
        Boekindeling indeling;
        QStringList bestand;
        const char* rij;  // "ontvangen|betaald|grootboek|btw|omschrijving|eigen rekening", or the refusal of line 2
    } gevallen[] = {
        {"B", Boekindeling::Bank_Giro,
         {r("0,B,20,3,2012,7,Afschrift,01032012"), r("1,B,20,3,2012,7,Huur,01032012,4100,,,,12,0123456789")},
         "12|0|4100|0|Huur|123456789"},
        {"K", Boekindeling::Journaal,
         {r("0,K,10,3,2012,,Koffie,05032012"), r("1,K,10,3,2012,3,Koffie,05032012,4100,,,,-12,,EUR,1,,,,,2,2")},
         "0|12|4100|2|Koffie|"},
        // The quote turns the repair off: field 8 is text, the rest a place on.
        {"V", Boekindeling::Journaal,
         {r("0,V,70,3,12,101,\"Brood\",03032012,,12345"),
          r("1,V,70,3,12,101,Brood~wit,03032012,8000,,,101,12,,EUR,,,,,,2,0.71")},
         "12|0|8000|0.71|Brood|"},
        // The repair joins the description's pieces before the date.
        {"V", Boekindeling::Journaal,
         {r("0,V,70,3,12,101,Brood,03032012,,12345"),
          r("1,V,70,3,12,101,Brood~wit,03032012,8000,,,101,12,,EUR,,,,,,2,0.71")},
         "12|0|8000|0.71|Brood wit|"},
        {"V", Boekindeling::Journaal,
         {r("0,V,70,3,12,101,\"Brood\",03032012,,12345"),
          r("1,V,70,3,12,101,Brood~wit~vers,03032012,8000,,,101,12,,EUR,,,,,,2,0.71")},
         "de regel heeft 24 velden en de kortste regel van het bestand 22; dat verschil komt niet van een komma in de "
         "omschrijving"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.bestand.join(QLatin1Char('|')).toStdString());
        const Boekgelezen b = Boek_Lezen(g.bestand, QLatin1String(g.letter), g.indeling);
        if (b.einde == Boekgelezen::Einde::Fout) {
            EXPECT_EQ(b.regel, 2);
            EXPECT_EQ(b.reden, QString::fromUtf8(g.rij));
            continue;
        }
        ASSERT_EQ(b.einde, Boekgelezen::Einde::Gelezen);
        ASSERT_EQ(b.regels.size(), 1u);
        const Journaalregel& j = b.regels[0];
        EXPECT_EQ(QStringLiteral("%1|%2|%3|%4|%5|%6")
                      .arg(*j.BedragInclBTW)
                      .arg(j.BedragInclBTWUitgave.value_or(0))
                      .arg(*j.Grootboekrekening)
                      .arg(*j.BTWBedrag)
                      .arg(*j.Omschrijving, j.Hoofdreknr.value_or(QString())),
                  QString::fromUtf8(g.rij));
    }
}

// The journal layouts: an amount or VAT amount with more decimals than cents
// refuses the file with its line, in every journal; the program's own export
// writes two.
TEST(Lezergrenzen, JournaalbedragMetMeerDanTweeDecimalen)
{
    const struct {
        const char* bedrag;
        const char* btw;
        const char* reden;  // of line 2; nullptr: read
        double waarde = 0, btwWaarde = 0;
    } gevallen[] = {
        {"12.345", "2.17", "het bedrag \"12.345\" heeft meer dan twee decimalen"},
        {"0.005", "0.00", "het bedrag \"0.005\" heeft meer dan twee decimalen"},
        {"1.234", "0.00", "het bedrag \"1.234\" heeft meer dan twee decimalen"},
        {"12.500", "2.17", "het bedrag \"12.500\" heeft meer dan twee decimalen"},
        {"12.50", "2.175", "het btw-bedrag \"2.175\" heeft meer dan twee decimalen"},
        {"12.50", "2.170", "het btw-bedrag \"2.170\" heeft meer dan twee decimalen"},
        {"12.5000", "2.1700", nullptr, 12.5, 2.17},
        {"12.50", "2.17", nullptr, 12.5, 2.17},
    };
    const struct {
        const char* letter;
        Boekindeling indeling;
        bool min;  // the layout gives the side by a minus
    } lagen[] = {{"V", Boekindeling::Journaal, false},  {"I", Boekindeling::Journaal, false},
                 {"K", Boekindeling::Journaal, true},   {"K", Boekindeling::Bank_Giro, true},
                 {"B", Boekindeling::Bank_Giro, true},  {"G", Boekindeling::Bank_Giro, true}};
    for (const auto& l : lagen) {
        const QString letter = QLatin1String(l.letter);
        for (const bool min : {false, true}) {
            if (min && !l.min)
                continue;
            for (const auto& g : gevallen) {
                const QString bedrag = (min ? QStringLiteral("-") : QString()) + QLatin1String(g.bedrag);
                SCOPED_TRACE(std::string(l.letter) + " " + bedrag.toStdString() + " " + g.btw);
                const QString regel = QStringLiteral("%2,%1,20,3,2012,7,Huur,01032012,4100,,,,%3,0123456789,EUR,,,,,,2,%4");
                const Boekgelezen r =
                    Boek_Lezen({tweeentwintig(QStringLiteral("0,%1,20,3,2012,7,Huur,01032012,,12345").arg(letter)),
                                tweeentwintig(regel.arg(letter, QStringLiteral("1"), QStringLiteral("1.00"),
                                                        QStringLiteral("0.00"))),
                                tweeentwintig(regel.arg(letter, QStringLiteral("2"), bedrag, QLatin1String(g.btw)))},
                               letter, l.indeling);
                if (g.reden) {
                    ASSERT_EQ(r.einde, Boekgelezen::Einde::Fout);
                    EXPECT_EQ(r.regel, 3);
                    EXPECT_EQ(r.reden, QString::fromUtf8(g.reden).replace(QLatin1String(g.bedrag), bedrag));
                    EXPECT_TRUE(r.regels.empty());
                    continue;
                }
                ASSERT_EQ(r.einde, Boekgelezen::Einde::Gelezen) << r.reden.toStdString();
                ASSERT_EQ(r.regels.size(), 2u);
                const Journaalregel& j = r.regels[1];
                EXPECT_EQ(min ? j.BedragInclBTWUitgave.value_or(0) : *j.BedragInclBTW, g.waarde);
                EXPECT_EQ(*j.BTWBedrag, g.btwWaarde);
            }
        }
    }
}

TEST(Lezergrenzen, MeldingCiteertHetVeldZoalsHetInHetBestandStaat)
{
    const QString lang(1000, QLatin1Char('9'));
    const struct {
        Lezer lezer;
        QStringList bestand;
        QString reden;
    } gevallen[] = {
        {ING_CSV, regels({"\"20200213\",\"K\",\"1\",\"\",\"GT\",\"Af\",\"1,00\",\"OV\",\"\""}),
         QStringLiteral("de datum \"20200213\" is geen datum")},
        {ING_Internet_Sparen, regels({"1234567;2020-02-13;Af;1,00;;OMSCHRIJVING"}),
         QStringLiteral("de datum \"2020-02-13\" is geen datum")},
        {SNS_CSV, regels({"x,1234567,x,KLANT,,,,,,,1.00,20200213,,,,,,"}),
         QStringLiteral("de datum \"20200213\" is geen datum")},
        {Rabobank_Records, QStringList{rabobankMutatie(QStringLiteral("121319"))},
         QStringLiteral("de datum \"121319\" is geen datum")},
        {Rabobank_Records, QStringList{rabobankMutatie(QStringLiteral("120319"), QStringLiteral("000000000012,5"))},
         QStringLiteral("het bedrag \"000000000012,5\" is geen bedrag")},
        {ING_CSV,
         {QStringLiteral("\"01-02-2010\",\"K\",\"1\",\"\",\"GT\",\"Af\",\"") + lang + QStringLiteral("\",\"OV\",\"\"")},
         QStringLiteral("het bedrag \"") + QString(499, QLatin1Char('9')) + QChar(0x2026) +
             QStringLiteral("\" is geen bedrag")},
    };
    for (const auto& g : gevallen) {
        const Leesresultaat r = lees(g.lezer, g.bestand);
        EXPECT_NE(r.einde, Einde::Gelezen);
        EXPECT_EQ(r.regel, 1);
        EXPECT_EQ(r.reden, g.reden);
    }
    EXPECT_EQ(Importbestand::Citaat(QString(501, QLatin1Char('x'))), QString(499, QLatin1Char('x')) + QChar(0x2026));
    EXPECT_EQ(Importbestand::Citaat(QString(500, QLatin1Char('x'))), QString(500, QLatin1Char('x')));
}

class Lezerketens : public DataTest {
protected:
    QString bestand(const QByteArray& inhoud) { return schrijven(QStringLiteral("afschrift.txt"), inhoud); }

    QString regelmelding(int regel, const QString& reden)
    {
        return Importbestand::Melding_Regel(pad(QStringLiteral("afschrift.txt")), regel, reden);
    }
};

TEST_F(Lezerketens, DeLezerDieHetVerstKwamWordtGehoord)
{
    Init::Programma_Titel = QStringLiteral("Tallo Account");
    const QString leeg = Importbestand::Melding_Leeg(pad(QStringLiteral("afschrift.txt")));
    const struct {
        const char* item;
        QByteArray inhoud;
        QString melding;
    } gevallen[] = {
        // Both MT940 layouts stop at the amount; the CSV reader, last of the
        // chain, at the first line.
        {"mnuINGBank_MT940", "0000 01INGBNL2AXXXX00001\r\n:25:0001234567\r\n:61:100503D12,3,4NTRF\r\n",
         regelmelding(3, QStringLiteral("het bedrag \"12,3,4\" is geen bedrag"))},
        // The CSV reader knew its fields; the records reader took the second
        // line for a record by one character.
        {"mnuRabobankMut",
         "\"0123456789\",\"EUR\",\"31-03-2012\",\"D\",\"12.50\",\"\",\"X\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
         "\"0123456789\",\"EUR\",\"20120313\",\"C\",\"1234.00\",\"0987654321\",\"KLANT BV\",\"\",\"\",\"\",\"\",\"\",\"\","
         "\"\",\"\",\"\"\r\n",
         regelmelding(1, QStringLiteral("de datum \"31-03-2012\" is geen datum"))},
        {"mnuSNS_MT940", "{1:F01SNSBNL2AXXXX}\r\n:25:0123456789\r\n:61:1101030104D12,5,0NTRF\r\n",
         regelmelding(3, QStringLiteral("het bedrag \"12,5,0\" is geen bedrag"))},
        // Without the envelope's header the CSV reader has the file, as the
        // README says.
        {"mnuSNS_MT940", ":20:0000000001\r\n:25:0123456789\r\n:61:1101030104D12,50NTRF\r\n",
         regelmelding(1, QStringLiteral("de regel heeft geen 18 velden"))},
        {"mnuINGBank_MT940", QByteArray(), leeg},
        {"mnuINGBank_MT940", "INGB\r\nrommel\r\n\x01\x02\r\n", leeg},
        {"mnuRabobankMut", QByteArray(), leeg},
    };
    for (const auto& g : gevallen) {
        meldingen.berichten.clear();
        meldingen.invoerAntwoorden << QStringLiteral("1");
        Importeren(*Formaat_Van(QLatin1String(g.item)), bestand(g.inhoud));
        // (The IBAN reader shows the line it stops at before it hands over.)
        ASSERT_GE(meldingen.berichten.size(), 1) << g.item;
        EXPECT_EQ(meldingen.berichten.last().tekst, g.melding)
            << g.item << ": " << meldingen.teksten().join('\n').toStdString();
    }
    EXPECT_EQ(tel(db(), QStringLiteral("tblKop")), 0);
}

TEST_F(Lezerketens, EenRegelInEenMeldingIsIngekort)
{
    // A file without "INGB": the IBAN reader shows its first line before it
    // hands the file on.
    Importeren(*Formaat_Van(QStringLiteral("mnuINGBank_MT940")), bestand(QByteArray(100000, 'x')));
    ASSERT_GE(meldingen.berichten.size(), 1);
    EXPECT_EQ(meldingen.berichten[0].tekst, QString(499, QLatin1Char('x')) + QChar(0x2026));
    for (const auto& b : meldingen.berichten)
        EXPECT_LT(b.tekst.size(), 1000) << b.tekst.left(100).toStdString();
}

TEST_F(Lezerketens, DeKopregelVanEenBankCsvIsHeel)
{
    // The ING item meets its CSV download: the IBAN reader shows the header
    // line before it hands the file on, as the bank wrote it.
    QFile csv(fixture("ing.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString kop = QString::fromLatin1(csv.readLine()).trimmed();
    ASSERT_GT(kop.size(), 100);
    meldingen.invoerAntwoorden << QStringLiteral("1");
    const Uitslag uitslag = Importeren(*Formaat_Van(QStringLiteral("mnuINGBank_MT940")), fixture("ing.csv"));
    ASSERT_GE(meldingen.berichten.size(), 1);
    EXPECT_EQ(meldingen.berichten[0].tekst, kop);
    EXPECT_GT(uitslag.gelezen, 0);
}

TEST_F(Lezerketens, EigenRekeningMetLetterNoemtDeRegelEnSchrijftNiets)
{
    const struct {
        const char* item;
        QByteArray inhoud;
        int regel;
        QString reden;
    } gevallen[] = {
        {"mnuINGBank_MT940", "0000 01INGBNL2AXXXX00001\r\n:25:0001234567X\r\n:61:100503D12,34NTRF\r\n:86:KOSTEN\r\n", 2,
         QStringLiteral("de eigen rekening \"0001234567X\" is geen rekeningnummer")},
        {"mnuABNAmroMT940",
         QByteArray("ABNANL2A\r\n:25:0001234567") + '\x1b' +
             "\r\n:60F:C110103EUR1000,00\r\n:61:1101030103D12,50NTRF\r\n:86:KOSTEN\r\n",
         2, QStringLiteral("de eigen rekening bevat een stuurteken (code 1B)")},
        {"mnuRabobankMut",
         QByteArray("0123") + '\x01' +
             "56789EUR        D00000000012.50P123456789BAKKERIJ DE KORST       "
             "201203050000000FACTUUR 17\r\n",
         1, QStringLiteral("de eigen rekening bevat een stuurteken (code 01)")},
        {"mnuRabobankMut", "012345678X,EUR,20120312,D,12.50,,X,,,,,,,,,\r\n", 1,
         QStringLiteral("de eigen rekening \"012345678X\" is geen rekeningnummer")},
    };
    for (const auto& g : gevallen) {
        meldingen.berichten.clear();
        meldingen.invoerVragen.clear();
        Importeren(*Formaat_Van(QLatin1String(g.item)), bestand(g.inhoud));
        ASSERT_GE(meldingen.berichten.size(), 1) << g.item;
        EXPECT_EQ(meldingen.berichten.last().tekst, regelmelding(g.regel, g.reden))
            << g.item << ": " << meldingen.teksten().join('\n').toStdString();
        EXPECT_TRUE(meldingen.invoerVragen.isEmpty()) << g.item;
    }
    EXPECT_EQ(tel(db(), QStringLiteral("tblKop")), 0);
}

// Through the menu: an amount with a third decimal names its file and line,
// and not even the good mutation before it is written.
TEST_F(Lezerketens, BedragMetDrieDecimalenNoemtDeRegelEnSchrijftNiets)
{
    const struct {
        const char* item;
        QByteArray inhoud;
        int regel;
        QString reden;
    } gevallen[] = {
        {"mnuINGBank_MT940",
         "0000 01INGBNL2AXXXX00001\r\n:25:0001234567\r\n:61:100503D12,34NTRF\r\n:86:HUUR\r\n"
         ":61:100503D0,005NTRF\r\n:86:KOSTEN\r\n",
         5, QStringLiteral("het bedrag \"0,005\" heeft meer dan twee decimalen")},
        {"mnuRabobankMut",
         "0123456789,EUR,20120312,D,12.50,,X,,,,,,,,,\r\n0123456789,EUR,20120312,C,1.234,,Y,,,,,,,,,\r\n", 2,
         QStringLiteral("het bedrag \"1.234\" heeft meer dan twee decimalen")},
        {"mnuSNS_MT940",
         "{1:F01SNSBNL2AXXXX}\r\n:25:0123456789\r\n:61:1101030104D12,50NTRF\r\n:86:HUUR\r\n"
         ":61:1101030104C12,345NTRF\r\n:86:RENTE\r\n",
         5, QStringLiteral("het bedrag \"12,345\" heeft meer dan twee decimalen")},
    };
    for (const auto& g : gevallen) {
        meldingen.berichten.clear();
        meldingen.invoerAntwoorden << QStringLiteral("1");
        Importeren(*Formaat_Van(QLatin1String(g.item)), bestand(g.inhoud));
        ASSERT_GE(meldingen.berichten.size(), 1) << g.item;
        EXPECT_EQ(meldingen.berichten.last().tekst, regelmelding(g.regel, g.reden))
            << g.item << ": " << meldingen.teksten().join('\n').toStdString();
    }
    EXPECT_EQ(tel(db(), QStringLiteral("tblKop")), 0);
}

TEST_F(Lezerketens, GiroAsciiNummertVanafHetAntwoordOpDeGirotelvraag)
{
    // Four records on three dates; the giro journal is empty and the last
    // paper statement was 29.
    const QByteArray records = "000123456720120305      0009876543HUUR MAART000000001250A \r\nEUR 12,50\r\n"
                               "000123456720120306      0000000000PIN 1000000000725A \r\nEUR 7,25\r\n"
                               "000123456720120306      0000000000PIN 2000000000300A \r\nEUR 3,00\r\n"
                               "000123456720120307      0123456789KLANT000000010000B \r\nEUR 100,00\r\n";
    meldingen.invoerAntwoorden << QStringLiteral("29");
    const Uitslag uitslag = Importeren(*Formaat_Van(QStringLiteral("mnuPostbankMut")), bestand(records));
    EXPECT_EQ(uitslag.gelezen, 4);
    EXPECT_EQ(meldingen.invoerVragen,
              QStringList{QStringLiteral("Importeren Giroboek|Laatste boekstuknummer van bankrekening 0001234567?|0")});
    EXPECT_EQ(rijen(QStringLiteral("SELECT Boekstuknr FROM tblKop WHERE Dagboektype = 'G' ORDER BY Datum, KopId")),
              (QStringList{"30", "31", "31", "32"}));
}

// Inputs the fuzzing found: each ends in a refusal or a message, never in a
// crash, through every reader.
TEST(Lezergrenzen, GevondenInvoer)
{
    const QDir map(QStringLiteral(TALLO_FIXTURES "/fuzz"));
    const QStringList namen = map.entryList(QDir::Files);
    for (const QString& naam : namen) {
        QFile f(map.filePath(naam));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << naam.toStdString();
        const QStringList r = Importbestand::Regels_Splitsen(Tekenset::Van_Windows1252(f.readAll()));
        for (const Lezer& lezer :
             {Lezer(ING_MT940), Lezer(ING_MT940_IBAN), Lezer(ING_CSV), Lezer(ING_Internet), Lezer(ING_Internet_Sparen),
              Lezer(ABNAmro_MT940), Lezer(ABNAmro_BankStation), Lezer(SNS_MT940), Lezer(SNS_CSV), Lezer(Fortis_MT940),
              Lezer(Fortis_MoneyManager), Lezer(VanLanschot_MT940), Lezer(VanLanschot_MT940_NS), Lezer(Rabobank_Vast),
              Lezer(Rabobank_CSV), Lezer(Rabobank_Records), Lezer(Postbank_Girotel), Lezer(ING_Giro_MT940),
              Lezer(Postbank_MT940)}) {
            const Leesresultaat l = lees(lezer, r);
            if (l.einde == Einde::Fout) {
                EXPECT_FALSE(l.reden.isEmpty()) << naam.toStdString();
            }
        }
        for (const char* letter : {"V", "K", "B"}) {
            for (const Boekindeling indeling : {Boekindeling::Journaal, Boekindeling::Bank_Giro}) {
                const Boekgelezen j = Boek_Lezen(r, QLatin1String(letter), indeling);
                if (j.einde == Boekgelezen::Einde::Fout) {
                    EXPECT_FALSE(j.reden.isEmpty()) << naam.toStdString();
                }
            }
        }
    }
}

}  // namespace
