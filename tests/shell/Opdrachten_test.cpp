// What each menu command hands to the window it opens, checked with
// recording windows registered under the forms' names.
#include "common/TalloTest.h"
#include "core/Init.h"
#include "platform/Vensters.h"
#include "shell/MDIHoofd.h"

#include <QAction>
#include <QDialog>
#include <QDir>

namespace {

// Stands in for an overview form and records, by name and in order, which methods the menu command
// calls. vraag keeps the last query passed to Vernieuwen. Q_INVOKABLE makes the methods callable
// by name through Qt's meta-object system.
class Opname : public QWidget {
    Q_OBJECT
public:
    QStringList aanroepen;
    Zoekvraag vraag;

    Q_INVOKABLE void Velden_Initialiseren() { aanroepen << QStringLiteral("Velden_Initialiseren"); }
    Q_INVOKABLE void Vernieuwen(const Zoekvraag& v)
    {
        aanroepen << QStringLiteral("Vernieuwen");
        vraag = v;
    }
};

// Dialog counterpart for forms shown modally; its Vernieuwen takes no query.
class OpnameDialoog : public QDialog {
    Q_OBJECT
public:
    QStringList aanroepen;
    Q_INVOKABLE void Vernieuwen() { aanroepen << QStringLiteral("Vernieuwen"); }
};

class OpdrachtenTest : public TalloTest {
protected:
    // Creates the folders, the main database and administration 1 ("Een"). It then registers
    // recording windows under the real form names, so each menu command loads one of them.
    // frmSelecterenOvz and frmRelatie get dialogs because they are opened modally and recorded in
    // meldingen.modaleVensters.
    void SetUp() override
    {
        TalloTest::SetUp();
        Mappen_En_Hoofddatabase();
        Administratie_Maken(1, QStringLiteral("Een"));
        for (const char* naam : {"frmVerkoopboekOvz", "frmInkoopboekOvz", "frmKasboekOvz", "frmBankboekOvz",
                                 "frmGiroboekOvz", "frmDagboekOvz", "frmBTWOvz", "frmOmschrijvingBankOvz",
                                 "frmLijstOvz", "frmDefault", "frmRelatieOvz", "frmSelectie", "frmVerwijder"})
            Vensters::Registreren(QLatin1String(naam), [] { return new Opname; });
        Vensters::Registreren(QStringLiteral("frmSelecterenOvz"), [] { return new OpnameDialoog; });
        Vensters::Registreren(QStringLiteral("frmRelatie"), [] { return new OpnameDialoog; });
        hoofd = Vensters::Laden<MDIHoofd>(QStringLiteral("MDIHoofd"));
        ASSERT_NE(hoofd, nullptr);
    }

    void kies(const char* item) { hoofd->Menu(QLatin1String(item))->trigger(); }

    // Null when no window of that name is loaded, or when it is not an Opname.
    Opname* venster(const char* naam) { return qobject_cast<Opname*>(Vensters::Zoeken(QLatin1String(naam))); }

