// The ledger account overview and its entry form: opening from the menu,
// adding, changing and deleting accounts with their checks, the marks of the
// control and discount accounts, and the entry form opened from a sales
// line that names an account that does not exist.
#include "settings/Grootboekinstellingen.h"

#include "platform/GebruikersInstellingen.h"

#include <QLabel>
#include <QPointer>

namespace {

using Melding::Antwoord;

// Uses the base fixture as it is. Its three accounts (4000, 8000 and 8100) are the rows most
// checks count on.
class frmLijstTest : public GrootboekinstellingenTest {};

TEST_F(frmLijstTest, OverzichtVanuitHetMenu)
{
    // A fourth account, 80, shows as "0080" in the first row: the list is in number order and
    // shows four digits.
    rekening(80, QStringLiteral("Kas"), 0);
    kies("mnuGrootboekrekening");
    frmLijstOvz* o = lijstOvz();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Overzicht Grootboekrekeningen"));
    EXPECT_EQ(o->lblKop->text(), QStringLiteral("Grootboekrekeningen"));
    ASSERT_FALSE(o->DBGrid1->isHidden());
    EXPECT_EQ(o->DBGrid1->Aantal_Rijen(), 4);
    // Account-number order; numbers with four digits; the marks as words.
    EXPECT_EQ(o->DBGrid1->Tekst(0, QStringLiteral("WaardeNum")), QStringLiteral("0080"));
    EXPECT_EQ(o->DBGrid1->Tekst(1, QStringLiteral("WaardeNum")), QStringLiteral("4000"));
    EXPECT_EQ(o->DBGrid1->Tekst(0, QStringLiteral("Korting_Debiteuren")), QStringLiteral("Nee"));
    // The trailing space in the caption is part of the expected text.
    EXPECT_EQ(o->DBGrid1->Kolom_Bijschrift(QStringLiteral("WaardeNum")), QStringLiteral("Gr.boek.rek "));
    EXPECT_FALSE(o->DBGrid1->Kolom_Zichtbaar(QStringLiteral("LijstId")));
    EXPECT_FALSE(o->DBGrid1->Kolom_Zichtbaar(QStringLiteral("Naam")));

    // Sorting by description: descending first, then ascending.
    const int kolom = o->DBGrid1->Kolom_Index(QStringLiteral("Omschrijving"));
    Q_EMIT o->DBGrid1->HeadClick(kolom, QStringLiteral("Omschrijving"));
    EXPECT_EQ(o->DBGrid1->Tekst(0, QStringLiteral("Omschrijving")), QStringLiteral("Omzet laag"));
    Q_EMIT o->DBGrid1->HeadClick(kolom, QStringLiteral("Omschrijving"));
    EXPECT_EQ(o->DBGrid1->Tekst(0, QStringLiteral("Omschrijving")), QStringLiteral("Inkoop"));

    // The menu brings the open window forward and marks it not to re-read
    // on resizing; the account-number menus open it afresh.
    kies("mnuGrootboekrekening");
    EXPECT_EQ(lijstOvz(), o);
    // Choosing the same menu again returns the open window, with txtNoResize set to "1".
    EXPECT_EQ(o->Veld("txtNoResize"), QStringLiteral("1"));
    // This menu opens the overview afresh, in number order again, so "Kas" (0080) is back on top
    // and the description sort is gone.
    kies("mnuDebiteurenGrootboek");
    Verwerken();
    ASSERT_NE(lijstOvz(), nullptr);
    EXPECT_EQ(lijstOvz()->DBGrid1->Tekst(0, QStringLiteral("Omschrijving")), QStringLiteral("Kas"));

    // Without accounts: the label and no Wijzigen or Verwijderen.
    db().uitvoeren(QStringLiteral("DELETE FROM tblLijst WHERE Naam = 'Grootboekrekening'"));
    lijstOvz()->Vernieuwen(lijstOvz()->Sql_Overzicht());
    EXPECT_TRUE(lijstOvz()->DBGrid1->isHidden());
    EXPECT_EQ(lijstOvz()->lblLeeg->text(), QStringLiteral("(Geen Grootboekrekeningen)"));
    EXPECT_FALSE(lijstOvz()->Toolbar1->Knop(QStringLiteral("Wijzigen"))->isVisible());
}

TEST_F(frmLijstTest, BreedteVanDeOmschrijving)
{
    // Both cases give the window width minus 4430: 12000 gives 7570 and 9430 gives 5000.
    EXPECT_EQ(frmLijstOvz::Breedte_Omschrijving_Standaard(12000), 7570);
    EXPECT_EQ(frmLijstOvz::Breedte_Omschrijving_Standaard(9430), 5000);
    // A width stored for the user takes the place of the default. It is matched within 15 units.
    GebruikersInstellingen::Schrijven_Getal(QStringLiteral("frmLijstOvz"), QStringLiteral("Omschrijving"), 3000);
    kies("mnuGrootboekrekening");
    ASSERT_NE(lijstOvz(), nullptr);
    EXPECT_NEAR(lijstOvz()->DBGrid1->Kolom_Breedte(QStringLiteral("Omschrijving")), 3000, 15);
}

TEST_F(frmLijstTest, ToevoegenWijzigenEnControles)
{
    kies("mnuGrootboekrekening");
    frmLijstOvz* o = lijstOvz();
    ASSERT_NE(o, nullptr);
    o->Toolbar1->Klikken(QStringLiteral("Toevoegen"));
    frmLijst* f = lijst();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Grootboekrekening Toevoegen"));
    EXPECT_TRUE(f->txtWaardeNum->text().isEmpty());

    // The cases run in order, and each one stops at the first failing check. For code 5 the
    // question about adding a VAT code is answered No, so the check fails.
    const struct {
        const char* nummer;
        const char* btw;
        QString melding;  // "" when the input passes
    } gevallen[] = {
        {"", "7", QStringLiteral("Grootboekrekening moet worden ingevuld!")},
        {"8000", "7", QStringLiteral("Grootboekrekening is reeds aanwezig!")},
        {"9000", "", QStringLiteral("BTW-Code moet worden geselecteerd!")},
        {"9000", "5", QStringLiteral("BTW-Code bestaat niet. Wilt u een nieuwe BTW-Code toevoegen?")},
        {"9000", "7", QString()},
    };
    for (const auto& geval : gevallen) {
        f->txtWaardeNum->setText(QLatin1String(geval.nummer));
        f->cboBTWCode->Zet_Tekst(QLatin1String(geval.btw));
        // One No is queued for every case and cleared afterwards, so an answer a case did not use
        // cannot reach the next one.
        meldingen.antwoorden << Antwoord::Nee;
        EXPECT_EQ(f->Controleer_Velden(), geval.melding.isEmpty()) << geval.nummer << " " << geval.btw;
        EXPECT_EQ(meldingen.teksten(), geval.melding.isEmpty() ? QStringList() : QStringList{geval.melding});
        meldingen.berichten.clear();
        meldingen.antwoorden.clear();
    }

    // Typing a digit completes the VAT code and shows its description.
    f->cboBTWCode->Zet_Tekst(QString());
    typen(f->cboBTWCode, QStringLiteral("7"));
    EXPECT_GE(f->cboBTWCode->ListIndex(), 0);
    EXPECT_EQ(f->txtBTWCode->text(), QStringLiteral("Hoog tarief"));
    // Letters do not reach the number.
    f->txtWaardeNum->clear();
    // Letters are rejected as they are typed, so "9a0b00" leaves only the digits: 9000.
    typen(f->txtWaardeNum, QStringLiteral("9a0b00"));
    EXPECT_EQ(f->txtWaardeNum->text(), QStringLiteral("9000"));
    f->txtOmschrijving->setText(QStringLiteral("Rente \"vast\""));
    f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
    Verwerken();
    EXPECT_EQ(lijst(), nullptr);
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join('\n').toStdString();
    // The creation date comes from the test clock, and the change date stays NULL (shown as '-')
    // on a new account. The quotes in the description are stored as typed.
    EXPECT_EQ(rijen(QStringLiteral("SELECT Omschrijving, BTWCode, DatumNieuw, IFNULL(DatumWijz, '-') FROM tblLijst "
                                   "WHERE WaardeNum = 9000")),
              QStringList{QStringLiteral("Rente \"vast\"|7|2013-03-15|-")});
    // The overview stands on the new account.
    EXPECT_EQ(o->DBGrid1->Waarde(QStringLiteral("WaardeNum")).toInt(), 9000);

    // Changing it: the own number passes, the date of change is written.
    Init::Klok_Zetten([] { return QDateTime(QDate(2013, 4, 2), QTime(9, 0)); });
    o->Toolbar1->Klikken(QStringLiteral("Wijzigen"));
    f = lijst();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Grootboekrekening Wijzigen"));
    EXPECT_EQ(f->txtWaardeNum->text(), QStringLiteral("9000"));
    EXPECT_EQ(f->txtBTWCode->text(), QStringLiteral("Hoog tarief"));
    // A form for changing an account has no save-and-new button.
    EXPECT_FALSE(f->Toolbar1->Knop(QStringLiteral("OpslaanNieuw"))->isVisible());
    f->txtOmschrijving->setText(QStringLiteral("Rente"));
    f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
    Verwerken();
    EXPECT_EQ(rijen(QStringLiteral("SELECT Omschrijving, DatumNieuw, DatumWijz FROM tblLijst WHERE WaardeNum = 9000")),
              QStringList{QStringLiteral("Rente|2013-03-15|2013-04-02")});

    // Closing a changed form: Cancel keeps it, No discards.
    o->Toolbar1->Klikken(QStringLiteral("Wijzigen"));
    f = lijst();
    ASSERT_NE(f, nullptr);
    f->txtOmschrijving->setText(QStringLiteral("Anders"));
    // The first click is answered Cancel and keeps the form open. The second is answered No,
    // closes the form and leaves the stored description as it was. The question quotes the number
    // with the edited description.
    meldingen.antwoorden << Antwoord::Annuleren << Antwoord::Nee;
    f->Toolbar1->Klikken(QStringLiteral("Annuleren"));
    Verwerken();
    ASSERT_EQ(lijst(), f);
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("De Grootboekrekening \"9000 - Anders\" is gewijzigd.\r\nWilt u de "
                                         "wijzigingen opslaan?")});
    f->Toolbar1->Klikken(QStringLiteral("Annuleren"));
    Verwerken();
    EXPECT_EQ(lijst(), nullptr);
    EXPECT_EQ(rijen(QStringLiteral("SELECT Omschrijving FROM tblLijst WHERE WaardeNum = 9000")),
              QStringList{QStringLiteral("Rente")});
}

