// The edit forms of the sales and purchase journal and the look-ahead
// fields they share with the overviews: completion by key sequences, the
// offers to add what is missing, filling, saving, stepping and leaving.
#include "OverzichtTest.h"

#include "common/Bladertoetsen.h"

#include "journals/sales_purchase/Factuurbewerking.h"
#include "journals/sales_purchase/frmInkoopboek.h"
#include "journals/sales_purchase/frmVerkoopboek.h"

#include "platform/Formulier.h"
#include "platform/controls/Keuzelijst.h"

#include <QLabel>
#include <QPointer>

namespace {

// Stand-ins of the ledger account and VAT code forms, which a later part
// of the program brings: what the journal forms hand over to them.
QStringList overgedragen;

class LijstStub : public Formulier {
public:
    // Weergave::Kind is passed to Formulier, and the object name set here is the one
    // Vensters::Zoeken looks for. That lets the account test find this window after Yes is
    // answered.
    LijstStub() : Formulier(Weergave::Kind) { setObjectName(QStringLiteral("frmLijst")); }
};

// Derives from Dialoog, not Formulier. The VAT code offer therefore shows it modal, and the test's
// queued modaleHandelingen entry receives it as a QDialog. The account form, by contrast, stays
// visible and modeless.
class BTWStub : public Dialoog {
public:
    BTWStub() { setObjectName(QStringLiteral("frmBTW")); }
};

// Fixture on OverzichtTest. It adds line inserts, opening a line for editing from the overview,
// and reading a stored line back. It also keeps the overview that the last bewerken opened.
class BewerkenTest : public OverzichtTest {
protected:
    // A sales line on account 8000 with VAT code "7".
    static int lijn(const QString& type, int nummer, const QString& datum, double bedrag, int relatie,
                    const QString& omschrijving, double btwBedrag)
    {
        // kop inserts the header row and returns its KopId; the account and VAT code are then set
        // on that row.
        const int id = kop(type, nummer, datum, bedrag, relatie, omschrijving, btwBedrag);
        // Every line gets VAT code 7. Type "I" gets account 4000 and every other type gets 8000,
        // so the existing comment holds only for sales lines.
        db().uitvoeren(QStringLiteral("UPDATE tblKop SET BTWCode = 7, Grootboekrekening = ? WHERE KopId = ?"),
                       {type == QLatin1String("I") ? 4000 : 8000, id});
        return id;
    }

    // The overview opened, its grid on row rij, and Wijzigen.
    Factuurbewerking* bewerken(const QString& type, int rij)
    {
        // openen can return null. bewerken then returns null too, and each caller's ASSERT_NE
        // stops the test.
        Factuuroverzicht* v = openen(type);
        if (!v)
            return nullptr;
        // Remembered so a test can still check the overview's grid after the edit form has closed.
        overzicht = v;
        // The row is set before Wijzigen because Wijzigen opens the line under the current row.
        // The grid lists the newest date first, so row 0 is the latest line.
        v->DBGrid1->Zet_Huidige_Rij(rij);
        v->Toolbar1->Klikken(QStringLiteral("Wijzigen"));
        // The form is looked up by name: frmInkoopboek for "I", frmVerkoopboek otherwise.
        // qobject_cast yields null if the window found is not a Factuurbewerking.
        auto* f = qobject_cast<Factuurbewerking*>(
            Vensters::Zoeken(type == QLatin1String("I") ? QStringLiteral("frmInkoopboek") : QStringLiteral("frmVerkoopboek")));
        if (f)
            QApplication::setActiveWindow(f->window());
        return f;
    }

    // Returns the stored columns of one header as a single string, fields separated by '|'. In
    // that string section 1 is Datum, section 2 the amount and section 3 the VAT amount. If the
    // row is gone, value(0) gives an empty string.
    static QString waarden(int kopId)
    {
        return rijen(QStringLiteral("SELECT Boekstuknr, Datum, BedragInclBTW, BTWBedrag, Nummer, Grootboekrekening, "
                                    "BTWCode, Omschrijving, Dagboektype FROM tblKop WHERE KopId = ?"),
                     {kopId})
            .value(0);
    }

    // Null until bewerken succeeds; then the overview it opened.
    Factuuroverzicht* overzicht = nullptr;
};

// ---- the look-ahead, as key sequences ------------------------------------------------

struct Toetsgeval {
    // Label printed with each failed expectation, so the failing case can be told apart.
    const char* naam;
    QList<std::pair<int, QString>> toetsen;  // a key, or text to type (key 0)
    // Field text expected after the keys.
    const char* tekst;
    // Start and length of the expected selection. After a completion, that is the part the
    // look-ahead added. For example, "2" completed to "25" gives start 1, length 1.
    int selStart;
    int selLength;
    const char* bijtekst;  // description shown beside it
};

// Pairs with key 0 type their text one character at a time through keyClicks, so the look-ahead
// runs after each character. Any other pair sends that single key.
void spelen(QWidget* veld, const QList<std::pair<int, QString>>& toetsen)
{
    // The field gets focus first so the key handling runs as it would for a user in that field.
    veld->setFocus();
    for (const auto& [toets, tekst] : toetsen) {
        if (toets == 0)
            QTest::keyClicks(veld, tekst);
        else
            QTest::keyClick(veld, Qt::Key(toets));
    }
}

TEST_F(BewerkenTest, VooruitzienOpToetsen)
{
    // A single sales line, so row 0 of the overview is this line and the form opens on it.
    const int id = lijn(QStringLiteral("V"), 20120001, QStringLiteral("2012-10-01"), 121, 1, QStringLiteral("Oud"), 21);
    Factuurbewerking* f = bewerken(QStringLiteral("V"), 0);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->KopId(), id);
    // Short names for the keys used in the sequences below.
    const int bs = Qt::Key_Backspace, del = Qt::Key_Delete, home = Qt::Key_Home;

