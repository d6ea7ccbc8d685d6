// The journal as the entry row reads it: the line that decides the next
// number and date, the next number itself, the descriptions used before and
// the overview's query in the order of a column. Each reads the current
// administration and throws DatabaseFout when the database cannot answer.
#pragma once

#include "platform/Database.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class QWidget;

namespace Dagboek {

// One line of a journal; gevonden is false when the journal has no line.
// A column without a value is an invalid or null QVariant.
struct Journaalregel {
    bool gevonden = false;
    QVariant Boekstuknr;
    QVariant Datum;  // as stored: ISO text
    QVariant Nummer;
    QVariant Omschrijving;
};

// The line added last (the highest KopId).
Journaalregel Laatst_Toegevoegd(const QString& dagboektype);
// The line with the highest number; of equal numbers the one added last.
Journaalregel Hoogste_Boekstuknr(const QString& dagboektype);

// The first number of a year: the year followed by the digits of volgnummer
// (2012 and "0001" give 20120001, 2012 and "20001" give 201220001).
qint64 Eerste_Nummer(int jaar, const QString& volgnummer);
// The number after a line's number; the year's first number when the line
// has no number.
qint64 Volgend_Nummer(const QVariant& boekstuknr, int jaar, const QString& volgnummer);

// The descriptions of the journal's lines, each once (as the database
// compares text, without regard to case), in ascending order; lines
// without a description add none. Read from an index one description at a
// time, so the journal's size does not count, only the number of
// descriptions.
QStringList Omschrijvingen(const QString& dagboektype);

// The lines of a journal overview ordered by one column of tblKop, ties by
// KopId in the same direction (a click on a column header). Only a plain
// column name goes into the query: nullopt for any other text.
std::optional<Zoekvraag> Sorteervraag(const QString& dagboektype, const QString& veld, bool aflopend);

// Where a line stands in a query of journal lines (its column KopId):
// its position, nullopt when the query does not hold it.
std::optional<int> Positie_Van(const Zoekvraag& vraag, int kopId);

// The journal line before (richting -1) or after (+1) line kopId in the
// query of an edit form's overview. At the first or last line the user is
// told "Begin is bereikt." or "Einde is bereikt."; a database error is
// reported too. Nothing when the line is not in the query.
std::optional<int> Stap(QWidget* venster, const Zoekvraag& vraag, int kopId, int richting);

}  // namespace Dagboek
