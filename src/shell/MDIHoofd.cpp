#include "shell/MDIHoofd.h"

#include "core/Init.h"
#include "core/Programma.h"
#include "platform/Melding.h"
#include "platform/Vensters.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {
const bool geregistreerd = Vensters::Registreren(QStringLiteral("MDIHoofd"), [] { return new MDIHoofd; });
}

MDIHoofd::MDIHoofd() : werkvlak_(new QMdiArea(this))
{
    werkvlak_->setBackground(Qt::white);
    setCentralWidget(werkvlak_);
    resize(1024, 720);
    setWindowTitle(Init::Hoofdscherm_Bijschrift());
}

void MDIHoofd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setWindowTitle(Init::Hoofdscherm_Bijschrift());
    QMainWindow::changeEvent(event);
}

void MDIHoofd::closeEvent(QCloseEvent* event)
{
    if (Programma::Beeindigd()) {
        event->accept();
        return;
    }
    // The child windows close first; one that refuses keeps the program open.
    werkvlak_->closeAllSubWindows();
    if (!werkvlak_->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    const auto antwoord = Melding::Toon(QStringLiteral("Wilt u ") + Init::Programma_Titel + QStringLiteral(" verlaten ?"),
                                        Melding::Stijl::Informatie, Melding::Knoppen::JaNee, Init::Programma_Titel, this);
    if (antwoord != Melding::Antwoord::Ja) {
        event->ignore();
        return;
    }
    event->accept();
    Programma::Beeindigen();
}
