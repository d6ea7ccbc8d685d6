/*
 * Builds and runs the overview of the sales or the purchase journal; the purchase variant is
 * chosen only when the journal type is "I". The window stacks a header, an entry row of eight
 * fields with three picker buttons, a toolbar, an empty-state label and the grid. koppelen hands
 * the relation, description, ledger and VAT-code fields, along with the shared look-ahead state
 * stand_, to a Factuurvelden helper. It also builds a Factuurregel entry row that calls Invoegen
 * once the row is complete. Velden_Initialiseren resets the row, and Nieuwe_Regel reads it back as
 * a Journaalregel. The purchase variant adds the SP box for amounts typed excluding VAT, and this
 * changes the numbering, the total and the stored amount.
 */
#include "journals/sales_purchase/Factuuroverzicht.h"

#include "journals/common/BTWBerekening.h"
#include "shell/Omschrijvingenlijst.h"
#include "journals/common/Invoer.h"
#include "journals/common/Nummering.h"
#include "journals/common/Veldcontrole.h"
#include "journals/sales_purchase/Factuurbewerking.h"
#include "journals/sales_purchase/Factuurregel.h"
#include "journals/common/Factuurvelden.h"

#include "core/Algemeen.h"
#include "core/Init.h"
#include "core/Teksten.h"
#include "core/Utility.h"
#include "data/Journaal.h"
#include "data/Kop.h"
#include "platform/Grid.h"
#include "platform/Locale.h"
#include "platform/Melding.h"
#include "platform/Twips.h"
#include "platform/Vensters.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Knoppen.h"
#include "platform/controls/Tekstvak.h"
#include "shell/Opdrachten.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QSqlRecord>
#include <QStyle>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace {

// Lowercases only the first character, so "Inkoopfactuur" becomes "inkoopfactuur"; an empty word
// is returned unchanged.
QString eersteKlein(const QString& woord)
{
    return woord.isEmpty() ? woord : woord.left(1).toLower() + woord.mid(1);
}

// The design widths of the grids, in twips.
constexpr int Gridbreedte_Verkoop = 13920;
// Omschrijving_Breedte uses these widths while the window is not yet visible and the real grid
// width is not known.
constexpr int Gridbreedte_Inkoop = 15420;

}  // namespace

// opbouwen has to run before koppelen, because koppelen connects the widgets that opbouwen
// creates.
Factuuroverzicht::Factuuroverzicht(const QString& naam, const QString& dagboektype)
    : Dagboekoverzicht(naam, dagboektype), inkoop_(dagboektype == QLatin1String("I"))
{
    opbouwen();
    koppelen();
    if (inkoop_)
        Zet_Grootte(15540, 7260);
    else
        Zet_Grootte(14040, 6420);
}

// ---- the window ----------------------------------------------------------------

