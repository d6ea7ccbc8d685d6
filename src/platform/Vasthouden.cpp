#include "platform/Vasthouden.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Vasthouden {
namespace {

// Far beyond any content, so that the lock never meets a read or write (a
// disk that enforces locks, as a Windows share does) nor SQLite's own
// locks near the first gigabyte.
constexpr off_t slotplek = off_t(1) << 40;

}  // namespace

bool Nemen(int fd, short soort, int& fout)
{
    struct flock slot{};
    slot.l_type = soort;
    slot.l_whence = SEEK_SET;
    slot.l_start = slotplek;
    slot.l_len = 1;
    int uitkomst;
    do
        uitkomst = ::fcntl(fd, F_OFD_SETLK, &slot);
    while (uitkomst != 0 && errno == EINTR);
    fout = uitkomst == 0 ? 0 : errno;
    return uitkomst == 0;
}

bool Door_Ander(int fout)
{
    return fout == EAGAIN || fout == EACCES;
}

bool Nog_Daar(int fd, const QString& pad)
{
    struct stat open{}, genoemd{};
    return ::fstat(fd, &open) == 0 && ::lstat(QFile::encodeName(pad).constData(), &genoemd) == 0 &&
           open.st_dev == genoemd.st_dev && open.st_ino == genoemd.st_ino;
}

bool Gehouden(const QString& pad)
{
    const int fd = ::open(QFile::encodeName(pad).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int fout = 0;
    const bool vrij = Nemen(fd, F_RDLCK, fout);
    ::close(fd);
    return !vrij && Door_Ander(fout);
}

}  // namespace Vasthouden
