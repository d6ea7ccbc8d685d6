#include "vat_print/Openstaand.h"

#include "core/Data.h"
#include "core/Init.h"
#include "platform/Database.h"
#include "platform/Locale.h"

#include <QSqlQuery>

namespace Boek {
namespace {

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

    // Every invoice with what its row is made of, in one statement (the
    // invoice row as f, below), built piece by piece with each value added
    // where its "?" stands. A sum of lines is read by the condition that
    // Kop's total functions select on: the same condition gives the same
    // index and the same order of adding up, so the sums are theirs to the
    // last bit. Their rounding is done below, as theirs.
    Zoekvraag vraag;
    const auto lijnen = [&](const QString& uitkomst, const QString& dagboek, const QString& voorwaarde) {
        vraag.sql += QStringLiteral("(SELECT %1 FROM tblKop WHERE Klantnr = ? AND Dagboektype = ? AND %2)")
                         .arg(uitkomst, voorwaarde);
        vraag.waarden << klantnr << dagboek;
    };
    const QString factuurregels = QStringLiteral("Boekstuknr = f.n_factuur AND Datum >= f.van AND Datum < f.tot");
    // What was paid in a journal; a relation other than 0 is found through
    // the payers' index, which only holds lines with one.
    const auto betalingen = [&](const QString& uitkomst, const QString& dagboek) {
        const QString regels = QStringLiteral("%1 = f.n_relatie AND Factuurnr = f.n_factuur").arg(betaler);
        vraag.sql += QStringLiteral("CASE WHEN f.n_relatie <> 0 THEN ");
        lijnen(uitkomst, dagboek, regels + Data::Niet_Nul(betaler, 1));
        vraag.sql += QStringLiteral(" ELSE ");
        lijnen(uitkomst, dagboek, regels);
        vraag.sql += QStringLiteral(" END");
    };
    // Lines that are all on one side (nearly every invoice, and the
    // payments on one) are read once: with one sum 0, the balance of the
    // two is the other sum (negated when it is the paid one), and rounding
    // it gives what rounding the two apart gives. Only for lines on both
    // sides (NULL here) are the two sums read apart.
    const QString eenzijdig = QStringLiteral(
        "CASE WHEN TOTAL(BedragInclBTWUitgave) = 0 THEN TOTAL(BedragInclBTW) "
        "WHEN TOTAL(BedragInclBTW) = 0 THEN -TOTAL(BedragInclBTWUitgave) END");
    const QString ontvangen = QStringLiteral("TOTAL(BedragInclBTW)");
    const QString uitgegeven = QStringLiteral("TOTAL(BedragInclBTWUitgave)");

    // Columns: 0 number, 1 relation, 2 date, 3 paid, then per sum (invoice
    // 4, giro 7, bank 10) the one-sided balance and the two sums apart.
    vraag.sql += QStringLiteral("SELECT f.Boekstuknr, f.Nummer, f.Datum, f.Betaald, f.factuur");
    for (const QString& uitkomst : {ontvangen, uitgegeven}) {
        vraag.sql += QStringLiteral(", CASE WHEN f.factuur IS NULL THEN ");
        lijnen(uitkomst, Soort, factuurregels);
        vraag.sql += QStringLiteral(" END");
    }
    const struct {
        QString kolom;
        QString dagboek;
    } betaalwijzen[] = {{QStringLiteral("f.giro"), QStringLiteral("G")}, {QStringLiteral("f.bank"), QStringLiteral("B")}};
    for (const auto& wijze : betaalwijzen) {
        vraag.sql += QStringLiteral(", ") + wijze.kolom;
        for (const QString& uitkomst : {ontvangen, uitgegeven}) {
            vraag.sql += QStringLiteral(", CASE WHEN f.Betaald AND %1 IS NULL THEN ").arg(wijze.kolom);
            betalingen(uitkomst, wijze.dagboek);
            vraag.sql += QStringLiteral(" END");
        }
    }
    vraag.sql += QStringLiteral(" FROM (SELECT f.*, ");
    lijnen(eenzijdig, Soort, factuurregels);
    vraag.sql += QStringLiteral(" AS factuur");
    for (const auto& wijze : betaalwijzen) {
        vraag.sql += QStringLiteral(", CASE WHEN f.Betaald THEN ");
        betalingen(eenzijdig, wijze.dagboek);
        vraag.sql += QStringLiteral(" END AS ") + wijze.kolom.mid(2);
    }
    // An invoice is paid when a bank or giro line up to the reference date
    // pays on it; only this administration's lines count. "+b.Datum": the
    // payments are found by the invoice number; through the date index
    // SQLite would read every bank and giro line up to the date again for
    // every invoice. The sums take the number and the relation as whole
    // numbers (an empty one as 0), the year from the invoice's date.
    // "OFFSET 0" keeps each level a query of its own: merged into the outer
    // one, every use of a column made of a subquery would run it again.
    vraag.sql += QStringLiteral(
                     " FROM (SELECT i.*, CAST(COALESCE(i.Boekstuknr, 0) AS INTEGER) AS n_factuur, "
                     "CAST(COALESCE(i.Nummer, 0) AS INTEGER) AS n_relatie, substr(i.Datum, 1, 4) || '-01-01' AS van, "
                     "printf('%04d-01-01', CAST(substr(i.Datum, 1, 4) AS INTEGER) + 1) AS tot, "
                     "EXISTS (SELECT 1 FROM tblKop AS b WHERE b.Klantnr = ? AND b.Dagboektype IN (?, ?) "
                     "AND b.Factuurnr = i.Boekstuknr AND b.%1 = i.Nummer AND +b.Datum <= ?) AS Betaald "
                     "FROM (SELECT DISTINCT Boekstuknr, Nummer, Datum FROM tblKop WHERE Klantnr = ? AND "
                     "Dagboektype = ? AND Datum <= ?) AS i LIMIT -1 OFFSET 0) AS f LIMIT -1 OFFSET 0) AS f "
                     "ORDER BY f.Boekstuknr, f.Datum, f.Nummer")
                     .arg(betaler);
    vraag.waarden << klantnr << QStringLiteral("B") << QStringLiteral("G") << peildatum << klantnr << Soort << peildatum;
    QSqlQuery facturen = db.uitvoeren(vraag.sql, vraag.waarden);

