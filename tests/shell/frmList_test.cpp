// The picker window with its feeders: the list of each kind, searching as
// the user types, a choice written into the caller that the tag names, and
// the cases where nothing may be written.
#include "HoofdTest.h"

#include "data/Opzoeklijsten.h"
#include "platform/Formulier.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Tekstvak.h"
#include "shell/Opzoeken.h"
#include "shell/frmList.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

namespace {

// A caller form with the receiving controls of the bank entry form (lines 0
// to 6, the debtor and creditor boxes) and of the cash overview (single
// boxes); it records every Change of its controls.
class Beller : public Formulier {
public:
    // Holds the names of the controls whose Change fired, in firing order; tests use it to prove
    // that exactly one control, or none, was written.
    QStringList wijzigingen;

    // Builds indexed controls 0 to 6 for ledger account, VAT code and invoice number, two indexed
    // relation boxes, and one unindexed box of each kind, so that the control names the picker's
    // tag table yields exist on this form.
    Beller()
    {
        resize(400, 300);
        for (int i = 0; i < 7; ++i) {
            lijst(QStringLiteral("cboGrootboekrekening_%1").arg(i));
            lijst(QStringLiteral("cboBTWCode_%1").arg(i));
            tekstvak(QStringLiteral("txtFactuurnr_%1").arg(i));
        }
        lijst(QStringLiteral("cboRelatie_0"));
        lijst(QStringLiteral("cboRelatie_1"));
        lijst(QStringLiteral("cboGrootboekrekening"));
        lijst(QStringLiteral("cboBTWCode"));
        lijst(QStringLiteral("cboRelatie"));
        tekstvak(QStringLiteral("txtFactuurnr"));
    }

    // Reads a list box through its Tekst and otherwise a text box, so callers need not know which
    // kind a name refers to.
    QString tekst(const QString& naam) const
    {
        if (auto* l = findChild<Keuzelijst*>(naam))
            return l->Tekst();
        return findChild<Tekstvak*>(naam)->text();
    }

    // Looks up any child by name, for comparing against the focus widget.
    QWidget* besturing(const QString& naam) const { return findChild<QWidget*>(naam); }

private:
    void lijst(const QString& naam)
    {
        auto* l = new Keuzelijst(naam, this);
        l->move(0, 0);
        // Each Change appends this control's name to wijzigingen.
        connect(l, &Keuzelijst::Change, this, [this, naam] { wijzigingen << naam; });
    }

    void tekstvak(const QString& naam)
    {
        auto* t = new Tekstvak(naam, this);
        connect(t, &Tekstvak::Change, this, [this, naam] { wijzigingen << naam; });
    }
};

class PickerTest : public HoofdTest {
protected:
    void SetUp() override
    {
        HoofdTest::SetUp();
        Mappen_En_Hoofddatabase();
        Administratie_Maken(1, QStringLiteral("Een"));
        // Empties the tables the pickers read, so each list holds only the rows inserted below.
        for (const char* tabel : {"tblLijst", "tblBTW", "tblRelatie", "tblKop"})
            db().uitvoeren(QStringLiteral("DELETE FROM ") + QLatin1String(tabel));
        // The picker resolves a tag's form name through the registry, so these three names load a
        // Beller that records what the picker writes.
        for (const char* naam : {"frmBankboek", "frmKasboekOvz", "frmDefault"})
            Vensters::Registreren(QLatin1String(naam), [] { return new Beller; });

        // Four accounts, shown as 0800 and 4000 to 4200; two descriptions contain huur and one
        // holds a percent sign, which the search tests rely on.
        rekening(4000, QStringLiteral("Huur"), 2);
        rekening(800, QStringLiteral("Inventaris"), 2);
        rekening(4100, QStringLiteral("Huur garage"), 1);
        rekening(4200, QStringLiteral("Rente 5% lening"), 1);
        // VAT codes 2, 1 and 10; the list shows them ordered 1, 10, 2, so row 0 is code 1 and row
        // 1 is code 10.
        for (const auto& [code, omschrijving, pct] :
             {std::tuple{"2", "Hoog", 21.0}, std::tuple{"1", "Laag", 6.0}, std::tuple{"10", "Verlegd", 0.0}})
            db().uitvoeren(QStringLiteral("INSERT INTO tblBTW (BTWCode, Omschrijving, BTWPct, Klantnr) VALUES (?, ?, ?, 1)"),
                           {QLatin1String(code), QLatin1String(omschrijving), pct});
        // Two debtors (role 0) and one creditor (role 1) whose name also matches jans, so the role
        // filter decides which relation a search finds.
        relatie(12, QStringLiteral("Jansen"), 0, QVariant());
        relatie(13, QStringLiteral("Pietersen"), 0, QVariant());
        relatie(20, QStringLiteral("Jansen Groothandel"), 1, 123456789.0);

        // The picker is expected to open with the main window as its parent, so the main window is
        // shown and made active before the callers are loaded.
        hoofd = hoofdLaden();
        hoofd->resize(1000, 700);
        hoofd->show();
        QApplication::setActiveWindow(hoofd);
        bank = beller("frmBankboek");
        kas = beller("frmKasboekOvz");
    }

