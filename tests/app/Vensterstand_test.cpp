// Windows as the bookkeeper sees them in the main window: what the program
// opens or brings forward is in front with the focus, also over a maximised
// overview; its own dialogs open over the main window, under its menu bar;
// an overview opens as wide as its columns ask, none of them cut.
#include "journals_bank_entry/BankTest.h"

#include "core/Init.h"
#include "journals/bank_giro/frmBankboekOvz.h"
#include "platform/Formulier.h"
#include "platform/GebruikersInstellingen.h"
#include "platform/Grid.h"
#include "platform/Vensters.h"
#include "shell/MDIHoofd.h"
#include "shell/frmSplash.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

namespace {

class VensterstandTest : public BankTest {
protected:
    void SetUp() override
    {
        BankTest::SetUp();
        frmSplash::Wachttijd_Zetten(0);
        hoofd = Vensters::Laden<MDIHoofd>(QStringLiteral("MDIHoofd"));
        ASSERT_TRUE(hoofd);
        hoofd->showNormal();
        hoofd->setGeometry(20, 20, 1500, 860);
        QApplication::setActiveWindow(hoofd);
        verwerken();
    }

    void TearDown() override
    {
        Vensters::Alle_Verwijderen();
        Verwerken();
        BankTest::TearDown();
    }

    static void verwerken()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    void menu(const char* naam)
    {
        QAction* item = hoofd->Menu(QLatin1String(naam));
        ASSERT_TRUE(item) << naam;
        item->trigger();
        verwerken();
    }

    QMdiArea* werkvlak() const { return hoofd->werkvlak(); }

    // The child window in front: active, shown, on top of the others, with
    // the focus in its form.
    void vooraan(const Formulier* vorm)
    {
        ASSERT_TRUE(vorm);
        QMdiSubWindow* kind = vorm->Kindvenster();
        ASSERT_TRUE(kind);
        EXPECT_EQ(werkvlak()->activeSubWindow(), kind);
        EXPECT_TRUE(kind->isVisible());
        EXPECT_FALSE(kind->isMinimized());
        QList<QMdiSubWindow*> zichtbaar;
        for (QMdiSubWindow* k : werkvlak()->subWindowList(QMdiArea::StackingOrder))
            if (k->isVisible())
                zichtbaar.append(k);
        ASSERT_FALSE(zichtbaar.isEmpty());
        EXPECT_EQ(zichtbaar.last(), kind);
        // Whole in the area, at a size of its own or filling it.
        EXPECT_TRUE(werkvlak()->viewport()->rect().contains(kind->geometry()));
        if (kind->isMaximized()) {
            EXPECT_EQ(kind->size(), werkvlak()->viewport()->size());
        }
        EXPECT_GE(kind->width(), 100);
        EXPECT_GE(kind->height(), 100);
        const QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus && vorm->isAncestorOf(focus)) << (focus ? focus->objectName().toStdString() : "geen");
    }

    MDIHoofd* hoofd = nullptr;
};

// ---- in front, over a maximised overview ----------------------------------------

