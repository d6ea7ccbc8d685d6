/*
 * The cash overview: an entry row for a new cash line above a grid of the client's cash lines,
 * with the journal balance and a balance from the selected line down. A Kasvelden without edit
 * mode drives the entry row's look-ahead and checks, and its Voltooid inserts the line through
 * Invoegen. Nieuwe_Regel adds the journal type, bank account and client to the fields' values. The
 * selected row is shared with the edit form "frmKasboek" through Init::Rij_Kasboek.
 */
#include "journals/cash/frmKasboekOvz.h"

#include "journals/cash/Kasvelden.h"
#include "journals/common/Dagboeksaldo.h"
#include "journals/common/Invoer.h"
#include "journals/common/Nummering.h"

#include "core/Algemeen.h"
#include "core/Init.h"
#include "core/Teksten.h"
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
#include "platform/controls/Toetsen.h"
#include "shell/Opdrachten.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSqlQuery>
#include <QStyle>
#include <QVBoxLayout>

#include <limits>

namespace {

const bool geregistreerd = Vensters::Registreren(QStringLiteral("frmKasboekOvz"), [] { return new frmKasboekOvz; });

}  // namespace

frmKasboekOvz::frmKasboekOvz() : Dagboekoverzicht(QStringLiteral("frmKasboekOvz"), QStringLiteral("K"))
{
    // The controls are built before koppelen, because the Kasvelden made there copies their
    // pointers.
    opbouwen();
    koppelen();
    Zet_Grootte(14040, 7020);
}

void frmKasboekOvz::opbouwen()
{
    QVBoxLayout* indeling = Indeling_Met_Kop();

    auto* Picture2 = new QWidget(this);
    // The first line: date up to the VAT amount; lblfields(2) is the
    // expense's label, as it always was.
    QGridLayout* rij = Invoerrij_Maken(Picture2, {0, 1, 4, 2, 3, 5, 6, 7});
    Ontvangst_Uitgave_Velden(Picture2, rij, txtUitgaveInclBTW);

    // The second line: debtor, creditor and the invoice settled.
    Label13 = new QLabel(Picture2);
    Label13->setObjectName(QStringLiteral("Label13"));
    Label6 = new QLabel(Picture2);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label5 = new QLabel(Picture2);
    Label5->setObjectName(QStringLiteral("Label5"));
    auto* tweede = new QHBoxLayout;
    tweede->setSpacing(4);
    // Index 0 is the debtor and index 1 the creditor; the combo is at least 1200 twips wide.
    for (int i = 0; i < 2; ++i) {
        cboRelatie[i] = new Keuzelijst(QStringLiteral("cboRelatie_%1").arg(i), Picture2);
        cboRelatie[i]->setMinimumWidth(Twips::Naar_Pixels(1200));
        cmdRelatie[i] = Dagboek::Kiesknop(QStringLiteral("cmdRelatie_%1").arg(i), Picture2);
        txtRelatie[i] = new Tekstvak(QStringLiteral("txtRelatie_%1").arg(i), Picture2);
        tweede->addWidget(i == 0 ? Label13 : Label6);
        tweede->addLayout(Met_Knop(cboRelatie[i], cmdRelatie[i]));
        tweede->addWidget(txtRelatie[i], 1);
    }
    txtFactuurnr = new Tekstvak(QStringLiteral("txtFactuurnr"), Picture2);
    cmdFactuur = Dagboek::Kiesknop(QStringLiteral("cmdFactuur_0"), Picture2);
    tweede->addWidget(Label5);
    tweede->addLayout(Met_Knop(txtFactuurnr, cmdFactuur));
    // The second line goes into grid row 3 and spans all eight columns of the first.
    rij->addLayout(tweede, 3, 0, 1, 8);
    // These boxes only show the names that were looked up.
    Alleen_Lezen({txtGrootboekrekening, txtBTWCode, txtRelatie[0], txtRelatie[1]});
    indeling->addWidget(Picture2);

    Saldo_En_Grid_Maken(indeling, 9);
}

void frmKasboekOvz::koppelen()
{
    // false gives the overview behaviour: the description is completed and no change mark is kept
    // (Gewijzigd is never set here); messages name the invoice number.
    velden_ = new Kasvelden(Kasvelden::Besturingen_Van(this, *this, *this), false,
                            Teksten::Tekst_Factuurnr, Toetscode_Decimaal_);
    // Enter in the invoice number inserts at once, because Voltooid only runs after that field
    // passed its check.
    velden_->Voltooid = [this] { Invoegen(); };

    Koppelen();
}

// ---- the grid ---------------------------------------------------------------------

void frmKasboekOvz::Na_Vernieuwen()
{
    Rij_Terugzetten();
    // After a refresh, a chosen account may fill the description again.
    velden_->Omschrijving_Ingevuld = false;
    // Summed once per state of the database rather than on every refresh.
    lblSaldo->setText(QStringLiteral("Saldo: € ") +
                      Locale::Bedrag(Dagboeksaldo::Saldo(QStringLiteral("K"), Kop::Alle_Rekeningen)));
}

