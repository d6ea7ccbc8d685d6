// The VAT code overview and entry form: the road from the menu through
// adding, changing and deleting, the refusal to delete a code that came with
// the administration, the checks, and the remembered description width.
#include "settings/InstellingenTest.h"

#include "settings/frmBTW.h"
#include "settings/frmBTWOvz.h"

#include "platform/GebruikersInstellingen.h"
#include "platform/Twips.h"

#include <QLabel>

namespace {

using Melding::Antwoord;

// Every test starts with codes 1 (19%, BTWCode_TALLO 7) and 2 (6%, BTWCode_TALLO 2); codes added
// through the form get -1 there, and only code 1 is refused on delete.
class frmBTWTest : public InstellingenTest {
protected:
    void SetUp() override
    {
        InstellingenTest::SetUp();
        hoog = btw(QStringLiteral("1"), 19, QStringLiteral("Te betalen BTW 19%"), 7);
        btw(QStringLiteral("2"), 6, QStringLiteral("Te betalen BTW 6%"), 2);
    }

    // Opens the overview the way a user does, through the menu item mnuBTWCode.
    frmBTWOvz* openen() { return kies<frmBTWOvz>("mnuBTWCode", "frmBTWOvz"); }

    static QStringList codes()
    {
        // printf('%.2f') gives the percentage two decimals and a point, so rows compare as text;
        // rijen joins the columns with '|'.
        return rijen(QStringLiteral("SELECT BTWCode, Omschrijving, printf('%.2f', BTWPct), BTWCode_TALLO FROM tblBTW "
                                    "ORDER BY BTWCode"));
    }

    int hoog = 0;
};

TEST_F(frmBTWTest, ToevoegenWijzigenEnVerwijderenVanuitHetMenu)
{
    frmBTWOvz* o = openen();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Overzicht BTW-Codes"));
    EXPECT_EQ(o->lblKop->text(), QStringLiteral("BTW-Codes"));
    // The grid shows one decimal with a comma, while the stored value in codes() uses a point.
    EXPECT_EQ(kolom(o->DBGrid1, "BTWPct"), (QStringList{QStringLiteral("19,0"), QStringLiteral("6,0")}));
    EXPECT_EQ(o->DBGrid1->Kolom_Bijschrift(QStringLiteral("BTWCode")), QStringLiteral("BTW-Code"));
    EXPECT_EQ(o->DBGrid1->Kolom_Bijschrift(QStringLiteral("BTWPct")), QStringLiteral("Perc."));
    // BTWCode_TALLO is part of the grid's data but kept out of sight.
    EXPECT_FALSE(o->DBGrid1->Kolom_Zichtbaar(QStringLiteral("BTWCode_TALLO")));

    // Adding: a new code with a percentage typed with a comma.
    o->Toolbar1->Klikken(QStringLiteral("Toevoegen"));
    auto* f = gevonden<frmBTW>("frmBTW");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("BTW-Code Toevoegen"));
    EXPECT_EQ(f->txtBTWPct->text(), QStringLiteral("0"));
    EXPECT_FALSE(f->Toolbar1->Knop(QStringLiteral("Vorige"))->isVisible());
    // "8a" is typed but only "8" is stored, because the code field takes digits only.
    typen(f->txtBTWCode, QStringLiteral("8a"));
    enter(f->txtBTWCode);
    // The comma in "5,5" is read as a decimal mark, so 5.50 is stored.
    overtypen(f->txtBTWPct, QStringLiteral("5,5"));
    enter(f->txtBTWPct);
    typen(f->txtOmschrijving, QStringLiteral("Eigen \"tarief\""));
    enter(f->txtOmschrijving);
    // Enter in the description, the last field, is expected to save and close; Verwerken runs the
    // pending events so the close takes effect.
    Verwerken();
    EXPECT_FALSE(geladen("frmBTW"));
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join('\n').toStdString();
    // The new code gets -1 in BTWCode_TALLO, and the quotes in the description are stored as
    // typed.
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("1|Te betalen BTW 19%|19.00|7"),
                                    QStringLiteral("2|Te betalen BTW 6%|6.00|2"),
                                    QStringLiteral("8|Eigen \"tarief\"|5.50|-1")}));
    EXPECT_EQ(kolom(o->DBGrid1, "BTWCode").size(), 3);

    // Changing: the overview lands on the changed code.
    o->DBGrid1->Zet_Huidige_Rij(2);
    o->Toolbar1->Klikken(QStringLiteral("Wijzigen"));
    f = gevonden<frmBTW>("frmBTW");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("BTW-Code Wijzigen"));
    // The form shows the stored percentage with two decimals and a comma.
    EXPECT_EQ(f->txtBTWPct->text(), QStringLiteral("5,50"));
    EXPECT_TRUE(f->txtBTWPct->isEnabled());
    overtypen(f->txtOmschrijving, QStringLiteral("Acht"));
    f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
    Verwerken();
    EXPECT_EQ(codes().last(), QStringLiteral("8|Acht|5.50|-1"));
    // After the save, both the grid's current row and Init::Rij_BTW point at the changed code, row
    // 2.
    EXPECT_EQ(o->DBGrid1->Huidige_Rij(), 2);
    EXPECT_EQ(Init::Rij_BTW, 2);

    // Deleting a code that came with the administration is refused.
    o->DBGrid1->Zet_Huidige_Rij(0);
    o->Toolbar1->Klikken(QStringLiteral("Verwijderen"));
    // The refusal is a single critical message and asks no question, so no answer is queued.
    ASSERT_EQ(meldingen.berichten.size(), 1);
    EXPECT_EQ(meldingen.berichten[0].stijl, Melding::Stijl::Kritiek);
    EXPECT_EQ(meldingen.berichten[0].tekst,
              QStringLiteral("BTW-Code \"1 - Te betalen BTW 19%\" mag niet verwijderd worden.\r\n"
                             "U mag deze BTW-Code wel wijzigen."));
    EXPECT_EQ(codes().size(), 3);

    // A code the user added: No keeps it, Yes deletes it.
    meldingen.berichten.clear();
    o->DBGrid1->Zet_Huidige_Rij(2);
    // Answers are queued before the click; each question takes the next one, so this No keeps code
    // 8.
    meldingen.antwoorden << Antwoord::Nee;
    o->Toolbar1->Klikken(QStringLiteral("Verwijderen"));
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("Weet u zeker dat u de geselecteerde BTW-Code \"8 - Acht\" wilt verwijderen?")});
    EXPECT_EQ(codes().size(), 3);
    meldingen.antwoorden << Antwoord::Ja;
    o->Toolbar1->Klikken(QStringLiteral("Verwijderen"));
    EXPECT_EQ(codes().size(), 2);
    // Deleting the last row moves the highlight up to the new last row, 1.
    EXPECT_EQ(o->DBGrid1->Huidige_Rij(), 1);
}

