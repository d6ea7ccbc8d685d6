// The bank and giro overviews driven as the user drives them: filters,
// sort and the empty journal, the balances, deletion, the booked-alike
// mark, and the entry row typed field by field.
#include "BankgiroTest.h"

#include "core/Teksten.h"
#include "data/Bank.h"
#include "platform/Grid.h"
#include "platform/Melding.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Knoppen.h"
#include "platform/controls/Tekstvak.h"
#include "shell/MDIHoofd.h"

#include <QAction>
#include <QLabel>

namespace {

// The fixture adds two helpers for reading and driving an open overview, and lists both journals
// so each test can run once per journal.
class BankgiroOvz : public BankgiroTest {
protected:
    // Gives the KopId of each row in the order the grid shows them, so one list comparison checks
    // both the filter and the sort.
    static QList<int> getoond(frmBankboekOvz* v)
    {
        QList<int> ids;
        // An overview with nothing to show hides its grid and shows lblLeeg instead, so a hidden
        // grid counts as no rows even if the grid still holds stale rows.
        if (v->DBGrid1->isHidden())
            return ids;
        const int aantal = v->DBGrid1->Aantal_Rijen();
        for (int rij = 0; rij < aantal; ++rij)
            ids << v->DBGrid1->Waarde(rij, QStringLiteral("KopId")).toInt();
        return ids;
    }

    // Emits the grid's HeadClick signal with the column index looked up by field name, as a click
    // on that header would.
    static void kopKlik(frmBankboekOvz* v, const QString& veld)
    {
        Q_EMIT v->DBGrid1->HeadClick(v->DBGrid1->Kolom_Index(veld), veld);
    }

