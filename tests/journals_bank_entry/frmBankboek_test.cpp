// The bank entry form driven offscreen from the bank overview: filling with
// the proposal, the save with booking alike, stepping, the question on a
// changed line and split mode.
#include "BankTest.h"

#include "journals/bank_entry/frmBankboek.h"
#include "journals/bank_giro/Bankgiro.h"
#include "journals/bank_giro/frmBankboekOvz.h"

#include "platform/Grid.h"
#include "platform/Melding.h"
#include "platform/Vensters.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Knoppen.h"
#include "platform/controls/Tekstvak.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace {

const QString Vraag_Gewijzigd = QStringLiteral("Het Bankafschriftnummer 12 is gewijzigd.\r\nWilt u de wijzigingen opslaan?");

class frmBankboekTest : public BankTest {
protected:
    void TearDown() override
    {
        // A form left changed is closed without saving.
        meldingen.antwoorden = {Melding::Antwoord::Nee, Melding::Antwoord::Nee};
        for (const char* naam : {"frmBankboek", "frmBankboekOvz"})
            if (QWidget* v = Vensters::Zoeken(QLatin1String(naam)))
                Vensters::Ontladen(v);
        BankTest::TearDown();
    }

    void overzichtOpenen()
    {
        const Bankgiro::Tweeling& t = Bankgiro::Bank();
        overzicht = Vensters::Laden<frmBankboekOvz>(t.naam);
        ASSERT_TRUE(overzicht);
        overzicht->Zet_Tag(t.tag);
        overzicht->Zetten("txtSysteem", t.systeem);
        overzicht->Zetten("txtDagboektype", t.dagboektype);
        overzicht->Velden_Initialiseren();
        overzicht->Vernieuwen(Zoekvraag{});
        overzicht->Tonen();
        QCoreApplication::processEvents();
    }

    // The overview on row rij, and Wijzigen.
    frmBankboek* wijzigen(int rij)
    {
        overzicht->DBGrid1->Zet_Huidige_Rij(rij);
        overzicht->Wijzigen();
        auto* f = qobject_cast<frmBankboek*>(Vensters::Zoeken(QStringLiteral("frmBankboek")));
        if (f) {
            QApplication::setActiveWindow(f->window());
            QCoreApplication::processEvents();
        }
        return f;
    }

    static bool vet_rood(Keuzelijst* lijst)
    {
        return lijst->font().bold() && lijst->palette().color(QPalette::Text) == QColor(255, 0, 0);
    }

    frmBankboekOvz* overzicht = nullptr;
};

TEST_F(frmBankboekTest, OpenenMetVoorstelOpslaanEnGelijkBoeken)
{
    Lijn l;
    l.uitgave = 121;
    l.tegenrekening = 4711;
    l.datum = QStringLiteral("2013-01-05");
    l.grootboek = 4100;
    bank(l);  // booked earlier: the proposal
    l.grootboek = 0;
    l.datum = QStringLiteral("2013-02-01");
    const int alike = bank(l);
    l.datum = QStringLiteral("2013-03-01");
    l.aut = QStringLiteral("X");
    const int id = bank(l);
    overzichtOpenen();

    frmBankboek* f = wijzigen(0);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Bankboek - Afschriftnummers"));
    EXPECT_EQ(f->txtDatum->text(), QStringLiteral("01-03-2013"));
    EXPECT_EQ(f->rijen[0].txtUitgaveInclBTW->text(), QStringLiteral("121,00"));
    EXPECT_EQ(f->rijen[0].cboGrootboekrekening->Tekst(), QStringLiteral("4100"));
    EXPECT_EQ(f->rijen[0].txtGrootboekrekening->text(), QStringLiteral("Huur"));
    EXPECT_EQ(f->rijen[0].cboBTWCode->Tekst(), QStringLiteral("7"));
    EXPECT_EQ(f->rijen[0].txtBTWBedrag->text(), QStringLiteral("21,00"));
    EXPECT_TRUE(vet_rood(f->rijen[0].cboGrootboekrekening));
    EXPECT_TRUE(f->Gewijzigd());  // a proposal counts as a change
    EXPECT_EQ(db().waarde(QStringLiteral("SELECT AutVerwerkt FROM tblKop WHERE KopId = ?"), {id}).toString(),
              QStringLiteral(" "));

    meldingen.antwoorden = {Melding::Antwoord::Ja};
    f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
    EXPECT_EQ(meldingen.teksten(), QStringList{Bankboek::Vraag_Gelijk_Boeken(1)});
    EXPECT_EQ(rijen(QStringLiteral("SELECT Grootboekrekening, BTWCode, BTWBedrag, AutVerwerkt FROM tblKop WHERE KopId "
                                   "IN (?, ?) ORDER BY KopId"),
                    {alike, id}),
              QStringList({QStringLiteral("4100|7|21|X"), QStringLiteral("4100|7|21| ")}));
    EXPECT_FALSE(Vensters::Zoeken(QStringLiteral("frmBankboek")));
    EXPECT_EQ(overzicht->DBGrid1->Waarde(QStringLiteral("KopId")).toInt(), id);
}

