// The statement import as the user runs it: the menu command with its file
// dialog, question, progress window and overview; the chains of readers;
// refusals and failures that leave the books as they were; and a second
// import of every layout that adds nothing.
#include "data/DataTest.h"

#include "common/AndereWerkplek.h"

#include "core/Init.h"
#include "data/Import_Bestand.h"
#include "core/Programma.h"
#include "import/Importeren.h"
#include "import/Lezertest.h"
#include "journals/bank_entry/frmBankboek.h"
#include "platform/IniBestand.h"
#include "platform/Installatie.h"
#include "platform/Opdrachtenregister.h"
#include "platform/Vensters.h"
#include "platform/controls/Tekstvak.h"
#include "shell/MDIHoofd.h"
#include "shell/frmBankStatus.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>


#include <gtest/gtest.h>

using namespace Import;
using namespace Lezertest;

namespace {

// Drives the bank statement import the way the user runs it and checks what lands in tblKop. Each
// test first queues answers in the fixture's `meldingen` recorder (a file for the dialog, numbers
// for the questions), then starts an import from the menu, the command register or `Importeren`
// directly. The import takes those answers in order, and the recorder keeps every question and
// message shown. The checks compare those records, the `gelezen` and `nietVerwerkt` counts of the
// returned `Uitslag`, and the bank rows written. Several tests loop over formats or cases on one
// database, so each case either clears tblKop or measures against a count taken first.
class ImporterenTest : public DataTest {
protected:
    // Counts the rows of journal type 'B', the bank lines an import writes. Tests compare it
    // before and after a run to prove that something, or nothing, was written.
    static int bankregels() { return tel(db(), QStringLiteral("tblKop"), QStringLiteral("Dagboektype = 'B'")); }

