#include "core/Bijwerken.h"

#include "core/Administratie.h"
#include "core/Algemeen.h"
#include "core/Data.h"
#include "core/Init.h"
#include "core/Relatie.h"
#include "core/Schema.h"
#include "platform/Database.h"

#include <QDate>
#include <QRegularExpression>
#include <QSqlQuery>

#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

// Older versions let each step fail on an existing table or column and then
// skip the rest of the step. Here each step looks first, and does its fills
// only in the run that adds what it is about, so a file is brought up to date
// once and a second run changes nothing.

namespace Bijwerken {
namespace {

const Database& db()
{
    return Init::Database_Administratie;
}

QString t(const char* tekst)
{
    return QString::fromLatin1(tekst);
}

// A step that gives up quietly when a statement fails: the upgrade goes on
// with the next step. Passing over is the upgrade's own rule (a column or
// index that is there already makes its step fail), not a hidden fault. A
// failure of the file itself (busy elsewhere, a full disk, damage) stops
// the upgrade: SQLite may have ended the transaction with it, and the
// steps after would land outside it.
template <typename Stap>
void stil(Stap&& stap)
{
    try {
        stap();
    } catch (const DatabaseFout& fout) {
        if (fout.storing() != DatabaseFout::Storing::Geen)
            throw;
    }
}

using Kolommen = std::initializer_list<std::pair<const char*, const QString&>>;

// Appends the columns in this order and stops at the first one the table
// already has. True when every column was added in this run: only then does
// a step fill them.
bool toevoegen(const char* tabel, Kolommen kolommen)
{
    if (!db().tabelBestaat(t(tabel)))
        return false;
    for (const auto& [naam, type] : kolommen) {
        if (db().kolomBestaat(t(tabel), t(naam)))
            return false;
        db().uitvoeren(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(t(tabel), t(naam), type));
    }
    return true;
}

void index(const char* naam, const char* tabel, const char* kolom)
{
    // Creating an index on a column the table lacks would fail; the index
    // then comes once the column is there.
    if (db().indexBestaat(t(naam)) || !db().kolomBestaat(t(tabel), t(kolom)))
        return;
    db().uitvoeren(QStringLiteral("CREATE INDEX %1 ON %2 (%3)").arg(t(naam), t(tabel), t(kolom)));
}

void Aanmaken_tblOmschrijving()
{
    if (db().tabelBestaat(QStringLiteral("tblOmschrijving")))
        return;
    db().uitvoeren(QStringLiteral("CREATE TABLE tblOmschrijving (OmschrijvingId %1, Omschrijving %2, Klantnr %3)")
                       .arg(Schema::Type_Sleutel, Schema::Type_Tekst, Schema::Type_Getal));
    for (const char* omschrijving : {"AFREKENING PIN-TRANSACTIES", "ZIE SPECIFICATIELIJST", "BOEKPERIODE", "STORTING",
                                     "RENTE", "AFLOSSING", "STORTING EURO BILJETTEN"})
        db().uitvoeren(QStringLiteral("INSERT INTO tblOmschrijving (Omschrijving, Klantnr) VALUES (?, ?)"),
                       {t(omschrijving), Init::Klantnr});
}

void Uitbreiden_tblLijst_Rekeningen()
{
    toevoegen("tblLijst", {{"Tegenrekening_Debiteuren", Schema::Type_JaNee},
                           {"Tegenrekening_Crediteuren", Schema::Type_JaNee},
                           {"Korting_Debiteuren", Schema::Type_JaNee},
                           {"Korting_Crediteuren", Schema::Type_JaNee}});
}

void Uitbreiden_tblRelatie_Bankrekeningnr()
{
    toevoegen("tblRelatie", {{"Bankrekeningnr", Schema::Type_Bedrag}});
}

struct Dagboek {
    const char* type;
    const char* naam;
    const char* code;
    int tegenrekening;
};

const Dagboek dagboeken[] = {
    {"I", "Inkoopboek", "01", 0},    {"V", "Verkoopboek", "02", 0}, {"K", "Kasboek", "03", 1000},
    {"B", "Bankboek", "04", 1010},   {"G", "Giroboek", "05", 1100},
};

// Not quiet: a failure here stops the upgrade.
void Aanmaken_tblDagboeknummer()
{
    if (!db().tabelBestaat(QStringLiteral("tblDagboeknummer"))) {
        db().uitvoeren(QStringLiteral("CREATE TABLE tblDagboeknummer (DagboekNummerId %1, Dagboeknummer %2, "
                                      "DagboekType %2, Omschrijving %2, Bankrekeningnr %2, Tegenrekening %3, "
                                      "Klantnr %3)")
                           .arg(Schema::Type_Sleutel, Schema::Type_Tekst, Schema::Type_Getal));
        for (const Dagboek& d : dagboeken)
            db().uitvoeren(QStringLiteral("INSERT INTO tblDagboeknummer (DagboekType, Omschrijving, Dagboeknummer, "
                                          "Bankrekeningnr, Tegenrekening, Klantnr) VALUES (?, ?, ?, '', ?, ?)"),
                           {t(d.type), t(d.naam), t(d.code), d.tegenrekening, Init::Klantnr});
        return;
    }
    // The table exists, perhaps from another administration that lived in
    // this file: an administration without journals gets its five, with the
    // contra account left open as older versions left it.
    if (db().heeftRij(QStringLiteral("SELECT 1 FROM tblDagboeknummer WHERE Klantnr = ?"), {Init::Klantnr}))
        return;
    for (const Dagboek& d : dagboeken)
        db().uitvoeren(QStringLiteral("INSERT INTO tblDagboeknummer (DagboekType, Omschrijving, Dagboeknummer, "
                                      "Bankrekeningnr, Klantnr) VALUES (?, ?, ?, '', ?)"),
                       {t(d.type), t(d.naam), t(d.code), Init::Klantnr});
}

void Uitbreiden_tblDagboeknummer_Tegenrekening()
{
    toevoegen("tblDagboeknummer", {{"Tegenrekening", Schema::Type_Getal}});
}

// The fill runs at every opening and is not quiet.
void Bijwerken_PeriodeStart()
{
    stil([] { toevoegen("tblDefault", {{"PeriodeStart", Schema::Type_Getal}}); });
    db().uitvoeren(QStringLiteral("UPDATE tblDefault SET PeriodeStart = 1 WHERE PeriodeStart IS NULL"));
}

void Uitbreiden_tblLijst_Datums()
{
    toevoegen("tblLijst", {{"DatumNieuw", Schema::Type_Datum}, {"DatumWijz", Schema::Type_Datum}});
}

void Uitbreiden_tblKop_Bankrekeningnr()
{
    if (toevoegen("tblKop", {{"Bankrekeningnr", Schema::Type_Bedrag}}))
        db().uitvoeren(QStringLiteral("UPDATE tblKop SET Bankrekeningnr = 0 WHERE Bankrekeningnr IS NULL"));
}

// Rows of files from before there were several administrations belong
// to the only administration there is; with none or several, to 0.
void Toevoegen_Klantnr_Tabellen()
{
    const std::pair<const char*, const char*> tabellen[] = {
        {"tblRelatie", "Rol <> 3 AND (Klantnr IS NULL OR Klantnr = 0)"},
        {"tblBTW", "Klantnr IS NULL OR Klantnr = 0"},
        {"tblDefault", "Klantnr IS NULL OR Klantnr = 0"},
        {"tblKop", "Klantnr IS NULL OR Klantnr = 0"},
        {"tblLijst", "Klantnr IS NULL OR Klantnr = 0"},
    };
    for (const auto& [tabel, voorwaarde] : tabellen)
        stil([tabel = tabel, voorwaarde = voorwaarde] {
            if (!toevoegen(tabel, {{"Klantnr", Schema::Type_Getal}}))
                return;
            db().uitvoeren(QStringLiteral("UPDATE %1 SET Klantnr = ? WHERE %2").arg(t(tabel), t(voorwaarde)),
                           {Relatie::Bepaal_Administratie(0)});
        });
}

void Uitbreiden_tblKop_Betaling()
{
    if (!toevoegen("tblKop", {{"NummerDeb", Schema::Type_Getal},
                              {"NummerCred", Schema::Type_Getal},
                              {"Factuurnr", Schema::Type_Getal}}))
        return;
    for (const char* kolom : {"NummerDeb", "NummerCred", "Factuurnr"})
        db().uitvoeren(QStringLiteral("UPDATE tblKop SET %1 = 0 WHERE %1 IS NULL").arg(t(kolom)));
}

// The recipient is bound, so an apostrophe in it no longer leaves the
// export row without an address.
void Uitbreiden_tblDefault_Email_Adres()
{
    if (!toevoegen("tblDefault", {{"Email_Adres", Schema::Type_Tekst}}))
        return;
    db().uitvoeren(
        QStringLiteral("UPDATE tblDefault SET Email_Adres = ? WHERE Dagboektype = 'E' AND Email_Adres IS NULL"),
        {Algemeen::Lees_Email_Recipient()});
}

// Uitbreiden_tblRelatie_Bankrekeningnr has made the column already, so the
// relations that existed before it keep an empty bank account; this only
// fills a file where that addition could not be made.
void Bijwerken_tblRelatie_Bankrekeningnr()
{
    if (toevoegen("tblRelatie", {{"Bankrekeningnr", Schema::Type_Bedrag}}))
        db().uitvoeren(QStringLiteral("UPDATE tblRelatie SET Bankrekeningnr = 0 WHERE Bankrekeningnr IS NULL"));
}

// The fixed category the VAT return sums by, derived from the code.
// Codes '1' and '5' are the accountant's high-rate codes; '6' is the flat
// rate at 12 percent, or the accountant's purchase code at 0 percent.
void Uitbreiden_tblBTW_Vaste_Code()
{
    if (!toevoegen("tblBTW", {{"BTWCode_TALLO", Schema::Type_Getal}}))
        return;
    for (const char* code : {"2", "4", "0", "3", "9", "7"})
        db().uitvoeren(QStringLiteral("UPDATE tblBTW SET BTWCode_TALLO = CAST(BTWCode AS INTEGER) "
                                      "WHERE BTWCode = ? AND BTWCode_TALLO IS NULL"),
                       {t(code)});
    const QString vast =
        QStringLiteral("UPDATE tblBTW SET BTWCode_TALLO = ? WHERE BTWCode = ? AND BTWCode_TALLO IS NULL");
    db().uitvoeren(vast, {7, QStringLiteral("1")});
    db().uitvoeren(vast, {9, QStringLiteral("5")});
    const QString bijPercentage = QStringLiteral(
        "UPDATE tblBTW SET BTWCode_TALLO = ? WHERE BTWCode = ? AND BTWPct = ? AND BTWCode_TALLO IS NULL");
    db().uitvoeren(bijPercentage, {1, QStringLiteral("6"), 0});
    db().uitvoeren(bijPercentage, {6, QStringLiteral("6"), 12});
}

void Aanmaken_Openstaande_Posten_Tabellen()
{
    if (db().tabelBestaat(QStringLiteral("tblCrediteur_Openstaand")))
        return;
    const QString aanmaken =
        QStringLiteral("CREATE TABLE %1 (Datum %2, Factuurnr %3, %4Nummer %3, %4Naam %5, Bedrag_Factuur %6, "
                       "Bedrag_Betaald %6, Bedrag_Openstaand %6, Klantnr %3)");
    db().uitvoeren(aanmaken.arg(QStringLiteral("tblCrediteur_Openstaand"), Schema::Type_Datum, Schema::Type_Getal,
                                QStringLiteral("Crediteur"), Schema::Type_Tekst, Schema::Type_Bedrag));
    if (db().tabelBestaat(QStringLiteral("tblDebiteur_Openstaand")))
        return;
    db().uitvoeren(aanmaken.arg(QStringLiteral("tblDebiteur_Openstaand"), Schema::Type_Datum, Schema::Type_Getal,
                                QStringLiteral("Debiteur"), Schema::Type_Tekst, Schema::Type_Bedrag));
}

// The accountant's accounts that need a VAT code are marked once, when
// the column comes; accounts made later are left to the user.
void Uitbreiden_tblLijst_BTWVerplicht()
{
    if (!toevoegen("tblLijst", {{"BTWVerplicht", Schema::Type_JaNee}}))
        return;
    db().uitvoeren(QStringLiteral("UPDATE tblLijst SET BTWVerplicht = 0 WHERE BTWVerplicht IS NULL"));
    if (!Init::Installatie_Instellingen.Accountant())
        return;
    for (int rekening : {150,  160,  200,  1990, 4060, 4080, 4090, 4200, 4210, 4220, 4250, 4270,
                         4290, 4300, 4310, 4320, 4330, 4350, 4360, 4390, 4400, 4410, 4420, 4460,
                         4470, 4490, 4500, 4505, 4510, 4520, 4530, 4550, 4590, 4600, 4610, 4670,
                         4680, 4690, 5000, 5050, 8000, 8010, 8410, 8415, 8420, 8422})
        db().uitvoeren(QStringLiteral("UPDATE tblLijst SET BTWVerplicht = 1 WHERE WaardeNum = ?"), {rekening});
    // The accountant's clients export for AFAS, not for the server.
    db().uitvoeren(QStringLiteral("UPDATE tblDefault SET ExactType = 2 WHERE ExactType = 5"));
}

// The statements of a giro account stored under another form (opgeslagen)
// that joins the account's form (vorm): each one whose number in its year
// already names a statement of the account is numbered after the last
// statement of that year, of the account and of the joining form both, so
// that no two statements of one account and year share a number and none
// takes the lines of another into its total. A statement whose number is
// free keeps it, and the account's own statements all keep theirs. Lines
// without a number (0) or without a date belong to no statement.
void Girostatementen_Apart_Houden(const QString& opgeslagen, const QString& vorm)
{
    std::vector<std::pair<int, qint64>> afschriften;
    {
        QSqlQuery query = db().uitvoeren(
            QStringLiteral("SELECT DISTINCT CAST(substr(Datum, 1, 4) AS INTEGER) AS jaar, Boekstuknr FROM tblKop "
                           "WHERE Klantnr = ? AND Dagboektype = 'G' AND Hoofdreknr = ? AND Boekstuknr <> 0 AND "
                           "Datum IS NOT NULL ORDER BY jaar, Boekstuknr"),
            {Init::Klantnr, opgeslagen});
        while (query.next())
            afschriften.emplace_back(query.value(0).toInt(), query.value(1).toLongLong());
    }
    // The bounds of a year as the dates are stored, in ISO text.
    const auto grenzen = [](int jaar) {
        return std::pair{QDate(jaar, 1, 1).toString(Qt::ISODate), QDate(jaar + 1, 1, 1).toString(Qt::ISODate)};
    };
    for (const auto& [jaar, nummer] : afschriften) {
        const auto [van, tot] = grenzen(jaar);
        if (!db().heeftRij(QStringLiteral("SELECT 1 FROM tblKop WHERE Klantnr = ? AND Dagboektype = 'G' AND "
                                          "Hoofdreknr = ? AND Boekstuknr = ? AND Datum >= ? AND Datum < ?"),
                           {Init::Klantnr, vorm, nummer, van, tot}))
            continue;
        // Past every number of the year of both forms, also those given in
        // this run: the new number names no statement of either.
        const qint64 laatste =
            db().waarde(QStringLiteral("SELECT MAX(Boekstuknr) FROM tblKop WHERE Klantnr = ? AND Dagboektype = 'G' "
                                       "AND Hoofdreknr IN (?, ?) AND Datum >= ? AND Datum < ?"),
                        {Init::Klantnr, vorm, opgeslagen, van, tot})
                .toLongLong();
        db().uitvoeren(QStringLiteral("UPDATE tblKop SET Boekstuknr = ? WHERE Klantnr = ? AND Dagboektype = 'G' AND "
                                      "Hoofdreknr = ? AND Boekstuknr = ? AND Datum >= ? AND Datum < ?"),
                       {laatste + 1, Init::Klantnr, opgeslagen, nummer, van, tot});
    }
}

// A giro account was stored as its file wrote it, "1234567" by one reader,
// "0001234567" by another and "NL12INGB0001234567" by a third: one account
// under several keys, each with a statement numbering of its own. Its lines
// are brought to the one form that every reader now stores, so that they
// are looked up, summed and numbered as one account. They keep the
// statement numbers they carry, except where two numberings meet: a
// joining statement whose number the account already uses in its year is
// numbered after the account's last (Girostatementen_Apart_Houden). Only
// accounts of digits and giro IBANs change; a second run finds nothing to
// change. The accounts are walked one step through the index each, however
// many lines the journal holds. Not quiet: a half conversion would split
// an account or leave two statements under one number.
void Bijwerken_Girorekeningen()
{
    if (!db().kolomBestaat(QStringLiteral("tblKop"), QStringLiteral("Hoofdreknr")))
        return;
    QStringList rekeningen;
    QVariant rekening = db().waarde(
        QStringLiteral("SELECT MIN(Hoofdreknr) FROM tblKop WHERE Klantnr = ? AND Dagboektype = 'G'"), {Init::Klantnr});
    while (!rekening.isNull()) {
        rekeningen << rekening.toString();
        rekening = db().waarde(QStringLiteral("SELECT MIN(Hoofdreknr) FROM tblKop WHERE Klantnr = ? AND "
                                              "Dagboektype = 'G' AND Hoofdreknr > ?"),
                               {Init::Klantnr, rekening});
    }
    for (const QString& opgeslagen : rekeningen) {
        const QString vorm = Data::Girorekening(opgeslagen);
        if (vorm == opgeslagen)
            continue;
        Girostatementen_Apart_Houden(opgeslagen, vorm);
        db().uitvoeren(QStringLiteral("UPDATE tblKop SET Hoofdreknr = ? WHERE Klantnr = ? AND Dagboektype = 'G' "
                                      "AND Hoofdreknr = ?"),
                       {vorm, Init::Klantnr, opgeslagen});
    }
}

// Not quiet. Guarded by the last target: when that one is there the list
// is left as it is.
void Aanmaken_Lijst_ExactType()
{
    const QString zoeken = QStringLiteral("SELECT 1 FROM tblLijst WHERE Naam = 'ExactType' AND WaardeNum = ?");
    if (db().heeftRij(zoeken, {6}))
        return;
    const char* const namen[] = {"Exact 3.71", "Exact Globe", "AFAS", "Accountview",
                                 "Excel",      "Tallo Account Server", "SnelStart"};
    for (int k = 0; k <= 6; ++k)
        if (!db().heeftRij(zoeken, {k}))
            db().uitvoeren(
                QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving) VALUES ('ExactType', ?, ?)"),
                {k, t(namen[k])});
}

}  // namespace

