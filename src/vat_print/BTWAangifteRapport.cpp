// The standard template of the printed VAT return. It reads no data: every
// amount and text comes from the window as a formula value, so the print
// shows exactly what the window shows. Written into the report folder when
// missing there, so a user can change its layout.
#include "platform/Rapport.h"

namespace {

const bool btwaangifte = Rapport::Standaardsjabloon_Registreren(QStringLiteral("btwaangifte.rpt"), R"({
  "titel": "{KopTekst}",
  "administratie": "{Administratie}",
  "periode": "",
  "kop": [
    ["1 Door u verrichte binnenlandse leveringen/diensten", "Bedrag waarover omzetbelasting wordt berekend", "Omzetbelasting"],
    ["{Rubriek1a}", "{Bedragomzet1}", "{Bedragbtw1}"],
    ["1b Leveringen/diensten belast met 6%", "{Bedragomzet2}", "{Bedragbtw2}"],
    ["1c Leveringen/diensten belast met overige tarieven, behalve 0%", "{Bedragomzet3}", "{Bedragbtw3}"],
    ["1d Prive gebruik", "{Bedragomzet4}", "{Bedragbtw4}"],
    ["1e Leveringen/diensten belast met 0% of niet belast", "{Bedragomzet5}", ""],
    ["", "", ""],
    ["5 Berekening van de omzet", "", ""],
    ["5a Verschuldigde omzetbelasting", "", "{Omzetbelasting}"],
    ["5b Voorbelasting", "", "{Voorbelasting}"],
    ["5c Subtotaal 5a min 5b", "", "{Subtotaal}"],
    ["{TotaalTekst}", "", "{Totaal}"]
  ]
}
)");

}  // namespace
