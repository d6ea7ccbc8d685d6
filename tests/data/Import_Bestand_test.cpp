// Lines, fields and numbers of the master-data files.
#include "common/TalloTest.h"
#include "data/Import_Bestand.h"
#include "platform/Tekenset.h"

#include <QFile>

#include <cmath>
#include <cstring>
#include <random>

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

// An amount is taken as the file writes it or not at all: a third decimal
// would be rounded away, and three digits after a point or comma may be a
// group of thousands. Zeros beyond that change nothing.
TEST(ImportBestand, BedragMetMeerDanTweeDecimalen)
{
    const struct {
        const char* tekst;
        std::optional<double> bedrag;  // nullopt: refused
    } gevallen[] = {
        {"12.345", std::nullopt},   {"12,345", std::nullopt},  {"0.005", std::nullopt},
        {"1.234", std::nullopt},    {"-1.234", std::nullopt},  {"12.500", std::nullopt},
        {"12,000", std::nullopt},   {"0.000", std::nullopt},   {"12.5001", std::nullopt},
        {"12.34567", std::nullopt}, {",125", std::nullopt},    {" 12.345 ", std::nullopt},
        {"12.5000", 12.5},          {"12,0000", 12.0},         {"-12.340000", -12.34},
        {"12.34", 12.34},           {"12,5", 12.5},            {"12", 12.0},
        {"12.", 12.0},              {",05", 0.05},             {" -0.01 ", -0.01},
    };
    for (const auto& g : gevallen) {
        const QString tekst = QString::fromLatin1(g.tekst);
        EXPECT_EQ(Importbestand::Bedrag(tekst), g.bedrag) << g.tekst;
        if (!g.bedrag) {
            EXPECT_EQ(Importbestand::Bedrag_Reden(QStringLiteral("het bedrag"), tekst, tekst),
                      QStringLiteral("het bedrag \"%1\" heeft meer dan twee decimalen").arg(tekst.trimmed()))
                << g.tekst;
        }
    }
    // The other reasons keep their precedence.
    EXPECT_EQ(Importbestand::Bedrag_Reden(QStringLiteral("het bedrag"), QStringLiteral("12.3.45"),
                                          QStringLiteral("12.3.45")),
              QStringLiteral("het bedrag \"12.3.45\" is geen bedrag"));
    EXPECT_EQ(Importbestand::Bedrag_Reden(QStringLiteral("het bedrag"), QStringLiteral("99999999999999.999"),
                                          QStringLiteral("99999999999999.999")),
              QStringLiteral("het bedrag \"99999999999999.999\" is te groot"));
}

// The number reading as it was before the common forms got their own fast
// reading: the text checked, then converted by Qt.
std::optional<double> getalZoalsVroeger(const QString& tekst)
{
    const QString t = tekst.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
        ++i;
    int cijfers = 0;
    bool scheiding = false;
    for (; i < n; ++i) {
        const QChar c = t.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ++cijfers;
        else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !scheiding)
            scheiding = true;
        else
            return std::nullopt;
    }
    if (cijfers == 0)
        return std::nullopt;
    QString punt = t;
    punt.replace(QLatin1Char(','), QLatin1Char('.'));
    bool goed = false;
    const double waarde = punt.toDouble(&goed);
    if (!goed || !std::isfinite(waarde))
        return std::nullopt;
    return waarde;
}

// Equal to the last bit, so -0 is told from 0.
bool zelfde(std::optional<double> a, std::optional<double> b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || std::memcmp(&*a, &*b, sizeof(double)) == 0;
}

