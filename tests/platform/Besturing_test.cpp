// The controls raise the forms' events in the order the forms rely on.
// Each case types a key sequence into a control on a small form that records
// every event, with the form's preview and the control's handlers doing what
// the journal forms do with them (a digits-only filter, the keypad decimal
// turned into a comma, a key consumed in KeyDown).
#include "common/TalloTest.h"

#include "platform/Formulier.h"
#include "platform/Klembord.h"
#include "platform/controls/Invoerregel.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Knoppen.h"
#include "platform/controls/Regelbewerking.h"
#include "platform/controls/Tekstvak.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace {

enum class Filter { Geen, Cijfers, Hoofdletters, Decimaal };

// A form with one text box and one combo box that records their events.
class Opnamevorm : public Formulier {
public:
    Opnamevorm() : Formulier(Weergave::Eigen)
    {
        auto* indeling = new QVBoxLayout(this);
        indeling->addWidget(txtVeld);
        indeling->addWidget(cboVeld);
        indeling->addWidget(txtAnder);
        verbinden(txtVeld, QStringLiteral("txt"));
        verbinden(cboVeld, QStringLiteral("cbo"));
        connect(cboVeld, &Keuzelijst::Change, this, [this] {
            log << QStringLiteral("cbo Change %1 %2").arg(cboVeld->ListIndex()).arg(cboVeld->Tekst());
            if (vooruitzien)
                Vooruitzien();
        });
        connect(cboVeld, &Keuzelijst::Click, this, [this] {
            log << QStringLiteral("cbo Click %1 %2").arg(cboVeld->ListIndex()).arg(cboVeld->Tekst());
        });
        connect(txtVeld, &Tekstvak::Change, this, [this] { log << QStringLiteral("txt Change ") + txtVeld->text(); });
    }

    void Form_KeyDown(int& KeyCode, int Shift) override
    {
        log << QStringLiteral("Form_KeyDown %1 %2").arg(KeyCode).arg(Shift);
        // The journal forms note the keypad's decimal key for the key filter.
        Toetscode_Decimaal = KeyCode == Toets::Decimaal ? Toets::Decimaal : 0;
        if (KeyCode == Toets::F1 + 4)  // F5 is the form's own
            KeyCode = 0;
    }

    void Form_KeyPress(int& KeyAscii) override { log << QStringLiteral("Form_KeyPress %1").arg(KeyAscii); }

    template <typename B>
    void verbinden(B* besturing, const QString& naam)
    {
        connect(besturing, &B::KeyDown, this, [this, naam](int& KeyCode, int Shift) {
            log << naam + QStringLiteral(" KeyDown %1 %2").arg(KeyCode).arg(Shift);
            if (Toets::Is_Enter(KeyCode, Shift))
                log << naam + QStringLiteral(" Enter");
            if (KeyCode == Toets::Delete && verbruikDelete)
                KeyCode = 0;
        });
        connect(besturing, &B::KeyPress, this, [this, naam](int& KeyAscii) {
            log << naam + QStringLiteral(" KeyPress %1").arg(KeyAscii);
            switch (filter) {
            case Filter::Geen: break;
            case Filter::Cijfers:
                if (!(KeyAscii >= '0' && KeyAscii <= '9') && KeyAscii != Toets::Backspace)
                    KeyAscii = 0;
                break;
            case Filter::Hoofdletters:
                if (KeyAscii >= 'a' && KeyAscii <= 'z')
                    KeyAscii -= 32;
                break;
            case Filter::Decimaal:
                if (KeyAscii == '.' && Toetscode_Decimaal == Toets::Decimaal)
                    KeyAscii = ',';
                break;
            }
        });
        connect(besturing, &B::KeyUp, this, [this, naam](int& KeyCode, int Shift) {
            log << naam + QStringLiteral(" KeyUp %1 %2").arg(KeyCode).arg(Shift);
        });
    }

    // The look-ahead of the journal forms: a typed beginning selects the
    // first item that starts with it and highlights the completed part.
    void Vooruitzien()
    {
        const QString getypt = cboVeld->Tekst();
        if (getypt.isEmpty() || cboVeld->ListIndex() >= 0)
            return;
        for (int i = 0; i < cboVeld->ListCount(); ++i) {
            if (cboVeld->List(i).startsWith(getypt)) {
                cboVeld->Zet_ListIndex(i);
                cboVeld->Zet_SelStart(getypt.size());
                cboVeld->Zet_SelLength(cboVeld->Tekst().size() - getypt.size());
                return;
            }
        }
    }

    Tekstvak* txtVeld = new Tekstvak(QStringLiteral("txtVeld"), this);
    Keuzelijst* cboVeld = new Keuzelijst(QStringLiteral("cboVeld"), this);
    Tekstvak* txtAnder = new Tekstvak(QStringLiteral("txtAnder"), this);
    QStringList log;
    Filter filter = Filter::Geen;
    bool verbruikDelete = false;
    bool vooruitzien = false;
    int Toetscode_Decimaal = 0;
};

struct Toetsslag {
    Qt::Key toets;
    Qt::KeyboardModifiers stand = Qt::NoModifier;
};

class BesturingTest : public TalloTest {
protected:
    void SetUp() override
    {
        TalloTest::SetUp();
        vorm = new Opnamevorm;
        vorm->show();
        QApplication::setActiveWindow(vorm);
    }
    void TearDown() override
    {
        delete vorm;
        Regelbewerking::Selectie_Nabootsen(std::nullopt);
        TalloTest::TearDown();
    }

