#include "relations/Administraties.h"

#include "core/Administratie.h"
#include "core/Init.h"
#include "core/Onderbroken.h"
#include "core/Programma.h"
#include "core/Relatie.h"
#include "core/Teksten.h"
#include "platform/Bestandsnaam.h"
#include "platform/Bestandsopslag.h"
#include "platform/Database.h"
#include "platform/Databasebestand.h"
#include "platform/LopendWerk.h"
#include "platform/Melding.h"
#include "platform/Schijf.h"
#include "platform/Testpunt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStringList>

#include <cerrno>
#include <optional>

namespace Administraties {
namespace {

struct BTWCode {
    int pct;
    const QString* omschrijving;
    const char* code;
    int categorie;  // BTWCode_TALLO, the fixed category the VAT return sums by
};

// The codes of the first administration of an installation.
const BTWCode ingebouwdeBTWCodes[] = {
    {6, &Teksten::Tekst_Te_Betalen_BTW_6, "2", 2},
    {6, &Teksten::Tekst_Te_Vorderen_BTW_6, "4", 4},
    {12, &Teksten::Tekst_BTW_Forfait_12, "6", 6},
    {19, &Teksten::Tekst_Te_Betalen_BTW_19, "7", 7},
    {19, &Teksten::Tekst_Te_Vorderen_BTW_19, "9", 9},
    {0, &Teksten::Tekst_BTW_Geen, "0", 0},
};

// The codes of every administration of the first accountant variant; the
// default chart below refers to them.
const BTWCode accountantBTWCodes[] = {
    {6, &Teksten::Tekst_Te_Betalen_BTW_6, "2", 2},
    {6, &Teksten::Tekst_Te_Vorderen_BTW_6, "4", 4},
    {19, &Teksten::Tekst_Te_Betalen_BTW_19, "1", 7},
    {19, &Teksten::Tekst_Te_Vorderen_BTW_19, "5", 9},
    {0, &Teksten::Tekst_BTW_Geen, "0", 0},
    {0, &Teksten::Tekst_Te_Vorderen_BTW_0, "6", 1},
    {0, &Teksten::Tekst_Te_Betalen_BTW_0, "3", 3},
};

struct Rekening {
    int nummer;
    const char* omschrijving;
    int btwCode;  // the number of the account's default VAT code, 0 for none
};

// The accountant's default chart of accounts, in insertion order. The names
// are the accountant's own, spelling included.
const Rekening rekeningschema[] = {
    {10, "Goodwill", 0},
    {11, "Afschrijving goodwill", 0},
    {50, "Overige immateriele vaste activa", 0},
    {51, "Afschrijving overige immateriele vaste activa", 0},
    {100, "Terreinen", 0},
    {101, "Gebouwen", 0},
    {111, "Afschrijving gebouwen", 0},
    {120, "Verbouwing", 0},
    {121, "Afschrijving verbouwing", 0},
    {150, "Machines", 5},
    {151, "Afschrijving machines", 0},
    {160, "Inventaris", 5},
    {161, "Afschrijving inventaris", 0},
    {200, "Vervoermiddelen", 5},
    {201, "Afschrijving Vervoermiddelen", 0},
    {400, "Deelneming dochter BV", 0},
    {410, "Deelneming overig", 0},
    {500, "Lening u/g", 0},
    {530, "Hypotheek u/g", 0},
    {540, "Ledenlening", 0},
    {550, "Inleggeld", 0},
    {560, "Waarborgsom", 0},
    {570, "Effecten", 0},
    {600, "Aandelenkapitaal", 0},
    {603, "Herwaarderingsreserve", 0},
    {604, "Wetttelijke reserve", 0},
    {605, "Agioreserve", 0},
    {610, "Algemene reserve", 0},
    {620, "Prive (huishoudelijke betalingen)", 0},
    {621, "Prive (medische kosten)", 0},
    {622, "Prive (belastingen/premies)", 0},
    {623, "Prive (verzekeringen)", 0},
    {624, "Prive (hypotheekrente en aflossingen)", 0},
    {625, "Prive (giften)", 0},
    {629, "Prive (expl. onroerende zaken)", 0},
    {750, "Onverdeeld resultaat", 0},
    {800, "Pensioenvoorziening", 0},
    {810, "Backservice pensioenen", 0},
    {820, "Belastingvoorziening", 0},
    {830, "Overige voorzieningen", 0},
    {840, "Stamrechtvoorziening", 0},
    {900, "Lening o/g", 0},
    {910, "Hypotheek o/g", 0},
    {920, "Obligatielening", 0},
    {930, "Pensioenverplichting", 0},
    {940, "Financieringsinstelling", 0},
    {1000, "Kas", 0},
    {1005, "Baliekas", 0},
    {1010, "Tussenrekening PIN-/Chipknipontvangsten", 0},
    {1100, "Bank", 0},
    {1200, "Giro", 0},
    {1300, "Overige vorderingen", 0},
    {1350, "RC Groepsmaatschappijen", 0},
    {1360, "RC directie", 0},
    {1370, "Te ontvangen dividend", 0},
    {1380, "Leningen kortlopend", 0},
    {1390, "Overlopende activa", 0},
    {1391, "Te ontvangen kortingen", 0},
    {1400, "Debiteuren", 0},
    {1450, "Dubieuze debiteuren", 0},
    {1460, "Voorziening Dubieuze Debiteuren", 0},
    {1520, "BTW te vorderen laag", 0},
    {1521, "BTW te vorderen hoog", 0},
    {1522, "BTW te vorderen verlegd", 0},
    {1530, "BTW te betalen laag", 0},
    {1531, "BTW te betalen hoog", 0},
    {1532, "BTW te betalen verlegd", 0},
    {1533, "BTW te betalen Import", 0},
    {1534, "BTW te betalen ICT", 0},
    {1541, "BTW Televerkoop (EU)", 0},
    {1550, "BTW prive gebruik", 0},
    {1560, "Betaalde/Ontvangen BTW", 0},
    {1600, "Crediteuren", 0},
    {1610, "Betalingen onderweg", 0},
    {1700, "Af te dragen loonheffing", 0},
    {1710, "Af te dragen SV premies", 0},
    {1711, "Af te dragen pensioenpremies", 0},
    {1720, "Reservering vakantiegeld", 0},
    {1810, "Af te dragen VPB", 0},
    {1820, "Af te dragen UWV premies", 0},
    {1900, "Overige schulden", 0},
    {1960, "Te betalen dividend", 0},
    {1970, "Dividendbelasting", 0},
    {1990, "Overlopende passiva", 5},
    {1991, "Vaste journaalposten", 0},
    {2000, "Te betalen netto loon", 0},
    {2010, "Spaarloon", 0},
    {2100, "Kruisposten", 0},
    {2200, "Tegenrekening memoriaal", 0},
    {2810, "Controlerende tussenrekening", 0},
    {2900, "Vraagposten", 0},
    {2990, "Tegenrekening Balans", 0},
    {3000, "Voorraad goederen", 0},
    {3700, "Voorraad onderhanden werk", 0},
    {3800, "Voorraadverschil", 0},
    {3900, "Herwaardering voorraad", 0},
    {4000, "Bruto loon", 0},
    {4001, "Bruto vakantietoeslag", 0},
    {4002, "Overwerk/toeslagen", 0},
    {4005, "Belaste vergoedingen/inhoudingen", 0},
    {4010, "Onbelaste vergoedingen/inhoudingen", 0},
    {4020, "Sociale lasten", 0},
    {4030, "Pensioenlasten", 0},
    {4040, "UWV premies Werkgever", 0},
    {4046, "Oudedagsreserve", 0},
    {4047, "Pensioenvoorziening", 0},
    {4050, "Afdrachtverminderingen Werkgever", 0},
    {4055, "Eindheffing Werkgever", 0},
    {4060, "Kantinekosten", 4},
    {4080, "Ingehuurd personeel", 5},
    {4090, "Overige personeelskosten", 5},
    {4096, "Gericht vrijgestelde werkkosten", 0},
    {4097, "Nihil gewaardeerde werkkosten", 0},
    {4098, "Voorgeschoten kosten werknemers", 0},
    {4099, "Werkkosten (vrije ruimte van 1,4%)", 0},
    {4100, "Afschrijving goodwill", 0},
    {4110, "Afschrijving gebouwen", 0},
    {4115, "Afschrijving verbouwing", 0},
    {4120, "Afschrijving machines", 0},
    {4130, "Afschrijving inventaris", 0},
    {4140, "Afschrijving vervoermiddelen", 0},
    {4200, "Huur", 5},
    {4210, "Gas, water en electra", 5},
    {4220, "Onderhoud en reparatie", 5},
    {4230, "Gemeentelijke heffingen", 0},
    {4240, "Verzekeringen", 0},
    {4250, "Schoonmaakkosten", 5},
    {4270, "Beveiligingskosten", 5},
    {4290, "Overige huisvestingskosten", 5},
    {4300, "Automatiseringskosten", 5},
    {4310, "Inventariskosten", 5},
    {4320, "Kantoorbenodigdheden", 5},
    {4330, "Telefoon en faxkosten", 5},
    {4340, "Porti", 0},
    {4350, "Contributies en abonnementen", 4},
    {4360, "Drukwerk", 5},
    {4390, "Overige kantoorkosten", 5},
    {4400, "Brandstof auto's", 5},
    {4410, "Onderhoud en reparaties", 5},
    {4420, "Huur en leasekosten", 5},
    {4430, "Verzekeringen", 0},
    {4440, "Motorrijtuigenbelasting", 0},
    {4450, "Boetes", 0},
    {4460, "Vrachtkosten", 5},
    {4470, "Schades", 5},
    {4480, "Btw privegebruik auto", 0},
    {4485, "Km vergoeding prive-auto", 0},
    {4490, "Overige autokosten", 5},
    {4495, "Eigen bijdrage privegebruik", 0},
    {4496, "Doorberekende autokosten", 0},
    {4500, "Reclamekosten", 5},
    {4505, "Advertentiekosten", 5},
    {4510, "Beurskosten", 5},
    {4520, "Representatiekosten", 5},
    {4530, "Relatiegeschenken", 5},
    {4540, "Reis en verblijfkosten", 0},
    {4550, "Verteerkosten", 5},
    {4560, "Provisies", 0},
    {4570, "Incassokosten", 0},
    {4580, "Dotatie voorziening dub. debiteuren", 0},
    {4590, "Overige verkoopkosten", 5},
    {4600, "Accountantskosten", 5},
    {4610, "Notaris en advocaatkosten", 5},
    {4620, "Verzekeringen", 0},
    {4660, "Administratieve boetes", 0},
    {4670, "Kleine aanschaffingen", 5},
    {4680, "Reparatie en onderhoud", 5},
    {4690, "Overige algemene kosten", 5},
    {4695, "Doorberekende algemene kosten", 0},
    {4700, "Rente schulden groepsmaatschappijen", 0},
    {4705, "Rente schulden andere deelnemingen", 0},
    {4710, "Rente schulden aan participanten", 0},
    {4715, "Rente schulden aan maatschappijen waarin wordt dee", 0},
    {4720, "Rente RC bankiers", 0},
    {4725, "Rente crediteuren", 0},
    {4730, "Rente fiscus", 0},
    {4735, "Rente hypotheken", 0},
    {4740, "Rente leningen o/g", 0},
    {4745, "Rente financieringen", 0},
    {4750, "Rente en kosten", 0},
    {4755, "Rente RC directie", 0},
    {4765, "Rente stamrechtverplichtingen", 0},
    {4770, "Rente lijfrenteverplichting", 0},
    {4790, "Overige rentelasten", 0},
    {4800, "Rente vorderingen op groepsmaatschappijen", 0},
    {4810, "Rente vorderingen op participanten", 0},
    {4820, "Rente RC bankiers", 0},
    {4825, "Rente inleggeld/ledenr.", 0},
    {4830, "Rente fiscus", 0},
    {4835, "Rente leningen u/g", 0},
    {4840, "Rente obligaties", 0},
    {4845, "Rente deposito", 0},
    {4850, "Rente RC directie", 0},
    {4855, "Rentevergoeding leveranciers", 0},
    {4890, "Overige rentebaten", 0},
    {4950, "Betalingsverschillen debiteuren", 0},
    {4960, "Betalingsverschillen crediteuren", 0},
    {5000, "Inkoop binnenland", 5},
    {5001, "Inkoop EEG", 0},
    {5002, "Inkkop buiten EEG", 0},
    {5020, "Mutatie onderhanden werk", 0},
    {5050, "Werk derden", 5},
    {5900, "Kosten effecten verkeer", 0},
    {7000, "Kostprijs verkopen", 0},
    {8000, "Omzet artikelgroep A", 1},
    {8010, "Omzet artikelgroep B", 2},
    {8020, "Omzet artikelgroep C", 0},
    {8410, "Factuurkortingen", 1},
    {8415, "Betaalkortingen", 1},
    {8420, "Doorberekende administratie kosten", 1},
    {8422, "Doorberekende diverse kosten", 1},
    {8430, "Koersresultaat effecten", 0},
    {8431, "Rente effecten", 0},
    {8432, "Dividend effecten", 0},
    {8800, "Kredietbeperkingen", 0},
    {8810, "Prijsverschillen", 0},
    {8900, "Opbrengst verkoop activa", 0},
    {9000, "Buitengewone lasten", 0},
    {9010, "Buitengewone baten", 0},
    {9100, "Resultaat deelneming vof/maatschap", 0},
    {9200, "Vennootschapsbelasting", 0},
    {9210, "Belastingvoorziening", 0},
    {9500, "Resultaat deelneming werk BV", 0},
};

constexpr int debiteurenRekening = 1400;
constexpr int crediteurenRekening = 1600;

// The journals, in the order their default rows are made.
const char* const dagboeken[] = {"V", "I", "K", "B", "G"};

// The tables whose rows carry the administration's number in its own file.
const char* const hernummerTabellen[] = {"tblBTW",     "tblDagboeknummer", "tblLijst",       "tblKop",
                                         "tblDefault", "tblRelatie",       "tblOmschrijving"};

QString t(const char* tekst)
{
    return QString::fromLatin1(tekst);
}

QString foutTekst(const std::exception& fout)
{
    return QString::fromStdString(fout.what());
}

void melden(const QString& tekst, Melding::Stijl stijl = Melding::Stijl::Informatie)
{
    Melding::Toon(tekst, stijl, Melding::Knoppen::OK, Init::Programma_Titel);
}

void nummerOnjuist()
{
    melden(Teksten::Tekst_Nummer + Teksten::Tekst_Is_Onjuist);
}

// Finishes or undoes the work on administration n that was cut off,
// before new work on it; the files kept because they hold work are named.
void onderbrokenHerstellen(int nummer)
{
    Onderbroken::Herstellen(nummer, [](const QStringList& teksten) {
        Melding::Toon(teksten.join(QLatin1Char('\n')), Melding::Stijl::Uitroep, Melding::Knoppen::OK,
                      Init::Programma_Titel);
    });
}

// Whether another workplace works on administration n now (makes, renumbers
// or deletes it): then the user is told, after melding, and nothing starts.
bool elders(int nummer, const QString& melding)
{
    const QString bezig = Onderbroken::Bezig(nummer);
    if (bezig.isEmpty())
        return false;
    Melding::Toon(melding + bezig, Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel);
    return true;
}

// A file of the number that the main database does not list: the books of
// an administration whose row was lost, perhaps. It is never replaced. Nor
// is a number taken that another workplace is making now.
bool bestandAanwezig(int nummer, const QString& melding)
{
    // A file that work cut off at this number left (a new administration's,
    // the old file of a renumbering, the copy of one) is finished or undone
    // first.
    onderbrokenHerstellen(nummer);
    if (elders(nummer, melding))
        return true;
    const QString bestand = Init::Pad_Van_Administratie(nummer);
    // Anything else in the way refuses the placing of the new file.
    if (!QFileInfo(bestand).isFile())
        return false;
    Melding::Toon(melding + QStringLiteral("Er staat al een bestand met nummer %1: %2.\nDat bestand kan de gegevens "
                                           "van een administratie bevatten en wordt niet vervangen. Kies een ander "
                                           "nummer.")
                                .arg(nummer)
                                .arg(QDir::toNativeSeparators(bestand)),
                  Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel);
    return true;
}

bool bestaat(int nummer)
{
    return Init::Database_Centraal.heeftRij(QStringLiteral("SELECT 1 FROM tblRelatie WHERE Rol = 3 AND Nummer = ?"),
                                            {nummer});
}

QString vandaag()
{
    return Init::Vandaag().toString(QStringLiteral("yyyy-MM-dd"));
}

// --- Creation -------------------------------------------------------------

void btwCodesInvoegen(const Database& db, int nummer, const BTWCode* begin, const BTWCode* einde)
{
    for (const BTWCode* c = begin; c != einde; ++c)
        db.uitvoeren(QStringLiteral("INSERT INTO tblBTW (BTWPct, Omschrijving, BTWCode, Klantnr, BTWCode_TALLO) "
                                    "VALUES (?, ?, ?, ?, ?)"),
                     {c->pct, *c->omschrijving, t(c->code), nummer, c->categorie});
}

template <size_t N>
void btwCodesInvoegen(const Database& db, int nummer, const BTWCode (&codes)[N])
{
    btwCodesInvoegen(db, nummer, codes, codes + N);
}

// Copies every row of a table of the attached source administration. Both
// sides name the columns they share, so that a source with more or fewer
// columns than the template still copies; a row whose key the new file holds
// already is left out.
void kopieren(const Database& db, const char* tabel)
{
    Administratie::Rijen_Kopieren(db, t(tabel), QStringLiteral("bronadministratie"), {.bestaandeOverslaan = true});
}

// The second accountant variant numbers its VAT codes its own way: the
// reclaimable codes go, low becomes '1', high '2' and the flat rate '4'.
// The copied ledger accounts follow, so that no account keeps pointing at a
// code that now means something else; an account whose code went has none.
void tweedeVariantBTWCodes(const Database& db, int nummer)
{
    // Code '2' would merge into an existing '1': the source's codes carry the
    // variant's numbering already and stay as they are.
    if (db.heeftRij(QStringLiteral("SELECT 1 FROM tblBTW WHERE BTWCode = '1' AND Klantnr = ?"), {nummer}))
        return;
    db.uitvoeren(QStringLiteral("DELETE FROM tblBTW WHERE BTWCode = '4' AND Klantnr = ?"), {nummer});
    db.uitvoeren(QStringLiteral("DELETE FROM tblBTW WHERE BTWCode = '9' AND Klantnr = ?"), {nummer});
    db.uitvoeren(QStringLiteral("UPDATE tblBTW SET BTWCode = '1', BTWCode_TALLO = 1, Omschrijving = 'Laag (6%)' "
                                "WHERE BTWCode = '2' AND Klantnr = ?"),
                 {nummer});
    db.uitvoeren(QStringLiteral("UPDATE tblBTW SET BTWCode = '2', BTWCode_TALLO = 2, Omschrijving = 'Hoog (19%)' "
                                "WHERE BTWCode = '7' AND Klantnr = ?"),
                 {nummer});
    db.uitvoeren(QStringLiteral("UPDATE tblBTW SET BTWCode = '4', BTWCode_TALLO = 4 WHERE BTWCode = '6' AND Klantnr = ?"),
                 {nummer});
    db.uitvoeren(QStringLiteral("UPDATE tblLijst SET BTWCode = CASE BTWCode WHEN 2 THEN 1 WHEN 7 THEN 2 "
                                "WHEN 6 THEN 4 ELSE 0 END "
                                "WHERE Naam = 'Grootboekrekening' AND BTWCode IN (2, 4, 6, 7, 9) AND Klantnr = ?"),
                 {nummer});
}

// VAT codes, ledger accounts and journals from the lowest-numbered
// administration (bron), adjusted to the accountant variant.
void vanBronOvernemen(const Database& db, int bron, int nummer)
{
    const int variant = Init::Installatie_Instellingen.Accountant_Variant;
    // The source's file is never made anew where it went meanwhile.
    db.koppelenBestaand(Init::Pad_Van_Administratie(bron), QStringLiteral("bronadministratie"));
    try {
        Transactie transactie(db);
        kopieren(db, "tblBTW");
        db.uitvoeren(QStringLiteral("UPDATE tblBTW SET Klantnr = ?"), {nummer});
        if (variant != 1) {
            // Only the ledger accounts come along; every other list of the
            // source and of the template goes, and the period lists are
            // made afresh below.
            kopieren(db, "tblLijst");
            db.uitvoeren(QStringLiteral("DELETE FROM tblLijst WHERE Naam <> 'Grootboekrekening'"));
            db.uitvoeren(QStringLiteral("UPDATE tblLijst SET Klantnr = ?"), {nummer});
        }
        if (variant == 2)
            tweedeVariantBTWCodes(db, nummer);
        if (variant == 1) {
            db.uitvoeren(QStringLiteral("DELETE FROM tblBTW WHERE BTWCode <> '' AND Klantnr = ?"), {nummer});
            btwCodesInvoegen(db, nummer, accountantBTWCodes);
        }
        transactie.bevestigen();
    } catch (...) {
        try {
            db.uitvoeren(QStringLiteral("DETACH DATABASE bronadministratie"));
        } catch (const DatabaseFout&) {
        }
        throw;
    }
    db.uitvoeren(QStringLiteral("DETACH DATABASE bronadministratie"));
    Administratie::Aanmaken_Dagboeknummers_Administratie(db, bron, nummer);
}

// The export target of the installation: the accountant's own office
// exports to its own package, its clients to the server.
int exportType()
{
    const Installatie& installatie = Init::Installatie_Instellingen;
    if (installatie.Accountant_Variant == 0)
        return 0;
    if (!installatie.Accountant_Eigen_Installatie)
        return 5;
    switch (installatie.Accountant_Variant) {
    case 2:
        return 1;
    case 4:
        return 3;
    default:
        return 2;
    }
}

QString exportOntvanger()
{
    const Installatie& installatie = Init::Installatie_Instellingen;
    if (Init::Server_Installatie)
        return QStringLiteral(" ");
    if (installatie.Accountant_Variant == 0 || installatie.Accountant_Eigen_Installatie)
        return QString();
    return installatie.Accountant_Email_Adres;
}

bool standaardRijAanwezig(const Database& db, int nummer, const QString& dagboektype)
{
    return db.heeftRij(QStringLiteral("SELECT 1 FROM tblDefault WHERE Klantnr = ? AND Dagboektype = ?"),
                       {nummer, dagboektype});
}

void standaardwaardenInvoegen(const Database& db, int nummer)
{
    // The accountant works by quarter, starting with the second.
    const int periode = Init::Installatie_Instellingen.Accountant() ? 2 : 1;
    for (const char* dagboek : dagboeken) {
        if (standaardRijAanwezig(db, nummer, t(dagboek)))
            continue;
        db.uitvoeren(QStringLiteral("INSERT INTO tblDefault (Dagboektype, Grootboekrekening, BTWId, Periode, "
                                    "PeriodeStart, Klantnr, BoekjaarAfw, ExactType, Email_Adres) "
                                    "VALUES (?, -1, -1, ?, ?, ?, 0, 0, ' ')"),
                     {t(dagboek), periode, periode, nummer});
    }
    if (!standaardRijAanwezig(db, nummer, QStringLiteral("A")))
        db.uitvoeren(QStringLiteral("INSERT INTO tblDefault (Dagboektype, Periode, Klantnr) VALUES ('A', 2, ?)"),
                     {nummer});
    if (!standaardRijAanwezig(db, nummer, QStringLiteral("E")))
        db.uitvoeren(QStringLiteral("INSERT INTO tblDefault (Dagboektype, ExactType, Email_Adres, Klantnr) "
                                    "VALUES ('E', ?, ?, ?)"),
                     {exportType(), exportOntvanger(), nummer});
}

// The accountant's chart and the catch-all debtors and creditors, each only
// when the file holds nothing of its kind.
void accountantGegevensInvoegen(const Database& db, int nummer)
{
    if (!db.heeftRij(QStringLiteral("SELECT 1 FROM tblLijst WHERE Naam = 'Grootboekrekening'"))) {
        for (const Rekening& r : rekeningschema)
            db.uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving, BTWCode, "
                                        "Tegenrekening_Debiteuren, Tegenrekening_Crediteuren, Korting_Debiteuren, "
                                        "Korting_Crediteuren, BTWVerplicht, Klantnr) "
                                        "VALUES ('Grootboekrekening', ?, ?, ?, ?, ?, 0, 0, 0, ?)"),
                         {r.nummer, t(r.omschrijving), r.btwCode, r.nummer == debiteurenRekening ? 1 : 0,
                          r.nummer == crediteurenRekening ? 1 : 0, nummer});
    }
    const struct {
        int rol;
        const char* naam;
    } relaties[] = {{0, "Diverse debiteuren "}, {1, "Diverse crediteuren "}};
    for (const auto& relatie : relaties) {
        if (db.heeftRij(QStringLiteral("SELECT 1 FROM tblRelatie WHERE Rol = ?"), {relatie.rol}))
            continue;
        for (int k = 1; k <= 26; ++k)
            db.uitvoeren(QStringLiteral("INSERT INTO tblRelatie (Nummer, Naam, Rol, Klantnr) VALUES (?, ?, ?, ?)"),
                         {100 * k, t(relatie.naam) + QChar(char16_t(u'A' + k - 1)), relatie.rol, nummer});
    }
}

