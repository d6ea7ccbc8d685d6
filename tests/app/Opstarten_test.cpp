// Start-up on an empty program folder, in each kind of installation.
#include "common/Afbreken.h"
#include "common/AlleenLezen.h"
#include "common/AndereWerkplek.h"
#include "common/KleineSchijf.h"
#include "common/Schrijffout.h"
#include "common/TalloTest.h"
#include "core/Administratie.h"
#include "core/Algemeen.h"
#include "core/Init.h"
#include "core/Opstarten.h"
#include "core/Programma.h"
#include "core/Schema.h"
#include "core/Utility.h"
#include "export/formats/Exportbestand.h"
#include "export/formats/Spreadsheet.h"
#include "platform/Bestandsopslag.h"
#include "platform/Databasebestand.h"
#include "platform/EnkeleInstantie.h"
#include "platform/Formulier.h"
#include "platform/IniBestand.h"
#include "platform/Installatie.h"
#include "platform/Grid.h"
#include "platform/Rapport.h"
#include "platform/Vensters.h"
#include "relations/Administraties.h"
#include "shell/MDIHoofd.h"
#include "shell/frmSelecterenOvz.h"

#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLockFile>
#include <QRandomGenerator>

#include <cerrno>
#include <dlfcn.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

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

    // Every window closed and the databases too, as when the program ends,
    // so that Opstarten can run again on the same folder.
    static void afsluiten()
    {
        Vensters::Alle_Verwijderen();
        Verwerken();
        Init::Database_Centraal.sluiten();
        Init::Database_Administratie.sluiten();
    }

    static QByteArray inhoud(const QString& bestand)
    {
        QFile f(bestand);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(onleesbaar)");
    }

    static void schrijven(const QString& bestand, const QByteArray& bytes)
    {
        QFile f(bestand);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    // The ways a disk or a copy damages a file: other bytes, half of it, none.
    struct Schade {
        const char* naam;
        std::function<QByteArray(const QByteArray&)> maken;
    };
    static QList<Schade> schades()
    {
        return {
            {"willekeurige bytes",
             [](const QByteArray& goed) {
                 QRandomGenerator toeval(34);
                 QByteArray bytes(goed.size(), Qt::Uninitialized);
                 for (char& b : bytes)
                     b = char(toeval.bounded(256));
                 return bytes;
             }},
            {"half bestand", [](const QByteArray& goed) { return goed.left(goed.size() / 2); }},
            {"leeg bestand", [](const QByteArray&) { return QByteArray(); }},
        };
    }

    // The program ended, then the file damaged: returns what it holds now.
    QByteArray beschadigen(const QString& bestand, const QByteArray& kapot)
    {
        afsluiten();
        schrijven(bestand, kapot);
        meldingen.berichten.clear();
        return kapot;
    }

    // The message of an administration file that cannot be opened: it names
    // the file and the backup folder, where it holds a backup of the file,
    // or says that it holds none.
    void verwachtMeldingOver(const QString& bestand, bool backup = false) const
    {
        ASSERT_FALSE(meldingen.berichten.isEmpty());
        const Melding::Bericht& bericht = meldingen.berichten.last();
        EXPECT_TRUE(bericht.tekst.startsWith(QStringLiteral("De administratie kan niet worden geopend.\nHet bestand ") +
                                             bestand))
            << bericht.tekst.toStdString();
        EXPECT_TRUE(bericht.tekst.contains(QStringLiteral(" blijft ongewijzigd bewaard, zodat het nog kan worden "
                                                          "hersteld.")))
            << bericht.tekst.toStdString();
        EXPECT_TRUE(bericht.tekst.endsWith(
            (backup ? QStringLiteral("\nDe backups staan in de map %1.")
                    : QStringLiteral("\nEr staat geen backup van dit bestand in de map %1."))
                .arg(Init::Map_Backup)))
            << bericht.tekst.toStdString();
        EXPECT_EQ(bericht.stijl, Melding::Stijl::Kritiek);
    }

    // Sales lines in the current administration, one description each: its
    // journal spans many pages.
    static void regelsToevoegen(int aantal)
    {
        const Database& db = Init::Database_Administratie;
        Transactie transactie(db);
        for (int i = 1; i <= aantal; ++i)
            db.uitvoeren(QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Datum, BedragInclBTW, "
                                        "Omschrijving, Klantnr) VALUES (?, 'V', '2026-03-01', 121, ?, ?)"),
                         {i, QStringLiteral("Factuur %1 aan een vaste klant").arg(i), Init::Klantnr});
        transactie.bevestigen();
    }

    // The words every damaged file is named in: the file, that it is kept
    // as it is, and that the backup folder holds no backup of it (the
    // tests that use this make none).
    void verwachtBeschadigd(const QString& tekst, const QString& bestand) const
    {
        EXPECT_TRUE(tekst.contains(QStringLiteral("Het bestand ") + bestand +
                                   QStringLiteral(" is beschadigd.\nHet bestand blijft ongewijzigd bewaard, zodat het "
                                                  "nog kan worden hersteld.\nEr staat geen backup van dit bestand in "
                                                  "de map ") +
                                   Init::Map_Backup + QLatin1Char('.')))
            << tekst.toStdString();
        EXPECT_EQ(tekst.count(QStringLiteral("backup van dit bestand")), 1) << tekst.toStdString();
    }

    // The start on the damaged file of the only administration: one message
    // that names it, and no administration current.
    void verwachtBeschadigdBijDeStart(const QString& bestand)
    {
        ASSERT_TRUE(Init::Opstarten());
        ASSERT_EQ(meldingen.berichten.size(), 1);
        verwachtMeldingOver(bestand);
        verwachtBeschadigd(meldingen.berichten.last().tekst, bestand);
        EXPECT_EQ(Init::Klantnr, 0);
        EXPECT_FALSE(Init::Database_Administratie.isOpen());
    }

    // A name in the program folder before a start, and whether the start
    // leaves it: a file, or a symbolic link to a file of the user's
    // elsewhere (which stays with what it holds), or to nothing.
    enum class Soort { Bestand, Koppeling, Losse_Koppeling };
    struct Naam {
        const char* pad;
        bool blijft;
        Soort soort = Soort::Bestand;
    };
    QString elders(const Naam& naam) const
    {
        return pad(QStringLiteral("elders/") + QFileInfo(QLatin1String(naam.pad)).fileName());
    }
    void neerzetten(const QList<Naam>& namen) const
    {
        for (const Naam& naam : namen) {
            const QString p = pad(QLatin1String(naam.pad));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(p).absolutePath()));
            if (naam.soort == Soort::Bestand) {
                schrijven(p, "van de gebruiker of een rest");
                continue;
            }
            ASSERT_TRUE(QDir().mkpath(pad(QStringLiteral("elders"))));
            if (naam.soort == Soort::Koppeling)
                schrijven(elders(naam), "van de gebruiker");
            ASSERT_TRUE(QFile::link(elders(naam), p)) << naam.pad;
        }
    }
    void nagaan(const QList<Naam>& namen) const
    {
        for (const Naam& naam : namen) {
            const QFileInfo info(pad(QLatin1String(naam.pad)));
            EXPECT_EQ(info.exists() || info.isSymLink(), naam.blijft) << naam.pad;
            if (naam.soort == Soort::Bestand)
                continue;
            EXPECT_TRUE(info.isSymLink()) << naam.pad;
            if (naam.soort == Soort::Koppeling) {
                EXPECT_EQ(inhoud(elders(naam)), QByteArray("van de gebruiker")) << naam.pad;
            }
        }
    }
    // Of the names with ".nieuw" in the folder sub of the program folder
    // ("" for itself), only those of the table that stay and ook are left.
    void alleenOver(const QList<Naam>& namen, const QString& sub, QStringList ook) const
    {
        for (const Naam& naam : namen) {
            const QFileInfo info(QLatin1String(naam.pad));
            if (naam.blijft && info.path() == (sub.isEmpty() ? QStringLiteral(".") : sub))
                ook << info.fileName();
        }
        ook.sort();
        QStringList staan = QDir(pad(sub)).entryList({QStringLiteral("*.nieuw*")},
                                                     QDir::Files | QDir::Hidden | QDir::System);
        staan.sort();
        EXPECT_EQ(staan, ook) << sub.toStdString();
    }
    // The new file that a save cut off by a kill left beside bestand.
    static QString rest(const QString& bestand)
    {
        const QFileInfo info(bestand);
        const QStringList namen = QDir(info.absolutePath())
                                      .entryList({info.fileName() + QStringLiteral(".nieuw-*")}, QDir::Files);
        return namen.size() == 1 ? info.absolutePath() + QLatin1Char('/') + namen[0] : QString();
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

// A start with the program folder on a full disk: the settings files keep
// what they hold (an installatie.ini that an earlier start left empty
// included), the start goes on with the defaults and says once why they are
// not kept. The next start with room writes them, keeping the user's keys.
TEST_F(OpstartenTest, VolleProgrammamapHoudtDeInstellingenEnZegtHetEenmaal)
{
    const QByteArray eigen = "[Settings]\nSMTP_Server=smtp.voorbeeld.nl\n[Exportbestand]\nEmail=Waar\n";
    schrijven(pad(QStringLiteral("talloaccount.ini")), eigen);
    schrijven(Installatie::Bestandsnaam(map()), QByteArray());
    nieuweAdministratie(QStringLiteral("1"), QStringLiteral("Een"));
    {
        Schrijffout schijf(Schrijffout::Stap::Schrijven, ENOSPC, 0, map());
        ASSERT_TRUE(Init::Opstarten());
    }
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("Het bestand %1 kan niet worden opgeslagen: de schijf is vol.\nTallo Account "
                                         "gebruikt de standaardinstellingen, maar bewaart ze niet.")
                              .arg(QDir::toNativeSeparators(Installatie::Bestandsnaam(map())))});
    EXPECT_EQ(meldingen.berichten.value(0).stijl, Melding::Stijl::Uitroep);
    EXPECT_EQ(instellingen(), eigen);
    EXPECT_EQ(inhoud(Installatie::Bestandsnaam(map())), QByteArray());
    EXPECT_EQ(Init::Map_Export, map() + QStringLiteral("/Export/"));
    EXPECT_EQ(Init::Klantnr, 1);
    EXPECT_EQ(QDir(map()).entryList({QStringLiteral("*.nieuw*")}, QDir::Files | QDir::Hidden), QStringList());

    afsluiten();
    meldingen.berichten.clear();
    ASSERT_TRUE(Init::Opstarten());
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join('\n').toStdString();
    EXPECT_TRUE(instellingen().startsWith("[Settings]\nSMTP_Server=smtp.voorbeeld.nl\nBackup="));
    EXPECT_TRUE(instellingen().endsWith("[Exportbestand]\nEmail=Waar\n"));
    EXPECT_EQ(IniBestand::Lezen(Installatie::Bestandsnaam(map()), QStringLiteral("Installatie"),
                                QStringLiteral("FTP_Gebruiker"), {}),
              QStringLiteral("korvantech"));
}

