#pragma once

#include <QString>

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

}  // namespace Algemeen
