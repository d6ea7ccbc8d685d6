/*
 * Runs the edit form of one sales or purchase invoice line. The journal type "I" makes it the
 * purchase variant, which changes the relation caption, the words used and the overview that is
 * updated. The constructor builds a grid of eight captioned fields. koppelen then hands the
 * relation, ledger account and VAT code boxes to a Factuurvelden in its edit-form variant, wires
 * the amount fields and calls Koppelen last. Velden_Vullen turns a tblKop record into field texts,
 * and Bewerkte_Regel reads the fields back into a Journaalregel through the parsers below.
 */
#include "journals/sales_purchase/Factuurbewerking.h"

#include "journals/common/Bewerkingskop.h"
#include "journals/common/BTWBerekening.h"
#include "shell/Omschrijvingenlijst.h"
#include "journals/common/Dagboekregel.h"
#include "journals/common/Invoer.h"
#include "journals/common/Nummering.h"
#include "journals/common/Veldcontrole.h"
#include "journals/sales_purchase/Factuuroverzicht.h"
#include "journals/sales_purchase/Factuurregel.h"
#include "journals/common/Factuurvelden.h"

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

// Lowers only the first character, so "Verkoopfactuur" becomes "verkoopfactuur"; an empty word
// stays empty.
QString eersteKlein(const QString& woord)
{
    return woord.isEmpty() ? woord : woord.left(1).toLower() + woord.mid(1);
}

// toInt fails on an empty text, a fraction or a number beyond int, and each failure gives nullopt
// rather than 0.
std::optional<int> geheelGetal(const QString& tekst)
{
    bool goed = false;
    const int waarde = tekst.trimmed().toInt(&goed);
    return goed ? std::optional<int>(waarde) : std::nullopt;
}

// A text that reads as a number is rounded by Locale::Afronden; any other text gives nullopt.
std::optional<double> bedrag(const QString& tekst)
{
    const std::optional<double> waarde = Locale::Getal_Lezen(tekst);
    return waarde ? std::optional<double>(Locale::Afronden(*waarde)) : std::nullopt;
}

// NULL and invalid values give an empty text, so an unset relation or account shows as an empty
// box.
QString alsTekst(const QVariant& waarde)
{
    if (waarde.isNull() || !waarde.isValid())
        return QString();
    bool geheel = false;
    const qlonglong getal = waarde.toLongLong(&geheel);
    // The type test keeps stored text as it is: a string "0001" would convert to 1, but here it
    // comes through with its zeros, while an integer 1301 prints as "1301".
    if (geheel && waarde.typeId() != QMetaType::QString)
        return QString::number(getal);
    return waarde.toString();
}

}  // namespace


// ---- the window ------------------------------------------------------------------

Factuurbewerking::Factuurbewerking(const QString& naam, const QString& dagboektype)
    : Dagboekbewerking(naam, dagboektype), inkoop_(dagboektype == QLatin1String("I"))
{
    // opbouwen must run before koppelen, which hands the widgets it creates to Factuurvelden and
    // connects their signals.
    opbouwen();
    koppelen();
    using namespace Teksten;
    // The captions follow the grid's row order; the third is Crediteur or Debiteur depending on
    // inkoop_.
    const std::array<const QString*, 8> bijschriften = {
        &Tekst_Datum, &Tekst_Factuurnr, inkoop_ ? &Tekst_Crediteur : &Tekst_Debiteur, &Tekst_Omschrijving,
        &Tekst_Bedrag_Incl_BTW, &Tekst_Grootboekrekening, &Tekst_BTWCode, &Tekst_Bedrag_BTW};
    for (int i = 0; i < 8; ++i)
        lblfields[i]->setText(*bijschriften[i]);
    Zet_Grootte(9000, 5600);
}

