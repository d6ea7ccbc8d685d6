// After the offer to add a missing ledger account or VAT code, the form
// that opens has the focus and is in front; when it is done, the journal
// that asked is the active window again with the focus in the asking field,
// also when another journal is open beside it.
#include "journals_sales_purchase/OverzichtTest.h"

#include "settings/frmBTW.h"
#include "settings/frmLijst.h"
#include "shell/MDIHoofd.h"
#include "shell/frmSplash.h"

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

class FocusNaToevoegenTest : public OverzichtTest {
protected:
    void SetUp() override
    {
        OverzichtTest::SetUp();
        frmSplash::Wachttijd_Zetten(0);
        hoofd = Vensters::Laden<MDIHoofd>(QStringLiteral("MDIHoofd"));
        ASSERT_NE(hoofd, nullptr);
        hoofd->show();
        QApplication::setActiveWindow(hoofd);
        // The purchase journal is open beside the sales journal, opened
        // after it: the one the working area would pick next.
        verkoop = openen(QStringLiteral("V"));
        inkoop = openen(QStringLiteral("I"));
        ASSERT_NE(verkoop, nullptr);
        ASSERT_NE(inkoop, nullptr);
        ASSERT_TRUE(verkoop->Kindvenster());
        verkoop->Tonen();
        QCoreApplication::processEvents();
    }

    QMdiSubWindow* actief() const { return hoofd->werkvlak()->activeSubWindow(); }

    MDIHoofd* hoofd = nullptr;
    Factuuroverzicht* verkoop = nullptr;
    Factuuroverzicht* inkoop = nullptr;
};

TEST_F(FocusNaToevoegenTest, NieuweGrootboekrekening)
{
    verkoop->cboGrootboekrekening->Zet_Tekst(QString());
    typen(verkoop->cboGrootboekrekening, QStringLiteral("9"));
    meldingen.antwoorden << Melding::Antwoord::Ja;
    enter(verkoop->cboGrootboekrekening);
    QCoreApplication::processEvents();

    auto* lijst = qobject_cast<frmLijst*>(Vensters::Zoeken(QStringLiteral("frmLijst")));
    ASSERT_NE(lijst, nullptr);
    ASSERT_TRUE(lijst->Kindvenster());
    EXPECT_EQ(actief(), lijst->Kindvenster());
    EXPECT_TRUE(lijst->isAncestorOf(focus())) << (focus() ? focus()->objectName().toStdString() : "geen focus");

    // Closed without saving: back in the sales journal's account field.
    meldingen.antwoorden << Melding::Antwoord::Nee;
    lijst->Sluiten();
    Verwerken();
    QCoreApplication::processEvents();
    EXPECT_EQ(actief(), verkoop->Kindvenster());
    EXPECT_TRUE(heeftFocus(verkoop->cboGrootboekrekening))
        << (focus() ? focus()->objectName().toStdString() : "geen focus");
}

TEST_F(FocusNaToevoegenTest, NieuweBTWCode)
{
    verkoop->cboBTWCode->Zet_Tekst(QString());
    typen(verkoop->cboBTWCode, QStringLiteral("8"));
    meldingen.antwoorden << Melding::Antwoord::Ja;
    Factuuroverzicht* ander = inkoop;
    meldingen.modaleHandelingen << [ander](QDialog* venster) {
        // While the modal form is open the platform may bring another child
        // window forward, with the focus in it.
        ander->Tonen();
        ander->cboRelatie->setFocus();
        auto* f = qobject_cast<frmBTW*>(venster);
        if (!f)
            return int(QDialog::Rejected);
        f->txtBTWPct->setText(QStringLiteral("9"));
        f->txtOmschrijving->setText(QStringLiteral("Acht"));
        f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
        return f->result();
    };
    enter(verkoop->cboBTWCode);
    Verwerken();
    QCoreApplication::processEvents();
    EXPECT_EQ(meldingen.modaleVensters, QStringList{QStringLiteral("frmBTW")});
    EXPECT_EQ(actief(), verkoop->Kindvenster());
    EXPECT_TRUE(heeftFocus(verkoop->cboBTWCode)) << (focus() ? focus()->objectName().toStdString() : "geen focus");
}

}  // namespace
