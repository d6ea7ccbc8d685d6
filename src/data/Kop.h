// Totals of the journal lines (tblKop) of the current administration. Each
// is a sum over the lines that match, received (BedragInclBTW) minus paid
// (BedragInclBTWUitgave), rounded to cents; lines of another administration
// or another journal never count, an empty amount counts as 0 and no
// matching line gives 0.
//
// A year is a range of dates (1 January up to 1 January of the next year),
// so every total is answered from an index (Data::Indexen_Aanmaken) however
// large the journal grows.
#pragma once

#include <QDate>
#include <QString>

namespace Kop {

// All lines of one entry (invoice, cash entry, statement), of every year.
double Totaal_Boekstuk(int boekstuknr, const QString& dagboektype);
// The lines of one entry dated in the given year.
double Totaal_Boekstuk_Jaar(int boekstuknr, int jaar, const QString& dagboektype);
// What a debtor paid on an invoice: the lines of that debtor that name the
// invoice number, received minus paid.
double Totaal_Factuur_Debiteur(int factuurnr, int debiteur, const QString& dagboektype);
// What was paid to a creditor on an invoice: paid minus received.
double Totaal_Factuur_Crediteur(int factuurnr, int crediteur, const QString& dagboektype);
// One statement of one own account in the given year.
double Totaal_Boekstuk_Hoofdrekening(const QString& hoofdreknr, int boekstuknr, int jaar, const QString& dagboektype);
// The date of the earliest line of an entry in the given year; Nuldatum()
// when the entry has no line that year.
QDate Eerste_Datum_Boekstuk(int boekstuknr, int jaar, const QString& dagboektype);
// One line.
double Totaal_Kop(int kopId, const QString& dagboektype);
// The balance of a whole journal: of all own accounts with Alle_Rekeningen,
// otherwise of the lines of that own account only.
double Totaal_Dagboek(const QString& dagboektype, const QString& hoofdreknr);

// The own-account text that asks Totaal_Dagboek for every account.
inline const QString Alle_Rekeningen = QStringLiteral("<Alles>");

// Received less paid with each sum rounded to cents first, and the
// difference rounded again: how every total here is formed from its two sums.
double Saldo(double ontvangen, double betaald);

// The date that stands for "no date": 30 December 1899, day 0 of the
// program's date values.
QDate Nuldatum();

}  // namespace Kop
