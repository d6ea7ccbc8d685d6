#include "import/Mt940.h"

#include "core/Init.h"
#include "data/Bank.h"
#include "data/Import_Bestand.h"

#include <algorithm>

namespace Import {

namespace {

const QString NL = QStringLiteral("NL");

double T(QStringView tekst)
{
    return Bank::Tegenrekening_Naar_Getal(tekst);
}

bool isCijfer(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QChar teken(const QString& regel, int pos)
{
    return pos >= 1 && pos <= regel.size() ? regel.at(pos - 1) : QChar();
}

// The value of a text that Is_Numeriek accepts; 0 otherwise.
double waarde(const QString& tekst)
{
    if (!Is_Numeriek(tekst))
        return 0;
    QString t = tekst.trimmed();
    if (!t.contains(QLatin1Char(',')))
        t.remove(QLatin1Char('.'));
    return Importbestand::Getal(t).value_or(0);
}

}  // namespace

bool Is_Tag(const QString& regel)
{
    // ":61:", ":28C:", ":60F:"
    if (regel.size() < 4 || regel.at(0) != QLatin1Char(':') || !isCijfer(regel.at(1)) || !isCijfer(regel.at(2)))
        return false;
    if (regel.at(3) == QLatin1Char(':'))
        return true;
    return regel.size() >= 5 && regel.at(3).isLetter() && regel.at(4) == QLatin1Char(':');
}

bool Is_Beginsaldo(QStringView tag)
{
    return tag == QLatin1String(":60F") || tag == QLatin1String(":60M");
}

bool Is_Slotsaldo(QStringView tag)
{
    return tag == QLatin1String(":62F") || tag == QLatin1String(":62M");
}

double Tegenrekening_86(const QString& regel)
{
    const QChar c = teken(regel, 5);
    if (c == QLatin1Char('P'))
        return T(Deelzicht(regel, 6, 9));
    if (c == QLatin1Char('D') || c == QLatin1Char('C'))
        return 0;
    const QStringView tien = Deelzicht(regel, 5, 10);
    if (Is_Numeriek(Geleend(tien)))
        return T(tien);
    const qsizetype p = regel.indexOf(NL, 0, Qt::CaseInsensitive);
    if (p >= 0)
        return T(regel.mid(p, 18));
    return 0;
}

// ---- the core ---------------------------------------------------------------

bool Mt940::Eigen_Regel(const QString&, QStringView)
{
    return false;
}

void Mt940::Volgende_86(const QString& regel, Afschriftregel& m)
{
    m.omschrijving += Vanaf(regel, 5).trimmed();
}

void Mt940::Vervolg(const QString& regel, Afschriftregel& m)
{
    const QString tekst = regel.trimmed();
    if (m.omschrijving.isEmpty())
        m.omschrijving = tekst;
    else
        m.omschrijving += QLatin1Char(' ') + tekst;
}

void Mt940::Afronden(Afschriftregel&, Voltooiing) {}

void Mt940::Voltooien(Voltooiing hoe)
{
    if (!lopend)
        return;
    Afronden(mutatie, hoe);
    mutatie.omschrijving = Omschrijving_Opschonen(mutatie.omschrijving);
    // Some layouts keep the own account as the file writes it.
    mutatie.hoofdreknr = Importbestand::Zonder_Stuurtekens(mutatie.hoofdreknr).trimmed();
    uit.push_back(std::move(mutatie));
    mutatie = Afschriftregel{};
    lopend = false;
    aantal86 = 0;
}

Leesresultaat Mt940::Lezen(const QStringList& regels, Vrager& v)
{
    vrager = &v;
    alle = &regels;
    Leesresultaat resultaat;
    // Every mutation opens with a ":61:" line: room for them at once.
    uit.reserve(std::count_if(regels.cbegin(), regels.cend(),
                              [](const QString& regel) { return regel.startsWith(QLatin1String(":61:")); }));
    try {
        for (qsizetype i = 0; i < regels.size(); ++i) {
            regelnummer = i + 1;
            const QString& regel = regels.at(i);
            if (i == 0 && !probe.isEmpty()) {
                if (!regel.contains(probe, Qt::CaseInsensitive)) {
                    resultaat.einde = bijVreemd;
                    resultaat.regel = 1;
                    if (regelTonen)
                        resultaat.toonRegel = Importbestand::Citaat(regel);
                    return resultaat;
                }
                continue;
            }
            const QStringView tag = QStringView(regel).left(4);
            if (!eindeBericht.isEmpty() && tag == eindeBericht) {
                Voltooien(Voltooiing::EindeBericht);
            } else if (Eigen_Regel(regel, tag)) {
            } else if (tag == QLatin1String(":25:")) {
                eigenRekening = Eigen_Rekening(Vanaf(regel, 5));
                Na_Rekening();
            } else if (tag == QLatin1String(":61:")) {
                naSlotsaldo = false;
                Voltooien(Voltooiing::NieuweMutatie);
                // Every mutation starts empty: nothing of the one before
                // carries over when this one lacks a ":86:" line.
                mutatie = Afschriftregel{};
                mutatie.regel = regelnummer;
                mutatie.hoofdreknr = eigenRekening;
                lopend = true;
                Regel_61(regel, mutatie);
            } else if (tag == QLatin1String(":86:")) {
                if (lopend && !naSlotsaldo) {
                    ++aantal86;
                    if (aantal86 == 1)
                        Eerste_86(regel, mutatie);
                    else
                        Volgende_86(regel, mutatie);
                }
            } else if (Is_Slotsaldo(tag)) {
                naSlotsaldo = true;
                Slotsaldo();
            } else if (lopend && !naSlotsaldo && !Is_Tag(regel) && regel.trimmed() != QLatin1String("-")) {
                // Text of the pending mutation. Other tags, the end of a
                // message and what follows the closing balance (the next
                // message's header) are no part of it.
                Vervolg(regel, mutatie);
            }
        }
        Voltooien(Voltooiing::EindeBestand);
    } catch (const Leesfout& fout) {
        resultaat.einde = bijFout;
        resultaat.regel = regelnummer;
        resultaat.reden = fout.reden;
        // Every line before it was read as this layout.
        resultaat.gelezen = regelnummer - 1;
        resultaat.herkend = regelnummer >= 1 && regelnummer <= regels.size() && Is_Tag(regels.at(regelnummer - 1));
        if (regelTonen && regelnummer >= 1 && regelnummer <= regels.size())
            resultaat.toonRegel = Importbestand::Citaat(regels.at(regelnummer - 1));
        return resultaat;
    }
    resultaat.regels = std::move(uit);
    return resultaat;
}

// ---- ING --------------------------------------------------------------------

namespace {

class IngMt940 : public Mt940 {
public:
    IngMt940()
    {
        probe = QStringLiteral("INGB");
        bijVreemd = Einde::Overdragen;
        bijFout = Einde::Overdragen;
        eindeBericht = QStringLiteral("-XXX");
    }

protected:
    void Regel_61(const QString& regel, Afschriftregel& m) override
    {
        m.datum = Datum_JJMMDD(Deel(regel, 5, 6));
        Bedrag_61(regel, 11, m);
    }

