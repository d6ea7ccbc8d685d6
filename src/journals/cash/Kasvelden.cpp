/*
 * Connects the controls of one cash journal line, for a new line or for editing one, to the shared
 * parts. Factuurvelden handles the ledger account, the VAT code and the two relations,
 * Ontvangst_Uitgave the receipt/expense pair and its VAT, and Dagboekregel the walk through the
 * line with Enter. In edit mode each field change goes to the Gewijzigd callback and the
 * description has no look-ahead; for a new line a Vooruitzienveld completes the description from
 * earlier cash lines. The form receives the finished line through Voltooid and reads it with
 * Te_Schrijven_Regel, which sends an unreadable line back through Controleer_Regel.
 */
#include "journals/cash/Kasvelden.h"

#include "journals/common/BTWBerekening.h"
#include "shell/Omschrijvingenlijst.h"
#include "journals/common/Dagboekregel.h"
#include "journals/common/Factuurvelden.h"
#include "journals/common/Invoer.h"
#include "journals/common/Veldcontrole.h"

#include "core/Init.h"
#include "core/Teksten.h"
#include "core/Utility.h"
#include "platform/Database.h"
#include "platform/Locale.h"
#include "platform/Melding.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Knoppen.h"
#include "platform/controls/Tekstvak.h"
#include "shell/Opzoeken.h"

#include <optional>

namespace {

// An amount that the VAT amount follows: a number above 0.
bool telt(const QString& tekst)
{
    // "5" counts, while "0", "-5" and text that doesn't read as a number do not.
    const std::optional<double> bedrag = Locale::Getal_Lezen(tekst);
    return bedrag && *bedrag > 0;
}

double bedrag(const QString& tekst)
{
    // Unreadable text becomes 0, and the value is rounded by Locale::Afronden.
    return Locale::Afronden(Locale::Getal_Lezen(tekst).value_or(0));
}

int nummer(const QString& tekst)
{
    // Unreadable text becomes 0, so an empty relation or invoice number reads as 0.
    return Dagboek::Boekstuknr_Lezen(tekst).value_or(0);
}

}  // namespace

Kasvelden::Besturingen Kasvelden::Besturingen_Van(QWidget* formulier, const Dagboekvelden& d,
                                                 const Kasregelvelden& k)
{
    return {d, k, formulier};
}

