// The standard bank descriptions of the current administration
// (tblOmschrijving) as their entry form reads and writes them: one text,
// stored in capitals without surrounding blanks; the same text may occur
// twice. Every function reads or writes the administration's database and
// throws DatabaseFout when it fails.
#pragma once

#include <QString>

#include <optional>

namespace Bankomschrijvingen {

// A typed description as it is stored.
QString Waarde(const QString& tekst);

// The description with this key; nothing when the administration has no
// such row.
std::optional<QString> Lezen(int id);

// Returns the new row's key (OmschrijvingId).
qint64 Toevoegen(const QString& tekst);
// False when row id is not there (any more).
bool Wijzigen(int id, const QString& tekst);

}  // namespace Bankomschrijvingen