    void Eerste_86(const QString& regel, Afschriftregel& m) override
    {
        m.tegenrekening = Tegenrekening_86(regel);
        const qsizetype p = regel.indexOf(NL, 0, Qt::CaseInsensitive);
        if (m.tegenrekening == 0)
            m.omschrijving = Vanaf(regel, 5).trimmed();
        else if (p >= 0)
            m.omschrijving = Vanaf(regel, int(p) + 1 + 19).trimmed();  // the IBAN and the blank after it
        else
            m.omschrijving = Vanaf(regel, 15).trimmed();
    }

    // A line that holds the whole description so far replaces it (the bank
    // repeats the text); otherwise it is added.
    void Vervolg(const QString& regel, Afschriftregel& m) override
    {
        const QStringView tekst = QStringView(regel).trimmed();
        const QStringView nu = QStringView(m.omschrijving).trimmed();
        if (nu.isEmpty() || tekst.contains(nu, Qt::CaseInsensitive)) {
            m.omschrijving = regel.trimmed();
        } else {
            m.omschrijving.reserve(m.omschrijving.size() + scheiding.size() + tekst.size());
            m.omschrijving += scheiding;
            m.omschrijving += tekst;
        }
    }

    QString scheiding = QStringLiteral(" ");
};

// The later layout: an entry date may stand before the mark, and the ":86:"
// text is made of subfields wrapped in the middle of words.
class IngMt940Iban : public IngMt940 {
public:
    IngMt940Iban()
    {
        regelTonen = true;
        scheiding = QString();
    }

protected:
    void Regel_61(const QString& regel, Afschriftregel& m) override
    {
        m.datum = Datum_JJMMDD(Deel(regel, 5, 6));
        const QString teken = Deel(regel, 11, 1);
        Bedrag_61(regel, teken == QLatin1String("D") || teken == QLatin1String("C") ? 11 : 15, m);
    }