// bedragen_ is built from b_'s controls in the initialiser list, so b_ must be declared before it
// in order to be initialised first.
Kasvelden::Kasvelden(const Besturingen& besturingen, bool bewerken, const QString& Boekstuknaam, const int& decimaal)
    : QObject(besturingen.formulier), b_(besturingen), bewerken_(bewerken), boekstuknaam_(Boekstuknaam),
      bedragen_{b_.txtBedraginclBTW, b_.txtUitgaveInclBTW, b_.cboBTWCode, b_.txtDatum, b_.txtBTWBedrag}
{
    // ---- the look-ahead fields of every journal ----
    Factuurvelden::Besturingen v{b_.formulier,         b_.cboRelatie[0],         b_.cboOmschrijving,
                                 b_.cboGrootboekrekening, b_.txtGrootboekrekening, b_.chkBTWVerplicht,
                                 b_.cboBTWCode,        b_.txtBTWCode};
    // Index 0 of the relation arrays is the debtor and index 1 the creditor, as the checks below
    // read them.
    v.cboCrediteur = b_.cboRelatie[1];
    v.txtRelatie = b_.txtRelatie[0];
    v.txtCrediteur = b_.txtRelatie[1];
    velden_ = new Factuurvelden(v, stand_, false, bewerken_);
    // Omschrijving_Ingevuld is set when the ledger account gets focus, so this tells Factuurvelden
    // whether a description was filled in by then.
    velden_->Omschrijving_Vasthouden = [this] { return Omschrijving_Ingevuld; };
    velden_->Herberekenen = [this](bool wijziging) { bedragen_.BTW_Van_Code(wijziging); };
    // Changes seen by Factuurvelden count as line changes, but only in edit mode; see gewijzigd.
    velden_->Gewijzigd = [this] { gewijzigd(); };
    connect(b_.cmdGrootboek, &Opdrachtknop::Click, velden_, &Factuurvelden::Kiezen_Grootboekrekening);
    connect(b_.cmdBTWCode, &Opdrachtknop::Click, velden_, &Factuurvelden::Kiezen_BTWCode);
    for (int index = 0; index < 2; ++index)
        connect(b_.cmdRelatie[index], &Opdrachtknop::Click, velden_, [this, index] { velden_->Kiezen_Relatie(index); });
    connect(b_.cmdFactuur, &Opdrachtknop::Click, this, &Kasvelden::Kiezen_Factuur);

    // ---- the description: the overview completes it from earlier lines ----
    if (!bewerken_) {
        // This is built only for a new line. The three queries list this client's cash
        // descriptions newest first, find the alphabetically first one matching a LIKE pattern,
        // and look up an exact description, where LIMIT 2 is enough to tell one match from
        // several. Init::Klantnr is read each time the parameters are needed.
        omschrijving_ = new Vooruitzienveld(
            b_.cboOmschrijving, stand_, Teksten::Tekst_Omschrijving,
            {QStringLiteral("SELECT KopId, Omschrijving FROM tblKop WHERE Klantnr = ? AND Dagboektype = 'K' "
                            "ORDER BY Datum DESC, KopId DESC"),
             QStringLiteral("SELECT KopId, Omschrijving FROM tblKop WHERE Klantnr = ? AND Dagboektype = 'K' "
                            "AND Omschrijving LIKE ? ESCAPE '\\' ORDER BY Omschrijving, KopId LIMIT 1"),
             QStringLiteral("SELECT KopId FROM tblKop WHERE Klantnr = ? AND Dagboektype = 'K' AND Omschrijving = ? "
                            "LIMIT 2"),
             [] { return QVariantList{Init::Klantnr}; }, false});
        // Descriptions take any text, not only digits.
        omschrijving_->Alleen_Cijfers = false;
    }
    connect(b_.cboOmschrijving, &Keuzelijst::GotFocus, this, [this] {
        b_.cboOmschrijving->Zet_SelStart(0);
        b_.cboOmschrijving->Zet_SelLength(int(b_.cboOmschrijving->Tekst().trimmed().size()));
    });
    // A description changed by hand is a change of the line: the edit form
    // is not left without its question.
    connect(b_.cboOmschrijving, &Keuzelijst::Change, this, [this] { gewijzigd(); });
    connect(b_.cboGrootboekrekening, &Keuzelijst::GotFocus, this,
            [this] { Omschrijving_Ingevuld = !b_.cboOmschrijving->Tekst().trimmed().isEmpty(); });

    // ---- amounts ----
    for (Tekstvak* veld : {b_.txtBedraginclBTW, b_.txtUitgaveInclBTW, b_.txtBTWBedrag})
        Dagboek::Bedragveld(veld, decimaal);
    connect(b_.txtBedraginclBTW, &Tekstvak::Change, this, [this] {
        bedragen_.Bedrag_Gewijzigd(b_.txtBedraginclBTW, b_.txtUitgaveInclBTW);
        gewijzigd();
    });
    connect(b_.txtUitgaveInclBTW, &Tekstvak::Change, this, [this] {
        bedragen_.Bedrag_Gewijzigd(b_.txtUitgaveInclBTW, b_.txtBedraginclBTW);
        gewijzigd();
    });
    // Changes to the VAT amount, date, number and invoice number also mark the line changed.
    connect(b_.txtBTWBedrag, &Tekstvak::Change, this, [this] { gewijzigd(); });
    for (Tekstvak* veld : {b_.txtDatum, b_.txtBoekstuknr, b_.txtFactuurnr})
        connect(veld, &Tekstvak::Change, this, [this] { gewijzigd(); });
    for (Tekstvak* veld : {b_.txtBoekstuknr, b_.txtFactuurnr}) {
        connect(veld, &Tekstvak::KeyPress, this, [](int& KeyAscii) {
            // The number and invoice number take digits only. A key code from 1 to 0x7FFF goes
            // through Utility::Alleen_Cijfers and any other is dropped as 0, which also keeps the
            // cast to short in range.
            KeyAscii = KeyAscii > 0 && KeyAscii <= 0x7FFF ? Utility::Alleen_Cijfers(short(KeyAscii)) : 0;
        });
    }

    // ---- Enter through the line ----
    regel_ = new Dagboekregel(this);
    // Enter goes through date, number, description, receipt, expense, ledger account, VAT code,
    // VAT amount, debtor, creditor and invoice number.
    regel_->Veld(b_.txtDatum, [this] { return Controleer_Datum(); });
    regel_->Veld(b_.txtBoekstuknr, [this] { return Controleer_Boekstuknr(); });
    regel_->Veld(b_.cboOmschrijving);
    regel_->Veld(b_.txtBedraginclBTW, [this] {
        Dagboek::Ontvangst_Uitgave::Teken_Verplaatsen(b_.txtBedraginclBTW, b_.txtUitgaveInclBTW);
        return true;
    });
    regel_->Veld(b_.txtUitgaveInclBTW, [this] {
        Dagboek::Ontvangst_Uitgave::Teken_Verplaatsen(b_.txtUitgaveInclBTW, b_.txtBedraginclBTW);
        return Controleer_BedragInclBTW();
    });
    regel_->Veld(b_.cboGrootboekrekening, [this] { return Controleer_Grootboekrekening(); });
    regel_->Veld(b_.cboBTWCode, [this] { return Controleer_BTWCode(); });
    regel_->Veld(b_.txtBTWBedrag, [this] { return Controleer_BedragBTW(); });
    regel_->Veld(b_.cboRelatie[0], [this] { return Controleer_Relatie(0); });
    // Leaving the creditor also runs the whole-line check, so the relation and counter-account
    // rules hold before the invoice number is reached.
    regel_->Veld(b_.cboRelatie[1], [this] { return Controleer_Relatie(1) && Controleer_Regel(); });
    regel_->Veld(b_.txtFactuurnr, [this] { return Controleer_Factuurnr(); });
    // Enter in the invoice number finishes the line after its own check:
    // the whole line was checked when Enter left the creditor.
    regel_->Controlevolgorde({});
    regel_->Voltooien([this] {
        // The form's Voltooid callback, when it is set, takes the finished line.
        if (Voltooid)
            Voltooid();
    });
}

