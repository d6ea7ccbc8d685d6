#include "shell/MDIHoofd.h"

#include "shell/Opdrachten.h"
#include "platform/Klembord.h"

#include "core/Init.h"
#include "core/Programma.h"
#include "core/Teksten.h"
#include "platform/GebruikersInstellingen.h"
#include "platform/LopendWerk.h"
#include "platform/Melding.h"
#include "platform/Schermruimte.h"
#include "platform/Vensters.h"
#include "shell/Statusbalk.h"
#include "shell/frmSplash.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QThread>
#include <QWindow>

#include <algorithm>

namespace {
const bool geregistreerd = Vensters::Registreren(QStringLiteral("MDIHoofd"), [] { return new MDIHoofd; });

// The client area's picture: 460 x 460 pixels of light grey lines on white,
// tiled over the area.
QPixmap achtergrondTekenen()
{
    constexpr int maat = 460;
    constexpr int stap = 46;
    QPixmap beeld(maat, maat);
    beeld.fill(Qt::white);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(236, 236, 236), 1));
    for (int x = -maat; x <= maat; x += stap) {
        p.drawLine(x, 0, x + maat, maat);
        p.drawLine(x + maat, 0, x, maat);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(243, 243, 243));
    for (int x = 0; x <= maat; x += stap) {
        for (int y = stap / 2; y <= maat; y += stap)
            p.drawRect(x - 3, y - 3, 6, 6);
    }
    return beeld;
}

// The windows that an arrangement places: shown and not minimised, the
// topmost first. A maximised window is brought back to its normal size.
QList<QMdiSubWindow*> teSchikken(QMdiArea* werkvlak)
{
    QList<QMdiSubWindow*> lijst;
    const QList<QMdiSubWindow*> stapel = werkvlak->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stapel.crbegin(); it != stapel.crend(); ++it) {
        QMdiSubWindow* venster = *it;
        if (!venster->isVisible() || venster->isMinimized())
            continue;
        if (venster->isMaximized())
            venster->showNormal();
        lijst.append(venster);
    }
    return lijst;
}

// The part of the area above the row of minimised windows.
QRect vrijeRuimte(QMdiArea* werkvlak)
{
    QRect ruimte = werkvlak->viewport()->rect();
    int pictogrammen = 0;
    for (QMdiSubWindow* venster : werkvlak->subWindowList()) {
        if (venster->isVisible() && venster->isMinimized())
            pictogrammen = std::max(pictogrammen, venster->height());
    }
    ruimte.setBottom(ruimte.bottom() - pictogrammen);
    return ruimte;
}

// Splits a length over n windows; the last takes what the division leaves.
QList<QPair<int, int>> verdelen(int begin, int lengte, int aantal)
{
    QList<QPair<int, int>> delen;
    const int deel = lengte / aantal;
    for (int i = 0; i < aantal; ++i)
        delen.append({begin + i * deel, i == aantal - 1 ? lengte - i * deel : deel});
    return delen;
}

}  // namespace

MDIHoofd::MDIHoofd() : werkvlak_(new QMdiArea(this)), StatusBar1(new Statusbalk(this))
{
    werkvlak_->setObjectName(QStringLiteral("werkvlak"));
    setCentralWidget(werkvlak_);
    setStatusBar(StatusBar1);
    menuBar()->setNativeMenuBar(false);
    menusMaken();
    Opdrachten::Koppelen(this);
    // A child window larger than the area can be scrolled into view.
    werkvlak_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    werkvlak_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A window brought forward over a maximised one comes in front at its
    // own size; the maximised one stays as the user left it. (Maximised in
    // its turn, the window behind would be restored, refresh itself for its
    // new size and take the focus and the front back.)
    werkvlak_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    Schermruimte::Bewaken();
    Plaats_Herstellen();

    connect(qApp, &QGuiApplication::focusWindowChanged, this, &MDIHoofd::focusVensterGewijzigd);
    laden();
}

