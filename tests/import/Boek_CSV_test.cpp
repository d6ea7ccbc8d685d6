// The journal files read back: the sales, purchase and cash layout and the
// bank and giro layout, with their letter check, the repair of a description
// with a comma, the carried statement numbers, the errors that name their
// line and write nothing, and the round trip through the program's own
// server-installation export.
#include "data/DataTest.h"

#include "common/AndereWerkplek.h"

#include "core/Teksten.h"
#include "data/Import_Bestand.h"
#include "data/Journaal.h"
#include "export/formats/Export_Exact.h"
#include "import/Boek_CSV.h"
#include "journals/common/Dagboekoverzicht.h"
#include "platform/Grid.h"
#include "platform/controls/Tekstvak.h"
#include "platform/Opdrachtenregister.h"
#include "platform/Vensters.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

using namespace Import;

namespace {

class BoekCsvTest : public DataTest {
protected:
    QString bestand(const QByteArray& inhoud) { return schrijven(QStringLiteral("journaal.csv"), inhoud); }

    // Imports the text through the menu command of the item.
    void importeren(const char* item, const QByteArray& inhoud)
    {
        meldingen.bestandAntwoorden << bestand(inhoud);
        ASSERT_TRUE(Opdrachtenregister::Uitvoeren(QLatin1String(item)));
    }

