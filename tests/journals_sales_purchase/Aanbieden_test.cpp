// An entry row offers to add a debtor, creditor, VAT code or ledger account
// that does not exist while an entry form of that kind is open with a change
// typed into it: that form asks its own question first, and only when it has
// gone does a new form open, which adds the offered record as a new one. A
// form whose user keeps his change (Annuleren) stays as it was, and nothing
// is offered over it.
#include "journals_sales_purchase/OverzichtTest.h"

#include "journals/sales_purchase/Factuurbewerking.h"

#include "relations/frmRelatie.h"
#include "settings/frmBTW.h"
#include "settings/frmLijst.h"

#include <QDialog>
#include <QPointer>

#include <functional>

namespace {

using Melding::Antwoord;

class AanbiedenTest : public OverzichtTest {
protected:
    void SetUp() override
    {
        OverzichtTest::SetUp();
        // A code the user added: its description may be changed.
        eigenCode = db().uitvoeren(QStringLiteral("INSERT INTO tblBTW (BTWPct, Omschrijving, BTWCode, Klantnr, "
                                                  "BTWCode_TALLO) VALUES (9, 'Eigen', '5', ?, -1)"),
                                   {Init::Klantnr})
                        .lastInsertId()
                        .toInt();
    }

    // Adds a change to the end of a field by typing, as the user does.
    static void bijtypen(Tekstvak* veld, const QString& tekst)
    {
        QApplication::setActiveWindow(veld->window());
        veld->setFocus();
        QTest::keyClick(veld, Qt::Key_End);
        QTest::keyClicks(veld, tekst);
    }

