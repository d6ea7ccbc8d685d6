// The shared steps that report their failure instead of passing it over.
#include "common/TalloTest.h"

#include "core/Algemeen.h"
#include "core/Init.h"
#include "platform/Database.h"

namespace {

class AlgemeenTest : public TalloTest {};

// Algemeen::Stap returns true when the callable finishes. When it throws DatabaseFout, Stap
// returns false and posts exactly one critical message. That message's title is
// Init::Programma_Titel, and its text starts with a fixed line, then carries the exception's own
// text.
TEST_F(AlgemeenTest, EenStapDieMisluktWordtGemeld)
{
    // Set before the steps run, because the message's title is compared against this value below.
    Init::Programma_Titel = QStringLiteral("Tallo");
    bool gedaan = false;
    // A step that succeeds must leave meldingen empty, so a message can only come from the failing
    // step.
    EXPECT_TRUE(Algemeen::Stap([&] { gedaan = true; }));
    EXPECT_TRUE(gedaan);
    EXPECT_TRUE(meldingen.berichten.isEmpty());

    EXPECT_FALSE(Algemeen::Stap([] { throw DatabaseFout(QStringLiteral("no such table: tblLijst")); }));
    ASSERT_EQ(meldingen.berichten.size(), 1);
    EXPECT_EQ(meldingen.berichten[0].stijl, Melding::Stijl::Kritiek);
    EXPECT_EQ(meldingen.berichten[0].titel, QStringLiteral("Tallo"));
    EXPECT_TRUE(meldingen.berichten[0].tekst.startsWith(QStringLiteral("De gegevens kunnen niet worden gelezen.\n")));
    EXPECT_TRUE(meldingen.berichten[0].tekst.contains(QStringLiteral("no such table: tblLijst")));
}

TEST_F(AlgemeenTest, EenOnbekendVensterWordtGemeld)
{
    // An unknown form name gives nullptr and exactly one message naming that form.
    EXPECT_EQ(Algemeen::Venster_Laden(QStringLiteral("frmBestaatNiet")), nullptr);
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Het venster frmBestaatNiet kan niet worden geopend.")});
}

}  // namespace
