// The export run by installation, its checks and its deliveries, against the
// local FTP and SMTP servers and the recording stand-in of the mail program.
#include "export_delivery/ExportrunTest.h"

#include "common/AndereWerkplek.h"
#include "common/Schrijffout.h"

#include "core/Teksten.h"
#include "export/delivery/Exportopdrachten.h"
#include "relations/Relaties.h"
#include "settings/Grootboekrekeningen.h"

#include <QJsonArray>

#include <cerrno>

namespace {

using Export::Exporteren;
using Melding::Antwoord;

// Name of the cash journal file for administration 123, quarter 1 of 2012. Most tests below expect
// it in the export folder, the program folder or on the FTP server, depending on the route.
const QString Journaal = QStringLiteral("000123_K_TUINEN_Kwartaal 12012.csv");

// A server installation writes straight into Init::Map_Export. A sales export writes the journal,
// the debtors' file and the ledger-account file, because account 8000 and debtor 501 are both
// marked in SetUp. Once the files are written, no mark is left and the program folder holds no csv
// file.
TEST_F(ExportrunTest, ServerinstallatieSchrijftInDeExportmapEnWistDeMarkeringen)
{
    Init::Server_Installatie = true;
    kasregel(QStringLiteral("2012-02-10"), 50, 8000);
    verkoopregel(QStringLiteral("2012-03-01"), 501);
    // The empty second argument means the run gets no progress callback.
    Exporteren(kwartaal1(QStringLiteral("V"), QStringLiteral("Verkoopboek")), {});
    EXPECT_EQ(inMap(QStringLiteral("export")),
              (QStringList{QStringLiteral("000123_DEB_TUINEN.csv"), QStringLiteral("000123_GRB_TUINEN.csv"),
                           QStringLiteral("000123_V_TUINEN_Kwartaal 12012.csv")}));
    EXPECT_TRUE(markeringen().isEmpty());
    EXPECT_TRUE(inMap().isEmpty());
}

// The journal is written, but the ledger-account file cannot be created. The test checks that no
// mark is cleared, not even the debtor's.
TEST_F(ExportrunTest, ServerinstallatieHoudtDeMarkeringenAlsEenStambestandNietLukt)
{
    Init::Server_Installatie = true;
    kasregel(QStringLiteral("2012-02-10"), 50, 8000);
    // A folder where the ledger-account file should go: it cannot be written.
    QDir(map()).mkpath(QStringLiteral("export/000123_GRB_TUINEN.csv"));
    Exporteren(kwartaal1(QStringLiteral("K"), QStringLiteral("Kasboek")), {});
    EXPECT_TRUE(QFile::exists(pad(QStringLiteral("export/")) + Journaal));
    // Both marks stay. A cash export would leave REL 501 alone in any case, so GRB 8000 is the one
    // that proves the failure is honoured.
    EXPECT_EQ(markeringen(), (QStringList{QStringLiteral("GRB 8000"), QStringLiteral("REL 501")}));
}

// The export folder fills up at every point of the run, or its sync or
// rename fails: "opgeslagen" is said only of whole files, a file that is not
// whole is not there, the user is told why, and the marks of what did not
// reach a whole file stay.
TEST_F(ExportrunTest, EenVolleExportmapLevertAlleenHeleBestandenEnHoudtDeMarkeringen)
{
    // Each case below injects a disk failure into the export folder of a server installation and
    // then checks the same rules.
    Init::Server_Installatie = true;
    kasregel(QStringLiteral("2012-02-10"), 50, 8000);
    const QString exportmap = pad(QStringLiteral("export"));
    // Puts every case back at the same start: it removes all files in the export folder, hidden
    // ones included, re-marks account 8000 and forgets earlier messages. Without it, files or
    // marks left by one case would decide the next.
    const auto opnieuw = [&] {
        for (const QString& naam : QDir(exportmap).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(exportmap + QLatin1Char('/') + naam);
        db().uitvoeren(QStringLiteral("UPDATE tblLijst SET DatumNieuw = '2012-01-05' WHERE Naam = 'Grootboekrekening' "
                                      "AND WaardeNum = 8000"));
        meldingen.berichten.clear();
    };
    // Reads relative to the export folder and returns an empty array for a missing file. It hides
    // the fixture's inhoud, which returns a placeholder text for a missing file.
    const auto inhoud = [&](const QString& naam) {
        QFile f(exportmap + QLatin1Char('/') + naam);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    // Whole files, as a disk with room writes them.
    Exporteren(kwartaal1(QStringLiteral("K"), QStringLiteral("Kasboek")), {});
    const QString grb = QStringLiteral("000123_GRB_TUINEN.csv");
    ASSERT_EQ(inMap(QStringLiteral("export")), (QStringList{grb, Journaal}));
    const QByteArray journaal = inhoud(Journaal);
    const QByteArray grootboek = inhoud(grb);
    ASSERT_FALSE(journaal.isEmpty());
    ASSERT_FALSE(grootboek.isEmpty());
    // j is the journal's size. The byte offsets below count the run's writes in order, journal
    // first and then the ledger-account file. With a 100-byte journal, j - 1 = 99 fails on its
    // last byte, j lets it finish and fails on the first byte of the next file, and j + 1 fails
    // one byte into it.
    const qint64 j = journaal.size();

    // One row per failure: a label for the output, the step at which Schrijffout fails, the errno
    // it reports, and how many bytes it lets through first. The byte count is 0 for the steps that
    // are not writes.
    const struct {
        const char* wat;
        Schrijffout::Stap stap;
        int fout;
        qint64 naBytes;
    } gevallen[] = {
        {"vol voor de eerste byte", Schrijffout::Stap::Schrijven, ENOSPC, 0},
        {"vol in het journaal", Schrijffout::Stap::Schrijven, ENOSPC, j - 1},
        {"vol na het journaal", Schrijffout::Stap::Schrijven, ENOSPC, j},
        {"vol in de grootboekrekeningen", Schrijffout::Stap::Schrijven, ENOSPC, j + 1},
        {"vol bij de laatste byte", Schrijffout::Stap::Schrijven, ENOSPC, j + grootboek.size() - 1},
        {"quotum op", Schrijffout::Stap::Schrijven, EDQUOT, j + 3},
        {"sync mislukt", Schrijffout::Stap::Synchroniseren, EIO, 0},
        {"hernoemen mislukt", Schrijffout::Stap::Hernoemen, EACCES, 0},
        {"map niet schrijfbaar", Schrijffout::Stap::Openen, EACCES, 0},
    };
    // Each case runs in the same order: reset, export under the injected failure, then check
    // files, messages and marks.
    for (const auto& geval : gevallen) {
        opnieuw();
        {
            // The Schrijffout lives only for this block, so the failure ends before the checks and
            // before the next case.
            Schrijffout schijf(geval.stap, geval.fout, geval.naBytes, exportmap);
            Exporteren(kwartaal1(QStringLiteral("K"), QStringLiteral("Kasboek")), {});
        }
        // Hidden entries are listed too, so a temporary file left behind would show up here and
        // fail the comparison below.
        const QStringList staan = QDir(exportmap).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        // Nothing half, nothing temporary.
        for (const QString& naam : staan)
            EXPECT_EQ(inhoud(naam), naam == Journaal ? journaal : grootboek) << geval.wat << " " << naam.toStdString();
        const QString alles = meldingen.teksten().join(QLatin1Char('\n'));
        // Every case breaks some step, so the two files never both stand.
        EXPECT_TRUE(staan.size() < 2) << geval.wat << staan.join(",").toStdString() << alles.toStdString();
        // The user is always told that a file could not be saved, and why.
        EXPECT_TRUE(alles.contains(QStringLiteral(" kan niet worden opgeslagen: "))) << geval.wat << alles.toStdString();
        // The temporary name used during a save never reaches the user.
        EXPECT_FALSE(alles.contains(QStringLiteral(".nieuw-"))) << alles.toStdString();
        // The errno is turned into a readable reason, never into "Unknown error".
        EXPECT_FALSE(alles.contains(QStringLiteral("Unknown error"))) << alles.toStdString();
        // "is opgeslagen" may be said only when the journal really stands whole.
        if (!staan.contains(Journaal)) {
            EXPECT_FALSE(alles.contains(QStringLiteral("is opgeslagen"))) << geval.wat << alles.toStdString();
        }
        // The ledger account reaches the accountant only in a whole file.
        EXPECT_EQ(markeringen(), (QStringList{QStringLiteral("GRB 8000"), QStringLiteral("REL 501")})) << geval.wat;
    }

    // The disk has room again: all goes through.
    opnieuw();
    // Without an injected failure, the same run produces the reference ledger-account file. Only
    // the debtor's mark is left, since a cash export does not touch relations.
    Exporteren(kwartaal1(QStringLiteral("K"), QStringLiteral("Kasboek")), {});
    EXPECT_EQ(inhoud(grb), grootboek);
    EXPECT_EQ(markeringen(), QStringList{QStringLiteral("REL 501")});
}

// The disk fills up after the journal file and the debtors' file of a
// sales export: each failure is told where it happens, and the run ends by
// saying which files went and which did not and that the rest goes with
// the next export. All marks stay, in the export folder of a server
// installation and on the upload route alike.
TEST_F(ExportrunTest, EenDeelsGeleverdeExportZegtWatWelEnWatNietGing)
{
    // One sales line for debtor 501, so the export writes the journal, the debtors' file and the
    // ledger-account file.
    verkoopregel(QStringLiteral("2012-03-01"), 501);
    const QString exportmap = pad(QStringLiteral("export/"));
    const QString journaal = QStringLiteral("000123_V_TUINEN_Kwartaal 12012.csv");
    const QString deb = QStringLiteral("000123_DEB_TUINEN.csv");
    const QString grb = QStringLiteral("000123_GRB_TUINEN.csv");
    // Clears the csv files from both folders and re-marks account and debtor. The paths are joined
    // by plain concatenation, so both folders are expected to end in a slash.
    const auto opnieuw = [&] {
        for (const QString& map : {exportmap, Init::Map_Programma})
            for (const QString& naam : QDir(map).entryList({QStringLiteral("*.csv")}, QDir::Files))
                QFile::remove(map + naam);
        db().uitvoeren(QStringLiteral("UPDATE tblLijst SET DatumNieuw = '2012-01-05' WHERE WaardeNum = 8000"));
        db().uitvoeren(QStringLiteral("UPDATE tblRelatie SET DatumWijz = '2012-01-06' WHERE Nummer = 501"));
        meldingen.berichten.clear();
    };
    // The marks that every part of this test expects to survive.
    const QStringList gemarkeerd{QStringLiteral("GRB 8000"), QStringLiteral("REL 501")};

    // Undisturbed, into the export folder: room for the first two files.
    Init::Server_Installatie = true;
    // A reference run into the export folder. The listing is sorted by name, while the expected
    // messages below show the write order: journal, debtors, ledger accounts.
    Exporteren(kwartaal1(QStringLiteral("V"), QStringLiteral("Verkoopboek")), {});
    ASSERT_EQ(inMap(QStringLiteral("export")), (QStringList{deb, grb, journaal}));
    // Room for exactly the first two files. Schrijffout lets this many bytes through, so the first
    // byte of the ledger-account file fails.
    const qint64 ruimte = QFileInfo(exportmap + journaal).size() + QFileInfo(exportmap + deb).size();

    opnieuw();
    {
        Schrijffout vol(Schrijffout::Stap::Schrijven, ENOSPC, ruimte, exportmap);
        Exporteren(kwartaal1(QStringLiteral("V"), QStringLiteral("Verkoopboek")), {});
    }
    // Expected messages in order: a saved notice naming the journal, then the failure on the
    // ledger-account file, then a summary of what was saved and what was not, and that the rest
    // goes with the next export.
    EXPECT_EQ(meldingen.teksten(),
              (QStringList{QStringLiteral("Bestand ") + journaal + QStringLiteral(" is opgeslagen in map ")
                               + Init::Map_Export,
                           Bestandsopslag::Melding(ENOSPC, exportmap + grb),
                           QStringLiteral("Niet alle bestanden van deze export zijn opgeslagen in map %1.\r\n\r\n"
                                          "Opgeslagen:\r\n%2\r\n%3\r\n\r\nNiet opgeslagen:\r\n%4\r\n\r\n"
                                          "Wat niet is opgeslagen, gaat mee met de volgende export.")
                               .arg(QDir::toNativeSeparators(QDir::cleanPath(Init::Map_Export)), journaal, deb, grb)}));
    // The two whole files stay, and the failed one is absent.
    EXPECT_EQ(inMap(QStringLiteral("export")), (QStringList{deb, journaal}));
    // Every mark stays, even the debtor's whose file did arrive, because the export as a whole was
    // not complete.
    EXPECT_EQ(markeringen(), gemarkeerd);

    // The upload route: the notice names what went up, and the closing
    // word follows it.
    Init::Server_Installatie = false;
    Ftp_Starten();
    Smtp_Starten();
    opnieuw();
    {
        // The same room limit, now on the program folder where this route writes.
        Schrijffout vol(Schrijffout::Stap::Schrijven, ENOSPC, ruimte, Init::Map_Programma);
        Exporteren(kwartaal1(QStringLiteral("V"), QStringLiteral("Verkoopboek")), {});
    }
    // This route gives no saved notice for the journal. It shows the failure, then the SMTP
    // confirmation, then a summary worded in terms of "verstuurd".
    EXPECT_EQ(meldingen.teksten(),
              (QStringList{Bestandsopslag::Melding(ENOSPC, Init::Map_Programma + grb),
                           QStringLiteral("E-mail is succesvol verzonden."),
                           QStringLiteral("Niet alle bestanden van deze export zijn verstuurd.\r\n\r\n"
                                          "Verstuurd:\r\n%1\r\n%2\r\n\r\nNiet verstuurd:\r\n%3\r\n\r\n"
                                          "Wat niet is verstuurd, gaat mee met de volgende export.")
                               .arg(journaal, deb, grb)}));
    EXPECT_EQ(opServer(), (QStringList{deb, journaal}));
    ASSERT_EQ(smtp->berichten().size(), 1);
    // The mail to the accountant lists only the uploaded files, in upload order.
    EXPECT_TRUE(smtp->berichten()[0][QStringLiteral("data")].toString().endsWith(
        QStringLiteral("De volgende bestanden zijn klaargezet:\r\n\r\n") + journaal + QStringLiteral("\r\n") + deb
        + QStringLiteral("\r\n")));
    EXPECT_EQ(markeringen(), gemarkeerd);
    // The uploaded files no longer sit in the program folder, and the failed file was never
    // written there.
    EXPECT_TRUE(inMap().isEmpty());

    // The second journal file of a two-file layout does not go up: the
    // journal goes only with a new export of the period.
    opnieuw();
    // Target 3 writes the journal as a HEADER and a DETAIL file.
    exportdoel(3);
    const QString kop = QStringLiteral("000123_V_TUINEN_Kwartaal 12012_HEADER.csv");
    const QString detail = QStringLiteral("000123_V_TUINEN_Kwartaal 12012_DETAIL.csv");
    // A folder under the DETAIL file's name on the server makes that upload fail while the HEADER
    // upload succeeds.
    QDir(map()).mkpath(QStringLiteral("server/export/bestanden/") + detail);
    Exporteren(kwartaal1(QStringLiteral("V"), QStringLiteral("Verkoopboek")), {});
    ASSERT_FALSE(meldingen.teksten().isEmpty());
    // When part of the journal is missing, the closing sentence says the rest goes when this
    // period is exported again, not with the next export.
    EXPECT_EQ(meldingen.teksten().last(),
              QStringLiteral("Niet alle bestanden van deze export zijn verstuurd.\r\n\r\nVerstuurd:\r\n%1\r\n\r\n"
                             "Niet verstuurd:\r\n%2\r\n\r\nWat niet is verstuurd, gaat mee als u deze periode "
                             "opnieuw exporteert.")
                  .arg(kop, detail));
    EXPECT_EQ(markeringen(), gemarkeerd);
    // The SMTP count is still the 1 from the previous part, so this run sent no notice mail.
    EXPECT_EQ(smtp->berichten().size(), 1);
}

// The other workplace holds the administration while the marks of the
// delivered files are to be cleared: the user reads that the files went
// and that the next export sends the changed rows again; the marks stay.
TEST_F(ExportrunTest, EenGeweigerdWissenVanDeMarkeringenZegtDatDeBestandenZijnGeleverd)
{
    // A sales line, so the delivered files carry marked rows of both kinds.
    verkoopregel(QStringLiteral("2012-03-01"), 501);
    // The wait for a busy file is taken at the opening.
    Database::Wachttijd_Zetten(50);
    // Reopening the administration makes the 50 ms wait set just before take effect.
    Init::Database_Administratie.openen(db().pad());
    // The two routes whose deliveries both succeed, each with the wording its closing message
    // uses.
    const struct {
        const char* route;
        bool server;
        QString hoe;
    } gevallen[] = {
        {"e-mailprogramma", false, QStringLiteral("klaargezet in uw e-mailprogramma")},
        {"exportmap", true, QStringLiteral("opgeslagen in map ") + QDir::toNativeSeparators(pad(QStringLiteral("export")))},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.route);
        Init::Server_Installatie = g.server;
        meldingen.berichten.clear();
        // A second connection to the same database file holds it for writing during the whole run,
        // so clearing the marks finds the database busy.
        AndereWerkplek andere(db().pad());
        andere.Schrijven();
        Exporteren(kwartaal1(QStringLiteral("V"), QStringLiteral("Verkoopboek")), {});
        // The other workplace stops only after the run, so the busy state covers the clearing
        // step.
        andere.Beeindigen(false);
        ASSERT_FALSE(meldingen.teksten().isEmpty());
        // The last message joins the busy-database text with a statement that the files were
        // delivered. It then says that only the recording of the marks failed, so the next export
        // sends those rows again.
        EXPECT_EQ(meldingen.teksten().last(),
                  DatabaseFout::Storing_Tekst(DatabaseFout::Storing::Bezet, db().pad())
                      + QStringLiteral("\r\n\r\nDe bestanden zijn ") + g.hoe
                      + QStringLiteral(". Alleen kon niet worden vastgelegd dat de gewijzigde relaties en "
                                       "grootboekrekeningen daarin zijn meegegaan: de volgende export neemt ze "
                                       "opnieuw mee."));
        // Both marks stay, because their clearing was refused.
        EXPECT_EQ(markeringen(), (QStringList{QStringLiteral("GRB 8000"), QStringLiteral("REL 501")}));
    }
}

TEST_F(ExportrunTest, ClientStuurtHetConceptMetAlleBijlagenNaarHetMailprogramma)
{
    // Two journal files, so the draft mail must carry four attachments.
    exportdoel(3);  // two journal files
    verkoopregel(QStringLiteral("2012-02-01"), 501);
    Exporteren(kwartaal1(QStringLiteral("V"), QStringLiteral("Verkoopboek")), {});
    ASSERT_EQ(mailer.berichten.size(), 1);
    const Levering::Mailbericht& b = mailer.berichten[0];
    EXPECT_EQ(b.aan, QStringLiteral("accountant@voorbeeld.nl"));
    // The subject holds the administration's name in capitals and the period.
    EXPECT_EQ(b.onderwerp, QStringLiteral("Verkoopboek - TUIN EN BOUW, Periode: Kwartaal 1-2012"));
    const QString m = Init::Map_Programma;
    // The attachments, in order: the two journal files, then the debtors' and the ledger-account
    // files, all in the program folder.
    EXPECT_EQ(b.bijlagen, (QStringList{m + QStringLiteral("000123_V_TUINEN_Kwartaal 12012_HEADER.csv"),
                                       m + QStringLiteral("000123_V_TUINEN_Kwartaal 12012_DETAIL.csv"),
                                       m + QStringLiteral("000123_DEB_TUIN EN BOUW.csv"),
                                       m + QStringLiteral("000123_GRB_TUIN EN BOUW.csv")}));
    // Each attachment existed at the moment the mail program was called, not only afterwards.
    EXPECT_EQ(mailer.bijlagenAanwezig, (QList<bool>{true, true, true, true}));
    // Because the mailer reported success, all marks are cleared.
    EXPECT_TRUE(markeringen().isEmpty());
}

TEST_F(ExportrunTest, EenMislukteMailHoudtDeMarkeringen)
{
    // The recording mailer refuses, with its error text.
    mailer.antwoord = false;
    kasregel(QStringLiteral("2012-02-10"), 50, 8000);
    Exporteren(kwartaal1(QStringLiteral("K"), QStringLiteral("Kasboek")), {});
    ASSERT_EQ(mailer.berichten.size(), 1);
    // The user reads the mail program's error, that nothing was sent, and the absolute folder
    // where the files remain.
    EXPECT_EQ(meldingen.teksten().last(),
              QStringLiteral("Het e-mailprogramma kon het bericht niet aanmaken (foutcode 3).\r\nBericht is niet "
                             "verzonden.\r\nDe exportbestanden staan in de map ")
                  + QDir::toNativeSeparators(QDir(Init::Map_Programma).absolutePath()) + QStringLiteral("."));
    EXPECT_EQ(markeringen(), (QStringList{QStringLiteral("GRB 8000"), QStringLiteral("REL 501")}));
    // The journal stays in the program folder for the user to send by hand.
    EXPECT_TRUE(QFile::exists(Init::Map_Programma + Journaal));
}

TEST_F(ExportrunTest, AccountantUploadtEnMeldtPerSmtp)
{
    Ftp_Starten();
    Smtp_Starten();
    kasregel(QStringLiteral("2012-02-10"), 50, 8000);
    // Starts at -1, so the check below also proves that the callback was called at all.
    int laatste = -1;
    // The callback receives a percentage and a byte count. Returning true lets the run go on.
    Exporteren(kwartaal1(QStringLiteral("K"), QStringLiteral("Kasboek")), [&](int p, qint64) {
        laatste = p;
        return true;
    });
    EXPECT_EQ(opServer(), (QStringList{QStringLiteral("000123_GRB_TUINEN.csv"), Journaal}));
    // The last progress report is 100.
    EXPECT_EQ(laatste, 100);
    // After upload, the program folder holds no csv file.
    EXPECT_TRUE(inMap().isEmpty());
    EXPECT_TRUE(markeringen().filter(QStringLiteral("GRB")).isEmpty());
    EXPECT_EQ(markeringen(), QStringList{QStringLiteral("REL 501")});  // a cash export leaves relations alone
    // The only message is the SMTP confirmation.
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("E-mail is succesvol verzonden.")});

