// A file is saved whole or not at all: a full disk, a folder the program
// may not write, a failed sync or rename leave the old file as it was and
// nothing under its name when there was none, with a message that names the
// file the user knows.
#include "common/Afbreken.h"
#include "common/Schrijffout.h"
#include "platform/BestandenTest.h"
#include "platform/Bestandsopslag.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

using Stap = Schrijffout::Stap;
using Bestandsopslag::Plaats;

class BestandsopslagTest : public BestandenTest {
protected:
    // Owner, group and others; not Qt's flags of the current user.
    static QFile::Permissions rechtenVan(const QString& pad)
    {
        return QFileInfo(pad).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
    }
};

TEST_F(BestandsopslagTest, MeldingNoemtDeSchijfOfDeRechtenEnHetBestand)
{
    const QString pad = QStringLiteral("/data/export/000001_GRB_EEN.csv");
    const QString begin = QStringLiteral("Het bestand /data/export/000001_GRB_EEN.csv kan niet worden opgeslagen: ");
    const struct {
        int fout;
        Plaats plaats;
        QString reden;
    } gevallen[] = {
        {ENOSPC, Plaats::Map, QStringLiteral("de schijf is vol.")},
        {EDQUOT, Plaats::Map, QStringLiteral("de schijf is vol.")},
        {EACCES, Plaats::Map, QStringLiteral("het programma mag niet schrijven in de map /data/export.")},
        {EPERM, Plaats::Map, QStringLiteral("het programma mag niet schrijven in de map /data/export.")},
        {EROFS, Plaats::Map, QStringLiteral("het programma mag niet schrijven in de map /data/export.")},
        {EROFS, Plaats::Bestand, QStringLiteral("het programma mag niet schrijven in de map /data/export.")},
        {EACCES, Plaats::Bestand, QStringLiteral("het programma mag dit bestand niet wijzigen.")},
        {ENOENT, Plaats::Map, QStringLiteral("de map /data/export bestaat niet.")},
        {EIO, Plaats::Map, QStringLiteral("de schijf geeft een schrijffout.")},
        {EISDIR, Plaats::Bestand, QStringLiteral("er staat een map met die naam.")},
        {EXDEV, Plaats::Map, QStringLiteral("het bestand en zijn nieuwe plaats liggen op verschillende schijven.")},
        {EWOULDBLOCK, Plaats::Map,
         QStringLiteral("een andere werkplek houdt de map /data/export bezet; probeer het over enkele ogenblikken "
                        "opnieuw.")},
        {EPROTO, Plaats::Map, QStringLiteral("het systeem meldt fout %1.").arg(EPROTO)},
    };
    for (const auto& geval : gevallen)
        EXPECT_EQ(Bestandsopslag::Melding(geval.fout, pad, geval.plaats), begin + geval.reden) << geval.fout;
    // A temporary file is named by the file it is to become.
    EXPECT_EQ(Bestandsopslag::Melding(ENOSPC, pad + QStringLiteral(".nieuw-a1B2c3")), begin + QStringLiteral("de schijf is vol."));
    EXPECT_EQ(Bestandsopslag::Getoonde_Naam(QStringLiteral("/a/b.mdb.nieuw-xyz")), QStringLiteral("/a/b.mdb.nieuw-xyz"));
}

