/*
 * Tests the Locale functions that round amounts to cents, format numbers with spreadsheet-style
 * patterns, read numbers and dates typed by a user or read from a file, and write dates for
 * display and in ISO form. Most tests run a table of input and expected result through one
 * function, often once with Dutch separators (true) and once in file notation (false). Later tests
 * check round trips, where formatted text reads back as the rounded value. The last test changes
 * the process-wide QLocale default and restores it, to show the results do not follow the
 * machine's settings.
 */
#include "platform/Locale.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <ostream>
#include <limits>

using namespace Locale;

// Readable failure messages.
static void PrintTo(const QString& tekst, std::ostream* os)
{
    *os << '"' << tekst.toStdString() << '"';
}
// Googletest uses these overloads to print QString and QDate values in a failed expectation; dates
// print as yyyy-MM-dd.
static void PrintTo(const QDate& datum, std::ostream* os)
{
    *os << datum.toString(Qt::ISODate).toStdString();
}

namespace {

// One rounding case: the input and the value Afronden must return for it, compared exactly.
struct Afronding {
    double waarde;
    double verwacht;
};

// One formatting case: "nederlands" uses a comma as decimal point and dots between groups, while
// "bestand" uses a dot as decimal point and commas between groups.
struct Opmaak {
    double waarde;
    const char* opmaak;
    const char* nederlands;
    const char* bestand;
};

// An empty "verwacht" means the text must be refused.
struct Lezing {
    const char* tekst;
    std::optional<double> verwacht;
};

struct DatumLezing {
    const char* tekst;
    QDate verwacht;  // invalid: the text is no date
};

}  // namespace

