/*
 * A password dialog, registered under the name "frmPassword", that checks the typed text against
 * the installation's access password. It accepts on a match; otherwise it warns and clears the box
 * for another try, staying open.
 */
#include "shell/frmPassword.h"

#include "core/Init.h"
#include "platform/Melding.h"
#include "platform/Vensters.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Runs during static initialisation, so the factory is known to the window registry before any
// window is opened by name.
const bool geregistreerd = Vensters::Registreren(QStringLiteral("frmPassword"), [] { return new frmPassword; });
}

frmPassword::frmPassword() : txtPassword(new QLineEdit(this)), cmdOK(new QPushButton(QStringLiteral("OK"), this))
{
    setWindowTitle(QStringLiteral("Wachtwoord invoeren"));
    auto* Label1 = new QLabel(QStringLiteral("Wachtwoord"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // As the default button, OK is pressed by Enter in the password box.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmPassword::cmdOK_Click);

    auto* indeling = new QHBoxLayout(this);
    indeling->addWidget(Label1);
    indeling->addWidget(txtPassword);
    indeling->addWidget(cmdOK);
}

bool frmPassword::Controleer_Wachtwoord() const
{
    return Init::Installatie_Instellingen.Toegangswachtwoord_Klopt(txtPassword->text());
}

void frmPassword::cmdOK_Click()
{
    if (Controleer_Wachtwoord()) {
        // Cleared before accepting, so the typed text is not left behind.
        txtPassword->clear();
        accept();
        return;
    }
    Melding::Toon(QStringLiteral("Wachtwoord is onjuist! Probeer het opnieuw."), Melding::Stijl::Uitroep,
                  Melding::Knoppen::OK, QStringLiteral("Wachtwoord"), this);
    // The dialog stays open: cleared and refocused for the next attempt.
    txtPassword->clear();
    txtPassword->setFocus();
}
