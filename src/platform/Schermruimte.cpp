#include "platform/Schermruimte.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QVariant>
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

// Where each window of its own stood when it was last put away, by name,
// kept with the window that owns it for as long as that one lives.
const char* const Plaatsen_Eigenschap = "_plaatsen";

bool Eigen_Venster(const QWidget* venster)
{
    const Qt::WindowType soort = venster->windowType();
    return venster->isWindow() && (soort == Qt::Window || soort == Qt::Dialog);
}

// The window that owns a window of its own: the main window it was opened
// over. A dialog of Qt's own (a message box) places itself over it.
QWidget* Eigenaar(const QWidget* venster)
{
    if (!Eigen_Venster(venster) || qobject_cast<const QDialog*>(venster) || !venster->parentWidget())
        return nullptr;
    return venster->parentWidget()->window();
}

// The lower edge of the owner's menu bar on the screen; its top edge when it
// has none.
int Onder_Menubalk(const QWidget* eigenaar)
{
    for (const QMenuBar* balk : eigenaar->findChildren<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (balk->isVisible())
            return balk->mapToGlobal(QPoint(0, balk->height())).y();
    }
    return eigenaar->geometry().top();
}

void Plaatsen(QWidget* venster, QWidget* eigenaar)
{
    venster->setProperty("_geplaatst", true);
    // A window whose layout fixes its size has that size only once its
    // layout has run; any other window opens at least as large as its
    // contents ask (the screen permitting, see vensterInpassen).
    if (QLayout* indeling = venster->layout())
        indeling->activate();
    if (const QSize inhoud = venster->sizeHint(); inhoud.isValid())
        venster->resize(venster->size().expandedTo(inhoud));
    // The frame is not known before the window shows: that of its owner
    // (the same window manager draws both) stands in for it.
    const QRect buitenEigenaar = eigenaar->frameGeometry();
    const QRect binnenEigenaar = eigenaar->geometry();
    const QSize kader = buitenEigenaar.size() - binnenEigenaar.size();
    const QSize eigen = venster->frameGeometry().size();
    const QSize buiten = eigen != venster->size() ? eigen : venster->size() + kader;
    QPoint plaats;
    const QVariantHash plaatsen = eigenaar->property(Plaatsen_Eigenschap).toHash();
    if (!venster->objectName().isEmpty() && plaatsen.contains(venster->objectName())) {
        plaats = plaatsen.value(venster->objectName()).toPoint();
    } else {
        // Centred on the owner, under its menu bar while the screen has room.
        plaats = binnenEigenaar.center() - QPoint(buiten.width() / 2, buiten.height() / 2);
        const int menubalk = Onder_Menubalk(eigenaar);
        QScreen* scherm = eigenaar->screen();
        const int onderkant = scherm ? scherm->availableGeometry().bottom() + 1 : binnenEigenaar.bottom() + 1;
        if (plaats.y() < menubalk)
            plaats.setY(std::max(std::min(menubalk, onderkant - buiten.height()), plaats.y()));
    }
    venster->move(plaats);
}

class Bewaker : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* gebeurtenis) override
    {
        if (!object->isWidgetType())
            return false;
        auto* venster = static_cast<QWidget*>(object);
        if (gebeurtenis->type() == QEvent::Show) {
            // A window of its own, on its first showing: over the window
            // that owns it, unless the program put it somewhere itself.
            QWidget* eigenaar = Eigenaar(venster);
            if (eigenaar && !venster->property("_geplaatst").toBool() && !venster->testAttribute(Qt::WA_Moved) &&
                !venster->isMaximized() && !venster->isFullScreen()) {
                Plaatsen(venster, eigenaar);
                // The form may still show or hide parts of itself as it
                // fills itself on opening: until that is done, a new size
                // places it again.
                venster->setProperty("_herplaatsen", true);
                QTimer::singleShot(0, venster, [venster] { venster->setProperty("_herplaatsen", false); });
            }
            Inpassen(venster);
        } else if (gebeurtenis->type() == QEvent::Resize && venster->property("_herplaatsen").toBool()) {
            if (QWidget* eigenaar = Eigenaar(venster)) {
                Plaatsen(venster, eigenaar);
                Inpassen(venster);
            }
        } else if (gebeurtenis->type() == QEvent::Hide && !venster->objectName().isEmpty() &&
                   !venster->isMaximized() && !venster->isMinimized()) {
            if (QWidget* eigenaar = Eigenaar(venster)) {
                QVariantHash plaatsen = eigenaar->property(Plaatsen_Eigenschap).toHash();
                plaatsen.insert(venster->objectName(), venster->frameGeometry().topLeft());
                eigenaar->setProperty(Plaatsen_Eigenschap, plaatsen);
            }
        }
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