void Database_Bijwerken()
{
    // One transaction: a step that stops the upgrade leaves the file as it was.
    Transactie transactie(db());

    stil(Aanmaken_tblOmschrijving);
    stil(Uitbreiden_tblLijst_Rekeningen);
    stil(Uitbreiden_tblRelatie_Bankrekeningnr);
    Aanmaken_tblDagboeknummer();
    stil(Uitbreiden_tblDagboeknummer_Tegenrekening);
    stil([] { index("Grootboekrekening", "tblKop", "Grootboekrekening"); });
    stil([] { index("Factuurnr", "tblKop", "Factuurnr"); });
    stil([] { index("WaardeNum", "tblLijst", "WaardeNum"); });

    // A server installation receives its clients' files as they are; its
    // template holds these columns already.
    if (!Init::Server_Installatie) {
        Bijwerken_PeriodeStart();
        stil(Uitbreiden_tblLijst_Datums);
        stil(Uitbreiden_tblKop_Bankrekeningnr);
        Toevoegen_Klantnr_Tabellen();
        stil(Uitbreiden_tblKop_Betaling);
        // The index above came too early for a file that only now has
        // Factuurnr; it follows in this run, so the file is up to date at once.
        stil([] { index("Factuurnr", "tblKop", "Factuurnr"); });
        stil([] { toevoegen("tblKop", {{"Hoofdreknr", Schema::Type_Tekst}}); });
        stil([] { toevoegen("tblDefault", {{"BoekjaarAfw", Schema::Type_JaNee}}); });
        db().uitvoeren(QStringLiteral("UPDATE tblDefault SET BoekjaarAfw = 0 WHERE BoekjaarAfw IS NULL"));
        stil([] { toevoegen("tblDefault", {{"ExactType", Schema::Type_Getal}}); });
        db().uitvoeren(QStringLiteral("UPDATE tblDefault SET ExactType = 0 WHERE ExactType IS NULL"));
        stil([] { toevoegen("tblKop", {{"AutVerwerkt", Schema::Type_Tekst}}); });
    }

    stil(Uitbreiden_tblDefault_Email_Adres);
    stil(Bijwerken_tblRelatie_Bankrekeningnr);
    stil(Uitbreiden_tblBTW_Vaste_Code);
    stil(Aanmaken_Openstaande_Posten_Tabellen);
    stil(Uitbreiden_tblLijst_BTWVerplicht);
    Aanmaken_Lijst_ExactType();
    Bijwerken_Girorekeningen();
    // The file names its administration, also for one made by an older
    // version or renamed meanwhile.
    Administratie::Eigen_Rij_Bijwerken(Init::Database_Administratie, Init::Klantnr);

    transactie.bevestigen();
}