    // Always writes under the same name, so each call replaces the previous statement. The
    // returned path goes to `Importeren`, and tests that check a message look for "afschrift.txt"
    // in its text.
    QString bestand(const QByteArray& inhoud) { return schrijven(QStringLiteral("afschrift.txt"), inhoud); }
};

TEST_F(ImporterenTest, MenuopdrachtVraagtBestandEnAfschriftnummer)
{
    // Without an answer queued here the dialog counts as cancelled, as the refusal test relies on.
    meldingen.bestandAntwoorden << fixture("abnamro_mt940.txt");
    // The first answer is not a number and the empty one is Cancel, so only the third, 12, is
    // taken.
    meldingen.invoerAntwoorden << QStringLiteral("abc") << QString() << QStringLiteral("12");
    auto* hoofd = Vensters::Laden<MDIHoofd>(QStringLiteral("MDIHoofd"));
    ASSERT_NE(hoofd, nullptr);
    hoofd->Menu(QStringLiteral("mnuABNAmroMT940"))->trigger();
    EXPECT_EQ(meldingen.bestandTitels, QStringList{QStringLiteral("Importeren ABN AMRO Bank MT940 - Mutaties")});
    EXPECT_EQ(meldingen.bestandFilters, QStringList{QStringLiteral("(*.*)|*.*")});
    // Asked until the answer is a number; Cancel (empty) asks again.
    const QString vraag = QStringLiteral("Importeren Bankboek|Laatste boekstuknummer van bankrekening 123456789?|0");
    // Three identical questions: the proposal stays 0 because the books hold no bank line yet.
    EXPECT_EQ(meldingen.invoerVragen, (QStringList{vraag, vraag, vraag}));
    // On failure the stream prints every recorded text, so the unexpected message is visible.
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(QLatin1Char('\n')).toStdString();
    // Written and numbered per date; the progress window is gone.
    EXPECT_EQ(rijen(QStringLiteral("SELECT Boekstuknr, Datum, BedragInclBTW, BedragInclBTWUitgave, Bankrekeningnr, "
                                   "Omschrijving FROM tblKop WHERE Dagboektype = 'B' ORDER BY KopId")),
              (QStringList{QStringLiteral("1|2011-01-03|0|12.5|123456789|BAKKERIJ"),
                           QStringLiteral("1|2011-01-03|100|0|1234567|KLANT FACTUUR 7"),
                           QStringLiteral("2|2011-01-04|0|7.5|0|KOSTEN")}));
    // The progress window's disappearance is only checked after the pending events have run.
    Verwerken();
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmBankStatus")), nullptr);
}

// The import writes in one transaction while its progress window lets the
// user in: a switch of administration is refused and leaving the program
// waits until the lines have landed in the administration they were read
// for.
TEST_F(ImporterenTest, WisselenEnAfsluitenWachtenOpHetInlezen)
{
    // Only the number question is answered; the dialog takes the queued fixture.
    meldingen.bestandAntwoorden << fixture("abnamro_mt940.txt");
    meldingen.invoerAntwoorden << QStringLiteral("0");
    auto* hoofd = Vensters::Laden<MDIHoofd>(QStringLiteral("MDIHoofd"));
    ASSERT_NE(hoofd, nullptr);
    // Both start true so that, if the timer never fired, the two EXPECT_FALSE checks below fail.
    bool gewisseld = true;
    bool tijdensBeeindigd = true;
    // A zero-delay timer fires from the event loop that runs while `trigger()` has not yet
    // returned, that is, while the import is under way.
    QTimer::singleShot(0, [&] {
        // Returns false while the import runs; the kept `Klantnr` below shows the administration
        // did not change.
        gewisseld = Programma::Sluiten_Vensters();
        // Closing the main window asks the exit question that is answered next.
        hoofd->close();
        // The exit question does not hold the import either: answered while
        // it runs.
        meldingen.Beantwoorden(Melding::Antwoord::Ja);
        // Still false: agreeing to leave does not end the program while the lines are being
        // written.
        tijdensBeeindigd = Programma::Beeindigd();
    });
    // Kept so the test can show the lines went to the administration that was open when the
    // command started.
    const int klantnr = Init::Klantnr;
    hoofd->Menu(QStringLiteral("mnuABNAmroMT940"))->trigger();
    EXPECT_FALSE(gewisseld);
    EXPECT_FALSE(tijdensBeeindigd);
    EXPECT_EQ(meldingen.teksten(),
              (QStringList{QStringLiteral("Het inlezen van de mutaties is nog bezig. Dit kan pas als het klaar is."),
                           QStringLiteral("Het inlezen van de mutaties is nog bezig. Als u het programma verlaat, "
                                          "wordt het eerst beëindigd.\r\nWilt u Tallo Account Client 2018 "
                                          "verlaten ?")}));
    // Both messages appear in `zonderWachten` as well as in the texts list.
    EXPECT_EQ(meldingen.zonderWachten, meldingen.teksten());
    EXPECT_EQ(Init::Klantnr, klantnr);
    // All three lines from the fixture are in the books despite the attempts to switch and to
    // exit.
    EXPECT_EQ(bankregels(), 3);
    // The agreed exit only takes effect once `Verwerken` has run the events that were pending
    // after the import.
    EXPECT_FALSE(Programma::Beeindigd());
    Verwerken();
    EXPECT_TRUE(Programma::Beeindigd());
}

// While the lines are written, typing and clicking reach only the progress
// window: a line saved in another window would join the import's
// transaction and be lost if it were rolled back. OK still closes it.
TEST_F(ImporterenTest, TijdensHetSchrijvenBereiktInvoerAlleenDeVoortgang)
{
    meldingen.bestandAntwoorden << fixture("abnamro_mt940.txt");
    meldingen.invoerAntwoorden << QStringLiteral("0");
    auto* hoofd = Vensters::Laden<MDIHoofd>(QStringLiteral("MDIHoofd"));
    ASSERT_NE(hoofd, nullptr);
    // A plain line edit outside the import stands in for any other window where a line could be
    // typed.
    QLineEdit ander;
    ander.show();
    bool voortgangGesloten = false;
    // Runs during the import. The typing and the click must both be swallowed before the progress
    // window's OK is clicked.
    QTimer::singleShot(0, [&] {
        QTest::keyClicks(&ander, QStringLiteral("12"));
        QTest::mouseClick(&ander, Qt::LeftButton);
        // If no progress window is found, `voortgangGesloten` stays false and the test fails.
        if (auto* voortgang = qobject_cast<frmBankStatus*>(Vensters::Zoeken(QStringLiteral("frmBankStatus")))) {
            QTest::mouseClick(voortgang->cmdOK, Qt::LeftButton);
            voortgangGesloten = Vensters::Zoeken(QStringLiteral("frmBankStatus")) == nullptr;
        }
    });
    hoofd->Menu(QStringLiteral("mnuABNAmroMT940"))->trigger();
    EXPECT_EQ(bankregels(), 3);
    EXPECT_TRUE(voortgangGesloten);
    // Empty: neither the keys nor the click reached the other widget while the lines were written.
    EXPECT_EQ(ander.text(), QString());
    // After the import, input reaches the widget again, so the block ends with the import.
    QTest::keyClicks(&ander, QStringLiteral("3"));
    EXPECT_EQ(ander.text(), QStringLiteral("3"));
}

TEST_F(ImporterenTest, DeVraagStelt12VoorEnGeeft13)
{
    // One bank line numbered 12 on the account, so 12 is its highest number.
    regel({.dagboektype = QStringLiteral("B"), .boekstuknr = 12, .datum = QStringLiteral("2011-01-01"),
           .hoofdreknr = QStringLiteral("123456789")});
    meldingen.invoerAntwoorden << QStringLiteral("12");
    // The question is asked directly, without an import. The proposal is the account's highest
    // number, and the answer plus one is the first number to give.
    Administratievrager vrager;
    EXPECT_EQ(vrager.Boekstuknummer(QStringLiteral("123456789")), 13);
    EXPECT_EQ(meldingen.invoerVragen,
              QStringList{QStringLiteral("Importeren Bankboek|Laatste boekstuknummer van bankrekening 123456789?|12")});
}

TEST_F(ImporterenTest, TweedeImportVoegtNietsToe)
{
    // `item` is the menu command that selects the format, `bestand` a fixture, and `regels` the
    // number of lines that file holds.
    struct Geval {
        const char* item;
        const char* bestand;
        int regels;
    } gevallen[] = {
        {"mnuINGBank_MT940", "ing_mt940.txt", 2},      {"mnuINGBank_MT940", "ing_mt940_iban.txt", 2},
        {"mnuINGBank_MT940", "ing.csv", 2},            {"mnuINGBankMut", "ing_internet.txt", 2},
        {"mnuIngBankSparen", "ing_sparen.txt", 2},     {"mnuABNAmroMT940", "abnamro_mt940.txt", 3},
        {"mnuABNAmroMut", "abnamro_bankstation.txt", 2},
    };
    // All cases share one database, so `voor` is taken per case and each case adds only its own
    // lines.
    for (const Geval& g : gevallen) {
        const Formaat* formaat = Formaat_Van(QLatin1String(g.item));
        ASSERT_NE(formaat, nullptr) << g.item;
        const int voor = bankregels();
        // The first run writes every line. The second reads the same lines, counts all of them as
        // not processed, and leaves the bank count where the first run put it.
        for (int keer = 0; keer < 2; ++keer) {
            // One answer per run for the number question.
            meldingen.invoerAntwoorden << QStringLiteral("1");
            const Uitslag uitslag = Importeren(*formaat, fixture(g.bestand));
            EXPECT_EQ(uitslag.gelezen, g.regels) << g.bestand;
            EXPECT_EQ(uitslag.nietVerwerkt, keer == 0 ? 0 : g.regels) << g.bestand;
            EXPECT_EQ(bankregels(), voor + g.regels) << g.bestand << " " << keer;
        }
    }
    // Only the CSV file passed through the IBAN reader's look at its first line.
    EXPECT_EQ(meldingen.teksten().size(), 2);
    EXPECT_TRUE(meldingen.teksten().at(0).startsWith(QStringLiteral("\"Datum\",")));
}

// The new lines are numbered per own account and date, in date order and
// then in file order, on from the account's highest number; an unnumbered
// line that was there already is numbered together with them.
TEST_F(ImporterenTest, NieuweRegelsGenummerdPerRekeningEnDatum)
{
    // Lines A and C share an account and a date, B is earlier on the same account, and D is on
    // another account. The leading zeros of the file's account number do not stop it matching the
    // existing line's account 1234567.
    const QByteArray csv =
        "\"Datum\",\"Naam / Omschrijving\",\"Rekening\",\"Tegenrekening\",\"Code\",\"Af Bij\",\"Bedrag (EUR)\","
        "\"MutatieSoort\",\"Mededelingen\"\r\n"
        "\"02-02-2010\",\"A\",\"0001234567\",\"\",\"GT\",\"Af\",\"1,00\",\"Overschrijving\",\" \"\r\n"
        "\"31-01-2010\",\"B\",\"0001234567\",\"\",\"GT\",\"Af\",\"2,00\",\"Overschrijving\",\" \"\r\n"
        "\"02-02-2010\",\"C\",\"0001234567\",\"\",\"GT\",\"Af\",\"3,00\",\"Overschrijving\",\" \"\r\n"
        "\"31-01-2010\",\"D\",\"0007654321\",\"\",\"GT\",\"Af\",\"4,00\",\"Overschrijving\",\" \"\r\n";
    struct Geval {
        const char* wat;
        bool ongenummerd;  // an unnumbered line of the first account dated 1 February
        QStringList nummers;  // Boekstuknr of the lines A to D, then of the old unnumbered one
    } gevallen[] = {
        {"alleen nieuwe", false, {QStringLiteral("9"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("1")}},
        {"met een oude", true,
         {QStringLiteral("10"), QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("9")}},
    };
    for (const Geval& g : gevallen) {
        // Each case starts from the same books: only the old numbered line, plus the unnumbered
        // one in the second case.
        db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
        // The numbering continues from this line's 7. The query below leaves it out through its
        // description.
        regel({.dagboektype = QStringLiteral("B"), .boekstuknr = 7, .datum = QStringLiteral("2010-01-04"),
               .hoofdreknr = QStringLiteral("1234567"), .omschrijving = QStringLiteral("oud")});
        // The unnumbered line open in the entry form takes its number.
        frmBankboek* f = nullptr;
        if (g.ongenummerd) {
            const qint64 kopId =
                regel({.dagboektype = QStringLiteral("B"), .boekstuknr = 0, .datum = QStringLiteral("2010-02-01"),
                       .hoofdreknr = QStringLiteral("1234567"), .omschrijving = QStringLiteral("ongenummerd")});
            f = Vensters::Laden<frmBankboek>(QStringLiteral("frmBankboek"));
            ASSERT_TRUE(f);
            f->Openen(int(kopId), QStringLiteral("Bankboek"), QStringLiteral("B"), Zoekvraag{});
            // Before the import the form shows 0, so the later check proves the form took the new
            // number.
            ASSERT_EQ(f->txtBoekstuknr->text(), QStringLiteral("0"));
        }
        meldingen.invoerAntwoorden << QStringLiteral("1");
        // This format's readers also take the CSV layout, like the ing.csv case of the
        // second-import test.
        const Uitslag uitslag = Importeren(*Formaat_Van(QStringLiteral("mnuINGBank_MT940")), bestand(csv));
        EXPECT_EQ(uitslag.gelezen, 4) << g.wat;
        // `Omschrijving = 'ongenummerd'` is false for the new lines and true for the old one, so
        // the old line sorts last, matching the last entry of `nummers`.
        EXPECT_EQ(rijen(QStringLiteral("SELECT Boekstuknr FROM tblKop WHERE Omschrijving <> 'oud' "
                                       "ORDER BY Omschrijving = 'ongenummerd', KopId")),
                  g.nummers)
            << g.wat;
        if (f) {
            // The open form shows the new number without being reopened.
            EXPECT_EQ(f->txtBoekstuknr->text(), g.nummers.last()) << g.wat;
        }
    }
}

TEST_F(ImporterenTest, WeigeringEnAnnulerenSchrijvenNiets)
{
    // No file answer is queued, so the dialog is cancelled. The command still reports it ran and
    // shows no message.
    EXPECT_TRUE(Opdrachtenregister::Uitvoeren(QStringLiteral("mnuABNAmroMT940")));  // the dialog is cancelled
    EXPECT_TRUE(meldingen.berichten.isEmpty());

    // Set so the title of the refusal message can be compared.
    Init::Programma_Titel = QStringLiteral("Tallo Account");
    const struct {
        const char* item;
        const char* tekst;
    } gevallen[] = {{"mnuABNAmroMT940", "In te lezen bestand bevat geen ABN AMRO Bank MT940 - Mutaties"},
                    {"mnuINGBankMut", "In te lezen bestand bevat geen ING Bank Internet - Mutaties"}};
    for (const auto& g : gevallen) {
        meldingen.berichten.clear();
        // A savings file given to two other formats: each refuses it with one informational
        // message naming its own format.
        Importeren(*Formaat_Van(QLatin1String(g.item)), fixture("ing_sparen.txt"));
        ASSERT_EQ(meldingen.berichten.size(), 1);
        EXPECT_EQ(meldingen.berichten[0].tekst, QString::fromUtf8(g.tekst));
        EXPECT_EQ(meldingen.berichten[0].stijl, Melding::Stijl::Informatie);
        EXPECT_EQ(meldingen.berichten[0].titel, QStringLiteral("Tallo Account"));
    }
    // No case wrote a line.
    EXPECT_EQ(bankregels(), 0);
}

TEST_F(ImporterenTest, FoutOpDeLaatsteRegelLaatDeBoekenZoalsZeWaren)
{
    // An unnumbered line. The final query proves the failed import did not number it.
    regel({.dagboektype = QStringLiteral("B"), .datum = QStringLiteral("2011-01-01"),
           .hoofdreknr = QStringLiteral("123456789")});
    const QString p = bestand("ABNANL2A\r\n:25:123456789\r\n:60F:C110103EUR1000,00\r\n:61:1101030103D12,50NTRF\r\n"
                              ":86:BAKKERIJ\r\n:61:1101030103RD1,00NTRF\r\n");
    meldingen.invoerAntwoorden << QStringLiteral("1");
    Importeren(*Formaat_Van(QStringLiteral("mnuABNAmroMT940")), p);
    ASSERT_EQ(meldingen.berichten.size(), 1);
    // The message begins with the file line number and names the file.
    EXPECT_TRUE(meldingen.berichten[0].tekst.startsWith(QStringLiteral("Regel 6 van het bestand ")))
        << meldingen.berichten[0].tekst.toStdString();
    EXPECT_TRUE(meldingen.berichten[0].tekst.contains(QStringLiteral("afschrift.txt")));
    // Nothing written, and the unnumbered line was not numbered either.
    EXPECT_EQ(rijen(QStringLiteral("SELECT Boekstuknr FROM tblKop")), QStringList{QStringLiteral("0")});
}

// The rows of a long file are written in blocks; a row the database refuses
// is still told by its own file line, wherever it falls (the first block,
// a later one, the rows after the last whole block), and nothing is written.
TEST_F(ImporterenTest, EenGeweigerdeRijNoemtZijnBestandsregel)
{
    // The database aborts any insert whose description holds WEIGER, so the refusal comes from the
    // database itself rather than from a reader.
    db().uitvoeren(QStringLiteral("CREATE TRIGGER weiger BEFORE INSERT ON tblKop WHEN NEW.Omschrijving LIKE "
                                  "'%WEIGER%' BEGIN SELECT RAISE(ABORT, 'geweigerd'); END"));
    // The refused position covers the first line, lines inside the blocks and at their edges, and
    // the last line of the 140.
    for (const int geweigerd : {1, 3, 64, 65, 70, 129, 130, 140}) {
        meldingen.berichten.clear();
        QByteArray csv;
        for (int i = 1; i <= 140; ++i) {
            // `i % 20` makes the day run from 10 to 29, so the rows spread over several dates.
            csv += "\"0001234567\",\"EUR\",\"201201" + QByteArray::number(10 + i % 20) + "\",\"D\",\"" +
                   QByteArray::number(i) + ".25\",\"\",\"WINKEL " + QByteArray::number(i) + "\",\"\",\"\",\"" +
                   (i == geweigerd ? "WEIGER" : "PAS") + "\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
        }
        meldingen.invoerAntwoorden << QStringLiteral("1");
        const Uitslag uitslag = Importeren(*Formaat_Van(QStringLiteral("mnuRabobankMut")), bestand(csv));
        // Zero read: the refused row undoes the whole run, including the blocks already written.
        EXPECT_EQ(uitslag.gelezen, 0) << geweigerd;
        ASSERT_EQ(meldingen.berichten.size(), 1) << geweigerd;
        // A critical message that gives the refused row's own file line and carries the database's
        // 'geweigerd' text.
        EXPECT_EQ(meldingen.berichten[0].stijl, Melding::Stijl::Kritiek);
        EXPECT_TRUE(meldingen.berichten[0].tekst.startsWith(QStringLiteral("Regel %1 van het bestand ").arg(geweigerd)))
            << meldingen.berichten[0].tekst.toStdString();
        EXPECT_TRUE(meldingen.berichten[0].tekst.contains(QStringLiteral("geweigerd")));
        EXPECT_EQ(bankregels(), 0) << geweigerd;
    }
}

// A failure of the administration's file as a whole blames no line of the
// statement: another workplace's write is waited for; one that stays, a
// full disk (the file's page limit stands in for it), a file the program
// may not write (a read-only connection stands in for it) and a file
// renumbered or deleted elsewhere meanwhile are each named as such, and
// nothing of the statement is written.
TEST_F(ImporterenTest, EenStoringVanDeAdministratieIsGeenRegelVanHetBestand)
{
    // 140 long rows make the write span several blocks, so a failure can strike partway through.
    QByteArray csv;
    for (int i = 1; i <= 140; ++i)
        csv += "\"0001234567\",\"EUR\",\"201201" + QByteArray::number(10 + i % 20) + "\",\"D\",\"" +
               QByteArray::number(i) + ".25\",\"\",\"WINKEL " + QByteArray::number(i) +
               "\",\"\",\"\",\"EEN OMSCHRIJVING DIE DE REGEL WAT LANGER MAAKT\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
    const QString pad = bestand(csv);
    const QString administratie = Init::Pad_Van_Administratie(1);
    // Each run clears the messages and queues the number answer, so every case starts with the
    // same recorder.
    const auto importeren = [&] {
        meldingen.berichten.clear();
        meldingen.invoerAntwoorden << QStringLiteral("1");
        return Importeren(*Formaat_Van(QStringLiteral("mnuRabobankMut")), pad);
    };
    const auto andereRegels = [] {
        return tel(db(), QStringLiteral("tblKop"), QStringLiteral("Omschrijving = 'Andere werkplek'"));
    };

    // Another workplace writing for a while: waited for, both complete.
    {
        // The other workplace writes from its own thread for a while. The import waits for it, and
        // both end complete.
        AndereWerkplek andere(administratie);
        andere.Schrijven_In_Draad(300);
        EXPECT_EQ(importeren().gelezen, 140);
        EXPECT_TRUE(andere.Wachten());
    }
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(u'\n').toStdString();
    EXPECT_EQ(bankregels(), 140);
    EXPECT_EQ(andereRegels(), 1);
    // Cleared so each failure case below can expect zero bank lines.
    db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));

