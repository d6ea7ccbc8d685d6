// The defaults form: what it shows of tblDefault and the settings file, what
// saving writes back, its checks and its look-up boxes.
#include "settings/Grootboekinstellingen.h"

#include "common/Schrijffout.h"
#include "core/Utility.h"
#include "settings/frmDefault.h"

#include "shell/Opzoeken.h"
#include "shell/frmList.h"
#include "platform/Grid.h"

#include <QDir>
#include <QFile>
#include <QTabWidget>

#include <cerrno>

namespace {

using Melding::Antwoord;

// Fixture for the defaults form. It adds helpers to open the form, to read tblDefault as text rows
// and to read keys from the settings file, on top of the ledger-settings base fixture.
class frmDefaultTest : public GrootboekinstellingenTest {
protected:
    // Opens the form the same way in every test: the tag and txtSysteem get the same text, which
    // the first test then finds as the window title. The window is made active so that the focus
    // checks in OpzoekenTijdensTypen can see which box holds the focus.
    static frmDefault* openenStandaard()
    {
        auto* f = Vensters::Laden<frmDefault>(QStringLiteral("frmDefault"));
        f->Zet_Tag(QStringLiteral("Standaardwaarden"));
        f->Zetten("txtSysteem", QStringLiteral("Standaardwaarden"));
        f->Tonen();
        QApplication::setActiveWindow(f->window());
        return f;
    }

    static QStringList standaarden()
    {
        // Each NULL column reads as x, so a value never written can be told apart from -1 or a
        // blank. In the first test, row A reads "A|x|x|-1|x|x|x|x", which means only its period
        // was written. The ORDER BY keeps the list comparable to a fixed expected list.
        return rijen(QStringLiteral("SELECT Dagboektype, IFNULL(Grootboekrekening, 'x'), IFNULL(BTWId, 'x'), "
                                    "IFNULL(Periode, 'x'), IFNULL(PeriodeStart, 'x'), IFNULL(BoekjaarAfw, 'x'), "
                                    "IFNULL(ExactType, 'x'), IFNULL(Email_Adres, 'x') FROM tblDefault "
                                    "ORDER BY Dagboektype"));
    }

