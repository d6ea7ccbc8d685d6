// Alt and an underlined letter: a label's letter takes the user to its
// field, a button's letter presses it, in the active child window of a main
// window whose menu bar has menus of the same letters, and in a window of
// its own; a letter that none of them uses opens its menu.
#include "common/TalloTest.h"

#include "platform/Formulier.h"
#include "platform/Vensters.h"
#include "platform/controls/Knoppen.h"
#include "platform/controls/Tekstvak.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

// A form with labelled fields; each label's field is named after it.
class Labelvorm : public Formulier {
public:
    Labelvorm(std::initializer_list<const char*> labels, Weergave weergave = Weergave::Kind) : Formulier(weergave)
    {
        auto* raster = new QGridLayout(this);
        for (const char* tekst : labels) {
            auto* veld = new Tekstvak(QString::fromUtf8(tekst).remove(QLatin1Char('&')), this);
            auto* label = new QLabel(QString::fromUtf8(tekst), this);
            label->setBuddy(veld);
            const int rij = raster->rowCount();
            raster->addWidget(label, rij, 0);
            raster->addWidget(veld, rij, 1);
        }
        knop = new Opdrachtknop(QStringLiteral("&Zoeken"), this);
        raster->addWidget(knop, raster->rowCount(), 1);
        connect(knop, &Opdrachtknop::Click, this, [this] { ++geklikt; });
    }

    Tekstvak* veld(const char* naam) { return findChild<Tekstvak*>(QLatin1String(naam)); }

    Opdrachtknop* knop = nullptr;
    int geklikt = 0;
};

class ToegangstoetsenTest : public TalloTest {
protected:
    void SetUp() override
    {
        TalloTest::SetUp();
        Vensters::Registreren(QStringLiteral("MDIHoofd"), [] {
            auto* hoofd = new QMainWindow;
            hoofd->setCentralWidget(new QMdiArea(hoofd));
            hoofd->menuBar()->setNativeMenuBar(false);
            for (const char* titel : {"&Bestand", "Be&heer", "&Administratie", "&Downloaden", "&Venster"}) {
                QMenu* menu = hoofd->menuBar()->addMenu(QLatin1String(titel));
                menu->setObjectName(QString::fromUtf8(titel).remove(QLatin1Char('&')));
                menu->addAction(QStringLiteral("Iets"));
            }
            // A menu the program hides still holds its letter in Qt.
            hoofd->findChild<QMenu*>(QStringLiteral("Downloaden"))->menuAction()->setVisible(false);
            return hoofd;
        });
        Vensters::Registreren(QStringLiteral("frmA"), [] {
            return new Labelvorm({"&Afschriftnummer", "&Omschrijving", "&Debiteur", "&Bank", "Datu&m", "&Ontvangst",
                                  "&Verborgen", "&Grootboek"});
        });
        Vensters::Registreren(QStringLiteral("frmB"), [] { return new Labelvorm({"&Klant", "&Grootboek"}); });
        Vensters::Registreren(QStringLiteral("frmDialoog"),
                              [] { return new Labelvorm({"&Grootboek", "&Bank"}, Formulier::Weergave::Eigen); });
    }

    void TearDown() override
    {
        menuSluiten();
        TalloTest::TearDown();
    }

    QMainWindow* hoofdvenster()
    {
        auto* hoofd = Vensters::Laden<QMainWindow>(QStringLiteral("MDIHoofd"));
        hoofd->show();
        QApplication::setActiveWindow(hoofd);
        return hoofd;
    }

    static Labelvorm* tonen(const char* naam)
    {
        auto* vorm = static_cast<Labelvorm*>(Vensters::Laden(QLatin1String(naam)));
        vorm->Tonen();
        QApplication::setActiveWindow(vorm->window());
        QCoreApplication::processEvents();
        return vorm;
    }

    // Alt and the letter on the focused widget, as the keyboard sends it.
    static void alt(Qt::Key letter, Qt::KeyboardModifiers stand = Qt::AltModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        QTest::keyClick(focus, letter, stand);
    }

    // Closes an open menu, and the menu bar lets go of the keys.
    static void menuSluiten(QWidget* venster = nullptr)
    {
        if (QWidget* open = QApplication::activePopupWidget()) {
            open->close();
            QCoreApplication::processEvents();
        }
        if (venster)
            QApplication::setActiveWindow(venster);
        if (auto* balk = qobject_cast<QMenuBar*>(QApplication::focusWidget()))
            QTest::keyClick(balk, Qt::Key_Escape);
    }

    static std::string focusnaam()
    {
        QWidget* focus = QApplication::focusWidget();
        return focus ? std::string(focus->metaObject()->className()) + " " + focus->objectName().toStdString()
                     : std::string("geen focus");
    }

    static QString popupnaam()
    {
        QWidget* open = QApplication::activePopupWidget();
        return open ? open->objectName() : QString();
    }
};