TEST_F(frmBTWTest, CodeUitDeAdministratie)
{
    // Only the code can change; Enter in the code saves and closes at once.
    frmBTWOvz* o = openen();
    ASSERT_NE(o, nullptr);
    // Row 0 is code 1 from SetUp, so percentage and description are locked.
    o->DBGrid1->Zet_Huidige_Rij(0);
    o->Toolbar1->Klikken(QStringLiteral("Wijzigen"));
    auto* f = gevonden<frmBTW>("frmBTW");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->txtBTWPct->text(), QStringLiteral("19,00"));
    EXPECT_FALSE(f->txtBTWPct->isEnabled());
    EXPECT_FALSE(f->txtOmschrijving->isEnabled());
    overtypen(f->txtBTWCode, QStringLiteral("9"));
    // Enter in the code field saves and closes at once; code 1 becomes 9 and keeps its percentage,
    // description and BTWCode_TALLO 7.
    enter(f->txtBTWCode);
    Verwerken();
    EXPECT_FALSE(geladen("frmBTW"));
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("2|Te betalen BTW 6%|6.00|2"),
                                    QStringLiteral("9|Te betalen BTW 19%|19.00|7")}));
}

TEST_F(frmBTWTest, Controles)
{
    // Each case fills code and percentage into a fresh form and checks both the boolean from
    // Controleer_Velden and its one message; 0 and 100 pass, so both ends of the range are
    // allowed, while -1 and 100,5 fail.
    const struct {
        const char* code;
        const char* pct;
        const char* melding;  // "" passes
    } gevallen[] = {
        {"", "21", "BTW-Code moet worden ingevuld!"},
        {"2", "21", "BTW-Code is reeds aanwezig!"},
        {"3", "", "BTW Percentage moet worden ingevuld!"},
        {"3", "2x", "BTW Percentage is onjuist!"},
        {"3", "100,5", "BTW Percentage moet een waarde tussen de 0 en 100 zijn!"},
        {"3", "-1", "BTW Percentage moet een waarde tussen de 0 en 100 zijn!"},
        {"3", "0", ""},
        {"3", "100", ""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.code) + " / " + g.pct);
        auto* f = Vensters::Laden<frmBTW>(QStringLiteral("frmBTW"));
        f->Zet_Tag(QStringLiteral("0"));
        // Every expected message below begins with this txtSysteem text, "BTW-Code".
        f->Zetten("txtSysteem", QStringLiteral("BTW-Code"));
        f->Tonen();
        f->txtBTWCode->setText(QLatin1String(g.code));
        f->txtBTWPct->setText(QLatin1String(g.pct));
        meldingen.berichten.clear();
        // !*g.melding is true only for an empty message, so a case must pass exactly when it
        // expects no message.
        EXPECT_EQ(f->Controleer_Velden(), !*g.melding);
        EXPECT_EQ(meldingen.teksten(), *g.melding ? QStringList{QLatin1String(g.melding)} : QStringList{});
        // The code is cleared and No is queued so that unloading the form, which may ask to save,
        // stores nothing; the final count of 2 checks that no case left a row behind.
        f->txtBTWCode->clear();
        meldingen.antwoorden << Antwoord::Nee;
        Vensters::Ontladen(f);
        Verwerken();
    }
    EXPECT_EQ(codes().size(), 2);
}

