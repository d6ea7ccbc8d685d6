#include "common/Schrijffout.h"
#include "common/TalloTest.h"
#include "platform/EnkeleInstantie.h"
#include "platform/IniBestand.h"
#include "platform/Installatie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QProcess>
#include <QThread>

#include <cerrno>
#include <algorithm>
#include <cstdio>

namespace {

class InstallatieTest : public TalloTest {};

TEST_F(InstallatieTest, OntbrekendBestandWordtMetStandaardwaardenGeschreven)
{
    const Installatie s = Installatie::Lezen(map());
    const QString bestand = Installatie::Bestandsnaam(map());
    ASSERT_TRUE(QFile::exists(bestand));
    EXPECT_EQ(QFileInfo(bestand).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup |
                                                   QFile::WriteOther),
              QFile::Permissions());
    EXPECT_FALSE(s.Server_Installatie);
    EXPECT_EQ(s.Accountant_Variant, 0);
    EXPECT_EQ(s.FTP_Gebruiker, QStringLiteral("korvantech"));
    EXPECT_EQ(s.FTP_Wachtwoord, QStringLiteral("4Kw81v"));
    EXPECT_EQ(s.FTP_Map_Bestanden, QStringLiteral("httpdocs/meldora/files"));
    // The FTP login travels over TLS unless the installation says otherwise.
    EXPECT_FALSE(s.FTP_Zonder_TLS_Toestaan);
    EXPECT_EQ(IniBestand::Lezen(bestand, QStringLiteral("Installatie"), QStringLiteral("FTP_Zonder_TLS_Toestaan"), {}),
              QStringLiteral("Onwaar"));
    EXPECT_EQ(IniBestand::Lezen(bestand, QStringLiteral("Installatie"), QStringLiteral("FTP_Gebruiker"), {}),
              QStringLiteral("korvantech"));
    // No BankStation accounts, with their proposals ready.
    EXPECT_TRUE(s.BankStation_Eerste_Rekening.isEmpty());
    EXPECT_TRUE(s.BankStation_Tweede_Rekening.isEmpty());
    EXPECT_EQ(s.BankStation_Eerste_Voorstel, 35);
    EXPECT_EQ(s.BankStation_Tweede_Voorstel, 171);
    EXPECT_EQ(IniBestand::Lezen(bestand, QStringLiteral("Installatie"), QStringLiteral("BankStation_Tweede_Voorstel"), {}),
              QStringLiteral("171"));
}

// A file that others may read or write (made by hand, copied in) is the
// owner's only once it has been read; its values are read all the same and
// the owner keeps his own rights.
TEST_F(InstallatieTest, BestandVoorAnderenWordtAlleenVoorDeEigenaar)
{
    const QString bestand = Installatie::Bestandsnaam(map());
    const QFile::Permissions eigenaar = QFile::ReadOwner | QFile::WriteOwner;
    const QFile::Permissions anderen = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                       QFile::WriteOther | QFile::ExeOther;
    const struct {
        const char* naam;
        QFile::Permissions voor;
        QFile::Permissions na;
    } gevallen[] = {
        {"0644", eigenaar | QFile::ReadGroup | QFile::ReadOther, eigenaar},
        {"0666", eigenaar | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther, eigenaar},
        {"0604", eigenaar | QFile::ReadOther, eigenaar},
        {"0400", QFile::ReadOwner, QFile::ReadOwner},
        {"0600", eigenaar, eigenaar},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        QFile::remove(bestand);
        IniBestand::Schrijven(bestand, QStringLiteral("Installatie"), QStringLiteral("FTP_Wachtwoord"),
                              QStringLiteral("geheim12"));
        ASSERT_TRUE(QFile::setPermissions(bestand, geval.voor));
        EXPECT_EQ(Installatie::Lezen(map()).FTP_Wachtwoord, QStringLiteral("geheim12"));
        const QFile::Permissions na = QFileInfo(bestand).permissions();
        EXPECT_EQ(na & anderen, QFile::Permissions());
        EXPECT_EQ(na & (eigenaar | QFile::ExeOwner), geval.na);
    }
}

