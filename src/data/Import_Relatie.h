// Import of debtors or creditors from a separated text file into the
// current administration, and the eleven-proof of a bank account number.
#pragma once

#include <QString>

namespace Relatie {

// Asks for the file ("Importeren " and the word as the dialog's title) and
// reads it first with "," between the fields and, when that finds no
// relation, with ";". Per line: the relation number (a line whose first
// field is no number, such as a header, is passed over), the name, and for
// creditors (rol 1) the bank account number. A new number is added with
// role rol; an existing relation of that role gets the file's name, and its
// bank account when the line gives one. Blank lines are passed over.
// Everything is written in one transaction and ends with "Er zijn <n>
// <woord> geimporteerd.", or with a message naming the file and the line
// that could not be read, and then nothing is written.
void Importeren_Relaties(int rol, const QString& woord);

// The eleven-proof of a Dutch bank account number: a text of nine digits
// passes when the digits weighted 9, 8, ..., 1 from the left add up to a
// multiple of 11. Fewer than nine characters pass without a test (giro
// numbers), more than nine fail, and so does a nine-character text that
// holds anything but digits.
bool Controleer_Elfproef(const QString& bankrekeningnr);

}  // namespace Relatie
