// Leaving the program over an entry form with a change typed into it, in a
// window of its own or inside the main window: the form asks its question
// before anything closes. Annuleren keeps the program open with the change
// in the form; Ja saves it, and a No to the exit question then leaves every
// window as it was.
#include "journals_bank_entry/BankTest.h"

#include "core/Administratie.h"
#include "core/Init.h"
#include "core/Programma.h"
#include "platform/Formulier.h"
#include "platform/Grid.h"
#include "platform/Vensters.h"
#include "platform/controls/Tekstvak.h"
#include "shell/MDIHoofd.h"
#include "shell/Tabeloverzicht.h"
#include "shell/frmSplash.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>

namespace {

using Melding::Antwoord;

class AfsluitenTest : public BankTest {
protected:
    void SetUp() override
    {
        BankTest::SetUp();
        frmSplash::Wachttijd_Zetten(0);
        db().uitvoeren(QStringLiteral("DELETE FROM tblDagboeknummer"));
        db().uitvoeren(QStringLiteral("INSERT INTO tblDagboeknummer (Dagboeknummer, DagboekType, Omschrijving, "
                                      "Klantnr) VALUES ('20', 'B', 'Bank', ?)"),
                       {Init::Klantnr});
        db().uitvoeren(QStringLiteral("INSERT INTO tblOmschrijving (Omschrijving, Klantnr) VALUES ('KOSTEN', ?)"),
                       {Init::Klantnr});
        // A code the user added: its description may be changed.
        Lijn lijn;
        lijn.uitgave = 100;
        lijn.grootboek = 8000;
        bank(lijn);
        db().uitvoeren(QStringLiteral("INSERT INTO tblBTW (BTWPct, Omschrijving, BTWCode, Klantnr, BTWCode_TALLO) "
                                      "VALUES (9, 'Eigen', '5', ?, -1)"),
                       {Init::Klantnr});
    }

    void TearDown() override
    {
        Vensters::Alle_Verwijderen();
        Verwerken();
        BankTest::TearDown();
    }

    // A field on a page of a tab that is not shown is shown first.
    static void zichtbaarMaken(QWidget* veld)
    {
        for (QWidget* w = veld; w && w->parentWidget(); w = w->parentWidget())
            if (auto* stapel = qobject_cast<QStackedWidget*>(w->parentWidget()))
                stapel->setCurrentWidget(w);
    }

    // Types at the end of the field, as the user does.
    static void bijtypen(Tekstvak* veld, const QString& tekst)
    {
        zichtbaarMaken(veld);
        QApplication::setActiveWindow(veld->window());
        veld->setFocus();
        QTest::keyClick(veld, Qt::Key_End);
        QTest::keyClicks(veld, tekst);
    }

    // Alt+F4 on the main window closes it; Bestand > Afsluiten does the same
    // through its menu item.
    void afsluiten(bool viaMenu)
    {
        QApplication::setActiveWindow(hoofd);
        if (viaMenu)
            hoofd->Menu(QStringLiteral("mnuAfsluiten"))->trigger();
        else
            hoofd->close();
        Verwerken();
    }

    // The main window, shown, with the entry form of the first row of a
    // menu's overview opened through its Wijzigen (the form itself when the
    // menu opens it).
    QWidget* formulierOpenen(const char* menu, const char* overzicht, const char* formulier)
    {
        if (!hoofd) {
            hoofd = Vensters::Laden<MDIHoofd>(QStringLiteral("MDIHoofd"));
            hoofd->show();
        }
        hoofd->Menu(QLatin1String(menu))->trigger();
        Verwerken();
        if (overzicht) {
            QWidget* o = Vensters::Zoeken(QLatin1String(overzicht));
            if (!o)
                return nullptr;
            o->findChild<Werkbalk*>(QStringLiteral("Toolbar1"))->Klikken(QStringLiteral("Wijzigen"));
            Verwerken();
        }
        return Vensters::Zoeken(QLatin1String(formulier));
    }

