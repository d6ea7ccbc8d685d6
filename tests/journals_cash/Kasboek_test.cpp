// The cash journal overview: the entry row typed and inserted, a debtor's
// payment of an open invoice, the checks of a line, the balances.
#include "KasTest.h"

#include "platform/Formulier.h"

#include "platform/Melding.h"
#include "shell/frmList.h"

#include <QLabel>

namespace {

// The fixture adds nothing; each test opens the overview itself, after inserting the lines it
// needs.
class KasboekOvzTest : public KasTest {};

TEST_F(KasboekOvzTest, EenGetypteRegelWordtMetEnterIngevoegd)
{
    // One earlier line, so the prefill of the entry row follows it: number 20120009 plus one and
    // its date.
    kas(20120009, QStringLiteral("2012-09-30"), 10, 0);
    frmKasboekOvz* v = openen();
    ASSERT_TRUE(v);
    // The prefill: the number after the latest line, its date, the default
    // account with its VAT code and description.
    EXPECT_EQ(v->txtBoekstuknr->text(), QStringLiteral("20120010"));
    EXPECT_EQ(v->txtDatum->text(), QStringLiteral("30-09-2012"));
    EXPECT_EQ(v->cboGrootboekrekening->Tekst(), QStringLiteral("8000"));
    EXPECT_EQ(v->cboBTWCode->Tekst(), QStringLiteral("7"));
    EXPECT_EQ(v->cboOmschrijving->Tekst(), QStringLiteral("Omzet hoog"));

    // The eight digits typed are rewritten to 01-10-2012 when Enter leaves the field.
    overtypen(v->txtDatum, QStringLiteral("01102012"));
    enter(v->txtDatum);
    EXPECT_EQ(v->txtDatum->text(), QStringLiteral("01-10-2012"));
    // Enter moves focus from field to field in the order asserted here, and Enter on the last
    // field, the invoice number, inserts the line.
    ASSERT_TRUE(heeftFocus(v->txtBoekstuknr));
    enter(v->txtBoekstuknr);
    overtypen(v->cboOmschrijving, QStringLiteral("Kasverkoop \"balie\""));
    enter(v->cboOmschrijving);
    ASSERT_TRUE(heeftFocus(v->txtBedraginclBTW));
    // Typing 121 with code 7 at 21 % fills the VAT amount at once: 121 × 21 / 121 = 21,00.
    QTest::keyClicks(v->txtBedraginclBTW, QStringLiteral("121"));
    EXPECT_EQ(v->txtBTWBedrag->text(), QStringLiteral("21,00"));
    enter(v->txtBedraginclBTW);
    enter(v->txtUitgaveInclBTW);
    ASSERT_TRUE(heeftFocus(v->cboGrootboekrekening));
    enter(v->cboGrootboekrekening);
    enter(v->cboBTWCode);
    enter(v->txtBTWBedrag);
    ASSERT_TRUE(heeftFocus(v->cboRelatie[0]));
    enter(v->cboRelatie[0]);
    enter(v->cboRelatie[1]);
    ASSERT_TRUE(heeftFocus(v->txtFactuurnr)) << meldingen.teksten().join(QLatin1Char('|')).toStdString();
    enter(v->txtFactuurnr);

    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(QLatin1Char('|')).toStdString();
    const int nieuw = db().waarde(QStringLiteral("SELECT MAX(KopId) FROM tblKop")).toInt();
    // The stored row holds 121 as the receipt, 0 as the expense, VAT amount 21 and no relation or
    // invoice, and the description keeps its quotes unchanged.
    EXPECT_EQ(regel(nieuw), QStringLiteral("20120010|K|2012-10-01|121|0|Kasverkoop \"balie\"|8000|7|21|0|0|0|0"));
    // Prefilled again for the next line, the balance of the whole journal.
    EXPECT_EQ(v->txtBoekstuknr->text(), QStringLiteral("20120011"));
    // The balance covers the whole journal: 10 from the earlier line plus 121 gives 131,00.
    EXPECT_EQ(v->lblSaldo->text(), QStringLiteral("Saldo: € 131,00"));
    // The new description now heads the list of the journal's descriptions.
    EXPECT_EQ(v->cboOmschrijving->List(0), QStringLiteral("Kasverkoop \"balie\""));
    EXPECT_TRUE(heeftFocus(v->txtDatum));
}

TEST_F(KasboekOvzTest, EenOnleesbareLijstWordtGemeldEnHetVensterGaatDoor)
{
    kas(20120009, QStringLiteral("2012-09-30"), 10, 0);
    // Without tblRelatie the relation list cannot be read while the overview opens.
    db().uitvoeren(QStringLiteral("DROP TABLE tblRelatie"));
    frmKasboekOvz* v = openen();
    ASSERT_TRUE(v);
    // Each message is critical and starts with the read error text, and at least one is shown.
    ASSERT_FALSE(meldingen.berichten.isEmpty());
    for (const auto& bericht : meldingen.berichten) {
        EXPECT_TRUE(bericht.tekst.startsWith(QStringLiteral("De gegevens kunnen niet worden gelezen.\n")))
            << bericht.tekst.toStdString();
        EXPECT_EQ(bericht.stijl, Melding::Stijl::Kritiek);
    }
    // The steps after the failing one still ran.
    EXPECT_EQ(v->txtBoekstuknr->text(), QStringLiteral("20120010"));
    EXPECT_EQ(v->cboGrootboekrekening->Tekst(), QStringLiteral("8000"));
}

TEST_F(KasboekOvzTest, EenNegatieveOntvangstWordtEenUitgaveMetBTW)
{
    frmKasboekOvz* v = openen();
    ASSERT_TRUE(v);
    v->txtBedraginclBTW->setFocus();
    // A minus sign in the receipt turns the line into an expense of 12,10, with VAT 12,10 × 21 /
    // 121 = 2,10, and focus moves on to the expense field.
    QTest::keyClicks(v->txtBedraginclBTW, QStringLiteral("-12,10"));
    enter(v->txtBedraginclBTW);
    EXPECT_EQ(v->txtBedraginclBTW->text(), QString());
    EXPECT_EQ(v->txtUitgaveInclBTW->text(), QStringLiteral("12,10"));
    EXPECT_EQ(v->txtBTWBedrag->text(), QStringLiteral("2,10"));
    EXPECT_TRUE(heeftFocus(v->txtUitgaveInclBTW));
}

TEST_F(KasboekOvzTest, EenDebiteurBetaaltEenOpenstaandeFactuur)
{
    // Two sales invoices of debtor 25; 20120004 is paid already.
    for (int factuur : {20120004, 20120005}) {
        // Two sales lines ('V') of debtor 25, each for 121.
        db().uitvoeren(QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Datum, BedragInclBTW, Nummer, "
                                      "Klantnr) VALUES (?, 'V', '2012-09-01', 121, 25, ?)"),
                       {factuur, Init::Klantnr});
    }
    // A cash line of debtor 25 that already settles invoice 20120004, so only 20120005 is still
    // open.
    db().uitvoeren(QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Datum, BedragInclBTW, NummerDeb, "
                                  "Factuurnr, Klantnr) VALUES (20120001, 'K', '2012-09-02', 121, 25, 20120004, ?)"),
                   {Init::Klantnr});
    frmKasboekOvz* v = openen();
    ASSERT_TRUE(v);
    v->txtDatum->setText(QStringLiteral("01-10-2012"));
    v->txtBedraginclBTW->setText(QStringLiteral("121"));
    // Account 1301 is the debtors account, which requires a debtor and an invoice number.
    v->cboGrootboekrekening->Zet_Tekst(QStringLiteral("1301"));
    v->cboRelatie[0]->Zet_Tekst(QStringLiteral("25"));
    EXPECT_EQ(v->txtRelatie[0]->text(), QStringLiteral("Vijfentwintig"));

    // Without an invoice the control account refuses the line.
    v->Toolbar1->Klikken(QStringLiteral("Toevoegen"));
    // The check stops at the missing invoice and shows this one message, which names the account.
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Factuurnr  moet worden ingevuld! bij Grootboekrekening 1301.")});

    // The picker offers the open invoice only and writes it back.
    v->cmdFactuur->click();
    auto* lijst = qobject_cast<frmList*>(Vensters::Zoeken(QStringLiteral("frmList")));
    ASSERT_TRUE(lijst);
    EXPECT_EQ(Vensters::Veld(lijst, "Tag"), QStringLiteral("frmKasboekOvzF0"));
    lijst->Selecteren();
    // Choosing in the picker writes the only open invoice, 20120005, back into the invoice field.
    EXPECT_EQ(v->txtFactuurnr->text(), QStringLiteral("20120005"));

    meldingen.berichten.clear();
    v->Toolbar1->Klikken(QStringLiteral("Toevoegen"));
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(regel(db().waarde(QStringLiteral("SELECT MAX(KopId) FROM tblKop")).toInt()),
              QStringLiteral("20120002|K|2012-10-01|121|0|Debiteuren|1301|0|0|0|25|0|20120005"));
}

