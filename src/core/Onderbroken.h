// The work on administration files that a kill or a power cut can cut off
// halfway, and how it is finished or undone afterwards, so that nothing
// stays half done, no file stays behind, and no file that holds work goes:
// - a new administration leaves a mark (Aanmaak) from before its file is
//   placed until its row stands in the main database;
// - a delete first puts the file aside (Apart), then takes the rows out of
//   the main database, then removes the file;
// - a renumbering leaves a mark (Hernummering) from before its new file is
//   placed until its old file is gone, and puts the old file aside
//   (Hernummerd) before it changes the row in the main database: a
//   workplace that still has the old file open is refused its next write
//   there, as after a delete, instead of writing into a file about to go.
// What the main database lists decides: the work counts as done once its
// row there was changed, and is then finished; before that it is undone.
// A mark records how the files the work made and left stood (their size,
// time of change and SQLite's count of changes): a file goes only while it
// stands so, when it holds nothing that the file that stays lacks. A file
// that was changed since is kept, and the user is told which file holds
// what. A file or a mark that another copy of the program (another
// workplace) holds is its work still under way, and is left to it.
//
// A rename that a kill cut off on a disk that renames by a second name
// (link, then unlink) leaves both names of one file: the name the work put
// it under goes again, the file keeps the other.
#pragma once

#include <QString>
#include <QStringList>

namespace Onderbroken {

// The name of the file of administration n while it is being deleted.
QString Apart(int nummer);
// The mark that stands while administration oud is renumbered to nieuw.
QString Hernummering(int oud, int nieuw);
// The name of the old file of that renumbering once its copy stands.
QString Hernummerd(int oud, int nieuw);
// The mark that stands while administration n is made.
QString Aanmaak(int nummer);

// Sets the mark of the renumbering of oud to nieuw, with how the old file
// and its finished copy kopie stand, on the disk before the copy is placed
// under the new number. The mark is held until the work ends. Throws
// DatabaseFout with the disk's reason, naming the new file.
void Hernummering_Beginnen(int oud, int nieuw, const QString& kopie);
// The same for the new administration n (naam) whose finished file is
// bestand.
void Aanmaak_Beginnen(int nummer, const QString& naam, const QString& bestand);

// Ends the caller's own renumbering or new administration, after its row
// in the main database was changed (finished) or after it failed (undone):
// what the main database lists decides. Returns what stays and why; "" when
// nothing does. What could not go or come back keeps the mark, for the next
// start or attempt.
QString Hernummering_Afmaken(int oud, int nieuw);
QString Aanmaak_Afmaken(int nummer);

// Finishes or undoes every cut-off new administration, delete and
// renumbering in the folder of the administrations, at the start. Returns
// what the user is to be told: the work he asked for that was undone, and
// the files kept because they hold work.
QStringList Afmaken();

// The same for the work on administration n only (as the old or the new
// number of a renumbering), before new work on it. Returns only what must
// be told before that work: the files kept because they hold work.
QStringList Afmaken(int nummer);

}  // namespace Onderbroken
