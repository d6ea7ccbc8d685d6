// An entry form open on a row that an import changed, or whose account or
// VAT code was deleted, while the form stood open: what its save writes and
// asks.
#include "settings/Grootboekinstellingen.h"

#include "core/Programma.h"
#include "core/Teksten.h"
#include "data/Import_Grootboek.h"
#include "data/Import_Relatie.h"
#include "relations/frmRelatie.h"
#include "settings/frmBTW.h"
#include "settings/frmDagboek.h"
#include "settings/frmDefault.h"
#include "settings/frmOmschrijvingBank.h"

#include <QFile>

#include <functional>

namespace {

using Melding::Antwoord;

// Opens entry forms the way their overviews do, lets a change reach the row behind an open form,
// and checks what the form's save asks and writes. Each case closes every window and puts the
// changed rows back before the next case starts.
class RijkopieTest : public GrootboekinstellingenTest {
protected:
    // Writes the bytes to import.csv and returns its path. A failed open is reported by
    // EXPECT_TRUE, but the path is still returned.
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
        // The file name is queued before the import starts, so that the import's question for a
        // file gets it as its answer.
        meldingen.bestandAntwoorden << bestand(inhoud);
        // Role 1 imports creditors and any other role imports debtors, each with its matching
        // text.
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
        // Gives an empty string when no relation has this role and number, since value(0) of an
        // empty list is empty.
        const QString id = rijen(QStringLiteral("SELECT RelatieId FROM tblRelatie WHERE Rol = ? AND Nummer = ?"),
                                 {rol, nummer})
                               .value(0);
        auto* f = Vensters::Laden<frmRelatie>(QStringLiteral("frmRelatie"));
        f->Zet_Tag(id);
        // The form is set up through its fields before Tonen. The Tag holds the row id, txtSysteem
        // and txtRol hold the role, and txtNaam starts empty.
        f->Zetten("txtNaam", QString());
        f->Zetten("txtSysteem", rol == 1 ? QStringLiteral("Crediteuren") : QStringLiteral("Debiteuren"));
        f->Zetten("txtRol", QString::number(rol));
        f->Tonen();
        // Key clicks reach the form only when its window is active.
        QApplication::setActiveWindow(f->window());
        return f;
    }

    // The ledger account form opened from the overview on row rij (0 4000,
    // 1 8000, 2 8100).
    static frmLijst* rekeningFormulier(int rij)
    {
        kies("mnuGrootboekrekening");
        // Zet_Huidige_Rij picks the row before Wijzigen opens frmLijst on it. lijst() is null when
        // no form opened, and the callers assert on that.
        lijstOvz()->DBGrid1->Zet_Huidige_Rij(rij);
        lijstOvz()->Toolbar1->Klikken(QStringLiteral("Wijzigen"));
        frmLijst* f = lijst();
        if (f)
            QApplication::setActiveWindow(f->window());
        return f;
    }

    // A table entry form opened as its overview opens it, on row id.
    template <class T>
    static T* formulier(const char* naam, int id, const QString& systeem)
    {
        auto* f = Vensters::Laden<T>(QLatin1String(naam));
        // The Tag carries the row id as text, so Tonen shows the form on that row.
        f->Zet_Tag(QString::number(id));
        f->Zetten("txtSysteem", systeem);
        f->Tonen();
        QApplication::setActiveWindow(f->window());
        return f;
    }

    // A VAT code the user added ("5", 9 %, "Eigen"), open in its form.
    static frmBTW* eigenBTW()
    {
        // BTWCode_TALLO -1 marks a code the user added, whose percentage and description can be
        // edited here, unlike a code that came with the administration.
        db().uitvoeren(QStringLiteral("INSERT INTO tblBTW (BTWPct, Omschrijving, BTWCode, Klantnr, BTWCode_TALLO) "
                                      "VALUES (9, 'Eigen', '5', ?, -1)"),
                       {Init::Klantnr});
        // laatsteId() is read straight after the insert, so the form opens on the new row.
        return formulier<frmBTW>("frmBTW", laatsteId(), Teksten::Tekst_BTWCode);
    }