TEST_F(OpstartenTest, BijMeerAdministratiesKiestDeGebruiker)
{
    nieuweAdministratie(QStringLiteral("1"), QStringLiteral("Een"));
    ASSERT_TRUE(Init::Opstarten());
    // An administration of an older version, still in the main database.
    Init::Database_Centraal.uitvoeren(
        QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (2, 'Twee', 3, 0)"));
    Init::Database_Centraal.uitvoeren(
        QStringLiteral("INSERT INTO tblDefault (Dagboektype, Grootboekrekening, BTWId, Periode, Klantnr) "
                       "VALUES ('V', -1, -1, 1, 2)"));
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

// A program folder where the lock file cannot be made (a read-only disk, a
// folder the user may not write) is not taken for a second instance: the
// start ends naming the folder, and writes nothing.
TEST_F(OpstartenTest, EenMapZonderSchrijfrechtIsGeenTweedeInstantie)
{
    // The system's own folder, which nobody may write in, root included.
    const QByteArray eigen = qgetenv("TALLO_MAP");
    qputenv("TALLO_MAP", "/sys");
    const bool gestart = Init::Opstarten();
    qputenv("TALLO_MAP", eigen);

    EXPECT_FALSE(gestart);
    ASSERT_EQ(meldingen.berichten.size(), 1);
    EXPECT_TRUE(meldingen.berichten[0].tekst.startsWith(
        QStringLiteral("Tallo Account kan niet worden gestart.\nHet bestand talloaccount.lock in de map /sys kan niet "
                       "worden aangemaakt: ")))
        << meldingen.berichten[0].tekst.toStdString();
    EXPECT_EQ(meldingen.berichten[0].titel, QStringLiteral("Tallo Account 2018"));
    EXPECT_EQ(meldingen.berichten[0].stijl, Melding::Stijl::Uitroep);
    EXPECT_TRUE(Programma::Beeindigd());
    EXPECT_FALSE(QFile::exists(QStringLiteral("/sys/talloaccount.ini")));
}

// A folder of the settings that is gone (a share not mounted, a stick not
// plugged in) is named at the start, and nothing is made in its place:
// without the administrations or the main database the start ends, without
// the backups, the export files or the reports it goes on.
TEST_F(OpstartenTest, EenOntbrekendeMapUitDeInstellingenWordtGenoemd)
{
    nieuweAdministratie(QStringLiteral("1"), QStringLiteral("Een"));
    ASSERT_TRUE(Init::Opstarten());
    const QString m = map() + QLatin1Char('/');
    const QString ini = QDir::toNativeSeparators(pad(QStringLiteral("talloaccount.ini")));
    const QString weg = QStringLiteral("\nEr is niets in de plaats ervan gemaakt. Staat de map op een andere schijf of "
                                       "in het netwerk, maak die dan weer bereikbaar; is de map verplaatst of "
                                       "hernoemd, zet die dan terug of pas de instelling aan in %1.")
                            .arg(ini);
    const struct {
        const char* map;
        bool start;
        QString melding;
    } gevallen[] = {
        {"administraties", false,
         QStringLiteral("Deze map uit de instellingen bestaat niet:\n- %1administraties/ (de administraties, instelling "
                        "Administraties)")
                 .arg(m) +
             weg + QStringLiteral("\nStart Tallo Account daarna opnieuw.")},
        {"data", false,
         QStringLiteral("Deze map uit de instellingen bestaat niet:\n- %1data (de hoofddatabase, instelling DBLocation)")
                 .arg(m) +
             weg + QStringLiteral("\nStart Tallo Account daarna opnieuw.")},
        {"Export", true,
         QStringLiteral("Deze map uit de instellingen bestaat niet:\n- %1Export/ (de exportbestanden, instelling "
                        "Export_Location)")
                 .arg(m) +
             weg +
             QStringLiteral("\nTallo Account werkt verder, maar wat in deze map hoort, kan pas worden opgeslagen als "
                            "de map er weer is.")},
        {"ovz", true,
         QStringLiteral("Deze map uit de instellingen bestaat niet:\n- %1ovz/ (de overzichten, instelling ListLocation)")
                 .arg(m) +
             weg +
             QStringLiteral("\nTallo Account werkt verder, maar wat in deze map hoort, kan pas worden opgeslagen als "
                            "de map er weer is.")},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.map);
        afsluiten();
        meldingen.berichten.clear();
        meldingen.modaleVensters.clear();
        const QString eigen = pad(QLatin1String(g.map));
        ASSERT_TRUE(QDir().rename(eigen, eigen + QStringLiteral(".weg")));
        if (g.start) {
            ASSERT_TRUE(Init::Opstarten());
            ASSERT_EQ(meldingen.berichten.size(), 1);
            EXPECT_EQ(meldingen.berichten[0].tekst, g.melding);
            EXPECT_EQ(meldingen.berichten[0].stijl, Melding::Stijl::Uitroep);
            EXPECT_EQ(Init::Klantnr, 1);
        } else {
            try {
                Init::Opstarten();
                ADD_FAILURE() << "gestart";
            } catch (const DatabaseFout& fout) {
                EXPECT_EQ(fout.melding(), g.melding);
            }
            EXPECT_TRUE(meldingen.modaleVensters.isEmpty());
        }
        EXPECT_FALSE(QFileInfo::exists(eigen));
        ASSERT_TRUE(QDir().rename(eigen + QStringLiteral(".weg"), eigen));
    }
}

// A program folder moved with its settings, which name the folders at the
// old place: every folder is named, and neither the folders nor a new
// administration are made there.
TEST_F(OpstartenTest, EenVerplaatsteProgrammamapWordtGenoemd)
{
    const QByteArray eigen = qgetenv("TALLO_MAP");
    const QString oud = pad(QStringLiteral("oud"));
    const QString nieuw = pad(QStringLiteral("nieuw"));
    qputenv("TALLO_MAP", QFile::encodeName(oud));
    nieuweAdministratie(QStringLiteral("1"), QStringLiteral("Een"));
    const bool eerste = Init::Opstarten();
    afsluiten();
    EXPECT_TRUE(QDir().rename(oud, nieuw));
    meldingen.berichten.clear();
    meldingen.modaleVensters.clear();
    qputenv("TALLO_MAP", QFile::encodeName(nieuw));
    QString fout;
    try {
        Init::Opstarten();
    } catch (const DatabaseFout& f) {
        fout = f.melding();
    }
    afsluiten();
    qputenv("TALLO_MAP", eigen);

    ASSERT_TRUE(eerste);
    const QString o = oud + QLatin1Char('/');
    EXPECT_TRUE(fout.startsWith(QStringLiteral("Deze mappen uit de instellingen bestaan niet:\n"
                                               "- %1Backup/ (de backups, instelling Backup)\n"
                                               "- %1Export/ (de exportbestanden, instelling Export_Location)\n"
                                               "- %1administraties/ (de administraties, instelling Administraties)\n"
                                               "- %1data (de hoofddatabase, instelling DBLocation)\n"
                                               "Er is niets in de plaats ervan gemaakt.")
                                    .arg(o)))
        << fout.toStdString();
    EXPECT_FALSE(QFileInfo::exists(oud));
    EXPECT_TRUE(meldingen.modaleVensters.isEmpty());
    EXPECT_TRUE(QFile::exists(nieuw + QStringLiteral("/administraties/00000001.mdb")));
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

// What a start-up, renumbering, backup or save that was killed halfway
// left beside its file goes at the next start, folder by folder, with its
// companions: in the folders of the administrations and the backups, the
// program folder (the settings, the installation settings with the
// password's hash, exports), the export folder and the report folder (the
// standard templates). Only the temporary names of the program's own files
// there go, and only those no save holds: a file that a save under way
// (another workplace) is still writing stays, as do the user's files
// whatever their names, and every symbolic link with what it leads to.
TEST_F(OpstartenTest, RestenVanAfgebrokenPogingenGaanWeg)
{
    nieuweAdministratie(QStringLiteral("1"), QStringLiteral("Een"));
    ASSERT_TRUE(Init::Opstarten());
    // Cut off by a kill: a backup, a save of the settings, an export file
    // in the export folder and one in the program folder, and a standard
    // template the report folder lacked.
    Init::Klok_Zetten([] { return QDateTime(QDate(2019, 1, 1), QTime(12, 0)); });
    ASSERT_TRUE(Afgebroken_Bij(QStringLiteral("backup: kopie geschreven"), [] { Administratie::Backup_Maken(false); }));
    Init::Klok_Zetten({});
    ASSERT_TRUE(Afgebroken_Bij(QStringLiteral("opslaan: geschreven"), [] {
        (void)Utility::Schrijf_Ini(Init::Ini_Bestand, QStringLiteral("Settings"), QStringLiteral("Email_Type"),
                                   QStringLiteral("SMTP"));
    }));
    const QStringList exportbestanden = {Init::Map_Export + QStringLiteral("000001_V_EEN_0119.csv"),
                                         Init::Map_Programma + QStringLiteral("000001_GRB_EEN.csv")};
    for (const QString& bestand : exportbestanden)
        ASSERT_TRUE(Afgebroken_Bij(QStringLiteral("opslaan: geschreven"), [bestand] {
            Export::Bestand uit(bestand);
            uit.Schrijven(QStringLiteral("1;2"));
            uit.Sluiten();
        }));
    const QString sjabloon = Init::Map_Overzichten + QStringLiteral("debiteuren.rpt");
    ASSERT_TRUE(QFile::remove(sjabloon));
    ASSERT_TRUE(Afgebroken_Bij(QStringLiteral("opslaan: geschreven"),
                               [] { Rapport::Standaardsjablonen_Schrijven(Init::Map_Overzichten); }));
    QStringList afgebroken;
    for (const QString& bestand : QStringList{Init::Map_Backup + QStringLiteral("00000001_20190101120000.mdb"),
                                              Init::Ini_Bestand, sjabloon} + exportbestanden)
        afgebroken << rest(bestand);
    ASSERT_FALSE(afgebroken.contains(QString())) << afgebroken.join(u',').toStdString();

    const QList<Naam> namen = {
        // The administrations: the temporary names of "<nnnnnnnn>.mdb",
        // also an older version's fixed one, with their companions.
        {"administraties/00000000.mdb.nieuw", false},
        {"administraties/00000000.mdb.nieuw-journal", false},
        {"administraties/00000002.mdb.nieuw-x1Y2z3", false},
        {"administraties/00000002.mdb.nieuw-x1Y2z3-journal", false},
        {"administraties/00000002.mdb.nieuw-x1Y2z3-wal", true, Soort::Koppeling},
        {"administraties/00000004.mdb.nieuw-Ab12Cd-shm", false},
        // The super-journal of a transaction over attached files, also of
        // a file that went before; not a name only like it.
        {"administraties/00000002.mdb.nieuw-x1Y2z3-mj0A1B2C9D3", false},
        {"administraties/00000004.mdb.nieuw-Ab12Cd-mj5E6F7A9B8", false},
        {"administraties/00000004.mdb.nieuw-Ab12Cd-mj5E6F7A9B", true},
        {"administraties/mijn.mdb.nieuw-Ab12Cd-mj5E6F7A9B8", true},
        {"administraties/mijn.mdb.nieuw", true},
        {"administraties/mijn.mdb.nieuw-Ab12Cd", true},
        {"administraties/0000002.mdb.nieuw-Ab12Cd", true},
        {"administraties/00000002.mdb.nieuwe-versie", true},
        {"administraties/00000005.mdb.nieuw", true, Soort::Koppeling},
        {"administraties/00000006.mdb.nieuw-Ab12Cd", true, Soort::Koppeling},
        {"administraties/00000007.mdb.nieuw-Ab12Cd", true, Soort::Losse_Koppeling},
        // The marks of work on them, made under a temporary name first.
        {"administraties/00000002.mdb.aanmaak.nieuw-Ab12Cd", false},
        {"administraties/00000003.mdb.hernummering-00000002.nieuw-Cd34Ef", false},
        {"administraties/00000003.mdb.hernummering-2.nieuw-Cd34Ef", true},
        // The backups, also one of a second backup in the same second.
        {"Backup/00000001_20190101120000_2.mdb.nieuw-Ab12Cd", false},
        {"Backup/00000001_20190101120000.mdb.nieuw", false},
        {"Backup/00000001_20190101120000.mdb.nieuw-journal", false},
        {"Backup/boeken.mdb.nieuw", true},
        {"Backup/oud.mdb.nieuw-2024", true},
        {"Backup/00000001.mdb.nieuw-Ab12Cd", true},
        {"Backup/link.mdb.nieuw", true, Soort::Koppeling},
        {"Backup/00000001_20190101130000.mdb.nieuw", true, Soort::Koppeling},
        // The program folder: the settings, and the export files of an
        // installation that keeps them there.
        {"installatie.ini.nieuw-Ef56Gh", false},
        {"000001_V_X_0119.csv.nieuw-Gh78Ij", false},
        {"deb.csv.nieuw-Aa11Bb", false},
        {"brief.doc.nieuw-versie", true},
        {"notities.txt.nieuw-123456", true},
        {"talloaccount.ini.nieuw-Sy3mL1", true, Soort::Koppeling},
        // The export folder.
        {"Export/000001_V_X_0119.csv.nieuw-Ij90Kl", false},
        {"Export/000001_K_X_0119_HEADER.csv.nieuw-Kl12Mn", false},
        {"Export/offerte.xlsx.nieuw-versie", true},
        {"Export/000001_V_X_0119.csv.nieuw-Sy3mL1", true, Soort::Koppeling},
        // The report folder: the standard templates; an older version's
        // fixed name stays, as does the user's own template.
        {"ovz/btwaangifte.rpt.nieuw-Mn34Op", false},
        {"ovz/debiteuren.rpt.nieuw", true},
        {"ovz/eigen.rpt.nieuw-Mn34Op", true},
    };
    neerzetten(namen);
    // Another workplace still builds an administration's file (with its
    // journal and super-journal) and a backup, and writes an export file in
    // each folder.
    QStringList bezig = {Databasebestand::Tijdelijk_Aanmaken(Init::Pad_Van_Administratie(3)),
                         Databasebestand::Tijdelijk_Aanmaken(Init::Map_Backup +
                                                             QStringLiteral("00000001_20190101140000.mdb"))};
    schrijven(bezig[0] + QStringLiteral("-journal"), "journaal");
    schrijven(bezig[0] + QStringLiteral("-mj0A1B2C9D3"), "superjournaal");
    Bestandsopslag::Opslag exportBezig(Init::Map_Export + QStringLiteral("000001_K_X_0119.csv"));
    Bestandsopslag::Opslag programmaBezig(Init::Map_Programma + QStringLiteral("000001_K_X_0119.csv"));
    ASSERT_TRUE(exportBezig.Openen());
    ASSERT_TRUE(programmaBezig.Openen());
    bezig << bezig[0] + QStringLiteral("-journal") << rest(exportBezig.pad()) << rest(programmaBezig.pad())
          << bezig[0] + QStringLiteral("-mj0A1B2C9D3");
    afsluiten();
    meldingen.berichten.clear();

    ASSERT_TRUE(Init::Opstarten());

    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join('\n').toStdString();
    EXPECT_EQ(Init::Klantnr, 1);
    nagaan(namen);
    for (const QString& bestand : afgebroken)
        EXPECT_FALSE(QFileInfo::exists(bestand)) << bestand.toStdString();
    const auto naam = [](const QString& bestand) { return QFileInfo(bestand).fileName(); };
    alleenOver(namen, QStringLiteral("administraties"), {naam(bezig[0]), naam(bezig[2]), naam(bezig[5])});
    alleenOver(namen, QStringLiteral("Backup"), {naam(bezig[1])});
    alleenOver(namen, QStringLiteral("Export"), {naam(bezig[3])});
    alleenOver(namen, QString(), {naam(bezig[4])});
    alleenOver(namen, QStringLiteral("ovz"), {});
    EXPECT_TRUE(QFileInfo::exists(sjabloon));
    EXPECT_EQ(QDir(pad(QStringLiteral("administraties"))).entryList({QStringLiteral("*.mdb")}, QDir::Files),
              (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb")}));
    for (const char* bestand : {"talloaccount.ini", "installatie.ini"})
        EXPECT_TRUE(QFileInfo::exists(pad(QLatin1String(bestand)))) << bestand;
    exportBezig.Annuleren();
    programmaBezig.Annuleren();
    Databasebestand::Verwijderen(bezig[0]);
    Databasebestand::Verwijderen(bezig[1]);
}

// The backup and export folders both set to the user's documents folder:
// the start removes what a backup or an export that a kill cut off left
// there, and nothing of his, whatever the name. An administration's or
// the settings' temporary name belongs to the administrations folder or
// the program folder, not to this one.
TEST_F(OpstartenTest, InDeMapVanDeGebruikerBlijvenZijnBestanden)
{
    const QString documenten = pad(QStringLiteral("Documenten/"));
    ASSERT_TRUE(QDir().mkpath(documenten));
    schrijven(pad(QStringLiteral("talloaccount.ini")),
              (QStringLiteral("[Settings]\nBackup=") + documenten + QStringLiteral("\nExport_Location=") + documenten +
               QStringLiteral("\n"))
                  .toUtf8());
    nieuweAdministratie(QStringLiteral("1"), QStringLiteral("Een"));
    ASSERT_TRUE(Init::Opstarten());
    ASSERT_EQ(Init::Map_Backup, documenten);
    ASSERT_EQ(Init::Map_Export, documenten);
    Init::Klok_Zetten([] { return QDateTime(QDate(2019, 1, 1), QTime(12, 0)); });
    ASSERT_TRUE(Afgebroken_Bij(QStringLiteral("backup: kopie geschreven"), [] { Administratie::Backup_Maken(false); }));
    Init::Klok_Zetten({});
    const QString afgebroken = rest(documenten + QStringLiteral("00000001_20190101120000.mdb"));
    ASSERT_FALSE(afgebroken.isEmpty());

    const QList<Naam> namen = {
        {"Documenten/jaarrekening.xlsx.nieuw-versie", true},
        {"Documenten/offerte.docx.nieuw-klant2", true},
        {"Documenten/klanten.mdb.nieuw", true},
        {"Documenten/adressen.mdb.nieuw-oud", true},
        {"Documenten/adressen.mdb.nieuw-Ab12Cd", true},
        {"Documenten/adressen.mdb.nieuw-Ab12Cd-journal", true},
        {"Documenten/00000002.mdb.nieuw", true},
        {"Documenten/00000002.mdb.nieuw-Ab12Cd", true},
        {"Documenten/talloaccount.ini.nieuw-Gh78Ij", true},
        {"Documenten/00000002_20190101120000.mdb.nieuw-Cd34Ef", false},
        {"Documenten/00000002_20190101120000.mdb.nieuw-Cd34Ef-journal", false},
        {"Documenten/000001_V_X_0119.csv.nieuw-Ef56Gh", false},
        {"Documenten/000001_V_X_0119.csv.nieuw-Sy3mL1", true, Soort::Koppeling},
    };
    neerzetten(namen);
    afsluiten();

    ASSERT_TRUE(Init::Opstarten());

    nagaan(namen);
    alleenOver(namen, QStringLiteral("Documenten"), {});
}

// A renumbering killed while both files stood: the start undoes it, says
// so, and opens the administration under its number; nothing of the copy
// stays.
TEST_F(OpstartenTest, AfgebrokenHernummeringWordtBijDeStartTeruggedraaid)
{
    nieuweAdministratie(QStringLiteral("1"), QStringLiteral("Een"));
    ASSERT_TRUE(Init::Opstarten());
    const int id = Init::Database_Centraal
                       .waarde(QStringLiteral("SELECT RelatieId FROM tblRelatie WHERE Rol = 3 AND Nummer = 1"))
                       .toInt();
    ASSERT_TRUE(Afgebroken_Bij(QStringLiteral("hernummeren: nieuw bestand geplaatst"),
                               [id] { Administraties::Wijzigen_Administratie(id, 2, QStringLiteral("Twee")); }));
    afsluiten();
    meldingen.berichten.clear();

    ASSERT_TRUE(Init::Opstarten());

    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Het hernummeren van administratie Een naar nummer 2 "
                                                              "is onderbroken; de administratie heeft nog nummer 1.")});
    EXPECT_EQ(meldingen.berichten.value(0).stijl, Melding::Stijl::Informatie);
    EXPECT_EQ(QDir(pad(QStringLiteral("administraties"))).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb")}));
    EXPECT_EQ(Init::Klantnr, 1);
    EXPECT_TRUE(Init::Database_Administratie.isOpen());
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

// A damaged file of the only administration: the start names it and the
// backup folder and goes on without a current administration; the main
// window stands, a command that needs the administration tells the same,
// no backup is made of it, and nothing touches the file. Once the user has
// put a backup in its place, the administration opens again.
TEST_F(OpstartenTest, BeschadigdeAdministratieHoudtDeGebruikerNietBuiten)
{
    nieuweAdministratie(QStringLiteral("1"), QStringLiteral("Een"));
    ASSERT_TRUE(Init::Opstarten());
    // The earlier backup and the ones made later each have a second of
    // their own.
    QDateTime klok(QDate(2026, 12, 14), QTime(9, 0));
    Init::Klok_Zetten([&klok] { return klok = klok.addSecs(1); });
    ASSERT_TRUE(Administratie::Backup_Maken_Administratie(false, 1));
    const QString backupMap = Init::Map_Backup;
    const QStringList backups = QDir(backupMap).entryList(QDir::Files);
    ASSERT_EQ(backups.size(), 1);
    const QString bestand = Init::Pad_Van_Administratie(1);
    const QByteArray goed = inhoud(bestand);

    for (const Schade& schade : schades()) {
        SCOPED_TRACE(schade.naam);
        const QByteArray kapot = beschadigen(bestand, schade.maken(goed));

        ASSERT_TRUE(Init::Opstarten());

        ASSERT_EQ(meldingen.berichten.size(), 1);
        verwachtMeldingOver(bestand, true);
        EXPECT_EQ(Init::Klantnr, 0);
        EXPECT_FALSE(Init::Database_Administratie.isOpen());
        auto* hoofd = qobject_cast<MDIHoofd*>(Vensters::Zoeken(QStringLiteral("MDIHoofd")));
        ASSERT_NE(hoofd, nullptr);
        EXPECT_TRUE(hoofd->isVisible());
        EXPECT_TRUE(hoofd->windowTitle().endsWith(QStringLiteral(" - "))) << hoofd->windowTitle().toStdString();
        EXPECT_FALSE(Programma::Beeindigd());

        // A command that needs the administration: the same message, and
        // the backup it would make is not made.
        hoofd->Menu(QStringLiteral("mnuBackup"))->trigger();
        ASSERT_EQ(meldingen.berichten.size(), 2);
        verwachtMeldingOver(bestand, true);
        EXPECT_EQ(Init::Klantnr, 0);
        EXPECT_EQ(QDir(backupMap).entryList(QDir::Files), backups);
        EXPECT_EQ(inhoud(bestand), kapot);
        EXPECT_FALSE(QFile::exists(bestand + QStringLiteral("-journal")));

        // The user puts the backup in the damaged file's place.
        schrijven(bestand, inhoud(backupMap + backups.first()));
        meldingen.berichten.clear();
        hoofd->Menu(QStringLiteral("mnuBackup"))->trigger();
        EXPECT_EQ(Init::Klantnr, 1);
        EXPECT_TRUE(Init::Database_Administratie.isOpen());
        EXPECT_TRUE(hoofd->windowTitle().endsWith(QStringLiteral(" - Een")));
        ASSERT_EQ(meldingen.berichten.size(), 1);
        EXPECT_TRUE(meldingen.berichten[0].tekst.startsWith(QStringLiteral("Backup ")))
            << meldingen.berichten[0].tekst.toStdString();
        for (const QString& b : QDir(backupMap).entryList(QDir::Files)) {
            if (b != backups.first())
                QFile::remove(backupMap + b);
        }
    }
    Init::Klok_Zetten({});
}

// A start while another workplace writes in the administration waits for
// that write; when the file stays busy the user is told that it is in use
// elsewhere, without the advice to repair it, and the program goes on.
TEST_F(OpstartenTest, BezetteAdministratieIsNietBeschadigd)
{
    nieuweAdministratie(QStringLiteral("1"), QStringLiteral("Een"));
    ASSERT_TRUE(Init::Opstarten());
    const QString bestand = Init::Pad_Van_Administratie(1);
    afsluiten();
    meldingen.berichten.clear();
    {
        AndereWerkplek andere(bestand);
        andere.Schrijven_In_Draad(300);
        ASSERT_TRUE(Init::Opstarten());
        EXPECT_TRUE(andere.Wachten());
        EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(u'\n').toStdString();
        EXPECT_EQ(Init::Klantnr, 1);
        EXPECT_TRUE(Init::Database_Administratie.isOpen());
    }
    afsluiten();
    Database::Wachttijd_Zetten(50);
    for (const bool exclusief : {false, true}) {
        SCOPED_TRACE(exclusief ? "gelezen noch geschreven" : "niet geschreven");
        AndereWerkplek andere(bestand);
        andere.Schrijven(exclusief);
        meldingen.berichten.clear();
        ASSERT_TRUE(Init::Opstarten());
        EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("De administratie kan niet worden geopend.\n") +
                                                   DatabaseFout::Storing_Tekst(DatabaseFout::Storing::Bezet, bestand)});
        EXPECT_EQ(Init::Klantnr, 0);
        EXPECT_FALSE(Programma::Beeindigd());
        andere.Beeindigen(false);
        afsluiten();
    }
}

// With several administrations: choosing the damaged one, at the start and
// later as a switch, tells which file it is, and that the backup folder
// holds no backup of it, and leaves the choice or the current
// administration as it was; the other one is chosen as ever.
TEST_F(OpstartenTest, BeschadigdeAdministratieKiezenLaatDeKeuzeOpen)
{
    nieuweAdministratie(QStringLiteral("1"), QStringLiteral("Een"));
    ASSERT_TRUE(Init::Opstarten());
    ASSERT_TRUE(Administraties::Aanmaken_Administratie(2, QStringLiteral("Twee")));
    const QString bestand = Init::Pad_Van_Administratie(1);
    const QByteArray goed = inhoud(bestand);

    // Rows of the administration window: 0 is administration 1, 1 is 2.
    const auto kiezen = [](QDialog* venster, int rij) {
        auto* keuze = qobject_cast<frmSelecterenOvz*>(venster);
        keuze->DBGrid1->Zet_Huidige_Rij(rij);
        keuze->Selecteren();
    };
    for (const Schade& schade : schades()) {
        SCOPED_TRACE(schade.naam);
        const QByteArray kapot = beschadigen(bestand, schade.maken(goed));

        meldingen.modaleHandelingen << [&](QDialog* venster) {
            kiezen(venster, 0);
            verwachtMeldingOver(bestand);
            EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmSelecterenOvz")), venster);
            EXPECT_EQ(Init::Klantnr, 0);
            kiezen(venster, 1);
            return venster->result();
        };
        ASSERT_TRUE(Init::Opstarten());
        EXPECT_EQ(Init::Klantnr, 2);
        ASSERT_EQ(meldingen.berichten.size(), 1);

        // Later, as a switch from the menu: the same message, administration
        // 2 stays current and the program runs on.
        auto* hoofd = qobject_cast<MDIHoofd*>(Vensters::Zoeken(QStringLiteral("MDIHoofd")));
        ASSERT_NE(hoofd, nullptr);
        for (const char* item : {"mnuAdministratieSelecteer", "mnuKlantWijzigen"}) {
            SCOPED_TRACE(item);
            meldingen.berichten.clear();
            meldingen.modaleHandelingen << [&](QDialog* venster) {
                kiezen(venster, 0);
                EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmSelecterenOvz")), venster);
                return QDialog::Rejected;
            };
            hoofd->Menu(QLatin1String(item))->trigger();
            ASSERT_EQ(meldingen.berichten.size(), 1);
            verwachtMeldingOver(bestand);
            EXPECT_EQ(Init::Klantnr, 2);
            EXPECT_TRUE(Init::Database_Administratie.isOpen());
            EXPECT_EQ(Init::Pad_Administratie, Init::Pad_Van_Administratie(2));
            EXPECT_FALSE(Programma::Beeindigd());
            EXPECT_TRUE(hoofd->windowTitle().endsWith(QStringLiteral(" - Twee")));
        }
        EXPECT_EQ(inhoud(bestand), kapot);
    }
}

// A damaged main database still ends the start, with a message that names
// it and tells what to do; the file stays as it was. Doing what it says
// brings the administration back. A main database without any table (its
// making was broken off, or it was emptied) is made anew, and lists the
// administration again from its file.
TEST_F(OpstartenTest, BeschadigdeHoofddatabaseStoptMetEenMelding)
{
    nieuweAdministratie(QStringLiteral("1"), QStringLiteral("Een"));
    ASSERT_TRUE(Init::Opstarten());
    const QString hoofddatabase = Init::Pad_Database_Centraal;
    const QByteArray goed = inhoud(hoofddatabase);

    for (const Schade& schade : schades()) {
        SCOPED_TRACE(schade.naam);
        const QByteArray kapot = beschadigen(hoofddatabase, schade.maken(goed));
        meldingen.modaleVensters.clear();

        if (kapot.isEmpty()) {
            ASSERT_TRUE(Init::Opstarten());
            EXPECT_TRUE(meldingen.modaleVensters.isEmpty());
            EXPECT_EQ(Init::Klantnr, 1);
            ASSERT_EQ(meldingen.berichten.size(), 1);
            EXPECT_TRUE(meldingen.berichten[0].tekst.startsWith(QStringLiteral("De hoofddatabase ") + hoofddatabase +
                                                                QStringLiteral(" was leeg; er is een nieuwe gemaakt.")))
                << meldingen.berichten[0].tekst.toStdString();
            continue;
        }
        try {
            Init::Opstarten();
            ADD_FAILURE() << "de start ging door";
        } catch (const DatabaseFout& fout) {
            EXPECT_TRUE(fout.melding().startsWith(QStringLiteral("Het bestand ") + hoofddatabase))
                << fout.melding().toStdString();
            EXPECT_TRUE(fout.melding().contains(QStringLiteral("\nHet bestand blijft ongewijzigd bewaard.\n")))
                << fout.melding().toStdString();
            EXPECT_TRUE(fout.melding().endsWith(
                QStringLiteral("\nGeef het bestand %1 een andere naam, bijvoorbeeld talloaccount.mdb.beschadigd, en "
                               "start Tallo Account opnieuw: er wordt dan een nieuwe hoofddatabase gemaakt, waarin de "
                               "administraties uit de map %2 weer worden opgenomen.")
                    .arg(hoofddatabase, Init::Map_Administraties)))
                << fout.melding().toStdString();
        }
        EXPECT_EQ(Vensters::Zoeken(QStringLiteral("MDIHoofd")), nullptr);
        EXPECT_FALSE(Init::Database_Centraal.isOpen());
        EXPECT_EQ(inhoud(hoofddatabase), kapot);

        // What the message says: the damaged file under another name.
        ASSERT_TRUE(QFile::rename(hoofddatabase, hoofddatabase + QStringLiteral(".beschadigd")));
        ASSERT_TRUE(Init::Opstarten());
        EXPECT_TRUE(meldingen.modaleVensters.isEmpty());
        EXPECT_EQ(Init::Klantnr, 1);
        EXPECT_EQ(inhoud(hoofddatabase + QStringLiteral(".beschadigd")), kapot);
        afsluiten();
        QFile::remove(hoofddatabase + QStringLiteral(".beschadigd"));
        meldingen.berichten.clear();
    }
}

// The books of an administration outlive the loss of the main database,
// however it is lost: missing, emptied, a file without administrations, or
// another database (a copy of the administration) in its place. Its file
// stays byte for byte, and the start lists it again from its own row and
// opens it; a damaged file beside it is named and passed over. The foreign
// file ends the start first and stays too.
TEST_F(OpstartenTest, VerlorenHoofddatabaseKostGeenAdministratie)
{
    nieuweAdministratie(QStringLiteral("1"), QStringLiteral("Bakkerij Jansen"));
    ASSERT_TRUE(Init::Opstarten());
    Init::Database_Administratie.uitvoeren(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000) "
        "INSERT INTO tblKop (Boekstuknr, Dagboektype, Datum, Omschrijving, BedragInclBTW, Klantnr) "
        "SELECT i, 'V', '2025-03-01', 'Factuur ' || i, i * 1.5, 1 FROM n"));
    ASSERT_EQ(tel(Init::Database_Administratie, QStringLiteral("tblKop")), 20000);
    const QString hoofddatabase = Init::Pad_Database_Centraal;
    const QString bestand = Init::Pad_Van_Administratie(1);
    const QString kapot = Init::Pad_Van_Administratie(3);
    afsluiten();
    const QByteArray boeken = inhoud(bestand);
    schrijven(kapot, boeken.left(boeken.size() / 2));
    const QByteArray halfBestand = inhoud(kapot);

    const auto hoofddatabaseZonderAdministraties = [&] {
        QFile::remove(hoofddatabase);
        Database leeg(QStringLiteral("leeg"));
        leeg.openen(hoofddatabase);
        Schema::Hoofddatabase_Aanmaken(leeg);
        leeg.sluiten();
    };
    const struct {
        const char* naam;
        std::function<void()> verliezen;
        const char* toestand;
        bool vreemd;
    } gevallen[] = {
        {"ontbreekt", [&] { QFile::remove(hoofddatabase); }, " ontbrak; er is een nieuwe gemaakt.", false},
        {"0 bytes", [&] { schrijven(hoofddatabase, {}); }, " was leeg; er is een nieuwe gemaakt.", false},
        {"zonder administraties", hoofddatabaseZonderAdministraties, " noemde geen enkele administratie.", false},
        {"kopie van de administratie", [&] { schrijven(hoofddatabase, boeken); },
         " ontbrak; er is een nieuwe gemaakt.", true},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        geval.verliezen();
        meldingen.berichten.clear();
        meldingen.modaleVensters.clear();

        if (geval.vreemd) {
            try {
                Init::Opstarten();
                ADD_FAILURE() << "de start ging door";
            } catch (const DatabaseFout& fout) {
                EXPECT_TRUE(fout.melding().startsWith(QStringLiteral("Het bestand %1 is geen hoofddatabase: de tabel "
                                                                     "tblVersie ontbreekt.\n")
                                                          .arg(hoofddatabase)))
                    << fout.melding().toStdString();
            }
            EXPECT_EQ(Vensters::Zoeken(QStringLiteral("MDIHoofd")), nullptr);
            EXPECT_EQ(inhoud(hoofddatabase), boeken);
            EXPECT_EQ(inhoud(bestand), boeken);
            ASSERT_TRUE(QFile::rename(hoofddatabase, hoofddatabase + QStringLiteral(".beschadigd")));
        }

        ASSERT_TRUE(Init::Opstarten());

        EXPECT_TRUE(meldingen.modaleVensters.isEmpty()) << meldingen.modaleVensters.join(u' ').toStdString();
        ASSERT_EQ(meldingen.berichten.size(), 1);
        const Melding::Bericht& bericht = meldingen.berichten[0];
        const QString verwacht =
            QStringLiteral("De hoofddatabase ") + hoofddatabase + QLatin1String(geval.toestand) +
            QStringLiteral("\nDe administraties in de map %1 zijn daarin weer opgenomen:\n- 1 Bakkerij Jansen"
                           "\nNiet opgenomen:\n")
                .arg(Init::Map_Administraties);
        EXPECT_TRUE(bericht.tekst.startsWith(verwacht)) << bericht.tekst.toStdString();
        EXPECT_TRUE(bericht.tekst.contains(kapot)) << bericht.tekst.toStdString();
        EXPECT_TRUE(bericht.tekst.endsWith(
            QStringLiteral("\nDeze bestanden blijven ongewijzigd bewaard, zodat ze nog kunnen worden hersteld. De "
                           "backups van de administraties staan in de map %1.")
                .arg(Init::Map_Backup)))
            << bericht.tekst.toStdString();
        EXPECT_EQ(bericht.stijl, Melding::Stijl::Uitroep);
        EXPECT_EQ(Init::Klantnr, 1);
        EXPECT_EQ(tel(Init::Database_Administratie, QStringLiteral("tblKop")), 20000);
        EXPECT_EQ(rijen(Init::Database_Centraal, QStringLiteral("SELECT Nummer, Naam FROM tblRelatie WHERE Rol = 3")),
                  QStringList{QStringLiteral("1|Bakkerij Jansen")});
        auto* hoofd = Vensters::Zoeken(QStringLiteral("MDIHoofd"));
        ASSERT_NE(hoofd, nullptr);
        EXPECT_TRUE(hoofd->windowTitle().endsWith(QStringLiteral(" - Bakkerij Jansen")));
        afsluiten();
        EXPECT_EQ(inhoud(bestand), boeken);
        EXPECT_EQ(inhoud(kapot), halfBestand);
        EXPECT_EQ(QDir(Init::Map_Administraties).entryList(QDir::Files),
                  (QStringList{QStringLiteral("00000000.mdb"), QStringLiteral("00000001.mdb"),
                               QStringLiteral("00000003.mdb")}));
        if (geval.vreemd) {
            EXPECT_EQ(inhoud(hoofddatabase + QStringLiteral(".beschadigd")), boeken);
        }
    }
}