    const QString niets = QStringLiteral("Het bestand %1 kan niet worden geïmporteerd.\n%2\nEr is niets geïmporteerd.");
    // For every failure: nothing read, exactly this one message with the path in native
    // separators, and no bank lines.
    const auto geweigerd = [&](const QString& reden) {
        EXPECT_EQ(importeren().gelezen, 0);
        EXPECT_EQ(meldingen.teksten(), QStringList{niets.arg(QDir::toNativeSeparators(pad), reden)});
        EXPECT_EQ(bankregels(), 0);
    };
    // Another workplace that keeps writing.
    Database::Wachttijd_Zetten(50);
    Init::Database_Administratie.openen(administratie);  // with the short wait
    {
        SCOPED_TRACE("bezet");
        AndereWerkplek andere(administratie);
        // The other workplace starts writing and keeps at it until `Beeindigen`, so the short wait
        // runs out.
        andere.Schrijven();
        geweigerd(DatabaseFout::Storing_Tekst(DatabaseFout::Storing::Bezet, administratie));
        andere.Beeindigen(false);
    }
    {
        SCOPED_TRACE("vol");
        // `VACUUM` leaves no free pages, and pinning `max_page_count` at the current count makes
        // any growth fail as a full database.
        db().uitvoeren(QStringLiteral("VACUUM"));  // no free pages left
        const int paginas = db().waarde(QStringLiteral("PRAGMA page_count")).toInt();
        db().uitvoeren(QStringLiteral("PRAGMA max_page_count = %1").arg(paginas));
        geweigerd(DatabaseFout::Storing_Tekst(DatabaseFout::Storing::Vol, administratie));
        // Restored so later cases can write again.
        db().uitvoeren(QStringLiteral("PRAGMA max_page_count = 1000000"));
    }
    {
        SCOPED_TRACE("alleen lezen");
        // `query_only` makes this connection refuse every write, which the import reports as a
        // lack of access.
        db().uitvoeren(QStringLiteral("PRAGMA query_only = 1"));
        geweigerd(DatabaseFout::Storing_Tekst(DatabaseFout::Storing::Geen_Toegang, administratie));
        db().uitvoeren(QStringLiteral("PRAGMA query_only = 0"));
    }
    {
        SCOPED_TRACE("elders hernummerd");
        // Moves the file to administration 2's path, so nothing is left at the path the import
        // writes to.
        ASSERT_TRUE(QFile::rename(administratie, Init::Pad_Van_Administratie(2)));
        geweigerd(DatabaseFout::Storing_Tekst(DatabaseFout::Storing::Verdwenen, administratie));
        // The open connection still sees an empty tblKop: nothing of the statement was written.
        EXPECT_EQ(tel(db(), QStringLiteral("tblKop")), 0);
    }
}