void Factuurbewerking::opbouwen()
{
    auto* indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);

    Dagboek::Bewerkingskop_Maken(this, indeling,
                                 {QStringLiteral("Opslaan en Sluiten"), QString(), QStringLiteral("Annuleren"),
                                  QStringLiteral("Vorige (PgUp)"), QStringLiteral("Volgende (PgDn)")},
                                 15.75, Toolbar1, lblKop);

    auto* vlak = new QWidget(this);
    auto* rij = new QGridLayout(vlak);
    rij->setContentsMargins(8, 4, 8, 8);
    // Row i holds caption i and field i, so lblfields, the velden list below and the constructor's
    // captions must stay in the same order.
    for (int i = 0; i < 8; ++i) {
        lblfields[i] = new QLabel(vlak);
        lblfields[i]->setObjectName(QStringLiteral("lblfields%1").arg(i));
        rij->addWidget(lblfields[i], i, 0);
    }
    txtDatum = new Tekstvak(QStringLiteral("txtDatum"), vlak);
    txtDatum->setMaxLength(10);
    txtBoekstuknr = new Tekstvak(QStringLiteral("txtBoekstuknr"), vlak);
    cboRelatie = new Keuzelijst(QStringLiteral("cboRelatie"), vlak);
    cboOmschrijving = new Keuzelijst(QStringLiteral("cboOmschrijving"), vlak);
    txtBedraginclBTW = new Tekstvak(QStringLiteral("txtBedraginclBTW"), vlak);
    cboGrootboekrekening = new Keuzelijst(QStringLiteral("cboGrootboekrekening"), vlak);
    cboBTWCode = new Keuzelijst(QStringLiteral("cboBTWCode"), vlak);
    txtBTWBedrag = new Tekstvak(QStringLiteral("txtBTWBedrag"), vlak);
    for (QLineEdit* b : {static_cast<QLineEdit*>(txtBedraginclBTW), static_cast<QLineEdit*>(txtBTWBedrag)})
        b->setAlignment(Qt::AlignRight);
    cmdRelatie = Dagboek::Kiesknop(QStringLiteral("cmdRelatie"), vlak);
    cmdGrootboek = Dagboek::Kiesknop(QStringLiteral("cmdGrootboek"), vlak);
    cmdBTWCode = Dagboek::Kiesknop(QStringLiteral("cmdBTWCode"), vlak);
    txtGrootboekrekening = new Tekstvak(QStringLiteral("txtGrootboekrekening"), vlak);
    txtBTWCode = new Tekstvak(QStringLiteral("txtBTWCode"), vlak);
    // Factuurvelden fills these description boxes beside the account and the VAT code, so they are
    // read-only and skipped by the Tab key.
    for (Tekstvak* omschrijving : {txtGrootboekrekening, txtBTWCode}) {
        omschrijving->setReadOnly(true);
        omschrijving->setFocusPolicy(Qt::NoFocus);
    }
    // The check box stays hidden; Factuurvelden stores in it whether the found account requires
    // VAT.
    chkBTWVerplicht = new Vinkvak(QString(), vlak);
    chkBTWVerplicht->setObjectName(QStringLiteral("chkBTWVerplicht"));
    chkBTWVerplicht->hide();

    const QList<QWidget*> velden = {txtDatum,  txtBoekstuknr,        cboRelatie, cboOmschrijving,
                                    txtBedraginclBTW, cboGrootboekrekening, cboBTWCode, txtBTWBedrag};
    for (int i = 0; i < velden.size(); ++i)
        rij->addWidget(velden[i], i, 1, 1, i == 3 ? 3 : 1);
    rij->addWidget(cmdRelatie, 2, 2);
    rij->addWidget(cmdGrootboek, 5, 2);
    rij->addWidget(txtGrootboekrekening, 5, 3);
    rij->addWidget(cmdBTWCode, 6, 2);
    rij->addWidget(txtBTWCode, 6, 3);
    rij->setColumnStretch(3, 1);
    indeling->addWidget(vlak);
    indeling->addStretch(1);
}

