// The AccountView journal files: a header file with one record per run of
// lines of one entry or statement (taken from its first line) and a detail
// file with one record per line, both with a line of column names and every
// value quoted. The writers return the path of the detail file; the header
// file stays beside it.
#pragma once

#include "export/formats/Exportbestand.h"

namespace Export {

QString Export_AccountView_Verkoop(const Exportvraag& vraag);
QString Export_AccountView_Kas_Bank_Giro(const Exportvraag& vraag);

}  // namespace Export
