/*
 * The edit form of one stored cash line. It builds the same fields as the overview's entry row and
 * hands them to a Kasvelden in edit mode, which does the look-ahead, the checks and the line to
 * write. Dagboekbewerking's overrides fill the fields from a record (Velden_Vullen, then
 * Na_Vullen), check and supply the line (Controleer, Bewerkte_Regel, Kolommen), and put the open
 * overview back on the line afterwards (Overzicht_Vernieuwen). Every change goes to Wijziging, and
 * Enter in the invoice number saves and closes.
 */
#include "journals/cash/frmKasboek.h"

#include "journals/cash/Kasvelden.h"
#include "journals/cash/frmKasboekOvz.h"
#include "journals/common/Bewerkingskop.h"
#include "journals/common/Invoer.h"
#include "journals/common/Nummering.h"

#include "core/Algemeen.h"
#include "core/Init.h"
#include "core/Teksten.h"
#include "data/Journaal.h"
#include "platform/Grid.h"
#include "platform/Locale.h"
#include "platform/Melding.h"
#include "platform/Twips.h"
#include "platform/Vensters.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Knoppen.h"
#include "platform/controls/Tekstvak.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSqlRecord>
#include <QVBoxLayout>

#include <limits>

namespace {

// Registers the factory under "frmKasboek" when the program loads; the overview's
// Bewerkingsvenster returns this same name, so the two strings must stay equal.
const bool geregistreerd = Vensters::Registreren(QStringLiteral("frmKasboek"), [] { return new frmKasboek; });

// A NULL column and an invalid value both give an empty string, so a missing value leaves its
// field blank.
QString tekst(const QVariant& waarde)
{
    return waarde.isNull() || !waarde.isValid() ? QString() : waarde.toString();
}

// A NULL amount is shown as a formatted 0 rather than left empty, so the amount fields always hold
// a number that can be read.
QString bedrag(const QVariant& waarde)
{
    return Locale::Bedrag(waarde.isNull() ? 0.0 : waarde.toDouble());
}

}  // namespace

// "K" is the cash journal's type, the same code the overview queries by (Dagboektype = 'K').
frmKasboek::frmKasboek() : Dagboekbewerking(QStringLiteral("frmKasboek"), QStringLiteral("K"))
{
    // The controls must exist before Kasvelden is made, because Besturingen_Van copies their
    // pointers.
    opbouwen();
    // *this is passed twice, once as the journal fields it inherits and once as its
    // Kasregelvelden; true selects the edit behaviour (no description completion, change marking).
    velden_ = new Kasvelden(Kasvelden::Besturingen_Van(this, *this, *this), true,
                            Teksten::Tekst_Kasboek_Boekstuknummer, Toetscode_Decimaal_);
    velden_->Gewijzigd = [this] { Wijziging(); };
    // The form closes only when Opslaan succeeds, so a failed save leaves the entries open for
    // correction.
    velden_->Voltooid = [this] {
        if (Opslaan())
            Vensters::Ontladen(this);
    };
    Koppelen();
    Zet_Grootte(7800, 6600);
}

