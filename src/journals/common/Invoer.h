// What the fields of a journal's entry row accept, as plain functions of
// their texts: the date, the entry number and the keys of the amount fields.
#pragma once

#include <QString>

#include <optional>

class Tekstvak;

namespace Dagboek {

enum class Uitslag { Goed, Leeg, Onjuist };

// The date field. Empty gives Leeg (a text of blanks is not empty, and not a
// date either). Exactly eight digits are read as day, month and year and,
// when they make a date, the text becomes that date in the screen form
// ("31122012" becomes "31-12-2012"). Any other form of a date that reads as
// one stays as typed. A text that is no date gives Onjuist and stays as
// typed.
Uitslag Datum_Controleren(QString& tekst);

// The entry (invoice) number: blanks around are ignored; nothing left gives
// Leeg; anything but digits, or a number above 2147483647, gives Onjuist.
// A sign, a separator or a fraction is refused rather than read as some
// other number.
Uitslag Boekstuknr_Controleren(const QString& tekst);
// The number of a text that passes the check above.
std::optional<int> Boekstuknr_Lezen(const QString& tekst);

// The move of a negative amount to the other column of a line: when van
// reads as a number below 0 and naar is empty or reads as 0, naar becomes
// the amount made positive in the screen form (1.234,50) and van is
// emptied. True when it moved; texts that are no number move nothing.
bool Teken_Verplaatsen(QString& van, QString& naar);

// The key filter of the amount fields: ".", ",", "-" and Backspace pass (a
// "." typed with the numeric keypad's decimal key becomes ","), digits pass,
// every other character is dropped (0).
int Bedrag_Toets(int KeyAscii, int Toetscode_Decimaal);

// What a form's key preview notes for the amount fields: 110 while the key
// going down is the numeric keypad's decimal key, else 0.
int Toetscode_Decimaal(int KeyCode);

// Gives an amount field the key filter above; the form's own
// Toetscode_Decimaal is read at every key.
void Bedragveld(Tekstvak* veld, const int& Toetscode_Decimaal);

}  // namespace Dagboek
