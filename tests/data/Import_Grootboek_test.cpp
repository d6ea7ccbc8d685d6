// Import of ledger accounts: the four layouts and the fallback between
// them, insert or update, the count message, and the import that either
// lands whole or leaves the administration untouched.
#include "common/TalloTest.h"
#include "core/Init.h"
#include "core/Teksten.h"
#include "data/Import_Bestand.h"
#include "data/Import_Grootboek.h"
#include "platform/Database.h"

#include <QFile>
#include <QSqlQuery>

namespace {

QString fixture(const char* naam)
{
    return QStringLiteral(TALLO_FIXTURES "/import/") + QLatin1String(naam);
}

QString telling(int aantal)
{
    return QStringLiteral("Er zijn %1 Grootboekrekeningen bijgewerkt/geimporteerd.").arg(aantal);
}

class ImportGrootboekTest : public TalloTest {
protected:
    void SetUp() override
    {
        TalloTest::SetUp();
        Mappen_En_Hoofddatabase();
        Administratie_Maken(1, QStringLiteral("Een"));
    }

    void importeren(const QString& pad)
    {
        meldingen.bestandAntwoorden << pad;
        Grootboek::Importeren_Grootboekrekeningen(Teksten::Tekst_Grootboekrekeningen);
    }

    QString bestand(const QString& naam, const QByteArray& inhoud) const
    {
        QFile f(pad(naam));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
        return f.fileName();
    }

    static void rekening(int klantnr, int nummer, const QString& omschrijving, int btw)
    {
        Init::Database_Administratie.uitvoeren(
            QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, BTWCode, Klantnr) "
                           "VALUES ('Grootboekrekening', ?, ?, ?, ?)"),
            {nummer, omschrijving, btw, klantnr});
    }

    // "number|description|VAT code" per account of administration 1.
    static QStringList rekeningen()
    {
        QStringList rijen;
        QSqlQuery q = Init::Database_Administratie.uitvoeren(
            QStringLiteral("SELECT WaardeNum, Omschrijving, BTWCode FROM tblLijst "
                           "WHERE Naam = 'Grootboekrekening' AND Klantnr = 1 ORDER BY WaardeNum, LijstId"));
        while (q.next())
            rijen << QStringLiteral("%1|%2|%3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
        return rijen;
    }
};

struct Indeling {
    const char* bestand;
    QStringList rekeningen;
};

void PrintTo(const Indeling& indeling, std::ostream* os)
{
    *os << indeling.bestand;
}

class ImportGrootboekIndeling : public ImportGrootboekTest, public ::testing::WithParamInterface<Indeling> {};

TEST_P(ImportGrootboekIndeling, LeestDeIndelingEnMeldtHetAantal)
{
    importeren(fixture(GetParam().bestand));

    EXPECT_EQ(rekeningen(), GetParam().rekeningen);
    ASSERT_EQ(meldingen.berichten.size(), 1);
    const Melding::Bericht& bericht = meldingen.berichten.at(0);
    EXPECT_EQ(bericht.tekst, telling(GetParam().rekeningen.size()));
    EXPECT_EQ(bericht.stijl, Melding::Stijl::Informatie);
    EXPECT_EQ(bericht.titel, Init::Programma_Titel);
}

const QString kas = QStringLiteral("Kas").leftJustified(62);
const QString omzet = QStringLiteral("Omzet hoog").leftJustified(62);

