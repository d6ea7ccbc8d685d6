/*
 * Each getter reads one column of the current administration's tblDefault row for a journal letter
 * through lees; getal turns a missing row or a NULL column into the getter's fixed fallback, -1
 * for the ids and periods, 0 for the flag and the export type.
 */
#include "core/Default.h"

#include "core/Init.h"

namespace Default {
namespace {

// The column is one of the fixed names below, never a caller's text.
QVariant lees(const char* kolom, const QString& dagboektype)
{
    return Init::Database_Administratie.waarde(
        QStringLiteral("SELECT %1 FROM tblDefault WHERE Klantnr = ? AND Dagboektype = ?").arg(QLatin1String(kolom)),
        {Init::Klantnr, dagboektype});
}

int getal(const char* kolom, const QString& dagboektype, int leeg)
{
    const QVariant waarde = lees(kolom, dagboektype);
    // A NULL result covers both a missing row and an empty column; any other value goes through
    // toInt, so text that is no number gives 0.
    return waarde.isNull() ? leeg : waarde.toInt();
}

}  // namespace

int Default_Grootboekrekening(const QString& dagboektype) { return getal("Grootboekrekening", dagboektype, -1); }
int Default_BTWId(const QString& dagboektype) { return getal("BTWId", dagboektype, -1); }
int Default_Periode(const QString& dagboektype) { return getal("Periode", dagboektype, -1); }
int Default_PeriodeStart(const QString& dagboektype) { return getal("PeriodeStart", dagboektype, -1); }
bool Default_BoekjaarAfw(const QString& dagboektype) { return getal("BoekjaarAfw", dagboektype, 0) != 0; }
int Default_ExactType(const QString& dagboektype) { return getal("ExactType", dagboektype, 0); }

QString Default_Email_Adres(const QString& dagboektype)
{
    return lees("Email_Adres", dagboektype).toString();
}

}  // namespace Default