    const auto berichten = smtp->berichten();
    ASSERT_EQ(berichten.size(), 1);
    EXPECT_EQ(berichten[0][QStringLiteral("van")].toString(), QStringLiteral("kantoor@tuinenbouw.nl"));
    // The envelope recipients include the sender as well, while the To header names only the
    // accountant.
    EXPECT_EQ(berichten[0][QStringLiteral("aan")].toArray().toVariantList(),
              (QVariantList{QStringLiteral("accountant@voorbeeld.nl"), QStringLiteral("kantoor@tuinenbouw.nl")}));
    // The full message as the SMTP server received it. The Date header comes from the clock set in
    // SetUp: 2 April 2012 at 09:30 with an offset of 7200 seconds, which is +0200. The body lists
    // the journal and then the ledger-account file.
    EXPECT_EQ(berichten[0][QStringLiteral("data")].toString(),
              QStringLiteral("Date: Mon, 02 Apr 2012 09:30:00 +0200\r\n"
                             "From: kantoor@tuinenbouw.nl\r\n"
                             "To: accountant@voorbeeld.nl\r\n"
                             "Subject: Kasboek - TUIN EN BOUW, Periode: Kwartaal 1-2012\r\n"
                             "MIME-Version: 1.0\r\n"
                             "Content-Type: text/plain; charset=UTF-8\r\n"
                             "Content-Transfer-Encoding: 8bit\r\n"
                             "\r\n"
                             "   \r\n"
                             "De volgende bestanden zijn klaargezet:\r\n"
                             "\r\n"
                             "000123_K_TUINEN_Kwartaal 12012.csv\r\n"
                             "000123_GRB_TUINEN.csv\r\n"));
}

