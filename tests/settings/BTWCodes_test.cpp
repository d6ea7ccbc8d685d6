// The VAT codes' reads and writes without the window: the fixed category,
// the percentage as the form shows and takes it, and the uniqueness of a
// code within the administration.
#include "settings/InstellingenTest.h"

#include "settings/BTWCodes.h"

namespace {

class BTWCodesTest : public InstellingenTest {};

TEST_F(BTWCodesTest, VasteCategorieEnPercentage)
{
    const auto vast = BTWCodes::Lezen(btw(QStringLiteral("2"), 21, QStringLiteral("Hoog"), 1));
    ASSERT_TRUE(vast.has_value());
    EXPECT_TRUE(vast->vast);
    EXPECT_EQ(vast->percentage, QStringLiteral("21,00"));
    const auto eigen = BTWCodes::Lezen(btw(QStringLiteral("9"), 7.5, QStringLiteral("Eigen"), -1));
    ASSERT_TRUE(eigen.has_value());
    EXPECT_FALSE(eigen->vast);
    EXPECT_EQ(eigen->percentage, QStringLiteral("7,50"));
    EXPECT_FALSE(BTWCodes::Lezen(9999).has_value());
}

TEST_F(BTWCodesTest, EenCodeIsBezetBinnenDeAdministratie)
{
    const int eigen = btw(QStringLiteral("2"), 21, QStringLiteral("Hoog"), 1);
    btw(QStringLiteral("3"), 9, QStringLiteral("Laag"), 2);
    EXPECT_TRUE(BTWCodes::Code_Bezet(QStringLiteral("3"), std::nullopt));
    EXPECT_TRUE(BTWCodes::Code_Bezet(QStringLiteral("3"), eigen));
    EXPECT_FALSE(BTWCodes::Code_Bezet(QStringLiteral("2"), eigen));
    EXPECT_FALSE(BTWCodes::Code_Bezet(QStringLiteral("4"), std::nullopt));
    // A row gone meanwhile is tested like a new one.
    EXPECT_TRUE(BTWCodes::Code_Bezet(QStringLiteral("2"), 9999));
}

TEST_F(BTWCodesTest, SchrijvenRondtAfEnHoudtDeCategorie)
{
    BTWCodes::Toevoegen({QStringLiteral("8"), QStringLiteral("12,345"), QStringLiteral("Nieuw")});
    EXPECT_EQ(rijen(QStringLiteral("SELECT BTWPct, BTWCode_TALLO FROM tblBTW WHERE BTWCode = '8'")),
              QStringList{QStringLiteral("12.35|-1")});
    const int vast = btw(QStringLiteral("2"), 21, QStringLiteral("Hoog"), 1);
    EXPECT_TRUE(BTWCodes::Wijzigen(vast, {QStringLiteral("22"), QStringLiteral("21"), QStringLiteral("Hoog")}));
    EXPECT_EQ(rijen(QStringLiteral("SELECT BTWCode, BTWCode_TALLO FROM tblBTW WHERE BTWId = ?"), {vast}),
              QStringList{QStringLiteral("22|1")});
    EXPECT_FALSE(BTWCodes::Wijzigen(9999, {QStringLiteral("23"), QStringLiteral("0"), {}}));
}

}  // namespace
