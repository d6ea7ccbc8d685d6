#include "platform/Installatie.h"

#include "platform/Bestandsopslag.h"
#include "platform/IniBestand.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QtEndian>
#include <QRandomGenerator>
#include <QStringList>

#include <cerrno>
#include <optional>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace {

const QString sectie = QStringLiteral("Installatie");
// The program's own parameters; a stored hash with any others is refused
// before it is computed, so a settings file cannot make the check trivial
// (one round, no salt) or freeze the program (millions of rounds).
constexpr int rondes = 100000;
constexpr int zoutLengte = 16;
constexpr int sleutelLengte = 32;

QString lees(const IniBestand::Inhoud& bestand, const char* sleutel, const QString& standaard)
{
    return bestand.lezen(sectie, QString::fromLatin1(sleutel), standaard);
}

bool leesJaNee(const IniBestand::Inhoud& bestand, const char* sleutel, bool standaard)
{
    const QString waarde = lees(bestand, sleutel, standaard ? QStringLiteral("Waar") : QStringLiteral("Onwaar"));
    return waarde.compare(QStringLiteral("Waar"), Qt::CaseInsensitive) == 0;
}

int leesGetal(const IniBestand::Inhoud& bestand, const char* sleutel, int standaard)
{
    bool ok = false;
    const int waarde = lees(bestand, sleutel, QString::number(standaard)).toInt(&ok);
    return ok ? waarde : standaard;
}

QString jaNee(bool waarde)
{
    return waarde ? QStringLiteral("Waar") : QStringLiteral("Onwaar");
}

bool standaardSchrijven(const QString& bestand, QString* fout)
{
    const Installatie s;
    const QList<QPair<QString, QString>> sleutels = {
        {QStringLiteral("Server_Installatie"), jaNee(s.Server_Installatie)},
        {QStringLiteral("Accountant_Variant"), QString::number(s.Accountant_Variant)},
        {QStringLiteral("Accountant_Eigen_Installatie"), jaNee(s.Accountant_Eigen_Installatie)},
        {QStringLiteral("Verdere_Accountant_Variant"), jaNee(s.Verdere_Accountant_Variant)},
        {QStringLiteral("Overzicht_Variant_1"), jaNee(s.Overzicht_Variant_1)},
        {QStringLiteral("Overzicht_Variant_2"), jaNee(s.Overzicht_Variant_2)},
        {QStringLiteral("AFAS_Dagboekcodes_Variant"), jaNee(s.AFAS_Dagboekcodes_Variant)},
        {QStringLiteral("Standaardwaarden_Variant_2"), jaNee(s.Standaardwaarden_Variant_2)},
        {QStringLiteral("Accountant_Email_Adres"), s.Accountant_Email_Adres},
        {QStringLiteral("Beveiligde_Administratie"), QString::number(s.Beveiligde_Administratie)},
        {QStringLiteral("Toegangswachtwoord_Hash"), s.Toegangswachtwoord_Hash},
        {QStringLiteral("FTP_Server"), s.FTP_Server},
        {QStringLiteral("FTP_Gebruiker"), s.FTP_Gebruiker},
        {QStringLiteral("FTP_Wachtwoord"), s.FTP_Wachtwoord},
        {QStringLiteral("FTP_Map_Bestanden"), s.FTP_Map_Bestanden},
        {QStringLiteral("FTP_Zonder_TLS_Toestaan"), jaNee(s.FTP_Zonder_TLS_Toestaan)},
        {QStringLiteral("BankStation_Eerste_Rekening"), s.BankStation_Eerste_Rekening},
        {QStringLiteral("BankStation_Eerste_Hoofdreknr"), s.BankStation_Eerste_Hoofdreknr},
        {QStringLiteral("BankStation_Eerste_Voorstel"), QString::number(s.BankStation_Eerste_Voorstel)},
        {QStringLiteral("BankStation_Tweede_Rekening"), s.BankStation_Tweede_Rekening},
        {QStringLiteral("BankStation_Tweede_Voorstel"), QString::number(s.BankStation_Tweede_Voorstel)},
    };
    // Owner-only from the moment the file exists, before a secret is in it.
    // Saved whole or not at all: an empty file left by a full disk would
    // hold none of these values.
    return IniBestand::Schrijven(bestand, sectie, sleutels, fout, Bestandsopslag::Rechten::Alleen_Eigenaar);
}

// A file that is missing, or empty (all a start on a full disk once left),
// gets the defaults.
bool zonderInhoud(const QString& bestand)
{
    const QFileInfo info(bestand);
    return !info.exists() || (info.isFile() && info.size() == 0);
}

