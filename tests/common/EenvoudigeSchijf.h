// A disk that knows neither a rename that refuses to replace nor a second
// name for a file, as exFAT or FAT read through FUSE and a network share
// mounted through FUSE: renameat2 with RENAME_NOREPLACE answers EINVAL and
// link answers EPERM, while a plain rename, locks and syncs work. Every
// such call in a test program that uses this passes here, also those that
// Qt makes inside its own libraries; for a new name outside the folder
// picked it goes on to the system's own.
//
//     EenvoudigeSchijf schijf(map());
//     ... the operation ...
//     EXPECT_GT(schijf.Geweigerd(), 0);
#pragma once

#include <QString>

class EenvoudigeSchijf {
public:
    // From now until the end of the scope for the new names in the folder
    // map or below it; every new name when map is empty.
    explicit EenvoudigeSchijf(const QString& map = QString());
    ~EenvoudigeSchijf();
    EenvoudigeSchijf(const EenvoudigeSchijf&) = delete;
    EenvoudigeSchijf& operator=(const EenvoudigeSchijf&) = delete;

    // From now on a plain rename to a name there fails with fout as well,
    // as where the disk itself refuses; 0 lets it through again.
    void Hernoemen_Weigeren(int fout);

    // How many renames without replacing and links it refused so far.
    int Geweigerd() const;
};
