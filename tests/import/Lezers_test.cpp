// The statement readers as pure functions of the file's lines: dates,
// amounts, counter accounts and descriptions of each layout, their probes,
// refusals and hand-overs, and the questions they ask.
#include "core/Init.h"
#include "data/Import_Bestand.h"
#include "import/Giro.h"
#include "import/Lezertest.h"
#include "import/Mt940.h"
#include "import/Regellezers.h"
#include "platform/Tekenset.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

using namespace Import;
using namespace Lezertest;

namespace {

// Runs a reader with a fresh Stubvrager whose recorded questions are thrown away, for tests that
// check only the result; tests that check the questions build their own Stubvrager and call the
// reader directly.
Leesresultaat lees(Leesresultaat (*lezer)(const QStringList&, Vrager&), const QStringList& r)
{
    Stubvrager v;
    return lezer(r, v);
}

// One ING mutation with this ":86:" line.
Afschriftregel ingMet86(const char* regel86)
{
    // The first line carries the "INGB" the reader probes for, ":25:" gives the own account and
    // ":61:" one debit of 12,34 on 2010-05-03, so the ":86:" line is the only input that differs
    // between calls.
    const Leesresultaat r =
        lees(ING_MT940, regels({"0000 01INGBNL2AXXXX00001", ":25:0001234567", ":61:100503D12,34NTRFNONREF", regel86}));
    EXPECT_EQ(r.einde, Einde::Gelezen);
    EXPECT_EQ(r.regels.size(), 1u);
    // Returning an empty row when none was read lets the caller's field checks fail with printable
    // values instead of indexing an empty list.
    return r.regels.empty() ? Afschriftregel{} : r.regels.front();
}

// The cases show a leading "P" or a leading zero dropped from the number (both give 123456789), an
// IBAN giving only its digits after the bank code ("NL12BANK0001234567" gives 1234567), and text
// whose first word is no number kept whole with counter account 0.
TEST(IngMt940, TegenrekeningEnOmschrijvingVanDe86Regel)
{
    struct Geval {
        const char* regel;
        // Compared with exact equality, which holds because every expected value is a whole number
        // that a double holds exactly.
        double tegenrekening;
        const char* omschrijving;
    } gevallen[] = {
        {":86:P123456789 NAAM", 123456789, "NAAM"},
        {":86:0123456789 NAAM", 123456789, "NAAM"},
        {":86:NL12BANK0001234567 NAAM", 1234567, "NAAM"},
        {":86:KOSTEN REKENING", 0, "KOSTEN REKENING"},
        {":86:DIVERSE KOSTEN", 0, "DIVERSE KOSTEN"},
        {":86:ONLINE BETALING", 0, "ONLINE BETALING"},
    };
    // Each case is a separate read through ingMet86, so nothing carries over from one case to the
    // next.
    for (const Geval& g : gevallen) {
        const Afschriftregel m = ingMet86(g.regel);
        EXPECT_EQ(m.tegenrekening, g.tegenrekening) << g.regel;
        EXPECT_EQ(m.omschrijving, QString::fromUtf8(g.omschrijving)) << g.regel;
    }
}

TEST(IngMt940, MutatiesVanEenBestand)
{
    // Around the three mutations stand a header, statement fields, an opening balance, a line of
    // blanks, and after the closing ":62F:" a further ":86:" and ":64:" that the reader must pass
    // over.
    const Leesresultaat r = lees(
        ING_MT940,
        regels({"0000 01INGBNL2AXXXX00001", ":20:INGEB", ":25:NL12INGB0001234567", ":28C:00001", ":60F:C100503EUR1000,00",
                ":61:100503D12,34NTRFNONREF", ":86:P987654321 BAKKERIJ", ":86:DE KORST", "FACTUUR 17",
                ":61:100504C1234,50NMSC", "   ", ":61:100505D1,00NTRF", ":62F:C100505EUR2221,16",
                ":86:NA HET SLOTSALDO", ":64:C100505EUR2221,16", "-XXX"}));
    // ASSERT rather than EXPECT, because the indexing below would run past the end of a shorter
    // list.
    ASSERT_EQ(r.einde, Einde::Gelezen);
    ASSERT_EQ(r.regels.size(), 3u);
    const Afschriftregel& a = r.regels[0];
    EXPECT_EQ(a.datum, QDate(2010, 5, 3));
    // "D12,34" reads the comma as the decimal separator and puts 12.34 in betaald, leaving
    // ontvangen at 0.
    EXPECT_EQ(a.betaald, 12.34);
    EXPECT_EQ(a.ontvangen, 0);
    // "NL12INGB0001234567" keeps only "1234567": the IBAN prefix and the leading zeros go, and the
    // result is a string.
    EXPECT_EQ(a.hoofdreknr, QStringLiteral("1234567"));
    EXPECT_EQ(a.tegenrekening, 987654321);
    // A second ":86:" is glued on, an untagged line added after a blank.
    EXPECT_EQ(a.omschrijving, QStringLiteral("BAKKERIJDE KORST FACTUUR 17"));
    EXPECT_EQ(a.regel, 6);
    // A mutation without ":86:" keeps nothing of the one before it.
    const Afschriftregel& b = r.regels[1];
    // "C1234,50" is a credit, so 1234.5 goes to ontvangen and betaald stays 0.
    EXPECT_EQ(b.ontvangen, 1234.5);
    EXPECT_EQ(b.betaald, 0);
    EXPECT_EQ(b.tegenrekening, 0);
    EXPECT_EQ(b.omschrijving, QString());
    // What follows the closing balance does not change the last mutation.
    EXPECT_EQ(r.regels[2].omschrijving, QString());
    // The third mutation's date comes from its own ":61:100505", giving 2010-05-05.
    EXPECT_EQ(r.regels[2].datum, QDate(2010, 5, 5));
}

TEST(IngMt940, VreemdeOpmaakGaatNaarDeVolgendeLezer)
{
    // No "INGB" on the first line; a mark the layout does not know (a
    // reversal); an entry date before the mark (the later layout); an
    // amount that is not one.
    for (const QStringList& r : {regels({":20:INGEB", ":61:100503D12,34NTRF"}),
                                 regels({"INGB", ":61:100503RD12,34NTRF", ":86:TERUGBOEKING"}),
                                 regels({"INGB", ":61:1005030503D12,34NTRF"}),
                                 regels({"INGB", ":61:100503D12,3,4NTRF"}),
                                 regels({"INGB", ":61:100503D12,34"}),
                                 regels({"INGB", ":61:101303D12,34NTRF"})}) {
        // The last two cases add a ":61:" that stops right after the amount and the date "101303",
        // whose month 13 is no date. Each is handed over with no rows, so the next reader starts
        // from nothing.
        const Leesresultaat uit = lees(ING_MT940, r);
        // Joining the lines with '|' prints the failing case on one line.
        EXPECT_EQ(uit.einde, Einde::Overdragen) << r.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(uit.regels.empty());
    }
    // An empty file is read: nothing in it.
    EXPECT_EQ(lees(ING_MT940, {}).einde, Einde::Gelezen);
}

TEST(IngMt940Iban, BoekdatumVoorHetTekenEnDeSubvelden)
{
    const Leesresultaat r = lees(
        ING_MT940_IBAN,
        regels({":940:", ":25:NL12INGB0001234567EUR", ":61:1005030503D12,34NTRFNONREF",
                ":86:/CNTP/NL12BANK0001234567/INGBNL2A/J BAKKERIJ////REMI/USTD//FACTUUR 12", "3/EREF/NOTPROVIDED",
                ":61:100503C5,00NTRF", ":86:/CNTP/0001234567/ABNANL2A/KLANT", ":61:100503C6,00NTRF",
                ":86:/CNTP/P 1234567/X/KLANT", "-XXX"}));
    // Without "INGB" on the first line the file goes on to the CSV reader,
    // after that line has been shown.
    ASSERT_EQ(r.einde, Einde::Overdragen);
    EXPECT_EQ(r.toonRegel, QStringLiteral(":940:"));

    // The same lines behind a first line holding "INGB" are read.
    const Leesresultaat goed = lees(
        ING_MT940_IBAN,
        regels({"{1:F01INGBNL2AXXXX}", ":25:NL12INGB0001234567EUR", ":61:1005030503D12,34NTRFNONREF",
                ":86:/CNTP/NL12BANK0001234567/INGBNL2A/J BAKKERIJ////REMI/USTD//FACTUUR 12", "3/EREF/NOTPROVIDED",
                ":61:100503C5,00NTRF", ":86:/CNTP/0001234567/ABNANL2A/KLANT", ":61:100503C6,00NTRF",
                ":86:/CNTP/P 1234567/X/KLANT", "-XXX"}));
    ASSERT_EQ(goed.einde, Einde::Gelezen);
    ASSERT_EQ(goed.regels.size(), 3u);
    // The ":61:" here carries the entry date "0503" between the value date and the mark; this
    // reader takes the value date, where ING_MT940 hands such a line over.
    EXPECT_EQ(goed.regels[0].datum, QDate(2010, 5, 3));
    EXPECT_EQ(goed.regels[0].betaald, 12.34);
    EXPECT_EQ(goed.regels[0].hoofdreknr, QStringLiteral("1234567"));
    // The counter account comes from the account after "/CNTP/": "NL12BANK0001234567" gives
    // 1234567.
    EXPECT_EQ(goed.regels[0].tegenrekening, 1234567);
    // The wrapped word is whole again and the subfield marks are gone.
    EXPECT_EQ(goed.regels[0].omschrijving, QStringLiteral("NL12BANK0001234567 J BAKKERIJ FACTUUR 123NOTPROVIDED"));
    EXPECT_EQ(goed.regels[1].tegenrekening, 1234567);
    // "/CNTP/0001234567/" gives 1234567 with the leading zeros dropped, and "C5,00" gives
    // ontvangen 5.
    EXPECT_EQ(goed.regels[1].ontvangen, 5);
    // The last mutation of a message is cleaned like the others.
    EXPECT_EQ(goed.regels[2].tegenrekening, 0);
    EXPECT_EQ(goed.regels[2].omschrijving, QStringLiteral("P 1234567 X KLANT"));
}

TEST(IngCsv, VeldenKopregelEnVraag)
{
    // An own Stubvrager, because the questions are checked at the end.
    Stubvrager v;
    // The header line is skipped, a quoted field may hold a comma, an empty line sits between the
    // rows, the single quotes around A12 vanish, Mededelingen is added after a blank, and a blank
    // Mededelingen adds nothing.
    const Leesresultaat r = ING_CSV(
        regels({"\"Datum\",\"Naam / Omschrijving\",\"Rekening\",\"Tegenrekening\",\"Code\",\"Af Bij\",\"Bedrag (EUR)\","
                "\"MutatieSoort\",\"Mededelingen\"",
                "\"31-01-2010\",\"BAKKERIJ, DE KORST\",\"0001234567\",\"0987654321\",\"GT\",\"Af\",\"12,50\",\"IB\","
                "\"FACTUUR 'A12'\"",
                "", "\"01-02-2010\",\"KLANT\",\"0001234567\",\"\",\"GT\",\"Bij\",\"100,00\",\"OV\",\" \""}),
        v);
    ASSERT_EQ(r.einde, Einde::Gelezen);
    ASSERT_EQ(r.regels.size(), 2u);
    EXPECT_EQ(r.regels[0].datum, QDate(2010, 1, 31));
    EXPECT_EQ(r.regels[0].omschrijving, QStringLiteral("BAKKERIJ, DE KORST FACTUUR A12"));
    EXPECT_EQ(r.regels[0].betaald, 12.5);
    // "0987654321" gives 987654321 and "0001234567" gives the own account "1234567".
    EXPECT_EQ(r.regels[0].tegenrekening, 987654321);
    EXPECT_EQ(r.regels[0].hoofdreknr, QStringLiteral("1234567"));
    EXPECT_EQ(r.regels[1].omschrijving, QStringLiteral("KLANT"));
    EXPECT_EQ(r.regels[1].ontvangen, 100);
    // Two rows on the same own account give one question, for that account.
    EXPECT_EQ(v.vragen, QStringList{QStringLiteral("1234567")});

    for (const char* fout : {"\"01-02-2010\",\"KLANT\",\"1\",\"\",\"GT\",\"af\",\"1,00\",\"OV\",\"\"",
                             "\"01-02-2010\",\"KLANT\",\"1\",\"\",\"GT\",\"Af\",\"1,00\"",
                             "\"31-02-2010\",\"KLANT\",\"1\",\"\",\"GT\",\"Af\",\"1,00\",\"OV\",\"\""}) {
        const Leesresultaat f = lees(ING_CSV, regels({"\"01-02-2010\",\"K\",\"1\",\"\",\"GT\",\"Af\",\"1,00\",\"OV\",\"\"", fout}));
        EXPECT_EQ(f.einde, Einde::Fout) << fout;
        EXPECT_EQ(f.regel, 2) << fout;
        EXPECT_TRUE(f.regels.empty());
    }
}

TEST(IngInternet, AfschriftnummerEnDatumVanHetBeginsaldo)
{
    // ":28C:00012" gives boekstuknr 12 and ":60F:C100503" the date 2010-05-03 of all three
    // mutations, though their ":61:" lines say 100501 to 100503; ":28C:00013" and ":60F:C100504"
    // then start the fourth one's statement.
    const Leesresultaat r = lees(
        ING_Internet,
        regels({"0000 01INGBNL2AXXXX00001", ":25:0001234567", ":28C:00012", ":60F:C100503EUR1000,00",
                ":61:100501D1,00NTRF", ":86:P000000123 EEN", "NIET MEE", ":61:100502D2,00NTRF", ":86:P000000123 TWEE",
                ":86: EN MEER", ":61:100503D3,00NTRF", ":28C:00013", ":60F:C100504EUR994,00", ":61:100504C4,00NTRF",
                "-XXX"}));
    ASSERT_EQ(r.einde, Einde::Gelezen);
    ASSERT_EQ(r.regels.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.regels[i].datum, QDate(2010, 5, 3)) << i;
        EXPECT_EQ(r.regels[i].boekstuknr, 12) << i;
    }
    // Untagged lines are no part of the text; a further ":86:" is, as it is.
    EXPECT_EQ(r.regels[0].omschrijving, QStringLiteral("EEN"));
    // The further ":86:" is added with its leading blank as written, so "TWEE" and "EN MEER" meet
    // with one blank.
    EXPECT_EQ(r.regels[1].omschrijving, QStringLiteral("TWEE EN MEER"));
    EXPECT_EQ(r.regels[3].datum, QDate(2010, 5, 4));
    EXPECT_EQ(r.regels[3].boekstuknr, 13);

