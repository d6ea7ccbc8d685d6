#include "core/Administratie.h"

#include "core/Bijwerken.h"
#include "core/Data.h"
#include "core/Init.h"
#include "core/Onderbroken.h"
#include "core/Teksten.h"

#include "core/Programma.h"
#include "core/Relatie.h"
#include "core/Utility.h"
#include "core/Schema.h"
#include "platform/Databasebestand.h"
#include "platform/LopendWerk.h"
#include "platform/Melding.h"
#include "platform/Testpunt.h"
#include "platform/Vensters.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>

#include <algorithm>
#include <iterator>
#include <utility>

namespace Administratie {
namespace {

// The tables whose rows belong to one administration in the main database.
const char* const administratieTabellen[] = {"tblBTW", "tblLijst", "tblKop", "tblDefault", "tblRelatie"};

DatabaseFout ontbreekt(const QString& bestand)
{
    return DatabaseFout(
        QStringLiteral("Het bestand %1 van de administratie bestaat niet.").arg(QDir::toNativeSeparators(bestand)));
}

// Runs openen, which opens the administration's file bestand where it
// stands (Database::openenBestaand, koppelenBestaand): a missing file is
// never made anew as an empty database, also not when it goes while it is
// opened (another workplace deletes or renumbers the administration), and
// is named as the administration's.
template <typename Openen>
void waarHetStaat(const QString& bestand, Openen openen)
{
    try {
        openen();
    } catch (const DatabaseFout& fout) {
        if (fout.storing() == DatabaseFout::Storing::Verdwenen)
            throw ontbreekt(bestand);
        throw;
    }
}

// Builds the new file at the temporary path from the template and the
// administration's rows in the main database.
void bouwen(const QString& tijdelijk, int nummer)
{
    Database db(QStringLiteral("omzetten"));
    db.openenBestaand(tijdelijk);
    try {
        db.koppelenBestaand(Init::Pad_Database_Centraal, QStringLiteral("centraal"));
        {
            Transactie transactie(db);
            for (const char* tabel : administratieTabellen)
                db.uitvoeren(QStringLiteral("DELETE FROM main.%1").arg(QLatin1String(tabel)));
            // Every value the main database holds goes along, or nothing.
            for (const char* tabel : administratieTabellen)
                Rijen_Kopieren(db, QLatin1String(tabel), QStringLiteral("centraal"),
                               {.voorwaarde = QStringLiteral("Klantnr = ?"), .waarden = {nummer},
                                .allesOvernemen = true});
            Lijsten_Toevoegen(db);
            Eigen_Rij_Bijwerken(db, nummer);
            transactie.bevestigen();
        }
        db.uitvoeren(QStringLiteral("DETACH DATABASE centraal"));
    } catch (...) {
        db.sluiten();
        throw;
    }
    db.sluiten();
}

// Opens an administration's file on db, and only when it is one: a missing
// file is not made anew, and a file without the administration's tables is
// closed again before anything is written to it (Bestand_Controleren).
void bestandOpenen(Database& db, const QString& bestand)
{
    waarHetStaat(bestand, [&] { db.openenBestaand(bestand); });
    try {
        Bestand_Controleren(db);
    } catch (...) {
        db.sluiten();
        throw;
    }
}

}  // namespace

void Lijsten_Toevoegen(const Database& db)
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

bool Om_Te_Zetten(int nummer)
{
    // Without the folder of the administrations (a share not mounted, a
    // stick not plugged in), or without rows in the main database to move,
    // the file is missing, not still to be made: nothing is made in its
    // place. A file of this version comes only from a new administration
    // or from the conversion of rows an older version left.
    if (!QFileInfo(QFileInfo(Init::Pad_Van_Administratie(nummer)).absolutePath()).isDir())
        return false;
    for (const char* tabel : administratieTabellen) {
        if (Init::Database_Centraal.heeftRij(
                QStringLiteral("SELECT 1 FROM %1 WHERE Klantnr = ?").arg(QLatin1String(tabel)), {nummer}))
            return true;
    }
    return false;
}

void Administratie_Omzetten(int nummer)
{
    const QString bestand = Init::Pad_Van_Administratie(nummer);
    if (QFile::exists(bestand))
        return;
    // Another workplace renumbers or deletes it now, its file aside
    // meanwhile: that is why it cannot be opened.
    if (const QString bezig = Onderbroken::Bezig(nummer); !bezig.isEmpty())
        throw DatabaseFout(bezig, DatabaseFout::Storing::Bezet);
    // Its books stand aside, where a delete or renumbering that failed put
    // them: they come back first. Where they cannot yet, the administration
    // stays closed, and the user reads why; its file is not missing.
    if (Onderbroken::Staat_Apart(nummer)) {
        const QStringList waarom = Onderbroken::Herstellen(nummer, [&bestand](const QStringList& teksten) {
            if (QFile::exists(bestand))
                Melding::Toon(teksten.join(QLatin1Char('\n')), Melding::Stijl::Uitroep, Melding::Knoppen::OK,
                              Init::Programma_Titel);
        });
        if (QFile::exists(bestand))
            return;
        if (Onderbroken::Staat_Apart(nummer))
            throw DatabaseFout((waarom + QStringList{QStringLiteral("De administratie blijft gesloten tot haar bestand "
                                                                    "terug is onder nummer %1; de volgende start zet "
                                                                    "het terug.")
                                                         .arg(nummer)})
                                   .join(QLatin1Char('\n')),
                               DatabaseFout::Storing::Verdwenen);
    }
    if (!Om_Te_Zetten(nummer))
        throw ontbreekt(bestand);
    Bestand_Uit_Hoofddatabase(nummer);
}

void Bestand_Uit_Hoofddatabase(int nummer)
{
    const QString bestand = Init::Pad_Van_Administratie(nummer);
    const QString tijdelijk = Databasebestand::Tijdelijk_Aanmaken(bestand);
    try {
        Databasebestand::Kopieren(Init::Pad_Van_Administratie(0), tijdelijk);
        bouwen(tijdelijk, nummer);
        // A file of the number that appeared meanwhile holds books too.
        Databasebestand::Plaatsen_Zonder_Vervangen(tijdelijk, bestand);
    } catch (...) {
        Databasebestand::Verwijderen(tijdelijk);
        throw;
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
    bestandOpenen(Init::Database_Administratie, bestand);
    Init::Klantnr = nummer;
    Init::Pad_Administratie = bestand;
    Bijwerken::Database_Bijwerken();
    Data::Indexen_Aanmaken(Init::Database_Administratie);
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

void Bestand_Controleren(const Database& db)
{
    QStringList ontbrekend;
    for (const char* tabel : administratieTabellen) {
        if (!db.tabelBestaat(QLatin1String(tabel)))
            ontbrekend << QLatin1String(tabel);
    }
    if (ontbrekend.isEmpty()) {
        // A page overwritten in the middle of the file shows only when it is
        // read: every page is read now, before the upgrade or the VAT rates
        // write into the file and the first sign would be a failing backup.
        Databasebestand::Paginas_Controleren(db);
        return;
    }
    const QString bestand = QDir::toNativeSeparators(db.pad());
    if (ontbrekend.size() == int(std::size(administratieTabellen)))
        throw DatabaseFout(QStringLiteral("Het bestand %1 is leeg of geen administratie.").arg(bestand));
    throw DatabaseFout(QStringLiteral("Het bestand %1 is geen volledige administratie: %2 ontbreekt.")
                           .arg(bestand, ontbrekend.join(QStringLiteral(", "))));
}

void Geen_Huidige_Administratie()
{
    Sluiten_Administratie();
    Init::Klantnr = 0;
    Init::Pad_Administratie.clear();
}

namespace {

// Where the user finds a backup of the file bestand: the backup folder, but
// only when it holds one. A backup of 00000001.mdb is named
// 00000001_<date and time>.mdb, perhaps with a further suffix before .mdb.
QString backupzin(const QString& bestand)
{
    const QString map = QDir::toNativeSeparators(Init::Map_Backup);
    const QString begin = QFileInfo(bestand).completeBaseName() + QLatin1Char('_');
    const QStringList namen = QDir(Init::Map_Backup).entryList(QDir::Files);
    const bool aanwezig = std::any_of(namen.cbegin(), namen.cend(), [&begin](const QString& naam) {
        return naam.startsWith(begin) && naam.endsWith(QStringLiteral(".mdb"));
    });
    return aanwezig ? QStringLiteral("\nDe backups staan in de map %1.").arg(map)
                    : QStringLiteral("\nEr staat geen backup van dit bestand in de map %1.").arg(map);
}

}  // namespace

QString Herstelwijzer(const QString& bestand, const QString& fout)
{
    const QString naam = QDir::toNativeSeparators(bestand);
    const QString backups = backupzin(bestand);
    // A damaged file met by the database layer is named so already.
    if (fout.endsWith(backups))
        return fout;
    QString tekst = fout;
    if (QFile::exists(bestand))
        tekst += (fout.contains(naam) ? QStringLiteral("\nHet bestand") : QStringLiteral("\nHet bestand ") + naam) +
                 QStringLiteral(" blijft ongewijzigd bewaard, zodat het nog kan worden hersteld.");
    return tekst + backups;
}

void Melding_Niet_Geopend(int nummer, const DatabaseFout& fout, QWidget* eigenaar)
{
    // A file that is busy elsewhere, on a full or read-only disk or gone is
    // sound as far as the program knows: no repair is called for.
    const QString reden =
        fout.Bestandsbreed() ? fout.melding() : Herstelwijzer(Init::Pad_Van_Administratie(nummer), fout.melding());
    Melding::Toon(QStringLiteral("De administratie kan niet worden geopend.\n") + reden, Melding::Stijl::Kritiek,
                  Melding::Knoppen::OK, Init::Programma_Titel, eigenaar);
}

void Wisselen(int nummer)
{
    static int verbindingen = 0;
    Administratie_Omzetten(nummer);
    const QString bestand = Init::Pad_Van_Administratie(nummer);
    Database nieuw(QStringLiteral("administratie_%1").arg(++verbindingen));
    bestandOpenen(nieuw, bestand);

    // The upgrade works on the current administration: the new one becomes
    // current for it, and the old one comes back when it fails.
    const int oudKlantnr = Init::Klantnr;
    const QString oudPad = Init::Pad_Administratie;
    std::swap(Init::Database_Administratie, nieuw);
    Init::Klantnr = nummer;
    Init::Pad_Administratie = bestand;
    try {
        Bijwerken::Database_Bijwerken();
        Data::Indexen_Aanmaken(Init::Database_Administratie);
        Bijwerken::Bijwerken_BTW_Tarieven();
    } catch (...) {
        std::swap(Init::Database_Administratie, nieuw);
        Init::Klantnr = oudKlantnr;
        Init::Pad_Administratie = oudPad;
        nieuw.sluiten();
        throw;
    }
    nieuw.sluiten();  // now the previous administration's connection
}

void Nog_Onder_Nummer(int relatieId, int nummer)
{
    const QVariant nu = Init::Database_Centraal.waarde(
        QStringLiteral("SELECT Nummer FROM tblRelatie WHERE Rol = 3 AND RelatieId = ?"), {relatieId});
    if (!nu.isValid())
        throw DatabaseFout(QStringLiteral("De administratie is intussen op een andere werkplek verwijderd."),
                           DatabaseFout::Storing::Verdwenen);
    if (nu.toInt() != nummer)
        throw DatabaseFout(
            QStringLiteral("De administratie is intussen op een andere werkplek hernummerd naar nummer %1.").arg(nu.toInt()),
            DatabaseFout::Storing::Verdwenen);
}

bool Toegang_Toegestaan(int nummer)
{
    const Installatie& installatie = Init::Installatie_Instellingen;
    if (!installatie.Accountant() || nummer != installatie.Beveiligde_Administratie)
        return true;
    auto* prompt = Vensters::Laden<QDialog>(QStringLiteral("frmPassword"));
    if (!prompt)
        return false;
    const bool toegestaan = Melding::Modaal(prompt) == QDialog::Accepted;
    Vensters::Ontladen(prompt);
    return toegestaan;
}

bool Activeren(int nummer)
{
    try {
        if (!Toegang_Toegestaan(nummer)) {
            Init::Klantnr = 0;
            return false;
        }
        Init::Klantnr = nummer;
        Administratie_Omzetten(nummer);
        Administratie_Openen(nummer);
        return true;
    } catch (const DatabaseFout& fout) {
        Geen_Huidige_Administratie();
        Melding_Niet_Geopend(nummer, fout);
        return false;
    }
}

void Controleer_Administratie()
{
    const int enige = Relatie::Bepaal_Administratie(0);
    if (enige != 0) {
        // The only administration becomes current completely, so that the
        // command after this check works on its open database.
        Activeren(enige);
    } else {
        Init::Klantnr = 0;
        Administratie_Venster(Init::Programma_Titel, Teksten::Tekst_Nieuw);
    }
    Init::Hoofdscherm_Bijschrift_Zetten();
}

void Administratie_Venster(const QString& kolom, const QString& modus)
{
    // A switch waits for the work under way: refused before the window
    // opens, so that no choice window stands over a running transfer.
    if (LopendWerk::Weigeren(Init::Programma_Titel))
        return;
    auto* keuze = Vensters::Laden<QDialog>(QStringLiteral("frmSelecterenOvz"));
    if (!keuze)
        return;
    Vensters::Zetten(keuze, "Tag", kolom);
    Vensters::Zetten(keuze, "txtSysteem", modus);
    QMetaObject::invokeMethod(keuze, "Vernieuwen");
    Melding::Modaal(keuze, Vensters::Zoeken(QStringLiteral("MDIHoofd")));
}

bool Backup_Maken(bool melding)
{
    return Backup_Maken_Administratie(melding, Init::Klantnr);
}

bool Backup_Maken_Administratie(bool melding, int nummer)
{
    if (!Utility::Map_Bestaat(Init::Map_Backup))
        Utility::Map_Aanmaken(Init::Map_Backup);
    const QString naam = Init::Map_Backup + QStringLiteral("%1_%2")
                                                .arg(nummer, 8, 10, QLatin1Char('0'))
                                                .arg(Init::Nu().toString(QStringLiteral("yyyyMMddHHmmss")));
    QString pad = naam + QStringLiteral(".mdb");
    const QString bronpad = Init::Pad_Van_Administratie(nummer);
    QString tijdelijk;
    try {
        // Written beside its place and put there only when whole: a copy
        // that fails (a damaged file) leaves no empty or half backup behind.
        // The temporary file is empty and the owner's only; SQLite fills it
        // and keeps its mode. The file may be open: SQLite writes a
        // consistent copy of it.
        Database bron(QStringLiteral("backup"));
        waarHetStaat(bronpad, [&] { bron.openenBestaand(bronpad); });
        try {
            tijdelijk = Databasebestand::Tijdelijk_Aanmaken(pad);
            Databasebestand::Kopie_Schrijven(bron, tijdelijk);
        } catch (...) {
            bron.sluiten();
            throw;
        }
        bron.sluiten();
        Testpunt::Bereikt("backup: kopie geschreven");
        // A backup of the same second (two in a row, the hour of the change
        // to winter time, a clock set back, another workplace) keeps its
        // place: this one takes the next free name.
        pad = Databasebestand::Plaatsen_Onder_Vrije_Naam(tijdelijk, pad);
    } catch (const std::runtime_error& fout) {
        if (!tijdelijk.isEmpty())
            Databasebestand::Verwijderen(tijdelijk);
        Melding::Toon(QStringLiteral("De backup kan niet worden gemaakt.\n") + QString::fromStdString(fout.what()),
                      Melding::Stijl::Kritiek);
        return false;
    }
    if (melding)
        Melding::Toon(QStringLiteral("Backup ") + pad + QStringLiteral(" is gemaakt."));
    return true;
}

bool Is_Backupbestand(const QString& naam)
{
    static const QRegularExpression vorm(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{8}_[0-9]{14}(?:_[0-9]+)?\\.mdb")));
    return vorm.match(naam).hasMatch();
}

namespace {

void foutBijVerwijderen()
{
    Melding::Toon(QStringLiteral("Er is een fout opgetreden tijdens het verwijderen van gegevens."),
                  Melding::Stijl::Kritiek);
}

}  // namespace

bool Leegmaken_Administratie(int nummer)
{
    try {
        const QString naam = Relatie::Naam_Administratie(nummer);
        const QString vraag =
            QStringLiteral("Weet u zeker dat u alle gegevens van administratie ") + naam + QLatin1Char(' ') +
            Teksten::Tekst_Wilt_Verwijderen + QStringLiteral("\r\nLET OP! De volgende gegevens van administratie ") +
            naam + QStringLiteral(" worden verwijderd:\r\n- Inkoop-, Verkoop-, Kas-, Bank- en Giroboek\r\n"
                                  "- Grootboekrekeningen\r\n- Debiteuren en Crediteuren");
        if (Melding::Toon(vraag, Melding::Stijl::Geen, Melding::Knoppen::JaNee,
                          QStringLiteral("Verwijderen alle gegevens ") + naam) != Melding::Antwoord::Ja)
            return false;

        const Database& db = Init::Database_Administratie;
        Transactie transactie(db);
        db.uitvoeren(QStringLiteral("DELETE FROM tblDefault WHERE Klantnr = ?"), {nummer});
        db.uitvoeren(QStringLiteral("DELETE FROM tblKop WHERE Klantnr = ?"), {nummer});
        db.uitvoeren(QStringLiteral("DELETE FROM tblLijst WHERE Naam = 'Grootboekrekening' AND Klantnr = ?"), {nummer});
        db.uitvoeren(QStringLiteral("DELETE FROM tblRelatie WHERE Rol <> 3 AND Klantnr = ?"), {nummer});
        transactie.bevestigen();

        Melding::Toon(QStringLiteral("De gegevens van administratie ") + naam + QStringLiteral(" zijn verwijderd."),
                      Melding::Stijl::Informatie);
        return true;
    } catch (const DatabaseFout&) {
        foutBijVerwijderen();
        return false;
    }
}

bool Bevestigen_Verwijderen_Administratie(int nummer)
{
    try {
        const QString naam = Relatie::Naam_Administratie(nummer);
        const QString vraag = QStringLiteral("Weet u zeker dat u de administratie ") + naam + QLatin1Char(' ') +
                              Teksten::Tekst_Wilt_Verwijderen + QStringLiteral("\r\nLET OP! De gehele administratie ") +
                              naam + QStringLiteral(" wordt verwijderd!");
        // Only the question: the deletion that follows tells the user when
        // it has succeeded.
        return Melding::Toon(vraag, Melding::Stijl::Geen, Melding::Knoppen::JaNee,
                             QStringLiteral("Verwijderen administratie ") + naam) == Melding::Antwoord::Ja;
    } catch (const DatabaseFout&) {
        foutBijVerwijderen();
        return false;
    }
}

void Rijen_Kopieren(const Database& db, const QString& tabel, const QString& bron, const Kopie& kopie)
{
    const auto kolommenVan = [&db, &tabel](const QString& schema) {
        QStringList namen;
        QSqlQuery query = db.uitvoeren(QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"), {tabel, schema});
        while (query.next())
            namen << query.value(0).toString();
        return namen;
    };
    const QStringList inBron = kolommenVan(bron);
    const QStringList inDoel = kolommenVan(QStringLiteral("main"));
    QStringList gedeeld;
    QStringList overgenomen;
    for (const QString& kolom : Schema::Kolommen(tabel)) {
        if (inBron.contains(kolom, Qt::CaseInsensitive) && inDoel.contains(kolom, Qt::CaseInsensitive)) {
            gedeeld << Database::naam(kolom);
            overgenomen << kolom;
        }
    }
    if (kopie.allesOvernemen) {
        for (const QString& kolom : inBron) {
            if (!overgenomen.contains(kolom, Qt::CaseInsensitive))
                throw DatabaseFout(QStringLiteral("De tabel %1 kan niet worden overgenomen: de kolom \"%2\" is "
                                                  "onbekend.")
                                       .arg(tabel, kolom));
        }
    }
    if (gedeeld.isEmpty())
        throw DatabaseFout(QStringLiteral("De tabel %1 kan niet worden gekopieerd: de bestanden hebben geen "
                                          "kolommen gemeen.")
                               .arg(tabel));
    const QString lijst = gedeeld.join(QStringLiteral(", "));
    QString sql = QStringLiteral("INSERT %1INTO main.%2 (%3) SELECT %3 FROM %4.%2")
                      .arg(kopie.bestaandeOverslaan ? QStringLiteral("OR IGNORE ") : QString(), Database::naam(tabel),
                           lijst, Database::naam(bron));
    if (!kopie.voorwaarde.isEmpty())
        sql += QStringLiteral(" WHERE ") + kopie.voorwaarde;
    db.uitvoeren(sql, kopie.waarden);
}

void Aanmaken_Dagboeknummers_Administratie(const Database& db, int bron, int nummer)
{
    if (db.tabelBestaat(QStringLiteral("tblDagboeknummer")))
        return;
    db.uitvoeren(QStringLiteral(
        "CREATE TABLE tblDagboeknummer (DagboekNummerId INTEGER PRIMARY KEY AUTOINCREMENT, "
        "Dagboeknummer TEXT COLLATE NOCASE, DagboekType TEXT COLLATE NOCASE, Omschrijving TEXT COLLATE NOCASE, "
        "Bankrekeningnr TEXT COLLATE NOCASE, Klantnr INTEGER, Tegenrekening INTEGER)"));
    if (Init::Installatie_Instellingen.Accountant()) {
        const QString invoegen = QStringLiteral(
            "INSERT INTO tblDagboeknummer (Dagboeknummer, DagboekType, Omschrijving, Tegenrekening) "
            "VALUES (?, ?, ?, ?)");
        db.uitvoeren(invoegen, {QStringLiteral("01"), QStringLiteral("I"), QStringLiteral("Inkoopboek"), 0});
        db.uitvoeren(invoegen, {QStringLiteral("15"), QStringLiteral("V"), QStringLiteral("Verkoopboek"), 0});
        db.uitvoeren(invoegen, {QStringLiteral("20"), QStringLiteral("K"), QStringLiteral("Kasboek"), 1000});
        db.uitvoeren(invoegen, {QStringLiteral("40"), QStringLiteral("B"), QStringLiteral("Bankboek"), 1100});
    } else {
        const QString bronpad = Init::Pad_Van_Administratie(bron);
        waarHetStaat(bronpad, [&] { db.koppelenBestaand(bronpad, QStringLiteral("bron")); });
        try {
            // A source that was never opened has no journals yet; the new
            // administration then gets the standard ones when it is opened.
            if (db.heeftRij(QStringLiteral("SELECT 1 FROM bron.sqlite_master WHERE type = 'table' AND "
                                           "name = 'tblDagboeknummer' COLLATE NOCASE")))
                Rijen_Kopieren(db, QStringLiteral("tblDagboeknummer"), QStringLiteral("bron"));
        } catch (...) {
            try {
                db.uitvoeren(QStringLiteral("DETACH DATABASE bron"));
            } catch (const DatabaseFout&) {
                // The copy's own failure is the one to report.
            }
            throw;
        }
        db.uitvoeren(QStringLiteral("DETACH DATABASE bron"));
    }
    db.uitvoeren(QStringLiteral("UPDATE tblDagboeknummer SET Klantnr = ?"), {nummer});
}

void Eigen_Rij_Schrijven(const Database& db, int nummer, const QString& naam)
{
    const bool aanwezig = db.heeftRij(QStringLiteral("SELECT 1 FROM tblRelatie WHERE Rol = 3"));
    // The name as typed, case included: the column compares without case.
    if (aanwezig && !db.heeftRij(QStringLiteral("SELECT 1 FROM tblRelatie WHERE Rol = 3 AND NOT (Nummer IS ? AND "
                                                "IFNULL(Naam, '') = ? COLLATE BINARY)"),
                                 {nummer, naam}))
        return;
    const QString vandaag = Init::Vandaag().toString(QStringLiteral("yyyy-MM-dd"));
    if (aanwezig)
        db.uitvoeren(QStringLiteral("UPDATE tblRelatie SET Nummer = ?, Naam = ? WHERE Rol = 3"), {nummer, naam});
    // The oldest files, as a server installation keeps them, lack Klantnr.
    else if (db.kolomBestaat(QStringLiteral("tblRelatie"), QStringLiteral("Klantnr")))
        db.uitvoeren(QStringLiteral("INSERT INTO tblRelatie (Naam, Nummer, Rol, DatumNieuw, Klantnr) "
                                    "VALUES (?, ?, 3, ?, 0)"),
                     {naam, nummer, vandaag});
    else
        db.uitvoeren(QStringLiteral("INSERT INTO tblRelatie (Naam, Nummer, Rol, DatumNieuw) VALUES (?, ?, 3, ?)"),
                     {naam, nummer, vandaag});
}

void Eigen_Rij_Bijwerken(const Database& db, int nummer)
{
    if (!Init::Database_Centraal.isOpen())
        return;
    const QVariant naam = Init::Database_Centraal.waarde(
        QStringLiteral("SELECT Naam FROM tblRelatie WHERE Rol = 3 AND Nummer = ?"), {nummer});
    if (naam.isValid())
        Eigen_Rij_Schrijven(db, nummer, naam.toString());
}

namespace {

struct Gevonden {
    int nummer = 0;
    QString naam;
    QVariant datumNieuw;
    QVariant datumWijz;
};

// Reads the administration file of number n at pad as an opening of it
// does: a write that a kill cut off (its journal beside the file) is undone
// first, which only a connection that may write can do; nothing else is
// written. Then it is checked whole, and its own row read. Throws
// DatabaseFout.
Gevonden bestandLezen(const QString& pad, int nummer)
{
    Database db(QStringLiteral("opnemen"));
    Gevonden gevonden;
    gevonden.nummer = nummer;
    try {
        db.openenBestaand(pad);
    } catch (const DatabaseFout& fout) {
        // A file that may only be read opens for reading; with a cut-off
        // write beside it, SQLite refuses it as one it may not write.
        const QString journaal = pad + QStringLiteral("-journal");
        if (fout.storing() != DatabaseFout::Storing::Geen_Toegang || !QFileInfo::exists(journaal))
            throw;
        throw DatabaseFout(QStringLiteral("In het bestand %1 is een wijziging niet afgemaakt, die eerst met het "
                                          "journaal %2 moet worden teruggedraaid. ")
                                   .arg(QDir::toNativeSeparators(pad), QDir::toNativeSeparators(journaal)) +
                               fout.melding(),
                           fout.storing());
    }
    try {
        // The same check, every page read, as before an administration is
        // opened: a file listed here opens, one passed over would not.
        Bestand_Controleren(db);
        // Its own row names it; the one of its own number first. A file
        // without one (made before the program kept it there) is listed
        // under its number, for the user to name.
        QSqlQuery rij = db.uitvoeren(
            QStringLiteral("SELECT Naam, DatumNieuw, DatumWijz FROM tblRelatie WHERE Rol = 3 "
                           "ORDER BY Nummer IS NOT ?, RelatieId LIMIT 1"),
            {nummer});
        if (rij.next()) {
            gevonden.naam = rij.value(0).toString();
            gevonden.datumNieuw = rij.value(1);
            gevonden.datumWijz = rij.value(2);
        } else {
            gevonden.naam = Teksten::Tekst_Administratie + QStringLiteral(" %1").arg(nummer);
            gevonden.datumNieuw = Init::Vandaag().toString(QStringLiteral("yyyy-MM-dd"));
        }
    } catch (...) {
        db.sluiten();
        throw;
    }
    db.sluiten();
    return gevonden;
}

}  // namespace

Bestandsopname Bestanden_Opnemen()
{
    Bestandsopname opname;
    QList<Gevonden> gevonden;
    const QDir map(Init::Map_Administraties);
    static const QRegularExpression bestandsnaam(QStringLiteral("^[0-9]{8}\\.mdb$"));
    const QString hoofddatabase = QFileInfo(Init::Pad_Database_Centraal).absoluteFilePath();
    for (const QString& naam : map.entryList({QStringLiteral("*.mdb")}, QDir::Files, QDir::Name)) {
        const int nummer = naam.left(8).toInt();
        if (!bestandsnaam.match(naam).hasMatch() || nummer == 0)
            continue;
        const QString pad = map.filePath(naam);
        if (QFileInfo(pad).absoluteFilePath() == hoofddatabase)
            continue;
        try {
            gevonden << bestandLezen(pad, nummer);
        } catch (const DatabaseFout& fout) {
            const QString melding = fout.melding();
            opname.overgeslagen << (melding.contains(QDir::toNativeSeparators(pad))
                                        ? melding
                                        : QStringLiteral("Het bestand %1: %2").arg(QDir::toNativeSeparators(pad), melding));
        }
    }
    const Database& centraal = Init::Database_Centraal;
    Transactie transactie(centraal);
    for (const Gevonden& g : gevonden) {
        centraal.uitvoeren(QStringLiteral("INSERT INTO tblRelatie (Naam, Nummer, Rol, DatumNieuw, DatumWijz, Klantnr) "
                                          "VALUES (?, ?, 3, ?, ?, 0)"),
                           {g.naam, g.nummer, g.datumNieuw, g.datumWijz});
        opname.opgenomen << QStringLiteral("%1 %2").arg(g.nummer).arg(g.naam);
    }
    transactie.bevestigen();
    return opname;
}

}  // namespace Administratie
