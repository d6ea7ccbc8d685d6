// The feeders of the picker window (frmList): a picker button beside a
// ledger-account, VAT-code, relation or invoice field calls the list
// procedure of its kind with its own form and its key; the picker's search
// box calls the search procedure of the kind on every change of its text.
//
// A list procedure runs its query. When that finds nothing it tells the user
// ("Er zijn geen Grootboekrekeningen aanwezig.") and leaves the picker as it
// was, open or not. Otherwise it loads the picker (or reuses the open one),
// shows the list in it with its caption, columns and width, tags it with
// the caller's name followed by the key ("frmBankboekG3") and shows it in
// front of the main window. The search box keeps its text; the list shown is
// the whole new list until the user changes that text.
//
// A search procedure rebinds the open picker's grid to the rows that match
// and lays its columns out again; caption, width and tag stay. An empty
// result leaves an empty grid without a message.
//
// A database error is told to the user in a message box; the picker then
// stays as it was.
//
// The procedures keep the names of the modules the forms call them by, so
// they are declared here in those namespaces; the queries and layouts are in
// data/Opzoeklijsten.h.
#pragma once

#include <QString>

class QWidget;

namespace Grootboek {

// Keys "G", or "G" and a row digit.
void Vullen_Grootboekrekeningen(const QWidget* venster, const QString& sleutel);
void Zoeken_Grootboekrekeningen(const QString& tekst);

}  // namespace Grootboek

namespace BTWcode {

// Keys "B", or "B" and a row digit.
void Vullen_BTWCodes(const QWidget* venster, const QString& sleutel);
void Zoeken_BTWCodes(const QString& tekst);

}  // namespace BTWcode

namespace Relatie {

// Key "0" the debtors, "1" the creditors; the key is also the role.
void Vullen_Relaties(const QWidget* venster, const QString& sleutel);
void Zoeken_Relaties(const QString& tekst, const QString& rol);

}  // namespace Relatie

namespace Kop {

// The invoice list last asked for: its kind (0 sales, 1 purchases) and the
// number of its debtor or creditor. Set by every call of
// Vullen_Openstaande_Facturen, also one that found nothing; the search
// narrows the lines of that relation.
inline int Facturen_Soort = 0;
inline int Facturen_Nummer = 0;

// Key "F" and the row digit of the payment line; soort 0 for the open sales
// invoices of debtor nummer, 1 for the open purchase invoices of creditor
// nummer.
void Vullen_Openstaande_Facturen(const QWidget* venster, const QString& sleutel, int soort, int nummer);
// The invoice lines (paid or not) of the remembered relation whose
// description contains tekst.
void Zoeken_Facturen(const QString& tekst);

}  // namespace Kop
