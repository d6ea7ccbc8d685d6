#include "platform/Schijf.h"

#include <QFile>
#include <QFileDevice>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace Schijf {

QString Reden(int fout, Handeling handeling)
{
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
    default:
        return QStringLiteral("het systeem meldt fout %1.").arg(fout);
    }
}

QString Niet_Vastgelegd(const QString& getoond, int fout)
{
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
    errno = 0;
    if (!bestand.flush()) {
        // Qt keeps the reason only as text; the system's is still there.
        fout = errno ? errno : EIO;
        return false;
    }
    return Vastleggen(bestand.handle(), fout);
}

bool Pad_Vastleggen(const QString& pad, int& fout)
{
    const int fd = ::open(QFile::encodeName(pad).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        fout = errno;
        return false;
    }
    const bool gelukt = Vastleggen(fd, fout);
    ::close(fd);
    return gelukt;
}

}  // namespace Schijf
