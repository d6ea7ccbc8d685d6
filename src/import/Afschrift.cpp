/*
 * Shared helpers for the statement readers: 1-based slicing of fixed-position lines, splitting a
 * line into borrowed views, and parsing amounts, yymmdd dates, D/C marks and own account numbers.
 * Each check that fails throws a Leesfout with a Dutch reason that quotes the field as the file
 * wrote it. Views from Deelzicht, Splitsen and Geleend point into the caller's line and are valid
 * only while that line lives.
 */
#include "import/Afschrift.h"

#include "core/Data.h"
#include "data/Bank.h"
#include "data/Import_Bestand.h"
#include "platform/Locale.h"

#include <QRegularExpression>

#include <cmath>

namespace Import {

QString Omschrijving_Opschonen(const QString& omschrijving)
{
    return Importbestand::Zonder_Stuurtekens(omschrijving).trimmed().left(255);
}

// More lines read wins; on a tie, the reader that recognised its stopping line wins, so (10,
// herkend) beats (10, not herkend).
bool Verder(const Leesresultaat& a, const Leesresultaat& b)
{
    return a.gelezen > b.gelezen || (a.gelezen == b.gelezen && a.herkend && !b.herkend);
}

// Positions count from 1 and mid cuts at the end: "ABCDE", van 4, lengte 5 gives "DE"; van 0 or
// past the end gives an empty string.
QString Deel(const QString& regel, int van, int lengte)
{
    if (van < 1 || lengte <= 0 || van > regel.size())
        return {};
    return regel.mid(van - 1, lengte);
}

QStringView Deelzicht(QStringView regel, int van, int lengte)
{
    if (van < 1 || lengte <= 0 || van > regel.size())
        return {};
    return regel.mid(van - 1, lengte);
}

// Empty fields are kept: "a;;b" gives "a", "", "b", a trailing separator gives an empty last
// field, and an empty line gives one empty field.
void Splitsen(QStringView regel, QChar scheiding, QList<QStringView>& velden)
{
    velden.clear();
    qsizetype begin = 0;
    for (qsizetype i; (i = regel.indexOf(scheiding, begin)) >= 0; begin = i + 1)
        velden.append(regel.mid(begin, i - begin));
    velden.append(regel.mid(begin));
}

// fromRawData points at the view's characters instead of holding its own copy.
QString Geleend(QStringView tekst)
{
    return QString::fromRawData(tekst.data(), tekst.size());
}

QString Vanaf(const QString& regel, int van)
{
    if (van < 1 || van > regel.size())
        return {};
    return regel.mid(van - 1);
}

// "12.34.56" is checked as "123456", while an empty group as in "1..2" is refused; text that holds
// a comma is passed to Importbestand::Getal unchanged.
bool Is_Numeriek(const QString& tekst)
{
    QString t = tekst.trimmed();
    if (t.isEmpty())
        return false;
    // Digit groups with points (12.34.56.789) count as one number.
    if (t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char(','))) {
        for (const QString& groep : t.split(QLatin1Char('.'))) {
            if (groep.isEmpty())
                return false;
        }
        t.remove(QLatin1Char('.'));
    }
    return Importbestand::Getal(t).has_value();
}

double Bedrag(const QString& tekst, QStringView veld)
{
    const std::optional<double> waarde = Importbestand::Bedrag(tekst);
    if (!waarde)
        throw Leesfout{Importbestand::Bedrag_Reden(QStringLiteral("het bedrag"), tekst, veld.isNull() ? tekst : veld)};
    // The reason quotes veld when given, else tekst; the parsed value is rounded with
    // Locale::Afronden.
    return Locale::Afronden(*waarde);
}

// "090315" gives year 2000 + 9, month 3, day 15. Every check is combined into one condition, so
// any bad part gives the same reason; the QDate built from failed parts is only ever checked,
// never returned.
QDate Datum_JJMMDD(const QString& tekst, QStringView veld)
{
    bool jaarGoed = false, maandGoed = false, dagGoed = false;
    const int jaar = Deel(tekst, 1, 2).toInt(&jaarGoed);
    const int maand = Deel(tekst, 3, 2).toInt(&maandGoed);
    const int dag = Deel(tekst, 5, 2).toInt(&dagGoed);
    const QDate datum(2000 + jaar, maand, dag);
    if (!jaarGoed || !maandGoed || !dagGoed || tekst.size() < 6 || jaar < 0 || !datum.isValid())
        throw Leesfout{QStringLiteral("de datum \"%1\" is geen datum")
                           .arg(Importbestand::Citaat(veld.isNull() ? QStringView(tekst) : veld))};
    return datum;
}

QString Minteken_Reden(const QString& rekening)
{
    return QStringLiteral("de eigen rekening \"%1\" heeft een minteken; een rekeningnummer is nooit negatief")
        .arg(Importbestand::Citaat(rekening.trimmed()));
}