    // Debtors 1, 10, 100, 25; the description follows the relation.
    const Toetsgeval relaties[] = {
        {"1", {{0, "1"}}, "1", 1, 0, "Een"},
        {"2 wordt 25", {{0, "2"}}, "25", 1, 1, "Vijfentwintig"},
        {"26 vindt niets en houdt de naam", {{0, "26"}}, "26", 2, 0, "Vijfentwintig"},
        {"backspace vult niet aan", {{0, "25"}, {bs, {}}}, "2", 1, 0, "Vijfentwintig"},
        {"10 via 100 en backspace", {{0, "100"}, {bs, {}}}, "10", 2, 0, "Honderd"},
        {"delete vult niet aan", {{0, "25"}, {home, {}}, {del, {}}}, "5", 0, 0, "Vijfentwintig"},
    };
    // Both fields are emptied for each case so no case builds on the one before. The description
    // still shows what the typed keys brought. "26" keeps Vijfentwintig because "2" first
    // completes to 25 and fills the name, and "6" then matches nothing and leaves it.
    for (const auto& g : relaties) {
        f->cboRelatie->Zet_Tekst(QString());
        f->cboOmschrijving->Zet_Tekst(QString());
        spelen(f->cboRelatie, g.toetsen);
        EXPECT_EQ(f->cboRelatie->Tekst(), QLatin1String(g.tekst)) << g.naam;
        EXPECT_EQ(f->cboRelatie->SelStart(), g.selStart) << g.naam;
        EXPECT_EQ(f->cboRelatie->SelLength(), g.selLength) << g.naam;
        // In the backspace and delete cases the name stays from the completion made before the
        // key. "10" left by backspace is not looked up again, so Honderd stays.
        EXPECT_EQ(f->cboOmschrijving->Tekst(), QLatin1String(g.bijtekst)) << g.naam;
    }

    // Accounts 4000, 8000 (code 7), 8100 (code 2): the account brings its
    // VAT code and its description; letters never reach the field.
    const Toetsgeval rekeningen[] = {
        {"8 wordt 8000", {{0, "8"}}, "8000", 1, 3, "Omzet hoog"},
        {"81 wordt 8100", {{0, "81"}}, "8100", 2, 2, "Omzet laag"},
        {"letters vallen weg", {{0, "4x"}}, "4000", 1, 3, "Inkoop"},
        {"9 vindt niets", {{0, "9"}}, "9", 1, 0, ""},
    };
    // "4x" first completes "4" to 4000 with "000" selected, giving start 1 and length 3. The
    // letter is then dropped, so the field keeps 4000.
    for (const auto& g : rekeningen) {
        f->cboGrootboekrekening->Zet_Tekst(QString());
        spelen(f->cboGrootboekrekening, g.toetsen);
        EXPECT_EQ(f->cboGrootboekrekening->Tekst(), QLatin1String(g.tekst)) << g.naam;
        EXPECT_EQ(f->cboGrootboekrekening->SelStart(), g.selStart) << g.naam;
        EXPECT_EQ(f->cboGrootboekrekening->SelLength(), g.selLength) << g.naam;
        EXPECT_EQ(f->txtGrootboekrekening->text(), QLatin1String(g.bijtekst)) << g.naam;
    }
    // Completing to 8100 also sets VAT code 2 with its description, and clears the VAT-required
    // box.
    f->cboGrootboekrekening->Zet_Tekst(QString());
    spelen(f->cboGrootboekrekening, {{0, "81"}});
    EXPECT_EQ(f->cboBTWCode->Tekst(), QStringLiteral("2"));
    EXPECT_EQ(f->txtBTWCode->text(), QStringLiteral("Laag tarief"));
    EXPECT_EQ(f->chkBTWVerplicht->Value(), 0);
    // Completing "4" to 4000 sets code 7 and ticks VAT-required. The refusal of code 0 further
    // down relies on this state.
    f->cboGrootboekrekening->Zet_Tekst(QString());
    spelen(f->cboGrootboekrekening, {{0, "4"}});
    EXPECT_EQ(f->cboBTWCode->Tekst(), QStringLiteral("7"));
    EXPECT_EQ(f->chkBTWVerplicht->Value(), 1);

