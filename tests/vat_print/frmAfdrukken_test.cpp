// The journal print dialog: the preset period, the record selection that
// each journal and choice prints with, the period, year and account checks.
#include "common/TalloTest.h"

#include "core/Init.h"
#include "core/Teksten.h"
#include "platform/Database.h"
#include "platform/Rapport.h"
#include "platform/RapportDocument.h"
#include "platform/Vensters.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Tekstvak.h"
#include "platform/controls/Toetsen.h"
#include "shell/frmList.h"
#include "vat_print/frmAfdrukken.h"
#include "platform/controls/Knoppen.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QSignalBlocker>
#include <QTest>
#include <QTextDocument>

namespace {

// Fixture for the print dialog: administration 12, a fixed clock, and three ledger accounts (800,
// 8000 and 8100) for the account box.
class frmAfdrukkenTest : public TalloTest {
protected:
    void SetUp() override
    {
        TalloTest::SetUp();
        Mappen_En_Hoofddatabase();
        Administratie_Maken(12, QStringLiteral("Twaalf"));
        // With the clock at 15 January 2013, the preset period is December 2012.
        vandaag(QDate(2013, 1, 15));
        // Three accounts plus the "<Alles>" entry give the four list items expected by the preset
        // test.
        for (int nummer : {800, 8000, 8100})
            Init::Database_Administratie.uitvoeren(
                QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, Klantnr) "
                               "VALUES ('Grootboekrekening', ?, ?, ?)"),
                {nummer, QStringLiteral("Rekening %1").arg(nummer), Init::Klantnr});
    }

    static void vandaag(const QDate& datum)
    {
        // The clock is replaced by a lambda that holds the date by value and always answers noon
        // on that day.
        Init::Klok_Zetten([datum] { return QDateTime(datum, QTime(12, 0)); });
    }

    // Opened as a journal overview's print command opens it.
    frmAfdrukken* openen(const QString& letter, const QString& naam, const QString& soort)
    {
        // The dialog is unloaded first, so that each call works on a freshly loaded dialog even
        // inside the test loops.
        Vensters::Ontladen(QStringLiteral("frmAfdrukken"));
        auto* venster = Vensters::Laden<frmAfdrukken>(QStringLiteral("frmAfdrukken"));
        EXPECT_NE(venster, nullptr);
        // The journal name, the letter and the period kind are set before showing, the way the
        // overview passes them. Kind "1" is month, "2" is quarter and "3" is year, as the tests
        // show.
        venster->Zetten("txtSysteem", naam);
        venster->Zetten("txtDagboektype", letter);
        venster->Zetten("txtPeriode", soort);
        venster->Tonen();
        // The dialog is made the active window so that focus and simulated keys reach its fields.
        QApplication::setActiveWindow(venster);
        return venster;
    }

    void afdrukken(frmAfdrukken* v) { v->Toolbar1->Knop(QStringLiteral("Afdrukken"))->trigger(); }

    // Typed over the box's text, as after tabbing into it.
    static void typen(Keuzelijst* veld, const QString& tekst)
    {
        veld->setFocus();
        // Selecting all first makes the simulated keys replace the current text instead of adding
        // to it.
        veld->lineEdit()->selectAll();
        QTest::keyClicks(veld, tekst);
    }
};

// On 15 January the preset is December 2012. On 10 February, the quarter before the first quarter
// of 2013 is quarter 4 of 2012. A year print hides the period box and presets 2012.
TEST_F(frmAfdrukkenTest, PresetPeriodIsThePeriodBeforeToday)
{
    auto* maand = openen("V", "Verkoopboek", "1");
    EXPECT_EQ(maand->windowTitle(), QStringLiteral("Afdrukken Verkoopboek"));
    EXPECT_EQ(maand->cboPeriode->Tekst(), QStringLiteral("December"));
    EXPECT_EQ(maand->txtJaar->text(), QStringLiteral("2012"));
    EXPECT_EQ(maand->lblfields[0]->text(), QStringLiteral("Maand"));
    EXPECT_EQ(maand->cboGrootboekrekening->Tekst(), QStringLiteral("<Alles>"));
    EXPECT_EQ(maand->cboGrootboekrekening->ListCount(), 4);

    vandaag(QDate(2013, 2, 10));
    auto* kwartaal = openen("I", "Inkoopboek", "2");
    EXPECT_EQ(kwartaal->cboPeriode->Tekst(), QStringLiteral("Kwartaal 4"));
    EXPECT_EQ(kwartaal->txtJaar->text(), QStringLiteral("2012"));

    auto* jaar = openen("K", "Kasboek", "3");
    EXPECT_TRUE(jaar->cboPeriode->isHidden());
    EXPECT_EQ(jaar->txtJaar->text(), QStringLiteral("2012"));
}