// A workplace killed inside a write leaves its journal beside the
// administration's file. With the main database's list lost, the start
// takes that file up as an opening does: the write is undone and the
// administration listed and opened with its rows as before that write. A
// file the program may not write keeps its journal and is named with that
// reason before the user is asked for a new administration.
TEST_F(OpstartenTest, EenAfgebrokenSchrijfbewerkingHoudtEenAdministratieNietBuitenDeLijst)
{
    nieuweAdministratie(QStringLiteral("1"), QStringLiteral("Bakkerij Jansen"));
    ASSERT_TRUE(Init::Opstarten());
    regelsToevoegen(3000);
    const QString regels = QStringLiteral("SELECT Boekstuknr, Omschrijving FROM tblKop ORDER BY Boekstuknr");
    const QStringList voor = rijen(Init::Database_Administratie, regels);
    const QString bestand = Init::Pad_Van_Administratie(1);
    const QString journaal = bestand + QStringLiteral("-journal");
    const QString hoofdmelding =
        QStringLiteral("De hoofddatabase %1 ontbrak; er is een nieuwe gemaakt.").arg(Init::Pad_Database_Centraal);
    afsluiten();
    const struct {
        const char* naam;
        bool alleenLezen;
        QString melding;
    } gevallen[] = {
        {"schrijfbaar", false,
         hoofdmelding + QStringLiteral("\nDe administraties in de map %1 zijn daarin weer opgenomen:\n- 1 Bakkerij "
                                       "Jansen")
                            .arg(Init::Map_Administraties)},
        {"alleen lezen", true,
         hoofdmelding +
             QStringLiteral("\nNiet opgenomen:\n- In het bestand %1 is een wijziging niet afgemaakt, die eerst met het "
                            "journaal %2 moet worden teruggedraaid. Het programma mag niet schrijven in het bestand %1: "
                            "de schijf is alleen-lezen, of de rechten op het bestand of op de map %3 ontbreken.\nDeze "
                            "bestanden blijven ongewijzigd bewaard, zodat ze nog kunnen worden hersteld. De backups van "
                            "de administraties staan in de map %4.")
                 .arg(bestand, journaal, QDir::cleanPath(Init::Map_Administraties), Init::Map_Backup)},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        const QByteArray heel = inhoud(bestand);
        ASSERT_TRUE(Afgebroken_Schrijven(bestand, QStringLiteral("UPDATE tblKop SET Omschrijving = 'gewijzigd'")));
        ASSERT_TRUE(QFile::exists(journaal));
        ASSERT_NE(inhoud(bestand), heel);
        // Read-only for root as well.
        std::optional<AlleenLezen> alleenLezen;
        if (geval.alleenLezen) {
            alleenLezen.emplace(bestand);
            nieuweAdministratie(QStringLiteral("2"), QStringLiteral("Twee"));
        }
        const QByteArray bestandVoor = inhoud(bestand);
        const QByteArray journaalVoor = inhoud(journaal);
        ASSERT_TRUE(QFile::remove(Init::Pad_Database_Centraal));
        meldingen.berichten.clear();
        meldingen.modaleVensters.clear();

        ASSERT_TRUE(Init::Opstarten());

        ASSERT_FALSE(meldingen.berichten.isEmpty());
        EXPECT_EQ(meldingen.berichten[0].tekst, geval.melding);
        if (geval.alleenLezen) {
            EXPECT_EQ(meldingen.modaleVensters, QStringList{QStringLiteral("frmRelatie")});
            EXPECT_EQ(Init::Klantnr, 2);
            afsluiten();
            EXPECT_EQ(inhoud(bestand), bestandVoor);
            EXPECT_EQ(inhoud(journaal), journaalVoor);
        } else {
            EXPECT_TRUE(meldingen.modaleVensters.isEmpty()) << meldingen.modaleVensters.join(u' ').toStdString();
            EXPECT_EQ(Init::Klantnr, 1);
            EXPECT_EQ(rijen(Init::Database_Administratie, regels), voor);
            EXPECT_FALSE(QFile::exists(journaal));
            afsluiten();
        }
    }
}

