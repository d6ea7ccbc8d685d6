/*
 * Converts numbers and dates between values and Dutch text (comma decimals, point grouping, Dutch
 * month and day names), with a dot-decimal form for files and ISO forms for dates. Formaat splits
 * a format with Ontleden into a Patroon, has Afronden_Decimaal turn the value into rounded decimal
 * digit strings, and then adds padding, grouping, sign and literal text. Getal_Lezen and
 * Getal_Lezen_Bestand check the typed text and rebuild it as plain ASCII, which Omzetten turns
 * into a double. Date output goes through the token walker Datum_Tijd_Formaat, and date input
 * through Datum_Lezen and the ISO readers. Apart from constant name tables there is no shared
 * state.
 */
#include "platform/Locale.h"

#include <charconv>
#include <cmath>
#include <string>

namespace Locale {
namespace {

// A value rounded to a number of decimals, as decimal digits without sign.
struct Decimaal {
    // Taken from signbit, so it is also set for -0.0 and for values that round to zero; callers
    // write a sign only when nul() is false.
    bool negatief = false;
    std::string heel;    // the whole part, without leading zeros ("" for 0)
    std::string fractie; // exactly the asked number of decimals

    // True when every digit is zero, and also when both parts are empty: a value that rounded away
    // counts as zero.
    bool nul() const
    {
        return heel.find_first_not_of('0') == std::string::npos
            && fractie.find_first_not_of('0') == std::string::npos;
    }
};

// Rounds |waarde| x 10^verschuiving half away from zero to `decimalen`
// decimals. Below 1e15 the value is first taken to 15 significant digits,
// the precision a double holds reliably, so that 1.005 (stored as
// 1.00499999999999989...) counts as the 1.005 it was meant to be. Larger
// values have no decimals to speak of and keep their shortest exact digits.
Decimaal Afronden_Decimaal(double waarde, int decimalen, int verschuiving = 0)
{
    Decimaal uit;
    uit.negatief = std::signbit(waarde);
    const double absoluut = std::fabs(waarde);
    if (absoluut == 0.0) {
        uit.fractie.assign(static_cast<size_t>(decimalen), '0');
        return uit;
    }

    char buffer[64];
    // A precision of 14 in scientific form gives 15 significant digits, for example 1.005 becomes
    // "1.00500000000000e+00". Larger values use the shortest form that reads back exactly.
    const auto r = absoluut < 1e15
        ? std::to_chars(buffer, buffer + sizeof buffer, absoluut, std::chars_format::scientific, 14)
        : std::to_chars(buffer, buffer + sizeof buffer, absoluut, std::chars_format::scientific);
    const std::string tekst(buffer, r.ptr);
    const auto e = tekst.find('e');
    std::string cijfers;
    for (size_t i = 0; i < e; ++i)
        if (tekst[i] != '.')
            cijfers += tekst[i];
    int exponent = 0;
    // from_chars for int takes a leading '-' but not a '+', so only a '+' is skipped. The shift
    // then moves the decimal point, for example by 2 for percent.
    std::from_chars(tekst.data() + e + (tekst[e + 1] == '+' ? 2 : 1), tekst.data() + tekst.size(), exponent);
    exponent += verschuiving;

    // Split the digits at the decimal point.
    const int voorPunt = exponent + 1;
    std::string heel, fractie;
    const int n = static_cast<int>(cijfers.size());
    // voorPunt counts the digits before the point. 0.0123 has exponent -2, so voorPunt is -1 and
    // the fraction becomes "0" + "123…". 1.005 has voorPunt 1, giving heel "1" and fractie
    // "00500…".
    if (voorPunt <= 0) {
        fractie = std::string(static_cast<size_t>(-voorPunt), '0') + cijfers;
    } else if (voorPunt >= n) {
        heel = cijfers + std::string(static_cast<size_t>(voorPunt - n), '0');
    } else {
        heel = cijfers.substr(0, static_cast<size_t>(voorPunt));
        fractie = cijfers.substr(static_cast<size_t>(voorPunt));
    }

    // Cut to the decimals; a next digit of 5 or more rounds up.
    bool omhoog = false;
    if (static_cast<int>(fractie.size()) > decimalen) {
        // Only the first dropped digit decides. For 1.005 at 2 decimals fractie[2] is '5', so "00"
        // is rounded up.
        omhoog = fractie[static_cast<size_t>(decimalen)] >= '5';
        fractie.resize(static_cast<size_t>(decimalen));
    }
    fractie.append(static_cast<size_t>(decimalen) - fractie.size(), '0');
    std::string alles = heel + fractie;
    // The carry runs through whole and fraction together. For 9.995 at 2 decimals "999" becomes
    // "000", and a leading '1' makes "1000". Because lengteHeel is taken after the carry, that
    // gives heel "10" and fractie "00".
    if (omhoog) {
        int i = static_cast<int>(alles.size()) - 1;
        while (i >= 0 && alles[static_cast<size_t>(i)] == '9') {
            alles[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0)
            alles[static_cast<size_t>(i)] += 1;
        else
            alles.insert(alles.begin(), '1');
    }
    const size_t lengteHeel = alles.size() - static_cast<size_t>(decimalen);
    uit.heel = alles.substr(0, lengteHeel);
    uit.fractie = alles.substr(lengteHeel);
    const auto eerste = uit.heel.find_first_not_of('0');
    // When the value lies below 1, heel is "" or zeros. A carry such as 0.999 to 2 decimals ("99"
    // → "100") gives heel "1".
    uit.heel = eerste == std::string::npos ? std::string() : uit.heel.substr(eerste);
    return uit;
}

// A number format taken apart.
struct Patroon {
    QString voor;          // literal text before the digits
    QString na;            // literal text after them
    bool cijfers = false;  // any digit placeholder or decimal point at all
    int minimumHeel = 0;   // whole digits always written
    bool groeperen = false;
    int schaal = 0;        // powers of 1000 to divide by
    bool punt = false;
    int minimumDecimalen = 0;
    int decimalen = 0;
    bool procent = false;
};

// Splits an Excel-style number format into literal text before and after the digits, plus the
// digit rules. Once literal text follows the placeholders, any later 0, #, comma or point is also
// literal.
Patroon Ontleden(const QString& opmaak)
{
    Patroon p;
    QString heelDeel;   // the placeholders and commas before the point
    QString decimaalDeel;
    enum { Voor, Binnen, Na } fase = Voor;

    // Literal text inside or after the placeholders ends them, so "0 kg" sets voor to "" and na to
    // " kg".
    auto letterlijk = [&](const QString& tekst) {
        if (fase == Binnen)
            fase = Na;
        (fase == Voor ? p.voor : p.na) += tekst;
    };

    for (qsizetype i = 0; i < opmaak.size(); ++i) {
        const QChar c = opmaak[i];
        // A quote with no closing quote takes the rest of the format as literal text.
        if (c == u'"') {
            const qsizetype eind = opmaak.indexOf(u'"', i + 1);
            const qsizetype tot = eind < 0 ? opmaak.size() : eind;
            letterlijk(opmaak.mid(i + 1, tot - i - 1));
            i = tot;
        } else if (c == u'\\') {
            if (i + 1 < opmaak.size())
                letterlijk(QString(opmaak[++i]));
        } else if (c == u'%') {
            p.procent = true;
            letterlijk(QStringLiteral("%"));
        } else if (fase != Na && (c == u'0' || c == u'#' || c == u',' || c == u'.')) {
            fase = Binnen;
            if (c == u'.' && !p.punt)
                p.punt = true;
            else if (p.punt)
                decimaalDeel += c;
            else
                heelDeel += c;
        } else {
            letterlijk(QString(c));
        }
    }

    // Commas at the end of the whole part scale, others group.
    while (heelDeel.endsWith(u',')) {
        heelDeel.chop(1);
        ++p.schaal;
    }
    p.groeperen = heelDeel.contains(u',');
    heelDeel.remove(u',');
    decimaalDeel.remove(u',');
    decimaalDeel.remove(u'.');

    // Every placeholder from the first '0' onward is written. "#,##0" leaves "###0", so
    // minimumHeel is 1 and 0.5 shows as "0,5" rather than ",5".
    const qsizetype eersteNul = heelDeel.indexOf(u'0');
    p.minimumHeel = eersteNul < 0 ? 0 : static_cast<int>(heelDeel.size() - eersteNul);
    p.decimalen = static_cast<int>(decimaalDeel.size());
    // Zeros after the last '0' are optional. ".0#" gives decimalen 2 and minimumDecimalen 1, so
    // 1.5 shows as "1,5" and 1.25 as "1,25".
    p.minimumDecimalen = static_cast<int>(decimaalDeel.lastIndexOf(u'0') + 1);
    // A format of literals only gives false, and Formaat then returns that text without the value.
    p.cijfers = !heelDeel.isEmpty() || p.punt || p.schaal > 0;
    return p;
}

// The general format uses the 15 significant digits of Afronden_Decimaal with trailing zeros cut
// off, so 0.1 + 0.2 is written "0,3" (Dutch) or "0.3".
QString Algemeen(double waarde, bool nederlands)
{
    Decimaal d = Afronden_Decimaal(waarde, 30);
    while (!d.fractie.empty() && d.fractie.back() == '0')
        d.fractie.pop_back();
    QString uit = (d.negatief && !d.nul()) ? QStringLiteral("-") : QString();
    uit += d.heel.empty() ? QStringLiteral("0") : QString::fromLatin1(d.heel.data(), qsizetype(d.heel.size()));
    if (!d.fractie.empty()) {
        uit += nederlands ? u',' : u'.';
        uit += QString::fromLatin1(d.fractie.data(), qsizetype(d.fractie.size()));
    }
    return uit;
}

// An empty part counts as not all digits, so "1--2023" and a leading separator fail.
bool Alleen_Cijfers(QStringView tekst)
{
    if (tekst.isEmpty())
        return false;
    for (QChar c : tekst)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// There is no overflow check; every caller first limits the text to at most four digits.
int Waarde(QStringView cijfers)
{
    int w = 0;
    for (QChar c : cijfers)
        w = w * 10 + (c.unicode() - u'0');
    return w;
}

// Turns the collected ASCII text "-123.45" into a double.
std::optional<double> Omzetten(const std::string& tekst)
{
    double waarde = 0;
    const auto r = std::from_chars(tekst.data(), tekst.data() + tekst.size(), waarde);
    // The text must be used up completely and the result must be finite, so a value out of range
    // gives nullopt. -0 comes back as +0.
    if (r.ec != std::errc() || r.ptr != tekst.data() + tekst.size() || !std::isfinite(waarde))
        return std::nullopt;
    return waarde == 0 ? 0.0 : waarde;
}

// Indexed by QDate::month() - 1.
const char* const maandenKort[12] = {"jan", "feb", "mrt", "apr", "mei", "jun",
                                     "jul", "aug", "sep", "okt", "nov", "dec"};
const char* const maandenLang[12] = {"januari", "februari", "maart",     "april",   "mei",      "juni",
                                     "juli",    "augustus", "september", "oktober", "november", "december"};
// Indexed by QDate::dayOfWeek() % 7, so Sunday first.
const char* const dagenKort[7] = {"zo", "ma", "di", "wo", "do", "vr", "za"};
const char* const dagenLang[7] = {"zondag",    "maandag", "dinsdag", "woensdag",
                                  "donderdag", "vrijdag", "zaterdag"};

QString Twee(int getal) { return Nullen(getal, 2); }

}  // namespace

double Afronden(double bedrag, int decimalen)
{
    // Nearly every amount is already a whole number of cents c, and then it
    // is its own rounding: below 1e13 the double nearest to c / 100 has the
    // 15 significant digits of c / 100 itself. 0 comes back without its sign.
    if (decimalen == 2 && std::fabs(bedrag) < 1e13) {
        if (bedrag == 0)
            return 0.0;
        if (std::round(bedrag * 100) / 100 == bedrag)
            return bedrag;
    }
    // Infinity and NaN skip the decimal route, which has no digits for them.
    if (!std::isfinite(bedrag))
        return bedrag;
    const Decimaal d = Afronden_Decimaal(bedrag, decimalen);
    if (d.nul())
        return 0.0;
    std::string tekst = d.negatief ? "-" : "";
    tekst += d.heel.empty() ? "0" : d.heel;
    if (!d.fractie.empty())
        tekst += "." + d.fractie;
    // Going through the rounded decimal text gives the double nearest to that decimal, so 1.005
    // comes back as 1.01. A text that does not parse leaves the amount unchanged.
    return Omzetten(tekst).value_or(bedrag);
}

// Infinity and NaN give "". An empty format gives the general form, with a comma as the decimal
// mark when nederlands is set.
QString Formaat(double waarde, const QString& opmaak, bool nederlands)
{
    if (!std::isfinite(waarde))
        return QString();
    if (opmaak.isEmpty())
        return Algemeen(waarde, nederlands);

    const Patroon p = Ontleden(opmaak);
    if (!p.cijfers)
        return p.voor + p.na;

    // Percent moves the point right by 2 and each scaling comma moves it left by 3. 0.125 with
    // "0%" is rounded as 12.5, which gives "13%"; 1234567 with "#,##0," becomes "1.235" in Dutch.
    const Decimaal d = Afronden_Decimaal(waarde, p.decimalen, (p.procent ? 2 : 0) - 3 * p.schaal);
    std::string fractie = d.fractie;
    // Trailing zeros are cut only down to the decimals the format requires.
    while (static_cast<int>(fractie.size()) > p.minimumDecimalen && fractie.back() == '0')
        fractie.pop_back();
    std::string heel = d.heel;
    if (static_cast<int>(heel.size()) < p.minimumHeel)
        heel.insert(0, static_cast<size_t>(p.minimumHeel) - heel.size(), '0');

    QString heelTekst;
    const QChar groep = nederlands ? u'.' : u',';
    // A separator goes before each digit that has a multiple of three digits after it: "1234567"
    // becomes "1.234.567" in Dutch and "1,234,567" otherwise.
    for (size_t i = 0; i < heel.size(); ++i) {
        if (p.groeperen && i > 0 && (heel.size() - i) % 3 == 0)
            heelTekst += groep;
        heelTekst += QChar(heel[i]);
    }

    QString uit;
    if (d.negatief && !d.nul())
        uit += u'-';
    uit += p.voor;
    uit += heelTekst;
    // The decimal mark is written whenever the format has a point, even when every decimal was
    // cut: 5 with "#.##" gives "5,".
    if (p.punt)
        uit += nederlands ? u',' : u'.';
    uit += QString::fromLatin1(fractie.data(), qsizetype(fractie.size()));
    uit += p.na;
    return uit;
}

QString Formaat_Tekst(const QString& tekst, const QString& opmaak, bool nederlands)
{
    const auto getal = Getal_Lezen(tekst);
    return getal ? Formaat(*getal, opmaak, nederlands) : tekst;
}

QString Bedrag(double bedrag)
{
    return Formaat(bedrag, QStringLiteral("#,##0.00"), true);
}

QString Bedrag_Bestand(double bedrag)
{
    return Formaat(bedrag, QStringLiteral("###0.00"), false);
}

// The magnitude is taken in unsigned arithmetic, so the lowest qint64 does not overflow. The sign
// goes before the padding, so Nullen(-5, 3) is "-005".
QString Nullen(qint64 getal, int breedte)
{
    const quint64 absoluut = getal < 0 ? 0 - static_cast<quint64>(getal) : static_cast<quint64>(getal);
    QString cijfers = QString::number(absoluut);
    if (cijfers.size() < breedte)
        cijfers.prepend(QString(breedte - cijfers.size(), u'0'));
    return getal < 0 ? u'-' + cijfers : cijfers;
}

// Reads Dutch input: an optional sign, points only as thousands separators and a comma as the
// decimal mark. "1.234,5" becomes 1234.5 and ",5" becomes 0.5. "1.23", "12345.678" and "," alone
// give nullopt.
std::optional<double> Getal_Lezen(const QString& tekst)
{
    const QString t = tekst.trimmed();
    qsizetype i = 0;
    std::string getal;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        if (t[i] == u'-')
            getal += '-';
        ++i;
    }

    auto cijfersLezen = [&]() {
        qsizetype aantal = 0;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') {
            getal += static_cast<char>(t[i].unicode());
            ++i;
            ++aantal;
        }
        return aantal;
    };