    static const Database& db() { return Init::Database_Administratie; }

    static void rekening(int nummer, const QString& omschrijving, int btw)
    {
        db().uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, BTWCode, Klantnr) "
                                      "VALUES ('Grootboekrekening', ?, ?, ?, 1)"),
                       {nummer, omschrijving, btw});
    }

    static void relatie(int nummer, const QString& naam, int rol, const QVariant& rekening)
    {
        db().uitvoeren(
            QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Bankrekeningnr, Klantnr) VALUES (?, ?, ?, ?, 1)"),
            {nummer, naam, rol, rekening});
    }

    // Each row is one invoice line with ledger 800 and VAT code 2; lines with the same document
    // number show as one invoice with their amounts summed.
    static void factuurregel(const QString& boek, int boekstuknr, int nummer, double bedrag, const QString& omschrijving)
    {
        db().uitvoeren(QStringLiteral("INSERT INTO tblKop (Dagboektype, Boekstuknr, Nummer, Datum, BedragInclBTW, "
                                      "Grootboekrekening, BTWCode, BTWBedrag, Omschrijving, Klantnr) "
                                      "VALUES (?, ?, ?, '2012-03-01', ?, 800, 2, 0, ?, 1)"),
                       {boek, boekstuknr, nummer, bedrag, omschrijving});
    }

    Beller* beller(const char* naam)
    {
        auto* vorm = static_cast<Beller*>(Vensters::Laden(QLatin1String(naam)));
        // Shown so that the caller has a subwindow that can become active when a choice is made.
        vorm->Tonen();
        return vorm;
    }

    // The open picker, made the active window as the user's click on it does.
    frmList* picker()
    {
        // Open returns the current picker, or null when none is open.
        frmList* lijst = frmList::Open();
        if (lijst) {
            // Activating the picker and focusing its search box gives the state after a user's
            // click, so typed keys reach the search box.
            QApplication::setActiveWindow(lijst);
            lijst->txtSelectie->setFocus();
        }
        return lijst;
    }

    // Lists each visible column as field:caption; callers sort both lists because the column order
    // is not checked.
    static QStringList zichtbareKolommen(Grid* grid)
    {
        QStringList uit;
        for (int k = 0; k < grid->Aantal_Kolommen(); ++k) {
            if (!grid->isColumnHidden(k))
                uit << grid->Veld(k) + QLatin1Char(':') + grid->Kolom_Bijschrift(grid->Veld(k));
        }
        return uit;
    }

    // Collects one field's display text for every row, top to bottom, as formatted in the grid.
    static QStringList kolom(Grid* grid, const QString& veld)
    {
        QStringList uit;
        for (int r = 0; r < grid->Aantal_Rijen(); ++r)
            uit << grid->Tekst(r, veld);
        return uit;
    }

    static void typen(frmList* lijst, const QString& tekst)
    {
        QTest::keyClicks(lijst->txtSelectie, tekst);
    }

    // Set in SetUp; the two callers are used by most tests.
    MDIHoofd* hoofd = nullptr;
    Beller* bank = nullptr;
    Beller* kas = nullptr;
};

