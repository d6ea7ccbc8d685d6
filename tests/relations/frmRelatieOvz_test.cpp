// The overview of debtors, creditors and administrations: its layout per
// role, sorting, the remembered name width, deleting and printing, and its
// entry form putting it back on the saved row.
#include "relations/RelatiesTest.h"

#include "core/Relatie.h"
#include "relations/Administraties.h"
#include "shell/MDIHoofd.h"
#include "platform/GebruikersInstellingen.h"
#include "platform/Grid.h"
#include "platform/Twips.h"
#include "platform/controls/Tekstvak.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTest>

#include <algorithm>

namespace {

using Melding::Antwoord;

// Helpers that read the grid, click a header, extend the selection and check toolbar buttons the
// way a user would.
class frmRelatieOvzTest : public RelatiesTest {
protected:
    // The names in the grid, top to bottom.
    static QStringList namen(frmRelatieOvz* o)
    {
        // Reads in display order, so after a header click the list shows the sorted order.
        QStringList lijst;
        for (int rij = 0; rij < o->DBGrid1->Aantal_Rijen(); ++rij)
            lijst << o->DBGrid1->Waarde(rij, QStringLiteral("Naam")).toString();
        return lijst;
    }

    static void kopKlik(frmRelatieOvz* o, const char* veld)
    {
        const QString naam = QLatin1String(veld);
        // Emits the signal a real header click raises, with the column index and field name.
        Q_EMIT o->DBGrid1->HeadClick(o->DBGrid1->Kolom_Index(naam), naam);
    }

