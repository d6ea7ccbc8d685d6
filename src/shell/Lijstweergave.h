// What an overview shows after reading its list: the grid, or in its place
// the label "(Geen Debiteuren)" when the list is empty. "Wijzigen" and
// "Verwijderen" are available only while there are rows.
#pragma once

#include <QString>

class QLabel;
class QWidget;
class Werkbalk;

namespace Lijstweergave {

// wat: the overview's tag ("Debiteuren", "Verkoopfacturen", ...).
void Tonen(bool leeg, QWidget* grid, QLabel* lblLeeg, Werkbalk* werkbalk, const QString& wat);

}  // namespace Lijstweergave
