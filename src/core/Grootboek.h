// The ledger accounts that carry a role. Each answers only when exactly one
// account of the current administration carries the mark; otherwise 0.
#pragma once

namespace Grootboek {

int Rekening_Korting_Debiteuren();
int Rekening_Korting_Crediteuren();
int Rekening_Tegenrekening_Debiteuren();
int Rekening_Tegenrekening_Crediteuren();

}  // namespace Grootboek
