// The overview of the purchase journal (journal letter 'I'): the purchase
// invoice lines of the open administration, highest invoice number first,
// with the entry row of a new line. Its check box "SP" takes amounts
// excluding VAT and continues one invoice over several lines.
#pragma once

#include "journals/sales_purchase/Factuuroverzicht.h"

class frmInkoopboekOvz : public Factuuroverzicht {
    Q_OBJECT
public:
    frmInkoopboekOvz();
};