void Factuurbewerking::koppelen()
{
    const auto wijziging = [this] { Wijziging(); };

    // The final true selects the edit-form variant, in which the VAT code completes only without a
    // selected item and the relation check keeps the description.
    velden_ = new Factuurvelden({this, cboRelatie, cboOmschrijving, cboGrootboekrekening, txtGrootboekrekening,
                                 chkBTWVerplicht, cboBTWCode, txtBTWCode},
                                stand_, inkoop_, true);
    // Factuurvelden decides the caret flag, while the amount field's own handler below always
    // passes true.
    velden_->Herberekenen = [this](bool caret) {
        Dagboek::BTW_Herberekenen(txtBedraginclBTW, cboBTWCode, txtDatum, txtBTWBedrag, false, caret);
    };
    velden_->Gewijzigd = wijziging;
    connect(cmdRelatie, &Opdrachtknop::Click, velden_, [this] { velden_->Kiezen_Relatie(); });
    connect(cmdGrootboek, &Opdrachtknop::Click, velden_, &Factuurvelden::Kiezen_Grootboekrekening);
    connect(cmdBTWCode, &Opdrachtknop::Click, velden_, &Factuurvelden::Kiezen_BTWCode);

    Dagboek::Bedragveld(txtBedraginclBTW, Toetscode_Decimaal_);
    Dagboek::Bedragveld(txtBTWBedrag, Toetscode_Decimaal_);
    // A new amount including VAT first recomputes the VAT amount and only then marks the change.
    connect(txtBedraginclBTW, &Tekstvak::Change, this, [this, wijziging] {
        Dagboek::BTW_Herberekenen(txtBedraginclBTW, cboBTWCode, txtDatum, txtBTWBedrag, false, true);
        wijziging();
    });
    for (Tekstvak* veld : {txtDatum, txtBoekstuknr, txtBTWBedrag})
        connect(veld, &Tekstvak::Change, this, wijziging);
    // A description changed by hand is a change of the line as well: it
    // too is not left without the question.
    connect(cboOmschrijving, &Keuzelijst::Change, this, wijziging);
    // The selection covers the trimmed length, so trailing blanks stay outside it: "Huur  "
    // selects 4 characters.
    connect(cboOmschrijving, &Keuzelijst::GotFocus, this, [this] {
        cboOmschrijving->Zet_SelStart(0);
        cboOmschrijving->Zet_SelLength(int(cboOmschrijving->Tekst().trimmed().size()));
    });

    regel_ = Factuurregel_Maken(this);
    // The line object's completion closes the form only when Opslaan succeeds; a failed save
    // leaves the form open.
    regel_->Voltooien([this] {
        if (Opslaan())
            Vensters::Ontladen(this);
    });

    Koppelen();
}

QString Factuurbewerking::Woord() const
{
    return inkoop_ ? Teksten::Tekst_Inkoopfactuur : Teksten::Tekst_Verkoopfactuur;
}

QString Factuurbewerking::Regelnaam() const
{
    return eersteKlein(Woord());
}

QString Factuurbewerking::Titel() const
{
    return inkoop_ ? Teksten::Tekst_Inkoopfacturen : Teksten::Tekst_Verkoopfacturen;
}

// ---- hand-over and filling ---------------------------------------------------------

void Factuurbewerking::Voor_Vullen()
{
    // Clears the look-ahead state shared with Factuurvelden, so nothing from the previously shown
    // line carries over into the next fill.
    stand_ = {};
}

void Factuurbewerking::Lijsten_Vernieuwen()
{
    Algemeen::Stap([this] { Vernieuwen_Debiteur(); }, this);
    Algemeen::Stap([this] { Vernieuwen_Omschrijving(); }, this);
    Algemeen::Stap([this] { Vernieuwen_BTWCode(); }, this);
    Algemeen::Stap([this] { Vernieuwen_Grootboekrekening(); }, this);
}

