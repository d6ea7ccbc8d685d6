// The AccountView header and detail files: written byte for byte against
// files built from the layouts, the runs of the header file, the signs of
// cash, bank and giro, and the one message that names both files.
#include "ExportTest.h"

#include "export/formats/Export_AccountView.h"

#include <QFileInfo>

using namespace Export;

namespace {

class AccountViewTest : public ExportTest {
protected:
    void Verkoopboek()
    {
        // Invoice 57 has two lines with VAT codes 7 and 0. A third line has no entry number, no
        // amount and a description with a leading blank, a comma and apostrophes.
        regel({{"Dagboektype", "V"}, {"Boekstuknr", 57}, {"Datum", "2009-01-05"}, {"Omschrijving", "Levering"},
               {"Nummer", 25}, {"Grootboekrekening", 8000}, {"BedragInclBTW", 119.0}, {"BTWCode", 7},
               {"BTWBedrag", 19.0}});
        regel({{"Dagboektype", "V"}, {"Boekstuknr", 57}, {"Datum", "2009-01-05"}, {"Omschrijving", "Vracht"},
               {"Nummer", 25}, {"Grootboekrekening", 8100}, {"BedragInclBTW", 50.0}, {"BTWCode", 0},
               {"BTWBedrag", 0.0}});
        regel({{"Dagboektype", "V"}, {"Datum", "2009-01-06"}, {"Omschrijving", " Los, 'x'"}, {"BTWBedrag", 3.0}});
    }
    void Bankboek()
    {
        // Both lines use own account "0123456789", stored as text. One is a receipt with VAT code
        // 2; the other is a creditor payment of invoice 507, paid out with no VAT.
        regel({{"Dagboektype", "B"}, {"Boekstuknr", 112}, {"Datum", "2010-03-02"}, {"Hoofdreknr", "0123456789"},
               {"Omschrijving", "Ontvangst"}, {"Grootboekrekening", 8000}, {"BedragInclBTW", 121.0},
               {"BedragInclBTWUitgave", 0.0}, {"BTWCode", 2}, {"BTWBedrag", 21.0}});
        regel({{"Dagboektype", "B"}, {"Boekstuknr", 112}, {"Datum", "2010-03-05"}, {"Hoofdreknr", "0123456789"},
               {"Omschrijving", "Betaling"}, {"NummerCred", 123}, {"Factuurnr", 507}, {"Grootboekrekening", 1600},
               {"BedragInclBTW", 0.0}, {"BedragInclBTWUitgave", 500.0}, {"BTWCode", 0}, {"BTWBedrag", 0.0}});
    }
};

TEST_F(AccountViewTest, VerkoopboekInKopEnDetailbestand)
{
    Verkoopboek();
    // The writer returns the detail path. The header file shares its base name with "_HEADER.csv",
    // and neither adds a message.
    const QString pad = Export_AccountView_Verkoop(maand("V", 1, "Januari", 2009));
    const QString basis = Init::Map_Programma + "000012_V_BAKKER_Januari2009";
    EXPECT_EQ(pad, basis + "_DETAIL.csv");
    EXPECT_EQ(inhoud(basis + "_HEADER.csv"), verwacht("accountview_verkoop_HEADER.csv"));
    EXPECT_EQ(inhoud(pad), verwacht("accountview_verkoop_DETAIL.csv"));
    EXPECT_TRUE(meldingen.berichten.isEmpty());
}

TEST_F(AccountViewTest, BankboekInKopEnDetailbestand)
{
    Bankboek();
    const QString pad = Export_AccountView_Kas_Bank_Giro(maand("B", 3, "Maart", 2010));
    const QString basis = Init::Map_Programma + "000012_B_BAKKER_Maart2010";
    EXPECT_EQ(pad, basis + "_DETAIL.csv");
    EXPECT_EQ(inhoud(basis + "_HEADER.csv"), verwacht("accountview_bank_HEADER.csv"));
    EXPECT_EQ(inhoud(pad), verwacht("accountview_bank_DETAIL.csv"));
}

TEST_F(AccountViewTest, ElkeReeksVanEenBoekstukKrijgtEenKop)
{
    // 1 and 2 alternate by date; a line without number keeps the run of 1.
    for (const auto& [nr, datum] : QList<std::pair<QVariant, QString>>{
             {1, "2012-03-01"}, {QVariant(), "2012-03-01"}, {1, "2012-03-01"}, {2, "2012-03-02"}, {1, "2012-03-03"}})
        regel({{"Dagboektype", "K"}, {"Boekstuknr", nr}, {"Datum", datum}, {"Omschrijving", "x"},
               {"BedragInclBTW", 0.0}, {"BedragInclBTWUitgave", 0.0}, {"BTWBedrag", 5.0}, {"NummerDeb", 45},
               {"NummerCred", 123}});
    const QString pad = Export_AccountView_Kas_Bank_Giro(jaar("K"));
    // The header path is derived by swapping "_DETAIL" for "_HEADER" in the returned path.
    auto kop = records(QString(pad).replace("_DETAIL", "_HEADER"));
    ASSERT_EQ(kop.size(), 4);
    EXPECT_EQ(kop[1].mid(0, 1) + kop[1].mid(5, 1), (QStringList{"1", "1"}));
    EXPECT_EQ(kop[2].mid(0, 1) + kop[2].mid(5, 1), (QStringList{"2", "2"}));
    EXPECT_EQ(kop[3].mid(0, 1) + kop[3].mid(5, 1), (QStringList{"3", "1"}));
    EXPECT_EQ(kop[1][8], "");
    const auto detail = records(pad);
    // Five detail lines follow the first record, counted 1 to 5. Debtor 45 is padded to "00045".
    // The amounts are 0.00, empty, and 0 − 5.00 = -5.00.
    ASSERT_EQ(detail.size(), 6);
    EXPECT_EQ(detail[5][0], "5");
    EXPECT_EQ(detail[1][3], "3");  // the month of the line in a year export
    EXPECT_EQ(detail[1][8], "00045");
    EXPECT_EQ(detail[1].mid(11, 3), (QStringList{"0.00", "", "-5.00"}));
}

TEST_F(AccountViewTest, EenServerMeldtBeideBestandenInEenBericht)
{
    Bankboek();
    // On a server installation both files go to the export folder. That folder is made before the
    // call, and one message names both files, separated by a blank line.
    Init::Server_Installatie = true;
    Init::Map_Export = map() + "/Export/";
    QDir().mkpath(Init::Map_Export);
    const QString pad = Export_AccountView_Kas_Bank_Giro(maand("B", 3, "Maart", 2010));
    EXPECT_EQ(pad, Init::Map_Export + "000012_B_BAKKER_Maart2010_DETAIL.csv");
    EXPECT_EQ(meldingen.teksten(),
              QStringList{"Bestand 000012_B_BAKKER_Maart2010_HEADER.csv is opgeslagen in map " + Init::Map_Export
                          + "\r\n\r\nBestand 000012_B_BAKKER_Maart2010_DETAIL.csv is opgeslagen in map "
                          + Init::Map_Export});
}

TEST_F(AccountViewTest, EenLegePeriodeMaaktGeenVanBeideBestanden)
{
    // An empty purchase period writes neither the header nor the detail file.
    EXPECT_EQ(Export_AccountView_Verkoop(maand("I", 1, "Januari")), QString());
    EXPECT_EQ(meldingen.teksten(),
              QStringList{"Er zijn geen Inkoopfacturen voor het Inkoopboek aanwezig in de opgegeven Periode."});
    EXPECT_TRUE(QDir(Init::Map_Programma).entryList({"*.csv"}).isEmpty());
}

}  // namespace
