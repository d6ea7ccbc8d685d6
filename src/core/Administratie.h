// The administration files: each administration keeps its data in a file of
// its own, made from the template; administrations of older versions still
// live in the main database until they are converted.
#pragma once

namespace Administratie {

// Gives administration n a file of its own when it has none: the template
// copied, its rows moved out of the main database and the month, quarter
// and period lists added. The new file is built under a temporary name and
// only put in place when the conversion succeeded. Throws DatabaseFout.
void Administratie_Omzetten(int nummer);

// Opens the file of administration n as the current administration and
// brings its schema up to date. Throws DatabaseFout when the file is missing
// or cannot be opened.
void Database_Openen(int nummer);
// Database_Openen, then the VAT rates brought up to date: what every path
// that makes an administration current runs.
void Administratie_Openen(int nummer);

// Closes the current administration's database; harmless when none is open.
void Sluiten_Administratie();

}  // namespace Administratie
