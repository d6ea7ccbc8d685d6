// A disk that fills up or may not be written, for the length of a scope:
// the saves of the program (Bestandsopslag) fail as they would there.
#pragma once

#include "platform/Bestandsopslag.h"

#include <QString>

class Schrijffout {
public:
    using Stap = Bestandsopslag::Testfout::Stap;
    Schrijffout(Stap stap, int fout, qint64 naBytes = 0, const QString& map = QString())
    {
        Bestandsopslag::Testfout::Instellen(stap, fout, naBytes, map);
    }
    ~Schrijffout() { Bestandsopslag::Testfout::Opheffen(); }
    Schrijffout(const Schrijffout&) = delete;
    Schrijffout& operator=(const Schrijffout&) = delete;
};
