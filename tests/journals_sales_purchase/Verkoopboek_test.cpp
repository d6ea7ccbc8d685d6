// The sales overview driven as the user drives it: opened from the menu,
// a line typed field by field and inserted, the checks in their order, the
// VAT amount, the invoice total, sorting, deleting and printing.
#include "OverzichtTest.h"

#include "journals/sales_purchase/frmVerkoopboekOvz.h"

#include "platform/GebruikersInstellingen.h"
#include "platform/Twips.h"
#include "shell/MDIHoofd.h"

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScrollBar>

namespace {

// The sales tests use the shared fixture unchanged; every overview here is opened with journal
// type "V".
class VerkoopboekTest : public OverzichtTest {};

TEST_F(VerkoopboekTest, MenuOpentHetOverzichtNieuwsteBovenaan)
{
    // Three sales lines with dates out of order, plus one purchase line that the sales overview
    // must leave out.
    kop(QStringLiteral("V"), 20120001, QStringLiteral("2012-05-01"), 121, 25, QStringLiteral("Mei"), 21);
    kop(QStringLiteral("V"), 20120002, QStringLiteral("2012-06-01"), 1234.5, 1, QStringLiteral("Juni"), 214.25);
    kop(QStringLiteral("V"), 20120003, QStringLiteral("2012-04-01"), 50, 10, QStringLiteral("April"));
    kop(QStringLiteral("I"), 201220001, QStringLiteral("2012-04-01"), 50, 1, QStringLiteral("Inkoop"));

    auto* hoofd = Vensters::Laden<MDIHoofd>(QStringLiteral("MDIHoofd"));
    ASSERT_NE(hoofd, nullptr);
    // Triggered through the main window's menu action, so the overview is created the way a user
    // opens it.
    hoofd->Menu(QStringLiteral("mnuVerkoopboek"))->trigger();
    QCoreApplication::processEvents();
    auto* v = qobject_cast<frmVerkoopboekOvz*>(Vensters::Zoeken(QStringLiteral("frmVerkoopboekOvz")));
    ASSERT_NE(v, nullptr);
    ASSERT_NE(v->Kindvenster(), nullptr);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Overzicht Verkoopfacturen"));
    EXPECT_EQ(v->lblKop->text(), QStringLiteral("Verkoopfacturen"));

    Grid* grid = v->DBGrid1;
    EXPECT_FALSE(grid->isHidden());
    // Three rows: the purchase line is filtered out, and the newest date, 2012-06-01, is on top.
    EXPECT_EQ(grid->Aantal_Rijen(), 3);
    EXPECT_EQ(grid->Waarde(0, QStringLiteral("Datum")).toString(), QStringLiteral("2012-06-01"));
    EXPECT_EQ(grid->Waarde(2, QStringLiteral("Datum")).toString(), QStringLiteral("2012-04-01"));

    // One entry per visible column: its caption, its width in twips and the text shown in the top
    // row, which is the June line.
    const struct {
        const char* veld;
        const char* bijschrift;
        int breedte;
        const char* tekst;  // of the top row
    } kolommen[] = {
        {"Boekstuknr", "Fact. ", 1000, "20120002"},
        {"Datum", "Datum ", 1000, "01-06-2012"},
        {"BedragInclBTW", "Bedrag incl. BTW ", 1500, "1.234,50"},
        {"Nummer", "Deb.Nr", 1000, "1"},
        {"Omschrijving", "Omschrijving ", 0, "Juni"},
        {"Grootboekrekening", "Gr.boek.rek ", 1000, "8000"},
        {"BTWCode", "BTW-Code ", 1000, "21"},
        {"BTWBedrag", "Bedrag BTW ", 1500, "214,25"},
    };
    for (const auto& k : kolommen) {
        const QString veld = QLatin1String(k.veld);
        EXPECT_TRUE(grid->Kolom_Zichtbaar(veld)) << k.veld;
        EXPECT_EQ(grid->Kolom_Bijschrift(veld), QLatin1String(k.bijschrift)) << k.veld;
        // The description column has no fixed width, because it takes what the other columns
        // leave; its width has a test of its own.
        if (k.breedte > 0) {
            // Widths pass through pixels, so the expected value is the design width rounded the
            // same way, not the raw twips.
            EXPECT_EQ(grid->Kolom_Breedte(veld), Twips::Van_Pixels(Twips::Naar_Pixels(k.breedte))) << k.veld;
        }
        // Tekst is the formatted cell: the date shown day first, and amounts with a dot for
        // thousands and a comma for decimals, so 1234.5 becomes 1.234,50.
        EXPECT_EQ(grid->Tekst(0, veld), QLatin1String(k.tekst)) << k.veld;
    }
    // Account numbers show with four digits, and amounts with grouping and two decimals.
    EXPECT_EQ(grid->Kolom_Formaat(QStringLiteral("Grootboekrekening")), QStringLiteral("0000"));
    EXPECT_EQ(grid->Kolom_Formaat(QStringLiteral("BedragInclBTW")), QStringLiteral("###,###,##0.00"));
    // Columns the overview loads but keeps out of sight.
    for (const char* verborgen : {"KopId", "Dagboektype", "BedragInclBTWUitgave", "Klantnr", "Bankrekeningnr",
                                  "NummerDeb", "NummerCred", "Factuurnr", "Hoofdreknr", "AutVerwerkt"})
        EXPECT_FALSE(grid->Kolom_Zichtbaar(QLatin1String(verborgen))) << verborgen;

    // Chosen again while open: only brought forward, the row as typed.
    typen(v->txtBedraginclBTW, QStringLiteral("12"));
    // A second menu choice must neither build a new window nor rerun set-up, so the typed amount
    // 12 survives.
    hoofd->Menu(QStringLiteral("mnuVerkoopboek"))->trigger();
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmVerkoopboekOvz")), v);
    EXPECT_EQ(v->Veld("txtNoResize"), QStringLiteral("1"));
    EXPECT_EQ(v->txtBedraginclBTW->text(), QStringLiteral("12"));
}

// An overview that is loaded and refreshed but never set up, as an import leaves it, proposes no
// number until it is first shown. Showing it then runs set-up once, which gives 20120002 after the
// stored 20120001.
TEST_F(VerkoopboekTest, NaEenImportBereidtHetVensterZichVoorBijHetEersteTonen)
{
    kop(QStringLiteral("V"), 20120001, QStringLiteral("2012-05-01"));
    // As the import leaves it: parameters and a refresh, no set-up.
    auto* v = Vensters::Laden<Factuuroverzicht>(QStringLiteral("frmVerkoopboekOvz"));
    ASSERT_NE(v, nullptr);
    v->Zet_Tag(Teksten::Tekst_Verkoopfacturen);
    v->Zetten("txtDagboektype", QStringLiteral("V"));
    v->Vernieuwen(Opdrachten::Dagboek_Zoekvraag(QStringLiteral("V")));
    // A refresh alone leaves the entry row empty.
    EXPECT_EQ(v->txtBoekstuknr->text(), QString());
    v->Tonen();
    EXPECT_EQ(v->txtBoekstuknr->text(), QStringLiteral("20120002"));
    EXPECT_EQ(v->DBGrid1->Aantal_Rijen(), 1);
    // Later activations leave the row as typed.
    v->txtBoekstuknr->setText(QStringLiteral("77"));
    // Showing it a second time does not rerun set-up.
    v->Tonen();
    EXPECT_EQ(v->txtBoekstuknr->text(), QStringLiteral("77"));
}

TEST_F(VerkoopboekTest, RegelVeldVoorVeldGetyptEnToegevoegd)
{
    Factuuroverzicht* v = openen(QStringLiteral("V"));
    ASSERT_NE(v, nullptr);
    // An empty journal: this year's first number, today, the defaults.
    EXPECT_EQ(v->txtBoekstuknr->text(), QStringLiteral("20130001"));
    EXPECT_EQ(v->txtDatum->text(), QStringLiteral("15-03-2013"));
    EXPECT_EQ(v->cboGrootboekrekening->Tekst(), QStringLiteral("8000"));
    EXPECT_EQ(v->txtGrootboekrekening->text(), QStringLiteral("Omzet hoog"));
    EXPECT_EQ(v->cboBTWCode->Tekst(), QStringLiteral("7"));
    EXPECT_EQ(v->txtBTWCode->text(), QStringLiteral("Hoog tarief"));
    EXPECT_TRUE(heeftFocus(v->txtDatum));
    EXPECT_TRUE(v->lblLeeg->isVisible());
    EXPECT_EQ(v->lblLeeg->text(), QStringLiteral("(Geen Verkoopfacturen)"));

    // Eight digits without separators. Enter checks the field and writes it back as 01-10-2012.
    overtypen(v->txtDatum, QStringLiteral("01102012"));
    enter(v->txtDatum);
    EXPECT_EQ(v->txtDatum->text(), QStringLiteral("01-10-2012"));
    ASSERT_TRUE(heeftFocus(v->txtBoekstuknr));
    overtypen(v->txtBoekstuknr, QStringLiteral("20120010"));
    enter(v->txtBoekstuknr);
    ASSERT_TRUE(heeftFocus(v->cboRelatie));
    // 2 completes to 25, the only debtor starting with it, and the description takes that debtor's
    // name.
    typen(v->cboRelatie, QStringLiteral("2"));
    EXPECT_EQ(v->cboRelatie->Tekst(), QStringLiteral("25"));
    EXPECT_EQ(v->cboOmschrijving->Tekst(), QStringLiteral("Vijfentwintig"));
    enter(v->cboRelatie);
    ASSERT_TRUE(heeftFocus(v->cboOmschrijving));
    // The relation's name is selected: typing replaces it.
    QTest::keyClicks(v->cboOmschrijving, QStringLiteral("Levering \"spoed\""));
    enter(v->cboOmschrijving);
    ASSERT_TRUE(heeftFocus(v->txtBedraginclBTW));
    // Worked VAT: 1.210,50 includes 21 %, so the VAT is 1210.50 × 21 / 121 = 210.087, shown as
    // 210,09. The invoice total so far is the typed amount, because 20120010 has no stored lines.
    QTest::keyClicks(v->txtBedraginclBTW, QStringLiteral("1.210,50"));
    EXPECT_EQ(v->txtBTWBedrag->text(), QStringLiteral("210,09"));
    EXPECT_EQ(v->lblSaldo_Row->text(), QStringLiteral("Factuurtotaal (incl. btw) 20120010: € 1.210,50"));
    enter(v->txtBedraginclBTW);
    ASSERT_TRUE(heeftFocus(v->cboGrootboekrekening));
    // The account and the VAT code keep their defaults, 8000 and 7; Enter only moves on.
    enter(v->cboGrootboekrekening);
    ASSERT_TRUE(heeftFocus(v->cboBTWCode));
    enter(v->cboBTWCode);
    ASSERT_TRUE(heeftFocus(v->txtBTWBedrag));
    // Enter on the last field of the row inserts the line.
    enter(v->txtBTWBedrag);
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(QLatin1Char('|')).toStdString();

    // The table was empty, so the single row read back is the one just inserted.
    QSqlQuery rij = db().uitvoeren(QStringLiteral("SELECT * FROM tblKop"));
    ASSERT_TRUE(rij.next());
    const QSqlRecord r = rij.record();
    EXPECT_EQ(r.value("Boekstuknr"), QVariant(20120010));
    EXPECT_EQ(r.value("Dagboektype").toString(), QStringLiteral("V"));
    EXPECT_EQ(r.value("Datum").toString(), QStringLiteral("2012-10-01"));
    EXPECT_DOUBLE_EQ(r.value("BedragInclBTW").toDouble(), 1210.5);
    // A sales line leaves the expenditure amount NULL.
    EXPECT_TRUE(r.isNull("BedragInclBTWUitgave"));
    EXPECT_EQ(r.value("Nummer").toInt(), 25);
    EXPECT_EQ(r.value("Omschrijving").toString(), QStringLiteral("Levering \"spoed\""));
    EXPECT_EQ(r.value("Grootboekrekening").toInt(), 8000);
    EXPECT_EQ(r.value("BTWCode").toInt(), 7);
    EXPECT_DOUBLE_EQ(r.value("BTWBedrag").toDouble(), 210.09);
    // Columns the row does not show are stored with fixed values: 0 for the bank account and the
    // three extra numbers, 1 for the customer number, and NULL for the main account and the
    // processed flag.
    EXPECT_EQ(r.value("Bankrekeningnr").toDouble(), 0.0);
    EXPECT_EQ(r.value("Klantnr").toInt(), 1);
    EXPECT_EQ(r.value("NummerDeb").toInt(), 0);
    EXPECT_EQ(r.value("NummerCred").toInt(), 0);
    EXPECT_EQ(r.value("Factuurnr").toInt(), 0);
    EXPECT_TRUE(r.isNull("Hoofdreknr"));
    EXPECT_TRUE(r.isNull("AutVerwerkt"));
    EXPECT_FALSE(rij.next());

    // Refreshed and prepared for the next line.
    EXPECT_FALSE(v->lblLeeg->isVisible());
    EXPECT_TRUE(v->DBGrid1->isVisible());
    EXPECT_EQ(v->DBGrid1->Aantal_Rijen(), 1);
    EXPECT_TRUE(v->Toolbar1->Knop(QStringLiteral("Verwijderen"))->isVisible());
    // The next proposal is the inserted number plus one, 20120011. The date stays for the next
    // line, while the relation, the description and both amounts are cleared.
    EXPECT_EQ(v->txtBoekstuknr->text(), QStringLiteral("20120011"));
    EXPECT_EQ(v->txtDatum->text(), QStringLiteral("01-10-2012"));
    EXPECT_EQ(v->cboRelatie->Tekst(), QString());
    EXPECT_EQ(v->cboOmschrijving->Tekst(), QString());
    EXPECT_EQ(v->txtBedraginclBTW->text(), QString());
    EXPECT_EQ(v->txtBTWBedrag->text(), QString());
    EXPECT_EQ(v->cboOmschrijving->ListCount(), 1);
    EXPECT_TRUE(heeftFocus(v->txtDatum));
    EXPECT_EQ(v->lblSaldo_Row->text(), QStringLiteral("Factuurtotaal (incl. btw) 20120011: € 0,00"));
}

// Sales numbering follows the line added last, not the highest number as purchase numbering does.
TEST_F(VerkoopboekTest, NummeringUitDeLaatstToegevoegdeRegel)
{
    const struct {
        const char* naam;
        QList<std::pair<QVariant, QVariant>> regels;  // number, date, in the order they are added
        const char* nummer;
        const char* datum;
    } gevallen[] = {
        {"leeg dagboek", {}, "20130001", "15-03-2013"},
        {"laatst toegevoegd met een lager nummer",
         {{500, QStringLiteral("2012-05-01")}, {20, QStringLiteral("2011-01-01")}},
         "21",
         "01-01-2011"},
        {"zonder nummer", {{500, QStringLiteral("2012-05-01")}, {QVariant(), QStringLiteral("2012-06-01")}},
         "20130001", "01-06-2012"},
        {"zonder datum", {{7, QVariant()}}, "8", ""},
    };
    for (const auto& g : gevallen) {
        db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
        for (const auto& [nummer, datum] : g.regels)
            kop(QStringLiteral("V"), nummer, datum);
        // Set-up on a window that is never shown, so nothing else touches the entry row.
        frmVerkoopboekOvz v;
        v.Zetten("txtDagboektype", QStringLiteral("V"));
        v.Velden_Initialiseren();
        EXPECT_EQ(v.txtBoekstuknr->text(), QLatin1String(g.nummer)) << g.naam;
        EXPECT_EQ(v.txtDatum->text(), QLatin1String(g.datum)) << g.naam;
        // In every case set-up leaves the remembered sales row at -1, where the fixture had set 0.
        EXPECT_EQ(Init::Rij_Verkoopboek, -1);
    }
}

// Each case spoils a row that otherwise passes. It expects exactly one message, with its text,
// style, buttons and title, the focus on the failing field, and nothing stored. Cases that spoil
// two fields show the order: the number is checked before the date, and the relation before the
// amount.
TEST_F(VerkoopboekTest, ControlesInHunVolgorde)
{
    using Teksten::Tekst_BTWCode;
    const struct {
        const char* naam;
        std::function<void(Factuuroverzicht*)> bederf;
        const char* melding;
        const char* veld;
    } gevallen[] = {
        {"geen nummer", [](auto* v) { v->txtBoekstuknr->setText(QStringLiteral(" ")); },
         "Factuurnr moet worden ingevuld!", "txtBoekstuknr"},
        {"letters in het nummer", [](auto* v) { v->txtBoekstuknr->setText(QStringLiteral("12a")); },
         "Factuurnr is onjuist!", "txtBoekstuknr"},
        {"nummer met een punt", [](auto* v) { v->txtBoekstuknr->setText(QStringLiteral("1.000")); },
         "Factuurnr is onjuist!", "txtBoekstuknr"},
        {"nummer met een komma", [](auto* v) { v->txtBoekstuknr->setText(QStringLiteral("12,5")); },
         "Factuurnr is onjuist!", "txtBoekstuknr"},
        {"nummer te groot", [](auto* v) { v->txtBoekstuknr->setText(QStringLiteral("2147483648")); },
         "Factuurnr is onjuist!", "txtBoekstuknr"},
        {"nummer negatief", [](auto* v) { v->txtBoekstuknr->setText(QStringLiteral("-1")); },
         "Factuurnr is onjuist!", "txtBoekstuknr"},
        {"nummer voor datum",
         [](auto* v) {
             v->txtBoekstuknr->setText(QString());
             v->txtDatum->setText(QString());
         },
         "Factuurnr moet worden ingevuld!", "txtBoekstuknr"},
        {"geen datum", [](auto* v) { v->txtDatum->setText(QString()); }, "Datum moet worden ingevuld!", "txtDatum"},
        {"31 februari", [](auto* v) { v->txtDatum->setText(QStringLiteral("31022012")); }, "Datum is onjuist!",
         "txtDatum"},
        {"blanco datum", [](auto* v) { v->txtDatum->setText(QStringLiteral("   ")); }, "Datum is onjuist!", "txtDatum"},
        {"geen debiteur", [](auto* v) { v->cboRelatie->Zet_Tekst(QString()); }, "Debiteur moet worden geselecteerd!",
         "cboRelatie"},
        {"onbekende debiteur", [](auto* v) { v->cboRelatie->Zet_Tekst(QStringLiteral("7")); }, "Debiteur bestaat niet. Wilt u een nieuwe Debiteur toevoegen?",
         "cboRelatie"},
        {"debiteur voor bedrag",
         [](auto* v) {
             v->cboRelatie->Zet_Tekst(QString());
             v->txtBedraginclBTW->setText(QString());
         },
         "Debiteur moet worden geselecteerd!", "cboRelatie"},
        {"geen bedrag", [](auto* v) { v->txtBedraginclBTW->setText(QString()); },
         "Bedrag incl. BTW moet worden ingevuld!", "txtBedraginclBTW"},
        {"bedrag alleen een min", [](auto* v) { v->txtBedraginclBTW->setText(QStringLiteral("-")); },
         "Bedrag incl. BTW is onjuist!", "txtBedraginclBTW"},
        {"geen rekening", [](auto* v) { v->cboGrootboekrekening->Zet_Tekst(QString()); },
         "Grootboekrekening moet worden geselecteerd!", "cboGrootboekrekening"},
        {"onbekende rekening", [](auto* v) { v->cboGrootboekrekening->Zet_Tekst(QStringLiteral("9")); },
         "Grootboekrekening bestaat niet. Wilt u een nieuwe Grootboekrekening toevoegen?", "cboGrootboekrekening"},
        {"geen BTW-code", [](auto* v) { v->cboBTWCode->Zet_Tekst(QString()); }, "BTW-Code moet worden geselecteerd!",
         "cboBTWCode"},
        {"onbekende BTW-code", [](auto* v) { v->cboBTWCode->Zet_Tekst(QStringLiteral("8")); }, "BTW-Code bestaat niet. Wilt u een nieuwe BTW-Code toevoegen?",
         "cboBTWCode"},
        {"geen BTW-bedrag", [](auto* v) { v->txtBTWBedrag->setText(QString()); }, "Bedrag BTW moet worden ingevuld!",
         "txtBTWBedrag"},
        {"BTW-bedrag alleen een min", [](auto* v) { v->txtBTWBedrag->setText(QStringLiteral("-")); },
         "Bedrag BTW moet worden ingevuld!", "txtBTWBedrag"},
        {"BTW-code 0 op een rekening die BTW vraagt",
         [](auto* v) {
             db().uitvoeren(QStringLiteral("UPDATE tblLijst SET BTWVerplicht = 1 WHERE WaardeNum = 8000"));
             v->cboGrootboekrekening->Zet_Tekst(QStringLiteral("8000"));
             // Code 0 exists, yet on an account that requires VAT it gets the message for an empty
             // code.
             v->cboBTWCode->Zet_Tekst(QStringLiteral("0"));
         },
         "BTW-Code moet worden geselecteerd!", "cboBTWCode"},
    };
    Factuuroverzicht* v = openen(QStringLiteral("V"));
    ASSERT_NE(v, nullptr);
    for (const auto& g : gevallen) {
        // Reset before every case, because the last case sets the VAT-required flag on 8000 and no
        // case may inherit it.
        db().uitvoeren(QStringLiteral("UPDATE tblLijst SET BTWVerplicht = 0 WHERE WaardeNum = 8000"));
        goedeRegel(v);
        g.bederf(v);
        // Cleared just before the click, so only the messages raised by the insert are counted.
        meldingen.berichten.clear();
        // The focus starts on the date field, so the later focus check shows where the failed
        // insert moved it.
        v->txtDatum->setFocus();
        v->Toolbar1->Klikken(QStringLiteral("Toevoegen"));
        // Exactly one message: the checks stop at the first field that fails.
        ASSERT_EQ(meldingen.berichten.size(), 1) << g.naam;
        const Melding::Bericht& b = meldingen.berichten[0];
        EXPECT_EQ(b.tekst, QLatin1String(g.melding)) << g.naam;
        // A missing relation, account or code is offered to be added:
        // a question without an icon.
        const bool aanbod = b.tekst.endsWith(QLatin1String("toevoegen?"));
        EXPECT_EQ(b.stijl, aanbod ? Melding::Stijl::Geen : Melding::Stijl::Informatie) << g.naam;
        EXPECT_EQ(b.knoppen, aanbod ? Melding::Knoppen::JaNee : Melding::Knoppen::OK) << g.naam;
        EXPECT_EQ(b.titel, Init::Programma_Titel) << g.naam;
        // Looks the field up by object name, so each widget's object name must equal the member
        // name listed in the case.
        EXPECT_TRUE(heeftFocus(v->findChild<QWidget*>(QLatin1String(g.veld)))) << g.naam;
        EXPECT_EQ(regels(QStringLiteral("V")), 0) << g.naam;
    }

    // The same row whole passes, is stored, and an eight-digit date the
    // whole-row check met is stored as that date.
    meldingen.berichten.clear();
    // The whole-row check accepts the eight-digit date without the Enter that would format it, and
    // the insert stores it as 2012-12-31. The VAT amount 17.36 is 100 × 21 / 121, rounded.
    goedeRegel(v);
    v->txtDatum->setText(QStringLiteral("31122012"));
    v->Toolbar1->Klikken(QStringLiteral("Toevoegen"));
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(db().waarde(QStringLiteral("SELECT Datum || ' ' || Boekstuknr || ' ' || BTWBedrag FROM tblKop")),
              QStringLiteral("2012-12-31 20120010 17.36"));
}

TEST_F(VerkoopboekTest, EnterToetstAlleenHetEigenVeld)
{
    Factuuroverzicht* v = openen(QStringLiteral("V"));
    ASSERT_NE(v, nullptr);
    overtypen(v->txtDatum, QStringLiteral("31022012"));
    enter(v->txtDatum);
    // Enter in the date field raises only the date message; the unformatted text stays and the
    // focus is held.
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Datum is onjuist!")});
    EXPECT_EQ(v->txtDatum->text(), QStringLiteral("31022012"));
    EXPECT_TRUE(heeftFocus(v->txtDatum));

    // The sales invoice number takes any key; its check refuses what is no
    // whole number.
    overtypen(v->txtBoekstuknr, QStringLiteral("12a"));
    // Unlike the purchase number, the sales number keeps the letter a as typed.
    EXPECT_EQ(v->txtBoekstuknr->text(), QStringLiteral("12a"));
    enter(v->txtBoekstuknr);
    EXPECT_EQ(meldingen.teksten().last(), QStringLiteral("Factuurnr is onjuist!"));
    EXPECT_TRUE(heeftFocus(v->txtBoekstuknr));

    // The description needs nothing; Enter moves on even when it is empty.
    v->cboOmschrijving->setFocus();
    enter(v->cboOmschrijving);
    EXPECT_TRUE(heeftFocus(v->txtBedraginclBTW));
    // Enter with Shift does nothing.
    QTest::keyClick(v->txtBedraginclBTW, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(heeftFocus(v->txtBedraginclBTW));
    // Two messages in all, for the date and the number; the empty description and Shift+Enter
    // added none.
    EXPECT_EQ(meldingen.berichten.size(), 2);
}

// Each case types an amount and reads the computed VAT, which depends on the date, the rate of the
// code and the amount.
TEST_F(VerkoopboekTest, BTWBedragVolgtBedragCodeEnDatum)
{
    const struct {
        const char* datum;
        const char* code;
        const char* bedrag;
        const char* btw;
    } gevallen[] = {
        {"01-10-2012", "7", "100", "17,36"},
        {"30-09-2012", "7", "100", "15,97"},  // before 1 October 2012: 19 %
        {"15-03-2013", "7", "-100", "-17,36"},
        {"15-03-2013", "7", "1.000", "173,55"},
        {"15-03-2013", "2", "100", "5,66"},
        {"15-03-2013", "0", "100", "0,00"},
        {"15-03-2013", "8", "100", "0,00"},  // no such code
        {"15-03-2013", "", "100", "0,00"},
    };
    Factuuroverzicht* v = openen(QStringLiteral("V"));
    ASSERT_NE(v, nullptr);
    // Worked numbers: at 21 %, 100 gives 100 × 21 / 121 = 17,36 and 1.000 gives 173,55. At 19 %,
    // 100 gives 15,97, and at 6 % it gives 5,66. A negative amount gives a negative VAT amount.
    // Code 0, the unknown code 8 and an empty code all give 0,00.
    for (const auto& g : gevallen) {
        // Preset to x, so a case that left the field untouched fails instead of passing on the
        // previous value.
        v->txtBTWBedrag->setText(QStringLiteral("x"));
        v->txtDatum->setText(QLatin1String(g.datum));
        v->cboBTWCode->Zet_Tekst(QLatin1String(g.code));
        // The amount is typed last, after the date and the code are set, so its recomputation sees
        // both.
        overtypen(v->txtBedraginclBTW, QLatin1String(g.bedrag));
        EXPECT_EQ(v->txtBTWBedrag->text(), QLatin1String(g.btw)) << g.datum << " " << g.code << " " << g.bedrag;
    }

    // A change of the VAT code recomputes; a change of the date does not.
    overtypen(v->txtBedraginclBTW, QStringLiteral("100"));
    v->txtDatum->setText(QStringLiteral("01-10-2012"));
    v->cboBTWCode->Zet_Tekst(QStringLiteral("7"));
    EXPECT_EQ(v->txtBTWBedrag->text(), QStringLiteral("17,36"));
    // 30-09-2012 would give 15,97, but a change of the date alone does not recompute, so 17,36
    // stays.
    v->txtDatum->setText(QStringLiteral("30-09-2012"));
    EXPECT_EQ(v->txtBTWBedrag->text(), QStringLiteral("17,36"));
    // Choosing an account brings its VAT code, and with it the VAT amount.
    v->cboGrootboekrekening->Zet_Tekst(QStringLiteral("81"));
    EXPECT_EQ(v->cboGrootboekrekening->Tekst(), QStringLiteral("8100"));
    EXPECT_EQ(v->cboBTWCode->Tekst(), QStringLiteral("2"));
    EXPECT_EQ(v->txtBTWBedrag->text(), QStringLiteral("5,66"));
    // A VAT amount typed by hand stays until the next recomputation.
    overtypen(v->txtBTWBedrag, QStringLiteral("5,65"));
    EXPECT_EQ(v->txtBTWBedrag->text(), QStringLiteral("5,65"));
    // Not a number: the VAT amount keeps its text.
    overtypen(v->txtBedraginclBTW, QStringLiteral("-"));
    EXPECT_EQ(v->txtBTWBedrag->text(), QStringLiteral("5,65"));
}

// The amount fields filter keys: letters and the space are dropped, the keypad period enters a
// comma, and the main period key enters a period. So "1a 2", keypad period, "5." gives 12,5.
TEST_F(VerkoopboekTest, BedragveldenNemenAlleenBedragtekens)
{
    Factuuroverzicht* v = openen(QStringLiteral("V"));
    ASSERT_NE(v, nullptr);
    v->txtBedraginclBTW->setFocus();
    QTest::keyClicks(v->txtBedraginclBTW, QStringLiteral("1a 2"));
    QTest::keyClick(v->txtBedraginclBTW, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClicks(v->txtBedraginclBTW, QStringLiteral("5."));
    EXPECT_EQ(v->txtBedraginclBTW->text(), QStringLiteral("12,5."));
    v->txtBTWBedrag->setFocus();
    // End first, so the typed keys are appended after any text already in the field.
    QTest::keyClick(v->txtBTWBedrag, Qt::Key_End);
    QTest::keyClicks(v->txtBTWBedrag, QStringLiteral("x-"));
    EXPECT_TRUE(v->txtBTWBedrag->text().endsWith(QLatin1Char('-')));
    // The VAT field drops the x and accepts the minus.
    EXPECT_FALSE(v->txtBTWBedrag->text().contains(QLatin1Char('x')));
}

// The total adds the stored amounts of the invoice number in this journal to the amount being
// typed. For 20120005 that is 100 + 21 = 121,00, with the purchase line's 999 left out, and then +
// 50 = 171,00.
TEST_F(VerkoopboekTest, FactuurtotaalVolgtHetTypen)
{
    kop(QStringLiteral("V"), 20120005, QStringLiteral("2012-05-01"), 100);
    kop(QStringLiteral("V"), 20120005, QStringLiteral("2012-05-01"), 21);
    kop(QStringLiteral("I"), 20120005, QStringLiteral("2012-05-01"), 999);  // another journal
    Factuuroverzicht* v = openen(QStringLiteral("V"));
    ASSERT_NE(v, nullptr);
    const QString tekst = QStringLiteral("Factuurtotaal (incl. btw) %1: € %2");
    // The proposed 20120006 has no stored lines, so the total starts at 0,00.
    EXPECT_EQ(v->lblSaldo_Row->text(), tekst.arg(QStringLiteral("20120006"), QStringLiteral("0,00")));
    overtypen(v->txtBoekstuknr, QStringLiteral("20120005"));
    EXPECT_EQ(v->lblSaldo_Row->text(), tekst.arg(QStringLiteral("20120005"), QStringLiteral("121,00")));
    typen(v->txtBedraginclBTW, QStringLiteral("50"));
    EXPECT_EQ(v->lblSaldo_Row->text(), tekst.arg(QStringLiteral("20120005"), QStringLiteral("171,00")));
    // The sales total leaves the VAT amount out.
    overtypen(v->txtBTWBedrag, QStringLiteral("1000"));
    EXPECT_EQ(v->lblSaldo_Row->text(), tekst.arg(QStringLiteral("20120005"), QStringLiteral("171,00")));
    // An empty, non-numeric or very large number still appears in the label as typed, with a total
    // of 0,00.
    overtypen(v->txtBoekstuknr, QString());
    EXPECT_EQ(v->lblSaldo_Row->text(), tekst.arg(QString(), QStringLiteral("0,00")));
    overtypen(v->txtBoekstuknr, QStringLiteral("abc"));
    EXPECT_EQ(v->lblSaldo_Row->text(), tekst.arg(QStringLiteral("abc"), QStringLiteral("0,00")));
    overtypen(v->txtBoekstuknr, QStringLiteral("99999999999"));
    EXPECT_EQ(v->lblSaldo_Row->text(), tekst.arg(QStringLiteral("99999999999"), QStringLiteral("0,00")));
}

// The grid lists the newest first, so row 2 is the 2012-04-01 line of invoice 20120002, and the
// question quotes that number.
TEST_F(VerkoopboekTest, VerwijderenNaDeVraag)
{
    kop(QStringLiteral("V"), 20120001, QStringLiteral("2012-06-01"));
    kop(QStringLiteral("V"), 20120002, QStringLiteral("2012-05-01"));
    kop(QStringLiteral("V"), 20120002, QStringLiteral("2012-04-01"));
    Factuuroverzicht* v = openen(QStringLiteral("V"));
    ASSERT_NE(v, nullptr);
    Grid* grid = v->DBGrid1;
    ASSERT_TRUE(grid->Zet_Huidige_Rij(2));
    const QString vraag =
        QStringLiteral("Weet u zeker dat u de geselecteerde verkoopfactuur \"20120002\" wilt verwijderen?");

    // The queued answer No keeps all three lines, yet the current row, 2, is still recorded as the
    // remembered sales row.
    meldingen.antwoorden = {Melding::Antwoord::Nee};
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Delete);
    ASSERT_EQ(meldingen.berichten.size(), 1);
    EXPECT_EQ(meldingen.berichten[0].tekst, vraag);
    EXPECT_EQ(meldingen.berichten[0].knoppen, Melding::Knoppen::JaNee);
    EXPECT_EQ(meldingen.berichten[0].stijl, Melding::Stijl::Informatie);
    EXPECT_EQ(meldingen.berichten[0].titel, Init::Programma_Titel);
    EXPECT_EQ(regels(QStringLiteral("V")), 3);
    EXPECT_EQ(Init::Rij_Verkoopboek, 2);
    EXPECT_TRUE(grid->hasFocus());

    meldingen.antwoorden = {Melding::Antwoord::Ja};
    // The toolbar asks again; with Yes only the selected line is removed, and the selection moves
    // to row 1, the last row left.
    v->Toolbar1->Klikken(QStringLiteral("Verwijderen"));
    EXPECT_EQ(meldingen.berichten.size(), 2);
    // Only that line goes; the other line of the invoice stays.
    EXPECT_EQ(db().waarde(QStringLiteral("SELECT GROUP_CONCAT(Datum) FROM tblKop")).toString(),
              QStringLiteral("2012-06-01,2012-05-01"));
    EXPECT_EQ(Init::Rij_Verkoopboek, 1);
    EXPECT_EQ(grid->Aantal_Rijen(), 2);
    EXPECT_EQ(grid->Huidige_Rij(), 1);

    // The last lines go; the overview shows its empty state.
    meldingen.antwoorden = {Melding::Antwoord::Ja, Melding::Antwoord::Ja};
    v->Verwijderen();
    grid->Zet_Huidige_Rij(0);
    v->Verwijderen();
    EXPECT_EQ(regels(QStringLiteral("V")), 0);
    // Once the journal is empty, the remembered row returns to 0, the grid hides behind the empty
    // label and Delete is disabled.
    EXPECT_EQ(Init::Rij_Verkoopboek, 0);
    EXPECT_TRUE(grid->isHidden());
    EXPECT_TRUE(v->lblLeeg->isVisible());
    EXPECT_FALSE(v->Toolbar1->Knop(QStringLiteral("Wijzigen"))->isVisible());
    EXPECT_FALSE(v->Toolbar1->Knop(QStringLiteral("Verwijderen"))->isEnabled());
}

// SQLite triggers that abort make the database refuse first a delete and then an insert, so the
// overview's failure paths meet a real database error.
TEST_F(VerkoopboekTest, MislukteSchrijfopdrachtenLatenAllesHeel)
{
    kop(QStringLiteral("V"), 20120001, QStringLiteral("2012-06-01"));
    Factuuroverzicht* v = openen(QStringLiteral("V"));
    ASSERT_NE(v, nullptr);

    // A refused delete: told, rolled back, the line still shown.
    db().uitvoeren(QStringLiteral("CREATE TRIGGER weigeren BEFORE DELETE ON tblKop BEGIN SELECT RAISE(ABORT, "
                                  "'geweigerd'); END"));
    meldingen.antwoorden = {Melding::Antwoord::Ja};
    v->Verwijderen();
    // Two messages: the confirmation question and the refusal.
    ASSERT_EQ(meldingen.berichten.size(), 2);
    EXPECT_TRUE(meldingen.berichten[1].tekst.startsWith(QStringLiteral("De verkoopfactuur kan niet worden verwijderd.")));
    EXPECT_EQ(regels(QStringLiteral("V")), 1);
    EXPECT_EQ(v->DBGrid1->Aantal_Rijen(), 1);
    // No transaction was left open.
    ASSERT_TRUE(db().qt().transaction());
    db().qt().rollback();

    // A refused insert: told, nothing refreshed, the row as typed.
    db().uitvoeren(QStringLiteral("CREATE TRIGGER weigeren2 BEFORE INSERT ON tblKop BEGIN SELECT RAISE(ABORT, "
                                  "'geweigerd'); END"));
    // goedeRegel fills number 20120010 and amount 100, the values checked after the refusal.
    goedeRegel(v);
    v->cboOmschrijving->Zet_Tekst(QStringLiteral("Blijft staan"));
    meldingen.berichten.clear();
    v->Toolbar1->Klikken(QStringLiteral("Toevoegen"));
    ASSERT_EQ(meldingen.berichten.size(), 1);
    EXPECT_TRUE(meldingen.berichten[0].tekst.startsWith(QStringLiteral("De verkoopfactuur kan niet worden toegevoegd.")));
    // Still only the one line stored at the start.
    EXPECT_EQ(regels(QStringLiteral("V")), 1);
    EXPECT_EQ(v->txtBoekstuknr->text(), QStringLiteral("20120010"));
    EXPECT_EQ(v->cboOmschrijving->Tekst(), QStringLiteral("Blijft staan"));
    EXPECT_EQ(v->txtBedraginclBTW->text(), QStringLiteral("100"));
}

TEST_F(VerkoopboekTest, KolomkopSorteert)
{
    // Four lines whose numbers rise as their dates fall, so the default newest-first order reads 1
    // 2 3 4.
    kop(QStringLiteral("V"), 1, QStringLiteral("2012-06-01"), 30);
    kop(QStringLiteral("V"), 2, QStringLiteral("2012-05-01"), 10);
    kop(QStringLiteral("V"), 3, QStringLiteral("2012-04-01"), 20);
    kop(QStringLiteral("V"), 4, QStringLiteral("2012-03-01"), 10);
    Factuuroverzicht* v = openen(QStringLiteral("V"));
    ASSERT_NE(v, nullptr);
    Grid* grid = v->DBGrid1;
    const auto nummers = [grid] {
        QStringList lijst;
        for (int r = 0; r < grid->Aantal_Rijen(); ++r)
            lijst << grid->Waarde(r, QStringLiteral("Boekstuknr")).toString();
        return lijst.join(QLatin1Char(' '));
    };
    EXPECT_EQ(nummers(), QStringLiteral("1 2 3 4"));
    const int bedrag = grid->Kolom_Index(QStringLiteral("BedragInclBTW"));
    const int datum = grid->Kolom_Index(QStringLiteral("Datum"));
    // Emitting HeadClick drives the sort directly. Amount ascending, 10, 10, 20, 30, gives 2 4 3
    // 1. A second click on the same column reverses the whole order, ties included, to 1 3 4 2.
    Q_EMIT grid->HeadClick(bedrag, QStringLiteral("BedragInclBTW"));
    EXPECT_EQ(nummers(), QStringLiteral("2 4 3 1"));
    Q_EMIT grid->HeadClick(bedrag, QStringLiteral("BedragInclBTW"));
    EXPECT_EQ(nummers(), QStringLiteral("1 3 4 2"));
    // The default order counts as no click: the date starts oldest first.
    Q_EMIT grid->HeadClick(datum, QStringLiteral("Datum"));
    EXPECT_EQ(nummers(), QStringLiteral("4 3 2 1"));

    // The insert's refresh keeps the order clicked; set-up brings the
    // default back for the refresh after it.
    goedeRegel(v);
    v->txtDatum->setText(QStringLiteral("01-01-2012"));
    v->Toolbar1->Klikken(QStringLiteral("Toevoegen"));
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(nummers(), QStringLiteral("20120010 4 3 2 1"));
    v->Vernieuwen(v->Sql_Overzicht());
    // This refresh shows the newest first again, putting 20120010 last.
    EXPECT_EQ(nummers(), QStringLiteral("1 2 3 4 20120010"));
}

// With no usable stored value, the description takes the design width less that of the other
// columns: 13920 − 8330 = 5590 twips.
TEST_F(VerkoopboekTest, BreedteVanDeOmschrijving)
{
    kop(QStringLiteral("V"), 1, QStringLiteral("2012-06-01"));
    const auto breedte = [](int twips) { return Twips::Van_Pixels(Twips::Naar_Pixels(twips)); };
    {
        // Nothing stored: what the other columns leave of the design width.
        frmVerkoopboekOvz v;
        v.Velden_Initialiseren();
        // An empty query is enough, since only the column layout is checked.
        v.Vernieuwen({});
        EXPECT_EQ(v.DBGrid1->Kolom_Breedte(QStringLiteral("Omschrijving")), breedte(13920 - 8330));
    }
    // A value that is no whole number counts as nothing stored.
    GebruikersInstellingen::Schrijven(QStringLiteral("frmVerkoopboekOvz"), QStringLiteral("Omschrijving"),
                                      QStringLiteral("3000,5"));
    {
        frmVerkoopboekOvz v;
        v.Velden_Initialiseren();
        v.Vernieuwen({});
        EXPECT_TRUE(v.DBGrid1->isVisibleTo(&v));
        // 3000,5 is no whole number, so the width falls back to 5590.
        EXPECT_EQ(v.DBGrid1->Kolom_Breedte(QStringLiteral("Omschrijving")), breedte(5590));
    }
    // Stored as a whole number this time, so it is used.
    GebruikersInstellingen::Schrijven_Getal(QStringLiteral("frmVerkoopboekOvz"), QStringLiteral("Omschrijving"), 3000);
    // A stored width narrower than what the other columns leave is the
    // least width: the description fills the grid.
    Factuuroverzicht* v = openen(QStringLiteral("V"));
    ASSERT_NE(v, nullptr);
    // At least 3000: the column grows to fill the shown grid, which the zero scroll range
    // confirms.
    EXPECT_GE(v->DBGrid1->Kolom_Breedte(QStringLiteral("Omschrijving")), breedte(3000));
    EXPECT_EQ(v->DBGrid1->horizontalScrollBar()->maximum(), 0);
    // The user widens it; closing keeps it for the next time.
    const int kolom = v->DBGrid1->Kolom_Index(QStringLiteral("Omschrijving"));
    // Resizing the column writes the setting at once, before the window closes, rounded through
    // pixels.
    v->DBGrid1->setColumnWidth(kolom, Twips::Naar_Pixels(4500));
    EXPECT_EQ(GebruikersInstellingen::Lezen_Getal(QStringLiteral("frmVerkoopboekOvz"), QStringLiteral("Omschrijving")),
              breedte(4500));
    v->Toolbar1->Klikken(QStringLiteral("Annuleren"));
    // Processes the pending close, so the window is gone before it is opened again.
    Verwerken();
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmVerkoopboekOvz")), nullptr);
    v = openen(QStringLiteral("V"));
    EXPECT_EQ(v->DBGrid1->Kolom_Breedte(QStringLiteral("Omschrijving")), breedte(4500));
}

// An empty form registered under frmAfdrukken, so a print call loads it and the test can read the
// fields the overview sets on it.
class OpnameAfdrukken : public Formulier {
public:
    OpnameAfdrukken() : Formulier(Weergave::Eigen) {}
};

// Printing needs a period kind in the journal's defaults. The fixture sets none, so the first
// attempt only informs.
TEST_F(VerkoopboekTest, AfdrukkenVraagtDePeriode)
{
    Factuuroverzicht* v = openen(QStringLiteral("V"));
    ASSERT_NE(v, nullptr);
    // The defaults hold no period kind.
    v->Toolbar1->Klikken(QStringLiteral("Afdrukken"));
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("Periode bij Verkoopboek moet worden ingevuld bij Bestand --> Standaardwaarden!")});
    EXPECT_EQ(meldingen.berichten[0].stijl, Melding::Stijl::Informatie);