// The file of the only administration is gone (a folder restored without
// it): the start names it, says whether the backup folder holds a backup
// of it, and opens the administration window. There the user leaves, or
// adds another administration and works in it. Nothing is made in the
// missing file's place.
TEST_F(OpstartenTest, OntbrekendBestandVanDeEnigeAdministratieOpentDeKeuze)
{
    nieuweAdministratie(QStringLiteral("1"), QStringLiteral("Een"));
    ASSERT_TRUE(Init::Opstarten());
    ASSERT_TRUE(Administratie::Backup_Maken_Administratie(false, 1));
    const QString bestand = Init::Pad_Van_Administratie(1);
    const QString backups = Init::Map_Backup;
    const QString backup = backups + QDir(backups).entryList(QDir::Files).value(0);
    // A backup of another administration whose number begins alike.
    QFile::copy(backup, backups + QStringLiteral("00000011_20260101120000.mdb"));
    afsluiten();
    ASSERT_TRUE(QFile::remove(bestand));
    const QString bericht =
        QStringLiteral("De administratie kan niet worden geopend.\nHet bestand %1 van de administratie bestaat niet.\n")
            .arg(bestand);
    const auto keuze = [this](QDialog* venster) {
        EXPECT_EQ(Vensters::Veld(venster, "txtSysteem"), QStringLiteral("Nieuw"));
        EXPECT_EQ(meldingen.berichten.size(), 1);
        EXPECT_EQ(meldingen.berichten.value(0).stijl, Melding::Stijl::Kritiek);
        return qobject_cast<frmSelecterenOvz*>(venster);
    };

    // With a backup of it: the backup folder is named, and the user leaves.
    meldingen.berichten.clear();
    meldingen.modaleVensters.clear();
    meldingen.modaleHandelingen << [&](QDialog* venster) {
        EXPECT_EQ(meldingen.teksten(),
                  QStringList{bericht + QStringLiteral("De backups staan in de map %1.").arg(backups)});
        meldingen.antwoorden << Melding::Antwoord::Ja;
        keuze(venster)->Toolbar1->Klikken(QStringLiteral("Annuleren"));
        return venster->result();
    };
    EXPECT_FALSE(Init::Opstarten());
    EXPECT_TRUE(Programma::Beeindigd());
    EXPECT_EQ(meldingen.modaleVensters, QStringList{QStringLiteral("frmSelecterenOvz")});
    EXPECT_FALSE(QFileInfo::exists(bestand));

    // Without one: the user adds administration 2 and chooses it.
    afsluiten();
    ASSERT_TRUE(QFile::remove(backup));
    meldingen.berichten.clear();
    meldingen.modaleVensters.clear();
    meldingen.modaleHandelingen << [&](QDialog* venster) {
        EXPECT_EQ(meldingen.teksten(),
                  QStringList{bericht + QStringLiteral("Er staat geen backup van dit bestand in de map %1.").arg(backups)});
        // On screen, as the user sees it: the new administration, made
        // current, is the choice, and the window closes without asking
        // whether to leave.
        venster->show();
        keuze(venster)->Toolbar1->Klikken(QStringLiteral("Toevoegen"));
        EXPECT_EQ(Init::Klantnr, 2);
        EXPECT_FALSE(venster->isVisible());
        return venster->result();
    };
    nieuweAdministratie(QStringLiteral("2"), QStringLiteral("Twee"));
    ASSERT_TRUE(Init::Opstarten());
    EXPECT_EQ(meldingen.modaleVensters, (QStringList{QStringLiteral("frmSelecterenOvz"), QStringLiteral("frmRelatie")}));
    EXPECT_EQ(meldingen.berichten.size(), 1) << meldingen.teksten().join(u'\n').toStdString();
    EXPECT_EQ(Init::Klantnr, 2);
    EXPECT_TRUE(Init::Database_Administratie.isOpen());
    EXPECT_TRUE(Vensters::Zoeken(QStringLiteral("MDIHoofd"))->windowTitle().endsWith(QStringLiteral(" - Twee")));
    EXPECT_FALSE(QFileInfo::exists(bestand));
}

