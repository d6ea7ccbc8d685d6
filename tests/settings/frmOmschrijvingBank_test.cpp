// The bank description overview and entry form: the road from the menu
// through adding, changing and deleting, capitals and blanks, duplicates,
// the missing description and sorting with the key as second key.
#include "settings/InstellingenTest.h"

#include "settings/frmOmschrijvingBank.h"
#include "settings/frmOmschrijvingBankOvz.h"

#include <QLabel>

namespace {

using Melding::Antwoord;

// Each test starts with two descriptions for the current Klantnr, inserted in this order, so in
// key order RENTE comes before STORTING; the expectations below depend on that order.
class frmOmschrijvingBankTest : public InstellingenTest {
protected:
    void SetUp() override
    {
        // Runs before the inserts, which go through the base fixture's db().
        InstellingenTest::SetUp();
        for (const char* tekst : {"RENTE", "STORTING"})
            db().uitvoeren(QStringLiteral("INSERT INTO tblOmschrijving (Omschrijving, Klantnr) VALUES (?, ?)"),
                           {QLatin1String(tekst), Init::Klantnr});
    }

    // Opens the overview the way the user does, through the menu item, and returns the window of
    // that name; callers assert that it is not null before using it.
    frmOmschrijvingBankOvz* openen()
    {
        return kies<frmOmschrijvingBankOvz>("mnuOmschrijvingBank", "frmOmschrijvingBankOvz");
    }

    // All descriptions in key order, so last() is the most recently inserted row and first() the
    // oldest one.
    static QStringList omschrijvingen()
    {
        return rijen(QStringLiteral("SELECT Omschrijving FROM tblOmschrijving ORDER BY OmschrijvingId"));
    }
};

TEST_F(frmOmschrijvingBankTest, ToevoegenWijzigenEnVerwijderenVanuitHetMenu)
{
    frmOmschrijvingBankOvz* o = openen();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Overzicht Omschrijving"));
    EXPECT_EQ(o->lblKop->text(), QStringLiteral("Omschrijving"));
    // This overview's toolbar has no print button: Knop gives nullptr for it.
    EXPECT_EQ(o->Toolbar1->Knop(QStringLiteral("Afdrukken")), nullptr);
    // The column caption has a trailing blank, and the test expects it exactly.
    EXPECT_EQ(o->DBGrid1->Kolom_Bijschrift(QStringLiteral("Omschrijving")), QStringLiteral("Omschrijving "));
    EXPECT_EQ(kolom(o->DBGrid1, "Omschrijving"), (QStringList{"RENTE", "STORTING"}));

    // Added in small letters with blanks: stored in capitals without them.
    o->Toolbar1->Klikken(QStringLiteral("Toevoegen"));
    auto* f = gevonden<frmOmschrijvingBank>("frmOmschrijvingBank");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Omschrijving Toevoegen"));
    typen(f->txtOmschrijving, QStringLiteral("  kosten \"bank\" "));
    enter(f->txtOmschrijving);
    Verwerken();
    EXPECT_FALSE(geladen("frmOmschrijvingBank"));
    // Outer blanks are trimmed, while inner blanks and the quotes are kept; every letter is
    // upper-cased.
    EXPECT_EQ(omschrijvingen().last(), QStringLiteral("KOSTEN \"BANK\""));
    EXPECT_EQ(o->DBGrid1->Huidige_Rij(), 0);

    // A duplicate is accepted; the overview stands on the first of the two.
    o->Toolbar1->Klikken(QStringLiteral("Toevoegen"));
    f = gevonden<frmOmschrijvingBank>("frmOmschrijvingBank");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->txtOmschrijving->text().isEmpty());
    typen(f->txtOmschrijving, QStringLiteral("storting"));
    // OpslaanNieuw saves and empties the field, and the form stays open for the next entry.
    f->Toolbar1->Klikken(QStringLiteral("OpslaanNieuw"));
    EXPECT_TRUE(f->txtOmschrijving->text().isEmpty());
    // Counting rows from 1 (row 1 below is RENTE) with the rows in key order (RENTE, STORTING,
    // KOSTEN "BANK", STORTING), row 2 is the first of the two STORTING rows.
    EXPECT_EQ(o->DBGrid1->Huidige_Rij(), 2);
    EXPECT_EQ(Init::Rij_OmschrijvingBank, 2);
    // The emptied form counts as changed; Yes stops at the missing text.
    meldingen.antwoorden << Antwoord::Ja;
    // The form was emptied after the save, yet cancelling still asks to save; Yes then runs the
    // check for a missing text, so the form stays loaded and nothing is stored.
    f->Toolbar1->Klikken(QStringLiteral("Annuleren"));
    EXPECT_EQ(meldingen.teksten(),
              (QStringList{QStringLiteral("De Omschrijving \"\" is gewijzigd.\r\nWilt u de wijzigingen opslaan?"),
                           QStringLiteral("Omschrijving moet worden ingevuld!")}));
    EXPECT_TRUE(geladen("frmOmschrijvingBank"));
    meldingen.antwoorden << Antwoord::Nee;
    // No discards the empty entry and the form closes.
    f->Toolbar1->Klikken(QStringLiteral("Annuleren"));
    Verwerken();
    EXPECT_FALSE(geladen("frmOmschrijvingBank"));
    // The two seeded rows plus KOSTEN "BANK" plus the duplicate STORTING make 4; the empty entry
    // was never stored.
    EXPECT_EQ(omschrijvingen().size(), 4);

