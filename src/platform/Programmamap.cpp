/*
 * Finds the program folder from TALLO_MAP or the per-user data folder, made absolute and clean,
 * and creates it on every call.
 */
#include "platform/Programmamap.h"

#include <QDir>
#include <QStandardPaths>

namespace Programmamap {

QString Pad()
{
    QString pad = qEnvironmentVariable("TALLO_MAP");
    if (pad.isEmpty())
        pad = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    pad = QDir::cleanPath(QDir(pad).absolutePath());
    QDir().mkpath(pad);
    return pad;
}

}  // namespace Programmamap
