// Every reader of a text file (the statement readers, the journal files and
// the master-data files) takes the same file in the forms today's and older
// tools save it alike: UTF-8 without a byte-order mark is read as UTF-8, an
// end-of-file mark Ctrl-Z after the last line changes nothing, and a UTF-16
// file is refused as such, with nothing written.
#include "data/DataTest.h"

#include "core/Teksten.h"
#include "data/Import_Bestand.h"
#include "data/Import_Grootboek.h"
#include "data/Import_Relatie.h"
#include "import/Boek_CSV.h"
#include "import/Importeren.h"
#include "platform/Tekenset.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace Import;

namespace {

// Selects both the import route in importeren and the query in opgeslagen.
enum class Soort { Afschrift, Journaal, Grootboek, Debiteuren, Crediteuren };

struct Lezergeval {
    const char* naam;
    Soort soort;
    const char* item;     // the statement menu item, or the journal letter
    const char* bestand;  // under the fixtures folder
    const char* woord;    // a word of a text the import stores
    // Lets one fixture serve another journal: Inkoopboek reads server_verkoop.csv with ",V,"
    // turned into ",I,".
    const char* van = nullptr;  // the fixture with van replaced by naar
    const char* naar = nullptr;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const Lezergeval& g, std::ostream* os)
{
    *os << g.naam;
}

// Text beyond Latin-1 and beyond ASCII, cut to the length of the word it
// stands in for: a fixed-column layout keeps its columns.
const QString Bijzonder = QStringLiteral("Café€ëüßçñÅø");

class Bestandsvormen : public DataTest, public ::testing::WithParamInterface<Lezergeval> {
protected:
    void importeren(const QString& pad)
    {
        const Lezergeval& g = GetParam();
        // Queues twenty answers of "1" for any input prompts the import asks, so that no run waits
        // on a question.
        meldingen.invoerAntwoorden = QStringList(20, QStringLiteral("1"));
        const QString letter = QLatin1String(g.item);
        switch (g.soort) {
        // Finds the statement format by its menu item and imports the path directly; the item must
        // be known to Formaat_Van, because the result is dereferenced.
        case Soort::Afschrift: Importeren(*Formaat_Van(letter), pad); break;
        case Soort::Journaal:
            // Bank and giro journals take the path as an argument; the other journals ask for it
            // through the file dialog, which takes the answer queued on the next line.
            if (letter == QLatin1String("B") || letter == QLatin1String("G")) {
                Importeren_Bank_Giro_CSV(letter, QStringLiteral("Bankboek - Bankafschriftnummers"), pad);
            } else {
                meldingen.bestandAntwoorden << pad;
                Importeren_Boek_CSV(letter, letter == QLatin1String("K")   ? Teksten::Tekst_Kasboek_Boekstuknummers
                                            : letter == QLatin1String("I") ? Teksten::Tekst_Inkoopfacturen
                                                                           : Teksten::Tekst_Verkoopfacturen);
            }
            break;
        case Soort::Grootboek:
            meldingen.bestandAntwoorden << pad;
            Grootboek::Importeren_Grootboekrekeningen(Teksten::Tekst_Grootboekrekeningen);
            break;
        case Soort::Debiteuren:
            meldingen.bestandAntwoorden << pad;
            Relatie::Importeren_Relaties(0, Teksten::Tekst_Debiteuren);
            break;
        case Soort::Crediteuren:
            meldingen.bestandAntwoorden << pad;
            Relatie::Importeren_Relaties(1, Teksten::Tekst_Crediteuren);
            break;
        }
    }

    static QStringList opgeslagen()
    {
        // Each kind returns the rows of the table its import writes, ordered by insertion id, so
        // two runs must also store rows in the same order to compare equal.
        switch (GetParam().soort) {
        case Soort::Afschrift:
        case Soort::Journaal:
            return rijen(QStringLiteral("SELECT Dagboektype, Boekstuknr, Datum, BedragInclBTW, BedragInclBTWUitgave, "
                                        "Omschrijving, Hoofdreknr, Bankrekeningnr, Grootboekrekening, Nummer "
                                        "FROM tblKop ORDER BY KopId"));
        case Soort::Grootboek:
            return rijen(QStringLiteral("SELECT WaardeNum, Omschrijving, BTWCode FROM tblLijst "
                                        "WHERE Naam = 'Grootboekrekening' ORDER BY LijstId"));
        case Soort::Debiteuren:
        case Soort::Crediteuren:
            return rijen(QStringLiteral("SELECT Nummer, Naam, Rol, Bankrekeningnr FROM tblRelatie ORDER BY RelatieId"));
        }
        // Reached only for a value outside the enum.
        return {};
    }