    // Opens the context menu of a text box's line or a combo box's text line
    // by a right click and returns its "Plakken".
    static QAction* contextmenuPlakken(QLineEdit* regel)
    {
        if (qobject_cast<Tekstvak*>(regel)) {
            QContextMenuEvent klik(QContextMenuEvent::Mouse, QPoint(2, 2), regel->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(regel, &klik);
        } else {
            Q_EMIT regel->customContextMenuRequested(QPoint(2, 2));
        }
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return nullptr;
        for (QAction* actie : menu->actions()) {
            if (actie->text() == QLatin1String("&Plakken"))
                return actie;
        }
        return nullptr;
    }

    void typen(QWidget* besturing, const QList<Toetsslag>& slagen)
    {
        besturing->setFocus();
        for (const Toetsslag& slag : slagen)
            QTest::keyClick(besturing, slag.toets, slag.stand);
    }

    Opnamevorm* vorm = nullptr;
};

// A key held with Shift, Ctrl or Alt is preceded by that modifier's own
// KeyDown (16, 17, 18) and followed by its KeyUp.
struct Toetsgeval {
    const char* naam;
    Filter filter;
    bool verbruikDelete;
    QString begintekst;
    QString klembord;
    QList<Toetsslag> slagen;
    QStringList verwacht;  // the events after the begin text is set
    QString eindtekst;
};

TEST_F(BesturingTest, TekstvakToetsvolgorde)
{
    const QList<Toetsgeval> gevallen = {
        {"letter", Filter::Geen, false, {}, {}, {{Qt::Key_A}},
         {"Form_KeyDown 65 0", "txt KeyDown 65 0", "Form_KeyPress 97", "txt KeyPress 97", "txt Change a",
          "txt KeyUp 65 0"},
         "a"},
        {"letter dropped by the digits filter", Filter::Cijfers, false, {}, {}, {{Qt::Key_A}},
         {"Form_KeyDown 65 0", "txt KeyDown 65 0", "Form_KeyPress 97", "txt KeyPress 97", "txt KeyUp 65 0"},
         ""},
        {"digit passes the digits filter", Filter::Cijfers, false, {}, {}, {{Qt::Key_7}},
         {"Form_KeyDown 55 0", "txt KeyDown 55 0", "Form_KeyPress 55", "txt KeyPress 55", "txt Change 7",
          "txt KeyUp 55 0"},
         "7"},
        {"Backspace passes the digits filter", Filter::Cijfers, false, "12", {}, {{Qt::Key_Backspace}},
         {"Form_KeyDown 8 0", "txt KeyDown 8 0", "Form_KeyPress 8", "txt KeyPress 8", "txt Change 1",
          "txt KeyUp 8 0"},
         "1"},
        {"character replaced", Filter::Hoofdletters, false, {}, {}, {{Qt::Key_B}},
         {"Form_KeyDown 66 0", "txt KeyDown 66 0", "Form_KeyPress 98", "txt KeyPress 98", "txt Change B",
          "txt KeyUp 66 0"},
         "B"},
        {"keypad decimal key becomes a comma", Filter::Decimaal, false, "1", {}, {{Qt::Key_Period, Qt::KeypadModifier}},
         {"Form_KeyDown 110 0", "txt KeyDown 110 0", "Form_KeyPress 46", "txt KeyPress 46", "txt Change 1,",
          "txt KeyUp 110 0"},
         "1,"},
        {"main keyboard point stays a point", Filter::Decimaal, false, "1", {}, {{Qt::Key_Period}},
         {"Form_KeyDown 190 0", "txt KeyDown 190 0", "Form_KeyPress 46", "txt KeyPress 46", "txt Change 1.",
          "txt KeyUp 190 0"},
         "1."},
        {"Delete consumed in KeyDown", Filter::Geen, true, "ab", {}, {{Qt::Key_Home}, {Qt::Key_Delete}},
         {"Form_KeyDown 36 0", "txt KeyDown 36 0", "txt KeyUp 36 0", "Form_KeyDown 46 0", "txt KeyDown 46 0",
          "txt KeyUp 46 0"},
         "ab"},
        {"Delete has no KeyPress", Filter::Geen, false, "ab", {}, {{Qt::Key_Home}, {Qt::Key_Delete}},
         {"Form_KeyDown 36 0", "txt KeyDown 36 0", "txt KeyUp 36 0", "Form_KeyDown 46 0", "txt KeyDown 46 0",
          "txt Change b", "txt KeyUp 46 0"},
         "b"},
        {"a key of the form is not seen by the control", Filter::Geen, false, {}, {}, {{Qt::Key_F5}},
         {"Form_KeyDown 116 0", "txt KeyUp 116 0"},
         ""},
        {"Enter", Filter::Geen, false, {}, {}, {{Qt::Key_Return}},
         {"Form_KeyDown 13 0", "txt KeyDown 13 0", "txt Enter", "Form_KeyPress 13", "txt KeyPress 13",
          "txt KeyUp 13 0"},
         ""},
        {"Enter with Shift", Filter::Geen, false, {}, {}, {{Qt::Key_Return, Qt::ShiftModifier}},
         {"Form_KeyDown 16 1", "txt KeyDown 16 1", "Form_KeyDown 13 1", "txt KeyDown 13 1", "Form_KeyPress 13",
          "txt KeyPress 13", "txt KeyUp 13 1", "txt KeyUp 16 0"},
         ""},
        {"Enter with Ctrl", Filter::Geen, false, {}, {}, {{Qt::Key_Return, Qt::ControlModifier}},
         {"Form_KeyDown 17 2", "txt KeyDown 17 2", "Form_KeyDown 13 2", "txt KeyDown 13 2", "Form_KeyPress 13",
          "txt KeyPress 13", "txt KeyUp 13 2", "txt KeyUp 17 0"},
         ""},
        {"Enter with Alt", Filter::Geen, false, {}, {}, {{Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier}},
         {"Form_KeyDown 18 4", "txt KeyDown 18 4", "Form_KeyDown 13 4", "txt KeyDown 13 4", "txt KeyUp 13 4",
          "txt KeyUp 18 0"},
         ""},
        // Ctrl+V is no character of its own: the digits filter, which drops
        // control characters, lets the paste through and filters what it
        // puts in.
        {"Ctrl+V pastes through the filter", Filter::Cijfers, false, "1", "2a3", {{Qt::Key_V, Qt::ControlModifier}},
         {"Form_KeyDown 17 2", "txt KeyDown 17 2", "Form_KeyDown 86 2", "txt KeyDown 86 2", "Form_KeyPress 50",
          "txt KeyPress 50", "Form_KeyPress 97", "txt KeyPress 97", "Form_KeyPress 51", "txt KeyPress 51",
          "txt Change 123", "txt KeyUp 86 2", "txt KeyUp 17 0"},
         "123"},
        {"Ctrl+V pastes each character through KeyPress", Filter::Hoofdletters, false, "1", "2a3",
         {{Qt::Key_V, Qt::ControlModifier}},
         {"Form_KeyDown 17 2", "txt KeyDown 17 2", "Form_KeyDown 86 2", "txt KeyDown 86 2", "Form_KeyPress 50",
          "txt KeyPress 50", "Form_KeyPress 97", "txt KeyPress 97", "Form_KeyPress 51", "txt KeyPress 51",
          "txt Change 12A3", "txt KeyUp 86 2", "txt KeyUp 17 0"},
         "12A3"},
        // Pasted lines reach the filter as one line: a blank for the break,
        // nothing for the line end at the end.
        {"Ctrl+V pastes two lines as one", Filter::Geen, false, {}, "a\r\nb\n", {{Qt::Key_V, Qt::ControlModifier}},
         {"Form_KeyDown 17 2", "txt KeyDown 17 2", "Form_KeyDown 86 2", "txt KeyDown 86 2", "Form_KeyPress 97",
          "txt KeyPress 97", "Form_KeyPress 32", "txt KeyPress 32", "Form_KeyPress 98", "txt KeyPress 98",
          "txt Change a b", "txt KeyUp 86 2", "txt KeyUp 17 0"},
         "a b"},
        {"Ctrl+A selects all in a digits field; the next digit replaces it", Filter::Cijfers, false, "605",
         {}, {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_4}},
         {"Form_KeyDown 17 2", "txt KeyDown 17 2", "Form_KeyDown 65 2", "txt KeyDown 65 2", "txt KeyUp 65 2",
          "txt KeyUp 17 0", "Form_KeyDown 52 0", "txt KeyDown 52 0", "Form_KeyPress 52", "txt KeyPress 52",
          "txt Change 4", "txt KeyUp 52 0"},
         "4"},
        // A key held with Ctrl or Alt types nothing and the filter does not
        // see it, whether the field filters or not; Qt's own keys (undo)
        // still work.
        {"another Ctrl and letter raises no KeyPress; Ctrl+Z still undoes", Filter::Cijfers, false, "12", {},
         {{Qt::Key_3}, {Qt::Key_Z, Qt::ControlModifier}},
         {"Form_KeyDown 51 0", "txt KeyDown 51 0", "Form_KeyPress 51", "txt KeyPress 51", "txt Change 123",
          "txt KeyUp 51 0", "Form_KeyDown 17 2", "txt KeyDown 17 2", "Form_KeyDown 90 2", "txt KeyDown 90 2",
          "txt Change 12", "txt KeyUp 90 2", "txt KeyUp 17 0"},
         "12"},
        {"Alt and a letter type nothing in a digits field", Filter::Cijfers, false, "1001", {},
         {{Qt::Key_H, Qt::AltModifier}},
         {"Form_KeyDown 18 4", "txt KeyDown 18 4", "Form_KeyDown 72 4", "txt KeyDown 72 4", "txt KeyUp 72 4",
          "txt KeyUp 18 0"},
         "1001"},
        {"Alt and a letter type nothing in a field without a filter", Filter::Geen, false, "ab", {},
         {{Qt::Key_H, Qt::AltModifier}, {Qt::Key_H, Qt::AltModifier | Qt::ShiftModifier}},
         {"Form_KeyDown 18 4", "txt KeyDown 18 4", "Form_KeyDown 72 4", "txt KeyDown 72 4", "txt KeyUp 72 4",
          "txt KeyUp 18 0", "Form_KeyDown 16 1", "txt KeyDown 16 1", "Form_KeyDown 18 5", "txt KeyDown 18 5",
          "Form_KeyDown 72 5", "txt KeyDown 72 5", "txt KeyUp 72 5", "txt KeyUp 18 1", "txt KeyUp 16 0"},
         "ab"},
        {"Alt and minus type no minus", Filter::Geen, false, "01-02-2013", {}, {{Qt::Key_Minus, Qt::AltModifier}},
         {"Form_KeyDown 18 4", "txt KeyDown 18 4", "Form_KeyDown 189 4", "txt KeyDown 189 4", "txt KeyUp 189 4",
          "txt KeyUp 18 0"},
         "01-02-2013"},
        {"Ctrl and minus type no minus", Filter::Geen, false, "5", {}, {{Qt::Key_Minus, Qt::ControlModifier}},
         {"Form_KeyDown 17 2", "txt KeyDown 17 2", "Form_KeyDown 189 2", "txt KeyDown 189 2", "txt KeyUp 189 2",
          "txt KeyUp 17 0"},
         "5"},
        {"Ctrl and Alt with the key's own letter type nothing", Filter::Geen, false, "ab", {},
         {{Qt::Key_H, Qt::ControlModifier | Qt::AltModifier}},
         {"Form_KeyDown 17 2", "txt KeyDown 17 2", "Form_KeyDown 18 6", "txt KeyDown 18 6", "Form_KeyDown 72 6",
          "txt KeyDown 72 6", "txt KeyUp 72 6", "txt KeyUp 18 2", "txt KeyUp 17 0"},
         "ab"},
    };
    for (const Toetsgeval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        vorm->filter = geval.filter;
        vorm->verbruikDelete = geval.verbruikDelete;
        vorm->txtVeld->setText(geval.begintekst);
        QApplication::clipboard()->setText(geval.klembord);
        vorm->log.clear();
        typen(vorm->txtVeld, geval.slagen);
        EXPECT_EQ(vorm->log.join(QStringLiteral(" | ")).toStdString(),
                  geval.verwacht.join(QStringLiteral(" | ")).toStdString());
        EXPECT_EQ(vorm->txtVeld->text().toStdString(), geval.eindtekst.toStdString());
    }
}