void Kasvelden::gewijzigd()
{
    // This acts only in edit mode, and only when the form has set Gewijzigd.
    if (bewerken_ && Gewijzigd)
        Gewijzigd();
}

bool Kasvelden::BTWCode_Vasthouden() const
{
    return velden_->Grootboek_Herladen();
}

void Kasvelden::Vernieuwen_Omschrijving_Regels()
{
    // omschrijving_ exists only for a new line, so edit mode leaves the list as it is.
    if (omschrijving_)
        Omschrijvingenlijst::Vullen(b_.cboOmschrijving, QStringLiteral("K"), Omschrijvingenlijst::Soort::Regels);
}

void Kasvelden::Vernieuwen_BTWCode()
{
    velden_->Vernieuwen_BTWCode();
}

void Kasvelden::Vernieuwen_Grootboekrekening()
{
    velden_->Vernieuwen_Grootboekrekening();
}

void Kasvelden::Vernieuwen_Relatie(int index)
{
    velden_->Vernieuwen_Relatie(index);
}

// ---- the checks ------------------------------------------------------------------------

QString Kasvelden::Rekening() const
{
    return b_.cboGrootboekrekening->Tekst();
}

bool Kasvelden::Controleer_Regel()
{
    using namespace Teksten;
    // The field checks run first, in this order, and stop at the first failure.
    if (!Controleer_Boekstuknr() || !Controleer_Datum() || !Controleer_BedragInclBTW() ||
        !Controleer_Grootboekrekening() || !Controleer_BTWCode() || !Controleer_BedragBTW() ||
        !Controleer_Factuurnr() || !Controleer_Relatie(0) || !Controleer_Relatie(1))
        return false;
    const auto boven_nul = [](const QString& tekst) { return telt(tekst); };
    const QString debiteur = b_.cboRelatie[0]->Tekst();
    const QString crediteur = b_.cboRelatie[1]->Tekst();
    // A relation counts as filled here only when it reads as a number above 0, so debtor "0" with
    // creditor "12" passes this rule.
    if (boven_nul(debiteur) && boven_nul(crediteur)) {
        Melding::Toon(Tekst_Debiteur + QStringLiteral(" en ") + Tekst_Crediteur +
                          QStringLiteral(" mogen niet beiden worden ingevuld!"),
                      Melding::Stijl::Informatie, Melding::Knoppen::OK, Init::Programma_Titel, b_.formulier);
        return false;
    }
    const QString rekening = Rekening();
    // geen treats empty text and "0" as no relation. Tegenrekening(0) as ledger account needs a
    // debtor, and Tegenrekening(1) needs a creditor.
    const auto geen = [](const QString& tekst) { return tekst.isEmpty() || tekst == QLatin1String("0"); };
    try {
        if (rekening == QString::number(Factuurvelden::Tegenrekening(0)) && geen(debiteur)) {
            return Dagboek::Veldmelding(
                b_.cboGrootboekrekening,
                Tekst_Grootboekrekening + QLatin1Char(' ') + rekening +
                    QStringLiteral(" is alleen juist bij gebruik van een Verkoopboek.\r\nVul een debiteurnummer en "
                                   "factuurnummer in of gebruik een andere grootboekrekening."));
        }
        if (rekening == QString::number(Factuurvelden::Tegenrekening(1)) && geen(crediteur)) {
            return Dagboek::Veldmelding(
                b_.cboGrootboekrekening,
                Tekst_Grootboekrekening + QLatin1Char(' ') + rekening +
                    QStringLiteral(" is alleen juist bij gebruik van een Inkoopboek.\r\nVul een crediteurnummer en "
                                   "factuurnummer in of gebruik een andere grootboekrekening."));
        }
    } catch (const DatabaseFout& fout) {
        // A database error while a counter account is read is shown on the ledger box.
        return Dagboek::Veldmelding(b_.cboGrootboekrekening, fout.melding());
    }
    return true;
}