    // The file written anew and imported into books without what the
    // import before wrote; the rows it stores.
    QStringList importerenAls(const QByteArray& inhoud)
    {
        // All three tables are emptied whatever the kind, so each run starts from no stored rows.
        // The messages are cleared so that meldingen.teksten holds only this run's messages.
        db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
        db().uitvoeren(QStringLiteral("DELETE FROM tblLijst WHERE Naam = 'Grootboekrekening'"));
        db().uitvoeren(QStringLiteral("DELETE FROM tblRelatie"));
        meldingen.berichten.clear();
        // Every variant is written to the same invoer.txt, and the UTF-16 message below expects
        // exactly that path.
        importeren(schrijven(QStringLiteral("invoer.txt"), inhoud));
        return opgeslagen();
    }
};

// Writes each UTF-16 code unit as two bytes, with groot choosing big-endian. 'A' (0x0041) becomes
// 00 41 big-endian or 41 00 little-endian, and merk puts 0xFEFF in front as FE FF or FF FE.
QByteArray utf16(const QString& tekst, bool groot, bool merk)
{
    QByteArray uit;
    for (const QChar c : (merk ? QChar(0xFEFF) + tekst : tekst)) {
        const char hoog = char(c.unicode() >> 8), laag = char(c.unicode() & 0xFF);
        uit += groot ? hoog : laag;
        uit += groot ? laag : hoog;
    }
    return uit;
}

TEST_P(Bestandsvormen, Utf8ZonderMerkCtrlZEnUtf16)
{
    const Lezergeval& g = GetParam();
    QFile f(QStringLiteral(TALLO_FIXTURES "/") + QLatin1String(g.bestand));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << g.bestand;
    QByteArray gewoon = f.readAll();
    if (g.van)
        gewoon.replace(g.van, g.naar);
    // The fixture must end in a line break, so that the first Ctrl-Z variant puts the mark on a
    // line of its own.
    ASSERT_TRUE(gewoon.endsWith('\n') || gewoon.endsWith('\r'));
    const QString woord = QLatin1String(g.woord);

    // The plain import is the baseline: the rows and messages of every later variant are compared
    // against it, and the word proves that the rows were stored.
    const QStringList rijen = importerenAls(gewoon);
    const QStringList berichten = meldingen.teksten();
    ASSERT_TRUE(rijen.join(QLatin1Char('\n')).contains(woord))
        << rijen.join(QLatin1Char('\n')).toStdString() << berichten.join(QLatin1Char('\n')).toStdString();

    // The end-of-file mark on a line of its own, or right after the last line.
    QByteArray zonderEinde = gewoon;
    // Removes every trailing CR and LF, so the second variant puts Ctrl-Z directly after the last
    // line's text.
    while (zonderEinde.endsWith('\n') || zonderEinde.endsWith('\r'))
        zonderEinde.chop(1);
    for (const QByteArray& inhoud : {gewoon + '\x1A', zonderEinde + '\x1A'}) {
        EXPECT_EQ(importerenAls(inhoud), rijen) << inhoud.right(20).toHex().constData();
        EXPECT_EQ(meldingen.teksten(), berichten) << inhoud.right(20).toHex().constData();
    }

    // UTF-8 without a mark: what the file writes is what is stored.
    const QString bijzonder = Bijzonder.left(woord.size());
    ASSERT_EQ(bijzonder.size(), woord.size());
    // The fixture is decoded as Windows-1252, the word is replaced, and the result is encoded as
    // UTF-8 without a mark; the expected rows carry the same replacement.
    const QString tekst = Tekenset::Van_Windows1252(gewoon);
    QStringList verwacht = rijen;
    verwacht.replaceInStrings(woord, bijzonder);
    EXPECT_EQ(importerenAls(QString(tekst).replace(woord, bijzonder).toUtf8()), verwacht);
    EXPECT_EQ(meldingen.teksten(), berichten);

    // UTF-16 of either byte order, with its mark or without.
    const QString pad = DataTest::pad(QStringLiteral("invoer.txt"));
    for (const bool groot : {false, true}) {
        for (const bool merk : {true, false}) {
            // Encodes the decoded fixture text, so these bytes hold the same content as the plain
            // file.
            EXPECT_TRUE(importerenAls(utf16(tekst, groot, merk)).isEmpty()) << groot << merk;
            EXPECT_EQ(meldingen.teksten(),
                      QStringList{Importbestand::Melding_Regel(
                          pad, 1, QStringLiteral("het bestand is geen tekst met één byte per teken (bijvoorbeeld UTF-16)"))})
                << groot << merk;
        }
    }
}

// Statement layouts under one menu item share it: the ING MT940, MT940-IBAN and CSV files are all
// imported through mnuINGBank_MT940.
const Lezergeval lezers[] = {
    {"ING_MT940", Soort::Afschrift, "mnuINGBank_MT940", "afschriften/ing_mt940.txt", "BAKKERIJ"},
    {"ING_MT940_IBAN", Soort::Afschrift, "mnuINGBank_MT940", "afschriften/ing_mt940_iban.txt", "BAKKERIJ"},
    {"ING_CSV", Soort::Afschrift, "mnuINGBank_MT940", "afschriften/ing.csv", "BAKKERIJ"},
    {"ING_Internet", Soort::Afschrift, "mnuINGBankMut", "afschriften/ing_internet.txt", "BAKKERIJ"},
    {"ING_Sparen", Soort::Afschrift, "mnuIngBankSparen", "afschriften/ing_sparen.txt", "Storting"},
    {"ABNAmro_MT940", Soort::Afschrift, "mnuABNAmroMT940", "afschriften/abnamro_mt940.txt", "BAKKERIJ"},
    {"ABNAmro_BankStation", Soort::Afschrift, "mnuABNAmroMut", "afschriften/abnamro_bankstation.txt", "BAKKERIJ"},
    {"SNS_MT940", Soort::Afschrift, "mnuSNS_MT940", "afschriften/sns_mt940.txt", "BAKKERIJ"},
    {"SNS_CSV", Soort::Afschrift, "mnuSNS_MT940", "afschriften/sns.csv", "BAKKERIJ"},
    {"Fortis_MT940", Soort::Afschrift, "mnuFortis", "afschriften/fortis_mt940.txt", "KLANT BV"},
    {"Fortis_MoneyManager", Soort::Afschrift, "mnuFortisMoneyManager", "afschriften/fortis_mm.txt", "KENMERK"},
    {"Rabobank_Vast", Soort::Afschrift, "mnuRabobankMut", "afschriften/rabobank_vast.txt", "BAKKERIJ"},
    {"Rabobank_CSV", Soort::Afschrift, "mnuRabobankMut", "afschriften/rabobank.csv", "BAKKERIJ"},
    {"Rabobank_Records", Soort::Afschrift, "mnuRabobankMut", "afschriften/rabobank_records.txt", "BAKKERIJ"},
    {"VanLanschot_CEBU", Soort::Afschrift, "mnuLanschotMut", "afschriften/vanlanschot_cebu.txt", "BAKKERIJ"},
    {"VanLanschot_NS", Soort::Afschrift, "mnuLanschotMut", "afschriften/vanlanschot_ns.txt", "BAKKERIJ"},
    {"Postbank_Girotel", Soort::Afschrift, "mnuPostbankMut", "afschriften/girotel.txt", "BAKKERIJ"},
    {"Postbank_Giro_ASCII", Soort::Afschrift, "mnuPostbankMut", "afschriften/giro_ascii.txt", "SUPERMARKT"},
    {"ING_Giro_MT940", Soort::Afschrift, "mnuPostbankMut", "afschriften/ing_giro.txt", "BAKKERIJ"},
    {"Postbank_MT940", Soort::Afschrift, "mnuPostbank_MT940", "afschriften/postbank_mt940.txt", "BAKKERIJ"},
    {"Verkoopboek", Soort::Journaal, "V", "export/server_verkoop.csv", "Taart"},
    {"Inkoopboek", Soort::Journaal, "I", "export/server_verkoop.csv", "Taart", ",V,", ",I,"},
    {"Kasboek", Soort::Journaal, "K", "export/server_bank.csv", "Kosten", "\"B\"", "\"K\""},
    {"Bankboek", Soort::Journaal, "B", "export/server_bank.csv", "Kosten"},
    {"Giroboek", Soort::Journaal, "G", "export/server_bank.csv", "Kosten", "\"B\"", "\"G\""},
    {"Grootboekrekeningen", Soort::Grootboek, "", "import/grootboek_komma.csv", "zakelijk"},
    {"Debiteuren", Soort::Debiteuren, "", "import/debiteuren_komma.csv", "Jansen"},
    {"Crediteuren", Soort::Crediteuren, "", "import/crediteuren_puntkomma.csv", "Leverancier"},
};

// Each test is named after naam, so every naam must be unique and usable as a gtest name.
INSTANTIATE_TEST_SUITE_P(ElkeLezer, Bestandsvormen, ::testing::ValuesIn(lezers),
                         [](const ::testing::TestParamInfo<Lezergeval>& info) { return std::string(info.param.naam); });

}  // namespace
