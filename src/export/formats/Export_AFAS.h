// The AFAS journal files: a balanced journal with a line of column names,
// every value quoted. Each entry or statement is a total line ("0") on the
// relation or the journal's own account, followed by its detail lines with
// the amounts excluding VAT and the VAT. The accountant variants put the
// journal letter before entry and invoice numbers and rewrite journal
// codes and VAT codes.
#pragma once

#include "export/formats/Exportbestand.h"

namespace Export {

QString Export_AFAS_Verkoop(const Exportvraag& vraag);
// Bank and giro lines are written per own account (Hoofdreknr), all in one
// file; lines without an own account form a pass of their own.
QString Export_AFAS_Kas_Bank_Giro(const Exportvraag& vraag);

}  // namespace Export