    static QStringList kolom(Tabeloverzicht* o, const char* veld)
    {
        QStringList lijst;
        for (int rij = 0; rij < o->DBGrid1->Aantal_Rijen(); ++rij)
            lijst << o->DBGrid1->Tekst(rij, QLatin1String(veld));
        return lijst;
    }

    MDIHoofd* hoofd = nullptr;
};

TEST_F(AfsluitenTest, ElkFormulierVraagtVoorHetAfsluitenEnNeeLaatAllesStaan)
{
    const QString verlaten = QStringLiteral("Wilt u Tallo Account Client 2018 verlaten ?");
    const struct {
        const char* menu;
        const char* overzicht;  // opened by the menu; its Wijzigen opens the form
        const char* formulier;
        const char* veld;
        bool eigenVenster;
        const char* getypt;  // at the end of the field
        const char* vraag;
        const char* opgeslagen;  // the field as saved, from the database
    } gevallen[] = {
        {"mnuDebiteuren", "frmRelatieOvz", "frmRelatie", "txtNaam", true, "X",
         "De relatie VijfentwintigX is gewijzigd.\r\nWilt u de wijzigingen opslaan?",
         "SELECT Naam FROM tblRelatie WHERE Rol = 0 AND Naam LIKE '%X'"},
        {"mnuCrediteuren", "frmRelatieOvz", "frmRelatie", "txtNaam", true, "X",
         "De relatie DertigX is gewijzigd.\r\nWilt u de wijzigingen opslaan?",
         "SELECT Naam FROM tblRelatie WHERE Rol = 1 AND Naam LIKE '%X'"},
        {"mnuKlant", "frmRelatieOvz", "frmRelatie", "txtNaam", true, "X",
         "De relatie EenX is gewijzigd.\r\nWilt u de wijzigingen opslaan?", "centraal"},
        {"mnuDagboeknummer", "frmDagboekOvz", "frmDagboek", "txtOmschrijving", true, "X",
         "De Dagboek nummer \"20 - BankX\" is gewijzigd.\r\nWilt u de wijzigingen opslaan?",
         "SELECT Omschrijving FROM tblDagboeknummer WHERE Omschrijving LIKE '%X'"},
        {"mnuOmschrijvingBank", "frmOmschrijvingBankOvz", "frmOmschrijvingBank", "txtOmschrijving", true, "X",
         "De Omschrijving \"KOSTENX\" is gewijzigd.\r\nWilt u de wijzigingen opslaan?",
         "SELECT Omschrijving FROM tblOmschrijving WHERE Omschrijving LIKE '%X'"},
        {"mnuBTWCode", "frmBTWOvz", "frmBTW", "txtOmschrijving", true, "X",
         "De BTW-Code \"5 - EigenX\" is gewijzigd.\r\nWilt u de wijzigingen opslaan?",
         "SELECT Omschrijving FROM tblBTW WHERE Omschrijving LIKE '%X'"},
        {"mnuStandaard", nullptr, "frmDefault", "txtEmail_Adres", true, "kantoor@voorbeeld.nl",
         "De gegevens op dit scherm zijn gewijzigd.\r\nWilt u de wijzigingen opslaan?",
         "SELECT Email_Adres FROM tblDefault WHERE Email_Adres LIKE '%voorbeeld.nl'"},
        {"mnuGrootboekrekening", "frmLijstOvz", "frmLijst", "txtOmschrijving", false, "X",
         "De Grootboekrekening \"1301 - DebiteurenX\" is gewijzigd.\r\nWilt u de wijzigingen opslaan?",
         "SELECT Omschrijving FROM tblLijst WHERE Omschrijving LIKE '%X'"},
        {"mnuBankboek", "frmBankboekOvz", "frmBankboek", "txtOmschrijving", false, "X",
         "Het Bankafschriftnummer 12 is gewijzigd.\r\nWilt u de wijzigingen opslaan?",
         "SELECT Omschrijving FROM tblKop WHERE Omschrijving LIKE '%X'"},
    };
    bool viaMenu = false;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.formulier + std::string(" ") + g.menu);
        hoofd = Vensters::Laden<MDIHoofd>(QStringLiteral("MDIHoofd"));
        ASSERT_TRUE(hoofd);
        hoofd->show();
        hoofd->Menu(QLatin1String(g.menu))->trigger();
        Verwerken();
        if (g.overzicht) {
            QWidget* o = Vensters::Zoeken(QLatin1String(g.overzicht));
            ASSERT_TRUE(o);
            // The VAT code the user added, whose description is open to
            // changes; else the first row.
            if (QByteArray(g.formulier) == "frmBTW") {
                auto* btw = static_cast<Tabeloverzicht*>(o);
                btw->DBGrid1->Zet_Huidige_Rij(kolom(btw, "BTWCode").indexOf(QStringLiteral("5")));
            }
            o->findChild<Werkbalk*>(QStringLiteral("Toolbar1"))->Klikken(QStringLiteral("Wijzigen"));
            Verwerken();
        }
        const QPointer<QWidget> vorm = Vensters::Zoeken(QLatin1String(g.formulier));
        ASSERT_TRUE(vorm);
        EXPECT_EQ(vorm->isWindow(), g.eigenVenster);
        auto* veld = vorm->findChild<Tekstvak*>(QLatin1String(g.veld));
        ASSERT_TRUE(veld);
        bijtypen(veld, QLatin1String(g.getypt));
        const QString getypt = veld->text();
        const QList<QWidget*> open = Vensters::Geladen();
        const auto opgeslagen = [&] {
            return QByteArray(g.opgeslagen) == "centraal"
                       ? rijen(Init::Database_Centraal,
                               QStringLiteral("SELECT Naam FROM tblRelatie WHERE Rol = 3 AND Naam LIKE '%X'"))
                       : rijen(QLatin1String(g.opgeslagen));
        };