// ---------------------------------------------------------------------------
// The menu tree. Every menu and item has an access key ("&" before its
// letter), no two alike within one menu. Captions that start-up replaces by
// UI texts carry the same text here; start-up keeps their letter.

QMenu* MDIHoofd::hoofdmenu(const char* naam, const QString& bijschrift)
{
    auto* menu = new QMenu(bijschrift, this);
    menu->setObjectName(QLatin1String(naam));
    menu->menuAction()->setObjectName(QLatin1String(naam));
    menuBar()->addMenu(menu);
    menus_.insert(QLatin1String(naam), menu);
    return menu;
}

QMenu* MDIHoofd::submenu(QMenu* ouder, const char* naam, const QString& bijschrift)
{
    auto* menu = new QMenu(bijschrift, ouder);
    menu->setObjectName(QLatin1String(naam));
    menu->menuAction()->setObjectName(QLatin1String(naam));
    ouder->addMenu(menu);
    menus_.insert(QLatin1String(naam), menu);
    return menu;
}

QAction* MDIHoofd::item(QMenu* menu, const char* naam, const QString& bijschrift, bool zichtbaar)
{
    auto* actie = new QAction(bijschrift, menu);
    actie->setObjectName(QLatin1String(naam));
    actie->setVisible(zichtbaar);
    menu->addAction(actie);
    acties_.insert(QLatin1String(naam), actie);
    return actie;
}

QAction* MDIHoofd::streep(QMenu* menu, const char* naam, bool zichtbaar)
{
    QAction* actie = menu->addSeparator();
    actie->setObjectName(QLatin1String(naam));
    actie->setVisible(zichtbaar);
    acties_.insert(QLatin1String(naam), actie);
    return actie;
}

