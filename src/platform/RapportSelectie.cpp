/*
 * Translates a report's selection text into an SQL condition with placeholders and bound values.
 * lezen splits the text into tokens that carry 1-based positions. Lezer reads those tokens as
 * comparisons joined by AND and builds SQL only from quoted, checked names, a fixed set of
 * operators and "?" marks. Selectie_Vertalen turns any Fout thrown along the way into the result's
 * error text.
 */
#include "platform/RapportSelectie.h"

#include <QDate>
#include <QList>
#include <QRegularExpression>

namespace Rapport {

bool Is_Naam(const QString& naam)
{
    // ASCII only, so a name with accented letters is refused.
    static const QRegularExpression patroon(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return patroon.match(naam).hasMatch();
}

QString Sql_Naam(const QString& naam)
{
    // Nothing inside the name is escaped; this relies on Is_Naam having passed it.
    return QLatin1Char('"') + naam + QLatin1Char('"');
}

namespace {

enum class Soort { Veld, Getal, Tekst, Woord, Operator, Haakje_Open, Haakje_Sluiten, Komma, Einde };

struct Teken {
    Soort soort = Soort::Einde;
    QString tekst;    // the field "tabel.kolom", the number, the text's content, the word or operator
    qsizetype positie = 0;  // 1-based, for the message
};

class Fout {
public:
    Fout(QString tekst, qsizetype positie) : tekst_(std::move(tekst)), positie_(positie) {}
    QString melding() const
    {
        // The position is appended only when it is positive.
        return positie_ > 0 ? QStringLiteral("%1 (bij teken %2)").arg(tekst_).arg(positie_) : tekst_;
    }

private:
    QString tekst_;
    qsizetype positie_;
};

// Each token records the 1-based position of its first character. The closing Einde token sits one
// past the end, so errors at the end point just after the text.
QList<Teken> lezen(const QString& s)
{
    QList<Teken> tekens;
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        const QChar c = s.at(i);
        const qsizetype begin = i + 1;
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('{')) {
            // The field runs to the first }. Its content must be exactly two names joined by one
            // dot, e.g. tblKop.Datum.
            const qsizetype eind = s.indexOf(QLatin1Char('}'), i);
            if (eind < 0)
                throw Fout(QStringLiteral("het veld is niet afgesloten met }"), begin);
            const QString binnen = s.mid(i + 1, eind - i - 1);
            const QStringList delen = binnen.split(QLatin1Char('.'));
            if (delen.size() != 2 || !Is_Naam(delen.at(0)) || !Is_Naam(delen.at(1)))
                throw Fout(QStringLiteral("{%1} is geen veld van de vorm {tabel.kolom}").arg(binnen), begin);
            tekens << Teken{Soort::Veld, binnen, begin};
            i = eind + 1;
        } else if (c.isDigit() || (c == QLatin1Char('-') && i + 1 < n && s.at(i + 1).isDigit())) {
            qsizetype j = i + 1;
            while (j < n && s.at(j).isDigit())
                ++j;
            if (j + 1 < n && s.at(j) == QLatin1Char('.') && s.at(j + 1).isDigit()) {
                j += 2;
                while (j < n && s.at(j).isDigit())
                    ++j;
            }
            tekens << Teken{Soort::Getal, s.mid(i, j - i), begin};
            i = j;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            QString inhoud;
            qsizetype j = i + 1;
            for (;;) {
                if (j >= n)
                    throw Fout(QStringLiteral("de tekst is niet afgesloten"), begin);
                // The text ends at the quote that opened it. A doubled quote stands for one, so
                // 'it''s' reads as it's.
                if (s.at(j) == c) {
                    if (j + 1 < n && s.at(j + 1) == c) {
                        inhoud += c;
                        j += 2;
                        continue;
                    }
                    break;
                }
                inhoud += s.at(j++);
            }
            tekens << Teken{Soort::Tekst, inhoud, begin};
            i = j + 1;
        } else if (c.isLetter()) {
            qsizetype j = i;
            while (j < n && (s.at(j).isLetterOrNumber() || s.at(j) == QLatin1Char('_')))
                ++j;
            tekens << Teken{Soort::Woord, s.mid(i, j - i), begin};
            i = j;
        } else if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('=')) {
            // Two characters are taken only for <=, <> and >=. A = always stands alone, so every
            // operator is one of the six in the grammar.
            QString op(c);
            if (i + 1 < n && c != QLatin1Char('=') &&
                (s.at(i + 1) == QLatin1Char('=') || (c == QLatin1Char('<') && s.at(i + 1) == QLatin1Char('>'))))
                op += s.at(i + 1);
            tekens << Teken{Soort::Operator, op, begin};
            i += op.size();
        } else if (c == QLatin1Char('(')) {
            tekens << Teken{Soort::Haakje_Open, QStringLiteral("("), begin};
            ++i;
        } else if (c == QLatin1Char(')')) {
            tekens << Teken{Soort::Haakje_Sluiten, QStringLiteral(")"), begin};
            ++i;
        } else if (c == QLatin1Char(',')) {
            tekens << Teken{Soort::Komma, QStringLiteral(","), begin};
            ++i;
        } else {
            throw Fout(QStringLiteral("het teken %1 hoort niet in een selectie").arg(c), begin);
        }
    }
    tekens << Teken{Soort::Einde, QString(), n + 1};
    return tekens;
}

