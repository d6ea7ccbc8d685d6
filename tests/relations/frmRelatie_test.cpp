// The entry form of a debtor, creditor or administration: its checks, its
// saves, previous and next, and the question on leaving it.
#include "relations/RelatiesTest.h"

#include "common/Bladertoetsen.h"

#include "core/Relatie.h"
#include "data/Bank.h"
#include "platform/controls/Tekstvak.h"
#include "shell/MDIHoofd.h"
#include "shell/Opdrachten.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

namespace {

using Melding::Antwoord;

// The message expected when a creditor's account of nine or ten digits fails the eleven-proof.
// Under weights 9 down to 1, 123456789 sums to 9+16+21+24+25+24+21+16+9 = 165, which is 15 × 11,
// so it passes. 123456788 sums to 164 and fails. Seven digits count as a giro number and are not
// tested.
const QString elfproef = QStringLiteral("BankRekeningnummer is onjuist!\r\nHet voldoet niet aan de 11-proef.");
// The message expected for an entry that starts with NL but fails as an IBAN. The table has four
// such cases: wrong check digits, a changed last digit, 17 characters, and a digit where a bank
// letter belongs.
const QString ibanOnjuist = QStringLiteral(
    "IBAN is onjuist!\r\nEen Nederlands IBAN bestaat uit NL, 2 controlecijfers, 4 letters van de bank en 10 cijfers, "
    "en de controlecijfers moeten kloppen.");

// Tests go through the RelatiesTest helpers. These create rows with relatie(), open forms with
// formulier(), read rows with rijen() and relaties(), and queue or record messages in meldingen.
class frmRelatieTest : public RelatiesTest {
protected:
    // Looks a toolbar button up by its tag, so a test can tell which buttons a form shows.
    static bool knopZichtbaar(frmRelatie* f, const char* tag) { return f->Toolbar1->Knop(QLatin1String(tag))->isVisible(); }
};

// Calls Controleer_Invoer on its own for each row of the table. It checks the answer, the one
// message expected, and what the bank field holds afterwards.
TEST_F(frmRelatieTest, ControlesVanNummerEnBankrekening)
{
    // The numbers 10 and 20 are taken in different roles. Uniqueness holds within a role only, so
    // a debtor may take 20 and a creditor may take 10.
    relatie(0, 10, QStringLiteral("Debiteur tien"));
    relatie(1, 20, QStringLiteral("Crediteur twintig"));
    // In this table, rol 0 is a debtor, 1 a creditor and 3 an administration.
    const struct {
        int rol;
        const char* nummer;
        const char* bank;
        QString melding;  // "" when the input passes
        // The bank field's text after the check. It is emptied for a lone zero, replaced by the
        // statement number for a valid IBAN, and kept as typed otherwise.
        const char* bankNa;
    } gevallen[] = {
        {0, "", "", QStringLiteral("Nummer moet worden ingevuld!"), ""},
        {0, "   ", "", QStringLiteral("Nummer moet worden ingevuld!"), ""},
        {0, "10", "", QStringLiteral("Nummer is reeds aanwezig!"), ""},
        {0, "20", "", "", ""},  // a creditor's number
        {1, "10", "", "", ""},  // a debtor's number
        {1, "20", "", QStringLiteral("Nummer is reeds aanwezig!"), ""},
        {0, "1a", "", QStringLiteral("Nummer is onjuist!"), ""},  // pasted, not typed
        {0, "1234567890", "", QStringLiteral("Nummer is onjuist!"), ""},
        {3, "1", "", QStringLiteral("Nummer is reeds aanwezig!"), ""},
        {3, "0", "", QStringLiteral("Nummer is onjuist!"), ""},
        {3, "123456789", "", QStringLiteral("Nummer is onjuist!"), ""},
        {1, "30", "0", "", ""},  // a single zero is no account
        {1, "30", " 0 ", "", ""},
        {1, "30", "1234567", "", "1234567"},  // a giro number: no test
        {1, "30", "123456789", "", "123456789"},
        {1, "30", "123456788", elfproef, "123456788"},
        {1, "30", "1234567890", elfproef, "1234567890"},
        {1, "30", "12 345", QStringLiteral("BankRekeningnummer is onjuist!"), "12 345"},
        {0, "30", "123456788", "", "123456788"},  // a debtor's account is not checked
        // An IBAN becomes the number its statement lines carry; its check
        // digits stand in for the eleven-proof.
        {1, "30", "NL91ABNA0417164300", "", "417164300"},
        {1, "30", " nl91 abna 0417 1643 00 ", "", "417164300"},
        {1, "30", "NL20INGB0001234567", "", "1234567"},
        {1, "30", "NL23BUNQ2025123456", "", "2025123456"},
        {1, "30", "NL92ABNA0417164300", ibanOnjuist, "NL92ABNA0417164300"},  // check digits
        {1, "30", "NL91ABNA0417164301", ibanOnjuist, "NL91ABNA0417164301"},  // a typing error
        {1, "30", "NL91ABNA041716430", ibanOnjuist, "NL91ABNA041716430"},    // 17 characters
        {1, "30", "NL91ABN00417164300", ibanOnjuist, "NL91ABN00417164300"},  // a digit for a letter
    };
    for (const auto& geval : gevallen) {
        // Id "0" opens an empty form for a new relation, so each case is checked as an insert.
        frmRelatie* f = formulier(geval.rol, QStringLiteral("0"), QStringLiteral("Relatie"));
        f->txtNummer->setText(QLatin1String(geval.nummer));
        // A name is always filled in, so only the number or the bank field can make a case fail.
        f->txtNaam->setText(QStringLiteral("Naam"));
        f->txtBankrekeningnr->setText(QLatin1String(geval.bank));

        const bool goed = f->Controleer_Invoer();

        const QString wat = QStringLiteral("rol %1 nummer '%2' bank '%3'").arg(geval.rol).arg(geval.nummer, geval.bank);
        // The check succeeds exactly when no message is expected.
        EXPECT_EQ(goed, geval.melding.isEmpty()) << wat.toStdString();
        // At most one message appears per case. A bad number stops the check before the bank field
        // is looked at.
        EXPECT_EQ(meldingen.teksten(), geval.melding.isEmpty() ? QStringList() : QStringList{geval.melding})
            << wat.toStdString();
        // Each refusal is an information message carrying the program title.
        if (!meldingen.berichten.isEmpty()) {
            EXPECT_EQ(meldingen.berichten[0].stijl, Melding::Stijl::Informatie);
            EXPECT_EQ(meldingen.berichten[0].titel, Init::Programma_Titel);
        }
        // The form normalises the bank field while checking. For example, " nl91 abna 0417 1643 00
        // " ends as 417164300.
        EXPECT_EQ(f->txtBankrekeningnr->text(), QLatin1String(geval.bankNa)) << wat.toStdString();
        // Messages are cleared and windows removed so that nothing from this case carries over to
        // the next.
        meldingen.berichten.clear();
        Vensters::Alle_Verwijderen();
        Verwerken();
    }
}

// A new creditor may take a number that a debtor already uses.
TEST_F(frmRelatieTest, NieuweCrediteurEnDebiteurMetHetzelfdeNummer)
{
    relatie(0, 40, QStringLiteral("Debiteur"));
    frmRelatie* f = formulier(1, QStringLiteral("0"), QStringLiteral("Crediteuren"));
    // A new relation's form is titled "Toevoegen". It offers OpslaanNieuw and has no Vorige or
    // Volgende, because it is not yet part of any list.
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Crediteuren Toevoegen"));
    EXPECT_TRUE(knopZichtbaar(f, "OpslaanNieuw"));
    EXPECT_FALSE(knopZichtbaar(f, "Vorige"));
    EXPECT_FALSE(knopZichtbaar(f, "Volgende"));
    // The bank field is shown for a creditor.
    EXPECT_FALSE(f->txtBankrekeningnr->isHidden());

    f->txtNummer->setText(QStringLiteral("40"));
    // The double quotes in the name must reach the database unchanged.
    f->txtNaam->setText(QStringLiteral("Bakkerij \"De Zon\""));
    f->txtBankrekeningnr->setText(QStringLiteral("123456789"));
    // OpslaanSluiten saves and closes. No message may appear and the form must be gone.
    f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));

    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join('\n').toStdString();
    EXPECT_FALSE(geladen(f));
    // The cast turns the stored account into plain digits for the comparison. A new row gets a
    // creation date, no change date, and Klantnr 1.
    EXPECT_EQ(rijen(Init::Database_Administratie,
                    QStringLiteral("SELECT Nummer, Naam, Klantnr, CAST(Bankrekeningnr AS INTEGER), DatumNieuw, "
                                   "DatumWijz IS NULL FROM tblRelatie WHERE Rol = 1")),
              QStringList{QStringLiteral("40|Bakkerij \"De Zon\"|1|123456789|2013-03-05|1")});
    // The debtor with the same number is left as it was.
    EXPECT_EQ(relaties(0), QStringList{QStringLiteral("40|Debiteur")});
}

