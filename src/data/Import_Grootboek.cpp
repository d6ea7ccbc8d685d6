#include "data/Import_Grootboek.h"

#include "core/Init.h"
#include "core/Teksten.h"
#include "data/Import_Bestand.h"
#include "platform/Database.h"
#include "platform/Melding.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlQuery>

#include <climits>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace Grootboek {
namespace {

using Importbestand::Deel;
using Importbestand::Geheel_Getal;
using Importbestand::Getal;
using Importbestand::Is_Leeg;

const QString Naam_Grootboekrekening = QStringLiteral("Grootboekrekening");

// One row to write: a new account or new values for an existing one.
struct Actie {
    int regel;
    bool nieuw;
    qint64 nummer;
    QString omschrijving;
    int btwCode;
};

using Fout = Importbestand::Regelfout;
using Pas = Importbestand::Pas<Actie>;
using Importbestand::Bestaande;


// A VAT code is a whole number; a fraction is rounded to the nearest, a
// half to the even number. leegIsNul: the layout reads an empty code as 0.
std::optional<int> btwCode(const QString& tekst, bool leegIsNul)
{
    if (leegIsNul && tekst.trimmed().isEmpty())
        return 0;
    const std::optional<double> waarde = Getal(tekst);
    if (!waarde)
        return std::nullopt;
    const double code = std::nearbyint(*waarde);
    if (std::fabs(code) > INT_MAX)
        return std::nullopt;
    return static_cast<int>(code);
}

// Collects the accounts of one pass over the file. An account the pass has
// already added counts as existing for the lines after it.
class Lezer {
public:
    explicit Lezer(const Bestaande& bestaande) : bestaande_(bestaande) {}

    // False when the line ends the pass.
    bool rekening(int regel, qint64 nummer, const QString& omschrijving, const QString& btw, bool leegIsNul)
    {
        if (const std::optional<QString> reden =
                Importbestand::Tekstveld_Controleren(omschrijving, QStringLiteral("de omschrijving")))
            return fout(regel, *reden, 2);
        const std::optional<int> code = btwCode(btw, leegIsNul);
        if (!code && Importbestand::Getalvorm(btw))
            return fout(regel, QStringLiteral("de BTW-code \"%1\" is geen geldige BTW-code").arg(Importbestand::Citaat(btw.trimmed())), 2);
        if (bestaande_.contains(nummer) || nieuw_.contains(nummer)) {
            // An existing account without a usable code stays as it is.
            if (code)
                pas.acties.push_back({regel, false, nummer, omschrijving, *code});
            return true;
        }
        if (!code) {
            const QString t = btw.trimmed();
            return fout(regel,
                        t.isEmpty() ? QStringLiteral("de BTW-code van rekening %1 ontbreekt").arg(nummer)
                                    : QStringLiteral("de BTW-code \"%1\" is geen getal").arg(t),
                        2);
        }
        nieuw_.insert(nummer);
        pas.acties.push_back({regel, true, nummer, omschrijving, *code});
        return true;
    }

    // diepte: 0 the number, 1 a missing field, 2 a value (see Regelfout).
    bool fout(int regel, const QString& reden, int diepte)
    {
        pas.fout = Fout{regel, reden, diepte};
        return false;
    }

    // The account number of a line whose first field is a number; nullopt
    // (and the pass ended) when it is no whole number or too large.
    std::optional<qint64> nummer(int regel, const QString& veld)
    {
        if (const std::optional<QString> reden = Importbestand::Nummer_Controleren(veld, QStringLiteral("het rekeningnummer"))) {
            fout(regel, *reden, 0);
            return std::nullopt;
        }
        return Geheel_Getal(veld);
    }

