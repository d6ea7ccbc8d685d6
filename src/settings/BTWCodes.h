// The VAT codes of the current administration (tblBTW) as their entry form
// reads and writes them. A code added here carries no fixed VAT category
// (BTWCode_TALLO -1); a code that came with the administration keeps its
// category, and the VAT return relies on its percentage and description.
// Every function reads or writes the administration's database and throws
// DatabaseFout when it fails.
#pragma once

#include <QString>

#include <optional>

namespace BTWCodes {

struct Gegevens {
    QString code;
    // As the form shows and takes it: "21,00"; "" for none.
    QString percentage;
    QString omschrijving;
    // A code that came with the administration (a fixed VAT category).
    bool vast = false;
};

// The code with this key; nothing when there is no such row.
std::optional<Gegevens> Lezen(int id);

// A code as its row holds it once written: the percentage as Lezen shows
// the stored one ("12" as "12,00"). A percentage that does not read stays
// as typed.
Gegevens Als_Opgeslagen(const Gegevens& gegevens);

// Whether another code of the administration is this one. The row id (an
// existing code) keeping its stored code needs no test; a row gone
// meanwhile is tested like a new one.
bool Code_Bezet(const QString& code, std::optional<int> id);

// The percentage is read the Dutch way and stored rounded to two decimals
// (0 when unreadable); the fixed category is left alone. Returns the new
// row's key (BTWId).
qint64 Toevoegen(const Gegevens& gegevens);
// False when row id is not there (any more).
bool Wijzigen(int id, const Gegevens& gegevens);

}  // namespace BTWCodes
