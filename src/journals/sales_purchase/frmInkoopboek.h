// The edit form of one purchase journal line (journal letter 'I').
#pragma once

#include "journals/sales_purchase/Factuurbewerking.h"

class frmInkoopboek : public Factuurbewerking {
    Q_OBJECT
public:
    frmInkoopboek();
};
