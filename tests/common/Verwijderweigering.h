// A file that the disk will not remove, as a file server refuses to delete
// a file that another workplace holds open (EBUSY). Every removal by name
// (unlink, remove) in a test program that uses this passes here and goes on
// to the system's own, except for the paths a test picks for as long as an
// object of this class lives.
#pragma once

#include <QString>

#include <functional>

class Verwijderweigering {
public:
    explicit Verwijderweigering(std::function<bool(const QString& pad)> weigeren);
    ~Verwijderweigering();
    Verwijderweigering(const Verwijderweigering&) = delete;
    Verwijderweigering& operator=(const Verwijderweigering&) = delete;
};