    // With a period kind (0 counts) the print dialog gets the journal.
    db().uitvoeren(QStringLiteral("UPDATE tblDefault SET Periode = 0 WHERE Dagboektype = 'V'"));
    Vensters::Registreren(QStringLiteral("frmAfdrukken"), [] { return new OpnameAfdrukken; });
    v->Afdrukken();
    // No new message: with period 0 the dialog opens, carrying the tag, the system name, the
    // journal type and the period.
    EXPECT_EQ(meldingen.berichten.size(), 1);
    QWidget* afdrukken = Vensters::Zoeken(QStringLiteral("frmAfdrukken"));
    ASSERT_NE(afdrukken, nullptr);
    EXPECT_TRUE(afdrukken->isVisible());
    EXPECT_EQ(Vensters::Veld(afdrukken, "Tag"), QStringLiteral("Afdrukken"));
    EXPECT_EQ(Vensters::Veld(afdrukken, "txtSysteem"), QStringLiteral("Verkoopboek"));
    EXPECT_EQ(Vensters::Veld(afdrukken, "txtDagboektype"), QStringLiteral("V"));
    EXPECT_EQ(Vensters::Veld(afdrukken, "txtPeriode"), QStringLiteral("0"));
    // A second print starts from a fresh dialog.
    v->Afdrukken();
    Verwerken();
    QWidget* tweede = Vensters::Zoeken(QStringLiteral("frmAfdrukken"));
    ASSERT_NE(tweede, nullptr);
    EXPECT_EQ(Vensters::Geladen().count(tweede), 1);
    // After the events are processed, two windows remain loaded, and the new dialog appears once
    // among them.
    EXPECT_EQ(Vensters::Geladen().size(), 2);
}

