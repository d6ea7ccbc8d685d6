// An entry form open on a row that an import changed, or whose account or
// VAT code was deleted, while the form stood open: what its save writes and
// asks.
#include "settings/Grootboekinstellingen.h"

#include "core/Teksten.h"
#include "data/Import_Grootboek.h"
#include "data/Import_Relatie.h"
#include "relations/frmRelatie.h"
#include "settings/frmBTW.h"
#include "settings/frmDefault.h"

#include <QFile>

#include <functional>

namespace {

using Melding::Antwoord;

class RijkopieTest : public GrootboekinstellingenTest {
protected:
    QString bestand(const QByteArray& inhoud) const
    {
        QFile f(pad(QStringLiteral("import.csv")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
        return f.fileName();
    }

    // The program's own imports of a file with these lines.
    void relatiesImporteren(int rol, const QByteArray& inhoud)
    {
        meldingen.bestandAntwoorden << bestand(inhoud);
        Relatie::Importeren_Relaties(rol, rol == 1 ? Teksten::Tekst_Crediteuren : Teksten::Tekst_Debiteuren);
    }

    void grootboekImporteren(const QByteArray& inhoud)
    {
        meldingen.bestandAntwoorden << bestand(inhoud);
        Grootboek::Importeren_Grootboekrekeningen(Teksten::Tekst_Grootboekrekeningen);
    }

    // The relation form as the overview opens it, on the relation of this
    // number.
    static frmRelatie* relatieFormulier(int rol, int nummer)
    {
        const QString id = rijen(QStringLiteral("SELECT RelatieId FROM tblRelatie WHERE Rol = ? AND Nummer = ?"),
                                 {rol, nummer})
                               .value(0);
        auto* f = Vensters::Laden<frmRelatie>(QStringLiteral("frmRelatie"));
        f->Zet_Tag(id);
        f->Zetten("txtNaam", QString());
        f->Zetten("txtSysteem", rol == 1 ? QStringLiteral("Crediteuren") : QStringLiteral("Debiteuren"));
        f->Zetten("txtRol", QString::number(rol));
        f->Tonen();
        QApplication::setActiveWindow(f->window());
        return f;
    }

    // The ledger account form opened from the overview on row rij (0 4000,
    // 1 8000, 2 8100).
    static frmLijst* rekeningFormulier(int rij)
    {
        kies("mnuGrootboekrekening");
        lijstOvz()->DBGrid1->Zet_Huidige_Rij(rij);
        lijstOvz()->Toolbar1->Klikken(QStringLiteral("Wijzigen"));
        frmLijst* f = lijst();
        if (f)
            QApplication::setActiveWindow(f->window());
        return f;
    }

    static void vervangen(QWidget* veld, const QString& tekst)
    {
        veld->setFocus();
        QTest::keyClick(veld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(veld, Qt::Key_Backspace);
        QTest::keyClicks(veld, tekst);
    }
};

const QString debiteur = QStringLiteral("SELECT Nummer, Naam FROM tblRelatie WHERE Rol = 0 AND Nummer = 25");
const QString crediteur =
    QStringLiteral("SELECT Nummer, Naam, IFNULL(CAST(Bankrekeningnr AS INTEGER), '-') FROM tblRelatie "
                   "WHERE Rol = 1 AND Nummer = 30");
const QString rekening8000 = QStringLiteral("SELECT WaardeNum, Omschrijving, BTWCode FROM tblLijst WHERE WaardeNum = 8000");

QString botsing(const QString& onderwerp, const QString& veld, const QString& nu, const QString& eigen)
{
    return onderwerp + QStringLiteral(" is gewijzigd nadat u het scherm opende.\r\n") + veld +
           QStringLiteral(" is nu \"") + nu + QStringLiteral("\", u gaf \"") + eigen +
           QStringLiteral("\" op.\r\n\r\nWilt u uw invoer toch opslaan?\r\nKies Nee om de nieuwe gegevens te tonen.");
}

TEST_F(RijkopieTest, EenWijzigingIntussenGaatNietVerloren)
{
    struct Geval {
        const char* wat;
        std::function<QWidget*()> openen;
        // What the user types into the open form.
        std::function<void(QWidget*)> invoer;
        // The change behind the form, through the program's own import.
        std::function<void()> wijziging;
        QList<Antwoord> antwoorden;
        QStringList vragen;
        QString sql;
        QString rij;
        // Still open after the save; then what its field shows.
        bool open;
        std::function<QString(QWidget*)> veld;
        QString getoond;
    };
    const auto debiteur25 = [] { return relatieFormulier(0, 25); };
    const auto naam = [](QWidget* f) { return static_cast<frmRelatie*>(f)->txtNaam->text(); };
    const auto naamTypen = [](QWidget* f) {
        vervangen(static_cast<frmRelatie*>(f)->txtNaam, QStringLiteral("Vijfentwintig Holding"));
    };
    const auto bv = [this] { relatiesImporteren(0, "25,Vijfentwintig BV\r\n"); };
    const QString vraag = botsing(QStringLiteral("De relatie Vijfentwintig Holding"), QStringLiteral("Naam"),
                                  QStringLiteral("Vijfentwintig BV"), QStringLiteral("Vijfentwintig Holding"));
    const Geval gevallen[] = {
        {"debiteur zonder invoer", debiteur25, {}, bv, {}, {}, debiteur, "25|Vijfentwintig BV", false, {}, {}},
        {"debiteur, nummer opnieuw getypt",
         debiteur25,
         [](QWidget* f) { vervangen(static_cast<frmRelatie*>(f)->txtNummer, QStringLiteral("25")); },
         bv, {}, {}, debiteur, "25|Vijfentwintig BV", false, {}, {}},
        {"crediteur, alleen een IBAN getypt",
         [] { return relatieFormulier(1, 30); },
         [](QWidget* f) {
             vervangen(static_cast<frmRelatie*>(f)->txtBankrekeningnr, QStringLiteral("NL91ABNA0417164300"));
         },
         [this] { relatiesImporteren(1, "30,Leverancier 30 BV\r\n"); }, {}, {}, crediteur,
         "30|Leverancier 30 BV|417164300", false, {}, {}},
        {"rekening zonder invoer", [] { return rekeningFormulier(1); }, {},
         [this] { grootboekImporteren("8000,Omzet hoog,2\r\n"); }, {}, {}, rekening8000, "8000|Omzet hoog|2", false,
         {}, {}},
        {"rekening, omschrijving getypt",
         [] { return rekeningFormulier(1); },
         [](QWidget* f) { vervangen(static_cast<frmLijst*>(f)->txtOmschrijving, QStringLiteral("Omzet")); },
         [this] { grootboekImporteren("8000,Omzet hoog,2\r\n"); }, {}, {}, rekening8000, "8000|Omzet|2", false, {},
         {}},
        // Another window saved the description of a VAT code (one that came
        // with the administration: only its code can be changed here).
        {"BTW-Code, percentage getypt",
         [this] {
             auto* f = Vensters::Laden<frmBTW>(QStringLiteral("frmBTW"));
             f->Zet_Tag(QString::number(btwLaag));
             f->Zetten("txtSysteem", Teksten::Tekst_BTWCode);
             f->Tonen();
             QApplication::setActiveWindow(f->window());
             return static_cast<QWidget*>(f);
         },
         [](QWidget* f) { vervangen(static_cast<frmBTW*>(f)->txtBTWCode, QStringLiteral("3")); },
         [] { db().uitvoeren(QStringLiteral("UPDATE tblBTW SET Omschrijving = 'Laag' WHERE BTWCode = '2'")); }, {}, {},
         QStringLiteral("SELECT BTWCode, BTWPct, Omschrijving FROM tblBTW WHERE BTWId = %1").arg(btwLaag), "3|6|Laag",
         false, {}, {}},
        // Both changed the same field: the user decides.
        {"naam botst, Ja", debiteur25, naamTypen, bv, {Antwoord::Ja}, {vraag}, debiteur,
         "25|Vijfentwintig Holding", false, {}, {}},
        {"crediteur: naam botst, Ja; de bankrekening van de import blijft",
         [] { return relatieFormulier(1, 30); },
         [](QWidget* f) { vervangen(static_cast<frmRelatie*>(f)->txtNaam, QStringLiteral("Leverancier Holding")); },
         [this] { relatiesImporteren(1, "30,Leverancier 30 BV,123456789\r\n"); }, {Antwoord::Ja},
         {botsing(QStringLiteral("De relatie Leverancier Holding"), QStringLiteral("Naam"),
                  QStringLiteral("Leverancier 30 BV"), QStringLiteral("Leverancier Holding"))},
         crediteur, "30|Leverancier Holding|123456789", false, {}, {}},
        {"naam botst, Nee toont de nieuwe naam", debiteur25, naamTypen, bv, {Antwoord::Nee}, {vraag}, debiteur,
         "25|Vijfentwintig BV", true, naam, "Vijfentwintig BV"},
        {"naam botst, Annuleren", debiteur25, naamTypen, bv, {Antwoord::Annuleren}, {vraag}, debiteur,
         "25|Vijfentwintig BV", true, naam, "Vijfentwintig Holding"},
        {"BTW-Code botst",
         [] { return rekeningFormulier(1); },
         [](QWidget* f) {
             auto* lijst = static_cast<frmLijst*>(f);
             lijst->cboBTWCode->Zet_Tekst(QString());
             typen(lijst->cboBTWCode, QStringLiteral("0"));
         },
         [this] { grootboekImporteren("8000,Omzet hoog,2\r\n"); }, {Antwoord::Nee},
         {botsing(QStringLiteral("De Grootboekrekening \"8000 - Omzet hoog\""), QStringLiteral("BTW-Code"),
                  QStringLiteral("2"), QStringLiteral("0"))},
         rekening8000, "8000|Omzet hoog|2", true,
         [](QWidget* f) { return static_cast<frmLijst*>(f)->cboBTWCode->Tekst(); }, "2"},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        QWidget* f = geval.openen();
        ASSERT_NE(f, nullptr);
        if (geval.invoer)
            geval.invoer(f);
        geval.wijziging();
        meldingen.berichten.clear();
        meldingen.antwoorden = geval.antwoorden;

        f->findChild<Werkbalk*>(QStringLiteral("Toolbar1"))->Klikken(QStringLiteral("OpslaanSluiten"));
        Verwerken();

        EXPECT_EQ(meldingen.teksten(), geval.vragen);
        EXPECT_EQ(rijen(geval.sql), QStringList{geval.rij});
        EXPECT_EQ(geladen(f), geval.open);
        if (geval.open && geval.veld) {
            EXPECT_EQ(geval.veld(f), geval.getoond);
        }
        Vensters::Alle_Verwijderen();
        Verwerken();
        meldingen.berichten.clear();
        // Every case starts from the fixture's rows.
        db().uitvoeren(QStringLiteral("UPDATE tblRelatie SET Naam = 'Vijfentwintig' WHERE Rol = 0 AND Nummer = 25"));
        db().uitvoeren(QStringLiteral("UPDATE tblRelatie SET Naam = 'Leverancier dertig', Bankrekeningnr = NULL "
                                      "WHERE Rol = 1 AND Nummer = 30"));
        db().uitvoeren(QStringLiteral("UPDATE tblLijst SET Omschrijving = 'Omzet hoog', BTWCode = 7 "
                                      "WHERE WaardeNum = 8000"));
        db().uitvoeren(QStringLiteral("UPDATE tblBTW SET BTWCode = '2', Omschrijving = 'Laag tarief' WHERE BTWId = ?"),
                       {btwLaag});
    }
}

TEST_F(RijkopieTest, EenIntussenVerwijderdeCodeWordtBijHetOpslaanGecontroleerd)
{
    const QString nieuweBTW = QStringLiteral("BTW-Code bestaat niet. Wilt u een nieuwe BTW-Code toevoegen?");
    const auto standaard = [] {
        auto* f = Vensters::Laden<frmDefault>(QStringLiteral("frmDefault"));
        f->Zet_Tag(QStringLiteral("Standaardwaarden"));
        f->Zetten("txtSysteem", QStringLiteral("Standaardwaarden"));
        f->Tonen();
        QApplication::setActiveWindow(f->window());
        return static_cast<QWidget*>(f);
    };
    const struct {
        const char* wat;
        const char* verwijderen;
        // The form opened before the delete, or after it.
        bool daarna;
        std::function<QWidget*()> openen;
        QStringList meldingen;
    } gevallen[] = {
        {"rekening met een verwijderde BTW-Code", "DELETE FROM tblBTW WHERE BTWCode = '2'", false,
         [] { return rekeningFormulier(2); }, {nieuweBTW}},
        {"dezelfde, geopend na het verwijderen", "DELETE FROM tblBTW WHERE BTWCode = '2'", true,
         [] { return rekeningFormulier(2); }, {nieuweBTW}},
        {"standaardwaarden op een verwijderde rekening", "DELETE FROM tblLijst WHERE WaardeNum = 8000", false, standaard,
         {QStringLiteral("Grootboekrekening is onjuist!")}},
        {"standaardwaarden op een verwijderde BTW-Code", "DELETE FROM tblBTW WHERE BTWCode = '7'", false, standaard,
         {QStringLiteral("BTW-Code is onjuist!")}},
    };
    const QString sql = QStringLiteral(
        "SELECT (SELECT group_concat(WaardeNum || ' ' || BTWCode || ' ' || IFNULL(DatumWijz, '-'), ', ') FROM tblLijst), "
        "(SELECT group_concat(Dagboektype || ' ' || IFNULL(Grootboekrekening, '-') || ' ' || IFNULL(BTWId, '-'), ', ') "
        "FROM tblDefault)");
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        Transactie terug(db());
        if (geval.daarna)
            db().uitvoeren(QLatin1String(geval.verwijderen));
        QWidget* f = geval.openen();
        ASSERT_NE(f, nullptr);
        if (!geval.daarna)
            db().uitvoeren(QLatin1String(geval.verwijderen));
        const QStringList voor = rijen(sql);
        meldingen.berichten.clear();

        f->findChild<Werkbalk*>(QStringLiteral("Toolbar1"))->Klikken(QStringLiteral("OpslaanSluiten"));
        Verwerken();

        EXPECT_EQ(meldingen.teksten(), geval.meldingen);
        EXPECT_EQ(rijen(sql), voor);
        EXPECT_TRUE(geladen(f));
        Vensters::Alle_Verwijderen();
        Verwerken();
        meldingen.berichten.clear();
    }
}

}  // namespace
