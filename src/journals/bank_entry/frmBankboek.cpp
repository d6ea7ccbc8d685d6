#include "journals/bank_entry/frmBankboek.h"

#include "journals/common/Bewerkingskop.h"
#include "journals/common/BTWBerekening.h"
#include "journals/common/Factuurvelden.h"
#include "journals/common/Invoer.h"
#include "journals/common/Nummering.h"

#include "core/Algemeen.h"
#include "core/Grootboek.h"
#include "core/Init.h"
#include "core/Teksten.h"
#include "platform/Grid.h"
#include "platform/Locale.h"
#include "platform/Melding.h"
#include "platform/Twips.h"
#include "platform/Vensters.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Knoppen.h"
#include "platform/controls/Tekstvak.h"
#include "platform/controls/Toetsen.h"
#include "shell/Opdrachten.h"
#include "shell/Opzoeken.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QSqlRecord>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Registration runs during static initialisation, so Vensters can create this form by the name
// "frmBankboek" through the factory lambda; the bool exists only to make that call happen.
const bool geregistreerd = Vensters::Registreren(QStringLiteral("frmBankboek"), [] { return new frmBankboek; });

// Builds a "..." picker button beside a lookup field; it takes no focus, so Tab and the Enter walk
// pass it by, and its width is 220 twips turned into pixels.
Opdrachtknop* kiesknop(const QString& naam, QWidget* ouder)
{
    auto* knop = new Opdrachtknop(QStringLiteral("..."), ouder);
    knop->setObjectName(naam);
    knop->setFocusPolicy(Qt::NoFocus);
    knop->setFixedWidth(Twips::Naar_Pixels(220));
    return knop;
}

// Makes the per-row object names, for example genummerd("cboBTWCode", 1) gives "cboBTWCode_1", so
// each widget of each row gets a name of its own.
QString genummerd(const char* naam, int i)
{
    return QLatin1String(naam) + QLatin1Char('_') + QString::number(i);
}

// Asks a Yes/No question under the program title; the result is true only for the Yes answer,
// every other answer counts as No.
bool vraag(const QString& tekst, QWidget* eigenaar)
{
    return Melding::Toon(tekst, Melding::Stijl::Geen, Melding::Knoppen::JaNee, Init::Programma_Titel, eigenaar) ==
           Melding::Antwoord::Ja;
}

}  // namespace

// The widgets are built first, because the lookups made below attach to cboRelatie and the row
// fields that opbouwen creates.
frmBankboek::frmBankboek() : Formulier(Weergave::Kind)
{
    setObjectName(QStringLiteral("frmBankboek"));
    opbouwen();

    // Index 0 is the debtor and index 1 the creditor: the parameter lambda binds Init::Klantnr and
    // the index to the two leading placeholders of all three queries, so the index doubles as the
    // Rol value.
    for (int index = 0; index < 2; ++index) {
        relatie_[index] = new Vooruitzienveld(
            cboRelatie[index], stand_, index == 1 ? Teksten::Tekst_Crediteur : Teksten::Tekst_Debiteur,
            {QStringLiteral("SELECT RelatieId, Nummer FROM tblRelatie WHERE Klantnr = ? AND Rol = ? "
                            "ORDER BY Nummer, RelatieId"),
             QStringLiteral("SELECT RelatieId, Nummer, Naam FROM tblRelatie WHERE Klantnr = ? AND Rol = ? "
                            "AND CAST(Nummer AS TEXT) LIKE ? ESCAPE '\\' ORDER BY Nummer, RelatieId LIMIT 1"),
             QStringLiteral("SELECT RelatieId FROM tblRelatie WHERE Klantnr = ? AND Rol = ? AND Nummer = ? LIMIT 2"),
             [index] { return QVariantList{Init::Klantnr, index}; }, true});
        // The 2 matches the position of Naam in the column list of the prefix query above.
        relatie_[index]->Naam_Tonen(txtRelatie[index], 2);
        relatie_[index]->Daarna = [this, index](bool wijziging) {
            // Writes made while the screen is being filled (vullen_ raised) do not count as user
            // changes.
            if (!vullen_)
                Gewijzigd_ = true;
            if (!wijziging)
                return;
            // Typing a relation steers row 0 to its control account, and
            // emptying the relation empties that account again.
            const QString controle = QString::number(index == 0 ? Bankboek::Tegenrekening_Debiteuren()
                                                                : Bankboek::Tegenrekening_Crediteuren());
            // Example: typing a debtor while row 0 holds another account puts the debtors' control
            // account in row 0; clearing the debtor while row 0 already shows that control account
            // empties row 0 again.
            Keuzelijst* rekening = rijen[0].cboGrootboekrekening;
            if (rekening->Tekst() != controle)
                rekening->Zet_Tekst(controle);
            else if (cboRelatie[index]->Tekst().isEmpty())
                rekening->Zet_Tekst(QString());
        };
        // Leaving a filled relation field proposes its control account in each empty account
        // field, row 0 only or every row while the line is split, and Markeren shows each proposal
        // bold red.
        connect(cboRelatie[index], &Keuzelijst::LostFocus, this, [this, index] {
            if (cboRelatie[index]->Tekst().trimmed().isEmpty())
                return;
            const QString controle = QString::number(index == 0 ? Bankboek::Tegenrekening_Debiteuren()
                                                                : Bankboek::Tegenrekening_Crediteuren());
            for (int i = 0; i <= (Meerdere_Regels_ ? Bankboek::Aantal_Rijen - 1 : 0); ++i) {
                if (!rijen[i].cboGrootboekrekening->Tekst().trimmed().isEmpty())
                    continue;
                rijen[i].cboGrootboekrekening->Zet_Tekst(controle);
                Markeren(rijen[i].cboGrootboekrekening, true);
            }
        });
        // The relation list is handed the index as text, "0" for the debtor and "1" for the
        // creditor.
        connect(cmdRelatie[index], &Opdrachtknop::Click, this,
                [this, index] { Relatie::Vullen_Relaties(this, QString::number(index)); });
        // Enter checks only this relation; on a finding the focus goes where Tonen_Bevinding puts
        // it, otherwise from debtor to creditor and from creditor to row 0's invoice number.
        connect(cboRelatie[index], &Keuzelijst::KeyDown, this, [this, index](int& KeyCode, int Shift) {
            if (!Toets::Is_Enter(KeyCode, Shift))
                return;
            Bankboek::Boeking b = Boeking();
            if (const auto u = Bankboek::Controleer_Relatie(b, index)) {
                Tonen_Bevinding(*u);
                return;
            }
            (index == 0 ? static_cast<QWidget*>(cboRelatie[1]) : rijen[0].txtFactuurnr)->setFocus();
        });
    }
    // Each row is wired after all widgets exist, since its handlers reach other rows and the
    // shared date field.
    for (int i = 0; i < Bankboek::Aantal_Rijen; ++i)
        rijKoppelen(i);

    // Any edit of these header fields marks the form changed unless the code itself is filling it.
    for (Tekstvak* veld : {txtDatum, txtBoekstuknr, txtOmschrijving})
        connect(veld, &Tekstvak::Change, this, [this] {
            if (!vullen_)
                Gewijzigd_ = true;
        });
    // Only digits and Backspace reach the statement number; every other key is set to 0 before the
    // field handles it.
    connect(txtBoekstuknr, &Tekstvak::KeyPress, this, [](int& KeyAscii) {
        if (!(KeyAscii >= '0' && KeyAscii <= '9') && KeyAscii != Toets::Backspace)
            KeyAscii = 0;
    });
    // Controleer_Datum may rewrite b.Datum, and that text is written back before any finding is
    // shown, so a rewritten date shows even when the check fails.
    connect(txtDatum, &Tekstvak::KeyDown, this, [this](int& KeyCode, int Shift) {
        if (!Toets::Is_Enter(KeyCode, Shift))
            return;
        Bankboek::Boeking b = Boeking();
        const auto u = Bankboek::Controleer_Datum(b);
        txtDatum->setText(b.Datum);
        if (u)
            Tonen_Bevinding(*u);
        else
            txtBoekstuknr->setFocus();
    });
    // The statement number must pass its check before the focus moves on to the description.
    connect(txtBoekstuknr, &Tekstvak::KeyDown, this, [this](int& KeyCode, int Shift) {
        if (!Toets::Is_Enter(KeyCode, Shift))
            return;
        if (const auto u = Bankboek::Controleer_Boekstuknr(Boeking()))
            Tonen_Bevinding(*u);
        else
            txtOmschrijving->setFocus();
    });
    connect(txtOmschrijving, &Tekstvak::KeyDown, this, [this](int& KeyCode, int Shift) {
        if (Toets::Is_Enter(KeyCode, Shift))
            cboRelatie[0]->setFocus();
    });
    // The description is one line: the caret goes to its end, and a text
    // pasted with line breaks loses them (the parts joined) on leaving.
    connect(txtOmschrijving, &Tekstvak::GotFocus, this, [this] {
        txtOmschrijving->deselect();
        txtOmschrijving->setCursorPosition(int(txtOmschrijving->text().size()));
    });
    // The text is set only when a line break was removed, so leaving an untouched description
    // raises no Change and does not mark the form changed.
    connect(txtOmschrijving, &Tekstvak::LostFocus, this, [this] {
        QString tekst = txtOmschrijving->text();
        tekst.remove(QLatin1Char('\n'));
        tekst.remove(QLatin1Char('\r'));
        if (tekst != txtOmschrijving->text())
            txtOmschrijving->setText(tekst);
    });
    // Starting with the split rows hidden also gives the window its first size, through
    // Tonen_Regels.
    connect(cmdMultiRegel, &Opdrachtknop::Click, this, &frmBankboek::Splitsen);
    connect(Toolbar1, &Werkbalk::Knop_Geklikt, this, &frmBankboek::Knop_Geklikt);
    Tonen_Regels(false);
}

