// How a copy of the program holds a file it makes or works on, so that
// another copy (another workplace on a shared folder) leaves it alone: a
// lock on one byte far beyond any content, taken on the open file.
//
// The lock belongs to the open file (an "open file description"), not to
// the process: another open of the same file, also in this process, meets
// it, and closing some other descriptor of the file does not drop it (as it
// would drop SQLite's own locks, which are the process's). It goes with the
// last descriptor of that open, at the latest when the process ends, also
// by a kill. A disk that keeps no locks (some shares) refuses it; the file
// then stands unheld.
#pragma once

#include <QString>

namespace Vasthouden {

// Takes (soort F_WRLCK, on a file open for writing) or tests (F_RDLCK) the
// hold on the open file fd, without waiting. False with the system's error
// code in fout: EAGAIN or EACCES when another open holds it.
bool Nemen(int fd, short soort, int& fout);

// Whether the error code of a refused Nemen means that another open holds
// the file (rather than a disk that keeps no locks).
bool Door_Ander(int fout);

// Whether the open file fd is still the one named pad (not renamed away,
// removed or replaced since it was opened).
bool Nog_Daar(int fd, const QString& pad);

// Whether a copy of the program holds the file pad, also this one; false
// for a file that is not there.
bool Gehouden(const QString& pad);

}  // namespace Vasthouden
