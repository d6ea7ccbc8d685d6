#include "journals/common/Veldcontrole.h"

#include "core/Init.h"
#include "core/Teksten.h"
#include "platform/Melding.h"

#include <QWidget>

namespace Dagboek {

bool Veldmelding(QWidget* veld, const QString& tekst)
{
    Melding::Toon(tekst, Melding::Stijl::Informatie, Melding::Knoppen::OK, Init::Programma_Titel,
                  veld ? veld->window() : nullptr);
    if (veld)
        veld->setFocus(Qt::OtherFocusReason);
    return false;
}

bool Moet_Worden_Ingevuld(QWidget* veld, const QString& naam)
{
    return Veldmelding(veld, naam + Teksten::Tekst_Moet_Worden_Ingevuld);
}

bool Is_Onjuist(QWidget* veld, const QString& naam)
{
    return Veldmelding(veld, naam + Teksten::Tekst_Is_Onjuist);
}

bool Moet_Worden_Geselecteerd(QWidget* veld, const QString& naam)
{
    return Veldmelding(veld, naam + Teksten::Tekst_Moet_Worden_Geselecteerd);
}

}  // namespace Dagboek
