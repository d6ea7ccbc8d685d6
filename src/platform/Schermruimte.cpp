#include "platform/Schermruimte.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace Schermruimte {
namespace {

// The top left corner of a rectangle of this size, as near as may be to
// where it stands, inside the space; the top left wins where it does not fit.
QPoint binnen(const QRect& rechthoek, const QRect& ruimte)
{
    const int x = std::max(ruimte.left(), std::min(rechthoek.left(), ruimte.right() + 1 - rechthoek.width()));
    const int y = std::max(ruimte.top(), std::min(rechthoek.top(), ruimte.bottom() + 1 - rechthoek.height()));
    return {x, y};
}

void kindInpassen(QMdiSubWindow* kind)
{
    QMdiArea* werkvlak = kind->mdiArea();
    // A working area that is not shown yet has no size to go by.
    if (!werkvlak || !werkvlak->isVisible())
        return;
    const QRect ruimte = werkvlak->viewport()->rect();
    if (ruimte.width() < 50 || ruimte.height() < 50)
        return;
    const QSize maat = kind->size().boundedTo(ruimte.size());
    if (maat != kind->size())
        kind->resize(maat);
    const QPoint plaats = binnen(kind->geometry(), ruimte);
    if (plaats != kind->pos())
        kind->move(plaats);
}

void vensterInpassen(QWidget* venster)
{
    QScreen* scherm = venster->screen();
    if (!scherm)
        return;
    const QRect ruimte = scherm->availableGeometry();
    // The frame is known once the window has been shown; before that, the
    // size of the window itself counts.
    const QSize kader = venster->frameGeometry().size() - venster->size();
    const QSize buiten = venster->frameGeometry().size();
    if (buiten.width() > ruimte.width() || buiten.height() > ruimte.height())
        venster->resize(buiten.boundedTo(ruimte.size()) - kader);
    const QRect rand = venster->frameGeometry();
    const QPoint plaats = binnen(rand, ruimte);
    if (plaats != rand.topLeft())
        venster->move(plaats);
}

class Bewaker : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override
    {
        if (gebeurtenis->type() == QEvent::Show && object->isWidgetType())
            Inpassen(static_cast<QWidget*>(object));
        return false;
    }
};

}  // namespace

void Inpassen(QWidget* venster)
{
    if (!venster || venster->isMaximized() || venster->isMinimized() || venster->isFullScreen())
        return;
    if (auto* kind = qobject_cast<QMdiSubWindow*>(venster)) {
        kindInpassen(kind);
        return;
    }
    // Only real windows: menus, tool tips and drop-down lists place
    // themselves.
    const Qt::WindowType soort = venster->windowType();
    if (venster->isWindow() && (soort == Qt::Window || soort == Qt::Dialog))
        vensterInpassen(venster);
}

void Bewaken()
{
    static Bewaker* bewaker = nullptr;
    if (bewaker || !qApp)
        return;
    bewaker = new Bewaker(qApp);
    qApp->installEventFilter(bewaker);
}

}  // namespace Schermruimte
