// Fixture of the VAT return tests: administration 1 opened as the current
// one, with a VAT code per fixed category (code = category + 10) and helpers
// that write journal lines as the journals store them.
#pragma once

#include "common/TalloTest.h"
#include "core/Init.h"
#include "platform/Database.h"

#include <QString>
#include <QVariant>

struct Regel {
    QString dagboektype;
    QString datum;  // yyyy-MM-dd
    QVariant ontvangen = 0.0;
    QVariant betaald = 0.0;
    QVariant btw = 0.0;
    int categorie = 7;
    QVariant grootboek{};
    int klantnr = -1;  // -1: the current administration
};

class AangifteTest : public TalloTest {
protected:
    static constexpr int categorieen[] = {0, 1, 2, 3, 4, 6, 7, 9, 10, 11};

    void SetUp() override
    {
        TalloTest::SetUp();
        Mappen_En_Hoofddatabase();
        Administratie_Maken(1, QStringLiteral("Een"));
        db().uitvoeren(QStringLiteral("DELETE FROM tblBTW"));
        db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
        for (int c : categorieen)
            code(c, QString::number(code(c)));
    }

    static const Database& db() { return Init::Database_Administratie; }

    // The VAT code of a category in these tests.
    static int code(int categorie) { return categorie + 10; }
    static void code(int categorie, const QString& btwCode)
    {
        db().uitvoeren(QStringLiteral("INSERT INTO tblBTW (BTWPct, Omschrijving, BTWCode, Klantnr, BTWCode_TALLO) "
                                      "VALUES (0, 'Test', ?, ?, ?)"),
                       {btwCode, Init::Klantnr, categorie});
    }

    static void regel(const Regel& r, int btwCode = -1)
    {
        db().uitvoeren(QStringLiteral("INSERT INTO tblKop (Dagboektype, Datum, BedragInclBTW, BedragInclBTWUitgave, "
                                      "BTWBedrag, BTWCode, Grootboekrekening, Klantnr) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                       {r.dagboektype, r.datum, r.ontvangen, r.betaald, r.btw,
                        btwCode < 0 ? code(r.categorie) : btwCode, r.grootboek,
                        r.klantnr < 0 ? Init::Klantnr : r.klantnr});
    }
};
