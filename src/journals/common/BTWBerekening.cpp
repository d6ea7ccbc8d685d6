/*
 * Works out a journal line's VAT from the entry row's texts and writes it into the VAT amount
 * field. BTW_Bedrag does the arithmetic, BTW_Regel adds the parsing and the rate at the line's
 * date, and BTW_Herberekenen puts the result on screen. The Ontvangst_Uitgave members choose which
 * of the two amounts drives the VAT, and only amounts above 0 count.
 */
#include "journals/common/BTWBerekening.h"

#include "core/Init.h"
#include "data/BTW.h"
#include "platform/Database.h"
#include "platform/Locale.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Tekstvak.h"
#include "journals/common/Invoer.h"

namespace Dagboek {

double BTW_Bedrag(double bedrag, double percentage, bool exclusief)
{
    // For 121 including VAT at 21: 121 - 121 * 100 / 121 = 21; for 100 excluding VAT at 21: 100 *
    // 21 / 100 = 21.
    const double btw = exclusief ? bedrag * percentage / 100 : bedrag - bedrag * 100 / (percentage + 100);
    return Locale::Afronden(btw);
}

int BTWId_Van_Veld(const Keuzelijst* cboBTWCode)
{
    const int index = cboBTWCode->ListIndex();
    // A ListIndex below 0 means nothing is selected, so the code typed in the box is looked up
    // instead.
    if (index >= 0)
        return cboBTWCode->ItemData(index);
    return BTW::BTWId_Van_Code(cboBTWCode->Tekst());
}

std::optional<double> BTW_Regel(const QString& bedrag, int btwId, const QString& datum, bool exclusief)
{
    const std::optional<double> a = Locale::Getal_Lezen(bedrag);
    if (!a)
        return std::nullopt;
    // The date check puts a date there before the amount is typed; until
    // then the rate of today is the likeliest.
    const QDate dag = Locale::Datum_Lezen(datum).value_or(Init::Vandaag());
    return BTW_Bedrag(*a, BTW::BTW_Percentage_Datum(btwId, dag), exclusief);
}

void BTW_Herberekenen(const Tekstvak* txtBedrag, const Keuzelijst* cboBTWCode, const Tekstvak* txtDatum,
                      Tekstvak* txtBTWBedrag, bool exclusief, bool caret)
{
    // A text that is no number leaves the VAT field as it stands rather than clearing it.
    if (!Locale::Is_Getal(txtBedrag->text()))
        return;
    std::optional<double> btw;
    try {
        btw = BTW_Regel(txtBedrag->text(), BTWId_Van_Veld(cboBTWCode), txtDatum->text(), exclusief);
    } catch (const DatabaseFout&) {
        // Redone at every keystroke, where a box would stop the typing: the
        // VAT amount is then left as it stands.
        return;
    }
    if (!btw)
        return;
    txtBTWBedrag->setText(Locale::Bedrag(*btw));
    if (caret)
        txtBTWBedrag->setCursorPosition(int(txtBTWBedrag->text().size()));
}

namespace {

bool telt(const QString& tekst)
{
    const std::optional<double> bedrag = Locale::Getal_Lezen(tekst);
    // Empty, unreadable, zero and negative texts all count as no amount.
    return bedrag && *bedrag > 0;
}

}  // namespace

void Ontvangst_Uitgave::Teken_Verplaatsen(Tekstvak* van, Tekstvak* naar)
{
    QString bedrag = van->text();
    QString ander = naar->text();
    // This works on copies of the texts, and the fields change only when
    // Dagboek::Teken_Verplaatsen reports a move.
    if (!Dagboek::Teken_Verplaatsen(bedrag, ander))
        return;
    naar->setText(ander);
    van->setText(bedrag);
}

void Ontvangst_Uitgave::BTW_Van_Bedrag(Tekstvak* bedrag, bool wijziging) const
{
    BTW_Herberekenen(bedrag, cboBTWCode, txtDatum, txtBTWBedrag, false, false);
    if (wijziging)
        txtBTWBedrag->selectAll();
}

void Ontvangst_Uitgave::Bedrag_Gewijzigd(Tekstvak* dit, Tekstvak* ander) const
{
    if (Locale::Is_Getal(dit->text())) {
        // An amount that is a number but 0 or negative changes nothing, not even through the other
        // amount.
        if (telt(dit->text()))
            BTW_Van_Bedrag(dit, true);
    } else if (telt(ander->text())) {
        BTW_Van_Bedrag(ander, true);
    }
}

void Ontvangst_Uitgave::BTW_Van_Code(bool wijziging) const
{
    if (telt(txtUitgaveInclBTW->text()))
        BTW_Van_Bedrag(txtUitgaveInclBTW, wijziging);
    if (telt(txtBedraginclBTW->text()))
        BTW_Van_Bedrag(txtBedraginclBTW, wijziging);
}

}  // namespace Dagboek
