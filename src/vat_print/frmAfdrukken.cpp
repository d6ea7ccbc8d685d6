/*
 * A dialog that prints the standard report of one journal for a month, quarter or year of the
 * current administration, optionally for one ledger account. The fields txtSysteem, txtDagboektype
 * and txtPeriode start empty and are read on the first activation, which fills the period list,
 * proposes the previous period and lists the accounts. Key handlers of the period, year and
 * account boxes share stand_, which decides when typed text is completed. Printing checks period,
 * year and account in that order, then turns them into a Rapport::Verzoek whose record selection
 * is applied to tblKop.
 */
#include "vat_print/frmAfdrukken.h"

#include "core/Algemeen.h"
#include "core/Init.h"
#include "core/Relatie.h"
#include "core/Teksten.h"
#include "core/Utility.h"
#include "platform/Database.h"
#include "platform/Melding.h"
#include "platform/Vensters.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Knoppen.h"
#include "platform/controls/Tekstvak.h"
#include "platform/controls/Toetsen.h"
#include "shell/Opzoeken.h"
#include "shell/Periodekeuze.h"
#include "shell/Vooruitzienveld.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVBoxLayout>

namespace {

// Registered under its object name when the program loads, so Vensters can create the dialog by
// that name; the constant only holds the result.
const bool geregistreerd = Vensters::Registreren(QStringLiteral("frmAfdrukken"), [] { return new frmAfdrukken; });

// The report template of each journal letter.
QString Rapportbestand(const QString& dagboektype)
{
    // Built once, on first use. A letter not in the table gives an empty name, and Afdruk_Verzoek
    // then prints nothing.
    static const QHash<QString, QString> bestanden = {
        {QStringLiteral("V"), QStringLiteral("verkoopboek.rpt")}, {QStringLiteral("I"), QStringLiteral("inkoopboek.rpt")},
        {QStringLiteral("K"), QStringLiteral("kasboek.rpt")},     {QStringLiteral("B"), QStringLiteral("bankboek.rpt")},
        {QStringLiteral("G"), QStringLiteral("giroboek.rpt")},
    };
    return bestanden.value(dagboektype);
}

// The account box's lookup while typing: the second value is a LIKE pattern over the number
// written as text, so a pattern 40% finds 40, 400 and 4010, and a backslash escapes the next
// character. Column 2, the description, is what Gevonden shows.
const QString rekeningVooruit = QStringLiteral(
    "SELECT LijstId, WaardeNum, Omschrijving FROM tblLijst WHERE Klantnr = ? AND Naam = 'Grootboekrekening' "
    "AND CAST(WaardeNum AS TEXT) LIKE ? ESCAPE '\\' ORDER BY WaardeNum");

// Shown without a parent window; each caller catches, reports and goes on, so a failed read leaves
// a list partly or wholly empty rather than closing the dialog.
void Databasefout(const DatabaseFout& fout)
{
    Melding::Toon(QStringLiteral("De gegevens kunnen niet worden gelezen: %1").arg(QString::fromUtf8(fout.what())),
                  Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel);
}

}  // namespace

