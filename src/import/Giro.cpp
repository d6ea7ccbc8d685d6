#include "import/Giro.h"

#include "core/Init.h"
#include "data/Import_Bestand.h"
#include "import/Mt940.h"
#include "platform/Database.h"
#include "platform/Locale.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <vector>

namespace Import {

namespace {

bool alleCijfers(QStringView t)
{
    return !t.isEmpty() &&
           std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

// A field of digits, blanks around it allowed; anything else (also a blank
// field) is a value that does not convert.
qint64 cijfers(QStringView veld, const QString& wat)
{
    const QStringView t = veld.trimmed();
    if (!alleCijfers(t) || t.size() > 15)
        throw Leesfout{QStringLiteral("%1 \"%2\" is geen getal").arg(wat, Importbestand::Citaat(t))};
    return t.toLongLong();
}

QDate datumJJJJMMDD(QStringView tekst)
{
    const QDate datum = alleCijfers(tekst) && tekst.size() == 8
                            ? QDate(tekst.left(4).toInt(), tekst.mid(4, 2).toInt(), tekst.mid(6, 2).toInt())
                            : QDate();
    if (!datum.isValid())
        throw Leesfout{QStringLiteral("de datum \"%1\" is geen datum").arg(Importbestand::Citaat(tekst))};
    return datum;
}

// The own giro account of the ten columns must be an account, and is kept
// in the one form of a giro account, as every giro reader keeps it.
QString eigenGiro(const QString& veld)
{
    // The digits may stand between blanks, and a control character counts
    // as a blank there.
    cijfers(veld, QStringLiteral("de eigen rekening"));
    return Eigen_Giro(veld);
}

// Whole units and hundredths; "A" (af) makes the amount paid, "B" (bij)
// received.
void bedragAB(QStringView heel, QStringView honderdsten, QStringView teken, Afschriftregel& m)
{
    const qint64 h = cijfers(heel, QStringLiteral("het bedrag"));
    if (!alleCijfers(honderdsten) || honderdsten.size() != 2)
        throw Leesfout{QStringLiteral("de centen \"%1\" zijn geen getal").arg(Importbestand::Citaat(honderdsten))};
    Af_Of_Bij(teken, QLatin1String("A"), QLatin1String("B"), Locale::Afronden(double(h) + honderdsten.toInt() / 100.0),
              m, QStringLiteral("het teken \"%1\" is geen A of B"));
}

// Single quotes become blanks in every piece of a giro description.
QString stuk(QString tekst)
{
    return tekst.replace(QLatin1Char('\''), QLatin1Char(' '));
}

QString opschonen(const QString& tekst)
{
    return Omschrijving_Opschonen(Blanken_Samenvoegen(tekst));
}

bool isIng(const QString& eersteRegel)
{
    return Deel(eersteRegel, 8, 3) == QLatin1String("ING");
}

Leesresultaat overdragen()
{
    Leesresultaat r;
    r.einde = Einde::Overdragen;
    r.regel = 1;
    return r;
}

Leesresultaat fout(qint64 regel, const QString& reden)
{
    Leesresultaat r;
    r.einde = Einde::Fout;
    r.regel = regel;
    r.reden = reden;
    return r;
}

}  // namespace

QString Blanken_Samenvoegen(QString tekst)
{
    // Each run of blanks becomes one blank, in one pass.
    const qsizetype n = tekst.size();
    qsizetype i = tekst.indexOf(QLatin1String("  "));
    if (i < 0)
        return tekst;
    QChar* p = tekst.data();
    qsizetype uit = i + 1;
    for (i += 2; i < n; ++i) {
        if (p[i] == QLatin1Char(' ') && p[uit - 1] == QLatin1Char(' '))
            continue;
        p[uit++] = p[i];
    }
    tekst.truncate(uit);
    return tekst;
}

// ---- Girotel and giro ASCII -------------------------------------------------

Leesresultaat Postbank_Girotel(const QStringList& regels, Vrager& vrager)
{
    Leesresultaat r;
    qint64 nummer = 0;
    bool gevraagd = false;
    // Every line of a file names the same own account: checked once, and
    // kept as the file writes it (ruw) and in its one form.
    QString ruw, rekening;
    // One mutation a line at most: room for them at once.
    r.regels.reserve(std::size_t(regels.size()));
    qsizetype i = 0;
    try {
        for (; i < regels.size(); ++i) {
            const QString& regel = regels.at(i);
            if (i == 0 && isIng(regel))
                return overdragen();
            if (QStringView(regel).trimmed().isEmpty())
                continue;
            // A line without the mark's position is no Girotel line: the
            // file is read again as giro ASCII records, whose lines start
            // with the same account and date. The first line is asked
            // about before that, so that the records are numbered from the
            // answer; a short line that holds no account and date is
            // handed over without a question.
            const bool kort = regel.size() < 99;
            Afschriftregel m;
            m.regel = i + 1;
            try {
                const QStringView eigen = Deelzicht(regel, 1, 10);
                if (ruw.isNull() || eigen != ruw) {
                    rekening = eigenGiro(eigen.toString());
                    ruw = eigen.toString();
                }
                m.hoofdreknr = rekening;
                m.datum = datumJJJJMMDD(Deelzicht(regel, 11, 8));
            } catch (const Leesfout&) {
                if (kort)
                    return Giro_ASCII(regels, vrager, nummer);
                throw;
            }
            if (!gevraagd) {
                gevraagd = true;
                nummer = vrager.Giro_Boekstuknummer(m.hoofdreknr, Girovraag::Girotel);
            }
            if (kort)
                return Giro_ASCII(regels, vrager, nummer);
            m.omschrijving = opschonen(stuk(Deel(regel, 101, 160)) + stuk(Deel(regel, 35, 52)));
            bedragAB(Deelzicht(regel, 87, 10), Deelzicht(regel, 97, 2), Deelzicht(regel, 99, 1), m);
            m.tegenrekening = double(cijfers(Deelzicht(regel, 25, 10), QStringLiteral("de tegenrekening")));
            r.regels.push_back(std::move(m));
        }
    } catch (const Leesfout& f) {
        return fout(i + 1, f.reden);
    }
    r.startnummer = nummer;
    return r;
}

Leesresultaat Giro_ASCII(const QStringList& regels, Vrager&, qint64 startnummer)
{
    Leesresultaat r;
    r.startnummer = startnummer;
    qsizetype i = 0;  // the next line to read
    const auto volgende = [&]() -> const QString& {
        if (i >= regels.size())
            throw Leesfout{QStringLiteral("het bestand eindigt midden in een mutatie")};
        return regels.at(i++);
    };
    try {
        while (i < regels.size()) {
            if (QStringView(regels.at(i)).trimmed().isEmpty()) {
                ++i;
                continue;
            }
            const qint64 begin = i + 1;
            const QString eerste = volgende();
            if (begin == 1 && isIng(eerste))
                return overdragen();
            Afschriftregel m;
            m.regel = begin;
            m.hoofdreknr = eigenGiro(Deel(eerste, 1, 10));
            m.datum = datumJJJJMMDD(Deel(eerste, 11, 8));
            m.tegenrekening = double(cijfers(Deel(eerste, 25, 10), QStringLiteral("de tegenrekening")));

            const int len = int(eerste.size());
            const QString teken = Deel(eerste, len - 1, 1);
            QString omschrijving;
            if (len >= 14 && (teken == QLatin1String("A") || teken == QLatin1String("B")) &&
                alleCijfers(Deel(eerste, len - 13, 12).trimmed())) {
                // Amount and mark at the end of the first line.
                omschrijving = stuk(Deel(eerste, 35, len - 48));
                bedragAB(Deel(eerste, len - 13, 10), Deel(eerste, len - 3, 2), teken, m);
            } else {
                const QString tweede = volgende();
                if (tweede.size() > 0 && tweede.at(0).isDigit()) {
                    bedragAB(Deel(tweede, 1, 10), Deel(tweede, 11, 2), Deel(tweede, 13, 1), m);
                    omschrijving = stuk(Vanaf(eerste, 35)) + QLatin1Char(' ') + stuk(Vanaf(tweede, 15));
                } else {
                    bedragAB(Deel(tweede, 21, 10), Deel(tweede, 31, 2), Deel(tweede, 33, 1), m);
                    omschrijving = stuk(Vanaf(eerste, 35)) + stuk(Deel(tweede, 1, 20)) + QLatin1Char(' ') +
                                   stuk(Vanaf(tweede, 35));
                }
            }
            const QString slot = volgende();
            if (!slot.startsWith(QLatin1String("EUR"))) {
                omschrijving += stuk(slot);
                volgende();  // the "EUR" line of this record
            }
            m.omschrijving = opschonen(omschrijving);
            r.regels.push_back(std::move(m));
        }
    } catch (const Leesfout& f) {
        return fout(std::max<qint64>(1, i), f.reden);
    }
    return r;
}

// ---- MT940 ------------------------------------------------------------------

namespace {

// ING statements into the giro journal: statement numbers from ":28C", the
// date of a mutation from the opening balance before it.
class IngGiroMt940 : public Mt940 {
public:
    IngGiroMt940() { probe = QStringLiteral("ING"); }

protected:
    bool Eigen_Regel(const QString& regel, QStringView tag) override
    {
        if (tag == QLatin1String(":25:")) {
            eigenRekening = Eigen_Giro(Vanaf(regel, 5));
            return true;
        }
        if (tag == QLatin1String(":28C")) {
            afschrift = cijfers(Vanaf(regel, 6), QStringLiteral("het afschriftnummer"));
            return true;
        }
        if (Is_Beginsaldo(tag)) {
            datum = Datum_JJMMDD(Deel(regel, 7, 6));
            if (lopend && !mutatie.datum.isValid())
                mutatie.datum = datum;
            return true;
        }
        return false;
    }