    static QStringList kop(const QString& kolommen, const QString& letter)
    {
        return rijen(QStringLiteral("SELECT %1 FROM tblKop WHERE Dagboektype = ? ORDER BY KopId").arg(kolommen),
                     {letter});
    }
};

// Lines of `velden` fields; a "~" is a comma inside a description, which
// gives its line one field more.
QByteArray opVelden(int velden, std::initializer_list<const char*> regels)
{
    QByteArray uit;
    for (const char* regel : regels) {
        QByteArray r(regel);
        if (!r.isEmpty()) {
            while (r.count(',') < velden - 1)
                r += ',';
        }
        uit += r.replace('~', ',') + "\r\n";
    }
    return uit;
}

// Lines of forty fields, as the export writes them.
QByteArray veertig(std::initializer_list<const char*> regels)
{
    return opVelden(40, regels);
}

const QByteArray verkoop = veertig({
    "0,V,70,3,12,101,Levering brood,03032012,,12345,,,116.00,,EUR",
    "1,V,70,3,12,101,Levering brood,03032012,0800,,,101,121.00,,EUR,,,,,,2,21.00",
    "2,V,70,3,12,101,Levering brood,03032012,0810,,,101,-5.00,,EUR,,,,,,2,-0.87",
    "0,V,70,3,12,102,Taart,040312,,12346,,,60.50,,EUR",
    "1,V,70,3,12,102,Taart,040312,8000,,,102,60.50,,EUR,,,,,,1,3.43",
    "",
});

TEST_F(BoekCsvTest, VerkoopbestandKomtTerugEnEenTweedeKeerNiets)
{
    importeren("mnuImportVerkoopboek", verkoop);
    EXPECT_EQ(meldingen.bestandTitels, QStringList{QStringLiteral("Importeren Verkoopfacturen")});
    EXPECT_EQ(meldingen.bestandFilters, QStringList{QStringLiteral("(*.csv)|*.csv")});
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Er zijn 3 Verkoopfacturen geimporteerd.")});
    // A six-digit date is of this century.
    EXPECT_EQ(kop(QStringLiteral("Boekstuknr, Datum, BedragInclBTW, BedragInclBTWUitgave IS NULL, Nummer, "
                                 "Omschrijving, Grootboekrekening, BTWCode, BTWBedrag, NummerDeb, Klantnr"),
                  QStringLiteral("V")),
              (QStringList{QStringLiteral("101|2012-03-03|121|1|12345|Levering brood|800|2|21|0|1"),
                           QStringLiteral("101|2012-03-03|-5|1|12345|Levering brood|810|2|-0.87|0|1"),
                           QStringLiteral("102|2012-03-04|60.5|1|12346|Taart|8000|1|3.43|0|1")}));
    EXPECT_NE(Vensters::Zoeken(QStringLiteral("frmVerkoopboekOvz")), nullptr);

    meldingen.berichten.clear();
    importeren("mnuImportVerkoopboek", verkoop);
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Er zijn 0 Verkoopfacturen geimporteerd.")});
    EXPECT_EQ(kop(QStringLiteral("KopId"), QStringLiteral("V")).size(), 3);
}

// A failure of the administration's file as a whole (another workplace
// that keeps writing; a full disk, for which the file's page limit stands
// in) is told as such, blames no line of the journal file, and writes
// nothing.
TEST_F(BoekCsvTest, EenStoringVanDeAdministratieIsGeenRegelVanHetBestand)
{
    const QString administratie = Init::Pad_Van_Administratie(1);
    Database::Wachttijd_Zetten(50);
    Init::Database_Administratie.openen(administratie);
    const QString niets = QStringLiteral("Het bestand %1 kan niet worden geïmporteerd.\n%2\nEr is niets geïmporteerd.")
                              .arg(QDir::toNativeSeparators(pad(QStringLiteral("journaal.csv"))));
    {
        AndereWerkplek andere(administratie);
        andere.Schrijven();
        importeren("mnuImportVerkoopboek", verkoop);
        EXPECT_EQ(meldingen.teksten(),
                  QStringList{niets.arg(DatabaseFout::Storing_Tekst(DatabaseFout::Storing::Bezet, administratie))});
        andere.Beeindigen(false);
    }
    meldingen.berichten.clear();
    db().uitvoeren(QStringLiteral("VACUUM"));
    db().uitvoeren(QStringLiteral("PRAGMA max_page_count = %1").arg(db().waarde(QStringLiteral("PRAGMA page_count")).toInt()));
    QByteArray veel;
    for (int i = 0; i < 40; ++i)
        veel += verkoop.left(verkoop.size() - 2).replace("Levering brood", "Levering brood " + QByteArray::number(i) + " "
                                                         + QByteArray(200, 'x'));
    importeren("mnuImportVerkoopboek", veel + "\r\n");
    EXPECT_EQ(meldingen.teksten(),
              QStringList{niets.arg(DatabaseFout::Storing_Tekst(DatabaseFout::Storing::Vol, administratie))});
    EXPECT_EQ(tel(db(), QStringLiteral("tblKop")), 0);
}

TEST_F(BoekCsvTest, WeigeringenEnFoutenSchrijvenNiets)
{
    const struct {
        const char* item;
        QByteArray inhoud;
        const char* melding;
    } gevallen[] = {
        {"mnuImportVerkoopboek", veertig({"0,I,70,3,12,9,Meel,10032012,,,10000", "1,I,70,3,12,9,Meel,10032012,7000"}),
         "Dit bestand bevat geen Verkoopfacturen."},
        {"mnuImporterenBankboek", veertig({"0,G,20,3,12,1,x,01032012", "1,G,20,3,12,1,x,01032012"}),
         "Dit bestand bevat geen Bankboek - Bankafschriftnummers."},
        // A sales file stays with its own error: it is no cash file.
        {"mnuImportVerkoopboek", verkoop + veertig({"x,V,70"}), "journaal.csv\nRegel 7"},
        {"mnuImportInkoopboek",
         veertig({"0,I,70,3,12,9,Meel,10032012,,,10000", "1,I,70,3,12,9,Meel,10032012,7000,,,9,,,EUR,,,,,,2,1.00"}),
         "Regel 2"},
        {"mnuImportVerkoopboek", veertig({"0,V,70,3,12,9,Brood,31022012,,12345", "1,V,70,3,12,9,Brood,31022012,8000,,,9,1.00"}),
         "Regel 2"},
    };
    for (const auto& g : gevallen) {
        meldingen.berichten.clear();
        importeren(g.item, g.inhoud);
        ASSERT_EQ(meldingen.berichten.size(), 1) << g.melding;
        const QString tekst = meldingen.berichten[0].tekst;
        for (const QString& deel : QString::fromUtf8(g.melding).split(QLatin1Char('\n')))
            EXPECT_TRUE(tekst.contains(deel)) << tekst.toStdString();
        EXPECT_EQ(tel(db(), QStringLiteral("tblKop")), 0) << g.melding;
    }
}

// A minus inside an amount is refused in every layout, with the line named,
// and nothing of the file is written: not the good line before it, and no
// row of the number that the digits without the minus would make.
TEST_F(BoekCsvTest, EenMinMiddenInEenBedragWordtGeweigerd)
{
    const struct {
        const char* item;
        QByteArray inhoud;
        const char* reden;
    } gevallen[] = {
        {"mnuImporterenKasboek",
         veertig({"0,K,10,3,2012,,Koffie,05032012", "1,K,10,3,2012,3,Koffie,05032012,4100,,,,-12.50,,EUR,1,,,,,2,-2.17",
                  "1,K,10,3,2012,4,Koffie,05032012,4100,,,,12-34,,EUR,1,,,,,2,-2.17"}),
         "het bedrag \"12-34\" is geen bedrag"},
        {"mnuImporterenBankboek",
         veertig({"0,B,20,3,2012,7,Afschrift,01032012", "1,B,20,3,2012,7,Huur,01032012,4100,,,,-40.00,0123456789",
                  "2,B,20,3,2012,7,Huur,01032012,4100,,,,--5,0123456789"}),
         "het bedrag \"--5\" is geen bedrag"},
        {"mnuImporterenGiroboek",
         veertig({"0,G,20,3,2012,7,Afschrift,01032012", "1,G,20,3,2012,7,Huur,01032012,4100,,,,-40.00,1234567",
                  "2,G,20,3,2012,7,Huur,01032012,4100,,,,-40.00,1234567,EUR,,,,,,2,2-1"}),
         "het btw-bedrag \"2-1\" is geen bedrag"},
        {"mnuImportVerkoopboek",
         veertig({"0,V,70,3,12,101,Brood,03032012,,12345", "1,V,70,3,12,101,Brood,03032012,8000,,,101,1.00,,EUR,,,,,,2,0.06",
                  "2,V,70,3,12,101,Brood,03032012,8010,,,101,5-5,,EUR,,,,,,2,0.06"}),
         "het bedrag \"5-5\" is geen bedrag"},
    };
    for (const auto& g : gevallen) {
        meldingen.berichten.clear();
        importeren(g.item, g.inhoud);
        EXPECT_EQ(meldingen.teksten(),
                  QStringList{Importbestand::Melding_Regel(pad(QStringLiteral("journaal.csv")), 3,
                                                           QString::fromUtf8(g.reden))})
            << g.item;
        EXPECT_EQ(tel(db(), QStringLiteral("tblKop")), 0) << g.item;
    }
}

// A comma inside an amount cuts it in two: "12,50" would be read as 12.00
// with the fields after it a place off (the VAT code 0, the VAT amount that
// code, an own account "50"), or, where the repair joins the description to
// the next field, with the ledger account 0 and the amount 50.00. Whether
// the line is repaired, left longer than the others (a file with quotes) or
// cut like every line of the file, it is refused with its line named and
// nothing of the file is written; a surplus field that is no amount's is
// told by the counts.
TEST_F(BoekCsvTest, EenKommaInEenBedragWordtGeweigerd)
{
    const auto komma = [](const char* wat, const char* bedrag) {
        return QStringLiteral("%1 \"%2\" bevat een komma, die in dit bestand velden scheidt")
            .arg(QLatin1String(wat), QLatin1String(bedrag));
    };
    const struct {
        const char* item;
        QByteArray inhoud;
        int regel;
        QString reden;
    } gevallen[] = {
        // The repair would join the description and the date.
        {"mnuImportVerkoopboek",
         veertig({"0,V,70,3,12,101,Brood,03032012,,12345", "1,V,70,3,12,101,Brood,03032012,8000,,,101,1.00,,EUR,,,,,,2,0.06",
                  "2,V,70,3,12,101,Brood,03032012,8010,,,101,12~50,,EUR,,,,,,2,0.71"}),
         3, komma("het bedrag", "12,50")},
        // ... also where the ledger account is empty, which would have let
        // the date pass.
        {"mnuImportInkoopboek",
         veertig({"0,I,70,3,12,9,Meel,10032012,,,10000", "1,I,70,3,12,9,Meel,10032012,,,,9,120.00,,EUR,,,,,,2,1~234.56"}),
         2, komma("het btw-bedrag", "1,234.56")},
        // Quoted: the quotes go, the comma splits, and the repair is off.
        {"mnuImportVerkoopboek",
         veertig({"0,V,70,3,12,101,\"Brood\",03032012,,12345",
                  "1,V,70,3,12,101,Brood,03032012,8000,,,101,\"12~50\",,EUR,,,,,,2,0.71"}),
         2, komma("het bedrag", "12,50")},
        // Every line cut alike: no line is longer than another, but each
        // is longer than the layout, the entry line with its total first.
        {"mnuImportVerkoopboek",
         veertig({"0,V,70,3,12,101,Brood,03032012,,12345,,,1.234~56",
                  "1,V,70,3,12,101,Brood,03032012,8000,,,101,1.234~56,,EUR,,,,,,2,214.26"}),
         1, komma("het bedrag", "1.234,56")},
        {"mnuImportVerkoopboek",
         veertig({"1,V,70,3,12,101,Brood,03032012,8000,,,101,121.00,,EUR,,,,,,2,21~00"}), 1,
         komma("het btw-bedrag", "21,00")},
        // Cash: the second reading, with the repair kept, names it.
        {"mnuImporterenKasboek",
         veertig({"0,K,10,3,2012,,Koffie,05032012", "1,K,10,3,2012,3,Koffie,05032012,4100,,10003,,-12~50,,EUR,1,,,,,2,-2.17"}),
         2, komma("het bedrag", "-12,50")},
        // The program's own quoted layout, with the amount quoted whole.
        {"mnuImporterenKasboek",
         "\"0\",\"K\",\" 10\",\"3\",\"2012\",\"\",\"Koffie\",\"05032012\",\"\",\"\",\"\",\"\",\"-12.50\"\r\n"
         "\"1\",\"K\",\" 10\",\"3\",\"2012\",\"       3\",\"Koffie\",\"05032012\",\"     4100\",\"\",\"\",\"\",\"-12,50\"\r\n",
         2, komma("het bedrag", "-12,50")},
        // The digits after the comma would have been the own account.
        {"mnuImporterenBankboek",
         veertig({"1,B,20,3,2012,7,Huur,01032012,4100,,10003,,+1~234.56,0123456789"}), 1,
         komma("het bedrag", "+1,234.56")},
        {"mnuImporterenGiroboek",
         veertig({"0, G, 20, 3, 2012, 7, Afschrift, 01032012", "1, G, 20, 3, 2012, 7, Huur, 01032012, 4100, , , , -40~ 00, 1234567"}),
         2, komma("het bedrag", "-40,00")},
        // A surplus field that no amount explains.
        {"mnuImportVerkoopboek",
         veertig({"0,V,70,3,12,101,\"Brood\",03032012,,12345",
                  "1,V,70,3,12,101,Brood,03032012,8~000,,,101,12.50,,EUR,,,,,,2,0.71"}),
         2,
         QStringLiteral("de regel heeft 41 velden en de kortste regel van het bestand 40; dat verschil komt niet van "
                        "een komma in de omschrijving")},
    };
    for (const auto& g : gevallen) {
        db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
        meldingen.berichten.clear();
        importeren(g.item, g.inhoud);
        EXPECT_EQ(meldingen.teksten(),
                  QStringList{Importbestand::Melding_Regel(pad(QStringLiteral("journaal.csv")), g.regel, g.reden)})
            << g.item << " " << g.inhoud.toStdString();
        EXPECT_EQ(tel(db(), QStringLiteral("tblKop")), 0) << g.item;
    }
}

// A stray comma in every line of a file leaves no line longer than another,
// but each longer than a line of the export's layout: the line is refused
// with its number and nothing is written, or, where the comma stands in a
// description, the description is repaired and every value stored as the
// file writes it, never taken from its neighbour's place.
TEST_F(BoekCsvTest, EenKommaInElkeRegel)
{
    const QString teVeel = QStringLiteral("de regel heeft 41 velden en een regel van deze indeling ten hoogste 40; dat "
                                          "verschil komt niet van een komma in de omschrijving");
    const struct {
        const char* item;
        QByteArray inhoud;
        QString reden;
    } geweigerd[] = {
        // ",50" would be an amount of 0.00.
        {"mnuImporterenKasboek",
         veertig({"0,K,10,3,2012,,Koffie,05032012,,,,,~50", "1,K,10,3,2012,3,Koffie,05032012,4100,,,,~50,,EUR,1"}),
         teVeel},
        // "12," would leave the own account empty, so 0.
        {"mnuImporterenBankboek",
         veertig({"0,B,20,3,2012,7,Afschrift,01032012,,,,,12~,0123456789",
                  "1,B,20,3,2012,7,Huur,01032012,4100,,,,12~,0123456789"}),
         teVeel},
        // The own account "1,5" would be 1.
        {"mnuImporterenBankboek",
         veertig({"0,B,20,3,2012,7,Afschrift,01032012,,,,,-40.00,1~5",
                  "1,B,20,3,2012,7,Huur,01032012,4100,,,,-40.00,1~5"}),
         teVeel},
        {"mnuImporterenGiroboek",
         veertig({"0,G,20,3,2012,7,Afschrift,01032012,,,,,-40.00,1~5",
                  "1,G,20,3,2012,7,Huur,01032012,4100,,,,-40.00,1~5"}),
         teVeel},
        {"mnuImportInkoopboek",
         veertig({"0,I,70,3,12,9,Meel,10032012,,,10000,,~50", "1,I,70,3,12,9,Meel,10032012,7000,,,9,~50,,EUR"}),
         teVeel},
    };
    for (const auto& g : geweigerd) {
        db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
        meldingen.berichten.clear();
        importeren(g.item, g.inhoud);
        EXPECT_EQ(meldingen.teksten(),
                  QStringList{Importbestand::Melding_Regel(pad(QStringLiteral("journaal.csv")), 1, g.reden)})
            << g.inhoud.toStdString();
        EXPECT_EQ(tel(db(), QStringLiteral("tblKop")), 0) << g.inhoud.toStdString();
    }

    QFile kasbestand(QStringLiteral(TALLO_FIXTURES "/import/kasboek_omschrijving_met_komma.csv"));
    ASSERT_TRUE(kasbestand.open(QIODevice::ReadOnly));
    const QString kolommen = QStringLiteral(
        "Omschrijving, Datum, BedragInclBTW, coalesce(BedragInclBTWUitgave, 'NULL'), Grootboekrekening");
    const struct {
        const char* item;
        const char* letter;
        QByteArray inhoud;
        QStringList verwacht;
    } opgeslagen[] = {
        // A file of one line: its comma shows against the layout alone,
        // and the piece after it, though it looks like a date, is part of
        // the description.
        {"mnuImporterenKasboek", "K", veertig({"1,K,10,3,2012,3,Huur~06012012,05032012,4100,,,,-12.50,,EUR,1"}),
         {QStringLiteral("Huur 06012012|2012-03-05|0|12.5|4100")}},
        {"mnuImportVerkoopboek", "V",
         veertig({"0,V,70,3,12,5,Brood~wit,03032012,,12345", "1,V,70,3,12,5,Brood~wit,03032012,8000,,,5,1.00,,,,,,,,2,0.06"}),
         {QStringLiteral("Brood wit|2012-03-03|1|NULL|8000")}},
        // The export's quoted cash layout, the description with its comma
        // in both of an entry line's description fields.
        {"mnuImporterenKasboek", "K", kasbestand.readAll(),
         {QStringLiteral("Huur januari|2012-01-02|0|500|4300"), QStringLiteral("Huur januari|2012-01-03|0|500|4300"),
          QStringLiteral("Huur januari|2012-01-04|0|500|4300"), QStringLiteral("Huur januari|2012-01-05|0|500|4300"),
          QStringLiteral("Huur januari|2012-01-06|0|500|4300")}},
    };
    for (const auto& g : opgeslagen) {
        db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
        meldingen.berichten.clear();
        importeren(g.item, g.inhoud);
        EXPECT_EQ(meldingen.berichten.size(), 1) << meldingen.teksten().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(kop(kolommen, QLatin1String(g.letter)), g.verwacht)
            << g.inhoud.toStdString();
    }
}

// Hand-made files of lines shorter than the export's layout (22 or 23
// fields) with the same stray comma in every line: no count shows it, but
// a value that lands where it does not belong refuses the line with its
// number, whether it carries a statement number or not, and nothing is
// written. The same files without the comma are read as written, cash and
// bank lines without a number among them.
TEST_F(BoekCsvTest, EenKommaInElkeKorteRegel)
{
    const auto geenBedrag = [](int boekstuk) {
        return QStringLiteral("de regel van boekstuk %1 heeft geen bedrag in veld 13; een komma in een veld kan de "
                              "velden een plaats hebben verschoven")
            .arg(boekstuk);
    };
    const auto verschoven = [](const char* rekening, const char* valuta) {
        return QStringLiteral("de eigen rekening \"%1\" wordt gevolgd door \"%2\" waar de valuta hoort; een komma "
                              "in een veld heeft de velden een plaats verschoven")
            .arg(QLatin1String(rekening), QLatin1String(valuta));
    };
    const auto korteRekening = [](const char* rekening) {
        return QStringLiteral("de regel heeft geen bedrag in veld 13 en als eigen rekening \"%1\", te kort voor een "
                              "rekeningnummer; een komma in een veld heeft de velden een plaats verschoven")
            .arg(QLatin1String(rekening));
    };
    const auto kasbedrag = [](const char* bedrag) {
        return QStringLiteral("veld 14 van de kasregel bevat het bedrag \"%1\", dat in veld 13 hoort; een komma in "
                              "een veld heeft de velden een plaats verschoven")
            .arg(QLatin1String(bedrag));
    };
    for (const int velden : {22, 23}) {
        const struct {
            const char* item;
            QByteArray inhoud;
            int regel;
            QString reden;
        } geweigerd[] = {
            // ",50" would be an amount of 0.00, in the bank journal with
            // the own account 50.
            {"mnuImporterenKasboek",
             opVelden(velden, {"0,K,10,3,2012,,Koffie,05032012,,,,,~50", "1,K,10,3,2012,3,Koffie,05032012,4100,,,,~50,,EUR,1"}),
             2, geenBedrag(3)},
            {"mnuImporterenBankboek",
             opVelden(velden, {"0,B,20,3,2012,7,Afschrift,01032012,,,,,~50,0123456789",
                               "1,B,20,3,2012,7,Huur,01032012,4100,,,,~50,0123456789"}),
             2, geenBedrag(7)},
            // "12," would leave the own account empty, so 0.
            {"mnuImporterenBankboek",
             opVelden(velden, {"0,B,20,3,2012,7,Afschrift,01032012,,,,,12~,0123456789",
                               "1,B,20,3,2012,7,Huur,01032012,4100,,,,12~,0123456789"}),
             2, verschoven("", "0123456789")},
            // The own account "1,5" would be 1.
            {"mnuImporterenBankboek",
             opVelden(velden, {"0,B,20,3,2012,7,Afschrift,01032012,,,,,-40.00,1~5",
                               "1,B,20,3,2012,7,Huur,01032012,4100,,,,-40.00,1~5,EUR"}),
             2, verschoven("1", "5")},
            {"mnuImporterenGiroboek",
             opVelden(velden, {"0,G,20,3,2012,7,Afschrift,01032012,,,,,-40.00,1~5",
                               "1,G,20,3,2012,7,Huur,01032012,4100,,,,-40.00,1~5"}),
             2, verschoven("1", "5")},
            // A file of one line: "Huur,06012012" would give the date
            // 06-01-2012, the ledger account 5032012 and the amount 0.00.
            {"mnuImporterenKasboek", opVelden(velden, {"1,K,10,3,2012,3,Huur~06012012,05032012,4100,,,,-12.50,,EUR,1"}),
             1, geenBedrag(3)},
            // With an invoice number the same comma puts 123 in the amount's
            // field, where it passes, and the amount after it.
            {"mnuImporterenKasboek",
             opVelden(velden, {"1,K,10,3,2012,3,Huur~06012012,05032012,4100,,,123,-40.00"}), 1, kasbedrag("-40.00")},
            // A zero line without a number whose own account is ",50"'s
            // decimals, alone or after an entry line, numbered 0 or not.
            {"mnuImporterenBankboek", opVelden(velden, {"1,B,20,3,2012,,Rente,01032012,8900,,,,~50"}), 1,
             korteRekening("50")},
            {"mnuImporterenBankboek",
             opVelden(velden, {"0,B,20,3,2012,0,Afschrift,01032012,,,,,~50",
                               "1,B,20,3,2012,0,Rente,01032012,8900,,,,~50"}),
             2, korteRekening("50")},
            {"mnuImporterenGiroboek",
             opVelden(velden, {"0,G,20,3,2012,,Afschrift,01032012,,,,,~5",
                               "1,G,20,3,2012,,Rente,01032012,8900,,,,~5"}),
             2, korteRekening("5")},
            {"mnuImportInkoopboek",
             opVelden(velden, {"0,I,70,3,12,9,Meel,10032012,,,10000,,~50", "1,I,70,3,12,9,Meel,10032012,7000,,,9,~50,,EUR"}),
             2, QStringLiteral("het bedrag \"\" is geen bedrag")},
        };
        for (const auto& g : geweigerd) {
            db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
            meldingen.berichten.clear();
            importeren(g.item, g.inhoud);
            EXPECT_EQ(meldingen.teksten(),
                      QStringList{Importbestand::Melding_Regel(pad(QStringLiteral("journaal.csv")), g.regel, g.reden)})
                << g.inhoud.toStdString();
            EXPECT_EQ(tel(db(), QStringLiteral("tblKop")), 0) << g.inhoud.toStdString();
        }

        const QString kolommen = QStringLiteral("Boekstuknr, Omschrijving, Datum, BedragInclBTW, BedragInclBTWUitgave, "
                                                "Grootboekrekening, Factuurnr, IFNULL(Hoofdreknr, '')");
        const struct {
            const char* item;
            const char* letter;
            QByteArray inhoud;
            QStringList verwacht;
        } opgeslagen[] = {
            {"mnuImporterenKasboek", "K",
             opVelden(velden, {"1,K,10,3,2012,3,Huur,05032012,4100,,,,-12.50,,EUR,1"}),
             {QStringLiteral("3|Huur|2012-03-05|0|12.5|4100|0|")}},
            {"mnuImporterenBankboek", "B",
             opVelden(velden, {"0,B,20,3,2012,7,Afschrift,01032012,,,,,-40.00,0123456789",
                               "1,B,20,3,2012,7,Huur,01032012,4100,,,,-40.00,0123456789,EUR",
                               "2,B,20,3,2012,7,Rente,01032012,8900,,,,0.50,0123456789"}),
             {QStringLiteral("7|Huur|2012-03-01|0|40|4100|0|123456789"),
              QStringLiteral("7|Rente|2012-03-01|0.5|0|8900|0|123456789")}},
            // A line without a statement number may leave its amount empty.
            {"mnuImporterenGiroboek", "G",
             opVelden(velden, {"0,G,20,3,2012,,Afschrift,01032012",
                               "1,G,20,3,2012,,Memo,01032012,4100,,,,,NL12INGB0001234567,EUR"}),
             {QStringLiteral("0|Memo|2012-03-01|0|0|4100|0|0001234567")}},
            // Cash lines without a number, alone or after an entry line, and
            // a bank line without a number or an own account.
            {"mnuImporterenKasboek", "K", opVelden(velden, {"1,K,10,3,2012,,Koffie,05032012,4100,,,,-12.50,,EUR,1"}),
             {QStringLiteral("0|Koffie|2012-03-05|0|12.5|4100|0|")}},
            {"mnuImporterenKasboek", "K",
             opVelden(velden, {"0,K,10,3,2012,,Koffie,05032012",
                               "1,K,10,3,2012,0,Koffie,05032012,4100,,,,-12.50,,EUR,1",
                               "1,K,10,3,2012,,Melk,06032012,4100,,,,+3.00"}),
             {QStringLiteral("0|Koffie|2012-03-05|0|12.5|4100|0|"), QStringLiteral("0|Melk|2012-03-06|3|0|4100|0|")}},
            {"mnuImporterenBankboek", "B",
             opVelden(velden, {"0,B,20,3,2012,,Afschrift,01032012", "1,B,20,3,2012,,Rente,01032012,8900,,,,0.50,,EUR"}),
             {QStringLiteral("0|Rente|2012-03-01|0.5|0|8900|0|0")}},
            // The lines above refused, written right: the amount 0.50, the
            // invoice number before the amount, with an own account after it
            // (also one written with points or a plus, as a bank writes it).
            {"mnuImporterenBankboek", "B", opVelden(velden, {"1,B,20,3,2012,,Rente,01032012,8900,,,,0.50"}),
             {QStringLiteral("0|Rente|2012-03-01|0.5|0|8900|0|0")}},
            {"mnuImporterenKasboek", "K",
             opVelden(velden, {"1,K,10,3,2012,3,Huur,05032012,4100,,,123,-40.00",
                               "1,K,10,3,2012,3,Huur,05032012,4100,,,124,-40,0123456789",
                               "1,K,10,3,2012,3,Huur,05032012,4100,,,125,-40.00,4.171.643.00",
                               "1,K,10,3,2012,3,Huur,05032012,4100,,,126,12.50,+417164300"}),
             {QStringLiteral("3|Huur|2012-03-05|0|40|4100|123|"), QStringLiteral("3|Huur|2012-03-05|0|40|4100|124|"),
              QStringLiteral("3|Huur|2012-03-05|0|40|4100|125|"),
              QStringLiteral("3|Huur|2012-03-05|12.5|0|4100|126|")}},
            // Zero lines without a number beside a real own account: nine or
            // ten digits, or with a plus; a giro number of seven.
            {"mnuImporterenBankboek", "B",
             opVelden(velden, {"1,B,20,3,2012,,Rente,01032012,8900,,,,,417164300",
                               "1,B,20,3,2012,,Rente,02032012,8900,,,,,0417164300",
                               "1,B,20,3,2012,,Rente,03032012,8900,,,,,+417164300"}),
             {QStringLiteral("0|Rente|2012-03-01|0|0|8900|0|417164300"),
              QStringLiteral("0|Rente|2012-03-02|0|0|8900|0|417164300"),
              QStringLiteral("0|Rente|2012-03-03|0|0|8900|0|417164300")}},
            {"mnuImporterenGiroboek", "G", opVelden(velden, {"1,G,20,3,2012,,Rente,01032012,8900,,,,,1234567"}),
             {QStringLiteral("0|Rente|2012-03-01|0|0|8900|0|0001234567")}},
        };
        for (const auto& g : opgeslagen) {
            db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
            meldingen.berichten.clear();
            importeren(g.item, g.inhoud);
            EXPECT_EQ(meldingen.berichten.size(), 1) << meldingen.teksten().join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(kop(kolommen, QLatin1String(g.letter)), g.verwacht) << g.inhoud.toStdString();
        }
    }

    // A comma ("~") in the description, the date, the ledger account, the
    // amount or the own account of lines of 22 fields, with a statement
    // number, with 0 or with none, in a file of one detail line or of an
    // entry line and two detail lines, every line with the same comma. Cash
    // has no own account, but a file may write one where bank has it; a
    // cash line with an invoice number has the amount a place after it.
    const struct {
        const char* item;
        const char* regel;  // %1 line kind, %2 number, %3 description, %4 date, %5 ledger, %6 amount, %7 own account
        const char* rekening;
    } vormen[] = {
        {"mnuImporterenKasboek", "%1,K,10,3,2012,%2,%3,%4,%5,,,,%6,%7,EUR,1", ""},
        {"mnuImporterenKasboek", "%1,K,10,3,2012,%2,%3,%4,%5,,,,%6,%7", ""},
        {"mnuImporterenKasboek", "%1,K,10,3,2012,%2,%3,%4,%5,,,123,%6,%7", ""},
        {"mnuImporterenBankboek", "%1,B,20,3,2012,%2,%3,%4,%5,,,,%6,%7,EUR", "0123456789"},
        {"mnuImporterenBankboek", "%1,B,20,3,2012,%2,%3,%4,%5,,,,%6,%7,EUR", ""},
        {"mnuImporterenGiroboek", "%1,G,20,3,2012,%2,%3,%4,%5,,,,%6,%7", "1234567"},
        {"mnuImporterenGiroboek", "%1,G,20,3,2012,%2,%3,%4,%5,,,,%6,%7,EUR", ""},
    };
    const struct {
        const char* omschrijving;
        const char* datum;
        const char* grootboek;
        const char* bedrag;
        const char* rekening = nullptr;  // the layout's own account when none
    } kommas[] = {
        {"Huur~06012012", "05032012", "4100", "-40.00"}, {"Huur", "050320~12", "4100", "-40.00"},
        {"Huur", "05032012", "41~00", "-40.00"},         {"Huur", "05032012", "4100", "~50"},
        {"Huur", "05032012", "4100", "-40.00", "01234~56789"}, {"Huur~06012012", "05032012", "4100", "-40"},
    };
    db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
    for (const auto& v : vormen) {
        for (const auto& k : kommas) {
            for (const char* nummer : {"", "0", "7"}) {
                for (const bool kop : {false, true}) {
                    const auto regel = [&](const char* soort) {
                        return QString::fromLatin1(v.regel)
                            .arg(QLatin1String(soort), QLatin1String(nummer), QLatin1String(k.omschrijving),
                                 QLatin1String(k.datum), QLatin1String(k.grootboek), QLatin1String(k.bedrag),
                                 QLatin1String(k.rekening ? k.rekening : v.rekening))
                            .toLatin1();
                    };
                    const QByteArray inhoud = kop ? opVelden(22, {regel("0").constData(), regel("1").constData(),
                                                                      regel("2").constData()})
                                                  : opVelden(22, {regel("1").constData()});
                    SCOPED_TRACE(inhoud.toStdString());
                    meldingen.berichten.clear();
                    importeren(v.item, inhoud);
                    // The line named, and a shift told as the reason.
                    const QStringList rond = Importbestand::Melding_Regel(pad(QStringLiteral("journaal.csv")),
                                                                          kop ? 2 : 1, QStringLiteral("|"))
                                                 .split(QLatin1Char('|'));
                    ASSERT_EQ(meldingen.berichten.size(), 1);
                    const QString tekst = meldingen.berichten[0].tekst;
                    EXPECT_TRUE(tekst.startsWith(rond[0]) && tekst.endsWith(rond[1]) &&
                                tekst.contains(QLatin1String("een komma in een veld")))
                        << tekst.toStdString();
                    if (tel(db(), QStringLiteral("tblKop")) != 0) {
                        ADD_FAILURE() << "regels geschreven";
                        db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
                    }
                }
            }
        }
    }
}

TEST_F(BoekCsvTest, OmschrijvingMetKomma)
{
    const struct {
        const char* item;
        const char* letter;
        QByteArray inhoud;
        const char* rij;  // Omschrijving, Datum, relation
        const char* getoond = nullptr;  // the line of 37 fields shown before the import
    } gevallen[] = {
        // The repair joins the pieces with one blank.
        {"mnuImportVerkoopboek", "V",
         veertig({"0,V,70,3,12,5,Brood~wit,03032012,,12345,,,1.00", "1,V,70,3,12,5,Brood,03032012,8000,,,5,1.00,,,,,,,,2,0.06"}),
         "Brood wit|2012-03-03|12345"},
        // A quote before it turns the repair off: field 8 is text, the date
        // and the relation stand one place further on.
        {"mnuImportVerkoopboek", "V",
         veertig({"0,V,70,3,12,4,\"Taart\",03032012,,12340,,,1.00",
                  "1,V,70,3,12,4,Taart,03032012,8000,,,4,1.00,,,,,,,,2,0.06",
                  "0,V,70,3,12,5,Brood~wit,03032012,,12345,,,1.00",
                  "1,V,70,3,12,5,Brood,03032012,8000,,,5,1.00,,,,,,,,2,0.06"}),
         "Taart|2012-03-03|12340;Brood wit|2012-03-03|12345"},
        // In a file of 36 fields the comma gives the entry line exactly 37:
        // that line is shown as it stands, in a plain message box, and then
        // imported like any other.
        {"mnuImportVerkoopboek", "V",
         opVelden(36, {"0,V,70,3,12,5,Brood~wit,03032012,,12345,,,1.00",
                       "1,V,70,3,12,5,Brood,03032012,8000,,,5,1.00,,,,,,,,2,0.06"}),
         "Brood wit|2012-03-03|12345", "0,V,70,3,12,5,Brood,wit,03032012,,12345,,,1.00,,,,,,,,,,,,,,,,,,,,,,,"},
    };
    for (const auto& g : gevallen) {
        db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
        meldingen.berichten.clear();
        importeren(g.item, g.inhoud);
        EXPECT_EQ(kop(QStringLiteral("Omschrijving, Datum, Nummer"), QLatin1String(g.letter)),
                  QString::fromUtf8(g.rij).split(QLatin1Char(';')))
            << meldingen.teksten().join(QLatin1Char('\n')).toStdString();
        if (g.getoond) {
            ASSERT_EQ(meldingen.berichten.size(), 2);
            EXPECT_EQ(meldingen.berichten[0].tekst, QString::fromUtf8(g.getoond));
            EXPECT_EQ(meldingen.berichten[0].stijl, Melding::Stijl::Geen);
            EXPECT_EQ(meldingen.berichten[0].knoppen, Melding::Knoppen::OK);
            EXPECT_EQ(meldingen.berichten[0].titel, Melding::Standaard_Titel());
            EXPECT_EQ(meldingen.berichten[1].tekst, QStringLiteral("Er zijn 1 Verkoopfacturen geimporteerd."));
        }
    }
}

// Every line of a file can have 37 fields (a description with a comma in a
// file of 36): the first is shown as it stands, the rest are counted in one
// message, before the import goes on and writes them all.
TEST_F(BoekCsvTest, RegelsVanZevenendertigVeldenInEenMelding)
{
    const struct {
        int regels;
        const char* meer;  // the message after the first line, if any
    } gevallen[] = {
        {2, "Nog 1 regel van dit bestand heeft 37 velden; die wordt niet apart getoond."},
        {20000, "Nog 19999 regels van dit bestand hebben 37 velden; die worden niet apart getoond."},
    };
    for (const auto& g : gevallen) {
        db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
        meldingen.berichten.clear();
        QByteArray inhoud = opVelden(36, {"0,K,10,3,2012,,Koffie,05032012"});
        QByteArray eerste;
        for (int i = 1; i <= g.regels; ++i) {
            const QByteArray regel =
                "1,K,10,3,2012," + QByteArray::number(i) + ",Koffie~zwart,05032012,4100,,10003,,-12.50,,EUR,1,,,,,2,-2.17";
            const QByteArray velden = opVelden(36, {regel.constData()});
            if (i == 1)
                eerste = velden.chopped(2);
            inhoud += velden;
        }
        importeren("mnuImporterenKasboek", inhoud);
        ASSERT_EQ(meldingen.teksten(),
                  (QStringList{QString::fromLatin1(eerste), QString::fromUtf8(g.meer),
                               QStringLiteral("Er zijn %1 Kasboek - Boekstuknummers geimporteerd.").arg(g.regels)}));
        EXPECT_EQ(meldingen.berichten[0].stijl, Melding::Stijl::Geen);
        EXPECT_EQ(meldingen.berichten[1].stijl, Melding::Stijl::Informatie);
        EXPECT_EQ(meldingen.berichten[1].knoppen, Melding::Knoppen::OK);
        EXPECT_EQ(meldingen.berichten[1].titel, Melding::Standaard_Titel());
        EXPECT_EQ(rijen(QStringLiteral("SELECT count(*), min(Omschrijving), max(BedragInclBTWUitgave) FROM tblKop")),
                  QStringList{QStringLiteral("%1|Koffie zwart|12.5").arg(g.regels)});
    }
}

TEST_F(BoekCsvTest, KasboekBedragenEnTweedeLezing)
{
    // The quote turns the plain repair off, so the comma in line 3 shifts
    // the fields: the second reading, which keeps the repair, reads it.
    importeren("mnuImporterenKasboek",
               veertig({"0,K,10,3,2012,,Koffie,05032012",
                        "1,K,10,3,2012,       3,\"Koffie\",05032012,     4100,,10003,,-12.50,,EUR,1,,,,,2,-2.17",
                        "1,K,10,3,2012,4,Kas~storting~contant,06032012,1000,10007,,77,+12.50,,EUR,1,,,,,0,0.00"}));
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Er zijn 2 Kasboek - Boekstuknummers geimporteerd.")});
    EXPECT_EQ(kop(QStringLiteral("Boekstuknr, Datum, BedragInclBTW, BedragInclBTWUitgave, Omschrijving, "
                                 "Grootboekrekening, BTWCode, BTWBedrag, NummerDeb, NummerCred, Factuurnr"),
                  QStringLiteral("K")),
              (QStringList{QStringLiteral("3|2012-03-05|0|12.5|Koffie|4100|2|2.17|0|10003|0"),
                           QStringLiteral("4|2012-03-06|12.5|0|Kas storting contant|1000|0|0|10007|0|77")}));

    // One comma in the description: every field after it a place off still
    // read as numbers (the date as ledger account, the invoice number as
    // amount, the date of the line before). Such a line is left to the
    // second reading too.
    db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
    meldingen.berichten.clear();
    importeren("mnuImporterenKasboek",
               veertig({"0,K,10,3,2012,,Koffie,05032012",
                        "1,K,10,3,2012,       3,\"Koffie\",05032012,     4100,,10003,,-12.50,,EUR,1,,,,,2,-2.17",
                        "1,K,10,3,2012,4,Kas~storting,06032012,1000,10007,,77,+12.50,,EUR,1,,,,,0,0.00"}));
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Er zijn 2 Kasboek - Boekstuknummers geimporteerd.")});
    EXPECT_EQ(kop(QStringLiteral("Boekstuknr, Datum, BedragInclBTW, BedragInclBTWUitgave, Omschrijving, "
                                 "Grootboekrekening, BTWCode, BTWBedrag, NummerDeb, NummerCred, Factuurnr"),
                  QStringLiteral("K")),
              (QStringList{QStringLiteral("3|2012-03-05|0|12.5|Koffie|4100|2|2.17|0|10003|0"),
                           QStringLiteral("4|2012-03-06|12.5|0|Kas storting|1000|0|0|10007|0|77")}));
}

TEST_F(BoekCsvTest, BankAfschriftnummersEnRekeningen)
{
    // A blank after each comma reads as none; an empty field 6 keeps the
    // number of the line before, and after an entry line it is 0.
    importeren("mnuImporterenBankboek",
               veertig({"0, B, 20, 3, 2012, 7, Afschrift, 01032012",
                        "1, B, 20, 3, 2012, 7, Huur, 01032012, 4100, , 10003, , -40.00, 0123456789, EUR, , , , , , 2, "
                        "-6.94, , , , , 987654321",
                        "2, B, 20, 3, 2012, , Rente, 02032012, 8900, , , , 1.25, 0123456789, , , , , , , , , , , , , "
                        "987654321",
                        "0, B, 20, 3, 2012, 8, Afschrift, 03032012",
                        "1, B, 20, 3, 2012, , Kosten, 03032012, 4500, , , , -3.00, 123456789"}));
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("Er zijn 3 Bankboek - Bankafschriftnummers geimporteerd.")});
    EXPECT_EQ(kop(QStringLiteral("Boekstuknr, Datum, BedragInclBTW, BedragInclBTWUitgave, Hoofdreknr, "
                                 "Bankrekeningnr, BTWBedrag, NummerCred"),
                  QStringLiteral("B")),
              (QStringList{QStringLiteral("7|2012-03-01|0|40|123456789|987654321|6.94|10003"),
                           QStringLiteral("7|2012-03-02|1.25|0|123456789|987654321|0|0"),
                           QStringLiteral("0|2012-03-03|0|3|123456789|0|0|0")}));
    EXPECT_NE(Vensters::Zoeken(QStringLiteral("frmBankboekOvz")), nullptr);
}

