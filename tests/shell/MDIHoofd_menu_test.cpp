// The main window's menu tree: items, captions, shortcuts and the visibility
// that each kind of installation gives it.
#include "HoofdTest.h"

#include "core/Opstarten.h"
#include "core/Teksten.h"

#include <QAction>
#include <QMap>
#include <QMenu>
#include <QMenuBar>

namespace {

// The visible entries of a menu by item name ("-" is not used: separators
// have names too).
QStringList zichtbareNamen(const QMenu* menu)
{
    QStringList namen;
    for (const QAction* actie : menu->actions()) {
        // Only the action's own visibility counts, so a hidden item is left out even when its menu
        // is shown; separators are listed by object name like any other item.
        if (actie->isVisible())
            namen << actie->objectName();
    }
    return namen;
}

// The visible entries of a menu as the user reads them: the caption, "-"
// for a separator.
QStringList zichtbareBijschriften(const QMenu* menu)
{
    QStringList teksten;
    for (const QAction* actie : menu->actions()) {
        // Each visible separator becomes "-", so the list keeps where the separators stand among
        // the captions.
        if (actie->isVisible())
            teksten << (actie->isSeparator() ? QStringLiteral("-") : actie->text());
    }
    return teksten;
}

// The visible top-level captions in menu-bar order, with their & markers kept.
QStringList menubalk(const MDIHoofd* hoofd)
{
    QStringList teksten;
    for (const QAction* actie : hoofd->menuBar()->actions()) {
        if (actie->isVisible())
            teksten << actie->text();
    }
    return teksten;
}

// What is wrong with the access keys of the items of a menu and, in turn,
// of its submenus: an item without one or with more than one ("&&" is an
// ampersand), and a letter that two visible items of one menu share.
QStringList toegangsfouten(const QList<QAction*>& acties, const QString& menu)
{
    QStringList fouten;
    QMap<QChar, QString> bezet;
    for (const QAction* actie : acties) {
        if (actie->isSeparator())
            continue;
        const QString tekst = actie->text();
        QList<QChar> letters;
        // i + 1 < size means a trailing & is ignored, and ++i below skips the character after
        // every &; so "Van &Lanschot" gives [L], "A&&B" gives no letter, and "&a" and "&A" both
        // give A.
        for (qsizetype i = 0; i + 1 < tekst.size(); ++i) {
            if (tekst[i] != u'&')
                continue;
            if (tekst[i + 1] != u'&')
                letters << tekst[i + 1].toUpper();
            ++i;
        }
        // A wrong count is reported even for a hidden item, but such an item takes no letter in
        // bezet; only visible items with exactly one letter are checked for clashes.
        if (letters.size() != 1) {
            fouten << QStringLiteral("%1: \"%2\" has %3 access keys").arg(menu, tekst).arg(letters.size());
        } else if (actie->isVisible()) {
            // insert replaces the holder, so with three items on one letter the second error names
            // the second and third items.
            if (bezet.contains(letters[0]))
                fouten << QStringLiteral("%1: \"%2\" and \"%3\" share %4").arg(menu, bezet[letters[0]], tekst, letters[0]);
            bezet.insert(letters[0], tekst);
        }
        // Submenus are checked whether visible or not, each with its own bezet, so letters only
        // clash within one menu; errors are labelled with the submenu's object name.
        if (actie->menu())
            fouten << toegangsfouten(actie->menu()->actions(), actie->objectName());
    }
    return fouten;
}

// The expected visible items of mnuImport in a client installation, in menu order, with separators
// named.
const QStringList importClient = {
    "mnuDebiteurenImport", "mnuCrediteurenImport", "mnuGrootboekImport", "mnuImportStreep",
    "mnuINGBankMut",       "mnuIngBankSparen",     "mnuINGBank_MT940",   "mnuImportStreep4",
    "mnuABNAmroMut",       "mnuABNAmroMT940",      "mnuImportStreep5",   "mnuRabobankMut",
    "mnuImportStreep6",    "mnuPostbankMut",       "mnuPostbank_MT940",  "mnuImportStreep7",
    "mnuLanschotMut",      "mnuImportStreep8",     "mnuFortis",          "mnuFortisMoneyManager",
    "mnuImportStreep9",    "mnuSNS_MT940"};
// A server installation shows the journal imports ahead of the client ones.
const QStringList importServer = QStringList{"mnuImportVerkoopboek",  "mnuImportInkoopboek",   "mnuImporterenKasboek",
                                             "mnuImportStreep3",      "mnuImporterenBankboek", "mnuImporterenGiroboek",
                                             "mnuImportStreep2"} +
                                 importClient;
const QStringList administratieVol = {"mnuVerkoopboek", "mnuInkoopboek", "mnuKasboek", "mnuAdministratieStreep2",
                                      "mnuBankboek",    "mnuGiroboek",   "mnuAdministratieStreep", "mnuBTWAangifte"};
// The first six entries: everything up to mnuGiroboek, without mnuAdministratieStreep and
// mnuBTWAangifte.
const QStringList administratieZonderAangifte = administratieVol.mid(0, 6);

// Three menu bars: the plain one, one with &Overzichten, and one with both &Downloaden and
// &Overzichten.
const QStringList balkGewoon = {"&Bestand", "Be&werken", "Be&heer", "&Administratie", "&Exporteren", "&Inrichten",
                                "&Venster", "I&nfo"};
const QStringList balkOverzichten = {"&Bestand",   "Be&werken",    "Be&heer",  "&Administratie", "&Exporteren",
                                     "&Inrichten", "&Overzichten", "&Venster", "I&nfo"};
const QStringList balkBeide = {"&Bestand",   "Be&werken",    "Be&heer",  "&Administratie", "&Exporteren", "&Downloaden",
                               "&Inrichten", "&Overzichten", "&Venster", "I&nfo"};

// One installation case: the first six fields go into Init before loading, and the remaining four
// are what the window must show afterwards.
struct Installatiesoort {
    const char* naam;
    bool server;
    // Compared with 1 in the cases below: value 2 gets the same menus as value 0.
    int accountant;
    bool overzicht1;
    bool overzicht2;
    bool verder;
    QStringList balk;
    QStringList importeren;
    QStringList administratie;
    const char* titel;
};

// gtest prints the parameter with this in failure messages, so only the case name appears.
void PrintTo(const Installatiesoort& soort, std::ostream* uit)
{
    *uit << soort.naam;
}

class MenuPerInstallatie : public HoofdTest, public ::testing::WithParamInterface<Installatiesoort> {};

}  // namespace

