/*
 * Backs the default-values form and its look-ahead fields. It lists VAT codes, ledger accounts and
 * named tblLijst lists as Item pairs of text and data, and gives Vooruitzienveld its query
 * sources. It finds unique matches, and reads and saves the tblDefault rows per journal type plus
 * the "A" and "E" rows. Every query goes through the administration's database via db(). Opslaan
 * and the first call of Exportdoelen write within one Transactie each.
 */
#include "settings/Standaardwaarden.h"

#include "core/Init.h"
#include "platform/Database.h"
#include "shell/Vooruitzienveld.h"

#include <QSqlQuery>

namespace Standaardwaarden {
namespace {

// The single accessor, so every query here uses the same database.
const Database& db() { return Init::Database_Administratie; }

}  // namespace

QString Tekst_Van(const QVariant& waarde)
{
    if (waarde.isNull())
        return {};
    bool goed = false;
    const double getal = waarde.toDouble(&goed);
    // E.g. a numeric 1010.0 gives "1010", while a text value keeps any leading zeros.
    return goed && waarde.typeId() != QMetaType::QString ? QString::number(qRound64(getal)) : waarde.toString();
}

namespace {

QList<Item> items(QSqlQuery query, bool getal)
{
    QList<Item> lijst;
    while (query.next())
        lijst.append({getal ? Tekst_Van(query.value(1)) : query.value(1).toString(), query.value(0).toInt()});
    return lijst;
}

// The look-ups: column 0 the item data, column 1 the item's text; the last
// "?" is the LIKE pattern.
const QString zoekGrootboek = QStringLiteral(
    "SELECT LijstId, WaardeNum, BTWCode, Omschrijving FROM tblLijst WHERE Klantnr = ? AND Naam = 'Grootboekrekening' "
    "AND WaardeNum LIKE ? ESCAPE '\\' ORDER BY WaardeNum");
// The key, then the code, so items and look-ups show the code.
const QString zoekBTW = QStringLiteral(
    "SELECT BTWId, BTWCode, Omschrijving FROM tblBTW WHERE Klantnr = ? AND BTWCode LIKE ? ESCAPE '\\' "
    "ORDER BY BTWCode");
// Filtered by list name and matched on the description, without a Klantnr condition.
const QString zoekLijst = QStringLiteral(
    "SELECT WaardeNum, Omschrijving FROM tblLijst WHERE Naam = ? AND Omschrijving LIKE ? ESCAPE '\\' "
    "ORDER BY WaardeNum");

std::optional<int> enkel(const QString& sql, const QVariantList& waarden)
{
    QSqlQuery query = db().uitvoeren(sql, waarden);
    int rijen = 0;
    int sleutel = 0;
    // Stops after a second row, so 0 rows or 2 or more give nothing, e.g. "10" matching "100" and
    // "101".
    while (rijen < 2 && query.next()) {
        sleutel = query.value(0).toInt();
        ++rijen;
    }
    return rijen == 1 ? std::optional<int>(sleutel) : std::nullopt;
}

QVariant kolom(const QSqlQuery& query, const char* naam)
{
    const QVariant waarde = query.value(QLatin1String(naam));
    // Maps Null to an invalid QVariant, so a missing value looks the same however the driver types
    // it.
    return waarde.isNull() ? QVariant() : waarde;
}

}  // namespace

QList<Item> BTWCodes()
{
    return items(db().uitvoeren(QStringLiteral("SELECT BTWId, BTWCode FROM tblBTW WHERE Klantnr = ? ORDER BY BTWCode"),
                                {Init::Klantnr}),
                 false);
}

QList<Item> Grootboekrekeningen()
{
    return items(db().uitvoeren(QStringLiteral("SELECT LijstId, WaardeNum FROM tblLijst WHERE Klantnr = ? AND "
                                               "Naam = 'Grootboekrekening' ORDER BY WaardeNum"),
                                {Init::Klantnr}),
                 true);
}

QList<Item> Lijst(const QString& naam)
{
    // An empty name returns an empty list without querying.
    if (naam.isEmpty())
        return {};
    QSqlQuery query = db().uitvoeren(
        QStringLiteral("SELECT WaardeNum, Omschrijving FROM tblLijst WHERE Naam = ? ORDER BY WaardeNum"), {naam});
    QList<Item> lijst;
    while (query.next())
        lijst.append({query.value(1).toString(), query.value(0).toInt()});
    return lijst;
}

// Once ExactType rows exist they are returned sorted by description, across all administrations.
QList<Item> Exportdoelen()
{
    QSqlQuery query = db().uitvoeren(
        QStringLiteral("SELECT WaardeNum, Omschrijving FROM tblLijst WHERE Naam = 'ExactType' ORDER BY Omschrijving"));
    QList<Item> lijst;
    while (query.next())
        lijst.append({query.value(1).toString(), query.value(0).toInt()});
    if (!lijst.isEmpty())
        return lijst;
    // When none exist, the six targets are inserted with values 0 to 5 in one transaction and
    // returned in insert order.
    const char* const doelen[] = {"Exact 3.71", "Exact Globe", "AFAS", "Accountview", "Excel", "Tallo Account Server"};
    Transactie transactie(db());
    for (int waarde = 0; waarde < 6; ++waarde) {
        db().uitvoeren(QStringLiteral("INSERT INTO tblLijst (Naam, WaardeNum, Omschrijving) VALUES ('ExactType', ?, ?)"),
                       {waarde, QLatin1String(doelen[waarde])});
        lijst.append({QLatin1String(doelen[waarde]), waarde});
    }
    transactie.bevestigen();
    return lijst;
}

Vooruitzienveld::Bron Bron_Grootboek()
{
    Vooruitzienveld::Bron bron;
    bron.lijst = QStringLiteral("SELECT LijstId, WaardeNum FROM tblLijst WHERE Klantnr = ? AND "
                                "Naam = 'Grootboekrekening' ORDER BY WaardeNum");
    bron.vooruit = zoekGrootboek;
    bron.exact = QStringLiteral("SELECT LijstId, WaardeNum FROM tblLijst WHERE Klantnr = ? AND "
                                "Naam = 'Grootboekrekening' AND WaardeNum = ?");
    // A function rather than a fixed list, so Klantnr is read each time the field queries.
    bron.waarden = [] { return QVariantList{Init::Klantnr}; };
    return bron;
}

Vooruitzienveld::Bron Bron_BTW()
{
    Vooruitzienveld::Bron bron;
    bron.lijst = QStringLiteral("SELECT BTWId, BTWCode FROM tblBTW WHERE Klantnr = ? ORDER BY BTWCode");
    bron.vooruit = zoekBTW;
    bron.exact = QStringLiteral("SELECT BTWId, BTWCode FROM tblBTW WHERE Klantnr = ? AND BTWCode = ? ORDER BY BTWCode");
    bron.waarden = [] { return QVariantList{Init::Klantnr}; };
    // Only the VAT source sets this false; the ledger source keeps Bron's default.
    bron.numeriek = false;
    return bron;
}

std::optional<Treffer> Lijst_Vooruit(const QString& naam, const QString& begin)
{
    // Returns the first match's WaardeNum, in WaardeNum order, not its row key.
    QSqlQuery query = db().uitvoeren(zoekLijst, {naam, Vooruitzienveld::Begint_Met(begin)});
    if (!query.next())
        return std::nullopt;
    return Treffer{query.value(0).toInt()};
}

std::optional<int> Grootboek_Exact(qlonglong nummer)
{
    // Gives the key only when exactly one account has this number.
    return enkel(QStringLiteral("SELECT LijstId FROM tblLijst WHERE Klantnr = ? AND Naam = 'Grootboekrekening' AND "
                                "WaardeNum = ?"),
                 {Init::Klantnr, nummer});
}

std::optional<int> BTW_Exact(const QString& code)
{
    return enkel(QStringLiteral("SELECT BTWId FROM tblBTW WHERE Klantnr = ? AND BTWCode = ? ORDER BY BTWCode"),
                 {Init::Klantnr, code});
}

std::optional<int> Lijst_Enkel(const QString& naam, const QString& begin)
{
    // Same query as Lijst_Vooruit, but it answers only when the pattern matches exactly one row.
    return enkel(zoekLijst, {naam, Vooruitzienveld::Begint_Met(begin)});
}

QString Omschrijving_Grootboek(int lijstId)
{
    // Looked up by key alone, without a Klantnr condition.
    return db().waarde(QStringLiteral("SELECT Omschrijving FROM tblLijst WHERE LijstId = ?"), {lijstId}).toString();
}

QString Omschrijving_BTW(int btwId)
{
    return db().waarde(QStringLiteral("SELECT Omschrijving FROM tblBTW WHERE BTWId = ?"), {btwId}).toString();
}

std::optional<Rij> Lezen(const QString& dagboektype)
{
    QSqlQuery query = db().uitvoeren(QStringLiteral("SELECT * FROM tblDefault WHERE Klantnr = ? AND Dagboektype = ?"),
                                     {Init::Klantnr, dagboektype});
    if (!query.next())
        return std::nullopt;
    // Each column goes through kolom, so a Null shows as an invalid QVariant the form can tell
    // apart from a value.
    return Rij{kolom(query, "Grootboekrekening"), kolom(query, "BTWId"),     kolom(query, "Periode"),
               kolom(query, "PeriodeStart"),      kolom(query, "BoekjaarAfw"), kolom(query, "ExactType"),
               kolom(query, "Email_Adres")};
}

void Opslaan(const Opslag& opslag)
{
    const QString bestaat = QStringLiteral("SELECT 1 FROM tblDefault WHERE Klantnr = ? AND Dagboektype = ?");
    Transactie transactie(db());
    // Each journal type is updated when its row exists and inserted otherwise.
    for (const Dagboek& d : opslag.dagboeken) {
        // One list serves both statements: the first six match the SET or column order, and
        // Klantnr and Dagboektype come last for the WHERE or the last two columns.
        const QVariantList waarden{d.grootboekrekening, d.btwId, d.periode, d.periodeStart, d.boekjaarAfw ? 1 : 0,
                                   opslag.exactType, Init::Klantnr, d.dagboektype};
        if (db().heeftRij(bestaat, {Init::Klantnr, d.dagboektype}))
            db().uitvoeren(QStringLiteral("UPDATE tblDefault SET Grootboekrekening = ?, BTWId = ?, Periode = ?, "
                                          "PeriodeStart = ?, BoekjaarAfw = ?, ExactType = ? "
                                          "WHERE Klantnr = ? AND Dagboektype = ?"),
                           waarden);
        else
            db().uitvoeren(QStringLiteral("INSERT INTO tblDefault (Grootboekrekening, BTWId, Periode, PeriodeStart, "
                                          "BoekjaarAfw, ExactType, Klantnr, Dagboektype) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                           waarden);
    }
    // Row "A" holds only the return period.
    if (db().heeftRij(bestaat, {Init::Klantnr, QStringLiteral("A")}))
        db().uitvoeren(QStringLiteral("UPDATE tblDefault SET Periode = ? WHERE Klantnr = ? AND Dagboektype = 'A'"),
                       {opslag.aangifte, Init::Klantnr});
    else
        db().uitvoeren(QStringLiteral("INSERT INTO tblDefault (Dagboektype, Periode, Klantnr) VALUES ('A', ?, ?)"),
                       {opslag.aangifte, Init::Klantnr});
    // Row "E" holds the e-mail address and the export target.
    if (db().heeftRij(bestaat, {Init::Klantnr, QStringLiteral("E")}))
        db().uitvoeren(QStringLiteral("UPDATE tblDefault SET Email_Adres = ?, ExactType = ? "
                                      "WHERE Klantnr = ? AND Dagboektype = 'E'"),
                       {opslag.emailAdres, opslag.exactType, Init::Klantnr});
    else
        db().uitvoeren(QStringLiteral("INSERT INTO tblDefault (Dagboektype, ExactType, Email_Adres, Klantnr) "
                                      "VALUES ('E', ?, ?, ?)"),
                       {opslag.exactType, opslag.emailAdres, Init::Klantnr});
    // Confirmed only after every row has been written.
    transactie.bevestigen();
}

}  // namespace Standaardwaarden
