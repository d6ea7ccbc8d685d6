// The period box of the print and export dialogs: a combo box over one of
// the period lists of tblLijst ("Maand", "Kwartaal"), one entry per row with
// the description as text and WaardeNum as item data. The period lists are
// the same for every administration, so none of these look-ups asks for
// the administration number.
#pragma once

#include <QString>

class Keuzelijst;

namespace Periodekeuze {

// Fills the box with the list's rows in WaardeNum order.
void Vullen(Keuzelijst* box, const QString& lijstnaam);

// Proposes the entry at index: it is selected and its whole text
// highlighted, so that typing replaces the proposal rather than adding to it.
void Voorstellen(Keuzelijst* box, int index);

// The completion while the user types (wijziging) or picks an entry: the
// first entry whose description begins with the box's text (letter case
// ignored) is selected; after typing the completed rest is highlighted so
// that the next key replaces it, after a pick the caret goes to the end.
void Aanvullen(Keuzelijst* box, const QString& lijstnaam, bool wijziging);

// The check before the dialog's work: a typed text without a selected
// entry selects the entry it names, or the only entry it begins. Returns
// whether an entry is selected now.
bool Kiezen(Keuzelijst* box, const QString& lijstnaam);

}  // namespace Periodekeuze