TEST_F(BesturingTest, ProgrammaZetTekstGeeftChange)
{
    vorm->txtVeld->setText(QStringLiteral("x"));
    vorm->txtVeld->setText(QStringLiteral("x"));
    vorm->txtVeld->setText(QString());
    EXPECT_EQ(vorm->log, QStringList({"txt Change x", "txt Change "}));
}

TEST_F(BesturingTest, SelStartEnSelLength)
{
    Tekstvak* vak = vorm->txtVeld;
    vak->setText(QStringLiteral("123456"));
    vak->Zet_SelStart(2);
    vak->Zet_SelLength(10);  // cut at the end of the text
    EXPECT_EQ(vak->SelStart(), 2);
    EXPECT_EQ(vak->SelLength(), 4);
    EXPECT_EQ(vak->SelText(), QStringLiteral("3456"));
    vak->Zet_SelStart(1);
    EXPECT_EQ(vak->SelLength(), 0);
    EXPECT_EQ(vak->SelStart(), 1);
    vak->Zet_SelLength(2);
    vak->Zet_SelText(QStringLiteral("x"));
    EXPECT_EQ(vak->text(), QStringLiteral("1x456"));
}

// ---- combo box ---------------------------------------------------------------

TEST_F(BesturingTest, KeuzelijstToetsenEnKeuze)
{
    Keuzelijst* lijst = vorm->cboVeld;
    lijst->AddItem(QStringLiteral("1"), 11);
    lijst->AddItem(QStringLiteral("10"), 110);
    lijst->AddItem(QStringLiteral("25"), 250);
    // Filling the list selects nothing and raises nothing.
    EXPECT_EQ(lijst->ListIndex(), -1);
    EXPECT_EQ(lijst->Tekst(), QString());
    EXPECT_TRUE(vorm->log.isEmpty());

    struct Geval {
        const char* naam;
        QList<Toetsslag> slagen;
        QStringList verwacht;
        int listIndex;
        QString tekst;
    };
    const QList<Geval> gevallen = {
        {"typed digit: no item selected", {{Qt::Key_2}},
         {"Form_KeyDown 50 0", "cbo KeyDown 50 0", "Form_KeyPress 50", "cbo KeyPress 50", "cbo Change -1 2",
          "cbo KeyUp 50 0"},
         -1, "2"},
        {"arrow down selects the first item: Change then Click", {{Qt::Key_Down}},
         {"Form_KeyDown 40 0", "cbo KeyDown 40 0", "cbo Change 0 1", "cbo Click 0 1", "cbo KeyUp 40 0"}, 0, "1"},
        {"arrow down again", {{Qt::Key_Down}},
         {"Form_KeyDown 40 0", "cbo KeyDown 40 0", "cbo Change 1 10", "cbo Click 1 10", "cbo KeyUp 40 0"}, 1, "10"},
        {"typing into a selected item's text selects nothing, no Click", {{Qt::Key_End}, {Qt::Key_Backspace}},
         {"Form_KeyDown 35 0", "cbo KeyDown 35 0", "cbo KeyUp 35 0", "Form_KeyDown 8 0", "cbo KeyDown 8 0",
          "Form_KeyPress 8", "cbo KeyPress 8", "cbo Change -1 1", "cbo KeyUp 8 0"},
         -1, "1"},
        {"arrow down from a typed text starts at the top; the text stays, so no Change", {{Qt::Key_Down}},
         {"Form_KeyDown 40 0", "cbo KeyDown 40 0", "cbo Click 0 1", "cbo KeyUp 40 0"}, 0, "1"},
        {"Enter with Shift is no Enter", {{Qt::Key_Return, Qt::ShiftModifier}},
         {"Form_KeyDown 16 1", "cbo KeyDown 16 1", "Form_KeyDown 13 1", "cbo KeyDown 13 1", "Form_KeyPress 13",
          "cbo KeyPress 13", "cbo KeyUp 13 1", "cbo KeyUp 16 0"},
         0, "1"},
    };
    lijst->setFocus();
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        vorm->log.clear();
        typen(lijst, geval.slagen);
        EXPECT_EQ(vorm->log.join(QStringLiteral(" | ")).toStdString(),
                  geval.verwacht.join(QStringLiteral(" | ")).toStdString());
        EXPECT_EQ(lijst->ListIndex(), geval.listIndex);
        EXPECT_EQ(lijst->Tekst(), geval.tekst);
    }
}