frmAfdrukken::frmAfdrukken()
    : Formulier(Weergave::Eigen),
      Toolbar1(new Werkbalk(this)),
      Frame2(new QGroupBox(Teksten::Tekst_Periode, this)),
      Frame1(new QGroupBox(this))
{
    setObjectName(QStringLiteral("frmAfdrukken"));
    // The four fields start as empty strings, so Veld reads empty until they are set.
    for (const char* veld : {"txtSysteem", "txtDagboektype", "txtPeriode", "txtNaam"})
        Zetten(veld, QString());

    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    for (const char* knop : {"Afdrukken", "Annuleren"})
        Toolbar1->Knop(QLatin1String(knop), QLatin1String(knop))->setToolTip(QLatin1String(knop));
    connect(Toolbar1, &Werkbalk::Knop_Geklikt, this, &frmAfdrukken::Toolbar1_ButtonClick);

    Frame2->setObjectName(QStringLiteral("Frame2"));
    lblfields[0] = new QLabel(Frame2);
    lblfields[0]->setObjectName(QStringLiteral("lblfields_0"));
    lblfields[1] = new QLabel(QStringLiteral("Jaar"), Frame2);
    lblfields[1]->setObjectName(QStringLiteral("lblfields_1"));
    cboPeriode = new Keuzelijst(QStringLiteral("cboPeriode"), Frame2);
    txtJaar = new Tekstvak(QStringLiteral("txtJaar"), Frame2);
    txtJaar->setMaxLength(4);
    auto* periode = new QGridLayout(Frame2);
    periode->addWidget(lblfields[0], 0, 0);
    periode->addWidget(cboPeriode, 0, 1);
    periode->addWidget(lblfields[1], 1, 0);
    periode->addWidget(txtJaar, 1, 1);

    Frame1->setObjectName(QStringLiteral("Frame1"));
    lblWaarde = new QLabel(QStringLiteral("&Grootboekrekening"), Frame1);
    lblWaarde->setObjectName(QStringLiteral("lblWaarde"));
    cboGrootboekrekening = new Keuzelijst(QStringLiteral("cboGrootboekrekening_0"), Frame1);
    lblWaarde->setBuddy(cboGrootboekrekening);
    cmdGrootboek = new Opdrachtknop(QStringLiteral("..."), Frame1);
    cmdGrootboek->setObjectName(QStringLiteral("cmdGrootboek"));
    txtGrootboekrekening = new Tekstvak(QStringLiteral("txtGrootboekrekening"), Frame1);
    // The description box only shows what the account box found: it takes no input or focus and
    // gets the window colour as its background.
    txtGrootboekrekening->setReadOnly(true);
    txtGrootboekrekening->setFocusPolicy(Qt::NoFocus);
    QPalette grijs = txtGrootboekrekening->palette();
    grijs.setColor(QPalette::Base, palette().color(QPalette::Window));
    txtGrootboekrekening->setPalette(grijs);
    auto* rekening = new QHBoxLayout(Frame1);
    rekening->addWidget(lblWaarde);
    rekening->addWidget(cboGrootboekrekening);
    rekening->addWidget(cmdGrootboek);
    rekening->addWidget(txtGrootboekrekening, 1);

    auto* indeling = new QVBoxLayout(this);
    indeling->addWidget(Toolbar1);
    indeling->addWidget(Frame2);
    indeling->addWidget(Frame1);
    indeling->addStretch();
    setTabOrder(cboPeriode, txtJaar);
    setTabOrder(txtJaar, cboGrootboekrekening);
    setTabOrder(cboGrootboekrekening, cmdGrootboek);

    // A change in the text completes it; a pick from the list only matches it. cboPeriode_Opzoeken
    // decides when to skip.
    connect(cboPeriode, &Keuzelijst::Change, this, [this] { cboPeriode_Opzoeken(true); });
    connect(cboPeriode, &Keuzelijst::Click, this, [this] { cboPeriode_Opzoeken(false); });
    // Enter moves on to the year only when the period passes its check, which shows its message
    // when it fails.
    connect(cboPeriode, &Keuzelijst::KeyDown, this, [this](int& KeyCode, int Shift) {
        Toets_Verwerken(KeyCode, Shift);
        if (Toets::Is_Enter(KeyCode, Shift) && Controleer_Periode())
            txtJaar->setFocus();
    });
    connect(cboPeriode, &Keuzelijst::KeyPress, this, [this](int& KeyAscii) { stand_.Laatste_Toets = KeyAscii; });

    connect(txtJaar, &Tekstvak::KeyDown, this, [this](int& KeyCode, int Shift) {
        Toets_Verwerken(KeyCode, Shift);
        if (Toets::Is_Enter(KeyCode, Shift))
            cboGrootboekrekening->setFocus();
    });
    connect(txtJaar, &Tekstvak::KeyPress, this, [this](int& KeyAscii) {
        // The key is replaced by what Utility::Alleen_Cijfers makes of it before the box sees it,
        // and that value is kept as the last key.
        KeyAscii = Utility::Alleen_Cijfers(short(KeyAscii));
        stand_.Laatste_Toets = KeyAscii;
    });

    // The accounts that begin with the typed digits; the list itself (with
    // "<Alles>" first) and the exact check are the dialog's own.
    Vooruitzienveld::Bron rekeningen;
    rekeningen.vooruit = rekeningVooruit;
    rekeningen.waarden = [] { return QVariantList{Init::Klantnr}; };
    // stand_ is passed on, so the account box shares the last key and the no-completion flag with
    // the period and year handlers.
    grootboekVeld_ = new Vooruitzienveld(cboGrootboekrekening, stand_, Teksten::Tekst_Grootboekrekening, rekeningen);
    // rij holds the three columns of rekeningVooruit. Typed 40 completed to 4000 puts the caret at
    // 2, so 4 - 2 = 2 characters, 00, stay selected.
    grootboekVeld_->Gevonden = [this](const QSqlRecord& rij) {
        // What follows the typed digits stays selected; a choice puts the
        // caret at the end.
        cboGrootboekrekening->Zet_SelLength(int(cboGrootboekrekening->Tekst().size()) -
                                            cboGrootboekrekening->SelStart());
        txtGrootboekrekening->setText(rij.value(2).toString());
    };
    // Enter in the account box prints at once, but only after all three checks pass.
    connect(cboGrootboekrekening, &Keuzelijst::KeyDown, this, [this](int& KeyCode, int Shift) {
        if (Toets::Is_Enter(KeyCode, Shift) && Controleer_Velden())
            Afdrukken();
    });
    connect(cmdGrootboek, &QPushButton::clicked, this,
            [this] { Grootboek::Vullen_Grootboekrekeningen(this, QStringLiteral("G")); });

    Zet_Grootte(5500, 3600);
}