// Each field takes one grid row: its label in column 0, the field with any picker button in column
// 1, and any looked-up name in column 2.
void frmKasboek::opbouwen()
{
    using namespace Teksten;
    auto* indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->setSpacing(0);

    Dagboek::Bewerkingskop_Maken(this, indeling,
                                 {QStringLiteral("Opslaan en Sluiten"), QStringLiteral("Opslaan en Nieuw"),
                                  QStringLiteral("Annuleren"), QStringLiteral("Vorige (PgUp)"),
                                  QStringLiteral("Volgende (PgDn)")},
                                 12, Toolbar1, lblKop);

    auto* vlak = new QWidget(this);
    auto* rij = new QGridLayout(vlak);
    rij->setContentsMargins(8, 4, 8, 8);
    txtDatum = new Tekstvak(QStringLiteral("txtDatum"), vlak);
    txtDatum->setMaxLength(10);
    txtBoekstuknr = new Tekstvak(QStringLiteral("txtBoekstuknr"), vlak);
    cboOmschrijving = new Keuzelijst(QStringLiteral("cboOmschrijving"), vlak);
    txtBedraginclBTW = new Tekstvak(QStringLiteral("txtBedraginclBTW"), vlak);
    txtUitgaveInclBTW = new Tekstvak(QStringLiteral("txtUitgaveInclBTW"), vlak);
    cboGrootboekrekening = new Keuzelijst(QStringLiteral("cboGrootboekrekening"), vlak);
    txtGrootboekrekening = new Tekstvak(QStringLiteral("txtGrootboekrekening"), vlak);
    cmdGrootboek = Dagboek::Kiesknop(QStringLiteral("cmdGrootboek"), vlak);
    // The VAT-required box is one of the shared journal fields, but this form keeps it hidden.
    chkBTWVerplicht = new Vinkvak(QString(), vlak);
    chkBTWVerplicht->setObjectName(QStringLiteral("chkBTWVerplicht"));
    chkBTWVerplicht->hide();
    cboBTWCode = new Keuzelijst(QStringLiteral("cboBTWCode"), vlak);
    txtBTWCode = new Tekstvak(QStringLiteral("txtBTWCode"), vlak);
    cmdBTWCode = Dagboek::Kiesknop(QStringLiteral("cmdBTWCode"), vlak);
    txtBTWBedrag = new Tekstvak(QStringLiteral("txtBTWBedrag"), vlak);
    // Index 0 is the debtor and index 1 the creditor, as the labels in the table below show.
    for (int i = 0; i < 2; ++i) {
        cboRelatie[i] = new Keuzelijst(QStringLiteral("cboRelatie_%1").arg(i), vlak);
        txtRelatie[i] = new Tekstvak(QStringLiteral("txtRelatie_%1").arg(i), vlak);
        cmdRelatie[i] = Dagboek::Kiesknop(QStringLiteral("cmdRelatie_%1").arg(i), vlak);
    }
    txtFactuurnr = new Tekstvak(QStringLiteral("txtFactuurnr"), vlak);
    cmdFactuur = Dagboek::Kiesknop(QStringLiteral("cmdFactuur_0"), vlak);

    struct Regel {
        const char* label;
        const QString* bijschrift;
        QWidget* veld;
        Opdrachtknop* knop;
        QWidget* naast;
    };
    // The order of this table is the order of the rows on the form.
    const Regel regels[] = {
        {"Label1", &Tekst_Datum, txtDatum, nullptr, nullptr},
        {"lblWaarde", &Tekst_Kasboek_Boekstuknummer, txtBoekstuknr, nullptr, nullptr},
        {"Label2", &Tekst_Omschrijving, cboOmschrijving, nullptr, nullptr},
        {"Label3", &Tekst_Ontvangst_Incl_BTW, txtBedraginclBTW, nullptr, nullptr},
        {"Label8", &Tekst_Uitgave_Incl_BTW, txtUitgaveInclBTW, nullptr, nullptr},
        {"Label9", &Tekst_Grootboekrekening, cboGrootboekrekening, cmdGrootboek, txtGrootboekrekening},
        {"Label12", &Tekst_BTWCode, cboBTWCode, cmdBTWCode, txtBTWCode},
        {"Label10", &Tekst_Bedrag_BTW, txtBTWBedrag, nullptr, nullptr},
        {"Label13", &Tekst_Debiteur, cboRelatie[0], cmdRelatie[0], txtRelatie[0]},
        {"Label6", &Tekst_Crediteur, cboRelatie[1], cmdRelatie[1], txtRelatie[1]},
        {"Label5", &Tekst_Factuurnr, txtFactuurnr, cmdFactuur, nullptr},
    };
    int r = 0;
    for (const Regel& regel : regels) {
        auto* label = new QLabel(*regel.bijschrift, vlak);
        label->setObjectName(QLatin1String(regel.label));
        rij->addWidget(label, r, 0);
        if (regel.veld == cboOmschrijving) {
            // The description list never measures its items, so the box
            // has no width of its own: it takes the width of the form.
            rij->addWidget(regel.veld, r, 1, 1, 2);
            ++r;
            continue;
        }
        auto* vak = new QHBoxLayout;
        vak->setSpacing(0);
        vak->addWidget(regel.veld);
        if (regel.knop)
            vak->addWidget(regel.knop);
        // The stretch keeps the field and its button at their own width, pushed to the left.
        vak->addStretch(0);
        rij->addLayout(vak, r, 1);
        // Every "naast" in the table is a Tekstvak, so the cast holds; these boxes only show the
        // name that was looked up, so they cannot be edited or reached with the keyboard.
        if (regel.naast) {
            auto* naast = static_cast<Tekstvak*>(regel.naast);
            naast->setReadOnly(true);
            naast->setFocusPolicy(Qt::NoFocus);
            naast->setBackgroundRole(QPalette::Button);
            rij->addWidget(naast, r, 2);
        }
        ++r;
    }
    for (Tekstvak* b : {txtBedraginclBTW, txtUitgaveInclBTW, txtBTWBedrag})
        b->setAlignment(Qt::AlignRight);
    // Column 2 takes all spare width, and the stretch row after the last field keeps the rows at
    // the top.
    rij->setColumnStretch(2, 1);
    rij->setRowStretch(r, 1);
    indeling->addWidget(vlak, 1);
}