bool Kasvelden::Controleer_Boekstuknr()
{
    return Dagboek::Boekstukveld_Controleren(b_.txtBoekstuknr, boekstuknaam_);
}

bool Kasvelden::Controleer_Datum()
{
    return Dagboek::Datumveld_Controleren(b_.txtDatum);
}

bool Kasvelden::Controleer_BedragInclBTW()
{
    using namespace Teksten;
    Tekstvak* ontvangst = b_.txtBedraginclBTW;
    Tekstvak* uitgave = b_.txtUitgaveInclBTW;
    // A text that is no number is refused before any amount is read.
    if (!ontvangst->text().trimmed().isEmpty() && !Locale::Is_Getal(ontvangst->text()))
        return Dagboek::Is_Onjuist(ontvangst, Tekst_Ontvangst_Incl_BTW);
    if (!uitgave->text().trimmed().isEmpty() && !Locale::Is_Getal(uitgave->text()))
        return Dagboek::Is_Onjuist(uitgave, Tekst_Uitgave_Incl_BTW);
    // Negative amounts are moved across in both directions before the pair is judged.
    Dagboek::Ontvangst_Uitgave::Teken_Verplaatsen(ontvangst, uitgave);
    Dagboek::Ontvangst_Uitgave::Teken_Verplaatsen(uitgave, ontvangst);
    // A receipt is fine alone and is refused only when both amounts are above 0, so receipt "0"
    // with expense "5" passes.
    if (!ontvangst->text().isEmpty()) {
        if (uitgave->text().isEmpty())
            return true;
        if (telt(ontvangst->text()) && telt(uitgave->text())) {
            return Dagboek::Veldmelding(
                uitgave, QStringLiteral("Uitgave en Ontvangst incl. BTW mogen niet allebei worden ingevuld!"));
        }
        return true;
    }
    // With neither box filled, one of them is required.
    if (uitgave->text().isEmpty())
        return Dagboek::Moet_Worden_Ingevuld(uitgave, Tekst_Uitgave_Incl_BTW + QLatin1Char('/') +
                                                          Tekst_Ontvangst_Incl_BTW);
    return true;
}

bool Kasvelden::Controleer_Grootboekrekening()
{
    return velden_->Controleer_Grootboekrekening();
}

bool Kasvelden::Controleer_BTWCode()
{
    return velden_->Controleer_BTWCode();
}

bool Kasvelden::Controleer_BedragBTW()
{
    return Dagboek::BTWBedragveld_Controleren(b_.txtBTWBedrag);
}