    // The bank comes first and the giro second, so every loop over this array runs its bank case
    // before its giro case.
    static const Bankgiro::Tweeling* tweelingen[2];
};

const Bankgiro::Tweeling* BankgiroOvz::tweelingen[2] = {&Bankgiro::Bank(), &Bankgiro::Giro()};

TEST_F(BankgiroOvz, HetMenuOpentBeideOverzichtenOpDeHuidigeAdministratie)
{
    // Each journal gets one line with the same number, date and account, so each overview must
    // show only its own line, told apart by KopId.
    const int bank = lijn("B", 1, "2013-01-01", 1, 0, "NL01");
    const int giro = lijn("G", 1, "2013-01-01", 1, 0, "NL01");
    auto* hoofd = Vensters::Laden<MDIHoofd>(QStringLiteral("MDIHoofd"));
    ASSERT_TRUE(hoofd);
    // Each entry pairs a menu item's object name with the journal it should open and the KopId
    // that journal alone should show.
    const struct {
        const char* item;
        const Bankgiro::Tweeling* t;
        int regel;
    } tabel[] = {{"mnuBankboek", &Bankgiro::Bank(), bank}, {"mnuGiroboek", &Bankgiro::Giro(), giro}};
    for (const auto& r : tabel) {
        hoofd->Menu(QLatin1String(r.item))->trigger();
        auto* v = qobject_cast<frmBankboekOvz*>(Vensters::Zoeken(r.t->naam));
        ASSERT_TRUE(v) << r.item;
        EXPECT_EQ(&v->Tweeling(), r.t);
        EXPECT_EQ(v->lblKop->text(), r.t->tag);
        EXPECT_EQ(getoond(v), QList<int>{r.regel});
    }
}

TEST_F(BankgiroOvz, EenLeegJournaal)
{
    for (const Bankgiro::Tweeling* t : tweelingen) {
        frmBankboekOvz* v = openen(*t);
        ASSERT_TRUE(v);
        EXPECT_TRUE(v->DBGrid1->isHidden());
        EXPECT_EQ(v->lblLeeg->text(), QStringLiteral("(Geen ") + t->tag + QStringLiteral(")"));
        EXPECT_FALSE(v->Toolbar1->Knop(QStringLiteral("Wijzigen"))->isVisible());
        EXPECT_FALSE(v->Toolbar1->Knop(QStringLiteral("Verwijderen"))->isVisible());
        EXPECT_EQ(v->lblSaldo->text(), QStringLiteral("Saldo: € 0,00"));
        EXPECT_EQ(v->windowTitle(), QStringLiteral("Overzicht ") + t->tag);
        // With no lines there are no account numbers to list, so only the Alles entry remains.
        EXPECT_EQ(v->cboRekening->ListCount(), 1);
        EXPECT_EQ(v->cboRekening->Tekst(), Bankgiro::Alles);
        // The first line of the year, today.
        EXPECT_EQ(v->txtBoekstuknr->text(), QStringLiteral("20130001"));
        EXPECT_EQ(v->txtDatum->text(), QStringLiteral("15-03-2013"));
        Vensters::Ontladen(v);
    }
}

TEST_F(BankgiroOvz, FilterEnSorteringInBeideOverzichten)
{
    for (const QString& d : {QStringLiteral("B"), QStringLiteral("G")}) {
        // All bank lines are inserted before any giro line, so the bank's four lines get KopIds 1
        // to 4 and the giro's get 5 to 8.
        lijn(d, 7, "2013-01-03", 10, 0, "NL01", 0);
        lijn(d, 8, "2013-01-05", 0, 4, "NL02", 4000);
        lijn(d, 6, "2013-01-05", 1, 0, "NL02", QVariant());
        lijn(d, 9, "2013-01-01", 0, 2, "NL01", 8000);
    }
    for (const Bankgiro::Tweeling* t : tweelingen) {
        const int eerste = t->dagboektype == QLatin1String("B") ? 1 : 5;
        // Turns a line's position within its journal (1 to 4) into its KopId. For example,
        // position 2 in the giro gives 5 + 2 - 1 = 6.
        const auto ids = [eerste](std::initializer_list<int> n) {
            QList<int> l;
            for (int i : n)
                l << eerste + i - 1;
            return l;
        };
        struct Stap {
            int rekening;   // index in cboRekening
            int ongeboekt;  // ChkGrootboek
            const char* sorteer;  // a header clicked, or ""
            QList<int> rijen;
            const char* saldo;
        };
        const Stap stappen[] = {
            {0, 0, "", ids({2, 3, 1, 4}), "Saldo: € 5,00"},
            {1, 0, "", ids({1, 4}), "Saldo: € 8,00"},
            {2, 0, "", ids({2, 3}), "Saldo: € -3,00"},
            {2, 1, "", ids({3, 1}), "Saldo: € -3,00"},  // the unbooked box drops the account
            {2, 1, "Boekstuknr", ids({3}), "Saldo: € -3,00"},  // a sort brings it back
            {0, 1, "Boekstuknr", ids({1, 3}), "Saldo: € 5,00"},  // second click: descending
            {0, 0, "Boekstuknr", ids({3, 1, 2, 4}), "Saldo: € 5,00"},  // third: ascending again
            {0, 0, "Datum", ids({4, 1, 2, 3}), "Saldo: € 5,00"},
            {0, 0, "Datum", ids({3, 2, 1, 4}), "Saldo: € 5,00"},  // ties by KopId, descending
        };
        frmBankboekOvz* v = openen(*t);
        ASSERT_TRUE(v);
        EXPECT_EQ(getoond(v), stappen[0].rijen);
        EXPECT_EQ(v->cboRekening->List(1), QStringLiteral("NL01"));
        EXPECT_EQ(v->cboRekening->List(2), QStringLiteral("NL02"));
        for (const Stap& s : stappen) {
            // A step sets the account or the box only when it differs from the current state. A
            // header, however, is clicked at every step that names one, because repeated clicks on
            // the same header move through the sort orders.
            if (v->cboRekening->ListIndex() != s.rekening)
                v->cboRekening->Zet_ListIndex(s.rekening);
            if (v->ChkGrootboek->Value() != s.ongeboekt)
                v->ChkGrootboek->Zet_Value(s.ongeboekt);
            if (*s.sorteer)
                kopKlik(v, QLatin1String(s.sorteer));
            EXPECT_EQ(getoond(v), s.rijen) << t->naam.toStdString() << " " << s.rekening << s.ongeboekt << s.sorteer;
            EXPECT_EQ(v->lblSaldo->text(), QString::fromUtf8(s.saldo)) << t->naam.toStdString();
        }
        // An unbooked filter that leaves nothing: the empty label.
        db().uitvoeren(QStringLiteral("UPDATE tblKop SET Grootboekrekening = 1010 WHERE Dagboektype = ?"),
                       {t->dagboektype});
        // Clearing and then setting the box makes the box end up checked whatever the last step
        // left it at, so the filter is applied to the changed data.
        v->ChkGrootboek->Zet_Value(0);
        v->ChkGrootboek->Zet_Value(1);
        EXPECT_TRUE(v->DBGrid1->isHidden());
        EXPECT_TRUE(v->lblLeeg->isVisible());
        Vensters::Ontladen(v);
    }
}

// Both journals get a line so each grid has one row. Only the journal with rekening_typen keeps
// typed text in the account box; the other keeps Alles.
TEST_F(BankgiroOvz, AlleenDeBankLaatTypenInDeRekeningToe)
{
    lijn("B", 1, "2013-01-03", 10, 0, "NL01");
    lijn("G", 1, "2013-01-03", 10, 0, "NL01");
    for (const Bankgiro::Tweeling* t : tweelingen) {
        frmBankboekOvz* v = openen(*t);
        ASSERT_TRUE(v);
        v->cboRekening->setFocus();
        v->cboRekening->lineEdit()->selectAll();
        QTest::keyClicks(v->cboRekening, QStringLiteral("NL9"));
        if (t->rekening_typen) {
            EXPECT_EQ(v->cboRekening->Tekst(), QStringLiteral("NL9"));
            // Typed text narrows nothing.
            EXPECT_EQ(getoond(v).size(), 1);
        } else {
            EXPECT_EQ(v->cboRekening->Tekst(), Bankgiro::Alles);
        }
        Vensters::Ontladen(v);
    }
}

TEST_F(BankgiroOvz, HetDoorlopendeSaldo)
{
    lijn("B", 1, "2013-01-01", 100, 0, "NL01");
    lijn("B", 2, "2013-01-02", 0, 30, "NL02");
    lijn("B", 3, "2013-01-03", 5.5, 0, "NL01");
    lijn("B", 4, "2013-01-04", QVariant(), 1.25, "NL01");
    frmBankboekOvz* v = openen(Bankgiro::Bank());
    ASSERT_TRUE(v);
    struct Geval {
        int rekening;
        int rij;
        const char* saldo;
    };
    const Geval gevallen[] = {
        {0, 0, "Saldo incl.: € 74,25"},  // the top line: the whole journal
        {0, 1, "Saldo incl.: € 75,50"},
        {0, 3, "Saldo incl.: € 100,00"},  // the bottom line: its own amount
        {1, 0, "Saldo incl.: € 104,25"},  // only the lines shown
        {1, 1, "Saldo incl.: € 105,50"},
    };
    for (const Geval& g : gevallen) {
        if (v->cboRekening->ListIndex() != g.rekening)
            v->cboRekening->Zet_ListIndex(g.rekening);
        ASSERT_TRUE(v->DBGrid1->Zet_Huidige_Rij(g.rij));
        v->Toolbar1->Klikken(QStringLiteral("Saldo"));
        EXPECT_EQ(v->lblSaldo_Row->text(), QString::fromUtf8(g.saldo)) << g.rekening << " " << g.rij;
    }
    // The last step left the NL01 filter on, so the overall balance is that of the shown lines.
    EXPECT_EQ(v->lblSaldo->text(), QStringLiteral("Saldo: € 104,25"));
    // The overview keeps the bank's current row in Init::Rij_Bankboek, and the last case selected
    // row 1.
    EXPECT_EQ(Init::Rij_Bankboek, 1);
}

TEST_F(BankgiroOvz, VerwijderenNaDeVraag)
{
    for (const Bankgiro::Tweeling* t : tweelingen) {
        const int oud = lijn(t->dagboektype, 11, "2013-01-01", 1, 0, "NL01");
        const int nieuw = lijn(t->dagboektype, 12, "2013-01-02", 2, 0, "NL01");
        frmBankboekOvz* v = openen(*t);
        ASSERT_TRUE(v);
        const QString tag = t->tag.left(1).toLower() + t->tag.mid(1);
        const QString vraag =
            QStringLiteral("Weet u zeker dat u de geselecteerde ") + tag + QStringLiteral(" \"12\" wilt verwijderen?");

        // meldingen.antwoorden holds the answers the stubbed messages give to questions, in order.
        meldingen.antwoorden = {Melding::Antwoord::Nee};
        QTest::keyClick(v->DBGrid1, Qt::Key_Delete);
        ASSERT_EQ(meldingen.teksten(), QStringList{vraag});
        // Answering no leaves both lines in place, newest first, and focus goes back to the grid.
        EXPECT_EQ(getoond(v), (QList<int>{nieuw, oud}));
        EXPECT_TRUE(v->DBGrid1->hasFocus());

        meldingen.antwoorden = {Melding::Antwoord::Ja};
        v->Toolbar1->Klikken(QStringLiteral("Verwijderen"));
        // The second question comes from the toolbar button, so the Delete key and the button lead
        // to the same question.
        EXPECT_EQ(meldingen.teksten().value(1), vraag);
        EXPECT_EQ(getoond(v), QList<int>{oud});
        // After a deletion, the row the journal keeps through t->rij is back at 0.
        EXPECT_EQ(*t->rij, 0);
        EXPECT_EQ(v->lblSaldo->text(), QStringLiteral("Saldo: € 1,00"));
        // The messages are cleared so the next journal's question is the first one it records.
        meldingen.berichten.clear();
        Vensters::Ontladen(v);
    }
}

TEST_F(BankgiroOvz, F5WistHetTekenVanBoekenAlsEerder)
{
    const int id = lijn("B", 1, "2013-01-01", 1, 0, "NL01");
    db().uitvoeren(QStringLiteral("UPDATE tblKop SET AutVerwerkt = 'X'"));
    frmBankboekOvz* v = openen(Bankgiro::Bank());
    ASSERT_TRUE(v);
    // Shift+F5 must not touch the booked-alike mark.
    QTest::keyClick(v->DBGrid1, Qt::Key_F5, Qt::ShiftModifier);
    EXPECT_EQ(db().waarde(QStringLiteral("SELECT AutVerwerkt FROM tblKop WHERE KopId = ?"), {id}).toString(),
              QStringLiteral("X"));
    // A plain F5 sets the mark to a single space, both in tblKop and in the grid row shown.
    QTest::keyClick(v->DBGrid1, Qt::Key_F5);
    EXPECT_EQ(db().waarde(QStringLiteral("SELECT AutVerwerkt FROM tblKop WHERE KopId = ?"), {id}).toString(),
              QStringLiteral(" "));
    EXPECT_EQ(v->DBGrid1->Tekst(0, QStringLiteral("AutVerwerkt")), QStringLiteral(" "));
}

TEST_F(BankgiroOvz, EenGetypteRegelWordtMetEnterIngevoegd)
{
    lijn("B", 20130004, "2013-02-27", 50, 0, "NL01");
    frmBankboekOvz* v = openen(Bankgiro::Bank());
    ASSERT_TRUE(v);
    // The entry row is prefilled with the number after the journal's highest one, the date of the
    // latest line, and the journal's default account and VAT code.
    EXPECT_EQ(v->txtBoekstuknr->text(), QStringLiteral("20130005"));
    EXPECT_EQ(v->txtDatum->text(), QStringLiteral("27-02-2013"));
    EXPECT_EQ(v->cboGrootboekrekening->Tekst(), QStringLiteral("4000"));
    EXPECT_EQ(v->cboBTWCode->Tekst(), QStringLiteral("7"));

    overtypen(v->txtDatum, QStringLiteral("01032013"));
    enter(v->txtDatum);
    EXPECT_EQ(v->txtDatum->text(), QStringLiteral("01-03-2013"));
    ASSERT_TRUE(heeftFocus(v->txtBoekstuknr));
    enter(v->txtBoekstuknr);
    ASSERT_TRUE(heeftFocus(v->cboOmschrijving));
    QTest::keyClicks(v->cboOmschrijving, QStringLiteral("Huur \"maart\""));
    enter(v->cboOmschrijving);
    ASSERT_TRUE(heeftFocus(v->txtBedraginclBTW));
    QTest::keyClicks(v->txtBedraginclBTW, QStringLiteral("-1.210"));
    enter(v->txtBedraginclBTW);
    // A negative receipt is an expense; the VAT follows it.
    EXPECT_EQ(v->txtBedraginclBTW->text(), QString());
    EXPECT_EQ(v->txtUitgaveInclBTW->text(), QStringLiteral("1.210,00"));
    // The VAT is computed from the moved amount at the high rate of the prefilled code 7: 1,210 ×
    // 21 / 121 = 210.
    EXPECT_EQ(v->txtBTWBedrag->text(), QStringLiteral("210,00"));
    ASSERT_TRUE(heeftFocus(v->txtUitgaveInclBTW));
    enter(v->txtUitgaveInclBTW);
    ASSERT_TRUE(heeftFocus(v->cboGrootboekrekening));
    // "8" completes to 8000, which brings its VAT code and description.
    overtypen(v->cboGrootboekrekening, QStringLiteral("8"));
    EXPECT_EQ(v->cboGrootboekrekening->Tekst(), QStringLiteral("8000"));
    EXPECT_EQ(v->txtGrootboekrekening->text(), QStringLiteral("Omzet hoog"));
    enter(v->cboGrootboekrekening);
    ASSERT_TRUE(heeftFocus(v->cboBTWCode));
    enter(v->cboBTWCode);
    ASSERT_TRUE(heeftFocus(v->txtBTWBedrag));
    enter(v->txtBTWBedrag);

    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(QLatin1Char('|')).toStdString();
    // The line just inserted has the highest KopId.
    const int nieuw = db().waarde(QStringLiteral("SELECT MAX(KopId) FROM tblKop")).toInt();
    EXPECT_EQ(rijen(QStringLiteral("SELECT Boekstuknr, Dagboektype, Datum, BedragInclBTW, BedragInclBTWUitgave, "
                                   "Omschrijving, Grootboekrekening, BTWCode, BTWBedrag, Bankrekeningnr, Klantnr, "
                                   "NummerDeb, NummerCred, Factuurnr, Hoofdreknr FROM tblKop WHERE KopId = ?"),
                    {nieuw}),
              QStringList{QStringLiteral("20130005|B|2013-03-01|0|1210|Huur \"maart\"|8000|7|210|0|1|0|0|0|NL01")});
    // Prefilled again, the grid and balance with the new line.
    EXPECT_EQ(v->txtBoekstuknr->text(), QStringLiteral("20130006"));
    EXPECT_EQ(v->txtDatum->text(), QStringLiteral("01-03-2013"));
    // The balance is 50 - 1,210 = -1,160, the prefilled line's receipt less the new expense.
    EXPECT_EQ(v->lblSaldo->text(), QStringLiteral("Saldo: € -1.160,00"));
    EXPECT_EQ(getoond(v).value(0), nieuw);
    EXPECT_EQ(v->cboRekening->Tekst(), Bankgiro::Alles);
    EXPECT_TRUE(heeftFocus(v->txtDatum));
    // The descriptions are listed once the list is opened.
    EXPECT_EQ(v->cboOmschrijving->ListCount(), 0);
    v->cboOmschrijving->showPopup();
    v->cboOmschrijving->hidePopup();
    EXPECT_EQ(v->cboOmschrijving->List(1), QStringLiteral("Huur \"maart\""));
    EXPECT_EQ(v->cboOmschrijving->Tekst(), QString());
}

TEST_F(BankgiroOvz, DeControlesVanDeRegelMetHunMeldingen)
{
    lijn("B", 1, "2013-01-01", 1, 0, "NL01");
    lijn("B", 2, "2013-01-02", 1, 0, "NL02");
    lijn("G", 1, "2013-01-01", 1, 0, "NL01");
    struct Geval {
        const char* dagboek;
        const char* veld;  // objectName of the field typed in
        const char* tekst;
        int rekening;      // index in cboRekening
        QString melding;   // empty: the line is inserted
        const char* focus;
    };
    const Geval gevallen[] = {
        {"B", "txtBoekstuknr", "0", 1, QStringLiteral("Bankafschriftnummer moet groter zijn dan 0."), "txtBoekstuknr"},
        {"G", "txtBoekstuknr", "0", 0, {}, ""},
        {"B", "txtBoekstuknr", "12,5", 1, QStringLiteral("Factuurnr is onjuist!"), "txtBoekstuknr"},
        {"G", "txtBoekstuknr", "", 0, QStringLiteral("Factuurnr moet worden ingevuld!"), "txtBoekstuknr"},
        {"B", "txtDatum", "30022013", 1, QStringLiteral("Datum is onjuist!"), "txtDatum"},
        {"B", "txtBedraginclBTW", "-", 1, QStringLiteral("Ontvangst Incl. BTW is onjuist!"), "txtBedraginclBTW"},
        {"B", "txtUitgaveInclBTW", "5", 1,
         QStringLiteral("Uitgave en Ontvangst incl. BTW mogen niet allebei worden ingevuld!"), "txtUitgaveInclBTW"},
        {"B", "txtBedraginclBTW", "", 1,
         QStringLiteral("Uitgave Incl. BTW/Ontvangst Incl. BTW moet worden ingevuld!"), "txtUitgaveInclBTW"},
        {"B", "cboGrootboekrekening", "", 1, QStringLiteral("Grootboekrekening moet worden geselecteerd!"),
         "cboGrootboekrekening"},
        {"B", "cboBTWCode", "0", 1, QStringLiteral("BTW-Code moet worden geselecteerd!"), "cboBTWCode"},
        // Enter in the VAT amount checks it before the whole line (the line's
        // check of the VAT code may compute it anew).
        {"G", "txtBTWBedrag", "", 0, QStringLiteral("Bedrag BTW moet worden ingevuld!"), "txtBTWBedrag"},
        {"B", "txtBoekstuknr", "5", 0, QStringLiteral("Rekening  moet worden geselecteerd!"), "cboRekening"},
        {"G", "txtBoekstuknr", "5", 0, {}, ""},  // the giro has one own account
    };
    for (const Geval& g : gevallen) {
        // Cases marked "B" use the bank overview and all others the giro.
        const Bankgiro::Tweeling& t = QLatin1String(g.dagboek) == QLatin1String("B") ? Bankgiro::Bank() : Bankgiro::Giro();
        frmBankboekOvz* v = openen(t);
        ASSERT_TRUE(v);
        // Index 0 is Alles, while 1 and 2 are the listed accounts NL01 and NL02 (NL01 only in the
        // giro).
        v->cboRekening->Zet_ListIndex(g.rekening);
        // A receipt of 121 makes the line complete apart from the one field each case changes.
        v->txtBedraginclBTW->setText(QStringLiteral("121"));
        QWidget* veld = v->findChild<QWidget*>(QLatin1String(g.veld));
        ASSERT_TRUE(veld) << g.veld;
        if (auto* tekst = qobject_cast<Tekstvak*>(veld))
            tekst->setText(QLatin1String(g.tekst));
        else
            static_cast<Keuzelijst*>(veld)->Zet_Tekst(QLatin1String(g.tekst));
        // Each case compares the number of lines before and after the attempt, so a rejected line
        // must leave tblKop unchanged.
        const int voor = db().waarde(QStringLiteral("SELECT COUNT(*) FROM tblKop")).toInt();
        meldingen.berichten.clear();
        if (veld == v->txtBTWBedrag) {
            veld->setFocus();
            enter(veld);
        } else {
            v->Toolbar1->Klikken(QStringLiteral("Toevoegen"));
        }
        const int na = db().waarde(QStringLiteral("SELECT COUNT(*) FROM tblKop")).toInt();
        if (g.melding.isEmpty()) {
            EXPECT_TRUE(meldingen.berichten.isEmpty())
                << g.dagboek << g.veld << " " << meldingen.teksten().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(na, voor + 1) << g.dagboek << g.veld;
            // Removing the inserted line keeps the lines and the proposed numbers the same for the
            // cases that follow.
            db().uitvoeren(QStringLiteral("DELETE FROM tblKop WHERE KopId = (SELECT MAX(KopId) FROM tblKop)"));
        } else {
            EXPECT_EQ(meldingen.teksten(), QStringList{g.melding}) << g.dagboek << g.veld << g.tekst;
            EXPECT_EQ(na, voor) << g.dagboek << g.veld;
            EXPECT_TRUE(heeftFocus(v->findChild<QWidget*>(QLatin1String(g.focus)))) << g.dagboek << g.veld << g.tekst;
        }
        Vensters::Ontladen(v);
        // Pending events of the closed overview are handled before the next case opens a new one.
        QCoreApplication::processEvents();
    }
}

TEST_F(BankgiroOvz, AfdrukkenVraagtEenPeriode)
{
    // Without a period in the giro's defaults, printing stops with a message pointing to the
    // defaults.
    db().uitvoeren(QStringLiteral("UPDATE tblDefault SET Periode = NULL WHERE Dagboektype = 'G'"));
    frmBankboekOvz* v = openen(Bankgiro::Giro());
    ASSERT_TRUE(v);
    v->Toolbar1->Klikken(QStringLiteral("Afdrukken"));
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("Periode bij Giroboek moet worden ingevuld bij Bestand --> Standaardwaarden!")});
}

