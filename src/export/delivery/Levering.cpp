#include "export/delivery/Levering.h"

#include "core/Init.h"
#include "data/Import_Bestand.h"
#include "platform/Bestandsnaam.h"
#include "platform/Bestandsopslag.h"
#include "platform/Curlbibliotheek.h"
#include "platform/Locale.h"
#include "platform/Schijf.h"
#include "platform/Wachtcursor.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QScopeGuard>

#include <curl/curl.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace Levering {

// ---- mail ------------------------------------------------------------------

namespace {

Mailer*& Geinstalleerde_Mailer()
{
    static Mailer* mailer = nullptr;
    return mailer;
}

void Curl_Starten()
{
    static const bool gestart = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    Q_UNUSED(gestart);
}

QString Met_Technisch(const QString& tekst, const QString& technisch)
{
    return tekst + QStringLiteral("\r\nTechnische melding: ") + technisch;
}

// The socket an upload's data goes over, for the stall rule: what libcurl
// has handed to the system may still be in the socket's buffers, on its
// way to the server, long after libcurl has counted it sent.
struct Sockets {
    // The socket libcurl made last in this piece of work: during an upload
    // the one its data goes over (for FTP the data connection, made after
    // the control one); none once it is closed.
    curl_socket_t laatste = CURL_SOCKET_BAD;

    // The bytes in that socket's buffers that the server has not yet
    // acknowledged.
    curl_off_t Onderweg() const
    {
        int n = 0;
        if (laatste == CURL_SOCKET_BAD || ::ioctl(laatste, SIOCOUTQ, &n) != 0 || n < 0)
            return 0;
        return n;
    }
};

int Socket_Gemaakt(void* gebruiker, curl_socket_t s, curlsocktype)
{
    static_cast<Sockets*>(gebruiker)->laatste = s;
    return CURL_SOCKOPT_OK;
}

int Socket_Sluiten(void* gebruiker, curl_socket_t s)
{
    auto* sockets = static_cast<Sockets*>(gebruiker);
    if (s == sockets->laatste)
        sockets->laatste = CURL_SOCKET_BAD;
    return ::close(s);
}

// Sets an option through libcurl's own checked call and keeps its answer.
#define CURL_ZETTEN(curl, optie, waarde) (curl).Uitslag(curl_easy_setopt((curl).h, optie, waarde), #optie)

// One easy handle with the settings every transfer shares. Opnieuw clears
// the options of the previous piece of work but keeps the connection, so
// that the next one on the same server does not log in again.
//
// The safety of a transfer rests on its options: TLS required, the stall
// rule, Afbreken, the time-outs. Every option is set with CURL_ZETTEN, and
// Weigering stops the work before it starts when libcurl gave no handle or
// refused an option; a transfer that silently lost one could run for ever
// or send the password in the clear.
struct Curl {
    CURL* h = nullptr;
    char fout[CURL_ERROR_SIZE] = {};
    Curl()
    {
        Curl_Starten();
        h = curl_easy_init();
        Basis();
    }
    ~Curl()
    {
        if (h)
            curl_easy_cleanup(h);
    }
    Curl(const Curl&) = delete;
    Curl& operator=(const Curl&) = delete;

    void Opnieuw()
    {
        if (h)
            curl_easy_reset(h);
        geweigerd_ = nullptr;
        Basis();
    }

    // A handle of its own in place of this one, so that the next piece of
    // work goes over a new connection. The old connection is cut without a
    // word to the server: on one that fell silent the goodbye would wait a
    // stall window more, and a late answer there would be taken for the
    // answer to the next command.
    void Vervangen()
    {
        if (h) {
            curl_socket_t s = CURL_SOCKET_BAD;
            if (curl_easy_getinfo(h, CURLINFO_ACTIVESOCKET, &s) == CURLE_OK && s != CURL_SOCKET_BAD)
                ::shutdown(s, SHUT_RDWR);
            curl_easy_cleanup(h);
        }
        h = curl_easy_init();
        geweigerd_ = nullptr;
        Basis();
    }

    // Keeps the first option that libcurl refused since the last Opnieuw.
    void Uitslag(CURLcode code, const char* optie)
    {
        if (code != CURLE_OK && !geweigerd_) {
            geweigerd_ = optie;
            geweigerdCode_ = code;
        }
    }

    // Empty when the handle may do the work that its options describe;
    // otherwise in Dutch why nothing was sent or fetched.
    QString Weigering() const
    {
        if (!h) {
            const QString reden = Curlbibliotheek::Fout();
            return !reden.isEmpty() ? reden
                                    : QStringLiteral("De bibliotheek libcurl kan geen overdracht aanmaken; er is "
                                                     "niets verstuurd of opgehaald.");
        }
        if (geweigerd_)
            return Met_Technisch(QStringLiteral("De bibliotheek libcurl weigert de instelling %1, waarop de "
                                                "beveiliging van de overdracht rust; er is niets verstuurd of "
                                                "opgehaald.")
                                     .arg(QString::fromLatin1(geweigerd_)),
                                 QString::fromUtf8(curl_easy_strerror(geweigerdCode_)));
        return QString();
    }

    // Runs the work its options describe.
    CURLcode Uitvoeren()
    {
        sockets.laatste = CURL_SOCKET_BAD;
        return curl_easy_perform(h);
    }

    Sockets sockets;

    // libcurl's own text, shown after the Dutch one.
    QString Technisch(CURLcode code) const
    {
        const QString extra = QString::fromUtf8(fout).trimmed();
        return extra.isEmpty() ? QString::fromUtf8(curl_easy_strerror(code)) : extra;
    }

private:
    void Basis()
    {
        fout[0] = '\0';
        CURL_ZETTEN(*this, CURLOPT_ERRORBUFFER, fout);
        // The protocol trace would show the login; it stays off.
        CURL_ZETTEN(*this, CURLOPT_VERBOSE, 0L);
        CURL_ZETTEN(*this, CURLOPT_NOSIGNAL, 1L);
        // The stall rule's view of the sockets. A connection keeps the
        // close of the handle it was made on, which every handle here sets.
        CURL_ZETTEN(*this, CURLOPT_SOCKOPTFUNCTION, Socket_Gemaakt);
        CURL_ZETTEN(*this, CURLOPT_SOCKOPTDATA, &sockets);
        CURL_ZETTEN(*this, CURLOPT_CLOSESOCKETFUNCTION, Socket_Sluiten);
        CURL_ZETTEN(*this, CURLOPT_CLOSESOCKETDATA, &sockets);
    }