    MDIHoofd* hoofd = nullptr;
};

TEST_F(OpdrachtenTest, OverzichtenKrijgenHunGegevens)
{
    // %1 takes the journal type letter and %2 the sort order; the ? is bound to the administration
    // number, as the check on waarden shows.
    const QString kop = QStringLiteral("SELECT * FROM tblKop WHERE Klantnr = ? AND Dagboektype = '%1' ORDER BY %2");
    const struct {
        const char* item;
        const char* venster;
        const char* tag;
        const char* systeem;
        const char* dagboektype;
        QString sql;
    } tabel[] = {
        {"mnuVerkoopboek", "frmVerkoopboekOvz", "Verkoopfacturen", "Verkoopboek", "V", kop.arg("V", "Datum DESC, KopId DESC")},
        {"mnuInkoopboek", "frmInkoopboekOvz", "Inkoopfacturen", "Inkoopboek", "I", kop.arg("I", "Boekstuknr DESC, KopId DESC")},
        {"mnuKasboek", "frmKasboekOvz", "Kasboek - Boekstuknummers", "Kasboek", "K", kop.arg("K", "Datum DESC, KopId DESC")},
        {"mnuBankboek", "frmBankboekOvz", "Bankboek - Bankafschriftnummers", "Bankboek", "B",
         kop.arg("B", "Datum DESC, Boekstuknr DESC, KopId DESC")},
        {"mnuGiroboek", "frmGiroboekOvz", "Giroboek - Afschriftnummers", "Giroboek", "G",
         kop.arg("G", "Datum DESC, Boekstuknr DESC, KopId DESC")},
        {"mnuDagboeknummer", "frmDagboekOvz", "Dagboek nummer", "Dagboek nummer", "",
         QStringLiteral("SELECT * FROM tblDagboeknummer WHERE Klantnr = ? ORDER BY Dagboeknummer")},
        {"mnuBTWCode", "frmBTWOvz", "BTW-Code", "BTW-Code", "", QStringLiteral("SELECT * FROM tblBTW WHERE Klantnr = ? ORDER BY BTWCode")},
        {"mnuOmschrijvingBank", "frmOmschrijvingBankOvz", "Omschrijving", "Omschrijving", "",
         QStringLiteral("SELECT * FROM tblOmschrijving WHERE Klantnr = ? ORDER BY Omschrijving")},
        {"mnuGrootboekrekening", "frmLijstOvz", "Grootboekrekeningen", "Grootboekrekening", "",
         QStringLiteral("SELECT * FROM tblLijst WHERE Klantnr = ? AND Naam = 'Grootboekrekening' ORDER BY WaardeNum")},
    };
    // Each command must set Tag, txtSysteem and txtDagboektype, then call Velden_Initialiseren
    // before Vernieuwen. Overviews that are not journals get an empty journal type.
    for (const auto& regel : tabel) {
        kies(regel.item);
        Opname* v = venster(regel.venster);
        ASSERT_NE(v, nullptr) << regel.item;
        EXPECT_EQ(Vensters::Veld(v, "Tag"), QString::fromUtf8(regel.tag)) << regel.item;
        EXPECT_EQ(Vensters::Veld(v, "txtSysteem"), QString::fromUtf8(regel.systeem)) << regel.item;
        EXPECT_EQ(Vensters::Veld(v, "txtDagboektype"), QLatin1String(regel.dagboektype)) << regel.item;
        EXPECT_EQ(v->aanroepen, (QStringList{QStringLiteral("Velden_Initialiseren"), QStringLiteral("Vernieuwen")}))
            << regel.item;
        EXPECT_EQ(v->vraag.sql, regel.sql) << regel.item;
        // The single bound value is administration 1 from SetUp.
        EXPECT_EQ(v->vraag.waarden, QVariantList{1}) << regel.item;
        EXPECT_TRUE(v->isVisible()) << regel.item;
    }
}

TEST_F(OpdrachtenTest, TweedeKeuzeHaaltHetOpenOverzichtNaarVoren)
{
    kies("mnuVerkoopboek");
    Opname* eerste = venster("frmVerkoopboekOvz");
    eerste->vraag.sql = QStringLiteral("eigen vraag");
    // The second choice only brings the open overview forward: it makes no calls (aanroepen stays
    // at the first two) and leaves the query as the test set it. For this overview it sets
    // txtNoResize to "1".
    kies("mnuVerkoopboek");
    EXPECT_EQ(venster("frmVerkoopboekOvz"), eerste);
    EXPECT_EQ(Vensters::Veld(eerste, "txtNoResize"), QStringLiteral("1"));
    EXPECT_EQ(eerste->aanroepen.size(), 2);
    EXPECT_EQ(eerste->vraag.sql, QStringLiteral("eigen vraag"));

    kies("mnuDagboeknummer");
    kies("mnuDagboeknummer");
    // The journal-number overview gets no txtNoResize on a repeated choice.
    EXPECT_EQ(Vensters::Veld(venster("frmDagboekOvz"), "txtNoResize"), QString());
}

TEST_F(OpdrachtenTest, InrichtenEnRelatiesOpenenOpnieuw)
{
    kies("mnuDagboeknummer");
    Opname* eerste = venster("frmDagboekOvz");
    // The plural menu item replaces the open overview with a new window; Verwerken lets the old
    // one go before the lookup.
    kies("mnuDagboeknummers");
    Verwerken();
    Opname* tweede = venster("frmDagboekOvz");
    ASSERT_NE(tweede, nullptr);
    EXPECT_NE(tweede, eerste);
    EXPECT_TRUE(tweede->aanroepen.isEmpty());  // it fills itself when activated

    const struct {
        const char* item;
        const char* tag;
        const char* systeem;
        const char* rol;
    } relaties[] = {
        {"mnuDebiteuren", "Debiteuren", "Debiteuren", "0"},
        {"mnuCrediteuren", "Crediteuren", "Crediteuren", "1"},
        {"mnuKlant", "Administratie", "Administraties", "3"},
    };
    // All three relation commands use the one frmRelatieOvz, distinguished by Tag, txtSysteem and
    // txtRol (0, 1, 3). Each command calls only Vernieuwen, with an empty query.
    for (const auto& r : relaties) {
        kies(r.item);
        Verwerken();
        Opname* v = venster("frmRelatieOvz");
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(Vensters::Veld(v, "Tag"), QLatin1String(r.tag));
        EXPECT_EQ(Vensters::Veld(v, "txtSysteem"), QLatin1String(r.systeem));
        EXPECT_EQ(Vensters::Veld(v, "txtRol"), QLatin1String(r.rol));
        EXPECT_EQ(v->aanroepen, QStringList{QStringLiteral("Vernieuwen")});
        EXPECT_TRUE(v->vraag.leeg());
    }
    // The repeated relation commands reuse one window, so only three are loaded.
    EXPECT_EQ(Vensters::Geladen().size(), 3);  // main window, journals, relations

    // Both menu items open frmDefault with the same system name.
    for (const char* item : {"mnuStandaard", "mnuStandaardWaarden"}) {
        kies(item);
        Verwerken();
        EXPECT_EQ(Vensters::Veld(venster("frmDefault"), "txtSysteem"), QStringLiteral("Standaardwaarden"));
    }
}

TEST_F(OpdrachtenTest, RapportselectieBlijftHetzelfdeVenster)
{
    kies("mnuOvzDebiteuren");
    Opname* eerste = venster("frmSelectie");
    EXPECT_EQ(Vensters::Veld(eerste, "txtSysteem"), QStringLiteral("Debiteuren"));
    // The report selection window is reused; the second command only changes its txtSysteem.
    kies("mnuOvzKostenTotaal");
    EXPECT_EQ(venster("frmSelectie"), eerste);
    EXPECT_EQ(Vensters::Veld(eerste, "txtSysteem"), QStringLiteral("Grootboek Totaal"));
}

TEST_F(OpdrachtenTest, AdministratieKiezenInBeideModi)
{
    // Both commands fill the same dialog, each with its own Tag and mode, and each shows it
    // modally; modaleVensters therefore lists it twice.
    kies("mnuKlantWijzigen");
    auto* keuze = qobject_cast<OpnameDialoog*>(Vensters::Zoeken(QStringLiteral("frmSelecterenOvz")));
    ASSERT_NE(keuze, nullptr);
    EXPECT_EQ(Vensters::Veld(keuze, "Tag"), QStringLiteral("Administratie"));
    EXPECT_EQ(Vensters::Veld(keuze, "txtSysteem"), QStringLiteral("Nieuw"));
    EXPECT_EQ(keuze->aanroepen, QStringList{QStringLiteral("Vernieuwen")});
    kies("mnuAdministratieSelecteer");
    EXPECT_EQ(Vensters::Veld(keuze, "Tag"), QStringLiteral("Klant"));
    EXPECT_EQ(Vensters::Veld(keuze, "txtSysteem"), QStringLiteral("Wijzigen"));
    EXPECT_EQ(meldingen.modaleVensters, (QStringList{QStringLiteral("frmSelecterenOvz"), QStringLiteral("frmSelecterenOvz")}));
    // After choosing, the caption equals the one Init builds for the current administration.
    EXPECT_EQ(hoofd->windowTitle(), Init::Hoofdscherm_Bijschrift());

    kies("mnuAdministratieNew");
    EXPECT_EQ(meldingen.modaleVensters.last(), QStringLiteral("frmRelatie"));
}

TEST_F(OpdrachtenTest, ZonderHuidigeAdministratieWordtDeEnigeGekozen)
{
    // Closes the administration database and clears the current number, so a command must pick an
    // administration itself.
    Init::Database_Administratie.sluiten();
    Init::Klantnr = 0;
    kies("mnuVerkoopboek");
    // With only administration 1 present, it is chosen and opened before the overview gets its
    // query.
    EXPECT_EQ(Init::Klantnr, 1);
    EXPECT_TRUE(Init::Database_Administratie.isOpen());
    ASSERT_NE(venster("frmVerkoopboekOvz"), nullptr);
    EXPECT_EQ(venster("frmVerkoopboekOvz")->vraag.waarden, QVariantList{1});
}

TEST_F(OpdrachtenTest, BackupEnLeegmaken)
{
    kies("mnuBackup");
    ASSERT_EQ(meldingen.berichten.size(), 1);
    // The backup name begins with the administration number padded to eight digits: 1 gives
    // "00000001_".
    EXPECT_TRUE(meldingen.berichten[0].tekst.startsWith(QStringLiteral("Backup ") + Init::Map_Backup + QStringLiteral("00000001_")));
    EXPECT_EQ(QDir(Init::Map_Backup).entryList(QDir::Files).size(), 1);

    // Nee declines the clean-up question; its title names the administration "Een".
    meldingen.antwoorden << Melding::Antwoord::Nee;
    kies("mnuBestandSchonen");
    EXPECT_EQ(meldingen.berichten.last().titel, QStringLiteral("Verwijderen alle gegevens Een"));
}

TEST_F(OpdrachtenTest, ImportVanStamgegevensUitBeideMenus)
{
    const struct {
        const char* item;
        const char* titel;
    } tabel[] = {
        {"mnuGrootboekImport", "Importeren Grootboekrekeningen"}, {"mnuImportRekenschema", "Importeren Grootboekrekeningen"},
        {"mnuDebiteurenImport", "Importeren Debiteuren"},          {"mnuImportDebiteuren", "Importeren Debiteuren"},
        {"mnuCrediteurenImport", "Importeren Crediteuren"},        {"mnuImportCrediteuren", "Importeren Crediteuren"},
    };
    for (const auto& regel : tabel) {
        // No file answer is queued, so the file dialog returns empty. Both menu items of each pair
        // must show the same dialog title, and cancelling shows no message.
        kies(regel.item);  // the user cancels the file dialog
        EXPECT_EQ(meldingen.bestandTitels.last(), QLatin1String(regel.titel)) << regel.item;
    }
    EXPECT_TRUE(meldingen.berichten.isEmpty());

    // A real file from the fixtures; importing it reports the number of debtors read.
    meldingen.bestandAntwoorden << QStringLiteral(TALLO_FIXTURES "/import/debiteuren_komma.csv");
    kies("mnuDebiteurenImport");
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Er zijn 12 Debiteuren geimporteerd.")});
}

}  // namespace

#include "Opdrachten_test.moc"
