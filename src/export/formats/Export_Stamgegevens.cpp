/*
 * Writes the two master-data CSV files from rows that carry a change mark: the relations of one
 * role and the ledger accounts of one list. Each writer reads its table with Selectie, builds its
 * lines in memory and, through Onthouden, keeps the key and source values of every row it turns
 * into a line. Afsluiten then hands the lines to Wegschrijven, which writes them through Bestand
 * into Exportmap(). Only after that write succeeds does Afsluiten add the kept rows to the
 * caller's list. The kolommen list of a Geschreven_Rijen drives both the SELECT and the values
 * kept, so the two stay in step. A database error is caught in each writer; a file error is caught
 * in Wegschrijven.
 */
#include "export/formats/Export_Stamgegevens.h"

#include "core/Default.h"
#include "core/Init.h"
#include "core/Utility.h"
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
    // Bestand's constructor throws when the folder is missing or the file cannot be opened, and
    // Schrijven or Sluiten throw when a write or the commit fails. Each case lands in the catch
    // with the Bestand already destroyed before Sluiten, so nothing new stands under the name.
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

// What a writer reads of its table: the key, then the columns its file is
// made of, which it notes row by row as written.
QString Selectie(const Geschreven_Rijen& rijen)
{
    // The key comes first so that Onthouden reads it at index 0 and the kolommen at 1 to n in
    // their listed order. For relations this gives "SELECT RelatieId, Nummer, Naam FROM
    // tblRelatie".
    return QStringLiteral("SELECT ") + rijen.sleutel + QStringLiteral(", ") + rijen.kolommen.join(QStringLiteral(", "))
           + QStringLiteral(" FROM ") + rijen.tabel;
}

void Onthouden(Geschreven_Rijen& rijen, const QSqlQuery& rij)
{
    QVariantList waarden;
    // Query index i holds kolommen[i-1], so the kept values follow the order of kolommen, as
    // Geschreven_Rijen requires.
    for (int i = 1; i <= rijen.kolommen.size(); ++i)
        waarden << rij.value(i);
    rijen.rijen.append({rij.value(0).toLongLong(), waarden});
}

// The file's rows go to the caller only once the file stands.
bool Afsluiten(const QString& bestandsnaam, const QStringList& regels, const Geschreven_Rijen& rijen, bool* mislukt,
               QList<Geschreven_Rijen>* geschreven)
{
    // No lines means no marked row. No file is made, an older one stays, and *mislukt keeps the
    // false set at entry, so the caller sees "not needed" rather than a failure.
    if (regels.isEmpty())
        return false;
    const bool gelukt = Wegschrijven(bestandsnaam, regels);
    if (mislukt)
        *mislukt = !gelukt;
    // The rows reach the caller only after the file was committed, so a failed write never leads
    // to clearing their marks.
    if (gelukt && geschreven)
        geschreven->append(rijen);
    return gelukt;
}

}  // namespace

bool Exporteren_Relaties(short rol, const QString& relatiewoord, const QString& bestandsnaam, bool* mislukt,
                         QList<Geschreven_Rijen>* geschreven)
{
    // Set first so every return leaves a defined value; only the failure paths below set it to
    // true.
    if (mislukt)
        *mislukt = false;
    Q_UNUSED(relatiewoord);
    QStringList regels;
    Geschreven_Rijen rijen{
        QStringLiteral("tblRelatie"), QStringLiteral("RelatieId"), {QStringLiteral("Nummer"), QStringLiteral("Naam")}, {}};
    try {
        QSqlQuery rij = Init::Database_Administratie.uitvoeren(
            Selectie(rijen) + QStringLiteral(" WHERE Klantnr = ? AND ") + Gemarkeerd
                + QStringLiteral(" AND Rol = ? ORDER BY Nummer"),
            {Init::Klantnr, rol});
        const int exactType = Default::Default_ExactType(QStringLiteral("E"));
        // The tail written after the name: the country field, then a run of empty fields whose
        // count differs for creditors (rol 1) and debtors. It is only used for targets other than
        // 0.
        const QString staart = QStringLiteral(",,,,,NL") + QString(rol == 1 ? 44 : 46, QLatin1Char(','));
        while (rij.next()) {
            QString nummer;
            // An empty Nummer leaves the field blank rather than becoming "10000" through
            // Relatienummer.
            if (!Leeg(rij.value(1)))
                nummer = Relatienummer(rij.value(1).toLongLong(), true);
            QString regel = nummer + QStringLiteral(", ") + Utility::Tekst_Exportveld(Tekst(rij.value(2)));
            if (exactType != 0)
                regel += staart;
            regels << regel;
            // Kept after the line is built, from the same row, so the kept values are exactly
            // those the line was written from.
            Onthouden(rijen, rij);
        }
    } catch (const DatabaseFout& fout) {
        Melding::Toon(fout.melding(), Melding::Stijl::Kritiek);
        // A database failure writes nothing, adds no rows and reports *mislukt as true.
        if (mislukt)
            *mislukt = true;
        return false;
    }
    return Afsluiten(bestandsnaam, regels, rijen, mislukt, geschreven);
}

bool Exporteren_Grootboekrekeningen(const QString& lijstnaam, const QString& bestandsnaam, bool* mislukt,
                                    QList<Geschreven_Rijen>* geschreven)
{
    if (mislukt)
        *mislukt = false;
    QStringList regels;
    Geschreven_Rijen rijen{QStringLiteral("tblLijst"),
                           QStringLiteral("LijstId"),
                           {QStringLiteral("WaardeNum"), QStringLiteral("Omschrijving"), QStringLiteral("BTWCode")},
                           {}};
    try {
        QSqlQuery rij = Init::Database_Administratie.uitvoeren(
            Selectie(rijen) + QStringLiteral(" WHERE Klantnr = ? AND ") + Gemarkeerd
                + QStringLiteral(" AND Naam = ? ORDER BY WaardeNum"),
            {Init::Klantnr, lijstnaam});
        const int exactType = Default::Default_ExactType(QStringLiteral("E"));
        // The text between the description and the BTW code depends on the target: ", " for 0, six
        // commas and a blank for 1, a bare comma for the rest.
        const QString scheiding = exactType == 0   ? QStringLiteral(", ")
                                  : exactType == 1 ? QStringLiteral(",,,,,, ")
                                                   : QStringLiteral(",");
        while (rij.next()) {
            // Padded to four digits: 12 gives "0012", and an empty column gives "0000".
            const QString rekening = (QStringLiteral("0000") + Heel(rij.value(1))).right(4);
            regels << rekening + QStringLiteral(", ") + Utility::Tekst_Exportveld(Tekst(rij.value(2))) + scheiding
                          + Heel(rij.value(3));
            Onthouden(rijen, rij);
        }
        // The header is added after the loop, so it is not one of the kept rows, and only when
        // rows exist, so Afsluiten still sees an empty list when nothing is marked.
        if (!regels.isEmpty() && exactType >= 2 && exactType <= 6)
            regels.prepend(QStringLiteral("Rekeningnummer, Omschrijving, BTW_Code"));
    } catch (const DatabaseFout& fout) {
        Melding::Toon(fout.melding(), Melding::Stijl::Kritiek);
        if (mislukt)
            *mislukt = true;
        return false;
    }
    return Afsluiten(bestandsnaam, regels, rijen, mislukt, geschreven);
}

}  // namespace Export
