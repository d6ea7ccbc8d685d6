#include "platform/Bestandsrechten.h"

#include <QFile>
#include <QFileDevice>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Bestandsrechten {

bool Aanmaken_Alleen_Eigenaar(const QString& pad)
{
    const int fd = ::open(QFile::encodeName(pad).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return false;
    // Also for a file that was there, and whatever the umask took off.
    const bool goed = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    ::close(fd);
    return goed;
}

bool Alleen_Eigenaar(QFileDevice& bestand)
{
    return bestand.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

}  // namespace Bestandsrechten
