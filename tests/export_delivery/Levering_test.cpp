// The libcurl mail and FTP clients against real servers on 127.0.0.1.
#include "common/Nepcurl.h"
#include "common/TalloTest.h"
#include "core/Init.h"
#include "export/delivery/Levering.h"
#include "export_delivery/Testservers.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QTimeZone>
#include <QTimer>

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>

namespace {

void schrijf(const QString& pad, const QByteArray& inhoud)
{
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
}

QByteArray lees(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<geen bestand>");
}

class FtpTest : public TalloTest {
protected:
    void SetUp() override
    {
        TalloTest::SetUp();
        QDir(map()).mkpath(QStringLiteral("server/export/bestanden"));
        server = std::make_unique<FtpServer>(pad(QStringLiteral("server")), QStringLiteral("klant"),
                                             QStringLiteral("geheim"), pad(QStringLiteral("opdrachten.log")));
        ASSERT_GT(server->poort(), 0);
        // The local server has no TLS.
        account = {server->adres(), QStringLiteral("klant"), QStringLiteral("geheim"),
                   QStringLiteral("export/bestanden"), true};
    }
    void TearDown() override
    {
        Levering::Stilstand_Zetten(30);
        TalloTest::TearDown();
    }
    QString opServer(const QString& naam) const { return pad(QStringLiteral("server/export/bestanden/") + naam); }
    QStringList serverMap() const
    {
        return QDir(pad(QStringLiteral("server/export/bestanden"))).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    QStringList importMap() const
    {
        return QDir(pad(QStringLiteral("import"))).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    // A second server on the same folder whose data moves at bytes a second.
    std::unique_ptr<FtpServer> traag(int bytes)
    {
        auto s = std::make_unique<FtpServer>(pad(QStringLiteral("server")), QStringLiteral("klant"),
                                             QStringLiteral("geheim"), QString(), bytes);
        EXPECT_GT(s->poort(), 0);
        return s;
    }

    std::unique_ptr<FtpServer> server;
    Levering::FtpAccount account;
};

TEST_F(FtpTest, UploadLijstDownloadEnVerwijderen)
{
    const QByteArray inhoud = QByteArray("regel;1\r\n").repeated(20000);
    schrijf(pad(QStringLiteral("a.csv")), inhoud);
    auto ftp = Levering::Curl_FtpClient();
    ASSERT_TRUE(ftp->Verbinden(account)) << ftp->Foutmelding().toStdString();

    int laatste = -1;
    ASSERT_TRUE(ftp->Uploaden(account, pad(QStringLiteral("a.csv")), QStringLiteral("a.csv"), [&](int p, qint64) {
        laatste = p;
        return true;
    })) << ftp->Foutmelding().toStdString();
    EXPECT_EQ(laatste, 100);
    EXPECT_EQ(lees(opServer(QStringLiteral("a.csv"))), inhoud);

    EXPECT_EQ(serverMap(), QStringList{QStringLiteral("a.csv")});  // nothing left of the transfer name

    const auto namen = ftp->Lijst(account, {});
    ASSERT_TRUE(namen.has_value());
    EXPECT_EQ(*namen, QStringList{QStringLiteral("a.csv")});

    QDir(map()).mkpath(QStringLiteral("import"));
    ASSERT_EQ(ftp->Downloaden(account, QStringLiteral("a.csv"), pad(QStringLiteral("import/a.csv")), {}),
              Levering::Ophalen::Gelukt);
    EXPECT_EQ(lees(pad(QStringLiteral("import/a.csv"))), inhoud);
    // Readable by the owner only.
    EXPECT_EQ(QFileInfo(pad(QStringLiteral("import/a.csv"))).permissions()
                  & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    // A file already in the local folder is not overwritten.
    schrijf(pad(QStringLiteral("import/b.csv")), "van mij");
    EXPECT_EQ(ftp->Downloaden(account, QStringLiteral("a.csv"), pad(QStringLiteral("import/b.csv")), {}),
              Levering::Ophalen::Lokaal_Mislukt);
    EXPECT_EQ(lees(pad(QStringLiteral("import/b.csv"))), QByteArray("van mij"));

    ASSERT_EQ(ftp->Verwijderen(account, QStringLiteral("a.csv")), Levering::Verwijdering::Gelukt)
        << ftp->Foutmelding().toStdString();
    EXPECT_FALSE(QFile::exists(opServer(QStringLiteral("a.csv"))));
    // All of it over one login.
    EXPECT_EQ(server->opdrachten().count(QStringLiteral("PASS")), 1);
}

TEST_F(FtpTest, ZonderTlsGaatHetWachtwoordNietOverHetNet)
{
    Levering::FtpAccount versleuteld = account;
    versleuteld.zonderTls = false;
    auto ftp = Levering::Curl_FtpClient();
    EXPECT_FALSE(ftp->Verbinden(versleuteld));
    EXPECT_TRUE(ftp->Foutmelding().startsWith(QStringLiteral("De server %1 biedt geen beveiligde verbinding (TLS); het "
                                                             "wachtwoord is daarom niet verstuurd.\r\nTechnische "
                                                             "melding: ")
                                                  .arg(server->adres())))
        << ftp->Foutmelding().toStdString();
    const QStringList opdrachten = server->opdrachten();
    EXPECT_TRUE(opdrachten.contains(QStringLiteral("AUTH")));
    EXPECT_FALSE(opdrachten.contains(QStringLiteral("USER")));
    EXPECT_FALSE(opdrachten.contains(QStringLiteral("PASS")));
}

TEST_F(FtpTest, EenOnderbrokenUploadStaatNooitOnderZijnNaamOpDeServer)
{
    // More than the socket buffers hold, to a server that reads slowly.
    schrijf(pad(QStringLiteral("a.csv")), QByteArray(16 * 1024 * 1024, 'x'));
    const auto langzaam = traag(256 * 1024);
    Levering::FtpAccount via = account;
    via.server = langzaam->adres();
    auto ftp = Levering::Curl_FtpClient();
    QStringList onderweg;
    EXPECT_FALSE(ftp->Uploaden(via, pad(QStringLiteral("a.csv")), QStringLiteral("a.csv"), [&](int p, qint64) {
        if (p == 0)
            return true;
        onderweg = serverMap();
        return false;  // as if the program were stopped here
    }));
    EXPECT_EQ(onderweg, QStringList{QStringLiteral("a.csv.onderweg")});
    EXPECT_EQ(ftp->Foutmelding(), QStringLiteral("De overdracht met de server %1 is afgebroken.").arg(via.server));
    EXPECT_TRUE(serverMap().isEmpty());
}

// Stopped after the STOR went out and before its first byte: the server
// made the file under its transfer name on the STOR, and it goes again,
// though nothing of the file was sent. The server answers the STOR only
// seconds later, so that the stop lands in between every time.
TEST_F(FtpTest, EenUploadGestoptVoorZijnEersteByteLaatNietsAchter)
{
    schrijf(pad(QStringLiteral("a.csv")), "regel;1\r\n");
    FtpServer traagAntwoord(pad(QStringLiteral("server")), QStringLiteral("klant"), QStringLiteral("geheim"),
                            pad(QStringLiteral("traagstor.log")), 0, {QStringLiteral("traagstor=3")});
    ASSERT_GT(traagAntwoord.poort(), 0);
    Levering::FtpAccount via = account;
    via.server = traagAntwoord.adres();
    auto ftp = Levering::Curl_FtpClient();
    QStringList bijDeStop;
    qint64 grootte = -1;
    EXPECT_FALSE(ftp->Uploaden(via, pad(QStringLiteral("a.csv")), QStringLiteral("a.csv"), [&](int, qint64) {
        if (!traagAntwoord.opdrachten().contains(QStringLiteral("STOR")))
            return true;
        bijDeStop = serverMap();
        grootte = QFileInfo(opServer(QStringLiteral("a.csv.onderweg"))).size();
        return false;
    }));
    EXPECT_EQ(bijDeStop, QStringList{QStringLiteral("a.csv.onderweg")});
    EXPECT_EQ(grootte, 0);
    EXPECT_EQ(ftp->Foutmelding(), QStringLiteral("De overdracht met de server %1 is afgebroken.").arg(via.server));
    EXPECT_TRUE(serverMap().isEmpty()) << serverMap().join(QLatin1Char(' ')).toStdString();
}

// Stopped, or ended by the stall rule, while the server has not answered
// the passive-mode command: no STOR went out, so nothing of the upload can
// be on the server, and it is not asked to remove anything (a silent
// server would cost a second window for it).
TEST_F(FtpTest, EenUploadGestoptVoorHetPassieveAntwoordVraagtGeenDele)
{
    Levering::Stilstand_Zetten(1);
    schrijf(pad(QStringLiteral("a.csv")), "regel;1\r\n");
    for (const bool gestopt : {true, false}) {
        SCOPED_TRACE(gestopt ? "gestopt" : "stilgevallen");
        const QString log = pad(gestopt ? QStringLiteral("gestopt.log") : QStringLiteral("stil.log"));
        FtpServer stil(pad(QStringLiteral("server")), QStringLiteral("klant"), QStringLiteral("geheim"), log, 0,
                       {QStringLiteral("stilpasv=1")});
        ASSERT_GT(stil.poort(), 0);
        Levering::FtpAccount via = account;
        via.server = stil.adres();
        auto ftp = Levering::Curl_FtpClient();
        const auto passiefGevraagd = [&stil] {
            const QStringList opdrachten = stil.opdrachten();
            return opdrachten.contains(QStringLiteral("EPSV")) || opdrachten.contains(QStringLiteral("PASV"));
        };
        EXPECT_FALSE(ftp->Uploaden(via, pad(QStringLiteral("a.csv")), QStringLiteral("a.csv"),
                                   [&](int, qint64) { return !gestopt || !passiefGevraagd(); }));
        EXPECT_TRUE(passiefGevraagd());
        const QStringList opdrachten = stil.opdrachten();
        EXPECT_FALSE(opdrachten.contains(QStringLiteral("STOR")));
        EXPECT_FALSE(opdrachten.contains(QStringLiteral("DELE"))) << opdrachten.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(serverMap().isEmpty()) << serverMap().join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(FtpTest, EenOnderbrokenDownloadLaatGeenHalfBestandAchter)
{
    schrijf(opServer(QStringLiteral("a.csv")), QByteArray(200, 'x'));
    QDir(map()).mkpath(QStringLiteral("import"));
    const QString doel = pad(QStringLiteral("import/a.csv"));
    const auto langzaam = traag(16);
    Levering::FtpAccount via = account;
    via.server = langzaam->adres();
    auto ftp = Levering::Curl_FtpClient();
    bool doelTijdensOverdracht = true;
    EXPECT_EQ(ftp->Downloaden(via, QStringLiteral("a.csv"), doel,
                              [&](int p, qint64) {
                                  if (p == 0)
                                      return true;
                                  doelTijdensOverdracht = QFile::exists(doel);
                                  return false;
                              }),
              Levering::Ophalen::Mislukt);
    EXPECT_FALSE(doelTijdensOverdracht);
    EXPECT_TRUE(importMap().isEmpty());
    // The next download is not kept back by the one that broke off.
    ASSERT_EQ(ftp->Downloaden(account, QStringLiteral("a.csv"), doel, {}), Levering::Ophalen::Gelukt);
    EXPECT_EQ(lees(doel), QByteArray(200, 'x'));
    EXPECT_EQ(importMap(), QStringList{QStringLiteral("a.csv")});
}

TEST_F(FtpTest, EenServerDieDruppeltWordtNaDeStilstandstijdAfgebroken)
{
    // The window shortened to 3 seconds: 400 bytes a second is more than a
    // kilobyte in each window, but less than a kilobyte a second, as 40
    // bytes a second is in the 30 seconds of the program.
    Levering::Stilstand_Zetten(3);
    schrijf(opServer(QStringLiteral("a.csv")), QByteArray(64 * 1024, 'x'));
    // More than the socket buffers hold, so that the upload meets the drip.
    schrijf(pad(QStringLiteral("b.csv")), QByteArray(32 * 1024 * 1024, 'y'));
    QDir(map()).mkpath(QStringLiteral("import"));
    const auto langzaam = traag(400);
    Levering::FtpAccount via = account;
    via.server = langzaam->adres();
    const struct {
        const char* naam;
        bool upload;
        std::function<bool(Levering::FtpClient&)> doen;
    } gevallen[] = {
        {"download", false,
         [&](auto& ftp) {
             return ftp.Downloaden(via, QStringLiteral("a.csv"), pad(QStringLiteral("import/a.csv")), {})
                    == Levering::Ophalen::Gelukt;
         }},
        {"upload", true,
         [&](auto& ftp) { return ftp.Uploaden(via, pad(QStringLiteral("b.csv")), QStringLiteral("b.csv"), {}); }},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto ftp = Levering::Curl_FtpClient();
        QElapsedTimer klok;
        klok.start();
        EXPECT_FALSE(g.doen(*ftp));
        EXPECT_LT(klok.elapsed(), 20000);
        // An upload meets the drip as full socket buffers: nothing moves
        // at all for a window, or too little.
        const QString fout = ftp->Foutmelding();
        EXPECT_TRUE(fout.startsWith(QStringLiteral("De verbinding met de server %1 is te traag: in 3 seconden kwam er "
                                                   "gemiddeld minder dan 1 KB per seconde over; de overdracht is "
                                                   "afgebroken.\r\nTechnische melding: ")
                                        .arg(via.server))
                    || (g.upload
                        && fout.startsWith(QStringLiteral("De server %1 heeft 3 seconden niets van zich laten horen; de "
                                                          "overdracht is afgebroken.\r\nTechnische melding: ")
                                               .arg(via.server))))
            << fout.toStdString();
    }
    EXPECT_TRUE(importMap().isEmpty());
    EXPECT_EQ(serverMap(), QStringList{QStringLiteral("a.csv")});
}

// An upload whose tail drains from the socket buffers to a slow server for
// longer than a stall window is delivered whole: the bytes still on their
// way are progress, not silence. The window shortened to 4 seconds and the
// server taking 32 KB a second and holding little itself, as at the end of
// a slow line: the file lies in the buffers here at once and needs some 6
// seconds to reach the server. The progress shown is what the server has,
// never what only lies in the buffers here.
TEST_F(FtpTest, EenTrageServerDieGestaagOntvangtKrijgtHetHeleBestand)
{
    Levering::Stilstand_Zetten(4);
    QByteArray inhoud;
    for (int i = 0; inhoud.size() < 192 * 1024; ++i)
        inhoud += QByteArray::number(i) + ";regel van het exportbestand\r\n";
    schrijf(pad(QStringLiteral("b.csv")), inhoud);
    FtpServer langzaam(pad(QStringLiteral("server")), QStringLiteral("klant"), QStringLiteral("geheim"), QString(),
                       32 * 1024, {QStringLiteral("ontvangbuffer=4096")});
    ASSERT_GT(langzaam.poort(), 0);
    Levering::FtpAccount via = account;
    via.server = langzaam.adres();
    auto ftp = Levering::Curl_FtpClient();
    QList<int> procenten;
    // Each percentage shown, with what the server had written of the file
    // just after.
    QList<std::pair<int, qint64>> getoond;
    EXPECT_TRUE(ftp->Uploaden(via, pad(QStringLiteral("b.csv")), QStringLiteral("b.csv"),
                              [&](int procent, qint64) {
                                  procenten << procent;
                                  getoond.append({procent, QFileInfo(opServer(QStringLiteral("b.csv.onderweg"))).size()});
                                  return true;
                              }))
        << ftp->Foutmelding().toStdString();
    EXPECT_EQ(lees(opServer(QStringLiteral("b.csv"))), inhoud);
    EXPECT_EQ(serverMap(), QStringList{QStringLiteral("b.csv")});
    ASSERT_FALSE(procenten.isEmpty());
    EXPECT_EQ(procenten.last(), 100);
    // What the server has acknowledged but not yet written: its small
    // receive buffer and the server's own write buffer.
    constexpr qint64 Speling = 32 * 1024;
    for (const auto& [procent, opServer] : getoond) {
        if (procent < 100) {
            EXPECT_LE(procent * inhoud.size() / 100, opServer + Speling) << procent << "% bij " << opServer;
        }
    }
    // The bar moves along the way, not at once to the end.
    EXPECT_TRUE(std::any_of(getoond.cbegin(), getoond.cend(), [](const auto& g) { return g.first > 20 && g.first < 80; }));
}

// An upload that the server stops taking midway, never confirms, or never
// lets start, ends by the stall rule. What it left under its transfer name
// is removed where the server still answers, over a new connection; where
// the whole server has fallen silent, the removal ends by the same rule.
TEST_F(FtpTest, EenVastgelopenUploadRuimtZijnOnderwegBestandOp)
{
    Levering::Stilstand_Zetten(2);
    // More than the socket buffers hold, so that the upload meets the stop.
    schrijf(pad(QStringLiteral("b.csv")), QByteArray(32 * 1024 * 1024, 'y'));
    const struct {
        const char* optie;
        QStringList over;
    } gevallen[] = {
        {"stopupload=100000", {}},
        {"geenbevestiging=1", {}},
        {"dodeupload=100000", {QStringLiteral("b.csv.onderweg")}},
        // Silent before the data: the stall rule, not libcurl's time for an
        // answer, ends the wait for the STOR's answer too.
        {"stilstor=1", {}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.optie);
        FtpServer stoppend(pad(QStringLiteral("server")), QStringLiteral("klant"), QStringLiteral("geheim"), QString(),
                           0, {QLatin1String(g.optie)});
        ASSERT_GT(stoppend.poort(), 0);
        Levering::FtpAccount via = account;
        via.server = stoppend.adres();
        auto ftp = Levering::Curl_FtpClient();
        QElapsedTimer klok;
        klok.start();
        EXPECT_FALSE(ftp->Uploaden(via, pad(QStringLiteral("b.csv")), QStringLiteral("b.csv"), {}));
        // The upload's windows, and one more for the removal.
        EXPECT_LT(klok.elapsed(), 20000);
        EXPECT_TRUE(ftp->Foutmelding().startsWith(
            QStringLiteral("De server %1 heeft 2 seconden niets van zich laten horen; de overdracht is afgebroken.\r\n"
                           "Technische melding: ")
                .arg(via.server)))
            << ftp->Foutmelding().toStdString();
        EXPECT_EQ(serverMap(), g.over);
        QFile::remove(opServer(QStringLiteral("b.csv.onderweg")));
    }
}

TEST_F(FtpTest, EenLijstZonderEindeWordtAfgebroken)
{
    // Short names reach the most names first, long ones the most bytes.
    for (const char* lengte : {"16", "400"}) {
        SCOPED_TRACE(lengte);
        FtpServer eindeloos(pad(QStringLiteral("server")), QStringLiteral("klant"), QStringLiteral("geheim"), QString(),
                            0, {QStringLiteral("eindeloos=") + QLatin1String(lengte)});
        ASSERT_GT(eindeloos.poort(), 0);
        Levering::FtpAccount via = account;
        via.server = eindeloos.adres();
        auto ftp = Levering::Curl_FtpClient();
        EXPECT_FALSE(ftp->Lijst(via, {}).has_value());
        EXPECT_TRUE(ftp->Foutmelding().startsWith(
            QStringLiteral("De lijst van bestanden op de server %1 is te lang (meer dan 100.000 namen of 16 MB); het "
                           "lezen ervan is afgebroken.")
                .arg(via.server)))
            << ftp->Foutmelding().toStdString();
        // The same client goes on with an ordinary listing.
        schrijf(opServer(QStringLiteral("a.csv")), "x");
        EXPECT_EQ(ftp->Lijst(account, {}), QStringList{QStringLiteral("a.csv")});
    }
}

TEST_F(FtpTest, FoutenZeggenInHetNederlandsWatMisging)
{
    schrijf(pad(QStringLiteral("a.csv")), "x");
    QDir(map()).mkpath(QStringLiteral("import"));
    // A folder under the final name: the server cannot put the file there.
    QDir(map()).mkpath(QStringLiteral("server/export/bestanden/bezet.csv"));
    const QString s = server->adres();
    const struct {
        const char* naam;
        std::function<bool(Levering::FtpClient&, Levering::FtpAccount&)> doen;
        QString melding;
    } gevallen[] = {
        {"wachtwoord",
         [](auto& ftp, auto& a) {
             a.wachtwoord = QStringLiteral("verkeerd-wachtwoord");
             return ftp.Verbinden(a);
         },
         QStringLiteral("Inloggen op de server %1 is mislukt: de gebruikersnaam of het wachtwoord wordt geweigerd.")
             .arg(s)},
        {"geen server",
         [](auto& ftp, auto& a) {
             a.server = QStringLiteral("127.0.0.1:1");
             return ftp.Verbinden(a);
         },
         QStringLiteral("Er kon geen verbinding worden gemaakt met de server 127.0.0.1:1.")},
        {"map",
         [this](auto& ftp, auto& a) {
             a.map = QStringLiteral("bestaat/niet");
             return ftp.Uploaden(a, pad(QStringLiteral("a.csv")), QStringLiteral("a.csv"), {});
         },
         QStringLiteral("De server %1 weigert de toegang tot de map \"bestaat/niet\".").arg(s)},
        {"bestand geweigerd",
         [this](auto& ftp, auto& a) {
             return ftp.Uploaden(a, pad(QStringLiteral("a.csv")), QStringLiteral("bezet.csv"), {});
         },
         QStringLiteral("De server %1 heeft het bestand bezet.csv geweigerd.").arg(s)},
        {"ophalen",
         [this](auto& ftp, auto& a) {
             return ftp.Downloaden(a, QStringLiteral("weg.csv"), pad(QStringLiteral("import/weg.csv")), {})
                    == Levering::Ophalen::Gelukt;
         },
         QStringLiteral("De server %1 geeft het bestand weg.csv niet.").arg(s)},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        auto ftp = Levering::Curl_FtpClient();
        Levering::FtpAccount a = account;
        EXPECT_FALSE(g.doen(*ftp, a));
        const QString fout = ftp->Foutmelding();
        EXPECT_TRUE(fout.startsWith(g.melding + QStringLiteral("\r\nTechnische melding: "))) << fout.toStdString();
        EXPECT_GT(fout.size(), g.melding.size() + 23) << fout.toStdString();
        EXPECT_FALSE(fout.contains(QStringLiteral("verkeerd-wachtwoord")));
    }
    // The refused file leaves nothing behind under its transfer name.
    EXPECT_TRUE(serverMap().isEmpty()) << serverMap().join(QLatin1Char(' ')).toStdString();
}

// Run in a child whose libcurl is the stand-in (see the test below): every
// piece of work, FTP and mail, ends with the same message before anything
// reaches a server.
TEST_F(FtpTest, InEenKindMetNepcurl)
{
    if (Nepcurl_Gedrag().isEmpty())
        GTEST_SKIP() << "alleen in een kind met de nagemaakte libcurl";
    schrijf(pad(QStringLiteral("a.csv")), "x");
    schrijf(opServer(QStringLiteral("b.csv")), "y");
    QDir(map()).mkpath(QStringLiteral("import"));
    QDir(map()).mkpath(QStringLiteral("uitbak"));
    SmtpServer smtp(pad(QStringLiteral("uitbak")));
    auto ftp = Levering::Curl_FtpClient();
    QStringList fouten;
    EXPECT_FALSE(ftp->Verbinden(account));
    fouten << ftp->Foutmelding();
    EXPECT_FALSE(ftp->Uploaden(account, pad(QStringLiteral("a.csv")), QStringLiteral("a.csv"), {}));
    fouten << ftp->Foutmelding();
    EXPECT_FALSE(ftp->Lijst(account, {}).has_value());
    fouten << ftp->Foutmelding();
    EXPECT_EQ(ftp->Downloaden(account, QStringLiteral("b.csv"), pad(QStringLiteral("import/b.csv")), {}),
              Levering::Ophalen::Mislukt);
    fouten << ftp->Foutmelding();
    EXPECT_EQ(ftp->Verwijderen(account, QStringLiteral("b.csv")), Levering::Verwijdering::Mislukt);
    fouten << ftp->Foutmelding();
    Levering::Mailbericht b{QStringLiteral("kantoor@tuinenbouw.nl"), QStringLiteral("a@b.nl"), QString(),
                            QStringLiteral("x"), QStringLiteral("y"), {}};
    QString fout;
    EXPECT_FALSE(Levering::Huidige_Mailer().Versturen_SMTP(smtp.adres(), b, fout));
    fouten << fout;
    for (const QString& f : fouten)
        EXPECT_EQ(f, fouten[0]);
    EXPECT_TRUE(server->opdrachten().isEmpty()) << server->opdrachten().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(smtp.berichten().isEmpty());
    EXPECT_TRUE(importMap().isEmpty());
    EXPECT_EQ(serverMap(), QStringList{QStringLiteral("b.csv")});
    std::printf("MELDING: %s\n", fouten[0].toUtf8().constData());
}

TEST(Nepcurl, EenOudeOfOnbruikbareBibliotheekGeeftEenMelding)
{
    const QString geweigerd = QStringLiteral("De bibliotheek libcurl weigert de instelling %1, waarop de beveiliging "
                                             "van de overdracht rust; er is niets verstuurd of opgehaald.\r\n"
                                             "Technische melding: ");
    const struct {
        QString gedrag;
        QString melding;
    } gevallen[] = {
        {QStringLiteral("versie=0x071f00"),
         QStringLiteral("De bibliotheek libcurl op deze computer (versie 7.31.0) is te oud; versie 7.55.0 of nieuwer "
                        "is nodig om bestanden en e-mail veilig te versturen en op te halen.\n")},
        {QStringLiteral("geenhandvat"),
         QStringLiteral("De bibliotheek libcurl kan geen overdracht aanmaken; er is niets verstuurd of opgehaald.\n")},
        {QStringLiteral("weiger=%1").arg(CURLOPT_USE_SSL), geweigerd.arg(QStringLiteral("CURLOPT_USE_SSL"))},
        {QStringLiteral("weiger=%1").arg(CURLOPT_XFERINFOFUNCTION),
         geweigerd.arg(QStringLiteral("CURLOPT_XFERINFOFUNCTION"))},
        {QStringLiteral("weiger=%1").arg(CURLOPT_SERVER_RESPONSE_TIMEOUT),
         geweigerd.arg(QStringLiteral("CURLOPT_SERVER_RESPONSE_TIMEOUT"))},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.gedrag.toStdString());
        QString uitvoer;
        EXPECT_TRUE(Met_Nepcurl(QStringLiteral("FtpTest.InEenKindMetNepcurl"), g.gedrag, uitvoer))
            << uitvoer.toStdString();
        EXPECT_TRUE(uitvoer.contains(QStringLiteral("MELDING: ") + g.melding)) << uitvoer.toStdString();
    }
}

// FTP and mail share the window of the stall rule: a server that never
// answers ends the work after it.
TEST_F(FtpTest, EenServerDieNietsZegtWordtNaDeStilstandstijdAfgebroken)
{
    Levering::Stilstand_Zetten(2);
    StilleServer stil;
    ASSERT_GT(stil.poort(), 0);
    QElapsedTimer klok;
    klok.start();
    Levering::FtpAccount via = account;
    via.server = stil.adres();
    auto ftp = Levering::Curl_FtpClient();
    EXPECT_FALSE(ftp->Verbinden(via));
    EXPECT_TRUE(ftp->Foutmelding().startsWith(
        QStringLiteral("De server %1 heeft 2 seconden niets van zich laten horen; de overdracht is afgebroken.\r\n"
                       "Technische melding: ")
            .arg(via.server)))
        << ftp->Foutmelding().toStdString();
    Levering::Mailbericht b{QStringLiteral("kantoor@tuinenbouw.nl"), QStringLiteral("a@b.nl"), QString(),
                            QStringLiteral("x"), QStringLiteral("y"), {}};
    QString fout;
    EXPECT_FALSE(Levering::Huidige_Mailer().Versturen_SMTP(stil.adres(), b, fout));
    EXPECT_TRUE(fout.startsWith(QStringLiteral("Er kon geen verbinding worden gemaakt met de mailserver %1.\r\n"
                                               "Technische melding: ")
                                    .arg(stil.adres())))
        << fout.toStdString();
    EXPECT_LT(klok.elapsed(), 20000);
}

class MailprogrammaTest : public TalloTest {
protected:
    void TearDown() override
    {
        qputenv("PATH", pad_);
        TalloTest::TearDown();
    }
    // A mail program that takes a while and then answers with the code;
    // none at all for a negative code.
    void mailprogramma(int code)
    {
        const QString bin = pad(QStringLiteral("bin%1").arg(code + 1));
        QDir().mkpath(bin);
        if (code >= 0) {
            schrijf(bin + QStringLiteral("/xdg-email"),
                    QStringLiteral("#!/bin/sh\n/bin/sleep 1\nexit %1\n").arg(code).toUtf8());
            QFile::setPermissions(bin + QStringLiteral("/xdg-email"), QFile::ReadOwner | QFile::ExeOwner);
        }
        qputenv("PATH", bin.toUtf8());
    }
    const QByteArray pad_ = qgetenv("PATH");
};

TEST_F(MailprogrammaTest, HetVensterBlijftBijWachtenOpHetMailprogramma)
{
    const struct {
        int code;
        bool goed;
        const char* fout;
    } gevallen[] = {
        {0, true, ""},
        {3, false, "Er is op deze computer geen e-mailprogramma ingesteld dat het bericht kan aanmaken."},
        {4, false, "Het e-mailprogramma kon het bericht niet aanmaken (foutcode 4)."},
        {-1, false, "Er is op deze computer geen e-mailprogramma gevonden."},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.code);
        mailprogramma(g.code);
        int tikken = 0;
        QTimer klok;
        QObject::connect(&klok, &QTimer::timeout, [&] { ++tikken; });
        klok.start(50);
        Levering::Mailbericht b{QString(), QStringLiteral("a@b.nl"), QString(), QStringLiteral("x"),
                                QStringLiteral("y"), {}};
        QString fout;
        EXPECT_EQ(Levering::Huidige_Mailer().Openen_In_Mailprogramma(b, fout), g.goed);
        EXPECT_EQ(fout, QString::fromUtf8(g.fout));
        // While the mail program starts, the window goes on with its work.
        if (g.code >= 0) {
            EXPECT_GE(tikken, 5);
        }
    }
}

TEST(Bestandsnamen, AlleenKaleNamenUitEenLijst)
{
    const struct {
        const char* naam;
        bool veilig;
    } gevallen[] = {
        {"a.csv", true},           {"000123_V_TUINEN_Januari2012.csv", true},
        {"../a.csv", false},       {"map/a.csv", false},
        {"map\\a.csv", false},     {"..", false},
        {"", false},               {"a\r\nDELE b.csv", false},
        {"c:a.csv", false},        {"a..csv", false},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(Levering::Is_Veilige_Bestandsnaam(QString::fromUtf8(g.naam)), g.veilig) << g.naam;
    // At most 255 bytes, as a file name on this computer.
    EXPECT_TRUE(Levering::Is_Veilige_Bestandsnaam(QString(251, QLatin1Char('x')) + QStringLiteral(".csv")));
    EXPECT_FALSE(Levering::Is_Veilige_Bestandsnaam(QString(252, QLatin1Char('x')) + QStringLiteral(".csv")));
    EXPECT_FALSE(Levering::Is_Veilige_Bestandsnaam(QString(126, QChar(0xe9)) + QStringLiteral(".csv")));
}

class SmtpTest : public TalloTest {
protected:
    void SetUp() override
    {
        TalloTest::SetUp();
        QDir(map()).mkpath(QStringLiteral("uitbak"));
        server = std::make_unique<SmtpServer>(pad(QStringLiteral("uitbak")));
        ASSERT_GT(server->poort(), 0);
        Init::Klok_Zetten([] { return QDateTime(QDate(2012, 4, 2), QTime(9, 30), QTimeZone(7200)); });
    }
    void TearDown() override
    {
        Init::Klok_Zetten({});
        TalloTest::TearDown();
    }
    std::unique_ptr<SmtpServer> server;
};

TEST_F(SmtpTest, EnvelopKoppenEnTekst)
{
    Levering::Mailbericht b;
    b.van = QStringLiteral("kantoor@tuinenbouw.nl");
    b.aan = QStringLiteral("accountant@voorbeeld.nl");
    b.bcc = b.van;
    b.onderwerp = QStringLiteral("Kasboek - TUIN EN BOUW,\r\nBcc: x@y.nl Periode: Kwartaal 1-2012");
    b.tekst = QStringLiteral("   \r\nDe volgende bestanden zijn klaargezet:\r\n\r\n.a.csv\r\n");
    QString fout;
    ASSERT_TRUE(Levering::Huidige_Mailer().Versturen_SMTP(server->adres(), b, fout)) << fout.toStdString();

    const auto berichten = server->berichten();
    ASSERT_EQ(berichten.size(), 1);
    EXPECT_EQ(berichten[0][QStringLiteral("van")].toString(), QStringLiteral("kantoor@tuinenbouw.nl"));
    EXPECT_EQ(berichten[0][QStringLiteral("aan")].toArray().toVariantList(),
              (QVariantList{QStringLiteral("accountant@voorbeeld.nl"), QStringLiteral("kantoor@tuinenbouw.nl")}));
    EXPECT_EQ(berichten[0][QStringLiteral("data")].toString(),
              QStringLiteral("Date: Mon, 02 Apr 2012 09:30:00 +0200\r\n"
                             "From: kantoor@tuinenbouw.nl\r\n"
                             "To: accountant@voorbeeld.nl\r\n"
                             "Subject: Kasboek - TUIN EN BOUW,  Bcc: x@y.nl Periode: Kwartaal 1-2012\r\n"
                             "MIME-Version: 1.0\r\n"
                             "Content-Type: text/plain; charset=UTF-8\r\n"
                             "Content-Transfer-Encoding: 8bit\r\n"
                             "\r\n"
                             "   \r\n"
                             "De volgende bestanden zijn klaargezet:\r\n"
                             "\r\n"
                             ".a.csv\r\n"));
}

TEST_F(SmtpTest, OngeldigeAdressenBereikenDeServerNiet)
{
    const QString gevallen[] = {QStringLiteral("a@b.nl>\r\nRCPT TO:<c@d.nl"), QStringLiteral("geen adres"),
                                QStringLiteral("")};
    for (const QString& aan : gevallen) {
        Levering::Mailbericht b{QStringLiteral("kantoor@tuinenbouw.nl"), aan, QString(), QStringLiteral("x"),
                                QStringLiteral("y"), {}};
        QString fout;
        EXPECT_FALSE(Levering::Huidige_Mailer().Versturen_SMTP(server->adres(), b, fout));
        EXPECT_TRUE(fout.startsWith(QStringLiteral("E-mail adres"))) << fout.toStdString();
    }
    EXPECT_TRUE(server->berichten().isEmpty());
}

TEST_F(SmtpTest, EenWeigerendeServerIsGeenSucces)
{
    Levering::Mailbericht b{QStringLiteral("kantoor@tuinenbouw.nl"), QStringLiteral("a@b.nl"), QString(),
                            QStringLiteral("x"), QStringLiteral("y"), {}};
    QString fout;
    // Nothing listens on the SMTP server's port once it has stopped.
    const QString adres = server->adres();
    server.reset();
    EXPECT_FALSE(Levering::Huidige_Mailer().Versturen_SMTP(adres, b, fout));
    EXPECT_TRUE(fout.startsWith(QStringLiteral("Er kon geen verbinding worden gemaakt met de mailserver %1.\r\n"
                                               "Technische melding: ")
                                    .arg(adres)))
        << fout.toStdString();
}

}  // namespace