TEST_F(InstallatieTest, LeestVariantenEnWachtwoordHash)
{
    const QString bestand = Installatie::Bestandsnaam(map());
    IniBestand::Schrijven(bestand, QStringLiteral("Installatie"), QStringLiteral("Server_Installatie"), QStringLiteral("Waar"));
    IniBestand::Schrijven(bestand, QStringLiteral("Installatie"), QStringLiteral("Accountant_Variant"), QStringLiteral("2"));
    IniBestand::Schrijven(bestand, QStringLiteral("Installatie"), QStringLiteral("Accountant_Email_Adres"),
                          QStringLiteral("export@kantoor.example"));
    IniBestand::Schrijven(bestand, QStringLiteral("Installatie"), QStringLiteral("Toegangswachtwoord_Hash"),
                          Wachtwoord_Hash_Maken(QStringLiteral("abcde1234")));
    IniBestand::Schrijven(bestand, QStringLiteral("Installatie"), QStringLiteral("FTP_Zonder_TLS_Toestaan"),
                          QStringLiteral("Waar"));
    const Installatie s = Installatie::Lezen(map());
    EXPECT_TRUE(s.Server_Installatie);
    EXPECT_TRUE(s.FTP_Zonder_TLS_Toestaan);
    EXPECT_EQ(s.Accountant_Variant, 2);
    EXPECT_FALSE(s.Accountant());
    EXPECT_EQ(s.Accountant_Email_Adres, QStringLiteral("export@kantoor.example"));
    EXPECT_TRUE(s.Toegangswachtwoord_Klopt(QStringLiteral("abcde1234")));
    EXPECT_FALSE(s.Toegangswachtwoord_Klopt(QStringLiteral("ABCDE1234")));
    EXPECT_FALSE(Installatie().Toegangswachtwoord_Klopt(QString()));
}

TEST_F(InstallatieTest, TweedeInstantieOpDezelfdeMapWordtGeweigerd)
{
    EnkeleInstantie eerste(map());
    ASSERT_TRUE(eerste.verkrijgen());
    EnkeleInstantie tweede(map());
    EXPECT_FALSE(tweede.verkrijgen());
    // The lock held elsewhere is the one case without a reason of its own.
    EXPECT_TRUE(tweede.fout().isEmpty()) << tweede.fout().toStdString();
    EnkeleInstantie elders(pad(QStringLiteral("andere")));
    QDir().mkpath(pad(QStringLiteral("andere")));
    EXPECT_TRUE(elders.verkrijgen());
    EXPECT_TRUE(elders.fout().isEmpty());
}

// A lock file that cannot be made is no second instance: the folder is
// named with what kept the file out.
TEST_F(InstallatieTest, EenSlotDatNietKanWordenGemaaktNoemtDeMap)
{
    // The name taken by a folder, as a disk can refuse in any way.
    QDir().mkpath(pad(QStringLiteral("bezet/talloaccount.lock")));
    const struct {
        QString map;
        QStringList redenen;  // any of these
    } gevallen[] = {
        {pad(QStringLiteral("weg")), {QStringLiteral("de map bestaat niet.")}},
        {pad(QStringLiteral("bezet")), {}},
        // A folder that nobody may write in, root included: the system's
        // own, read-only in a container.
        {QStringLiteral("/sys"),
         {QStringLiteral("het programma mag daar niet schrijven."), QStringLiteral("de schijf kan alleen worden gelezen.")}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.map.toStdString());
        EnkeleInstantie slot(g.map);
        ASSERT_FALSE(slot.verkrijgen());
        const QString fout = slot.fout();
        EXPECT_TRUE(fout.startsWith(QStringLiteral("Tallo Account kan niet worden gestart.\nHet bestand "
                                                   "talloaccount.lock in de map %1 kan niet worden aangemaakt: ")
                                        .arg(g.map)))
            << fout.toStdString();
        if (!g.redenen.isEmpty()) {
            EXPECT_TRUE(std::any_of(g.redenen.begin(), g.redenen.end(),
                                    [&fout](const QString& reden) { return fout.endsWith(reden); }))
                << fout.toStdString();
        }
    }
    EXPECT_FALSE(QFile::exists(pad(QStringLiteral("weg"))));
}

// Only the program's own hash parameters are accepted: a settings file
// cannot make the check trivial or slow.
TEST_F(InstallatieTest, AlleenDeEigenHashParametersWordenAanvaard)
{
    const QString wachtwoord = QStringLiteral("geheim1234");
    const auto hash = [&wachtwoord](int rondes, const QByteArray& zout, int lengte = 32) {
        const QByteArray sleutel = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, wachtwoord.toUtf8(),
                                                                      zout, rondes, lengte);
        return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
            .arg(rondes)
            .arg(QString::fromLatin1(zout.toBase64()), QString::fromLatin1(sleutel.toBase64()));
    };
    const QByteArray zout16("0123456789abcdef");
    const QString eigen = hash(100000, zout16);
    const QString bijnaEigen = QString(eigen).replace(QStringLiteral("$100000$"), QStringLiteral("$10000000$"));
    const struct {
        QString hash;
        bool klopt;
    } gevallen[] = {
        {eigen, true},
        {Wachtwoord_Hash_Maken(wachtwoord), true},
        {hash(1, QByteArray()), false},       // one round, no salt
        {hash(1, zout16), false},
        {hash(100000, QByteArray("kort")), false},
        {hash(100000, zout16, 16), false},    // a short key
        {bijnaEigen, false},                   // ten million rounds: refused, not computed
        {QString(eigen).replace(QStringLiteral("$100000$"), QStringLiteral("$0100000$")), false},
        {QString(eigen).insert(eigen.lastIndexOf(QLatin1Char('$')) + 1, QLatin1Char('!')), false},
        {QStringLiteral("pbkdf2-sha1$100000$MDEyMzQ1Njc4OWFiY2RlZg==$"), false},
        {QString(), false},
    };
    for (const auto& geval : gevallen)
        EXPECT_EQ(Wachtwoord_Hash_Klopt(geval.hash, wachtwoord), geval.klopt) << geval.hash.toStdString();
}

