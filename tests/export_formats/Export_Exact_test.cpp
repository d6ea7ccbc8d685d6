// The Exact journal files: the three members written byte for byte against
// files built from the record layouts, and the rules of single fields.
#include "ExportTest.h"

#include "export/formats/Export_Exact.h"

using namespace Export;

namespace {

class ExactTest : public ExportTest {
protected:
    void Verkoopboek()
    {
        // The journal code is stored with a leading and a trailing blank.
        dagboek("V", " 70 ");
        // A financial year from January, so March stays period 3.
        standaard("V", 1, 1, false);
        regel({{"Dagboektype", "V"}, {"Boekstuknr", 101}, {"Datum", "2012-03-03"},
               {"Omschrijving", "Levering, brood 'wit'"}, {"Nummer", 7}, {"Grootboekrekening", 800},
               {"BedragInclBTW", 121.0}, {"BTWCode", 2}, {"BTWBedrag", 21.0}});
        regel({{"Dagboektype", "V"}, {"Boekstuknr", 102}, {"Datum", "2012-03-04"}, {"Omschrijving", "Taart"},
               {"Nummer", 12345}, {"Grootboekrekening", 8000}, {"BedragInclBTW", 60.5}, {"BTWCode", 2},
               {"BTWBedrag", 10.5}});
        // No amounts, no ledger account and no VAT code.
        regel({{"Dagboektype", "V"}, {"Boekstuknr", 102}, {"Datum", "2012-03-04"}, {"Omschrijving", "Taart"},
               {"Nummer", 12345}, {"BTWBedrag", 3.0}});
        // A credit line of the first invoice after the second invoice.
        regel({{"Dagboektype", "V"}, {"Boekstuknr", 101}, {"Datum", "2012-03-05"},
               {"Omschrijving", "Een hele lange omschrijving van de regel"}, {"Nummer", 7},
               {"Grootboekrekening", 810}, {"BedragInclBTW", -10.0}, {"BTWCode", 2}, {"BTWBedrag", -1.74}});
        // Outside the month but in the year: counted in the invoice total.
        regel({{"Dagboektype", "V"}, {"Boekstuknr", 101}, {"Datum", "2012-04-02"}, {"Omschrijving", "na"},
               {"Nummer", 7}, {"BedragInclBTW", 5.0}});
    }

