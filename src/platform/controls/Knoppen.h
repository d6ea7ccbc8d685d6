// The check box, the option button and the command button of the forms.
//
// Each raises KeyDown, KeyPress and KeyUp in the order of Toetsen.h, GotFocus
// and LostFocus, and Click:
//   - Vinkvak (check box): whenever Value changes, by the user or the program;
//   - Keuzerondje (option button): whenever it becomes the chosen one of its
//     group, by the user or the program;
//   - Opdrachtknop (command button): when it is pressed (mouse, Space, or
//     Enter while it has the focus).
#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

class Vinkvak : public QCheckBox {
    Q_OBJECT
public:
    explicit Vinkvak(const QString& bijschrift = QString(), QWidget* ouder = nullptr);

    // 0 unticked, 1 ticked, 2 greyed.
    int Value() const;
    void Zet_Value(int waarde);

Q_SIGNALS:
    void Click();
    void KeyDown(int& KeyCode, int Shift);
    void KeyPress(int& KeyAscii);
    void KeyUp(int& KeyCode, int Shift);
    void GotFocus();
    void LostFocus();

protected:
    void keyPressEvent(QKeyEvent* toets) override;
    void keyReleaseEvent(QKeyEvent* toets) override;
    void focusInEvent(QFocusEvent* focus) override;
    void focusOutEvent(QFocusEvent* focus) override;
};

class Keuzerondje : public QRadioButton {
    Q_OBJECT
public:
    explicit Keuzerondje(const QString& bijschrift = QString(), QWidget* ouder = nullptr);

    bool Value() const { return isChecked(); }
    void Zet_Value(bool waarde) { setChecked(waarde); }

Q_SIGNALS:
    void Click();
    void KeyDown(int& KeyCode, int Shift);
    void KeyPress(int& KeyAscii);
    void KeyUp(int& KeyCode, int Shift);
    void GotFocus();
    void LostFocus();

protected:
    void keyPressEvent(QKeyEvent* toets) override;
    void keyReleaseEvent(QKeyEvent* toets) override;
    void focusInEvent(QFocusEvent* focus) override;
    void focusOutEvent(QFocusEvent* focus) override;
};

class Opdrachtknop : public QPushButton {
    Q_OBJECT
public:
    // Not a dialog's default button: Enter in a text box does not press it.
    explicit Opdrachtknop(const QString& bijschrift = QString(), QWidget* ouder = nullptr);

Q_SIGNALS:
    void Click();
    void KeyDown(int& KeyCode, int Shift);
    void KeyPress(int& KeyAscii);
    void KeyUp(int& KeyCode, int Shift);
    void GotFocus();
    void LostFocus();

protected:
    void keyPressEvent(QKeyEvent* toets) override;
    void keyReleaseEvent(QKeyEvent* toets) override;
    void focusInEvent(QFocusEvent* focus) override;
    void focusOutEvent(QFocusEvent* focus) override;
};
