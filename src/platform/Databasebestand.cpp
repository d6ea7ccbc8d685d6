#include "platform/Databasebestand.h"

#include "platform/Bestandsnaam.h"
#include "platform/Bestandsopslag.h"
#include "platform/Database.h"
#include "platform/Schijf.h"
#include "platform/Testpunt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Databasebestand {
namespace {

const char* const metgezellen[] = {"-journal", "-wal", "-shm"};

// The final name of a file that an attempt to build it left under a name
// of its own: "<naam>.nieuw-XXXXXX", or an older version's fixed
// "<naam>.nieuw"; "" for any other name (also a companion's).
QString doelnaam(const QString& naam)
{
    if (Bestandsopslag::Is_Tijdelijk(naam))
        return Bestandsopslag::Getoonde_Naam(naam);
    if (naam.endsWith(QLatin1String(".nieuw")))
        return naam.chopped(6);
    return QString();
}

// Whether naam ends as the super-journal that SQLite makes beside the main
// file of a transaction that also holds attached files: "-mj" and nine
// capital hex digits, the seventh a 9.
bool isSuperjournaal(const QString& naam)
{
    static const QRegularExpression vorm(QStringLiteral("-mj[0-9A-F]{6}9[0-9A-F]{2}$"));
    return vorm.match(naam).hasMatch();
}

// Removes the file pad when it is a file of its own: never a symbolic link,
// nor what one leads to.
bool gewoonVerwijderen(const QString& pad)
{
    const QByteArray naam = QFile::encodeName(pad);
    struct stat info{};
    return ::lstat(naam.constData(), &info) == 0 && S_ISREG(info.st_mode) && ::unlink(naam.constData()) == 0;
}

// Removes the leftovers in map of attempts to build one of the program's
// own files there (those whose final name eigen knows) that no attempt
// holds: one of the fresh names that another copy of the program (another
// workplace) still builds in stays, with its journal. A name of the older
// fixed form is no file any copy builds in now. The companions of a file
// that went go too, as do those whose file is gone; so does a super-journal
// that a kill left beside it (a new administration takes rows from an
// attached file). The attached files are only read, so no journal of
// theirs names it. A file of any other name, and every symbolic link,
// stays.
void opruimen(const QString& map, const Bestandsopslag::Eigen_Bestand& eigen)
{
    const QDir dir(map);
    const QStringList namen =
        dir.entryList({QStringLiteral("*.nieuw*")}, QDir::Files | QDir::Hidden | QDir::System);
    const auto vanEigen = [&eigen](const QString& naam) {
        const QString doel = doelnaam(naam);
        return !doel.isEmpty() && eigen(doel);
    };
    const auto metgezellenVerwijderen = [](const QString& pad) {
        for (const char* achtervoegsel : metgezellen)
            gewoonVerwijderen(pad + QLatin1String(achtervoegsel));
    };
    for (const QString& naam : namen) {
        if (!vanEigen(naam))
            continue;
        const QString pad = dir.filePath(naam);
        if (Bestandsopslag::Is_Tijdelijk(naam) ? Bestandsopslag::Achtergelaten_Verwijderen(pad)
                                               : gewoonVerwijderen(pad))
            metgezellenVerwijderen(pad);
    }
    for (const QString& naam : namen) {
        const qsizetype streep = naam.lastIndexOf(QLatin1Char('-'));
        const bool metgezel =
            isSuperjournaal(naam) ||
            std::any_of(std::begin(metgezellen), std::end(metgezellen),
                        [&naam](const char* achtervoegsel) { return naam.endsWith(QLatin1String(achtervoegsel)); });
        if (!metgezel || !vanEigen(naam.left(streep)))
            continue;
        // Nothing stands under the file's name, not even a link.
        struct stat info{};
        if (::lstat(QFile::encodeName(dir.filePath(naam.left(streep))).constData(), &info) != 0 && errno == ENOENT)
            gewoonVerwijderen(dir.filePath(naam));
    }
}

// The pages on the free list of the database file at pad, whose pages are
// paginagrootte bytes and paginas in number; none when the list is not as
// SQLite keeps it. The file's header names the first trunk page (offset 32)
// and how many pages the list holds (offset 36); each trunk page names the
// next one, how many leaf pages it lists, and those. Every page of the list
// is a page of the file other than the first, none is on it twice, and they
// are as many as the header says. Only the trunk pages are read, through
// db's own descriptor of the file.
std::optional<std::vector<quint32>> vrijeLijst(const Database& db, quint32 paginagrootte, quint32 paginas)
{
    const QByteArray kop = db.bytesLezen(0, 100);
    if (kop.size() < 100)
        return std::nullopt;
    const auto getal = [](const QByteArray& bytes, qsizetype plek) {
        return qFromBigEndian<quint32>(bytes.constData() + plek);
    };
    // A trunk page lists at most as many leaves as fit after its own two
    // numbers in the part of the page that the reserved bytes leave.
    const quint32 bruikbaar = paginagrootte - std::min<quint32>(quint8(kop[20]), paginagrootte);
    if (bruikbaar < 480)
        return std::nullopt;
    const quint32 hoogstens = bruikbaar / 4 - 2;
    const quint32 aantal = getal(kop, 36);
    std::vector<bool> gezien(std::size_t(paginas) + 1);
    std::vector<quint32> lijst;
    const auto opnemen = [&](quint32 pagina) {
        if (pagina < 2 || pagina > paginas || gezien[pagina] || lijst.size() >= aantal)
            return false;
        gezien[pagina] = true;
        lijst.push_back(pagina);
        return true;
    };
    for (quint32 stam = getal(kop, 32); stam != 0;) {
        if (!opnemen(stam))
            return std::nullopt;
        const QByteArray pagina = db.bytesLezen(qint64(stam - 1) * paginagrootte, int(paginagrootte));
        if (pagina.size() != qsizetype(paginagrootte))
            return std::nullopt;
        const quint32 bladen = getal(pagina, 4);
        if (bladen > hoogstens)
            return std::nullopt;
        for (quint32 b = 0; b < bladen; ++b)
            if (!opnemen(getal(pagina, 8 + 4 * qsizetype(b))))
                return std::nullopt;
        stam = getal(pagina, 0);
    }
    if (lijst.size() != aantal)
        return std::nullopt;
    return lijst;
}

DatabaseFout nietVastgelegd(const QString& doel, int fout)
{
    return DatabaseFout(Schijf::Niet_Vastgelegd(QDir::toNativeSeparators(doel), fout));
}

DatabaseFout nietAangemaakt(const QString& doel, int fout)
{
    return DatabaseFout(QStringLiteral("Het bestand %1 kan niet worden aangemaakt: %2")
                            .arg(QDir::toNativeSeparators(doel), Bestandsnaam::Reden(fout, doel)));
}

DatabaseFout bestaatAl(const QString& doel)
{
    return DatabaseFout(
        QStringLiteral("Het bestand %1 bestaat al en wordt niet vervangen.").arg(QDir::toNativeSeparators(doel)));
}

// The checked and synced file tijdelijk under the first of the names that
// no file or link has: renamed in one step that never replaces, with its
// name then on the disk. Throws DatabaseFout naming the name that failed;
// tijdelijk then stays.
QString zonderVervangenPlaatsen(const QString& tijdelijk, const QStringList& namen)
{
    for (const QString& doel : namen) {
        int fout = EEXIST;
        if (!QFileInfo::exists(doel) && !QFileInfo(doel).isSymLink()) {
            if (Bestandsnaam::Hernoemen(tijdelijk, doel, Bestandsnaam::Vervangen::Nee, fout)) {
                Testpunt::Bereikt("plaatsen: hernoemd");
                // Journals without their file belong to nothing; SQLite
                // would play them back onto the new one. Only now are they
                // surely no other copy's: the rename proved that no file
                // stood under the name, and another copy that places a
                // file there meanwhile takes the next name.
                Metgezellen_Verwijderen(doel);
                // The new name is on the disk before the caller counts on
                // it (and removes what it replaces, an administration's
                // file under its old number); when it cannot be, the file
                // goes back to its temporary name, or else goes.
                if (!Schijf::Pad_Vastleggen(QFileInfo(doel).absolutePath(), fout)) {
                    int terug = 0;
                    if (!Bestandsnaam::Hernoemen(doel, tijdelijk, Bestandsnaam::Vervangen::Nee, terug) &&
                        ::unlink(QFile::encodeName(doel).constData()) != 0)
                        throw DatabaseFout(nietVastgelegd(doel, fout).melding() +
                                           QStringLiteral(" Het bestand staat er wel, maar kan na een stroomstoring "
                                                          "weer weg zijn."));
                    throw nietVastgelegd(doel, fout);
                }
                Bestandsopslag::Tijdelijk_Loslaten(tijdelijk);
                return doel;
            }
        }
        // Taken, also by a file that came after the look above: the next
        // name, if any.
        if (fout != EEXIST)
            throw nietAangemaakt(doel, fout);
        if (doel == namen.last())
            throw bestaatAl(doel);
    }
    throw bestaatAl(tijdelijk);
}

int slotnummer = 0;

}  // namespace