// ---- hand-over and filling ---------------------------------------------------------

void frmKasboek::Lijsten_Vernieuwen()
{
    // Each list is refreshed in its own step, with debtors (0) before creditors (1).
    Algemeen::Stap([this] { Vernieuwen_Omschrijving(); }, this);
    Algemeen::Stap([this] { Vernieuwen_BTWCode(); }, this);
    Algemeen::Stap([this] { Vernieuwen_Grootboekrekening(); }, this);
    Algemeen::Stap([this] { Vernieuwen_Relatie(0); }, this);
    Algemeen::Stap([this] { Vernieuwen_Relatie(1); }, this);
}

void frmKasboek::Velden_Vullen(const QSqlRecord& r)
{
    // Writing the text a combo already shows (the VAT code that the
    // account brought) keeps its item, as no change happens.
    const auto zetten = [](Keuzelijst* lijst, const QString& waarde) {
        if (lijst->Tekst() != waarde || lijst->ListIndex() < 0)
            lijst->Zet_Tekst(waarde);
    };
    // In this order: the stored VAT code after the account, the
    // stored VAT amount after the amounts and the code.
    velden_->Omschrijving_Ingevuld = true;
    // Omschrijving_Ingevuld was set above so that the account written below leaves the stored
    // description in place; Na_Vullen clears the flag again.
    Zetten("txtKopId", tekst(r.value(QStringLiteral("KopId"))));
    // The stored date is in ISO form and is shown in the locale's form; a date that cannot be read
    // leaves the field empty.
    const QDate datum = Locale::Van_Iso(tekst(r.value(QStringLiteral("Datum"))));
    txtDatum->setText(datum.isValid() ? Locale::Datum(datum) : QString());
    txtBoekstuknr->setText(tekst(r.value(QStringLiteral("Boekstuknr"))));
    zetten(cboOmschrijving, tekst(r.value(QStringLiteral("Omschrijving"))));
    txtBedraginclBTW->setText(bedrag(r.value(QStringLiteral("BedragInclBTW"))));
    txtUitgaveInclBTW->setText(bedrag(r.value(QStringLiteral("BedragInclBTWUitgave"))));
    zetten(cboGrootboekrekening, tekst(r.value(QStringLiteral("Grootboekrekening"))));
    zetten(cboBTWCode, tekst(r.value(QStringLiteral("BTWCode"))));
    txtBTWBedrag->setText(bedrag(r.value(QStringLiteral("BTWBedrag"))));
    // The stored debtor and creditor numbers go into the relation combos as text.
    zetten(cboRelatie[0], tekst(r.value(QStringLiteral("NummerDeb"))));
    zetten(cboRelatie[1], tekst(r.value(QStringLiteral("NummerCred"))));
    txtFactuurnr->setText(tekst(r.value(QStringLiteral("Factuurnr"))));
}