TEST_F(PickerTest, IndelingPerSoort)
{
    // Two lines of document 100 for relation 12: 100 + 1021 gives the single invoice amount
    // 1.121,00.
    factuurregel("V", 100, 12, 100.0, "Zadel");
    factuurregel("V", 100, 12, 1021.0, "Band");
    const struct {
        std::function<void()> vullen;
        const char* tag;
        const char* bijschrift;
        QStringList kolommen;
        QString veld;
        QStringList weergave;
        int breedte;
    } gevallen[] = {
        {[&] { Grootboek::Vullen_Grootboekrekeningen(bank, QStringLiteral("G3")); },
         "frmBankboekG3",
         "Overzicht Grootboekrekeningen",
         {"WaardeNum:Gr.boek.rek ", "Omschrijving:Omschrijving ", "BTWCode:BTW-Code "},
         "WaardeNum",
         {"0800", "4000", "4100", "4200"},
         Opzoeklijsten::Vensterbreedte(Opzoeklijsten::Grootboekrekeningen_Indeling(frmList::Grid_Breedte))},
        {[&] { BTWcode::Vullen_BTWCodes(bank, QStringLiteral("B0")); },
         "frmBankboekB0",
         "Overzicht BTW Codes",
         {"BTWPct:Perc.", "Omschrijving:Omschrijving", "BTWCode:BTW-Code"},
         "BTWPct",
         {"6,0", "0,0", "21,0"},
         Opzoeklijsten::Vensterbreedte(Opzoeklijsten::BTWCodes_Indeling(frmList::Grid_Breedte))},
        {[&] { Relatie::Vullen_Relaties(bank, QStringLiteral("0")); },
         "frmBankboek0",
         "Overzicht Debiteuren",
         {"Nummer:Nummer", "Naam:Naam"},
         "Naam",
         {"Jansen", "Pietersen"},
         Opzoeklijsten::Vensterbreedte(Opzoeklijsten::Relaties_Indeling(frmList::Grid_Breedte, 0))},
        {[&] { Relatie::Vullen_Relaties(kas, QStringLiteral("1")); },
         "frmKasboekOvz1",
         "Overzicht Crediteuren",
         {"Nummer:Nummer", "Naam:Naam", "Bankrekeningnr:BankRekeningnummer"},
         "Naam",
         {"Jansen Groothandel"},
         Opzoeklijsten::Vensterbreedte(Opzoeklijsten::Relaties_Indeling(frmList::Grid_Breedte, 1))},
        {[&] { Kop::Vullen_Openstaande_Facturen(kas, QStringLiteral("F0"), 0, 12); },
         "frmKasboekOvzF0",
         "Overzicht Verkoopfacturen",
         {"Boekstuknr:Fact. ", "Datum:Datum ", "Nummer:Deb.Nr", "Tot_Bedrag:Bedrag incl. BTW ",
          "Omschrijving_Kort:Omschrijving "},
         "Tot_Bedrag",
         {"1.121,00"},
         Opzoeklijsten::Vensterbreedte(Opzoeklijsten::Openstaande_Facturen_Indeling(frmList::Grid_Breedte, 0))},
    };
    QPointer<frmList> eerste;
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.tag);
        geval.vullen();
        // The tag is the caller's form name plus the code passed, for example frmBankboek and G3
        // give frmBankboekG3.
        frmList* lijst = frmList::Open();
        ASSERT_NE(lijst, nullptr);
        // One window, reused by every request, in front of the main window.
        if (!eerste)
            eerste = lijst;
        EXPECT_EQ(lijst, eerste.data());
        EXPECT_TRUE(lijst->isVisible());
        EXPECT_TRUE(lijst->isWindow());
        EXPECT_EQ(lijst->parentWidget(), hoofd);
        EXPECT_EQ(lijst->Tag(), QLatin1String(geval.tag));
        EXPECT_EQ(lijst->windowTitle(), QLatin1String(geval.bijschrift));
        EXPECT_EQ(lijst->lblKop->text(), QLatin1String(geval.bijschrift));
        QStringList kolommen = zichtbareKolommen(lijst->DBGrid1);
        QStringList verwacht = geval.kolommen;
        kolommen.sort();
        verwacht.sort();
        EXPECT_EQ(kolommen, verwacht);
        // Accounts appear zero-padded to four digits; the debtors exclude the creditor, and the
        // creditors' list adds the bank account column.
        EXPECT_EQ(kolom(lijst->DBGrid1, geval.veld), geval.weergave);
        // The outer width in whole pixels.
        EXPECT_NEAR(lijst->Breedte(), geval.breedte, Twips::Per_Pixel);
    }
    // None of the five requests may produce a message.
    EXPECT_TRUE(meldingen.berichten.isEmpty());
}

