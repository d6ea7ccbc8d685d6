// The settings file behaves as the Windows profile functions did.
#include "common/Schrijffout.h"
#include "common/TalloTest.h"
#include "core/Utility.h"
#include "platform/IniBestand.h"
#include "platform/Tekenset.h"

#include <QDir>
#include <QFile>

#include <cerrno>

namespace {

// Each test works on talloaccount.ini in the test's own folder. schrijfRuw and ruw go round the
// code under test, so the exact bytes on disk can be set up and checked.
class IniTest : public TalloTest {
protected:
    QString bestand() const { return pad(QStringLiteral("talloaccount.ini")); }

    void schrijfRuw(const QByteArray& inhoud) const
    {
        QFile file(bestand());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(inhoud);
    }

    QByteArray ruw() const
    {
        QFile file(bestand());
        // A missing file reads as an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString lees(const char* sectie, const char* sleutel) const
    {
        // The default "?" marks a key that was not found. The Vraag case shows that a stored "?"
        // reads the same.
        return Utility::Lees_Ini(bestand(), QLatin1String(sectie), QLatin1String(sleutel), QStringLiteral("?"));
    }
};

TEST_F(IniTest, LeestWaardenVolgensDeRegels)
{
    // The input mixes CR LF line ends, a comment line, blanks around the key and the value, a
    // quoted value, byte 0x80 and a value of 300 characters.
    schrijfRuw("; instellingen van de klant\r\n"
               "[SETTINGS]\r\n"
               "backup=C:\\Backup\\\r\n"
               "Leeg=\r\n"
               "Vraag=?\r\n"
               "Aanhalingstekens=\"  met blanco  \"\r\n"
               "  Blanco =   waarde met blanco's   \r\n"
               "Euro=\x80 12\r\n"
               "Lang=" + QByteArray(300, 'x') + "\r\n"
               "[Exportbestand]\r\n"
               "Email=Waar\r\n");

    // Leeg expects an empty string rather than "?": an empty value still counts as present. Quotes
    // are stripped but keep the blanks inside them. Unquoted values are trimmed. Lang keeps only
    // 254 of its 300 characters. Names of sections and keys match regardless of case.
    const struct {
        const char* sectie;
        const char* sleutel;
        QString verwacht;
    } gevallen[] = {
        {"Settings", "Backup", QStringLiteral("C:\\Backup\\")},
        {"settings", "BACKUP", QStringLiteral("C:\\Backup\\")},
        {"Settings", "Leeg", QString()},
        {"Settings", "Vraag", QStringLiteral("?")},
        {"Settings", "Aanhalingstekens", QStringLiteral("  met blanco  ")},
        {"Settings", "Blanco", QStringLiteral("waarde met blanco's")},
        {"Settings", "Euro", QStringLiteral("\u20AC 12")},
        {"Settings", "Lang", QString(254, QLatin1Char('x'))},
        {"Settings", "Ontbreekt", QStringLiteral("?")},
        {"Exportbestand", "Email", QStringLiteral("Waar")},
        {"Ontbreekt", "Email", QStringLiteral("?")},
    };
    // Every case is checked twice: through Lees_Ini, which reads the file on each call, and
    // through this Inhoud, which parses it once. Both must give the same answer.
    const IniBestand::Inhoud inhoud(bestand());
    for (const auto& geval : gevallen) {
        EXPECT_EQ(lees(geval.sectie, geval.sleutel), geval.verwacht) << geval.sectie << "/" << geval.sleutel;
        EXPECT_EQ(inhoud.lezen(QLatin1String(geval.sectie), QLatin1String(geval.sleutel), QStringLiteral("?")),
                  geval.verwacht)
            << "eenmaal gelezen: " << geval.sectie << "/" << geval.sleutel;
    }
}

// Reading a missing file gives the default and does not create the file. The first write creates
// it with LF line ends.
TEST_F(IniTest, OntbrekendBestandGeeftStandaardEnSchrijvenMaaktHet)
{
    EXPECT_EQ(lees("Settings", "Backup"), QStringLiteral("?"));
    EXPECT_FALSE(QFile::exists(bestand()));
    ASSERT_TRUE(Utility::Schrijf_Ini(bestand(), QStringLiteral("Settings"), QStringLiteral("Backup"), QStringLiteral("/b/")));
    EXPECT_EQ(ruw(), QByteArray("[Settings]\nBackup=/b/\n"));
}

TEST_F(IniTest, SchrijvenHoudtPlaatsVolgordeEnCommentaar)
{
    schrijfRuw("; commentaar blijft\r\n"
               "[settings]\r\n"
               "Backup=/oud/\r\n"
               "\r\n"
               "[Exportbestand]\r\n"
               "EMAIL=Waar\r\n");
    ASSERT_TRUE(Utility::Schrijf_Ini(bestand(), QStringLiteral("Exportbestand"), QStringLiteral("Email"), QStringLiteral("Onwaar")));
    ASSERT_TRUE(Utility::Schrijf_Ini(bestand(), QStringLiteral("Settings"), QStringLiteral("DBLocation"), QStringLiteral("/db")));
    ASSERT_TRUE(Utility::Schrijf_Ini(bestand(), QStringLiteral("Nieuw"), QStringLiteral("Sleutel"), QStringLiteral("regel\r\nbreuk")));
    // All CR LF ends become LF. EMAIL and [settings] keep their spelling and place. DBLocation is
    // appended to its section, before the blank line. The new section goes at the end. The CR LF
    // inside the value becomes two spaces.
    EXPECT_EQ(ruw(), QByteArray("; commentaar blijft\n"
                                "[settings]\n"
                                "Backup=/oud/\n"
                                "DBLocation=/db\n"
                                "\n"
                                "[Exportbestand]\n"
                                "EMAIL=Onwaar\n"
                                "[Nieuw]\n"
                                "Sleutel=regel  breuk\n"));
}

// Several keys in one write give the file that writing them one by one gives.
TEST_F(IniTest, MeerdereSleutelsInEenKeer)
{
    const QByteArray begin("; commentaar\n[Settings]\nbackup=/oud/\n\n[Ander]\nX=1\n");
    const QList<QPair<QString, QString>> sleutels = {{QStringLiteral("Backup"), QStringLiteral("/nieuw/")},
                                                     {QStringLiteral("Export_Location"), QStringLiteral("/export/")},
                                                     {QStringLiteral("DBLocation"), QStringLiteral("/db")}};
    schrijfRuw(begin);
    // The return values are ignored here; this loop only builds the reference file.
    for (const auto& [sleutel, waarde] : sleutels)
        IniBestand::Schrijven(bestand(), QStringLiteral("settings"), sleutel, waarde);
    const QByteArray eenVoorEen = ruw();
    schrijfRuw(begin);
    // The list overload, given the section in lower case, must produce byte for byte what the
    // single writes produced.
    ASSERT_TRUE(IniBestand::Schrijven(bestand(), QStringLiteral("settings"), sleutels));
    EXPECT_EQ(ruw(), eenVoorEen);
    EXPECT_EQ(lees("Settings", "Export_Location"), QStringLiteral("/export/"));

    // A new section in a missing file.
    QFile::remove(bestand());
    ASSERT_TRUE(IniBestand::Schrijven(bestand(), QStringLiteral("Installatie"), sleutels));
    // A new section gets its keys in list order.
    EXPECT_EQ(ruw(), QByteArray("[Installatie]\nBackup=/nieuw/\nExport_Location=/export/\nDBLocation=/db\n"));
}

// A write that fails at any point, the last block included, keeps the file
// as it was and says so: the settings are never emptied.
TEST_F(IniTest, MisluktSchrijvenHoudtHetBestandEnZegtWaarom)
{
    const QByteArray begin("[Settings]\nBackup=/b/\nSMTP_Server=smtp.voorbeeld.nl\n[Exportbestand]\nEmail=Waar\n");
    schrijfRuw(begin);
    // The write fails at the first byte, after 10 bytes, and after as many bytes as the original
    // file holds, which covers the last block.
    for (const qint64 naBytes : {qint64(0), qint64(10), qint64(begin.size())}) {
        QString fout;
        {
            // The injected failure lasts only until the end of this block. ENOSPC yields the "disk
            // is full" message, with the file name in native separators.
            Schrijffout schijf(Schrijffout::Stap::Schrijven, ENOSPC, naBytes);
            EXPECT_FALSE(Utility::Schrijf_Ini(bestand(), QStringLiteral("Settings"), QStringLiteral("Email_Afzender"),
                                              QStringLiteral("kantoor@voorbeeld.nl"), &fout));
        }
        EXPECT_EQ(fout, QStringLiteral("Het bestand %1 kan niet worden opgeslagen: de schijf is vol.")
                            .arg(QDir::toNativeSeparators(bestand())));
        EXPECT_EQ(ruw(), begin) << naBytes;
    }
    {
        Schrijffout schijf(Schrijffout::Stap::Synchroniseren, EIO);
        EXPECT_FALSE(IniBestand::Schrijven(bestand(), QStringLiteral("Settings"),
                                           {{QStringLiteral("Backup"), QStringLiteral("/x/")}}));
    }
    EXPECT_EQ(ruw(), begin);
    // Hidden files are listed too, so a temporary file left behind by a failed write would show up
    // here.
    EXPECT_EQ(QDir(map()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("talloaccount.ini")});
}

// The euro sign, the curly quotes, e-acute and S-caron each map to one byte. A character outside
// the code page becomes "?", so the round trip holds only for text inside it.
TEST(Tekenset, Windows1252HeenEnTerug)
{
    const QString tekst = QStringLiteral("\u20AC \u201Ccaf\u00E9\u201D \u0160");
    // The literal is split after \x93 because otherwise "ca" would be read as more hex digits of
    // that escape.
    EXPECT_EQ(Tekenset::Naar_Windows1252(tekst), QByteArray("\x80 \x93" "caf\xE9\x94 \x8A"));
    EXPECT_EQ(Tekenset::Van_Windows1252(Tekenset::Naar_Windows1252(tekst)), tekst);
    EXPECT_EQ(Tekenset::Naar_Windows1252(QStringLiteral("\u4E2D")), QByteArray("?"));
}

}  // namespace