void Factuurbewerking::Velden_Vullen(const QSqlRecord& rij)
{
    const auto bedragTekst = [](const QVariant& w) {
        return Locale::Bedrag(w.isNull() || !w.isValid() ? 0.0 : w.toDouble());
    };
    Zetten("txtKopId", QString::number(rij.value(QStringLiteral("KopId")).toInt()));
    // The date is stored as ISO text; a stored value that does not read as a date leaves the field
    // empty instead of showing the raw text.
    const QDate datum = Locale::Van_Iso(rij.value(QStringLiteral("Datum")).toString());
    txtDatum->setText(datum.isValid() ? Locale::Datum(datum) : QString());
    txtBoekstuknr->setText(alsTekst(rij.value(QStringLiteral("Boekstuknr"))));
    cboRelatie->Zet_Tekst(alsTekst(rij.value(QStringLiteral("Nummer"))));
    cboOmschrijving->Zet_Tekst(rij.value(QStringLiteral("Omschrijving")).toString());
    txtBedraginclBTW->setText(bedragTekst(rij.value(QStringLiteral("BedragInclBTW"))));
    cboGrootboekrekening->Zet_Tekst(alsTekst(rij.value(QStringLiteral("Grootboekrekening"))));
    cboBTWCode->Zet_Tekst(alsTekst(rij.value(QStringLiteral("BTWCode"))));
    txtBTWBedrag->setText(bedragTekst(rij.value(QStringLiteral("BTWBedrag"))));
}

void Factuurbewerking::Na_Vullen()
{
    // The text fields are selected in full so that typing replaces the old value; the focus starts
    // on the date.
    for (Tekstvak* veld : {txtDatum, txtBoekstuknr, txtBedraginclBTW, txtBTWBedrag})
        veld->selectAll();
    txtDatum->setFocus(Qt::OtherFocusReason);
}

bool Factuurbewerking::Controleer()
{
    return Controleer_Invoer();
}

void Factuurbewerking::Velden_Initialiseren()
{
    Zetten("txtKopId", QStringLiteral("0"));
    Algemeen::Stap([this] {
        // The journal type comes from the field txtDagboektype when that holds text, otherwise
        // from the form's own type.
        const QString type = Veld("txtDagboektype").isEmpty() ? Dagboektype() : Veld("txtDagboektype");
        const Dagboek::Journaalregel regel = Dagboek::Hoogste_Boekstuknr(type);
        // Proposes the number after the journal's highest one (20120041 gives 20120042); in an
        // empty journal it proposes the current year followed by 0001.
        txtBoekstuknr->setText(QString::number(
            Dagboek::Volgend_Nummer(regel.gevonden ? regel.Boekstuknr : QVariant(), Init::Vandaag().year(),
                                    QStringLiteral("0001"))));
    }, this);
    txtBoekstuknr->selectAll();
    // Only the date, the amount and the relation are cleared here; the description, ledger
    // account, VAT code and VAT amount keep what they hold.
    txtDatum->clear();
    txtBedraginclBTW->clear();
    cboRelatie->Zet_Tekst(QString());
}

void Factuurbewerking::Vernieuwen_Debiteur()
{
    // One method serves both variants, because Factuurvelden was told in koppelen whether to list
    // debtors or creditors.
    velden_->Vernieuwen_Relatie();
}

void Factuurbewerking::Vernieuwen_Grootboekrekening()
{
    velden_->Vernieuwen_Grootboekrekening();
}

void Factuurbewerking::Vernieuwen_BTWCode()
{
    velden_->Vernieuwen_BTWCode();
}

// ---- checks ------------------------------------------------------------------------

bool Factuurbewerking::Controleer_Invoer()
{
    return regel_->Controleer_Invoer();
}

bool Factuurbewerking::Controleer_Datum()
{
    return Dagboek::Datumveld_Controleren(txtDatum);
}

