// Look-ups of administrations, relations, accounts with a role and the
// per-journal defaults, with their fixed answers when nothing fits.
#include "common/TalloTest.h"
#include "core/Default.h"
#include "core/Grootboek.h"
#include "core/Init.h"
#include "core/Relatie.h"

namespace {

class OpzoekenTest : public TalloTest {
protected:
    // Runs the base set-up before Mappen_En_Hoofddatabase, so each test starts with the central
    // database in place. Tests that need an administration's own file then call
    // Administratie_Maken themselves.
    void SetUp() override
    {
        TalloTest::SetUp();
        Mappen_En_Hoofddatabase();
    }

    // Adds a row to the central tblRelatie with Rol 3 and Klantnr 0, named after its number. For
    // example, 12 gives "Adm 12". The tests below treat exactly these rows as administrations.
    void administratie(int nummer) const
    {
        Init::Database_Centraal.uitvoeren(
            QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (?, ?, 3, 0)"),
            {nummer, QStringLiteral("Adm %1").arg(nummer)});
    }
};

TEST_F(OpzoekenTest, AdministratiesTellen)
{
    // With no administration rows yet, the presence check is false and id 0 resolves to 0.
    EXPECT_FALSE(Relatie::Administratie_Aanwezig());
    EXPECT_EQ(Relatie::Bepaal_Administratie(0), 0);
    administratie(12);
    EXPECT_TRUE(Relatie::Administratie_Aanwezig());
    // With a single administration, id 0 picks that one and answers its Nummer, 12, not its key.
    EXPECT_EQ(Relatie::Bepaal_Administratie(0), 12);
    EXPECT_EQ(Relatie::Naam_Administratie(12), QStringLiteral("Adm 12"));
    // An administration number with no row gives an empty string rather than failing.
    EXPECT_EQ(Relatie::Naam_Administratie(13), QString());
    administratie(13);
    administratie(14);
    // With three administrations, id 0 no longer points at one of them, so the answer falls back
    // to 0.
    EXPECT_EQ(Relatie::Bepaal_Administratie(0), 0);

    // Reads the autonumber key of administration 13, so it can be passed as the id to resolve.
    const int id = Init::Database_Centraal.waarde(QStringLiteral("SELECT RelatieId FROM tblRelatie WHERE Nummer = 13")).toInt();
    EXPECT_EQ(Relatie::Bepaal_Administratie(id), 13);
    Init::Database_Centraal.uitvoeren(QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (5, 'Deb', 0, 12)"));
    const int deb = Init::Database_Centraal.waarde(QStringLiteral("SELECT RelatieId FROM tblRelatie WHERE Rol = 0")).toInt();
    // This row exists but has Rol 0, so its id is not an administration's and still resolves to 0.
    EXPECT_EQ(Relatie::Bepaal_Administratie(deb), 0);
}

TEST_F(OpzoekenTest, RelatieNamenEnRekeningenMetEenRol)
{
    Administratie_Maken(1, QStringLiteral("Een"));
    const Database& db = Init::Database_Administratie;
    db.uitvoeren(QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (10, 'Debiteur', 0, 1)"));
    // Same Nummer 10 as the debtor, but with Rol 1 and a NULL name, so each look-up must filter on
    // the role.
    db.uitvoeren(QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (10, NULL, 1, 1)"));
    EXPECT_EQ(Relatie::Naam_Debiteur(10), QStringLiteral("Debiteur"));
    // The creditor's NULL name comes back as an empty string.
    EXPECT_EQ(Relatie::Naam_Crediteur(10), QString());
    EXPECT_EQ(Relatie::Naam_Relatie(11, 0), QString());

    // No account carries the flag yet, so the look-up answers 0.
    EXPECT_EQ(Grootboek::Rekening_Tegenrekening_Debiteuren(), 0);
    // The two flag columns mark an account's role. Klantnr ties each row to an administration, and
    // only rows of administration 1 count here.
    const QString rekening = QStringLiteral(
        "INSERT INTO tblLijst (Naam, WaardeNum, Klantnr, Tegenrekening_Debiteuren, Korting_Crediteuren) "
        "VALUES ('Grootboekrekening', ?, ?, ?, ?)");
    db.uitvoeren(rekening, {1300, 1, 1, 0});
    db.uitvoeren(rekening, {1301, 2, 1, 0});  // another administration's
    // 4900 belongs to administration 1 and is flagged only for Korting_Crediteuren.
    db.uitvoeren(rekening, {4900, 1, 0, 1});
    EXPECT_EQ(Grootboek::Rekening_Tegenrekening_Debiteuren(), 1300);
    EXPECT_EQ(Grootboek::Rekening_Korting_Crediteuren(), 4900);
    // No row sets Korting_Debiteuren (the insert leaves it out), so this role has no account and
    // gives 0.
    EXPECT_EQ(Grootboek::Rekening_Korting_Debiteuren(), 0);
    db.uitvoeren(rekening, {1310, 1, 1, 0});
    // Administration 1 now has two flagged accounts, 1300 and 1310. The look-up gives 0 rather
    // than picking either one.
    EXPECT_EQ(Grootboek::Rekening_Tegenrekening_Debiteuren(), 0);  // ambiguous
}

TEST_F(OpzoekenTest, StandaardwaardenPerDagboek)
{
    Administratie_Maken(1, QStringLiteral("Een"));
    const Database& db = Init::Database_Administratie;
    // Empties tblDefault, so only the four rows inserted below exist.
    db.uitvoeren(QStringLiteral("DELETE FROM tblDefault"));
    // The 'V' row fills every column. Email_Adres is a single blank, which must come back
    // unchanged.
    db.uitvoeren(QStringLiteral("INSERT INTO tblDefault (Dagboektype, Grootboekrekening, BTWId, Periode, PeriodeStart, "
                                "BoekjaarAfw, ExactType, Email_Adres, Klantnr) VALUES ('V', 17, 3, 2, 4, 1, 2, ' ', 1)"));
    // The 'I' row holds only its type and Klantnr, so every other column is NULL.
    db.uitvoeren(QStringLiteral("INSERT INTO tblDefault (Dagboektype, Klantnr) VALUES ('I', 1)"));
    // Periode 0 is a real value and must stay distinct from the -1 given for an empty column.
    db.uitvoeren(QStringLiteral("INSERT INTO tblDefault (Dagboektype, Periode, Klantnr) VALUES ('K', 0, 1)"));
    // Klantnr 2 puts 'B' in another administration, so administration 1 sees no row for it.
    db.uitvoeren(QStringLiteral("INSERT INTO tblDefault (Dagboektype, Periode, Klantnr) VALUES ('B', 3, 2)"));

    EXPECT_EQ(Default::Default_Grootboekrekening(QStringLiteral("V")), 17);
    EXPECT_EQ(Default::Default_BTWId(QStringLiteral("V")), 3);
    EXPECT_EQ(Default::Default_Periode(QStringLiteral("V")), 2);
    EXPECT_EQ(Default::Default_PeriodeStart(QStringLiteral("V")), 4);
    EXPECT_TRUE(Default::Default_BoekjaarAfw(QStringLiteral("V")));
    EXPECT_EQ(Default::Default_ExactType(QStringLiteral("V")), 2);
    EXPECT_EQ(Default::Default_Email_Adres(QStringLiteral("V")), QStringLiteral(" "));
    EXPECT_EQ(Default::Default_Periode(QStringLiteral("K")), 0);

    // No row (B belongs to another administration) and empty columns.
    for (const char* letter : {"I", "B"}) {
        const QString d = QLatin1String(letter);
        // A missing row and a NULL column give the same fixed answers: -1 for the numeric
        // look-ups, false for BoekjaarAfw, 0 for ExactType and an empty string for Email_Adres.
        EXPECT_EQ(Default::Default_Grootboekrekening(d), -1) << letter;
        EXPECT_EQ(Default::Default_BTWId(d), -1) << letter;
        EXPECT_EQ(Default::Default_Periode(d), -1) << letter;
        EXPECT_EQ(Default::Default_PeriodeStart(d), -1) << letter;
        EXPECT_FALSE(Default::Default_BoekjaarAfw(d)) << letter;
        EXPECT_EQ(Default::Default_ExactType(d), 0) << letter;
        EXPECT_EQ(Default::Default_Email_Adres(d), QString()) << letter;
    }
}

}  // namespace