void Factuuroverzicht::opbouwen()
{
    auto* indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->setSpacing(0);

    auto* Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedHeight(Twips::Naar_Pixels(495));
    auto* kop = new QHBoxLayout(Picture1);
    kop->setContentsMargins(8, 0, 8, 0);
    // lblKop is added to the header layout straight after Kop_Maken has been given the header
    // widget.
    Kop_Maken(Picture1);
    kop->addWidget(lblKop);
    indeling->addWidget(Picture1);

    auto* Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    // Row 1 of this grid takes the fields and row 2 the total and the read-only descriptions; row
    // 0 is the caption row, as the SP caption placed there shows.
    QGridLayout* rij = Invoerrij_Maken(Picture2);
    txtDatum = new Tekstvak(QStringLiteral("txtDatum"), Picture2);
    txtDatum->setMaxLength(10);
    txtBoekstuknr = new Tekstvak(QStringLiteral("txtBoekstuknr"), Picture2);
    cboRelatie = new Keuzelijst(QStringLiteral("cboRelatie"), Picture2);
    cboOmschrijving = new Keuzelijst(QStringLiteral("cboOmschrijving"), Picture2);
    txtBedraginclBTW = new Tekstvak(QStringLiteral("txtBedraginclBTW"), Picture2);
    cboGrootboekrekening = new Keuzelijst(QStringLiteral("cboGrootboekrekening"), Picture2);
    cboBTWCode = new Keuzelijst(QStringLiteral("cboBTWCode"), Picture2);
    txtBTWBedrag = new Tekstvak(QStringLiteral("txtBTWBedrag"), Picture2);
    const QList<QWidget*> velden = {txtDatum,  txtBoekstuknr,         cboRelatie, cboOmschrijving,
                                    txtBedraginclBTW, cboGrootboekrekening, cboBTWCode, txtBTWBedrag};
    // These widths, in twips, are matched to velden by index, so both lists must keep eight
    // entries in the same order; together they come to 11400.
    const int breedtes[] = {1100, 1100, 1000, 3600, 1500, 1000, 800, 1300};
    // The picker buttons stand right of their fields.
    cmdRelatie = Dagboek::Kiesknop(QStringLiteral("cmdRelatie"), Picture2);
    cmdGrootboek = Dagboek::Kiesknop(QStringLiteral("cmdGrootboek"), Picture2);
    cmdBTWCode = Dagboek::Kiesknop(inkoop_ ? QStringLiteral("cmdBTWCode") : QStringLiteral("Command1"), Picture2);
    for (int i = 0; i < velden.size(); ++i) {
        velden[i]->setMinimumWidth(Twips::Naar_Pixels(breedtes[i]));
        // A field is matched to its picker button by identity; the three fields with a button
        // share their grid cell with it through Met_Knop, and the other five go into the cell
        // alone.
        Opdrachtknop* knop = velden[i] == cboRelatie ? cmdRelatie
                             : velden[i] == cboGrootboekrekening ? cmdGrootboek
                             : velden[i] == cboBTWCode ? cmdBTWCode
                                                       : nullptr;
        if (!knop) {
            rij->addWidget(velden[i], 1, i);
            continue;
        }
        rij->addLayout(Met_Knop(velden[i], knop), 1, i);
    }
    for (QLineEdit* bedrag : {static_cast<QLineEdit*>(txtBedraginclBTW), static_cast<QLineEdit*>(txtBTWBedrag)})
        bedrag->setAlignment(Qt::AlignRight);
    // Only the description column stretches when the window widens.
    rij->setColumnStretch(3, 1);

    lblSaldo_Row = new QLabel(Picture2);
    lblSaldo_Row->setObjectName(QStringLiteral("lblSaldo_Row"));
    QFont saldo(QStringLiteral("Arial"));
    saldo.setPointSize(9);
    saldo.setBold(true);
    lblSaldo_Row->setFont(saldo);
    // The invoice total spans columns 0 to 3, under the date, number, relation and description
    // fields.
    rij->addWidget(lblSaldo_Row, 2, 0, 1, 4);
    txtGrootboekrekening = new Tekstvak(QStringLiteral("txtGrootboekrekening"), Picture2);
    txtBTWCode = new Tekstvak(QStringLiteral("txtBTWCode"), Picture2);
    for (Tekstvak* omschrijving : {txtGrootboekrekening, txtBTWCode}) {
        // Descriptions to read, not fields of the line.
        omschrijving->setReadOnly(true);
        omschrijving->setFocusPolicy(Qt::NoFocus);
    }
    // The ledger description spans columns 4–5 and the VAT-code description columns 6–7, under the
    // amount/ledger and VAT-code/VAT-amount fields.
    rij->addWidget(txtGrootboekrekening, 2, 4, 1, 2);
    rij->addWidget(txtBTWCode, 2, 6, 1, 2);
    // The box is never shown, but Factuurvelden receives it and Velden_Initialiseren resets it on
    // the sales side, so it carries state and not input.
    chkBTWVerplicht = new Vinkvak(QString(), Picture2);
    chkBTWVerplicht->setObjectName(QStringLiteral("chkBTWVerplicht"));
    chkBTWVerplicht->hide();
    // Only the purchase window gets chkSP; Exclusief and koppelen test chkSP for null, so on the
    // sales side it has to stay unset.
    if (inkoop_) {
        auto* Label = new QLabel(QStringLiteral("SP"), Picture2);
        Label->setObjectName(QStringLiteral("Label8"));
        rij->addWidget(Label, 0, 8);
        chkSP = new Vinkvak(QString(), Picture2);
        chkSP->setObjectName(QStringLiteral("chkSP"));
        rij->addWidget(chkSP, 1, 8);
    }
    indeling->addWidget(Picture2);

    Werkbalk_Maken(false);
    indeling->addWidget(Toolbar1);

    lblLeeg = new QLabel(this);
    Leeglabel_Inrichten(lblLeeg, 85);
    lblLeeg->setWordWrap(true);
    indeling->addWidget(lblLeeg, 1);

    Grid_Maken();
    QPalette kleuren = DBGrid1->palette();
    // The tooltip's background, rows divided by light grey lines (the
    // styles draw a table's grid in the palette's Mid colour).
    kleuren.setColor(QPalette::Base, QToolTip::palette().color(QPalette::ToolTipBase));
    kleuren.setColor(QPalette::Mid, QColor(Qt::lightGray));
    DBGrid1->setPalette(kleuren);
    indeling->addWidget(DBGrid1, 1);
}