    // Changing the first row.
    o->DBGrid1->Zet_Huidige_Rij(1);
    o->Toolbar1->Klikken(QStringLiteral("Wijzigen"));
    f = gevonden<frmOmschrijvingBank>("frmOmschrijvingBank");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Omschrijving Wijzigen"));
    EXPECT_EQ(f->txtOmschrijving->text(), QStringLiteral("RENTE"));
    overtypen(f->txtOmschrijving, QStringLiteral("rente en kosten"));
    enter(f->txtOmschrijving);
    Verwerken();
    // first() is still this row: the change updates the row in place and keeps its key.
    EXPECT_EQ(omschrijvingen().first(), QStringLiteral("RENTE EN KOSTEN"));
    EXPECT_EQ(o->DBGrid1->Huidige_Rij(), 1);

    // Clears the earlier messages so that teksten() holds only the delete question.
    meldingen.berichten.clear();
    meldingen.antwoorden << Antwoord::Ja;
    o->Toolbar1->Klikken(QStringLiteral("Verwijderen"));
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral(
                                       "Weet u zeker dat u de geselecteerde omschrijving \"RENTE EN KOSTEN\" wilt "
                                       "verwijderen?")});
    // Yes confirms the delete: 4 rows minus the changed one leaves 3.
    EXPECT_EQ(omschrijvingen().size(), 3);
    EXPECT_EQ(o->DBGrid1->Huidige_Rij(), 0);
}

TEST_F(frmOmschrijvingBankTest, SorterenMetDeSleutelAlsTweede)
{
    // A third row duplicates RENTE with the highest key, so only the key can order the two RENTE
    // rows.
    db().uitvoeren(QStringLiteral("INSERT INTO tblOmschrijving (Omschrijving, Klantnr) VALUES ('RENTE', ?)"),
                   {Init::Klantnr});
    frmOmschrijvingBankOvz* o = openen();
    ASSERT_NE(o, nullptr);
    // Clicks the header of the Omschrijving column, as the grid's HeadClick signal carries both
    // the column index and its name.
    const auto kop = [o] {
        Q_EMIT o->DBGrid1->HeadClick(o->DBGrid1->Kolom_Index(QStringLiteral("Omschrijving")),
                                     QStringLiteral("Omschrijving"));
    };
    // The rows in the order of their keys: RENTE, STORTING, RENTE.
    const QStringList id = rijen(QStringLiteral("SELECT OmschrijvingId FROM tblOmschrijving ORDER BY OmschrijvingId"));
    ASSERT_EQ(id.size(), 3);
    // The first click sorts descending on both fields: STORTING (id[1]), then the two RENTE rows
    // with the higher key first (id[2], id[0]).
    kop();
    EXPECT_EQ(kolom(o->DBGrid1, "OmschrijvingId"), (QStringList{id[1], id[2], id[0]}));
    // The second click reverses to ascending: RENTE id[0], RENTE id[2], STORTING id[1]; the key
    // follows the direction of the description.
    kop();
    EXPECT_EQ(kolom(o->DBGrid1, "OmschrijvingId"), (QStringList{id[0], id[2], id[1]}));
}

TEST_F(frmOmschrijvingBankTest, LegeOfBlancoOmschrijving)
{
    // Removes every description, including the two from SetUp, so the overview starts empty.
    db().uitvoeren(QStringLiteral("DELETE FROM tblOmschrijving"));
    frmOmschrijvingBankOvz* o = openen();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->lblLeeg->text(), QStringLiteral("(Geen Omschrijving)"));
    o->Toolbar1->Klikken(QStringLiteral("Toevoegen"));
    auto* f = gevonden<frmOmschrijvingBank>("frmOmschrijvingBank");
    ASSERT_NE(f, nullptr);
    // Three blanks count as empty after trimming: the same message as a missing text, the form
    // stays open and nothing is stored.
    typen(f->txtOmschrijving, QStringLiteral("   "));
    enter(f->txtOmschrijving);
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Omschrijving moet worden ingevuld!")});
    EXPECT_TRUE(geladen("frmOmschrijvingBank"));
    EXPECT_TRUE(omschrijvingen().isEmpty());
}

}  // namespace