    // Bank journal 20 with account 123456789 and contra account 1010, the
    // only journal, open in its form.
    static frmDagboek* bankDagboek()
    {
        // Emptying the table first leaves the form's row as the only journal. This lets the later
        // queries of tblDagboeknummer run without a WHERE.
        db().uitvoeren(QStringLiteral("DELETE FROM tblDagboeknummer"));
        db().uitvoeren(QStringLiteral("INSERT INTO tblDagboeknummer (Dagboeknummer, DagboekType, Omschrijving, "
                                      "Bankrekeningnr, Tegenrekening, Klantnr) VALUES ('20', 'B', 'Bank', "
                                      "'123456789', 1010, ?)"),
                       {Init::Klantnr});
        return formulier<frmDagboek>("frmDagboek", laatsteId(), Teksten::Tekst_Dagboeknummer);
    }

    // Bank description "HUUR", the only one, open in its form.
    static frmOmschrijvingBank* huur()
    {
        // Emptying tblOmschrijving first in the same way lets the later queries read the single
        // description without a WHERE.
        db().uitvoeren(QStringLiteral("DELETE FROM tblOmschrijving"));
        db().uitvoeren(QStringLiteral("INSERT INTO tblOmschrijving (Omschrijving, Klantnr) VALUES ('HUUR', ?)"),
                       {Init::Klantnr});
        return formulier<frmOmschrijvingBank>("frmOmschrijvingBank", laatsteId(), Teksten::Tekst_Omschrijving);
    }

    // The rows the cases below change, back as the fixture made them.
    static void terugzetten()
    {
        // Moves relation 26 back to 25, resets creditor 30 and account 8000, removes VAT codes 5
        // and 8, and empties the journals and bank descriptions.
        for (const char* sql :
             {"UPDATE tblRelatie SET Nummer = 25, Naam = 'Vijfentwintig' WHERE Rol = 0 AND Nummer IN (25, 26)",
              "UPDATE tblRelatie SET Naam = 'Leverancier dertig', Bankrekeningnr = NULL WHERE Rol = 1 AND Nummer = 30",
              "UPDATE tblLijst SET Omschrijving = 'Omzet hoog', BTWCode = 7 WHERE WaardeNum = 8000",
              "DELETE FROM tblBTW WHERE BTWCode IN ('5', '8')", "DELETE FROM tblDagboeknummer",
              "DELETE FROM tblOmschrijving"})
            db().uitvoeren(QLatin1String(sql));
    }

    static void opslaan(QWidget* f)
    {
        // Toolbar1 is looked up by name, so one helper serves every form type. Verwerken then runs
        // before the caller reads questions, rows and windows.
        f->findChild<Werkbalk*>(QStringLiteral("Toolbar1"))->Klikken(QStringLiteral("OpslaanSluiten"));
        Verwerken();
    }

