// Fixture of the sales and purchase overviews: the journal fixture with VAT
// codes, ledger accounts, relations and defaults, and helpers that open an
// overview the way the main window's menu does and type into it.
//
//   VAT codes     "0" 0 %, "2" 6 %, "7" 21 %
//   accounts      4000 (VAT code 7, VAT required), 8000 (7), 8100 (2)
//   debtors       1, 10, 100, 25;  creditors 1 and 30
//   defaults      sales: 8000 and "7"; purchase: 4000 and "7"
#pragma once

#include "journals_common/DagboekTest.h"

#include "journals/sales_purchase/Factuuroverzicht.h"

#include "core/Teksten.h"
#include "platform/Grid.h"
#include "platform/Vensters.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Knoppen.h"
#include "platform/controls/Tekstvak.h"
#include "shell/Opdrachten.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

class OverzichtTest : public DagboekTest {
protected:
    void SetUp() override
    {
        DagboekTest::SetUp();
        btwNul = btw(QStringLiteral("0"), 0, QStringLiteral("Geen BTW"));
        btwLaag = btw(QStringLiteral("2"), 6, QStringLiteral("Laag tarief"));
        btwHoog = btw(QStringLiteral("7"), 21, QStringLiteral("Hoog tarief"));
        inkoop = rekening(4000, QStringLiteral("Inkoop"), 7, true);
        omzetHoog = rekening(8000, QStringLiteral("Omzet hoog"), 7);
        omzetLaag = rekening(8100, QStringLiteral("Omzet laag"), 2);
        for (const auto& [nummer, naam] : {std::pair{1, "Een"}, {10, "Tien"}, {100, "Honderd"}, {25, "Vijfentwintig"}})
            relatie(nummer, QLatin1String(naam), 0);
        relatie(1, QStringLiteral("Leverancier een"), 1);
        relatie(30, QStringLiteral("Leverancier dertig"), 1);
        standaard(QStringLiteral("V"), omzetHoog, btwHoog);
        standaard(QStringLiteral("I"), inkoop, btwHoog);
        Init::Rij_Verkoopboek = 0;
        Init::Rij_Inkoopboek = 0;
    }

    // Opens the overview as the menu does and shows it.
    static Factuuroverzicht* openen(const QString& dagboektype)
    {
        const bool inkoop = dagboektype == QLatin1String("I");
        auto* venster = Vensters::Laden<Factuuroverzicht>(inkoop ? QStringLiteral("frmInkoopboekOvz")
                                                                 : QStringLiteral("frmVerkoopboekOvz"));
        if (!venster)
            return nullptr;
        venster->Zet_Tag(inkoop ? Teksten::Tekst_Inkoopfacturen : Teksten::Tekst_Verkoopfacturen);
        venster->Zetten("txtSysteem", inkoop ? Teksten::Tekst_Inkoopboek : Teksten::Tekst_Verkoopboek);
        venster->Zetten("txtDagboektype", dagboektype);
        venster->Velden_Initialiseren();
        venster->Vernieuwen(Opdrachten::Dagboek_Zoekvraag(dagboektype));
        venster->Tonen();
        QApplication::setActiveWindow(venster->window());
        // The refresh that follows the first size of the window.
        QCoreApplication::processEvents();
        return venster;
    }

    static void typen(QWidget* veld, const QString& tekst)
    {
        veld->setFocus();
        QTest::keyClicks(veld, tekst);
    }

    static void enter(QWidget* veld)
    {
        QTest::keyClick(veld, Qt::Key_Return);
    }

    static QWidget* focus() { return QApplication::focusWidget(); }
    // Whether the field (or the text line of a combo box) has the focus.
    static bool heeftFocus(QWidget* veld) { return veld->hasFocus() || veld->isAncestorOf(focus()); }

    // Fills the sales entry row with a line that passes every check.
    static void goedeRegel(Factuuroverzicht* v)
    {
        // Emptied first, so that every field's change handling runs.
        for (Tekstvak* veld : {v->txtDatum, v->txtBoekstuknr, v->txtBedraginclBTW, v->txtBTWBedrag})
            veld->clear();
        for (Keuzelijst* veld : {v->cboRelatie, v->cboGrootboekrekening, v->cboBTWCode})
            veld->Zet_Tekst(QString());
        v->txtDatum->setText(QStringLiteral("01-10-2012"));
        v->txtBoekstuknr->setText(QStringLiteral("20120010"));
        v->cboRelatie->Zet_Tekst(v->Inkoop() ? QStringLiteral("30") : QStringLiteral("25"));
        v->txtBedraginclBTW->setText(QStringLiteral("100"));
        // The account brings its VAT code "7", and with it the VAT amount.
        v->cboGrootboekrekening->Zet_Tekst(v->Inkoop() ? QStringLiteral("4000") : QStringLiteral("8000"));
    }

    static int regels(const QString& dagboektype)
    {
        return db().waarde(QStringLiteral("SELECT COUNT(*) FROM tblKop WHERE Dagboektype = ?"), {dagboektype}).toInt();
    }

    int btwNul = 0, btwLaag = 0, btwHoog = 0;
    int inkoop = 0, omzetHoog = 0, omzetLaag = 0;
};
