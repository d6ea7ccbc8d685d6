/*
 * Forks a child process that blocks on a pipe until Uitvoeren writes the go, then runs werk and
 * exits with its result, which the parent reads back through waitpid. The destructor closes the
 * pipe and kills and reaps a child that was never started. Schrijven_In builds a werk that writes
 * into an existing database and maps the outcome to the result codes.
 */
#include "common/AnderProces.h"

#include "platform/Database.h"

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

AnderProces::AnderProces(std::function<int()> werk)
{
    int pijp[2];
    if (::pipe(pijp) != 0)
        return;
    std::fflush(nullptr);
    kind_ = ::fork();
    // Only the low eight bits of werk's result survive as the exit status, so the result is masked
    // to 0..255.
    if (kind_ == 0) {
        ::close(pijp[1]);
        char teken = 0;
        // Without the go (the test ended first) there is nothing to do.
        if (::read(pijp[0], &teken, 1) != 1)
            ::_exit(255);
        ::_exit(werk() & 0xff);
    }
    ::close(pijp[0]);
    if (kind_ < 0)
        ::close(pijp[1]);
    else
        start_ = pijp[1];
}

AnderProces::~AnderProces()
{
    if (start_ >= 0)
        ::close(start_);
    if (kind_ > 0) {
        ::kill(kind_, SIGKILL);
        ::waitpid(kind_, nullptr, 0);
    }
}

int AnderProces::Uitvoeren()
{
    if (kind_ <= 0 || start_ < 0)
        return -1;
    const bool gestart = ::write(start_, "x", 1) == 1;
    ::close(start_);
    start_ = -1;
    int status = 0;
    const bool gewacht = ::waitpid(kind_, &status, 0) == kind_;
    kind_ = -1;
    // The result is -1 when the go could not be sent, the wait failed, or the child did not exit
    // normally; a second call also gives -1, since kind_ has been reset.
    return gestart && gewacht && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::function<int()> AnderProces::Schrijven_In(const QString& pad)
{
    return [pad] {
        Database::Wachttijd_Zetten(50);
        Database db(QStringLiteral("ander_proces"));
        try {
            db.openenBestaand(pad);
            Transactie transactie(db);
            db.uitvoeren(QStringLiteral("CREATE TABLE IF NOT EXISTS ander_proces (n INTEGER)"));
            db.uitvoeren(QStringLiteral("INSERT INTO ander_proces (n) VALUES (1)"));
            transactie.bevestigen();
        } catch (const DatabaseFout& fout) {
            // A DatabaseFout of kind Bezet returns Bezet; any other DatabaseFout returns Mislukt.
            return fout.storing() == DatabaseFout::Storing::Bezet ? int(Bezet) : int(Mislukt);
        }
        return int(Geschreven);
    };
}
