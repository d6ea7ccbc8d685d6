/*
 * Replaces unlink and remove for the test program: each call asks the predicate that the live
 * Verwijderweigering set, and a path it accepts fails with EBUSY, while any other goes on to the
 * next definition.
 */
#include "common/Verwijderweigering.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <dlfcn.h>

namespace {

std::function<bool(const QString&)>& weigering()
{
    // Shared by the constructor, the destructor and both overrides; empty means nothing is
    // refused.
    static std::function<bool(const QString&)> weigeren;
    return weigeren;
}

bool geweigerd(const char* pad)
{
    const auto& weigeren = weigering();
    // The predicate sees the decoded, cleaned path.
    if (!weigeren || !weigeren(QDir::cleanPath(QFile::decodeName(pad))))
        return false;
    errno = EBUSY;
    return true;
}

}  // namespace

Verwijderweigering::Verwijderweigering(std::function<bool(const QString& pad)> weigeren)
{
    weigering() = std::move(weigeren);
}

Verwijderweigering::~Verwijderweigering()
{
    weigering() = nullptr;
}

extern "C" int unlink(const char* pad)
{
    // Looked up once, on the first call.
    static const auto echt = reinterpret_cast<int (*)(const char*)>(dlsym(RTLD_NEXT, "unlink"));
    return geweigerd(pad) ? -1 : echt(pad);
}

extern "C" int remove(const char* pad)
{
    static const auto echt = reinterpret_cast<int (*)(const char*)>(dlsym(RTLD_NEXT, "remove"));
    return geweigerd(pad) ? -1 : echt(pad);
}
