// The defaults of one journal of the current administration (tblDefault),
// by journal letter: 'V', 'I', 'K', 'B', 'G', 'A' (VAT return), 'E' (export).
// A missing row or an empty column gives the fixed value of each getter.
#pragma once

#include <QString>

namespace Default {

// The LijstId of the default ledger account; -1 = none.
int Default_Grootboekrekening(const QString& dagboektype);
// The BTWId of the default VAT code; -1 = none.
int Default_BTWId(const QString& dagboektype);
// 1 month, 2 quarter, 3 year; -1 = not set.
int Default_Periode(const QString& dagboektype);
int Default_PeriodeStart(const QString& dagboektype);
bool Default_BoekjaarAfw(const QString& dagboektype);
// The export target of row 'E'; 0 when missing.
int Default_ExactType(const QString& dagboektype);
// The export recipient of row 'E', as stored (a single blank included).
QString Default_Email_Adres(const QString& dagboektype);

}  // namespace Default
