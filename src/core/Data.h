// Shared pieces of the query services: the indexes the journal queries need
// and the safe form of a "contains" search.
#pragma once

#include <QString>

class Database;

namespace Data {

// Creates the indexes on which the totals, the invoice look-ups and the
// statement numbering rely, so that their answers do not grow with the size
// of the journal. Safe at every opening of an administration: an index that
// exists as it is defined is left alone, one with other columns or another
// condition (from an earlier version) is made again, and one whose table or
// columns the file does not have yet is skipped (it comes at the next
// opening after the upgrade).
void Indexen_Aanmaken(const Database& database);

// Some of those indexes hold only the lines with a value other than 0 in
// one column (a payer, a counter account). SQLite uses such an index only
// for a query that states the same condition, so a query that asks for the
// column equal to a value adds " AND <column> <> 0" when that value is not
// 0; for 0 it adds nothing (and SQLite finds those lines another way).
QString Niet_Nul(const QString& kolom, double waarde);

// The LIKE pattern that finds text containing woord as it stands: the
// pattern characters % and _ and the escape character \ in woord are
// escaped. Bind it with the condition "<column> LIKE ? ESCAPE '\'"
// (Like_Escape below), never join it into SQL text.
QString Like_Bevat(const QString& woord);

// The ESCAPE clause that belongs to Like_Bevat: " ESCAPE '\'".
inline const QString Like_Escape = QStringLiteral(" ESCAPE '\\'");

// The one form of a giro own account, under which its lines are stored,
// looked up and numbered: an account of digits alone (blanks around them
// allowed) is written with ten digits, zeros in front, as the Girotel lines
// and the giro records write it ("1234567", " 1234567" and "0001234567" are
// one account); the account 0 (no account) is "0". A Dutch giro IBAN (bank
// code INGB, account "000" and the giro number; any case, blanks between its
// groups allowed) is the same account: "NL12INGB0001234567" is
// "0001234567". Leading zeros never make another account, but another
// character may (a letter, a point, a sign, an IBAN of another bank or of
// an INGB bank account): such an account is given back as it stands.
QString Girorekening(const QString& rekening);

}  // namespace Data