    void Regel_61(const QString& regel, Afschriftregel& m) override
    {
        m.datum = datum;
        m.boekstuknr = afschrift;
        Bedrag_61(regel, 11, m);
    }

    void Eerste_86(const QString& regel, Afschriftregel& m) override
    {
        if (Deel(regel, 5, 1) == QLatin1String("P"))
            m.tegenrekening = double(cijfers(Deel(regel, 6, 9), QStringLiteral("het gironummer")));
        else
            m.tegenrekening = Tegenrekening_86(regel);
        m.omschrijving = Vanaf(regel, 15);
    }

    void Volgende_86(const QString& regel, Afschriftregel& m) override { m.omschrijving += Vanaf(regel, 5); }
    // Lines without a tag are no part of a mutation here.
    void Vervolg(const QString&, Afschriftregel&) override {}

    void Afronden(Afschriftregel& m, Voltooiing hoe) override
    {
        // The file's first mutation, and the one the file ends with, take
        // the statement number in force when they are written.
        if (uit.empty() || hoe == Voltooiing::EindeBestand)
            m.boekstuknr = afschrift;
        if (!m.datum.isValid())
            throw Leesfout{QStringLiteral("de mutatie heeft geen beginsaldo (:60F:) en dus geen datum")};
        m.omschrijving = Blanken_Samenvoegen(m.omschrijving);
    }

private:
    QDate datum;
    qint64 afschrift = 0;
};

class PostbankMt940 : public Mt940 {
public:
    PostbankMt940()
    {
        probe = QStringLiteral("PSTB");
        eindeBericht = QStringLiteral("-XXX");
    }
    qint64 nummer = 0;

protected:
    bool Eigen_Regel(const QString& regel, QStringView tag) override
    {
        if (tag == QLatin1String(":25:")) {
            eigenRekening = Eigen_Giro(Vanaf(regel, 5));
            if (!gevraagd) {
                gevraagd = true;
                nummer = vrager->Giro_Boekstuknummer(eigenRekening, Girovraag::Postbank);
            }
            return true;
        }
        return tag == QLatin1String(":28C") || Is_Beginsaldo(tag);
    }

