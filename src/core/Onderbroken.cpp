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

#include <cerrno>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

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
// go on from there, so the file keeps its own name. True when werknaam went.
bool tweedeNaamOpruimen(const QString& werknaam, const QString& bestand)
{
    return zelfdeBestand(werknaam, bestand) && ::unlink(naam(werknaam).constData()) == 0;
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
// file the work made, "naam" with the name of a new administration, and
// "klaar" once the main database lists the work. A mark of an older
// version has no identity: none of its files is known as the work's.
struct Teken {
    QString werk;
    std::optional<Stand> oud;
    std::optional<Stand> nieuw;
    QString naam;
    bool klaar = false;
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
        tekst += "naam " + teken.naam.toUtf8() + '\n';
    return tekst;
}

// A line that a kill cut off while it was written is no line: only whole
// lines count.
Teken tekenLezen(const QByteArray& inhoud)
{
    Teken teken;
    QList<QByteArray> regels = inhoud.split('\n');
    regels.removeLast();
    for (const QByteArray& regel : regels) {
        const qsizetype spatie = regel.indexOf(' ');
        const QByteArray sleutel = spatie < 0 ? regel : regel.left(spatie);
        const QByteArray rest = spatie < 0 ? QByteArray() : regel.mid(spatie + 1);
        if (sleutel == "werk") {
            teken.werk = QString::fromLatin1(rest);
        } else if (sleutel == "naam") {
            teken.naam = QString::fromUtf8(rest);
        } else if (sleutel == "klaar") {
            teken.klaar = true;
        } else if (sleutel == "oud" || sleutel == "nieuw") {
            const QList<QByteArray> delen = rest.split(' ');
            bool goed = delen.size() == 3;
            Stand stand;
            if (goed)
                stand = {delen[0].toLongLong(&goed), delen[1].toLongLong(), delen[2].toUInt()};
            if (goed)
                (sleutel == "oud" ? teken.oud : teken.nieuw) = stand;
        }
    }
    return teken;
}

// --- Steps ----------------------------------------------------------------

// What one step of a recovery came to, in the words the user reads; the
// step that succeeded or failed sets them.
struct Stap {
    enum class Soort {
        Gedaan,   // work the user asked for was undone (told at the start)
        Bewaard,  // a file was kept because it holds work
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
    bool over() const
    {
        return std::any_of(stappen.cbegin(), stappen.cend(),
                           [](const Stap& stap) { return stap.soort == Stap::Soort::Over; });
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

// A file held for a step against every other connection: the hold, or why
// there is none.
struct Greep {
    explicit Greep(const QString& pad)
    {
        try {
            slot.emplace(pad);
        } catch (const DatabaseFout& fout) {
            bezet = fout.storing() == DatabaseFout::Storing::Bezet;
        }
    }
    std::optional<Databasebestand::Slot> slot;  // none for no sound database
    bool bezet = false;                         // another workplace holds it
};

// Whether the held file is the work's own (it carries its identity) and
// still stands as the work left it.
enum class Herkomst { Ander, Gewijzigd, Ongewijzigd };

Herkomst herkomst(const Greep& greep, const Teken& teken, const std::optional<Stand>& toen)
{
    if (!greep.slot || teken.werk.isEmpty() || werkVan(greep.slot->db()) != teken.werk)
        return Herkomst::Ander;
    return toen && Databasebestand::Stand_Van(greep.slot->db()) == toen ? Herkomst::Ongewijzigd
                                                                        : Herkomst::Gewijzigd;
}

// Removes the held file pad with its companions, then lets it go. The
// system's error code when it stays.
int verwijderen(Greep& greep, const QString& pad)
{
    int fout = 0;
    Databasebestand::Verwijderen(pad, &fout);
    greep.slot.reset();
    return fout;
}

// The file apart back under its name bestand where nothing stands; its
// journals, which belong to nothing while it is away, go first (SQLite
// would play them back onto it). The system's error code when it cannot.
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

// A free name of its own for an old file of administration n that is
// kept, in the folder of the administrations: never one the program looks
// for when it works on a number.
QString bewaardeNaam(int nummer, int volgnummer)
{
    QString naam = QStringLiteral("%1_bewaard_%2").arg(nummer, 8, 10, QLatin1Char('0'))
                       .arg(Init::Nu().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    if (volgnummer > 1)
        naam += QStringLiteral("_%1").arg(volgnummer);
    return QDir(Init::Map_Administraties).filePath(naam + QStringLiteral(".mdb"));
}

// Gives the old file pad of administration n a name of its own; the name
// it got, or "" with the system's error code in fout.
QString bewaren(const QString& pad, int nummer, int& fout)
{
    for (int volgnummer = 1; volgnummer <= 100; ++volgnummer) {
        const QString doel = bewaardeNaam(nummer, volgnummer);
        if (Bestandsnaam::Hernoemen(pad, doel, Bestandsnaam::Vervangen::Nee, fout)) {
            Schijf::Pad_Vastleggen(Init::Map_Administraties, fout);
            fout = 0;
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

// --- A new administration -------------------------------------------------

Uitkomst aanmaakAfmaken(const Teken& teken, int nummer)
{
    Uitkomst uitkomst;
    // After the row the work is done: only the mark goes.
    if (!lijstVerloren() && genoemd(nummer))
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
    Greep greep(bestand);
    if (greep.bezet)
        return uitkomst << nietWeg(inGebruik);
    switch (herkomst(greep, teken, teken.nieuw)) {
    case Herkomst::Ander:
        // Not the file this work made: another's, left alone.
        return uitkomst;
    case Herkomst::Gewijzigd:
        return uitkomst << gedaan(onderbroken)
                        << bewaard(QStringLiteral("Het bestand %1 van de nieuwe administratie %2 is na het aanmaken "
                                                  "nog gewijzigd en is daarom bewaard.")
                                       .arg(getoond(bestand), naam));
    case Herkomst::Ongewijzigd:
        break;
    }
    if (const int fout = verwijderen(greep, bestand); fout != 0)
        return uitkomst << nietWeg(Schijf::Reden(fout));
    return uitkomst << gedaan(onderbroken);
}

// --- A delete -------------------------------------------------------------

// eigen: the caller's own delete, which let go of the file just now; a
// hold of another workplace is then one that reads it.
Uitkomst verwijderingAfmaken(int nummer, bool eigen)
{
    Uitkomst uitkomst;
    const QString apart = Apart(nummer);
    const QString bestand = Init::Pad_Van_Administratie(nummer);
    const auto onderbroken = [nummer] {
        return QStringLiteral("Het verwijderen van administratie %1 is onderbroken; de administratie is niet "
                              "verwijderd.")
            .arg(naamVan(nummer));
    };
    if (tweedeNaamOpruimen(apart, bestand))
        return uitkomst << gedaan(onderbroken());
    if (!isBestand(apart))
        return uitkomst;
    Greep greep(apart);
    const bool rijenWeg = !lijstVerloren() && !genoemd(nummer);
    if (greep.bezet) {
        // The delete that put it aside may still run elsewhere: left for
        // now, unless it is the caller's own.
        if (eigen)
            uitkomst << over(QStringLiteral("Het bestand van administratie %1 kan nu niet worden teruggezet als %2: %3")
                                 .arg(naamVan(nummer), getoond(bestand), inGebruik));
        return uitkomst;
    }
    if (rijenWeg) {
        // The rows went: the delete was done but for its file.
        if (const int fout = verwijderen(greep, apart); fout != 0)
            uitkomst << over(QStringLiteral("Het verwijderen van administratie %1 is afgemaakt, maar het bestand van "
                                            "de administratie kan nu niet worden verwijderd: %2")
                                 .arg(QString::number(nummer), Schijf::Reden(fout)));
        return uitkomst;
    }
    // The rows stayed: the file goes back, and the user may delete it
    // again. A file that stands under its name meanwhile is never replaced.
    greep.slot.reset();
    if (const int fout = terugzetten(apart, bestand); fout != 0)
        return uitkomst << over(QStringLiteral("Het verwijderen van administratie %1 is onderbroken, maar het bestand "
                                               "van de administratie kan nu niet worden teruggezet als %2: %3")
                                    .arg(naamVan(nummer), getoond(bestand), Bestandsnaam::Reden(fout, bestand)));
    return uitkomst << gedaan(onderbroken());
}

// --- A renumbering --------------------------------------------------------

// Undoes the renumbering of oud to nieuw: the old file back first, then the
// copy under the new number goes while it is the work's and unchanged.
Uitkomst hernummeringTerugdraaien(const Teken& teken, int oud, int nieuw, bool kopieWeg)
{
    Uitkomst uitkomst;
    const QString oudBestand = Init::Pad_Van_Administratie(oud);
    const QString apart = Hernummerd(oud, nieuw);
    const QString nieuwBestand = Init::Pad_Van_Administratie(nieuw);
    const QString naam = naamVan(oud);
    const QString onderbroken =
        QStringLiteral("Het hernummeren van administratie %1 naar nummer %2 is onderbroken; de administratie heeft nog "
                       "nummer %3.")
            .arg(naam)
            .arg(nieuw)
            .arg(oud);
    const auto nietTerug = [&](const QString& reden) {
        return over(QStringLiteral("Het hernummeren van administratie %1 naar nummer %2 is onderbroken, maar het "
                                   "bestand van de administratie kan nu niet worden teruggezet als %3: %4")
                        .arg(naam)
                        .arg(nieuw)
                        .arg(getoond(oudBestand), reden));
    };
    bool teruggezet = false;
    if (isBestand(apart)) {
        if (Greep(apart).bezet)
            return uitkomst << nietTerug(inGebruik);
        int fout = 0;
        if (bestaat(oudBestand)) {
            // Something else stands under the old number: the old file is
            // kept under a name of its own.
            const QString bewaardAls = bewaren(apart, oud, fout);
            if (bewaardAls.isEmpty())
                return uitkomst << nietTerug(Bestandsnaam::Reden(fout, oudBestand));
            return uitkomst << bewaard(QStringLiteral("Het hernummeren van administratie %1 naar nummer %2 is "
                                                      "onderbroken. Onder nummer %3 staat intussen een ander bestand; "
                                                      "het bestand van de administratie is bewaard als %4.")
                                           .arg(naam)
                                           .arg(nieuw)
                                           .arg(oud)
                                           .arg(getoond(bewaardAls)));
        }
        if ((fout = terugzetten(apart, oudBestand)) != 0)
            return uitkomst << nietTerug(Bestandsnaam::Reden(fout, oudBestand));
        teruggezet = true;
    }
    // The copy goes only while the old file stands: it is the books
    // otherwise.
    if (!kopieWeg || !isBestand(oudBestand) || !isBestand(nieuwBestand))
        return teruggezet ? uitkomst << gedaan(onderbroken) : uitkomst;
    const auto kopieNietWeg = [&](const QString& reden) {
        return over(QStringLiteral("De kopie van administratie %1 onder nummer %2 (%3) kan nu niet worden "
                                   "verwijderd: %4")
                        .arg(naam)
                        .arg(nieuw)
                        .arg(getoond(nieuwBestand), reden));
    };
    Greep greep(nieuwBestand);
    if (greep.bezet)
        return uitkomst << kopieNietWeg(inGebruik);
    const Herkomst kopie = herkomst(greep, teken, teken.nieuw);
    if (kopie == Herkomst::Ander)
        return teruggezet ? uitkomst << gedaan(onderbroken) : uitkomst;
    uitkomst << gedaan(onderbroken);
    if (kopie == Herkomst::Gewijzigd)
        return uitkomst << bewaard(QStringLiteral("Het bestand %1, de kopie van administratie %2 onder nummer %3, is "
                                                  "na het hernummeren nog gewijzigd en is daarom bewaard; de "
                                                  "administratie staat in het bestand %4.")
                                       .arg(getoond(nieuwBestand), naam)
                                       .arg(nieuw)
                                       .arg(getoond(oudBestand)));
    if (const int fout = verwijderen(greep, nieuwBestand); fout != 0)
        uitkomst << kopieNietWeg(Schijf::Reden(fout));
    return uitkomst;
}

// Finishes the renumbering of oud to nieuw: the old file goes while it is
// the copy's original and unchanged since, and is kept under a name of its
// own otherwise.
Uitkomst hernummeringAfmaken(const Teken& teken, int oud, int nieuw)
{
    Uitkomst uitkomst;
    const QString apart = Hernummerd(oud, nieuw);
    // The old file is aside once its copy stood. Under its own name it
    // went already, or never moved in an older version's renumbering,
    // whose mark knows no identity: what stands there is left alone.
    if (!isBestand(apart))
        return uitkomst;
    const QString naam = naamVan(nieuw);
    const QString nieuwBestand = getoond(Init::Pad_Van_Administratie(nieuw));
    const QString afgemaakt =
        QStringLiteral("Het hernummeren van administratie %1 naar nummer %2 is afgemaakt").arg(naam).arg(nieuw);
    const auto nietWeg = [&](const QString& reden) {
        return over(afgemaakt + QStringLiteral(", maar het oude bestand kan nu niet worden verwijderd: %1").arg(reden));
    };
    Greep greep(apart);
    if (greep.bezet)
        return uitkomst << nietWeg(inGebruik);
    const Herkomst oudeBestand = herkomst(greep, teken, teken.oud);
    if (oudeBestand == Herkomst::Ongewijzigd) {
        if (const int fout = verwijderen(greep, apart); fout != 0)
            return uitkomst << nietWeg(Schijf::Reden(fout));
        Testpunt::Bereikt("hernummeren: oud bestand verwijderd");
        return uitkomst;
    }
    greep.slot.reset();
    int fout = 0;
    const QString bewaardAls = bewaren(apart, oud, fout);
    if (bewaardAls.isEmpty())
        return uitkomst << over(afgemaakt + QStringLiteral(", maar het oude bestand kan nu niet worden bewaard: %1")
                                                .arg(Bestandsnaam::Reden(fout, apart)));
    const QString waarom = oudeBestand == Herkomst::Gewijzigd ? QStringLiteral("is na het kopiëren nog gewijzigd")
                           : teken.werk.isEmpty() ? QStringLiteral("is na het kopiëren mogelijk nog gewijzigd")
                                                  : QStringLiteral("is niet het bestand waarvan de kopie is gemaakt");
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
    if (Greep(apart).bezet)
        return uitkomst;
    int fout = 0;
    const QString bewaardAls = bewaren(apart, oud, fout);
    if (bewaardAls.isEmpty())
        return uitkomst;
    return uitkomst << bewaard(QStringLiteral("Het oude bestand van een eerder hernummeren van nummer %1 naar nummer "
                                              "%2 is bewaard als %3. ")
                                   .arg(oud)
                                   .arg(nieuw)
                                   .arg(getoond(bewaardAls)) +
                               watDeGebruikerKanDoen());
}

Uitkomst hernummeringAfhandelen(const Teken& teken, int oud, int nieuw)
{
    const QString oudBestand = Init::Pad_Van_Administratie(oud);
    tweedeNaamOpruimen(Hernummerd(oud, nieuw), oudBestand);
    if (lijstVerloren()) {
        // The mark says whether the main database had listed the new
        // number: then the user was told that the renumbering succeeded.
        // Otherwise the old file comes back under its number, to be listed
        // again from there, and the copy goes while it holds nothing else.
        return teken.klaar ? hernummeringAfmaken(teken, oud, nieuw)
                           : hernummeringTerugdraaien(teken, oud, nieuw, true);
    }
    const bool oudGenoemd = genoemd(oud);
    const bool nieuwGenoemd = genoemd(nieuw);
    if (nieuwGenoemd && !oudGenoemd)
        return hernummeringAfmaken(teken, oud, nieuw);
    // Not done: the old file comes back. Where the main database lists the
    // new number too (another administration), the file there is that one.
    if (oudGenoemd)
        return hernummeringTerugdraaien(teken, oud, nieuw, !nieuwGenoemd);
    // Neither number is listed: an old file put aside is kept under a
    // name of its own, out of the way.
    return isBestand(Hernummerd(oud, nieuw)) ? achtergelatenBewaren(oud, nieuw) : Uitkomst();
}

// The end of a piece of work whose mark this copy holds: the mark goes
// unless something could not be done. A mark that the disk will not
// remove stays without a word at the start (the work is done), and is
// told before new work, which it would stop.
void tekenWeg(Werkteken& teken, Uitkomst& uitkomst, const QString& naam, bool start)
{
    if (uitkomst.over()) {
        teken.Loslaten();
        return;
    }
    if (int fout = 0; !teken.Verwijderen(fout)) {
        teken.Loslaten();
        if (!start)
            uitkomst << Stap{Stap::Soort::Over,
                             QStringLiteral("Het werk aan administratie %1 is afgerond, maar het programma kan zijn "
                                            "aantekening daarvan in de map %2 niet verwijderen: %3")
                                 .arg(naam, getoond(Init::Map_Administraties), Schijf::Reden(fout))};
    }
}

// Finishes or undoes the new administration nieuw or the renumbering of
// oud to nieuw whose mark teken this copy holds, as the mark's inhoud says,
// and ends the mark.
Uitkomst werkAfmaken(Werkteken& teken, const Teken& inhoud, bool aanmaak, int oud, int nieuw, bool start)
{
    Uitkomst uitkomst = aanmaak ? aanmaakAfmaken(inhoud, nieuw) : hernummeringAfhandelen(inhoud, oud, nieuw);
    tekenWeg(teken, uitkomst, naamVan(nieuw, aanmaak ? inhoud.naam : naamVan(oud)), start);
    return uitkomst;
}

const QRegularExpression& werkvorm()
{
    static const QRegularExpression vorm(QStringLiteral(
        "^([0-9]{8})\\.mdb(?:(\\.verwijderd)|\\.hernummering-([0-9]{8})|\\.hernummerd-([0-9]{8})|(\\.aanmaak))$"));
    return vorm;
}

// The work in the folder of the administrations that was cut off, for
// number n, or for every number when n is 0.
QStringList afmaken(int nummer, bool start)
{
    const QDir map(Init::Map_Administraties);
    const QStringList patronen{QStringLiteral("*.mdb.aanmaak"), QStringLiteral("*.mdb.verwijderd"),
                               QStringLiteral("*.mdb.hernummering-*"), QStringLiteral("*.mdb.hernummerd-*")};
    QStringList gemeld;
    for (const QString& bestandsnaam : map.entryList(patronen, QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch deel = werkvorm().match(bestandsnaam);
        if (!deel.hasMatch())
            continue;
        const int oud = deel.captured(1).toInt();
        const int nieuw = !deel.captured(3).isEmpty() ? deel.captured(3).toInt() : deel.captured(4).toInt();
        if (nummer != 0 && nummer != oud && nummer != nieuw)
            continue;
        try {
            Uitkomst uitkomst;
            if (!deel.captured(2).isEmpty()) {
                uitkomst = verwijderingAfmaken(oud, false);
            } else if (!deel.captured(4).isEmpty()) {
                if (!bestaat(Hernummering(oud, nieuw)))
                    uitkomst = achtergelatenBewaren(oud, nieuw);
            } else {
                // Work that another copy still holds is left to it.
                Werkteken teken(map.filePath(bestandsnaam));
                if (!teken.Vasthouden())
                    continue;
                const bool aanmaak = !deel.captured(5).isEmpty();
                uitkomst = werkAfmaken(teken, tekenLezen(teken.Inhoud()), aanmaak, oud, aanmaak ? oud : nieuw, start);
            }
            gemeld << uitkomst.teksten(start);
        } catch (const DatabaseFout&) {
            // The main database could not be read: the work stays as it is
            // for the next attempt, and the failure shows where the program
            // reads it next.
        }
    }
    return gemeld;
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

bool Is_Teken(const QString& naam)
{
    const QRegularExpressionMatch deel = werkvorm().match(naam);
    return deel.hasMatch() && (!deel.captured(3).isEmpty() || !deel.captured(5).isEmpty());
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

QString Werk::Afmaken()
{
    if (!d_->begonnen)
        return QString();
    try {
        const Uitkomst uitkomst =
            werkAfmaken(*d_->werkteken, d_->teken, d_->aanmaak, d_->oud, d_->nieuw, false);
        d_->begonnen = false;
        return uitkomst.teksten(false).join(QLatin1Char('\n'));
    } catch (const DatabaseFout& fout) {
        d_->werkteken->Loslaten();
        d_->begonnen = false;
        return fout.melding() + QStringLiteral("\nHet werk wordt bij de volgende start afgemaakt of teruggedraaid.");
    }
}

QString Verwijdering_Terugzetten(int nummer)
{
    try {
        return verwijderingAfmaken(nummer, true).teksten(false).join(QLatin1Char('\n'));
    } catch (const DatabaseFout& fout) {
        return fout.melding();
    }
}

QStringList Afmaken()
{
    return afmaken(0, true);
}

QStringList Afmaken(int nummer)
{
    return afmaken(nummer, false);
}

bool Staat_Apart(int nummer)
{
    if (isBestand(Apart(nummer)))
        return true;
    const QString vorm = QFileInfo(Init::Pad_Van_Administratie(nummer)).fileName() + QStringLiteral(".hernummerd-*");
    return !QDir(Init::Map_Administraties).entryList({vorm}, QDir::Files).isEmpty();
}

QString Bezig(int nummer)
{
    if (Werkteken::Gehouden(Aanmaak(nummer)))
        return QStringLiteral("Op een andere werkplek wordt nu een administratie met nummer %1 aangemaakt.").arg(nummer);
    const QString doel = QStringLiteral("*.mdb.hernummering-%1").arg(nummer, 8, 10, QLatin1Char('0'));
    for (const QString& teken : QDir(Init::Map_Administraties).entryList({doel}, QDir::Files)) {
        if (Werkteken::Gehouden(QDir(Init::Map_Administraties).filePath(teken)))
            return QStringLiteral("Op een andere werkplek wordt nu een administratie hernummerd naar nummer %1.")
                .arg(nummer);
    }
    return QString();
}

}  // namespace Onderbroken
