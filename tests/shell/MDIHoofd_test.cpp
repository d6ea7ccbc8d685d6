// The main window: caption, closing with the exit question, the window
// arrangements and list, the clipboard commands, the status bar.
#include "HoofdTest.h"

#include "core/Programma.h"
#include "platform/Formulier.h"
#include "platform/Melding.h"
#include "shell/frmInfo.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A child window standing for an entry form; it may refuse to close.
class Kind : public QWidget {
public:
    // The title becomes the window title; weigeren decides whether closeEvent lets the window
    // close.
    explicit Kind(const QString& titel, bool weigeren = false) : weigeren_(weigeren) { setWindowTitle(titel); }
    int gevraagd = 0;

protected:
    // Counts every close request in gevraagd, refused or not. With weigeren_ set, it ignores the
    // event so the subwindow stays open; otherwise the event keeps its default accepted state and
    // the window closes.
    void closeEvent(QCloseEvent* event) override
    {
        ++gevraagd;
        if (weigeren_)
            event->ignore();
    }

private:
    bool weigeren_;
};

// A form of the program standing for an entry form: with a question, its
// closing asks it (Ja, Nee or Annuleren), and Annuleren keeps it open.
class Invoer : public Formulier {
public:
    // An empty vraag means closing this form asks nothing.
    Invoer(Weergave weergave, QString vraag) : Formulier(weergave), vraag_(std::move(vraag)) {}

protected:
    // Returns true at once for an empty vraag_, without showing a message. Otherwise it asks
    // through Melding::Toon, so in these tests the answer is taken from meldingen.antwoorden and
    // the text is recorded. Ja and Nee both allow closing; only Annuleren refuses.
    bool Mag_Sluiten() override
    {
        return vraag_.isEmpty() || Melding::Toon(vraag_, Melding::Stijl::Informatie, Melding::Knoppen::JaNeeAnnuleren,
                                                 QString(), this) != Melding::Antwoord::Annuleren;
    }

private:
    QString vraag_;
};

class HoofdschermTest : public HoofdTest {
protected:
    // An Invoer loaded through the window registry and shown.
    static Invoer* openen(const QString& naam, Formulier::Weergave weergave, const QString& vraag = QString())
    {
        // The lambda captures weergave and vraag by value, so each form made by this factory keeps
        // its own question. The static_cast relies on Laden returning the object this factory just
        // made.
        Vensters::Registreren(naam, [weergave, vraag] { return new Invoer(weergave, vraag); });
        auto* vorm = static_cast<Invoer*>(Vensters::Laden(naam));
        vorm->Tonen();
        return vorm;
    }

    // hoofdLaden alone leaves the window hidden (see LadenToontDeSplashEnSluitHem). The fixed
    // 900x700 size gives the arrangement tests a non-empty viewport to lay subwindows out in.
    MDIHoofd* tonen()
    {
        MDIHoofd* hoofd = hoofdLaden();
        hoofd->resize(900, 700);
        hoofd->show();
        return hoofd;
    }

    // The subwindow wraps inhoud; the size is set before showing so the arrangement tests start
    // from a known geometry.
    static QMdiSubWindow* kindOpenen(MDIHoofd* hoofd, QWidget* inhoud, QSize maat = {200, 150})
    {
        QMdiSubWindow* kind = hoofd->werkvlak()->addSubWindow(inhoud);
        kind->resize(maat);
        kind->show();
        return kind;
    }

    // Returns false if the window did not become active within the wait's timeout. Callers assert
    // on it because the caption and clipboard checks depend on which window is active or has
    // focus.
    static bool activeren(QWidget* venster)
    {
        venster->show();
        venster->activateWindow();
        return QTest::qWaitForWindowActive(venster);
    }

    // Builds the expected caption: the program name, the version text, " - " and the
    // administration name. With an empty name the caption ends in " - ".
    static QString bijschrift(const QString& naam)
    {
        return QStringLiteral("Tallo Account Client 2018 ") + Init::Versie_Tekst() + QStringLiteral(" - ") + naam;
    }
};

}  // namespace

