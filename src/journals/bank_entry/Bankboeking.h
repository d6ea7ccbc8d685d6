// One bank or giro statement line as the entry form books it, without any
// widget: the line's own fields, the seven rows over which it may be split
// (row 0 is the line itself, rows 1 to 6 take part in split mode only),
// the checks of a row and of the whole line with their messages, the save,
// booking the other unbooked lines of the same kind alike, and the proposal
// from the latest alike line booked earlier.
//
// The form holds a Boeking, copies its fields into it and back, and shows
// what the checks find. Every value reaches the database bound.
#pragma once

#include "data/Journaal.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace Bankboek {

inline constexpr int Aantal_Rijen = 7;

// One row of the line, the texts as typed (amounts in the screen form).
struct Rij {
    QString Factuurnr;
    QString Ontvangst;  // received, VAT included
    QString Uitgave;    // paid, VAT included
    QString Grootboekrekening;
    QString BTWCode;
    QString BTWBedrag;
    bool BTWVerplicht = false;  // the row's account requires a VAT code
    // Proposed by the program rather than typed: shown bold and red.
    bool Grootboek_Voorgesteld = false;
    bool BTWCode_Voorgesteld = false;

    bool Zonder_Bedragen() const { return Ontvangst.isEmpty() && Uitgave.isEmpty(); }
};

// The row books something: an amount other than 0 and an account.
bool Boekt(const Rij& r);

struct Boeking {
    int KopId = 0;  // the line being booked; 0: none
    QString Dagboektype;  // "B" or "G"
    QString Datum;
    QString Boekstuknr;
    QString Omschrijving;
    QString Debiteur;
    QString Crediteur;
    QString Bankrekeningnr = QStringLiteral("0");  // the counter account
    QString Hoofdreknr;                              // the own account
    bool Debiteur_Voorgesteld = false;
    bool Crediteur_Voorgesteld = false;
    double Oorspronkelijk_Bedrag = 0;  // received minus paid, as loaded
    bool AutVerwerkt = false;          // was booked alike (the mark is cleared on loading)
    bool Meerdere_Regels = false;      // split mode
    std::array<Rij, Aantal_Rijen> rijen;

    int Laatste_Rij() const { return Meerdere_Regels ? Aantal_Rijen - 1 : 0; }
};

// ---- loading ----------------------------------------------------------------

// The line with this KopId in row 0, or nothing when it is gone. A line
// booked alike loses its mark "X" in the database at once.
std::optional<Boeking> Laden(int kopId);

// ---- the checks ---------------------------------------------------------------

enum class Veld { Geen, Boekstuknr, Datum, Debiteur, Crediteur, Factuurnr, Ontvangst, Uitgave, Grootboekrekening, BTWCode, BTWBedrag };

// What the user is told. Informatie: an information box; the others are the
// Yes/No offers to add the missing record through its own form.
enum class Soort { Informatie, Nieuwe_Relatie, Nieuwe_Grootboekrekening, Nieuwe_BTWCode };

struct Bevinding {
    QString melding;
    Veld veld = Veld::Geen;  // where the focus goes
    int rij = 0;
    Soort soort = Soort::Informatie;

    bool operator==(const Bevinding&) const = default;
};
using Uitslag = std::optional<Bevinding>;  // nothing: the check passed

// The control accounts: the one marked account, else 1301 (debtors) and
// 1606 (creditors).
int Tegenrekening_Debiteuren();
int Tegenrekening_Crediteuren();

// The row checks. The amount check moves a negative amount to the other
// column of the row (it changes the row).
Uitslag Controleer_BedragInclBTW(Boeking& b, int rij);
Uitslag Controleer_Grootboekrekening(const Boeking& b, int rij);
Uitslag Controleer_BTWCode(const Boeking& b, int rij);
Uitslag Controleer_BedragBTW(const Boeking& b, int rij);
Uitslag Controleer_Factuurnr(const Boeking& b, int rij);

Uitslag Controleer_Boekstuknr(const Boeking& b);
// Rewrites an eight-digit date as a date.
Uitslag Controleer_Datum(Boeking& b);
// index 0 debtor, 1 creditor.
Uitslag Controleer_Relatie(const Boeking& b, int index);
// True when the row's amount matches the invoice it names (or it names none).
bool Controleer_Factuurbedrag(const Boeking& b, int rij);
Uitslag Controleer_Totaalbedrag(const Boeking& b);

inline const QString Vraag_Factuurbedrag =
    QStringLiteral("Factuurbedrag komt niet overeen met ingevoerde bedrag. Toch doorgaan?");

// The whole line, in the fixed order; the first finding ends it. The
// invoice-amount question is asked through doorgaan (true: go on).
Uitslag Controleer_Scherm(Boeking& b, const std::function<bool(const QString&)>& doorgaan);

// ---- saving ---------------------------------------------------------------------

// What a save did.
struct Opgeslagen {
    Journaal::Uitkomst uitkomst = Journaal::Uitkomst::Bijgewerkt;
    std::vector<int> nieuweIds;  // the split lines inserted
};

// Writes row 0 onto the line and, in split mode, each row 1 to 6 with an
// amount and an account as a new line, all in one transaction. Row 0 is
// always written. A line that is gone is reported and nothing is written.
// A database error throws DatabaseFout and leaves the database as it was.
Opgeslagen Opslaan(const Boeking& b);

// ---- booking alike ----------------------------------------------------------

// The unbooked lines of the same kind as the line just saved (unsplit), in
// the order the database gives them; empty when no rule applies or row 0
// books nothing.
// accountant: the installation's first accountant variant.
std::vector<int> Kandidaten(const Boeking& b, bool accountant);

// "Er is nog 1 Bank Mutatie(s) ..." with the question on its second line.
QString Vraag_Gelijk_Boeken(int aantal);

// Books the candidates like row 0 (account, VAT code, relations, each
// line's VAT at the form's date) and marks them "X", in one transaction.
void Gelijk_Boeken(const Boeking& b, const std::vector<int>& kandidaten);

// ---- the proposal -------------------------------------------------------------

struct Voorstel {
    int Grootboekrekening = 0;  // 0: none proposed
    int Debiteur = 0;
    int Crediteur = 0;

    bool iets() const { return Grootboekrekening > 0 || Debiteur > 0 || Crediteur > 0; }
};

// The counter account that never leads to a proposal by itself (lines with
// it are matched by their description).
inline constexpr double Uitgesloten_Tegenrekening = 1;

// The booking of the latest booked line alike to the unbooked line b: the
// same journal and direction, with the same counter account, or without a
// usable counter account, the same description up to a run of twenty blanks.
Voorstel Voorstel_Zoeken(const Boeking& b);

// Fills row 0 with the proposal (marked as proposed): the account with its
// default VAT code, then the debtor and the creditor, each bringing its
// control account as the relation boxes do. True when anything was proposed.
bool Voorstellen(Boeking& b);

// The start of a description up to and including the first blank of its
// first run of twenty blanks; nothing when it has no such run.
std::optional<QString> Voorvoegsel(const QString& omschrijving);

}  // namespace Bankboek
