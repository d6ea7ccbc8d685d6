// The VAT amount of a journal line: one rule for every journal form.
//
// The amount includes the VAT, unless the form takes amounts excluding VAT
// (the purchase overview's "SP" mode):
//   including:  VAT = A - A * 100 / (p + 100)
//   excluding:  VAT = A * p / 100
// with p the percentage of the line's VAT code at the line's date
// (BTW::BTW_Percentage_Datum: 21 counts as 19 before 1 October 2012), and
// the result rounded to cents, half away from zero.
#pragma once

#include <QDate>
#include <QString>

#include <optional>

class Keuzelijst;
class Tekstvak;

namespace Dagboek {

double BTW_Bedrag(double bedrag, double percentage, bool exclusief);

// The VAT id of a VAT code field: the item data of the selected item, or
// else the id of the code typed (0 when the administration has no such
// code, also for an empty text).
int BTWId_Van_Veld(const Keuzelijst* cboBTWCode);

// The VAT amount for an entry row's texts: nullopt when the amount text is
// no number. A date text that is no date counts as today.
std::optional<double> BTW_Regel(const QString& bedrag, int btwId, const QString& datum, bool exclusief);

// Sets the VAT amount field from the row's amount, VAT code and date, in
// the screen form (17,36). An amount that is no number leaves the VAT
// amount as it is; so does a database that cannot answer. With caret, the
// caret goes to the end of the VAT amount.
void BTW_Herberekenen(const Tekstvak* txtBedrag, const Keuzelijst* cboBTWCode, const Tekstvak* txtDatum,
                      Tekstvak* txtBTWBedrag, bool exclusief, bool caret);

// The two amounts of a journal of receipts and expenses (cash, bank, giro)
// and the VAT amount they give.
struct Ontvangst_Uitgave {
    Tekstvak* txtBedraginclBTW = nullptr;
    Tekstvak* txtUitgaveInclBTW = nullptr;
    const Keuzelijst* cboBTWCode = nullptr;
    const Tekstvak* txtDatum = nullptr;
    Tekstvak* txtBTWBedrag = nullptr;

    // A negative amount in van moves to naar (see Teken_Verplaatsen of the
    // texts).
    static void Teken_Verplaatsen(Tekstvak* van, Tekstvak* naar);
    // The VAT amount from this amount; after a change the whole VAT amount
    // is selected, so that typing replaces it.
    void BTW_Van_Bedrag(Tekstvak* bedrag, bool wijziging) const;
    // One amount changed: the VAT from it when it is above 0; when it is no
    // number, from the other amount when that is above 0.
    void Bedrag_Gewijzigd(Tekstvak* dit, Tekstvak* ander) const;
    // The VAT code changed: the VAT from the amounts above 0, the receipt
    // last, so that with both the receipt's VAT stands.
    void BTW_Van_Code(bool wijziging) const;
};

}  // namespace Dagboek
