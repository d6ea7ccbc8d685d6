#include "common/Afbreken.h"

#include "core/Init.h"
#include "platform/Testpunt.h"

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

bool Afgebroken_Bij(const QString& punt, const std::function<void()>& werk)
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
    std::fflush(nullptr);
    const pid_t kind = ::fork();
    if (kind == 0) {
        heropenen();
        Testpunt::Zetten([punt](const QString& naam) {
            if (naam == punt)
                ::kill(::getpid(), SIGKILL);
        });
        werk();
        ::_exit(3);
    }
    int status = 0;
    const bool gewacht = kind > 0 && ::waitpid(kind, &status, 0) == kind;
    heropenen();
    return gewacht && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}
