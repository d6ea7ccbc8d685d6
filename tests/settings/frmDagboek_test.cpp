// The journal number overview and entry form: the road from the menu
// through adding, changing and deleting, the checks, stepping and the save
// question.
#include "settings/InstellingenTest.h"

#include "settings/frmDagboek.h"
#include "settings/frmDagboekOvz.h"

#include "platform/controls/Keuzelijst.h"

#include <QLabel>

namespace {

using Melding::Antwoord;

// Every test starts with journals 10 (V, contra account 8000), 20 (G) and 30 (K), the last two
// without a contra account.
class frmDagboekTest : public InstellingenTest {
protected:
    void SetUp() override
    {
        InstellingenTest::SetUp();
        dagboek(QStringLiteral("10"), QStringLiteral("V"), QStringLiteral("Verkoop"), QVariant(), 8000);
        dagboek(QStringLiteral("20"), QStringLiteral("G"), QStringLiteral("Giro"), QVariant(), QVariant());
        dagboek(QStringLiteral("30"), QStringLiteral("K"), QStringLiteral("Kas"), QVariant(), QVariant());
    }

    // A null QVariant for bank or contra account stores NULL; each row belongs to Init::Klantnr.
    static void dagboek(const QString& nummer, const QString& type, const QString& omschrijving, const QVariant& bank,
                        const QVariant& tegen)
    {
        db().uitvoeren(QStringLiteral("INSERT INTO tblDagboeknummer (Dagboeknummer, DagboekType, Omschrijving, "
                                      "Bankrekeningnr, Tegenrekening, Klantnr) VALUES (?, ?, ?, ?, ?, ?)"),
                       {nummer, type, omschrijving, bank, tegen, Init::Klantnr});
    }

    frmDagboekOvz* openen() { return kies<frmDagboekOvz>("mnuDagboeknummer", "frmDagboekOvz"); }

    // Rows are joined with '|', so a NULL column shows as an empty part, as in "25|G|Giro||0".
    static QStringList dagboeken()
    {
        return rijen(QStringLiteral("SELECT Dagboeknummer, DagboekType, Omschrijving, Bankrekeningnr, Tegenrekening "
                                    "FROM tblDagboeknummer ORDER BY Dagboeknummer"));
    }