TEST_F(ExportrunTest, MisluktUploadenHoudtBestandEnMarkeringen)
{
    // Two ways the upload fails: the wrong password, or a folder the server refuses. Each row
    // gives the expected opening of the messages, with %1 for the server address.
    const struct {
        const char* naam;
        const char* wachtwoord;
        const char* map;
        const char* melding;
    } gevallen[] = {
        {"verkeerd wachtwoord", "Wachtw0rd!x", "export/bestanden",
         "De verbinding met de server is niet tot stand gebracht i.v.m. de volgende foutmelding: \r\nInloggen op "
         "de server %1 is mislukt"},
        {"verkeerde map", "geheim", "bestaat/niet", "De server %1 weigert de toegang tot de map \"bestaat/niet\"."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Ftp_Starten always gives the server the password "geheim", so the wrong password in the
        // first row fails the login. Each pass replaces the FTP and SMTP servers.
        Ftp_Starten(QString::fromUtf8(g.wachtwoord));
        Smtp_Starten();
        // Overrides the upload folder that Ftp_Starten set.
        Init::Installatie_Instellingen.FTP_Map_Bestanden = QString::fromUtf8(g.map);
        // Removes the previous pass's booking, so each pass exports one cash line.
        db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
        kasregel(QStringLiteral("2012-02-10"), 50, 8000);
        meldingen.berichten.clear();
        Exporteren(kwartaal1(QStringLiteral("K"), QStringLiteral("Kasboek")), {});
        // Nothing reaches the server, the journal stays locally, the marks stay, and no notice
        // mail is sent.
        EXPECT_TRUE(opServer().isEmpty());
        EXPECT_EQ(inMap(), QStringList{Journaal});
        EXPECT_EQ(markeringen(), (QStringList{QStringLiteral("GRB 8000"), QStringLiteral("REL 501")}));
        EXPECT_TRUE(smtp->berichten().isEmpty());
        const QString alles = meldingen.teksten().join(QStringLiteral("|"));
        // The messages open with the row's text, with the server address filled in.
        EXPECT_TRUE(alles.startsWith(QString::fromUtf8(g.melding).arg(ftp->adres()))) << alles.toStdString();
        // The user is told the file was not sent and where it stands, as a native path.
        EXPECT_TRUE(alles.contains(QStringLiteral("Het bestand is niet verstuurd en staat in ")
                                   + QDir::toNativeSeparators(Init::Map_Programma + Journaal)))
            << alles.toStdString();
        // The wrong password never appears in any message.
        EXPECT_FALSE(alles.contains(QStringLiteral("Wachtw0rd!x"))) << alles.toStdString();
        // Removes the leftover journal, so the next pass starts with an empty program folder.
        QFile::remove(Init::Map_Programma + Journaal);
    }
}

TEST_F(ExportrunTest, HonderdProcentPasNaDeBevestigingVanDeServer)
{
    Ftp_Starten();
    kasregel(QStringLiteral("2012-02-10"), 50, 8000);
    // A folder under the ledger-account file's name: the server takes all
    // its bytes but cannot give it that name.
    QDir(map()).mkpath(QStringLiteral("server/export/bestanden/000123_GRB_TUINEN.csv"));
    // Collects every percentage the run reports, across both files.
    QList<int> procenten;
    Exporteren(kwartaal1(QStringLiteral("K"), QStringLiteral("Kasboek")), [&](int p, qint64) {
        procenten << p;
        return true;
    });
    // The journal file: confirmed once. The ledger-account file: never 100,
    // and the display hears that it failed.
    const qsizetype klaar = procenten.indexOf(100);
    ASSERT_GE(klaar, 0);
    // Only the journal reaches 100, so 100 is reported only after the server confirms a file.
    EXPECT_EQ(procenten.count(100), 1);
    // The run's last report for the rejected file is the failure value, not a percentage.
    EXPECT_EQ(procenten.last(), Levering::Voortgang_Mislukt);
    EXPECT_EQ(opServer(), QStringList{Journaal});
    // The rejected file stays in the program folder.
    EXPECT_EQ(inMap(), QStringList{QStringLiteral("000123_GRB_TUINEN.csv")});
}

TEST_F(ExportrunTest, OnbekendeRelatiesEnRegelsZonderRekening)
{
    // Debtor 501 exists in tblRelatie.
    kasregel(QStringLiteral("2012-02-10"), 50, 8000, 501, 0);
    // Debtor 777 and creditor 702 do not exist, so they are the unknown relations in the message
    // below.
    kasregel(QStringLiteral("2012-02-11"), 50, 8000, 777, 702);
    // The message lists the unknown debtors and creditors separately.
    const QString relaties = QStringLiteral(
        "Er zijn Kasboek - Boekstuknummers voor het Kasboek met onbekende Debiteur/Crediteur aanwezig in de "
        "opgegeven Periode:\r\n\r\n\r\nDebiteuren:\r\n777\r\nCrediteuren:\r\n702\r\n\r\nExport wordt afgebroken.");
    // A client may go on; No stops without a file.
    meldingen.antwoorden = {Antwoord::Nee};
    // Answering No stops the run.
    Exporteren(kwartaal1(QStringLiteral("K"), QStringLiteral("Kasboek")), {});
    // A client is asked the question after the list of unknown relations.
    EXPECT_EQ(meldingen.teksten(), QStringList{relaties + QStringLiteral("\r\nToch doorgaan met exporteren?")});
    // Nothing is written and nothing is mailed.
    EXPECT_TRUE(inMap().isEmpty());
    EXPECT_TRUE(mailer.berichten.isEmpty());

    // A server installation only informs, also about lines without account.
    Init::Server_Installatie = true;
    // Adds a line with ledger account 0.
    kasregel(QStringLiteral("2012-03-10"), 50, 0);
    meldingen.berichten.clear();
    Exporteren(kwartaal1(QStringLiteral("K"), QStringLiteral("Kasboek")), {});
    // The server installation shows a single message, about the line without an account, and
    // writes no file.
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("Er zijn Kasboek - Boekstuknummers voor het Kasboek zonder "
                                         "Grootboekrekening aanwezig in de opgegeven Periode.")});
    EXPECT_TRUE(inMap(QStringLiteral("export")).isEmpty());
    // It only informs and does not ask.
    EXPECT_EQ(meldingen.berichten[0].stijl, Melding::Stijl::Informatie);
}

