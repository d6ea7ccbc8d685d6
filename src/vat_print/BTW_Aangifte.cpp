#include "vat_print/BTW_Aangifte.h"

#include "core/Init.h"
#include "core/Teksten.h"
#include "data/BTW.h"
#include "platform/Locale.h"

#include <QSqlQuery>

#include <QStringList>
#include <QVariantList>

#include <cmath>
#include <map>
#include <utility>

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

// The partial sums of every journal and code of one period, read in one
// grouped pass over the index on journal, code and date that also holds the
// account and the amounts of the lines. The turnover without VAT counts only lines
// booked on a revenue account (four digits beginning with 8), so each group
// also carries its sums over those lines alone.
class Periodesommen {
public:
    // The administration's code of each fixed category (the first one),
    // read once; a category without a code that is a number has none.
    static std::map<int, int> Codes()
    {
        std::map<int, int> codes;
        QSqlQuery query = Init::Database_Administratie.uitvoeren(
            QStringLiteral("SELECT BTWCode_TALLO, BTWCode FROM tblBTW WHERE Klantnr = ? "
                           "AND BTWCode_TALLO IN (0, 1, 2, 3, 4, 6, 7, 9, 10, 11) ORDER BY BTWId"),
            {Init::Klantnr});
        std::map<int, bool> gezien;
        while (query.next()) {
            const int categorie = query.value(0).toInt();
            if (gezien[categorie])
                continue;
            gezien[categorie] = true;
            // As BTW::BTWCode_Van_Vaste_Code: an empty code reads as "99".
            QString tekst = query.value(1).toString();
            if (tekst.trimmed().isEmpty())
                tekst = BTW::Geen_BTWCode;
            bool geheel = false;
            const int code = tekst.trimmed().toInt(&geheel);
            // The line's code is a number: a code that is not one matches no line.
            if (geheel)
                codes[categorie] = code;
        }
        return codes;
    }

    // The sums of the given journals and codes in the period; none for an
    // invalid period.
    Periodesommen(const Periode& periode, const QStringList& boeken, const std::map<int, int>& codes)
        : codes_(codes)
    {
        if (!periode.van.isValid() || !periode.tot.isValid() || boeken.isEmpty() || codes.empty())
            return;
        QVariantList waarden{Init::Klantnr};
        QStringList boekPlaatsen;
        for (const QString& boek : boeken) {
            boekPlaatsen << QStringLiteral("?");
            waarden << boek;
        }
        waarden << iso(periode.van) << iso(periode.tot);
        QStringList codePlaatsen;
        for (const auto& [categorie, code] : codes) {
            codePlaatsen << QStringLiteral("?");
            waarden << code;
        }
        static const QString omzetRekening = QStringLiteral("Grootboekrekening BETWEEN 8000 AND 8999 AND ");
        const QString ontvangenExcl = QStringLiteral(
            "SUM(CASE WHEN %1BedragInclBTW <> 0 THEN BedragInclBTW - IFNULL(BTWBedrag, 0) ELSE 0 END), ");
        const QString betaaldPositief = QStringLiteral(
            "SUM(CASE WHEN %1BedragInclBTWUitgave > 0 THEN BedragInclBTWUitgave - IFNULL(BTWBedrag, 0) ELSE 0 END), ");
        const QString betaaldNegatief = QStringLiteral(
            "SUM(CASE WHEN %1BedragInclBTWUitgave < 0 THEN BedragInclBTWUitgave - IFNULL(BTWBedrag, 0) ELSE 0 END), ");
        const QString sql =
            QStringLiteral("SELECT Dagboektype, BTWCode, ") + ontvangenExcl.arg(QString()) +
            betaaldPositief.arg(QString()) + betaaldNegatief.arg(QString()) +
            QStringLiteral("SUM(CASE WHEN BedragInclBTW <> 0 THEN IFNULL(BTWBedrag, 0) ELSE 0 END), "
                           "SUM(CASE WHEN BedragInclBTWUitgave <> 0 THEN IFNULL(BTWBedrag, 0) ELSE 0 END), ") +
            ontvangenExcl.arg(omzetRekening) + betaaldPositief.arg(omzetRekening) +
            betaaldNegatief.arg(omzetRekening).chopped(2) +
            QStringLiteral(" FROM tblKop WHERE Klantnr = ? AND Dagboektype IN (%1) AND Datum >= ? AND Datum < ? "
                           "AND BTWCode IN (%2) GROUP BY Dagboektype, BTWCode")
                .arg(boekPlaatsen.join(QLatin1Char(',')), codePlaatsen.join(QLatin1Char(',')));
        QSqlQuery query = Init::Database_Administratie.uitvoeren(sql, waarden);
        while (query.next()) {
            Groep& g = groepen_[{query.value(0).toString().toUpper(), query.value(1).toInt()}];
            g.alle = {query.value(2).toDouble(), query.value(3).toDouble(), query.value(4).toDouble(),
                      query.value(5).toDouble(), query.value(6).toDouble()};
            g.omzetRekening = {query.value(7).toDouble(), query.value(8).toDouble(), query.value(9).toDouble(), 0, 0};
        }
    }