TEST_F(BesturingTest, KeuzelijstKeuzeUitDeLijst)
{
    Keuzelijst* lijst = vorm->cboVeld;
    for (const char* nummer : {"1", "10", "25"})
        lijst->AddItem(QString::fromLatin1(nummer));
    lijst->Zet_ListIndex(1);
    typen(lijst, {{Qt::Key_End}, {Qt::Key_5}});
    ASSERT_EQ(lijst->ListIndex(), -1);
    vorm->log.clear();

    // Choosing the item that was selected before the typing selects it
    // again: ListIndex is set before the text changes.
    lijst->showPopup();
    QAbstractItemView* keuzes = lijst->view();
    ASSERT_TRUE(keuzes->isVisible());
    const auto kiezen = [keuzes](int rij) {
        QTest::mouseClick(keuzes->viewport(), Qt::LeftButton, {},
                          keuzes->visualRect(keuzes->model()->index(rij, 0)).center());
    };
    kiezen(1);
    EXPECT_EQ(vorm->log, QStringList({"cbo Change 1 10", "cbo Click 1 10"}));
    EXPECT_EQ(lijst->ListIndex(), 1);

    // Choosing the selected item again raises nothing; another one does.
    vorm->log.clear();
    lijst->showPopup();
    kiezen(1);
    EXPECT_TRUE(vorm->log.isEmpty());
    lijst->showPopup();
    kiezen(2);
    EXPECT_EQ(vorm->log, QStringList({"cbo Change 2 25", "cbo Click 2 25"}));
}

