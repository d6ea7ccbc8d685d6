/*
 * Reads and writes per-user settings as text at "section/key" paths, each call opening the store
 * anew; whole numbers are stored as decimal text and read back through the text reader.
 */
#include "platform/GebruikersInstellingen.h"

#include <QSettings>

namespace GebruikersInstellingen {
namespace {

QSettings Opslag()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tallo"),
                     QStringLiteral("Tallo Account"));
}

QString Pad(const QString& sectie, const QString& sleutel)
{
    return sectie + QLatin1Char('/') + sleutel;
}

}  // namespace

QString Lezen(const QString& sectie, const QString& sleutel, const QString& standaard)
{
    // A missing key gives an invalid QVariant and so the default; a stored empty text is valid and
    // is returned as it is.
    const QVariant waarde = Opslag().value(Pad(sectie, sleutel));
    return waarde.isValid() ? waarde.toString() : standaard;
}

bool Schrijven(const QString& sectie, const QString& sleutel, const QString& waarde)
{
    QSettings opslag = Opslag();
    opslag.setValue(Pad(sectie, sleutel), waarde);
    // Writing at once lets status() report a store that cannot be written.
    opslag.sync();
    return opslag.status() == QSettings::NoError;
}

std::optional<int> Lezen_Getal(const QString& sectie, const QString& sleutel)
{
    bool ok = false;
    // " 42 " reads as 42; an empty or non-numeric text makes ok false, so the result is absent.
    const int getal = Lezen(sectie, sleutel).trimmed().toInt(&ok);
    return ok ? std::optional<int>(getal) : std::nullopt;
}

bool Schrijven_Getal(const QString& sectie, const QString& sleutel, int waarde)
{
    return Schrijven(sectie, sleutel, QString::number(waarde));
}

}  // namespace GebruikersInstellingen
