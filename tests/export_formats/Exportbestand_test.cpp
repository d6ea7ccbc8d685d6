// The frame of the journal writers: the writer table, the answers of the
// unsupported targets, the empty period, the file name and folder, and the
// shift of period and year to the financial year.
#include "ExportTest.h"

#include "export/formats/Export_Exact.h"
#include "platform/Locale.h"

#include <QFileInfo>

#include <cmath>
#include <cstring>
#include <iomanip>
#include <limits>
#include <random>
#include <vector>

using namespace Export;

namespace {

using ExportbestandTest = ExportTest;

TEST_F(ExportbestandTest, ExcelEnSnelStartMeldenDatZeNietWordenOndersteund)
{
    regel({{"Dagboektype", "V"}, {"Boekstuknr", 1}, {"Datum", "2012-03-01"}, {"Omschrijving", "x"}});
    const struct {
        int type;
        Groep groep;
        QString tekst;
    } gevallen[] = {
        {4, Groep::Verkoop_Inkoop, "Excel"},
        {4, Groep::Kas_Bank_Giro, "Excel"},
        {6, Groep::Verkoop_Inkoop, "SnelStart"},
        {6, Groep::Kas_Bank_Giro, "SnelStart"},
    };
    for (const auto& g : gevallen) {
        meldingen.berichten.clear();
        // An empty path means no file was written.
        EXPECT_EQ(Exporteren(g.type, g.groep, maand("V", 3, "Maart")), QString());
        ASSERT_EQ(meldingen.berichten.size(), 1);
        EXPECT_EQ(meldingen.berichten[0].tekst, "De Export naar " + g.tekst
                                                    + " formaat wordt op dit moment nog niet ondersteud.Neem contact "
                                                      "op met KORVAN Technology B.V..");
        EXPECT_EQ(meldingen.berichten[0].stijl, Melding::Stijl::Informatie);
        EXPECT_EQ(meldingen.berichten[0].titel, "Tallo Account Client 2012");
    }
    // Neither unsupported target leaves a csv in the program folder.
    EXPECT_TRUE(QDir(Init::Map_Programma).entryList({"*.csv"}).isEmpty());
}

TEST_F(ExportbestandTest, EenDoelBuitenDeTabelHeeftGeenSchrijver)
{
    regel({{"Dagboektype", "V"}, {"Boekstuknr", 1}, {"Datum", "2012-03-01"}, {"Omschrijving", "x"}});
    // Targets outside the table (-1, 7 and 99) have no writer, and Exporteren then returns an
    // empty path without showing any message.
    for (int type : {-1, 7, 99}) {
        EXPECT_EQ(Schrijver_Van(type, Groep::Verkoop_Inkoop), nullptr);
        EXPECT_EQ(Exporteren(type, Groep::Kas_Bank_Giro, maand("B", 3, "Maart")), QString());
    }
    EXPECT_TRUE(meldingen.berichten.isEmpty());
    EXPECT_EQ(Schrijver_Van(0, Groep::Verkoop_Inkoop), &Export_Exact_Verkoop);
    EXPECT_EQ(Schrijver_Van(1, Groep::Kas_Bank_Giro), &Export_Globe_Kas_Bank_Giro);
    EXPECT_EQ(Schrijver_Van(5, Groep::Verkoop_Inkoop), &Export_Server_Verkoop);
}

TEST_F(ExportbestandTest, EenLegePeriodeMeldtHetPerDagboekEnLaatEenOudBestandStaan)
{
    const QString oud = Init::Map_Programma + "000012_V_BAKKER_Maart2012.csv";
    {
        QFile f(oud);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("oud");
    }
    // A line of another month, another journal and another administration.
    regel({{"Dagboektype", "V"}, {"Boekstuknr", 1}, {"Datum", "2012-04-01"}, {"Omschrijving", "x"}});
    regel({{"Dagboektype", "I"}, {"Boekstuknr", 1}, {"Datum", "2012-03-01"}, {"Omschrijving", "x"}});
    regel({{"Dagboektype", "V"}, {"Boekstuknr", 1}, {"Datum", "2012-03-01"}, {"Omschrijving", "x"}, {"Klantnr", 13}});

    const struct {
        QString type;
        QString tekst;
    } gevallen[] = {
        {"V", "Er zijn geen Verkoopfacturen voor het Verkoopboek aanwezig in de opgegeven Periode."},
        {"K", "Er zijn geen Kasboek - Boekstuknummers voor het Kasboek aanwezig in de opgegeven Periode."},
        {"B", "Er zijn geen Bankafschriftnummers voor het Bankboek aanwezig in de opgegeven periode."},
        {"G", "Er zijn geen Afschriftnummers voor het Giroboek aanwezig in de opgegeven periode."},
    };
    for (const auto& g : gevallen) {
        meldingen.berichten.clear();
        // The sales journal V uses the sales and purchase group, while K, B and G use the cash,
        // bank and giro group.
        const Groep groep = g.type == "V" ? Groep::Verkoop_Inkoop : Groep::Kas_Bank_Giro;
        // Each of the three targets 0, 1 and 5 reports the empty period once, which is why three
        // messages are expected; only the first one's text, style and title are checked.
        for (int type : {0, 1, 5}) {
            EXPECT_EQ(Exporteren(type, groep, maand(g.type, 3, "Maart")), QString());
        }
        ASSERT_EQ(meldingen.berichten.size(), 3);
        EXPECT_EQ(meldingen.berichten[0].tekst, g.tekst);
        EXPECT_EQ(meldingen.berichten[0].stijl, Melding::Stijl::Informatie);
        EXPECT_EQ(meldingen.berichten[0].titel, "Tallo Account Client 2012");
    }
    meldingen.berichten.clear();
    db().uitvoeren("DELETE FROM tblKop WHERE Dagboektype = 'I'");
    EXPECT_EQ(Exporteren(0, Groep::Verkoop_Inkoop, maand("I", 3, "Maart")), QString());
    EXPECT_EQ(meldingen.teksten(),
              QStringList{"Er zijn geen Inkoopfacturen voor het Inkoopboek aanwezig in de opgegeven Periode."});
    // An empty period leaves the older file of the same name untouched.
    EXPECT_EQ(inhoud(oud), "oud");

    meldingen.berichten.clear();
    // Journal type A gets no message at all.
    Melding_Geen_Boekingen("A");
    EXPECT_TRUE(meldingen.berichten.isEmpty());
}

TEST_F(ExportbestandTest, BestandsnaamNaarKlantnrDagboekCodePeriodeEnJaar)
{
    // As these cases show, the code is the name in upper case without its spaces, kept to at most
    // six letters: "  Bakkerij de Vries " becomes BAKKER.
    EXPECT_EQ(Administratie_Code("  Bakkerij de Vries "), "BAKKER");
    EXPECT_EQ(Administratie_Code("a b c"), "ABC");

    // A base name is the client number padded to six digits, the journal type, the code, the
    // period text and the year. A quarter reads "Kwartaal 1", and a numeric month "3" is padded to
    // "03". A client number of seven digits is kept whole.
    EXPECT_EQ(Basisnaam(maand("V", 3, "Maart")), "000012_V_BAKKER_Maart2012");
    EXPECT_EQ(Basisnaam(kwartaal("B", 1)), "000012_B_BAKKER_Kwartaal 12012");
    EXPECT_EQ(Basisnaam(jaar("K")), "000012_K_BAKKER_2012");
    Exportvraag v = maand("V", 3, "3");
    EXPECT_EQ(Basisnaam(v), "000012_V_BAKKER_032012");
    Init::Klantnr = 1234567;
    EXPECT_EQ(Basisnaam(jaar("K")), "1234567_K_BAKKER_2012");
    Init::Klantnr = 3;
    EXPECT_EQ(Basisnaam(jaar("K")), "000003_K_BAKKER_2012");
}

// Only a server installation without mail delivery writes to Map_Export; every other case writes
// to the program folder.
TEST_F(ExportbestandTest, DeMapHangtAfVanServerEnEmail)
{
    Init::Map_Export = map() + "/Export/";
    Init::Map_Programma = map() + "/";
    const struct {
        bool server, email;
        QString map;
    } gevallen[] = {
        {false, false, map() + "/"},
        {false, true, map() + "/"},
        {true, true, map() + "/"},
        {true, false, map() + "/Export/"},
    };
    for (const auto& g : gevallen) {
        Init::Server_Installatie = g.server;
        Init::Exportbestand_Email = g.email;
        EXPECT_EQ(Exportmap(), g.map);
    }
}

TEST_F(ExportbestandTest, PeriodenAlsDatumbereiken)
{
    // Kind "1" is a month, so February 2012 ends on the 29th. Kind "2" is a quarter, so quarter 4
    // runs from October to December. Kind "3" covers the whole year, whatever the number.
    auto p = Periode_Van("1", 2, 2012);
    EXPECT_EQ(p.van, QDate(2012, 2, 1));
    EXPECT_EQ(p.tot, QDate(2012, 2, 29));
    p = Periode_Van("2", 4, 2012);
    EXPECT_EQ(p.van, QDate(2012, 10, 1));
    EXPECT_EQ(p.tot, QDate(2012, 12, 31));
    p = Periode_Van("3", 0, 2012);
    EXPECT_EQ(p.van, QDate(2012, 1, 1));
    EXPECT_EQ(p.tot, QDate(2012, 12, 31));
}

// Without a defaults row, or with start 1, month 3 stays period 3 of 2012. With start 4, month 3
// becomes period 12 of 2011, month 4 becomes period 1 and month 12 becomes period 9. When
// afwijkend is set, the year stays 2012. With start 2, quarter 1 becomes period 12 of 2011 and
// quarter 3 becomes period 2.
TEST_F(ExportbestandTest, VerschuivingNaarHetBoekjaar)
{
    const struct {
        int soort;  // 1 month, 2 quarter
        int start;  // -1: no defaults row
        bool afwijkend;
        int nummer;
        int periode;
        QString jaar;
    } gevallen[] = {
        {1, -1, false, 3, 3, "2012"}, {1, 1, false, 3, 3, "2012"},  {1, 4, false, 3, 12, "2011"},
        {1, 4, true, 3, 12, "2012"},  {1, 4, false, 4, 1, "2012"},  {1, 4, false, 12, 9, "2012"},
        {2, 2, false, 1, 12, "2011"}, {2, 2, true, 1, 12, "2012"},  {2, 2, false, 3, 2, "2012"},
    };
    for (const auto& g : gevallen) {
        db().uitvoeren("DELETE FROM tblDefault");
        if (g.start >= 0)
            standaard("B", g.soort, g.start, g.afwijkend);
        const Exportvraag v = g.soort == 1 ? maand("B", g.nummer, "x") : kwartaal("B", g.nummer);
        const Periode_Jaar pj = Verschuiven(v);
        EXPECT_EQ(pj.periode, g.periode) << g.start << " " << g.nummer;
        EXPECT_EQ(pj.jaar, g.jaar) << g.start << " " << g.nummer;
    }
}

TEST_F(ExportbestandTest, WaardevormenVanDeBestanden)
{
    // Amounts get two decimals and a point. A value that rounds to zero loses its minus sign, so
    // -0.004 gives "0.00".
    EXPECT_EQ(Bedrag(1234.5), "1234.50");
    EXPECT_EQ(Bedrag(-0.004), "0.00");
    EXPECT_EQ(Bedrag(-12.345), "-12.35");
    // In the first form a number below 10000 is raised by 10000 (42 gives 10042), and a number
    // from 10000 up is written as it is. In the second form the number is padded to five digits.
    EXPECT_EQ(Relatienummer(0, true), "10000");
    EXPECT_EQ(Relatienummer(42, true), "10042");
    EXPECT_EQ(Relatienummer(10000, true), "10000");
    EXPECT_EQ(Relatienummer(123456, true), "123456");
    EXPECT_EQ(Relatienummer(42, false), "00042");
}

TEST_F(ExportbestandTest, EenOntbrekendeMapGeeftEenFoutEnGeenMelding)
{
    regel({{"Dagboektype", "V"}, {"Boekstuknr", 1}, {"Datum", "2012-03-01"}, {"Omschrijving", "x"}});
    Init::Server_Installatie = true;
    Init::Exportbestand_Email = false;
    Init::Map_Export = map() + "/bestaat_niet/";
    // The writer itself shows nothing: it throws an ExportFout that marks the missing folder and
    // carries the message text for the caller.
    try {
        Export_Exact_Verkoop(maand("V", 3, "Maart"));
        FAIL() << "geen fout";
    } catch (const ExportFout& fout) {
        EXPECT_TRUE(fout.map_ontbreekt());
        EXPECT_TRUE(fout.melding().startsWith("Het pad kan niet worden gevonden"));
    }
    EXPECT_TRUE(meldingen.berichten.isEmpty());

    // The export dialog switches to mail delivery and calls again: the file
    // goes into the program folder without a message.
    Init::Exportbestand_Email = true;
    const QString pad = Export_Exact_Verkoop(maand("V", 3, "Maart"));
    EXPECT_EQ(pad, Init::Map_Programma + "000012_V_BAKKER_Maart2012.csv");
    EXPECT_TRUE(QFileInfo::exists(pad));
    EXPECT_TRUE(meldingen.berichten.isEmpty());
}

TEST_F(ExportbestandTest, EenServerZonderEmailMeldtWaarHetBestandStaat)
{
    regel({{"Dagboektype", "V"}, {"Boekstuknr", 1}, {"Datum", "2012-03-01"}, {"Omschrijving", "x"}});
    Init::Server_Installatie = true;
    Init::Exportbestand_Email = false;
    Init::Map_Export = map() + "/Export/";
    QDir().mkpath(Init::Map_Export);
    // On a server without mail delivery, the writer tells where the file was stored, under the
    // standard title.
    const QString pad = Export_Server_Verkoop(maand("V", 3, "Maart"));
    EXPECT_EQ(pad, Init::Map_Export + "000012_V_BAKKER_Maart2012.csv");
    ASSERT_EQ(meldingen.berichten.size(), 1);
    EXPECT_EQ(meldingen.berichten[0].tekst,
              "Bestand 000012_V_BAKKER_Maart2012.csv is opgeslagen in map " + Init::Map_Export);
    EXPECT_EQ(meldingen.berichten[0].stijl, Melding::Stijl::Informatie);
    EXPECT_EQ(meldingen.berichten[0].titel, Melding::Standaard_Titel());
}

}  // namespace