TEST_F(HoofdschermTest, BijschriftBijLadenZonderEnMetAdministratie)
{
    MDIHoofd* hoofd = hoofdLaden();
    EXPECT_EQ(hoofd->windowTitle(), bijschrift(QString()));
    // The version text must be digits, a dot, digits, a dot and exactly two digits.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d\\d$")).match(Init::Versie_Tekst()).hasMatch());

    // Unloads every form and processes pending events, so the next hoofdLaden builds its caption
    // with administration 7 present.
    Vensters::Alle_Verwijderen();
    Verwerken();
    administratieToevoegen(7, QStringLiteral("Bakkerij Jansen"));
    hoofd = hoofdLaden();
    EXPECT_EQ(hoofd->windowTitle(), bijschrift(QStringLiteral("Bakkerij Jansen")));
}

// The caption follows the current administration when the main window is
// activated from another form of the program, not when the user comes back
// from a window that is not one of its forms (a message box).
TEST_F(HoofdschermTest, BijschriftBijActiveringVanuitEenFormulier)
{
    administratieToevoegen(7, QStringLiteral("Bakkerij Jansen"));
    MDIHoofd* hoofd = tonen();
    ASSERT_TRUE(activeren(hoofd));
    EXPECT_EQ(hoofd->windowTitle(), bijschrift(QStringLiteral("Bakkerij Jansen")));

    // Renames the administration directly in the central database, so the new name can only reach
    // the caption if the main window reads it again.
    Init::Database_Centraal.uitvoeren(QStringLiteral("UPDATE tblRelatie SET Naam = 'Slagerij Smit' WHERE Nummer = 7"));
    // A plain widget that is not loaded through Vensters, standing for a message box.
    QWidget vreemd;
    vreemd.resize(200, 100);
    ASSERT_TRUE(activeren(&vreemd));
    ASSERT_TRUE(activeren(hoofd));
    // Coming back from the foreign widget leaves the old name in the caption.
    EXPECT_EQ(hoofd->windowTitle(), bijschrift(QStringLiteral("Bakkerij Jansen")));

    // frmInfo is loaded through the registry, so returning from it counts as activation from a
    // form and rereads the name.
    QWidget* info = Vensters::Laden(QStringLiteral("frmInfo"));
    ASSERT_TRUE(activeren(info));
    ASSERT_TRUE(activeren(hoofd));
    EXPECT_EQ(hoofd->windowTitle(), bijschrift(QStringLiteral("Slagerij Smit")));
}

TEST_F(HoofdschermTest, AfsluitenMetJaBeeindigtHetProgramma)
{
    administratieToevoegen(7, QStringLiteral("Bakkerij Jansen"));
    MDIHoofd* hoofd = tonen();
    // A plain QWidget child has no closing question of its own.
    kindOpenen(hoofd, new Kind(QStringLiteral("Verkoopboek")));
    meldingen.antwoorden = {Melding::Antwoord::Ja};

    // Triggers the same action the menu item does.
    hoofd->Menu(QStringLiteral("mnuAfsluiten"))->trigger();

    // Only the exit question appears: the Kind child closes without asking anything.
    ASSERT_EQ(meldingen.berichten.size(), 1);
    const Melding::Bericht& vraag = meldingen.berichten.first();
    EXPECT_EQ(vraag.tekst, "Wilt u Tallo Account Client 2018 verlaten ?");
    EXPECT_EQ(vraag.titel, "Tallo Account Client 2018");
    EXPECT_EQ(vraag.stijl, Melding::Stijl::Informatie);
    EXPECT_EQ(vraag.knoppen, Melding::Knoppen::JaNee);
    // With Ja, the program has ended and the central database is closed as well.
    EXPECT_TRUE(Programma::Beeindigd());
    EXPECT_FALSE(Init::Database_Centraal.isOpen());
}

