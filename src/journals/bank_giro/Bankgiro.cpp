/*
 * Reads and writes the bank and giro journals in tblKop without a window. voorwaarde and volgorde
 * describe the grid's filter and order once, and both the grid's query (Zoekvraag_) and the
 * running balance (Saldo_Tot_Regel) are built from them, so the balance counts the same lines in
 * the same order as the grid shows. A sort column reaches the SQL text only after Is_Kolom has
 * accepted it, and every other value is bound. The field checks return a Bevinding rather than
 * showing it, and Nieuwe_Regel turns the typed texts into a Journaalregel that Toevoegen writes.
 */
#include "journals/bank_giro/Bankgiro.h"

#include "journals/common/Dagboeksaldo.h"
#include "journals/common/Invoer.h"
#include "journals/common/Nummering.h"

#include "core/Init.h"
#include "core/Teksten.h"
#include "platform/Locale.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace Bankgiro {
namespace {

// The only names a caller's sort column may match (Is_Kolom ignores case); a name not in this list
// never becomes part of a query's text.
const QString kolommen[] = {
    QStringLiteral("KopId"),       QStringLiteral("Boekstuknr"),     QStringLiteral("Dagboektype"),
    QStringLiteral("Datum"),       QStringLiteral("BedragInclBTW"),  QStringLiteral("BedragInclBTWUitgave"),
    QStringLiteral("Nummer"),      QStringLiteral("Omschrijving"),   QStringLiteral("Grootboekrekening"),
    QStringLiteral("BTWCode"),     QStringLiteral("BTWBedrag"),      QStringLiteral("Klantnr"),
    QStringLiteral("Bankrekeningnr"), QStringLiteral("NummerDeb"),   QStringLiteral("NummerCred"),
    QStringLiteral("Factuurnr"),   QStringLiteral("Hoofdreknr"),     QStringLiteral("AutVerwerkt"),
};

// One key of the grid's order.
struct Sleutel {
    QString kolom;
    // True for DESC; daarna uses it to choose which side of a value comes next and where NULLs
    // fall.
    bool aflopend;
};

// The condition of the lines shown, after "WHERE".
QString voorwaarde(const Overzicht& o, QVariantList& waarden)
{
    // Values go into waarden in the same order as their placeholders, so a caller that appends
    // more terms must append its values afterwards.
    QString sql = QStringLiteral("Klantnr = ? AND Dagboektype = ?");
    waarden << Init::Klantnr << o.dagboektype;
    // An empty rekening adds no account condition, so every own account is shown.
    if (!o.rekening.isEmpty()) {
        sql += QStringLiteral(" AND Hoofdreknr = ?");
        waarden << o.rekening;
    }
    // Both 0 and NULL count as not yet booked on a ledger account.
    if (o.zonderGrootboek)
        sql += QStringLiteral(" AND (Grootboekrekening = 0 OR Grootboekrekening IS NULL)");
    return sql;
}

QList<Sleutel> volgorde(const Overzicht& o)
{
    // Without a sort column the order is Datum, Boekstuknr and then KopId, all descending (newest
    // first); with one, KopId follows as the last key in the same direction, so ties are broken
    // the same way in the grid and in the balance.
    if (o.sorteerveld.isEmpty())
        return {{QStringLiteral("Datum"), true}, {QStringLiteral("Boekstuknr"), true}, {QStringLiteral("KopId"), true}};
    return {{o.sorteerveld, o.aflopend}, {QStringLiteral("KopId"), o.aflopend}};
}

// The rows that come strictly after a value in one key's order (SQLite puts
// an empty value first when ascending, last when descending), as terms
// that each an index can serve.
QStringList daarna(const Sleutel& s, const QVariant& waarde, QVariantList& termwaarden)
{
    // Descending with value 5 gives "col < ?" bound to 5 plus "col IS NULL", because NULLs come
    // after every value. Descending after NULL gives no terms at all.
    QStringList termen;
    const bool leeg = waarde.isNull();
    if (s.aflopend) {
        if (!leeg) {
            termen << s.kolom + QStringLiteral(" < ?");
            termwaarden << waarde;
            termen << s.kolom + QStringLiteral(" IS NULL");
        }
    } else {
        // Ascending, NULLs come first, so after a NULL every non-NULL row follows; after a value
        // only greater ones do.
        termen << (leeg ? s.kolom + QStringLiteral(" IS NOT NULL") : s.kolom + QStringLiteral(" > ?"));
        if (!leeg)
            termwaarden << waarde;
    }
    return termen;
}

}  // namespace