    static void vervangen(QWidget* veld, const QString& tekst)
    {
        // Ctrl+A with Backspace clears the field as typing would, before the new text goes in key
        // by key. The form therefore sees the edit as the user's. The window is not made active
        // here; the openers have already done that.
        veld->setFocus();
        QTest::keyClick(veld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(veld, Qt::Key_Backspace);
        QTest::keyClicks(veld, tekst);
    }
};

const QString debiteur = QStringLiteral("SELECT Nummer, Naam FROM tblRelatie WHERE Rol = 0 AND Nummer = 25");
// The cast shows a stored number without leading zeros and a NULL account as '-', so "417164300"
// stands for the account taken from the typed IBAN.
const QString crediteur =
    QStringLiteral("SELECT Nummer, Naam, IFNULL(CAST(Bankrekeningnr AS INTEGER), '-') FROM tblRelatie "
                   "WHERE Rol = 1 AND Nummer = 30");
const QString rekening8000 = QStringLiteral("SELECT WaardeNum, Omschrijving, BTWCode FROM tblLijst WHERE WaardeNum = 8000");

// Builds the question a save asks when a field changed behind the form and the user changed it
// too. It holds the subject, the field, the value stored now and the value the user gave, with
// lines split by CRLF. For example: Naam is nu "Vijfentwintig BV", u gaf "Vijfentwintig Holding"
// op.
QString botsing(const QString& onderwerp, const QString& veld, const QString& nu, const QString& eigen)
{
    return onderwerp + QStringLiteral(" is gewijzigd nadat u het scherm opende.\r\n") + veld +
           QStringLiteral(" is nu \"") + nu + QStringLiteral("\", u gaf \"") + eigen +
           QStringLiteral("\" op.\r\n\r\nWilt u uw invoer toch opslaan?\r\nKies Nee om de nieuwe gegevens te tonen.");
}

TEST_F(RijkopieTest, EenWijzigingIntussenGaatNietVerloren)
{
    // antwoorden are queued for the save's questions and vragen lists the questions expected. sql
    // with rij gives the row afterwards.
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
    // The import writes the name "Vijfentwintig BV" for debtor 25 while the form still shows the
    // name it opened with.
    const auto bv = [this] { relatiesImporteren(0, "25,Vijfentwintig BV\r\n"); };
    const QString vraag = botsing(QStringLiteral("De relatie Vijfentwintig Holding"), QStringLiteral("Naam"),
                                  QStringLiteral("Vijfentwintig BV"), QStringLiteral("Vijfentwintig Holding"));
    // In the first six cases no field clashes. A field the user left alone takes the other side's
    // value, and retyping the shown number counts as no change. A field changed on one side is
    // kept beside the other side's change; for example, the typed "Omzet" with the imported code 2
    // gives "8000|Omzet|2".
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
             // The form is set up by hand as formulier() would set it up, on the row of btwLaag.
             // The result is cast to QWidget* to fit the case's std::function.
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
             // The VAT box is emptied before "0" is typed, so the typed code replaces the shown
             // one instead of being added to it.
             lijst->cboBTWCode->Zet_Tekst(QString());
             typen(lijst->cboBTWCode, QStringLiteral("0"));
         },
         [this] { grootboekImporteren("8000,Omzet hoog,2\r\n"); }, {Antwoord::Nee},
         {botsing(QStringLiteral("De Grootboekrekening \"8000 - Omzet hoog\""), QStringLiteral("BTW-Code"),
                  QStringLiteral("2"), QStringLiteral("0"))},
         rekening8000, "8000|Omzet hoog|2", true,
         [](QWidget* f) { return static_cast<frmLijst*>(f)->cboBTWCode->Tekst(); }, "2"},
    };
    // The order in each case is fixed: open, type, change the row, then save. The form's copy
    // therefore comes from before the change.
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        QWidget* f = geval.openen();
        ASSERT_NE(f, nullptr);
        if (geval.invoer)
            geval.invoer(f);
        // Runs after the typing, so the form still holds the row as it opened.
        geval.wijziging();
        // berichten is cleared and the answers are queued only after the change, so only the
        // save's questions are compared and answered.
        meldingen.berichten.clear();
        meldingen.antwoorden = geval.antwoorden;

        f->findChild<Werkbalk*>(QStringLiteral("Toolbar1"))->Klikken(QStringLiteral("OpslaanSluiten"));
        Verwerken();

        // With Nee the row keeps the other side's value and the form stays open, showing that
        // value. With Annuleren nothing is written and the typed name stays in the form.
        EXPECT_EQ(meldingen.teksten(), geval.vragen);
        EXPECT_EQ(rijen(geval.sql), QStringList{geval.rij});
        // geladen compares the pointer with the loaded windows, so a form that closed on save
        // gives false.
        EXPECT_EQ(geladen(f), geval.open);
        if (geval.open && geval.veld) {
            EXPECT_EQ(geval.veld(f), geval.getoond);
        }
        // Closing every form and clearing berichten lets the next case start with no windows and
        // no messages.
        Vensters::Alle_Verwijderen();
        Verwerken();
        meldingen.berichten.clear();
        // Every case starts from the fixture's rows.
        db().uitvoeren(QStringLiteral("UPDATE tblRelatie SET Naam = 'Vijfentwintig' WHERE Rol = 0 AND Nummer = 25"));
        db().uitvoeren(QStringLiteral("UPDATE tblRelatie SET Naam = 'Leverancier dertig', Bankrekeningnr = NULL "
                                      "WHERE Rol = 1 AND Nummer = 30"));
        db().uitvoeren(QStringLiteral("UPDATE tblLijst SET Omschrijving = 'Omzet hoog', BTWCode = 7 "
                                      "WHERE WaardeNum = 8000"));
        // btwLaag gets back code "2" and its description, which the VAT code case changed.
        db().uitvoeren(QStringLiteral("UPDATE tblBTW SET BTWCode = '2', Omschrijving = 'Laag tarief' WHERE BTWId = ?"),
                       {btwLaag});
    }
}

