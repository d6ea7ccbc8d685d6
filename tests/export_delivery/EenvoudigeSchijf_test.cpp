// A program folder on a disk that knows neither the rename without
// replacing nor a second name for a file (exFAT or FAT read through FUSE, a
// share mounted through FUSE): every everyday operation places its files
// there as on any disk, and none is refused.
#include "common/EenvoudigeSchijf.h"
#include "common/TalloTest.h"
#include "core/Administratie.h"
#include "core/Init.h"
#include "core/Opstarten.h"
#include "core/Utility.h"
#include "export/delivery/Download.h"
#include "export/delivery/Exportrun.h"
#include "export_delivery/Testservers.h"
#include "platform/Formulier.h"
#include "platform/Vensters.h"
#include "platform/controls/Tekstvak.h"
#include "relations/Administraties.h"
#include "settings/frmDefault.h"
#include "shell/MDIHoofd.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSet>
#include <QTimeZone>

#include <functional>
#include <memory>

namespace {

// Fixture on TalloTest adding a file listing, a restart, a menu choice and the FTP server the
// download step needs.
class EenvoudigeSchijfTest : public TalloTest {
protected:
    void TearDown() override
    {
        // An empty clock function undoes the fixed time set in the test, before the base teardown.
        Init::Klok_Zetten({});
        TalloTest::TearDown();
    }

    // The files of the program folder and the folders the program keeps
    // its files in, hidden ones too, by their path from the program folder.
    QSet<QString> bestanden() const
    {
        QSet<QString> namen;
        // The empty name stands for the program folder itself; the others are its subfolders.
        for (const char* sub : {"", "data", "administraties", "Backup", "Import", "Export"}) {
            const QString voor = *sub ? QLatin1String(sub) + QLatin1Char('/') : QString();
            // Hidden and system files are listed too, so no file the program places goes unseen.
            for (const QString& naam :
                 QDir(pad(QLatin1String(sub))).entryList(QDir::Files | QDir::Hidden | QDir::System))
                namen << voor + naam;
        }
        return namen;
    }

    static QStringList gesorteerd(const QSet<QString>& namen)
    {
        // A sorted list gives each set difference a fixed order to compare against.
        QStringList lijst(namen.cbegin(), namen.cend());
        lijst.sort();
        return lijst;
    }

    // The program ended and started again on the same folder.
    static bool opnieuwStarten()
    {
        // All windows are removed and pending events handled before both databases close; startup
        // then runs again on the same folder and its result is returned.
        Vensters::Alle_Verwijderen();
        Verwerken();
        Init::Database_Centraal.sluiten();
        Init::Database_Administratie.sluiten();
        return Init::Opstarten();
    }

    static void kies(const char* item)
    {
        // Triggers the main window's menu action by name, then handles the events it queued.
        qobject_cast<MDIHoofd*>(Vensters::Zoeken(QStringLiteral("MDIHoofd")))->Menu(QLatin1String(item))->trigger();
        Verwerken();
    }

