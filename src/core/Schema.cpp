#include "core/Schema.h"

#include "core/Init.h"
#include "core/Programma.h"
#include "platform/Database.h"
#include "platform/Melding.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace Schema {
namespace {

struct Kolom {
    const char* naam;
    const QString& type;
};

struct Tabel {
    const char* naam;
    std::vector<Kolom> kolommen;
};

// The columns in the order the program's inserts and the upgrade give them,
// so a file made now looks like one that has been upgraded all the way.
Tabel tblKop()
{
    return {"tblKop",
            {{"KopId", Type_Sleutel},
             {"Boekstuknr", Type_Getal},
             {"Dagboektype", Type_Tekst},
             {"Datum", Type_Datum},
             {"BedragInclBTW", Type_Bedrag},
             {"BedragInclBTWUitgave", Type_Bedrag},
             {"Nummer", Type_Getal},
             {"Omschrijving", Type_Tekst},
             {"Grootboekrekening", Type_Getal},
             {"BTWCode", Type_Getal},
             {"BTWBedrag", Type_Bedrag},
             {"Bankrekeningnr", Type_Bedrag},
             {"Klantnr", Type_Getal},
             {"NummerDeb", Type_Getal},
             {"NummerCred", Type_Getal},
             {"Factuurnr", Type_Getal},
             {"Hoofdreknr", Type_Tekst},
             {"AutVerwerkt", Type_Tekst}}};
}

Tabel tblBTW()
{
    return {"tblBTW",
            {{"BTWId", Type_Sleutel},
             {"BTWPct", Type_Bedrag},
             {"Omschrijving", Type_Tekst},
             {"BTWCode", Type_Tekst},
             {"Klantnr", Type_Getal},
             {"BTWCode_TALLO", Type_Getal}}};
}

Tabel tblLijst()
{
    return {"tblLijst",
            {{"LijstId", Type_Sleutel},
             {"Naam", Type_Tekst},
             {"WaardeNum", Type_Getal},
             {"Omschrijving", Type_Tekst},
             {"BTWCode", Type_Getal},
             {"Klantnr", Type_Getal},
             {"Tegenrekening_Debiteuren", Type_JaNee},
             {"Tegenrekening_Crediteuren", Type_JaNee},
             {"Korting_Debiteuren", Type_JaNee},
             {"Korting_Crediteuren", Type_JaNee},
             {"DatumNieuw", Type_Datum},
             {"DatumWijz", Type_Datum},
             {"BTWVerplicht", Type_JaNee}}};
}

// One row per journal type and administration; the program finds a row by
// those two and never needs a key of its own.
Tabel tblDefault()
{
    return {"tblDefault",
            {{"Dagboektype", Type_Tekst},
             {"Grootboekrekening", Type_Getal},
             {"BTWId", Type_Getal},
             {"Periode", Type_Getal},
             {"Klantnr", Type_Getal},
             {"PeriodeStart", Type_Getal},
             {"BoekjaarAfw", Type_JaNee},
             {"ExactType", Type_Getal},
             {"Email_Adres", Type_Tekst}}};
}

Tabel tblRelatie()
{
    return {"tblRelatie",
            {{"RelatieId", Type_Sleutel},
             {"Nummer", Type_Getal},
             {"Naam", Type_Tekst},
             {"Rol", Type_Getal},
             {"DatumNieuw", Type_Datum},
             {"DatumWijz", Type_Datum},
             {"Klantnr", Type_Getal},
             {"Bankrekeningnr", Type_Bedrag}}};
}

Tabel tblVersie()
{
    return {"tblVersie", {{"Versie", Type_Getal}}};
}

void aanmaken(const Database& database, const std::vector<Tabel>& tabellen)
{
    Transactie transactie(database);
    for (const Tabel& tabel : tabellen) {
        QStringList kolommen;
        for (const Kolom& kolom : tabel.kolommen)
            kolommen << QLatin1String(kolom.naam) + QLatin1Char(' ') + kolom.type;
        database.uitvoeren(QStringLiteral("CREATE TABLE %1 (%2)")
                               .arg(QLatin1String(tabel.naam), kolommen.join(QStringLiteral(", "))));
    }
    transactie.bevestigen();
}

}  // namespace

void Hoofddatabase_Aanmaken(const Database& database)
{
    // Besides the administrations and the version, the main database keeps
    // the tables where older versions stored every administration's rows:
    // converting an administration into its own file reads them.
    aanmaken(database, {tblRelatie(), tblVersie(), tblKop(), tblBTW(), tblLijst(), tblDefault()});
}

void Sjabloon_Aanmaken(const Database& database)
{
    // No rows and none of the tables the upgrade makes: those it makes for
    // the administration that the copy becomes.
    aanmaken(database, {tblKop(), tblBTW(), tblLijst(), tblDefault(), tblRelatie()});
}

QStringList Kolommen(const QString& tabel)
{
    // The journals table is made by the upgrade and by a new administration;
    // these are its columns.
    const Tabel dagboeknummers{"tblDagboeknummer",
                               {{"DagboekNummerId", Type_Sleutel},
                                {"Dagboeknummer", Type_Tekst},
                                {"DagboekType", Type_Tekst},
                                {"Omschrijving", Type_Tekst},
                                {"Bankrekeningnr", Type_Tekst},
                                {"Klantnr", Type_Getal},
                                {"Tegenrekening", Type_Getal}}};
    QStringList namen;
    for (const Tabel& t : {tblKop(), tblBTW(), tblLijst(), tblDefault(), tblRelatie(), tblVersie(), dagboeknummers}) {
        if (tabel.compare(QLatin1String(t.naam), Qt::CaseInsensitive) != 0)
            continue;
        for (const Kolom& kolom : t.kolommen)
            namen << QLatin1String(kolom.naam);
    }
    return namen;
}

void Controleer_Versie()
{
    const Database& db = Init::Database_Centraal;
    const int programma = Init::Versienummer();
    try {
        QVariant opgeslagen;
        bool gevonden = false;
        {
            QSqlQuery query = db.uitvoeren(QStringLiteral("SELECT Versie FROM tblVersie"));
            gevonden = query.next();
            if (gevonden)
                opgeslagen = query.value(0);
        }
        if (!gevonden) {
            db.uitvoeren(QStringLiteral("INSERT INTO tblVersie (Versie) VALUES (?)"), {programma});
            return;
        }
        // A version that is not a number ends the check as if they matched.
        bool getal = false;
        const double versie = opgeslagen.toDouble(&getal);
        if (opgeslagen.isNull() || !getal)
            return;
        if (programma < versie) {
            Melding::Toon(QStringLiteral("U heeft nog een oude versie van Administratie.\r\n"
                                         "Installeer nieuwe versie.\r\n"
                                         "Programma wordt afgesloten."),
                          Melding::Stijl::Uitroep, Melding::Knoppen::OK,
                          QStringLiteral("Programma heeft oude versie."));
            Programma::Beeindigen();
            return;
        }
        if (programma > versie)
            db.uitvoeren(QStringLiteral("UPDATE tblVersie SET Versie = ?"), {programma});
    } catch (const DatabaseFout&) {
        // The check is a courtesy: start-up goes on when it cannot be made.
    }
}

}  // namespace Schema
