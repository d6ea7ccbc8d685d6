#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace Algemeen {

// The default recipient of export mails (key "Email_Recipient" of section
// "Settings"). A missing key is written back empty and reads as "".
QString Lees_Email_Recipient();

// A field check's message: the text in an information box with one OK button,
// titled with the program title; then the focus goes back to the field.
// Returns false, so that a check can end with it. Without a field the box
// belongs to eigenaar.
bool Veldmelding(QWidget* veld, const QString& tekst, QWidget* eigenaar = nullptr);

// A step that may fail without stopping what it is part of (a list filled
// while a window sets itself up, a name read for a report's header): it
// runs, and a database error it throws is reported in a critical message
// box, titled with the program title and owned by venster, reading "De
// gegevens kunnen niet worden gelezen." with the database's own message;
// then the caller goes on. Returns whether the step succeeded.
bool Stap(const std::function<void()>& stap, QWidget* venster = nullptr);

// A window of the program reached by name (Vensters::Laden); a name that no
// form library registered is reported, in a critical message box owned by
// eigenaar, instead of passed over. nullptr when there is no window.
QWidget* Venster_Laden(const QString& naam, QWidget* eigenaar = nullptr);
// The same for a new form of that name (Vensters::Nieuw_Laden), to add a
// record another window offers: nullptr also when the user keeps the one
// that is open, with its changes.
QWidget* Nieuw_Venster_Laden(const QString& naam, QWidget* eigenaar = nullptr);

}  // namespace Algemeen
