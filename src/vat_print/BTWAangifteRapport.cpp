// The standard template of the printed VAT return. It reads no data: every
// amount and text comes from the window as a formula value, so the print
// shows exactly what the window shows. Written into the report folder when
// missing there, so a user can change its layout. Row 1b carries the low
// rate of the period shown, as row 1a carries the high rate.
#include "platform/Rapport.h"

namespace {

// The earlier standard text printed row 1b with 6% for every period; a
// report folder that still holds it unchanged gets the text below.
const bool vorige = Rapport::Verouderd_Standaardsjabloon(
    QStringLiteral("btwaangifte.rpt"), QStringLiteral("e7b264bcae27a677464a79c0c750e2ee1be4057ce5f3461f4f1c13260a79d847"));

const bool btwaangifte = Rapport::Standaardsjabloon_Registreren(QStringLiteral("btwaangifte.rpt"), R"({
  "titel": "{KopTekst}",
  "administratie": "{Administratie}",
  "periode": "",
  "kop": [
    ["1 Door u verrichte binnenlandse leveringen/diensten", "Bedrag waarover omzetbelasting wordt berekend", "Omzetbelasting"],
    ["{Rubriek1a}", "{Bedragomzet1}", "{Bedragbtw1}"],
    ["{Rubriek1b}", "{Bedragomzet2}", "{Bedragbtw2}"],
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