const QString eigenRijInvoegen = QStringLiteral(
    "INSERT INTO tblRelatie (Naam, Nummer, Rol, DatumNieuw, Klantnr) VALUES (?, ?, 3, ?, 0)");

// The administration whose VAT codes, ledger accounts and journals a new
// one takes over: the lowest-numbered one that has its file, or rows of an
// older version that Administratie_Omzetten makes its file from first. One
// whose file is gone (a folder restored without it) is passed over: a new
// administration never waits for another's file. None when no
// administration has one.
std::optional<int> bronadministratie()
{
    QList<int> nummers;
    {
        QSqlQuery rijen = Init::Database_Centraal.uitvoeren(
            QStringLiteral("SELECT Nummer FROM tblRelatie WHERE Rol = 3 ORDER BY Nummer"));
        while (rijen.next())
            nummers << rijen.value(0).toInt();
    }
    for (const int n : nummers) {
        const QFileInfo bestand(Init::Pad_Van_Administratie(n));
        if (bestand.isFile())
            return n;
        if (!bestand.exists() && Administratie::Om_Te_Zetten(n)) {
            Administratie::Administratie_Omzetten(n);
            return n;
        }
    }
    return std::nullopt;
}

// Fills the copy of the template at pad with the administration's starting
// data; the file carries the identity of the work that makes it.
void vullen(const QString& pad, int nummer, const QString& naam, const Onderbroken::Werk& werk)
{
    const std::optional<int> laagste = bronadministratie();

    Database db(QStringLiteral("aanmaken"));
    db.openenBestaand(pad);
    try {
        if (laagste) {
            vanBronOvernemen(db, *laagste, nummer);
        } else {
            Transactie transactie(db);
            if (Init::Installatie_Instellingen.Accountant())
                btwCodesInvoegen(db, nummer, accountantBTWCodes);
            else
                btwCodesInvoegen(db, nummer, ingebouwdeBTWCodes);
            transactie.bevestigen();
        }
        Transactie transactie(db);
        standaardwaardenInvoegen(db, nummer);
        Administratie::Lijsten_Toevoegen(db);
        if (Init::Installatie_Instellingen.Accountant())
            accountantGegevensInvoegen(db, nummer);
        db.uitvoeren(eigenRijInvoegen, {naam, nummer, vandaag()});
        transactie.bevestigen();
        werk.Merken(db);
    } catch (...) {
        db.sluiten();
        throw;
    }
    db.sluiten();
}

