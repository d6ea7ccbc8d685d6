/*
 * Checks the password prompt that guards one administration: the fixture marks administration 9 as
 * guarded in accountant variant 1 and stores the hash of a known password, while typen queues a
 * handler that plays the user inside the modal prompt. Each test then calls
 * Administratie::Toegang_Toegestaan and checks the messages and prompts the test base recorded.
 */
#include "common/TalloTest.h"
#include "core/Administratie.h"
#include "core/Init.h"
#include "shell/frmPassword.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

class PasswordTest : public TalloTest {
protected:
    void SetUp() override
    {
        TalloTest::SetUp();
        Init::Installatie_Instellingen.Accountant_Variant = 1;
        Init::Installatie_Instellingen.Beveiligde_Administratie = 9;
        // Only this exact text is accepted; the first test shows the same letters in upper case
        // are refused.
        Init::Installatie_Instellingen.Toegangswachtwoord_Hash = Wachtwoord_Hash_Maken(QStringLiteral("geheim1234"));
    }

    // The user types each text in turn and presses OK; then closes the prompt.
    void typen(const QStringList& pogingen)
    {
        meldingen.modaleHandelingen << [pogingen](QDialog* prompt) {
            auto* tekst = prompt->findChild<QLineEdit*>(QStringLiteral("txtPassword"));
            for (const QString& poging : pogingen) {
                tekst->setText(poging);
                prompt->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
                // A wrong attempt leaves the prompt open, so the result is checked after each
                // click.
                if (prompt->result() == QDialog::Accepted)
                    return int(QDialog::Accepted);
                // Each refused attempt must empty the field before the next one.
                EXPECT_TRUE(tekst->text().isEmpty());
            }
            return int(QDialog::Rejected);
        };
    }
};

TEST_F(PasswordTest, FoutWachtwoordWordtGeweigerdJuistToegelaten)
{
    typen({QStringLiteral("GEHEIM1234"), QStringLiteral("geheim1234")});
    EXPECT_TRUE(Administratie::Toegang_Toegestaan(9));
    ASSERT_EQ(meldingen.berichten.size(), 1);
    EXPECT_EQ(meldingen.berichten[0].tekst, QStringLiteral("Wachtwoord is onjuist! Probeer het opnieuw."));
    EXPECT_EQ(meldingen.berichten[0].titel, QStringLiteral("Wachtwoord"));
    EXPECT_EQ(meldingen.berichten[0].stijl, Melding::Stijl::Uitroep);
}

TEST_F(PasswordTest, GeslotenPromptOfAndereAdministratie)
{
    typen({QStringLiteral("fout")});
    EXPECT_FALSE(Administratie::Toegang_Toegestaan(9));
    EXPECT_TRUE(Administratie::Toegang_Toegestaan(8));  // not guarded: no prompt
    Init::Installatie_Instellingen.Accountant_Variant = 0;
    EXPECT_TRUE(Administratie::Toegang_Toegestaan(9));  // outside the accountant variant
    EXPECT_EQ(meldingen.modaleVensters, QStringList{QStringLiteral("frmPassword")});
}

}  // namespace
