/*
 * Gives a test a second SQLite connection on one file, named apart from every other, that takes
 * the write lock and keeps it until told to let go. It does this either in the test's own thread
 * (Schrijven, then Beeindigen) or in a thread of its own that commits after a pause
 * (Schrijven_In_Draad, then Wachten). The destructor waits for any such thread, rolls back what is
 * still open and drops the connection.
 */
#include "common/AndereWerkplek.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <chrono>

#include <gtest/gtest.h>

namespace {

// Counts the objects made, so that each gets its own name in Qt's connection registry:
// andere_werkplek_1, andere_werkplek_2 and so on.
int verbindingen = 0;

QSqlDatabase openen(const QString& naam, const QString& pad)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), naam);
    db.setDatabaseName(pad);
    // A statement waits up to 2000 ms for a lock held elsewhere before it fails as busy.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    db.open();
    return db;
}

bool uitvoeren(const QSqlDatabase& db, const QString& sql)
{
    QSqlQuery query(db);
    const bool gelukt = query.exec(sql);
    EXPECT_TRUE(gelukt) << sql.toStdString() << ": " << query.lastError().text().toStdString();
    return gelukt;
}

const QString regel = QStringLiteral(
    "INSERT INTO tblKop (Dagboektype, Datum, Omschrijving, Klantnr) VALUES ('M', '2012-01-01', 'Andere werkplek', 0)");

}  // namespace

AndereWerkplek::AndereWerkplek(const QString& pad)
    : pad_(pad), verbinding_(QStringLiteral("andere_werkplek_%1").arg(++verbindingen))
{
    const QSqlDatabase db = openen(verbinding_, pad_);
    EXPECT_TRUE(db.isOpen()) << db.lastError().text().toStdString();
}

AndereWerkplek::~AndereWerkplek()
{
    if (draad_.joinable())
        draad_.join();
    {
        // Kept in its own block so that this handle is gone before removeDatabase, which needs the
        // connection unused.
        QSqlDatabase db = QSqlDatabase::database(verbinding_, false);
        if (db.isOpen()) {
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(verbinding_);
}

void AndereWerkplek::Schrijven(bool exclusief)
{
    const QSqlDatabase db = QSqlDatabase::database(verbinding_, false);
    // IMMEDIATE takes the write lock at once, so other connections may still read; EXCLUSIVE shuts
    // out readers as well.
    uitvoeren(db, exclusief ? QStringLiteral("BEGIN EXCLUSIVE") : QStringLiteral("BEGIN IMMEDIATE"));
    uitvoeren(db, regel);
}

void AndereWerkplek::Beeindigen(bool vastleggen)
{
    const QSqlDatabase db = QSqlDatabase::database(verbinding_, false);
    uitvoeren(db, vastleggen ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
}

void AndereWerkplek::Schrijven_In_Draad(int milliseconden)
{
    std::promise<void> vast;
    std::future<void> gestart = vast.get_future();
    std::promise<bool> uitkomst;
    klaar_ = uitkomst.get_future();
    const QString naam = verbinding_ + QStringLiteral("_draad");
    draad_ = std::thread([naam, pad = pad_, milliseconden, vast = std::move(vast),
                          uitkomst = std::move(uitkomst)]() mutable {
        bool gelukt = false;
        {
            // The thread makes a connection of its own, because a Qt SQL connection is used only
            // in the thread that made it.
            QSqlDatabase db = openen(naam, pad);
            QSqlQuery query(db);
            const bool begonnen = query.exec(QStringLiteral("BEGIN IMMEDIATE")) && query.exec(regel);
            // Set whether or not the begin worked, so that gestart.wait() below never hangs.
            vast.set_value();
            if (begonnen) {
                std::this_thread::sleep_for(std::chrono::milliseconds(milliseconden));
                gelukt = query.exec(QStringLiteral("COMMIT"));
            }
            // The query is dropped before close and removeDatabase, as the handle is in the
            // destructor.
            query = QSqlQuery();
            db.close();
        }
        QSqlDatabase::removeDatabase(naam);
        uitkomst.set_value(gelukt);
    });
    gestart.wait();
}

bool AndereWerkplek::Wachten()
{
    if (draad_.joinable())
        draad_.join();
    // Gives false when no thread was started. A second call also gives false, because get() leaves
    // the future invalid.
    return klaar_.valid() && klaar_.get();
}