TEST_F(frmBankboekTest, StappenEnDeVraagBijEenGewijzigdeRegel)
{
    Lijn l;
    l.ontvangst = 10;
    l.grootboek = 8000;
    l.datum = QStringLiteral("2013-01-01");
    const int oud = bank(l);
    l.datum = QStringLiteral("2013-02-01");
    const int nieuw = bank(l);
    overzichtOpenen();

    frmBankboek* f = wijzigen(0);
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->Gewijzigd());
    f->Vorige();
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Begin is bereikt.")});
    meldingen.berichten.clear();
    f->Volgende();
    EXPECT_EQ(f->Veld("txtKopId").toInt(), oud);
    EXPECT_TRUE(meldingen.berichten.isEmpty());
    f->Volgende();
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Einde is bereikt.")});
    meldingen.berichten.clear();

    // A change, then Vorige: Cancel stays, No goes without saving.
    f->txtOmschrijving->setText(QStringLiteral("Anders"));
    meldingen.antwoorden = {Melding::Antwoord::Annuleren};
    f->Vorige();
    EXPECT_EQ(meldingen.teksten(), QStringList{Vraag_Gewijzigd});
    EXPECT_EQ(f->Veld("txtKopId").toInt(), oud);
    meldingen.antwoorden = {Melding::Antwoord::Nee};
    f->Vorige();
    EXPECT_EQ(f->Veld("txtKopId").toInt(), nieuw);
    EXPECT_EQ(db().waarde(QStringLiteral("SELECT Omschrijving FROM tblKop WHERE KopId = ?"), {oud}).toString(),
              QStringLiteral("Betaling"));
}

TEST_F(frmBankboekTest, OpenenOpEenAndereRegelVraagtEerstVoorDeGetoondeRegel)
{
    Lijn l;
    l.ontvangst = 10;
    l.grootboek = 8000;
    l.datum = QStringLiteral("2013-01-01");
    const int a = bank(l);
    l.datum = QStringLiteral("2013-02-01");
    const int b = bank(l);
    overzichtOpenen();

    frmBankboek* f = wijzigen(1);
    ASSERT_TRUE(f);
    ASSERT_EQ(f->Veld("txtKopId").toInt(), a);
    f->txtOmschrijving->setText(QStringLiteral("Van A"));
    meldingen.antwoorden = {Melding::Antwoord::Annuleren};
    wijzigen(0);
    EXPECT_EQ(meldingen.teksten(), QStringList{Vraag_Gewijzigd});
    EXPECT_EQ(f->txtOmschrijving->text(), QStringLiteral("Van A"));
    EXPECT_EQ(f->Veld("txtKopId").toInt(), a);
    EXPECT_EQ(f->Tag().toInt(), a);

    // Saving now writes A, never B.
    meldingen.berichten.clear();
    f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
    EXPECT_EQ(rijen(QStringLiteral("SELECT Omschrijving FROM tblKop WHERE KopId IN (?, ?) ORDER BY KopId"), {a, b}),
              QStringList({QStringLiteral("Van A"), QStringLiteral("Betaling")}));
}

TEST_F(frmBankboekTest, SplitsenToontDeRegelsMetDeControlerekening)
{
    Lijn l;
    l.ontvangst = 100;
    l.datum = QStringLiteral("2013-01-01");
    const int id = bank(l);
    overzichtOpenen();
    frmBankboek* f = wijzigen(0);
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->rijen[3].txtBedraginclBTW->isVisibleTo(f));
    // The window is as wide as its fields ask: the ledger account's name is
    // not squeezed to a sliver.
    const auto naamPast = [f] {
        QCoreApplication::processEvents();
        const Tekstvak* naam = f->rijen[0].txtGrootboekrekening;
        return naam->width() >= naam->sizeHint().width();
    };
    EXPECT_TRUE(naamPast());

    f->cboRelatie[0]->Zet_Tekst(QStringLiteral("25"));
    EXPECT_EQ(f->rijen[0].cboGrootboekrekening->Tekst(), QStringLiteral("1301"));
    f->rijen[2].txtFactuurnr->setText(QStringLiteral("5"));
    f->cmdMultiRegel->click();
    EXPECT_TRUE(f->Meerdere_Regels());
    EXPECT_EQ(f->cmdMultiRegel->text(), QStringLiteral("-"));
    EXPECT_TRUE(f->rijen[3].txtBedraginclBTW->isVisibleTo(f));
    EXPECT_EQ(f->rijen[4].cboGrootboekrekening->Tekst(), QStringLiteral("1301"));
    EXPECT_TRUE(vet_rood(f->rijen[4].cboGrootboekrekening));
    EXPECT_TRUE(naamPast());
    f->cmdMultiRegel->click();
    EXPECT_EQ(f->cmdMultiRegel->text(), QStringLiteral("+"));
    EXPECT_FALSE(f->rijen[3].txtBedraginclBTW->isVisibleTo(f));
    EXPECT_EQ(f->rijen[2].txtFactuurnr->text(), QStringLiteral("5"));  // hidden, not cleared

    // The VAT amount follows amount, code and date.
    f->cboRelatie[0]->Zet_Tekst(QString());
    f->rijen[0].cboGrootboekrekening->Zet_Tekst(QStringLiteral("8000"));
    f->rijen[0].txtBedraginclBTW->setText(QStringLiteral("121,00"));
    EXPECT_EQ(f->rijen[0].txtBTWBedrag->text(), QStringLiteral("21,00"));
    f->txtDatum->setText(QStringLiteral("01-09-2012"));
    f->rijen[0].txtBedraginclBTW->setText(QStringLiteral("100,00"));
    EXPECT_EQ(f->rijen[0].txtBTWBedrag->text(), QStringLiteral("15,97"));
    (void)id;
}