// Called first by the period and year key handlers; cboPeriode_Opzoeken reads and clears the flag,
// so it holds for one change only.
void frmAfdrukken::Toets_Verwerken(int& KeyCode, int Shift)
{
    // Delete, or Ctrl with a key right after a Backspace, deletes: the next
    // change must not complete the text again.
    if (Toets::Is_Toets(KeyCode, Shift, Toets::Delete) || (Shift == Toets::MetCtrl && stand_.Laatste_Toets == Toets::Backspace))
        stand_.Niet_Aanvullen = true;
}

// Only the first activation fills the fields, so returning to the window keeps what the user
// chose.
void frmAfdrukken::Activeren()
{
    if (eersteKeer_)
        Velden_Initialiseren();
}

void frmAfdrukken::Velden_Initialiseren()
{
    // Cleared before anything can fail, so a database fault below does not make the next
    // activation fill the lists again.
    eersteKeer_ = false;
    Frame1->setTitle(Teksten::Tekst_Extra_Selectiecriteria);
    // txtPeriode 1 is a month, 2 a quarter, 3 a year; another value fills no period and leaves the
    // year empty, so Controleer_Jaar stops printing with its message.
    const QString soort = Veld("txtPeriode");
    const QDate nu = Init::Vandaag();
    try {
        if (soort == QLatin1String("1")) {
            Zetten("txtNaam", Teksten::Tekst_Maand);
            Vullen_Periode(Teksten::Tekst_Maand);
            // The month before today, with its year: in January that is December, index 11, of the
            // previous year.
            const QDate d = nu.addMonths(-1);
            txtJaar->setText(QString::number(d.year()));
            Periodekeuze::Voorstellen(cboPeriode, d.month() - 1);
            lblfields[0]->setText(QStringLiteral("Maand"));
            cboPeriode->setFocus();
        } else if (soort == QLatin1String("2")) {
            Zetten("txtNaam", Teksten::Tekst_Kwartaal);
            Vullen_Periode(Teksten::Tekst_Kwartaal);
            cboPeriode->setFocus();
            // Three months back, then its quarter: in February that gives November, (11 - 1) / 3 =
            // 3, the fourth quarter of the previous year.
            const QDate d = nu.addMonths(-3);
            txtJaar->setText(QString::number(d.year()));
            Periodekeuze::Voorstellen(cboPeriode, (d.month() - 1) / 3);
            lblfields[0]->setText(QStringLiteral("Kwartaal"));
        } else if (soort == QLatin1String("3")) {
            Zetten("txtNaam", Teksten::Tekst_Jaar);
            txtJaar->setText(QString::number(nu.addYears(-1).year()));
            // A year needs no period list: hiding it makes Controleer_Velden skip
            // Controleer_Periode, and its text is emptied.
            lblfields[0]->hide();
            cboPeriode->hide();
            cboPeriode->Zet_Tekst(QString());
        }
    } catch (const DatabaseFout& fout) {
        Databasefout(fout);
    }

    cboGrootboekrekening->Clear();
    // <Alles> is item 0 with data 0; Afdruk_Verzoek adds an account condition only for an item
    // after it.
    cboGrootboekrekening->AddItem(QStringLiteral("<Alles>"), 0);
    try {
        QSqlQuery rijen = Init::Database_Administratie.uitvoeren(
            QStringLiteral("SELECT LijstId, WaardeNum FROM tblLijst WHERE Klantnr = ? AND Naam = 'Grootboekrekening' "
                           "ORDER BY WaardeNum"),
            {Init::Klantnr});
        while (rijen.next())
            cboGrootboekrekening->AddItem(QString::number(rijen.value(1).toLongLong()), rijen.value(0).toInt());
    } catch (const DatabaseFout& fout) {
        Databasefout(fout);
    }
    cboGrootboekrekening->Zet_ListIndex(0);
    setWindowTitle(Teksten::Tekst_Afdrukken + QLatin1Char(' ') + Veld("txtSysteem"));
}

