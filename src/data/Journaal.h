// The one place where journal lines (tblKop) are written: every journal
// form, the statement import and the removal go through these functions, so
// no form holds INSERT, UPDATE or DELETE text of its own.
//
// Values are always bound. A failing statement throws DatabaseFout (from
// the Database layer); a write of more than one statement runs in one
// transaction and leaves the database as it was when it fails. That
// transaction is a savepoint, so a caller (the statement import) may hold
// its own transaction around many writes: they then land with it.
#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// One line of tblKop, every column typed. An empty optional is a NULL in
// the table; a text that is given is never stored as NULL (a null QString
// is written as the empty text).
struct Journaalregel {
    int KopId = 0;  // 0: not stored yet
    std::optional<int> Boekstuknr;
    std::optional<QString> Dagboektype;
    std::optional<QDate> Datum;
    std::optional<double> BedragInclBTW;         // received
    std::optional<double> BedragInclBTWUitgave;  // paid
    std::optional<int> Nummer;                   // relation of a sales or purchase line
    std::optional<QString> Omschrijving;
    std::optional<int> Grootboekrekening;
    std::optional<int> BTWCode;
    std::optional<double> BTWBedrag;
    std::optional<double> Bankrekeningnr;  // counter account; a REAL column, so ten digits fit
    std::optional<int> Klantnr;
    std::optional<int> NummerDeb;
    std::optional<int> NummerCred;
    std::optional<int> Factuurnr;
    std::optional<QString> Hoofdreknr;  // own account of a bank or giro line
    std::optional<QString> AutVerwerkt;  // "X": booked alike

    bool operator==(const Journaalregel&) const = default;
};

namespace Journaal {

// The columns an update writes (KopId is the key, never written).
enum class Kolom {
    Boekstuknr,
    Dagboektype,
    Datum,
    BedragInclBTW,
    BedragInclBTWUitgave,
    Nummer,
    Omschrijving,
    Grootboekrekening,
    BTWCode,
    BTWBedrag,
    Bankrekeningnr,
    Klantnr,
    NummerDeb,
    NummerCred,
    Factuurnr,
    Hoofdreknr,
    AutVerwerkt,
};
using Kolommen = std::vector<Kolom>;

// Every column, for an update that writes the whole line.
const Kolommen& Alle_Kolommen();

// What an update found.
enum class Uitkomst {
    Bijgewerkt,  // the line was written
    Verdwenen,   // no line with that KopId (deleted meanwhile): nothing was written
};

// Inserts the line (its KopId is ignored) and returns the new KopId.
int Toevoegen(const Journaalregel& regel);

// Writes the given columns of the line with regel.KopId.
[[nodiscard]] Uitkomst Bijwerken(const Journaalregel& regel, const Kolommen& kolommen);

// A list of KopIds as one value to bind, for "KopId IN (SELECT value FROM
// json_each(?))": one statement for any number of lines.
QString Lijst(const std::vector<int>& kopIds);

// Writes the given columns of regel onto every line with one of these
// KopIds, in one statement (regel.KopId is ignored); an id without a line
// is passed over. Returns how many lines were written.
int Bijwerken_Alle(const Journaalregel& regel, const Kolommen& kolommen, const std::vector<int>& kopIds);

// Deletes the lines with these KopIds in one transaction; an id without a
// line is passed over.
void Verwijderen(const std::vector<int>& kopIds);

// Updates the line as Bijwerken does and inserts the split lines, all in one
// transaction: all of it lands or none. When the line is gone nothing is
// written (also no split line). The KopIds of the inserted split lines are
// put in nieuweIds when given.
[[nodiscard]] Uitkomst Bijwerken_Met_Splitsing(const Journaalregel& regel, const Kolommen& kolommen,
                                               const std::vector<Journaalregel>& splitsing,
                                               std::vector<int>* nieuweIds = nullptr);

// The line with this KopId, or nothing when there is none.
std::optional<Journaalregel> Lezen(int kopId);

// The lines of one journal of an administration dated from van up to and
// including tm: how many there are, and removing them (in one transaction;
// returns how many were removed).
int Aantal_Periode(int klantnr, const QString& dagboektype, const QDate& van, const QDate& tm);
int Verwijderen_Periode(int klantnr, const QString& dagboektype, const QDate& van, const QDate& tm);

// Inserts many lines in a row (an import) with one prepared statement, as
// Toevoegen does one. Use it within the caller's transaction, on the
// administration that is open when it is made.
class Invoeger {
public:
    Invoeger();
    ~Invoeger();
    Invoeger(const Invoeger&) = delete;
    Invoeger& operator=(const Invoeger&) = delete;
    // Returns the new KopId, or 0 when a Blokken keeps the line to write it
    // later; throws DatabaseFout.
    int Toevoegen(const Journaalregel& regel);

private:
    struct Intern;
    Intern* d;
};

// While one is open, every Invoeger keeps the lines it is given and they
// are written in blocks of lines, one statement per block: starting and
// ending a statement costs SQLite about as much as storing a line with the
// journal's indexes, so an import of many lines takes half as long again
// written line by line. The lines keep their order and get the KopIds they
// would have got one by one.
//
// Open it around a run of writes only: a kept line is not in the journal
// until its block is written. Schrijven() writes the lines still kept; call
// it before the journal is read again and before the caller's transaction
// ends. Lines still kept when it is destroyed are dropped (after an error,
// with the caller's transaction). Within the caller's transaction, on the
// administration that is open when it is made; one at a time.
class Blokken {
public:
    Blokken();
    ~Blokken();
    Blokken(const Blokken&) = delete;
    Blokken& operator=(const Blokken&) = delete;
    // Writes the lines still kept; throws DatabaseFout.
    void Schrijven();
    // After a DatabaseFout: the line the database refused, counted from 0
    // in the order the lines were given; nothing when none was refused.
    std::optional<qint64> Geweigerd() const;

private:
    friend class Invoeger;
    struct Intern;
    Intern* d;
};

}  // namespace Journaal
