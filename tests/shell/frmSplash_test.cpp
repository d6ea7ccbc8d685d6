/*
 * Checks the splash window in tests: its wait time reads 0 and a key press unloads it.
 */
#include "HoofdTest.h"

#include <QTest>

namespace {
using SplashTest = HoofdTest;
}  // namespace

TEST_F(SplashTest, WachttijdIsInTestsNul)
{
    EXPECT_EQ(frmSplash::Wachttijd(), 0);
    // A negative value also reads back 0.
    frmSplash::Wachttijd_Zetten(-5);
    EXPECT_EQ(frmSplash::Wachttijd(), 0);
}

TEST_F(SplashTest, EenToetsSluitHem)
{
    auto* splash = Vensters::Laden<frmSplash>(QStringLiteral("frmSplash"));
    ASSERT_NE(splash, nullptr);
    splash->Tonen();
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(splash->isWindow());
    QTest::keyClick(splash, Qt::Key_Space);
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmSplash")), nullptr);
}