    const char* geweigerd_ = nullptr;
    CURLcode geweigerdCode_ = CURLE_OK;
};

int& Stilstand()
{
    static int seconden = 30;
    return seconden;
}

// What the stall rule and the progress display of one transfer keep.
struct Voortgangsdata {
    const Voortgang* voortgang = nullptr;
    CURL* h = nullptr;
    const Sockets* sockets = nullptr;
    bool upload = false;
    qint64 stilstandMs = 30000;
    QElapsedTimer klok;
    qint64 vorige = -1;      // last report to the display
    curl_off_t merk = 0;     // bytes moved when the window began
    qint64 merkTijd = 0;     // and when that was
    bool gestart = false;    // the data has begun to move
    bool compleet = false;   // all of it has moved; the server is to confirm
    bool staartWacht = false;  // the upload's end waits for its tail to drain
    bool vastgelopen = false;
    bool teTraag = false;    // some data moved in the last window, too little
    bool afgebroken = false;
};

int Voortgang_Melden(void* gebruiker, curl_off_t dltotaal, curl_off_t dlnu, curl_off_t ultotaal, curl_off_t ulnu)
{
    auto* d = static_cast<Voortgangsdata*>(gebruiker);
    const qint64 nu = d->klok.elapsed();
    const curl_off_t totaal = d->upload ? ultotaal : dltotaal;
    const curl_off_t klaar = d->upload ? ulnu : dlnu;
    // What an upload has handed to the system is not yet at the server:
    // the socket's buffers may hold far more than a slow line carries in a
    // window. Only what the server has acknowledged counts as moved, so
    // that the bytes draining to it are progress and the silence is
    // counted only while nothing moves at all.
    const curl_off_t onderweg = d->upload && d->sockets ? d->sockets->Onderweg() : 0;
    const curl_off_t bytes = std::max<curl_off_t>(dlnu + ulnu - onderweg, 0);
    // The server has the whole tail: the upload may end, and the server's
    // confirmation is awaited from now on.
    if (d->staartWacht && onderweg == 0) {
        d->staartWacht = false;
        curl_easy_pause(d->h, CURLPAUSE_CONT);
    }
    // Connecting and logging in have the first window; the data starts a
    // window of its own, and so does the wait for the server's
    // confirmation once all of it has reached the server.
    if (!d->gestart && bytes > 0) {
        d->gestart = true;
        d->merk = 0;
        d->merkTijd = nu;
    }
    if (!d->compleet && totaal > 0 && klaar >= totaal && onderweg == 0) {
        d->compleet = true;
        d->merk = bytes;
        d->merkTijd = nu;
    }
    if (nu - d->merkTijd >= d->stilstandMs) {
        const curl_off_t bewogen = bytes - d->merk;
        if (d->compleet || bewogen * 1000 < Minste_Snelheid * d->stilstandMs) {
            d->vastgelopen = true;
            d->teTraag = bewogen > 0;
            return 1;
        }
        d->merk = bytes;
        d->merkTijd = nu;
    }
    if (!d->voortgang || !*d->voortgang)
        return 0;
    // Every 100 ms is enough for a progress bar and keeps the window
    // responsive without slowing a fast transfer down.
    if (d->vorige >= 0 && nu - d->vorige < 100)
        return 0;
    d->vorige = nu;
    // All bytes sent is not yet a file the server has taken: 100 waits for
    // its confirmation. An upload shows what the server has acknowledged,
    // as the stall rule counts it, not what lies in the buffers here.
    const curl_off_t ontvangen = std::max<curl_off_t>(klaar - onderweg, 0);
    const int procent = totaal > 0 ? static_cast<int>(std::min<curl_off_t>(ontvangen * 100 / totaal, 99)) : 0;
    curl_off_t snelheid = 0;
    curl_easy_getinfo(d->h, d->upload ? CURLINFO_SPEED_UPLOAD_T : CURLINFO_SPEED_DOWNLOAD_T, &snelheid);
    if ((*d->voortgang)(procent, static_cast<qint64>(snelheid)))
        return 0;
    d->afgebroken = true;
    return 1;
}

// The stall rule, Afbreken, the progress display and the time-outs of one
// transfer; d must live until the handle has run.
void Bewaking_Instellen(Curl& c, Voortgangsdata& d, const Voortgang* voortgang, bool upload)
{
    const long stilstand = Stilstand();
    CURL_ZETTEN(c, CURLOPT_CONNECTTIMEOUT, stilstand);
    CURL_ZETTEN(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, stilstand);
    // Nothing of the previous piece of work carries over.
    d = Voortgangsdata{};
    d.voortgang = voortgang;
    d.h = c.h;
    d.sockets = &c.sockets;
    d.upload = upload;
    d.stilstandMs = stilstand * 1000;
    d.klok.start();
    CURL_ZETTEN(c, CURLOPT_XFERINFOFUNCTION, Voortgang_Melden);
    CURL_ZETTEN(c, CURLOPT_XFERINFODATA, &d);
    CURL_ZETTEN(c, CURLOPT_NOPROGRESS, 0L);
}

// Why the stall rule ended a transfer with the server; wat is "server" or
// "mailserver".
QString Stilstand_Tekst(const Voortgangsdata& d, const QString& wat, const QString& server)
{
    if (d.teTraag)
        return QStringLiteral("De verbinding met de %1 %2 is te traag: in %3 seconden kwam er gemiddeld minder dan "
                              "1 KB per seconde over; de overdracht is afgebroken.")
            .arg(wat, server)
            .arg(d.stilstandMs / 1000);
    return QStringLiteral("De %1 %2 heeft %3 seconden niets van zich laten horen; de overdracht is afgebroken.")
        .arg(wat, server)
        .arg(d.stilstandMs / 1000);
}

QString Smtp_Fout(CURLcode code, const QString& server, const QString& technisch)
{
    QString tekst;
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
        tekst = QStringLiteral("De mailserver %1 is niet gevonden.");
        break;
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
        tekst = QStringLiteral("Er kon geen verbinding worden gemaakt met de mailserver %1.");
        break;
    case CURLE_LOGIN_DENIED:
        tekst = QStringLiteral("Inloggen op de mailserver %1 is mislukt.");
        break;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_USE_SSL_FAILED:
        tekst = QStringLiteral("De beveiligde verbinding met de mailserver %1 kon niet worden opgezet.");
        break;
    default:
        tekst = QStringLiteral("Het versturen van het bericht via de mailserver %1 is mislukt.");
        break;
    }
    return Met_Technisch(tekst.arg(server), technisch);
}

