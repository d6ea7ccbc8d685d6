// The report selection window: the dates per report kind, their tests and
// the report each kind prints.
#include "common/TalloTest.h"

#include "core/Init.h"
#include "core/Teksten.h"
#include "platform/Database.h"
#include "platform/Vensters.h"
#include "platform/controls/Tekstvak.h"
#include "platform/RapportDocument.h"
#include "shell/MDIHoofd.h"
#include "vat_print/frmSelectie.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QTest>

namespace {

// Fixture with a fresh main database, administration 1 named "Een", and today fixed at 15 June
// 2026. That date is the source of every default date checked below.
class frmSelectieTest : public TalloTest {
protected:
    void SetUp() override
    {
        TalloTest::SetUp();
        Mappen_En_Hoofddatabase();
        Administratie_Maken(1, QStringLiteral("Een"));
        // With this clock the open-item kinds default to 15-06-2026, and the ledger kinds to
        // 01-01-2026 and 31-12-2026.
        Init::Klok_Zetten([] { return QDateTime(QDate(2026, 6, 15), QTime(12, 0)); });
    }

    // Opened as the menu "&Overzichten" opens it.
    frmSelectie* openen(const char* soort)
    {
        // Laden returns the window that is already open, so a second openen yields the same
        // pointer. Setting txtSysteem then switches that window to the new kind when Tonen applies
        // it.
        auto* venster = Vensters::Laden<frmSelectie>(QStringLiteral("frmSelectie"));
        EXPECT_NE(venster, nullptr);
        venster->Zetten("txtSysteem", QLatin1String(soort));
        venster->Tonen();
        return venster;
    }

    static void enter(Tekstvak* veld)
    {
        // The Return key reaches the field's handler only when its window is active and the field
        // has focus.
        QApplication::setActiveWindow(veld->window());
        veld->setFocus();
        QTest::keyClick(veld, Qt::Key_Return);
    }
};

}  // namespace

TEST_F(frmSelectieTest, DatumsPerSoortEnWisselVanSoort)
{
    frmSelectie* v = openen("Openstaande crediteuren");
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Overzicht Openstaande crediteuren"));
    EXPECT_EQ(v->Label2->text(), QStringLiteral("Peildatum"));
    EXPECT_EQ(v->txtDatumVan->text(), QStringLiteral("15-06-2026"));
    // For an open-item kind the to-date and its label are hidden and the to-date stays empty,
    // leaving one reference date.
    EXPECT_TRUE(v->txtDatumTm->isHidden());
    EXPECT_TRUE(v->Label1->isHidden());
    EXPECT_TRUE(v->txtDatumTm->text().isEmpty());

    // Another kind in the open window: the typed date stays, the empty
    // to-date gets its default.
    v->txtDatumVan->setText(QStringLiteral("01-03-2026"));
    EXPECT_EQ(openen("Grootboek Detail"), v);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Overzicht Grootboek Detail"));
    EXPECT_EQ(v->Label2->text(), QStringLiteral("Datum van"));
    EXPECT_FALSE(v->txtDatumTm->isHidden());
    EXPECT_EQ(v->txtDatumVan->text(), QStringLiteral("01-03-2026"));
    // The to-date was empty, so the switch fills it with the ledger default 31-12-2026.
    EXPECT_EQ(v->txtDatumTm->text(), QStringLiteral("31-12-2026"));

    // A new window starts with the defaults of its kind.
    v->Annuleren();
    // Verwerken runs the queued close, so the lookup finds no window and the next openen loads a
    // new one.
    Verwerken();
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmSelectie")), nullptr);
    v = openen("Grootboek Detail");
    EXPECT_EQ(v->txtDatumVan->text(), QStringLiteral("01-01-2026"));
    EXPECT_EQ(v->txtDatumTm->text(), QStringLiteral("31-12-2026"));
}