    // With "ABNANL2A" as first line this reader refuses the file (Geweigerd) instead of handing it
    // over.
    EXPECT_EQ(lees(ING_Internet, regels({"ABNANL2A", ":61:100501D1,00NTRF"})).einde, Einde::Geweigerd);
    const Leesresultaat fout = lees(ING_Internet, regels({"ING", ":28C:12/1", ":61:100501D1,00NTRF"}));
    EXPECT_EQ(fout.einde, Einde::Fout);
    EXPECT_EQ(fout.regel, 2);
}

TEST(IngSparen, BeideOpmakenRegelVoorRegel)
{
    // The fixed line is 12 + 12 + 246 + 12 + 1 + 3 + 21 = 307 characters: account, date,
    // description, counter account, a blank, the mark, and the amount.
    QString vast = QStringLiteral("1234.56.789").leftJustified(12) + QStringLiteral(" 03-05-2010 ");
    vast += QStringLiteral("SPAARREKENING RENTE").leftJustified(246);
    vast += QStringLiteral("9876.54.321").leftJustified(12) + QLatin1Char(' ') + QStringLiteral("Bij") +
            QStringLiteral("99,95").leftJustified(21);
    Stubvrager v;
    // Semicolon lines, one with quoted fields and an empty counter account, and the fixed-width
    // line stand in one file; the empty line and the line of blanks give no row.
    const Leesresultaat r = ING_Internet_Sparen(
        {QStringLiteral("1234.56.789;03-05-2010;Af;12,50;9876.54.321;Rente"), QString(), QStringLiteral(" "),
         QStringLiteral("\"555\";04-05-2010;Bij;1,00;;\"Storting\""), vast},
        v);
    ASSERT_EQ(r.einde, Einde::Gelezen);
    ASSERT_EQ(r.regels.size(), 3u);
    const Afschriftregel& a = r.regels[0];
    EXPECT_EQ(a.betaald, 12.5);
    EXPECT_EQ(a.datum, QDate(2010, 5, 3));
    // The dots go from "1234.56.789", leaving "123456789"; the quoted "555" becomes "555".
    EXPECT_EQ(a.hoofdreknr, QStringLiteral("123456789"));
    EXPECT_EQ(a.tegenrekening, 987654321);
    EXPECT_EQ(a.omschrijving, QStringLiteral("Rente"));
    EXPECT_EQ(r.regels[1].ontvangen, 1);
    EXPECT_EQ(r.regels[1].hoofdreknr, QStringLiteral("555"));
    EXPECT_EQ(r.regels[2].ontvangen, 99.95);
    EXPECT_EQ(r.regels[2].omschrijving, QStringLiteral("SPAARREKENING RENTE"));
    EXPECT_EQ(r.regels[2].tegenrekening, 987654321);
    EXPECT_EQ(r.regels[2].regel, 5);
    // Asked once, for the first line's account.
    EXPECT_EQ(v.vragen, QStringList{QStringLiteral("123456789")});

    // A mark other than "Af" or "Bij" stops the reader instead of taking the
    // amounts of the line before; so does a header line.
    for (const char* fout : {"1234.56.789;03-05-2010;af;12,50;1;Rente", "Rekening;Datum;AfBij;Bedrag;Tegen;Omschrijving"}) {
        const Leesresultaat f = lees(ING_Internet_Sparen, {QStringLiteral("1;03-05-2010;Af;1,00;1;x"), QString::fromUtf8(fout)});
        EXPECT_EQ(f.einde, Einde::Fout) << fout;
        EXPECT_EQ(f.regel, 2);
    }
}