// PBKDF2 with HMAC-SHA-256 (RFC 8018). Written out over Qt Core's HMAC
// rather than taken from Qt Network, which would be loaded with every start
// for this alone.
QByteArray afleiden(const QString& wachtwoord, const QByteArray& zout, int aantal)
{
    if (aantal < 1)
        return {};
    QMessageAuthenticationCode hmac(QCryptographicHash::Sha256, wachtwoord.toUtf8());
    QByteArray sleutel;
    for (quint32 blok = 1; sleutel.size() < sleutelLengte; ++blok) {
        QByteArray nummer(4, '\0');
        qToBigEndian(blok, nummer.data());
        hmac.reset();
        hmac.addData(zout);
        hmac.addData(nummer);
        QByteArray u = hmac.result();
        QByteArray t = u;
        for (int ronde = 1; ronde < aantal; ++ronde) {
            hmac.reset();
            hmac.addData(u);
            u = hmac.result();
            for (qsizetype i = 0; i < t.size(); ++i)
                t[i] = char(t[i] ^ u[i]);
        }
        sleutel += t;
    }
    sleutel.truncate(sleutelLengte);
    return sleutel;
}

// Takes every right of group and others off the file; the owner keeps his.
bool alleenVoorEigenaar(const QString& bestand)
{
    const QFile::Permissions rechten = QFile::permissions(bestand);
    const QFile::Permissions eigenaar = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    return (rechten & ~eigenaar) == QFile::Permissions() || QFile::setPermissions(bestand, rechten & eigenaar);
}

}  // namespace

QString Installatie::Bestandsnaam(const QString& programmamap)
{
    return QDir(programmamap).filePath(QStringLiteral("installatie.ini"));
}

Installatie Installatie::Lezen(const QString& programmamap, QString* schrijffout)
{
    const QString pad = Bestandsnaam(programmamap);
    if (zonderInhoud(pad)) {
        QString fout;
        if (!standaardSchrijven(pad, &fout) && schrijffout)
            *schrijffout = fout;
    }
    // The file holds the FTP password: one that others may read or change
    // (made by hand, or copied in) becomes the owner's only before it is
    // used. A file of another user cannot be changed; it is read as it is.
    alleenVoorEigenaar(pad);

    // Read once for all its keys: the start reads them all.
    const IniBestand::Inhoud bestand(pad);
    Installatie s;
    s.Server_Installatie = leesJaNee(bestand, "Server_Installatie", s.Server_Installatie);
    s.Accountant_Variant = leesGetal(bestand, "Accountant_Variant", s.Accountant_Variant);
    if (s.Accountant_Variant < 0 || s.Accountant_Variant > 4)
        s.Accountant_Variant = 0;
    s.Accountant_Eigen_Installatie = leesJaNee(bestand, "Accountant_Eigen_Installatie", s.Accountant_Eigen_Installatie);
    s.Verdere_Accountant_Variant = leesJaNee(bestand, "Verdere_Accountant_Variant", s.Verdere_Accountant_Variant);
    s.Overzicht_Variant_1 = leesJaNee(bestand, "Overzicht_Variant_1", s.Overzicht_Variant_1);
    s.Overzicht_Variant_2 = leesJaNee(bestand, "Overzicht_Variant_2", s.Overzicht_Variant_2);
    s.AFAS_Dagboekcodes_Variant = leesJaNee(bestand, "AFAS_Dagboekcodes_Variant", s.AFAS_Dagboekcodes_Variant);
    s.Standaardwaarden_Variant_2 = leesJaNee(bestand, "Standaardwaarden_Variant_2", s.Standaardwaarden_Variant_2);
    s.Accountant_Email_Adres = lees(bestand, "Accountant_Email_Adres", s.Accountant_Email_Adres);
    s.Beveiligde_Administratie = leesGetal(bestand, "Beveiligde_Administratie", s.Beveiligde_Administratie);
    s.Toegangswachtwoord_Hash = lees(bestand, "Toegangswachtwoord_Hash", s.Toegangswachtwoord_Hash);
    s.FTP_Server = lees(bestand, "FTP_Server", s.FTP_Server);
    s.FTP_Gebruiker = lees(bestand, "FTP_Gebruiker", s.FTP_Gebruiker);
    s.FTP_Wachtwoord = lees(bestand, "FTP_Wachtwoord", s.FTP_Wachtwoord);
    s.FTP_Map_Bestanden = lees(bestand, "FTP_Map_Bestanden", s.FTP_Map_Bestanden);
    s.FTP_Zonder_TLS_Toestaan = leesJaNee(bestand, "FTP_Zonder_TLS_Toestaan", s.FTP_Zonder_TLS_Toestaan);
    s.BankStation_Eerste_Rekening = lees(bestand, "BankStation_Eerste_Rekening", s.BankStation_Eerste_Rekening).trimmed();
    s.BankStation_Eerste_Hoofdreknr =
        lees(bestand, "BankStation_Eerste_Hoofdreknr", s.BankStation_Eerste_Hoofdreknr).trimmed();
    s.BankStation_Eerste_Voorstel = leesGetal(bestand, "BankStation_Eerste_Voorstel", s.BankStation_Eerste_Voorstel);
    s.BankStation_Tweede_Rekening = lees(bestand, "BankStation_Tweede_Rekening", s.BankStation_Tweede_Rekening).trimmed();
    s.BankStation_Tweede_Voorstel = leesGetal(bestand, "BankStation_Tweede_Voorstel", s.BankStation_Tweede_Voorstel);
    return s;
}

