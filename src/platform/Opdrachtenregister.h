// The register of commands that a later subsystem carries out for the menus.
//
// The main window's menus sit below the import and export subsystems in the
// order of building, so they cannot call those subsystems' functions
// directly. A subsystem registers each of its commands under a fixed name
// from a static initialiser (its library is linked whole, as the form
// libraries are), and the menu carries it out by that name. A command that is
// not registered does nothing and says so to the caller (false), so a test can
// check that every name the menus use is there.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace Opdrachtenregister {

using Opdracht = std::function<void()>;

// Registers (or replaces) a command. Returns true, for a static initialiser.
bool Registreren(const QString& naam, Opdracht opdracht);
bool Geregistreerd(const QString& naam);
// Carries out the command; false when no command of that name is registered.
bool Uitvoeren(const QString& naam);
// Every registered name, sorted.
QStringList Namen();

}  // namespace Opdrachtenregister
