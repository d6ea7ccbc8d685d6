// Work that lets events in: its window is not destroyed under it, and what
// must wait for it (the end of the program) waits.
#include "common/TalloTest.h"

#include "platform/Formulier.h"
#include "platform/LopendWerk.h"
#include "platform/Melding.h"
#include "platform/Vensters.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

class LopendWerkTest : public TalloTest {
protected:
    // What the user does while the work lets events in, as a transfer's
    // progress does.
    static void tijdensHetWerk(const std::function<void()>& actie)
    {
        QTimer::singleShot(0, actie);
        LopendWerk::Gebeurtenissen_Toelaten();
        LopendWerk::Gebeurtenissen_Toelaten();
    }
};

// Every way of closing a window during its work stops the work and leaves
// the window standing; it closes once the work has returned.
TEST_F(LopendWerkTest, EenVensterSluitPasAlsZijnWerkKlaarIs)
{
    const struct {
        const char* naam;
        bool dialoog;
        std::function<void(QWidget*)> sluiten;
    } gevallen[] = {
        {"sluitknop", false, [](QWidget* v) { v->close(); }},
        {"ontladen", false, [](QWidget* v) { Vensters::Ontladen(v); }},
        {"sluitknop van een dialoog", true, [](QWidget* v) { v->close(); }},
        {"Escape in een dialoog", true, [](QWidget* v) { QTest::keyClick(v, Qt::Key_Escape); }},
        {"accept van een dialoog", true, [](QWidget* v) { static_cast<QDialog*>(v)->accept(); }},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QPointer<QWidget> venster;
        if (g.dialoog) {
            auto* d = new QDialog;
            d->setAttribute(Qt::WA_DeleteOnClose);
            d->show();
            venster = d;
        } else {
            auto* f = new Formulier(Formulier::Weergave::Eigen);
            f->Tonen();
            venster = f;
        }
        QApplication::setActiveWindow(venster);
        int gestopt = 0;
        {
            const LopendWerk werk(QStringLiteral("Het werk"), venster, [&gestopt] { ++gestopt; });
            EXPECT_TRUE(LopendWerk::Bezig(venster));
            tijdensHetWerk([&] { g.sluiten(venster); });
            Verwerken();
            ASSERT_FALSE(venster.isNull());
            EXPECT_TRUE(venster->isVisible());
            EXPECT_EQ(gestopt, 1);
        }
        EXPECT_FALSE(LopendWerk::Bezig());
        Verwerken();
        Verwerken();
        EXPECT_TRUE(venster.isNull());
    }
}

// A window that was not closed stays after its work; other windows close
// as always while work runs elsewhere.
TEST_F(LopendWerkTest, AndereVenstersSluitenGewoon)
{
    auto* eigen = new Formulier(Formulier::Weergave::Eigen);
    auto* ander = new Formulier(Formulier::Weergave::Eigen);
    eigen->Tonen();
    ander->Tonen();
    QPointer<QWidget> blijft = eigen;
    QPointer<QWidget> gaat = ander;
    {
        const LopendWerk werk(QStringLiteral("Het werk"), eigen);
        tijdensHetWerk([&] { ander->close(); });
        EXPECT_FALSE(LopendWerk::Bezig(ander));
    }
    Verwerken();
    Verwerken();
    EXPECT_TRUE(gaat.isNull());
    ASSERT_FALSE(blijft.isNull());
    EXPECT_TRUE(blijft->isVisible());
}

// What waits for all work runs once the last work has returned; work that
// starts meanwhile is stopped at once and waited for as well.
TEST_F(LopendWerkTest, AllesStoppenEnDanWachtOpHetLaatsteWerk)
{
    int gedaan = 0;
    LopendWerk::Alles_Stoppen_En_Dan([&gedaan] { ++gedaan; });
    EXPECT_EQ(gedaan, 1);

    gedaan = 0;
    int eersteGestopt = 0;
    int tweedeGestopt = 0;
    {
        const LopendWerk eerste(QStringLiteral("Het downloaden"), nullptr, [&] { ++eersteGestopt; });
        EXPECT_EQ(LopendWerk::Omschrijving(), QStringLiteral("Het downloaden"));
        LopendWerk::Alles_Stoppen_En_Dan([&gedaan] { ++gedaan; });
        EXPECT_EQ(eersteGestopt, 1);
        {
            const LopendWerk tweede(QStringLiteral("Het exporteren"), nullptr, [&] { ++tweedeGestopt; });
            EXPECT_EQ(tweedeGestopt, 1);
        }
        Verwerken();
        EXPECT_EQ(gedaan, 0);
        // Work that cannot stop is waited for all the same.
        const LopendWerk zonderAfbreken(QStringLiteral("Het inlezen"));
        Verwerken();
        EXPECT_EQ(gedaan, 0);
    }
    EXPECT_EQ(LopendWerk::Omschrijving(), QString());
    EXPECT_EQ(gedaan, 0);
    Verwerken();
    EXPECT_EQ(gedaan, 1);

    // Nothing waits any more: new work runs undisturbed.
    int gestopt = 0;
    {
        const LopendWerk later(QStringLiteral("Het werk"), nullptr, [&gestopt] { ++gestopt; });
    }
    Verwerken();
    EXPECT_EQ(gestopt, 0);
    EXPECT_EQ(gedaan, 1);
}