INSTANTIATE_TEST_SUITE_P(
    Indelingen, ImportGrootboekIndeling,
    ::testing::Values(
        // Comma: a header passed over, a quoted comma, field 8 of a long line.
        Indeling{"grootboek_komma.csv",
                 {"1000|Kas|0", "1100|Bank, zakelijk|0", "1300|Debiteuren|3", "8000|Omzet hoog|2"}},
        // Semicolon with the code in field 6; an empty field 6 is 0.
        Indeling{"grootboek_puntkomma6.csv", {"1000|Kas|0", "8000|Omzet hoog|2", "8100|Omzet vrij|0"}},
        // Three semicolon fields stop the first reader; the second reads
        // them with ",00" dropped.
        Indeling{"grootboek_puntkomma3.csv", {"1000|Kas|0", "8000|Omzet hoog|2", "8200|Omzet laag|1"}},
        // Fixed columns: account lines take over the description line above.
        Indeling{"grootboek_vast.txt", {"1000|" + kas + "|0", "8000|" + omzet + "|2", "8001|" + omzet + "|2"}},
        // Blank lines in the middle are passed over, not the end of the file.
        Indeling{"grootboek_lege_regel.csv", {"1000|Kas|0", "1100|Bank|0", "1200|Giro|0"}}));

TEST_F(ImportGrootboekTest, VraagtHetBestandEnDoetNietsBijAnnuleren)
{
    Grootboek::Importeren_Grootboekrekeningen(Teksten::Tekst_Grootboekrekeningen);

    EXPECT_EQ(meldingen.bestandTitels, QStringList{QStringLiteral("Importeren Grootboekrekeningen")});
    EXPECT_EQ(meldingen.bestandFilters, QStringList{QStringLiteral("(*.TXT)|*.txt|(*.CSV)|*.csv")});
    EXPECT_TRUE(meldingen.berichten.isEmpty());
    EXPECT_TRUE(rekeningen().isEmpty());
}

TEST_F(ImportGrootboekTest, WerktBestaandeRekeningenBij)
{
    rekening(1, 1000, QStringLiteral("Oude kas"), 5);
    rekening(1, 1100, QStringLiteral("Oude bank"), 1);
    rekening(2, 1000, QStringLiteral("Andere administratie"), 7);

    // 1100 has a code that is no number: it stays and is not counted. 1200
    // comes twice: added, then brought up to date by its second line. A
    // code with a fraction is rounded, a half to the even number.
    importeren(bestand(QStringLiteral("r.csv"),
                       "1000,Kas,0\n1100,Bank,x\n1200,Kosten 't Hoekje,1\n1200,\"Kosten \"\"Zuid\"\"\",2\n"
                       "1300,Rente,a,b,c,d,e,2.5,f,g,h,9\n"));

    EXPECT_EQ(rekeningen(),
              (QStringList{"1000|Kas|0", "1100|Oude bank|1", "1200|Kosten \"Zuid\"|2", "1300|Rente|2"}));
    EXPECT_EQ(meldingen.teksten(), QStringList{telling(4)});
    EXPECT_EQ(Init::Database_Administratie
                  .waarde(QStringLiteral("SELECT Omschrijving FROM tblLijst WHERE Klantnr = 2"))
                  .toString(),
              QStringLiteral("Andere administratie"));
}

TEST_F(ImportGrootboekTest, EenRegelDieNergensPastImporteertNiets)
{
    // The comma reader stops at line 3, neither later layout finds an
    // account: the message names that line and nothing is written.
    const QString pad = fixture("grootboek_foute_btw.csv");
    importeren(pad);

    EXPECT_TRUE(rekeningen().isEmpty());
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("Regel 3 van het bestand %1 kan niet worden ingelezen: "
                                         "de BTW-code \"hoog\" is geen getal.\nEr is niets geïmporteerd.")
                              .arg(pad)});
}

TEST_F(ImportGrootboekTest, EenOnleesbaarBestandWordtGemeld)
{
    const QString pad = this->pad(QStringLiteral("bestaat_niet.csv"));
    importeren(pad);

    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("Het bestand %1 kan niet worden gelezen.\nEr is niets geïmporteerd.").arg(pad)});
}

