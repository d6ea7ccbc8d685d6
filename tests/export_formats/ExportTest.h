// Fixture of the export writers: administration 12 ("Bakkerij de Vries")
// opened as the current one, its journals and defaults written per test,
// and helpers that store journal lines and read back written files.
#pragma once

#include "common/TalloTest.h"
#include "core/Init.h"
#include "export/formats/Exportbestand.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>
#include <QVariant>

class ExportTest : public TalloTest {
protected:
    // Each test gets a freshly made administration 12. Both tables are then emptied, so no journal
    // numbers or defaults carry over between tests. The SetUp of each test writes its own with
    // dagboek and standaard. The base SetUp and the folders come first because the administration
    // is created inside them.
    void SetUp() override
    {
        TalloTest::SetUp();
        Mappen_En_Hoofddatabase();
        Administratie_Maken(12, QStringLiteral("Bakkerij de Vries"));
        db().uitvoeren(QStringLiteral("DELETE FROM tblDagboeknummer"));
        db().uitvoeren(QStringLiteral("DELETE FROM tblDefault"));
        Init::Programma_Titel = QStringLiteral("Tallo Account Client 2012");
    }

    // Every helper reads and writes through this one handle, so all rows land in the
    // administration that SetUp made current.
    static const Database& db() { return Init::Database_Administratie; }

    // One journal line; columns by name, the administration added.
    static void regel(QMap<QString, QVariant> kolommen)
    {
        // The administration number is added only when the caller leaves it out, so a test can
        // still store a line under another one.
        if (!kolommen.contains(QStringLiteral("Klantnr")))
            kolommen.insert(QStringLiteral("Klantnr"), Init::Klantnr);
        // QMap keeps its keys sorted, and keys() and values() walk them in the same order. The
        // column list and the bound values therefore line up. For example, three columns give "?,
        // ?, ?".
        QStringList vragen;
        for (int i = 0; i < kolommen.size(); ++i)
            vragen << QStringLiteral("?");
        db().uitvoeren(QStringLiteral("INSERT INTO tblKop (%1) VALUES (%2)")
                           .arg(kolommen.keys().join(QStringLiteral(", ")), vragen.join(QStringLiteral(", "))),
                       kolommen.values());
    }

    // The journal type is also stored as its description. The own account and contra account stay
    // null unless given.
    static void dagboek(const QString& type, const QString& nummer, const QVariant& rekening = QVariant(),
                        const QVariant& tegenrekening = QVariant())
    {
        db().uitvoeren(QStringLiteral("INSERT INTO tblDagboeknummer (DagboekType, Omschrijving, Dagboeknummer, "
                                      "Bankrekeningnr, Tegenrekening, Klantnr) VALUES (?, ?, ?, ?, ?, ?)"),
                       {type, type, nummer, rekening, tegenrekening, Init::Klantnr});
    }

    // Stores a row of the defaults table; the deviating-year flag is stored as 1 or 0.
    static void standaard(const QString& type, int periode, int start, bool afwijkend)
    {
        db().uitvoeren(QStringLiteral("INSERT INTO tblDefault (Dagboektype, Periode, PeriodeStart, BoekjaarAfw, "
                                      "Klantnr) VALUES (?, ?, ?, ?, ?)"),
                       {type, periode, start, afwijkend ? 1 : 0, Init::Klantnr});
    }

    // Month request of period kind "1". The administration code comes from Administratie_Code,
    // while kwartaal and jaar pass "BAKKER" as it stands. The file names that the tests expect
    // contain "BAKKER" in both cases.
    static Export::Exportvraag maand(const QString& type, int m, const QString& naam, int jaar = 2012)
    {
        return {type, Export::Periode_Van(QStringLiteral("1"), m, jaar), naam, QString::number(jaar), m,
                Export::Administratie_Code(QStringLiteral("Bakkerij de Vries")), QStringLiteral("1")};
    }
    static Export::Exportvraag kwartaal(const QString& type, int q, int jaar = 2012)
    {
        // The name is "Kwartaal 1" for q = 1. The file names in the tests join it to the year, as
        // in "Kwartaal 12012".
        return {type, Export::Periode_Van(QStringLiteral("2"), q, jaar), QStringLiteral("Kwartaal %1").arg(q),
                QString::number(jaar), q, QStringLiteral("BAKKER"), QStringLiteral("2")};
    }
    static Export::Exportvraag jaar(const QString& type, int j = 2012)
    {
        // A year request has period number 0 and an empty name.
        return {type, Export::Periode_Van(QStringLiteral("3"), 0, j), QString(), QString::number(j), 0,
                QStringLiteral("BAKKER"), QStringLiteral("3")};
    }

    static QByteArray inhoud(const QString& pad)
    {
        QFile f(pad);
        // A file that cannot be opened, including the empty path of a writer that wrote nothing,
        // reads as a marker text. An empty file reads as empty bytes, so the two stay apart.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<geen bestand>");
    }
    static QByteArray verwacht(const QString& naam)
    {
        return inhoud(QStringLiteral(TALLO_FIXTURES "/export/") + naam);
    }
    // The files of one writer in one run, each under its name.
    static QByteArray Run(Export::Schrijver schrijver, const Export::Exportvraag& vraag, const char* naam)
    {
        // The heading names the writer, the journal type and the period kind, so joined runs stay
        // apart. For a detail file, the header file is found by cutting "DETAIL.csv" (10
        // characters) and adding "HEADER.csv". For example, "…Maart2012_DETAIL.csv" becomes
        // "…Maart2012_HEADER.csv". The header is listed before the detail.
        const QString pad = schrijver(vraag);
        QByteArray uit = QByteArray("== ") + naam + " " + vraag.dagboektype.toLatin1() + " " +
                         vraag.periodeSoort.toLatin1() + " ==\n";
        if (pad.endsWith(QLatin1String("_DETAIL.csv"))) {
            const QString kop = pad.left(pad.size() - int(qstrlen("DETAIL.csv"))) + QStringLiteral("HEADER.csv");
            uit += "-- " + QFileInfo(kop).fileName().toLatin1() + "\n" + inhoud(kop);
        }
        uit += "-- " + QFileInfo(pad).fileName().toLatin1() + "\n" + inhoud(pad);
        return uit;
    }
    // The records of a written file, each split into its fields (quotes of
    // quoted fields removed).
    static QList<QStringList> records(const QString& pad)
    {
        QList<QStringList> uit;
        const QString tekst = QString::fromLatin1(inhoud(pad));
        // Records end in CRLF, and empty parts are skipped, so a trailing CRLF adds no record.
        // Fields are split at every comma, including one inside quotes. The bytes are read as
        // Latin-1.
        for (QString r : tekst.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
            QStringList velden = r.split(QLatin1Char(','));
            for (QString& v : velden)
                if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
                    v = v.mid(1, v.size() - 2);
            uit << velden;
        }
        return uit;
    }
};
