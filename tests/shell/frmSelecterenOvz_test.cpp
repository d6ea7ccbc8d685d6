// The administration window: its list, the switch and the closing rules.
#include "common/TalloTest.h"
#include "core/Administratie.h"
#include "core/Init.h"
#include "core/Programma.h"
#include "platform/Formulier.h"
#include "platform/Grid.h"
#include "platform/Vensters.h"
#include "shell/frmSelecterenOvz.h"

#include <QFile>

#include <functional>

namespace {

// A form that may refuse to close, as an entry form with unsaved changes.
class Invoer : public Formulier {
public:
    // When true, Mag_Sluiten refuses, so closing this form fails and holds up a switch of
    // administration.
    bool weigeren = false;
    // Runs on each close request before the answer, so a test can change the data at the moment
    // the switch closes the open windows.
    std::function<void()> bijSluiten;  // what happens elsewhere meanwhile

protected:
    bool Mag_Sluiten() override
    {
        if (bijSluiten)
            bijSluiten();
        return !weigeren;
    }
};

class SelecterenTest : public TalloTest {
protected:
    void SetUp() override
    {
        TalloTest::SetUp();
        Mappen_En_Hoofddatabase();
        Administratie_Maken(2, QStringLiteral("Twee"));
        // Administration 2 gets a 19% description for code 1; the switch test reads that code
        // again after choosing 2 and expects the 21% text.
        Init::Database_Administratie.uitvoeren(QStringLiteral(
            "INSERT INTO tblBTW (BTWPct, Omschrijving, BTWCode, Klantnr) VALUES (19, 'Te betalen BTW 19%', '1', 2)"));
        // Made last; the tests take administration 1 as the current one before any choice.
        Administratie_Maken(1, QStringLiteral("Een"));
        // Lets a test load a form that can refuse to close or act while closing.
        Vensters::Registreren(QStringLiteral("frmInvoer"), [] { return new Invoer; });
        // Another test of this program may have put a stand-in in its place.
        Vensters::Registreren(QStringLiteral("frmSelecterenOvz"), [] { return new frmSelecterenOvz; });
    }

    frmSelecterenOvz* openen(const QString& tag, const QString& modus)
    {
        auto* venster = Vensters::Laden<frmSelecterenOvz>(QStringLiteral("frmSelecterenOvz"));
        venster->Zet_Tag(tag);
        // The mode decides what cancelling does: in Nieuw it asks whether to leave the program, in
        // Wijzigen the window just closes.
        venster->Zetten("txtSysteem", modus);
        // Reads the list; the tag set just before becomes the caption of the Nummer column, as the
        // list test shows.
        venster->Vernieuwen();
        return venster;
    }

