#include "vat_print/Openstaand.h"

#include "core/Data.h"
#include "core/Init.h"
#include "platform/Database.h"
#include "platform/Locale.h"

#include <QSqlQuery>

namespace Boek {
namespace {

// A sum of the lines of this administration in a journal, by the condition
// (with the invoice row as f) that Kop's total functions select on: the same
// condition gives the same index and the same order of adding up, so the
// sums are theirs to the last bit. Their rounding is done below, as theirs.
QString som(const QString& kolom, const QString& voorwaarde)
{
    return QStringLiteral("(SELECT TOTAL(%1) FROM tblKop WHERE Klantnr = ? AND Dagboektype = ? AND %2)")
        .arg(kolom, voorwaarde);
}

struct Sommen {
    double ontvangen = 0;
    double betaald = 0;
};

double saldo(const Sommen& s)
{
    return Locale::Afronden(Locale::Afronden(s.ontvangen) - Locale::Afronden(s.betaald));
}

}  // namespace

void Aanmaken_Openstaande_Posten(const QString& Soort, const QDate& Peildatum)
{
    const bool debiteuren = Soort == QLatin1String("V");
    if (!debiteuren && Soort != QLatin1String("I"))
        return;
    const Database& db = Init::Database_Administratie;
    const QString tabel = debiteuren ? QStringLiteral("tblDebiteur_Openstaand") : QStringLiteral("tblCrediteur_Openstaand");
    const QString relatie = debiteuren ? QStringLiteral("Debiteur") : QStringLiteral("Crediteur");
    const QString betaler = debiteuren ? QStringLiteral("NummerDeb") : QStringLiteral("NummerCred");
    const QString peildatum = Locale::Iso(Peildatum);
    const QVariant klantnr = Init::Klantnr;

    Transactie transactie(db);
    db.uitvoeren(QStringLiteral("DELETE FROM ") + tabel);

    // Every invoice with what its row is made of, in one statement. An
    // invoice is paid when a bank or giro line up to the reference date
    // pays on it; only this administration's lines count. "+b.Datum": the
    // payments are found by the invoice number; through the date index
    // SQLite would read every bank and giro line up to the date again for
    // every invoice. The totals take the number and the relation as whole
    // numbers (an empty one as 0), the year from the invoice's date.
    // "OFFSET 0" keeps the invoice rows a query of their own: merged into
    // the outer one, every use of Betaald would run its EXISTS again.
    QStringList kolommen;
    QVariantList waarden;
    const auto totaal = [&](const QString& dagboek, const QString& voorwaarde) {
        for (const char* kolom : {"BedragInclBTW", "BedragInclBTWUitgave"}) {
            kolommen << som(QLatin1String(kolom), voorwaarde);
            waarden << klantnr << dagboek;
        }
    };
    totaal(Soort, QStringLiteral("Boekstuknr = f.n_factuur AND Datum >= f.van AND Datum < f.tot"));
    // What was paid, by giro and then by bank; a relation other than 0 is
    // found through the payers' index, which only holds lines with one.
    for (const char* dagboek : {"G", "B"}) {
        for (const bool nietNul : {true, false}) {
            totaal(QLatin1String(dagboek), QStringLiteral("%1 = f.n_relatie AND Factuurnr = f.n_factuur").arg(betaler) +
                                               (nietNul ? Data::Niet_Nul(betaler, 1) : QString()));
        }
    }
    const int perDagboek = 4;
    QStringList betaling;
    for (int k = 2; k < kolommen.size(); ++k) {
        const bool nietNul = (k - 2) % perDagboek < 2;
        betaling << QStringLiteral("CASE WHEN f.Betaald THEN CASE WHEN f.n_relatie %1 0 THEN %2 END END")
                        .arg(nietNul ? QStringLiteral("<>") : QStringLiteral("="), kolommen[k]);
    }
    kolommen = kolommen.mid(0, 2) + betaling;
    waarden << (debiteuren ? 0 : 1) << klantnr << QStringLiteral("B") << QStringLiteral("G") << peildatum << klantnr
            << Soort << peildatum;
    QSqlQuery facturen = db.uitvoeren(
        QStringLiteral(
            "SELECT f.Boekstuknr, f.Nummer, f.Datum, f.Betaald, %1, "
            "(SELECT Naam FROM tblRelatie WHERE Rol = ? AND Nummer = f.n_relatie) "
            "FROM (SELECT i.*, CAST(COALESCE(i.Boekstuknr, 0) AS INTEGER) AS n_factuur, "
            "CAST(COALESCE(i.Nummer, 0) AS INTEGER) AS n_relatie, substr(i.Datum, 1, 4) || '-01-01' AS van, "
            "printf('%04d-01-01', CAST(substr(i.Datum, 1, 4) AS INTEGER) + 1) AS tot, "
            "EXISTS (SELECT 1 FROM tblKop AS b WHERE b.Klantnr = ? AND b.Dagboektype IN (?, ?) "
            "AND b.Factuurnr = i.Boekstuknr AND b.%2 = i.Nummer AND +b.Datum <= ?) AS Betaald "
            "FROM (SELECT DISTINCT Boekstuknr, Nummer, Datum FROM tblKop WHERE Klantnr = ? AND Dagboektype = ? "
            "AND Datum <= ?) AS i LIMIT -1 OFFSET 0) AS f ORDER BY f.Boekstuknr, f.Datum, f.Nummer")
            .arg(kolommen.join(QStringLiteral(", ")), betaler),
        waarden);

    // The rows go in by a hundred per statement: per row the statement's
    // own cost would be most of the work.
    constexpr int Per_Opdracht = 100;
    const auto invoegen = [&](int rijen) {
        const QString rij = QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?)");
        QStringList alle;
        for (int i = 0; i < rijen; ++i)
            alle << rij;
        return QStringLiteral("INSERT INTO %1 (Datum, Factuurnr, %2Nummer, %2Naam, Bedrag_Factuur, Bedrag_Betaald, "
                              "Bedrag_Openstaand, Klantnr) VALUES ")
                   .arg(tabel, relatie) +
               alle.join(QStringLiteral(", "));
    };
    const QString volle = invoegen(Per_Opdracht);
    QVariantList rijen;
    int aantal = 0;
    const auto schrijven = [&] {
        if (aantal > 0)
            db.uitvoeren(aantal == Per_Opdracht ? volle : invoegen(aantal), rijen);
        rijen.clear();
        aantal = 0;
    };
    while (facturen.next()) {
        const auto sommen = [&](int kolom) {
            return Sommen{facturen.value(kolom).toDouble(), facturen.value(kolom + 1).toDouble()};
        };
        const double factuur = saldo(sommen(4));
        double betaald = 0;
        if (facturen.value(3).toBool()) {
            // Giro, then bank; each either through the payers' index or not.
            for (const int kolom : {6, 10}) {
                const Sommen s = facturen.value(kolom).isNull() ? sommen(kolom + 2) : sommen(kolom);
                betaald += debiteuren ? saldo(s) : Locale::Afronden(-saldo(s));
            }
            betaald = Locale::Afronden(betaald);
        }
        rijen << facturen.value(2) << facturen.value(0) << facturen.value(1) << facturen.value(14).toString() << factuur
              << betaald << Locale::Afronden(factuur - betaald) << klantnr;
        if (++aantal == Per_Opdracht)
            schrijven();
    }
    schrijven();
    transactie.bevestigen();
}

}  // namespace Boek
