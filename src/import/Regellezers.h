// Statement readers of line layouts: every data line is one mutation.
#pragma once

#include "import/Afschrift.h"

namespace Import {

// ING savings: a line with ";" is separated, any other has fixed columns.
Leesresultaat ING_Internet_Sparen(const QStringList& regels, Vrager& vrager);
// ING comma-separated statements ("Datum" header passed over).
Leesresultaat ING_CSV(const QStringList& regels, Vrager& vrager);
// SNS comma-separated statements: no header, at least 18 fields a line.
Leesresultaat SNS_CSV(const QStringList& regels, Vrager& vrager);

// Rabobank: fixed columns, comma-separated, records. The first two hand a
// file they cannot read to the next.
Leesresultaat Rabobank_Vast(const QStringList& regels, Vrager& vrager);
Leesresultaat Rabobank_CSV(const QStringList& regels, Vrager& vrager);
Leesresultaat Rabobank_Records(const QStringList& regels, Vrager& vrager);

// A date of day, month and year texts cut from veld, the field as it
// stands in the file; throws Leesfout quoting veld when it is none.
QDate Datum_DMJ(QStringView dag, QStringView maand, QStringView jaar, QStringView veld);

// "Af" makes the amount paid, "Bij" received; any other mark is a layout
// error (Leesfout).
void Af_Bij(const QString& teken, double bedrag, Afschriftregel& mutatie);

}  // namespace Import