TEST_F(frmRelatieTest, OpslaanEnNieuwBlijftEenFormulierVoorNieuweRijen)
{
    // The bank field is hidden on a debtor's form.
    frmRelatie* f = formulier(0, QStringLiteral("0"), QStringLiteral("Debiteuren"));
    f->txtNummer->setText(QStringLiteral("1"));
    f->txtNaam->setText(QStringLiteral("Eerste"));
    f->txtBankrekeningnr->setText(QStringLiteral("999"));  // hidden for a debtor: never written
    // OpslaanNieuw saves and then empties the form for the next relation. The form still reports
    // itself as changed after that.
    f->Toolbar1->Klikken(QStringLiteral("OpslaanNieuw"));
    EXPECT_TRUE(f->txtNummer->text().isEmpty());
    EXPECT_TRUE(f->Gewijzigd());
    f->txtNummer->setText(QStringLiteral("2"));
    f->txtNaam->setText(QStringLiteral("Tweede"));
    f->Toolbar1->Klikken(QStringLiteral("OpslaanNieuw"));

    EXPECT_TRUE(geladen(f));
    // After two saves the form is still a form for new relations, not one editing the last row.
    EXPECT_FALSE(f->Bestaande_Relatie());
    EXPECT_EQ(relaties(0), (QStringList{QStringLiteral("1|Eerste"), QStringLiteral("2|Tweede")}));
    // No row gets an account, because the hidden field is never written for a debtor.
    EXPECT_EQ(rijen(Init::Database_Administratie, QStringLiteral("SELECT count(*) FROM tblRelatie WHERE "
                                                                 "Bankrekeningnr IS NOT NULL")),
              QStringList{QStringLiteral("0")});
}