TEST_F(BesturingTest, KeuzelijstDoorHetProgramma)
{
    Keuzelijst* lijst = vorm->cboVeld;
    lijst->AddItem(QStringLiteral("1"), 11);
    lijst->AddItem(QStringLiteral("25"));
    EXPECT_EQ(lijst->NewIndex(), 1);
    lijst->Zet_ItemData(lijst->NewIndex(), 250);
    EXPECT_EQ(lijst->ItemData(0), 11);
    EXPECT_EQ(lijst->ItemData(1), 250);
    EXPECT_EQ(lijst->ListCount(), 2);
    EXPECT_EQ(lijst->List(1), QStringLiteral("25"));

    // Setting the index: Change (seeing the new index) then Click; the same
    // index again raises nothing.
    lijst->Zet_ListIndex(1);
    lijst->Zet_ListIndex(1);
    EXPECT_EQ(vorm->log, QStringList({"cbo Change 1 25", "cbo Click 1 25"}));

    // A text set by the program selects nothing, even an item's own text.
    vorm->log.clear();
    lijst->Zet_Tekst(QStringLiteral("1"));
    EXPECT_EQ(lijst->ListIndex(), -1);
    EXPECT_EQ(vorm->log, QStringList({"cbo Change -1 1"}));

    // Selecting the item whose text is there already: no Change, a Click.
    vorm->log.clear();
    lijst->Zet_ListIndex(0);
    EXPECT_EQ(vorm->log, QStringList({"cbo Click 0 1"}));

    // No item: the text goes.
    vorm->log.clear();
    lijst->Zet_ListIndex(-1);
    EXPECT_EQ(vorm->log, QStringList({"cbo Change -1 ", "cbo Click -1 "}));

    // An index outside the list selects nothing.
    lijst->Zet_Tekst(QStringLiteral("9"));
    vorm->log.clear();
    lijst->Zet_ListIndex(5);
    EXPECT_EQ(lijst->ListIndex(), -1);
    EXPECT_EQ(lijst->Tekst(), QStringLiteral("9"));
    EXPECT_TRUE(vorm->log.isEmpty());

    // Emptying the list empties the text.
    lijst->Clear();
    EXPECT_EQ(vorm->log, QStringList({"cbo Change -1 "}));
    EXPECT_EQ(lijst->ListCount(), 0);
    EXPECT_EQ(lijst->Tekst(), QString());

    // Filling it again while a text is typed keeps the text, unselected.
    lijst->Zet_Tekst(QStringLiteral("2"));
    vorm->log.clear();
    lijst->AddItem(QStringLiteral("25"), 250);
    EXPECT_EQ(lijst->Tekst(), QStringLiteral("2"));
    EXPECT_EQ(lijst->ListIndex(), -1);
    EXPECT_TRUE(vorm->log.isEmpty());
}

