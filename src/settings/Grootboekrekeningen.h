// The ledger accounts of the current administration (the rows of tblLijst
// named 'Grootboekrekening') as their entry form reads and writes them: the
// number, description, default VAT code and the four marks that make an
// account the debtors' or creditors' control account or discount account,
// each of which one account at most may carry. Every function reads or
// writes the administration's database and throws DatabaseFout when it
// fails.
#pragma once

#include <QString>

#include <array>
#include <optional>

namespace Grootboekrekeningen {

// The condition that picks the ledger accounts out of tblLijst, after the
// administration's number.
inline constexpr const char* Voorwaarde = " AND Naam = 'Grootboekrekening'";

// A number typed into a digits-only field; nothing for an empty or
// otherwise unreadable text.
std::optional<qlonglong> Getal(const QString& tekst);

enum class Markering { Korting_Debiteuren, Korting_Crediteuren, Tegenrekening_Debiteuren, Tegenrekening_Crediteuren };

struct Rekening {
    QString nummer;
    QString omschrijving;
    // The default VAT code as typed or stored.
    QString btwCode;
    // By Markering.
    std::array<bool, 4> markeringen{};
};

// The account with this LijstId, its numbers without decimals; nothing when
// there is none.
std::optional<Rekening> Lezen(qlonglong lijstId);

// An account as typed, the way Lezen gives it back once written: its
// number and a VAT code of digits without blanks or leading zeros. A value
// that does not read as a number stays as typed.
Rekening Als_Opgeslagen(const Rekening& rekening);

// Whether another account of the administration has this number. An
// existing account (lijstId) keeping its stored number, or gone meanwhile,
// needs no test.
bool Nummer_Bezet(qlonglong nummer, std::optional<qlonglong> lijstId);
// Whether an account other than lijstId carries the mark.
bool Markering_Elders(Markering markering, std::optional<qlonglong> lijstId);

// A new account, marked new today; a VAT code of digits is stored as a
// number. Nothing is written for a number that does not read as one.
// Returns the new row's key (LijstId), 0 when nothing was written.
qint64 Toevoegen(const Rekening& rekening);
// Changes account lijstId and marks it changed today; false when it is not
// there (any more).
bool Wijzigen(qlonglong lijstId, const Rekening& rekening);

}  // namespace Grootboekrekeningen