TEST_F(frmLijstTest, VerwijderenLandtOpDeVorigeRekening)
{
    kies("mnuGrootboekrekening");
    frmLijstOvz* o = lijstOvz();
    ASSERT_NE(o, nullptr);
    // Rows in number order: 4000, 8000, 8100.
    o->DBGrid1->Zet_Huidige_Rij(2);  // 8100
    // No keeps all three accounts. Yes deletes 8100, and the grid lands on 8000, the row before
    // it, with Init::Rij_Lijst at 1.
    meldingen.antwoorden << Antwoord::Nee;
    o->Verwijderen();
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral(
                                       "Weet u zeker dat u de geselecteerde grootboekrekening \"Omzet laag\" wilt "
                                       "verwijderen?")});
    EXPECT_EQ(rekeningen().size(), 3);
    meldingen.antwoorden << Antwoord::Ja;
    o->Verwijderen();
    EXPECT_EQ(rekeningen().size(), 2);
    EXPECT_EQ(o->DBGrid1->Waarde(QStringLiteral("WaardeNum")).toInt(), 8000);
    EXPECT_EQ(Init::Rij_Lijst, 1);
}

TEST_F(frmLijstTest, EenMarkeringOpEenRekening)
{
    // The debtors' control mark is put on 8000 directly in the table, so another account that asks
    // for it is refused.
    db().uitvoeren(QStringLiteral("UPDATE tblLijst SET Tegenrekening_Debiteuren = 1 WHERE WaardeNum = 8000"));
    kies("mnuGrootboekrekening");
    frmLijstOvz* o = lijstOvz();
    ASSERT_NE(o, nullptr);

    // On another account the mark is refused.
    o->DBGrid1->Zet_Huidige_Rij(2);  // 8100
    o->Wijzigen();
    frmLijst* f = lijst();
    ASSERT_NE(f, nullptr);
    // Both marks are ticked on 8100. The save is refused at once, with no event processing needed,
    // and the focus goes to the refused box unless the window is not the active one.
    f->ChkTegenrekening_Debiteuren->Zet_Value(1);
    f->chkKorting_Crediteuren->Zet_Value(1);
    f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("Tegenrekening debiteuren mag maar bij 1 grootboekrekening!")});
    EXPECT_TRUE(f->ChkTegenrekening_Debiteuren->hasFocus() || !f->isActiveWindow());
    // Without the control mark the save passes, and the discount mark ticked with it is stored.
    f->ChkTegenrekening_Debiteuren->Zet_Value(0);
    f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
    Verwerken();
    EXPECT_EQ(lijst(), nullptr);

    // The account that carries it saves with it; the discount mark landed.
    o->DBGrid1->Zet_Huidige_Rij(1);  // 8000
    o->Wijzigen();
    f = lijst();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->ChkTegenrekening_Debiteuren->Value(), 1);
    meldingen.berichten.clear();
    // 8000 saves with its own mark: the account being saved does not count against the one-account
    // rule.
    f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
    Verwerken();
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join('\n').toStdString();
    // The columns are number, description, VAT code and then the four marks, in the order of the
    // next test's loop.
    EXPECT_EQ(rekeningen(), (QStringList{QStringLiteral("4000|Inkoop|7|0|0|0|0"),
                                         QStringLiteral("8000|Omzet hoog|7|0|0|1|0"),
                                         QStringLiteral("8100|Omzet laag|2|0|1|0|0")}));
}

