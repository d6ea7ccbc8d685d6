// Van Lanschot: two MT940 layouts behind one menu item. The older one
// announces itself with "CEBU" on its first line; any other file, and a
// CEBU file the first reader cannot read, goes to the reader of the later
// layout (":25:FVLBNL00" accounts, ":NS:" blocks, ">nn" subfield codes).
#include "import/Mt940.h"

#include "data/Bank.h"

#include <algorithm>

namespace Import {

namespace {

double T(const QString& tekst)
{
    return Bank::Tegenrekening_Naar_Getal(tekst);
}

// The own account asked once per run, at the first ":25:" line.
class VanLanschotBasis : public Mt940 {
protected:
    void Vraag()
    {
        if (!gevraagd) {
            gevraagd = true;
            vrager->Boekstuknummer(eigenRekening);
        }
    }

    // The ten characters after the tag always form the counter account
    // field, so the description starts at position 15.
    static QString Na_Rekeningveld(const QString& regel)
    {
        if (regel.size() < 14)
            throw Leesfout{QStringLiteral("de regel :86: is korter dan 14 tekens")};
        return Vanaf(regel, 15);
    }

    bool gevraagd = false;
};

class VanLanschotCebu : public VanLanschotBasis {
public:
    VanLanschotCebu()
    {
        probe = QStringLiteral("CEBU");
        bijVreemd = Einde::Overdragen;
        bijFout = Einde::Overdragen;
        eindeBericht = QStringLiteral("-XXX");
    }

protected:
    void Na_Rekening() override { Vraag(); }

    void Regel_61(const QString& regel, Afschriftregel& m) override
    {
        m.datum = Datum_JJMMDD(Deel(regel, 5, 6));
        Bedrag_61(regel, 11, m);
    }

    void Eerste_86(const QString& regel, Afschriftregel& m) override
    {
        m.omschrijving = Na_Rekeningveld(regel);
        m.tegenrekening = Tegenrekening_86(regel);
    }

    // Later ":86:" lines are glued on as they stand.
    void Volgende_86(const QString& regel, Afschriftregel& m) override { m.omschrijving += Vanaf(regel, 5); }
};

class VanLanschotNs : public VanLanschotBasis {
public:
    VanLanschotNs() { bijFout = Einde::Fout; }

    // A ":25:" line of another bank refuses the file; a line the reader
    // cannot read before it still reports that line.
    Leesresultaat Lezen_Of_Weigeren(const QStringList& regels, Vrager& v)
    {
        qsizetype vreemd = -1;
        for (qsizetype i = 0; i < regels.size() && vreemd < 0; ++i) {
            if (regels.at(i).left(4) == QLatin1String(":25:") && !regels.at(i).contains(QLatin1String(":25:FVLBNL00")))
                vreemd = i;
        }
        if (vreemd < 0)
            return Lezen(regels, v);
        Leesresultaat r = Lezen(regels.mid(0, vreemd), v);
        if (r.einde == Einde::Fout)
            return r;
        Leesresultaat weigering;
        weigering.einde = Einde::Geweigerd;
        weigering.regel = vreemd + 1;
        return weigering;
    }

protected:
    bool Eigen_Regel(const QString& regel, QStringView tag) override
    {
        if (tag == QLatin1String(":20:") || tag == QLatin1String(":NS:") || tag == QLatin1String(":28:") ||
            Is_Beginsaldo(tag))
            return true;
        if (tag == QLatin1String(":25:")) {
            eigenRekening = Eigen_Rekening(Vanaf(regel, 17));
            Vraag();
            return true;
        }
        return false;
    }