TEST(ImportBestand, GetallenZoalsVroeger)
{
    const char* const gevallen[] = {
        "0", "-0", "+0", "0,00", "-0,00", "-0.0", "00012", "1", "-1", "12,34", "-12,34", "12.34", "1234567,89",
        "0,1", "0,2", "0,3", "0.7", "1,005", "2,675", "1,15", "0,000001", "999999999999,99", "9999999999999,99",
        "123456789012345", "1234567890123456", "12345678901234567890", "0,123456789012345",
        "0,1234567890123456", "0,0000000000000000000001", "0,00000000000000000000001", "1,00000000000000000000000",
        "000000000000000000001,5", "4503599627370497", "9007199254740993", "0,30000000000000004",
        "12,", "12.", ",5", ".5", "-,5", "+", "-", ",", "", " 12,50", "12,50 ", "\t7", "1,2,3", "1.2,3", "1e5",
        "12a", "--1", "+-1", "١٢", "１２", "12 34", "0x1A", "inf", "nan",
    };
    for (const char* g : gevallen) {
        const QString t = QString::fromUtf8(g);
        EXPECT_TRUE(zelfde(Getal(t), getalZoalsVroeger(t))) << g;
    }
    // Amounts and numbers as the files write them, of every length.
    std::mt19937_64 kans(20);
    for (int i = 0; i < 200000; ++i) {
        QString t;
        if (kans() % 3 == 0)
            t += kans() % 2 ? u'-' : u'+';
        const int voor = int(kans() % 18), na = int(kans() % 6 == 0 ? kans() % 25 : kans() % 4);
        for (int k = 0; k < voor; ++k)
            t += QChar(char16_t(u'0' + (k == 0 && kans() % 2 ? 0 : kans() % 10)));
        if (na > 0 || kans() % 8 == 0)
            t += kans() % 2 ? u',' : u'.';
        for (int k = 0; k < na; ++k)
            t += QChar(char16_t(u'0' + kans() % 10));
        ASSERT_TRUE(zelfde(Getal(t), getalZoalsVroeger(t))) << qPrintable(t);
    }
}

// Only Unicode's control characters become blanks: the two ranges of them
// up to their edges, and nothing else (a non-breaking space, a format
// character, a line separator).
TEST(ImportBestand, StuurtekensWordenBlanken)
{
    const struct {
        char16_t teken;
        bool stuurteken;
    } gevallen[] = {
        {0x01, true},   {0x09, true},   {0x1F, true},  {0x20, false},   {0x7E, false},  {0x7F, true},
        {0x85, true},   {0x9F, true},   {0xA0, false}, {0x200B, false}, {0x2028, false}, {0xFEFF, false},
    };
    for (const auto& g : gevallen) {
        const QString tekst = QStringLiteral("a") + QChar(g.teken) + QStringLiteral("b");
        EXPECT_EQ(Importbestand::Zonder_Stuurtekens(tekst), g.stuurteken ? QStringLiteral("a b") : tekst)
            << int(g.teken);
    }
}

