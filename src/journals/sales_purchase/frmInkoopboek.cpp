/*
 * Registers a factory for frmInkoopboek under its name at static initialisation; the form is
 * Factuurbewerking with journal letter 'I'.
 */
#include "journals/sales_purchase/frmInkoopboek.h"

#include "platform/Vensters.h"

namespace {
const bool geregistreerd = Vensters::Registreren(QStringLiteral("frmInkoopboek"), [] { return new frmInkoopboek; });
}  // namespace

frmInkoopboek::frmInkoopboek() : Factuurbewerking(QStringLiteral("frmInkoopboek"), QStringLiteral("I")) {}