// --- Switching ------------------------------------------------------------

// The last steps of a switch, once the windows are closed: the new
// administration converted, the old database closed, the new one opened and
// brought up to date. On failure no administration is current.
bool openen(int nummer)
{
    try {
        Administratie::Administratie_Omzetten(nummer);
        Administratie::Sluiten_Administratie();
        Init::Klantnr = nummer;
        Administratie::Administratie_Openen(nummer);
        return true;
    } catch (const DatabaseFout& fout) {
        Administratie::Geen_Huidige_Administratie();
        Administratie::Melding_Niet_Geopend(nummer, fout);
        return false;
    } catch (const std::runtime_error& fout) {
        Administratie::Geen_Huidige_Administratie();
        Administratie::Melding_Niet_Geopend(nummer, DatabaseFout(foutTekst(fout)));
        return false;
    }
}

// Opens the file of administration n as the current one without an
// upgrade: it was open a moment ago, under this number or another. Only
// where its file stands: a file that could not come back from aside is
// never made anew, empty. When it cannot be opened no administration is
// current and the user is told.
void heropenen(int nummer)
{
    try {
        Init::Database_Administratie.openenBestaand(Init::Pad_Van_Administratie(nummer));
        Init::Klantnr = nummer;
        Init::Pad_Administratie = Init::Pad_Van_Administratie(nummer);
    } catch (const DatabaseFout& fout) {
        Administratie::Geen_Huidige_Administratie();
        Administratie::Melding_Niet_Geopend(nummer, fout);
    }
}

