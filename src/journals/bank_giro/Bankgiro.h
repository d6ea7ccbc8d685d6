// The bank and giro journals as their overviews read and write them, without
// a window: what differs between the twins, the grid's query with its
// filters and sort, the balances, the entry row's number, the checks of a
// typed line as values and the line it inserts.
//
// Every value goes into the queries bound; only fixed column names (checked
// against tblKop's own) become part of their text.
#pragma once

#include "data/Journaal.h"
#include "platform/Database.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace Bankgiro {

// What differs between the bank overview and the giro overview.
struct Tweeling {
    QString naam;          // form name, also the section of the stored column width
    QString dagboektype;   // "B" or "G"
    QString systeem;       // "Bankboek" or "Giroboek"
    QString tag;           // the overview's caption
    short* rij;            // the remembered grid row (Init::Rij_Bankboek or Rij_Giroboek)
    bool rekening_typen;   // typing in the own-account box is let through
    bool rij_bij_klik;     // a click on a row remembers it
    bool eerst_bovenaan;   // activation initialises only while no row is remembered
    int grid_marge;        // twips of the form's height not given to the grid
    bool nul_toegestaan;   // statement number 0 is accepted
};

const Tweeling& Bank();
const Tweeling& Giro();
// By form name ("frmBankboekOvz", "frmGiroboekOvz"); nullptr for any other.
const Tweeling* Van_Naam(const QString& naam);

// The own-account filter box's first item.
inline const QString Alles = QStringLiteral("<Alles>");

// The grid's query: the journal's lines of the current administration,
// of one own account (empty: all) and, with zonderGrootboek, only those not
// yet booked on a ledger account (0 or none); newest first, or by one
// column when sorteerveld is given (ties by KopId in the same direction).
struct Overzicht {
    QString dagboektype;
    QString rekening;
    bool zonderGrootboek = false;
    QString sorteerveld;
    bool aflopend = false;

    // Nullopt when sorteerveld is no column of tblKop.
    std::optional<Zoekvraag> Zoekvraag_() const;
    // The balance of the lines of this query from line kopId down to the
    // last line shown (kopId included): receipts minus payments, in one
    // query. 0 when the query does not hold the line.
    double Saldo_Tot_Regel(int kopId) const;
};

bool Is_Kolom(const QString& veld);

// The journal's balance for one own account (Alles: every account); no
// line counts as 0.
double Saldo(const QString& dagboektype, const QString& rekening);

// The own accounts found in the journal, each once, in order; lines
// without one add none.
QStringList Rekeningen(const QString& dagboektype);
// The journal's only own account: nullopt when it has none, several, or
// only an empty one.
std::optional<QString> Enige_Rekening(const QString& dagboektype);
// The own account a new line gets: the journal's only one, else the
// account shown in the filter box.
QString Rekening_Nieuwe_Regel(const QString& dagboektype, const QString& filter);

// The entry row's prefill from the line added last (the highest KopId).
struct Voorstel {
    qint64 boekstuknr = 0;
    QString datum;  // screen form; empty when that line has no date
};
Voorstel Volgende_Regel(const QString& dagboektype, const QDate& vandaag);

// What a field check found: the field it is about and the message, or
// nothing when the field passes.
enum class Veld { Boekstuknr, Datum, Ontvangst, Uitgave, Grootboekrekening, BTWCode, BTWBedrag, Rekening };
struct Bevinding {
    Veld veld;
    QString melding;
};
using Uitslag = std::optional<Bevinding>;

// The statement number: a whole number 0 to 2147483647 (the giro accepts
// 0, the bank not), blanks around ignored.
Uitslag Controleer_Boekstuknr(const Tweeling& t, const QString& tekst);
// The date; an eight-digit date is rewritten in the screen form.
Uitslag Controleer_Datum(QString& tekst);
// The two amounts: a negative one moves to the other side when that is
// empty or 0; exactly one filled (the other may be 0) passes.
Uitslag Controleer_Bedragen(QString& ontvangst, QString& uitgave);
Uitslag Controleer_BTWBedrag(const QString& tekst);
// The own account: "<Alles>" (or nothing) passes only when the journal
// has exactly one own account.
Uitslag Controleer_Rekening(const QString& dagboektype, const QString& filter);

// A typed line as the entry row inserts it.
struct Regel {
    QString boekstuknr;
    QString datum;
    QString omschrijving;
    QString ontvangst;
    QString uitgave;
    QString grootboekrekening;
    QString btwcode;
    QString btwbedrag;
    QString rekening;  // the own account, by Rekening_Nieuwe_Regel
};
// The journal line of a typed row; nullopt when a value does not read (the
// checks were passed by). An empty amount is 0.
std::optional<Journaalregel> Nieuwe_Regel(const QString& dagboektype, const Regel& regel);
// Inserts one line; its KopId. Nullopt when a value does not read.
// A database that refuses it throws DatabaseFout.
std::optional<int> Toevoegen(const QString& dagboektype, const Regel& regel);

}  // namespace Bankgiro
