// Debtors (role 0), creditors (role 1) and administrations (role 3) as the
// overview and the entry form read and write them: the queries of the
// overview, the checks of a typed number and bank account, the writes of a
// debtor or creditor and the print request of the lists. Administrations
// themselves are created, renumbered and deleted by Administraties.
#pragma once

#include "platform/Database.h"
#include "platform/Rapport.h"

#include <QDate>
#include <QString>

#include <optional>

namespace Relaties {

inline constexpr int Rol_Debiteur = 0;
inline constexpr int Rol_Crediteur = 1;
inline constexpr int Rol_Administratie = 3;

// The role of a hand-over text ("0", "1" or "3"); -1 for anything else.
int Rol_Van_Tekst(const QString& tekst);
// Where the rows of a role live: the main database for administrations,
// the current administration's file for debtors and creditors.
const Database& Database_Van_Rol(int rol);

// ---- the overview ----

// All rows of the role, by number: administrations from the main database,
// debtors and creditors of the current administration only.
Zoekvraag Overzicht_Zoekvraag(int rol);
// The same rows ordered by one column of tblRelatie, the id breaking ties
// in the same direction. Empty when veld is not a column of tblRelatie.
Zoekvraag Gesorteerd(int rol, const QString& veld, bool oplopend);
// The width in twips of the name column when none is stored: what is left
// of the grid beside the other columns, at least 5000.
int Breedte_Naam_Standaard(int rol, int gridBreedte);

// ---- the checks of the entry form ----

// A typed number: digits only, blanks around them allowed. An
// administration's number runs from 1 to 99999999 (its file name holds
// eight digits); a debtor's or creditor's has at most nine digits.
std::optional<int> Nummer_Van_Tekst(int rol, const QString& tekst);

enum class Nummercontrole { Goed, Leeg, Onjuist, Aanwezig };
// Whether the typed number may be saved: filled, a number, and unique
// within its role (for debtors and creditors within the current
// administration; a debtor and a creditor may share a number). An existing
// row (relatieId) keeping its stored number passes without the uniqueness
// test. Throws DatabaseFout.
Nummercontrole Controleer_Nummer(int rol, const QString& tekst, bool bestaand, int relatieId);

enum class Bankcontrole { Goed, Leeg, Onjuist, Elfproef };
// A typed bank or giro account: empty or "0" means none (Leeg); otherwise
// digits only (Onjuist) that pass the eleven test (Elfproef).
Bankcontrole Controleer_Bankrekeningnr(const QString& tekst);

// ---- reading one row ----

// A row as the entry form shows it: its number, its name and, for a
// creditor, its bank account ("" for none).
struct Weergave {
    QString nummer;
    QString naam;
    QString bank;
};
// Row relatieId of the role's database; nothing when it is not there.
// Throws DatabaseFout.
std::optional<Weergave> Lezen(int rol, int relatieId);
// A row as typed, the way Lezen gives it back once written: the number
// without blanks or leading zeros, a creditor's bank account as its number
// (an IBAN as the account it holds, "0" as none). A value that could not
// be written stays as typed.
Weergave Als_Opgeslagen(int rol, const Weergave& getypt);

// ---- writing a debtor or creditor ----

struct Gegevens {
    int rol = Rol_Debiteur;
    int nummer = 0;
    QString naam;
    // Only a creditor's bank account is written; nullopt is none.
    bool metBank = false;
    std::optional<qint64> bank;
};

// A new row of the current administration, marked new today for the
// master-data export. Returns its key (RelatieId).
qint64 Toevoegen(const Gegevens& gegevens);
// Changes row relatieId of the current administration and marks it changed
// today. False when that row of the role is not there (any more). Throws
// DatabaseFout.
bool Wijzigen(int relatieId, const Gegevens& gegevens);
// Deletes row relatieId of a debtor or creditor of the current
// administration; journal lines keep the number they carry.
void Verwijderen(int relatieId);

// ---- printing the lists ----

// The print request of the list of a role: its template, the administration's
// name as the formula value ADMINISTRATIE (empty for the administrations
// list) and the selection of the role and the current administration. The
// administrations are read from the main database, where all of them are
// kept.
Rapport::Verzoek Lijst_Verzoek(int rol, const QString& titel);

}  // namespace Relaties
