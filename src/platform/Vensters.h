// The window registry: the program's collection of loaded forms.
//
// Every form exists at most once and is addressed by its name ("MDIHoofd",
// "frmVerkoopboekOvz"). A form library registers a factory per form; Laden
// creates the form on first use and returns the same one after that, Zoeken
// finds a loaded form without creating it, and Ontladen closes one (which the
// form may refuse) and deletes it later, so a form may unload itself from
// inside its own handler. A write to a form that has been closed finds
// nothing and is dropped: nothing here re-creates a form behind the user.
//
// Forms receive their parameters the way the program has always handed them
// over: the form's Tag and hidden text fields (txtSysteem, txtDagboektype,
// txtRol, ...), kept here as properties of the widget.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

namespace Vensters {

using Fabriek = std::function<QWidget*()>;

// Registers (or replaces) the factory of a form. Returns true, so that a form
// can register itself from a static initialiser.
bool Registreren(const QString& naam, Fabriek fabriek);
bool Geregistreerd(const QString& naam);

// Get-or-create. Returns nullptr when no form of that name is registered.
QWidget* Laden(const QString& naam);
template <typename T>
T* Laden(const QString& naam) { return qobject_cast<T*>(Laden(naam)); }

QWidget* Zoeken(const QString& naam);
// The loaded forms in the order they were loaded.
QList<QWidget*> Geladen();
// Closes the form (its own closing may refuse: then false and it stays). A
// form whose work is under way (LopendWerk) refuses as well: its work is
// asked to stop, and the form closes once the work has ended.
bool Ontladen(QWidget* venster);
bool Ontladen(const QString& naam);
// A new form of this name, for a use of its own (a record offered for
// adding): one that is open goes first, through its own closing and its
// question on unsaved changes, so that it is never refilled under its user.
// nullptr when that one stays open (its user keeps his changes) or no form
// of the name is registered.
QWidget* Nieuw_Laden(const QString& naam);
// Removes every loaded form without its closing questions (the program ends).
void Alle_Verwijderen();

// Tells the loaded forms, in load order, that something they may show was
// changed elsewhere (the statement numbers of a journal were given anew):
// every form with an invokable method of this name taking one text is
// called with the value, the others are passed over. So one subsystem
// brings the open windows of another up to date without knowing them.
void Melden(const char* methode, const QString& waarde);

// The hand-over fields of a form.
QString Veld(const QWidget* venster, const char* naam);
void Zetten(QWidget* venster, const char* naam, const QString& waarde);

}  // namespace Vensters