TEST(Locale, AfrondenHalfVanNulAf)
{
    // Several inputs, such as 1.005 and 2.675, are stored as binary values just below the half
    // cent, yet must round up, so rounding goes by the decimal value as written. The last case
    // works out as 100 - 82.6446... = 17.3553..., which rounds to 17.36.
    const Afronding gevallen[] = {
        {1.005, 1.01},   {2.675, 2.68},    {1.015, 1.02},     {-0.005, -0.01},  {-2.675, -2.68},
        {0.125, 0.13},   {-0.125, -0.13},  {0.124999, 0.12},  {17.355, 17.36},  {1.004999, 1.0},
        {0.1 + 0.2, 0.3}, {1234567.005, 1234567.01}, {999999.995, 1000000.0}, {-999.999, -1000.0},
        {0.0, 0.0},      {12.0, 12.0},     {100.0 - 100.0 * 100.0 / 121.0, 17.36},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(Afronden(g.waarde), g.verwacht) << g.waarde;

    // The second argument is the number of decimals; halves go away from zero on both sides, so
    // 2.5 gives 3 and -2.5 gives -3.
    EXPECT_EQ(Afronden(2.5, 0), 3.0);
    EXPECT_EQ(Afronden(-2.5, 0), -3.0);
    EXPECT_EQ(Afronden(0.05, 1), 0.1);
    EXPECT_EQ(Afronden(1234.5678, 3), 1234.568);
    // Values beyond cents precision keep their exact value.
    EXPECT_EQ(Afronden(9007199254740993.0), 9007199254740993.0);
}

TEST(Locale, AfrondenGeeftNooitMinNul)
{
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so signbit is what shows that a negative amount
    // rounding to zero comes back as +0.0.
    for (double w : {-0.0, -0.004, -0.0049999, -1e-12}) {
        const double r = Afronden(w);
        EXPECT_EQ(r, 0.0) << w;
        EXPECT_FALSE(std::signbit(r)) << w;
    }
    // Rounding twice changes nothing.
    for (double w : {1.005, 2.675, -0.005, 17.3553719, 1e14 + 0.015})
        EXPECT_EQ(Afronden(Afronden(w)), Afronden(w)) << w;
}

// An amount of whole cents comes back at once, without the decimal text
// that rounding makes of other amounts: the value is the same to the last
// bit as rounding the text of its digits (the text Formaat shows).
TEST(Locale, AfrondenVanHeleCentenZoalsViaDeTekst)
{
    // Formats in file notation with two decimals and parses the text back with strtod. An empty
    // text, as given for NaN and infinity, returns the input itself, and a zero result is made
    // +0.0.
    const auto viaTekst = [](double bedrag) {
        const QString tekst = Formaat(bedrag, QStringLiteral("0.00"), false);
        if (tekst.isEmpty())
            return bedrag;
        const double waarde = std::strtod(tekst.toLatin1().constData(), nullptr);
        return waarde == 0 ? 0.0 : waarde;
    };
    // memcmp compares every bit, so a difference in the last bit or in the sign of zero fails. NaN
    // is checked apart because it never equals itself and its bits may differ.
    const auto zelfde = [&](double bedrag) {
        const double a = Afronden(bedrag), b = viaTekst(bedrag);
        return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
    };
    // The fixed cases include -0.0, the smallest subnormal 5e-324, amounts far beyond cents
    // precision such as 1e300, infinity and NaN.
    for (const double bedrag : {0.0, -0.0, 0.005, -0.005, 1.005, 2.675, 1.15, 0.1 + 0.2, 12.345, 9999999999999.99,
                                1e13, -1e13, 12345678901234.5, 1e300, std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN(), 5e-324})
        EXPECT_TRUE(zelfde(bedrag)) << bedrag;
    // A fixed seed of 2 makes the 200000 random amounts the same on every run.
    std::mt19937_64 kans(2);
    for (int i = 0; i < 200000; ++i) {
        // kans() % 2e15 lies in 0 .. 2e15-1, so centen lies in -1e15 .. 1e15-1.
        const qint64 centen = qint64(kans() % 2000000000000000ULL) - 1000000000000000LL;
        // Three shapes of amount: whole cents; an amount with three decimals below 1e5, for
        // example 12345678 / 1000 = 12345.678, which puts some on a half cent; and whole cents
        // scaled by 1 + k·1e-15 with k from 0 to 7, a few units off in the last place.
        const double bedrag = i % 3 == 0 ? double(centen) / 100
                              : i % 3 == 1 ? double(centen % 100000000) / 1000
                                           : double(centen) / 100 * (1 + 1e-15 * double(kans() % 8));
        // ASSERT stops at the first mismatch, so one fault does not print thousands of messages.
        // The negated amount checks that rounding is symmetric.
        ASSERT_TRUE(zelfde(bedrag)) << bedrag;
        ASSERT_TRUE(zelfde(-bedrag)) << -bedrag;
    }
}

TEST(Locale, FormaatVanDeGebruikteOpmaken)
{
    // A negative amount that rounds to zero, such as -0.001, loses its minus sign. 999.995 carries
    // into a new thousands group, giving 1.000,00. Zero-padding patterns widen the number but
    // never cut digits from it.
    const Opmaak gevallen[] = {
        // amounts in files and statements
        {1234.56, "###0.00", "1234,56", "1234.56"},
        {-1234.5, "###0.00", "-1234,50", "-1234.50"},
        {0.0, "###0.00", "0,00", "0.00"},
        {0.005, "###0.00", "0,01", "0.01"},
        {1.005, "###0.00", "1,01", "1.01"},
        {-0.001, "###0.00", "0,00", "0.00"},
        {-0.004999, "###0.00", "0,00", "0.00"},
        {-0.005, "###0.00", "-0,01", "-0.01"},
        {1e12, "###0.00", "1000000000000,00", "1000000000000.00"},
        {0.5, "#0.00", "0,50", "0.50"},
        {-500.0, "#0.00", "-500,00", "-500.00"},
        {121.0, "0.00", "121,00", "121.00"},
        {2.675, "0.00", "2,68", "2.68"},
        // amounts on screen and in grids
        {1234.56, "#,##0.00", "1.234,56", "1,234.56"},
        {-1234567.891, "#,##0.00", "-1.234.567,89", "-1,234,567.89"},
        {999.995, "#,##0.00", "1.000,00", "1,000.00"},
        {0.0, "#,##0.00", "0,00", "0.00"},
        {-0.0, "#,##0.00", "0,00", "0.00"},
        {17.3553719, "#,##0.00", "17,36", "17.36"},
        {123.0, "###,###,##0.00", "123,00", "123.00"},
        {1234567.5, "###,###,##0.00", "1.234.567,50", "1,234,567.50"},
        {1234567890123.0, "###,###,##0.00", "1.234.567.890.123,00", "1,234,567,890,123.00"},
        {-0.001, "###,###,##0.00", "0,00", "0.00"},
        // whole numbers
        {1234.49, "#,##0", "1.234", "1,234"},
        {250.5, "#,##0", "251", "251"},
        {-250.5, "#,##0", "-251", "-251"},
        {-0.4, "#,##0", "0", "0"},
        {21.0, "0.0", "21,0", "21.0"},
        {6.25, "0.0", "6,3", "6.3"},
        // padding never cuts
        {800.0, "0000", "0800", "0800"},
        {0.0, "0000", "0000", "0000"},
        {12345.0, "0000", "12345", "12345"},
        {42.0, "00000000", "00000042", "00000042"},
        {123.0, "00", "123", "123"},
        {5.0, "00", "05", "05"},
        {-5.0, "00", "-05", "-05"},
        {42.0, "000000", "000042", "000042"},
        {10042.0, "00000", "10042", "10042"},
        {1234567890.0, "0000000000", "1234567890", "1234567890"},
        {2.5, "0", "3", "3"},
        {2.4, "00", "02", "02"},
    };
    for (const auto& g : gevallen) {
        // The third argument true selects Dutch separators and false selects file notation.
        EXPECT_EQ(Formaat(g.waarde, g.opmaak, true), QString::fromUtf8(g.nederlands))
            << g.waarde << " " << g.opmaak;
        EXPECT_EQ(Formaat(g.waarde, g.opmaak, false), QString::fromUtf8(g.bestand))
            << g.waarde << " " << g.opmaak;
    }
}

TEST(Locale, FormaatVolgtDeRegelsVanDePlaatshouders)
{
    // '#' prints nothing for a zero digit, so 0 with "#" is empty and "0.##" can end in a bare
    // decimal point. A comma before the decimal point or at the end of the pattern divides by 1000
    // (1234567 gives 1235), '%' multiplies by 100, and quoted text or a backslash-escaped
    // character is copied as is. A minus sign goes before a leading euro sign. An empty pattern
    // writes the shortest form, so 0.1 + 0.2 shows as 0,3.
    const Opmaak gevallen[] = {
        {0.0, "#", "", ""},
        {7.0, "#", "7", "7"},
        {0.5, "#.00", ",50", ".50"},
        {1.5, "0.##", "1,5", "1.5"},
        {1.0, "0.##", "1,", "1."},
        {1.0, "0.0#", "1,0", "1.0"},
        {1.256, "0.0#", "1,26", "1.26"},
        {5.0, "0#", "05", "05"},
        {1234567.0, "#,", "1235", "1235"},
        {1234567.0, "#,##0,", "1.235", "1,235"},
        {0.256, "0%", "26%", "26%"},
        {12.5, "\u20AC #,##0.00", "\u20AC 12,50", "\u20AC 12.50"},
        {-12.5, "\u20AC #,##0.00", "-\u20AC 12,50", "-\u20AC 12.50"},
        {3.0, "\"nr \"0000", "nr 0003", "nr 0003"},
        {3.0, "0\\#", "3#", "3#"},
        {1234.5, "", "1234,5", "1234.5"},
        {-0.1, "", "-0,1", "-0.1"},
        {0.1 + 0.2, "", "0,3", "0.3"},
        {2.0, "", "2", "2"},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(Formaat(g.waarde, QString::fromUtf8(g.opmaak), true), QString::fromUtf8(g.nederlands))
            << g.waarde << " " << g.opmaak;
        EXPECT_EQ(Formaat(g.waarde, QString::fromUtf8(g.opmaak), false), QString::fromUtf8(g.bestand))
            << g.waarde << " " << g.opmaak;
    }
    // NaN and infinity format to an empty text instead of digits.
    EXPECT_EQ(Formaat(std::numeric_limits<double>::quiet_NaN(), "0.00", true), "");
    EXPECT_EQ(Formaat(std::numeric_limits<double>::infinity(), "0.00", true), "");
}

TEST(Locale, Gemakken)
{
    // Bedrag gives the same text as "#,##0.00" with Dutch separators, and Bedrag_Bestand gives the
    // same text as "###0.00" in file notation, rounding negative near-zero amounts to an unsigned
    // zero.
    EXPECT_EQ(Bedrag(1234.56), "1.234,56");
    EXPECT_EQ(Bedrag(-0.5), "-0,50");
    EXPECT_EQ(Bedrag(-0.001), "0,00");
    EXPECT_EQ(Bedrag(1000.5), "1.000,50");
    EXPECT_EQ(Bedrag_Bestand(1234.56), "1234.56");
    EXPECT_EQ(Bedrag_Bestand(1000.5), "1000.50");
    EXPECT_EQ(Bedrag_Bestand(-0.004), "0.00");
    EXPECT_EQ(Bedrag_Bestand(-500), "-500.00");

    // Nullen pads to the given width with zeros placed after the minus sign, which is not counted
    // in the width. A width below the number of digits never cuts, and the most negative qint64 is
    // printed in full.
    EXPECT_EQ(Nullen(42, 8), "00000042");
    EXPECT_EQ(Nullen(0, 4), "0000");
    EXPECT_EQ(Nullen(123, 2), "123");
    EXPECT_EQ(Nullen(-5, 4), "-0005");
    EXPECT_EQ(Nullen(7, 0), "7");
    EXPECT_EQ(Nullen(std::numeric_limits<qint64>::min(), 1), "-9223372036854775808");

    // Formaat_Tekst formats a text that reads as a Dutch number; any other text, or an empty one,
    // comes back unchanged. The last case reads "1.000,5" and writes it in file notation.
    EXPECT_EQ(Formaat_Tekst("3", "00", true), "03");
    EXPECT_EQ(Formaat_Tekst("2012", "00", true), "2012");
    EXPECT_EQ(Formaat_Tekst("Januari", "00", true), "Januari");
    EXPECT_EQ(Formaat_Tekst("", "00", true), "");
    EXPECT_EQ(Formaat_Tekst("1.000,5", "###0.00", false), "1000.50");
}

TEST(Locale, GetalLezenZoalsEenNederlanderTypt)
{
    // An optional sign is allowed, a comma is the decimal point, and a dot may only separate
    // groups of exactly three digits before the comma. So "1.000" reads as 1000, while "12.5",
    // "1.23" and "1.000." are refused. Surrounding blanks are skipped. Exponents, hex, inf, nan,
    // inner blanks and digits of other scripts are refused.
    const Lezing gevallen[] = {
        {"1.234,56", 1234.56},
        {"1234,56", 1234.56},
        {"-12,5", -12.5},
        {"+12,5", 12.5},
        {"12", 12.0},
        {"0", 0.0},
        {"-0", 0.0},
        {"007", 7.0},
        {",5", 0.5},
        {"-,5", -0.5},
        {"5,", 5.0},
        {"1.000", 1000.0},
        {"1.000,5", 1000.5},
        {"12.345.678,9", 12345678.9},
        {"-1.234", -1234.0},
        {"  12,50 ", 12.5},
        {"2147483647", 2147483647.0},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {",", std::nullopt},
        {".", std::nullopt},
        {"-,", std::nullopt},
        {"12.5", std::nullopt},
        {"1.23", std::nullopt},
        {"1234.567", std::nullopt},
        {"1.2345", std::nullopt},
        {".500", std::nullopt},
        {"1.000.", std::nullopt},
        {"1.00,5", std::nullopt},
        {"1,234.56", std::nullopt},
        {"1,2,3", std::nullopt},
        {"--5", std::nullopt},
        {"5-", std::nullopt},
        {"1 000", std::nullopt},
        {"12a", std::nullopt},
        {"1e3", std::nullopt},
        {"0x1F", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"\u0661\u0662", std::nullopt},  // digits of another script
    };
    for (const auto& g : gevallen) {
        const auto r = Getal_Lezen(QString::fromUtf8(g.tekst));
        EXPECT_EQ(r, g.verwacht) << '"' << g.tekst << '"';
        // Is_Getal must agree with Getal_Lezen for every case, answering true exactly when a value
        // is read.
        EXPECT_EQ(Is_Getal(QString::fromUtf8(g.tekst)), g.verwacht.has_value()) << g.tekst;
    }
    // "-0" reads as a positive zero, like a rounded amount.
    EXPECT_FALSE(std::signbit(*Getal_Lezen("-0")));
}

TEST(Locale, GetalLezenUitEenBestand)
{
    // Amounts from a file use only a dot as decimal point, with no grouping, so "1,5" and
    // "1,234.56" are refused.
    const Lezing gevallen[] = {
        {"1234.56", 1234.56}, {"-500", -500.0}, {"-500.00", -500.0}, {"0.5", 0.5}, {".5", 0.5},
        {" 12.50 ", 12.5},    {"+3", 3.0},      {"", std::nullopt},  {"-", std::nullopt},
        {".", std::nullopt},  {"1,5", std::nullopt}, {"1.2.3", std::nullopt}, {"1,234.56", std::nullopt},
        {"1e3", std::nullopt},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(Getal_Lezen_Bestand(QString::fromUtf8(g.tekst)), g.verwacht) << '"' << g.tekst << '"';
}

TEST(Locale, OpmaakEnLezenPassenOpElkaar)
{
    // What the screen shows reads back as the same rounded amount.
    for (double w : {0.0, 0.01, -0.01, 1234.56, -1234567.89, 999.995, 100.0 - 100.0 * 100.0 / 121.0}) {
        // 17.3553... shows as "17,36" and reads back as 17.36, which is exactly Afronden's result.
        // The file pair is checked the same way.
        EXPECT_EQ(Getal_Lezen(Bedrag(w)), Afronden(w)) << w;
        EXPECT_EQ(Getal_Lezen_Bestand(Bedrag_Bestand(w)), Afronden(w)) << w;
    }
}

TEST(Locale, DatumLezen)
{
    // Day-month-year with '-', '/' or '.' is accepted, used as the same separator twice, as is
    // year-month-day with a four-digit year first. A two-digit year of 29 means 2029 and one of 30
    // means 1930. Eight digits without separators read as ddmmyyyy. Years below 1000 are refused,
    // and leap days follow the Gregorian rules, so 2000 has one and 1900 has none.
    const DatumLezing gevallen[] = {
        {"31-12-2012", QDate(2012, 12, 31)},
        {"1-2-2012", QDate(2012, 2, 1)},
        {"01-02-2012", QDate(2012, 2, 1)},
        {"1/2/12", QDate(2012, 2, 1)},
        {"1-2-29", QDate(2029, 2, 1)},
        {"1-2-30", QDate(1930, 2, 1)},
        {"01.02.2012", QDate(2012, 2, 1)},
        {"2012/12/31", QDate(2012, 12, 31)},
        {"2012-1-5", QDate(2012, 1, 5)},
        {" 31-12-2012 ", QDate(2012, 12, 31)},
        {"29-02-2012", QDate(2012, 2, 29)},
        {"29-02-2000", QDate(2000, 2, 29)},
        {"31122012", QDate(2012, 12, 31)},
        {"31012024", QDate(2024, 1, 31)},
        {"29022012", QDate(2012, 2, 29)},
        {"01011000", QDate(1000, 1, 1)},
        {"", QDate()},
        {"   ", QDate()},
        {"29-02-2011", QDate()},
        {"29-02-1900", QDate()},
        {"29022011", QDate()},
        {"31022012", QDate()},
        {"01342012", QDate()},
        {"00012012", QDate()},
        {"01010999", QDate()},
        {"31-04-2012", QDate()},
        {"0-1-2012", QDate()},
        {"1-13-2012", QDate()},
        {"010212", QDate()},
        {"3112201", QDate()},
        {"311220123", QDate()},
        {"1-2", QDate()},
        {"1-2-2012-3", QDate()},
        {"1-2/2012", QDate()},
        {"1--2012", QDate()},
        {"1-2-123", QDate()},
        {"1-2-20123", QDate()},
        {"123-1-2012", QDate()},
        {"2012/123/1", QDate()},
        {"1 2 2012", QDate()},
        {"-1-2-2012", QDate()},
        {"+3122012", QDate()},
        {"31.12.2012x", QDate()},
        {"datum", QDate()},
    };
    for (const auto& g : gevallen) {
        const auto r = Datum_Lezen(QString::fromUtf8(g.tekst));
        // ASSERT stops the loop before *r is read when no date came back.
        if (g.verwacht.isValid()) {
            ASSERT_TRUE(r.has_value()) << '"' << g.tekst << '"';
            EXPECT_EQ(*r, g.verwacht) << g.tekst;
        } else {
            EXPECT_FALSE(r.has_value()) << '"' << g.tekst << '"';
        }
        EXPECT_EQ(Is_Datum(QString::fromUtf8(g.tekst)), g.verwacht.isValid()) << g.tekst;
    }
}

TEST(Locale, AchtCijfersWordenEenDatum)
{
    // The field is rewritten only for eight digits that form a date.
    EXPECT_EQ(Datum_Acht_Cijfers("31122012"), QDate(2012, 12, 31));
    // Datum writes the date found in the eight digits as dd-mm-yyyy.
    EXPECT_EQ(Datum(*Datum_Acht_Cijfers("31122012")), "31-12-2012");
    EXPECT_EQ(Datum_Acht_Cijfers("31022012"), std::nullopt);
    EXPECT_EQ(Datum_Acht_Cijfers("1-2-2012"), std::nullopt);   // eight characters, not digits
    // A leading blank is refused here, although Datum_Lezen skips surrounding blanks.
    EXPECT_EQ(Datum_Acht_Cijfers(" 3122012"), std::nullopt);
    EXPECT_EQ(Datum_Acht_Cijfers("010212"), std::nullopt);
}

TEST(Locale, DatumSchrijven)
{
    EXPECT_EQ(Datum(QDate(2012, 12, 31)), "31-12-2012");
    EXPECT_EQ(Datum(QDate(2013, 3, 5)), "05-03-2013");
    EXPECT_EQ(Datum(QDate()), "");

    const QDate d(2013, 3, 5);
    const QDateTime m(d, QTime(14, 7, 9));
    // Tokens are case-insensitive, and "mm" after an hour means minutes, otherwise the month. "nn"
    // is minutes too. Month and day names are Dutch. "ddddd" is the short date and "dddddd" the
    // long one. For 5 March 2013, "y" is the day of the year, 31 + 28 + 5 = 64, "q" is the quarter
    // and "w" the weekday counted from Sunday as 1, so Tuesday gives 3. Characters that are no
    // token, such as 't' and '/', are copied.
    const struct {
        const char* opmaak;
        const char* verwacht;
    } gevallen[] = {
        {"yyyy/mm/dd", "2013/03/05"},
        {"ddmmyyyy", "05032013"},
        {"yyyymmdd", "20130305"},
        {"dd-mm-yyyy", "05-03-2013"},
        {"dd/mm/yy", "05/03/13"},
        {"yyyy", "2013"},
        {"d-m-yyyy", "5-3-2013"},
        {"DD-MM-YYYY", "05-03-2013"},
        {"yyyymmddhhnnss", "20130305140709"},
        {"yyyymmddhhmmss", "20130305140709"},
        {"hh:mm:ss", "14:07:09"},
        {"h:n:s", "14:7:9"},
        {"mmm mmmm", "mrt maart"},
        {"ddd dddd", "di dinsdag"},
        {"ddddd", "05-03-2013"},
        {"dddddd", "dinsdag 5 maart 2013"},
        {"y q w", "64 1 3"},
        {"\"Datum: \"dd\\-mm", "Datum: 05-03"},
        {"\"t/m \"yyyy", "t/m 2013"},
        {"t/m", "t/3"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(Datum_Formaat(m, g.opmaak), QString::fromUtf8(g.verwacht)) << g.opmaak;

    // A plain date formats with a time of 00:00:00.
    EXPECT_EQ(Datum_Formaat(d, "yyyymmddhhnnss"), "20130305000000");
    EXPECT_EQ(Datum_Formaat(QDate(), "yyyy/mm/dd"), "");
    // A year below 1000 is padded to four digits.
    EXPECT_EQ(Datum_Formaat(QDate(999, 1, 2), "dd-mm-yyyy"), "02-01-0999");
}

TEST(Locale, IsoVoorDeDatabase)
{
    // Iso and Iso_Tijd write an empty text for an invalid value. Van_Iso takes the date part of a
    // text with a time, but refuses one with an invalid time. Van_Iso_Tijd accepts a space or 'T'
    // between date and time, reads a date alone as midnight, and refuses a time without seconds.
    EXPECT_EQ(Iso(QDate(2012, 2, 29)), "2012-02-29");
    EXPECT_EQ(Iso(QDate()), "");
    EXPECT_EQ(Iso_Tijd(QDateTime(QDate(2013, 3, 5), QTime(14, 7, 9))), "2013-03-05 14:07:09");
    EXPECT_EQ(Iso_Tijd(QDateTime()), "");

    EXPECT_EQ(Van_Iso("2012-02-29"), QDate(2012, 2, 29));
    EXPECT_EQ(Van_Iso("2012-02-29 13:45:00"), QDate(2012, 2, 29));
    EXPECT_EQ(Van_Iso_Tijd("2013-03-05 14:07:09"), QDateTime(QDate(2013, 3, 5), QTime(14, 7, 9)));
    EXPECT_EQ(Van_Iso_Tijd("2013-03-05T14:07:09"), QDateTime(QDate(2013, 3, 5), QTime(14, 7, 9)));
    EXPECT_EQ(Van_Iso_Tijd("2013-03-05"), QDateTime(QDate(2013, 3, 5), QTime(0, 0)));
    for (const char* fout : {"", "2011-02-29", "2012-2-29", "29-02-2012", "2012/02/29", "2012-02-29x",
                             "2012-02-29 25:00:00", "abcd-ef-gh"}) {
        EXPECT_FALSE(Van_Iso(fout).isValid()) << fout;
    }
    for (const char* fout : {"2013-03-05 14:07", "2013-03-05 14:60:00", "2013-03-05 14-07-09"})
        EXPECT_FALSE(Van_Iso_Tijd(fout).isValid()) << fout;

    // Each date must survive both round trips, through ISO text and through the displayed
    // dd-mm-yyyy text.
    for (const QDate& d : {QDate(2012, 12, 31), QDate(2000, 1, 1), QDate(1999, 7, 4)}) {
        EXPECT_EQ(Van_Iso(Iso(d)), d);
        EXPECT_EQ(Datum_Lezen(Datum(d)), d);
    }
}

TEST(Locale, HangtNietAfVanDeInstellingenVanDeMachine)
{
    // The current default is kept so that it can be restored at the end. Every check here is an
    // EXPECT, so the restore is always reached.
    const QLocale vorige;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(Bedrag(1234.5), "1.234,50");
    EXPECT_EQ(Bedrag_Bestand(1234.5), "1234.50");
    EXPECT_EQ(Getal_Lezen("1.234,5"), 1234.5);
    EXPECT_EQ(Getal_Lezen_Bestand("1234.5"), 1234.5);
    EXPECT_EQ(Datum_Formaat(QDate(2013, 3, 5), "dddd d mmmm"), "dinsdag 5 maart");
    // Under US English the separators stay Dutch, and "1/2/2012" still reads day first.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(Bedrag(1234.5), "1.234,50");
    EXPECT_EQ(Datum_Lezen("1/2/2012"), QDate(2012, 2, 1));
    // Restoring the default keeps the changed locale from reaching later tests.
    QLocale::setDefault(vorige);
}