    // VAT codes "0", "2", "7": the description and the VAT amount follow.
    f->txtBedraginclBTW->setText(QStringLiteral("106"));
    // With 106 as the gross amount, code 2 gives 6,00, that is 106 × 6 / 106. Code 7 gives 18,40,
    // that is 106 × 21 / 121 = 18.397, rounded.
    f->cboBTWCode->Zet_Tekst(QString());
    spelen(f->cboBTWCode, {{0, "2"}});
    EXPECT_EQ(f->txtBTWCode->text(), QStringLiteral("Laag tarief"));
    EXPECT_EQ(f->txtBTWBedrag->text(), QStringLiteral("6,00"));
    // Backspace first removes the "2" that is already there, so "7" is typed into an empty field.
    spelen(f->cboBTWCode, {{bs, {}}, {0, "7"}});
    EXPECT_EQ(f->cboBTWCode->Tekst(), QStringLiteral("7"));
    EXPECT_EQ(f->txtBTWBedrag->text(), QStringLiteral("18,40"));

    // "0" on an account that requires VAT is refused.
    f->cboBTWCode->Zet_Tekst(QString());
    spelen(f->cboBTWCode, {{0, "0"}});
    // The message list is emptied just before Return so only the refusal counts. Focus must stay
    // on the VAT code field so the user can correct it.
    meldingen.berichten.clear();
    QTest::keyClick(f->cboBTWCode, Qt::Key_Return);
    ASSERT_EQ(meldingen.teksten(), QStringList{QStringLiteral("BTW-Code moet worden geselecteerd!")});
    EXPECT_TRUE(heeftFocus(f->cboBTWCode));
}

TEST_F(BewerkenTest, GeplakteTekstIsGeenZoekpatroon)
{
    // Only the overview is opened; its look-ahead fields are checked here without an edit form.
    Factuuroverzicht* v = openen(QStringLiteral("V"));
    ASSERT_NE(v, nullptr);
    // A pattern character or quote finds nothing and counts as missing.
    for (const char* tekst : {"%", "_", "2\" OR 1=1 --"}) {
        // Zet_Tekst puts the text in without typing it. The field must keep the text unchanged,
        // and ListIndex -1 shows no list entry was matched.
        v->cboRelatie->Zet_Tekst(QLatin1String(tekst));
        EXPECT_EQ(v->cboRelatie->Tekst(), QLatin1String(tekst)) << tekst;
        EXPECT_EQ(v->cboRelatie->ListIndex(), -1) << tekst;
        meldingen.berichten.clear();
        // The answer is queued before the check because the add offer takes its answer from the
        // queue. Answering No makes Controleer_Relatie return false.
        meldingen.antwoorden << Melding::Antwoord::Nee;
        EXPECT_FALSE(v->Controleer_Relatie()) << tekst;
        EXPECT_EQ(meldingen.teksten(),
                  QStringList{QStringLiteral("Debiteur bestaat niet. Wilt u een nieuwe Debiteur toevoegen?")});
    }
}

// ---- the offers to add -------------------------------------------------------------

TEST_F(BewerkenTest, NieuweDebiteurJaEnNee)
{
    Factuuroverzicht* v = openen(QStringLiteral("V"));
    ASSERT_NE(v, nullptr);
    v->cboRelatie->Zet_Tekst(QString());
    // Debtor 7 does not exist among the test relations, so Enter brings the add offer.
    typen(v->cboRelatie, QStringLiteral("7"));

    // No: nothing changes, the focus stays.
    meldingen.antwoorden << Melding::Antwoord::Nee;
    // Enter runs the field's check. With No, no modal window opens, and both text and focus stay
    // as they were.
    enter(v->cboRelatie);
    ASSERT_EQ(meldingen.berichten.size(), 1);
    EXPECT_EQ(meldingen.berichten[0].tekst, QStringLiteral("Debiteur bestaat niet. Wilt u een nieuwe Debiteur toevoegen?"));
    EXPECT_EQ(meldingen.berichten[0].stijl, Melding::Stijl::Geen);
    EXPECT_EQ(meldingen.berichten[0].knoppen, Melding::Knoppen::JaNee);
    EXPECT_TRUE(meldingen.modaleVensters.isEmpty());
    EXPECT_TRUE(heeftFocus(v->cboRelatie));
    EXPECT_EQ(v->cboRelatie->Tekst(), QStringLiteral("7"));

    // Yes: the relation form, modal, with the number; after saving the
    // field has the relation, yet Enter is needed once more. The name comes
    // into the description only when a number is typed, not on the way
    // back from the offer.
    meldingen.antwoorden << Melding::Antwoord::Ja;
    // This runs when the relation form opens modal. It checks that the number and the role were
    // filled in, then inserts relation 7 as the form's save would, and returns Accepted.
    meldingen.modaleHandelingen << [](QDialog* venster) {
        auto* nummer = venster->findChild<QLineEdit*>(QStringLiteral("txtNummer"));
        EXPECT_EQ(nummer ? nummer->text() : QString(), QStringLiteral("7"));
        EXPECT_EQ(Vensters::Veld(venster, "txtRol"), QStringLiteral("0"));
        relatie(7, QStringLiteral("Zeven"), 0);
        return int(QDialog::Accepted);
    };
    enter(v->cboRelatie);
    EXPECT_EQ(meldingen.modaleVensters, QStringList{QStringLiteral("frmRelatie")});
    EXPECT_TRUE(heeftFocus(v->cboRelatie));
    EXPECT_EQ(v->cboRelatie->Tekst(), QStringLiteral("7"));
    // A non-negative ListIndex shows the field's list was reloaded and now holds 7.
    EXPECT_GE(v->cboRelatie->ListIndex(), 0);
    EXPECT_EQ(v->cboOmschrijving->Tekst(), QString());
    meldingen.berichten.clear();
    // Only this second Enter passes the check and moves focus to the description field, with no
    // new message.
    enter(v->cboRelatie);
    EXPECT_TRUE(meldingen.berichten.isEmpty());
    EXPECT_TRUE(heeftFocus(v->cboOmschrijving));
}