    int eigenCode = 0;
};

TEST_F(AanbiedenTest, EenOpenFormulierVraagtEerstEnHetAangebodeneWordtToegevoegd)
{
    struct Geval {
        const char* naam;
        const char* dagboek;
        const char* formulier;
        // Opens the entry form on an existing record, as its overview does,
        // and returns the field that the user changes.
        std::function<Tekstvak*()> openen;
        // The entry row's field and what is typed into it.
        std::function<Keuzelijst*(Factuuroverzicht*)> veld;
        const char* getypt;
        const char* aanbod;
        const char* vraag;  // the open form's question on its change
        // Fills the new form and saves it.
        std::function<void(QWidget*)> invullen;
        const char* sql;  // the changed record and the offered one
        QStringList oud, gewijzigd, nieuw;
        QStringList herstel;
    };
    const auto relatieOpenen = [](int rol, int nummer, const char* systeem) {
        return [=] {
            auto* f = Vensters::Laden<frmRelatie>(QStringLiteral("frmRelatie"));
            f->Zet_Tag(db().waarde(QStringLiteral("SELECT RelatieId FROM tblRelatie WHERE Rol = ? AND Nummer = ?"),
                                   {rol, nummer})
                           .toString());
            f->Zetten("txtNaam", QString());
            f->Zetten("txtSysteem", QLatin1String(systeem));
            f->Zetten("txtRol", QString::number(rol));
            f->Tonen();
            return f->txtNaam;
        };
    };
    const auto relatieInvullen = [](QWidget* venster) {
        auto* f = qobject_cast<frmRelatie*>(venster);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->windowTitle().endsWith(QStringLiteral(" Toevoegen"))) << f->windowTitle().toStdString();
        f->txtNaam->setText(QStringLiteral("Nieuw"));
        f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
    };
    const Geval gevallen[] = {
        {"debiteur", "V", "frmRelatie", relatieOpenen(0, 25, "Debiteuren"),
         [](Factuuroverzicht* v) { return v->cboRelatie; }, "99",
         "Debiteur bestaat niet. Wilt u een nieuwe Debiteur toevoegen?",
         "De relatie Vijfentwintig B is gewijzigd.\r\nWilt u de wijzigingen opslaan?", relatieInvullen,
         "SELECT Nummer, Naam FROM tblRelatie WHERE Rol = 0 AND Nummer IN (25, 99) ORDER BY Nummer",
         {"25|Vijfentwintig"}, {"25|Vijfentwintig B"}, {"99|Nieuw"},
         {"UPDATE tblRelatie SET Naam = 'Vijfentwintig' WHERE Nummer = 25", "DELETE FROM tblRelatie WHERE Nummer = 99"}},
        {"crediteur", "I", "frmRelatie", relatieOpenen(1, 30, "Crediteuren"),
         [](Factuuroverzicht* v) { return v->cboRelatie; }, "31",
         "Crediteur bestaat niet. Wilt u een nieuwe Crediteur toevoegen?",
         "De relatie Leverancier dertig B is gewijzigd.\r\nWilt u de wijzigingen opslaan?", relatieInvullen,
         "SELECT Nummer, Naam FROM tblRelatie WHERE Rol = 1 AND Nummer IN (30, 31) ORDER BY Nummer",
         {"30|Leverancier dertig"}, {"30|Leverancier dertig B"}, {"31|Nieuw"},
         {"UPDATE tblRelatie SET Naam = 'Leverancier dertig' WHERE Nummer = 30",
          "DELETE FROM tblRelatie WHERE Nummer = 31"}},
        {"BTW-code", "V", "frmBTW",
         [this] {
             auto* f = Vensters::Laden<frmBTW>(QStringLiteral("frmBTW"));
             f->Zet_Tag(QString::number(eigenCode));
             f->Zetten("txtNaam", Teksten::Tekst_BTWCode);
             f->Zetten("txtSysteem", Teksten::Tekst_BTWCode);
             f->Tonen();
             return f->txtOmschrijving;
         },
         [](Factuuroverzicht* v) { return v->cboBTWCode; }, "8",
         "BTW-Code bestaat niet. Wilt u een nieuwe BTW-Code toevoegen?",
         "De BTW-Code \"5 - Eigen B\" is gewijzigd.\r\nWilt u de wijzigingen opslaan?",
         [](QWidget* venster) {
             auto* f = qobject_cast<frmBTW*>(venster);
             ASSERT_NE(f, nullptr);
             EXPECT_EQ(f->windowTitle(), QStringLiteral("BTW-Code Toevoegen"));
             EXPECT_EQ(f->txtBTWCode->text(), QStringLiteral("8"));
             f->txtOmschrijving->setText(QStringLiteral("Nieuw"));
             f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
         },
         "SELECT BTWCode, Omschrijving FROM tblBTW WHERE BTWCode IN ('5', '8') ORDER BY BTWCode", {"5|Eigen"},
         {"5|Eigen B"}, {"8|Nieuw"},
         {"UPDATE tblBTW SET Omschrijving = 'Eigen' WHERE BTWCode = '5'", "DELETE FROM tblBTW WHERE BTWCode = '8'"}},
        {"grootboekrekening", "V", "frmLijst",
         [this] {
             auto* f = Vensters::Laden<frmLijst>(QStringLiteral("frmLijst"));
             f->Zet_Tag(QString::number(omzetLaag));
             f->Zetten("txtSysteem", Teksten::Tekst_Grootboekrekening);
             f->Tonen();
             return f->txtOmschrijving;
         },
         [](Factuuroverzicht* v) { return v->cboGrootboekrekening; }, "9000",
         "Grootboekrekening bestaat niet. Wilt u een nieuwe Grootboekrekening toevoegen?",
         "De Grootboekrekening \"8100 - Omzet laag B\" is gewijzigd.\r\nWilt u de wijzigingen opslaan?",
         [](QWidget* venster) {
             auto* f = qobject_cast<frmLijst*>(venster);
             ASSERT_NE(f, nullptr);
             EXPECT_EQ(f->windowTitle(), QStringLiteral("Grootboekrekening Toevoegen"));
             EXPECT_EQ(f->txtWaardeNum->text(), QStringLiteral("9000"));
             f->txtOmschrijving->setText(QStringLiteral("Nieuw"));
             f->cboBTWCode->Zet_Tekst(QStringLiteral("7"));
             f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
         },
         "SELECT WaardeNum, Omschrijving FROM tblLijst WHERE Naam = 'Grootboekrekening' AND WaardeNum IN (8100, 9000) "
         "ORDER BY WaardeNum",
         {"8100|Omzet laag"}, {"8100|Omzet laag B"}, {"9000|Nieuw"},
         {"UPDATE tblLijst SET Omschrijving = 'Omzet laag' WHERE WaardeNum = 8100",
          "DELETE FROM tblLijst WHERE WaardeNum = 9000"}},
    };
    for (const Geval& g : gevallen) {
        for (const Antwoord antwoord : {Antwoord::Ja, Antwoord::Nee, Antwoord::Annuleren}) {
            SCOPED_TRACE(std::string(g.naam) + " " + std::to_string(int(antwoord)));
            Factuuroverzicht* v = openen(QLatin1String(g.dagboek));
            ASSERT_NE(v, nullptr);
            Tekstvak* gewijzigd = g.openen();
            const QPointer<QWidget> open = Vensters::Zoeken(QLatin1String(g.formulier));
            ASSERT_FALSE(open.isNull());
            bijtypen(gewijzigd, QStringLiteral(" B"));
            const QString getypt = gewijzigd->text();

            meldingen.berichten.clear();
            meldingen.modaleVensters.clear();
            meldingen.antwoorden = {Antwoord::Ja, antwoord};
            bool ingevuld = false;
            meldingen.modaleHandelingen << [&](QDialog* venster) {
                ingevuld = true;
                g.invullen(venster);
                return venster->result();
            };
            Keuzelijst* veld = g.veld(v);
            veld->Zet_Tekst(QString());
            QApplication::setActiveWindow(v->window());
            typen(veld, QLatin1String(g.getypt));
            enter(veld);
            // The ledger-account form opens beside the entry row.
            QWidget* nieuw = Vensters::Zoeken(QLatin1String(g.formulier));
            if (!ingevuld && nieuw && nieuw != open) {
                ingevuld = true;
                g.invullen(nieuw);
            }
            Verwerken();

            EXPECT_EQ(meldingen.teksten(), (QStringList{QLatin1String(g.aanbod), QLatin1String(g.vraag)}));
            QStringList verwacht;
            if (antwoord == Antwoord::Annuleren) {
                verwacht = g.oud;
                EXPECT_FALSE(ingevuld);
                ASSERT_FALSE(open.isNull());
                EXPECT_TRUE(Vensters::Geladen().contains(open.data()));
                EXPECT_EQ(gewijzigd->text(), getypt);
            } else {
                verwacht = (antwoord == Antwoord::Ja ? g.gewijzigd : g.oud) + g.nieuw;
                EXPECT_TRUE(ingevuld);
                EXPECT_TRUE(open.isNull());
            }
            EXPECT_EQ(rijen(QLatin1String(g.sql)), verwacht);

            meldingen.modaleHandelingen.clear();
            Vensters::Alle_Verwijderen();
            Verwerken();
            for (const QString& sql : g.herstel)
                db().uitvoeren(sql);
        }
    }
}

