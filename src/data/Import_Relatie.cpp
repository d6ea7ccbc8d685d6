/*
 * Imports debtors or creditors from a separated text file into tblRelatie, and holds the
 * eleven-proof. Importeren_Relaties checks the file first. Inside one transaction it reads the
 * role's stored numbers and lets Lezen turn the lines into Actie records: first with commas, then
 * with semicolons when the comma pass finds neither an error nor a relation. Only an error-free
 * pass goes to Schrijven. Lezen writes nothing. Schrijven adds each inserted id to Bestaande, so
 * later lines with the same number find that row.
 */
#include "data/Import_Relatie.h"

#include "core/Init.h"
#include "core/Teksten.h"
#include "data/Import_Bestand.h"
#include "platform/Database.h"
#include "platform/Melding.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace Relatie {
namespace {

using Importbestand::Geheel_Getal;

// One line's planned write: regel names the line in messages, and nieuw is set only when the
// number is neither stored nor seen on an earlier line of the file.
struct Actie {
    int regel;
    bool nieuw;
    qint64 nummer;
    QString naam;
    // The bank account the line gives; none keeps what is stored.
    std::optional<double> bankrekeningnr;
};

using Fout = Importbestand::Regelfout;
using Pas = Importbestand::Pas<Actie>;
using Importbestand::Bestaande;


const Database& db()
{
    return Init::Database_Administratie;
}

// The bank account of field 3: nullopt for a field that is no number (the
// stored account stays); a number that is no account number the program can
// keep exactly (a fraction, a sign, more than 15 digits, an exponent) is
// refused with the reason in fout.
std::optional<double> bankrekening(const QString& veld, std::optional<QString>& fout)
{
    const QString tekst = veld.trimmed();
    if (!Importbestand::Getalvorm(tekst))
        return std::nullopt;
    const std::optional<qint64> nummer = Geheel_Getal(tekst);
    // The sign test is separate because "-0" parses to 0 yet is refused. Sixteen digits, such as
    // 1000000000000000, reach the 10^15 bound and are refused.
    if (!nummer || *nummer < 0 || *nummer >= 1000000000000000LL || tekst.startsWith(QLatin1Char('-'))) {
        fout = QStringLiteral("het bankrekeningnummer \"%1\" is geen geldig rekeningnummer").arg(Importbestand::Citaat(tekst));
        return std::nullopt;
    }
    // Every value below 10^15 fits exactly in a double, so the stored account loses no digit.
    return static_cast<double>(*nummer);
}

Pas Lezen(const QStringList& regels, QChar scheiding, int rol, const Bestaande& bestaande,
          Importbestand::Voortgang& voortgang)
{
    Pas pas;
    QSet<qint64> nieuw;
    for (qsizetype i = 0; i < regels.size(); ++i) {
        const int regel = static_cast<int>(i + 1);
        voortgang.regel(regel);
        if (Importbestand::Is_Leeg(regels.at(i)))
            continue;
        std::optional<QString> regelfout;
        const std::optional<QStringList> velden = Importbestand::Getalregel(regels.at(i), scheiding, regelfout);
        if (regelfout) {
            // A line error stops the pass, and the caller then ignores every action gathered so
            // far.
            pas.fout = Fout{regel, *regelfout, 1};
            break;
        }
        if (!velden)
            continue;
        const QStringList& v = *velden;
        if (const std::optional<QString> reden = Importbestand::Nummer_Controleren(v.at(0), QStringLiteral("het nummer"))) {
            pas.fout = Fout{regel, *reden, 0};
            break;
        }
        const std::optional<qint64> nummer = Geheel_Getal(v.at(0));
        if (v.size() < 2) {
            pas.fout = Fout{regel, QStringLiteral("de naam ontbreekt"), 1};
            break;
        }
        if (const std::optional<QString> reden = Importbestand::Tekstveld_Controleren(v.at(1), QStringLiteral("de naam"))) {
            pas.fout = Fout{regel, *reden, 2};
            break;
        }
        // Debtors are imported without a bank account.
        std::optional<double> bankrekeningnr;
        // Only creditors read field 3; on a shorter line the bank account stays unset and the
        // stored one is kept.
        if (rol == 1 && v.size() >= 3) {
            std::optional<QString> reden;
            bankrekeningnr = bankrekening(v.at(2), reden);
            if (reden) {
                pas.fout = Fout{regel, *reden, 2};
                break;
            }
        }
        const bool bekend = bestaande.contains(*nummer) || nieuw.contains(*nummer);
        if (!bekend)
            nieuw.insert(*nummer);
        pas.acties.push_back({regel, !bekend, *nummer, v.at(1), bankrekeningnr});
    }
    return pas;
}

Bestaande Bestaande_Lezen(int rol)
{
    // Maps each relation number of this client and role to its RelatieId values.
    return Importbestand::Bestaande_Lezen(
        db(), QStringLiteral("SELECT Nummer, RelatieId FROM tblRelatie WHERE Klantnr = ? AND Rol = ?"),
        {Init::Klantnr, rol});
}

using Importbestand::Schrijffout;

void Schrijven(const Pas& pas, int rol, Bestaande& bestaande)
{
    // The three statements are prepared once and run for every action.
    Importbestand::Opdracht invoegen(
        db(), QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Bankrekeningnr, Klantnr) VALUES (?, ?, ?, ?, ?)"));
    Importbestand::Opdracht naam(db(), QStringLiteral("UPDATE tblRelatie SET Naam = ? WHERE RelatieId = ?"));
    Importbestand::Opdracht naamEnRekening(
        db(), QStringLiteral("UPDATE tblRelatie SET Naam = ?, Bankrekeningnr = ? WHERE RelatieId = ?"));
    for (const Actie& actie : pas.acties) {
        try {
            if (actie.nieuw) {
                invoegen.uitvoeren(
                    {actie.nummer, actie.naam, rol, actie.bankrekeningnr.value_or(0.0), Init::Klantnr});
                // Later actions for this number look their rows up here.
                bestaande[actie.nummer].append(invoegen.laatsteId());
            } else {
                // Every stored row with this number gets the update.
                for (const qint64 id : bestaande.value(actie.nummer)) {
                    if (actie.bankrekeningnr)
                        naamEnRekening.uitvoeren({actie.naam, *actie.bankrekeningnr, id});
                    else
                        naam.uitvoeren({actie.naam, id});
                }
            }
        } catch (const DatabaseFout& fout) {
            // Attaching the line number lets the message name the line that failed to write.
            throw Schrijffout{actie.regel, fout};
        }
    }
}

}  // namespace

