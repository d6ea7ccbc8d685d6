#include "core/Algemeen.h"

#include "core/Init.h"
#include "core/Utility.h"
#include "platform/Database.h"
#include "platform/Melding.h"
#include "platform/Vensters.h"

#include <QWidget>

namespace Algemeen {

QString Lees_Email_Recipient()
{
    const QString sectie = QStringLiteral("Settings");
    const QString sleutel = QStringLiteral("Email_Recipient");
    Init::Ini_Bestand = Init::Map_Programma + QStringLiteral("talloaccount.ini");
    const QString waarde = Utility::Lees_Ini(Init::Ini_Bestand, sectie, sleutel, QStringLiteral("?"));
    if (waarde == QStringLiteral("?")) {
        // Passed over when it fails: the key is written empty, as a missing
        // key reads, so nothing of the user's is lost and the next read
        // gives the same. The file keeps what it held.
        (void)Utility::Schrijf_Ini(Init::Ini_Bestand, sectie, sleutel, QString());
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

bool Stap(const std::function<void()>& stap, QWidget* venster)
{
    try {
        stap();
    } catch (const DatabaseFout& fout) {
        Melding::Toon(QStringLiteral("De gegevens kunnen niet worden gelezen.\n") + fout.melding(),
                      Melding::Stijl::Kritiek, Melding::Knoppen::OK, Init::Programma_Titel, venster);
        return false;
    }
    return true;
}

namespace {

QWidget* gemeld(QWidget* venster, const QString& naam, QWidget* eigenaar)
{
    // A name that no form library registered is the program's fault (a
    // library left out of the link) and is said; a registered form that
    // declines to be made, or an open one kept by its user, has no more to
    // tell.
    if (!venster && !Vensters::Geregistreerd(naam))
        Melding::Toon(QStringLiteral("Het venster ") + naam + QStringLiteral(" kan niet worden geopend."),
                      Melding::Stijl::Kritiek, Melding::Knoppen::OK, Init::Programma_Titel, eigenaar);
    return venster;
}

}  // namespace

QWidget* Venster_Laden(const QString& naam, QWidget* eigenaar)
{
    return gemeld(Vensters::Laden(naam), naam, eigenaar);
}

QWidget* Nieuw_Venster_Laden(const QString& naam, QWidget* eigenaar)
{
    return gemeld(Vensters::Nieuw_Laden(naam), naam, eigenaar);
}

}  // namespace Algemeen
