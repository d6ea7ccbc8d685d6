/*
 * Tests for Formulier windows that Vensters creates by name. They cover hand-over fields, where
 * showing puts a form (a child in the main window's MDI area, or a window of its own), when the
 * Activeren hook runs, and how closing asks Mag_Sluiten. SetUp runs before every test and
 * registers a main window "MDIHoofd" plus three counting forms; Vensters::Laden builds them from
 * those names. The last tests check a Dialoog shown modally through the meldingen hook, Escape and
 * refused closes, and Werkbalk buttons found by key or position.
 */
#include "common/TalloTest.h"

#include "platform/Formulier.h"
#include "platform/Vensters.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

namespace {

// A form that counts its activations and may refuse to close.
class Telvorm : public Formulier {
public:
    // Kind is the default, so frmA and frmB become MDI children once a main window is loaded;
    // frmList passes Eigen instead.
    explicit Telvorm(Weergave weergave = Weergave::Kind) : Formulier(weergave) {}
    int activeringen = 0;
    // Mag_Sluiten returns this value, so a test can make a close fail or succeed.
    bool magSluiten = true;
    int sluitvragen = 0;

protected:
    void Activeren() override { ++activeringen; }
    bool Mag_Sluiten() override
    {
        ++sluitvragen;
        return magSluiten;
    }
};

class FormulierTest : public TalloTest {
protected:
    void SetUp() override
    {
        TalloTest::SetUp();
        // The central QMdiArea is what tests reach with findChild to count the sub windows that
        // shown forms get.
        Vensters::Registreren(QStringLiteral("MDIHoofd"), [] {
            auto* hoofd = new QMainWindow;
            hoofd->setCentralWidget(new QMdiArea(hoofd));
            return hoofd;
        });
        Vensters::Registreren(QStringLiteral("frmA"), [] { return new Telvorm; });
        Vensters::Registreren(QStringLiteral("frmB"), [] { return new Telvorm; });
        Vensters::Registreren(QStringLiteral("frmList"), [] { return new Telvorm(Formulier::Weergave::Eigen); });
    }