TEST_F(frmBankboekTest, EenNieuweRegelKrijgtHetVolgendeAfschriftnummer)
{
    auto* f = Vensters::Laden<frmBankboek>(QStringLiteral("frmBankboek"));
    ASSERT_TRUE(f);
    f->Zetten("txtSysteem", QStringLiteral("Bankboek"));
    f->Zetten("txtDagboektype", QStringLiteral("B"));
    f->Zet_Tag(QStringLiteral("0"));
    f->Scherm_Vullen();
    EXPECT_EQ(f->txtBoekstuknr->text(), QStringLiteral("20130001"));
    for (int nummer : {5, 12, 7})
        db().uitvoeren(QStringLiteral("UPDATE tblKop SET Boekstuknr = ? WHERE KopId = ?"), {nummer, bank(Lijn{})});
    f->Scherm_Vullen();
    EXPECT_EQ(f->txtBoekstuknr->text(), QStringLiteral("13"));
    EXPECT_EQ(f->txtDatum->text(), QString());
}

TEST_F(frmBankboekTest, OmschrijvingIsEenRegelMetDeCursorAchteraan)
{
    Lijn l;
    l.ontvangst = 10;
    l.datum = QStringLiteral("2013-01-01");
    bank(l);
    overzichtOpenen();
    frmBankboek* f = wijzigen(0);
    ASSERT_TRUE(f);

    f->txtOmschrijving->setText(QStringLiteral("HUUR JANUARI"));
    f->txtOmschrijving->selectAll();
    f->txtDatum->setFocus(Qt::TabFocusReason);
    f->txtOmschrijving->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(f->txtOmschrijving->hasSelectedText());
    EXPECT_EQ(f->txtOmschrijving->cursorPosition(), 12);

    // Line breaks of a pasted text go when the field is left.
    f->txtOmschrijving->setText(QStringLiteral("HUUR\r\nJANUARI\n"));
    f->txtDatum->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f->txtOmschrijving->text(), QStringLiteral("HUURJANUARI"));
    EXPECT_TRUE(f->Gewijzigd());

    // Each label's letter leads to its field.
    for (QLabel* bijschrift : f->findChildren<QLabel*>()) {
        if (bijschrift->text().contains(QLatin1Char('&'))) {
            EXPECT_TRUE(bijschrift->buddy()) << bijschrift->text().toStdString();
        }
    }
}

// A line on the debtors' standard control account 1301 that the
// administration lacks: saving says so once while the form is open, before
// the form's own question to add the account.
TEST_F(frmBankboekTest, EenOntbrekendeTegenrekeningWordtEenKeerGemeld)
{
    db().uitvoeren(QStringLiteral("DELETE FROM tblLijst WHERE WaardeNum = 1301"));
    Lijn l;
    l.ontvangst = 100;
    l.debiteur = 25;
    l.grootboek = 1301;
    bank(l);
    overzichtOpenen();
    frmBankboek* f = wijzigen(0);
    ASSERT_TRUE(f);
    ASSERT_EQ(f->rijen[0].cboGrootboekrekening->Tekst(), QStringLiteral("1301"));

    const QString gemeld = QStringLiteral(
        "Grootboekrekening 1301 bestaat niet in deze administratie. Ontvangsten van debiteuren worden daarop geboekt "
        "zolang niet precies één grootboekrekening het vinkje \"Dit grootboek gebruiken voor debiteuren bij "
        "bank-/giroboek\" heeft.\n"
        "Zet het vinkje bij de juiste grootboekrekening (Bestand, Grootboekrekening) of voeg de grootboekrekening toe, "
        "en pas de regels aan die er al op staan.");
    const QString toevoegen = QStringLiteral("Grootboekrekening bestaat niet. Wilt u een nieuwe Grootboekrekening toevoegen?");
    for (const QStringList& verwacht : {QStringList{gemeld, toevoegen}, QStringList{toevoegen}}) {
        meldingen.berichten.clear();
        meldingen.antwoorden = {Melding::Antwoord::Nee};
        f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
        EXPECT_EQ(meldingen.teksten(), verwacht);
        ASSERT_TRUE(Vensters::Zoeken(QStringLiteral("frmBankboek")));
    }
}

}  // namespace
