// The edit form of one sales journal line (journal letter 'V').
#pragma once

#include "journals/sales_purchase/Factuurbewerking.h"

class frmVerkoopboek : public Factuurbewerking {
    Q_OBJECT
public:
    frmVerkoopboek();
};
