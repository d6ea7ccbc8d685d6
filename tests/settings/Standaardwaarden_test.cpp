// The defaults' reads and writes without the window: look-ups, the export
// targets written on first use, and the save that updates or inserts.
#include "settings/Grootboekinstellingen.h"

#include "settings/Standaardwaarden.h"

namespace {

// The fixture reuses GrootboekinstellingenTest's setup, so the look-ups below read whatever
// ledger, list and VAT rows that fixture puts in place, and no window is opened.
class StandaardwaardenTest : public GrootboekinstellingenTest {};

TEST_F(StandaardwaardenTest, OpzoekenNeemtPatroontekensLetterlijk)
{
    // bron.vooruit is the look-ahead query of the ledger source; rijen binds the client number and
    // the prefix made by Begint_Met as its two parameters.
    const Vooruitzienveld::Bron bron = Standaardwaarden::Bron_Grootboek();
    const auto vooruit = [&bron](const char* begin) {
        return rijen(bron.vooruit, {Init::Klantnr, Vooruitzienveld::Begint_Met(QLatin1String(begin))});
    };
    ASSERT_FALSE(vooruit("8").isEmpty());
    EXPECT_TRUE(vooruit("8").first().endsWith(QStringLiteral("|8000|7|Omzet hoog"))) << vooruit("8").first().toStdString();
    // An underscore would match any single character as a LIKE pattern; getting no rows shows the
    // prefix is matched literally.
    EXPECT_TRUE(vooruit("_").isEmpty());
    // In the same way, "%" must not act as match-anything in a list look-ahead, while a real
    // prefix such as "Kw" is found.
    EXPECT_FALSE(Standaardwaarden::Lijst_Vooruit(QStringLiteral("Periode"), QStringLiteral("%")).has_value());
    EXPECT_TRUE(Standaardwaarden::Lijst_Enkel(QStringLiteral("Periode"), QStringLiteral("Kw")).has_value());
    // Grootboek_Exact needs the whole account number: 8100 is found, but its prefix 81 is not.
    EXPECT_TRUE(Standaardwaarden::Grootboek_Exact(8100).has_value());
    EXPECT_FALSE(Standaardwaarden::Grootboek_Exact(81).has_value());
    EXPECT_FALSE(Standaardwaarden::BTW_Exact(QStringLiteral("5")).has_value());
}

TEST_F(StandaardwaardenTest, ExportdoelenOpslaanEnOpnieuwOpslaan)
{
    // Emptying the ExactType list rows and every default row makes Exportdoelen start from
    // nothing, so it has to write its targets itself.
    db().uitvoeren(QStringLiteral("DELETE FROM tblLijst WHERE Naam = 'ExactType'"));
    db().uitvoeren(QStringLiteral("DELETE FROM tblDefault"));
    const QList<Standaardwaarden::Item> doelen = Standaardwaarden::Exportdoelen();
    ASSERT_EQ(doelen.size(), 6);
    EXPECT_EQ(doelen[5].tekst, QStringLiteral("Tallo Account Server"));
    // A second call still returns six, so targets written on the first call are not inserted
    // again.
    EXPECT_EQ(Standaardwaarden::Exportdoelen().size(), 6);

    Standaardwaarden::Opslag opslag;
    // One journal type per dagboeken slot; slot 2 ("K") gets the non-default period settings that
    // are read back below.
    const char* const typen[] = {"V", "I", "K", "B", "G"};
    for (int i = 0; i < 5; ++i)
        opslag.dagboeken[i].dagboektype = QLatin1String(typen[i]);
    opslag.dagboeken[2].periode = 3;
    opslag.dagboeken[2].periodeStart = 1;
    opslag.dagboeken[2].boekjaarAfw = true;
    opslag.aangifte = 2;
    opslag.exactType = 3;
    opslag.emailAdres = QStringLiteral("kantoor@voorbeeld.nl");
    // Saving twice, with exactType changed in between, checks that the second save updates the
    // existing rows instead of adding new ones.
    Standaardwaarden::Opslaan(opslag);
    opslag.exactType = 1;
    Standaardwaarden::Opslaan(opslag);

    const auto kas = Standaardwaarden::Lezen(QStringLiteral("K"));
    ASSERT_TRUE(kas.has_value());
    EXPECT_EQ(kas->periode.toInt(), 3);
    EXPECT_EQ(kas->boekjaarAfw.toInt(), 1);
    EXPECT_EQ(kas->exactType.toInt(), 1);
    // "A" reads the row whose periode carries opslag.aangifte, 2 here.
    EXPECT_EQ(Standaardwaarden::Lezen(QStringLiteral("A"))->periode.toInt(), 2);
    EXPECT_EQ(Standaardwaarden::Lezen(QStringLiteral("E"))->emailAdres.toString(), QStringLiteral("kantoor@voorbeeld.nl"));
    // Five journal rows plus "A" and "E" make 7; an insert on the second save would raise the
    // count.
    EXPECT_EQ(rijen(QStringLiteral("SELECT COUNT(*) FROM tblDefault")), QStringList{QStringLiteral("7")});
}

}  // namespace
