// The administration window: lists the administrations and makes the one
// the user picks the current administration.
//
// Its mode (txtSysteem) says what closing without a choice means: in
// "Nieuw" the program has no usable administration, so it asks whether to
// leave the program, after the open forms have asked their questions as on
// leaving through the main window; in "Wijzigen" the current administration
// simply stays. A new administration added here that the entry form makes
// current, none being so, is a choice too.
// The tag is the caption of the number column.
#pragma once

#include "platform/Formulier.h"

class Grid;
class QLabel;

class frmSelecterenOvz : public Dialoog {
    Q_OBJECT
public:
    frmSelecterenOvz();

    Grid* DBGrid1;
    QLabel* lblKop;
    Werkbalk* Toolbar1;

    Q_INVOKABLE void Vernieuwen();
    void Toevoegen();
    // Makes the administration of the current row current. The switch stops
    // with nothing changed when a window refuses to close, when the password
    // of the guarded administration is not given, or when the chosen
    // administration cannot be opened.
    void Selecteren();

    bool Mag_Eindigen() override;

protected:
    bool Mag_Sluiten() override;

private:
    void Toolbar1_ButtonClick(const QString& sleutel);
    bool verlatenGevraagd();

    bool Administratie_Gekozen = false;
    bool toevoegen_ = false;  // the entry form of a new administration is open
};
