#include "import/Regellezers.h"

#include "data/Bank.h"

#include <algorithm>

namespace Import {

QDate Datum_DMJ(const QString& dag, const QString& maand, const QString& jaar)
{
    const auto cijfers = [](const QString& t) {
        return !t.isEmpty() && std::all_of(t.cbegin(), t.cend(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        });
    };
    const QDate datum = cijfers(dag) && cijfers(maand) && cijfers(jaar) && jaar.size() == 4
                            ? QDate(jaar.toInt(), maand.toInt(), dag.toInt())
                            : QDate();
    if (!datum.isValid())
        throw Leesfout{QStringLiteral("de datum \"%1-%2-%3\" is geen datum").arg(dag, maand, jaar)};
    return datum;
}

void Af_Bij(const QString& teken, double bedrag, Afschriftregel& m)
{
    if (teken == QLatin1String("Af")) {
        m.betaald = bedrag;
        m.ontvangen = 0;
    } else if (teken == QLatin1String("Bij")) {
        m.ontvangen = bedrag;
        m.betaald = 0;
    } else {
        throw Leesfout{QStringLiteral("\"%1\" is geen Af of Bij").arg(teken)};
    }
}

namespace {

double tegenrekening(QString tekst)
{
    return Bank::Tegenrekening_Naar_Getal(tekst.remove(QLatin1Char('.')).trimmed());
}

template <typename Regel>
Leesresultaat regelsLezen(const QStringList& regels, Regel lees)
{
    Leesresultaat resultaat;
    qsizetype i = 0;
    try {
        for (; i < regels.size(); ++i) {
            Afschriftregel m;
            m.regel = i + 1;
            if (lees(regels.at(i), m)) {
                m.omschrijving = Omschrijving_Opschonen(m.omschrijving);
                resultaat.regels.push_back(std::move(m));
            }
        }
    } catch (const Leesfout& fout) {
        resultaat.einde = Einde::Fout;
        resultaat.regel = i + 1;
        resultaat.reden = fout.reden;
        resultaat.regels.clear();
    }
    return resultaat;
}

}  // namespace

Leesresultaat ING_Internet_Sparen(const QStringList& regels, Vrager& vrager)
{
    bool gevraagd = false;
    return regelsLezen(regels, [&](const QString& regel, Afschriftregel& m) {
        if (regel.trimmed().size() <= 1)
            return false;
        QString teken, bedrag;
        if (regel.contains(QLatin1Char(';'))) {
            QString zonder = regel;
            zonder.remove(QLatin1Char('"'));
            const QStringList velden = zonder.split(QLatin1Char(';'));
            if (velden.size() < 6)
                throw Leesfout{QStringLiteral("de regel heeft geen 6 velden")};
            m.hoofdreknr = Eigen_Rekening(QString(velden.at(0)).remove(QLatin1Char('.')));
            m.datum = Datum_DMJ(Deel(velden.at(1), 1, 2), Deel(velden.at(1), 4, 2), Deel(velden.at(1), 7, 4));
            teken = velden.at(2).trimmed();
            bedrag = velden.at(3);
            m.tegenrekening = tegenrekening(velden.at(4));
            m.omschrijving = velden.at(5).trimmed();
        } else {
            m.hoofdreknr = Eigen_Rekening(Deel(regel, 1, 12).remove(QLatin1Char('.')));
            m.datum = Datum_DMJ(Deel(regel, 14, 2), Deel(regel, 17, 2), Deel(regel, 20, 4));
            m.omschrijving = Deel(regel, 25, 246).trimmed();
            m.tegenrekening = tegenrekening(Deel(regel, 271, 12));
            teken = Deel(regel, 284, 3).trimmed();
            bedrag = Deel(regel, 287, 21);
        }
        if (!gevraagd) {
            // Asked once, for the first line's account; the rows are
            // numbered at the end, as the users know the question.
            gevraagd = true;
            vrager.Boekstuknummer(m.hoofdreknr);
        }
        Af_Bij(teken, Bedrag(bedrag), m);
        return true;
    });
}

Leesresultaat ING_CSV(const QStringList& regels, Vrager& vrager)
{
    bool gevraagd = false;
    return regelsLezen(regels, [&](const QString& regel, Afschriftregel& m) {
        if (regel.trimmed().isEmpty())
            return false;
        QStringList velden = regel.split(QLatin1String("\",\""));
        for (QString& veld : velden)
            veld.remove(QLatin1Char('"'));
        if (velden.at(0) == QLatin1String("Datum"))
            return false;
        if (velden.size() < 9)
            throw Leesfout{QStringLiteral("de regel heeft geen 9 velden")};
        const QString& datum = velden.at(0);
        m.datum = Datum_DMJ(Deel(datum, 1, 2), Deel(datum, 4, 2), Deel(datum, 7, 4));
        m.hoofdreknr = Eigen_Rekening(velden.at(2));
        if (!gevraagd) {
            gevraagd = true;
            vrager.Boekstuknummer(m.hoofdreknr);
        }
        m.omschrijving = velden.at(1).trimmed();
        QString meer = velden.at(8).trimmed();
        meer.remove(QLatin1Char('\''));
        if (!meer.isEmpty())
            m.omschrijving += QLatin1Char(' ') + meer;
        Af_Bij(velden.at(5).trimmed(), Bedrag(velden.at(6)), m);
        m.tegenrekening = Bank::Tegenrekening_Naar_Getal(velden.at(3));
        return true;
    });
}

Leesresultaat SNS_CSV(const QStringList& regels, Vrager& vrager)
{
    bool gevraagd = false;
    return regelsLezen(regels, [&](const QString& regel, Afschriftregel& m) {
        // The quotes go before the split: a quoted comma splits the field.
        QString zonder = regel;
        zonder.remove(QLatin1Char('"'));
        if (zonder.trimmed().isEmpty())
            return false;
        const QStringList velden = zonder.split(QLatin1Char(','));
        if (velden.size() < 18)
            throw Leesfout{QStringLiteral("de regel heeft geen 18 velden")};
        m.hoofdreknr = Eigen_Rekening(velden.at(1));
        const QString& datum = velden.at(11);
        m.datum = Datum_DMJ(Deel(datum, 1, 2), Deel(datum, 4, 2), Deel(datum, 7, 4));
        if (!gevraagd) {
            // Asked once, for the first line's account; the rows are
            // numbered at the end, as the users know the question.
            gevraagd = true;
            vrager.Boekstuknummer(m.hoofdreknr);
        }
        m.omschrijving = velden.at(3).trimmed();
        QString meer = velden.at(17).trimmed();
        meer.remove(QLatin1Char('\''));
        if (!meer.isEmpty())
            m.omschrijving += QLatin1Char(' ') + meer;
        const double bedrag = Bedrag(velden.at(10));
        m.betaald = bedrag < 0 ? -bedrag : 0;
        m.ontvangen = bedrag < 0 ? 0 : bedrag;
        m.tegenrekening = Bank::Tegenrekening_Naar_Getal(velden.at(15));
        return true;
    });
}

}  // namespace Import
