// The purchase overview where it goes its own way: the numbering from the
// highest invoice number, the "SP" mode that takes amounts excluding VAT
// and continues one invoice, the digits-only invoice number and its empty
// state.
#include "OverzichtTest.h"

#include "journals/sales_purchase/frmInkoopboekOvz.h"

#include <QLabel>

namespace {

// Adds nothing to the shared fixture. Every purchase difference checked here comes from opening
// the overview with journal type "I".
class InkoopboekTest : public OverzichtTest {};

TEST_F(InkoopboekTest, LeegDagboek)
{
    Factuuroverzicht* v = openen(QStringLiteral("I"));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Overzicht Inkoopfacturen"));
    // With no purchase lines, the grid is hidden behind the empty label, and the buttons that act
    // on a selected row are not shown.
    EXPECT_EQ(v->lblLeeg->text(), QStringLiteral("(Geen Inkoopfacturen)"));
    EXPECT_TRUE(v->lblLeeg->isVisible());
    EXPECT_TRUE(v->DBGrid1->isHidden());
    EXPECT_FALSE(v->Toolbar1->Knop(QStringLiteral("Wijzigen"))->isVisible());
    EXPECT_FALSE(v->Toolbar1->Knop(QStringLiteral("Verwijderen"))->isVisible());
    // Label 2 captions the relation column and label 4 the amount column. The amount caption
    // switches with the SP box, as the numbering test checks.
    EXPECT_EQ(v->lblfields[2]->text(), QStringLiteral("Cred.Nr"));
    EXPECT_EQ(v->lblfields[4]->text(), QStringLiteral("Bedrag incl. BTW"));
    // An empty purchase journal starts at 201320001, one digit longer than the sales journal's
    // 20130001 for the same year. The date is the fixture's 15-03-2013 and the account is the
    // purchase default 4000.
    EXPECT_EQ(v->txtBoekstuknr->text(), QStringLiteral("201320001"));
    EXPECT_EQ(v->txtDatum->text(), QStringLiteral("15-03-2013"));
    EXPECT_EQ(v->cboGrootboekrekening->Tekst(), QStringLiteral("4000"));
    // The fixture sets account 4000 to require VAT, so the box reads 1 once that default account
    // is chosen.
    EXPECT_EQ(v->chkBTWVerplicht->Value(), 1);
    EXPECT_TRUE(heeftFocus(v->txtDatum));

    // The purchase invoice number takes digits and Backspace only.
    overtypen(v->txtBoekstuknr, QStringLiteral("12a.,-3"));
    // Of the seven keys only 1, 2 and 3 land. The letter, the dot, the comma and the minus are
    // swallowed.
    EXPECT_EQ(v->txtBoekstuknr->text(), QStringLiteral("123"));
    // Backspace passes the filter and removes the last digit: 123 becomes 12.
    QTest::keyClick(v->txtBoekstuknr, Qt::Key_Backspace);
    EXPECT_EQ(v->txtBoekstuknr->text(), QStringLiteral("12"));
}

TEST_F(InkoopboekTest, NummeringUitHetHoogsteNummer)
{
    // A purchase line stored before set-up; an empty QVariant leaves that column without a value.
    struct Regel {
        QVariant nummer;
        QVariant datum;
        QVariant crediteur;
        QVariant omschrijving;
    };
    // Each case stores its lines, sets the SP box and runs set-up. It then names the number, date,
    // creditor and description the entry row must show.
    const struct {
        const char* naam;
        QList<Regel> regels;
        bool sp;
        const char* nummer;
        const char* datum;
        const char* crediteur;
        const char* omschrijving;
    } gevallen[] = {
        {"leeg", {}, false, "201320001", "15-03-2013", "", ""},
        {"leeg met SP", {}, true, "201320001", "15-03-2013", "", ""},
        {"hoogste nummer, twee regels",
         {{9, QStringLiteral("2012-02-01"), 1, QStringLiteral("Oud")},
          {9, QStringLiteral("2012-03-01"), 30, QStringLiteral("Nieuw")},
          {8, QStringLiteral("2012-04-01"), 1, QStringLiteral("Later")}},
         false, "10", "01-03-2012", "", ""},
        {"dezelfde factuur met SP",
         {{9, QStringLiteral("2012-02-01"), 1, QStringLiteral("Oud")},
          {9, QStringLiteral("2012-03-01"), 30, QStringLiteral("Nieuw")},
          {8, QStringLiteral("2012-04-01"), 1, QStringLiteral("Later")}},
         true, "9", "01-03-2012", "30", "Nieuw"},
        {"zonder nummer", {{QVariant(), QStringLiteral("2012-02-01"), 1, QVariant()}}, false, "201320001",
         "01-02-2012", "", ""},
    };
    // Worked case: lines numbered 9, 9 and 8 give 10, the highest plus one, even though 8 was
    // added last. The date 01-03-2012 is that of the second line numbered 9. With SP ticked, the
    // row keeps 9 and takes creditor 30 and description Nieuw from that same line. A line without
    // a number falls back to the year's first number but still lends its date.
    for (const auto& g : gevallen) {
        // Cleared per case, so the lines of one case do not reach the next.
        db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
        for (const Regel& r : g.regels)
            kop(QStringLiteral("I"), r.nummer, r.datum, 0, r.crediteur, r.omschrijving);
        // A fresh window per case that is never shown or refreshed, so only set-up fills the entry
        // row.
        frmInkoopboekOvz v;
        v.Zetten("txtDagboektype", QStringLiteral("I"));
        // Set before set-up, because the number, creditor and description proposed depend on the
        // box at that moment.
        v.chkSP->Zet_Value(g.sp ? 1 : 0);
        v.Velden_Initialiseren();
        EXPECT_EQ(v.txtBoekstuknr->text(), QLatin1String(g.nummer)) << g.naam;
        EXPECT_EQ(v.txtDatum->text(), QLatin1String(g.datum)) << g.naam;
        EXPECT_EQ(v.cboRelatie->Tekst(), QLatin1String(g.crediteur)) << g.naam;
        EXPECT_EQ(v.cboOmschrijving->Tekst(), QLatin1String(g.omschrijving)) << g.naam;
        EXPECT_EQ(v.lblfields[4]->text(), g.sp ? QStringLiteral("Bedrag excl. BTW") : QStringLiteral("Bedrag incl. BTW"))
            << g.naam;
    }
}

// Worked case: the stored 201220005 makes 201220006 the next number. In SP mode, 100 typed
// excluding VAT gets 21,00 at 21 %, and the total 121,00 adds that VAT amount. Clearing the VAT
// field drops the total to 100,00. The stored amount including VAT is 121.0, the excluding amount
// plus the VAT amount.
TEST_F(InkoopboekTest, EenFactuurOverMeerRegelsExclusiefBTW)
{
    kop(QStringLiteral("I"), 201220005, QStringLiteral("2012-11-01"), 60.5, 30, QStringLiteral("Papier"), 10.5);
    Factuuroverzicht* v = openen(QStringLiteral("I"));
    ASSERT_NE(v, nullptr);
    // The grid caption carries a trailing space.
    EXPECT_EQ(v->DBGrid1->Kolom_Bijschrift(QStringLiteral("Nummer")), QStringLiteral("Cred.Nr "));
    EXPECT_EQ(v->txtBoekstuknr->text(), QStringLiteral("201220006"));

    // Ticking changes the caption and the focus, not the number.
    v->chkSP->click();
    EXPECT_EQ(v->lblfields[4]->text(), QStringLiteral("Bedrag excl. BTW"));
    EXPECT_EQ(v->txtBoekstuknr->text(), QStringLiteral("201220006"));
    EXPECT_TRUE(heeftFocus(v->txtDatum));

    // A first line of a new invoice, typed excluding VAT.
    v->cboRelatie->Zet_Tekst(QStringLiteral("30"));
    v->cboOmschrijving->Zet_Tekst(QStringLiteral("Inkt"));
    // typen gives the field focus first, so its change handling computes the VAT from the amount
    // excluding VAT.
    typen(v->txtBedraginclBTW, QStringLiteral("100"));
    EXPECT_EQ(v->txtBTWBedrag->text(), QStringLiteral("21,00"));
    EXPECT_EQ(v->lblSaldo_Row->text(), QStringLiteral("Factuurtotaal (incl. btw) 201220006: € 121,00"));
    overtypen(v->txtBTWBedrag, QString());
    EXPECT_EQ(v->lblSaldo_Row->text(), QStringLiteral("Factuurtotaal (incl. btw) 201220006: € 100,00"));
    QTest::keyClicks(v->txtBTWBedrag, QStringLiteral("21"));
    // Enter in the VAT field, the last one of the row, inserts the line.
    enter(v->txtBTWBedrag);
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(db().waarde(QStringLiteral("SELECT BedragInclBTW || ' ' || BTWBedrag || ' ' || Nummer || ' ' || "
                                         "Grootboekrekening || ' ' || Omschrijving FROM tblKop WHERE Boekstuknr = "
                                         "201220006")),
              QStringLiteral("121.0 21.0 30 4000 Inkt"));

    // The row goes on with that invoice: its number, date, creditor and
    // description, the focus on the amount, the total so far.
    EXPECT_EQ(v->txtBoekstuknr->text(), QStringLiteral("201220006"));
    EXPECT_EQ(v->txtDatum->text(), QStringLiteral("01-11-2012"));
    EXPECT_EQ(v->cboRelatie->Tekst(), QStringLiteral("30"));
    EXPECT_EQ(v->cboOmschrijving->Tekst(), QStringLiteral("Inkt"));
    EXPECT_TRUE(heeftFocus(v->txtBedraginclBTW));
    EXPECT_EQ(v->lblSaldo_Row->text(), QStringLiteral("Factuurtotaal (incl. btw) 201220006: € 121,00"));
    // The line just stored sits in grid row 0, so the insert also refreshed the overview.
    EXPECT_EQ(v->DBGrid1->Waarde(0, QStringLiteral("Boekstuknr")).toInt(), 201220006);

    // Unticking proposes the next new invoice at once.
    v->chkSP->click();
    EXPECT_EQ(v->lblfields[4]->text(), QStringLiteral("Bedrag incl. BTW"));
    // With one line of 201220006 now stored, unticking runs set-up, which proposes 201220007 and
    // clears the creditor.
    EXPECT_EQ(v->txtBoekstuknr->text(), QStringLiteral("201220007"));
    EXPECT_EQ(v->cboRelatie->Tekst(), QString());
    EXPECT_TRUE(heeftFocus(v->txtDatum));
}

TEST_F(InkoopboekTest, ControleNoemtHetBedragExclusief)
{
    Factuuroverzicht* v = openen(QStringLiteral("I"));
    ASSERT_NE(v, nullptr);
    v->chkSP->click();
    goedeRegel(v);
    v->txtBedraginclBTW->setText(QString());
    // In SP mode the missing-amount message names the amount as excluding VAT.
    v->Toolbar1->Klikken(QStringLiteral("Toevoegen"));
    v->cboRelatie->Zet_Tekst(QString());
    // The amount is still empty here, yet this message is about the creditor: the relation is
    // checked before the amount.
    v->Toolbar1->Klikken(QStringLiteral("Toevoegen"));
    EXPECT_EQ(meldingen.teksten(), QStringList({"Bedrag excl. BTW moet worden ingevuld!",
                                                "Crediteur moet worden geselecteerd!"}));
    // The purchase account requires VAT: code 0 is refused.
    goedeRegel(v);
    // Code 0 exists but is refused on account 4000, whose VAT-required flag the fixture sets.
    v->cboBTWCode->Zet_Tekst(QStringLiteral("0"));
    v->Toolbar1->Klikken(QStringLiteral("Toevoegen"));
    EXPECT_EQ(meldingen.teksten().last(), QStringLiteral("BTW-Code moet worden geselecteerd!"));
    // None of the three attempts stored a line.
    EXPECT_EQ(regels(QStringLiteral("I")), 0);
}

}  // namespace
