// The program's databases: SQLite files opened through Qt SQL under a named
// connection each (the main database, the current administration).
//
// Values never enter SQL text: every statement takes its values as bound
// parameters ("?" in the text, the values in order). A failing statement
// throws DatabaseFout with a Dutch description of what failed; callers that
// must go on catch it and tell the user.
//
// A statement is prepared once per connection and text and kept for the
// next call with the same text, as long as it is at rest: a statement that
// yields no rows right after it ran, and one whose rows waarde() or
// heeftRij() read. Rows handed to a caller by uitvoeren() are the caller's
// alone; a second call with the same text meanwhile prepares its own. The
// kept statements go when the connection closes and when a statement
// changes the schema (CREATE, DROP, ALTER and the like).
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QMetaType>
#include <QVariantList>

#include <functional>
#include <optional>
#include <stdexcept>

class QSqlError;

// A query with its bound values, as one window hands it to another (an
// overview's Vernieuwen takes the query that selects its rows).
struct Zoekvraag {
    QString sql;
    QVariantList waarden;

    bool leeg() const { return sql.isEmpty(); }
    bool operator==(const Zoekvraag&) const = default;
};
Q_DECLARE_METATYPE(Zoekvraag)

class DatabaseFout : public std::runtime_error {
public:
    // What a failure met. A statement of its own (Geen) is one thing; the
    // others concern the database file as a whole, whatever statement ran
    // into them, and are told as such, not as a fault of what was written.
    enum class Storing {
        Geen,
        Bezet,             // another connection (another workplace) holds the file
        Vol,               // the disk of the file is full
        Geen_Toegang,      // a read-only disk, a read-only file or missing rights
        Verdwenen,         // the file was renamed or deleted since it was opened
        Schrijffout,       // the disk refused to write the file or to sync it
        Beschadigd,        // the file is not as SQLite wrote it
    };

    explicit DatabaseFout(const QString& melding, Storing storing = Storing::Geen);
    QString melding() const { return melding_; }
    Storing storing() const { return storing_; }
    // Why the database refused the statement, in words, by SQLite's result
    // code (a rule of the database, a read error of the disk, ...); what
    // the code is when it has no words, or that there is none.
    QString Reden() const;
    // A failure of the file as a whole that leaves the file sound: busy,
    // a full disk, no rights, gone. No repair is called for.
    bool Bestandsbreed() const;

    // What the failure fout of a statement on the database file at pad met:
    // SQLite's result code (SQLITE_BUSY, SQLITE_FULL, SQLITE_READONLY,
    // SQLITE_CANTOPEN, SQLITE_PERM, SQLITE_CORRUPT, SQLITE_NOTADB; an
    // extended code carries it in its lowest byte; of the I/O errors only
    // the extended ones of a write or a sync), or, where Qt passes on
    // no code, SQLite's own words for it. A read-only refusal of a file that
    // was moved away under the open connection (SQLITE_READONLY_DBMOVED, or
    // without that code no file at pad) is Verdwenen, also where another
    // file stands at pad now.
    static Storing Storing_Van(const QSqlError& fout, const QString& pad);
    // What the user is told of a failure of the file at pad as a whole;
    // empty for Geen.
    static QString Storing_Tekst(Storing storing, const QString& pad);

    // The failure of a statement on the database file at pad: tekst, which
    // says what failed. But when SQLite found the file damaged (its pages
    // or its header not as SQLite wrote them), wherever that is met, the
    // words that name the damaged file (Beschadigd); and for any other
    // failure of the file as a whole, its words (Storing_Tekst).
    static DatabaseFout Van(const QSqlError& fout, const QString& pad, const QString& tekst);
    static bool Beschadiging(const QSqlError& fout);
    // What the user is told of the damaged file at pad: "Het bestand ... is
    // beschadigd.", with what the program adds to that (Herstelwijzer_Zetten).
    static QString Beschadigd(const QString& pad);
    // The program's addition to a text about a database file that cannot be
    // used, such as where its backups are; none when nothing is set.
    static void Herstelwijzer_Zetten(std::function<QString(const QString& bestand, const QString& tekst)> wijzer);

private:
    QString melding_;
    Storing storing_ = Storing::Geen;
    int code_ = 0;  // SQLite's (extended) result code; 0 when unknown
};

class Database {
public:
    Database() = default;
    // A handle on the Qt SQL connection of this name; open it with openen().
    explicit Database(const QString& verbinding);

