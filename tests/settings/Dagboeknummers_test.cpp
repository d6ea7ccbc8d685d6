// The journal numbers' reads and writes without the window: the contra
// account shown while none is stored, the uniqueness of a number within the
// administration, and a change of a row that has gone.
#include "settings/InstellingenTest.h"

#include "settings/Dagboeknummers.h"

namespace {

class DagboeknummersTest : public InstellingenTest {
protected:
    // Adds a journal row straight into the table and returns its new id from lastInsertId. An
    // empty QVariant for tegen stores NULL, and klantnr picks the administration, where 1 is the
    // current one.
    static int dagboek(const char* nummer, const char* type, const QVariant& tegen, int klantnr = 1)
    {
        return db().uitvoeren(QStringLiteral("INSERT INTO tblDagboeknummer (Dagboeknummer, Dagboektype, Tegenrekening, "
                                             "Klantnr) VALUES (?, ?, ?, ?)"),
                              {QLatin1String(nummer), QLatin1String(type), tegen, klantnr})
            .lastInsertId()
            .toInt();
    }
};

TEST_F(DagboeknummersTest, TegenrekeningZonderOpgeslagenRekening)
{
    // Each case stores a journal of this type and contra account, and gives what Lezen must show.
    // With NULL stored, B and G show 1010, K shows 1000 and V shows nothing; a stored 1100 is
    // shown as stored.
    const struct {
        const char* type;
        QVariant tegen;
        const char* getoond;
    } gevallen[] = {
        {"B", QVariant(), "1010"}, {"G", QVariant(), "1010"}, {"K", QVariant(), "1000"},
        {"V", QVariant(), ""},     {"B", 1100, "1100"},
    };
    for (const auto& geval : gevallen) {
        const auto gelezen = Dagboeknummers::Lezen(dagboek("1", geval.type, geval.tegen));
        ASSERT_TRUE(gelezen.has_value());
        EXPECT_EQ(gelezen->tegenrekening, QLatin1String(geval.getoond)) << geval.type;
    }
    // An id with no row gives no value.
    EXPECT_FALSE(Dagboeknummers::Lezen(9999).has_value());
}

TEST_F(DagboeknummersTest, EenNummerIsBezetBinnenDeAdministratie)
{
    const int eigen = dagboek("10", "V", QVariant());
    dagboek("20", "I", QVariant());
    // Number "30" belongs to administration 2, so the checks for the current administration never
    // count it.
    dagboek("30", "K", QVariant(), 2);
    // nullopt stands for a row not yet saved, so any row with the number counts.
    EXPECT_TRUE(Dagboeknummers::Nummer_Bezet(QStringLiteral("20"), std::nullopt));
    // Leaving out the caller's own row "10" still finds "20" held by another row.
    EXPECT_TRUE(Dagboeknummers::Nummer_Bezet(QStringLiteral("20"), eigen));
    // Its own number; another administration's; a row that has gone.
    EXPECT_FALSE(Dagboeknummers::Nummer_Bezet(QStringLiteral("10"), eigen));
    EXPECT_FALSE(Dagboeknummers::Nummer_Bezet(QStringLiteral("30"), std::nullopt));
    EXPECT_FALSE(Dagboeknummers::Nummer_Bezet(QStringLiteral("20"), 9999));
}

TEST_F(DagboeknummersTest, SchrijvenZonderOmringendeSpatiesEnEenVerdwenenRij)
{
    // Type, bank account and contra account come with spaces round them. The row read back holds
    // them trimmed, with Klantnr set to the current administration, 1.
    Dagboeknummers::Toevoegen({QStringLiteral("40"), QStringLiteral(" B "), QStringLiteral("Bank"),
                               QStringLiteral(" NL01 "), QStringLiteral(" 1100 ")});
    EXPECT_EQ(rijen(QStringLiteral("SELECT Dagboektype, Bankrekeningnr, Tegenrekening, Klantnr FROM tblDagboeknummer "
                                   "WHERE Dagboeknummer = '40'")),
              QStringList{QStringLiteral("B|NL01|1100|1")});
    // Wijzigen on an id with no row returns false, and the count shows that it added no row in its
    // place.
    EXPECT_FALSE(Dagboeknummers::Wijzigen(9999, {QStringLiteral("41"), QStringLiteral("B"), {}, {}, {}}));
    EXPECT_EQ(tel(db(), QStringLiteral("tblDagboeknummer")), 1);
}

}  // namespace
