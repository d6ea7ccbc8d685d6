#include "export/delivery/Download.h"

#include "core/Init.h"
#include "export/delivery/Exportrun.h"
#include "platform/Melding.h"

#include <QDir>

namespace Export {

namespace {

const QString Titel = QStringLiteral("Bestanden downloaden");

}  // namespace

QString Importmap()
{
    return Init::Map_Programma + QStringLiteral("Import/");
}

void Bestanden_Downloaden(const Levering::Voortgang& voortgang)
{
    if (!Controleer_FTP_Verbinding())
        return;
    const Levering::FtpAccount account = Levering::Account_Van_Installatie();
    auto ftp = Levering::Nieuwe_FtpClient();
    const auto fout = [&ftp] { Melding::Toon(ftp->Foutmelding(), Melding::Stijl::Geen, Melding::Knoppen::OK); };
    const auto lijst = ftp->Lijst(account);
    if (!lijst) {
        fout();
        return;
    }
    QStringList namen;
    for (const QString& naam : *lijst) {
        if (!naam.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
            continue;
        // Only a plain file name may become a file in the import folder.
        if (!Levering::Is_Veilige_Bestandsnaam(naam)) {
            Melding::Toon(QStringLiteral("De bestandsnaam \"") + Levering::Zonder_Regeleinden(naam)
                              + QStringLiteral("\" op de server wordt geweigerd; het bestand blijft daar staan."),
                          Melding::Stijl::Uitroep, Melding::Knoppen::OK, Titel);
            continue;
        }
        namen << naam;
    }
    if (namen.isEmpty()) {
        Melding::Toon(QStringLiteral("Er zijn geen bestanden gevonden."), Melding::Stijl::Informatie,
                      Melding::Knoppen::OK, Titel);
        return;
    }
    const QString map = Importmap();
    QDir().mkpath(map);
    QString verslag = namen.size() == 1 ? QStringLiteral("Het volgende bestand is in de map ")
                                        : QStringLiteral("De volgende bestanden zijn in de map ");
    verslag += QDir::toNativeSeparators(map) + QStringLiteral(" geplaatst:\r\n\r\n");
    for (const QString& naam : namen) {
        verslag += naam + QStringLiteral("\r\n");
        // A file is removed from the server only once it is here.
        if (!ftp->Downloaden(account, naam, map + naam, voortgang) || !ftp->Verwijderen(account, naam)) {
            fout();
            return;
        }
    }
    Melding::Toon(verslag, Melding::Stijl::Informatie, Melding::Knoppen::OK, Titel);
}

}  // namespace Export
