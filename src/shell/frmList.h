// The picker window: the one look-up window of the program, registered as
// "frmList", shown modeless in front of the main window.
//
// How a form asks it for a value
// ------------------------------
// A picker button calls the feeder of its kind (shell/Opzoeken.h) with its
// own form and its key:
//     Grootboek::Vullen_Grootboekrekeningen(this, "G3");
//     BTWcode::Vullen_BTWCodes(this, "B");
//     Relatie::Vullen_Relaties(this, "1");
//     Kop::Vullen_Openstaande_Facturen(this, "F0", soort, nummer);
// The feeder fills this window and tags it with the form's name (its
// objectName, which the window registry gives it) followed by the key:
// "frmBankboekG3". When the user chooses a row, the window looks the tag up
// in its table of callers, finds the form through the window registry and
// writes the chosen value into the receiving control the table names. Only
// the tags of that table are acted on (Bestemming_Van_Tag); a form outside
// it cannot receive a value.
//
// The receiving control is found by its objectName:
//   - a single control by its name: "cboGrootboekrekening", "txtFactuurnr";
//   - element n of an indexed control by its name, an underscore and n:
//     "cboGrootboekrekening_3" (line 3 of the bank entry form),
//     "cboRelatie_0" and "cboRelatie_1" (the debtor and creditor boxes of
//     the cash and bank forms), "cboGrootboekrekening_0" of the print
//     dialog, whose key "G" has no digit. Besturingsnaam gives the name.
// The control is a Keuzelijst, another combo box or a text box (Tekstvak).
// The value is written as its text the way typing would change it, so the
// form's Change handler runs on it; then the control gets the focus and its
// form is brought forward. The value is the stored one, not the displayed
// one: account 800, shown as 0800, is written as "800".
//
// A caller that has been closed in the meantime receives nothing and is not
// created again; the window closes after every choice, written or not.
#pragma once

#include "platform/Formulier.h"

#include <QString>

#include <optional>

class Grid;
class QLabel;
class Tekstvak;

class frmList : public Formulier {
    Q_OBJECT
public:
    frmList();

    // The strip along the top with the heading, the toolbar with the buttons
    // "Selecteren" and "Annuleren" and the search box, and the list.
    QWidget* Picture1;
    QLabel* lblKop;
    Werkbalk* Toolbar1;
    Tekstvak* txtSelectie;
    Grid* DBGrid1;

    // The width of the grid, in twips, that the feeders fit the columns to.
    // The grid fills the window whatever its width; the columns are laid out
    // for this width, so a list that is opened again keeps its size.
    static constexpr int Grid_Breedte = 9000;

    // Writes the chosen row's value into the control that the tag names,
    // gives that control the focus and closes the window. A failure in one
    // step (no current row, a caller that is gone, a control that cannot
    // take the focus) skips what depends on it; the window always closes.
    void Selecteren();

    // ---- the table of callers ----
    enum class Soort { Grootboekrekeningen, BTWCodes, Debiteuren, Crediteuren, Facturen };

    struct Bestemming {
        QString venster;    // the caller form's registered name
        QString besturing;  // the receiving control, without its index
        int index = -1;     // the element of an indexed control; -1 a single control
        QString veld;       // the field of the chosen row that is written
        Soort soort;        // the list, and so the search procedure
    };

    // The destination of a tag, compared exactly (case included); nothing
    // for a tag outside the table.
    static std::optional<Bestemming> Bestemming_Van_Tag(const QString& tag);
    // The objectName of a receiving control: "cboRelatie" or "cboRelatie_1".
    static QString Besturingsnaam(const QString& besturing, int index);

    // The open picker window, nullptr when it is closed.
    static frmList* Open();
    // The picker window, created when it is closed.
    static frmList* Laden();

private:
    void zoeken();
    void kiezen();
};