// Leaving the program asks the open forms first, the last opened first,
// whether inside the main window or in a window of their own; nothing closes
// before the exit question, so after its No every window is still there.
// A form whose user keeps his changes (Annuleren) stops the exit before the
// exit question, and the forms opened before it are not asked.
TEST_F(HoofdschermTest, AfsluitenVraagtEerstDeFormulierenEnSluitNiets)
{
    using Melding::Antwoord;
    // antwoorden are consumed in the order the questions come; gevraagd lists the expected message
    // texts in that order.
    const struct {
        const char* naam;
        QList<Antwoord> antwoorden;
        QStringList gevraagd;
        bool beeindigd;
    } gevallen[] = {
        {"Nee op de afsluitvraag", {Antwoord::Nee, Antwoord::Ja, Antwoord::Nee, Antwoord::Nee},
         {"Kas gewijzigd", "Debiteur gewijzigd", "Verkoop gewijzigd", "Wilt u Tallo Account Client 2018 verlaten ?"},
         false},
        {"Annuleren bij een formulier", {Antwoord::Nee, Antwoord::Annuleren},
         {"Kas gewijzigd", "Debiteur gewijzigd"}, false},
        {"Ja op de afsluitvraag", {Antwoord::Ja, Antwoord::Nee, Antwoord::Ja, Antwoord::Ja},
         {"Kas gewijzigd", "Debiteur gewijzigd", "Verkoop gewijzigd", "Wilt u Tallo Account Client 2018 verlaten ?"},
         true},
    };
    // Case by case: Kas, opened last, is asked first, then Debiteur in its own window, then
    // Verkoop. Overzicht has no question, so nothing is shown for it. In the second case Annuleren
    // at Debiteur stops everything: Verkoop is never asked and no exit question follows.
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        MDIHoofd* hoofd = tonen();
        // QPointer turns to null if a form is deleted, so the check below reports a missing form
        // instead of touching freed memory.
        const QList<QPointer<Invoer>> vormen = {
            openen(QStringLiteral("Verkoopboek"), Formulier::Weergave::Kind, QStringLiteral("Verkoop gewijzigd")),
            openen(QStringLiteral("Debiteur"), Formulier::Weergave::Eigen, QStringLiteral("Debiteur gewijzigd")),
            openen(QStringLiteral("Overzicht"), Formulier::Weergave::Kind),
            openen(QStringLiteral("Kas"), Formulier::Weergave::Kind, QStringLiteral("Kas gewijzigd")),
        };
        // Drops any messages from opening, so only the closing questions are compared.
        meldingen.berichten.clear();
        meldingen.antwoorden = g.antwoorden;

        // Closes the main window the way the user would, through its close event rather than a
        // menu item.
        hoofd->close();
        Verwerken();

        EXPECT_EQ(meldingen.teksten(), g.gevraagd);
        EXPECT_EQ(Programma::Beeindigd(), g.beeindigd);
        // After Ja the program has ended and the forms are gone, so the loop stops. That is why
        // the Ja case must be last in gevallen.
        if (g.beeindigd)
            break;
        EXPECT_TRUE(hoofd->isVisible());
        for (const QPointer<Invoer>& vorm : vormen) {
            ASSERT_FALSE(vorm.isNull());
            EXPECT_TRUE(Vensters::Geladen().contains(vorm)) << vorm->objectName().toStdString();
            EXPECT_TRUE(vorm->isVisible()) << vorm->objectName().toStdString();
        }
        // Three subwindows: the forms shown as Kind. Debiteur is shown as Eigen and lives in a
        // window of its own.
        EXPECT_EQ(hoofd->werkvlak()->subWindowList().size(), 3);
        // Unloads every form so the next case opens its four forms from scratch.
        Vensters::Alle_Verwijderen();
        Verwerken();
    }
}