TEST_F(PickerTest, LegeLijstMeldtEnLaatDePickerZoalsHijWas)
{
    db().uitvoeren(QStringLiteral("DELETE FROM tblBTW"));
    BTWcode::Vullen_BTWCodes(bank, QStringLiteral("B"));
    // An empty list opens no picker and shows an information message titled with the list's
    // caption.
    EXPECT_EQ(frmList::Open(), nullptr);
    ASSERT_EQ(meldingen.berichten.size(), 1);
    EXPECT_EQ(meldingen.berichten[0].tekst, QStringLiteral("Er zijn geen BTW Codes aanwezig."));
    EXPECT_EQ(meldingen.berichten[0].titel, QStringLiteral("Overzicht BTW Codes"));
    EXPECT_EQ(meldingen.berichten[0].stijl, Melding::Stijl::Informatie);
    EXPECT_EQ(meldingen.berichten[0].knoppen, Melding::Knoppen::OK);

    // An open picker keeps its list and tag.
    Grootboek::Vullen_Grootboekrekeningen(bank, QStringLiteral("G1"));
    frmList* lijst = frmList::Open();
    ASSERT_NE(lijst, nullptr);
    const struct {
        std::function<void()> vullen;
        const char* melding;
    } leeg[] = {
        {[&] { BTWcode::Vullen_BTWCodes(bank, QStringLiteral("B")); }, "Er zijn geen BTW Codes aanwezig."},
        {[&] { Kop::Vullen_Openstaande_Facturen(kas, QStringLiteral("F0"), 1, 20); },
         "Er zijn geen Inkoopfacturen aanwezig."},
        {[&] { Kop::Vullen_Openstaande_Facturen(kas, QStringLiteral("F0"), 0, 13); },
         "Er zijn geen Verkoopfacturen aanwezig."},
    };
    // The requests are for VAT codes, for purchase invoices of relation 20 and for sales invoices
    // of relation 13, and this test inserts no invoice lines. Each one adds a message and leaves
    // the grid at its four accounts.
    for (const auto& geval : leeg) {
        geval.vullen();
        EXPECT_EQ(meldingen.berichten.last().tekst, QLatin1String(geval.melding));
        EXPECT_EQ(frmList::Open(), lijst);
        EXPECT_EQ(lijst->Tag(), QStringLiteral("frmBankboekG1"));
        EXPECT_EQ(lijst->windowTitle(), QStringLiteral("Overzicht Grootboekrekeningen"));
        EXPECT_EQ(lijst->DBGrid1->Aantal_Rijen(), 4);
    }
    db().uitvoeren(QStringLiteral("DELETE FROM tblLijst"));
    db().uitvoeren(QStringLiteral("DELETE FROM tblRelatie"));
    Grootboek::Vullen_Grootboekrekeningen(bank, QStringLiteral("G"));
    Relatie::Vullen_Relaties(bank, QStringLiteral("0"));
    Relatie::Vullen_Relaties(bank, QStringLiteral("1"));
    // mid(4) skips the first message and the three from the loop, leaving only these three, in
    // request order.
    EXPECT_EQ(meldingen.teksten().mid(4),
              QStringList({"Er zijn geen Grootboekrekeningen aanwezig.", "Er zijn geen debiteuren aanwezig.",
                           "Er zijn geen crediteuren aanwezig."}));
    // The title follows the last requested list, not the caption of the open picker.
    EXPECT_EQ(meldingen.berichten.last().titel, QStringLiteral("Overzicht Crediteuren"));
}

TEST_F(PickerTest, ZoekenBijElkeWijziging)
{
    Grootboek::Vullen_Grootboekrekeningen(bank, QStringLiteral("G3"));
    frmList* lijst = picker();
    ASSERT_NE(lijst, nullptr);
    // Remembered to show that searching never resizes the window.
    const int breedte = lijst->Breedte();
    EXPECT_EQ(lijst->DBGrid1->Aantal_Rijen(), 4);

    QStringList gevonden;
    // h, hu, huu and huur match Huur and Huur garage; huur with a space and huur g match only Huur
    // garage, number 4100, and the match ignores case.
    for (const QChar teken : QStringLiteral("huur g")) {
        QTest::keyClick(lijst->txtSelectie, teken.toLatin1());
        gevonden << QString::number(lijst->DBGrid1->Aantal_Rijen());
    }
    EXPECT_EQ(gevonden, QStringList({"2", "2", "2", "2", "1", "1"}));
    EXPECT_EQ(kolom(lijst->DBGrid1, QStringLiteral("WaardeNum")), QStringList({"4100"}));
    // After filtering, the current row is the first one.
    EXPECT_EQ(lijst->DBGrid1->Huidige_Rij(), 0);
    // The search keeps the layout, caption, width and tag of the list.
    EXPECT_EQ(lijst->DBGrid1->Kolom_Formaat(QStringLiteral("WaardeNum")), QStringLiteral("0000"));
    EXPECT_FALSE(lijst->DBGrid1->Kolom_Zichtbaar(QStringLiteral("LijstId")));
    EXPECT_EQ(lijst->Breedte(), breedte);
    EXPECT_EQ(lijst->windowTitle(), QStringLiteral("Overzicht Grootboekrekeningen"));
    EXPECT_EQ(lijst->Tag(), QStringLiteral("frmBankboekG3"));

    // Pattern characters and quotes are searched for as themselves; a text
    // that matches nothing leaves an empty grid without a message.
    lijst->txtSelectie->clear();
    EXPECT_EQ(lijst->DBGrid1->Aantal_Rijen(), 4);
    // The percent sign matches only Rente 5% lening, number 4200, so it is not treated as a
    // wildcard.
    typen(lijst, QStringLiteral("5%"));
    EXPECT_EQ(kolom(lijst->DBGrid1, QStringLiteral("WaardeNum")), QStringList({"4200"}));
    lijst->txtSelectie->clear();
    // A quote followed by an underscore matches no description; it neither breaks the query nor
    // acts as a single-character wildcard.
    typen(lijst, QStringLiteral("'_"));
    EXPECT_EQ(lijst->DBGrid1->Aantal_Rijen(), 0);
    EXPECT_TRUE(meldingen.berichten.isEmpty());
    EXPECT_EQ(lijst->Breedte(), breedte);

    // The creditors' picker searches creditors only.
    lijst->txtSelectie->clear();
    // The picker now serves the creditors' list, so jans finds relation 20 and not debtor 12.
    Relatie::Vullen_Relaties(kas, QStringLiteral("1"));
    typen(lijst, QStringLiteral("jans"));
    EXPECT_EQ(kolom(lijst->DBGrid1, QStringLiteral("Nummer")), QStringList({"20"}));
    EXPECT_TRUE(lijst->DBGrid1->Kolom_Zichtbaar(QStringLiteral("Bankrekeningnr")));
}