    // omzetRekening: only lines booked on a revenue account.
    Deelsommen sommen(int vasteCode, const QString& dagboektype, bool omzetRekening) const
    {
        const auto code = codes_.find(vasteCode);
        if (code == codes_.end())
            return {};
        const auto groep = groepen_.find({dagboektype.toUpper(), code->second});
        if (groep == groepen_.end())
            return {};
        return omzetRekening ? groep->second.omzetRekening : groep->second.alle;
    }

private:
    struct Groep {
        Deelsommen alle;
        Deelsommen omzetRekening;
    };
    std::map<int, int> codes_;
    std::map<std::pair<QString, int>, Groep> groepen_;
};

bool isGeldboek(const QString& dagboektype)
{
    return dagboektype == QLatin1String("K") || dagboektype == QLatin1String("B") || dagboektype == QLatin1String("G");
}

double omzetPerCode(const Periodesommen& p, int vasteCode, const QString& dagboektype)
{
    const Deelsommen s = p.sommen(vasteCode, dagboektype, vasteCode == Geen);
    if (Tweede_Accountant_Variant())
        return Locale::Afronden(s.ontvangenExcl);
    // A payment always lowers the turnover: a positive one by its amount
    // less VAT, a negative one by adding its (negative) amount less VAT.
    return Locale::Afronden(s.ontvangenExcl - s.betaaldPositiefExcl + s.betaaldNegatiefExcl);
}

double verkoopPerCode(const Periodesommen& p, int vasteCode, const QString& dagboektype)
{
    if (dagboektype == QLatin1String("V"))
        return Locale::Afronden(p.sommen(vasteCode, dagboektype, false).btwOntvangen);
    if (!isGeldboek(dagboektype))
        return 0;
    const Deelsommen s = p.sommen(vasteCode, dagboektype, false);
    if (Tweede_Accountant_Variant())
        return Locale::Afronden(s.btwOntvangen);
    return Locale::Afronden(s.btwOntvangen - s.btwBetaald);
}

double inkoopPerCode(const Periodesommen& p, int vasteCode, const QString& dagboektype)
{
    if (dagboektype == QLatin1String("I"))
        return Locale::Afronden(p.sommen(vasteCode, dagboektype, false).btwOntvangen);
    if (!isGeldboek(dagboektype))
        return 0;
    const Deelsommen s = p.sommen(vasteCode, dagboektype, false);
    if (Tweede_Accountant_Variant())
        return Locale::Afronden(s.btwBetaald);
    return Locale::Afronden(s.btwBetaald - s.btwOntvangen);
}