TEST_F(frmRelatieTest, BestaandeCrediteurWijzigen)
{
    // The fourth argument is the bank account stored with the creditor.
    const int id = relatie(1, 20, QStringLiteral("Oud"), 123456789.0);
    relatie(1, 21, QStringLiteral("Ander"));
    frmRelatie* f = formulier(1, QString::number(id), QStringLiteral("Crediteuren"));

    // An existing relation's form is titled "Wijzigen", and the heading label repeats the title.
    // Straight after loading, the form counts as unchanged.
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Crediteuren Wijzigen"));
    EXPECT_EQ(f->lblKop->text(), f->windowTitle());
    EXPECT_EQ(f->txtNummer->text(), QStringLiteral("20"));
    EXPECT_EQ(f->txtNaam->text(), QStringLiteral("Oud"));
    EXPECT_EQ(f->txtBankrekeningnr->text(), QStringLiteral("123456789"));
    EXPECT_FALSE(f->Gewijzigd());
    // OpslaanNieuw is hidden when editing, and Vorige is offered.
    EXPECT_FALSE(knopZichtbaar(f, "OpslaanNieuw"));
    EXPECT_TRUE(knopZichtbaar(f, "Vorige"));

    // Another creditor's number is refused, its own number is kept.
    f->txtNummer->setText(QStringLiteral("21"));
    f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
    // The duplicate is refused and the form stays open with the typed values.
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Nummer is reeds aanwezig!")});
    f->txtNummer->setText(QStringLiteral("20"));
    f->txtNaam->setText(QStringLiteral("Nieuw"));
    // An emptied bank field is stored as NULL.
    f->txtBankrekeningnr->clear();
    f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));

    // Only the earlier refusal is recorded; the successful save adds no message.
    EXPECT_EQ(meldingen.berichten.size(), 1);
    EXPECT_FALSE(geladen(f));
    // Changing a row sets its change date.
    EXPECT_EQ(rijen(Init::Database_Administratie,
                    QStringLiteral("SELECT Nummer, Naam, Bankrekeningnr IS NULL, DatumWijz FROM tblRelatie "
                                   "WHERE RelatieId = ?"),
                    {id}),
              QStringList{QStringLiteral("20|Nieuw|1|2013-03-05")});
}

TEST_F(frmRelatieTest, EenIntussenVerwijderdeRelatieWordtNietOpgeslagen)
{
    const int id = relatie(0, 10, QStringLiteral("Weg"));
    frmRelatie* f = formulier(0, QString::number(id), QStringLiteral("Debiteuren"));
    // The row disappears while its form is open.
    Init::Database_Administratie.uitvoeren(QStringLiteral("DELETE FROM tblRelatie"));
    f->txtNaam->setText(QStringLiteral("Toch"));

    f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));

    // The save finds no row to update. It says so and writes nothing, so the relation is not
    // inserted again.
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("De relatie Toch is niet meer aanwezig. Er is niets opgeslagen.")});
    // The form stays open and still counts as changed, so the typed name is not lost.
    EXPECT_TRUE(geladen(f));
    EXPECT_TRUE(f->Gewijzigd());
    EXPECT_TRUE(relaties(0).isEmpty());
}