// Loading and then what start-up does to the loaded window, per kind of
// installation.
TEST_P(MenuPerInstallatie, ToontDeMenusVanDieInstallatie)
{
    // Everything is set before loading the window; the server flag goes into both
    // Init::Server_Installatie and the installation settings.
    const Installatiesoort& soort = GetParam();
    Init::Server_Installatie = soort.server;
    Init::Installatie_Instellingen.Server_Installatie = soort.server;
    Init::Installatie_Instellingen.Accountant_Variant = soort.accountant;
    Init::Installatie_Instellingen.Overzicht_Variant_1 = soort.overzicht1;
    Init::Installatie_Instellingen.Overzicht_Variant_2 = soort.overzicht2;
    Init::Installatie_Instellingen.Verdere_Accountant_Variant = soort.verder;

    MDIHoofd* hoofd = hoofdLaden();
    ASSERT_NE(hoofd, nullptr);
    // Applies the installation to the loaded window; in the VerdereAccountantVariant case this is
    // also where the installation turns into a server installation.
    Init::Hoofdscherm_Inrichten(hoofd);

    EXPECT_EQ(menubalk(hoofd), soort.balk);
    EXPECT_EQ(zichtbareNamen(hoofd->Submenu("mnuImport")), soort.importeren);
    EXPECT_EQ(zichtbareNamen(hoofd->Submenu("mnuAdministratie")), soort.administratie);
    EXPECT_EQ(Init::Programma_Titel, QString::fromLatin1(soort.titel));

    // The same in every installation.
    EXPECT_EQ(zichtbareNamen(hoofd->Submenu("mnuExporteren")),
              (QStringList{"mnuVerkoopboekExport", "mnuInkoopboekExport", "mnuKasboekExport", "mnuStreepExport2",
                           "mnuBankboekExport", "mnuGiroboekExport"}));
    EXPECT_TRUE(hoofd->Menu("mnuDagboeknummer")->isVisible());
    EXPECT_TRUE(hoofd->Menu("mnuDagboeknummers")->isVisible());
    // These items are hidden in every case, whatever the installation.
    for (const char* nooit : {"mnuInstellingen", "mnuBestandStreep1", "mnuPrinter", "mnuAfdrukken", "mnuGlobe",
                              "mnuBestandStreep4", "mnuStreepExport", "mnuDebiteurenExport", "mnuCrediteurenExport",
                              "mnuStreepExport3", "mnuAuditfile", "mnuExcel", "mnuExcelVerkoop"})
        EXPECT_FALSE(hoofd->Menu(nooit)->isVisible()) << nooit;
    // In every installation the exit item names the product and the year
    // without Client or Server.
    EXPECT_EQ(hoofd->Menu("mnuAfsluiten")->text(), "&Afsluiten Tallo Account 2018");
    // Checks the access keys of the whole tree, starting from the bar and recursing into every
    // submenu.
    EXPECT_EQ(toegangsfouten(hoofd->menuBar()->actions(), QStringLiteral("menubalk")), QStringList());
}