    qsizetype aantalCijfers = cijfersLezen();
    if (i < t.size() && t[i] == u'.') {
        // Thousands points: a first group of one to three digits, then
        // groups of exactly three.
        if (aantalCijfers < 1 || aantalCijfers > 3)
            return std::nullopt;
        // Each point must be followed by exactly three digits, so "1.2345" stops at a group of
        // four.
        while (i < t.size() && t[i] == u'.') {
            ++i;
            const qsizetype groep = cijfersLezen();
            if (groep != 3)
                return std::nullopt;
            aantalCijfers += groep;
        }
    }
    if (i < t.size() && t[i] == u',') {
        ++i;
        if (aantalCijfers == 0)
            getal += '0';
        getal += '.';
        aantalCijfers += cijfersLezen();
    }
    // Any leftover character, such as a second comma or a letter, is refused, and so is a sign
    // without digits.
    if (i != t.size() || aantalCijfers == 0)
        return std::nullopt;
    return Omzetten(getal);
}

bool Is_Getal(const QString& tekst)
{
    return Getal_Lezen(tekst).has_value();
}

// Reads a number from a file: dot decimal, at most one point, no grouping. ".5" becomes 0.5, while
// "1.2.3" and "1,5" give nullopt.
std::optional<double> Getal_Lezen_Bestand(const QString& tekst)
{
    const QString t = tekst.trimmed();
    qsizetype i = 0;
    std::string getal;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        if (t[i] == u'-')
            getal += '-';
        ++i;
    }
    qsizetype aantalCijfers = 0;
    bool punt = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c >= u'0' && c <= u'9') {
            getal += static_cast<char>(c.unicode());
            ++aantalCijfers;
        } else if (c == u'.' && !punt) {
            punt = true;
            if (aantalCijfers == 0)
                getal += '0';
            getal += '.';
        } else {
            return std::nullopt;
        }
    }
    if (aantalCijfers == 0)
        return std::nullopt;
    return Omzetten(getal);
}