TEST_F(frmBTWTest, ToetsenEnWijzigingen)
{
    // Code 5 has -1, so its percentage and description stay editable.
    btw(QStringLiteral("5"), 9, QStringLiteral("Negen"), -1);
    frmBTWOvz* o = openen();
    ASSERT_NE(o, nullptr);
    o->DBGrid1->Zet_Huidige_Rij(2);
    o->Toolbar1->Klikken(QStringLiteral("Wijzigen"));
    auto* f = gevonden<frmBTW>("frmBTW");
    ASSERT_NE(f, nullptr);
    // Only digits in the code; digits, comma, point and the keypad's
    // decimal key (as a comma) in the percentage.
    typen(f->txtBTWCode, QStringLiteral("a1"));
    // The field already holds "5"; "a" is dropped and "1" is appended, giving "51".
    EXPECT_EQ(f->txtBTWCode->text(), QStringLiteral("51"));
    f->txtBTWPct->clear();
    typen(f->txtBTWPct, QStringLiteral("7x.,"));
    // The keypad's decimal key is expected to arrive as a comma, giving the last character of
    // "7.,,".
    QTest::keyClick(f->txtBTWPct, Qt::Key_Period, Qt::KeypadModifier);
    EXPECT_EQ(f->txtBTWPct->text(), QStringLiteral("7.,,"));

    // A change of the code asks on leaving, and so does one of the
    // percentage alone; No stores nothing.
    meldingen.antwoorden << Antwoord::Nee;
    f->Toolbar1->Klikken(QStringLiteral("Annuleren"));
    ASSERT_EQ(meldingen.berichten.size(), 1);
    EXPECT_EQ(meldingen.berichten[0].tekst,
              QStringLiteral("De BTW-Code \"51 - Negen\" is gewijzigd.\r\nWilt u de wijzigingen opslaan?"));
    meldingen.berichten.clear();
    // After No the form closes without storing, so it is opened again for the percentage case.
    Verwerken();
    EXPECT_FALSE(geladen("frmBTW"));
    o->Toolbar1->Klikken(QStringLiteral("Wijzigen"));
    f = gevonden<frmBTW>("frmBTW");
    ASSERT_NE(f, nullptr);
    // Only the percentage changes this time; the question still names code 5, and No leaves 9.00
    // stored.
    overtypen(f->txtBTWPct, QStringLiteral("8"));
    meldingen.antwoorden << Antwoord::Nee;
    f->Toolbar1->Klikken(QStringLiteral("Annuleren"));
    Verwerken();
    EXPECT_FALSE(geladen("frmBTW"));
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("De BTW-Code \"5 - Negen\" is gewijzigd.\r\nWilt u de wijzigingen opslaan?")});
    // Index 2 is code 5 in the order 1, 2, 5.
    EXPECT_EQ(codes()[2], QStringLiteral("5|Negen|9.00|-1"));
}

