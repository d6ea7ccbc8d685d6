// Lets GoogleTest print Qt's strings readably in its failure messages.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <ostream>

inline void PrintTo(const QString& tekst, std::ostream* uit)
{
    *uit << '"' << tekst.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* uit)
{
    *uit << '"' << bytes.toStdString() << '"';
}

inline void PrintTo(const QVariant& waarde, std::ostream* uit)
{
    *uit << (waarde.isNull() ? std::string("NULL") : waarde.toString().toStdString());
}