TEST_F(ToegangstoetsenTest, InHetActieveKindvensterGaatHetLabelVoorHetMenu)
{
    QMainWindow* hoofd = hoofdvenster();
    Labelvorm* b = tonen("frmB");
    Labelvorm* a = tonen("frmA");
    ASSERT_TRUE(a->Kindvenster());
    ASSERT_EQ(a->Kindvenster()->mdiArea()->activeSubWindow(), a->Kindvenster());
    // A field hidden with its label, as a form hides a field it does not
    // need.
    for (QLabel* label : a->findChildren<QLabel*>())
        if (label->buddy() == a->veld("Verborgen"))
            label->hide();
    a->veld("Verborgen")->hide();

    const Qt::KeyboardModifiers Alt = Qt::AltModifier;
    const struct Geval {
        const char* van;
        Qt::KeyboardModifiers stand;
        Qt::Key letter;
        const char* naar;  // the field with the focus after the key
        const char* menu;  // the menu that is open after it; "" none
    } gevallen[] = {
        {"Omschrijving", Alt, Qt::Key_A, "Afschriftnummer", ""},  // a menu of that letter
        {"Omschrijving", Alt, Qt::Key_B, "Bank", ""},
        {"Afschriftnummer", Alt, Qt::Key_D, "Debiteur", ""},  // a hidden menu of that letter
        {"Afschriftnummer", Alt, Qt::Key_M, "Datum", ""},     // no menu of that letter
        // "&Omschrijving" and "&Ontvangst": the next one after the focus.
        {"Afschriftnummer", Alt, Qt::Key_O, "Omschrijving", ""},
        {"Omschrijving", Alt, Qt::Key_O, "Ontvangst", ""},
        {"Ontvangst", Alt, Qt::Key_O, "Omschrijving", ""},
        {"Grootboek", Alt, Qt::Key_O, "Omschrijving", ""},
        {"Datum", Alt, Qt::Key_O, "Ontvangst", ""},
        // A label of the window behind, a label whose field is hidden and a
        // letter no label uses: the menu of that letter, if any.
        {"Bank", Alt, Qt::Key_K, "Bank", ""},
        {"Bank", Alt, Qt::Key_V, "Bank", "Venster"},
        {"Bank", Alt, Qt::Key_H, "Bank", "Beheer"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.van) + " " + QKeySequence(g.letter | g.stand).toString().toStdString());
        a->veld(g.van)->setFocus();
        a->veld(g.van)->setText(QStringLiteral("x"));
        alt(g.letter, g.stand);
        EXPECT_EQ(popupnaam(), QLatin1String(g.menu));
        if (!*g.menu) {
            EXPECT_EQ(hoofd->menuBar()->activeAction(), nullptr);
        }
        // The field that has the focus in the form (the menu holds it while
        // it is open).
        EXPECT_EQ(a->focusWidget(), a->veld(g.naar)) << focusnaam();
        menuSluiten(hoofd);
        // Nothing typed, in the field left or the field reached.
        EXPECT_EQ(a->veld(g.van)->text(), QStringLiteral("x"));
    }
    EXPECT_EQ(a->geklikt, 0);
    EXPECT_EQ(b->geklikt, 0);

    // A button's own letter presses it; the focus stays.
    a->veld("Bank")->setFocus();
    alt(Qt::Key_Z);
    QTRY_COMPARE(a->geklikt, 1);
    EXPECT_TRUE(a->veld("Bank")->hasFocus());
    EXPECT_EQ(b->geklikt, 0);

    // The other child window, brought forward, has its own letters.
    b->Tonen();
    QCoreApplication::processEvents();
    b->veld("Grootboek")->setFocus();
    alt(Qt::Key_K);
    EXPECT_TRUE(b->veld("Klant")->hasFocus()) << focusnaam();
    alt(Qt::Key_G);
    EXPECT_TRUE(b->veld("Grootboek")->hasFocus()) << focusnaam();
    alt(Qt::Key_A);
    EXPECT_EQ(popupnaam(), QStringLiteral("Administratie"));
}

TEST_F(ToegangstoetsenTest, InEenEigenVensterGaanDeLabelsNaarHunVeld)
{
    hoofdvenster();
    Labelvorm* dialoog = tonen("frmDialoog");
    ASSERT_TRUE(dialoog->isWindow());
    dialoog->veld("Grootboek")->setFocus();
    alt(Qt::Key_B);
    EXPECT_TRUE(dialoog->veld("Bank")->hasFocus()) << focusnaam();
    alt(Qt::Key_G);
    EXPECT_TRUE(dialoog->veld("Grootboek")->hasFocus()) << focusnaam();
    EXPECT_EQ(popupnaam(), QString());
    alt(Qt::Key_Z);
    QTRY_COMPARE(dialoog->geklikt, 1);
}

}  // namespace