TEST_F(ExportrunTest, JaarMoetVierCijfersZijn)
{
    kasregel(QStringLiteral("2012-02-10"), 50, 8000);
    // Two-digit, empty, and a year followed by extra SQL text: each is refused.
    for (const QString& jaar : {QStringLiteral("12"), QStringLiteral("2012) OR (1=1"), QStringLiteral("")}) {
        meldingen.berichten.clear();
        Export::Exportkeuze k = kwartaal1(QStringLiteral("K"), QStringLiteral("Kasboek"));
        k.jaarTekst = jaar;
        Exporteren(k, {});
        // Each gives exactly the one message and no further step.
        EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Jaar is onjuist!")}) << jaar.toStdString();
    }
    // No file is written for any of them.
    EXPECT_TRUE(inMap().isEmpty());
}

TEST_F(ExportrunTest, OntbrekendeExportmapVanEenServer)
{
    Init::Server_Installatie = true;
    // The export folder of this server installation does not exist.
    Init::Map_Export = pad(QStringLiteral("bestaat-niet/"));
    kasregel(QStringLiteral("2012-02-10"), 50, 8000);
    // FTP is set up, but Accountant_Variant is put back to 0 right after, so the installation is
    // not an accountant client.
    Ftp_Starten();
    Init::Installatie_Instellingen.Accountant_Variant = 0;
    Smtp_Starten();
    // Yes: mailed after an upload, and the choice is kept in the settings.
    meldingen.antwoorden = {Antwoord::Ja};
    Exporteren(kwartaal1(QStringLiteral("K"), QStringLiteral("Kasboek")), {});
    // The first message asks whether to mail instead.
    EXPECT_EQ(meldingen.teksten().first(),
              QStringLiteral("Het pad kan niet worden gevonden. Wilt u het bestand e-mailen?"));
    // After Yes, the files are uploaded and the notice goes out by SMTP.
    EXPECT_EQ(opServer(), (QStringList{QStringLiteral("000123_GRB_TUINEN.csv"), Journaal}));
    EXPECT_EQ(smtp->berichten().size(), 1);
    // The choice is kept both in memory and as "Waar" in the [Exportbestand] section of the ini
    // file.
    EXPECT_TRUE(Init::Exportbestand_Email);
    EXPECT_EQ(Utility::Lees_Ini(Init::Ini_Bestand, QStringLiteral("Exportbestand"), QStringLiteral("Email"),
                                QString()),
              QStringLiteral("Waar"));
    EXPECT_EQ(markeringen(), QStringList{QStringLiteral("REL 501")});

    // The next run says which route it takes instead of doing nothing.
    meldingen.berichten.clear();
    // Removes the journal from the server, so the check below proves that the second run uploads
    // it again.
    QFile::remove(pad(QStringLiteral("server/export/bestanden/")) + Journaal);
    Exporteren(kwartaal1(QStringLiteral("K"), QStringLiteral("Kasboek")), {});
    // The second run does not ask again. It says it follows the stored Email setting.
    EXPECT_TRUE(meldingen.teksten().first().startsWith(QStringLiteral("De exportbestanden worden volgens de "
                                                                       "instelling [Exportbestand] Email")));
    EXPECT_TRUE(opServer().contains(Journaal));
}

