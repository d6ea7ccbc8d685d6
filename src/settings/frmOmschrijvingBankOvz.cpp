/*
 * Shows the standard bank descriptions in the shared table overview, registered as
 * "frmOmschrijvingBankOvz": rows of tblOmschrijving keyed by OmschrijvingId, searched by
 * Omschrijving, each opened in frmOmschrijvingBank.
 */
#include "settings/frmOmschrijvingBankOvz.h"

#include "core/Init.h"
#include "core/Teksten.h"
#include "platform/Vensters.h"

namespace {
const bool geregistreerd =
    Vensters::Registreren(QStringLiteral("frmOmschrijvingBankOvz"), [] { return new frmOmschrijvingBankOvz; });
}  // namespace

frmOmschrijvingBankOvz::frmOmschrijvingBankOvz()
    : Tabeloverzicht({QStringLiteral("frmOmschrijvingBankOvz"), QStringLiteral("tblOmschrijving"),
                      QStringLiteral("OmschrijvingId"), QStringLiteral("Omschrijving"),
                      QStringLiteral("OmschrijvingId"), QStringLiteral("frmOmschrijvingBank"),
                      &Init::Rij_OmschrijvingBank, false})
{
}

QList<Grid::Kolom> frmOmschrijvingBankOvz::Kolommen()
{
    // The single column shows the description, 5000 wide.
    return {{QStringLiteral("Omschrijving"), QStringLiteral("Omschrijving "), 5000, {}}};
}

QString frmOmschrijvingBankOvz::Verwijdervraag()
{
    // The first letter of the kind is lowered to fit mid-sentence.
    const QString soort = Teksten::Tekst_Omschrijving.left(1).toLower() + Teksten::Tekst_Omschrijving.mid(1);
    return Teksten::Tekst_Weet_U_Zeker + QLatin1Char(' ') + soort + QStringLiteral(" \"") +
           DBGrid1->Waarde(QStringLiteral("Omschrijving")).toString().trimmed() + QStringLiteral("\" ") +
           Teksten::Tekst_Wilt_Verwijderen;
}

// Nothing is handed over to the entry form.
void frmOmschrijvingBankOvz::Overdragen(QWidget*, bool)
{
    // The entry form empties itself for a new record; it has no txtNaam.
}
