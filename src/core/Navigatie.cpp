#include "core/Navigatie.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace Navigatie {

Buur Buur_Van(const Database& db, const Zoekvraag& vraag, const QString& sleutelkolom, int huidig, int richting)
{
    QSqlQuery query = db.uitvoeren(vraag.sql, vraag.waarden);
    const int kolom = query.record().indexOf(sleutelkolom);
    Buur buur;
    if (kolom < 0 || !query.next())
        return buur;
    int vorige = 0;
    bool eerste = true;
    do {
        const int id = query.value(kolom).toInt();
        if (id == huidig) {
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

}  // namespace Navigatie