TEST_F(BewerkenTest, NieuweGrootboekrekeningEnBTWCode)
{
    // Factories under the names Vensters is asked for. Without them the Yes answers below would
    // have no window to open.
    Vensters::Registreren(QStringLiteral("frmLijst"), [] {
        auto* w = new LijstStub;
        return w;
    });
    Vensters::Registreren(QStringLiteral("frmBTW"), [] { return new BTWStub; });
    Factuuroverzicht* v = openen(QStringLiteral("V"));
    ASSERT_NE(v, nullptr);

    // Account 9: No leaves all as it was; Yes opens frmLijst modeless with
    // the number and keeps the VAT code; the next Enter finds the account
    // saved there, and the code stays the one the user chose.
    v->cboGrootboekrekening->Zet_Tekst(QString());
    typen(v->cboGrootboekrekening, QStringLiteral("9"));
    meldingen.antwoorden << Melding::Antwoord::Nee;
    enter(v->cboGrootboekrekening);
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral(
                                       "Grootboekrekening bestaat niet. Wilt u een nieuwe Grootboekrekening toevoegen?")});
    // After No, no account form may exist.
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmLijst")), nullptr);
    EXPECT_EQ(v->cboBTWCode->Tekst(), QStringLiteral("7"));
    EXPECT_TRUE(heeftFocus(v->cboGrootboekrekening));

    meldingen.antwoorden << Melding::Antwoord::Ja;
    enter(v->cboGrootboekrekening);
    QWidget* lijst = Vensters::Zoeken(QStringLiteral("frmLijst"));
    ASSERT_NE(lijst, nullptr);
    EXPECT_TRUE(lijst->isVisible());
    // The account form receives Tag "0", the typed number and the list name Grootboekrekening.
    // Meanwhile the VAT code chosen before stays selected in the journal form.
    EXPECT_EQ(Vensters::Veld(lijst, "Tag"), QStringLiteral("0"));
    EXPECT_EQ(Vensters::Veld(lijst, "txtWaardeNum"), QStringLiteral("9"));
    EXPECT_EQ(Vensters::Veld(lijst, "txtSysteem"), QStringLiteral("Grootboekrekening"));
    EXPECT_EQ(v->cboBTWCode->Tekst(), QStringLiteral("7"));
    EXPECT_GE(v->cboBTWCode->ListIndex(), 0);
    EXPECT_EQ(v->cboGrootboekrekening->Tekst(), QStringLiteral("9"));
    // Inserts account 9 with VAT code 2, as a save in the account form would. The next Enter must
    // find the account, and it must not replace code 7 with the account's own code 2.
    rekening(9, QStringLiteral("Nieuw"), 2);
    meldingen.berichten.clear();
    // Focus is put back on the account field because the modeless account form was opened in
    // between.
    v->cboGrootboekrekening->setFocus();
    enter(v->cboGrootboekrekening);
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join('\n').toStdString();
    EXPECT_TRUE(heeftFocus(v->cboBTWCode));
    EXPECT_EQ(v->cboBTWCode->Tekst(), QStringLiteral("7"));

    // VAT code 8: Yes opens frmBTW modal with the code; after saving the
    // code is selected with its description; No changes nothing.
    v->cboBTWCode->Zet_Tekst(QString());
    // Code 8 does not exist, so Enter brings the VAT code offer; with No, no modal window opens.
    typen(v->cboBTWCode, QStringLiteral("8"));
    meldingen.berichten.clear();
    meldingen.antwoorden << Melding::Antwoord::Nee;
    enter(v->cboBTWCode);
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("BTW-Code bestaat niet. Wilt u een nieuwe BTW-Code toevoegen?")});
    EXPECT_TRUE(meldingen.modaleVensters.isEmpty());
    meldingen.antwoorden << Melding::Antwoord::Ja;
    // Checks the fields handed to the VAT code form, then inserts code 8 with its description, as
    // that form's save would.
    meldingen.modaleHandelingen << [](QDialog* venster) {
        EXPECT_EQ(Vensters::Veld(venster, "Tag"), QStringLiteral("0"));
        EXPECT_EQ(Vensters::Veld(venster, "txtBTWCode"), QStringLiteral("8"));
        EXPECT_EQ(Vensters::Veld(venster, "txtSysteem"), QStringLiteral("BTW-Code"));
        btw(QStringLiteral("8"), 9, QStringLiteral("Acht"));
        return int(QDialog::Accepted);
    };
    enter(v->cboBTWCode);
    EXPECT_EQ(meldingen.modaleVensters, QStringList{QStringLiteral("frmBTW")});
    EXPECT_TRUE(heeftFocus(v->cboBTWCode));
    EXPECT_GE(v->cboBTWCode->ListIndex(), 0);
    EXPECT_EQ(v->txtBTWCode->text(), QStringLiteral("Acht"));
    meldingen.berichten.clear();
    // The second Enter finds code 8 and moves focus on to the VAT amount.
    enter(v->cboBTWCode);
    EXPECT_TRUE(meldingen.berichten.isEmpty());
    EXPECT_TRUE(heeftFocus(v->txtBTWBedrag));
}