TEST_F(frmLijstTest, EenMarkeringAlleenVraagtBijHetSluiten)
{
    kies("mnuGrootboekrekening");
    frmLijstOvz* o = lijstOvz();
    ASSERT_NE(o, nullptr);
    const QStringList voor = rekeningen();
    const QString vraag =
        QStringLiteral("De Grootboekrekening \"8100 - Omzet laag\" is gewijzigd.\r\nWilt u de wijzigingen opslaan?");

    // Each mark ticked alone asks on closing; No stores nothing.
    for (Vinkvak* frmLijst::*vak : {&frmLijst::chkKorting_Debiteuren, &frmLijst::chkKorting_Crediteuren,
                                    &frmLijst::ChkTegenrekening_Debiteuren, &frmLijst::ChkTegenrekening_Crediteuren}) {
        o->DBGrid1->Zet_Huidige_Rij(2);  // 8100
        o->Wijzigen();
        frmLijst* f = lijst();
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->Gewijzigd());
        (f->*vak)->Zet_Value(1);
        EXPECT_TRUE(f->Gewijzigd());
        meldingen.antwoorden << Antwoord::Nee;
        f->Toolbar1->Klikken(QStringLiteral("Annuleren"));
        Verwerken();
        EXPECT_EQ(meldingen.teksten(), QStringList{vraag});
        EXPECT_EQ(lijst(), nullptr);
        meldingen.berichten.clear();
        EXPECT_EQ(rekeningen(), voor);
    }

    // Yes stores the mark.
    o->DBGrid1->Zet_Huidige_Rij(2);
    o->Wijzigen();
    ASSERT_NE(lijst(), nullptr);
    lijst()->chkKorting_Crediteuren->Zet_Value(1);
    // Yes on the closing question saves just as the save button would. The discount mark then
    // shows in 8100's row.
    meldingen.antwoorden << Antwoord::Ja;
    lijst()->Toolbar1->Klikken(QStringLiteral("Annuleren"));
    Verwerken();
    EXPECT_EQ(meldingen.teksten(), QStringList{vraag});
    EXPECT_EQ(lijst(), nullptr);
    EXPECT_EQ(rekeningen()[2], QStringLiteral("8100|Omzet laag|2|0|1|0|0"));
}