// The BankStation accounts come from installatie.ini: a fresh file asks
// nothing; configured accounts are asked about with the proposal from their
// lines, or 35 and 171 when they have none.
TEST_F(ImporterenTest, BankStationVraagtDeRekeningenVanDeInstallatie)
{
    // A statement for account 555 with one line.
    const QString p = bestand(":20:20110107BS\r\n:25:555\r\n:61:110107C250,00NTRF\r\n:86:KOSTEN\r\n"
                              ":62F:C110107EUR250,00\r\n");
    // Settings read from a fresh folder hold no BankStation accounts, so the run below asks
    // nothing.
    Init::Installatie_Instellingen = Installatie::Lezen(map());
    Importeren(*Formaat_Van(QStringLiteral("mnuABNAmroMut")), p);
    EXPECT_TRUE(meldingen.invoerVragen.isEmpty()) << meldingen.invoerVragen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(bankregels(), 1);

    // Writes one key into the installation file's Installatie section. The settings are only seen
    // after they are read again at the `Installatie::Lezen` call.
    const auto zetten = [this](const char* sleutel, const char* waarde) {
        IniBestand::Schrijven(Installatie::Bestandsnaam(map()), QStringLiteral("Installatie"),
                              QLatin1String(sleutel), QLatin1String(waarde));
    };
    // The first account is given with its dotted number and its own bank account; the second, 555,
    // has only its number.
    zetten("BankStation_Eerste_Rekening", "12.34.56.789");
    zetten("BankStation_Eerste_Hoofdreknr", "123456789");
    zetten("BankStation_Tweede_Rekening", "555");
    Init::Installatie_Instellingen = Installatie::Lezen(map());
    const struct {
        const char* boekstuk;  // a numbered line of the first account, or none
        QStringList vragen;
    } gevallen[] = {
        {nullptr,
         {QStringLiteral("Importeren Bankboek|Laatste afschriftnummer bankrekening 12.34.56.789?|35"),
          QStringLiteral("Importeren Bankboek|Laatste afschriftnummer bankrekening 555?|171")}},
        {"40",
         {QStringLiteral("Importeren Bankboek|Laatste afschriftnummer bankrekening 12.34.56.789?|40"),
          QStringLiteral("Importeren Bankboek|Laatste afschriftnummer bankrekening 555?|171")}},
    };
    for (const auto& g : gevallen) {
        db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
        // With a line numbered 40 on the first account's bank account, that account's proposal
        // becomes 40; the second keeps 171.
        if (g.boekstuk)
            regel({.dagboektype = QStringLiteral("B"), .boekstuknr = QByteArray(g.boekstuk).toInt(),
                   .datum = QStringLiteral("2010-12-31"), .hoofdreknr = QStringLiteral("123456789")});
        meldingen.invoerVragen.clear();
        // Two answers, one for each configured account.
        meldingen.invoerAntwoorden << QStringLiteral("1") << QStringLiteral("1");
        Importeren(*Formaat_Van(QStringLiteral("mnuABNAmroMut")), p);
        EXPECT_EQ(meldingen.invoerVragen, g.vragen);
    }
}

