/*
 * Each total is one SELECT over tblKop that sums the received and the paid column. The SELECT is
 * always limited to the current administration and one journal, narrowed by a condition of its
 * own, and reduced to one rounded balance by Saldo. The year totals bound Datum by the text of two
 * New Year's days, so that range is the one place that needs the date text.
 */
#include "data/Kop.h"

#include "core/Data.h"
#include "core/Init.h"
#include "platform/Locale.h"

#include <QSqlQuery>

namespace Kop {
namespace {

// The two sums of the lines that the condition selects. TOTAL gives 0 for
// an empty set or an all-empty column, so neither needs a test of its own.
struct Sommen {
    double ontvangen = 0;
    double betaald = 0;
};

// The condition is appended after "AND", so its placeholders come after Klantnr and the journal in
// waarden. With no result row, both sums stay 0.
Sommen sommen(const QString& voorwaarde, const QVariantList& waarden)
{
    QSqlQuery query = Init::Database_Administratie.uitvoeren(
        QStringLiteral("SELECT TOTAL(BedragInclBTW), TOTAL(BedragInclBTWUitgave) FROM tblKop WHERE Klantnr = ? AND "
                       "Dagboektype = ? AND ")
            + voorwaarde,
        waarden);
    Sommen s;
    if (query.next()) {
        s.ontvangen = query.value(0).toDouble();
        s.betaald = query.value(1).toDouble();
    }
    return s;
}

double saldo(const Sommen& s)
{
    return Saldo(s.ontvangen, s.betaald);
}

// The text that Datum is compared against: jaar and jaar + 1 bound a year as ">= start" and "<
// next start".
QString beginJaar(int jaar)
{
    return Locale::Iso(QDate(jaar, 1, 1));
}

}  // namespace

// For example, 12.50 received and 2.25 paid give 10.25. A negative result means more was paid than
// received.
double Saldo(double ontvangen, double betaald)
{
    return Locale::Afronden(Locale::Afronden(ontvangen) - Locale::Afronden(betaald));
}

QDate Nuldatum()
{
    return QDate(1899, 12, 30);
}

double Totaal_Boekstuk(int boekstuknr, const QString& dagboektype)
{
    return saldo(sommen(QStringLiteral("Boekstuknr = ?"), {Init::Klantnr, dagboektype, boekstuknr}));
}

double Totaal_Boekstuk_Jaar(int boekstuknr, int jaar, const QString& dagboektype)
{
    return saldo(sommen(QStringLiteral("Boekstuknr = ? AND Datum >= ? AND Datum < ?"),
                        {Init::Klantnr, dagboektype, boekstuknr, beginJaar(jaar), beginJaar(jaar + 1)}));
}

double Totaal_Factuur_Debiteur(int factuurnr, int debiteur, const QString& dagboektype)
{
    // Data::Niet_Nul adds its own condition on NummerDeb for this debtor after the two bound ones.
    // Its text binds nothing, so waarden keeps four values past the first two.
    return saldo(sommen(QStringLiteral("NummerDeb = ? AND Factuurnr = ?") +
                            Data::Niet_Nul(QStringLiteral("NummerDeb"), debiteur),
                        {Init::Klantnr, dagboektype, debiteur, factuurnr}));
}

// For example, 0 received and 100 paid give a saldo of -100, which is returned as 100.
double Totaal_Factuur_Crediteur(int factuurnr, int crediteur, const QString& dagboektype)
{
    // What went out to the creditor counts positive.
    return Locale::Afronden(-saldo(sommen(QStringLiteral("NummerCred = ? AND Factuurnr = ?") +
                                              Data::Niet_Nul(QStringLiteral("NummerCred"), crediteur),
                                          {Init::Klantnr, dagboektype, crediteur, factuurnr})));
}

double Totaal_Boekstuk_Hoofdrekening(const QString& hoofdreknr, int boekstuknr, int jaar, const QString& dagboektype)
{
    return saldo(sommen(QStringLiteral("Hoofdreknr = ? AND Boekstuknr = ? AND Datum >= ? AND Datum < ?"),
                        {Init::Klantnr, dagboektype, hoofdreknr, boekstuknr, beginJaar(jaar), beginJaar(jaar + 1)}));
}

QDate Eerste_Datum_Boekstuk(int boekstuknr, int jaar, const QString& dagboektype)
{
    const QVariant datum = Init::Database_Administratie.waarde(
        QStringLiteral("SELECT MIN(Datum) FROM tblKop WHERE Klantnr = ? AND Dagboektype = ? AND Boekstuknr = ? AND "
                       "Datum >= ? AND Datum < ?"),
        {Init::Klantnr, dagboektype, boekstuknr, beginJaar(jaar), beginJaar(jaar + 1)});
    // When the stored value gives no valid date, as when the entry has no line in that year, the
    // result is Nuldatum rather than an invalid QDate.
    const QDate eerste = Locale::Van_Iso(datum.toString());
    return eerste.isValid() ? eerste : Nuldatum();
}

double Totaal_Kop(int kopId, const QString& dagboektype)
{
    return saldo(sommen(QStringLiteral("KopId = ?"), {Init::Klantnr, dagboektype, kopId}));
}

double Totaal_Dagboek(const QString& dagboektype, const QString& hoofdreknr)
{
    // "<Alles>" is a word of the program, not an account: compared exactly.
    if (hoofdreknr == Alle_Rekeningen)
        return saldo(sommen(QStringLiteral("1"), {Init::Klantnr, dagboektype}));
    return saldo(sommen(QStringLiteral("Hoofdreknr = ?"), {Init::Klantnr, dagboektype, hoofdreknr}));
}

}  // namespace Kop