TEST(AbnAmroMt940, DatumVanHetBeginsaldoEnDeTegenrekening)
{
    Stubvrager v;
    // Two statements: the first opens on 2011-01-03 with ":25:123456789", the second on 2011-01-04
    // with ":25:987654321"; a second ":86:" is glued on with no blank, an untagged line after a
    // blank.
    const Leesresultaat r = ABNAmro_MT940(
        regels({"ABNANL2A", ":20:ABN", ":25:123456789", ":60F:C110103EUR1000,00", ":61:1101030103D12,50NTRF",
                ":86:12.34.56.789 BAKKERIJ", ":86:GIRO 1234567 BAKKERIJ", ":62F:C110103EUR987,50", "-", "ABNANL2A",
                ":20:ABN", ":25:987654321", ":60F:C110104EUR987,50", ":61:1101040104C1,00NTRF", ":86:GIRO 1234567 BAKKERIJ",
                ":61:1101040104C2,00NTRF", ":86:P  1234567   BAKKERIJ", ":61:1101040104C3,00NTRF",
                ":86:NL12ABNA0123456789 BAKKERIJ", ":61:1101040104C4,00NTRF", ":86:KOSTEN", "EN MEER"}),
        v);
    ASSERT_EQ(r.einde, Einde::Gelezen);
    ASSERT_EQ(r.regels.size(), 5u);
    EXPECT_EQ(r.regels[0].datum, QDate(2011, 1, 3));
    EXPECT_EQ(r.regels[0].betaald, 12.5);
    EXPECT_EQ(r.regels[0].tegenrekening, 123456789);
    EXPECT_EQ(r.regels[0].omschrijving, QStringLiteral("BAKKERIJGIRO 1234567 BAKKERIJ"));
    EXPECT_EQ(r.regels[0].hoofdreknr, QStringLiteral("123456789"));
    struct Geval {
        double tegenrekening;
        const char* omschrijving;
    } gevallen[] = {{1234567, "BAKKERIJ"}, {1234567, "BAKKERIJ"}, {123456789, "BAKKERIJ"}, {0, "KOSTEN EN MEER"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r.regels[i + 1].datum, QDate(2011, 1, 4)) << i;
        EXPECT_EQ(r.regels[i + 1].tegenrekening, gevallen[i].tegenrekening) << i;
        EXPECT_EQ(r.regels[i + 1].omschrijving, QString::fromUtf8(gevallen[i].omschrijving)) << i;
    }
    // Asked once, at the first account.
    EXPECT_EQ(v.vragen, QStringList{QStringLiteral("123456789")});

    // A first line with "INGB" is refused instead of handed over.
    EXPECT_EQ(lees(ABNAmro_MT940, regels({"INGB", ":61:1101030103D12,50NTRF"})).einde, Einde::Geweigerd);
    const Leesresultaat zonderDatum = lees(ABNAmro_MT940, regels({"ABN", ":25:1", ":61:1101030103D12,50NTRF"}));
    EXPECT_EQ(zonderDatum.einde, Einde::Fout);
    EXPECT_EQ(zonderDatum.regel, 3);
}

