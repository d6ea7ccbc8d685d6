// The two look-ups behind the "is reeds aanwezig" checks of the settings
// tables. Table and column names are the program's own, never the user's;
// values are bound. Both read the administration's database and throw
// DatabaseFout when it fails.
#pragma once

#include <QString>
#include <QVariant>

class QSqlQuery;

namespace Tabelwaarden {

// The value a column holds in the current administration's row whose key
// column has this id; invalid when there is no such row, Null as stored.
QVariant Opgeslagen(const QString& tabel, const QString& sleutel, const QString& kolom, qlonglong id);
// Whether a row of the current administration holds the value in the
// column; voorwaarde is a fixed further condition (" AND Naam = '...'").
bool Aanwezig(const QString& tabel, const QString& kolom, const QVariant& waarde, const QString& voorwaarde = {});

// A column of the query's current row by name: invalid when the query has
// no such column; Null as stored.
QVariant Kolom(const QSqlQuery& query, const char* naam);
// The same as text: "" for a missing column or Null.
QString Tekst(const QSqlQuery& query, const char* naam);

}  // namespace Tabelwaarden
