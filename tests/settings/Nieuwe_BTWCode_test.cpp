// The road from a sales line to a new VAT code: the journal offers to add a
// code that does not exist, the VAT code entry form opens modally with the
// typed code, and after saving the line finds it.
#include "journals_sales_purchase/OverzichtTest.h"

#include "settings/frmBTW.h"

#include <QDialog>
#include <QLabel>

namespace {

class Nieuwe_BTWCodeTest : public OverzichtTest {};

TEST_F(Nieuwe_BTWCodeTest, VanuitEenVerkoopregel)
{
    Factuuroverzicht* v = openen(QStringLiteral("V"));
    ASSERT_NE(v, nullptr);
    v->cboBTWCode->Zet_Tekst(QString());
    typen(v->cboBTWCode, QStringLiteral("8"));
    meldingen.antwoorden << Melding::Antwoord::Ja;
    meldingen.modaleHandelingen << [](QDialog* venster) {
        auto* f = qobject_cast<frmBTW*>(venster);
        EXPECT_NE(f, nullptr);
        if (!f)
            return int(QDialog::Rejected);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("BTW-Code Toevoegen"));
        EXPECT_EQ(f->txtBTWCode->text(), QStringLiteral("8"));
        EXPECT_EQ(f->txtBTWPct->text(), QStringLiteral("0"));
        EXPECT_TRUE(f->txtOmschrijving->text().isEmpty());
        f->txtBTWPct->setText(QStringLiteral("9"));
        f->txtOmschrijving->setText(QStringLiteral("Acht"));
        f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
        return f->result();
    };
    enter(v->cboBTWCode);
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("BTW-Code bestaat niet. Wilt u een nieuwe BTW-Code toevoegen?")});
    EXPECT_EQ(meldingen.modaleVensters, QStringList{QStringLiteral("frmBTW")});
    Verwerken();
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmBTW")), nullptr);
    EXPECT_EQ(rijen(QStringLiteral("SELECT BTWPct, Omschrijving, BTWCode_TALLO FROM tblBTW WHERE BTWCode = '8'")),
              QStringList{QStringLiteral("9|Acht|-1")});
    EXPECT_GE(v->cboBTWCode->ListIndex(), 0);
    EXPECT_EQ(v->txtBTWCode->text(), QStringLiteral("Acht"));
}

}  // namespace