// After failed work on the current administration n: opened again where
// its file stands; otherwise its books stand aside and it stays closed
// until the next start puts them back. The words for that, "" otherwise.
QString naFoutHeropenen(int nummer, const QString& naam)
{
    if (QFileInfo(Init::Pad_Van_Administratie(nummer)).isFile()) {
        heropenen(nummer);
        return QString();
    }
    Administratie::Geen_Huidige_Administratie();
    // Its file went with another workplace's work: that work says where.
    if (const QString bezig = Onderbroken::Bezig(nummer); !bezig.isEmpty())
        return bezig;
    if (!Onderbroken::Staat_Apart(nummer))
        return QString();
    return QStringLiteral("De administratie %1 blijft gesloten tot haar bestand terug is onder nummer %2; de volgende "
                          "start zet het terug.")
        .arg(naam.trimmed().isEmpty() ? QString::number(nummer) : naam.trimmed())
        .arg(nummer);
}

// The failure fout of a write of the list of administrations in the main
// database, in words: the file's own words where it is the file, else why
// the database refused the statement, never the statement itself.
DatabaseFout lijstFout(const DatabaseFout& fout)
{
    if (fout.storing() != DatabaseFout::Storing::Geen)
        return fout;
    return DatabaseFout(QStringLiteral("De hoofddatabase %1 neemt de wijziging van de lijst van administraties niet op: "
                                       "%2")
                            .arg(QDir::toNativeSeparators(Init::Pad_Database_Centraal), fout.Reden()));
}