    static QString ini(const char* sectie, const char* sleutel)
    {
        // The fallback is "?", so a key that is missing from the file reads "?" while a key
        // written empty reads as an empty string. ElkeWijzigingVraagtBijHetSluiten relies on this
        // to prove that nothing was written.
        return Utility::Lees_Ini(Init::Ini_Bestand, QLatin1String(sectie), QLatin1String(sleutel), QStringLiteral("?"));
    }
};

// Loads the fixture's accounts and VAT codes into the journal tabs, changes periods and the
// address, and saves. It then checks every tblDefault row and the mail keys, and finally that
// reopening shows what was saved and that a second save updates the same rows.
TEST_F(frmDefaultTest, VullenEnOpslaan)
{
    // Written before opening, so the e-mail type box is filled from the file and not from a
    // default.
    ASSERT_TRUE(Utility::Schrijf_Ini(Init::Ini_Bestand, QStringLiteral("Settings"), QStringLiteral("Email_Type"),
                         QStringLiteral("SMTP")));
    frmDefault* f = openenStandaard();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Standaardwaarden"));
    // Tab 0 shows the sales account with its description and its VAT code. Tab 2 starts with no
    // account at all.
    EXPECT_EQ(f->cboGrootboekrekening[0]->Tekst(), QStringLiteral("8000"));
    EXPECT_EQ(f->txtGrootboekrekening[0]->text(), QStringLiteral("Omzet hoog"));
    EXPECT_EQ(f->cboBTWCode[0]->Tekst(), QStringLiteral("7"));
    EXPECT_EQ(f->txtBTWCode[0]->text(), QStringLiteral("Hoog tarief"));
    EXPECT_EQ(f->cboGrootboekrekening[1]->Tekst(), QStringLiteral("4000"));
    EXPECT_TRUE(f->cboGrootboekrekening[2]->Tekst().isEmpty());
    EXPECT_EQ(f->cboExactType->Tekst(), QStringLiteral("Exact Globe"));
    EXPECT_EQ(f->cboEmailType->Tekst(), QStringLiteral("SMTP"));
    EXPECT_TRUE(f->txtSMTP_Server->text().isEmpty());
    EXPECT_FALSE(f->chkEmail->isVisibleTo(f));
    // Filling the boxes while loading must not count as a change, or closing an untouched form
    // would ask to save.
    EXPECT_FALSE(f->Gewijzigd());

    // Sales by quarter without a first period; cash by year; purchases keep
    // no period at all.
    f->cboPeriode[0]->Zet_ListIndex(Utility::Zoek_Index_ItemData(f->cboPeriode[0], 2));
    // Opbouwen_PeriodeStart refills the first-period list from the chosen kind. The item with data
    // 2 reads back as Kwartaal on reopening and yields four start choices.
    f->Opbouwen_PeriodeStart(0);
    EXPECT_EQ(f->cboPeriodeStart[0]->ListCount(), 4);
    f->cboPeriode[2]->Zet_ListIndex(Utility::Zoek_Index_ItemData(f->cboPeriode[2], 3));
    // The item with data 3 (Jaar on reopening) offers no start choices. Row K still stores
    // PeriodeStart 1, and so does row V, where no start was picked.
    f->Opbouwen_PeriodeStart(2);
    EXPECT_EQ(f->cboPeriodeStart[2]->ListCount(), 0);
    f->chkBoekjaarAfw[2]->Zet_Value(1);
    // The spaces around the address are dropped when saving. Row E and the reopened form both hold
    // the trimmed text.
    f->txtEmail_Adres->setText(QStringLiteral("  kantoor@voorbeeld.nl "));
    EXPECT_TRUE(f->Gewijzigd());
    f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
    Verwerken();
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join('\n').toStdString();
    // A save that passes its checks closes the form, so the window can no longer be found by name.
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmDefault")), nullptr);

    const QString hoog = QString::number(btwHoog);
    EXPECT_EQ(standaarden(),
              (QStringList{QStringLiteral("A|x|x|-1|x|x|x|x"), QStringLiteral("B|-1|-1|-1|-1|0|1|x"),
                           QStringLiteral("E|x|x|x|x|x|1|kantoor@voorbeeld.nl"), QStringLiteral("G|-1|-1|-1|-1|0|1|x"),
                           QStringLiteral("I|%1|%2|-1|-1|0|1|x").arg(inkoop).arg(hoog),
                           QStringLiteral("K|-1|-1|3|1|1|1|x"),
                           QStringLiteral("V|%1|%2|2|1|0|1|x").arg(omzetHoog).arg(hoog)}));
    EXPECT_EQ(ini("Settings", "Email_Type"), QStringLiteral("SMTP"));
    // Blank server and sender fields are still written, as empty values, so they read back as
    // empty instead of "?".
    EXPECT_EQ(ini("Settings", "SMTP_Server"), QString());
    EXPECT_EQ(ini("Settings", "Email_Afzender"), QString());

    // Opened again it shows what was saved, and a second save updates.
    f = openenStandaard();
    EXPECT_EQ(f->cboPeriode[0]->Tekst(), QStringLiteral("Kwartaal"));
    EXPECT_EQ(f->cboPeriode[2]->Tekst(), QStringLiteral("Jaar"));
    EXPECT_EQ(f->chkBoekjaarAfw[2]->Value(), 1);
    EXPECT_EQ(f->txtEmail_Adres->text(), QStringLiteral("kantoor@voorbeeld.nl"));
    // Tab 5 holds the export period, which is written to row A.
    f->cboPeriode[5]->Zet_ListIndex(Utility::Zoek_Index_ItemData(f->cboPeriode[5], 1));
    f->cboExactType->Zet_ListIndex(Utility::Zoek_Index_ItemData(f->cboExactType, 2));
    f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
    Verwerken();
    // The second save updates the existing rows instead of adding to them, so there are still
    // seven.
    EXPECT_EQ(tel(db(), QStringLiteral("tblDefault")), 7);
    EXPECT_EQ(rijen(QStringLiteral("SELECT Periode FROM tblDefault WHERE Dagboektype = 'A'")), QStringList{"1"});
    // Six rows: every row that received the export type on the first save now has 2, while row A
    // is still left out.
    EXPECT_EQ(tel(db(), QStringLiteral("tblDefault"), QStringLiteral("ExactType = 2")), 6);
}

// Each case puts one wrong value into the form. Controleer_Velden must then fail with exactly that
// message and switch to the tab holding the field. The last case passes and leaves tab 0 in front.
TEST_F(frmDefaultTest, Controles)
{
    frmDefault* f = openenStandaard();
    // The case fields are the edit to make, the expected message (empty when the check passes) and
    // the tab that should be in front afterwards.
    const struct {
        std::function<void(frmDefault*)> invullen;
        QString melding;
        int tab;
    } gevallen[] = {
        {[](frmDefault* d) { d->cboGrootboekrekening[1]->Zet_Tekst(QStringLiteral("9999")); },
         QStringLiteral("Grootboekrekening is onjuist!"), 1},
        {[](frmDefault* d) { d->cboBTWCode[3]->Zet_Tekst(QStringLiteral("5")); }, QStringLiteral("BTW-Code is onjuist!"),
         3},
        {[](frmDefault* d) { d->txtEmail_Adres->setText(QString()); },
         QStringLiteral("Email adres  moet worden ingevuld!"), 5},
        {[](frmDefault* d) { d->txtEmail_Adres->setText(QStringLiteral("@voorbeeld.nl")); },
         QStringLiteral("Email adres  is onjuist!"), 5},
        {[](frmDefault* d) { d->txtEmail_Adres->setText(QStringLiteral("kantoor@voorbeeld")); },
         QStringLiteral("Email adres  is onjuist!"), 5},
        {[](frmDefault* d) { d->txtEmail_Adres->setText(QStringLiteral("   ")); },
         QStringLiteral("Email adres  is onjuist!"), 5},
        {[](frmDefault* d) { d->txtEmail_Adres->setText(QStringLiteral("a@b.nl")); }, QString(), 0},
    };
    for (const auto& geval : gevallen) {
        geval.invullen(f);
        // Tab 0 is put in front before every check, so a switch made by the check can be seen.
        f->SSTab1->setCurrentIndex(0);
        // A check of "   " reports "is onjuist" rather than "moet worden ingevuld", so blanks are
        // not treated as empty. The cases must stay in this order: the address is not reset
        // between cases, and the last case leaves a valid one.
        EXPECT_EQ(f->Controleer_Velden(), geval.melding.isEmpty()) << geval.melding.toStdString();
        EXPECT_EQ(meldingen.teksten(), geval.melding.isEmpty() ? QStringList() : QStringList{geval.melding});
        EXPECT_EQ(f->SSTab1->currentIndex(), geval.tab) << geval.melding.toStdString();
        meldingen.berichten.clear();
        // The two boxes a case may spoil are cleared afterwards. Empty account and VAT boxes pass
        // the check, so only the next case's field can fail.
        f->cboGrootboekrekening[1]->Zet_Tekst(QString());
        f->cboBTWCode[3]->Zet_Tekst(QString());
    }
    // With the fixture's data the export tab has no period, so checking tab 5 on its own fails.
    EXPECT_FALSE(f->Controleer_Periode(5));
    EXPECT_EQ(meldingen.teksten(), QStringList{QStringLiteral("Export Periode moet worden ingevuld!")});

    // Closing with the question: Cancel keeps the window, No writes nothing.
    meldingen.berichten.clear();
    // The first question is answered Cancel, which keeps the window open. Calling Annuleren()
    // again asks a second time, and No then closes it without saving.
    meldingen.antwoorden << Antwoord::Annuleren << Antwoord::Nee;
    f->Toolbar1->Klikken(QStringLiteral("Annuleren"));
    Verwerken();
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmDefault")), f);
    f->Annuleren();
    Verwerken();
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmDefault")), nullptr);
    EXPECT_EQ(meldingen.teksten().size(), 2);
    EXPECT_EQ(meldingen.teksten().value(0),
              QStringLiteral("De gegevens op dit scherm zijn gewijzigd.\r\nWilt u de wijzigingen opslaan?"));
    // The fixture's two tblDefault rows are untouched, so neither answer wrote anything.
    EXPECT_EQ(tel(db(), QStringLiteral("tblDefault")), 2);
}

// Each change on its own must make Gewijzigd true and trigger the save question on closing. A No
// answer must leave the table and the settings file as they were.
TEST_F(frmDefaultTest, ElkeWijzigingVraagtBijHetSluiten)
{
    const struct {
        const char* wat;
        std::function<void(frmDefault*)> wijzigen;
    } gevallen[] = {
        {"afwijkend boekjaar", [](frmDefault* d) { d->chkBoekjaarAfw[1]->Zet_Value(1); }},
        {"export naar",
         [](frmDefault* d) { d->cboExactType->Zet_ListIndex(Utility::Zoek_Index_ItemData(d->cboExactType, 3)); }},
        {"e-mail adres", [](frmDefault* d) { d->txtEmail_Adres->setText(QStringLiteral("kantoor@voorbeeld.nl")); }},
        {"SMTP server", [](frmDefault* d) { d->txtSMTP_Server->setText(QStringLiteral("smtp.voorbeeld.nl")); }},
        {"afzender", [](frmDefault* d) { d->txtEmail_Afzender->setText(QStringLiteral("ik@voorbeeld.nl")); }},
    };
    const QStringList voor = standaarden();
    for (const auto& geval : gevallen) {
        frmDefault* f = openenStandaard();
        ASSERT_FALSE(f->Gewijzigd()) << geval.wat;
        geval.wijzigen(f);
        EXPECT_TRUE(f->Gewijzigd()) << geval.wat;
        // The answer is queued before the click because the question is asked inside the click.
        meldingen.antwoorden << Antwoord::Nee;
        f->Toolbar1->Klikken(QStringLiteral("Annuleren"));
        Verwerken();
        EXPECT_EQ(meldingen.teksten(),
                  QStringList{QStringLiteral("De gegevens op dit scherm zijn gewijzigd.\r\nWilt u de wijzigingen opslaan?")})
            << geval.wat;
        EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmDefault")), nullptr) << geval.wat;
        meldingen.berichten.clear();
    }
    EXPECT_EQ(standaarden(), voor);
    // The key is still missing from the file, so even the server field that was typed was not
    // written.
    EXPECT_EQ(ini("Settings", "SMTP_Server"), QStringLiteral("?"));
}

// Typing completes the account against the list and fills in that account's VAT code. Enter walks
// on through the boxes and across tabs.
TEST_F(frmDefaultTest, OpzoekenTijdensTypen)
{
    frmDefault* f = openenStandaard();
    f->SSTab1->setCurrentIndex(2);
    // Typing "8" completes to 8000 and selects the completed "000", so the next digit would
    // replace it. The account's VAT code 7 and both descriptions follow, and the form counts as
    // changed.
    typen(f->cboGrootboekrekening[2], QStringLiteral("8"));
    EXPECT_EQ(f->cboGrootboekrekening[2]->Tekst(), QStringLiteral("8000"));
    EXPECT_GE(f->cboGrootboekrekening[2]->ListIndex(), 0);
    EXPECT_EQ(f->cboGrootboekrekening[2]->SelText(), QStringLiteral("000"));
    EXPECT_EQ(f->txtGrootboekrekening[2]->text(), QStringLiteral("Omzet hoog"));
    EXPECT_EQ(f->cboBTWCode[2]->Tekst(), QStringLiteral("7"));
    EXPECT_EQ(f->txtBTWCode[2]->text(), QStringLiteral("Hoog tarief"));
    EXPECT_TRUE(f->Gewijzigd());
    // Letters do not reach the account box.
    typen(f->cboGrootboekrekening[2], QStringLiteral("x"));
    EXPECT_EQ(f->cboGrootboekrekening[2]->Tekst(), QStringLiteral("8000"));

    // Enter moves on to the VAT code and the period kind, which completes.
    f->cboGrootboekrekening[2]->setFocus();
    enter(f->cboGrootboekrekening[2]);
    EXPECT_TRUE(heeftFocus(f->cboBTWCode[2]));
    enter(f->cboBTWCode[2]);
    EXPECT_TRUE(heeftFocus(f->cboPeriode[2]));
    // The period box completes as well: "k" gives Kwartaal.
    typen(f->cboPeriode[2], QStringLiteral("k"));
    EXPECT_EQ(f->cboPeriode[2]->Tekst(), QStringLiteral("Kwartaal"));
    // Leaving it offers the quarters as first period.
    enter(f->cboPeriode[2]);
    EXPECT_TRUE(heeftFocus(f->cboGrootboekrekening[3]));
    EXPECT_EQ(f->SSTab1->currentIndex(), 3);
    EXPECT_EQ(f->cboPeriodeStart[2]->ListCount(), 4);
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join('\n').toStdString();
}

// The look-up button opens the list window. Choosing a row there fills the account, its
// description, its VAT code and the VAT description on the tab that opened it.
TEST_F(frmDefaultTest, KeuzeUitDeKeuzelijst)
{
    frmDefault* f = openenStandaard();
    f->cmdGrootboek[3]->click();
    frmList* kiezer = frmList::Open();
    ASSERT_NE(kiezer, nullptr);
    // In the fixture's number order, row 0 is 4000, row 1 is 8000 and row 2 is 8100.
    ASSERT_TRUE(kiezer->DBGrid1->Zet_Huidige_Rij(2));  // 8100
    kiezer->Selecteren();
    Verwerken();
    EXPECT_EQ(f->cboGrootboekrekening[3]->Tekst(), QStringLiteral("8100"));
    EXPECT_GE(f->cboGrootboekrekening[3]->ListIndex(), 0);
    EXPECT_EQ(f->txtGrootboekrekening[3]->text(), QStringLiteral("Omzet laag"));
    EXPECT_EQ(f->cboBTWCode[3]->Tekst(), QStringLiteral("2"));
    EXPECT_EQ(f->txtBTWCode[3]->text(), QStringLiteral("Laag tarief"));
    EXPECT_TRUE(f->Gewijzigd());
}

// With a server installation the e-mail frame is hidden and no address is required. Saving still
// writes row E and the export's mail switch.
TEST_F(frmDefaultTest, ServerInstallatie)
{
    Init::Server_Installatie = true;
    frmDefault* f = openenStandaard();
    EXPECT_FALSE(f->fraEmail->isVisibleTo(f));
    // No address is asked for; row E gets one blank, the key "Email" its word.
    f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
    Verwerken();
    // The flag is reset straight after the save and before the expectations, so a failing
    // expectation cannot leave it set for later tests.
    Init::Server_Installatie = false;
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join('\n').toStdString();
    // The brackets make the single space in row E visible in the comparison.
    EXPECT_EQ(rijen(QStringLiteral("SELECT '[' || Email_Adres || ']' FROM tblDefault WHERE Dagboektype = 'E'")),
              QStringList{QStringLiteral("[ ]")});
    EXPECT_EQ(ini("Exportbestand", "Email"), QStringLiteral("Onwaar"));
    EXPECT_FALSE(Init::Exportbestand_Email);
}

// The settings file cannot be written (a full disk, a read-only folder or
// file): the form stays open, names what was not stored and why, the file
// keeps what it held, and the export's mail switch keeps its value. Once
// the disk has room, the same save goes through.
TEST_F(frmDefaultTest, InstellingenDieNietKunnenWordenGeschrevenHoudenHetScherm)
{
    // Both flags start set, so the test can see that a failed save leaves the mail switch
    // unchanged.
    Init::Server_Installatie = true;
    Init::Exportbestand_Email = true;
    // The file is written byte for byte, so each failed save can be checked against these exact
    // bytes.
    const QByteArray voor = "[Settings]\nBackup=/b/\nSMTP_Server=smtp.oud.nl\nEmail_Afzender=oud@voorbeeld.nl\n"
                            "[Exportbestand]\nEmail=Waar\n";
    {
        QFile f(Init::Ini_Bestand);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(voor);
    }
    // Reads the whole settings file, or returns an empty array when it cannot be opened.
    const auto inhoud = [] {
        QFile f(Init::Ini_Bestand);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QString naam = QDir::toNativeSeparators(Init::Ini_Bestand);
    // The message names these four settings, in this order, as the ones not stored.
    const QString velden = QStringLiteral("\"Email type\", \"SMTP Server\", \"E-mail adres afzender\", "
                                          "\"Exportbestand emailen\"");
    // Each case gives the step of the write that fails, the errno it fails with, and the reason
    // the message should give. For a failure on opening with EROFS, the message names the program
    // folder, cleaned and in native separators.
    const struct {
        const char* wat;
        Schrijffout::Stap stap;
        int fout;
        QString reden;
    } gevallen[] = {
        {"schijf vol", Schrijffout::Stap::Schrijven, ENOSPC, QStringLiteral("de schijf is vol")},
        {"sync mislukt", Schrijffout::Stap::Synchroniseren, EIO, QStringLiteral("de schijf geeft een schrijffout")},
        {"map alleen-lezen", Schrijffout::Stap::Openen, EROFS,
         QStringLiteral("het programma mag niet schrijven in de map %1")
             .arg(QDir::toNativeSeparators(QDir::cleanPath(Init::Map_Programma)))},
    };
    frmDefault* f = openenStandaard();
    for (const auto& geval : gevallen) {
        // The same edits are made each round. They stay unsaved after a failure, so setting them
        // again keeps every round alike.
        f->txtSMTP_Server->setText(QStringLiteral("smtp.nieuw.nl"));
        f->chkEmail->Zet_Value(0);
        {
            // The Schrijffout object lives only for the save. The checks below read the file after
            // the block has ended.
            Schrijffout schijf(geval.stap, geval.fout);
            f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
            Verwerken();
        }
        EXPECT_EQ(meldingen.teksten(),
                  QStringList{QStringLiteral("Deze instellingen zijn niet opgeslagen: %1.\nHet bestand %2 kan niet worden "
                                             "opgeslagen: %3.\nDe overige standaardwaarden zijn opgeslagen.")
                                  .arg(velden, naam, geval.reden)})
            << geval.wat;
        meldingen.berichten.clear();
        EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmDefault")), f) << geval.wat;
        // The form still counts as changed because its settings part was not stored, so closing it
        // will ask again.
        EXPECT_TRUE(f->Gewijzigd()) << geval.wat;
        EXPECT_EQ(inhoud(), voor) << geval.wat;
        EXPECT_TRUE(Init::Exportbestand_Email) << geval.wat;
    }

    // Closing asks again, as for any change not stored; "No" leaves it so.
    meldingen.antwoorden << Antwoord::Nee;
    f->Toolbar1->Klikken(QStringLiteral("Annuleren"));
    Verwerken();
    EXPECT_EQ(meldingen.teksten().size(), 1);
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmDefault")), nullptr);
    EXPECT_EQ(inhoud(), voor);

    meldingen.berichten.clear();
    // A fresh save without a failure stores the new server and the mail switch as Onwaar, and the
    // global flag follows. The Backup key, which the form does not show, is kept.
    f = openenStandaard();
    f->txtSMTP_Server->setText(QStringLiteral("smtp.nieuw.nl"));
    f->chkEmail->Zet_Value(0);
    f->Toolbar1->Klikken(QStringLiteral("OpslaanSluiten"));
    Verwerken();
    // Reset before the expectations, as in ServerInstallatie.
    Init::Server_Installatie = false;
    EXPECT_TRUE(meldingen.berichten.isEmpty()) << meldingen.teksten().join('\n').toStdString();
    EXPECT_EQ(ini("Settings", "SMTP_Server"), QStringLiteral("smtp.nieuw.nl"));
    EXPECT_EQ(ini("Settings", "Backup"), QStringLiteral("/b/"));
    EXPECT_EQ(ini("Exportbestand", "Email"), QStringLiteral("Onwaar"));
    EXPECT_FALSE(Init::Exportbestand_Email);
}

}  // namespace
