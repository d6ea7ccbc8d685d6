// The AFAS journal files: written byte for byte against files built from
// the layouts, and the accountant variants, the passes per own account and
// the periods of single lines.
#include "ExportTest.h"

#include "export/formats/Export_AFAS.h"

using namespace Export;

namespace {

class AFASTest : public ExportTest {
protected:
    void Verkoopboek()
    {
        dagboek("V", "70");
        // Invoice 17 has two lines with VAT codes 2 and 0. Invoice 18 is dated in February, has no
        // customer number and has a zero gross amount. The description holds a comma and quotes.
        regel({{"Dagboektype", "V"}, {"Boekstuknr", 17}, {"Datum", "2012-03-03"}, {"Omschrijving", "Brood, \"wit\""},
               {"Nummer", 42}, {"Grootboekrekening", 8000}, {"BedragInclBTW", 121.0}, {"BTWCode", 2},
               {"BTWBedrag", 21.0}});
        regel({{"Dagboektype", "V"}, {"Boekstuknr", 17}, {"Datum", "2012-03-03"}, {"Omschrijving", "Gebak"},
               {"Nummer", 42}, {"Grootboekrekening", 800}, {"BedragInclBTW", 60.5}, {"BTWCode", 0},
               {"BTWBedrag", 10.5}});
        regel({{"Dagboektype", "V"}, {"Boekstuknr", 18}, {"Datum", "2012-02-10"}, {"Omschrijving", "Taart"},
               {"Grootboekrekening", 12345}, {"BedragInclBTW", 0.0}, {"BTWBedrag", 5.0}});
    }

    void Bankboek()
    {
        // Two bank journals, B1 and B2, on own accounts 111 and 222 with contra accounts 1010 and
        // 1020.
        dagboek("B", "B1", "111", 1010);
        dagboek("B", "B2", "222", 1020);
        regel({{"Dagboektype", "B"}, {"Boekstuknr", 12}, {"Datum", "2012-03-05"}, {"Hoofdreknr", "222"},
               {"Omschrijving", "Ontvangst"}, {"NummerDeb", 123}, {"Factuurnr", 317}, {"BedragInclBTW", 121.0},
               {"BTWBedrag", 0.0}});
        regel({{"Dagboektype", "B"}, {"Boekstuknr", 12}, {"Datum", "2012-03-05"}, {"Hoofdreknr", "111"},
               {"Omschrijving", "Verkoop contant"}, {"Grootboekrekening", 8000}, {"BedragInclBTW", 121.0},
               {"BTWCode", 2}, {"BTWBedrag", 21.0}});
        regel({{"Dagboektype", "B"}, {"Boekstuknr", 12}, {"Datum", "2012-03-06"}, {"Hoofdreknr", "111"},
               {"Omschrijving", "Huur, maart"}, {"NummerCred", 7}, {"Factuurnr", 0}, {"BedragInclBTWUitgave", 60.5},
               {"BTWCode", 2}, {"BTWBedrag", 10.5}});
        // Outside the month: only in the statement total of account 111.
        regel({{"Dagboektype", "B"}, {"Boekstuknr", 12}, {"Datum", "2012-04-01"}, {"Hoofdreknr", "111"},
               {"Omschrijving", "April"}, {"BedragInclBTW", 10.0}, {"BTWBedrag", 0.0}});
    }
};

TEST_F(AFASTest, VerkoopboekVanEenKwartaal)
{
    Verkoopboek();
    const QString pad = Export_AFAS_Verkoop(kwartaal("V", 1));
    // The file name holds the administration number padded to six digits, the type, the code, and
    // the period name joined to the year.
    EXPECT_EQ(pad, Init::Map_Programma + "000012_V_BAKKER_Kwartaal 12012.csv");
    EXPECT_EQ(inhoud(pad), verwacht("afas_verkoop.csv"));
}

TEST_F(AFASTest, InkoopboekDraaitDeTekensOm)
{
    regel({{"Dagboektype", "I"}, {"Boekstuknr", 17}, {"Datum", "2012-03-03"}, {"Omschrijving", "Meel"},
           {"Nummer", 0}, {"Grootboekrekening", 7000}, {"BedragInclBTW", 121.0}, {"BTWCode", 2},
           {"BTWBedrag", 21.0}});
    // Three records are expected. Record 1 carries the purchase total with its sign turned,
    // -121.00, with "C" in field 1 and "00000" for customer number 0. Record 2 carries the amount
    // without VAT, 121.00 − 21.00 = 100.00, and the VAT of 21.00.
    const auto r = records(Export_AFAS_Verkoop(maand("I", 3, "Maart")));
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r[1].mid(0, 2), (QStringList{"0", "C"}));
    EXPECT_EQ(r[1][8], "00000");
    EXPECT_EQ(r[1][10], "-121.00");
    EXPECT_EQ(r[2][10], "100.00");
    EXPECT_EQ(r[2][12], "21.00");
}