// One row of the table below; each field is the text put into the matching control of the entry
// row.
struct Controlegeval {
    const char* naam;
    const char* boekstuknr;
    const char* datum;
    const char* ontvangst;
    const char* uitgave;
    const char* rekening;
    const char* code;
    const char* debiteur;
    const char* crediteur;
    const char* factuur;
    const char* melding;  // empty: accepted
};

TEST_F(KasboekOvzTest, DeControlesVanEenRegel)
{
    // Each case expects at most one message, the first check that fails; receipt "0" beside an
    // expense of 5 passes, so a zero receipt does not count as filled in.
    const Controlegeval gevallen[] = {
        {"boekstuknummer leeg", "", "01-10-2012", "10", "", "8000", "7", "", "", "", "Factuurnr moet worden ingevuld!"},
        {"boekstuknummer negatief", "-1", "01-10-2012", "10", "", "8000", "7", "", "", "", "Factuurnr is onjuist!"},
        {"datum van spaties", "1", "  ", "10", "", "8000", "7", "", "", "", "Datum is onjuist!"},
        {"geen bedrag", "1", "01-10-2012", "", "", "8000", "7", "", "", "",
         "Uitgave Incl. BTW/Ontvangst Incl. BTW moet worden ingevuld!"},
        {"beide bedragen", "1", "01-10-2012", "10", "5", "8000", "7", "", "", "",
         "Uitgave en Ontvangst incl. BTW mogen niet allebei worden ingevuld!"},
        {"nul en uitgave", "1", "01-10-2012", "0", "5", "8000", "7", "", "", "", ""},
        {"geen rekening", "1", "01-10-2012", "10", "", "", "7", "", "", "", "Grootboekrekening moet worden geselecteerd!"},
        {"code 0 bij btw-plicht", "1", "01-10-2012", "10", "", "4000", "0", "", "", "", "BTW-Code moet worden geselecteerd!"},
        {"debiteur en crediteur", "1", "01-10-2012", "10", "", "8000", "7", "25", "30", "",
         "Debiteur en Crediteur mogen niet beiden worden ingevuld!"},
        {"debiteur ontbreekt", "1", "01-10-2012", "10", "", "1301", "0", "", "", "20120005",
         "Debiteur moet worden ingevuld bij Grootboekrekening 1301."},
        {"debiteur 0", "1", "01-10-2012", "10", "", "1301", "0", "0", "", "20120005",
         "Grootboekrekening 1301 is alleen juist bij gebruik van een Verkoopboek.\r\nVul een debiteurnummer en "
         "factuurnummer in of gebruik een andere grootboekrekening."},
        {"crediteur 0", "1", "01-10-2012", "", "10", "1606", "0", "", "0", "7",
         "Grootboekrekening 1606 is alleen juist bij gebruik van een Inkoopboek.\r\nVul een crediteurnummer en "
         "factuurnummer in of gebruik een andere grootboekrekening."},
    };
    // Account 1606 exists only for the last case, which refuses it without a real creditor.
    rekening(1606, QStringLiteral("Crediteuren"), 0);
    frmKasboekOvz* v = openen();
    ASSERT_TRUE(v);
    for (const Controlegeval& g : gevallen) {
        // Each case starts by reloading the account list before its account is chosen.
        v->Vernieuwen_Grootboekrekening();
        v->txtBoekstuknr->setText(QLatin1String(g.boekstuknr));
        v->txtDatum->setText(QLatin1String(g.datum));
        v->txtBedraginclBTW->setText(QLatin1String(g.ontvangst));
        v->txtUitgaveInclBTW->setText(QLatin1String(g.uitgave));
        v->cboGrootboekrekening->Zet_Tekst(QLatin1String(g.rekening));
        v->cboBTWCode->Zet_Tekst(QLatin1String(g.code));
        // The VAT amount is forced to 0 after the amounts are set, so the recalculation those
        // amounts trigger has no part in the outcome.
        v->txtBTWBedrag->setText(QStringLiteral("0"));
        v->cboRelatie[0]->Zet_Tekst(QLatin1String(g.debiteur));
        v->cboRelatie[1]->Zet_Tekst(QLatin1String(g.crediteur));
        v->txtFactuurnr->setText(QLatin1String(g.factuur));
        meldingen.berichten.clear();
        // Controleer_Regel shows its message and returns false, so the result and the list of
        // messages are checked together.
        const bool goed = v->Controleer_Regel();
        const QString verwacht = QString::fromUtf8(g.melding);
        EXPECT_EQ(goed, verwacht.isEmpty()) << g.naam;
        // An accepted case must show no message at all.
        EXPECT_EQ(meldingen.teksten(), verwacht.isEmpty() ? QStringList() : QStringList{verwacht}) << g.naam;
    }
}

