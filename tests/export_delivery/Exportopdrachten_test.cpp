// The export, download and master-data commands of the main window, the
// download against the local FTP server and the "_Globe.csv" conversion.
#include "export_delivery/ExportrunTest.h"

#include "common/Afbreken.h"
#include "common/KleineSchijf.h"
#include "common/Schrijffout.h"
#include "common/Schijfweigering.h"

#include "data/Import_Bestand.h"
#include "export/delivery/Download.h"
#include "export/delivery/Exportopdrachten.h"
#include "export/delivery/frmDownload.h"
#include "export/delivery/frmExport.h"
#include "platform/Bestandsopslag.h"
#include "platform/Opdrachtenregister.h"
#include "platform/Testpunt.h"
#include "platform/Vensters.h"
#include "core/Programma.h"
#include "shell/MDIHoofd.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QPushButton>
#include <QPointer>

#include <algorithm>
#include <cerrno>
#include <functional>

namespace {

class ExportopdrachtenTest : public ExportrunTest {
protected:
    void SetUp() override
    {
        ExportrunTest::SetUp();
        hoofd = Vensters::Laden<MDIHoofd>(QStringLiteral("MDIHoofd"));
        ASSERT_NE(hoofd, nullptr);
    }
    void kies(const char* item) { hoofd->Menu(QLatin1String(item))->trigger(); }
    MDIHoofd* hoofd = nullptr;
};

TEST_F(ExportopdrachtenTest, ExportopdrachtenOpenenHetDialoogVoorHunDagboek)
{
    for (const char* letter : {"V", "I", "K", "B", "G"})
        db().uitvoeren(QStringLiteral("INSERT INTO tblDefault (Dagboektype, Periode, Klantnr) VALUES (?, ?, 123)"),
                       {QLatin1String(letter), QByteArray(letter) == "K" ? 3 : 1});
    const struct {
        const char* item;
        const char* systeem;
        const char* letter;
        const char* periode;
    } gevallen[] = {
        {"mnuVerkoopboekExport", "Verkoopboek", "V", "1"}, {"mnuInkoopboekExport", "Inkoopboek", "I", "1"},
        {"mnuKasboekExport", "Kasboek", "K", "3"},         {"mnuBankboekExport", "Bankboek", "B", "1"},
        {"mnuGiroboekExport", "Giroboek", "G", "1"},       {"mnuAuditfile", "Verkoopboek", "A", "1"},
    };
    QWidget* vorige = nullptr;
    for (const auto& g : gevallen) {
        kies(g.item);
        Verwerken();
        auto* v = qobject_cast<frmExport*>(Vensters::Zoeken(QStringLiteral("frmExport")));
        ASSERT_NE(v, nullptr) << g.item;
        EXPECT_NE(v, vorige) << g.item;  // an open dialog is replaced
        vorige = v;
        EXPECT_EQ(v->Tag(), QStringLiteral("Exporteren"));
        EXPECT_EQ(v->Veld("txtSysteem"), QLatin1String(g.systeem)) << g.item;
        EXPECT_EQ(v->Veld("txtDagboektype"), QLatin1String(g.letter)) << g.item;
        EXPECT_EQ(v->Veld("txtPeriode"), QLatin1String(g.periode)) << g.item;
        EXPECT_EQ(v->windowTitle(), QStringLiteral("Exporteren ") + QLatin1String(g.systeem)) << g.item;
    }
}

TEST_F(ExportopdrachtenTest, ZonderPeriodesoortGeenDialoog)
{
    kies("mnuBankboekExport");
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("Periode bij Bankboek moet worden ingevuld bij Bestand --> Standaardwaarden!")});
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmExport")), nullptr);
}

TEST_F(ExportopdrachtenTest, StamgegevensInEenBericht)
{
    for (const char* naam : {"Debiteuren_Exporteren", "Crediteuren_Exporteren", "Globe_Bestand_Maken"})
        EXPECT_TRUE(Opdrachtenregister::Geregistreerd(QLatin1String(naam))) << naam;
    kies("mnuDebiteurenExport");
    ASSERT_EQ(mailer.berichten.size(), 1);
    EXPECT_EQ(mailer.berichten[0].onderwerp, QStringLiteral("Importbestand - TUIN EN BOUW, Debiteuren"));
    EXPECT_EQ(mailer.berichten[0].aan, QStringLiteral("accountant@voorbeeld.nl"));
    EXPECT_EQ(mailer.berichten[0].bijlagen, QStringList{Init::Map_Programma + QStringLiteral("deb.csv")});
    EXPECT_EQ(mailer.bijlagenAanwezig, QList<bool>{true});
    // No changed creditors: no file and no message.
    kies("mnuCrediteurenExport");
    EXPECT_EQ(mailer.berichten.size(), 1);
    EXPECT_FALSE(QFile::exists(Init::Map_Programma + QStringLiteral("cred.csv")));
}

TEST_F(ExportopdrachtenTest, DownloadVanKlaargezetteBestanden)
{
    Ftp_Starten();
    const QString server = pad(QStringLiteral("server/export/bestanden/"));
    for (const char* naam : {"a.csv", "b.csv", "c.txt"}) {
        QFile f(server + QLatin1String(naam));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("inhoud van ") + naam);
    }
    kies("mnuBestanden_Klant");
    auto* v = qobject_cast<frmDownload*>(Vensters::Zoeken(QStringLiteral("frmDownload")));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Tag(), QStringLiteral("Downloaden"));
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Bestanden downloaden"));
    v->Command1_Click();

    const QString map = Export::Importmap();
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("De volgende bestanden zijn in de map ") + QDir::toNativeSeparators(map)
                          + QStringLiteral(" geplaatst:\r\n\r\na.csv\r\nb.csv\r\n")});
    EXPECT_EQ(meldingen.berichten[0].titel, QStringLiteral("Bestanden downloaden"));
    EXPECT_EQ(QDir(server).entryList(QDir::Files), QStringList{QStringLiteral("c.txt")});
    EXPECT_EQ(QDir(map).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("a.csv"), QStringLiteral("b.csv")}));
    EXPECT_EQ(inhoud(map + QStringLiteral("b.csv")), QByteArray("inhoud van b.csv"));
    // One login for the connection test and one for the whole run.
    EXPECT_EQ(ftp->opdrachten().count(QStringLiteral("PASS")), 2);

    // Nothing left: only the message that nothing was found.
    meldingen.berichten.clear();
    v->Command1_Click();
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Er zijn geen bestanden gevonden.")});
}

