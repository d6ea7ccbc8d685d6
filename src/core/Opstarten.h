// Start-up: everything the program does before it waits for the user.
#pragma once

class QWidget;

namespace Init {

// Runs the start-up steps in their fixed order: program folder, title, UI
// texts, the refusal of a second instance, installation and folder settings,
// the main database, the main window, the first or chosen administration,
// its file opened and brought up to date, and the caption. Returns false
// when the program ended during start-up (Programma::Eindcode() tells how).
// An administration whose file cannot be opened is reported and leaves none
// current; the start goes on. Throws DatabaseFout when the main database or
// the template cannot be made or opened.
bool Opstarten();

// What start-up does to the main window once it has loaded: the further
// accountant variant hides the VAT return with its separator and makes the
// installation a server installation from here on; the program title gets
// "Client" or "Server"; the menu captions that come from the UI texts are
// set.
void Hoofdscherm_Inrichten(QWidget* hoofd);

}  // namespace Init