TEST_F(HoofdschermTest, BovenElkaarEnNaastElkaarVullenHetWerkvlak)
{
    MDIHoofd* hoofd = tonen();
    QMdiSubWindow* een = kindOpenen(hoofd, new Kind(QStringLiteral("Een")));
    QMdiSubWindow* twee = kindOpenen(hoofd, new Kind(QStringLiteral("Twee")));
    // The viewport is the area the subwindows are laid out in, so the expected rectangles are
    // taken from it.
    const QRect vlak = hoofd->werkvlak()->viewport()->rect();
    // Integer division: a height of 601 gives 300 for the top window, and the lower one takes the
    // remaining 301.
    const int helft = vlak.height() / 2;

    hoofd->Menu(QStringLiteral("mnuWTile"))->trigger();
    // The active window goes on top.
    EXPECT_EQ(twee->geometry(), QRect(0, 0, vlak.width(), helft));
    EXPECT_EQ(een->geometry(), QRect(0, helft, vlak.width(), vlak.height() - helft));

    // Side by side, the active window goes on the left; the right window takes the remainder of an
    // odd width.
    hoofd->Menu(QStringLiteral("mnuWNaast"))->trigger();
    const int breedte = vlak.width() / 2;
    EXPECT_EQ(twee->geometry(), QRect(0, 0, breedte, vlak.height()));
    EXPECT_EQ(een->geometry(), QRect(breedte, 0, vlak.width() - breedte, vlak.height()));

    // A maximised window takes part at its normal size.
    een->showMaximized();
    // Tiling restores the maximised window first, so the two windows together fill exactly the
    // viewport height.
    hoofd->Menu(QStringLiteral("mnuWTile"))->trigger();
    EXPECT_FALSE(een->isMaximized());
    EXPECT_EQ(een->width(), vlak.width());
    EXPECT_EQ(een->height() + twee->height(), vlak.height());
}

TEST_F(HoofdschermTest, PictogrammenSchikkenZetMinimaleVenstersOnderaan)
{
    MDIHoofd* hoofd = tonen();
    QMdiSubWindow* open = kindOpenen(hoofd, new Kind(QStringLiteral("Open")));
    QMdiSubWindow* een = kindOpenen(hoofd, new Kind(QStringLiteral("Een")));
    QMdiSubWindow* twee = kindOpenen(hoofd, new Kind(QStringLiteral("Twee")));
    // Both windows are minimised and then moved to scattered places, so the arrangement has to
    // move them.
    een->showMinimized();
    twee->showMinimized();
    een->move(300, 40);
    twee->move(20, 200);
    const QRect vlak = hoofd->werkvlak()->viewport()->rect();

    // Minimised windows line up along the bottom edge in opening order, not by position. Twee was
    // left of een (x 20 against 300), yet een ends at x 0 and twee right after it at een's width.
    hoofd->Menu(QStringLiteral("mnuWArrange"))->trigger();
    EXPECT_EQ(een->pos(), QPoint(0, vlak.height() - een->height()));
    EXPECT_EQ(twee->pos(), QPoint(een->width(), vlak.height() - twee->height()));

    // Tiling leaves the row of minimised windows free.
    hoofd->Menu(QStringLiteral("mnuWTile"))->trigger();
    // The only window that is not minimised fills the full width, and the height above the row of
    // minimised windows.
    EXPECT_EQ(open->geometry(), QRect(0, 0, vlak.width(), vlak.height() - een->height()));
    EXPECT_TRUE(een->isMinimized());
}