    void Eerste_86(const QString& regel, Afschriftregel& m) override
    {
        const qsizetype p0 = regel.indexOf(NL, 0, Qt::CaseInsensitive);
        const int p = int(p0) + 1;
        const bool iban = p0 >= 0 && regel.size() >= p + 18 && Is_Numeriek(Deel(regel, p + 7, 10));
        const QString c = Deel(regel, 5, 1);
        if (c == QLatin1String("P"))
            m.tegenrekening = T(Deel(regel, 6, 9));
        else if (c == QLatin1String("D") || c == QLatin1String("C"))
            m.tegenrekening = 0;
        else if (Is_Numeriek(Deel(regel, 5, 10)))
            m.tegenrekening = T(Deel(regel, 5, 10));
        else if (iban)
            m.tegenrekening = T(regel.mid(p0, 18));
        else
            m.tegenrekening = 0;

        if (m.tegenrekening == 0)
            m.omschrijving = Vanaf(regel, 5).trimmed();
        else if (iban)
            m.omschrijving = Vanaf(regel, p + 19).trimmed();
        else
            m.omschrijving = Vanaf(regel, 15).trimmed();
    }

    // The counterparty subfield gives the counter account; then the subfield
    // marks and bank codes leave the description. Done for every mutation,
    // also the last one of a message.
    void Afronden(Afschriftregel& m, Voltooiing) override
    {
        QString& d = m.omschrijving;
        const qsizetype q0 = d.indexOf(QLatin1String("CNTP/"), 0, Qt::CaseInsensitive);
        if (q0 >= 0) {
            const int q = int(q0) + 1;
            QString tekst;
            if (Deel(d, q + 5, 2) == NL) {
                m.tegenrekening = T(Deel(d, q + 5, 18));
                tekst = Deel(d, q + 5, 18);
            } else {
                tekst = Deel(d, q + 5, 10);
            }
            tekst = tekst.replace(QLatin1Char('/'), QLatin1Char(' ')).trimmed();
            if (m.tegenrekening == 0)
                m.tegenrekening = waarde(tekst);
        }
        for (const char* weg : {"/CNTP/", "/MARF/", "/CSID/", "/REMI/", "/USTD/", "/EREF/", "ABNANL2A/", "BOFANLNX/",
                                "DEUTNL2N/", "INGBNL2A/", "NWABNL2G/", "RABONL2U/", "SNSBNL2A/", "STALNL2G/", "//",
                                "USTD"})
            d.remove(QLatin1String(weg), Qt::CaseInsensitive);
        d.replace(QLatin1String("U STD"), QLatin1String(" "), Qt::CaseInsensitive);
        d.remove(QLatin1String("DB COO OS"), Qt::CaseInsensitive);
        d.replace(QLatin1Char('/'), QLatin1Char(' '));
        d = d.trimmed();
    }
};

// Electronic Banking: the statement number from ":28C", the date of every
// mutation from its statement's opening balance.
class IngInternet : public Mt940 {
public:
    IngInternet()
    {
        probe = QStringLiteral("ING");
        eindeBericht = QStringLiteral("-XXX");
    }

protected:
    bool Eigen_Regel(const QString& regel, QStringView tag) override
    {
        if (tag == QLatin1String(":28C")) {
            const std::optional<qint64> nummer = Importbestand::Geheel_Getal(Vanaf(regel, 6).trimmed());
            if (!nummer)
                throw Leesfout{QStringLiteral("het afschriftnummer \"%1\" is geen getal")
                                   .arg(Importbestand::Citaat(Vanaf(regel, 6).trimmed()))};
            afschrift = *nummer;
            return true;
        }
        if (Is_Beginsaldo(tag)) {
            datum = Datum_JJMMDD(Deel(regel, 7, 6));
            return true;
        }
        return false;
    }