// The choice to mail cannot be kept (the settings file's folder may not be
// written): the file goes by mail this time, and the user is told why the
// choice is not kept.
TEST_F(ExportrunTest, OntbrekendeExportmapMetEenInstellingDieNietKanWordenBewaard)
{
    Init::Server_Installatie = true;
    Init::Map_Export = pad(QStringLiteral("bestaat-niet/"));
    ASSERT_TRUE(QDir(map()).mkpath(QStringLiteral("instellingen")));
    // The ini file lies in its own folder, so Schrijffout can block writes to it without touching
    // the other folders.
    Init::Ini_Bestand = pad(QStringLiteral("instellingen/talloaccount.ini"));
    kasregel(QStringLiteral("2012-02-10"), 50, 8000);
    Ftp_Starten();
    Init::Installatie_Instellingen.Accountant_Variant = 0;
    Smtp_Starten();
    meldingen.antwoorden = {Antwoord::Ja};
    {
        // Opening files in the settings folder fails with EACCES only during this run.
        // Smtp_Starten wrote its settings before this block, so those are already stored.
        Schrijffout schijf(Schrijffout::Stap::Openen, EACCES, 0, pad(QStringLiteral("instellingen")));
        Exporteren(kwartaal1(QStringLiteral("K"), QStringLiteral("Kasboek")), {});
    }
    // The second message explains the failed save and that mailing holds for this time only.
    // value(1) gives an empty text if there are fewer messages, which fails the comparison.
    EXPECT_EQ(meldingen.teksten().value(1),
              QStringLiteral("Het bestand %1 kan niet worden opgeslagen: het programma mag niet schrijven in de map "
                             "%2.\nHet e-mailen van de exportbestanden geldt alleen voor deze keer.")
                  .arg(QDir::toNativeSeparators(Init::Ini_Bestand),
                       QDir::toNativeSeparators(pad(QStringLiteral("instellingen")))));
    // The files are still uploaded and the notice is still mailed.
    EXPECT_TRUE(opServer().contains(Journaal));
    EXPECT_EQ(smtp->berichten().size(), 1);
    // The Email key was never written, so the read returns its default.
    EXPECT_EQ(Utility::Lees_Ini(Init::Ini_Bestand, QStringLiteral("Exportbestand"), QStringLiteral("Email"),
                                QStringLiteral("?")),
              QStringLiteral("?"));
    // The SMTP settings written earlier survive in the ini file.
    EXPECT_EQ(Utility::Lees_Ini(Init::Ini_Bestand, QStringLiteral("Settings"), QStringLiteral("Email_Type"),
                                QStringLiteral("?")),
              QStringLiteral("SMTP"));
}