// A reference to the row shared with the edit form, which writes it in its Overzicht_Vernieuwen
// and which Velden_Initialiseren resets to -1.
short& frmKasboekOvz::Rij() const
{
    return Init::Rij_Kasboek;
}

void frmKasboekOvz::Kolommen_Indelen()
{
    using namespace Teksten;
    const QString bedrag = QStringLiteral("###,###,##0.00");
    const QString blank = QStringLiteral(" ");
    // Without a saved width, the description takes what the fixed columns leave: a hidden grid
    // counts as 13920 and gets 13920 - 8730 = 5190; a grid of 9000 would get 270 and is raised to
    // 2000.
    int omschrijving = DBGrid1->Bewaarde_Breedte(QStringLiteral("Omschrijving"));
    if (omschrijving <= 0) {
        const int grid = isVisible() ? Twips::Van_Pixels(DBGrid1->width()) : 13920;
        omschrijving = std::max(grid - 8730, 2000);
    }
    DBGrid1->Indelen({
        {QStringLiteral("Boekstuknr"), Tekst_Boekst_Nr + blank, 1000, {}},
        {QStringLiteral("Datum"), Tekst_Datum + blank, 1000, {}},
        {QStringLiteral("BedragInclBTW"), Tekst_Ontvangst_Incl_BTW, 1200, bedrag},
        {QStringLiteral("BedragInclBTWUitgave"), Tekst_Uitgave_Incl_BTW, 1200, bedrag},
        {QStringLiteral("Omschrijving"), Tekst_Omschrijving + blank, omschrijving, {}},
        {QStringLiteral("Grootboekrekening"), Tekst_Gr_Bk, 600, QStringLiteral("0000")},
        {QStringLiteral("BTWCode"), Tekst_BTW_C, 650, {}},
        {QStringLiteral("BTWBedrag"), Tekst_Bedrag_BTW, 1000, bedrag},
        {QStringLiteral("NummerDeb"), Tekst_Deb, 530, {}},
        {QStringLiteral("NummerCred"), Tekst_Cred, 530, {}},
        {QStringLiteral("Factuurnr"), Tekst_Fact, 1000, {}},
    });
}

// Sums receipts minus expenses from the selected line (included) to the last row of the query. The
// result is 0 when the grid is hidden, when the selected KopId is not among the rows, or when the
// query fails.
double frmKasboekOvz::Saldo_Regel()
{
    if (DBGrid1->isHidden())
        return 0;
    Rij_Onthouden();
    const QVariant kopId = DBGrid1->Waarde(QStringLiteral("KopId"));
    double saldo = 0;
    try {
        // From the selected line down to the last row of the query.
        QSqlQuery query = Init::Database_Administratie.uitvoeren(Sql_Overzicht_.sql, Sql_Overzicht_.waarden);
        bool gevonden = false;
        while (query.next()) {
            // Once the selected line is found, every later row counts: rows of +100 receipt and
            // then 30 expense give 70.
            if (!gevonden && query.value(QStringLiteral("KopId")) == kopId)
                gevonden = true;
            if (gevonden)
                saldo += query.value(QStringLiteral("BedragInclBTW")).toDouble() -
                         query.value(QStringLiteral("BedragInclBTWUitgave")).toDouble();
        }
    } catch (const DatabaseFout& fout) {
        Melding::Toon(fout.melding(), Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel, this);
        return 0;
    }
    if (DBGrid1->isVisible())
        DBGrid1->setFocus(Qt::OtherFocusReason);
    // The sum is rounded so that adding up many amounts does not leave a fraction of a cent.
    return Locale::Afronden(saldo);
}

void frmKasboekOvz::Toevoegen()
{
    // Unlike Enter in the invoice number, this path runs the whole-line check before inserting.
    if (Controleer_Regel())
        Invoegen();
}

void frmKasboekOvz::Knop_Geklikt(const QString& sleutel)
{
    // Only "Saldo" is handled here; every other key goes to Dagboekoverzicht.
    if (sleutel == QLatin1String("Saldo"))
        lblSaldo_Row->setText(QStringLiteral("Saldo incl.: € ") + Locale::Bedrag(Saldo_Regel()));
    else
        Dagboekoverzicht::Knop_Geklikt(sleutel);
}

// ---- commands ---------------------------------------------------------------------

QString frmKasboekOvz::Boek() const
{
    return Teksten::Tekst_Kasboek;
}

QString frmKasboekOvz::Regelwoord() const
{
    return Teksten::Tekst_Kasboek_Boekstuknummer;
}

QString frmKasboekOvz::Regelnaam() const
{
    return QStringLiteral("kasboekregel");
}

QString frmKasboekOvz::Bewerkingsvenster() const
{
    // Must equal the name frmKasboek registers under.
    return QStringLiteral("frmKasboek");
}

// ---- the entry row ----------------------------------------------------------------

