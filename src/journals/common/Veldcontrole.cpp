/*
 * Implements the field checks of the journal forms on top of the text checks in Invoer. Each check
 * reads the field, maps Leeg to the "must be filled in" message and Onjuist to the "is incorrect"
 * message, and returns what Algemeen::Veldmelding returns for that message, or true when the text
 * passes.
 */
#include "journals/common/Veldcontrole.h"

#include "journals/common/Invoer.h"

#include "core/Algemeen.h"
#include "core/Init.h"
#include "core/Teksten.h"
#include "platform/Locale.h"
#include "platform/Melding.h"

#include <QLineEdit>
#include <QWidget>

namespace Dagboek {

bool Veldmelding(QWidget* veld, const QString& tekst)
{
    // All messages of the journal forms go through this one forward, so they share the box, the
    // title and the focus handling of Algemeen::Veldmelding.
    return Algemeen::Veldmelding(veld, tekst);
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

bool Datumveld_Controleren(QLineEdit* veld)
{
    QString tekst = veld->text();
    const Uitslag uitslag = Datum_Controleren(tekst);
    // The rewritten date goes back into the field before the outcome is judged, and only when it
    // differs from what is shown, so an eight-digit date that fails still shows as typed.
    if (tekst != veld->text())
        veld->setText(tekst);
    // The switch handles every Uitslag value, so only Goed reaches the true below.
    switch (uitslag) {
    case Uitslag::Leeg: return Moet_Worden_Ingevuld(veld, Teksten::Tekst_Datum);
    case Uitslag::Onjuist: return Is_Onjuist(veld, Teksten::Tekst_Datum);
    case Uitslag::Goed: break;
    }
    return true;
}

bool Boekstukveld_Controleren(QLineEdit* veld, const QString& naam)
{
    switch (Boekstuknr_Controleren(veld->text())) {
    case Uitslag::Leeg: return Moet_Worden_Ingevuld(veld, naam);
    case Uitslag::Onjuist: return Is_Onjuist(veld, naam);
    case Uitslag::Goed: break;
    }
    return true;
}

bool Bedragveld_Controleren(QLineEdit* veld, const QString& naam)
{
    const QString tekst = veld->text();
    if (tekst.isEmpty())
        return Moet_Worden_Ingevuld(veld, naam);
    if (!Locale::Is_Getal(tekst))
        return Is_Onjuist(veld, naam);
    return true;
}

bool BTWBedragveld_Controleren(QLineEdit* txtBTWBedrag)
{
    if (!Locale::Is_Getal(txtBTWBedrag->text()))
        return Moet_Worden_Ingevuld(txtBTWBedrag, Teksten::Tekst_Bedrag_BTW);
    return true;
}

}  // namespace Dagboek
