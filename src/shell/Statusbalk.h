// The main window's status bar: five panels showing the state of the Insert,
// Num Lock and Caps Lock keys, the date and the time. No other code writes
// to it.
#pragma once

#include <QStatusBar>
#include <QString>
#include <QTimer>

#include <array>

class QLabel;

class Statusbalk : public QStatusBar {
    Q_OBJECT
public:
    explicit Statusbalk(QWidget* ouder);

    // Panel 1 to 5: Insert, Num Lock, Caps Lock, date, time.
    QLabel* Paneel(int nummer) const;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void toetsenLezen();
    void bijwerken();

    std::array<QLabel*, 5> panelen_{};
    bool invoegen_ = false;
    bool numLock_ = false;
    bool capsLock_ = false;
    // The keyboard lights of the machine, when the system shows them.
    QString ledNumLock_;
    QString ledCapsLock_;
    QTimer klok_;
};
