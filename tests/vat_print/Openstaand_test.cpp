// The open-item report tables: one row per invoice up to the reference
// date, with what was paid through bank and giro.
#include "common/TalloTest.h"

#include "core/Init.h"
#include "core/Relatie.h"
#include "data/Kop.h"
#include "platform/Database.h"
#include "platform/Locale.h"
#include "vat_print/Openstaand.h"

#include <QSqlQuery>

#include <random>

namespace {

class OpenstaandTest : public TalloTest {
protected:
    void SetUp() override
    {
        TalloTest::SetUp();
        Mappen_En_Hoofddatabase();
        Administratie_Maken(1, QStringLiteral("Een"));
        db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
        relatie(0, 5, QStringLiteral("Jansen \"de Bakker\""));
        relatie(1, 7, QStringLiteral("Groothandel"));
    }

    static const Database& db() { return Init::Database_Administratie; }

    static void relatie(int rol, int nummer, const QString& naam)
    {
        db().uitvoeren(QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (?, ?, ?, ?)"),
                       {nummer, naam, rol, Init::Klantnr});
    }

    // A journal line: an invoice line (Boekstuknr, Nummer) or a payment
    // line (Factuurnr, NummerDeb/NummerCred).
    static void factuur(const char* dagboek, int boekstuknr, int nummer, const char* datum, double ontvangen,
                        double betaald = 0, int klantnr = -1)
    {
        db().uitvoeren(QStringLiteral("INSERT INTO tblKop (Dagboektype, Boekstuknr, Nummer, Datum, BedragInclBTW, "
                                      "BedragInclBTWUitgave, Klantnr) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                       {QLatin1String(dagboek), boekstuknr, nummer, QLatin1String(datum), ontvangen, betaald,
                        klantnr < 0 ? Init::Klantnr : klantnr});
    }
    static void betaling(const char* dagboek, int factuurnr, const char* betaler, int nummer, const char* datum,
                         double ontvangen, double betaald = 0)
    {
        db().uitvoeren(QStringLiteral("INSERT INTO tblKop (Dagboektype, Factuurnr, %1, Datum, BedragInclBTW, "
                                      "BedragInclBTWUitgave, Klantnr) VALUES (?, ?, ?, ?, ?, ?, ?)")
                           .arg(QLatin1String(betaler)),
                       {QLatin1String(dagboek), factuurnr, nummer, QLatin1String(datum), ontvangen, betaald,
                        Init::Klantnr});
    }

    static QStringList debiteuren()
    {
        return rijen(QStringLiteral("SELECT Datum, Factuurnr, DebiteurNummer, DebiteurNaam, Bedrag_Factuur, "
                                    "Bedrag_Betaald, Bedrag_Openstaand, Klantnr FROM tblDebiteur_Openstaand "
                                    "ORDER BY Factuurnr, Datum"));
    }
};

// The table as the program first filled it, one invoice at a time through
// the total functions: the rows the one statement must give as well.
void Per_Factuur(const QString& Soort, const QDate& Peildatum)
{
    const bool debiteuren = Soort == QLatin1String("V");
    const Database& db = Init::Database_Administratie;
    const QString tabel = debiteuren ? QStringLiteral("tblDebiteur_Openstaand") : QStringLiteral("tblCrediteur_Openstaand");
    const QString relatie = debiteuren ? QStringLiteral("Debiteur") : QStringLiteral("Crediteur");
    const QString betaler = debiteuren ? QStringLiteral("NummerDeb") : QStringLiteral("NummerCred");
    const QString peildatum = Locale::Iso(Peildatum);
    Transactie transactie(db);
    db.uitvoeren(QStringLiteral("DELETE FROM ") + tabel);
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
        const double factuur = Kop::Totaal_Boekstuk_Jaar(factuurnr, Locale::Van_Iso(datum).year(), Soort);
        double betaald = 0;
        if (facturen.value(3).toBool()) {
            for (const char* dagboek : {"G", "B"})
                betaald += debiteuren ? Kop::Totaal_Factuur_Debiteur(factuurnr, nummer, QLatin1String(dagboek))
                                      : Kop::Totaal_Factuur_Crediteur(factuurnr, nummer, QLatin1String(dagboek));
            betaald = Locale::Afronden(betaald);
        }
        const QString naam = debiteuren ? Relatie::Naam_Debiteur(nummer) : Relatie::Naam_Crediteur(nummer);
        db.uitvoeren(invoegen, {datum, facturen.value(0), facturen.value(1), naam, factuur, betaald,
                                Locale::Afronden(factuur - betaald), Init::Klantnr});
    }
    transactie.bevestigen();
}

}  // namespace