// A bank account keeps one form, the number the statement readers store:
// written with leading zeros, a plus, points or as an IBAN it is the same
// account, with one statement numbering. A giro account of digits has ten
// of them, zeros in front, as every giro reader keeps it, also where the
// file writes it as its IBAN. A minus refuses
// the file with its line. Rows stored before stay as they are (the
// upgrade of the administration gives giro accounts their form).
TEST_F(BoekCsvTest, EenEigenRekeningInEenVorm)
{
    regel({.dagboektype = "B", .boekstuknr = 6, .datum = "2012-02-28", .hoofdreknr = "0417164300"});
    importeren("mnuImporterenBankboek",
               veertig({"0,B,20,3,2012,7,Afschrift,01032012",
                        "1,B,20,3,2012,7,Huur,01032012,4100,,,,-40.00,0417164300",
                        "2,B,20,3,2012,7,Rente,01032012,8900,,,,1.25,+417164300",
                        "3,B,20,3,2012,7,Kosten,01032012,4500,,,,-3.00,4.171.643.00",
                        "4,B,20,3,2012,7,Storting,01032012,1000,,,,9.00,NL12RABO0417164300",
                        "5,B,20,3,2012,7,Rest,01032012,1000,,,,1.00,417164300",
                        "6,B,20,3,2012,7,Leeg,01032012,1000,,,,1.00,"}));
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("Er zijn 6 Bankboek - Bankafschriftnummers geimporteerd.")});
    EXPECT_EQ(rijen(QStringLiteral("SELECT Hoofdreknr, count(*) FROM tblKop WHERE Dagboektype = 'B' "
                                   "GROUP BY Hoofdreknr ORDER BY Hoofdreknr")),
              (QStringList{QStringLiteral("0|1"), QStringLiteral("0417164300|1"), QStringLiteral("417164300|5")}));

    meldingen.berichten.clear();
    importeren("mnuImporterenGiroboek", veertig({"0,G,20,3,2012,7,Afschrift,01032012",
                                                 "1,G,20,3,2012,7,Huur,01032012,4100,,,,-40.00,0001234567",
                                                 "2,G,20,3,2012,7,Rente,01032012,8900,,,,1.25,1234567",
                                                 "3,G,20,3,2012,7,Kosten,01032012,4500,,,,-3.00,00001234567",
                                                 "4,G,20,3,2012,7,Rente,01032012,8900,,,,0.25,NL12INGB0001234567",
                                                 "5,G,20,3,2012,7,Rente,01032012,8900,,,,0.50,nl12ingb0001234567"}));
    EXPECT_EQ(rijen(QStringLiteral("SELECT Hoofdreknr, count(*) FROM tblKop WHERE Dagboektype = 'G' "
                                   "GROUP BY Hoofdreknr")),
              QStringList{QStringLiteral("0001234567|5")});

    const struct {
        const char* item;
        const char* letter;
        const char* rekening;
    } minnen[] = {{"mnuImporterenBankboek", "B", "-417164300"},
                  {"mnuImporterenBankboek", "B", "-0"},
                  {"mnuImporterenGiroboek", "G", "-1234567"}};
    for (const auto& m : minnen) {
        const QByteArray letter(m.letter);
        const QByteArray bestand =
            veertig({("0," + letter + ",20,3,2012,8,Afschrift,02032012").constData(),
                     ("1," + letter + ",20,3,2012,8,Huur,02032012,4100,,,,-40.00,417164300").constData(),
                     ("2," + letter + ",20,3,2012,8,Huur,02032012,4100,,,,-40.00," + m.rekening).constData()});
        const int voor = tel(db(), QStringLiteral("tblKop"));
        meldingen.berichten.clear();
        importeren(m.item, bestand);
        EXPECT_EQ(meldingen.teksten(),
                  QStringList{Importbestand::Melding_Regel(
                      pad(QStringLiteral("journaal.csv")), 3,
                      QStringLiteral("de eigen rekening \"%1\" heeft een minteken; een rekeningnummer is nooit negatief")
                          .arg(QLatin1String(m.rekening)))})
            << m.rekening;
        EXPECT_EQ(tel(db(), QStringLiteral("tblKop")), voor) << m.rekening;
    }
}