    // Showing and activating the main window first is what makes later Tonen calls place Kind
    // forms inside its MDI area.
    QMainWindow* hoofdvenster()
    {
        auto* hoofd = Vensters::Laden<QMainWindow>(QStringLiteral("MDIHoofd"));
        hoofd->show();
        QApplication::setActiveWindow(hoofd);
        return hoofd;
    }
};

TEST_F(FormulierTest, OverdrachtsveldenEnTonenZonderHoofdvenster)
{
    // Laden returns the base type; the cast holds because the frmA factory always builds a
    // Telvorm.
    auto* vorm = static_cast<Telvorm*>(Vensters::Laden(QStringLiteral("frmA")));
    ASSERT_TRUE(vorm);
    // A caller writes the hand-over fields the same way into any window.
    Vensters::Zetten(vorm, "Tag", QStringLiteral("Verkoopfacturen"));
    vorm->Zetten("txtSysteem", QStringLiteral("Verkoopboek"));
    EXPECT_EQ(vorm->Tag(), QStringLiteral("Verkoopfacturen"));
    EXPECT_EQ(Vensters::Veld(vorm, "txtSysteem"), QStringLiteral("Verkoopboek"));
    EXPECT_EQ(vorm->Veld("txtDagboektype"), QString());

    EXPECT_EQ(vorm->activeringen, 0);
    vorm->Tonen();
    EXPECT_TRUE(vorm->isVisible());
    // With no main window loaded, a Kind form still shows, as a window of its own.
    EXPECT_TRUE(vorm->isWindow());
    EXPECT_EQ(vorm->activeringen, 1);
    vorm->Zet_Grootte(15000, 6000);
    EXPECT_EQ(vorm->Breedte(), 15000);
    EXPECT_EQ(vorm->Hoogte(), 6000);
}

TEST_F(FormulierTest, KindvenstersActiverenAlleenDoorProgrammaOfWissel)
{
    QMainWindow* hoofd = hoofdvenster();
    auto* werkvlak = hoofd->findChild<QMdiArea*>();
    auto* a = static_cast<Telvorm*>(Vensters::Laden(QStringLiteral("frmA")));
    auto* b = static_cast<Telvorm*>(Vensters::Laden(QStringLiteral("frmB")));
    a->Tonen();
    ASSERT_TRUE(a->Kindvenster());
    EXPECT_EQ(werkvlak->subWindowList().size(), 1);
    b->Tonen();
    // Each Tonen activated its own form once, so showing b did not count again for a.
    EXPECT_EQ(a->activeringen, 1);
    EXPECT_EQ(b->activeringen, 1);

    // The user brings the other child forward.
    werkvlak->setActiveSubWindow(a->Kindvenster());
    EXPECT_EQ(a->activeringen, 2);
    EXPECT_EQ(b->activeringen, 1);

    // A message box takes the activation for a moment and gives it back.
    QWidget kader;
    kader.show();
    QApplication::setActiveWindow(&kader);
    QApplication::setActiveWindow(hoofd);
    // Focus goes to kader and comes back to the main window. Re-selecting a, which was the active
    // child all along, must leave its count at 2.
    werkvlak->setActiveSubWindow(a->Kindvenster());
    EXPECT_EQ(a->activeringen, 2);

    // The program brings a form forward: it activates, also when it is the
    // active one already (a new hand-over).
    a->Zetten("txtNoResize", QStringLiteral("1"));
    a->Tonen();
    EXPECT_EQ(a->activeringen, 3);
    EXPECT_EQ(werkvlak->subWindowList().size(), 2);
}

TEST_F(FormulierTest, SluitenVraagtHetFormulier)
{
    hoofdvenster();
    auto* a = static_cast<Telvorm*>(Vensters::Laden(QStringLiteral("frmA")));
    a->Tonen();
    a->magSluiten = false;
    // Ontladen asks Mag_Sluiten exactly once. When the answer is no, it returns false and the form
    // stays registered and visible.
    EXPECT_FALSE(Vensters::Ontladen(QStringLiteral("frmA")));
    EXPECT_EQ(a->sluitvragen, 1);
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmA")), a);
    EXPECT_TRUE(a->isVisible());

    a->magSluiten = true;
    QPointer<Telvorm> weg = a;
    // Sluiten removes the registration at once, but deletion waits for the event loop; Verwerken
    // lets it happen, and the QPointer turns null.
    EXPECT_TRUE(a->Sluiten());
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmA")), nullptr);
    Verwerken();
    EXPECT_TRUE(weg.isNull());

    // The user's close box destroys the window as well.
    auto* b = static_cast<Telvorm*>(Vensters::Laden(QStringLiteral("frmB")));
    b->Tonen();
    QPointer<Telvorm> ookWeg = b;
    b->Kindvenster()->close();
    Verwerken();
    EXPECT_TRUE(ookWeg.isNull());
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmB")), nullptr);
}

TEST_F(FormulierTest, EigenVensterStaatVoorHetHoofdvenster)
{
    QMainWindow* hoofd = hoofdvenster();
    auto* lijst = static_cast<Telvorm*>(Vensters::Laden(QStringLiteral("frmList")));
    lijst->Tonen();
    EXPECT_TRUE(lijst->isWindow());
    // An Eigen form is a top-level window parented to the main window, with no sub window around
    // it.
    EXPECT_EQ(lijst->parentWidget(), hoofd);
    EXPECT_EQ(lijst->Kindvenster(), nullptr);
    EXPECT_EQ(lijst->activeringen, 1);
}

class Telvenster : public Dialoog {
public:
    int activeringen = 0;
    bool magSluiten = true;

protected:
    void Activeren() override { ++activeringen; }
    bool Mag_Sluiten() override { return magSluiten; }
};

TEST_F(FormulierTest, DialoogModaalViaMeldingen)
{
    Telvenster venster;
    venster.setObjectName(QStringLiteral("frmWachtwoord"));
    venster.Zet_Tag(QStringLiteral("0"));
    int activeringenTijdensTonen = -1;
    // This handler runs in place of the modal loop. It records the activation count at show time,
    // accepts, and its result is what Tonen_Modaal returns.
    meldingen.modaleHandelingen << [&](QDialog* d) {
        activeringenTijdensTonen = static_cast<Telvenster*>(d)->activeringen;
        d->accept();
        return d->result();
    };
    EXPECT_EQ(venster.Tonen_Modaal(), QDialog::Accepted);
    EXPECT_EQ(activeringenTijdensTonen, 1);
    // The object name set above is what meldingen records for each modal window.
    EXPECT_EQ(meldingen.modaleVensters, QStringList({"frmWachtwoord"}));
    EXPECT_EQ(venster.Tag(), QStringLiteral("0"));

    // Escape does not close it, and a refused close keeps it open.
    venster.show();
    QApplication::setActiveWindow(&venster);
    QTest::keyClick(&venster, Qt::Key_Escape);
    EXPECT_TRUE(venster.isVisible());
    venster.magSluiten = false;
    // reject goes through Mag_Sluiten: refused, it keeps the dialog visible; allowed, it hides it.
    venster.reject();
    EXPECT_TRUE(venster.isVisible());
    venster.magSluiten = true;
    venster.reject();
    EXPECT_FALSE(venster.isVisible());
}

TEST_F(FormulierTest, WerkbalkKnoppenMetSleutels)
{
    Werkbalk balk;
    QStringList geklikt;
    QObject::connect(&balk, &Werkbalk::Knop_Geklikt, &balk, [&](const QString& sleutel) { geklikt << sleutel; });
    balk.Knop(QStringLiteral("Toevoegen"), QStringLiteral("Toevoegen"));
    balk.Knop(QStringLiteral("Wijzigen"), QStringLiteral("Wijzigen"));
    balk.Knop(QStringLiteral("Verwijderen"), QStringLiteral("Verwijderen"));
    balk.Scheiding();
    balk.Knop(QStringLiteral("Afdrukken"), QStringLiteral("Afdrukken"));
    balk.Knop(QStringLiteral("Annuleren"), QStringLiteral("Annuleren"));

    // Positions count from 1 and skip the separator: Toevoegen 1, Wijzigen 2, Verwijderen 3,
    // Afdrukken 4, Annuleren 5, so 6 finds nothing.
    EXPECT_EQ(balk.Knop_Op_Positie(2), balk.Knop(QStringLiteral("Wijzigen")));
    EXPECT_EQ(balk.Knop_Op_Positie(4), balk.Knop(QStringLiteral("Afdrukken")));
    EXPECT_EQ(balk.Knop_Op_Positie(6), nullptr);
    EXPECT_EQ(balk.Knop(QStringLiteral("Selecteren")), nullptr);

    balk.Knop(QStringLiteral("Afdrukken"))->trigger();
    // An unavailable button is hidden, and Klikken on it emits nothing; trigger on Afdrukken emits
    // like a click.
    balk.Beschikbaar(QStringLiteral("Wijzigen"), false);
    balk.Klikken(QStringLiteral("Wijzigen"));
    balk.Klikken(QStringLiteral("Toevoegen"));
    EXPECT_EQ(geklikt, QStringList({"Afdrukken", "Toevoegen"}));
    EXPECT_FALSE(balk.Knop(QStringLiteral("Wijzigen"))->isVisible());
}

}  // namespace
