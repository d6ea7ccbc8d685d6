// Numbers, amounts and dates as the program writes and reads them: the Dutch
// form on screen (1.234,56 and 31-12-2012) and the fixed forms of files
// (1234.56, 2012/12/31, 31122012). Nothing here looks at the machine's
// regional settings, so a file written on one machine reads the same on
// every other.
//
// Formats follow the Visual Basic Format rules that the file layouts and
// grid columns are written in:
//   0   a digit that is always written (leading and trailing zeros pad)
//   #   a digit that is written only when it counts
//   .   the decimal separator; the number of 0 and # after it is the number
//       of decimals, rounded half away from zero
//   ,   between digit placeholders: group the whole part by thousands;
//       directly before the decimal point (or at the end): divide by 1000
//   %   multiply by 100 and write a percent sign
//   "text" and \c  literal text; any other character is written as it stands
// Padding never cuts: "00" of 123 gives 123. A value that rounds to zero is
// never written with a minus sign. One run of placeholders per format;
// sections separated by ";" and exponent forms are not supported.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace Locale {

// ---- amounts --------------------------------------------------------------

// Rounds half away from zero to the given number of decimals (cents by
// default). The rounding looks at the value as it is meant in decimals (15
// significant digits), not at its binary approximation: 1.005 gives 1.01
// and 2.675 gives 2.68. Every amount that is stored, compared or shown goes
// through here. Never returns -0.
double Afronden(double bedrag, int decimalen = 2);

// ---- formatting numbers ---------------------------------------------------

// The value written with a Visual Basic number format (see above).
// nederlands true gives the screen form (decimal comma, thousands point);
// false gives the file form (decimal point, thousands comma). An empty
// format writes the value with as many decimals as it needs. A value that
// is not finite gives an empty text.
QString Formaat(double waarde, const QString& opmaak, bool nederlands);

// A text formatted as Visual Basic formats a text: when it reads as a number
// (Getal_Lezen) that number is formatted, otherwise the text comes back
// unchanged. So "3" with "00" gives "03" and "Januari" stays "Januari".
QString Formaat_Tekst(const QString& tekst, const QString& opmaak, bool nederlands);

// An amount on screen: "#,##0.00" in the Dutch form, e.g. 1.234,56 and -0,50.
QString Bedrag(double bedrag);

// An amount in a file or statement: "###0.00" with a decimal point and no
// grouping, e.g. 1234.56 and -0.50.
QString Bedrag_Bestand(double bedrag);

// A whole number padded with leading zeros to at least breedte digits
// ("0000" is Nullen(n, 4)); longer numbers are written whole, a negative
// number gets its minus sign in front of the zeros.
QString Nullen(qint64 getal, int breedte);

// ---- reading numbers ------------------------------------------------------

// Reads a number as a Dutch user types it: an optional sign, digits, a
// decimal comma, and points as thousands separators: "1.234,56", "1234,56",
// "-12,5", "12", ",5", "1.000" (one thousand). A point is a thousands
// separator only where it groups: after one to three digits and before
// every further group of exactly three digits, all before the comma. Any
// other point ("12.5", "1.23", "1234.567") makes the text no number rather
// than an amount a hundred or a thousand times too large. Blanks around the
// text are ignored; an empty text, a lone sign or separator, blanks inside,
// letters and exponents give nullopt.
std::optional<double> Getal_Lezen(const QString& tekst);
bool Is_Getal(const QString& tekst);

// Reads a number in the file form: an optional sign, digits and one decimal
// point, no grouping ("1234.56", "-500", "0.5"). Blanks around are ignored.
std::optional<double> Getal_Lezen_Bestand(const QString& tekst);

// ---- dates ------------------------------------------------------------------

// The date on screen: "dd-MM-yyyy" (31-12-2012). An invalid date gives "".
QString Datum(const QDate& datum);

// Reads a date as a Dutch user types it. Accepted, with blanks around
// ignored:
//   - day, month, year separated by "-", "/" or "." (one kind per date):
//     "31-12-2012", "1-2-2012", "1/2/12", "01.02.2012";
//   - a four-digit year first: "2012/12/31", "2012-12-31";
//   - eight digits as day, month and year: "31122012" (Datum_Acht_Cijfers).
// A two-digit year means 2000-2029 for 00-29 and 1930-1999 for 30-99. Years
// are from 1000 to 9999. A day or month that the calendar lacks ("31022012",
// "29-02-2011"), a date without a year and any other text give nullopt.
std::optional<QDate> Datum_Lezen(const QString& tekst);
bool Is_Datum(const QString& tekst);

// Exactly eight digits read as ddmmyyyy; nullopt when the text is not eight
// digits or its parts form no calendar date. A date field that holds such
// an entry is rewritten with Datum() of the result.
std::optional<QDate> Datum_Acht_Cijfers(const QString& tekst);

// The date (and time) written with a Visual Basic date format, for the file
// layouts: "yyyy/mm/dd", "ddmmyyyy", "yyyymmdd", "dd-mm-yyyy", "dd/mm/yy",
// "yyyymmddhhnnss". Letters are read without regard to case:
//   d dd          day without / with leading zero
//   ddd dddd      Dutch weekday, short ("ma") or full ("maandag")
//   ddddd dddddd  the whole date, screen form or long form
//   m mm          month; directly after an hour it is the minutes instead
//   mmm mmmm      Dutch month, short ("mrt") or full ("maart")
//   y yy yyyy     day of the year, two-digit year, four-digit year
//   h hh n nn s ss  hours (24), minutes, seconds
//   q w           quarter; weekday number with Sunday as 1
// "/" and ":" are written as they stand, as are other characters, "text"
// and \c. An invalid date gives "".
QString Datum_Formaat(const QDate& datum, const QString& opmaak);
QString Datum_Formaat(const QDateTime& moment, const QString& opmaak);

// ---- the database form ----------------------------------------------------

// Dates are stored as "yyyy-MM-dd", moments as "yyyy-MM-dd HH:mm:ss".
// Invalid values give "" (stored as an empty value by the caller).
QString Iso(const QDate& datum);
QString Iso_Tijd(const QDateTime& moment);

// Back from the stored form. Van_Iso also takes a stored moment and keeps
// its date; Van_Iso_Tijd also takes a date alone (midnight) and a "T"
// between date and time. Anything else gives an invalid QDate / QDateTime.
// Moments are local wall-clock time, as the program records them.
QDate Van_Iso(const QString& tekst);
QDateTime Van_Iso_Tijd(const QString& tekst);

}  // namespace Locale
