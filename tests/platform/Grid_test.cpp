#include "common/AndereWerkplek.h"
#include "common/TalloTest.h"

#include "platform/GebruikersInstellingen.h"
#include "platform/Grid.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace {

class GridTest : public TalloTest {
protected:
    void SetUp() override
    {
        TalloTest::SetUp();
        db.openen(pad(QStringLiteral("grid.mdb")));
        db.uitvoeren(QStringLiteral(
            "CREATE TABLE tblKop (KopId INTEGER PRIMARY KEY AUTOINCREMENT, Boekstuknr INTEGER, "
            "Datum TEXT, BedragInclBTW REAL, Grootboekrekening INTEGER, Omschrijving TEXT COLLATE NOCASE)"));
        db.uitvoeren(QStringLiteral("INSERT INTO tblKop (Boekstuknr, Datum, BedragInclBTW, Grootboekrekening, "
                                    "Omschrijving) VALUES (20120001, '2012-10-01', 1234.56, 800, 'Kantoor')"));
        db.uitvoeren(QStringLiteral("INSERT INTO tblKop (Boekstuknr, Datum, BedragInclBTW, Grootboekrekening, "
                                    "Omschrijving) VALUES (20120002, '2012-12-31', -0.5, 8000, NULL)"));
    }
    void TearDown() override
    {
        grids.clear();
        db.sluiten();
        TalloTest::TearDown();
    }

    Grid* nieuweGrid()
    {
        grids.push_back(std::make_unique<Grid>(QStringLiteral("DBGrid1"), nullptr));
        return grids.back().get();
    }

    // Lines 0 to 2999 after the two of every test, many pages of them, in a
    // table that also takes the line of another workplace (AndereWerkplek).
    void veleRegels()
    {
        db.uitvoeren(QStringLiteral("ALTER TABLE tblKop ADD COLUMN Dagboektype TEXT"));
        db.uitvoeren(QStringLiteral("ALTER TABLE tblKop ADD COLUMN Klantnr INTEGER"));
        Transactie transactie(db);
        for (int i = 0; i < 3000; ++i)
            db.uitvoeren(QStringLiteral("INSERT INTO tblKop (Boekstuknr, BedragInclBTW, Omschrijving) VALUES (?, ?, ?)"),
                         {i, (i * 7919) % 3001 + 0.5, QStringLiteral("Regel %1").arg(i)});
        transactie.bevestigen();
    }

    Database db{QStringLiteral("grid_test")};
    std::vector<std::unique_ptr<Grid>> grids;
};

TEST(GridWeergave, FormatenAlsTabel)
{
    struct Geval {
        QVariant waarde;
        const char* opmaak;
        const char* verwacht;
    };
    const QList<Geval> gevallen = {
        {1234.56, "###,###,##0.00", "1.234,56"},
        {0.5, "###,###,##0.00", "0,50"},
        {-1234567.891, "###,###,##0.00", "-1.234.567,89"},
        {-0.001, "###,###,##0.00", "0,00"},
        {QVariant(qlonglong(42)), "0000", "0042"},
        {QVariant(qlonglong(800)), "0000", "0800"},
        {QVariant(qlonglong(12345)), "0000", "12345"},
        {QVariant(qlonglong(800)), "", "800"},
        {1234.5, "", "1234,5"},
        {QStringLiteral("2012-10-01"), "", "01-10-2012"},
        {QStringLiteral("2012-10-01 13:05:09"), "", "01-10-2012 13:05:09"},
        {QStringLiteral("2012-10-01"), "yyyy/mm/dd", "2012/10/01"},
        {QStringLiteral("Kantoor"), "0000", "Kantoor"},
        {QStringLiteral("Kantoor"), "", "Kantoor"},
        {QVariant(QMetaType(QMetaType::LongLong)), "0000", ""},
        {QVariant(), "", ""},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.waarde.toString().toStdString() + " " + geval.opmaak);
        EXPECT_EQ(Grid::Weergave(geval.waarde, QString::fromLatin1(geval.opmaak)).toStdString(), geval.verwacht);
    }
}

