// PgUp and PgDn, which the tool tips of "Vorige" and "Volgende" name, step
// as those buttons do in every settings entry form, from a text box and
// from a list box, and leave the list box's value alone.
#include "settings/InstellingenTest.h"

#include "common/Bladertoetsen.h"
#include "platform/Formulier.h"
#include "shell/Tabeloverzicht.h"

#include <tuple>

namespace {

class BladertoetsenTest : public InstellingenTest {
protected:
    void SetUp() override
    {
        InstellingenTest::SetUp();
        // Codes the user added: their percentage and description stay open
        // to changes, so those fields take the focus.
        btw(QStringLiteral("0"), 0, QStringLiteral("Geen BTW"), -1);
        btw(QStringLiteral("2"), 9, QStringLiteral("Laag tarief"), -1);
        btw(QStringLiteral("7"), 21, QStringLiteral("Hoog tarief"), -1);
        for (const auto& [nummer, type, omschrijving] :
             {std::tuple{"10", "V", "Verkoop"}, {"20", "G", "Giro"}, {"30", "K", "Kas"}})
            db().uitvoeren(QStringLiteral("INSERT INTO tblDagboeknummer (Dagboeknummer, DagboekType, Omschrijving, "
                                          "Klantnr) VALUES (?, ?, ?, ?)"),
                           {QLatin1String(nummer), QLatin1String(type), QLatin1String(omschrijving), Init::Klantnr});
        for (const char* tekst : {"KOSTEN", "RENTE", "STORTING"})
            db().uitvoeren(QStringLiteral("INSERT INTO tblOmschrijving (Omschrijving, Klantnr) VALUES (?, ?)"),
                           {QLatin1String(tekst), Init::Klantnr});
        db().uitvoeren(QStringLiteral("DELETE FROM tblLijst WHERE Naam = 'Grootboekrekening'"));
        // Each account on another VAT code: a list box that took the key as
        // well would show another code than the account's.
        for (const auto& [nummer, omschrijving, code] :
             {std::tuple{4000, "Inkoop", 7}, {8000, "Omzet laag", 2}, {8100, "Omzet vrij", 0}})
            db().uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, BTWCode, Klantnr) "
                                          "VALUES ('Grootboekrekening', ?, ?, ?, ?)"),
                           {nummer, QLatin1String(omschrijving), code, Init::Klantnr});
        Init::Rij_Lijst = -1;
    }
};

TEST_F(BladertoetsenTest, PgUpEnPgDnInElkInstellingenformulier)
{
    const struct {
        const char* menu;
        const char* overzicht;
        const char* formulier;
        QStringList velden;
    } gevallen[] = {
        {"mnuBTWCode", "frmBTWOvz", "frmBTW", {"txtBTWPct", "txtOmschrijving"}},
        {"mnuDagboeknummer", "frmDagboekOvz", "frmDagboek", {"txtOmschrijving", "txtDagboektype"}},
        {"mnuOmschrijvingBank", "frmOmschrijvingBankOvz", "frmOmschrijvingBank", {"txtOmschrijving"}},
        {"mnuGrootboekrekening", "frmLijstOvz", "frmLijst", {"txtOmschrijving", "cboBTWCode"}},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.formulier);
        auto* o = kies<Tabeloverzicht>(geval.menu, geval.overzicht);
        ASSERT_NE(o, nullptr);
        o->DBGrid1->Zet_Huidige_Rij(1);
        o->Toolbar1->Klikken(QStringLiteral("Wijzigen"));
        auto* f = gevonden<QWidget>(geval.formulier);
        ASSERT_NE(f, nullptr);
        auto* balk = f->findChild<Werkbalk*>(QStringLiteral("Toolbar1"));
        ASSERT_NE(balk, nullptr);
        EXPECT_EQ(balk->Knop(QStringLiteral("Vorige"))->toolTip(), QStringLiteral("Vorige (PgUp)"));
        EXPECT_EQ(balk->Knop(QStringLiteral("Volgende"))->toolTip(), QStringLiteral("Volgende (PgDn)"));
        QList<QWidget*> velden;
        for (const QString& naam : geval.velden) {
            velden << f->findChild<QWidget*>(naam);
            ASSERT_NE(velden.last(), nullptr) << naam.toStdString();
        }
        Bladertoetsen_Controleren(f, balk, velden);
        EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join(QLatin1Char('|')).toStdString();
        Vensters::Ontladen(f);
        Vensters::Ontladen(o);
    }
}

}  // namespace