    void Bankboek()
    {
        dagboek("B", "20", "123456789");
        dagboek("B", "21", "987654321");
        // A financial year from April: March is period 12 of the year before.
        standaard("B", 1, 4, false);
        regel({{"Dagboektype", "B"}, {"Boekstuknr", 5}, {"Datum", "2012-03-01"}, {"Hoofdreknr", "123456789"},
               {"Omschrijving", "Ontvangst factuur 101"}, {"Grootboekrekening", 1300}, {"BedragInclBTW", 250.0},
               {"NummerDeb", 7}, {"Factuurnr", 101}, {"BTWBedrag", 0.0}, {"Bankrekeningnr", 123456789.0}});
        regel({{"Dagboektype", "B"}, {"Boekstuknr", 5}, {"Datum", "2012-03-01"}, {"Hoofdreknr", "987654321"},
               {"Omschrijving", "Betaling \"huur\" januari"}, {"Grootboekrekening", 4100},
               {"BedragInclBTWUitgave", 40.0}, {"NummerCred", 3}, {"Factuurnr", 0}, {"BTWCode", 2},
               {"BTWBedrag", 6.94}, {"Bankrekeningnr", 987654321.0}});
        // A third line on account 123456789 has a nine-digit entry number and VAT only.
        regel({{"Dagboektype", "B"}, {"Boekstuknr", 123456789}, {"Datum", "2012-03-02"}, {"Hoofdreknr", "123456789"},
               {"Omschrijving", "Kosten"}, {"BedragInclBTW", 0.0}, {"BTWBedrag", 5.0},
               {"Bankrekeningnr", 123456789.0}});
    }
};

TEST_F(ExactTest, VerkoopboekPerLid)
{
    Verkoopboek();
    const struct {
        Schrijver schrijver;
        const char* bestand;
    } leden[] = {
        {Export_Exact_Verkoop, "exact_verkoop.csv"},
        {Export_Globe_Verkoop, "globe_verkoop.csv"},
        {Export_Server_Verkoop, "server_verkoop.csv"},
    };
    // All three members write the same file name from the same lines, each compared with its own
    // expected file. The file name is streamed into the failure output.
    for (const auto& lid : leden) {
        const QString pad = lid.schrijver(maand("V", 3, "Maart"));
        EXPECT_EQ(pad, Init::Map_Programma + "000012_V_BAKKER_Maart2012.csv");
        EXPECT_EQ(inhoud(pad), verwacht(lid.bestand)) << lid.bestand;
    }
    EXPECT_TRUE(meldingen.berichten.isEmpty());
}

TEST_F(ExactTest, InkoopboekZetDeCrediteurInVeld11EnDeUitgaveNegatief)
{
    regel({{"Dagboektype", "I"}, {"Boekstuknr", 9}, {"Datum", "2012-03-10"}, {"Omschrijving", "Meel"},
           {"Nummer", 10000}, {"Grootboekrekening", 7000}, {"BedragInclBTWUitgave", 120.0}, {"BTWCode", 2},
           {"BTWBedrag", 20.0}});
    // Two records are expected, with no first record before them. The purchase amount is written
    // negative on both, -120.00, and the VAT as -20.00.
    const auto r = records(Export_Exact_Verkoop(maand("I", 3, "Maart")));
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0][9], "");
    EXPECT_EQ(r[0][10], "10000");
    EXPECT_EQ(r[0][12], "-120.00");
    EXPECT_EQ(r[1][12], "-120.00");
    EXPECT_EQ(r[1][21], "-20.00");
    // No journal of its own: "02".
    EXPECT_EQ(r[1][2], "02");
}

TEST_F(ExactTest, EenRegelZonderBoekstuknummerOpentGeenBoekstuk)
{
    regel({{"Dagboektype", "V"}, {"Datum", "2012-03-01"}, {"Omschrijving", "los"}, {"BedragInclBTW", 1.0},
           {"BTWBedrag", 0.0}});
    regel({{"Dagboektype", "V"}, {"Boekstuknr", 4}, {"Datum", "2012-03-02"}, {"Omschrijving", "a"},
           {"BedragInclBTW", 2.0}, {"BTWBedrag", 0.0}});
    regel({{"Dagboektype", "V"}, {"Datum", "2012-03-03"}, {"Omschrijving", "b"}, {"BedragInclBTW", 3.0},
           {"BTWBedrag", 0.0}});
    const auto r = records(Export_Exact_Verkoop(maand("V", 3, "Maart")));
    ASSERT_EQ(r.size(), 4);
    // The first line has no entry number, so it stands alone with counter "1" and empty fields 5
    // and 11. Entry 4 then opens with "0" and its line "1". The later line without a number
    // continues the counter as "2" instead of opening an entry.
    EXPECT_EQ(r[0].mid(0, 1) + r[0].mid(5, 1) + r[0].mid(11, 1), (QStringList{"1", "", ""}));
    EXPECT_EQ(r[1][0], "0");
    EXPECT_EQ(r[2][0], "1");
    EXPECT_EQ(r[3][0], "2");
    EXPECT_EQ(r[3][5], "");
    for (const auto& rec : r)
        EXPECT_EQ(rec.size(), 39);
}

