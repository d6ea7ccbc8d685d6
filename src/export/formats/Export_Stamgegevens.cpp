#include "export/formats/Export_Stamgegevens.h"

#include "core/Default.h"
#include "core/Init.h"
#include "export/formats/Exportbestand.h"
#include "platform/Database.h"
#include "platform/Locale.h"
#include "platform/Melding.h"

namespace Export {
namespace {

// New or changed: one of the two change marks holds a date.
const QString Gemarkeerd = QStringLiteral("(IFNULL(DatumNieuw, '') <> '' OR IFNULL(DatumWijz, '') <> '')");

// Writes the lines to the file in the export folder; false (after telling
// the user) when the file cannot be written.
bool Wegschrijven(const QString& bestandsnaam, const QStringList& regels)
{
    try {
        Bestand bestand(Exportmap() + bestandsnaam + QStringLiteral(".csv"));
        for (const QString& regel : regels)
            bestand.Schrijven(regel);
        bestand.Sluiten();
        return true;
    } catch (const ExportFout& fout) {
        Melding::Toon(fout.melding(), Melding::Stijl::Kritiek);
    }
    return false;
}

}  // namespace

bool Exporteren_Relaties(short rol, const QString& relatiewoord, const QString& bestandsnaam, bool* mislukt)
{
    if (mislukt)
        *mislukt = false;
    Q_UNUSED(relatiewoord);
    QStringList regels;
    try {
        QSqlQuery rij = Init::Database_Administratie.uitvoeren(
            QStringLiteral("SELECT Nummer, Naam FROM tblRelatie WHERE Klantnr = ? AND ") + Gemarkeerd
                + QStringLiteral(" AND Rol = ? ORDER BY Nummer"),
            {Init::Klantnr, rol});
        const int exactType = Default::Default_ExactType(QStringLiteral("E"));
        const QString staart = QStringLiteral(",,,,,NL") + QString(rol == 1 ? 44 : 46, QLatin1Char(','));
        while (rij.next()) {
            QString nummer;
            if (!Leeg(rij.value(0)))
                nummer = Relatienummer(rij.value(0).toLongLong(), true);
            QString regel = nummer + QStringLiteral(", ") + Tekst(rij.value(1));
            if (exactType != 0)
                regel += staart;
            regels << regel;
        }
    } catch (const DatabaseFout& fout) {
        Melding::Toon(fout.melding(), Melding::Stijl::Kritiek);
        if (mislukt)
            *mislukt = true;
        return false;
    }
    if (regels.isEmpty())
        return false;
    const bool geschreven = Wegschrijven(bestandsnaam, regels);
    if (mislukt)
        *mislukt = !geschreven;
    return geschreven;
}

bool Exporteren_Grootboekrekeningen(const QString& lijstnaam, const QString& bestandsnaam, bool* mislukt)
{
    if (mislukt)
        *mislukt = false;
    QStringList regels;
    try {
        QSqlQuery rij = Init::Database_Administratie.uitvoeren(
            QStringLiteral("SELECT WaardeNum, Omschrijving, BTWCode FROM tblLijst WHERE Klantnr = ? AND ") + Gemarkeerd
                + QStringLiteral(" AND Naam = ? ORDER BY WaardeNum"),
            {Init::Klantnr, lijstnaam});
        const int exactType = Default::Default_ExactType(QStringLiteral("E"));
        const QString scheiding = exactType == 0   ? QStringLiteral(", ")
                                  : exactType == 1 ? QStringLiteral(",,,,,, ")
                                                   : QStringLiteral(",");
        while (rij.next()) {
            const QString rekening = (QStringLiteral("0000") + Heel(rij.value(0))).right(4);
            regels << rekening + QStringLiteral(", ") + Tekst(rij.value(1)) + scheiding + Heel(rij.value(2));
        }
        if (!regels.isEmpty() && exactType >= 2 && exactType <= 6)
            regels.prepend(QStringLiteral("Rekeningnummer, Omschrijving, BTW_Code"));
    } catch (const DatabaseFout& fout) {
        Melding::Toon(fout.melding(), Melding::Stijl::Kritiek);
        if (mislukt)
            *mislukt = true;
        return false;
    }
    if (regels.isEmpty())
        return false;
    const bool geschreven = Wegschrijven(bestandsnaam, regels);
    if (mislukt)
        *mislukt = !geschreven;
    return geschreven;
}

}  // namespace Export