// A first start whose main database cannot be made, on a full disk or a
// read-only one, says so and what cures it; no advice to rename a file that
// is not damaged. With room again the start goes on. Needs a tmpfs mount;
// skipped where the tests may not mount.
TEST_F(OpstartenTest, HoofddatabaseOpEenVolleOfAlleenLezenSchijf)
{
    const QString data = pad(QStringLiteral("data"));
    const QString hoofddatabase = data + QStringLiteral("/talloaccount.mdb");
    const struct {
        const char* naam;
        const char* opties;
        DatabaseFout::Storing storing;
        QString toevoeging;
    } gevallen[] = {
        {"vol", "size=256k", DatabaseFout::Storing::Vol, QString()},
        {"alleen lezen", "size=256k,ro", DatabaseFout::Storing::Geen_Toegang,
         QStringLiteral("\nZorg dat het programma het bestand en de map mag lezen en schrijven, en start Tallo "
                        "Account opnieuw.")},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        ASSERT_TRUE(QDir().mkpath(data));
        KleineSchijf schijf(data, geval.opties);
        if (!schijf.Aangekoppeld())
            GTEST_SKIP() << schijf.Fout().toStdString();
        if (geval.storing == DatabaseFout::Storing::Vol) {
            ASSERT_TRUE(schijf.Vullen());
        }
        meldingen.berichten.clear();
        try {
            Init::Opstarten();
            ADD_FAILURE() << "de start ging door";
        } catch (const DatabaseFout& fout) {
            EXPECT_EQ(fout.melding(), DatabaseFout::Storing_Tekst(geval.storing, hoofddatabase) + geval.toevoeging);
            EXPECT_FALSE(fout.melding().contains(QStringLiteral("andere naam"))) << fout.melding().toStdString();
        }
        EXPECT_EQ(Vensters::Zoeken(QStringLiteral("MDIHoofd")), nullptr);
        EXPECT_FALSE(Init::Database_Centraal.isOpen());
        if (geval.storing == DatabaseFout::Storing::Vol) {
            schijf.Leegmaken();
            nieuweAdministratie(QStringLiteral("1"), QStringLiteral("Een"));
            ASSERT_TRUE(Init::Opstarten());
            EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(u'\n').toStdString();
            EXPECT_EQ(Init::Klantnr, 1);
        }
        afsluiten();
    }
}

