// The export targets without a file format of their own yet: they answer
// that they are not supported, read nothing and make no file.
#pragma once

#include "export/formats/Exportbestand.h"

namespace Export {

QString Export_Excel_Verkoop(const Exportvraag& vraag);
QString Export_Excel_Kas_Bank_Giro(const Exportvraag& vraag);
QString Export_SnelStart_Verkoop(const Exportvraag& vraag);
QString Export_SnelStart_Kas_Bank_Giro(const Exportvraag& vraag);

}  // namespace Export