bool Factuurbewerking::Controleer_Boekstuknr()
{
    return Dagboek::Boekstukveld_Controleren(txtBoekstuknr, Teksten::Tekst_Factuurnr);
}

bool Factuurbewerking::Controleer_Relatie()
{
    return velden_->Controleer_Relatie();
}

bool Factuurbewerking::Controleer_BedragInclBTW()
{
    return Dagboek::Bedragveld_Controleren(txtBedraginclBTW, Teksten::Tekst_Bedrag_Incl_BTW);
}

bool Factuurbewerking::Controleer_Grootboekrekening()
{
    return velden_->Controleer_Grootboekrekening();
}

bool Factuurbewerking::Controleer_BTWCode()
{
    return velden_->Controleer_BTWCode();
}

bool Factuurbewerking::Controleer_BedragBTW()
{
    return Dagboek::BTWBedragveld_Controleren(txtBTWBedrag);
}

// ---- saving ------------------------------------------------------------------------

std::optional<Journaalregel> Factuurbewerking::Bewerkte_Regel()
{
    // Each field goes through its own parser, and one that fails leaves nullopt in the line rather
    // than 0; this method never refuses the line itself.
    Journaalregel regel;
    regel.Boekstuknr = Dagboek::Boekstuknr_Lezen(txtBoekstuknr->text());
    regel.Datum = Locale::Datum_Lezen(txtDatum->text());
    regel.BedragInclBTW = bedrag(txtBedraginclBTW->text());
    regel.BTWBedrag = bedrag(txtBTWBedrag->text());
    regel.Nummer = geheelGetal(cboRelatie->Tekst());
    regel.Grootboekrekening = geheelGetal(cboGrootboekrekening->Tekst());
    regel.BTWCode = geheelGetal(cboBTWCode->Tekst());
    regel.Omschrijving = cboOmschrijving->Tekst();
    return regel;
}

const Journaal::Kolommen& Factuurbewerking::Kolommen() const
{
    using K = Journaal::Kolom;
    // Static, so one list serves every form of both variants; it names the same eight values that
    // Bewerkte_Regel fills.
    static const Journaal::Kolommen kolommen = {K::Boekstuknr, K::Datum,   K::BedragInclBTW, K::BTWBedrag,
                                                K::Nummer,     K::Grootboekrekening, K::BTWCode, K::Omschrijving};
    return kolommen;
}

void Factuurbewerking::Overzicht_Vernieuwen()
{
    // The overview is found by window name; a missing overview, or one whose grid is hidden, is
    // left alone.
    auto* overzicht = qobject_cast<Factuuroverzicht*>(
        Vensters::Zoeken(inkoop_ ? QStringLiteral("frmInkoopboekOvz") : QStringLiteral("frmVerkoopboekOvz")));
    if (!overzicht || !overzicht->DBGrid1->isVisible())
        return;
    // Only the purchase overview re-initialises its fields before the line is looked up; the sales
    // overview is searched as it stands.
    if (inkoop_)
        overzicht->Velden_Initialiseren();
    const std::optional<int> positie = Overzicht_Op_Regel(overzicht);
    if (!positie)
        return;
    // The remembered row is a short, so a position above 32767 is not remembered, though the grid
    // still moves to it.
    if (*positie <= std::numeric_limits<short>::max())
        (inkoop_ ? Init::Rij_Inkoopboek : Init::Rij_Verkoopboek) = short(*positie);
    // The edited line becomes the current, fully marked row before the overview is shown with the
    // focus on its grid.
    overzicht->DBGrid1->Zet_Huidige_Rij(*positie);
    overzicht->DBGrid1->Hele_Rij_Markeren();
    overzicht->Tonen();
    overzicht->DBGrid1->setFocus(Qt::OtherFocusReason);
}

// ---- toolbar, stepping and leaving --------------------------------------------------