// The amount of the files is written without Locale::Formaat but must give
// its text for every value: the rounding edges, the signs, zero, the values
// past the 15 digits a double holds and the ones that are not a number.
TEST(ExportBedrag, GelijkAanDeOpmaakEnAfrondingVanLocale)
{
    // This is the reference text: Locale::Formaat with the pattern "#0.00", a comma turned into a
    // point and the spaces trimmed.
    const auto opmaak = [](double w) {
        return Locale::Formaat(w, QStringLiteral("#0.00"), false).replace(QLatin1Char(','), QLatin1Char('.')).trimmed();
    };
    std::vector<double> waarden = {0.0, -0.0, 0.005, -0.005, 0.004999, 0.015, 1.005, 2.675, -2.675, 0.995, 9.995,
                                   -9.995, 99.995, 999999.995, 0.01, -0.01, 1e-300, -1e-300, 5e-3, 4.9999999e-3,
                                   123456789012.345, 99999999999999.99, 999999999999999.9, 1e15, -1e15, 1.5e15,
                                   1234567890123456789.0, 1e300, -1.7e308, 12345678901.23, 2142625345.13,
                                   std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(),
                                   std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max()};
    // A fixed seed makes every run check the same 600000 random values.
    std::mt19937_64 toeval(20121231u);
    for (int i = 0; i < 200000; ++i) {
        // Cents, and values with more decimals, over many magnitudes.
        const double schaal = std::pow(10.0, int(toeval() % 16) - 3);
        // These values are whole cents within ±10,000,000.00, scaled by a power of ten from 10^-3
        // to 10^12.
        const double w = double(qint64(toeval() % 2000000001) - 1000000000) / 100.0 * schaal;
        waarden.push_back(w);
        // Thousandths within ±10,000 plus 0.005 fall on or near half a cent, where the rounding
        // decides.
        waarden.push_back(double(qint64(toeval() % 20000001) - 10000000) / 1000.0 + 0.005);
        // These are plain cents up to ±10,000,000,000.00.
        waarden.push_back(double(qint64(toeval() % 2000000000001) - 1000000000000) / 100.0);
    }
    for (double w : waarden) {
        char tekst[Bedrag_Ruimte];
        // Bedrag_Tekens fills the buffer of Bedrag_Ruimte characters and returns the number of
        // characters it wrote.
        const QString snel = QString::fromLatin1(tekst, Bedrag_Tekens(w, tekst));
        ASSERT_EQ(snel, opmaak(w)) << std::setprecision(17) << w;
        ASSERT_EQ(Bedrag(w), snel);
        // Bit for bit: a zero without a sign.
        const double cent = Export::Afronden(w);
        const double verwacht = Locale::Afronden(w);
        // A NaN only has to stay a NaN; every other value, the sign of zero included, must match
        // bit for bit.
        if (std::isnan(w))
            ASSERT_TRUE(std::isnan(cent));
        else
            ASSERT_EQ(std::memcmp(&cent, &verwacht, sizeof cent), 0) << std::setprecision(17) << w;
    }
}

