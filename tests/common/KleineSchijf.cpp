/*
 * Mounts a tmpfs with the given options over a folder and unmounts it on destruction. It can also
 * fill that folder with a single file so that an exact number of bytes stays free.
 */
#include "common/KleineSchijf.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

KleineSchijf::KleineSchijf(const QString& map, const char* opties) : map_(QDir::cleanPath(map))
{
    aangekoppeld_ = ::mount("tmpfs", QFile::encodeName(map_).constData(), "tmpfs", 0, opties) == 0;
    if (!aangekoppeld_)
        fout_ = QStringLiteral("tmpfs kan niet worden aangekoppeld: ") + QString::fromLocal8Bit(std::strerror(errno));
}

KleineSchijf::~KleineSchijf()
{
    if (aangekoppeld_)
        ::umount2(QFile::encodeName(map_).constData(), MNT_DETACH);
}

qint64 KleineSchijf::Vrij() const
{
    struct statvfs schijf {};
    if (::statvfs(QFile::encodeName(map_).constData(), &schijf) != 0)
        return 0;
    return qint64(schijf.f_bavail) * qint64(schijf.f_frsize);
}

bool KleineSchijf::Vullen(qint64 over)
{
    // The old fill file is removed first so that its room counts as free.
    Leegmaken();
    // For example, with 65536 bytes free and over 4096, the fill file takes 61440 bytes.
    const qint64 vulling = Vrij() - over;
    if (vulling < 0)
        return false;
    QFile vul(Vulsel());
    if (!vul.open(QIODevice::WriteOnly))
        return false;
    return vulling == 0 || ::posix_fallocate(vul.handle(), 0, vulling) == 0;
}

void KleineSchijf::Leegmaken()
{
    QFile::remove(Vulsel());
}