QString Datum(const QDate& datum)
{
    if (!datum.isValid())
        return QString();
    return Twee(datum.day()) + u'-' + Twee(datum.month()) + u'-' + Nullen(datum.year(), 4);
}

// Eight digits as day, month and year (ddmmyyyy). Years below 1000 and days that do not exist are
// refused.
std::optional<QDate> Datum_Acht_Cijfers(const QString& tekst)
{
    if (tekst.size() != 8 || !Alleen_Cijfers(tekst))
        return std::nullopt;
    const QStringView t(tekst);
    const int jaar = Waarde(t.mid(4, 4));
    const QDate datum(jaar, Waarde(t.mid(2, 2)), Waarde(t.mid(0, 2)));
    if (jaar < 1000 || !datum.isValid())
        return std::nullopt;
    return datum;
}

// The eight-digit form is tried first. After that, the first non-digit character decides the
// separator for the whole text.
std::optional<QDate> Datum_Lezen(const QString& tekst)
{
    const QString t = tekst.trimmed();
    if (auto datum = Datum_Acht_Cijfers(t))
        return datum;

    qsizetype scheiding = -1;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] < u'0' || t[i] > u'9') {
            scheiding = i;
            break;
        }
    }
    if (scheiding < 0)
        return std::nullopt;
    const QChar teken = t[scheiding];
    if (teken != u'-' && teken != u'/' && teken != u'.')
        return std::nullopt;
    // Splitting on that one separator means mixed separators such as "1-2/2023" give two parts and
    // are refused.
    const QList<QStringView> delen = QStringView(t).split(teken);
    if (delen.size() != 3)
        return std::nullopt;
    for (const QStringView& deel : delen)
        if (!Alleen_Cijfers(deel))
            return std::nullopt;

    auto dagOfMaand = [](QStringView deel) { return deel.size() <= 2; };
    int dag = 0, maand = 0, jaar = 0;
    // Year first needs four digits, then a one- or two-digit month and day. Otherwise the order is
    // day, month, year, where the year has four or two digits.
    if (delen[0].size() == 4 && dagOfMaand(delen[1]) && dagOfMaand(delen[2])) {
        jaar = Waarde(delen[0]);
        maand = Waarde(delen[1]);
        dag = Waarde(delen[2]);
    } else if (dagOfMaand(delen[0]) && dagOfMaand(delen[1]) && (delen[2].size() == 4 || delen[2].size() == 2)) {
        dag = Waarde(delen[0]);
        maand = Waarde(delen[1]);
        jaar = Waarde(delen[2]);
        // A two-digit year below 30 falls in the 2000s and any other in the 1900s: 29 becomes 2029
        // and 30 becomes 1930.
        if (delen[2].size() == 2)
            jaar += jaar < 30 ? 2000 : 1900;
    } else {
        return std::nullopt;
    }
    const QDate datum(jaar, maand, dag);
    if (jaar < 1000 || !datum.isValid())
        return std::nullopt;
    return datum;
}

