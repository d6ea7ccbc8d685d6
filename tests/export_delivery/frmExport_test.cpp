// The export dialog: the proposal on activation, completion while typing,
// the period check and the button caption per installation.
#include "export_delivery/ExportrunTest.h"

#include "core/Programma.h"
#include "export/delivery/frmExport.h"
#include "platform/Vensters.h"
#include "relations/Administraties.h"
#include "shell/MDIHoofd.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Tekstvak.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class frmExportTest : public ExportrunTest {
protected:
    void vandaag(const QDate& d)
    {
        Init::Klok_Zetten([d] { return QDateTime(d, QTime(12, 0)); });
    }
    frmExport* openen(const QString& soort, const QString& letter = QStringLiteral("K"),
                      const QString& systeem = QStringLiteral("Kasboek"))
    {
        auto* v = Vensters::Laden<frmExport>(QStringLiteral("frmExport"));
        EXPECT_NE(v, nullptr);
        v->Zetten("txtSysteem", systeem);
        v->Zetten("txtDagboektype", letter);
        v->Zetten("txtPeriode", soort);
        v->Tonen();
        QApplication::setActiveWindow(v);
        return v;
    }
    static void typen(frmExport* v, const QString& tekst)
    {
        v->cboPeriode->setFocus();
        for (QChar c : tekst) {
            if (c == QLatin1Char('\b'))
                QTest::keyClick(v->cboPeriode, Qt::Key_Backspace);
            else
                QTest::keyClicks(v->cboPeriode, QString(c));
        }
    }
};

TEST_F(frmExportTest, VoorstelBijElkeActivering)
{
    const struct {
        QDate vandaag;
        const char* soort;
        const char* periode;
        const char* jaar;
    } gevallen[] = {
        {QDate(2013, 1, 15), "1", "December", "2012"}, {QDate(2013, 2, 15), "2", "Kwartaal 4", "2012"},
        {QDate(2012, 7, 31), "1", "Juni", "2012"},      {QDate(2012, 4, 1), "2", "Kwartaal 1", "2012"},
        {QDate(2012, 3, 31), "2", "Kwartaal 4", "2011"}, {QDate(2013, 1, 15), "3", "", "2012"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.vandaag.toString(Qt::ISODate).toStdString() + " " + g.soort);
        vandaag(g.vandaag);
        frmExport* v = openen(QString::fromLatin1(g.soort));
        EXPECT_EQ(v->cboPeriode->Tekst(), QString::fromLatin1(g.periode));
        EXPECT_EQ(v->txtJaar->text(), QString::fromLatin1(g.jaar));
        EXPECT_EQ(v->cboPeriode->isHidden(), QByteArray(g.soort) == "3");
        // Back to the dialog after a change: the proposal again.
        v->cboPeriode->Zet_Tekst(QStringLiteral("Mei"));
        v->txtJaar->setText(QStringLiteral("1999"));
        v->Tonen();
        EXPECT_EQ(v->cboPeriode->Tekst(), QString::fromLatin1(g.periode));
        EXPECT_EQ(v->txtJaar->text(), QString::fromLatin1(g.jaar));
        Vensters::Ontladen(v);
        Verwerken();
    }
}

// The proposal is highlighted on every activation that sets it, so that
// typing a period replaces it instead of adding to it.
TEST_F(frmExportTest, TypenVervangtHetVoorstel)
{
    const struct {
        QDate vandaag;
        const char* soort;
        const char* voorstel;
        const char* getypt;
        const char* gekozen;
    } gevallen[] = {
        {QDate(2012, 12, 15), "1", "November", "december", "December"},
        {QDate(2012, 12, 15), "2", "Kwartaal 3", "kwartaal 4", "Kwartaal 4"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.soort);
        vandaag(g.vandaag);
        frmExport* v = openen(QString::fromLatin1(g.soort));
        for (const char* keer : {"opening", "activation again"}) {
            SCOPED_TRACE(keer);
            EXPECT_TRUE(v->cboPeriode->hasFocus());
            EXPECT_EQ(v->cboPeriode->Tekst(), QString::fromLatin1(g.voorstel));
            EXPECT_EQ(v->cboPeriode->SelText(), QString::fromLatin1(g.voorstel));
            QTest::keyClicks(v->cboPeriode, QString::fromLatin1(g.getypt));
            EXPECT_EQ(v->cboPeriode->Tekst(), QString::fromLatin1(g.gekozen));
            EXPECT_GE(v->cboPeriode->ListIndex(), 0);
            EXPECT_TRUE(v->Controleer_Periode());
            // The caret at the end, as after typing, before the dialog is
            // brought forward again.
            v->cboPeriode->Zet_SelStart(int(v->cboPeriode->Tekst().size()));
            v->Tonen();
            QApplication::setActiveWindow(v);
        }
        EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(QLatin1Char('|')).toStdString();
        Vensters::Ontladen(v);
        Verwerken();
    }
}