    // Selects a row and opens the edit form from the toolbar; returns null when no form was found.
    frmDagboek* wijzigen(frmDagboekOvz* o, int rij)
    {
        o->DBGrid1->Zet_Huidige_Rij(rij);
        o->Toolbar1->Klikken(QStringLiteral("Wijzigen"));
        return gevonden<frmDagboek>("frmDagboek");
    }
};

TEST_F(frmDagboekTest, ToevoegenWijzigenEnVerwijderenVanuitHetMenu)
{
    frmDagboekOvz* o = openen();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Overzicht Dagboek nummers"));
    EXPECT_EQ(o->lblKop->text(), QStringLiteral("Dagboek nummers"));
    EXPECT_EQ(kolom(o->DBGrid1, "Dagboeknummer"), (QStringList{"10", "20", "30"}));
    EXPECT_EQ(o->DBGrid1->Kolom_Bijschrift(QStringLiteral("Dagboeknummer")), QStringLiteral("Dagboek nummer"));
    EXPECT_FALSE(o->DBGrid1->Kolom_Zichtbaar(QStringLiteral("Klantnr")));

    o->Toolbar1->Klikken(QStringLiteral("Toevoegen"));
    auto* f = gevonden<frmDagboek>("frmDagboek");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Dagboek nummer Toevoegen"));
    // In add mode Volgende is hidden and OpslaanNieuw is shown; in edit mode OpslaanNieuw is
    // hidden.
    EXPECT_FALSE(f->Toolbar1->Knop(QStringLiteral("Volgende"))->isVisible());
    EXPECT_TRUE(f->Toolbar1->Knop(QStringLiteral("OpslaanNieuw"))->isVisible());
    typen(f->txtDagboeknummer, QStringLiteral("15"));
    enter(f->txtDagboeknummer);
    typen(f->txtDagboektype, QStringLiteral("B"));
    enter(f->txtDagboektype);
    typen(f->txtOmschrijving, QStringLiteral("Bank \"zakelijk\""));
    enter(f->txtOmschrijving);
    // The spaces typed around the account number are not stored.
    typen(f->txtBankrekeningnr, QStringLiteral(" NL01BANK0123456789 "));
    // The window is wide enough for an IBAN next to the notes.
    EXPECT_GE(f->txtBankrekeningnr->width(),
              f->txtBankrekeningnr->fontMetrics().horizontalAdvance(QStringLiteral("NL01BANK0123456789")));
    enter(f->txtBankrekeningnr);
    // "1a1" is stored as 11, so letters are dropped from the contra account.
    typen(f->txtTegenrekening, QStringLiteral("1a1"));
    enter(f->txtTegenrekening);
    // Enter in the contra account, the last field, saves and closes.
    Verwerken();
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join('\n').toStdString();
    EXPECT_FALSE(geladen("frmDagboek"));
    EXPECT_EQ(dagboeken()[1], QStringLiteral("15|B|Bank \"zakelijk\"|NL01BANK0123456789|11"));
    // The overview stands on the new number.
    EXPECT_EQ(o->DBGrid1->Huidige_Rij(), 1);
    EXPECT_EQ(Init::Rij_Dagboek, 1);

    // Changing: a giro journal without contra account shows 1010; an empty
    // contra account is stored as 0.
    f = wijzigen(o, 2);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Dagboek nummer Wijzigen"));
    EXPECT_EQ(f->txtTegenrekening->text(), QStringLiteral("1010"));
    EXPECT_FALSE(f->Toolbar1->Knop(QStringLiteral("OpslaanNieuw"))->isVisible());
    // setText changes the number without key presses.
    f->txtDagboeknummer->setText(QStringLiteral("25"));
    f->txtTegenrekening->clear();
    f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
    Verwerken();
    EXPECT_EQ(dagboeken()[2], QStringLiteral("25|G|Giro||0"));
    // 25 still sorts at row 2 (10, 15, 25, 30).
    EXPECT_EQ(o->DBGrid1->Huidige_Rij(), 2);

    // Deleting asks first; the highlight moves up one row.
    meldingen.antwoorden << Antwoord::Nee << Antwoord::Ja;
    o->Toolbar1->Klikken(QStringLiteral("Verwijderen"));
    EXPECT_EQ(dagboeken().size(), 4);
    o->Toolbar1->Klikken(QStringLiteral("Verwijderen"));
    EXPECT_EQ(meldingen.teksten(),
              QStringList(2, QStringLiteral("Weet u zeker dat u de geselecteerde Dagboek nummer \"25 - Giro\" wilt "
                                            "verwijderen?")));
    EXPECT_EQ(dagboeken().size(), 3);
    // The highlight moves from row 2 to row 1.
    EXPECT_EQ(o->DBGrid1->Huidige_Rij(), 1);
}

TEST_F(frmDagboekTest, Controles)
{
    // The number is checked before the type, so {"", "X"} reports the empty number; "  " counts as
    // empty. Lower case, a leading space, a digit and X are all refused as a type.
    const struct {
        const char* nummer;
        const char* type;
        const char* melding;  // "" passes
    } gevallen[] = {
        {"  ", "V", "Dagboek nummer moet worden ingevuld!"},
        {"20", "V", "Dagboek nummer is reeds aanwezig!"},
        {"40", "", "Dagboek type moet worden ingevuld!"},
        {"40", "v", "Dagboek type is onjuist!"},
        {"40", " V", "Dagboek type is onjuist!"},
        {"40", "1", "Dagboek type is onjuist!"},
        {"40", "X", "Dagboek type is onjuist!"},
        {"", "X", "Dagboek nummer moet worden ingevuld!"},
        {"40", "G", ""},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::string(g.nummer) + " / " + g.type);
        auto* f = Vensters::Laden<frmDagboek>(QStringLiteral("frmDagboek"));
        f->Zet_Tag(QStringLiteral("0"));
        f->Zetten("txtSysteem", QStringLiteral("Dagboek nummer"));
        f->Tonen();
        f->txtDagboeknummer->setText(QLatin1String(g.nummer));
        f->txtDagboektype->Zet_Tekst(QLatin1String(g.type));
        meldingen.berichten.clear();
        EXPECT_EQ(f->Controleer_Velden(), !*g.melding);
        EXPECT_EQ(meldingen.teksten(), *g.melding ? QStringList{QLatin1String(g.melding)} : QStringList{});
        // No is queued for the save question that unloading may ask, so no case stores a row.
        meldingen.antwoorden << Antwoord::Nee;
        Vensters::Ontladen(f);
        Verwerken();
    }