void Factuuroverzicht::koppelen()
{
    // ---- the look-ahead fields ----
    velden_ = new Factuurvelden({this, cboRelatie, cboOmschrijving, cboGrootboekrekening, txtGrootboekrekening,
                                 chkBTWVerplicht, cboBTWCode, txtBTWCode},
                                stand_, inkoop_, false);
    // Lets the helper set off this window's VAT recalculation, and passes on its flag as the caret
    // argument.
    velden_->Herberekenen = [this](bool wijziging) { BTW_Herberekenen(wijziging); };
    connect(cmdRelatie, &Opdrachtknop::Click, velden_, [this] { velden_->Kiezen_Relatie(); });
    connect(cmdGrootboek, &Opdrachtknop::Click, velden_, &Factuurvelden::Kiezen_Grootboekrekening);
    connect(cmdBTWCode, &Opdrachtknop::Click, velden_, &Factuurvelden::Kiezen_BTWCode);

    // ---- the other fields ----
    connect(txtBoekstuknr, &Tekstvak::Change, this, [this] { Saldo_Zetten(); });
    if (inkoop_) {
        // Purchase invoice numbers accept digits only: a key code from 1 to 0x7FFF, which fits a
        // short, goes through Alleen_Cijfers, and every other code becomes 0.
        connect(txtBoekstuknr, &Tekstvak::KeyPress, this, [](int& KeyAscii) {
            KeyAscii = KeyAscii > 0 && KeyAscii <= 0x7FFF ? Utility::Alleen_Cijfers(short(KeyAscii)) : 0;
        });
    }
    Dagboek::Bedragveld(txtBedraginclBTW, Toetscode_Decimaal_);
    Dagboek::Bedragveld(txtBTWBedrag, Toetscode_Decimaal_);
    // A new amount first recalculates the VAT, with the caret flag set, and then redraws the
    // total, which reads the amount.
    connect(txtBedraginclBTW, &Tekstvak::Change, this, [this] {
        BTW_Herberekenen(true);
        Saldo_Zetten();
    });
    // Only the purchase window redraws on a VAT change, because Saldo_Zetten adds the VAT amount
    // only when Exclusief holds.
    if (inkoop_)
        connect(txtBTWBedrag, &Tekstvak::Change, this, [this] { Saldo_Zetten(); });
    connect(cboOmschrijving, &Keuzelijst::GotFocus, this, [this] {
        // Typing replaces the description (often the relation's name).
        cboOmschrijving->Zet_SelStart(0);
        cboOmschrijving->Zet_SelLength(int(cboOmschrijving->Tekst().trimmed().size()));
    });
    if (chkSP) {
        connect(chkSP, &Vinkvak::Click, this, [this] {
            // Checking SP relabels the amount as excluding VAT and moves to the end of the date
            // field. Unchecking restores the caption and initialises the whole row again, so
            // numbering falls back to the next invoice.
            if (chkSP->Value() == 1) {
                lblfields[4]->setText(Teksten::Tekst_Bedrag_Excl_BTW);
                txtDatum->setCursorPosition(int(txtDatum->text().size()));
                txtDatum->setFocus(Qt::OtherFocusReason);
            } else {
                lblfields[4]->setText(Teksten::Tekst_Bedrag_Incl_BTW);
                Velden_Initialiseren();
            }
        });
    }

    // ---- the entry row: Enter moves on in this order ----
    regel_ = Factuurregel_Maken(this);
    // Completing the entry row inserts it.
    regel_->Voltooien([this] { Invoegen(); });
    // On the purchase side, tabbing moves from the VAT amount on to the SP box.
    if (chkSP)
        setTabOrder(txtBTWBedrag, chkSP);

    // ---- grid and toolbar ----
    Koppelen();
}

