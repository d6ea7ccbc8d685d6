// Reading and writing the settings file. Every reader and writer of
// talloaccount.ini goes through these two.
#pragma once

#include <QString>

namespace Utility {

// The value of the key, or the default when the file, section or key does
// not exist. Blanks around the value and one pair of quotes are dropped;
// values longer than 254 characters come back cut to 254.
QString Lees_Ini(const QString& bestand, const QString& sectie, const QString& sleutel, const QString& standaard);
// Writes the value, creating file, section and key as needed. A carriage
// return or line feed in the value is written as a blank. A failed write is
// not reported.
void Schrijf_Ini(const QString& bestand, const QString& sectie, const QString& sleutel, const QString& waarde);

}  // namespace Utility