TEST_F(PickerTest, KeuzeGaatNaarHetBesturingselementVanDeTag)
{
    Grootboek::Vullen_Grootboekrekeningen(bank, QStringLiteral("G3"));
    frmList* lijst = picker();
    ASSERT_NE(lijst, nullptr);
    // Watches the picker so that its later deletion can be checked.
    QPointer<frmList> weg = lijst;
    // Row 1 of the sorted accounts is 4000; the tag G3 sends it to cboGrootboekrekening_3 of
    // frmBankboek.
    ASSERT_TRUE(lijst->DBGrid1->Zet_Huidige_Rij(1));
    lijst->Toolbar1->Klikken(QStringLiteral("Selecteren"));

    EXPECT_EQ(bank->tekst(QStringLiteral("cboGrootboekrekening_3")), QStringLiteral("4000"));
    EXPECT_EQ(bank->wijzigingen, QStringList({"cboGrootboekrekening_3"}));
    EXPECT_EQ(kas->wijzigingen, QStringList());
    EXPECT_EQ(bank->focusWidget(), bank->besturing(QStringLiteral("cboGrootboekrekening_3")));
    // The caller's window comes forward with the focus in that control.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QApplication::focusWidget() == bank->besturing(QStringLiteral("cboGrootboekrekening_3")); }, 2000));
    // The caller's subwindow becomes the active one in the main work area.
    EXPECT_EQ(hoofd->werkvlak()->activeSubWindow(), bank->Kindvenster());
    EXPECT_EQ(frmList::Open(), nullptr);
    // The picker is gone only after pending events have been processed.
    Verwerken();
    EXPECT_TRUE(weg.isNull());
}