// Returns a reference to a row remembered for each journal, so callers can both read and reset it;
// -1 means no row is remembered.
short& Factuuroverzicht::Rij() const
{
    return inkoop_ ? Init::Rij_Inkoopboek : Init::Rij_Verkoopboek;
}

// ---- the refresh ----------------------------------------------------------------

void Factuuroverzicht::Na_Vernieuwen()
{
    // Jumps back to the remembered row, and takes focus only when the grid is shown and the window
    // is not minimised.
    const auto rijTerug = [this] {
        if (Rij() < 0)
            return;
        DBGrid1->Zet_Huidige_Rij(Rij());
        if (DBGrid1->isVisible() && !window()->isMinimized())
            DBGrid1->setFocus(Qt::OtherFocusReason);
    };
    // The purchase window sets the row before the total, and the sales window the other way round.
    if (inkoop_) {
        rijTerug();
        Saldo_Zetten();
    } else {
        Saldo_Zetten();
        rijTerug();
    }
}

bool Factuuroverzicht::Vernieuwen_Na_Grootte() const
{
    // The purchase window refreshes on every new size.
    return inkoop_ || Dagboekoverzicht::Vernieuwen_Na_Grootte();
}

void Factuuroverzicht::Kolommen_Indelen()
{
    using Teksten::Tekst_Bedrag_BTW, Teksten::Tekst_Bedrag_Incl_BTW, Teksten::Tekst_BTWCode, Teksten::Tekst_Datum,
        Teksten::Tekst_Fact, Teksten::Tekst_Gr_Boek_Rek, Teksten::Tekst_Omschrijving;
    // The pattern for both amount columns.
    const QString bedrag = QStringLiteral("###,###,##0.00");
    const QString blank = QStringLiteral(" ");
    // The seven fixed widths add up to 8000 twips, which Omschrijving_Breedte counts on. The sales
    // relation caption has no trailing blank.
    DBGrid1->Indelen({
        {QStringLiteral("Boekstuknr"), Tekst_Fact + blank, 1000, {}},
        {QStringLiteral("Datum"), Tekst_Datum + blank, 1000, {}},
        {QStringLiteral("Nummer"), inkoop_ ? Teksten::Tekst_Cred_Nr + blank : Teksten::Tekst_Deb_Nr, 1000, {}},
        {QStringLiteral("BedragInclBTW"), Tekst_Bedrag_Incl_BTW + blank, 1500, bedrag},
        {QStringLiteral("Grootboekrekening"), Tekst_Gr_Boek_Rek + blank, 1000, QStringLiteral("0000")},
        {QStringLiteral("BTWCode"), Tekst_BTWCode + blank, 1000, {}},
        {QStringLiteral("BTWBedrag"), Tekst_Bedrag_BTW + blank, 1500, bedrag},
        {QStringLiteral("Omschrijving"), Tekst_Omschrijving + blank, Omschrijving_Breedte(), {}},
    });
}

// With the window still hidden, sales gets 13920 − 8330 = 5590 and purchase 15420 − 8330 = 7090.
// Once it is shown, the layout is activated first so that the grid width is current; a grid of
// 10000 twips would give 1670, which is raised to the 2000 minimum.
int Factuuroverzicht::Omschrijving_Breedte() const
{
    // Without a width of its own, the description takes what the other
    // columns (8000 twips together) leave of the grid.
    int grid = inkoop_ ? Gridbreedte_Inkoop : Gridbreedte_Verkoop;
    if (isVisible()) {
        if (layout())
            layout()->activate();
        grid = Twips::Van_Pixels(DBGrid1->width());
    }
    const int minimum = inkoop_ ? 2500 : 2000;
    const int breedte = grid - 8330;
    return breedte > minimum ? breedte : minimum;
}