    // Held by the fixture so the server started inside the download step keeps running after that
    // lambda returns.
    std::unique_ptr<FtpServer> ftp;
};

TEST_F(EenvoudigeSchijfTest, ElkeHandelingPlaatstZijnBestanden)
{
    // Wraps the program folder; Geweigerd() counts what the disk refused and is read before and
    // after each step.
    EenvoudigeSchijf schijf(map());
    // Fixed at 2013-03-05 14:07:09, UTC+1, which backup names carry as 20130305140709.
    Init::Klok_Zetten([] { return QDateTime(QDate(2013, 3, 5), QTime(14, 7, 9), QTimeZone(3600)); });
    nieuweAdministratie(QStringLiteral("1"), QStringLiteral("Een"));
    // A path as the messages show it, with native separators.
    const auto getoond = [this](const char* naam) { return QDir::toNativeSeparators(pad(QLatin1String(naam))); };

    const struct {
        const char* wat;
        std::function<bool()> doen;
        QStringList meldingen;
        QStringList erbij, weg;  // the files that came and went
        bool zonderVervangen;    // places a file where none may stand
    } handelingen[] = {
        {"eerste start", [] { return Init::Opstarten(); }, {},
         {QStringLiteral("administraties/00000000.mdb"), QStringLiteral("administraties/00000001.mdb"),
          QStringLiteral("data/talloaccount.mdb"), QStringLiteral("installatie.ini"), QStringLiteral("talloaccount.ini"),
          QStringLiteral("talloaccount.lock")},
         {}, true},
        {"nieuwe administratie", [] { return Administraties::Aanmaken_Administratie(2, QStringLiteral("Twee")) != 0; },
         {}, {QStringLiteral("administraties/00000002.mdb")}, {}, true},
        {"backup", [] { return Administratie::Backup_Maken(true); },
         {QStringLiteral("Backup %1 is gemaakt.").arg(pad(QStringLiteral("Backup/00000001_20130305140709.mdb")))},
         {QStringLiteral("Backup/00000001_20130305140709.mdb")}, {}, true},
        {"backup in dezelfde seconde", [] { return Administratie::Backup_Maken(true); },
         {QStringLiteral("Backup %1 is gemaakt.").arg(pad(QStringLiteral("Backup/00000001_20130305140709_2.mdb")))},
         {QStringLiteral("Backup/00000001_20130305140709_2.mdb")}, {}, true},
        {"hernummeren met de backup ervoor",
         [] { return Administraties::Wijzigen_Administratie(relatieId(2), 3, QStringLiteral("Drie")); }, {},
         {QStringLiteral("Backup/00000002_20130305140709.mdb"), QStringLiteral("administraties/00000003.mdb")},
         {QStringLiteral("administraties/00000002.mdb")}, true},
        {"verwijderen",
         [this] {
             // Queues a yes for the confirmation question the removal asks.
             meldingen.antwoorden << Melding::Antwoord::Ja;
             return Administraties::Verwijderen_Administratie(relatieId(3));
         },
         {QStringLiteral("Weet u zeker dat u de administratie Drie wilt verwijderen?\r\nLET OP! De gehele "
                         "administratie Drie wordt verwijderd!"),
          QStringLiteral("De gegevens van administratie Drie zijn verwijderd.")},
         {}, {QStringLiteral("administraties/00000003.mdb")}, true},
        {"volgende start", [] { return opnieuwStarten(); }, {}, {}, {}, false},
        {"download",
         [this] {
             // A client's file put ready on the FTP server.
             QDir(map()).mkpath(QStringLiteral("server/bestanden"));
             QFile klaargezet(pad(QStringLiteral("server/bestanden/bank.csv")));
             // write must return 6, the byte count of "1;2;3\n".
             if (!klaargezet.open(QIODevice::WriteOnly) || klaargezet.write("1;2;3\n") != 6)
                 return false;
             klaargezet.close();
             // Serves the server folder with the given login.
             ftp = std::make_unique<FtpServer>(pad(QStringLiteral("server")), QStringLiteral("klant"),
                                               QStringLiteral("geheim"));
             Installatie& i = Init::Installatie_Instellingen;
             i.Accountant_Variant = 1;
             i.FTP_Server = ftp->adres();
             i.FTP_Gebruiker = QStringLiteral("klant");
             i.FTP_Wachtwoord = QStringLiteral("geheim");
             i.FTP_Map_Bestanden = QStringLiteral("bestanden");
             i.FTP_Zonder_TLS_Toestaan = true;  // the local server has no TLS
             Export::Bestanden_Downloaden(nullptr);
             QFile opgehaald(pad(QStringLiteral("Import/bank.csv")));
             // Succeeds only if the file arrived unchanged in Import and is gone from the server.
             return opgehaald.open(QIODevice::ReadOnly) && opgehaald.readAll() == "1;2;3\n" &&
                    !klaargezet.exists();
         },
         {QStringLiteral("Het volgende bestand is in de map %1 geplaatst:\r\n\r\nbank.csv\r\n").arg(getoond("Import/"))},
         {QStringLiteral("Import/bank.csv")}, {}, true},
        {"instellingen opslaan",
         [] {
             // Opens the settings form through its menu item.
             kies("mnuStandaard");
             auto* formulier = qobject_cast<frmDefault*>(Vensters::Zoeken(QStringLiteral("frmDefault")));
             if (!formulier)
                 return false;
             formulier->txtEmail_Adres->setText(QStringLiteral("accountant@voorbeeld.nl"));
             formulier->txtSMTP_Server->setText(QStringLiteral("smtp.voorbeeld.nl"));
             // Saving and closing must close the form and write the SMTP server into the ini file.
             formulier->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
             Verwerken();
             return Vensters::Zoeken(QStringLiteral("frmDefault")) == nullptr &&
                    Utility::Lees_Ini(Init::Ini_Bestand, QStringLiteral("Settings"), QStringLiteral("SMTP_Server"),
                                      QString()) == QLatin1String("smtp.voorbeeld.nl");
         },
         {}, {}, {}, false},
        {"export",
         [] {
             Init::Server_Installatie = true;
             Init::Database_Administratie.uitvoeren(
                 QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Datum, BedragInclBTW, Omschrijving, "
                                "Grootboekrekening, Klantnr) VALUES (20130001, 'V', '2013-02-01', 121, 'Factuur', "
                                "8000, 1)"));
             Export::Exporteren({QStringLiteral("Verkoopboek"), QStringLiteral("V"), QStringLiteral("2"),
                                 QStringLiteral("Kwartaal 1"), 1, true, QStringLiteral("2013")},
                                {});
             // The outcome is checked through the expected message and file, not this result.
             return true;
         },
         {QStringLiteral("Bestand 000001_V_EEN_Kwartaal 12013.csv is opgeslagen in map %1").arg(getoond("Export/"))},
         {QStringLiteral("Export/000001_V_EEN_Kwartaal 12013.csv")}, {}, false},
    };
    // Steps run in order on one folder, each on the state the earlier ones left: the second backup
    // falls in the same second and gets "_2", and renumbering 2 to 3 first backs up 00000002.
    for (const auto& handeling : handelingen) {
        SCOPED_TRACE(handeling.wat);
        meldingen.berichten.clear();
        const QSet<QString> voor = bestanden();
        // The refusal count before the step, to see whether the step met any.
        const int geweigerd = schijf.Geweigerd();
        EXPECT_TRUE(handeling.doen());
        EXPECT_EQ(meldingen.teksten(), handeling.meldingen);
        const QSet<QString> na = bestanden();
        // Files present after but not before are new; the reverse difference gives the ones
        // removed.
        EXPECT_EQ(gesorteerd(na - voor), handeling.erbij);
        EXPECT_EQ(gesorteerd(voor - na), handeling.weg);
        if (handeling.zonderVervangen) {
            // A step that places a file where none may stand must have met at least one refusal,
            // so the refused path was taken and its files still appeared.
            EXPECT_GT(schijf.Geweigerd(), geweigerd);
        }
    }
}

}  // namespace