// With the main database lost and the administration's file damaged, the
// start asks for a new administration: its number is refused, the file
// stays, and another number makes the new one.
TEST_F(OpstartenTest, NieuweAdministratieVervangtGeenBestand)
{
    nieuweAdministratie(QStringLiteral("1"), QStringLiteral("Een"));
    ASSERT_TRUE(Init::Opstarten());
    const QString bestand = Init::Pad_Van_Administratie(1);
    const QString hoofddatabase = Init::Pad_Database_Centraal;
    afsluiten();
    const QByteArray goed = inhoud(bestand);
    schrijven(bestand, goed.left(goed.size() / 2));
    const QByteArray kapot = inhoud(bestand);
    QFile::remove(hoofddatabase);
    meldingen.berichten.clear();
    meldingen.modaleVensters.clear();
    nieuweAdministratie(QStringLiteral("1"), QStringLiteral("Nieuw"));
    nieuweAdministratie(QStringLiteral("2"), QStringLiteral("Twee"));

    ASSERT_TRUE(Init::Opstarten());

    EXPECT_EQ(meldingen.modaleVensters, (QStringList{QStringLiteral("frmRelatie"), QStringLiteral("frmRelatie")}));
    ASSERT_EQ(meldingen.berichten.size(), 2);
    EXPECT_TRUE(meldingen.berichten[0].tekst.startsWith(
        QStringLiteral("De hoofddatabase %1 ontbrak; er is een nieuwe gemaakt.\nNiet opgenomen:\n- Het bestand %2 ")
            .arg(hoofddatabase, bestand)))
        << meldingen.berichten[0].tekst.toStdString();
    EXPECT_EQ(meldingen.berichten[1].tekst,
              QStringLiteral("De administratie kan niet worden aangemaakt.\nEr staat al een bestand met nummer 1: %1.\n"
                             "Dat bestand kan de gegevens van een administratie bevatten en wordt niet vervangen. Kies "
                             "een ander nummer.")
                  .arg(bestand));
    EXPECT_EQ(meldingen.berichten[1].stijl, Melding::Stijl::Uitroep);
    EXPECT_EQ(Init::Klantnr, 2);
    afsluiten();
    EXPECT_EQ(inhoud(bestand), kapot);
}

