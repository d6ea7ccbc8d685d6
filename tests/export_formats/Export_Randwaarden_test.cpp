// Every journal writer on one set of awkward lines, byte for byte: amounts
// on the rounding edge, negative, zero and very large; empty columns; quotes,
// commas, apostrophes, line breaks and doubled blanks in descriptions; text
// outside ASCII, inside and outside the code page; a date stored with its
// time; entries whose lines are interleaved with another entry's. All files
// of a run are joined, each under its own heading, into one expected file.
#include "ExportTest.h"

#include "export/formats/Export_AFAS.h"
#include "export/formats/Export_AccountView.h"
#include "export/formats/Export_Exact.h"


using namespace Export;

namespace {

// Every journal writer with the journal types it writes.
const struct {
    Schrijver schrijver;
    const char* naam;
    const char* typen;
} schrijvers[] = {
    {Export_Exact_Verkoop, "exact", "VI"},         {Export_Globe_Verkoop, "globe", "VI"},
    {Export_Server_Verkoop, "server", "VI"},       {Export_Exact_Kas_Bank_Giro, "exact", "KB"},
    {Export_Globe_Kas_Bank_Giro, "globe", "KB"},   {Export_Server_Kas_Bank_Giro, "server", "KB"},
    {Export_AFAS_Verkoop, "afas", "VI"},           {Export_AFAS_Kas_Bank_Giro, "afas", "KB"},
    {Export_AccountView_Verkoop, "accountview", "VI"}, {Export_AccountView_Kas_Bank_Giro, "accountview", "KB"},
};

class RandwaardenTest : public ExportTest {
protected:
    void SetUp() override
    {
        ExportTest::SetUp();
        dagboek("V", "70");
        dagboek("I", "60");
        dagboek("K", "01");
        dagboek("B", "20", "123456789", 1100);
        dagboek("B", "21", "ABC", 1110);
        const QString euro = QString(QChar(0x20AC));
        // Sales: two invoices interleaved by date, one without an entry number.
        regel({{"Dagboektype", "V"}, {"Boekstuknr", 1001}, {"Datum", "2012-03-01"},
               {"Omschrijving", QString("  Caf\u00e9 \"De Kroon\", 'zaal'  ") + euro}, {"Nummer", 5},
               {"Grootboekrekening", 5}, {"BedragInclBTW", 1.005}, {"BTWCode", 2}, {"BTWBedrag", 0.175}});
        regel({{"Dagboektype", "V"}, {"Boekstuknr", 1002}, {"Datum", "2012-03-01"},
               {"Omschrijving", QString("Regel\r\nmet  breuk en \u0109 buiten de codetabel")}, {"Nummer", 123456},
               {"Grootboekrekening", 80000}, {"BedragInclBTW", 12345678901.23}, {"BTWCode", 12},
               {"BTWBedrag", 2142625345.13}});
        regel({{"Dagboektype", "V"}, {"Boekstuknr", 1001}, {"Datum", "2012-03-02 10:15:00"},
               {"Omschrijving", QString(90, QLatin1Char('x')) + ",einde"}, {"Nummer", 5},
               {"Grootboekrekening", 8000}, {"BedragInclBTW", -0.005}, {"BTWCode", 0}, {"BTWBedrag", -0.004}});
        regel({{"Dagboektype", "V"}, {"Datum", "2012-03-03"}, {"Omschrijving", QVariant()}, {"BTWBedrag", 2.675}});
        regel({{"Dagboektype", "V"}, {"Boekstuknr", 1001}, {"Datum", "2012-03-04"}, {"Omschrijving", ""},
               {"Nummer", 5}, {"BedragInclBTW", 0.0}, {"BedragInclBTWUitgave", 0.0}, {"BTWBedrag", 0.0}});
        regel({{"Dagboektype", "V"}, {"Boekstuknr", 1002}, {"Datum", "2012-05-01"}, {"Omschrijving", "mei"},
               {"Nummer", 123456}, {"BedragInclBTW", -99999999.995}, {"BTWBedrag", -0.01}});
        // Purchases.
        regel({{"Dagboektype", "I"}, {"Boekstuknr", 7}, {"Datum", "2012-03-09"}, {"Omschrijving", "Meel \u00e0 \u00df"},
               {"Nummer", 9999}, {"Grootboekrekening", 7000}, {"BedragInclBTWUitgave", 1234.565}, {"BTWCode", 4},
               {"BTWBedrag", 214.265}});
        regel({{"Dagboektype", "I"}, {"Boekstuknr", 7}, {"Datum", "2012-03-09"}, {"Omschrijving", "Korting"},
               {"Nummer", 9999}, {"Grootboekrekening", 7000}, {"BedragInclBTW", 0.015}, {"BTWCode", 4},
               {"BTWBedrag", 0.0}});
        // Cash.
        regel({{"Dagboektype", "K"}, {"Boekstuknr", 3}, {"Datum", "2012-03-10"}, {"Omschrijving", "Pin, \"koffie\""},
               {"Grootboekrekening", 4000}, {"BedragInclBTW", 10.125}, {"BedragInclBTWUitgave", 0.005},
               {"BTWCode", 1}, {"BTWBedrag", 0.835}, {"NummerDeb", 3}});
        regel({{"Dagboektype", "K"}, {"Boekstuknr", 3}, {"Datum", "2012-03-08"}, {"Omschrijving", "eerder"},
               {"BedragInclBTWUitgave", 2.5}, {"BTWBedrag", QVariant()}, {"NummerCred", 12}, {"Factuurnr", 88}});
        // Bank: two own accounts (one written in two cases), one line without.
        regel({{"Dagboektype", "B"}, {"Boekstuknr", 20120001}, {"Datum", "2012-03-15"}, {"Hoofdreknr", "ABC"},
               {"Omschrijving", QString("Ontvangst \u00e9\u00e9n") + euro}, {"NummerDeb", 7}, {"Factuurnr", 1001},
               {"BedragInclBTW", 1.005}, {"BTWBedrag", 0.0}, {"Bankrekeningnr", 123456789.5}});
        regel({{"Dagboektype", "B"}, {"Boekstuknr", 20120001}, {"Datum", "2012-03-15"}, {"Hoofdreknr", "abc"},
               {"Omschrijving", "Betaling, huur"}, {"NummerCred", 12}, {"Factuurnr", 0},
               {"BedragInclBTWUitgave", 605.0}, {"BTWCode", 2}, {"BTWBedrag", 105.0}, {"Bankrekeningnr", 0.0}});
        regel({{"Dagboektype", "B"}, {"Boekstuknr", 20120002}, {"Datum", "2012-03-16"}, {"Hoofdreknr", "123456789"},
               {"Omschrijving", "Rente"}, {"Grootboekrekening", 8800}, {"BedragInclBTW", 0.0},
               {"BedragInclBTWUitgave", 0.0}, {"BTWCode", 0}, {"BTWBedrag", 0.0}});
        regel({{"Dagboektype", "B"}, {"Boekstuknr", 20120001}, {"Datum", "2012-03-17"}, {"Hoofdreknr", "ABC"},
               {"Omschrijving", "Kosten"}, {"Grootboekrekening", 4900}, {"BedragInclBTWUitgave", -2.675},
               {"BTWBedrag", -0.465}});
        regel({{"Dagboektype", "B"}, {"Boekstuknr", 20120003}, {"Datum", "2012-03-18"},
               {"Omschrijving", "Zonder rekening"}, {"Grootboekrekening", 1300}, {"BedragInclBTW", 99999999999.99},
               {"BTWBedrag", 0.0}});
        regel({{"Dagboektype", "B"}, {"Boekstuknr", 20120001}, {"Datum", "2012-06-01"}, {"Hoofdreknr", "abc"},
               {"Omschrijving", "juni"}, {"BedragInclBTW", 0.995}, {"BTWBedrag", 0.0}});
    }
};

TEST_F(RandwaardenTest, ElkeSchrijverByteVoorByte)
{
    QByteArray alles;
    for (const auto& s : schrijvers) {
        for (const char* t = s.typen; *t; ++t) {
            const QString type = QString(QLatin1Char(*t));
            alles += Run(s.schrijver, maand(type, 3, "Maart"), s.naam);
            alles += Run(s.schrijver, jaar(type), s.naam);
        }
    }
    EXPECT_EQ(alles, verwacht("randwaarden.txt"));
    EXPECT_TRUE(meldingen.berichten.isEmpty());
}

// A line break or tab stored in a text that a writer puts in a field as it
// stands (a journal number, an own account) or after Tekst_Export (a
// description, which keeps a tab) splits no record: every writer's file is
// the one that the texts without them give.
class StuurtekensTest : public ExportTest {
protected:
    // The texts as stored, or as they are written.
    static void vullen(bool zoalsGeschreven)
    {
        const auto tekst = [&](const char* opgeslagen, const char* geschreven) {
            return QString::fromLatin1(zoalsGeschreven ? geschreven : opgeslagen);
        };
        db().uitvoeren("DELETE FROM tblKop");
        db().uitvoeren("DELETE FROM tblDagboeknummer");
        dagboek("V", tekst("7\t0", "7 0"));
        dagboek("I", tekst("6\r\n0", "60"));
        dagboek("K", tekst("0\n1", "01"));
        dagboek("B", tekst("2\r0", "20"), tekst("NL\t01", "NL 01"), 1100);
        const QString omschrijving = tekst("Brood\ten\r\nbanket", "Brood enbanket");
        for (const char* type : {"V", "I"})
            regel({{"Dagboektype", type}, {"Boekstuknr", 5}, {"Datum", "2012-03-01"}, {"Omschrijving", omschrijving},
                   {"Nummer", 5}, {"Grootboekrekening", 8000}, {"BedragInclBTW", 12.1}, {"BTWCode", tekst("2\t1", "2 1")},
                   {"BTWBedrag", 2.1}});
        regel({{"Dagboektype", "K"}, {"Boekstuknr", 3}, {"Datum", "2012-03-10"}, {"Omschrijving", omschrijving},
               {"Grootboekrekening", 4000}, {"BedragInclBTW", 10.0}, {"BTWCode", 1}, {"BTWBedrag", 0.83}});
        regel({{"Dagboektype", "B"}, {"Boekstuknr", 1}, {"Datum", "2012-03-15"}, {"Hoofdreknr", tekst("NL\t01", "NL 01")},
               {"Omschrijving", omschrijving}, {"NummerDeb", 7}, {"Factuurnr", 1001}, {"BedragInclBTW", 50.0},
               {"BTWBedrag", 0.0}, {"Bankrekeningnr", 123456789.0}});
    }
};

TEST_F(StuurtekensTest, ElkeSchrijverSchrijftEenRegelPerRecord)
{
    const auto alles = [](bool zoalsGeschreven) {
        vullen(zoalsGeschreven);
        QByteArray uit;
        for (const auto& s : schrijvers)
            for (const char* t = s.typen; *t; ++t)
                uit += Run(s.schrijver, maand(QString(QLatin1Char(*t)), 3, "Maart"), s.naam);
        return uit;
    };
    const QByteArray schoon = alles(true);
    EXPECT_EQ(alles(false), schoon);
    EXPECT_TRUE(meldingen.berichten.isEmpty());
}

}  // namespace
