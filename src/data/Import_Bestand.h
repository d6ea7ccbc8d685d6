// Reading the master-data files that users bring over from other packages
// (charts of accounts, debtor and creditor lists): plain text in
// Windows-1252, lines ended by CR, LF or CR LF, fields separated by a comma
// or a semicolon.
#pragma once

#include "platform/Database.h"

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <QHash>
#include <QList>

#include <optional>
#include <vector>

namespace Importbestand {

// The first line of a file that does not fit a layout, and why.
struct Regelfout {
    int regel = 0;
    QString reden;
};

// What one layout made of a file: the rows to write, or the first line that
// does not fit it. Nothing is written before a layout has read the file whole.
template <typename Actie>
struct Pas {
    std::vector<Actie> acties;
    std::optional<Regelfout> fout;
};

// A number read from the file -> the keys of its rows in the administration.
using Bestaande = QHash<qint64, QList<qint64>>;

// The numbers already stored, from a query that selects a number and the key
// of its row; empty and fractional numbers are passed over.
Bestaande Bestaande_Lezen(const Database& db, const QString& sql, const QVariantList& waarden);

// A row the database refused while writing, with the line it came from.
struct Schrijffout {
    int regel;
    QString melding;
};

// The lines of the file without their line ends, decoded from Windows-1252
// (a file that starts with the UTF-8 byte-order mark is read as UTF-8, as
// spreadsheet programs write it). nullopt when the file cannot be read.
std::optional<QStringList> Regels_Lezen(const QString& pad);

// The text cut into lines at CR LF, a lone CR or a lone LF. A line end at
// the very end closes the last line and adds no empty one.
QStringList Regels_Splitsen(const QString& tekst);

// True for a line that holds nothing but blanks.
bool Is_Leeg(const QString& regel);

// The fields of a separated line, each trimmed. A field may be enclosed in
// double quotes: the separator inside belongs to the field and a doubled
// quote stands for one. A quote that neither opens nor closes a field is
// kept as it stands, so a name such as Cafe "De Hoek" survives.
QStringList Velden(const QString& regel, QChar scheiding);

// A number as these files write it: an optional sign, digits and at most
// one decimal point or comma, blanks around ignored; no thousands grouping
// and no exponent. nullopt for anything else, the empty text included.
std::optional<double> Getal(const QString& tekst);

// Getal() when it is a whole number (a zero fraction such as 2,00 is
// allowed) within 15 digits; nullopt otherwise.
std::optional<qint64> Geheel_Getal(const QString& tekst);

// Characters van (counted from 1) to van + lengte - 1 of the line, or fewer
// when the line ends earlier.
QString Deel(const QString& regel, int van, int lengte);

// One statement with "?" placeholders, prepared once and run for every row
// of an import with that row's values bound. Throws DatabaseFout as
// Database::uitvoeren does.
class Opdracht {
public:
    Opdracht(const Database& database, const QString& sql);
    void uitvoeren(const QVariantList& waarden);
    // The key of the row the last insert added.
    qint64 laatsteId() const;

private:
    QSqlQuery query_;
    QString sql_;
};

// The messages that end an import without writing anything.
QString Melding_Onleesbaar(const QString& pad);
QString Melding_Regel(const QString& pad, int regel, const QString& reden);
QString Melding_Database(const QString& pad, int regel, const QString& fout);

}  // namespace Importbestand
