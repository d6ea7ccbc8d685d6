/*
 * Checks the VAT return sums of BTW_Aangifte against journal lines that the fixture writes into
 * tblKop of administration 1: sums per category and journal over a period, in the standard layout
 * and in accountant variant 2, the period helpers, rounding to whole euros, the totals and the row
 * texts whose rate follows the period. Most checks read March 2024.
 */
#include "AangifteTest.h"

#include "core/Teksten.h"
#include "vat_print/BTW_Aangifte.h"

#include <QDate>

using namespace BTW_Aangifte;

namespace {

// Runs from March 1 up to but not including April 1: a line of April 1 counts for nothing, one of
// March 31 at 23:59 counts.
const Periode maart2024{QDate(2024, 3, 1), QDate(2024, 4, 1)};

// One journal line with the three sums expected for its own category and journal under each
// layout.
struct Geval {
    const char* naam;
    Regel regel;
    // omzet, verkoop, inkoop: standard, then the second accountant variant
    double standaard[3];
    double tweede[3];
};

}  // namespace

// One line per case, summed for its own category and journal in March 2024.
TEST_F(AangifteTest, SommenPerRegelEnInstallatie)
{
    // Worked example, first case: 121 received with 21 VAT gives turnover 121 − 21 = 100 and sales
    // VAT 21; in the standard layout a payment of 121 gives the same with the sign turned. The
    // ledger cases show 8000 and 8999 count as turnover without VAT, while 4000, 800 and 80000 do
    // not.
    const Geval gevallen[] = {
        {"kas ontvangst hoog", {"K", "2024-03-15", 121.0, 0.0, 21.0, 7}, {100, 21, -21}, {100, 21, 0}},
        {"kas betaling hoog", {"K", "2024-03-15", 0.0, 121.0, 21.0, 7}, {-100, -21, 21}, {0, 0, 21}},
        {"bank negatieve betaling", {"B", "2024-03-15", 0.0, -121.0, -21.0, 7}, {-100, 21, -21}, {0, 0, -21}},
        {"giro ontvangst en betaling", {"G", "2024-03-31", 50.0, 30.0, 5.0, 9}, {20, 0, 0}, {45, 5, 5}},
        {"inkoop zonder bedrag", {"I", "2024-03-01", 0.0, 0.0, 5.0, 9}, {0, 0, 0}, {0, 0, 0}},
        {"inkoop hoog", {"I", "2024-03-15", 242.0, 0.0, 42.0, 9}, {200, 0, 42}, {200, 0, 42}},
        {"verkoop hoog", {"V", "2024-03-15", 121.0, 0.0, 21.0, 7}, {100, 21, 0}, {100, 21, 0}},
        {"creditnota", {"V", "2024-03-15", -60.5, 0.0, -10.5, 7}, {-50, -10.5, 0}, {-50, -10.5, 0}},
        {"verkoop laag", {"V", "2024-03-15", 106.0, 0.0, 6.0, 2}, {100, 6, 0}, {100, 6, 0}},
        {"verkoop nul", {"V", "2024-03-15", 80.0, 0.0, 0.0, 3}, {80, 0, 0}, {80, 0, 0}},
        {"verlegd", {"V", "2024-03-15", 1000.0, 0.0, 0.0, 11}, {1000, 0, 0}, {1000, 0, 0}},
        {"geen btw op omzetrekening", {"V", "2024-03-15", 100.0, 0.0, 0.0, 0, 8000}, {100, 0, 0}, {100, 0, 0}},
        {"geen btw op 8999", {"K", "2024-03-15", 100.0, 0.0, 0.0, 0, 8999}, {100, 0, 0}, {100, 0, 0}},
        {"geen btw op kostenrekening", {"V", "2024-03-15", 100.0, 0.0, 0.0, 0, 4000}, {0, 0, 0}, {0, 0, 0}},
        {"geen btw op 80000", {"V", "2024-03-15", 100.0, 0.0, 0.0, 0, 80000}, {0, 0, 0}, {0, 0, 0}},
        {"geen btw op 800", {"V", "2024-03-15", 100.0, 0.0, 0.0, 0, 800}, {0, 0, 0}, {0, 0, 0}},
        {"lege bedragen", {"K", "2024-03-15", QVariant(), QVariant(), QVariant(), 7}, {0, 0, 0}, {0, 0, 0}},
        {"lege btw", {"V", "2024-03-15", 50.0, 0.0, QVariant(), 7}, {50, 0, 0}, {50, 0, 0}},
        {"vorige maand", {"V", "2024-02-29", 121.0, 0.0, 21.0, 7}, {0, 0, 0}, {0, 0, 0}},
        {"volgende maand", {"V", "2024-04-01", 121.0, 0.0, 21.0, 7}, {0, 0, 0}, {0, 0, 0}},
        {"andere administratie", {"V", "2024-03-15", 121.0, 0.0, 21.0, 7, QVariant(), 2}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Each case starts from an empty table, so every sum sees only its own line.
        db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
        regel(g.regel);
        const int c = g.regel.categorie;
        const QString boek = g.regel.dagboektype;
        // Variant 0 is checked against the standard column and variant 2 against the second, on
        // the same line.
        for (int variant : {0, 2}) {
            Init::Installatie_Instellingen.Accountant_Variant = variant;
            const double* verwacht = variant == 2 ? g.tweede : g.standaard;
            EXPECT_DOUBLE_EQ(BTW_Omzet_Per_Code(c, boek, maart2024), verwacht[0]) << "variant " << variant;
            EXPECT_DOUBLE_EQ(BTW_Verkoop_Per_Code(c, boek, maart2024), verwacht[1]) << "variant " << variant;
            EXPECT_DOUBLE_EQ(BTW_Inkoop_Per_Code(c, boek, maart2024), verwacht[2]) << "variant " << variant;
        }
    }
}

TEST_F(AangifteTest, VerkoopVanInkoopboekEnInkoopVanVerkoopboekZijnNul)
{
    regel({"I", "2024-03-15", 121.0, 0.0, 21.0, 7});
    regel({"V", "2024-03-15", 121.0, 0.0, 21.0, 9});
    // Sales VAT read from the purchase journal, input VAT from the sales journal and any sum from
    // an unknown journal X all give 0.
    EXPECT_EQ(BTW_Verkoop_Per_Code(7, QStringLiteral("I"), maart2024), 0);
    EXPECT_EQ(BTW_Inkoop_Per_Code(9, QStringLiteral("V"), maart2024), 0);
    EXPECT_EQ(BTW_Verkoop_Per_Code(7, QStringLiteral("X"), maart2024), 0);
}

// Only the first code of a category counts; a category without a code and a
// code the user added (category -1) give nothing.
TEST_F(AangifteTest, AlleenDeEersteCodeVanDeCategorie)
{
    // A second code for category 7 after the fixture's 17, and a user code with category -1.
    code(7, QStringLiteral("50"));
    code(-1, QStringLiteral("51"));
    regel({"V", "2024-03-15", 121.0, 0.0, 21.0, 7});
    regel({"V", "2024-03-15", 242.0, 0.0, 42.0, 7}, 50);
    regel({"V", "2024-03-15", 363.0, 0.0, 63.0, 7}, 51);
    // Only the line on code 17 counts: 21, not 21 + 42 + 63.
    EXPECT_EQ(BTW_Verkoop_Per_Code(7, QStringLiteral("V"), maart2024), 21);

    // With category 2 left without a code, its line of 6 VAT gives no turnover.
    db().uitvoeren(QStringLiteral("DELETE FROM tblBTW WHERE BTWCode_TALLO = 2"));
    regel({"V", "2024-03-15", 106.0, 0.0, 6.0, 2});
    EXPECT_EQ(BTW_Omzet_Per_Code(2, QStringLiteral("V"), maart2024), 0);
}

TEST_F(AangifteTest, Perioden)
{
    EXPECT_EQ(Periode_Van(Maand, QDate(2024, 2, 29)), (Periode{QDate(2024, 2, 1), QDate(2024, 3, 1)}));
    // November lies in the quarter from October 1 up to January 1 of the next year.
    EXPECT_EQ(Periode_Van(Kwartaal, QDate(2023, 11, 10)), (Periode{QDate(2023, 10, 1), QDate(2024, 1, 1)}));
    EXPECT_EQ(Periode_Van(Jaar, QDate(2023, 5, 20)), (Periode{QDate(2023, 1, 1), QDate(2024, 1, 1)}));
    // An unknown kind, here 4, gives a period without a valid start.
    EXPECT_FALSE(Periode_Van(4, QDate(2023, 5, 20)).van.isValid());
    // Shifting keeps the day where it can and clamps it to the month's end otherwise: March 31
    // back one month is February 29, but February 29 back one is January 29, not January 31.
    EXPECT_EQ(Verschuiven(Maand, QDate(2024, 3, 31), -1), QDate(2024, 2, 29));
    EXPECT_EQ(Verschuiven(Maand, QDate(2024, 2, 29), -1), QDate(2024, 1, 29));
    EXPECT_EQ(Verschuiven(Kwartaal, QDate(2024, 2, 10), -1), QDate(2023, 11, 10));
    EXPECT_EQ(Verschuiven(Jaar, QDate(2024, 2, 29), 1), QDate(2025, 2, 28));

    // A line of the last day counts, also when it carries a time.
    regel({"V", "2024-03-31 23:59:00", 121.0, 0.0, 21.0, 7});
    EXPECT_EQ(BTW_Verkoop_Per_Code(7, QStringLiteral("V"), maart2024), 21);
    // The same line counts in its quarter and year, not in the next quarter.
    EXPECT_EQ(BTW_Verkoop_Per_Code(7, QStringLiteral("V"), Periode_Van(Kwartaal, QDate(2024, 1, 1))), 21);
    EXPECT_EQ(BTW_Verkoop_Per_Code(7, QStringLiteral("V"), Periode_Van(Jaar, QDate(2024, 1, 1))), 21);
    EXPECT_EQ(BTW_Verkoop_Per_Code(7, QStringLiteral("V"), Periode_Van(Kwartaal, QDate(2024, 4, 1))), 0);
}

// The whole return of one journal of every kind, in both layouts.
TEST_F(AangifteTest, AangifteInBeideIndelingen)
{
    regel({"V", "2024-03-01", 1210.0, 0.0, 210.0, 7});
    regel({"K", "2024-03-02", 121.0, 0.0, 21.0, 7});
    regel({"V", "2024-03-03", 1090.0, 0.0, 90.0, 2});
    regel({"V", "2024-03-04", 112.0, 0.0, 12.0, 6});
    regel({"V", "2024-03-05", 300.0, 0.0, 0.0, 3});
    regel({"B", "2024-03-06", 200.0, 0.0, 0.0, 0, 8100});
    regel({"V", "2024-03-07", 500.0, 0.0, 0.0, 11});
    regel({"I", "2024-03-08", 605.0, 0.0, 105.0, 9});
    regel({"G", "2024-03-09", 0.0, 109.0, 9.0, 4});
    regel({"I", "2024-03-10", 50.0, 0.0, 0.0, 1});
    regel({"K", "2024-03-11", 0.0, 100.0, 0.50, 10});

    Aangifte a = Berekenen(maart2024);
    // Standard layout: 1a = (1210 − 210) + (121 − 21) = 1100, 1b = 1090 − 90 = 1000, the third 112
    // − 12 = 100, the fourth 300 plus the 200 on account 8100, the fifth the 500 of category 11.
    EXPECT_EQ(a.omzet, (std::array<double, 5>{1100, 1000, 100, 500, 500}));
    EXPECT_EQ(a.btw, (std::array<double, 4>{231, 90, 12, 0}));
    EXPECT_TRUE(a.rubriek1c);
    // 231 + 90 + 12 = 333.
    EXPECT_EQ(a.omzetbelasting, 333);
    EXPECT_EQ(a.voorbelasting, 115);  // 105 + 9 + 0.50 = 114.50, rounded up
    // 333 − 115 = 218 to pay.
    EXPECT_EQ(a.subtotaal, 218);
    EXPECT_EQ(a.totaal, 218);
    EXPECT_TRUE(a.betalen);

    // The second variant reads the categories 2, 1 and 4 as its rows 1a, 1b
    // and 1d, and 1 and 2 as its input VAT.
    Init::Installatie_Instellingen.Accountant_Variant = 2;
    a = Berekenen(maart2024);
    EXPECT_FALSE(a.rubriek1c);
    EXPECT_EQ(a.omzet, (std::array<double, 5>{1000, 0, 0, 500, 0}));
    EXPECT_EQ(a.btw, (std::array<double, 4>{90, 0, 0, 0}));
    EXPECT_EQ(a.omzetbelasting, 90);
    EXPECT_EQ(a.voorbelasting, 0);
    EXPECT_EQ(a.subtotaal, 90);
    EXPECT_TRUE(a.betalen);
}

// Section 1 rounds down to the euro after rounding to cents.
TEST_F(AangifteTest, AfrondenNaarHeleEuros)
{
    // 1234.99 is cut to 1234, not rounded to 1235.
    regel({"V", "2024-03-15", 1234.99, 0.0, 0.0, 11});
    regel({"K", "2024-03-15", 0.0, 0.01, 0.0, 3});
    for (int i = 0; i < 10; ++i)
        regel({"V", "2024-03-15", 0.1, 0.0, 0.0, 2});
    const Aangifte a = Berekenen(maart2024);
    EXPECT_EQ(a.omzet[4], 1234);
    // A payment of 0.01 gives −0.01, which rounds down to −1.
    EXPECT_EQ(a.omzet[3], -1);
    EXPECT_EQ(a.omzet[1], 1);  // ten times 0.1 is one euro, not 0.999...
    // Whole euros with a dot between thousands.
    EXPECT_EQ(Bedrag_Tekst(a.omzet[4]), QStringLiteral("1.234"));
    EXPECT_EQ(Bedrag_Tekst(a.omzet[3]), QStringLiteral("-1"));
    EXPECT_EQ(Bedrag_Tekst(12345), QStringLiteral("12.345"));
}

TEST_F(AangifteTest, TotalenTeBetalenOfTerugTeVragen)
{
    Aangifte a;
    a.btw = {700, 200, 100, 0};
    // Output VAT 700 + 200 + 100 = 1000; input VAT 250.50 is rounded up to 251, leaving 749 to
    // pay.
    Totalen_Berekenen(a, 250.50);
    EXPECT_EQ(a.omzetbelasting, 1000);
    EXPECT_EQ(a.voorbelasting, 251);
    EXPECT_EQ(a.subtotaal, 749);
    EXPECT_EQ(a.totaal, 749);
    EXPECT_TRUE(a.betalen);

    // Input VAT above output VAT: the subtotal shows the 500 to claim back as a positive amount
    // and betalen is false.
    Totalen_Berekenen(a, 1500);
    EXPECT_EQ(a.subtotaal, 500);
    EXPECT_FALSE(a.betalen);
    // An exact balance gives 0 and counts as nothing to pay.
    Totalen_Berekenen(a, 1000);
    EXPECT_EQ(a.totaal, 0);
    EXPECT_FALSE(a.betalen);

    // A period without lines gives an empty return with nothing to pay.
    const Aangifte leeg = Berekenen(maart2024);
    EXPECT_EQ(leeg.omzetbelasting, 0);
    EXPECT_EQ(leeg.totaal, 0);
    EXPECT_FALSE(leeg.betalen);
}

TEST_F(AangifteTest, HoogTariefInDeTekstVanRubriek1a)
{
    // The rate in the text follows the period: a quarter in 2012 from July reads 19%, one from
    // October 21%.
    EXPECT_EQ(Tekst_Rubriek_1a(Periode_Van(Kwartaal, QDate(2012, 9, 1))),
              QStringLiteral("1a Leveringen/diensten belast met 19%"));
    EXPECT_EQ(Tekst_Rubriek_1a(Periode_Van(Kwartaal, QDate(2012, 10, 1))),
              QStringLiteral("1a Leveringen/diensten belast met 21%"));
}

TEST_F(AangifteTest, LaagTariefInDeTekstVanRubriek1b)
{
    // Likewise the low rate: the last quarter of 2018 reads 6%, January 2019 reads 9%.
    EXPECT_EQ(Tekst_Rubriek_1b(Periode_Van(Kwartaal, QDate(2018, 10, 1))),
              QStringLiteral("1b Leveringen/diensten belast met 6%"));
    EXPECT_EQ(Tekst_Rubriek_1b(Periode_Van(Maand, QDate(2019, 1, 1))),
              QStringLiteral("1b Leveringen/diensten belast met 9%"));
}
