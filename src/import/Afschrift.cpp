#include "import/Afschrift.h"

#include "data/Bank.h"
#include "data/Import_Bestand.h"
#include "platform/Locale.h"

#include <cmath>

namespace Import {

QString Omschrijving_Opschonen(const QString& omschrijving)
{
    return omschrijving.trimmed().left(255);
}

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

void Splitsen(QStringView regel, QChar scheiding, QList<QStringView>& velden)
{
    velden.clear();
    qsizetype begin = 0;
    for (qsizetype i; (i = regel.indexOf(scheiding, begin)) >= 0; begin = i + 1)
        velden.append(regel.mid(begin, i - begin));
    velden.append(regel.mid(begin));
}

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

double Bedrag(const QString& tekst)
{
    const std::optional<double> waarde = Importbestand::Getal(tekst);
    if (!waarde || std::fabs(*waarde) >= 1e13)
        throw Leesfout{QStringLiteral("het bedrag \"%1\" is geen bedrag").arg(tekst.trimmed())};
    return Locale::Afronden(*waarde);
}

QDate Datum_JJMMDD(const QString& tekst)
{
    bool jaarGoed = false, maandGoed = false, dagGoed = false;
    const int jaar = Deel(tekst, 1, 2).toInt(&jaarGoed);
    const int maand = Deel(tekst, 3, 2).toInt(&maandGoed);
    const int dag = Deel(tekst, 5, 2).toInt(&dagGoed);
    const QDate datum(2000 + jaar, maand, dag);
    if (!jaarGoed || !maandGoed || !dagGoed || tekst.size() < 6 || jaar < 0 || !datum.isValid())
        throw Leesfout{QStringLiteral("de datum \"%1\" is geen datum").arg(tekst)};
    return datum;
}

QString Eigen_Rekening(const QString& tekst)
{
    return QString::number(static_cast<qint64>(Bank::Bankrekening_Naar_Getal(tekst.trimmed())));
}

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
        throw Leesfout{melding.arg(teken)};
    }
}

void Bedrag_61(const QString& regel, int markPos, Afschriftregel& mutatie)
{
    const QStringView teken = Deelzicht(regel, markPos, 1);
    if (teken != QLatin1String("D") && teken != QLatin1String("C"))
        throw Leesfout{QStringLiteral("het teken \"%1\" is geen D of C").arg(teken)};
    const qsizetype n = regel.indexOf(QLatin1Char('N'), markPos);
    if (n < 0)
        throw Leesfout{QStringLiteral("het bedrag eindigt niet met een transactiesoort")};
    const double bedrag = Bedrag(Geleend(QStringView(regel).mid(markPos, n - markPos)));
    mutatie.ontvangen = teken == QLatin1String("C") ? bedrag : 0;
    mutatie.betaald = teken == QLatin1String("D") ? bedrag : 0;
}

}  // namespace Import