TEST_F(AFASTest, AccountantVariantenInHetVerkoopboek)
{
    Init::Installatie_Instellingen.Accountant_Variant = 1;
    Init::Installatie_Instellingen.AFAS_Dagboekcodes_Variant = true;
    const struct {
        QString type, code, verwacht;
    } gevallen[] = {
        {"V", "VER", "VERK"}, {"V", "ver", "VERK"}, {"V", "VERK", "VERKK"}, {"I", "ink", "INK"}, {"V", "70", "70"},
    };
    regel({{"Dagboektype", "V"}, {"Boekstuknr", 17}, {"Datum", "2012-03-03"}, {"Omschrijving", "x"},
           {"BedragInclBTW", 1.0}, {"BTWBedrag", 0.0}});
    regel({{"Dagboektype", "I"}, {"Boekstuknr", 17}, {"Datum", "2012-03-03"}, {"Omschrijving", "x"},
           {"BedragInclBTW", 1.0}, {"BTWCode", 2}, {"BTWBedrag", 0.0}});
    for (const auto& g : gevallen) {
        // The journal table is emptied in each pass, so only the one code of the case exists. With
        // both settings on, "VER" and "ver" become "VERK", "VERK" becomes "VERKK", "ink" becomes
        // "INK", and "70" stays. The entry number gets the type as prefix, as in "V17" and "I17".
        db().uitvoeren("DELETE FROM tblDagboeknummer");
        dagboek(g.type, g.code);
        const auto r = records(Export_AFAS_Verkoop(maand(g.type, 3, "Maart")));
        ASSERT_EQ(r.size(), 3);
        EXPECT_EQ(r[1][2], g.verwacht);
        EXPECT_EQ(r[2][2], g.verwacht);
        EXPECT_EQ(r[1][5], g.type + "17");
        EXPECT_EQ(r[2][9], g.type + "17");
        EXPECT_EQ(r[2][11], g.type == "V" ? "00" : "02");
    }
}

TEST_F(AFASTest, PeriodeEnBoekjaarPerRegel)
{
    regel({{"Dagboektype", "V"}, {"Boekstuknr", 1}, {"Datum", "2012-03-03"}, {"Omschrijving", "x"},
           {"BedragInclBTW", 1.0}, {"BTWBedrag", 0.0}});
    // A year export: the month of the line.
    auto r = records(Export_AFAS_Verkoop(jaar("V")));
    EXPECT_EQ(r[1].mid(3, 2), (QStringList{"3", "2012"}));
    // With a financial year from April, March 2012 is written as period 12 of 2011. April counts
    // as 1, so March is the twelfth month.
    standaard("V", 1, 4, false);
    r = records(Export_AFAS_Verkoop(maand("V", 3, "Maart")));
    EXPECT_EQ(r[1].mid(3, 2), (QStringList{"12", "2011"}));
    EXPECT_EQ(r[2].mid(3, 2), (QStringList{"12", "2011"}));
}

TEST_F(AFASTest, BankboekPerEigenRekeningInEenBestand)
{
    Bankboek();
    // The bank journal goes to one file for both own accounts. Its name carries no journal code.
    const QString pad = Export_AFAS_Kas_Bank_Giro(maand("B", 3, "Maart"));
    EXPECT_EQ(pad, Init::Map_Programma + "000012_B_BAKKER_Maart2012.csv");
    EXPECT_EQ(inhoud(pad), verwacht("afas_bank.csv"));
}

TEST_F(AFASTest, AccountantVariantenInHetBankboek)
{
    Init::Installatie_Instellingen.Accountant_Variant = 1;
    Init::Installatie_Instellingen.AFAS_Dagboekcodes_Variant = true;
    Bankboek();
    db().uitvoeren("UPDATE tblDagboeknummer SET Dagboeknummer = 'b2' WHERE Bankrekeningnr = '111'");
    const auto r = records(Export_AFAS_Kas_Bank_Giro(maand("B", 3, "Maart")));
    // Six records are expected. Records 1 to 3 belong to account 111, which was renamed to 'b2'
    // and so gets "BA2". Records 4 and 5 follow for account 222, although its line was stored
    // first.
    ASSERT_EQ(r.size(), 6);
    EXPECT_EQ(r[1][2], "BA2");
    EXPECT_EQ(r[1][5], "B12");
    EXPECT_EQ(r[1][8], "1050");
    EXPECT_EQ(r[2][11], "02");
    // A creditor payment of invoice 0 leaves the invoice field empty. The debtor payment of
    // invoice 317 writes "V317" in record 5.
    EXPECT_EQ(r[3][9], "");      // creditor payment of invoice 0
    EXPECT_EQ(r[4][8], "1050");
    EXPECT_EQ(r[4][2], "BA2");  // B2 of account 222
    EXPECT_EQ(r[5][9], "V317");
    EXPECT_EQ(r[5][11], "00");  // an empty VAT code
}