// Grid layout: rows 0 to 2 hold the header fields, rows 3 and 4 the debtor and creditor, row 5 the
// column captions with the split button in column 11, and rows 6 onward one booking row each, with
// 11 widgets in columns 0 to 10.
void frmBankboek::opbouwen()
{
    using namespace Teksten;
    auto* indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->setSpacing(0);

    // The function keys named in these captions are handled by Form_KeyDown, the toolbar clicks by
    // Knop_Geklikt.
    Dagboek::Bewerkingskop_Maken(this, indeling,
                                 {QStringLiteral("Opslaan en Sluiten (F5)"), QStringLiteral("Opslaan en Nieuw (F6)"),
                                  QStringLiteral("Annuleren (F12)"), QStringLiteral("Vorige (F8)"),
                                  QStringLiteral("Volgende (F9)")},
                                 12, Toolbar1, lblKop);

    auto* vlak = new QWidget(this);
    auto* raster = new QGridLayout(vlak);
    raster->setContentsMargins(8, 4, 8, 8);
    raster->setHorizontalSpacing(4);
    txtDatum = new Tekstvak(QStringLiteral("txtDatum"), vlak);
    txtDatum->setMaxLength(10);
    txtBoekstuknr = new Tekstvak(QStringLiteral("txtBoekstuknr"), vlak);
    txtOmschrijving = new Tekstvak(QStringLiteral("txtOmschrijving"), vlak);
    // A label's "&" letter takes the user to its field (Alt and the letter),
    // so every label has the field it names as its buddy.
    const auto label = [&](const QString& tekst, int r, int k, QWidget* veld) {
        auto* bijschrift = new QLabel(tekst, vlak);
        bijschrift->setBuddy(veld);
        raster->addWidget(bijschrift, r, k);
    };
    label(QStringLiteral("Datu&m Afschrift"), 0, 0, txtDatum);
    raster->addWidget(txtDatum, 0, 1, 1, 2);
    label(QStringLiteral("&Afschriftnummer"), 1, 0, txtBoekstuknr);
    raster->addWidget(txtBoekstuknr, 1, 1, 1, 2);
    label(QStringLiteral("&Omschrijving"), 2, 0, txtOmschrijving);
    raster->addWidget(txtOmschrijving, 2, 1, 1, 9);
    for (int index = 0; index < 2; ++index) {
        cboRelatie[index] = new Keuzelijst(genummerd("cboRelatie", index), vlak);
        cmdRelatie[index] = kiesknop(genummerd("cmdRelatie", index), vlak);
        txtRelatie[index] = new Tekstvak(genummerd("txtRelatie", index), vlak);
        // The relation name is display-only: read-only and out of the focus chain.
        txtRelatie[index]->setReadOnly(true);
        txtRelatie[index]->setFocusPolicy(Qt::NoFocus);
        label(index == 0 ? QStringLiteral("&Debiteurnummer") : QStringLiteral("&Crediteurnummer"), 3 + index, 0,
              cboRelatie[index]);
        raster->addWidget(cboRelatie[index], 3 + index, 1);
        raster->addWidget(cmdRelatie[index], 3 + index, 2);
        raster->addWidget(txtRelatie[index], 3 + index, 3, 1, 4);
    }
    // One caption per row column, in the order of velden below; the empty entries belong to the
    // picker buttons and name boxes, which get no label.
    const char* koppen[] = {"&Factuurnummer", "", "&Ontv. Incl. BTW", "&Uitg. Incl. BTW", "&Grbk", "", "",
                            "&BTW-C",         "", "",                "B&edrag BTW"};
    cmdMultiRegel = new Opdrachtknop(QStringLiteral("+"), vlak);
    cmdMultiRegel->setObjectName(QStringLiteral("cmdMultiRegel"));
    cmdMultiRegel->setFixedWidth(Twips::Naar_Pixels(375));
    raster->addWidget(cmdMultiRegel, 5, 11);
    for (int i = 0; i < Bankboek::Aantal_Rijen; ++i) {
        Rijvelden& r = rijen[i];
        r.txtFactuurnr = new Tekstvak(genummerd("txtFactuurnr", i), vlak);
        r.cmdFactuur = kiesknop(genummerd("cmdFactuur", i), vlak);
        r.txtBedraginclBTW = new Tekstvak(genummerd("txtBedraginclBTW", i), vlak);
        r.txtUitgaveInclBTW = new Tekstvak(genummerd("txtUitgaveInclBTW", i), vlak);
        r.cboGrootboekrekening = new Keuzelijst(genummerd("cboGrootboekrekening", i), vlak);
        r.cmdGrootboek = kiesknop(genummerd("cmdGrootboek", i), vlak);
        r.txtGrootboekrekening = new Tekstvak(genummerd("txtGrootboekrekening", i), vlak);
        r.cboBTWCode = new Keuzelijst(genummerd("cboBTWCode", i), vlak);
        r.cmdBTWCode = kiesknop(genummerd("cmdBTWCode", i), vlak);
        r.txtBTWCode = new Tekstvak(genummerd("txtBTWCode", i), vlak);
        r.txtBTWBedrag = new Tekstvak(genummerd("txtBTWBedrag", i), vlak);
        QWidget* velden[] = {r.txtFactuurnr,         r.cmdFactuur, r.txtBedraginclBTW, r.txtUitgaveInclBTW,
                             r.cboGrootboekrekening, r.cmdGrootboek, r.txtGrootboekrekening, r.cboBTWCode,
                             r.cmdBTWCode,           r.txtBTWCode, r.txtBTWBedrag};
        // Row i goes to grid row 6 + i; the captions with their Alt letters are added once, for
        // row 0, so those letters reach row 0's fields.
        for (int k = 0; k < 11; ++k)
            raster->addWidget(velden[k], 6 + i, k);
        if (i == 0) {
            for (int k = 0; k < 11; ++k)
                if (*koppen[k])
                    label(QLatin1String(koppen[k]), 5, k, velden[k]);
        }
        // The name boxes beside the account and the VAT code are display-only: read-only, without
        // focus and with a button background.
        for (Tekstvak* naast : {r.txtGrootboekrekening, r.txtBTWCode}) {
            naast->setReadOnly(true);
            naast->setFocusPolicy(Qt::NoFocus);
            naast->setBackgroundRole(QPalette::Button);
        }
        for (Tekstvak* b : {r.txtBedraginclBTW, r.txtUitgaveInclBTW, r.txtBTWBedrag})
            b->setAlignment(Qt::AlignRight);
    }
    // Column 6 is the account name box, which takes any spare width; the stretching row below the
    // last booking row keeps the rows at the top.
    raster->setColumnStretch(6, 1);
    raster->setRowStretch(6 + Bankboek::Aantal_Rijen, 1);
    indeling->addWidget(vlak, 1);
}

