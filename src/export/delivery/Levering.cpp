#include "export/delivery/Levering.h"

#include "core/Init.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <curl/curl.h>

#include <cctype>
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

// One easy handle with the settings every transfer shares.
struct Curl {
    CURL* h = nullptr;
    char fout[CURL_ERROR_SIZE] = {};
    Curl()
    {
        Curl_Starten();
        h = curl_easy_init();
        curl_easy_setopt(h, CURLOPT_ERRORBUFFER, fout);
        // The protocol trace would show the login; it stays off.
        curl_easy_setopt(h, CURLOPT_VERBOSE, 0L);
        curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, 30L);
        // A transfer that moves less than one byte a second for a minute has
        // stalled.
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, 60L);
        curl_easy_setopt(h, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
    }
    ~Curl() { curl_easy_cleanup(h); }
    Curl(const Curl&) = delete;
    Curl& operator=(const Curl&) = delete;

    QString Beschrijving(CURLcode code) const
    {
        const QString extra = QString::fromUtf8(fout).trimmed();
        return extra.isEmpty() ? QString::fromUtf8(curl_easy_strerror(code)) : extra;
    }
};

struct Slist {
    curl_slist* l = nullptr;
    ~Slist() { curl_slist_free_all(l); }
    void Toevoegen(const QByteArray& s) { l = curl_slist_append(l, s.constData()); }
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
    Slist ontvangers;
    ontvangers.Toevoegen("<" + aan.toUtf8() + ">");
    if (!bcc.isEmpty())
        ontvangers.Toevoegen("<" + bcc.toUtf8() + ">");
    const QByteArray url = "smtp://" + host.toUtf8();
    const QByteArray afzender = "<" + van.toUtf8() + ">";
    curl_easy_setopt(c.h, CURLOPT_URL, url.constData());
    curl_easy_setopt(c.h, CURLOPT_MAIL_FROM, afzender.constData());
    curl_easy_setopt(c.h, CURLOPT_MAIL_RCPT, ontvangers.l);
    curl_easy_setopt(c.h, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c.h, CURLOPT_READFUNCTION, Lezen_Buffer);
    curl_easy_setopt(c.h, CURLOPT_READDATA, &buffer);
    curl_easy_setopt(c.h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(buffer.data.size()));
    const CURLcode code = curl_easy_perform(c.h);
    if (code != CURLE_OK) {
        fout = c.Beschrijving(code);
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
        fout = QStringLiteral("Er is geen e-mailprogramma gevonden (xdg-email ontbreekt).");
        return false;
    }
    QStringList argumenten{QStringLiteral("--utf8"), QStringLiteral("--subject"),
                           Zonder_Regeleinden(bericht.onderwerp), QStringLiteral("--body"), bericht.tekst};
    for (const QString& bijlage : bericht.bijlagen)
        argumenten << QStringLiteral("--attach") << bijlage;
    const QString aan = Zonder_Regeleinden(bericht.aan).trimmed();
    if (!aan.isEmpty())
        argumenten << aan;
    // Arguments are passed one by one, never through a shell.
    const int code = QProcess::execute(programma, argumenten);
    if (code != 0) {
        fout = code < 0 ? QStringLiteral("Het e-mailprogramma kon niet worden gestart.")
                        : QStringLiteral("Het e-mailprogramma kon het bericht niet aanmaken (foutcode %1).").arg(code);
        return false;
    }
    return true;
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

FtpAccount Account_Van_Installatie()
{
    const Installatie& i = Init::Installatie_Instellingen;
    return {i.FTP_Server, i.FTP_Gebruiker, i.FTP_Wachtwoord, i.FTP_Map_Bestanden};
}

bool Is_Veilige_Bestandsnaam(const QString& naam)
{
    if (naam.isEmpty() || naam == QLatin1String(".") || naam == QLatin1String("..") || naam.contains(QLatin1String("..")))
        return false;
    for (QChar c : naam)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 32
            || c.unicode() == 127)
            return false;
    return true;
}

