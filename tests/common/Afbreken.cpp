/*
 * Runs work in a forked child process that is either killed at a named Testpunt or held there on a
 * pair of pipes, while the parent waits for it to end. splitsen is the fork step shared by
 * Afgebroken_Bij and Gestopt_Bij, and the handler it installs in the child decides between killing
 * and stopping. Gestopt_Bij keeps the child's pid and the write end of the go-on pipe until
 * Wachten reaps the child and closes that end.
 */
#include "common/Afbreken.h"

#include "core/Init.h"
#include "platform/Database.h"
#include "platform/Testpunt.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Forks with the program's connections closed around it; in the child,
// they are open again and handeling runs at every named point.
pid_t splitsen(const std::function<void(const QString&)>& handeling)
{
    const QString administratie =
        Init::Database_Administratie.isOpen() ? Init::Database_Administratie.pad() : QString();
    const bool centraal = Init::Database_Centraal.isOpen();
    Init::Database_Centraal.sluiten();
    Init::Database_Administratie.sluiten();
    const auto heropenen = [&] {
        if (centraal)
            Init::Database_Centraal.openen(Init::Pad_Database_Centraal);
        if (!administratie.isEmpty())
            Init::Database_Administratie.openen(administratie);
    };
    // Flushing stdio first keeps buffered output from being written twice, once by each process.
    std::fflush(nullptr);
    const pid_t kind = ::fork();
    // This runs in the parent and the child alike, and also when fork failed and returned -1.
    heropenen();
    if (kind == 0)
        Testpunt::Zetten(handeling);
    return kind;
}

}  // namespace

bool Afgebroken_Bij(const QString& punt, const std::function<void()>& werk)
{
    const pid_t kind = splitsen([punt](const QString& naam) {
        if (naam == punt)
            ::kill(::getpid(), SIGKILL);
    });
    if (kind == 0) {
        // A child that returns from werk without reaching the point exits with 3 through _exit,
        // which skips exit handlers; the parent then sees no SIGKILL and returns false.
        werk();
        ::_exit(3);
    }
    int status = 0;
    // A failed fork (-1) or a failed wait also gives false.
    const bool gewacht = kind > 0 && ::waitpid(kind, &status, 0) == kind;
    return gewacht && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

bool Afgebroken_Schrijven(const QString& pad, const QString& sql)
{
    return Afgebroken_Bij(QStringLiteral("schrijven: gemorst"), [pad, sql] {
        Database db(QStringLiteral("afgebroken"));
        db.openenBestaand(pad);
        // A cache of 10 pages makes SQLite spill changed pages into the file before the
        // transaction ends, and BEGIN without a commit leaves them uncommitted.
        db.uitvoeren(QStringLiteral("PRAGMA cache_size = 10"));
        db.uitvoeren(QStringLiteral("BEGIN"));
        db.uitvoeren(sql);
        // Reaching the point here kills the child at the latest after the sql, while the
        // transaction is still open.
        Testpunt::Bereikt("schrijven: gemorst");
    });
}

Gestopt_Bij::Gestopt_Bij(const QString& punt, const std::function<void()>& werk)
{
    // buis carries the child's one byte saying it reached the point; terug carries the parent's
    // byte that lets it go on.
    int buis[2], terug[2];
    if (::pipe(buis) != 0)
        return;
    if (::pipe(terug) != 0) {
        ::close(buis[0]);
        ::close(buis[1]);
        return;
    }
    kind_ = splitsen([punt, schrijven = buis[1], lezen = terug[0]](const QString& naam) {
        if (naam != punt)
            return;
        char teken = 1;
        if (::write(schrijven, &teken, 1) != 1)
            ::_exit(4);
        // Stays here until the test lets it go on; killed otherwise.
        ssize_t gelezen;
        do
            gelezen = ::read(lezen, &teken, 1);
        while (gelezen < 0 && errno == EINTR);
        // A read of 0 means the parent closed the go-on end without writing a byte, so the child
        // waits in pause until it is killed.
        if (gelezen != 1)
            for (;;)
                ::pause();
    });
    // The child closes the ends it does not use; with its copy of terug's write end closed, the
    // parent closing verder_ gives the stopped child end of file.
    if (kind_ == 0) {
        ::close(buis[0]);
        ::close(terug[1]);
        werk();
        ::_exit(3);
    }
    ::close(buis[1]);
    ::close(terug[0]);
    verder_ = terug[1];
    char teken = 0;
    ssize_t gelezen;
    do
        gelezen = ::read(buis[0], &teken, 1);
    while (gelezen < 0 && errno == EINTR);
    // End of file gives false: a child that ended without writing closes its copy of buis's write
    // end at exit, and the parent has already closed its own.
    gestopt_ = gelezen == 1;
    ::close(buis[0]);
}

Gestopt_Bij::~Gestopt_Bij()
{
    // This kills a child that is still running, even one let go on but not yet waited for; after
    // Wachten, kind_ is -1 and nothing is killed.
    Afbreken();
}

void Gestopt_Bij::Afbreken()
{
    if (kind_ > 0)
        ::kill(kind_, SIGKILL);
    Wachten();
}

void Gestopt_Bij::Verder()
{
    const char teken = 1;
    verdergegaan_ = verder_ >= 0 && ::write(verder_, &teken, 1) == 1;
    if (!verdergegaan_)
        Afbreken();
}

void Gestopt_Bij::Wachten()
{
    // A child that was never let go would wait for ever.
    if (kind_ > 0 && !verdergegaan_)
        ::kill(kind_, SIGKILL);
    if (kind_ > 0) {
        int status = 0;
        ::waitpid(kind_, &status, 0);
        kind_ = -1;
    }
    if (verder_ >= 0)
        ::close(verder_);
    verder_ = -1;
}