const Tweeling& Bank()
{
    // Fields in Tweeling order: typing in the account box allowed, a row click not remembered,
    // activation not tied to a remembered row, a 3440-twip margin, and statement number 0 refused.
    // As a function-local static it is built once, so its address stays valid.
    static const Tweeling t{QStringLiteral("frmBankboekOvz"),
                            QStringLiteral("B"),
                            QStringLiteral("Bankboek"),
                            QStringLiteral("Bankboek - Bankafschriftnummers"),
                            &Init::Rij_Bankboek,
                            true,
                            false,
                            false,
                            3440,
                            false};
    return t;
}

const Tweeling& Giro()
{
    // The giro twin differs in every flag and has a 3040-twip margin; it accepts statement number
    // 0.
    static const Tweeling t{QStringLiteral("frmGiroboekOvz"),
                            QStringLiteral("G"),
                            QStringLiteral("Giroboek"),
                            QStringLiteral("Giroboek - Afschriftnummers"),
                            &Init::Rij_Giroboek,
                            false,
                            true,
                            true,
                            3040,
                            true};
    return t;
}

const Tweeling* Van_Naam(const QString& naam)
{
    // The returned pointers refer to the statics above and stay valid for the rest of the program.
    if (naam == Bank().naam)
        return &Bank();
    if (naam == Giro().naam)
        return &Giro();
    return nullptr;
}