    static void selecteren(frmRelatieOvz* o, int rij)
    {
        // Select|Rows adds the whole row without clearing earlier selections, so several calls
        // build a multi-selection next to the current row.
        o->DBGrid1->selectionModel()->select(o->DBGrid1->model()->index(rij, 1),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    static bool knop(frmRelatieOvz* o, const char* sleutel)
    {
        // isVisible is only true while the overview is shown, which overzicht() does before
        // returning.
        return o->Toolbar1->Knop(QLatin1String(sleutel))->isVisible();
    }
};

TEST_F(frmRelatieOvzTest, IndelingPerRol)
{
    relatie(0, 10, QStringLiteral("Debiteur"));
    // Only the creditor has a bank number, and only the creditor layout shows that column.
    relatie(1, 20, QStringLiteral("Crediteur"), 123456789.0);
    const struct {
        int rol;
        const char* titel;
        const char* kop;
        const char* nummerKop;
        bool bank;
        const char* naam;
    } gevallen[] = {
        {0, "Overzicht Debiteuren", "Debiteuren", "Debiteuren", false, "Debiteur"},
        {1, "Overzicht Crediteuren", "Crediteuren", "Crediteuren", true, "Crediteur"},
        {3, "Overzicht Administratie", "Administraties", "Administratie", false, "Een"},
    };
    for (const auto& g : gevallen) {
        frmRelatieOvz* o = overzicht(g.rol);
        EXPECT_EQ(o->windowTitle(), QLatin1String(g.titel));
        EXPECT_EQ(o->lblKop->text(), QLatin1String(g.kop));
        EXPECT_FALSE(o->DBGrid1->isHidden());
        EXPECT_TRUE(o->lblLeeg->isHidden());
        EXPECT_EQ(o->DBGrid1->Kolom_Bijschrift(QStringLiteral("Nummer")), QLatin1String(g.nummerKop));
        EXPECT_EQ(o->DBGrid1->Kolom_Bijschrift(QStringLiteral("Naam")), QStringLiteral("Naam"));
        // The width passes through whole pixels, so a tolerance of one pixel's worth of twips is
        // allowed.
        EXPECT_NEAR(o->DBGrid1->Kolom_Breedte(QStringLiteral("Nummer")), 2000, Twips::Per_Pixel);
        EXPECT_EQ(o->DBGrid1->Kolom_Zichtbaar(QStringLiteral("Bankrekeningnr")), g.bank) << g.rol;
        for (const char* verborgen : {"RelatieId", "Rol", "Klantnr", "DatumNieuw", "DatumWijz"})
            EXPECT_FALSE(o->DBGrid1->Kolom_Zichtbaar(QLatin1String(verborgen))) << verborgen;
        // Each role lists only its own rows; role 3 lists administration "Een" from the central
        // database.
        EXPECT_EQ(namen(o), QStringList{QLatin1String(g.naam)});
        for (const char* sleutel : {"Toevoegen", "Wijzigen", "Verwijderen", "Afdrukken", "Annuleren"})
            EXPECT_TRUE(knop(o, sleutel)) << sleutel;
    }
    // Administrations are listed whatever administration is current.
    Init::Database_Administratie.sluiten();
    // With the administration database closed and Klantnr 0, role 3 must still read the central
    // database.
    Init::Klantnr = 0;
    EXPECT_EQ(namen(overzicht(3)), QStringList{QStringLiteral("Een")});
}

TEST_F(frmRelatieOvzTest, LegeLijst)
{
    // No relations exist, so the grid is hidden and the empty label shows.
    frmRelatieOvz* o = overzicht(0);
    EXPECT_TRUE(o->DBGrid1->isHidden());
    EXPECT_FALSE(o->lblLeeg->isHidden());
    EXPECT_EQ(o->lblLeeg->text(), QStringLiteral("(Geen Debiteuren)"));
    // Edit and delete need a row, so they hide; add, print and cancel stay.
    EXPECT_FALSE(knop(o, "Wijzigen"));
    EXPECT_FALSE(knop(o, "Verwijderen"));
    EXPECT_TRUE(knop(o, "Toevoegen"));
    EXPECT_TRUE(knop(o, "Afdrukken"));
    EXPECT_TRUE(knop(o, "Annuleren"));
    // Delete on the hidden grid does nothing.
    o->Verwijderen();
    // Not even the delete question is asked.
    EXPECT_TRUE(meldingen.berichten.isEmpty());
}

TEST_F(frmRelatieOvzTest, StandaardbreedteVanDeNaamkolom)
{
    const struct {
        int rol;
        int grid;
        int naam;
    } gevallen[] = {
        {0, 12000, 7700}, {1, 12000, 7700}, {3, 12000, 9700}, {0, 9000, 5000}, {3, 9000, 6700}, {3, 7000, 5000},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(Relaties::Breedte_Naam_Standaard(g.rol, g.grid), g.naam) << g.rol << " " << g.grid;
}

TEST_F(frmRelatieOvzTest, NaamBreedtePerRolBewaard)
{
    relatie(0, 10, QStringLiteral("Debiteur"));
    relatie(1, 20, QStringLiteral("Crediteur"));
    // Width settings are stored per role under "Naam" plus the role digit; role 0 starts with
    // 3000.
    GebruikersInstellingen::Schrijven_Getal(QStringLiteral("frmRelatieOvz"), QStringLiteral("Naam0"), 3000);

    // The width the number and the bank account leave, in twips.
    const auto rest = [](frmRelatieOvz* o) {
        // Sums the pixel widths of the visible non-name columns, subtracts them from the viewport
        // width and converts the remainder to twips.
        int anderen = 0;
        for (int k = 0; k < o->DBGrid1->Aantal_Kolommen(); ++k)
            if (!o->DBGrid1->isColumnHidden(k) && o->DBGrid1->Veld(k) != QLatin1String("Naam"))
                anderen += o->DBGrid1->columnWidth(k);
        return Twips::Van_Pixels(o->DBGrid1->viewport()->width() - anderen);
    };
    // Nothing stored: the name takes what the other columns leave.
    frmRelatieOvz* o = overzicht(1);
    // "Naam1" was never stored, so the name column takes exactly the remaining width.
    EXPECT_EQ(o->DBGrid1->Kolom_Breedte(QStringLiteral("Naam")), rest(o));
    // The user widens the creditors' name column.
    o->DBGrid1->horizontalHeader()->resizeSection(o->DBGrid1->Kolom_Index(QStringLiteral("Naam")),
                                                  Twips::Naar_Pixels(6000));
    EXPECT_EQ(GebruikersInstellingen::Lezen_Getal(QStringLiteral("frmRelatieOvz"), QStringLiteral("Naam1")), 6000);
    EXPECT_EQ(GebruikersInstellingen::Lezen_Getal(QStringLiteral("frmRelatieOvz"), QStringLiteral("Naam0")), 3000);

    // Each role's stored width is the least its name gets; a wider grid
    // leaves no room unused.
    o = overzicht(0);
    EXPECT_EQ(o->DBGrid1->Kolom_Breedte(QStringLiteral("Naam")), std::max(3000, rest(o)));
    o = overzicht(1);
    EXPECT_EQ(o->DBGrid1->Kolom_Breedte(QStringLiteral("Naam")), std::max(6000, rest(o)));
}

TEST_F(frmRelatieOvzTest, SorterenMetDeKolomkop)
{
    // The ids tell apart the two rows whose names differ only in case.
    const int eerste = relatie(0, 30, QStringLiteral("Bakker"));
    relatie(0, 10, QStringLiteral("Aarts"));
    const int tweede = relatie(0, 20, QStringLiteral("bakker"));  // the same name, without regard to case
    relatie(0, 40, QStringLiteral("Zwart"));
    frmRelatieOvz* o = overzicht(0);
    // Before any click the rows come in number order: 10, 20, 30, 40.
    EXPECT_EQ(namen(o), (QStringList{"Aarts", "bakker", "Bakker", "Zwart"}));

    // The first click sorts descending. Tied names fall back to RelatieId in the same direction,
    // so the later-inserted lowercase row (tweede) comes first.
    kopKlik(o, "Naam");
    EXPECT_EQ(namen(o), (QStringList{"Zwart", "bakker", "Bakker", "Aarts"}));
    EXPECT_EQ(o->DBGrid1->Waarde(1, QStringLiteral("RelatieId")).toInt(), tweede);
    // The second click sorts ascending, and the tie now puts the earlier id (eerste) first.
    kopKlik(o, "Naam");
    EXPECT_EQ(namen(o), (QStringList{"Aarts", "Bakker", "bakker", "Zwart"}));
    EXPECT_EQ(o->DBGrid1->Waarde(1, QStringLiteral("RelatieId")).toInt(), eerste);
    kopKlik(o, "Nummer");  // another column starts descending
    EXPECT_EQ(namen(o), (QStringList{"Zwart", "Bakker", "bakker", "Aarts"}));

    // A resize keeps the order and the current row.
    o->DBGrid1->Zet_Huidige_Rij(2);
    // Widening the frame by 50 pixels relayouts the grid, which must keep both the sort and the
    // current row.
    o->Rand()->resize(o->Rand()->width() + 50, o->Rand()->height());
    EXPECT_EQ(namen(o), (QStringList{"Zwart", "Bakker", "bakker", "Aarts"}));
    EXPECT_EQ(o->DBGrid1->Huidige_Rij(), 2);
}

TEST_F(frmRelatieOvzTest, WijzigenBewaartDeVolgordeEnToevoegenNiet)
{
    relatie(0, 10, QStringLiteral("Aarts"));
    relatie(0, 20, QStringLiteral("Bakker"));
    relatie(0, 30, QStringLiteral("Claes"));
    frmRelatieOvz* o = overzicht(0);
    kopKlik(o, "Naam");  // Claes, Bakker, Aarts
    // With the descending name order, row 1 is the middle name.
    o->DBGrid1->Zet_Huidige_Rij(1);
    o->Toolbar1->Klikken(QStringLiteral("Wijzigen"));
    // Opening the edit form remembers the row it came from.
    EXPECT_EQ(Init::Rij_Relatie, 1);

    auto* f = qobject_cast<frmRelatie*>(Vensters::Zoeken(QStringLiteral("frmRelatie")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->txtNaam->text(), QStringLiteral("Bakker"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Debiteuren Wijzigen"));
    EXPECT_EQ(f->txtSql, o->Sql_Overzicht());
    f->txtNaam->setText(QStringLiteral("Ansems"));
    f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));

    // Saving re-reads the rows but keeps the descending name order, so the renamed row stays at
    // index 1 and stays current.
    EXPECT_EQ(namen(o), (QStringList{"Claes", "Ansems", "Aarts"}));
    EXPECT_EQ(o->DBGrid1->Huidige_Rij(), 1);
    EXPECT_EQ(Init::Rij_Relatie, 1);

    // Processes pending events so the closed form is gone before the add form is opened.
    Verwerken();
    o->Toolbar1->Klikken(QStringLiteral("Toevoegen"));
    f = qobject_cast<frmRelatie*>(Vensters::Zoeken(QStringLiteral("frmRelatie")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Debiteuren Toevoegen"));
    f->txtNummer->setText(QStringLiteral("25"));
    f->txtNaam->setText(QStringLiteral("Dekker"));
    f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));

    // After an add the list is back in number order (10, 20, 25, 30), and the new row at index 2
    // becomes current.
    EXPECT_EQ(namen(o), (QStringList{"Aarts", "Ansems", "Dekker", "Claes"}));
    EXPECT_EQ(o->DBGrid1->Huidige_Rij(), 2);
    EXPECT_EQ(Init::Rij_Relatie, 2);
}

TEST_F(frmRelatieOvzTest, EenOpenInvoerschermMetWijzigingenBlijftBijDeVraag)
{
    relatie(0, 10, QStringLiteral("Aarts"));
    relatie(0, 20, QStringLiteral("Bakker"));
    frmRelatieOvz* o = overzicht(0);
    // Opens the form on row 0 and leaves an unsaved change in it.
    o->Toolbar1->Klikken(QStringLiteral("Wijzigen"));
    auto* f = qobject_cast<frmRelatie*>(Vensters::Zoeken(QStringLiteral("frmRelatie")));
    f->txtNaam->setText(QStringLiteral("Anders"));

    o->DBGrid1->Zet_Huidige_Rij(1);
    // Cancel on the question about the unsaved change keeps the same form with its edit.
    meldingen.antwoorden << Antwoord::Annuleren;
    o->Toolbar1->Klikken(QStringLiteral("Wijzigen"));
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmRelatie")), f);
    EXPECT_EQ(f->txtNaam->text(), QStringLiteral("Anders"));

    // No discards the change and opens a new form on row 1. The database still holds the old
    // names, so nothing was saved.
    meldingen.antwoorden << Antwoord::Nee;
    o->Toolbar1->Klikken(QStringLiteral("Wijzigen"));
    auto* nieuw = qobject_cast<frmRelatie*>(Vensters::Zoeken(QStringLiteral("frmRelatie")));
    ASSERT_NE(nieuw, nullptr);
    EXPECT_NE(nieuw, f);
    EXPECT_EQ(nieuw->txtNaam->text(), QStringLiteral("Bakker"));
    EXPECT_EQ(relaties(0), (QStringList{"10|Aarts", "20|Bakker"}));
}

TEST_F(frmRelatieOvzTest, MeerdereDebiteurenVerwijderen)
{
    // Rows A to E get numbers 10 to 50.
    for (int i = 0; i < 5; ++i)
        relatie(0, 10 * (i + 1), QString(QChar(u'A' + i)));
    frmRelatieOvz* o = overzicht(0);
    // The current row E plus the selected rows B and D make three rows to delete.
    o->DBGrid1->Zet_Huidige_Rij(4);
    selecteren(o, 1);
    selecteren(o, 3);
    // One question per row in grid order (B, D, E): yes deletes B, no keeps D, yes deletes E.
    meldingen.antwoorden << Antwoord::Ja << Antwoord::Nee << Antwoord::Ja;

    o->Toolbar1->Klikken(QStringLiteral("Verwijderen"));

    const QString vraag = QStringLiteral("Weet u zeker dat u de geselecteerde debiteuren \"%1\" wilt verwijderen?");
    EXPECT_EQ(meldingen.teksten(), (QStringList{vraag.arg("B"), vraag.arg("D"), vraag.arg("E")}));
    EXPECT_EQ(meldingen.berichten[0].knoppen, Melding::Knoppen::JaNee);
    EXPECT_EQ(meldingen.berichten[0].stijl, Melding::Stijl::Informatie);
    EXPECT_EQ(relaties(0), (QStringList{"10|A", "30|C", "40|D"}));
    EXPECT_EQ(namen(o), (QStringList{"A", "C", "D"}));
    // Remaining rows are A, C and D, and D at index 2 is both remembered and current.
    EXPECT_EQ(Init::Rij_Relatie, 2);
    EXPECT_EQ(o->DBGrid1->Huidige_Rij(), 2);
}

TEST_F(frmRelatieOvzTest, VerwijderenMetDeToetsEnNeeLaatAllesStaan)
{
    relatie(1, 10, QStringLiteral("A"));
    relatie(1, 20, QStringLiteral("B"));
    relatie(0, 20, QStringLiteral("Debiteur B"));
    frmRelatieOvz* o = overzicht(1);
    o->DBGrid1->Zet_Huidige_Rij(1);
    // Key events only reach the grid when its window is active and it has focus.
    QApplication::setActiveWindow(o->Rand());
    o->DBGrid1->setFocus();

    // No answer is queued, and both creditor rows remain, as the check below shows.
    QTest::keyClick(o->DBGrid1, Qt::Key_Delete);
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("Weet u zeker dat u de geselecteerde crediteuren \"B\" wilt verwijderen?")});
    EXPECT_EQ(relaties(1), (QStringList{"10|A", "20|B"}));

    meldingen.antwoorden << Antwoord::Ja;
    QTest::keyClick(o->DBGrid1, Qt::Key_Delete);
    EXPECT_EQ(relaties(1), QStringList{"10|A"});
    // The debtor with the same number 20 survives, because deletion is limited to the overview's
    // role.
    EXPECT_EQ(relaties(0), QStringList{"20|Debiteur B"});
    // After deleting the last row, the current row moves to the one above it, index 0.
    EXPECT_EQ(o->DBGrid1->Huidige_Rij(), 0);

    // Enter opens the entry form on the current row.
    QTest::keyClick(o->DBGrid1, Qt::Key_Return);
    auto* f = qobject_cast<frmRelatie*>(Vensters::Zoeken(QStringLiteral("frmRelatie")));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->txtNaam->text(), QStringLiteral("A"));
}

TEST_F(frmRelatieOvzTest, AdministratiesVerwijderen)
{
    Administratie_Maken(2, QStringLiteral("Twee"));
    Administratie_Maken(3, QStringLiteral("Drie"));
    // Administration 1 is made current, so deleting row 2 is the non-current case.
    ASSERT_TRUE(Administraties::Activeren_Administratie(1));
    frmRelatieOvz* o = overzicht(3);
    ASSERT_EQ(namen(o), (QStringList{"Een", "Twee", "Drie"}));

    // One that is not current.
    o->DBGrid1->Zet_Huidige_Rij(2);
    meldingen.antwoorden << Antwoord::Ja;
    o->Verwijderen();
    EXPECT_EQ(namen(o), (QStringList{"Een", "Twee"}));
    EXPECT_EQ(Init::Klantnr, 1);
    // The deleted administration's file is removed, and the current row moves to index 1, now the
    // last row.
    EXPECT_FALSE(QFile::exists(Init::Pad_Van_Administratie(3)));
    EXPECT_EQ(o->DBGrid1->Huidige_Rij(), 1);

    // The current one: every window closes; the overview comes back on the
    // remaining administration, which is now current.
    o->DBGrid1->Zet_Huidige_Rij(0);
    meldingen.antwoorden << Antwoord::Ja;
    o->Verwijderen();
    EXPECT_EQ(Init::Klantnr, 2);
    EXPECT_TRUE(Init::Database_Administratie.isOpen());
    EXPECT_FALSE(QFile::exists(Init::Pad_Van_Administratie(1)));
    // The old overview is unloaded; a new one on role 3 is found in its place.
    EXPECT_FALSE(geladen(o));
    auto* weer = qobject_cast<frmRelatieOvz*>(Vensters::Zoeken(QStringLiteral("frmRelatieOvz")));
    ASSERT_NE(weer, nullptr);
    EXPECT_EQ(Vensters::Veld(weer, "txtRol"), QStringLiteral("3"));
    EXPECT_EQ(namen(weer), QStringList{"Twee"});
    // Processes pending events so the unloaded windows are fully gone before the next step.
    Verwerken();

    // The last one stays.
    meldingen.berichten.clear();
    weer->Verwijderen();
    // The message joins its two lines with "\r\n".
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("Administratie \"Twee\" zelf is niet verwijderd.\r\n"
                                         "Er moet minimaal 1 administratie aanwezig zijn.")});
    EXPECT_EQ(Init::Klantnr, 2);
    EXPECT_TRUE(QFile::exists(Init::Pad_Van_Administratie(2)));
}

