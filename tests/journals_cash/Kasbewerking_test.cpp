// The cash edit form: filled from the stored line, saved, stepped through
// the overview's order and left with the question on a changed line.
#include "KasTest.h"

#include "common/Bladertoetsen.h"

#include "journals/cash/frmKasboek.h"

#include "platform/Melding.h"

#include <QPointer>

namespace {

class KasboekTest : public KasTest {
protected:
    // The overview opened, its grid on row rij, and Wijzigen.
    frmKasboek* bewerken(int rij)
    {
        overzicht = openen();
        if (!overzicht)
            return nullptr;
        overzicht->DBGrid1->Zet_Huidige_Rij(rij);
        overzicht->Toolbar1->Klikken(QStringLiteral("Wijzigen"));
        auto* f = qobject_cast<frmKasboek*>(Vensters::Zoeken(QStringLiteral("frmKasboek")));
        if (f)
            QApplication::setActiveWindow(f->window());
        return f;
    }

    frmKasboekOvz* overzicht = nullptr;
};

TEST_F(KasboekTest, EenRegelWordtGetoondGewijzigdEnOpgeslagen)
{
    kas(20120001, QStringLiteral("2012-01-01"), 0, 10);
    // The stored VAT amount differs from what the code would give.
    const int id = kas(20120002, QStringLiteral("2012-01-02"), 1234.5, 0, QStringLiteral("Eigen tekst"));
    db().uitvoeren(QStringLiteral("UPDATE tblKop SET BTWBedrag = 1, NummerDeb = 25 WHERE KopId = ?"), {id});
    frmKasboek* f = bewerken(0);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->txtDatum->text(), QStringLiteral("02-01-2012"));
    EXPECT_EQ(f->txtBedraginclBTW->text(), QStringLiteral("1.234,50"));
    EXPECT_EQ(f->txtUitgaveInclBTW->text(), QStringLiteral("0,00"));
    EXPECT_EQ(f->cboOmschrijving->Tekst(), QStringLiteral("Eigen tekst"));
    EXPECT_EQ(f->txtBTWBedrag->text(), QStringLiteral("1,00"));
    EXPECT_EQ(f->txtRelatie[0]->text(), QStringLiteral("Vijfentwintig"));
    EXPECT_EQ(f->cboRelatie[1]->Tekst(), QStringLiteral("0"));
    EXPECT_FALSE(f->Gewijzigd());
    EXPECT_GE(f->cboBTWCode->ListIndex(), 0);

    f->txtFactuurnr->setText(QStringLiteral("12"));
    f->cboOmschrijving->Zet_Tekst(QStringLiteral("Met \"aanhalingstekens\""));
    EXPECT_TRUE(f->Gewijzigd());
    f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(regel(id), QStringLiteral("20120002|K|2012-01-02|1234.5|0|Met \"aanhalingstekens\"|8000|7|1|0|25|0|12"));
    // The overview stands on the saved line.
    EXPECT_EQ(Init::Rij_Kasboek, 0);
    EXPECT_EQ(overzicht->DBGrid1->Waarde(QStringLiteral("KopId")).toInt(), id);
}