// The proposed period is highlighted when the dialog opens: typing another
// period replaces it.
TEST_F(frmAfdrukkenTest, TypingReplacesTheProposedPeriod)
{
    const struct {
        const char* soort;
        const char* voorstel;
        const char* getypt;
        const char* gekozen;
    } gevallen[] = {{"1", "December", "november", "November"}, {"2", "Kwartaal 4", "kwartaal 2", "Kwartaal 2"}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.soort);
        frmAfdrukken* v = openen("V", "Verkoopboek", QLatin1String(g.soort));
        EXPECT_TRUE(v->cboPeriode->hasFocus());
        EXPECT_EQ(v->cboPeriode->SelText(), QLatin1String(g.voorstel));
        QTest::keyClicks(v->cboPeriode, QLatin1String(g.getypt));
        EXPECT_EQ(v->cboPeriode->Tekst(), QLatin1String(g.gekozen));
        EXPECT_GE(v->cboPeriode->ListIndex(), 0);
    }
}

struct Afdruk {
    const char* letter;
    const char* naam;
    const char* soort;
    const char* sjabloon;
    const char* periode;  // the period part of the selection
};

TEST_F(frmAfdrukkenTest, EachJournalPrintsItsTemplateWithItsSelection)
{
    // A month adds one Month test, a quarter a range over three months, and a year print only the
    // Year test. The strings are compared exactly, including the missing space in
    // "Month({tblKop.Datum})<= 12".
    const Afdruk gevallen[] = {
        {"V", "Verkoopboek", "1", "verkoopboek.rpt", "Month({tblKop.Datum}) = 12 And Year({tblKop.Datum}) = 2012"},
        {"I", "Inkoopboek", "2", "inkoopboek.rpt",
         "Month({tblKop.Datum}) >= 10 And Month({tblKop.Datum})<= 12 And Year({tblKop.Datum}) = 2012"},
        {"K", "Kasboek", "3", "kasboek.rpt", "Year({tblKop.Datum}) = 2012"},
        {"B", "Bankboek", "1", "bankboek.rpt", "Month({tblKop.Datum}) = 12 And Year({tblKop.Datum}) = 2012"},
        {"G", "Giroboek", "2", "giroboek.rpt",
         "Month({tblKop.Datum}) >= 10 And Month({tblKop.Datum})<= 12 And Year({tblKop.Datum}) = 2012"},
    };
    for (const Afdruk& g : gevallen) {
        SCOPED_TRACE(g.letter);
        // Recorded requests build up over the loop, so they are cleared for every journal.
        rapporten.verzoeken.clear();
        auto* v = openen(QLatin1String(g.letter), QLatin1String(g.naam), QLatin1String(g.soort));
        afdrukken(v);
        ASSERT_EQ(rapporten.verzoeken.size(), 1) << meldingen.teksten().join(QLatin1Char('\n')).toStdString();
        const Rapport::Verzoek& r = rapporten.verzoeken.first();
        EXPECT_EQ(r.sjabloon, QLatin1String(g.sjabloon));
        EXPECT_EQ(r.titel, QStringLiteral("Afdrukken ") + QLatin1String(g.naam));
        // The report receives the administration's name through the ADMINISTRATIE formula.
        EXPECT_EQ(r.formules, (QList<Rapport::Formule>{{QStringLiteral("ADMINISTRATIE"), QStringLiteral("Twaalf")}}));
        EXPECT_EQ(r.selectie, QStringLiteral("{tblKop.DagboekType} = \"%1\" AND {tblKop.Klantnr} = 12 AND %2")
                                  .arg(QLatin1String(g.letter), QLatin1String(g.periode)));
        EXPECT_TRUE(Vensters::Zoeken(QStringLiteral("frmAfdrukken"))) << "the dialog stays open";
    }
    EXPECT_TRUE(meldingen.berichten.isEmpty());
}

