// The messages of the field checks of the journal forms. Each shows the
// field's name followed by a fixed fragment in an information box with one
// OK button, titled with the program title, puts the focus back on the field
// and returns false, so that a check ends with
//
//   return Dagboek::Is_Onjuist(txtDatum, Teksten::Tekst_Datum);
#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace Dagboek {

// naam + " moet worden ingevuld!"
bool Moet_Worden_Ingevuld(QWidget* veld, const QString& naam);
// naam + " is onjuist!"
bool Is_Onjuist(QWidget* veld, const QString& naam);
// naam + " moet worden geselecteerd!"
bool Moet_Worden_Geselecteerd(QWidget* veld, const QString& naam);
// Any other text, in the same way.
bool Veldmelding(QWidget* veld, const QString& tekst);

// The date field of a journal line: an eight-digit date is rewritten as
// dd-mm-yyyy; empty or no date gets its message.
bool Datumveld_Controleren(QLineEdit* veld);
// A document or invoice number field: a whole number 0 to 2147483647.
bool Boekstukveld_Controleren(QLineEdit* veld, const QString& naam);
// An amount that must be filled in: empty, or no number, gets its message.
bool Bedragveld_Controleren(QLineEdit* veld, const QString& naam);
// The VAT amount of a line: a text that is no number counts as not filled
// in ("Bedrag BTW moet worden ingevuld!").
bool BTWBedragveld_Controleren(QLineEdit* txtBTWBedrag);

}  // namespace Dagboek