TEST_F(frmLijstTest, BTWCodeVultAanTerwijlDeGebruikerTypt)
{
    // The VAT table is replaced by codes where one is a prefix of another, to test completion.
    db().uitvoeren(QStringLiteral("DELETE FROM tblBTW"));
    for (const char* code : {"10", "11", "9", "91"})
        btw(QLatin1String(code), 9, QStringLiteral("Code ") + QLatin1String(code));
    kies("mnuGrootboekrekening");
    ASSERT_NE(lijstOvz(), nullptr);
    lijstOvz()->Toolbar1->Klikken(QStringLiteral("Toevoegen"));
    frmLijst* f = lijst();
    ASSERT_NE(f, nullptr);

    // 1 completes to 10 with the 0 selected; the next digit replaces it.
    typen(f->cboBTWCode, QStringLiteral("1"));
    EXPECT_EQ(f->cboBTWCode->Tekst(), QStringLiteral("10"));
    EXPECT_EQ(f->cboBTWCode->SelStart(), 1);
    EXPECT_EQ(f->cboBTWCode->SelLength(), 1);
    EXPECT_EQ(f->txtBTWCode->text(), QStringLiteral("Code 10"));
    typen(f->cboBTWCode, QStringLiteral("1"));
    EXPECT_EQ(f->cboBTWCode->Tekst(), QStringLiteral("11"));
    EXPECT_EQ(f->txtBTWCode->text(), QStringLiteral("Code 11"));
    // Backspace shortens without completing again.
    QTest::keyClick(f->cboBTWCode, Qt::Key_Backspace);
    EXPECT_EQ(f->cboBTWCode->Tekst(), QStringLiteral("1"));
    // 9 is a code of its own beside 91.
    f->cboBTWCode->Zet_Tekst(QString());
    EXPECT_TRUE(f->txtBTWCode->text().isEmpty());
    // "9" stays 9 even though 91 also starts with 9, because 9 is a code of its own. It then
    // passes Controleer_BTWCode.
    typen(f->cboBTWCode, QStringLiteral("9"));
    EXPECT_EQ(f->cboBTWCode->Tekst(), QStringLiteral("9"));
    EXPECT_GE(f->cboBTWCode->ListIndex(), 0);
    EXPECT_EQ(f->txtBTWCode->text(), QStringLiteral("Code 9"));
    EXPECT_TRUE(f->Controleer_BTWCode());
}