TEST_F(ImportGrootboekTest, EenWeigerendeDatabaseLaatNietsHalfAchter)
{
    Init::Database_Administratie.uitvoeren(QStringLiteral(
        "CREATE TRIGGER weiger BEFORE INSERT ON tblLijst WHEN NEW.WaardeNum = 1100 "
        "BEGIN SELECT RAISE(ABORT, 'geweigerd'); END"));
    rekening(1, 1000, QStringLiteral("Oude kas"), 5);
    const QString pad = bestand(QStringLiteral("r.csv"), "1000,Kas,0\r\n1100,Bank,0\r\n");

    importeren(pad);

    EXPECT_EQ(rekeningen(), QStringList{"1000|Oude kas|5"});
    ASSERT_EQ(meldingen.teksten().size(), 1);
    EXPECT_TRUE(meldingen.teksten().at(0).startsWith(
        QStringLiteral("Regel 2 van het bestand %1 kan niet worden opgeslagen.\n").arg(pad)));
    EXPECT_TRUE(meldingen.teksten().at(0).endsWith(QStringLiteral("\nEr is niets geïmporteerd.")));
}

TEST_F(ImportGrootboekTest, TeltVoorbij32767)
{
    QByteArray inhoud;
    for (int i = 1; i <= 33000; ++i)
        inhoud += QByteArray::number(100000 + i) + ",Rekening " + QByteArray::number(i) + ",0\n";
    importeren(bestand(QStringLiteral("groot.csv"), inhoud));

    EXPECT_EQ(meldingen.teksten(), QStringList{telling(33000)});
    EXPECT_EQ(Init::Database_Administratie.waarde(QStringLiteral("SELECT count(*) FROM tblLijst WHERE Klantnr = 1 "
                                                                 "AND Naam = 'Grootboekrekening'"))
                  .toInt(),
              33000);
}

TEST_F(ImportGrootboekTest, DeVasteLezerAlleenLeestIndelingDrieEnVier)
{
    Grootboek::Importeren_Grootboekrekeningen_Vast(Teksten::Tekst_Grootboekrekeningen,
                                                   fixture("grootboek_puntkomma3.csv"));
    EXPECT_EQ(rekeningen().size(), 3);
    // A comma file is neither: nothing found, the count 0.
    Grootboek::Importeren_Grootboekrekeningen_Vast(Teksten::Tekst_Grootboekrekeningen,
                                                   fixture("grootboek_komma.csv"));
    EXPECT_EQ(meldingen.teksten(), (QStringList{telling(3), telling(0)}));
    EXPECT_TRUE(meldingen.bestandTitels.isEmpty());
}

}  // namespace

