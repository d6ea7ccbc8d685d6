// Another copy of the program on the same database file, as a second
// workplace on a shared folder is: a connection of its own that holds the
// file for writing while the test runs the program's side.
#pragma once

#include <QString>

#include <future>
#include <thread>

class AndereWerkplek {
public:
    // A connection on the file at pad, in this thread; holds nothing yet.
    explicit AndereWerkplek(const QString& pad);
    ~AndereWerkplek();
    AndereWerkplek(const AndereWerkplek&) = delete;
    AndereWerkplek& operator=(const AndereWerkplek&) = delete;

    // A write under way: a journal line written into tblKop in a
    // transaction that stays open, so that no other connection may write
    // (readers still read). With exclusief no other connection reads
    // either, as while that copy commits or renumbers.
    void Schrijven(bool exclusief = false);
    // The open write committed (true) or rolled back; the file let go.
    void Beeindigen(bool vastleggen);

    // In a thread of its own on the file at pad: a journal line written,
    // held for milliseconden and then committed. Returns once the thread
    // holds the file; Wachten() waits for the commit and tells whether it
    // went through.
    void Schrijven_In_Draad(int milliseconden);
    bool Wachten();

private:
    QString pad_;
    QString verbinding_;
    std::thread draad_;
    std::future<bool> klaar_;
};