// Wires row i; the lambdas capture i and look up rijen[i] when they run rather than keeping the
// reference r.
void frmBankboek::rijKoppelen(int i)
{
    Rijvelden& r = rijen[i];
    const auto gewijzigd = [this] {
        if (!vullen_)
            Gewijzigd_ = true;
    };

    r.grootboek = new Vooruitzienveld(
        r.cboGrootboekrekening, stand_, Teksten::Tekst_Grootboekrekening,
        Dagboek::Grootboekrekeningen_Bron());
    r.grootboek->Naam_Tonen(r.txtGrootboekrekening, 3);
    // When the account lookup finds a row, its column 4 sets the row's BTWVerplicht and its column
    // 2, if not null, becomes the VAT code, except while the lookup reloads or the Enter check on
    // the account selects (Controle_Grootboek_), where the user's code is kept.
    r.grootboek->Gevonden = [this, i](const QSqlRecord& rij) {
        Rijvelden& v = rijen[i];
        if (!v.grootboek->Herlaadt() && !Controle_Grootboek_ && !rij.isNull(2))
            v.cboBTWCode->Zet_Tekst(rij.value(2).toString());
        v.BTWVerplicht = rij.value(4).toInt() != 0;
    };
    r.grootboek->Daarna = [gewijzigd](bool) { gewijzigd(); };

    r.btw = new Vooruitzienveld(r.cboBTWCode, stand_, Teksten::Tekst_BTWCode, Dagboek::BTWCodes_Bron());
    r.btw->Naam_Tonen(r.txtBTWCode, 2);
    // The bedragen helper is bound to this row's receipt, expense, VAT code and VAT amount and to
    // the shared date field; the VAT code's Daarna and the amount handlers feed it.
    r.bedragen = {r.txtBedraginclBTW, r.txtUitgaveInclBTW, r.cboBTWCode, txtDatum, r.txtBTWBedrag};
    r.btw->Daarna = [this, i, gewijzigd](bool wijziging) {
        // With both amounts the receipt's VAT stands.
        rijen[i].bedragen.BTW_Van_Code(wijziging);
        gewijzigd();
    };

    // The three amount fields are set up together with Decimaal_Toets_, which Form_KeyDown sets on
    // every key that is not a command key.
    for (Tekstvak* bedrag : {r.txtBedraginclBTW, r.txtUitgaveInclBTW, r.txtBTWBedrag})
        Dagboek::Bedragveld(bedrag, Decimaal_Toets_);
    connect(r.txtFactuurnr, &Tekstvak::KeyPress, this, [](int& KeyAscii) {
        if (!(KeyAscii >= '0' && KeyAscii <= '9') && KeyAscii != Toets::Backspace)
            KeyAscii = 0;
    });
    // The VAT follows the amount being typed.
    connect(r.txtBedraginclBTW, &Tekstvak::Change, this, [this, i, gewijzigd] {
        // The field typed in goes first and the other amount second, so the helper knows which of
        // the two changed.
        rijen[i].bedragen.Bedrag_Gewijzigd(rijen[i].txtBedraginclBTW, rijen[i].txtUitgaveInclBTW);
        gewijzigd();
    });
    connect(r.txtUitgaveInclBTW, &Tekstvak::Change, this, [this, i, gewijzigd] {
        rijen[i].bedragen.Bedrag_Gewijzigd(rijen[i].txtUitgaveInclBTW, rijen[i].txtBedraginclBTW);
        gewijzigd();
    });
    // The invoice number and the VAT amount only mark the form changed.
    for (Tekstvak* veld : {r.txtFactuurnr, r.txtBTWBedrag})
        connect(veld, &Tekstvak::Change, this, gewijzigd);

    // Entering an empty account of a split row while row 0 is on a control
    // account proposes that account.
    if (i > 0)
        connect(r.cboGrootboekrekening, &Keuzelijst::GotFocus, this, [this, i] {
            // A proposal needs an empty account field, a receipt or expense in this row, and row
            // 0's text exactly equal to one of the two control account numbers.
            Rijvelden& v = rijen[i];
            const QString nul = rijen[0].cboGrootboekrekening->Tekst();
            if (!v.cboGrootboekrekening->Tekst().trimmed().isEmpty() ||
                (v.txtBedraginclBTW->text().isEmpty() && v.txtUitgaveInclBTW->text().isEmpty()))
                return;
            if (nul == QString::number(Bankboek::Tegenrekening_Debiteuren()) ||
                nul == QString::number(Bankboek::Tegenrekening_Crediteuren())) {
                v.cboGrootboekrekening->Zet_Tekst(nul);
                Markeren(v.cboGrootboekrekening, true);
            }
        });

    // The list keys name the row, "G" plus the row for the account and "B" plus the row for the
    // VAT code, as in "G2" and "B2".
    connect(r.cmdGrootboek, &Opdrachtknop::Click, this,
            [this, i] { Grootboek::Vullen_Grootboekrekeningen(this, QStringLiteral("G") + QString::number(i)); });
    connect(r.cmdBTWCode, &Opdrachtknop::Click, this,
            [this, i] { BTWcode::Vullen_BTWCodes(this, QStringLiteral("B") + QString::number(i)); });
    connect(r.cmdFactuur, &Opdrachtknop::Click, this, [this, i] { Kiezen_Factuur(i); });

    // The Enter walk through the row: each field's check, then the next
    // field; the last VAT amount saves.
    const auto enter = [this, i](auto* veld, auto controle, QWidget* volgende) {
        // decltype picks KeyDown of Tekstvak or of Keuzelijst, so one helper serves both kinds of
        // field.
        connect(veld, &std::remove_pointer_t<decltype(veld)>::KeyDown, this,
                [this, i, controle, volgende](int& KeyCode, int Shift) {
                    if (!Toets::Is_Enter(KeyCode, Shift))
                        return;
                    // A check that returns false ends the step; the focus stays where
                    // Tonen_Bevinding put it.
                    if (!controle())
                        return;
                    if (volgende) {
                        volgende->setFocus();
                        return;
                    }
                    // On the last field a split line moves to the next row's invoice number,
                    // except from the last row; otherwise the screen is checked and saved, then
                    // the form closes or steps to the next line as Sluiten_Na_Opslaan_ says.
                    if (Meerdere_Regels_ && i < Bankboek::Aantal_Rijen - 1) {
                        rijen[i + 1].txtFactuurnr->setFocus();
                        return;
                    }
                    if (!Controleer_Scherm() || !Opslaan())
                        return;
                    if (Sluiten_Na_Opslaan_)
                        Vensters::Ontladen(this);
                    else
                        Volgende();
                });
    };
    // Turns a row check into a controle that is true when the check finds nothing; a finding is
    // shown and, since Tonen_Bevinding returns false, stops the walk.
    const auto met = [this, i](Bankboek::Uitslag (*check)(const Bankboek::Boeking&, int)) {
        return [this, i, check] {
            const auto u = check(Boeking(), i);
            return !u || Tonen_Bevinding(*u);
        };
    };
    enter(r.txtFactuurnr, met(&Bankboek::Controleer_Factuurnr), r.txtBedraginclBTW);
    enter(r.txtBedraginclBTW,
          [this, i] {
              Rijvelden& v = rijen[i];
              // A negative receipt with no expense (empty or zero) becomes a positive expense: a
              // receipt of -50 is cleared and the expense gets Locale::Bedrag(50). This step never
              // stops the walk.
              const auto o = Locale::Getal_Lezen(v.txtBedraginclBTW->text());
              if ((v.txtUitgaveInclBTW->text().isEmpty() || Locale::Getal_Lezen(v.txtUitgaveInclBTW->text()) == 0.0) &&
                  o && *o < 0) {
                  v.txtUitgaveInclBTW->setText(Locale::Bedrag(-*o));
                  v.txtBedraginclBTW->clear();
              }
              return true;
          },
          r.txtUitgaveInclBTW);
    enter(r.txtUitgaveInclBTW,
          [this, i] {
              // Controleer_BedragInclBTW may rewrite both amounts in b; each is written back only
              // where it differs, and before any finding is shown.
              Bankboek::Boeking b = Boeking();
              const auto u = Bankboek::Controleer_BedragInclBTW(b, i);
              if (rijen[i].txtBedraginclBTW->text() != b.rijen[i].Ontvangst)
                  rijen[i].txtBedraginclBTW->setText(b.rijen[i].Ontvangst);
              if (rijen[i].txtUitgaveInclBTW->text() != b.rijen[i].Uitgave)
                  rijen[i].txtUitgaveInclBTW->setText(b.rijen[i].Uitgave);
              return !u || Tonen_Bevinding(*u);
          },
          r.cboGrootboekrekening);
    enter(r.cboGrootboekrekening,
          [this, i] {
              // Selecting the typed account brings its name, not its VAT
              // code: the row keeps the code the user gave it.
              Controle_Grootboek_ = true;
              // Controle_Grootboek_ is raised only around Exact_Selecteren, the span in which
              // Gevonden must leave the VAT code alone.
              Algemeen::Stap([&] { rijen[i].grootboek->Exact_Selecteren(); }, this);
              Controle_Grootboek_ = false;
              const auto u = Bankboek::Controleer_Grootboekrekening(Boeking(), i);
              return !u || Tonen_Bevinding(*u);
          },
          r.cboBTWCode);
    // The VAT code and then the VAT amount end the walk; the amount has no next field, which leads
    // into the save branch above.
    enter(r.cboBTWCode, met(&Bankboek::Controleer_BTWCode), r.txtBTWBedrag);
    enter(r.txtBTWBedrag, met(&Bankboek::Controleer_BedragBTW), nullptr);
}

