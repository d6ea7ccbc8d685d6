/*
 * Tests the report module in two layers: Selectie_Vertalen, which turns a selection written in
 * braces-and-functions syntax into SQL with ? placeholders and a value list, and the fixture-based
 * tests that build a small SQLite database and write JSON templates into a folder. They then call
 * Rapport::Maken or Rapport::Afdrukken and check the resulting Document's text lines, its PDF, the
 * print preview and its buttons, how standard templates are written (also with two processes at
 * once and when the disk fails), and the messages for faulty templates. Weergave_Installeren
 * switches between the real preview (nullptr) and the fixture's rapporten object, which records
 * requests and documents for inspection.
 */
#include "platform/Database.h"
#include "platform/LopendWerk.h"
#include "platform/Rapport.h"
#include "platform/RapportSelectie.h"
#include "platform/Testpunt.h"

#include "common/Schrijffout.h"
#include "common/TalloTest.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Rapport::Formule;

// ---- the record selection -----------------------------------------------------

struct Vertaling {
    // The selection as the windows write it, fed unchanged to Selectie_Vertalen.
    const char* selectie;
    // The SQL expected back: quoted "table"."column" names and one ? per literal, joined with AND.
    const char* sql;
    // The values expected for the placeholders, in the order the ? marks appear.
    QVariantList waarden;
};

