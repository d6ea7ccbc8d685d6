// The access keys of the forms: the underlined letter of a label, which
// takes the user to the label's field (its buddy), and the underlined letter
// of a button, which presses it. Alt and the letter reach them.
//
// Qt registers each of these letters as a shortcut of the whole top-level
// window. Inside the main window every child window's labels then compete
// with the access keys of the menu bar; Qt calls such a letter ambiguous and
// hands each press to the next owner in turn, so Alt+A opens the
// "Administratie" menu instead of going to "Afschriftnummer", and a letter
// of a hidden menu ("Downloaden") swallows every other press. Here the keys
// are resolved before Qt's shortcuts, in one place for every form:
//
//   - the frame of the focus is its child window within the main window, or
//     else its window (a dialog of its own);
//   - the labels of that frame whose letter it is and whose field is shown,
//     enabled and takes the focus, and the shown, enabled buttons of that
//     letter, are its access keys for the letter;
//   - one of them: a label puts the focus in its field (and presses the
//     field when that is a button), a button is pressed;
//   - several: the focus goes to each in turn, in the tab order, starting
//     after the field that holds the focus;
//   - none: the key goes on as Qt would have it, so a letter that no label
//     of the active form uses still opens its menu.
//
// The key itself types nothing and reaches no KeyDown of the form or field.
#pragma once

namespace Toegangstoetsen {

// Puts the resolution in front of Qt's shortcuts for the whole program.
// Every form calls it when it is made; the second and later calls do
// nothing.
void Inschakelen();

}  // namespace Toegangstoetsen