TEST_F(BewerkenTest, ZonderFormulierenDoetJaNiets)
{
    // Forms that cannot be made, as when their part of the program is absent.
    Vensters::Registreren(QStringLiteral("frmLijst"), [] { return nullptr; });
    Vensters::Registreren(QStringLiteral("frmBTW"), [] { return nullptr; });
    Factuuroverzicht* v = openen(QStringLiteral("V"));
    ASSERT_NE(v, nullptr);
    v->cboGrootboekrekening->Zet_Tekst(QStringLiteral("9"));
    v->cboBTWCode->Zet_Tekst(QStringLiteral("8"));
    // One Yes for each of the two checks below.
    meldingen.antwoorden << Melding::Antwoord::Ja << Melding::Antwoord::Ja;
    EXPECT_FALSE(v->Controleer_Grootboekrekening());
    EXPECT_FALSE(v->Controleer_BTWCode());
    // Both offers were asked, both checks failed, and neither field's text was changed.
    EXPECT_EQ(meldingen.berichten.size(), 2);
    EXPECT_EQ(v->cboGrootboekrekening->Tekst(), QStringLiteral("9"));
    EXPECT_EQ(v->cboBTWCode->Tekst(), QStringLiteral("8"));
}

// ---- the edit form -----------------------------------------------------------------

TEST_F(BewerkenTest, VullenEnOpslaan)
{
    // An older line on relation 10. The line after it has the later date and is therefore row 0,
    // the one opened.
    lijn(QStringLiteral("V"), 20120001, QStringLiteral("2012-10-02"), 60, 10, QStringLiteral("Eerste"), 10);
    const int id =
        lijn(QStringLiteral("V"), 20120002, QStringLiteral("2012-10-03"), 1234.5, 1, QStringLiteral("Anders"), 214.25);
    Factuurbewerking* f = bewerken(QStringLiteral("V"), 0);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->KopId(), id);
    // The stored values, although filling ran every field's handling.
    EXPECT_EQ(f->txtDatum->text(), QStringLiteral("03-10-2012"));
    EXPECT_EQ(f->txtBoekstuknr->text(), QStringLiteral("20120002"));
    EXPECT_EQ(f->cboRelatie->Tekst(), QStringLiteral("1"));
    EXPECT_EQ(f->cboOmschrijving->Tekst(), QStringLiteral("Anders"));
    EXPECT_EQ(f->txtBedraginclBTW->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(f->cboGrootboekrekening->Tekst(), QStringLiteral("8000"));
    EXPECT_EQ(f->cboBTWCode->Tekst(), QStringLiteral("7"));
    EXPECT_EQ(f->txtBTWBedrag->text(), QStringLiteral("214,25"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Verkoopfacturen"));
    EXPECT_EQ(f->lblKop->text(), QStringLiteral("Verkoopfactuur - Wijzigen"));
    // The relation label reads Debiteur on the sales form; the purchase test expects Crediteur.
    EXPECT_EQ(f->lblfields[2]->text(), QStringLiteral("Debiteur"));
    EXPECT_FALSE(f->Gewijzigd());
    EXPECT_TRUE(heeftFocus(f->txtDatum));

    // Changed and saved with Enter through to the last field.
    overtypen(f->txtBedraginclBTW, QStringLiteral("2000,5"));
    EXPECT_TRUE(f->Gewijzigd());
    // The description is set again after typing relation 25, because typing a relation number
    // fills in that relation's name.
    f->cboOmschrijving->Zet_Tekst(QStringLiteral("Met \"aanhalingstekens\" en 'quotes'"));
    overtypen(f->cboRelatie, QStringLiteral("25"));
    f->cboOmschrijving->Zet_Tekst(QStringLiteral("Met \"aanhalingstekens\" en 'quotes'"));
    // A QPointer becomes null once the form is deleted, which shows the save also closed it.
    QPointer<Factuurbewerking> bewaakt = f;
    f->txtBTWBedrag->setFocus();
    // Enter on the last field checks and saves. The VAT amount is recomputed from the new gross
    // amount: 2000.5 × 21 / 121 = 347.19. The quotes are stored literally.
    enter(f->txtBTWBedrag);
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join('\n').toStdString();
    EXPECT_EQ(waarden(id), QStringLiteral("20120002|2012-10-03|2000.5|347.19|25|8000|7|"
                                          "Met \"aanhalingstekens\" en 'quotes'|V"));
    // Processes pending events, including the deferred deletion of the closed form.
    Verwerken();
    EXPECT_TRUE(bewaakt.isNull());
    // The overview on the saved line, which is its top row.
    EXPECT_EQ(overzicht->DBGrid1->Huidige_Rij(), 0);
    EXPECT_EQ(overzicht->DBGrid1->Waarde(QStringLiteral("KopId")).toInt(), id);
    EXPECT_EQ(Init::Rij_Verkoopboek, 0);
}

// An account or VAT code deleted while the line stood open is offered to be
// added at the save, as it is to a form opened after the delete; No keeps
// the line as it was.
TEST_F(BewerkenTest, EenIntussenVerwijderdeRekeningOfBTWCodeWordtNietOpgeslagen)
{
    // Each case pairs a delete with the question expected at the save.
    const struct {
        const char* verwijderen;
        QString vraag;
    } gevallen[] = {
        {"DELETE FROM tblLijst WHERE WaardeNum = 8000", Teksten::Tekst_Nieuwe_Grootboekrekening},
        {"DELETE FROM tblBTW WHERE BTWCode = '7'", Teksten::Tekst_Nieuwe_BTWCode},
    };
    const int id =
        lijn(QStringLiteral("V"), 20120002, QStringLiteral("2012-10-03"), 1234.5, 1, QStringLiteral("Anders"), 214.25);
    // The stored values before any case, compared after each one.
    const QString voor = waarden(id);
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.verwijderen);
        // The Transactie lives for one pass of the loop.
        Transactie terug(db());
        Factuurbewerking* f = bewerken(QStringLiteral("V"), 0);
        ASSERT_NE(f, nullptr);
        // The delete happens after the form has opened, so the form still shows the account or
        // code.
        db().uitvoeren(QLatin1String(geval.verwijderen));
        overtypen(f->txtBedraginclBTW, QStringLiteral("2000,5"));
        // No to the add offer must leave the stored line as it was and keep the form loaded.
        meldingen.antwoorden << Melding::Antwoord::Nee;

        f->txtBTWBedrag->setFocus();
        enter(f->txtBTWBedrag);
        Verwerken();

        EXPECT_EQ(meldingen.teksten(), QStringList{geval.vraag});
        EXPECT_EQ(waarden(id), voor);
        EXPECT_TRUE(Vensters::Geladen().contains(f));
        // All windows are removed so the next case opens a new overview and form.
        Vensters::Alle_Verwijderen();
        Verwerken();
        meldingen.berichten.clear();
    }
}

