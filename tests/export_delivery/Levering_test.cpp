// The libcurl mail and FTP clients against real servers on 127.0.0.1.
#include "common/TalloTest.h"
#include "core/Init.h"
#include "export/delivery/Levering.h"
#include "export_delivery/Testservers.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTimeZone>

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
                                             QStringLiteral("geheim"));
        ASSERT_GT(server->poort(), 0);
        account = {server->adres(), QStringLiteral("klant"), QStringLiteral("geheim"),
                   QStringLiteral("export/bestanden")};
    }
    QString opServer(const QString& naam) const { return pad(QStringLiteral("server/export/bestanden/") + naam); }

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

    const auto namen = ftp->Lijst(account);
    ASSERT_TRUE(namen.has_value());
    EXPECT_EQ(*namen, QStringList{QStringLiteral("a.csv")});

    QDir(map()).mkpath(QStringLiteral("import"));
    ASSERT_TRUE(ftp->Downloaden(account, QStringLiteral("a.csv"), pad(QStringLiteral("import/a.csv")), {}));
    EXPECT_EQ(lees(pad(QStringLiteral("import/a.csv"))), inhoud);
    // A file already in the local folder is not overwritten.
    schrijf(pad(QStringLiteral("import/b.csv")), "van mij");
    EXPECT_FALSE(ftp->Downloaden(account, QStringLiteral("a.csv"), pad(QStringLiteral("import/b.csv")), {}));
    EXPECT_EQ(lees(pad(QStringLiteral("import/b.csv"))), QByteArray("van mij"));

    ASSERT_TRUE(ftp->Verwijderen(account, QStringLiteral("a.csv"))) << ftp->Foutmelding().toStdString();
    EXPECT_FALSE(QFile::exists(opServer(QStringLiteral("a.csv"))));
}

TEST_F(FtpTest, FoutenGevenEenMeldingZonderHetWachtwoord)
{
    schrijf(pad(QStringLiteral("a.csv")), "x");
    auto ftp = Levering::Curl_FtpClient();
    Levering::FtpAccount fout = account;
    fout.wachtwoord = QStringLiteral("verkeerd-wachtwoord");
    EXPECT_FALSE(ftp->Verbinden(fout));
    EXPECT_FALSE(ftp->Foutmelding().isEmpty());
    EXPECT_FALSE(ftp->Foutmelding().contains(QStringLiteral("verkeerd-wachtwoord")));

    Levering::FtpAccount map = account;
    map.map = QStringLiteral("bestaat/niet");
    EXPECT_FALSE(ftp->Uploaden(map, pad(QStringLiteral("a.csv")), QStringLiteral("a.csv"), {}));
    EXPECT_FALSE(ftp->Foutmelding().isEmpty());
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
    EXPECT_FALSE(fout.isEmpty());
}

}  // namespace
