// A small disk of its own (tmpfs) mounted over a test's folder, to meet a
// real full disk there: the program, Qt and SQLite write to it as to any
// disk, which no fault seam can stand in for where SQLite writes itself.
// Mounting needs root; where it is refused the test skips itself:
//
//     KleineSchijf schijf(map, "size=64k");
//     if (!schijf.Aangekoppeld())
//         GTEST_SKIP() << schijf.Fout();
#pragma once

#include <QString>

class KleineSchijf {
public:
    KleineSchijf(const QString& map, const char* opties);
    // Unmounts, also when the test failed halfway; what was on it is gone.
    ~KleineSchijf();
    KleineSchijf(const KleineSchijf&) = delete;
    KleineSchijf& operator=(const KleineSchijf&) = delete;

    bool Aangekoppeld() const { return aangekoppeld_; }
    QString Fout() const { return fout_; }

    // The bytes still free.
    qint64 Vrij() const;
    // Takes all free room but over bytes with the file Vulsel(), made anew.
    // False when less than that is free.
    bool Vullen(qint64 over = 0);
    // Gives the room of the fill file back.
    void Leegmaken();
    QString Vulsel() const { return map_ + QStringLiteral("/vulsel"); }

private:
    QString map_;
    bool aangekoppeld_ = false;
    QString fout_;
};