// The set-up command with the given input; its exit code, and its output in
// uitvoer.
int wachtwoordInstellen(const QString& map, const QByteArray& invoer, QByteArray& uitvoer)
{
    std::FILE* in = std::tmpfile();
    std::FILE* uit = std::tmpfile();
    std::fwrite(invoer.constData(), 1, static_cast<size_t>(invoer.size()), in);
    std::rewind(in);
    const int code = Toegangswachtwoord_Instellen(map, in, uit);
    std::rewind(uit);
    char blok[512];
    uitvoer.clear();
    for (size_t n; (n = std::fread(blok, 1, sizeof blok, uit)) > 0;)
        uitvoer.append(blok, static_cast<qsizetype>(n));
    std::fclose(in);
    std::fclose(uit);
    return code;
}

// The set-up command: the password twice, only its hash stored, the file
// owner-only; nothing stored when the two differ or the input is empty.
TEST_F(InstallatieTest, WachtwoordInstellenSchrijftAlleenDeHash)
{
    const QString bestand = Installatie::Bestandsnaam(map());
    const QByteArray vragen = "Nieuw toegangswachtwoord: Herhaal het toegangswachtwoord: ";
    const struct {
        QByteArray invoer;
        int code;
        QByteArray melding;
    } geweigerd[] = {
        {"geheim1234\ngeheim1235\n", 1, "Het wachtwoord is niet ingesteld: de twee invoeren verschillen.\n"},
        {"\n\n", 1, "Het wachtwoord is niet ingesteld: het is leeg.\n"},
        {"geheim1234\n", 1, "Het wachtwoord is niet ingesteld: de invoer is afgebroken.\n"},
    };
    QByteArray uitvoer;
    for (const auto& geval : geweigerd) {
        EXPECT_EQ(wachtwoordInstellen(map(), geval.invoer, uitvoer), geval.code) << geval.invoer.constData();
        EXPECT_TRUE(uitvoer.endsWith(geval.melding)) << uitvoer.constData();
        EXPECT_TRUE(Installatie::Lezen(map()).Toegangswachtwoord_Hash.isEmpty()) << geval.invoer.constData();
    }

    EXPECT_EQ(wachtwoordInstellen(map(), "geheim1234\r\ngeheim1234\r\n", uitvoer), 0);
    EXPECT_EQ(uitvoer, vragen + "Het toegangswachtwoord is ingesteld.\n");
    const Installatie s = Installatie::Lezen(map());
    EXPECT_TRUE(s.Toegangswachtwoord_Klopt(QStringLiteral("geheim1234")));
    QFile f(bestand);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("geheim1234"));
    EXPECT_EQ(QFileInfo(bestand).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup |
                                                  QFile::WriteOther),
              QFile::Permissions());
}

QByteArray inhoud(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<geen bestand>");
}

