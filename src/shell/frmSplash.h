// The start-up picture that the main window shows while it loads.
#pragma once

#include <QWidget>

class frmSplash : public QWidget {
    Q_OBJECT
public:
    frmSplash();

    // How long the main window's loading keeps the picture up, without
    // handling any event meanwhile: 3000 milliseconds; tests set 0.
    static void Wachttijd_Zetten(int milliseconden);
    static int Wachttijd();

    // Shows the window and paints it once, so that it stands on the screen
    // before the wait begins.
    void Tonen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
