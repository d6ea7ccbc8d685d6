// Refuses a second running instance of the program on one program folder.
// Two program folders (as parallel tests use) never meet each other's lock.
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

class EnkeleInstantie {
public:
    explicit EnkeleInstantie(const QString& programmamap);
    // True when this process holds the lock; false when another running
    // instance holds it. A stale lock of a process that died is taken over.
    bool verkrijgen();

private:
    std::unique_ptr<QLockFile> slot_;
};