TEST_F(PickerTest, KiezenMetEnterDubbelklikEnDeZoekregel)
{
    // Enter in the grid writes the stored number: 800, not 0800.
    Grootboek::Vullen_Grootboekrekeningen(bank, QStringLiteral("G0"));
    frmList* lijst = picker();
    ASSERT_NE(lijst, nullptr);
    lijst->DBGrid1->setFocus();
    // Enter with Shift, Control or Alt, and Escape, all leave the picker open and write nothing.
    QTest::keyClick(lijst->DBGrid1, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(lijst->DBGrid1, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(lijst->DBGrid1, Qt::Key_Enter, Qt::AltModifier);
    QTest::keyClick(lijst->DBGrid1, Qt::Key_Escape);
    EXPECT_EQ(frmList::Open(), lijst);
    EXPECT_TRUE(bank->wijzigingen.isEmpty());
    // Plain Return takes the current row 0, whose stored value 800 is written without the display
    // padding.
    QTest::keyClick(lijst->DBGrid1, Qt::Key_Return);
    EXPECT_EQ(bank->tekst(QStringLiteral("cboGrootboekrekening_0")), QStringLiteral("800"));
    EXPECT_EQ(frmList::Open(), nullptr);
    Verwerken();

    // Enter in the search box takes the first row of the filtered list.
    Relatie::Vullen_Relaties(bank, QStringLiteral("0"));
    lijst = picker();
    ASSERT_NE(lijst, nullptr);
    EXPECT_EQ(lijst->txtSelectie->text(), QString());
    typen(lijst, QStringLiteral("piet"));
    // Shift+Return in the search box is ignored as well.
    QTest::keyClick(lijst->txtSelectie, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(frmList::Open(), lijst);
    // piet leaves only relation 13, which is written to cboRelatie_0.
    QTest::keyClick(lijst->txtSelectie, Qt::Key_Return);
    EXPECT_EQ(bank->tekst(QStringLiteral("cboRelatie_0")), QStringLiteral("13"));
    EXPECT_EQ(frmList::Open(), nullptr);
    Verwerken();

    // A double click on a row; the VAT code as it is stored.
    BTWcode::Vullen_BTWCodes(bank, QStringLiteral("B6"));
    lijst = picker();
    ASSERT_NE(lijst, nullptr);
    // Row 1 of the VAT list is code 10; the double click lands on its description cell.
    const QRect rij = lijst->DBGrid1->visualRect(
        lijst->DBGrid1->model()->index(1, lijst->DBGrid1->Kolom_Index(QStringLiteral("Omschrijving"))));
    QTest::mouseDClick(lijst->DBGrid1->viewport(), Qt::LeftButton, Qt::NoModifier, rij.center());
    EXPECT_EQ(bank->tekst(QStringLiteral("cboBTWCode_6")), QStringLiteral("10"));
    EXPECT_EQ(frmList::Open(), nullptr);
}

TEST_F(PickerTest, FacturenInHetEnkeleFactuurvak)
{
    factuurregel("V", 100, 12, 121.0, "Zadel");
    factuurregel("V", 101, 12, 50.0, "Band");
    factuurregel("V", 102, 13, 70.0, "Bel");
    // With this K row against invoice 102, the request for relation 13 below finds nothing to
    // list.
    db().uitvoeren(QStringLiteral("INSERT INTO tblKop (Dagboektype, NummerDeb, Factuurnr, Klantnr) VALUES ('K', 13, 102, 1)"));
    Kop::Vullen_Openstaande_Facturen(kas, QStringLiteral("F0"), 0, 12);
    frmList* lijst = picker();
    ASSERT_NE(lijst, nullptr);
    const int breedte = lijst->Breedte();

    // A call for a relation without invoices finds nothing and leaves the
    // picker, but its next search narrows that relation's lines.
    Kop::Vullen_Openstaande_Facturen(kas, QStringLiteral("F0"), 0, 13);
    EXPECT_EQ(meldingen.teksten(), QStringList({"Er zijn geen Verkoopfacturen aanwezig."}));
    // Relation 12's two documents are listed as 101, then 100.
    EXPECT_EQ(kolom(lijst->DBGrid1, QStringLiteral("Boekstuknr")), QStringList({"101", "100"}));
    typen(lijst, QStringLiteral("b"));
    EXPECT_EQ(kolom(lijst->DBGrid1, QStringLiteral("Boekstuknr")), QStringList({"102"}));
    EXPECT_EQ(lijst->DBGrid1->Kolom_Bijschrift(QStringLiteral("BTWBedrag")), QStringLiteral("Bedrag BTW "));
    EXPECT_EQ(kolom(lijst->DBGrid1, QStringLiteral("Grootboekrekening")), QStringList({"0800"}));
    EXPECT_FALSE(lijst->DBGrid1->Kolom_Zichtbaar(QStringLiteral("KopId")));
    EXPECT_EQ(lijst->Breedte(), breedte);

    // Enter takes the only row, 102, into the unindexed txtFactuurnr named by the tag F0 on this
    // form.
    QTest::keyClick(lijst->txtSelectie, Qt::Key_Return);
    EXPECT_EQ(kas->tekst(QStringLiteral("txtFactuurnr")), QStringLiteral("102"));
    EXPECT_EQ(kas->wijzigingen, QStringList({"txtFactuurnr"}));
    EXPECT_EQ(kas->focusWidget(), kas->besturing(QStringLiteral("txtFactuurnr")));
}

TEST_F(PickerTest, AnnulerenEnSluitvakSchrijvenNiets)
{
    // Presets code 9 and clears the log so that only changes made by the picker would show.
    bank->findChild<Keuzelijst*>(QStringLiteral("cboBTWCode_2"))->Zet_Tekst(QStringLiteral("9"));
    bank->wijzigingen.clear();

    BTWcode::Vullen_BTWCodes(bank, QStringLiteral("B2"));
    frmList* lijst = picker();
    ASSERT_NE(lijst, nullptr);
    // Cancel closes the picker without writing anything.
    lijst->Toolbar1->Klikken(QStringLiteral("Annuleren"));
    EXPECT_EQ(frmList::Open(), nullptr);
    Verwerken();

    BTWcode::Vullen_BTWCodes(bank, QStringLiteral("B2"));
    lijst = picker();
    ASSERT_NE(lijst, nullptr);
    // The window's close box does the same.
    lijst->close();
    Verwerken();
    EXPECT_EQ(frmList::Open(), nullptr);

    EXPECT_EQ(bank->tekst(QStringLiteral("cboBTWCode_2")), QStringLiteral("9"));
    EXPECT_TRUE(bank->wijzigingen.isEmpty());

    // A new picker starts with an empty search box.
    BTWcode::Vullen_BTWCodes(bank, QStringLiteral("B2"));
    ASSERT_NE(frmList::Open(), nullptr);
    EXPECT_EQ(frmList::Open()->txtSelectie->text(), QString());
}

TEST_F(PickerTest, GeslotenBellerKrijgtNietsEnKomtNietTerug)
{
    // Closed through the registry: gone at once.
    Grootboek::Vullen_Grootboekrekeningen(bank, QStringLiteral("G3"));
    frmList* lijst = picker();
    ASSERT_NE(lijst, nullptr);
    // The caller is unloaded before the choice, so Selecteren has nowhere to write; it still
    // closes the picker.
    ASSERT_TRUE(Vensters::Ontladen(bank));
    lijst->Selecteren();
    EXPECT_EQ(frmList::Open(), nullptr);
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmBankboek")), nullptr);
    Verwerken();
    // Processing events does not recreate the unloaded caller.
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmBankboek")), nullptr);

    // Closed by the user's close box, its deletion still pending.
    Relatie::Vullen_Relaties(kas, QStringLiteral("1"));
    lijst = picker();
    ASSERT_NE(lijst, nullptr);
    QPointer<Keuzelijst> vak = kas->findChild<Keuzelijst*>(QStringLiteral("cboRelatie_1"));
    // The caller is closed while its control still exists; Selecteren writes nothing into that
    // control.
    kas->Kindvenster()->close();
    lijst->Selecteren();
    EXPECT_EQ(frmList::Open(), nullptr);
    ASSERT_FALSE(vak.isNull());
    EXPECT_EQ(vak->Tekst(), QString());
    Verwerken();
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmKasboekOvz")), nullptr);
}

TEST_F(PickerTest, AlleenDeTagsVanDeTabel)
{
    const struct {
        const char* tag;
        const char* venster;
        const char* besturing;
        const char* veld;
    } bekend[] = {
        {"frmAfdrukkenG", "frmAfdrukken", "cboGrootboekrekening_0", "WaardeNum"},
        {"frmVerkoopboekOvz0", "frmVerkoopboekOvz", "cboRelatie", "Nummer"},
        {"frmInkoopboek1", "frmInkoopboek", "cboRelatie", "Nummer"},
        {"frmKasboekOvz1", "frmKasboekOvz", "cboRelatie_1", "Nummer"},
        {"frmKasboekF0", "frmKasboek", "txtFactuurnr", "Boekstuknr"},
        {"frmBankboekF6", "frmBankboek", "txtFactuurnr_6", "Boekstuknr"},
        {"frmBankboek0", "frmBankboek", "cboRelatie_0", "Nummer"},
        {"frmGiroboekOvzB", "frmGiroboekOvz", "cboBTWCode", "BTWCode"},
        {"frmLijstB", "frmLijst", "cboBTWCode", "BTWCode"},
        {"frmDefaultB4", "frmDefault", "cboBTWCode_4", "BTWCode"},
    };
    for (const auto& b : bekend) {
        // Each known tag splits into a form name, a control base with its index, and the grid
        // field whose value is written; Besturingsnaam joins base and index, with no suffix for
        // unindexed controls.
        const auto bestemming = frmList::Bestemming_Van_Tag(QLatin1String(b.tag));
        ASSERT_TRUE(bestemming.has_value()) << b.tag;
        EXPECT_EQ(bestemming->venster, QLatin1String(b.venster));
        EXPECT_EQ(frmList::Besturingsnaam(bestemming->besturing, bestemming->index), QLatin1String(b.besturing));
        EXPECT_EQ(bestemming->veld, QLatin1String(b.veld));
    }
    for (const char* tag : {"frmbankboekG3", "frmBankboekG7", "frmDefaultG5", "frmVerkoopboekOvz1", "frmLijstG",
                            "frmBankboekOvz0", "frmKasboekF1", "frmBankboekG", "G3", ""})
        EXPECT_FALSE(frmList::Bestemming_Van_Tag(QLatin1String(tag)).has_value()) << tag;

    // A tag outside the table: no search, nothing written, the picker closes.
    Grootboek::Vullen_Grootboekrekeningen(bank, QStringLiteral("G7"));
    frmList* lijst = picker();
    ASSERT_NE(lijst, nullptr);
    EXPECT_EQ(lijst->Tag(), QStringLiteral("frmBankboekG7"));
    // Searching under an unknown tag does nothing, so zzz leaves all four rows.
    typen(lijst, QStringLiteral("zzz"));
    EXPECT_EQ(lijst->DBGrid1->Aantal_Rijen(), 4);
    // Selecteren closes the picker without writing.
    lijst->Selecteren();
    EXPECT_EQ(frmList::Open(), nullptr);
    EXPECT_TRUE(bank->wijzigingen.isEmpty());
}

TEST_F(PickerTest, TweedeVraagNeemtDePickerOver)
{
    Grootboek::Vullen_Grootboekrekeningen(bank, QStringLiteral("G3"));
    frmList* lijst = picker();
    ASSERT_NE(lijst, nullptr);
    // The grid is narrowed to two rows before the next request.
    typen(lijst, QStringLiteral("huur"));
    EXPECT_EQ(lijst->DBGrid1->Aantal_Rijen(), 2);

    auto* standaard = beller("frmDefault");
    // A request from another caller reuses the open window and replaces its tag, caption and list.
    BTWcode::Vullen_BTWCodes(standaard, QStringLiteral("B4"));
    EXPECT_EQ(frmList::Open(), lijst);
    EXPECT_EQ(lijst->Tag(), QStringLiteral("frmDefaultB4"));
    EXPECT_EQ(lijst->windowTitle(), QStringLiteral("Overzicht BTW Codes"));
    EXPECT_EQ(lijst->lblKop->text(), QStringLiteral("Overzicht BTW Codes"));
    // The search text stays; the list is the whole new one.
    EXPECT_EQ(lijst->txtSelectie->text(), QStringLiteral("huur"));
    EXPECT_EQ(kolom(lijst->DBGrid1, QStringLiteral("BTWCode")), QStringList({"1", "10", "2"}));

    // Reactivates the reused picker; row 0 is code 1, which goes to the new caller only.
    picker();
    lijst->Toolbar1->Klikken(QStringLiteral("Selecteren"));
    EXPECT_EQ(standaard->tekst(QStringLiteral("cboBTWCode_4")), QStringLiteral("1"));
    EXPECT_TRUE(bank->wijzigingen.isEmpty());
}

TEST_F(PickerTest, GeenRijOfGeenFocusMogelijk)
{
    // A search that matches nothing, then Enter: nothing is written, the
    // control still gets the focus.
    Grootboek::Vullen_Grootboekrekeningen(bank, QStringLiteral("G2"));
    frmList* lijst = picker();
    ASSERT_NE(lijst, nullptr);
    typen(lijst, QStringLiteral("zzz"));
    // With no row left, Enter writes nothing but still focuses the tag's control and closes the
    // picker.
    QTest::keyClick(lijst->txtSelectie, Qt::Key_Return);
    EXPECT_TRUE(bank->wijzigingen.isEmpty());
    EXPECT_EQ(bank->focusWidget(), bank->besturing(QStringLiteral("cboGrootboekrekening_2")));
    EXPECT_EQ(frmList::Open(), nullptr);
    Verwerken();

    // A control that cannot take the focus keeps the written text.
    bank->besturing(QStringLiteral("cboGrootboekrekening_5"))->setEnabled(false);
    Grootboek::Vullen_Grootboekrekeningen(bank, QStringLiteral("G5"));
    lijst = picker();
    ASSERT_NE(lijst, nullptr);
    // The value 800 of row 0 is written even though the disabled control cannot take the focus.
    lijst->Selecteren();
    EXPECT_EQ(bank->tekst(QStringLiteral("cboGrootboekrekening_5")), QStringLiteral("800"));
    EXPECT_EQ(frmList::Open(), nullptr);
}

TEST_F(PickerTest, DatabasefoutWordtGemeldEnHetProgrammaGaatDoor)
{
    Grootboek::Vullen_Grootboekrekeningen(bank, QStringLiteral("G1"));
    frmList* lijst = picker();
    ASSERT_NE(lijst, nullptr);
    // Removes the tables that both later requests read, so both the search and the list fail.
    db().uitvoeren(QStringLiteral("DROP TABLE tblBTW"));
    db().uitvoeren(QStringLiteral("ALTER TABLE tblLijst RENAME TO tblLijst_weg"));

    // The search: a message, and the list stays as it was.
    typen(lijst, QStringLiteral("h"));
    ASSERT_EQ(meldingen.berichten.size(), 1);
    EXPECT_EQ(meldingen.berichten[0].stijl, Melding::Stijl::Kritiek);
    EXPECT_EQ(meldingen.berichten[0].titel, QStringLiteral("Overzicht Grootboekrekeningen"));
    // The failure text begins with a fixed line; the rest of it is not checked.
    EXPECT_TRUE(meldingen.berichten[0].tekst.startsWith(QStringLiteral("De lijst kan niet worden gelezen.\n")));
    EXPECT_EQ(lijst->DBGrid1->Aantal_Rijen(), 4);

    // A list: a message, and the open picker keeps its list and tag.
    BTWcode::Vullen_BTWCodes(bank, QStringLiteral("B1"));
    // The failed VAT request adds a second message titled with its own caption and does not take
    // over the picker.
    ASSERT_EQ(meldingen.berichten.size(), 2);
    EXPECT_EQ(meldingen.berichten[1].titel, QStringLiteral("Overzicht BTW Codes"));
    EXPECT_EQ(frmList::Open(), lijst);
    EXPECT_EQ(lijst->Tag(), QStringLiteral("frmBankboekG1"));
}

}  // namespace
