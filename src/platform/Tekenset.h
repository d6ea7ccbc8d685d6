// Windows-1252, the 8-bit code page of the settings file and of the text
// files that Dutch banks and accounting packages exchange. It is Latin-1
// except for 0x80-0x9F, where it holds the euro sign and typographic marks.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace Tekenset {

QString Van_Windows1252(QByteArrayView bytes);
// Characters that the code page lacks become "?".
QByteArray Naar_Windows1252(const QString& tekst);

}  // namespace Tekenset