TEST(ImportBestand, Windows1252)
{
    // Every byte: Latin-1, except 0x80-0x9F where the code page has a
    // character (five positions it leaves unused stay as they are).
    QByteArray alle;
    for (int b = 0; b < 256; ++b)
        alle += char(b);
    const QString tekst = Tekenset::Van_Windows1252(alle);
    ASSERT_EQ(tekst.size(), 256);
    const char16_t hoog[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                               0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(tekst.at(b).unicode(), b >= 0x80 && b <= 0x9F ? hoog[b - 0x80] : char16_t(b)) << b;
    EXPECT_FALSE(Tekenset::Van_Windows1252(QByteArray()).isNull());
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

// UTF-8 without a byte-order mark is UTF-8 when the whole file is: a line
// of Windows-1252 anywhere makes every line Windows-1252, also the lines
// before it that looked like UTF-8. The end-of-file mark Ctrl-Z after the
// last line is no part of the text.
TEST(ImportBestand, Utf8ZonderMerkEnHetEindeVanBestandTeken)
{
    const struct {
        QByteArray bytes;
        QStringList regels;
    } gevallen[] = {
        {"1,Caf\xC3\xA9\xE2\x82\xAC\xC3\xAB\xC3\xBC\xC3\x9F\r\n", {"1,Café€ëüß"}},
        {"a\r\n1,Caf\xC3\xA9\r\n2,\xF0\x9F\x98\x80\r\n", {"a", "1,Café", "2,\U0001F600"}},
        // A mark past the first line is a character, as with the mark.
        {"\xC3\xA9\n\xEF\xBB\xBFx\n", {"é", QStringLiteral("\uFEFFx")}},
        // Windows-1252 after lines that read as UTF-8.
        {"1,Caf\xC3\xA9\r\n2,Caf\xE9\r\n", {"1,CafÃ©", "2,Café"}},
        {"x\n\xEF\xBB\xBF\n\xE9", {"x", "ï»¿", "é"}},
        // Byte sequences that UTF-8 does not allow.
        {"\xC0\xAF\n", {"À¯"}},
        {"\xED\xA0\x80\n", {"í\u00A0€"}},
        {"\xC3\r\n\xA9\r\n", {"Ã", "©"}},
        // Ctrl-Z on a line of its own, after the last line, once.
        {"a\r\nb\r\n\x1A", {"a", "b"}},
        {"a\r\nb\x1A", {"a", "b"}},
        {"a\r\nb\x1A\r\n", {"a", "b"}},
        {"a\r\n\r\n\x1A", {"a", ""}},
        {"\x1A", {}},
        {"a\x1A\x1A", {"a\x1A"}},
        {"a\x1A\r\nb", {"a\x1A", "b"}},
        {"\xEF\xBB\xBF" "a\r\n\x1A", {"a"}},
        {"Caf\xE9\r\n\x1A", {"Café"}},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(Importbestand::Regels_Decoderen(g.bytes), g.regels) << g.bytes.toHex().constData();
}

// The lines as the whole file decoded at once and then cut gives them.
QStringList regelsZoalsVroeger(const QByteArray& inhoud)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    QStringList regels = inhoud.startsWith(bom)    ? Regels_Splitsen(QString::fromUtf8(inhoud.mid(bom.size())))
                         : QByteArrayView(inhoud).isValidUtf8() ? Regels_Splitsen(QString::fromUtf8(inhoud))
                                                                : Regels_Splitsen(Tekenset::Van_Windows1252(inhoud));
    if (!regels.isEmpty() && regels.last().endsWith(QChar(0x1A))) {
        regels.last().chop(1);
        if (regels.last().isEmpty())
            regels.removeLast();
    }
    return regels;
}

TEST_F(ImportBestandLezen, RegelsPerBlokZoalsHetHeleBestand)
{
    // The file is read in blocks of 256 KB: line ends and lines that fall
    // on a block's edge, CR LF split over two blocks included.
    const qsizetype blok = 256 * 1024;
    std::vector<QByteArray> bestanden = {
        "", "\r", "\n", "\r\n", "a", "a\r", "a\r\r\nb", "\r\n\r\nx\n\n", "\xEF\xBB\xBF", "\xEF\xBB\xBF\r\n",
        "\xEF\xBB", "\xEF\xBB\xBF" "a\xE2\x82\nb\xC3\r\xA9\xF0\x9F\x98\n\xEF\xBB\xBF" "c", "x\xEF\xBB\xBF",
        QByteArray("\x80\x81\x9F\xFF\x00\r\n\x1A", 8),
    };
    for (const char* rand : {"\r\n", "\r", "\n", "ab"}) {
        for (qsizetype verschuiving : {-2, -1, 0, 1}) {
            QByteArray b(blok + verschuiving, 'x');
            b += rand;
            b += "staart";
            bestanden.push_back(b);
            bestanden.push_back("\xEF\xBB\xBF" + b + "\r\n");
        }
    }
    // Random files of the characters that matter, some of several blocks.
    std::mt19937 kans(1252);
    const QByteArray tekens("ab \r\n\r\n\x80\x92\xE9\xC3\xA9\xE2\x82\xAC\xEF\xBB\xBF\x00", 19);
    for (int i = 0; i < 60; ++i) {
        QByteArray b = i % 3 == 0 ? QByteArray("\xEF\xBB\xBF") : QByteArray();
        const qsizetype lengte = i % 10 == 0 ? 3 * blok + qsizetype(kans() % 1000) : qsizetype(kans() % 300);
        while (b.size() < lengte)
            b += kans() % 4 == 0 ? tekens.at(qsizetype(kans() % quint32(tekens.size()))) : char('a' + kans() % 26);
        bestanden.push_back(b);
    }
    for (const QByteArray& b : bestanden) {
        const std::optional<QStringList> regels = Importbestand::Regels_Lezen(bestand(b));
        ASSERT_TRUE(regels);
        ASSERT_EQ(*regels, regelsZoalsVroeger(b)) << b.left(40).toHex().constData();
        // An empty line is an empty text, not a missing one.
        for (const QString& regel : *regels)
            ASSERT_FALSE(regel.isNull());
    }
}

}  // namespace