TEST_F(BesturingTest, KeuzelijstVooruitzien)
{
    Keuzelijst* lijst = vorm->cboVeld;
    for (const char* nummer : {"1", "10", "100", "25"})
        lijst->AddItem(QString::fromLatin1(nummer));
    vorm->vooruitzien = true;

    typen(lijst, {{Qt::Key_2}});
    EXPECT_EQ(lijst->Tekst(), QStringLiteral("25"));
    EXPECT_EQ(lijst->ListIndex(), 3);
    EXPECT_EQ(lijst->SelStart(), 1);
    EXPECT_EQ(lijst->SelLength(), 1);

    // The next digit replaces the highlighted completion.
    typen(lijst, {{Qt::Key_6}});
    EXPECT_EQ(lijst->Tekst(), QStringLiteral("26"));
    EXPECT_EQ(lijst->ListIndex(), -1);

    // A text equal to an item's, typed and left, stays unselected.
    vorm->vooruitzien = false;
    lijst->Zet_Tekst(QString());
    typen(lijst, {{Qt::Key_1}, {Qt::Key_0}});
    vorm->log.clear();
    vorm->txtAnder->setFocus();
    EXPECT_EQ(lijst->Tekst(), QStringLiteral("10"));
    EXPECT_EQ(lijst->ListIndex(), -1);
    EXPECT_FALSE(vorm->log.join(' ').contains(QStringLiteral("Click")));
}

TEST_F(BesturingTest, KeuzelijstPlaktDoorHetFilter)
{
    vorm->filter = Filter::Cijfers;
    Keuzelijst* lijst = vorm->cboVeld;
    lijst->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("4x2"));
    // Ctrl+V pastes what passes the digits filter.
    typen(lijst, {{Qt::Key_V, Qt::ControlModifier}});
    EXPECT_EQ(lijst->Tekst(), QStringLiteral("42"));
    // The Edit menu and the context menu paste through the filter too.
    lijst->Zet_Tekst(QString());
    lijst->Plakken();
    EXPECT_EQ(lijst->Tekst(), QStringLiteral("42"));
    vorm->txtVeld->Plakken();
    EXPECT_EQ(vorm->txtVeld->text(), QStringLiteral("42"));
}

// The context menu of a text box or combo box is shown without an event
// loop of its own, so that a transfer that lets the user in goes on while it
// is open; its Plakken pastes through the filter.
TEST_F(BesturingTest, ContextmenuWachtNiet)
{
    vorm->filter = Filter::Cijfers;
    QApplication::clipboard()->setText(QStringLiteral("4x2"));
    QLineEdit* regels[] = {vorm->txtVeld, vorm->cboVeld->lineEdit()};
    for (QLineEdit* regel : regels) {
        SCOPED_TRACE(regel->metaObject()->className());
        regel->clear();
        regel->setFocus();
        // A menu that waits is closed by this timer, after which none is open.
        QTimer::singleShot(2000, [] {
            if (QWidget* open = QApplication::activePopupWidget())
                open->close();
        });
        QAction* plakken = contextmenuPlakken(regel);
        ASSERT_NE(plakken, nullptr);
        plakken->trigger();
        QApplication::activePopupWidget()->close();
        EXPECT_EQ(regel->text(), QStringLiteral("42"));
    }
}

// Every way of pasting puts the text in as one line and through the key
// filter, in a text box and in a combo box's text line alike. A middle click
// pastes the primary selection (X11); the offscreen platform keeps none, so
// a stand-in holds it, and the clipboard holds something else.
TEST_F(BesturingTest, PlakkenLangsElkeWegAlsEenRegelDoorHetFilter)
{
    const QString anders = QStringLiteral("klembord");
    const struct {
        const char* naam;
        std::function<void(QWidget* besturing, QLineEdit* regel, const QString& tekst)> plakken;
    } wegen[] = {
        {"Ctrl+V",
         [](QWidget* besturing, QLineEdit*, const QString& tekst) {
             QApplication::clipboard()->setText(tekst);
             QTest::keyClick(besturing, Qt::Key_V, Qt::ControlModifier);
         }},
        {"Shift+Insert",
         [](QWidget* besturing, QLineEdit*, const QString& tekst) {
             QApplication::clipboard()->setText(tekst);
             QTest::keyClick(besturing, Qt::Key_Insert, Qt::ShiftModifier);
         }},
        {"context menu",
         [](QWidget*, QLineEdit* regel, const QString& tekst) {
             QApplication::clipboard()->setText(tekst);
             QAction* plakken = contextmenuPlakken(regel);
             ASSERT_NE(plakken, nullptr);
             plakken->trigger();
             QApplication::activePopupWidget()->close();
         }},
        {"Edit menu",
         [](QWidget*, QLineEdit*, const QString& tekst) {
             QApplication::clipboard()->setText(tekst);
             Klembord::Plakken(QApplication::focusWidget());
         }},
        {"middle click",
         [&anders](QWidget*, QLineEdit* regel, const QString& tekst) {
             QApplication::clipboard()->setText(anders);
             Regelbewerking::Selectie_Nabootsen(tekst);
             QTest::mouseClick(regel, Qt::MiddleButton, {}, QPoint(2, 2));
             Regelbewerking::Selectie_Nabootsen(std::nullopt);
         }},
    };
    const struct {
        const char* naam;
        QWidget* besturing;
        QLineEdit* regel;
        Filter filter;
        QString geplakt;
        QString tekst;
    } velden[] = {
        {"name", vorm->txtVeld, vorm->txtVeld, Filter::Geen, QStringLiteral("Regel een\r\nRegel twee\r\n"),
         QStringLiteral("Regel een Regel twee")},
        {"number", vorm->txtVeld, vorm->txtVeld, Filter::Cijfers, QStringLiteral("1006ab\n"), QStringLiteral("1006")},
        {"combo box", vorm->cboVeld, vorm->cboVeld->lineEdit(), Filter::Geen,
         QStringLiteral("Regel een\nRegel twee\n"), QStringLiteral("Regel een Regel twee")},
        {"digits combo box", vorm->cboVeld, vorm->cboVeld->lineEdit(), Filter::Cijfers,
         QStringLiteral("1.250,00 EUR\r\n"), QStringLiteral("125000")},
    };
    for (const auto& weg : wegen) {
        for (const auto& veld : velden) {
            SCOPED_TRACE(std::string(weg.naam) + " into " + veld.naam);
            vorm->filter = veld.filter;
            veld.regel->clear();
            veld.besturing->setFocus();
            weg.plakken(veld.besturing, veld.regel, veld.geplakt);
            EXPECT_EQ(veld.regel->text().toStdString(), veld.tekst.toStdString());
        }
    }
}

