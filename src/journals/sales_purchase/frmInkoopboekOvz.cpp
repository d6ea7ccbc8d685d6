/*
 * Registers a factory for frmInkoopboekOvz under its name at static initialisation; the overview
 * is Factuuroverzicht with journal letter 'I'.
 */
#include "journals/sales_purchase/frmInkoopboekOvz.h"

#include "platform/Vensters.h"

namespace {
const bool geregistreerd =
    Vensters::Registreren(QStringLiteral("frmInkoopboekOvz"), [] { return new frmInkoopboekOvz; });
}  // namespace

frmInkoopboekOvz::frmInkoopboekOvz() : Factuuroverzicht(QStringLiteral("frmInkoopboekOvz"), QStringLiteral("I")) {}