// The own accounts of the program's own export come back as stored: a bank
// account as the statement readers store it, a giro account with its ten
// digits.
TEST_F(BoekCsvTest, EigenRekeningenVanDeExportKomenTerug)
{
    const struct {
        const char* letter;
        const char* item;
        const char* rekening;
    } gevallen[] = {{"B", "mnuImporterenBankboek", "417164300"}, {"G", "mnuImporterenGiroboek", "0001234567"}};
    for (const auto& g : gevallen) {
        const QString letter = QLatin1String(g.letter);
        for (const int dag : {1, 2})
            regel({.dagboektype = g.letter, .boekstuknr = dag, .datum = QStringLiteral("2012-03-0%1").arg(dag),
                   .betaald = 40.0, .hoofdreknr = g.rekening, .omschrijving = QStringLiteral("Huur")});
        const Export::Exportvraag vraag{letter,          Export::Periode_Van(QStringLiteral("3"), 0, 2012),
                                        QString(),       QStringLiteral("2012"),
                                        0,               QStringLiteral("EEN"),
                                        QStringLiteral("3")};
        const QString pad = Export::Export_Server_Kas_Bank_Giro(vraag);
        ASSERT_FALSE(pad.isEmpty()) << g.letter;
        db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
        meldingen.berichten.clear();
        meldingen.bestandAntwoorden << pad;
        ASSERT_TRUE(Opdrachtenregister::Uitvoeren(QLatin1String(g.item)));
        EXPECT_EQ(meldingen.teksten().size(), 1) << meldingen.teksten().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(kop(QStringLiteral("Boekstuknr, Hoofdreknr"), letter),
                  (QStringList{QStringLiteral("1|%1").arg(QLatin1String(g.rekening)),
                               QStringLiteral("2|%1").arg(QLatin1String(g.rekening))}))
            << g.letter;
        db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
    }
}

