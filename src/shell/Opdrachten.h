// The menu commands that open a window of the program and hand it its
// parameters, and the commands that call a procedure directly (backup,
// emptying the administration).
//
// An overview opened by "Administratie", "Beheer" or "Bestand" exists once:
// a second choice brings it forward as it was. The settings windows of
// "Inrichten", the relation overview and the defaults form are opened
// afresh every time.
#pragma once

#include "platform/Database.h"

#include <QList>
#include <QString>
#include <QStringList>

class MDIHoofd;

namespace Opdrachten {

// Connects the main window's menu items to their commands.
void Koppelen(MDIHoofd* hoofd);

// When no administration is current, one is made current (the only one, or
// the user's choice). False when there still is none afterwards.
bool Administratie_Vereist();

// The query of a journal overview of the current administration.
Zoekvraag Dagboek_Zoekvraag(const QString& dagboektype);

// The administration window in its mode ("Nieuw" or "Wijzigen") with the
// caption of its number column; afterwards the main window's caption.
void Administratie_Kiezen(const QString& kolom, const QString& modus);

// The entry form of a new administration, shown modally.
void Nieuwe_Administratie();

// The entry form of a new debtor (rol 0) or creditor (rol 1), shown
// modally, with the number a journal line named: how a journal offers to add
// a relation that does not exist. On return the form is closed; a relation
// saved there is in tblRelatie.
void Nieuwe_Relatie(int rol, const QString& nummer);

// What the commands reach by name: each window they open through the window
// registry with the methods they call on it by name (normalised
// signatures). Held against the registry by a test, so that a form library
// left out of the link or a method without Q_INVOKABLE shows before a user
// meets it.
struct Op_Naam {
    QString venster;
    QStringList methoden;
};
QList<Op_Naam> Op_Naam_Bereikt();

}  // namespace Opdrachten
