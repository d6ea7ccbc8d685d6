// The export commands of the main window that open no window: the master-
// data files of debtors and creditors in a message of the mail program, and
// the copy of a CSV file with an extra empty field on every line. They are
// registered by name (Opdrachtenregister) for the menus to carry out.
#pragma once

#include <QString>

namespace Export {

// Writes the new and changed relations of the role into "deb.csv" or
// "cred.csv" and, when there were any, puts the file in a message. While
// other work runs (a transfer), refused in its words before anything is
// written.
void Relaties_Exporteren(short rol);

// The copy of the file with "," after every line, named with "_Globe.csv"
// in place of ".csv". Tells the user the outcome; the input is only read.
void Globe_Bestand_Maken(const QString& pad);

}  // namespace Export