// ---- filling -----------------------------------------------------------------------

bool frmBankboek::Openen(int kopId, const QString& systeem, const QString& dagboektype, const Zoekvraag& vraag)
{
    // Another line is asked for while one is loaded: Verlaten may save the changed one, and Cancel
    // returns false with nothing touched; otherwise stepping is reset, Enter on the last field
    // closes again, and the screen counts as empty so it is refilled.
    if (Scherm_Gevuld_ && kopId != geladen_.KopId && geladen_.KopId != 0) {
        if (!Verlaten())
            return false;
        Navigatie_KopId_ = 0;
        Sluiten_Na_Opslaan_ = true;
        Scherm_Gevuld_ = false;
    }
    // Tag and the hidden text fields carry the line id, system and journal type to Scherm_Vullen
    // and the checks; an empty journal type keeps the one set before.
    Zet_Tag(QString::number(kopId));
    Zetten("txtKopId", QString::number(kopId));
    Zetten("txtSysteem", systeem);
    if (!dagboektype.isEmpty())
        Zetten("txtDagboektype", dagboektype);
    // The overview query is kept as a dynamic property, which Sql reads back for stepping and for
    // refreshing the overview.
    setProperty("Sql_Overzicht", QVariant::fromValue(vraag));
    Tonen();
    return true;
}

void frmBankboek::Activeren()
{
    // Handed another line while this one is shown: first the question for
    // the line on screen; Cancel keeps it, also as the line a save writes.
    if (Scherm_Gevuld_ && Tag() != QString::number(geladen_.KopId) && geladen_.KopId != 0) {
        if (!Verlaten()) {
            Zet_Tag(QString::number(geladen_.KopId));
            Zetten("txtKopId", QString::number(geladen_.KopId));
            return;
        }
        Navigatie_KopId_ = 0;
        Sluiten_Na_Opslaan_ = true;
        Scherm_Gevuld_ = false;
    }
    // The screen is loaded only when nothing is on it, so activating the form again keeps the
    // user's edits.
    if (!Scherm_Gevuld_)
        Scherm_Vullen();
}

void frmBankboek::Form_KeyDown(int& KeyCode, int)
{
    // The command keys work from every field, whatever Shift, Ctrl or Alt
    // is held, and are used up there: PageUp and PageDown would otherwise
    // go on to the list box they were pressed in and, after the step, move
    // the next line's account.
    void (frmBankboek::*opdracht)() = nullptr;
    switch (KeyCode) {
    case Toets::F5: opdracht = &frmBankboek::OpslaanSluiten; break;
    case Toets::F6: opdracht = &frmBankboek::OpslaanNieuw; break;
    case Toets::F12: opdracht = &frmBankboek::Annuleren; break;
    case Toets::F8:
    case Toets::PageUp: opdracht = &frmBankboek::Vorige; break;
    case Toets::F9:
    case Toets::PageDown: opdracht = &frmBankboek::Volgende; break;
    default:
        // Any other key only records whether it was the keypad decimal key, so Decimaal_Toets_
        // holds that key for the key just pressed and 0 otherwise.
        Decimaal_Toets_ = KeyCode == Toets::Decimaal ? Toets::Decimaal : 0;
        return;
    }
    // The key is cleared before the command runs, so no field acts on it.
    KeyCode = 0;
    (this->*opdracht)();
}

