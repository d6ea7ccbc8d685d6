// A settings file in the Windows INI format, with the behaviour of the
// Windows private-profile functions that the program was written against:
// - a missing file, section or key reads as the caller's default;
// - section and key names match without regard to case;
// - blanks around a value and one pair of enclosing quotes are dropped;
// - a new key goes to the end of its section, a new section to the end of
//   the file; an existing key keeps its place; other lines (comments) stay.
// The file is read and written as Windows-1252 text.
#pragma once

#include "platform/Bestandsopslag.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace IniBestand {

QString Lezen(const QString& bestand, const QString& sectie, const QString& sleutel, const QString& standaard);

// The file read once, for reading many keys: each reads as Lezen reads it
// from the file as it was then.
class Inhoud {
public:
    explicit Inhoud(const QString& bestand);
    QString lezen(const QString& sectie, const QString& sleutel, const QString& standaard) const;

private:
    QStringList regels_;
};
// Creates the file and the section as needed. The file is saved whole or
// not at all (Bestandsopslag): returns false, with the message in fout when
// given, when it cannot be written, and the file then keeps what it held.
bool Schrijven(const QString& bestand, const QString& sectie, const QString& sleutel, const QString& waarde,
               QString* fout = nullptr);
// Several keys of one section in one write of the file, in the order given:
// the same file as writing them one by one.
bool Schrijven(const QString& bestand, const QString& sectie, const QList<QPair<QString, QString>>& sleutels,
               QString* fout = nullptr,
               Bestandsopslag::Rechten rechten = Bestandsopslag::Rechten::Als_Bestaand);

}  // namespace IniBestand
