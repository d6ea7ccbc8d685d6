#include "core/Utility.h"

#include "platform/IniBestand.h"

namespace Utility {

QString Lees_Ini(const QString& bestand, const QString& sectie, const QString& sleutel, const QString& standaard)
{
    return IniBestand::Lezen(bestand, sectie, sleutel, standaard);
}

void Schrijf_Ini(const QString& bestand, const QString& sectie, const QString& sleutel, const QString& waarde)
{
    QString regel = waarde;
    regel.replace(QLatin1Char('\r'), QLatin1Char(' '));
    regel.replace(QLatin1Char('\n'), QLatin1Char(' '));
    IniBestand::Schrijven(bestand, sectie, sleutel, regel);
}

}  // namespace Utility