TEST_F(KasboekOvzTest, SaldoVanHetDagboekEnTotEenRegel)
{
    kas(1, QStringLiteral("2012-01-01"), 100, 0);
    kas(2, QStringLiteral("2012-01-02"), 0, 30);
    kas(3, QStringLiteral("2012-01-03"), 5.5, 0);
    frmKasboekOvz* v = openen();
    ASSERT_TRUE(v);
    // 100 − 30 + 5,50 = 75,50 for all three lines.
    EXPECT_EQ(v->lblSaldo->text(), QStringLiteral("Saldo: € 75,50"));
    // Newest first: row 1 is line 2, the balance of lines 1 and 2.
    v->DBGrid1->Zet_Huidige_Rij(1);
    v->Toolbar1->Klikken(QStringLiteral("Saldo"));
    EXPECT_EQ(v->lblSaldo_Row->text(), QStringLiteral("Saldo incl.: € 70,00"));
    EXPECT_EQ(Init::Rij_Kasboek, 1);
    v->DBGrid1->Zet_Huidige_Rij(0);
    EXPECT_DOUBLE_EQ(v->Saldo_Regel(), 75.5);
    v->DBGrid1->Zet_Huidige_Rij(2);
    // Row 2 is the oldest line, 100 alone.
    EXPECT_DOUBLE_EQ(v->Saldo_Regel(), 100);
}

