/*
 * A QLineEdit whose user input all goes through the forms' KeyPress filter. A key press raises
 * KeyDown, and Regelbewerking::Typen then handles typing and clipboard keys. Any key left over
 * goes to QLineEdit by way of Toets::Doorgeven. Committed input-method text is filtered as well.
 * The context menu and a middle click paste through Plakken, so pasted text meets the same filter
 * as typing.
 */
#include "platform/controls/Tekstvak.h"

#include "platform/controls/Regelbewerking.h"
#include "platform/controls/Selectie.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QMouseEvent>

Tekstvak::Tekstvak(QWidget* ouder) : QLineEdit(ouder)
{
    // Dropped text would pass by the key filter.
    setAcceptDrops(false);
    // textChanged fires for setText as well as for user edits, so Change is raised for program
    // changes too.
    connect(this, &QLineEdit::textChanged, this, [this] { Q_EMIT Change(); });
}

Tekstvak::Tekstvak(const QString& naam, QWidget* ouder) : Tekstvak(ouder)
{
    setObjectName(naam);
}

int Tekstvak::SelStart() const { return Selectie::Start(this); }
void Tekstvak::Zet_SelStart(int start) { Selectie::Zet_Start(this, start); }
int Tekstvak::SelLength() const { return Selectie::Lengte(this); }
void Tekstvak::Zet_SelLength(int lengte) { Selectie::Zet_Lengte(this, lengte); }
QString Tekstvak::SelText() const { return selectedText(); }
void Tekstvak::Zet_SelText(const QString& tekst) { Selectie::Zet_Tekst(this, tekst); }

void Tekstvak::Plakken(QClipboard::Mode bron)
{
    Regelbewerking::Plakken(this, this, bron);
}

void Tekstvak::keyPressEvent(QKeyEvent* toets)
{
    // A key that KeyDown consumed, or that Typen has dealt with, is accepted and goes no further.
    if (!Toets::KeyDown_Melden(this, toets) || Regelbewerking::Typen(this, this, toets)) {
        toets->accept();
        return;
    }
    // Toets::Doorgeven decides what reaches QLineEdit's own handling, such as caret movement or
    // undo.
    Toets::Doorgeven(toets, [this](QKeyEvent* t) { QLineEdit::keyPressEvent(t); });
}

void Tekstvak::keyReleaseEvent(QKeyEvent* toets)
{
    Toets::KeyUp_Melden(this, toets);
    QLineEdit::keyReleaseEvent(toets);
}

void Tekstvak::inputMethodEvent(QInputMethodEvent* invoer)
{
    // Composition still in progress (preedit only) passes unchanged; only text the input method
    // commits is filtered.
    if (invoer->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(invoer);
        return;
    }
    // The rebuilt event keeps the preedit text, its attributes and the replacement range, and
    // swaps in the filtered commit string.
    QInputMethodEvent gefilterd(invoer->preeditString(), invoer->attributes());
    gefilterd.setCommitString(Toets::Filteren(this, invoer->commitString()), invoer->replacementStart(),
                              invoer->replacementLength());
    QLineEdit::inputMethodEvent(&gefilterd);
}

void Tekstvak::contextMenuEvent(QContextMenuEvent* menu)
{
    // The menu's paste calls Plakken, so it passes the KeyPress filter as Ctrl+V does.
    Regelbewerking::Menu_Tonen(this, menu->globalPos(), [this] { Plakken(); });
}

void Tekstvak::mouseReleaseEvent(QMouseEvent* muis)
{
    // A middle click is handled on release; any other button goes to QLineEdit.
    if (Regelbewerking::Middenklik(this, this, muis)) {
        muis->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(muis);
}

void Tekstvak::focusInEvent(QFocusEvent* focus)
{
    QLineEdit::focusInEvent(focus);
    // Only focus changes that Toets::Telt_Als_Focuswissel counts raise GotFocus or LostFocus, as
    // with the buttons.
    if (Toets::Telt_Als_Focuswissel(focus->reason()))
        Q_EMIT GotFocus();
}

void Tekstvak::focusOutEvent(QFocusEvent* focus)
{
    QLineEdit::focusOutEvent(focus);
    if (Toets::Telt_Als_Focuswissel(focus->reason()))
        Q_EMIT LostFocus();
}