TEST_F(VensterstandTest, HetGeopendeVensterKomtVoorEenGemaximaliseerdOverzicht)
{
    Lijn lijn;
    lijn.omschrijving = QStringLiteral("Huur maart");
    lijn.uitgave = 750;
    bank(lijn);

    enum class Weg { Wijzigen, Dubbelklik, Enter, Venstermenu };
    const struct {
        const char* naam;
        Weg weg;
    } gevallen[] = {
        {"Wijzigen", Weg::Wijzigen},
        {"dubbelklik op de regel", Weg::Dubbelklik},
        {"Enter op de regel", Weg::Enter},
        {"Venster-menu", Weg::Venstermenu},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        menu("mnuBankboek");
        auto* overzicht = qobject_cast<frmBankboekOvz*>(Vensters::Zoeken(QStringLiteral("frmBankboekOvz")));
        ASSERT_TRUE(overzicht);
        overzicht->Kindvenster()->showMaximized();
        werkvlak()->setActiveSubWindow(overzicht->Kindvenster());
        overzicht->DBGrid1->setFocus();
        verwerken();
        ASSERT_TRUE(overzicht->Kindvenster()->isMaximized());

        Grid* grid = overzicht->DBGrid1;
        switch (g.weg) {
        case Weg::Wijzigen:
            overzicht->Toolbar1->Klikken(QStringLiteral("Wijzigen"));
            break;
        case Weg::Dubbelklik: {
            const QModelIndex cel = grid->model()->index(0, grid->Kolom_Index(QStringLiteral("Omschrijving")));
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cel).center());
            break;
        }
        case Weg::Enter:
            QTest::keyClick(grid, Qt::Key_Return);
            break;
        case Weg::Venstermenu: {
            // The entry form is open behind the overview, which the user
            // brought forward; the Venster menu brings the form back.
            overzicht->Toolbar1->Klikken(QStringLiteral("Wijzigen"));
            verwerken();
            werkvlak()->setActiveSubWindow(overzicht->Kindvenster());
            overzicht->DBGrid1->setFocus();
            verwerken();
            auto* vorm = qobject_cast<Formulier*>(Vensters::Zoeken(QStringLiteral("frmBankboek")));
            ASSERT_TRUE(vorm);
            QMenu* venster = hoofd->Submenu(QStringLiteral("mnuWindow"));
            Q_EMIT venster->aboutToShow();
            QAction* item = nullptr;
            for (QAction* a : venster->actions())
                if (a->text().endsWith(vorm->Kindvenster()->windowTitle()))
                    item = a;
            ASSERT_TRUE(item);
            item->trigger();
            break;
        }
        }
        verwerken();
        vooraan(qobject_cast<Formulier*>(Vensters::Zoeken(QStringLiteral("frmBankboek"))));

        for (const char* naam : {"frmBankboek", "frmBankboekOvz"})
            ASSERT_TRUE(Vensters::Ontladen(QLatin1String(naam)));
        Verwerken();
    }
}

// ---- dialogs over the main window --------------------------------------------------

TEST_F(VensterstandTest, DialogenOpenenMiddenOpHetHoofdvensterOnderDeMenubalk)
{
    standaard(QStringLiteral("A"), QVariant(), QVariant(), 1);
    standaard(QStringLiteral("B"), QVariant(), QVariant(), 1);
    standaard(QStringLiteral("V"), QVariant(), QVariant(), 1);
    // A main window that the dialogs fit on, on the screen.
    const QRect scherm = hoofd->screen()->availableGeometry();
    hoofd->setGeometry(scherm.adjusted(10, 10, -10, -10));
    verwerken();
    const int menubalk = hoofd->menuBar()->mapToGlobal(QPoint(0, hoofd->menuBar()->height())).y();

    const struct {
        const char* item;
        const char* venster;
    } gevallen[] = {
        {"mnuBTWAangifte", "frmBTWAangifte"},
        {"mnuStandaard", "frmDefault"},
        {"mnuBankboekExport", "frmExport"},
        {"mnuOvzDebiteuren", "frmSelectie"},
        {"", "frmDownload"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.venster);
        if (*g.item) {
            menu(g.item);
        } else {
            auto* vorm = qobject_cast<Formulier*>(Vensters::Laden(QLatin1String(g.venster)));
            ASSERT_TRUE(vorm);
            vorm->Tonen();
            verwerken();
        }
        QWidget* dialoog = Vensters::Zoeken(QLatin1String(g.venster));
        ASSERT_TRUE(dialoog);
        ASSERT_TRUE(dialoog->isVisible());
        // Owned by the main window as its dialog, which the window manager
        // keeps in front of it.
        EXPECT_EQ(dialoog->parentWidget(), hoofd);
        EXPECT_TRUE(dialoog->isWindow());
        EXPECT_EQ(dialoog->windowType(), Qt::Dialog);
        ASSERT_TRUE(dialoog->windowHandle());
        EXPECT_EQ(dialoog->windowHandle()->transientParent(), hoofd->windowHandle());
        const QRect plaats = dialoog->frameGeometry();
        EXPECT_LE(std::abs(plaats.center().x() - hoofd->geometry().center().x()), 1);
        // Centred, unless that covers the menu bar.
        const int midden = hoofd->geometry().center().y() - plaats.height() / 2;
        EXPECT_LE(std::abs(plaats.top() - std::max(midden, menubalk)), 1);
        EXPECT_TRUE(scherm.contains(plaats));

        // Moved by the user and closed, it opens again where it was.
        const QPoint elders = plaats.topLeft() + QPoint(-7, 5);
        dialoog->move(elders);
        ASSERT_TRUE(Vensters::Ontladen(dialoog));
        Verwerken();
        if (*g.item) {
            menu(g.item);
        } else {
            qobject_cast<Formulier*>(Vensters::Laden(QLatin1String(g.venster)))->Tonen();
            verwerken();
        }
        dialoog = Vensters::Zoeken(QLatin1String(g.venster));
        ASSERT_TRUE(dialoog);
        EXPECT_EQ(dialoog->frameGeometry().topLeft(), elders);
        ASSERT_TRUE(Vensters::Ontladen(dialoog));
        Verwerken();
    }
}

