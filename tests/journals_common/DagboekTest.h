// Fixture of the journal tests: administration 1 open as the current one,
// without VAT codes, ledger accounts, relations, defaults or journal lines
// of its own, a fixed "today" (15 March 2013), and helpers that store rows
// the way the program stores them.
#pragma once

#include "common/TalloTest.h"
#include "core/Init.h"
#include "platform/Database.h"

#include <QDate>
#include <QTest>
#include <QWidget>
#include <QDateTime>
#include <QString>
#include <QVariant>

// The base of the journal tests; the tests in Dagboek_test.cpp that need data use it directly, the
// cash tests through KasTest.
class DagboekTest : public TalloTest {
protected:
    // A fixed day keeps the numbering and today's VAT rate independent of the real date; an empty
    // journal, for example, gets number 20130001.
    static QDate vandaag() { return QDate(2013, 3, 15); }

    void SetUp() override
    {
        TalloTest::SetUp();
        // The folders and the main database are set up before the administration is made in them.
        Mappen_En_Hoofddatabase();
        Administratie_Maken(1, QStringLiteral("Een"));
        // The administration's tables are emptied so each test sees only the rows it inserts;
        // lines of other administrations (Klantnr 2) are added by the tests themselves.
        for (const char* sql : {"DELETE FROM tblBTW", "DELETE FROM tblLijst WHERE Naam = 'Grootboekrekening'",
                                "DELETE FROM tblDefault", "DELETE FROM tblRelatie", "DELETE FROM tblKop"})
            db().uitvoeren(QLatin1String(sql));
        // Init's clock then returns 15 March 2013, 10:00, whenever code asks for the current time.
        Init::Klok_Zetten([] { return QDateTime(vandaag(), QTime(10, 0)); });
    }

    void TearDown() override
    {
        TalloTest::TearDown();
        // The empty function clears the fixed clock after the base TearDown, so it does not carry
        // over to tests outside this fixture.
        Init::Klok_Zetten({});
    }

    static const Database& db() { return Init::Database_Administratie; }

    // last_insert_rowid is per connection, so it gives the id of the latest INSERT made through
    // db().
    static int laatsteId() { return db().waarde(QStringLiteral("SELECT last_insert_rowid()")).toInt(); }

    static int btw(const QString& code, double pct, const QString& omschrijving = QString())
    {
        db().uitvoeren(QStringLiteral("INSERT INTO tblBTW (BTWPct, Omschrijving, BTWCode, Klantnr, BTWCode_TALLO) "
                                      "VALUES (?, ?, ?, ?, 0)"),
                       {pct, omschrijving.isEmpty() ? QStringLiteral("BTW ") + code : omschrijving, code, Init::Klantnr});
        return laatsteId();
    }

    static int rekening(int nummer, const QString& omschrijving, const QVariant& btwCode, bool verplicht = false)
    {
        db().uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, BTWCode, Klantnr, "
                                      "BTWVerplicht) VALUES ('Grootboekrekening', ?, ?, ?, ?, ?)"),
                       {nummer, omschrijving, btwCode, Init::Klantnr, verplicht ? 1 : 0});
        return laatsteId();
    }

    static int relatie(int nummer, const QString& naam, int rol)
    {
        db().uitvoeren(QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (?, ?, ?, ?)"),
                       {nummer, naam, rol, Init::Klantnr});
        return laatsteId();
    }

    // Replaces what a field holds by typing.
    static void overtypen(QWidget* veld, const QString& tekst)
    {
        // The keys select everything from end to start and delete it, then type the new text, so
        // the field's own key handling runs as for a user.
        veld->setFocus();
        QTest::keyClick(veld, Qt::Key_End);
        QTest::keyClick(veld, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClick(veld, Qt::Key_Delete);
        QTest::keyClicks(veld, tekst);
    }

    static void standaard(const QString& dagboektype, const QVariant& lijstId, const QVariant& btwId,
                          const QVariant& periode = QVariant())
    {
        // A null periode stores the default without a period.
        db().uitvoeren(QStringLiteral("INSERT INTO tblDefault (Dagboektype, Grootboekrekening, BTWId, Periode, "
                                      "Klantnr) VALUES (?, ?, ?, ?, ?)"),
                       {dagboektype, lijstId, btwId, periode, Init::Klantnr});
    }

    static int kop(const QString& dagboektype, const QVariant& boekstuknr, const QVariant& datum, double bedrag = 0,
                   const QVariant& nummer = QVariant(), const QVariant& omschrijving = QVariant(), double btwBedrag = 0)
    {
        // Every line from kop is booked on account 8000 with BTWCode 21, expense 0 and no relation
        // or invoice.
        db().uitvoeren(QStringLiteral("INSERT INTO tblKop (Boekstuknr, Dagboektype, Datum, BedragInclBTW, "
                                      "BedragInclBTWUitgave, Nummer, Omschrijving, Grootboekrekening, BTWCode, "
                                      "BTWBedrag, Bankrekeningnr, Klantnr, NummerDeb, NummerCred, Factuurnr) "
                                      "VALUES (?, ?, ?, ?, 0, ?, ?, 8000, 21, ?, 0, ?, 0, 0, 0)"),
                       {boekstuknr, dagboektype, datum, bedrag, nummer, omschrijving, btwBedrag, Init::Klantnr});
        return laatsteId();
    }
};
