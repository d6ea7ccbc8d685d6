// The journal numbers of the current administration (tblDagboeknummer) as
// their entry form reads and writes them. Every function reads or writes
// the administration's database and throws DatabaseFout when it fails.
#pragma once

#include <QString>

#include <optional>

namespace Dagboeknummers {

struct Gegevens {
    QString dagboeknummer;
    QString dagboektype;
    QString omschrijving;
    QString bankrekeningnr;
    QString tegenrekening;
};

// The contra account a journal of this type shows while none is stored:
// 1010 for bank and giro, 1000 for cash, none for the others.
QString Standaard_Tegenrekening(const QString& dagboektype);

// The journal number with this key, its contra account filled in as above
// when none is stored; nothing when there is no such row.
std::optional<Gegevens> Lezen(int id);

// Whether another journal of the administration has this number. The row
// id (an existing journal) keeping the number exactly as stored, or gone
// meanwhile, needs no test.
bool Nummer_Bezet(const QString& nummer, std::optional<int> id);

// A journal number as its row holds it once written (Lezen's notation): the
// type and bank account without surrounding blanks, the contra account as a
// number (0 for none). A contra account that is no number stays as typed.
Gegevens Als_Opgeslagen(const Gegevens& gegevens);

// The type and bank account are written without surrounding blanks, the
// contra account as a number (0 for none). Returns the new row's key
// (DagboeknummerId).
qint64 Toevoegen(const Gegevens& gegevens);
// False when row id is not there (any more).
bool Wijzigen(int id, const Gegevens& gegevens);

}  // namespace Dagboeknummers