bool Kasvelden::Controleer_Factuurnr()
{
    using namespace Teksten;
    const QString tekst = b_.txtFactuurnr->text().trimmed();
    // An empty or "0" invoice number is allowed unless the ledger account is one of the two
    // counter accounts, which need an invoice.
    if (tekst.isEmpty() || tekst == QLatin1String("0")) {
        bool tegenrekening = false;
        try {
            tegenrekening = Rekening() == QString::number(Factuurvelden::Tegenrekening(0)) ||
                            Rekening() == QString::number(Factuurvelden::Tegenrekening(1));
        } catch (const DatabaseFout& fout) {
            return Dagboek::Veldmelding(b_.txtFactuurnr, fout.melding());
        }
        if (!tegenrekening)
            return true;
        return Dagboek::Veldmelding(b_.txtFactuurnr, Tekst_Factuurnr + QLatin1Char(' ') + Tekst_Moet_Worden_Ingevuld +
                                                         QStringLiteral(" bij ") + Tekst_Grootboekrekening +
                                                         QLatin1Char(' ') + Rekening() + QLatin1Char('.'));
    }
    // An invoice is named by its whole entry number.
    if (!Dagboek::Boekstuknr_Lezen(tekst))
        return Dagboek::Is_Onjuist(b_.txtFactuurnr, Tekst_Factuurnr);
    return true;
}

bool Kasvelden::Controleer_Relatie(int index)
{
    return velden_->Controleer_Relatie(index);
}

void Kasvelden::Kiezen_Factuur()
{
    // Both relations must pass their own checks before open invoices are listed.
    if (!Controleer_Relatie(0) || !Controleer_Relatie(1))
        return;
    const QString debiteur = b_.cboRelatie[0]->Tekst();
    const QString crediteur = b_.cboRelatie[1]->Tekst();
    const auto melding = [this](const QString& tekst) {
        Melding::Toon(tekst, Melding::Stijl::Informatie, Melding::Knoppen::OK, Init::Programma_Titel, b_.formulier);
    };
    // Both relations above 0, or both empty, is refused with a message.
    if (!debiteur.isEmpty() && !crediteur.isEmpty() && telt(debiteur) && telt(crediteur)) {
        melding(QStringLiteral("Debiteur en Crediteur mogen niet beiden worden ingevuld!"));
        return;
    }
    if (debiteur.isEmpty() && crediteur.isEmpty()) {
        melding(QStringLiteral("Debiteur of Crediteur moet worden ingevuld!"));
        return;
    }
    // Each filled relation fills the open invoices under key "F0" for its own index, using the
    // number read by nummer.
    const QString sleutel = QStringLiteral("F0");
    if (!debiteur.isEmpty())
        Kop::Vullen_Openstaande_Facturen(b_.formulier, sleutel, 0, nummer(debiteur));
    if (!crediteur.isEmpty())
        Kop::Vullen_Openstaande_Facturen(b_.formulier, sleutel, 1, nummer(crediteur));
}

std::optional<Journaalregel> Kasvelden::Te_Schrijven_Regel()
{
    Journaalregel regel = Waarden();
    // These four stay empty when their text can't be read; if any is empty, Controleer_Regel runs
    // to show why and nothing is returned to write.
    if (!regel.Boekstuknr || !regel.Datum || !regel.Grootboekrekening || !regel.BTWCode) {
        Controleer_Regel();
        return std::nullopt;
    }
    return regel;
}

Journaalregel Kasvelden::Waarden() const
{
    // A value that cannot be read stays empty (NULL): the forms send such a
    // line back through the check rather than into the journal.
    Journaalregel r;
    // Number, date, ledger account and VAT code are read as optional values, with the ledger
    // account and VAT code read as whole numbers through Boekstuknr_Lezen.
    r.Boekstuknr = Dagboek::Boekstuknr_Lezen(b_.txtBoekstuknr->text());
    r.Datum = Locale::Datum_Lezen(b_.txtDatum->text());
    // Amounts, relations and the invoice number read as 0 when unreadable, through bedrag and
    // nummer, so only the four fields above can stay empty.
    r.BedragInclBTW = bedrag(b_.txtBedraginclBTW->text());
    r.BedragInclBTWUitgave = bedrag(b_.txtUitgaveInclBTW->text());
    r.Omschrijving = b_.cboOmschrijving->Tekst();
    r.Grootboekrekening = Dagboek::Boekstuknr_Lezen(b_.cboGrootboekrekening->Tekst());
    r.BTWCode = Dagboek::Boekstuknr_Lezen(b_.cboBTWCode->Tekst());
    r.BTWBedrag = bedrag(b_.txtBTWBedrag->text());
    r.NummerDeb = nummer(b_.cboRelatie[0]->Tekst());
    r.NummerCred = nummer(b_.cboRelatie[1]->Tekst());
    r.Factuurnr = nummer(b_.txtFactuurnr->text());
    return r;
}
