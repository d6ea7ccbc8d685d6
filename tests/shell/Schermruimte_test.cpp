// Windows that fit: child windows open inside the main window's working
// area, a window of its own on its screen, and the main window keeps its
// size, place and maximised state from one run to the next.
#include "HoofdTest.h"

#include "platform/Formulier.h"
#include "platform/Schermruimte.h"

#include <QDialog>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>

namespace {

class Vorm : public Formulier {
public:
    Vorm() { setMinimumSize(50, 50); }
};

class SchermruimteTest : public HoofdTest {
protected:
    MDIHoofd* tonen()
    {
        MDIHoofd* hoofd = hoofdLaden();
        hoofd->showNormal();
        hoofd->setGeometry(40, 40, 700, 500);
        QCoreApplication::processEvents();
        return hoofd;
    }

    static Vorm* vorm(const char* naam)
    {
        Vensters::Registreren(QLatin1String(naam), [] { return new Vorm; });
        return static_cast<Vorm*>(Vensters::Laden(QLatin1String(naam)));
    }
};

TEST_F(SchermruimteTest, KindvenstersOpenenBinnenHetWerkvlak)
{
    MDIHoofd* hoofd = tonen();
    const QRect vlak = hoofd->werkvlak()->viewport()->rect();
    ASSERT_GT(vlak.width(), 100);

    const struct {
        const char* naam;
        QSize twips;  // the size the form asks for
    } gevallen[] = {
        {"frmGroot", {30000, 20000}},  // larger than the area both ways
        {"frmBreed", {30000, 2000}},
        {"frmKlein", {3000, 2000}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Vorm* v = vorm(g.naam);
        v->Zet_Grootte(g.twips.width(), g.twips.height());
        v->Tonen();
        QCoreApplication::processEvents();
        ASSERT_TRUE(v->Kindvenster());
        EXPECT_TRUE(vlak.contains(v->Kindvenster()->geometry())) << v->Kindvenster()->geometry().x() << ","
                                                                 << v->Kindvenster()->geometry().y() << " "
                                                                 << v->Kindvenster()->width() << "x"
                                                                 << v->Kindvenster()->height();
        // Sized again once shown, it stays inside as well.
        v->Zet_Grootte(g.twips.width() + 600, g.twips.height() + 600);
        EXPECT_TRUE(vlak.contains(v->Kindvenster()->geometry()));
    }

    // Moved past the edge by the program, it comes back on the next show.
    Vorm* klein = vorm("frmKlein");
    klein->Kindvenster()->move(vlak.width() - 20, vlak.height() - 20);
    klein->Kindvenster()->hide();
    klein->Kindvenster()->show();
    EXPECT_TRUE(vlak.contains(klein->Kindvenster()->geometry()));
}

TEST_F(SchermruimteTest, EenEigenVensterPastOpHetScherm)
{
    Schermruimte::Bewaken();
    const QRect scherm = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog venster;
    venster.setGeometry(scherm.right() - 50, scherm.bottom() - 50, scherm.width() + 300, 200);
    venster.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(scherm.contains(venster.frameGeometry()))
        << venster.frameGeometry().x() << "," << venster.frameGeometry().y() << " " << venster.frameGeometry().width();
}

TEST_F(SchermruimteTest, HoofdvensterHoudtGrootteEnPlaats)
{
    // The first run fills the screen.
    MDIHoofd* eerste = hoofdLaden();
    EXPECT_TRUE(eerste->windowState() & Qt::WindowMaximized);
    eerste->showNormal();
    eerste->setGeometry(60, 50, 640, 420);
    QCoreApplication::processEvents();
    const QRect plaats = eerste->geometry();
    eerste->Plaats_Bewaren();
    Vensters::Alle_Verwijderen();
    Verwerken();

    MDIHoofd* tweede = hoofdLaden();
    ASSERT_NE(tweede, eerste);
    EXPECT_FALSE(tweede->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(tweede->geometry(), plaats);
    tweede->show();
    tweede->showMaximized();
    QCoreApplication::processEvents();
    tweede->Plaats_Bewaren();
    Vensters::Alle_Verwijderen();
    Verwerken();

    MDIHoofd* derde = hoofdLaden();
    EXPECT_TRUE(derde->windowState() & Qt::WindowMaximized);
}

}  // namespace
