#include "import/Regellezers.h"

#include "data/Bank.h"
#include "data/Import_Bestand.h"

#include <algorithm>
#include <optional>

namespace Import {

QDate Datum_DMJ(QStringView dag, QStringView maand, QStringView jaar, QStringView veld)
{
    const auto cijfers = [](QStringView t) {
        return !t.isEmpty() && std::all_of(t.cbegin(), t.cend(), [](QChar c) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9');
        });
    };
    const QDate datum = cijfers(dag) && cijfers(maand) && cijfers(jaar) && jaar.size() == 4
                            ? QDate(jaar.toInt(), maand.toInt(), dag.toInt())
                            : QDate();
    if (!datum.isValid())
        throw Leesfout{QStringLiteral("de datum \"%1\" is geen datum").arg(Importbestand::Citaat(veld))};
    return datum;
}

// The mark gives the direction, so the amount has no sign of its own.
void Af_Bij(const QString& teken, const QString& bedrag, Afschriftregel& m)
{
    Zonder_Teken(bedrag, QLatin1String("Af"), QLatin1String("Bij"));
    Af_Of_Bij(teken, QLatin1String("Af"), QLatin1String("Bij"), Bedrag(bedrag), m,
              QStringLiteral("\"%1\" is geen Af of Bij"));
}

namespace {

// A description and its continuation field, whose single quotes go.
QString omschrijvingMetMeer(const QString& omschrijving, const QString& vervolg)
{
    QString uit = omschrijving.trimmed();
    QString meer = vervolg.trimmed();
    meer.remove(QLatin1Char('\''));
    if (!meer.isEmpty())
        uit += QLatin1Char(' ') + meer;
    return uit;
}

double tegenrekening(QString tekst)
{
    return Bank::Tegenrekening_Naar_Getal(tekst.remove(QLatin1Char('.')).trimmed());
}

// Every data line one mutation. lees(regel, m, herkend) reads a line into
// m, or returns false for a line that is no mutation; it sets herkend once
// the line has shown the layout's fields, which tells how far a reader got
// on a line it cannot read.
template <typename Regel>
Leesresultaat regelsLezen(const QStringList& regels, Regel lees)
{
    Leesresultaat resultaat;
    // One mutation a line at most: room for them at once.
    resultaat.regels.reserve(std::size_t(regels.size()));
    qsizetype i = 0;
    bool herkend = false;
    try {
        for (; i < regels.size(); ++i) {
            Afschriftregel m;
            m.regel = i + 1;
            herkend = false;
            if (lees(regels.at(i), m, herkend)) {
                m.omschrijving = Omschrijving_Opschonen(m.omschrijving);
                resultaat.regels.push_back(std::move(m));
            }
        }
    } catch (const Leesfout& fout) {
        resultaat.einde = Einde::Fout;
        resultaat.regel = i + 1;
        resultaat.reden = fout.reden;
        resultaat.gelezen = qint64(resultaat.regels.size());
        resultaat.herkend = herkend;
        resultaat.regels.clear();
    }
    return resultaat;
}

}  // namespace