TEST_F(frmRelatieTest, VorigeEnVolgendeInDeVolgordeVanHetOverzicht)
{
    const int a = relatie(0, 10, QStringLiteral("A"));
    const int b = relatie(0, 20, QStringLiteral("B"));
    const int c = relatie(0, 30, QStringLiteral("C"));
    // The overview sorted by name, Z to A: C, B, A.
    const Zoekvraag sql = Relaties::Gesorteerd(0, QStringLiteral("Naam"), false);
    frmRelatie* f = formulier(0, QString::number(b), QStringLiteral("Debiteuren"), sql);

    // Starting from B in the order C, B, A, Vorige goes to C.
    f->Toolbar1->Klikken(QStringLiteral("Vorige"));
    EXPECT_EQ(f->txtRelatieId(), QString::number(c));
    EXPECT_EQ(f->txtNaam->text(), QStringLiteral("C"));
    f->Toolbar1->Klikken(QStringLiteral("Vorige"));
    // At the first row Vorige shows "Begin is bereikt." and stays on C.
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Begin is bereikt.")});
    EXPECT_EQ(f->txtRelatieId(), QString::number(c));
    f->Toolbar1->Klikken(QStringLiteral("Volgende"));
    // Two steps go from C to B and then to A.
    f->Toolbar1->Klikken(QStringLiteral("Volgende"));
    EXPECT_EQ(f->txtRelatieId(), QString::number(a));
    f->Toolbar1->Klikken(QStringLiteral("Volgende"));
    // At the last row Volgende only reports the end. The form keeps A, and its title still says
    // "Wijzigen".
    EXPECT_EQ(meldingen.teksten().last(), QStringLiteral("Einde is bereikt."));
    EXPECT_EQ(f->txtNummer->text(), QStringLiteral("10"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Debiteuren Wijzigen"));
}

// PgUp and PgDn, which the tool tips of Vorige and Volgende name, step as
// those buttons do from every field.
TEST_F(frmRelatieTest, PgUpEnPgDnStappenAlsVorigeEnVolgende)
{
    relatie(0, 10, QStringLiteral("A"));
    const int b = relatie(0, 20, QStringLiteral("B"));
    relatie(0, 30, QStringLiteral("C"));
    frmRelatie* f = formulier(0, QString::number(b), QStringLiteral("Debiteuren"),
                              Relaties::Gesorteerd(0, QStringLiteral("Naam"), false));
    EXPECT_EQ(f->Toolbar1->Knop(QStringLiteral("Vorige"))->toolTip(), QStringLiteral("Vorige (PgUp)"));
    EXPECT_EQ(f->Toolbar1->Knop(QStringLiteral("Volgende"))->toolTip(), QStringLiteral("Volgende (PgDn)"));
    // The number, name and bank field are each handed to the key check together with the toolbar.
    Bladertoetsen_Controleren(f, f->Toolbar1, {f->txtNummer, f->txtNaam, f->txtBankrekeningnr});
    // From B, stepping both ways reaches no end, so no message of any kind is expected.
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(QLatin1Char('|')).toStdString();
}

TEST_F(frmRelatieTest, VorigeMetWijzigingenVraagtOmOpTeSlaan)
{
    const int a = relatie(0, 10, QStringLiteral("A"));
    const int b = relatie(0, 20, QStringLiteral("B"));
    // In the overview's default order A comes before B, so Vorige from B reaches A.
    const Zoekvraag sql = Relaties::Overzicht_Zoekvraag(0);
    const struct {
        Antwoord antwoord;
        int naar;
        const char* naamB;
    } gevallen[] = {
        {Antwoord::Annuleren, b, "B"},
        {Antwoord::Nee, a, "B"},
        {Antwoord::Ja, a, "B2"},
    };
    for (const auto& geval : gevallen) {
        // The name is reset first so that each case starts from a stored "B".
        Init::Database_Administratie.uitvoeren(QStringLiteral("UPDATE tblRelatie SET Naam = 'B' WHERE RelatieId = ?"), {b});
        frmRelatie* f = formulier(0, QString::number(b), QStringLiteral("Debiteuren"), sql);
        f->txtNaam->setText(QStringLiteral("B2"));
        // The answer is queued before the click, so the question is answered without a user.
        meldingen.antwoorden << geval.antwoord;

        f->Toolbar1->Klikken(QStringLiteral("Vorige"));

        ASSERT_EQ(meldingen.berichten.size(), 1);
        // The question names the relation by the name as typed, not as stored.
        EXPECT_EQ(meldingen.berichten[0].tekst, QStringLiteral("De relatie B2 is gewijzigd.\r\nWilt u de wijzigingen opslaan?"));
        EXPECT_EQ(meldingen.berichten[0].knoppen, Melding::Knoppen::JaNeeAnnuleren);
        EXPECT_EQ(meldingen.berichten[0].stijl, Melding::Stijl::Vraag);
        EXPECT_EQ(f->txtRelatieId(), QString::number(geval.naar));
        // Reads the stored name of debtor 20 to see whether the change was saved.
        EXPECT_EQ(Relatie::Naam_Debiteur(20), QLatin1String(geval.naamB));
        meldingen.berichten.clear();
        Vensters::Alle_Verwijderen();
        Verwerken();
    }
}

// The Annuleren button asks the same question. Ja saves and closes, Nee closes without saving, and
// Annuleren keeps the form open.
TEST_F(frmRelatieTest, VerlatenMetWijzigingen)
{
    const struct {
        Antwoord antwoord;
        bool open;
        const char* naam;
    } gevallen[] = {
        {Antwoord::Ja, false, "Nieuw"},
        {Antwoord::Nee, false, "Oud"},
        {Antwoord::Annuleren, true, "Oud"},
    };
    const int id = relatie(0, 10, QStringLiteral("Oud"));
    for (const auto& geval : gevallen) {
        frmRelatie* f = formulier(0, QString::number(id), QStringLiteral("Debiteuren"));
        f->txtNaam->setText(QStringLiteral("Nieuw"));
        meldingen.antwoorden << geval.antwoord;

        f->Toolbar1->Klikken(QStringLiteral("Annuleren"));

        EXPECT_EQ(meldingen.teksten(),
                  QStringList{QStringLiteral("De relatie Nieuw is gewijzigd.\r\nWilt u de wijzigingen opslaan?")});
        EXPECT_EQ(geladen(f), geval.open);
        EXPECT_EQ(Relatie::Naam_Debiteur(10), QLatin1String(geval.naam));
        meldingen.berichten.clear();
        Vensters::Alle_Verwijderen();
        Verwerken();
        // The stored name is reset to "Oud" so that the next case compares against it again.
        Init::Database_Administratie.uitvoeren(QStringLiteral("UPDATE tblRelatie SET Naam = 'Oud'"));
    }

    // Yes with a number that does not pass: the form stays.
    frmRelatie* f = formulier(0, QString::number(id), QStringLiteral("Debiteuren"));
    // Emptying the number counts as a change, so leaving asks the question first.
    f->txtNummer->clear();
    meldingen.antwoorden << Antwoord::Ja;
    f->Toolbar1->Klikken(QStringLiteral("Annuleren"));
    // Ja runs the input check. An empty number is refused after the question, and the form stays
    // open.
    EXPECT_EQ(meldingen.teksten().last(), QStringLiteral("Nummer moet worden ingevuld!"));
    EXPECT_TRUE(geladen(f));

    // Untouched, it closes without a question.
    Vensters::Alle_Verwijderen();
    Verwerken();
    meldingen.berichten.clear();
    f = formulier(0, QString::number(id), QStringLiteral("Debiteuren"));
    // An untouched form closes on Annuleren without asking.
    f->Toolbar1->Klikken(QStringLiteral("Annuleren"));
    EXPECT_FALSE(geladen(f));
    EXPECT_TRUE(meldingen.berichten.isEmpty());
}

TEST_F(frmRelatieTest, DeSluitknopVraagtHetzelfde)
{
    const int id = relatie(0, 10, QStringLiteral("Oud"));
    // QPointer becomes null once the form is deleted, which shows whether closing really removed
    // it.
    QPointer<frmRelatie> f = formulier(0, QString::number(id), QStringLiteral("Debiteuren"));
    f->txtNaam->setText(QStringLiteral("Nieuw"));
    // The first close is answered with Annuleren and the second with Ja.
    meldingen.antwoorden << Antwoord::Annuleren << Antwoord::Ja;

    // The window's own close goes through the same question. Annuleren keeps both the form and its
    // entry in Vensters.
    f->close();
    Verwerken();
    ASSERT_FALSE(f.isNull());
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmRelatie")), f);

    // Ja saves and closes, so the form is deleted and Vensters no longer finds it.
    f->close();
    Verwerken();
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmRelatie")), nullptr);
    // One question was asked for each close, with no other message.
    EXPECT_EQ(meldingen.berichten.size(), 2);
    EXPECT_EQ(Relatie::Naam_Debiteur(10), QStringLiteral("Nieuw"));
}

TEST_F(frmRelatieTest, EenDagboekBiedtEenOntbrekendeRelatieAan)
{
    // The queued handler stands in for the user of the modal form. Its return value is the
    // dialog's result.
    meldingen.modaleHandelingen << [](QDialog* venster) {
        auto* f = qobject_cast<frmRelatie*>(venster);
        EXPECT_EQ(f->txtNummer->text(), QStringLiteral("4711"));
        EXPECT_TRUE(f->txtNaam->text().isEmpty());
        // A form opened from a journal uses the singular title. It starts with the missing number
        // filled in and has no Volgende.
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Crediteur Toevoegen"));
        EXPECT_FALSE(f->Toolbar1->Knop(QStringLiteral("Volgende"))->isVisible());
        f->txtNaam->setText(QStringLiteral("Leverancier"));
        f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
        return f->result();
    };

    // Opens the modal form for creditor number 4711.
    Opdrachten::Nieuwe_Relatie(1, QStringLiteral("4711"));

    EXPECT_EQ(meldingen.modaleVensters, QStringList{QStringLiteral("frmRelatie")});
    EXPECT_TRUE(meldingen.berichten.isEmpty());
    EXPECT_EQ(relaties(1), QStringList{QStringLiteral("4711|Leverancier")});
    // Once events are processed, the modal form no longer exists.
    Verwerken();
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmRelatie")), nullptr);
}

// A new administration from the menu while a changed debtor form is open:
// that form asks its question first and goes (Ja saves, Nee lets the change
// go), and a form of its own adds the administration; Annuleren keeps the
// debtor form as it was and opens nothing.
TEST_F(frmRelatieTest, EenNieuweAdministratieVraagtEerstHetOpenFormulier)
{
    const int id = relatie(0, 10, QStringLiteral("Oud"));
    const struct {
        Antwoord antwoord;
        int nummer;
        const char* debiteur;
        bool aangemaakt;
    } gevallen[] = {
        {Antwoord::Annuleren, 2, "10|Oud", false},
        {Antwoord::Nee, 3, "10|Oud", true},
        {Antwoord::Ja, 4, "10|Oud B", true},
    };
    // Each case uses another administration number, 2, 3 or 4, so a created administration never
    // blocks the next case.
    for (const auto& g : gevallen) {
        SCOPED_TRACE(int(g.antwoord));
        // The main window is loaded on each pass, since its menu starts the new administration.
        auto* hoofd = Vensters::Laden<MDIHoofd>(QStringLiteral("MDIHoofd"));
        ASSERT_TRUE(hoofd);
        const QPointer<frmRelatie> open = formulier(0, QString::number(id), QStringLiteral("Debiteuren"));
        // The change is typed as keys, as a user would, after moving to the end of the name. This
        // makes "Oud" into "Oud B".
        QApplication::setActiveWindow(open);
        open->txtNaam->setFocus();
        QTest::keyClick(open->txtNaam, Qt::Key_End);
        QTest::keyClicks(open->txtNaam, QStringLiteral(" B"));
        meldingen.berichten.clear();
        meldingen.modaleVensters.clear();
        // Exactly one answer is queued, for the open form's question.
        meldingen.antwoorden = {g.antwoord};
        // The handler captures g by reference. g stays valid for the whole pass, because the
        // handler runs inside the trigger call.
        meldingen.modaleHandelingen << [&g](QDialog* venster) {
            auto* f = qobject_cast<frmRelatie*>(venster);
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Administratie Toevoegen"));
            EXPECT_TRUE(f->txtNummer->text().isEmpty());
            EXPECT_TRUE(f->txtNaam->text().isEmpty());
            f->txtNummer->setText(QString::number(g.nummer));
            f->txtNaam->setText(QStringLiteral("Nieuw"));
            f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
            return f->result();
        };

        // The menu action asks the open form first, and only opens the administration's form once
        // that form has gone.
        hoofd->Menu(QStringLiteral("mnuAdministratieNew"))->trigger();
        Verwerken();

        EXPECT_EQ(meldingen.teksten(),
                  QStringList{QStringLiteral("De relatie Oud B is gewijzigd.\r\nWilt u de wijzigingen opslaan?")});
        EXPECT_EQ(relaties(0), QStringList{QLatin1String(g.debiteur)});
        // Administrations are rows with Rol 3 in the central database, not in the administration's
        // own database.
        EXPECT_EQ(rijen(Init::Database_Centraal, QStringLiteral("SELECT Naam FROM tblRelatie WHERE Rol = 3 AND Nummer = ?"),
                        {g.nummer}),
                  g.aangemaakt ? QStringList{QStringLiteral("Nieuw")} : QStringList{});
        EXPECT_EQ(meldingen.modaleVensters,
                  g.aangemaakt ? QStringList{QStringLiteral("frmRelatie")} : QStringList{});
        // The debtor form is gone exactly when the new administration was added.
        EXPECT_EQ(open.isNull(), g.aangemaakt);
        if (!g.aangemaakt) {
            EXPECT_EQ(open->txtNaam->text(), QStringLiteral("Oud B"));
            EXPECT_EQ(open->windowTitle(), QStringLiteral("Debiteuren Wijzigen"));
            // With Annuleren the handler was never used. It is removed so that it cannot answer a
            // dialog in the next case.
            meldingen.modaleHandelingen.clear();
            Vensters::Alle_Verwijderen();
            Verwerken();
        }
    }
}

TEST_F(frmRelatieTest, NieuweAdministratieWordtHuidigAlsGeenHuidigIs)
{
    // Closing the database and zeroing Klantnr leaves no current administration.
    Init::Database_Administratie.sluiten();
    Init::Klantnr = 0;
    meldingen.modaleHandelingen << [](QDialog* venster) {
        auto* f = qobject_cast<frmRelatie*>(venster);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Administratie Toevoegen"));
        // An administration's form hides the bank field.
        EXPECT_TRUE(f->txtBankrekeningnr->isHidden());
        f->txtNummer->setText(QStringLiteral("2"));
        f->txtNaam->setText(QStringLiteral("Twee"));
        f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
        return f->result();
    };

    Opdrachten::Nieuwe_Administratie();

    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join('\n').toStdString();
    // With none current, the new administration becomes current. Its database is opened at its own
    // path, and the file exists.
    EXPECT_EQ(Init::Klantnr, 2);
    EXPECT_TRUE(Init::Database_Administratie.isOpen());
    EXPECT_EQ(Init::Pad_Administratie, Init::Pad_Van_Administratie(2));
    EXPECT_TRUE(QFile::exists(Init::Pad_Van_Administratie(2)));
}

TEST_F(frmRelatieTest, SluitenZonderHuidigeAdministratieActiveertAlleenEenAdministratie)
{
    Init::Database_Administratie.sluiten();
    Init::Klantnr = 0;

    // A debtor's form holding the number of an administration.
    meldingen.modaleHandelingen << [](QDialog* venster) {
        // The debtor's form is rejected without saving.
        venster->reject();
        return venster->result();
    };
    Opdrachten::Nieuwe_Relatie(0, QStringLiteral("1"));
    // A debtor's number that equals an administration's number does not change the current
    // administration.
    EXPECT_EQ(Init::Klantnr, 0);

    // An administration's form: leaving it, untouched, makes it current.
    const int id = Init::Database_Centraal
                       .waarde(QStringLiteral("SELECT RelatieId FROM tblRelatie WHERE Rol = 3 AND Nummer = 1"))
                       .toInt();
    frmRelatie* f = formulier(3, QString::number(id), QStringLiteral("Administratie"));
    // The administration's form loads the stored name "Een".
    EXPECT_EQ(f->txtNaam->text(), QStringLiteral("Een"));
    // Leaving the untouched form asks nothing, yet it makes administration 1 current and opens its
    // database.
    f->Toolbar1->Klikken(QStringLiteral("Annuleren"));
    EXPECT_EQ(Init::Klantnr, 1);
    EXPECT_TRUE(Init::Database_Administratie.isOpen());
    EXPECT_FALSE(geladen(f));
    EXPECT_TRUE(meldingen.berichten.isEmpty());
}

TEST_F(frmRelatieTest, AdministratieHernummeren)
{
    // Administration 1 is taken, so renumbering 2 to 1 is refused.
    Administratie_Maken(2, QStringLiteral("Twee"));
    const int id = Init::Database_Centraal
                       .waarde(QStringLiteral("SELECT RelatieId FROM tblRelatie WHERE Rol = 3 AND Nummer = 2"))
                       .toInt();
    frmRelatie* f = formulier(3, QString::number(id), QStringLiteral("Administratie"));
    f->txtNummer->setText(QStringLiteral("1"));
    f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Nummer is reeds aanwezig!")});

    // Renumbering to 5 moves the administration's file from the path for 2 to the path for 5. It
    // also leaves 5 as the current Klantnr.
    f->txtNummer->setText(QStringLiteral("5"));
    f->txtNaam->setText(QStringLiteral("Vijf"));
    f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));

    EXPECT_FALSE(geladen(f));
    EXPECT_EQ(Init::Klantnr, 5);
    EXPECT_TRUE(QFile::exists(Init::Pad_Van_Administratie(5)));
    EXPECT_FALSE(QFile::exists(Init::Pad_Van_Administratie(2)));
    // Naam_Administratie reads the stored name by the new number.
    EXPECT_EQ(Relatie::Naam_Administratie(5), QStringLiteral("Vijf"));
}