        // Annuleren: nothing closes, the change stays in the form.
        meldingen.berichten.clear();
        meldingen.antwoorden = {Antwoord::Annuleren};
        afsluiten(viaMenu = !viaMenu);
        ASSERT_EQ(meldingen.teksten().size(), 1) << meldingen.teksten().join('|').toStdString();
        EXPECT_EQ(meldingen.teksten().first(), QLatin1String(g.vraag));
        EXPECT_FALSE(Programma::Beeindigd());
        EXPECT_EQ(Vensters::Geladen(), open);
        ASSERT_FALSE(vorm.isNull());
        EXPECT_TRUE(vorm->isVisible());
        EXPECT_EQ(veld->text(), getypt);
        EXPECT_TRUE(opgeslagen().isEmpty());

        // Ja saves; No to the exit question leaves every window open.
        meldingen.berichten.clear();
        meldingen.antwoorden = {Antwoord::Ja, Antwoord::Nee};
        afsluiten(viaMenu = !viaMenu);
        ASSERT_EQ(meldingen.teksten().size(), 2) << meldingen.teksten().join('|').toStdString();
        EXPECT_EQ(meldingen.teksten().last(), verlaten);
        EXPECT_FALSE(Programma::Beeindigd());
        EXPECT_EQ(Vensters::Geladen(), open);
        ASSERT_FALSE(vorm.isNull());
        EXPECT_TRUE(vorm->isVisible());
        EXPECT_EQ(opgeslagen(), QStringList{getypt});

        // Asked again, the saved form has nothing to ask.
        meldingen.berichten.clear();
        meldingen.antwoorden = {Antwoord::Nee};
        afsluiten(viaMenu);
        EXPECT_EQ(meldingen.teksten(), QStringList{verlaten});

        Vensters::Alle_Verwijderen();
        Verwerken();
    }
}

