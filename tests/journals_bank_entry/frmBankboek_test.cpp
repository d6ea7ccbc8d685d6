// The bank entry form driven offscreen from the bank overview: filling with
// the proposal, the save with booking alike, stepping, the question on a
// changed line and split mode.
#include "BankTest.h"

#include "journals/bank_entry/frmBankboek.h"
#include "journals/bank_giro/Bankgiro.h"
#include "journals/bank_giro/frmBankboekOvz.h"

#include "export/delivery/Exportrun.h"

#include "platform/Grid.h"
#include "platform/Melding.h"
#include "platform/Vensters.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Knoppen.h"
#include "platform/controls/Tekstvak.h"
#include "shell/MDIHoofd.h"
#include "shell/frmList.h"

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>

namespace {

const QString Vraag_Gewijzigd = QStringLiteral("Het Bankafschriftnummer 12 is gewijzigd.\r\nWilt u de wijzigingen opslaan?");
// Volgende names the number differently.
const QString Vraag_Gewijzigd_Volgende =
    QStringLiteral("Het Afschriftnummer 12 is gewijzigd.\r\nWilt u de wijzigingen opslaan?");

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

    // Three booked receipts of 121,00 on code "0": the newest (March) on
    // 4100, the middle one (February) on 8000, the oldest (January) on 4000.
    // The overview lists the newest first.
    struct Drie {
        int nieuwste, midden, oudste;
    };
    Drie drieRegels()
    {
        Lijn l;
        l.ontvangst = 121;
        l.grootboek = 4000;
        l.datum = QStringLiteral("2013-01-01");
        const int oudste = bank(l);
        l.grootboek = 8000;
        l.datum = QStringLiteral("2013-02-01");
        const int midden = bank(l);
        l.grootboek = 4100;
        l.datum = QStringLiteral("2013-03-01");
        const int nieuwste = bank(l);
        overzichtOpenen();
        return {nieuwste, midden, oudste};
    }

    static QString omschrijving(int kopId)
    {
        return db().waarde(QStringLiteral("SELECT Omschrijving FROM tblKop WHERE KopId = ?"), {kopId}).toString();
    }

    static void typen(QWidget* veld, const QString& tekst)
    {
        veld->setFocus();
        QTest::keyClick(veld, Qt::Key_End);
        QTest::keyClicks(veld, tekst);
    }

