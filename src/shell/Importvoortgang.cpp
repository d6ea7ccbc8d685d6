// The master-data imports show their progress on a big file in the progress
// window of the statement imports: the lines read so far. The import holds
// its transaction open meanwhile, so the window keeps the user from the
// other windows until it ends (no OK, and no close box or Escape, that
// closes it halfway).
#include "data/Import_Bestand.h"
#include "platform/Vensters.h"
#include "shell/frmBankStatus.h"

#include <QPushButton>

namespace {

QWidget* tonen(const QString& bijschrift)
{
    frmBankStatus::Tonen(bijschrift);
    auto* venster = qobject_cast<frmBankStatus*>(Vensters::Zoeken(QStringLiteral("frmBankStatus")));
    if (!venster)
        return nullptr;
    venster->hide();
    venster->setWindowModality(Qt::ApplicationModal);
    venster->cmdOK->setEnabled(false);
    venster->show();
    return venster;
}

const bool geregistreerd = [] {
    Importbestand::Voortgangsvenster_Zetten({
        tonen,
        [](int gelezen) { frmBankStatus::Bijwerken(gelezen, 0); },
        [] { frmBankStatus::Sluiten(); },
    });
    return true;
}();

}  // namespace