TEST_F(HoofdschermTest, VensterMenuToontDeOpenKindvensters)
{
    MDIHoofd* hoofd = tonen();
    QMdiSubWindow* een = kindOpenen(hoofd, new Kind(QStringLiteral("Verkoopboek")));
    QMdiSubWindow* twee = kindOpenen(hoofd, new Kind(QStringLiteral("Bank & Giro")));
    // Makes the second window the active one, so its entry should carry the check mark.
    hoofd->werkvlak()->setActiveSubWindow(twee);
    QMenu* venster = hoofd->Submenu(QStringLiteral("mnuWindow"));

    // Emitting aboutToShow fills the window list just as opening the menu would, without showing
    // the menu.
    Q_EMIT venster->aboutToShow();
    QStringList regels;
    QList<bool> aangevinkt;
    // Skips the first four actions, the menu's fixed entries; the window list starts after them
    // with a separator.
    for (QAction* actie : venster->actions().mid(4)) {
        regels << (actie->isSeparator() ? QStringLiteral("-") : actie->text());
        aangevinkt << actie->isChecked();
    }
    // Entries are numbered &1, &2 in opening order. An '&' in a title is doubled so it is shown
    // rather than taken as a mnemonic.
    EXPECT_EQ(regels, (QStringList{"-", "&1 Verkoopboek", "&2 Bank && Giro"}));
    EXPECT_EQ(aangevinkt, (QList<bool>{false, false, true}));

    // Index 5 is the first window entry: index 4 is the separator.
    venster->actions().at(5)->trigger();
    EXPECT_EQ(hoofd->werkvlak()->currentSubWindow(), een);

    // Opened again, the list is made afresh.
    een->close();
    Verwerken();
    Q_EMIT venster->aboutToShow();
    // Four fixed entries, the separator and one window. The remaining window is renumbered &1,
    // showing the list is rebuilt rather than extended.
    EXPECT_EQ(venster->actions().size(), 6);
    EXPECT_EQ(venster->actions().last()->text(), "&1 Bank && Giro");
}

TEST_F(HoofdschermTest, KnippenKopierenPlakkenOpHetTekstvakVanHetActieveKindvenster)
{
    MDIHoofd* hoofd = tonen();
    // The main window must be active for setFocus inside the child to take effect.
    ASSERT_TRUE(activeren(hoofd));
    auto* formulier = new QWidget;
    auto* txtNaam = new QLineEdit(QStringLiteral("Hallo wereld"), formulier);
    auto* grid = new QTableView(formulier);
    auto* knop = new QPushButton(QStringLiteral("OK"), formulier);
    auto* indeling = new QVBoxLayout(formulier);
    indeling->addWidget(txtNaam);
    indeling->addWidget(grid);
    indeling->addWidget(knop);
    // 300x250 leaves room for the three widgets in the layout.
    QMdiSubWindow* kind = kindOpenen(hoofd, formulier, {300, 250});
    hoofd->werkvlak()->setActiveSubWindow(kind);
    QClipboard* klembord = QGuiApplication::clipboard();

    txtNaam->setFocus();
    // Start 6, length 6 selects "wereld" in "Hallo wereld".
    txtNaam->setSelection(6, 6);
    // Calls the slot directly; elsewhere the same command runs through its menu action, so both
    // paths are covered.
    hoofd->mnuKopieren_Click();
    EXPECT_EQ(klembord->text(), "wereld");
    EXPECT_EQ(txtNaam->text(), "Hallo wereld");

    // The selection survives the copy, so cutting takes "wereld" again and leaves "Hallo ".
    hoofd->mnuKnippen_Click();
    EXPECT_EQ(klembord->text(), "wereld");
    EXPECT_EQ(txtNaam->text(), "Hallo ");

    txtNaam->selectAll();
    hoofd->Menu(QStringLiteral("mnuPlakken"))->trigger();
    EXPECT_EQ(txtNaam->text(), "wereld");

    // An empty clipboard pastes an empty text over the selection.
    klembord->clear();
    // Start 0, length 3 selects "wer" in "wereld"; pasting the empty clipboard removes it and
    // leaves "eld".
    txtNaam->setSelection(0, 3);
    hoofd->mnuPlakken_Click();
    EXPECT_EQ(txtNaam->text(), "eld");

    // A grid or a button has no text: cut and copy only empty the
    // clipboard, paste does nothing.
    for (QWidget* zonderTekst : {static_cast<QWidget*>(grid), static_cast<QWidget*>(knop)}) {
        zonderTekst->setFocus();
        klembord->setText(QStringLiteral("iets"));
        hoofd->mnuKnippen_Click();
        // Cutting with focus on a widget without text clears the clipboard, rather than leaving
        // the previous text there.
        EXPECT_TRUE(klembord->text().isEmpty());
        klembord->setText(QStringLiteral("iets"));
        hoofd->mnuKopieren_Click();
        EXPECT_TRUE(klembord->text().isEmpty());
        hoofd->mnuPlakken_Click();
        // Paste goes only to the widget with focus, so the text box keeps "eld".
        EXPECT_EQ(txtNaam->text(), "eld");
    }
}

