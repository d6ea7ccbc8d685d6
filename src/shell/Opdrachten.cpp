/*
 * Connects the main window's menu items to commands through four tables (overviews opened once,
 * windows opened afresh, report kinds, export entries) plus single lambdas in Koppelen. Every
 * command reaches its window by name through the window registry: Zoeken finds an open one,
 * Ontladen closes one, Laden creates one, and Zetten hands it parameters as text. Methods such as
 * Vernieuwen and Velden_Initialiseren are then invoked by name. Many commands first call
 * Administratie_Vereist and stop when there is still no administration. Op_Naam_Bereikt walks the
 * same tables, so the list of by-name calls follows any change to an entry.
 */
#include "shell/Opdrachten.h"

#include "core/Algemeen.h"
#include "core/Administratie.h"
#include "core/Default.h"
#include "core/Init.h"
#include "core/Programma.h"
#include "core/Teksten.h"
#include "data/Import_Grootboek.h"
#include "data/Import_Relatie.h"
#include "platform/Formulier.h"
#include "platform/LopendWerk.h"
#include "platform/Melding.h"
#include "platform/Opdrachtenregister.h"
#include "platform/Vensters.h"
#include "shell/MDIHoofd.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QPointer>

namespace Opdrachten {
namespace {

// A text of the command tables: a UI text, or a fixed text where the
// program has no UI text for it.
struct Tekst {
    // When ui is set, its text is read at each call of waarde, not when the table is built; with
    // nullptr the fixed vast text is used.
    const QString* ui = nullptr;
    const char* vast = "";
    QString waarde() const { return ui ? *ui : QString::fromUtf8(vast); }
};

// A form shows itself (as a child of the main window or a window of its
// own) and brings itself forward; any other window is just shown.
void tonen(QWidget* venster)
{
    // A null venster does nothing here, so callers can pass the result of Laden straight in, as
    // verwijderenOpenen does.
    if (auto* formulier = qobject_cast<Formulier*>(venster)) {
        formulier->Tonen();
    } else if (venster) {
        venster->show();
        venster->raise();
        venster->activateWindow();
    }
}

// A window that is opened afresh on every command, while its run goes on:
// it is brought forward as it is, never closed or filled anew under its run.
bool lopendNaarVoren(const QString& naam)
{
    // False when Bezig reports no running work, which tells the caller to close the window and
    // load it anew.
    QWidget* venster = Vensters::Zoeken(naam);
    if (!LopendWerk::Bezig(venster))
        return false;
    QWidget* rand = venster;
    // A Formulier is restored and raised through the widget Rand returns, not through the form
    // itself.
    if (auto* formulier = qobject_cast<Formulier*>(venster))
        rand = formulier->Rand();
    // A minimised window is restored first, because raising alone would leave it minimised.
    if (rand->isMinimized())
        rand->showNormal();
    rand->raise();
    rand->activateWindow();
    return true;
}

void vernieuwen(QWidget* venster, const Zoekvraag& vraag)
{
    // The call is made by name, so the compiler cannot check it. Op_Naam_Bereikt lists
    // Vernieuwen(Zoekvraag) for each window that receives it.
    QMetaObject::invokeMethod(venster, "Vernieuwen", Q_ARG(Zoekvraag, vraag));
}

// Opening an overview once: an open one is only brought forward.
struct Overzicht {
    // Object name of the menu action in the main window.
    const char* item;
    const char* venster;
    Tekst tag;
    Tekst systeem;
    const char* dagboektype;  // "" for the table overviews
    // Only used when the window is already open: it then gets txtNoResize "1" before it comes
    // forward.
    bool noResize;
    const char* sql;          // one "?": the current Klantnr
};

// Dagboek_Zoekvraag also searches this table, and the first entry whose dagboektype matches gives
// the query. For example, "K" gives the Kasboek query, and an empty type matches the first table
// overview, the mnuDagboeknummer entry.
const Overzicht overzichten[] = {
    {"mnuVerkoopboek", "frmVerkoopboekOvz", {&Teksten::Tekst_Verkoopfacturen}, {&Teksten::Tekst_Verkoopboek}, "V", true,
     "SELECT * FROM tblKop WHERE Klantnr = ? AND Dagboektype = 'V' ORDER BY Datum DESC, KopId DESC"},
    {"mnuInkoopboek", "frmInkoopboekOvz", {&Teksten::Tekst_Inkoopfacturen}, {&Teksten::Tekst_Inkoopboek}, "I", true,
     "SELECT * FROM tblKop WHERE Klantnr = ? AND Dagboektype = 'I' ORDER BY Boekstuknr DESC, KopId DESC"},
    {"mnuKasboek", "frmKasboekOvz", {&Teksten::Tekst_Kasboek_Boekstuknummers}, {&Teksten::Tekst_Kasboek}, "K", true,
     "SELECT * FROM tblKop WHERE Klantnr = ? AND Dagboektype = 'K' ORDER BY Datum DESC, KopId DESC"},
    {"mnuBankboek", "frmBankboekOvz", {nullptr, "Bankboek - Bankafschriftnummers"}, {nullptr, "Bankboek"}, "B", true,
     "SELECT * FROM tblKop WHERE Klantnr = ? AND Dagboektype = 'B' ORDER BY Datum DESC, Boekstuknr DESC, KopId DESC"},
    {"mnuGiroboek", "frmGiroboekOvz", {nullptr, "Giroboek - Afschriftnummers"}, {nullptr, "Giroboek"}, "G", true,
     "SELECT * FROM tblKop WHERE Klantnr = ? AND Dagboektype = 'G' ORDER BY Datum DESC, Boekstuknr DESC, KopId DESC"},
    {"mnuDagboeknummer", "frmDagboekOvz", {&Teksten::Tekst_Dagboeknummer}, {&Teksten::Tekst_Dagboeknummer}, "", false,
     "SELECT * FROM tblDagboeknummer WHERE Klantnr = ? ORDER BY Dagboeknummer"},
    {"mnuBTWCode", "frmBTWOvz", {&Teksten::Tekst_BTWCode}, {&Teksten::Tekst_BTWCode}, "", true,
     "SELECT * FROM tblBTW WHERE Klantnr = ? ORDER BY BTWCode"},
    {"mnuOmschrijvingBank", "frmOmschrijvingBankOvz", {&Teksten::Tekst_Omschrijving}, {&Teksten::Tekst_Omschrijving},
     "", false, "SELECT * FROM tblOmschrijving WHERE Klantnr = ? ORDER BY Omschrijving"},
    {"mnuGrootboekrekening", "frmLijstOvz", {&Teksten::Tekst_Grootboekrekeningen}, {&Teksten::Tekst_Grootboekrekening},
     "", true, "SELECT * FROM tblLijst WHERE Klantnr = ? AND Naam = 'Grootboekrekening' ORDER BY WaardeNum"},
};

// An open window only gets txtNoResize and comes forward, keeping its rows. A new one gets Tag,
// txtSysteem and, for journals, txtDagboektype before Velden_Initialiseren is invoked, and its
// query only after that.
void overzichtOpenen(const Overzicht& o)
{
    if (!Administratie_Vereist())
        return;
    const QString naam = QLatin1String(o.venster);
    if (QWidget* open = Vensters::Zoeken(naam)) {
        if (o.noResize)
            Vensters::Zetten(open, "txtNoResize", QStringLiteral("1"));
        tonen(open);
        return;
    }
    QWidget* venster = Vensters::Laden(naam);
    if (!venster)
        return;  // that part of the program is not there yet
    Vensters::Zetten(venster, "Tag", o.tag.waarde());
    Vensters::Zetten(venster, "txtSysteem", o.systeem.waarde());
    // Table overviews have an empty dagboektype and get no txtDagboektype.
    if (*o.dagboektype)
        Vensters::Zetten(venster, "txtDagboektype", QLatin1String(o.dagboektype));
    QMetaObject::invokeMethod(venster, "Velden_Initialiseren");
    // The single ? of the query is bound to Init::Klantnr as it is at this moment.
    vernieuwen(venster, Zoekvraag{QLatin1String(o.sql), {Init::Klantnr}});
    tonen(venster);
}

// Opening a window afresh: an open one is closed first.
struct Afzonderlijk {
    const char* item;
    const char* venster;
    Tekst tag;
    Tekst systeem;
    const char* rol;         // txtRol of the relation overview, else ""
    bool administratie;      // requires a current administration
    bool wachten;            // lets pending repaints and clicks through first
};

// frmBTWOvz, frmDagboekOvz and frmLijstOvz also appear in overzichten: from there an open window
// is brought forward, from here it is closed and loaded anew. The rol column picks the relation
// overview's kind: "0" debtors, "1" creditors, "3" administrations. The "3" entry alone opens
// without a current administration.
const Afzonderlijk afzonderlijk[] = {
    {"mnuBTWCodeWijzigen", "frmBTWOvz", {&Teksten::Tekst_BTWCode}, {&Teksten::Tekst_BTWCode}, "", true, false},
    {"mnuDagboeknummers", "frmDagboekOvz", {&Teksten::Tekst_Dagboeknummer}, {&Teksten::Tekst_Dagboeknummer}, "", true, false},
    {"mnuDebiteurenGrootboek", "frmLijstOvz", {&Teksten::Tekst_Grootboekrekeningen}, {&Teksten::Tekst_Grootboekrekening},
     "", true, true},
    {"mnuCrediteurenGrootboek", "frmLijstOvz", {&Teksten::Tekst_Grootboekrekeningen}, {&Teksten::Tekst_Grootboekrekening},
     "", true, true},
    {"mnuStandaard", "frmDefault", {&Teksten::Tekst_Standaardwaarden}, {&Teksten::Tekst_Standaardwaarden}, "", true, false},
    {"mnuStandaardWaarden", "frmDefault", {&Teksten::Tekst_Standaardwaarden}, {&Teksten::Tekst_Standaardwaarden}, "", true,
     false},
    {"mnuDebiteuren", "frmRelatieOvz", {&Teksten::Tekst_Debiteuren}, {&Teksten::Tekst_Debiteuren}, "0", true, true},
    {"mnuCrediteuren", "frmRelatieOvz", {&Teksten::Tekst_Crediteuren}, {&Teksten::Tekst_Crediteuren}, "1", true, true},
    {"mnuKlant", "frmRelatieOvz", {&Teksten::Tekst_Administratie}, {&Teksten::Tekst_Administraties}, "3", false, false},
};

// Processes pending events twice in a row; called only for entries whose wachten flag is set.
void gebeurtenissenAfhandelen()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// For a relation overview with wachten, events are let through both before and after the
// administration check.
void afzonderlijkOpenen(const Afzonderlijk& o)
{
    if (o.wachten)
        gebeurtenissenAfhandelen();
    if (o.administratie && !Administratie_Vereist())
        return;
    if (o.wachten && *o.rol)
        gebeurtenissenAfhandelen();
    const QString naam = QLatin1String(o.venster);
    if (!Vensters::Ontladen(naam))
        return;  // the open window kept its changes at the user's wish
    QWidget* venster = Vensters::Laden(naam);
    if (!venster)
        return;
    Vensters::Zetten(venster, "Tag", o.tag.waarde());
    Vensters::Zetten(venster, "txtSysteem", o.systeem.waarde());
    // Only relation overviews are refreshed here, with an empty Zoekvraag after txtRol is set; the
    // other windows are shown without a refresh.
    if (*o.rol) {
        Vensters::Zetten(venster, "txtRol", QLatin1String(o.rol));
        vernieuwen(venster, Zoekvraag{});
    }
    tonen(venster);
}

// The report selection window: one window, whatever kind it shows.
const std::pair<const char*, const char*> rapporten[] = {
    {"mnuOvzKostenTotaal", "Grootboek Totaal"},      {"mnuOvzKostenDetail", "Grootboek Detail"},
    {"mnuOvzDebiteuren", "Debiteuren"},               {"mnuDebiteurenOpenstaand", "Openstaande debiteuren"},
    {"mnuOvzCrediteuren", "Crediteuren"},             {"mnuCrediteurenOpenstaand", "Openstaande crediteuren"},
};

// The kind becomes txtSysteem of the one selection window; for example mnuOvzDebiteuren sets
// "Debiteuren".
void rapportKiezen(const char* soort)
{
    if (!Administratie_Vereist())
        return;
    QWidget* venster = Vensters::Laden(QStringLiteral("frmSelectie"));
    if (!venster)
        return;
    Vensters::Zetten(venster, "txtSysteem", QLatin1String(soort));
    tonen(venster);
}

// The result of Laden goes straight to tonen, which ignores a null window.
void verwijderenOpenen()
{
    if (!Administratie_Vereist())
        return;
    tonen(Vensters::Laden(QStringLiteral("frmVerwijder")));
}

// The VAT return: an open window computes again and comes forward; a new
// one needs the administration's period kind of the VAT return.
void btwAangifteOpenen()
{
    if (!Administratie_Vereist())
        return;
    const QString naam = QStringLiteral("frmBTWAangifte");
    if (QWidget* open = Vensters::Zoeken(naam)) {
        // An open window is recomputed through Vernieuwen() without arguments, a different
        // signature from the overviews' Vernieuwen(Zoekvraag).
        QMetaObject::invokeMethod(open, "Vernieuwen");
        tonen(open);
        return;
    }
    // periode stays -1 unless the step inside Algemeen::Stap completes and sets it. In either case
    // -1 shows the message, and no window is opened.
    int periode = -1;
    Algemeen::Stap([&] { periode = Default::Default_Periode(QStringLiteral("A")); });
    if (periode == -1) {
        Melding::Toon(QStringLiteral("Periode bij BTW-aangifte moet worden ingevuld bij Bestand --> ") +
                          Teksten::Tekst_Standaardwaarden + QStringLiteral("!"),
                      Melding::Stijl::Informatie, Melding::Knoppen::OK, Init::Programma_Titel);
        return;
    }
    QWidget* venster = Vensters::Laden(naam);
    if (!venster)
        return;
    Vensters::Zetten(venster, "Tag", Teksten::Tekst_BTWAangifte);
    Vensters::Zetten(venster, "txtSysteem", Teksten::Tekst_BTWAangifte);
    // The period kind reaches the window as text; for example 2 becomes "2".
    Vensters::Zetten(venster, "IntPeriode", QString::number(periode));
    tonen(venster);
}

// ---- export and download ---------------------------------------------------

// The export commands: the journal's period kind must be set; then a new
// export dialog for the journal (an open one is discarded).
struct Exportopdracht {
    const char* item;
    const char* periodeVan;  // the journal whose period kind counts
    Tekst systeem;
    const char* dagboektype;
    const char* boek;        // in the message when the period kind is not set
};

// mnuAuditfile takes its period kind from the sales journal ("V") while its window gets
// dagboektype "A". Every other entry uses its own journal letter for both.
const Exportopdracht exportopdrachten[] = {
    {"mnuVerkoopboekExport", "V", {&Teksten::Tekst_Verkoopboek}, "V", "Verkoopboek"},
    {"mnuInkoopboekExport", "I", {&Teksten::Tekst_Inkoopboek}, "I", "Inkoopboek"},
    {"mnuKasboekExport", "K", {&Teksten::Tekst_Kasboek}, "K", "Kasboek"},
    {"mnuBankboekExport", "B", {nullptr, "Bankboek"}, "B", "Bankboek"},
    {"mnuGiroboekExport", "G", {nullptr, "Giroboek"}, "G", "Giroboek"},
    {"mnuAuditfile", "V", {&Teksten::Tekst_Verkoopboek}, "A", "Verkoopboek"},
};

void exportOpenen(const Exportopdracht& o)
{
    if (!Administratie_Vereist())
        return;
    int periode = -1;
    // A DatabaseFout leaves periode at -1, so a database that cannot answer gives the same message
    // as an unset period kind.
    try {
        periode = Default::Default_Periode(QLatin1String(o.periodeVan));
    } catch (const DatabaseFout&) {
    }
    if (periode == -1) {
        Melding::Toon(QStringLiteral("Periode bij %1 moet worden ingevuld bij Bestand --> ").arg(QLatin1String(o.boek))
                          + Teksten::Tekst_Standaardwaarden + QStringLiteral("!"),
                      Melding::Stijl::Informatie, Melding::Knoppen::OK, Init::Programma_Titel);
        return;
    }
    const QString naam = QStringLiteral("frmExport");
    // A running export is brought forward untouched. Otherwise any open export window is closed,
    // with the result of Ontladen ignored, and a new one is loaded with this journal's parameters.
    if (lopendNaarVoren(naam))
        return;
    Vensters::Ontladen(naam);
    QWidget* venster = Vensters::Laden(naam);
    if (!venster)
        return;
    Vensters::Zetten(venster, "Tag", Teksten::Tekst_Exporteren);
    Vensters::Zetten(venster, "txtSysteem", o.systeem.waarde());
    Vensters::Zetten(venster, "txtDagboektype", QLatin1String(o.dagboektype));
    Vensters::Zetten(venster, "txtPeriode", QString::number(periode));
    tonen(venster);
}

// The download window needs no administration.
void downloadOpenen()
{
    const QString naam = QStringLiteral("frmDownload");
    // As with exports, a running download is only brought forward; otherwise the window is closed
    // and loaded anew.
    if (lopendNaarVoren(naam))
        return;
    Vensters::Ontladen(naam);
    QWidget* venster = Vensters::Laden(naam);
    if (!venster)
        return;
    Vensters::Zetten(venster, "Tag", Teksten::Tekst_Downloaden);
    tonen(venster);
}

// Commands that the export subsystem carries out itself, by name.
const std::pair<const char*, const char*> exportregister[] = {
    {"mnuDebiteurenExport", "Debiteuren_Exporteren"},
    {"mnuCrediteurenExport", "Crediteuren_Exporteren"},
    {"mnuGlobe", "Globe_Bestand_Maken"},
};

void leegmaken()
{
    // Empties the administration Init::Klantnr, only after Administratie_Vereist has made one
    // current.
    if (Administratie_Vereist())
        Administratie::Leegmaken_Administratie(Init::Klantnr);
}

void backupMaken()
{
    if (Administratie_Vereist())
        Administratie::Backup_Maken(true);
}

}  // namespace

// Each overview window gets Velden_Initialiseren() and Vernieuwen(Zoekvraag). Each fresh window
// gets Vernieuwen(Zoekvraag) only when its entry has a rol, then come the three single windows. A
// window used by several entries appears once per entry; for example frmRelatieOvz appears three
// times.
QList<Op_Naam> Op_Naam_Bereikt()
{
    QList<Op_Naam> lijst;
    for (const Overzicht& o : overzichten)
        lijst.append({QLatin1String(o.venster),
                      {QStringLiteral("Velden_Initialiseren()"), QStringLiteral("Vernieuwen(Zoekvraag)")}});
    for (const Afzonderlijk& o : afzonderlijk)
        lijst.append({QLatin1String(o.venster),
                      *o.rol ? QStringList{QStringLiteral("Vernieuwen(Zoekvraag)")} : QStringList{}});
    lijst.append({QStringLiteral("frmSelectie"), {}});
    lijst.append({QStringLiteral("frmVerwijder"), {}});
    lijst.append({QStringLiteral("frmBTWAangifte"), {QStringLiteral("Vernieuwen()")}});
    return lijst;
}

bool Administratie_Vereist()
{
    // Klantnr 0 stands for no administration, so it is read again after Controleer_Administratie
    // has had its chance to set one.
    if (Init::Klantnr == 0)
        Administratie::Controleer_Administratie();
    return Init::Klantnr != 0;
}

Zoekvraag Dagboek_Zoekvraag(const QString& dagboektype)
{
    // The first overview with the same dagboektype gives the query, bound to the current Klantnr.
    // A type no entry has returns an empty Zoekvraag.
    for (const Overzicht& o : overzichten) {
        if (dagboektype == QLatin1String(o.dagboektype))
            return Zoekvraag{QLatin1String(o.sql), {Init::Klantnr}};
    }
    return {};
}

void Administratie_Kiezen(const QString& kolom, const QString& modus)
{
    Administratie::Administratie_Venster(kolom, modus);
    // Runs after the administration window call returns.
    Init::Hoofdscherm_Bijschrift_Zetten();
}

namespace {


}  // namespace

void Nieuwe_Administratie()
{
    // Role "3" is the same administration kind the mnuKlant entry passes as txtRol.
    Programma::Relatieformulier_Modaal(QStringLiteral("3"), Teksten::Tekst_Administratie);
}

void Nieuwe_Relatie(int rol, const QString& nummer)
{
    // rol 1 gets the creditor caption, and any other value the debtor caption. A null nummer is
    // passed as an empty, non-null string.
    Programma::Relatieformulier_Modaal(QString::number(rol), rol == 1 ? Teksten::Tekst_Crediteur : Teksten::Tekst_Debiteur,
                           nummer.isNull() ? QStringLiteral("") : nummer);
}

namespace {

// The statement and journal imports live in a subsystem above this one:
// each menu item carries out the command registered under its own name.
template <typename Koppel>
void Importcommandos_Koppelen(const Koppel& koppel)
{
    // Each name serves both as menu item and as registered command; the lambda captures the
    // pointer to a string literal, which lives for the whole run.
    for (const char* item : {"mnuINGBankMut", "mnuIngBankSparen", "mnuINGBank_MT940", "mnuABNAmroMut", "mnuABNAmroMT940",
                             "mnuRabobankMut", "mnuPostbankMut", "mnuPostbank_MT940", "mnuLanschotMut", "mnuFortis",
                             "mnuFortisMoneyManager", "mnuSNS_MT940", "mnuImportVerkoopboek", "mnuImportInkoopboek",
                             "mnuImporterenKasboek", "mnuImporterenBankboek", "mnuImporterenGiroboek"})
        koppel(item, [item] { Opdrachtenregister::Uitvoeren(QLatin1String(item)); });
}

}  // namespace

void Koppelen(MDIHoofd* hoofd)
{
    // A menu item the main window does not have (Menu returns nullptr) is skipped silently. With
    // hoofd as context object, each connection ends when the main window is destroyed.
    const auto koppel = [hoofd](const char* item, auto opdracht) {
        if (QAction* actie = hoofd->Menu(QLatin1String(item)))
            QObject::connect(actie, &QAction::triggered, hoofd, opdracht);
    };
    // These lambdas capture references to entries of the static tables, which exist for the whole
    // run.
    for (const Overzicht& o : overzichten)
        koppel(o.item, [&o] { overzichtOpenen(o); });
    for (const Afzonderlijk& o : afzonderlijk)
        koppel(o.item, [&o] { afzonderlijkOpenen(o); });
    // soort = soort copies the pointer into the lambda, since before C++20 a structured binding
    // cannot be captured directly.
    for (const auto& [item, soort] : rapporten)
        koppel(item, [soort = soort] { rapportKiezen(soort); });
    koppel("mnuKlantWijzigen", [] { Administratie_Kiezen(QStringLiteral("Administratie"), Teksten::Tekst_Nieuw); });
    koppel("mnuAdministratieSelecteer", [] { Administratie_Kiezen(QStringLiteral("Klant"), Teksten::Tekst_Wijzigen); });
    koppel("mnuAdministratieNew", [] { Nieuwe_Administratie(); });
    koppel("mnuVerwijder", [] { verwijderenOpenen(); });
    koppel("mnuBTWAangifte", [] { btwAangifteOpenen(); });
    koppel("mnuBestandSchonen", [] { leegmaken(); });
    koppel("mnuBackup", [] { backupMaken(); });

    // The imports of ledger accounts and relations, from both menus.
    const auto grootboek = [] {
        if (Administratie_Vereist())
            Grootboek::Importeren_Grootboekrekeningen(Teksten::Tekst_Grootboekrekeningen);
    };
    const auto relaties = [](int rol) {
        if (Administratie_Vereist())
            Relatie::Importeren_Relaties(rol, rol == 0 ? Teksten::Tekst_Debiteuren : Teksten::Tekst_Crediteuren);
    };
    koppel("mnuGrootboekImport", grootboek);
    koppel("mnuImportRekenschema", grootboek);
    koppel("mnuDebiteurenImport", [relaties] { relaties(0); });
    koppel("mnuImportDebiteuren", [relaties] { relaties(0); });
    koppel("mnuCrediteurenImport", [relaties] { relaties(1); });
    koppel("mnuImportCrediteuren", [relaties] { relaties(1); });

    // Each export entry opens frmExport with its own journal and period kind.
    for (const Exportopdracht& o : exportopdrachten)
        koppel(o.item, [&o] { exportOpenen(o); });
    koppel("mnuBestanden_Klant", [] { downloadOpenen(); });
    // These items run the export subsystem's command registered under the paired name, not the
    // item's own name.
    for (const auto& [item, naam] : exportregister)
        koppel(item, [naam = naam] { Opdrachtenregister::Uitvoeren(QLatin1String(naam)); });
    // Importcommandos_Koppelen is a template so that it can take the generic lambda koppel as it
    // is.
    Importcommandos_Koppelen(koppel);
}

}  // namespace Opdrachten