// An unknown account typed in the sales journal, followed by Enter and Yes, opens the entry form
// in add mode with the number filled in. The form is visible and has no overview query of its own.
TEST_F(frmLijstTest, AanbodVanuitEenVerkoopregel)
{
    Factuuroverzicht* v = openen(QStringLiteral("V"));
    ASSERT_NE(v, nullptr);
    v->cboGrootboekrekening->Zet_Tekst(QString());
    typen(v->cboGrootboekrekening, QStringLiteral("9"));
    meldingen.antwoorden << Antwoord::Ja;
    enter(v->cboGrootboekrekening);
    frmLijst* f = lijst();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Grootboekrekening Toevoegen"));
    EXPECT_EQ(f->txtWaardeNum->text(), QStringLiteral("9"));
    EXPECT_TRUE(f->txtOmschrijving->text().isEmpty());
    EXPECT_TRUE(f->txtSql.leeg());

    f->txtOmschrijving->setText(QStringLiteral("Nieuw"));
    f->cboBTWCode->Zet_Tekst(QStringLiteral("2"));
    meldingen.berichten.clear();
    f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
    Verwerken();
    EXPECT_EQ(lijst(), nullptr);
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join('\n').toStdString();
    EXPECT_EQ(rijen(QStringLiteral("SELECT Omschrijving, BTWCode FROM tblLijst WHERE Naam = 'Grootboekrekening' AND WaardeNum = 9")),
              QStringList{QStringLiteral("Nieuw|2")});

    // The journal's next check finds the account.
    v->cboGrootboekrekening->setFocus();
    // Once the account exists, Enter on the same box asks nothing.
    enter(v->cboGrootboekrekening);
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join('\n').toStdString();

    // A second offer while the form is still open, untouched, shows the new
    // number in a form of its own, without a question.
    v->cboGrootboekrekening->Zet_Tekst(QString());
    typen(v->cboGrootboekrekening, QStringLiteral("91"));
    meldingen.antwoorden << Antwoord::Ja;
    enter(v->cboGrootboekrekening);
    const QPointer<frmLijst> eerste = lijst();
    ASSERT_NE(eerste, nullptr);
    v->cboGrootboekrekening->Zet_Tekst(QString());
    typen(v->cboGrootboekrekening, QStringLiteral("92"));
    meldingen.berichten.clear();
    meldingen.antwoorden << Antwoord::Ja;
    enter(v->cboGrootboekrekening);
    Verwerken();
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("Grootboekrekening bestaat niet. Wilt u een nieuwe Grootboekrekening toevoegen?")});
    EXPECT_TRUE(eerste.isNull());
    f = lijst();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->txtWaardeNum->text(), QStringLiteral("92"));
    // The form for 92 is for a new account, not a stored one.
    EXPECT_FALSE(f->Bestaand_Record());
}

TEST_F(frmLijstTest, AfdrukkenAlleenDeGrootboekrekeningen)
{
    // The other lists in tblLijst get the same customer number, so only the list name can keep
    // them out of the report.
    db().uitvoeren(QStringLiteral("UPDATE tblLijst SET Klantnr = ? WHERE Klantnr IS NULL"), {Init::Klantnr});
    kies("mnuGrootboekrekening");
    ASSERT_NE(lijstOvz(), nullptr);
    lijstOvz()->Toolbar1->Klikken(QStringLiteral("Afdrukken"));
    // Printing asks for exactly one report, with the accounts template and the overview's title.
    ASSERT_EQ(rapporten.verzoeken.size(), 1);
    EXPECT_EQ(rapporten.verzoeken[0].sjabloon, QStringLiteral("grootboek.rpt"));
    EXPECT_EQ(rapporten.verzoeken[0].titel, QStringLiteral("Overzicht Grootboekrekeningen"));
    ASSERT_EQ(rapporten.documenten.size(), 1);
    const QString tekst = rapporten.documenten[0]->Tekst();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Omzet laag"))) << tekst.toStdString();
    // The other lists of tblLijst may carry the administration's number too.
    EXPECT_FALSE(tekst.contains(QStringLiteral("Kwartaal"))) << tekst.toStdString();
}

}  // namespace