Zoekvraag frmBankboek::Sql() const
{
    const QVariant vraag = property("Sql_Overzicht");
    // Without the property, or with a value of another type, an empty Zoekvraag is returned.
    return vraag.canConvert<Zoekvraag>() ? vraag.value<Zoekvraag>() : Zoekvraag{};
}

// Bold red marks a proposed value; false gives normal black text again.
void frmBankboek::Markeren(Keuzelijst* lijst, bool aan)
{
    QFont letter = lijst->font();
    letter.setBold(aan);
    lijst->setFont(letter);
    QPalette kleuren = lijst->palette();
    kleuren.setColor(QPalette::Text, aan ? QColor(255, 0, 0) : QColor(0, 0, 0));
    lijst->setPalette(kleuren);
}

void frmBankboek::Scherm_Vullen()
{
    // vullen_ stays up until the whole screen is written, so the handlers that set Gewijzigd_
    // ignore these writes; at the end Gewijzigd_ is set from voorstel alone.
    vullen_ = true;
    Markeren(rijen[0].cboGrootboekrekening, false);
    Markeren(cboRelatie[0], false);
    Markeren(cboRelatie[1], false);
    // Every load starts with one row shown and the split rows hidden.
    Meerdere_Regels_ = false;
    cmdMultiRegel->setText(QStringLiteral("+"));
    Tonen_Regels(false);
    bool voorstel = false;
    bool getal = false;
    // A Tag that is not a number loads nothing and leads to empty fields for a new line.
    const int tag = Tag().toInt(&getal);
    std::optional<Bankboek::Boeking> b;
    if (getal) {
        // The lookups of both relations and of row 0 are refreshed before the line's values are
        // written into them.
        Algemeen::Stap([this] {
            Vernieuwen_Relatie(0);
            Vernieuwen_Relatie(1);
            Vernieuwen_BTWCode(0);
            Vernieuwen_Grootboekrekening(0);
        }, this);
        // Navigatie_KopId_, set by stepping, wins over the Tag; when Laden gives no booking, the
        // fields are set up for a new line.
        Algemeen::Stap([&] { b = Bankboek::Laden(Navigatie_KopId_ != 0 ? Navigatie_KopId_ : tag); }, this);
    }
    if (!b) {
        Velden_Initialiseren();
    } else {
        const Bankboek::Rij& nul = b->rijen[0];
        // Row 0 counts as booked when its account is neither empty nor "0"; only an unbooked line
        // is handed to Voorstellen, before its values reach the screen.
        const bool geboekt = !nul.Grootboekrekening.isEmpty() && nul.Grootboekrekening != QLatin1String("0");
        if (!geboekt)
            Algemeen::Stap([&] { voorstel = Bankboek::Voorstellen(*b); }, this);
        // geladen_ keeps the whole booking, so Boeking() later carries the values not on screen,
        // such as the bank and main account numbers.
        geladen_ = *b;
        Zetten("txtKopId", QString::number(b->KopId));
        Zetten("txtBankrekeningnr", b->Bankrekeningnr);
        Zetten("txtHoofdreknr", b->Hoofdreknr);
        txtDatum->setText(b->Datum);
        txtBoekstuknr->setText(b->Boekstuknr);
        txtOmschrijving->setText(b->Omschrijving);
        // The relations are written before row 0's account, since their Daarna may put a control
        // account in row 0.
        cboRelatie[0]->Zet_Tekst(b->Debiteur);
        cboRelatie[1]->Zet_Tekst(b->Crediteur);
        Rijvelden& r = rijen[0];
        r.txtFactuurnr->setText(nul.Factuurnr);
        r.txtBedraginclBTW->setText(b->rijen[0].Ontvangst);
        r.txtUitgaveInclBTW->setText(b->rijen[0].Uitgave);
        // The account after the relations: the line's own account wins.
        r.cboGrootboekrekening->Zet_Tekst(b->rijen[0].Grootboekrekening);
        r.BTWVerplicht = b->rijen[0].BTWVerplicht;
        // Likewise the VAT code follows the account, whose Gevonden may otherwise set the
        // account's own code.
        r.cboBTWCode->Zet_Tekst(b->rijen[0].BTWCode);
        // After a proposal the stored VAT amount is not copied in.
        if (!voorstel)
            r.txtBTWBedrag->setText(nul.BTWBedrag);
        // Proposed values show bold red; the VAT code of row 0 is only marked here, never
        // unmarked.
        Markeren(r.cboGrootboekrekening, b->rijen[0].Grootboek_Voorgesteld);
        if (b->rijen[0].BTWCode_Voorgesteld)
            Markeren(r.cboBTWCode, true);
        Markeren(cboRelatie[0], b->Debiteur_Voorgesteld);
        Markeren(cboRelatie[1], b->Crediteur_Voorgesteld);
    }
    Scherm_Gevuld_ = true;
    const QString systeem = Veld("txtSysteem");
    setWindowTitle(systeem + QStringLiteral(" - Afschriftnummers"));
    lblKop->setText(systeem + QStringLiteral(" - Afschriftnummer wijzigen"));
    vullen_ = false;
    // A proposed line counts as changed, so leaving it asks whether to save the proposal.
    Gewijzigd_ = voorstel;
    // The texts are selected so that typing replaces them; the focus starts on row 0's account.
    for (Tekstvak* veld : {txtDatum, txtBoekstuknr, rijen[0].txtBedraginclBTW, rijen[0].txtUitgaveInclBTW,
                           rijen[0].txtBTWBedrag})
        veld->selectAll();
    rijen[0].cboGrootboekrekening->setFocus(Qt::OtherFocusReason);
}

void frmBankboek::Velden_Initialiseren()
{
    // A new line starts from an empty booking that keeps only the journal type, with id "0" and
    // bank account "0".
    geladen_ = Bankboek::Boeking{};
    geladen_.Dagboektype = Veld("txtDagboektype");
    Zetten("txtKopId", QStringLiteral("0"));
    Zetten("txtBankrekeningnr", QStringLiteral("0"));
    Algemeen::Stap([this] {
        // The next statement number follows the journal's highest one, or is the first number of
        // the current year when there is none; both helpers get the year and "0001".
        const Dagboek::Journaalregel regel = Dagboek::Hoogste_Boekstuknr(Veld("txtDagboektype"));
        txtBoekstuknr->setText(regel.gevonden ? QString::number(Dagboek::Volgend_Nummer(
                                                    regel.Boekstuknr, Init::Vandaag().year(), QStringLiteral("0001")))
                                              : QString::number(Dagboek::Eerste_Nummer(Init::Vandaag().year(),
                                                                                       QStringLiteral("0001"))));
    }, this);
    txtDatum->clear();
    txtOmschrijving->clear();
    // Only header texts, invoice numbers and amounts are cleared; relations, accounts and VAT
    // codes keep their text.
    for (Rijvelden& r : rijen)
        for (Tekstvak* veld : {r.txtFactuurnr, r.txtBedraginclBTW, r.txtUitgaveInclBTW, r.txtBTWBedrag})
            veld->clear();
}