// Lines written by the program's own server-installation export import back
// with the same values: amounts of thousands, credits and payments, and
// descriptions with commas and quotes, none of which the checks on a comma
// in an amount may take for one.
TEST_F(BoekCsvTest, ExportKomtTerug)
{
    const auto r = [](const char* letter, int boekstuk, QDate datum, double in, double uit, const char* oms,
                      int gb, int code, double btw) {
        Journaalregel j;
        j.Dagboektype = QLatin1String(letter);
        j.Boekstuknr = boekstuk;
        j.Datum = datum;
        j.BedragInclBTW = in;
        j.BedragInclBTWUitgave = uit;
        j.Omschrijving = QLatin1String(oms);
        j.Grootboekrekening = gb;
        j.BTWCode = code;
        j.BTWBedrag = btw;
        j.Klantnr = Init::Klantnr;
        j.Bankrekeningnr = 0;
        j.NummerDeb = 0;
        j.NummerCred = 0;
        j.Factuurnr = 0;
        return j;
    };
    std::vector<Journaalregel> regels;
    auto v1 = r("V", 101, {2012, 3, 3}, 1234.56, 0, "Levering, brood \"vers\"", 800, 2, 214.26);
    v1.Nummer = 12345;
    auto v2 = v1;
    v2.Grootboekrekening = 810;
    v2.BedragInclBTW = -5;
    v2.BTWBedrag = -0.87;
    // The lines of an invoice share its description: the import takes it
    // from the invoice's first line.
    auto i1 = r("I", 9, {2012, 5, 10}, 120, 0, "\"Meel\", 25 kg", 7000, 2, 20);
    i1.Nummer = 10050;
    auto i2 = i1;
    i2.BedragInclBTW = -12.5;
    i2.BTWBedrag = -2.17;
    auto k1 = r("K", 3, {2012, 3, 5}, 0, 12.5, "Koffie, \"Java\"", 4100, 2, 2.17);
    auto k2 = r("K", 4, {2012, 3, 6}, 50, 0, "Storting", 1000, 0, 0);
    k2.NummerDeb = 10007;
    k2.Factuurnr = 77;
    auto b1 = r("B", 5, {2012, 3, 1}, 250, 0, "Ontvangst factuur 101", 1300, 0, 0);
    b1.Hoofdreknr = QStringLiteral("123456789");
    b1.Bankrekeningnr = 987654321;
    b1.NummerDeb = 10007;
    b1.Factuurnr = 101;
    auto b2 = r("B", 5, {2012, 3, 1}, 0, 1040, "Huur \"januari\", 2 maanden", 4100, 2, 6.94);
    b2.Hoofdreknr = QStringLiteral("123456789");
    b2.Bankrekeningnr = 11223344;
    b2.NummerCred = 10003;
    auto g1 = b2;
    g1.Dagboektype = QStringLiteral("G");
    g1.Hoofdreknr = QStringLiteral("0001234567");
    for (const Journaalregel& j : {v1, v2, i1, i2, k1, k2, b1, b2, g1})
        Journaal::Toevoegen(j);

    const QString kolommen = QStringLiteral(
        "Boekstuknr, Datum, BedragInclBTW, coalesce(BedragInclBTWUitgave, 0), coalesce(Nummer, 0), Omschrijving, "
        "Grootboekrekening, BTWCode, BTWBedrag, Bankrekeningnr, NummerDeb, NummerCred, Factuurnr, Hoofdreknr");
    const struct {
        const char* letter;
        const char* item;
        bool verkoop;
    } dagboeken[] = {{"V", "mnuImportVerkoopboek", true},   {"I", "mnuImportInkoopboek", true},
                     {"K", "mnuImporterenKasboek", false},  {"B", "mnuImporterenBankboek", false},
                     {"G", "mnuImporterenGiroboek", false}};
    for (const auto& d : dagboeken) {
        const QString letter = QLatin1String(d.letter);
        // A description arrives as the export writes it, with its commas
        // made blanks; the quotes in the file are dropped on reading, as in
        // any file of this layout.
        const QStringList voor = kop(QString(kolommen).replace(QStringLiteral("Omschrijving"),
                                                                QStringLiteral("replace(replace(Omschrijving, ',', ' '), "
                                                                               "'\"', '')")),
                                     letter);
        const Export::Exportvraag vraag{letter,          Export::Periode_Van(QStringLiteral("3"), 0, 2012),
                                        QString(),       QStringLiteral("2012"),
                                        0,               QStringLiteral("EEN"),
                                        QStringLiteral("3")};
        const QString pad = d.verkoop ? Export::Export_Server_Verkoop(vraag) : Export::Export_Server_Kas_Bank_Giro(vraag);
        ASSERT_FALSE(pad.isEmpty()) << d.letter;
        db().uitvoeren(QStringLiteral("DELETE FROM tblKop WHERE Dagboektype = ?"), {letter});
        meldingen.berichten.clear();
        meldingen.bestandAntwoorden << pad;
        ASSERT_TRUE(Opdrachtenregister::Uitvoeren(QLatin1String(d.item)));
        EXPECT_EQ(meldingen.berichten.size(), 1) << meldingen.teksten().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(kop(kolommen, letter), voor) << d.letter;
    }
}

