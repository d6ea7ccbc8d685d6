// The per-user settings store: values by section and key under the
// program's name, such as the width of a grid column per form. Kept in an
// INI file in the user's configuration folder (organisation "Tallo",
// application "Tallo Account"); tests point that folder elsewhere with
// QSettings::setPath.
#pragma once

#include <QString>

#include <optional>

namespace GebruikersInstellingen {

QString Lezen(const QString& sectie, const QString& sleutel, const QString& standaard = QString());
// False when the store cannot be written.
bool Schrijven(const QString& sectie, const QString& sleutel, const QString& waarde);

// A whole number; a missing or unreadable value is absent.
std::optional<int> Lezen_Getal(const QString& sectie, const QString& sleutel);
bool Schrijven_Getal(const QString& sectie, const QString& sleutel, int waarde);

}  // namespace GebruikersInstellingen
