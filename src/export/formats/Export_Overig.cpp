/*
 * Each export here shows an information message naming the format and returns an empty path, so no
 * file is written.
 */
#include "export/formats/Export_Overig.h"

#include "core/Init.h"
#include "platform/Melding.h"

namespace Export {
namespace {

QString Niet_Ondersteund(const QString& formaat)
{
    // The message carries the program title as caption and a single OK button.
    Melding::Toon(QStringLiteral("De Export naar ") + formaat
                      + QStringLiteral(" formaat wordt op dit moment nog niet ondersteud."
                                       "Neem contact op met KORVAN Technology B.V.."),
                  Melding::Stijl::Informatie, Melding::Knoppen::OK, Init::Programma_Titel);
    return QString();
}

}  // namespace

QString Export_Excel_Verkoop(const Exportvraag&) { return Niet_Ondersteund(QStringLiteral("Excel")); }
QString Export_Excel_Kas_Bank_Giro(const Exportvraag&) { return Niet_Ondersteund(QStringLiteral("Excel")); }
QString Export_SnelStart_Verkoop(const Exportvraag&) { return Niet_Ondersteund(QStringLiteral("SnelStart")); }
QString Export_SnelStart_Kas_Bank_Giro(const Exportvraag&) { return Niet_Ondersteund(QStringLiteral("SnelStart")); }

}  // namespace Export