TEST_F(GridTest, KolommenOpVeldnaam)
{
    Grid* grid = nieuweGrid();
    grid->Binden(db, QStringLiteral("SELECT * FROM tblKop WHERE Boekstuknr >= ? ORDER BY KopId"), {20120001});
    ASSERT_EQ(grid->Aantal_Kolommen(), 6);
    EXPECT_EQ(grid->Kolom_Index(QStringLiteral("bedraginclbtw")), 3);
    EXPECT_EQ(grid->Kolom_Index(QStringLiteral("Bestaatniet")), -1);
    EXPECT_EQ(grid->Kolom_Bijschrift(QStringLiteral("Datum")), QStringLiteral("Datum"));
    EXPECT_EQ(grid->Huidige_Rij(), 0);

    grid->Indelen({
        {QStringLiteral("Boekstuknr"), QStringLiteral("Fact. "), 1000, {}},
        {QStringLiteral("Datum"), QStringLiteral("Datum "), 1000, {}},
        {QStringLiteral("BedragInclBTW"), QStringLiteral("Bedrag incl. BTW "), 1500, QStringLiteral("###,###,##0.00")},
        {QStringLiteral("Grootboekrekening"), QStringLiteral("Gr.boek.rek "), 1000, QStringLiteral("0000")},
    });
    EXPECT_FALSE(grid->Kolom_Zichtbaar(QStringLiteral("KopId")));
    EXPECT_FALSE(grid->Kolom_Zichtbaar(QStringLiteral("Omschrijving")));
    EXPECT_TRUE(grid->Kolom_Zichtbaar(QStringLiteral("Datum")));
    EXPECT_EQ(grid->Kolom_Bijschrift(QStringLiteral("BedragInclBTW")), QStringLiteral("Bedrag incl. BTW "));
    EXPECT_NEAR(grid->Kolom_Breedte(QStringLiteral("BedragInclBTW")), 1500, 15);
    // The current cell left the hidden first column.
    EXPECT_EQ(grid->currentIndex().column(), 1);

    EXPECT_EQ(grid->Tekst(0, QStringLiteral("BedragInclBTW")), QStringLiteral("1.234,56"));
    EXPECT_EQ(grid->Tekst(0, QStringLiteral("Grootboekrekening")), QStringLiteral("0800"));
    EXPECT_EQ(grid->Tekst(1, QStringLiteral("Datum")), QStringLiteral("31-12-2012"));
    EXPECT_EQ(grid->Tekst(1, QStringLiteral("BedragInclBTW")), QStringLiteral("-0,50"));
    EXPECT_EQ(grid->Tekst(1, QStringLiteral("Omschrijving")), QString());
    // What the grid shows of the current row is its format; the value read
    // by name is the stored one.
    EXPECT_EQ(grid->model()->data(grid->model()->index(0, 4)).toString(), QStringLiteral("0800"));
    EXPECT_EQ(grid->Waarde(QStringLiteral("Grootboekrekening")).toString(), QStringLiteral("800"));
    EXPECT_EQ(grid->Waarde(QStringLiteral("Datum")).toString(), QStringLiteral("2012-10-01"));
    ASSERT_TRUE(grid->Zet_Huidige_Rij(1));
    EXPECT_TRUE(grid->Waarde(QStringLiteral("Omschrijving")).isNull());
    EXPECT_FALSE(grid->Zet_Huidige_Rij(2));
    EXPECT_EQ(grid->Huidige_Rij(), 1);

    // Binding again starts from a fresh layout.
    grid->Binden(db, QStringLiteral("SELECT KopId, Omschrijving FROM tblKop"));
    EXPECT_TRUE(grid->Kolom_Zichtbaar(QStringLiteral("KopId")));
    EXPECT_EQ(grid->Kolom_Bijschrift(QStringLiteral("Omschrijving")), QStringLiteral("Omschrijving"));
    EXPECT_EQ(grid->Kolom_Formaat(QStringLiteral("KopId")), QString());
}