void frmKasboekOvz::Velden_Initialiseren()
{
    using namespace Teksten;
    Nog_Initialiseren_ = false;
    // No row is remembered for the new state.
    Init::Rij_Kasboek = -1;
    // Entry i is the caption of lblfields[i].
    const std::array<const QString*, 8> bijschriften = {&Tekst_Datum,         &Tekst_Boekst_Nr,     &Tekst_Uitg_Incl_BTW,
                                                        &Tekst_Omschrijving,  &Tekst_Ontv_Incl_BTW, &Tekst_Gr_Bk,
                                                        &Tekst_BTW_C,         &Tekst_Bedrag_BTW};
    for (int i = 0; i < 8; ++i)
        lblfields[i]->setText(*bijschriften[i]);
    Label13->setText(Tekst_Deb_Nr);
    Label6->setText(Tekst_Cred_Nr);
    Label5->setText(Tekst_Factuurnr);
    // No column is sorted descending.
    Sorteer_Aflopend_.fill(false);
    // Saldo_Regel runs this same query again to walk the rows.
    Sql_Overzicht_ = Opdrachten::Dagboek_Zoekvraag(QStringLiteral("K"));

    // The number and date come first, then each list in its own step, debtors before creditors.
    Algemeen::Stap([this] { Nummer_En_Datum(); }, this);
    Algemeen::Stap([this] { Vernieuwen_Omschrijving(); }, this);
    Algemeen::Stap([this] { Vernieuwen_BTWCode(); }, this);
    Algemeen::Stap([this] { Vernieuwen_Grootboekrekening(); }, this);
    Algemeen::Stap([this] { Vernieuwen_Relatie(0); }, this);
    Algemeen::Stap([this] { Vernieuwen_Relatie(1); }, this);
    for (Tekstvak* veld : {txtBedraginclBTW, txtUitgaveInclBTW, txtBTWBedrag, txtFactuurnr})
        veld->clear();
    cboOmschrijving->Zet_Tekst(QString());
    // The default codes are set after the fields are cleared, so the clearing does not wipe them.
    Standaardcodes_Zetten();
    // Selecting the text lets the first key typed replace a field's value.
    for (Tekstvak* veld : {txtDatum, txtBoekstuknr, txtBedraginclBTW, txtUitgaveInclBTW, txtBTWBedrag})
        veld->selectAll();
    txtDatum->setFocus(Qt::OtherFocusReason);
}

void frmKasboekOvz::Nummer_En_Datum()
{
    // The line latest by date (of one date the one added last) gives the
    // next number and its date.
    const int jaar = Init::Vandaag().year();
    QSqlQuery query = Init::Database_Administratie.uitvoeren(
        QStringLiteral("SELECT Boekstuknr, Datum FROM tblKop WHERE Klantnr = ? AND Dagboektype = 'K' "
                       "ORDER BY Datum DESC, KopId DESC LIMIT 1"),
        {Init::Klantnr});
    // With no cash line yet for this client, the number is the year's first and the date is today.
    if (!query.next()) {
        txtBoekstuknr->setText(QString::number(Dagboek::Eerste_Nummer(jaar, QStringLiteral("0001"))));
        txtDatum->setText(Locale::Datum(Init::Vandaag()));
        return;
    }
    // The date of the latest line is carried over; a stored date that cannot be read leaves the
    // field empty.
    txtBoekstuknr->setText(QString::number(Dagboek::Volgend_Nummer(query.value(0), jaar, QStringLiteral("0001"))));
    const QDate datum = Locale::Van_Iso(query.value(1).toString());
    txtDatum->setText(datum.isValid() ? Locale::Datum(datum) : QString());
}

void frmKasboekOvz::Vernieuwen_Omschrijving()
{
    velden_->Vernieuwen_Omschrijving_Regels();
}

void frmKasboekOvz::Vernieuwen_BTWCode()
{
    velden_->Vernieuwen_BTWCode();
}

void frmKasboekOvz::Vernieuwen_Grootboekrekening()
{
    velden_->Vernieuwen_Grootboekrekening();
}

void frmKasboekOvz::Vernieuwen_Relatie(int index)
{
    velden_->Vernieuwen_Relatie(index);
}

bool frmKasboekOvz::Controleer_Regel()
{
    return velden_->Controleer_Regel();
}

bool frmKasboekOvz::Controleer_BedragInclBTW()
{
    return velden_->Controleer_BedragInclBTW();
}

bool frmKasboekOvz::Controleer_Grootboekrekening()
{
    return velden_->Controleer_Grootboekrekening();
}

bool frmKasboekOvz::Controleer_BTWCode()
{
    return velden_->Controleer_BTWCode();
}

bool frmKasboekOvz::Controleer_BedragBTW()
{
    return velden_->Controleer_BedragBTW();
}

std::optional<Journaalregel> frmKasboekOvz::Nieuwe_Regel()
{
    std::optional<Journaalregel> regel = velden_->Te_Schrijven_Regel();
    // Kasvelden's values hold none of these, so a new line gets the cash type, bank account 0 and
    // the current client here.
    if (regel) {
        regel->Dagboektype = QStringLiteral("K");
        regel->Bankrekeningnr = 0;
        regel->Klantnr = Init::Klantnr;
    }
    return regel;
}