    // A stored number passes its own test; another record's, or its own in
    // other letters, does not.
    frmDagboekOvz* o = openen();
    ASSERT_NE(o, nullptr);
    dagboek(QStringLiteral("A1"), QStringLiteral("I"), QStringLiteral("Inkoop"), QVariant(), QVariant());
    // "A1" sorts after "30" as text, so the reload puts it at row 3.
    o->Vernieuwen(o->Sql_Overzicht());
    frmDagboek* f = wijzigen(o, 3);
    ASSERT_NE(f, nullptr);
    meldingen.berichten.clear();
    EXPECT_TRUE(f->Controleer_Dagboeknummer());
    // "a1" is refused as a duplicate of the stored "A1", even though that is the record being
    // edited.
    f->txtDagboeknummer->setText(QStringLiteral("a1"));
    EXPECT_FALSE(f->Controleer_Dagboeknummer());
    f->txtDagboeknummer->setText(QStringLiteral("10"));
    EXPECT_FALSE(f->Controleer_Dagboeknummer());
    // Each failed check adds the same message, two in all.
    EXPECT_EQ(meldingen.teksten(), QStringList(2, QStringLiteral("Dagboek nummer is reeds aanwezig!")));
}

TEST_F(frmDagboekTest, StappenEnDeVraagBijHetSluiten)
{
    frmDagboekOvz* o = openen();
    ASSERT_NE(o, nullptr);
    frmDagboek* f = wijzigen(o, 0);
    ASSERT_NE(f, nullptr);
    // Row 0 is journal 10, which shows its stored contra account 8000.
    EXPECT_TRUE(f->txtTegenrekening->text() == QStringLiteral("8000"));
    f->Toolbar1->Klikken(QStringLiteral("Vorige"));
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Begin is bereikt.")});
    f->Toolbar1->Klikken(QStringLiteral("Volgende"));
    f->Toolbar1->Klikken(QStringLiteral("Volgende"));
    EXPECT_EQ(f->txtDagboeknummer->text(), QStringLiteral("30"));
    // Journal 30 is type K without a contra account and shows 1000, while journal 20 of type G
    // showed 1010.
    EXPECT_EQ(f->txtTegenrekening->text(), QStringLiteral("1000"));
    meldingen.berichten.clear();
    f->Toolbar1->Klikken(QStringLiteral("Volgende"));
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Einde is bereikt.")});

    // Cancel keeps the changed form; Yes with an empty number keeps it too;
    // No closes it without saving.
    f->txtDagboeknummer->clear();
    meldingen.berichten.clear();
    // Cancel in the question keeps the form; the question shows the empty number before " - Kas".
    meldingen.antwoorden << Antwoord::Annuleren;
    f->Toolbar1->Klikken(QStringLiteral("Annuleren"));
    EXPECT_TRUE(geladen("frmDagboek"));
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("De Dagboek nummer \" - Kas\" is gewijzigd.\r\nWilt u de wijzigingen opslaan?")});
    // Yes tries to save, but the empty number fails the check, so the form stays open.
    meldingen.antwoorden << Antwoord::Ja;
    f->Toolbar1->Klikken(QStringLiteral("Annuleren"));
    EXPECT_TRUE(geladen("frmDagboek"));
    EXPECT_EQ(meldingen.teksten().last(), QStringLiteral("Dagboek nummer moet worden ingevuld!"));
    meldingen.antwoorden << Antwoord::Nee;
    f->Toolbar1->Klikken(QStringLiteral("Annuleren"));
    Verwerken();
    EXPECT_FALSE(geladen("frmDagboek"));
    // No saved nothing, so there are still three journals.
    EXPECT_EQ(dagboeken().size(), 3);
}

