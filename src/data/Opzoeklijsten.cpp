/*
 * These are the queries and column layouts behind the picker window, per kind of list. Each query
 * is returned as a Zoekvraag: SQL text with "?" placeholders, plus the values in the same order. A
 * search query matches its typed text through Data::Like_Bevat, with Data::Like_Escape following
 * the LIKE directly, and uses IFNULL so that a row without text still meets an empty search. A
 * layout names query fields with a header, a width in twips and an optional display mask.
 * Vensterbreedte turns a layout into a window width.
 */
#include "data/Opzoeklijsten.h"

#include "core/Data.h"
#include "core/Init.h"
#include "core/Teksten.h"

#include <algorithm>

namespace Opzoeklijsten {
namespace {

// These are display masks: a four-digit account number and an amount with thousands groups and two
// decimals.
const QString Getal4 = QStringLiteral("0000");
const QString Bedrag = QStringLiteral("###,###,##0.00");

// Appends one space to a column header.
QString spatie(const QString& tekst)
{
    return tekst + QLatin1Char(' ');
}

// The journal letter of an invoice kind.
QString factuurboek(int soort)
{
    // Soort 1 gives purchases ("I"). Every other soort gives sales ("V").
    return soort == 1 ? QStringLiteral("I") : QStringLiteral("V");
}

QString relatienummer(int soort)
{
    return soort == 1 ? Teksten::Tekst_Cred_Nr : Teksten::Tekst_Deb_Nr;
}

}  // namespace

// ---- ledger accounts -----------------------------------------------------------

Zoekvraag Grootboekrekeningen()
{
    // LijstId breaks ties between rows with the same account number, so the order is fixed.
    return {QStringLiteral("SELECT * FROM tblLijst WHERE Klantnr = ? AND Naam = 'Grootboekrekening' "
                           "ORDER BY WaardeNum ASC, LijstId ASC"),
            {Init::Klantnr}};
}

Zoekvraag Grootboekrekeningen_Zoeken(const QString& tekst)
{
    return {QStringLiteral("SELECT * FROM tblLijst WHERE Klantnr = ? AND Naam = 'Grootboekrekening' AND "
                           "IFNULL(Omschrijving, '') LIKE ?")
                + Data::Like_Escape + QStringLiteral(" ORDER BY WaardeNum ASC, LijstId ASC"),
            {Init::Klantnr, Data::Like_Bevat(tekst)}};
}

QList<Grid::Kolom> Grootboekrekeningen_Indeling(int gridBreedte)
{
    // The description column takes the rest of the grid but never less than 4000. For example, a
    // grid of 9000 gives 6130, and one of 6000 gives 4000.
    return {
        {QStringLiteral("WaardeNum"), spatie(Teksten::Tekst_Gr_Boek_Rek), 1000, Getal4},
        {QStringLiteral("Omschrijving"), spatie(Teksten::Tekst_Omschrijving), std::max(gridBreedte - 2870, 4000), {}},
        {QStringLiteral("BTWCode"), spatie(Teksten::Tekst_BTWCode), 1000, {}},
    };
}

// ---- VAT codes -----------------------------------------------------------------

Zoekvraag BTWCodes()
{
    return {QStringLiteral("SELECT * FROM tblBTW WHERE Klantnr = ? ORDER BY BTWCode"), {Init::Klantnr}};
}

Zoekvraag BTWCodes_Zoeken(const QString& tekst)
{
    return {QStringLiteral("SELECT * FROM tblBTW WHERE Klantnr = ? AND IFNULL(Omschrijving, '') LIKE ?") + Data::Like_Escape
                + QStringLiteral(" ORDER BY BTWCode"),
            {Init::Klantnr, Data::Like_Bevat(tekst)}};
}

QList<Grid::Kolom> BTWCodes_Indeling(int gridBreedte)
{
    return {
        {QStringLiteral("BTWCode"), Teksten::Tekst_BTWCode, 1000, {}},
        {QStringLiteral("Omschrijving"), Teksten::Tekst_Omschrijving, std::max(gridBreedte - 2870, 4000), {}},
        {QStringLiteral("BTWPct"), Teksten::Tekst_Perc, 1000, QStringLiteral("0.0")},
    };
}

// ---- debtors and creditors -----------------------------------------------------

Zoekvraag Relaties(int rol)
{
    return {QStringLiteral("SELECT * FROM tblRelatie WHERE Rol = ? AND Klantnr = ? ORDER BY Nummer ASC"),
            {rol, Init::Klantnr}};
}

Zoekvraag Relaties_Zoeken(const QString& tekst, int rol)
{
    // The bound values follow the placeholders: Rol, then the pattern, then Klantnr.
    return {QStringLiteral("SELECT * FROM tblRelatie WHERE Rol = ? AND IFNULL(Naam, '') LIKE ?") + Data::Like_Escape
                + QStringLiteral(" AND Klantnr = ? ORDER BY Nummer ASC"),
            {rol, Data::Like_Bevat(tekst), Init::Klantnr}};
}

QList<Grid::Kolom> Relaties_Indeling(int gridBreedte, int rol)
{
    // Only rol 1 is treated as creditors. They get a narrower minimum for the name and an extra
    // bank-account column.
    const bool crediteuren = rol == 1;
    QList<Grid::Kolom> indeling{
        {QStringLiteral("Nummer"), Teksten::Tekst_Nummer, 1500, {}},
        {QStringLiteral("Naam"), Teksten::Tekst_Naam, std::max(gridBreedte - 1400, crediteuren ? 1750 : 3750), {}},
    };
    if (crediteuren)
        indeling.append({QStringLiteral("Bankrekeningnr"), Teksten::Tekst_Bankrekeningnummer, 2000, {}});
    return indeling;
}

// ---- invoices ------------------------------------------------------------------

Zoekvraag Openstaande_Facturen(int soort, int nummer)
{
    // NOT EXISTS rather than NOT IN: a payment line without an invoice
    // number (NULL) would make NOT IN unknown for every invoice and hide
    // them all.
    const QString betaler = soort == 1 ? QStringLiteral("NummerCred") : QStringLiteral("NummerDeb");
    // %1 is the relation column of the payment lines, and %2 is the Niet_Nul condition on it. The
    // values bind, in order: the relation, the administration and the journal letter for the
    // invoice lines f, then the relation, the administration and the cash, bank and giro letters
    // for the payment lines b. Lines of one invoice with different dates form separate rows.
    // Tot_Bedrag adds only the received column.
    return {QStringLiteral("SELECT Boekstuknr, Datum, Nummer, SUM(BedragInclBTW) AS Tot_Bedrag, "
                           "MIN(Omschrijving) AS Omschrijving_Kort FROM tblKop AS f "
                           "WHERE f.Nummer = ? AND f.Klantnr = ? AND f.Dagboektype = ? AND NOT EXISTS ("
                           "SELECT 1 FROM tblKop AS b WHERE b.%1 = ? AND b.Klantnr = ? AND b.Dagboektype IN (?, ?, ?) "
                           "AND b.Factuurnr = f.Boekstuknr%2) "
                           "GROUP BY Boekstuknr, Datum, Nummer ORDER BY Boekstuknr DESC")
                .arg(betaler, Data::Niet_Nul(QStringLiteral("b.") + betaler, nummer)),
            {nummer, Init::Klantnr, factuurboek(soort), nummer, Init::Klantnr, QStringLiteral("B"),
             QStringLiteral("G"), QStringLiteral("K")}};
}

Zoekvraag Facturen_Zoeken(const QString& tekst, int soort, int nummer)
{
    return {QStringLiteral("SELECT * FROM tblKop WHERE Nummer = ? AND Klantnr = ? AND Dagboektype = ? AND "
                           "IFNULL(Omschrijving, '') LIKE ?")
                + Data::Like_Escape + QStringLiteral(" ORDER BY Boekstuknr DESC"),
            {nummer, Init::Klantnr, factuurboek(soort), Data::Like_Bevat(tekst)}};
}

QList<Grid::Kolom> Openstaande_Facturen_Indeling(int gridBreedte, int soort)
{
    // With a grid of 12000 the description gets 3670. Below 10330 it stays at 2000.
    return {
        {QStringLiteral("Boekstuknr"), spatie(Teksten::Tekst_Fact), 1000, {}},
        {QStringLiteral("Datum"), spatie(Teksten::Tekst_Datum), 1000, {}},
        {QStringLiteral("Nummer"), relatienummer(soort), 1000, {}},
        {QStringLiteral("Tot_Bedrag"), spatie(Teksten::Tekst_Bedrag_Incl_BTW), 1500, Bedrag},
        {QStringLiteral("Omschrijving_Kort"), spatie(Teksten::Tekst_Omschrijving), std::max(gridBreedte - 8330, 2000),
         {}},
    };
}

QList<Grid::Kolom> Facturen_Zoeken_Indeling(int gridBreedte, int soort)
{
    return {
        {QStringLiteral("Boekstuknr"), spatie(Teksten::Tekst_Fact), 1000, {}},
        {QStringLiteral("Datum"), spatie(Teksten::Tekst_Datum), 1000, {}},
        {QStringLiteral("Nummer"), relatienummer(soort), 1000, {}},
        {QStringLiteral("BedragInclBTW"), spatie(Teksten::Tekst_Bedrag_Incl_BTW), 1500, Bedrag},
        {QStringLiteral("Grootboekrekening"), spatie(Teksten::Tekst_Gr_Boek_Rek), 1000, Getal4},
        {QStringLiteral("BTWCode"), spatie(Teksten::Tekst_BTWCode), 1000, {}},
        {QStringLiteral("BTWBedrag"), spatie(Teksten::Tekst_Bedrag_BTW), 1500, Bedrag},
        {QStringLiteral("Omschrijving"), spatie(Teksten::Tekst_Omschrijving), std::max(gridBreedte - 8330, 2000), {}},
    };
}

// For example, the ledger layout on a grid of 9000 holds 1000 + 6130 + 1000 = 8130 twips, so the
// window is 9030.
int Vensterbreedte(const QList<Grid::Kolom>& indeling)
{
    int breedte = 900;
    for (const Grid::Kolom& kolom : indeling)
        breedte += kolom.breedte;
    return breedte;
}

}  // namespace Opzoeklijsten
