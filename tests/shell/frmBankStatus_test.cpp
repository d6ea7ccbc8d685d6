/*
 * Tests the import progress window through its static entry points. Tonen opens one top-level
 * window under the given title. Bijwerken feeds it the running counts of lines read and lines not
 * processed, and Sluiten closes it. Each test finds the window by name through the Vensters
 * registry. tellers reads the three count boxes in index order, and the second test ties that
 * order to the grid rows from top to bottom. The third test shows that the entry points keep
 * working, without the window, after the user has closed it with OK.
 */
#include "HoofdTest.h"

#include "shell/frmBankStatus.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using BankStatusTest = HoofdTest;

// Collects the texts of the count boxes in txtAantal order: read, not processed, processed.
QStringList tellers(const frmBankStatus* venster)
{
    QStringList lijst;
    for (const QLineEdit* aantal : venster->txtAantal)
        lijst << aantal->text();
    return lijst;
}

}  // namespace

// A file of 10 lines of which 3 are already present.
TEST_F(BankStatusTest, TellersVanEenImport)
{
    frmBankStatus::Tonen(QStringLiteral("Inlezen Rabobank - Mutaties"));
    auto* venster = qobject_cast<frmBankStatus*>(Vensters::Zoeken(QStringLiteral("frmBankStatus")));
    ASSERT_NE(venster, nullptr);
    EXPECT_TRUE(venster->isVisible());
    EXPECT_EQ(venster->parentWidget(), nullptr);
    EXPECT_EQ(venster->windowTitle(), "Inlezen Rabobank - Mutaties");
    EXPECT_EQ(tellers(venster), (QStringList{"0", "0", "0"}));

    int nietVerwerkt = 0;
    for (int gelezen = 1; gelezen <= 10; ++gelezen) {
        if (gelezen == 2 || gelezen == 5 || gelezen == 9)
            ++nietVerwerkt;
        frmBankStatus::Bijwerken(gelezen, nietVerwerkt);
    }
    EXPECT_EQ(tellers(venster), (QStringList{"10", "3", "7"}));

    frmBankStatus::Sluiten();
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmBankStatus")), nullptr);
}

// The second row is the "niet verwerkt" row, although its label has index 2.
TEST_F(BankStatusTest, RijenVanBovenNaarBeneden)
{
    frmBankStatus::Tonen(QStringLiteral("Inlezen ING Bank MT940 - Mutaties"));
    auto* venster = qobject_cast<frmBankStatus*>(Vensters::Zoeken(QStringLiteral("frmBankStatus")));
    auto* rijen = venster->findChild<QGridLayout*>();
    ASSERT_NE(rijen, nullptr);
    const QStringList verwacht = {"Aantal mutaties gelezen:", "Aantal mutaties niet verwerkt:",
                                  "Aantal mutaties verwerkt:"};
    for (int rij = 0; rij < 3; ++rij) {
        auto* label = qobject_cast<QLabel*>(rijen->itemAtPosition(rij, 0)->widget());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), verwacht[rij]);
        // The box in row r is txtAantal[r], so the counts follow the rows from top to bottom and
        // not the label indices.
        EXPECT_EQ(rijen->itemAtPosition(rij, 1)->widget(), venster->txtAantal[rij]);
    }
    EXPECT_EQ(venster->lblRegel[2]->text(), "Aantal mutaties niet verwerkt:");
    EXPECT_EQ(venster->cmdOK->text(), "OK");
}

// OK closes the window during the import; the reader goes on without it
// and does not bring it back.
TEST_F(BankStatusTest, OKSluitHetVensterVoorHetEinde)
{
    frmBankStatus::Tonen(QStringLiteral("Inlezen Rabobank - Mutaties"));
    auto* venster = qobject_cast<frmBankStatus*>(Vensters::Zoeken(QStringLiteral("frmBankStatus")));
    frmBankStatus::Bijwerken(4, 1);
    QTest::mouseClick(venster->cmdOK, Qt::LeftButton);
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmBankStatus")), nullptr);

    // An update and Sluiten after OK must not bring the window back, even once pending events have
    // been processed.
    frmBankStatus::Bijwerken(5, 1);
    frmBankStatus::Sluiten();
    Verwerken();
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmBankStatus")), nullptr);
}