TEST_F(AFASTest, KasboekDraagtDeEersteDatumVanHetBoekstuk)
{
    dagboek("K", "KAS", QVariant(), 1000);
    Init::Installatie_Instellingen.AFAS_Dagboekcodes_Variant = true;
    regel({{"Dagboektype", "K"}, {"Boekstuknr", 4}, {"Datum", "2012-03-03"}, {"Omschrijving", "a"},
           {"BedragInclBTW", 10.0}, {"BTWCode", 0}, {"BTWBedrag", 0.0}});
    regel({{"Dagboektype", "K"}, {"Boekstuknr", 4}, {"Datum", "2012-03-05"}, {"Omschrijving", "b"},
           {"BedragInclBTW", 0.0}, {"BTWBedrag", 5.0}, {"NummerDeb", 5}, {"NummerCred", 7}});
    // The quarter holds both lines of entry 4. Every record takes the first date and its period,
    // 03-03-2012 and 3. Code "KAS" under the variant becomes "KAAS".
    const auto r = records(Export_AFAS_Kas_Bank_Giro(kwartaal("K", 1)));
    ASSERT_EQ(r.size(), 4);
    for (int i : {1, 2, 3}) {
        EXPECT_EQ(r[i][7], "03-03-2012");
        EXPECT_EQ(r[i][3], "3");
        EXPECT_EQ(r[i][2], "KAAS");
    }
    EXPECT_EQ(r[1][8], "1000");
    EXPECT_EQ(r[1][10], "10.00");
    EXPECT_EQ(r[2][11], "");
    // The line with gross 0 and VAT 5 gives debtor "D" with number 5 padded to "00005". Its amount
    // is 0 − 5 = -5.00, with VAT 5.00.
    EXPECT_EQ(r[3].mid(1, 1) + r[3].mid(8, 1), (QStringList{"D", "00005"}));
    EXPECT_EQ(r[3][10], "-5.00");
    EXPECT_EQ(r[3][12], "5.00");
}

TEST_F(AFASTest, BankregelsZonderEigenRekeningWordenNietOvergeslagen)
{
    dagboek("B", "04");
    regel({{"Dagboektype", "B"}, {"Datum", "2012-03-07"}, {"Omschrijving", "Los"}, {"Grootboekrekening", 0},
           {"BedragInclBTW", 0.0}, {"BTWBedrag", 5.0}, {"BTWCode", 0}});
    regel({{"Dagboektype", "B"}, {"Boekstuknr", 3}, {"Datum", "2012-03-08"}, {"Omschrijving", "Rente"},
           {"Grootboekrekening", 8500}, {"BedragInclBTW", 2.5}, {"BTWBedrag", 0.0}});
    // Neither line has a Boekstuknr or an own account, and both are still written.
    const auto r = records(Export_AFAS_Kas_Bank_Giro(maand("B", 3, "Maart")));
    ASSERT_EQ(r.size(), 4);
    // For the line without an entry number, field 5 is empty and ledger 0 is written as "0000".
    // Its amount is 0 − 5.00 = -5.00, with VAT 5.00.
    EXPECT_EQ(r[1].mid(0, 1) + r[1].mid(5, 1) + r[1].mid(8, 1), (QStringList{"1", "", "0000"}));
    EXPECT_EQ(r[1].mid(10, 3), (QStringList{"-5.00", "", "5.00"}));
    EXPECT_EQ(r[2].mid(0, 1) + r[2].mid(8, 1) + r[2].mid(10, 1), (QStringList{"0", "1010", "2.50"}));
}

TEST_F(AFASTest, EenLegePeriodeMaaktGeenBestand)
{
    // With no lines, each writer returns an empty path and adds one message, in the order of the
    // calls. No csv file is left in the program folder.
    EXPECT_EQ(Export_AFAS_Kas_Bank_Giro(maand("G", 3, "Maart")), QString());
    EXPECT_EQ(Export_AFAS_Verkoop(maand("V", 3, "Maart")), QString());
    EXPECT_EQ(meldingen.teksten(),
              (QStringList{"Er zijn geen Afschriftnummers voor het Giroboek aanwezig in de opgegeven periode.",
                           "Er zijn geen Verkoopfacturen voor het Verkoopboek aanwezig in de opgegeven Periode."}));
    EXPECT_TRUE(QDir(Init::Map_Programma).entryList({"*.csv"}).isEmpty());
}

}  // namespace