struct Slist {
    curl_slist* l = nullptr;
    bool onvolledig = false;  // a line could not be added
    ~Slist() { curl_slist_free_all(l); }
    void Toevoegen(const QByteArray& s)
    {
        curl_slist* nieuw = curl_slist_append(l, s.constData());
        if (nieuw)
            l = nieuw;
        else
            onvolledig = true;
    }
    // The list as an option of the handle: a list that lacks a line is
    // refused like an option that libcurl refused.
    void Zetten(Curl& c, CURLoption optie, const char* naam) const
    {
        c.Uitslag(onvolledig ? CURLE_OUT_OF_MEMORY : curl_easy_setopt(c.h, optie, l), naam);
    }
};

// Reads the message for an SMTP upload.
struct Leesbuffer {
    QByteArray data;
    qsizetype positie = 0;
};

size_t Lezen_Buffer(char* doel, size_t grootte, size_t aantal, void* gebruiker)
{
    auto* b = static_cast<Leesbuffer*>(gebruiker);
    const qsizetype n = std::min<qsizetype>(static_cast<qsizetype>(grootte * aantal), b->data.size() - b->positie);
    std::memcpy(doel, b->data.constData() + b->positie, static_cast<size_t>(n));
    b->positie += n;
    return static_cast<size_t>(n);
}

QByteArray Kopwaarde(const QString& tekst)
{
    bool ascii = true;
    for (QChar c : tekst)
        if (c.unicode() > 126 || c.unicode() < 32)
            ascii = false;
    if (ascii)
        return tekst.toLatin1();
    return "=?UTF-8?B?" + tekst.toUtf8().toBase64() + "?=";
}

}  // namespace

QString Zonder_Regeleinden(const QString& tekst)
{
    QString uit = tekst;
    uit.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return uit;
}

bool Is_Geldig_Adres(const QString& adres)
{
    static const QRegularExpression patroon(QStringLiteral("^[^\\s<>()@,;:\"\\[\\]\\\\]+@[^\\s<>()@,;:\"\\[\\]\\\\]+$"));
    return patroon.match(adres).hasMatch();
}

