// The tables of the main database, the administration files and the
// template, and the version check of the main database.
//
// SQLite stands in for the Jet files the program once shipped: text columns
// compare without case, dates are ISO text, yes/no columns hold 0 or 1 and
// autonumber keys never decrease. The program makes the main database and
// the template itself when they are missing.
#pragma once

#include <QString>
#include <QStringList>

class Database;

namespace Schema {

// How a column of each kind is declared; the upgrade adds columns with the
// same declarations, so a new file and an upgraded one compare alike.
inline const QString Type_Sleutel = QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
inline const QString Type_Getal = QStringLiteral("INTEGER");
inline const QString Type_Bedrag = QStringLiteral("REAL");
inline const QString Type_Tekst = QStringLiteral("TEXT COLLATE NOCASE");
inline const QString Type_JaNee = QStringLiteral("INTEGER");
inline const QString Type_Datum = QStringLiteral("TEXT");

// Creates the tables of a new, empty main database.
void Hoofddatabase_Aanmaken(const Database& database);
// Creates the tables of a new, empty template (00000000.mdb): the tables
// every administration file starts with; the upgrade adds the rest.
void Sjabloon_Aanmaken(const Database& database);

// The columns the program gives a table of its own (the administration
// tables and tblDagboeknummer); empty for any other name. Copies between
// files name only these, so a column name read from a file never becomes
// SQL text.
QStringList Kolommen(const QString& tabel);

// Server installation only: compares the main database's version row with
// the program's version. An older program than the database gets a message
// and the program ends (Programma::Beeindigd() is then true).
void Controleer_Versie();

}  // namespace Schema
