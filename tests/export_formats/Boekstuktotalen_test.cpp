// The entry totals read for a whole export in one pass answer as the
// journal's own per-entry queries do.
#include "ExportTest.h"

#include "data/Kop.h"
#include "export/formats/Boekstuktotalen.h"

using namespace Export;

namespace {

class BoekstuktotalenTest : public ExportTest {
protected:
    // Lines of journal V from a table of entry number, date, received and
    // paid; each amount goes in as the table holds it.
    template <typename Regels>
    static void verkoopregels(const Regels& regels)
    {
        for (const auto& r : regels)
            regel({{"Dagboektype", "V"}, {"Boekstuknr", r.nummer}, {"Datum", r.datum},
                   {"BedragInclBTW", r.ontvangen}, {"BedragInclBTWUitgave", r.betaald}});
    }
};

TEST_F(BoekstuktotalenTest, GelijkAanDeVragenPerBoekstuk)
{
    // Entry 5 in two years, in two own accounts written in two ways, and
    // lines without an account (empty and missing); entry 6 of another
    // journal and entry 7 of another administration.
    regel({{"Dagboektype", "B"}, {"Boekstuknr", 5}, {"Datum", "2011-12-31"}, {"BedragInclBTW", 1000.0}});
    regel({{"Dagboektype", "B"}, {"Boekstuknr", 5}, {"Datum", "2012-02-10"}, {"Hoofdreknr", "NL01bank"},
           {"BedragInclBTW", 100.10}});
    regel({{"Dagboektype", "B"}, {"Boekstuknr", 5}, {"Datum", "2012-01-05"}, {"Hoofdreknr", "nl01BANK"},
           {"BedragInclBTWUitgave", 30.05}});
    regel({{"Dagboektype", "B"}, {"Boekstuknr", 5}, {"Datum", "2012-11-30"}, {"Hoofdreknr", "NL02BANK"},
           {"BedragInclBTW", 7.0}});
    regel({{"Dagboektype", "B"}, {"Boekstuknr", 5}, {"Datum", "2012-03-01"}, {"Hoofdreknr", ""},
           {"BedragInclBTW", 0.1}});
    regel({{"Dagboektype", "B"}, {"Boekstuknr", 5}, {"Datum", "2012-03-02"}, {"BedragInclBTWUitgave", 0.2}});
    regel({{"Dagboektype", "G"}, {"Boekstuknr", 6}, {"Datum", "2012-03-02"}, {"BedragInclBTW", 9.0}});
    regel({{"Dagboektype", "B"}, {"Boekstuknr", 7}, {"Datum", "2012-03-02"}, {"BedragInclBTW", 9.0},
           {"Klantnr", 13}});

    // A March export still counts the entry's lines of the whole year, and
    // none of the year before.
    const Boekstuktotalen totalen(maand("B", 3, "Maart"), true);
    for (int nummer : {5, 6, 7, 8}) {
        SCOPED_TRACE(nummer);
        for (int jaar : {2012}) {
            EXPECT_EQ(totalen.Totaal(nummer, jaar), Kop::Totaal_Boekstuk_Jaar(nummer, jaar, QStringLiteral("B")));
            EXPECT_EQ(totalen.Eerste_Datum(nummer, jaar), Kop::Eerste_Datum_Boekstuk(nummer, jaar, QStringLiteral("B")));
            for (const char* rekening : {"NL01BANK", "nl01bank", "NL02BANK", "NL03BANK"})
                EXPECT_EQ(totalen.Totaal_Rekening(nummer, jaar, QLatin1String(rekening)),
                          Kop::Totaal_Boekstuk_Hoofdrekening(QLatin1String(rekening), nummer, jaar, QStringLiteral("B")))
                    << rekening;
        }
    }
    EXPECT_EQ(totalen.Totaal(5, 2012), 76.95);
    EXPECT_EQ(totalen.Totaal_Rekening(5, 2012, QStringLiteral("nl01bank")), 70.05);
    // The lines without an own account, empty or missing.
    EXPECT_EQ(totalen.Totaal_Rekening(5, 2012, QString()), -0.1);
    EXPECT_EQ(totalen.Eerste_Datum(5, 2012), QDate(2012, 1, 5));
    EXPECT_EQ(totalen.Eerste_Datum(5, 2013), Kop::Nuldatum());
}

// Without own accounts: numbers that start again every year, an entry with
// lines in and outside the month, lines of the same number in the years
// before and after, and amounts whose cents do not add up exactly. Every
// entry with a line in the month answers as the journal's query does, for
// its year.
TEST_F(BoekstuktotalenTest, ZonderEigenRekeningPerBoekstukVanDePeriode)
{
    const struct {
        int nummer;
        const char* datum;
        double ontvangen, betaald;
    } regels[] = {
        {1, "2011-03-10", 500, 0},   {1, "2012-03-01", 0.1, 0},  {1, "2012-03-31", 0.2, 0},   {1, "2012-07-01", 0.3, 0},
        {1, "2013-03-01", 99, 0},    {2, "2012-02-28", 10, 2.5}, {2, "2012-03-15", 1.005, 0}, {3, "2012-04-01", 7, 0},
        {4, "2012-03-02", 0, 12.34}, {4, "2012-01-01", 0, 0.01}, {5, "2011-03-02", 1, 0},
    };
    verkoopregels(regels);
    for (const bool eersteDatum : {false, true}) {
        const Boekstuktotalen totalen(maand("V", 3, "Maart"), false, eersteDatum);
        for (int nummer : {1, 2, 4}) {
            SCOPED_TRACE(nummer);
            EXPECT_EQ(totalen.Totaal(nummer, 2012), Kop::Totaal_Boekstuk_Jaar(nummer, 2012, QStringLiteral("V")));
            if (eersteDatum) {
                EXPECT_EQ(totalen.Eerste_Datum(nummer, 2012),
                          Kop::Eerste_Datum_Boekstuk(nummer, 2012, QStringLiteral("V")));
            }
        }
        EXPECT_EQ(totalen.Totaal(1, 2012), 0.6);
        EXPECT_EQ(totalen.Totaal(4, 2012), -12.35);
    }
}

// A year export reads the year's lines once. The sums must still be added
// up in the journal query's order, by date and then by amount, not in the
// order the lines were stored: for the very large amounts of entries 1 and
// 2 the order moves the cents. A line of the year's last day stored with its
// time counts, one of the next year with the same number does not; an empty
// amount counts as nothing.
TEST_F(BoekstuktotalenTest, EenJaarTeltInDeVolgordeVanDeVraagPerBoekstuk)
{
    const struct {
        int nummer;
        const char* datum;
        QVariant ontvangen, betaald;
    } regels[] = {
        // Stored largest first, added up smallest first (same day).
        {1, "2012-05-01", 1259293430497.99, 0.0}, {1, "2012-05-01", 4.118, 0.0}, {1, "2012-05-01", 3.067, 0.0},
        // Stored smallest first, added up by date: the large one first.
        {2, "2012-06-02", 4.118, 0.0}, {2, "2012-06-03", 3.067, 0.0}, {2, "2012-06-01", 1259293430497.99, 0.0},
        {3, "2012-12-31 10:15:00", 5.0, 0.0}, {3, "2012-01-01", 0.0, 1.25}, {3, "2013-01-01", 100.0, 0.0},
        {4, "2012-08-08", QVariant(), 2.5}, {4, "2012-08-09", 1.1, QVariant()},
        {5, "2011-12-31", 40.0, 0.0},
    };
    verkoopregels(regels);
    const struct {
        int nummer;
        double totaal;
        QDate eerste;
    } verwacht[] = {
        {1, 1259293430505.18, QDate(2012, 5, 1)}, {2, 1259293430505.17, QDate(2012, 6, 1)},
        {3, 3.75, QDate(2012, 1, 1)},             {4, -1.4, QDate(2012, 8, 8)},
        {5, 0.0, Kop::Nuldatum()},
    };
    for (const bool eersteDatum : {false, true}) {
        const Boekstuktotalen totalen(jaar("V"), false, eersteDatum);
        for (const auto& v : verwacht) {
            SCOPED_TRACE(v.nummer);
            EXPECT_EQ(totalen.Totaal(v.nummer, 2012), v.totaal);
            EXPECT_EQ(totalen.Totaal(v.nummer, 2012), Kop::Totaal_Boekstuk_Jaar(v.nummer, 2012, QStringLiteral("V")));
            if (eersteDatum) {
                EXPECT_EQ(totalen.Eerste_Datum(v.nummer, 2012), v.eerste);
            }
        }
    }
}

}  // namespace
