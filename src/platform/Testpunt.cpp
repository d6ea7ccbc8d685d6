/*
 * Keeps one process-wide handler, empty until a test sets one through Zetten, which Bereikt calls
 * with the point's name read as Latin-1.
 */
#include "platform/Testpunt.h"

namespace Testpunt {
namespace {

std::function<void(const QString&)>& handeling()
{
    static std::function<void(const QString&)> h;
    return h;
}

}  // namespace

void Bereikt(const char* naam)
{
    if (handeling())
        handeling()(QString::fromLatin1(naam));
}

void Zetten(std::function<void(const QString& naam)> nieuw)
{
    handeling() = std::move(nieuw);
}

}  // namespace Testpunt