void MDIHoofd::menusMaken()
{
    const bool nooit = false;
    auto s = [](const char* tekst) { return QString::fromUtf8(tekst); };

    QMenu* bestand = hoofdmenu("mnuBestand", s("&Bestand"));
    item(bestand, "mnuInstellingen", s("&Instellingen"), nooit);
    item(bestand, "mnuBTWCode", s("B&TW-Code"));
    item(bestand, "mnuGrootboekrekening", s("&Grootboekrekening"));
    item(bestand, "mnuStandaard", s("&Standaardwaarden"));
    streep(bestand, "mnuInstellingenStreep");
    item(bestand, "mnuKlant", s("A&dministraties"));
    item(bestand, "mnuKlantWijzigen", s("Administratie se&lecteren"));
    streep(bestand, "mnuBestandStreep1", nooit);
    QMenu* importeren = submenu(bestand, "mnuImport", s("&Importeren"));
    item(bestand, "mnuPrinter", s("&Printerinstellingen..."), nooit);
    item(bestand, "mnuAfdrukken", s("&Afdrukken"), nooit)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    streep(bestand, "mnuBestandStreep2");
    item(bestand, "mnuGlobe", s("&Bestand geschikt maken voor  Exact Globe..."), nooit)->setEnabled(false);
    streep(bestand, "mnuBestandStreep4", nooit);
    item(bestand, "mnuBestandSchonen", s("&Huidige administratie leeg maken..."));
    item(bestand, "mnuVerwijder", s("Gegevens &verwijderen..."));
    streep(bestand, "mnuBestandStreep3");
    item(bestand, "mnuBackup", s("&Backup maken"));
    item(bestand, "mnuAfsluiten",
         Teksten::Tekst_Afsluiten.isEmpty() ? s("&Afsluiten") : QLatin1Char('&') + Teksten::Tekst_Afsluiten);

    item(importeren, "mnuImportVerkoopboek", s("&Verkoopboek"));
    item(importeren, "mnuImportInkoopboek", s("&Inkoopboek"));
    item(importeren, "mnuImporterenKasboek", s("&Kasboek"));
    streep(importeren, "mnuImportStreep3");
    item(importeren, "mnuImporterenBankboek", s("&Bankboek"));
    item(importeren, "mnuImporterenGiroboek", s("&Giroboek"));
    streep(importeren, "mnuImportStreep2");
    item(importeren, "mnuDebiteurenImport", s("&Debiteuren"));
    item(importeren, "mnuCrediteurenImport", s("&Crediteuren"));
    item(importeren, "mnuGrootboekImport", s("Gr&ootboekrekening"));
    streep(importeren, "mnuImportStreep");
    item(importeren, "mnuINGBankMut", s("ING Bank (&Electronic Banking)"));
    item(importeren, "mnuIngBankSparen", s("ING Bank (In&ternet Bankieren)"));
    item(importeren, "mnuINGBank_MT940", s("I&NG Bank (MT940 / CSV)"));
    streep(importeren, "mnuImportStreep4");
    item(importeren, "mnuABNAmroMut", s("&ABN Amro (BankStation International)"));
    item(importeren, "mnuABNAmroMT940", s("ABN Amro (&MT940)"));
    streep(importeren, "mnuImportStreep5");
    item(importeren, "mnuRabobankMut", s("&Rabobank (Vaste ASCII / CSV)"));
    streep(importeren, "mnuImportStreep6");
    item(importeren, "mnuPostbankMut", s("Postbank Girotel &Zakelijk (ASCII)"));
    item(importeren, "mnuPostbank_MT940", s("&Postbank  (MT940)"));
    streep(importeren, "mnuImportStreep7");
    item(importeren, "mnuLanschotMut", s("Van &Lanschot (MT940)"));
    streep(importeren, "mnuImportStreep8");
    item(importeren, "mnuFortis", s("&Fortis Bank (MT940)"));
    item(importeren, "mnuFortisMoneyManager", s("Fortis Bank (Mone&y Manager SWIFT MT940)"));
    streep(importeren, "mnuImportStreep9");
    item(importeren, "mnuSNS_MT940", s("&SNS (MT940 / CSV)"));

    QMenu* bewerken = hoofdmenu("mnuBewerken", s("Be&werken"));
    item(bewerken, "mnuKnippen", s("K&nippen"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    item(bewerken, "mnuPlakken", s("&Plakken"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    item(bewerken, "mnuKopieren", s("&Kopieren"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));

    QMenu* beheer = hoofdmenu("mnuBeheer", s("Be&heer"));
    item(beheer, "mnuDebiteuren", s("D&ebiteuren"));
    item(beheer, "mnuCrediteuren", s("&Crediteuren"));
    streep(beheer, "mnuBeheerStreep");
    item(beheer, "mnuOmschrijvingBank", s("&Omschrijvingen Bank/Giro"));
    item(beheer, "mnuDagboeknummer", s("&Dagboeknummers"));

    QMenu* administratie = hoofdmenu("mnuAdministratie", s("&Administratie"));
    item(administratie, "mnuVerkoopboek", s("&Verkoopboek"));
    item(administratie, "mnuInkoopboek", s("&Inkoopboek"));
    item(administratie, "mnuKasboek", s("&Kasboek"));
    streep(administratie, "mnuAdministratieStreep2");
    item(administratie, "mnuBankboek", s("&Bankboek"));
    item(administratie, "mnuGiroboek", s("&Giroboek"));
    streep(administratie, "mnuAdministratieStreep");
    item(administratie, "mnuBTWAangifte", s("BTW-&Aangifte"));

    QMenu* exporteren = hoofdmenu("mnuExporteren", s("&Exporteren"));
    item(exporteren, "mnuVerkoopboekExport", s("&Verkoopboek"));
    item(exporteren, "mnuInkoopboekExport", s("&Inkoopboek"));
    item(exporteren, "mnuKasboekExport", s("&Kasboek"));
    streep(exporteren, "mnuStreepExport2");
    item(exporteren, "mnuBankboekExport", s("&Bankboek"));
    item(exporteren, "mnuGiroboekExport", s("&Giroboek"));
    streep(exporteren, "mnuStreepExport", nooit);
    item(exporteren, "mnuDebiteurenExport", s("&Debiteuren"), nooit);
    item(exporteren, "mnuCrediteurenExport", s("&Crediteuren"), nooit);
    streep(exporteren, "mnuStreepExport3", nooit);
    item(exporteren, "mnuAuditfile", s("&Auditfile"), nooit);
    item(exporteren, "mnuExcel", s("&Excel Giro"), nooit);
    item(exporteren, "mnuExcelVerkoop", s("&Excel Verkoop"), nooit);

    QMenu* downloaden = hoofdmenu("mnuDownloaden", s("&Downloaden"));
    item(downloaden, "mnuBestanden_Klant", s("&Bestanden door klant klaargezet"));

    QMenu* inrichten = hoofdmenu("mnuInrichten", s("&Inrichten"));
    item(inrichten, "mnuAdministratieNew", s("&1. Maak administratie aan..."));
    item(inrichten, "mnuAdministratieSelecteer", s("&2. Selecteer administratie..."));
    item(inrichten, "mnuBTWCodeWijzigen", s("&3. Wijzig BTW-Codes..."));
    item(inrichten, "mnuImportRekenschema", s("&4. Importeer Rekenschema..."));
    item(inrichten, "mnuImportDebiteuren", s("&5. Importeer Debiteuren..."));
    item(inrichten, "mnuImportCrediteuren", s("&6. Importeer Crediteuren..."));
    item(inrichten, "mnuStandaardWaarden", s("&7. Stel Standaardwaarden in..."));
    item(inrichten, "mnuDebiteurenGrootboek", s("&8. Stel rekening debiteuren in..."));
    item(inrichten, "mnuCrediteurenGrootboek", s("&9. Stel rekening crediteuren in..."));
    item(inrichten, "mnuDagboeknummers", s("1&0. Wijzig dagboeknummers..."));

    QMenu* overzichten = hoofdmenu("mnuOverzicht", s("&Overzichten"));
    QMenu* kosten = submenu(overzichten, "mnuOvzKosten", s("&Grootboek"));
    item(kosten, "mnuOvzKostenTotaal", s("&Totaal"));
    item(kosten, "mnuOvzKostenDetail", s("&Detail"));
    QMenu* debiteuren = submenu(overzichten, "mnuDebiteurenOvz", s("&Debiteuren"));
    item(debiteuren, "mnuOvzDebiteuren", s("&Overzicht"));
    item(debiteuren, "mnuDebiteurenOpenstaand", s("O&penstaande posten"));
    QMenu* crediteuren = submenu(overzichten, "mnuCrediteurenOvz", s("&Crediteuren"));
    item(crediteuren, "mnuOvzCrediteuren", s("&Overzicht"));
    item(crediteuren, "mnuCrediteurenOpenstaand", s("O&penstaande posten"));

    QMenu* venster = hoofdmenu("mnuWindow", s("&Venster"));
    item(venster, "mnuWNaast", s("&Naast elkaar"));
    item(venster, "mnuWTile", s("&Boven elkaar"));
    item(venster, "mnuWCascade", s("&Trapsgewijs"));
    item(venster, "mnuWArrange", s("&Pictogrammen schikken"));
    connect(venster, &QMenu::aboutToShow, this, &MDIHoofd::vensterlijstBijwerken);

    QMenu* info = hoofdmenu("mnuInfoHead", s("I&nfo"));
    item(info, "mnuInfo", s("&Info"));

    // The commands of this window; the other items get theirs from the
    // parts of the program that they open.
    const std::pair<const char*, void (MDIHoofd::*)()> opdrachten[] = {
        {"mnuKnippen", &MDIHoofd::mnuKnippen_Click},   {"mnuKopieren", &MDIHoofd::mnuKopieren_Click},
        {"mnuPlakken", &MDIHoofd::mnuPlakken_Click},   {"mnuWCascade", &MDIHoofd::mnuWCascade_Click},
        {"mnuWTile", &MDIHoofd::mnuWTile_Click},       {"mnuWNaast", &MDIHoofd::mnuWNaast_Click},
        {"mnuWArrange", &MDIHoofd::mnuWArrange_Click}, {"mnuPrinter", &MDIHoofd::mnuPrinter_Click},
        {"mnuAfsluiten", &MDIHoofd::mnuAfsluiten_Click}, {"mnuInfo", &MDIHoofd::mnuInfo_Click},
    };
    for (const auto& [naam, opdracht] : opdrachten)
        connect(Menu(QLatin1String(naam)), &QAction::triggered, this, opdracht);
}

QAction* MDIHoofd::Menu(const QString& naam) const
{
    if (QAction* actie = acties_.value(naam))
        return actie;
    if (QMenu* menu = menus_.value(naam))
        return menu->menuAction();
    return nullptr;
}

QMenu* MDIHoofd::Submenu(const QString& naam) const
{
    return menus_.value(naam);
}

QLabel* MDIHoofd::Paneel(int nummer) const
{
    return StatusBar1->Paneel(nummer);
}

void MDIHoofd::zichtbaar(const char* naam, bool waarde)
{
    if (QAction* actie = Menu(QLatin1String(naam)))
        actie->setVisible(waarde);
}

// ---------------------------------------------------------------------------
// Loading: runs once, when start-up first asks for the window.

void MDIHoofd::laden()
{
    for (const char* naam : {"mnuBankboek", "mnuBankboekExport", "mnuGiroboek", "mnuGiroboekExport",
                             "mnuAdministratieStreep2", "mnuStreepExport2", "mnuINGBankMut", "mnuIngBankSparen",
                             "mnuABNAmroMut", "mnuRabobankMut", "mnuPostbankMut", "mnuImportStreep"})
        zichtbaar(naam, true);

    // The journal imports belong to the server installation as it stands
    // now; start-up may make it one later, which they do not follow.
    for (const char* naam : {"mnuImportStreep2", "mnuImportStreep3", "mnuImportInkoopboek", "mnuImportVerkoopboek",
                             "mnuImporterenKasboek", "mnuImporterenBankboek", "mnuImporterenGiroboek"})
        zichtbaar(naam, Init::Server_Installatie);

    zichtbaar("mnuDagboeknummer", true);
    zichtbaar("mnuDagboeknummers", true);

    const Installatie& installatie = Init::Installatie_Instellingen;
    zichtbaar("mnuOverzicht",
              installatie.Accountant() || installatie.Overzicht_Variant_1 || installatie.Overzicht_Variant_2);
    zichtbaar("mnuDownloaden", installatie.Accountant() && Init::Server_Installatie);

    zichtbaar("mnuBestandStreep4", false);
    zichtbaar("mnuGlobe", false);

    setWindowTitle(Init::Hoofdscherm_Bijschrift());

    werkvlak_->setBackground(Qt::white);
    werkvlak_->setBackground(QBrush(achtergrondTekenen()));

    splashTonen();
}

void MDIHoofd::splashTonen()
{
    auto* splash = qobject_cast<frmSplash*>(Vensters::Laden(QStringLiteral("frmSplash")));
    if (!splash)
        return;
    splash->Tonen();
    // The picture stays while the program waits; no event is handled
    // meanwhile, so nothing else happens on the screen.
    QThread::msleep(static_cast<unsigned long>(frmSplash::Wachttijd()));
    Vensters::Ontladen(splash);
}

void MDIHoofd::Bijschrift_Zetten()
{
    try {
        setWindowTitle(Init::Hoofdscherm_Bijschrift());
    } catch (const DatabaseFout&) {
        // The name of the administration cannot be read now: the caption
        // keeps what it had.
    }
}

void MDIHoofd::focusVensterGewijzigd(QWindow* venster)
{
    // The caption is set again when the main window is activated from
    // another form of the program, or for the first time; not when the user
    // comes back from a message box or from another program.
    const bool vanFormulier = vorigeWasFormulier_;
    vorigeWasFormulier_ = false;
    if (venster) {
        const QWidgetList vensters = QApplication::topLevelWidgets();
        const auto gevonden = std::find_if(vensters.cbegin(), vensters.cend(),
                                           [venster](QWidget* w) { return w->windowHandle() == venster; });
        vorigeWasFormulier_ = gevonden != vensters.cend() && Vensters::Geregistreerd((*gevonden)->objectName());
    }
    if (!venster || venster != windowHandle())
        return;
    if (eerderGeactiveerd_ && !vanFormulier)
        return;
    eerderGeactiveerd_ = true;
    Bijschrift_Zetten();
}

// ---------------------------------------------------------------------------
// Closing: the questions of the open forms first, then the exit question;
// nothing closes before the program ends.

void MDIHoofd::closeEvent(QCloseEvent* event)
{
    if (Programma::Beeindigd()) {
        event->accept();
        return;
    }
    event->ignore();
    // Shown without waiting over work under way, it takes its answer there.
    if (afsluitvraagOpen_)
        return;
    // A form whose user keeps his changes (Annuleren) keeps the program
    // open; after a No below every window is as it was.
    if (!Programma::Einde_Vragen())
        return;
    QString vraag = QStringLiteral("Wilt u ") + Init::Programma_Titel + QStringLiteral(" verlaten ?");
    // Over work under way the question names it and does not hold it: the
    // work goes on until the answer comes. Yes stops it, and the program
    // ends once it has returned; No lets it go on.
    const bool zonderWachten = LopendWerk::Tussendoor();
    if (LopendWerk::Bezig())
        vraag = LopendWerk::Omschrijving() +
                QStringLiteral(" is nog bezig. Als u het programma verlaat, wordt het eerst beëindigd.\r\n") + vraag;
    afsluitvraagOpen_ = true;
    const QPointer<MDIHoofd> zelf(this);
    Melding::Vragen(vraag, Melding::Stijl::Informatie, Melding::Knoppen::JaNee, Init::Programma_Titel, this,
                    [zelf, zonderWachten](Melding::Antwoord antwoord) {
                        if (!zelf)
                            return;
                        zelf->afsluitvraagOpen_ = false;
                        // A form changed while the question was open asks
                        // its own question as well.
                        if (antwoord != Melding::Antwoord::Ja || (zonderWachten && !Programma::Einde_Vragen()))
                            return;
                        zelf->Plaats_Bewaren();
                        Programma::Beeindigen();
                    });
    event->setAccepted(Programma::Beeindigd());
}

// ---------------------------------------------------------------------------
// Size, place and maximised state, kept per user across runs.

namespace {
const QString Sectie_Plaats = QStringLiteral("MDIHoofd");
const QString Sleutel_Plaats = QStringLiteral("Venster");
}  // namespace

void MDIHoofd::Plaats_Herstellen()
{
    const QByteArray bewaard =
        QByteArray::fromBase64(GebruikersInstellingen::Lezen(Sectie_Plaats, Sleutel_Plaats).toLatin1());
    // Qt moves a kept place that lies off the present screens back onto one.
    if (!bewaard.isEmpty() && restoreGeometry(bewaard))
        return;
    // The first run: the whole screen, for a program that shows journals.
    if (QScreen* scherm = QGuiApplication::primaryScreen())
        setGeometry(scherm->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
}

void MDIHoofd::Plaats_Bewaren()
{
    GebruikersInstellingen::Schrijven(Sectie_Plaats, Sleutel_Plaats, QString::fromLatin1(saveGeometry().toBase64()));
}

void MDIHoofd::mnuAfsluiten_Click()
{
    Programma::Hoofdscherm_Sluiten();
}

// ---------------------------------------------------------------------------
// Bewerken.

QWidget* MDIHoofd::actieveBesturing() const
{
    QMdiSubWindow* kind = werkvlak_->currentSubWindow();
    if (!kind || !kind->widget())
        return nullptr;
    QWidget* inhoud = kind->widget();
    QWidget* focus = QApplication::focusWidget();
    if (focus && inhoud->isAncestorOf(focus))
        return focus;
    return inhoud->focusWidget();
}

void MDIHoofd::mnuKnippen_Click()
{
    Klembord::Knippen(actieveBesturing());
}

void MDIHoofd::mnuKopieren_Click()
{
    Klembord::Kopieren(actieveBesturing());
}

void MDIHoofd::mnuPlakken_Click()
{
    Klembord::Plakken(actieveBesturing());
}

// ---------------------------------------------------------------------------
// Venster.

void MDIHoofd::mnuWCascade_Click()
{
    werkvlak_->cascadeSubWindows();
}

void MDIHoofd::mnuWTile_Click()
{
    // One above the other, each the full width of the area.
    const QList<QMdiSubWindow*> vensters = teSchikken(werkvlak_);
    if (vensters.isEmpty())
        return;
    const QRect ruimte = vrijeRuimte(werkvlak_);
    const auto delen = verdelen(ruimte.top(), ruimte.height(), vensters.size());
    for (int i = 0; i < vensters.size(); ++i)
        vensters[i]->setGeometry(ruimte.left(), delen[i].first, ruimte.width(), delen[i].second);
}

void MDIHoofd::mnuWNaast_Click()
{
    // Side by side, each the full height of the area.
    const QList<QMdiSubWindow*> vensters = teSchikken(werkvlak_);
    if (vensters.isEmpty())
        return;
    const QRect ruimte = vrijeRuimte(werkvlak_);
    const auto delen = verdelen(ruimte.left(), ruimte.width(), vensters.size());
    for (int i = 0; i < vensters.size(); ++i)
        vensters[i]->setGeometry(delen[i].first, ruimte.top(), delen[i].second, ruimte.height());
}

void MDIHoofd::mnuWArrange_Click()
{
    // The minimised windows in rows along the bottom, from left to right.
    const QRect ruimte = werkvlak_->viewport()->rect();
    int x = ruimte.left();
    int onderkant = ruimte.bottom() + 1;
    int rijhoogte = 0;
    for (QMdiSubWindow* venster : werkvlak_->subWindowList(QMdiArea::CreationOrder)) {
        if (!venster->isVisible() || !venster->isMinimized())
            continue;
        const QSize maat = venster->size();
        if (x > ruimte.left() && x + maat.width() > ruimte.right() + 1) {
            x = ruimte.left();
            onderkant -= rijhoogte;
            rijhoogte = 0;
        }
        venster->move(x, onderkant - maat.height());
        x += maat.width();
        rijhoogte = std::max(rijhoogte, maat.height());
    }
}

void MDIHoofd::vensterlijstBijwerken()
{
    QMenu* menu = Submenu(QStringLiteral("mnuWindow"));
    qDeleteAll(vensterlijst_);
    vensterlijst_.clear();
    const QList<QMdiSubWindow*> kinderen = werkvlak_->subWindowList(QMdiArea::CreationOrder);
    QMdiSubWindow* actief = werkvlak_->currentSubWindow();
    int nummer = 0;
    for (QMdiSubWindow* kind : kinderen) {
        if (!kind->isVisible() && !kind->isMinimized())
            continue;
        if (nummer == 0)
            vensterlijst_.append(menu->addSeparator());
        ++nummer;
        QString titel = kind->windowTitle();
        titel.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* actie = menu->addAction(nummer < 10 ? QStringLiteral("&%1 %2").arg(nummer).arg(titel)
                                                     : QStringLiteral("%1 %2").arg(nummer).arg(titel));
        actie->setCheckable(true);
        actie->setChecked(kind == actief);
        QPointer<QMdiSubWindow> doel(kind);
        connect(actie, &QAction::triggered, this, [this, doel] {
            if (!doel)
                return;
            if (doel->isMinimized())
                doel->showNormal();
            werkvlak_->setActiveSubWindow(doel);
        });
        vensterlijst_.append(actie);
    }
}

// ---------------------------------------------------------------------------

void MDIHoofd::mnuPrinter_Click()
{
    try {
        Melding::Printer_Instellen(this);
    } catch (...) {
        // The printer set-up ends silently on any failure.
    }
}

void MDIHoofd::mnuInfo_Click()
{
    QWidget* info = Vensters::Laden(QStringLiteral("frmInfo"));
    if (!info)
        return;
    info->show();
    info->raise();
    info->activateWindow();
}
