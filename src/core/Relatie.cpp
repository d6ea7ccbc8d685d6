/*
 * Looks up names and numbers with single queries. Administrations (role 3) are rows of tblRelatie
 * in the main database; debtors and creditors are rows of the same table in the current
 * administration's file. A name that is not found comes back empty through toString.
 */
#include "core/Relatie.h"

#include "core/Init.h"

#include <QSqlQuery>

namespace Relatie {

QString Naam_Administratie(int nummer)
{
    return Init::Database_Centraal
        .waarde(QStringLiteral("SELECT Naam FROM tblRelatie WHERE Rol = 3 AND Nummer = ?"), {nummer})
        .toString();
}

QString Naam_Relatie(int nummer, int rol)
{
    return Init::Database_Administratie
        .waarde(QStringLiteral("SELECT Naam FROM tblRelatie WHERE Rol = ? AND Nummer = ?"), {rol, nummer})
        .toString();
}

QString Naam_Debiteur(int nummer)
{
    return Naam_Relatie(nummer, 0);
}

QString Naam_Crediteur(int nummer)
{
    return Naam_Relatie(nummer, 1);
}

int Bepaal_Administratie(int relatieId)
{
    QSqlQuery query = relatieId != 0
        ? Init::Database_Centraal.uitvoeren(
              QStringLiteral("SELECT Nummer FROM tblRelatie WHERE Rol = 3 AND RelatieId = ? LIMIT 2"), {relatieId})
        : Init::Database_Centraal.uitvoeren(QStringLiteral("SELECT Nummer FROM tblRelatie WHERE Rol = 3 LIMIT 2"));
    if (!query.next())
        return 0;
    const int nummer = query.value(0).toInt();
    // LIMIT 2 is enough to tell one row from several. With administration 7 alone the answer is 7;
    // with 7 and 9 the second next() succeeds and the answer is 0.
    return query.next() ? 0 : nummer;
}

bool Administratie_Aanwezig()
{
    return Init::Database_Centraal.heeftRij(QStringLiteral("SELECT Nummer FROM tblRelatie WHERE Rol = 3"));
}

}  // namespace Relatie
