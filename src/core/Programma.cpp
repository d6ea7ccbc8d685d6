#include "core/Programma.h"

#include "core/Init.h"
#include "platform/Vensters.h"

#include <QCoreApplication>
#include <QThread>

namespace Programma {
namespace {

bool beeindigd = false;
int eindcode = 0;

}  // namespace

void Hoofdscherm_Sluiten()
{
    if (QWidget* hoofd = Vensters::Zoeken(QStringLiteral("MDIHoofd")))
        hoofd->close();
}

bool Sluiten_Vensters(QWidget* behalve)
{
    const QList<QWidget*> vensters = Vensters::Geladen();
    bool alleGesloten = true;
    for (auto it = vensters.crbegin(); it != vensters.crend(); ++it) {
        if ((*it)->objectName() == QStringLiteral("MDIHoofd") || *it == behalve)
            continue;
        if (!Vensters::Ontladen(*it))
            alleGesloten = false;
    }
    return alleGesloten;
}

void Beeindigen(int code)
{
    beeindigd = true;
    eindcode = code;
    Init::Database_Centraal.sluiten();
    Init::Database_Administratie.sluiten();
    // The windows go without their own closing questions: the program ends.
    Vensters::Alle_Verwijderen();
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(code);
}

bool Beeindigd()
{
    return beeindigd;
}

int Eindcode()
{
    return eindcode;
}

void Herstellen()
{
    beeindigd = false;
    eindcode = 0;
}

}  // namespace Programma