QString Tijdelijk_Aanmaken(const QString& doel)
{
    const QFileInfo info(doel);
    const QString naam = info.fileName();
    opruimen(info.absolutePath(), [&naam](const QString& bestand) { return bestand == naam; });
    QString fout;
    const QString pad = Bestandsopslag::Tijdelijk_Aanmaken(doel, fout);
    // Without a name there is no file to build in: "" would open a database
    // of SQLite's own that no rename puts in place.
    if (pad.isEmpty())
        throw DatabaseFout(fout);
    // Made for the owner only; the companions of a fresh name cannot be
    // there, unless an attempt of long ago drew the same one.
    Metgezellen_Verwijderen(pad);
    return pad;
}

void Metgezellen_Verwijderen(const QString& pad)
{
    for (const char* achtervoegsel : metgezellen)
        ::unlink(QFile::encodeName(pad + QLatin1String(achtervoegsel)).constData());
}

void Restanten_Opruimen(const QString& map, const Bestandsopslag::Eigen_Bestand& eigen)
{
    opruimen(map, eigen);
}

bool Verwijderen(const QString& pad, int* fout)
{
    int eerste = 0;
    for (const QString& bestand : {pad, pad + QStringLiteral("-journal"), pad + QStringLiteral("-wal"),
                                   pad + QStringLiteral("-shm")}) {
        if (::unlink(QFile::encodeName(bestand).constData()) != 0 && errno != ENOENT && eerste == 0)
            eerste = errno;
    }
    Bestandsopslag::Tijdelijk_Loslaten(pad);
    if (fout)
        *fout = eerste;
    return eerste == 0;
}

