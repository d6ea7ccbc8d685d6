#include "common/EenvoudigeSchijf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Read by the calls of any thread (a download runs in one of its own).
struct Stand {
    QMutex slot;
    bool aan = false;
    QString map;  // without a closing separator; "" for every folder
    int hernoemfout = 0;
    std::atomic<int> geweigerd{0};
};

Stand& stand()
{
    static Stand s;
    return s;
}

// The absolute path of pad as a call with the folder descriptor map sees it.
QString volledig(int map, const char* pad)
{
    const QString naam = QFile::decodeName(pad);
    if (QDir::isAbsolutePath(naam))
        return QDir::cleanPath(naam);
    const QString basis = map == AT_FDCWD ? QDir::currentPath()
                                          : QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(map)).symLinkTarget();
    return QDir::cleanPath(basis + QLatin1Char('/') + naam);
}

// The error code for a call that gives the new name pad: fout when the
// disk stands in for that folder, else 0.
int weigering(int map, const char* pad, int fout)
{
    Stand& s = stand();
    const QMutexLocker slot(&s.slot);
    if (!s.aan || fout == 0)
        return 0;
    if (!s.map.isEmpty() && !volledig(map, pad).startsWith(s.map + QLatin1Char('/')))
        return 0;
    return fout;
}

int hernoemfout()
{
    const QMutexLocker slot(&stand().slot);
    return stand().hernoemfout;
}

// Refused as the disk does; only what such a disk refuses of every file
// counts.
int geweigerd(int fout, bool tellen = true)
{
    if (tellen)
        stand().geweigerd.fetch_add(1);
    errno = fout;
    return -1;
}

}  // namespace

EenvoudigeSchijf::EenvoudigeSchijf(const QString& map)
{
    Stand& s = stand();
    const QMutexLocker slot(&s.slot);
    s.aan = true;
    s.map = map.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(map).absoluteFilePath());
    s.hernoemfout = 0;
    s.geweigerd = 0;
}

EenvoudigeSchijf::~EenvoudigeSchijf()
{
    Stand& s = stand();
    const QMutexLocker slot(&s.slot);
    s.aan = false;
    s.map.clear();
    s.hernoemfout = 0;
}

void EenvoudigeSchijf::Hernoemen_Weigeren(int fout)
{
    const QMutexLocker slot(&stand().slot);
    stand().hernoemfout = fout;
}

int EenvoudigeSchijf::Geweigerd() const
{
    return stand().geweigerd.load();
}

extern "C" int renameat2(int oudmap, const char* oud, int nieuwmap, const char* nieuw, unsigned int vlaggen) noexcept
{
    using Echt = int (*)(int, const char*, int, const char*, unsigned int);
    static const auto echt = reinterpret_cast<Echt>(dlsym(RTLD_NEXT, "renameat2"));
    if ((vlaggen & RENAME_NOREPLACE) && weigering(nieuwmap, nieuw, EINVAL))
        return geweigerd(EINVAL);
    if (const int fout = weigering(nieuwmap, nieuw, hernoemfout()))
        return geweigerd(fout, false);
    return echt(oudmap, oud, nieuwmap, nieuw, vlaggen);
}

extern "C" int link(const char* oud, const char* nieuw) noexcept
{
    static const auto echt = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "link"));
    if (weigering(AT_FDCWD, nieuw, EPERM))
        return geweigerd(EPERM);
    return echt(oud, nieuw);
}

extern "C" int linkat(int oudmap, const char* oud, int nieuwmap, const char* nieuw, int vlaggen) noexcept
{
    using Echt = int (*)(int, const char*, int, const char*, int);
    static const auto echt = reinterpret_cast<Echt>(dlsym(RTLD_NEXT, "linkat"));
    if (weigering(nieuwmap, nieuw, EPERM))
        return geweigerd(EPERM);
    return echt(oudmap, oud, nieuwmap, nieuw, vlaggen);
}

extern "C" int rename(const char* oud, const char* nieuw) noexcept
{
    static const auto echt = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    if (const int fout = weigering(AT_FDCWD, nieuw, hernoemfout()))
        return geweigerd(fout, false);
    return echt(oud, nieuw);
}