TEST_F(ImporterenTest, EenLegeBestandNummertToch)
{
    // An unnumbered line that the empty import still numbers 1.
    regel({.dagboektype = QStringLiteral("B"), .datum = QStringLiteral("2011-01-01"),
           .hoofdreknr = QStringLiteral("123456789")});
    // No answer is queued; the only text expected is the message about the empty file.
    const Uitslag uitslag = Importeren(*Formaat_Van(QStringLiteral("mnuINGBank_MT940")), bestand(QByteArray()));
    EXPECT_EQ(uitslag.gelezen, 0);
    // Told that the file holds nothing to import.
    EXPECT_EQ(meldingen.teksten(), QStringList{Importbestand::Melding_Leeg(pad(QStringLiteral("afschrift.txt")))});
    EXPECT_EQ(rijen(QStringLiteral("SELECT Boekstuknr FROM tblKop")), QStringList{QStringLiteral("1")});
}

TEST_F(ImporterenTest, SnsEnFortisVraagEnTweedeImport)
{
    struct Geval {
        const char* item;
        const char* bestand;
        int regels;
        // The questions differ per format only in this word.
        const char* rekening;  // the question's words for the account
    } gevallen[] = {
        {"mnuSNS_MT940", "sns_mt940.txt", 2, "girorekening"},
        {"mnuSNS_MT940", "sns.csv", 2, "bankrekening"},
        {"mnuFortis", "fortis_mt940.txt", 2, "bankrekening"},
        {"mnuFortisMoneyManager", "fortis_mm.txt", 2, "bankrekening"},
    };
    for (const Geval& g : gevallen) {
        const Formaat* formaat = Formaat_Van(QLatin1String(g.item));
        ASSERT_NE(formaat, nullptr) << g.item;
        const int voor = bankregels();
        for (int keer = 0; keer < 2; ++keer) {
            // Cleared per run, so the size check covers exactly this run's questions.
            meldingen.invoerVragen.clear();
            meldingen.invoerAntwoorden << QStringLiteral("1");
            const Uitslag uitslag = Importeren(*formaat, fixture(g.bestand));
            EXPECT_EQ(uitslag.gelezen, g.regels) << g.bestand;
            EXPECT_EQ(uitslag.nietVerwerkt, keer == 0 ? 0 : g.regels) << g.bestand;
            EXPECT_EQ(bankregels(), voor + g.regels) << g.bestand << " " << keer;
            ASSERT_EQ(meldingen.invoerVragen.size(), 1) << g.bestand;
            // The question names the account kind and the account, and ends with the proposal.
            EXPECT_TRUE(meldingen.invoerVragen[0].startsWith(
                QStringLiteral("Importeren Bankboek|Laatste boekstuknummer van %1 123456789?|")
                    .arg(QLatin1String(g.rekening))))
                << meldingen.invoerVragen[0].toStdString();
        }
    }
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ImporterenTest, SnsEnFortisWeigerenOfMeldenDeRegel)
{
    Init::Programma_Titel = QStringLiteral("Tallo Account");
    struct Geval {
        const char* item;
        QByteArray inhoud;
        const char* begin;  // of the one message
    } gevallen[] = {
        // The MT940 reader gives up on the amount; the CSV reader then stops
        // at the first line, which is no CSV record: the MT940 reader got
        // further and is heard.
        {"mnuSNS_MT940", "{1:F01SNSBNL2AXXXX}\r\n:25:0123456789\r\n:61:1101030104D12,5,0NTRF\r\n",
         "Regel 3 van het bestand "},
        {"mnuFortis", "{1:F01FTSBNL2RAXXX}\r\n:25:123456789\r\n",
         "In te lezen bestand bevat geen Fortis Bank MT940 - Mutaties"},
        {"mnuFortisMoneyManager", ":20:99 9999999999\r\n:25:123456789\r\n",
         "In te lezen bestand bevat geen Fortis Bank Money Manager SWIFT MT940 - Mutaties"},
        {"mnuFortis", ":20:99 9999999999\r\n:25:KAS\r\n:61:1005030503D12,34NTRF\r\n:61:1005030503D1NTRF\r\n"
                      ":86:P123456789 ONLINE\r\n",
         "Regel 5 van het bestand "},
    };
    for (const Geval& g : gevallen) {
        meldingen.berichten.clear();
        meldingen.invoerAntwoorden << QStringLiteral("1");
        // Each case must end in one message whose start shows whether the file was refused or a
        // line was named.
        Importeren(*Formaat_Van(QLatin1String(g.item)), bestand(g.inhoud));
        ASSERT_EQ(meldingen.berichten.size(), 1) << g.item;
        EXPECT_TRUE(meldingen.berichten[0].tekst.startsWith(QString::fromUtf8(g.begin)))
            << meldingen.berichten[0].tekst.toStdString();
    }
    // No case booked anything.
    EXPECT_EQ(bankregels(), 0);
}