bool isWoord(const Teken& t, const char* woord)
{
    return t.soort == Soort::Woord && t.tekst.compare(QLatin1String(woord), Qt::CaseInsensitive) == 0;
}

QString veldSql(const QString& veld)
{
    // The field text passed the check in lezen, so it always has exactly two parts.
    const QStringList delen = veld.split(QLatin1Char('.'));
    return Sql_Naam(delen.at(0)) + QLatin1Char('.') + Sql_Naam(delen.at(1));
}

class Lezer {
public:
    explicit Lezer(QList<Teken> tekens) : tekens_(std::move(tekens)) {}

    Sql_Selectie selectie()
    {
        Sql_Selectie uit;
        // Only Einde gives an empty condition with no values. Otherwise comparisons must be
        // separated by AND up to Einde.
        if (huidig().soort == Soort::Einde)
            return uit;
        QStringList delen;
        for (;;) {
            delen << vergelijking(uit.waarden);
            if (huidig().soort == Soort::Einde)
                break;
            if (!isWoord(huidig(), "AND"))
                throw Fout(QStringLiteral("AND verwacht in plaats van %1").arg(beschrijving(huidig())),
                           huidig().positie);
            ++pos_;
        }
        uit.sql = delen.join(QStringLiteral(" AND "));
        return uit;
    }

private:
    enum class Veldsoort { Gewoon, Maand, Jaar };

    const Teken& huidig() const { return tekens_.at(pos_); }

    static QString beschrijving(const Teken& t)
    {
        switch (t.soort) {
        case Soort::Einde: return QStringLiteral("het einde van de selectie");
        case Soort::Tekst: return QStringLiteral("een tekst");
        case Soort::Veld: return QLatin1Char('{') + t.tekst + QLatin1Char('}');
        default: return QLatin1Char('"') + t.tekst + QLatin1Char('"');
        }
    }

    // Returns the matched token and moves past it. The reference stays valid because tekens_ never
    // changes while reading.
    const Teken& verwacht(Soort soort, const char* wat)
    {
        if (huidig().soort != soort)
            throw Fout(QStringLiteral("%1 verwacht in plaats van %2").arg(QLatin1String(wat), beschrijving(huidig())),
                       huidig().positie);
        return tekens_.at(pos_++);
    }