void frmAfdrukken::Vullen_Periode(const QString& lijstnaam)
{
    Periodekeuze::Vullen(cboPeriode, lijstnaam);
}

// Completion is skipped after a Backspace or a delete, and on a change when the text is empty or
// already an item. Both flags are reset afterwards, so each holds for one event.
void frmAfdrukken::cboPeriode_Opzoeken(bool wijziging)
{
    const QString t = cboPeriode->Tekst();
    const bool overslaan = stand_.Laatste_Toets == Toets::Backspace || stand_.Niet_Aanvullen ||
                           (wijziging && (t.isEmpty() || cboPeriode->ListIndex() >= 0));
    if (!overslaan) {
        try {
            Periodekeuze::Aanvullen(cboPeriode, Veld("txtNaam"), wijziging);
        } catch (const DatabaseFout& fout) {
            Databasefout(fout);
        }
    }
    stand_.Laatste_Toets = 0;
    stand_.Niet_Aanvullen = false;
}

// The message belongs to this dialog; focus then goes to the field at fault.
void frmAfdrukken::Melden(const QString& tekst, QWidget* veld)
{
    Melding::Toon(tekst, Melding::Stijl::Informatie, Melding::Knoppen::OK, Init::Programma_Titel, this);
    veld->setFocus();
}

// Stops at the first failing check, so one message is shown; a hidden period list, for a year, is
// not checked.
bool frmAfdrukken::Controleer_Velden()
{
    if (!cboPeriode->isHidden() && !Controleer_Periode())
        return false;
    if (!Controleer_Jaar())
        return false;
    return Controleer_Grootboekrekening(0);
}

// Kiezen may first match the typed text to an item; a database fault is reported and the check
// goes on with the list as it stands. Unmatched text is wrong, no text is missing.
bool frmAfdrukken::Controleer_Periode()
{
    try {
        Periodekeuze::Kiezen(cboPeriode, Veld("txtNaam"));
    } catch (const DatabaseFout& fout) {
        Databasefout(fout);
    }
    if (!cboPeriode->Tekst().isEmpty() && cboPeriode->ListIndex() < 0) {
        Melden(Teksten::Tekst_Periode + Teksten::Tekst_Is_Onjuist, cboPeriode);
        return false;
    }
    if (cboPeriode->Tekst().isEmpty()) {
        Melden(Teksten::Tekst_Periode + Teksten::Tekst_Moet_Worden_Ingevuld, cboPeriode);
        return false;
    }
    return true;
}

// Without a year of four digits the record selection would be incomplete.
bool frmAfdrukken::Controleer_Jaar()
{
    const QString jaar = txtJaar->text();
    if (jaar.isEmpty()) {
        Melden(Teksten::Tekst_Jaar + Teksten::Tekst_Moet_Worden_Ingevuld, txtJaar);
        return false;
    }
    // Both 0000 and text that toInt cannot read give 0 and are rejected; 123 fails on its length.
    if (jaar.length() != 4 || jaar.toInt() < 1) {
        Melden(Teksten::Tekst_Jaar + Teksten::Tekst_Is_Onjuist, txtJaar);
        return false;
    }
    return true;
}