namespace {

// Files that are no chart of accounts the program can keep: each is refused
// with the line and the reason, and nothing is written.
TEST_F(ImportGrootboekTest, OnbruikbareBestandenWordenGeweigerd)
{
    const auto utf16 = [](const QString& tekst) {
        return QByteArray(reinterpret_cast<const char*>(tekst.utf16()), tekst.size() * 2);
    };
    const struct {
        QByteArray inhoud;
        int regel;
        QByteArray reden;
    } gevallen[] = {
        // UTF-16 as a spreadsheet program writes it, with and without mark.
        {utf16(QStringLiteral("\uFEFFKas\r\n")), 1,
         "het bestand is geen tekst met één byte per teken (bijvoorbeeld UTF-16)"},
        {QByteArray("1000,Kas,0\r\n1\0" "1\0" "0\0" "0\0", 20), 2,
         "het bestand is geen tekst met één byte per teken (bijvoorbeeld UTF-16)"},
        {"1000,Kas,0\r\n1100,Ba\x01nk,0\r\n", 2, "de regel bevat een stuurteken (code 01)"},
        {"1000,Kas\t,0\r\n1100,Ba\tnk,0\r\n", 2, "de omschrijving bevat een stuurteken (code 09)"},
        {"1000,Kas,0\r\n4294967297,Bank,0\r\n", 2,
         "het rekeningnummer \"4294967297\" valt buiten het bereik van -2147483648 tot en met 2147483647"},
        // One endless line of separators.
        {"1000,Kas,0\r\n" + QByteArray(20000, ','), 2, "de regel is langer dan 10000 tekens"},
        // The separated layout's own reason, not the fixed columns' one.
        {"99999999999999999999,Kas,0\r\n", 1,
         "het rekeningnummer \"99999999999999999999\" valt buiten het bereik van -2147483648 tot en met 2147483647"},
        {"2000;Kas;hoog\r\n", 1, "de BTW-code \"hoog\" is geen getal"},
        // Numbers too large to use are refused, not passed over as a header.
        {"1000,Kas,0\r\n" + QByteArray(1000, '9') + ",Bank,0\r\n", 2,
         "het rekeningnummer \"" + QByteArray(499, '9') + "…\" valt buiten het bereik van -2147483648 tot en met "
                                                       "2147483647"},
        {"1e308,Kas,0\r\n", 1, "het rekeningnummer \"1e308\" is geen geheel getal"},
        {"1000,Kas,1e308\r\n", 1, "de BTW-code \"1e308\" is geen geldige BTW-code"},
        {"1000,Kas," + QByteArray(1000, '9') + "\r\n", 1,
         "de BTW-code \"" + QByteArray(499, '9') + "…\" is geen geldige BTW-code"},
        // A quote that is never closed would carry the separators into the description.
        {"1000,\"Kas,0\r\n", 1, "een veld begint met een aanhalingsteken (\") dat niet wordt gesloten"},
        {"1000;\"Kas;0\r\n", 1, "een veld begint met een aanhalingsteken (\") dat niet wordt gesloten"},
    };
    rekening(1, 1000, QStringLiteral("Oude kas"), 5);
    for (const auto& geval : gevallen) {
        meldingen.berichten.clear();
        const QString pad = bestand(QStringLiteral("fout.csv"), geval.inhoud);
        importeren(pad);
        EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Regel %1 van het bestand %2 kan niet worden "
                                                                  "ingelezen: %3.\nEr is niets geïmporteerd.")
                                                       .arg(QString::number(geval.regel), pad,
                                                            QString::fromUtf8(geval.reden))})
            << geval.reden.constData();
        EXPECT_EQ(rekeningen(), QStringList{"1000|Oude kas|5"}) << geval.reden.constData();
    }

    // An end-of-file mark (Ctrl-Z) of an older program is no control
    // character in the data.
    meldingen.berichten.clear();
    importeren(bestand(QStringLiteral("eof.csv"), "1000,Kas,0\r\n\x1A"));
    EXPECT_EQ(meldingen.teksten(), QStringList{telling(1)});
}

// A big file is read with the progress window, which is closed before the
// result is told; a small one shows none.
TEST_F(ImportGrootboekTest, EenGrootBestandToontDeVoortgang)
{
    QStringList gezien;
    Importbestand::Voortgangsvenster_Zetten({
        [&gezien](const QString& bijschrift) {
            gezien << QStringLiteral("tonen ") + bijschrift;
            return nullptr;
        },
        [&gezien](int gelezen) { gezien << QStringLiteral("gelezen %1").arg(gelezen); },
        [this, &gezien] { gezien << QStringLiteral("sluiten na %1 meldingen").arg(meldingen.berichten.size()); },
    });
    QByteArray inhoud;
    for (int i = 1; i <= 25000; ++i)
        inhoud += QByteArray::number(100000 + i) + ",Rekening " + QByteArray::number(i) + ",0\n";

    importeren(bestand(QStringLiteral("klein.csv"), "1000,Kas,0\n"));
    EXPECT_TRUE(gezien.isEmpty());

    importeren(bestand(QStringLiteral("groot.csv"), inhoud));
    Importbestand::Voortgangsvenster_Zetten({});

    EXPECT_EQ(meldingen.teksten(), (QStringList{telling(1), telling(25000)}));
    ASSERT_FALSE(gezien.isEmpty());
    EXPECT_EQ(gezien.first(), QStringLiteral("tonen Importeren Grootboekrekeningen"));
    EXPECT_TRUE(gezien.contains(QStringLiteral("gelezen 25000")));
    EXPECT_EQ(gezien.last(), QStringLiteral("sluiten na 1 meldingen"));
}

}  // namespace