// The sums of one code of one journal on their own.
Periodesommen eenCode(int vasteCode, const QString& dagboektype, const Periode& periode)
{
    std::map<int, int> codes = Periodesommen::Codes();
    const auto code = codes.find(vasteCode);
    if (code == codes.end())
        return Periodesommen(periode, {}, {});
    return Periodesommen(periode, {dagboektype}, {*code});
}

const char* const verkoopboeken[] = {"V", "K", "B", "G"};
const char* const inkoopboeken[] = {"I", "K", "B", "G"};

double omzet(const Periodesommen& p, int vasteCode)
{
    double som = 0;
    for (const char* boek : verkoopboeken)
        som += omzetPerCode(p, vasteCode, QLatin1String(boek));
    return som;
}

double verkoop(const Periodesommen& p, int vasteCode)
{
    double som = 0;
    for (const char* boek : verkoopboeken)
        som += verkoopPerCode(p, vasteCode, QLatin1String(boek));
    return som;
}

double inkoop(const Periodesommen& p, int vasteCode)
{
    double som = 0;
    for (const char* boek : inkoopboeken)
        som += inkoopPerCode(p, vasteCode, QLatin1String(boek));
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
    return omzetPerCode(eenCode(vasteCode, dagboektype, periode), vasteCode, dagboektype);
}

double BTW_Verkoop_Per_Code(int vasteCode, const QString& dagboektype, const Periode& periode)
{
    if (dagboektype != QLatin1String("V") && !isGeldboek(dagboektype))
        return 0;
    return verkoopPerCode(eenCode(vasteCode, dagboektype, periode), vasteCode, dagboektype);
}

double BTW_Inkoop_Per_Code(int vasteCode, const QString& dagboektype, const Periode& periode)
{
    if (dagboektype != QLatin1String("I") && !isGeldboek(dagboektype))
        return 0;
    return inkoopPerCode(eenCode(vasteCode, dagboektype, periode), vasteCode, dagboektype);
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
    const Periodesommen s(p, {QStringLiteral("V"), QStringLiteral("I"), QStringLiteral("K"), QStringLiteral("B"),
                              QStringLiteral("G")},
                          Periodesommen::Codes());
    if (Tweede_Accountant_Variant()) {
        a.rubriek1c = false;
        a.omzet[0] = heleEuros(omzet(s, Verkoop_Laag));
        a.omzet[1] = heleEuros(omzet(s, Inkoop_Nul));
        a.omzet[2] = heleEuros(omzet(s, Inkoop_Laag));
        a.omzet[3] = heleEuros(omzet(s, Geen) + omzet(s, Verkoop_Nul));
        a.btw[0] = heleEuros(verkoop(s, Verkoop_Laag));
        a.btw[1] = heleEuros(verkoop(s, Inkoop_Nul));
        a.btw[2] = heleEuros(verkoop(s, Inkoop_Laag));
        voorbelasting = inkoop(s, Inkoop_Nul) + inkoop(s, Verkoop_Laag);
    } else {
        a.omzet[0] = heleEuros(omzet(s, Verkoop_Hoog));
        a.omzet[1] = heleEuros(omzet(s, Verkoop_Laag));
        a.omzet[2] = heleEuros(omzet(s, Forfaitair));
        a.omzet[3] = heleEuros(omzet(s, Geen) + omzet(s, Verkoop_Nul));
        a.omzet[4] = heleEuros(omzet(s, Verkoop_Hoog_Verlegd));
        a.btw[0] = heleEuros(verkoop(s, Verkoop_Hoog));
        a.btw[1] = heleEuros(verkoop(s, Verkoop_Laag));
        a.btw[2] = heleEuros(verkoop(s, Forfaitair));
        a.btw[3] = heleEuros(verkoop(s, Verkoop_Hoog_Verlegd));
        voorbelasting = inkoop(s, Inkoop_Laag) + inkoop(s, Inkoop_Hoog) + inkoop(s, Inkoop_Nul) +
                        inkoop(s, Inkoop_Hoog_Verlegd);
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
