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

#include <QString>

class Database;

namespace Databasebestand {

// Creates an empty file readable by the owner only under a fresh name
// beside doel ("<doel>.nieuw-XXXXXX"), after removing the leftovers of
// earlier attempts at doel. Throws DatabaseFout when it cannot be made.
QString Tijdelijk_Aanmaken(const QString& doel);

// Removes the leftovers of earlier attempts to build a file in map: every
// "*.mdb.nieuw*" with its companions. What cannot be removed stays.
void Restanten_Opruimen(const QString& map);

// Removes the file at pad with its journal and WAL companions; harmless when
// none exists. False when one of them stays.
bool Verwijderen(const QString& pad);

// Copies the content of the database file bron into the existing file doel
// (made by Tijdelijk_Aanmaken), keeping doel's permissions. bron must not be
// open for writing. Throws DatabaseFout.
void Kopieren(const QString& bron, const QString& doel);

// Checks a closed database file with SQLite's integrity check. Throws
// DatabaseFout naming the file when it is damaged or no database.
void Controleren(const QString& pad);

// Reads every page of the tables and indexes of the open database db and
// checks that each reads as SQLite wrote it, and that the free list (the
// pages a write takes next) is whole and holds no page in use; not whether
// the keys and rows agree (SQLite's integrity check). Writes nothing. Throws
// DatabaseFout naming the file (DatabaseFout::Beschadigd) when a page is
// damaged.
void Paginas_Controleren(const Database& db);

// Checks the finished temporary file and puts it in place of doel: an
// earlier doel goes with its companions, then tijdelijk is renamed. Throws
// DatabaseFout; tijdelijk then stays for the caller to remove.
void Plaatsen(const QString& tijdelijk, const QString& doel);

// As Plaatsen, but only where no file of the name doel stands: a file that
// is there (or appears meanwhile) is never replaced or removed. Throws
// DatabaseFout naming doel; tijdelijk then stays for the caller to remove.
void Plaatsen_Zonder_Vervangen(const QString& tijdelijk, const QString& doel);

}  // namespace Databasebestand
