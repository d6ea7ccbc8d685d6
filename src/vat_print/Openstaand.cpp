#include "vat_print/Openstaand.h"

#include "core/Data.h"
#include "core/Init.h"
#include "data/Kop.h"
#include "platform/Database.h"
#include "platform/Locale.h"

#include <QSqlQuery>

namespace Boek {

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
    // last bit, and Kop::Saldo rounds them as it rounds its own.
    Zoekvraag vraag;
    const auto lijnen = [](Zoekvraag& in, const QString& uitkomst, const QString& dagboek, const QString& voorwaarde) {
        in.sql += QStringLiteral("(SELECT %1 FROM tblKop WHERE Klantnr = ? AND Dagboektype = ? AND %2)")
                      .arg(uitkomst, voorwaarde);
        in.waarden << Init::Klantnr << dagboek;
    };
    const QString factuurregels = QStringLiteral("Boekstuknr = f.n_factuur AND Datum >= f.van AND Datum < f.tot");
    // What was paid in a journal; a relation other than 0 is found through
    // the payers' index, which only holds lines with one.
    const auto betalingen = [&](Zoekvraag& in, const QString& uitkomst, const QString& dagboek) {
        const QString regels = QStringLiteral("%1 = f.n_relatie AND Factuurnr = f.n_factuur").arg(betaler);
        in.sql += QStringLiteral("CASE WHEN f.n_relatie <> 0 THEN ");
        lijnen(in, uitkomst, dagboek, regels + Data::Niet_Nul(betaler, 1));
        in.sql += QStringLiteral(" ELSE ");
        lijnen(in, uitkomst, dagboek, regels);
        in.sql += QStringLiteral(" END");
    };
    // What the sums take from an invoice row i: the number and the relation
    // as whole numbers (an empty one as 0), the year from its date.
    const QString factuurgegevens = QStringLiteral(
        "CAST(COALESCE(i.Boekstuknr, 0) AS INTEGER) AS n_factuur, CAST(COALESCE(i.Nummer, 0) AS INTEGER) AS "
        "n_relatie, substr(i.Datum, 1, 4) || '-01-01' AS van, printf('%04d-01-01', CAST(substr(i.Datum, 1, 4) AS "
        "INTEGER) + 1) AS tot");
    const QString giro = QStringLiteral("G");
    const QString bank = QStringLiteral("B");

    // Lines that are all on one side (nearly every invoice, and the
    // payments on one) are read once: with one sum 0, the balance of the
    // two is the other sum (negated when it is the paid one), and rounding
    // it gives what rounding the two apart gives. Columns: 0 number, 1
    // relation, 2 date, 3 paid, 4 the invoice's balance, 5 and 6 what was
    // paid by giro and by bank; NULL for lines on both sides.
    const QString eenzijdig = QStringLiteral(
        "CASE WHEN TOTAL(BedragInclBTWUitgave) = 0 THEN TOTAL(BedragInclBTW) "
        "WHEN TOTAL(BedragInclBTW) = 0 THEN -TOTAL(BedragInclBTWUitgave) END");
    vraag.sql += QStringLiteral("SELECT f.Boekstuknr, f.Nummer, f.Datum, f.Betaald, ");
    lijnen(vraag, eenzijdig, Soort, factuurregels);
    for (const QString& dagboek : {giro, bank}) {
        vraag.sql += QStringLiteral(", CASE WHEN f.Betaald THEN ");
        betalingen(vraag, eenzijdig, dagboek);
        vraag.sql += QStringLiteral(" END");
    }
    // An invoice is paid when a bank or giro line up to the reference date
    // pays on it; only this administration's lines count. "+b.Datum": the
    // payments are found by the invoice number; through the date index
    // SQLite would read every bank and giro line up to the date again for
    // every invoice. "OFFSET 0" keeps the invoice rows a query of their
    // own: merged into the outer one, every use of Betaald would run its
    // EXISTS again.
    vraag.sql += QStringLiteral(
                     " FROM (SELECT i.*, %1, EXISTS (SELECT 1 FROM tblKop AS b WHERE b.Klantnr = ? AND "
                     "b.Dagboektype IN (?, ?) AND b.Factuurnr = i.Boekstuknr AND b.%2 = i.Nummer AND +b.Datum <= ?) "
                     "AS Betaald FROM (SELECT DISTINCT Boekstuknr, Nummer, Datum FROM tblKop WHERE Klantnr = ? AND "
                     "Dagboektype = ? AND Datum <= ?) AS i LIMIT -1 OFFSET 0) AS f "
                     "ORDER BY f.Boekstuknr, f.Datum, f.Nummer")
                     .arg(factuurgegevens, betaler);
    vraag.waarden << klantnr << bank << giro << peildatum << klantnr << Soort << peildatum;
    QSqlQuery facturen = db.uitvoeren(vraag.sql, vraag.waarden);

    // The two sums apart of the invoice, the giro and the bank lines of one
    // invoice row (its number, relation and date bound at the end), for the
    // few whose lines are on both sides: the same sums by the same
    // conditions.
    const QString ontvangen = QStringLiteral("TOTAL(BedragInclBTW)");
    const QString uitgegeven = QStringLiteral("TOTAL(BedragInclBTWUitgave)");
    Zoekvraag apart;
    apart.sql += QStringLiteral("SELECT ");
    lijnen(apart, ontvangen, Soort, factuurregels);
    apart.sql += QStringLiteral(", ");
    lijnen(apart, uitgegeven, Soort, factuurregels);
    for (const QString& dagboek : {giro, bank}) {
        for (const QString& uitkomst : {ontvangen, uitgegeven}) {
            apart.sql += QStringLiteral(", ");
            betalingen(apart, uitkomst, dagboek);
        }
    }
    apart.sql += QStringLiteral(" FROM (SELECT %1 FROM (SELECT ? AS Boekstuknr, ? AS Nummer, ? AS Datum) AS i) AS f")
                     .arg(factuurgegevens);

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
    while (facturen.next()) {
        const bool heeftBetaling = facturen.value(3).toBool();
        QSqlQuery sommen;
        if (facturen.value(4).isNull() || (heeftBetaling && (facturen.value(5).isNull() || facturen.value(6).isNull()))) {
            sommen = db.uitvoeren(apart.sql, apart.waarden + QVariantList{facturen.value(0), facturen.value(1),
                                                                          facturen.value(2)});
            sommen.next();
        }
        // The balance of a sum: from its one-sided column, or from the two
        // sums read apart.
        const auto balans = [&](int kolom, int los) {
            const QVariant eenzijdig = facturen.value(kolom);
            if (!eenzijdig.isNull())
                return Kop::Saldo(eenzijdig.toDouble(), 0.0);
            return Kop::Saldo(sommen.value(los).toDouble(), sommen.value(los + 1).toDouble());
        };
        const double factuur = balans(4, 0);
        double betaald = 0;
        if (heeftBetaling) {
            // Giro, then bank.
            for (const int kolom : {5, 6}) {
                const double s = balans(kolom, 2 * (kolom - 4));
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
