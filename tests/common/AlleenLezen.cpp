#include "common/AlleenLezen.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// The file, by device and inode; none while st_ino is 0.
std::atomic<dev_t> apparaat{0};
std::atomic<ino_t> inode{0};

bool geweigerd(const char* pad, int vlaggen)
{
    if (inode.load() == 0 || (vlaggen & O_ACCMODE) == O_RDONLY)
        return false;
    struct stat info{};
    return ::stat(pad, &info) == 0 && info.st_ino == inode.load() && info.st_dev == apparaat.load();
}

}  // namespace

AlleenLezen::AlleenLezen(const QString& pad)
{
    QFile::setPermissions(pad, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    struct stat info{};
    if (::stat(QFile::encodeName(pad).constData(), &info) != 0)
        return;
    apparaat = info.st_dev;
    inode = info.st_ino;
}

AlleenLezen::~AlleenLezen()
{
    inode = 0;
}

namespace {

using Openen = int (*)(const char*, int, ...);

// An open through the system's own call echt, refused where the file is
// the one that may only be read.
int openen(Openen echt, const char* pad, int vlaggen, va_list rest)
{
    const mode_t modus = (vlaggen & O_CREAT) || (vlaggen & O_TMPFILE) == O_TMPFILE ? va_arg(rest, mode_t) : 0;
    if (geweigerd(pad, vlaggen)) {
        errno = EACCES;
        return -1;
    }
    return echt(pad, vlaggen, modus);
}

}  // namespace

// SQLite opens its files through open64; Qt and the program through either.
extern "C" int open64(const char* pad, int vlaggen, ...)
{
    static const auto echt = reinterpret_cast<Openen>(dlsym(RTLD_NEXT, "open64"));
    va_list rest;
    va_start(rest, vlaggen);
    const int fd = openen(echt, pad, vlaggen, rest);
    va_end(rest);
    return fd;
}

extern "C" int open(const char* pad, int vlaggen, ...)
{
    static const auto echt = reinterpret_cast<Openen>(dlsym(RTLD_NEXT, "open"));
    va_list rest;
    va_start(rest, vlaggen);
    const int fd = openen(echt, pad, vlaggen, rest);
    va_end(rest);
    return fd;
}
