// What the statement reader tests share: the lines of a file written out,
// the path of a statement fixture, and a Vrager that records its questions.
#pragma once

#include "import/Afschrift.h"

#include <QStringList>

#include <initializer_list>

namespace Lezertest {

inline QStringList regels(std::initializer_list<const char*> lijst)
{
    QStringList uit;
    for (const char* r : lijst)
        uit << QString::fromUtf8(r);
    return uit;
}

inline QString fixture(const char* naam)
{
    return QStringLiteral(TALLO_FIXTURES "/afschriften/") + QLatin1String(naam);
}

// Records the questions (a giro question with "giro:" before the account)
// and answers 12.
struct Stubvrager : Import::Vrager {
    QStringList vragen;
    qint64 Boekstuknummer(const QString& hoofdreknr) override
    {
        vragen << hoofdreknr;
        return 13;
    }
    qint64 Boekstuknummer_Giro(const QString& hoofdreknr) override
    {
        vragen << QStringLiteral("giro:") + hoofdreknr;
        return 13;
    }
    qint64 Afschriftnummer(const QString& getoond, const QString& opzoeken, qint64 reserve, bool hoogste) override
    {
        vragen << QStringLiteral("%1|%2|%3|%4").arg(getoond, opzoeken).arg(reserve).arg(hoogste);
        return 13;
    }
};

}  // namespace Lezertest