// Shows the stored total of the typed invoice number plus the row being typed, and adds the row's
// VAT only when the amount excludes it. For example, a stored 121.00, with 50 typed excluding VAT
// and 10.50 VAT, gives 181.50. A number that does not parse, or that rounds outside the int range,
// shows 0.
void Factuuroverzicht::Saldo_Zetten()
{
    const QString nummer = txtBoekstuknr->text();
    double totaal = 0;
    const std::optional<double> n = Locale::Getal_Lezen(nummer);
    if (n && std::nearbyint(*n) >= std::numeric_limits<int>::min() &&
        std::nearbyint(*n) <= std::numeric_limits<int>::max()) {
        try {
            totaal = Kop::Totaal_Boekstuk(int(std::nearbyint(*n)), Dagboektype());
        } catch (const DatabaseFout&) {
            // Redrawn at every keystroke, where a box would stop the typing:
            // the total then counts only the row being typed.
            totaal = 0;
        }
        // The typed row counts only when its amount parses; without a readable amount its VAT is
        // left out too.
        if (const std::optional<double> bedrag = Locale::Getal_Lezen(txtBedraginclBTW->text())) {
            totaal += *bedrag;
            if (Exclusief()) {
                if (const std::optional<double> btw = Locale::Getal_Lezen(txtBTWBedrag->text()))
                    totaal += *btw;
            }
        }
    }
    // The number is shown exactly as typed, even when it did not parse.
    lblSaldo_Row->setText(QStringLiteral("Factuurtotaal (incl. btw) ") + nummer + QStringLiteral(": € ") +
                          Locale::Bedrag(totaal));
}

bool Factuuroverzicht::Exclusief() const
{
    // True only on the purchase side with SP checked.
    return chkSP && chkSP->Value() == 1;
}

void Factuuroverzicht::BTW_Herberekenen(bool caret)
{
    Dagboek::BTW_Herberekenen(txtBedraginclBTW, cboBTWCode, txtDatum, txtBTWBedrag, Exclusief(), caret);
}

// ---- header, grid and toolbar ----------------------------------------------------

void Factuuroverzicht::Toevoegen()
{
    // The entry row carries out the addition itself.
    regel_->Toevoegen();
}

// ---- commands --------------------------------------------------------------------

QString Factuuroverzicht::Boek() const
{
    return inkoop_ ? Teksten::Tekst_Inkoopboek : Teksten::Tekst_Verkoopboek;
}

QString Factuuroverzicht::Regelwoord() const
{
    return inkoop_ ? Teksten::Tekst_Inkoopfactuur : Teksten::Tekst_Verkoopfactuur;
}

QString Factuuroverzicht::Regelnaam() const
{
    return eersteKlein(Regelwoord());
}

QString Factuuroverzicht::Bewerkingsvenster() const
{
    // The names of the edit forms that open a line of this journal.
    return inkoop_ ? QStringLiteral("frmInkoopboek") : QStringLiteral("frmVerkoopboek");
}

QString Factuuroverzicht::Bewerkingstype() const
{
    // Uses the journal type that Veld gives for txtDagboektype, and falls back to this window's
    // own type when that is empty.
    return Veld("txtDagboektype").isEmpty() ? Dagboektype() : Veld("txtDagboektype");
}

// ---- the entry row ---------------------------------------------------------------

