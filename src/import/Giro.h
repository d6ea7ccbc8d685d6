// The giro statement readers and the numbering of the giro journal.
//
// The Girotel and giro ASCII layouts and Postbank MT940 ask the last
// statement number once and leave their lines unnumbered: the import then
// numbers every unnumbered giro line of the administration by date
// (Giro_Hernummeren). The ING giro MT940 reader takes its statement numbers
// from the file instead.
#pragma once

#include "import/Afschrift.h"

namespace Import {

// Girotel: one fixed-column line per mutation. A file of ING ("ING" at
// positions 8-10 of its first line) is handed over; a line too short for
// the layout sends the file to the giro ASCII reader with the statement
// number asked so far (asked on the first line, before that hand-over).
Leesresultaat Postbank_Girotel(const QStringList& regels, Vrager& vrager);
// Giro ASCII: records of two to four lines closed by an "EUR" line. Asks
// nothing: starts at startnummer (0 = after the latest numbered giro line).
Leesresultaat Giro_ASCII(const QStringList& regels, Vrager& vrager, qint64 startnummer = 0);
// ING statements in MT940 form into the giro journal, with the file's
// statement numbers.
Leesresultaat ING_Giro_MT940(const QStringList& regels, Vrager& vrager);
// Postbank statements in MT940 form.
Leesresultaat Postbank_MT940(const QStringList& regels, Vrager& vrager);

// Numbers every unnumbered giro line of the current administration, of all
// own accounts together: the earliest date gets start, every further date
// one more. start 0: one more than the giro line of the latest date that has
// a number, or 1. Throws DatabaseFout.
void Giro_Hernummeren(qint64 start);
// The number Giro_Hernummeren(start) gives the earliest date.
qint64 Giro_Startnummer(qint64 start);

// Every run of blanks reduced to one.
QString Blanken_Samenvoegen(QString tekst);

}  // namespace Import
