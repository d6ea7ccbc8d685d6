// The open-item report tables: one row per invoice up to the reference
// date, with what was paid through bank and giro.
#include "common/TalloTest.h"

#include "core/Init.h"
#include "platform/Database.h"
#include "vat_print/Openstaand.h"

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

}  // namespace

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