QByteArray Smtp_Bericht(const Mailbericht& bericht)
{
    const QDateTime nu = Init::Nu();
    const int verschil = nu.offsetFromUtc() / 60;
    const QString datum = QLocale::c().toString(nu, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss "))
                          + QString::asprintf("%c%02d%02d", verschil < 0 ? '-' : '+', std::abs(verschil) / 60,
                                              std::abs(verschil) % 60);
    QByteArray uit;
    uit += "Date: " + datum.toLatin1() + "\r\n";
    uit += "From: " + Zonder_Regeleinden(bericht.van).toLatin1() + "\r\n";
    uit += "To: " + Zonder_Regeleinden(bericht.aan).toLatin1() + "\r\n";
    uit += "Subject: " + Kopwaarde(Zonder_Regeleinden(bericht.onderwerp)) + "\r\n";
    uit += "MIME-Version: 1.0\r\n";
    uit += "Content-Type: text/plain; charset=UTF-8\r\n";
    uit += "Content-Transfer-Encoding: 8bit\r\n";
    uit += "\r\n";
    QString tekst = bericht.tekst;
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    tekst.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    uit += tekst.toUtf8();
    if (!uit.endsWith("\r\n"))
        uit += "\r\n";
    return uit;
}

bool Mailer::Versturen_SMTP(const QString& server, const Mailbericht& bericht, QString& fout)
{
    const QString van = bericht.van.trimmed();
    const QString aan = bericht.aan.trimmed();
    const QString bcc = bericht.bcc.trimmed();
    if (!Is_Geldig_Adres(van)) {
        fout = QStringLiteral("E-mail afzender \"%1\" is onjuist.").arg(Zonder_Regeleinden(van));
        return false;
    }
    if (!Is_Geldig_Adres(aan)) {
        fout = QStringLiteral("E-mail adres \"%1\" is onjuist.").arg(Zonder_Regeleinden(aan));
        return false;
    }
    if (!bcc.isEmpty() && !Is_Geldig_Adres(bcc)) {
        fout = QStringLiteral("E-mail adres \"%1\" is onjuist.").arg(Zonder_Regeleinden(bcc));
        return false;
    }
    const QString host = Zonder_Regeleinden(server).trimmed();
    if (host.isEmpty() || host.contains(QLatin1Char('/')) || host.contains(QLatin1Char(' '))) {
        fout = QStringLiteral("SMTP Server \"%1\" is onjuist.").arg(host);
        return false;
    }
    Mailbericht schoon = bericht;
    schoon.van = van;
    schoon.aan = aan;
    Leesbuffer buffer{Smtp_Bericht(schoon), 0};

    Curl c;
    // The mail goes through the same stall rule as the files.
    Voortgangsdata bewaking;
    Bewaking_Instellen(c, bewaking, nullptr, true);
    CURL_ZETTEN(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    Slist ontvangers;
    ontvangers.Toevoegen("<" + aan.toUtf8() + ">");
    if (!bcc.isEmpty())
        ontvangers.Toevoegen("<" + bcc.toUtf8() + ">");
    const QByteArray url = "smtp://" + host.toUtf8();
    const QByteArray afzender = "<" + van.toUtf8() + ">";
    CURL_ZETTEN(c, CURLOPT_URL, url.constData());
    CURL_ZETTEN(c, CURLOPT_MAIL_FROM, afzender.constData());
    ontvangers.Zetten(c, CURLOPT_MAIL_RCPT, "CURLOPT_MAIL_RCPT");
    CURL_ZETTEN(c, CURLOPT_UPLOAD, 1L);
    CURL_ZETTEN(c, CURLOPT_READFUNCTION, Lezen_Buffer);
    CURL_ZETTEN(c, CURLOPT_READDATA, &buffer);
    CURL_ZETTEN(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(buffer.data.size()));
    fout = c.Weigering();
    if (!fout.isEmpty())
        return false;
    const CURLcode code = c.Uitvoeren();
    if (code == CURLE_ABORTED_BY_CALLBACK && bewaking.vastgelopen) {
        fout = Met_Technisch(Stilstand_Tekst(bewaking, QStringLiteral("mailserver"), host), c.Technisch(code));
        return false;
    }
    if (code != CURLE_OK) {
        fout = Smtp_Fout(code, host, c.Technisch(code));
        return false;
    }
    return true;
}

bool Mailer::Openen_In_Mailprogramma(const Mailbericht& bericht, QString& fout)
{
    for (const QString& bijlage : bericht.bijlagen)
        if (!QFileInfo(bijlage).isFile()) {
            fout = QStringLiteral("De bijlage %1 is niet gevonden.").arg(bijlage);
            return false;
        }
    const QString programma = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (programma.isEmpty()) {
        fout = QStringLiteral("Er is op deze computer geen e-mailprogramma gevonden.");
        return false;
    }
    QStringList argumenten{QStringLiteral("--utf8"), QStringLiteral("--subject"),
                           Zonder_Regeleinden(bericht.onderwerp), QStringLiteral("--body"), bericht.tekst};
    for (const QString& bijlage : bericht.bijlagen)
        argumenten << QStringLiteral("--attach") << bijlage;
    const QString aan = Zonder_Regeleinden(bericht.aan).trimmed();
    if (!aan.isEmpty())
        argumenten << aan;
    // Arguments are passed one by one, never through a shell. The mail
    // program may take seconds to start: the windows are repainted
    // meanwhile, and what the user types waits until it is done.
    QProcess proces;
    QEventLoop lus;
    bool klaar = false;
    QObject::connect(&proces, &QProcess::finished, &lus, [&] {
        klaar = true;
        lus.quit();
    });
    QObject::connect(&proces, &QProcess::errorOccurred, &lus, [&](QProcess::ProcessError soort) {
        if (soort != QProcess::FailedToStart)
            return;
        klaar = true;
        lus.quit();
    });
    {
        const Wachtcursor cursor;
        proces.start(programma, argumenten);
        if (!klaar)
            lus.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (proces.error() == QProcess::FailedToStart || proces.exitStatus() != QProcess::NormalExit) {
        fout = QStringLiteral("Het e-mailprogramma kon niet worden gestart.");
        return false;
    }
    switch (proces.exitCode()) {
    case 0:
        return true;
    case 3:
        fout = QStringLiteral("Er is op deze computer geen e-mailprogramma ingesteld dat het bericht kan aanmaken.");
        return false;
    case 2:
    case 5:
        fout = QStringLiteral("Het e-mailprogramma kon een bijlage niet lezen.");
        return false;
    default:
        fout = QStringLiteral("Het e-mailprogramma kon het bericht niet aanmaken (foutcode %1).").arg(proces.exitCode());
        return false;
    }
}

Mailer& Huidige_Mailer()
{
    static Mailer echt;
    Mailer* m = Geinstalleerde_Mailer();
    return m ? *m : echt;
}

void Mailer_Installeren(Mailer* mailer)
{
    Geinstalleerde_Mailer() = mailer;
}

// ---- FTP -------------------------------------------------------------------

void Stilstand_Zetten(int seconden)
{
    Stilstand() = seconden;
}

FtpAccount Account_Van_Installatie()
{
    const Installatie& i = Init::Installatie_Instellingen;
    return {i.FTP_Server, i.FTP_Gebruiker, i.FTP_Wachtwoord, i.FTP_Map_Bestanden, i.FTP_Zonder_TLS_Toestaan};
}

bool Is_Veilige_Bestandsnaam(const QString& naam)
{
    if (naam.isEmpty() || naam == QLatin1String(".") || naam == QLatin1String("..") || naam.contains(QLatin1String("..")))
        return false;
    // A name longer than a file name on this computer can be can never be
    // stored here; it is not even asked of the server.
    if (QFile::encodeName(naam).size() > NAME_MAX)
        return false;
    for (QChar c : naam)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 32
            || c.unicode() == 127)
            return false;
    return true;
}

QString Getoonde_Naam(const QString& naam)
{
    return Importbestand::Citaat(Importbestand::Zonder_Stuurtekens(naam));
}

QString Uploadnaam_Onderweg(const QString& naam)
{
    return naam + QStringLiteral(".onderweg");
}

bool Is_Uploadnaam_Onderweg(const QString& naam)
{
    return naam.endsWith(QLatin1String(".onderweg"), Qt::CaseInsensitive);
}

namespace {

// The file a download writes, with the system's reason when a write fails
// (curl's own report of it says only that the write failed).
struct Downloaddoel {
    QFile* bestand;
    int fout = 0;
};

size_t Schrijven_Bestand(char* bron, size_t grootte, size_t aantal, void* gebruiker)
{
    auto* doel = static_cast<Downloaddoel*>(gebruiker);
    errno = 0;
    const qint64 n = doel->bestand->write(bron, static_cast<qint64>(grootte * aantal));
    if (n != static_cast<qint64>(grootte * aantal))
        doel->fout = errno ? errno : EIO;
    return n < 0 ? 0 : static_cast<size_t>(n);
}

size_t Weggooien(char*, size_t grootte, size_t aantal, void*)
{
    return grootte * aantal;
}

// The file here that a server's file is compared with, read as the
// server's bytes come in; the first difference ends the transfer.
struct Vergelijkdoel {
    QFile* bestand;
    QByteArray hier;       // the same stretch of the file here
    bool anders = false;   // a byte differs, or the server's file is longer
    int fout = 0;          // the file here could not be read
};

size_t Vergelijken_Bestand(char* bron, size_t grootte, size_t aantal, void* gebruiker)
{
    auto* doel = static_cast<Vergelijkdoel*>(gebruiker);
    const auto n = static_cast<qint64>(grootte * aantal);
    doel->hier.resize(n);
    errno = 0;
    const qint64 gelezen = doel->bestand->read(doel->hier.data(), n);
    if (gelezen < 0) {
        doel->fout = errno ? errno : EIO;
        return 0;
    }
    if (gelezen != n || std::memcmp(doel->hier.constData(), bron, static_cast<size_t>(n)) != 0) {
        doel->anders = true;
        return 0;
    }
    return grootte * aantal;
}

// The file an upload reads, with the stall rule's view of its transfer.
struct Uploadbron {
    QFile* bestand;
    Voortgangsdata* d;
};

size_t Lezen_Upload(char* doel, size_t grootte, size_t aantal, void* gebruiker)
{
    auto* bron = static_cast<Uploadbron*>(gebruiker);
    // The last byte of the file ends the data, and from then on the server
    // has a stall window to confirm it, however much of the file is still
    // in the socket's buffers: on a slow line far more than reaches the
    // server in that time. So the last byte is held back while the rest
    // drains, under the stall rule, until the server has acknowledged all
    // of it; the progress callback, called at least once a second, then
    // lets it go.
    qint64 gevraagd = static_cast<qint64>(grootte * aantal);
    const qint64 rest = bron->bestand->size() - bron->bestand->pos();
    if (rest > 1 && gevraagd >= rest) {
        gevraagd = rest - 1;
    } else if (rest == 1 && bron->d->sockets && bron->d->sockets->Onderweg() > 0) {
        bron->d->staartWacht = true;
        return CURL_READFUNC_PAUSE;
    }
    const qint64 n = bron->bestand->read(doel, gevraagd);
    return n < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(n);
}

// The server makes the upload's file under its transfer name on the STOR,
// whatever it answers then and whether or not a byte follows. libcurl sends
// the STOR only once the server has answered the passive-mode command that
// opens the data connection (229 to EPSV, 227 to PASV): from that answer
// on, the name may stand on the server. The answers come in as libcurl's
// header lines of an FTP transfer.
size_t Antwoord_Gezien(char* regel, size_t grootte, size_t aantal, void* gebruiker)
{
    const size_t n = grootte * aantal;
    if (n >= 3 && (std::memcmp(regel, "229", 3) == 0 || std::memcmp(regel, "227", 3) == 0))
        *static_cast<bool*>(gebruiker) = true;
    return n;
}

// A server listing as it comes in, within its bounds.
struct Lijstbuffer {
    QByteArray data;
    qsizetype namen = 0;
    bool teLang = false;
};

size_t Schrijven_Lijst(char* bron, size_t grootte, size_t aantal, void* gebruiker)
{
    auto* b = static_cast<Lijstbuffer*>(gebruiker);
    const auto n = static_cast<qsizetype>(grootte * aantal);
    b->namen += std::count(bron, bron + n, '\n');
    if (b->data.size() + n > Langste_Lijst_Bytes || b->namen > Langste_Lijst_Namen) {
        b->teLang = true;
        return 0;  // libcurl stops the listing
    }
    b->data.append(bron, n);
    return grootte * aantal;
}

enum class Handeling { Verbinden, Lijst, Upload, Download, Verwijderen };

class CurlFtp final : public FtpClient {
public:
    bool Verbinden(const FtpAccount& account) override
    {
        Instellen(account, Url(account, QString(), false), nullptr, false);
        CURL_ZETTEN(c_, CURLOPT_NOBODY, 1L);
        return Uitvoeren(Handeling::Verbinden, account, QString());
    }

    bool Uploaden(const FtpAccount& account, const QString& lokaal, const QString& naam,
                  const Voortgang& voortgang) override
    {
        QFile bestand(lokaal);
        if (!bestand.open(QIODevice::ReadOnly)) {
            fout_ = QStringLiteral("Het bestand %1 kan niet worden gelezen: %2").arg(lokaal, bestand.errorString());
            return false;
        }
        if (!Naam_Goed(naam))
            return false;
        // The file travels under a name of its own and gets its real name
        // on the server only once the server has all of it.
        const QString onderweg = Uploadnaam_Onderweg(naam);
        Instellen(account, Url(account, onderweg, true), &voortgang, true);
        CURL_ZETTEN(c_, CURLOPT_UPLOAD, 1L);
        // libcurl counts the wait for the server's confirmation of the file
        // from the STOR on: with a time of its own for the answers, any
        // upload that takes longer than that would be ended however well
        // the data moved. The stall rule watches every answer of an upload
        // instead, from the last thing that moved; libcurl's own, longer,
        // time stays as the last resort.
        CURL_ZETTEN(c_, CURLOPT_SERVER_RESPONSE_TIMEOUT, 0L);
        Uploadbron bron{&bestand, &d_};
        CURL_ZETTEN(c_, CURLOPT_READFUNCTION, Lezen_Upload);
        CURL_ZETTEN(c_, CURLOPT_READDATA, &bron);
        CURL_ZETTEN(c_, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(bestand.size()));
        // Without the rename the file would stay under its transfer name
        // while the upload counts as done.
        Slist hernoemen;
        hernoemen.Toevoegen("RNFR " + onderweg.toUtf8());
        hernoemen.Toevoegen("RNTO " + naam.toUtf8());
        hernoemen.Zetten(c_, CURLOPT_POSTQUOTE, "CURLOPT_POSTQUOTE");
        bool storMogelijk = false;
        CURL_ZETTEN(c_, CURLOPT_HEADERFUNCTION, Antwoord_Gezien);
        CURL_ZETTEN(c_, CURLOPT_HEADERDATA, &storMogelijk);
        if (Uitvoeren(Handeling::Upload, account, naam)) {
            if (voortgang)
                voortgang(100, Snelheid(true));
            return true;
        }
        // Once the STOR may have reached the server, the file may stand
        // there under its transfer name, however little of it arrived: also
        // when the stop came before the first byte, or the server refused
        // the STOR, fell silent or broke the rename off. Before it, nothing
        // of this upload is there and the server is not asked.
        if (storMogelijk)
            Weghalen(account, onderweg);
        return false;
    }

    std::optional<QStringList> Lijst(const FtpAccount& account, const Voortgang& voortgang) override
    {
        Lijstbuffer uit;
        Instellen(account, Url(account, QString(), true), &voortgang, false);
        CURL_ZETTEN(c_, CURLOPT_DIRLISTONLY, 1L);
        CURL_ZETTEN(c_, CURLOPT_WRITEFUNCTION, Schrijven_Lijst);
        CURL_ZETTEN(c_, CURLOPT_WRITEDATA, &uit);
        if (!Uitvoeren(Handeling::Lijst, account, QString())) {
            if (uit.teLang)
                fout_ = QStringLiteral("De lijst van bestanden op de server %1 is te lang (meer dan %2 namen of %3 MB); "
                                       "het lezen ervan is afgebroken.")
                            .arg(account.server.trimmed(),
                                 Locale::Formaat(static_cast<double>(Langste_Lijst_Namen), QStringLiteral("#,##0"), true))
                            .arg(Langste_Lijst_Bytes / (1024 * 1024));
            return std::nullopt;
        }
        QStringList namen;
        for (const QByteArray& regel : uit.data.split('\n')) {
            QString naam = QString::fromUtf8(regel);
            if (naam.endsWith(QLatin1Char('\r')))
                naam.chop(1);
            if (!naam.isEmpty())
                namen << naam;
        }
        return namen;
    }

    Ophalen Downloaden(const FtpAccount& account, const QString& naam, const QString& lokaal,
                       const Voortgang& voortgang) override
    {
        if (!Naam_Goed(naam))
            return Ophalen::Lokaal_Mislukt;
        // The local path ends in the server's name: messages quote it cut.
        const QString getoond = Getoonde_Naam(QDir::toNativeSeparators(lokaal));
        if (QFileInfo::exists(lokaal)) {
            fout_ = QStringLiteral("Het bestand %1 bestaat al en wordt niet overschreven.").arg(getoond);
            return Ophalen::Lokaal_Mislukt;
        }
        // The file arrives under a name of its own and gets its real name
        // only when it is complete: a transfer that breaks off, or a
        // program that is stopped, never leaves half a file under the name
        // the import reads.
        // It is made as the program's other new files are, held until it is
        // in place or gone: what a kill left of an earlier download of this
        // file goes first. The folder's other files stay, whatever their
        // names.
        Bestandsopslag::Restanten_Van_Bestand_Opruimen(lokaal);
        QString nieuwFout;
        const QString nieuw = Bestandsopslag::Tijdelijk_Aanmaken(lokaal, nieuwFout);
        if (nieuw.isEmpty()) {
            fout_ = nieuwFout;
            return Ophalen::Lokaal_Mislukt;
        }
        QFile tijdelijk(nieuw);
        bool geplaatst = false;
        const auto opruimen = qScopeGuard([&] {
            tijdelijk.close();
            if (!geplaatst)
                QFile::remove(nieuw);
            Bestandsopslag::Tijdelijk_Loslaten(nieuw);
        });
        // Qt keeps the reason of a failed open, write or rename only as its
        // own English text; the system's code is still there.
        const auto nietOpgeslagen = [&getoond](int fout) {
            return Bestandsopslag::Melding(fout ? fout : EIO, getoond);
        };
        errno = 0;
        if (!tijdelijk.open(QIODevice::WriteOnly)) {
            fout_ = nietOpgeslagen(errno);
            return Ophalen::Lokaal_Mislukt;
        }
        Instellen(account, Url(account, naam, true), &voortgang, false);
        CURL_ZETTEN(c_, CURLOPT_WRITEFUNCTION, Schrijven_Bestand);
        Downloaddoel doel{&tijdelijk};
        CURL_ZETTEN(c_, CURLOPT_WRITEDATA, &doel);
        if (!Uitvoeren(Handeling::Download, account, naam)) {
            switch (code_) {
            case CURLE_WRITE_ERROR:
                if (doel.fout)
                    fout_ = nietOpgeslagen(doel.fout);
                return Ophalen::Lokaal_Mislukt;
            // The server answered RETR for this one file with a refusal
            // (550 and the like); the connection itself is fine.
            case CURLE_REMOTE_FILE_NOT_FOUND:
            case CURLE_FTP_COULDNT_RETR_FILE:
                return Ophalen::Geweigerd;
            default:
                return Ophalen::Mislukt;
            }
        }
        errno = 0;
        if (!tijdelijk.flush()) {
            fout_ = nietOpgeslagen(errno);
            return Ophalen::Lokaal_Mislukt;
        }
        // The caller removes the server's copy once this says the file is
        // here: before that it is on the disk itself, not only in the
        // system's memory, where a power loss would take it back while the
        // only other copy is gone.
        int schijffout = 0;
        if (!Schijf::Bestand_Vastleggen(tijdelijk, schijffout)) {
            fout_ = Schijf::Niet_Vastgelegd(getoond, schijffout);
            return Ophalen::Lokaal_Mislukt;
        }
        // Never over a file that appeared meanwhile, and never as a copy.
        if (int fout = 0;
            !Bestandsnaam::Hernoemen(tijdelijk.fileName(), lokaal, Bestandsnaam::Vervangen::Nee, fout)) {
            fout_ = nietOpgeslagen(fout);
            return Ophalen::Lokaal_Mislukt;
        }
        geplaatst = true;
        // Its name too: without the folder on the disk the file could be
        // gone after a power loss. Then it goes again, and stays on the
        // server to be fetched by a later download.
        if (!Schijf::Pad_Vastleggen(QFileInfo(lokaal).absolutePath(), schijffout)) {
            fout_ = Schijf::Niet_Vastgelegd(getoond, schijffout);
            QFile::remove(lokaal);
            return Ophalen::Lokaal_Mislukt;
        }
        if (voortgang)
            voortgang(100, Snelheid(false));
        return Ophalen::Gelukt;
    }

    Vergelijking Vergelijken(const FtpAccount& account, const QString& naam, const QString& lokaal,
                             const Voortgang& voortgang) override
    {
        if (!Naam_Goed(naam))
            return Vergelijking::Lokaal_Mislukt;
        const QString getoond = Getoonde_Naam(QDir::toNativeSeparators(lokaal));
        // A folder or another kind of file under the name holds no bytes
        // to compare.
        if (!QFileInfo(lokaal).isFile())
            return Vergelijking::Anders;
        QFile hier(lokaal);
        const auto onleesbaar = [&getoond](int fout) {
            return QStringLiteral("Het bestand %1 kan niet worden gelezen: %2")
                .arg(getoond, Schijf::Reden(fout ? fout : EIO, Schijf::Handeling::Lezen));
        };
        errno = 0;
        if (!hier.open(QIODevice::ReadOnly)) {
            fout_ = onleesbaar(errno);
            return Vergelijking::Lokaal_Mislukt;
        }
        // The server's answer for this one file (550 and the like) is a
        // refusal of the file; the connection itself is fine.
        const auto mislukt = [this] {
            return code_ == CURLE_REMOTE_FILE_NOT_FOUND || code_ == CURLE_FTP_COULDNT_RETR_FILE
                       ? Vergelijking::Geweigerd
                       : Vergelijking::Mislukt;
        };
        // The sizes first (SIZE): a file of another size is not fetched.
        // A server that does not tell its size has the content compared.
        Instellen(account, Url(account, naam, true), nullptr, false);
        CURL_ZETTEN(c_, CURLOPT_NOBODY, 1L);
        // libcurl hands the size on as lines of text as well, which are
        // not wanted: the size is read below.
        CURL_ZETTEN(c_, CURLOPT_HEADERFUNCTION, Weggooien);
        CURL_ZETTEN(c_, CURLOPT_WRITEFUNCTION, Weggooien);
        if (!Uitvoeren(Handeling::Download, account, naam))
            return mislukt();
        curl_off_t grootte = -1;
        if (curl_easy_getinfo(c_.h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &grootte) == CURLE_OK && grootte >= 0
            && grootte != hier.size())
            return Vergelijking::Anders;
        Instellen(account, Url(account, naam, true), &voortgang, false);
        CURL_ZETTEN(c_, CURLOPT_WRITEFUNCTION, Vergelijken_Bestand);
        Vergelijkdoel doel{&hier, {}};
        CURL_ZETTEN(c_, CURLOPT_WRITEDATA, &doel);
        if (!Uitvoeren(Handeling::Download, account, naam)) {
            if (code_ != CURLE_WRITE_ERROR)
                return mislukt();
            if (doel.anders)
                return Vergelijking::Anders;
            fout_ = onleesbaar(doel.fout);
            return Vergelijking::Lokaal_Mislukt;
        }
        // The file here is longer.
        if (!hier.atEnd())
            return Vergelijking::Anders;
        // The copy here may be one that a download stopped before the
        // server's removal, and not yet on the disk itself with its name:
        // made sure of now, before the server's copy goes.
        int schijffout = 0;
        if (!Schijf::Pad_Vastleggen(lokaal, schijffout)
            || !Schijf::Pad_Vastleggen(QFileInfo(lokaal).absolutePath(), schijffout)) {
            fout_ = Schijf::Niet_Vastgelegd(getoond, schijffout);
            return Vergelijking::Lokaal_Mislukt;
        }
        if (voortgang)
            voortgang(100, Snelheid(false));
        return Vergelijking::Gelijk;
    }

    Verwijdering Verwijderen(const FtpAccount& account, const QString& naam) override
    {
        // Never asked of the server; the connection is not touched.
        if (!Naam_Goed(naam))
            return Verwijdering::Geweigerd;
        Slist opdrachten;
        Weghalen_Instellen(account, naam, opdrachten);
        if (Uitvoeren(Handeling::Verwijderen, account, naam))
            return Verwijdering::Gelukt;
        // No answer came, or the server closed the connection instead of
        // answering: whether the file is gone is unknown, and the next piece
        // of work connects anew.
        if (Stilgevallen() || code_ == CURLE_RECV_ERROR || code_ == CURLE_SEND_ERROR)
            return Verwijdering::Onbeantwoord;
        // The server answered DELE for this one file with a refusal.
        return code_ == CURLE_QUOTE_ERROR ? Verwijdering::Geweigerd : Verwijdering::Mislukt;
    }

    QString Foutmelding() const override { return fout_; }

private:
    bool Naam_Goed(const QString& naam)
    {
        if (Is_Veilige_Bestandsnaam(naam))
            return true;
        fout_ = QStringLiteral("De bestandsnaam \"%1\" wordt geweigerd.").arg(Getoonde_Naam(naam));
        return false;
    }

    // Removes what a failed upload left on the server, under the stall
    // rule of every piece of work, over a new connection where the server
    // fell silent on the old one. The user is told of the failure itself;
    // whether this works as well changes nothing for him, and the download
    // never takes the name. A server that has no such file refuses the
    // DELE, and that changes nothing either.
    void Weghalen(const FtpAccount& account, const QString& onderweg)
    {
        const QString fout = fout_;
        const CURLcode code = code_;
        Slist opdrachten;
        Weghalen_Instellen(account, onderweg, opdrachten);
        Uitvoeren(Handeling::Verwijderen, account, onderweg);
        fout_ = fout;
        code_ = code;
    }

    // The stall rule ended the last piece of work: the server answered
    // nothing in time, or moved too little.
    bool Stilgevallen() const
    {
        return (code_ == CURLE_ABORTED_BY_CALLBACK && d_.vastgelopen) || code_ == CURLE_OPERATION_TIMEDOUT;
    }

    bool Gesloten_Met_421() const
    {
        long antwoord = 0;
        return code_ == CURLE_OPERATION_TIMEDOUT && curl_easy_getinfo(c_.h, CURLINFO_RESPONSE_CODE, &antwoord) == CURLE_OK
               && antwoord == 421;
    }

    // A DELE of naam in the account's folder, after no transfer; opdrachten
    // must live until the handle has run.
    void Weghalen_Instellen(const FtpAccount& account, const QString& naam, Slist& opdrachten)
    {
        Instellen(account, Url(account, QString(), true), nullptr, false);
        CURL_ZETTEN(c_, CURLOPT_NOBODY, 1L);
        opdrachten.Toevoegen("DELE " + naam.toUtf8());
        opdrachten.Zetten(c_, CURLOPT_POSTQUOTE, "CURLOPT_POSTQUOTE");
    }

    // ftp://host/folder/name with every part escaped; the login goes in
    // options of its own, never in the URL.
    static QByteArray Url(const FtpAccount& account, const QString& naam, bool inMap)
    {
        QByteArray url = "ftp://" + account.server.trimmed().toUtf8() + "/";
        if (inMap)
            for (const QString& deel : account.map.split(QLatin1Char('/'), Qt::SkipEmptyParts))
                url += QUrl_Deel(deel) + "/";
        if (!naam.isEmpty())
            url += QUrl_Deel(naam);
        return url;
    }
    static QByteArray QUrl_Deel(const QString& deel)
    {
        QByteArray uit;
        for (char c : deel.toUtf8()) {
            const auto u = static_cast<unsigned char>(c);
            if (std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == '~')
                uit += c;
            else
                uit += '%' + QByteArray::number(u, 16).rightJustified(2, '0').toUpper();
        }
        return uit;
    }

    void Instellen(const FtpAccount& account, const QByteArray& url, const Voortgang* voortgang, bool upload)
    {
        c_.Opnieuw();
        url_ = url;
        gebruiker_ = account.gebruiker.toUtf8();
        wachtwoord_ = account.wachtwoord.toUtf8();
        CURL_ZETTEN(c_, CURLOPT_URL, url_.constData());
        CURL_ZETTEN(c_, CURLOPT_USERNAME, gebruiker_.constData());
        CURL_ZETTEN(c_, CURLOPT_PASSWORD, wachtwoord_.constData());
        CURL_ZETTEN(c_, CURLOPT_FTP_USE_EPSV, 1L);
        // Without TLS the password would cross the network readable, and a
        // server (or anyone in between) can simply say it has none.
        CURL_ZETTEN(c_, CURLOPT_USE_SSL, static_cast<long>(account.zonderTls ? CURLUSESSL_TRY : CURLUSESSL_ALL));
        Bewaking_Instellen(c_, d_, voortgang, upload);
    }

    qint64 Snelheid(bool upload)
    {
        curl_off_t s = 0;
        curl_easy_getinfo(c_.h, upload ? CURLINFO_SPEED_UPLOAD_T : CURLINFO_SPEED_DOWNLOAD_T, &s);
        return static_cast<qint64>(s);
    }

    bool Uitvoeren(Handeling handeling, const FtpAccount& account, const QString& naam)
    {
        const QString weigering = c_.Weigering();
        if (!weigering.isEmpty()) {
            code_ = CURLE_FAILED_INIT;
            wachtwoord_.fill('\0');
            fout_ = weigering;
            return false;
        }
        code_ = c_.Uitvoeren();
        wachtwoord_.fill('\0');
        if (code_ == CURLE_OK)
            return true;
        fout_ = Beschrijven(handeling, account.server.trimmed(), naam, account.map);
        // Nothing more goes over a connection on which the server fell
        // silent.
        if (Stilgevallen())
            c_.Vervangen();
        return false;
    }

    // What failed, in Dutch and with the server's name, then libcurl's text.
    QString Beschrijven(Handeling handeling, const QString& server, const QString& naam, const QString& map) const
    {
        const QString getoond = Getoonde_Naam(naam);
        if (code_ == CURLE_ABORTED_BY_CALLBACK && d_.afgebroken)
            return QStringLiteral("De overdracht met de server %1 is afgebroken.").arg(server);
        // libcurl reports a server's 421 ("service not available, closing
        // control connection") as a time-out: the server did answer, so the
        // user is told that it closed the connection, not that it fell silent.
        if (Gesloten_Met_421())
            return Met_Technisch(QStringLiteral("De server %1 heeft de verbinding verbroken (antwoord 421).").arg(server),
                                 c_.Technisch(code_));
        if (Stilgevallen())
            return Met_Technisch(Stilstand_Tekst(d_, QStringLiteral("server"), server), c_.Technisch(code_));
        QString tekst;
        switch (code_) {
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            tekst = QStringLiteral("Het adres van de server \"%1\" is onjuist.").arg(server);
            break;
        case CURLE_COULDNT_RESOLVE_HOST:
            tekst = QStringLiteral("De server %1 is niet gevonden.").arg(server);
            break;
        case CURLE_COULDNT_CONNECT:
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_FTP_WEIRD_PASV_REPLY:
        case CURLE_FTP_WEIRD_227_FORMAT:
        case CURLE_FTP_CANT_GET_HOST:
        case CURLE_FTP_ACCEPT_FAILED:
            tekst = QStringLiteral("Er kon geen verbinding worden gemaakt met de server %1.").arg(server);
            break;
        case CURLE_LOGIN_DENIED:
            tekst = QStringLiteral("Inloggen op de server %1 is mislukt: de gebruikersnaam of het wachtwoord wordt "
                                   "geweigerd.")
                        .arg(server);
            break;
        case CURLE_USE_SSL_FAILED:
            tekst = QStringLiteral("De server %1 biedt geen beveiligde verbinding (TLS); het wachtwoord is daarom niet "
                                   "verstuurd.")
                        .arg(server);
            break;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CACERT_BADFILE:
            tekst = QStringLiteral("De beveiligde verbinding met de server %1 kon niet worden opgezet.").arg(server);
            break;
        case CURLE_REMOTE_ACCESS_DENIED:
            tekst = QStringLiteral("De server %1 weigert de toegang tot de map \"%2\".").arg(server, map);
            break;
        case CURLE_UPLOAD_FAILED:
        case CURLE_QUOTE_ERROR:
            tekst = handeling == Handeling::Verwijderen
                        ? QStringLiteral("De server %1 weigert het bestand %2 te verwijderen.").arg(server, getoond)
                        : QStringLiteral("De server %1 heeft het bestand %2 geweigerd.").arg(server, getoond);
            break;
        case CURLE_REMOTE_FILE_NOT_FOUND:
        case CURLE_FTP_COULDNT_RETR_FILE:
            tekst = QStringLiteral("De server %1 geeft het bestand %2 niet.").arg(server, getoond);
            break;
        case CURLE_WRITE_ERROR:
            tekst = QStringLiteral("Het bestand %1 kan op deze computer niet worden geschreven.").arg(getoond);
            break;
        case CURLE_READ_ERROR:
            tekst = QStringLiteral("Het bestand %1 kan op deze computer niet worden gelezen.").arg(getoond);
            break;
        default:
            switch (handeling) {
            case Handeling::Verbinden:
                tekst = QStringLiteral("De verbinding met de server %1 is mislukt.").arg(server);
                break;
            case Handeling::Lijst:
                tekst = QStringLiteral("De lijst van bestanden op de server %1 kon niet worden gelezen.").arg(server);
                break;
            case Handeling::Upload:
                tekst = QStringLiteral("Het versturen van %2 naar de server %1 is mislukt.").arg(server, getoond);
                break;
            case Handeling::Download:
                tekst = QStringLiteral("Het ophalen van %2 van de server %1 is mislukt.").arg(server, getoond);
                break;
            case Handeling::Verwijderen:
                tekst = QStringLiteral("Het verwijderen van %2 op de server %1 is mislukt.").arg(server, getoond);
                break;
            }
        }
        return Met_Technisch(tekst, c_.Technisch(code_));
    }

    Curl c_;
    Voortgangsdata d_;
    CURLcode code_ = CURLE_OK;
    QString fout_;
    QByteArray url_;
    QByteArray gebruiker_;
    QByteArray wachtwoord_;
};

std::function<std::unique_ptr<FtpClient>()>& Fabriek()
{
    static std::function<std::unique_ptr<FtpClient>()> f;
    return f;
}

}  // namespace

std::unique_ptr<FtpClient> Curl_FtpClient()
{
    return std::make_unique<CurlFtp>();
}

std::unique_ptr<FtpClient> Nieuwe_FtpClient()
{
    return Fabriek() ? Fabriek()() : Curl_FtpClient();
}

void FtpClient_Fabriek_Zetten(std::function<std::unique_ptr<FtpClient>()> fabriek)
{
    Fabriek() = std::move(fabriek);
}

}  // namespace Levering