TEST_F(RijkopieTest, EenIntussenVerwijderdeCodeWordtBijHetOpslaanGecontroleerd)
{
    const QString nieuweBTW = QStringLiteral("BTW-Code bestaat niet. Wilt u een nieuwe BTW-Code toevoegen?");
    // Opens the defaults form on its one record, whose Tag and txtSysteem are both
    // "Standaardwaarden".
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
    // A snapshot of every ledger account (number, code, DatumWijz) and of every defaults row. Any
    // write by the refused save, even only a new DatumWijz, shows as a difference.
    const QString sql = QStringLiteral(
        "SELECT (SELECT group_concat(WaardeNum || ' ' || BTWCode || ' ' || IFNULL(DatumWijz, '-'), ', ') FROM tblLijst), "
        "(SELECT group_concat(Dagboektype || ' ' || IFNULL(Grootboekrekening, '-') || ' ' || IFNULL(BTWId, '-'), ', ') "
        "FROM tblDefault)");
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        // Each case's delete runs while this Transactie lives, which is one pass of the loop.
        Transactie terug(db());
        // daarna true deletes before the form opens and false deletes after. The check at save
        // must find the code gone in both cases: whether the form loaded it or never saw it.
        if (geval.daarna)
            db().uitvoeren(QLatin1String(geval.verwijderen));
        QWidget* f = geval.openen();
        ASSERT_NE(f, nullptr);
        if (!geval.daarna)
            db().uitvoeren(QLatin1String(geval.verwijderen));
        // Taken after the delete, so only the save's own writes could change it.
        const QStringList voor = rijen(sql);
        meldingen.berichten.clear();

        f->findChild<Werkbalk*>(QStringLiteral("Toolbar1"))->Klikken(QStringLiteral("OpslaanSluiten"));
        Verwerken();

        // The save stops at the message for the missing code, writes nothing and leaves the form
        // open. For the deleted code 2 the message is the offer to add it.
        EXPECT_EQ(meldingen.teksten(), geval.meldingen);
        EXPECT_EQ(rijen(sql), voor);
        EXPECT_TRUE(geladen(f));
        Vensters::Alle_Verwijderen();
        Verwerken();
        meldingen.berichten.clear();
    }
}