// A new record typed into a form, saved by Ja to the form's question on
// leaving, while No to the exit question keeps the program open: the form
// now holds that saved record, so a later change and save change it rather
// than add it a second time.
TEST_F(AfsluitenTest, EenNieuwRecordOpgeslagenBijHetAfsluitenWordtNietNogmaalsToegevoegd)
{
    const struct {
        const char* menu;
        const char* overzicht;
        const char* formulier;
        QList<QPair<const char*, const char*>> velden;  // typed in this order
        const char* opgeslagen;  // the saved record's changed field, from the database
        bool centraal = false;   // in the main database
    } gevallen[] = {
        {"mnuDebiteuren", "frmRelatieOvz", "frmRelatie", {{"txtNummer", "40"}, {"txtNaam", "Nieuw"}},
         "SELECT Naam FROM tblRelatie WHERE Rol = 0 AND Nummer = 40"},
        {"mnuKlant", "frmRelatieOvz", "frmRelatie", {{"txtNummer", "7"}, {"txtNaam", "Nieuw"}},
         "SELECT Naam FROM tblRelatie WHERE Rol = 3 AND Nummer = 7", true},
        {"mnuOmschrijvingBank", "frmOmschrijvingBankOvz", "frmOmschrijvingBank", {{"txtOmschrijving", "HUUR"}},
         "SELECT Omschrijving FROM tblOmschrijving WHERE Omschrijving LIKE 'HUUR%'"},
        {"mnuBTWCode", "frmBTWOvz", "frmBTW",
         {{"txtBTWCode", "77"}, {"txtBTWPct", "13"}, {"txtOmschrijving", "Nieuw"}},
         "SELECT Omschrijving FROM tblBTW WHERE BTWCode = '77'"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.menu);
        const auto opgeslagen = [&] {
            return g.centraal ? rijen(Init::Database_Centraal, QLatin1String(g.opgeslagen))
                             : rijen(QLatin1String(g.opgeslagen));
        };
        hoofd = Vensters::Laden<MDIHoofd>(QStringLiteral("MDIHoofd"));
        ASSERT_TRUE(hoofd);
        hoofd->show();
        hoofd->Menu(QLatin1String(g.menu))->trigger();
        Verwerken();
        QWidget* o = Vensters::Zoeken(QLatin1String(g.overzicht));
        ASSERT_TRUE(o);
        o->findChild<Werkbalk*>(QStringLiteral("Toolbar1"))->Klikken(QStringLiteral("Toevoegen"));
        Verwerken();
        const QPointer<QWidget> vorm = Vensters::Zoeken(QLatin1String(g.formulier));
        ASSERT_TRUE(vorm);
        Tekstvak* laatste = nullptr;
        for (const auto& [naam, tekst] : g.velden) {
            laatste = vorm->findChild<Tekstvak*>(QLatin1String(naam));
            ASSERT_TRUE(laatste) << naam;
            bijtypen(laatste, QLatin1String(tekst));
        }

        meldingen.berichten.clear();
        meldingen.antwoorden = {Antwoord::Ja, Antwoord::Nee};
        afsluiten(false);
        ASSERT_EQ(meldingen.teksten().size(), 2) << meldingen.teksten().join('|').toStdString();
        ASSERT_FALSE(vorm.isNull());
        EXPECT_EQ(opgeslagen(), QStringList{laatste->text()});

        // Changed once more and saved: the same record changes.
        bijtypen(laatste, QStringLiteral("X"));
        meldingen.berichten.clear();
        vorm->findChild<Werkbalk*>(QStringLiteral("Toolbar1"))->Klikken(QStringLiteral("OpslaanSluiten"));
        Verwerken();
        EXPECT_EQ(meldingen.teksten(), QStringList{});
        EXPECT_TRUE(vorm.isNull());
        EXPECT_EQ(opgeslagen(), QStringList{QLatin1String(g.velden.last().second) + 'X'});

        Vensters::Alle_Verwijderen();
        Verwerken();
    }
}

