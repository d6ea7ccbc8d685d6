// The spreadsheet exports: the cells, values, formats and selection of the
// bank and purchase workbooks, read back from the written file.
#include "ExportTest.h"

#include "export/formats/Spreadsheet.h"

#include <QRegularExpression>

#include <zlib.h>

using namespace Export;

namespace {

// Reads n bytes from offset i as a little-endian unsigned number, as zip headers store them: the
// bytes 0x34 0x12 with n = 2 give 0x1234.
quint32 lees(const QByteArray& b, qsizetype i, int n)
{
    quint32 v = 0;
    for (int k = n - 1; k >= 0; --k)
        v = (v << 8) | quint8(b[i + k]);
    return v;
}

// One member of a zip file (the workbook), or "" when it is missing.
QByteArray Uitpakken(const QByteArray& zip, const QString& naam)
{
    // Finds the end-of-central-directory record by its signature, searching from the end of the
    // file.
    const qsizetype eind = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (eind < 0)
        return {};
    // Offset 16 of that record holds where the central directory starts, and offset 10 holds how
    // many entries it has in total.
    qsizetype i = lees(zip, eind + 16, 4);
    const int aantal = int(lees(zip, eind + 10, 2));
    for (int n = 0; n < aantal; ++n) {
        // Fields of one central-directory entry: compression method at 10, compressed size at 20,
        // uncompressed size at 24, the lengths of name, extra field and comment at 28, 30 and 32,
        // the local header's offset at 42, and the name from 46.
        const quint32 methode = lees(zip, i + 10, 2);
        const quint32 gepakt = lees(zip, i + 20, 4);
        const quint32 grootte = lees(zip, i + 24, 4);
        const int naamLengte = int(lees(zip, i + 28, 2));
        const int extra = int(lees(zip, i + 30, 2));
        const int commentaar = int(lees(zip, i + 32, 2));
        const quint32 lokaal = lees(zip, i + 42, 4);
        if (QString::fromLatin1(zip.mid(i + 46, naamLengte)) == naam) {
            // The data follows the 30-byte local header plus that header's own name and extra
            // lengths, at 26 and 28. These are read from the local header because its extra field
            // may differ in length from the central one.
            const qsizetype data = lokaal + 30 + lees(zip, lokaal + 26, 2) + lees(zip, lokaal + 28, 2);
            // Method 0 is stored without compression, so the bytes are returned as they are.
            if (methode == 0)
                return zip.mid(data, grootte);
            // The output is sized to the uncompressed size the directory gives, so one inflate
            // call into this buffer yields the whole member.
            QByteArray uit(qsizetype(grootte), '\0');
            z_stream s{};
            s.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.constData() + data));
            s.avail_in = gepakt;
            s.next_out = reinterpret_cast<Bytef*>(uit.data());
            s.avail_out = grootte;
            // Negative window bits select raw deflate without a zlib header, which is how zip
            // stores a deflated member; Z_FINISH works because all the input and all the output
            // space are given at once.
            inflateInit2(&s, -MAX_WBITS);
            inflate(&s, Z_FINISH);
            inflateEnd(&s);
            return uit;
        }
        // Steps over this entry's fixed 46 bytes and its three variable parts to the next entry.
        i += 46 + naamLengte + extra + commentaar;
    }
    return {};
}

class SpreadsheetTest : public ExportTest {
protected:
    // Filled by Lezen from the written workbook. The sheet holds the cells; text cells there refer
    // to the shared strings by index, which is why texts are checked in teksten.
    QString blad, teksten, stijlen;

    void TearDown() override
    {
        // Clears the open hook before the base teardown; DeWerkmapWordtGeopendOfDeFoutGemeld sets
        // it to a lambda that captures a local by reference.
        Werkmap_Openen = nullptr;
        ExportTest::TearDown();
    }

    void Lezen(Werkmap soort)
    {
        const QString pad = map() + "/werkmap.xlsx";
        Werkmap_Schrijven(soort, pad);
        const QByteArray zip = inhoud(pad);
        blad = QString::fromUtf8(Uitpakken(zip, "xl/worksheets/sheet1.xml"));
        teksten = QString::fromUtf8(Uitpakken(zip, "xl/sharedStrings.xml"));
        stijlen = QString::fromUtf8(Uitpakken(zip, "xl/styles.xml"));
        // Only the sheet is required here. A missing strings or styles member leaves its string
        // empty, and the checks on it then fail.
        ASSERT_FALSE(blad.isEmpty());
    }
    // The value of a cell as the sheet stores it ("" for an empty cell).
    QString cel(const QString& adres) const
    {
        // Matches the cell with exactly this address; the closing quote keeps "H2" from matching
        // "H20". A self-closing cell, or one without a <v>, leaves group 1 empty, giving "".
        const QRegularExpression re("<c r=\"" + adres + "\"[^>]*?(?:/>|>(?:<v>([^<]*)</v>)?</c>)");
        const auto m = re.match(blad);
        // "<geen>" tells a cell that is absent from the sheet apart from a cell that is present
        // but empty.
        return m.hasMatch() ? m.captured(1) : QStringLiteral("<geen>");
    }
};

