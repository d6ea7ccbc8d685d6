#include "shell/Statusbalk.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTime>

namespace {

// Panel widths in twips, at 15 twips to a pixel.
constexpr std::array<int, 5> breedtes{882, 882, 1058, 1764, 1058};

QString ledZoeken(const QString& soort)
{
    const QDir leds(QStringLiteral("/sys/class/leds"));
    const QStringList namen = leds.entryList({QStringLiteral("*::") + soort}, QDir::Dirs | QDir::System);
    return namen.isEmpty() ? QString() : leds.filePath(namen.first() + QStringLiteral("/brightness"));
}

bool ledAan(const QString& pad, bool standaard)
{
    QFile bestand(pad);
    if (pad.isEmpty() || !bestand.open(QIODevice::ReadOnly))
        return standaard;
    return bestand.readAll().trimmed().toInt() > 0;
}

}  // namespace

Statusbalk::Statusbalk(QWidget* ouder) : QStatusBar(ouder)
{
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(true);
    const std::array<const char*, 5> teksten{"INS", "NUM", "CAPS", "", ""};
    for (int i = 0; i < 5; ++i) {
        auto* paneel = new QLabel(QString::fromLatin1(teksten[i]), this);
        paneel->setObjectName(QStringLiteral("Paneel%1").arg(i + 1));
        paneel->setAlignment(Qt::AlignCenter);
        paneel->setFrameShape(QFrame::Panel);
        paneel->setFrameShadow(QFrame::Sunken);
        paneel->setMinimumWidth(qRound(breedtes[i] / 15.0));
        addPermanentWidget(paneel);
        panelen_[i] = paneel;
    }
    panelen_[3]->setToolTip(QStringLiteral("Datum"));
    panelen_[4]->setToolTip(QStringLiteral("Tijd"));

    ledNumLock_ = ledZoeken(QStringLiteral("numlock"));
    ledCapsLock_ = ledZoeken(QStringLiteral("capslock"));
    toetsenLezen();
    bijwerken();

    // The key states follow every key the program receives; the clock and
    // the keyboard lights are read once a second.
    qApp->installEventFilter(this);
    connect(&klok_, &QTimer::timeout, this, [this] {
        toetsenLezen();
        bijwerken();
    });
    klok_.start(1000);
}

QLabel* Statusbalk::Paneel(int nummer) const
{
    return nummer >= 1 && nummer <= 5 ? panelen_[nummer - 1] : nullptr;
}

void Statusbalk::toetsenLezen()
{
    numLock_ = ledAan(ledNumLock_, numLock_);
    capsLock_ = ledAan(ledCapsLock_, capsLock_);
}

bool Statusbalk::eventFilter(QObject* object, QEvent* event)
{
    // A key reaches its window first and is passed on to the focused widget
    // from there: looking only at the window sees each key once.
    if (event->type() == QEvent::KeyPress && object->isWindowType()) {
        const auto* toets = static_cast<QKeyEvent*>(event);
        if (!toets->isAutoRepeat()) {
            switch (toets->key()) {
            case Qt::Key_Insert: invoegen_ = !invoegen_; break;
            case Qt::Key_NumLock: numLock_ = !numLock_; break;
            case Qt::Key_CapsLock: capsLock_ = !capsLock_; break;
            default:
                // Under X the key carries the lock states (Lock and Mod2).
                if (QGuiApplication::platformName() == QStringLiteral("xcb")) {
                    capsLock_ = (toets->nativeModifiers() & 0x02) != 0;
                    numLock_ = (toets->nativeModifiers() & 0x10) != 0;
                }
                break;
            }
            bijwerken();
        }
    }
    return QStatusBar::eventFilter(object, event);
}

void Statusbalk::bijwerken()
{
    // A key that is off shows its name dimmed.
    panelen_[0]->setEnabled(invoegen_);
    panelen_[1]->setEnabled(numLock_);
    panelen_[2]->setEnabled(capsLock_);
    panelen_[3]->setText(QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy")));
    panelen_[4]->setText(QTime::currentTime().toString(QStringLiteral("HH:mm")));
}
