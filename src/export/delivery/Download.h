// The download of the import files that clients put ready on the FTP
// server: every "*.csv" of the server folder is fetched into the import
// folder of the program folder and then removed from the server.
#pragma once

#include "export/delivery/Levering.h"

#include <QString>

namespace Export {

// "<program folder>/Import/".
QString Importmap();

// The whole download, with its messages.
void Bestanden_Downloaden(const Levering::Voortgang& voortgang);

}  // namespace Export