// Typed text that is no item is looked up by its number: exactly one account row selects that item
// by its LijstId; none or several leave it unmatched and the message follows. Empty text passes
// and prints all accounts.
bool frmAfdrukken::Controleer_Grootboekrekening(int)
{
    const QString t = cboGrootboekrekening->Tekst();
    if (!t.isEmpty() && cboGrootboekrekening->ListIndex() < 0) {
        bool getal = false;
        const qlonglong nummer = t.toLongLong(&getal);
        if (getal) {
            try {
                QSqlQuery rijen = Init::Database_Administratie.uitvoeren(
                    QStringLiteral("SELECT LijstId FROM tblLijst WHERE Klantnr = ? AND Naam = 'Grootboekrekening' "
                                   "AND WaardeNum = ? ORDER BY WaardeNum"),
                    {Init::Klantnr, nummer});
                QList<int> gevonden;
                while (rijen.next())
                    gevonden << rijen.value(0).toInt();
                if (gevonden.size() == 1)
                    cboGrootboekrekening->Zet_ListIndex(
                        Utility::Zoek_Index_ItemData(cboGrootboekrekening, gevonden.first()));
            } catch (const DatabaseFout& fout) {
                Databasefout(fout);
            }
        }
    }
    if (!cboGrootboekrekening->Tekst().isEmpty() && cboGrootboekrekening->ListIndex() < 0) {
        Melden(Teksten::Tekst_Grootboekrekening + Teksten::Tekst_Is_Onjuist, cboGrootboekrekening);
        return false;
    }
    return true;
}

// Returns nothing for a journal letter without a template; the period becomes a condition on the
// month and year of tblKop.Datum.
std::optional<Rapport::Verzoek> frmAfdrukken::Afdruk_Verzoek() const
{
    const QString dagboektype = Veld("txtDagboektype");
    const QString bestand = Rapportbestand(dagboektype);
    if (bestand.isEmpty())
        return std::nullopt;

    const QString jaar = txtJaar->text();
    const QString soort = Veld("txtPeriode");
    const int index = cboPeriode->ListIndex();
    const int waarde = index >= 0 ? cboPeriode->ItemData(index) : 0;
    QString periode;
    // For a quarter with item data q the months run from 3q - 2 to 3q: q = 2 gives months 4 to 6.
    if (soort == QLatin1String("1"))
        periode = QStringLiteral("Month({tblKop.Datum}) = %1 And Year({tblKop.Datum}) = %2").arg(waarde).arg(jaar);
    else if (soort == QLatin1String("2"))
        periode = QStringLiteral("Month({tblKop.Datum}) >= %1 And Month({tblKop.Datum})<= %2 And Year({tblKop.Datum}) = %3")
                      .arg(3 * waarde - 2)
                      .arg(3 * waarde)
                      .arg(jaar);
    else if (soort == QLatin1String("3"))
        periode = QStringLiteral("Year({tblKop.Datum}) = %1").arg(jaar);
    QString rekening;
    // Index 0 is <Alles>; a chosen account adds its number as a whole number, so the text 4000
    // gives = 4000.
    if (cboGrootboekrekening->ListIndex() > 0)
        rekening = QStringLiteral(" AND {tblKop.Grootboekrekening} = %1")
                       .arg(cboGrootboekrekening->Tekst().toLongLong());

    Rapport::Verzoek verzoek;
    verzoek.map = Init::Map_Overzichten;
    verzoek.sjabloon = bestand;
    verzoek.titel = windowTitle();
    QString administratie;
    // The administration's name reaches the report as the formula ADMINISTRATIE.
    Algemeen::Stap([&] { administratie = Relatie::Naam_Administratie(Init::Klantnr); });
    verzoek.formules = {{QStringLiteral("ADMINISTRATIE"), administratie}};
    // Journal letter and administration first, then the period and the optional account, all in
    // the report's {table.field} form.
    verzoek.selectie = QStringLiteral("{tblKop.DagboekType} = \"%1\" AND {tblKop.Klantnr} = %2 AND ")
                           .arg(dagboektype)
                           .arg(Init::Klantnr) +
                       periode + rekening;
    verzoek.database = &Init::Database_Administratie;
    verzoek.datum = Init::Vandaag();
    return verzoek;
}

void frmAfdrukken::Afdrukken()
{
    if (!Controleer_Velden())
        return;
    if (const auto verzoek = Afdruk_Verzoek())
        Rapport::Afdrukken(*verzoek, this);
}

void frmAfdrukken::Annuleren()
{
    Vensters::Ontladen(this);
}

// The keys are those given to the buttons in the constructor; another key does nothing.
void frmAfdrukken::Toolbar1_ButtonClick(const QString& sleutel)
{
    if (sleutel == QLatin1String("Afdrukken")) {
        if (Controleer_Velden())
            Afdrukken();
    } else if (sleutel == QLatin1String("Annuleren")) {
        Annuleren();
    }
}