void Importeren_Relaties(int rol, const QString& woord)
{
    const QString pad = Melding::Bestand_Openen(Teksten::Tekst_Importeren + QLatin1Char(' ') + woord,
                                                QStringLiteral("(*.CSV)|*.csv"), QString());
    if (pad.isEmpty())
        return;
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
        Bestaande bestaande = Bestaande_Lezen(rol);
        Pas pas = Lezen(*regels, QLatin1Char(','), rol, bestaande, voortgang);
        if (!pas.fout && pas.acties.empty())
            pas = Lezen(*regels, QLatin1Char(';'), rol, bestaande, voortgang);
        if (pas.fout) {
            melding = Importbestand::Melding_Regel(pad, pas.fout->regel, pas.fout->reden);
        } else {
            Schrijven(pas, rol, bestaande);
            // Only this confirms the writes; an error message or a throw leaves the transaction
            // unconfirmed.
            transactie.bevestigen();
            aantal = static_cast<qsizetype>(pas.acties.size());
        }
    } catch (const Schrijffout& fout) {
        melding = Importbestand::Melding_Database(pad, fout.regel, fout.fout);
    } catch (const DatabaseFout& fout) {
        // A failure outside Schrijven, such as reading the stored numbers, names no line, so 0 is
        // passed.
        melding = Importbestand::Melding_Database(pad, 0, fout);
    }

    if (!melding.isEmpty()) {
        Melding::Toon(melding);
        return;
    }
    Melding::Toon(QStringLiteral("Er zijn %1 %2 geimporteerd.").arg(QString::number(aantal), woord),
                  Melding::Stijl::Informatie, Melding::Knoppen::OK, Init::Programma_Titel);
}

bool Controleer_Elfproef(const QString& bankrekeningnr)
{
    // Shorter texts pass untested, as the header comment explains for giro numbers.
    if (bankrekeningnr.size() < 9)
        return true;
    if (bankrekeningnr.size() > 9)
        return false;
    int som = 0;
    for (int i = 0; i < 9; ++i) {
        const QChar c = bankrekeningnr.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        // The first digit weighs 9 and the last 1. For "123456789" the sum is
        // 9+16+21+24+25+24+21+16+9 = 165 = 15*11, so it passes.
        som += (9 - i) * (c.unicode() - u'0');
    }
    return som % 11 == 0;
}

}  // namespace Relatie
