/*
 * Loads one bank-statement journal line into a Boeking of text fields, checks those fields, saves
 * them and helps book the rest of a statement. Laden fills row 0 from the journal. The Controleer_
 * functions each return the first finding (Bevinding) or nothing, and Controleer_Scherm runs them
 * in a fixed order before Opslaan writes row 0 and any split rows. Kandidaten finds unbooked lines
 * like the current one, and Gelijk_Boeken gives them its ledger account, VAT and relation in one
 * transaction. Voorstellen fills row 0 from the most recent booked line with the same counter
 * account or description prefix. All queries are limited to Init::Klantnr in the administration
 * database.
 */
#include "journals/bank_entry/Bankboeking.h"

#include "core/Data.h"
#include "core/Grootboek.h"
#include "core/Init.h"
#include "core/Teksten.h"
#include "data/BTW.h"
#include "data/Bank.h"
#include "data/Kop.h"
#include "journals/common/BTWBerekening.h"
#include "platform/Database.h"
#include "platform/Locale.h"

#include <QSqlQuery>

#include <bit>
#include <cmath>
#include <cstdint>
#include <map>

namespace Bankboek {

namespace {

// Every query in this file goes to the administration database held by Init.
const Database& db()
{
    return Init::Database_Administratie;
}

// The value of a text that reads as a number; nothing for any other text.
std::optional<double> getal(const QString& tekst)
{
    return Locale::Getal_Lezen(tekst);
}

// An amount as the save writes it: empty (or unreadable) is 0, rounded to cents.
double bedrag(const QString& tekst)
{
    return Locale::Afronden(getal(tekst).value_or(0));
}

// Rounds to cents before scaling, so sums of doubles compare exactly: 10.1 + 20.2 gives
// 30.300000000000001, which becomes 3030 cents, the same as 30.3.
qint64 centen(double waarde)
{
    return std::llround(Locale::Afronden(waarde) * 100);
}

// A relation or invoice text as the save writes it: empty is 0.
int geheel(const QString& tekst)
{
    // Never fails: empty, blank or unreadable text such as "12a" is written as 0.
    const QString t = tekst.trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const int waarde = t.toInt(&ok);
    return ok ? waarde : 0;
}

// Unlike geheel, empty or unreadable text gives nothing, so the checks can tell a missing number
// from 0, and the save writes no value instead of 0.
std::optional<int> geheelOfNiets(const QString& tekst)
{
    bool ok = false;
    const int waarde = tekst.trimmed().toInt(&ok);
    return ok ? std::optional<int>(waarde) : std::nullopt;
}

// Laden writes the counter account as a whole-number text, so it reads back here; empty or
// unreadable text gives 0.
double tegenrekening(const Boeking& b)
{
    bool ok = false;
    const double waarde = b.Bankrekeningnr.trimmed().toDouble(&ok);
    return ok ? waarde : 0;
}

// The pattern that finds texts starting with begin as it stands: the LIKE
// characters in it are escaped (bound with Data::Like_Escape).
QString beginPatroon(const QString& begin)
{
    // Each backslash, percent sign and underscore gets a backslash before it, and a trailing %
    // matches any rest: "10%_a" becomes "10\%\_a%".
    QString patroon;
    for (const QChar teken : begin) {
        if (teken == QLatin1Char('\\') || teken == QLatin1Char('%') || teken == QLatin1Char('_'))
            patroon += QLatin1Char('\\');
        patroon += teken;
    }
    return patroon + QLatin1Char('%');
}

// Compares the trimmed text with the debtors and creditors control accounts. These fall back to
// 1301 and 1606 when none is set.
bool isControlerekening(const QString& rekening)
{
    const QString t = rekening.trimmed();
    return t == QString::number(Tegenrekening_Debiteuren()) || t == QString::number(Tegenrekening_Crediteuren());
}

// A finding that only informs; the row defaults to 0 for fields of the form itself.
Bevinding informatie(const QString& melding, Veld veld, int rij = 0)
{
    return Bevinding{melding, veld, rij, Soort::Informatie};
}

const QString Niet_Allebei = QStringLiteral("Uitgave en Ontvangst incl. BTW mogen niet allebei worden ingevuld!");

// Moves a negative amount from one column to the empty (or zero) other one.
void tekenVerplaatsen(QString& van, QString& naar)
{
    // An optional holding nothing is unequal to 0.0, so unreadable text in naar counts as filled
    // and blocks the move.
    const bool naarLeeg = naar.isEmpty() || getal(naar) == 0.0;
    const auto waarde = getal(van);
    // Example: van "-25" with naar empty puts the positive amount, formatted by Locale::Bedrag, in
    // naar and clears van. If naar already holds a nonzero amount, nothing moves.
    if (naarLeeg && !van.trimmed().isEmpty() && waarde && *waarde < 0) {
        naar = Locale::Bedrag(-*waarde);
        van.clear();
    }
}

// True only when both columns hold readable amounts above 0; a negative amount does not count
// here.
bool beideBoven0(const Rij& r)
{
    const auto o = getal(r.Ontvangst);
    const auto u = getal(r.Uitgave);
    return !r.Ontvangst.isEmpty() && !r.Uitgave.isEmpty() && o && u && *o > 0 && *u > 0;
}

}  // namespace

// ---- loading ----------------------------------------------------------------

std::optional<Boeking> Laden(int kopId)
{
    // No journal line for kopId gives no Boeking.
    const std::optional<Journaalregel> regel = Journaal::Lezen(kopId);
    if (!regel)
        return std::nullopt;
    const Journaalregel& r = *regel;
    // A missing or zero number shows as an empty field, so a 0 is never looked up as a relation or
    // invoice.
    const auto nietNul = [](const std::optional<int>& w) { return w && *w != 0 ? QString::number(*w) : QString(); };

    Boeking b;
    b.KopId = kopId;
    b.Dagboektype = r.Dagboektype.value_or(QString());
    b.Datum = r.Datum ? Locale::Datum(*r.Datum) : QString();
    b.Boekstuknr = r.Boekstuknr ? QString::number(*r.Boekstuknr) : QString();
    b.Omschrijving = r.Omschrijving.value_or(QString());
    b.Debiteur = nietNul(r.NummerDeb);
    b.Crediteur = nietNul(r.NummerCred);
    b.Bankrekeningnr = QString::number(r.Bankrekeningnr.value_or(0), 'f', 0);
    b.Hoofdreknr = r.Hoofdreknr.value_or(QString());
    // Loading fills only row 0; the other rows keep their defaults.
    Rij& rij = b.rijen[0];
    rij.Factuurnr = nietNul(r.Factuurnr);
    rij.Ontvangst = Locale::Bedrag(r.BedragInclBTW.value_or(0));
    rij.Uitgave = Locale::Bedrag(r.BedragInclBTWUitgave.value_or(0));
    rij.Grootboekrekening = r.Grootboekrekening ? QString::number(*r.Grootboekrekening) : QString();
    rij.BTWCode = r.BTWCode ? QString::number(*r.BTWCode) : QString();
    rij.BTWBedrag = Locale::Bedrag(r.BTWBedrag.value_or(0));
    // The VAT obligation of the ledger account is read only for a nonzero account; later checks of
    // the VAT code use it.
    if (r.Grootboekrekening && *r.Grootboekrekening != 0)
        rij.BTWVerplicht = db().waarde(QStringLiteral("SELECT BTWVerplicht FROM tblLijst WHERE Klantnr = ? AND Naam = "
                                                      "'Grootboekrekening' AND WaardeNum = ? ORDER BY WaardeNum"),
                                       {Init::Klantnr, *r.Grootboekrekening})
                               .toBool();
    // Received minus paid: a line paying 150 gives -150. Controleer_Totaalbedrag holds the split
    // rows to this value in cents.
    b.Oorspronkelijk_Bedrag = r.BedragInclBTW.value_or(0) - r.BedragInclBTWUitgave.value_or(0);

    // The mark "X" of a line booked alike goes as soon as the line is shown.
    if (r.AutVerwerkt && *r.AutVerwerkt == QLatin1String("X")) {
        // Only the AutVerwerkt column is written, with a blank; the result of the update is not
        // looked at.
        b.AutVerwerkt = true;
        Journaalregel wis;
        wis.KopId = kopId;
        wis.AutVerwerkt = QStringLiteral(" ");
        (void)Journaal::Bijwerken(wis, {Journaal::Kolom::AutVerwerkt});
    }
    return b;
}

// ---- the checks ---------------------------------------------------------------

int Tegenrekening_Debiteuren()
{
    const int rekening = Grootboek::Rekening_Tegenrekening_Debiteuren();
    // A result of 0 means no account is set, and the fixed number is used instead.
    return rekening != 0 ? rekening : 1301;
}

int Tegenrekening_Crediteuren()
{
    const int rekening = Grootboek::Rekening_Tegenrekening_Crediteuren();
    return rekening != 0 ? rekening : 1606;
}

// Changes b: negative amounts are first moved to the other column in both directions. Then the
// first problem in this order is returned: both filled, row 0 without amounts, unreadable paid
// amount, unreadable received amount.
Uitslag Controleer_BedragInclBTW(Boeking& b, int i)
{
    Rij& r = b.rijen[i];
    tekenVerplaatsen(r.Ontvangst, r.Uitgave);
    tekenVerplaatsen(r.Uitgave, r.Ontvangst);
    if (beideBoven0(r))
        return informatie(Niet_Allebei, Veld::Uitgave, i);
    // Only row 0 must hold an amount; a later row may stay empty.
    if (i == 0 && r.Zonder_Bedragen())
        return informatie(Teksten::Tekst_Ontvangst_Incl_BTW + QLatin1Char('/') + Teksten::Tekst_Uitgave_Incl_BTW +
                              Teksten::Tekst_Moet_Worden_Ingevuld,
                          Veld::Uitgave, i);
    // Unreadable text is left in place by the moves, so it is reported here.
    if (!r.Uitgave.isEmpty() && !getal(r.Uitgave))
        return informatie(Teksten::Tekst_Uitgave_Incl_BTW + Teksten::Tekst_Is_Onjuist, Veld::Uitgave, i);
    if (!r.Ontvangst.isEmpty() && !getal(r.Ontvangst))
        return informatie(Teksten::Tekst_Ontvangst_Incl_BTW + Teksten::Tekst_Is_Onjuist, Veld::Ontvangst, i);
    return std::nullopt;
}

Uitslag Controleer_Grootboekrekening(const Boeking& b, int i)
{
    const Rij& r = b.rijen[i];
    // Rows after 0 without amounts are not split rows and pass every row check.
    if (i > 0 && r.Zonder_Bedragen())
        return std::nullopt;
    if (r.Grootboekrekening.isEmpty())
        return informatie(Teksten::Tekst_Grootboekrekening + Teksten::Tekst_Moet_Worden_Geselecteerd,
                          Veld::Grootboekrekening, i);
    if (i > 0 && beideBoven0(r))
        return informatie(Niet_Allebei, Veld::Uitgave, i);

    // A ledger text that is no whole number skips the query, so gevonden stays 0 and the user is
    // offered a new account.
    const std::optional<int> nummer = geheelOfNiets(r.Grootboekrekening);
    int gevonden = 0;
    if (nummer) {
        QSqlQuery q = db().uitvoeren(QStringLiteral("SELECT LijstId FROM tblLijst WHERE Klantnr = ? AND Naam = "
                                                    "'Grootboekrekening' AND WaardeNum = ?"),
                                     {Init::Klantnr, *nummer});
        while (q.next())
            ++gevonden;
    }
    // Zero matches and more than one match both lead to the offer to add an account.
    if (gevonden != 1)
        return Bevinding{Teksten::Tekst_Grootboekrekening + QStringLiteral(" bestaat niet. Wilt u een nieuwe ") +
                             Teksten::Tekst_Grootboekrekening + QStringLiteral(" toevoegen?"),
                         Veld::Grootboekrekening, i, Soort::Nieuwe_Grootboekrekening};

    // Only row 0 ties a control account to a relation here; Controleer_Scherm checks the other
    // rows against the relations.
    if (i == 0) {
        const QString rekening = r.Grootboekrekening.trimmed();
        if (rekening == QString::number(Tegenrekening_Debiteuren()) && b.Debiteur.isEmpty())
            return informatie(QStringLiteral("Grootboekrekening ") + rekening +
                                  QStringLiteral(" is alleen juist bij gebruik van een Verkoopboek.\r\n"
                                                 "Vul een debiteurnummer en factuurnummer in of gebruik een andere "
                                                 "grootboekrekening."),
                              Veld::Grootboekrekening, i);
        if (rekening == QString::number(Tegenrekening_Crediteuren()) && b.Crediteur.isEmpty())
            return informatie(QStringLiteral("Grootboekrekening ") + rekening +
                                  QStringLiteral(" is alleen juist bij gebruik van een Inkoopboek.\r\n"
                                                 "Vul een crediteurnummer en factuurnummer in of gebruik een andere "
                                                 "grootboekrekening."),
                              Veld::Grootboekrekening, i);
    }
    return std::nullopt;
}

Uitslag Controleer_BTWCode(const Boeking& b, int i)
{
    const Rij& r = b.rijen[i];
    if (i > 0 && r.Zonder_Bedragen())
        return std::nullopt;
    const QString geselecteerd = Teksten::Tekst_BTWCode + Teksten::Tekst_Moet_Worden_Geselecteerd;
    if (r.BTWCode.isEmpty())
        return informatie(geselecteerd, Veld::BTWCode, i);
    // Counted like the ledger account: a code must match exactly one VAT row of this client.
    int gevonden = 0;
    QSqlQuery q = db().uitvoeren(QStringLiteral("SELECT BTWId FROM tblBTW WHERE Klantnr = ? AND BTWCode = ?"),
                                 {Init::Klantnr, r.BTWCode.trimmed()});
    while (q.next())
        ++gevonden;
    if (gevonden != 1)
        return Bevinding{Teksten::Tekst_BTWCode + QStringLiteral(" bestaat niet. Wilt u een nieuwe ") +
                             Teksten::Tekst_BTWCode + QStringLiteral(" toevoegen?"),
                         Veld::BTWCode, i, Soort::Nieuwe_BTWCode};
    // Where the ledger account requires VAT, code "0" counts as no code selected.
    if (r.BTWVerplicht && r.BTWCode.trimmed() == QLatin1String("0"))
        return informatie(geselecteerd, Veld::BTWCode, i);
    return std::nullopt;
}

Uitslag Controleer_BedragBTW(const Boeking& b, int i)
{
    const Rij& r = b.rijen[i];
    if (i > 0 && r.Zonder_Bedragen())
        return std::nullopt;
    // An empty or unreadable VAT amount is reported; an amount of 0 passes.
    if (r.BTWBedrag.isEmpty() || !getal(r.BTWBedrag))
        return informatie(Teksten::Tekst_Bedrag_BTW + Teksten::Tekst_Moet_Worden_Ingevuld, Veld::BTWBedrag, i);
    return std::nullopt;
}

Uitslag Controleer_Factuurnr(const Boeking& b, int i)
{
    const Rij& r = b.rijen[i];
    const QString nummer = r.Factuurnr.trimmed();
    // An empty invoice number, or "0", is fine unless the ledger account is a control account.
    if (nummer.isEmpty() || nummer == QLatin1String("0")) {
        if (isControlerekening(r.Grootboekrekening))
            return informatie(QStringLiteral("Factuurnummer moet worden ingevuld bij ") +
                                  Teksten::Tekst_Grootboekrekening + QLatin1Char(' ') + r.Grootboekrekening +
                                  QLatin1Char('.'),
                              Veld::Factuurnr, i);
        return std::nullopt;
    }
    if (!geheelOfNiets(nummer))
        return informatie(QStringLiteral("Factuurnummer ") + Teksten::Tekst_Is_Onjuist, Veld::Factuurnr, i);
    return std::nullopt;
}

Uitslag Controleer_Boekstuknr(const Boeking& b)
{
    const QString tekst = b.Boekstuknr.trimmed();
    if (tekst.isEmpty())
        return informatie(QStringLiteral("Bankafschriftnummer") + Teksten::Tekst_Moet_Worden_Ingevuld, Veld::Boekstuknr);
    const auto waarde = getal(tekst);
    // Must be a whole number from 0 up to 2147483647, the range of int, because the save stores it
    // through geheelOfNiets. So "-3" and "2,5" are rejected here, and 0 gets a message of its own.
    if (!waarde || *waarde < 0 || *waarde > 2147483647.0 || *waarde != std::floor(*waarde))
        return informatie(QStringLiteral("Bankafschriftnummer ") + Teksten::Tekst_Is_Onjuist, Veld::Boekstuknr);
    if (*waarde == 0)
        return informatie(QStringLiteral("Bankafschriftnummer moet groter zijn dan 0."), Veld::Boekstuknr);
    return std::nullopt;
}

Uitslag Controleer_Datum(Boeking& b)
{
    if (b.Datum.isEmpty())
        return informatie(Teksten::Tekst_Datum + Teksten::Tekst_Moet_Worden_Ingevuld, Veld::Datum);
    // Changes b: a date typed as eight digits is first rewritten in the locale's date format, and
    // only then read.
    if (const auto acht = Locale::Datum_Acht_Cijfers(b.Datum))
        b.Datum = Locale::Datum(*acht);
    if (!Locale::Datum_Lezen(b.Datum))
        return informatie(Teksten::Tekst_Datum + Teksten::Tekst_Is_Onjuist, Veld::Datum);
    return std::nullopt;
}

Uitslag Controleer_Relatie(const Boeking& b, int index)
{
    // index 0 is the debtor and 1 the creditor; the same index is bound as Rol in the query.
    const QString& tekst = index == 0 ? b.Debiteur : b.Crediteur;
    const QString woord = index == 0 ? Teksten::Tekst_Debiteur : Teksten::Tekst_Crediteur;
    const Veld veld = index == 0 ? Veld::Debiteur : Veld::Crediteur;
    bool bestaat = false;
    if (!tekst.isEmpty()) {
        if (const auto nummer = geheelOfNiets(tekst)) {
            int gevonden = 0;
            QSqlQuery q = db().uitvoeren(
                QStringLiteral("SELECT RelatieId FROM tblRelatie WHERE Klantnr = ? AND Rol = ? AND Nummer = ?"),
                {Init::Klantnr, index, *nummer});
            while (q.next())
                ++gevonden;
            bestaat = gevonden == 1;
        }
        const auto waarde = getal(tekst);
        // Only text that reads as a number above 0 and matches no single relation leads to the
        // offer; other text passes this step.
        if (!bestaat && waarde && *waarde > 0)
            return Bevinding{woord + QStringLiteral(" bestaat niet. Wilt u een nieuwe ") + woord.toLower() +
                                 QStringLiteral(" toevoegen?"),
                             veld, 0, Soort::Nieuwe_Relatie};
    }
    const int controle = index == 0 ? Tegenrekening_Debiteuren() : Tegenrekening_Crediteuren();
    // Compared untrimmed: an account with blanks around it does not match here.
    if (b.rijen[0].Grootboekrekening == QString::number(controle) && tekst.isEmpty())
        return informatie(woord + QStringLiteral(" moet worden ingevuld bij ") + Teksten::Tekst_Grootboekrekening +
                              QLatin1Char(' ') + b.rijen[0].Grootboekrekening + QLatin1Char('.'),
                          veld);
    return std::nullopt;
}

// True means there is nothing to object to. Lines without a readable invoice number are never
// compared.
bool Controleer_Factuurbedrag(const Boeking& b, int i)
{
    const Rij& r = b.rijen[i];
    const QString nummer = r.Factuurnr.trimmed();
    const std::optional<int> factuur = geheelOfNiets(nummer);
    if (nummer.isEmpty() || nummer == QLatin1String("0") || !factuur)
        return true;
    // Compared in cents: a total of several lines is a sum of doubles.
    const auto klopt = [&](const QString& dagboektype, const QString& positief, const QString& negatief) {
        const double totaal = Kop::Totaal_Boekstuk(*factuur, dagboektype);
        // The sign of the invoice total chooses the column. For a sales invoice of 121 the
        // received amount must be 121. For a credit note of -50 the paid amount of 50 is negated
        // to -50 and must match. A total of exactly 0 picks the negative column.
        const QString& veld = totaal > 0 ? positief : negatief;
        if (veld.trimmed().isEmpty())
            return true;
        const double waarde = getal(veld).value_or(0);
        return centen(totaal > 0 ? waarde : -waarde) == centen(totaal);
    };
    if (!b.Debiteur.trimmed().isEmpty() && !klopt(QStringLiteral("V"), r.Ontvangst, r.Uitgave))
        return false;
    // A purchase invoice: a total above 0 is paid, a credit note received.
    if (!b.Crediteur.trimmed().isEmpty() && !klopt(QStringLiteral("I"), r.Uitgave, r.Ontvangst))
        return false;
    return true;
}

// Only positive amounts count: a received 100 and a paid 30 give 70, which must equal
// Oorspronkelijk_Bedrag in cents.
Uitslag Controleer_Totaalbedrag(const Boeking& b)
{
    double totaal = 0;
    for (const Rij& r : b.rijen) {
        if (const auto o = getal(r.Ontvangst); !r.Ontvangst.isEmpty() && o && *o > 0)
            totaal += *o;
        if (const auto u = getal(r.Uitgave); !r.Uitgave.isEmpty() && u && *u > 0)
            totaal -= *u;
    }
    if (centen(totaal) != centen(b.Oorspronkelijk_Bedrag))
        return informatie(QStringLiteral("Totaal van de bedragen komt niet overeen met oorspronkelijk bedrag."),
                          Veld::Uitgave, 0);
    return std::nullopt;
}

// The first finding ends the check. doorgaan is asked only when an invoice amount differs, and a
// refusal turns that into a finding on the received column.
Uitslag Controleer_Scherm(Boeking& b, const std::function<bool(const QString&)>& doorgaan)
{
    if (auto u = Controleer_Boekstuknr(b))
        return u;
    if (auto u = Controleer_Datum(b))
        return u;
    for (int index : {0, 1})
        if (auto u = Controleer_Relatie(b, index))
            return u;
    const auto boven0 = [](const QString& t) {
        const auto w = getal(t);
        return !t.isEmpty() && w && *w > 0;
    };
    if (boven0(b.Debiteur) && boven0(b.Crediteur))
        return informatie(QStringLiteral("Debiteur en Crediteur mogen niet beiden worden ingevuld!"), Veld::Geen);

    const int debiteuren = Tegenrekening_Debiteuren();
    const int crediteuren = Tegenrekening_Crediteuren();
    // Only rows up to Laatste_Rij are checked. Within each row, the amount check comes first,
    // because it moves negative amounts before the other checks read them.
    for (int i = 0; i <= b.Laatste_Rij(); ++i) {
        if (auto u = Controleer_BedragInclBTW(b, i))
            return u;
        if (auto u = Controleer_Grootboekrekening(b, i))
            return u;
        if (auto u = Controleer_BTWCode(b, i))
            return u;
        if (auto u = Controleer_BedragBTW(b, i))
            return u;
        const Rij& r = b.rijen[i];
        // For each filled relation, every row with amounts must book on that relation's control
        // account and carry an invoice number.
        for (const auto& [relatie, controle] : {std::pair{&b.Debiteur, debiteuren}, std::pair{&b.Crediteur, crediteuren}}) {
            if (relatie->trimmed().isEmpty() || r.Zonder_Bedragen())
                continue;
            // An unreadable ledger account gives nothing, which never equals the control account.
            if (geheelOfNiets(r.Grootboekrekening) != controle)
                return informatie(QStringLiteral("Grooboekrekening mag alleen de waarde ") + QString::number(controle) +
                                      QStringLiteral(" zijn."),
                                  Veld::Grootboekrekening, i);
            if (r.Factuurnr.trimmed().isEmpty())
                return informatie(QStringLiteral("Factuurnummer ") + Teksten::Tekst_Moet_Worden_Ingevuld,
                                  Veld::Factuurnr, i);
        }
        if (!Controleer_Factuurbedrag(b, i) && !doorgaan(Vraag_Factuurbedrag))
            return Bevinding{Vraag_Factuurbedrag, Veld::Ontvangst, i, Soort::Informatie};
    }
    // After the rows, a control account in row 0 still needs its relation; an empty relation is
    // reported on the relation's field.
    for (const auto& [relatie, controle, woord, veld] :
         {std::tuple{&b.Debiteur, debiteuren, Teksten::Tekst_Debiteur, Veld::Debiteur},
          std::tuple{&b.Crediteur, crediteuren, Teksten::Tekst_Crediteur, Veld::Crediteur}}) {
        if (b.rijen[0].Grootboekrekening == QString::number(controle) && relatie->trimmed().isEmpty())
            return informatie(woord + Teksten::Tekst_Moet_Worden_Ingevuld, veld);
    }
    // The total is held to the original amount only for a split booking.
    if (b.Meerdere_Regels)
        return Controleer_Totaalbedrag(b);
    return std::nullopt;
}

// ---- saving ---------------------------------------------------------------------

namespace {

Journaalregel regelVan(const Boeking& b, const Rij& r)
{
    // Turns texts into column values: amounts are rounded to cents with empty as 0, relations and
    // invoice numbers are 0 when empty, and an unreadable statement number, ledger account, VAT
    // code or date stores no value.
    Journaalregel regel;
    regel.KopId = b.KopId;
    regel.Boekstuknr = geheelOfNiets(b.Boekstuknr);
    regel.Datum = Locale::Datum_Lezen(b.Datum);
    regel.BedragInclBTW = bedrag(r.Ontvangst);
    regel.BedragInclBTWUitgave = bedrag(r.Uitgave);
    regel.BTWBedrag = bedrag(r.BTWBedrag);
    regel.NummerDeb = geheel(b.Debiteur);
    regel.NummerCred = geheel(b.Crediteur);
    regel.Grootboekrekening = geheelOfNiets(r.Grootboekrekening);
    regel.BTWCode = geheelOfNiets(r.BTWCode);
    regel.Omschrijving = b.Omschrijving;
    regel.Factuurnr = geheel(r.Factuurnr);
    return regel;
}

}  // namespace

bool Boekt(const Rij& r)
{
    // A row books only with an amount that is nonzero after rounding to cents and a ledger account
    // filled in.
    return (bedrag(r.Ontvangst) != 0 || bedrag(r.Uitgave) != 0) && !r.Grootboekrekening.trimmed().isEmpty();
}

Opgeslagen Opslaan(const Boeking& b)
{
    using K = Journaal::Kolom;
    // Row 0 is always written: a line whose amounts are both 0 still keeps
    // its changed date, description or relation.
    const Journaalregel hoofd = regelVan(b, b.rijen[0]);
    std::vector<Journaalregel> splitsing;
    if (b.Meerdere_Regels) {
        // All rows after row 0 are walked, not only those up to Laatste_Rij; rows that do not book
        // are skipped.
        for (int i = 1; i < Aantal_Rijen; ++i) {
            const Rij& r = b.rijen[i];
            if (!Boekt(r))
                continue;
            Journaalregel deel = regelVan(b, r);
            // KopId 0 makes the row a new line. It takes the journal type, counter account, client
            // and own account of the loaded line, which row 0 keeps because those columns are not
            // in the update list.
            deel.KopId = 0;
            deel.Dagboektype = b.Dagboektype;
            deel.Bankrekeningnr = tegenrekening(b);
            deel.Klantnr = Init::Klantnr;
            deel.Hoofdreknr = b.Hoofdreknr;
            splitsing.push_back(deel);
        }
    }
    Opgeslagen uit;
    // Row 0 updates only the listed columns. The ids of the split rows come back through
    // uit.nieuweIds.
    uit.uitkomst = Journaal::Bijwerken_Met_Splitsing(
        hoofd,
        {K::Boekstuknr, K::Datum, K::BedragInclBTW, K::BedragInclBTWUitgave, K::BTWBedrag, K::NummerDeb, K::NummerCred,
         K::Grootboekrekening, K::BTWCode, K::Omschrijving, K::Factuurnr},
        splitsing, &uit.nieuweIds);
    return uit;
}

// ---- booking alike ----------------------------------------------------------

namespace {

// The column of the counter account, for Data::Niet_Nul.
const QString tegen = QStringLiteral("Bankrekeningnr");

// A condition fragment and the values for its placeholders, in order.
struct Selectie {
    QString voorwaarde;  // after "... Grootboekrekening = 0 AND "
    QVariantList waarden;
};

}  // namespace

// Finds other lines of this client and journal type with an amount on the same side and no ledger
// account yet, that match by description, counter account or description prefix. The current line
// is excluded. Nothing is found when row 0 does not book.
std::vector<int> Kandidaten(const Boeking& b, bool accountant)
{
    const Rij& r = b.rijen[0];
    std::vector<int> ids;
    if (!Boekt(r))
        return ids;
    // A nonzero paid amount looks in the paid column, otherwise in the received column.
    const QString kolom =
        bedrag(r.Uitgave) != 0 ? QStringLiteral("BedragInclBTWUitgave") : QStringLiteral("BedragInclBTW");
    const double rekening = tegenrekening(b);

    // For the accountant, lines are matched by description only without an invoice number; for
    // others, only when row 0 does not book on a control account.
    const bool beschrijving = accountant ? r.Factuurnr.isEmpty() : !isControlerekening(r.Grootboekrekening);
    std::optional<Selectie> selectie;
    // A description that Bank accepts matches on itself; without one, a counter account above 0 is
    // used instead.
    if (beschrijving) {
        if (Bank::Omschrijving_Aanwezig(b.Omschrijving))
            selectie = Selectie{Bank::Voorwaarde_Omschrijving_Sql, {Bank::Voorwaarde_Omschrijving(b.Omschrijving)}};
        else if (rekening > 0)
            selectie = Selectie{QStringLiteral("Bankrekeningnr = ?") + Data::Niet_Nul(tegen, rekening), {rekening}};
    } else {
        const std::optional<QString> voorvoegsel = Voorvoegsel(b.Omschrijving);
        // The prefix match is used only when a booked line with the same counter account and
        // prefix already exists, so a prefix alone does not pull in unknown lines.
        if (voorvoegsel && rekening > 0) {
            const QString voorwaarde = QStringLiteral("Bankrekeningnr = ?") + Data::Niet_Nul(tegen, rekening) +
                                       QStringLiteral(" AND Omschrijving LIKE ?") + Data::Like_Escape;
            const QVariantList waarden{rekening, beginPatroon(*voorvoegsel)};
            QVariantList alle{Init::Klantnr, b.Dagboektype};
            alle << waarden;
            if (db().heeftRij(QStringLiteral("SELECT 1 FROM tblKop WHERE ") + kolom +
                                  QStringLiteral(" > 0 AND Klantnr = ? AND Dagboektype = ? AND Grootboekrekening > 0 "
                                                 "AND ") +
                                  voorwaarde,
                              alle))
                selectie = Selectie{voorwaarde, waarden};
        }
    }
    if (!selectie)
        return ids;
    // The values follow the placeholders: client, journal type, selection values, then the
    // excluded KopId.
    QVariantList waarden{Init::Klantnr, b.Dagboektype};
    waarden << selectie->waarden << b.KopId;
    QSqlQuery q = db().uitvoeren(QStringLiteral("SELECT KopId FROM tblKop WHERE ") + kolom +
                                     QStringLiteral(" > 0 AND Klantnr = ? AND Dagboektype = ? AND Grootboekrekening = 0 "
                                                    "AND ") +
                                     selectie->voorwaarde + QStringLiteral(" AND KopId <> ?"),
                                 waarden);
    while (q.next())
        ids.push_back(q.value(0).toInt());
    return ids;
}

QString Vraag_Gelijk_Boeken(int aantal)
{
    return (aantal == 1 ? QStringLiteral("Er is nog ") : QStringLiteral("Er zijn nog ")) + QString::number(aantal) +
           QStringLiteral(" Bank Mutatie(s) van eenzelfde type mutatie aanwezig.\r\n"
                          "Wilt u deze ook automatisch bijwerken met dezelfde grootboekrekening en/of debiteur-, "
                          "crediteurnummer als de huidige mutatie?");
}

void Gelijk_Boeken(const Boeking& b, const std::vector<int>& kandidaten)
{
    using K = Journaal::Kolom;
    const Rij& r = b.rijen[0];
    // Every line gets the VAT at the date of the line in the form, also a
    // line dated on the other side of a change of rate.
    const std::optional<QDate> datum = Locale::Datum_Lezen(b.Datum);
    // The VAT percentage at the form's date; an unreadable date gives 0 percent.
    const double percentage = datum ? BTW::BTW_Percentage_Datum(BTW::BTWId_Van_Code(r.BTWCode), *datum) : 0;
    // A VAT code that is no number gives every candidate a VAT amount of 0.
    const bool codeIsGetal = geheelOfNiets(r.BTWCode).has_value();

    // The amounts of all candidates in one read; the lines that come to the
    // same VAT amount (bit for bit) are written by one statement: a run of
    // equal rents is one update.
    Transactie transactie(db());
    std::map<std::uint64_t, std::vector<int>> perBedrag;
    QSqlQuery q = db().uitvoeren(QStringLiteral("SELECT KopId, BedragInclBTW, BedragInclBTWUitgave FROM tblKop WHERE "
                                                "KopId IN (SELECT value FROM json_each(?))"),
                                 {Journaal::Lijst(kandidaten)});
    while (q.next()) {
        const double ontvangst = q.value(1).toDouble();
        const double uitgave = q.value(2).toDouble();
        double btw = 0;
        if (codeIsGetal && uitgave > 0)
            btw = Dagboek::BTW_Bedrag(uitgave, percentage, false);
        // When both columns are above 0, the VAT of the received amount replaces that of the paid
        // one.
        if (codeIsGetal && ontvangst > 0)
            btw = Dagboek::BTW_Bedrag(ontvangst, percentage, false);
        // The bits of the double are the key, so only VAT amounts that are exactly equal share a
        // group and a single update.
        perBedrag[std::bit_cast<std::uint64_t>(btw)].push_back(q.value(0).toInt());
    }
    // The read is closed before the updates run in the same transaction.
    q.finish();

    Journaalregel regel;
    regel.Grootboekrekening = geheelOfNiets(r.Grootboekrekening);
    regel.BTWCode = geheelOfNiets(r.BTWCode);
    regel.NummerDeb = geheel(b.Debiteur);
    regel.NummerCred = geheel(b.Crediteur);
    // The mark "X" tells Laden that the line was booked alike; Laden clears it when the line is
    // shown.
    regel.AutVerwerkt = QStringLiteral("X");
    for (const auto& [btw, ids] : perBedrag) {
        regel.BTWBedrag = std::bit_cast<double>(btw);
        Journaal::Bijwerken_Alle(regel, {K::BTWBedrag, K::Grootboekrekening, K::BTWCode, K::NummerDeb, K::NummerCred,
                                         K::AutVerwerkt},
                                 ids);
    }
    transactie.bevestigen();
}

// ---- the proposal -------------------------------------------------------------

std::optional<QString> Voorvoegsel(const QString& omschrijving)
{
    // The prefix runs up to the first run of 20 spaces and keeps one of them: "HUUR" followed by
    // 25 spaces gives "HUUR " (p is 4, five characters are kept). Without such a run there is no
    // prefix.
    const int p = omschrijving.indexOf(QString(20, QLatin1Char(' ')));
    if (p < 0)
        return std::nullopt;
    return omschrijving.left(p + 1);
}

Voorstel Voorstel_Zoeken(const Boeking& b)
{
    // Same choice of column as in Kandidaten: a paid amount of 0 looks at received amounts.
    const QString kolom = bedrag(b.rijen[0].Uitgave) == 0 ? QStringLiteral("BedragInclBTW")
                                                           : QStringLiteral("BedragInclBTWUitgave");
    const double rekening = tegenrekening(b);
    QString sql = QStringLiteral("SELECT Grootboekrekening, NummerDeb, NummerCred FROM tblKop WHERE ") + kolom +
                  QStringLiteral(" > 0 AND Klantnr = ? AND Dagboektype = ? AND Grootboekrekening > 0 AND "
                                 "Bankrekeningnr = ?") +
                  Data::Niet_Nul(tegen, rekening);
    QVariantList waarden{Init::Klantnr, b.Dagboektype, rekening};
    // Without a usable counter account, or with the excluded one, the description prefix is also
    // required; with no prefix there is no proposal.
    if (rekening <= 0 || rekening == Uitgesloten_Tegenrekening) {
        const std::optional<QString> voorvoegsel = Voorvoegsel(b.Omschrijving);
        if (!voorvoegsel)
            return {};
        sql += QStringLiteral(" AND Omschrijving LIKE ?") + Data::Like_Escape;
        waarden << beginPatroon(*voorvoegsel);
    }
    // The most recent booked line wins, and on equal dates the highest KopId.
    sql += QStringLiteral(" ORDER BY Datum DESC, KopId DESC LIMIT 1");
    QSqlQuery q = db().uitvoeren(sql, waarden);
    Voorstel v;
    if (!q.next())
        return v;
    // Zero or negative values become 0, which leaves that part of the proposal empty.
    const auto positief = [&](int kolomNr) {
        const int w = q.value(kolomNr).toInt();
        return w > 0 ? w : 0;
    };
    v.Grootboekrekening = positief(0);
    v.Debiteur = positief(1);
    v.Crediteur = positief(2);
    return v;
}

bool Voorstellen(Boeking& b)
{
    const Voorstel v = Voorstel_Zoeken(b);
    Rij& r = b.rijen[0];
    if (v.Grootboekrekening > 0) {
        r.Grootboekrekening = QString::number(v.Grootboekrekening);
        // The proposed account brings its own VAT code and VAT obligation, and both are marked as
        // proposed.
        const int code = BTW::BTWCode_Lijst(v.Grootboekrekening, QStringLiteral("Grootboekrekening"));
        r.BTWCode = QString::number(code);
        r.BTWVerplicht = db().waarde(QStringLiteral("SELECT BTWVerplicht FROM tblLijst WHERE Klantnr = ? AND Naam = "
                                                    "'Grootboekrekening' AND WaardeNum = ? ORDER BY WaardeNum"),
                                     {Init::Klantnr, v.Grootboekrekening})
                             .toBool();
        r.Grootboek_Voorgesteld = true;
        r.BTWCode_Voorgesteld = true;
    }
    // A relation brings its control account into row 0, as typing it would.
    const auto relatie = [&](int nummer, QString& veld, bool& voorgesteld, int controle) {
        if (nummer <= 0)
            return;
        veld = QString::number(nummer);
        voorgesteld = true;
        // A relation replaces the account and its VAT code only when they differ. A creditor found
        // after a debtor leaves row 0 on the creditors control account.
        if (r.Grootboekrekening != QString::number(controle)) {
            r.Grootboekrekening = QString::number(controle);
            r.BTWCode = QString::number(BTW::BTWCode_Lijst(controle, QStringLiteral("Grootboekrekening")));
        }
    };
    relatie(v.Debiteur, b.Debiteur, b.Debiteur_Voorgesteld, Tegenrekening_Debiteuren());
    relatie(v.Crediteur, b.Crediteur, b.Crediteur_Voorgesteld, Tegenrekening_Crediteuren());
    return v.iets();
}

}  // namespace Bankboek
