/*
 * Runs a journal overview. It builds the heading, toolbar, balance labels, grid and entry row that
 * each journal lays out with these helpers, binds the grid to a query, and hands lines to the
 * journal's edit form. Sql_Overzicht_ is the query the window keeps: sorting replaces it, and the
 * refreshes after deleting, editing and adding fall back on it. A typed line goes through
 * Nieuwe_Regel and Dagboeksaldo::Schrijven; then the grid is refreshed and the entry row emptied,
 * while Rij() holds the grid row to put back. Vernieuwen, Verwijderen and Toevoegen_Regel catch
 * database errors and report them in a box.
 */
#include "journals/common/Dagboekoverzicht.h"

#include "journals/common/Dagboeksaldo.h"
#include "journals/common/Invoer.h"
#include "journals/common/Nummering.h"
#include "shell/Omschrijvingenlijst.h"

#include "core/Algemeen.h"
#include "core/Default.h"
#include "core/Init.h"
#include "core/Teksten.h"
#include "core/Utility.h"
#include "platform/Grid.h"
#include "platform/Melding.h"
#include "platform/Twips.h"
#include "platform/Vensters.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Knoppen.h"
#include "platform/controls/Tekstvak.h"
#include "platform/controls/Toetsen.h"
#include "shell/Lijstweergave.h"
#include "shell/Opdrachten.h"

#include <QCloseEvent>
#include <QColor>
#include <QPalette>
#include <QVBoxLayout>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QIcon>
#include <QStyle>
#include <QMetaObject>
#include <QTimer>

#include <limits>

namespace {

QString eersteKlein(const QString& woord)
{
    // "Verkoopfactuur" becomes "verkoopfactuur" for use inside a sentence; an empty word stays
    // empty.
    return woord.isEmpty() ? woord : woord.left(1).toLower() + woord.mid(1);
}

}  // namespace

// ---- the window's shared pieces ---------------------------------------------

void Dagboekoverzicht::Kop_Maken(QWidget* ouder)
{
    lblKop = new QLabel(ouder);
    lblKop->setObjectName(QStringLiteral("lblKop"));
    QFont letter(QStringLiteral("Arial"));
    letter.setPointSizeF(15.75);
    letter.setBold(true);
    // Only the font is set here; Indeling_Met_Kop adds the margins and places the label.
    lblKop->setFont(letter);
}

QVBoxLayout* Dagboekoverzicht::Indeling_Met_Kop()
{
    auto* indeling = new QVBoxLayout(this);
    // With no margins or spacing, the toolbar and the grid reach the window's edges; only the
    // heading gets margins of its own.
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->setSpacing(0);
    Kop_Maken(this);
    lblKop->setContentsMargins(8, 4, 8, 4);
    indeling->addWidget(lblKop);
    return indeling;
}

QGridLayout* Dagboekoverzicht::Invoerrij_Maken(QWidget* Picture2, const std::array<int, 8>& kolom)
{
    auto* rij = new QGridLayout(Picture2);
    rij->setContentsMargins(8, 2, 8, 4);
    rij->setHorizontalSpacing(4);
    rij->setVerticalSpacing(2);
    // Row 0 holds the eight captions, each in the grid column that kolom gives, above the fields
    // of row 1.
    for (int i = 0; i < 8; ++i) {
        lblfields[i] = new QLabel(Picture2);
        lblfields[i]->setObjectName(QStringLiteral("lblfields%1").arg(i));
        rij->addWidget(lblfields[i], 0, kolom[i]);
    }
    return rij;
}

