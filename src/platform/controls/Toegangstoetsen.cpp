#include "platform/controls/Toegangstoetsen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QList>
#include <QMdiSubWindow>
#include <QPointer>

#include <algorithm>

namespace {

// The frame whose access keys a widget's keys reach: its child window
// within the main window, or else its window.
QWidget* Rand(QWidget* w)
{
    for (QWidget* ouder = w; ouder; ouder = ouder->parentWidget()) {
        if (qobject_cast<QMdiSubWindow*>(ouder) || ouder->isWindow())
            return ouder;
    }
    return nullptr;
}

// The access key a key event stands for: Alt with a key of the main
// keyboard that types a character. Empty for anything else: Ctrl with Alt
// is AltGr on some systems and types, Shift or Meta with Alt is another key,
// and Alt with the keypad's digits is no letter.
QKeySequence Toegangstoets(const QKeyEvent* toets)
{
    const int k = toets->key();
    if (toets->modifiers() != Qt::AltModifier || k <= 0 || k >= Qt::Key_Escape)
        return {};
    return QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(k)));
}

// Shown and usable within the frame, not within a child window or a window
// of its own inside it.
bool Bruikbaar(QWidget* w, const QWidget* rand)
{
    return w->isVisible() && w->isEnabled() && Rand(w) == rand;
}

// The place of each widget of the frame's window in the tab order, counted
// from the frame.
QHash<const QWidget*, int> Tabvolgorde(QWidget* rand)
{
    QHash<const QWidget*, int> plaats;
    int n = 0;
    for (QWidget* w = rand->nextInFocusChain(); w && w != rand; w = w->nextInFocusChain())
        plaats.insert(w, ++n);
    return plaats;
}

struct Doel {
    QWidget* veld;  // the label's field, or the button
    bool knop;      // a button's own letter
};

// The access keys of the letter in the frame of focus, in the tab order.
QList<Doel> Doelen(QWidget* focus, const QKeySequence& letter)
{
    QList<Doel> doelen;
    QWidget* rand = Rand(focus);
    if (!rand || letter.isEmpty())
        return doelen;
    for (QLabel* label : rand->findChildren<QLabel*>()) {
        QWidget* veld = label->buddy();
        if (veld && Bruikbaar(label, rand) && Bruikbaar(veld, rand) && veld->focusPolicy() != Qt::NoFocus &&
            QKeySequence::mnemonic(label->text()) == letter)
            doelen.append({veld, false});
    }
    for (QAbstractButton* knop : rand->findChildren<QAbstractButton*>()) {
        if (Bruikbaar(knop, rand) && QKeySequence::mnemonic(knop->text()) == letter)
            doelen.append({knop, true});
    }
    if (doelen.size() > 1) {
        const QHash<const QWidget*, int> plaats = Tabvolgorde(rand);
        std::stable_sort(doelen.begin(), doelen.end(), [&plaats](const Doel& a, const Doel& b) {
            return plaats.value(a.veld) < plaats.value(b.veld);
        });
    }
    return doelen;
}

// The next of several access keys of one letter: the one after the field
// that holds the focus, in the tab order, back to the first after the last.
int Volgende(const QList<Doel>& doelen, QWidget* focus)
{
    for (int i = 0; i < doelen.size(); ++i) {
        QWidget* veld = doelen[i].veld;
        if (veld == focus || veld->isAncestorOf(focus) || focus->focusProxy() == veld)
            return (i + 1) % doelen.size();
    }
    const QHash<const QWidget*, int> plaats = Tabvolgorde(Rand(focus));
    const int hier = plaats.value(focus);
    for (int i = 0; i < doelen.size(); ++i) {
        if (plaats.value(doelen[i].veld) > hier)
            return i;
    }
    return 0;
}

// Carries out the access key of the letter from focus; false when the frame
// has none of that letter.
bool Uitvoeren(QWidget* focus, const QKeySequence& letter)
{
    const QList<Doel> doelen = Doelen(focus, letter);
    if (doelen.isEmpty())
        return false;
    if (doelen.size() == 1) {
        // As a label or button of its own letter does: a button's letter
        // presses it where it stands, a label's letter puts the focus in its
        // field and presses that when it is a button.
        const Doel& doel = doelen.front();
        if (!doel.knop)
            doel.veld->setFocus(Qt::ShortcutFocusReason);
        if (auto* knop = qobject_cast<QAbstractButton*>(doel.veld))
            knop->animateClick();
    } else {
        // A letter that several share moves the focus on, pressing nothing.
        QWidget* veld = doelen[Volgende(doelen, focus)].veld;
        if (veld->focusPolicy() != Qt::NoFocus)
            veld->setFocus(Qt::ShortcutFocusReason);
    }
    if (QWidget* venster = focus->window())
        venster->setAttribute(Qt::WA_KeyboardFocusChange);
    return true;
}

// Sees every key before Qt's shortcuts: Qt asks the focus widget first
// whether it wants a key itself (ShortcutOverride); an access key of the
// frame says yes, and its key press then carries it out.
class Oplosser : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* ontvanger, QEvent* gebeurtenis) override
    {
        const QEvent::Type soort = gebeurtenis->type();
        if (soort != QEvent::ShortcutOverride && soort != QEvent::KeyPress)
            return false;
        auto* focus = qobject_cast<QWidget*>(ontvanger);
        // An open menu or list has the keys to itself.
        if (!focus || QApplication::activePopupWidget())
            return false;
        const QKeySequence letter = Toegangstoets(static_cast<QKeyEvent*>(gebeurtenis));
        if (letter.isEmpty())
            return false;
        const bool eigen = soort == QEvent::ShortcutOverride ? !Doelen(focus, letter).isEmpty()
                                                              : Uitvoeren(focus, letter);
        if (!eigen)
            return false;
        gebeurtenis->accept();
        return true;
    }
};

}  // namespace

namespace Toegangstoetsen {

void Inschakelen()
{
    static QPointer<Oplosser> oplosser;
    if (oplosser || !qApp)
        return;
    oplosser = new Oplosser(qApp);
    qApp->installEventFilter(oplosser);
}

}  // namespace Toegangstoetsen
