// Start-up on an empty program folder, in each kind of installation.
#include "common/TalloTest.h"
#include "core/Administratie.h"
#include "core/Init.h"
#include "core/Opstarten.h"
#include "core/Programma.h"
#include "core/Schema.h"
#include "export/formats/Exportbestand.h"
#include "export/formats/Spreadsheet.h"
#include "platform/EnkeleInstantie.h"
#include "platform/Formulier.h"
#include "platform/IniBestand.h"
#include "platform/Installatie.h"
#include "platform/Grid.h"
#include "platform/Vensters.h"
#include "relations/Administraties.h"
#include "shell/frmSelecterenOvz.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QLockFile>

#include <dlfcn.h>
#include <functional>
#include <sys/stat.h>

namespace {

class OpstartenTest : public TalloTest {
protected:
    QByteArray instellingen() const
    {
        QFile file(pad(QStringLiteral("talloaccount.ini")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void installatie(const char* sleutel, const char* waarde) const
    {
        IniBestand::Schrijven(Installatie::Bestandsnaam(map()), QStringLiteral("Installatie"),
                              QLatin1String(sleutel), QLatin1String(waarde));
    }

    // The new-administration form: type a number and a name and save.
    void nieuweAdministratie(const QString& nummer, const QString& naam)
    {
        meldingen.modaleHandelingen << [nummer, naam](QDialog* formulier) {
            formulier->findChild<QLineEdit*>(QStringLiteral("txtNummer"))->setText(nummer);
            formulier->findChild<QLineEdit*>(QStringLiteral("txtNaam"))->setText(naam);
            formulier->findChild<Werkbalk*>(QStringLiteral("Toolbar1"))->Klikken(QStringLiteral("OpslaanSluiten"));
            return formulier->result();
        };
    }
};

TEST_F(OpstartenTest, LegeMapInEenClientInstallatie)
{
    nieuweAdministratie(QStringLiteral("1"), QStringLiteral("Bakkerij Jansen"));

    ASSERT_TRUE(Init::Opstarten());

    const QString m = map() + QLatin1Char('/');
    EXPECT_EQ(instellingen(), ("[Settings]\n"
                               "Backup=" + m + "Backup/\n"
                               "Export_Location=" + m + "Export/\n"
                               "Administraties=" + m + "administraties/\n"
                               "DBLocation=" + m + "data/talloaccount.mdb\n"
                               "ListLocation=" + m + "ovz/\n").toUtf8());
    for (const char* bestand : {"Backup", "Export", "ovz", "data/talloaccount.mdb", "administraties/00000000.mdb",
                                "administraties/00000001.mdb", "installatie.ini", "ovz/debiteuren.rpt"})
        EXPECT_TRUE(QFile::exists(pad(QLatin1String(bestand)))) << bestand;

    EXPECT_EQ(meldingen.modaleVensters, QStringList{QStringLiteral("frmRelatie")});
    EXPECT_EQ(Init::Klantnr, 1);
    EXPECT_EQ(Init::Pad_Administratie, m + QStringLiteral("administraties/00000001.mdb"));
    EXPECT_TRUE(Init::Database_Administratie.tabelBestaat(QStringLiteral("tblDagboeknummer")));
    EXPECT_EQ(Init::Programma_Titel, QStringLiteral("Tallo Account Client 2018"));

    QWidget* hoofd = Vensters::Zoeken(QStringLiteral("MDIHoofd"));
    ASSERT_NE(hoofd, nullptr);
    EXPECT_TRUE(hoofd->isVisible());
    EXPECT_EQ(hoofd->windowTitle(), QStringLiteral("Tallo Account Client 2018 ") + Init::Versie_Tekst() +
                                        QStringLiteral(" - Bakkerij Jansen"));
}

TEST_F(OpstartenTest, TweedeStartLeestDeInstellingenTerug)
{
    nieuweAdministratie(QStringLiteral("7"), QStringLiteral("Zeven"));
    ASSERT_TRUE(Init::Opstarten());
    const QByteArray eerste = instellingen();
    Vensters::Alle_Verwijderen();
    Verwerken();
    Init::Database_Centraal.sluiten();
    Init::Database_Administratie.sluiten();

    ASSERT_TRUE(Init::Opstarten());
    EXPECT_EQ(instellingen(), eerste);
    EXPECT_EQ(Init::Klantnr, 7);
    EXPECT_TRUE(meldingen.berichten.isEmpty());
}

TEST_F(OpstartenTest, BijMeerAdministratiesKiestDeGebruiker)
{
    nieuweAdministratie(QStringLiteral("1"), QStringLiteral("Een"));
    ASSERT_TRUE(Init::Opstarten());
    Init::Database_Centraal.uitvoeren(
        QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (2, 'Twee', 3, 0)"));
    Vensters::Alle_Verwijderen();
    Verwerken();
    Init::Database_Centraal.sluiten();
    Init::Database_Administratie.sluiten();

    meldingen.modaleHandelingen << [](QDialog* venster) {
        EXPECT_EQ(Vensters::Veld(venster, "Tag"), QStringLiteral("Administratie"));
        EXPECT_EQ(Vensters::Veld(venster, "txtSysteem"), QStringLiteral("Nieuw"));
        auto* keuze = qobject_cast<frmSelecterenOvz*>(venster);
        keuze->DBGrid1->Zet_Huidige_Rij(1);
        keuze->Selecteren();
        return venster->result();
    };
    ASSERT_TRUE(Init::Opstarten());

    EXPECT_EQ(Init::Klantnr, 2);
    EXPECT_TRUE(QFile::exists(pad(QStringLiteral("administraties/00000002.mdb"))));
    EXPECT_TRUE(Vensters::Zoeken(QStringLiteral("MDIHoofd"))->windowTitle().endsWith(QStringLiteral(" - Twee")));
}

TEST_F(OpstartenTest, ZonderPeriodeVanHetVerkoopboekKomenDeStandaardwaarden)
{
    nieuweAdministratie(QStringLiteral("1"), QStringLiteral("Een"));
    ASSERT_TRUE(Init::Opstarten());
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmDefault")), nullptr);  // a new administration has its defaults

    Init::Database_Administratie.uitvoeren(QStringLiteral("DELETE FROM tblDefault WHERE Dagboektype = 'V'"));
    Vensters::Alle_Verwijderen();
    Verwerken();
    Init::Database_Centraal.sluiten();
    Init::Database_Administratie.sluiten();
    ASSERT_TRUE(Init::Opstarten());

    QWidget* standaard = Vensters::Zoeken(QStringLiteral("frmDefault"));
    ASSERT_NE(standaard, nullptr);
    EXPECT_EQ(Vensters::Veld(standaard, "txtSysteem"), QStringLiteral("Standaardwaarden"));
    EXPECT_TRUE(standaard->isVisible());
}

TEST_F(OpstartenTest, ServerInstallatieSchrijftDeEmailSchakelaar)
{
    installatie("Server_Installatie", "Waar");
    nieuweAdministratie(QStringLiteral("1"), QStringLiteral("Een"));

    ASSERT_TRUE(Init::Opstarten());

    const QString m = map() + QLatin1Char('/');
    EXPECT_EQ(instellingen(), ("[Settings]\n"
                               "Backup=" + m + "Backup/\n"
                               "Export_Location=" + m + "Export/\n"
                               "Administraties=" + m + "administraties/\n"
                               "DBLocation=" + m + "data/talloaccount.mdb\n"
                               "ListLocation=" + m + "ovz/\n"
                               "[Exportbestand]\n"
                               "Email=Onwaar\n").toUtf8());
    EXPECT_FALSE(Init::Exportbestand_Email);
    EXPECT_EQ(Init::Programma_Titel, QStringLiteral("Tallo Account Server 2018"));
    EXPECT_EQ(Init::Database_Centraal.waarde(QStringLiteral("SELECT Versie FROM tblVersie")).toInt(),
              Init::Versienummer());
}

TEST_F(OpstartenTest, OudeProgrammaversieInEenServerInstallatieStopt)
{
    installatie("Server_Installatie", "Waar");
    QDir().mkpath(pad(QStringLiteral("data")));
    {
        Database hoofd(QStringLiteral("voorbereiden"));
        hoofd.openen(pad(QStringLiteral("data/talloaccount.mdb")));
        Schema::Hoofddatabase_Aanmaken(hoofd);
        hoofd.uitvoeren(QStringLiteral("INSERT INTO tblVersie (Versie) VALUES (?)"), {Init::Versienummer() + 1});
        hoofd.sluiten();
    }

    EXPECT_FALSE(Init::Opstarten());

    ASSERT_EQ(meldingen.berichten.size(), 1);
    EXPECT_EQ(meldingen.berichten[0].tekst, QStringLiteral("U heeft nog een oude versie van Administratie.\r\n"
                                                           "Installeer nieuwe versie.\r\n"
                                                           "Programma wordt afgesloten."));
    EXPECT_EQ(meldingen.berichten[0].titel, QStringLiteral("Programma heeft oude versie."));
    EXPECT_EQ(meldingen.berichten[0].stijl, Melding::Stijl::Uitroep);
    EXPECT_TRUE(Programma::Beeindigd());
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("MDIHoofd")), nullptr);
    EXPECT_TRUE(meldingen.modaleVensters.isEmpty());
}

TEST_F(OpstartenTest, VerdereAccountantVariantWordtServer)
{
    installatie("Verdere_Accountant_Variant", "Waar");
    nieuweAdministratie(QStringLiteral("1"), QStringLiteral("Een"));
    ASSERT_TRUE(Init::Opstarten());
    EXPECT_TRUE(Init::Server_Installatie);
    EXPECT_EQ(Init::Programma_Titel, QStringLiteral("Tallo Account Server 2018"));
    // The switch came after loading: the settings file has no e-mail switch.
    EXPECT_FALSE(instellingen().contains("Exportbestand"));
}

TEST_F(OpstartenTest, TweedeInstantieRaaktGeenBestandAan)
{
    EnkeleInstantie eerste(map());
    ASSERT_TRUE(eerste.verkrijgen());

    EXPECT_FALSE(Init::Opstarten());

    ASSERT_EQ(meldingen.berichten.size(), 1);
    EXPECT_EQ(meldingen.berichten[0].tekst, QStringLiteral("Program is al opgestart."));
    EXPECT_EQ(meldingen.berichten[0].titel, QStringLiteral("Tallo Account 2018"));
    EXPECT_EQ(meldingen.berichten[0].stijl, Melding::Stijl::Uitroep);
    EXPECT_EQ(meldingen.berichten[0].knoppen, Melding::Knoppen::OK);
    EXPECT_TRUE(Programma::Beeindigd());
    EXPECT_EQ(QDir(map()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("talloaccount.lock")});
}

// A lock file left by a killed start whose process id the next start gets
// again (as in a container) does not keep the program from starting.
TEST_F(OpstartenTest, EenAchtergeblevenSlotHoudtDeStartNietTegen)
{
    // The content such a lock file has: this process's id and name.
    QByteArray inhoud;
    {
        QLockFile voorbeeld(pad(QStringLiteral("voorbeeld.lock")));
        ASSERT_TRUE(voorbeeld.tryLock(0));
        QFile f(pad(QStringLiteral("voorbeeld.lock")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        inhoud = f.readAll();
    }
    QFile slot(pad(QStringLiteral("talloaccount.lock")));
    ASSERT_TRUE(slot.open(QIODevice::WriteOnly));
    slot.write(inhoud);
    slot.close();
    nieuweAdministratie(QStringLiteral("1"), QStringLiteral("Een"));

    EXPECT_TRUE(Init::Opstarten());
    EXPECT_EQ(Init::Klantnr, 1);
}

// What a start-up or renumbering that was killed halfway left beside the
// administration files goes at the next start.
TEST_F(OpstartenTest, RestenVanAfgebrokenPogingenGaanWeg)
{
    const QString administraties = pad(QStringLiteral("administraties/"));
    QDir().mkpath(administraties);
    const QStringList resten = {"00000000.mdb.nieuw", "00000000.mdb.nieuw-journal", "00000002.mdb.nieuw-x1Y2z3",
                                "00000002.mdb.nieuw-x1Y2z3-journal"};
    for (const QString& rest : resten) {
        QFile f(administraties + rest);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    nieuweAdministratie(QStringLiteral("1"), QStringLiteral("Een"));

    ASSERT_TRUE(Init::Opstarten());

    EXPECT_EQ(QDir(administraties).entryList(QDir::Files),
              (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb")}));
}

TEST_F(OpstartenTest, NieuweAdministratieWeigerenEnVerlaten)
{
    // Closing the form asks whether to leave: No shows it again, Yes ends.
    meldingen.antwoorden << Melding::Antwoord::Nee << Melding::Antwoord::Ja;

    EXPECT_FALSE(Init::Opstarten());

    EXPECT_EQ(meldingen.modaleVensters, (QStringList{QStringLiteral("frmRelatie"), QStringLiteral("frmRelatie")}));
    ASSERT_EQ(meldingen.berichten.size(), 2);
    EXPECT_EQ(meldingen.berichten[1].tekst, QStringLiteral("Wilt u Tallo Account Client 2018 verlaten ?"));
    EXPECT_EQ(meldingen.berichten[1].stijl, Melding::Stijl::Vraag);
    EXPECT_TRUE(Programma::Beeindigd());
    EXPECT_FALSE(Init::Database_Centraal.isOpen());
}

TEST_F(OpstartenTest, NummerVanEenNieuweAdministratieWordtGecontroleerd)
{
    const struct {
        const char* nummer;
        const char* melding;
    } gevallen[] = {
        {"", "Nummer moet worden ingevuld!"},
        {"0", "Nummer is onjuist!"},
        {"1", nullptr},
    };
    for (const auto& geval : gevallen)
        nieuweAdministratie(QLatin1String(geval.nummer), QStringLiteral("Naam"));

    ASSERT_TRUE(Init::Opstarten());
    EXPECT_EQ(meldingen.teksten(),
              (QStringList{QStringLiteral("Nummer moet worden ingevuld!"), QStringLiteral("Nummer is onjuist!")}));
    EXPECT_FALSE(QFile::exists(pad(QStringLiteral("administraties/00000000.mdb.nieuw"))));
}

// Every file that holds the books or a secret is the owner's only, however
// open the umask is: what start-up makes, a backup, a new administration,
// the journal SQLite keeps beside a database, the export files (also one
// that replaces an earlier file readable by others).
TEST_F(OpstartenTest, BoekenEnGeheimenAlleenVoorDeEigenaar)
{
    const mode_t umaskVoorheen = ::umask(022);
    nieuweAdministratie(QStringLiteral("1"), QStringLiteral("Een"));
    ASSERT_TRUE(Init::Opstarten());

    struct Soort {
        const char* naam;
        std::function<QString()> maken;  // makes the file, returns its path
    };
    const QList<Soort> soorten = {
        {"main database", [] { return Init::Pad_Database_Centraal; }},
        {"template", [] { return Init::Pad_Van_Administratie(0); }},
        {"administration", [] { return Init::Pad_Van_Administratie(1); }},
        {"installatie.ini", [this] { return Installatie::Bestandsnaam(map()); }},
        {"new administration",
         [] {
             EXPECT_TRUE(Administraties::Aanmaken_Administratie(2, QStringLiteral("Twee")));
             return Init::Pad_Van_Administratie(2);
         }},
        {"backup",
         [] {
             EXPECT_TRUE(Administratie::Backup_Maken_Administratie(false, 1));
             const QStringList backups = QDir(Init::Map_Backup).entryList({QStringLiteral("*.mdb")}, QDir::Files);
             return backups.isEmpty() ? QString() : Init::Map_Backup + backups.first();
         }},
        {"journal of the main database",
         [] {
             // Kept after the write, so that it can be looked at.
             Init::Database_Centraal.uitvoeren(QStringLiteral("PRAGMA journal_mode = PERSIST"));
             Init::Database_Centraal.uitvoeren(QStringLiteral("CREATE TABLE proef (x)"));
             return Init::Pad_Database_Centraal + QStringLiteral("-journal");
         }},
        {"export file",
         [] {
             Export::Bestand bestand(Init::Map_Export + QStringLiteral("verkoop.csv"));
             bestand.Schrijven(QStringLiteral("1,2,3"));
             bestand.Sluiten();
             return bestand.pad();
         }},
        {"export file over an earlier one readable by others",
         [] {
             const QString pad = Init::Map_Export + QStringLiteral("inkoop.csv");
             QFile oud(pad);
             EXPECT_TRUE(oud.open(QIODevice::WriteOnly));
             oud.close();
             EXPECT_TRUE(QFile::setPermissions(pad, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                        QFile::ReadOther));
             Export::Bestand bestand(pad);
             bestand.Schrijven(QStringLiteral("1,2,3"));
             bestand.Sluiten();
             return pad;
         }},
        {"workbook",
         [] {
             const QString pad = Init::Map_Export + QStringLiteral("giro.xlsx");
             Export::Werkmap_Schrijven(Export::Werkmap::Bank, pad);
             return pad;
         }},
    };
    for (const Soort& soort : soorten) {
        SCOPED_TRACE(soort.naam);
        const QString pad = soort.maken();
        ASSERT_TRUE(QFileInfo(pad).isFile()) << pad.toStdString();
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(pad).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u) << pad.toStdString();
    }
    Init::Database_Centraal.uitvoeren(QStringLiteral("PRAGMA journal_mode = DELETE"));
    ::umask(umaskVoorheen);
}

// The mail and FTP library, with the TLS and directory libraries it brings,
// stays out of a start: it comes with the first delivery.
TEST_F(OpstartenTest, StartLaadtDeLeveringsbibliotheekNiet)
{
    nieuweAdministratie(QStringLiteral("1"), QStringLiteral("Een"));
    ASSERT_TRUE(Init::Opstarten());

    void* curl = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
    EXPECT_EQ(curl, nullptr);
    if (curl)
        dlclose(curl);
}

}  // namespace