TEST_F(frmExportTest, AanvullenTijdensHetTypen)
{
    vandaag(QDate(2013, 1, 15));
    const struct {
        const char* getypt;
        const char* tekst;
        const char* geselecteerd;  // the highlighted remainder
        bool gekozen;
    } gevallen[] = {
        {"J", "Januari", "anuari", true},
        {"Ju", "Juni", "ni", true},
        {"Jul", "Juli", "i", true},
        {"Jan\b", "Jan", "", false},
        {"Xy", "Xy", "", false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.getypt);
        frmExport* v = openen(QStringLiteral("1"));
        v->cboPeriode->Zet_Tekst(QString());
        typen(v, QString::fromLatin1(g.getypt));
        EXPECT_EQ(v->cboPeriode->Tekst(), QString::fromLatin1(g.tekst));
        EXPECT_EQ(v->cboPeriode->lineEdit()->selectedText(), QString::fromLatin1(g.geselecteerd));
        EXPECT_EQ(v->cboPeriode->ListIndex() >= 0, g.gekozen);
        Vensters::Ontladen(v);
        Verwerken();
    }
}

TEST_F(frmExportTest, PeriodecontroleVoorDeRun)
{
    vandaag(QDate(2013, 1, 15));
    const struct {
        const char* tekst;
        bool goed;
        const char* melding;
        const char* gekozen;
    } gevallen[] = {
        {"Jan\b", true, "", "Januari"},
        {"December", true, "", "December"},
        {"dec\b", true, "", "December"},
        {"J\b", false, "Periode is onjuist!", ""},
        {"", false, "Periode moet worden ingevuld!", ""},
        {"%", false, "Periode is onjuist!", ""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        frmExport* v = openen(QStringLiteral("1"));
        v->cboPeriode->Zet_Tekst(QString());
        typen(v, QString::fromLatin1(g.tekst));
        meldingen.berichten.clear();
        EXPECT_EQ(v->Controleer_Velden(), g.goed);
        EXPECT_EQ(meldingen.teksten().join(QString()), QString::fromLatin1(g.melding));
        if (g.goed) {
            EXPECT_EQ(v->cboPeriode->Tekst(), QString::fromLatin1(g.gekozen));
        }
        Vensters::Ontladen(v);
        Verwerken();
    }
    // The period lists belong to no administration: a whole description
    // typed or written into the box is taken.
    frmExport* v = openen(QStringLiteral("2"));
    v->cboPeriode->Zet_Tekst(QStringLiteral("kwartaal 3"));
    meldingen.berichten.clear();
    EXPECT_TRUE(v->Controleer_Velden());
    EXPECT_EQ(v->cboPeriode->Tekst(), QStringLiteral("Kwartaal 3"));
    EXPECT_TRUE(meldingen.teksten().isEmpty());
}

// A period copied from a spreadsheet cell comes with its line end; pasted
// over the proposal it is taken as the period.
TEST_F(frmExportTest, GeplaktePeriodeMetRegeleinde)
{
    vandaag(QDate(2012, 12, 15));
    frmExport* v = openen(QStringLiteral("1"));
    ASSERT_EQ(v->cboPeriode->SelText(), QStringLiteral("November"));
    QApplication::clipboard()->setText(QStringLiteral("December\r\n"));
    QTest::keyClick(v->cboPeriode, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(v->cboPeriode->Tekst(), QStringLiteral("December"));
    EXPECT_TRUE(v->Controleer_Velden());
    EXPECT_EQ(v->cboPeriode->ItemData(v->cboPeriode->ListIndex()), 12);
    EXPECT_TRUE(meldingen.teksten().isEmpty()) << meldingen.teksten().join(QLatin1Char('|')).toStdString();
}

TEST_F(frmExportTest, KnopEnBijschriftPerInstallatie)
{
    const struct {
        bool server;
        int accountant;
        const char* knop;
    } gevallen[] = {
        {true, 1, "Bestand aanmaken"},
        {false, 1, "Bestanden uploaden"},
        {false, 0, "Bestand aanmaken en per e-mail versturen"},
    };
    for (const auto& g : gevallen) {
        Init::Server_Installatie = g.server;
        Init::Installatie_Instellingen.Accountant_Variant = g.accountant;
        frmExport* v = openen(QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("Bankboek"));
        EXPECT_EQ(v->Command1->text(), QString::fromLatin1(g.knop));
        EXPECT_EQ(v->windowTitle(), QStringLiteral("Exporteren Bankboek"));
        EXPECT_EQ(v->Frame2->title(), QStringLiteral("Periode"));
        EXPECT_EQ(v->lblfields[0]->text(), QStringLiteral("Kwartaal"));
        Vensters::Ontladen(v);
        Verwerken();
    }
}

TEST_F(frmExportTest, DeKnopExporteertDeGekozenPeriode)
{
    Init::Server_Installatie = true;
    vandaag(QDate(2012, 4, 15));
    kasregel(QStringLiteral("2012-02-10"), 50, 8000);
    frmExport* v = openen(QStringLiteral("2"));
    QTest::mouseClick(v->Command1, Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(pad(QStringLiteral("export/000123_K_TUINEN_Kwartaal 12012.csv"))));
    EXPECT_TRUE(v->Command1->isEnabled());
}

}  // namespace

namespace {

TEST_F(frmExportTest, VoortgangVanEenUpload)
{
    vandaag(QDate(2012, 4, 15));
    frmExport* v = openen(QStringLiteral("2"));
    EXPECT_TRUE(v->ProgressBar1->isHidden());
    QList<int> activiteit;
    for (int i = 0; i < 11; ++i) {
        v->Voortgang(40, 2048);
        activiteit << v->ProgressBar2->value();
    }
    EXPECT_EQ(activiteit, (QList<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 0}));
    EXPECT_FALSE(v->ProgressBar1->isHidden());
    EXPECT_EQ(v->ProgressBar1->value(), 40);
    EXPECT_EQ(v->Label1->text(), QStringLiteral("Bytes/Second: 2048"));
    v->Voortgang(100, 4096);
    EXPECT_EQ(v->Label1->text(), QStringLiteral("Bestand(en) is/zijn succesvol klaar gezet!"));
    v->Voortgang(Levering::Voortgang_Mislukt, 0);
    EXPECT_TRUE(v->Label1->text().isEmpty());
}

TEST_F(frmExportTest, GeenSuccesMeerNaEenGeweigerdBestand)
{
    vandaag(QDate(2012, 4, 15));
    Ftp_Starten();
    kasregel(QStringLiteral("2012-02-10"), 50, 8000);
    // A folder under the ledger-account file's name: the server takes its
    // bytes but cannot give it that name.
    QDir(map()).mkpath(QStringLiteral("server/export/bestanden/000123_GRB_TUINEN.csv"));
    frmExport* v = openen(QStringLiteral("2"));
    QTest::mouseClick(v->Command1, Qt::LeftButton);
    // The journal file was put ready, the next one was refused: the label
    // no longer says that all went well.
    EXPECT_TRUE(meldingen.teksten().first().startsWith(
        QStringLiteral("De server %1 heeft het bestand 000123_GRB_TUINEN.csv geweigerd.\r\nTechnische melding: ")
            .arg(ftp->adres())))
        << meldingen.teksten().first().toStdString();
    EXPECT_TRUE(v->Label1->text().isEmpty()) << v->Label1->text().toStdString();
    EXPECT_EQ(opServer(), QStringList{QStringLiteral("000123_K_TUINEN_Kwartaal 12012.csv")});
}

TEST_F(frmExportTest, AfbrekenStoptDeUpload)
{
    vandaag(QDate(2012, 4, 15));
    Ftp_Starten(QStringLiteral("geheim"), 16);
    kasregel(QStringLiteral("2012-02-10"), 50, 8000);
    frmExport* v = openen(QStringLiteral("2"));
    EXPECT_TRUE(v->cmdAfbreken->isHidden());
    bool zichtbaar = false;
    QTimer::singleShot(1500, v, [&] {
        zichtbaar = !v->cmdAfbreken->isHidden();
        QTest::mouseClick(v->cmdAfbreken, Qt::LeftButton);
    });
    QTest::mouseClick(v->Command1, Qt::LeftButton);
    EXPECT_TRUE(zichtbaar);
    EXPECT_TRUE(v->cmdAfbreken->isHidden());
    ASSERT_FALSE(meldingen.teksten().isEmpty());
    EXPECT_TRUE(meldingen.teksten().first().startsWith(
        QStringLiteral("De overdracht met de server %1 is afgebroken.").arg(ftp->adres())))
        << meldingen.teksten().first().toStdString();
    EXPECT_TRUE(opServer().isEmpty());
    EXPECT_EQ(inMap(), QStringList{QStringLiteral("000123_K_TUINEN_Kwartaal 12012.csv")});
}

// Closing the window during an upload stops the run as Afbreken does: the
// marks stay, a file that did not arrive stays here, and the window closes
// once the run has returned; the program goes on. Once while the journal
// file goes up, once while the ledger-account file goes up after it.
TEST_F(frmExportTest, SluitenTijdensHetUploadenIsAfbreken)
{
    vandaag(QDate(2012, 4, 15));
    Ftp_Starten(QStringLiteral("geheim"), 64);
    // Enough marked ledger accounts that their file takes seconds.
    for (int rekening = 8001; rekening <= 8030; ++rekening)
        db().uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, BTWCode, Klantnr, "
                                      "DatumNieuw) VALUES ('Grootboekrekening', ?, 'Omzet', 1, 123, '2012-01-05')"),
                       {rekening});
    const QStringList gemarkeerd = markeringen();
    ASSERT_EQ(gemarkeerd.size(), 32);
    const QString journaal = QStringLiteral("000123_K_TUINEN_Kwartaal 12012.csv");
    const struct {
        const char* moment;
        int kasregels;  // in the journal file
        int stor;       // the upload during which the window is closed
        QStringList opServer;
    } gevallen[] = {
        {"grootboekrekeningen", 1, 2, {journaal}},
        {"dagboek", 400, 1, {}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.moment);
        db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
        for (int i = 0; i < g.kasregels; ++i)
            kasregel(QStringLiteral("2012-02-10"), 50 + i, 8000);
        QDir(pad(QStringLiteral("server/export/bestanden"))).removeRecursively();
        QDir(map()).mkpath(QStringLiteral("server/export/bestanden"));
        meldingen.berichten.clear();
        QPointer<frmExport> v = openen(QStringLiteral("2"));
        Bij_Opdracht(QStringLiteral("STOR"), g.stor, [v] { v->close(); });
        QTest::mouseClick(v->Command1, Qt::LeftButton);
        ASSERT_FALSE(v.isNull());
        EXPECT_TRUE(meldingen.teksten().join(QLatin1Char('\n'))
                        .contains(QStringLiteral("De overdracht met de server %1 is afgebroken.").arg(ftp->adres())))
            << meldingen.teksten().join(QLatin1Char('\n')).toStdString();
        Verwerken();
        Verwerken();
        EXPECT_TRUE(v.isNull());
        EXPECT_FALSE(Programma::Beeindigd());
        EXPECT_EQ(markeringen(), gemarkeerd);
        EXPECT_EQ(opServer(), g.opServer);
        // A file that did not go up is still here.
        EXPECT_EQ(inMap().contains(journaal), g.opServer.isEmpty());
    }
}

