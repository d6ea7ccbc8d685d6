// Database files on disk: how a new file is built beside the one it is to
// become, and how it is put in place.
//
// SQLite keeps a rollback journal ("-journal") and, in WAL mode, "-wal" and
// "-shm" files beside a database. When it finds a journal beside a file it
// opens, it plays it back onto that file. A file built under a name that an
// earlier, killed attempt used would thus get that attempt's pages: a
// temporary file always gets a fresh, unique name, and whatever an earlier
// attempt left is removed together with its companions.
#pragma once

#include "platform/Bestandsopslag.h"
#include "platform/Database.h"

#include <QString>

#include <functional>
#include <optional>

namespace Databasebestand {

// Creates an empty file readable by the owner only under a fresh name
// beside doel ("<doel>.nieuw-XXXXXX"), after removing the leftovers of
// earlier attempts at doel. The file is held (Bestandsopslag) until it is
// placed or removed (Verwijderen): the cleaning of another copy of the
// program passes over it. Throws DatabaseFout when it cannot be made.
QString Tijdelijk_Aanmaken(const QString& doel);

// Removes the leftovers of earlier attempts to build one of the program's
// own files in map, those whose final name eigen knows: their temporary
// files ("<naam>.nieuw-XXXXXX", and an older version's "<naam>.nieuw") with
// their companions, also the super-journal ("-mj" and SQLite's hex digits)
// of a transaction over attached files, but for the files another copy of
// the program is still building. Every other file stays whatever its name,
// as does every symbolic link; what cannot be removed stays too.
void Restanten_Opruimen(const QString& map, const Bestandsopslag::Eigen_Bestand& eigen);

// Removes the journal and WAL companions of the file pad, not the file: a
// journal that belongs to nothing would be played back onto the file that
// comes under that name. A link of a companion's name goes too (never what
// it leads to).
void Metgezellen_Verwijderen(const QString& pad);

// Removes the file at pad with its journal and WAL companions; harmless when
// none exists. False when one of them stays, with the system's error code
// of the first in fout when given. A file made by Tijdelijk_Aanmaken is let
// go.
bool Verwijderen(const QString& pad, int* fout = nullptr);

// Copies the content of the database file bron into the existing file doel
// (made by Tijdelijk_Aanmaken), keeping doel's permissions. bron must not be
// open for writing. Throws DatabaseFout.
void Kopieren(const QString& bron, const QString& doel);

// Writes a consistent copy of the open database bron into the empty file
// doel (made by Tijdelijk_Aanmaken) through SQLite, which keeps doel's
// mode; what another connection writes meanwhile is in it whole or not at
// all. A full disk, missing rights or a write the disk refuses are told of
// doel. Throws DatabaseFout.
void Kopie_Schrijven(const Database& bron, const QString& doel);

// How a database file stands: any write since, by SQLite (which counts
// every change it commits in the file's header) or by anything else (the
// size or the time of change), shows as another Stand.
struct Stand {
    qint64 grootte = 0;
    qint64 tijd = 0;  // of the last change, in nanoseconds
    quint32 wijzigingen = 0;
    bool operator==(const Stand&) const = default;
};

// How the file that db has open stands, read through db's own descriptor
// (Database::bytesLezen) and the file's name; none when it cannot be read.
std::optional<Stand> Stand_Van(const Database& db);

// Holds the database file at pad against every other connection, of this
// copy of the program and of any other (another workplace on a shared
// folder), from its making until it goes: none reads or writes the file
// meanwhile. Waits the busy time-out for a writer to finish; throws
// DatabaseFout (Storing::Bezet) when the file stays held, and does not make
// a missing file. The file held is the one named pad once the hold is
// taken: one that another copy moved away or replaced while this one
// waited for it is not held, and counts as gone (Storing::Verdwenen). A
// file deleted or renamed while held stays held until the Slot goes: a
// connection that had it open finds it gone at its next write.
class Slot {
public:
    explicit Slot(const QString& pad);
    ~Slot();
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    // A copy of the held file into doel (Kopie_Schrijven).
    void Kopieren(const QString& doel) const;
    // The one write through the hold (werk). It leaves no journal beside
    // the file: in the mode that keeps the hold, SQLite would keep its
    // journal, emptied, for a next write, beside a name the file may leave.
    // That journal is removed while SQLite keeps it open, so no write may
    // follow it through this hold: a second call throws DatabaseFout.
    void Laatste_Schrijven(const std::function<void(const Database&)>& werk);
    // The connection that holds the file: everything read of the file
    // while it is held goes through it.
    const Database& db() const { return db_; }
    // Lets go of the file now rather than at the end.
    void Loslaten();

private:
    Database db_;
    bool geschreven_ = false;
};

// Checks a closed database file with SQLite's integrity check. Throws
// DatabaseFout naming the file when it is damaged or no database, or when
// it is missing (it is not made).
void Controleren(const QString& pad);

// Reads every page of the tables and indexes of the open database db and
// checks that each reads as SQLite wrote it, and that the free list (the
// pages a write takes next) is whole and holds no page in use; not whether
// the keys and rows agree (SQLite's integrity check). Writes nothing. Throws
// DatabaseFout naming the file (DatabaseFout::Beschadigd) when a page is
// damaged.
void Paginas_Controleren(const Database& db);

// Checks the finished temporary file and puts it in place of doel: an
// earlier doel goes with its companions, then tijdelijk is renamed. The
// file's content and its new name are on the disk when it returns, so that
// a file it replaces elsewhere may go. A disk that cannot rename there
// refuses: the file is never copied. Throws DatabaseFout with the disk's
// reason; tijdelijk then stays for the caller to remove.
void Plaatsen(const QString& tijdelijk, const QString& doel);

// As Plaatsen, but only where no file of the name doel stands: a file that
// is there (or appears meanwhile) is never replaced or removed. Throws
// DatabaseFout naming doel; tijdelijk then stays for the caller to remove
// (also when the new name could not be made lasting: it is undone).
void Plaatsen_Zonder_Vervangen(const QString& tijdelijk, const QString& doel);

// As Plaatsen_Zonder_Vervangen, but where a file of the name doel stands
// (or appears meanwhile), under the first free one of "<doel>_2", "_3", …
// before its extension. Returns the name the file got.
QString Plaatsen_Onder_Vrije_Naam(const QString& tijdelijk, const QString& doel);

}  // namespace Databasebestand