TEST_F(GridTest, LeegEnFout)
{
    Grid* grid = nieuweGrid();
    grid->Binden(db, QStringLiteral("SELECT * FROM tblKop WHERE Boekstuknr = ?"), {1});
    EXPECT_TRUE(grid->Leeg());
    EXPECT_EQ(grid->Huidige_Rij(), -1);
    EXPECT_FALSE(grid->Waarde(QStringLiteral("KopId")).isValid());
    EXPECT_EQ(grid->Aantal_Rijen(), 0);

    grid->Binden(db, QStringLiteral("SELECT * FROM tblKop"));
    EXPECT_THROW(grid->Binden(db, QStringLiteral("SELECT * FROM tblBestaatNiet")), DatabaseFout);
    // A failing query leaves the grid as it was.
    EXPECT_FALSE(grid->Leeg());
    EXPECT_EQ(grid->Aantal_Kolommen(), 6);
}

TEST_F(GridTest, OverleeftHetSluitenVanDeDatabase)
{
    // A form is deleted after the administration it showed was closed.
    auto grid = std::make_unique<Grid>();
    grid->Binden(db, QStringLiteral("SELECT * FROM tblKop"));
    db.sluiten();
    grid->Ontbinden();
    EXPECT_TRUE(grid->Leeg());
    db.openen(pad(QStringLiteral("grid.mdb")));
    grid->Binden(db, QStringLiteral("SELECT * FROM tblKop"));
    db.sluiten();
    grid.reset();
    SUCCEED();
}

TEST_F(GridTest, HaaltRijenOpWanneerNodig)
{
    {
        Transactie transactie(db);
        for (int i = 0; i < 10000; ++i)
            db.uitvoeren(QStringLiteral("INSERT INTO tblKop (Boekstuknr, Omschrijving) VALUES (?, ?)"),
                         {i, QStringLiteral("Regel %1").arg(i)});
        transactie.bevestigen();
    }
    Grid* grid = nieuweGrid();
    grid->resize(400, 300);
    grid->show();
    grid->Binden(db, QStringLiteral("SELECT * FROM tblKop WHERE Omschrijving LIKE ? ORDER BY Boekstuknr"),
                 {QStringLiteral("Regel%")});
    EXPECT_LT(grid->Rijen_Geladen(), 10000);
    EXPECT_EQ(grid->Aantal_Rijen(), 10000);
    EXPECT_LT(grid->Rijen_Geladen(), 10000);
    ASSERT_TRUE(grid->Zet_Huidige_Rij(9999));
    EXPECT_EQ(grid->Waarde(QStringLiteral("Boekstuknr")).toInt(), 9999);
    EXPECT_FALSE(grid->Zet_Huidige_Rij(10000));
}

// Two workplaces on one file: the grid shows a list of many rows, is taken
// to its end with Ctrl+End and then left alone, and the other workplace
// writes a line and commits at once. Every row shows as the query gives
// it, in its order, whether the grid reads its rows by key (the whole rows
// of one table, here sorted on a column without an index) or by position
// (any other query).
TEST_F(GridTest, EenGetoondeLijstHoudtHetBestandNietVast)
{
    veleRegels();
    const char* vragen[] = {
        "SELECT * FROM tblKop ORDER BY BedragInclBTW DESC, KopId",
        "SELECT KopId, Boekstuknr, Omschrijving FROM tblKop ORDER BY Omschrijving, KopId",
        "SELECT KopId, Boekstuknr * 2 AS Dubbel FROM tblKop ORDER BY Dubbel DESC, KopId",
    };
    for (const char* vraag : vragen) {
        const QString sql = QLatin1String(vraag);
        SCOPED_TRACE(vraag);
        Grid* grid = nieuweGrid();
        grid->resize(500, 300);
        grid->show();
        QApplication::setActiveWindow(grid);
        grid->Binden(db, sql);
        // The first page shows at once; the rest is counted once the user
        // takes the scroll bar, and dragged to the bottom it shows the last
        // row.
        grid->repaint();
        QCoreApplication::processEvents();
        EXPECT_EQ(grid->model()->rowCount(), 256);
        QScrollBar* balk = grid->verticalScrollBar();
        balk->setSliderDown(true);
        QCoreApplication::processEvents();
        const int aantal = grid->model()->rowCount();
        ASSERT_GT(aantal, 3000);
        balk->setSliderPosition(balk->maximum());
        balk->setSliderDown(false);
        grid->repaint();
        const int onderste = grid->rowAt(grid->viewport()->height() - 2);
        EXPECT_EQ(onderste, aantal - 1);
        EXPECT_TRUE(grid->model()->index(onderste, 0).data(Qt::EditRole).isValid());
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(grid->Huidige_Rij(), aantal - 1);

        AndereWerkplek andere(db.pad());
        andere.Schrijven_In_Draad(0);
        EXPECT_TRUE(andere.Wachten());

        grid->Binden(db, sql);
        const QStringList verwacht = rijen(db, QStringLiteral("SELECT KopId FROM (") + sql + QLatin1Char(')'));
        ASSERT_EQ(grid->Aantal_Rijen(), aantal + 1);
        ASSERT_EQ(grid->Aantal_Rijen(), verwacht.size());
        QStringList getoond;
        for (int rij = 0; rij < grid->Aantal_Rijen(); ++rij)
            getoond << grid->Waarde(rij, QStringLiteral("KopId")).toString();
        EXPECT_EQ(getoond, verwacht);
    }
    EXPECT_TRUE(meldingen.berichten.isEmpty());
}

