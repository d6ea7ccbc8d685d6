// Another copy of the program as a process of its own, as another workplace
// on a shared folder is: forked at once, it waits until the test lets it
// go, and then does its work.
//
// SQLite's locks are POSIX locks, which belong to the process: only another
// process meets the locks that this one holds. SQLite also keeps a table of
// the files it has open in the process and of the locks it took on them; a
// child forked while this process has a file open through SQLite finds that
// file there and answers for the lock itself, whether it still is on the
// file or not. So make the other process before this one opens the file it
// is to meet (no connection of this process may have it open at the fork).
#pragma once

#include <QString>

#include <functional>
#include <sys/types.h>

class AnderProces {
public:
    // Forks the other process, where werk runs once Uitvoeren() lets it go;
    // its value (0 to 255) ends that process.
    explicit AnderProces(std::function<int()> werk);
    // Ends the other process when its work was never let go.
    ~AnderProces();
    AnderProces(const AnderProces&) = delete;
    AnderProces& operator=(const AnderProces&) = delete;

    // Lets the work go and waits for its end: the work's value, or -1 when
    // the process did not end by itself.
    int Uitvoeren();

    // Work for the other process: the file at pad opened (never made) and
    // written into (a table of its own, ander_proces), waiting briefly for
    // a connection that holds the file.
    enum Schrijfuitkomst { Geschreven = 0, Bezet = 1, Mislukt = 2 };
    static std::function<int()> Schrijven_In(const QString& pad);

private:
    pid_t kind_ = -1;
    int start_ = -1;  // the end of the pipe the other process waits on
};
