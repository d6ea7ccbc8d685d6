// The selection of a line of text as the forms address it: a start and a
// length, as the look-ahead of the combo boxes uses them to highlight the
// completed part of a number.
#pragma once

#include <QLineEdit>

namespace Selectie {

// The start of the selection; the caret when nothing is selected.
int Start(const QLineEdit* regel);
int Lengte(const QLineEdit* regel);
// Puts the caret at start (kept within the text) and selects nothing.
void Zet_Start(QLineEdit* regel, int start);
// Selects lengte characters from the start, cut at the end of the text.
void Zet_Lengte(QLineEdit* regel, int lengte);
// Replaces the selection (or inserts at the caret) without the key filter.
void Zet_Tekst(QLineEdit* regel, const QString& tekst);

}  // namespace Selectie
