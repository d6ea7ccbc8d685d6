// Import of a chart of general-ledger accounts from a text file into the
// current administration. Four layouts are known; two readers try them in a
// fixed order and the first layout that fits the file is written:
//   1. comma-separated: number, description, ..., VAT code in the last field
//      (in field 8 on a line of 12 or more fields);
//   2. semicolon-separated: number, description, ..., VAT code in field 6;
//   3. fixed columns: description lines (description in positions 12-73,
//      VAT code in position 112) each followed by the account lines
//      (number in positions 4-9) that take them over;
//   4. semicolon-separated: number, description, VAT code (",00" dropped).
// Lines whose first field is no number (headers, comments) and blank lines
// are passed over. A new account number becomes a row of tblLijst with Naam
// 'Grootboekrekening'; an existing one gets the file's description and VAT
// code. Everything is written in one transaction: a file that cannot be read
// or a line that fits no layout leaves the administration as it was.
#pragma once

#include <QString>

namespace Grootboek {

// Asks for the file ("Importeren " and the word as the dialog's title),
// reads it in layout 1 and, when that finds no account, in layout 2; when a
// line fits neither, the file goes to Importeren_Grootboekrekeningen_Vast.
// Ends with "Er zijn <n> <woord> bijgewerkt/geimporteerd." or with a message
// that names the file and the line that could not be read.
void Importeren_Grootboekrekeningen(const QString& woord);

// Reads the file at pad in layout 3 and, when that finds no account, in
// layout 4, and reports as above.
void Importeren_Grootboekrekeningen_Vast(const QString& woord, const QString& pad);

}  // namespace Grootboek
