#include "core/Grootboek.h"

#include "core/Init.h"

#include <QSqlQuery>

namespace Grootboek {
namespace {

// The mark is a column name of tblLijst, fixed by the callers below.
int rekeningMetKenmerk(const char* kenmerk)
{
    QSqlQuery query = Init::Database_Administratie.uitvoeren(
        QStringLiteral("SELECT WaardeNum FROM tblLijst WHERE Naam = 'Grootboekrekening' AND Klantnr = ? AND %1 <> 0 "
                       "LIMIT 2")
            .arg(QLatin1String(kenmerk)),
        {Init::Klantnr});
    if (!query.next())
        return 0;
    const int rekening = query.value(0).toInt();
    return query.next() ? 0 : rekening;
}

}  // namespace

int Rekening_Korting_Debiteuren() { return rekeningMetKenmerk("Korting_Debiteuren"); }
int Rekening_Korting_Crediteuren() { return rekeningMetKenmerk("Korting_Crediteuren"); }
int Rekening_Tegenrekening_Debiteuren() { return rekeningMetKenmerk("Tegenrekening_Debiteuren"); }
int Rekening_Tegenrekening_Crediteuren() { return rekeningMetKenmerk("Tegenrekening_Crediteuren"); }

}  // namespace Grootboek
