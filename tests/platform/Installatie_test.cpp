#include "common/TalloTest.h"
#include "platform/EnkeleInstantie.h"
#include "platform/IniBestand.h"
#include "platform/Installatie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
    EXPECT_EQ(IniBestand::Lezen(bestand, QStringLiteral("Installatie"), QStringLiteral("FTP_Gebruiker"), {}),
              QStringLiteral("korvantech"));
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
    const Installatie s = Installatie::Lezen(map());
    EXPECT_TRUE(s.Server_Installatie);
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
    EnkeleInstantie elders(pad(QStringLiteral("andere")));
    QDir().mkpath(pad(QStringLiteral("andere")));
    EXPECT_TRUE(elders.verkrijgen());
}

}  // namespace
