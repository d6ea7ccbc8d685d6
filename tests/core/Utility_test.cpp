// Key filters, combo look-up, file operations and export text cleaning.
#include "common/TalloTest.h"
#include "core/Init.h"
#include "core/Utility.h"

#include <QComboBox>
#include <QFile>

namespace {

// Alleen_Cijfers passes the digits and backspace (8) through as their key code and turns every
// other key in the table into 0. Geen_Invoer turns each of these keys into 0.
TEST(Utility, SleutelFilters)
{
    const struct {
        char toets;
        short verwacht;
    } gevallen[] = {{'7', '7'}, {'0', '0'}, {'9', '9'}, {'\b', 8}, {'a', 0}, {'.', 0}, {'-', 0}, {',', 0}};
    for (const auto& geval : gevallen) {
        EXPECT_EQ(Utility::Alleen_Cijfers(geval.toets), geval.verwacht) << geval.toets;
        EXPECT_EQ(Utility::Geen_Invoer(geval.toets), 0);
    }
}

// The index of the first item whose data equals the value: -1 when the list is empty or nothing
// matches.
TEST(Utility, ZoekIndexItemData)
{
    QComboBox lijst;
    EXPECT_EQ(Utility::Zoek_Index_ItemData(&lijst, 5), -1);
    lijst.addItem(QStringLiteral("a"), 5);
    lijst.addItem(QStringLiteral("b"), 9);
    lijst.addItem(QStringLiteral("c"), 9);
    // Items 1 and 2 both carry 9; the lower index wins.
    EXPECT_EQ(Utility::Zoek_Index_ItemData(&lijst, 9), 1);
    EXPECT_EQ(Utility::Zoek_Index_ItemData(&lijst, 4), -1);
}

TEST(Utility, ExportTekstSchoonmaken)
{
    // Cutting to 25 characters would leave the blank at the end. The expected result below is the
    // first 24 letters, without it.
    const QString dertig = QStringLiteral("abcdefghijklmnopqrstuvwx yzABC");  // blank at position 25
    ASSERT_EQ(dertig.size(), 30);
    const struct {
        QString (*functie)(const QString&);
        QString in;
        QString uit;
    } gevallen[] = {
        {+[](const QString& t) { return Utility::Tekst_Exportveld(t); }, QStringLiteral("Een\r\nTwee\tDrie  , 'x' "),
         QStringLiteral("EenTwee Drie  , 'x' ")},
        {Utility::Tekst_Export, QStringLiteral("twee\r\nwoorden"), QStringLiteral("tweewoorden")},
        {Utility::Tekst_Export, QStringLiteral("met\t tab\tin"), QStringLiteral("met tab in")},
        {Utility::Tekst_Export, QStringLiteral("Jansen, Piet"), QStringLiteral("Jansen  Piet")},
        {Utility::Tekst_Export, QStringLiteral("a , b"), QStringLiteral("a   b")},
        {Utility::Tekst_Export, QStringLiteral("'woord'"), QStringLiteral("woord")},
        {Utility::Tekst_Export, QStringLiteral("veel    blanco"), QStringLiteral("veel blanco")},
        {Utility::Tekst_Export_25, dertig, dertig.left(24)},
        {Utility::Tekst_Export_25, QStringLiteral("kort"), QStringLiteral("kort")},
        {Utility::Tekst_Export_25, QStringLiteral("abcdefghijklmnopqrstuvwx,yz"), QStringLiteral("abcdefghijklmnopqrstuvwx")},
        {Utility::Tekst_Export_40, QString(50, QLatin1Char('x')), QString(40, QLatin1Char('x'))},
        {Utility::Tekst_Export_80, QString(90, QLatin1Char('y')), QString(80, QLatin1Char('y'))},
    };
    // Every case is tried even if an earlier one fails, and the input is printed with a failure.
    for (const auto& geval : gevallen)
        EXPECT_EQ(geval.functie(geval.in), geval.uit) << geval.in.toStdString();
}

class BestandenTest : public TalloTest {};

TEST_F(BestandenTest, BestandsbewerkingenVolgensHunAfspraken)
{
    const QString map = pad(QStringLiteral("nieuw"));
    // Map_Aanmaken gives false for an existing folder and for a path whose parent folder is
    // missing. Map_Bestaat then confirms the folder it did create.
    EXPECT_TRUE(Utility::Map_Aanmaken(map));
    EXPECT_FALSE(Utility::Map_Aanmaken(map));  // exists
    EXPECT_FALSE(Utility::Map_Aanmaken(pad(QStringLiteral("a/b"))));  // one level only
    EXPECT_TRUE(Utility::Map_Bestaat(map));

    const QString bron = pad(QStringLiteral("bron.txt"));
    const QString doel = pad(QStringLiteral("doel.txt"));
    QFile f(bron);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("nieuw");
    f.close();
    QFile d(doel);
    ASSERT_TRUE(d.open(QIODevice::WriteOnly));
    d.write("oud en langer");
    d.close();

    // The target is longer than the source. Reading back only "nieuw" shows the copy replaces the
    // whole file and leaves no old tail.
    Utility::Bestand_Kopieren(bron, doel);
    QFile gelezen(doel);
    ASSERT_TRUE(gelezen.open(QIODevice::ReadOnly));
    EXPECT_EQ(gelezen.readAll(), QByteArray("nieuw"));

    // Deleting a missing file throws BestandFout, while the "if present" variant quietly does
    // nothing.
    EXPECT_THROW(Utility::Bestand_Verwijderen(pad(QStringLiteral("ontbreekt"))), BestandFout);
    EXPECT_NO_THROW(Utility::Bestand_Verwijderen_Indien_Aanwezig(pad(QStringLiteral("ontbreekt"))));
    // The target is made read-only for its owner; the "if present" delete still removes it.
    QFile::setPermissions(doel, QFile::ReadOwner);
    Utility::Bestand_Verwijderen_Indien_Aanwezig(doel);
    EXPECT_FALSE(Utility::Bestand_Bestaat(doel));
    Utility::Bestand_Verwijderen(bron);
    EXPECT_FALSE(Utility::Bestand_Bestaat(bron));
}

TEST_F(BestandenTest, FtpAccountUitDeInstallatie)
{
    // The FTP getters answer from Init::Installatie_Instellingen, so it is first read from the
    // test folder. The server setting there comes back empty.
    Init::Installatie_Instellingen = Installatie::Lezen(map());
    EXPECT_EQ(Utility::FTP_Gebruiker(), QStringLiteral("korvantech"));
    EXPECT_EQ(Utility::FTP_Wachtwoord(), QStringLiteral("4Kw81v"));
    EXPECT_EQ(Utility::FTP_Map_Bestanden(), QStringLiteral("httpdocs/meldora/files"));
    EXPECT_EQ(Utility::FTP_Server(), QString());
}

}  // namespace