// The failure fout of the hold on the file of administration n (row
// relatieId): a file that went, or moved, while this copy waited for it
// went with another workplace's work on the administration, and the list
// says which; else the file's own words.
DatabaseFout slotFout(const DatabaseFout& fout, int relatieId, int nummer)
{
    if (fout.storing() == DatabaseFout::Storing::Verdwenen) {
        try {
            Administratie::Nog_Onder_Nummer(relatieId, nummer);
        } catch (const DatabaseFout& elders) {
            return elders;
        }
    }
    return fout;
}

// --- Renumbering ----------------------------------------------------------

// Gives the rows of the file at pad the new number: the current
// administration's own rows only, another administration's file wholly.
// The file's own row gets the new number and the name, and the file the
// identity of the renumbering werk.
void herstempelen(const QString& pad, int oud, int nieuw, const QString& naam, bool huidig,
                  const Onderbroken::Werk& werk)
{
    Database db(QStringLiteral("hernummeren"));
    db.openenBestaand(pad);
    try {
        Transactie transactie(db);
        for (const char* tabel : hernummerTabellen) {
            // A file that was never opened lacks the tables the upgrade makes.
            if (!db.tabelBestaat(t(tabel)))
                continue;
            if (huidig)
                db.uitvoeren(QStringLiteral("UPDATE %1 SET Klantnr = ? WHERE Klantnr = ?").arg(t(tabel)), {nieuw, oud});
            else
                db.uitvoeren(QStringLiteral("UPDATE %1 SET Klantnr = ?").arg(t(tabel)), {nieuw});
        }
        Administratie::Eigen_Rij_Schrijven(db, nieuw, naam);
        transactie.bevestigen();
        // The copy carries the work's identity also where the old file
        // could not be given it (a file the program may only read).
        werk.Merken(db);
    } catch (...) {
        db.sluiten();
        throw;
    }
    db.sluiten();
}

