// A file gets its name in one step or not at all, also on a disk that
// knows neither a rename without replacing nor a second name, and beside
// another copy of the program that places files in the same folder.
#include "common/EenvoudigeSchijf.h"
#include "common/Schrijffout.h"
#include "platform/BestandenTest.h"
#include "platform/Bestandsnaam.h"
#include "platform/Databasebestand.h"
#include "platform/Werkteken.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Stap = Schrijffout::Stap;

// Another copy of the program, in a process of its own, that holds the
// folder's lock as for its look and its rename, from its making on. Told
// to let go, it first places its own file under the name plaatst, when
// given; it also lets go, placing nothing, when it is done with, or by
// itself after half a minute, as a suspended session that comes back would.
class AndereKopie {
public:
    explicit AndereKopie(const QString& map, const QString& plaatst = QString(), const QByteArray& inhoud = {})
    {
        const QByteArray mapnaam = QFile::encodeName(map), naam = QFile::encodeName(plaatst);
        int vast[2], los[2];
        if (::pipe(vast) != 0)
            return;
        if (::pipe(los) != 0) {
            ::close(vast[0]);
            ::close(vast[1]);
            return;
        }
        std::fflush(nullptr);
        kind_ = ::fork();
        if (kind_ == 0) {
            // Only what a forked child of a program with threads may call.
            ::close(vast[0]);
            ::close(los[1]);
            const int fd = ::open(mapnaam.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            char teken = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'v' : 'x';
            bool goed = ::write(vast[1], &teken, 1) == 1;
            pollfd wacht{los[0], POLLIN, 0};
            if (::poll(&wacht, 1, 30000) == 1 && ::read(los[0], &teken, 1) == 1 && !naam.isEmpty()) {
                const int f = ::open(naam.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
                goed = f >= 0 && ::write(f, inhoud.constData(), size_t(inhoud.size())) == inhoud.size() && goed;
            }
            ::_exit(goed ? 0 : 1);
        }
        ::close(vast[1]);
        ::close(los[0]);
        los_ = los[1];
        char teken = 0;
        vast_ = kind_ > 0 && ::read(vast[0], &teken, 1) == 1 && teken == 'v';
        ::close(vast[0]);
    }
    ~AndereKopie() { einde(false); }
    AndereKopie(const AndereKopie&) = delete;
    AndereKopie& operator=(const AndereKopie&) = delete;

    // Whether it holds the folder.
    bool Vast() const { return vast_; }
    // Its file placed and the folder let go; true when it went well.
    bool Loslaten() { return einde(true); }

private:
    bool einde(bool plaatsen)
    {
        if (kind_ <= 0)
            return false;
        const char teken = 'p';
        if (plaatsen && ::write(los_, &teken, 1) != 1)
            plaatsen = false;
        ::close(los_);
        int status = 0;
        const bool gewacht = ::waitpid(kind_, &status, 0) == kind_;
        kind_ = -1;
        return plaatsen && gewacht && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    pid_t kind_ = -1;
    int los_ = -1;
    bool vast_ = false;
};

class BestandsnaamTest : public BestandenTest {
protected:
    // A sound database file under a temporary name beside bestand, ready to
    // be placed there; its temporary name.
    static QString databaseKlaarzetten(const QString& bestand)
    {
        const QString tijdelijk = Databasebestand::Tijdelijk_Aanmaken(bestand);
        Database db(QStringLiteral("nieuw"));
        db.openen(tijdelijk);
        db.uitvoeren(QStringLiteral("CREATE TABLE t (a)"));
        db.sluiten();
        return tijdelijk;
    }
};

// A file is given its name by the system's rename or not at all: without
// replacing never over a file or link that stands there, and a rename the
// system refuses leaves both names as they were, never a copy.
TEST_F(BestandsnaamTest, HernoemenInEenStapOfNiet)
{
    using Bestandsnaam::Vervangen;
    const QString a = pad(QStringLiteral("a")), b = pad(QStringLiteral("b")), c = pad(QStringLiteral("c"));
    schrijven(a, "a");
    schrijven(c, "c");
    int fout = 0;
    EXPECT_TRUE(Bestandsnaam::Hernoemen(a, b, Vervangen::Nee, fout));
    EXPECT_EQ(inhoud(b), QByteArray("a"));
    EXPECT_FALSE(QFile::exists(a));

    EXPECT_FALSE(Bestandsnaam::Hernoemen(c, b, Vervangen::Nee, fout));
    EXPECT_EQ(fout, EEXIST);
    const QString koppeling = pad(QStringLiteral("koppeling"));
    ASSERT_TRUE(QFile::link(pad(QStringLiteral("nergens")), koppeling));
    EXPECT_FALSE(Bestandsnaam::Hernoemen(c, koppeling, Vervangen::Nee, fout));
    EXPECT_EQ(fout, EEXIST);
    EXPECT_TRUE(QFileInfo(koppeling).isSymLink());
    {
        Schrijffout weigering(Stap::Hernoemen, EXDEV);
        EXPECT_FALSE(Bestandsnaam::Hernoemen(c, pad(QStringLiteral("d")), Vervangen::Nee, fout));
        EXPECT_EQ(fout, EXDEV);
        EXPECT_FALSE(Bestandsnaam::Hernoemen(c, b, Vervangen::Ja, fout));
    }
    EXPECT_EQ(inhoud(b), QByteArray("a"));
    EXPECT_EQ(inhoud(c), QByteArray("c"));

    EXPECT_TRUE(Bestandsnaam::Hernoemen(c, b, Vervangen::Ja, fout));
    EXPECT_EQ(inhoud(b), QByteArray("c"));
    EXPECT_EQ(bestanden(), QStringList{QStringLiteral("b")});
    EXPECT_TRUE(QFileInfo(koppeling).isSymLink());
}

// A disk that knows neither the rename without replacing nor a second name
// (exFAT or FAT through FUSE): the file gets a free name by a plain rename,
// never one where a file or a link stands, and a rename that the disk
// itself refuses is told by its own reason, not by the refused link.
TEST_F(BestandsnaamTest, HernoemenOpEenEenvoudigeSchijf)
{
    using Bestandsnaam::Vervangen;
    const QString van = pad(QStringLiteral("van")), naar = pad(QStringLiteral("naar"));
    const QString koppeling = pad(QStringLiteral("koppeling"));
    const struct {
        const char* wat;
        std::function<void()> klaarzetten;
        int hernoemfout;
        bool geplaatst;
        int fout;
        QStringList bestanden;
    } gevallen[] = {
        {"vrije naam", [] {}, 0, true, 0, {QStringLiteral("naar")}},
        {"bestand onder de naam", [&] { schrijven(naar, "eerder"); }, 0, false, EEXIST,
         {QStringLiteral("naar"), QStringLiteral("van")}},
        {"losse koppeling onder de naam", [&] { QFile::link(pad(QStringLiteral("nergens")), koppeling); }, 0, false,
         EEXIST, {QStringLiteral("koppeling"), QStringLiteral("van")}},
        {"schijf vol", [] {}, ENOSPC, false, ENOSPC, {QStringLiteral("van")}},
        {"schijf alleen-lezen", [] {}, EROFS, false, EROFS, {QStringLiteral("van")}},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        for (const QString& naam : QDir(map()).entryList(QDir::Files | QDir::System | QDir::Hidden))
            QFile::remove(pad(naam));
        schrijven(van, "nieuw");
        geval.klaarzetten();
        const QString doel = geval.bestanden.contains(QStringLiteral("koppeling")) ? koppeling : naar;
        EenvoudigeSchijf schijf(map());
        schijf.Hernoemen_Weigeren(geval.hernoemfout);
        int fout = -1;
        EXPECT_EQ(Bestandsnaam::Hernoemen(van, doel, Vervangen::Nee, fout), geval.geplaatst);
        EXPECT_EQ(fout, geval.fout);
        EXPECT_GT(schijf.Geweigerd(), 0);
        EXPECT_EQ(QDir(map()).entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name), geval.bestanden);
        EXPECT_EQ(inhoud(geval.geplaatst ? naar : van), QByteArray("nieuw"));
        if (geval.bestanden.contains(QStringLiteral("naar")) && !geval.geplaatst) {
            EXPECT_EQ(inhoud(naar), QByteArray("eerder"));
        }
        EXPECT_EQ(QFileInfo(koppeling).isSymLink(), geval.bestanden.contains(QStringLiteral("koppeling")));
    }

    // The words of a database file that cannot be placed there.
    const QString bestand = pad(QStringLiteral("00000002.mdb"));
    const QString tijdelijk = databaseKlaarzetten(bestand);
    EenvoudigeSchijf schijf(map());
    schijf.Hernoemen_Weigeren(EROFS);
    try {
        Databasebestand::Plaatsen_Zonder_Vervangen(tijdelijk, bestand);
        ADD_FAILURE() << "geplaatst";
    } catch (const DatabaseFout& fout) {
        EXPECT_EQ(fout.melding(), QStringLiteral("Het bestand %1 kan niet worden aangemaakt: de schijf kan alleen "
                                                 "worden gelezen.")
                                      .arg(bestand));
    }
    EXPECT_FALSE(QFile::exists(bestand));
    EXPECT_TRUE(QFile::exists(tijdelijk));
    Databasebestand::Verwijderen(tijdelijk);
}

// Another copy of the program that places a file under the same name
// holds the folder's lock for its look and its rename: this one waits for
// it and then finds the name taken, rather than both seeing it free.
TEST_F(BestandsnaamTest, HernoemenOpEenEenvoudigeSchijfWachtOpEenAndereKopie)
{
    const QString van = pad(QStringLiteral("van")), naar = pad(QStringLiteral("naar"));
    schrijven(van, "nieuw");
    EenvoudigeSchijf schijf(map());
    AndereKopie ander(map(), naar, "van de andere kopie");
    ASSERT_TRUE(ander.Vast());
    std::atomic<bool> klaar = false;
    bool geplaatst = true;
    int fout = 0;
    std::thread plaatsen([&] {
        geplaatst = Bestandsnaam::Hernoemen(van, naar, Bestandsnaam::Vervangen::Nee, fout);
        klaar = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(klaar);
    EXPECT_TRUE(ander.Loslaten());
    plaatsen.join();
    EXPECT_FALSE(geplaatst);
    EXPECT_EQ(fout, EEXIST);
    EXPECT_EQ(inhoud(naar), QByteArray("van de andere kopie"));
    EXPECT_EQ(inhoud(van), QByteArray("nieuw"));
}

// A copy that holds the folder and does not let go (a session suspended
// between its look and its rename) keeps this one waiting no longer than a
// database waits for another writer: the rename refuses, both names stay
// as they were, and the user reads which folder is held, also where a
// database file or a work mark was to be placed there.
TEST_F(BestandsnaamTest, EenMapDieNietWordtLosgelatenWeigertMetZijnNaam)
{
    using Bestandsnaam::Vervangen;
    Database::Wachttijd_Zetten(50);
    const QString van = pad(QStringLiteral("van")), naar = pad(QStringLiteral("naar"));
    schrijven(van, "nieuw");
    const QString bestand = pad(QStringLiteral("00000002.mdb"));
    const QString tijdelijk = databaseKlaarzetten(bestand);
    EenvoudigeSchijf schijf(map());
    AndereKopie ander(map());
    ASSERT_TRUE(ander.Vast());

    int fout = 0;
    EXPECT_FALSE(Bestandsnaam::Hernoemen(van, naar, Vervangen::Nee, fout));
    EXPECT_EQ(fout, EWOULDBLOCK);
    EXPECT_EQ(inhoud(van), QByteArray("nieuw"));
    EXPECT_FALSE(QFileInfo(naar).exists() || QFileInfo(naar).isSymLink());
    const QString bezet = QStringLiteral("een andere werkplek houdt de map %1 bezet; probeer het over enkele "
                                         "ogenblikken opnieuw.")
                              .arg(QDir::toNativeSeparators(map()));
    EXPECT_EQ(Bestandsnaam::Reden(fout, naar), bezet);

    try {
        Databasebestand::Plaatsen_Zonder_Vervangen(tijdelijk, bestand);
        ADD_FAILURE() << "geplaatst";
    } catch (const DatabaseFout& melding) {
        EXPECT_EQ(melding.melding(),
                  QStringLiteral("Het bestand %1 kan niet worden aangemaakt: ").arg(bestand) + bezet);
    }
    EXPECT_FALSE(QFile::exists(bestand));
    EXPECT_TRUE(QFile::exists(tijdelijk));
    Werkteken teken(pad(QStringLiteral("werk.lck")));
    QString tekst;
    EXPECT_EQ(teken.Zetten("werk", naar, tekst), Werkteken::Uitkomst::Mislukt);
    EXPECT_EQ(tekst, QStringLiteral("Het bestand %1 kan niet worden aangemaakt: ").arg(naar) + bezet);
    EXPECT_FALSE(QFile::exists(pad(QStringLiteral("werk.lck"))));

    // Once it lets go, the same rename goes through.
    EXPECT_TRUE(ander.Loslaten());
    EXPECT_TRUE(Bestandsnaam::Hernoemen(van, naar, Vervangen::Nee, fout));
    EXPECT_EQ(inhoud(naar), QByteArray("nieuw"));
    Databasebestand::Verwijderen(tijdelijk);
}

}  // namespace