// Stands in for the bank overview: records what the command hands it.
class Bankoverzicht : public QWidget {
    Q_OBJECT
public:
    // Records the calls in order: the initialisation's name, or the SQL of the query it was given.
    QStringList aanroepen;
    // `Q_INVOKABLE` lets the command call these by name through Qt's meta-object system.
    Q_INVOKABLE void Velden_Initialiseren() { aanroepen << QStringLiteral("Velden_Initialiseren"); }
    Q_INVOKABLE void Vernieuwen(const Zoekvraag& vraag) { aanroepen << vraag.sql; }
};

TEST_F(ImporterenTest, NaDeImportHetBankoverzichtOokNaAnnuleren)
{
    // The command's opening of the overview now creates this recorder.
    Vensters::Registreren(QStringLiteral("frmBankboekOvz"), [] { return new Bankoverzicht; });
    // The dialog is cancelled, yet the command still opens the overview.
    EXPECT_TRUE(Opdrachtenregister::Uitvoeren(QStringLiteral("mnuINGBank_MT940")));  // the dialog is cancelled
    auto* overzicht = qobject_cast<Bankoverzicht*>(Vensters::Zoeken(QStringLiteral("frmBankboekOvz")));
    ASSERT_NE(overzicht, nullptr);
    // Fields the command sets by name before the calls.
    EXPECT_EQ(Vensters::Veld(overzicht, "Tag"), QStringLiteral("Bankboek - Bankafschriftnummers"));
    EXPECT_EQ(Vensters::Veld(overzicht, "txtSysteem"), QStringLiteral("Bankboek"));
    EXPECT_EQ(Vensters::Veld(overzicht, "txtDagboektype"), QStringLiteral("B"));
    // Initialisation comes first, then a refresh with a query limited to the bank journal.
    ASSERT_EQ(overzicht->aanroepen.size(), 2);
    EXPECT_EQ(overzicht->aanroepen[0], QStringLiteral("Velden_Initialiseren"));
    EXPECT_TRUE(overzicht->aanroepen[1].contains(QStringLiteral("Dagboektype = 'B'")));
    EXPECT_TRUE(overzicht->isVisible());
    // Removes the windows, the recorder among them, so they do not outlive the test.
    Vensters::Alle_Verwijderen();
}