// The marks of the rows the delivered files carry are cleared, and only
// while a row still holds what its file was written with. Every row is
// marked today, as the entry forms mark a change: a change made during the
// delivery leaves the date as it was.
TEST_F(ExportrunTest, MarkeringenWissenAlleenVanWatDeBestandenDragen)
{
    // Creditor 702 is marked but never written by a debtors' export, so its mark survives in every
    // case.
    const QStringList smit{QStringLiteral("REL 702")};  // a creditor: not in a sales export's files
    // Per case: a label, the SQL run between writing the files and clearing the marks (empty for
    // none), and the marks expected afterwards.
    const struct {
        const char* naam;
        const char* wijziging;
        QStringList over;
    } gevallen[] = {
        {"niets gewijzigd", "", smit},
        {"opnieuw bewaard zonder verschil", "UPDATE tblLijst SET DatumWijz = '2012-04-02' WHERE WaardeNum = 8000", smit},
        {"omschrijving", "UPDATE tblLijst SET Omschrijving = 'Omzet hoog' WHERE WaardeNum = 8000",
         QStringList{QStringLiteral("GRB 8000")} + smit},
        {"rekeningnummer", "UPDATE tblLijst SET WaardeNum = 8001 WHERE WaardeNum = 8000",
         QStringList{QStringLiteral("GRB 8001")} + smit},
        {"btw-code", "UPDATE tblLijst SET BTWCode = 2 WHERE WaardeNum = 8000",
         QStringList{QStringLiteral("GRB 8000")} + smit},
        {"lege omschrijving ingevuld", "UPDATE tblLijst SET Omschrijving = 'Kas' WHERE WaardeNum = 1000",
         QStringList{QStringLiteral("GRB 1000")} + smit},
        {"naam van de debiteur", "UPDATE tblRelatie SET Naam = 'Jansen BV' WHERE Nummer = 501",
         QStringList{QStringLiteral("REL 501")} + smit},
        {"nummer van de debiteur", "UPDATE tblRelatie SET Nummer = 503 WHERE Nummer = 501",
         QStringList{QStringLiteral("REL 503")} + smit},
        {"daarna gemarkeerd", "UPDATE tblLijst SET DatumWijz = '2012-04-02' WHERE WaardeNum = 9000",
         QStringList{QStringLiteral("GRB 9000")} + smit},
        {"daarna toegevoegd",
         "INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, BTWCode, Klantnr, DatumNieuw) "
         "VALUES ('Grootboekrekening', 7000, 'Inkoop', 1, 123, '2012-04-02')",
         QStringList{QStringLiteral("GRB 7000")} + smit},
        {"daarna verwijderd", "DELETE FROM tblLijst WHERE WaardeNum = 8000", smit},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Each case rebuilds the accounts and relations from scratch.
        db().uitvoeren(QStringLiteral("DELETE FROM tblLijst WHERE Naam = 'Grootboekrekening'"));
        db().uitvoeren(QStringLiteral("DELETE FROM tblRelatie"));
        // Account 8000 is marked, account 1000 is marked and has no description, and account 9000
        // is unmarked.
        for (const auto& [nummer, omschrijving, nieuw] :
             {std::tuple{8000, QVariant(QStringLiteral("Omzet")), QVariant(QStringLiteral("2012-04-02"))},
              std::tuple{1000, QVariant(), QVariant(QStringLiteral("2012-04-02"))},
              std::tuple{9000, QVariant(QStringLiteral("Rente")), QVariant()}})
            db().uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, BTWCode, Klantnr, "
                                          "DatumNieuw) VALUES ('Grootboekrekening', ?, ?, 1, 123, ?)"),
                           {nummer, omschrijving, nieuw});
        // Debtor 501 (Rol 0) and creditor 702 (Rol 1), both marked today.
        db().uitvoeren(QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr, DatumWijz) VALUES "
                                      "(501, 'Jansen', 0, 123, '2012-04-02'), (702, 'Smit', 1, 123, '2012-04-02')"));
        // Collects the rows each master-data file was written with, which Markeringen_Wissen
        // compares against.
        QList<Export::Geschreven_Rijen> geschreven;
        // Role 0 writes the debtors only.
        ASSERT_TRUE(Export::Exporteren_Relaties(0, Teksten::Tekst_Debiteuren, QStringLiteral("deb"), nullptr,
                                                &geschreven));
        ASSERT_TRUE(Export::Exporteren_Grootboekrekeningen(Teksten::Tekst_Grootboekrekening, QStringLiteral("grb"),
                                                           nullptr, &geschreven));
        // An empty change text means the rows are left as written.
        if (*g.wijziging)
            db().uitvoeren(QString::fromUtf8(g.wijziging));
        // Clears a mark only where the row still holds what its file carried. A row saved again
        // unchanged loses its mark, a changed or renumbered row keeps it, and a row deleted
        // afterwards leaves nothing.
        Export::Markeringen_Wissen(geschreven);
        // Account 9000 was unmarked when the files were written, so a mark set on it afterwards
        // stays. The same holds for account 7000, added afterwards.
        EXPECT_EQ(markeringen(), g.over);
    }
}