// Writes the identity of the renumbering werk into the old file, held by
// slot, before the copy is made from it. A file the program may only read
// carries none: a recovery then knows it by how it stood.
void merkenAlsOud(Databasebestand::Slot& slot, const Onderbroken::Werk& werk)
{
    try {
        slot.Laatste_Schrijven([&werk](const Database& db) { werk.Merken(db); });
    } catch (const DatabaseFout& fout) {
        if (fout.storing() != DatabaseFout::Storing::Geen_Toegang)
            throw;
    }
}

// The row relatieId in the main database gets the number nieuw and the name,
// while it still has oud: a renumbering or delete of another workplace
// meanwhile leaves it as it is, and the work is refused.
void hoofdrijHernummeren(int relatieId, int oud, int nieuw, const QString& naam)
{
    int gewijzigd = 0;
    try {
        gewijzigd = Init::Database_Centraal
                        .uitvoeren(QStringLiteral("UPDATE tblRelatie SET Nummer = ?, Naam = ?, DatumWijz = ? "
                                                  "WHERE RelatieId = ? AND Rol = 3 AND Nummer = ?"),
                                   {nieuw, naam, vandaag(), relatieId, oud})
                        .numRowsAffected();
    } catch (const DatabaseFout& fout) {
        throw lijstFout(fout);
    }
    if (gewijzigd == 0)
        throw DatabaseFout(QStringLiteral("De administratie is intussen op een andere werkplek verwijderd of gewijzigd."));
}

// Moves administration oud (row relatieId) to number nieuw. The row in the
// main database changes once the new file stands; when that fails, the new
// file goes again and the administration stays as it was.
bool hernummeren(int relatieId, int oud, int nieuw, const QString& naam)
{
    if (!Administratie::Toegang_Toegestaan(oud))
        return false;
    const bool huidig = oud != 0 && oud == Init::Klantnr;
    const QString oudBestand = Init::Pad_Van_Administratie(oud);
    const QString nieuwBestand = Init::Pad_Van_Administratie(nieuw);
    const QString melding = QStringLiteral("De administratie kan niet worden hernummerd.\n");

    if (!huidig) {
        try {
            Administratie::Administratie_Omzetten(oud);
        } catch (const DatabaseFout& fout) {
            Melding::Toon(melding + fout.melding(), Melding::Stijl::Kritiek, Melding::Knoppen::OK, Init::Programma_Titel);
            return false;
        }
    }
    if (!(huidig ? Administratie::Backup_Maken(false) : Administratie::Backup_Maken_Administratie(false, oud)))
        return false;

    if (huidig)
        Administratie::Sluiten_Administratie();
    // The work has an identity of its own, which the old file and its copy
    // carry and its mark records: a recovery after a kill or a failure
    // touches no file but these. The old file is held against every other
    // writer (another workplace on the same folder) from before the copy
    // until it is put aside: what another writes lands in the copy, or
    // waits and is then refused as written to a file that is gone; never in
    // a file about to go. The mark set before the copy is placed says how
    // both files stood: cut off by a kill, the renumbering is finished or
    // undone at the next start or attempt, and a file that was written
    // since is kept.
    Onderbroken::Werk werk = Onderbroken::Werk::Hernummering(oud, nieuw);
    std::optional<Databasebestand::Slot> slot;
    QString tijdelijk;
    try {
        Testpunt::Bereikt("hernummeren: begonnen");
        try {
            slot.emplace(oudBestand);
        } catch (const DatabaseFout& fout) {
            throw slotFout(fout, relatieId, oud);
        }
        // A renumbering or delete of another workplace that held the file
        // before has ended now; what it left is in the list.
        Administratie::Nog_Onder_Nummer(relatieId, oud);
        merkenAlsOud(*slot, werk);
        tijdelijk = Databasebestand::Tijdelijk_Aanmaken(nieuwBestand);
        slot->Kopieren(tijdelijk);
        herstempelen(tijdelijk, oud, nieuw, naam, huidig, werk);
        werk.Beginnen(tijdelijk, &slot->db());
        Testpunt::Bereikt("hernummeren: gemarkeerd");
        // Lasting under its new name before the old file goes.
        werk.Plaatsen(tijdelijk);
        Testpunt::Bereikt("hernummeren: nieuw bestand geplaatst");
        // Put aside before the main database names the copy: a workplace
        // that opened the administration before is refused its next write
        // there, as after a delete, also when this copy is killed now.
        if (int fout = 0; !Bestandsnaam::Hernoemen(oudBestand, Onderbroken::Hernummerd(oud, nieuw),
                                                   Bestandsnaam::Vervangen::Nee, fout))
            throw DatabaseFout(QStringLiteral("Het bestand %1 kan niet worden verplaatst: %2")
                                   .arg(QDir::toNativeSeparators(oudBestand),
                                        Bestandsnaam::Reden(fout, Onderbroken::Hernummerd(oud, nieuw))));
        Testpunt::Bereikt("hernummeren: oud bestand apart gezet");
        hoofdrijHernummeren(relatieId, oud, nieuw, naam);
        werk.Gedaan();
        Testpunt::Bereikt("hernummeren: hoofddatabase bijgewerkt");
    } catch (const std::runtime_error& fout) {
        slot.reset();
        if (!tijdelijk.isEmpty())
            Databasebestand::Verwijderen(tijdelijk);
        // Undone as a kill here would be: what stays is named.
        QStringList tekst{melding + foutTekst(fout), werk.Beeindigen()};
        if (huidig)
            tekst << naFoutHeropenen(oud, Relatie::Naam_Administratie(oud));
        tekst.removeAll(QString());
        Melding::Toon(tekst.join(QLatin1Char('\n')), Melding::Stijl::Kritiek, Melding::Knoppen::OK,
                      Init::Programma_Titel);
        werk.Gemeld();
        return false;
    }

    // The old file is aside: no other workplace writes into it any longer.
    slot.reset();
    const QString over = werk.Beeindigen();
    if (huidig)
        heropenen(nieuw);
    if (!over.isEmpty())
        Melding::Toon(over, Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel);
    werk.Gemeld();
    return true;
}

// --- Deleting -------------------------------------------------------------

// The rows of administration n (row relatieId) out of the main database,
// while that row still lists n: after a renumbering of another workplace
// meanwhile nothing goes, and the delete is refused.
void hoofdrijenVerwijderen(int nummer, int relatieId)
{
    const Database& c = Init::Database_Centraal;
    bool gewijzigd = false;
    try {
        Transactie transactie(c);
        const QSqlQuery rij = c.uitvoeren(
            QStringLiteral("DELETE FROM tblRelatie WHERE RelatieId = ? AND Rol = 3 AND Nummer = ?"), {relatieId, nummer});
        // Gone already (deleted elsewhere) is what was asked; another number
        // is another file's.
        gewijzigd = rij.numRowsAffected() == 0 &&
                    c.heeftRij(QStringLiteral("SELECT 1 FROM tblRelatie WHERE RelatieId = ?"), {relatieId});
        if (!gewijzigd) {
            // Rows from before the administration had a file of its own.
            for (const char* tabel : {"tblBTW", "tblLijst", "tblKop", "tblDefault"})
                c.uitvoeren(QStringLiteral("DELETE FROM %1 WHERE Klantnr = ?").arg(t(tabel)), {nummer});
            transactie.bevestigen();
        }
    } catch (const DatabaseFout& fout) {
        throw lijstFout(fout);
    }
    if (gewijzigd)
        throw DatabaseFout(QStringLiteral("De administratie is intussen op een andere werkplek gewijzigd."));
}

}  // namespace

