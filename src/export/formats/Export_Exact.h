// The journal files of the Exact family: Exact 3.71 (target 0, 39 fields a
// record, descriptions cut to 25 characters), Exact Globe (target 1, a 40th
// empty field) and the program's own server installation (target 5, as
// Exact Globe with descriptions at full length). Each entry is a header
// record ("0") followed by its numbered line records.
#pragma once

#include "export/formats/Exportbestand.h"

namespace Export {

// Sales ("V") and purchase ("I") journals; unquoted fields.
QString Export_Exact_Verkoop(const Exportvraag& vraag);
QString Export_Globe_Verkoop(const Exportvraag& vraag);
QString Export_Server_Verkoop(const Exportvraag& vraag);

// Cash ("K"), bank ("B") and giro ("G") journals; every field quoted.
QString Export_Exact_Kas_Bank_Giro(const Exportvraag& vraag);
QString Export_Globe_Kas_Bank_Giro(const Exportvraag& vraag);
QString Export_Server_Kas_Bank_Giro(const Exportvraag& vraag);

}  // namespace Export