    QString vergelijking(QVariantList& waarden)
    {
        // The field side.
        Veldsoort veldsoort = Veldsoort::Gewoon;
        QString links;
        if (isWoord(huidig(), "Month") || isWoord(huidig(), "Year")) {
            veldsoort = isWoord(huidig(), "Month") ? Veldsoort::Maand : Veldsoort::Jaar;
            ++pos_;
            verwacht(Soort::Haakje_Open, "(");
            const QString veld = veldSql(verwacht(Soort::Veld, "een veld {tabel.kolom}").tekst);
            verwacht(Soort::Haakje_Sluiten, ")");
            // Month({t.c}) becomes CAST(strftime('%m', "t"."c") AS INTEGER), so it compares as a
            // number with the bound value; Year uses %Y.
            links = QStringLiteral("CAST(strftime('%1', %2) AS INTEGER)")
                        .arg(veldsoort == Veldsoort::Maand ? QStringLiteral("%m") : QStringLiteral("%Y"), veld);
        } else {
            links = veldSql(verwacht(Soort::Veld, "een veld {tabel.kolom}").tekst);
        }

        const QString op = verwacht(Soort::Operator, "=, <>, <, <=, > of >=").tekst;

        // The value side.
        const Teken waarde = huidig();
        if (veldsoort != Veldsoort::Gewoon) {
            // 3 passes here, but 3.0 or "3" is refused.
            if (waarde.soort != Soort::Getal || waarde.tekst.contains(QLatin1Char('.')))
                throw Fout(QStringLiteral("Month() en Year() vragen een geheel getal in plaats van %1")
                               .arg(beschrijving(waarde)),
                           waarde.positie);
            ++pos_;
            waarden << waarde.tekst.toLongLong();
        } else if (waarde.soort == Soort::Getal) {
            ++pos_;
            // Numbers with a dot are bound as doubles, all others as 64-bit integers.
            if (waarde.tekst.contains(QLatin1Char('.')))
                waarden << waarde.tekst.toDouble();
            else
                waarden << waarde.tekst.toLongLong();
        } else if (waarde.soort == Soort::Tekst) {
            ++pos_;
            waarden << waarde.tekst;
        } else if (isWoord(waarde, "Date")) {
            ++pos_;
            verwacht(Soort::Haakje_Open, "(");
            int delen[3] = {0, 0, 0};
            for (int k = 0; k < 3; ++k) {
                if (k > 0)
                    verwacht(Soort::Komma, ",");
                const Teken& getal = verwacht(Soort::Getal, "een geheel getal");
                bool ok = false;
                // A number with a decimal part, like 2026.5, fails toInt and is refused.
                delen[k] = getal.tekst.toInt(&ok);
                if (!ok)
                    throw Fout(QStringLiteral("%1 is geen geheel getal").arg(getal.tekst), getal.positie);
            }
            verwacht(Soort::Haakje_Sluiten, ")");
            const QDate datum(delen[0], delen[1], delen[2]);
            // QDate rejects days that do not exist, e.g. Date(2026, 2, 30). A valid date is bound
            // as yyyy-MM-dd text.
            if (!datum.isValid())
                throw Fout(QStringLiteral("Date(%1, %2, %3) is geen bestaande datum").arg(delen[0]).arg(delen[1]).arg(delen[2]),
                           waarde.positie);
            waarden << datum.toString(QStringLiteral("yyyy-MM-dd"));
        } else {
            throw Fout(QStringLiteral("een getal, tekst of Date(jaar, maand, dag) verwacht in plaats van %1")
                           .arg(beschrijving(waarde)),
                       waarde.positie);
        }
        // Only the field, the checked operator and a placeholder enter the SQL, e.g.
        // "tblKop"."Datum" <= ?. The values go into waarden in the same order.
        return links + QLatin1Char(' ') + op + QStringLiteral(" ?");
    }

    QList<Teken> tekens_;
    qsizetype pos_ = 0;
};

}  // namespace

Sql_Selectie Selectie_Vertalen(const QString& selectie)
{
    try {
        return Lezer(lezen(selectie)).selectie();
    } catch (const Fout& fout) {
        // A failure returns a fresh result, so no SQL or values read before the error remain.
        Sql_Selectie uit;
        uit.fout = fout.melding();
        return uit;
    }
}

}  // namespace Rapport