TEST_F(HoofdschermTest, KlembordOpKeuzelijstWachtwoordEnAlleenLezen)
{
    MDIHoofd* hoofd = tonen();
    ASSERT_TRUE(activeren(hoofd));
    auto* formulier = new QWidget;
    auto* cboRelatie = new QComboBox(formulier);
    cboRelatie->setEditable(true);
    cboRelatie->setEditText(QStringLiteral("1400 Kas"));
    auto* txtWachtwoord = new QLineEdit(QStringLiteral("geheim"), formulier);
    txtWachtwoord->setEchoMode(QLineEdit::Password);
    auto* txtVast = new QLineEdit(QStringLiteral("vast"), formulier);
    txtVast->setReadOnly(true);
    auto* indeling = new QVBoxLayout(formulier);
    indeling->addWidget(cboRelatie);
    indeling->addWidget(txtWachtwoord);
    indeling->addWidget(txtVast);
    hoofd->werkvlak()->setActiveSubWindow(kindOpenen(hoofd, formulier, {300, 250}));
    QClipboard* klembord = QGuiApplication::clipboard();

    cboRelatie->setFocus();
    // Start 5, length 3 selects "Kas" in "1400 Kas"; cutting leaves "1400 ", and pasting over
    // "1400" then gives "Kas ".
    cboRelatie->lineEdit()->setSelection(5, 3);
    hoofd->mnuKnippen_Click();
    EXPECT_EQ(klembord->text(), "Kas");
    EXPECT_EQ(cboRelatie->currentText(), "1400 ");
    cboRelatie->lineEdit()->setSelection(0, 4);
    hoofd->mnuPlakken_Click();
    EXPECT_EQ(cboRelatie->currentText(), "Kas ");

    // A password never goes onto the clipboard.
    txtWachtwoord->setFocus();
    txtWachtwoord->selectAll();
    hoofd->mnuKopieren_Click();
    // The clipboard held "Kas" before, so copying from the password field clears it rather than
    // leaving the old text.
    EXPECT_TRUE(klembord->text().isEmpty());
    hoofd->mnuKnippen_Click();
    EXPECT_TRUE(klembord->text().isEmpty());
    // Cut on a password field removes nothing from the field.
    EXPECT_EQ(txtWachtwoord->text(), "geheim");

    // A read-only field can be copied from but not changed.
    txtVast->setFocus();
    txtVast->selectAll();
    // On a read-only field, cut acts as copy: the clipboard gets the text and the field is
    // unchanged.
    hoofd->mnuKnippen_Click();
    EXPECT_EQ(klembord->text(), "vast");
    EXPECT_EQ(txtVast->text(), "vast");
    klembord->setText(QStringLiteral("nieuw"));
    txtVast->selectAll();
    hoofd->mnuPlakken_Click();
    EXPECT_EQ(txtVast->text(), "vast");
}

