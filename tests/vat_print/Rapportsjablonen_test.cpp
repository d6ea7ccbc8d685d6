// The program's standard report templates as printed: each journal report
// shows a line's relation and invoice number under their own headings, no
// column of any template runs over into the next at the paper's width, and
// a report folder that still holds an earlier standard text gets the new one.
#include "common/TalloTest.h"

#include "core/Init.h"
#include "platform/Database.h"
#include "platform/Rapport.h"
#include "platform/RapportDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

namespace {

// Fixture shared by the three template tests: every test starts from the main database plus
// administration 12, named "Twaalf", which is the customer number that maken filters on.
class RapportsjablonenTest : public TalloTest {
protected:
    void SetUp() override
    {
        TalloTest::SetUp();
        Mappen_En_Hoofddatabase();
        Administratie_Maken(12, QStringLiteral("Twaalf"));
    }

    // Builds a report from a template in the overview folder, selected on one journal letter,
    // customer 12 and the year 2026. For "V" the selection reads {tblKop.DagboekType} = "V" AND
    // {tblKop.Klantnr} = 12 AND Year({tblKop.Datum}) = 2026. When building fails, the error text
    // is recorded and a null document is still returned, so each caller asserts on it.
    static std::shared_ptr<Rapport::Document> maken(const QString& sjabloon, const QString& letter)
    {
        Rapport::Verzoek verzoek;
        verzoek.map = Init::Map_Overzichten;
        verzoek.sjabloon = sjabloon;
        verzoek.selectie = QStringLiteral("{tblKop.DagboekType} = \"%1\" AND {tblKop.Klantnr} = 12 AND "
                                          "Year({tblKop.Datum}) = 2026")
                               .arg(letter);
        verzoek.database = &Init::Database_Administratie;
        verzoek.datum = QDate(2027, 1, 5);
        QString fout;
        auto document = Rapport::Maken(verzoek, fout);
        EXPECT_TRUE(document) << fout.toStdString();
        return document;
    }