// Every step that can fail, on a new file and over an old one.
TEST_F(BestandsopslagTest, EenMislukteStapLaatHetOudeBestandEnGeenRestant)
{
    const QString pad = this->pad(QStringLiteral("talloaccount.ini"));
    const QByteArray nieuw = QByteArray(300000, 'n');
    const struct {
        const char* wat;
        Stap stap;
        int fout;
        qint64 naBytes;
        QString reden;
    } gevallen[] = {
        {"map niet schrijfbaar", Stap::Openen, EACCES, 0,
         QStringLiteral("het programma mag niet schrijven in de map %1.").arg(QDir::toNativeSeparators(map()))},
        {"schijf vol bij aanmaken", Stap::Openen, ENOSPC, 0, QStringLiteral("de schijf is vol.")},
        {"schijf vol bij de eerste byte", Stap::Schrijven, ENOSPC, 0, QStringLiteral("de schijf is vol.")},
        {"schijf vol halverwege", Stap::Schrijven, ENOSPC, 4096, QStringLiteral("de schijf is vol.")},
        {"schijf vol bij de laatste byte", Stap::Schrijven, ENOSPC, 299999, QStringLiteral("de schijf is vol.")},
        {"quotum op", Stap::Schrijven, EDQUOT, 10, QStringLiteral("de schijf is vol.")},
        {"sync mislukt", Stap::Synchroniseren, EIO, 0, QStringLiteral("de schijf geeft een schrijffout.")},
        {"hernoemen mislukt", Stap::Hernoemen, EROFS, 0,
         QStringLiteral("het programma mag niet schrijven in de map %1.").arg(QDir::toNativeSeparators(map()))},
    };
    for (const bool bestond : {false, true}) {
        for (const auto& geval : gevallen) {
            QFile::remove(pad);
            if (bestond) {
                schrijven(pad, "[Settings]\nBackup=/b/\n");
                QFile::setPermissions(pad, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
            }
            QString fout;
            {
                Schrijffout schijf(geval.stap, geval.fout, geval.naBytes);
                EXPECT_FALSE(Bestandsopslag::Schrijven(pad, nieuw, &fout)) << geval.wat;
            }
            EXPECT_EQ(fout, QStringLiteral("Het bestand %1 kan niet worden opgeslagen: ")
                                    .arg(QDir::toNativeSeparators(pad)) + geval.reden)
                << geval.wat;
            EXPECT_EQ(inhoud(pad), bestond ? QByteArray("[Settings]\nBackup=/b/\n") : QByteArray("<geen bestand>"))
                << geval.wat;
            EXPECT_EQ(bestanden(), bestond ? QStringList{QStringLiteral("talloaccount.ini")} : QStringList())
                << geval.wat << " bestond " << bestond;
        }
    }

    // A folder under the name is not touched, and no write is tried.
    ASSERT_TRUE(QDir(map()).mkdir(QStringLiteral("map.csv")));
    QString fout;
    EXPECT_FALSE(Bestandsopslag::Schrijven(this->pad(QStringLiteral("map.csv")), nieuw, &fout));
    EXPECT_TRUE(fout.endsWith(QStringLiteral(": er staat een map met die naam."))) << fout.toStdString();
    EXPECT_TRUE(QFileInfo(this->pad(QStringLiteral("map.csv"))).isDir());
    QDir(map()).rmdir(QStringLiteral("map.csv"));

    // The class by hand: a failed write cancels, and the commit after it
    // puts nothing in place.
    QFile::remove(pad);
    {
        Schrijffout schijf(Stap::Schrijven, ENOSPC, 5);
        Bestandsopslag::Opslag opslag(pad);
        ASSERT_TRUE(opslag.Openen());
        EXPECT_TRUE(opslag.Schrijven("12345"));
        EXPECT_FALSE(opslag.Schrijven("6"));
        EXPECT_FALSE(opslag.Vastleggen());
        EXPECT_EQ(opslag.Foutcode(), ENOSPC);
    }
    EXPECT_EQ(bestanden(), QStringList());
}

// Only the folder named is a full disk: a file elsewhere is saved.
TEST_F(BestandsopslagTest, DeFoutGeldtAlleenInDeGenoemdeMap)
{
    ASSERT_TRUE(QDir(map()).mkpath(QStringLiteral("Export")));
    Schrijffout schijf(Stap::Schrijven, ENOSPC, 0, pad(QStringLiteral("Export")));
    EXPECT_TRUE(Bestandsopslag::Schrijven(pad(QStringLiteral("a.ini")), "a"));
    EXPECT_FALSE(Bestandsopslag::Schrijven(pad(QStringLiteral("Export/b.csv")), "b"));
    EXPECT_EQ(inhoud(pad(QStringLiteral("a.ini"))), QByteArray("a"));
    EXPECT_FALSE(QFile::exists(pad(QStringLiteral("Export/b.csv"))));
}

TEST_F(BestandsopslagTest, GeslaagdeOpslagHoudtRechtenEnVolgtEenKoppeling)
{
    const QString pad = this->pad(QStringLiteral("talloaccount.ini"));
    schrijven(pad, "oud");
    const QFile::Permissions rechten = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(pad, rechten));
    QString fout;
    EXPECT_TRUE(Bestandsopslag::Schrijven(pad, "nieuw", &fout)) << fout.toStdString();
    EXPECT_EQ(inhoud(pad), QByteArray("nieuw"));
    EXPECT_EQ(rechtenVan(pad), rechten);

    // The books are the owner's only, whatever the file had.
    const QString export_ = this->pad(QStringLiteral("000001_V.csv"));
    schrijven(export_, "oud");
    QFile::setPermissions(export_, rechten | QFile::ReadOther);
    EXPECT_TRUE(Bestandsopslag::Schrijven(export_, "boeken", nullptr, Bestandsopslag::Rechten::Alleen_Eigenaar));
    EXPECT_EQ(rechtenVan(export_), QFile::ReadOwner | QFile::WriteOwner);

    // A save through a symbolic link writes its target; the link stays.
    const QString koppeling = this->pad(QStringLiteral("koppeling.ini"));
    ASSERT_TRUE(QFile::link(pad, koppeling));
    EXPECT_TRUE(Bestandsopslag::Schrijven(koppeling, "via koppeling"));
    EXPECT_TRUE(QFileInfo(koppeling).isSymLink());
    EXPECT_EQ(inhoud(pad), QByteArray("via koppeling"));
}

