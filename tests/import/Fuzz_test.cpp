// Hostile statement files: a seeded loop of random mutations of the test
// fixtures through the line splitting and every reader. A reader may refuse
// a file or stop at a line, but it never crashes or hangs, and what it does
// read is well formed.
#include "data/Import_Bestand.h"
#include "import/Boek_CSV.h"
#include "import/Giro.h"
#include "import/Mt940.h"
#include "import/Regellezers.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace Import;

namespace {

// Answers every question a reader can ask with 1, so each reader runs through without any
// interaction and whatever numbers it hands out stay fixed.
struct Stil : Vrager {
    qint64 Boekstuknummer(const QString&) override { return 1; }
    qint64 Afschriftnummer(const QString&, const QString&, qint64, bool) override { return 1; }
};

// The EXPECT rather than an ASSERT lets a missing fixture fail the test yet still return an empty
// seed, and the loop then mutates that empty array.
QByteArray lees(const char* naam, const char* map = "afschriften")
{
    QFile f(QStringLiteral(TALLO_FIXTURES "/") + QLatin1String(map) + QLatin1Char('/') + QLatin1String(naam));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << naam;
    return f.readAll();
}

// Tab, carriage return and line feed are in the Unicode control category too, so a description
// that passes holds no tab and no line break.
bool zonderStuurtekens(const QString& tekst)
{
    return std::none_of(tekst.cbegin(), tekst.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// One random change: a byte replaced, inserted or removed, a stretch cut
// out, a line doubled or the end cut off. Inserted bytes favour the
// characters the layouts give meaning to.
void muteren(QByteArray& b, std::mt19937& kans)
{
    // The explicit length keeps the embedded NUL byte at the end, which a plain C-string
    // constructor would stop at.
    static const QByteArray tekens(":61:86:25:60F:62F:20:28C-XXXDCRNLGIRO/CNTP/,;.\"0123456789\r\n \xe9\x80\xc3\xa9\x1a\x00",
                                  66);
    // Returns an index in [0, n), or 0 when n is 0 or less, so an empty array never causes a
    // modulo by zero.
    const auto pick = [&](qsizetype n) { return n <= 0 ? 0 : qsizetype(kans() % quint64(n)); };
    // One byte in four is any of the 256 values, and the rest come from the table.
    const char teken = kans() % 4 == 0 ? char(kans() % 256) : tekens.at(pick(tekens.size()));
    // The position may equal the size, so an insert can append and a truncate can keep everything.
    const qsizetype plek = pick(b.size() + 1);
    switch (kans() % 6) {
    case 0:
        if (!b.isEmpty())
            b[pick(b.size())] = teken;
        break;
    case 1:
        b.insert(plek, teken);
        break;
    case 2:
        if (!b.isEmpty())
            b.remove(pick(b.size()), 1);
        break;
    case 3:
        // Cuts out up to 39 bytes from the position.
        b.remove(plek, pick(40));
        break;
    case 4: {
        // Begins just after the newline before the position, or at 0 when there is none. For
        // "ab\ncd\n" with position 4, lastIndexOf from 3 finds 2, so the line begins at 3.
        const qsizetype begin = b.lastIndexOf('\n', plek > 0 ? plek - 1 : 0) + 1;
        qsizetype einde = b.indexOf('\n', plek);
        // Ends just past the next newline, or at the end of the array. In the same example indexOf
        // from 4 finds 5, so "cd\n" is inserted again at 6.
        einde = einde < 0 ? b.size() : einde + 1;
        b.insert(einde, b.mid(begin, einde - begin));
        break;
    }
    // Only the value 5 reaches this case.
    default:
        b.truncate(plek);
        break;
    }
}

TEST(Fuzz, LezersOverleven)
{
    const std::pair<Lezer, const char*> lezers[] = {
        {ING_MT940, "ing_mt940.txt"},
        {ING_MT940_IBAN, "ing_mt940_iban.txt"},
        {ING_CSV, "ing.csv"},
        {ING_Internet, "ing_internet.txt"},
        {ING_Internet_Sparen, "ing_sparen.txt"},
        {ABNAmro_MT940, "abnamro_mt940.txt"},
        {ABNAmro_BankStation, "abnamro_bankstation.txt"},
        {SNS_MT940, "sns_mt940.txt"},
        {SNS_CSV, "sns.csv"},
        {Fortis_MT940, "fortis_mt940.txt"},
        {Fortis_MoneyManager, "fortis_mm.txt"},
        {VanLanschot_MT940, "vanlanschot_cebu.txt"},
        {VanLanschot_MT940_NS, "vanlanschot_ns.txt"},
        {Rabobank_Vast, "rabobank_vast.txt"},
        {Rabobank_CSV, "rabobank.csv"},
        {Rabobank_Records, "rabobank_records.txt"},
        {Postbank_Girotel, "girotel.txt"},
        {Postbank_Girotel, "giro_ascii.txt"},
        {ING_Giro_MT940, "ing_giro.txt"},
        {Postbank_MT940, "postbank_mt940.txt"},
    };
    // A fixed seed makes every run produce the same mutations, so a failure shows up again; toon
    // prints the file that caused it.
    std::mt19937 kans(20101);
    Stil vrager;
    for (const auto& [lezer, naam] : lezers) {
        const QByteArray zaad = lees(naam);
        for (int ronde = 0; ronde < 5000; ++ronde) {
            QByteArray b = zaad;
            // Between one and eight mutations are stacked onto a fresh copy of the fixture each
            // round.
            const int wijzigingen = 1 + int(kans() % 8);
            for (int i = 0; i < wijzigingen; ++i)
                muteren(b, kans);
            // The raw bytes go through the same line decoding an import uses, so that decoding is
            // under test as well.
            const QStringList regels = Importbestand::Regels_Decoderen(b);
            const Leesresultaat r = lezer(regels, vrager);
            const auto toon = [&] { return std::string(naam) + ": " + b.toStdString(); };
            // Each outcome has its own rules: a read file has well formed lines, a failure names
            // its reason and a line within the file, and a failure, hand-over or refusal carries
            // no lines.
            switch (r.einde) {
            case Einde::Gelezen:
                for (const Afschriftregel& m : r.regels) {
                    ASSERT_TRUE(m.datum.isValid()) << toon();
                    ASSERT_TRUE(std::isfinite(m.ontvangen) && std::isfinite(m.betaald)) << toon();
                    // At most one of received and paid may be non-zero on a line.
                    ASSERT_TRUE(m.ontvangen == 0 || m.betaald == 0) << toon();
                    ASSERT_LE(m.omschrijving.size(), 255) << toon();
                    ASSERT_TRUE(zonderStuurtekens(m.omschrijving) && zonderStuurtekens(m.hoofdreknr)) << toon();
                    ASSERT_GE(m.regel, 1) << toon();
                    // A line number is 1-based and counts the decoded lines, so it can never pass
                    // their count.
                    ASSERT_LE(m.regel, regels.size()) << toon();
                }
                break;
            case Einde::Fout:
                ASSERT_FALSE(r.reden.isEmpty()) << toon();
                ASSERT_GE(r.regel, 1) << toon();
                ASSERT_LE(r.regel, regels.size()) << toon();
                ASSERT_TRUE(r.regels.empty()) << toon();
                break;
            case Einde::Overdragen:
            case Einde::Geweigerd:
                ASSERT_TRUE(r.regels.empty()) << toon();
                break;
            }
        }
    }
}

// The journal files the program exports, read back in both layouts.
TEST(Fuzz, JournaalbestandenOverleven)
{
    // server_bank.csv is read twice: once in the bank and giro layout under "B", and once in the
    // journal layout under "K".
    const struct {
        const char* naam;
        const char* letter;
        Boekindeling indeling;
    } lezers[] = {
        {"server_verkoop.csv", "V", Boekindeling::Journaal},
        {"server_bank.csv", "B", Boekindeling::Bank_Giro},
        {"server_bank.csv", "K", Boekindeling::Journaal},
    };
    // A seed of its own keeps these rounds unaffected by the rounds of the test above.
    std::mt19937 kans(20102);
    for (const auto& l : lezers) {
        const QByteArray zaad = lees(l.naam, "export");
        // The cash reading needs the cash letter to get past the first line.
        const QByteArray seed = QByteArray(l.letter) == "K" ? QByteArray(zaad).replace("\"B\"", "\"K\"") : zaad;
        for (int ronde = 0; ronde < 3000; ++ronde) {
            QByteArray b = seed;
            const int wijzigingen = 1 + int(kans() % 8);
            for (int i = 0; i < wijzigingen; ++i)
                muteren(b, kans);
            const QStringList regels = Importbestand::Regels_Decoderen(b);
            const Boekgelezen r = Boek_Lezen(regels, QLatin1String(l.letter), l.indeling);
            const auto toon = [&] { return std::string(l.naam) + ": " + b.toStdString(); };
            if (r.einde == Boekgelezen::Einde::Fout) {
                ASSERT_FALSE(r.reden.isEmpty()) << toon();
                ASSERT_GE(r.regel, 1) << toon();
                ASSERT_LE(r.regel, regels.size()) << toon();
            }
            // Any outcome other than Gelezen, a failure included, must leave the list of lines
            // empty.
            if (r.einde != Boekgelezen::Einde::Gelezen) {
                ASSERT_TRUE(r.regels.empty()) << toon();
                continue;
            }
            for (const Journaalregel& j : r.regels) {
                ASSERT_TRUE(j.Datum && j.Datum->isValid()) << toon();
                ASSERT_TRUE(std::isfinite(*j.BedragInclBTW) && std::isfinite(*j.BTWBedrag)) << toon();
                // Every line read must carry the journal letter that was asked for.
                ASSERT_EQ(*j.Dagboektype, QLatin1String(l.letter)) << toon();
            }
        }
    }
}

}  // namespace
