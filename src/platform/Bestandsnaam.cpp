#include "platform/Bestandsnaam.h"

#include "platform/Bestandsopslag.h"
#include "platform/Database.h"
#include "platform/Schijf.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Bestandsnaam {
namespace {

// Takes the folder lock of the third way on the open folder mapfd, waiting
// as long as a database waits for another writer. False with EWOULDBLOCK in
// fout when another copy holds it that long; true also where the disk
// keeps no such locks (the steps then go without).
bool mapslotNemen(int mapfd, int& fout)
{
    QElapsedTimer klok;
    klok.start();
    for (;;) {
        if (::flock(mapfd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return true;
        if (klok.elapsed() >= Database::Wachttijd()) {
            fout = EWOULDBLOCK;
            return false;
        }
        ::usleep(2000);
    }
}

// The third way: oud renamed to nieuw (the path naar) only when no file or
// link stands under nieuw, the look and the rename under the folder lock.
bool hernoemenWaarNietsStaat(const QByteArray& oud, const QByteArray& nieuw, const QString& naar, int& fout)
{
    const int mapfd =
        ::open(QFile::encodeName(QFileInfo(naar).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mapfd >= 0 && !mapslotNemen(mapfd, fout)) {
        ::close(mapfd);
        return false;
    }
    struct stat info{};
    if (::lstat(nieuw.constData(), &info) == 0)
        fout = EEXIST;
    else if (errno != ENOENT)
        fout = errno;
    else
        fout = std::rename(oud.constData(), nieuw.constData()) == 0 ? 0 : errno;
    if (mapfd >= 0)
        ::close(mapfd);
    return fout == 0;
}

}  // namespace

bool Hernoemen(const QString& van, const QString& naar, Vervangen vervangen, int& fout)
{
    if ((fout = Bestandsopslag::Testfout::Code(Bestandsopslag::Testfout::Stap::Hernoemen, naar)) != 0)
        return false;
    const QByteArray oud = QFile::encodeName(van);
    const QByteArray nieuw = QFile::encodeName(naar);
    if (vervangen == Vervangen::Ja) {
        if (std::rename(oud.constData(), nieuw.constData()) == 0)
            return true;
        fout = errno;
        return false;
    }
    if (::renameat2(AT_FDCWD, oud.constData(), AT_FDCWD, nieuw.constData(), RENAME_NOREPLACE) == 0)
        return true;
    fout = errno;
    if (fout != EINVAL && fout != ENOSYS && fout != EOPNOTSUPP)
        return false;
    if (::link(oud.constData(), nieuw.constData()) != 0) {
        fout = errno;
        // What the disk says of the plain rename is its reason then, not
        // the refused link.
        if (fout != EPERM && fout != EOPNOTSUPP && fout != ENOSYS)
            return false;
        return hernoemenWaarNietsStaat(oud, nieuw, naar, fout);
    }
    if (::unlink(oud.constData()) != 0) {
        fout = errno;
        ::unlink(nieuw.constData());
        return false;
    }
    fout = 0;
    return true;
}

QString Reden(int fout, const QString& naar)
{
    if (fout != EWOULDBLOCK)
        return Schijf::Reden(fout);
    return QStringLiteral("een andere werkplek houdt de map %1 bezet; probeer het over enkele ogenblikken opnieuw.")
        .arg(QDir::toNativeSeparators(QFileInfo(naar).absolutePath()));
}

}  // namespace Bestandsnaam
