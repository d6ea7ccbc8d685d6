// The master-data files that travel with the journal files: the debtors or
// creditors and the ledger accounts that are new or changed (DatumNieuw or
// DatumWijz set), in the layout of the administration's export target. The
// caller names the file (without folder and extension) and clears the
// change marks after a delivery; these writers never touch them.
//
// Each returns true when it wrote its file. Nothing marked gives false and
// no file (an older one stays as it was). A file that cannot be written is
// reported to the user in Dutch and gives false; an older file of the same
// name then stays as it was; *mislukt (when given) is then set, so that a
// caller can tell a failure from a file that was not needed.
#pragma once

#include <QString>

namespace Export {

// Rol 0: debtors, 1: creditors. The relation word ("Debiteuren",
// "Crediteuren") is the callers' and changes nothing in the file.
bool Exporteren_Relaties(short rol, const QString& relatiewoord, const QString& bestandsnaam,
                         bool* mislukt = nullptr);
// The tblLijst rows of the list (the callers pass "Grootboekrekening").
bool Exporteren_Grootboekrekeningen(const QString& lijstnaam, const QString& bestandsnaam, bool* mislukt = nullptr);

}  // namespace Export
