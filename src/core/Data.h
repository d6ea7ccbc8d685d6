// Shared pieces of the query services: the indexes the journal queries need
// and the safe form of a "contains" search.
#pragma once

#include <QString>

class Database;

namespace Data {

// Creates the indexes on which the totals, the invoice look-ups and the
// statement numbering rely, so that their answers do not grow with the size
// of the journal. Safe at every opening of an administration: an index that
// exists with the same columns is left alone, one with other columns (from
// an earlier version) is made again, and one whose table or columns the
// file does not have yet is skipped (it comes at the next opening after the
// upgrade).
void Indexen_Aanmaken(const Database& database);

// The LIKE pattern that finds text containing woord as it stands: the
// pattern characters % and _ and the escape character \ in woord are
// escaped. Bind it with the condition "<column> LIKE ? ESCAPE '\'"
// (Like_Escape below), never join it into SQL text.
QString Like_Bevat(const QString& woord);

// The ESCAPE clause that belongs to Like_Bevat: " ESCAPE '\'".
inline const QString Like_Escape = QStringLiteral(" ESCAPE '\\'");

}  // namespace Data
