#include "core/Administratie.h"

#include "core/Bijwerken.h"
#include "core/Init.h"
#include "core/Teksten.h"

#include <QFile>

namespace Administratie {
namespace {

// The tables whose rows belong to one administration in the main database.
const char* const administratieTabellen[] = {"tblBTW", "tblLijst", "tblKop", "tblDefault", "tblRelatie"};

void lijstenToevoegen(const Database& db)
{
    if (db.heeftRij(QStringLiteral("SELECT 1 FROM tblLijst WHERE Naam = ?"), {Teksten::Tekst_Maand}))
        return;
    const QString invoegen = QStringLiteral("INSERT INTO tblLijst (WaardeNum, Omschrijving, Naam) VALUES (?, ?, ?)");
    const char* const maanden[] = {"Januari", "Februari", "Maart",     "April",   "Mei",      "Juni",
                                   "Juli",    "Augustus", "September", "Oktober", "November", "December"};
    for (int m = 1; m <= 12; ++m)
        db.uitvoeren(invoegen, {m, QString::fromLatin1(maanden[m - 1]), Teksten::Tekst_Maand});
    for (int k = 1; k <= 4; ++k)
        db.uitvoeren(invoegen, {k, QStringLiteral("Kwartaal %1").arg(k), Teksten::Tekst_Kwartaal});
    const char* const perioden[] = {"Maand", "Kwartaal", "Jaar"};
    for (int p = 1; p <= 3; ++p)
        db.uitvoeren(invoegen, {p, QString::fromLatin1(perioden[p - 1]), Teksten::Tekst_Periode});
}

// Builds the new file at the temporary path from the template and the
// administration's rows in the main database.
void bouwen(const QString& tijdelijk, int nummer)
{
    Database db(QStringLiteral("omzetten"));
    db.openen(tijdelijk);
    try {
        db.uitvoeren(QStringLiteral("ATTACH DATABASE ? AS centraal"), {Init::Pad_Database_Centraal});
        {
            Transactie transactie(db);
            for (const char* tabel : administratieTabellen)
                db.uitvoeren(QStringLiteral("DELETE FROM main.%1").arg(QLatin1String(tabel)));
            for (const char* tabel : administratieTabellen) {
                // SQLite matches the columns of INSERT ... SELECT by position,
                // so both sides name them: every column the main database has.
                const QStringList kolommen = Init::Database_Centraal.kolommen(QLatin1String(tabel));
                const QString lijst = kolommen.join(QStringLiteral(", "));
                db.uitvoeren(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM centraal.%1 WHERE Klantnr = ?")
                                 .arg(QLatin1String(tabel), lijst),
                             {nummer});
            }
            lijstenToevoegen(db);
            transactie.bevestigen();
        }
        db.uitvoeren(QStringLiteral("DETACH DATABASE centraal"));
    } catch (...) {
        db.sluiten();
        throw;
    }
    db.sluiten();
}

}  // namespace

void Administratie_Omzetten(int nummer)
{
    const QString bestand = Init::Pad_Van_Administratie(nummer);
    if (QFile::exists(bestand))
        return;

    const QString tijdelijk = bestand + QStringLiteral(".nieuw");
    QFile::remove(tijdelijk);
    if (!QFile::copy(Init::Pad_Van_Administratie(0), tijdelijk))
        throw DatabaseFout(QStringLiteral("Het sjabloon %1 kan niet worden gekopieerd naar %2.")
                               .arg(Init::Pad_Van_Administratie(0), tijdelijk));
    QFile::setPermissions(tijdelijk, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    try {
        bouwen(tijdelijk, nummer);
    } catch (...) {
        QFile::remove(tijdelijk);
        throw;
    }
    if (!QFile::rename(tijdelijk, bestand)) {
        QFile::remove(tijdelijk);
        throw DatabaseFout(QStringLiteral("Het bestand %1 kan niet worden aangemaakt.").arg(bestand));
    }

    Transactie transactie(Init::Database_Centraal);
    for (const char* tabel : administratieTabellen)
        Init::Database_Centraal.uitvoeren(
            QStringLiteral("DELETE FROM %1 WHERE Klantnr = ?").arg(QLatin1String(tabel)), {nummer});
    transactie.bevestigen();
}

void Database_Openen(int nummer)
{
    const QString bestand = Init::Pad_Van_Administratie(nummer);
    if (!QFile::exists(bestand))
        throw DatabaseFout(QStringLiteral("Het bestand %1 van de administratie bestaat niet.").arg(bestand));
    Init::Database_Administratie.openen(bestand);
    Init::Klantnr = nummer;
    Init::Pad_Administratie = bestand;
    Bijwerken::Database_Bijwerken();
}

void Administratie_Openen(int nummer)
{
    Database_Openen(nummer);
    Bijwerken::Bijwerken_BTW_Tarieven();
}

void Sluiten_Administratie()
{
    Init::Database_Administratie.sluiten();
}

}  // namespace Administratie
