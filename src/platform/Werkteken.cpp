/*
 * Manages one mark file at pad_ through the single descriptor fd_, which is -1 whenever nothing is
 * held. Zetten writes and commits a temporary file, then renames it into place without replacing;
 * Vasthouden opens a mark that stands, locks it and checks that it is still the file under the
 * name. Inhoud, Aanvullen and Verwijderen work only on the held descriptor.
 */
#include "platform/Werkteken.h"

#include "platform/Bestandsnaam.h"
#include "platform/Bestandsopslag.h"
#include "platform/Schijf.h"
#include "platform/Testpunt.h"
#include "platform/Vasthouden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Werkteken::Werkteken(const QString& pad) : pad_(pad) {}

Werkteken::~Werkteken()
{
    Loslaten();
}

Werkteken::Uitkomst Werkteken::Zetten(QByteArrayView inhoud, const QString& getoond, QString& fout)
{
    Loslaten();
    const QString naam = QDir::toNativeSeparators(getoond);
    QString tijdelijk;
    int code = 0;
    const int fd = Bestandsopslag::Tijdelijk_Openen(pad_, tijdelijk, code);
    if (fd < 0) {
        fout = Bestandsopslag::Melding(code, getoond);
        return Uitkomst::Mislukt;
    }
    // Removes the temporary file and closes its descriptor; the mark never appeared under its own
    // name, so nothing of it stays.
    const auto mislukt = [&](const QString& tekst) {
        ::unlink(QFile::encodeName(tijdelijk).constData());
        ::close(fd);
        fout = tekst;
        return Uitkomst::Mislukt;
    };
    if (!Bestandsopslag::Alles_Schrijven(fd, getoond, inhoud, code))
        return mislukt(Bestandsopslag::Melding(code, getoond));
    if (!Schijf::Vastleggen(fd, code))
        return mislukt(Schijf::Niet_Vastgelegd(naam, code));
    Testpunt::Bereikt("werkteken: geschreven");
    if (!Bestandsnaam::Hernoemen(tijdelijk, pad_, Bestandsnaam::Vervangen::Nee, code)) {
        if (code != EEXIST)
            return mislukt(QStringLiteral("Het bestand %1 kan niet worden aangemaakt: %2")
                               .arg(naam, Bestandsnaam::Reden(code, pad_)));
        // On EEXIST the temporary file is thrown away with an empty message, and the answer
        // depends only on whether a copy holds the mark that stood there first.
        mislukt(QString());
        return Gehouden(pad_) ? Uitkomst::Bezet : Uitkomst::Staat_Er;
    }
    fd_ = fd;
    // fd_ is set just above because Verwijderen needs it: if the directory cannot be committed,
    // the mark just renamed into place is removed again, so the failure leaves nothing.
    if (!Schijf::Pad_Vastleggen(QFileInfo(pad_).absolutePath(), code)) {
        int weg = 0;
        Verwijderen(weg);
        fout = Schijf::Niet_Vastgelegd(naam, code);
        return Uitkomst::Mislukt;
    }
    return Uitkomst::Gezet;
}

Werkteken::Houvast Werkteken::Vasthouden()
{
    Loslaten();
    reden_ = 0;
    int fd;
    do
        fd = ::open(QFile::encodeName(pad_).constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errno == ENOENT)
            return Houvast::Weg;
        reden_ = errno;
        return Houvast::Mislukt;
    }
    Testpunt::Bereikt("werkteken: geopend");
    const auto mislukt = [&](int code) {
        reden_ = code;
        ::close(fd);
        return Houvast::Mislukt;
    };
    int fout = 0;
    // A refusal for any other reason, such as a disk that keeps no locks, does not stop the hold:
    // the mark is then used unheld.
    if (!Vasthouden::Nemen(fd, F_WRLCK, fout) && Vasthouden::Door_Ander(fout)) {
        ::close(fd);
        return Houvast::Bezet;
    }
    // Held now, but perhaps no longer the mark: the copy that held it
    // before finished its work and removed it meanwhile.
    struct stat info{};
    if (::fstat(fd, &info) != 0)
        return mislukt(errno);
    // Something else than a mark (a device, a pipe) is no mark either.
    if (!S_ISREG(info.st_mode))
        return mislukt(EINVAL);
    // Compares device and inode with the name: a mark that was removed, or removed and made anew
    // by another copy, counts as gone.
    if (!Vasthouden::Nog_Daar(fd, pad_)) {
        ::close(fd);
        return Houvast::Weg;
    }
    fd_ = fd;
    return Houvast::Vast;
}

QByteArray Werkteken::Inhoud() const
{
    QByteArray inhoud;
    if (fd_ < 0)
        return inhoud;
    char blok[4096];
    // pread from offset zero leaves the file position alone; the loop ends at end of file or on
    // any error other than EINTR.
    for (off_t plek = 0;;) {
        const ssize_t n = ::pread(fd_, blok, sizeof blok, plek);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        inhoud.append(blok, n);
        plek += n;
    }
    return inhoud;
}

bool Werkteken::Aanvullen(QByteArrayView regel, int& fout)
{
    struct stat info{};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0) {
        fout = fd_ < 0 ? EBADF : errno;
        return false;
    }
    // Seeks to the current size rather than trusting the file position, so each line is added
    // after whatever the mark already holds.
    if (::lseek(fd_, info.st_size, SEEK_SET) < 0) {
        fout = errno;
        return false;
    }
    return Bestandsopslag::Alles_Schrijven(fd_, pad_, regel, fout) && Schijf::Vastleggen(fd_, fout);
}

bool Werkteken::Verwijderen(int& fout)
{
    if (fd_ < 0) {
        fout = EBADF;
        return false;
    }
    // If the name no longer leads to this open file, nothing is unlinked, yet the call succeeds
    // and lets go.
    if (Vasthouden::Nog_Daar(fd_, pad_) && ::unlink(QFile::encodeName(pad_).constData()) != 0) {
        fout = errno;
        return false;
    }
    fout = 0;
    Loslaten();
    return true;
}

void Werkteken::Loslaten()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

bool Werkteken::Gehouden(const QString& pad)
{
    return Vasthouden::Gehouden(pad);
}
