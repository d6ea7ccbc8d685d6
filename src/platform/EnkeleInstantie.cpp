#include "platform/EnkeleInstantie.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

EnkeleInstantie::EnkeleInstantie(const QString& programmamap)
    : pad_(QDir(programmamap).filePath(QStringLiteral("talloaccount.lock")))
{
}

EnkeleInstantie::~EnkeleInstantie()
{
    if (fd_ >= 0)
        ::close(fd_);  // releases the lock
}

bool EnkeleInstantie::verkrijgen()
{
    if (vast_)
        return true;
    if (fd_ < 0) {
        // Close-on-exec: a program started from here (the mail program)
        // must not keep the lock alive after this one ends.
        fd_ = ::open(QFile::encodeName(pad_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0)
            return false;
    }
    int uitkomst;
    do {
        uitkomst = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (uitkomst != 0 && errno == EINTR);
    vast_ = uitkomst == 0;
    return vast_;
}
