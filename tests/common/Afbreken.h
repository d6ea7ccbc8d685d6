// Work cut off by a kill at a named point inside it (Testpunt), as a user
// who ends the program or a power cut does it: the work runs in a child
// process that kills itself there, without any clean-up. No connection
// crosses the fork: the main database and the current administration are
// closed before it and opened again on both sides.
#pragma once

#include <QString>

#include <functional>

// True when the child was killed at the point punt; false when it ended
// without reaching it.
bool Afgebroken_Bij(const QString& punt, const std::function<void()>& werk);
