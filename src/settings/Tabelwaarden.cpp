/*
 * Small query helpers for the settings forms. One reads a single stored column of the
 * administration's row by its key, and one tests whether a value is already taken. Two read a
 * query's current row by column name, and a column the query lacks gives an empty result rather
 * than an error.
 */
#include "settings/Tabelwaarden.h"

#include "core/Init.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace Tabelwaarden {

QVariant Opgeslagen(const QString& tabel, const QString& sleutel, const QString& kolom, qlonglong id)
{
    return Init::Database_Administratie.waarde(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND Klantnr = ?").arg(kolom, tabel, sleutel),
        {id, Init::Klantnr});
}

bool Aanwezig(const QString& tabel, const QString& kolom, const QVariant& waarde, const QString& voorwaarde)
{
    // The condition in voorwaarde is placed between the Klantnr test and the column test, so it
    // must begin with " AND".
    return Init::Database_Administratie.heeftRij(
        QStringLiteral("SELECT 1 FROM %1 WHERE Klantnr = ?%2 AND %3 = ?").arg(tabel, voorwaarde, kolom),
        {Init::Klantnr, waarde});
}

QVariant Kolom(const QSqlQuery& query, const char* naam)
{
    const int kolom = query.record().indexOf(QLatin1String(naam));
    return kolom < 0 ? QVariant() : query.value(kolom);
}

QString Tekst(const QSqlQuery& query, const char* naam)
{
    const QVariant waarde = Kolom(query, naam);
    return !waarde.isValid() || waarde.isNull() ? QString() : waarde.toString();
}

}  // namespace Tabelwaarden
