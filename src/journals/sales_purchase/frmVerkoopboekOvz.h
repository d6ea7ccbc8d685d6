// The overview of the sales journal (journal letter 'V'): the sales invoice
// lines of the open administration, newest first, with the entry row of a
// new line.
#pragma once

#include "journals/sales_purchase/Factuuroverzicht.h"

class frmVerkoopboekOvz : public Factuuroverzicht {
    Q_OBJECT
public:
    frmVerkoopboekOvz();

    // The sales journal's name for the refill of the relation list.
    void Vernieuwen_Debiteur() { Vernieuwen_Relatie(); }
};
