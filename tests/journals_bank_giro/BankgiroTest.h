// Fixture of the bank and giro tests: the journal fixture with two VAT
// codes, three ledger accounts and the bank and giro journals' defaults.
//
//   VAT codes   "0" 0 %, "7" 21 %
//   accounts    1010 (bank), 4000 (7, VAT required), 8000 (7)
//   defaults    bank and giro: 4000 and "7", period 1 (month)
#pragma once

#include "journals_common/DagboekTest.h"

#include "journals/bank_giro/Bankgiro.h"
#include "journals/bank_giro/frmBankboekOvz.h"

#include "core/Init.h"
#include "platform/Vensters.h"

#include <QApplication>
#include <QTest>

// Builds the shared starting data of every bank and giro test on top of the journal fixture, and
// offers helpers that act on it. SetUp adds the VAT codes and accounts, keeps the ids of the 21 %
// code and of account 4000 in btwHoog and inkoop, and makes them the defaults of both journals.
// lijn writes a statement line straight into tblKop. openen loads the overview window for one
// journal of a Bankgiro::Tweeling, fills its fields and shows it with the grid's own ordering.
// enter and heeftFocus drive and inspect the window's keyboard focus.
class BankgiroTest : public DagboekTest {
protected:
    void SetUp() override
    {
        // The base fixture runs first, because the codes and accounts below are added to what it
        // sets up.
        DagboekTest::SetUp();
        btw(QStringLiteral("0"), 0, QStringLiteral("Geen BTW"));
        btwHoog = btw(QStringLiteral("7"), 21, QStringLiteral("Hoog tarief"));
        rekening(1010, QStringLiteral("Bank"), 0);
        inkoop = rekening(4000, QStringLiteral("Inkoop"), 7, true);
        rekening(8000, QStringLiteral("Omzet hoog"), 7);
        standaard(QStringLiteral("B"), inkoop, btwHoog, 1);
        standaard(QStringLiteral("G"), inkoop, btwHoog, 1);
        // Init::Rij_Bankboek and Init::Rij_Giroboek are static, so they are reset here and no test
        // starts from a value another test left.
        Init::Rij_Bankboek = 0;
        Init::Rij_Giroboek = 0;
    }

    // A statement line as an import writes it.
    static int lijn(const QString& dagboektype, const QVariant& boekstuknr, const QVariant& datum, const QVariant& ontvangst,
                    const QVariant& uitgave, const QString& rekening, const QVariant& grootboek = 0,
                    const QString& omschrijving = QStringLiteral("Afschrift"))
    {
        // BTWCode and BTWBedrag are always 0 and Klantnr comes from Init; a QVariant() argument
        // writes Null.
        db().uitvoeren(QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Datum, BedragInclBTW, "
                                      "BedragInclBTWUitgave, Omschrijving, Grootboekrekening, BTWCode, BTWBedrag, "
                                      "Bankrekeningnr, Klantnr, NummerDeb, NummerCred, Factuurnr, Hoofdreknr, "
                                      "AutVerwerkt) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0, 0, ?, 0, 0, 0, ?, ' ')"),
                       {boekstuknr, dagboektype, datum, ontvangst, uitgave, omschrijving, grootboek, Init::Klantnr,
                        rekening});
        return laatsteId();
    }

    static frmBankboekOvz* openen(const Bankgiro::Tweeling& t)
    {
        auto* v = Vensters::Laden<frmBankboekOvz>(t.naam);
        if (!v)
            return nullptr;
        v->Zet_Tag(t.tag);
        v->Zetten("txtSysteem", t.systeem);
        v->Zetten("txtDagboektype", t.dagboektype);
        v->Velden_Initialiseren();
        v->Vernieuwen(Zoekvraag{QStringLiteral("SELECT * FROM tblKop WHERE Klantnr = ? AND Dagboektype = ? ORDER BY "
                                               "Datum DESC, Boekstuknr DESC, KopId DESC"),
                                {Init::Klantnr, t.dagboektype}});
        v->Tonen();
        QApplication::setActiveWindow(v->window());
        QCoreApplication::processEvents();
        return v;
    }

    static void enter(QWidget* veld) { QTest::keyClick(veld, Qt::Key_Return); }
    static bool heeftFocus(QWidget* veld)
    {
        // A field also counts as focused when an editor inside it holds the focus.
        return veld->hasFocus() || veld->isAncestorOf(QApplication::focusWidget());
    }

    int btwHoog = 0;
    int inkoop = 0;
};