TEST_F(ExactTest, PeriodeEnJaarVanDeRecords)
{
    standaard("V", 1, 4, false);
    regel({{"Dagboektype", "V"}, {"Boekstuknr", 1}, {"Datum", "2012-02-10"}, {"Omschrijving", "x"},
           {"BedragInclBTW", 1.0}, {"BTWBedrag", 0.0}});
    auto r = records(Export_Globe_Verkoop(maand("V", 2, "Februari")));
    // With a financial year from April, February counts as period 11 (April 1 … January 10,
    // February 11). The header and the line both show "11" in fields 3 and 4.
    EXPECT_EQ(r[0].mid(3, 2), (QStringList{"11", "11"}));
    EXPECT_EQ(r[1].mid(3, 2), (QStringList{"11", "11"}));
    EXPECT_EQ(r[0].size(), 40);
    // A year export is period 1 whatever the financial year.
    r = records(Export_Globe_Verkoop(jaar("V")));
    EXPECT_EQ(r[0].mid(3, 2), (QStringList{"1", "12"}));
    // A quarter without shift is the quarter.
    db().uitvoeren("DELETE FROM tblDefault");
    // With the defaults deleted, quarter 1 is written as period 1 of 2012.
    r = records(Export_Exact_Kas_Bank_Giro(kwartaal("V", 1)));
    EXPECT_EQ(r[0].mid(3, 2), (QStringList{"1", "2012"}));
}

TEST_F(ExactTest, BankboekPerLid)
{
    Bankboek();
    const struct {
        Schrijver schrijver;
        const char* bestand;
    } leden[] = {
        {Export_Exact_Kas_Bank_Giro, "exact_bank.csv"},
        {Export_Globe_Kas_Bank_Giro, "globe_bank.csv"},
        {Export_Server_Kas_Bank_Giro, "server_bank.csv"},
    };
    for (const auto& lid : leden) {
        const QString pad = lid.schrijver(maand("B", 3, "Maart"));
        EXPECT_EQ(pad, Init::Map_Programma + "000012_B_BAKKER_Maart2012.csv");
        EXPECT_EQ(inhoud(pad), verwacht(lid.bestand)) << lid.bestand;
    }
}

TEST_F(ExactTest, KasboekGeeftElkeRegelEenEigenKop)
{
    dagboek("K", "01");
    regel({{"Dagboektype", "K"}, {"Boekstuknr", 3}, {"Datum", "2012-03-01"}, {"Omschrijving", "Pinautomaat"},
           {"Grootboekrekening", 0}, {"BedragInclBTW", 10.0}, {"BedragInclBTWUitgave", 4.0}, {"BTWBedrag", 0.0}});
    regel({{"Dagboektype", "K"}, {"Boekstuknr", 3}, {"Datum", "2012-03-01"}, {"Omschrijving", "Koffie"},
           {"BedragInclBTWUitgave", -10.0}, {"BTWBedrag", 1.0}, {"NummerDeb", 12345}});
    const auto r = records(Export_Exact_Kas_Bank_Giro(maand("K", 3, "Maart")));
    ASSERT_EQ(r.size(), 4);
    // Each cash line gets its own header with counter "0", journal " 01", currency "EUR" and an
    // empty field 5. Its line has counter "1" and entry 3 padded to eight characters.
    for (int i : {0, 2}) {
        EXPECT_EQ(r[i][0], "0");
        EXPECT_EQ(r[i][2], " 01");
        EXPECT_EQ(r[i][5], "");
        EXPECT_EQ(r[i][14], "EUR");
        EXPECT_EQ(r[i + 1][0], "1");
        EXPECT_EQ(r[i + 1][5], "       3");
    }
    // The first header nets the line: 10.00 − 4.00 = 6.00. Its line writes "+10.00" with "Z",
    // ledger 0 as "     0000" and no debtor as "000000".
    EXPECT_EQ(r[0][12], "6.00");
    EXPECT_EQ(r[1][8], "     0000");
    EXPECT_EQ(r[1][9], "000000");
    EXPECT_EQ(r[1][12], "+10.00");
    EXPECT_EQ(r[1][31], "Z");
    // A negative payment is a receipt: plus sign, "Z", the VAT negated.
    EXPECT_EQ(r[2][12], "10.00");
    EXPECT_EQ(r[3][12], "+10.00");
    EXPECT_EQ(r[3][21], "-1.00");
    EXPECT_EQ(r[3][31], "Z");
    EXPECT_EQ(r[3][9], "12345");
}

}  // namespace