TEST_F(frmRelatieOvzTest, AfdrukkenGeeftDeNaamAlsWaarde)
{
    // The name contains quotes and a plus sign. The request must carry it unchanged as the
    // formula's value, and the print must start with it.
    const QString naam = QStringLiteral("Bakkerij \") + \"De Zon");
    // Number 1 in the central database is the current administration, whose name the debtor and
    // creditor formulas use.
    Init::Database_Centraal.uitvoeren(QStringLiteral("UPDATE tblRelatie SET Naam = ? WHERE Nummer = 1"), {naam});
    relatie(1, 20, QStringLiteral("Crediteur"), 123456789.0);

    overzicht(0)->Toolbar1->Klikken(QStringLiteral("Afdrukken"));  // an empty list prints too
    overzicht(1)->Toolbar1->Klikken(QStringLiteral("Afdrukken"));
    overzicht(3)->Toolbar1->Klikken(QStringLiteral("Afdrukken"));

    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join('\n').toStdString();
    // Requests are recorded in click order: debtors, creditors, administrations.
    ASSERT_EQ(rapporten.verzoeken.size(), 3);
    const QList<Rapport::Formule> formule{{QStringLiteral("ADMINISTRATIE"), naam}};
    const Rapport::Verzoek& debiteuren = rapporten.verzoeken[0];
    EXPECT_EQ(debiteuren.sjabloon, QStringLiteral("debiteuren.rpt"));
    EXPECT_EQ(debiteuren.map, Init::Map_Overzichten);
    EXPECT_EQ(debiteuren.selectie, QStringLiteral("{tblRelatie.Rol}=0 AND {tblRelatie.Klantnr}=1"));
    EXPECT_EQ(debiteuren.formules, formule);
    EXPECT_EQ(debiteuren.titel, QStringLiteral("Overzicht Debiteuren"));
    EXPECT_EQ(debiteuren.database, &Init::Database_Administratie);
    // The print date comes from the fixed clock of the fixture.
    EXPECT_EQ(debiteuren.datum, QDate(2013, 3, 5));
    const Rapport::Verzoek& crediteuren = rapporten.verzoeken[1];
    EXPECT_EQ(crediteuren.sjabloon, QStringLiteral("crediteuren.rpt"));
    EXPECT_EQ(crediteuren.selectie, QStringLiteral("{tblRelatie.Rol}=1 AND {tblRelatie.Klantnr}=1"));
    EXPECT_EQ(crediteuren.formules, formule);
    EXPECT_TRUE(rapporten.documenten[1]->Tekst().contains(QStringLiteral("20\tCrediteur\t123456789")));
    EXPECT_TRUE(rapporten.documenten[1]->Tekst().startsWith(naam));
    const Rapport::Verzoek& administraties = rapporten.verzoeken[2];
    EXPECT_EQ(administraties.sjabloon, QStringLiteral("administraties.rpt"));
    EXPECT_EQ(administraties.selectie, QStringLiteral("{tblRelatie.Rol}=3"));
    EXPECT_EQ(administraties.formules, (QList<Rapport::Formule>{{QStringLiteral("ADMINISTRATIE"), QString()}}));
    EXPECT_EQ(administraties.database, &Init::Database_Centraal);
}