// Annuleren on the clash question, then a second save: the form still
// compares with what it showed. A field the user left alone takes what the
// row holds now, and the field both changed is asked about again.
TEST_F(RijkopieTest, NaAnnulerenBijEenBotsingVraagtEenTweedeOpslagOpnieuw)
{
    struct Geval {
        const char* wat;
        std::function<QWidget*()> openen;
        std::function<void(QWidget*)> invoer;
        // Someone else changes the row meanwhile: the field the user typed
        // in and one he left alone.
        std::function<void()> wijziging;
        QString vraag;
        QString sql;
        // The row after Ja to the second question.
        QString rij;
    };
    // In each case the other side changes the field the user typed in and one field the user left
    // alone. Example, the journal case: the user types "Bank ING", the other side writes "Rabo"
    // with contra account 1020, and Ja gives "20|Bank ING|123456789|1020".
    const Geval gevallen[] = {
        {"crediteur: de bankrekening van de import",
         [] { return relatieFormulier(1, 30); },
         [](QWidget* f) { vervangen(static_cast<frmRelatie*>(f)->txtNaam, QStringLiteral("Leverancier Holding")); },
         [this] { relatiesImporteren(1, "30,Leverancier 30 BV,123456789\r\n"); },
         botsing(QStringLiteral("De relatie Leverancier Holding"), QStringLiteral("Naam"),
                 QStringLiteral("Leverancier 30 BV"), QStringLiteral("Leverancier Holding")),
         crediteur, "30|Leverancier Holding|123456789"},
        {"debiteur: het nummer uit een ander venster",
         [] { return relatieFormulier(0, 25); },
         [](QWidget* f) { vervangen(static_cast<frmRelatie*>(f)->txtNaam, QStringLiteral("Vijfentwintig Holding")); },
         [] {
             // Moves the debtor to number 26 with a new name while the form still shows 25. The
             // expected row is therefore found by the typed name, not by the number.
             db().uitvoeren(
                 QStringLiteral("UPDATE tblRelatie SET Nummer = 26, Naam = 'Zesentwintig' WHERE Rol = 0 AND Nummer = 25"));
         },
         botsing(QStringLiteral("De relatie Vijfentwintig Holding"), QStringLiteral("Naam"),
                 QStringLiteral("Zesentwintig"), QStringLiteral("Vijfentwintig Holding")),
         QStringLiteral("SELECT Nummer, Naam FROM tblRelatie WHERE Rol = 0 AND Naam LIKE 'Vijfentwintig H%'"),
         "26|Vijfentwintig Holding"},
        {"rekening: de BTW-Code van de import",
         [] { return rekeningFormulier(1); },
         [](QWidget* f) { vervangen(static_cast<frmLijst*>(f)->txtOmschrijving, QStringLiteral("Omzet")); },
         [this] { grootboekImporteren("8000,Omzet nieuw,2\r\n"); },
         botsing(QStringLiteral("De Grootboekrekening \"8000 - Omzet\""), QStringLiteral("Omschrijving"),
                 QStringLiteral("Omzet nieuw"), QStringLiteral("Omzet")),
         rekening8000, "8000|Omzet|2"},
        {"BTW-Code: het percentage uit een ander venster",
         [] { return eigenBTW(); },
         [](QWidget* f) { vervangen(static_cast<frmBTW*>(f)->txtOmschrijving, QStringLiteral("Mijn")); },
         [] { db().uitvoeren(QStringLiteral("UPDATE tblBTW SET BTWPct = 12, Omschrijving = 'Anders' WHERE BTWCode = '5'")); },
         botsing(QStringLiteral("De BTW-Code \"5 - Mijn\""), QStringLiteral("Omschrijving"), QStringLiteral("Anders"),
                 QStringLiteral("Mijn")),
         QStringLiteral("SELECT BTWCode, printf('%.2f', BTWPct), Omschrijving FROM tblBTW WHERE BTWCode = '5'"),
         "5|12.00|Mijn"},
        {"dagboek: de tegenrekening uit een ander venster",
         [] { return bankDagboek(); },
         [](QWidget* f) { vervangen(static_cast<frmDagboek*>(f)->txtOmschrijving, QStringLiteral("Bank ING")); },
         [] {
             // No WHERE is needed: the journal that bankDagboek made is the only row.
             db().uitvoeren(
                 QStringLiteral("UPDATE tblDagboeknummer SET Tegenrekening = 1020, Omschrijving = 'Rabo'"));
         },
         botsing(QStringLiteral("De Dagboek nummer \"20 - Bank ING\""), QStringLiteral("Omschrijving"),
                 QStringLiteral("Rabo"), QStringLiteral("Bank ING")),
         QStringLiteral("SELECT Dagboeknummer, Omschrijving, Bankrekeningnr, Tegenrekening FROM tblDagboeknummer"),
         "20|Bank ING|123456789|1020"},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        QWidget* f = geval.openen();
        ASSERT_NE(f, nullptr);
        geval.invoer(f);
        geval.wijziging();
        // The row as the other side left it, so the test can show that Annuleren writes nothing.
        const QStringList tussendoor = rijen(geval.sql.isEmpty() ? QStringLiteral("SELECT 1") : geval.sql);

        meldingen.berichten.clear();
        meldingen.antwoorden = {Antwoord::Annuleren};
        opslaan(f);
        // Annuleren asks the clash question, keeps the form open and writes nothing.
        EXPECT_EQ(meldingen.teksten(), QStringList{geval.vraag});
        EXPECT_TRUE(geladen(f));
        EXPECT_EQ(rijen(geval.sql), tussendoor);

        meldingen.berichten.clear();
        // The second save asks the same question again, because the form still compares with what
        // it showed. Ja then writes the typed field and keeps the other side's change to the field
        // the user left alone.
        meldingen.antwoorden = {Antwoord::Ja};
        opslaan(f);
        EXPECT_EQ(meldingen.teksten(), QStringList{geval.vraag});
        EXPECT_FALSE(geladen(f));
        EXPECT_EQ(rijen(geval.sql), QStringList{geval.rij});

        Vensters::Alle_Verwijderen();
        Verwerken();
        // terugzetten also moves debtor 26 back to 25, undoing the debtor case.
        terugzetten();
        meldingen.berichten.clear();
    }
}