// Many invoices of two years, with payments of every kind: whole and in
// parts, by bank, giro and cash, before and after the reference date, by
// the right and the wrong relation, of another administration, without a
// relation or an invoice number, with amounts whose cents do not add up
// exactly in binary. Each kind and reference date gives the rows that
// filling the table one invoice at a time gave, value for value and type
// for type.
TEST_F(OpenstaandTest, EenOpdrachtGeeftDeRijenVanPerFactuur)
{
    std::mt19937 toeval(4711u);
    const auto kans = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(toeval); };
    const auto bedrag = [&] {
        const double waarden[] = {0.1, 0.2, 0.3, 1.005, 2.675, 1e-3, 99.995, 1234567.89, -12.34, 0};
        return kans(3) == 0 ? waarden[kans(10)] : kans(100000) / 100.0;
    };
    const auto dag = [&] { return Locale::Iso(QDate(2025, 1, 1).addDays(kans(730))); };
    relatie(0, 1, QStringLiteral("Een"));
    relatie(0, 0, QStringLiteral("Nul"));
    relatie(1, 2, QString());
    relatie(1, 0, QStringLiteral("Niemand"));
    Transactie transactie(db());
    for (const char* soort : {"V", "I"}) {
        for (int f = 1; f <= 150; ++f) {
            const int nummer = kans(6);  // relation 5 does not exist; 0 is none
            const QString datum = dag();
            for (int r = kans(3) + 1; r > 0; --r) {
                // Some lines of an invoice on another date, a few in the next year.
                const QString regeldag = kans(4) == 0 ? dag() : datum;
                factuur(soort, f, nummer, qPrintable(regeldag), bedrag(), kans(5) == 0 ? bedrag() : 0);
            }
            for (int b = kans(4); b > 0; --b) {
                const char* dagboeken[] = {"B", "G", "K"};
                const char* betalers[] = {"NummerDeb", "NummerCred"};
                betaling(dagboeken[kans(3)], f, betalers[kans(2)], kans(5) == 0 ? kans(6) : nummer, qPrintable(dag()),
                         bedrag(), kans(3) == 0 ? bedrag() : 0);
            }
        }
        // An invoice of another administration, and lines without number or relation.
        factuur(soort, 7, 1, "2025-06-01", 500, 0, 2);
        db().uitvoeren(QStringLiteral("INSERT INTO tblKop (Dagboektype, Boekstuknr, Nummer, Datum, BedragInclBTW, Klantnr) "
                                      "VALUES (?, NULL, 1, '2025-03-03', 10, ?), (?, 8, NULL, '2025-03-03', 20, ?)"),
                       {QLatin1String(soort), Init::Klantnr, QLatin1String(soort), Init::Klantnr});
    }
    betaling("B", 8, "NummerDeb", 0, "2025-03-04", 20);
    betaling("G", 8, "NummerCred", 0, "2025-03-04", 0, 20);
    transactie.bevestigen();

    const auto tabel = [](const QString& soort) {
        const QString relatie = soort == QLatin1String("V") ? QStringLiteral("Debiteur") : QStringLiteral("Crediteur");
        return rijen(QStringLiteral("SELECT Datum, Factuurnr, typeof(Factuurnr), %2Nummer, typeof(%2Nummer), %2Naam, "
                                    "typeof(%2Naam), Bedrag_Factuur, Bedrag_Betaald, Bedrag_Openstaand, Klantnr FROM "
                                    "%1 ORDER BY Factuurnr, Datum, %2Nummer")
                         .arg(soort == QLatin1String("V") ? QStringLiteral("tblDebiteur_Openstaand")
                                                          : QStringLiteral("tblCrediteur_Openstaand"),
                              relatie));
    };
    const struct {
        const char* soort;
        QDate peildatum;
    } gevallen[] = {
        {"V", QDate(2024, 12, 31)}, {"V", QDate(2025, 3, 3)},  {"V", QDate(2025, 12, 31)},
        {"V", QDate(2026, 6, 30)},  {"V", QDate(2027, 1, 1)},  {"I", QDate(2025, 3, 4)},
        {"I", QDate(2025, 12, 31)}, {"I", QDate(2026, 12, 31)},
    };
    for (const auto& g : gevallen) {
        const QString soort = QLatin1String(g.soort);
        Per_Factuur(soort, g.peildatum);
        const QStringList verwacht = tabel(soort);
        Boek::Aanmaken_Openstaande_Posten(soort, g.peildatum);
        EXPECT_EQ(tabel(soort), verwacht) << g.soort << ' ' << qPrintable(Locale::Iso(g.peildatum));
        if (g.peildatum.year() == 2026) {
            EXPECT_GT(verwacht.size(), 140) << g.soort;
        }
    }
}