TEST_F(frmDagboekTest, LegeLijstEnOpnieuwGeopend)
{
    db().uitvoeren(QStringLiteral("DELETE FROM tblDagboeknummer"));
    frmDagboekOvz* o = openen();
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->DBGrid1->isHidden());
    EXPECT_EQ(o->lblLeeg->text(), QStringLiteral("(Geen Dagboek nummer)"));
    EXPECT_FALSE(o->Toolbar1->Knop(QStringLiteral("Verwijderen"))->isVisible());

    // Opened afresh without the menu's calls it builds itself on showing.
    dagboek(QStringLiteral("10"), QStringLiteral("V"), QStringLiteral("Verkoop"), QVariant(), QVariant());
    // The list now holds only journal 10, added after the table was emptied.
    o = kies<frmDagboekOvz>("mnuDagboeknummers", "frmDagboekOvz");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->windowTitle(), QStringLiteral("Overzicht Dagboek nummers"));
    EXPECT_EQ(kolom(o->DBGrid1, "Dagboeknummer"), QStringList{"10"});
}

}  // namespace

namespace {

TEST_F(frmDagboekTest, AfdrukkenAlleenDezeAdministratie)
{
    // A journal for client 2 that must stay out of the printout.
    db().uitvoeren(QStringLiteral("INSERT INTO tblDagboeknummer (Dagboeknummer, DagboekType, Omschrijving, Klantnr) "
                                  "VALUES ('99', 'V', 'Andere', 2)"));
    frmDagboekOvz* o = openen();
    ASSERT_NE(o, nullptr);
    o->Toolbar1->Klikken(QStringLiteral("Afdrukken"));
    ASSERT_EQ(rapporten.documenten.size(), 1) << meldingen.teksten().join('\n').toStdString();
    EXPECT_EQ(rapporten.verzoeken[0].titel, QStringLiteral("Overzicht Dagboek nummers"));
    // The selection limits the report to client 1, which is why "Andere" is absent from the text.
    EXPECT_EQ(rapporten.verzoeken[0].selectie, QStringLiteral("{tblDagboeknummer.Klantnr}=1"));
    const QString tekst = rapporten.documenten[0]->Tekst();
    EXPECT_TRUE(tekst.startsWith(QStringLiteral("Een"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("Giro"))) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("Andere")));
}

}  // namespace

// Alt and the letter of "&Giro-/Bankrekeningnummer" or "&Tegenrekening"
// puts the caret in that field; the form stands beside the main window.
TEST_F(frmDagboekTest, DeLettersVanDeLabelsGaanNaarHunVeld)
{
    // The main window is shown so that activating the form and giving focus work.
    hoofd->show();
    frmDagboekOvz* o = openen();
    ASSERT_NE(o, nullptr);
    frmDagboek* f = wijzigen(o, 1);
    ASSERT_NE(f, nullptr);
    // setActiveWindow needs a top-level window.
    ASSERT_TRUE(f->isWindow());
    QApplication::setActiveWindow(f);
    const struct {
        Qt::Key letter;
        Tekstvak* veld;
    } labels[] = {{Qt::Key_G, f->txtBankrekeningnr}, {Qt::Key_T, f->txtTegenrekening}};
    for (const auto& l : labels) {
        SCOPED_TRACE(l.veld->objectName().toStdString());
        // Focus goes back to the description before each key so that only the Alt shortcut can
        // move it.
        f->txtOmschrijving->setFocus();
        QTest::keyClick(f->txtOmschrijving, l.letter, Qt::AltModifier);
        EXPECT_TRUE(l.veld->hasFocus());
        // Alt with the letter must not open a popup.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    }
    // Moving focus with the shortcuts saved nothing.
    EXPECT_EQ(dagboeken().size(), 3);
}