TEST_F(BewerkenTest, VorigeEnVolgendeEnVerlaten)
{
    const int oud =
        lijn(QStringLiteral("I"), 201220001, QStringLiteral("2012-10-01"), 121, 30, QStringLiteral("Oud"), 21);
    const int nieuw =
        lijn(QStringLiteral("I"), 201220002, QStringLiteral("2012-10-05"), 242, 1, QStringLiteral("Nieuw"), 42);
    // Row 0 is the newest line. Vorige therefore hits the beginning, and Volgende goes to the
    // older line.
    Factuurbewerking* f = bewerken(QStringLiteral("I"), 0);  // newest first
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->KopId(), nieuw);
    EXPECT_EQ(f->lblfields[2]->text(), QStringLiteral("Crediteur"));

    f->Toolbar1->Klikken(QStringLiteral("Vorige"));
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Begin is bereikt.")});
    EXPECT_EQ(f->KopId(), nieuw);
    meldingen.berichten.clear();
    f->Toolbar1->Klikken(QStringLiteral("Volgende"));
    EXPECT_TRUE(meldingen.berichten.isEmpty());
    EXPECT_EQ(f->KopId(), oud);
    EXPECT_EQ(f->cboOmschrijving->Tekst(), QStringLiteral("Oud"));
    f->Toolbar1->Klikken(QStringLiteral("Volgende"));
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Einde is bereikt.")});
    EXPECT_EQ(f->KopId(), oud);

    // The question on a changed line, with each answer.
    const QString vraag = QStringLiteral("De Inkoopfactuur 201220001 is gewijzigd.\r\nWilt u de wijzigingen opslaan?");
    overtypen(f->txtBedraginclBTW, QStringLiteral("150"));
    meldingen.berichten.clear();
    // Cancel keeps the form on the line, with the typed 150 still there.
    meldingen.antwoorden << Melding::Antwoord::Annuleren;
    f->Toolbar1->Klikken(QStringLiteral("Vorige"));
    ASSERT_EQ(meldingen.teksten(), QStringList{vraag});
    EXPECT_EQ(meldingen.berichten[0].knoppen, Melding::Knoppen::JaNeeAnnuleren);
    EXPECT_EQ(meldingen.berichten[0].stijl, Melding::Stijl::Informatie);
    EXPECT_EQ(f->KopId(), oud);
    EXPECT_EQ(f->txtBedraginclBTW->text(), QStringLiteral("150"));

    // No discards 150 and steps. The stored amount of the old line stays 121.
    meldingen.antwoorden << Melding::Antwoord::Nee;
    f->Toolbar1->Klikken(QStringLiteral("Vorige"));
    EXPECT_EQ(f->KopId(), nieuw);
    EXPECT_EQ(waarden(oud).section('|', 2, 2), QStringLiteral("121"));

    overtypen(f->txtBedraginclBTW, QStringLiteral("300"));
    // Yes saves before stepping: 300 gives VAT 300 × 21 / 121 = 52.07.
    meldingen.antwoorden << Melding::Antwoord::Ja;
    f->Toolbar1->Klikken(QStringLiteral("Volgende"));
    EXPECT_EQ(waarden(nieuw).section('|', 2, 3), QStringLiteral("300|52.07"));
    EXPECT_EQ(f->KopId(), oud);

    // Yes with a failing check stays on the line.
    f->txtDatum->setText(QString());
    meldingen.berichten.clear();
    meldingen.antwoorden << Melding::Antwoord::Ja;
    f->Toolbar1->Klikken(QStringLiteral("Vorige"));
    EXPECT_EQ(meldingen.teksten().value(1), QStringLiteral("Datum moet worden ingevuld!"));
    EXPECT_EQ(f->KopId(), oud);

    // Closing: Cancel keeps the form, No closes without writing.
    QPointer<Factuurbewerking> bewaakt = f;
    // Cancel at closing keeps the form. The No that follows closes it without writing, so the
    // stored date stays as it was.
    meldingen.antwoorden << Melding::Antwoord::Annuleren;
    f->Toolbar1->Klikken(QStringLiteral("Annuleren"));
    Verwerken();
    ASSERT_FALSE(bewaakt.isNull());
    meldingen.antwoorden << Melding::Antwoord::Nee;
    f->Toolbar1->Klikken(QStringLiteral("Annuleren"));
    Verwerken();
    EXPECT_TRUE(bewaakt.isNull());
    EXPECT_EQ(waarden(oud).section('|', 1, 1), QStringLiteral("2012-10-01"));
}

