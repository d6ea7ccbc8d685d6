/*
 * Finds the ledger account that carries a role mark in tblLijst, and warns when a standard control
 * account is booked but neither marked nor present. rekeningMetKenmerk asks for at most two marked
 * rows, so a second row is enough to answer 0 without counting all of them.
 * Ontbrekende_Tegenrekeningen_Melden pairs each standard account with its getter for the marked
 * account. It gathers one line per missing account into a single message and records each account
 * it tells in gemeld.
 */
#include "core/Grootboek.h"

#include "core/Init.h"
#include "platform/Melding.h"

#include <QSqlQuery>
#include <QStringList>

namespace Grootboek {
namespace {

// The mark is a column name of tblLijst, fixed by the callers below.
int rekeningMetKenmerk(const char* kenmerk)
{
    QSqlQuery query = Init::Database_Administratie.uitvoeren(
        QStringLiteral("SELECT WaardeNum FROM tblLijst WHERE Naam = 'Grootboekrekening' AND Klantnr = ? AND %1 <> 0 "
                       "LIMIT 2")
            .arg(QLatin1String(kenmerk)),
        {Init::Klantnr});
    if (!query.next())
        return 0;
    const int rekening = query.value(0).toInt();
    // Two marked accounts give 0, just as no marked account does: with marks on both 1300 and 1310
    // the getter answers 0.
    return query.next() ? 0 : rekening;
}

}  // namespace

int Rekening_Korting_Debiteuren() { return rekeningMetKenmerk("Korting_Debiteuren"); }
int Rekening_Korting_Crediteuren() { return rekeningMetKenmerk("Korting_Crediteuren"); }
int Rekening_Tegenrekening_Debiteuren() { return rekeningMetKenmerk("Tegenrekening_Debiteuren"); }
int Rekening_Tegenrekening_Crediteuren() { return rekeningMetKenmerk("Tegenrekening_Crediteuren"); }

void Ontbrekende_Tegenrekeningen_Melden(const QSet<int>& geboekt, QSet<int>& gemeld, QWidget* eigenaar)
{
    struct Tegenrekening {
        int standaard;
        int (*gemarkeerd)();
        const char* wat;
        const char* vinkje;
    };
    static const Tegenrekening tegenrekeningen[] = {
        {Standaard_Tegenrekening_Debiteuren, Rekening_Tegenrekening_Debiteuren, "Ontvangsten van debiteuren",
         "Dit grootboek gebruiken voor debiteuren bij bank-/giroboek"},
        {Standaard_Tegenrekening_Crediteuren, Rekening_Tegenrekening_Crediteuren, "Betalingen aan crediteuren",
         "Dit grootboek gebruiken voor crediteuren bij bank-/giroboek"},
    };
    QStringList regels;
    for (const Tegenrekening& t : tegenrekeningen) {
        // Only accounts booked in this run and not yet told in gemeld are checked.
        if (!geboekt.contains(t.standaard) || gemeld.contains(t.standaard))
            continue;
        try {
            // A marked account replaces the standard one, and a standard account that exists needs
            // no warning; either case skips it.
            if (t.gemarkeerd() != 0 ||
                Init::Database_Administratie.heeftRij(QStringLiteral("SELECT 1 FROM tblLijst WHERE Klantnr = ? AND Naam = "
                                                                     "'Grootboekrekening' AND WaardeNum = ?"),
                                                      {Init::Klantnr, t.standaard}))
                continue;
        } catch (const DatabaseFout&) {
            continue;  // a hint only: what was booked stands
        }
        // Recorded before the message is shown, so a later call with the same gemeld stays silent
        // for this account.
        gemeld.insert(t.standaard);
        regels << QStringLiteral("Grootboekrekening %1 bestaat niet in deze administratie. %2 worden daarop geboekt "
                                 "zolang niet precies één grootboekrekening het vinkje \"%3\" heeft.")
                      .arg(QString::number(t.standaard), QString::fromUtf8(t.wat), QString::fromUtf8(t.vinkje));
    }
    // The closing advice line is added only when at least one account is told.
    if (regels.isEmpty())
        return;
    regels << QStringLiteral("Zet het vinkje bij de juiste grootboekrekening (Bestand, Grootboekrekening) of voeg de "
                             "grootboekrekening toe, en pas de regels aan die er al op staan.");
    Melding::Toon(regels.join(QLatin1Char('\n')), Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel,
                  eigenaar);
}

}  // namespace Grootboek
