// Lines, fields and numbers of the master-data files.
#include "common/TalloTest.h"
#include "data/Import_Bestand.h"

#include <QFile>

namespace {

using Importbestand::Getal;
using Importbestand::Regels_Splitsen;
using Importbestand::Velden;

TEST(ImportBestand, RegeleindenCrLfEnCrLf)
{
    const QStringList abc = {"a", "b", "c"};
    EXPECT_EQ(Regels_Splitsen("a\r\nb\r\nc\r\n"), abc);
    EXPECT_EQ(Regels_Splitsen("a\nb\nc"), abc);
    EXPECT_EQ(Regels_Splitsen("a\rb\rc\r"), abc);
    EXPECT_EQ(Regels_Splitsen("a\rb\nc"), abc);
    // Empty lines stay lines, so line numbers are right in messages.
    EXPECT_EQ(Regels_Splitsen("a\r\n\r\nb"), (QStringList{"a", "", "b"}));
    EXPECT_EQ(Regels_Splitsen("a\r\r\nb"), (QStringList{"a", "", "b"}));
    EXPECT_EQ(Regels_Splitsen("a\n\n"), (QStringList{"a", ""}));
    EXPECT_TRUE(Regels_Splitsen("").isEmpty());
}

TEST(ImportBestand, VeldenMetAanhalingstekens)
{
    struct Geval {
        const char* regel;
        QStringList velden;
    };
    const Geval gevallen[] = {
        {"1000, Kas ,0", {"1000", "Kas", "0"}},
        {"1000,Kas,", {"1000", "Kas", ""}},
        {"", {""}},
        {"\"100\",\"Bakker, J.\",\"12\"", {"100", "Bakker, J.", "12"}},
        {"100, \"Bakker\" ,12", {"100", "Bakker", "12"}},
        {"100,\"Cafe \"\"De Hoek\"\"\"", {"100", "Cafe \"De Hoek\""}},
        // Quotes that do not enclose a field are part of it.
        {"100,Cafe \"De Hoek\"", {"100", "Cafe \"De Hoek\""}},
        {"100,\"Bakkerij \"De Korenschoof\"\"", {"100", "Bakkerij \"De Korenschoof\""}},
        {"100,'t Hoekje", {"100", "'t Hoekje"}},
        {"100,\"open", {"100", "open"}},
        // A ";" line read with ",": its first field is no number.
        {"100;Jansen, Piet", {"100;Jansen", "Piet"}},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(Velden(QString::fromLatin1(g.regel), QLatin1Char(',')), g.velden) << g.regel;
}

TEST(ImportBestand, Getallen)
{
    EXPECT_EQ(Getal("12"), 12.0);
    EXPECT_EQ(Getal(" -3 "), -3.0);
    EXPECT_EQ(Getal("+7"), 7.0);
    EXPECT_EQ(Getal("2,00"), 2.0);
    EXPECT_EQ(Getal("1.5"), 1.5);
    EXPECT_EQ(Getal(",5"), 0.5);
    for (const char* geen : {"", " ", "-", "abc", "1e3", "1.000,00", "1 000", "12a", "0x10"})
        EXPECT_FALSE(Getal(QString::fromLatin1(geen))) << geen;

    EXPECT_EQ(Importbestand::Geheel_Getal("0100"), 100);
    EXPECT_EQ(Importbestand::Geheel_Getal("2,00"), 2);
    EXPECT_FALSE(Importbestand::Geheel_Getal("2,5"));
}

class ImportBestandLezen : public TalloTest {
protected:
    QString bestand(const QByteArray& inhoud) const
    {
        QFile f(pad(QStringLiteral("b.csv")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
        return f.fileName();
    }
};

TEST_F(ImportBestandLezen, Windows1252OfUtf8MetBom)
{
    EXPECT_EQ(Importbestand::Regels_Lezen(bestand("1,Caf\xE9 \x80\x92s\r\n")), QStringList{"1,Café €’s"});
    EXPECT_EQ(Importbestand::Regels_Lezen(bestand("\xEF\xBB\xBF" "1,Caf\xC3\xA9\n")), QStringList{"1,Café"});
    EXPECT_FALSE(Importbestand::Regels_Lezen(pad(QStringLiteral("geen.csv"))));
    EXPECT_FALSE(Importbestand::Regels_Lezen(map()));
}

}  // namespace
