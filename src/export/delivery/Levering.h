// The two ways export files leave the program: by mail and by the FTP
// server of the installation. Each sits behind a small interface so that the
// export run and its dialogs do not care whether they speak to libcurl, to
// the user's mail program or to a recording stand-in in a test.
//
// The FTP account is read from the installation settings only. Its password
// never enters a URL, a message, a log or a protocol trace.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace Levering {

// ---- mail ------------------------------------------------------------------

struct Mailbericht {
    QString van;        // sender (SMTP only)
    QString aan;        // recipient
    QString bcc;        // blind copy (SMTP only); "" for none
    QString onderwerp;
    QString tekst;
    QStringList bijlagen;  // full local paths
};

class Mailer {
public:
    virtual ~Mailer() = default;
    // Sends the message through the SMTP server ("host" or "host:port").
    // False with a Dutch description in fout when the server refused it.
    virtual bool Versturen_SMTP(const QString& server, const Mailbericht& bericht, QString& fout);
    // Opens the user's own mail program with the message filled in, for the
    // user to send. False with a description when that could not be done.
    virtual bool Openen_In_Mailprogramma(const Mailbericht& bericht, QString& fout);
};

// The mailer the program uses; a test installs its stand-in (nullptr
// restores the real one). The caller keeps ownership.
Mailer& Huidige_Mailer();
void Mailer_Installeren(Mailer* mailer);

// Subject and addresses without carriage returns and line feeds, which
// would let a value add headers or SMTP commands.
QString Zonder_Regeleinden(const QString& tekst);
// A plain address "naam@domein": no blanks, no brackets, one "@".
bool Is_Geldig_Adres(const QString& adres);
// The complete message as it goes over SMTP: headers, an empty line, the
// body with CR LF line ends.
QByteArray Smtp_Bericht(const Mailbericht& bericht);

// ---- FTP -------------------------------------------------------------------

struct FtpAccount {
    QString server;  // "host" or "host:port"
    QString gebruiker;
    QString wachtwoord;
    QString map;     // the server folder, relative to the login folder
    // The login goes out only over TLS; with this set a server without TLS
    // gets it in the clear.
    bool zonderTls = false;
};

// The account of the installation settings.
FtpAccount Account_Van_Installatie();

// The stall rule of every transfer (FTP and mail): it is measured over a
// window of this many seconds (30; a test shortens it). A window in which
// the data moves at less than Minste_Snelheid on average ends the transfer,
// so that a server that trickles a few bytes a second cannot keep it going
// for days; so does a window in which nothing comes at all before the data
// starts or after all of it has reached the server and the server is to
// confirm it. What an upload has handed to the system counts as moved only
// once the server has acknowledged it: the tail that drains from the
// socket's buffers to a slow server is progress. Any line that works beats
// this rate by far.
inline constexpr qint64 Minste_Snelheid = 1024;  // bytes a second
void Stilstand_Zetten(int seconden);

// The most a server listing may hold: beyond it the listing is no list of
// files put ready but a server that goes on without end, and it is broken
// off before it fills the memory.
inline constexpr qsizetype Langste_Lijst_Namen = 100000;
inline constexpr qsizetype Langste_Lijst_Bytes = 16 * 1024 * 1024;

// A name from the server as a message quotes it: without control
// characters and cut to a readable length.
QString Getoonde_Naam(const QString& naam);

// Called during a transfer, at most every 100 ms: percentage done and the
// current rate in bytes per second. 100 is reported once, after the server
// has confirmed the transfer; Voortgang_Mislukt tells the display that the
// transfer failed. Returning false asks the transfer to stop.
using Voortgang = std::function<bool(int procent, qint64 bytesPerSeconde)>;
constexpr int Voortgang_Mislukt = -1;

// The name an upload has on the server until it is complete; it is renamed
// only then, so that nobody fetches half a file. The download never takes
// such a name.
QString Uploadnaam_Onderweg(const QString& naam);
bool Is_Uploadnaam_Onderweg(const QString& naam);

// What became of a download: fetched, not fetched because of this computer
// (the name, a file already there, the disk), refused by the server for
// this one file (the connection goes on), or failed at the server or on the
// way.
enum class Ophalen { Gelukt, Lokaal_Mislukt, Geweigerd, Mislukt };

// What a comparison of a file here with the server's file of that name
// found: the same bytes, other bytes, or no answer: the file here cannot be
// read or made sure of on the disk, the server refused its file (the
// connection goes on), or the server or the way failed.
enum class Vergelijking { Gelijk, Anders, Lokaal_Mislukt, Geweigerd, Mislukt };

// What became of a removal from the server: done, refused by the server for
// this one file (the connection goes on), left unanswered until the stall
// rule ended the wait or the server closed the connection (the client goes
// on over a new connection), or failed at the server or on the way.
enum class Verwijdering { Gelukt, Geweigerd, Onbeantwoord, Mislukt };

// One client works over one connection: a run that lists, fetches and
// removes many files logs in once. A connection on which the server fell
// silent is never used again: the next piece of work logs in anew.
class FtpClient {
public:
    virtual ~FtpClient() = default;
    // Connects and logs in.
    virtual bool Verbinden(const FtpAccount& account) = 0;
    // Puts the local file into the account's folder under the given name.
    virtual bool Uploaden(const FtpAccount& account, const QString& lokaal, const QString& naam,
                          const Voortgang& voortgang) = 0;
    // The names in the account's folder; nullopt on failure.
    virtual std::optional<QStringList> Lijst(const FtpAccount& account, const Voortgang& voortgang) = 0;
    // Fetches the file into the local path; a file already there stays as
    // it is, and the path holds nothing until the whole file has arrived.
    // Gelukt only once the file and its name are on the disk itself, so
    // that the server's copy may go; a disk that cannot make them so gives
    // Lokaal_Mislukt and leaves nothing under the path.
    virtual Ophalen Downloaden(const FtpAccount& account, const QString& naam, const QString& lokaal,
                               const Voortgang& voortgang) = 0;
    // Whether the file at lokaal holds the bytes of the server's file naam:
    // the sizes first, then the content as it comes from the server, which
    // is compared and stored nowhere. Gelijk only once the file and its
    // name are on the disk itself, as after Downloaden, so that the
    // server's copy may go.
    virtual Vergelijking Vergelijken(const FtpAccount& account, const QString& naam, const QString& lokaal,
                                     const Voortgang& voortgang) = 0;
    virtual Verwijdering Verwijderen(const FtpAccount& account, const QString& naam) = 0;
    // The description of the last failure: in Dutch what failed and with
    // which server, then the technical text.
    virtual QString Foutmelding() const = 0;
};

// A new client for one piece of work; a test installs a factory of its own
// (an empty one restores libcurl).
std::unique_ptr<FtpClient> Nieuwe_FtpClient();
void FtpClient_Fabriek_Zetten(std::function<std::unique_ptr<FtpClient>()> fabriek);

// The FTP client over libcurl: explicit TLS (required unless the account
// allows plain FTP), the stall rule, passive mode.
std::unique_ptr<FtpClient> Curl_FtpClient();

// A name from a server listing that may be written into a local folder: a
// plain file name without folder parts, "..", or control characters, and
// no longer than a file name on this computer may be.
bool Is_Veilige_Bestandsnaam(const QString& naam);

}  // namespace Levering