    // A mutation belongs to the statement in force when its ":61:" line is
    // read, also when the next statement's lines come before it is complete.
    void Regel_61(const QString& regel, Afschriftregel& m) override
    {
        if (!datum.isValid())
            throw Leesfout{QStringLiteral("de mutatie staat voor het beginsaldo (:60F:) van haar afschrift")};
        m.datum = datum;
        m.boekstuknr = afschrift;
        Bedrag_61(regel, 11, m);
    }

    void Eerste_86(const QString& regel, Afschriftregel& m) override
    {
        m.tegenrekening = Tegenrekening_86(regel);
        m.omschrijving = Vanaf(regel, 15);
    }

    void Volgende_86(const QString& regel, Afschriftregel& m) override { m.omschrijving += Vanaf(regel, 5); }
    // This layout has no continuation lines.
    void Vervolg(const QString&, Afschriftregel&) override {}

private:
    QDate datum;
    qint64 afschrift = 0;
};

// ---- ABN AMRO ---------------------------------------------------------------

class AbnAmroMt940 : public Mt940 {
public:
    AbnAmroMt940() { probe = QStringLiteral("ABN"); }

protected:
    bool Eigen_Regel(const QString& regel, QStringView tag) override
    {
        if (Is_Beginsaldo(tag)) {
            datum = Datum_JJMMDD(Deel(regel, 7, 6));
            return true;
        }
        return false;
    }

    void Na_Rekening() override
    {
        // Asked once, for the first account; its answer names no row (the
        // rows are numbered at the end), as the users know the question.
        if (!gevraagd) {
            gevraagd = true;
            vrager->Boekstuknummer(eigenRekening);
        }
    }

    void Regel_61(const QString& regel, Afschriftregel& m) override
    {
        if (!datum.isValid())
            throw Leesfout{QStringLiteral("de mutatie staat voor het beginsaldo (:60F:) van haar afschrift")};
        m.datum = datum;
        Bedrag_61(regel, 15, m);
    }

    void Eerste_86(const QString& regel, Afschriftregel& m) override
    {
        const QString c = Deel(regel, 5, 1);
        const qsizetype p0 = regel.indexOf(NL, 0, Qt::CaseInsensitive);
        bool giro = false;
        int stop = 0;
        double t = 0;
        if (c == QLatin1String("P") && Is_Numeriek(Deel(regel, 6, 9))) {
            t = T(Deel(regel, 6, 9));
        } else if (c == QLatin1String("D") || c == QLatin1String("C")) {
            t = 0;
        } else if (Deel(regel, 5, 4) == QLatin1String("GIRO")) {
            // The digits from position 9, blanks between them skipped, up to
            // the first other character (at most to position 30).
            giro = true;
            QString cijfers;
            int pos = 9;
            while (true) {
                if (isCijfer(teken(regel, pos)))
                    cijfers += teken(regel, pos);
                ++pos;
                const QChar volgende = teken(regel, pos);
                if (pos == 30 || !(isCijfer(volgende) || volgende == QLatin1Char(' ')))
                    break;
            }
            stop = pos;
            t = cijfers.isEmpty() ? 0 : cijfers.toDouble();
        } else if (Is_Numeriek(Deel(regel, 5, 10))) {
            t = T(Deel(regel, 5, 13));
        } else if (p0 >= 0) {
            t = T(regel.mid(p0, 18));
        }
        m.tegenrekening = t;
        if (t == 0)
            m.omschrijving = Vanaf(regel, 5).trimmed();
        else if (p0 >= 0)
            m.omschrijving = Vanaf(regel, int(p0) + 1 + 19).trimmed();
        else if (giro)
            m.omschrijving = regel.size() > stop + 1 ? Vanaf(regel, stop).trimmed() : QString();
        else
            m.omschrijving = regel.size() > 17 ? Vanaf(regel, 18).trimmed() : QString();
    }

private:
    QDate datum;
    bool gevraagd = false;
};

// BankStation: the date comes from the ":20:" line, moved to the Friday of
// its week, or from the closing balance when the ":20:" line holds none.
class AbnAmroBankStation : public Mt940 {
protected:
    bool Eigen_Regel(const QString& regel, QStringView tag) override
    {
        if (tag != QLatin1String(":20:"))
            return false;
        const QString jaar = Deel(regel, 5, 4), maand = Deel(regel, 9, 2), dag = Deel(regel, 11, 2);
        const auto cijfers = [](const QString& t, int n) {
            return t.size() == n && std::all_of(t.cbegin(), t.cend(), [](QChar c) { return isCijfer(c); });
        };
        const QDate d = cijfers(jaar, 4) && cijfers(maand, 2) && cijfers(dag, 2)
                            ? QDate(jaar.toInt(), maand.toInt(), dag.toInt())
                            : QDate();
        if (d.isValid()) {
            // Friday is day 1 of this count: Saturday moves six days, a
            // Thursday one.
            const int weekdag = (d.dayOfWeek() + 2) % 7 + 1;
            datum = weekdag == 1 ? d : d.addDays(8 - weekdag);
            if (!eersteGevraagd && eerste) {
                eersteGevraagd = true;
                vrager->Afschriftnummer(eerste->getoond, eerste->opzoeken, eerste->reserve, false);
            }
            return true;
        }
        // The n-th undated ":20:" line takes the date of the n-th closing
        // balance; one that is the very last line is not found.
        if (vooruit >= alle->size())
            throw Leesfout{QStringLiteral("er is geen slotsaldo (:62F:) voor dit afschrift")};
        QString gelezen = alle->at(vooruit++);
        while (!Is_Slotsaldo(QStringView(gelezen).left(4))) {
            if (vooruit >= alle->size())
                throw Leesfout{QStringLiteral("er is geen slotsaldo (:62F:) voor dit afschrift")};
            gelezen = alle->at(vooruit++);
            if (vooruit >= alle->size())
                return true;
        }
        datum = Datum_JJMMDD(Deel(gelezen, 7, 6));
        return true;
    }