// Downloaden shows only with accountant variant 1 on a server; Overzichten shows with accountant
// variant 1 or either overview variant. The last argument names each case after naam, giving names
// such as .../Client.
INSTANTIATE_TEST_SUITE_P(
    Installaties, MenuPerInstallatie,
    ::testing::Values(
        Installatiesoort{"Client", false, 0, false, false, false, balkGewoon, importClient, administratieVol,
                         "Tallo Account Client 2018"},
        Installatiesoort{"Server", true, 0, false, false, false, balkGewoon, importServer, administratieVol,
                         "Tallo Account Server 2018"},
        Installatiesoort{"AccountantClient", false, 1, false, false, false, balkOverzichten, importClient,
                         administratieVol, "Tallo Account Client 2018"},
        Installatiesoort{"AccountantServer", true, 1, false, false, false, balkBeide, importServer, administratieVol,
                         "Tallo Account Server 2018"},
        // Only the first accountant variant is "the" accountant variant.
        Installatiesoort{"AndereAccountantVariant", true, 2, false, false, false, balkGewoon, importServer,
                         administratieVol, "Tallo Account Server 2018"},
        Installatiesoort{"OverzichtVariant1", false, 0, true, false, false, balkOverzichten, importClient,
                         administratieVol, "Tallo Account Client 2018"},
        Installatiesoort{"OverzichtVariant2Server", true, 0, false, true, false, balkOverzichten, importServer,
                         administratieVol, "Tallo Account Server 2018"},
        // Start-up makes it a server installation only after loading: the
        // journal imports stay hidden, the title says Server.
        Installatiesoort{"VerdereAccountantVariant", false, 0, false, false, true, balkGewoon, importClient,
                         administratieZonderAangifte, "Tallo Account Server 2018"}),
    [](const ::testing::TestParamInfo<Installatiesoort>& info) { return std::string(info.param.naam); });

using MenuBoom = HoofdTest;