    void Regel_61(const QString& regel, Afschriftregel& m) override
    {
        // Positions 11-14 hold the entry date, which is not used.
        m.datum = Datum_JJMMDD(Deel(regel, 5, 6));
        Bedrag_61(regel, 15, m);
        const qsizetype p0 = regel.indexOf(QLatin1String("//"));
        if (p0 < 0)
            return;  // no counter account: the fresh mutation keeps 0
        const int p = int(p0) + 1;
        const QString c = Deel(regel, p + 2, 1);
        if (c == QLatin1String("P"))
            m.tegenrekening = T(Is_Numeriek(Deel(regel, p + 3, 9)) ? Deel(regel, p + 3, 9) : Deel(regel, p + 3, 10));
        else if (c == QLatin1String("D") || c == QLatin1String("C"))
            m.tegenrekening = 0;
        else
            m.tegenrekening = T(Is_Numeriek(Deel(regel, p + 2, 10)) ? Deel(regel, p + 2, 10) : Deel(regel, p + 2, 18));
    }

    void Eerste_86(const QString& regel, Afschriftregel& m) override
    {
        const qsizetype p0 = regel.indexOf(QLatin1String("NL"));
        if (m.tegenrekening == 0) {
            m.omschrijving = Vanaf(regel, 5).trimmed();
        } else if (p0 >= 0) {
            // The IBAN and the character after it are passed over.
            if (regel.size() < p0 + 18)
                throw Leesfout{QStringLiteral("de rekening vanaf \"NL\" is korter dan 18 tekens")};
            m.omschrijving = Vanaf(regel, int(p0) + 1 + 19).trimmed();
        } else {
            m.omschrijving = Na_Rekeningveld(regel).trimmed();
        }
    }

    void Volgende_86(const QString& regel, Afschriftregel& m) override
    {
        if (regel.size() < 53)
            throw Leesfout{QStringLiteral("de regel :86: is korter dan 53 tekens")};
        m.omschrijving += Vanaf(regel, 54).trimmed();
    }

    // Lines that start with "23" add no text. The text before the new line
    // holds no counter account any more: only where the line joins it can
    // one stand, so only from there is it looked for (a mutation of many
    // lines costs no more than its text).
    void Vervolg(const QString& regel, Afschriftregel& m) override
    {
        const qsizetype vorig = m.omschrijving.size();
        if (regel.left(2) != QLatin1String("23"))
            m.omschrijving += regel.trimmed();
        Zonder_Rekening(m, vorig);
    }

    void Afronden(Afschriftregel& m, Voltooiing) override
    {
        QString& d = m.omschrijving;
        d.remove(QLatin1String("000>00"));
        d.remove(QLatin1String(":20:99 9999999999"));
        for (int code = 10; code <= 34; ++code)
            d.remove(QLatin1Char('>') + QString::number(code));
        Zonder_Rekening(m);
    }

private:
    // The bank repeats the counter account in the text; it is shown apart.
    // Looked for from position vanaf on, less the length of what is looked
    // for (an account may run across the join).
    static void Zonder_Rekening(Afschriftregel& m, qsizetype vanaf = 0)
    {
        const qint64 rekening = static_cast<qint64>(m.tegenrekening);
        for (const QString& weg : {QStringLiteral("%1").arg(rekening, 10, 10, QLatin1Char('0')),
                                   QStringLiteral("P%1").arg(rekening, 9, 10, QLatin1Char('0'))}) {
            const qsizetype begin = std::max<qsizetype>(0, std::min(vanaf, m.omschrijving.size()) - weg.size() + 1);
            if (m.omschrijving.indexOf(weg, begin) >= 0) {
                QString staart = m.omschrijving.mid(begin);
                staart.remove(weg);
                m.omschrijving.truncate(begin);
                m.omschrijving += staart;
            }
        }
    }
};

}  // namespace

Leesresultaat VanLanschot_MT940(const QStringList& regels, Vrager& vrager)
{
    return VanLanschotCebu().Lezen(regels, vrager);
}

Leesresultaat VanLanschot_MT940_NS(const QStringList& regels, Vrager& vrager)
{
    return VanLanschotNs().Lezen_Of_Weigeren(regels, vrager);
}

}  // namespace Import
