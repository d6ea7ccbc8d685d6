// The work on administration files that a kill or a power cut can cut off
// halfway, and how it is finished or undone afterwards, so that nothing
// stays half done and no file stays behind:
// - a delete first puts the file aside (Apart), then takes the rows out of
//   the main database, then removes the file;
// - a renumbering leaves a mark (Hernummering) from before its new file
//   stands until its old file is gone, and changes the row in the main
//   database in between.
// What the main database lists decides: the work counts as done once its
// row there was changed, and is then finished; before that it is undone.
// A file is removed only when it is the one the work put there: a copy
// under the new number is the same administration as the old file. Work
// that another copy of the program (another workplace) is still doing holds
// its file, and is left to it.
#pragma once

#include <QString>
#include <QStringList>

namespace Onderbroken {

// The name of the file of administration n while it is being deleted.
QString Apart(int nummer);
// The mark that stands while administration oud is renumbered to nieuw.
QString Hernummering(int oud, int nieuw);
// Sets that mark, on the disk before the new file is placed. Throws
// DatabaseFout with the disk's reason, naming the new file.
void Hernummering_Beginnen(int oud, int nieuw);
// Takes the mark away once the renumbering is done or undone.
void Hernummering_Beeindigen(int oud, int nieuw);

// Finishes or undoes every cut-off delete and renumbering in the folder of
// the administrations, at the start. Returns what the user is to be told:
// the work he asked for that was undone.
QStringList Afmaken();

// The same for the work on administration n only (as the old or the new
// number of a renumbering), before new work on it; nothing is told.
void Afmaken(int nummer);

}  // namespace Onderbroken