// ---- overviews as wide as their columns -------------------------------------------

TEST_F(VensterstandTest, OverzichtenTonenElkeKolomHeel)
{
    // Values as wide as they come: a ten-digit invoice number and bank
    // account, a long description.
    db().uitvoeren(QStringLiteral("UPDATE tblRelatie SET Bankrekeningnr = 1234567890 WHERE Nummer = 30"));
    Lijn lijn;
    lijn.omschrijving = QStringLiteral("Betaling factuur 2026200123 kenmerk 0012 3456 7890 1234");
    lijn.ontvangst = 1234567.89;
    lijn.tegenrekening = 1234567890;
    lijn.debiteur = 25;
    lijn.grootboek = 1301;
    lijn.aut = QStringLiteral("X");
    const int kopId = bank(lijn);
    db().uitvoeren(QStringLiteral("UPDATE tblKop SET Factuurnr = 2026200123, Boekstuknr = 2026 WHERE KopId = ?"),
                   {kopId});
    kop(QStringLiteral("V"), 2026200123, QStringLiteral("2013-03-01"), 9999.99, 25, QStringLiteral("Verkoop"), 1735.53);
    // A description width kept from a window smaller than this one.
    GebruikersInstellingen::Schrijven_Getal(QStringLiteral("frmBankboekOvz"), QStringLiteral("Omschrijving"), 1500);

    const struct {
        const char* item;
        const char* venster;
    } gevallen[] = {
        {"mnuBankboek", "frmBankboekOvz"},          {"mnuCrediteuren", "frmRelatieOvz"},
        {"mnuVerkoopboek", "frmVerkoopboekOvz"},    {"mnuGrootboekrekening", "frmLijstOvz"},
        {"mnuBTWCode", "frmBTWOvz"},                {"mnuDagboeknummer", "frmDagboekOvz"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.venster);
        menu(g.item);
        auto* vorm = qobject_cast<Formulier*>(Vensters::Zoeken(QLatin1String(g.venster)));
        ASSERT_TRUE(vorm);
        Grid* grid = vorm->findChild<Grid*>(QStringLiteral("DBGrid1"));
        ASSERT_TRUE(grid && grid->isVisible());
        QMdiSubWindow* kind = vorm->Kindvenster();
        ASSERT_TRUE(kind);
        EXPECT_TRUE(werkvlak()->viewport()->rect().contains(kind->geometry()));

        // Every column whole: its heading and each value it shows.
        int breedte = 0;
        for (int k = 0; k < grid->Aantal_Kolommen(); ++k) {
            if (grid->isColumnHidden(k))
                continue;
            const QString veld = grid->Veld(k);
            const int kolom = grid->columnWidth(k);
            breedte += kolom;
            EXPECT_GE(kolom, grid->Minimale_Breedte(k)) << veld.toStdString();
            EXPECT_GT(kolom, grid->horizontalHeader()->fontMetrics().horizontalAdvance(grid->Kolom_Bijschrift(veld)))
                << veld.toStdString();
            if (veld.compare(QLatin1String("Omschrijving"), Qt::CaseInsensitive) == 0)
                continue;
            for (int rij = 0; rij < grid->Rijen_Geladen(); ++rij)
                EXPECT_GT(kolom, grid->fontMetrics().horizontalAdvance(grid->Tekst(rij, veld)))
                    << veld.toStdString() << " " << grid->Tekst(rij, veld).toStdString();
        }
        // All of them in view without scrolling, and no room left unused.
        EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
        EXPECT_LE(breedte, grid->viewport()->width());
        if (grid->Kolom_Zichtbaar(QStringLiteral("Omschrijving"))) {
            EXPECT_EQ(breedte, grid->viewport()->width());
        }

        ASSERT_TRUE(Vensters::Ontladen(vorm));
        Verwerken();
    }
}

}  // namespace