void Factuuroverzicht::Velden_Initialiseren()
{
    using namespace Teksten;
    // Forgetting the remembered row stops Na_Vernieuwen from jumping back to an old line.
    Nog_Initialiseren_ = false;
    Rij() = -1;
    // The captions follow the field order of opbouwen, one for each of the eight labels.
    const std::array<const QString*, 8> bijschriften = {&Tekst_Datum, &Tekst_Factuurnr,
                                                        inkoop_ ? &Tekst_Cred_Nr : &Tekst_Deb_Nr,
                                                        &Tekst_Omschrijving, &Tekst_Bedrag_Incl_BTW,
                                                        &Tekst_Gr_Bk, &Tekst_BTW_C, &Tekst_Bedrag_BTW};
    for (int i = 0; i < 8; ++i)
        lblfields[i]->setText(*bijschriften[i]);
    // Every column goes back to ascending order, and the overview query is rebuilt for this
    // journal type.
    Sorteer_Aflopend_.fill(false);
    Sql_Overzicht_ = Opdrachten::Dagboek_Zoekvraag(Dagboektype());

    const auto lijsten = [this] {
        Algemeen::Stap([this] { Vernieuwen_Relatie(); }, this);
        Algemeen::Stap([this] { Vernieuwen_Omschrijving(); }, this);
        Algemeen::Stap([this] { Vernieuwen_BTWCode(); }, this);
        Algemeen::Stap([this] { Vernieuwen_Grootboekrekening(); }, this);
    };
    // The purchase row may take the creditor and description of the line it
    // continues: its lists are refilled (and emptied) before that.
    if (inkoop_)
        lijsten();
    // On the sales side the lists are refilled only after the number and date have been set.
    Algemeen::Stap([this] { Nummer_En_Datum(); }, this);
    if (!inkoop_)
        lijsten();

    txtBedraginclBTW->clear();
    txtBTWBedrag->clear();
    // Only the sales row clears relation, description and the hidden box. The purchase row keeps
    // what Nummer_En_Datum may have carried over from the line it continues.
    if (!inkoop_) {
        cboRelatie->Zet_Tekst(QString());
        cboOmschrijving->Zet_Tekst(QString());
        chkBTWVerplicht->Zet_Value(0);
    }
    // The default codes go in after the row has been cleared.
    Standaardcodes_Zetten();
    for (Tekstvak* veld : {txtDatum, txtBoekstuknr, txtBedraginclBTW, txtBTWBedrag})
        veld->setCursorPosition(int(veld->text().size()));

    // A continued purchase invoice already has its number and date, so focus goes straight to the
    // amount.
    if (inkoop_) {
        if (Exclusief()) {
            lblfields[4]->setText(Tekst_Bedrag_Excl_BTW);
            txtBedraginclBTW->setFocus(Qt::OtherFocusReason);
        } else {
            lblfields[4]->setText(Tekst_Bedrag_Incl_BTW);
            txtDatum->setFocus(Qt::OtherFocusReason);
        }
    }
    Saldo_Zetten();
    if (!inkoop_)
        txtDatum->setFocus(Qt::OtherFocusReason);
}

// Purchase starts from the line with the highest document number, and sales from the line added
// last. With no line at all, the first number of the current year is built from "20001" or "0001",
// with today's date.
void Factuuroverzicht::Nummer_En_Datum()
{
    const int jaar = Init::Vandaag().year();
    const QString eerste = inkoop_ ? QStringLiteral("20001") : QStringLiteral("0001");
    const Dagboek::Journaalregel regel =
        inkoop_ ? Dagboek::Hoogste_Boekstuknr(Dagboektype()) : Dagboek::Laatst_Toegevoegd(Dagboektype());
    const auto datum = [&] {
        const QDate dag = Locale::Van_Iso(regel.Datum.toString());
        return dag.isValid() ? Locale::Datum(dag) : QString();
    };
    if (!regel.gevonden) {
        txtBoekstuknr->setText(QString::number(Dagboek::Eerste_Nummer(jaar, eerste)));
        txtDatum->setText(Locale::Datum(Init::Vandaag()));
        return;
    }
    // When SP is checked, the found line's invoice number, date, relation and description are
    // reused. Otherwise the number after the found one is used, along with its date.
    if (Exclusief()) {
        // The invoice of that line goes on.
        const bool leeg = regel.Boekstuknr.isNull() || !regel.Boekstuknr.isValid();
        txtBoekstuknr->setText(QString::number(leeg ? Dagboek::Eerste_Nummer(jaar, eerste)
                                                    : regel.Boekstuknr.toLongLong()));
        txtDatum->setText(datum());
        // A line without a relation leaves the relation field empty.
        cboRelatie->Zet_Tekst(regel.Nummer.isNull() ? QString() : regel.Nummer.toString());
        cboOmschrijving->Zet_Tekst(regel.Omschrijving.toString());
        return;
    }
    // The found line's ISO date is shown in local form, or left empty when it is not a valid date.
    txtBoekstuknr->setText(QString::number(Dagboek::Volgend_Nummer(regel.Boekstuknr, jaar, eerste)));
    txtDatum->setText(datum());
}