void Dagboekoverzicht::Ontvangst_Uitgave_Velden(QWidget* Picture2, QGridLayout* rij, Tekstvak*& uitgave)
{
    // Made in the order of the tab keys.
    txtDatum = new Tekstvak(QStringLiteral("txtDatum"), Picture2);
    txtDatum->setMaxLength(10);
    txtBoekstuknr = new Tekstvak(QStringLiteral("txtBoekstuknr"), Picture2);
    cboOmschrijving = new Keuzelijst(QStringLiteral("cboOmschrijving"), Picture2);
    txtBedraginclBTW = new Tekstvak(QStringLiteral("txtBedraginclBTW"), Picture2);
    // The expense box is handed back through uitgave rather than stored here.
    uitgave = new Tekstvak(QStringLiteral("txtUitgaveInclBTW"), Picture2);
    cboGrootboekrekening = new Keuzelijst(QStringLiteral("cboGrootboekrekening"), Picture2);
    cboBTWCode = new Keuzelijst(QStringLiteral("cboBTWCode"), Picture2);
    txtBTWBedrag = new Tekstvak(QStringLiteral("txtBTWBedrag"), Picture2);
    cmdGrootboek = Dagboek::Kiesknop(QStringLiteral("cmdGrootboek"), Picture2);
    cmdBTWCode = Dagboek::Kiesknop(QStringLiteral("cmdBTWCode"), Picture2);
    // Row 1 puts the fields in columns 0 to 7, under the caption row.
    rij->addWidget(txtDatum, 1, 0);
    rij->addWidget(txtBoekstuknr, 1, 1);
    rij->addWidget(cboOmschrijving, 1, 2);
    rij->addWidget(txtBedraginclBTW, 1, 3);
    rij->addWidget(uitgave, 1, 4);
    rij->addLayout(Met_Knop(cboGrootboekrekening, cmdGrootboek), 1, 5);
    rij->addLayout(Met_Knop(cboBTWCode, cmdBTWCode), 1, 6);
    rij->addWidget(txtBTWBedrag, 1, 7);
    cboOmschrijving->setMinimumWidth(Twips::Naar_Pixels(3000));
    // The code boxes keep room for a code beside their arrow.
    cboGrootboekrekening->setMinimumWidth(Twips::Naar_Pixels(1200));
    cboBTWCode->setMinimumWidth(Twips::Naar_Pixels(900));
    for (Tekstvak* b : {txtBedraginclBTW, uitgave, txtBTWBedrag})
        b->setAlignment(Qt::AlignRight);
    // Only the description column stretches, so extra width goes to it and the amount columns keep
    // their size.
    rij->setColumnStretch(2, 1);

    txtGrootboekrekening = new Tekstvak(QStringLiteral("txtGrootboekrekening"), Picture2);
    txtBTWCode = new Tekstvak(QStringLiteral("txtBTWCode"), Picture2);
    // Row 2 puts a text box under the account column and one under the VAT code column; the second
    // spans columns 6 and 7.
    rij->addWidget(txtGrootboekrekening, 2, 5);
    rij->addWidget(txtBTWCode, 2, 6, 1, 2);
    chkBTWVerplicht = new Vinkvak(QString(), Picture2);
    chkBTWVerplicht->setObjectName(QStringLiteral("chkBTWVerplicht"));
    // The VAT-required box is made but stays hidden.
    chkBTWVerplicht->hide();
}

QHBoxLayout* Dagboekoverzicht::Met_Knop(QWidget* veld, Opdrachtknop* knop)
{
    auto* vak = new QHBoxLayout;
    vak->setSpacing(0);
    // The field takes all the spare width and the button keeps its own size, with no gap between
    // them.
    vak->addWidget(veld, 1);
    vak->addWidget(knop);
    return vak;
}

void Dagboekoverzicht::Alleen_Lezen(std::initializer_list<Tekstvak*> velden)
{
    for (Tekstvak* omschrijving : velden) {
        omschrijving->setReadOnly(true);
        // With no focus, the tab key passes these boxes by, and the Button background marks them
        // as not editable.
        omschrijving->setFocusPolicy(Qt::NoFocus);
        omschrijving->setBackgroundRole(QPalette::Button);
    }
}

Dagboekoverzicht::Dagboekoverzicht(const QString& naam, const QString& dagboektype)
    : Formulier(Weergave::Kind), dagboektype_(dagboektype)
{
    setObjectName(naam);
    // "0" makes Vernieuwen_Na_Grootte true, so a new size refreshes the grid until txtNoResize
    // holds something else.
    Zetten("txtNoResize", QStringLiteral("0"));
}