// A text that is no number gives nullopt to the caller; a number with a minus or out of range
// throws.
std::optional<QString> Eigen_Rekening_Of_Geen(const QString& tekst)
{
    const QString rekening = tekst.trimmed();
    const std::optional<double> getal = Bank::Bankrekening_Lezen(rekening);
    if (!getal)
        return std::nullopt;
    // An account number has no sign: "-123" is a damaged field, not the
    // account 123 nor an account of its own.
    if (Bank::Bankrekening_Getaltekst(rekening).trimmed().startsWith(QLatin1Char('-')))
        throw Leesfout{Minteken_Reden(rekening)};
    // Beyond 15 digits a double no longer tells every account apart, and
    // beyond 19 it does not fit the whole number at all.
    if (!std::isfinite(*getal) || std::fabs(*getal) >= 1e15 || std::trunc(*getal) != *getal)
        throw Leesfout{QStringLiteral("de eigen rekening \"%1\" is geen rekeningnummer van ten hoogste 15 cijfers")
                           .arg(Importbestand::Citaat(rekening))};
    // Written as plain digits, without leading zeros or separators.
    return QString::number(static_cast<qint64>(*getal));
}

// The control character check runs before the number check, so a control character gets its own
// reason rather than "geen rekeningnummer".
QString Eigen_Rekening(const QString& tekst)
{
    const QString rekening = tekst.trimmed();
    // A file without an account in the field keeps the account 0 it always
    // had; a field that holds something must be an account.
    if (rekening.isEmpty())
        return QStringLiteral("0");
    if (const std::optional<QString> stuurteken =
            Importbestand::Tekstveld_Controleren(rekening, QStringLiteral("de eigen rekening")))
        throw Leesfout{*stuurteken};
    if (const std::optional<QString> getal = Eigen_Rekening_Of_Geen(rekening))
        return *getal;
    throw Leesfout{
        QStringLiteral("de eigen rekening \"%1\" is geen rekeningnummer").arg(Importbestand::Citaat(rekening))};
}

// "1.234" followed by "56" matches, as does "1" followed by "234.56"; "12.50" fails heel, so an
// amount written with a decimal point is never taken as cut.
bool Door_Komma_Gesneden(QStringView bedrag, QStringView volgend)
{
    static const QRegularExpression heel(QStringLiteral("^[+-]?(\\d+|\\d{1,3}(\\.\\d{3})+)$"));
    static const QRegularExpression rest(QStringLiteral("^(\\d{1,2}|\\d{3}(\\.\\d+)?)$"));
    return heel.match(bedrag.trimmed()).hasMatch() && rest.match(volgend.trimmed()).hasMatch();
}

QString Reden_Gesneden(const QString& wat, QStringView bedrag, QStringView volgend)
{
    const QString samen = bedrag.trimmed().toString() + QLatin1Char(',') + volgend.trimmed().toString();
    return QStringLiteral("%1 \"%2\" bevat een komma, die in dit bestand velden scheidt")
        .arg(wat, Importbestand::Citaat(samen));
}

// Only a leading sign after trimming is refused; the amount parser judges the rest.
void Zonder_Teken(QStringView veld, QLatin1String af, QLatin1String bij)
{
    const QStringView t = veld.trimmed();
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')))
        throw Leesfout{QStringLiteral("het bedrag \"%1\" heeft een teken; af of bij staat in %2 of %3")
                           .arg(Importbestand::Citaat(t), af, bij)};
}

// Control characters become blanks before the minus check, so one in front cannot hide the minus
// once the text is trimmed.
QString Eigen_Giro(const QString& tekst)
{
    // A control character counts as a blank here, as it is stored.
    const QString rekening = Importbestand::Zonder_Stuurtekens(tekst).trimmed();
    if (rekening.startsWith(QLatin1Char('-')))
        throw Leesfout{Minteken_Reden(rekening)};
    return Data::Girorekening(rekening);
}

// The mark must equal af or bij exactly; the other amount is set to 0 so the line holds only one
// direction.
void Af_Of_Bij(QStringView teken, QLatin1String af, QLatin1String bij, double bedrag, Afschriftregel& m,
               const QString& melding)
{
    if (teken == af) {
        m.betaald = bedrag;
        m.ontvangen = 0;
    } else if (teken == bij) {
        m.ontvangen = bedrag;
        m.betaald = 0;
    } else {
        throw Leesfout{melding.arg(Importbestand::Citaat(teken))};
    }
}

// markPos counts from 1, so index markPos is the character after the mark: in
// "0903150315D12,50NTRF" the D stands at 11, the N at index 16, and the amount view is "12,50".
void Bedrag_61(const QString& regel, int markPos, Afschriftregel& mutatie)
{
    const QStringView teken = Deelzicht(regel, markPos, 1);
    if (teken != QLatin1String("D") && teken != QLatin1String("C"))
        throw Leesfout{QStringLiteral("het teken \"%1\" is geen D of C").arg(teken)};
    const qsizetype n = regel.indexOf(QLatin1Char('N'), markPos);
    if (n < 0)
        throw Leesfout{QStringLiteral("het bedrag eindigt niet met een transactiesoort")};
    const QStringView veld = QStringView(regel).mid(markPos, n - markPos);
    // D or C gives the direction; the amount itself has no sign.
    Zonder_Teken(veld);
    // The view borrows regel, which outlives this call.
    const double bedrag = Bedrag(Geleend(veld));
    mutatie.ontvangen = teken == QLatin1String("C") ? bedrag : 0;
    mutatie.betaald = teken == QLatin1String("D") ? bedrag : 0;
}

}  // namespace Import