// The balance is not summed on every refresh, yet a line written elsewhere
// (the edit form, another program) shows in it as soon as the overview
// refreshes, also when the entry row adds a line right after.
TEST_F(KasboekOvzTest, HetSaldoVolgtOokWijzigingenVanElders)
{
    kas(1, QStringLiteral("2012-01-01"), 100, 0);
    kas(2, QStringLiteral("2012-01-02"), 0, 24.5);
    frmKasboekOvz* v = openen();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->lblSaldo->text(), QStringLiteral("Saldo: € 75,50"));

    // A line written outside the overview shows only after Vernieuwen: 75,50 − 10 = 65,50.
    kas(3, QStringLiteral("2012-01-03"), 0, 10);
    v->Vernieuwen(Opdrachten::Dagboek_Zoekvraag(QStringLiteral("K")));
    EXPECT_EQ(v->lblSaldo->text(), QStringLiteral("Saldo: € 65,50"));

    // A change made in the database directly, followed by an insert through the entry row.
    db().uitvoeren(QStringLiteral("UPDATE tblKop SET BedragInclBTW = 200 WHERE Boekstuknr = 1"));
    v->txtDatum->setText(QStringLiteral("04-01-2012"));
    v->cboOmschrijving->Zet_Tekst(QStringLiteral("Kasverkoop"));
    v->txtBedraginclBTW->setText(QStringLiteral("121"));
    v->cboGrootboekrekening->Zet_Tekst(QStringLiteral("8000"));
    v->Toolbar1->Klikken(QStringLiteral("Toevoegen"));
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(QLatin1Char('|')).toStdString();
    // The balance holds both the outside change and the new line: 200 − 24,50 − 10 + 121 = 286,50.
    EXPECT_EQ(v->lblSaldo->text(), QStringLiteral("Saldo: € 286,50"));
}

TEST_F(KasboekOvzTest, EenLeegKasboek)
{
    frmKasboekOvz* v = openen();
    ASSERT_TRUE(v);
    // With no lines the grid is hidden and a label takes its place.
    EXPECT_TRUE(v->DBGrid1->isHidden());
    EXPECT_EQ(v->lblLeeg->text(), QStringLiteral("(Geen Kasboek - Boekstuknummers)"));
    // With no earlier line the number is the year of the fixed today, 2013, followed by 0001.
    EXPECT_EQ(v->txtBoekstuknr->text(), QStringLiteral("20130001"));
    v->Toolbar1->Klikken(QStringLiteral("Saldo"));
    EXPECT_EQ(v->lblSaldo_Row->text(), QStringLiteral("Saldo incl.: € 0,00"));
    // Both balances read 0,00 on an empty journal.
    EXPECT_EQ(v->lblSaldo->text(), QStringLiteral("Saldo: € 0,00"));
}

}  // namespace

