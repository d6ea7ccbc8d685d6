// Fixture of the ledger settings forms: the sales journal's fixture (VAT
// codes "0", "2", "7"; accounts 4000, 8000, 8100; defaults of V and I) with
// helpers to open the ledger forms as their openers do.
#pragma once

#include "journals_sales_purchase/OverzichtTest.h"

#include "settings/frmLijst.h"
#include "settings/frmLijstOvz.h"
#include "shell/MDIHoofd.h"

#include <QAction>

class GrootboekinstellingenTest : public OverzichtTest {
protected:
    void SetUp() override
    {
        OverzichtTest::SetUp();
        Init::Rij_Lijst = -1;
    }

    static MDIHoofd* hoofd() { return Vensters::Laden<MDIHoofd>(QStringLiteral("MDIHoofd")); }

    static void kies(const char* item) { hoofd()->Menu(QLatin1String(item))->trigger(); }

    static frmLijstOvz* lijstOvz() { return qobject_cast<frmLijstOvz*>(Vensters::Zoeken(QStringLiteral("frmLijstOvz"))); }
    static frmLijst* lijst() { return qobject_cast<frmLijst*>(Vensters::Zoeken(QStringLiteral("frmLijst"))); }

    static bool geladen(const QWidget* venster) { return Vensters::Geladen().contains(const_cast<QWidget*>(venster)); }

    // The accounts of the administration: number, description, VAT code and
    // the four marks (Korting_Debiteuren, Korting_Crediteuren,
    // Tegenrekening_Debiteuren, Tegenrekening_Crediteuren).
    static QStringList rekeningen()
    {
        return rijen(QStringLiteral("SELECT WaardeNum, Omschrijving, BTWCode, IFNULL(Korting_Debiteuren, 0), "
                                    "IFNULL(Korting_Crediteuren, 0), IFNULL(Tegenrekening_Debiteuren, 0), "
                                    "IFNULL(Tegenrekening_Crediteuren, 0) FROM tblLijst "
                                    "WHERE Naam = 'Grootboekrekening' ORDER BY WaardeNum"));
    }
};
