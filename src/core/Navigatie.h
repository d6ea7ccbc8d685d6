// Stepping through the rows of an overview's query from an entry form:
// the row before or after the one the form shows, by its key.
#pragma once

#include "platform/Database.h"

#include <QString>

#include <optional>

class QWidget;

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

// An entry form's step to the previous (richting -1) or next (+1) record:
// the key of that record, or nothing when there is none to go to. At the
// first or last record the user is told "Begin is bereikt." or "Einde is
// bereikt." (owned by eigenaar). Throws DatabaseFout for the caller to report.
std::optional<int> Stap(QWidget* eigenaar, const Database& db, const Zoekvraag& vraag, const QString& sleutelkolom,
                        int huidig, int richting);

}  // namespace Navigatie
