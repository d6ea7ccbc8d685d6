// Work that lets events in: its window is not destroyed under it, and what
// must wait for it (the end of the program) waits.
#include "common/TalloTest.h"

#include "platform/Formulier.h"
#include "platform/LopendWerk.h"
#include "platform/Vensters.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

class LopendWerkTest : public TalloTest {
protected:
    // What the user does while the work lets events in, as a transfer's
    // progress does.
    static void tijdensHetWerk(const std::function<void()>& actie)
    {
        QTimer::singleShot(0, actie);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
};

// Every way of closing a window during its work stops the work and leaves
// the window standing; it closes once the work has returned.
TEST_F(LopendWerkTest, EenVensterSluitPasAlsZijnWerkKlaarIs)
{
    const struct {
        const char* naam;
        bool dialoog;
        std::function<void(QWidget*)> sluiten;
    } gevallen[] = {
        {"sluitknop", false, [](QWidget* v) { v->close(); }},
        {"ontladen", false, [](QWidget* v) { Vensters::Ontladen(v); }},
        {"sluitknop van een dialoog", true, [](QWidget* v) { v->close(); }},
        {"Escape in een dialoog", true, [](QWidget* v) { QTest::keyClick(v, Qt::Key_Escape); }},
        {"accept van een dialoog", true, [](QWidget* v) { static_cast<QDialog*>(v)->accept(); }},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QPointer<QWidget> venster;
        if (g.dialoog) {
            auto* d = new QDialog;
            d->setAttribute(Qt::WA_DeleteOnClose);
            d->show();
            venster = d;
        } else {
            auto* f = new Formulier(Formulier::Weergave::Eigen);
            f->Tonen();
            venster = f;
        }
        QApplication::setActiveWindow(venster);
        int gestopt = 0;
        {
            const LopendWerk werk(QStringLiteral("Het werk"), venster, [&gestopt] { ++gestopt; });
            EXPECT_TRUE(LopendWerk::Bezig(venster));
            tijdensHetWerk([&] { g.sluiten(venster); });
            Verwerken();
            ASSERT_FALSE(venster.isNull());
            EXPECT_TRUE(venster->isVisible());
            EXPECT_EQ(gestopt, 1);
        }
        EXPECT_FALSE(LopendWerk::Bezig());
        Verwerken();
        Verwerken();
        EXPECT_TRUE(venster.isNull());
    }
}

// A window that was not closed stays after its work; other windows close
// as always while work runs elsewhere.
TEST_F(LopendWerkTest, AndereVenstersSluitenGewoon)
{
    auto* eigen = new Formulier(Formulier::Weergave::Eigen);
    auto* ander = new Formulier(Formulier::Weergave::Eigen);
    eigen->Tonen();
    ander->Tonen();
    QPointer<QWidget> blijft = eigen;
    QPointer<QWidget> gaat = ander;
    {
        const LopendWerk werk(QStringLiteral("Het werk"), eigen);
        tijdensHetWerk([&] { ander->close(); });
        EXPECT_FALSE(LopendWerk::Bezig(ander));
    }
    Verwerken();
    Verwerken();
    EXPECT_TRUE(gaat.isNull());
    ASSERT_FALSE(blijft.isNull());
    EXPECT_TRUE(blijft->isVisible());
}

// What waits for all work runs once the last work has returned; work that
// starts meanwhile is stopped at once and waited for as well.
TEST_F(LopendWerkTest, AllesStoppenEnDanWachtOpHetLaatsteWerk)
{
    int gedaan = 0;
    LopendWerk::Alles_Stoppen_En_Dan([&gedaan] { ++gedaan; });
    EXPECT_EQ(gedaan, 1);

    gedaan = 0;
    int eersteGestopt = 0;
    int tweedeGestopt = 0;
    {
        const LopendWerk eerste(QStringLiteral("Het downloaden"), nullptr, [&] { ++eersteGestopt; });
        EXPECT_EQ(LopendWerk::Omschrijving(), QStringLiteral("Het downloaden"));
        LopendWerk::Alles_Stoppen_En_Dan([&gedaan] { ++gedaan; });
        EXPECT_EQ(eersteGestopt, 1);
        {
            const LopendWerk tweede(QStringLiteral("Het exporteren"), nullptr, [&] { ++tweedeGestopt; });
            EXPECT_EQ(tweedeGestopt, 1);
        }
        Verwerken();
        EXPECT_EQ(gedaan, 0);
        // Work that cannot stop is waited for all the same.
        const LopendWerk zonderAfbreken(QStringLiteral("Het inlezen"));
        Verwerken();
        EXPECT_EQ(gedaan, 0);
    }
    EXPECT_EQ(LopendWerk::Omschrijving(), QString());
    EXPECT_EQ(gedaan, 0);
    Verwerken();
    EXPECT_EQ(gedaan, 1);

    // Nothing waits any more: new work runs undisturbed.
    int gestopt = 0;
    {
        const LopendWerk later(QStringLiteral("Het werk"), nullptr, [&gestopt] { ++gestopt; });
    }
    Verwerken();
    EXPECT_EQ(gestopt, 0);
    EXPECT_EQ(gedaan, 1);
}

}  // namespace
