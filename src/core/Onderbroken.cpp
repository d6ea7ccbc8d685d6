#include "core/Onderbroken.h"

#include "core/Init.h"
#include "core/Relatie.h"
#include "platform/Bestandsopslag.h"
#include "platform/Database.h"
#include "platform/Databasebestand.h"
#include "platform/Schijf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <unistd.h>

namespace Onderbroken {
namespace {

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

QString naamVan(int nummer)
{
    const QString naam = Relatie::Naam_Administratie(nummer).trimmed();
    return naam.isEmpty() ? QString::number(nummer) : naam;
}

bool bestaat(const QString& pad)
{
    return QFileInfo::exists(pad) || QFileInfo(pad).isSymLink();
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
    if (!Bestandsopslag::Hernoemen(apart, bestand, Bestandsopslag::Vervangen::Nee, fout))
        return false;
    Schijf::Pad_Vastleggen(QFileInfo(bestand).absolutePath(), fout);
    return true;
}

void verwijderingAfmaken(int nummer, QStringList* gemeld)
{
    const QString apart = Apart(nummer);
    if (!QFileInfo(apart).isFile())
        return;
    std::optional<Databasebestand::Slot> slot;
    if (!vasthouden(slot, apart))
        return;
    if (!lijstVerloren() && !genoemd(nummer)) {
        // The rows went: the delete was done but for its file.
        Databasebestand::Verwijderen(apart);
        return;
    }
    // The rows stayed: the file goes back, and the user may delete it
    // again. A file that stands under its name meanwhile is never replaced.
    if (terugzetten(apart, Init::Pad_Van_Administratie(nummer)) && gemeld)
        *gemeld << QStringLiteral("Het verwijderen van administratie %1 is onderbroken; de administratie is niet "
                                  "verwijderd.")
                       .arg(naamVan(nummer));
}

// What the administration file at pad says of itself: whether it could be
// read, and its own row (role 3) when it has one, with its key and day of
// making, which a renumbering keeps, and its number. Throws DatabaseFout
// when another copy of the program holds the file.
struct Eigen_Rij {
    QVariant relatieId;
    QVariant datumNieuw;
    int nummer = 0;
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
            "SELECT RelatieId, DatumNieuw, Nummer FROM tblRelatie WHERE Rol = 3 ORDER BY RelatieId LIMIT 1"));
        if (query.next())
            gegevens.rij = Eigen_Rij{query.value(0), query.value(1), query.value(2).toInt()};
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

void hernummeringAfmaken(int oud, int nieuw, QStringList* gemeld)
{
    const QString oudBestand = Init::Pad_Van_Administratie(oud);
    const QString nieuwBestand = Init::Pad_Van_Administratie(nieuw);
    Bestandsgegevens oudeGegevens;
    Bestandsgegevens nieuweGegevens;
    try {
        oudeGegevens = gegevensVan(oudBestand);
        nieuweGegevens = gegevensVan(nieuwBestand);
    } catch (const DatabaseFout&) {
        return;
    }
    // Both files read, and the one under the new number is the copy of the
    // old one: its own row carries the new number and the old file's key
    // and day of making (a file without an own row got one in the copy).
    // Only then may either go: each may be the only one of its books.
    const auto& oudeRij = oudeGegevens.rij;
    const auto& nieuweRij = nieuweGegevens.rij;
    const bool kopie = oudeGegevens.gelezen && nieuweGegevens.gelezen && nieuweRij && nieuweRij->nummer == nieuw &&
                       (!oudeRij || (oudeRij->nummer == oud && oudeRij->relatieId == nieuweRij->relatieId &&
                                     oudeRij->datumNieuw == nieuweRij->datumNieuw));
    std::optional<Databasebestand::Slot> slot;
    if (QFileInfo(oudBestand).isFile() && !vasthouden(slot, oudBestand))
        return;
    const bool verloren = lijstVerloren();
    const bool oudGenoemd = verloren || genoemd(oud);
    const bool nieuwGenoemd = !verloren && genoemd(nieuw);
    bool weg = true;
    if (oudGenoemd && !nieuwGenoemd) {
        // Not done: the copy goes, the administration keeps its number.
        if (kopie)
            weg = Databasebestand::Verwijderen(nieuwBestand);
        if (gemeld)
            *gemeld << QStringLiteral("Het hernummeren van administratie %1 naar nummer %2 is onderbroken; de "
                                      "administratie heeft nog nummer %3.")
                           .arg(naamVan(oud))
                           .arg(nieuw)
                           .arg(oud);
    } else if (nieuwGenoemd && !oudGenoemd) {
        // Done but for the old file.
        if (kopie)
            weg = Databasebestand::Verwijderen(oudBestand);
    }
    // A file that could not go keeps the mark, for the next attempt.
    if (weg)
        Hernummering_Beeindigen(oud, nieuw);
}

// The work in the folder of the administrations that was cut off, for
// number n, or for every number when n is 0.
void afmaken(int nummer, QStringList* gemeld)
{
    static const QRegularExpression vorm(
        QStringLiteral("^([0-9]{8})\\.mdb(?:\\.verwijderd|\\.hernummering-([0-9]{8}))$"));
    const QDir map(Init::Map_Administraties);
    const QStringList patronen{QStringLiteral("*.mdb.verwijderd"), QStringLiteral("*.mdb.hernummering-*")};
    for (const QString& naam : map.entryList(patronen, QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch deel = vorm.match(naam);
        if (!deel.hasMatch())
            continue;
        const int oud = deel.captured(1).toInt();
        const int nieuw = deel.captured(2).isEmpty() ? 0 : deel.captured(2).toInt();
        if (nummer != 0 && nummer != oud && nummer != nieuw)
            continue;
        try {
            if (nieuw == 0)
                verwijderingAfmaken(oud, gemeld);
            else
                hernummeringAfmaken(oud, nieuw, gemeld);
        } catch (const DatabaseFout&) {
            // The main database could not be read: the work stays as it is
            // for the next attempt, and the failure shows where the program
            // reads it next.
        }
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

void Hernummering_Beginnen(int oud, int nieuw)
{
    // The user knows the new file, not the mark: the disk's refusal names
    // that one.
    const QString teken = Hernummering(oud, nieuw);
    const QString nieuwBestand = Init::Pad_Van_Administratie(nieuw);
    const int fd = ::open(QFile::encodeName(teken).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        throw DatabaseFout(Bestandsopslag::Melding(errno, nieuwBestand));
    ::close(fd);
    if (int fout = 0; !Schijf::Pad_Vastleggen(QFileInfo(teken).absolutePath(), fout)) {
        QFile::remove(teken);
        throw DatabaseFout(Schijf::Niet_Vastgelegd(QDir::toNativeSeparators(nieuwBestand), fout));
    }
}

void Hernummering_Beeindigen(int oud, int nieuw)
{
    QFile::remove(Hernummering(oud, nieuw));
}

QStringList Afmaken()
{
    QStringList gemeld;
    afmaken(0, &gemeld);
    return gemeld;
}

void Afmaken(int nummer)
{
    afmaken(nummer, nullptr);
}

}  // namespace Onderbroken