void Dagboekoverzicht::Werkbalk_Maken(bool saldo)
{
    Toolbar1 = new Werkbalk(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    const auto beeld = [this](const char* thema, QStyle::StandardPixmap standaard) {
        return QIcon::fromTheme(QLatin1String(thema), style()->standardIcon(standaard));
    };
    Toolbar1->Knop(QStringLiteral("Toevoegen"), Teksten::Tekst_Toevoegen, beeld("list-add", QStyle::SP_FileIcon));
    Toolbar1->Knop(QStringLiteral("Wijzigen"), Teksten::Tekst_Wijzigen,
                   beeld("document-edit", QStyle::SP_FileDialogDetailedView));
    Toolbar1->Knop(QStringLiteral("Verwijderen"), Teksten::Tekst_Verwijderen, beeld("edit-delete", QStyle::SP_TrashIcon));
    Toolbar1->Scheiding();
    // With a balance the toolbar reads: add, edit, delete, separator, Saldo, separator, print,
    // separator, close. Without one it has a single separator, and print and close stand side by
    // side.
    if (saldo) {
        Toolbar1->Knop(QStringLiteral("Saldo"), QStringLiteral("Saldo"),
                       beeld("accessories-calculator", QStyle::SP_ArrowDown));
        Toolbar1->Scheiding();
    }
    Toolbar1->Knop(QStringLiteral("Afdrukken"), Teksten::Tekst_Afdrukken,
                   beeld("document-print", QStyle::SP_DialogSaveButton));
    if (saldo)
        Toolbar1->Scheiding();
    Toolbar1->Knop(QStringLiteral("Annuleren"), QStringLiteral("Annuleren"),
                   beeld("window-close", QStyle::SP_DialogCloseButton));
}

void Dagboekoverzicht::Saldo_En_Grid_Maken(QVBoxLayout* indeling, int punten, std::optional<QColor> kleur)
{
    Werkbalk_Maken(true);
    indeling->addWidget(Toolbar1);

    auto* saldi = new QHBoxLayout;
    saldi->setContentsMargins(8, 2, 8, 2);
    lblSaldo = new QLabel(this);
    lblSaldo->setObjectName(QStringLiteral("lblSaldo"));
    lblSaldo_Row = new QLabel(this);
    lblSaldo_Row->setObjectName(QStringLiteral("lblSaldo_Row"));
    QFont saldo(QStringLiteral("Arial"));
    saldo.setPointSize(punten);
    saldo.setBold(true);
    for (QLabel* label : {lblSaldo, lblSaldo_Row}) {
        label->setFont(saldo);
        // Without a colour the labels keep the palette's usual text colour.
        if (kleur) {
            QPalette palet = label->palette();
            palet.setColor(QPalette::WindowText, *kleur);
            label->setPalette(palet);
        }
    }
    saldi->addWidget(lblSaldo);
    saldi->addStretch(1);
    saldi->addWidget(lblSaldo_Row);
    indeling->addLayout(saldi);

    lblLeeg = new QLabel(this);
    Leeglabel_Inrichten(lblLeeg, 85);
    // The empty-list label and the grid both stretch; Lijstweergave::Tonen decides which of the
    // two is in sight.
    indeling->addWidget(lblLeeg, 1);

    Grid_Maken();
    indeling->addWidget(DBGrid1, 1);
}

void Dagboekoverzicht::Rij_Terugzetten()
{
    // A Rij() of -1 means there is no row to put back, and a hidden grid is left alone.
    if (Rij() >= 0 && DBGrid1->isVisible()) {
        DBGrid1->Zet_Huidige_Rij(Rij());
        DBGrid1->setFocus(Qt::OtherFocusReason);
    }
}

void Dagboekoverzicht::Standaardcodes_Zetten()
{
    // The two defaults are set in separate steps, so a failing VAT lookup still lets the ledger
    // account default be set.
    Algemeen::Stap([this] {
        const int btwId = Default::Default_BTWId(Dagboektype());
        // -1 means the journal type has no default, and the selection is cleared; otherwise the id
        // is mapped to the index of the list item that holds it as item data.
        cboBTWCode->Zet_ListIndex(btwId == -1 ? -1 : Utility::Zoek_Index_ItemData(cboBTWCode, btwId));
    }, this);
    Algemeen::Stap([this] {
        const int lijstId = Default::Default_Grootboekrekening(Dagboektype());
        cboGrootboekrekening->Zet_ListIndex(lijstId == -1 ? -1
                                                          : Utility::Zoek_Index_ItemData(cboGrootboekrekening, lijstId));
    }, this);
}

void Dagboekoverzicht::Grid_Maken()
{
    DBGrid1 = new Grid(QStringLiteral("DBGrid1"), this);
    // Column widths are kept under the window's object name, so each journal remembers its own.
    DBGrid1->Breedte_Onthouden(objectName(), QStringLiteral("Omschrijving"));
}

void Dagboekoverzicht::Koppelen()
{
    connect(DBGrid1, &Grid::HeadClick, this, &Dagboekoverzicht::Kop_Geklikt);
    connect(DBGrid1, &Grid::DblClick, this, [this] {
        // The whole row is marked before the edit form opens, both on a double click and on Enter.
        DBGrid1->Hele_Rij_Markeren();
        Wijzigen();
    });
    connect(DBGrid1, &Grid::KeyDown, this, [this](int& KeyCode, int Shift) {
        if (Toets::Is_Enter(KeyCode, Shift)) {
            DBGrid1->Hele_Rij_Markeren();
            Wijzigen();
        } else if (Toets::Is_Toets(KeyCode, Shift, Toets::Delete)) {
            DBGrid1->Hele_Rij_Markeren();
            Verwijderen();
        }
    });
    connect(Toolbar1, &Werkbalk::Knop_Geklikt, this, [this](const QString& sleutel) { Knop_Geklikt(sleutel); });
}

// ---- the window ----------------------------------------------------------------

void Dagboekoverzicht::Activeren()
{
    // A window that the main window made without preparing it (after an
    // import) prepares itself the first time it comes forward.
    if (Nog_Initialiseren_) {
        Velden_Initialiseren();
        // Sql_Overzicht_ may still be empty here; Vernieuwen then takes the journal type's default
        // query.
        Vernieuwen(Sql_Overzicht_);
    }
}

void Dagboekoverzicht::Form_KeyDown(int& KeyCode, int)
{
    // Unlike the edit form, this takes no paging keys: every key only records the state of the
    // keypad's decimal key.
    Toetscode_Decimaal_ = Dagboek::Toetscode_Decimaal(KeyCode);
}

bool Dagboekoverzicht::Vernieuwen_Na_Grootte() const
{
    // Once the menu has brought the window forward again, a new size no
    // longer refreshes it.
    return Veld("txtNoResize").toDouble() == 0;
}

void Dagboekoverzicht::resizeEvent(QResizeEvent* grootte)
{
    Formulier::resizeEvent(grootte);
    // The layout fits the grid; the refresh that follows a change of size
    // (one for a run of them) lays its columns out again.
    if (vernieuwenGepland_)
        return;
    // The flag turns a run of resize events into one refresh, which runs once control returns to
    // the event loop.
    vernieuwenGepland_ = true;
    QTimer::singleShot(0, this, [this] {
        // The flag is cleared first, so a resize during or after this refresh schedules the next
        // one.
        vernieuwenGepland_ = false;
        // With no journal type, no query yet, or txtNoResize set, the size changes without a
        // refresh.
        if (Veld("txtDagboektype").isEmpty() || Sql_Overzicht_.leeg() || !Vernieuwen_Na_Grootte())
            return;
        Vernieuwen(Sql_Overzicht_);
    });
}

void Dagboekoverzicht::closeEvent(QCloseEvent* sluiten)
{
    Formulier::closeEvent(sluiten);
    // Widths are saved only when the close went through.
    if (sluiten->isAccepted())
        DBGrid1->Breedtes_Opslaan();
}

bool Dagboekoverzicht::Mag_Eindigen()
{
    if (!Formulier::Mag_Eindigen())
        return false;
    // Widths are also saved when the program ends with the window still open.
    DBGrid1->Breedtes_Opslaan();
    return true;
}

// ---- the refresh ----------------------------------------------------------------

void Dagboekoverzicht::Vernieuwen(const Zoekvraag& vraag)
{
    const Zoekvraag zoekvraag =
        !vraag.leeg() ? vraag : (!Sql_Overzicht_.leeg() ? Sql_Overzicht_ : Opdrachten::Dagboek_Zoekvraag(dagboektype_));
    setWindowTitle(Teksten::Tekst_Overzicht + QLatin1Char(' ') + Tag());
    lblKop->setText(Tag());
    try {
        // An empty list leaves the grid with the query it had, out of sight.
        const bool leeg = !Init::Database_Administratie.heeftRij(zoekvraag.sql, zoekvraag.waarden);
        Lijstweergave::Tonen(leeg, DBGrid1, lblLeeg, Toolbar1, Tag());
        if (!leeg) {
            DBGrid1->Binden(Init::Database_Administratie, zoekvraag.sql, zoekvraag.waarden);
            // Kolommen_Indelen runs after each bind, so the journal's column layout follows every
            // refresh.
            Kolommen_Indelen();
        }
        // Na_Vernieuwen runs for an empty list too.
        Na_Vernieuwen();
    } catch (const DatabaseFout& fout) {
        // Only the failure that takes the counter from 0 to 1 shows a box; later failures pass
        // without one.
        if (++Aantal_Fouten_ == 1) {
            Melding::Toon(QStringLiteral("Het overzicht kan niet worden vernieuwd.\n\n") + fout.melding(),
                          Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel, this);
            if (DBGrid1->isVisible() && !isMinimized())
                DBGrid1->setFocus(Qt::OtherFocusReason);
        }
    }
}

void Dagboekoverzicht::Vernieuwen_Omschrijving()
{
    Omschrijvingenlijst::Vullen(cboOmschrijving, dagboektype_);
}

// ---- header, grid and toolbar ----------------------------------------------------

void Dagboekoverzicht::Kop_Geklikt(int kolom, const QString& veld)
{
    // Column 0, or a column outside the sort table, only marks the row and leaves the order as it
    // is.
    if (kolom < 1 || kolom >= int(Sorteer_Aflopend_.size())) {
        DBGrid1->Hele_Rij_Markeren();
        return;
    }
    const std::optional<Zoekvraag> vraag = Sorteervraag(veld, Sorteer_Aflopend_[kolom]);
    if (!vraag)
        return;
    Sql_Overzicht_ = *vraag;
    // The direction flips only after a query was built, so the next click on the same column sorts
    // the other way; a column that gives no query keeps its direction.
    Sorteer_Aflopend_[kolom] = !Sorteer_Aflopend_[kolom];
    Vernieuwen(Sql_Overzicht_);
}

std::optional<Zoekvraag> Dagboekoverzicht::Sorteervraag(const QString& veld, bool aflopend)
{
    return Dagboek::Sorteervraag(dagboektype_, veld, aflopend);
}

void Dagboekoverzicht::Knop_Geklikt(const QString& sleutel)
{
    if (sleutel == QLatin1String("Toevoegen"))
        Toevoegen();
    else if (sleutel == QLatin1String("Wijzigen"))
        Wijzigen();
    else if (sleutel == QLatin1String("Verwijderen"))
        Verwijderen();
    else if (sleutel == QLatin1String("Annuleren"))
        Annuleren();
    else if (sleutel == QLatin1String("Afdrukken"))
        Afdrukken();
}

void Dagboekoverzicht::Rij_Onthouden()
{
    const int huidig = DBGrid1->Huidige_Rij();
    // A row too far down to remember is not put back.
    Rij() = huidig >= 0 && huidig <= std::numeric_limits<short>::max() ? short(huidig) : short(-1);
}

// ---- commands --------------------------------------------------------------------

void Dagboekoverzicht::Afdrukken()
{
    if (Init::Klantnr == 0)
        Opdrachten::Administratie_Vereist();
    int periode = -1;
    try {
        // -1 means no period is filled in for this journal type.
        periode = Default::Default_Periode(dagboektype_);
    } catch (const DatabaseFout&) {
        // Unreadable counts as not filled in: the message below says where.
    }
    const QString boek = Boek();
    if (periode == -1) {
        Melding::Toon(QStringLiteral("Periode bij ") + boek + QStringLiteral(" moet worden ingevuld bij Bestand --> ") +
                          Teksten::Tekst_Standaardwaarden + QStringLiteral("!"),
                      Melding::Stijl::Informatie, Melding::Knoppen::OK, Init::Programma_Titel, this);
        return;
    }
    // Each print starts from a fresh dialog.
    const QString naam = QStringLiteral("frmAfdrukken");
    // An open print dialog that cannot be closed stops the print here.
    if (!Vensters::Ontladen(naam))
        return;
    QWidget* afdrukken = Algemeen::Venster_Laden(naam, this);
    if (!afdrukken)
        return;
    Vensters::Zetten(afdrukken, "Tag", Teksten::Tekst_Afdrukken);
    Vensters::Zetten(afdrukken, "txtSysteem", boek);
    Vensters::Zetten(afdrukken, "txtDagboektype", dagboektype_);
    Vensters::Zetten(afdrukken, "txtPeriode", QString::number(periode));
    // A Formulier is shown through Tonen; any other widget is shown and raised directly.
    if (auto* formulier = qobject_cast<Formulier*>(afdrukken)) {
        formulier->Tonen();
    } else {
        afdrukken->show();
        afdrukken->raise();
    }
}

void Dagboekoverzicht::Annuleren()
{
    Vensters::Ontladen(this);
}

void Dagboekoverzicht::Wijzigen()
{
    // With no current row, kopId stays invalid, and the check below treats that as no line.
    const QVariant kopId = DBGrid1->Huidige_Rij() >= 0 ? DBGrid1->Waarde(QStringLiteral("KopId")) : QVariant();
    if (!kopId.isValid() || kopId.isNull()) {
        // No line under the cursor: the row and the grid as they were.
        Velden_Initialiseren();
        Vernieuwen(Sql_Overzicht_);
        if (DBGrid1->isVisible())
            DBGrid1->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The row is remembered before the edit form opens, so the overview can return to it
    // afterwards.
    Rij_Onthouden();
    // Bewerkingsvenster() names the journal's edit form; when that form does not load, the edit
    // ends without a message.
    QWidget* bewerken = Vensters::Laden(Bewerkingsvenster());
    if (!bewerken)
        return;
    // The edit form takes the line through one call, so that a form that
    // already shows a line never writes its values into another line's row.
    QMetaObject::invokeMethod(bewerken, "Openen", Q_ARG(int, kopId.toInt()), Q_ARG(QString, Veld("txtSysteem")),
                              Q_ARG(QString, Bewerkingstype()), Q_ARG(Zoekvraag, Sql_Overzicht_));
}

void Dagboekoverzicht::Verwijderen()
{
    // Without a current row there is nothing to delete, and no question is asked.
    if (DBGrid1->Huidige_Rij() < 0)
        return;
    Rij_Onthouden();
    // The question names the line by its Regelwoord, starting with a small letter, and by its
    // Boekstuknr in quotes.
    const QString vraag = Teksten::Tekst_Weet_U_Zeker + QLatin1Char(' ') + eersteKlein(Regelwoord()) +
                          QStringLiteral(" \"") + DBGrid1->Waarde(QStringLiteral("Boekstuknr")).toString() +
                          QStringLiteral("\" ") + Teksten::Tekst_Wilt_Verwijderen;
    if (Melding::Toon(vraag, Melding::Stijl::Informatie, Melding::Knoppen::JaNee, Init::Programma_Titel, this) !=
        Melding::Antwoord::Ja) {
        if (DBGrid1->isVisible())
            DBGrid1->setFocus(Qt::OtherFocusReason);
        return;
    }
    // KopId is read after the question, from the row that is still current.
    const QVariant kopId = DBGrid1->Waarde(QStringLiteral("KopId"));
    try {
        Journaal::Verwijderen({kopId.toInt()});
    } catch (const DatabaseFout& fout) {
        // Nothing was removed: the line is still there.
        Melding::Toon(QStringLiteral("De ") + Regelnaam() + QStringLiteral(" kan niet worden verwijderd.\n\n") +
                          fout.melding(),
                      Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel, this);
        // After a failure, the refresh shows the overview as the database now has it.
        Vernieuwen(Sql_Overzicht_);
        return;
    }
    // Deleting row 5 leaves Rij() at 4, the row before it; row 0 stays 0.
    if (Rij() > 0)
        --Rij();
    Vernieuwen(Sql_Overzicht_);
}

// ---- the entry row ----------------------------------------------------------------

bool Dagboekoverzicht::Toevoegen_Regel()
{
    const std::optional<Journaalregel> regel = Nieuwe_Regel();
    // Without a line nothing is written, and the caller keeps the entry row as it was typed.
    if (!regel)
        return false;
    try {
        // Through the journal write service; a balance already summed takes
        // the line in rather than being summed again at the refresh.
        Dagboeksaldo::Schrijven(*regel);
    } catch (const DatabaseFout& fout) {
        Melding::Toon(QStringLiteral("De ") + Regelnaam() + QStringLiteral(" kan niet worden toegevoegd.\n\n") +
                          fout.melding(),
                      Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel, this);
        // On failure the typed values stay, because Invoegen empties the row only after a line was
        // written.
        return false;
    }
    return true;
}

void Dagboekoverzicht::Invoegen()
{
    if (!Toevoegen_Regel())
        return;
    // The grid is refreshed before the row is emptied, and the focus hook runs last.
    Vernieuwen(Sql_Overzicht_);
    Velden_Initialiseren();
    Na_Invoegen();
}

void Dagboekoverzicht::Na_Invoegen()
{
    // The date box, first in tab order, takes the focus for the next line.
    txtDatum->setFocus(Qt::OtherFocusReason);
}