TEST_F(OpenstaandTest, DebiteurenOpPeildatum)
{
    // 17: paid in part before and in part after the reference date.
    factuur("V", 17, 5, "2026-01-15", 100);
    factuur("V", 17, 5, "2026-01-15", 21);
    betaling("B", 17, "NummerDeb", 5, "2026-02-21", 100);
    betaling("G", 17, "NummerDeb", 5, "2026-04-10", 21);
    // 18: unpaid; a cash payment does not count.
    factuur("V", 18, 5, "2026-02-01", 50);
    betaling("K", 18, "NummerDeb", 5, "2026-02-02", 50);
    // 19: only paid after the reference date; its relation does not exist.
    factuur("V", 19, 9, "2026-03-31", 30);
    betaling("B", 19, "NummerDeb", 9, "2026-04-01", 30);
    // 20: overpaid. 21: two dates. 22: after the reference date.
    factuur("V", 20, 5, "2026-03-01", 10);
    betaling("B", 20, "NummerDeb", 5, "2026-03-02", 15);
    factuur("V", 21, 5, "2026-03-01", 10);
    factuur("V", 21, 5, "2026-03-05", 5);
    factuur("V", 22, 5, "2026-04-01", 99);
    // Another administration and another journal.
    factuur("V", 23, 5, "2026-01-01", 77, 0, 2);
    factuur("I", 24, 5, "2026-01-01", 66);

    Boek::Aanmaken_Openstaande_Posten(QStringLiteral("V"), QDate(2026, 3, 31));
    const QString naam = QStringLiteral("Jansen \"de Bakker\"");
    EXPECT_EQ(debiteuren(), (QStringList{
                                "2026-01-15|17|5|" + naam + "|121|121|0|1",
                                "2026-02-01|18|5|" + naam + "|50|0|50|1",
                                "2026-03-31|19|9||30|0|30|1",
                                "2026-03-01|20|5|" + naam + "|10|15|-5|1",
                                "2026-03-01|21|5|" + naam + "|15|0|15|1",
                                "2026-03-05|21|5|" + naam + "|15|0|15|1",
                            }));

    // Earlier: 17 has no payment yet; the table holds only the new rows.
    Boek::Aanmaken_Openstaande_Posten(QStringLiteral("V"), QDate(2026, 1, 31));
    EXPECT_EQ(debiteuren(), (QStringList{"2026-01-15|17|5|" + naam + "|121|0|121|1"}));

    db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
    Boek::Aanmaken_Openstaande_Posten(QStringLiteral("V"), QDate(2026, 1, 31));
    EXPECT_TRUE(debiteuren().isEmpty());
}

TEST_F(OpenstaandTest, CrediteurenBetaaldIsUitgaveMinOntvangst)
{
    factuur("I", 30, 7, "2026-05-01", 200);
    betaling("B", 30, "NummerCred", 7, "2026-05-10", 0, 150);
    betaling("G", 30, "NummerCred", 7, "2026-05-11", 10, 0);  // a refund
    factuur("I", 31, 7, "2026-05-02", 40);
    // A debtor's payment on the same number is not the creditor's.
    betaling("B", 31, "NummerDeb", 7, "2026-05-03", 40);

    Boek::Aanmaken_Openstaande_Posten(QStringLiteral("I"), QDate(2026, 5, 31));
    EXPECT_EQ(rijen(QStringLiteral("SELECT Datum, Factuurnr, CrediteurNummer, CrediteurNaam, Bedrag_Factuur, "
                                   "Bedrag_Betaald, Bedrag_Openstaand FROM tblCrediteur_Openstaand ORDER BY Factuurnr")),
              (QStringList{"2026-05-01|30|7|Groothandel|200|140|60", "2026-05-02|31|7|Groothandel|40|0|40"}));
    EXPECT_EQ(tel(db(), QStringLiteral("tblDebiteur_Openstaand")), 0);
}