// A download cut off by a kill leaves its new file beside the name it was
// to get, held by nobody: the next download of that file removes it, and
// what an earlier kill left of it, just before it fetches the file again.
// Nothing else in the folder goes: the new file that another download is
// still writing (held), what is left of a file not fetched now, the user's
// files whatever their names, a symbolic link.
TEST_F(ExportopdrachtenTest, EenAfgebrokenDownloadLaatNietsAchter)
{
    // Slow enough for the transfer to be under way when the kill comes.
    Ftp_Starten(QStringLiteral("geheim"), 16);
    const QString server = pad(QStringLiteral("server/export/bestanden/"));
    QFile f(server + QStringLiteral("a.csv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("inhoud van a.csv");
    f.close();
    const QString map = Export::Importmap();
    ASSERT_TRUE(QDir().mkpath(map));
    const auto resten = [&map] {
        return QDir(map).entryList({QStringLiteral("a.csv.nieuw-*")}, QDir::Files | QDir::System);
    };
    ASSERT_TRUE(Afgebroken_Bij(QStringLiteral("download: bezig"), [&resten] {
        Export::Bestanden_Downloaden([&resten](int, qint64) {
            if (!resten().isEmpty())
                Testpunt::Bereikt("download: bezig");
            return true;
        });
    }));
    const QStringList afgebroken = resten();
    ASSERT_EQ(afgebroken.size(), 1);
    ASSERT_EQ(opServer(), QStringList{QStringLiteral("a.csv")});

    const struct {
        const char* naam;
        bool blijft;
    } namen[] = {
        {"a.csv.nieuw-Ab12Cd", false},
        {"c.csv.nieuw-Cd34Ef", true},
        {"bank.csv.nieuw-januar", true},
        {"a.csv.nieuw-v2", true},
        {"a.csv.nieuw", true},
    };
    for (const auto& naam : namen) {
        QFile rest(map + QLatin1String(naam.naam));
        ASSERT_TRUE(rest.open(QIODevice::WriteOnly));
        rest.write("half");
    }
    ASSERT_TRUE(QFile::link(pad(QStringLiteral("elders.csv")), map + QStringLiteral("a.csv.nieuw-Sy3mL1")));
    QString fout;
    const QString bezig = Bestandsopslag::Tijdelijk_Aanmaken(map + QStringLiteral("b.csv"), fout);
    ASSERT_FALSE(bezig.isEmpty()) << fout.toStdString();

    Ftp_Starten();
    kies("mnuBestanden_Klant");
    auto* v = qobject_cast<frmDownload*>(Vensters::Zoeken(QStringLiteral("frmDownload")));
    ASSERT_NE(v, nullptr);
    v->Command1_Click();
    EXPECT_EQ(inhoud(map + QStringLiteral("a.csv")), QByteArray("inhoud van a.csv"));
    QStringList verwacht{QStringLiteral("a.csv"), QStringLiteral("a.csv.nieuw-Sy3mL1"), QFileInfo(bezig).fileName()};
    for (const auto& naam : namen)
        if (naam.blijft)
            verwacht << QLatin1String(naam.naam);
    verwacht.sort();
    QStringList staan = QDir(map).entryList(QDir::Files | QDir::Hidden | QDir::System);
    staan.sort();
    EXPECT_EQ(staan, verwacht);
    EXPECT_TRUE(QFileInfo(map + QStringLiteral("a.csv.nieuw-Sy3mL1")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(bezig));
    QFile::remove(bezig);
    Bestandsopslag::Tijdelijk_Loslaten(bezig);
}

TEST_F(ExportopdrachtenTest, EenBestandDatHierNietKanSlaatDeDownloadOver)
{
    Ftp_Starten();
    const QString server = pad(QStringLiteral("server/export/bestanden/"));
    for (const char* naam : {"a.csv", "..csv", "b.csv", "c.csv.onderweg"}) {
        QFile f(server + QLatin1String(naam));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("van de server");
    }
    QDir().mkpath(Export::Importmap());
    QFile eigen(Export::Importmap() + QStringLiteral("a.csv"));
    ASSERT_TRUE(eigen.open(QIODevice::WriteOnly));
    eigen.write("van mij");
    eigen.close();

    // Twice: what stays behind does not keep the rest back on a later run.
    for (int keer = 0; keer < 2; ++keer) {
        meldingen.berichten.clear();
        Export::Bestanden_Downloaden({});
        EXPECT_EQ(meldingen.teksten(),
                  QStringList{(keer == 0 ? QStringLiteral("Het volgende bestand is in de map ")
                                               + QDir::toNativeSeparators(Export::Importmap())
                                               + QStringLiteral(" geplaatst:\r\n\r\nb.csv\r\n")
                                         : QStringLiteral("Er is geen bestand opgehaald.\r\n"))
                              + QStringLiteral("\r\nNiet opgehaald (deze bestanden blijven op de server staan):\r\n"
                                               "..csv: deze naam kan hier niet als bestandsnaam worden gebruikt.\r\n"
                                               "a.csv: er staat al een bestand met deze naam in de map.\r\n")});
    }
    EXPECT_EQ(inhoud(Export::Importmap() + QStringLiteral("a.csv")), QByteArray("van mij"));
    EXPECT_EQ(inhoud(Export::Importmap() + QStringLiteral("b.csv")), QByteArray("van de server"));
    // A file still being uploaded is not fetched.
    EXPECT_EQ(QDir(server).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral("..csv"), QStringLiteral("a.csv"), QStringLiteral("c.csv.onderweg")}));
}

TEST_F(ExportopdrachtenTest, EenBestandDatDeServerNietGeeftSlaatDeDownloadOver)
{
    // The server lists a.csv, which it refuses to give, and a name far too
    // long for a file name here first.
    const QString lang = QString(5000, QLatin1Char('x')) + QStringLiteral(".csv");
    Ftp_Starten(QStringLiteral("geheim"), 0, {QStringLiteral("extra=a.csv/") + lang});
    const QString server = pad(QStringLiteral("server/export/bestanden/"));
    for (const char* naam : {"b.csv", "c.csv"}) {
        QFile f(server + QLatin1String(naam));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("inhoud van ") + naam);
    }
    // Twice: the refused files do not keep the rest back on a later run.
    for (int keer = 0; keer < 2; ++keer) {
        SCOPED_TRACE(keer);
        meldingen.berichten.clear();
        Export::Bestanden_Downloaden({});
        ASSERT_EQ(meldingen.berichten.size(), 1) << meldingen.teksten().join(QLatin1Char('|')).toStdString();
        const QString verslag = meldingen.teksten()[0];
        const QString begin = keer == 0 ? QStringLiteral("De volgende bestanden zijn in de map ")
                                              + QDir::toNativeSeparators(Export::Importmap())
                                              + QStringLiteral(" geplaatst:\r\n\r\nb.csv\r\nc.csv\r\n")
                                        : QStringLiteral("Er is geen bestand opgehaald.\r\n");
        EXPECT_TRUE(verslag.startsWith(
            begin + QStringLiteral("\r\nNiet opgehaald (deze bestanden blijven op de server staan):\r\na.csv: De "
                                   "server %1 geeft het bestand a.csv niet.\r\nTechnische melding: ")
                        .arg(ftp->adres())))
            << verslag.toStdString();
        // The long name is quoted cut, as every quote of a message is.
        EXPECT_TRUE(verslag.endsWith(QStringLiteral("\r\n") + Importbestand::Citaat(lang)
                                     + QStringLiteral(": deze naam kan hier niet als bestandsnaam worden gebruikt.\r\n")))
            << verslag.toStdString();
        EXPECT_FALSE(verslag.contains(lang.left(Importbestand::Langste_Citaat + 1)));
    }
    EXPECT_EQ(inhoud(Export::Importmap() + QStringLiteral("b.csv")), QByteArray("inhoud van b.csv"));
    EXPECT_EQ(inhoud(Export::Importmap() + QStringLiteral("c.csv")), QByteArray("inhoud van c.csv"));
    EXPECT_TRUE(QDir(server).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(QDir(Export::Importmap()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{QStringLiteral("b.csv"), QStringLiteral("c.csv")}));
}

// A fetched file whose sync fails under Import/, the file's own or that of
// its name in the folder, is not there: it stays on the server, named in
// the report, and comes in whole with a later download.
TEST_F(ExportopdrachtenTest, EenDownloadDieNietOpDeSchijfStaatBlijftOpDeServer)
{
    Ftp_Starten();
    const QString server = pad(QStringLiteral("server/export/bestanden/"));
    const QString importmap = Export::Importmap();
    const struct {
        const char* naam;
        std::function<bool(const QString&)> weigeren;
    } gevallen[] = {
        // The file arrives without a name of its own in the folder.
        {"het bestand", [importmap](const QString& pad) { return pad.startsWith(importmap); }},
        {"de map", [importmap](const QString& pad) { return pad + QLatin1Char('/') == importmap; }},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        for (const char* n : {"a.csv", "b.csv"}) {
            QFile f(server + QLatin1String(n));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("inhoud van ") + n);
        }
        meldingen.berichten.clear();
        const qsizetype verwijderd = ftp->opdrachten().count(QStringLiteral("DELE"));
        Schijfweigering::Zetten(g.weigeren);
        Export::Bestanden_Downloaden({});
        Schijfweigering::Zetten(nullptr);
        EXPECT_EQ(meldingen.teksten(),
                  QStringList{QStringLiteral("Er is geen bestand opgehaald.\r\n\r\nNiet opgehaald (deze bestanden "
                                             "blijven op de server staan):\r\n")
                              + QStringLiteral("a.csv: Het bestand %1a.csv kan niet op de schijf worden vastgelegd: de "
                                               "schijf geeft een schrijffout.\r\n"
                                               "b.csv: Het bestand %1b.csv kan niet op de schijf worden vastgelegd: de "
                                               "schijf geeft een schrijffout.\r\n")
                                    .arg(QDir::toNativeSeparators(importmap))});
        EXPECT_EQ(ftp->opdrachten().count(QStringLiteral("DELE")), verwijderd);
        EXPECT_EQ(opServer(), (QStringList{QStringLiteral("a.csv"), QStringLiteral("b.csv")}));
        EXPECT_TRUE(QDir(importmap).entryList(QDir::Files | QDir::Hidden).isEmpty());

        // With a disk that works again, the next download fetches them.
        meldingen.berichten.clear();
        Export::Bestanden_Downloaden({});
        EXPECT_EQ(meldingen.teksten(),
                  QStringList{QStringLiteral("De volgende bestanden zijn in de map ") + QDir::toNativeSeparators(importmap)
                              + QStringLiteral(" geplaatst:\r\n\r\na.csv\r\nb.csv\r\n")});
        EXPECT_TRUE(opServer().isEmpty());
        EXPECT_EQ(inhoud(importmap + QStringLiteral("b.csv")), QByteArray("inhoud van b.csv"));
        QDir(importmap).removeRecursively();
    }

    // The folder made by this download, whose name the program folder
    // cannot hold on the disk: nothing leaves the server.
    QFile f(server + QStringLiteral("a.csv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("inhoud van a.csv");
    f.close();
    meldingen.berichten.clear();
    const QString programmamap = QDir::cleanPath(Init::Map_Programma);
    Schijfweigering::Zetten([programmamap](const QString& pad) { return pad == programmamap; });
    Export::Bestanden_Downloaden({});
    Schijfweigering::Zetten(nullptr);
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("De map %1 kan niet op de schijf worden vastgelegd: de schijf geeft een "
                                         "schrijffout.\r\nEr is geen bestand opgehaald; de bestanden blijven op "
                                         "de server staan.")
                              .arg(QDir::toNativeSeparators(importmap))});
    EXPECT_EQ(opServer(), QStringList{QStringLiteral("a.csv")});
    EXPECT_TRUE(QDir(importmap).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A download into an Import folder whose disk is full says so, naming the
// file, and leaves it on the server. Needs a tmpfs mount; skipped where the
// tests may not mount.
TEST_F(ExportopdrachtenTest, EenDownloadOpEenVolleSchijfZegtHetEnLaatHetBestandStaan)
{
    Ftp_Starten();
    const QString server = pad(QStringLiteral("server/export/bestanden/"));
    const QString importmap = Export::Importmap();
    ASSERT_TRUE(QDir().mkpath(importmap));
    KleineSchijf schijf(importmap, "size=64k");
    if (!schijf.Aangekoppeld())
        GTEST_SKIP() << schijf.Fout().toStdString();
    ASSERT_TRUE(schijf.Vullen());
    QFile f(server + QStringLiteral("a.csv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(20000, 'a'));
    f.close();

    Export::Bestanden_Downloaden({});

    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("Er is geen bestand opgehaald.\r\n\r\nNiet opgehaald (deze bestanden "
                                         "blijven op de server staan):\r\na.csv: Het bestand %1a.csv kan niet worden "
                                         "opgeslagen: de schijf is vol.\r\n")
                              .arg(QDir::toNativeSeparators(importmap))});
    EXPECT_EQ(opServer(), QStringList{QStringLiteral("a.csv")});
    EXPECT_EQ(QDir(importmap).entryList(QDir::Files | QDir::Hidden), QStringList{QFileInfo(schijf.Vulsel()).fileName()});
}

// A fetched file that the server will not remove, refusing it, never
// answering, or dropping the connection, is here whole and named as staying
// on the server; the files after it come in all the same, over a new login
// where the connection is lost. On the next download the copy here is kept
// and the file passed over.
TEST_F(ExportopdrachtenTest, EenBestandDatDeServerNietVerwijdertHoudtDeDownloadNietOp)
{
    Levering::Stilstand_Zetten(2);
    const struct {
        const char* optie;
        const char* naam;
        int logins;
        const char* reden;
    } gevallen[] = {
        {"weigerdele=b.csv", "b.csv", 1, "De server %1 weigert het bestand b.csv te verwijderen."},
        {"stildele=b.csv", "b.csv", 2,
         "De server %1 heeft 2 seconden niets van zich laten horen; de overdracht is afgebroken."},
        {"wegdele=a.csv", "a.csv", 2, "Het verwijderen van a.csv op de server %1 is mislukt."},
        {"dele421=b.csv", "b.csv", 2, "De server %1 heeft de verbinding verbroken (antwoord 421)."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.optie);
        const QString naam = QLatin1String(g.naam);
        QDir(Export::Importmap()).removeRecursively();
        Ftp_Starten(QStringLiteral("geheim"), 0, {QLatin1String(g.optie)});
        const QString server = pad(QStringLiteral("server/export/bestanden/"));
        for (const char* n : {"a.csv", "b.csv", "c.csv"}) {
            QFile f(server + QLatin1String(n));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("inhoud van ") + n);
        }
        const qsizetype logins = ftp->opdrachten().count(QStringLiteral("PASS"));
        const qsizetype afmeldingen = ftp->opdrachten().count(QStringLiteral("QUIT"));
        meldingen.berichten.clear();
        QElapsedTimer klok;
        klok.start();
        Export::Bestanden_Downloaden({});
        EXPECT_LT(klok.elapsed(), 15000);
        ASSERT_EQ(meldingen.berichten.size(), 1) << meldingen.teksten().join(QLatin1Char('|')).toStdString();
        const QString verslag = meldingen.teksten()[0];
        EXPECT_TRUE(verslag.startsWith(
            QStringLiteral("De volgende bestanden zijn in de map ") + QDir::toNativeSeparators(Export::Importmap())
            + QStringLiteral(" geplaatst:\r\n\r\na.csv\r\nb.csv\r\nc.csv\r\n\r\nOpgehaald, maar niet van de server "
                             "verwijderd (deze bestanden blijven ook op de server staan):\r\n")
            + naam + QStringLiteral(": ") + QString::fromUtf8(g.reden).arg(ftp->adres())
            + QStringLiteral("\r\nTechnische melding: ")))
            << verslag.toStdString();
        EXPECT_FALSE(verslag.contains(QStringLiteral("Niet opgehaald")));
        // The connection test, the run, and a new login after a silence or
        // a lost connection.
        EXPECT_EQ(ftp->opdrachten().count(QStringLiteral("PASS")) - logins, 1 + g.logins);
        // Each login ends with a goodbye, except the one on which the server
        // fell silent or that it closed: that connection is cut without a
        // word.
        EXPECT_EQ(ftp->opdrachten().count(QStringLiteral("QUIT")) - afmeldingen, 2);
        EXPECT_EQ(opServer(), QStringList{naam});
        EXPECT_EQ(QDir(Export::Importmap()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                  (QStringList{QStringLiteral("a.csv"), QStringLiteral("b.csv"), QStringLiteral("c.csv")}));
        EXPECT_EQ(inhoud(Export::Importmap() + naam), QByteArray("inhoud van ") + g.naam);

        // The server's file changed meanwhile: the one here is not replaced.
        QFile f(server + naam);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("nieuwer");
        f.close();
        meldingen.berichten.clear();
        Export::Bestanden_Downloaden({});
        EXPECT_EQ(meldingen.teksten(),
                  QStringList{QStringLiteral("Er is geen bestand opgehaald.\r\n\r\nNiet opgehaald (deze bestanden "
                                             "blijven op de server staan):\r\n")
                              + naam + QStringLiteral(": er staat al een bestand met deze naam in de map.\r\n")});
        EXPECT_EQ(inhoud(Export::Importmap() + naam), QByteArray("inhoud van ") + g.naam);
        EXPECT_EQ(opServer(), QStringList{naam});
        QFile::remove(server + naam);
    }
}

// A file here of the server's name and size is compared with the server's
// as it comes in; a server that falls silent then ends the run by the stall
// rule, as a silent download does, and both copies stay.
TEST_F(ExportopdrachtenTest, EenVergelijkingMetEenStilleServerEindigtVanzelf)
{
    Levering::Stilstand_Zetten(2);
    Ftp_Starten(QStringLiteral("geheim"), 0, {QStringLiteral("stilretr=a.csv")});
    const QString server = pad(QStringLiteral("server/export/bestanden/"));
    const QString importmap = Export::Importmap();
    ASSERT_TRUE(QDir().mkpath(importmap));
    for (const QString& map : {server, importmap}) {
        QFile f(map + QStringLiteral("a.csv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("inhoud van a.csv");
    }
    QElapsedTimer klok;
    klok.start();
    Export::Bestanden_Downloaden({});
    EXPECT_LT(klok.elapsed(), 15000);
    ASSERT_EQ(meldingen.berichten.size(), 1) << meldingen.teksten().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(meldingen.teksten()[0].startsWith(
        QStringLiteral("De server %1 heeft 2 seconden niets van zich laten horen; de overdracht is afgebroken.")
            .arg(ftp->adres())))
        << meldingen.teksten()[0].toStdString();
    EXPECT_EQ(opServer(), QStringList{QStringLiteral("a.csv")});
    EXPECT_EQ(inhoud(importmap + QStringLiteral("a.csv")), QByteArray("inhoud van a.csv"));
}

// A download stopped after a file was here whole and before the server
// removed it (here: a removal that the server leaves unanswered) leaves the
// same bytes on both sides. The next download removes the server's copy, as
// the first would have, and says so. A different file of that name stays on
// both sides, one of the same size too; so does one that cannot be made
// sure of on the disk here. Sizes that differ fetch nothing.
TEST_F(ExportopdrachtenTest, EenAlOpgehaaldBestandGaatBijDeVolgendeDownloadVanDeServer)
{
    Levering::Stilstand_Zetten(2);
    Ftp_Starten(QStringLiteral("geheim"), 0, {QStringLiteral("stildele=a.csv")});
    const QString server = pad(QStringLiteral("server/export/bestanden/"));
    const QString importmap = Export::Importmap();
    const auto schrijf = [](const QString& pad, const QByteArray& inhoud) {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(inhoud), inhoud.size());
    };
    schrijf(server + QStringLiteral("a.csv"), "inhoud van a.csv");
    Export::Bestanden_Downloaden({});
    ASSERT_EQ(opServer(), QStringList{QStringLiteral("a.csv")});
    ASSERT_EQ(inhoud(importmap + QStringLiteral("a.csv")), QByteArray("inhoud van a.csv"));

    const struct {
        const char* naam;
        QByteArray server;
        QByteArray hier;  // "-": none
    } bestanden[] = {
        {"b.csv", "inhoud van b.csv", "inhoud van B.csv"},
        {"c.csv", "inhoud van c.csv", "inhoud van c.csv en meer"},
        {"d.csv", "inhoud van d.csv", "inhoud"},
        {"e.csv", "", ""},
        {"f.csv", "inhoud van f.csv", "-"},
        {"g.csv", "inhoud van g.csv", "inhoud van g.csv"},
    };
    for (const auto& b : bestanden) {
        schrijf(server + QLatin1String(b.naam), b.server);
        if (b.hier != "-")
            schrijf(importmap + QLatin1String(b.naam), b.hier);
    }
    // The server answers again.
    Ftp_Starten();
    const qsizetype opgehaald = ftp->opdrachten().count(QStringLiteral("RETR"));
    meldingen.berichten.clear();
    const QString g = importmap + QStringLiteral("g.csv");
    Schijfweigering::Zetten([g](const QString& pad) { return pad == g; });
    Export::Bestanden_Downloaden({});
    Schijfweigering::Zetten(nullptr);

    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("Het volgende bestand is in de map %1 geplaatst:\r\n\r\nf.csv\r\n\r\n"
                                         "Al eerder opgehaald en nu van de server verwijderd (deze bestanden stonden al "
                                         "ongewijzigd in de map):\r\na.csv\r\ne.csv\r\n\r\n"
                                         "Niet opgehaald (deze bestanden blijven op de server staan):\r\n"
                                         "b.csv: er staat al een bestand met deze naam in de map.\r\n"
                                         "c.csv: er staat al een bestand met deze naam in de map.\r\n"
                                         "d.csv: er staat al een bestand met deze naam in de map.\r\n"
                                         "g.csv: Het bestand %1g.csv kan niet op de schijf worden vastgelegd: de "
                                         "schijf geeft een schrijffout.\r\n")
                              .arg(QDir::toNativeSeparators(importmap))});
    EXPECT_EQ(opServer(), (QStringList{QStringLiteral("b.csv"), QStringLiteral("c.csv"), QStringLiteral("d.csv"),
                                       QStringLiteral("g.csv")}));
    // Nothing here changed, and nothing was left beside it.
    EXPECT_EQ(inhoud(importmap + QStringLiteral("a.csv")), QByteArray("inhoud van a.csv"));
    for (const auto& b : bestanden)
        EXPECT_EQ(inhoud(importmap + QLatin1String(b.naam)), b.hier == "-" ? b.server : b.hier) << b.naam;
    EXPECT_EQ(QDir(importmap).entryList(QDir::Files | QDir::Hidden).size(), 7);
    // Those of another size were not fetched to be compared.
    EXPECT_EQ(ftp->opdrachten().count(QStringLiteral("RETR")) - opgehaald, 5);
}

TEST(Downloadverslag, LangeLijstenWordenIngekort)
{
    QStringList veel;
    for (int i = 1; i <= 22; ++i)
        veel << QStringLiteral("%1.csv").arg(i);
    QString eerste20;
    for (int i = 1; i <= 20; ++i)
        eerste20 += QStringLiteral("%1.csv\r\n").arg(i);
    const QString kop = QStringLiteral("De volgende bestanden zijn in de map /imp/ geplaatst:\r\n\r\n");
    const QString niet = QStringLiteral("\r\nNiet opgehaald (deze bestanden blijven op de server staan):\r\n");
    EXPECT_EQ(Export::Downloadverslag(QStringLiteral("/imp/"), veel, {}),
              kop + eerste20 + QStringLiteral("... en nog 2 bestanden\r\n"));
    EXPECT_EQ(Export::Downloadverslag(QStringLiteral("/imp/"), veel.mid(0, 20), veel.mid(0, 21)),
              kop + eerste20 + niet + eerste20 + QStringLiteral("... en nog 1 bestand\r\n"));
}

TEST_F(ExportopdrachtenTest, AfbrekenStoptDeDownload)
{
    Ftp_Starten(QStringLiteral("geheim"), 16);
    const QString server = pad(QStringLiteral("server/export/bestanden/"));
    QFile f(server + QStringLiteral("a.csv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4000, 'x'));
    f.close();
    kies("mnuBestanden_Klant");
    auto* v = qobject_cast<frmDownload*>(Vensters::Zoeken(QStringLiteral("frmDownload")));
    ASSERT_NE(v, nullptr);
    QApplication::setActiveWindow(v);
    EXPECT_TRUE(v->cmdAfbreken->isHidden());
    bool zichtbaar = false;
    QTimer::singleShot(1500, v, [&] {
        zichtbaar = !v->cmdAfbreken->isHidden();
        QTest::mouseClick(v->cmdAfbreken, Qt::LeftButton);
    });
    QElapsedTimer klok;
    klok.start();
    QTest::mouseClick(v->Command1, Qt::LeftButton);
    EXPECT_LT(klok.elapsed(), 60000);
    EXPECT_TRUE(zichtbaar);
    EXPECT_TRUE(v->cmdAfbreken->isHidden());
    ASSERT_EQ(meldingen.teksten().size(), 1);
    EXPECT_EQ(meldingen.teksten()[0], QStringLiteral("De overdracht met de server %1 is afgebroken.").arg(ftp->adres()));
    EXPECT_TRUE(QDir(Export::Importmap()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(QDir(server).entryList(QDir::Files), QStringList{QStringLiteral("a.csv")});
}

TEST_F(ExportopdrachtenTest, GlobeBestand)
{
    const struct {
        const char* naam;
        QByteArray in;
        const char* uitnaam;
        QByteArray uit;
        const char* melding;
    } gevallen[] = {
        {"mutaties.csv", "a,b\r\n\r\nc", "mutaties_Globe.csv", "a,b,\r\n,\r\nc,\r\n", "Bestand %1 is aangemaakt."},
        {"LEEG.CSV", "", "LEEG_Globe.csv", "", "Bestand %1 is aangemaakt."},
        {"al_GLOBE.csv", "x", nullptr, "", "Het geselecteerde bestand %0 is al geschikt voor Exact."},
        {"mutaties.txt", "x", nullptr, "", "Het bestand %0 heeft geen naam op .csv en wordt niet omgezet."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const QString in = pad(QLatin1String(g.naam));
        QFile f(in);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(g.in);
        f.close();
        meldingen.berichten.clear();
        meldingen.bestandAntwoorden = {in};
        ASSERT_TRUE(Opdrachtenregister::Uitvoeren(QStringLiteral("Globe_Bestand_Maken")));
        const QString uit = g.uitnaam ? pad(QLatin1String(g.uitnaam)) : QString();
        EXPECT_EQ(meldingen.teksten(),
                  QStringList{QString::fromLatin1(g.melding).replace(QStringLiteral("%1"), uit).replace(
                      QStringLiteral("%0"), in)});
        if (g.uitnaam) {
            EXPECT_EQ(inhoud(uit), g.uit);
        }
        EXPECT_EQ(inhoud(in), g.in);
    }
    EXPECT_EQ(meldingen.bestandTitels.last(), QStringLiteral("Bestand geschikt maken voor Globe"));
}

// A conversion that cannot be written whole is not there and not called
// made; an earlier conversion of the file stays as it was.
TEST_F(ExportopdrachtenTest, GlobeBestandOpEenVolleSchijf)
{
    const QString in = pad(QStringLiteral("mutaties.csv"));
    const QString uit = pad(QStringLiteral("mutaties_Globe.csv"));
    for (const auto& [naam, inhoud_] : {std::pair{in, QByteArray("a,b\r\nc,d\r\n")}, std::pair{uit, QByteArray("oud")}}) {
        QFile f(naam);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud_);
    }
    for (const qint64 naBytes : {qint64(0), qint64(5), qint64(11)}) {
        meldingen.berichten.clear();
        meldingen.bestandAntwoorden = {in};
        {
            Schrijffout schijf(Schrijffout::Stap::Schrijven, ENOSPC, naBytes);
            ASSERT_TRUE(Opdrachtenregister::Uitvoeren(QStringLiteral("Globe_Bestand_Maken")));
        }
        EXPECT_EQ(meldingen.teksten(),
                  QStringList{QStringLiteral("Het bestand %1 kan niet worden opgeslagen: de schijf is vol.").arg(uit)})
            << naBytes;
        EXPECT_EQ(inhoud(uit), QByteArray("oud")) << naBytes;
    }
    EXPECT_EQ(inMap(), (QStringList{QStringLiteral("mutaties.csv"), QStringLiteral("mutaties_Globe.csv")}));
}

}  // namespace

namespace {

// The download of a.csv (a few seconds) and b.csv (minutes) from a slow
// server, with the window that runs it.
class DownloadvensterTest : public ExportopdrachtenTest {
protected:
    void SetUp() override
    {
        ExportopdrachtenTest::SetUp();
        Ftp_Starten(QStringLiteral("geheim"), 64);
    }
    void klaarzetten()
    {
        QDir(Export::Importmap()).removeRecursively();
        const QString server = pad(QStringLiteral("server/export/bestanden/"));
        for (const auto& [naam, grootte] : {std::pair{"a.csv", 130}, std::pair{"b.csv", 6000}}) {
            QFile f(server + QLatin1String(naam));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(grootte, 'x'));
        }
    }
    frmDownload* openen()
    {
        kies("mnuBestanden_Klant");
        auto* v = qobject_cast<frmDownload*>(Vensters::Zoeken(QStringLiteral("frmDownload")));
        EXPECT_NE(v, nullptr);
        if (v)
            QApplication::setActiveWindow(v);
        return v;
    }
    QStringList opgehaald() const { return QDir(Export::Importmap()).entryList(QDir::Files | QDir::Hidden); }
    bool afgebrokenGemeld() const
    {
        const QString tekst = QStringLiteral("De overdracht met de server %1 is afgebroken.").arg(ftp->adres());
        return std::any_of(meldingen.berichten.cbegin(), meldingen.berichten.cend(),
                           [&tekst](const Melding::Bericht& b) { return b.tekst.startsWith(tekst); });
    }
};

// Closing the window at several moments of the transfer ends the run as
// Afbreken does: what was fetched is here and gone from the server, the
// rest stays on the server, nothing half is left; the window closes once
// the run has returned and the program goes on.
TEST_F(DownloadvensterTest, SluitenTijdensDeOverdrachtIsAfbreken)
{
    const struct {
        const char* opdracht;
        int n;
        QStringList hier;
        QStringList opServer;
    } gevallen[] = {
        {"NLST", 1, {}, {QStringLiteral("a.csv"), QStringLiteral("b.csv")}},
        {"RETR", 1, {}, {QStringLiteral("a.csv"), QStringLiteral("b.csv")}},
        {"RETR", 2, {QStringLiteral("a.csv")}, {QStringLiteral("b.csv")}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.opdracht) + " " + std::to_string(g.n));
        klaarzetten();
        meldingen.berichten.clear();
        QPointer<frmDownload> v = openen();
        ASSERT_NE(v, nullptr);
        Bij_Opdracht(QLatin1String(g.opdracht), g.n, [v] { v->close(); });
        QElapsedTimer klok;
        klok.start();
        QTest::mouseClick(v->Command1, Qt::LeftButton);
        EXPECT_LT(klok.elapsed(), 30000);
        ASSERT_FALSE(v.isNull());
        EXPECT_TRUE(afgebrokenGemeld()) << meldingen.teksten().join(QLatin1Char('\n')).toStdString();
        Verwerken();
        Verwerken();
        EXPECT_TRUE(v.isNull());
        EXPECT_FALSE(Programma::Beeindigd());
        EXPECT_EQ(opgehaald(), g.hier);
        EXPECT_EQ(QDir(pad(QStringLiteral("server/export/bestanden"))).entryList(QDir::Files | QDir::Hidden,
                                                                                   QDir::Name),
                  g.opServer);
    }
}

// Choosing Downloaden again during the run brings the running window
// forward and leaves its run alone; switching administration is refused
// meanwhile. The run goes on until Afbreken.
TEST_F(DownloadvensterTest, MenuEnWisselenLatenDeDownloadDoorgaan)
{
    klaarzetten();
    QPointer<frmDownload> v = openen();
    ASSERT_NE(v, nullptr);
    QWidget* tijdens = nullptr;
    bool gewisseld = true;
    Bij_Opdracht(QStringLiteral("RETR"), 1, [&] {
        kies("mnuBestanden_Klant");
        tijdens = Vensters::Zoeken(QStringLiteral("frmDownload"));
        gewisseld = Programma::Sluiten_Vensters();
        Bij_Opdracht(QStringLiteral("RETR"), 1, [v] { QTest::mouseClick(v->cmdAfbreken, Qt::LeftButton); });
    });
    QTest::mouseClick(v->Command1, Qt::LeftButton);
    ASSERT_FALSE(v.isNull());
    EXPECT_EQ(tijdens, v.data());
    EXPECT_FALSE(gewisseld);
    ASSERT_FALSE(meldingen.teksten().isEmpty());
    EXPECT_EQ(meldingen.teksten().first(),
              QStringLiteral("Het downloaden van de bestanden is nog bezig. Dit kan pas als het klaar is."));
    EXPECT_EQ(Init::Klantnr, 123);
    EXPECT_TRUE(afgebrokenGemeld());
    // The first file came in after the menu was chosen.
    EXPECT_EQ(opgehaald(), QStringList{QStringLiteral("a.csv")});
    Verwerken();
    EXPECT_FALSE(v.isNull());
    EXPECT_TRUE(v->Command1->isEnabled());
}

// "Administratie selecteren" in Bestand during a slow download, chosen as
// the user does: it says at once that the download runs and opens no
// window; the download goes on to its end, with the file in the Import
// folder and the administration as it was.
TEST_F(DownloadvensterTest, AdministratieSelecterenLaatDeDownloadDoorgaan)
{
    const QString server = pad(QStringLiteral("server/export/bestanden/"));
    QFile f(server + QStringLiteral("a.csv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(200, 'x'));
    f.close();
    QPointer<frmDownload> v = openen();
    ASSERT_NE(v, nullptr);
    bool keuzevensterOpen = true;
    Bij_Opdracht(QStringLiteral("RETR"), 1, [&] {
        kies("mnuKlantWijzigen");
        keuzevensterOpen = Vensters::Zoeken(QStringLiteral("frmSelecterenOvz")) != nullptr;
    });
    QTest::mouseClick(v->Command1, Qt::LeftButton);
    ASSERT_FALSE(v.isNull());
    const QString bezig = QStringLiteral(
        "Het downloaden van de bestanden is nog bezig. Dit kan pas als het klaar is.");
    ASSERT_FALSE(meldingen.teksten().isEmpty());
    EXPECT_EQ(meldingen.teksten().first(), bezig);
    EXPECT_EQ(meldingen.zonderWachten, QStringList{bezig});
    EXPECT_TRUE(meldingen.modaleVensters.isEmpty()) << meldingen.modaleVensters.join(u',').toStdString();
    EXPECT_FALSE(keuzevensterOpen);
    EXPECT_FALSE(afgebrokenGemeld());
    EXPECT_EQ(opgehaald(), QStringList{QStringLiteral("a.csv")});
    EXPECT_TRUE(QDir(server).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(Init::Klantnr, 123);
}

// The other commands during a download: those that would open a window
// that waits (a question, a file dialog, a modal form, the printer set-up)
// or start other work are refused in the same words, before anything
// opens; those that open a window of their own or do their job at once go
// on beside the download. The download ends as if nothing happened.
TEST_F(DownloadvensterTest, AndereOpdrachtenTijdensDeDownload)
{
    const QString server = pad(QStringLiteral("server/export/bestanden/"));
    QFile f(server + QStringLiteral("a.csv"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(400, 'x'));
    f.close();
    Init::Database_Administratie.uitvoeren(
        QStringLiteral("INSERT INTO tblDefault (Dagboektype, Periode, Klantnr) VALUES ('V', 1, 123)"));
    const int regels = tel(Init::Database_Administratie, QStringLiteral("tblLijst"));
    const QString bezig = QStringLiteral(
        "Het downloaden van de bestanden is nog bezig. Dit kan pas als het klaar is.");
    const struct {
        const char* opdracht;
        bool geweigerd;
        const char* venster;  // what opens beside the download
    } gevallen[] = {
        {"mnuKlantWijzigen", true, nullptr},        // administration choice (Bestand)
        {"mnuAdministratieSelecteer", true, nullptr},  // administration choice (Inrichten)
        {"mnuAdministratieNew", true, nullptr},     // entry form of a new administration, modal
        {"mnuDebiteurenImport", true, nullptr},     // its file dialog
        {"mnuImportRekenschema", true, nullptr},    // its file dialog
        {"mnuINGBankMut", true, "frmBankboekOvz"},  // its file dialog; the overview still shows
        {"mnuBestandSchonen", true, nullptr},       // its question
        {"mnuPrinter", true, nullptr},              // the printer set-up
        {"mnuVerkoopboekExport", false, "frmExport"},
        {"exporteren", true, nullptr},              // the export dialog's own button
        {"mnuDebiteurenExport", true, nullptr},     // its file and the mail program
        {"mnuCrediteurenExport", true, nullptr},
        {"mnuVerkoopboek", false, "frmVerkoopboekOvz"},
        {"mnuStandaard", false, "frmDefault"},
        {"mnuKlant", false, "frmRelatieOvz"},
        {"mnuBTWAangifte", false, nullptr},         // says that its period kind is missing
        {"mnuBackup", false, nullptr},
        {"mnuWCascade", false, nullptr},
    };
    QStringList uitkomsten;
    QPointer<frmDownload> v = openen();
    ASSERT_NE(v, nullptr);
    Bij_Opdracht(QStringLiteral("RETR"), 1, [&] {
        for (const auto& g : gevallen) {
            const qsizetype voor = meldingen.teksten().count(bezig);
            if (QByteArray(g.opdracht) == "exporteren") {
                auto* e = qobject_cast<frmExport*>(Vensters::Zoeken(QStringLiteral("frmExport")));
                if (e)
                    QTest::mouseClick(e->Command1, Qt::LeftButton);
            } else {
                kies(g.opdracht);
            }
            const bool geweigerd = meldingen.teksten().count(bezig) == voor + 1;
            const bool venster = !g.venster || Vensters::Zoeken(QLatin1String(g.venster));
            uitkomsten << QStringLiteral("%1 %2%3").arg(QLatin1String(g.opdracht),
                                                         geweigerd ? QStringLiteral("geweigerd") : QStringLiteral("gaat door"),
                                                         venster ? QString() : QStringLiteral(", zonder venster"));
        }
    });
    QTest::mouseClick(v->Command1, Qt::LeftButton);
    ASSERT_FALSE(v.isNull());
    QStringList verwacht;
    for (const auto& g : gevallen)
        verwacht << QStringLiteral("%1 %2").arg(QLatin1String(g.opdracht),
                                                g.geweigerd ? QStringLiteral("geweigerd") : QStringLiteral("gaat door"));
    EXPECT_EQ(uitkomsten, verwacht);
    // Nothing waited for the user: no question, no file dialog, no modal
    // form, and every message was shown without waiting.
    EXPECT_TRUE(meldingen.modaleVensters.isEmpty()) << meldingen.modaleVensters.join(u',').toStdString();
    EXPECT_TRUE(meldingen.bestandTitels.isEmpty());
    const QStringList teksten = meldingen.teksten();
    const QStringList eigen = teksten.mid(meldingen.zonderWachten.size());
    EXPECT_EQ(teksten.mid(0, meldingen.zonderWachten.size()), meldingen.zonderWachten);
    ASSERT_EQ(eigen.size(), 1) << teksten.join(u'\n').toStdString();  // the download's own report
    EXPECT_TRUE(eigen[0].startsWith(QStringLiteral("Het volgende bestand is in de map "))) << eigen[0].toStdString();
    EXPECT_FALSE(afgebrokenGemeld());
    EXPECT_EQ(opgehaald(), QStringList{QStringLiteral("a.csv")});
    EXPECT_EQ(Init::Klantnr, 123);
    EXPECT_EQ(tel(Init::Database_Administratie, QStringLiteral("tblLijst")), regels);
    // The master-data exports wrote nothing and mailed nothing.
    EXPECT_TRUE(mailer.berichten.isEmpty());
    for (const char* bestand : {"deb.csv", "cred.csv"})
        EXPECT_FALSE(QFile::exists(Init::Map_Programma + QLatin1String(bestand))) << bestand;
}

// The exit question during the download names it and does not hold it: the
// download goes on while the question is open, and no window waits. No,
// given after the run, leaves the program open; Yes stops the run, and the
// program ends once the run has returned, with what was fetched kept and
// without a further box: the stop the user chose is no news to him.
TEST_F(DownloadvensterTest, AfsluitenTijdensDeDownload)
{
    using Melding::Antwoord;
    const QString vraag = QStringLiteral(
        "Het downloaden van de bestanden is nog bezig. Als u het programma verlaat, wordt het eerst beëindigd.\r\n"
        "Wilt u Tallo Account Client 2018 verlaten ?");
    const struct {
        const char* naam;
        Antwoord antwoord;
        bool tijdens;  // at the second file; else after the run
        const char* laatste;  // how the last box begins
        QStringList opgehaald;
    } gevallen[] = {
        {"Nee na de download", Antwoord::Nee, false, "De volgende bestanden zijn in de map",
         {QStringLiteral("a.csv"), QStringLiteral("b.csv")}},
        {"Ja tijdens de download", Antwoord::Ja, true, "Het downloaden van de bestanden is nog bezig.",
         {QStringLiteral("a.csv")}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QDir(Export::Importmap()).removeRecursively();
        for (const char* naam : {"a.csv", "b.csv"}) {
            QFile f(pad(QStringLiteral("server/export/bestanden/")) + QLatin1String(naam));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(130, 'x'));
        }
        meldingen.berichten.clear();
        meldingen.zonderWachten.clear();
        QPointer<frmDownload> v = openen();
        ASSERT_NE(v, nullptr);
        bool tijdensBeeindigd = true;
        Bij_Opdracht(QStringLiteral("RETR"), 1, [&] {
            hoofd->close();
            tijdensBeeindigd = Programma::Beeindigd();
            if (g.tijdens)
                Bij_Opdracht(QStringLiteral("RETR"), 1, [&] { meldingen.Beantwoorden(g.antwoord); });
        });
        QTest::mouseClick(v->Command1, Qt::LeftButton);
        ASSERT_FALSE(v.isNull());
        EXPECT_FALSE(tijdensBeeindigd);
        ASSERT_FALSE(meldingen.teksten().isEmpty());
        EXPECT_EQ(meldingen.teksten().first(), vraag);
        EXPECT_EQ(meldingen.zonderWachten, QStringList{vraag});
        EXPECT_TRUE(meldingen.modaleVensters.isEmpty());
        EXPECT_TRUE(meldingen.teksten().last().startsWith(QLatin1String(g.laatste)))
            << meldingen.teksten().join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(afgebrokenGemeld());
        EXPECT_EQ(opgehaald(), g.opgehaald);
        EXPECT_EQ(meldingen.Open_Vragen(), g.tijdens ? 0 : 1);
        EXPECT_FALSE(Programma::Beeindigd());
        if (!g.tijdens)
            meldingen.Beantwoorden(g.antwoord);
        Verwerken();
        EXPECT_EQ(Programma::Beeindigd(), g.antwoord == Antwoord::Ja);
        if (Programma::Beeindigd()) {
            EXPECT_FALSE(Init::Database_Administratie.isOpen());
            break;
        }
        Vensters::Ontladen(v);
        Verwerken();
    }
}

}  // namespace