// The keys that move down go past the first page of a long list; a key
// that moves nowhere near its end (a letter, Up) leaves it uncounted, so
// that it costs no read of every row.
TEST_F(GridTest, ToetsenNaarBenedenGaanVoorbijDeEersteBladzijde)
{
    veleRegels();
    const struct {
        Qt::Key toets;
        int van;
        int aantal;  // presses
    } gevallen[] = {
        {Qt::Key_Down, 255, 1},
        {Qt::Key_PageDown, 250, 30},
        {Qt::Key_Tab, 255, 40},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.toets);
        Grid* grid = nieuweGrid();
        grid->resize(500, 300);
        grid->show();
        QApplication::setActiveWindow(grid);
        grid->Binden(db, QStringLiteral("SELECT * FROM tblKop ORDER BY KopId"));
        grid->setFocus();
        for (const Qt::Key anders : {Qt::Key_A, Qt::Key_Up})
            QTest::keyClick(grid, anders);
        EXPECT_EQ(grid->model()->rowCount(), 256);
        ASSERT_TRUE(grid->Zet_Huidige_Rij(g.van));
        for (int i = 0; i < g.aantal; ++i)
            QTest::keyClick(grid, g.toets);
        EXPECT_GT(grid->Huidige_Rij(), 255);
    }
}

// A row another workplace removed since the binding shows empty; a page
// that another workplace keeps from being read (while it commits) shows
// empty, without a word, and is read once the file is free.
TEST_F(GridTest, RijenDieEenAndereWerkplekWeghaaltOfVasthoudt)
{
    veleRegels();
    Database::Wachttijd_Zetten(50);
    db.openen(db.pad());
    Grid* grid = nieuweGrid();
    grid->resize(500, 300);
    grid->show();
    grid->Binden(db, QStringLiteral("SELECT * FROM tblKop ORDER BY KopId DESC"));
    ASSERT_EQ(grid->Aantal_Rijen(), 3002);
    // A row of a page not read yet.
    const QVariant weg = db.waarde(QStringLiteral("SELECT KopId FROM tblKop ORDER BY KopId DESC LIMIT 1 OFFSET 1000"));
    EXPECT_EQ(grid->Rij_Van(QStringLiteral("KopId"), weg), 1000);
    EXPECT_EQ(grid->Rij_Van(QStringLiteral("Omschrijving"), QStringLiteral("regel 5")), 2994);
    {
        Database ander(QStringLiteral("andere_werkplek"));
        ander.openen(db.pad());
        ander.uitvoeren(QStringLiteral("DELETE FROM tblKop WHERE KopId = ?"), {weg});
        ander.sluiten();
    }
    EXPECT_FALSE(grid->Waarde(1000, QStringLiteral("KopId")).isValid());
    EXPECT_EQ(grid->Tekst(1000, QStringLiteral("Omschrijving")), QString());
    EXPECT_EQ(grid->Waarde(999, QStringLiteral("KopId")).toLongLong(), weg.toLongLong() + 1);
    EXPECT_EQ(grid->Waarde(1001, QStringLiteral("KopId")).toLongLong(), weg.toLongLong() - 1);

    {
        AndereWerkplek andere(db.pad());
        andere.Schrijven(true);
        EXPECT_FALSE(grid->Waarde(2500, QStringLiteral("KopId")).isValid());
        grid->Zet_Huidige_Rij(2500);
        grid->viewport()->repaint();
        andere.Beeindigen(false);
    }
    EXPECT_TRUE(grid->Waarde(2500, QStringLiteral("KopId")).isValid());
    EXPECT_EQ(grid->Waarde(QStringLiteral("Boekstuknr")).toInt(), 499);
    Verwerken();
    EXPECT_TRUE(meldingen.berichten.isEmpty());
}