// The whole tree as the user sees it after start-up, in the accountant's
// server installation, which shows every menu.
TEST_F(MenuBoom, BijschriftenNaOpstarten)
{
    // Sets only Init::Server_Installatie and the accountant variant, which is enough for the bar
    // with both Downloaden and Overzichten.
    Init::Installatie_Instellingen.Accountant_Variant = 1;
    Init::Server_Installatie = true;
    MDIHoofd* hoofd = hoofdLaden();
    Init::Hoofdscherm_Inrichten(hoofd);

    EXPECT_EQ(zichtbareBijschriften(hoofd->Submenu("mnuBestand")),
              (QStringList{"B&TW-Code", "&Grootboekrekening", "&Standaardwaarden", "-", "A&dministraties",
                           "Administratie se&lecteren", "&Importeren", "-", "&Huidige administratie leeg maken...",
                           "Gegevens &verwijderen...", "-", "&Backup maken", "&Afsluiten Tallo Account 2018"}));
    // Separators stand between the groups, and each bank keeps its own group.
    EXPECT_EQ(zichtbareBijschriften(hoofd->Submenu("mnuImport")),
              (QStringList{"&Verkoopboek",
                           "&Inkoopboek",
                           "&Kasboek",
                           "-",
                           "&Bankboek",
                           "&Giroboek",
                           "-",
                           "&Debiteuren",
                           "&Crediteuren",
                           "Gr&ootboekrekening",
                           "-",
                           "ING Bank (&Electronic Banking)",
                           "ING Bank (In&ternet Bankieren)",
                           "I&NG Bank (MT940 / CSV)",
                           "-",
                           "&ABN Amro (BankStation International)",
                           "ABN Amro (&MT940)",
                           "-",
                           "&Rabobank (Vaste ASCII / CSV)",
                           "-",
                           "Postbank Girotel &Zakelijk (ASCII)",
                           "&Postbank  (MT940)",
                           "-",
                           "Van &Lanschot (MT940)",
                           "-",
                           "&Fortis Bank (MT940)",
                           "Fortis Bank (Mone&y Manager SWIFT MT940)",
                           "-",
                           "&SNS (MT940 / CSV)"}));
    EXPECT_EQ(zichtbareBijschriften(hoofd->Submenu("mnuBewerken")), (QStringList{"K&nippen", "&Plakken", "&Kopieren"}));
    EXPECT_EQ(zichtbareBijschriften(hoofd->Submenu("mnuBeheer")),
              (QStringList{"D&ebiteuren", "&Crediteuren", "-", "&Omschrijvingen Bank/Giro", "&Dagboeknummers"}));
    EXPECT_EQ(zichtbareBijschriften(hoofd->Submenu("mnuAdministratie")),
              (QStringList{"&Verkoopboek", "&Inkoopboek", "&Kasboek", "-", "&Bankboek", "&Giroboek", "-", "BTW-&Aangifte"}));
    EXPECT_EQ(zichtbareBijschriften(hoofd->Submenu("mnuExporteren")),
              (QStringList{"&Verkoopboek", "&Inkoopboek", "&Kasboek", "-", "&Bankboek", "&Giroboek"}));
    EXPECT_EQ(zichtbareBijschriften(hoofd->Submenu("mnuDownloaden")),
              (QStringList{"&Bestanden door klant klaargezet"}));
    EXPECT_EQ(zichtbareBijschriften(hoofd->Submenu("mnuInrichten")),
              (QStringList{"&1. Maak administratie aan...", "&2. Selecteer administratie...",
                           "&3. Wijzig BTW-Codes...", "&4. Importeer Rekenschema...", "&5. Importeer Debiteuren...",
                           "&6. Importeer Crediteuren...", "&7. Stel Standaardwaarden in...",
                           "&8. Stel rekening debiteuren in...", "&9. Stel rekening crediteuren in...",
                           "1&0. Wijzig dagboeknummers..."}));
    EXPECT_EQ(zichtbareBijschriften(hoofd->Submenu("mnuOverzicht")),
              (QStringList{"&Grootboek", "&Debiteuren", "&Crediteuren"}));
    EXPECT_EQ(zichtbareBijschriften(hoofd->Submenu("mnuOvzKosten")), (QStringList{"&Totaal", "&Detail"}));
    EXPECT_EQ(zichtbareBijschriften(hoofd->Submenu("mnuDebiteurenOvz")),
              (QStringList{"&Overzicht", "O&penstaande posten"}));
    EXPECT_EQ(zichtbareBijschriften(hoofd->Submenu("mnuCrediteurenOvz")),
              (QStringList{"&Overzicht", "O&penstaande posten"}));
    EXPECT_EQ(zichtbareBijschriften(hoofd->Submenu("mnuWindow")),
              (QStringList{"&Naast elkaar", "&Boven elkaar", "&Trapsgewijs", "&Pictogrammen schikken"}));
    EXPECT_EQ(zichtbareBijschriften(hoofd->Submenu("mnuInfoHead")), (QStringList{"&Info"}));
}