    void Na_Rekening() override
    {
        if (!tweedeGevraagd && tweede && eigenRekening == tweede->getoond) {
            tweedeGevraagd = true;
            vrager->Afschriftnummer(eigenRekening, eigenRekening, tweede->reserve, true);
        }
    }

    void Regel_61(const QString& regel, Afschriftregel& m) override { Bedrag_61(regel, 11, m); }

    void Eerste_86(const QString& regel, Afschriftregel& m) override
    {
        if (Deel(regel, 5, 4) == QLatin1String("GIRO")) {
            const QString nummer = Deel(regel, 11, 7).trimmed();
            if (!Is_Numeriek(nummer))
                throw Leesfout{QStringLiteral("het gironummer \"%1\" is geen getal").arg(Importbestand::Citaat(nummer))};
            m.tegenrekening = waarde(nummer);
            m.omschrijving = Vanaf(regel, 18).trimmed();
            return;
        }
        QString rekening = Deel(regel, 5, 12);
        rekening.remove(QLatin1Char('.'));
        m.tegenrekening = T(rekening);
        m.omschrijving = (Is_Numeriek(rekening) ? Vanaf(regel, 17) : Vanaf(regel, 5)).trimmed();
    }

    void Slotsaldo() override { Voltooien(Voltooiing::Slotsaldo); }

    void Afronden(Afschriftregel& m, Voltooiing) override
    {
        if (!datum.isValid())
            throw Leesfout{QStringLiteral("de mutatie staat voor de eerste :20:-regel met een datum")};
        m.datum = datum;
    }

private:
    QDate datum;
    qsizetype vooruit = 0;
    // The installation's accounts, as they stand when the run starts.
    const std::optional<BankStation_Rekening> eerste = BankStation_Eerste();
    const std::optional<BankStation_Rekening> tweede = BankStation_Tweede();
    bool eersteGevraagd = false;
    bool tweedeGevraagd = false;
};

// ---- SNS --------------------------------------------------------------------

// The ING layout wrapped in an envelope, dated by the entry date.
class SnsMt940 : public IngMt940 {
public:
    SnsMt940() { probe = QStringLiteral("SNSB"); }

protected:
    bool Eigen_Regel(const QString&, QStringView tag) override
    {
        // The envelope's block lines.
        return tag == QLatin1String("{1:F") || tag == QLatin1String("-}{5");
    }

