// The fields of an invoice line in the order Enter goes through them, the
// same in the overview's entry row and in the edit form: date, number,
// relation, description, amount, ledger account, VAT code, VAT amount, each
// with the form's check. The whole-line check runs them with the number
// first. The form adds what ends the line (Voltooien).
#pragma once

#include "journals/common/Dagboekregel.h"

template <class Factuurformulier>
Dagboekregel* Factuurregel_Maken(Factuurformulier* f)
{
    auto* regel = new Dagboekregel(f);
    regel->Veld(f->txtDatum, [f] { return f->Controleer_Datum(); });
    regel->Veld(f->txtBoekstuknr, [f] { return f->Controleer_Boekstuknr(); });
    regel->Veld(f->cboRelatie, [f] { return f->Controleer_Relatie(); });
    regel->Veld(f->cboOmschrijving);
    regel->Veld(f->txtBedraginclBTW, [f] { return f->Controleer_BedragInclBTW(); });
    regel->Veld(f->cboGrootboekrekening, [f] { return f->Controleer_Grootboekrekening(); });
    regel->Veld(f->cboBTWCode, [f] { return f->Controleer_BTWCode(); });
    regel->Veld(f->txtBTWBedrag, [f] { return f->Controleer_BedragBTW(); });
    regel->Controlevolgorde({f->txtBoekstuknr, f->txtDatum, f->cboRelatie, f->txtBedraginclBTW, f->cboGrootboekrekening,
                             f->cboBTWCode, f->txtBTWBedrag});
    return regel;
}