bool Is_Datum(const QString& tekst)
{
    return Datum_Lezen(tekst).has_value();
}

namespace {

// Date and time apart, so that a date alone never passes through a local
// time that a clock change might shift.
QString Datum_Tijd_Formaat(const QDate& datum, const QTime& tijd, const QString& opmaak)
{
    QString uit;
    bool naUur = false;  // the last field written was an hour

    for (qsizetype i = 0; i < opmaak.size();) {
        const QChar c = opmaak[i];
        const char16_t letter = c.toLower().unicode();
        qsizetype aantal = 1;
        // A run counts the same letter in any case. A token takes only its own length from the
        // run, so the rest is read as a new token: "yyyyy" writes the four-digit year and then the
        // day of the year.
        while (i + aantal < opmaak.size() && opmaak[i + aantal].toLower() == c.toLower())
            ++aantal;

        auto gebruik = [&](qsizetype n) { i += n; };
        switch (letter) {
        case u'd':
            // Six or more d's give the weekday, day, month name and four-digit year; five give
            // dd-mm-yyyy; four give the weekday name and three its short name.
            if (aantal >= 6) {
                uit += QString::fromLatin1(dagenLang[datum.dayOfWeek() % 7]) + u' ' + QString::number(datum.day())
                    + u' ' + QString::fromLatin1(maandenLang[datum.month() - 1]) + u' ' + Nullen(datum.year(), 4);
                gebruik(6);
            } else if (aantal == 5) {
                uit += Datum(datum);
                gebruik(5);
            } else if (aantal == 4) {
                uit += QString::fromLatin1(dagenLang[datum.dayOfWeek() % 7]);
                gebruik(4);
            } else if (aantal == 3) {
                uit += QString::fromLatin1(dagenKort[datum.dayOfWeek() % 7]);
                gebruik(3);
            } else {
                uit += aantal == 2 ? Twee(datum.day()) : QString::number(datum.day());
                gebruik(aantal);
            }
            naUur = false;
            break;
        case u'm':
            // m means minutes only directly after an hour, counting separators in between, and
            // only for one or two m's. Everywhere else it means the month.
            if (naUur && aantal <= 2) {
                uit += aantal == 2 ? Twee(tijd.minute()) : QString::number(tijd.minute());
                gebruik(aantal);
            } else if (aantal >= 4) {
                uit += QString::fromLatin1(maandenLang[datum.month() - 1]);
                gebruik(4);
            } else if (aantal == 3) {
                uit += QString::fromLatin1(maandenKort[datum.month() - 1]);
                gebruik(3);
            } else {
                uit += aantal == 2 ? Twee(datum.month()) : QString::number(datum.month());
                gebruik(aantal);
            }
            naUur = false;
            break;
        // One y gives the day of the year, two or three give a two-digit year, and four or more
        // give a four-digit year.
        case u'y':
            if (aantal >= 4) {
                uit += Nullen(datum.year(), 4);
                gebruik(4);
            } else if (aantal >= 2) {
                uit += Twee(datum.year() % 100);
                gebruik(2);
            } else {
                uit += QString::number(datum.dayOfYear());
                gebruik(1);
            }
            naUur = false;
            break;
        case u'h':
            uit += aantal >= 2 ? Twee(tijd.hour()) : QString::number(tijd.hour());
            // An hour takes at most two letters, so "hhh" writes the hour and then one more h.
            gebruik(qMin<qsizetype>(aantal, 2));
            naUur = true;
            break;
        case u'n':
            uit += aantal >= 2 ? Twee(tijd.minute()) : QString::number(tijd.minute());
            gebruik(qMin<qsizetype>(aantal, 2));
            naUur = false;
            break;
        case u's':
            uit += aantal >= 2 ? Twee(tijd.second()) : QString::number(tijd.second());
            gebruik(qMin<qsizetype>(aantal, 2));
            naUur = false;
            break;
        // Quarter 1 to 4: months 1–3 give 1 and months 10–12 give 4.
        case u'q':
            uit += QString::number((datum.month() - 1) / 3 + 1);
            gebruik(1);
            naUur = false;
            break;
        // Weekday number with Sunday as 1 and Saturday as 7.
        case u'w':
            uit += QString::number(datum.dayOfWeek() % 7 + 1);
            gebruik(1);
            naUur = false;
            break;
        // Text between quotes is copied as it stands. Without a closing quote the rest of the
        // format is copied.
        case u'"': {
            const qsizetype eind = opmaak.indexOf(u'"', i + 1);
            const qsizetype tot = eind < 0 ? opmaak.size() : eind;
            uit += opmaak.mid(i + 1, tot - i - 1);
            i = tot + 1;
            break;
        }
        // A backslash at the very end writes nothing and ends the loop.
        case u'\\':
            if (i + 1 < opmaak.size())
                uit += opmaak[i + 1];
            i += 2;
            break;
        default:
            // Separators between an hour and its minutes keep the hour in
            // view, so "hh:mm" writes minutes.
            uit += c;
            gebruik(1);
            break;
        }
    }
    return uit;
}

}  // namespace

