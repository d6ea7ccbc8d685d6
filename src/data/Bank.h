// Bank lines: the standard descriptions that mark a line as a recurring one,
// the journal of an own account (tblDagboeknummer), the numbering of
// statements that arrived without a number, and the account numbers read
// from statement files.
#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace Bank {

// ---- standard descriptions ----------------------------------------------

// True when one of the current administration's standard descriptions
// (tblOmschrijving; blanks around it ignored) occurs in the text, without
// regard to case.
bool Omschrijving_Aanwezig(const QString& omschrijving);

// For the first standard description that occurs in the text: the pattern
// that selects earlier lines holding that description, to be bound to
// Voorwaarde_Omschrijving_Sql ("Omschrijving LIKE ? ESCAPE '\'"), which the
// caller adds with AND to its own query. The description is searched as it
// stands: a quote, % or _ in it is matched as itself. "" when no standard
// description occurs.
QString Voorwaarde_Omschrijving(const QString& omschrijving);
inline const QString Voorwaarde_Omschrijving_Sql = QStringLiteral("Omschrijving LIKE ? ESCAPE '\\'");

// ---- journal of an own account --------------------------------------------

// The journal number (such as "04") of the journal of this type and own
// account of the current administration. Looked up by the account as given
// (blanks around it ignored), then without its leading zeros, in which case
// the caller's account becomes that shorter text. An account without a
// journal of its own takes the journal type's first journal; without one,
// "04" ("05" for giro). An empty account takes the type's first journal,
// "02" without one. An account listed in Vaste_Bankdagboeken gets its bank
// journal row added instead.
QString Dagboeknummer_Bank(const QString& dagboektype, QString& bankrekeningnr);

// The ledger account of the journal of this type and own account, found as
// Dagboeknummer_Bank finds the journal; where none is found or the journal
// has no ledger account: 1010 for bank and giro, 1000 for cash, 0 for the
// other journals.
int Tegenrekening_Dagboek(const QString& dagboektype, QString& bankrekeningnr);

// Own accounts of this installation whose bank journal is added when an
// export first meets them. Empty unless the installation fills it.
struct Vast_Bankdagboek {
    QString bankrekeningnr;
    QString dagboeknummer;
};
inline QList<Vast_Bankdagboek> Vaste_Bankdagboeken;

// ---- statement numbering ---------------------------------------------------

// Gives the bank lines of the current administration statement numbers,
// per own account one number per date, in date order. With alles false only
// the lines without a number (0) are numbered, going on after the account's
// highest number. With alles true every line of each account is numbered
// anew from the account's lowest number (1 when it has none). Lines without
// an own account are left alone, as are giro lines. Runs as one whole: on
// a database error (DatabaseFout) nothing is changed. Returns true.
bool Boekstuknummers_Toekennen(bool alles);

// The number that Boekstuknummers_Toekennen(false) gives the first
// unnumbered line of this own account: one past the account's highest.
int Volgend_Boekstuknummer(const QString& hoofdreknr);

// ---- account numbers from statement files -------------------------------

// True when the text (blanks around it ignored) starts with "NL" in any case.
bool Is_IBAN(const QString& rekening);

// A counter account as a number; 0 when the text holds no usable number.
// Points are removed, or else blanks (only one of the two). A Dutch IBAN
// must then be exactly 18 characters and gives its last ten digits; any
// other text must read as a number.
double Tegenrekening_Naar_Getal(QStringView rekening);

// A bank account as a user types it, in the form the program keeps it: a
// Dutch IBAN (any case, blanks between its groups allowed) gives the number
// a statement's counter account gives (Tegenrekening_Naar_Getal), so that
// the relation matches its imported lines; any other text comes back as it
// stands, trimmed. nullopt for an IBAN that is not "NL", two check digits,
// four letters and ten digits, or whose check digits (modulo 97) are wrong.
std::optional<QString> Getypte_Rekening(const QString& tekst);

// An own account as a number: as Tegenrekening_Naar_Getal, except that an
// IBAN followed by more text is cut to its first 18 characters.
double Bankrekening_Naar_Getal(const QString& rekening);

// The same number, or nullopt where Bankrekening_Naar_Getal gives 0 because
// the text holds no number (a letter, a control character, an IBAN cut
// short), so that a reader can tell a damaged account from the number 0.
std::optional<double> Bankrekening_Lezen(const QString& rekening);

// The part of an own-account text that Bankrekening_Lezen reads as the
// number: the text without its points (or else its blanks), or the ten
// account digits of an IBAN; empty for an IBAN cut short. A sign it reads
// stands at the front of this text, also where the number is 0 ("-0").
QString Bankrekening_Getaltekst(const QString& rekening);

}  // namespace Bank