// A file with pages overwritten in the middle (its header and schema whole)
// is found before anything is written into it, on every path that opens an
// administration: at the start, on a switch and from the relation form. It
// is named with the backup folder, stays byte for byte as it was, and the
// program goes on without it. The file still holds a VAT code of 19
// percent, as one of before the rate change: opening it would write.
TEST_F(OpstartenTest, BeschadigdePaginasWordenGevondenVoorHetSchrijven)
{
    nieuweAdministratie(QStringLiteral("1"), QStringLiteral("Een"));
    ASSERT_TRUE(Init::Opstarten());
    regelsToevoegen(3000);
    Init::Database_Administratie.uitvoeren(
        QStringLiteral("INSERT INTO tblBTW (BTWPct, Omschrijving, BTWCode, Klantnr, BTWCode_TALLO) "
                       "VALUES (19, 'Te betalen BTW 19%', '1', 1, 7)"));
    const QString bestand = Init::Pad_Van_Administratie(1);
    afsluiten();
    const QByteArray kapot = Paginas_Beschadigen(bestand, QStringLiteral("tblKop"));
    meldingen.berichten.clear();

    // The start.
    verwachtBeschadigdBijDeStart(bestand);
    auto* hoofd = qobject_cast<MDIHoofd*>(Vensters::Zoeken(QStringLiteral("MDIHoofd")));
    ASSERT_NE(hoofd, nullptr);
    EXPECT_TRUE(hoofd->isVisible());
    EXPECT_FALSE(Programma::Beeindigd());
    EXPECT_EQ(inhoud(bestand), kapot);

    // A second administration, made current from the relation form; then a
    // switch to the damaged one leaves it current.
    ASSERT_TRUE(Administraties::Aanmaken_Administratie(2, QStringLiteral("Twee")));
    ASSERT_TRUE(Administraties::Activeren_Administratie(2));
    meldingen.berichten.clear();
    meldingen.modaleHandelingen << [&](QDialog* venster) {
        auto* keuze = qobject_cast<frmSelecterenOvz*>(venster);
        keuze->DBGrid1->Zet_Huidige_Rij(0);
        keuze->Selecteren();
        return QDialog::Rejected;
    };
    hoofd->Menu(QStringLiteral("mnuKlantWijzigen"))->trigger();
    ASSERT_EQ(meldingen.berichten.size(), 1);
    verwachtMeldingOver(bestand);
    verwachtBeschadigd(meldingen.berichten.last().tekst, bestand);
    EXPECT_EQ(Init::Klantnr, 2);
    EXPECT_EQ(Init::Pad_Administratie, Init::Pad_Van_Administratie(2));
    EXPECT_EQ(inhoud(bestand), kapot);

    // The relation form makes it current.
    meldingen.berichten.clear();
    EXPECT_FALSE(Administraties::Activeren_Administratie(1));
    ASSERT_EQ(meldingen.berichten.size(), 1);
    verwachtMeldingOver(bestand);
    EXPECT_EQ(Init::Klantnr, 0);
    EXPECT_EQ(inhoud(bestand), kapot);
    EXPECT_FALSE(QFile::exists(bestand + QStringLiteral("-journal")));
}