TEST_F(frmRelatieOvzTest, ToetsenVanHetInvoerscherm)
{
    relatie(0, 12, QStringLiteral("Bestaand"));
    frmRelatieOvz* o = overzicht(0);
    o->Toolbar1->Klikken(QStringLiteral("Toevoegen"));
    auto* f = qobject_cast<frmRelatie*>(Vensters::Zoeken(QStringLiteral("frmRelatie")));
    ASSERT_NE(f, nullptr);
    QApplication::setActiveWindow(f);
    f->txtNummer->setFocus();

    // The letter is rejected as typed, so only the digits "12" remain.
    QTest::keyClicks(f->txtNummer, QStringLiteral("1x2"));
    EXPECT_EQ(f->txtNummer->text(), QStringLiteral("12"));
    // Enter in the number field checks for duplicates: 12 exists, so a message appears and focus
    // stays put.
    QTest::keyClick(f->txtNummer, Qt::Key_Return);
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Nummer is reeds aanwezig!")});
    EXPECT_TRUE(f->txtNummer->hasFocus());

    // Backspace leaves "1", which is free, so Enter moves on to the name field.
    QTest::keyClick(f->txtNummer, Qt::Key_Backspace);
    QTest::keyClick(f->txtNummer, Qt::Key_Return);
    EXPECT_TRUE(f->txtNaam->hasFocus());
    QTest::keyClicks(f->txtNaam, QStringLiteral("Nieuw"));
    QTest::keyClick(f->txtNaam, Qt::Key_Return, Qt::ShiftModifier);  // with a modifier: nothing
    EXPECT_TRUE(geladen(f));
    // A plain Enter in the name field saves and closes the form.
    QTest::keyClick(f->txtNaam, Qt::Key_Return);

    EXPECT_FALSE(geladen(f));
    EXPECT_EQ(relaties(0), (QStringList{"1|Nieuw", "12|Bestaand"}));
    EXPECT_EQ(namen(o), (QStringList{"Nieuw", "Bestaand"}));
    // The new row number 1 sorts first in number order and becomes current.
    EXPECT_EQ(o->DBGrid1->Huidige_Rij(), 0);
}