// An intermediate balance (":60M", ":62M": the bank continues a statement in
// a further message) is read as the first and the final one are: every
// MT940 fixture gives the same rows with its balances written so.
TEST(Mt940Saldi, TussentijdsSaldoAlsBeginEnSlotsaldo)
{
    // Each reader is paired with a fixture in its own layout.
    const std::pair<Lezer, const char*> gevallen[] = {
        {ING_MT940, "ing_mt940.txt"},
        {ING_MT940_IBAN, "ing_mt940_iban.txt"},
        {ING_Internet, "ing_internet.txt"},
        {ABNAmro_MT940, "abnamro_mt940.txt"},
        {ABNAmro_BankStation, "abnamro_bankstation.txt"},
        {SNS_MT940, "sns_mt940.txt"},
        {Fortis_MT940, "fortis_mt940.txt"},
        {Fortis_MoneyManager, "fortis_mm.txt"},
        {VanLanschot_MT940, "vanlanschot_cebu.txt"},
        {VanLanschot_MT940_NS, "vanlanschot_ns.txt"},
        {ING_Giro_MT940, "ing_giro.txt"},
        {Postbank_MT940, "postbank_mt940.txt"},
    };
    for (const auto& [lezer, naam] : gevallen) {
        QFile f(fixture(naam));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << naam;
        // The fixture is decoded from Windows-1252 and split into lines before a reader sees it.
        const QStringList bestand = Importbestand::Regels_Splitsen(Tekenset::Van_Windows1252(f.readAll()));
        QStringList tussentijds = bestand;
        // Index 3 is the letter after ":60" or ":62", so ":60F:" becomes ":60M:" and ":62F:"
        // becomes ":62M:".
        for (QString& r : tussentijds) {
            if (r.startsWith(QLatin1String(":60F:")) || r.startsWith(QLatin1String(":62F:")))
                r[3] = QLatin1Char('M');
        }
        // Guards that the fixture has a balance line at all; otherwise both runs read the same
        // lines and the comparison proves nothing.
        ASSERT_NE(tussentijds, bestand) << naam;
        // Separate Stubvragers, so the questions of both runs can be compared at the end.
        Stubvrager v1, v2;
        const Leesresultaat a = lezer(bestand, v1);
        const Leesresultaat b = lezer(tussentijds, v2);
        ASSERT_EQ(a.einde, Einde::Gelezen) << naam;
        ASSERT_FALSE(a.regels.empty()) << naam;
        // On a failure the reader's reason is printed to show what the intermediate balance broke.
        ASSERT_EQ(b.einde, Einde::Gelezen) << naam << ": " << b.reden.toStdString();
        ASSERT_EQ(b.regels.size(), a.regels.size()) << naam;
        for (std::size_t i = 0; i < a.regels.size(); ++i) {
            const Afschriftregel &x = a.regels[i], &y = b.regels[i];
            EXPECT_EQ(y.datum, x.datum) << naam << ' ' << i;
            EXPECT_EQ(y.ontvangen, x.ontvangen) << naam << ' ' << i;
            EXPECT_EQ(y.betaald, x.betaald) << naam << ' ' << i;
            EXPECT_EQ(y.omschrijving, x.omschrijving) << naam << ' ' << i;
            EXPECT_EQ(y.tegenrekening, x.tegenrekening) << naam << ' ' << i;
            EXPECT_EQ(y.hoofdreknr, x.hoofdreknr) << naam << ' ' << i;
            EXPECT_EQ(y.boekstuknr, x.boekstuknr) << naam << ' ' << i;
        }
        // The intermediate balances must also leave the questions, and their order, unchanged.
        EXPECT_EQ(v2.vragen, v1.vragen) << naam;
    }

    // An ABN AMRO statement continued in a message of its own: the pending
    // mutation keeps its text, the ones after it take the new date.
    const Leesresultaat r =
        lees(ABNAmro_MT940,
             regels({"ABNANL2A", ":25:123456789", ":60F:C110103EUR1000,00", ":61:1101030103D12,50NTRF", ":86:KOSTEN",
                     ":28:10001/2", ":60M:C110104EUR987,50", ":61:1101040104C1,00NTRF", ":86:RENTE"}));
    // The ":60M:" arrives while the KOSTEN mutation is still pending; that row keeps the date
    // 2011-01-03 of the first balance, and only the next one takes 2011-01-04.
    ASSERT_EQ(r.einde, Einde::Gelezen) << r.reden.toStdString();
    ASSERT_EQ(r.regels.size(), 2u);
    EXPECT_EQ(r.regels[0].datum, QDate(2011, 1, 3));
    EXPECT_EQ(r.regels[0].omschrijving, QStringLiteral("KOSTEN"));
    EXPECT_EQ(r.regels[1].datum, QDate(2011, 1, 4));
    EXPECT_EQ(r.regels[1].omschrijving, QStringLiteral("RENTE"));
}

