// Closing windows and ending the program.
#pragma once

#include "platform/Melding.h"

#include <QString>

class QWidget;

namespace Programma {

// Closes the main window; its own closing asks whether to leave the program.
void Hoofdscherm_Sluiten();
// Before the program ends: every window but the main window (and behalve,
// the window the user leaves the program from), the most recently loaded
// first, asks what its closing would ask (an entry form's question on
// unsaved changes), and none closes. False as soon as one keeps the program
// open; the windows asked before stay as their answers left them.
bool Einde_Vragen(QWidget* behalve = nullptr);
// Leaving the program from a window of its own (the administration window
// without a choice, the entry form of a first administration): the open
// windows ask first (Einde_Vragen), as on leaving through the main window,
// then venster asks "Wilt u <title> verlaten ?" (Yes and No, in style
// stijl). Yes ends the program and gives true; a form kept open (Annuleren)
// or No gives false, every window as the answers left it.
bool Verlaten_Vragen(QWidget* venster, Melding::Stijl stijl);
// Closes every window but the main window, the most recently loaded first,
// before the current administration changes. A window that refuses to close
// stays open; the walk goes on. Returns true when no window but the main
// window is left open. While work that lets events in is under way (a
// transfer, an import) nothing is closed: the user is told and the answer
// is false. A window named in behalve stays open as well (the
// administration window closes itself once the switch has succeeded).
bool Sluiten_Vensters(QWidget* behalve = nullptr);

// Shows the relation entry form modally for a new record of role rol
// ("0" debtor, "1" creditor, "3" administration), with its system text and,
// when given, the number to start from; unloads it afterwards. Closing the
// form may make an administration current, which closes every window, the
// form among them. A relation form that is open goes first, with its own
// question; when its user keeps it open, nothing is shown.
void Relatieformulier_Modaal(const QString& rol, const QString& systeem, const QString& nummer = QString());

// Ends the program at once: closes every window and both databases and
// leaves the event loops. Start-up and the event loop look at Beeindigd().
// Work under way (a transfer, an import) is asked to stop first, and the
// program ends once it has returned: Beeindigd() stays false until then.
void Beeindigen(int code = 0);
bool Beeindigd();
int Eindcode();
// Forgets an earlier end (for a new start-up within one process, as in tests).
void Herstellen();

}  // namespace Programma