// Leaving the program from the administration window (Bestand >
// Administratie selecteren, then Annuleren or its close box, then Ja to
// leaving) with a changed debtor form and a changed ledger account form
// open: the forms ask first, the newest first, as on Bestand > Afsluiten.
// Annuleren at a form keeps the program open with both changes; Ja saves,
// Nee lets the change go; the exit question comes only after them.
TEST_F(AfsluitenTest, VerlatenVanuitHetAdministratievensterVraagtEerstDeFormulieren)
{
    const QString verlaten = QStringLiteral("Wilt u Tallo Account Client 2018 verlaten ?");
    const QString rekeningVraag =
        QStringLiteral("De Grootboekrekening \"1301 - DebiteurenX\" is gewijzigd.\r\nWilt u de wijzigingen opslaan?");
    const QString relatieVraag =
        QStringLiteral("De relatie VijfentwintigX is gewijzigd.\r\nWilt u de wijzigingen opslaan?");
    const struct {
        const char* wat;
        bool sluitvak;  // the window's close box instead of its Annuleren
        QList<Antwoord> antwoorden;
        QStringList vragen;
        bool beeindigd;
        QStringList opgeslagen;  // the descriptions ending in X in the database
    } gevallen[] = {
        {"Annuleren bij de rekening", false, {Antwoord::Annuleren}, {rekeningVraag}, false, {}},
        {"Ja, dan Annuleren bij de relatie", true, {Antwoord::Ja, Antwoord::Annuleren},
         {rekeningVraag, relatieVraag}, false, {QStringLiteral("DebiteurenX")}},
        {"Ja, Ja, Ja", false, {Antwoord::Ja, Antwoord::Ja, Antwoord::Ja}, {rekeningVraag, relatieVraag, verlaten}, true,
         {QStringLiteral("DebiteurenX"), QStringLiteral("VijfentwintigX")}},
        {"Nee, Nee, Nee", true, {Antwoord::Nee, Antwoord::Nee, Antwoord::Nee}, {rekeningVraag, relatieVraag, verlaten},
         false, {}},
        {"Nee, Ja, Ja", true, {Antwoord::Nee, Antwoord::Ja, Antwoord::Ja}, {rekeningVraag, relatieVraag, verlaten},
         true, {QStringLiteral("VijfentwintigX")}},
    };
    const QString opgeslagen = QStringLiteral(
        "SELECT Omschrijving FROM tblLijst WHERE Omschrijving LIKE '%X' UNION ALL "
        "SELECT Naam FROM tblRelatie WHERE Naam LIKE '%X'");
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const QPointer<QWidget> relatie = formulierOpenen("mnuDebiteuren", "frmRelatieOvz", "frmRelatie");
        ASSERT_TRUE(relatie);
        auto* naam = relatie->findChild<Tekstvak*>(QStringLiteral("txtNaam"));
        bijtypen(naam, QStringLiteral("X"));
        const QPointer<QWidget> rekening = formulierOpenen("mnuGrootboekrekening", "frmLijstOvz", "frmLijst");
        ASSERT_TRUE(rekening);
        auto* omschrijving = rekening->findChild<Tekstvak*>(QStringLiteral("txtOmschrijving"));
        bijtypen(omschrijving, QStringLiteral("X"));

        meldingen.berichten.clear();
        meldingen.antwoorden = g.antwoorden;
        meldingen.modaleHandelingen << [&](QDialog* keuze) {
            EXPECT_EQ(keuze->objectName(), QStringLiteral("frmSelecterenOvz"));
            if (g.sluitvak)
                keuze->reject();
            else
                keuze->findChild<Werkbalk*>(QStringLiteral("Toolbar1"))->Klikken(QStringLiteral("Annuleren"));
            return keuze->result();
        };
        QApplication::setActiveWindow(hoofd);
        hoofd->Menu(QStringLiteral("mnuKlantWijzigen"))->trigger();
        Verwerken();

        EXPECT_EQ(meldingen.modaleVensters.value(0), QStringLiteral("frmSelecterenOvz"));
        EXPECT_EQ(meldingen.teksten(), g.vragen);
        EXPECT_EQ(Programma::Beeindigd(), g.beeindigd);
        if (Programma::Beeindigd()) {
            // The program closed its databases: open them again to look.
            Programma::Herstellen();
            Init::Database_Centraal.openen(Init::Pad_Database_Centraal);
            Administratie::Administratie_Openen(Init::Klantnr);
        }
        EXPECT_EQ(rijen(opgeslagen), g.opgeslagen);
        if (!g.beeindigd) {
            // Every change kept on screen, whatever its answer.
            ASSERT_FALSE(relatie.isNull());
            ASSERT_FALSE(rekening.isNull());
            EXPECT_EQ(naam->text(), QStringLiteral("VijfentwintigX"));
            EXPECT_EQ(omschrijving->text(), QStringLiteral("DebiteurenX"));
        }

        meldingen.modaleVensters.clear();
        Vensters::Alle_Verwijderen();
        Verwerken();
        hoofd = nullptr;
        db().uitvoeren(QStringLiteral("UPDATE tblLijst SET Omschrijving = 'Debiteuren' WHERE WaardeNum = 1301"));
        db().uitvoeren(QStringLiteral("UPDATE tblRelatie SET Naam = 'Vijfentwintig' WHERE Nummer = 25"));
    }
}

