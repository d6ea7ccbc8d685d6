/*
 * Keeps the commands in one name-keyed table that is built on first use, so a registration from
 * any static initialiser finds it; registering a name again replaces its command, and Uitvoeren
 * runs a copy of it.
 */
#include "platform/Opdrachtenregister.h"

#include <QHash>
#include <algorithm>

namespace Opdrachtenregister {
namespace {

QHash<QString, Opdracht>& opdrachten()
{
    static QHash<QString, Opdracht> lijst;
    return lijst;
}

}  // namespace

bool Registreren(const QString& naam, Opdracht opdracht)
{
    opdrachten().insert(naam, std::move(opdracht));
    return true;
}

bool Geregistreerd(const QString& naam)
{
    return opdrachten().contains(naam);
}

bool Uitvoeren(const QString& naam)
{
    const auto opdracht = opdrachten().constFind(naam);
    // An entry registered with an empty function does nothing and gives false here, though
    // Geregistreerd still reports the name.
    if (opdracht == opdrachten().constEnd() || !*opdracht)
        return false;
    // A copy: the command may register or replace commands while it runs.
    const Opdracht uitvoeren = *opdracht;
    uitvoeren();
    return true;
}

QStringList Namen()
{
    QStringList namen = opdrachten().keys();
    std::sort(namen.begin(), namen.end());
    return namen;
}

}  // namespace Opdrachtenregister
