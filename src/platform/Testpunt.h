// Named points inside work that a kill or a power cut can cut off halfway
// (a delete, a renumbering, a backup, a save): tests stop the work there, to
// see that what it left is finished or undone afterwards, or let other work
// run at that moment. In the program nothing happens at them.
#pragma once

#include <QString>

#include <functional>

namespace Testpunt {

// The work reached the point naam.
void Bereikt(const char* naam);

// For tests: what happens at every point reached from now on; an empty
// function: nothing.
void Zetten(std::function<void(const QString& naam)> handeling);

}  // namespace Testpunt
