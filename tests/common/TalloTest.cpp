/*
 * Base fixture for the program's tests. SetUp points the program's folders, settings and global
 * Init state at a fresh temporary folder, and TearDown closes windows and databases and resets the
 * same state. The helpers build the main database and administrations, queue the form for a new
 * administration, and read query results as text. Others damage SQLite files on purpose by
 * rewriting pages of a table's b-tree or of the free list.
 */
#include "common/TalloTest.h"

#include "core/Administratie.h"
#include "core/Bijwerken.h"
#include "core/Init.h"
#include "core/Programma.h"
#include "core/Schema.h"
#include "core/Teksten.h"
#include "platform/Bestandsopslag.h"
#include "platform/Formulier.h"
#include "platform/Vensters.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSettings>
#include <QtEndian>

void TalloTest::SetUp()
{
    ASSERT_TRUE(map_.isValid());
    // Saved so that TearDown can restore the wait time, which a test may change.
    wachttijd_ = Database::Wachttijd();
    qputenv("TALLO_MAP", map_.path().toLocal8Bit());
    // The per-user settings store of this test, never the user's own.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, map_.path() + QStringLiteral("/gebruiker"));
    Programma::Herstellen();
    Init::Database_Centraal.sluiten();
    Init::Database_Administratie.sluiten();
    Init::Klantnr = 0;
    Init::Server_Installatie = false;
    Init::Exportbestand_Email = false;
    Init::Installatie_Instellingen = Installatie();
    Init::Map_Programma = map_.path() + QLatin1Char('/');
    Init::Ini_Bestand = Init::Map_Programma + QStringLiteral("talloaccount.ini");
    Init::Splash_Wachttijd = 0;
    Init::Versiejaar = 2018;
    Init::Programma_Titel = QStringLiteral("Tallo Account 2018");
    // Teksten_Initialiseren runs with the first title; the title left for the test afterwards is
    // the Client one.
    Algemeen::Teksten_Initialiseren();
    Init::Programma_Titel = QStringLiteral("Tallo Account Client 2018");
}

void TalloTest::TearDown()
{
    // Windows go first, and their deferred deletions run before the databases are closed.
    Vensters::Alle_Verwijderen();
    Verwerken();
    Init::Database_Centraal.sluiten();
    Init::Database_Administratie.sluiten();
    Init::Klantnr = 0;
    Programma::Herstellen();
    Bestandsopslag::Testfout::Opheffen();
    Database::Wachttijd_Zetten(wachttijd_);
}

QString TalloTest::pad(const QString& naam) const
{
    return QDir(map_.path()).filePath(naam);
}

int TalloTest::relatieId(int nummer)
{
    return Init::Database_Centraal
        .waarde(QStringLiteral("SELECT RelatieId FROM tblRelatie WHERE Rol = 3 AND Nummer = ?"), {nummer})
        .toInt();
}

void TalloTest::nieuweAdministratie(const QString& nummer, const QString& naam)
{
    // This is only queued: it runs on the next modal form shown, filling in the number and name
    // and saving with OpslaanSluiten. The form's result code is what modaal returns.
    meldingen.modaleHandelingen << [nummer, naam](QDialog* formulier) {
        formulier->findChild<QLineEdit*>(QStringLiteral("txtNummer"))->setText(nummer);
        formulier->findChild<QLineEdit*>(QStringLiteral("txtNaam"))->setText(naam);
        formulier->findChild<Werkbalk*>(QStringLiteral("Toolbar1"))->Klikken(QStringLiteral("OpslaanSluiten"));
        return formulier->result();
    };
}