    // The cells of the report's line that holds the text, by the heading of
    // their column.
    static QHash<QString, QString> regelVan(const Rapport::Document& document, const QString& tekst)
    {
        // The first line with a cell that is exactly "Omschrijving" supplies the headings. After
        // that, any line with a cell equal to the text is paired with those headings cell by cell,
        // and cells past the shorter of the two lists are dropped. A later matching line
        // overwrites an earlier one. Without a heading line the result is empty.
        QStringList koppen;
        QHash<QString, QString> uit;
        for (const QString& regel : document.Tekst().split(QLatin1Char('\n'))) {
            const QStringList cellen = regel.split(QLatin1Char('\t'));
            if (koppen.isEmpty() && cellen.contains(QStringLiteral("Omschrijving")))
                koppen = cellen;
            else if (!koppen.isEmpty() && cellen.contains(tekst))
                for (qsizetype k = 0; k < koppen.size() && k < cellen.size(); ++k)
                    uit.insert(koppen.at(k), cellen.at(k));
        }
        return uit;
    }
};

// One booking per journal: the numeric fields fill the INSERT parameters in order, and verwacht
// lists each heading with the text the report must print under it.
struct Journaalregel {
    const char* letter;
    const char* sjabloon;
    int boekstuknr;
    int nummer;
    int nummerDeb;
    int nummerCred;
    int factuurnr;
    // ontvangen goes into BedragInclBTW and betaald into BedragInclBTWUitgave, by their place in
    // the parameter list.
    double ontvangen;
    double betaald;
    // heading -> the text printed under it
    QList<std::pair<const char*, const char*>> verwacht;
};

TEST_F(RapportsjablonenTest, ElkDagboekToontRelatieEnFactuurVanDeRegel)
{
    // Sales and purchase lines carry the relation in Nummer and the invoice in Boekstuknr. Cash,
    // bank and giro lines carry the relation in NummerDeb or NummerCred and the invoice in
    // Factuurnr. A relation number of 0 must print as an empty cell, and 1210 prints as
    // "1.210,00".
    const Journaalregel gevallen[] = {
        {"V", "verkoopboek.rpt", 20260017, 10042, 0, 0, 0, 1210.0, 0.0,
         {{"Factuurnr", "20260017"}, {"Debiteur", "10042"}, {"Bedrag incl. BTW", "1.210,00"}, {"BTW", "210,00"},
          {"Datum", "05-12-2026"}, {"Gr.boek.rek", "8000"}}},
        {"I", "inkoopboek.rpt", 20260005, 20077, 0, 0, 0, 0.0, 1210.0,
         {{"Factuurnr", "20260005"}, {"Crediteur", "20077"}, {"Bedrag incl. BTW", "1.210,00"}}},
        {"K", "kasboek.rpt", 3, 0, 10042, 0, 20260017, 1210.0, 0.0,
         {{"Boekstuk", "3"}, {"Debiteur", "10042"}, {"Crediteur", ""}, {"Factuurnr", "20260017"},
          {"Ontvangen", "1.210,00"}}},
        {"B", "bankboek.rpt", 41, 0, 0, 20077, 20260005, 0.0, 1210.0,
         {{"Afschrift", "41"}, {"Debiteur", ""}, {"Crediteur", "20077"}, {"Factuurnr", "20260005"},
          {"Betaald", "1.210,00"}}},
        {"G", "giroboek.rpt", 7, 0, 10042, 0, 20260017, 1210.0, 0.0,
         {{"Afschrift", "7"}, {"Debiteur", "10042"}, {"Factuurnr", "20260017"}, {"Ontvangen", "1.210,00"}}},
    };
    for (const Journaalregel& g : gevallen) {
        SCOPED_TRACE(g.sjabloon);
        // Rows build up across the cases; each report still shows only its own row because the
        // selection is on the journal letter.
        Init::Database_Administratie.uitvoeren(
            QStringLiteral("INSERT INTO tblKop (Klantnr, Dagboektype, Boekstuknr, Datum, Nummer, NummerDeb, NummerCred, "
                           "Factuurnr, Omschrijving, BedragInclBTW, BedragInclBTWUitgave, Grootboekrekening, BTWCode, "
                           "BTWBedrag) VALUES (12, ?, ?, '2026-12-05', ?, ?, ?, ?, ?, ?, ?, 8000, 7, 210)"),
            {QLatin1String(g.letter), g.boekstuknr, g.nummer, g.nummerDeb, g.nummerCred, g.factuurnr,
             QStringLiteral("Regel van %1").arg(QLatin1String(g.letter)), g.ontvangen, g.betaald});
        // The description "Regel van" plus the letter is unique per case, so it finds exactly the
        // line just booked.
        const auto document = maken(QLatin1String(g.sjabloon), QLatin1String(g.letter));
        ASSERT_TRUE(document);
        const QHash<QString, QString> regel = regelVan(*document, QStringLiteral("Regel van %1").arg(QLatin1String(g.letter)));
        ASSERT_FALSE(regel.isEmpty()) << document->Tekst().toStdString();
        // A missing heading gives "<geen kolom>", so a column that does not exist fails
        // differently from a column that is present but empty.
        for (const auto& [kop, tekst] : g.verwacht)
            EXPECT_EQ(regel.value(QLatin1String(kop), QStringLiteral("<geen kolom>")), QLatin1String(tekst))
                << kop << "\n" << document->Tekst().toStdString();
    }
}

// The widest value a column must show whole: an eight-digit number, an
// amount up to 9.999.999,99, a date; a text column may wrap.
QVariant breedsteWaarde(const Rapport::Sjabloon::Kolom& kolom)
{
    // The date check comes first, so a date format that contains a dot still counts as a date.
    // Next, a dot means decimals and gives 9999999.99. A 0 or # placeholder gives the eight-digit
    // 99999999. Anything else, including an empty format, gets a short text, because text columns
    // may wrap.
    const QString& f = kolom.formaat;
    if (f.contains(QLatin1String("yy")) || kolom.veld.startsWith(QLatin1String("Datum"), Qt::CaseInsensitive))
        return QStringLiteral("2026-12-31");
    if (f.contains(QLatin1Char('.')))
        return 9999999.99;
    if (f.contains(QLatin1Char('0')) || f.contains(QLatin1Char('#')))
        return 99999999;
    return QStringLiteral("Tekst");
}

// For every standard template, a one-row report is filled with the widest values and laid out at
// the PDF page width; every laid-out line must fit within its own width.
TEST_F(RapportsjablonenTest, GeenKolomLooptDoorInDeVolgende)
{
    // The PDF writer is used only as a paint device that supplies the resolution and page layout
    // for measuring.
    QPdfWriter pdf(pad(QStringLiteral("maat.pdf")));
    for (const QString& naam : Rapport::Standaardsjablonen()) {
        SCOPED_TRACE(naam.toStdString());
        QString fout;
        const auto sjabloon = Rapport::Sjabloon_Lezen(Rapport::Standaardsjabloon(naam), fout);
        ASSERT_TRUE(sjabloon) << fout.toStdString();
        Rapport::Gegevens gegevens;
        gegevens.velden = sjabloon->velden();
        QVariantList rij;
        for (const QString& veld : gegevens.velden) {
            // A field that no column shows gets a default column with an empty format, so it
            // receives "Tekst". Matching ignores case, and the last matching column wins.
            Rapport::Sjabloon::Kolom kolom{veld, veld, 1, {}, Qt::AlignLeft};
            for (const Rapport::Sjabloon::Kolom& k : sjabloon->kolommen)
                if (k.veld.compare(veld, Qt::CaseInsensitive) == 0)
                    kolom = k;
            rij << breedsteWaarde(kolom);
        }
        gegevens.rijen = {rij};
        const Rapport::Document document(*sjabloon, {}, gegevens, QDate(2026, 12, 31));

        // Laid out as on the paper, as Document::Afdrukken does.
        document.Pagina_Instellen(pdf);
        // The document is const, so layout for the paper is done on a clone of its text document.
        std::unique_ptr<QTextDocument> kopie(document.inhoud().clone());
        kopie->documentLayout()->setPaintDevice(&pdf);
        // The page size is in device pixels at the PDF resolution, so line widths below are
        // measured in the same units.
        kopie->setPageSize(pdf.pageLayout().paintRectPixels(pdf.resolution()).size());
        // Asking for the page count forces the whole document to be laid out, so every block has
        // its lines before they are measured.
        kopie->pageCount();
        for (QTextBlock blok = kopie->begin(); blok.isValid(); blok = blok.next()) {
            const QTextLayout* opmaak = blok.layout();
            if (blok.text().isEmpty() || !opmaak)
                continue;
            for (int r = 0; r < opmaak->lineCount(); ++r) {
                const QTextLine regel = opmaak->lineAt(r);
                // The half-pixel allowance absorbs rounding between natural width and line width.
                EXPECT_LE(regel.naturalTextWidth(), regel.width() + 0.5) << blok.text().toStdString();
            }
            // Headings and values stay on one line; only the texts of the
            // VAT return's left column may wrap.
            if (sjabloon->heeftBron()) {
                // The natural widths of all wrapped lines are added up to get the width the text
                // would need on one line. It is reported in millimetres as pixels × 25.4 /
                // resolution, so 1181 px at 300 dpi is about 100 mm.
                qreal nodig = 0;
                for (int r = 0; r < opmaak->lineCount(); ++r)
                    nodig += opmaak->lineAt(r).naturalTextWidth();
                EXPECT_EQ(opmaak->lineCount(), 1)
                    << blok.text().toStdString() << ": " << nodig * 25.4 / pdf.resolution() << " mm in "
                    << opmaak->lineAt(0).width() * 25.4 / pdf.resolution() << " mm";
            }
        }
    }
}

TEST_F(RapportsjablonenTest, EenOngewijzigdOudSjabloonWordtVervangen)
{
    // The fixture holds the earlier standard text of the sales journal template.
    QFile oud(QStringLiteral(TALLO_FIXTURES "/rapporten/verkoopboek_vorige.rpt"));
    ASSERT_TRUE(oud.open(QIODevice::ReadOnly));
    const QByteArray vorige = oud.readAll();
    // The folder path is concatenated without a separator, so Map_Overzichten has to end with one.
    const QString bestand = Init::Map_Overzichten + QStringLiteral("verkoopboek.rpt");
    const auto schrijven = [&](const QByteArray& inhoud) {
        QFile f(bestand);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhoud);
    };
    const auto lezen = [&] {
        QFile f(bestand);
        // A file that cannot be read yields an empty array, which then fails the comparison with
        // the standard text.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    // The earlier standard text, unchanged: replaced on printing and when
    // start-up completes the folder.
    schrijven(vorige);
    // Printing reads the old file and must leave the current standard text in its place; the
    // "Debiteur" heading shows that the report printed.
    const auto document = maken(QStringLiteral("verkoopboek.rpt"), QStringLiteral("V"));
    ASSERT_TRUE(document);
    EXPECT_TRUE(document->Tekst().contains(QStringLiteral("Debiteur")));
    EXPECT_EQ(lezen(), Rapport::Standaardsjabloon(QStringLiteral("verkoopboek.rpt")));
    // The old text is written back so that the start-up path is tested on its own.
    schrijven(vorige);
    EXPECT_TRUE(Rapport::Standaardsjablonen_Schrijven(Init::Map_Overzichten));
    EXPECT_EQ(lezen(), Rapport::Standaardsjabloon(QStringLiteral("verkoopboek.rpt")));

    // A template the user changed stays as the user left it.
    QByteArray eigen = vorige;
    // Changing just the title makes the file differ from the earlier standard text, which is what
    // marks it as the user's own.
    eigen.replace("\"Verkoopboek\"", "\"Mijn verkopen\"");
    schrijven(eigen);
    EXPECT_TRUE(Rapport::Standaardsjablonen_Schrijven(Init::Map_Overzichten));
    EXPECT_EQ(lezen(), eigen);
    // Printing must use the user's text, which shows in the title, and must leave the file as it
    // was.
    const auto mijn = maken(QStringLiteral("verkoopboek.rpt"), QStringLiteral("V"));
    ASSERT_TRUE(mijn);
    EXPECT_EQ(mijn->titel(), QStringLiteral("Mijn verkopen"));
    EXPECT_EQ(lezen(), eigen);
}

}  // namespace
