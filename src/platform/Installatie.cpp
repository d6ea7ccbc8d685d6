#include "platform/Installatie.h"

#include "platform/IniBestand.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace {

const QString sectie = QStringLiteral("Installatie");
constexpr int rondes = 100000;

QString lees(const QString& bestand, const char* sleutel, const QString& standaard)
{
    return IniBestand::Lezen(bestand, sectie, QString::fromLatin1(sleutel), standaard);
}

bool leesJaNee(const QString& bestand, const char* sleutel, bool standaard)
{
    const QString waarde = lees(bestand, sleutel, standaard ? QStringLiteral("Waar") : QStringLiteral("Onwaar"));
    return waarde.compare(QStringLiteral("Waar"), Qt::CaseInsensitive) == 0;
}

int leesGetal(const QString& bestand, const char* sleutel, int standaard)
{
    bool ok = false;
    const int waarde = lees(bestand, sleutel, QString::number(standaard)).toInt(&ok);
    return ok ? waarde : standaard;
}

QString jaNee(bool waarde)
{
    return waarde ? QStringLiteral("Waar") : QStringLiteral("Onwaar");
}

void standaardSchrijven(const QString& bestand)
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
    };
    // Create the file empty and owner-only before a secret goes into it.
    {
        QFile file(bestand);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    IniBestand::Schrijven(bestand, sectie, sleutels);
}

QByteArray afleiden(const QString& wachtwoord, const QByteArray& zout, int aantal)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, wachtwoord.toUtf8(), zout, aantal, 32);
}

}  // namespace

QString Installatie::Bestandsnaam(const QString& programmamap)
{
    return QDir(programmamap).filePath(QStringLiteral("installatie.ini"));
}

Installatie Installatie::Lezen(const QString& programmamap)
{
    const QString bestand = Bestandsnaam(programmamap);
    if (!QFile::exists(bestand))
        standaardSchrijven(bestand);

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
    return s;
}

bool Installatie::Toegangswachtwoord_Klopt(const QString& getypt) const
{
    return Wachtwoord_Hash_Klopt(Toegangswachtwoord_Hash, getypt);
}

QString Wachtwoord_Hash_Maken(const QString& wachtwoord)
{
    QByteArray zout(16, Qt::Uninitialized);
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
    bool ok = false;
    const int aantal = delen[1].toInt(&ok);
    if (!ok || aantal <= 0)
        return false;
    const QByteArray zout = QByteArray::fromBase64(delen[2].toLatin1());
    const QByteArray verwacht = QByteArray::fromBase64(delen[3].toLatin1());
    const QByteArray berekend = afleiden(wachtwoord, zout, aantal);
    if (berekend.size() != verwacht.size())
        return false;
    // Compare in constant time.
    unsigned char verschil = 0;
    for (int i = 0; i < berekend.size(); ++i)
        verschil |= static_cast<unsigned char>(berekend[i] ^ verwacht[i]);
    return verschil == 0;
}
