// The statement import: the file choice, the progress window, the chain of
// readers of one menu item, the writing in one transaction, the numbering
// of the new bank lines, and the menu commands that start it.
#pragma once

#include "import/Afschrift.h"

#include <QString>

#include <vector>

namespace Import {

// How the lines of a reader get their statement numbers.
enum class Nummering {
    Bank,        // every unnumbered bank line, per own account and date
    Giro,        // every unnumbered giro line by date, from the reader's start number
    UitBestand,  // the numbers the file gives, stored with the lines
};

// One reader of a chain: its progress caption, and its refusal when the
// file is not its layout and no reader follows.
struct Schakel {
    Lezer lezer;
    QString bijschrift;  // "Inlezen ING Bank MT940 - Mutaties"
    Nummering nummering = Nummering::Bank;
};

// What a menu item starts.
struct Formaat {
    QString item;       // the menu item, also the command's name
    QString titel;      // title of the file dialog
    QString weigering;  // "In te lezen bestand bevat geen ... - Mutaties"
    std::vector<Schakel> keten;
    QString dagboektype = QStringLiteral("B");
};

// The statement formats, keyed by their menu items.
const std::vector<Formaat>& Formaten();
const Formaat* Formaat_Van(const QString& item);

// The counters of a run, as the progress window showed them last.
struct Uitslag {
    qint64 gelezen = 0;
    qint64 nietVerwerkt = 0;
};

// Imports a statement file in the format: asks for the file when pad is
// empty (a cancelled choice does nothing), reads it with the format's
// chain, writes the new lines in one transaction and numbers the bank
// lines. Every outcome is told to the user through the message layer.
Uitslag Importeren(const Formaat& formaat, const QString& pad = QString());

// The menu command: an administration first, the import, then the bank or
// giro overview (also after a cancelled file choice).
void Menu_Importeren(const Formaat& formaat);

// The question of the last statement number, answered by the user
// (repeated until it is a number) with the account's newest number as
// proposal.
class Administratievrager : public Vrager {
public:
    qint64 Boekstuknummer(const QString& hoofdreknr) override;
    qint64 Boekstuknummer_Giro(const QString& hoofdreknr) override;
    qint64 Afschriftnummer(const QString& getoond, const QString& opzoeken, qint64 reserve, bool hoogste) override;
    qint64 Giro_Boekstuknummer(const QString& hoofdreknr, Girovraag vraag) override;
};

}  // namespace Import
