// The master-data imports show their progress on a big file in the progress
// window of the statement imports: the lines read so far.
#include "data/Import_Bestand.h"
#include "shell/frmBankStatus.h"

namespace {

const bool geregistreerd = [] {
    Importbestand::Voortgangsvenster_Zetten({
        [](const QString& bijschrift) { frmBankStatus::Tonen(bijschrift); },
        [](int gelezen) { frmBankStatus::Bijwerken(gelezen, 0); },
        [] { frmBankStatus::Sluiten(); },
    });
    return true;
}();

}  // namespace
