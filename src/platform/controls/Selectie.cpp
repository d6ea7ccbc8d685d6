/*
 * Reads and sets a QLineEdit's selection as a start and a length, with the caret taking the place
 * of the start when nothing is selected. Values passed in are clamped to the text.
 */
#include "platform/controls/Selectie.h"

#include <algorithm>

namespace Selectie {

int Start(const QLineEdit* regel)
{
    return regel->hasSelectedText() ? regel->selectionStart() : regel->cursorPosition();
}

int Lengte(const QLineEdit* regel)
{
    return regel->hasSelectedText() ? regel->selectionLength() : 0;
}

void Zet_Start(QLineEdit* regel, int start)
{
    // Example: for the text "abc", start 7 becomes 3 and -2 becomes 0. Setting the cursor position
    // also clears any selection.
    regel->setCursorPosition(std::clamp(start, 0, int(regel->text().size())));
}

void Zet_Lengte(QLineEdit* regel, int lengte)
{
    const int start = Start(regel);
    // Example: for "abcdef" with the caret at 2, lengte 10 becomes 4 and selects "cdef"; a length
    // of 0 or less leaves just the caret.
    const int n = std::clamp(lengte, 0, int(regel->text().size()) - start);
    if (n == 0)
        regel->setCursorPosition(start);
    else
        regel->setSelection(start, n);
}

void Zet_Tekst(QLineEdit* regel, const QString& tekst)
{
    // With a selection, an empty text deletes it; otherwise insert replaces the selection or adds
    // the text at the caret.
    if (regel->hasSelectedText() && tekst.isEmpty())
        regel->del();
    else
        regel->insert(tekst);
}

}  // namespace Selectie