TEST_F(frmBTWTest, LegeLijstEnBreedteVanDeOmschrijving)
{
    // With no rows the grid is hidden, lblLeeg takes its place, and the buttons that need a
    // selected row are hidden.
    db().uitvoeren(QStringLiteral("DELETE FROM tblBTW"));
    frmBTWOvz* o = openen();
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->DBGrid1->isHidden());
    EXPECT_EQ(o->lblLeeg->text(), QStringLiteral("(Geen BTW-Code)"));
    EXPECT_FALSE(o->Toolbar1->Knop(QStringLiteral("Wijzigen"))->isVisible());
    EXPECT_FALSE(o->Toolbar1->Knop(QStringLiteral("Verwijderen"))->isVisible());
    o->Sluiten();
    Verwerken();

    btw(QStringLiteral("1"), 19, QStringLiteral("Hoog"), 7);
    // The width stored under the window and column names comes back unchanged as the column's
    // width when the overview opens again.
    GebruikersInstellingen::Schrijven_Getal(QStringLiteral("frmBTWOvz"), QStringLiteral("Omschrijving"), 3000);
    o = openen();
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->DBGrid1->isHidden());
    EXPECT_EQ(o->DBGrid1->Kolom_Breedte(QStringLiteral("Omschrijving")), 3000);
}

TEST_F(frmBTWTest, SorterenMetDeKolomkop)
{
    btw(QStringLiteral("3"), 0, QStringLiteral("Nul"), -1);
    frmBTWOvz* o = openen();
    ASSERT_NE(o, nullptr);
    const auto kop = [o] {
        // The signal is emitted directly with the column's index and name, as a click on the
        // header would.
        Q_EMIT o->DBGrid1->HeadClick(o->DBGrid1->Kolom_Index(QStringLiteral("BTWPct")), QStringLiteral("BTWPct"));
    };
    // Percentages are 19, 6 and 0 for codes 1, 2 and 3, so the first click orders from high to low
    // and gives 1, 2, 3; the second reverses it.
    kop();
    EXPECT_EQ(kolom(o->DBGrid1, "BTWCode"), (QStringList{"1", "2", "3"}));
    kop();
    EXPECT_EQ(kolom(o->DBGrid1, "BTWCode"), (QStringList{"3", "2", "1"}));
}

}  // namespace

namespace {

TEST_F(frmBTWTest, ResizeLeestDeLijstTotHetMenuHemVondEnAfdrukken)
{
    // A hidden window receives its resize only when it shows.
    hoofd->show();
    frmBTWOvz* o = openen();
    ASSERT_NE(o, nullptr);
    // A code added after the overview opened shows up once the resize rereads the list, giving
    // three rows.
    btw(QStringLiteral("3"), 0, QStringLiteral("Nul"), -1);
    o->Zet_Grootte(9000, 5000);
    QCoreApplication::processEvents();
    EXPECT_EQ(kolom(o->DBGrid1, "BTWCode").size(), 3);

    // The menu finds the window open: from then on a resize only fits.
    EXPECT_EQ(kies<frmBTWOvz>("mnuBTWCode", "frmBTWOvz"), o);
    // The menu's second call finds the window open and sets txtNoResize to "1", so the next
    // resize, with a fourth code in the table, still lists three rows.
    EXPECT_EQ(o->Veld("txtNoResize"), QStringLiteral("1"));
    btw(QStringLiteral("4"), 0, QStringLiteral("Vier"), -1);
    o->Zet_Grootte(10000, 6000);
    QCoreApplication::processEvents();
    EXPECT_EQ(kolom(o->DBGrid1, "BTWCode").size(), 3);

    // Printing asks for the btwcode.rpt template limited to client 1, under the window's title.
    o->Toolbar1->Klikken(QStringLiteral("Afdrukken"));
    ASSERT_EQ(rapporten.verzoeken.size(), 1) << meldingen.teksten().join('\n').toStdString();
    EXPECT_EQ(rapporten.verzoeken[0].sjabloon, QStringLiteral("btwcode.rpt"));
    EXPECT_EQ(rapporten.verzoeken[0].selectie, QStringLiteral("{tblBTW.Klantnr}=1"));
    EXPECT_EQ(rapporten.verzoeken[0].titel, QStringLiteral("Overzicht BTW-Codes"));
}

}  // namespace