    void Regel_61(const QString& regel, Afschriftregel& m) override
    {
        m.datum = Datum_JJMMDD(Deel(regel, 5, 6));
        Bedrag_61(regel, 11, m);
    }

    void Eerste_86(const QString& regel, Afschriftregel& m) override
    {
        if (regel.size() < 14)
            throw Leesfout{QStringLiteral("de regel :86: is te kort voor een tegenrekening")};
        m.tegenrekening = Tegenrekening_86(regel);
        const qsizetype p = regel.indexOf(QLatin1String("NL"), 0, Qt::CaseInsensitive);
        if (m.tegenrekening == 0)
            m.omschrijving = Vanaf(regel, 5).trimmed();
        else if (p >= 0)
            m.omschrijving = Vanaf(regel, int(p) + 1 + 19).trimmed();
        else
            m.omschrijving = Vanaf(regel, 15).trimmed();
    }

    // A line that repeats the whole description is not added again.
    void Vervolg(const QString& regel, Afschriftregel& m) override
    {
        const QString tekst = regel.trimmed();
        if (m.omschrijving.isEmpty())
            m.omschrijving = tekst;
        else if (!tekst.contains(QStringView(m.omschrijving).trimmed(), Qt::CaseInsensitive))
            m.omschrijving += QLatin1Char(' ') + tekst;
    }

