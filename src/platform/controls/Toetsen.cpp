/*
 * Turns Qt key events into the forms' key codes and shift states, and decides which keys held with
 * Ctrl or Alt type nothing. Code tries the numeric keypad first, then letters and digits, function
 * keys and named keys, and finally the symbol table of Symbool; a key none of these know gives 0.
 * Zonder_Teken builds on Stand. Voorvertoning finds the form whose key preview runs before the
 * control's own handlers, and the preview's default handlers leave every key as it is.
 */
#include "platform/controls/Toetsen.h"

namespace {

// Keys of the main keyboard typed with Shift on a US layout come as their
// symbol; the key code is that of the unshifted key.
int Symbool(int qtToets)
{
    // A key's unshifted and shifted symbols share one code: Key_Exclam (Shift+1 on a US layout)
    // gives '1', the 1 key's code. Any other key gives 0, which Code passes on as "no key code".
    switch (qtToets) {
    case Qt::Key_ParenRight: return '0';
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_Asterisk: return '8';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    default: return 0;
    }
}

}  // namespace

// Neither default changes KeyCode or KeyAscii, so a form that overrides neither passes every key
// on to its control.
void Toetsvoorvertoning::Form_KeyDown(int&, int) {}
void Toetsvoorvertoning::Form_KeyPress(int&) {}

namespace Toets {

int Code(const QKeyEvent* toets)
{
    const int k = toets->key();
    // The keypad is checked first because Qt gives its digits the same key values as the main row:
    // keypad 3 (Key_3 with KeypadModifier) gives Numeriek0 + 3 = 99, while the main-row 3 gives
    // 51.
    if (toets->modifiers() & Qt::KeypadModifier) {
        if (k >= Qt::Key_0 && k <= Qt::Key_9)
            return Numeriek0 + (k - Qt::Key_0);
        switch (k) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        case Qt::Key_Period:
        case Qt::Key_Comma: return Decimaal;  // with Num Lock off the key is Delete (46)
        case Qt::Key_Slash: return 111;
        default: break;  // keypad Enter, arrows and the like as on the main keyboard
        }
    }
    // Qt's values for A to Z and 0 to 9 equal their uppercase ASCII codes, so they serve as key
    // codes unchanged.
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        return k;
    // Key_F1 to Key_F24 are consecutive in Qt, so F7 gives F1 + 6 = 118.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return F1 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return Backspace;
    case Qt::Key_Tab:
    // Shift+Tab comes as Backtab; it reports as Tab, and Stand carries the Shift.
    case Qt::Key_Backtab: return Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Enter;
    case Qt::Key_Shift: return Shift;
    case Qt::Key_Control: return Ctrl;
    case Qt::Key_Alt: return Alt;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return Escape;
    case Qt::Key_Space: return Spatie;
    case Qt::Key_PageUp: return PageUp;
    case Qt::Key_PageDown: return PageDown;
    case Qt::Key_End: return End;
    case Qt::Key_Home: return Home;
    case Qt::Key_Left: return Links;
    case Qt::Key_Up: return Omhoog;
    case Qt::Key_Right: return Rechts;
    case Qt::Key_Down: return Omlaag;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return Insert;
    case Qt::Key_Delete: return Delete;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    default: return Symbool(k);
    }
}

int Stand(const QKeyEvent* toets)
{
    const Qt::KeyboardModifiers m = toets->modifiers();
    // Ctrl+Shift, for example, gives 1 + 2 = 3.
    int stand = 0;
    if (m & Qt::ShiftModifier)
        stand |= MetShift;
    if (m & Qt::ControlModifier)
        stand |= MetCtrl;
    if (m & Qt::AltModifier)
        stand |= MetAlt;
    return stand;
}

bool Zonder_Teken(const QKeyEvent* toets)
{
    const int stand = Stand(toets);
    // A key held without Ctrl or Alt types as usual.
    if (!(stand & (MetCtrl | MetAlt)))
        return false;
    const int k = toets->key();
    const bool letter = k >= Qt::Key_A && k <= Qt::Key_Z;
    const bool cijfer = k >= Qt::Key_0 && k <= Qt::Key_9;
    const QString tekst = toets->text();
    // Text counts as printable only when it is non-empty and every character prints; with empty
    // text only the letter test decides.
    bool afdrukbaar = !tekst.isEmpty();
    for (const QChar teken : tekst)
        afdrukbaar = afdrukbaar && teken.isPrint();
    // Ctrl and Alt together with printable text are taken as AltGr and type, unless the text is
    // the key's own letter or digit: Ctrl+Alt+Q giving "@" types, while giving "q" (uppercase 'Q'
    // equals Key_Q) types nothing.
    if (afdrukbaar && (stand & MetCtrl) && (stand & MetAlt)) {
        const bool eigenTeken = tekst.size() == 1 && (letter || cijfer) && tekst[0].toUpper().unicode() == k;
        if (!eigenTeken)
            return false;  // AltGr
    }
    // A letter counts even when Ctrl turns its text into an unprintable control character.
    return letter || afdrukbaar;
}

Toetsvoorvertoning* Voorvertoning(QWidget* besturing)
{
    // The walk starts at the parent, so a control is never taken as its own form; a null control
    // gives null.
    for (QWidget* w = besturing ? besturing->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto* vorm = dynamic_cast<Toetsvoorvertoning*>(w))
            return vorm;
    }
    return nullptr;
}

bool Telt_Als_Focuswissel(Qt::FocusReason reden)
{
    // Every other reason counts, Tab and mouse included.
    return reden != Qt::ActiveWindowFocusReason && reden != Qt::PopupFocusReason;
}

}  // namespace Toets
