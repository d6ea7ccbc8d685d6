/*
 * Paints the start-up picture itself in a frameless splash window, registered as "frmSplash". The
 * wait length is kept in Init::Splash_Wachttijd through the static setter and getter. Tonen
 * centres the window, shows it, waits up to one second for the window system to expose it, then
 * paints at once. Any key press unloads it.
 */
#include "shell/frmSplash.h"

#include "core/Init.h"
#include "platform/Vensters.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace {
const bool geregistreerd = Vensters::Registreren(QStringLiteral("frmSplash"), [] { return new frmSplash; });
}  // namespace

frmSplash::frmSplash() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    // Closing the window also deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(460, 280);
    // Strong focus lets the window receive key presses, so keyPressEvent can unload it.
    setFocusPolicy(Qt::StrongFocus);
}

void frmSplash::Wachttijd_Zetten(int milliseconden)
{
    // Negative waits become zero: -5 is stored as 0.
    Init::Splash_Wachttijd = qMax(0, milliseconden);
}

int frmSplash::Wachttijd()
{
    return Init::Splash_Wachttijd;
}

void frmSplash::Tonen()
{
    if (const QScreen* scherm = QGuiApplication::primaryScreen())
        move(scherm->availableGeometry().center() - rect().center());
    show();
    // The window system must have put the window on the screen before a
    // paint shows; only then is it painted, once.
    const QDeadlineTimer grens(1000);
    // Polls in steps of up to 20 ms. User input is held back meanwhile, so a key press cannot
    // unload the window mid-show.
    while (windowHandle() && !windowHandle()->isExposed() && !grens.hasExpired())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    // Paints immediately instead of scheduling a paint.
    repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmSplash::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);

    // A band of light diamonds along the top and the bottom.
    p.setPen(QPen(QColor(215, 215, 215), 1));
    // Starting at -20 and running past the width covers both edges with diamonds. At width 460
    // that gives x = -20 to 460: 25 cells per band.
    for (int x = -20; x < width() + 20; x += 20) {
        for (const int y : {0, height() - 20}) {
            const QPointF ruit[] = {{x + 10.0, y + 0.0}, {x + 20.0, y + 10.0}, {x + 10.0, y + 20.0}, {x + 0.0, y + 10.0}};
            p.drawPolygon(ruit, 4);
        }
    }
    p.setPen(QColor(160, 160, 160));
    // Shrunk by one pixel so the border's right and bottom lines fall inside the window.
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    QFont kop = font();
    kop.setPointSize(26);
    kop.setBold(true);
    p.setFont(kop);
    p.setPen(QColor(40, 70, 120));
    p.drawText(QRect(0, 70, width(), 60), Qt::AlignCenter, QStringLiteral("Tallo Account"));

    QFont regel = font();
    regel.setPointSize(11);
    p.setFont(regel);
    p.setPen(QColor(90, 90, 90));
    p.drawText(QRect(0, 135, width(), 30), Qt::AlignCenter, QStringLiteral("Versie ") + Init::Versie_Tekst());
    p.drawText(QRect(0, 165, width(), 30), Qt::AlignCenter, QStringLiteral("Voorbereidende boekhouding"));
}

void frmSplash::keyPressEvent(QKeyEvent*)
{
    // Any key closes the picture through the window registry.
    Vensters::Ontladen(this);
}
