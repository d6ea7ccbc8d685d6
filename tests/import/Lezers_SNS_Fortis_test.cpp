// The SNS (MT940 and comma-separated) and Fortis (MT940 and Money Manager)
// statement readers: dates, amounts, counter accounts, descriptions, the
// questions they ask, their probes, refusals and hand-overs.
#include "import/Lezertest.h"
#include "import/Mt940.h"
#include "import/Regellezers.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Import;
using namespace Lezertest;

namespace {

// Joins the input lines with '|' into one std::string, so a failing case prints its whole input on
// a single line of the assertion message.
std::string tekst(const QStringList& r)
{
    return r.join(QLatin1Char('|')).toStdString();
}

// Header line that opens every SNS MT940 case; the two-statement test puts a second copy after the
// first "-}{5:}" to start the next statement.
const char* const snsKop = "{1:F01SNSBNL2AXXXX0000000000}{2:O940SNSBNL2AXXXXN}{4:";

TEST(SnsMt940, DatumBedragTegenrekeningEnOmschrijving)
{
    // One MT940 mutation per case: the expected date, the credit or debit amount split into
    // ontvangen and betaald, and the counter account compared as a number.
    struct Geval {
        const char* r61;
        const char* r86;
        QDate datum;
        double ontvangen, betaald;
        double tegenrekening;
        const char* omschrijving;
    } gevallen[] = {
        // The entry date, in the year of the value date except at the turn
        // of the year: booked in January on a value date in December, or
        // the other way round.
        {":61:1112310102C100,00NTRF", ":86:P123456789 NAAM", QDate(2012, 1, 2), 100, 0, 123456789, "NAAM"},
        {":61:1212310102C100,00NTRF", ":86:P123456789 NAAM", QDate(2013, 1, 2), 100, 0, 123456789, "NAAM"},
        {":61:1212311231C100,00NTRF", ":86:P123456789 NAAM", QDate(2012, 12, 31), 100, 0, 123456789, "NAAM"},
        {":61:1301011231C100,00NTRF", ":86:P123456789 NAAM", QDate(2012, 12, 31), 100, 0, 123456789, "NAAM"},
        {":61:0001011231C100,00NTRF", ":86:P123456789 NAAM", QDate(1999, 12, 31), 100, 0, 123456789, "NAAM"},
        {":61:1301020101C100,00NTRF", ":86:P123456789 NAAM", QDate(2013, 1, 1), 100, 0, 123456789, "NAAM"},
        {":61:1211301201C100,00NTRF", ":86:P123456789 NAAM", QDate(2012, 12, 1), 100, 0, 123456789, "NAAM"},
        {":61:1202290301C100,00NTRF", ":86:P123456789 NAAM", QDate(2012, 3, 1), 100, 0, 123456789, "NAAM"},
        {":61:1101030104D12,50NTRF", ":86:NL12SNSB0123456789 NAAM", QDate(2011, 1, 4), 0, 12.5, 123456789, "NAAM"},
        {":61:1101030104D12,50NTRF", ":86:0123456789 HUUR", QDate(2011, 1, 4), 0, 12.5, 123456789, "HUUR"},
        {":61:1101030104D12,50NTRF", ":86:D KOSTEN", QDate(2011, 1, 4), 0, 12.5, 0, "D KOSTEN"},
    };
    // Each case is wrapped in a full statement with the same own account ":25:0123456789", so only
    // the :61: and :86: lines differ between cases.
    for (const Geval& g : gevallen) {
        Stubvrager v;
        const QStringList r = regels({snsKop, ":25:0123456789", g.r61, g.r86, "-XXX"});
        // A fresh Stubvrager per case records the questions the reader asks, so v.vragen holds
        // this case's questions only.
        const Leesresultaat uit = SNS_MT940(r, v);
        ASSERT_EQ(uit.einde, Einde::Gelezen) << tekst(r);
        ASSERT_EQ(uit.regels.size(), 1u) << tekst(r);
        const Afschriftregel& m = uit.regels.front();
        // Worked example from the first case: value date 111231 is 2011-12-31 and entry date 0102
        // is in January, so the year moves up to give 2012-01-02. In the case 1202290301 the value
        // date 2012-02-29 is valid and the entry date gives 2012-03-01.
        EXPECT_EQ(m.datum, g.datum) << tekst(r);
        EXPECT_EQ(m.ontvangen, g.ontvangen) << tekst(r);
        EXPECT_EQ(m.betaald, g.betaald) << tekst(r);
        // "P123456789", "NL12SNSB0123456789" and "0123456789" all give 123456789, while "D KOSTEN"
        // gives 0 and is kept whole as the description.
        EXPECT_EQ(m.tegenrekening, g.tegenrekening) << tekst(r);
        EXPECT_EQ(m.omschrijving, QString::fromUtf8(g.omschrijving)) << tekst(r);
        // The leading zero of ":25:0123456789" is dropped in the own account.
        EXPECT_EQ(m.hoofdreknr, QStringLiteral("123456789"));
        // The question names the giro account.
        EXPECT_EQ(v.vragen, QStringList{QStringLiteral("giro:123456789")});
    }
}

TEST(SnsMt940, TweeAfschriftenEenVraagEnDeEnvelop)
{
    Stubvrager v;
    // The first statement has two :86: lines and a continuation line without a tag, and a :86:
    // line after the closing balance :62F:. The second statement for the same account has no :86:
    // line.
    const Leesresultaat uit = SNS_MT940(
        regels({snsKop, ":20:0000000001", ":25:0123456789", ":28C:1", ":60F:C101231EUR1000,00",
                ":61:1101030103D12,50NTRF", ":86:P123456789 BAKKERIJ", ":86: BROOD", "FACTUUR 1",
                ":62F:C110103EUR987,50", ":86:NA HET SLOTSALDO", "-XXX", "-}{5:}", snsKop, ":25:0123456789",
                ":61:1101040104C5,00NTRF", "-}{5:}"}),
        v);
    ASSERT_EQ(uit.einde, Einde::Gelezen);
    ASSERT_EQ(uit.regels.size(), 2u);
    // The second :86: line's leading blank is dropped, while the untagged line is joined with a
    // blank; the :86: text after :62F: does not reach this mutation.
    EXPECT_EQ(uit.regels[0].omschrijving, QStringLiteral("BAKKERIJBROOD FACTUUR 1"));
    // The envelope's closing line is no text of the last mutation, which
    // keeps nothing of the one before.
    EXPECT_EQ(uit.regels[1].omschrijving, QString());
    EXPECT_EQ(uit.regels[1].tegenrekening, 0);
    EXPECT_EQ(uit.regels[1].ontvangen, 5);
    // Two statements on the same account still give a single question.
    EXPECT_EQ(v.vragen, QStringList{QStringLiteral("giro:123456789")});
}

TEST(SnsMt940, AndereOpmaakGaatNaarDeCsvLezer)
{
    // Four inputs that are not this layout: a comma-separated first line, a :61: line without
    // "NTRF", an amount with two commas, and entry month 13. Each must be handed over with nothing
    // read.
    for (const QStringList& r :
         {regels({"\"03-01-2011\",\"0123456789\"", ":61:1101030104D12,50NTRF"}),
          regels({snsKop, ":25:1", ":61:1101030104D12,50"}), regels({snsKop, ":25:1", ":61:1101030104D12,5,0NTRF"}),
          regels({snsKop, ":25:1", ":61:1101031304D12,50NTRF"})}) {
        Stubvrager v;
        const Leesresultaat uit = SNS_MT940(r, v);
        EXPECT_EQ(uit.einde, Einde::Overdragen) << tekst(r);
        EXPECT_TRUE(uit.regels.empty()) << tekst(r);
    }
}

// One 18-field SNS CSV line: field 1 is the date, 2 the own account, 4 the name, 11 the amount
// (%1), 12 a second date, 16 the counter account and 18 the extra description (%2).
const char* const snsRegel =
    "\"03-01-2011\",\"0123456789\",\"\",\"BAKKERIJ\",\"\",\"\",\"\",\"\",\"\",\"EUR\",\"%1\",\"03-01-2011\",\"\",\"\",\"\","
    "\"0987654321\",\"\",\"%2\"";

TEST(SnsCsv, VeldenVanEenRegel)
{
    struct Geval {
        const char* bedrag;
        const char* meer;
        double ontvangen, betaald;
        const char* omschrijving;
    } gevallen[] = {
        {"-12.50", "FACTUUR 'A12'", 0, 12.5, "BAKKERIJ FACTUUR A12"},
        {"12.50", "", 12.5, 0, "BAKKERIJ"},
        {"0.00", "  ", 0, 0, "BAKKERIJ"},
    };
    for (const Geval& g : gevallen) {
        Stubvrager v;
        // The empty first line checks that blank lines are skipped while the line count still
        // includes them.
        const QStringList r{QString(), QString::fromUtf8(snsRegel).arg(QLatin1String(g.bedrag), QLatin1String(g.meer))};
        const Leesresultaat uit = SNS_CSV(r, v);
        ASSERT_EQ(uit.einde, Einde::Gelezen) << tekst(r);
        ASSERT_EQ(uit.regels.size(), 1u);
        const Afschriftregel& m = uit.regels.front();
        EXPECT_EQ(m.datum, QDate(2011, 1, 3));
        EXPECT_EQ(m.ontvangen, g.ontvangen) << g.bedrag;
        EXPECT_EQ(m.betaald, g.betaald) << g.bedrag;
        // "FACTUUR 'A12'" loses its single quotes and follows the name after one blank; an
        // all-blank extra adds nothing.
        EXPECT_EQ(m.omschrijving, QString::fromUtf8(g.omschrijving)) << g.meer;
        EXPECT_EQ(m.tegenrekening, 987654321);
        EXPECT_EQ(m.hoofdreknr, QStringLiteral("123456789"));
        // The blank line before it is skipped: the line keeps its own number.
        EXPECT_EQ(m.regel, 2);
        // Unlike the MT940 reader, the CSV reader asks about the account without the "giro:"
        // prefix.
        EXPECT_EQ(v.vragen, QStringList{QStringLiteral("123456789")});
    }
}

TEST(SnsCsv, EenOnleesbareRegelStoptMetZijnRegelnummer)
{
    // A readable line with amount 1.00; every case puts it before the broken line.
    const QString goed = QString::fromUtf8(snsRegel).arg(QStringLiteral("1.00"), QString());
    struct Geval {
        QString regel;
        const char* reden;
    } gevallen[] = {
        {QStringLiteral(":61:1101030104D12,50NTRF"), "de regel heeft geen 18 velden"},
        // A quoted comma splits the field: field 12 is then the amount.
        {QString(goed).replace(QStringLiteral("BAKKERIJ"), QStringLiteral("BAKKER, J")),
         // The field as it stands, not the pieces cut from it.
         "de datum \"1.00\" is geen datum"},
        {QString(goed).replace(QStringLiteral("1.00"), QStringLiteral("veel")), "het bedrag \"veel\" is geen bedrag"},
        {QString(goed).replace(QStringLiteral("\"03-01-2011\",\"\""), QStringLiteral("\"31-02-2011\",\"\"")),
         "de datum \"31-02-2011\" is geen datum"},
    };
    for (const Geval& g : gevallen) {
        Stubvrager v;
        const Leesresultaat uit = SNS_CSV({goed, g.regel}, v);
        EXPECT_EQ(uit.einde, Einde::Fout) << g.regel.toStdString();
        EXPECT_EQ(uit.regel, 2) << g.regel.toStdString();
        EXPECT_EQ(uit.reden, QString::fromUtf8(g.reden)) << g.regel.toStdString();
        EXPECT_TRUE(uit.regels.empty());
    }
}

// Reference line used as the Fortis MT940 header, and again in the middle of a file to start a
// second statement.
const char* const fortisKop = ":20:99 9999999999";

// Runs either Fortis reader on the lines and expects exactly one mutation. If there is none, it
// returns a default Afschriftregel so the caller's checks fail instead of reading past the end.
Afschriftregel fortis(Leesresultaat (*lezer)(const QStringList&, Vrager&), const QStringList& r)
{
    Stubvrager v;
    const Leesresultaat uit = lezer(r, v);
    EXPECT_EQ(uit.einde, Einde::Gelezen) << tekst(r) << " " << uit.reden.toStdString();
    EXPECT_EQ(uit.regels.size(), 1u) << tekst(r);
    return uit.regels.empty() ? Afschriftregel{} : uit.regels.front();
}

TEST(FortisMt940, TegenrekeningEnOmschrijvingVanDe86Regel)
{
    struct Geval {
        const char* regel86;
        const char* vervolg;
        double tegenrekening;
        const char* omschrijving;
    } gevallen[] = {
        // No "NL", no ">20", longer than 17: positions 18 on.
        {":86:P123456789 NAAM", "", 123456789, "AM"},
        // The account fields are padded to their width.
        {":86:0123456789   KLANT BV", "", 123456789, "KLANT BV"},
        {":86:NL12ABNA0123456789   HUUR", "", 123456789, "HUUR"},
        {":86:P123456789 X>20FACTUUR", "", 123456789, "FACTUUR"},
        {":86:D KOSTEN", "", 0, "D KOSTEN"},
        {":86:KOSTEN", "", 0, "KOSTEN"},
        // The number at positions 34-46, points removed, taken as it is.
        {":86:BETALING VAN KLANT           12.34.56.789 X", "", 123456789, "KLANT           12.34.56.789 X"},
        // ">31" with ten digits sets the counter account; the codes leave
        // one blank each, "000>00>20" nothing.
        {":86:P123456789 NAAM", ">310987654321>20FACTUUR", 987654321, "AM  0987654321 FACTUUR"},
        {":86:000>00>20HUUR", ">21MEI", 0, "HUUR  MEI"},
    };
    for (const Geval& g : gevallen) {
        QStringList r = regels({fortisKop, ":25:123456789", ":61:1005030503D12,34NTRF", g.regel86});
        // The continuation line is added only when the case has one; *g.vervolg tests its first
        // character.
        if (*g.vervolg)
            r << QString::fromUtf8(g.vervolg);
        const Afschriftregel m = fortis(Fortis_MT940, r);
        EXPECT_EQ(m.tegenrekening, g.tegenrekening) << tekst(r);
        EXPECT_EQ(m.omschrijving, QString::fromUtf8(g.omschrijving)) << tekst(r);
        EXPECT_EQ(m.datum, QDate(2010, 5, 3));
        EXPECT_EQ(m.betaald, 12.34);
    }
}

TEST(FortisMt940, EigenRekeningEnVraag)
{
    struct Geval {
        const char* r25;
        const char* hoofdreknr;
        const char* vraag;
    } gevallen[] = {
        {":25:123456789", "123456789", "123456789"},
        {":25:REK 12-34", "1234", "1234"},
        // A letter in the account leaves its digits, never account 0.
        {":25:000123456X", "000123456", "000123456"},
        // Without digits it stays as written and nobody is asked.
        {":25:KAS", "KAS", nullptr},
    };
    for (const Geval& g : gevallen) {
        Stubvrager v;
        const Leesresultaat uit =
            Fortis_MT940(regels({fortisKop, g.r25, ":61:1005030503D12,34NTRF", ":86:KOSTEN", g.r25}), v);
        ASSERT_EQ(uit.regels.size(), 1u) << g.r25;
        EXPECT_EQ(uit.regels.front().hoofdreknr, QString::fromUtf8(g.hoofdreknr)) << g.r25;
        EXPECT_EQ(v.vragen, g.vraag ? QStringList{QString::fromUtf8(g.vraag)} : QStringList()) << g.r25;
    }
}

TEST(FortisMt940, VolgendAfschriftEnSlotsaldo)
{
    Stubvrager v;
    const Leesresultaat uit = Fortis_MT940(
        regels({fortisKop, ":25:123456789", ":61:1005030503D12,34NTRF", ":86:KOSTEN", ":20:99 9999999999",
                ":25:123456789", ":28:2", ":61:1005040504C1,00NTRF", ":86:RENTE", ":62F:C100504EUR1,00",
                ":86:NA HET SLOTSALDO"}),
        v);
    ASSERT_EQ(uit.einde, Einde::Gelezen);
    ASSERT_EQ(uit.regels.size(), 2u);
    // The next statement's reference line leaves the description again.
    EXPECT_EQ(uit.regels[0].omschrijving, QStringLiteral("KOSTEN"));
    EXPECT_EQ(uit.regels[1].omschrijving, QStringLiteral("RENTE"));
    EXPECT_EQ(uit.regels[1].ontvangen, 1);
}

TEST(FortisMt940, WeigeringEnFouten)
{
    struct Geval {
        QStringList regels;
        Einde einde;
    } gevallen[] = {
        {regels({"{1:F01FTSBNL2RAXXX}", ":25:1", ":61:100503C1,00NTRF"}), Einde::Geweigerd},
        {regels({fortisKop, ":25:1", ":61:1005030503D12,34"}), Einde::Fout},
        {regels({fortisKop, ":25:1", ":61:1005030503D12,3,4NTRF"}), Einde::Fout},
        // The line ends inside the account after "NL".
        {regels({fortisKop, ":25:1", ":61:1005030503D12,34NTRF", ":86:P123456789 ONLINE"}), Einde::Fout},
    };
    for (const Geval& g : gevallen) {
        Stubvrager v;
        const Leesresultaat uit = Fortis_MT940(g.regels, v);
        EXPECT_EQ(uit.einde, g.einde) << tekst(g.regels);
        EXPECT_TRUE(uit.regels.empty()) << tekst(g.regels);
        if (g.einde == Einde::Fout) {
            // The failing line is the last one, so its number equals the number of input lines.
            EXPECT_EQ(uit.regel, g.regels.size()) << tekst(g.regels);
        }
    }
}

TEST(FortisMoneyManager, Verschillen)
{
    struct Geval {
        const char* r61;
        const char* r86;
        const char* vervolg;
        double ontvangen;
        double tegenrekening;
        const char* omschrijving;
    } gevallen[] = {
        {":61:100503C1234,50NMSC", ":86:P123456789 KLANT BV", "", 1234.5, 123456789, "ANT BV"},
        // ">31" only adds text; ">24" stays, ">20" becomes a blank.
        {":61:100503C1,00NMSC", ":86:P123456789 KLANT BV", ">310987654321", 1, 123456789, "ANT BV  0987654321"},
        {":61:100503C1,00NMSC", ":86:KOSTEN", ">20A>24B", 1, 0, "KOSTEN  A>24B"},
        // No rule for ">20" on the first line.
        {":61:100503C1,00NMSC", ":86:P123456789 X>20FACTUUR", "", 1, 123456789, "20FACTUUR"},
    };
    for (const Geval& g : gevallen) {
        // Money Manager files start with the block header and their own :20: reference.
        QStringList r = regels({"{1:F01FTSBNL2RAXXX}", ":20:0001", ":25:NL12ABNA0123456789", g.r61, g.r86});
        if (*g.vervolg)
            r << QString::fromUtf8(g.vervolg);
        const Afschriftregel m = fortis(Fortis_MoneyManager, r);
        EXPECT_EQ(m.datum, QDate(2010, 5, 3)) << tekst(r);
        EXPECT_EQ(m.ontvangen, g.ontvangen) << tekst(r);
        EXPECT_EQ(m.tegenrekening, g.tegenrekening) << tekst(r);
        EXPECT_EQ(m.omschrijving, QString::fromUtf8(g.omschrijving)) << tekst(r);
    }
    // Each Fortis reader refuses the other's file; an entry date before the
    // mark is a mark the layout does not know.
    Stubvrager v;
    EXPECT_EQ(Fortis_MoneyManager(regels({fortisKop, ":25:1"}), v).einde, Einde::Geweigerd);
    EXPECT_EQ(Fortis_MT940(regels({"{1:F01FTSBNL2RAXXX}", ":25:1"}), v).einde, Einde::Geweigerd);
    // A :61: line with entry date 0503 before the mark is an error here, not a hand-over.
    EXPECT_EQ(Fortis_MoneyManager(regels({"FTSB", ":25:1", ":61:1005030503C1,00NMSC"}), v).einde, Einde::Fout);
}

}  // namespace