    Pas pas;

private:
    const Bestaande& bestaande_;
    QSet<qint64> nieuw_;
};

// Layout 1: "," with the VAT code in the last field, or in field 8 on a
// line of 12 fields or more.
Pas Indeling_Komma(const QStringList& regels, const Bestaande& bestaande, Importbestand::Voortgang& voortgang)
{
    Lezer lezer(bestaande);
    for (qsizetype i = 0; i < regels.size(); ++i) {
        const int regel = static_cast<int>(i + 1);
        voortgang.regel(regel);
        if (Is_Leeg(regels.at(i)))
            continue;
        std::optional<QString> regelfout;
        const std::optional<QStringList> velden = Importbestand::Getalregel(regels.at(i), QLatin1Char(','), regelfout);
        if (regelfout) {
            lezer.fout(regel, *regelfout, 1);
            break;
        }
        if (!velden)
            continue;
        const QStringList& v = *velden;
        const std::optional<qint64> nummer = lezer.nummer(regel, v.at(0));
        if (!nummer)
            break;
        if (v.size() < 2) {
            lezer.fout(regel, QStringLiteral("de omschrijving ontbreekt"), 1);
            break;
        }
        const QString& btw = v.size() >= 12 ? v.at(7) : v.last();
        if (!lezer.rekening(regel, *nummer, v.at(1), btw, false))
            break;
    }
    return std::move(lezer.pas);
}

// Layouts 2 and 4: ";" with the VAT code in the given field (from 1); an
// empty code is 0.
Pas Indeling_Puntkomma(const QStringList& regels, const Bestaande& bestaande, int btwVeld, bool zonderNullen,
                       Importbestand::Voortgang& voortgang)
{
    Lezer lezer(bestaande);
    for (qsizetype i = 0; i < regels.size(); ++i) {
        const int regel = static_cast<int>(i + 1);
        voortgang.regel(regel);
        if (Is_Leeg(regels.at(i)))
            continue;
        std::optional<QString> regelfout;
        const std::optional<QStringList> velden = Importbestand::Getalregel(regels.at(i), QLatin1Char(';'), regelfout);
        if (regelfout) {
            lezer.fout(regel, *regelfout, 1);
            break;
        }
        if (!velden)
            continue;
        const QStringList& v = *velden;
        const std::optional<qint64> nummer = lezer.nummer(regel, v.at(0));
        if (!nummer)
            break;
        if (v.size() < btwVeld) {
            lezer.fout(regel, v.size() < 2 ? QStringLiteral("de omschrijving ontbreekt")
                                           : QStringLiteral("veld %1 met de BTW-code ontbreekt").arg(btwVeld),
                       1);
            break;
        }
        QString btw = v.at(btwVeld - 1);
        if (zonderNullen)
            btw.remove(QStringLiteral(",00"));
        if (!lezer.rekening(regel, *nummer, v.at(1), btw, true))
            break;
    }
    return std::move(lezer.pas);
}

// Layout 3: fixed columns. A line whose positions 6-9 hold a number is an
// account line (number in 4-9); every other line is a description line
// (description in 12-73 as it stands, VAT code in 112) whose values hold
// for the account lines below it.
Pas Indeling_Vast(const QStringList& regels, const Bestaande& bestaande, Importbestand::Voortgang& voortgang)
{
    Lezer lezer(bestaande);
    QString omschrijving;
    QString btw;
    for (qsizetype i = 0; i < regels.size(); ++i) {
        const int regel = static_cast<int>(i + 1);
        voortgang.regel(regel);
        const QString& tekst = regels.at(i);
        if (Is_Leeg(tekst))
            continue;
        if (Getal(Deel(tekst, 6, 4))) {
            const std::optional<qint64> nummer = lezer.nummer(regel, Deel(tekst, 4, 6));
            if (!nummer || !lezer.rekening(regel, *nummer, omschrijving, btw, false))
                break;
        } else {
            omschrijving = Deel(tekst, 12, 62);
            btw = Deel(tekst, 112, 1);
        }
    }
    return std::move(lezer.pas);
}

const Database& db()
{
    return Init::Database_Administratie;
}

Bestaande Bestaande_Lezen()
{
    return Importbestand::Bestaande_Lezen(
        db(), QStringLiteral("SELECT WaardeNum, LijstId FROM tblLijst WHERE Klantnr = ? AND Naam = ?"),
        {Init::Klantnr, Naam_Grootboekrekening});
}

using Importbestand::Schrijffout;

void Schrijven(const Pas& pas, Bestaande& bestaande)
{
    Importbestand::Opdracht invoegen(
        db(), QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, BTWCode, Klantnr) "
                             "VALUES (?, ?, ?, ?, ?)"));
    Importbestand::Opdracht bijwerken(db(),
                                      QStringLiteral("UPDATE tblLijst SET Omschrijving = ?, BTWCode = ? WHERE LijstId = ?"));
    for (const Actie& actie : pas.acties) {
        try {
            if (actie.nieuw) {
                invoegen.uitvoeren(
                    {Naam_Grootboekrekening, actie.nummer, actie.omschrijving, actie.btwCode, Init::Klantnr});
                bestaande[actie.nummer].append(invoegen.laatsteId());
            } else {
                for (const qint64 id : bestaande.value(actie.nummer))
                    bijwerken.uitvoeren({actie.omschrijving, actie.btwCode, id});
            }
        } catch (const DatabaseFout& fout) {
            throw Schrijffout{actie.regel, fout};
        }
    }
}

