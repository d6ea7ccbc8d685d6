// Brings the current administration's file up to the program's schema:
// tables, columns, indexes and default rows that later versions introduced.
// Every step checks first, so running it again changes nothing.
#pragma once

namespace Bijwerken {

// Works on Init::Database_Administratie for Init::Klantnr.
void Database_Bijwerken();
// Moves the high VAT rate from 19 to 21 percent and the low rate from 6 to
// 9 percent (percentage and the rate in the description) and, in the accountant
// variant, adds the two reverse-charge codes.
void Bijwerken_BTW_Tarieven();

}  // namespace Bijwerken