void TalloTest::Verwerken()
{
    // Pending deleteLater deletions are run explicitly first; processEvents then handles the other
    // posted events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QStringList TalloTest::rijen(const Database& db, const QString& sql, const QVariantList& waarden)
{
    QStringList lijst;
    QSqlQuery query = db.uitvoeren(sql, waarden);
    while (query.next()) {
        QStringList kolommen;
        // Each row becomes its columns as text joined by '|', for example 1|Kas|0.
        for (int i = 0; i < query.record().count(); ++i)
            kolommen << query.value(i).toString();
        lijst << kolommen.join(QLatin1Char('|'));
    }
    return lijst;
}

QStringList TalloTest::rijen(const QString& sql, const QVariantList& waarden)
{
    return rijen(Init::Database_Administratie, sql, waarden);
}

int TalloTest::tel(const Database& db, const QString& tabel, const QString& waar, const QVariantList& waarden)
{
    // The table and the condition are spliced into the SQL text; only waarden are bound, to the ?
    // marks in waar.
    return db.waarde(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(tabel, waar), waarden).toInt();
}

void TalloTest::Mappen_En_Hoofddatabase()
{
    Init::Map_Backup = Init::Map_Programma + QStringLiteral("Backup/");
    Init::Map_Export = Init::Map_Programma + QStringLiteral("Export/");
    Init::Map_Administraties = Init::Map_Programma + QStringLiteral("administraties/");
    Init::Map_Overzichten = Init::Map_Programma + QStringLiteral("ovz/");
    Init::Pad_Database_Centraal = Init::Map_Programma + QStringLiteral("data/talloaccount.mdb");
    // mkpath also makes missing parent folders and succeeds when a folder already exists.
    for (const QString& m : {Init::Map_Backup, Init::Map_Export, Init::Map_Administraties, Init::Map_Overzichten,
                             Init::Map_Programma + QStringLiteral("data")})
        QDir().mkpath(m);
    Init::Database_Centraal.openen(Init::Pad_Database_Centraal);
    Schema::Hoofddatabase_Aanmaken(Init::Database_Centraal);
    Database sjabloon(QStringLiteral("test_sjabloon"));
    sjabloon.openen(Init::Pad_Van_Administratie(0));
    Schema::Sjabloon_Aanmaken(sjabloon);
    sjabloon.sluiten();
}

void TalloTest::Administratie_Maken(int nummer, const QString& naam)
{
    Init::Database_Centraal.uitvoeren(
        QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (?, ?, 3, 0)"), {nummer, naam});
    // Set before the file is made and opened, as the number of the current administration.
    Init::Klantnr = nummer;
    Administratie::Bestand_Uit_Hoofddatabase(nummer);
    Administratie::Administratie_Openen(nummer);
}

QByteArray TalloTest::Paginas_Beschadigen(const QString& bestand, const QString& tabel)
{
    int wortel = 0;
    {
        Database db(QStringLiteral("test_beschadigen"));
        db.openen(bestand);
        // rootpage is the page number of the table's b-tree root, counted from 1.
        wortel = db.waarde(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = ?"),
                           {tabel})
                     .toInt();
        db.sluiten();
    }
    QFile f(bestand);
    if (!f.open(QIODevice::ReadWrite))
        return {};
    QByteArray bytes = f.readAll();
    const auto getal = [&bytes](qsizetype plek, int lengte) {
        quint32 n = 0;
        for (int i = 0; i < lengte; ++i)
            n = (n << 8) | quint8(bytes[plek + i]);
        return n;
    };
    // The page size in the file's header (1 stands for 65536).
    qsizetype grootte = getal(16, 2);
    if (grootte == 1)
        grootte = 65536;
    // The root of a table that spans pages is an interior page (type 5):
    // its cells point to the pages below it, the last one in its header.
    const qsizetype begin = (wortel - 1) * grootte;
    if (quint8(bytes[begin]) != 5) {
        ADD_FAILURE() << "de tabel " << tabel.toStdString() << " beslaat maar een pagina";
        return bytes;
    }
    QList<quint32> kinderen;
    // Bytes 3 and 4 of the page header give the cell count. The cell pointers start at byte 12,
    // and each cell begins with the 4-byte page number of its left child.
    const int cellen = int(getal(begin + 3, 2));
    for (int c = 0; c < cellen; ++c)
        kinderen << getal(begin + getal(begin + 12 + 2 * c, 2), 4);
    // Bytes 8 to 11 hold the rightmost child, which the loop below never overwrites.
    kinderen << getal(begin + 8, 4);
    // A fixed seed gives the same damage on every run.
    QRandomGenerator toeval(11);
    // Overwrites up to three children starting a third of the way in, never the last one. With 10
    // children, the pages at indices 3, 4 and 5 are overwritten; with 4 children, indices 1 and 2.
    for (qsizetype k = kinderen.size() / 3; k < kinderen.size() / 3 + 3 && k < kinderen.size() - 1; ++k) {
        for (qsizetype i = 0; i < grootte; ++i)
            bytes[(kinderen[k] - 1) * grootte + i] = char(toeval.bounded(256));
    }
    f.seek(0);
    f.write(bytes);
    f.close();
    // The damaged image of the whole file is also returned.
    return bytes;
}

QByteArray TalloTest::Vrije_Lijst_Beschadigen(const QString& bestand, const QString& tabel, Vrije_Lijst_Schade schade)
{
    quint32 wortel = 0;
    {
        Database db(QStringLiteral("test_beschadigen"));
        db.openenAlleenLezen(bestand);
        wortel = db.waarde(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"), {tabel}).toUInt();
        db.sluiten();
    }
    QFile f(bestand);
    if (!f.open(QIODevice::ReadWrite))
        return {};
    QByteArray bytes = f.readAll();
    const auto lezen = [&bytes](qsizetype plek) { return qFromBigEndian<quint32>(bytes.constData() + plek); };
    const auto zetten = [&bytes](qsizetype plek, quint32 getal) { qToBigEndian(getal, bytes.data() + plek); };
    qsizetype grootte = qFromBigEndian<quint16>(bytes.constData() + 16);
    if (grootte == 1)
        grootte = 65536;
    // Bytes 32 to 35 of the header give the first trunk page of the free list, 0 when the list is
    // empty; bytes 36 to 39 give the count of free pages.
    const quint32 stam = lezen(32);
    const qsizetype begin = (qsizetype(stam) - 1) * grootte;
    // A trunk page holds the next trunk at bytes 0 to 3, its leaf count at 4 to 7 and the leaf
    // page numbers from byte 8; the cases below need at least two leaves.
    if (stam == 0 || lezen(begin + 4) < 2) {
        ADD_FAILURE() << "de vrije lijst van " << bestand.toStdString() << " is te kort";
        return bytes;
    }
    switch (schade) {
    case Vrije_Lijst_Schade::Stam_Overschreven: {
        QRandomGenerator toeval(12);
        for (qsizetype i = 0; i < grootte; ++i)
            bytes[begin + i] = char(toeval.bounded(256));
        break;
    }
    case Vrije_Lijst_Schade::Kop_Naar_Tabel:
        // The free list then starts at the table's root, a page in use.
        zetten(32, wortel);
        break;
    case Vrije_Lijst_Schade::Blad_Naar_Tabel:
        zetten(begin + 8, wortel);
        break;
    case Vrije_Lijst_Schade::Blad_Tweemaal:
        // The second leaf repeats the first, so one page is listed twice.
        zetten(begin + 12, lezen(begin + 8));
        break;
    case Vrije_Lijst_Schade::Blad_Buiten_Bestand:
        // Points one past the last page: a 40960-byte file of 4096-byte pages has 10 pages, so the
        // leaf becomes page 11.
        zetten(begin + 8, quint32(bytes.size() / grootte + 1));
        break;
    case Vrije_Lijst_Schade::Aantal_Te_Groot:
        // The header then counts one free page more than the list holds.
        zetten(36, lezen(36) + 1);
        break;
    }
    f.seek(0);
    f.write(bytes);
    f.close();
    return bytes;
}