    // The rows go in by a hundred per statement: per row the statement's
    // own cost would be most of the work. Only what the program works out
    // is bound per row; the relation's name is looked up by the statement
    // (by the number as a whole number, an empty one as 0) and the
    // administration is bound once.
    constexpr int Per_Opdracht = 100;
    const auto invoegen = [&](int rijen) {
        QStringList alle;
        for (int i = 0; i < rijen; ++i)
            alle << QStringLiteral("(?, ?, ?, ?, ?, ?)");
        return QStringLiteral("INSERT INTO %1 (Datum, Factuurnr, %2Nummer, %2Naam, Bedrag_Factuur, Bedrag_Betaald, "
                              "Bedrag_Openstaand, Klantnr) SELECT v.column1, v.column2, v.column3, (SELECT Naam FROM "
                              "tblRelatie WHERE Rol = ? AND Nummer = CAST(COALESCE(v.column3, 0) AS INTEGER)), "
                              "v.column4, v.column5, v.column6, ? FROM (VALUES ")
                   .arg(tabel, relatie) +
               alle.join(QStringLiteral(", ")) + QStringLiteral(") AS v");
    };
    const QString volle = invoegen(Per_Opdracht);
    const QVariantList vast{debiteuren ? 0 : 1, klantnr};
    QVariantList rijen = vast;
    int aantal = 0;
    const auto schrijven = [&] {
        if (aantal > 0)
            db.uitvoeren(aantal == Per_Opdracht ? volle : invoegen(aantal), rijen);
        rijen = vast;
        rijen.reserve(vast.size() + 6 * Per_Opdracht);
        aantal = 0;
    };
    // The balance of the lines of a sum: from its one-sided column, or from
    // the two sums after it.
    const auto balans = [&](int kolom) {
        const QVariant eenzijdig = facturen.value(kolom);
        if (!eenzijdig.isNull())
            return saldo({eenzijdig.toDouble(), 0.0});
        return saldo({facturen.value(kolom + 1).toDouble(), facturen.value(kolom + 2).toDouble()});
    };
    while (facturen.next()) {
        const double factuur = balans(4);
        double betaald = 0;
        if (facturen.value(3).toBool()) {
            // Giro, then bank.
            for (const int kolom : {7, 10}) {
                const double s = balans(kolom);
                betaald += debiteuren ? s : Locale::Afronden(-s);
            }
            betaald = Locale::Afronden(betaald);
        }
        rijen << facturen.value(2) << facturen.value(0) << facturen.value(1) << factuur << betaald
              << Locale::Afronden(factuur - betaald);
        if (++aantal == Per_Opdracht)
            schrijven();
    }
    schrijven();
    transactie.bevestigen();
}

}  // namespace Boek