QString Datum_Formaat(const QDate& datum, const QString& opmaak)
{
    if (!datum.isValid())
        return QString();
    // A date alone is formatted with time 00:00, so hour and minute tokens give zeros.
    return Datum_Tijd_Formaat(datum, QTime(0, 0), opmaak);
}

QString Datum_Formaat(const QDateTime& moment, const QString& opmaak)
{
    if (!moment.isValid())
        return QString();
    return Datum_Tijd_Formaat(moment.date(), moment.time(), opmaak);
}

QString Iso(const QDate& datum)
{
    if (!datum.isValid())
        return QString();
    return Nullen(datum.year(), 4) + u'-' + Twee(datum.month()) + u'-' + Twee(datum.day());
}

QString Iso_Tijd(const QDateTime& moment)
{
    if (!moment.isValid())
        return QString();
    const QTime t = moment.time();
    return Iso(moment.date()) + u' ' + Twee(t.hour()) + u':' + Twee(t.minute()) + u':' + Twee(t.second());
}

// Reads the date from "yyyy-mm-dd". A longer text must be a complete Van_Iso_Tijd form, otherwise
// it gives a null date. Digits that form no real day give an invalid date.
QDate Van_Iso(const QString& tekst)
{
    const QStringView t(tekst);
    if (t.size() < 10 || t[4] != u'-' || t[7] != u'-')
        return QDate();
    // The calls between the two readers stop after two levels: Van_Iso_Tijd passes only the first
    // ten characters back here.
    if (t.size() > 10 && Van_Iso_Tijd(tekst).isNull())
        return QDate();
    const QStringView jaar = t.mid(0, 4), maand = t.mid(5, 2), dag = t.mid(8, 2);
    if (!Alleen_Cijfers(jaar) || !Alleen_Cijfers(maand) || !Alleen_Cijfers(dag))
        return QDate();
    return QDate(Waarde(jaar), Waarde(maand), Waarde(dag));
}

// Accepts "yyyy-mm-dd", read as midnight, or exactly 19 characters with a space or 'T' before
// "hh:mm:ss". Fractions and zones are refused.
QDateTime Van_Iso_Tijd(const QString& tekst)
{
    const QStringView t(tekst);
    if (t.size() == 10) {
        const QDate datum = Van_Iso(tekst);
        return datum.isValid() ? QDateTime(datum, QTime(0, 0)) : QDateTime();
    }
    if (t.size() != 19 || (t[10] != u' ' && t[10] != u'T') || t[13] != u':' || t[16] != u':')
        return QDateTime();
    const QDate datum = Van_Iso(tekst.left(10));
    const QStringView uur = t.mid(11, 2), minuut = t.mid(14, 2), seconde = t.mid(17, 2);
    if (!datum.isValid() || !Alleen_Cijfers(uur) || !Alleen_Cijfers(minuut) || !Alleen_Cijfers(seconde))
        return QDateTime();
    const QTime tijd(Waarde(uur), Waarde(minuut), Waarde(seconde));
    if (!tijd.isValid())
        return QDateTime();
    return QDateTime(datum, tijd);
}

}  // namespace Locale
