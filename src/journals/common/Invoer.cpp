/*
 * Checks and reads the texts of a journal entry row as plain functions. The date is rewritten
 * through the locale before it is judged, and the entry number is read digit by digit before it is
 * converted. A negative amount moves to the opposite column, and the amount fields get a key
 * filter that rewrites or drops each typed character. Bedragveld keeps a reference to the form's
 * decimal-key flag, so that int must outlive the field it is connected to.
 */
#include "journals/common/Invoer.h"

#include "core/Utility.h"
#include "platform/Locale.h"
#include "platform/controls/Tekstvak.h"
#include "platform/controls/Toetsen.h"

#include <limits>

namespace Dagboek {

Uitslag Datum_Controleren(QString& tekst)
{
    if (tekst.isEmpty())
        return Uitslag::Leeg;
    if (const std::optional<QDate> datum = Locale::Datum_Acht_Cijfers(tekst))
        tekst = Locale::Datum(*datum);
    return Locale::Is_Datum(tekst) ? Uitslag::Goed : Uitslag::Onjuist;
}

std::optional<int> Boekstuknr_Lezen(const QString& tekst)
{
    const QString getal = tekst.trimmed();
    // More than ten characters cannot fit an int, but ten digits still can exceed it: "9999999999"
    // passes here and is refused by the check after the conversion.
    if (getal.isEmpty() || getal.size() > 10)
        return std::nullopt;
    for (const QChar teken : getal) {
        if (teken < u'0' || teken > u'9')
            return std::nullopt;
    }
    // Ten digits always fit a qint64, so the conversion itself cannot overflow before the
    // comparison with the int maximum.
    const qint64 waarde = getal.toLongLong();
    if (waarde > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(waarde);
}

Uitslag Boekstuknr_Controleren(const QString& tekst)
{
    if (tekst.trimmed().isEmpty())
        return Uitslag::Leeg;
    return Boekstuknr_Lezen(tekst) ? Uitslag::Goed : Uitslag::Onjuist;
}

bool Teken_Verplaatsen(QString& van, QString& naar)
{
    const std::optional<double> bedrag = Locale::Getal_Lezen(van);
    if (!bedrag || *bedrag >= 0)
        return false;
    if (!naar.isEmpty()) {
        const std::optional<double> ander = Locale::Getal_Lezen(naar);
        if (!ander || *ander != 0)
            return false;
    }
    naar = Locale::Bedrag(-*bedrag);
    van.clear();
    return true;
}

int Bedrag_Toets(int KeyAscii, int Toetscode_Decimaal)
{
    switch (KeyAscii) {
    case '.':
        return Toetscode_Decimaal == Toets::Decimaal ? ',' : '.';
    case ',':
    case '-':
    case Toets::Backspace:
        return KeyAscii;
    default:
        // The range check keeps the narrowing to short from wrapping, so a key code above 32767 is
        // dropped rather than passed on as some other character.
        return KeyAscii > 0 && KeyAscii <= std::numeric_limits<short>::max()
                   ? Utility::Alleen_Cijfers(short(KeyAscii))
                   : 0;
    }
}

int Toetscode_Decimaal(int KeyCode)
{
    return KeyCode == Toets::Decimaal ? Toets::Decimaal : 0;
}

void Bedragveld(Tekstvak* veld, const int& Toetscode_Decimaal)
{
    QObject::connect(veld, &Tekstvak::KeyPress, veld,
                     [&Toetscode_Decimaal](int& KeyAscii) { KeyAscii = Bedrag_Toets(KeyAscii, Toetscode_Decimaal); });
}

}  // namespace Dagboek