TEST(AbnAmroBankStation, DatumNaarDeVrijdagEnUitHetSlotsaldo)
{
    struct Geval {
        const char* regel20;
        QDate datum;
    } gevallen[] = {
        {":20:20110107BS", QDate(2011, 1, 7)},  // a Friday
        {":20:20110103BS", QDate(2011, 1, 7)},  // Monday
        {":20:20110108BS", QDate(2011, 1, 14)},  // Saturday
        {":20:20110106BS", QDate(2011, 1, 7)},  // Thursday
    };
    for (const Geval& g : gevallen) {
        // The ":61:110107" date plays no part in the expected dates, which come from the ":20:"
        // line; "GIRO  1234567BAKKERIJ" splits into the digits and the name that follows them.
        const Leesresultaat r = lees(ABNAmro_BankStation, regels({g.regel20, ":25:123456789", ":61:110107C250,00NTRF",
                                                                   ":86:GIRO  1234567BAKKERIJ"}));
        ASSERT_EQ(r.einde, Einde::Gelezen) << g.regel20;
        ASSERT_EQ(r.regels.size(), 1u);
        EXPECT_EQ(r.regels[0].datum, g.datum) << g.regel20;
        EXPECT_EQ(r.regels[0].ontvangen, 250);
        EXPECT_EQ(r.regels[0].tegenrekening, 1234567);
        EXPECT_EQ(r.regels[0].omschrijving, QStringLiteral("BAKKERIJ"));
    }

    // Undated ":20:" lines take the dates of the closing balances in turn;
    // ":62F" completes the statement's last mutation.
    const Leesresultaat r = lees(
        ABNAmro_BankStation,
        regels({":20:BANKSTATION", ":25:1", ":61:110101D1,00NTRF", ":86:12.34.56.789 BAKKERIJ", ":62F:C110105EUR1,00",
                "NA HET SLOTSALDO", ":20:BANKSTATION", ":61:110101D2,00NTRF", ":86:KOSTEN BETALINGSVERKEER",
                ":62F:C110112EUR1,00", ":64:C110112EUR1,00"}));
    ASSERT_EQ(r.einde, Einde::Gelezen);
    ASSERT_EQ(r.regels.size(), 2u);
    // The first closing balance ":62F:C110105" dates the first statement's mutation 2011-01-05,
    // and "NA HET SLOTSALDO" is not added to its text.
    EXPECT_EQ(r.regels[0].datum, QDate(2011, 1, 5));
    EXPECT_EQ(r.regels[0].tegenrekening, 123456789);
    EXPECT_EQ(r.regels[0].omschrijving, QStringLiteral("BAKKERIJ"));
    EXPECT_EQ(r.regels[1].datum, QDate(2011, 1, 12));
    // Plain text gives counter account 0 and stays whole as the description.
    EXPECT_EQ(r.regels[1].tegenrekening, 0);
    EXPECT_EQ(r.regels[1].omschrijving, QStringLiteral("KOSTEN BETALINGSVERKEER"));

    // A closing balance that is the file's last line is not found, so its
    // mutation has no date; nor has one before any ":20:" line; nor can a
    // giro number with letters be read.
    EXPECT_EQ(lees(ABNAmro_BankStation, regels({":20:X", ":25:1", ":61:110101D1,00NTRF", ":62F:C110105EUR1,00"})).einde,
              Einde::Fout);
    // Without any ":20:" line the mutation has no date.
    EXPECT_EQ(lees(ABNAmro_BankStation, regels({":25:1", ":61:110101D1,00NTRF"})).einde, Einde::Fout);
    // "12A4567X" after "GIRO" holds letters and fails the whole file.
    EXPECT_EQ(lees(ABNAmro_BankStation, regels({":25:1", ":61:110101D1,00NTRF", ":86:GIRO  12A4567X"})).einde,
              Einde::Fout);
}

