// A file the program may only read, also where the tests run as root, whom
// the system lets write into any file: as long as an AlleenLezen lives, an
// open for writing of that file (by whatever name it has by then, as the
// file's mode travels with it) fails with EACCES, as it does for a user
// without the right; SQLite then opens it for reading only. The file's mode
// is set to read-only as well.
#pragma once

#include <QString>

class AlleenLezen {
public:
    explicit AlleenLezen(const QString& pad);
    ~AlleenLezen();
    AlleenLezen(const AlleenLezen&) = delete;
    AlleenLezen& operator=(const AlleenLezen&) = delete;
};
