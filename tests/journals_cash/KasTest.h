// Fixture of the cash forms: the journal fixture with VAT codes, ledger
// accounts, a debtor and a creditor and the cash journal's defaults, and
// the overview opened as the main window's menu opens it.
//
//   VAT codes   "0" 0 %, "7" 21 %
//   accounts    1301 (debtors, no mark: the fallback), 4000 (7, VAT
//               required), 8000 (7)
//   relations   debtor 25 "Vijfentwintig", creditor 30 "Dertig"
//   defaults    cash: 8000 and "7"
#pragma once

#include "journals_common/DagboekTest.h"

#include "journals/cash/frmKasboekOvz.h"

#include "core/Teksten.h"
#include "platform/Grid.h"
#include "platform/Vensters.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Knoppen.h"
#include "platform/controls/Tekstvak.h"
#include "shell/Opdrachten.h"

#include <QApplication>
#include <QTest>

// Every cash test builds on this fixture: SetUp lays the cash journal's data over the emptied
// administration of DagboekTest, and the static helpers open the overview, press keys and read or
// write tblKop lines.
class KasTest : public DagboekTest {
protected:
    void SetUp() override
    {
        // The base SetUp comes first because it empties tblBTW, the ledger accounts, tblDefault,
        // tblRelatie and tblKop; rows added before it would be deleted again.
        DagboekTest::SetUp();
        btw(QStringLiteral("0"), 0, QStringLiteral("Geen BTW"));
        // The row id is kept, not the code text, because standaard stores the default by the ids
        // of the tblBTW and tblLijst rows.
        btwHoog = btw(QStringLiteral("7"), 21, QStringLiteral("Hoog tarief"));
        // Account 1301 gets 0 in its VAT code column, so a line on it stores code 0.
        rekening(1301, QStringLiteral("Debiteuren"), 0);
        rekening(4000, QStringLiteral("Inkoop"), 7, true);
        omzet = rekening(8000, QStringLiteral("Omzet hoog"), 7);
        relatie(25, QStringLiteral("Vijfentwintig"), 0);
        // The last argument is the role: 0 makes 25 the debtor and 1 makes 30 the creditor.
        relatie(30, QStringLiteral("Dertig"), 1);
        standaard(QStringLiteral("K"), omzet, btwHoog);
        // Init::Rij_Kasboek is static and outlives a test (the Saldo button sets it), so it is
        // reset here to let every test start at row 0.
        Init::Rij_Kasboek = 0;
    }

    static frmKasboekOvz* openen()
    {
        // A failed load gives null, which the tests catch with ASSERT_TRUE before touching any
        // field.
        auto* v = Vensters::Laden<frmKasboekOvz>(QStringLiteral("frmKasboekOvz"));
        if (!v)
            return nullptr;
        v->Zet_Tag(Teksten::Tekst_Kasboek_Boekstuknummers);
        v->Zetten("txtSysteem", Teksten::Tekst_Kasboek);
        v->Zetten("txtDagboektype", QStringLiteral("K"));
        v->Velden_Initialiseren();
        // The grid is filled with the query of journal type "K" only after the tag, the two text
        // fields and Velden_Initialiseren, the same order in which the steps appear here.
        v->Vernieuwen(Opdrachten::Dagboek_Zoekvraag(QStringLiteral("K")));
        v->Tonen();
        // The window is made active and pending events are handled so that focus checks and
        // simulated key presses reach the fields.
        QApplication::setActiveWindow(v->window());
        QCoreApplication::processEvents();
        return v;
    }

    static void enter(QWidget* veld) { QTest::keyClick(veld, Qt::Key_Return); }
    static bool heeftFocus(QWidget* veld)
    {
        // Focus may sit on a child widget of a composite field, such as the edit part of a list
        // box, so an ancestor of the focus widget counts as well.
        return veld->hasFocus() || veld->isAncestorOf(QApplication::focusWidget());
    }

    static QString regel(int kopId)
    {
        // The columns come back as one "|"-joined row in this order; with no matching KopId,
        // value(0) yields an empty string.
        return rijen(QStringLiteral("SELECT Boekstuknr, Dagboektype, Datum, BedragInclBTW, BedragInclBTWUitgave, "
                                    "Omschrijving, Grootboekrekening, BTWCode, BTWBedrag, Bankrekeningnr, NummerDeb, "
                                    "NummerCred, Factuurnr FROM tblKop WHERE KopId = ?"),
                     {kopId})
            .value(0);
    }

    // A cash line as the entry row writes it.
    static int kas(int boekstuknr, const QString& datum, double ontvangst, double uitgave,
                   const QString& omschrijving = QStringLiteral("Kas"))
    {
        // Each line is booked on account 8000 with code 7 and VAT amount 0, with no bank account,
        // relation or invoice, and Klantnr ties it to the current administration.
        db().uitvoeren(QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Datum, BedragInclBTW, "
                                      "BedragInclBTWUitgave, Omschrijving, Grootboekrekening, BTWCode, BTWBedrag, "
                                      "Bankrekeningnr, Klantnr, NummerDeb, NummerCred, Factuurnr) "
                                      "VALUES (?, 'K', ?, ?, ?, ?, 8000, 7, 0, 0, ?, 0, 0, 0)"),
                       {boekstuknr, datum, ontvangst, uitgave, omschrijving, Init::Klantnr});
        // The new KopId comes from last_insert_rowid on the same connection, so no other insert
        // may run between the INSERT and this call.
        return laatsteId();
    }

    // Ids of the tblBTW row for code "7" and of the tblLijst row for account 8000, set in SetUp.
    int btwHoog = 0;
    int omzet = 0;
};