TEST_F(MenuBoom, SneltoetsenEnVerborgenItems)
{
    // Not followed by Hoofdscherm_Inrichten, so shortcuts and captions are checked as loading
    // leaves them, including items that start-up hides.
    MDIHoofd* hoofd = hoofdLaden();
    EXPECT_EQ(hoofd->Menu("mnuKnippen")->shortcut(), QKeySequence(QStringLiteral("Ctrl+X")));
    EXPECT_EQ(hoofd->Menu("mnuPlakken")->shortcut(), QKeySequence(QStringLiteral("Ctrl+V")));
    EXPECT_EQ(hoofd->Menu("mnuKopieren")->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_EQ(hoofd->Menu("mnuAfdrukken")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));

    EXPECT_EQ(hoofd->Menu("mnuGlobe")->text(), "&Bestand geschikt maken voor  Exact Globe...");
    EXPECT_EQ(hoofd->Menu("mnuPrinter")->text(), "&Printerinstellingen...");
    EXPECT_EQ(hoofd->Menu("mnuInstellingen")->text(), "&Instellingen");
    EXPECT_EQ(hoofd->Menu("mnuAuditfile")->text(), "&Auditfile");
    EXPECT_EQ(hoofd->Menu("mnuExcel")->text(), "&Excel Giro");
    EXPECT_EQ(hoofd->Menu("mnuExcelVerkoop")->text(), "&Excel Verkoop");

    // Only mnuGlobe is disabled: shown, every other item can be chosen.
    for (QAction* actie : hoofd->findChildren<QAction*>()) {
        if (!actie->objectName().startsWith(QStringLiteral("mnu")))
            continue;
        actie->setVisible(true);
        EXPECT_EQ(actie->isEnabled(), actie->objectName() != QStringLiteral("mnuGlobe"))
            << actie->objectName().toStdString();
    }
}

// Start-up finds menus and items by name: menus first as QMenu, then every
// item (separators too) as QAction.
TEST_F(MenuBoom, ElkItemIsTeVindenOpNaam)
{
    MDIHoofd* hoofd = hoofdLaden();
    for (const char* menu : {"mnuBestand", "mnuImport", "mnuBewerken", "mnuBeheer", "mnuAdministratie", "mnuExporteren",
                             "mnuDownloaden", "mnuInrichten", "mnuOverzicht", "mnuOvzKosten", "mnuDebiteurenOvz",
                             "mnuCrediteurenOvz", "mnuWindow", "mnuInfoHead"}) {
        // findChild must find the same QMenu as Submenu, and Menu returns that menu's menuAction.
        EXPECT_EQ(hoofd->findChild<QMenu*>(menu), hoofd->Submenu(menu)) << menu;
        ASSERT_NE(hoofd->Submenu(menu), nullptr) << menu;
        EXPECT_EQ(hoofd->Menu(menu), hoofd->Submenu(menu)->menuAction()) << menu;
    }
    for (const char* item : {"mnuInstellingenStreep", "mnuBestandStreep2", "mnuBestandStreep3", "mnuImportStreep9",
                             "mnuBeheerStreep", "mnuAfsluiten", "mnuSNS_MT940", "mnuBestanden_Klant", "mnuWArrange",
                             "mnuCrediteurenOpenstaand", "mnuInfo"}) {
        // Plain items and separators are found as QAction through Menu, the same object findChild
        // returns.
        EXPECT_EQ(hoofd->findChild<QAction*>(item), hoofd->Menu(item)) << item;
        ASSERT_NE(hoofd->Menu(item), nullptr) << item;
    }
    EXPECT_TRUE(hoofd->Menu("mnuBestandStreep2")->isSeparator());
    // An unknown name gives nullptr rather than failing.
    EXPECT_EQ(hoofd->Menu("mnuBestaatNiet"), nullptr);
}
