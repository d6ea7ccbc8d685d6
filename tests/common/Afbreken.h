// Work cut off by a kill at a named point inside it (Testpunt), as a user
// who ends the program or a power cut does it, and work that another copy
// of the program (another workplace) is still doing: the work runs in a
// child process, which kills itself there without any clean-up, or stops
// there and holds what the work holds until the test ends it. No
// connection crosses the fork: the main database and the current
// administration are closed before it and opened again on both sides.
#pragma once

#include <QString>

#include <functional>
#include <sys/types.h>

// True when the child was killed at the point punt; false when it ended
// without reaching it.
bool Afgebroken_Bij(const QString& punt, const std::function<void()>& werk);

// A write of sql into the existing database at pad in a child process,
// killed once SQLite's cache, kept small, spilled changed pages into the
// file: its journal stays beside the file, one that SQLite plays back at
// the next opening. True when the child was killed there.
bool Afgebroken_Schrijven(const QString& pad, const QString& sql);

// werk in a child process that stops at the point punt and stays there,
// until Verder() lets it go on, or Afbreken() or the end of the object
// kills it.
class Gestopt_Bij {
public:
    Gestopt_Bij(const QString& punt, const std::function<void()>& werk);
    ~Gestopt_Bij();
    Gestopt_Bij(const Gestopt_Bij&) = delete;
    Gestopt_Bij& operator=(const Gestopt_Bij&) = delete;

    // Whether the child reached the point (rather than ending before it).
    bool Gestopt() const { return gestopt_; }
    // The child killed there, as by a power cut.
    void Afbreken();
    // The child goes on from the point, to the end of its work; Wachten()
    // waits for that end (and kills a child that was not let go on).
    void Verder();
    void Wachten();

private:
    pid_t kind_ = -1;
    int verder_ = -1;  // the end of the pipe the stopped child waits on
    bool verdergegaan_ = false;
    bool gestopt_ = false;
};