// Pasted text as one line: the line ends at the end go, a line break or a
// tab inside becomes a blank.
TEST_F(BesturingTest, GeplakteTekstWordtEenRegel)
{
    const struct {
        const char* geplakt;
        const char* tekst;
    } gevallen[] = {
        {"Jansen BV\n", "Jansen BV"},
        {"Jansen BV\r\n", "Jansen BV"},
        {"Jansen BV\r\n\r\n", "Jansen BV"},
        {"Regel een\rRegel twee", "Regel een Regel twee"},
        {"Regel een\n\nRegel twee", "Regel een  Regel twee"},
        {"Regel een\u2028Regel twee", "Regel een Regel twee"},
        {"Jansen\tBV\t100\r\n", "Jansen BV 100"},
        {"\r\n", ""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.geplakt);
        // Pasted over the whole text, which it replaces.
        vorm->txtVeld->setText(QStringLiteral("Pietersen"));
        vorm->txtVeld->selectAll();
        QApplication::clipboard()->setText(QString::fromUtf8(g.geplakt));
        Klembord::Plakken(vorm->txtVeld);
        EXPECT_EQ(vorm->txtVeld->text().toStdString(), std::string(g.tekst));
    }
}

TEST_F(BesturingTest, KeuzelijstAlsLijst)
{
    auto* lijst = new Keuzelijst(QStringLiteral("cboPeriode"), vorm, Keuzelijst::Stijl::Lijst);
    QStringList log;
    QObject::connect(lijst, &Keuzelijst::Click, lijst, [&] { log << QStringLiteral("Click %1").arg(lijst->Tekst()); });
    lijst->AddItem(QStringLiteral("Januari"), 1);
    lijst->AddItem(QStringLiteral("Februari"), 2);
    EXPECT_EQ(lijst->ListIndex(), -1);
    lijst->Zet_Tekst(QStringLiteral("februari"));
    EXPECT_EQ(lijst->ListIndex(), 1);
    lijst->show();
    typen(lijst, {{Qt::Key_Up}});
    EXPECT_EQ(lijst->ListIndex(), 0);
    EXPECT_EQ(log, QStringList({"Click Februari", "Click Januari"}));
}

// Alt+letter, Ctrl+letter and Alt+digit type nothing into a combo box: not
// into its text, and in the drop-down list style they choose no item by its
// first letter as a plain letter does. Alt+Down still opens the list.
TEST_F(BesturingTest, KeuzelijstAltEnCtrlTypenNiets)
{
    Keuzelijst* bewerkbaar = vorm->cboVeld;
    for (const char* tekst : {"Aap", "Hond", "Kat"})
        bewerkbaar->AddItem(QLatin1String(tekst));
    bewerkbaar->Zet_ListIndex(0);
    auto* lijst = new Keuzelijst(QStringLiteral("cboLijst"), vorm, Keuzelijst::Stijl::Lijst);
    for (const char* tekst : {"Aap", "Hond", "Kat"})
        lijst->AddItem(QLatin1String(tekst));
    lijst->Zet_ListIndex(0);
    lijst->show();

    const QList<Toetsslag> slagen = {{Qt::Key_H, Qt::AltModifier},
                                     {Qt::Key_K, Qt::ControlModifier},
                                     {Qt::Key_2, Qt::AltModifier},
                                     {Qt::Key_H, Qt::ControlModifier | Qt::AltModifier}};
    for (Keuzelijst* box : {bewerkbaar, lijst}) {
        for (const Toetsslag& slag : slagen) {
            SCOPED_TRACE(box->objectName().toStdString() + " " +
                         QKeySequence(slag.toets | slag.stand).toString().toStdString());
            vorm->log.clear();
            typen(box, {slag});
            EXPECT_EQ(box->ListIndex(), 0);
            EXPECT_EQ(box->Tekst(), QStringLiteral("Aap"));
            EXPECT_FALSE(vorm->log.join(QLatin1Char('|')).contains(QLatin1String("KeyPress")));
        }
    }
    // The plain letter does choose in the list style, and Alt+Down opens it.
    typen(lijst, {{Qt::Key_H}});
    EXPECT_EQ(lijst->Tekst(), QStringLiteral("Hond"));
    typen(lijst, {{Qt::Key_Down, Qt::AltModifier}});
    EXPECT_TRUE(lijst->view()->isVisible());
    lijst->hidePopup();
}

