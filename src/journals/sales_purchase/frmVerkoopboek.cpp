/*
 * Registers a factory for frmVerkoopboek under its name at static initialisation; the form is
 * Factuurbewerking with journal letter 'V'.
 */
#include "journals/sales_purchase/frmVerkoopboek.h"

#include "platform/Vensters.h"

namespace {
const bool geregistreerd = Vensters::Registreren(QStringLiteral("frmVerkoopboek"), [] { return new frmVerkoopboek; });
}  // namespace

frmVerkoopboek::frmVerkoopboek() : Factuurbewerking(QStringLiteral("frmVerkoopboek"), QStringLiteral("V")) {}
