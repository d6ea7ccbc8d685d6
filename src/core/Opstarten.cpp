#include "core/Opstarten.h"

#include "platform/IniBestand.h"

#include "core/Administratie.h"
#include "core/Bijwerken.h"
#include "core/Default.h"
#include "core/Init.h"
#include "core/Onderbroken.h"
#include "core/Programma.h"
#include "core/Relatie.h"
#include "core/Schema.h"
#include "core/Teksten.h"
#include "core/Utility.h"
#include "platform/Bestandsopslag.h"
#include "platform/Databasebestand.h"
#include "platform/EnkeleInstantie.h"
#include "platform/Installatie.h"
#include "platform/IniBestand.h"
#include "platform/Melding.h"
#include "platform/Programmamap.h"
#include "platform/Rapport.h"
#include "platform/Vensters.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace Init {
namespace {

// For timing the start as a process: with TALLO_EERSTE_BEELD naming a
// window, the program writes "eerste beeld" once that window has been
// painted and ends there, without closing anything.
class Eerste_Beeld final : public QObject {
public:
    explicit Eerste_Beeld(const QString& venster) : venster_(venster) {}

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || gezien_)
            return false;
        const auto* widget = qobject_cast<QWidget*>(object);
        if (widget && widget->window()->objectName() == venster_) {
            gezien_ = true;
            QTimer::singleShot(0, [] {
                std::fputs("eerste beeld\n", stdout);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    QString venster_;
    bool gezien_ = false;
};

std::unique_ptr<EnkeleInstantie> instantie;

const QString sectieSettings = QStringLiteral("Settings");

// A settings file that cannot be written at start (a full disk, no rights):
// the program goes on with what it read and the defaults, and the user is
// told once per start why they are not kept, so that he can free space or
// mend the rights.
bool schrijffoutGemeld = false;

void schrijffoutMelden(const QString& fout)
{
    if (schrijffoutGemeld)
        return;
    schrijffoutGemeld = true;
    Melding::Toon(fout + QStringLiteral("\nTallo Account gebruikt de standaardinstellingen, maar bewaart ze niet."),
                  Melding::Stijl::Uitroep, Melding::Knoppen::OK, Programma_Titel);
}

// At most this many lines of one list in a message, so that the box fits
// on the screen however many administrations there are.
constexpr qsizetype maximumRegels = 10;

QString regels(const QStringList& lijst)
{
    QString tekst;
    for (qsizetype i = 0; i < lijst.size() && i < maximumRegels; ++i)
        tekst += QStringLiteral("\n- ") + lijst[i];
    if (lijst.size() > maximumRegels)
        tekst += QStringLiteral("\n- en nog %1 andere").arg(lijst.size() - maximumRegels);
    return tekst;
}

struct Mapsleutel {
    QString sleutel;
    QString standaard;
    QString* waarde;
    QString omschrijving;     // what the folder holds, for the message
    bool nodig = false;       // without it the books cannot be reached
    bool nieuw = false;       // the key was missing and has its default now
};

// Folder keys as Lees_Ini reads them, the defaults of the missing ones
// written back in one write of the file. A missing key ("?") gets its
// default under the program folder; any other value is taken exactly as
// read.
void mapInstellingen(QList<Mapsleutel>& sleutels)
{
    QList<QPair<QString, QString>> ontbrekend;
    for (Mapsleutel& m : sleutels) {
        *m.waarde = Utility::Lees_Ini(Ini_Bestand, sectieSettings, m.sleutel, QStringLiteral("?"));
        m.nieuw = *m.waarde == QStringLiteral("?");
        if (m.nieuw) {
            *m.waarde = Map_Programma + m.standaard;
            // As Utility::Schrijf_Ini writes a value: on one line.
            QString regel = *m.waarde;
            regel.replace(QLatin1Char('\r'), QLatin1Char(' '));
            regel.replace(QLatin1Char('\n'), QLatin1Char(' '));
            ontbrekend.append({m.sleutel, regel});
        }
    }
    QString fout;
    if (!ontbrekend.isEmpty() && !IniBestand::Schrijven(Ini_Bestand, sectieSettings, ontbrekend, &fout))
        schrijffoutMelden(fout);
}

// The folder in which the files of a folder setting land: the value itself
// when it ends in a separator; otherwise the names run on from its last
// part, in the folder before it (and a path of a file lies in its folder).
QString mapVan(const QString& waarde)
{
    if (waarde.isEmpty())
        return QString();
    return waarde.endsWith(QLatin1Char('/')) ? waarde : QFileInfo(waarde).absolutePath();
}

// A folder the settings name is used where it is. One that does not exist
// (a share not mounted, a stick not plugged in, a program folder moved with
// settings that name the old place) is not made: an empty folder in its
// place would show the books as gone, and take new work where the user
// never finds it. Only the folders whose settings got their defaults just
// now, at the program's first start, are made. Returns the missing ones.
QList<const Mapsleutel*> mappenNagaan(const QList<Mapsleutel>& sleutels)
{
    QList<const Mapsleutel*> ontbrekend;
    for (const Mapsleutel& m : sleutels) {
        const QString map = mapVan(*m.waarde);
        if (map.isEmpty() || QFileInfo(map).isDir())
            continue;
        if (m.nieuw)
            QDir().mkpath(map);
        else
            ontbrekend << &m;
    }
    return ontbrekend;
}

// The message that names the missing folders of the settings.
QString mappenTekst(const QList<const Mapsleutel*>& ontbrekend)
{
    QStringList lijst;
    for (const Mapsleutel* m : ontbrekend)
        lijst << QStringLiteral("%1 (%2, instelling %3)")
                     .arg(QDir::toNativeSeparators(mapVan(*m->waarde)), m->omschrijving, m->sleutel);
    return (ontbrekend.size() == 1 ? QStringLiteral("Deze map uit de instellingen bestaat niet:")
                                   : QStringLiteral("Deze mappen uit de instellingen bestaan niet:")) +
           regels(lijst) +
           QStringLiteral("\nEr is niets in de plaats ervan gemaakt. Staat de map op een andere schijf of in het "
                          "netwerk, maak die dan weer bereikbaar; is de map verplaatst of hernoemd, zet die dan terug "
                          "of pas de instelling aan in %1.")
               .arg(QDir::toNativeSeparators(Ini_Bestand));
}

// What the user is told of a main database that cannot be used: the file
// stays as it is. The backups hold the administrations' files, not the main
// database; what brings the administrations back is a new main database,
// which lists them again from their own files. That advice is for a damaged
// file, or one that is no main database, only: a sound file on a full disk,
// without rights or busy elsewhere is named with what cures that, and a
// new main database in its place would lose nothing but help nothing.
QString hoofddatabaseHerstelwijzer(const DatabaseFout& storing)
{
    const QString fout = storing.melding();
    if (storing.storing() == DatabaseFout::Storing::Geen_Toegang)
        return fout + QStringLiteral("\nZorg dat het programma het bestand en de map mag lezen en schrijven, en start "
                                     "Tallo Account opnieuw.");
    if (storing.Bestandsbreed())
        return fout;
    const QString bestand = QDir::toNativeSeparators(Pad_Database_Centraal);
    const QString map = QDir::toNativeSeparators(Map_Administraties);
    QString tekst = fout;
    if (QFile::exists(Pad_Database_Centraal))
        tekst += (fout.contains(bestand) ? QStringLiteral("\nHet bestand")
                                         : QStringLiteral("\nHet bestand ") + bestand) +
                 QStringLiteral(" blijft ongewijzigd bewaard.");
    return tekst +
           QStringLiteral("\nDe administraties staan elk in een eigen bestand in de map %1 en blijven bewaard."
                          "\nGeef het bestand %2 een andere naam, bijvoorbeeld %3.beschadigd, en start Tallo Account "
                          "opnieuw: er wordt dan een nieuwe hoofddatabase gemaakt, waarin de administraties uit de "
                          "map %1 weer worden opgenomen.")
               .arg(map, bestand, QFileInfo(Pad_Database_Centraal).fileName());
}

// How the main database came to list no administration.
enum class Hoofddatabase { Ontbrak, Leeg, Zonder_Administraties };

// A main database that lists no administration while administration files
// lie in their folder has lost its list (it was missing or emptied, or its
// making was broken off): the files are listed in it again, and the user is
// told. Nothing is said when there are none (the first start).
void administratiesOpnemen(Hoofddatabase toestand)
{
    const Administratie::Bestandsopname opname = Administratie::Bestanden_Opnemen();
    if (opname.opgenomen.isEmpty() && opname.overgeslagen.isEmpty())
        return;
    const QString bestand = QDir::toNativeSeparators(Pad_Database_Centraal);
    const QString map = QDir::toNativeSeparators(Map_Administraties);
    QString tekst;
    switch (toestand) {
    case Hoofddatabase::Ontbrak:
        tekst = QStringLiteral("De hoofddatabase %1 ontbrak; er is een nieuwe gemaakt.").arg(bestand);
        break;
    case Hoofddatabase::Leeg:
        tekst = QStringLiteral("De hoofddatabase %1 was leeg; er is een nieuwe gemaakt.").arg(bestand);
        break;
    case Hoofddatabase::Zonder_Administraties:
        tekst = QStringLiteral("De hoofddatabase %1 noemde geen enkele administratie.").arg(bestand);
        break;
    }
    if (!opname.opgenomen.isEmpty())
        tekst += QStringLiteral("\nDe administraties in de map %1 zijn daarin weer opgenomen:").arg(map) +
                 regels(opname.opgenomen);
    if (!opname.overgeslagen.isEmpty())
        tekst += QStringLiteral("\nNiet opgenomen:") +
                 regels(opname.overgeslagen) +
                 QStringLiteral("\nDeze bestanden blijven ongewijzigd bewaard, zodat ze nog kunnen worden hersteld. "
                                "De backups van de administraties staan in de map %1.")
                     .arg(QDir::toNativeSeparators(Map_Backup));
    Melding::Toon(tekst, opname.overgeslagen.isEmpty() ? Melding::Stijl::Informatie : Melding::Stijl::Uitroep,
                  Melding::Knoppen::OK, Programma_Titel);
}

// The main database and the template are made from the program's own
// schema the first time, in the folders the start has found or made.
void hoofddatabaseOpenen()
{
    // Without the main database nothing can be reached: a damaged one ends
    // the start, and the user is told which file it is and what to do. The
    // file is left as it is, so that it may be repaired.
    const bool bestond = QFile::exists(Pad_Database_Centraal);
    bool nieuw = false;
    try {
        Database_Centraal.openen(Pad_Database_Centraal);
        // A file without any table is one whose making never completed (or
        // that did not exist): it gets the tables. One with tables but
        // without those of a main database (a copy of an administration,
        // another program's file) is no main database, and is not built
        // over.
        if (!Database_Centraal.heeftRij(QStringLiteral("SELECT 1 FROM sqlite_master"))) {
            Schema::Hoofddatabase_Aanmaken(Database_Centraal);
            nieuw = true;
        } else {
            for (const char* tabel : {"tblRelatie", "tblVersie"}) {
                if (!Database_Centraal.tabelBestaat(QLatin1String(tabel)))
                    throw DatabaseFout(QStringLiteral("Het bestand %1 is geen hoofddatabase: de tabel %2 ontbreekt.")
                                           .arg(QDir::toNativeSeparators(Pad_Database_Centraal), QLatin1String(tabel)));
            }
        }
    } catch (const DatabaseFout& fout) {
        Database_Centraal.sluiten();
        throw DatabaseFout(hoofddatabaseHerstelwijzer(fout), fout.storing());
    }

    // What an attempt to build a file (or the mark of work on one) left
    // when the program was killed during it goes, with its journals, before
    // anything builds a file again.
    Databasebestand::Restanten_Opruimen(Map_Administraties, [](const QString& naam) {
        return Is_Administratiebestand(naam) || Onderbroken::Is_Teken(naam);
    });
    const QString sjabloonPad = Pad_Van_Administratie(0);
    if (!QFile::exists(sjabloonPad)) {
        const QString tijdelijk = Databasebestand::Tijdelijk_Aanmaken(sjabloonPad);
        try {
            Database sjabloon(QStringLiteral("sjabloon"));
            sjabloon.openenBestaand(tijdelijk);
            // The file under construction is thrown away on any failure and
            // only placed once it is whole, so it needs no rollback journal:
            // without one its tables are written with one flush to the disk
            // instead of three and a journal made and removed.
            sjabloon.uitvoeren(QStringLiteral("PRAGMA journal_mode = OFF"));
            try {
                Schema::Sjabloon_Aanmaken(sjabloon);
            } catch (...) {
                sjabloon.sluiten();
                throw;
            }
            sjabloon.sluiten();
            Databasebestand::Plaatsen(tijdelijk, sjabloonPad);
        } catch (...) {
            Databasebestand::Verwijderen(tijdelijk);
            throw;
        }
    }
    // A delete or renumbering that a kill cut off is finished or undone
    // before any administration is listed or opened; the user hears of the
    // work he asked for that was undone, and of every file kept, until he
    // saw it.
    Onderbroken::Herstellen([](const QStringList& teksten) {
        Melding::Toon(teksten.join(QLatin1Char('\n')), Melding::Stijl::Informatie, Melding::Knoppen::OK,
                      Programma_Titel);
    });
    if (!Relatie::Administratie_Aanwezig())
        administratiesOpnemen(!nieuw ? Hoofddatabase::Zonder_Administraties
                                     : bestond ? Hoofddatabase::Leeg : Hoofddatabase::Ontbrak);
}

// Server installation: key "Email" of section "Exportbestand".
void emailSchakelaarLezen()
{
    const QString sectie = QStringLiteral("Exportbestand");
    const QString waarde = Utility::Lees_Ini(Ini_Bestand, sectie, QStringLiteral("Email"), QStringLiteral("?"));
    if (waarde == QStringLiteral("?")) {
        Exportbestand_Email = false;
        if (QString fout;
            !Utility::Schrijf_Ini(Ini_Bestand, sectie, QStringLiteral("Email"), QStringLiteral("Onwaar"), &fout))
            schrijffoutMelden(fout);
    } else if (waarde == QStringLiteral("Waar")) {
        Exportbestand_Email = true;
    } else if (waarde == QStringLiteral("Onwaar")) {
        Exportbestand_Email = false;
    }
}

void menuZichtbaar(QWidget* hoofd, const char* naam, bool zichtbaar)
{
    if (auto* actie = hoofd->findChild<QAction*>(QLatin1String(naam)))
        actie->setVisible(zichtbaar);
}

// The access key of a caption: its letter and that letter's place in the
// caption as shown ("&&" shows an ampersand); no letter when it has none.
struct Toegangsletter {
    QChar letter;
    qsizetype plek = -1;
};

Toegangsletter toegangsletter(const QString& bijschrift)
{
    qsizetype getoond = 0;
    for (qsizetype i = 0; i + 1 < bijschrift.size(); ++i, ++getoond) {
        if (bijschrift[i] != u'&')
            continue;
        if (bijschrift[i + 1] != u'&')
            return {bijschrift[i + 1], getoond};
        ++i;
    }
    return {};
}

// A text as a caption with that access key: "&" before the letter at the
// same place when the text has it there, otherwise before its first
// occurrence, of either case.
QString metToegangsletter(const QString& tekst, const Toegangsletter& sleutel)
{
    qsizetype plek = -1;
    if (!sleutel.letter.isNull()) {
        const bool daar = sleutel.plek >= 0 && sleutel.plek < tekst.size() &&
                          tekst[sleutel.plek].toCaseFolded() == sleutel.letter.toCaseFolded();
        plek = daar ? sleutel.plek : tekst.indexOf(sleutel.letter, 0, Qt::CaseInsensitive);
    }
    QString bijschrift;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (i == plek)
            bijschrift += u'&';
        if (tekst[i] == u'&')
            bijschrift += u'&';
        bijschrift += tekst[i];
    }
    return bijschrift;
}

// The caption of a menu or item becomes the text; the access key the main
// window gave it stays.
void menuBijschrift(QWidget* hoofd, const char* naam, const QString& tekst)
{
    if (auto* menu = hoofd->findChild<QMenu*>(QLatin1String(naam)))
        menu->setTitle(metToegangsletter(tekst, toegangsletter(menu->title())));
    else if (auto* actie = hoofd->findChild<QAction*>(QLatin1String(naam)))
        actie->setText(metToegangsletter(tekst, toegangsletter(actie->text())));
}

// The menu items whose captions come from the UI texts; these texts carry
// no access key of their own.
void menuBijschriftenZetten(QWidget* hoofd)
{
    using namespace Teksten;
    const struct {
        const QString* tekst;
        std::initializer_list<const char*> items;
    } tabel[] = {
        {&Tekst_Bestand, {"mnuBestand"}},
        {&Tekst_Afsluiten, {"mnuAfsluiten"}},
        {&Tekst_Administratie_Leegmaken, {"mnuBestandSchonen"}},
        {&Tekst_Gegevens_Verwijderen, {"mnuVerwijder"}},
        {&Tekst_Standaardwaarden, {"mnuStandaard"}},
        {&Tekst_BTWCode, {"mnuBTWCode"}},
        {&Tekst_Menu_Grootboekrekening, {"mnuGrootboekrekening", "mnuGrootboekImport"}},
        {&Tekst_Administraties, {"mnuKlant"}},
        {&Tekst_Administratie_Selecteren, {"mnuKlantWijzigen"}},
        {&Tekst_Importeren, {"mnuImport"}},
        {&Tekst_Administratie, {"mnuAdministratie"}},
        {&Tekst_Verkoopboek, {"mnuVerkoopboek", "mnuVerkoopboekExport"}},
        {&Tekst_Inkoopboek, {"mnuInkoopboek", "mnuInkoopboekExport"}},
        {&Tekst_Kasboek, {"mnuKasboek", "mnuKasboekExport"}},
        {&Tekst_BTWAangifte, {"mnuBTWAangifte"}},
        {&Tekst_Exporteren, {"mnuExporteren"}},
        {&Tekst_Debiteuren, {"mnuDebiteuren", "mnuDebiteurenImport", "mnuDebiteurenExport"}},
        {&Tekst_Crediteuren, {"mnuCrediteuren", "mnuCrediteurenImport", "mnuCrediteurenExport"}},
        {&Tekst_Beheer, {"mnuBeheer"}},
        {&Tekst_Bewerken, {"mnuBewerken"}},
        {&Tekst_Knippen, {"mnuKnippen"}},
        {&Tekst_Kopieren, {"mnuKopieren"}},
        {&Tekst_Plakken, {"mnuPlakken"}},
        {&Tekst_Venster, {"mnuWindow"}},
        {&Tekst_Trapsgewijs, {"mnuWCascade"}},
        {&Tekst_Naast_Elkaar, {"mnuWNaast"}},
        {&Tekst_Boven_Elkaar, {"mnuWTile"}},
        {&Tekst_Pictogrammen_Schikken, {"mnuWArrange"}},
        {&Tekst_Info, {"mnuInfo"}},
    };
    for (const auto& regel : tabel) {
        for (const char* item : regel.items)
            menuBijschrift(hoofd, item, *regel.tekst);
    }
}

// The new-administration form, shown until the main database lists one.
bool eersteAdministratieMaken()
{
    while (!Relatie::Administratie_Aanwezig()) {
        if (!Vensters::Geregistreerd(QStringLiteral("frmRelatie")))
            throw DatabaseFout(QStringLiteral("Het invoerscherm voor een nieuwe administratie ontbreekt."));
        Programma::Relatieformulier_Modaal(QStringLiteral("3"), QStringLiteral("Administratie"));
        if (Programma::Beeindigd())
            return false;
    }
    return true;
}

// With one administration it becomes current; with several the user chooses
// in the administration window. So he does too when the file of the only
// one is gone (a folder restored without it): he is told which file it is,
// and chooses another, adds one or leaves.
bool administratieKiezen()
{
    Klantnr = Relatie::Bepaal_Administratie(0);
    if (Klantnr != 0) {
        // The guarded administration opens only with its password; without
        // it there is nothing else to open.
        if (!Administratie::Toegang_Toegestaan(Klantnr)) {
            Klantnr = 0;
            Programma::Beeindigen();
            return false;
        }
        try {
            Administratie::Administratie_Omzetten(Klantnr);
            return true;
        } catch (const DatabaseFout& fout) {
            const int nummer = Klantnr;
            Administratie::Geen_Huidige_Administratie();
            Administratie::Melding_Niet_Geopend(nummer, fout);
        }
    }
    Administratie::Administratie_Venster(QStringLiteral("Administratie"), Teksten::Tekst_Nieuw);
    if (Programma::Beeindigd())
        return false;
    if (Klantnr == 0) {
        Programma::Beeindigen();
        return false;
    }
    return true;
}

// Accountant variant: an administration without VAT codes gets the seven
// codes of that variant.
void accountantBTWCodes()
{
    if (Database_Administratie.heeftRij(QStringLiteral("SELECT 1 FROM tblBTW WHERE Klantnr = ?"), {Klantnr}))
        return;
    using namespace Teksten;
    const struct {
        int pct;
        const QString* omschrijving;
        const char* code;
        int categorie;
    } codes[] = {
        {6, &Tekst_Te_Betalen_BTW_6, "2", 2},   {6, &Tekst_Te_Vorderen_BTW_6, "4", 4},
        {19, &Tekst_Te_Betalen_BTW_19, "1", 7}, {19, &Tekst_Te_Vorderen_BTW_19, "5", 9},
        {0, &Tekst_BTW_Geen, "0", 0},           {0, &Tekst_Te_Vorderen_BTW_0, "6", 1},
        {0, &Tekst_Te_Betalen_BTW_0, "3", 3},
    };
    for (const auto& c : codes) {
        Database_Administratie.uitvoeren(
            QStringLiteral("INSERT INTO tblBTW (BTWPct, Omschrijving, BTWCode, Klantnr, BTWCode_TALLO) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {c.pct, *c.omschrijving, QString::fromLatin1(c.code), Klantnr, c.categorie});
    }
}

// The chosen administration opened as the current one. A file that cannot
// be opened (damaged, emptied, cut short) shuts the user out of that
// administration only: he is told which file it is and where the backups
// are, and the program goes on without a current administration, as before
// one is chosen, with the menu and the other administrations within reach.
// The file is left as it is.
bool administratieOpenen()
{
    try {
        Administratie::Database_Openen(Klantnr);
        if (Installatie_Instellingen.Accountant())
            accountantBTWCodes();
        // The rates also move from 19 to 21 percent at start-up, not only on
        // a switch, so that an installation with one administration
        // computes 21.
        Bijwerken::Bijwerken_BTW_Tarieven();
        return true;
    } catch (const DatabaseFout& fout) {
        const int nummer = Klantnr;
        Administratie::Geen_Huidige_Administratie();
        Administratie::Melding_Niet_Geopend(nummer, fout);
        return false;
    }
}

void standaardwaardenTonen(QWidget* hoofd)
{
    // No period kind for the sales journal (none stored, or a 0 the program
    // never writes): the user is asked for the defaults first.
    const int periode = Default::Default_Periode(QStringLiteral("V"));
    if (periode != 0 && periode != -1)
        return;
    QWidget* formulier = Vensters::Laden(QStringLiteral("frmDefault"));
    if (!formulier)
        return;  // the defaults form comes with the ledger settings
    Vensters::Zetten(formulier, "Tag", Teksten::Tekst_Standaardwaarden);
    Vensters::Zetten(formulier, "txtSysteem", Teksten::Tekst_Standaardwaarden);
    formulier->setParent(hoofd, Qt::Dialog);
    formulier->show();
}

}  // namespace

void Hoofdscherm_Inrichten(QWidget* hoofd)
{
    if (Installatie_Instellingen.Verdere_Accountant_Variant) {
        menuZichtbaar(hoofd, "mnuBTWAangifte", false);
        menuZichtbaar(hoofd, "mnuAdministratieStreep", false);
        Server_Installatie = true;
    }
    Programma_Titel = (Server_Installatie ? QStringLiteral("Tallo Account Server ")
                                          : QStringLiteral("Tallo Account Client ")) +
                      QString::number(Versiejaar);
    menuBijschriftenZetten(hoofd);
}

bool Opstarten()
{
    Programma::Herstellen();
    // A damaged database file, wherever the program meets it, is named with
    // the words of the start: kept as it is, and where the backups are.
    DatabaseFout::Herstelwijzer_Zetten(&Administratie::Herstelwijzer);
    const QString programmamap = Programmamap::Pad();
    Map_Programma = programmamap + QLatin1Char('/');
    Server_Installatie = false;
    Versiejaar = static_cast<short>(QDate(2019, 3, 31).year() - 1);
    Programma_Titel = QStringLiteral("Tallo Account ") + QString::number(Versiejaar);
    Algemeen::Teksten_Initialiseren();

    // A second instance is refused before any file is read or written, the
    // installation settings included. A start-up again in this process
    // (tests) gives up its earlier lock first.
    instantie.reset();
    instantie = std::make_unique<EnkeleInstantie>(programmamap);
    if (!instantie->verkrijgen()) {
        // A lock file that cannot be made (a read-only disk, a program
        // folder the user may not write) is no second instance: the user is
        // told what keeps the program from starting, and where.
        const QString fout = instantie->fout();
        Melding::Toon(fout.isEmpty() ? Teksten::Tekst_Program_Al_Opgestart : fout, Melding::Stijl::Uitroep,
                      Melding::Knoppen::OK, Programma_Titel);
        Programma::Beeindigen();
        return false;
    }

    schrijffoutGemeld = false;
    QString installatieFout;
    Installatie_Instellingen = Installatie::Lezen(programmamap, &installatieFout);
    if (!installatieFout.isEmpty())
        schrijffoutMelden(installatieFout);
    Server_Installatie = Installatie_Instellingen.Server_Installatie;

    Ini_Bestand = Map_Programma + QStringLiteral("talloaccount.ini");
    QList<Mapsleutel> mappen = {
        {QStringLiteral("Backup"), QStringLiteral("Backup/"), &Map_Backup, QStringLiteral("de backups")},
        {QStringLiteral("Export_Location"), QStringLiteral("Export/"), &Map_Export,
         QStringLiteral("de exportbestanden")},
        {QStringLiteral("Administraties"), QStringLiteral("administraties/"), &Map_Administraties,
         QStringLiteral("de administraties"), true},
        {QStringLiteral("DBLocation"), QStringLiteral("data/talloaccount.mdb"), &Pad_Database_Centraal,
         QStringLiteral("de hoofddatabase"), true}};
    mapInstellingen(mappen);
    QList<const Mapsleutel*> ontbrekend = mappenNagaan(mappen);
    // Without the folder of the administrations or of the main database the
    // books cannot be reached: the start ends there, and every missing
    // folder is named, so that a moved program folder shows as one.
    if (std::any_of(ontbrekend.cbegin(), ontbrekend.cend(), [](const Mapsleutel* m) { return m->nodig; }))
        throw DatabaseFout(mappenTekst(ontbrekend) + QStringLiteral("\nStart Tallo Account daarna opnieuw."));
    // What a backup killed halfway left beside its place, and a save of
    // the settings or of an export file. The backup and export folders may
    // be the user's own: only what was to become one of the program's own
    // files there goes.
    Databasebestand::Restanten_Opruimen(Map_Backup, Administratie::Is_Backupbestand);
    const QString instellingen = QFileInfo(Ini_Bestand).fileName();
    const QString installatie = QFileInfo(Installatie::Bestandsnaam(programmamap)).fileName();
    Bestandsopslag::Restanten_In_Map_Opruimen(Map_Programma, [&](const QString& naam) {
        return naam == instellingen || naam == installatie || Is_Exportbestand(naam);
    });
    if (const QString exportmap = mapVan(Map_Export); !exportmap.isEmpty())
        Bestandsopslag::Restanten_In_Map_Opruimen(exportmap, Is_Exportbestand);
    hoofddatabaseOpenen();

    if (Server_Installatie) {
        Schema::Controleer_Versie();
        if (Programma::Beeindigd())
            return false;
        emailSchakelaarLezen();
    }

    QList<Mapsleutel> overzichten = {{QStringLiteral("ListLocation"), QStringLiteral("ovz/"), &Map_Overzichten,
                                      QStringLiteral("de overzichten")}};
    mapInstellingen(overzichten);
    ontbrekend += mappenNagaan(overzichten);
    // The other folders are named, and the program goes on without them:
    // what belongs there waits until the folder is back.
    if (!ontbrekend.isEmpty())
        Melding::Toon(mappenTekst(ontbrekend) +
                          QStringLiteral("\nTallo Account werkt verder, maar wat in deze map hoort, kan pas worden "
                                         "opgeslagen als de map er weer is."),
                      Melding::Stijl::Uitroep, Melding::Knoppen::OK, Programma_Titel);
    // The standard report templates, where the folder lacks them, so that a
    // user finds every layout there to adjust. A folder that cannot be
    // written (a shared one) or that is missing is no obstacle: a report
    // then uses the program's own template. What a write of one that a kill
    // cut off left goes first; the user's own templates are his.
    Bestandsopslag::Restanten_In_Map_Opruimen(
        Map_Overzichten, [](const QString& naam) { return !Rapport::Standaardsjabloon(naam).isEmpty(); });
    Rapport::Standaardsjablonen_Schrijven(Map_Overzichten);

    QWidget* hoofd = Vensters::Laden(QStringLiteral("MDIHoofd"));
    if (!hoofd)
        throw DatabaseFout(QStringLiteral("Het hoofdscherm ontbreekt."));

    Hoofdscherm_Inrichten(hoofd);
    hoofd->show();

    if (!eersteAdministratieMaken())
        return false;
    if (!administratieKiezen())
        return false;

    if (administratieOpenen())
        standaardwaardenTonen(hoofd);
    Hoofdscherm_Bijschrift_Zetten();
    return true;
}

int Main(int argc, char* argv[])
{
    // The set-up command that stores the access password of the guarded
    // administration; it runs in the terminal and starts no window.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--wachtwoord-instellen") != 0)
            continue;
        QCoreApplication app(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("Tallo"));
        QCoreApplication::setApplicationName(QStringLiteral("Tallo Account"));
        return Toegangswachtwoord_Instellen(Programmamap::Pad(), stdin, stdout);
    }

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tallo"));
    QApplication::setApplicationName(QStringLiteral("Tallo Account"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's own dialogs (file choice, printing, preview) speak Dutch too.
    QTranslator qtTeksten;
    if (qtTeksten.load(QLocale(QLocale::Dutch, QLocale::Netherlands), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTeksten);
    std::unique_ptr<Eerste_Beeld> eersteBeeld;
    if (const QString venster = qEnvironmentVariable("TALLO_EERSTE_BEELD"); !venster.isEmpty()) {
        eersteBeeld = std::make_unique<Eerste_Beeld>(venster);
        app.installEventFilter(eersteBeeld.get());
        // The splash picture's deliberate wait is no work of the start.
        Splash_Wachttijd = 0;
    }
    try {
        if (!Opstarten())
            return Programma::Eindcode();
    } catch (const DatabaseFout& fout) {
        Melding::Toon(QStringLiteral("Tallo Account kan niet worden gestart.\n") + fout.melding(),
                      Melding::Stijl::Kritiek);
        return 1;
    }
    const int code = QApplication::exec();
    return Programma::Beeindigd() ? Programma::Eindcode() : code;
}

}  // namespace Init
