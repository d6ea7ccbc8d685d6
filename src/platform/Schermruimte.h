// Windows that fit: every window opens wholly inside the space it has, a
// child window of the main window inside the main window's working area and
// a window of its own on the visible part of its screen (without the task
// bar). A window larger than that space is shrunk as far as its layout
// allows and moved so that its title bar and top left corner show; the
// working area gives scroll bars for the rest.
//
// A window of its own that the main window owns (a dialog such as the VAT
// return or the export) opens where it stood when it was last put away,
// or else centred on the main window and below its menu bar when the
// screen has room.
#pragma once

class QWidget;

namespace Schermruimte {

// Fits one window now: a QMdiSubWindow in its area (when that area is
// shown), a top-level window on its screen. A maximised, minimised or
// hidden window is left as it is.
void Inpassen(QWidget* venster);

// Places and fits every window of the program as it is shown, from now on.
// Installs itself once; later calls do nothing.
void Bewaken();

}  // namespace Schermruimte
