// The import of journal lines from the comma-separated journal files that
// the program's own server installation exports: an entry line ("0" in
// field 1) opens each invoice or entry, the numbered detail lines after it
// become one journal line each. Sales, purchases and cash read the plain
// layout; bank and giro read it with their own and counter accounts, and so
// does cash when the plain reading fails.
//
// Fields are split at every comma. A line has as many as the file's
// shortest line and never more than a line of the export's layout: a
// surplus is taken for a comma in the description (in each of its fields,
// where the layout writes it twice) and repaired, but a line whose fields do
// not stand in their places after that, or whose amount a comma cut in two,
// is refused with its line. A line shorter than the layout, as hand-made
// files write it, shows no stray comma by its count where every line has
// one: there a value that lands where it does not belong refuses the line,
// with a statement number or without (an empty amount on a line of a
// numbered entry, digits in the currency's place after the own account, an
// empty cash amount beside a value in the own account's place, letters in
// the field after the currency's, an empty bank or giro amount beside an
// own account of one to three digits, an amount in a cash line's own
// account field).
//
// The file is read whole before anything is written; the lines then land in
// one transaction, all or none. Lines the journal already holds at the start
// of the file are skipped, up to the first new one.
#pragma once

#include "data/Journaal.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace Import {

// How the lines of one file are prepared and which columns they carry.
enum class Boekindeling {
    Journaal,   // sales, purchases and cash
    Bank_Giro,  // bank and giro, and cash read again
};

struct Boekgelezen {
    enum class Einde { Gelezen, Andere_Letter, Fout } einde = Einde::Gelezen;
    std::vector<Journaalregel> regels;  // Klantnr is left for the writer
    qint64 regel = 0;                   // Fout: the line of the file (from 1)
    QString reden;                      // Fout: why, in Dutch
    // The first line of exactly 37 fields, shown as it stands, and how many
    // more the file holds: those are counted in one message, not shown one
    // by one (a file of such lines would otherwise give a box a line).
    QString getoond;
    qint64 meer_getoond = 0;
};

// Reads the lines of a journal file of the letter ("V", "I", "K", "B", "G").
// Pure: writes and shows nothing.
Boekgelezen Boek_Lezen(const QStringList& regels, const QString& dagboektype, Boekindeling indeling);

// Writes the lines read into the open administration in one transaction,
// testing for lines already present until the first one is written.
// Returns how many were written; throws DatabaseFout (nothing written).
qint64 Boek_Schrijven(const std::vector<Journaalregel>& regels, const QString& dagboektype,
                      Boekindeling indeling);

// The sales, purchase or cash import: asks for the file, reads and writes
// it, and says how many lines were imported. A cash file that cannot be
// read in the plain layout is read again as Importeren_Bank_Giro_CSV does.
// True after the closing message.
bool Importeren_Boek_CSV(const QString& dagboektype, const QString& naam);

// The bank or giro import (or cash, read again): asks for the file when pad
// is empty. True after the closing message.
bool Importeren_Bank_Giro_CSV(const QString& dagboektype, const QString& naam, const QString& pad = QString());

}  // namespace Import
