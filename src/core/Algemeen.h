#pragma once

#include <QString>

namespace Algemeen {

// The default recipient of export mails (key "Email_Recipient" of section
// "Settings"). A missing key is written back empty and reads as "".
QString Lees_Email_Recipient();

}  // namespace Algemeen