void frmBankboek::Boekstuknummers_Gewijzigd(const QString& dagboektype)
{
    // Only a loaded, existing line of the renumbered journal type is refreshed.
    if (!Scherm_Gevuld_ || geladen_.KopId == 0 || dagboektype != Veld("txtDagboektype"))
        return;
    std::optional<Journaalregel> regel;
    Algemeen::Stap([&] { regel = Journaal::Lezen(geladen_.KopId); }, this);
    // A line deleted meanwhile is told when it is saved.
    if (!regel || !regel->Boekstuknr)
        return;
    const QString nieuw = QString::number(*regel->Boekstuknr);
    // A number the user typed stays on screen, but geladen_ takes the new number either way, so
    // the typed one still differs from the stored one.
    const bool getypt = txtBoekstuknr->text() != geladen_.Boekstuknr;
    geladen_.Boekstuknr = nieuw;
    if (getypt || txtBoekstuknr->text() == nieuw)
        return;
    // Example: if the whole number was selected, as Scherm_Vullen leaves it, it is selected again
    // after the write.
    const bool gekozen = !txtBoekstuknr->text().isEmpty() && txtBoekstuknr->selectedText() == txtBoekstuknr->text();
    // std::exchange raises vullen_ and keeps its old value, so the write does not mark the form
    // changed and a fill in progress stays marked as one.
    const bool vullen = std::exchange(vullen_, true);
    txtBoekstuknr->setText(nieuw);
    vullen_ = vullen;
    if (gekozen)
        txtBoekstuknr->selectAll();
}

void frmBankboek::Vernieuwen_BTWCode(int index)
{
    rijen[index].btw->Vernieuwen();
}

void frmBankboek::Vernieuwen_Grootboekrekening(int index)
{
    rijen[index].grootboek->Vernieuwen();
}

void frmBankboek::Vernieuwen_Relatie(int index)
{
    // Index 0 refreshes the debtor lookup, 1 the creditor's.
    relatie_[index]->Vernieuwen();
}

// ---- row fields ----------------------------------------------------------------------

void frmBankboek::Splitsen()
{
    // The button shows "-" while split and "+" otherwise; the focus goes to row 1's invoice number
    // on split and back to row 0's VAT amount on join.
    Meerdere_Regels_ = !Meerdere_Regels_;
    cmdMultiRegel->setText(Meerdere_Regels_ ? QStringLiteral("-") : QStringLiteral("+"));
    Tonen_Regels(Meerdere_Regels_);
    (Meerdere_Regels_ ? rijen[1].txtFactuurnr : rijen[0].txtBTWBedrag)->setFocus(Qt::OtherFocusReason);
}

void frmBankboek::Tonen_Regels(bool tonen)
{
    // Row 0 always stays; rows 1 onward show or hide together, and their lookups are refreshed
    // each time they are shown.
    for (int i = 1; i < Bankboek::Aantal_Rijen; ++i) {
        Rijvelden& r = rijen[i];
        for (QWidget* veld : std::initializer_list<QWidget*>{
                 r.txtFactuurnr, r.cmdFactuur, r.txtBedraginclBTW, r.txtUitgaveInclBTW, r.cboGrootboekrekening,
                 r.cmdGrootboek, r.txtGrootboekrekening, r.cboBTWCode, r.cmdBTWCode, r.txtBTWCode, r.txtBTWBedrag})
            veld->setVisible(tonen);
        if (tonen) {
            Algemeen::Stap([&] {
                Vernieuwen_BTWCode(i);
                Vernieuwen_Grootboekrekening(i);
            }, this);
        }
        // A relation on the line proposes its control account in empty rows;
        // with both, the debtors' account.
        for (int index = 0; index < 2; ++index) {
            // These proposals are made when the rows are hidden as well as when they are shown.
            if (cboRelatie[index]->Tekst().trimmed().isEmpty() ||
                !r.cboGrootboekrekening->Tekst().trimmed().isEmpty())
                continue;
            r.cboGrootboekrekening->Zet_Tekst(QString::number(
                index == 0 ? Bankboek::Tegenrekening_Debiteuren() : Bankboek::Tegenrekening_Crediteuren()));
            Markeren(r.cboGrootboekrekening, true);
        }
    }
    // The designed width, with this platform's fonts, leaves the ledger
    // account's name a sliver: the window is as wide as its fields ask.
    const int kader = Rand()->frameGeometry().width() - width();
    Zet_Grootte(std::max(13200, Twips::Van_Pixels(sizeHint().width() + kader)), tonen ? 6405 : 4260);
}

void frmBankboek::Kiezen_Factuur(int i)
{
    // Both relations must pass their check before any invoice list opens.
    Bankboek::Boeking b = Boeking();
    for (int index : {0, 1})
        if (const auto u = Bankboek::Controleer_Relatie(b, index)) {
            Tonen_Bevinding(*u);
            return;
        }
    // Relation numbers are trimmed and read with toInt, so text that is not a number reads as 0.
    const auto nummer = [](const QString& t) { return t.trimmed().toInt(); };
    const auto info = [this](const QString& tekst) {
        Melding::Toon(tekst, Melding::Stijl::Informatie, Melding::Knoppen::OK, Init::Programma_Titel, this);
    };
    if (!b.Debiteur.isEmpty() && !b.Crediteur.isEmpty() && nummer(b.Debiteur) > 0 && nummer(b.Crediteur) > 0)
        return info(QStringLiteral("Debiteur en Crediteur mogen niet beiden worden ingevuld!"));
    if (b.Debiteur.isEmpty() && b.Crediteur.isEmpty())
        return info(QStringLiteral("Debiteur of Crediteur moet worden ingevuld!"));
    // The list key is "F" plus the row; role 0 lists the debtor's open invoices and 1 the
    // creditor's.
    const QString sleutel = QStringLiteral("F") + QString::number(i);
    if (!b.Debiteur.isEmpty())
        Kop::Vullen_Openstaande_Facturen(this, sleutel, 0, nummer(b.Debiteur));
    if (!b.Crediteur.isEmpty())
        Kop::Vullen_Openstaande_Facturen(this, sleutel, 1, nummer(b.Crediteur));
}

// ---- checks ------------------------------------------------------------------------------

Bankboek::Boeking frmBankboek::Boeking() const
{
    // Starts from geladen_ so values not shown on this form carry over, then takes every screen
    // value, including the rows hidden while the line is not split.
    Bankboek::Boeking b = geladen_;
    b.KopId = geladen_.KopId;
    b.Dagboektype = Veld("txtDagboektype");
    b.Datum = txtDatum->text();
    b.Boekstuknr = txtBoekstuknr->text();
    b.Omschrijving = txtOmschrijving->text();
    b.Debiteur = cboRelatie[0]->Tekst();
    b.Crediteur = cboRelatie[1]->Tekst();
    b.Meerdere_Regels = Meerdere_Regels_;
    for (int i = 0; i < Bankboek::Aantal_Rijen; ++i) {
        const Rijvelden& v = rijen[i];
        Bankboek::Rij& r = b.rijen[i];
        r.Factuurnr = v.txtFactuurnr->text();
        r.Ontvangst = v.txtBedraginclBTW->text();
        r.Uitgave = v.txtUitgaveInclBTW->text();
        r.Grootboekrekening = v.cboGrootboekrekening->Tekst();
        r.BTWCode = v.cboBTWCode->Tekst();
        r.BTWBedrag = v.txtBTWBedrag->text();
        r.BTWVerplicht = v.BTWVerplicht;
    }
    return b;
}

