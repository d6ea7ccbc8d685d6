/*
 * Draws one progress report on the given bars and label, then lets pending events run, so that a
 * click on Afbreken is seen before the next report.
 */
#include "export/delivery/Voortgangsbalken.h"

#include "platform/LopendWerk.h"

#include <QLabel>
#include <QProgressBar>

void Voortgangsbalken::Tonen(int p, qint64 bytesPerSeconde) const
{
    procent->show();
    activiteit->show();
    procent->setValue(p);
    activiteit->setValue(activiteit->value() >= 100 ? 0 : activiteit->value() + 10);
    label->setText(QStringLiteral("Bytes/Second: ") + QString::number(bytesPerSeconde));
    label->repaint();
    LopendWerk::Gebeurtenissen_Toelaten();
}