TEST_F(frmSelectieTest, VerzoekPerSoort)
{
    struct Geval {
        const char* soort;
        const char* sjabloon;
        const char* titel;
        const char* selectie;
        const char* periode;
    };
    // This date clause follows each kind's own filter. Both dates are written as Date(year, month,
    // day), with the to-date test first.
    const char* datums = " AND {tblKop.Datum} <= Date(2026, 2, 28) AND {tblKop.Datum} >= Date(2026, 1, 5)";
    // Relation kinds filter on Rol (0 for debtors, 1 for creditors) and Klantnr. Ledger kinds
    // filter only on tblKop.Klantnr. Open-item kinds have no selection, and their PERIODE shows
    // "Peildatum" with the from-date alone.
    const Geval gevallen[] = {
        {"Debiteuren", "debiteurenovz.rpt", "Overzicht debiteuren", "{tblRelatie.Rol}=0 AND {tblRelatie.Klantnr}=1",
         "Selectiecriteria: 05-01-2026 t/m 28-02-2026"},
        {"Crediteuren", "crediteurenovz.rpt", "Overzicht crediteuren", "{tblRelatie.Rol}=1 AND {tblRelatie.Klantnr}=1",
         "Selectiecriteria: 05-01-2026 t/m 28-02-2026"},
        {"Grootboek Totaal", "grootboekovz.rpt", "Overzicht grootboek totaal", "{tblKop.Klantnr}=1",
         "Selectiecriteria: 05-01-2026 t/m 28-02-2026"},
        {"Grootboek Detail", "grootboekovz_detail.rpt", "Overzicht grootboek gedetailleerd", "{tblKop.Klantnr}=1",
         "Selectiecriteria: 05-01-2026 t/m 28-02-2026"},
        {"Openstaande debiteuren", "debiteuren_openstaand.rpt", "Overzicht openstaande debiteuren", nullptr,
         "Peildatum: 05-01-2026"},
        {"Openstaande crediteuren", "crediteuren_openstaand.rpt", "Overzicht openstaande crediteuren", nullptr,
         "Peildatum: 05-01-2026"},
    };
    Init::Database_Administratie.uitvoeren(
        QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (5, 'Jansen', 0, 1)"));
    // A sales line of 121 for debtor 5, dated on the from-date, so rebuilding the open debtors
    // yields one row.
    Init::Database_Administratie.uitvoeren(
        QStringLiteral("INSERT INTO tblKop (Dagboektype, Boekstuknr, Nummer, Datum, BedragInclBTW, Klantnr) "
                       "VALUES ('V', 17, 5, '2026-01-05', 121, 1)"));
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.soort);
        frmSelectie* v = openen(g.soort);
        v->txtDatumVan->setText(QStringLiteral("05-01-2026"));
        // Both dates are set for every kind, including open-item kinds whose to-date is hidden;
        // only the from-date appears in their period text.
        v->txtDatumTm->setText(QStringLiteral("28-02-2026"));
        // Cleared each round, so index 0 is this kind's request and the final document count
        // covers only the last kind.
        rapporten.verzoeken.clear();
        rapporten.documenten.clear();
        v->Toolbar1->Klikken(QStringLiteral("Afdrukken"));
        ASSERT_EQ(rapporten.verzoeken.size(), 1);
        const Rapport::Verzoek& r = rapporten.verzoeken.at(0);
        EXPECT_EQ(r.sjabloon, QLatin1String(g.sjabloon));
        EXPECT_EQ(r.titel, QLatin1String(g.titel));
        EXPECT_EQ(r.selectie, g.selectie ? QLatin1String(g.selectie) + QLatin1String(datums) : QString());
        EXPECT_EQ(r.formules, (QList<Rapport::Formule>{{QStringLiteral("ADMINISTRATIE"), QStringLiteral("Een")},
                                                        {QStringLiteral("PERIODE"), QLatin1String(g.periode)}}));
        // Every kind here passes the administration database to the report.
        EXPECT_EQ(r.database, &Init::Database_Administratie);
        EXPECT_TRUE(meldingen.berichten.isEmpty());
    }
    // The debtors' open items were rebuilt for the reference date.
    EXPECT_EQ(rijen(QStringLiteral("SELECT Factuurnr, DebiteurNaam, Bedrag_Openstaand FROM tblDebiteur_Openstaand")),
              QStringList{QStringLiteral("17|Jansen|121")});
    ASSERT_EQ(rapporten.documenten.size(), 1);
}

TEST_F(frmSelectieTest, DatumtestenEnEnter)
{
    frmSelectie* v = openen("Grootboek Totaal");
    const QString leeg = Teksten::Tekst_Datum + Teksten::Tekst_Moet_Worden_Ingevuld;
    const QString onjuist = Teksten::Tekst_Datum + Teksten::Tekst_Is_Onjuist;

    // Eight digits become the date; Enter moves on to the to-date.
    v->txtDatumVan->setText(QStringLiteral("01022026"));
    // Enter on eight digits "01022026" writes "01-02-2026". With the to-date still empty, focus
    // moves there and nothing prints.
    enter(v->txtDatumVan);
    EXPECT_EQ(v->txtDatumVan->text(), QStringLiteral("01-02-2026"));
    EXPECT_TRUE(v->txtDatumTm->hasFocus());
    EXPECT_TRUE(rapporten.verzoeken.isEmpty());

    // A from-date after the to-date, an empty and an impossible date.
    v->txtDatumTm->setText(QStringLiteral("31-01-2026"));
    // 31-01-2026 lies before 01-02-2026, so Enter in the to-date gives the first "onjuist"
    // message.
    enter(v->txtDatumTm);
    v->txtDatumTm->clear();
    enter(v->txtDatumTm);
    v->txtDatumVan->setText(QStringLiteral("32012026"));
    enter(v->txtDatumVan);
    // "32012026" has no valid day 32, so it stays unformatted and gives the third message.
    EXPECT_EQ(v->txtDatumVan->text(), QStringLiteral("32012026"));
    ASSERT_EQ(meldingen.berichten.size(), 3);
    EXPECT_EQ(meldingen.berichten.at(0).tekst, onjuist);
    EXPECT_EQ(meldingen.berichten.at(1).tekst, leeg);
    EXPECT_EQ(meldingen.berichten.at(2).tekst, onjuist);
    EXPECT_EQ(meldingen.berichten.at(0).stijl, Melding::Stijl::Informatie);
    EXPECT_TRUE(rapporten.verzoeken.isEmpty());

    // Equal dates print.
    v->txtDatumVan->setText(QStringLiteral("31-01-2026"));
    v->txtDatumTm->setText(QStringLiteral("31012026"));
    // Equal dates pass the from-not-after-to test. Enter in the to-date formats it and prints.
    enter(v->txtDatumTm);
    ASSERT_EQ(rapporten.verzoeken.size(), 1);
    EXPECT_EQ(v->txtDatumTm->text(), QStringLiteral("31-01-2026"));

    // An open-item kind prints on Enter in the reference date and never
    // tests the hidden to-date.
    v->txtDatumTm->clear();
    // Switches this same window to an open-item kind. Enter on the from-date then prints although
    // the to-date is empty, and the message count stays at three.
    openen("Openstaande debiteuren");
    enter(v->txtDatumVan);
    EXPECT_EQ(rapporten.verzoeken.size(), 2);
    EXPECT_EQ(meldingen.berichten.size(), 3);
}

