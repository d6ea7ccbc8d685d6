// The VAT codes (tblBTW) of the current administration: the id of a typed
// code, its percentage at a line's date, the code of a ledger account and
// the administration's code of a fixed VAT category. Nothing found gives
// the fixed value each function names, never an error.
#pragma once

#include <QDate>
#include <QString>

namespace BTW {

// The stored percentage of the code with this id, at any date; 0 when the
// id does not exist or holds no percentage.
double BTW_Percentage(int btwId);

// The percentage of the code with this id on a line of the given date. The
// high rate went from 19 to 21 percent on 1 October 2012: a code that holds
// 21 gives 19 on a line dated before that day. In the accountant variant the
// reverse-charge codes "91" and "95" (stored with 0 percent) give 19 before
// that day and 21 from it. Likewise the low rate went from 6 to 9 percent
// on 1 January 2019: a code that holds 9 gives 6 on a line dated before
// that day. 0 when the id does not exist or holds no
// percentage.
double BTW_Percentage_Datum(int btwId, const QDate& datum);

// The first day of the 21 percent rate.
QDate Wijziging_Hoog_Tarief();
// The first day of the 9 percent rate.
QDate Wijziging_Laag_Tarief();

// The id of the current administration's code with this text; 0 when it has
// none.
int BTWId_Van_Code(const QString& btwCode);

// The current administration's code of a fixed VAT category (BTWCode_TALLO);
// "99" when none of its codes carries it. No journal line has code 99, so a
// VAT-return sum over that code gives nothing.
QString BTWCode_Van_Vaste_Code(int vasteCode);
inline const QString Geen_BTWCode = QStringLiteral("99");

// The default VAT code of a list row of the current administration, such as
// a ledger account (naam "Grootboekrekening", waarde its number); 0 when the
// row does not exist or has no code.
int BTWCode_Lijst(int waardeNum, const QString& naam);

}  // namespace BTW