TEST_F(GridTest, OnthoudtKolombreedtePerFormulier)
{
    Grid* eerste = nieuweGrid();
    eerste->Breedte_Onthouden(QStringLiteral("frmVerkoopboekOvz"), QStringLiteral("Omschrijving"));
    eerste->Binden(db, QStringLiteral("SELECT * FROM tblKop"));
    eerste->Indelen({{QStringLiteral("Datum"), QStringLiteral("Datum "), 1000, {}},
                     {QStringLiteral("Omschrijving"), QStringLiteral("Omschrijving "), 5590, {}}});
    // Nothing stored yet: the width the form gave.
    EXPECT_EQ(eerste->Bewaarde_Breedte(QStringLiteral("Omschrijving")), 0);
    EXPECT_NEAR(eerste->Kolom_Breedte(QStringLiteral("Omschrijving")), 5590, 15);

    // The user resizes the description and the date column.
    QSignalSpy resize(eerste, &Grid::ColResize);
    eerste->horizontalHeader()->resizeSection(eerste->Kolom_Index(QStringLiteral("Omschrijving")), 200);
    eerste->horizontalHeader()->resizeSection(eerste->Kolom_Index(QStringLiteral("Datum")), 90);
    ASSERT_EQ(resize.count(), 2);
    EXPECT_EQ(resize.at(0).at(1).toString(), QStringLiteral("Omschrijving"));
    EXPECT_EQ(GebruikersInstellingen::Lezen(QStringLiteral("frmVerkoopboekOvz"), QStringLiteral("Omschrijving")),
              QStringLiteral("3000"));
    EXPECT_EQ(GebruikersInstellingen::Lezen(QStringLiteral("frmVerkoopboekOvz"), QStringLiteral("Datum")),
              QString());

    // A new grid of the same form gets the stored width on binding, and it
    // wins over the width the layout computes.
    Grid* tweede = nieuweGrid();
    tweede->Breedte_Onthouden(QStringLiteral("frmVerkoopboekOvz"), QStringLiteral("Omschrijving"));
    tweede->Binden(db, QStringLiteral("SELECT * FROM tblKop"));
    EXPECT_EQ(tweede->Kolom_Breedte(QStringLiteral("Omschrijving")), 3000);
    tweede->Indelen({{QStringLiteral("Omschrijving"), QStringLiteral("Omschrijving "), 5590, {}}});
    EXPECT_EQ(tweede->Kolom_Breedte(QStringLiteral("Omschrijving")), 3000);
    // Another form keeps its own width.
    Grid* ander = nieuweGrid();
    ander->Breedte_Onthouden(QStringLiteral("frmInkoopboekOvz"), QStringLiteral("Omschrijving"));
    ander->Binden(db, QStringLiteral("SELECT * FROM tblKop"));
    EXPECT_EQ(ander->Bewaarde_Breedte(QStringLiteral("Omschrijving")), 0);

    // Setting widths itself is no resize by the user and stores nothing,
    // not even when the form closes: the description keeps the width the
    // user chose, not one the program or the window's size gave it.
    tweede->Kolom_Breedte(QStringLiteral("Omschrijving"), 1500);
    EXPECT_EQ(tweede->Bewaarde_Breedte(QStringLiteral("Omschrijving")), 3000);
    tweede->Breedtes_Opslaan();
    EXPECT_EQ(tweede->Bewaarde_Breedte(QStringLiteral("Omschrijving")), 3000);
    // A grid whose user chose nothing stores nothing on closing.
    ander->Indelen({{QStringLiteral("Omschrijving"), QStringLiteral("Omschrijving "), 5590, {}}});
    ander->Breedtes_Opslaan();
    EXPECT_EQ(ander->Bewaarde_Breedte(QStringLiteral("Omschrijving")), 0);

    // A stored width that is no number counts as none.
    GebruikersInstellingen::Schrijven(QStringLiteral("frmVerkoopboekOvz"), QStringLiteral("Omschrijving"),
                                      QStringLiteral("breed"));
    Grid* derde = nieuweGrid();
    derde->Breedte_Onthouden(QStringLiteral("frmVerkoopboekOvz"), QStringLiteral("Omschrijving"));
    derde->Binden(db, QStringLiteral("SELECT * FROM tblKop"));
    derde->Indelen({{QStringLiteral("Omschrijving"), QString(), 2000, {}}});
    EXPECT_EQ(derde->Bewaarde_Breedte(QStringLiteral("Omschrijving")), 0);
    EXPECT_NEAR(derde->Kolom_Breedte(QStringLiteral("Omschrijving")), 2000, 15);
}

