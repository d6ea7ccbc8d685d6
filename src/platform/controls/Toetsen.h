// Keys as the forms know them: a key code per key (13 Enter, 46 Delete, 110
// the decimal key of the numeric keypad, ...), a shift state that adds up
// Shift (1), Ctrl (2) and Alt (4), and a character code for what a key types.
//
// Every control raises its key events in one order:
//   1. KeyDown(KeyCode, Shift) of the form (its key preview), then of the
//      control. A handler that sets KeyCode to 0 consumes the key: nothing
//      after it sees the key and the control does nothing with it.
//   2. KeyPress(KeyAscii) of the form, then of the control, for each
//      character the key types. 0 drops the character; another code types
//      that character instead. A key held with Ctrl or Alt types nothing
//      (Zonder_Teken), select all, cut, copy and paste included; a paste
//      raises KeyPress for each character it puts in.
//   3. Change, when the text changed.
//   4. KeyUp(KeyCode, Shift) of the control when the key goes up.
#pragma once

#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace Toets {

// Key codes. A handler compares KeyCode with these, never with Qt's key
// values (Qt::Key_F5 is not 116).
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Shift = 16;
inline constexpr int Ctrl = 17;
inline constexpr int Alt = 18;
inline constexpr int Escape = 27;
inline constexpr int Spatie = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Links = 37;
inline constexpr int Omhoog = 38;
inline constexpr int Rechts = 39;
inline constexpr int Omlaag = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int Numeriek0 = 96;  // 96 to 105: the digits of the numeric keypad
inline constexpr int Decimaal = 110;  // the decimal key of the numeric keypad
inline constexpr int F1 = 112;        // F1 to F24: 112 to 135
inline constexpr int F5 = F1 + 4;
inline constexpr int F6 = F1 + 5;
inline constexpr int F8 = F1 + 7;
inline constexpr int F9 = F1 + 8;
inline constexpr int F12 = F1 + 11;

// The shift state: the sum of the modifier keys held.
inline constexpr int MetShift = 1;
inline constexpr int MetCtrl = 2;
inline constexpr int MetAlt = 4;

// The key code of a key event, 0 for a key without one.
int Code(const QKeyEvent* toets);
// The shift state of a key event.
int Stand(const QKeyEvent* toets);

// Whether a key held with Ctrl or Alt would type a character: a letter, or
// a key whose text is a printable character. Such a key types nothing and
// raises no KeyPress: Alt+H is a menu's access key, not an "h" in a digits
// field, and Ctrl+Z undoes, it types no control character. AltGr stays
// typing: where it holds neither Ctrl nor Alt (X11, Wayland) it is plain
// typing anyway; where it comes as Ctrl and Alt together (Windows), the
// character it gives types, unless that is the key's own letter or digit,
// which no AltGr gives.
bool Zonder_Teken(const QKeyEvent* toets);

// Enter with none of Shift, Ctrl and Alt held: the only Enter that moves on
// or confirms in the forms; with a modifier Enter does nothing there.
inline bool Is_Enter(int KeyCode, int Shift) { return KeyCode == Enter && Shift == 0; }
// A key with none of Shift, Ctrl and Alt held.
inline bool Is_Toets(int KeyCode, int Shift, int code) { return KeyCode == code && Shift == 0; }

}  // namespace Toets

// A form that sees every key before the focused control does (the key
// preview). Forms and dialogs derive from it; the controls find the nearest
// one among their parents.
class Toetsvoorvertoning {
public:
    virtual ~Toetsvoorvertoning() = default;
    virtual void Form_KeyDown(int& KeyCode, int Shift);
    virtual void Form_KeyPress(int& KeyAscii);
};

namespace Toets {

Toetsvoorvertoning* Voorvertoning(QWidget* besturing);

// KeyDown of the form, then of the control. False when one of them
// consumed the key.
template <typename Besturing>
bool KeyDown_Melden(Besturing* besturing, const QKeyEvent* toets)
{
    int code = Code(toets);
    if (code == 0)
        return true;
    const int stand = Stand(toets);
    if (Toetsvoorvertoning* vorm = Voorvertoning(besturing)) {
        vorm->Form_KeyDown(code, stand);
        if (code == 0)
            return false;
    }
    Q_EMIT besturing->KeyDown(code, stand);
    return code != 0;
}

// KeyPress of the form, then of the control. Returns the character code
// that remains, 0 when the character was dropped.
template <typename Besturing>
int KeyPress_Melden(Besturing* besturing, int KeyAscii)
{
    if (Toetsvoorvertoning* vorm = Voorvertoning(besturing)) {
        vorm->Form_KeyPress(KeyAscii);
        if (KeyAscii == 0)
            return 0;
    }
    Q_EMIT besturing->KeyPress(KeyAscii);
    return KeyAscii;
}

template <typename Besturing>
void KeyUp_Melden(Besturing* besturing, const QKeyEvent* toets)
{
    if (toets->isAutoRepeat())
        return;
    int code = Code(toets);
    if (code != 0)
        Q_EMIT besturing->KeyUp(code, Stand(toets));
}

// Every character of a text through the KeyPress filter, as if typed: the
// characters that pass, or their replacements.
template <typename Besturing>
QString Filteren(Besturing* besturing, const QString& tekst)
{
    QString uit;
    for (const QChar teken : tekst) {
        const int code = KeyPress_Melden(besturing, teken.unicode());
        if (code > 0 && code <= 0xFFFF)
            uit += QChar(code);
    }
    return uit;
}

// Hands a key to Qt's own handling (qt): a key that types nothing
// (Zonder_Teken) goes without its text, so that Qt's bindings (undo, a word
// left or right, Alt+Down opening a list) still work but no character
// reaches the control.
template <typename Qt_Afhandeling>
void Doorgeven(QKeyEvent* toets, Qt_Afhandeling qt)
{
    if (!Zonder_Teken(toets)) {
        qt(toets);
        return;
    }
    QKeyEvent kaal(toets->type(), toets->key(), toets->modifiers(), toets->nativeScanCode(),
                   toets->nativeVirtualKey(), toets->nativeModifiers(), QString(), toets->isAutoRepeat(),
                   toets->count());
    qt(&kaal);
    toets->setAccepted(kaal.isAccepted());
}

// Whether the focus reason is one the forms count as the control getting
// or losing the focus: not a message box or another window taking it for a
// moment, not the control's own drop-down list.
bool Telt_Als_Focuswissel(Qt::FocusReason reden);

}  // namespace Toets
