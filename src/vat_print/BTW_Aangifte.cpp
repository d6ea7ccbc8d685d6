#include "vat_print/BTW_Aangifte.h"

#include "core/Init.h"
#include "core/Teksten.h"
#include "data/BTW.h"
#include "platform/Locale.h"

#include <QSqlQuery>

#include <cmath>

namespace BTW_Aangifte {
namespace {

QString iso(const QDate& datum)
{
    return datum.toString(QStringLiteral("yyyy-MM-dd"));
}

// The partial sums of the lines of one code, one journal and one period,
// from which each of the three sums takes its own.
struct Deelsommen {
    double ontvangenExcl = 0;      // received lines: received less VAT
    double betaaldPositiefExcl = 0;  // paid amounts above 0: paid less VAT
    double betaaldNegatiefExcl = 0;  // paid amounts below 0: paid less VAT
    double btwOntvangen = 0;       // VAT of the lines with a received amount
    double btwBetaald = 0;         // VAT of the lines with a paid amount
};

// omzetRekening: only lines booked on a revenue account (four digits
// beginning with 8), as the lines without VAT count as turnover.
Deelsommen sommen(int vasteCode, const QString& dagboektype, const Periode& periode, bool omzetRekening)
{
    Deelsommen s;
    bool geheel = false;
    const int code = BTW::BTWCode_Van_Vaste_Code(vasteCode).trimmed().toInt(&geheel);
    // The line's code is a number: a code that is not one matches no line.
    if (!geheel || !periode.van.isValid() || !periode.tot.isValid())
        return s;

    QString sql = QStringLiteral(
        "SELECT "
        "SUM(CASE WHEN BedragInclBTW <> 0 THEN BedragInclBTW - IFNULL(BTWBedrag, 0) ELSE 0 END), "
        "SUM(CASE WHEN BedragInclBTWUitgave > 0 THEN BedragInclBTWUitgave - IFNULL(BTWBedrag, 0) ELSE 0 END), "
        "SUM(CASE WHEN BedragInclBTWUitgave < 0 THEN BedragInclBTWUitgave - IFNULL(BTWBedrag, 0) ELSE 0 END), "
        "SUM(CASE WHEN BedragInclBTW <> 0 THEN IFNULL(BTWBedrag, 0) ELSE 0 END), "
        "SUM(CASE WHEN BedragInclBTWUitgave <> 0 THEN IFNULL(BTWBedrag, 0) ELSE 0 END) "
        "FROM tblKop WHERE Klantnr = ? AND Datum >= ? AND Datum < ? AND Dagboektype = ? AND BTWCode = ?");
    if (omzetRekening)
        sql += QStringLiteral(" AND Grootboekrekening BETWEEN 8000 AND 8999");
    QSqlQuery query = Init::Database_Administratie.uitvoeren(
        sql, {Init::Klantnr, iso(periode.van), iso(periode.tot), dagboektype, code});
    if (query.next()) {
        s.ontvangenExcl = query.value(0).toDouble();
        s.betaaldPositiefExcl = query.value(1).toDouble();
        s.betaaldNegatiefExcl = query.value(2).toDouble();
        s.btwOntvangen = query.value(3).toDouble();
        s.btwBetaald = query.value(4).toDouble();
    }
    return s;
}

bool isGeldboek(const QString& dagboektype)
{
    return dagboektype == QLatin1String("K") || dagboektype == QLatin1String("B") || dagboektype == QLatin1String("G");
}

const char* const verkoopboeken[] = {"V", "K", "B", "G"};
const char* const inkoopboeken[] = {"I", "K", "B", "G"};

double omzet(int vasteCode, const Periode& periode)
{
    double som = 0;
    for (const char* boek : verkoopboeken)
        som += BTW_Omzet_Per_Code(vasteCode, QLatin1String(boek), periode);
    return som;
}

double verkoop(int vasteCode, const Periode& periode)
{
    double som = 0;
    for (const char* boek : verkoopboeken)
        som += BTW_Verkoop_Per_Code(vasteCode, QLatin1String(boek), periode);
    return som;
}

double inkoop(int vasteCode, const Periode& periode)
{
    double som = 0;
    for (const char* boek : inkoopboeken)
        som += BTW_Inkoop_Per_Code(vasteCode, QLatin1String(boek), periode);
    return som;
}

// Rounded down to the euro, after the cents: a sum of lines that adds up to
// 100.00 in cents must not show 99.
double heleEuros(double bedrag)
{
    return Locale::Afronden(std::floor(Locale::Afronden(bedrag)), 0);
}

}  // namespace

Periode Periode_Van(int soort, const QDate& datum)
{
    if (!datum.isValid())
        return {};
    switch (soort) {
    case Maand: {
        const QDate van(datum.year(), datum.month(), 1);
        return {van, van.addMonths(1)};
    }
    case Kwartaal: {
        const QDate van(datum.year(), (datum.month() - 1) / 3 * 3 + 1, 1);
        return {van, van.addMonths(3)};
    }
    case Jaar: {
        const QDate van(datum.year(), 1, 1);
        return {van, van.addYears(1)};
    }
    default:
        return {};
    }
}

QDate Verschuiven(int soort, const QDate& datum, int stappen)
{
    // QDate::addMonths keeps the day and clamps it to the end of a shorter
    // month, as the period stepping wants.
    switch (soort) {
    case Maand:
        return datum.addMonths(stappen);
    case Kwartaal:
        return datum.addMonths(3 * stappen);
    case Jaar:
        return datum.addYears(stappen);
    default:
        return datum;
    }
}

bool Tweede_Accountant_Variant()
{
    return Init::Installatie_Instellingen.Accountant_Variant == 2;
}

double BTW_Omzet_Per_Code(int vasteCode, const QString& dagboektype, const Periode& periode)
{
    const Deelsommen s = sommen(vasteCode, dagboektype, periode, vasteCode == Geen);
    if (Tweede_Accountant_Variant())
        return Locale::Afronden(s.ontvangenExcl);
    // A payment always lowers the turnover: a positive one by its amount
    // less VAT, a negative one by adding its (negative) amount less VAT.
    return Locale::Afronden(s.ontvangenExcl - s.betaaldPositiefExcl + s.betaaldNegatiefExcl);
}

double BTW_Verkoop_Per_Code(int vasteCode, const QString& dagboektype, const Periode& periode)
{
    if (dagboektype == QLatin1String("V"))
        return Locale::Afronden(sommen(vasteCode, dagboektype, periode, false).btwOntvangen);
    if (!isGeldboek(dagboektype))
        return 0;
    const Deelsommen s = sommen(vasteCode, dagboektype, periode, false);
    if (Tweede_Accountant_Variant())
        return Locale::Afronden(s.btwOntvangen);
    return Locale::Afronden(s.btwOntvangen - s.btwBetaald);
}

double BTW_Inkoop_Per_Code(int vasteCode, const QString& dagboektype, const Periode& periode)
{
    if (dagboektype == QLatin1String("I"))
        return Locale::Afronden(sommen(vasteCode, dagboektype, periode, false).btwOntvangen);
    if (!isGeldboek(dagboektype))
        return 0;
    const Deelsommen s = sommen(vasteCode, dagboektype, periode, false);
    if (Tweede_Accountant_Variant())
        return Locale::Afronden(s.btwBetaald);
    return Locale::Afronden(s.btwBetaald - s.btwOntvangen);
}

void Totalen_Berekenen(Aangifte& a, double voorbelasting)
{
    a.omzetbelasting = 0;
    const int vakken = a.rubriek1c ? 4 : 3;
    for (int i = 0; i < vakken; ++i)
        a.omzetbelasting += a.btw[i];
    a.voorbelasting = Locale::Afronden(voorbelasting, 0);
    a.subtotaal = std::abs(a.omzetbelasting - a.voorbelasting);
    a.totaal = a.subtotaal;
    // Equal amounts, nothing at all included, count as a reclaim.
    a.betalen = a.voorbelasting < a.omzetbelasting;
}

Aangifte Berekenen(const Periode& p)
{
    Aangifte a;
    double voorbelasting = 0;
    if (Tweede_Accountant_Variant()) {
        a.rubriek1c = false;
        a.omzet[0] = heleEuros(omzet(Verkoop_Laag, p));
        a.omzet[1] = heleEuros(omzet(Inkoop_Nul, p));
        a.omzet[2] = heleEuros(omzet(Inkoop_Laag, p));
        a.omzet[3] = heleEuros(omzet(Geen, p) + omzet(Verkoop_Nul, p));
        a.btw[0] = heleEuros(verkoop(Verkoop_Laag, p));
        a.btw[1] = heleEuros(verkoop(Inkoop_Nul, p));
        a.btw[2] = heleEuros(verkoop(Inkoop_Laag, p));
        voorbelasting = inkoop(Inkoop_Nul, p) + inkoop(Verkoop_Laag, p);
    } else {
        a.omzet[0] = heleEuros(omzet(Verkoop_Hoog, p));
        a.omzet[1] = heleEuros(omzet(Verkoop_Laag, p));
        a.omzet[2] = heleEuros(omzet(Forfaitair, p));
        a.omzet[3] = heleEuros(omzet(Geen, p) + omzet(Verkoop_Nul, p));
        a.omzet[4] = heleEuros(omzet(Verkoop_Hoog_Verlegd, p));
        a.btw[0] = heleEuros(verkoop(Verkoop_Hoog, p));
        a.btw[1] = heleEuros(verkoop(Verkoop_Laag, p));
        a.btw[2] = heleEuros(verkoop(Forfaitair, p));
        a.btw[3] = heleEuros(verkoop(Verkoop_Hoog_Verlegd, p));
        voorbelasting = inkoop(Inkoop_Laag, p) + inkoop(Inkoop_Hoog, p) + inkoop(Inkoop_Nul, p) +
                        inkoop(Inkoop_Hoog_Verlegd, p);
    }
    Totalen_Berekenen(a, Locale::Afronden(voorbelasting));
    return a;
}

QString Bedrag_Tekst(double euros)
{
    return Locale::Formaat(euros, QStringLiteral("#,##0"), true);
}

QString Tekst_Rubriek_1a(const Periode& periode)
{
    QString tekst = Teksten::Tekst_Rubriek_1a;
    if (periode.van.isValid() && periode.van >= BTW::Wijziging_Hoog_Tarief())
        tekst.replace(QStringLiteral("19%"), QStringLiteral("21%"));
    return tekst;
}

QString Tekst_Rubriek_1b(const Periode& periode)
{
    QString tekst = Teksten::Tekst_Rubriek_1b;
    if (periode.van.isValid() && periode.van >= BTW::Wijziging_Laag_Tarief())
        tekst.replace(QStringLiteral("6%"), QStringLiteral("9%"));
    return tekst;
}

}  // namespace BTW_Aangifte
