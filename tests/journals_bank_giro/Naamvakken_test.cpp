// The name boxes of the overview's entry row: the whole name of the code
// beside them, shown from its first character, after typing, a pick, a
// shortened code and a new row.
#include "BankgiroTest.h"

#include "platform/Melding.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Knoppen.h"
#include "platform/controls/Tekstvak.h"
#include "shell/frmList.h"

namespace {

class Naamvakken : public BankgiroTest {};

const QString Lange_Naam = QStringLiteral("Overige kantoorkosten en kleine aanschaffingen voor het kantoor");

void naamVanafBegin(const Tekstvak* naam, const QString& verwacht, const char* wanneer)
{
    EXPECT_EQ(naam->text(), verwacht) << wanneer << " " << naam->objectName().toStdString();
    EXPECT_EQ(naam->cursorPosition(), 0) << wanneer << " " << naam->objectName().toStdString();
}

TEST_F(Naamvakken, DeInvoerregelToontDeHeleNaamVanafHetBegin)
{
    rekening(4300, Lange_Naam, 7);
    lijn("B", 20130001, "2013-02-27", 50, 0, "NL01");
    frmBankboekOvz* v = openen(Bankgiro::Bank());
    ASSERT_TRUE(v);
    naamVanafBegin(v->txtGrootboekrekening, QStringLiteral("Inkoop"), "vooringevuld");
    naamVanafBegin(v->txtBTWCode, QStringLiteral("Hoog tarief"), "vooringevuld");

    overtypen(v->cboGrootboekrekening, QStringLiteral("43"));
    ASSERT_EQ(v->cboGrootboekrekening->Tekst(), QStringLiteral("4300"));
    naamVanafBegin(v->txtGrootboekrekening, Lange_Naam, "getypt");
    QTest::keyClick(v->cboGrootboekrekening, Qt::Key_Backspace);  // the completed "00"
    QTest::keyClick(v->cboGrootboekrekening, Qt::Key_Backspace);
    ASSERT_EQ(v->cboGrootboekrekening->Tekst(), QStringLiteral("4"));
    naamVanafBegin(v->txtGrootboekrekening, QString(), "ingekort");

    v->cmdGrootboek->click();
    frmList* lijst = frmList::Open();
    ASSERT_TRUE(lijst);
    QTest::keyClicks(lijst->txtSelectie, QStringLiteral("Overige"));
    lijst->Selecteren();
    ASSERT_EQ(v->cboGrootboekrekening->Tekst(), QStringLiteral("4300"));
    naamVanafBegin(v->txtGrootboekrekening, Lange_Naam, "gekozen");

    overtypen(v->cboBTWCode, QStringLiteral("0"));
    naamVanafBegin(v->txtBTWCode, QStringLiteral("Geen BTW"), "code getypt");

    // A new row starts again from the journal's defaults, with their names.
    v->Velden_Initialiseren();
    naamVanafBegin(v->txtGrootboekrekening, QStringLiteral("Inkoop"), "nieuwe regel");
    naamVanafBegin(v->txtBTWCode, QStringLiteral("Hoog tarief"), "nieuwe regel");
}

}  // namespace
