// Closing windows and ending the program.
#pragma once

class QWidget;

namespace Programma {

// Closes the main window; its own closing asks whether to leave the program.
void Hoofdscherm_Sluiten();
// Closes every window but the main window, the most recently loaded first,
// before the current administration changes. A window that refuses to close
// stays open; the walk goes on. Returns true when no window but the main
// window is left open. A window named in behalve stays open as well (the
// administration window closes itself once the switch has succeeded).
bool Sluiten_Vensters(QWidget* behalve = nullptr);

// Ends the program at once: closes every window and both databases and
// leaves the event loops. Start-up and the event loop look at Beeindigd().
void Beeindigen(int code = 0);
bool Beeindigd();
int Eindcode();
// Forgets an earlier end (for a new start-up within one process, as in tests).
void Herstellen();

}  // namespace Programma