// AltGr gives characters on some layouts; it types them through the key
// filter. Under X11 and Wayland it holds neither Ctrl nor Alt, under
// Windows it comes as Ctrl and Alt together with the character.
TEST_F(BesturingTest, AltGrTyptDoorHetFilter)
{
    const struct {
        const char* naam;
        Qt::Key toets;
        Qt::KeyboardModifiers stand;
        Filter filter;
        QString verwacht;
    } gevallen[] = {
        {"AltGr as its own modifier", Qt::Key(0x20AC), Qt::GroupSwitchModifier, Filter::Geen, "1€"},
        {"AltGr as Ctrl and Alt", Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, Filter::Geen, "1€"},
        {"AltGr as Ctrl and Alt, dropped by the digits filter", Qt::Key_E, Qt::ControlModifier | Qt::AltModifier,
         Filter::Cijfers, "1"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        vorm->filter = geval.filter;
        vorm->txtVeld->setText(QStringLiteral("1"));
        vorm->log.clear();
        vorm->txtVeld->setFocus();
        QTest::sendKeyEvent(QTest::Press, vorm->txtVeld, geval.toets, QStringLiteral("€"), geval.stand);
        QTest::sendKeyEvent(QTest::Release, vorm->txtVeld, geval.toets, QStringLiteral("€"), geval.stand);
        EXPECT_EQ(vorm->txtVeld->text(), geval.verwacht);
        EXPECT_TRUE(vorm->log.contains(QStringLiteral("txt KeyPress 8364")));
    }
}

// A menu's access key (Alt and a letter) still opens its menu while a text
// box has the focus.
TEST_F(BesturingTest, AltMetEenLetterOpentHetMenu)
{
    auto* balk = new QMenuBar(vorm);
    QMenu* bestand = balk->addMenu(QStringLiteral("&Bestand"));
    bestand->addAction(QStringLiteral("Afsluiten"));
    vorm->layout()->setMenuBar(balk);
    balk->show();
    QCoreApplication::processEvents();
    vorm->filter = Filter::Geen;
    vorm->txtVeld->setText(QStringLiteral("x"));
    typen(vorm->txtVeld, {{Qt::Key_B, Qt::AltModifier}});
    EXPECT_EQ(QApplication::activePopupWidget(), bestand);
    EXPECT_EQ(vorm->txtVeld->text(), QStringLiteral("x"));
    bestand->close();
}

// ---- entry row -------------------------------------------------------------------

TEST_F(BesturingTest, InvoerregelEnterControleertEnGaatDoor)
{
    Invoerregel rij;
    bool bedragGoed = false;
    QStringList gebeurd;
    rij.Veld(vorm->txtVeld, [&] { gebeurd << QStringLiteral("controle"); return bedragGoed; }, vorm->cboVeld);
    rij.Veld(vorm->cboVeld, {}, [&] { gebeurd << QStringLiteral("toevoegen"); });

    // Enter with a modifier does nothing; a failing check keeps the focus.
    typen(vorm->txtVeld, {{Qt::Key_Return, Qt::ShiftModifier},
                          {Qt::Key_Return, Qt::ControlModifier},
                          {Qt::Key_Return, Qt::AltModifier},
                          {Qt::Key_Return}});
    EXPECT_EQ(gebeurd, QStringList({"controle"}));
    EXPECT_TRUE(vorm->txtVeld->hasFocus());

    bedragGoed = true;
    typen(vorm->txtVeld, {{Qt::Key_Enter, Qt::KeypadModifier}});
    EXPECT_TRUE(vorm->cboVeld->hasFocus());
    QTest::keyClick(vorm->cboVeld, Qt::Key_Return);
    EXPECT_EQ(gebeurd, QStringList({"controle", "controle", "toevoegen"}));
}

// ---- buttons -------------------------------------------------------------------

TEST_F(BesturingTest, KnoppenKlikken)
{
    auto* chk = new Vinkvak(QStringLiteral("SP"), vorm);
    auto* opt1 = new Keuzerondje(QStringLiteral("Een"), vorm);
    auto* opt2 = new Keuzerondje(QStringLiteral("Twee"), vorm);
    auto* cmd = new Opdrachtknop(QStringLiteral("OK"), vorm);
    QStringList log;
    QObject::connect(chk, &Vinkvak::Click, chk, [&] { log << QStringLiteral("chk %1").arg(chk->Value()); });
    QObject::connect(opt1, &Keuzerondje::Click, opt1, [&] { log << QStringLiteral("opt1"); });
    QObject::connect(opt2, &Keuzerondje::Click, opt2, [&] { log << QStringLiteral("opt2"); });
    QObject::connect(cmd, &Opdrachtknop::Click, cmd, [&] { log << QStringLiteral("cmd"); });
    chk->show();
    opt1->show();
    opt2->show();
    cmd->show();

    chk->Zet_Value(1);
    chk->Zet_Value(1);
    typen(chk, {{Qt::Key_Space}});
    opt1->Zet_Value(true);
    typen(opt2, {{Qt::Key_Space}});
    typen(cmd, {{Qt::Key_Return}, {Qt::Key_Return, Qt::ShiftModifier}});
    EXPECT_EQ(log, QStringList({"chk 1", "chk 0", "opt1", "opt2", "cmd"}));
    EXPECT_FALSE(opt1->Value());
}

}  // namespace