TEST_F(HoofdschermTest, StatusbalkMetVijfPanelen)
{
    MDIHoofd* hoofd = hoofdLaden();
    // Panels are numbered from 1 and there are exactly five: number 6 returns nullptr.
    ASSERT_NE(hoofd->Paneel(5), nullptr);
    EXPECT_EQ(hoofd->Paneel(6), nullptr);
    EXPECT_EQ(hoofd->Paneel(1)->text(), "INS");
    EXPECT_EQ(hoofd->Paneel(2)->text(), "NUM");
    EXPECT_EQ(hoofd->Paneel(3)->text(), "CAPS");
    EXPECT_EQ(hoofd->Paneel(4)->toolTip(), "Datum");
    EXPECT_EQ(hoofd->Paneel(5)->toolTip(), "Tijd");
    // Date as dd-mm-yyyy, time as hh:mm.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d-\\d\\d-\\d{4}$")).match(hoofd->Paneel(4)->text()).hasMatch());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(hoofd->Paneel(5)->text()).hasMatch());
}

namespace {

// A platform whose printer dialog fails.
class KapottePrinter final : public Melding::Afhandeling {
public:
    // Counts the calls to printerInstellen.
    int gevraagd = 0;
    // Any message fails the test: a printer error must be passed over silently.
    Melding::Antwoord toon(const Melding::Bericht&, QWidget*) override
    {
        ADD_FAILURE() << "no message expected";
        return Melding::Antwoord::OK;
    }
    QString invoer(const QString&, const QString&, const QString&) override { return {}; }
    QString bestandOpenen(const QString&, const QString&, const QString&) override { return {}; }
    int modaal(QDialog*, QWidget*) override { return 0; }
    bool printerInstellen(QWidget*) override
    {
        ++gevraagd;
        // Throws to simulate a failing printer dialog; the menu command must catch it.
        throw std::runtime_error("geen printer");
    }
};

}  // namespace

TEST_F(HoofdschermTest, PrinterinstellingenZwijgtBijFouten)
{
    MDIHoofd* hoofd = hoofdLaden();
    KapottePrinter printer;
    Melding::Installeren(&printer);
    EXPECT_NO_THROW(hoofd->Menu(QStringLiteral("mnuPrinter"))->trigger());
    // Puts the fixture's recorder back. printer is a local, so leaving it installed would leave a
    // pointer to a destroyed object once the test ends.
    Melding::Installeren(&meldingen);
    // The dialog was tried exactly once; the failure is not retried.
    EXPECT_EQ(printer.gevraagd, 1);
}

TEST_F(HoofdschermTest, InfoOpentHetInfovensterZonderEigenaar)
{
    MDIHoofd* hoofd = tonen();
    hoofd->Menu(QStringLiteral("mnuInfo"))->trigger();
    QWidget* info = Vensters::Zoeken(QStringLiteral("frmInfo"));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    EXPECT_TRUE(info->isWindow());
    // No parent widget: the info window is a top-level window of its own and not modal.
    EXPECT_EQ(info->parentWidget(), nullptr);
    EXPECT_FALSE(info->isModal());
}

// Loading shows the splash window and unloads it again before the main
// window itself is shown.
TEST_F(HoofdschermTest, LadenToontDeSplashEnSluitHem)
{
    struct Teller : QObject {
        int getoond = 0;
        // Counts Show events of the object named frmSplash and returns false, so every event still
        // reaches its target.
        bool eventFilter(QObject* object, QEvent* event) override
        {
            if (event->type() == QEvent::Show && object->objectName() == QStringLiteral("frmSplash"))
                ++getoond;
            return false;
        }
    } teller;
    // An application-wide filter sees the splash window being shown during hoofdLaden.
    qApp->installEventFilter(&teller);
    MDIHoofd* hoofd = hoofdLaden();
    qApp->removeEventFilter(&teller);

    // Shown once and already unloaded, while the main window is still hidden after loading.
    EXPECT_EQ(teller.getoond, 1);
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmSplash")), nullptr);
    EXPECT_FALSE(hoofd->isVisible());
}
