#include "platform/Database.h"

#include "platform/Bestandsopslag.h"
#include "platform/Bestandsrechten.h"
#include "platform/Schijf.h"
#include "platform/Testpunt.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QUrl>
#include <QSqlRecord>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <sqlite3.h>

namespace {

// The prepared statements at rest, per connection name and text. Kept on the
// heap for the whole run: at the end of the program they are not finalized
// after Qt's own connections went.
using Voorraad = QHash<QString, QSqlQuery>;
QHash<QString, Voorraad>& voorraden()
{
    static auto* alle = new QHash<QString, Voorraad>;
    return *alle;
}

// Texts built from a varying number of values ("IN (?, ?, ...)") would fill
// it without end; past this many it starts again.
constexpr qsizetype Maximum_Bewaard = 256;

QStringView eersteWoord(const QString& sql)
{
    QStringView tekst = QStringView(sql).trimmed();
    qsizetype n = 0;
    while (n < tekst.size() && tekst[n].isLetter())
        ++n;
    return tekst.left(n);
}

// A statement that changes what the kept statements were prepared against.
bool wijzigtSchema(QStringView woord)
{
    for (const char* w : {"CREATE", "DROP", "ALTER", "ATTACH", "DETACH", "VACUUM", "REINDEX", "ANALYZE"})
        if (woord.compare(QLatin1String(w), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Statements worth keeping: the reads and writes of the program's data.
bool bewaarbaar(QStringView woord)
{
    for (const char* w : {"SELECT", "INSERT", "UPDATE", "DELETE", "REPLACE", "WITH"})
        if (woord.compare(QLatin1String(w), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

std::function<QString(const QString&, const QString&)>& herstelwijzer()
{
    static std::function<QString(const QString&, const QString&)> wijzer;
    return wijzer;
}

int wachttijd = 5000;

// The connections with a write transaction open.
QSet<QString>& lopend()
{
    static QSet<QString> verbindingen;
    return verbindingen;
}

// SQLite's primary result codes that concern the file as a whole.
enum Code { Perm = 3, Busy = 5, Readonly = 8, Corrupt = 11, Full = 13, Cantopen = 14, Notadb = 26 };
// SQLite's extended I/O errors of a write or a sync (SQLITE_IOERR_WRITE,
// _FSYNC, _DIR_FSYNC, _TRUNCATE); a bare I/O error may be a read's.
constexpr int Schrijffouten[] = {10 | 3 << 8, 10 | 4 << 8, 10 | 5 << 8, 10 | 6 << 8};
// SQLite's extended read-only refusal of a file that no longer stands at its
// path (SQLITE_READONLY_DBMOVED).
constexpr int Verplaatst = 8 | 4 << 8;

// The file at pad as SQLite's URI, opened as modus ("rwc": made when
// missing; "rw": never made; "ro": only read). Every character of the path
// but the separators is percent-encoded, so that a space, '#', '?' or '%'
// in a folder's name names no other file; an absolute path gets the empty
// authority ("file:///..."), a relative one none.
QString bestandsuri(const QString& pad, const char* modus)
{
    return (pad.startsWith(QLatin1Char('/')) ? QStringLiteral("file://") : QStringLiteral("file:")) +
           QString::fromLatin1(QUrl::toPercentEncoding(pad, "/")) + QStringLiteral("?mode=") + QLatin1String(modus);
}

DatabaseFout nietAanwezig(const QString& pad)
{
    return DatabaseFout(QStringLiteral("Het bestand %1 bestaat niet.").arg(QDir::toNativeSeparators(pad)),
                        DatabaseFout::Storing::Verdwenen);
}

}  // namespace

DatabaseFout::DatabaseFout(const QString& melding, Storing storing)
    : std::runtime_error(melding.toStdString()), melding_(melding), storing_(storing)
{
}

bool DatabaseFout::Bestandsbreed() const
{
    return storing_ != Storing::Geen && storing_ != Storing::Beschadigd;
}

DatabaseFout::Storing DatabaseFout::Storing_Van(const QSqlError& fout, const QString& pad)
{
    bool getal = false;
    const int volledig = fout.nativeErrorCode().toInt(&getal);
    if (getal && std::ranges::find(Schrijffouten, volledig) != std::end(Schrijffouten))
        return Storing::Schrijffout;
    int code = volledig & 0xff;
    if (!getal) {
        // Qt passes on no code for some failures (a failed open of a
        // transaction by Qt itself), only SQLite's own words for them.
        const QString tekst = fout.databaseText();
        const struct {
            const char* woorden;
            Code code;
        } woorden[] = {{"database disk image is malformed", Corrupt},
                       {"file is not a database", Notadb},
                       {"database is locked", Busy},
                       {"database or disk is full", Full},
                       {"attempt to write a readonly database", Readonly},
                       {"unable to open database file", Cantopen},
                       {"access permission denied", Perm}};
        code = 0;
        for (const auto& w : woorden) {
            if (tekst.contains(QLatin1String(w.woorden)))
                code = w.code;
        }
    }
    switch (code) {
    case Corrupt:
    case Notadb:
        return Storing::Beschadigd;
    case Busy:
        return Storing::Bezet;
    case Full:
        return Storing::Vol;
    case Readonly:
        // SQLite refuses a write to a file that was deleted or renamed since
        // it was opened as it refuses one to a read-only file. It tells the
        // two apart by the file the connection opened, not by whether some
        // file stands at the path now: another administration renumbered to
        // this number may stand there.
        if ((getal && volledig == Verplaatst) || (!pad.isEmpty() && !QFileInfo::exists(pad)))
            return Storing::Verdwenen;
        return Storing::Geen_Toegang;
    case Cantopen:
    case Perm:
        return Storing::Geen_Toegang;
    default:
        return Storing::Geen;
    }
}

QString DatabaseFout::Storing_Tekst(Storing storing, const QString& pad)
{
    const QString bestand = QDir::toNativeSeparators(pad);
    const QString map = QDir::toNativeSeparators(QFileInfo(pad).absolutePath());
    switch (storing) {
    case Storing::Geen:
        return {};
    case Storing::Bezet:
        return QStringLiteral("De administratie is in gebruik op een andere werkplek (het bestand %1). Probeer het "
                              "over enige tijd opnieuw.")
            .arg(bestand);
    case Storing::Vol:
        return QStringLiteral("De schijf van de map %1 is vol. Maak ruimte vrij op die schijf en probeer het opnieuw.")
            .arg(map);
    case Storing::Geen_Toegang:
        return QStringLiteral("Het programma mag niet schrijven in het bestand %1: de schijf is alleen-lezen, of de "
                              "rechten op het bestand of op de map %2 ontbreken.")
            .arg(bestand, map);
    case Storing::Verdwenen:
        return QStringLiteral("Het bestand %1 bestaat niet meer: de administratie is op een andere werkplek "
                              "hernummerd of verwijderd. Kies opnieuw een administratie.")
            .arg(bestand);
    case Storing::Schrijffout:
        // A file built under a temporary name is named by the file it is
        // to become.
        return Schijf::Niet_Vastgelegd(QDir::toNativeSeparators(Bestandsopslag::Getoonde_Naam(pad)), EIO);
    case Storing::Beschadigd:
        return Beschadigd(pad);
    }
    return {};
}

bool DatabaseFout::Beschadiging(const QSqlError& fout)
{
    return Storing_Van(fout, QString()) == Storing::Beschadigd;
}

QString DatabaseFout::Beschadigd(const QString& pad)
{
    const QString tekst = QStringLiteral("Het bestand %1 is beschadigd.").arg(QDir::toNativeSeparators(pad));
    return herstelwijzer() ? herstelwijzer()(pad, tekst) : tekst;
}

DatabaseFout DatabaseFout::Van(const QSqlError& fout, const QString& pad, const QString& tekst)
{
    const Storing storing = Storing_Van(fout, pad);
    DatabaseFout uitkomst(storing == Storing::Geen ? tekst : Storing_Tekst(storing, pad), storing);
    uitkomst.code_ = fout.nativeErrorCode().toInt();
    return uitkomst;
}

QString DatabaseFout::Reden() const
{
    switch (code_ & 0xff) {
    case 0:
        return QStringLiteral("de database geeft geen reden op.");
    case SQLITE_ABORT:
    case SQLITE_INTERRUPT:
        return QStringLiteral("de wijziging is afgebroken.");
    case SQLITE_LOCKED:
    case SQLITE_PROTOCOL:
    case SQLITE_BUSY:
        return QStringLiteral("een andere werkplek houdt de database bezet; probeer het over enkele ogenblikken "
                              "opnieuw.");
    case SQLITE_NOMEM:
        return Schijf::Reden(ENOMEM);
    case SQLITE_IOERR:
        return QStringLiteral("de schijf geeft een lees- of schrijffout.");
    case SQLITE_TOOBIG:
        return QStringLiteral("de gegevens zijn te groot voor de database.");
    case SQLITE_CONSTRAINT:
        return QStringLiteral("een regel in de database staat de wijziging niet toe.");
    default:
        return QStringLiteral("de database meldt fout %1.").arg(code_);
    }
}

void DatabaseFout::Herstelwijzer_Zetten(std::function<QString(const QString&, const QString&)> wijzer)
{
    herstelwijzer() = std::move(wijzer);
}

Database::Database(const QString& verbinding) : verbinding_(verbinding) {}

QSqlDatabase Database::qt() const
{
    return QSqlDatabase::database(verbinding_, false);
}

void Database::openen(const QString& pad)
{
    openenMet(pad, Wijze::Aanmaken);
}

void Database::openenBestaand(const QString& pad)
{
    openenMet(pad, Wijze::Bestaand);
}

void Database::openenAlleenLezen(const QString& pad)
{
    openenMet(pad, Wijze::Alleen_Lezen);
}

void Database::openenMet(const QString& pad, Wijze wijze)
{
    static quint64 openingen = 0;
    sluiten();
    generatie_ = ++openingen;
    // A database that does not exist yet is made for the owner only; SQLite
    // fills the empty file and gives its journals the same mode. Any other
    // opening makes nothing: SQLite itself refuses a missing file, also one
    // that goes while it is opened.
    if (wijze == Wijze::Aanmaken && !QFileInfo::exists(pad))
        Bestandsrechten::Aanmaken_Alleen_Eigenaar(pad);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbinding_);
        db.setDatabaseName(
            bestandsuri(pad, wijze == Wijze::Aanmaken ? "rwc" : wijze == Wijze::Bestaand ? "rw" : "ro"));
        // Opened by its URI, the connection also attaches a file by its own
        // (koppelenBestaand).
        QString opties = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1;QSQLITE_OPEN_URI").arg(wachttijd);
        if (wijze == Wijze::Alleen_Lezen)
            opties += QStringLiteral(";QSQLITE_OPEN_READONLY");
        db.setConnectOptions(opties);
        Testpunt::Bereikt("database: openen");
        if (!db.open()) {
            const QSqlError fout = db.lastError();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(verbinding_);
            if (wijze != Wijze::Aanmaken && !QFileInfo::exists(pad))
                throw nietAanwezig(pad);
            throw DatabaseFout::Van(
                fout, pad, QStringLiteral("De database %1 kan niet worden geopend: %2").arg(pad, fout.text()));
        }
    }
    // A file that is not a database only shows itself on the first read.
    // One that another workplace holds is sound, and said to be busy.
    try {
        uitvoeren(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (const DatabaseFout& fout) {
        sluiten();
        if (fout.Bestandsbreed())
            throw;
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
    voorraden().remove(verbinding_);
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
    if (!isOpen())
        return QString();
    // The path as the caller gave it, from the URI it was opened by
    // (bestandsuri).
    const QString uri = qt().databaseName();
    const qsizetype begin = uri.startsWith(QLatin1String("file://")) ? 7 : 5;
    return QUrl::fromPercentEncoding(uri.mid(begin, uri.lastIndexOf(QLatin1Char('?')) - begin).toLatin1());
}

void Database::koppelenBestaand(const QString& pad, const QString& schema) const
{
    try {
        uitvoeren(QStringLiteral("ATTACH DATABASE ? AS ") + naam(schema), {bestandsuri(pad, "rw")});
    } catch (const DatabaseFout&) {
        if (!QFileInfo::exists(pad))
            throw nietAanwezig(pad);
        throw;
    }
}

QByteArray Database::bytesLezen(qint64 plek, int aantal) const
{
    if (!isOpen() || aantal <= 0)
        return QByteArray();
    const QVariant handvat = qt().driver()->handle();
    if (qstrcmp(handvat.typeName(), "sqlite3*") != 0)
        return QByteArray();
    sqlite3* db = *static_cast<sqlite3* const*>(handvat.constData());
    sqlite3_file* bestand = nullptr;
    if (!db || sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &bestand) != SQLITE_OK || !bestand ||
        !bestand->pMethods)
        return QByteArray();
    QByteArray bytes(aantal, Qt::Uninitialized);
    if (bestand->pMethods->xRead(bestand, bytes.data(), aantal, plek) != SQLITE_OK)
        return QByteArray();
    return bytes;
}

QSqlQuery Database::voorbereiden(const QString& sql, qsizetype aantalWaarden) const
{
    if (!isOpen())
        throw DatabaseFout(QStringLiteral("Er is geen database geopend."));
    const QStringView woord = eersteWoord(sql);
    if (wijzigtSchema(woord)) {
        voorraden().remove(verbinding_);
    } else if (bewaarbaar(woord)) {
        const auto voorraad = voorraden().find(verbinding_);
        if (voorraad != voorraden().end()) {
            // Taken out while it runs: a call with the same text meanwhile
            // finds none and prepares its own.
            const auto bewaard = voorraad->find(sql);
            if (bewaard != voorraad->end()) {
                // A kept statement still holds the values of its last run,
                // one for each of its places: run with fewer, it would take
                // the rest from that run unseen. A statement prepared anew
                // refuses any other number, and so does this one.
                const qsizetype plaatsen = bewaard->boundValues().size();
                if (plaatsen != aantalWaarden)
                    throw DatabaseFout(QStringLiteral("Fout bij het uitvoeren van een opdracht op de database: de "
                                                      "opdracht heeft %1 waarden nodig en kreeg er %2.\n%3")
                                           .arg(plaatsen)
                                           .arg(aantalWaarden)
                                           .arg(sql));
                QSqlQuery query = std::move(*bewaard);
                voorraad->erase(bewaard);
                return query;
            }
        }
    }
    QSqlQuery query(qt());
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw DatabaseFout::Van(query.lastError(), pad(),
                                QStringLiteral("Fout in opdracht aan de database: %1\n%2").arg(query.lastError().text(), sql));
    return query;
}

void Database::uitvoerenMet(QSqlQuery& query, const QString& sql, const QVariantList& waarden) const
{
    for (const QVariant& waarde : waarden)
        query.addBindValue(waarde);
    if (!query.exec())
        throw DatabaseFout::Van(query.lastError(), pad(),
                                QStringLiteral("Fout bij het uitvoeren van een opdracht op de database: %1\n%2")
                                    .arg(query.lastError().text(), sql));
}

void Database::bewaren(const QString& sql, const QSqlQuery& query) const
{
    if (!bewaarbaar(eersteWoord(sql)) || !isOpen())
        return;
    Voorraad& voorraad = voorraden()[verbinding_];
    if (voorraad.size() >= Maximum_Bewaard)
        voorraad.clear();
    voorraad.insert(sql, query);
}

int Database::bewaardeOpdrachten() const
{
    const auto voorraad = voorraden().constFind(verbinding_);
    return voorraad == voorraden().cend() ? 0 : int(voorraad->size());
}

QSqlQuery Database::uitvoeren(const QString& sql, const QVariantList& waarden) const
{
    QSqlQuery query = voorbereiden(sql, waarden.size());
    uitvoerenMet(query, sql, waarden);
    // A statement without rows is at rest once it ran; the caller's copy
    // still tells its counts. Rows are the caller's to read.
    if (!query.isSelect())
        bewaren(sql, query);
    return query;
}

qint64 Database::invoegen(const QString& sql, const QVariantList& waarden) const
{
    return uitvoeren(sql, waarden).lastInsertId().toLongLong();
}

std::optional<QVariant> Database::eersteRij(const QString& sql, const QVariantList& waarden) const
{
    QSqlQuery query = voorbereiden(sql, waarden.size());
    uitvoerenMet(query, sql, waarden);
    std::optional<QVariant> uit;
    if (query.next())
        uit = query.value(0);
    // Reset before it is kept, so that it holds no read lock at rest.
    query.finish();
    bewaren(sql, query);
    return uit;
}

QVariant Database::waarde(const QString& sql, const QVariantList& waarden) const
{
    return eersteRij(sql, waarden).value_or(QVariant());
}

bool Database::heeftRij(const QString& sql, const QVariantList& waarden) const
{
    return eersteRij(sql, waarden).has_value();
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

void Database::Wachttijd_Zetten(int milliseconden)
{
    wachttijd = milliseconden;
}

int Database::Wachttijd()
{
    return wachttijd;
}

Transactie::Transactie(const Database& database) : db_(database)
{
    if (!db_.isOpen())
        throw DatabaseFout(QStringLiteral("Er is geen database geopend."));
    // Run as a statement of its own rather than through Qt's transaction,
    // which begins deferred and passes on no result code of SQLite.
    QSqlQuery query(db_.qt());
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        throw DatabaseFout::Van(query.lastError(), db_.pad(),
                                QStringLiteral("Een transactie kan niet worden gestart: %1").arg(query.lastError().text()));
    open_ = true;
    lopend().insert(db_.verbinding());
}

Transactie::~Transactie()
{
    if (!open_)
        return;
    lopend().remove(db_.verbinding());
    if (db_.isOpen())
        db_.qt().rollback();
}

void Transactie::bevestigen()
{
    QSqlQuery query(db_.qt());
    if (!query.exec(QStringLiteral("COMMIT")))
        throw DatabaseFout::Van(query.lastError(), db_.pad(),
                                QStringLiteral("De wijzigingen kunnen niet worden opgeslagen: %1").arg(query.lastError().text()));
    open_ = false;
    lopend().remove(db_.verbinding());
}

bool Transactie::Lopend(const QString& verbinding)
{
    return lopend().contains(verbinding);
}

Bewaarpunt::Bewaarpunt(const Database& database, const QString& naam) : db_(database), naam_(naam)
{
    if (Transactie::Lopend(db_.verbinding()))
        db_.uitvoeren(QStringLiteral("SAVEPOINT ") + naam_);
    else
        eigen_.emplace(db_);
}

Bewaarpunt::~Bewaarpunt()
{
    if (!open_ || eigen_)
        return;  // a transaction of its own rolls back by itself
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
    if (eigen_)
        eigen_->bevestigen();
    else
        db_.uitvoeren(QStringLiteral("RELEASE ") + naam_);
    open_ = false;
}
