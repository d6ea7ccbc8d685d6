// The password prompt of the guarded administration. It only answers
// whether the typed text was the access password: accepted when it was.
// The typed text is not kept.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

class frmPassword : public QDialog {
    Q_OBJECT
public:
    frmPassword();

    QLineEdit* txtPassword;
    QPushButton* cmdOK;

    bool Controleer_Wachtwoord() const;

private:
    void cmdOK_Click();
};