TEST_F(frmSelectieTest, MenuOpentEenVensterVoorAlleSoorten)
{
    auto* hoofd = Vensters::Laden<MDIHoofd>(QStringLiteral("MDIHoofd"));
    ASSERT_NE(hoofd, nullptr);
    // This menu item opens the window on "Openstaande debiteuren"; the next menu item reuses that
    // window with another kind.
    hoofd->Menu(QStringLiteral("mnuDebiteurenOpenstaand"))->trigger();
    auto* v = qobject_cast<frmSelectie*>(Vensters::Zoeken(QStringLiteral("frmSelectie")));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Overzicht Openstaande debiteuren"));
    hoofd->Menu(QStringLiteral("mnuOvzKostenTotaal"))->trigger();
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmSelectie")), v);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Overzicht Grootboek Totaal"));
    // The from-date that the open-item kind set to today stays after the switch, while the empty
    // to-date gets the ledger default.
    EXPECT_EQ(v->txtDatumVan->text(), QStringLiteral("15-06-2026"));
    EXPECT_EQ(v->txtDatumTm->text(), QStringLiteral("31-12-2026"));
}

// What the templates print: only lines of this administration in the range.
TEST_F(frmSelectieTest, RapportenLezenDeRegelsVanDePeriode)
{
    const Database& db = Init::Database_Administratie;
    db.uitvoeren(QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (5, 'Jansen', 0, 1)"));
    db.uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, Klantnr) "
                                "VALUES ('Grootboekrekening', 8000, 'Omzet', 1)"));
    const QString regel = QStringLiteral("INSERT INTO tblKop (Dagboektype, Boekstuknr, Nummer, Datum, Omschrijving, "
                                         "BedragInclBTW, Grootboekrekening, Klantnr) VALUES ('V', ?, 5, ?, ?, ?, 8000, ?)");
    db.uitvoeren(regel, {17, QStringLiteral("2026-01-05"), QStringLiteral("Binnen"), 121.0, 1});
    db.uitvoeren(regel, {18, QStringLiteral("2026-03-01"), QStringLiteral("Erna"), 50.0, 1});
    db.uitvoeren(regel, {19, QStringLiteral("2026-01-06"), QStringLiteral("Ander"), 70.0, 2});

    for (const char* soort : {"Debiteuren", "Grootboek Detail"}) {
        SCOPED_TRACE(soort);
        frmSelectie* v = openen(soort);
        v->txtDatumVan->setText(QStringLiteral("01-01-2026"));
        v->txtDatumTm->setText(QStringLiteral("28-02-2026"));
        rapporten.documenten.clear();
        v->Toolbar1->Klikken(QStringLiteral("Afdrukken"));
        ASSERT_EQ(rapporten.documenten.size(), 1);
        const QString tekst = rapporten.documenten.at(0)->Tekst();
        EXPECT_TRUE(tekst.contains(QStringLiteral("Binnen"))) << tekst.toStdString();
        // Amounts print with two decimals and a decimal comma, so 121 shows as "121,00".
        EXPECT_TRUE(tekst.contains(QStringLiteral("121,00"))) << tekst.toStdString();
        EXPECT_FALSE(tekst.contains(QStringLiteral("Erna")));
        EXPECT_FALSE(tekst.contains(QStringLiteral("Ander")));
        EXPECT_TRUE(tekst.contains(QStringLiteral("Selectiecriteria: 01-01-2026 t/m 28-02-2026")));
    }
}