// Records go to the file in blocks: however they are given (a text, a
// record buffer, gathered records), the file holds them in their order,
// also past the size of a block, and only once it is closed.
TEST_F(ExportbestandTest, EenGrootBestandHoudtDeRecordsInHunVolgorde)
{
    const QString pad = map() + "/groot.csv";
    QByteArray verwacht;
    {
        Bestand bestand(pad);
        // The buffer has three quoted fields. Field 2 is left unset, so it is written as "".
        Recordbuffer record(true, 3);
        QByteArray verzameld;
        for (int i = 0; i < 45000; ++i) {
            switch (i % 3) {
            case 0:
                // The é goes to the file as the single Latin-1 byte 0xE9, and a CR LF ends the
                // record.
                bestand.Schrijven(QStringLiteral("Caf\u00e9,%1").arg(i));
                verwacht += "Caf\xe9," + QByteArray::number(i) + "\r\n";
                break;
            case 1:
                record.Leegmaken();
                record.Heel(1, i);
                record.Bedrag(3, i / 100.0);
                record.Afmaken();
                bestand.Schrijven(record);
                verwacht += "\"" + QByteArray::number(i) + "\",\"\",\"" + Bedrag(i / 100.0).toLatin1() + "\"\r\n";
                break;
            default:
                verzameld = "regel " + QByteArray::number(i) + "\r\n";
                // Gathered bytes are appended exactly as given, with their own line end.
                bestand.Toevoegen(verzameld);
                verwacht += verzameld;
            }
        }
        // Until Sluiten, nothing at all exists at the path.
        EXPECT_FALSE(QFileInfo::exists(pad));
        bestand.Sluiten();
    }
    // This check ensures the 45000 records come to more than 512 KiB.
    EXPECT_GT(verwacht.size(), 512 * 1024);
    EXPECT_EQ(inhoud(pad), verwacht);
}
