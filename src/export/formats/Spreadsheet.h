// The two spreadsheet exports of the main window's export menu: the lines
// of 2009 of the bank journal (with an opening row and a running balance)
// or of the purchase journal, in a workbook of fixed layout that is handed
// to the user's spreadsheet program, unsaved by the program itself.
#pragma once

#include <QString>

#include <functional>

namespace Export {

enum class Werkmap { Bank, Inkoop };

// Writes the workbook to the path. Throws ExportFout when the workbook
// cannot be written, DatabaseFout when the lines cannot be read.
void Werkmap_Schrijven(Werkmap soort, const QString& pad);

// Writes the workbook into a temporary folder and opens it in the user's
// spreadsheet program; an error is shown in a message (no title of its
// own) and nothing is opened.
void Excel_Bank();
void Excel_Inkoop();

// How a written workbook is opened; tests replace it.
inline std::function<bool(const QString&)> Werkmap_Openen;

}  // namespace Export