// Told that the bank statements were numbered anew, the bank overview
// shows the new numbers on the row it was on, proposes the number after
// the line added last, and leaves the user's typing and focus where they
// were; the giro overview, whose lines were not touched, stays as it is.
TEST_F(BankgiroOvz, NieuweAfschriftnummersInEenOpenOverzicht)
{
    for (const char* datum : {"2013-01-01", "2013-02-01", "2013-03-01"})
        lijn("B", 12, datum, 10, 0, "NL01");
    lijn("G", 4, "2013-01-01", 10, 0, "NL01");
    frmBankboekOvz* giro = openen(Bankgiro::Giro());
    frmBankboekOvz* bank = openen(Bankgiro::Bank());
    ASSERT_TRUE(giro && bank);
    ASSERT_EQ(bank->txtBoekstuknr->text(), QStringLiteral("13"));
    ASSERT_EQ(giro->txtBoekstuknr->text(), QStringLiteral("5"));
    // Row 2 is the oldest bank line, since the grid shows the newest first.
    bank->DBGrid1->Zet_Huidige_Rij(2);
    overtypen(bank->txtDatum, QStringLiteral("01-04-2013"));

    Bank::Boekstuknummers_Toekennen(true);
    Vensters::Melden("Boekstuknummers_Gewijzigd", QStringLiteral("B"));

    QStringList nummers;
    for (int rij = 0; rij < 3; ++rij)
        nummers << bank->DBGrid1->Tekst(rij, QStringLiteral("Boekstuknr"));
    EXPECT_EQ(nummers, (QStringList{QStringLiteral("14"), QStringLiteral("13"), QStringLiteral("12")}));
    EXPECT_EQ(bank->DBGrid1->Huidige_Rij(), 2);
    // The proposal follows the highest new number: 14 + 1 = 15.
    EXPECT_EQ(bank->txtBoekstuknr->text(), QStringLiteral("15"));
    EXPECT_EQ(bank->txtDatum->text(), QStringLiteral("01-04-2013"));
    EXPECT_TRUE(heeftFocus(bank->txtDatum));
    EXPECT_EQ(giro->txtBoekstuknr->text(), QStringLiteral("5"));
    EXPECT_EQ(giro->DBGrid1->Tekst(0, QStringLiteral("Boekstuknr")), QStringLiteral("4"));
    EXPECT_TRUE(meldingen.berichten.isEmpty());
}

}  // namespace
