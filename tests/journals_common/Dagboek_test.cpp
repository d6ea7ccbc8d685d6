// The shared parts of the journal forms that need no window: what the date,
// number and amount fields accept, the VAT amount, the numbering and the
// journal's descriptions.
#include "DagboekTest.h"

#include "journals/common/BTWBerekening.h"
#include "journals/common/Invoer.h"
#include "journals/common/Nummering.h"

#include "platform/controls/Toetsen.h"

namespace {

using Dagboek::Uitslag;

// Datum_Controleren changes its argument: eight valid digits become dd-mm-yyyy, while an invalid
// date or other text stays as typed; empty gives Leeg and blanks give Onjuist.
TEST(DagboekInvoer, Datum)
{
    const struct {
        const char* getypt;
        Uitslag uitslag;
        const char* daarna;
    } gevallen[] = {
        {"31122012", Uitslag::Goed, "31-12-2012"},
        {"01022012", Uitslag::Goed, "01-02-2012"},
        {"31022012", Uitslag::Onjuist, "31022012"},  // no 31 February: left as typed
        {"01342012", Uitslag::Onjuist, "01342012"},
        {"", Uitslag::Leeg, ""},
        {"   ", Uitslag::Onjuist, "   "},
        {"1-2-2012", Uitslag::Goed, "1-2-2012"},  // other date forms pass unchanged
        {"1/2/12", Uitslag::Goed, "1/2/12"},
        {"010212", Uitslag::Onjuist, "010212"},  // six digits are not rewritten
        {"31-02-2012", Uitslag::Onjuist, "31-02-2012"},
    };
    for (const auto& g : gevallen) {
        QString tekst = QLatin1String(g.getypt);
        EXPECT_EQ(Dagboek::Datum_Controleren(tekst), g.uitslag) << g.getypt;
        EXPECT_EQ(tekst, QLatin1String(g.daarna)) << g.getypt;
    }
}

// Surrounding blanks are ignored and any whole number from 0 up to 2147483647 is accepted;
// Boekstuknr_Lezen returns no value for refused text, which value_or turns into 0.
TEST(DagboekInvoer, Boekstuknr)
{
    const struct {
        const char* getypt;
        Uitslag uitslag;
        int nummer;
    } gevallen[] = {
        {"0", Uitslag::Goed, 0},
        {"2147483647", Uitslag::Goed, 2147483647},
        {" 20130001 ", Uitslag::Goed, 20130001},
        {"2147483648", Uitslag::Onjuist, 0},
        {"99999999999", Uitslag::Onjuist, 0},
        {"-1", Uitslag::Onjuist, 0},
        {"1.000", Uitslag::Onjuist, 0},  // not one, not a thousand: refused
        {"12,5", Uitslag::Onjuist, 0},
        {"12a", Uitslag::Onjuist, 0},
        {"", Uitslag::Leeg, 0},
        {"   ", Uitslag::Leeg, 0},
    };
    for (const auto& g : gevallen) {
        const QString tekst = QLatin1String(g.getypt);
        EXPECT_EQ(Dagboek::Boekstuknr_Controleren(tekst), g.uitslag) << g.getypt;
        EXPECT_EQ(Dagboek::Boekstuknr_Lezen(tekst).value_or(0), g.nummer) << g.getypt;
    }
}

// Bedrag_Toets returns the key to let through or 0 to swallow it; only with the Decimaal key code
// does '.' become ','; digits, ',', '-' and backspace (8) pass, and letters, blanks, 13, 22 and
// '+' are swallowed.
TEST(DagboekInvoer, BedragToetsen)
{
    const struct {
        int teken;
        int decimaal;
        int verwacht;
    } gevallen[] = {
        {'5', 0, '5'},     {'.', 0, '.'},  {'.', Toets::Decimaal, ','}, {',', 0, ','},
        {'-', 0, '-'},     {8, 0, 8},      {'a', 0, 0},                 {' ', 0, 0},
        {13, 0, 0},        {22, 0, 0},     {'+', 0, 0},                 {'e', Toets::Decimaal, 0},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(Dagboek::Bedrag_Toets(g.teken, g.decimaal), g.verwacht) << g.teken << " " << g.decimaal;
    EXPECT_EQ(Dagboek::Toetscode_Decimaal(Toets::Decimaal), Toets::Decimaal);
    // Toetscode_Decimaal keeps Toets::Decimaal and gives 0 for another code such as 190.
    EXPECT_EQ(Dagboek::Toetscode_Decimaal(190), 0);
}

// Worked cases, rounded to cents: inclusive 100 at 21 % gives 100 × 21 / 121 = 17,355, so 17,36;
// exclusive gives 100 × 21 / 100 = 21; exclusive 0,05 gives 0,0105, so 0,01; inclusive 10,50 at 6
// % gives 0,594, so 0,59.
TEST(DagboekBTW, BedragVolgtDeRegel)
{
    const struct {
        double bedrag;
        double pct;
        bool exclusief;
        double btw;
    } gevallen[] = {
        {100, 21, false, 17.36}, {100, 19, false, 15.97}, {-100, 21, false, -17.36}, {1000, 21, false, 173.55},
        {100, 21, true, 21.00},  {-100, 21, true, -21.00}, {100, 0, false, 0},       {0.05, 21, true, 0.01},
        {10.5, 6, false, 0.59},
    };
    for (const auto& g : gevallen)
        EXPECT_DOUBLE_EQ(Dagboek::BTW_Bedrag(g.bedrag, g.pct, g.exclusief), g.btw)
            << g.bedrag << " " << g.pct << (g.exclusief ? " excl" : " incl");
}

class DagboekDataTest : public DagboekTest {};

// BTW_Regel reads the amount from text, takes the rate of the tblBTW row with that id and adjusts
// it by date, and returns no value for text with no number.
TEST_F(DagboekDataTest, BTWVanDeRegel)
{
    const int hoog = btw(QStringLiteral("7"), 21);
    const int laag = btw(QStringLiteral("2"), 6);
    const int laag9 = btw(QStringLiteral("3"), 9);
    const struct {
        const char* bedrag;
        int id;
        const char* datum;
        bool exclusief;
        std::optional<double> btw;
    } gevallen[] = {
        {"100", hoog, "01-10-2012", false, 17.36},
        {"100", hoog, "30-09-2012", false, 15.97},  // 21 counts as 19 before 1 October 2012
        {"100", hoog, "01-10-2012", true, 21.00},
        {"100", hoog, "30-09-2012", true, 19.00},
        {"-100", hoog, "15-03-2013", false, -17.36},
        {"1.000", hoog, "15-03-2013", false, 173.55},
        {"100", laag, "15-03-2013", false, 5.66},
        {"109", laag9, "05-12-2026", false, 9.00},
        {"109", laag9, "05-12-2018", false, 6.17},  // 9 counts as 6 before 1 January 2019
        {"100", laag9, "31-12-2018", true, 6.00},
        {"100", 0, "15-03-2013", false, 0.0},    // no such code
        {"100", 999, "15-03-2013", false, 0.0},  // unknown id
        {"100", hoog, "", false, 17.36},         // no date yet: today's rate
        {"-", hoog, "15-03-2013", false, std::nullopt},
        {",", hoog, "15-03-2013", false, std::nullopt},
        {"", hoog, "15-03-2013", false, std::nullopt},
    };
    // A case expecting no value must get none, and a case expecting a value is compared to the
    // cent.
    for (const auto& g : gevallen) {
        const std::optional<double> uit =
            Dagboek::BTW_Regel(QLatin1String(g.bedrag), g.id, QLatin1String(g.datum), g.exclusief);
        ASSERT_EQ(uit.has_value(), g.btw.has_value()) << g.bedrag << " " << g.datum;
        if (uit) {
            EXPECT_DOUBLE_EQ(*uit, *g.btw) << g.bedrag << " " << g.datum;
        }
    }
}

TEST_F(DagboekDataTest, Nummering)
{
    // The first number is the year followed by the digits of the format: 2013 and "0001" give
    // 20130001, and "20001" gives 201320001.
    EXPECT_EQ(Dagboek::Eerste_Nummer(2013, QStringLiteral("0001")), 20130001);
    EXPECT_EQ(Dagboek::Eerste_Nummer(2013, QStringLiteral("20001")), 201320001);
    EXPECT_EQ(Dagboek::Volgend_Nummer(QVariant(), 2013, QStringLiteral("0001")), 20130001);
    // A null value, even one typed as int, starts at the first number; a stored number goes up by
    // one.
    EXPECT_EQ(Dagboek::Volgend_Nummer(QVariant(QMetaType::fromType<int>()), 2013, QStringLiteral("0001")), 20130001);
    EXPECT_EQ(Dagboek::Volgend_Nummer(41, 2013, QStringLiteral("0001")), 42);

    // On an empty table both lookups report nothing found.
    EXPECT_FALSE(Dagboek::Laatst_Toegevoegd(QStringLiteral("V")).gevonden);
    EXPECT_FALSE(Dagboek::Hoogste_Boekstuknr(QStringLiteral("I")).gevonden);

    kop(QStringLiteral("V"), 500, QStringLiteral("2012-05-01"));
    // Laatst_Toegevoegd goes by order of insertion, so it returns 20, not the higher 500.
    kop(QStringLiteral("V"), 20, QStringLiteral("2011-01-01"));  // added last, lower number
    kop(QStringLiteral("I"), 7, QStringLiteral("2012-01-01"), 0, 3, QStringLiteral("Eerste"));
    kop(QStringLiteral("I"), 9, QStringLiteral("2012-02-01"), 0, 4, QStringLiteral("Oud"));
    // Of the two lines numbered 9, Hoogste_Boekstuknr returns this later one, with Nummer 5 and
    // "Nieuw".
    kop(QStringLiteral("I"), 9, QStringLiteral("2012-03-01"), 0, 5, QStringLiteral("Nieuw"));
    kop(QStringLiteral("I"), 8, QStringLiteral("2012-04-01"));
    // Another administration's lines never count.
    db().uitvoeren(QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Datum, Klantnr) VALUES (999, 'V', "
                                  "'2013-01-01', 2), (999, 'I', '2013-01-01', 2)"));

    const Dagboek::Journaalregel verkoop = Dagboek::Laatst_Toegevoegd(QStringLiteral("V"));
    ASSERT_TRUE(verkoop.gevonden);
    EXPECT_EQ(verkoop.Boekstuknr.toInt(), 20);
    EXPECT_EQ(verkoop.Datum.toString(), QStringLiteral("2011-01-01"));

    const Dagboek::Journaalregel inkoop = Dagboek::Hoogste_Boekstuknr(QStringLiteral("I"));
    ASSERT_TRUE(inkoop.gevonden);
    EXPECT_EQ(inkoop.Boekstuknr.toInt(), 9);
    EXPECT_EQ(inkoop.Datum.toString(), QStringLiteral("2012-03-01"));
    EXPECT_EQ(inkoop.Nummer.toInt(), 5);
    EXPECT_EQ(inkoop.Omschrijving.toString(), QStringLiteral("Nieuw"));
}

TEST_F(DagboekDataTest, OmschrijvingenVanHetDagboek)
{
    for (const char* o : {"Huur", "aankoop", "Huur", "HUUR", "Zakelijk"})
        kop(QStringLiteral("V"), 1, QStringLiteral("2013-01-01"), 0, QVariant(), QLatin1String(o));
    kop(QStringLiteral("V"), 1, QStringLiteral("2013-01-01"));  // no description
    kop(QStringLiteral("V"), 1, QStringLiteral("2013-01-01"), 0, QVariant(), QString(""));
    kop(QStringLiteral("I"), 1, QStringLiteral("2013-01-01"), 0, QVariant(), QStringLiteral("Inkoop"));
    db().uitvoeren(QStringLiteral("INSERT INTO tblKop (Dagboektype, Omschrijving, Klantnr) VALUES ('V', 'Ander', 2)"));

    // Descriptions of one journal type only, each once whatever its case, sorted, without null or
    // empty ones and without another administration's lines.
    const QStringList lijst = Dagboek::Omschrijvingen(QStringLiteral("V"));
    ASSERT_EQ(lijst.size(), 3) << lijst.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lijst[0], QStringLiteral("aankoop"));
    EXPECT_EQ(lijst[1].toLower(), QStringLiteral("huur"));
    EXPECT_EQ(lijst[2], QStringLiteral("Zakelijk"));
    EXPECT_EQ(Dagboek::Omschrijvingen(QStringLiteral("I")), QStringList{QStringLiteral("Inkoop")});
    EXPECT_TRUE(Dagboek::Omschrijvingen(QStringLiteral("K")).isEmpty());
}