void Kopieren(const QString& bron, const QString& doel)
{
    const auto leesfout = [&bron](int fout) {
        return DatabaseFout(QStringLiteral("Het bestand %1 kan niet worden gelezen: %2")
                                .arg(QDir::toNativeSeparators(bron), Schijf::Reden(fout, Schijf::Handeling::Lezen)));
    };
    const int in = ::open(QFile::encodeName(bron).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        throw leesfout(errno);
    // Written straight to the system, every write checked: a full disk is
    // told as such, with the name of the file the copy is to become.
    const int uit = ::open(QFile::encodeName(doel).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (uit < 0) {
        const int fout = errno;
        ::close(in);
        throw DatabaseFout(Bestandsopslag::Melding(fout, doel));
    }
    const auto mislukt = [in, uit](DatabaseFout fout) {
        ::close(in);
        ::close(uit);
        return fout;
    };
    QByteArray blok(1 << 20, Qt::Uninitialized);
    for (;;) {
        const ssize_t gelezen = ::read(in, blok.data(), size_t(blok.size()));
        if (gelezen < 0 && errno == EINTR)
            continue;
        if (gelezen < 0)
            throw mislukt(leesfout(errno));
        if (gelezen == 0)
            break;
        int fout = 0;
        if (!Bestandsopslag::Alles_Schrijven(uit, doel, QByteArrayView(blok.constData(), gelezen), fout))
            throw mislukt(DatabaseFout(Bestandsopslag::Melding(fout, doel)));
    }
    ::close(in);
    if (::close(uit) != 0)
        throw DatabaseFout(Bestandsopslag::Melding(errno, doel));
}

void Kopie_Schrijven(const Database& bron, const QString& doel)
{
    try {
        bron.uitvoeren(QStringLiteral("VACUUM INTO ?"), {doel});
    } catch (const DatabaseFout& fout) {
        // What SQLite could not write is the copy: a full disk, missing
        // rights or a write the disk refused are those of its folder or
        // file, not of the file copied.
        const DatabaseFout::Storing storing = fout.storing();
        if (storing == DatabaseFout::Storing::Vol || storing == DatabaseFout::Storing::Geen_Toegang ||
            storing == DatabaseFout::Storing::Schrijffout)
            throw DatabaseFout(DatabaseFout::Storing_Tekst(storing, doel), storing);
        throw;
    }
}

std::optional<Stand> Stand_Van(const Database& db)
{
    const QByteArray teller = db.bytesLezen(24, 4);
    struct stat info{};
    if (teller.size() != 4 || ::stat(QFile::encodeName(db.pad()).constData(), &info) != 0)
        return std::nullopt;
    return Stand{qint64(info.st_size), qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
                 qFromBigEndian<quint32>(teller.constData())};
}

namespace {

// Which file the name pad leads to now; none when nothing does.
std::optional<std::pair<dev_t, ino_t>> bestandOnder(const QString& pad)
{
    struct stat info{};
    if (::stat(QFile::encodeName(pad).constData(), &info) != 0)
        return std::nullopt;
    return std::pair{info.st_dev, info.st_ino};
}

}  // namespace

Slot::Slot(const QString& pad) : db_(QStringLiteral("slot_%1").arg(++slotnummer))
{
    const auto voor = bestandOnder(pad);
    db_.openenBestaand(pad);
    try {
        // Taken whole as any writer takes it, waiting for one that writes
        // now; in the exclusive locking mode set meanwhile the lock stays
        // with this connection after the (empty) transaction until it
        // closes. Set before, the mode would keep the lock of the first
        // read while waiting, and the writer waited for could not finish.
        try {
            db_.uitvoeren(QStringLiteral("BEGIN EXCLUSIVE"));
            db_.uitvoeren(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
            db_.uitvoeren(QStringLiteral("COMMIT"));
        } catch (const DatabaseFout& fout) {
            if (fout.storing() != DatabaseFout::Storing::Geen_Toegang)
                throw;
            // A file this program may only read: the lock it reads under
            // stays in that mode, and no other writer can complete a write.
            db_.uitvoeren(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
            db_.waarde(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        }
        // The copy that held the file before may have moved it away, or
        // put another in its place, while this one waited: the file held
        // is then not the one the caller named.
        Testpunt::Bereikt("slot: genomen");
        if (!voor || bestandOnder(pad) != voor)
            throw DatabaseFout(DatabaseFout::Storing_Tekst(DatabaseFout::Storing::Verdwenen, pad),
                               DatabaseFout::Storing::Verdwenen);
    } catch (...) {
        db_.sluiten();
        throw;
    }
}

Slot::~Slot()
{
    Loslaten();
}

void Slot::Kopieren(const QString& doel) const
{
    Kopie_Schrijven(db_, doel);
}

void Slot::Laatste_Schrijven(const std::function<void(const Database&)>& werk)
{
    if (geschreven_)
        throw DatabaseFout(QStringLiteral("Het bestand %1 is al eens beschreven terwijl het werd vastgehouden.")
                               .arg(QDir::toNativeSeparators(db_.pad())));
    geschreven_ = true;
    werk(db_);
    // Held, so no other connection writes a journal here now: it is this
    // connection's own, no longer needed once the write is committed.
    ::unlink(QFile::encodeName(db_.pad() + QStringLiteral("-journal")).constData());
}

void Slot::Loslaten()
{
    db_.sluiten();
}

void Controleren(const QString& pad)
{
    Database db(QStringLiteral("controleren"));
    QStringList bevindingen;
    try {
        // A file that went is not made anew: an empty one would pass the
        // check and be put in place of the file it was to become.
        db.openenBestaand(pad);
        QSqlQuery query = db.uitvoeren(QStringLiteral("PRAGMA integrity_check"));
        while (query.next())
            bevindingen << query.value(0).toString();
    } catch (const DatabaseFout& fout) {
        db.sluiten();
        if (fout.storing() == DatabaseFout::Storing::Verdwenen)
            throw;
        throw DatabaseFout(QStringLiteral("Het bestand %1 is beschadigd.\n%2")
                               .arg(QDir::toNativeSeparators(pad), fout.melding()));
    }
    db.sluiten();
    if (bevindingen != QStringList{QStringLiteral("ok")})
        throw DatabaseFout(QStringLiteral("Het bestand %1 is beschadigd.\n%2")
                               .arg(QDir::toNativeSeparators(pad), bevindingen.join(QLatin1Char('\n'))));
}

void Paginas_Controleren(const Database& db)
{
    // The free list is where the next write takes its pages from: a list
    // that names a page in use would have that page overwritten, one that
    // does not read as a list fails that write.
    const auto paginagrootte = db.waarde(QStringLiteral("PRAGMA page_size")).toUInt();
    const auto paginas = db.waarde(QStringLiteral("PRAGMA page_count")).toUInt();
    const std::optional<std::vector<quint32>> vrij = vrijeLijst(db, paginagrootte, paginas);
    if (!vrij)
        throw DatabaseFout(DatabaseFout::Beschadigd(db.pad()));
    // SQLite's page statistics (dbstat) read every page of every table and
    // index with their overflow pages: a page that does not read as a page
    // of its tree is "corrupted", a broken link between pages an error of
    // SQLite's own, and a page of a tree must not be on the free list (in
    // the same pass, as a JSON array). They do not compare keys and rows as
    // the quick check does, and cost well under half of it on a million
    // journal lines.
    QString sql = QStringLiteral("SELECT count(*) FROM dbstat WHERE pagetype = 'corrupted'");
    QVariantList waarden;
    if (!vrij->empty()) {
        QStringList paginanummers;
        paginanummers.reserve(qsizetype(vrij->size()));
        for (const quint32 pagina : *vrij)
            paginanummers << QString::number(pagina);
        sql += QStringLiteral(" OR pageno IN (SELECT value FROM json_each(?))");
        waarden << QLatin1Char('[') + paginanummers.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    QString uitslag;
    try {
        uitslag = db.waarde(sql, waarden).toInt() == 0 ? QStringLiteral("ok") : QString();
    } catch (const DatabaseFout& fout) {
        if (fout.melding() == DatabaseFout::Beschadigd(db.pad()))
            throw;
        // A SQLite without the page statistics: its quick check, up to the
        // first finding.
        QSqlQuery query = db.uitvoeren(QStringLiteral("PRAGMA quick_check(1)"));
        uitslag = query.next() ? query.value(0).toString() : QString();
        query.finish();
    }
    if (uitslag != QLatin1String("ok"))
        throw DatabaseFout(DatabaseFout::Beschadigd(db.pad()));
}

void Plaatsen(const QString& tijdelijk, const QString& doel)
{
    Controleren(tijdelijk);
    int fout = 0;
    if (!Schijf::Pad_Vastleggen(tijdelijk, fout))
        throw nietVastgelegd(doel, fout);
    // A journal left beside an earlier file of this name would be played
    // back onto the new one.
    if (!Verwijderen(doel))
        throw DatabaseFout(
            QStringLiteral("Het bestand %1 kan niet worden verwijderd.").arg(QDir::toNativeSeparators(doel)));
    if (!Bestandsnaam::Hernoemen(tijdelijk, doel, Bestandsnaam::Vervangen::Ja, fout))
        throw nietAangemaakt(doel, fout);
    Bestandsopslag::Tijdelijk_Loslaten(tijdelijk);
    if (!Schijf::Pad_Vastleggen(QFileInfo(doel).absolutePath(), fout))
        throw nietVastgelegd(doel, fout);
}

void Plaatsen_Zonder_Vervangen(const QString& tijdelijk, const QString& doel)
{
    Controleren(tijdelijk);
    if (QFileInfo::exists(doel) || QFileInfo(doel).isSymLink())
        throw bestaatAl(doel);
    int fout = 0;
    if (!Schijf::Pad_Vastleggen(tijdelijk, fout))
        throw nietVastgelegd(doel, fout);
    zonderVervangenPlaatsen(tijdelijk, {doel});
}

QString Plaatsen_Onder_Vrije_Naam(const QString& tijdelijk, const QString& doel)
{
    Controleren(tijdelijk);
    int fout = 0;
    if (!Schijf::Pad_Vastleggen(tijdelijk, fout))
        throw nietVastgelegd(doel, fout);
    const QString achtervoegsel = QFileInfo(doel).suffix();
    const QString extensie = achtervoegsel.isEmpty() ? QString() : QLatin1Char('.') + achtervoegsel;
    const QString stam = doel.chopped(extensie.size());
    QStringList namen{doel};
    for (int volgnummer = 2; volgnummer <= 1000; ++volgnummer)
        namen << QStringLiteral("%1_%2%3").arg(stam).arg(volgnummer).arg(extensie);
    return zonderVervangenPlaatsen(tijdelijk, namen);
}

}  // namespace Databasebestand