// Nee to a form's question on leaving, then Nee to leaving: the form still
// shows its change and still counts it as unsaved, so that closing it asks
// again, in the bank entry form as in the other forms; Nee there lets the
// change go.
TEST_F(AfsluitenTest, NaNeeVraagtHetFormulierBijHetSluitenOpnieuw)
{
    const struct {
        const char* menu;
        const char* overzicht;
        const char* formulier;
        const char* veld;
        const char* vraag;
        const char* opgeslagen;
    } gevallen[] = {
        {"mnuDebiteuren", "frmRelatieOvz", "frmRelatie", "txtNaam",
         "De relatie VijfentwintigX is gewijzigd.\r\nWilt u de wijzigingen opslaan?",
         "SELECT Naam FROM tblRelatie WHERE Naam LIKE '%X'"},
        {"mnuGrootboekrekening", "frmLijstOvz", "frmLijst", "txtOmschrijving",
         "De Grootboekrekening \"1301 - DebiteurenX\" is gewijzigd.\r\nWilt u de wijzigingen opslaan?",
         "SELECT Omschrijving FROM tblLijst WHERE Omschrijving LIKE '%X'"},
        {"mnuOmschrijvingBank", "frmOmschrijvingBankOvz", "frmOmschrijvingBank", "txtOmschrijving",
         "De Omschrijving \"KOSTENX\" is gewijzigd.\r\nWilt u de wijzigingen opslaan?",
         "SELECT Omschrijving FROM tblOmschrijving WHERE Omschrijving LIKE '%X'"},
        {"mnuBankboek", "frmBankboekOvz", "frmBankboek", "txtOmschrijving",
         "Het Bankafschriftnummer 12 is gewijzigd.\r\nWilt u de wijzigingen opslaan?",
         "SELECT Omschrijving FROM tblKop WHERE Omschrijving LIKE '%X'"},
    };
    const QString verlaten = QStringLiteral("Wilt u Tallo Account Client 2018 verlaten ?");
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.formulier);
        const QPointer<QWidget> vorm = formulierOpenen(g.menu, g.overzicht, g.formulier);
        ASSERT_TRUE(vorm);
        auto* veld = vorm->findChild<Tekstvak*>(QLatin1String(g.veld));
        ASSERT_TRUE(veld);
        bijtypen(veld, QStringLiteral("X"));
        const QString getypt = veld->text();

        meldingen.berichten.clear();
        meldingen.antwoorden = {Antwoord::Nee, Antwoord::Nee};
        afsluiten(true);
        EXPECT_EQ(meldingen.teksten(), (QStringList{QLatin1String(g.vraag), verlaten}));
        ASSERT_FALSE(vorm.isNull());
        EXPECT_EQ(veld->text(), getypt);

        // Closed by its Annuleren: the same question; Nee lets the change go.
        meldingen.berichten.clear();
        meldingen.antwoorden = {Antwoord::Nee};
        vorm->findChild<Werkbalk*>(QStringLiteral("Toolbar1"))->Klikken(QStringLiteral("Annuleren"));
        Verwerken();
        EXPECT_EQ(meldingen.teksten(), QStringList{QLatin1String(g.vraag)});
        EXPECT_TRUE(vorm.isNull());
        EXPECT_TRUE(rijen(QLatin1String(g.opgeslagen)).isEmpty());

        Vensters::Alle_Verwijderen();
        Verwerken();
        hoofd = nullptr;
    }
}

}  // namespace
