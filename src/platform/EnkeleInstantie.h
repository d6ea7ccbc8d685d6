// Refuses a second running instance of the program on one program folder.
// Two program folders (as parallel tests use) never meet each other's lock.
//
// The lock is an advisory lock (flock) on "talloaccount.lock" in the program
// folder, held on a descriptor that stays open for the program's life. The
// operating system releases it when the process ends in whatever way, so a
// killed program never leaves a lock behind, also where a new process gets
// the dead one's process id (containers, sandboxes). The file itself stays.
#pragma once

#include <QString>

class EnkeleInstantie {
public:
    explicit EnkeleInstantie(const QString& programmamap);
    ~EnkeleInstantie();
    EnkeleInstantie(const EnkeleInstantie&) = delete;
    EnkeleInstantie& operator=(const EnkeleInstantie&) = delete;

    // True when this object holds the lock; false when another running
    // instance holds it, or when the lock file cannot be made or locked
    // (a read-only disk, a folder the program may not write): fout() then
    // says so.
    bool verkrijgen();

    // Why the lock could not be had, in Dutch and naming the folder, when
    // that is not another running instance; empty otherwise.
    QString fout() const { return fout_; }

private:
    QString melding(const QString& wat, int fout) const;

    QString pad_;
    int fd_ = -1;
    bool vast_ = false;
    QString fout_;
};
