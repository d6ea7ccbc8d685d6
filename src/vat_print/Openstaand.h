// The report tables of open items: tblDebiteur_Openstaand (sales invoices)
// and tblCrediteur_Openstaand (purchase invoices), rebuilt before the
// open-item reports are printed and read whole by their templates.
//
// One row per invoice of the current administration dated on or before the
// reference date, paid or not: one invoice is one distinct combination of
// invoice number, relation and date. The invoice total is that of all its
// lines in the calendar year of the row's date. An invoice counts as paid
// as soon as a bank or giro line on or before the reference date carries
// its number and relation; then every such line counts, also one after the
// reference date. Cash lines are no payments here.
#pragma once

#include <QDate>
#include <QString>

namespace Boek {

// Empties the table of the kind ("V" debtors, "I" creditors) and fills it
// for the reference date, in one transaction: on a database fault the
// table keeps its old rows and DatabaseFout is thrown. Another kind does
// nothing.
void Aanmaken_Openstaande_Posten(const QString& Soort, const QDate& Peildatum);

}  // namespace Boek