// On a full disk, or with a sync or rename that fails, the file keeps the
// FTP account and the variants, and the command says the password was not
// set.
TEST_F(InstallatieTest, WachtwoordDatNietKanWordenGeschrevenLaatHetBestandHeel)
{
    const QString bestand = Installatie::Bestandsnaam(map());
    const QByteArray voor = "[Installatie]\nServer_Installatie=Waar\nAccountant_Variant=2\nFTP_Server=ftp.voorbeeld.nl\n";
    {
        QFile f(bestand);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(voor);
    }
    ASSERT_TRUE(QFile::setPermissions(bestand, QFile::ReadOwner | QFile::WriteOwner));
    const QString naam = QDir::toNativeSeparators(bestand);
    const QString vol = QStringLiteral("de schijf is vol.");
    const struct {
        const char* wat;
        Schrijffout::Stap stap;
        int fout;
        qint64 naBytes;
        QString reden;
    } gevallen[] = {
        {"vol bij de eerste byte", Schrijffout::Stap::Schrijven, ENOSPC, 0, vol},
        {"vol bij het laatste blok", Schrijffout::Stap::Schrijven, ENOSPC, 100, vol},
        {"vol bij aanmaken", Schrijffout::Stap::Openen, ENOSPC, 0, vol},
        {"sync mislukt", Schrijffout::Stap::Synchroniseren, EIO, 0, QStringLiteral("de schijf geeft een schrijffout.")},
        {"map alleen-lezen", Schrijffout::Stap::Hernoemen, EROFS, 0,
         QStringLiteral("het programma mag niet schrijven in de map %1.").arg(QDir::toNativeSeparators(map()))},
    };
    for (const auto& geval : gevallen) {
        QByteArray uitvoer;
        {
            Schrijffout schijf(geval.stap, geval.fout, geval.naBytes);
            EXPECT_EQ(wachtwoordInstellen(map(), "geheim1234\ngeheim1234\n", uitvoer), 1) << geval.wat;
        }
        EXPECT_TRUE(uitvoer.endsWith(
            QStringLiteral("Het wachtwoord is niet ingesteld. Het bestand %1 kan niet worden opgeslagen: %2\n")
                .arg(naam, geval.reden)
                .toLocal8Bit()))
            << uitvoer.constData();
        EXPECT_FALSE(uitvoer.contains("is ingesteld.")) << geval.wat;
        EXPECT_EQ(inhoud(bestand), voor) << geval.wat;
        EXPECT_EQ(QDir(map()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("installatie.ini")})
            << geval.wat;
    }
    const Installatie s = Installatie::Lezen(map());
    EXPECT_TRUE(s.Server_Installatie);
    EXPECT_EQ(s.FTP_Server, QStringLiteral("ftp.voorbeeld.nl"));
    EXPECT_TRUE(s.Toegangswachtwoord_Hash.isEmpty());
}

// An empty file (what a start on a full disk used to leave) gets the
// defaults as a missing one does; a start whose write of them fails reads
// the defaults all the same, leaves no empty file and says why.
TEST_F(InstallatieTest, LeegOfNietTeSchrijvenBestandGeeftDeStandaardwaarden)
{
    const QString bestand = Installatie::Bestandsnaam(map());
    {
        Schrijffout schijf(Schrijffout::Stap::Schrijven, ENOSPC);
        QString fout;
        const Installatie s = Installatie::Lezen(map(), &fout);
        EXPECT_EQ(s.FTP_Gebruiker, QStringLiteral("korvantech"));
        EXPECT_EQ(fout, QStringLiteral("Het bestand %1 kan niet worden opgeslagen: de schijf is vol.")
                            .arg(QDir::toNativeSeparators(bestand)));
        EXPECT_FALSE(QFile::exists(bestand));
    }

    {
        QFile f(bestand);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(QFileInfo(bestand).size(), 0);
    QString fout;
    const Installatie s = Installatie::Lezen(map(), &fout);
    EXPECT_TRUE(fout.isEmpty()) << fout.toStdString();
    EXPECT_EQ(s.FTP_Gebruiker, QStringLiteral("korvantech"));
    EXPECT_EQ(IniBestand::Lezen(bestand, QStringLiteral("Installatie"), QStringLiteral("FTP_Gebruiker"), {}),
              QStringLiteral("korvantech"));
    EXPECT_EQ(QFileInfo(bestand).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup |
                                                  QFile::WriteOther),
              QFile::Permissions());

    // The password command on an empty file writes the defaults with it.
    ASSERT_TRUE(QFile::resize(bestand, 0));
    QByteArray uitvoer;
    EXPECT_EQ(wachtwoordInstellen(map(), "geheim1234\ngeheim1234\n", uitvoer), 0) << uitvoer.constData();
    const Installatie na = Installatie::Lezen(map());
    EXPECT_TRUE(na.Toegangswachtwoord_Klopt(QStringLiteral("geheim1234")));
    EXPECT_EQ(IniBestand::Lezen(bestand, QStringLiteral("Installatie"), QStringLiteral("FTP_Map_Bestanden"), {}),
              QStringLiteral("httpdocs/meldora/files"));
}

// The lock goes with the process that held it, however it ended; while
// that process lives, the program folder stays locked.
TEST_F(InstallatieTest, SlotVervaltMetHetProcesDatHetHield)
{
    const QString slot = pad(QStringLiteral("talloaccount.lock"));
    QProcess houder;
    houder.start(QStringLiteral("flock"), {QStringLiteral("--no-fork"), slot, QStringLiteral("sleep"), QStringLiteral("60")});
    ASSERT_TRUE(houder.waitForStarted());
    // Wait until the other process holds the lock.
    bool bezet = false;
    for (int poging = 0; poging < 500 && !bezet; ++poging) {
        EnkeleInstantie proef(map());
        bezet = !proef.verkrijgen();
        if (!bezet)
            QThread::msleep(10);
    }
    ASSERT_TRUE(bezet);

    houder.kill();  // SIGKILL: no chance to clean up
    houder.waitForFinished();

    EnkeleInstantie nieuw(map());
    EXPECT_TRUE(nieuw.verkrijgen());
}

}  // namespace
