// VAT look-ups: the percentage of a code at a line's date, ids and codes of
// the current administration only, and the fixed answers when nothing fits.
#include "DataTest.h"

#include "data/BTW.h"

namespace {

class BTWTest : public DataTest {
protected:
    // Adds a VAT row and returns its key. last_insert_rowid is read on the same connection right
    // after the insert. pct is a QVariant, so an empty one stores NULL.
    static int code(const QString& btwCode, const QVariant& pct, int vasteCode = 0, int klantnr = 1)
    {
        db().uitvoeren(QStringLiteral("INSERT INTO tblBTW (BTWPct, Omschrijving, BTWCode, Klantnr, BTWCode_TALLO) "
                                      "VALUES (?, 'Omschrijving', ?, ?, ?)"),
                       {pct, btwCode, klantnr, vasteCode});
        return db().waarde(QStringLiteral("SELECT last_insert_rowid()")).toInt();
    }

    // Empties tblBTW, so ids and code look-ups see only the rows this test adds.
    void SetUp() override
    {
        DataTest::SetUp();
        db().uitvoeren(QStringLiteral("DELETE FROM tblBTW"));
    }
};

struct PercentageGeval {
    const char* code;
    double opgeslagen;
    QDate datum;
    bool accountant;
    double verwacht;
};

TEST_F(BTWTest, PercentageOpDeDatumVanDeRegel)
{
    // Examples: code "7" stored at 21 gives 19 up to 2012-09-30 and 21 from 2012-10-01, while a
    // stored 19 stays 19. Code "2" stored at 9 gives 6 before 2019-01-01, and a null date counts
    // as before. Codes "6" and "0" keep their stored value. In the accountant variant, codes "91"
    // and "95" stored at 0 take 19 or 21 by date; without it, "91" stays 0.
    const PercentageGeval gevallen[] = {
        {"7", 21, QDate(2012, 9, 30), false, 19},
        {"7", 21, QDate(2012, 10, 1), false, 21},
        {"7", 21, QDate(2001, 1, 1), true, 19},
        {"7", 19, QDate(2013, 1, 1), false, 19},  // a stored 19 is never raised
        {"2", 6, QDate(2000, 1, 1), false, 6},
        {"2", 6, QDate(2020, 1, 1), false, 6},
        {"2", 9, QDate(2018, 12, 31), false, 6},
        {"2", 9, QDate(2019, 1, 1), false, 9},
        {"2", 9, QDate(), false, 6},  // no date counts as long before
        {"6", 12, QDate(2012, 9, 30), false, 12},
        {"0", 0, QDate(2012, 10, 1), false, 0},
        // The reverse-charge codes of the accountant variant.
        {"91", 0, QDate(2012, 9, 15), true, 19},
        {"91", 0, QDate(2012, 10, 15), true, 21},
        {"95", 0, QDate(2012, 9, 30), true, 19},
        {"95", 0, QDate(2012, 10, 1), true, 21},
        {"91", 0, QDate(2012, 9, 15), false, 0},
        {"95", 21, QDate(2012, 9, 15), false, 19},
        {"95", 21, QDate(2012, 10, 15), false, 21},
    };
    for (const PercentageGeval& g : gevallen) {
        // The date look-up reads this global setting, so it is set before each case.
        Init::Installatie_Instellingen.Accountant_Variant = g.accountant ? 1 : 0;
        // Every case adds a new row, so each has its own id even though the table is not emptied
        // in between.
        const int id = code(QLatin1String(g.code), g.opgeslagen);
        EXPECT_EQ(BTW::BTW_Percentage_Datum(id, g.datum), g.verwacht)
            << g.code << " " << g.opgeslagen << "% op " << g.datum.toString(Qt::ISODate).toStdString()
            << (g.accountant ? " accountant" : "");
        // Without a date the stored percentage stands.
        EXPECT_EQ(BTW::BTW_Percentage(id), g.opgeslagen);
    }
}

TEST_F(BTWTest, OnbekendeCodeOfLeegPercentageGeeftNul)
{
    Init::Installatie_Instellingen.Accountant_Variant = 1;
    // A NULL percentage gives 0 with and without a date. So do leeg + 1, an id with no row, and id
    // 0.
    const int leeg = code(QStringLiteral("91"), QVariant());
    EXPECT_EQ(BTW::BTW_Percentage_Datum(leeg, QDate(2013, 1, 1)), 0.0);
    EXPECT_EQ(BTW::BTW_Percentage(leeg), 0.0);
    EXPECT_EQ(BTW::BTW_Percentage_Datum(leeg + 1, QDate(2013, 1, 1)), 0.0);
    EXPECT_EQ(BTW::BTW_Percentage(leeg + 1), 0.0);
    EXPECT_EQ(BTW::BTW_Percentage_Datum(0, QDate(2013, 1, 1)), 0.0);
}

TEST_F(BTWTest, CodesVanDeHuidigeAdministratie)
{
    const int hoog = code(QStringLiteral("7"), 21, 7);
    code(QStringLiteral("2"), 6, 2);
    // Code "8" and fixed code 9 exist only for administration 2.
    code(QStringLiteral("8"), 21, 9, 2);  // another administration
    code(QStringLiteral("O'9"), 0, 1);

    EXPECT_EQ(BTW::BTWId_Van_Code(QStringLiteral("7")), hoog);
    // The code of another administration, like an empty code, gives id 0.
    EXPECT_EQ(BTW::BTWId_Van_Code(QStringLiteral("8")), 0);
    EXPECT_EQ(BTW::BTWId_Van_Code(QString()), 0);
    // A quote inside the code text is still found.
    EXPECT_NE(BTW::BTWId_Van_Code(QStringLiteral("O'9")), 0);

    EXPECT_EQ(BTW::BTWCode_Van_Vaste_Code(7), QStringLiteral("7"));
    EXPECT_EQ(BTW::BTWCode_Van_Vaste_Code(1), QStringLiteral("O'9"));
    // Fixed code 9 exists only for another administration and answers "99". Fixed code 11 exists
    // nowhere and answers Geen_BTWCode.
    EXPECT_EQ(BTW::BTWCode_Van_Vaste_Code(9), QStringLiteral("99"));
    EXPECT_EQ(BTW::BTWCode_Van_Vaste_Code(11), BTW::Geen_BTWCode);
    // A code without text is no code.
    db().uitvoeren(QStringLiteral("INSERT INTO tblBTW (BTWPct, BTWCode, Klantnr, BTWCode_TALLO) VALUES (0, NULL, 1, 3)"));
    EXPECT_EQ(BTW::BTWCode_Van_Vaste_Code(3), QStringLiteral("99"));
}

TEST_F(BTWTest, CodeVanEenGrootboekrekening)
{
    const QString invoegen = QStringLiteral(
        "INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, BTWCode, Klantnr) VALUES (?, ?, 'Rekening', ?, ?)");
    const QString grootboek = QStringLiteral("Grootboekrekening");
    // Rows 8000 to 8300 each test one condition: a set code, a NULL code, another administration
    // and another list name. 9999 has no row.
    db().uitvoeren(invoegen, {grootboek, 8000, 7, 1});
    db().uitvoeren(invoegen, {grootboek, 8100, QVariant(), 1});
    db().uitvoeren(invoegen, {grootboek, 8200, 2, 2});
    db().uitvoeren(invoegen, {QStringLiteral("Maand"), 8300, 2, 1});

    // Only a row with the given name, in the current administration and with a code, answers that
    // code; every other case gives 0.
    EXPECT_EQ(BTW::BTWCode_Lijst(8000, grootboek), 7);
    EXPECT_EQ(BTW::BTWCode_Lijst(8100, grootboek), 0);
    EXPECT_EQ(BTW::BTWCode_Lijst(8200, grootboek), 0);
    EXPECT_EQ(BTW::BTWCode_Lijst(8300, grootboek), 0);
    EXPECT_EQ(BTW::BTWCode_Lijst(9999, grootboek), 0);
}

}  // namespace
