// The master-data files of relations and ledger accounts per export target,
// written byte for byte against files built from the layouts; nothing
// marked gives no file, a file that cannot be written is reported.
#include "ExportTest.h"

#include "data/Import_Grootboek.h"
#include "data/Import_Relatie.h"
#include "export/formats/Export_Stamgegevens.h"

#include <QSqlQuery>

using namespace Export;

namespace {

class StamgegevensTest : public ExportTest {
protected:
    void SetUp() override
    {
        ExportTest::SetUp();
        // Both tables are emptied before seeding so that only the seven rows below are exported.
        // The later counts rest on them: three of the four relations carry a mark (25 and 7
        // DatumNieuw, 12345 DatumWijz, 9999 none), and two of the three accounts (100 and 12345).
        db().uitvoeren("DELETE FROM tblRelatie");
        db().uitvoeren("DELETE FROM tblLijst WHERE Naam = 'Grootboekrekening'");
        relatie(0, 25, "Jansen, Piet", "2012-03-01", QVariant());
        relatie(0, 12345, "De Vries", QVariant(), "2012-03-02");
        relatie(0, 9999, "Oud", QVariant(), QVariant());
        relatie(1, 7, "Molen BV", "2012-03-01", QVariant());
        rekening(100, "Kas", 0, "2012-03-01", QVariant());
        rekening(12345, "Lang", 2, QVariant(), "2012-03-01");
        rekening(8000, "Omzet", 2, QVariant(), QVariant());
    }

