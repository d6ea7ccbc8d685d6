// The master-data files that travel with the journal files: the debtors or
// creditors and the ledger accounts that are new or changed (DatumNieuw or
// DatumWijz set), in the layout of the administration's export target. The
// caller names the file (without folder and extension) and clears the
// change marks after a delivery; these writers never touch them. A name
// or description is written as stored, only as Utility::Tekst_Exportveld
// has it: a stored line break or tab would split its record.
//
// Each returns true when it wrote its file. Nothing marked gives false and
// no file (an older one stays as it was). A file that cannot be written is
// reported to the user in Dutch and gives false; an older file of the same
// name then stays as it was; *mislukt (when given) is then set, so that a
// caller can tell a failure from a file that was not needed.
//
// A row may change while its file is on its way. So that the caller clears
// only the marks the delivered file carries, a writer given *geschreven
// adds to it, once its file stands, the rows it wrote and the stored
// values it wrote them from.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <utility>

namespace Export {

// The rows of one master-data file: per row its key and the values of the
// columns the file was made of, in the order of kolommen.
struct Geschreven_Rijen {
    QString tabel;
    QString sleutel;
    QStringList kolommen;
    QList<std::pair<qlonglong, QVariantList>> rijen;
};

// Rol 0: debtors, 1: creditors. The relation word ("Debiteuren",
// "Crediteuren") is the callers' and changes nothing in the file.
bool Exporteren_Relaties(short rol, const QString& relatiewoord, const QString& bestandsnaam,
                         bool* mislukt = nullptr, QList<Geschreven_Rijen>* geschreven = nullptr);
// The tblLijst rows of the list (the callers pass "Grootboekrekening").
bool Exporteren_Grootboekrekeningen(const QString& lijstnaam, const QString& bestandsnaam, bool* mislukt = nullptr,
                                    QList<Geschreven_Rijen>* geschreven = nullptr);

}  // namespace Export
