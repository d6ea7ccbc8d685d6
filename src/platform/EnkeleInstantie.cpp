#include "platform/EnkeleInstantie.h"

#include "platform/Schijf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

EnkeleInstantie::EnkeleInstantie(const QString& programmamap)
    : pad_(QDir(programmamap).filePath(QStringLiteral("talloaccount.lock")))
{
}

QString EnkeleInstantie::melding(const QString& wat, int fout) const
{
    const QFileInfo info(pad_);
    return QStringLiteral("Tallo Account kan niet worden gestart.\nHet bestand %1 in de map %2 kan niet worden %3: %4")
        .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()), wat, Schijf::Reden(fout));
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
    fout_.clear();
    if (fd_ < 0) {
        // Close-on-exec: a program started from here (the mail program)
        // must not keep the lock alive after this one ends.
        fd_ = ::open(QFile::encodeName(pad_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) {
            fout_ = melding(QStringLiteral("aangemaakt"), errno);
            return false;
        }
    }
    int uitkomst;
    do {
        uitkomst = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (uitkomst != 0 && errno == EINTR);
    vast_ = uitkomst == 0;
    // Only a lock held elsewhere is another instance; a file system that
    // offers no locks is named as such.
    if (!vast_ && errno != EWOULDBLOCK)
        fout_ = melding(QStringLiteral("vergrendeld"), errno);
    return vast_;
}