// Leaving the program during an upload: Yes stops the run as Afbreken does
// (the marks stay, the file that did not arrive stays here) and the
// program ends once it has returned, with no box after the question.
TEST_F(frmExportTest, AfsluitenTijdensHetUploaden)
{
    vandaag(QDate(2012, 4, 15));
    Ftp_Starten(QStringLiteral("geheim"), 64);
    for (int i = 0; i < 400; ++i)
        kasregel(QStringLiteral("2012-02-10"), 50 + i, 8000);
    auto* hoofd = Vensters::Laden<MDIHoofd>(QStringLiteral("MDIHoofd"));
    ASSERT_NE(hoofd, nullptr);
    const QStringList gemarkeerd = markeringen();
    QPointer<frmExport> v = openen(QStringLiteral("2"));
    Bij_Opdracht(QStringLiteral("STOR"), 1, [&] {
        hoofd->close();
        meldingen.Beantwoorden(Melding::Antwoord::Ja);
    });
    QTest::mouseClick(v->Command1, Qt::LeftButton);
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("Het exporteren is nog bezig. Als u het programma verlaat, wordt het eerst "
                                         "beëindigd.\r\nWilt u Tallo Account Client 2018 verlaten ?")});
    EXPECT_TRUE(meldingen.modaleVensters.isEmpty());
    EXPECT_EQ(markeringen(), gemarkeerd);
    EXPECT_TRUE(opServer().isEmpty());
    EXPECT_EQ(inMap(), QStringList{QStringLiteral("000123_K_TUINEN_Kwartaal 12012.csv")});
    Verwerken();
    EXPECT_TRUE(Programma::Beeindigd());
}