// After an import its journal's overview shows the lines, whether it was
// closed (it sets itself up) or open. An open overview keeps what the user
// was typing in its entry row; only the bank overview sets that row up anew.
TEST_F(BoekCsvTest, HetOverzichtNaDeImport)
{
    const struct {
        const char* item;
        const char* venster;
        QByteArray inhoud;
        bool opnieuw;  // the entry row is set up anew
    } gevallen[] = {
        {"mnuImportVerkoopboek", "frmVerkoopboekOvz", verkoop, false},
        {"mnuImportInkoopboek", "frmInkoopboekOvz",
         veertig({"0,I,70,3,12,9,Meel,10032012,,,10000", "1,I,70,3,12,9,Meel,10032012,7000,,,9,120.00,,EUR,,,,,,2,20.00"}),
         false},
        {"mnuImporterenKasboek", "frmKasboekOvz",
         veertig({"0,K,10,3,2012,,Koffie,05032012", "1,K,10,3,2012,3,Koffie,05032012,4100,,10003,,-12.50,,EUR,1,,,,,2,-2.17"}),
         false},
        {"mnuImporterenBankboek", "frmBankboekOvz",
         veertig({"0,B,20,3,2012,7,Afschrift,01032012", "1,B,20,3,2012,7,Huur,01032012,4100,,10003,,-40.00,0123456789"}),
         true},
    };
    // A row remembered from earlier work that the new overview does not have.
    Init::Rij_Verkoopboek = Init::Rij_Inkoopboek = Init::Rij_Kasboek = 40;
    for (const auto& g : gevallen) {
        for (const bool open : {false, true}) {
            SCOPED_TRACE(std::string(g.item) + (open ? " open" : " gesloten"));
            db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
            meldingen.berichten.clear();
            auto* overzicht = qobject_cast<Dagboekoverzicht*>(Vensters::Zoeken(QLatin1String(g.venster)));
            ASSERT_EQ(overzicht != nullptr, open);
            if (open) {
                QApplication::setActiveWindow(overzicht->window());
                overzicht->txtBedraginclBTW->setFocus();
                QTest::keyClicks(overzicht->txtBedraginclBTW, QStringLiteral("12,50"));
                ASSERT_EQ(overzicht->txtBedraginclBTW->text(), QStringLiteral("12,50"));
            }

            importeren(g.item, g.inhoud);

            overzicht = qobject_cast<Dagboekoverzicht*>(Vensters::Zoeken(QLatin1String(g.venster)));
            ASSERT_NE(overzicht, nullptr);
            QCoreApplication::processEvents();
            EXPECT_EQ(meldingen.berichten.size(), 1) << meldingen.teksten().join(QLatin1Char('\n')).toStdString();
            EXPECT_GT(overzicht->DBGrid1->Rijen_Geladen(), 0);
            EXPECT_FALSE(overzicht->txtDatum->text().isEmpty());
            if (open) {
                EXPECT_EQ(overzicht->txtBedraginclBTW->text(), g.opnieuw ? QString() : QStringLiteral("12,50"));
            }
        }
    }
}

}  // namespace