// Once shown, a column holds its heading and the widest value of its kind
// (the widths the form gives are narrower), and the description takes the
// rest of the grid, at least the width the user dragged it to.
TEST_F(GridTest, KolommenPassenHunKopEnWaarden)
{
    Grid* grid = nieuweGrid();
    grid->resize(900, 300);
    grid->show();
    grid->Breedte_Onthouden(QStringLiteral("frmTest"), QStringLiteral("Omschrijving"));
    grid->Binden(db, QStringLiteral("SELECT *, Omschrijving AS Rekening, BedragInclBTW AS Tegenrekening FROM tblKop "
                                    "ORDER BY KopId"));
    grid->Indelen({
        {QStringLiteral("Boekstuknr"), QStringLiteral("Fact."), 300, {}},
        {QStringLiteral("Datum"), QStringLiteral("Datum"), 300, {}},
        {QStringLiteral("BedragInclBTW"), QStringLiteral("Bedrag incl. BTW"), 300, QStringLiteral("###,###,##0.00")},
        {QStringLiteral("Omschrijving"), QStringLiteral("Omschrijving"), 1000, {}},
        {QStringLiteral("Grootboekrekening"), QStringLiteral("Grootboekrekeningnummer"), 300, QStringLiteral("0000")},
        {QStringLiteral("Rekening"), QStringLiteral("Rek."), 300, {}, Grid::Breedste_IBAN()},
        {QStringLiteral("Tegenrekening"), QStringLiteral("Tegenr."), 300, QStringLiteral("0")},
    });
    const QFontMetrics cel = grid->fontMetrics();
    const QFontMetrics kop = grid->horizontalHeader()->fontMetrics();
    const struct {
        const char* veld;
        const char* kop;
        const char* waarde;  // the widest of its kind, as shown
    } gevallen[] = {
        {"Boekstuknr", "Fact.", "2147483647"},
        {"Datum", "Datum", "31-12-2026"},
        {"BedragInclBTW", "Bedrag incl. BTW", "-9.999.999,99"},
        {"Grootboekrekening", "Grootboekrekeningnummer", "2147483647"},
        {"Rekening", "Rek.", "NL91ABNA0417164300"},
        {"Tegenrekening", "Tegenr.", "1234567890"},
    };
    int anderen = 0;
    for (const auto& g : gevallen) {
        const int breedte = grid->columnWidth(grid->Kolom_Index(QLatin1String(g.veld)));
        EXPECT_GT(breedte, kop.horizontalAdvance(QLatin1String(g.kop))) << g.veld;
        EXPECT_GT(breedte, cel.horizontalAdvance(QLatin1String(g.waarde))) << g.veld;
        anderen += breedte;
    }
    const int omschrijving = grid->Kolom_Index(QStringLiteral("Omschrijving"));
    EXPECT_EQ(grid->columnWidth(omschrijving), grid->viewport()->width() - anderen);
    // The window grows: the description with it.
    grid->resize(1100, 300);
    EXPECT_EQ(grid->columnWidth(omschrijving), grid->viewport()->width() - anderen);
    // Too narrow for every column: the description keeps room for a text one
    // can read, and the grid scrolls.
    grid->resize(500, 300);
    EXPECT_GE(grid->columnWidth(omschrijving), cel.averageCharWidth() * 25);
    grid->resize(1100, 300);

    // Dragged narrower than its heading, a column comes back to it.
    const int datum = grid->Kolom_Index(QStringLiteral("Datum"));
    const int datumBreedte = grid->columnWidth(datum);
    grid->horizontalHeader()->resizeSection(datum, 10);
    EXPECT_EQ(grid->columnWidth(datum), datumBreedte);
    // The description dragged narrower stays so while the user looks, and
    // fills the grid again when the window changes size; dragged wider than
    // the grid leaves, it keeps the user's width and the grid scrolls.
    grid->horizontalHeader()->resizeSection(omschrijving, 150);
    EXPECT_EQ(grid->columnWidth(omschrijving), 150);
    grid->resize(1000, 300);
    EXPECT_EQ(grid->columnWidth(omschrijving), grid->viewport()->width() - anderen);
    grid->horizontalHeader()->resizeSection(omschrijving, 900);
    grid->resize(1050, 300);
    EXPECT_EQ(grid->columnWidth(omschrijving), 900);
    EXPECT_EQ(grid->Bewaarde_Breedte(QStringLiteral("Omschrijving")), 900 * 15);

    // A stored width narrower than what is left, put back on binding,
    // leaves no room unused.
    GebruikersInstellingen::Schrijven_Getal(QStringLiteral("frmTest"), QStringLiteral("Omschrijving"), 1500);
    Grid* tweede = nieuweGrid();
    tweede->resize(1100, 300);
    tweede->show();
    tweede->Breedte_Onthouden(QStringLiteral("frmTest"), QStringLiteral("Omschrijving"));
    tweede->Binden(db, QStringLiteral("SELECT Datum, Omschrijving FROM tblKop"));
    EXPECT_EQ(tweede->columnWidth(1), tweede->viewport()->width() - tweede->columnWidth(0));
}

