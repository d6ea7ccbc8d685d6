// The Dutch VAT return of one period of the current administration, summed
// from its journal lines (tblKop).
//
// A journal line carries a VAT code of the administration; every code has a
// fixed VAT category (tblBTW.BTWCode_TALLO). The three sums take one
// category, translate it into the administration's code of that category
// (the first one; a second code of the same category is not counted) and sum
// one kind of amount over the lines of one journal dated in the period:
//   BTW_Omzet_Per_Code    the turnover, excluding VAT;
//   BTW_Verkoop_Per_Code  the VAT owed on sales;
//   BTW_Inkoop_Per_Code   the deductible VAT paid on purchases.
// In the cash, bank and giro journals the direction of the money decides the
// side: a receipt on a sales code adds output VAT, a payment on it (a refund)
// takes it off again, and the other way round for purchase codes. In the
// second accountant variant receipts count only as sales and payments only
// as purchases. The sums are rounded to cents; an empty amount counts as 0.
//
// Berekenen puts them together into the boxes of the return, in whole euros.
#pragma once

#include <QDate>
#include <QString>

#include <array>

namespace BTW_Aangifte {

// The fixed VAT categories (tblBTW.BTWCode_TALLO).
enum Vaste_Code {
    Geen = 0,
    Inkoop_Nul = 1,
    Verkoop_Laag = 2,
    Verkoop_Nul = 3,
    Inkoop_Laag = 4,
    Forfaitair = 6,
    Verkoop_Hoog = 7,
    Inkoop_Hoog = 9,
    Inkoop_Hoog_Verlegd = 10,
    Verkoop_Hoog_Verlegd = 11,
};

// Period kinds of the VAT return (tblDefault.Periode of row 'A').
enum Periodesoort { Maand = 1, Kwartaal = 2, Jaar = 3 };

// A calendar month, quarter or year: the days from van up to, not
// including, tot.
struct Periode {
    QDate van;
    QDate tot;
    bool operator==(const Periode&) const = default;
};

// The month, quarter or year (by soort) that holds the date; an invalid
// Periode for another kind.
Periode Periode_Van(int soort, const QDate& datum);
// The date moved by one period of the kind (stappen -1 or +1), keeping the
// day of the month where the month has it and else its last day.
QDate Verschuiven(int soort, const QDate& datum, int stappen);

// True in the second accountant variant, whose VAT codes serve sales and
// purchases alike and whose return has no row 1c.
bool Tweede_Accountant_Variant();

double BTW_Omzet_Per_Code(int vasteCode, const QString& dagboektype, const Periode& periode);
double BTW_Verkoop_Per_Code(int vasteCode, const QString& dagboektype, const Periode& periode);
double BTW_Inkoop_Per_Code(int vasteCode, const QString& dagboektype, const Periode& periode);

// The boxes of the return in whole euros. The element numbers are those of
// the window's boxes: omzet 0 = 1a, 1 = 1b, 2 = 1d, 3 = 1e, 4 = 1c; btw
// 0 = 1a, 1 = 1b, 2 = 1d, 3 = 1c.
struct Aangifte {
    std::array<double, 5> omzet{};
    std::array<double, 4> btw{};
    // False in the second accountant variant: row 1c stays empty.
    bool rubriek1c = true;
    double omzetbelasting = 0;  // 5a
    double voorbelasting = 0;   // 5b
    double subtotaal = 0;       // 5c
    double totaal = 0;          // 5g
    bool betalen = false;       // 5g is to pay (else to reclaim)
};

// Section 1 takes each sum rounded down to the euro (after rounding to
// cents, so 100.00 that the sum holds as 99.999... stays 100); 5a adds the
// shown VAT boxes; 5b is the input VAT rounded to the nearest euro; 5c and
// 5g are the distance between 5a and 5b, to pay when 5b is the smaller.
Aangifte Berekenen(const Periode& periode);
// The part of Berekenen that needs no database: 5a to 5g from the VAT boxes
// and the unrounded input VAT.
void Totalen_Berekenen(Aangifte& aangifte, double voorbelasting);

// The text of a box: "#,##0" in the Dutch form (12.345, -1).
QString Bedrag_Tekst(double euros);

// The label of row 1a with the high rate of the period: 19% before the
// change of rate, 21% from it.
QString Tekst_Rubriek_1a(const Periode& periode);
// The label of row 1b with the low rate of the period: 6% before the change
// of rate on 1 January 2019, 9% from it.
QString Tekst_Rubriek_1b(const Periode& periode);

}  // namespace BTW_Aangifte
