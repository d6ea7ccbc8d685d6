#include "platform/Bestandsopslag.h"

#include "platform/Bestandsnaam.h"
#include "platform/Schijf.h"
#include "platform/Testpunt.h"
#include "platform/Vasthouden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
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

// A new file under a fresh name beside doel, open for reading and writing
// and held; -1 with the error code in fout when it cannot be made. O_EXCL:
// never a file that is there already, also not one an attacker put in the
// way. A name that the cleaning of another copy took between the making and
// the hold is given up for another.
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
            fd = ::open(naam(kandidaat).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, modus);
        while (fd < 0 && errno == EINTR);
        if (fd < 0) {
            if (errno != EEXIST) {
                fout = errno;
                return -1;
            }
            continue;
        }
        int slotfout = 0;
        const bool vast = Vasthouden::Nemen(fd, F_WRLCK, slotfout);
        // On a disk that keeps no locks the file is written unheld.
        if ((vast || !Vasthouden::Door_Ander(slotfout)) && Vasthouden::Nog_Daar(fd, kandidaat)) {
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
        // The same words as everywhere the disk or a rename refuses.
        reden = Bestandsnaam::Reden(fout, pad).chopped(1);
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

int Tijdelijk_Openen(const QString& doel, QString& pad, int& fout)
{
    const int fd = nieuwBestand(doel, S_IRUSR | S_IWUSR, pad, fout);
    if (fd < 0 || pad.isEmpty()) {
        if (fd >= 0)
            ::close(fd);
        pad.clear();
        if (fout == 0)
            fout = EIO;
        return -1;
    }
    // Owner-only whatever the umask did; O_CREAT could only take rights off.
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    return fd;
}

QString Tijdelijk_Aanmaken(const QString& doel, QString& fout)
{
    QString pad;
    int code = 0;
    const int fd = Tijdelijk_Openen(doel, pad, code);
    if (fd < 0) {
        fout = Melding(code, doel);
        return QString();
    }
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
    const bool weg = Vasthouden::Nemen(fd, F_RDLCK, fout) && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                     Vasthouden::Nog_Daar(fd, pad) && ::unlink(naam(pad).constData()) == 0;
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

// ---- Opslag -------------------------------------------------------------------

Opslag::Opslag(const QString& pad, Rechten rechten, Bestandsnaam::Vervangen vervangen,
               Synchroniseren synchroniseren)
    : pad_(pad), rechten_(rechten), vervangen_(vervangen), synchroniseren_(synchroniseren)
{
}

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
    const bool synchroon = synchroniseren_ == Synchroniseren::Ja;
    int fout = synchroon ? testfout(Testfout::Stap::Synchroniseren, doel_) : 0;
    if (fout != 0 || (synchroon && !Schijf::Vastleggen(fd_, fout)))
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
    if (!Bestandsnaam::Hernoemen(tijdelijk_, doel_, vervangen_, fout))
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
    if (synchroon)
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

int Code(Stap stap, const QString& pad)
{
    return testfout(stap, pad);
}

}  // namespace Testfout

}  // namespace Bestandsopslag