// Renumbering or deleting the current administration while its export
// runs is refused in the words of a switch, before anything is asked or
// changed: every file of the one export bears the one client number, and
// the administration stays as it was.
TEST_F(frmExportTest, HernummerenEnVerwijderenTijdensDeExportGeweigerd)
{
    vandaag(QDate(2012, 4, 15));
    Ftp_Starten(QStringLiteral("geheim"), 64);
    kasregel(QStringLiteral("2012-02-10"), 50, 8000);
    // Enough marked ledger accounts that their file takes seconds.
    for (int rekening = 8001; rekening <= 8030; ++rekening)
        db().uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, BTWCode, Klantnr, "
                                      "DatumNieuw) VALUES ('Grootboekrekening', ?, 'Omzet', 1, 123, '2012-01-05')"),
                       {rekening});
    // Another administration, so that the current one may be deleted.
    const Database& c = Init::Database_Centraal;
    c.uitvoeren(QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol) VALUES (7, 'Ander', 3)"));
    const int id = c.waarde(QStringLiteral("SELECT RelatieId FROM tblRelatie WHERE Rol = 3 AND Nummer = 123")).toInt();
    QPointer<frmExport> v = openen(QStringLiteral("2"));
    bool hernummerd = true;
    bool verwijderd = true;
    Bij_Opdracht(QStringLiteral("STOR"), 1, [&] {
        hernummerd = Administraties::Wijzigen_Administratie(id, 124, QStringLiteral("Tuin en Bouw"));
        verwijderd = Administraties::Verwijderen_Administratie(id);
    });
    QTest::mouseClick(v->Command1, Qt::LeftButton);
    ASSERT_FALSE(v.isNull());
    EXPECT_FALSE(hernummerd);
    EXPECT_FALSE(verwijderd);
    const QString bezig = QStringLiteral("Het exporteren is nog bezig. Dit kan pas als het klaar is.");
    ASSERT_GE(meldingen.teksten().size(), 2);
    EXPECT_EQ(meldingen.teksten().mid(0, 2), (QStringList{bezig, bezig}));
    EXPECT_EQ(Init::Klantnr, 123);
    EXPECT_TRUE(QFile::exists(Init::Pad_Van_Administratie(123)));
    EXPECT_FALSE(QFile::exists(Init::Pad_Van_Administratie(124)));
    EXPECT_EQ(rijen(c, QStringLiteral("SELECT Nummer FROM tblRelatie WHERE RelatieId = ?"), {id}),
              QStringList{QStringLiteral("123")});
    const QStringList geleverd = opServer();
    EXPECT_TRUE(geleverd.contains(QStringLiteral("000123_K_TUINEN_Kwartaal 12012.csv"))) << geleverd.join(u',').toStdString();
    EXPECT_TRUE(geleverd.contains(QStringLiteral("000123_GRB_TUINEN.csv"))) << geleverd.join(u',').toStdString();
    for (const QString& naam : geleverd)
        EXPECT_TRUE(naam.startsWith(QStringLiteral("000123_"))) << naam.toStdString();
}