bool Nummer_Geldig(int nummer)
{
    return nummer >= 1 && nummer <= Hoogste_Nummer;
}

int Nummer_Van_Tekst(const QString& tekst)
{
    const QString getal = tekst.trimmed();
    if (getal.isEmpty() || getal.size() > 8)
        return 0;
    for (const QChar teken : getal) {
        if (teken < u'0' || teken > u'9')
            return 0;
    }
    const int nummer = getal.toInt();
    return Nummer_Geldig(nummer) ? nummer : 0;
}

qint64 Aanmaken_Administratie(int nummer, const QString& naam)
{
    if (!Nummer_Geldig(nummer)) {
        nummerOnjuist();
        return 0;
    }
    const QString bestand = Init::Pad_Van_Administratie(nummer);
    QString tijdelijk;
    // The work has an identity of its own, which its file carries and its
    // mark records: cut off by a kill or a failure, it removes no file but
    // its own.
    Onderbroken::Werk werk = Onderbroken::Werk::Aanmaak(nummer, naam);
    try {
        if (bestaat(nummer)) {
            melden(Teksten::Tekst_Nummer + Teksten::Tekst_Is_Reeds_Aanwezig);
            return 0;
        }
        if (bestandAanwezig(nummer, QStringLiteral("De administratie kan niet worden aangemaakt.\n")))
            return 0;
        if (!Administratie::Toegang_Toegestaan(nummer))
            return 0;

        tijdelijk = Databasebestand::Tijdelijk_Aanmaken(bestand);
        Databasebestand::Kopieren(Init::Pad_Van_Administratie(0), tijdelijk);
        vullen(tijdelijk, nummer, naam, werk);
        // From before the file is placed until the main database lists it,
        // a mark says that it is this new administration's, and how it
        // stood: cut off by a kill, the next start or attempt removes it
        // while it holds nothing else.
        werk.Beginnen(tijdelijk);
        Testpunt::Bereikt("aanmaken: gemarkeerd");
        werk.Plaatsen(tijdelijk);
        Testpunt::Bereikt("aanmaken: bestand geplaatst");
        qint64 id = 0;
        {
            Transactie transactie(Init::Database_Centraal);
            id = Init::Database_Centraal.invoegen(eigenRijInvoegen, {naam, nummer, vandaag()});
            Testpunt::Bereikt("aanmaken: rij ingevoegd");
            transactie.bevestigen();
        }
        Testpunt::Bereikt("aanmaken: hoofddatabase bijgewerkt");
        // Made: what stays of the work (a mark the disk keeps) is told now,
        // not only at the next attempt on this number.
        if (const QString over = werk.Beeindigen(); !over.isEmpty())
            Melding::Toon(over, Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel);
        werk.Gemeld();
        return id;
    } catch (const std::runtime_error& fout) {
        if (!tijdelijk.isEmpty())
            Databasebestand::Verwijderen(tijdelijk);
        // Undone as a kill here would be: what stays is named.
        const QString over = werk.Beeindigen();
        Melding::Toon(QStringLiteral("De administratie kan niet worden aangemaakt.\n") + foutTekst(fout) +
                          (over.isEmpty() ? QString() : QLatin1Char('\n') + over),
                      Melding::Stijl::Kritiek, Melding::Knoppen::OK, Init::Programma_Titel);
        werk.Gemeld();
        return 0;
    }
}

bool Activeren_Nodig(int rol, const QString& nummer)
{
    if (Init::Klantnr != 0 || rol != 3)
        return false;
    const int n = Nummer_Van_Tekst(nummer);
    try {
        return n != 0 && bestaat(n);
    } catch (const DatabaseFout&) {
        return false;
    }
}

bool Activeren_Administratie(int nummer)
{
    try {
        if (!Nummer_Geldig(nummer) || !bestaat(nummer)) {
            nummerOnjuist();
            return false;
        }
    } catch (const DatabaseFout& fout) {
        Melding::Toon(QStringLiteral("De administratie kan niet worden geopend.\n") + fout.melding(),
                      Melding::Stijl::Kritiek, Melding::Knoppen::OK, Init::Programma_Titel);
        return false;
    }
    if (!Administratie::Toegang_Toegestaan(nummer))
        return false;
    // Another workplace renumbers or deletes it now: refused before the
    // current administration closes.
    if (elders(nummer, QStringLiteral("De administratie kan niet worden geopend.\n")))
        return false;
    if (!Programma::Sluiten_Vensters())
        return false;
    return openen(nummer);
}

bool Wijzigen_Administratie(int relatieId, int nummer, const QString& naam)
{
    if (!Nummer_Geldig(nummer)) {
        nummerOnjuist();
        return false;
    }
    const Database& c = Init::Database_Centraal;
    try {
        const QVariant opgeslagen =
            c.waarde(QStringLiteral("SELECT Nummer FROM tblRelatie WHERE Rol = 3 AND RelatieId = ?"), {relatieId});
        if (!opgeslagen.isValid()) {
            melden(QStringLiteral("De administratie is niet meer aanwezig. Er is niets opgeslagen."));
            return false;
        }
        const int oud = opgeslagen.toInt();
        const bool huidig = oud != 0 && oud == Init::Klantnr;
        if (oud == nummer) {
            // The open file names it at once; another one when it is
            // opened next.
            if (huidig)
                Administratie::Eigen_Rij_Schrijven(Init::Database_Administratie, nummer, naam);
            c.uitvoeren(QStringLiteral("UPDATE tblRelatie SET Nummer = ?, Naam = ?, DatumWijz = ? WHERE RelatieId = ?"),
                        {nummer, naam, vandaag(), relatieId});
        } else {
            // The work under way (an export) reads and names its files by
            // the current number: that number stays until it has ended.
            if (huidig && LopendWerk::Weigeren(Init::Programma_Titel))
                return false;
            // A renumbering of it that was cut off is finished or undone
            // first; one that another workplace does now is its own.
            onderbrokenHerstellen(oud);
            if (elders(oud, QStringLiteral("De administratie kan niet worden hernummerd.\n")))
                return false;
            if (bestaat(nummer)) {
                melden(Teksten::Tekst_Nummer + Teksten::Tekst_Is_Reeds_Aanwezig);
                return false;
            }
            if (bestandAanwezig(nummer, QStringLiteral("De administratie kan niet worden hernummerd.\n")))
                return false;
            if (!hernummeren(relatieId, oud, nummer, naam))
                return false;
        }
        if (huidig)
            Init::Hoofdscherm_Bijschrift_Zetten();
        return true;
    } catch (const DatabaseFout& fout) {
        Melding::Toon(QStringLiteral("De administratie kan niet worden opgeslagen.\n") + fout.melding(),
                      Melding::Stijl::Kritiek, Melding::Knoppen::OK, Init::Programma_Titel);
        return false;
    }
}

