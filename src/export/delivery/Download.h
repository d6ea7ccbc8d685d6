// The download of the import files that clients put ready on the FTP
// server: every "*.csv" of the server folder is fetched into the import
// folder of the program folder and then removed from the server.
#pragma once

#include "export/delivery/Levering.h"

#include <QString>

namespace Export {

// "<program folder>/Import/".
QString Importmap();

// The report of a download: the files placed in the folder, those that an
// earlier download had placed there and that are now removed from the
// server, those fetched that stay on the server as well, then those left on
// the server without being fetched, each with the reason and each list cut
// to a readable length.
QString Downloadverslag(const QString& map, const QStringList& opgehaald, const QStringList& overgeslagen,
                        const QStringList& nietVerwijderd = {}, const QStringList& alOpgehaald = {});

// The whole download, with its messages. A file that cannot be stored here
// (its name, a different file of that name already in the folder, the disk)
// or that the server refuses to give is passed over and reported; one that
// stands here with the same bytes already is removed from the server as a
// fetched one is; a fetched file
// that the server refuses to remove, leaves unanswered or drops the
// connection on is reported as staying there; any other failure of the
// server or the connection ends the run.
void Bestanden_Downloaden(const Levering::Voortgang& voortgang);

}  // namespace Export