void frmKasboek::Na_Vullen()
{
    // From here on, an account the user picks may fill the description again.
    velden_->Omschrijving_Ingevuld = false;
    // Selecting the text lets the first key typed replace a field's value.
    for (Tekstvak* veld : {txtDatum, txtBoekstuknr, txtBedraginclBTW, txtUitgaveInclBTW, txtBTWBedrag})
        veld->selectAll();
    txtDatum->setFocus(Qt::OtherFocusReason);
}

bool frmKasboek::Controleer()
{
    return Controleer_Regel();
}

QString frmKasboek::Titel() const
{
    return Teksten::Tekst_Kasboek_Boekstuknummers;
}

QString frmKasboek::Woord() const
{
    return Teksten::Tekst_Kasboek_Boekstuknummer;
}

QString frmKasboek::Regelnaam() const
{
    return QStringLiteral("kasboekregel");
}

void frmKasboek::Velden_Initialiseren()
{
    Zetten("txtKopId", QStringLiteral("0"));
    // The new number follows the highest stored cash number, or is the year's first number when
    // the journal has none; the overview instead follows the line latest by date.
    Algemeen::Stap([this] {
        const Dagboek::Journaalregel regel = Dagboek::Hoogste_Boekstuknr(QStringLiteral("K"));
        txtBoekstuknr->setText(regel.gevonden ? QString::number(Dagboek::Volgend_Nummer(
                                                    regel.Boekstuknr, Init::Vandaag().year(), QStringLiteral("0001")))
                                              : QString::number(Dagboek::Eerste_Nummer(Init::Vandaag().year(),
                                                                                       QStringLiteral("0001"))));
    }, this);
    for (Tekstvak* veld : {txtDatum, txtUitgaveInclBTW, txtBedraginclBTW})
        veld->clear();
    cboOmschrijving->Zet_Tekst(QString());
}

void frmKasboek::Vernieuwen_BTWCode()
{
    velden_->Vernieuwen_BTWCode();
}

void frmKasboek::Vernieuwen_Grootboekrekening()
{
    velden_->Vernieuwen_Grootboekrekening();
}

void frmKasboek::Vernieuwen_Relatie(int index)
{
    velden_->Vernieuwen_Relatie(index);
}

bool frmKasboek::Controleer_Regel()
{
    return velden_->Controleer_Regel();
}

// ---- saving ------------------------------------------------------------------------

std::optional<Journaalregel> frmKasboek::Bewerkte_Regel()
{
    // An empty result means a field stopped reading after the whole-line check, so nothing is
    // written.
    std::optional<Journaalregel> regel = velden_->Te_Schrijven_Regel();
    if (regel)
        regel->Nummer = 0;
    return regel;
}

const Journaal::Kolommen& frmKasboek::Kolommen() const
{
    using K = Journaal::Kolom;
    // The columns the save writes, one per field of the line plus Nummer.
    static const Journaal::Kolommen kolommen = {
        K::Boekstuknr, K::Datum,   K::BedragInclBTW, K::BedragInclBTWUitgave, K::Omschrijving, K::Grootboekrekening,
        K::BTWCode,    K::BTWBedrag, K::Nummer,      K::NummerDeb,            K::NummerCred,   K::Factuurnr};
    return kolommen;
}

void frmKasboek::Overzicht_Vernieuwen()
{
    // Nothing is done when the overview is not open or its grid is hidden, or when the line's
    // position cannot be found.
    auto* overzicht = qobject_cast<frmKasboekOvz*>(Vensters::Zoeken(QStringLiteral("frmKasboekOvz")));
    if (!overzicht || overzicht->DBGrid1->isHidden())
        return;
    const std::optional<int> positie = Overzicht_Op_Regel(overzicht);
    if (!positie)
        return;
    // Init::Rij_Kasboek is a short that the overview reads through Rij(), so a position past 32767
    // is stored as -1: position 120 stays 120, position 40000 becomes -1.
    Init::Rij_Kasboek = *positie <= std::numeric_limits<short>::max() ? short(*positie) : short(-1);
    overzicht->DBGrid1->Zet_Huidige_Rij(*positie);
    if (overzicht->DBGrid1->isVisible())
        overzicht->DBGrid1->setFocus(Qt::OtherFocusReason);
}

// ---- toolbar, stepping and leaving ---------------------------------------------------