Leesresultaat ING_Internet_Sparen(const QStringList& regels, Vrager& vrager)
{
    bool gevraagd = false;
    return regelsLezen(regels, [&](const QString& regel, Afschriftregel& m, bool& herkend) {
        if (regel.trimmed().size() <= 1)
            return false;
        QString teken, bedrag;
        if (regel.contains(QLatin1Char(';'))) {
            QString zonder = regel;
            zonder.remove(QLatin1Char('"'));
            const QStringList velden = zonder.split(QLatin1Char(';'));
            if (velden.size() < 6)
                throw Leesfout{QStringLiteral("de regel heeft geen 6 velden")};
            herkend = true;
            m.hoofdreknr = Eigen_Rekening(QString(velden.at(0)).remove(QLatin1Char('.')));
            const QString& datum = velden.at(1);
            m.datum = Datum_DMJ(Deel(datum, 1, 2), Deel(datum, 4, 2), Deel(datum, 7, 4), datum);
            teken = velden.at(2).trimmed();
            bedrag = velden.at(3);
            m.tegenrekening = tegenrekening(velden.at(4));
            m.omschrijving = velden.at(5).trimmed();
        } else {
            m.hoofdreknr = Eigen_Rekening(Deel(regel, 1, 12).remove(QLatin1Char('.')));
            m.datum = Datum_DMJ(Deel(regel, 14, 2), Deel(regel, 17, 2), Deel(regel, 20, 4), Deel(regel, 14, 10));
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
        Af_Bij(teken, bedrag, m);
        return true;
    });
}

Leesresultaat ING_CSV(const QStringList& regels, Vrager& vrager)
{
    bool gevraagd = false;
    return regelsLezen(regels, [&](const QString& regel, Afschriftregel& m, bool& herkend) {
        if (regel.trimmed().isEmpty())
            return false;
        QStringList velden = regel.split(QLatin1String("\",\""));
        for (QString& veld : velden)
            veld.remove(QLatin1Char('"'));
        if (velden.at(0) == QLatin1String("Datum"))
            return false;
        if (velden.size() < 9)
            throw Leesfout{QStringLiteral("de regel heeft geen 9 velden")};
        herkend = true;
        const QString& datum = velden.at(0);
        m.datum = Datum_DMJ(Deel(datum, 1, 2), Deel(datum, 4, 2), Deel(datum, 7, 4), datum);
        m.hoofdreknr = Eigen_Rekening(velden.at(2));
        if (!gevraagd) {
            gevraagd = true;
            vrager.Boekstuknummer(m.hoofdreknr);
        }
        m.omschrijving = omschrijvingMetMeer(velden.at(1), velden.at(8));
        Af_Bij(velden.at(5).trimmed(), velden.at(6), m);
        m.tegenrekening = Bank::Tegenrekening_Naar_Getal(velden.at(3));
        return true;
    });
}

Leesresultaat SNS_CSV(const QStringList& regels, Vrager& vrager)
{
    bool gevraagd = false;
    return regelsLezen(regels, [&](const QString& regel, Afschriftregel& m, bool& herkend) {
        // The quotes go before the split: a quoted comma splits the field.
        QString zonder = regel;
        zonder.remove(QLatin1Char('"'));
        if (zonder.trimmed().isEmpty())
            return false;
        const QStringList velden = zonder.split(QLatin1Char(','));
        if (velden.size() < 18)
            throw Leesfout{QStringLiteral("de regel heeft geen 18 velden")};
        herkend = true;
        m.hoofdreknr = Eigen_Rekening(velden.at(1));
        const QString& datum = velden.at(11);
        m.datum = Datum_DMJ(Deel(datum, 1, 2), Deel(datum, 4, 2), Deel(datum, 7, 4), datum);
        if (!gevraagd) {
            // Asked once, for the first line's account; the rows are
            // numbered at the end, as the users know the question.
            gevraagd = true;
            vrager.Boekstuknummer(m.hoofdreknr);
        }
        m.omschrijving = omschrijvingMetMeer(velden.at(3), velden.at(17));
        const double bedrag = Bedrag(velden.at(10));
        m.betaald = bedrag < 0 ? -bedrag : 0;
        m.ontvangen = bedrag < 0 ? 0 : bedrag;
        m.tegenrekening = Bank::Tegenrekening_Naar_Getal(velden.at(15));
        return true;
    });
}

// ---- Rabobank -----------------------------------------------------------------
//
// Three layouts behind one menu item, tried in turn: fixed columns, then
// comma-separated, then records. A file one reader cannot read goes to the
// next, which reads it from its first line again.

namespace {

// The mark gives the direction, so the amount has no sign of its own.
// tekst: the amount as read; veld: the field as the file writes it.
void debetCredit(QStringView teken, const QString& tekst, QStringView veld, Afschriftregel& m)
{
    Zonder_Teken(veld);
    Af_Of_Bij(teken, QLatin1String("D"), QLatin1String("C"), Bedrag(tekst, veld), m,
              QStringLiteral("het teken \"%1\" is geen D of C"));
}

// "P" and a giro number of nine positions, else the account as written.
double raboTegenrekening(const QString& veld, int giro, int kort, int lang)
{
    if (Deel(veld, 1, 1) == QLatin1String("P"))
        return Bank::Tegenrekening_Naar_Getal(Deel(veld, 2, giro).trimmed());
    const QString tien = Deel(veld, 1, kort);
    return Bank::Tegenrekening_Naar_Getal(lang == kort || Is_Numeriek(tien) ? tien : Deel(veld, 1, lang));
}

Leesresultaat verderGeven(Leesresultaat r)
{
    if (r.einde == Einde::Fout)
        r.einde = Einde::Overdragen;
    return r;
}

}  // namespace

Leesresultaat Rabobank_Vast(const QStringList& regels, Vrager& vrager)
{
    bool gevraagd = false;
    // Fixed columns have no fields to tell the layout by: herkend stays off,
    // except for a line whose own account alone cannot be read.
    return verderGeven(regelsLezen(regels, [&](const QString& regel, Afschriftregel& m, bool& herkend) {
        // Only an empty line is passed over: a line of blanks is no mutation
        // of this layout.
        if (regel.isEmpty())
            return false;
        const auto bedrag = [&] {
            debetCredit(Deel(regel, 22, 1), Deel(regel, 23, 11) + QLatin1Char(',') + Deel(regel, 35, 2),
                        Deel(regel, 23, 14), m);
        };
        std::optional<Leesfout> rekeningFout;
        try {
            m.hoofdreknr = Eigen_Rekening(Deel(regel, 1, 10));
        } catch (const Leesfout& fout) {
            rekeningFout = fout;
        }
        m.datum = Datum_DMJ(Deel(regel, 77, 2), Deel(regel, 75, 2), Deel(regel, 71, 4), Deel(regel, 71, 8));
        if (rekeningFout) {
            // Date, mark and amount in their columns make it this layout's
            // line with a damaged account: that is what the user hears.
            bedrag();
            herkend = true;
            throw *rekeningFout;
        }
        if (!gevraagd) {
            gevraagd = true;
            vrager.Boekstuknummer(m.hoofdreknr);
        }
        m.omschrijving = Deel(regel, 47, 24).trimmed() + QLatin1Char(' ') + Deel(regel, 86, 192).trimmed();
        bedrag();
        m.tegenrekening = raboTegenrekening(Deel(regel, 37, 18), 9, 10, 18);
        return true;
    }));
}

Leesresultaat Rabobank_CSV(const QStringList& regels, Vrager& vrager)
{
    bool gevraagd = false;
    // Every line of a file names the same own account: converted once.
    QString rekeningTekst, rekening;
    bool rekeningGelezen = false;
    QList<QStringView> velden;
    return verderGeven(regelsLezen(regels, [&](const QString& regel, Afschriftregel& m, bool& herkend) {
        // Quotes are dropped and every comma separates, quoted or not.
        QString zonder = regel;
        zonder.remove(QLatin1Char('"'));
        if (zonder.isEmpty())
            return false;
        Splitsen(zonder, QLatin1Char(','), velden);
        if (velden.size() < 16)
            throw Leesfout{QStringLiteral("de regel heeft geen 16 velden")};
        herkend = true;
        if (!rekeningGelezen || velden.at(0) != rekeningTekst) {
            rekeningTekst = velden.at(0).toString();
            rekening = Eigen_Rekening(rekeningTekst);
            rekeningGelezen = true;
        }
        m.hoofdreknr = rekening;
        const QStringView datum = velden.at(2);
        if (datum.size() != 8)
            throw Leesfout{QStringLiteral("de datum \"%1\" is geen datum").arg(Importbestand::Citaat(datum))};
        m.datum = Datum_DMJ(datum.mid(6, 2), datum.mid(4, 2), datum.mid(0, 4), datum);
        if (!gevraagd) {
            gevraagd = true;
            vrager.Boekstuknummer(m.hoofdreknr);
        }
        // Room for the whole description at once: grown piece by piece, it
        // would be copied with every piece.
        qsizetype lengte = velden.at(6).size();
        for (int i = 9; i < 16; ++i)
            lengte += 1 + velden.at(i).size();
        m.omschrijving = QString();
        m.omschrijving.reserve(lengte);
        m.omschrijving += velden.at(6).trimmed();
        for (int i = 9; i < 16; ++i) {
            const QStringView deel = velden.at(i).trimmed();
            if (!deel.isEmpty()) {
                m.omschrijving += QLatin1Char(' ');
                m.omschrijving += deel;
            }
        }
        // The amount is written with a decimal point: a comma in it (quoted
        // or not) has cut it, and the rest stands where the counter account
        // belongs.
        if (Door_Komma_Gesneden(velden.at(4), velden.at(5)))
            throw Leesfout{Reden_Gesneden(QStringLiteral("het bedrag"), velden.at(4), velden.at(5))};
        debetCredit(velden.at(3), Geleend(velden.at(4)), velden.at(4), m);
        const QStringView tegen = velden.at(5);
        m.tegenrekening = Bank::Tegenrekening_Naar_Getal(tegen.startsWith(QLatin1Char('P')) ? tegen.mid(1) : tegen);
        return true;
    }));
}

Leesresultaat Rabobank_Records(const QStringList& regels, Vrager& vrager)
{
    Leesresultaat resultaat;
    bool gevraagd = false;
    std::optional<Afschriftregel> m;
    const auto voltooien = [&] {
        if (m) {
            m->omschrijving = Omschrijving_Opschonen(m->omschrijving);
            resultaat.regels.push_back(std::move(*m));
            m.reset();
        }
    };
    // A record's text without ">W", trimmed: the description grows by whole
    // pieces, each cleaned once, so a mutation of many records costs no more
    // than its text.
    const auto stuk = [](QString tekst) { return tekst.remove(QLatin1String(">W")).trimmed(); };
    qsizetype i = 0;
    qint64 records = 0;  // the records read before the one being read
    bool herkend = false;
    try {
        for (; i < regels.size(); ++i) {
            const QString& regel = regels.at(i);
            if (regel.isEmpty())
                continue;
            herkend = false;
            const QString soort = Deel(regel, 24, 1);
            if (soort == QLatin1String("2")) {
                herkend = true;
                voltooien();
                // Every mutation starts empty.
                Afschriftregel nieuw;
                nieuw.regel = i + 1;
                nieuw.hoofdreknr = Eigen_Rekening(Deel(regel, 1, 10));
                nieuw.tegenrekening = raboTegenrekening(Deel(regel, 39, 10), 9, 10, 10);
                nieuw.omschrijving = stuk(Deel(regel, 49, 24));
                debetCredit(Deel(regel, 87, 1), Deel(regel, 73, 12) + QLatin1Char(',') + Deel(regel, 85, 2),
                            Deel(regel, 73, 14), nieuw);
                nieuw.datum = Datum_DMJ(Deel(regel, 92, 2), Deel(regel, 90, 2),
                                        QString(QLatin1String("20") + Deel(regel, 88, 2)), Deel(regel, 88, 6));
                if (!gevraagd) {
                    gevraagd = true;
                    vrager.Boekstuknummer(nieuw.hoofdreknr);
                }
                m = std::move(nieuw);
                ++records;
            } else if ((soort == QLatin1String("3") || soort == QLatin1String("4")) && m) {
                const QString meer = stuk(Deel(regel, 25, 104));
                if (m->omschrijving.isEmpty())
                    m->omschrijving = meer;
                else if (!meer.isEmpty())
                    m->omschrijving += QLatin1Char(' ') + meer;
                ++records;
            }
        }
        voltooien();
        // A file without a single mutation record is none of the bank's
        // layouts: told as such rather than ending as an empty import.
        if (resultaat.regels.empty()) {
            resultaat.einde = Einde::Overdragen;
            resultaat.regel = 1;
        }
    } catch (const Leesfout& fout) {
        resultaat.einde = Einde::Fout;
        resultaat.regel = i + 1;
        resultaat.reden = fout.reden;
        resultaat.gelezen = records;
        resultaat.herkend = herkend;
        resultaat.regels.clear();
    }
    return resultaat;
}

}  // namespace Import