QWidget* frmBankboek::Veld_Van(Bankboek::Veld veld, int rij) const
{
    using V = Bankboek::Veld;
    // rijen[rij] is taken before the switch, so rij must be a valid row even for header fields;
    // Geen gives nullptr, and then no focus moves.
    const Rijvelden& r = rijen[rij];
    switch (veld) {
    case V::Boekstuknr: return txtBoekstuknr;
    case V::Datum: return txtDatum;
    case V::Debiteur: return cboRelatie[0];
    case V::Crediteur: return cboRelatie[1];
    case V::Factuurnr: return r.txtFactuurnr;
    case V::Ontvangst: return r.txtBedraginclBTW;
    case V::Uitgave: return r.txtUitgaveInclBTW;
    case V::Grootboekrekening: return r.cboGrootboekrekening;
    case V::BTWCode: return r.cboBTWCode;
    case V::BTWBedrag: return r.txtBTWBedrag;
    case V::Geen: break;
    }
    return nullptr;
}

// Shows what a check found (or offers to add the missing record) and puts
// the focus on the field; always false, so a check ends with it.
bool frmBankboek::Tonen_Bevinding(const Bankboek::Bevinding& bevinding)
{
    using S = Bankboek::Soort;
    QWidget* veld = Veld_Van(bevinding.veld, bevinding.rij);
    switch (bevinding.soort) {
    case S::Informatie:
        Melding::Toon(bevinding.melding, Melding::Stijl::Informatie, Melding::Knoppen::OK, Init::Programma_Titel, this);
        break;
    case S::Nieuwe_Relatie: {
        // Yes opens a new relation with the typed number for role index; the lookup is then
        // refreshed while keeping the typed text.
        const int index = bevinding.veld == Bankboek::Veld::Crediteur ? 1 : 0;
        if (vraag(bevinding.melding, this)) {
            Opdrachten::Nieuwe_Relatie(index, cboRelatie[index]->Tekst());
            // The number stays as typed; what else the line holds stays too.
            Algemeen::Stap([&] { relatie_[index]->Vernieuwen_Behouden(); }, this);
        }
        break;
    }
    case S::Nieuwe_Grootboekrekening: {
        if (!vraag(bevinding.melding, this))
            break;
        const QString tekst = rijen[bevinding.rij].cboGrootboekrekening->Tekst();
        // The list form gets Tag "0" and the typed account number before it is shown.
        if (QWidget* lijst = Algemeen::Nieuw_Venster_Laden(QStringLiteral("frmLijst"), this)) {
            Vensters::Zetten(lijst, "Tag", QStringLiteral("0"));
            Vensters::Zetten(lijst, "txtWaardeNum", tekst);
            Vensters::Zetten(lijst, "txtSysteem", Teksten::Tekst_Grootboekrekening);
            if (auto* formulier = qobject_cast<Formulier*>(lijst))
                formulier->Tonen();
            else
                lijst->show();
        }
        // The account and the VAT code stay as the user gave them.
        Algemeen::Stap([&] {
            rijen[bevinding.rij].btw->Vernieuwen_Behouden();
            rijen[bevinding.rij].grootboek->Vernieuwen_Behouden();
        }, this);
        break;
    }
    case S::Nieuwe_BTWCode: {
        if (!vraag(bevinding.melding, this))
            break;
        const QString tekst = rijen[bevinding.rij].cboBTWCode->Tekst();
        // QPointer turns null if the dialog deletes itself while shown modally, so the form is
        // unloaded only if it still exists.
        if (QPointer<QWidget> formulier = Algemeen::Nieuw_Venster_Laden(QStringLiteral("frmBTW"), this)) {
            Vensters::Zetten(formulier, "Tag", QStringLiteral("0"));
            Vensters::Zetten(formulier, "txtSysteem", Teksten::Tekst_BTWCode);
            Vensters::Zetten(formulier, "txtBTWCode", tekst);
            if (auto* dialoog = qobject_cast<Dialoog*>(formulier.data()))
                dialoog->Tonen_Modaal();
            if (formulier)
                Vensters::Ontladen(formulier);
        }
        // After the refresh the typed code is written back, so it shows in the field whether or
        // not it was added.
        Algemeen::Stap([&] { Vernieuwen_BTWCode(bevinding.rij); }, this);
        rijen[bevinding.rij].cboBTWCode->Zet_Tekst(tekst);
        break;
    }
    }
    // The focus moves to the finding's field in every case, also after a message.
    if (veld)
        veld->setFocus(Qt::OtherFocusReason);
    return false;
}