// A layout's failure with the separator it splits lines at (none for the
// fixed columns).
struct Mislukt {
    Fout fout;
    QChar scheiding;
};

// Of two layouts that stopped at a line, the one that fits the file best
// gives the reason: the one that read furthest; on one line, the one whose
// shape the line has (its separator, or none for the fixed columns), then
// the one that got further into the line; then the one tried first.
Mislukt bestPassend(const Mislukt& eerste, const Mislukt& tweede, const QStringList& regels)
{
    const auto vorm = [&regels](const Mislukt& m) {
        const QString& tekst = regels.at(m.fout.regel - 1);
        if (m.scheiding.isNull())
            return !tekst.contains(QLatin1Char(',')) && !tekst.contains(QLatin1Char(';'));
        return tekst.contains(m.scheiding);
    };
    const auto maat = [&vorm](const Mislukt& m) { return std::tuple(m.fout.regel, vorm(m), m.fout.diepte); };
    return maat(tweede) > maat(eerste) ? tweede : eerste;
}

void Importeren(const QString& woord, const QString& pad, bool metKomma)
{
    const std::optional<QStringList> regels = Importbestand::Regels_Lezen(pad);
    if (!regels) {
        Melding::Toon(Importbestand::Melding_Onleesbaar(pad));
        return;
    }
    if (const std::optional<Fout> fout = Importbestand::Regels_Controleren(*regels)) {
        Melding::Toon(Importbestand::Melding_Regel(pad, fout->regel, fout->reden));
        return;
    }

    QString melding;
    qsizetype aantal = 0;
    try {
        Importbestand::Voortgang voortgang(Teksten::Tekst_Importeren + QLatin1Char(' ') + woord, regels->size());
        Transactie transactie(db());
        Bestaande bestaande = Bestaande_Lezen();

        std::optional<Pas> gekozen;
        std::optional<Mislukt> eersteFout;
        if (metKomma) {
            Pas pas = Indeling_Komma(*regels, bestaande, voortgang);
            QChar scheiding = QLatin1Char(',');
            if (!pas.fout && pas.acties.empty()) {
                pas = Indeling_Puntkomma(*regels, bestaande, 6, false, voortgang);
                scheiding = QLatin1Char(';');
            }
            if (pas.fout)
                eersteFout = Mislukt{*pas.fout, scheiding};
            else
                gekozen = std::move(pas);
        }
        if (!gekozen) {
            Pas pas = Indeling_Vast(*regels, bestaande, voortgang);
            QChar scheiding;
            if (!pas.fout && pas.acties.empty()) {
                pas = Indeling_Puntkomma(*regels, bestaande, 3, true, voortgang);
                scheiding = QLatin1Char(';');
            }
            if (!pas.fout && (!pas.acties.empty() || !eersteFout)) {
                gekozen = std::move(pas);
            } else {
                // A file that fits neither fixed nor second ";" layout and
                // stopped the first reader at a line: that line is the
                // reason; when both readers stopped, the better fit.
                const Mislukt reden = !pas.fout ? *eersteFout
                                       : eersteFout ? bestPassend(*eersteFout, Mislukt{*pas.fout, scheiding}, *regels)
                                                    : Mislukt{*pas.fout, scheiding};
                melding = Importbestand::Melding_Regel(pad, reden.fout.regel, reden.fout.reden);
            }
        }
        if (gekozen) {
            Schrijven(*gekozen, bestaande);
            transactie.bevestigen();
            aantal = static_cast<qsizetype>(gekozen->acties.size());
        }
    } catch (const Schrijffout& fout) {
        melding = Importbestand::Melding_Database(pad, fout.regel, fout.fout);
    } catch (const DatabaseFout& fout) {
        melding = Importbestand::Melding_Database(pad, 0, fout);
    }

    if (!melding.isEmpty()) {
        Melding::Toon(melding);
        return;
    }
    Melding::Toon(QStringLiteral("Er zijn %1 %2 bijgewerkt/geimporteerd.").arg(QString::number(aantal), woord),
                  Melding::Stijl::Informatie, Melding::Knoppen::OK, Init::Programma_Titel);
}

}  // namespace

void Importeren_Grootboekrekeningen(const QString& woord)
{
    const QString pad = Melding::Bestand_Openen(Teksten::Tekst_Importeren + QLatin1Char(' ') + woord,
                                                QStringLiteral("(*.TXT)|*.txt|(*.CSV)|*.csv"), QString());
    if (pad.isEmpty())
        return;
    Importeren(woord, pad, true);
}

void Importeren_Grootboekrekeningen_Vast(const QString& woord, const QString& pad)
{
    Importeren(woord, pad, false);
}

}  // namespace Grootboek