// The edit form of a sales invoice offers to add the debtor or ledger account
// the user typed. The record added there comes back as the user typed it;
// the line's other fields stay as he left them: the description typed on
// the line is not replaced by the new debtor's name, and the VAT code he
// chose is not emptied by the refill of the code list. The next save
// writes the line as shown.
TEST_F(AanbiedenTest, EenAangebodenRecordLaatDeRestVanDeRegelStaan)
{
    const struct {
        const char* wat;
        const char* rekening;  // typed over the account
        const char* btw;       // typed over the VAT code
        const char* relatie;   // typed over the debtor
        const char* vraag;
        // The row after the second save: debtor, account, VAT code,
        // description.
        const char* rij;
    } gevallen[] = {
        {"debiteur 300", nullptr, nullptr, "300", "Debiteur bestaat niet. Wilt u een nieuwe Debiteur toevoegen?",
         "300|8000|7|Broodlevering maart"},
        {"grootboekrekening 4999 met BTW-Code 2", "4999", "2", nullptr,
         "Grootboekrekening bestaat niet. Wilt u een nieuwe Grootboekrekening toevoegen?",
         "100|4999|2|Broodlevering maart"},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.wat);
        db().uitvoeren(QStringLiteral("DELETE FROM tblKop"));
        const int id = kop(QStringLiteral("V"), 20260001, QStringLiteral("2026-03-01"), 121, 100,
                           QStringLiteral("Broodlevering maart"), 21);
        db().uitvoeren(QStringLiteral("UPDATE tblKop SET BTWCode = 7 WHERE KopId = ?"), {id});
        Factuuroverzicht* v = openen(QStringLiteral("V"));
        ASSERT_NE(v, nullptr);
        v->DBGrid1->Zet_Huidige_Rij(0);
        v->Toolbar1->Klikken(QStringLiteral("Wijzigen"));
        QPointer<Factuurbewerking> f =
            qobject_cast<Factuurbewerking*>(Vensters::Zoeken(QStringLiteral("frmVerkoopboek")));
        ASSERT_TRUE(f);
        QApplication::setActiveWindow(f->window());
        if (g.relatie)
            overtypen(f->cboRelatie, QLatin1String(g.relatie));
        if (g.rekening)
            overtypen(f->cboGrootboekrekening, QLatin1String(g.rekening));
        if (g.btw)
            overtypen(f->cboBTWCode, QLatin1String(g.btw));
        ASSERT_EQ(f->cboOmschrijving->Tekst(), QStringLiteral("Broodlevering maart"));

        // Ja: the offered debtor in its own modal form, or the ledger
        // account form beside the line; the user enters it there and saves.
        meldingen.berichten.clear();
        meldingen.antwoorden = {Antwoord::Ja};
        meldingen.modaleHandelingen << [](QDialog* venster) {
            auto* naam = venster->findChild<Tekstvak*>(QStringLiteral("txtNaam"));
            EXPECT_TRUE(naam);
            if (naam)
                bijtypen(naam, QStringLiteral("Cafe Nieuw"));
            venster->findChild<Werkbalk*>(QStringLiteral("Toolbar1"))->Klikken(QStringLiteral("OpslaanSluiten"));
            return venster->result();
        };
        f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
        Verwerken();
        EXPECT_EQ(meldingen.teksten(), QStringList{QLatin1String(g.vraag)});
        if (g.rekening) {
            frmLijst* lijst = qobject_cast<frmLijst*>(Vensters::Zoeken(QStringLiteral("frmLijst")));
            ASSERT_TRUE(lijst);
            EXPECT_EQ(lijst->txtWaardeNum->text(), QLatin1String(g.rekening));
            bijtypen(lijst->txtOmschrijving, QStringLiteral("Nieuwe omzet"));
            lijst->cboBTWCode->setFocus();
            QTest::keyClicks(lijst->cboBTWCode, QStringLiteral("7"));
            lijst->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
            Verwerken();
            EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmLijst")), nullptr);
            EXPECT_EQ(rijen(QStringLiteral("SELECT Omschrijving FROM tblLijst WHERE WaardeNum = 4999")),
                      QStringList{QStringLiteral("Nieuwe omzet")});
        } else {
            EXPECT_EQ(rijen(QStringLiteral("SELECT Naam FROM tblRelatie WHERE Rol = 0 AND Nummer = 300")),
                      QStringList{QStringLiteral("Cafe Nieuw")});
        }

        // Back in the line, unsaved: every field as the user left it.
        ASSERT_TRUE(f);
        EXPECT_EQ(f->cboOmschrijving->Tekst(), QStringLiteral("Broodlevering maart"));
        EXPECT_EQ(f->cboRelatie->Tekst(), QLatin1String(g.relatie ? g.relatie : "100"));
        EXPECT_EQ(f->cboGrootboekrekening->Tekst(), QLatin1String(g.rekening ? g.rekening : "8000"));
        EXPECT_EQ(f->cboBTWCode->Tekst(), QLatin1String(g.btw ? g.btw : "7"));

        meldingen.berichten.clear();
        QApplication::setActiveWindow(f->window());
        f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
        Verwerken();
        EXPECT_EQ(meldingen.teksten(), QStringList{});
        EXPECT_TRUE(f.isNull());
        EXPECT_EQ(rijen(QStringLiteral("SELECT Nummer, Grootboekrekening, BTWCode, Omschrijving FROM tblKop")),
                  QStringList{QLatin1String(g.rij)});

        meldingen.antwoorden = {Antwoord::Nee, Antwoord::Nee};
        Vensters::Alle_Verwijderen();
        Verwerken();
    }
}

}  // namespace
