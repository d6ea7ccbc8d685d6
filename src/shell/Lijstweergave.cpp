/*
 * Shows the grid or, for an empty list, the label "(" + Teksten::Tekst_Geen + " " + wat + ")" in
 * its place, and enables the row commands only while rows exist.
 */
#include "shell/Lijstweergave.h"

#include "core/Teksten.h"
#include "platform/Formulier.h"

#include <QLabel>

namespace Lijstweergave {

void Tonen(bool leeg, QWidget* grid, QLabel* lblLeeg, Werkbalk* werkbalk, const QString& wat)
{
    grid->setHidden(leeg);
    lblLeeg->setVisible(leeg);
    // The label text is only rewritten when it is about to be shown.
    if (leeg)
        lblLeeg->setText(QStringLiteral("(") + Teksten::Tekst_Geen + QLatin1Char(' ') + wat + QStringLiteral(")"));
    werkbalk->Beschikbaar(QStringLiteral("Wijzigen"), !leeg);
    werkbalk->Beschikbaar(QStringLiteral("Verwijderen"), !leeg);
}

}  // namespace Lijstweergave
