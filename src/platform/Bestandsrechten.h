// Files that hold the user's books or a secret (the databases, their backups
// and copies, export files, downloaded files, installatie.ini) are readable
// and writable by their owner only, from the moment they exist: nothing of
// their content is ever in a file that others may read.
//
// A writer that opens its own file takes one of three forms:
//   - a file that another writes into (SQLite, SQLite's VACUUM INTO,
//     libxlsxwriter): made first with Aanmaken_Alleen_Eigenaar. They write
//     into the file that is there and keep its mode; SQLite gives its
//     -journal and -wal files the mode of their database.
//   - a save of the program's own (Bestandsopslag) with
//     Rechten::Alleen_Eigenaar: its new file is the owner's only from the
//     moment it is made, and the save puts it in place with that mode.
//   - a QFile of the program's own: Alleen_Eigenaar right after open() and
//     before the first write.
#pragma once

#include <QString>

class QFileDevice;

namespace Bestandsrechten {

// Makes pad an empty file for its owner only. A file that is there already
// keeps its content and becomes owner-only. False when that fails; the
// writer that follows then reports the file itself.
bool Aanmaken_Alleen_Eigenaar(const QString& pad);

// Makes an open file owner-only.
bool Alleen_Eigenaar(QFileDevice& bestand);

}  // namespace Bestandsrechten