TEST_F(frmAfdrukkenTest, PrintedReportHoldsOnlyTheChosenPeriodAndAccount)
{
    // Each booked line has amount 10 and the description "regel", then the date, then the account,
    // so the report text shows which rows got through.
    const auto regel = [](const char* type, const char* datum, int rekening, int klantnr) {
        Init::Database_Administratie.uitvoeren(
            QStringLiteral("INSERT INTO tblKop (Dagboektype, Datum, Omschrijving, Grootboekrekening, BedragInclBTW, Klantnr) "
                           "VALUES (?, ?, ?, ?, 10, ?)"),
            {QLatin1String(type), QLatin1String(datum), QStringLiteral("regel %1 %2").arg(QLatin1String(datum)).arg(rekening),
             rekening, klantnr});
    };
    // Only the first row matches. The others differ in account (800), month (April), journal (I)
    // or customer number (13).
    regel("V", "2012-03-01", 8000, 12);
    regel("V", "2012-03-31", 800, 12);
    regel("V", "2012-04-01", 8000, 12);
    regel("I", "2012-03-05", 8000, 12);
    regel("V", "2012-03-06", 8000, 13);

    auto* v = openen("V", "Verkoopboek", "1");
    // List index 2 is March, counting from zero at January.
    v->cboPeriode->Zet_ListIndex(2);  // Maart
    v->txtJaar->setText(QStringLiteral("2012"));
    typen(v->cboGrootboekrekening, QStringLiteral("8000"));
    EXPECT_EQ(v->txtGrootboekrekening->text(), QStringLiteral("Rekening 8000"));
    // Return in the account box prints directly, and the chosen account adds a Grootboekrekening
    // test to the selection.
    QTest::keyClick(v->cboGrootboekrekening, Qt::Key_Return);
    ASSERT_EQ(rapporten.verzoeken.size(), 1) << meldingen.teksten().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(rapporten.verzoeken.first().selectie,
              QStringLiteral("{tblKop.DagboekType} = \"V\" AND {tblKop.Klantnr} = 12 AND Month({tblKop.Datum}) = 3 "
                             "And Year({tblKop.Datum}) = 2012 AND {tblKop.Grootboekrekening} = 8000"));
    ASSERT_EQ(rapporten.documenten.size(), 1);
    const QString tekst = rapporten.documenten.first()->inhoud().toPlainText();
    EXPECT_TRUE(tekst.contains(QStringLiteral("regel 2012-03-01 8000")));
    // The dates differ, so "regel 2012-03-31 800" cannot match the 8000 row as a substring.
    EXPECT_FALSE(tekst.contains(QStringLiteral("regel 2012-03-31 800")));
    EXPECT_FALSE(tekst.contains(QStringLiteral("regel 2012-04-01")));
    EXPECT_FALSE(tekst.contains(QStringLiteral("regel 2012-03-05")));
    EXPECT_FALSE(tekst.contains(QStringLiteral("regel 2012-03-06")));
}

TEST_F(frmAfdrukkenTest, TypingCompletesTheLowestAccount)
{
    auto* v = openen("V", "Verkoopboek", "1");
    // "8" matches 800, 8000 and 8100; the lowest, 800, is completed. The added "00" stays selected
    // (start 1, length 2), so the next key replaces the completion.
    typen(v->cboGrootboekrekening, QStringLiteral("8"));
    EXPECT_EQ(v->cboGrootboekrekening->Tekst(), QStringLiteral("800"));
    EXPECT_EQ(v->cboGrootboekrekening->SelStart(), 1);
    EXPECT_EQ(v->cboGrootboekrekening->SelLength(), 2);
    EXPECT_EQ(v->txtGrootboekrekening->text(), QStringLiteral("Rekening 800"));
    // Letters are refused.
    v->cboGrootboekrekening->Zet_Tekst(QString());
    typen(v->cboGrootboekrekening, QStringLiteral("a"));
    EXPECT_EQ(v->cboGrootboekrekening->Tekst(), QString());
}

TEST_F(frmAfdrukkenTest, PickerWritesTheChosenAccount)
{
    auto* v = openen("V", "Verkoopboek", "1");
    v->cmdGrootboek->click();
    // The picker is tagged "frmAfdrukkenG". Selecting its first entry gives account 800 at list
    // index 1, because index 0 is "<Alles>".
    frmList* lijst = frmList::Open();
    ASSERT_NE(lijst, nullptr);
    EXPECT_EQ(lijst->Tag(), QStringLiteral("frmAfdrukkenG"));
    lijst->Selecteren();
    EXPECT_EQ(v->cboGrootboekrekening->Tekst(), QStringLiteral("800"));
    EXPECT_EQ(v->cboGrootboekrekening->ListIndex(), 1);
    EXPECT_EQ(v->txtGrootboekrekening->text(), QStringLiteral("Rekening 800"));
}

