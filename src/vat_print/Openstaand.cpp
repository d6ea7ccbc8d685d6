#include "vat_print/Openstaand.h"

#include "core/Init.h"
#include "core/Relatie.h"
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

    Transactie transactie(db);
    db.uitvoeren(QStringLiteral("DELETE FROM ") + tabel);

    // Each invoice with whether a bank or giro line up to the reference
    // date pays on it. Only this administration's lines: a line of another
    // one would give a row without total. "+b.Datum": the payments are
    // found by the invoice number; through the date index SQLite would read
    // every bank and giro line up to the date again for every invoice.
    QSqlQuery facturen = db.uitvoeren(
        QStringLiteral("SELECT DISTINCT f.Boekstuknr, f.Nummer, f.Datum, EXISTS (SELECT 1 FROM tblKop AS b "
                       "WHERE b.Klantnr = f.Klantnr AND b.Dagboektype IN (?, ?) AND b.Factuurnr = f.Boekstuknr "
                       "AND b.%1 = f.Nummer AND +b.Datum <= ?) AS Betaald "
                       "FROM tblKop AS f WHERE f.Klantnr = ? AND f.Dagboektype = ? AND f.Datum <= ? "
                       "ORDER BY f.Boekstuknr, f.Datum")
            .arg(betaler),
        {QStringLiteral("B"), QStringLiteral("G"), peildatum, Init::Klantnr, Soort, peildatum});

    const QString invoegen =
        QStringLiteral("INSERT INTO %1 (Datum, Factuurnr, %2Nummer, %2Naam, Bedrag_Factuur, Bedrag_Betaald, "
                       "Bedrag_Openstaand, Klantnr) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(tabel, relatie);
    while (facturen.next()) {
        const int factuurnr = facturen.value(0).toInt();
        const int nummer = facturen.value(1).toInt();
        const QString datum = facturen.value(2).toString();
        const QDate dag = Locale::Van_Iso(datum);
        const double factuur = Kop::Totaal_Boekstuk_Jaar(factuurnr, dag.year(), Soort);
        double betaald = 0;
        if (facturen.value(3).toBool()) {
            for (const char* dagboek : {"G", "B"})
                betaald += debiteuren
                    ? Kop::Totaal_Factuur_Debiteur(factuurnr, nummer, QLatin1String(dagboek))
                    : Kop::Totaal_Factuur_Crediteur(factuurnr, nummer, QLatin1String(dagboek));
            betaald = Locale::Afronden(betaald);
        }
        const QString naam = debiteuren ? Relatie::Naam_Debiteur(nummer) : Relatie::Naam_Crediteur(nummer);
        db.uitvoeren(invoegen, {datum, facturen.value(0), facturen.value(1), naam, factuur, betaald,
                                Locale::Afronden(factuur - betaald), Init::Klantnr});
    }
    transactie.bevestigen();
}

}  // namespace Boek