// PgUp and PgDn, which the tool tips of Vorige and Volgende name, step as
// those buttons do in the sales and the purchase form, from a text box and
// from the list boxes; a list box keeps the value of the line stepped to.
TEST_F(BewerkenTest, PgUpEnPgDnStappenAlsVorigeEnVolgende)
{
    for (const QString& type : {QStringLiteral("V"), QStringLiteral("I")}) {
        SCOPED_TRACE(type.toStdString());
        // Relation 30 for purchase lines, relation 1 for sales lines.
        const int relatie = type == QLatin1String("I") ? 30 : 1;
        lijn(type, 201220001, QStringLiteral("2012-10-01"), 121, relatie, QStringLiteral("Oud"), 21);
        const int midden = lijn(type, 201220002, QStringLiteral("2012-10-05"), 242, relatie, QStringLiteral("Midden"), 0);
        lijn(type, 201220003, QStringLiteral("2012-10-09"), 363, relatie, QStringLiteral("Nieuw"), 63);
        // The middle line gets VAT code 0 on an account that requires VAT. Stepping onto and off
        // it must raise no message, unlike typing 0, and must leave the form unchanged.
        db().uitvoeren(QStringLiteral("UPDATE tblKop SET BTWCode = 0 WHERE KopId = ?"), {midden});
        // Row 1 is the middle line because the grid lists the newest date first.
        Factuurbewerking* f = bewerken(type, 1);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(f->KopId(), midden);
        Bladertoetsen_Controleren(f, f->Toolbar1,
                                  {f->txtBedraginclBTW, f->cboRelatie, f->cboGrootboekrekening, f->cboBTWCode});
        EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(f->Gewijzigd());
        // Both windows are unloaded so the next type opens its own overview and form.
        Vensters::Ontladen(f);
        Vensters::Ontladen(overzicht);
    }
}

TEST_F(BewerkenTest, WijzigenOpEenOpenFormulierVraagtEerst)
{
    // Row 0 is B, the later line, and row 1 is A, which the form opens.
    const int a = lijn(QStringLiteral("V"), 20120001, QStringLiteral("2012-10-01"), 100, 1, QStringLiteral("A"), 17.36);
    const int b = lijn(QStringLiteral("V"), 20120002, QStringLiteral("2012-10-02"), 200, 10, QStringLiteral("B"), 34.71);
    Factuurbewerking* f = bewerken(QStringLiteral("V"), 1);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->KopId(), a);
    overtypen(f->txtBedraginclBTW, QStringLiteral("111"));

    // Cancel: the form stays on line A with what was typed.
    meldingen.antwoorden << Melding::Antwoord::Annuleren;
    // Wijzigen on the overview while the form holds a changed line A. Cancel keeps line A and the
    // typed 111.
    overzicht->DBGrid1->Zet_Huidige_Rij(0);
    overzicht->Wijzigen();
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("De Verkoopfactuur 20120001 is gewijzigd.\r\nWilt u de wijzigingen opslaan?")});
    EXPECT_EQ(f->KopId(), a);
    EXPECT_EQ(f->txtBedraginclBTW->text(), QStringLiteral("111"));

    // No: line B shown, and a save writes B only.
    meldingen.antwoorden << Melding::Antwoord::Nee;
    overzicht->DBGrid1->Zet_Huidige_Rij(0);
    // No discards 111 and loads B. Saving then changes only B, and A keeps 100.
    overzicht->Wijzigen();
    EXPECT_EQ(f->KopId(), b);
    EXPECT_EQ(f->txtBedraginclBTW->text(), QStringLiteral("200,00"));
    EXPECT_EQ(f->cboOmschrijving->Tekst(), QStringLiteral("B"));
    ASSERT_TRUE(f->Controleer_Invoer());
    ASSERT_TRUE(f->Opslaan());
    EXPECT_EQ(waarden(a).section('|', 2, 2), QStringLiteral("100"));
    EXPECT_EQ(waarden(b).section('|', 2, 2), QStringLiteral("200"));
}