    // Opens (and, when missing, creates for its owner only) the SQLite file
    // at pad. Closes what this connection had open before.
    void openen(const QString& pad);
    // Opens the existing SQLite file at pad for reading and writing; never
    // makes one, also not when the file goes while it is opened: a missing
    // file throws DatabaseFout "Het bestand ... bestaat niet."
    // (Storing::Verdwenen).
    void openenBestaand(const QString& pad);
    // Opens the existing SQLite file at pad for reading only: nothing this
    // connection does can change the file, and a missing file is not made
    // (the same DatabaseFout).
    void openenAlleenLezen(const QString& pad);
    // Attaches the existing SQLite file at pad to the open connection under
    // the name schema, for reading and writing; never makes it: a missing
    // file throws the same DatabaseFout as openenBestaand. DETACH lets go.
    void koppelenBestaand(const QString& pad, const QString& schema) const;
    // Closes the connection; harmless when it is not open.
    void sluiten();
    bool isOpen() const;
    // The path of the open file as the opening was given it; empty when
    // the connection is not open.
    QString pad() const;
    QString verbinding() const { return verbinding_; }
    // Which opening this is: every openen() gives a number of its own, so
    // what was read from an earlier opening of the same file is told apart.
    quint64 generatie() const { return generatie_; }
    QSqlDatabase qt() const;

    // Runs one statement with its bound values; the returned query is
    // positioned before its first row. For a statement without rows,
    // numRowsAffected() and lastInsertId() hold until the next statement on
    // the connection, as SQLite keeps them per connection.
    QSqlQuery uitvoeren(const QString& sql, const QVariantList& waarden = {}) const;
    // Runs one INSERT and gives the key of the row it added.
    qint64 invoegen(const QString& sql, const QVariantList& waarden) const;
    // The first column of the first row, or an invalid QVariant when the
    // statement yields no row.
    QVariant waarde(const QString& sql, const QVariantList& waarden = {}) const;
    bool heeftRij(const QString& sql, const QVariantList& waarden = {}) const;

    // aantal bytes at plek of the open file itself, read through SQLite's
    // own descriptor of it: closing another descriptor of the file would
    // drop the locks that SQLite holds on it for this process. Empty when
    // they cannot be read (the file is shorter).
    QByteArray bytesLezen(qint64 plek, int aantal) const;

    bool tabelBestaat(const QString& tabel) const;
    bool kolomBestaat(const QString& tabel, const QString& kolom) const;
    bool indexBestaat(const QString& index) const;
    QStringList kolommen(const QString& tabel) const;

    // An identifier (a table or column name) as SQL text: in double quotes,
    // a double quote inside doubled. For the names a statement cannot bind.
    static QString naam(const QString& identificatie);
    // A text as SQLite's NOCASE compares it: only the letters A to Z fold,
    // for keys in memory that must match what such a column holds equal.
    static QString zonderHoofdletters(const QString& tekst);

    // How many prepared statements this connection keeps now.
    int bewaardeOpdrachten() const;

    // How long a statement waits for another connection that holds the
    // file (another workplace writing) before it fails as busy; for the
    // connections opened after the call. Five seconds unless set.
    static void Wachttijd_Zetten(int milliseconden);
    static int Wachttijd();

private:
    enum class Wijze { Aanmaken, Bestaand, Alleen_Lezen };
    void openenMet(const QString& pad, Wijze wijze);
    QSqlQuery voorbereiden(const QString& sql, qsizetype aantalWaarden) const;
    void uitvoerenMet(QSqlQuery& query, const QString& sql, const QVariantList& waarden) const;
    void bewaren(const QString& sql, const QSqlQuery& query) const;
    // The first column of the first row, none without a row.
    std::optional<QVariant> eersteRij(const QString& sql, const QVariantList& waarden) const;

    QString verbinding_;
    quint64 generatie_ = 0;
};

// A write transaction on one connection: rolled back on destruction unless
// bevestigen() was called, so an exception leaves the database as it was.
// It takes the file for writing at its start, waiting the busy time-out
// for another writer to finish: begun for reading and read from first, it
// would be refused the write at once while another writes, without
// waiting.
class Transactie {
public:
    explicit Transactie(const Database& database);
    ~Transactie();
    Transactie(const Transactie&) = delete;
    Transactie& operator=(const Transactie&) = delete;
    void bevestigen();
    // Whether a Transactie (or the outermost Bewaarpunt) is open on the
    // connection of this name.
    static bool Lopend(const QString& verbinding);

private:
    Database db_;
    bool open_ = false;
};

// A savepoint on one connection: a write transaction of its own
// (Transactie) when none is open, a part of the open one otherwise, so a
// write of several statements lands whole also when a caller has its own
// transaction around it. Rolled back to on destruction unless bevestigen()
// was called. The name is a fixed word of the program.
class Bewaarpunt {
public:
    Bewaarpunt(const Database& database, const QString& naam);
    ~Bewaarpunt();
    Bewaarpunt(const Bewaarpunt&) = delete;
    Bewaarpunt& operator=(const Bewaarpunt&) = delete;
    void bevestigen();

private:
    Database db_;
    QString naam_;
    std::optional<Transactie> eigen_;
    bool open_ = true;
};
