// The record selection of a report, as the windows write it, turned into a
// bound SQL condition.
//
// The windows select the rows of a report in a small formula language:
//   {tblRelatie.Rol}=0 AND {tblRelatie.Klantnr}=12
//   {tblKop.DagboekType} = "V" AND Month({tblKop.Datum}) = 3 And Year({tblKop.Datum}) = 2012
//   {tblKop.Datum} <= Date(2026, 12, 31) AND {tblKop.Datum} >= Date(2026, 1, 1)
// Grammar (keywords without regard to case):
//   selectie  := leeg | vergelijking { AND vergelijking }
//   vergelijking := veld op waarde
//   veld      := {tabel.kolom} | Month({tabel.kolom}) | Year({tabel.kolom})
//   op        := =  <>  <  <=  >  >=
//   waarde    := getal | "tekst" | 'tekst' | Date(jaar, maand, dag)
// A quote inside a text is written twice. Month() and Year() compare with a
// whole number, Date() with a plain field. Anything else is refused with a
// Dutch description: nothing of the text ever reaches the SQL, only the
// checked table and column names (quoted) and the bound values.
#pragma once

#include <QString>
#include <QVariantList>

namespace Rapport {

struct Sql_Selectie {
    QString sql;           // "" when the selection is empty (all rows)
    QVariantList waarden;  // the values of the "?" in sql, in order
    QString fout;          // "" when the selection was read; else why not

    bool ok() const { return fout.isEmpty(); }
};

Sql_Selectie Selectie_Vertalen(const QString& selectie);

// A name that may stand in SQL text as a quoted identifier: a letter or "_"
// followed by letters, digits and "_".
bool Is_Naam(const QString& naam);
// The name between double quotes, for a name that passed Is_Naam.
QString Sql_Naam(const QString& naam);

}  // namespace Rapport
