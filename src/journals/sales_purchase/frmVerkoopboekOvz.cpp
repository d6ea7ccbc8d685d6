/*
 * Registers a factory for frmVerkoopboekOvz under its name at static initialisation; the overview
 * is Factuuroverzicht with journal letter 'V'.
 */
#include "journals/sales_purchase/frmVerkoopboekOvz.h"

#include "platform/Vensters.h"

namespace {
const bool geregistreerd =
    Vensters::Registreren(QStringLiteral("frmVerkoopboekOvz"), [] { return new frmVerkoopboekOvz; });
}  // namespace

frmVerkoopboekOvz::frmVerkoopboekOvz() : Factuuroverzicht(QStringLiteral("frmVerkoopboekOvz"), QStringLiteral("V")) {}
