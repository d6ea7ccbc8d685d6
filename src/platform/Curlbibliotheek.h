// What the program's own loader of libcurl found: the library is loaded on
// the first transfer, and only a library that has everything the transfers
// rely on is used.
#pragma once

#include <QString>

namespace Curlbibliotheek {

// The oldest libcurl the program works with: the newest of what it uses
// (the progress callback that keeps the stall rule and Afbreken came in
// 7.32.0, the byte counts and rates as curl_off_t in 7.55.0).
inline constexpr unsigned Minste_Versie = 0x073700;

// "7.55.0" for 0x073700.
QString Versietekst(unsigned versie);

// Why a libcurl of this version cannot be used, in Dutch; empty when it can.
QString Versie_Reden(unsigned versie);

// Loads libcurl when that has not happened yet. Empty when it is usable;
// otherwise in Dutch why no mail or file can go out or come in. A library
// that is refused stays unused: every entry point then fails.
QString Fout();

}  // namespace Curlbibliotheek