    void Na_Rekening() override
    {
        // Asked once, for the first account; the rows are numbered at the
        // end, as the users know the question.
        if (!gevraagd) {
            gevraagd = true;
            vrager->Boekstuknummer_Giro(eigenRekening);
        }
    }

    void Regel_61(const QString& regel, Afschriftregel& m) override
    {
        m.datum = Boekdatum(Deel(regel, 5, 6), Deel(regel, 11, 4), Deel(regel, 5, 10));
        Bedrag_61(regel, 15, m);
    }

private:
    // The entry date "MMDD" in the year of the value date "YYMMDD", except
    // at the turn of the year: a booking in January of a value date in
    // December falls in the next year, one in December of a value date in
    // January in the year before.
    static QDate Boekdatum(const QString& valuta, const QString& boeking, const QString& veld)
    {
        const QDate datum = Datum_JJMMDD(Deel(valuta, 1, 2) + boeking, veld);
        const QString valutamaand = Deel(valuta, 3, 2);
        if (valutamaand == QLatin1String("12") && datum.month() == 1)
            return datum.addYears(1);
        if (valutamaand == QLatin1String("01") && datum.month() == 12)
            return datum.addYears(-1);
        return datum;
    }

    bool gevraagd = false;
};

// ---- Fortis -----------------------------------------------------------------

// Descriptions carry subfield codes (">20", ">31"...) at the start of their
// lines; no statement numbers are taken from the file.
class FortisMt940 : public Mt940 {
public:
    FortisMt940() { probe = QStringLiteral(":20:99 9999999999"); }

protected:
    // Money Manager differs in a handful of places.
    bool moneyManager = false;

    bool Eigen_Regel(const QString& regel, QStringView tag) override
    {
        if (tag == QLatin1String(":20:")) {
            // A later statement's reference belongs to the text of the
            // pending mutation (and leaves it again in Afronden).
            if (!moneyManager && lopend && !naSlotsaldo)
                Vervolg(regel, mutatie);
            return true;
        }
        if (tag != QLatin1String(":25:"))
            return false;
        const QString tekst = Vanaf(regel, 5).trimmed();
        // Money Manager takes the account as a number only; the other
        // layout falls back on the text below.
        eigenRekening =
            moneyManager ? Eigen_Rekening(tekst) : Eigen_Rekening_Of_Geen(tekst).value_or(QStringLiteral("0"));
        if (!moneyManager && eigenRekening == QLatin1String("0")) {
            // Not an account the conversion knows: its digits, or the text
            // as written when it has none.
            QString cijfers;
            for (const QChar c : tekst) {
                if (isCijfer(c))
                    cijfers += c;
            }
            eigenRekening = Is_Numeriek(tekst) || cijfers.isEmpty() ? tekst : cijfers;
        }
        if (!gevraagd) {
            // Asked once; the rows are numbered at the end, as the users know
            // the question. An account without digits is not asked about.
            gevraagd = true;
            if (Is_Numeriek(eigenRekening))
                vrager->Boekstuknummer(eigenRekening);
        }
        return true;
    }

    void Regel_61(const QString& regel, Afschriftregel& m) override
    {
        m.datum = Datum_JJMMDD(Deel(regel, 5, 6));
        Bedrag_61(regel, moneyManager ? 11 : 15, m);
    }