TEST(Importcommandos, ElkFormaatIsEenOpdracht)
{
    // Every format listed by `Formaten` has a command registered under its menu item.
    for (const Formaat& formaat : Formaten())
        EXPECT_TRUE(Opdrachtenregister::Geregistreerd(formaat.item)) << formaat.item.toStdString();
}

// A receipt or payment matched to an invoice is booked on the control
// account, 1301 or 1606 while no ledger account carries the mark. When the
// administration lacks that account the run says so once, naming the
// account and the mark.
TEST_F(ImporterenTest, EenOntbrekendeTegenrekeningWordtEenKeerGemeld)
{
    const QString debiteuren = QStringLiteral(
        "Grootboekrekening 1301 bestaat niet in deze administratie. Ontvangsten van debiteuren worden daarop geboekt "
        "zolang niet precies één grootboekrekening het vinkje \"Dit grootboek gebruiken voor debiteuren bij "
        "bank-/giroboek\" heeft.");
    const QString crediteuren = QStringLiteral(
        "Grootboekrekening 1606 bestaat niet in deze administratie. Betalingen aan crediteuren worden daarop geboekt "
        "zolang niet precies één grootboekrekening het vinkje \"Dit grootboek gebruiken voor crediteuren bij "
        "bank-/giroboek\" heeft.");
    const QString slot = QStringLiteral(
        "Zet het vinkje bij de juiste grootboekrekening (Bestand, Grootboekrekening) of voeg de grootboekrekening toe, "
        "en pas de regels aan die er al op staan.");
    // Two receipts point at invoices 456 and 457 of relation 12; the payment points at invoice 301
    // of relation 7.
    const QByteArray csv =
        "\"Datum\",\"Naam / Omschrijving\",\"Rekening\",\"Tegenrekening\",\"Code\",\"Af Bij\",\"Bedrag (EUR)\","
        "\"MutatieSoort\",\"Mededelingen\"\r\n"
        "\"02-02-2010\",\"DEB 12 FACT 456\",\"0001234567\",\"\",\"GT\",\"Bij\",\"100,00\",\"Overschrijving\",\" \"\r\n"
        "\"03-02-2010\",\"DEB 12 FACT 457\",\"0001234567\",\"\",\"GT\",\"Bij\",\"50,00\",\"Overschrijving\",\" \"\r\n"
        "\"04-02-2010\",\"CRED 7 FACT 301\",\"0001234567\",\"\",\"GT\",\"Af\",\"80,00\",\"Overschrijving\",\" \"\r\n";
    struct Geval {
        const char* wat;
        std::vector<std::pair<int, const char*>> rekeningen;  // number and mark ("" none)
        QStringList geboekt;
        QStringList melding;  // the lines of the one message; empty: none
    } gevallen[] = {
        {"geen van beide", {}, {"1301", "1301", "1606"}, {debiteuren, crediteuren, slot}},
        {"1301 bestaat", {{1301, ""}}, {"1301", "1301", "1606"}, {crediteuren, slot}},
        {"beide bestaan", {{1301, ""}, {1606, ""}}, {"1301", "1301", "1606"}, {}},
        {"gemarkeerd",
         {{1300, "Tegenrekening_Debiteuren"}, {1600, "Tegenrekening_Crediteuren"}},
         {"1300", "1300", "1600"},
         {}},
    };
    for (const Geval& g : gevallen) {
        db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
        db().uitvoeren(QStringLiteral("DELETE FROM tblLijst"));
        // Adds a ledger account. When a mark is given, its column is added to the insert and set
        // to 1.
        for (const auto& [nummer, kenmerk] : g.rekeningen)
            db().uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, BTWCode, Klantnr%1) "
                                          "VALUES ('Grootboekrekening', ?, 'r', 0, ?%2)")
                               .arg(*kenmerk ? QStringLiteral(", ") + QLatin1String(kenmerk) : QString(),
                                    *kenmerk ? QStringLiteral(", 1") : QString()),
                           {nummer, Init::Klantnr});
        // The three invoices the file's lines refer to, with relations and amounts matching the
        // file.
        for (const auto& [soort, factuur, relatie, bedrag] :
             {std::tuple{"V", 456, 12, 100.0}, {"V", 457, 12, 50.0}, {"I", 301, 7, 80.0}})
            db().uitvoeren(QStringLiteral("INSERT INTO tblKop (Dagboektype, Boekstuknr, Datum, Nummer, BedragInclBTW, "
                                          "BedragInclBTWUitgave, Klantnr) VALUES (?, ?, '2010-01-15', ?, ?, 0, ?)"),
                           {QLatin1String(soort), factuur, relatie, bedrag, Init::Klantnr});
        meldingen.berichten.clear();
        meldingen.invoerAntwoorden << QStringLiteral("1");

        Importeren(*Formaat_Van(QStringLiteral("mnuINGBank_MT940")), bestand(csv));

        // The ledger account each line was booked on, in date order.
        EXPECT_EQ(rijen(QStringLiteral("SELECT Grootboekrekening FROM tblKop WHERE Dagboektype = 'B' ORDER BY Datum")),
                  g.geboekt)
            << g.wat;
        // Only the messages about a missing account are kept for the comparison.
        QStringList gemeld;
        for (const QString& tekst : meldingen.teksten())
            if (tekst.startsWith(QStringLiteral("Grootboekrekening")))
                gemeld << tekst;
        // Joined into one message: in the first case two receipts on 1301 and one payment on 1606
        // give a single message of three lines, not three messages.
        EXPECT_EQ(gemeld, g.melding.isEmpty() ? QStringList{} : QStringList{g.melding.join(QLatin1Char('\n'))})
            << g.wat;
    }
}

