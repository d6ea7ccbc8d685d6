#include "core/Onderbroken.h"

#include "core/Init.h"
#include "core/Relatie.h"
#include "platform/Bestandsnaam.h"
#include "platform/Database.h"
#include "platform/Databasebestand.h"
#include "platform/Schijf.h"
#include "platform/Testpunt.h"
#include "platform/Werkteken.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Onderbroken {
namespace {

using Databasebestand::Stand;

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
// last administration is never deleted).
bool lijstVerloren()
{
    return !Relatie::Administratie_Aanwezig();
}

// The name of administration n as the main database has it, else as the
// work knew it (eigen), else its number.
QString naamVan(int nummer, const QString& eigen = QString())
{
    QString naam = Relatie::Naam_Administratie(nummer).trimmed();
    if (naam.isEmpty())
        naam = eigen.trimmed();
    return naam.isEmpty() ? QString::number(nummer) : naam;
}

// The administration that is renumbered from oud to nieuw, by the name the
// main database has for it under either number, else by its old number.
QString hernummerdeNaam(int oud, int nieuw)
{
    return naamVan(oud, Relatie::Naam_Administratie(nieuw));
}

// Whether anything stands under the name pad, a link that leads nowhere too.
bool bestaat(const QString& pad)
{
    struct stat info{};
    return ::lstat(naam(pad).constData(), &info) == 0;
}

bool isBestand(const QString& pad)
{
    struct stat info{};
    return ::lstat(naam(pad).constData(), &info) == 0 && S_ISREG(info.st_mode);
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
// go on from there, so the file keeps its own name. Only while the file is
// held: a rename of another workplace may be between its steps now. True
// when werknaam went.
bool tweedeNaamOpruimen(const QString& werknaam, const QString& bestand)
{
    return zelfdeBestand(werknaam, bestand) && ::unlink(naam(werknaam).constData()) == 0;
}

// --- The names of the work's files ----------------------------------------
//
// Every file the work puts beside an administration's own "<n>.mdb" has
// that name followed by:
//   ".aanmaak"              the mark of the new administration n;
//   ".hernummering-<m>"     the mark of the renumbering of n to m;
//   ".hernummerd-<m>"       the old file of that renumbering, aside;
//   ".verwijderd"           the file of n while it is deleted;
// with m as eight digits. An old file kept from the work is
// "<n>_bewaard_<yyyyMMdd-HHmmss>[_<k>].mdb", which no work looks for.

enum class Soort { Aanmaak, Hernummering, Hernummerd, Verwijdering };

struct Naam {
    Soort soort;
    int nummer;    // the administration's (old) number
    int naar = 0;  // the new number of a renumbering
};

QString acht(int nummer)
{
    return QStringLiteral("%1").arg(nummer, 8, 10, QLatin1Char('0'));
}

QString padVan(const Naam& werknaam)
{
    const QString bestand = Init::Pad_Van_Administratie(werknaam.nummer);
    switch (werknaam.soort) {
    case Soort::Aanmaak:
        return bestand + QStringLiteral(".aanmaak");
    case Soort::Hernummering:
        return bestand + QStringLiteral(".hernummering-") + acht(werknaam.naar);
    case Soort::Hernummerd:
        return bestand + QStringLiteral(".hernummerd-") + acht(werknaam.naar);
    case Soort::Verwijdering:
        return bestand + QStringLiteral(".verwijderd");
    }
    return bestand;
}

std::optional<Naam> naamLezen(const QString& bestandsnaam)
{
    static const QRegularExpression vorm(QStringLiteral(
        "^([0-9]{8})\\.mdb\\.(?:(aanmaak)|(verwijderd)|hernummering-([0-9]{8})|hernummerd-([0-9]{8}))$"));
    const QRegularExpressionMatch deel = vorm.match(bestandsnaam);
    if (!deel.hasMatch())
        return std::nullopt;
    const int nummer = deel.captured(1).toInt();
    if (deel.hasCaptured(2))
        return Naam{Soort::Aanmaak, nummer};
    if (deel.hasCaptured(3))
        return Naam{Soort::Verwijdering, nummer};
    if (deel.hasCaptured(4))
        return Naam{Soort::Hernummering, nummer, deel.captured(4).toInt()};
    return Naam{Soort::Hernummerd, nummer, deel.captured(5).toInt()};
}

// A free name of its own for an old file of administration n that is
// kept, in the folder of the administrations: the volgnummer-th of that
// second.
QString bewaardeNaam(int nummer, int volgnummer)
{
    QString naam = QStringLiteral("%1_bewaard_%2").arg(acht(nummer), Init::Nu().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    if (volgnummer > 1)
        naam += QStringLiteral("_%1").arg(volgnummer);
    return QDir(Init::Map_Administraties).filePath(naam + QStringLiteral(".mdb"));
}

bool isBewaardeNaam(const QString& bestandsnaam)
{
    static const QRegularExpression vorm(QStringLiteral("^[0-9]{8}_bewaard_[0-9]{8}-[0-9]{6}(_[0-9]+)?\\.mdb$"));
    return vorm.match(bestandsnaam).hasMatch();
}

// The names of work in the folder of the administrations, in name order:
// of administration n as either number, or all for 0. Also what stands
// there that is no file (a folder, a link), so that it is told.
QList<Naam> werkIn(int nummer)
{
    QList<Naam> namen;
    const QDir map(Init::Map_Administraties);
    const QStringList alle = map.entryList({QStringLiteral("*.mdb.*")},
                                           QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                           QDir::Name);
    for (const QString& bestandsnaam : alle) {
        const std::optional<Naam> werknaam = naamLezen(bestandsnaam);
        if (werknaam && (nummer == 0 || werknaam->nummer == nummer || werknaam->naar == nummer))
            namen << *werknaam;
    }
    return namen;
}

// --- The work's identity in its files -------------------------------------

void merken(const Database& db, const QString& werk)
{
    Transactie transactie(db);
    db.uitvoeren(QStringLiteral("CREATE TABLE IF NOT EXISTS tblWerk (Werk TEXT NOT NULL)"));
    db.uitvoeren(QStringLiteral("DELETE FROM tblWerk"));
    db.uitvoeren(QStringLiteral("INSERT INTO tblWerk (Werk) VALUES (?)"), {werk});
    transactie.bevestigen();
}

// The identity the open file carries; "" for none.
QString werkVan(const Database& db)
{
    try {
        if (!db.tabelBestaat(QStringLiteral("tblWerk")))
            return QString();
        return db.waarde(QStringLiteral("SELECT Werk FROM tblWerk")).toString();
    } catch (const DatabaseFout&) {
        return QString();
    }
}

// --- The mark -------------------------------------------------------------

// What a mark says, one line each: "werk" with the work's identity, "oud"
// and "nieuw" with the three numbers of a Stand of the old file and of the
// file the work made, "naamcode" with the name of a new administration,
// percent-encoded (a name an older version stored may hold a line break,
// which would end the line), "klaar" once the main database lists the
// work, and "bewaard" with the name a kept old file gets, written before it
// gets it. An older version wrote the name as it is, after "naam". A mark
// of an older version has no identity: none of its files is known as the
// work's. Nor are they by a damaged mark.
struct Teken {
    QString werk;
    std::optional<Stand> oud;
    std::optional<Stand> nieuw;
    QString naam;
    bool klaar = false;
    QString bewaard;
    bool beschadigd = false;
};

QByteArray tekenTekst(const Teken& teken)
{
    QByteArray tekst = "werk " + teken.werk.toLatin1() + '\n';
    const auto stand = [&tekst](const char* sleutel, const std::optional<Stand>& s) {
        if (s)
            tekst += QByteArray(sleutel) + ' ' + QByteArray::number(s->grootte) + ' ' + QByteArray::number(s->tijd) +
                     ' ' + QByteArray::number(s->wijzigingen) + '\n';
    };
    stand("oud", teken.oud);
    stand("nieuw", teken.nieuw);
    if (!teken.naam.isEmpty())
        tekst += "naamcode " + teken.naam.toUtf8().toPercentEncoding() + '\n';
    return tekst;
}

// A line that a kill cut off while it was written is no line: only whole
// lines count. A mark that has a line of no known form, an identity of the
// wrong form, or lacks a stand its version writes is damaged: nothing it
// says of the files is relied on.
Teken tekenLezen(const QByteArray& inhoud, bool hernummering)
{
    static const QRegularExpression identiteit(QStringLiteral("^[0-9a-f]{32}$"));
    Teken teken;
    QList<QByteArray> regels = inhoud.split('\n');
    regels.removeLast();
    bool heeftWerk = false;
    for (const QByteArray& regel : regels) {
        const qsizetype spatie = regel.indexOf(' ');
        const QByteArray sleutel = spatie < 0 ? regel : regel.left(spatie);
        const QByteArray rest = spatie < 0 ? QByteArray() : regel.mid(spatie + 1);
        if (sleutel == "werk") {
            teken.werk = QString::fromLatin1(rest);
            heeftWerk = true;
            teken.beschadigd |= !identiteit.match(teken.werk).hasMatch();
        } else if (sleutel == "naamcode") {
            teken.naam = QString::fromUtf8(QByteArray::fromPercentEncoding(rest));
        } else if (sleutel == "naam") {
            teken.naam = QString::fromUtf8(rest);
        } else if (sleutel == "klaar" && rest.isEmpty()) {
            teken.klaar = true;
        } else if (sleutel == "bewaard" && isBewaardeNaam(QString::fromUtf8(rest))) {
            teken.bewaard = QString::fromUtf8(rest);
        } else if (sleutel == "oud" || sleutel == "nieuw") {
            const QList<QByteArray> delen = rest.split(' ');
            bool grootte = false, tijd = false, wijzigingen = false;
            if (delen.size() == 3)
                (sleutel == "oud" ? teken.oud : teken.nieuw) =
                    Stand{delen[0].toLongLong(&grootte), delen[1].toLongLong(&tijd), delen[2].toUInt(&wijzigingen)};
            teken.beschadigd |= !(grootte && tijd && wijzigingen);
        } else {
            teken.beschadigd = true;
        }
    }
    // Every version but the oldest, whose marks were empty, records the
    // stand of the file the work made, and of a renumbering's old file too
    // once it had an identity (unless it could not be read); without them
    // no file is known as unchanged either way.
    teken.beschadigd |= !inhoud.isEmpty() && (!teken.nieuw || (heeftWerk && hernummering && !teken.oud));
    if (teken.beschadigd) {
        teken.werk.clear();
        teken.oud.reset();
        teken.nieuw.reset();
        teken.klaar = false;
    }
    return teken;
}

// Whether the work is done: its row in the main database was changed.
// Once it was, the user was told it succeeded: a renumbering records that
// in its mark (klaar), as the list may change since (another administration
// may take the old number); before that, the list tells it. Done work is
// finished, not going on, also while its mark waits until the user saw a
// kept file.
bool gedaan(const Naam& werknaam, const Teken& teken)
{
    if (teken.klaar)
        return true;
    if (werknaam.soort == Soort::Aanmaak)
        return genoemd(werknaam.nummer);
    return genoemd(werknaam.naar) && !genoemd(werknaam.nummer);
}

// --- Steps ----------------------------------------------------------------

// What one step of a recovery came to, in the words the user reads; the
// step that succeeded or failed sets them.
struct Stap {
    enum class Soort {
        Gedaan,   // work the user asked for was undone (told at the start)
        Bewaard,  // a file was kept, or is left, because it may hold work
        Over,     // what could not be done now; the next start tries again
    };
    Soort soort;
    QString tekst;
};

struct Uitkomst {
    QList<Stap> stappen;
    Uitkomst& operator<<(const Stap& stap)
    {
        stappen << stap;
        return *this;
    }
    Uitkomst& operator<<(const Uitkomst& verder)
    {
        stappen << verder.stappen;
        return *this;
    }
    bool heeft(Stap::Soort soort) const
    {
        return std::any_of(stappen.cbegin(), stappen.cend(), [soort](const Stap& stap) { return stap.soort == soort; });
    }
    // What is told: at the start everything, before new work or at the end
    // of the own work only what stays.
    QStringList teksten(bool start) const
    {
        QStringList teksten;
        for (const Stap& stap : stappen)
            if (start || stap.soort != Stap::Soort::Gedaan)
                teksten << stap.tekst;
        return teksten;
    }
};

Stap gedaan(const QString& tekst)
{
    return {Stap::Soort::Gedaan, tekst};
}

Stap bewaard(const QString& tekst)
{
    return {Stap::Soort::Bewaard, tekst};
}

Stap over(const QString& tekst)
{
    return {Stap::Soort::Over, tekst + QStringLiteral(" De volgende start probeert het opnieuw.")};
}

const QString inGebruik = QStringLiteral("een andere werkplek heeft het bestand open.");

// A file held for a step against every other connection (Slot), or why it
// is not: another workplace holds it, it went (another copy moved it, also
// while this one waited for it), or it is no sound database.
struct Bestandsslot {
    explicit Bestandsslot(const QString& pad)
    {
        try {
            slot.emplace(pad);
        } catch (const DatabaseFout& fout) {
            bezet = fout.storing() == DatabaseFout::Storing::Bezet;
            weg = fout.storing() == DatabaseFout::Storing::Verdwenen || !bestaat(pad);
        }
    }
    std::optional<Databasebestand::Slot> slot;  // none for no sound database
    bool bezet = false;                         // another workplace holds it
    bool weg = false;                           // nothing stands under its name now
};

// Whether the held file is the work's own and still stands as the work left
// it (toen). Where eenVanOns says that only this work can have put the file
// there (the old file aside), a file that stands as the work left it is the
// original whatever identity it carries: one the program may only read
// keeps that of the work that made it. Changed, the program cannot tell.
enum class Herkomst { Ander, Gewijzigd, Ongewijzigd, Onbekend };

Herkomst herkomst(const Bestandsslot& vast, const Teken& teken, const std::optional<Stand>& toen, bool eenVanOns)
{
    if (!vast.slot || teken.werk.isEmpty())
        return eenVanOns ? Herkomst::Onbekend : Herkomst::Ander;
    const bool gelijk = toen && Databasebestand::Stand_Van(vast.slot->db()) == toen;
    if (werkVan(vast.slot->db()) == teken.werk)
        return gelijk ? Herkomst::Ongewijzigd : Herkomst::Gewijzigd;
    if (eenVanOns)
        return gelijk ? Herkomst::Ongewijzigd : Herkomst::Onbekend;
    return Herkomst::Ander;
}

// Removes the held file pad with its companions, then lets it go. The
// system's error code when it stays.
int verwijderen(Bestandsslot& vast, const QString& pad)
{
    int fout = 0;
    Databasebestand::Verwijderen(pad, &fout);
    vast.slot.reset();
    return fout;
}

// The file apart back under its name bestand where nothing stands; its
// journals, which belong to nothing while it is away, go first (SQLite
// would play them back onto it). A file that stands there keeps its own.
// The system's error code when it cannot.
int terugzetten(const QString& apart, const QString& bestand)
{
    if (bestaat(bestand))
        return EEXIST;
    Databasebestand::Metgezellen_Verwijderen(bestand);
    int fout = 0;
    if (!Bestandsnaam::Hernoemen(apart, bestand, Bestandsnaam::Vervangen::Nee, fout))
        return fout;
    Schijf::Pad_Vastleggen(QFileInfo(bestand).absolutePath(), fout);
    return 0;
}

// --- Keeping an old file --------------------------------------------------

// The name an earlier recovery of this work kept the old file apart under,
// as the mark records it, when that file stands there. A second name that
// a kill left (between the link and the unlink of that rename) goes.
std::optional<QString> eerderBewaard(const Teken& teken, const QString& apart)
{
    if (teken.bewaard.isEmpty())
        return std::nullopt;
    const QString bewaardAls = QDir(Init::Map_Administraties).filePath(teken.bewaard);
    if (!isBestand(bewaardAls))
        return std::nullopt;
    tweedeNaamOpruimen(apart, bewaardAls);
    if (isBestand(apart))
        return std::nullopt;
    return bewaardAls;
}

// Gives the old file apart of administration n a name of its own, recorded
// in the held mark first (when there is one), so that the file is told
// until the user saw it. The name it got, or "" with the system's error
// code in fout.
QString bewaren(const QString& apart, int nummer, Werkteken* teken, int& fout)
{
    for (int volgnummer = 1; volgnummer <= 100; ++volgnummer) {
        const QString doel = bewaardeNaam(nummer, volgnummer);
        if (bestaat(doel))
            continue;
        if (teken && !teken->Aanvullen("bewaard " + QFileInfo(doel).fileName().toUtf8() + '\n', fout))
            return QString();
        if (Bestandsnaam::Hernoemen(apart, doel, Bestandsnaam::Vervangen::Nee, fout)) {
            Schijf::Pad_Vastleggen(Init::Map_Administraties, fout);
            fout = 0;
            Testpunt::Bereikt("herstellen: oud bestand bewaard");
            return doel;
        }
        if (fout != EEXIST)
            return QString();
    }
    return QString();
}

QString watDeGebruikerKanDoen()
{
    return QStringLiteral("Staan daarin boekingen die in de administratie ontbreken, voer die dan opnieuw in; anders "
                          "kunt u het bewaarde bestand verwijderen.");
}

// What a mark that identifies no file leaves: a file the program cannot
// place, which stays where it is.
Stap blijftStaan(const QString& bestand, const QString& wat)
{
    return bewaard(QStringLiteral("Het bestand %1 blijft staan: het is mogelijk %2, maar het programma kan dat niet "
                                  "nagaan. Staat daarin niets dat u mist, dan kunt u het verwijderen.")
                       .arg(getoond(bestand), wat));
}

// --- A new administration -------------------------------------------------

Uitkomst aanmaakAfhandelen(const Teken& teken, int nummer)
{
    Uitkomst uitkomst;
    // After the row the work is done: only the mark goes. A list that was
    // lost takes the file up again as it is.
    if (lijstVerloren() || gedaan({Soort::Aanmaak, nummer}, teken))
        return uitkomst;
    const QString bestand = Init::Pad_Van_Administratie(nummer);
    if (!isBestand(bestand))
        return uitkomst;
    const QString naam = naamVan(nummer, teken.naam);
    const QString onderbroken =
        QStringLiteral("Het aanmaken van administratie %1 is onderbroken; de administratie is niet aangemaakt.").arg(naam);
    const auto nietWeg = [&](const QString& reden) {
        return over(QStringLiteral("Het aanmaken van administratie %1 is onderbroken, maar het bestand %2 kan nu niet "
                                   "worden verwijderd: %3")
                        .arg(naam, getoond(bestand), reden));
    };
    Bestandsslot vast(bestand);
    if (vast.bezet)
        return uitkomst << nietWeg(inGebruik);
    switch (herkomst(vast, teken, teken.nieuw, false)) {
    case Herkomst::Ander:
        // Not the file this work made: another's, left alone. Without an
        // identity to tell, it is named.
        if (teken.werk.isEmpty())
            uitkomst << blijftStaan(bestand, QStringLiteral("het bestand van het onderbroken aanmaken van "
                                                            "administratie %1")
                                                 .arg(naam));
        return uitkomst;
    case Herkomst::Gewijzigd:
    case Herkomst::Onbekend:
        return uitkomst << gedaan(onderbroken)
                        << bewaard(QStringLiteral("Het bestand %1 van de nieuwe administratie %2 is na het aanmaken "
                                                  "nog gewijzigd en is daarom bewaard.")
                                       .arg(getoond(bestand), naam));
    case Herkomst::Ongewijzigd:
        break;
    }
    if (const int fout = verwijderen(vast, bestand); fout != 0)
        return uitkomst << nietWeg(Schijf::Reden(fout));
    return uitkomst << gedaan(onderbroken);
}

// --- A delete -------------------------------------------------------------

// eigen: the caller's own delete, which let go of the file just now; a
// hold of another workplace is then one that reads it.
Uitkomst verwijderingAfhandelen(int nummer, bool eigen)
{
    Uitkomst uitkomst;
    const QString apart = Apart(nummer);
    const QString bestand = Init::Pad_Van_Administratie(nummer);
    const auto onderbroken = [nummer] {
        return QStringLiteral("Het verwijderen van administratie %1 is onderbroken; de administratie is niet "
                              "verwijderd.")
            .arg(naamVan(nummer));
    };
    if (!isBestand(apart))
        return uitkomst;
    Testpunt::Bereikt("herstellen: apart gevonden");
    Bestandsslot vast(apart);
    if (vast.bezet) {
        // The delete that put it aside may still run elsewhere: left to
        // it, names and all, unless it is the caller's own.
        if (eigen)
            uitkomst << over(QStringLiteral("Het bestand van administratie %1 kan nu niet worden teruggezet als %2: %3")
                                 .arg(naamVan(nummer), getoond(bestand), inGebruik));
        return uitkomst;
    }
    if (vast.weg) {
        // Another copy (a start at another workplace) put it back, or
        // finished the delete, while this one looked: that stands.
        if (!eigen && isBestand(bestand))
            uitkomst << gedaan(onderbroken());
        return uitkomst;
    }
    if (tweedeNaamOpruimen(apart, bestand))
        return uitkomst << gedaan(onderbroken());
    // The caller's own delete failed with its rows as they were: the file
    // goes back whatever the list says now.
    if (!eigen && !lijstVerloren() && !genoemd(nummer)) {
        // The rows went: the delete was done but for its file.
        if (const int fout = verwijderen(vast, apart); fout != 0)
            uitkomst << over(QStringLiteral("Het verwijderen van administratie %1 is afgemaakt, maar het bestand van "
                                            "de administratie kan nu niet worden verwijderd: %2")
                                 .arg(QString::number(nummer), Schijf::Reden(fout)));
        return uitkomst;
    }
    // The rows stayed: the file goes back, still held, and the user may
    // delete it again. A file that stands under its name meanwhile is never
    // replaced.
    if (const int fout = terugzetten(apart, bestand); fout != 0)
        return uitkomst << over(QStringLiteral("Het verwijderen van administratie %1 is onderbroken, maar het bestand "
                                               "van de administratie kan nu niet worden teruggezet als %2: %3")
                                    .arg(naamVan(nummer), getoond(bestand), Bestandsnaam::Reden(fout, bestand)));
    return uitkomst << gedaan(onderbroken());
}

// --- A renumbering --------------------------------------------------------

// The renumbering of oud to nieuw that a recovery handles: its mark's
// content, and the mark when this copy holds it (none when the mark
// cannot be read).
struct Hernummeringswerk {
    const Teken& teken;
    Werkteken* werkteken;
    int oud;
    int nieuw;
};

QString onderbrokenHernummeren(const Hernummeringswerk& h)
{
    return QStringLiteral("Het hernummeren van administratie %1 naar nummer %2 is onderbroken; de administratie heeft "
                          "nog nummer %3.")
        .arg(naamVan(h.oud))
        .arg(h.nieuw)
        .arg(h.oud);
}

// The first half of undoing the renumbering: the original, the old file
// aside, back under the old number, or kept under a name of its own where
// another file stands under the old number meanwhile or, with oudBewaren,
// where the list no longer has the administration. In origineel the place
// where this recovery or an earlier one put it back or kept it, as told;
// "" when neither did.
Uitkomst origineelTerug(const Hernummeringswerk& h, bool oudBewaren, QString& origineel)
{
    Uitkomst uitkomst;
    const QString oudBestand = Init::Pad_Van_Administratie(h.oud);
    const QString apart = Hernummerd(h.oud, h.nieuw);
    const QString naam = naamVan(h.oud);
    const auto nietTerug = [&](const QString& reden) {
        return over(QStringLiteral("Het hernummeren van administratie %1 naar nummer %2 is onderbroken, maar het "
                                   "bestand van de administratie kan nu niet worden teruggezet als %3: %4")
                        .arg(naam)
                        .arg(h.nieuw)
                        .arg(getoond(oudBestand), reden));
    };
    QString bewaardAls = eerderBewaard(h.teken, apart).value_or(QString());
    bool teruggezet = false;
    bool verdrongen = !bewaardAls.isEmpty() && bestaat(oudBestand);
    if (bewaardAls.isEmpty() && isBestand(apart)) {
        // Held while it moves, so that no other copy moves it meanwhile.
        Bestandsslot vast(apart);
        if (vast.bezet)
            return uitkomst << nietTerug(inGebruik);
        if (vast.slot && tweedeNaamOpruimen(apart, oudBestand)) {
            teruggezet = true;
        } else if (!vast.weg) {
            verdrongen = bestaat(oudBestand);
            int fout = 0;
            if (verdrongen || oudBewaren) {
                bewaardAls = bewaren(apart, h.oud, h.werkteken, fout);
                if (bewaardAls.isEmpty())
                    return uitkomst << nietTerug(Bestandsnaam::Reden(fout, oudBestand));
            } else if ((fout = terugzetten(apart, oudBestand)) != 0) {
                return uitkomst << nietTerug(Bestandsnaam::Reden(fout, oudBestand));
            } else {
                teruggezet = true;
            }
        }
    }
    if (!bewaardAls.isEmpty()) {
        const QString waarom = verdrongen ? QStringLiteral("Onder nummer %1 staat intussen een ander bestand").arg(h.oud)
                                          : QStringLiteral("De lijst van administraties noemt haar niet meer");
        origineel = bewaardAls;
        return uitkomst << bewaard(QStringLiteral("Het hernummeren van administratie %1 naar nummer %2 is onderbroken. "
                                                  "%3; het bestand van de administratie is bewaard als %4.")
                                       .arg(naam)
                                       .arg(h.nieuw)
                                       .arg(waarom, getoond(bewaardAls)));
    }
    if (teruggezet) {
        origineel = oudBestand;
        return uitkomst << gedaan(onderbrokenHernummeren(h));
    }
    return uitkomst;
}

// The second half: the copy under the new number goes while it is the
// work's and unchanged, and only where the program knows where its
// original stands: put back or kept (teruggezet, told already), or under
// the old number carrying the work's identity or standing as the mark
// recorded it; whatever else stands there (a backup the user put back) is
// not taken for it. Otherwise the copy may be the only file with the
// books, and it stays, told.
Uitkomst kopieVerwijderen(const Hernummeringswerk& h, const QString& teruggezet)
{
    Uitkomst uitkomst;
    const QString nieuwBestand = Init::Pad_Van_Administratie(h.nieuw);
    if (!isBestand(nieuwBestand))
        return uitkomst;
    const QString naam = naamVan(h.oud);
    const auto kopieNietWeg = [&](const QString& reden) {
        return over(QStringLiteral("De kopie van administratie %1 onder nummer %2 (%3) kan nu niet worden "
                                   "verwijderd: %4")
                        .arg(naam)
                        .arg(h.nieuw)
                        .arg(getoond(nieuwBestand), reden));
    };
    Bestandsslot vast(nieuwBestand);
    if (vast.bezet)
        return uitkomst << kopieNietWeg(inGebruik);
    if (vast.weg)
        return uitkomst;
    const Herkomst kopie = herkomst(vast, h.teken, h.teken.nieuw, false);
    if (kopie == Herkomst::Ander) {
        // Not this work's copy, or a mark that cannot tell: named when the
        // mark identifies nothing.
        if (h.teken.werk.isEmpty())
            uitkomst << blijftStaan(nieuwBestand, QStringLiteral("een kopie van administratie %1 van het onderbroken "
                                                                 "hernummeren naar nummer %2")
                                                      .arg(naam)
                                                      .arg(h.nieuw));
        return uitkomst;
    }
    QString origineel = teruggezet;
    if (const QString oudBestand = Init::Pad_Van_Administratie(h.oud); origineel.isEmpty() && isBestand(oudBestand)) {
        // Back under the old number already (a recovery cut off after it
        // put it back), or something else stands there.
        const Bestandsslot oud(oudBestand);
        if (oud.bezet)
            return uitkomst << kopieNietWeg(inGebruik);
        const Herkomst herkomstOud = herkomst(oud, h.teken, h.teken.oud, true);
        if (herkomstOud == Herkomst::Ongewijzigd || herkomstOud == Herkomst::Gewijzigd)
            origineel = oudBestand;
    }
    if (origineel.isEmpty() || !isBestand(origineel))
        return uitkomst << bewaard(QStringLiteral("Het hernummeren van administratie %1 naar nummer %2 is onderbroken. "
                                                  "Het bestand %3, de kopie van de administratie onder nummer %2, "
                                                  "blijft staan: het programma kan niet nagaan of het bestand onder "
                                                  "nummer %4 alles bevat wat de kopie bevat. ")
                                       .arg(naam)
                                       .arg(h.nieuw)
                                       .arg(getoond(nieuwBestand))
                                       .arg(h.oud) +
                                   watDeGebruikerKanDoen());
    if (teruggezet.isEmpty())
        uitkomst << gedaan(onderbrokenHernummeren(h));
    if (kopie == Herkomst::Gewijzigd)
        return uitkomst << bewaard(QStringLiteral("Het bestand %1, de kopie van administratie %2 onder nummer %3, is "
                                                  "na het hernummeren nog gewijzigd en is daarom bewaard; de "
                                                  "administratie staat in het bestand %4.")
                                       .arg(getoond(nieuwBestand), naam)
                                       .arg(h.nieuw)
                                       .arg(getoond(origineel)));
    if (const int fout = verwijderen(vast, nieuwBestand); fout != 0)
        uitkomst << kopieNietWeg(Schijf::Reden(fout));
    return uitkomst;
}

// Undoes the renumbering: the original back or kept first, then, unless
// the new number is another administration's (kopieWeg false), the copy.
Uitkomst hernummeringTerugdraaien(const Hernummeringswerk& h, bool kopieWeg, bool oudBewaren = false)
{
    QString teruggezet;
    Uitkomst uitkomst = origineelTerug(h, oudBewaren, teruggezet);
    if (!kopieWeg || uitkomst.heeft(Stap::Soort::Over))
        return uitkomst;
    return uitkomst << kopieVerwijderen(h, teruggezet);
}

// Finishes the renumbering: the old file goes while it is the copy's
// original and unchanged since, and is kept under a name of its own
// otherwise.
Uitkomst hernummeringVoltooien(const Hernummeringswerk& h)
{
    Uitkomst uitkomst;
    const QString apart = Hernummerd(h.oud, h.nieuw);
    const std::optional<QString> al = eerderBewaard(h.teken, apart);
    // The old file is aside once its copy stood. Under its own name it
    // went already, or never moved in an older version's renumbering,
    // whose mark knows no identity: what stands there is left alone.
    const QString oudeNaam = al.value_or(apart);
    if (!isBestand(oudeNaam))
        return uitkomst;
    const QString naam = naamVan(h.nieuw);
    const QString nieuwBestand = getoond(Init::Pad_Van_Administratie(h.nieuw));
    const QString afgemaakt =
        QStringLiteral("Het hernummeren van administratie %1 naar nummer %2 is afgemaakt").arg(naam).arg(h.nieuw);
    const auto nietWeg = [&](const QString& reden) {
        return over(afgemaakt + QStringLiteral(", maar het oude bestand kan nu niet worden verwijderd: %1").arg(reden));
    };
    // Held while it goes or moves, so that no other copy moves it meanwhile.
    Bestandsslot vast(oudeNaam);
    if (vast.bezet)
        return uitkomst << nietWeg(inGebruik);
    if (vast.weg)
        return uitkomst;
    const Herkomst oudeBestand = herkomst(vast, h.teken, h.teken.oud, true);
    if (!al && oudeBestand == Herkomst::Ongewijzigd) {
        if (const int fout = verwijderen(vast, apart); fout != 0)
            return uitkomst << nietWeg(Schijf::Reden(fout));
        Testpunt::Bereikt("hernummeren: oud bestand verwijderd");
        return uitkomst;
    }
    int fout = 0;
    const QString bewaardAls = al ? *al : bewaren(apart, h.oud, h.werkteken, fout);
    if (bewaardAls.isEmpty())
        return uitkomst << over(afgemaakt + QStringLiteral(", maar het oude bestand kan nu niet worden bewaard: %1")
                                                .arg(Bestandsnaam::Reden(fout, apart)));
    Testpunt::Bereikt("hernummeren: oud bestand bewaard");
    // Only this work puts a file under the old file's name aside, so it is
    // never another's: it changed, or the program cannot tell.
    const QString waarom = oudeBestand == Herkomst::Gewijzigd ? QStringLiteral("is na het kopiëren nog gewijzigd")
                                                              : QStringLiteral("is na het kopiëren mogelijk nog gewijzigd");
    return uitkomst << bewaard(afgemaakt + QStringLiteral(". Het oude bestand %1 en is bewaard als %2; de "
                                                          "administratie staat nu in het bestand %3. ")
                                               .arg(waarom, getoond(bewaardAls), nieuwBestand) +
                               watDeGebruikerKanDoen());
}

// An old file put aside by a renumbering whose mark is gone (an older
// version kept it so without a word): kept under a name of its own, so
// that it no longer stands in the way of a renumbering of that number.
Uitkomst achtergelatenBewaren(int oud, int nieuw)
{
    Uitkomst uitkomst;
    const QString apart = Hernummerd(oud, nieuw);
    if (!isBestand(apart))
        return uitkomst;
    const Bestandsslot vast(apart);
    if (vast.bezet || vast.weg)
        return uitkomst;
    int fout = 0;
    const QString bewaardAls = bewaren(apart, oud, nullptr, fout);
    if (bewaardAls.isEmpty())
        return uitkomst;
    return uitkomst << bewaard(QStringLiteral("Het oude bestand van een eerder hernummeren van nummer %1 naar nummer "
                                              "%2 is bewaard als %3. ")
                                   .arg(oud)
                                   .arg(nieuw)
                                   .arg(getoond(bewaardAls)) +
                               watDeGebruikerKanDoen());
}

Uitkomst hernummeringAfhandelen(const Hernummeringswerk& h)
{
    // Done: finished, whatever the list says later.
    if (gedaan({Soort::Hernummering, h.oud, h.nieuw}, h.teken)) {
        // Recorded, so that a start cut off before the user saw what this
        // one keeps still finishes it, also when another administration
        // takes the old number meanwhile. A disk that refuses it stops
        // nothing now: the list says the work is done.
        if (h.werkteken && !h.teken.klaar) {
            int fout = 0;
            h.werkteken->Aanvullen("klaar\n", fout);
        }
        return hernummeringVoltooien(h);
    }
    // A list that was lost gets the old file back under its number, to be
    // listed again from there, and the copy goes while it holds nothing
    // else.
    if (lijstVerloren())
        return hernummeringTerugdraaien(h, true);
    // Not done: the old file comes back. Where the main database lists the
    // new number too (another administration), the file there is that one.
    if (genoemd(h.oud))
        return hernummeringTerugdraaien(h, !genoemd(h.nieuw));
    // Neither number is listed (deleted at another workplace meanwhile): an
    // old file put aside is kept under a name of its own, out of the way,
    // and the copy goes, as the kept file holds what it holds.
    return hernummeringTerugdraaien(h, true, true);
}

// --- Recovering one piece of work -----------------------------------------

// The administration the work is on, by its name where it has one.
QString werkNaam(const Naam& werknaam, const Teken& teken)
{
    if (werknaam.soort == Soort::Aanmaak)
        return naamVan(werknaam.nummer, teken.naam);
    return hernummerdeNaam(werknaam.nummer, werknaam.naar);
}

// The work, in words: "het aanmaken van …", "het hernummeren van …".
QString werkOmschrijving(const Naam& werknaam, const Teken& teken)
{
    if (werknaam.soort == Soort::Aanmaak)
        return QStringLiteral("het aanmaken van administratie %1").arg(werkNaam(werknaam, teken));
    return QStringLiteral("het hernummeren van administratie %1 naar nummer %2")
        .arg(werkNaam(werknaam, teken))
        .arg(werknaam.naar);
}

// Why the mark pad could not be opened, in words.
QString tekenReden(const QString& pad, int fout)
{
    struct stat info{};
    if (::lstat(naam(pad).constData(), &info) == 0) {
        if (S_ISLNK(info.st_mode))
            return QStringLiteral("er staat een koppeling met die naam.");
        if (S_ISDIR(info.st_mode))
            return Schijf::Reden(EISDIR);
        if (!S_ISREG(info.st_mode))
            return QStringLiteral("er staat iets anders dan een bestand met die naam.");
    }
    return Schijf::Reden(fout, Schijf::Handeling::Lezen);
}

// Finishes or undoes the work whose mark werknaam names, as its content
// teken says; werkteken is the mark when this copy holds it, none when it
// cannot be read.
Uitkomst werkAfhandelen(const Naam& werknaam, const Teken& teken, Werkteken* werkteken)
{
    if (werknaam.soort == Soort::Aanmaak)
        return aanmaakAfhandelen(teken, werknaam.nummer);
    return hernummeringAfhandelen({teken, werkteken, werknaam.nummer, werknaam.naar});
}

// Removes the held mark, and lets go of it either way; the system's error
// code when it stays.
int tekenVerwijderen(Werkteken& teken)
{
    int fout = 0;
    if (!teken.Verwijderen(fout))
        teken.Loslaten();
    return fout;
}

// The end of a piece of work whose mark this copy holds: the mark goes
// unless something could not be done, or a file was kept that the user is
// still to be told of (then it is left held for the caller: true). A mark
// that the disk will not remove stays without a word at the start (the
// work is done), and is told otherwise, as it would stop new work.
bool tekenWeg(Werkteken& teken, Uitkomst& uitkomst, const QString& naam, bool start)
{
    if (uitkomst.heeft(Stap::Soort::Over)) {
        teken.Loslaten();
        return false;
    }
    if (uitkomst.heeft(Stap::Soort::Bewaard))
        return true;
    if (const int fout = tekenVerwijderen(teken); fout != 0) {
        if (!start)
            uitkomst << Stap{Stap::Soort::Over,
                             QStringLiteral("Het werk aan administratie %1 is afgerond, maar het programma kan zijn "
                                            "aantekening daarvan in de map %2 niet verwijderen: %3")
                                 .arg(naam, getoond(Init::Map_Administraties), Schijf::Reden(fout))};
    }
    return false;
}

// Removes the held marks whose kept files the user was told of now.
void gemeldeTekensWeg(std::vector<std::unique_ptr<Werkteken>>& tekens)
{
    for (const std::unique_ptr<Werkteken>& teken : tekens)
        tekenVerwijderen(*teken);
    tekens.clear();
}

// The new administration or renumbering whose mark werknaam names: held,
// read and recovered. A mark that waits until the user saw a kept file is
// added to teMelden. None when another copy holds it, or it went.
std::optional<Uitkomst> metTekenHerstellen(const Naam& werknaam, bool start,
                                           std::vector<std::unique_ptr<Werkteken>>& teMelden)
{
    const QString pad = padVan(werknaam);
    auto teken = std::make_unique<Werkteken>(pad);
    Uitkomst uitkomst;
    switch (teken->Vasthouden()) {
    case Werkteken::Houvast::Vast:
        break;
    case Werkteken::Houvast::Weg:
    case Werkteken::Houvast::Bezet:
        // Work that another copy still holds is left to it.
        return std::nullopt;
    case Werkteken::Houvast::Mislukt: {
        // A mark that cannot be opened identifies nothing: what it keeps
        // aside is handled without it and named.
        const Teken leeg;
        return uitkomst << over(QStringLiteral("Het programma kan zijn aantekening %1 van %2 niet lezen: %3")
                                    .arg(getoond(pad), werkOmschrijving(werknaam, leeg),
                                         tekenReden(pad, teken->Reden())))
                        << werkAfhandelen(werknaam, leeg, nullptr);
    }
    }
    const Teken inhoud = tekenLezen(teken->Inhoud(), werknaam.soort == Soort::Hernummering);
    if (inhoud.beschadigd)
        uitkomst << bewaard(QStringLiteral("De aantekening %1 van %2 is beschadigd; het programma kan daaruit niet "
                                           "opmaken welke bestanden van dat werk zijn.")
                                .arg(getoond(pad), werkOmschrijving(werknaam, inhoud)));
    uitkomst << werkAfhandelen(werknaam, inhoud, teken.get());
    if (tekenWeg(*teken, uitkomst, werkNaam(werknaam, inhoud), start))
        teMelden.push_back(std::move(teken));
    return uitkomst;
}

// The work in the folder of the administrations that was cut off, for
// number n, or for every number when n is 0.
QStringList herstellen(int nummer, bool start, const Melden& melden)
{
    QStringList teksten;
    std::vector<std::unique_ptr<Werkteken>> teMelden;
    for (const Naam& werknaam : werkIn(nummer)) {
        try {
            Uitkomst uitkomst;
            switch (werknaam.soort) {
            case Soort::Verwijdering:
                uitkomst = verwijderingAfhandelen(werknaam.nummer, false);
                break;
            case Soort::Hernummerd:
                // Without its mark: an older version's, kept out of the way.
                if (!bestaat(Hernummering(werknaam.nummer, werknaam.naar)))
                    uitkomst = achtergelatenBewaren(werknaam.nummer, werknaam.naar);
                break;
            case Soort::Aanmaak:
            case Soort::Hernummering:
                if (std::optional<Uitkomst> werk = metTekenHerstellen(werknaam, start, teMelden))
                    uitkomst = *werk;
                break;
            }
            teksten << uitkomst.teksten(start);
        } catch (const DatabaseFout&) {
            // The main database could not be read: the work stays as it is
            // for the next attempt, and the failure shows where the program
            // reads it next.
        }
    }
    if (melden && !teksten.isEmpty())
        melden(teksten);
    gemeldeTekensWeg(teMelden);
    return teksten;
}

}  // namespace

QString Apart(int nummer)
{
    return padVan({Soort::Verwijdering, nummer});
}

QString Hernummering(int oud, int nieuw)
{
    return padVan({Soort::Hernummering, oud, nieuw});
}

QString Hernummerd(int oud, int nieuw)
{
    return padVan({Soort::Hernummerd, oud, nieuw});
}

QString Aanmaak(int nummer)
{
    return padVan({Soort::Aanmaak, nummer});
}

bool Is_Teken(const QString& naam)
{
    const std::optional<Naam> werknaam = naamLezen(naam);
    return werknaam && (werknaam->soort == Soort::Aanmaak || werknaam->soort == Soort::Hernummering);
}

// --- Werk -----------------------------------------------------------------

struct Werk::Gegevens {
    bool aanmaak = false;
    int oud = 0;
    int nieuw = 0;  // the number of a new administration too
    Teken teken;
    std::unique_ptr<Werkteken> werkteken;
    bool begonnen = false;
};

Werk::Werk() : d_(std::make_unique<Gegevens>())
{
    d_->teken.werk = QUuid::createUuid().toString(QUuid::Id128);
}

Werk::Werk(Werk&&) noexcept = default;
Werk::~Werk() = default;

Werk Werk::Aanmaak(int nummer, const QString& naam)
{
    Werk werk;
    werk.d_->aanmaak = true;
    werk.d_->nieuw = nummer;
    werk.d_->teken.naam = naam;
    werk.d_->werkteken = std::make_unique<Werkteken>(Onderbroken::Aanmaak(nummer));
    return werk;
}

Werk Werk::Hernummering(int oud, int nieuw)
{
    Werk werk;
    werk.d_->oud = oud;
    werk.d_->nieuw = nieuw;
    werk.d_->werkteken = std::make_unique<Werkteken>(Onderbroken::Hernummering(oud, nieuw));
    return werk;
}

void Werk::Merken(const Database& db) const
{
    merken(db, d_->teken.werk);
}

void Werk::Beginnen(const QString& kopie, const Database* oud)
{
    Teken& teken = d_->teken;
    {
        Database db(QStringLiteral("onderbroken_stand"));
        db.openenAlleenLezen(kopie);
        teken.nieuw = Databasebestand::Stand_Van(db);
        db.sluiten();
    }
    if (oud)
        teken.oud = Databasebestand::Stand_Van(*oud);
    const QString nieuwBestand = Init::Pad_Van_Administratie(d_->nieuw);
    QString fout;
    switch (d_->werkteken->Zetten(tekenTekst(teken), nieuwBestand, fout)) {
    case Werkteken::Uitkomst::Gezet:
        d_->begonnen = true;
        return;
    case Werkteken::Uitkomst::Mislukt:
        throw DatabaseFout(fout);
    case Werkteken::Uitkomst::Bezet: {
        const QString bezig = Bezig(d_->nieuw);
        throw DatabaseFout(bezig.isEmpty() ? QStringLiteral("Op een andere werkplek wordt nu aan administratie %1 "
                                                            "gewerkt.")
                                                 .arg(naamVan(d_->oud))
                                           : bezig);
    }
    case Werkteken::Uitkomst::Staat_Er:
        break;
    }
    throw DatabaseFout(QStringLiteral("Eerder werk aan nummer %1 is nog niet afgerond en kan nu niet worden "
                                      "afgerond. Probeer het later opnieuw.")
                           .arg(d_->nieuw));
}

void Werk::Plaatsen(const QString& kopie) const
{
    try {
        Databasebestand::Plaatsen_Zonder_Vervangen(kopie, Init::Pad_Van_Administratie(d_->nieuw));
    } catch (const DatabaseFout&) {
        // The other's work placed its file first and holds it still: what
        // it does is what the user needs to know, not which file stands.
        if (const QString bezig = Bezig(d_->nieuw, d_->werkteken->pad()); !bezig.isEmpty())
            throw DatabaseFout(bezig);
        throw;
    }
}

void Werk::Gedaan()
{
    d_->teken.klaar = true;
    // Without it, a start that finds the main database's list lost takes
    // the work for undone, and puts the old file back beside the copy: no
    // file is lost either way, so a disk that refuses it stops nothing.
    int fout = 0;
    if (d_->begonnen)
        d_->werkteken->Aanvullen("klaar\n", fout);
}

QString Werk::Beeindigen()
{
    if (!d_->begonnen)
        return QString();
    d_->begonnen = false;
    const Naam werknaam = d_->aanmaak ? Naam{Soort::Aanmaak, d_->nieuw} : Naam{Soort::Hernummering, d_->oud, d_->nieuw};
    try {
        Uitkomst uitkomst = werkAfhandelen(werknaam, d_->teken, d_->werkteken.get());
        tekenWeg(*d_->werkteken, uitkomst, werkNaam(werknaam, d_->teken), false);
        return uitkomst.teksten(false).join(QLatin1Char('\n'));
    } catch (const DatabaseFout& fout) {
        d_->werkteken->Loslaten();
        return fout.melding() + QStringLiteral("\nHet werk wordt bij de volgende start afgemaakt of teruggedraaid.");
    }
}

void Werk::Gemeld()
{
    if (d_->werkteken->Vast())
        tekenVerwijderen(*d_->werkteken);
}

QString Verwijdering_Terugzetten(int nummer)
{
    try {
        return verwijderingAfhandelen(nummer, true).teksten(false).join(QLatin1Char('\n'));
    } catch (const DatabaseFout& fout) {
        return fout.melding();
    }
}

QStringList Herstellen(const Melden& melden)
{
    return herstellen(0, true, melden);
}

QStringList Herstellen(int nummer, const Melden& melden)
{
    return herstellen(nummer, false, melden);
}

bool Staat_Apart(int nummer)
{
    for (const Naam& werknaam : werkIn(nummer)) {
        if (werknaam.nummer == nummer &&
            (werknaam.soort == Soort::Verwijdering || werknaam.soort == Soort::Hernummerd) &&
            isBestand(padVan(werknaam)))
            return true;
    }
    return false;
}

QString Bezig(int nummer, const QString& eigen)
{
    for (const Naam& werknaam : werkIn(nummer)) {
        const QString pad = padVan(werknaam);
        if (pad == eigen)
            continue;
        switch (werknaam.soort) {
        case Soort::Aanmaak:
        case Soort::Hernummering: {
            if (!Werkteken::Gehouden(pad))
                break;
            // Read, not held: what the other's mark says. Work that is done
            // is finished; its mark may wait until a user saw a kept file.
            QFile bestand(pad);
            const Teken teken = bestand.open(QIODevice::ReadOnly)
                                    ? tekenLezen(bestand.readAll(), werknaam.soort == Soort::Hernummering)
                                    : Teken();
            if (gedaan(werknaam, teken))
                break;
            if (werknaam.soort == Soort::Aanmaak)
                return QStringLiteral("Op een andere werkplek wordt nu administratie %1 aangemaakt met nummer %2.")
                    .arg(werkNaam(werknaam, teken))
                    .arg(nummer);
            return QStringLiteral("Op een andere werkplek wordt nu administratie %1 hernummerd naar nummer %2.")
                .arg(werkNaam(werknaam, teken))
                .arg(werknaam.naar);
        }
        case Soort::Verwijdering:
            if (isBestand(pad) && Bestandsslot(pad).bezet)
                return QStringLiteral("Op een andere werkplek wordt nu administratie %1 verwijderd.")
                    .arg(naamVan(nummer));
            break;
        case Soort::Hernummerd:
            break;
        }
    }
    return QString();
}

}  // namespace Onderbroken