TEST_F(SpreadsheetTest, BankwerkmapZonderRegels)
{
    Lezen(Werkmap::Bank);
    for (const char* tekst : {"Mutaties Postbank belastingjaar 2009", "Volgnr", "Datum", "Omschrijving", "Bedrag",
                              "Kode", "BTW", "Saldo", "01-01-09", "Saldo 31-12-2008"})
        EXPECT_TRUE(teksten.contains(QString(">") + tekst + "<")) << tekst;
    EXPECT_EQ(cel("D5"), "0");
    EXPECT_EQ(cel("E5"), "1200");
    EXPECT_EQ(cel("G5"), "0");
    EXPECT_EQ(cel("H2"), "");
    // Row 5 is the last row of a workbook without lines; no row 6 is written.
    EXPECT_EQ(cel("A6"), "<geen>");
    EXPECT_TRUE(blad.contains("<selection activeCell=\"H2\" sqref=\"H2\"/>"));
    EXPECT_TRUE(stijlen.contains("formatCode=\"dd/mm/yy\""));
    EXPECT_TRUE(stijlen.contains("<name val=\"Arial\"/>"));
}

// The rows come out ordered by Boekstuknr, not in the order they were added: 1, 2, 3 land in rows
// 6 to 8.
TEST_F(SpreadsheetTest, BankregelsMetLopendSaldo)
{
    regel({{"Dagboektype", "B"}, {"Boekstuknr", 2}, {"Datum", "2009-03-01"}, {"Omschrijving", "Huur"},
           {"BedragInclBTW", 0.0}, {"BedragInclBTWUitgave", 121.0}, {"BTWBedrag", 21.0}, {"Grootboekrekening", 4100}});
    regel({{"Dagboektype", "B"}, {"Boekstuknr", 1}, {"Datum", "2009-03-01"}, {"Omschrijving", "Ontvangst"},
           {"BedragInclBTW", 242.0}, {"BedragInclBTWUitgave", 0.0}, {"BTWBedrag", 42.0}});
    regel({{"Dagboektype", "B"}, {"Boekstuknr", 3}, {"Datum", "2009-04-01"}, {"Omschrijving", "Terug"},
           {"BedragInclBTW", -10.0}, {"BedragInclBTWUitgave", 0.0}, {"BTWBedrag", 1.0}});
    // Never written: another year, another journal.
    regel({{"Dagboektype", "B"}, {"Boekstuknr", 4}, {"Datum", "2010-01-01"}, {"Omschrijving", "x"},
           {"BedragInclBTW", 5.0}});
    regel({{"Dagboektype", "I"}, {"Boekstuknr", 4}, {"Datum", "2009-01-01"}, {"Omschrijving", "x"},
           {"BedragInclBTW", 5.0}});
    Lezen(Werkmap::Bank);
    EXPECT_EQ(cel("A6"), "1");
    EXPECT_EQ(cel("B6"), "39873");  // 1 March 2009 as a date serial
    EXPECT_EQ(cel("D6"), "242");
    EXPECT_EQ(cel("F6"), "42");
    // The running balance adds column D to the row above: 242, then 242 − 121 = 121, then 121 + 0
    // = 121 in row 8.
    EXPECT_EQ(cel("G6"), "242");
    EXPECT_EQ(cel("A7"), "2");
    // A payment is written as a negative amount, and its VAT as a negative VAT figure.
    EXPECT_EQ(cel("D7"), "-121");
    EXPECT_EQ(cel("E7"), "4100");
    EXPECT_EQ(cel("F7"), "-21");
    EXPECT_EQ(cel("G7"), "121");
    EXPECT_EQ(cel("D8"), "0");
    EXPECT_EQ(cel("F8"), "-1");
    EXPECT_EQ(cel("G8"), "121");
    EXPECT_EQ(cel("A9"), "<geen>");
}

TEST_F(SpreadsheetTest, InkoopwerkmapZonderSaldo)
{
    regel({{"Dagboektype", "I"}, {"Boekstuknr", 0}, {"Datum", "2009-05-01"}, {"Omschrijving", "Meel"},
           {"BedragInclBTW", 0.0}, {"BedragInclBTWUitgave", 60.5}, {"BTWBedrag", 10.5}});
    Lezen(Werkmap::Inkoop);
    // The purchase workbook has no balance column and no opening-balance row, which is why G4 and
    // E5 are absent.
    EXPECT_FALSE(teksten.contains(">Saldo<"));
    EXPECT_TRUE(teksten.contains(">Mutaties Postbank belastingjaar 2009<"));
    EXPECT_EQ(cel("G4"), "<geen>");
    EXPECT_EQ(cel("E5"), "<geen>");
    EXPECT_EQ(cel("A6"), "0");
    EXPECT_EQ(cel("D6"), "-60.5");
    EXPECT_EQ(cel("G6"), "<geen>");
}

TEST_F(SpreadsheetTest, DeWerkmapWordtGeopendOfDeFoutGemeld)
{
    QString geopend;
    // The hook receives the path of the written file, and returning true stands for a successful
    // open.
    Werkmap_Openen = [&](const QString& pad) {
        geopend = pad;
        return true;
    };
    Excel_Inkoop();
    EXPECT_TRUE(geopend.endsWith(".xlsx"));
    EXPECT_TRUE(QFile::exists(geopend));
    EXPECT_TRUE(meldingen.berichten.isEmpty());

    geopend.clear();
    // With the administration closed, Excel_Bank must report exactly one message and must not call
    // the hook.
    Init::Database_Administratie.sluiten();
    Excel_Bank();
    EXPECT_TRUE(geopend.isEmpty());
    EXPECT_EQ(meldingen.berichten.size(), 1);
}

}  // namespace