// Bank files of today that the readers do not take (the README names them):
// each is refused or stopped at a line, and nothing is booked.
TEST_F(ImporterenTest, BestandenDieHetProgrammaNietLeest)
{
    // A layout none of the readers takes; it is fed below to three different formats.
    const QByteArray rabobankMt940 = ":940:\r\n"
                                     ":20:940S130403\r\n"
                                     ":25:NL50RABO0123456789\r\n"
                                     ":28C:0\r\n"
                                     ":60F:C130402EUR000000001147,95\r\n"
                                     ":61:130403C000000000100,00N541NONREF\r\n"
                                     "NL20INGB0001234567\r\n"
                                     ":86:/EREF/NOTPROVIDED/ORDP//NAME/Jansen/REMI/Factuur 12\r\n"
                                     ":62F:C130403EUR000000001247,95\r\n";
    const QByteArray camt053 =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:camt.053.001.02\">\r\n"
        "<BkToCstmrStmt><Stmt><Acct><Id><IBAN>NL20INGB0001234567</IBAN></Id></Acct>\r\n"
        "<Ntry><Amt Ccy=\"EUR\">100.00</Amt><CdtDbtInd>CRDT</CdtDbtInd><BookgDt><Dt>2024-01-31</Dt></BookgDt></Ntry>\r\n"
        "</Stmt></BkToCstmrStmt></Document>\r\n";
    const QByteArray ingPuntkomma =
        "\"Datum\";\"Naam / Omschrijving\";\"Rekening\";\"Tegenrekening\";\"Code\";\"Af Bij\";\"Bedrag (EUR)\";"
        "\"Mutatiesoort\";\"Mededelingen\";\"Saldo na mutatie\";\"Tag\"\r\n"
        "\"20240131\";\"Jansen\";\"NL20INGB0001234567\";\"NL91ABNA0417164300\";\"OV\";\"Bij\";\"100,00\";"
        "\"Overschrijving\";\"Factuur 12\";\"1100,00\";\"\"\r\n";
    // The struct holds references to the arrays above, which outlive the loop.
    const struct {
        const char* item;
        const QByteArray& inhoud;
    } gevallen[] = {
        {"mnuRabobankMut", rabobankMt940},     {"mnuABNAmroMT940", rabobankMt940},
        {"mnuABNAmroMut", rabobankMt940},      {"mnuINGBank_MT940", camt053},
        {"mnuRabobankMut", camt053},           {"mnuINGBank_MT940", ingPuntkomma},
    };
    for (const auto& g : gevallen) {
        meldingen.berichten.clear();
        // Assigned rather than appended, so unused answers from an earlier case do not carry over;
        // up to three questions get an answer.
        meldingen.invoerAntwoorden = {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")};
        const Uitslag uitslag = Importeren(*Formaat_Van(QLatin1String(g.item)), bestand(g.inhoud));
        // Each file is refused or stopped at a line: nothing read, nothing booked, and at least
        // one message.
        EXPECT_EQ(uitslag.gelezen, 0) << g.item;
        EXPECT_EQ(bankregels(), 0) << g.item;
        EXPECT_FALSE(meldingen.berichten.isEmpty()) << g.item;
    }
}

}  // namespace

#include "Importeren_test.moc"