struct Fout {
    const char* periode;
    const char* jaar;
    const char* rekening;
    const char* melding;  // "" when it prints
};

TEST_F(frmAfdrukkenTest, ChecksRefuseWrongInputAndPrintNothing)
{
    // "Jan" is a unique beginning and prints. "Ju" fits more than one month, and "Xyz" fits none.
    // A two-digit year is refused. Account 9 is not in the list, and 8000 prints.
    const Fout gevallen[] = {
        {"Jan", "2012", "", ""},
        {"Ju", "2012", "", "Periode is onjuist!"},
        {"Xyz", "2012", "", "Periode is onjuist!"},
        {"", "2012", "", "Periode moet worden ingevuld!"},
        {"Maart", "", "", "Jaar moet worden ingevuld!"},
        {"Maart", "12", "", "Jaar is onjuist!"},
        {"Maart", "2012", "9", "Grootboekrekening is onjuist!"},
        {"Maart", "2012", "8000", ""},
    };
    for (const Fout& g : gevallen) {
        SCOPED_TRACE(g.periode + std::string(" ") + g.jaar + " " + g.rekening);
        rapporten.verzoeken.clear();
        meldingen.berichten.clear();
        auto* v = openen("V", "Verkoopboek", "1");
        {
            // As left after deleting keys: no completion has run on it.
            const QSignalBlocker stil(v->cboPeriode);
            // Blocking the box's signals keeps completion from running, so the check sees the text
            // exactly as set.
            v->cboPeriode->Zet_Tekst(QLatin1String(g.periode));
        }
        v->txtJaar->setText(QLatin1String(g.jaar));
        // An empty account leaves "<Alles>" in the box, which prints all accounts.
        if (*g.rekening) {
            const QSignalBlocker stil(v->cboGrootboekrekening);
            v->cboGrootboekrekening->Zet_Tekst(QLatin1String(g.rekening));
        }
        afdrukken(v);
        if (*g.melding) {
            EXPECT_TRUE(rapporten.verzoeken.isEmpty());
            ASSERT_EQ(meldingen.berichten.size(), 1);
            EXPECT_EQ(meldingen.berichten.first().tekst, QLatin1String(g.melding));
            EXPECT_EQ(meldingen.berichten.first().stijl, Melding::Stijl::Informatie);
        } else {
            // On success the failing messages are printed to explain a missing request.
            EXPECT_EQ(rapporten.verzoeken.size(), 1) << meldingen.teksten().join(QLatin1Char('\n')).toStdString();
        }
    }
}

TEST_F(frmAfdrukkenTest, EnterInThePeriodBoxResolvesAUniqueBeginning)
{
    auto* v = openen("V", "Verkoopboek", "1");
    // Clearing the box and pressing Delete leaves it empty, so only "Jan" is in it when Enter is
    // pressed.
    v->cboPeriode->lineEdit()->clear();
    v->cboPeriode->setFocus();
    QTest::keyClick(v->cboPeriode, Qt::Key_Delete);
    QTest::keyClicks(v->cboPeriode, QStringLiteral("Jan"));
    QTest::keyClick(v->cboPeriode, Qt::Key_Return);
    EXPECT_EQ(v->cboPeriode->Tekst(), QStringLiteral("Januari"));
    EXPECT_TRUE(meldingen.berichten.isEmpty());
}

// The dialog stands beside the main window: Alt+G goes to
// "&Grootboekrekening" from the period and the year.
TEST_F(frmAfdrukkenTest, DeLetterVanGrootboekrekeningGaatNaarHetVeld)
{
    // The main window is shown so the dialog stands as a separate window beside it. Alt+G must
    // reach the dialog's own field without opening a popup.
    QWidget* hoofd = Vensters::Laden(QStringLiteral("MDIHoofd"));
    ASSERT_TRUE(hoofd);
    hoofd->show();
    auto* v = openen("V", "Verkoopboek", "1");
    ASSERT_TRUE(v->isWindow());
    for (QWidget* van : {static_cast<QWidget*>(v->txtJaar), static_cast<QWidget*>(v->cboPeriode)}) {
        SCOPED_TRACE(van->objectName().toStdString());
        van->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
        EXPECT_TRUE(v->cboGrootboekrekening->hasFocus());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
    // Moving focus by the accelerator must not change the account box, which keeps "<Alles>".
    EXPECT_EQ(v->cboGrootboekrekening->Tekst(), QStringLiteral("<Alles>"));
}

}  // namespace
