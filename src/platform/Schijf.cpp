/*
 * Turns errno values into Dutch sentences for the user and forces written data onto the disk
 * itself with fsync. Reden is the shared table of messages, which Niet_Vastgelegd uses for a
 * refused sync. The three sync functions all end in Vastleggen, which reports a failure through
 * fout rather than errno, so the caller can still hand that value to Reden or Niet_Vastgelegd
 * after other calls.
 */
#include "platform/Schijf.h"

#include <QFile>
#include <QFileDevice>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace Schijf {

QString Reden(int fout, Handeling handeling)
{
    // A read checks its own few cases first and falls through to the write table for every other
    // number, so a read that meets ENOSPC still gets the sentence about a full disk.
    if (handeling == Handeling::Lezen) {
        switch (fout) {
        case EACCES:
        case EPERM:
            return QStringLiteral("het programma mag het niet lezen.");
        case ENOENT:
            return QStringLiteral("het bestand bestaat niet.");
        case EIO:
            return QStringLiteral("de schijf geeft een leesfout.");
        default:
            break;
        }
    }
    switch (fout) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("de schijf is vol.");
    case EACCES:
    case EPERM:
        return QStringLiteral("het programma mag daar niet schrijven.");
    case EROFS:
        return QStringLiteral("de schijf kan alleen worden gelezen.");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("de map bestaat niet.");
    case EISDIR:
        return QStringLiteral("er staat een map met die naam.");
    case EFBIG:
        return QStringLiteral("het bestand is te groot voor de schijf.");
    case EIO:
        return QStringLiteral("de schijf geeft een schrijffout.");
    case EEXIST:
        return QStringLiteral("er staat al een bestand met die naam.");
    case ENOTEMPTY:
        return QStringLiteral("er staat een map met die naam, en die is niet leeg.");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("het bestand is in gebruik, bijvoorbeeld op een andere werkplek; probeer het later "
                              "opnieuw.");
    case EWOULDBLOCK:
        return QStringLiteral("een andere werkplek houdt het bestand of de map bezet; probeer het over enkele "
                              "ogenblikken opnieuw.");
    case EXDEV:
        return QStringLiteral("het bestand en zijn nieuwe plaats liggen op verschillende schijven.");
    case ENAMETOOLONG:
        return QStringLiteral("de naam of het pad van het bestand is te lang; kies een kortere naam of een map "
                              "dichter bij het begin van de schijf.");
    case ELOOP:
        return QStringLiteral("het pad gaat door te veel koppelingen, of door koppelingen die in een kring naar "
                              "elkaar verwijzen.");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("er zijn te veel bestanden tegelijk geopend; sluit enkele vensters of programma's en "
                              "probeer het opnieuw.");
    case ENOMEM:
        return QStringLiteral("er is niet genoeg geheugen vrij; sluit enkele vensters of programma's en probeer het "
                              "opnieuw.");
    case EINVAL:
        return QStringLiteral("de schijf staat deze naam of deze handeling niet toe; tekens als : * ? \" < > | "
                              "mogen op sommige schijven niet in een naam staan.");
    case ENOSYS:
    case EOPNOTSUPP:
        return QStringLiteral("de schijf kan dat niet; kies een map op een andere schijf.");
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ENOTCONN:
    case ECONNRESET:
    case ECONNABORTED:
    case ESTALE:
        return QStringLiteral("de verbinding met de netwerkschijf is weg; controleer de verbinding en probeer het "
                              "opnieuw.");
    default:
        // A number not listed above is shown as the bare errno value.
        return QStringLiteral("het systeem meldt fout %1.").arg(fout);
    }
}

QString Niet_Vastgelegd(const QString& getoond, int fout)
{
    // Phrased as a write refusal, since Reden is called with its default Handeling.
    return QStringLiteral("Het bestand %1 kan niet op de schijf worden vastgelegd: %2").arg(getoond, Reden(fout));
}

bool Vastleggen(int fd, int& fout)
{
    int uitkomst;
    do {
        uitkomst = ::fsync(fd);
    } while (uitkomst != 0 && errno == EINTR);
    fout = uitkomst == 0 ? 0 : errno;
    return uitkomst == 0;
}

bool Bestand_Vastleggen(QFileDevice& bestand, int& fout)
{
    // Cleared first so that a stale errno from an earlier call is not given as the reason; when
    // flush fails without setting errno, fout becomes EIO.
    errno = 0;
    if (!bestand.flush()) {
        // Qt keeps the reason only as text; the system's is still there.
        fout = errno ? errno : EIO;
        return false;
    }
    // Only after the flush does the descriptor hold everything Qt buffered, so the sync covers all
    // of it.
    return Vastleggen(bestand.handle(), fout);
}

bool Pad_Vastleggen(const QString& pad, int& fout)
{
    // Opened read-only, which POSIX permits for a folder as well, so the same call can sync a
    // folder's entries; O_CLOEXEC keeps the descriptor out of programs started later.
    const int fd = ::open(QFile::encodeName(pad).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        fout = errno;
        return false;
    }
    // The descriptor is closed whether or not the sync succeeded, and the result is the sync's.
    const bool gelukt = Vastleggen(fd, fout);
    ::close(fd);
    return gelukt;
}

}  // namespace Schijf