TEST_F(frmRelatieOvzTest, AdministratieToevoegenVanuitHetMenu)
{
    auto* hoofd = Vensters::Laden<MDIHoofd>(QStringLiteral("MDIHoofd"));
    ASSERT_NE(hoofd, nullptr);
    // The menu action opens the administrations overview as a child window of the main window.
    hoofd->Menu(QStringLiteral("mnuKlant"))->trigger();
    Verwerken();
    auto* o = qobject_cast<frmRelatieOvz*>(Vensters::Zoeken(QStringLiteral("frmRelatieOvz")));
    ASSERT_NE(o, nullptr);
    EXPECT_NE(o->Kindvenster(), nullptr);
    EXPECT_EQ(namen(o), QStringList{"Een"});

    o->Toolbar1->Klikken(QStringLiteral("Toevoegen"));
    auto* f = qobject_cast<frmRelatie*>(Vensters::Zoeken(QStringLiteral("frmRelatie")));
    ASSERT_NE(f, nullptr);
    // The form opened from that overview gets the main window as parent and stays modeless.
    EXPECT_EQ(f->parentWidget(), hoofd);
    EXPECT_FALSE(f->isModal());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Administratie Toevoegen"));
    f->txtNummer->setText(QStringLiteral("7"));
    f->txtNaam->setText(QStringLiteral("Zeven"));
    f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));

    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join('\n').toStdString();
    EXPECT_FALSE(geladen(f));
    EXPECT_EQ(namen(o), (QStringList{"Een", "Zeven"}));
    EXPECT_EQ(o->DBGrid1->Huidige_Rij(), 1);
    // Adding an administration does not switch the current one away from 1.
    EXPECT_EQ(Init::Klantnr, 1);
    // Saving a new administration also creates its own database file.
    EXPECT_TRUE(QFile::exists(Init::Pad_Van_Administratie(7)));
}

TEST_F(frmRelatieOvzTest, SorterenAlleenOpKolommenVanDeTabel)
{
    // A sort field that is not a table column, here one carrying extra SQL, yields an empty query.
    EXPECT_TRUE(Relaties::Gesorteerd(0, QStringLiteral("Naam; DROP TABLE tblRelatie"), true).leeg());
    const Zoekvraag vraag = Relaties::Gesorteerd(1, QStringLiteral("naam"), true);
    // Lowercase "naam" is accepted and written as the column "Naam", with RelatieId in the same
    // direction as the tiebreak.
    EXPECT_EQ(vraag.sql, QStringLiteral("SELECT * FROM tblRelatie WHERE Klantnr = ? AND Rol = ? ORDER BY Naam ASC, RelatieId ASC"));
    EXPECT_EQ(vraag.waarden, (QVariantList{1, 1}));
}

}  // namespace
