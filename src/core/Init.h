// The program-wide state that start-up sets and every window reads: the open
// databases, the current administration, the folders, the program title and
// the installation settings. Nothing here is saved between runs.
#pragma once

#include "platform/Database.h"
#include "platform/Installatie.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace Init {

// The main database: the administrations and the version row.
inline Database Database_Centraal{QStringLiteral("centraal")};
// The current administration's own file; nearly every query runs on it.
inline Database Database_Administratie{QStringLiteral("administratie")};

// The current administration; 0 means none.
inline int Klantnr = 0;
inline QString Pad_Administratie;
inline QString Pad_Database_Centraal;
// Folders as read from the settings file; file names are appended to them
// directly, so they end with a separator (unless the user wrote one without).
inline QString Map_Administraties;
inline QString Map_Backup;
inline QString Map_Export;
inline QString Map_Overzichten;
// The program folder followed by a separator.
inline QString Map_Programma;
inline QString Ini_Bestand;
inline QString Programma_Titel;
inline short Versiejaar = 0;
inline bool Server_Installatie = false;
inline bool Exportbestand_Email = false;
inline Installatie Installatie_Instellingen;

// How long the splash window stays at start-up, in milliseconds.
inline int Splash_Wachttijd = 3000;

// The statement import has built its work table of unpaid invoices this run.
inline bool Openstaande_Verkoopfacturen_Aangemaakt = false;
inline bool Openstaande_Inkoopfacturen_Aangemaakt = false;

// The remembered grid row of each overview, shared with its entry form.
inline short Rij_Verkoopboek = 0;
inline short Rij_Lijst = 0;
inline short Rij_Inkoopboek = 0;
inline short Rij_Bankboek = 0;
inline short Rij_Giroboek = 0;
inline short Rij_BTW = 0;
inline short Rij_Kasboek = 0;
inline short Rij_Relatie = 0;
inline short Rij_Dagboek = 0;
inline short Rij_OmschrijvingBank = 0;

// The program's version: major.minor.revision.
int Versie_Major();
int Versie_Minor();
int Versie_Revisie();
// "3.5.00": the revision in two digits.
QString Versie_Tekst();
// The version as one number: 3.5.0 gives 3500, 3.12.0 gives 31200.
int Versienummer();

// The main window's caption: the title, the version and the name of the
// current administration ("... 3.5.00 - " when there is none).
QString Hoofdscherm_Bijschrift();
// Sets that caption on the main window when it is loaded.
void Hoofdscherm_Bijschrift_Zetten();

// The current date and time. Tests set a fixed clock so that nothing depends
// on the machine's clock; an empty function restores the real one.
QDateTime Nu();
QDate Vandaag();
void Klok_Zetten(std::function<QDateTime()> klok);

// File of administration n: the administrations folder, n in eight digits,
// ".mdb". Administration 0 is the template.
QString Pad_Van_Administratie(int nummer);

// Whether naam (a file name without its folder) is that of a file the
// program itself writes in a folder that may hold the user's files as well:
// the cleaning of leftovers there touches no other name.
// An administration's file, as Pad_Van_Administratie names it.
bool Is_Administratiebestand(const QString& naam);
// An export file, in the export folder or the program folder: a journal
// "<nnnnnn>_<journal letter>_<code>_<period and year>.csv" (with "_HEADER"
// or "_DETAIL" before ".csv" for a layout of two files), a master-data file
// "<nnnnnn>_DEB_<code>.csv" (or CRED, GRB), where nnnnnn is the
// administration's number in six to eight digits, or the relations'
// "deb.csv" and "cred.csv".
bool Is_Exportbestand(const QString& naam);

// Runs the program: start-up, then the events until it ends. Returns the
// process's exit code.
int Main(int argc, char* argv[]);

}  // namespace Init