// The size a grid asks for its window: every column whole, the description
// with room for a line, the rows read.
TEST_F(GridTest, BenodigdeGrootte)
{
    Grid* grid = nieuweGrid();
    grid->resize(300, 100);
    grid->show();
    grid->Binden(db, QStringLiteral("SELECT * FROM tblKop ORDER BY KopId"));
    grid->Indelen({
        {QStringLiteral("Datum"), QStringLiteral("Datum"), 300, {}},
        {QStringLiteral("Omschrijving"), QStringLiteral("Omschrijving"), 300, {}},
        {QStringLiteral("BedragInclBTW"), QStringLiteral("Bedrag incl. BTW"), 300, QStringLiteral("###,###,##0.00")},
    });
    const QSize nodig = grid->Benodigde_Grootte();
    grid->resize(nodig);
    // At that size no column is cut and nothing scrolls.
    EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(grid->verticalScrollBar()->maximum(), 0);
    for (int k : {grid->Kolom_Index(QStringLiteral("Datum")), grid->Kolom_Index(QStringLiteral("BedragInclBTW"))})
        EXPECT_GE(grid->columnWidth(k), grid->Minimale_Breedte(k));
    EXPECT_GE(grid->columnWidth(grid->Kolom_Index(QStringLiteral("Omschrijving"))),
              grid->fontMetrics().averageCharWidth() * 40);
}