TEST_F(DagboekDataTest, SorteervraagNeemtAlleenKolomnamen)
{
    // The sort column goes into the SQL only as a plain column name, KopId follows in the same
    // direction to break ties, and the administration 1 and the type are bound as values.
    const std::optional<Zoekvraag> oplopend = Dagboek::Sorteervraag(QStringLiteral("V"), QStringLiteral("BedragInclBTW"), false);
    ASSERT_TRUE(oplopend);
    EXPECT_TRUE(oplopend->sql.endsWith(QStringLiteral("ORDER BY BedragInclBTW ASC, KopId ASC")));
    EXPECT_EQ(oplopend->waarden, (QVariantList{1, QStringLiteral("V")}));
    const std::optional<Zoekvraag> aflopend = Dagboek::Sorteervraag(QStringLiteral("V"), QStringLiteral("Datum"), true);
    ASSERT_TRUE(aflopend);
    EXPECT_TRUE(aflopend->sql.endsWith(QStringLiteral("ORDER BY Datum DESC, KopId DESC")));
    // An empty name, an added statement, an expression or a direction in the name gives no query
    // at all.
    for (const char* fout : {"", "Datum; DROP TABLE tblKop", "1=1", "Datum DESC"})
        EXPECT_FALSE(Dagboek::Sorteervraag(QStringLiteral("V"), QLatin1String(fout), false)) << fout;
}

}  // namespace
