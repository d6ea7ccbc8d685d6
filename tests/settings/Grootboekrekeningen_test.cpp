// The ledger accounts' reads and writes without the window: the uniqueness
// of a number, the marks that one account at most may carry, and what a
// save writes.
#include "settings/Grootboekinstellingen.h"

#include "settings/Grootboekrekeningen.h"

namespace {

using Grootboekrekeningen::Markering;

class GrootboekrekeningenTest : public GrootboekinstellingenTest {
protected:
    // Returns the LijstId of the account with this number. With no such row the empty QVariant
    // turns into 0, which the ASSERT_GT after Toevoegen catches.
    static qlonglong lijstId(int nummer)
    {
        return db()
            .waarde(QStringLiteral("SELECT LijstId FROM tblLijst WHERE Naam = 'Grootboekrekening' AND WaardeNum = ?"),
                    {nummer})
            .toLongLong();
    }
};

TEST_F(GrootboekrekeningenTest, NummerEnMarkeringenBijEenRekening)
{
    const qlonglong eigen = lijstId(8000);
    // 8100 is held whether no row is left out (nullopt) or the row left out is 8000's own.
    EXPECT_TRUE(Grootboekrekeningen::Nummer_Bezet(8100, std::nullopt));
    EXPECT_TRUE(Grootboekrekeningen::Nummer_Bezet(8100, eigen));
    // An account that keeps its own number does not clash with itself.
    EXPECT_FALSE(Grootboekrekeningen::Nummer_Bezet(8000, eigen));
    EXPECT_FALSE(Grootboekrekeningen::Nummer_Bezet(9000, std::nullopt));
    // Other lists of tblLijst hold numbers too.
    db().uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Klantnr) VALUES ('Periode', 9001, ?)"),
                   {Init::Klantnr});
    // Only rows named 'Grootboekrekening' count, so 9001 in the 'Periode' list leaves that number
    // free.
    EXPECT_FALSE(Grootboekrekeningen::Nummer_Bezet(9001, std::nullopt));

    db().uitvoeren(QStringLiteral("UPDATE tblLijst SET Tegenrekening_Debiteuren = 1 WHERE LijstId = ?"), {eigen});
    // Once 8000 carries Tegenrekening_Debiteuren, a new account (nullopt) or 8100 finds the mark
    // taken elsewhere, and 8000 itself does not. A mark that no row carries is free for all.
    EXPECT_TRUE(Grootboekrekeningen::Markering_Elders(Markering::Tegenrekening_Debiteuren, std::nullopt));
    EXPECT_TRUE(Grootboekrekeningen::Markering_Elders(Markering::Tegenrekening_Debiteuren, lijstId(8100)));
    EXPECT_FALSE(Grootboekrekeningen::Markering_Elders(Markering::Tegenrekening_Debiteuren, eigen));
    EXPECT_FALSE(Grootboekrekeningen::Markering_Elders(Markering::Korting_Debiteuren, std::nullopt));
}

TEST_F(GrootboekrekeningenTest, OpslaanEnWijzigen)
{
    Grootboekrekeningen::Rekening rekening;
    rekening.nummer = QStringLiteral(" 9000 ");
    rekening.omschrijving = QStringLiteral("Rente");
    // The number " 9000 " is trimmed on save, and the code "07" is read back as "7".
    rekening.btwCode = QStringLiteral("07");
    // Index 1 of the four marks, as the read-back array shows.
    rekening.markeringen[int(Markering::Korting_Crediteuren)] = true;
    Grootboekrekeningen::Toevoegen(rekening);
    const qlonglong id = lijstId(9000);
    ASSERT_GT(id, 0);
    const auto gelezen = Grootboekrekeningen::Lezen(id);
    ASSERT_TRUE(gelezen.has_value());
    EXPECT_EQ(gelezen->nummer, QStringLiteral("9000"));
    EXPECT_EQ(gelezen->btwCode, QStringLiteral("7"));
    EXPECT_EQ(gelezen->markeringen, (std::array<bool, 4>{false, true, false, false}));

    // From here on the clock gives a fixed moment. Wijzigen writes its day into DatumWijz and
    // leaves DatumNieuw as Toevoegen wrote it.
    Init::Klok_Zetten([] { return QDateTime(QDate(2013, 4, 2), QTime(9, 0)); });
    rekening.nummer = QStringLiteral("9010");
    EXPECT_TRUE(Grootboekrekeningen::Wijzigen(id, rekening));
    EXPECT_EQ(rijen(QStringLiteral("SELECT WaardeNum, DatumNieuw, DatumWijz FROM tblLijst WHERE LijstId = ?"), {id}),
              QStringList{QStringLiteral("9010|2013-03-15|2013-04-02")});
    // There is no row at id + 100, so Wijzigen returns false and Lezen gives no value.
    EXPECT_FALSE(Grootboekrekeningen::Wijzigen(id + 100, rekening));
    EXPECT_FALSE(Grootboekrekeningen::Lezen(id + 100).has_value());
}

}  // namespace