// An IBAN typed into a creditor's bank account keeps its letters and is
// stored as the number the statement import gives its lines.
TEST_F(frmRelatieTest, EenGetyptIBANWordtHetRekeningnummerVanDeAfschriften)
{
    frmRelatie* f = formulier(1, QStringLiteral("0"), QStringLiteral("Crediteuren"));
    // The form's window is made active so that the typed keys reach its fields.
    QApplication::setActiveWindow(f->window());
    for (const auto& [vak, tekst] : {std::pair{f->txtNummer, "30"}, {f->txtNaam, "Drukkerij"}}) {
        vak->setFocus();
        QTest::keyClicks(vak, QLatin1String(tekst));
    }
    f->txtBankrekeningnr->setFocus();
    QTest::keyClicks(f->txtBankrekeningnr, QStringLiteral("NL91 ABNA 0417 1643 00"));
    // The field accepts the letters and spaces of an IBAN as typed.
    EXPECT_EQ(f->txtBankrekeningnr->text(), QStringLiteral("NL91 ABNA 0417 1643 00"));
    // Return in the bank field saves the form.
    QTest::keyClick(f->txtBankrekeningnr, Qt::Key_Return);

    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(QLatin1Char('\n')).toStdString();
    // The statement number is the ten account digits after the bank letters. Dropping the leading
    // zero of 0417164300 gives 417164300.
    EXPECT_EQ(Bank::Tegenrekening_Naar_Getal(u"NL91ABNA0417164300"), 417164300.0);
    // The row stores that number rather than the typed IBAN.
    EXPECT_EQ(rijen(Init::Database_Administratie,
                    QStringLiteral("SELECT Nummer, Naam, Bankrekeningnr FROM tblRelatie WHERE Rol = 1")),
              QStringList{QStringLiteral("30|Drukkerij|417164300")});
}

}  // namespace

