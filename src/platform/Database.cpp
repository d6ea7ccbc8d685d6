#include "platform/Database.h"

#include "platform/Bestandsrechten.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>

DatabaseFout::DatabaseFout(const QString& melding)
    : std::runtime_error(melding.toStdString()), melding_(melding)
{
}

Database::Database(const QString& verbinding) : verbinding_(verbinding) {}

QSqlDatabase Database::qt() const
{
    return QSqlDatabase::database(verbinding_, false);
}

void Database::openen(const QString& pad)
{
    static quint64 openingen = 0;
    sluiten();
    generatie_ = ++openingen;
    // A database that does not exist yet is made for the owner only; SQLite
    // fills the empty file and gives its journals the same mode.
    if (!QFileInfo::exists(pad))
        Bestandsrechten::Aanmaken_Alleen_Eigenaar(pad);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbinding_);
        db.setDatabaseName(pad);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open()) {
            const QString fout = db.lastError().text();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(verbinding_);
            throw DatabaseFout(QStringLiteral("De database %1 kan niet worden geopend: %2").arg(pad, fout));
        }
    }
    // A file that is not a database only shows itself on the first read.
    try {
        uitvoeren(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (const DatabaseFout&) {
        sluiten();
        throw DatabaseFout(QStringLiteral("Het bestand %1 is geen geldige database.").arg(pad));
    }
    // SQLite's own cache of 2 MB is far smaller than the pages that removing
    // a year of lines changes in the journal and its indexes: it then writes
    // and reads them again halfway. The cache grows only with the pages read.
    uitvoeren(QStringLiteral("PRAGMA cache_size = -65536"));
}

void Database::sluiten()
{
    if (verbinding_.isEmpty() || !QSqlDatabase::contains(verbinding_))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(verbinding_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(verbinding_);
}

bool Database::isOpen() const
{
    return !verbinding_.isEmpty() && QSqlDatabase::contains(verbinding_) && qt().isOpen();
}

QString Database::pad() const
{
    return isOpen() ? qt().databaseName() : QString();
}

QSqlQuery Database::uitvoeren(const QString& sql, const QVariantList& waarden) const
{
    if (!isOpen())
        throw DatabaseFout(QStringLiteral("Er is geen database geopend."));
    QSqlQuery query(qt());
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw DatabaseFout(QStringLiteral("Fout in opdracht aan de database: %1\n%2")
                               .arg(query.lastError().text(), sql));
    for (const QVariant& waarde : waarden)
        query.addBindValue(waarde);
    if (!query.exec())
        throw DatabaseFout(QStringLiteral("Fout bij het uitvoeren van een opdracht op de database: %1\n%2")
                               .arg(query.lastError().text(), sql));
    return query;
}

QVariant Database::waarde(const QString& sql, const QVariantList& waarden) const
{
    QSqlQuery query = uitvoeren(sql, waarden);
    return query.next() ? query.value(0) : QVariant();
}

bool Database::heeftRij(const QString& sql, const QVariantList& waarden) const
{
    return uitvoeren(sql, waarden).next();
}

bool Database::tabelBestaat(const QString& tabel) const
{
    return heeftRij(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
                    {tabel});
}

bool Database::indexBestaat(const QString& index) const
{
    return heeftRij(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ? COLLATE NOCASE"),
                    {index});
}

QStringList Database::kolommen(const QString& tabel) const
{
    QStringList namen;
    QSqlQuery query = uitvoeren(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {tabel});
    while (query.next())
        namen << query.value(0).toString();
    return namen;
}

QString Database::zonderHoofdletters(const QString& tekst)
{
    QString uit = tekst;
    for (QChar& teken : uit) {
        if (teken >= u'A' && teken <= u'Z')
            teken = QChar(teken.unicode() + (u'a' - u'A'));
    }
    return uit;
}

QString Database::naam(const QString& identificatie)
{
    QString tekst = identificatie;
    tekst.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + tekst + QLatin1Char('"');
}

bool Database::kolomBestaat(const QString& tabel, const QString& kolom) const
{
    return kolommen(tabel).contains(kolom, Qt::CaseInsensitive);
}

Transactie::Transactie(const Database& database) : db_(database.qt())
{
    if (!db_.transaction())
        throw DatabaseFout(QStringLiteral("Een transactie kan niet worden gestart: %1").arg(db_.lastError().text()));
    open_ = true;
}

Transactie::~Transactie()
{
    if (open_)
        db_.rollback();
}

void Transactie::bevestigen()
{
    if (!db_.commit())
        throw DatabaseFout(QStringLiteral("De wijzigingen kunnen niet worden opgeslagen: %1").arg(db_.lastError().text()));
    open_ = false;
}

Bewaarpunt::Bewaarpunt(const Database& database, const QString& naam) : db_(database), naam_(naam)
{
    db_.uitvoeren(QStringLiteral("SAVEPOINT ") + naam_);
}

Bewaarpunt::~Bewaarpunt()
{
    if (!open_)
        return;
    try {
        db_.uitvoeren(QStringLiteral("ROLLBACK TO ") + naam_);
        db_.uitvoeren(QStringLiteral("RELEASE ") + naam_);
    } catch (const DatabaseFout&) {
        // A destructor cannot report; the connection's own transaction (when
        // there is one) still ends in a rollback of its owner.
    }
}

void Bewaarpunt::bevestigen()
{
    db_.uitvoeren(QStringLiteral("RELEASE ") + naam_);
    open_ = false;
}