void Bijwerken_BTW_Tarieven()
{
    Transactie transactie(db());

    // Only the rate in the description moves along: "Te betalen BTW 19%"
    // becomes "... 21%", while a year such as 2019 stays as it is. The low
    // rate moves from 6 to 9 percent the same way.
    const struct {
        int oud;
        int nieuw;
    } tarieven[] = {{19, 21}, {6, 9}};
    for (const auto& [oud, nieuw] : tarieven) {
        const QRegularExpression tarief(QStringLiteral("(?<![0-9])%1(?=\\s*%)").arg(oud));
        QList<std::pair<QVariant, QString>> rijen;
        {
            QSqlQuery query =
                db().uitvoeren(QStringLiteral("SELECT BTWId, Omschrijving FROM tblBTW WHERE BTWPct = ?"), {oud});
            while (query.next())
                rijen.append({query.value(0), query.value(1).toString()});
        }
        for (auto& [id, omschrijving] : rijen)
            db().uitvoeren(QStringLiteral("UPDATE tblBTW SET BTWPct = ?, Omschrijving = ? WHERE BTWId = ?"),
                           {nieuw, omschrijving.replace(tarief, QString::number(nieuw)), id});
    }

    if (Init::Installatie_Instellingen.Accountant()) {
        const std::tuple<const char*, const char*, int> codes[] = {
            {"91", "BTW te betalen hoog omgekeerd", 11},
            {"95", "BTW te vorderen hoog omgekeerd", 10},
        };
        for (const auto& [code, omschrijving, categorie] : codes) {
            if (db().heeftRij(QStringLiteral("SELECT 1 FROM tblBTW WHERE BTWCode = ?"), {t(code)}))
                continue;
            db().uitvoeren(QStringLiteral("INSERT INTO tblBTW (BTWPct, Omschrijving, BTWCode, Klantnr, BTWCode_TALLO) "
                                          "VALUES (0, ?, ?, ?, ?)"),
                           {t(omschrijving), t(code), Init::Klantnr, categorie});
        }
    }

    transactie.bevestigen();
}

}  // namespace Bijwerken
