// The installation settings: fixed for an installation and read once at
// start-up from "installatie.ini" next to the settings file. The program only
// reads that file, except that it writes it with its defaults (readable by
// the owner only) when it is missing or empty. The defaults are a client installation
// without variants. Secrets in it are never shown or logged.
#pragma once

#include <QString>

#include <cstdio>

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
    // The FTP login goes out only over TLS; a server without it is refused
    // unless this says that plain FTP is allowed.
    bool FTP_Zonder_TLS_Toestaan = false;
    // The two own accounts whose last statement number the ABN AMRO
    // BankStation import asks. An account left blank is not asked about.
    // The first: the number shown in its question, the own account
    // (Hoofdreknr) under which its newest line is looked up, and the
    // proposal when it has none.
    QString BankStation_Eerste_Rekening;
    QString BankStation_Eerste_Hoofdreknr;
    int BankStation_Eerste_Voorstel = 35;
    // The second: the own account as the import stores it (decimal text),
    // also shown in its question, and the proposal when it has no line.
    QString BankStation_Tweede_Rekening;
    int BankStation_Tweede_Voorstel = 171;

    bool Accountant() const { return Accountant_Variant == 1; }

    // Reads the file in the program folder; writes it with the defaults first
    // when it does not exist or is empty. When that write fails, the
    // defaults are read all the same and schrijffout (when given) gets the
    // message.
    static Installatie Lezen(const QString& programmamap, QString* schrijffout = nullptr);
    static QString Bestandsnaam(const QString& programmamap);

    // True when the typed text is the access password of the guarded
    // administration. Without a stored hash nothing matches.
    bool Toegangswachtwoord_Klopt(const QString& getypt) const;

    // Stores the salted hash of a new access password in the file of the
    // program folder (written with the defaults first when it is missing or
    // empty), which stays readable by the owner only. False, with the
    // message in fout when given, when it cannot be written; the file then
    // keeps what it held.
    static bool Toegangswachtwoord_Schrijven(const QString& programmamap, const QString& wachtwoord,
                                             QString* fout = nullptr);
};

// The set-up command "--wachtwoord-instellen": asks on uit for the new access
// password twice, reads it from in (without echo when in is a terminal) and
// stores only its hash. Returns the program's exit code: 0 when it was
// stored; 1 with a Dutch message when the two differ, it is empty or the
// file cannot be written.
int Toegangswachtwoord_Instellen(const QString& programmamap, std::FILE* in, std::FILE* uit);

// "pbkdf2-sha256$<rounds>$<salt>$<key>" with base64 salt and key. Only the
// program's own parameters are accepted (100000 rounds, a salt of 16 bytes,
// a key of 32): any other hash matches nothing.
QString Wachtwoord_Hash_Maken(const QString& wachtwoord);
bool Wachtwoord_Hash_Klopt(const QString& hash, const QString& wachtwoord);
