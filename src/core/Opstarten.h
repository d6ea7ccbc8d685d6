// Start-up: everything the program does before it waits for the user.
#pragma once

namespace Init {

// Runs the start-up steps in their fixed order: program folder, title, UI
// texts, the refusal of a second instance, installation and folder settings,
// the main database, the main window, the first or chosen administration,
// its file opened and brought up to date, and the caption. Returns false
// when the program ended during start-up (Programma::Eindcode() tells how).
// Throws DatabaseFout when a database cannot be made or opened.
bool Opstarten();

}  // namespace Init
