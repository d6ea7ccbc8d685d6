// Giving a file another name, the one way the program puts a file in place.
//
// A rename is one step: the file is under its old name or under its new
// one, never half, and never a copy, which would stand unsynced, readable
// by others, and be reported as made. A disk that cannot rename there
// refuses.
//
// Where a file must not replace one of that name (Vervangen::Nee), three
// ways, the first the disk knows:
// - the system's rename that refuses to replace (RENAME_NOREPLACE);
// - a second name for the file, which cannot be made over an existing one,
//   then the first name taken off (an older network share);
// - a look whether anything stands under the new name and a plain rename,
//   both under a lock on the folder that every copy of the program takes
//   for them (exFAT or FAT through FUSE, a share mounted through FUSE). The
//   lock is an flock on the folder itself, which makes no file in a user's
//   folder and goes with its descriptor, also at a kill. It holds between
//   copies of the program on one machine only: a copy on another machine
//   may look and rename at the same moment. A copy that holds the lock
//   longer than a database waits for another writer (a session suspended
//   between its look and its rename) makes the rename refuse with
//   EWOULDBLOCK, which Reden tells with the folder's name, instead of
//   waiting without end.
// Beyond a copy on another machine, what is left is a foreign program that
// writes that very name between the look and the rename of the third way.
#pragma once

#include <QString>

namespace Bestandsnaam {

// How Hernoemen puts a file in place: over a file of that name, or only
// where none stands.
enum class Vervangen { Ja, Nee };

// Gives the file van the name naar. With Vervangen::Nee never over a file
// or link of that name, also not one that appears meanwhile (EEXIST then).
// False with the system's error code in fout; van then stays as it was.
// EWOULDBLOCK: another copy held the folder longer than a database waits.
bool Hernoemen(const QString& van, const QString& naar, Vervangen vervangen, int& fout);

// Why Hernoemen to naar refused, as a sentence the user can act on: for
// EWOULDBLOCK that another workplace holds naar's folder, naming it, and
// to try again shortly; otherwise the disk's reason (Schijf::Reden).
QString Reden(int fout, const QString& naar);

}  // namespace Bestandsnaam
