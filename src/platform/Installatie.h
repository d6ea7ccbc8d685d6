// The installation settings: fixed for an installation and read once at
// start-up from "installatie.ini" next to the settings file. The program only
// reads that file, except that it writes it with its defaults (readable by
// the owner only) when it is missing. The defaults are a client installation
// without variants. Secrets in it are never shown or logged.
#pragma once

#include <QString>

struct Installatie {
    bool Server_Installatie = false;
    // 0: none; 1 to 4: the first to the fourth accountant variant. Where the
    // program asks "accountant variant?" as yes or no, it means the first.
    int Accountant_Variant = 0;
    bool Accountant_Eigen_Installatie = false;
    bool Verdere_Accountant_Variant = false;
    bool Overzicht_Variant_1 = false;
    bool Overzicht_Variant_2 = false;
    bool AFAS_Dagboekcodes_Variant = false;
    bool Standaardwaarden_Variant_2 = false;
    // Where a client installation of an accountant variant sends its export
    // files: the recipient of a new administration's export row.
    QString Accountant_Email_Adres;
    // The guarded administration (0: none) and its access password, kept
    // only as a salted hash (see Wachtwoord_Hash_Maken).
    int Beveiligde_Administratie = 0;
    QString Toegangswachtwoord_Hash;
    QString FTP_Server;
    QString FTP_Gebruiker = QStringLiteral("korvantech");
    QString FTP_Wachtwoord = QStringLiteral("4Kw81v");
    QString FTP_Map_Bestanden = QStringLiteral("httpdocs/meldora/files");

    bool Accountant() const { return Accountant_Variant == 1; }

    // Reads the file in the program folder; writes it with the defaults first
    // when it does not exist.
    static Installatie Lezen(const QString& programmamap);
    static QString Bestandsnaam(const QString& programmamap);

    // True when the typed text is the access password of the guarded
    // administration. Without a stored hash nothing matches.
    bool Toegangswachtwoord_Klopt(const QString& getypt) const;
};

// "pbkdf2-sha256$<rounds>$<salt>$<key>" with base64 salt and key.
QString Wachtwoord_Hash_Maken(const QString& wachtwoord);
bool Wachtwoord_Hash_Klopt(const QString& hash, const QString& wachtwoord);