bool frmBankboek::Controleer_Scherm()
{
    Bankboek::Boeking b = Boeking();
    QSet<int> geboekt;
    // The account numbers of the rows in use, up to Laatste_Rij, are gathered; text that is not a
    // number adds 0.
    for (int i = 0; i <= b.Laatste_Rij(); ++i)
        geboekt.insert(b.rijen[i].Grootboekrekening.trimmed().toInt());
    Grootboek::Ontbrekende_Tegenrekeningen_Melden(geboekt, Gemelde_Tegenrekeningen_, this);
    // A typed number that exists once becomes its list entry, as the checks
    // expect of a chosen one.
    Algemeen::Stap([&] {
        for (Vooruitzienveld* veld : relatie_)
            if (!veld->Veld()->Tekst().isEmpty())
                veld->Exact_Selecteren();
    }, this);
    // The check can ask Yes/No questions through the lambda and may rewrite values in b, which are
    // copied back below.
    const Bankboek::Uitslag u = Bankboek::Controleer_Scherm(b, [this](const QString& tekst) { return vraag(tekst, this); });
    // What the check rewrote (an eight-digit date, a moved amount) shows.
    vullen_ = true;
    if (txtDatum->text() != b.Datum)
        txtDatum->setText(b.Datum);
    for (int i = 0; i <= b.Laatste_Rij(); ++i) {
        if (rijen[i].txtBedraginclBTW->text() != b.rijen[i].Ontvangst)
            rijen[i].txtBedraginclBTW->setText(b.rijen[i].Ontvangst);
        if (rijen[i].txtUitgaveInclBTW->text() != b.rijen[i].Uitgave)
            rijen[i].txtUitgaveInclBTW->setText(b.rijen[i].Uitgave);
    }
    vullen_ = false;
    if (!u)
        return true;
    // For the invoice-amount finding only the focus moves; no message is shown here.
    if (u->melding == Bankboek::Vraag_Factuurbedrag) {
        if (QWidget* veld = Veld_Van(u->veld, u->rij))
            veld->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return Tonen_Bevinding(*u);
}

// ---- saving ----------------------------------------------------------------------------

bool frmBankboek::Opslaan()
{
    const Bankboek::Boeking b = Boeking();
    const auto melding = [&](const QString& tekst) {
        Melding::Toon(tekst, Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel, this);
    };
    try {
        // A line removed meanwhile and a database error each give a message and leave the screen
        // as it is, with Gewijzigd_ still set.
        if (Bankboek::Opslaan(b).uitkomst == Journaal::Uitkomst::Verdwenen) {
            melding(QStringLiteral("Het Bankafschriftnummer ") + b.Boekstuknr +
                    QStringLiteral(" bestaat niet meer en kan niet worden opgeslagen."));
            return false;
        }
    } catch (const DatabaseFout& fout) {
        melding(QStringLiteral("Het Bankafschriftnummer ") + b.Boekstuknr +
                QStringLiteral(" kan niet worden opgeslagen.\n\n") + fout.melding());
        return false;
    }
    // Only a single-row line offers to book matching entries the same way; a failure there does
    // not undo the save.
    if (!b.Meerdere_Regels)
        Gelijk_Boeken(b);
    Scherm_Gevuld_ = true;
    Gewijzigd_ = false;
    Overzicht_Vernieuwen();
    return true;
}

void frmBankboek::Gelijk_Boeken(const Bankboek::Boeking& b)
{
    try {
        // The candidates depend on the accountant setting; none means no question, otherwise the
        // question names their count and only Yes books them.
        const std::vector<int> kandidaten = Bankboek::Kandidaten(b, Init::Installatie_Instellingen.Accountant());
        if (kandidaten.empty())
            return;
        if (!vraag(Bankboek::Vraag_Gelijk_Boeken(int(kandidaten.size())), this))
            return;
        Bankboek::Gelijk_Boeken(b, kandidaten);
    } catch (const DatabaseFout& fout) {
        Melding::Toon(QStringLiteral("De andere mutaties zijn niet bijgewerkt.\n\n") + fout.melding(),
                      Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel, this);
    }
}

void frmBankboek::Overzicht_Vernieuwen()
{
    // The overview follows the system: "Giroboek" uses frmGiroboekOvz, any other frmBankboekOvz;
    // nothing happens without that window or with its grid hidden.
    const bool giro = Veld("txtSysteem") == QLatin1String("Giroboek");
    const QString naam = giro ? QStringLiteral("frmGiroboekOvz") : QStringLiteral("frmBankboekOvz");
    QWidget* overzicht = Vensters::Zoeken(naam);
    if (!overzicht)
        return;
    auto* grid = overzicht->findChild<Grid*>(QStringLiteral("DBGrid1"));
    if (!grid || grid->isHidden())
        return;
    const Zoekvraag vraag = Sql();
    // Showing only the unbooked lines: the overview's own query first, as
    // the saved line may have left it.
    if (auto* alleenOngeboekt = overzicht->findChild<QAbstractButton*>(QStringLiteral("ChkGrootboek"));
        alleenOngeboekt && alleenOngeboekt->isChecked())
        QMetaObject::invokeMethod(overzicht, "Velden_Initialiseren");
    // The overview's methods are called by name, so they must be invokable through Qt's
    // meta-object system; Vernieuwen gets the query this form was opened with.
    QMetaObject::invokeMethod(overzicht, "Vernieuwen", Q_ARG(Zoekvraag, vraag));
    std::optional<int> positie;
    Algemeen::Stap([&] { positie = Dagboek::Positie_Van(vraag, geladen_.KopId); }, this);
    if (!positie)
        return;
    // The row is kept as a short: a position above 32767, such as 40000, is stored as -1, while
    // the grid itself gets the full position.
    const short rij = *positie <= std::numeric_limits<short>::max() ? short(*positie) : short(-1);
    (giro ? Init::Rij_Giroboek : Init::Rij_Bankboek) = rij;
    grid->Zet_Huidige_Rij(*positie);
    // The grid takes the focus only when it is actually visible.
    if (grid->isVisible())
        grid->setFocus(Qt::OtherFocusReason);
}

// ---- toolbar, stepping and leaving ---------------------------------------------------

void frmBankboek::Knop_Geklikt(const QString& sleutel)
{
    // Each toolbar key runs its command; an unknown key does nothing.
    if (sleutel == QLatin1String("OpslaanSluiten"))
        OpslaanSluiten();
    else if (sleutel == QLatin1String("OpslaanNieuw"))
        OpslaanNieuw();
    else if (sleutel == QLatin1String("Annuleren"))
        Annuleren();
    else if (sleutel == QLatin1String("Vorige"))
        Vorige();
    else if (sleutel == QLatin1String("Volgende"))
        Volgende();
}

void frmBankboek::OpslaanSluiten()
{
    // Closing follows only a passed check and a successful save; Gewijzigd_ is cleared so that
    // closing asks nothing more.
    if (Controleer_Scherm() && Opslaan()) {
        Gewijzigd_ = false;
        Vensters::Ontladen(this);
    }
}

// Saves and shows the line the form was opened on again (an empty new line
// when it was opened for one).
void frmBankboek::OpslaanNieuw()
{
    if (!Controleer_Scherm() || !Opslaan())
        return;
    // Clearing Scherm_Gevuld_ and Navigatie_KopId_ makes Scherm_Vullen load from the Tag again, as
    // when the form was opened.
    Scherm_Gevuld_ = false;
    Navigatie_KopId_ = 0;
    Velden_Initialiseren();
    Scherm_Vullen();
}

void frmBankboek::Annuleren()
{
    // Unloads the form with no check or save done here.
    Vensters::Ontladen(this);
}

bool frmBankboek::Verlaten(const QString& nummerwoord)
{
    if (!Gewijzigd_)
        return true;
    // The question names the statement number on screen, with nummerwoord for the kind of number;
    // Yes passes only when both the check and the save succeed.
    const QString vraagtekst = QStringLiteral("Het ") + nummerwoord + QLatin1Char(' ') + txtBoekstuknr->text() +
                               QStringLiteral(" is gewijzigd.\r\nWilt u de wijzigingen opslaan?");
    switch (Melding::Toon(vraagtekst, Melding::Stijl::Informatie, Melding::Knoppen::JaNeeAnnuleren,
                          Init::Programma_Titel, this)) {
    case Melding::Antwoord::Ja: return Controleer_Scherm() && Opslaan();
    // The changes stay marked: a form that the program does not close after
    // all (No to leaving it) asks again.
    case Melding::Antwoord::Nee: return true;
    // Cancel, or any other answer, keeps the user on this line.
    default: return false;
    }
}

bool frmBankboek::Mag_Sluiten()
{
    // Closing asks the same question as leaving a line, with the default word for the number.
    return Verlaten();
}

void frmBankboek::Vorige()
{
    Stappen(-1);
}

void frmBankboek::Volgende()
{
    Stappen(1);
}

void frmBankboek::Stappen(int richting)
{
    // Once the user has stepped, also when he then cancels the question,
    // Enter on the last VAT amount moves on instead of closing.
    Sluiten_Na_Opslaan_ = false;
    // A forward step asks about the "Afschriftnummer", a backward one about the
    // "Bankafschriftnummer".
    if (!Verlaten(richting > 0 ? QStringLiteral("Afschriftnummer") : QStringLiteral("Bankafschriftnummer")))
        return;
    // Dagboek::Stap looks for the neighbouring line in the overview query, starting from the
    // loaded id; with none the screen stays, otherwise Navigatie_KopId_ makes Scherm_Vullen load
    // it instead of the Tag.
    if (const std::optional<int> kopId = Dagboek::Stap(this, Sql(), geladen_.KopId, richting)) {
        Navigatie_KopId_ = *kopId;
        Scherm_Vullen();
    }
}
