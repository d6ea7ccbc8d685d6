#include "core/Onderbroken.h"

#include "core/Init.h"
#include "core/Relatie.h"
#include "platform/Bestandsnaam.h"
#include "platform/Bestandsopslag.h"
#include "platform/Database.h"
#include "platform/Databasebestand.h"
#include "platform/Schijf.h"
#include "platform/Testpunt.h"
#include "platform/Werkteken.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QtEndian>

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace Onderbroken {
namespace {

QByteArray naam(const QString& pad)
{
    return QFile::encodeName(pad);
}

QString getoond(const QString& pad)
{
    return QDir::toNativeSeparators(pad);
}

bool genoemd(int nummer)
{
    return Init::Database_Centraal.heeftRij(QStringLiteral("SELECT 1 FROM tblRelatie WHERE Rol = 3 AND Nummer = ?"),
                                            {nummer});
}

// A main database that lists no administration at all lost its list (the
// last administration is never deleted): every file counts as its
// administration's under the old number, and goes back under that number,
// to be listed again from there.
bool lijstVerloren()
{
    return !Relatie::Administratie_Aanwezig();
}

// The name of administration n as the main database has it, else as its
// own file has it (eigen), else its number.
QString naamVan(int nummer, const QString& eigen = QString())
{
    QString naam = Relatie::Naam_Administratie(nummer).trimmed();
    if (naam.isEmpty())
        naam = eigen.trimmed();
    return naam.isEmpty() ? QString::number(nummer) : naam;
}

bool bestaat(const QString& pad)
{
    return QFileInfo::exists(pad) || QFileInfo(pad).isSymLink();
}

// Whether a and b are two names of one file.
bool zelfdeBestand(const QString& a, const QString& b)
{
    struct stat x{}, y{};
    return ::lstat(naam(a).constData(), &x) == 0 && ::lstat(naam(b).constData(), &y) == 0 && S_ISREG(x.st_mode) &&
           S_ISREG(y.st_mode) && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

// A rename between bestand and the name werknaam that the work gives it
// for a while, cut off by a kill between its two steps on a disk that
// renames by a second name: the file stands under both. The work did not
// go on from there, so the file keeps its own name. True when werknaam went.
bool tweedeNaamOpruimen(const QString& werknaam, const QString& bestand)
{
    return zelfdeBestand(werknaam, bestand) && ::unlink(naam(werknaam).constData()) == 0;
}

// Holds the file at pad in slot against other copies of the program while
// the work is finished or undone. False when another copy holds it: its
// work is still under way. A file that is no sound database is held by
// none.
bool vasthouden(std::optional<Databasebestand::Slot>& slot, const QString& pad)
{
    try {
        slot.emplace(pad);
    } catch (const DatabaseFout& fout) {
        return fout.storing() != DatabaseFout::Storing::Bezet;
    }
    return true;
}

// The file put aside at apart back under its name, where no file stands.
bool terugzetten(const QString& apart, const QString& bestand)
{
    if (bestaat(bestand))
        return false;
    // Journals without their file belong to nothing; SQLite would play
    // them back onto the file.
    Databasebestand::Verwijderen(bestand);
    int fout = 0;
    if (!Bestandsnaam::Hernoemen(apart, bestand, Bestandsnaam::Vervangen::Nee, fout))
        return false;
    Schijf::Pad_Vastleggen(QFileInfo(bestand).absolutePath(), fout);
    return true;
}

// How a database file stood when the work left it: any write since, by
// SQLite (which counts every change in the file's header) or by anything
// else (the size or the time of change), shows as another Stand.
struct Stand {
    qint64 grootte = 0;
    qint64 tijd = 0;  // of the last change, in nanoseconds
    quint32 wijzigingen = 0;
    bool operator==(const Stand&) const = default;
};

std::optional<Stand> standVan(const QString& pad)
{
    const int fd = ::open(naam(pad).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info{};
    uchar teller[4] = {};
    const bool gelezen = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::pread(fd, teller, 4, 24) == 4;
    ::close(fd);
    if (!gelezen)
        return std::nullopt;
    return Stand{qint64(info.st_size), qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec,
                 qFromBigEndian<quint32>(teller)};
}

// What a mark holds: how the files stood when the work set it (none in a
// mark of an older version, which holds nothing), and the name of a new
// administration. One line each: "oud", "nieuw" with the three numbers of
// a Stand, and "naam" with the name.
struct Teken {
    std::optional<Stand> oud;
    std::optional<Stand> nieuw;
    QString naam;
};

QByteArray tekenTekst(const Teken& teken)
{
    QByteArray tekst;
    const auto stand = [&tekst](const char* sleutel, const std::optional<Stand>& s) {
        if (s)
            tekst += QByteArray(sleutel) + ' ' + QByteArray::number(s->grootte) + ' ' + QByteArray::number(s->tijd) +
                     ' ' + QByteArray::number(s->wijzigingen) + '\n';
    };
    stand("oud", teken.oud);
    stand("nieuw", teken.nieuw);
    if (!teken.naam.isEmpty())
        tekst += "naam " + teken.naam.toUtf8() + '\n';
    return tekst;
}

// A mark that cannot be read, or that a kill cut off while it was written,
// says nothing of its files: they count as changed.
Teken tekenLezen(const QString& pad)
{
    Teken teken;
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly))
        return teken;
    for (const QByteArray& regel : bestand.readAll().split('\n')) {
        const qsizetype spatie = regel.indexOf(' ');
        const QByteArray sleutel = regel.left(spatie);
        if (spatie > 0 && sleutel == "naam") {
            teken.naam = QString::fromUtf8(regel.mid(spatie + 1));
            continue;
        }
        const QList<QByteArray> delen = regel.mid(spatie + 1).split(' ');
        bool goed = spatie > 0 && delen.size() == 3;
        Stand stand;
        if (goed)
            stand = {delen[0].toLongLong(&goed), delen[1].toLongLong(), delen[2].toUInt()};
        if (goed && sleutel == "oud")
            teken.oud = stand;
        else if (goed && sleutel == "nieuw")
            teken.nieuw = stand;
    }
    return teken;
}

// Whether the file at pad still stands as the mark says it did.
bool ongewijzigd(const QString& pad, const std::optional<Stand>& toen)
{
    return toen && standVan(pad) == toen;
}

// How a change since the mark is told: for sure, or where the mark does
// not say.
QString gewijzigd(const std::optional<Stand>& toen)
{
    return toen ? QStringLiteral("nog gewijzigd") : QStringLiteral("mogelijk nog gewijzigd");
}

std::map<QString, std::unique_ptr<Werkteken>>& eigenTekens()
{
    static std::map<QString, std::unique_ptr<Werkteken>> tekens;
    return tekens;
}

void tekenZetten(const QString& pad, const Teken& teken, const QString& nieuwBestand, const QString& alBezig)
{
    // The user knows the new file, not the mark: the disk's refusal names
    // that one.
    auto werk = std::make_unique<Werkteken>(pad);
    QString fout;
    const Werkteken::Uitkomst uitkomst = werk->Zetten(tekenTekst(teken), nieuwBestand, fout);
    if (uitkomst != Werkteken::Uitkomst::Gezet)
        throw DatabaseFout(uitkomst == Werkteken::Uitkomst::Mislukt ? fout : alBezig);
    eigenTekens()[pad] = std::move(werk);
}

// The end of the work: its mark goes.
void tekenWeg(const QString& pad)
{
    eigenTekens().erase(pad);
    QFile::remove(pad);
}

// What finishing or undoing one piece of work came to.
struct Uitkomst {
    bool teruggedraaid = false;
    QString naam;               // of the administration, as the user knows it
    QStringList bewaard;        // the files kept because they hold work
    QStringList over;           // what could not go or come back
};

QString nietVerwijderd(const QString& pad)
{
    return QStringLiteral("Het bestand %1 kan niet worden verwijderd; de volgende start probeert het opnieuw.")
        .arg(getoond(pad));
}

QString nietTeruggezet(const QString& apart, const QString& bestand)
{
    return QStringLiteral("Het bestand %1 kan niet worden teruggezet als %2; de volgende start probeert het opnieuw.")
        .arg(getoond(apart), getoond(bestand));
}

Uitkomst aanmaakAfmaken(int nummer)
{
    Uitkomst uitkomst;
    const QString teken = Aanmaak(nummer);
    // Another copy's work, still under way: left to it.
    if (Werkteken::Gehouden(teken))
        return uitkomst;
    const Teken stand = tekenLezen(teken);
    uitkomst.naam = stand.naam.trimmed().isEmpty() ? QString::number(nummer) : stand.naam.trimmed();
    if (lijstVerloren() || !genoemd(nummer)) {
        // The row never came: the file goes while it is as the work made
        // it, with nothing in it but what the work put there.
        uitkomst.teruggedraaid = true;
        const QString bestand = Init::Pad_Van_Administratie(nummer);
        std::optional<Databasebestand::Slot> slot;
        if (QFileInfo(bestand).isFile() && !ongewijzigd(bestand, stand.nieuw)) {
            uitkomst.bewaard << QStringLiteral("Het bestand %1 van de nieuwe administratie %2 is na het aanmaken %3 "
                                               "en is daarom bewaard.")
                                    .arg(getoond(bestand), uitkomst.naam, gewijzigd(stand.nieuw));
        } else if (QFileInfo(bestand).isFile()) {
            if (!vasthouden(slot, bestand))
                return uitkomst;
            if (!Databasebestand::Verwijderen(bestand))
                uitkomst.over << nietVerwijderd(bestand);
        }
    }
    if (uitkomst.over.isEmpty())
        tekenWeg(teken);
    return uitkomst;
}

Uitkomst verwijderingAfmaken(int nummer)
{
    Uitkomst uitkomst;
    const QString apart = Apart(nummer);
    const QString bestand = Init::Pad_Van_Administratie(nummer);
    if (tweedeNaamOpruimen(apart, bestand)) {
        uitkomst.naam = naamVan(nummer);
        uitkomst.teruggedraaid = true;
        return uitkomst;
    }
    if (!QFileInfo(apart).isFile())
        return uitkomst;
    std::optional<Databasebestand::Slot> slot;
    if (!vasthouden(slot, apart))
        return uitkomst;
    if (!lijstVerloren() && !genoemd(nummer)) {
        // The rows went: the delete was done but for its file.
        if (!Databasebestand::Verwijderen(apart))
            uitkomst.over << nietVerwijderd(apart);
        return uitkomst;
    }
    // The rows stayed: the file goes back, and the user may delete it
    // again. A file that stands under its name meanwhile is never replaced.
    uitkomst.naam = naamVan(nummer);
    if (terugzetten(apart, bestand))
        uitkomst.teruggedraaid = true;
    else
        uitkomst.over << nietTeruggezet(apart, bestand);
    return uitkomst;
}

// What the administration file at pad says of itself: whether it could be
// read, and its own row (role 3) when it has one, with its key and day of
// making, which a renumbering keeps, and its number. Throws DatabaseFout
// when another copy of the program holds the file.
struct Eigen_Rij {
    QVariant relatieId;
    QVariant datumNieuw;
    int nummer = 0;
    QString naam;
};

struct Bestandsgegevens {
    bool gelezen = false;
    std::optional<Eigen_Rij> rij;
};

Bestandsgegevens gegevensVan(const QString& pad)
{
    Bestandsgegevens gegevens;
    if (!QFileInfo(pad).isFile())
        return gegevens;
    Database db(QStringLiteral("onderbroken"));
    try {
        db.openenAlleenLezen(pad);
        QSqlQuery query = db.uitvoeren(QStringLiteral(
            "SELECT RelatieId, DatumNieuw, Nummer, Naam FROM tblRelatie WHERE Rol = 3 ORDER BY RelatieId LIMIT 1"));
        if (query.next())
            gegevens.rij = Eigen_Rij{query.value(0), query.value(1), query.value(2).toInt(), query.value(3).toString()};
        gegevens.gelezen = true;
    } catch (const DatabaseFout& fout) {
        db.sluiten();
        if (fout.storing() == DatabaseFout::Storing::Bezet)
            throw;
        return gegevens;
    }
    db.sluiten();
    return gegevens;
}

Uitkomst hernummeringAfmaken(int oud, int nieuw)
{
    Uitkomst uitkomst;
    const QString teken = Hernummering(oud, nieuw);
    // Another copy's work, still under way: left to it.
    if (Werkteken::Gehouden(teken))
        return uitkomst;
    const Teken stand = tekenLezen(teken);
    const QString oudBestand = Init::Pad_Van_Administratie(oud);
    const QString apart = Hernummerd(oud, nieuw);
    const QString nieuwBestand = Init::Pad_Van_Administratie(nieuw);
    tweedeNaamOpruimen(apart, oudBestand);
    // Where the old file stands: put aside once its copy stood, under its
    // own name before (or in a renumbering of an older version).
    const QString oudNu = QFileInfo(apart).isFile() ? apart : oudBestand;
    Bestandsgegevens oudeGegevens;
    Bestandsgegevens nieuweGegevens;
    try {
        oudeGegevens = gegevensVan(oudNu);
        nieuweGegevens = gegevensVan(nieuwBestand);
    } catch (const DatabaseFout&) {
        return uitkomst;
    }
    // Both files read, and the one under the new number is the copy of the
    // old one: its own row carries the new number and the old file's key
    // and day of making (a file without an own row got one in the copy).
    // Only then may either go: otherwise each may be the only one of its
    // books.
    const auto& oudeRij = oudeGegevens.rij;
    const auto& nieuweRij = nieuweGegevens.rij;
    const bool kopie = oudeGegevens.gelezen && nieuweGegevens.gelezen && nieuweRij && nieuweRij->nummer == nieuw &&
                       (!oudeRij || (oudeRij->nummer == oud && oudeRij->relatieId == nieuweRij->relatieId &&
                                     oudeRij->datumNieuw == nieuweRij->datumNieuw));
    std::optional<Databasebestand::Slot> oudSlot;
    std::optional<Databasebestand::Slot> nieuwSlot;
    if (QFileInfo(oudNu).isFile() && !vasthouden(oudSlot, oudNu))
        return uitkomst;
    const bool verloren = lijstVerloren();
    const bool oudGenoemd = verloren || genoemd(oud);
    const bool nieuwGenoemd = !verloren && genoemd(nieuw);
    if (oudGenoemd && !nieuwGenoemd) {
        // Not done: the old file comes back, the copy goes while it holds
        // nothing the old one lacks, and the administration keeps its
        // number.
        uitkomst.teruggedraaid = true;
        uitkomst.naam = naamVan(oud, oudeRij ? oudeRij->naam : QString());
        if (oudNu == apart && !terugzetten(apart, oudBestand))
            uitkomst.over << nietTeruggezet(apart, oudBestand);
        if (kopie) {
            if (!ongewijzigd(nieuwBestand, stand.nieuw))
                uitkomst.bewaard << QStringLiteral("Het bestand %1, de kopie van administratie %2 onder nummer %3, is "
                                                   "na het hernummeren %4 en is daarom bewaard; de administratie staat "
                                                   "in het bestand %5.")
                                        .arg(getoond(nieuwBestand), uitkomst.naam)
                                        .arg(nieuw)
                                        .arg(gewijzigd(stand.nieuw), getoond(oudBestand));
            else if (!vasthouden(nieuwSlot, nieuwBestand))
                return uitkomst;
            else if (!Databasebestand::Verwijderen(nieuwBestand))
                uitkomst.over << nietVerwijderd(nieuwBestand);
        }
    } else if (nieuwGenoemd && !oudGenoemd) {
        // Done but for the old file, which goes while it holds nothing its
        // copy lacks.
        uitkomst.naam = naamVan(nieuw);
        if (kopie) {
            if (!ongewijzigd(oudNu, stand.oud))
                uitkomst.bewaard << QStringLiteral("Het hernummeren van administratie %1 naar nummer %2 is afgemaakt. "
                                                   "Het oude bestand %3 is na het kopiëren %4 en is daarom bewaard; de "
                                                   "administratie staat nu in het bestand %5.")
                                        .arg(uitkomst.naam)
                                        .arg(nieuw)
                                        .arg(getoond(oudNu), gewijzigd(stand.oud), getoond(nieuwBestand));
            else if (!Databasebestand::Verwijderen(oudNu))
                uitkomst.over << nietVerwijderd(oudNu);
            else
                Testpunt::Bereikt("hernummeren: oud bestand verwijderd");
        }
    }
    // What could not go or come back keeps the mark, for the next attempt.
    if (uitkomst.over.isEmpty())
        tekenWeg(teken);
    return uitkomst;
}

// The work in the folder of the administrations that was cut off, for
// number n, or for every number when n is 0. At the start the work that
// was undone is told too.
QStringList afmaken(int nummer, bool start)
{
    static const QRegularExpression vorm(
        QStringLiteral("^([0-9]{8})\\.mdb(?:\\.verwijderd|\\.hernummering-([0-9]{8})|(\\.aanmaak))$"));
    const QDir map(Init::Map_Administraties);
    const QStringList patronen{QStringLiteral("*.mdb.aanmaak"), QStringLiteral("*.mdb.verwijderd"),
                               QStringLiteral("*.mdb.hernummering-*")};
    QStringList gemeld;
    for (const QString& naam : map.entryList(patronen, QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch deel = vorm.match(naam);
        if (!deel.hasMatch())
            continue;
        const int oud = deel.captured(1).toInt();
        const int nieuw = deel.captured(2).isEmpty() ? 0 : deel.captured(2).toInt();
        if (nummer != 0 && nummer != oud && nummer != nieuw)
            continue;
        try {
            Uitkomst uitkomst;
            QString ongedaan;
            if (!deel.captured(3).isEmpty()) {
                uitkomst = aanmaakAfmaken(oud);
                ongedaan = QStringLiteral("Het aanmaken van administratie %1 is onderbroken; de administratie is niet "
                                          "aangemaakt.")
                               .arg(uitkomst.naam);
            } else if (nieuw == 0) {
                uitkomst = verwijderingAfmaken(oud);
                ongedaan = QStringLiteral("Het verwijderen van administratie %1 is onderbroken; de administratie is "
                                          "niet verwijderd.")
                               .arg(uitkomst.naam);
            } else {
                uitkomst = hernummeringAfmaken(oud, nieuw);
                ongedaan = QStringLiteral("Het hernummeren van administratie %1 naar nummer %2 is onderbroken; de "
                                          "administratie heeft nog nummer %3.")
                               .arg(uitkomst.naam)
                               .arg(nieuw)
                               .arg(oud);
            }
            if (start && uitkomst.teruggedraaid)
                gemeld << ongedaan;
            gemeld << uitkomst.bewaard;
        } catch (const DatabaseFout&) {
            // The main database could not be read: the work stays as it is
            // for the next attempt, and the failure shows where the program
            // reads it next.
        }
    }
    return gemeld;
}

// The end of the caller's own work: what stays and why, in one text.
template <typename Afmaken>
QString eigenWerkAfmaken(const QString& teken, Afmaken afmaken)
{
    // The caller's own hold on the mark is let go: the work is its own.
    eigenTekens().erase(teken);
    try {
        const Uitkomst uitkomst = afmaken();
        return (uitkomst.bewaard + uitkomst.over).join(QLatin1Char('\n'));
    } catch (const DatabaseFout& fout) {
        return fout.melding() + QStringLiteral("\nHet werk wordt bij de volgende start afgemaakt of teruggedraaid.");
    }
}

}  // namespace

QString Apart(int nummer)
{
    return Init::Pad_Van_Administratie(nummer) + QStringLiteral(".verwijderd");
}

QString Hernummering(int oud, int nieuw)
{
    return Init::Pad_Van_Administratie(oud) + QStringLiteral(".hernummering-%1").arg(nieuw, 8, 10, QLatin1Char('0'));
}

QString Hernummerd(int oud, int nieuw)
{
    return Init::Pad_Van_Administratie(oud) + QStringLiteral(".hernummerd-%1").arg(nieuw, 8, 10, QLatin1Char('0'));
}

QString Aanmaak(int nummer)
{
    return Init::Pad_Van_Administratie(nummer) + QStringLiteral(".aanmaak");
}

void Hernummering_Beginnen(int oud, int nieuw, const QString& kopie)
{
    const QString nieuwBestand = Init::Pad_Van_Administratie(nieuw);
    tekenZetten(Hernummering(oud, nieuw), {standVan(Init::Pad_Van_Administratie(oud)), standVan(kopie), QString()},
                nieuwBestand,
                QStringLiteral("Het bestand %1 bestaat al en wordt niet vervangen.")
                    .arg(getoond(Hernummering(oud, nieuw))));
}

void Aanmaak_Beginnen(int nummer, const QString& naam, const QString& bestand)
{
    tekenZetten(Aanmaak(nummer), {std::nullopt, standVan(bestand), naam}, Init::Pad_Van_Administratie(nummer),
                QStringLiteral("Op een andere werkplek wordt nu een administratie met nummer %1 aangemaakt.").arg(nummer));
}

QString Hernummering_Afmaken(int oud, int nieuw)
{
    return eigenWerkAfmaken(Hernummering(oud, nieuw), [oud, nieuw] { return hernummeringAfmaken(oud, nieuw); });
}

QString Aanmaak_Afmaken(int nummer)
{
    return eigenWerkAfmaken(Aanmaak(nummer), [nummer] { return aanmaakAfmaken(nummer); });
}

QStringList Afmaken()
{
    return afmaken(0, true);
}

QStringList Afmaken(int nummer)
{
    return afmaken(nummer, false);
}

}  // namespace Onderbroken