// The wait for the mail program takes no input from the user; a close that
// reaches the window meanwhile waits for the run as well, and the window
// closes once the mail program has the message.
TEST_F(frmExportTest, SluitenTijdensHetWachtenOpHetMailprogramma)
{
    vandaag(QDate(2012, 4, 15));
    kasregel(QStringLiteral("2012-02-10"), 50, 8000);
    // A mail program that takes a second to start.
    const QString bin = pad(QStringLiteral("bin"));
    QDir().mkpath(bin);
    QFile programma(bin + QStringLiteral("/xdg-email"));
    ASSERT_TRUE(programma.open(QIODevice::WriteOnly));
    programma.write("#!/bin/sh\n/bin/sleep 1\nexit 0\n");
    programma.close();
    programma.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray zoekpad = qgetenv("PATH");
    qputenv("PATH", bin.toUtf8());
    Levering::Mailer_Installeren(nullptr);

    QPointer<frmExport> v = openen(QStringLiteral("2"));
    QTimer::singleShot(300, v, [v] { v->close(); });
    QTest::mouseClick(v->Command1, Qt::LeftButton);
    qputenv("PATH", zoekpad);
    ASSERT_FALSE(v.isNull());
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("Het bericht staat klaar in uw e-mailprogramma. Verstuur het daar; of het "
                                         "verzonden wordt, kan Tallo Account niet zien.")});
    Verwerken();
    Verwerken();
    EXPECT_TRUE(v.isNull());
    // The mail program took the message: the ledger-account marks go, as
    // after every export that it took.
    EXPECT_EQ(markeringen(), QStringList{QStringLiteral("REL 501")});
}

}  // namespace
