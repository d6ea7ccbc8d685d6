// The text box of the forms: a QLineEdit that raises the forms' events.
//
//   KeyDown(KeyCode, Shift), KeyPress(KeyAscii), KeyUp(KeyCode, Shift) in
//   the order of Toetsen.h; Change on every change of the text, also when
//   the program sets it; GotFocus and LostFocus.
//
// Everything that reaches the text from the user goes through KeyPress: keys,
// and pasted text character by character (Ctrl+V, Shift+Insert, the context
// menu, the Edit menu and a middle click through Plakken), so a field that
// takes only digits keeps only digits. Pasted text arrives as one line
// (Regelbewerking::Plaktekst). The keys that select all, cut, copy or paste
// (Ctrl+A, X, C, V) are commands and raise no KeyPress of their own, so a
// filter that drops control characters leaves them working; no other key
// held with Ctrl or Alt types a character either (Toets::Zonder_Teken). Text
// set by the program (setText, Zet_SelText) is neither filtered nor made one
// line.
#pragma once

#include <QClipboard>
#include <QLineEdit>

class Tekstvak : public QLineEdit {
    Q_OBJECT
public:
    explicit Tekstvak(QWidget* ouder = nullptr);
    Tekstvak(const QString& naam, QWidget* ouder);

    // The selection: its start (the caret when nothing is selected), its
    // length and its text. Setting the start puts the caret there and
    // selects nothing; setting the length selects from the start onwards,
    // cut at the end of the text; setting the text replaces the selection.
    int SelStart() const;
    void Zet_SelStart(int start);
    int SelLength() const;
    void Zet_SelLength(int lengte);
    QString SelText() const;
    void Zet_SelText(const QString& tekst);

    // Pastes the clipboard's text (or the primary selection's) at the caret,
    // as one line and through the KeyPress filter.
    void Plakken(QClipboard::Mode bron = QClipboard::Clipboard);

Q_SIGNALS:
    void KeyDown(int& KeyCode, int Shift);
    void KeyPress(int& KeyAscii);
    void KeyUp(int& KeyCode, int Shift);
    void Change();
    void GotFocus();
    void LostFocus();

protected:
    void keyPressEvent(QKeyEvent* toets) override;
    void keyReleaseEvent(QKeyEvent* toets) override;
    void inputMethodEvent(QInputMethodEvent* invoer) override;
    void contextMenuEvent(QContextMenuEvent* menu) override;
    void mouseReleaseEvent(QMouseEvent* muis) override;
    void focusInEvent(QFocusEvent* focus) override;
    void focusOutEvent(QFocusEvent* focus) override;
};
