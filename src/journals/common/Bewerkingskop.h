// The top of a journal edit form: the toolbar with its save, cancel and
// stepping buttons, and under it the heading in large bold letters. The
// journals caption their buttons each in their own words (with or without
// the key that does the same), so the captions are given.
#pragma once

#include <QString>

class QLabel;
class QVBoxLayout;
class QWidget;
class Werkbalk;

namespace Dagboek {

struct Bewerkingsknoppen {
    QString OpslaanSluiten;
    // Empty: no such button. Otherwise it is made hidden: a new line is
    // only typed in the overview's entry row.
    QString OpslaanNieuw;
    QString Annuleren;
    QString Vorige;
    QString Volgende;
};

// Adds Toolbar1 ("OpslaanSluiten", ["OpslaanNieuw",] "Annuleren", a
// separator, "Vorige", "Volgende") and lblKop (Arial, bold, `punten` points)
// to the top of the form's layout.
void Bewerkingskop_Maken(QWidget* form, QVBoxLayout* indeling, const Bewerkingsknoppen& knoppen, qreal punten,
                         Werkbalk*& Toolbar1, QLabel*& lblKop);

}  // namespace Dagboek