// A form saved by Ja to its question on leaving stays open when the program
// goes on (No to leaving): it then holds the row as stored, so that its
// next save asks nothing about its own earlier one.
TEST_F(RijkopieTest, NaDeEigenOpslagVraagtDeVolgendeNiets)
{
    // In each case the user types a value that the program stores in another form: in capitals,
    // with two decimals, or without the space.
    const struct {
        const char* wat;
        std::function<QWidget*()> openen;
        std::function<Tekstvak*(QWidget*)> veld;
        const char* eerst;
        const char* daarna;
        QString sql;
        const char* rij;
    } gevallen[] = {
        {"bankomschrijving in hoofdletters", [] { return huur(); },
         [](QWidget* f) { return static_cast<frmOmschrijvingBank*>(f)->txtOmschrijving; }, "Loon mei", "Loon juni",
         QStringLiteral("SELECT Omschrijving FROM tblOmschrijving"), "LOON JUNI"},
        {"BTW-percentage met decimalen", [] { return eigenBTW(); },
         [](QWidget* f) { return static_cast<frmBTW*>(f)->txtBTWPct; }, "12", "13",
         QStringLiteral("SELECT printf('%.2f', BTWPct) FROM tblBTW WHERE BTWCode = '5'"), "13.00"},
        {"bankrekening van een dagboek met een spatie", [] { return bankDagboek(); },
         [](QWidget* f) { return static_cast<frmDagboek*>(f)->txtBankrekeningnr; }, "555 ", "777",
         QStringLiteral("SELECT Bankrekeningnr FROM tblDagboeknummer"), "777"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        QWidget* f = geval.openen();
        ASSERT_NE(f, nullptr);
        Tekstvak* veld = geval.veld(f);
        // For example "Loon mei", which the save on leaving stores in capitals.
        vervangen(veld, QLatin1String(geval.eerst));

        // The question on leaving: Ja saves, and the form stays.
        meldingen.berichten.clear();
        meldingen.antwoorden = {Antwoord::Ja};
        // Einde_Vragen with Ja saves the form and gives true; its single question is the one
        // counted.
        EXPECT_TRUE(Programma::Einde_Vragen());
        EXPECT_EQ(meldingen.teksten().size(), 1);
        // The form stays loaded after that save, so the same Tekstvak pointer can be typed into
        // again.
        ASSERT_TRUE(geladen(f));

        vervangen(veld, QLatin1String(geval.daarna));
        meldingen.berichten.clear();
        opslaan(f);
        // No question is asked: the form's own earlier save does not count as a change behind it.
        EXPECT_EQ(meldingen.teksten(), QStringList{});
        EXPECT_FALSE(geladen(f));
        // For example "Loon juni" is stored as "LOON JUNI", "13" as 13.00, and "777" as typed.
        EXPECT_EQ(rijen(geval.sql), QStringList{QLatin1String(geval.rij)});

        Vensters::Alle_Verwijderen();
        Verwerken();
        terugzetten();
    }
}

// The user typed the value that someone else stored meanwhile, written
// another way: no clash, nothing asked, the row holds that value.
TEST_F(RijkopieTest, DezelfdeWaardeAndersGeschrevenBotstNiet)
{
    const struct {
        const char* wat;
        std::function<QWidget*()> openen;
        std::function<Tekstvak*(QWidget*)> veld;
        const char* getypt;
        std::function<void()> wijziging;
        QString sql;
        const char* rij;
    } gevallen[] = {
        {"percentage 12 en 12,00", [] { return eigenBTW(); },
         [](QWidget* f) { return static_cast<frmBTW*>(f)->txtBTWPct; }, "12",
         [] { db().uitvoeren(QStringLiteral("UPDATE tblBTW SET BTWPct = 12 WHERE BTWCode = '5'")); },
         QStringLiteral("SELECT printf('%.2f', BTWPct), Omschrijving FROM tblBTW WHERE BTWCode = '5'"), "12.00|Eigen"},
        {"Huur nieuw en HUUR NIEUW", [] { return huur(); },
         [](QWidget* f) { return static_cast<frmOmschrijvingBank*>(f)->txtOmschrijving; }, "Huur nieuw",
         [] { db().uitvoeren(QStringLiteral("UPDATE tblOmschrijving SET Omschrijving = 'HUUR NIEUW'")); },
         QStringLiteral("SELECT Omschrijving FROM tblOmschrijving"), "HUUR NIEUW"},
        {"IBAN en zijn rekeningnummer", [] { return relatieFormulier(1, 30); },
         [](QWidget* f) { return static_cast<frmRelatie*>(f)->txtBankrekeningnr; }, "NL91ABNA0417164300",
         [this] { relatiesImporteren(1, "30,Leverancier dertig,417164300\r\n"); }, crediteur,
         "30|Leverancier dertig|417164300"},
        {"bankrekening van een dagboek met een spatie", [] { return bankDagboek(); },
         [](QWidget* f) { return static_cast<frmDagboek*>(f)->txtBankrekeningnr; }, " 555",
         [] { db().uitvoeren(QStringLiteral("UPDATE tblDagboeknummer SET Bankrekeningnr = '555'")); },
         QStringLiteral("SELECT Bankrekeningnr FROM tblDagboeknummer"), "555"},
    };
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        QWidget* f = geval.openen();
        ASSERT_NE(f, nullptr);
        // The user types first and the other change comes second, both before the save.
        vervangen(geval.veld(f), QLatin1String(geval.getypt));
        geval.wijziging();

        meldingen.berichten.clear();
        opslaan(f);
        // The two values are equal once the program has stored them: 12 and 12.00, mixed case and
        // capitals, an IBAN and its account number, " 555" and "555". So no clash is asked and the
        // form closes.
        EXPECT_EQ(meldingen.teksten(), QStringList{});
        EXPECT_FALSE(geladen(f));
        // The row holds the value written by the other side, such as "HUUR NIEUW", which is what
        // the typed value becomes once stored.
        EXPECT_EQ(rijen(geval.sql), QStringList{QLatin1String(geval.rij)});

        Vensters::Alle_Verwijderen();
        Verwerken();
        terugzetten();
        meldingen.berichten.clear();
    }
}