    // A name box shows its whole text from the first character.
    static void naamVanafBegin(const Tekstvak* naam, const QString& verwacht, const char* wanneer)
    {
        EXPECT_EQ(naam->text(), verwacht) << wanneer << " " << naam->objectName().toStdString();
        EXPECT_EQ(naam->cursorPosition(), 0) << wanneer << " " << naam->objectName().toStdString();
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

// Every command key works from a text box and from a list box, Shift, Ctrl
// and Alt ignored; PageUp and PageDown never move the list box's value.
TEST_F(frmBankboekTest, CommandotoetsenWerkenUitElkVeld)
{
    const Drie d = drieRegels();
    enum class Uitkomst { OpgeslagenGesloten, OpgeslagenOpen, Gesloten, Vorige, Volgende };
    struct Geval {
        Qt::Key toets;
        Qt::KeyboardModifiers stand;
        Uitkomst verwacht;
    };
    const Geval gevallen[] = {
        {Qt::Key_F5, Qt::NoModifier, Uitkomst::OpgeslagenGesloten},
        {Qt::Key_F6, Qt::ShiftModifier, Uitkomst::OpgeslagenOpen},
        {Qt::Key_F12, Qt::NoModifier, Uitkomst::Gesloten},
        {Qt::Key_F8, Qt::ControlModifier, Uitkomst::Vorige},
        {Qt::Key_PageUp, Qt::NoModifier, Uitkomst::Vorige},
        {Qt::Key_F9, Qt::NoModifier, Uitkomst::Volgende},
        {Qt::Key_PageDown, Qt::ShiftModifier, Uitkomst::Volgende},
        {Qt::Key_PageDown, Qt::NoModifier, Uitkomst::Volgende},
    };
    for (const Geval& g : gevallen) {
        for (const bool lijst : {false, true}) {
            const std::string naam = QKeySequence(g.toets | g.stand).toString().toStdString() +
                                     (lijst ? " in de keuzelijst" : " in het tekstvak");
            db().uitvoeren(QStringLiteral("UPDATE tblKop SET Omschrijving = 'Betaling'"));
            meldingen.berichten.clear();
            frmBankboek* f = wijzigen(1);
            ASSERT_TRUE(f) << naam;
            ASSERT_EQ(f->Veld("txtKopId").toInt(), d.midden) << naam;
            f->txtOmschrijving->setText(QStringLiteral("Nieuw"));
            QWidget* veld = lijst ? static_cast<QWidget*>(f->rijen[0].cboGrootboekrekening) : f->rijen[0].txtBedraginclBTW;
            veld->setFocus();
            meldingen.antwoorden = {Melding::Antwoord::Nee};
            QTest::keyClick(veld, g.toets, g.stand);

            const bool open = Vensters::Zoeken(QStringLiteral("frmBankboek")) != nullptr;
            switch (g.verwacht) {
            case Uitkomst::OpgeslagenGesloten:
            case Uitkomst::OpgeslagenOpen:
                EXPECT_TRUE(meldingen.berichten.isEmpty()) << naam;
                EXPECT_EQ(omschrijving(d.midden), QStringLiteral("Nieuw")) << naam;
                EXPECT_EQ(open, g.verwacht == Uitkomst::OpgeslagenOpen) << naam;
                if (open) {
                    EXPECT_EQ(f->Veld("txtKopId").toInt(), d.midden) << naam;
                }
                break;
            case Uitkomst::Gesloten:
                EXPECT_EQ(meldingen.teksten(), QStringList{Vraag_Gewijzigd}) << naam;
                EXPECT_FALSE(open) << naam;
                EXPECT_EQ(omschrijving(d.midden), QStringLiteral("Betaling")) << naam;
                break;
            case Uitkomst::Vorige:
            case Uitkomst::Volgende: {
                const bool vorige = g.verwacht == Uitkomst::Vorige;
                EXPECT_EQ(meldingen.teksten(), QStringList{vorige ? Vraag_Gewijzigd : Vraag_Gewijzigd_Volgende}) << naam;
                ASSERT_TRUE(open) << naam;
                EXPECT_EQ(f->Veld("txtKopId").toInt(), vorige ? d.nieuwste : d.oudste) << naam;
                // The line's own account, not one the key moved the box to.
                Keuzelijst* rekening = f->rijen[0].cboGrootboekrekening;
                EXPECT_EQ(rekening->Tekst(), vorige ? QStringLiteral("4100") : QStringLiteral("4000")) << naam;
                EXPECT_EQ(rekening->ListIndex() < 0 ? QString() : rekening->List(rekening->ListIndex()),
                          rekening->Tekst())
                    << naam;
                EXPECT_FALSE(f->Gewijzigd()) << naam;
                EXPECT_EQ(omschrijving(d.midden), QStringLiteral("Betaling")) << naam;
                break;
            }
            }
            meldingen.antwoorden = {Melding::Antwoord::Nee};
            if (QWidget* v = Vensters::Zoeken(QStringLiteral("frmBankboek")))
                Vensters::Ontladen(v);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// A bank export numbers every statement anew, one number per date (the
// three lines, all 12, become 12, 13 and 14). A form opened before it
// saves its line's new number with what the user typed, unless he typed
// a number of his own; an unchanged form stays unchanged. The open overview
// shows the new numbers and proposes the one after the line added last,
// without coming forward over the form.
TEST_F(frmBankboekTest, NaEenExportBewaartEenOpenFormulierHetNieuweNummer)
{
    auto* hoofd = Vensters::Laden<MDIHoofd>(QStringLiteral("MDIHoofd"));
    ASSERT_TRUE(hoofd);
    hoofd->show();
    QApplication::setActiveWindow(hoofd);
    const struct Geval {
        const char* naam;
        const char* omschrijving;  // typed into the form; nullptr: nothing
        const char* nummer;        // typed into the form and the entry row
        const char* getoond;       // the form's number after the export
        const char* voorstel;      // the entry row's number after it
    } gevallen[] = {
        {"omschrijving getypt", "Nieuw", nullptr, "13", "15"},
        {"nummer getypt", "Nieuw", "77", "77", "77"},
        {"niets getypt", nullptr, nullptr, "13", "15"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
        const Drie d = drieRegels();
        ASSERT_EQ(overzicht->txtBoekstuknr->text(), QStringLiteral("13"));
        if (g.nummer)
            overtypen(overzicht->txtBoekstuknr, QLatin1String(g.nummer));
        frmBankboek* f = wijzigen(1);
        ASSERT_TRUE(f);
        ASSERT_EQ(f->Veld("txtKopId").toInt(), d.midden);
        if (g.omschrijving)
            overtypen(f->txtOmschrijving, QLatin1String(g.omschrijving));
        if (g.nummer)
            overtypen(f->txtBoekstuknr, QLatin1String(g.nummer));

        meldingen.berichten.clear();
        const Export::Exportkeuze keuze{QStringLiteral("Bankboek"), QStringLiteral("B"), QStringLiteral("2"),
                                        QStringLiteral("Kwartaal 1"), 1, true, QStringLiteral("2013")};
        Export::Klaar_Zetten_Bestand(keuze, 0);
        EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(QLatin1Char('|')).toStdString();

        QStringList nummers;
        for (int rij = 0; rij < 3; ++rij)
            nummers << overzicht->DBGrid1->Tekst(rij, QStringLiteral("Boekstuknr"));
        EXPECT_EQ(nummers, (QStringList{QStringLiteral("14"), QStringLiteral("13"), QStringLiteral("12")}));
        EXPECT_EQ(overzicht->txtBoekstuknr->text(), QLatin1String(g.voorstel));
        EXPECT_EQ(f->txtBoekstuknr->text(), QLatin1String(g.getoond));
        EXPECT_EQ(f->Gewijzigd(), g.omschrijving || g.nummer);
        ASSERT_TRUE(f->Kindvenster());
        EXPECT_EQ(f->Kindvenster()->mdiArea()->activeSubWindow(), f->Kindvenster());

        QApplication::setActiveWindow(f->window());
        f->txtOmschrijving->setFocus();
        QTest::keyClick(f->txtOmschrijving, Qt::Key_F5);
        EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(Vensters::Zoeken(QStringLiteral("frmBankboek")));
        EXPECT_EQ(rijen(QStringLiteral("SELECT Boekstuknr, Omschrijving FROM tblKop WHERE KopId = ?"), {d.midden}),
                  QStringList{QLatin1String(g.getoond) + QLatin1Char('|') +
                              QLatin1String(g.omschrijving ? g.omschrijving : "Betaling")});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Enter on a typed account selects it and shows its name; the row keeps
// the VAT code the user gave it.
// Alt or Ctrl with a letter, a digit or a minus types nothing into any text
// box or list box of the form, and the line stays unchanged.
TEST_F(frmBankboekTest, AltEnCtrlTypenNietsInEenVeld)
{
    drieRegels();
    frmBankboek* f = wijzigen(1);
    ASSERT_TRUE(f);
    ASSERT_FALSE(f->Gewijzigd());
    const QList<QWidget*> velden = {f->txtDatum,
                                    f->txtBoekstuknr,
                                    f->txtOmschrijving,
                                    f->cboRelatie[0],
                                    f->rijen[0].txtFactuurnr,
                                    f->rijen[0].txtBedraginclBTW,
                                    f->rijen[0].cboGrootboekrekening,
                                    f->rijen[0].cboBTWCode};
    const auto tekst = [](QWidget* veld) {
        if (auto* lijst = qobject_cast<Keuzelijst*>(veld))
            return lijst->Tekst() + QLatin1Char('#') + QString::number(lijst->ListIndex());
        return static_cast<Tekstvak*>(veld)->text();
    };
    const struct {
        Qt::Key toets;
        Qt::KeyboardModifiers stand;
    } toetsen[] = {{Qt::Key_H, Qt::AltModifier},     {Qt::Key_Minus, Qt::AltModifier},
                   {Qt::Key_1, Qt::AltModifier},     {Qt::Key_H, Qt::ControlModifier},
                   {Qt::Key_Minus, Qt::ControlModifier}, {Qt::Key_H, Qt::ControlModifier | Qt::AltModifier}};
    for (QWidget* veld : velden) {
        const QString voor = tekst(veld);
        for (const auto& t : toetsen) {
            SCOPED_TRACE(veld->objectName().toStdString() + " " + QKeySequence(t.toets | t.stand).toString().toStdString());
            veld->setFocus();
            QTest::keyClick(veld, Qt::Key_End);
            QTest::keyClick(veld, t.toets, t.stand);
            EXPECT_EQ(tekst(veld), voor);
        }
    }
    EXPECT_FALSE(f->Gewijzigd());
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(QLatin1Char('|')).toStdString();
    // A plain digit does type into the statement number.
    typen(f->txtBoekstuknr, QStringLiteral("7"));
    EXPECT_TRUE(f->txtBoekstuknr->text().endsWith(QLatin1Char('7')));
}

// With the main window there, Alt and a label's letter puts the caret in
// that label's field and opens no menu, also where the menu bar has a menu
// of that letter (Administratie, Bestand, Exporteren) or a hidden one
// (Downloaden, Overzichten). The letter that two labels share goes to each
// field in turn; a letter no label uses opens its menu. Nothing is typed.
TEST_F(frmBankboekTest, DeLetterVanEenLabelGaatNaarZijnVeld)
{
    auto* hoofd = Vensters::Laden<MDIHoofd>(QStringLiteral("MDIHoofd"));
    ASSERT_TRUE(hoofd);
    hoofd->show();
    QApplication::setActiveWindow(hoofd);
    drieRegels();
    frmBankboek* f = wijzigen(1);
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->Kindvenster());
    const frmBankboek::Rijvelden& r = f->rijen[0];

    const auto alt = [](Qt::Key letter) {
        QWidget* focus = QApplication::focusWidget();
        if (focus)
            QTest::keyClick(focus, letter, Qt::AltModifier);
        return focus;
    };
    const auto geenMenu = [hoofd] {
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(hoofd->menuBar()->activeAction(), nullptr);
    };

    const struct {
        Qt::Key letter;
        QWidget* veld;
    } labels[] = {
        {Qt::Key_M, f->txtDatum},           {Qt::Key_A, f->txtBoekstuknr},       {Qt::Key_D, f->cboRelatie[0]},
        {Qt::Key_C, f->cboRelatie[1]},      {Qt::Key_F, r.txtFactuurnr},         {Qt::Key_U, r.txtUitgaveInclBTW},
        {Qt::Key_G, r.cboGrootboekrekening}, {Qt::Key_B, r.cboBTWCode},          {Qt::Key_E, r.txtBTWBedrag},
    };
    for (const auto& l : labels) {
        for (QWidget* vanuit : {static_cast<QWidget*>(f->txtOmschrijving), static_cast<QWidget*>(r.txtBedraginclBTW)}) {
            SCOPED_TRACE(QKeySequence(l.letter | Qt::AltModifier).toString().toStdString() + " vanuit " +
                         vanuit->objectName().toStdString());
            vanuit->setFocus();
            ASSERT_TRUE(vanuit->hasFocus());
            alt(l.letter);
            EXPECT_TRUE(l.veld->hasFocus()) << (QApplication::focusWidget()
                                                    ? QApplication::focusWidget()->objectName().toStdString()
                                                    : std::string("geen focus"));
            geenMenu();
        }
    }

    // "&Omschrijving" and "&Ontv. Incl. BTW": each in turn, in the tab order.
    f->txtDatum->setFocus();
    for (QWidget* veld : {static_cast<QWidget*>(f->txtOmschrijving), static_cast<QWidget*>(r.txtBedraginclBTW),
                          static_cast<QWidget*>(f->txtOmschrijving)}) {
        SCOPED_TRACE(veld->objectName().toStdString());
        alt(Qt::Key_O);
        EXPECT_TRUE(veld->hasFocus());
        geenMenu();
    }
    r.txtBTWBedrag->setFocus();
    alt(Qt::Key_O);
    EXPECT_TRUE(f->txtOmschrijving->hasFocus());
    EXPECT_FALSE(f->Gewijzigd());
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(QLatin1Char('|')).toStdString();

    // A letter that no label of the form uses opens its menu; the field
    // keeps the focus and its text.
    const struct {
        Qt::Key letter;
        const char* menu;
    } menus[] = {{Qt::Key_H, "mnuBeheer"}, {Qt::Key_W, "mnuBewerken"}, {Qt::Key_V, "mnuWindow"},
                 {Qt::Key_I, "mnuInrichten"}, {Qt::Key_N, "mnuInfoHead"}};
    for (const auto& m : menus) {
        SCOPED_TRACE(m.menu);
        r.txtBedraginclBTW->setFocus();
        const QString voor = r.txtBedraginclBTW->text();
        alt(m.letter);
        EXPECT_EQ(QApplication::activePopupWidget(), hoofd->Submenu(QLatin1String(m.menu)));
        EXPECT_EQ(f->focusWidget(), r.txtBedraginclBTW);
        // Closed, the menu leaves the keys to the menu bar until Escape.
        if (QWidget* open = QApplication::activePopupWidget())
            open->close();
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(hoofd);
        if (QApplication::focusWidget() == hoofd->menuBar())
            QTest::keyClick(hoofd->menuBar(), Qt::Key_Escape);
        EXPECT_EQ(r.txtBedraginclBTW->text(), voor);
    }
    EXPECT_FALSE(f->Gewijzigd());
}

TEST_F(frmBankboekTest, EnterOpEenGetypteRekeningLaatDeBTWCodeStaan)
{
    drieRegels();
    frmBankboek* f = wijzigen(1);
    ASSERT_TRUE(f);
    const frmBankboek::Rijvelden& r = f->rijen[0];
    ASSERT_EQ(r.cboGrootboekrekening->Tekst(), QStringLiteral("8000"));
    ASSERT_EQ(r.cboBTWCode->Tekst(), QStringLiteral("0"));
    typen(r.cboGrootboekrekening, QStringLiteral("1"));  // 80001: no such account
    QTest::keyClick(r.cboGrootboekrekening, Qt::Key_Backspace);
    ASSERT_EQ(r.cboGrootboekrekening->Tekst(), QStringLiteral("8000"));
    ASSERT_LT(r.cboGrootboekrekening->ListIndex(), 0);
    QTest::keyClick(r.cboGrootboekrekening, Qt::Key_Return);
    EXPECT_TRUE(meldingen.berichten.isEmpty());
    EXPECT_GE(r.cboGrootboekrekening->ListIndex(), 0);
    EXPECT_EQ(r.cboBTWCode->Tekst(), QStringLiteral("0"));
    naamVanafBegin(r.txtGrootboekrekening, QStringLiteral("Omzet"), "na Enter");
    EXPECT_TRUE(r.cboBTWCode->hasFocus());
}

// Receipt and expense both filled: the VAT follows the amount being typed.
TEST_F(frmBankboekTest, DeBTWVolgtHetBedragDatWordtGetypt)
{
    drieRegels();
    frmBankboek* f = wijzigen(1);
    ASSERT_TRUE(f);
    const frmBankboek::Rijvelden& r = f->rijen[0];
    r.cboBTWCode->Zet_Tekst(QStringLiteral("7"));
    EXPECT_EQ(r.txtBTWBedrag->text(), QStringLiteral("21,00"));
    overtypen(r.txtUitgaveInclBTW, QStringLiteral("242"));
    EXPECT_EQ(r.txtUitgaveInclBTW->text(), QStringLiteral("242"));
    EXPECT_EQ(r.txtBTWBedrag->text(), QStringLiteral("42,00"));
    overtypen(r.txtBedraginclBTW, QStringLiteral("1210"));
    EXPECT_EQ(r.txtBTWBedrag->text(), QStringLiteral("210,00"));
}

// Cancel in the question of Vorige or Volgende keeps the line, yet the user
// has stepped: Enter on the last VAT amount saves and moves on.
TEST_F(frmBankboekTest, AnnulerenBijVorigeOfVolgendeLaatEnterDoorgaan)
{
    const Drie d = drieRegels();
    frmBankboek* f = wijzigen(1);
    ASSERT_TRUE(f);
    f->txtOmschrijving->setText(QStringLiteral("Nieuw"));
    meldingen.antwoorden = {Melding::Antwoord::Annuleren, Melding::Antwoord::Annuleren};
    QTest::keyClick(f->txtOmschrijving, Qt::Key_F8);
    QTest::keyClick(f->txtOmschrijving, Qt::Key_F9);
    EXPECT_EQ(meldingen.teksten(), QStringList({Vraag_Gewijzigd, Vraag_Gewijzigd_Volgende}));
    EXPECT_EQ(f->Veld("txtKopId").toInt(), d.midden);

    meldingen.berichten.clear();
    Tekstvak* btw = f->rijen[0].txtBTWBedrag;
    btw->setFocus();
    QTest::keyClick(btw, Qt::Key_Return);
    EXPECT_TRUE(meldingen.berichten.isEmpty());
    EXPECT_EQ(omschrijving(d.midden), QStringLiteral("Nieuw"));
    ASSERT_EQ(Vensters::Zoeken(QStringLiteral("frmBankboek")), f);
    EXPECT_EQ(f->Veld("txtKopId").toInt(), d.oudste);
}

// Booking alike is offered only when the saved row 0 books an amount.
TEST_F(frmBankboekTest, ZonderBedragGeenGelijkBoeken)
{
    Lijn l;
    l.tegenrekening = 500;
    l.datum = QStringLiteral("2013-01-01");
    l.ontvangst = 10;
    const int ander = bank(l);  // unbooked, same counter account
    l.ontvangst = 0;
    l.datum = QStringLiteral("2013-02-01");
    const int leeg = bank(l);
    overzichtOpenen();
    frmBankboek* f = wijzigen(0);
    ASSERT_TRUE(f);
    ASSERT_EQ(f->Veld("txtKopId").toInt(), leeg);
    ASSERT_EQ(f->rijen[0].txtBedraginclBTW->text(), QStringLiteral("0,00"));
    f->rijen[0].cboGrootboekrekening->Zet_Tekst(QStringLiteral("8000"));
    f->rijen[0].cboBTWCode->Zet_Tekst(QStringLiteral("0"));
    meldingen.antwoorden = {Melding::Antwoord::Ja};
    QTest::keyClick(f->txtOmschrijving, Qt::Key_F5);
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(db().waarde(QStringLiteral("SELECT Grootboekrekening FROM tblKop WHERE KopId = ?"), {leeg}).toInt(), 8000);
    EXPECT_EQ(db().waarde(QStringLiteral("SELECT Grootboekrekening FROM tblKop WHERE KopId = ?"), {ander}).toInt(), 0);
}

// The name beside an account or VAT code is the whole name of the code in
// the box, shown from its start: after typing, a pick, a shortened code and
// stepping to other lines.
TEST_F(frmBankboekTest, NaamvakkenTonenDeHeleNaamVanafHetBegin)
{
    rekening(4300, QStringLiteral("Overige kantoorkosten en kleine aanschaffingen voor het kantoor"), 7);
    const Drie d = drieRegels();
    Lijn l;
    l.ontvangst = 5;
    l.datum = QStringLiteral("2012-12-01");
    bank(l);  // unbooked and nothing to propose: the oldest of all
    overzicht->Vernieuwen(Zoekvraag{});
    frmBankboek* f = wijzigen(1);
    ASSERT_TRUE(f);
    const frmBankboek::Rijvelden& r = f->rijen[0];
    naamVanafBegin(r.txtGrootboekrekening, QStringLiteral("Omzet"), "geopend");
    naamVanafBegin(r.txtBTWCode, QStringLiteral("Geen BTW"), "geopend");

    r.cmdGrootboek->click();
    frmList* lijst = frmList::Open();
    ASSERT_TRUE(lijst);
    QTest::keyClicks(lijst->txtSelectie, QStringLiteral("Overige"));
    lijst->Selecteren();
    ASSERT_EQ(r.cboGrootboekrekening->Tekst(), QStringLiteral("4300"));
    naamVanafBegin(r.txtGrootboekrekening,
                   QStringLiteral("Overige kantoorkosten en kleine aanschaffingen voor het kantoor"), "gekozen");
    naamVanafBegin(r.txtBTWCode, QStringLiteral("Hoog tarief"), "gekozen");

    r.cboBTWCode->setFocus();
    QTest::keyClick(r.cboBTWCode, Qt::Key_End);
    QTest::keyClick(r.cboBTWCode, Qt::Key_Backspace);
    naamVanafBegin(r.txtBTWCode, QString(), "code gewist");
    QTest::keyClicks(r.cboBTWCode, QStringLiteral("0"));
    naamVanafBegin(r.txtBTWCode, QStringLiteral("Geen BTW"), "code getypt");
    typen(r.cboGrootboekrekening, QString());
    QTest::keyClick(r.cboGrootboekrekening, Qt::Key_Backspace);
    naamVanafBegin(r.txtGrootboekrekening, QString(), "rekening ingekort");

    meldingen.antwoorden = {Melding::Antwoord::Nee};
    f->Volgende();
    ASSERT_EQ(f->Veld("txtKopId").toInt(), d.oudste);
    naamVanafBegin(r.txtGrootboekrekening, QStringLiteral("Inkoop"), "volgende");
    naamVanafBegin(r.txtBTWCode, QStringLiteral("Geen BTW"), "volgende");
    f->Volgende();
    ASSERT_EQ(r.cboGrootboekrekening->Tekst(), QStringLiteral("0"));
    naamVanafBegin(r.txtGrootboekrekening, QString(), "ongeboekt");
    naamVanafBegin(r.txtBTWCode, QStringLiteral("Geen BTW"), "ongeboekt");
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

// The offer of a new ledger account on a line: the account form opens
// beside the line, and the line keeps the VAT code the user chose while the
// code list is read again; once the account is saved there, the line saves
// with that account and that code.
TEST_F(frmBankboekTest, EenAangebodenRekeningLaatDeBTWCodeStaan)
{
    const Drie d = drieRegels();
    frmBankboek* f = wijzigen(1);
    ASSERT_TRUE(f);
    const frmBankboek::Rijvelden& r = f->rijen[0];
    ASSERT_EQ(r.cboGrootboekrekening->Tekst(), QStringLiteral("8000"));
    overtypen(r.cboGrootboekrekening, QStringLiteral("4999"));
    overtypen(r.cboBTWCode, QStringLiteral("7"));
    ASSERT_EQ(r.cboBTWCode->Tekst(), QStringLiteral("7"));

    meldingen.berichten.clear();
    meldingen.antwoorden = {Melding::Antwoord::Ja};
    f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
    Verwerken();
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral(
                                       "Grootboekrekening bestaat niet. Wilt u een nieuwe Grootboekrekening toevoegen?")});
    QWidget* lijst = Vensters::Zoeken(QStringLiteral("frmLijst"));
    ASSERT_TRUE(lijst);
    EXPECT_EQ(r.cboGrootboekrekening->Tekst(), QStringLiteral("4999"));
    EXPECT_EQ(r.cboBTWCode->Tekst(), QStringLiteral("7"));
    naamVanafBegin(r.txtBTWCode, QStringLiteral("Hoog tarief"), "na het aanbod");

    // The account entered and saved in its form.
    auto* omschrijving = lijst->findChild<Tekstvak*>(QStringLiteral("txtOmschrijving"));
    auto* btw = lijst->findChild<Keuzelijst*>(QStringLiteral("cboBTWCode"));
    ASSERT_TRUE(omschrijving && btw);
    QApplication::setActiveWindow(lijst->window());
    typen(omschrijving, QStringLiteral("Nieuw"));
    typen(btw, QStringLiteral("0"));
    lijst->findChild<Werkbalk*>(QStringLiteral("Toolbar1"))->Klikken(QStringLiteral("OpslaanSluiten"));
    Verwerken();
    ASSERT_EQ(Vensters::Zoeken(QStringLiteral("frmLijst")), nullptr);
    EXPECT_EQ(r.cboBTWCode->Tekst(), QStringLiteral("7"));

    QApplication::setActiveWindow(f->window());
    meldingen.berichten.clear();
    f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
    Verwerken();
    EXPECT_EQ(rijen(QStringLiteral("SELECT Grootboekrekening, BTWCode FROM tblKop WHERE KopId = ?"), {d.midden}),
              QStringList{QStringLiteral("4999|7")});
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmBankboek")), nullptr);
}

}  // namespace