namespace {

struct Voortgangsdata {
    const Voortgang* voortgang = nullptr;
    CURL* h = nullptr;
    bool upload = false;
    QElapsedTimer klok;
    qint64 vorige = -1;
};

int Voortgang_Melden(void* gebruiker, curl_off_t dltotaal, curl_off_t dlnu, curl_off_t ultotaal, curl_off_t ulnu)
{
    auto* d = static_cast<Voortgangsdata*>(gebruiker);
    if (!d->voortgang || !*d->voortgang)
        return 0;
    // Every 100 ms is enough for a progress bar and keeps the window
    // responsive without slowing a fast transfer down.
    if (d->vorige >= 0 && d->klok.elapsed() - d->vorige < 100)
        return 0;
    d->vorige = d->klok.elapsed();
    const curl_off_t totaal = d->upload ? ultotaal : dltotaal;
    const curl_off_t nu = d->upload ? ulnu : dlnu;
    const int procent = totaal > 0 ? static_cast<int>(nu * 100 / totaal) : 0;
    curl_off_t snelheid = 0;
    curl_easy_getinfo(d->h, d->upload ? CURLINFO_SPEED_UPLOAD_T : CURLINFO_SPEED_DOWNLOAD_T, &snelheid);
    return (*d->voortgang)(procent, static_cast<qint64>(snelheid)) ? 0 : 1;
}

size_t Schrijven_Bestand(char* bron, size_t grootte, size_t aantal, void* gebruiker)
{
    auto* f = static_cast<QFile*>(gebruiker);
    const qint64 n = f->write(bron, static_cast<qint64>(grootte * aantal));
    return n < 0 ? 0 : static_cast<size_t>(n);
}

size_t Lezen_Bestand(char* doel, size_t grootte, size_t aantal, void* gebruiker)
{
    auto* f = static_cast<QFile*>(gebruiker);
    const qint64 n = f->read(doel, static_cast<qint64>(grootte * aantal));
    return n < 0 ? CURL_READFUNC_ABORT : static_cast<size_t>(n);
}

size_t Schrijven_Buffer(char* bron, size_t grootte, size_t aantal, void* gebruiker)
{
    static_cast<QByteArray*>(gebruiker)->append(bron, static_cast<qsizetype>(grootte * aantal));
    return grootte * aantal;
}

class CurlFtp final : public FtpClient {
public:
    bool Verbinden(const FtpAccount& account) override
    {
        Curl c;
        Instellen(c, account, Url(account, QString(), false));
        curl_easy_setopt(c.h, CURLOPT_NOBODY, 1L);
        return Uitvoeren(c);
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
        Curl c;
        Instellen(c, account, Url(account, naam, true));
        curl_easy_setopt(c.h, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(c.h, CURLOPT_READFUNCTION, Lezen_Bestand);
        curl_easy_setopt(c.h, CURLOPT_READDATA, &bestand);
        curl_easy_setopt(c.h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(bestand.size()));
        Voortgangsdata d{&voortgang, c.h, true, {}, -1};
        Voortgang_Instellen(c, d);
        const bool goed = Uitvoeren(c);
        if (goed && voortgang)
            voortgang(100, Snelheid(c, true));
        return goed;
    }

    std::optional<QStringList> Lijst(const FtpAccount& account) override
    {
        Curl c;
        QByteArray uit;
        Instellen(c, account, Url(account, QString(), true));
        curl_easy_setopt(c.h, CURLOPT_DIRLISTONLY, 1L);
        curl_easy_setopt(c.h, CURLOPT_WRITEFUNCTION, Schrijven_Buffer);
        curl_easy_setopt(c.h, CURLOPT_WRITEDATA, &uit);
        if (!Uitvoeren(c))
            return std::nullopt;
        QStringList namen;
        for (const QByteArray& regel : uit.split('\n')) {
            QString naam = QString::fromUtf8(regel);
            if (naam.endsWith(QLatin1Char('\r')))
                naam.chop(1);
            if (!naam.isEmpty())
                namen << naam;
        }
        return namen;
    }

    bool Downloaden(const FtpAccount& account, const QString& naam, const QString& lokaal,
                    const Voortgang& voortgang) override
    {
        if (!Naam_Goed(naam))
            return false;
        QFile bestand(lokaal);
        // A file of that name that is already there stays as it was.
        if (!bestand.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            fout_ = bestand.exists()
                        ? QStringLiteral("Het bestand %1 bestaat al en wordt niet overschreven.").arg(lokaal)
                        : QStringLiteral("Het bestand %1 kan niet worden aangemaakt: %2").arg(lokaal, bestand.errorString());
            return false;
        }
        Curl c;
        Instellen(c, account, Url(account, naam, true));
        curl_easy_setopt(c.h, CURLOPT_WRITEFUNCTION, Schrijven_Bestand);
        curl_easy_setopt(c.h, CURLOPT_WRITEDATA, &bestand);
        Voortgangsdata d{&voortgang, c.h, false, {}, -1};
        Voortgang_Instellen(c, d);
        const bool goed = Uitvoeren(c);
        bestand.close();
        if (!goed) {
            bestand.remove();
            return false;
        }
        if (voortgang)
            voortgang(100, Snelheid(c, false));
        return true;
    }

    bool Verwijderen(const FtpAccount& account, const QString& naam) override
    {
        if (!Naam_Goed(naam))
            return false;
        Curl c;
        Instellen(c, account, Url(account, QString(), true));
        curl_easy_setopt(c.h, CURLOPT_NOBODY, 1L);
        Slist opdrachten;
        opdrachten.Toevoegen("DELE " + naam.toUtf8());
        curl_easy_setopt(c.h, CURLOPT_POSTQUOTE, opdrachten.l);
        return Uitvoeren(c);
    }

    QString Foutmelding() const override { return fout_; }

private:
    bool Naam_Goed(const QString& naam)
    {
        if (Is_Veilige_Bestandsnaam(naam))
            return true;
        fout_ = QStringLiteral("De bestandsnaam \"%1\" wordt geweigerd.").arg(Zonder_Regeleinden(naam));
        return false;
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

    void Instellen(Curl& c, const FtpAccount& account, const QByteArray& url)
    {
        url_ = url;
        gebruiker_ = account.gebruiker.toUtf8();
        wachtwoord_ = account.wachtwoord.toUtf8();
        curl_easy_setopt(c.h, CURLOPT_URL, url_.constData());
        curl_easy_setopt(c.h, CURLOPT_USERNAME, gebruiker_.constData());
        curl_easy_setopt(c.h, CURLOPT_PASSWORD, wachtwoord_.constData());
        curl_easy_setopt(c.h, CURLOPT_FTP_USE_EPSV, 1L);
    }

    static void Voortgang_Instellen(Curl& c, Voortgangsdata& d)
    {
        d.klok.start();
        curl_easy_setopt(c.h, CURLOPT_XFERINFOFUNCTION, Voortgang_Melden);
        curl_easy_setopt(c.h, CURLOPT_XFERINFODATA, &d);
        curl_easy_setopt(c.h, CURLOPT_NOPROGRESS, 0L);
    }

    static qint64 Snelheid(Curl& c, bool upload)
    {
        curl_off_t s = 0;
        curl_easy_getinfo(c.h, upload ? CURLINFO_SPEED_UPLOAD_T : CURLINFO_SPEED_DOWNLOAD_T, &s);
        return static_cast<qint64>(s);
    }

    bool Uitvoeren(Curl& c)
    {
        const CURLcode code = curl_easy_perform(c.h);
        wachtwoord_.fill('\0');
        if (code == CURLE_OK)
            return true;
        fout_ = c.Beschrijving(code);
        return false;
    }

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