void Factuuroverzicht::Vernieuwen_Relatie()
{
    velden_->Vernieuwen_Relatie();
}

void Factuuroverzicht::Vernieuwen_Grootboekrekening()
{
    velden_->Vernieuwen_Grootboekrekening();
}

void Factuuroverzicht::Vernieuwen_BTWCode()
{
    velden_->Vernieuwen_BTWCode();
}

bool Factuuroverzicht::Controleer_Invoer()
{
    return regel_->Controleer_Invoer();
}

bool Factuuroverzicht::Controleer_Datum()
{
    return Dagboek::Datumveld_Controleren(txtDatum);
}

bool Factuuroverzicht::Controleer_Boekstuknr()
{
    return Dagboek::Boekstukveld_Controleren(txtBoekstuknr, Teksten::Tekst_Factuurnr);
}

bool Factuuroverzicht::Controleer_Relatie()
{
    return velden_->Controleer_Relatie();
}

bool Factuuroverzicht::Controleer_BedragInclBTW()
{
    // The message names the amount excluding VAT when SP is checked.
    return Dagboek::Bedragveld_Controleren(txtBedraginclBTW, Exclusief() ? Teksten::Tekst_Bedrag_Excl_BTW
                                                                         : Teksten::Tekst_Bedrag_Incl_BTW);
}

bool Factuuroverzicht::Controleer_Grootboekrekening()
{
    return velden_->Controleer_Grootboekrekening();
}

bool Factuuroverzicht::Controleer_BTWCode()
{
    return velden_->Controleer_BTWCode();
}

bool Factuuroverzicht::Controleer_BedragBTW()
{
    return Dagboek::BTWBedragveld_Controleren(txtBTWBedrag);
}

// Turns the entry row into a journal line. Number fields that are empty or do not parse become
// empty optionals, and amounts are rounded.
std::optional<Journaalregel> Factuuroverzicht::Nieuwe_Regel()
{
    const auto getal = [](const QString& tekst) -> std::optional<int> {
        bool goed = false;
        const int waarde = tekst.trimmed().toInt(&goed);
        return goed ? std::optional<int>(waarde) : std::nullopt;
    };
    const auto bedrag = [](const QString& tekst) -> std::optional<double> {
        const std::optional<double> waarde = Locale::Getal_Lezen(tekst);
        return waarde ? std::optional<double>(Locale::Afronden(*waarde)) : std::nullopt;
    };
    Journaalregel regel;
    regel.Boekstuknr = Dagboek::Boekstuknr_Lezen(txtBoekstuknr->text());
    regel.Dagboektype = Dagboektype();
    regel.Datum = Locale::Datum_Lezen(txtDatum->text());
    regel.BedragInclBTW = bedrag(txtBedraginclBTW->text());
    regel.BTWBedrag = bedrag(txtBTWBedrag->text());
    // Amounts typed excluding VAT are stored including it.
    if (Exclusief() && regel.BedragInclBTW)
        regel.BedragInclBTW = Locale::Afronden(*regel.BedragInclBTW + regel.BTWBedrag.value_or(0));
    regel.Nummer = getal(cboRelatie->Tekst());
    regel.Omschrijving = cboOmschrijving->Tekst();
    regel.Grootboekrekening = getal(cboGrootboekrekening->Tekst());
    regel.BTWCode = getal(cboBTWCode->Tekst());
    // The fields that this journal does not fill are set to 0, and Klantnr comes from the global
    // setting.
    regel.Bankrekeningnr = 0;
    regel.Klantnr = Init::Klantnr;
    regel.NummerDeb = 0;
    regel.NummerCred = 0;
    regel.Factuurnr = 0;
    return regel;
}

void Factuuroverzicht::Na_Invoegen()
{
    // Only the sales row moves focus back to the date after an insertion.
    if (!inkoop_)
        txtDatum->setFocus(Qt::OtherFocusReason);
}
