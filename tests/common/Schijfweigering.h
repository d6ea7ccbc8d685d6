// A disk that refuses to sync, for the tests of what the program does when
// a sync fails. Every fsync and fdatasync that the program's own code makes
// in a test program that uses this passes here and goes on to the system's
// own, except for the paths a test picks: those fail with EIO, as on a
// failing disk. The syncs that Qt makes inside its own libraries (QSaveFile)
// do not pass here.
#pragma once

#include <QString>

#include <functional>

namespace Schijfweigering {

// From now on the syncs of the files and folders for which weigeren says
// true fail; an empty function lets every sync through again. A path is
// the one the system gives for the open file (a file made without a name
// yet shows as "<folder>/#<number> (deleted)").
void Zetten(std::function<bool(const QString& pad)> weigeren);

}  // namespace Schijfweigering