    void Afronden(Afschriftregel& m, Voltooiing) override { m.omschrijving = Blanken_Samenvoegen(m.omschrijving); }

private:
    bool gevraagd = false;
};

}  // namespace

Leesresultaat ING_Giro_MT940(const QStringList& regels, Vrager& vrager)
{
    return IngGiroMt940().Lezen(regels, vrager);
}

Leesresultaat Postbank_MT940(const QStringList& regels, Vrager& vrager)
{
    PostbankMt940 lezer;
    Leesresultaat r = lezer.Lezen(regels, vrager);
    r.startnummer = lezer.nummer;
    return r;
}

// ---- numbering --------------------------------------------------------------

qint64 Giro_Startnummer(qint64 start)
{
    if (start != 0)
        return start;
    const QVariant laatste = Init::Database_Administratie.waarde(
        QStringLiteral("SELECT Boekstuknr FROM tblKop WHERE Klantnr = ? AND Dagboektype = 'G' "
                       "AND Boekstuknr > 0 ORDER BY Datum DESC, KopId DESC LIMIT 1"),
        {Init::Klantnr});
    return laatste.isNull() ? 1 : laatste.toLongLong() + 1;
}

void Giro_Hernummeren(qint64 start)
{
    const Database& db = Init::Database_Administratie;
    Bewaarpunt bewaarpunt(db, QStringLiteral("gironummers"));
    struct Rij {
        qint64 kopId;
        QString datum;
    };
    std::vector<Rij> rijen;
    QSqlQuery q = db.uitvoeren(QStringLiteral("SELECT KopId, Datum FROM tblKop WHERE Klantnr = ? AND Dagboektype = 'G' "
                                              "AND Boekstuknr = 0 ORDER BY Datum, KopId"),
                               {Init::Klantnr});
    while (q.next())
        rijen.push_back({q.value(0).toLongLong(), q.value(1).toString()});
    if (rijen.empty()) {
        bewaarpunt.bevestigen();
        return;
    }

    // Looked up only when there is something to number: after an import
    // that numbered its own lines there is not.
    qint64 nummer = Giro_Startnummer(start);
    QSqlQuery bijwerken(db.qt());
    if (!bijwerken.prepare(QStringLiteral("UPDATE tblKop SET Boekstuknr = ? WHERE KopId = ?")))
        throw DatabaseFout::Van(
            bijwerken.lastError(), db.pad(),
            QStringLiteral("De giroregels kunnen niet worden genummerd: %1").arg(bijwerken.lastError().text()));
    QString datum = rijen.front().datum;
    for (const Rij& rij : rijen) {
        if (rij.datum != datum) {
            ++nummer;
            datum = rij.datum;
        }
        bijwerken.addBindValue(nummer);
        bijwerken.addBindValue(rij.kopId);
        if (!bijwerken.exec())
            throw DatabaseFout::Van(
                bijwerken.lastError(), db.pad(),
                QStringLiteral("De giroregels kunnen niet worden genummerd: %1").arg(bijwerken.lastError().text()));
    }
    bewaarpunt.bevestigen();
}

}  // namespace Import
