/*
 * Finds the key before or after a given key in the rows of an overview's query, and turns that
 * into the step an entry form takes. Buur_Van scans the rows in query order and remembers the
 * previous key. Stap maps its result to a key, to a message at either end, or to nothing.
 */
#include "core/Navigatie.h"

#include "core/Algemeen.h"
#include "core/Teksten.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace Navigatie {

Buur Buur_Van(const Database& db, const Zoekvraag& vraag, const QString& sleutelkolom, int huidig, int richting)
{
    QSqlQuery query = db.uitvoeren(vraag.sql, vraag.waarden);
    const int kolom = query.record().indexOf(sleutelkolom);
    Buur buur;
    // A missing key column gives Leeg, just as an empty result does.
    if (kolom < 0 || !query.next())
        return buur;
    int vorige = 0;
    bool eerste = true;
    do {
        const int id = query.value(kolom).toInt();
        if (id == huidig) {
            // Any richting that is not negative, 0 included, looks forward. With keys 4, 7, 9 and
            // huidig 7, backward gives 4 and forward gives 9; huidig 9 forward gives Einde.
            if (richting < 0) {
                buur.soort = eerste ? Buur::Soort::Begin : Buur::Soort::Gevonden;
                buur.sleutel = eerste ? 0 : vorige;
                return buur;
            }
            if (!query.next()) {
                buur.soort = Buur::Soort::Einde;
                return buur;
            }
            buur.soort = Buur::Soort::Gevonden;
            buur.sleutel = query.value(kolom).toInt();
            return buur;
        }
        vorige = id;
        eerste = false;
    } while (query.next());
    buur.soort = Buur::Soort::Niet_Gevonden;
    return buur;
}

std::optional<int> Stap(QWidget* eigenaar, const Database& db, const Zoekvraag& vraag, const QString& sleutelkolom,
                        int huidig, int richting)
{
    const Buur buur = Buur_Van(db, vraag, sleutelkolom, huidig, richting);
    switch (buur.soort) {
    case Buur::Soort::Leeg:
    // These cases return nothing without telling the user.
    case Buur::Soort::Niet_Gevonden: return std::nullopt;
    case Buur::Soort::Begin:
    case Buur::Soort::Einde:
        Algemeen::Veldmelding(nullptr,
                              buur.soort == Buur::Soort::Begin ? Teksten::Tekst_Begin_Bereikt
                                                               : Teksten::Tekst_Einde_Bereikt,
                              eigenaar);
        return std::nullopt;
    case Buur::Soort::Gevonden: break;
    }
    return buur.sleutel;
}

}  // namespace Navigatie
