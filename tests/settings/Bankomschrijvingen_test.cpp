// The standard bank descriptions without the window: stored in capitals
// without surrounding blanks, and only the administration's own rows.
#include "settings/InstellingenTest.h"

#include "settings/Bankomschrijvingen.h"

namespace {

// Uses the InstellingenTest helpers db() and rijen(), which work on the current administration.
class BankomschrijvingenTest : public InstellingenTest {};

TEST_F(BankomschrijvingenTest, HoofdlettersEnAlleenDeEigenAdministratie)
{
    // Waarde trims and upper-cases, for example "  rente " becomes "RENTE".
    EXPECT_EQ(Bankomschrijvingen::Waarde(QStringLiteral("  rente ")), QStringLiteral("RENTE"));
    Bankomschrijvingen::Toevoegen(QStringLiteral(" storting"));
    // The table holds only this row, so the query returns its id.
    const int id = db().waarde(QStringLiteral("SELECT OmschrijvingId FROM tblOmschrijving")).toInt();
    EXPECT_EQ(Bankomschrijvingen::Lezen(id), std::optional<QString>(QStringLiteral("STORTING")));
    EXPECT_TRUE(Bankomschrijvingen::Wijzigen(id, QStringLiteral("rente")));
    EXPECT_EQ(Bankomschrijvingen::Lezen(id), std::optional<QString>(QStringLiteral("RENTE")));

    // Moving the row to administration 2 makes it another administration's. It can then neither be
    // read nor changed.
    db().uitvoeren(QStringLiteral("UPDATE tblOmschrijving SET Klantnr = 2"));
    EXPECT_FALSE(Bankomschrijvingen::Lezen(id).has_value());
    EXPECT_FALSE(Bankomschrijvingen::Wijzigen(id, QStringLiteral("kosten")));
    // The refused change left the stored text as it was.
    EXPECT_EQ(rijen(QStringLiteral("SELECT Omschrijving FROM tblOmschrijving")), QStringList{QStringLiteral("RENTE")});
}

}  // namespace
