#pragma once

// The busy cursor while the program works and the user can only wait; the
// previous cursor comes back when it goes out of scope. Without a window
// system (the core's tests, the benchmarks) it does nothing.
class Wachtcursor {
public:
    Wachtcursor();
    ~Wachtcursor();
    Wachtcursor(const Wachtcursor&) = delete;
    Wachtcursor& operator=(const Wachtcursor&) = delete;

private:
    bool gezet_ = false;
};