    // Role 0 holds the debtors and role 1 the creditors, as the export and import calls use them.
    // A null DatumNieuw together with a null DatumWijz leaves the row unmarked, and Klantnr ties
    // the row to the current administration.
    static void relatie(int rol, int nummer, const QString& naam, const QVariant& nieuw, const QVariant& wijz)
    {
        db().uitvoeren("INSERT INTO tblRelatie (Rol, Nummer, Naam, DatumNieuw, DatumWijz, Klantnr) VALUES (?, ?, ?, ?, "
                       "?, ?)",
                       {rol, nummer, naam, nieuw, wijz, Init::Klantnr});
    }
    // Ledger accounts live in tblLijst under the name 'Grootboekrekening', with the account number
    // in WaardeNum; btw is stored as the BTWCode.
    static void rekening(int nummer, const QString& omschrijving, int btw, const QVariant& nieuw, const QVariant& wijz)
    {
        db().uitvoeren("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, BTWCode, DatumNieuw, DatumWijz, Klantnr) "
                       "VALUES ('Grootboekrekening', ?, ?, ?, ?, ?, ?)",
                       {nummer, omschrijving, btw, nieuw, wijz, Init::Klantnr});
    }
    // The export target is the ExactType of the defaults row with Dagboektype 'E'. The old row is
    // deleted first so that exactly one row decides the target.
    static void doel(int exactType)
    {
        db().uitvoeren("DELETE FROM tblDefault WHERE Dagboektype = 'E'");
        db().uitvoeren("INSERT INTO tblDefault (Dagboektype, ExactType, Klantnr) VALUES ('E', ?, ?)",
                       {exactType, Init::Klantnr});
    }
    // The tests read each file from the program folder, under the base name given to the export
    // plus ".csv".
    static QString pad(const QString& naam) { return Init::Map_Programma + naam + ".csv"; }
};

// Target 0 gives the Exact layout, and targets 2, 4 and 6 all give the one AFAS layout, for
// debtors and for creditors alike.
TEST_F(StamgegevensTest, RelatiesPerExportdoel)
{
    // Without a row 'E' the target is 0.
    EXPECT_TRUE(Exporteren_Relaties(0, "Debiteuren", "deb"));
    EXPECT_EQ(inhoud(pad("deb")), verwacht("deb_exact.csv"));
    for (int type : {2, 4, 6}) {
        doel(type);
        EXPECT_TRUE(Exporteren_Relaties(0, "Debiteuren", "deb"));
        EXPECT_EQ(inhoud(pad("deb")), verwacht("deb_afas.csv")) << type;
        EXPECT_TRUE(Exporteren_Relaties(1, "Crediteuren", "cred"));
        EXPECT_EQ(inhoud(pad("cred")), verwacht("cred_afas.csv")) << type;
    }
    EXPECT_TRUE(meldingen.berichten.isEmpty());
    // The marks stay as they were.
    EXPECT_EQ(tel(db(), "tblRelatie", "DatumNieuw IS NOT NULL OR DatumWijz IS NOT NULL"), 3);
}

// Targets 3 and 5 share one AccountView file, while 0 and 1 each have a layout of their own.
TEST_F(StamgegevensTest, GrootboekrekeningenPerExportdoel)
{
    const struct {
        int type;
        const char* bestand;
    } gevallen[] = {{0, "grb_exact.csv"}, {1, "grb_globe.csv"}, {3, "grb_accountview.csv"},
                    {5, "grb_accountview.csv"}};
    for (const auto& g : gevallen) {
        doel(g.type);
        EXPECT_TRUE(Exporteren_Grootboekrekeningen("Grootboekrekening", "000012_GRB_BAKKER"));
        EXPECT_EQ(inhoud(pad("000012_GRB_BAKKER")), verwacht(g.bestand)) << g.type;
    }
}

// A line break or tab stored in a name or description (by an older version,
// an import, another tool) splits no record in any target's files: each
// file is the one that the text without them gives, and the program's own
// import reads every record back.
TEST_F(StamgegevensTest, RegelbrekenEnTabsSplitsenGeenRecord)
{
    // A CR LF, a lone LF and a lone CR are dropped from the text, and a tab becomes one space.
    const struct {
        QString opgeslagen;
        QString geschreven;
    } teksten[] = {{"Een\r\nTwee", "EenTwee"}, {"Drie\nVier", "DrieVier"}, {"Vijf\rZes", "VijfZes"},
                   {"Zeven\tAcht", "Zeven Acht"}};
    const auto leegmaken = [] {
        db().uitvoeren("DELETE FROM tblRelatie");
        db().uitvoeren("DELETE FROM tblLijst WHERE Naam = 'Grootboekrekening'");
    };
    // Debtor, creditor and account n (times 100) per text, all marked.
    const auto opslaan = [&](bool zoalsGeschreven) {
        leegmaken();
        int n = 0;
        for (const auto& t : teksten) {
            // The written forms build the reference files, and the stored forms must then give
            // those same bytes.
            const QString& tekst = zoalsGeschreven ? t.geschreven : t.opgeslagen;
            ++n;
            // For n from 1 to 4 this gives debtor n, creditor n and account 100·n, so each of the
            // four texts appears once per file.
            relatie(0, n, tekst, "2012-03-01", QVariant());
            relatie(1, n, tekst, QVariant(), "2012-03-01");
            rekening(100 * n, tekst, 2, "2012-03-01", QVariant());
        }
    };
    const auto exporteren = [] {
        EXPECT_TRUE(Exporteren_Relaties(0, "Debiteuren", "deb"));
        EXPECT_TRUE(Exporteren_Relaties(1, "Crediteuren", "cred"));
        EXPECT_TRUE(Exporteren_Grootboekrekeningen("Grootboekrekening", "grb"));
        return QByteArrayList{inhoud(pad("deb")), inhoud(pad("cred")), inhoud(pad("grb"))};
    };
    // "number|text" per row read back.
    const auto rijen = [](const QString& sql, const QVariantList& waarden) {
        QStringList uit;
        QSqlQuery q = db().uitvoeren(sql, waarden);
        while (q.next())
            uit << q.value(0).toString() + "|" + q.value(1).toString();
        return uit;
    };
    QStringList relaties;
    QStringList rekeningen;
    int n = 0;
    for (const auto& t : teksten) {
        ++n;
        // The re-imported relations are expected as 10000 + n, so debtor 1 comes back as 10001.
        relaties << QString::number(10000 + n) + "|" + t.geschreven;
        rekeningen << QString::number(100 * n) + "|" + t.geschreven;
    }

    // Every target from 0 to 6 is run, including those that share a layout.
    for (int type = 0; type <= 6; ++type) {
        SCOPED_TRACE(type);
        doel(type);
        opslaan(true);
        // The files of the clean texts are exported first, since the second export overwrites the
        // same three paths.
        const QByteArrayList schoon = exporteren();
        opslaan(false);
        EXPECT_EQ(exporteren(), schoon);

        leegmaken();
        // These queued answers give the imports their files in the order of the calls below:
        // debtors, creditors, accounts.
        meldingen.bestandAntwoorden << pad("deb") << pad("cred") << pad("grb");
        Relatie::Importeren_Relaties(0, "Debiteuren");
        Relatie::Importeren_Relaties(1, "Crediteuren");
        Grootboek::Importeren_Grootboekrekeningen("Grootboekrekeningen");
        for (int rol : {0, 1})
            EXPECT_EQ(rijen("SELECT Nummer, Naam FROM tblRelatie WHERE Klantnr = ? AND Rol = ? ORDER BY Nummer",
                            {Init::Klantnr, rol}),
                      relaties)
                << rol;
        EXPECT_EQ(rijen("SELECT WaardeNum, Omschrijving FROM tblLijst WHERE Klantnr = ? AND Naam = ? ORDER BY "
                        "WaardeNum",
                        {Init::Klantnr, "Grootboekrekening"}),
                  rekeningen);
    }
}

TEST_F(StamgegevensTest, NietsGemarkeerdGeeftGeenBestand)
{
    {
        QFile f(pad("cred"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("oud");
    }
    // With every mark cleared, neither export has a row to write.
    db().uitvoeren("UPDATE tblRelatie SET DatumNieuw = NULL, DatumWijz = NULL");
    db().uitvoeren("UPDATE tblLijst SET DatumNieuw = NULL, DatumWijz = NULL");
    doel(3);
    EXPECT_FALSE(Exporteren_Relaties(1, "Crediteuren", "cred"));
    EXPECT_FALSE(Exporteren_Grootboekrekeningen("Grootboekrekening", "grb"));
    // The creditor file written earlier is left as it was, and no account file is created.
    EXPECT_EQ(inhoud(pad("cred")), "oud");
    EXPECT_FALSE(QFile::exists(pad("grb")));
    EXPECT_TRUE(meldingen.berichten.isEmpty());
}

TEST_F(StamgegevensTest, EenOntbrekendeMapWordtGemeldEnGeeftOnwaar)
{
    Init::Server_Installatie = true;
    // On a server installation the files go to Map_Export, which here is a folder that is never
    // created.
    Init::Map_Export = map() + "/bestaat_niet/";
    // No file: no rows for the caller to clear.
    QList<Geschreven_Rijen> geschreven;
    EXPECT_FALSE(Exporteren_Relaties(0, "Debiteuren", "deb", nullptr, &geschreven));
    EXPECT_FALSE(Exporteren_Grootboekrekeningen("Grootboekrekening", "grb", nullptr, &geschreven));
    EXPECT_TRUE(geschreven.isEmpty());
    // Each of the two failing calls reports once; the first message names the missing path and has
    // only an OK button.
    ASSERT_EQ(meldingen.berichten.size(), 2);
    EXPECT_TRUE(meldingen.berichten[0].tekst.startsWith("Het pad kan niet worden gevonden"));
    EXPECT_EQ(meldingen.berichten[0].knoppen, Melding::Knoppen::OK);
    // The two marked accounts keep their marks, since no file was written.
    EXPECT_EQ(tel(db(), "tblLijst", "DatumNieuw IS NOT NULL OR DatumWijz IS NOT NULL"), 2);
}

}  // namespace
