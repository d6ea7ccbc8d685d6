// Look-ups of administrations and relations by number. Each returns a fixed
// value when nothing fits: "" for a name, 0 for a number, false.
#pragma once

#include <QString>

namespace Relatie {

// The name of administration n in the main database.
QString Naam_Administratie(int nummer);
// The name of the relation with this number and role in the administration.
QString Naam_Relatie(int nummer, int rol);
QString Naam_Debiteur(int nummer);
QString Naam_Crediteur(int nummer);
// With 0: the number of the only administration, 0 when there is none or
// more than one. With a relation id: that administration's number, 0 when
// the id is not an administration's.
int Bepaal_Administratie(int relatieId);
bool Administratie_Aanwezig();

}  // namespace Relatie
