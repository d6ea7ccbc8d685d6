// Typing into a line of text, shared by the text box and the combo box: what
// a key types goes through the KeyPress filter before it reaches the text,
// and so does everything pasted (by key, context menu, the Edit menu or a
// middle click), as one line.
#pragma once

#include "platform/controls/Toetsen.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPoint>

#include <functional>
#include <optional>

namespace Regelbewerking {

// Puts text into the line at the caret (replacing the selection), unless
// the line is read-only.
void Invoegen(QLineEdit* regel, const QString& tekst);
// Cut and copy of the selection to the clipboard. Cutting with nothing
// selected empties the clipboard, as copying nothing does.
void Knippen(QLineEdit* regel);
void Kopieren(QLineEdit* regel);

// What a paste puts in: the clipboard's text, or for a middle click the
// primary selection's, as one line. A spreadsheet cell arrives as "text\n"
// or "text\r\n", and a line would keep the line end or a tab unseen (it
// shows them as blanks). So the line ends at the end go, and a line break
// (CR LF as one) or a tab inside becomes a blank.
QString Plaktekst(QClipboard::Mode bron = QClipboard::Clipboard);
// Whether the platform keeps a primary selection that a middle click
// pastes (X11).
bool Heeft_Selectie();
// For tests on a platform without a primary selection (offscreen): the text
// that stands in for it; std::nullopt gives the platform's own back.
void Selectie_Nabootsen(std::optional<QString> tekst);

// Pastes the clipboard's text (or the primary selection's) at the caret,
// as one line and through the KeyPress filter, unless the line is
// read-only.
template <typename Besturing>
void Plakken(Besturing* besturing, QLineEdit* regel, QClipboard::Mode bron)
{
    if (!regel->isReadOnly())
        Invoegen(regel, Toets::Filteren(besturing, Plaktekst(bron)));
}

// A middle click pastes the primary selection where the platform keeps one.
// The line's own handling would put it straight into the text, past the key
// filter; this pastes it through the control's Plakken, at the place
// clicked, as Ctrl+V pastes the clipboard. Returns true when the mouse
// release was such a click and has been dealt with.
template <typename Besturing>
bool Middenklik(Besturing* besturing, QLineEdit* regel, const QMouseEvent* klik)
{
    if (klik->button() != Qt::MiddleButton || regel->isReadOnly() || !Heeft_Selectie())
        return false;
    regel->deselect();
    besturing->Plakken(QClipboard::Selection);
    return true;
}

// The line's context menu, in Dutch; its "Plakken" runs plakken. Shown
// without waiting for a choice: the caller goes on while it is open.
void Menu_Tonen(QLineEdit* regel, const QPoint& plek, const std::function<void()>& plakken);

// Handles a key that types, selects all, cuts, copies or pastes. Returns
// true when the key has been dealt with; false leaves it to Qt through
// Toets::Doorgeven (moving the caret, Backspace and Enter that passed the
// filter, undo, and the keys held with Ctrl or Alt that type nothing).
template <typename Besturing>
bool Typen(Besturing* besturing, QLineEdit* regel, QKeyEvent* toets)
{
    const int stand = Toets::Stand(toets);
    const bool ctrl = (stand & Toets::MetCtrl) && !(stand & Toets::MetAlt);
    const int k = toets->key();
    const bool ctrlLetter = ctrl && k >= Qt::Key_A && k <= Qt::Key_Z;
    // Select all, cut, copy and paste are commands, not typed characters:
    // they raise no KeyPress, so a field that takes only digits or amounts
    // does not drop them. What a paste puts in passes the filter instead.
    // Ctrl+A, V, C and X count also where the platform's bindings lack them.
    if (toets->matches(QKeySequence::Paste) || (ctrlLetter && k == Qt::Key_V)) {
        besturing->Plakken();
        return true;
    }
    if (toets->matches(QKeySequence::Cut) || (ctrlLetter && k == Qt::Key_X)) {
        if (!regel->isReadOnly())
            Knippen(regel);
        return true;
    }
    if (toets->matches(QKeySequence::Copy) || (ctrlLetter && k == Qt::Key_C)) {
        Kopieren(regel);
        return true;
    }
    if (toets->matches(QKeySequence::SelectAll) || (ctrlLetter && k == Qt::Key_A)) {
        regel->selectAll();
        return true;
    }
    // Any other key held with Ctrl or Alt types nothing, and the filter
    // does not see it.
    if (Toets::Zonder_Teken(toets))
        return false;

    const QString tekst = toets->text();
    if (tekst.isEmpty() || (stand & Toets::MetAlt && !(stand & Toets::MetCtrl)))
        return false;
    if (tekst.size() == 1 && (tekst[0].unicode() < 32 || tekst[0].unicode() == 127)) {
        // Delete has no character of its own.
        if (tekst[0].unicode() == 127)
            return false;
        const int oud = tekst[0].unicode();
        const int nieuw = Toets::KeyPress_Melden(besturing, oud);
        if (nieuw == oud)
            return false;  // Backspace, Enter, Escape: Qt's own handling
        if (nieuw == Toets::Backspace && !regel->isReadOnly())
            regel->backspace();
        else if (nieuw >= 32 && nieuw <= 0xFFFF)
            Invoegen(regel, QString(QChar(nieuw)));
        return true;
    }
    QString invoer;
    for (const QChar teken : tekst) {
        const int code = Toets::KeyPress_Melden(besturing, teken.unicode());
        if (code == Toets::Backspace) {
            Invoegen(regel, invoer);
            invoer.clear();
            if (!regel->isReadOnly())
                regel->backspace();
        } else if (code >= 32 && code <= 0xFFFF) {
            invoer += QChar(code);
        }
    }
    Invoegen(regel, invoer);
    return true;
}

}  // namespace Regelbewerking