// The form stands beside the main window: Alt+B in a creditor's form goes
// to "&Bank-/Gironummer"; a debtor's form hides that field, and there the
// key does nothing (the menu "&Bestand" is the main window's).
TEST_F(frmRelatieTest, DeLetterVanBankGironummerGaatNaarHetVeld)
{
    // The main window is shown and made active, so its menu "&Bestand" could take Alt+B if the
    // form let the key through.
    auto* hoofd = Vensters::Laden<MDIHoofd>(QStringLiteral("MDIHoofd"));
    ASSERT_TRUE(hoofd);
    hoofd->show();
    QApplication::setActiveWindow(hoofd);
    // The creditor comes first, because only its form shows the bank field.
    for (const int rol : {1, 0}) {
        SCOPED_TRACE(rol);
        frmRelatie* f = formulier(rol, QStringLiteral("0"), QStringLiteral("Relatie"));
        // The form is a top-level window of its own, not a child of the main window.
        ASSERT_TRUE(f->isWindow());
        QApplication::setActiveWindow(f);
        f->txtNaam->setFocus();
        QTest::keyClick(f->txtNaam, Qt::Key_B, Qt::AltModifier);
        // A creditor's form moves the focus to the bank field. A debtor's form leaves it on the
        // name.
        EXPECT_TRUE((rol == 1 ? f->txtBankrekeningnr : f->txtNaam)->hasFocus());
        // No popup opens and the main window's menu bar does not become active.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(hoofd->menuBar()->activeAction(), nullptr);
        // The key must not type a letter into either field.
        EXPECT_EQ(f->txtNaam->text(), QString());
        EXPECT_EQ(f->txtBankrekeningnr->text(), QString());
        // Unloading must succeed before the next role's form is opened.
        ASSERT_TRUE(Vensters::Ontladen(f));
        Verwerken();
    }
}