bool Installatie::Toegangswachtwoord_Klopt(const QString& getypt) const
{
    return Wachtwoord_Hash_Klopt(Toegangswachtwoord_Hash, getypt);
}

bool Installatie::Toegangswachtwoord_Schrijven(const QString& programmamap, const QString& wachtwoord, QString* fout)
{
    const QString bestand = Bestandsnaam(programmamap);
    if (zonderInhoud(bestand) && !standaardSchrijven(bestand, fout))
        return false;
    // Owner-only before the hash goes in, also for a file made by hand.
    if (!QFile::setPermissions(bestand, QFile::ReadOwner | QFile::WriteOwner)) {
        if (fout)
            *fout = Bestandsopslag::Melding(EACCES, bestand, Bestandsopslag::Plaats::Bestand);
        return false;
    }
    return IniBestand::Schrijven(bestand, sectie,
                                 {{QStringLiteral("Toegangswachtwoord_Hash"), Wachtwoord_Hash_Maken(wachtwoord)}}, fout,
                                 Bestandsopslag::Rechten::Alleen_Eigenaar);
}

namespace {

// One line from in, without its line end; the echo is off while it is typed
// on a terminal. nullopt at the end of the input.
std::optional<std::string> regelLezen(std::FILE* in, std::FILE* uit, const char* vraag)
{
    std::fputs(vraag, uit);
    std::fflush(uit);
    const int fd = fileno(in);
    termios oud{};
    const bool terminal = isatty(fd) && tcgetattr(fd, &oud) == 0;
    if (terminal) {
        termios stil = oud;
        stil.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(fd, TCSAFLUSH, &stil);
    }
    std::string regel;
    bool gelezen = false;
    for (int c; (c = std::fgetc(in)) != EOF;) {
        gelezen = true;
        if (c == '\n')
            break;
        regel.push_back(static_cast<char>(c));
    }
    if (terminal) {
        tcsetattr(fd, TCSAFLUSH, &oud);
        std::fputs("\n", uit);
    }
    if (!regel.empty() && regel.back() == '\r')
        regel.pop_back();
    if (!gelezen)
        return std::nullopt;
    return regel;
}

// Overwrites the typed text before its memory is given back.
void wissen(std::string& tekst)
{
    volatile char* p = tekst.data();
    for (std::size_t i = 0; i < tekst.size(); ++i)
        p[i] = 0;
    tekst.clear();
}

}  // namespace

int Toegangswachtwoord_Instellen(const QString& programmamap, std::FILE* in, std::FILE* uit)
{
    const auto fout = [uit](const char* melding) {
        std::fputs(melding, uit);
        std::fputs("\n", uit);
        return 1;
    };
    std::optional<std::string> eerste = regelLezen(in, uit, "Nieuw toegangswachtwoord: ");
    std::optional<std::string> tweede = eerste ? regelLezen(in, uit, "Herhaal het toegangswachtwoord: ") : std::nullopt;
    int code = 0;
    if (!eerste || !tweede) {
        code = fout("Het wachtwoord is niet ingesteld: de invoer is afgebroken.");
    } else if (eerste->empty()) {
        code = fout("Het wachtwoord is niet ingesteld: het is leeg.");
    } else if (*eerste != *tweede) {
        code = fout("Het wachtwoord is niet ingesteld: de twee invoeren verschillen.");
    } else if (QString reden;
               !Installatie::Toegangswachtwoord_Schrijven(programmamap, QString::fromLocal8Bit(*eerste), &reden)) {
        code = fout(QStringLiteral("Het wachtwoord is niet ingesteld. %1").arg(reden).toLocal8Bit().constData());
    } else {
        std::fputs("Het toegangswachtwoord is ingesteld.\n", uit);
    }
    if (eerste)
        wissen(*eerste);
    if (tweede)
        wissen(*tweede);
    return code;
}

QString Wachtwoord_Hash_Maken(const QString& wachtwoord)
{
    QByteArray zout(zoutLengte, Qt::Uninitialized);
    QRandomGenerator::system()->generate(zout.begin(), zout.end());
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(rondes)
        .arg(QString::fromLatin1(zout.toBase64()), QString::fromLatin1(afleiden(wachtwoord, zout, rondes).toBase64()));
}

bool Wachtwoord_Hash_Klopt(const QString& hash, const QString& wachtwoord)
{
    const QStringList delen = hash.split(QLatin1Char('$'));
    if (delen.size() != 4 || delen[0] != QStringLiteral("pbkdf2-sha256"))
        return false;
    if (delen[1] != QString::number(rondes))
        return false;
    const auto zout = QByteArray::fromBase64Encoding(delen[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto verwacht = QByteArray::fromBase64Encoding(delen[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!zout || !verwacht || zout.decoded.size() != zoutLengte || verwacht.decoded.size() != sleutelLengte)
        return false;
    const QByteArray berekend = afleiden(wachtwoord, zout.decoded, rondes);
    // Compare in constant time.
    unsigned char verschil = 0;
    for (int i = 0; i < sleutelLengte; ++i)
        verschil |= static_cast<unsigned char>(berekend[i] ^ verwacht.decoded[i]);
    return verschil == 0;
}