TEST(AbnAmroBankStation, VragenVanDeIngesteldeRekeningen)
{
    // The accounts are the installation's; its proposals when an account
    // has no line are 35 and 171.
    Installatie& installatie = Init::Installatie_Instellingen;
    // The installation settings are global; they are set here and reset at 394, before any check
    // can stop the test, so later tests see the default settings.
    installatie.BankStation_Eerste_Rekening = QStringLiteral("12.34.56.789");
    installatie.BankStation_Eerste_Hoofdreknr = QStringLiteral("E1");
    installatie.BankStation_Tweede_Rekening = QStringLiteral("555");
    Stubvrager v;
    const Leesresultaat r = ABNAmro_BankStation(
        regels({":20:X", ":25:555", ":20:20110107", ":25:555", ":61:110107C1,00NTRF", ":20:20110114", ":25:4"}), v);
    installatie = Installatie();
    EXPECT_EQ(r.einde, Einde::Gelezen);
    // Stubvrager joins shown text, lookup key, reserve and highest flag: 555 has no main account
    // set, so it is shown and looked up as itself; the first account is looked up by "E1". No
    // question is asked for account 4.
    EXPECT_EQ(v.vragen, (QStringList{QStringLiteral("555|555|171|1"), QStringLiteral("12.34.56.789|E1|35|0")}));
}

}  // namespace

namespace {

// The shared cut into fields gives what QString::split gives, empty parts
// included, also when one list is refilled line after line.
TEST(Afschrifthulp, SplitsenAlsSplit)
{
    // One list refilled for every line, so parts left over from a longer earlier line would show
    // up as extra fields.
    QList<QStringView> velden;
    for (const char* regel : {"", ",", "a", "a,", ",a", "a,,b", "\"x\",\"y\",", "een,twee,drie,vier,vijf"}) {
        const QString tekst = QString::fromUtf8(regel);
        Splitsen(tekst, QLatin1Char(','), velden);
        QStringList uit;
        // The views point into tekst, so they are copied to strings while tekst is still alive.
        for (QStringView veld : velden)
            uit << veld.toString();
        // QString::split keeps empty parts: "" gives one empty part, "," two, and "a,,b" three.
        EXPECT_EQ(uit, tekst.split(QLatin1Char(','))) << '"' << regel << '"';
    }
}

}  // namespace
