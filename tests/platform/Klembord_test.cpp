/*
 * Tests the Klembord cut, copy and paste commands against a window that holds a Tekstvak, a
 * Keuzelijst and a Grid. The fixture builds that window in SetUp and gives the Tekstvak a
 * digits-only key filter. The tests check four things: text pasted into a field goes through that
 * filter; a read-only field only copies; a combo box can be reached through its own text line; and
 * the grid empties the clipboard while its data stays as it was.
 */
#include "common/TalloTest.h"

#include "platform/Grid.h"
#include "platform/Klembord.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Tekstvak.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The widgets are made in member initialisers as children of venster. Members are built in
// declaration order, so venster must stay declared above the three pointers. The widgets are
// deleted along with venster.
class KlembordTest : public TalloTest {
protected:
    void SetUp() override
    {
        TalloTest::SetUp();
        auto* indeling = new QVBoxLayout(&venster);
        indeling->addWidget(txtBedrag);
        indeling->addWidget(cboRelatie);
        indeling->addWidget(DBGrid1);
        // A digits-only field, as the amount and number fields are.
        QObject::connect(txtBedrag, &Tekstvak::KeyPress, txtBedrag, [](int& KeyAscii) {
            if (!(KeyAscii >= '0' && KeyAscii <= '9') && KeyAscii != 8)
                KeyAscii = 0;
        });
        // The window is shown and made active so that the setFocus calls in the tests take effect;
        // a hidden widget does not get focus.
        venster.show();
        QApplication::setActiveWindow(&venster);
    }

    static QString klembord() { return QApplication::clipboard()->text(); }

    QWidget venster;
    Tekstvak* txtBedrag = new Tekstvak(QStringLiteral("txtBedrag"), &venster);
    Keuzelijst* cboRelatie = new Keuzelijst(QStringLiteral("cboRelatie"), &venster);
    Grid* DBGrid1 = new Grid(QStringLiteral("DBGrid1"), &venster);
};

TEST_F(KlembordTest, TekstvakKnippenKopierenPlakken)
{
    txtBedrag->setText(QStringLiteral("12345"));
    txtBedrag->setFocus();
    // Start 1 and length 2 select "23" in "12345".
    txtBedrag->setSelection(1, 2);
    Klembord::Kopieren(txtBedrag);
    EXPECT_EQ(klembord(), QStringLiteral("23"));
    EXPECT_EQ(txtBedrag->text(), QStringLiteral("12345"));

    Klembord::Knippen(txtBedrag);
    EXPECT_EQ(klembord(), QStringLiteral("23"));
    EXPECT_EQ(txtBedrag->text(), QStringLiteral("145"));
    // After the cut, the caret sits where the removed text began.
    EXPECT_EQ(txtBedrag->SelStart(), 1);

    // Pasting goes through the field's key filter.
    QApplication::clipboard()->setText(QStringLiteral("9 a8"));
    // The filter drops the space and the 'a' from "9 a8", so only "98" is inserted at position 1:
    // "1" + "98" + "45" gives "19845".
    Klembord::Plakken(txtBedrag);
    EXPECT_EQ(txtBedrag->text(), QStringLiteral("19845"));

    // A read-only field copies but is not cut or pasted into.
    txtBedrag->setReadOnly(true);
    txtBedrag->selectAll();
    // Cutting from a read-only field still copies the selection, which is why the clipboard then
    // holds the whole text; neither call changes the field.
    Klembord::Knippen(txtBedrag);
    Klembord::Plakken(txtBedrag);
    EXPECT_EQ(klembord(), QStringLiteral("19845"));
    EXPECT_EQ(txtBedrag->text(), QStringLiteral("19845"));
}

TEST_F(KlembordTest, KeuzelijstViaZijnTekstregel)
{
    cboRelatie->AddItem(QStringLiteral("100"), 7);
    cboRelatie->Zet_ListIndex(0);
    cboRelatie->setFocus();
    cboRelatie->Zet_SelStart(1);
    // Start 1 and length 2 select "00" in the item text "100".
    cboRelatie->Zet_SelLength(2);
    // The focus may be reported on the combo box's own text line.
    Klembord::Knippen(cboRelatie->lineEdit());
    EXPECT_EQ(klembord(), QStringLiteral("00"));
    EXPECT_EQ(cboRelatie->Tekst(), QStringLiteral("1"));
    // Once the text no longer matches the chosen item, the index becomes -1. Pasting "00" back
    // gives "100" again, but the index stays -1: matching text does not select the item again.
    EXPECT_EQ(cboRelatie->ListIndex(), -1);
    Klembord::Plakken(cboRelatie);
    EXPECT_EQ(cboRelatie->Tekst(), QStringLiteral("100"));
    EXPECT_EQ(cboRelatie->ListIndex(), -1);
}

// A line edit that is not one of the program's controls has no key filter,
// but a paste puts one line in it all the same.
TEST_F(KlembordTest, AndereRegelKrijgtEenRegel)
{
    auto* regel = new QLineEdit(&venster);
    venster.layout()->addWidget(regel);
    regel->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("Regel een\r\nRegel twee\r\n"));
    Klembord::Plakken(regel);
    // Each CR LF between lines becomes one space, and the trailing line end is dropped.
    EXPECT_EQ(regel->text(), QStringLiteral("Regel een Regel twee"));
    // Only line ends: the selection is replaced by nothing.
    regel->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("\r\n"));
    Klembord::Plakken(regel);
    EXPECT_EQ(regel->text(), QString());
}

TEST_F(KlembordTest, GridMaaktHetKlembordLeeg)
{
    Database db(QStringLiteral("klembord_test"));
    db.openen(pad(QStringLiteral("klembord.mdb")));
    db.uitvoeren(QStringLiteral("CREATE TABLE t (Nummer INTEGER, Naam TEXT)"));
    db.uitvoeren(QStringLiteral("INSERT INTO t VALUES (1, 'Jansen')"));
    DBGrid1->Binden(db, QStringLiteral("SELECT * FROM t"));
    DBGrid1->setFocus();

    // Both commands are taken as plain function pointers, so the initializer list needs them to
    // share one signature.
    for (auto opdracht : {&Klembord::Kopieren, &Klembord::Knippen}) {
        QApplication::clipboard()->setText(QStringLiteral("iets"));
        // The grid's viewport is passed rather than the grid itself, as the focus widget may be;
        // the command still recognises the grid.
        opdracht(DBGrid1->viewport());
        EXPECT_EQ(klembord(), QString());
        EXPECT_EQ(DBGrid1->Waarde(QStringLiteral("Naam")).toString(), QStringLiteral("Jansen"));
    }
    // Ctrl+C in the grid does the same.
    QApplication::clipboard()->setText(QStringLiteral("iets"));
    QTest::keyClick(DBGrid1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(klembord(), QString());

    QApplication::clipboard()->setText(QStringLiteral("Pietersen"));
    Klembord::Plakken(DBGrid1);
    EXPECT_EQ(DBGrid1->Waarde(QStringLiteral("Naam")).toString(), QStringLiteral("Jansen"));
    // Pasting into the grid changes no value and leaves the clipboard text in place.
    EXPECT_EQ(klembord(), QStringLiteral("Pietersen"));

    // The grid is unbound before the database it reads from is closed.
    DBGrid1->Ontbinden();
    db.sluiten();
}

}  // namespace