// A VAT code added after the ledger account form opened (in the VAT code
// form, or by another window) is a code that exists: typed into the form,
// or set by a ledger import, it is saved without the offer to add it. The
// same holds for the defaults form.
TEST_F(RijkopieTest, EenCodeToegevoegdNaHetOpenenWordtAanvaard)
{
    {
        SCOPED_TRACE("standaardwaarden");
        auto* f = Vensters::Laden<frmDefault>(QStringLiteral("frmDefault"));
        f->Zet_Tag(QStringLiteral("Standaardwaarden"));
        f->Zetten("txtSysteem", QStringLiteral("Standaardwaarden"));
        f->Tonen();
        QApplication::setActiveWindow(f->window());
        f->txtEmail_Adres->setText(QStringLiteral("kantoor@voorbeeld.nl"));
        // Code "8" is added after the defaults form has loaded; acht holds its BTWId.
        const int acht = btw(QStringLiteral("8"), 9, QStringLiteral("Acht"));
        // The first VAT box is emptied before "8" is typed, so that the typed code replaces the
        // one shown.
        f->cboBTWCode[0]->Zet_Tekst(QString());
        typen(f->cboBTWCode[0], QStringLiteral("8"));
        meldingen.berichten.clear();
        opslaan(f);
        EXPECT_EQ(meldingen.teksten(), QStringList{});
        EXPECT_FALSE(geladen(f));
        // The V defaults row now points at the new code's BTWId.
        EXPECT_EQ(rijen(QStringLiteral("SELECT BTWId FROM tblDefault WHERE Dagboektype = 'V'")),
                  QStringList{QString::number(acht)});
        Vensters::Alle_Verwijderen();
        Verwerken();
        // terugzetten removes code 8 again, so the ledger cases below add it anew.
        terugzetten();
        meldingen.berichten.clear();
    }
    const struct {
        const char* wat;
        bool import;
    } gevallen[] = {{"getypt", false}, {"door een import", true}};
    for (const auto& geval : gevallen) {
        SCOPED_TRACE(geval.wat);
        // Opened on row 1, account 8000, before code 8 exists.
        frmLijst* f = rekeningFormulier(1);
        ASSERT_NE(f, nullptr);
        // Code 8 is added only after the form has opened.
        btw(QStringLiteral("8"), 9, QStringLiteral("Acht"));
        if (geval.import) {
            // The import sets 8000's code to 8 behind the form, and nothing is typed into the
            // form.
            grootboekImporteren("8000,Omzet hoog,8\r\n");
        } else {
            f->cboBTWCode->Zet_Tekst(QString());
            typen(f->cboBTWCode, QStringLiteral("8"));
        }
        meldingen.berichten.clear();
        opslaan(f);
        // Neither the offer to add the code nor a clash question comes up, and the row holds code
        // 8 in both cases.
        EXPECT_EQ(meldingen.teksten(), QStringList{});
        EXPECT_FALSE(geladen(f));
        EXPECT_EQ(rijen(rekening8000), QStringList{QStringLiteral("8000|Omzet hoog|8")});
        Vensters::Alle_Verwijderen();
        Verwerken();
        terugzetten();
        meldingen.berichten.clear();
    }
}

}  // namespace
