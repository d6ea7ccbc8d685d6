/*
 * Replaces fsync and fdatasync with versions that ask a predicate set by the test about the file's
 * path. When the predicate says yes the call fails with EIO; otherwise it goes on to the next
 * definition found by dlsym.
 */
#include "common/Schijfweigering.h"

#include <QFileInfo>

#include <cerrno>
#include <dlfcn.h>

namespace {

std::function<bool(const QString&)>& weigering()
{
    static std::function<bool(const QString&)> weigeren;
    return weigeren;
}

bool geweigerd(int fd)
{
    const auto& weigeren = weigering();
    // The path comes from the descriptor's /proc/self/fd link; with no predicate set, every sync
    // passes.
    if (!weigeren || !weigeren(QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget()))
        return false;
    errno = EIO;
    return true;
}

}  // namespace

namespace Schijfweigering {

void Zetten(std::function<bool(const QString& pad)> weigeren)
{
    weigering() = std::move(weigeren);
}

}  // namespace Schijfweigering

extern "C" int fsync(int fd)
{
    // Looked up once, on the first call.
    static const auto echt = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    return geweigerd(fd) ? -1 : echt(fd);
}

extern "C" int fdatasync(int fd)
{
    static const auto echt = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
    return geweigerd(fd) ? -1 : echt(fd);
}