TEST_F(VerkoopboekTest, StandaardrekeningBrengtEigenBTWCode)
{
    db().uitvoeren(QStringLiteral("UPDATE tblDefault SET Grootboekrekening = ? WHERE Dagboektype = 'V'"), {omzetLaag});
    Factuuroverzicht* v = openen(QStringLiteral("V"));
    ASSERT_NE(v, nullptr);
    // Default account 8100 brings its own code 2 and the name Laag tarief, instead of the code 7
    // stored with the sales defaults.
    EXPECT_EQ(v->cboGrootboekrekening->Tekst(), QStringLiteral("8100"));
    EXPECT_EQ(v->cboBTWCode->Tekst(), QStringLiteral("2"));
    EXPECT_EQ(v->txtBTWCode->text(), QStringLiteral("Laag tarief"));

    // Without defaults neither field is chosen.
    db().uitvoeren(QStringLiteral("DELETE FROM tblDefault"));
    // Set-up runs again on the open window after the defaults are deleted, and leaves both lists
    // at no selection, index -1.
    v->Velden_Initialiseren();
    EXPECT_EQ(v->cboGrootboekrekening->ListIndex(), -1);
    EXPECT_EQ(v->cboGrootboekrekening->Tekst(), QString());
    EXPECT_EQ(v->cboBTWCode->ListIndex(), -1);
    EXPECT_EQ(v->cboBTWCode->Tekst(), QString());
}

}  // namespace
