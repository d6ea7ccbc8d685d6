#include "platform/Bestandsopslag.h"

#include "platform/Schijf.h"
#include "platform/Testpunt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Bestandsopslag {
namespace {

struct Naad {
    bool aan = false;
    Testfout::Stap stap = Testfout::Stap::Openen;
    int fout = 0;
    qint64 naBytes = 0;
    qint64 geschreven = 0;
    QString map;
};

Naad& naad()
{
    static Naad n;
    return n;
}

// The error code the test seam gives for this step on the file pad; 0 when
// it is not switched on for it.
int testfout(Testfout::Stap stap, const QString& pad)
{
    const Naad& n = naad();
    if (!n.aan || n.stap != stap)
        return 0;
    if (!n.map.isEmpty() &&
        QDir::cleanPath(QFileInfo(pad).absolutePath()) != QDir::cleanPath(QFileInfo(n.map).absoluteFilePath()))
        return 0;
    return n.fout;
}

QByteArray naam(const QString& pad)
{
    return QFile::encodeName(pad);
}

QString map(const QString& pad)
{
    return QDir::toNativeSeparators(QFileInfo(pad).absolutePath());
}

// The byte a copy of the program locks to hold a new file: far beyond any
// content, so that the lock never meets a read or write (a disk that
// enforces locks, as a Windows share does) nor SQLite's own locks near the
// first gigabyte.
constexpr off_t slotplek = off_t(1) << 40;

// Takes (soort F_WRLCK, on a file open for writing) or tests (F_RDLCK) the
// hold on the open file fd. The lock belongs to the open file, not to the
// process: another open of the same file in this process meets it too, and
// it goes with the last descriptor of that open, at the latest when the
// process ends, also by a kill.
bool slotNemen(int fd, short soort, int& fout)
{
    struct flock slot{};
    slot.l_type = soort;
    slot.l_whence = SEEK_SET;
    slot.l_start = slotplek;
    slot.l_len = 1;
    int uitkomst;
    do
        uitkomst = ::fcntl(fd, F_OFD_SETLK, &slot);
    while (uitkomst != 0 && errno == EINTR);
    fout = uitkomst == 0 ? 0 : errno;
    return uitkomst == 0;
}

// Whether the open file fd is still the one named pad.
bool nogDaar(int fd, const QString& pad)
{
    struct stat open{}, genoemd{};
    return ::fstat(fd, &open) == 0 && ::lstat(naam(pad).constData(), &genoemd) == 0 && open.st_dev == genoemd.st_dev &&
           open.st_ino == genoemd.st_ino;
}

// A new file under a fresh name beside doel, opened for writing and held;
// -1 with the error code in fout when it cannot be made. O_EXCL: never a
// file that is there already, also not one an attacker put in the way. A
// name that the cleaning of another copy took between the making and the
// hold is given up for another.
int nieuwBestand(const QString& doel, mode_t modus, QString& pad, int& fout)
{
    if ((fout = testfout(Testfout::Stap::Openen, doel)) != 0)
        return -1;
    static constexpr char tekens[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int poging = 0; poging < 100; ++poging) {
        QString kandidaat = doel + QStringLiteral(".nieuw-");
        for (int i = 0; i < 6; ++i)
            kandidaat += QLatin1Char(tekens[QRandomGenerator::global()->bounded(int(sizeof tekens - 1))]);
        int fd;
        do
            fd = ::open(naam(kandidaat).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modus);
        while (fd < 0 && errno == EINTR);
        if (fd < 0) {
            if (errno != EEXIST) {
                fout = errno;
                return -1;
            }
            continue;
        }
        int slotfout = 0;
        const bool vast = slotNemen(fd, F_WRLCK, slotfout);
        // On a disk that keeps no locks the file is written unheld.
        if ((vast || (slotfout != EAGAIN && slotfout != EACCES)) && nogDaar(fd, kandidaat)) {
            pad = kandidaat;
            return fd;
        }
        ::close(fd);
    }
    fout = EEXIST;
    return -1;
}

// The files made by Tijdelijk_Aanmaken, each with the descriptor that holds
// it.
QHash<QString, int>& gehouden()
{
    static QHash<QString, int> h;
    return h;
}

// The file a symbolic link leads to, as a save through the link would
// write it: the link stays and its target gets the new content.
QString doelVan(const QString& pad)
{
    QFileInfo info(pad);
    for (int diepte = 0; diepte < 40 && info.isSymLink(); ++diepte)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? pad : info.filePath();
}

// Renames oud to nieuw (the path naar) on a disk that can neither refuse
// to replace in the rename itself nor give a file a second name: only when
// no file or link stands under nieuw. The look and the rename are made
// under a lock on the folder of naar that every copy of the program takes
// for them (another workplace on the same folder), so that two copies that
// place under one name never both see it free. The lock is on the folder
// itself, which makes no file in a user's folder, and goes with its
// descriptor, also at a kill. Where the disk keeps no such locks the two
// steps go without. What is left is a foreign program that writes that very
// name between the look and the rename.
bool hernoemenWaarNietsStaat(const QByteArray& oud, const QByteArray& nieuw, const QString& naar, int& fout)
{
    const int mapfd = ::open(naam(QFileInfo(naar).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (mapfd >= 0) {
        int uitkomst;
        do
            uitkomst = ::flock(mapfd, LOCK_EX);
        while (uitkomst != 0 && errno == EINTR);
    }
    struct stat info{};
    if (::lstat(nieuw.constData(), &info) == 0)
        fout = EEXIST;
    else if (errno != ENOENT)
        fout = errno;
    else
        fout = std::rename(oud.constData(), nieuw.constData()) == 0 ? 0 : errno;
    if (mapfd >= 0)
        ::close(mapfd);
    return fout == 0;
}

}  // namespace

QString Melding(int fout, const QString& pad, Plaats plaats)
{
    QString reden;
    switch (fout) {
    case EACCES:
    case EPERM:
    case EROFS:
        reden = plaats == Plaats::Bestand && fout != EROFS
                    ? QStringLiteral("het programma mag dit bestand niet wijzigen")
                    : QStringLiteral("het programma mag niet schrijven in de map %1").arg(map(pad));
        break;
    case ENOENT:
    case ENOTDIR:
        reden = QStringLiteral("de map %1 bestaat niet").arg(map(pad));
        break;
    default:
        // Without the folder, the same words as everywhere the disk refuses.
        reden = Schijf::Reden(fout).chopped(1);
        break;
    }
    return QStringLiteral("Het bestand %1 kan niet worden opgeslagen: %2.")
        .arg(QDir::toNativeSeparators(Getoonde_Naam(pad)), reden);
}

QString Getoonde_Naam(const QString& pad)
{
    // "<naam>.nieuw-" and six characters, as nieuwBestand makes them.
    const qsizetype plek = pad.lastIndexOf(QLatin1String(".nieuw-"));
    if (plek > 0 && pad.size() - plek == 13 && !pad.mid(plek).contains(QLatin1Char('/')))
        return pad.left(plek);
    return pad;
}

bool Alles_Schrijven(int fd, const QString& pad, QByteArrayView bytes, int& fout)
{
    const char* p = bytes.data();
    qsizetype over = bytes.size();
    int naadfout = testfout(Testfout::Stap::Schrijven, pad);
    if (naadfout != 0) {
        Naad& n = naad();
        const qint64 ruimte = std::max<qint64>(0, n.naBytes - n.geschreven);
        if (over <= ruimte)
            naadfout = 0;
        else
            over = qsizetype(ruimte);
    }
    while (over > 0) {
        const ssize_t n = ::write(fd, p, size_t(over));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fout = errno;
            return false;
        }
        // A write that took nothing without an error would loop for ever.
        if (n == 0) {
            fout = ENOSPC;
            return false;
        }
        p += n;
        over -= n;
        if (naad().aan)
            naad().geschreven += n;
    }
    if (naadfout != 0) {
        fout = naadfout;
        return false;
    }
    return true;
}

QString Tijdelijk_Aanmaken(const QString& doel, QString& fout)
{
    QString pad;
    int code = 0;
    const int fd = nieuwBestand(doel, S_IRUSR | S_IWUSR, pad, code);
    if (fd < 0 || pad.isEmpty()) {
        if (fd >= 0)
            ::close(fd);
        fout = Melding(code, doel);
        return QString();
    }
    // Owner-only whatever the umask did; O_CREAT could only take rights off.
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    gehouden().insert(pad, fd);
    return pad;
}

void Tijdelijk_Loslaten(const QString& pad)
{
    const auto plek = gehouden().constFind(pad);
    if (plek == gehouden().cend())
        return;
    ::close(plek.value());
    gehouden().erase(plek);
}

bool Teken_Zetten(const QString& pad, QByteArrayView inhoud, const QString& getoond, QString& fout)
{
    const QByteArray bestand = naam(pad);
    int fd;
    do
        fd = ::open(bestand.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        fout = errno == EEXIST ? QString() : Melding(errno, getoond);
        return false;
    }
    // Another copy that looks whether the mark is held (Gehouden) holds it
    // for that moment: the hold is taken once that look is over. On a disk
    // that keeps no locks the mark stands unheld.
    int code = 0;
    for (int poging = 0; !slotNemen(fd, F_WRLCK, code) && (code == EAGAIN || code == EACCES) && poging < 1000;
         ++poging)
        ::usleep(1000);
    if (!Alles_Schrijven(fd, pad, inhoud, code))
        fout = Melding(code, getoond);
    else if (!Schijf::Vastleggen(fd, code) || !Schijf::Pad_Vastleggen(QFileInfo(pad).absolutePath(), code))
        fout = Schijf::Niet_Vastgelegd(QDir::toNativeSeparators(getoond), code);
    else {
        gehouden().insert(pad, fd);
        return true;
    }
    ::unlink(bestand.constData());
    ::close(fd);
    return false;
}

bool Gehouden(const QString& pad)
{
    const int fd = ::open(naam(pad).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int fout = 0;
    const bool vrij = slotNemen(fd, F_RDLCK, fout);
    ::close(fd);
    return !vrij && (fout == EAGAIN || fout == EACCES);
}

bool Is_Tijdelijk(const QString& pad)
{
    static const QRegularExpression vorm(QStringLiteral("\\.nieuw-[A-Za-z0-9]{6}$"));
    return vorm.match(QFileInfo(pad).fileName()).hasMatch();
}

bool Achtergelaten_Verwijderen(const QString& pad)
{
    const int fd = ::open(naam(pad).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Only when no save holds it, and while it is still the file of that
    // name. The lock of this look keeps a save that starts meanwhile from
    // taking the file: that save takes another name.
    int fout = 0;
    struct stat info{};
    const bool weg = slotNemen(fd, F_RDLCK, fout) && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                     nogDaar(fd, pad) && ::unlink(naam(pad).constData()) == 0;
    ::close(fd);
    return weg;
}

void Restanten_In_Map_Opruimen(const QString& map, const Eigen_Bestand& eigen)
{
    const QDir dir(map);
    for (const QString& rest :
         dir.entryList({QStringLiteral("*.nieuw-??????")}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (Is_Tijdelijk(rest) && eigen(Getoonde_Naam(rest)))
            Achtergelaten_Verwijderen(dir.filePath(rest));
    }
}

void Restanten_Van_Bestand_Opruimen(const QString& pad)
{
    const QFileInfo info(pad);
    const QString naam = info.fileName();
    Restanten_In_Map_Opruimen(info.absolutePath(), [&naam](const QString& bestand) { return bestand == naam; });
}

bool Hernoemen(const QString& van, const QString& naar, Vervangen vervangen, int& fout)
{
    if ((fout = testfout(Testfout::Stap::Hernoemen, naar)) != 0)
        return false;
    const QByteArray oud = naam(van);
    const QByteArray nieuw = naam(naar);
    if (vervangen == Vervangen::Ja) {
        if (std::rename(oud.constData(), nieuw.constData()) == 0)
            return true;
        fout = errno;
        return false;
    }
    if (::renameat2(AT_FDCWD, oud.constData(), AT_FDCWD, nieuw.constData(), RENAME_NOREPLACE) == 0)
        return true;
    fout = errno;
    // A file system that knows no rename without replacing (an older
    // network share): a second name that cannot be made over an existing
    // one, then the first one taken off.
    if (fout != EINVAL && fout != ENOSYS && fout != EOPNOTSUPP)
        return false;
    if (::link(oud.constData(), nieuw.constData()) != 0) {
        fout = errno;
        // Nor a second name (exFAT or FAT through FUSE, a share mounted
        // through FUSE): a plain rename where nothing stands. What the
        // disk says then is its reason, not the refused link.
        if (fout != EPERM && fout != EOPNOTSUPP && fout != ENOSYS)
            return false;
        return hernoemenWaarNietsStaat(oud, nieuw, naar, fout);
    }
    if (::unlink(oud.constData()) != 0) {
        fout = errno;
        ::unlink(nieuw.constData());
        return false;
    }
    fout = 0;
    return true;
}

// ---- Opslag -------------------------------------------------------------------

Opslag::Opslag(const QString& pad, Rechten rechten) : pad_(pad), rechten_(rechten) {}

Opslag::~Opslag()
{
    if (!vastgelegd_)
        Annuleren();
}

bool Opslag::mislukt(int fout, Plaats plaats)
{
    if (fout_.isEmpty()) {
        foutcode_ = fout;
        fout_ = Melding(fout, pad_, plaats);
    }
    Annuleren();
    return false;
}

bool Opslag::Openen()
{
    if (fd_ >= 0 || !fout_.isEmpty())
        return false;
    doel_ = doelVan(pad_);
    const QByteArray doel = naam(doel_);
    struct stat bestaand{};
    const bool bestaat = ::stat(doel.constData(), &bestaand) == 0;
    // A folder of that name is never replaced; a file the user made
    // read-only is not replaced behind his back.
    if (bestaat && S_ISDIR(bestaand.st_mode))
        return mislukt(EISDIR, Plaats::Bestand);
    if (bestaat && ::access(doel.constData(), W_OK) != 0)
        return mislukt(errno, Plaats::Bestand);
    // What earlier saves of this file that were cut off left beside it.
    Restanten_Van_Bestand_Opruimen(doel_);
    int fout = 0;
    const mode_t modus = rechten_ == Rechten::Alleen_Eigenaar ? mode_t(S_IRUSR | S_IWUSR) : mode_t(0666);
    fd_ = nieuwBestand(doel_, modus, tijdelijk_, fout);
    if (fd_ < 0 || tijdelijk_.isEmpty()) {
        tijdelijk_.clear();
        return mislukt(fout ? fout : EIO);
    }
    if (rechten_ == Rechten::Alleen_Eigenaar)
        ::fchmod(fd_, S_IRUSR | S_IWUSR);
    else if (bestaat)
        ::fchmod(fd_, bestaand.st_mode & 07777);
    return true;
}

bool Opslag::Schrijven(QByteArrayView bytes)
{
    if (fd_ < 0)
        return fout_.isEmpty() ? mislukt(EBADF) : false;
    int fout = 0;
    return Alles_Schrijven(fd_, doel_, bytes, fout) || mislukt(fout);
}

bool Opslag::Vastleggen()
{
    if (fd_ < 0)
        return fout_.isEmpty() ? mislukt(EBADF) : false;
    int fout = testfout(Testfout::Stap::Synchroniseren, doel_);
    if (fout != 0 || !Schijf::Vastleggen(fd_, fout))
        return mislukt(fout);
    // Some file systems (NFS) report a lost write only when the file is
    // closed. A second descriptor of the same open keeps the hold until the
    // file has its name.
    slot_ = ::dup(fd_);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        return mislukt(errno);
    Testpunt::Bereikt("opslaan: geschreven");
    if (!Hernoemen(tijdelijk_, doel_, Vervangen::Ja, fout))
        return mislukt(fout);
    tijdelijk_.clear();
    vastgelegd_ = true;
    ::close(slot_);
    slot_ = -1;
    // The rename itself reaches the disk with the folder. The file is whole
    // and in place either way: a failed sync of the folder at worst brings
    // back the older file after a power loss, so it is not a failure of the
    // save.
    int mapfout = 0;
    Schijf::Pad_Vastleggen(QFileInfo(doel_).absolutePath(), mapfout);
    return true;
}

void Opslag::Annuleren()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!tijdelijk_.isEmpty()) {
        ::unlink(naam(tijdelijk_).constData());
        tijdelijk_.clear();
    }
    if (slot_ >= 0) {
        ::close(slot_);
        slot_ = -1;
    }
}

bool Schrijven(const QString& pad, QByteArrayView inhoud, QString* fout, Rechten rechten)
{
    Opslag opslag(pad, rechten);
    if (opslag.Openen() && opslag.Schrijven(inhoud) && opslag.Vastleggen())
        return true;
    if (fout)
        *fout = opslag.Fout();
    return false;
}

namespace Testfout {

void Instellen(Stap stap, int fout, qint64 naBytes, const QString& map)
{
    naad() = Naad{true, stap, fout, naBytes, 0, map};
}

void Opheffen()
{
    naad() = Naad{};
}

}  // namespace Testfout

}  // namespace Bestandsopslag
