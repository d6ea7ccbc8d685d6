// The master-data files of relations and ledger accounts per export target,
// written byte for byte against files built from the layouts; nothing
// marked gives no file, a file that cannot be written is reported.
#include "ExportTest.h"

#include "export/formats/Export_Stamgegevens.h"

using namespace Export;

namespace {

class StamgegevensTest : public ExportTest {
protected:
    void SetUp() override
    {
        ExportTest::SetUp();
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

    static void relatie(int rol, int nummer, const QString& naam, const QVariant& nieuw, const QVariant& wijz)
    {
        db().uitvoeren("INSERT INTO tblRelatie (Rol, Nummer, Naam, DatumNieuw, DatumWijz, Klantnr) VALUES (?, ?, ?, ?, "
                       "?, ?)",
                       {rol, nummer, naam, nieuw, wijz, Init::Klantnr});
    }
    static void rekening(int nummer, const QString& omschrijving, int btw, const QVariant& nieuw, const QVariant& wijz)
    {
        db().uitvoeren("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, BTWCode, DatumNieuw, DatumWijz, Klantnr) "
                       "VALUES ('Grootboekrekening', ?, ?, ?, ?, ?, ?)",
                       {nummer, omschrijving, btw, nieuw, wijz, Init::Klantnr});
    }
    static void doel(int exactType)
    {
        db().uitvoeren("DELETE FROM tblDefault WHERE Dagboektype = 'E'");
        db().uitvoeren("INSERT INTO tblDefault (Dagboektype, ExactType, Klantnr) VALUES ('E', ?, ?)",
                       {exactType, Init::Klantnr});
    }
    static QString pad(const QString& naam) { return Init::Map_Programma + naam + ".csv"; }
};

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

TEST_F(StamgegevensTest, NietsGemarkeerdGeeftGeenBestand)
{
    {
        QFile f(pad("cred"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("oud");
    }
    db().uitvoeren("UPDATE tblRelatie SET DatumNieuw = NULL, DatumWijz = NULL");
    db().uitvoeren("UPDATE tblLijst SET DatumNieuw = NULL, DatumWijz = NULL");
    doel(3);
    EXPECT_FALSE(Exporteren_Relaties(1, "Crediteuren", "cred"));
    EXPECT_FALSE(Exporteren_Grootboekrekeningen("Grootboekrekening", "grb"));
    EXPECT_EQ(inhoud(pad("cred")), "oud");
    EXPECT_FALSE(QFile::exists(pad("grb")));
    EXPECT_TRUE(meldingen.berichten.isEmpty());
}

TEST_F(StamgegevensTest, EenOntbrekendeMapWordtGemeldEnGeeftOnwaar)
{
    Init::Server_Installatie = true;
    Init::Map_Export = map() + "/bestaat_niet/";
    // No file: no rows for the caller to clear.
    QList<Geschreven_Rijen> geschreven;
    EXPECT_FALSE(Exporteren_Relaties(0, "Debiteuren", "deb", nullptr, &geschreven));
    EXPECT_FALSE(Exporteren_Grootboekrekeningen("Grootboekrekening", "grb", nullptr, &geschreven));
    EXPECT_TRUE(geschreven.isEmpty());
    ASSERT_EQ(meldingen.berichten.size(), 2);
    EXPECT_TRUE(meldingen.berichten[0].tekst.startsWith("Het pad kan niet worden gevonden"));
    EXPECT_EQ(meldingen.berichten[0].knoppen, Melding::Knoppen::OK);
    EXPECT_EQ(tel(db(), "tblLijst", "DatumNieuw IS NOT NULL OR DatumWijz IS NOT NULL"), 2);
}

}  // namespace