// What the user starts from a turn of the work gets no window that waits
// for him: each kind of modal window is refused before it opens, in the
// words of the work under way, and answers as a cancel; a plain message is
// shown without waiting. The work's own questions, between its turns, are
// asked as always, and so is a question that may hold the work.
TEST_F(LopendWerkTest, VanuitEenBeurtOpentGeenWachtendVenster)
{
    const QString bezig =
        QStringLiteral("Het downloaden is nog bezig. Dit kan pas als het klaar is.");
    using Melding::Antwoord;
    using Melding::Knoppen;
    const auto vraag = [](Knoppen knoppen) {
        return [knoppen] {
            const QString tekst = QStringLiteral("Verwijderen?");
            return QString::number(int(Melding::Toon(tekst, Melding::Stijl::Vraag, knoppen, QStringLiteral("Titel"))));
        };
    };
    const auto antwoord = [](Antwoord a) { return QString::number(int(a)); };
    const struct {
        const char* naam;
        std::function<QString()> openen;  // what the caller gets back
        QString geweigerd;                // the same, refused from a turn
    } gevallen[] = {
        {"vraag ja/nee", vraag(Knoppen::JaNee), antwoord(Antwoord::Nee)},
        {"vraag ja/nee/annuleren", vraag(Knoppen::JaNeeAnnuleren), antwoord(Antwoord::Annuleren)},
        {"vraag ok/annuleren", vraag(Knoppen::OKAnnuleren), antwoord(Antwoord::Annuleren)},
        {"invoer", [] { return Melding::Invoer(QStringLiteral("Nummer?"), QStringLiteral("Titel")); }, QString()},
        {"bestand", [] { return Melding::Bestand_Openen(QStringLiteral("Titel"), QStringLiteral("(*.csv)|*.csv")); },
         QString()},
        {"modaal venster",
         [] {
             QDialog venster;
             venster.setObjectName(QStringLiteral("frmModaal"));
             return QString::number(Melding::Modaal(&venster));
         },
         QString::number(QDialog::Rejected)},
        {"printerinstellingen", [] { return QString::number(int(Melding::Printer_Instellen())); },
         QStringLiteral("0")},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        meldingen.berichten.clear();
        meldingen.zonderWachten.clear();
        meldingen.invoerVragen.clear();
        meldingen.bestandTitels.clear();
        meldingen.modaleVensters.clear();
        const LopendWerk werk(QStringLiteral("Het downloaden"));

        // From a turn of the work: refused, nothing opened.
        meldingen.antwoorden = {Antwoord::Ja};
        meldingen.invoerAntwoorden = {QStringLiteral("7")};
        meldingen.bestandAntwoorden = {QStringLiteral("/tmp/a.csv")};
        meldingen.modaleHandelingen = {[](QDialog*) { return int(QDialog::Accepted); }};
        meldingen.printerAntwoord = true;
        QString uitkomst;
        tijdensHetWerk([&] {
            EXPECT_TRUE(LopendWerk::Tussendoor());
            uitkomst = g.openen();
        });
        EXPECT_EQ(uitkomst, g.geweigerd);
        EXPECT_EQ(meldingen.teksten(), QStringList{bezig});
        EXPECT_EQ(meldingen.zonderWachten, QStringList{bezig});
        ASSERT_EQ(meldingen.berichten.size(), 1);
        EXPECT_EQ(meldingen.berichten[0].stijl, Melding::Stijl::Informatie);
        EXPECT_TRUE(meldingen.invoerVragen.isEmpty());
        EXPECT_TRUE(meldingen.bestandTitels.isEmpty());
        EXPECT_TRUE(meldingen.modaleVensters.isEmpty());

        // The work's own question, between two turns: asked.
        meldingen.berichten.clear();
        meldingen.zonderWachten.clear();
        meldingen.antwoorden = {Antwoord::Ja};
        meldingen.invoerAntwoorden = {QStringLiteral("7")};
        meldingen.bestandAntwoorden = {QStringLiteral("/tmp/a.csv")};
        meldingen.modaleHandelingen = {[](QDialog*) { return int(QDialog::Accepted); }};
        uitkomst = g.openen();
        EXPECT_NE(uitkomst, g.geweigerd);
        EXPECT_FALSE(meldingen.teksten().contains(bezig));
        EXPECT_FALSE(LopendWerk::Tussendoor());
    }
}

// A plain message from a turn of the work is shown without waiting for its
// OK; between the turns, and without work, it waits as always.
TEST_F(LopendWerkTest, EenMededelingVanuitEenBeurtWachtNiet)
{
    const LopendWerk werk(QStringLiteral("Het exporteren"));
    tijdensHetWerk([] { Melding::Toon(QStringLiteral("Backup gemaakt.")); });
    Melding::Toon(QStringLiteral("Klaar."));
    EXPECT_EQ(meldingen.teksten(), (QStringList{QStringLiteral("Backup gemaakt."), QStringLiteral("Klaar.")}));
    EXPECT_EQ(meldingen.zonderWachten, QStringList{QStringLiteral("Backup gemaakt.")});
    EXPECT_FALSE(LopendWerk::Tussendoor());
}

}  // namespace
