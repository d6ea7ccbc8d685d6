// The standard templates of the relation lists that the relation overview
// prints. They are written into the report folder when missing there, so a
// user can change their layout.
//
// The debtors and creditors lists read the open administration's database
// with the selection of role and administration; the administrations list
// reads the main database, where the administrations are kept, with the
// selection of role 3.
#include "platform/Rapport.h"

namespace {

const bool debiteuren = Rapport::Standaardsjabloon_Registreren(QStringLiteral("debiteuren.rpt"), R"({
  "titel": "Debiteuren",
  "bron": {"tabel": "tblRelatie"},
  "kolommen": [
    {"veld": "Nummer", "bijschrift": "Nummer", "breedte": 15, "formaat": "0", "uitlijning": "links"},
    {"veld": "Naam", "bijschrift": "Naam", "breedte": 55},
    {"veld": "Bankrekeningnr", "bijschrift": "Bankrekeningnummer", "breedte": 30, "formaat": "#", "uitlijning": "links"}
  ],
  "sortering": ["Nummer"]
}
)");

const bool crediteuren = Rapport::Standaardsjabloon_Registreren(QStringLiteral("crediteuren.rpt"), R"({
  "titel": "Crediteuren",
  "bron": {"tabel": "tblRelatie"},
  "kolommen": [
    {"veld": "Nummer", "bijschrift": "Nummer", "breedte": 15, "formaat": "0", "uitlijning": "links"},
    {"veld": "Naam", "bijschrift": "Naam", "breedte": 55},
    {"veld": "Bankrekeningnr", "bijschrift": "Bankrekeningnummer", "breedte": 30, "formaat": "#", "uitlijning": "links"}
  ],
  "sortering": ["Nummer"]
}
)");

const bool administraties = Rapport::Standaardsjabloon_Registreren(QStringLiteral("administraties.rpt"), R"({
  "titel": "Administraties",
  "bron": {"tabel": "tblRelatie"},
  "kolommen": [
    {"veld": "Nummer", "bijschrift": "Nummer", "breedte": 15, "formaat": "0", "uitlijning": "links"},
    {"veld": "Naam", "bijschrift": "Naam", "breedte": 85}
  ],
  "sortering": ["Nummer"]
}
)");

}  // namespace
