/*
 * Tests the about window loaded through the Vensters registry: its captions without and with an
 * administration, closing it with OK, and the system-info button, whose program path is a static
 * setting that tests can override.
 */
#include "HoofdTest.h"

#include "shell/frmInfo.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class InfoTest : public HoofdTest {
protected:
    // Clears the overridden system-info path so that a path set in one test does not carry into
    // the next.
    void TearDown() override
    {
        frmInfo::Systeeminfo_Pad_Zetten(QString());
        HoofdTest::TearDown();
    }
};

}  // namespace

TEST_F(InfoTest, ZonderAdministratie)
{
    auto* info = Vensters::Laden<frmInfo>(QStringLiteral("frmInfo"));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->windowTitle(), "Info");
    EXPECT_EQ(info->lblVersie->text(), QStringLiteral("Tallo Account Client 2018 ") + Init::Versie_Tekst());
    EXPECT_EQ(info->lblKlantnaam->text(), "");
    EXPECT_TRUE(info->lblNaam->text().contains(QLatin1Char('\n')));
    EXPECT_EQ(info->Command1->text(), "OK");
    EXPECT_EQ(info->Command2->text(), "Systeem info...");
}

TEST_F(InfoTest, MetAdministratieEnSluitenMetOK)
{
    administratieToevoegen(12, QStringLiteral("Garage De Vries"));
    auto* info = Vensters::Laden<frmInfo>(QStringLiteral("frmInfo"));
    EXPECT_EQ(info->lblKlantnaam->text(), "Garage De Vries");

    info->show();
    QTest::mouseClick(info->Command1, Qt::LeftButton);
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmInfo")), nullptr);
}

TEST_F(InfoTest, SysteeminfoAlleenAlsHetVasteProgrammaBestaat)
{
    EXPECT_EQ(frmInfo::Systeeminfo_Pad(), "/usr/bin/hardinfo");
    auto* info = Vensters::Laden<frmInfo>(QStringLiteral("frmInfo"));

    // A missing file, a relative path and a directory each give exactly one plain OK message; the
    // messages are cleared before each path so the count is per path.
    for (const QString& pad : {pad(QStringLiteral("bestaat-niet")), QStringLiteral("bin/true"), map()}) {
        meldingen.berichten.clear();
        frmInfo::Systeeminfo_Pad_Zetten(pad);
        QTest::mouseClick(info->Command2, Qt::LeftButton);
        ASSERT_EQ(meldingen.berichten.size(), 1) << pad.toStdString();
        const Melding::Bericht& bericht = meldingen.berichten.first();
        EXPECT_EQ(bericht.tekst, "Systeem Informatie is niet beschikbaar op dit moment");
        EXPECT_EQ(bericht.stijl, Melding::Stijl::Geen);
        EXPECT_EQ(bericht.knoppen, Melding::Knoppen::OK);
        EXPECT_EQ(bericht.titel, "Tallo Account");
    }

    // With an absolute path to an existing program, StartSysInfo shows no message at all.
    meldingen.berichten.clear();
    frmInfo::Systeeminfo_Pad_Zetten(QStringLiteral("/bin/true"));
    info->StartSysInfo();
    EXPECT_TRUE(meldingen.berichten.isEmpty());
}