namespace {

TEST_F(KasboekOvzTest, VerwijderenEnSorteren)
{
    // Four lines, numbered 1 to 4, dated 1 to 4 January 2012, with receipts of 1 to 4.
    for (int i = 1; i <= 4; ++i)
        kas(i, QStringLiteral("2012-01-0%1").arg(i), i, 0);
    frmKasboekOvz* v = openen();
    ASSERT_TRUE(v);
    // No: nothing goes.
    v->DBGrid1->Zet_Huidige_Rij(3);
    // The answers are used in order: No for the first click on Verwijderen, Yes for the second.
    meldingen.antwoorden = {Melding::Antwoord::Nee, Melding::Antwoord::Ja};
    v->Toolbar1->Klikken(QStringLiteral("Verwijderen"));
    EXPECT_EQ(meldingen.teksten().value(0),
              QStringLiteral("Weet u zeker dat u de geselecteerde kasboek - Boekstuknummer \"1\" wilt verwijderen?"));
    EXPECT_EQ(tel(db(), QStringLiteral("tblKop")), 4);
    // Yes: the line in row 3 goes and the grid stands one row up.
    v->Toolbar1->Klikken(QStringLiteral("Verwijderen"));
    EXPECT_EQ(tel(db(), QStringLiteral("tblKop")), 3);
    // Row 3 no longer exists, so the grid stands on row 2, the last row left.
    EXPECT_EQ(v->DBGrid1->Huidige_Rij(), 2);
    // The remaining receipts: 2 + 3 + 4 = 9,00.
    EXPECT_EQ(v->lblSaldo->text(), QStringLiteral("Saldo: € 9,00"));

    // The Datum header: ascending, then descending.
    const int datum = v->DBGrid1->Kolom_Index(QStringLiteral("Datum"));
    // Emitting HeadClick acts as a click on the Datum header; the first sorts ascending.
    Q_EMIT v->DBGrid1->HeadClick(datum, QStringLiteral("Datum"));
    EXPECT_EQ(v->DBGrid1->Waarde(0, QStringLiteral("Boekstuknr")).toInt(), 2);
    Q_EMIT v->DBGrid1->HeadClick(datum, QStringLiteral("Datum"));
    EXPECT_EQ(v->DBGrid1->Waarde(0, QStringLiteral("Boekstuknr")).toInt(), 4);
}

}  // namespace

namespace {

TEST_F(KasboekOvzTest, HetBTWBedragVolgtBedragCodeEnDatum)
{
    frmKasboekOvz* v = openen();
    ASSERT_TRUE(v);
    v->txtDatum->setText(QStringLiteral("30-09-2012"));
    v->txtBedraginclBTW->setText(QStringLiteral("121"));
    // Before October 2012 code 7 counts as 19 %: 121 × 19 / 119 = 19,32.
    EXPECT_EQ(v->txtBTWBedrag->text(), QStringLiteral("19,32"));  // 21 counts as 19 before October 2012
    v->txtDatum->setText(QStringLiteral("01-10-2012"));
    // Setting the expense recomputes with the new date: 12,10 × 21 / 121 = 2,10.
    v->txtUitgaveInclBTW->setText(QStringLiteral("12,10"));
    // The changed amount counts.
    EXPECT_EQ(v->txtBTWBedrag->text(), QStringLiteral("2,10"));
    // A change of the code: the expense first, then the receipt, which stays.
    v->cboBTWCode->Zet_Tekst(QString());
    v->cboBTWCode->Zet_Tekst(QStringLiteral("7"));
    // The receipt, still 121, decides: 121 × 21 / 121 = 21,00.
    EXPECT_EQ(v->txtBTWBedrag->text(), QStringLiteral("21,00"));
    // A typed VAT amount stays until an amount changes; emptying both
    // amounts leaves it.
    v->txtBTWBedrag->setText(QStringLiteral("3,00"));
    v->txtBedraginclBTW->clear();
    // Clearing the receipt recomputes from the expense of 12,10 and replaces the typed 3,00 with
    // 2,10.
    EXPECT_EQ(v->txtBTWBedrag->text(), QStringLiteral("2,10"));
    v->txtUitgaveInclBTW->clear();
    // With both amounts empty nothing is recomputed, so 2,10 stays.
    EXPECT_EQ(v->txtBTWBedrag->text(), QStringLiteral("2,10"));
    // A code that does not exist: 0 %.
    v->txtUitgaveInclBTW->setText(QStringLiteral("50"));
    v->cboBTWCode->Zet_Tekst(QStringLiteral("5"));
    // No tblBTW row has code 5, so the rate is 0 % and 50 gives 0,00.
    EXPECT_EQ(v->txtBTWBedrag->text(), QStringLiteral("0,00"));
}

}  // namespace