    // Chooses the row of administration n and selects it.
    void kiezen(frmSelecterenOvz* venster, int nummer)
    {
        // Moves through the rows until one holds that number or Zet_Huidige_Rij reports no such
        // row.
        for (int rij = 0; venster->DBGrid1->Zet_Huidige_Rij(rij); ++rij) {
            if (venster->DBGrid1->Waarde(QStringLiteral("Nummer")).toInt() == nummer)
                break;
        }
        venster->Selecteren();
        // Runs pending work so that what the choice set in motion, such as windows being unloaded,
        // is done before the checks.
        Verwerken();
    }
};

TEST_F(SelecterenTest, LijstToontNummerEnNaam)
{
    // A relation of role 0 in the central database; the count of two rows shows it does not appear
    // in the list.
    Init::Database_Centraal.uitvoeren(QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (5, 'Deb', 0, 1)"));
    frmSelecterenOvz* venster = openen(QStringLiteral("Klant"), QStringLiteral("Wijzigen"));
    Grid* grid = venster->DBGrid1;
    EXPECT_EQ(venster->windowTitle(), QStringLiteral("Administratie selecteren"));
    EXPECT_EQ(grid->Aantal_Rijen(), 2);
    // Administration 1 comes first although 2 was made first.
    EXPECT_EQ(grid->Waarde(0, QStringLiteral("Nummer")).toInt(), 1);
    EXPECT_EQ(grid->Kolom_Bijschrift(QStringLiteral("Nummer")), QStringLiteral("Klant"));
    EXPECT_EQ(grid->Kolom_Bijschrift(QStringLiteral("Naam")), QStringLiteral("Naam"));
    for (const char* verborgen : {"RelatieId", "Rol", "Klantnr", "Bankrekeningnr", "DatumNieuw", "DatumWijz"})
        EXPECT_FALSE(grid->Kolom_Zichtbaar(QLatin1String(verborgen))) << verborgen;
}

TEST_F(SelecterenTest, WisselenSluitVenstersEnOpentDeGekozen)
{
    auto* invoer = Vensters::Laden(QStringLiteral("frmInvoer"));
    frmSelecterenOvz* venster = openen(QStringLiteral("Administratie"), QStringLiteral("Nieuw"));

    kiezen(venster, 2);

    // Choosing row 2 makes it current: number, path and the open database all move to it.
    EXPECT_EQ(Init::Klantnr, 2);
    EXPECT_EQ(Init::Pad_Administratie, Init::Pad_Van_Administratie(2));
    EXPECT_EQ(Init::Database_Administratie.pad(), Init::Pad_Van_Administratie(2));
    EXPECT_EQ(Init::Database_Administratie.waarde(QStringLiteral("SELECT Omschrijving FROM tblBTW WHERE BTWCode = '1'")),
              QVariant(QStringLiteral("Te betalen BTW 21%")));
    // The entry form and the selection window are both gone after the switch.
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmInvoer")), nullptr);
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmSelecterenOvz")), nullptr);
    EXPECT_TRUE(meldingen.berichten.isEmpty());  // chosen: no exit question
    Q_UNUSED(invoer);
}

TEST_F(SelecterenTest, EenVensterDatWeigertHoudtDeWisselTegen)
{
    static_cast<Invoer*>(Vensters::Laden(QStringLiteral("frmInvoer")))->weigeren = true;
    frmSelecterenOvz* venster = openen(QStringLiteral("Administratie"), QStringLiteral("Wijzigen"));

    kiezen(venster, 2);

    // The refusing form stops the switch: administration 1 stays open and the selection window
    // stays.
    EXPECT_EQ(Init::Klantnr, 1);
    EXPECT_EQ(Init::Database_Administratie.pad(), Init::Pad_Van_Administratie(1));
    EXPECT_NE(Vensters::Zoeken(QStringLiteral("frmSelecterenOvz")), nullptr);
}

TEST_F(SelecterenTest, EenBestandDatNietOpentLaatDeVorigeStaan)
{
    Init::Database_Administratie.sluiten();
    {
        // The file of administration 2 is overwritten with text that is no database, so opening it
        // fails.
        QFile kapot(Init::Pad_Van_Administratie(2));
        ASSERT_TRUE(kapot.open(QIODevice::WriteOnly | QIODevice::Truncate));
        kapot.write("geen database");
    }
    Administratie::Database_Openen(1);
    frmSelecterenOvz* venster = openen(QStringLiteral("Administratie"), QStringLiteral("Wijzigen"));

    kiezen(venster, 2);

    ASSERT_EQ(meldingen.berichten.size(), 1);
    EXPECT_TRUE(meldingen.berichten[0].tekst.startsWith(QStringLiteral("De administratie kan niet worden geopend.")));
    EXPECT_EQ(Init::Klantnr, 1);
    // Administration 1 still answers queries, so the failed open left it in use.
    EXPECT_TRUE(Init::Database_Administratie.heeftRij(QStringLiteral("SELECT 1 FROM tblLijst")));
}

// The window stood open while another workplace renumbered or deleted an
// administration, or that happens while the chosen one opens: choosing it
// says so, with the new number, points to no backup, and the list is read
// again; the current administration stays.
TEST_F(SelecterenTest, EenEldersGewijzigdeAdministratieWordtGenoemd)
{
    Init::Database_Administratie.sluiten();
    Administratie_Maken(3, QStringLiteral("Drie"));
    Administratie::Database_Openen(1);
    // Changes the number in the central table and renames the file to match, as another workplace
    // would.
    const auto hernummeren = [](int van, int naar) {
        Init::Database_Centraal.uitvoeren(QStringLiteral("UPDATE tblRelatie SET Nummer = ? WHERE Nummer = ?"),
                                          {naar, van});
        QFile::rename(Init::Pad_Van_Administratie(van), Init::Pad_Van_Administratie(naar));
    };
    const struct {
        const char* wat;
        int nummer;
        std::function<void()> elders;
        bool tijdensOpenen;
        QString melding;
        QStringList lijst;
    } gevallen[] = {
        {"hernummerd", 2, [&] { hernummeren(2, 11); }, false,
         QStringLiteral("De administratie is intussen op een andere werkplek hernummerd naar nummer 11."),
         {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("11")}},
        {"verwijderd", 11,
         [] { Init::Database_Centraal.uitvoeren(QStringLiteral("DELETE FROM tblRelatie WHERE Nummer = 11")); }, false,
         QStringLiteral("De administratie is intussen op een andere werkplek verwijderd."),
         {QStringLiteral("1"), QStringLiteral("3")}},
        {"hernummerd terwijl zij opent", 3, [&] { hernummeren(3, 12); }, true,
         QStringLiteral("De administratie is intussen op een andere werkplek hernummerd naar nummer 12."),
         {QStringLiteral("1"), QStringLiteral("12")}},
    };
    // The cases share data and run in order: the second deletes the 11 made by the first, so the
    // third sees only 1 and 12.
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        frmSelecterenOvz* venster = openen(QStringLiteral("Administratie"), QStringLiteral("Wijzigen"));
        // Here the change happens inside Mag_Sluiten of the entry form, after the choice but while
        // the switch closes windows.
        if (geval.tijdensOpenen)
            static_cast<Invoer*>(Vensters::Laden(QStringLiteral("frmInvoer")))->bijSluiten = geval.elders;
        else
            geval.elders();
        // Only the messages of the choice itself are compared.
        meldingen.berichten.clear();

        kiezen(venster, geval.nummer);

        EXPECT_EQ(meldingen.teksten(),
                  QStringList{QStringLiteral("De administratie kan niet worden geopend.\n") + geval.melding});
        QStringList lijst;
        for (int rij = 0; rij < venster->DBGrid1->Aantal_Rijen(); ++rij)
            lijst << venster->DBGrid1->Waarde(rij, QStringLiteral("Nummer")).toString();
        EXPECT_EQ(lijst, geval.lijst);
        EXPECT_EQ(Init::Klantnr, 1);
        // Unloaded so the next case opens a fresh window with a new list.
        Vensters::Ontladen(venster);
        Verwerken();
    }
}

TEST_F(SelecterenTest, BeveiligdeAdministratieVraagtHetWachtwoord)
{
    Init::Installatie_Instellingen.Accountant_Variant = 1;
    Init::Installatie_Instellingen.Beveiligde_Administratie = 2;
    frmSelecterenOvz* venster = openen(QStringLiteral("Administratie"), QStringLiteral("Wijzigen"));

    // A refused prompt keeps administration 1.
    meldingen.modaleHandelingen << [](QDialog*) { return int(QDialog::Rejected); };
    kiezen(venster, 2);
    EXPECT_EQ(Init::Klantnr, 1);

    meldingen.modaleHandelingen << [](QDialog*) { return int(QDialog::Accepted); };
    kiezen(venster, 2);
    EXPECT_EQ(Init::Klantnr, 2);
    // Each choice of the guarded administration opened the prompt once.
    EXPECT_EQ(meldingen.modaleVensters, (QStringList{QStringLiteral("frmPassword"), QStringLiteral("frmPassword")}));
}

TEST_F(SelecterenTest, SluitenPerModus)
{
    frmSelecterenOvz* venster = openen(QStringLiteral("Administratie"), QStringLiteral("Nieuw"));
    venster->show();
    // The answer No to the leave question keeps the window open and the program running.
    meldingen.antwoorden << Melding::Antwoord::Nee;
    venster->Toolbar1->Klikken(QStringLiteral("Annuleren"));
    EXPECT_TRUE(venster->isVisible());
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Wilt u Tallo Account Client 2018 verlaten ?")});
    EXPECT_FALSE(Programma::Beeindigd());

    meldingen.antwoorden << Melding::Antwoord::Ja;
    venster->close();
    EXPECT_TRUE(Programma::Beeindigd());
    // Undoes the end so the rest of the test can run.
    Programma::Herstellen();
    Verwerken();

    venster = openen(QStringLiteral("Klant"), QStringLiteral("Wijzigen"));
    venster->show();
    venster->Toolbar1->Klikken(QStringLiteral("Annuleren"));
    Verwerken();
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmSelecterenOvz")), nullptr);
    // Still the two leave questions of the first part: in Wijzigen mode cancelling asked nothing.
    EXPECT_EQ(meldingen.berichten.size(), 2);
    EXPECT_EQ(Init::Klantnr, 1);
}

}  // namespace
