// Fixture of the query-service tests: one administration (1) opened as the
// current one, with helpers that write journal lines, VAT codes and journals
// the way the program stores them.
#pragma once

#include "common/TalloTest.h"
#include "core/Init.h"
#include "platform/Database.h"

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QString>
#include <QVariant>

struct KopRegel {
    QString dagboektype{};
    int boekstuknr = 0;
    QString datum{};  // yyyy-MM-dd
    QVariant ontvangen = 0.0;
    QVariant betaald = 0.0;
    QVariant hoofdreknr{};  // null: no own account
    int nummerDeb = 0;
    int nummerCred = 0;
    int factuurnr = 0;
    int klantnr = -1;  // -1: the current administration
    QString omschrijving{};
};

class DataTest : public TalloTest {
protected:
    void SetUp() override
    {
        TalloTest::SetUp();
        Mappen_En_Hoofddatabase();
        Administratie_Maken(1, QStringLiteral("Een"));
        // The upgrade gives a new administration standard descriptions and
        // journals; each test writes its own.
        db().uitvoeren(QStringLiteral("DELETE FROM tblOmschrijving"));
        db().uitvoeren(QStringLiteral("DELETE FROM tblDagboeknummer"));
    }

    static const Database& db() { return Init::Database_Administratie; }

    static qint64 regel(const KopRegel& r)
    {
        db().uitvoeren(QStringLiteral("INSERT INTO tblKop (Dagboektype, Boekstuknr, Datum, BedragInclBTW, "
                                      "BedragInclBTWUitgave, Hoofdreknr, NummerDeb, NummerCred, Factuurnr, Klantnr, "
                                      "Omschrijving) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {r.dagboektype, r.boekstuknr, r.datum, r.ontvangen, r.betaald, r.hoofdreknr, r.nummerDeb,
                        r.nummerCred, r.factuurnr, r.klantnr < 0 ? Init::Klantnr : r.klantnr, r.omschrijving});
        return db().waarde(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    }

    // Writes a file of the test's folder with this content; its path.
    QString schrijven(const QString& naam, const QByteArray& inhoud) const
    {
        QFile f(pad(naam));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhoud);
        return f.fileName();
    }

    static int boekstuknr(qint64 kopId)
    {
        return db().waarde(QStringLiteral("SELECT Boekstuknr FROM tblKop WHERE KopId = ?"), {kopId}).toInt();
    }
};
