// Cut, copy and paste of the main window's Edit menu, on the control that
// has the focus in the active window.
//
// In a text box or a combo box they act on the selected text; pasting goes
// through the control's KeyPress filter as typing does, as one line. With a
// grid focused cutting and copying empty the clipboard and change nothing,
// and pasting does nothing. Other widgets are left alone.
#pragma once

class QWidget;

namespace Klembord {

void Knippen(QWidget* focus);
void Kopieren(QWidget* focus);
void Plakken(QWidget* focus);

}  // namespace Klembord