// A ledger account and the journal's relation changed in their entry forms
// while the master-data files go up keep their marks; the rows the files
// carry as they stand lose theirs, and the next export sends the changes.
TEST_F(ExportrunTest, WatTijdensDeLeveringWijzigtGaatMetDeVolgendeExport)
{
    // Per journal: the relation changed during delivery, its new name, the relations file that
    // carries it, the marks right after the run, the marks after the next run, and the next run's
    // expected relations file.
    const struct {
        const char* letter;
        const char* systeem;
        int relatie;  // changed during the delivery; 0: none
        const char* naam;
        const char* stambestand;
        QStringList over;
        QStringList daarna;
        QByteArray relatiebestand;  // the next export's relations file
    } gevallen[] = {
        {"V", "Verkoopboek", 501, "Jansen BV", "000123_DEB_TUINEN.csv",
         {QStringLiteral("GRB 8000"), QStringLiteral("REL 501"), QStringLiteral("REL 702"), QStringLiteral("REL 703")},
         {QStringLiteral("REL 702"), QStringLiteral("REL 703")},
         "10501, Jansen BV,,,,,NL" + QByteArray(46, ',') + "\r\n"},
        {"I", "Inkoopboek", 702, "Smit BV", "000123_CRED_TUINEN.csv",
         {QStringLiteral("GRB 8000"), QStringLiteral("REL 501"), QStringLiteral("REL 502"), QStringLiteral("REL 702")},
         {QStringLiteral("REL 501"), QStringLiteral("REL 502")},
         "10702, Smit BV,,,,,NL" + QByteArray(44, ',') + "\r\n"},
        {"K", "Kasboek", 0, "", "",
         {QStringLiteral("GRB 8000"), QStringLiteral("REL 501"), QStringLiteral("REL 502"), QStringLiteral("REL 702"),
          QStringLiteral("REL 703")},
         {QStringLiteral("REL 501"), QStringLiteral("REL 502"), QStringLiteral("REL 702"), QStringLiteral("REL 703")},
         ""},
    };
    // A single FTP server serves all three journals, and the server folder is emptied at the start
    // of each pass.
    Ftp_Starten();
    const QString server = pad(QStringLiteral("server/export/bestanden/"));
    const QString grb = QStringLiteral("000123_GRB_TUINEN.csv");
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.letter);
        const QString letter = QString::fromUtf8(g.letter);
        for (const QString& bestand : opServer())
            QFile::remove(server + bestand);
        db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
        db().uitvoeren(QStringLiteral("DELETE FROM tblLijst WHERE Naam = 'Grootboekrekening'"));
        db().uitvoeren(QStringLiteral("DELETE FROM tblRelatie"));
        // Everything marked today, as the entry forms mark.
        db().uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, BTWCode, Klantnr, "
                                      "DatumNieuw) VALUES ('Grootboekrekening', 8000, 'Omzet', 1, 123, '2012-04-02'), "
                                      "('Grootboekrekening', 4000, 'Inkoop', 1, 123, '2012-04-02')"));
        db().uitvoeren(QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr, DatumNieuw) VALUES "
                                      "(501, 'Jansen', 0, 123, '2012-04-02'), (502, 'De Boer', 0, 123, '2012-04-02'), "
                                      "(702, 'Smit', 1, 123, '2012-04-02'), (703, 'Molen', 1, 123, '2012-04-02')"));
        // One booking with the case's relation number. A cash booking has 0, so no relations file
        // is written for it.
        db().uitvoeren(QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Datum, BedragInclBTW, Nummer, "
                                      "Omschrijving, Grootboekrekening, Klantnr) "
                                      "VALUES (20120001, ?, '2012-02-10', 121, ?, 'Boeking', 8000, 123)"),
                       {letter, g.relatie});

        // The user saves the changes while the ledger-account file (the
        // last one, written after the others) goes up.
        bool gewijzigd = false;
        // Acts once, at the first progress report after the ledger-account file exists in the
        // program folder. That file is written last, so the change lands while it is being
        // uploaded.
        const auto wijzigen = [&](int, qint64) {
            if (gewijzigd || !QFile::exists(Init::Map_Programma + grb))
                return true;
            gewijzigd = true;
            // Goes through the same functions the entry forms use, so the change marks the row as
            // the forms would.
            const qlonglong lijstId =
                db().waarde(QStringLiteral("SELECT LijstId FROM tblLijst WHERE WaardeNum = 8000")).toLongLong();
            std::optional<Grootboekrekeningen::Rekening> rekening = Grootboekrekeningen::Lezen(lijstId);
            EXPECT_TRUE(rekening);
            rekening->omschrijving = QStringLiteral("Omzet hoog");
            EXPECT_TRUE(Grootboekrekeningen::Wijzigen(lijstId, *rekening));
            if (g.relatie) {
                const int relatieId =
                    db().waarde(QStringLiteral("SELECT RelatieId FROM tblRelatie WHERE Nummer = ?"), {g.relatie})
                        .toInt();
                Relaties::Gegevens relatie;
                // 501 is the debtor and 702 the creditor in these cases.
                relatie.rol = g.relatie == 501 ? Relaties::Rol_Debiteur : Relaties::Rol_Crediteur;
                relatie.nummer = g.relatie;
                relatie.naam = QString::fromUtf8(g.naam);
                EXPECT_TRUE(Relaties::Wijzigen(relatieId, relatie));
            }
            return true;
        };
        Exporteren(kwartaal1(letter, QString::fromUtf8(g.systeem)), wijzigen);
        EXPECT_TRUE(gewijzigd);
        // The ledger-account file still reaches the server.
        EXPECT_TRUE(opServer().contains(grb));
        // Account 8000 and the changed relation keep their marks, and so do the relations no file
        // of this journal carries. Account 4000 went in its file unchanged, so its mark is
        // cleared.
        EXPECT_EQ(markeringen(), g.over);

        // The next export: only what changed, as it stands now.
        for (const QString& bestand : opServer())
            QFile::remove(server + bestand);
        Exporteren(kwartaal1(letter, QString::fromUtf8(g.systeem)), {});
        // The next export sends only account 8000, with its new description.
        EXPECT_EQ(inhoud(server + grb), QByteArray("8000, Omzet hoog,,,,,, 1\r\n"));
        // The relations file carries only the changed relation, under its new name.
        if (*g.stambestand) {
            EXPECT_EQ(inhoud(server + QString::fromUtf8(g.stambestand)), g.relatiebestand);
        }
        // After the second export, only the relations this journal does not carry stay marked.
        EXPECT_EQ(markeringen(), g.daarna);
    }
}

}  // namespace

