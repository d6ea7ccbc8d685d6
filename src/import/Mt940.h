// The one MT940 reader that every bank's MT940 layout runs on.
//
// The core walks the file line by line: the first line may be a layout
// probe, ":25:" sets the own account, ":61:" completes the pending mutation
// and starts a new one (its record is empty again), the first ":86:" line
// gives the counter account and the description and later ones add to it,
// a closing balance closes the statement so that what follows no longer
// belongs to its last mutation, and an end-of-message line or the end of
// the file completes the pending mutation. A bank's reader is a small
// subclass that fills in the hooks where its layout differs.
#pragma once

#include "import/Afschrift.h"

namespace Import {

class Mt940 {
public:
    virtual ~Mt940() = default;
    Leesresultaat Lezen(const QStringList& regels, Vrager& vrager);

protected:
    enum class Voltooiing { NieuweMutatie, EindeBericht, Slotsaldo, EindeBestand };

    // The text the first line must contain; empty: no probe, the first line
    // is read like every other.
    QString probe;
    // What a failed probe means: the next reader (Overdragen) or a refusal.
    Einde bijVreemd = Einde::Geweigerd;
    // What a line that cannot be read means: the message (Fout) or the next
    // reader (Overdragen).
    Einde bijFout = Einde::Fout;
    // Show the line being read when handing over.
    bool regelTonen = false;
    // The tag of an end-of-message line ("-XXX"), or empty.
    QString eindeBericht;

    // A tag of the bank's own (":28C", ":60F", ":20:"...): true when handled.
    virtual bool Eigen_Regel(const QString& regel, QStringView tag);
    // After ":25:" set the own account.
    virtual void Na_Rekening() {}
    // The date and amounts of a ":61:" line into the fresh mutation.
    virtual void Regel_61(const QString& regel, Afschriftregel& mutatie) = 0;
    // The first ":86:" line: counter account and description.
    virtual void Eerste_86(const QString& regel, Afschriftregel& mutatie) = 0;
    // A further ":86:" line: by default its text, trimmed, glued on.
    virtual void Volgende_86(const QString& regel, Afschriftregel& mutatie);
    // An untagged line of a pending mutation's text: by default added after a
    // blank (an empty description becomes the line).
    virtual void Vervolg(const QString& regel, Afschriftregel& mutatie);
    // Last changes before the description is cleaned.
    virtual void Afronden(Afschriftregel& mutatie, Voltooiing hoe);
    // A closing balance (":62F", ":62M"): by default only closes the statement.
    virtual void Slotsaldo() {}

    void Voltooien(Voltooiing hoe);

    Vrager* vrager = nullptr;
    const QStringList* alle = nullptr;
    QString eigenRekening;
    bool eigenRekeningGezet = false;
    bool lopend = false;
    Afschriftregel mutatie;
    int aantal86 = 0;
    bool naSlotsaldo = false;
    qint64 regelnummer = 0;
    std::vector<Afschriftregel> uit;
};

// True for a line that starts with an MT940 tag such as ":61:" or ":28C:".
bool Is_Tag(const QString& regel);

// The tag of an opening balance: ":60F" the statement's first, ":60M" an
// intermediate one where the bank continues the statement in a further
// message; both date the statement alike. Likewise the closing balance,
// ":62F" or ":62M".
bool Is_Beginsaldo(QStringView tag);
bool Is_Slotsaldo(QStringView tag);

// Counter-account rules that several banks share, on the first ":86:" line:
// "P" with a giro number at 6-14, "D"/"C" for none, ten digits at 5-14, an
// IBAN from the first "NL". Returns the account, 0 when there is none.
double Tegenrekening_86(const QString& regel);

// The readers of this file, one per layout.
Leesresultaat ING_MT940(const QStringList& regels, Vrager& vrager);
Leesresultaat ING_MT940_IBAN(const QStringList& regels, Vrager& vrager);
Leesresultaat ING_Internet(const QStringList& regels, Vrager& vrager);
Leesresultaat ABNAmro_MT940(const QStringList& regels, Vrager& vrager);
Leesresultaat ABNAmro_BankStation(const QStringList& regels, Vrager& vrager);
Leesresultaat SNS_MT940(const QStringList& regels, Vrager& vrager);
Leesresultaat Fortis_MT940(const QStringList& regels, Vrager& vrager);
Leesresultaat Fortis_MoneyManager(const QStringList& regels, Vrager& vrager);
// Van Lanschot: the CEBU layout hands any other file to the later layout.
Leesresultaat VanLanschot_MT940(const QStringList& regels, Vrager& vrager);
Leesresultaat VanLanschot_MT940_NS(const QStringList& regels, Vrager& vrager);

// The two own accounts of an installation that the BankStation reader asks
// the last statement number of, as the installation settings give them.
// Empty when the installation has no such account: no question.
struct BankStation_Rekening {
    QString getoond;    // shown in the question
    QString opzoeken;   // Hoofdreknr under which its lines are looked up
    qint64 reserve = 0; // proposal when it has no line
};
std::optional<BankStation_Rekening> BankStation_Eerste();
std::optional<BankStation_Rekening> BankStation_Tweede();

}  // namespace Import
