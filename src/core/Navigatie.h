// Stepping through the rows of an overview's query from an entry form:
// the row before or after the one the form shows, by its key.
#pragma once

#include "platform/Database.h"

#include <QString>

namespace Navigatie {

struct Buur {
    // Leeg: the query has no rows; Niet_Gevonden: the shown row is not in
    // it; Begin/Einde: the shown row is the first/last; Gevonden: sleutel.
    enum class Soort { Leeg, Niet_Gevonden, Begin, Einde, Gevonden } soort = Soort::Leeg;
    int sleutel = 0;
};

// The row before (richting -1) or after (+1) the row whose key column
// sleutelkolom holds huidig. Throws DatabaseFout.
Buur Buur_Van(const Database& db, const Zoekvraag& vraag, const QString& sleutelkolom, int huidig, int richting);

}  // namespace Navigatie
