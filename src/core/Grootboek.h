// The ledger accounts that carry a role. Each answers only when exactly one
// account of the current administration carries the mark; otherwise 0.
#pragma once

#include <QSet>

class QWidget;

namespace Grootboek {

int Rekening_Korting_Debiteuren();
int Rekening_Korting_Crediteuren();
int Rekening_Tegenrekening_Debiteuren();
int Rekening_Tegenrekening_Crediteuren();

// The control accounts that receipts from debtors and payments to creditors
// are booked on while not exactly one ledger account carries the mark.
inline constexpr int Standaard_Tegenrekening_Debiteuren = 1301;
inline constexpr int Standaard_Tegenrekening_Crediteuren = 1606;

// Lines booked on such a standard control account that the current
// administration does not have show no account name and go into the export
// with an account the accounting package does not know. Of the accounts
// booked (geboekt), tells the user in one message which standard control
// account does not exist and which mark of the ledger-account form makes an
// account the control account. An account is told once for as long as
// gemeld lives (one import run, one entry form), which gathers the accounts
// told. Nothing when every such account exists.
void Ontbrekende_Tegenrekeningen_Melden(const QSet<int>& geboekt, QSet<int>& gemeld, QWidget* eigenaar = nullptr);

}  // namespace Grootboek
