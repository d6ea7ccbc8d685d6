// The lists of the picker window: for each kind (ledger accounts, VAT codes,
// debtors and creditors, open invoices of one relation) the query of the
// whole list, the query of a search in it and the layout of its columns.
// The feeders that put them in the window are in shell/Opzoeken.h.
//
// Every query is on the current administration (Init::Klantnr) and binds its
// values. A search finds the typed text anywhere in the description (the
// relations: in the name) without regard to case, and finds it as it stands:
// a quote, a percent sign or an underscore in it is looked for as itself.
// An empty text finds every row, also one without a description.
//
// A layout shows the columns it lists, in the order of the query's fields,
// and hides every other field. Widths are in twips; the width of the
// description column follows from the width of the grid that shows it.
#pragma once

#include "platform/Database.h"
#include "platform/Grid.h"

#include <QList>
#include <QString>

namespace Opzoeklijsten {

// ---- ledger accounts: the tblLijst rows named 'Grootboekrekening' ----
// By account number, then by row key.
Zoekvraag Grootboekrekeningen();
// Those whose description contains tekst.
Zoekvraag Grootboekrekeningen_Zoeken(const QString& tekst);
// Number ("0000"), description, VAT code.
QList<Grid::Kolom> Grootboekrekeningen_Indeling(int gridBreedte);

// ---- VAT codes (tblBTW) ----
// In the text order of the code: 10 comes before 2.
Zoekvraag BTWCodes();
Zoekvraag BTWCodes_Zoeken(const QString& tekst);
// Code, description, percentage ("0.0").
QList<Grid::Kolom> BTWCodes_Indeling(int gridBreedte);

// ---- debtors (rol 0) and creditors (rol 1) of tblRelatie ----
// By number.
Zoekvraag Relaties(int rol);
// Those whose name contains tekst.
Zoekvraag Relaties_Zoeken(const QString& tekst, int rol);
// Number and name; the creditors also their bank account.
QList<Grid::Kolom> Relaties_Indeling(int gridBreedte, int rol);

// ---- invoices: soort 0 sales of debtor nummer, 1 purchases of creditor nummer ----
// The open invoices, one row per invoice number and date, the highest
// number first, with the fields Boekstuknr, Datum, Nummer, Tot_Bedrag (the
// sum of the lines) and Omschrijving_Kort (the lowest description of the
// lines). An invoice is open while no cash, bank or giro line of the
// relation names its number as Factuurnr, whatever the amount of that line.
Zoekvraag Openstaande_Facturen(int soort, int nummer);
// Every invoice line of the relation, paid or not, whose description
// contains tekst: whole tblKop rows, the highest invoice number first.
Zoekvraag Facturen_Zoeken(const QString& tekst, int soort, int nummer);
QList<Grid::Kolom> Openstaande_Facturen_Indeling(int gridBreedte, int soort);
QList<Grid::Kolom> Facturen_Zoeken_Indeling(int gridBreedte, int soort);

// The width of the window that shows a list in this layout: its columns
// and 900 twips for the row selectors, scroll bar and frame.
int Vensterbreedte(const QList<Grid::Kolom>& indeling);

}  // namespace Opzoeklijsten
