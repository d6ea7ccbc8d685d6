#include "export/delivery/Download.h"

#include "core/Init.h"
#include "export/delivery/Exportrun.h"
#include "platform/Melding.h"
#include "platform/Schijf.h"

#include <QDir>
#include <QFileInfo>

namespace Export {

namespace {

const QString Titel = QStringLiteral("Bestanden downloaden");
const QString CRLF = QStringLiteral("\r\n");

// A report of a hundred thousand names fits no window: the first names, then
// how many more.
QString Ingekort(const QStringList& regels)
{
    constexpr int Hoogstens = 20;
    QString uit;
    for (qsizetype i = 0; i < regels.size() && i < Hoogstens; ++i)
        uit += regels[i] + CRLF;
    if (regels.size() > Hoogstens)
        uit += (regels.size() - Hoogstens == 1 ? QStringLiteral("... en nog 1 bestand")
                                               : QStringLiteral("... en nog %1 bestanden").arg(regels.size() - Hoogstens))
               + CRLF;
    return uit;
}

}  // namespace

QString Importmap()
{
    return Init::Map_Programma + QStringLiteral("Import/");
}

QString Downloadverslag(const QString& map, const QStringList& opgehaald, const QStringList& overgeslagen,
                        const QStringList& nietVerwijderd, const QStringList& alOpgehaald)
{
    QString verslag;
    if (opgehaald.isEmpty())
        verslag = QStringLiteral("Er is geen bestand opgehaald.") + CRLF;
    else
        verslag = (opgehaald.size() == 1 ? QStringLiteral("Het volgende bestand is in de map ")
                                         : QStringLiteral("De volgende bestanden zijn in de map "))
                  + QDir::toNativeSeparators(map) + QStringLiteral(" geplaatst:") + CRLF + CRLF + Ingekort(opgehaald);
    if (!alOpgehaald.isEmpty())
        verslag += CRLF
                   + QStringLiteral("Al eerder opgehaald en nu van de server verwijderd (deze bestanden stonden al "
                                    "ongewijzigd in de map):")
                   + CRLF + Ingekort(alOpgehaald);
    if (!nietVerwijderd.isEmpty())
        verslag += CRLF
                   + QStringLiteral("Opgehaald, maar niet van de server verwijderd (deze bestanden blijven ook op de "
                                    "server staan):")
                   + CRLF + Ingekort(nietVerwijderd);
    if (!overgeslagen.isEmpty())
        verslag += CRLF + QStringLiteral("Niet opgehaald (deze bestanden blijven op de server staan):") + CRLF
                   + Ingekort(overgeslagen);
    return verslag;
}

void Bestanden_Downloaden(const Levering::Voortgang& voortgang)
{
    if (!Controleer_FTP_Verbinding())
        return;
    const Levering::FtpAccount account = Levering::Account_Van_Installatie();
    // One client, so one login, for the listing and every file.
    auto ftp = Levering::Nieuwe_FtpClient();
    const auto fout = [&ftp] { Melding::Toon(ftp->Foutmelding(), Melding::Stijl::Geen, Melding::Knoppen::OK); };
    const auto lijst = ftp->Lijst(account, voortgang);
    if (!lijst) {
        fout();
        return;
    }
    QStringList namen;
    for (const QString& naam : *lijst)
        // A file still being uploaded has a name of its own, never ".csv".
        if (naam.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) && !Levering::Is_Uploadnaam_Onderweg(naam))
            namen << naam;
    if (namen.isEmpty()) {
        Melding::Toon(QStringLiteral("Er zijn geen bestanden gevonden."), Melding::Stijl::Informatie,
                      Melding::Knoppen::OK, Titel);
        return;
    }
    const QString map = Importmap();
    const bool nieuweMap = !QFileInfo(map).isDir();
    QDir().mkpath(map);
    // A folder made just now holds a file after a power loss only once the
    // program folder's list of names holds the folder: before that, no
    // file may leave the server for it.
    int schijffout = 0;
    if (nieuweMap && !Schijf::Pad_Vastleggen(QFileInfo(QDir::cleanPath(map)).absolutePath(), schijffout)) {
        Melding::Toon(QStringLiteral("De map %1 kan niet op de schijf worden vastgelegd: %2\r\nEr is geen bestand "
                                     "opgehaald; de bestanden blijven op de server staan.")
                          .arg(QDir::toNativeSeparators(map), Schijf::Reden(schijffout)),
                      Melding::Stijl::Kritiek, Melding::Knoppen::OK, Titel);
        return;
    }
    QStringList opgehaald;
    QStringList alOpgehaald;
    QStringList overgeslagen;
    QStringList nietVerwijderd;
    const auto verslag = [&] {
        Melding::Toon(Downloadverslag(map, opgehaald, overgeslagen, nietVerwijderd, alOpgehaald),
                      Melding::Stijl::Informatie, Melding::Knoppen::OK, Titel);
    };
    // A failure of the server or the way ends the run, after the report of
    // what it did so far.
    const auto afbreken = [&] {
        fout();
        if (!opgehaald.isEmpty() || !alOpgehaald.isEmpty() || !overgeslagen.isEmpty() || !nietVerwijderd.isEmpty())
            verslag();
    };
    // A file that this computer cannot take, or that the server will not
    // give, is passed over with its reason, so that it does not keep the
    // files after it from coming in, now or in any later download.
    for (const QString& naam : namen) {
        const QString getoond = Levering::Getoonde_Naam(naam);
        if (!Levering::Is_Veilige_Bestandsnaam(naam)) {
            overgeslagen << getoond + QStringLiteral(": deze naam kan hier niet als bestandsnaam worden gebruikt.");
            continue;
        }
        // A file of this name here may be the one a download fetched whole
        // before it was stopped, short of the server's removal: with the
        // same bytes it is removed from the server now, as that download
        // would have done. A different file stays on both sides.
        const bool alHier = QFileInfo::exists(map + naam);
        if (alHier) {
            switch (ftp->Vergelijken(account, naam, map + naam, voortgang)) {
            case Levering::Vergelijking::Anders:
                overgeslagen << getoond + QStringLiteral(": er staat al een bestand met deze naam in de map.");
                continue;
            case Levering::Vergelijking::Lokaal_Mislukt:
            case Levering::Vergelijking::Geweigerd:
                overgeslagen << getoond + QStringLiteral(": ") + ftp->Foutmelding();
                continue;
            case Levering::Vergelijking::Mislukt:
                afbreken();
                return;
            case Levering::Vergelijking::Gelijk:
                break;
            }
        } else {
            switch (ftp->Downloaden(account, naam, map + naam, voortgang)) {
            case Levering::Ophalen::Lokaal_Mislukt:
            case Levering::Ophalen::Geweigerd:
                overgeslagen << getoond + QStringLiteral(": ") + ftp->Foutmelding();
                continue;
            case Levering::Ophalen::Mislukt:
                afbreken();
                return;
            case Levering::Ophalen::Gelukt:
                opgehaald << naam;
                break;
            }
        }
        // A file is removed from the server only once it is here, on the
        // disk itself (a sync that fails has passed it over above). One that
        // the server refuses to remove, leaves unanswered or drops the
        // connection on, is here whole all the same and named as staying
        // there; the files after it come in (after a silence or a dropped
        // connection over a new connection of the client). While
        // the copy here stays, a later download passes the file over
        // rather than replace it, and removes it from the server once it
        // finds the same bytes here.
        const Levering::Verwijdering verwijderd = ftp->Verwijderen(account, naam);
        if (verwijderd == Levering::Verwijdering::Gelukt) {
            if (alHier)
                alOpgehaald << getoond;
            continue;
        }
        nietVerwijderd << getoond + QStringLiteral(": ") + ftp->Foutmelding();
        if (verwijderd == Levering::Verwijdering::Mislukt) {
            fout();
            verslag();
            return;
        }
    }
    verslag();
}

}  // namespace Export
