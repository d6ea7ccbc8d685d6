#include "core/Programma.h"

#include "core/Init.h"
#include "platform/Formulier.h"
#include "platform/LopendWerk.h"
#include "platform/Melding.h"
#include "platform/Vensters.h"

#include <QDialog>
#include <QPointer>

#include <QCoreApplication>
#include <QThread>

namespace Programma {
namespace {

bool beeindigd = false;
int eindcode = 0;
// The program ends as soon as the work under way has stopped.
bool eindeWacht = false;

}  // namespace

void Hoofdscherm_Sluiten()
{
    if (QWidget* hoofd = Vensters::Zoeken(QStringLiteral("MDIHoofd")))
        hoofd->close();
}

bool Einde_Vragen(QWidget* behalve)
{
    QList<QPointer<QWidget>> vensters;
    for (QWidget* venster : Vensters::Geladen())
        vensters.append(venster);
    for (auto it = vensters.crbegin(); it != vensters.crend(); ++it) {
        // A save answered earlier may have closed a window (a new
        // administration made current).
        QWidget* venster = *it;
        if (!venster || venster == behalve || !Vensters::Geladen().contains(venster) ||
            venster->objectName() == QStringLiteral("MDIHoofd"))
            continue;
        if (auto* formulier = qobject_cast<Formulier*>(venster); formulier && !formulier->Mag_Eindigen())
            return false;
        if (auto* dialoog = qobject_cast<Dialoog*>(venster); dialoog && !dialoog->Mag_Eindigen())
            return false;
    }
    return true;
}

bool Verlaten_Vragen(QWidget* venster, Melding::Stijl stijl)
{
    if (!Einde_Vragen(venster))
        return false;
    if (Melding::Toon(QStringLiteral("Wilt u ") + Init::Programma_Titel + QStringLiteral(" verlaten ?"), stijl,
                      Melding::Knoppen::JaNee, Init::Programma_Titel, venster) != Melding::Antwoord::Ja)
        return false;
    Beeindigen();
    return true;
}

bool Sluiten_Vensters(QWidget* behalve)
{
    // Work under way reads and writes the current administration: it
    // stays until that work has ended.
    if (LopendWerk::Weigeren(Init::Programma_Titel))
        return false;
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

void Relatieformulier_Modaal(const QString& rol, const QString& systeem, const QString& nummer)
{
    QPointer<QDialog> formulier = qobject_cast<QDialog*>(Vensters::Nieuw_Laden(QStringLiteral("frmRelatie")));
    if (!formulier)
        return;
    Vensters::Zetten(formulier, "Tag", QStringLiteral("0"));
    Vensters::Zetten(formulier, "txtNaam", QString());
    Vensters::Zetten(formulier, "txtSysteem", systeem);
    Vensters::Zetten(formulier, "txtRol", rol);
    if (!nummer.isNull())
        Vensters::Zetten(formulier, "txtNummer", nummer);
    if (auto* dialoog = qobject_cast<Dialoog*>(formulier.data()))
        dialoog->Tonen_Modaal();
    else
        Melding::Modaal(formulier, Vensters::Zoeken(QStringLiteral("MDIHoofd")));
    if (formulier)
        Vensters::Ontladen(formulier);
}

void Beeindigen(int code)
{
    // Work under way lies further down the stack than this call: it is
    // asked to stop, and the program ends once it has returned.
    if (LopendWerk::Bezig()) {
        if (!eindeWacht) {
            eindeWacht = true;
            LopendWerk::Alles_Stoppen_En_Dan([code] {
                eindeWacht = false;
                Beeindigen(code);
            });
        }
        return;
    }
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
    eindeWacht = false;
    beeindigd = false;
    eindcode = 0;
}

}  // namespace Programma