// An administration from which many lines were deleted has a long free
// list, the pages a write takes next. It opens as ever; a list that does not
// read as one, or that names a page in use, is found at the start before
// anything is written: the file is named, no backup is made of it, and it
// stays byte for byte as it was.
TEST_F(OpstartenTest, BeschadigdeVrijeLijstWordtBijDeStartGevonden)
{
    nieuweAdministratie(QStringLiteral("1"), QStringLiteral("Een"));
    ASSERT_TRUE(Init::Opstarten());
    regelsToevoegen(6000);
    Init::Database_Administratie.uitvoeren(QStringLiteral("DELETE FROM tblKop"));
    ASSERT_GT(Init::Database_Administratie.waarde(QStringLiteral("PRAGMA freelist_count")).toInt(), 100);
    const QString bestand = Init::Pad_Van_Administratie(1);
    afsluiten();
    meldingen.berichten.clear();

    ASSERT_TRUE(Init::Opstarten());
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Init::Klantnr, 1);
    afsluiten();
    const QByteArray goed = inhoud(bestand);

    for (const Vrije_Lijst_Schade schade :
         {Vrije_Lijst_Schade::Stam_Overschreven, Vrije_Lijst_Schade::Blad_Naar_Tabel}) {
        SCOPED_TRACE(int(schade));
        schrijven(bestand, goed);
        const QByteArray kapot = Vrije_Lijst_Beschadigen(bestand, QStringLiteral("tblKop"), schade);
        meldingen.berichten.clear();

        verwachtBeschadigdBijDeStart(bestand);
        auto* hoofd = qobject_cast<MDIHoofd*>(Vensters::Zoeken(QStringLiteral("MDIHoofd")));
        ASSERT_NE(hoofd, nullptr);
        hoofd->Menu(QStringLiteral("mnuBackup"))->trigger();
        ASSERT_EQ(meldingen.berichten.size(), 2);
        verwachtBeschadigd(meldingen.berichten.last().tekst, bestand);
        EXPECT_TRUE(QDir(Init::Map_Backup).entryList(QDir::Files).isEmpty());
        afsluiten();
        EXPECT_EQ(inhoud(bestand), kapot);
        EXPECT_FALSE(QFile::exists(bestand + QStringLiteral("-journal")));
    }
}

// Damage met later, in a file that opened sound: whatever command meets it
// names the file in the same words, and the program goes on.
TEST_F(OpstartenTest, LaterGevondenBeschadigingNoemtHetBestand)
{
    nieuweAdministratie(QStringLiteral("1"), QStringLiteral("Een"));
    ASSERT_TRUE(Init::Opstarten());
    regelsToevoegen(3000);
    const QString bestand = Init::Pad_Van_Administratie(1);
    auto* hoofd = qobject_cast<MDIHoofd*>(Vensters::Zoeken(QStringLiteral("MDIHoofd")));
    ASSERT_NE(hoofd, nullptr);

    // Damaged while the program has it open; the change counter in the
    // header moved on, as any other writer does, so that the open
    // connection reads the pages again rather than from its cache.
    QByteArray kapot = Paginas_Beschadigen(bestand, QStringLiteral("tblKop"));
    kapot[27] = char(kapot[27] + 1);
    schrijven(bestand, kapot);
    meldingen.berichten.clear();

    // The backup, and a read of the journal on the open administration.
    hoofd->Menu(QStringLiteral("mnuBackup"))->trigger();
    ASSERT_EQ(meldingen.berichten.size(), 1);
    EXPECT_TRUE(meldingen.berichten[0].tekst.startsWith(QStringLiteral("De backup kan niet worden gemaakt.\n")))
        << meldingen.berichten[0].tekst.toStdString();
    verwachtBeschadigd(meldingen.berichten[0].tekst, bestand);
    EXPECT_TRUE(QDir(Init::Map_Backup).entryList(QDir::Files).isEmpty());

    EXPECT_FALSE(Algemeen::Stap([] {
        Init::Database_Administratie.waarde(QStringLiteral("SELECT max(Omschrijving) FROM tblKop NOT INDEXED"));
    }));
    ASSERT_EQ(meldingen.berichten.size(), 2);
    verwachtBeschadigd(meldingen.berichten[1].tekst, bestand);
    EXPECT_EQ(meldingen.berichten[1].stijl, Melding::Stijl::Kritiek);
    EXPECT_EQ(Init::Klantnr, 1);
    EXPECT_FALSE(Programma::Beeindigd());
    EXPECT_EQ(inhoud(bestand), kapot);
}

}  // namespace