bool Is_Kolom(const QString& veld)
{
    for (const QString& k : kolommen) {
        if (k.compare(veld, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

std::optional<Zoekvraag> Overzicht::Zoekvraag_() const
{
    // A sort column that tblKop does not have yields no query rather than an unchecked name in the
    // SQL.
    if (!sorteerveld.isEmpty() && !Is_Kolom(sorteerveld))
        return std::nullopt;
    Zoekvraag vraag;
    vraag.sql = QStringLiteral("SELECT * FROM tblKop WHERE ") + voorwaarde(*this, vraag.waarden) +
                QStringLiteral(" ORDER BY ");
    QStringList delen;
    for (const Sleutel& s : volgorde(*this))
        delen << s.kolom + (s.aflopend ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    vraag.sql += delen.join(QStringLiteral(", "));
    return vraag;
}

double Overzicht::Saldo_Tot_Regel(int kopId) const
{
    if (!sorteerveld.isEmpty() && !Is_Kolom(sorteerveld))
        return 0;
    const QList<Sleutel> sleutels = volgorde(*this);
    QVariantList waarden;
    const QString basis = voorwaarde(*this, waarden);

    // The line's own values of the order's keys, and whether the grid's
    // query holds it at all.
    QStringList namen;
    for (const Sleutel& s : sleutels)
        namen << s.kolom;
    // The line's own lookup uses the grid's condition plus KopId, so a line outside the current
    // filter returns 0 below.
    QVariantList regelwaarden = waarden;
    regelwaarden << kopId;
    QSqlQuery regel = Init::Database_Administratie.uitvoeren(
        QStringLiteral("SELECT ") + namen.join(QStringLiteral(", ")) + QStringLiteral(" FROM tblKop WHERE ") + basis +
            QStringLiteral(" AND KopId = ?"),
        regelwaarden);
    if (!regel.next())
        return 0;

    // The line and every line after it in the grid's order: one term per
    // key, each with the keys before it equal to the line's.
    QStringList termen;
    QList<QVariantList> termwaarden;
    QString gelijk;
    QVariantList gelijkwaarden;
    // Trace with the default keys and a line (D, N, K): the terms are Datum < D, Datum IS NULL,
    // Datum IS D AND Boekstuknr < N, Datum IS D AND Boekstuknr IS NULL, and Datum IS D AND
    // Boekstuknr IS N AND KopId <= K.
    for (int i = 0; i < sleutels.size(); ++i) {
        const Sleutel& s = sleutels[i];
        const QVariant waarde = regel.value(i);
        const bool laatste = i == sleutels.size() - 1;
        QVariantList eigen;
        QStringList strikt = daarna(s, waarde, eigen);
        // Only the last key is made inclusive, so the line itself is counted once and lines tied
        // with it on earlier keys are split by KopId.
        if (laatste) {
            // KopId never lacks a value: the line itself is included.
            strikt = {s.kolom + (s.aflopend ? QStringLiteral(" <= ?") : QStringLiteral(" >= ?"))};
            eigen = {waarde};
        }
        // e walks through the key's own values. Only a term with a placeholder takes one; the IS
        // NULL and IS NOT NULL terms take none.
        int e = 0;
        for (const QString& term : strikt) {
            termen << QStringLiteral("(") + gelijk + term + QStringLiteral(")");
            QVariantList w = gelijkwaarden;
            if (term.contains(QLatin1Char('?')))
                w << eigen.value(e++);
            termwaarden << w;
        }
        // IS rather than = so that a NULL key value still matches the line's NULL; with = the
        // lines tied with a NULL date would drop out.
        gelijk += s.kolom + QStringLiteral(" IS ? AND ");
        gelijkwaarden << waarde;
    }
    // The terms do not overlap; each is summed on its own with the grid's
    // condition, so that an index serves it (the bottom line of a long
    // journal reads only the few lines of its own date).
    QStringList delen;
    QVariantList alleWaarden;
    for (int i = 0; i < termen.size(); ++i) {
        // TOTAL gives 0.0 over no rows instead of NULL, so an empty branch adds nothing and the
        // outer sum never reads NULL.
        delen << QStringLiteral("SELECT TOTAL(BedragInclBTW) AS o, TOTAL(BedragInclBTWUitgave) AS u FROM tblKop "
                                "WHERE ") +
                     basis + QStringLiteral(" AND ") + termen[i];
        // Each branch repeats the grid condition, so its values come first, followed by that
        // term's prefix and key values, in placeholder order.
        alleWaarden << waarden << termwaarden[i];
    }
    QSqlQuery som = Init::Database_Administratie.uitvoeren(
        QStringLiteral("SELECT TOTAL(o), TOTAL(u) FROM (") + delen.join(QStringLiteral(" UNION ALL ")) +
            QStringLiteral(")"),
        alleWaarden);
    if (!som.next())
        return 0;
    // Receipts and payments are each rounded before subtracting and the difference is rounded
    // again, so floating-point sums do not leave stray digits in the balance.
    return Locale::Afronden(Locale::Afronden(som.value(0).toDouble()) - Locale::Afronden(som.value(1).toDouble()));
}

double Saldo(const QString& dagboektype, const QString& rekening)
{
    return Dagboeksaldo::Saldo(dagboektype, rekening);
}

// The recursion stops once MIN finds no larger account and returns NULL; NULL accounts never
// appear. The result is ascending with each account once.
QStringList Rekeningen(const QString& dagboektype)
{
    // Each step finds the next account in the index on (Klantnr,
    // Dagboektype, Hoofdreknr), rather than grouping every line.
    QSqlQuery query = Init::Database_Administratie.uitvoeren(
        QStringLiteral("WITH RECURSIVE r(x) AS ("
                       "SELECT MIN(Hoofdreknr) FROM tblKop WHERE Klantnr = ? AND Dagboektype = ? "
                       "UNION ALL SELECT (SELECT MIN(Hoofdreknr) FROM tblKop WHERE Klantnr = ? AND Dagboektype = ? "
                       "AND Hoofdreknr > r.x) FROM r WHERE r.x IS NOT NULL) "
                       "SELECT x FROM r WHERE x IS NOT NULL"),
        {Init::Klantnr, dagboektype, Init::Klantnr, dagboektype});
    QStringList rekeningen;
    while (query.next())
        rekeningen << query.value(0).toString();
    return rekeningen;
}

std::optional<QString> Enige_Rekening(const QString& dagboektype)
{
    const QStringList rekeningen = Rekeningen(dagboektype);
    // A journal whose only account is empty counts as having none, so the filter box's text is
    // used instead.
    if (rekeningen.size() != 1 || rekeningen.first().isEmpty())
        return std::nullopt;
    return rekeningen.first();
}

QString Rekening_Nieuwe_Regel(const QString& dagboektype, const QString& filter)
{
    return Enige_Rekening(dagboektype).value_or(filter);
}

Voorstel Volgende_Regel(const QString& dagboektype, const QDate& vandaag)
{
    const Dagboek::Journaalregel laatste = Dagboek::Laatst_Toegevoegd(dagboektype);
    Voorstel v;
    // With no line in the journal yet, the number comes from the current year and "0001", and the
    // date is today.
    if (!laatste.gevonden) {
        v.boekstuknr = Dagboek::Eerste_Nummer(vandaag.year(), QStringLiteral("0001"));
        v.datum = Locale::Datum(vandaag);
        return v;
    }
    // Otherwise the number follows that of the line added last, and its date is copied; an
    // unreadable date leaves the field empty.
    v.boekstuknr = Dagboek::Volgend_Nummer(laatste.Boekstuknr, vandaag.year(), QStringLiteral("0001"));
    const QDate datum = Locale::Van_Iso(laatste.Datum.toString());
    v.datum = datum.isValid() ? Locale::Datum(datum) : QString();
    return v;
}

Uitslag Controleer_Boekstuknr(const Tweeling& t, const QString& tekst)
{
    using namespace Teksten;
    switch (Dagboek::Boekstuknr_Controleren(tekst)) {
    case Dagboek::Uitslag::Leeg: return Bevinding{Veld::Boekstuknr, Tekst_Factuurnr + Tekst_Moet_Worden_Ingevuld};
    case Dagboek::Uitslag::Onjuist: return Bevinding{Veld::Boekstuknr, Tekst_Factuurnr + Tekst_Is_Onjuist};
    case Dagboek::Uitslag::Goed: break;
    }
    // Only a twin with nul_toegestaan false, the bank, refuses a statement number that reads as 0.
    if (!t.nul_toegestaan && Dagboek::Boekstuknr_Lezen(tekst) == 0)
        return Bevinding{Veld::Boekstuknr, QStringLiteral("Bankafschriftnummer moet groter zijn dan 0.")};
    return std::nullopt;
}

Uitslag Controleer_Datum(QString& tekst)
{
    using namespace Teksten;
    // tekst is passed by reference because the check may rewrite it into the screen form.
    switch (Dagboek::Datum_Controleren(tekst)) {
    case Dagboek::Uitslag::Leeg: return Bevinding{Veld::Datum, Tekst_Datum + Tekst_Moet_Worden_Ingevuld};
    case Dagboek::Uitslag::Onjuist: return Bevinding{Veld::Datum, Tekst_Datum + Tekst_Is_Onjuist};
    case Dagboek::Uitslag::Goed: break;
    }
    return std::nullopt;
}

Uitslag Controleer_Bedragen(QString& ontvangst, QString& uitgave)
{
    using namespace Teksten;
    // A text that is no number ("-", "1,2,3") is refused before any amount
    // is read.
    if (!ontvangst.trimmed().isEmpty() && !Locale::Is_Getal(ontvangst))
        return Bevinding{Veld::Ontvangst, Tekst_Ontvangst_Incl_BTW + Tekst_Is_Onjuist};
    if (!uitgave.trimmed().isEmpty() && !Locale::Is_Getal(uitgave))
        return Bevinding{Veld::Uitgave, Tekst_Uitgave_Incl_BTW + Tekst_Is_Onjuist};
    // Both directions are tried, receipt first, so a negative amount on either side moves across
    // before the fill checks below.
    Dagboek::Teken_Verplaatsen(ontvangst, uitgave);
    Dagboek::Teken_Verplaatsen(uitgave, ontvangst);
    // Both filled is refused only when both are positive: "10" and "0" pass, and so does "10" and
    // "-0".
    if (!ontvangst.isEmpty() && !uitgave.isEmpty()) {
        if (Locale::Getal_Lezen(ontvangst).value_or(0) > 0 && Locale::Getal_Lezen(uitgave).value_or(0) > 0)
            return Bevinding{Veld::Uitgave,
                             QStringLiteral("Uitgave en Ontvangst incl. BTW mogen niet allebei worden ingevuld!")};
        return std::nullopt;
    }
    // One filled and one empty passes; only both empty is refused.
    if (ontvangst.isEmpty() && uitgave.isEmpty())
        return Bevinding{Veld::Uitgave, Tekst_Uitgave_Incl_BTW + QLatin1Char('/') + Tekst_Ontvangst_Incl_BTW +
                                            Tekst_Moet_Worden_Ingevuld};
    return std::nullopt;
}

Uitslag Controleer_BTWBedrag(const QString& tekst)
{
    // Any text that is not a number, an empty one included, gets the "must be filled in" message.
    if (!Locale::Is_Getal(tekst))
        return Bevinding{Veld::BTWBedrag, Teksten::Tekst_Bedrag_BTW + Teksten::Tekst_Moet_Worden_Ingevuld};
    return std::nullopt;
}

Uitslag Controleer_Rekening(const QString& dagboektype, const QString& filter)
{
    // An empty box names no account either: a line without an own account
    // would be lost to the filter.
    if ((filter == Alles || filter.trimmed().isEmpty()) && !Enige_Rekening(dagboektype))
        return Bevinding{Veld::Rekening, QStringLiteral("Rekening ") + Teksten::Tekst_Moet_Worden_Geselecteerd};
    return std::nullopt;
}

std::optional<Journaalregel> Nieuwe_Regel(const QString& dagboektype, const Regel& r)
{
    const std::optional<int> boekstuknr = Dagboek::Boekstuknr_Lezen(r.boekstuknr);
    const std::optional<QDate> datum = Locale::Datum_Lezen(r.datum);
    // The ledger account and VAT code are read with the same whole-number reader as the statement
    // number.
    const std::optional<int> rekening = Dagboek::Boekstuknr_Lezen(r.grootboekrekening);
    const std::optional<int> code = Dagboek::Boekstuknr_Lezen(r.btwcode);
    // An empty amount reads as 0.0; a non-empty text that is not a number makes the whole line
    // unreadable.
    const auto bedrag = [](const QString& tekst) -> std::optional<double> {
        if (tekst.trimmed().isEmpty())
            return 0.0;
        const std::optional<double> b = Locale::Getal_Lezen(tekst);
        if (!b)
            return std::nullopt;
        return Locale::Afronden(*b);
    };
    const std::optional<double> ontvangst = bedrag(r.ontvangst);
    const std::optional<double> uitgave = bedrag(r.uitgave);
    const std::optional<double> btw = bedrag(r.btwbedrag);
    // If a single value fails to read, no line is built and nothing is written.
    if (!boekstuknr || !datum || !rekening || !code || !ontvangst || !uitgave || !btw)
        return std::nullopt;
    Journaalregel regel;
    regel.Boekstuknr = *boekstuknr;
    regel.Dagboektype = dagboektype;
    regel.Datum = *datum;
    regel.BedragInclBTW = *ontvangst;
    regel.BedragInclBTWUitgave = *uitgave;
    regel.Omschrijving = r.omschrijving;
    regel.Grootboekrekening = *rekening;
    regel.BTWCode = *code;
    regel.BTWBedrag = *btw;
    // The bank account, debtor, creditor and invoice numbers are not on the entry row and are
    // written as 0.
    regel.Bankrekeningnr = 0;
    regel.Klantnr = Init::Klantnr;
    regel.NummerDeb = 0;
    regel.NummerCred = 0;
    regel.Factuurnr = 0;
    regel.Hoofdreknr = r.rekening;
    return regel;
}

std::optional<int> Toevoegen(const QString& dagboektype, const Regel& regel)
{
    const std::optional<Journaalregel> nieuw = Nieuwe_Regel(dagboektype, regel);
    if (!nieuw)
        return std::nullopt;
    // The KopId returned is the one Schrijven reports for the inserted line.
    return Schrijven(*nieuw);
}

int Schrijven(const Journaalregel& nieuw)
{
    // The insert and any balance work it involves are left to Dagboeksaldo, the same module Saldo
    // reads from.
    return Dagboeksaldo::Schrijven(nieuw);
}

}  // namespace Bankgiro
