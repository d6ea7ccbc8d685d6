// The administration files: each administration keeps its data in a file of
// its own, made from the template; administrations of older versions still
// live in the main database until they are converted.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

class Database;
class DatabaseFout;
class QWidget;

namespace Administratie {

// Gives administration n of an older version, whose rows still live in the
// main database, a file of its own (Bestand_Uit_Hoofddatabase). Does
// nothing when the file exists. Throws DatabaseFout when the file is
// missing and there is nothing to convert: the folder of the
// administrations is gone, or the main database holds no row of n. Such an
// administration had a file, which is named; an empty one in its place
// would show the books as lost and take new work where the user never
// finds it.
void Administratie_Omzetten(int nummer);
// Whether the missing file of administration n is still to be made by
// Administratie_Omzetten: the main database holds rows of n and the folder
// of the administrations is there.
bool Om_Te_Zetten(int nummer);

// Makes the file of administration n: the template copied, n's rows moved
// out of the main database (none or more) and the month, quarter and
// period lists added. The new file is built under a temporary name and
// only put in place when all of it succeeded; a file of that name that
// appeared meanwhile is never replaced. Throws DatabaseFout.
void Bestand_Uit_Hoofddatabase(int nummer);

// Adds the month, quarter and period lists to an administration's file (db)
// unless it holds the month list already.
void Lijsten_Toevoegen(const Database& db);

// Opens the file of administration n as the current administration and
// brings its schema up to date. Throws DatabaseFout when the file is missing
// or cannot be opened, and before anything is written to a file that is no
// administration (Bestand_Controleren).
void Database_Openen(int nummer);
// Database_Openen, then the VAT rates brought up to date: what every path
// that makes an administration current runs.
void Administratie_Openen(int nummer);

// Closes the current administration's database; harmless when none is open.
void Sluiten_Administratie();

// Checks, by reading only, that the opened database db holds the tables
// every administration file starts with (a file emptied or made anew by
// SQLite is none) and that every page of it reads as SQLite wrote it
// (Databasebestand::Paginas_Controleren): the upgrade would write into it.
// Throws DatabaseFout naming the file.
void Bestand_Controleren(const Database& db);

// After an administration failed to open: its database closed, no
// administration current (Klantnr 0), as before one is chosen.
void Geen_Huidige_Administratie();

// What the user is told of a database file that cannot be used: the reason
// (fout), that the file is left as it is so that it may still be repaired,
// and the folder of the backups when it holds a backup of that file, or
// that it holds none. A reason that ends so already stays as it is. The
// database layer words every damaged file it meets so.
QString Herstelwijzer(const QString& bestand, const QString& fout);

// Tells the user that administration n cannot be opened and why; with
// which file it is and where the backups are, unless the failure leaves the
// file sound (busy at another workplace, a full or read-only disk).
void Melding_Niet_Geopend(int nummer, const DatabaseFout& fout, QWidget* eigenaar = nullptr);

// Throws DatabaseFout (Storing::Verdwenen) when the row relatieId of the
// main database no longer lists administration n: another workplace
// renumbered it (the words name the new number) or deleted it meanwhile.
// Its books are whole, so nobody is sent to the backups for them.
void Nog_Onder_Nummer(int relatieId, int nummer);

// The guarded administration of the accountant variant opens only after the
// password prompt accepted the access password. True for every other one.
bool Toegang_Toegestaan(int nummer);

// The switch to administration n, once the other windows are closed: it is
// converted when needed, opened under a connection of its own and brought up
// to date, and only then does it replace the current administration, whose
// database is closed. On failure (DatabaseFout) the current administration
// stays as it was.
void Wisselen(int nummer);

// Makes administration n current when none is: password, conversion, open,
// schema and VAT rates. On failure it tells the user, leaves no
// administration current and returns false.
bool Activeren(int nummer);

// The administration window, shown modally over the main window in its mode
// (Tekst_Nieuw or Tekst_Wijzigen) with the caption of its number column.
// The user's choice there makes an administration current.
void Administratie_Venster(const QString& kolom, const QString& modus);

// Before a command that needs an administration, when none is current: the
// only administration becomes current, otherwise the user chooses one in the
// administration window. Sets the main window's caption.
void Controleer_Administratie();

// Copies the current administration's file (or that of n) to the backup
// folder as 00000042_20130305140709.mdb. With melding the user is told the
// file's name. On failure the user is told and false is returned.
bool Backup_Maken(bool melding);
bool Backup_Maken_Administratie(bool melding, int nummer);
// Whether naam (without a folder) is that of a backup as these make it:
// "<nnnnnnnn>_<yyyyMMddHHmmss>.mdb", or with "_2", "_3", ... before ".mdb"
// for a further backup of the same second.
bool Is_Backupbestand(const QString& naam);

// After the user's Yes: removes the journals, ledger accounts, defaults,
// debtors and creditors of administration n in one transaction. VAT codes,
// journal numbers, bank descriptions and lists stay.
bool Leegmaken_Administratie(int nummer);

// Asks whether administration n is to be deleted; deletes nothing.
bool Bevestigen_Verwijderen_Administratie(int nummer);

// How Rijen_Kopieren copies: voorwaarde (with its bound waarden) selects
// the rows; bestaandeOverslaan leaves out a row whose key the target holds
// already; allesOvernemen refuses a source with a column that would not be
// copied, so that no value is left behind unnoticed.
struct Kopie {
    QString voorwaarde = {};
    QVariantList waarden = {};
    bool bestaandeOverslaan = false;
    bool allesOvernemen = false;
};

// Copies the rows of tabel from the attached database bron into the main
// database of db (INSERT ... SELECT, where SQLite matches columns by
// position). The columns named are those of the program's own schema that
// both files have, each quoted: a column name read from a file never enters
// the statement. Throws DatabaseFout, also when the files share no column
// of the table.
void Rijen_Kopieren(const Database& db, const QString& tabel, const QString& bron, const Kopie& kopie = {});

// The administration's own row (role 3) in its file db: number and name as
// given (a new row with Klantnr 0, as in the main database). With it the file names its administration, so that it
// can be listed again when the main database is lost. Writes only what
// differs. Throws DatabaseFout.
void Eigen_Rij_Schrijven(const Database& db, int nummer, const QString& naam);
// The own row of administration nummer in its file db as the main database
// lists it; nothing when the main database does not list it.
void Eigen_Rij_Bijwerken(const Database& db, int nummer);

// What Bestanden_Opnemen found in the administrations folder.
struct Bestandsopname {
    QStringList opgenomen;    // "1 Bakkerij Jansen", by number
    QStringList overgeslagen;  // per file that could not be listed: why
};

// Lists every administration file of the administrations folder
// (00000001.mdb and so on, not the template) in the main database, which
// lists none yet: its number is its file's, its name that of its own row.
// Each file is opened as an opening of its administration opens it (a
// write a kill cut off is undone) and checked whole first; a damaged file,
// one that is no administration and one that cannot be opened are passed
// over and named with the reason. Nothing else in the files changes.
// Throws DatabaseFout when the main database cannot be written.
Bestandsopname Bestanden_Opnemen();

// Gives a new administration's file (db) its journals: in the accountant
// variant the four standard ones, otherwise a copy of the journals of
// administration bron; all carry Klantnr n. Does nothing when the table
// exists; a source without journals (never opened) gives none. Throws
// DatabaseFout when the journals cannot be made or copied.
void Aanmaken_Dagboeknummers_Administratie(const Database& db, int bron, int nummer);

}  // namespace Administratie