// Each case traces one rule. "{tblRelatie.Rol}=3" becomes "tblRelatie"."Rol" = ? with value 3.
// Month() and Year() become CAST(strftime(...) AS INTEGER). Date(2026, 12, 31) becomes the text
// "2026-12-31", which compares correctly against the ISO dates stored as TEXT. Doubled quotes
// inside a literal come back single, as in O''Brien becoming O'Brien. An empty or blank selection
// gives empty SQL, no values, and still counts as ok.
TEST(RapportSelectie, DeSelectiesVanDeVenstersWordenGebondenSql)
{
    const QList<Vertaling> gevallen{
        {"", "", {}},
        {"   ", "", {}},
        {"{tblRelatie.Rol}=3", R"("tblRelatie"."Rol" = ?)", {3}},
        {"{tblRelatie.Rol}=0 AND {tblRelatie.Klantnr}=12",
         R"("tblRelatie"."Rol" = ? AND "tblRelatie"."Klantnr" = ?)",
         {0, 12}},
        {R"({tblKop.DagboekType} = "V" AND {tblKop.Klantnr} = 12 AND Month({tblKop.Datum}) = 3 And Year({tblKop.Datum}) = 2012)",
         R"("tblKop"."DagboekType" = ? AND "tblKop"."Klantnr" = ? AND CAST(strftime('%m', "tblKop"."Datum") AS INTEGER) = ? AND CAST(strftime('%Y', "tblKop"."Datum") AS INTEGER) = ?)",
         {QStringLiteral("V"), 12, 3, 2012}},
        {"Month({tblKop.Datum}) >= 4 And Month({tblKop.Datum})<= 6 AND {tblKop.Grootboekrekening} = 8000",
         R"(CAST(strftime('%m', "tblKop"."Datum") AS INTEGER) >= ? AND CAST(strftime('%m', "tblKop"."Datum") AS INTEGER) <= ? AND "tblKop"."Grootboekrekening" = ?)",
         {4, 6, 8000}},
        {"{tblKop.Datum} <= Date(2026, 12, 31) AND {tblKop.Datum} >= Date(2026, 1, 1)",
         R"("tblKop"."Datum" <= ? AND "tblKop"."Datum" >= ?)",
         {QStringLiteral("2026-12-31"), QStringLiteral("2026-01-01")}},
        {R"({a.b}<>'O''Brien' and {a.c} > -1.5 AND {a.d}<"zeg ""ja""")",
         R"("a"."b" <> ? AND "a"."c" > ? AND "a"."d" < ?)",
         {QStringLiteral("O'Brien"), -1.5, QStringLiteral("zeg \"ja\"")}},
    };
    for (const Vertaling& g : gevallen) {
        // The result carries sql, waarden and fout; ok() is what tells success from refusal.
        const Rapport::Sql_Selectie uit = Rapport::Selectie_Vertalen(QString::fromUtf8(g.selectie));
        // On failure the selection and fout are printed, so the broken case is visible in the test
        // output.
        EXPECT_TRUE(uit.ok()) << g.selectie << ": " << uit.fout.toStdString();
        EXPECT_EQ(uit.sql, QString::fromUtf8(g.sql)) << g.selectie;
        // ASSERT rather than EXPECT, so the index loop below never reads past the shorter list.
        ASSERT_EQ(uit.waarden.size(), g.waarden.size()) << g.selectie;
        for (qsizetype i = 0; i < g.waarden.size(); ++i) {
            // Values are compared through their string form; 12 and the expected 12 match
            // whichever numeric type each QVariant holds.
            EXPECT_EQ(uit.waarden.at(i).toString(), g.waarden.at(i).toString()) << g.selectie;
            // Numbers stay numbers, so that they compare as numbers in SQLite.
            EXPECT_EQ(uit.waarden.at(i).typeId() == QMetaType::QString,
                      g.waarden.at(i).typeId() == QMetaType::QString)
                << g.selectie;
        }
    }
}

// Anything outside the small grammar is refused: OR, a semicolon, a trailing AND, a malformed or
// unclosed field, unclosed text, a field compared to a field, text given to Month(), an impossible
// date, an unknown function and ==. Only a fragment of each message is checked, so the wording
// around it may grow. The first case shows the position is reported: the empty value after "= " is
// at character 50.
TEST(RapportSelectie, WatBuitenDeGrammaticaValtWordtGeweigerd)
{
    const QList<QPair<const char*, const char*>> gevallen{
        // The journal print with an empty year box.
        {"{tblKop.Klantnr} = 12 AND Year({tblKop.Datum}) = ",
         "Month() en Year() vragen een geheel getal in plaats van het einde van de selectie (bij teken 50)"},
        {"{tblRelatie.Rol}=0 OR 1=1", "AND verwacht in plaats van \"OR\""},
        {"{tblRelatie.Rol}=0; DROP TABLE tblKop", "het teken ; hoort niet in een selectie"},
        {"{tblRelatie.Rol} = 0 AND", "een veld {tabel.kolom} verwacht in plaats van het einde van de selectie"},
        {"{tblRelatie Rol}=0", "{tblRelatie Rol} is geen veld van de vorm {tabel.kolom}"},
        {"{tbl\"x.Rol}=0", "geen veld van de vorm"},
        {"{tblRelatie.Rol=0", "niet afgesloten met }"},
        {"{tblRelatie.Naam} = 'Bakker", "de tekst is niet afgesloten"},
        {"{a.b} = {a.c}", "verwacht in plaats van {a.c}"},
        {"Month({tblKop.Datum}) = \"3\"", "Month() en Year() vragen een geheel getal in plaats van een tekst"},
        {"{tblKop.Datum} <= Date(2026, 2, 30)", "Date(2026, 2, 30) is geen bestaande datum"},
        {"Upper({a.b}) = 'X'", "een veld {tabel.kolom} verwacht in plaats van \"Upper\""},
        {"{a.b} == 1", "verwacht in plaats van \"=\""},
    };
    // Each pair holds a selection and a fragment its error message must contain.
    for (const auto& [selectie, deel] : gevallen) {
        const Rapport::Sql_Selectie uit = Rapport::Selectie_Vertalen(QString::fromUtf8(selectie));
        EXPECT_FALSE(uit.ok()) << selectie;
        // A refused selection must leave sql empty, so no partial statement can reach the
        // database.
        EXPECT_TRUE(uit.sql.isEmpty()) << selectie;
        EXPECT_TRUE(uit.fout.contains(QString::fromUtf8(deel))) << selectie << " gaf: " << uit.fout.toStdString();
    }
}

// ---- reports from a small database ----------------------------------------------

class RapportTest : public TalloTest {
protected:
    // Each test gets a fresh template folder map_ ("ovz" under the test's own path) and a new
    // database file with two tables. The text columns use COLLATE NOCASE, which the list sorting
    // ("bakker" before "Zuidema") and the lowercase "v" selection below rely on.
    void SetUp() override
    {
        TalloTest::SetUp();
        // The folder is only named here; sjabloonSchrijven or the test itself creates it, so some
        // tests can check what happens while it is missing.
        map_ = pad(QStringLiteral("ovz"));
        db.openen(pad(QStringLiteral("proef.db")));
        db.uitvoeren(QStringLiteral("CREATE TABLE tblRelatie (RelatieId INTEGER PRIMARY KEY AUTOINCREMENT, "
                                    "Nummer INTEGER, Naam TEXT COLLATE NOCASE, Rol INTEGER, Klantnr INTEGER, "
                                    "Bankrekeningnr REAL)"));
        db.uitvoeren(QStringLiteral("CREATE TABLE tblKop (KopId INTEGER PRIMARY KEY AUTOINCREMENT, "
                                    "Dagboektype TEXT COLLATE NOCASE, Datum TEXT, Grootboekrekening INTEGER, "
                                    "Omschrijving TEXT COLLATE NOCASE, BedragInclBTW REAL, Klantnr INTEGER)"));
    }

    // Closes the database before the base class finishes its own tear-down.
    void TearDown() override
    {
        db.sluiten();
        TalloTest::TearDown();
    }

    // Adds one tblRelatie row; bank defaults to 0, which the "#" format of Relatielijst prints as
    // an empty cell.
    void relatie(int nummer, const QString& naam, int rol, int klantnr, double bank = 0)
    {
        db.uitvoeren(QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr, Bankrekeningnr) "
                                    "VALUES (?, ?, ?, ?, ?)"),
                     {nummer, naam, rol, klantnr, bank});
    }

    // Adds one tblKop row. The journal type is always 'V', and klantnr defaults to 12, the
    // administration the selections below ask for.
    void regel(const char* datum, int rekening, const QString& omschrijving, double bedrag, int klantnr = 12)
    {
        db.uitvoeren(QStringLiteral("INSERT INTO tblKop (Dagboektype, Datum, Grootboekrekening, Omschrijving, "
                                    "BedragInclBTW, Klantnr) VALUES ('V', ?, ?, ?, ?, ?)"),
                     {QString::fromLatin1(datum), rekening, omschrijving, bedrag, klantnr});
    }

    // Creates the folder if needed and writes the template bytes, replacing any earlier file
    // because WriteOnly truncates. The ASSERT returns only from this helper, not from the calling
    // test.
    void sjabloonSchrijven(const QString& naam, const QByteArray& tekst)
    {
        QDir().mkpath(map_);
        QFile bestand(QDir(map_).filePath(naam));
        ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
        bestand.write(tekst);
    }

    // Builds the request every test uses. The fixed title "Overzicht Debiteuren" becomes the
    // preview window title, and the fixed date 2024-03-15 is what the fourth header line shows as
    // "15-03-2024".
    Rapport::Verzoek verzoek(const QString& sjabloon, const QString& selectie, const QList<Formule>& formules = {})
    {
        Rapport::Verzoek v;
        v.map = map_;
        v.sjabloon = sjabloon;
        v.titel = QStringLiteral("Overzicht Debiteuren");
        v.formules = formules;
        v.selectie = selectie;
        v.database = &db;
        v.datum = QDate(2024, 3, 15);
        return v;
    }

    // The body lines of a made-up report (after the four header lines).
    static QStringList regels(const Rapport::Document& document)
    {
        // Drops the header lines (administration, title, period, date), so the first remaining
        // line is the column captions.
        return document.Tekst().split(QLatin1Char('\n')).mid(4);
    }

    // The database object is named once per fixture, and SetUp opens it on proef.db.
    Database db{QStringLiteral("rapport_test")};
    QString map_;
};

// A list template on tblRelatie with three captioned columns sorted by Naam. Several tests use it
// as a file, and it also serves as the registered standard template text, which is compared byte
// for byte.
const QByteArray Relatielijst = R"({
  "titel": "Debiteuren",
  "bron": {"tabel": "tblRelatie"},
  "kolommen": [
    {"veld": "Nummer", "bijschrift": "Nummer", "breedte": 15, "formaat": "0"},
    {"veld": "Naam", "bijschrift": "Naam", "breedte": 55},
    {"veld": "Bankrekeningnr", "bijschrift": "Bankrekeningnummer", "breedte": 30, "formaat": "#"}
  ],
  "sortering": ["Naam"]
})";

// One full pass through Afdrukken with the recording view installed: the request is recorded
// unchanged, and the document has the administration from the ADMINISTRATIE formula, the
// template's title, an empty period and the request's date. Only the rows matching the selection
// appear. The document can also be written as a PDF.
TEST_F(RapportTest, EenLijstToontDeRijenVanDeSelectieMetDePaginakopEnWordtEenPdf)
{
    sjabloonSchrijven(QStringLiteral("debiteuren.rpt"), Relatielijst);
    // Four relations, of which the selection keeps two: 1003 drops out on Rol 1 and 1004 on
    // Klantnr 13.
    relatie(1002, QStringLiteral("Zuidema"), 0, 12, 123456789);
    relatie(1001, QStringLiteral("bakker"), 0, 12);
    relatie(1003, QStringLiteral("Anders, rol crediteur"), 1, 12);
    relatie(1004, QStringLiteral("Anders, administratie 13"), 0, 13);

    // Quotes inside the value check that a formula value passes through as plain text.
    const QString naam = QStringLiteral("Bakkerij \"De Korf\"");
    const Rapport::Verzoek v = verzoek(QStringLiteral("debiteuren.rpt"),
                                       QStringLiteral("{tblRelatie.Rol}=0 AND {tblRelatie.Klantnr}=12"),
                                       {{QStringLiteral("ADMINISTRATIE"), naam}});
    ASSERT_TRUE(Rapport::Afdrukken(v));

    // A successful print shows no message.
    EXPECT_TRUE(meldingen.berichten.isEmpty());
    ASSERT_EQ(rapporten.verzoeken.size(), 1);
    EXPECT_EQ(rapporten.verzoeken.first(), v);
    Rapport::Document& document = *rapporten.documenten.first();
    EXPECT_EQ(document.administratie(), naam);
    EXPECT_EQ(document.titel(), QStringLiteral("Debiteuren"));
    EXPECT_EQ(document.periode(), QString());
    EXPECT_EQ(document.Tekst().split(QLatin1Char('\n')).mid(0, 4),
              (QStringList{naam, QStringLiteral("Debiteuren"), QString(), QStringLiteral("15-03-2024")}));
    // Sorted by name without regard to case; a zero account number is blank.
    EXPECT_EQ(regels(document), (QStringList{QStringLiteral("Nummer\tNaam\tBankrekeningnummer"),
                                             QStringLiteral("1001\tbakker\t"),
                                             QStringLiteral("1002\tZuidema\t123456789")}));

    const QString pdf = pad(QStringLiteral("debiteuren.pdf"));
    // The PDF check looks only at the "%PDF" header, not at the page content.
    ASSERT_TRUE(document.Pdf_Schrijven(pdf));
    QFile bestand(pdf);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    EXPECT_TRUE(bestand.readAll().startsWith("%PDF"));
}

// 150 rows do not fit on one page. The test checks that the layout spreads them over several pages
// without losing rows, and that painting again gives the same page count.
TEST_F(RapportTest, EenLangeLijstBeslaatMeerPaginas)
{
    sjabloonSchrijven(QStringLiteral("debiteuren.rpt"), Relatielijst);
    // The name is zero-padded to three digits ("Relatie 007"), so sorting by Naam keeps the
    // numeric order.
    for (int i = 0; i < 150; ++i)
        relatie(1000 + i, QStringLiteral("Relatie %1").arg(i, 3, 10, QLatin1Char('0')), 0, 12);
    QString fout;
    // An empty selection takes every row of the source table.
    const auto document = Rapport::Maken(verzoek(QStringLiteral("debiteuren.rpt"), QString()), fout);
    ASSERT_TRUE(document) << fout.toStdString();

    const QString pdf = pad(QStringLiteral("lang.pdf"));
    ASSERT_TRUE(document->Pdf_Schrijven(pdf));
    QFile bestand(pdf);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    const QByteArray inhoud = bestand.readAll();
    // Counts page objects; the trailing newline keeps "/Type /Pages" from being counted as a page.
    const qsizetype paginas = inhoud.count("/Type /Page\n");
    EXPECT_GE(paginas, 2);
    // Every row is on some page and once: the layout is not cut off.
    EXPECT_EQ(regels(*document).size(), 151);
    // Painting again (the preview repaints) gives the same pages.
    EXPECT_TRUE(document->Pdf_Schrijven(pad(QStringLiteral("nogmaals.pdf"))));
    QFile tweede(pad(QStringLiteral("nogmaals.pdf")));
    ASSERT_TRUE(tweede.open(QIODevice::ReadOnly));
    EXPECT_EQ(tweede.readAll().count("/Type /Page\n"), paginas);
}

// Rows sit just inside and just outside each bound: the leap day 2012-02-29, the first and last
// day of March, April 1st, March of the year before and another administration. The first case
// drops 2011-03-15 on its year and 2012-03-10 on Klantnr 13. The second shows both Date() bounds
// are inclusive. The third matches 'V' with "v" through NOCASE and keeps only account 8100.
TEST_F(RapportTest, DeSelectieKiestPreciesHaarRijenOokOpDeGrenzen)
{
    sjabloonSchrijven(QStringLiteral("verkoopboek.rpt"), R"({
      "titel": "Verkoopboek",
      "bron": {"tabel": "tblKop"},
      "kolommen": [{"veld": "Datum", "formaat": "dd-MM-yyyy"}, {"veld": "Omschrijving"}],
      "sortering": ["Datum"]
    })");
    // Dates go in as ISO text, the form the Date() values of the selection are compared against.
    regel("2012-02-29", 8000, QStringLiteral("februari"), 1);
    regel("2012-03-01", 8000, QStringLiteral("maart begin"), 1);
    regel("2012-03-31", 8100, QStringLiteral("maart eind"), 1);
    regel("2012-04-01", 8000, QStringLiteral("april"), 1);
    regel("2011-03-15", 8000, QStringLiteral("maart vorig jaar"), 1);
    regel("2012-03-10", 8000, QStringLiteral("andere administratie"), 1, 13);

    const QList<QPair<QString, QStringList>> gevallen{
        {QStringLiteral("{tblKop.Klantnr} = 12 AND Month({tblKop.Datum}) = 3 And Year({tblKop.Datum}) = 2012"),
         {QStringLiteral("01-03-2012\tmaart begin"), QStringLiteral("31-03-2012\tmaart eind")}},
        {QStringLiteral("{tblKop.Klantnr} = 12 AND {tblKop.Datum} <= Date(2012, 3, 31) AND "
                        "{tblKop.Datum} >= Date(2012, 2, 29)"),
         {QStringLiteral("29-02-2012\tfebruari"), QStringLiteral("01-03-2012\tmaart begin"),
          QStringLiteral("31-03-2012\tmaart eind")}},
        {QStringLiteral("{tblKop.Dagboektype} = \"v\" AND {tblKop.Klantnr} = 12 AND Month({tblKop.Datum}) >= 1 "
                        "And Month({tblKop.Datum})<= 3 And Year({tblKop.Datum}) = 2012 AND "
                        "{tblKop.Grootboekrekening} = 8100"),
         {QStringLiteral("31-03-2012\tmaart eind")}},
    };
    // Each pair holds a selection and the body lines it must produce.
    for (const auto& [selectie, verwacht] : gevallen) {
        QString fout;
        const auto document = Rapport::Maken(verzoek(QStringLiteral("verkoopboek.rpt"), selectie), fout);
        ASSERT_TRUE(document) << fout.toStdString();
        // mid(1) skips the caption line; the Datum column is shown in the template's dd-MM-yyyy
        // format.
        EXPECT_EQ(regels(*document).mid(1), verwacht) << selectie.toStdString();
    }
}

TEST_F(RapportTest, GroepenKrijgenEenKopEnSubtotalenEnHetOverzichtEenTotaal)
{
    regel("2012-01-05", 8000, QStringLiteral("Omzet"), 1000);
    // 0.1 and 0.2 do not add up exactly in binary floating point; the expected "0,30" shows the
    // format rounds them.
    regel("2012-01-06", 8100, QStringLiteral("Omzet laag"), 0.1);
    regel("2012-01-07", 8000, QStringLiteral("Omzet"), 234.5);
    regel("2012-01-08", 8100, QStringLiteral("Omzet laag"), 0.2);
    const QByteArray tekst = R"({
      "titel": "Grootboek",
      "bron": {"tabel": "tblKop"},
      "kolommen": [
        {"veld": "Datum", "formaat": "dd-MM-yyyy", "breedte": 2},
        {"veld": "Omschrijving", "breedte": 4},
        {"veld": "BedragInclBTW", "bijschrift": "Bedrag", "formaat": "###,###,##0.00", "breedte": 2}
      ],
      "sortering": ["Datum"],
      "groepen": [{"veld": "Grootboekrekening", "bijschrift": "Rekening", "kopvelden": ["Omschrijving"]}],
      "totalen": ["BedragInclBTW"]
    })";
    sjabloonSchrijven(QStringLiteral("grootboekovz_detail.rpt"), tekst);
    QString fout;
    // fout is reused for the second template below, and document is reassigned.
    auto document = Rapport::Maken(verzoek(QStringLiteral("grootboekovz_detail.rpt"), QString()), fout);
    ASSERT_TRUE(document) << fout.toStdString();
    EXPECT_EQ(regels(*document), (QStringList{
                                     QStringLiteral("Datum\tOmschrijving\tBedrag"),
                                     QStringLiteral("Rekening 8000 Omzet"),
                                     QStringLiteral("05-01-2012\tOmzet\t1.000,00"),
                                     QStringLiteral("07-01-2012\tOmzet\t234,50"),
                                     QStringLiteral("Totaal Rekening 8000 Omzet\t1.234,50"),
                                     QStringLiteral("Rekening 8100 Omzet laag"),
                                     QStringLiteral("06-01-2012\tOmzet laag\t0,10"),
                                     QStringLiteral("08-01-2012\tOmzet laag\t0,20"),
                                     QStringLiteral("Totaal Rekening 8100 Omzet laag\t0,30"),
                                     QStringLiteral("Totaal\t1.234,80"),
                                 }));

    // Without details the group is one line with its total.
    sjabloonSchrijven(QStringLiteral("grootboekovz.rpt"),
                      QByteArray(tekst).replace("\"totalen\"", "\"details\": false, \"totalen\""));
    document = Rapport::Maken(verzoek(QStringLiteral("grootboekovz.rpt"), QString()), fout);
    ASSERT_TRUE(document) << fout.toStdString();
    EXPECT_EQ(regels(*document), (QStringList{
                                     QStringLiteral("Datum\tOmschrijving\tBedrag"),
                                     QStringLiteral("Rekening 8000 Omzet\t1.234,50"),
                                     QStringLiteral("Rekening 8100 Omzet laag\t0,30"),
                                     QStringLiteral("Totaal\t1.234,80"),
                                 }));
}

// A template with no "bron" prints only its header and footer. Each {Name} is replaced by the
// formula of that name, an unknown one like {Onbekend} becomes an empty line, and an empty
// "periode" gives an empty third line.
TEST_F(RapportTest, EenSjabloonZonderBronDruktDeFormulesAf)
{
    sjabloonSchrijven(QStringLiteral("btwaangifte.rpt"), R"({
      "titel": "{KopTekst}",
      "administratie": "{Administratie}",
      "periode": "",
      "kop": [["1a Leveringen/diensten belast met hoog tarief", "{Bedragomzet1}", "{Bedragbtw1}"]],
      "voet": ["{TotaalTekst}: {Totaal}", "{Onbekend}"]
    })");
    Rapport::Verzoek v = verzoek(QStringLiteral("btwaangifte.rpt"), QString(),
                                 {{QStringLiteral("TotaalTekst"), QStringLiteral("5g Totaal te betalen")},
                                  {QStringLiteral("Bedragomzet1"), QStringLiteral("12.345")},
                                  {QStringLiteral("Bedragbtw1"), QStringLiteral("2.592")},
                                  {QStringLiteral("Totaal"), QStringLiteral("2.592")},
                                  {QStringLiteral("KopTekst"), QStringLiteral("BTW-Aangifte Maart-2024")},
                                  {QStringLiteral("Administratie"), QStringLiteral("Bakkerij {ADMINISTRATIE}")}});
    // No database is needed when the template has no source.
    v.database = nullptr;
    QString fout;
    const auto document = Rapport::Maken(v, fout);
    ASSERT_TRUE(document) << fout.toStdString();
    // A value is printed as it is, also when it looks like a formula field.
    EXPECT_EQ(document->Tekst().split(QLatin1Char('\n')),
              (QStringList{QStringLiteral("Bakkerij {ADMINISTRATIE}"), QStringLiteral("BTW-Aangifte Maart-2024"),
                           QString(), QStringLiteral("15-03-2024"),
                           QStringLiteral("1a Leveringen/diensten belast met hoog tarief\t12.345\t2.592"),
                           QStringLiteral("5g Totaal te betalen: 2.592"), QString()}));
}

// With the real preview installed, Afdrukken opens a non-modal preview as a child of the calling
// window. The report is painted on the preview's printer, and closing the preview removes it while
// the calling window stays.
TEST_F(RapportTest, HetAfdrukvoorbeeldToontHetOverzichtNaastHetVensterDatAfdrukt)
{
    sjabloonSchrijven(QStringLiteral("debiteuren.rpt"), Relatielijst);
    relatie(1001, QStringLiteral("Bakker"), 0, 12);
    QWidget venster;
    venster.show();
    {
        Rapport::Weergave_Installeren(nullptr);  // the real preview, offscreen
        const bool getoond = Rapport::Afdrukken(verzoek(QStringLiteral("debiteuren.rpt"), QString()), &venster);
        // The recording view is put back before the ASSERT, so a failure cannot leave the real
        // preview installed for the later tests of this fixture.
        Rapport::Weergave_Installeren(&rapporten);
        ASSERT_TRUE(getoond);
    }
    // Found by object name among the calling window's children, which shows the window was used as
    // its parent.
    auto* voorbeeld = venster.findChild<QPrintPreviewDialog*>(QStringLiteral("Afdrukvoorbeeld"));
    ASSERT_NE(voorbeeld, nullptr);
    EXPECT_TRUE(voorbeeld->isVisible());
    // Not modal, so the window that printed stays usable beside it.
    EXPECT_FALSE(voorbeeld->isModal());
    EXPECT_EQ(voorbeeld->windowTitle(), QStringLiteral("Overzicht Debiteuren"));
    // Lets the preview lay out and paint its pages before they are counted.
    QApplication::processEvents();
    // The report was painted on the preview's printer.
    auto* pagina = voorbeeld->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(pagina, nullptr);
    // The one relation fits on a single page.
    EXPECT_EQ(pagina->pageCount(), 1);

    // Closing it lets go of its printer; the window that printed stays.
    voorbeeld->close();
    Verwerken();
    // After the events are handled, the closed preview is no longer among the window's children.
    EXPECT_EQ(venster.findChild<QPrintPreviewDialog*>(), nullptr);
    EXPECT_TRUE(venster.isVisible());
}

// The preview's printer and page set-up buttons, pressed from a turn of
// running work (a transfer that lets the user in), open no dialog that
// would hold that work still: they are refused at once in the words of the
// work, and the preview stays as it was. Without work they open their
// dialog, and what the user chose there is done: the report printed and the
// preview closed, the pages laid out on their side.
TEST_F(RapportTest, DeKnoppenVanHetAfdrukvoorbeeldHoudenGeenWerkVast)
{
    sjabloonSchrijven(QStringLiteral("debiteuren.rpt"), Relatielijst);
    relatie(1001, QStringLiteral("Bakker"), 0, 12);
    const QString pdf = pad(QStringLiteral("overzicht.pdf"));
    QWidget venster;
    venster.show();
    // One case per toolbar button. knop is the action text as the toolbar shows it; dialoog is the
    // object name the dialog is recorded under; kiezen plays the user and returns the dialog
    // result; gevolg turns the outcome into text, so a mismatch reads clearly in the failure
    // message.
    const struct {
        const char* knop;
        const char* dialoog;
        std::function<int(QDialog*)> kiezen;  // what the user does in the dialog
        std::function<QString(QPrintPreviewDialog*)> gevolg;
        QString verwacht;
    } gevallen[] = {
        {"Print", "Afdrukvoorbeeld_Afdrukken",
         [&pdf](QDialog* d) {
             // Points the chosen printer at a PDF file, so accepting prints to disk instead of a
             // device.
             QPrinter* printer = qobject_cast<QPrintDialog*>(d)->printer();
             printer->setOutputFormat(QPrinter::PdfFormat);
             printer->setOutputFileName(pdf);
             return int(QDialog::Accepted);
         },
         [&pdf](QPrintPreviewDialog* v) {
             // The preview pointer is null once the preview has been deleted, which reads as
             // "gesloten".
             return QStringLiteral("pdf %1, voorbeeld %2")
                 .arg(QLatin1String(QFileInfo(pdf).size() > 0 ? "geschreven" : "ontbreekt"),
                      QLatin1String(v ? "open" : "gesloten"));
         },
         QStringLiteral("pdf geschreven, voorbeeld gesloten")},
        {"Page setup", "Afdrukvoorbeeld_Pagina_Instellen",
         [](QDialog* d) {
             // Chooses landscape in the page set-up dialog, the change whose effect gevolg checks.
             qobject_cast<QPageSetupDialog*>(d)->printer()->setPageOrientation(QPageLayout::Landscape);
             return int(QDialog::Accepted);
         },
         [](QPrintPreviewDialog* v) {
             const auto* pagina = v->findChild<QPrintPreviewWidget*>();
             bool knopLiggend = false;
             // Reads the checked state of the toolbar's Landscape action, so both the page and the
             // button must agree after the dialog.
             for (const QAction* actie : v->findChildren<QAction*>())
                 if (actie->text() == QLatin1String("Landscape"))
                     knopLiggend = actie->isChecked();
             return QStringLiteral("pagina %1, knop %2")
                 .arg(QLatin1String(pagina->orientation() == QPageLayout::Landscape ? "liggend" : "staand"),
                      QLatin1String(knopLiggend ? "liggend" : "staand"));
         },
         QStringLiteral("pagina liggend, knop liggend")},
    };
    // A dialog that waits after all is closed by this timer.
    QTimer sluiter;
    // Every two seconds, whatever modal widget is active is closed, so a dialog that slipped past
    // the test's handlers cannot stall the run.
    QObject::connect(&sluiter, &QTimer::timeout, [] {
        if (QWidget* open = QApplication::activeModalWidget())
            open->close();
    });
    sluiter.start(2000);
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.knop);
        // Each case starts with no PDF and empty message records, so leftovers from the previous
        // button cannot satisfy the checks.
        QFile::remove(pdf);
        meldingen.berichten.clear();
        meldingen.zonderWachten.clear();
        meldingen.modaleVensters.clear();
        Rapport::Weergave_Installeren(nullptr);  // the real preview, offscreen
        ASSERT_TRUE(Rapport::Afdrukken(verzoek(QStringLiteral("debiteuren.rpt"), QString()), &venster));
        Rapport::Weergave_Installeren(&rapporten);
        // QPointer becomes null when the preview is deleted, which the checks below and gevolg
        // depend on.
        QPointer<QPrintPreviewDialog> voorbeeld = venster.findChild<QPrintPreviewDialog*>();
        ASSERT_NE(voorbeeld, nullptr);
        // Lets the preview build its toolbar before its buttons are searched.
        QApplication::processEvents();
        QWidget* knop = nullptr;
        auto* balk = voorbeeld->findChild<QToolBar*>();
        ASSERT_NE(balk, nullptr);
        // The button widget is looked up through its action's text, so a click lands on the real
        // toolbar button.
        for (QAction* actie : balk->actions())
            if (actie->text() == QLatin1String(g.knop))
                knop = balk->widgetForAction(actie);
        ASSERT_NE(knop, nullptr);
        // A disabled button would make the refusal below mean nothing.
        ASSERT_TRUE(knop->isEnabled());

        {
            // If a dialog did open despite the running work, this handler would answer it, and
            // modaleVensters would record it.
            meldingen.modaleHandelingen = {g.kiezen};
            // The work stays running until the end of this block, where werk goes out of scope.
            const LopendWerk werk(QStringLiteral("Het downloaden van de bestanden"));
            // The click is queued rather than sent now, so it is delivered from inside
            // Gebeurtenissen_Toelaten, while the work runs.
            QTimer::singleShot(0, knop, [knop] { QTest::mouseClick(knop, Qt::LeftButton); });
            LopendWerk::Gebeurtenissen_Toelaten();
            LopendWerk::Gebeurtenissen_Toelaten();
        }
        const QString bezig = QStringLiteral(
            "Het downloaden van de bestanden is nog bezig. Dit kan pas als het klaar is.");
        // Exactly one message, in the words of the running work, and shown without waiting
        // (zonderWachten).
        EXPECT_EQ(meldingen.teksten(), QStringList{bezig});
        EXPECT_EQ(meldingen.zonderWachten, QStringList{bezig});
        // No dialog was opened, and the preview is still open, with nothing printed.
        EXPECT_TRUE(meldingen.modaleVensters.isEmpty()) << meldingen.modaleVensters.join(u',').toStdString();
        ASSERT_FALSE(voorbeeld.isNull());
        EXPECT_TRUE(voorbeeld->isVisible());
        EXPECT_FALSE(QFile::exists(pdf));

        // Second round, with no work running: the same click now opens the dialog, and kiezen
        // answers it.
        meldingen.berichten.clear();
        meldingen.modaleHandelingen = {g.kiezen};
        QTest::mouseClick(knop, Qt::LeftButton);
        Verwerken();
        // The dialog was opened exactly once, under its own object name.
        EXPECT_EQ(meldingen.modaleVensters, QStringList{QLatin1String(g.dialoog)});
        EXPECT_TRUE(meldingen.teksten().isEmpty()) << meldingen.teksten().join(u'\n').toStdString();
        // For Print the PDF is written and the preview closed; for Page setup the pages and the
        // button are both landscape.
        EXPECT_EQ(g.gevolg(voorbeeld), g.verwacht);
        // Closes the preview when the button left it open, so the next case finds only its own
        // preview.
        if (voorbeeld)
            voorbeeld->close();
        Verwerken();
    }
}

// ---- standard templates -------------------------------------------------------

TEST_F(RapportTest, EenOntbrekendStandaardsjabloonWordtGeschrevenEnDaarnaGelezen)
{
    // Registers the built-in text for this template name; Maken uses it when the folder lacks the
    // file.
    Rapport::Standaardsjabloon_Registreren(QStringLiteral("proef_relaties.rpt"), Relatielijst);
    relatie(1001, QStringLiteral("Bakker"), 0, 12);
    // The report folder, as the first start makes it.
    ASSERT_TRUE(QDir().mkpath(map_));
    const QString bestand = QDir(map_).filePath(QStringLiteral("proef_relaties.rpt"));
    ASSERT_FALSE(QFile::exists(bestand));

    QString fout;
    // Maken writes the missing file first and then reads it; the bytes on disk must equal the
    // registered text.
    auto document = Rapport::Maken(verzoek(QStringLiteral("proef_relaties.rpt"), QString()), fout);
    ASSERT_TRUE(document) << fout.toStdString();
    EXPECT_EQ(document->titel(), QStringLiteral("Debiteuren"));
    QFile geschreven(bestand);
    ASSERT_TRUE(geschreven.open(QIODevice::ReadOnly));
    EXPECT_EQ(geschreven.readAll(), Relatielijst);
    geschreven.close();

    // The user's change of the file is what prints from then on, and
    // writing the standard templates leaves it alone.
    sjabloonSchrijven(QStringLiteral("proef_relaties.rpt"),
                      QByteArray(Relatielijst).replace("\"Debiteuren\"", "\"Onze klanten\""));
    // Writing the standard templates returns true and keeps the user's changed file.
    EXPECT_TRUE(Rapport::Standaardsjablonen_Schrijven(map_));
    document = Rapport::Maken(verzoek(QStringLiteral("proef_relaties.rpt"), QString()), fout);
    ASSERT_TRUE(document) << fout.toStdString();
    EXPECT_EQ(document->titel(), QStringLiteral("Onze klanten"));

    // A folder without it gets it at once.
    const QString andere = pad(QStringLiteral("andere_map"));
    ASSERT_TRUE(QDir().mkpath(andere));
    // A folder that exists but lacks the template gets it at once.
    EXPECT_TRUE(Rapport::Standaardsjablonen_Schrijven(andere));
    EXPECT_TRUE(QFile::exists(QDir(andere).filePath(QStringLiteral("proef_relaties.rpt"))));

    // A folder that is not there (a share not mounted) is not made anew,
    // neither by the writing of the templates nor by a report, which then
    // prints from the program's own template.
    const QString weg = pad(QStringLiteral("weg"));
    // A missing folder makes Standaardsjablonen_Schrijven return false without creating it.
    EXPECT_FALSE(Rapport::Standaardsjablonen_Schrijven(weg));
    Rapport::Verzoek elders = verzoek(QStringLiteral("proef_relaties.rpt"), QString());
    elders.map = weg;
    // With its folder missing, the report still prints from the registered text, titled
    // "Debiteuren", and the folder stays absent.
    document = Rapport::Maken(elders, fout);
    ASSERT_TRUE(document) << fout.toStdString();
    EXPECT_EQ(document->titel(), QStringLiteral("Debiteuren"));
    EXPECT_FALSE(QFileInfo::exists(weg));
}

// Two workplaces on one report folder that both miss a template: the other
// one has made its new file for it when this one puts its text in place,
// and puts its own text in only afterwards. The template stands whole all
// the while; the other one leaves it as this one placed it, takes its own
// file away and counts the template as written.
TEST_F(RapportTest, TweeWerkplekkenLatenEenOntbrekendSjabloonHeel)
{
    Rapport::Standaardsjabloon_Registreren(QStringLiteral("proef_relaties.rpt"), Relatielijst);
    ASSERT_TRUE(QDir().mkpath(map_));
    const QString bestand = QDir(map_).filePath(QStringLiteral("proef_relaties.rpt"));
    // naarKind carries bytes from this process to the child, and naarOuder from the child back; a
    // blocking read on either holds one side still until the other writes.
    int naarKind[2];
    int naarOuder[2];
    ASSERT_EQ(::pipe(naarKind), 0);
    ASSERT_EQ(::pipe(naarOuder), 0);
    // The other workplace (the child) starts once this one's text is written
    // beside the template, and stops once it has made its own new file;
    // this one then puts its text in place.
    std::fflush(nullptr);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    // The child closes the pipe ends it does not use, so a read fails at end of file instead of
    // blocking forever if the other side is gone.
    if (kind == 0) {
        ::close(naarKind[1]);
        ::close(naarOuder[0]);
        char teken = 0;
        bool gestopt = false;
        // At the point where the child has made its new file, it tells the parent and then waits.
        // gestopt makes it stop only the first time.
        Testpunt::Zetten([&](const QString& punt) {
            if (punt != QLatin1String("sjabloon: aangemaakt") || gestopt)
                return;
            gestopt = true;
            (void)!::write(naarOuder[1], "a", 1);
            (void)!::read(naarKind[0], &teken, 1);
        });
        (void)!::read(naarKind[0], &teken, 1);
        ::_exit(Rapport::Standaardsjablonen_Schrijven(map_) ? 0 : 1);
    }
    ::close(naarKind[0]);
    ::close(naarOuder[1]);
    bool gestart = false;
    // At the point where this process has written its text, it lets the child start and waits
    // until the child has made its file; only then does this process put its text in place.
    Testpunt::Zetten([&](const QString& punt) {
        if (punt != QLatin1String("opslaan: geschreven") || gestart)
            return;
        gestart = true;
        char teken = 0;
        (void)!::write(naarKind[1], "g", 1);
        (void)!::read(naarOuder[0], &teken, 1);
    });

    QString fout;
    const auto document = Rapport::Maken(verzoek(QStringLiteral("proef_relaties.rpt"), QString()), fout);
    // The hook is cleared, so later code passing that point does not touch the pipes.
    Testpunt::Zetten({});
    ASSERT_TRUE(document) << fout.toStdString();
    // A missing file reads as "(ontbreekt)", so it shows as a plain mismatch instead of an empty
    // array.
    const auto inhoud = [&bestand] {
        QFile f(bestand);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ontbreekt)");
    };
    EXPECT_TRUE(gestart);
    EXPECT_EQ(inhoud(), Relatielijst);
    // Records the inode of the placed template, to show later whether the child replaced the file
    // or left it.
    struct stat geplaatst{};
    ASSERT_EQ(::stat(QFile::encodeName(bestand).constData(), &geplaatst), 0);

    (void)!::write(naarKind[1], "v", 1);
    ::close(naarKind[1]);
    ::close(naarOuder[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    // Exit code 0 means the child counted the template as written.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(inhoud(), Relatielijst);
    struct stat daarna{};
    ASSERT_EQ(::stat(QFile::encodeName(bestand).constData(), &daarna), 0);
    // Same inode: the child left this process's file in place and did not rename its own over it.
    EXPECT_EQ(daarna.st_ino, geplaatst.st_ino);
    // Hidden files are included, so no leftover temporary file of either process stays beside the
    // template.
    EXPECT_EQ(QDir(map_).entryList({QStringLiteral("*.nieuw*")}, QDir::Files | QDir::Hidden), QStringList());
}

// A template that cannot be written, missing or in an earlier standard
// text: the file stays as it was (missing, or with that text), nothing is
// left beside it, and the report prints from the present text.
TEST_F(RapportTest, EenSjabloonDatNietKanWordenGeschrevenBlijftZoalsHetWas)
{
    const QByteArray vorige = R"({"titel": "Debiteuren van vroeger"})";
    Rapport::Standaardsjabloon_Registreren(QStringLiteral("proef_relaties.rpt"), Relatielijst);
    // Registers the SHA-256 hex digest of an earlier standard text, so a file with exactly that
    // text counts as outdated and is to be replaced.
    Rapport::Verouderd_Standaardsjabloon(
        QStringLiteral("proef_relaties.rpt"),
        QString::fromLatin1(QCryptographicHash::hash(vorige, QCryptographicHash::Sha256).toHex()));
    ASSERT_TRUE(QDir().mkpath(map_));
    const QString bestand = QDir(map_).filePath(QStringLiteral("proef_relaties.rpt"));
    struct Geval {
        // Each case sets the file before the run, the step at which writing fails, and how many
        // bytes may be written before that step fails.
        QByteArray vooraf;  // empty: no file
        Schrijffout::Stap stap;
        qint64 naBytes;
    };
    // Two starting states (missing, outdated) times two failing steps (writing after 20 bytes,
    // renaming into place).
    const QList<Geval> gevallen{
        {{}, Schrijffout::Stap::Schrijven, 20},
        {vorige, Schrijffout::Stap::Schrijven, 20},
        {{}, Schrijffout::Stap::Hernoemen, 0},
        {vorige, Schrijffout::Stap::Hernoemen, 0},
    };
    for (const Geval& g : gevallen) {
        // A readable label naming the case in each failure message.
        const std::string wat = (g.vooraf.isEmpty() ? "ontbrekend, " : "verouderd, ") + std::to_string(int(g.stap));
        QFile::remove(bestand);
        if (!g.vooraf.isEmpty())
            sjabloonSchrijven(QStringLiteral("proef_relaties.rpt"), g.vooraf);
        {
            // Writes under map_ fail with ENOSPC at the chosen step while schijf exists; the block
            // ends the failure before the file is checked.
            Schrijffout schijf(g.stap, ENOSPC, g.naBytes, map_);
            QString fout;
            const auto document = Rapport::Maken(verzoek(QStringLiteral("proef_relaties.rpt"), QString()), fout);
            // The report is still made, from the registered text, even though it could not be
            // saved.
            ASSERT_TRUE(document) << wat << ": " << fout.toStdString();
            EXPECT_EQ(document->titel(), QStringLiteral("Debiteuren")) << wat;
        }
        QFile f(bestand);
        // The file holds exactly what it held before: nothing when it was missing, the earlier
        // text when it was outdated.
        EXPECT_EQ(f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(), g.vooraf) << wat;
        EXPECT_EQ(f.exists(), !g.vooraf.isEmpty()) << wat;
        EXPECT_EQ(QDir(map_).entryList({QStringLiteral("*.nieuw*")}, QDir::Files | QDir::Hidden), QStringList())
            << wat;
    }
}

// ---- what goes wrong is told ------------------------------------------------------

TEST_F(RapportTest, EenOntbrekendOfOnjuistSjabloonGeeftEenMeldingMetDeBestandsnaam)
{
    relatie(1001, QStringLiteral("Bakker"), 0, 12);
    // This local pad hides the fixture's pad(); it is the template's path with native separators,
    // as the messages show it.
    const QString pad = QDir::toNativeSeparators(QDir(map_).filePath(QStringLiteral("fout.rpt")));
    struct Geval {
        QByteArray tekst;  // empty: no file
        QString selectie;
        QString melding;
    };
    const QList<Geval> gevallen{
        {{}, {}, QStringLiteral("Het overzichtsjabloon %1 is niet gevonden.").arg(pad)},
        {"{\n  \"titel\": \"Debiteuren\",\n  \"bron\": {\"tabel\": \"tblRelatie\"\n}",
         {},
         QStringLiteral("Het overzichtsjabloon %1 is onjuist: de opbouw van het bestand is onjuist (regel 4).")
             .arg(pad)},
        {"[1, 2]", {}, QStringLiteral("Het overzichtsjabloon %1 is onjuist: het bestand bevat geen sjabloon.").arg(pad)},
        {R"({"titel": "x", "sorteren": ["Naam"]})",
         {},
         QStringLiteral("Het overzichtsjabloon %1 is onjuist: onbekende sleutel \"sorteren\".").arg(pad)},
        {R"({"bron": {"tabel": "tblRelatie; DROP TABLE tblKop"}, "kolommen": [{"veld": "Naam"}]})",
         {},
         QStringLiteral("Het overzichtsjabloon %1 is onjuist: \"tabel\" moet een veldnaam zijn.").arg(pad)},
        {R"({"bron": {"query": "eigen"}, "kolommen": [{"veld": "Naam"}]})",
         {},
         QStringLiteral("Het overzichtsjabloon %1 is onjuist: de query \"eigen\" bestaat niet.").arg(pad)},
        {R"({"bron": {"tabel": "tblRelatie"}, "kolommen": [{"veld": "Adres"}]})",
         {},
         QStringLiteral("Het overzichtsjabloon %1 is onjuist: het veld Adres komt niet voor in de gegevens.").arg(pad)},
        {R"({"bron": {"tabel": "tblRelatie"}, "kolommen": [{"veld": "Naam", "breedte": "breed"}]})",
         {},
         QStringLiteral("Het overzichtsjabloon %1 is onjuist: \"breedte\" van kolom Naam moet een getal groter dan 0 "
                        "zijn.")
             .arg(pad)},
        {R"({"bron": {"tabel": "tblRelatie"}, "kolommen": [{"veld": "Naam"}], "totalen": ["Nummer"]})",
         {},
         QStringLiteral("Het overzichtsjabloon %1 is onjuist: het totaal Nummer staat niet onder de kolommen.")
             .arg(pad)},
        {R"({"bron": {"tabel": "tblRelatie"}, "kolommen": [{"veld": "Naam"}]})",
         QStringLiteral("{tblRelatie.Klantnr} = "),
         QStringLiteral("De selectie van het overzicht fout.rpt is onjuist: een getal, tekst of Date(jaar, maand, dag) "
                        "verwacht in plaats van het einde van de selectie (bij teken 24).\n\n{tblRelatie.Klantnr} = ")},
        {R"({"bron": {"tabel": "tblRelatie"}, "kolommen": [{"veld": "Naam"}]})",
         QStringLiteral("{tblOnbekend.Klantnr} = 1"),
         QStringLiteral("Het overzicht fout.rpt kan niet worden gemaakt: ")},
        {R"({"titel": "Alleen tekst"})",
         QStringLiteral("{tblRelatie.Klantnr} = 1"),
         QStringLiteral("Het overzicht fout.rpt kan geen selectie aannemen.")},
    };
    // The file is removed first, so an empty tekst really means no file.
    for (const Geval& g : gevallen) {
        QFile::remove(QDir(map_).filePath(QStringLiteral("fout.rpt")));
        if (!g.tekst.isEmpty())
            sjabloonSchrijven(QStringLiteral("fout.rpt"), g.tekst);
        meldingen.berichten.clear();
        // Each refusal makes Afdrukken return false.
        EXPECT_FALSE(Rapport::Afdrukken(verzoek(QStringLiteral("fout.rpt"), g.selectie))) << g.tekst.toStdString();
        // Each refusal gives exactly one message.
        ASSERT_EQ(meldingen.berichten.size(), 1) << g.tekst.toStdString();
        // startsWith lets the database's own error text follow the fixed prefix in the
        // unknown-table case.
        EXPECT_TRUE(meldingen.berichten.first().tekst.startsWith(g.melding))
            << meldingen.berichten.first().tekst.toStdString();
        // Every refusal is shown in the Uitroep style.
        EXPECT_EQ(meldingen.berichten.first().stijl, Melding::Stijl::Uitroep);
    }
    // No refused request reached the view, so nothing was shown.
    EXPECT_TRUE(rapporten.verzoeken.isEmpty());
    // Nothing of the refused template touched the data.
    EXPECT_TRUE(db.tabelBestaat(QStringLiteral("tblKop")));
}

}  // namespace
