// The program folder: where the settings file lives and, by default, the
// folders of the databases, backups, exports and report templates.
// It is $TALLO_MAP when that is set (tests always set it), otherwise the
// per-user data folder of the program.
#pragma once

#include <QString>

namespace Programmamap {

// The folder without a closing separator; created when it does not exist.
QString Pad();

}  // namespace Programmamap