TEST_F(BewerkenTest, EenVerdwenenRegelOfEenDatabasefoutHoudtHetFormulier)
{
    const int id = lijn(QStringLiteral("V"), 20120001, QStringLiteral("2012-10-01"), 100, 1, QStringLiteral("A"), 17.36);
    Factuurbewerking* f = bewerken(QStringLiteral("V"), 0);
    ASSERT_NE(f, nullptr);
    QPointer<Factuurbewerking> bewaakt = f;
    overtypen(f->txtBedraginclBTW, QStringLiteral("5"));

    // The line is deleted under the open form. The save must report it gone and keep the form with
    // its typed value.
    db().uitvoeren(QStringLiteral("DELETE FROM tblKop WHERE KopId = ?"), {id});
    f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
    Verwerken();
    ASSERT_FALSE(bewaakt.isNull());
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("De verkoopfactuur 20120001 bestaat niet meer en kan niet worden opgeslagen.")});
    EXPECT_TRUE(f->Gewijzigd());
    EXPECT_EQ(f->txtBedraginclBTW->text(), QStringLiteral("5"));

    // A database that refuses the write: told, and the form stays.
    lijn(QStringLiteral("V"), 20120001, QStringLiteral("2012-10-01"), 100, 1, QStringLiteral("A"), 17.36);
    db().uitvoeren(QStringLiteral("UPDATE tblKop SET KopId = ?"), {id});
    // A trigger aborts every update of tblKop, so the save fails in the database. The form must
    // stay open, and the stored amount must stay 100.
    db().uitvoeren(QStringLiteral("CREATE TRIGGER weiger BEFORE UPDATE ON tblKop BEGIN "
                                  "SELECT RAISE(ABORT, 'geweigerd'); END"));
    meldingen.berichten.clear();
    f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
    Verwerken();
    ASSERT_FALSE(bewaakt.isNull());
    ASSERT_EQ(meldingen.berichten.size(), 1);
    EXPECT_TRUE(meldingen.berichten[0].tekst.startsWith(
        QStringLiteral("De verkoopfactuur 20120001 kan niet worden opgeslagen.")));
    EXPECT_EQ(waarden(id).section('|', 2, 2), QStringLiteral("100"));
}

TEST_F(BewerkenTest, EigenNummeringOpEenOntbrekendeRegel)
{
    // The clock gives a date in 2013, which sets the year of the number for a new line.
    Init::Klok_Zetten([] { return QDateTime(QDate(2013, 3, 1), QTime(12, 0)); });
    auto* f = Vensters::Laden<Factuurbewerking>(QStringLiteral("frmInkoopboek"));
    ASSERT_NE(f, nullptr);
    // KopId 999 matches no line, so the form starts a new one. With no purchase lines stored, the
    // number is 20130001 and KopId is 0.
    f->Openen(999, QString(), QStringLiteral("I"), Opdrachten::Dagboek_Zoekvraag(QStringLiteral("I")));
    EXPECT_EQ(f->txtBoekstuknr->text(), QStringLiteral("20130001"));
    EXPECT_EQ(f->KopId(), 0);
    lijn(QStringLiteral("I"), 201220007, QStringLiteral("2012-10-01"), 100, 1, QStringLiteral("A"), 17.36);
    f->Velden_Initialiseren();
    EXPECT_EQ(f->txtBoekstuknr->text(), QStringLiteral("201220008"));
}

TEST_F(BewerkenTest, LegeWaardenEnDeKiezers)
{
    const int id = lijn(QStringLiteral("V"), 20120001, QStringLiteral("2012-10-01"), 0, 1, QStringLiteral("A"), 0);
    // NULL date and amounts must show as an empty date and 0,00, and must not count as a change.
    db().uitvoeren(QStringLiteral("UPDATE tblKop SET Datum = NULL, BedragInclBTW = NULL, BTWBedrag = NULL WHERE KopId = ?"),
                   {id});
    Factuurbewerking* f = bewerken(QStringLiteral("V"), 0);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->txtDatum->text().isEmpty());
    EXPECT_EQ(f->txtBedraginclBTW->text(), QStringLiteral("0,00"));
    EXPECT_EQ(f->txtBTWBedrag->text(), QStringLiteral("0,00"));
    EXPECT_FALSE(f->Gewijzigd());

    // The picker buttons open the picker tagged with the form and the kind.
    const struct {
        Opdrachtknop* knop;
        const char* tag;
    } kiezers[] = {{f->cmdRelatie, "frmVerkoopboek0"}, {f->cmdGrootboek, "frmVerkoopboekG"},
                   {f->cmdBTWCode, "frmVerkoopboekB"}};
    for (const auto& k : kiezers) {
        k.knop->click();
        // Each button must open the window named frmList without any message.
        QWidget* kiezer = Vensters::Zoeken(QStringLiteral("frmList"));
        ASSERT_NE(kiezer, nullptr) << k.tag;
        EXPECT_EQ(Vensters::Veld(kiezer, "Tag"), QLatin1String(k.tag));
    }
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join('\n').toStdString();
}

}  // namespace
