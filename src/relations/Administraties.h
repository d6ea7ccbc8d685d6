// Creating, activating, renumbering and deleting administrations: what the
// entry form of an administration and the administration overview do with
// the values the user typed. Each function checks its arguments itself,
// tells the user through a message when it refuses or fails, and then
// returns false with nothing changed.
#pragma once

#include <QString>

namespace Administraties {

// Administration numbers run from 1 to 99999999: the file name holds eight
// digits and number 0 is the template's file.
inline constexpr int Hoogste_Nummer = 99999999;
bool Nummer_Geldig(int nummer);
// The number in a typed text (blanks around it allowed); 0 when the text
// is not a valid administration number.
int Nummer_Van_Tekst(const QString& tekst);

// A new administration: its file made from the template with the starting
// data of this installation, then its row in the main database. The file is
// built under a temporary name and appears only when it is complete. The
// new administration does not become current. Refuses an invalid or
// existing number ("Nummer is onjuist!", "Nummer is reeds aanwezig!"), a
// number whose file lies in the folder already (that file is kept: it may
// hold an administration's books) and, for the guarded administration, a
// wrong access password. Returns the key of its row in the main database
// (RelatieId), 0 when it was refused.
qint64 Aanmaken_Administratie(int nummer, const QString& naam);

// What the entry form asks when it closes: true when it is to make the
// administration it shows current, which it does only for an administration
// (role 3) that exists, and only while none is current.
bool Activeren_Nodig(int rol, const QString& nummer);

// Makes administration n current: the access password when n is the guarded
// administration, then every window but the main window closed (a window
// that refuses stops the switch with nothing changed), the administration
// converted into its own file when it has none, the previous database
// closed, the new one opened and brought up to date. False when it did not
// happen; after a failure no administration is current.
bool Activeren_Administratie(int nummer);

// Saves the changed number and name of the administration row relatieId in
// the main database and in the administration's own file (the current one
// at once, another when it is opened next). A changed number renumbers the
// administration first: a backup under the old number, its file copied to
// the new number with every table re-stamped, the old file removed; a file
// that lies under the new number already is kept and the renumbering
// refused. Renumbering the current administration keeps it open under its
// new number without closing windows and sets the main window's caption.
bool Wijzigen_Administratie(int relatieId, int nummer, const QString& naam);

// Deletes the administration of row relatieId with its file and its rows in
// the main database, after the question and, for the guarded administration,
// the access password. The last administration is never deleted. Deleting
// the current administration first closes every window but the main window
// and, when exactly one administration remains, makes that one current.
// True when the administration was deleted.
bool Verwijderen_Administratie(int relatieId);

}  // namespace Administraties
