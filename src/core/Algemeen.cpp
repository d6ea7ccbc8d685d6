#include "core/Algemeen.h"

#include "core/Init.h"
#include "core/Utility.h"
#include "platform/Melding.h"

#include <QWidget>

namespace Algemeen {

QString Lees_Email_Recipient()
{
    const QString sectie = QStringLiteral("Settings");
    const QString sleutel = QStringLiteral("Email_Recipient");
    Init::Ini_Bestand = Init::Map_Programma + QStringLiteral("talloaccount.ini");
    const QString waarde = Utility::Lees_Ini(Init::Ini_Bestand, sectie, sleutel, QStringLiteral("?"));
    if (waarde == QStringLiteral("?")) {
        Utility::Schrijf_Ini(Init::Ini_Bestand, sectie, sleutel, QString());
        return QString();
    }
    return waarde;
}

bool Veldmelding(QWidget* veld, const QString& tekst, QWidget* eigenaar)
{
    Melding::Toon(tekst, Melding::Stijl::Informatie, Melding::Knoppen::OK, Init::Programma_Titel,
                  veld ? veld->window() : eigenaar);
    if (veld)
        veld->setFocus(Qt::OtherFocusReason);
    return false;
}

}  // namespace Algemeen