namespace {

TEST_F(ExportrunTest, BankregelsWordenOokBijNeeOpnieuwGenummerd)
{
    // Two bank lines without a ledger account, numbered 5 and 9.
    for (const auto& [datum, nummer] : {std::pair{"2012-02-01", 5}, std::pair{"2012-02-09", 9}})
        db().uitvoeren(QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Datum, BedragInclBTW, "
                                      "Grootboekrekening, Hoofdreknr, Klantnr) VALUES (?, 'B', ?, 10, 0, '123456789', "
                                      "123)"),
                       {nummer, QLatin1String(datum)});
    // The user answers No to going on.
    meldingen.antwoorden = {Antwoord::Nee};
    Exporteren(kwartaal1(QStringLiteral("B"), QStringLiteral("Bankboek")), {});
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("Er zijn Bankafschriftnummers voor het Bankboek zonder grootboekrekening "
                                         "aanwezig in de opgegeven periode.\r\nToch doorgaan met exporteren?")});
    // The bank lines are renumbered in date order, from 5 and 9 to 5 and 6, even though the run
    // stops.
    EXPECT_EQ(rijen(QStringLiteral("SELECT Boekstuknr FROM tblKop ORDER BY Datum")),
              (QStringList{QStringLiteral("5"), QStringLiteral("6")}));
    // No file is written.
    EXPECT_TRUE(inMap().isEmpty());
}

TEST_F(ExportrunTest, OntbrekendeProgrammamapVanEenClientWordtGemeld)
{
    verkoopregel(QStringLiteral("2012-02-01"), 501);
    const QString map = Init::Map_Programma;
    // Points the program folder at a path that does not exist.
    Init::Map_Programma = pad(QStringLiteral("weg/"));
    Exporteren(kwartaal1(QStringLiteral("V"), QStringLiteral("Verkoopboek")), {});
    // Restores the folder before the checks, so a failing assertion does not leave it pointing
    // there.
    Init::Map_Programma = map;
    // The only message says the path cannot be found. A client is not offered mail.
    ASSERT_EQ(meldingen.teksten().size(), 1);
    EXPECT_TRUE(meldingen.teksten()[0].startsWith(QStringLiteral("Het pad kan niet worden gevonden")))
        << meldingen.teksten()[0].toStdString();
    // The mail choice is not set, unlike on the server route tested above.
    EXPECT_FALSE(Init::Exportbestand_Email);
    EXPECT_TRUE(mailer.berichten.isEmpty());
    EXPECT_EQ(markeringen(), (QStringList{QStringLiteral("GRB 8000"), QStringLiteral("REL 501")}));
}

// FTP without SMTP settings: the notice goes through the mail program.
TEST_F(ExportrunTest, ZonderSmtpInstellingenGaatDeMeldingViaHetMailprogramma)
{
    Ftp_Starten();
    kasregel(QStringLiteral("2012-02-10"), 50, 8000);
    Exporteren(kwartaal1(QStringLiteral("K"), QStringLiteral("Kasboek")), {});
    ASSERT_EQ(mailer.berichten.size(), 1);
    // The body lists the uploaded files, the same text the SMTP route sends.
    EXPECT_EQ(mailer.berichten[0].tekst, QStringLiteral("   \r\nDe volgende bestanden zijn klaargezet:\r\n\r\n") + Journaal
                                             + QStringLiteral("\r\n000123_GRB_TUINEN.csv\r\n"));
    // No attachments, because the files are already on the server.
    EXPECT_TRUE(mailer.berichten[0].bijlagen.isEmpty());
    EXPECT_EQ(markeringen(), QStringList{QStringLiteral("REL 501")});
}

}  // namespace

namespace {

TEST_F(ExportrunTest, NaamVanDeAdministratieWordtGeenMap)
{
    // The administration's name in the central database contains path separators and a
    // parent-folder part.
    Init::Database_Centraal.uitvoeren(QStringLiteral("UPDATE tblRelatie SET Naam = '../Tuin/en Bouw' WHERE Rol = 3"));
    kasregel(QStringLiteral("2012-02-10"), 50, 8000);
    Exporteren(kwartaal1(QStringLiteral("K"), QStringLiteral("Kasboek")), {});
    ASSERT_EQ(mailer.berichten.size(), 1);
    // Each slash becomes an underscore in the file names, so both files stay directly in the
    // program folder.
    EXPECT_EQ(mailer.berichten[0].bijlagen,
              (QStringList{Init::Map_Programma + QStringLiteral("000123_K_.._TUI_Kwartaal 12012.csv"),
                           Init::Map_Programma + QStringLiteral("000123_GRB_.._TUIN_EN BOUW.csv")}));
    // Both attachments really exist under those names.
    EXPECT_EQ(mailer.bijlagenAanwezig, (QList<bool>{true, true}));
}

// Every file the export writes, for each target and journal, and the
// relations' files have a name that the start's cleaning knows as an
// export file: what a kill leaves of one of their saves goes at the next
// start, while the user's own files in that folder stay.
TEST_F(ExportrunTest, ElkExportbestandIsBijHetOpruimenBekend)
{
    Init::Server_Installatie = true;
    kasregel(QStringLiteral("2012-02-10"), 50, 8000);
    verkoopregel(QStringLiteral("2012-03-01"), 501);
    // Every export target this test covers, each with a sales and a cash export, so all file
    // layouts get written.
    for (const int doel : {0, 1, 2, 3, 5}) {
        exportdoel(doel);
        for (const auto& [letter, systeem] : {std::pair{"V", "Verkoopboek"}, std::pair{"K", "Kasboek"}}) {
            // Marked again, so that each run writes the master-data files.
            db().uitvoeren(QStringLiteral("UPDATE tblLijst SET DatumNieuw = '2012-01-05' WHERE WaardeNum = 8000"));
            db().uitvoeren(QStringLiteral("UPDATE tblRelatie SET DatumWijz = '2012-01-06' WHERE Nummer = 501"));
            Exporteren(kwartaal1(QLatin1String(letter), QLatin1String(systeem)), {});
        }
    }
    // Also writes the debtors' relations file, deb.csv, in the program folder.
    Export::Relaties_Exporteren(0);
    // The names gathered from both the export folder and the program folder.
    const QStringList namen = inMap(QStringLiteral("export")) + inMap();
    // A sample of the names that must appear, so the check below cannot pass on an empty list.
    for (const char* verwacht : {"000123_V_TUINEN_Kwartaal 12012.csv", "000123_K_TUINEN_Kwartaal 12012_HEADER.csv",
                                 "000123_K_TUINEN_Kwartaal 12012_DETAIL.csv", "000123_DEB_TUINEN.csv",
                                 "000123_GRB_TUINEN.csv", "deb.csv"})
        EXPECT_TRUE(namen.contains(QLatin1String(verwacht))) << verwacht << " " << namen.join(u',').toStdString();
    // Every name found passes Init::Is_Exportbestand.
    for (const QString& naam : namen)
        EXPECT_TRUE(Init::Is_Exportbestand(naam)) << naam.toStdString();
}

}  // namespace
