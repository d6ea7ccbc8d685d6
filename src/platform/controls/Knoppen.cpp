/*
 * Wraps Qt's check box, radio button and push button so that each reports its keys through the
 * Toets helpers and raises Click, GotFocus and LostFocus. All three share the two templates below.
 * Each keyPressEvent hands a key to the Qt base class only when Toetsen_Melden returns true, and
 * otherwise accepts and drops it. Key releases report KeyUp and then always reach the base class.
 * Focus events run the base handler first and report only the reasons Toets::Telt_Als_Focuswissel
 * accepts.
 */
#include "platform/controls/Knoppen.h"

#include "platform/controls/Toetsen.h"

#include <QFocusEvent>

namespace {

// KeyDown, then KeyPress for a typed character. False when the key was
// consumed or its character dropped: the button then does nothing with it.
template <typename Knop>
bool Toetsen_Melden(Knop* knop, QKeyEvent* toets)
{
    if (!Toets::KeyDown_Melden(knop, toets))
        return false;
    const QString tekst = toets->text();
    // Only a single typed character raises KeyPress, and not when Alt is held, when
    // Toets::Zonder_Teken rules it out, or for character 127. For example, Shift+A gives the text
    // "A", so KeyPress gets 65; a handler that sets the code to 0 drops the key.
    if (tekst.size() == 1 && tekst[0].unicode() != 127 && !(Toets::Stand(toets) & Toets::MetAlt) &&
        !Toets::Zonder_Teken(toets))
        return Toets::KeyPress_Melden(knop, tekst[0].unicode()) != 0;
    // A key with no text, or with several characters, has raised KeyDown only and still reaches
    // the button.
    return true;
}

template <typename Knop>
void Focus_Melden(Knop* knop, QFocusEvent* focus, bool erin)
{
    if (!Toets::Telt_Als_Focuswissel(focus->reason()))
        return;
    if (erin)
        Q_EMIT knop->GotFocus();
    else
        Q_EMIT knop->LostFocus();
}

}  // namespace

// ---- Vinkvak ---------------------------------------------------------------

Vinkvak::Vinkvak(const QString& bijschrift, QWidget* ouder) : QCheckBox(bijschrift, ouder)
{
    // stateChanged fires for setCheckState as well as for a click, so Zet_Value also raises Click.
    connect(this, &QCheckBox::stateChanged, this, [this] { Q_EMIT Click(); });
}

int Vinkvak::Value() const
{
    // Maps the three check states onto 0, 1 and 2, the numbers that Zet_Value takes back.
    switch (checkState()) {
    case Qt::Unchecked: return 0;
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    }
    return 0;
}

void Vinkvak::Zet_Value(int waarde)
{
    // Any value other than 1 or 2, such as -1 or 5, unticks the box.
    setCheckState(waarde == 1 ? Qt::Checked : waarde == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void Vinkvak::keyPressEvent(QKeyEvent* toets)
{
    // A dropped key is accepted so that it reaches neither the base class (Space would toggle the
    // box) nor the parent widget.
    if (Toetsen_Melden(this, toets))
        QCheckBox::keyPressEvent(toets);
    else
        toets->accept();
}

void Vinkvak::keyReleaseEvent(QKeyEvent* toets)
{
    Toets::KeyUp_Melden(this, toets);
    QCheckBox::keyReleaseEvent(toets);
}

void Vinkvak::focusInEvent(QFocusEvent* focus)
{
    // The base handler runs first, so the box has finished its own focus handling before GotFocus
    // is raised.
    QCheckBox::focusInEvent(focus);
    Focus_Melden(this, focus, true);
}

void Vinkvak::focusOutEvent(QFocusEvent* focus)
{
    QCheckBox::focusOutEvent(focus);
    Focus_Melden(this, focus, false);
}

// ---- Keuzerondje -----------------------------------------------------------

Keuzerondje::Keuzerondje(const QString& bijschrift, QWidget* ouder) : QRadioButton(bijschrift, ouder)
{
    // toggled fires both on the newly chosen button and on the one it replaces; only the chosen
    // one raises Click.
    connect(this, &QRadioButton::toggled, this, [this](bool gekozen) {
        if (gekozen)
            Q_EMIT Click();
    });
}

void Keuzerondje::keyPressEvent(QKeyEvent* toets)
{
    if (Toetsen_Melden(this, toets))
        QRadioButton::keyPressEvent(toets);
    else
        toets->accept();
}

void Keuzerondje::keyReleaseEvent(QKeyEvent* toets)
{
    Toets::KeyUp_Melden(this, toets);
    QRadioButton::keyReleaseEvent(toets);
}

void Keuzerondje::focusInEvent(QFocusEvent* focus)
{
    QRadioButton::focusInEvent(focus);
    Focus_Melden(this, focus, true);
}

void Keuzerondje::focusOutEvent(QFocusEvent* focus)
{
    QRadioButton::focusOutEvent(focus);
    Focus_Melden(this, focus, false);
}

// ---- Opdrachtknop ----------------------------------------------------------

Opdrachtknop::Opdrachtknop(const QString& bijschrift, QWidget* ouder) : QPushButton(bijschrift, ouder)
{
    // Without autoDefault, QPushButton does not press on Enter itself; keyPressEvent below adds
    // Enter while the button has the focus.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { Q_EMIT Click(); });
}

void Opdrachtknop::keyPressEvent(QKeyEvent* toets)
{
    // A key that KeyDown or KeyPress dropped stops here, so neither Space nor Enter presses the
    // button.
    if (!Toetsen_Melden(this, toets)) {
        toets->accept();
        return;
    }
    // Plain Enter with no modifier presses the button through click(), which emits clicked and so
    // Click. Enter with Shift or Ctrl falls through to QPushButton.
    if (Toets::Code(toets) == Toets::Enter && Toets::Stand(toets) == 0) {
        toets->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(toets);
}

void Opdrachtknop::keyReleaseEvent(QKeyEvent* toets)
{
    Toets::KeyUp_Melden(this, toets);
    QPushButton::keyReleaseEvent(toets);
}

void Opdrachtknop::focusInEvent(QFocusEvent* focus)
{
    QPushButton::focusInEvent(focus);
    Focus_Melden(this, focus, true);
}

void Opdrachtknop::focusOutEvent(QFocusEvent* focus)
{
    QPushButton::focusOutEvent(focus);
    Focus_Melden(this, focus, false);
}
