#include "platform/Klembord.h"

#include "platform/Grid.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Regelbewerking.h"
#include "platform/controls/Tekstvak.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Klembord {
namespace {

// The control the focus is in: a combo box's text line counts as the combo
// box, a cell of a grid as the grid.
template <typename T>
T* Besturing(QWidget* focus)
{
    for (QWidget* w = focus; w; w = w->parentWidget()) {
        if (auto* b = qobject_cast<T*>(w))
            return b;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

// The line of text to act on: a text box's own, a combo box's text line, or
// any other line edit.
QLineEdit* Regel(QWidget* focus)
{
    if (auto* lijst = Besturing<QComboBox>(focus))
        return lijst->isEditable() ? lijst->lineEdit() : nullptr;
    return qobject_cast<QLineEdit*>(focus);
}

}  // namespace

// Cutting and copying first empty the clipboard, whatever has the focus: a
// grid or a button then leaves it empty.
void Knippen(QWidget* focus)
{
    QGuiApplication::clipboard()->clear();
    if (Besturing<Grid>(focus))
        return;
    if (QLineEdit* regel = Regel(focus)) {
        if (regel->isReadOnly())
            Regelbewerking::Kopieren(regel);
        else
            Regelbewerking::Knippen(regel);
    }
}

void Kopieren(QWidget* focus)
{
    QGuiApplication::clipboard()->clear();
    if (Besturing<Grid>(focus))
        return;
    if (QLineEdit* regel = Regel(focus))
        Regelbewerking::Kopieren(regel);
}

void Plakken(QWidget* focus)
{
    if (Besturing<Grid>(focus))
        return;
    // An empty clipboard replaces the selection by nothing; so does one of
    // line ends only, which a line takes as nothing.
    if (Regelbewerking::Plaktekst().isEmpty()) {
        if (QLineEdit* regel = Regel(focus); regel && !regel->isReadOnly())
            regel->del();
        return;
    }
    if (auto* lijst = Besturing<Keuzelijst>(focus)) {
        lijst->Plakken();
        return;
    }
    if (auto* vak = qobject_cast<Tekstvak*>(focus)) {
        vak->Plakken();
        return;
    }
    // Any other line has no key filter, but it is one line all the same.
    if (QLineEdit* regel = Regel(focus))
        Regelbewerking::Invoegen(regel, Regelbewerking::Plaktekst());
}

}  // namespace Klembord