bool Verwijderen_Administratie(int relatieId)
{
    int nummer = 0;
    QString naam;
    try {
        nummer = Relatie::Bepaal_Administratie(relatieId);
        if (nummer == 0)
            return false;
        naam = Relatie::Naam_Administratie(nummer).trimmed();
        // The last administration stays: refused before anything is asked.
        if (Relatie::Bepaal_Administratie(0) != 0) {
            melden(Teksten::Tekst_Administratie + QStringLiteral(" \"") + naam +
                   QStringLiteral("\" zelf is niet verwijderd.\r\nEr moet minimaal 1 administratie aanwezig zijn."));
            return false;
        }
    } catch (const DatabaseFout&) {
        melden(QStringLiteral("Er is een fout opgetreden tijdens het verwijderen van gegevens."), Melding::Stijl::Kritiek);
        return false;
    }
    // The current administration stays while work runs on it, here or at
    // another workplace: refused before the question.
    if (nummer == Init::Klantnr && LopendWerk::Weigeren(Init::Programma_Titel))
        return false;
    if (elders(nummer, QStringLiteral("De administratie ") + naam + QStringLiteral(" is niet verwijderd.\r\n")))
        return false;
    if (!Administratie::Bevestigen_Verwijderen_Administratie(nummer))
        return false;
    Testpunt::Bereikt("verwijderen: bevestigd");
    if (!Administratie::Toegang_Toegestaan(nummer))
        return false;

    const bool huidig = nummer == Init::Klantnr;
    if (huidig) {
        // Nothing may keep working on the database that goes.
        if (!Programma::Sluiten_Vensters())
            return false;
        Administratie::Sluiten_Administratie();
        Init::Klantnr = 0;
        Init::Pad_Administratie.clear();
    }

    // The file is first put aside, so that it can come back when the rows
    // cannot be deleted. It is held against every other writer (another
    // workplace) until it is gone: what another writes meanwhile waits and
    // is then refused as written to a file that is gone.
    const QString bestand = Init::Pad_Van_Administratie(nummer);
    const QString apart = Onderbroken::Apart(nummer);
    // A delete of it that was cut off put the file aside already: it comes
    // back first, to go as any file goes.
    onderbrokenHerstellen(nummer);
    std::optional<Databasebestand::Slot> slot;
    const auto nietVerwijderd = [&](const QString& reden) {
        slot.reset();
        QStringList tekst{QStringLiteral("De administratie ") + naam + QStringLiteral(" is niet verwijderd.\r\n") +
                          reden};
        if (huidig)
            tekst << naFoutHeropenen(nummer, naam);
        tekst.removeAll(QString());
        melden(tekst.join(QLatin1Char('\n')), Melding::Stijl::Kritiek);
        return false;
    };
    const bool metBestand = QFile::exists(bestand);
    // Another workplace renumbers or deletes it now: its file may stand
    // aside for that work, and is not this delete's.
    if (const QString bezig = Onderbroken::Bezig(nummer); !bezig.isEmpty())
        return nietVerwijderd(bezig);
    if (metBestand) {
        try {
            slot.emplace(bestand);
        } catch (const DatabaseFout& fout) {
            // A file that is no sound database is one no other workplace
            // writes in either: it goes as it is.
            if (fout.Bestandsbreed())
                return nietVerwijderd(slotFout(fout, relatieId, nummer).melding());
        }
        // Held now: a renumbering of another workplace that held the file
        // before has ended, and the list says what it left.
        try {
            Administratie::Nog_Onder_Nummer(relatieId, nummer);
        } catch (const DatabaseFout& fout) {
            return nietVerwijderd(fout.melding());
        }
        // Put aside by a rename, never by a copy of the file held, and
        // never over what an earlier delete left aside.
        if (int fout = 0; !Bestandsnaam::Hernoemen(bestand, apart, Bestandsnaam::Vervangen::Nee, fout))
            return nietVerwijderd(QStringLiteral("Het bestand %1 kan niet worden verwijderd: %2")
                                      .arg(QDir::toNativeSeparators(bestand), Bestandsnaam::Reden(fout, apart)));
    }
    Testpunt::Bereikt("verwijderen: bestand apart gezet");
    try {
        hoofdrijenVerwijderen(nummer, relatieId);
    } catch (const DatabaseFout& fout) {
        // The file goes back; where it cannot, it stays aside and the next
        // start or attempt puts it back while the rows stand.
        slot.reset();
        QStringList tekst{QStringLiteral("Er is een fout opgetreden tijdens het verwijderen van gegevens.\n") +
                          fout.melding()};
        if (metBestand)
            tekst << Onderbroken::Verwijdering_Terugzetten(nummer);
        if (huidig)
            tekst << naFoutHeropenen(nummer, naam);
        tekst.removeAll(QString());
        melden(tekst.join(QLatin1Char('\n')), Melding::Stijl::Kritiek);
        return false;
    }
    Testpunt::Bereikt("verwijderen: rijen verwijderd");
    int fout = 0;
    const bool apartWeg = !metBestand || Databasebestand::Verwijderen(apart, &fout);
    slot.reset();
    if (!apartWeg)
        melden(QStringLiteral("Het bestand van administratie %1 kan nu niet worden verwijderd: %2 De volgende start "
                              "probeert het opnieuw.")
                   .arg(naam, Schijf::Reden(fout)),
               Melding::Stijl::Uitroep);
    melden(QStringLiteral("De gegevens van administratie ") + naam + QStringLiteral(" zijn verwijderd."));

    if (huidig) {
        int overgebleven = 0;
        try {
            overgebleven = Relatie::Bepaal_Administratie(0);
        } catch (const DatabaseFout&) {
        }
        if (overgebleven != 0 && Administratie::Toegang_Toegestaan(overgebleven))
            openen(overgebleven);
        Init::Hoofdscherm_Bijschrift_Zetten();
    }
    return true;
}

}  // namespace Administraties