TEST_F(KasboekTest, VorigeEnVolgendeInDeVolgordeVanHetOverzicht)
{
    const int oud = kas(1, QStringLiteral("2012-01-01"), 10, 0);
    const int nieuw = kas(2, QStringLiteral("2012-01-02"), 20, 0);
    frmKasboek* f = bewerken(0);  // newest first: line 2
    ASSERT_TRUE(f);
    f->Toolbar1->Klikken(QStringLiteral("Vorige"));
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Begin is bereikt.")});
    EXPECT_EQ(f->KopId(), nieuw);
    meldingen.berichten.clear();
    f->Toolbar1->Klikken(QStringLiteral("Volgende"));
    EXPECT_EQ(f->KopId(), oud);
    EXPECT_EQ(f->txtBoekstuknr->text(), QStringLiteral("1"));
    f->Toolbar1->Klikken(QStringLiteral("Volgende"));
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Einde is bereikt.")});

    // A changed line: Cancel stays, No drops the change and moves.
    meldingen.berichten.clear();
    f->txtBedraginclBTW->setText(QStringLiteral("99"));
    meldingen.antwoorden = {Melding::Antwoord::Annuleren, Melding::Antwoord::Nee};
    f->Toolbar1->Klikken(QStringLiteral("Vorige"));
    EXPECT_EQ(f->KopId(), oud);
    EXPECT_EQ(meldingen.teksten().value(0),
              QStringLiteral("De Kasboek - Boekstuknummer 1 is gewijzigd.\r\nWilt u de wijzigingen opslaan?"));
    f->Toolbar1->Klikken(QStringLiteral("Vorige"));
    EXPECT_EQ(f->KopId(), nieuw);
    EXPECT_EQ(regel(oud).section(QLatin1Char('|'), 3, 3), QStringLiteral("10"));
}

// PgUp and PgDn, which the tool tips of Vorige and Volgende name, step as
// those buttons do from a text box and from the list boxes; a list box keeps
// the value of the line stepped to.
TEST_F(KasboekTest, PgUpEnPgDnStappenAlsVorigeEnVolgende)
{
    kas(1, QStringLiteral("2012-01-01"), 10, 0);
    const int midden = kas(2, QStringLiteral("2012-01-02"), 20, 0);
    kas(3, QStringLiteral("2012-01-03"), 30, 0);
    db().uitvoeren(QStringLiteral("UPDATE tblKop SET BTWCode = 0, Grootboekrekening = 4000 WHERE KopId = ?"), {midden});
    frmKasboek* f = bewerken(1);
    ASSERT_TRUE(f);
    ASSERT_EQ(f->KopId(), midden);
    Bladertoetsen_Controleren(f, f->Toolbar1,
                              {f->txtBedraginclBTW, f->cboOmschrijving, f->cboGrootboekrekening, f->cboBTWCode});
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(f->Gewijzigd());
}

TEST_F(KasboekTest, AlleenEenAndereOmschrijvingVraagtBijHetSluiten)
{
    const int id = kas(1, QStringLiteral("2012-01-01"), 10, 0, QStringLiteral("Oud"));
    frmKasboek* f = bewerken(0);
    ASSERT_TRUE(f);
    ASSERT_FALSE(f->Gewijzigd());
    f->cboOmschrijving->Zet_Tekst(QStringLiteral("Nieuw"));
    EXPECT_TRUE(f->Gewijzigd());

    // Cancel keeps the form with the new text; No closes without writing.
    QPointer<frmKasboek> bewaakt = f;
    meldingen.antwoorden = {Melding::Antwoord::Annuleren, Melding::Antwoord::Nee};
    f->Toolbar1->Klikken(QStringLiteral("Annuleren"));
    Verwerken();
    ASSERT_FALSE(bewaakt.isNull());
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("De Kasboek - Boekstuknummer 1 is gewijzigd.\r\nWilt u de wijzigingen opslaan?")});
    EXPECT_EQ(f->cboOmschrijving->Tekst(), QStringLiteral("Nieuw"));
    f->Toolbar1->Klikken(QStringLiteral("Annuleren"));
    Verwerken();
    EXPECT_TRUE(bewaakt.isNull());
    EXPECT_EQ(regel(id).section(QLatin1Char('|'), 5, 5), QStringLiteral("Oud"));
}

TEST_F(KasboekTest, EenVerdwenenRegelWordtNietAlsOpgeslagenGemeld)
{
    const int id = kas(1, QStringLiteral("2012-01-01"), 10, 0);
    frmKasboek* f = bewerken(0);
    ASSERT_TRUE(f);
    db().uitvoeren(QStringLiteral("DELETE FROM tblKop WHERE KopId = ?"), {id});
    f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("De kasboekregel 1 bestaat niet meer en kan niet worden opgeslagen.")});
    EXPECT_TRUE(Vensters::Zoeken(QStringLiteral("frmKasboek")));
}

}  // namespace