// The real thing where the system allows it: a read-only file or folder for
// an ordinary user. Root may write anywhere, so there the seam above stands
// in for it.
TEST_F(BestandsopslagTest, AlleenLezenBestandOfMapWordtNietVervangen)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write in read-only files and folders; see EenMislukteStapLaatHetOudeBestandEnGeenRestant";
    const QString pad = this->pad(QStringLiteral("talloaccount.ini"));
    schrijven(pad, "oud");
    ASSERT_TRUE(QFile::setPermissions(pad, QFile::ReadOwner));
    QString fout;
    EXPECT_FALSE(Bestandsopslag::Schrijven(pad, "nieuw", &fout));
    EXPECT_EQ(fout, QStringLiteral("Het bestand %1 kan niet worden opgeslagen: het programma mag dit bestand niet wijzigen.")
                        .arg(QDir::toNativeSeparators(pad)));
    EXPECT_EQ(inhoud(pad), QByteArray("oud"));

    ASSERT_TRUE(QFile::setPermissions(pad, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(QFile::setPermissions(map(), QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_FALSE(Bestandsopslag::Schrijven(pad, "nieuw", &fout));
    QFile::setPermissions(map(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(fout, QStringLiteral("Het bestand %1 kan niet worden opgeslagen: het programma mag niet schrijven in de map %2.")
                        .arg(QDir::toNativeSeparators(pad), QDir::toNativeSeparators(map())));
    EXPECT_EQ(inhoud(pad), QByteArray("oud"));
}

// A device that is always full: the write primitive sees the system's own
// refusal, not only the seam's.
TEST_F(BestandsopslagTest, EenVolApparaatWordtGezien)
{
    const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        GTEST_SKIP() << "/dev/full is not there";
    int fout = 0;
    EXPECT_FALSE(Bestandsopslag::Alles_Schrijven(fd, QStringLiteral("/dev/full"), QByteArray(100, 'x'), fout));
    ::close(fd);
    EXPECT_EQ(fout, ENOSPC);
}

TEST_F(BestandsopslagTest, TijdelijkBestandHeeftAltijdEenNaam)
{
    const QString doel = pad(QStringLiteral("00000002.mdb"));
    QString fout;
    const QString tijdelijk = Bestandsopslag::Tijdelijk_Aanmaken(doel, fout);
    ASSERT_FALSE(tijdelijk.isEmpty());
    EXPECT_TRUE(tijdelijk.startsWith(doel + QStringLiteral(".nieuw-")));
    EXPECT_EQ(QFileInfo(tijdelijk).size(), 0);
    EXPECT_EQ(rechtenVan(tijdelijk), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(Bestandsopslag::Getoonde_Naam(tijdelijk), doel);
    QFile::remove(tijdelijk);
    Bestandsopslag::Tijdelijk_Loslaten(tijdelijk);

    Schrijffout schijf(Stap::Openen, EACCES);
    EXPECT_TRUE(Bestandsopslag::Tijdelijk_Aanmaken(doel, fout).isEmpty());
    EXPECT_EQ(fout, QStringLiteral("Het bestand %1 kan niet worden opgeslagen: het programma mag niet schrijven in de map %2.")
                        .arg(QDir::toNativeSeparators(doel), QDir::toNativeSeparators(map())));
    EXPECT_EQ(bestanden(), QStringList());
}

// Saves killed halfway (of the settings and of an export file) leave
// their new file beside the file. It goes at the next save of that file and
// at the cleaning of its folder at the start, which knows the program's own
// files there; the new file of a save still under way stays (also one of
// this copy of the program), as does a file whose name only looks like a
// leftover, also one of the very form of a file the folder's cleaning does
// not know.
TEST_F(BestandsopslagTest, RestantenVanEenAfgebrokenOpslagGaanWeg)
{
    const QString ini = pad(QStringLiteral("talloaccount.ini"));
    const QString csv = pad(QStringLiteral("000001_V_X_0119.csv"));
    for (const QString& bestand : {ini, csv})
        ASSERT_TRUE(Afgebroken_Bij(QStringLiteral("opslaan: geschreven"),
                                   [bestand] { Bestandsopslag::Schrijven(bestand, "[Settings]\nBackup=/b/\n"); }));
    const auto resten = [this](const QString& bestand) {
        return QDir(map()).entryList({QFileInfo(bestand).fileName() + QStringLiteral(".nieuw-*")},
                                     QDir::Files | QDir::Hidden);
    };
    ASSERT_EQ(resten(ini).size(), 1);
    ASSERT_EQ(resten(csv).size(), 1);
    for (const char* lijkt : {"talloaccount.ini.nieuw-lang123", "notities.nieuw", "talloaccount.ini.nieuw-a.b",
                              "notities.txt.nieuw-123456"})
        schrijven(pad(QLatin1String(lijkt)), "van de gebruiker");
    Bestandsopslag::Opslag bezig(pad(QStringLiteral("000001_K_X_0119.csv")));
    ASSERT_TRUE(bezig.Openen());
    ASSERT_TRUE(bezig.Schrijven("1;2\r\n"));
    const QStringList bezigRest = resten(bezig.pad());
    ASSERT_EQ(bezigRest.size(), 1);

    EXPECT_TRUE(Bestandsopslag::Schrijven(ini, "[Settings]\n"));
    EXPECT_EQ(resten(ini), (QStringList{QStringLiteral("talloaccount.ini.nieuw-a.b"),
                                        QStringLiteral("talloaccount.ini.nieuw-lang123")}));
    EXPECT_EQ(resten(csv).size(), 1);
    Bestandsopslag::Restanten_In_Map_Opruimen(map(), [](const QString& naam) {
        return naam == QLatin1String("talloaccount.ini") || naam.endsWith(QLatin1String(".csv"));
    });
    EXPECT_EQ(resten(csv), QStringList());
    EXPECT_EQ(resten(bezig.pad()), bezigRest);

    EXPECT_TRUE(bezig.Vastleggen());
    EXPECT_EQ(bestanden(), (QStringList{QStringLiteral("000001_K_X_0119.csv"), QStringLiteral("notities.nieuw"),
                                        QStringLiteral("notities.txt.nieuw-123456"), QStringLiteral("talloaccount.ini"),
                                        QStringLiteral("talloaccount.ini.nieuw-a.b"),
                                        QStringLiteral("talloaccount.ini.nieuw-lang123")}));
    EXPECT_EQ(inhoud(ini), QByteArray("[Settings]\n"));
    EXPECT_EQ(inhoud(bezig.pad()), QByteArray("1;2\r\n"));
}

}  // namespace