TEST_F(GridTest, KoppenToetsenEnHeleRij)
{
    Grid* grid = nieuweGrid();
    grid->resize(600, 300);
    grid->show();
    QApplication::setActiveWindow(grid);
    grid->Binden(db, QStringLiteral("SELECT * FROM tblKop"));
    QStringList log;
    QObject::connect(grid, &Grid::HeadClick, grid,
                     [&](int kolom, const QString& veld) { log << QStringLiteral("HeadClick %1 %2").arg(kolom).arg(veld); });
    QObject::connect(grid, &Grid::KeyDown, grid,
                     [&](int& KeyCode, int Shift) { log << QStringLiteral("KeyDown %1 %2").arg(KeyCode).arg(Shift); });
    QObject::connect(grid, &Grid::DblClick, grid, [&] { log << QStringLiteral("DblClick"); });

    QHeaderView* koppen = grid->horizontalHeader();
    const int kolom = grid->Kolom_Index(QStringLiteral("BedragInclBTW"));
    QTest::mouseClick(koppen->viewport(), Qt::LeftButton, {},
                      QPoint(koppen->sectionViewportPosition(kolom) + 5, koppen->height() / 2));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Return, Qt::ShiftModifier);
    const QRect cel = grid->visualRect(grid->model()->index(0, 1));
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cel.center());
    EXPECT_EQ(log, QStringList({"HeadClick 3 BedragInclBTW", "KeyDown 40 0", "KeyDown 16 1", "KeyDown 13 1", "DblClick"}));

    EXPECT_FALSE(grid->Hele_Rij());
    grid->Zet_Huidige_Rij(1);
    grid->Hele_Rij_Markeren();
    EXPECT_TRUE(grid->selectionModel()->isRowSelected(1, {}));
    grid->Zet_Huidige_Rij(0);
    EXPECT_TRUE(grid->selectionModel()->isRowSelected(0, {}));
    EXPECT_FALSE(grid->selectionModel()->isRowSelected(1, {}));
}

TEST_F(GridTest, GebruikersInstellingenBuitenDeThuismap)
{
    EXPECT_TRUE(GebruikersInstellingen::Schrijven_Getal(QStringLiteral("frmLijst"), QStringLiteral("Breedte"), 1234));
    EXPECT_EQ(GebruikersInstellingen::Lezen_Getal(QStringLiteral("frmLijst"), QStringLiteral("Breedte")), 1234);
    EXPECT_EQ(GebruikersInstellingen::Lezen_Getal(QStringLiteral("frmLijst"), QStringLiteral("Hoogte")), std::nullopt);
    EXPECT_EQ(GebruikersInstellingen::Lezen(QStringLiteral("frmLijst"), QStringLiteral("Hoogte"), QStringLiteral("x")),
              QStringLiteral("x"));
    EXPECT_TRUE(QFile::exists(pad(QStringLiteral("gebruiker/Tallo/Tallo Account.ini"))));
}

// A file whose pages are damaged past the first rows: the grid shows what
// it read, and once a fetch meets the damage the user is told which file it
// is, once; fetching on says no more.
TEST_F(GridTest, BeschadigdBestandBijHetOphalen)
{
    {
        Transactie transactie(db);
        for (int n = 1; n <= 3000; ++n)
            db.uitvoeren(QStringLiteral("INSERT INTO tblKop (Boekstuknr, Omschrijving) VALUES (?, ?)"),
                         {n, QStringLiteral("Factuur %1 aan een vaste klant").arg(n)});
        transactie.bevestigen();
    }
    const QString bestand = db.pad();
    db.sluiten();
    Paginas_Beschadigen(bestand, QStringLiteral("tblKop"));
    db.openen(bestand);

    Grid* grid = nieuweGrid();
    ASSERT_NO_THROW(grid->Binden(db, QStringLiteral("SELECT KopId, Boekstuknr, Omschrijving FROM tblKop")));
    EXPECT_EQ(grid->Tekst(0, QStringLiteral("Boekstuknr")), QStringLiteral("20120001"));
    EXPECT_LT(grid->Aantal_Rijen(), 3002);
    Verwerken();
    ASSERT_EQ(meldingen.berichten.size(), 1);
    EXPECT_EQ(meldingen.berichten[0].tekst,
              QStringLiteral("Het bestand ") + QDir::toNativeSeparators(bestand) + QStringLiteral(" is beschadigd."));
    EXPECT_EQ(meldingen.berichten[0].stijl, Melding::Stijl::Kritiek);
    grid->Zet_Huidige_Rij(grid->Aantal_Rijen() - 1);
    Verwerken();
    EXPECT_EQ(meldingen.berichten.size(), 1);
}

}  // namespace
