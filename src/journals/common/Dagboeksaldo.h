// The balance of a journal as its overview shows it: summed once per state
// of the database and kept up to date in place when the overview writes a
// line itself, so that opening the overview or adding a line does not sum
// the whole journal again.
#pragma once

#include "data/Journaal.h"

#include <QString>

namespace Dagboeksaldo {

// The journal's balance for one own account (Kop::Alle_Rekeningen: every
// account), receipts minus payments; no line counts as 0. Own accounts are
// compared without regard to case, as the database does.
double Saldo(const QString& dagboektype, const QString& rekening);

// Inserts a line through the journal write service and takes it into the
// known balances; its KopId. A database that refuses it throws DatabaseFout.
int Schrijven(const Journaalregel& regel);

}  // namespace Dagboeksaldo