    void Eerste_86(const QString& regel, Afschriftregel& m) override
    {
        const QString c = Deel(regel, 5, 1);
        const qsizetype nl = regel.indexOf(NL);
        const auto verder = [&](bool posities34) -> double {
            if (Is_Numeriek(Deel(regel, 5, 10)))
                return T(Deel(regel, 5, 13));
            if (nl >= 0)
                return T(regel.mid(nl, 21));
            if (posities34) {
                QString getal = Deel(regel, 34, 13);
                getal.remove(QLatin1Char('.'));
                return waarde(getal.trimmed());
            }
            return 0;
        };
        if (c == QLatin1String("P")) {
            const QString giro = Deel(regel, 6, 9);
            if (Is_Numeriek(giro))
                m.tegenrekening = moneyManager ? waarde(giro) : T(giro);
            else
                m.tegenrekening = verder(false);
        } else if (c == QLatin1String("D") || c == QLatin1String("C")) {
            m.tegenrekening = 0;
        } else {
            m.tegenrekening = verder(!moneyManager);
        }

        const qsizetype code = regel.indexOf(QLatin1String(">20"));
        if (m.tegenrekening == 0) {
            m.omschrijving = Vanaf(regel, 5).trimmed();
        } else if (nl >= 0) {
            // The account from "NL" and the character after it are skipped.
            const int p = int(nl) + 1;
            if (regel.size() < p + 18)
                throw Leesfout{QStringLiteral("de regel eindigt binnen het rekeningnummer na \"NL\"")};
            m.omschrijving = Vanaf(regel, p + 19).trimmed();
        } else if (!moneyManager && code >= 0) {
            m.omschrijving = Vanaf(regel, int(code) + 4).trimmed();
        } else {
            m.omschrijving = regel.size() > 17 ? Vanaf(regel, 18).trimmed() : QString();
        }
    }

    void Vervolg(const QString& regel, Afschriftregel& m) override
    {
        if (!moneyManager && Deel(regel, 1, 3) == QLatin1String(">31")) {
            const QString tien = Deel(regel, 4, 10);
            m.tegenrekening = T(Is_Numeriek(tien) ? tien : Deel(regel, 4, 18));
        }
        Mt940::Vervolg(regel, m);
    }

    void Afronden(Afschriftregel& m, Voltooiing) override
    {
        QString& d = m.omschrijving;
        d.remove(QLatin1String("000>00>20"));
        d.remove(QLatin1String(":20:99 9999999999"));
        for (const char* code : {">12", ">20", ">21", ">22", ">23", ">24", ">31", ">32"}) {
            if (!(moneyManager && QLatin1String(code) == QLatin1String(">24")))
                d.replace(QLatin1String(code), QLatin1String(" "));
        }
    }

private:
    bool gevraagd = false;
};

class FortisMoneyManager : public FortisMt940 {
public:
    FortisMoneyManager()
    {
        probe = QStringLiteral("FTSB");
        moneyManager = true;
    }
};

}  // namespace

Leesresultaat ING_MT940(const QStringList& regels, Vrager& vrager)
{
    return IngMt940().Lezen(regels, vrager);
}

Leesresultaat ING_MT940_IBAN(const QStringList& regels, Vrager& vrager)
{
    return IngMt940Iban().Lezen(regels, vrager);
}

Leesresultaat ING_Internet(const QStringList& regels, Vrager& vrager)
{
    return IngInternet().Lezen(regels, vrager);
}

Leesresultaat ABNAmro_MT940(const QStringList& regels, Vrager& vrager)
{
    return AbnAmroMt940().Lezen(regels, vrager);
}

std::optional<BankStation_Rekening> BankStation_Eerste()
{
    const Installatie& s = Init::Installatie_Instellingen;
    if (s.BankStation_Eerste_Rekening.isEmpty())
        return std::nullopt;
    return BankStation_Rekening{s.BankStation_Eerste_Rekening, s.BankStation_Eerste_Hoofdreknr,
                                s.BankStation_Eerste_Voorstel};
}

std::optional<BankStation_Rekening> BankStation_Tweede()
{
    const Installatie& s = Init::Installatie_Instellingen;
    if (s.BankStation_Tweede_Rekening.isEmpty())
        return std::nullopt;
    return BankStation_Rekening{s.BankStation_Tweede_Rekening, s.BankStation_Tweede_Rekening,
                                s.BankStation_Tweede_Voorstel};
}

Leesresultaat ABNAmro_BankStation(const QStringList& regels, Vrager& vrager)
{
    return AbnAmroBankStation().Lezen(regels, vrager);
}

Leesresultaat SNS_MT940(const QStringList& regels, Vrager& vrager)
{
    return SnsMt940().Lezen(regels, vrager);
}

Leesresultaat Fortis_MT940(const QStringList& regels, Vrager& vrager)
{
    return FortisMt940().Lezen(regels, vrager);
}

Leesresultaat Fortis_MoneyManager(const QStringList& regels, Vrager& vrager)
{
    return FortisMoneyManager().Lezen(regels, vrager);
}

}  // namespace Import
