/*
 * Each function filters tblOmschrijving on Init::Klantnr as well as the key. Both writes pass the
 * text through Waarde first, so Lezen gives back the capitalised, trimmed text after a write.
 */
#include "settings/Bankomschrijvingen.h"

#include "core/Init.h"

#include <QSqlQuery>

namespace Bankomschrijvingen {

QString Waarde(const QString& tekst)
{
    // E.g. " rente " is stored as "RENTE".
    return tekst.toUpper().trimmed();
}

std::optional<QString> Lezen(int id)
{
    QSqlQuery query = Init::Database_Administratie.uitvoeren(
        QStringLiteral("SELECT Omschrijving FROM tblOmschrijving WHERE Klantnr = ? AND OmschrijvingId = ?"),
        {Init::Klantnr, id});
    if (!query.next())
        return std::nullopt;
    // A Null column gives an empty text, which is distinct from nothing at all for a missing row.
    return query.value(0).isNull() ? QString() : query.value(0).toString();
}

qint64 Toevoegen(const QString& tekst)
{
    return Init::Database_Administratie.invoegen(
        QStringLiteral("INSERT INTO tblOmschrijving (Omschrijving, Klantnr) VALUES (?, ?)"),
        {Waarde(tekst), Init::Klantnr});
}

bool Wijzigen(int id, const QString& tekst)
{
    const QSqlQuery query = Init::Database_Administratie.uitvoeren(
        QStringLiteral("UPDATE tblOmschrijving SET Omschrijving = ? WHERE Klantnr = ? AND OmschrijvingId = ?"),
        {Waarde(tekst), Init::Klantnr, id});
    // An id of another administration matches no row either, because of the Klantnr condition.
    return query.numRowsAffected() > 0;
}

}  // namespace Bankomschrijvingen
