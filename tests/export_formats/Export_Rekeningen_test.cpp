// Bank and giro journals of more than one own account: an entry is one
// account's statement, and its total is that account's; a journal of one
// own account is written as it always was.
#include "ExportTest.h"

#include "export/formats/Export_AFAS.h"
#include "export/formats/Export_AccountView.h"
#include "export/formats/Export_Exact.h"

using namespace Export;

namespace {

class RekeningenTest : public ExportTest {
protected:
    static void bankregel(const QString& type, const QVariant& nummer, const QString& datum, const QString& rekening,
                          const QString& omschrijving, double ontvangen, double betaald)
    {
        regel({{"Dagboektype", type}, {"Boekstuknr", nummer}, {"Datum", datum}, {"Hoofdreknr", rekening},
               {"Omschrijving", omschrijving}, {"Grootboekrekening", 1300}, {"BedragInclBTW", ontvangen},
               {"BedragInclBTWUitgave", betaald}, {"BTWCode", 0}, {"BTWBedrag", 0.0},
               {"Bankrekeningnr", 123456789.0}});
    }
};

// One own account: statements that share a date, a statement whose lines
// lie on both sides of another by date, a line without a number, lines of
// the statements outside the month and in the year before.
TEST_F(RekeningenTest, EenRekeningBlijftByteVoorByteGelijk)
{
    dagboek("B", "20", "517852257");
    const QString r = QStringLiteral("517852257");
    bankregel("B", 1, "2011-12-30", r, "vorig jaar", 999.0, 0.0);
    bankregel("B", 1, "2012-01-18", r, "huur", 0.0, 1234.56);
    bankregel("B", 2, "2012-01-18", r, "rente", 0.05, 0.0);
    bankregel("B", 1, "2012-01-18", r, "omzet", 100.0, 0.0);
    bankregel("B", QVariant(), "2012-01-19", r, "zonder nummer", 1.0, 0.0);
    bankregel("B", 1, "2012-01-20", r, "nog een", 10.0, 0.0);
    bankregel("B", 3, "2012-01-31", r, "kosten", 0.0, 2.5);
    bankregel("B", 3, "2012-02-04", r, "februari", 7.0, 0.0);
    const struct {
        Schrijver schrijver;
        const char* naam;
    } schrijvers[] = {
        {Export_Exact_Kas_Bank_Giro, "exact"},
        {Export_Globe_Kas_Bank_Giro, "globe"},
        {Export_Server_Kas_Bank_Giro, "server"},
        {Export_AFAS_Kas_Bank_Giro, "afas"},
        {Export_AccountView_Kas_Bank_Giro, "accountview"},
    };
    QByteArray alles;
    for (const auto& s : schrijvers) {
        alles += Run(s.schrijver, maand("B", 1, "Januari"), s.naam);
        alles += Run(s.schrijver, jaar("B"), s.naam);
    }
    EXPECT_EQ(alles, verwacht("een_rekening.txt"));
    EXPECT_TRUE(meldingen.berichten.isEmpty());
}

}  // namespace
