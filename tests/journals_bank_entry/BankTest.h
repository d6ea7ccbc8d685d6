// Fixture of the bank entry tests: the journal fixture with two VAT codes,
// the control accounts unmarked (so 1301 and 1606), a few accounts, one
// debtor and two creditors, no standard bank descriptions, and a helper that
// stores a statement line.
//
//   VAT codes   "0" 0 %, "7" 21 %
//   accounts    1301, 1606 (0), 4000, 4100 (7, VAT required), 8000 (7)
//   relations   debtor 25, creditors 30 and 200
#pragma once

#include "journals_common/DagboekTest.h"

#include "journals/bank_entry/Bankboeking.h"

class BankTest : public DagboekTest {
protected:
    void SetUp() override
    {
        DagboekTest::SetUp();
        db().uitvoeren(QStringLiteral("DELETE FROM tblOmschrijving"));
        btw(QStringLiteral("0"), 0, QStringLiteral("Geen BTW"));
        btw(QStringLiteral("7"), 21, QStringLiteral("Hoog tarief"));
        rekening(1301, QStringLiteral("Debiteuren"), 0);
        rekening(1606, QStringLiteral("Crediteuren"), 0);
        rekening(4000, QStringLiteral("Inkoop"), 7, true);
        rekening(4100, QStringLiteral("Huur"), 7, true);
        rekening(8000, QStringLiteral("Omzet"), 7);
        relatie(25, QStringLiteral("Vijfentwintig"), 0);
        relatie(30, QStringLiteral("Dertig"), 1);
        relatie(200, QStringLiteral("Tweehonderd"), 1);
    }

    struct Lijn {
        QString datum = QStringLiteral("2013-03-01");
        QString omschrijving = QStringLiteral("Betaling");
        double ontvangst = 0;
        double uitgave = 0;
        double tegenrekening = 0;
        int grootboek = 0;
        QString dagboek = QStringLiteral("B");
        int crediteur = 0;
        int debiteur = 0;
        QString hoofdreknr = QStringLiteral("NL01BANK0123456789");
        QString aut = QStringLiteral(" ");
    };

    static int bank(const Lijn& l)
    {
        db().uitvoeren(QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Datum, BedragInclBTW, "
                                      "BedragInclBTWUitgave, Nummer, Omschrijving, Grootboekrekening, BTWCode, "
                                      "BTWBedrag, Bankrekeningnr, Klantnr, NummerDeb, NummerCred, Factuurnr, "
                                      "Hoofdreknr, AutVerwerkt) VALUES (12, ?, ?, ?, ?, 77, ?, ?, 0, 0, ?, ?, ?, ?, 0, "
                                      "?, ?)"),
                       {l.dagboek, l.datum, l.ontvangst, l.uitgave, l.omschrijving, l.grootboek, l.tegenrekening,
                        Init::Klantnr, l.debiteur, l.crediteur, l.hoofdreknr, l.aut});
        return laatsteId();
    }

    // A loaded line booked on one account and code.
    static Bankboek::Boeking geboekt(int kopId, const QString& rekening, const QString& code = QStringLiteral("7"))
    {
        Bankboek::Boeking b = *Bankboek::Laden(kopId);
        b.rijen[0].Grootboekrekening = rekening;
        b.rijen[0].BTWCode = code;
        return b;
    }

    static int aantal() { return tel(db(), QStringLiteral("tblKop")); }
};
