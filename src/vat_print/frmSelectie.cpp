/*
 * Prints one overview report, chosen by the kind text the menu writes into the txtSysteem field.
 * Each activation lays out the fields for that kind. Range kinds show a from and an until date,
 * and the open-item kinds show a single reference date. Enter in a date field and the Afdrukken
 * button both run the date checks before Afdrukken_Overzicht is called. Afdrukken_Overzicht turns
 * the soorten table entry and the typed dates into a Rapport::Verzoek through Afdruk_Verzoek. For
 * the open-item kinds it first rebuilds the open-items table, which is what that report reads.
 */
#include "vat_print/frmSelectie.h"

#include "core/Algemeen.h"
#include "core/Init.h"
#include "core/Relatie.h"
#include "core/Teksten.h"
#include "platform/Database.h"
#include "platform/Locale.h"
#include "platform/Melding.h"
#include "platform/Vensters.h"
#include "platform/controls/Tekstvak.h"
#include "platform/controls/Toetsen.h"
#include "vat_print/Openstaand.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Registers a factory under the window's name so Vensters can create it by that name; the bool
// exists only so the call runs during static initialisation.
const bool geregistreerd = Vensters::Registreren(QStringLiteral("frmSelectie"), [] { return new frmSelectie; });

// One report kind; naam must equal the txtSysteem text exactly, since zoeken compares whole
// strings.
struct Soort {
    const char* naam;      // txtSysteem
    const char* sjabloon;  // the template
    const char* titel;     // the preview window's title
};

// openstaand() tests the two "Openstaande" names by their own literal texts, so renaming an entry
// here also needs the same change there.
const Soort soorten[] = {
    {"Debiteuren", "debiteurenovz.rpt", "Overzicht debiteuren"},
    {"Openstaande debiteuren", "debiteuren_openstaand.rpt", "Overzicht openstaande debiteuren"},
    {"Crediteuren", "crediteurenovz.rpt", "Overzicht crediteuren"},
    {"Openstaande crediteuren", "crediteuren_openstaand.rpt", "Overzicht openstaande crediteuren"},
    {"Grootboek Totaal", "grootboekovz.rpt", "Overzicht grootboek totaal"},
    {"Grootboek Detail", "grootboekovz_detail.rpt", "Overzicht grootboek gedetailleerd"},
};

// Linear search returning a pointer into the static table, valid for the program's lifetime; an
// unknown or empty kind gives nullptr, which makes Afdruk_Verzoek return nullopt and printing do
// nothing.
const Soort* zoeken(const QString& naam)
{
    for (const Soort& s : soorten)
        if (naam == QLatin1String(s.naam))
            return &s;
    return nullptr;
}

// Builds a date literal for the report's selection formula with unpadded numbers, so day 5 of
// month 3 appears as "3, 5", not "03, 05".
QString selectiedatum(const QDate& d)
{
    return QStringLiteral("Date(%1, %2, %3)").arg(d.year()).arg(d.month()).arg(d.day());
}

// Informational box with only an OK button, under the program title, shown without a parent
// widget.
void melding(const QString& tekst)
{
    Melding::Toon(tekst, Melding::Stijl::Informatie, Melding::Knoppen::OK, Init::Programma_Titel);
}

}  // namespace

frmSelectie::frmSelectie()
    : Formulier(Weergave::Eigen),
      Frame1(new QGroupBox(this)),
      Label2(new QLabel(Frame1)),
      txtDatumVan(new Tekstvak(QStringLiteral("txtDatumVan"), Frame1)),
      Label1(new QLabel(Frame1)),
      txtDatumTm(new Tekstvak(QStringLiteral("txtDatumTm"), Frame1)),
      Toolbar1(new Werkbalk(this))
{
    setObjectName(QStringLiteral("frmSelectie"));
    // The kind starts empty, so no Soort matches and nothing prints until the menu writes a kind.
    Zetten("txtSysteem", QString());
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    // The second argument is the key that Toolbar1_ButtonClick compares against.
    Toolbar1->Knop(QStringLiteral("Afdrukken"), QStringLiteral("Afdrukken"));
    Toolbar1->Knop(QStringLiteral("Annuleren"), QStringLiteral("Annuleren"));

    Label2->setText(Teksten::Tekst_Datum_Van);
    Label1->setText(Teksten::Tekst_Tm);
    Frame1->setTitle(Teksten::Tekst_Selectie);
    QPalette wit = palette();
    wit.setColor(QPalette::Window, Qt::white);
    setPalette(wit);
    setAutoFillBackground(true);

    auto* rooster = new QGridLayout(Frame1);
    rooster->addWidget(Label2, 0, 0);
    rooster->addWidget(txtDatumVan, 0, 1);
    rooster->addWidget(Label1, 0, 2);
    rooster->addWidget(txtDatumTm, 0, 3);
    auto* indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->addWidget(Toolbar1);
    auto* inhoud = new QVBoxLayout;
    inhoud->setContentsMargins(8, 8, 8, 8);
    inhoud->addWidget(Frame1);
    inhoud->addStretch();
    indeling->addLayout(inhoud);
    // Sets the window's starting size.
    Zet_Grootte(5400, 2200);

    connect(Toolbar1, &Werkbalk::Knop_Geklikt, this, &frmSelectie::Toolbar1_ButtonClick);
    connect(txtDatumVan, &Tekstvak::KeyDown, this, &frmSelectie::txtDatumVan_KeyDown);
    connect(txtDatumTm, &Tekstvak::KeyDown, this, &frmSelectie::txtDatumTm_KeyDown);
    // Focus selects the whole date, after Qt has placed the caret.
    for (Tekstvak* veld : {txtDatumVan, txtDatumTm})
        connect(veld, &Tekstvak::GotFocus, veld, [veld] { QTimer::singleShot(0, veld, [veld] { veld->selectAll(); }); });
}

// Read back from the field on every call, so a kind written between activations takes effect at
// once.
QString frmSelectie::soort() const
{
    return Veld("txtSysteem");
}

bool frmSelectie::openstaand() const
{
    return soort() == QLatin1String("Openstaande debiteuren") || soort() == QLatin1String("Openstaande crediteuren");
}

// Runs Scherm_Vullen on every activation because the menu may have changed the kind while the
// window stayed open.
void frmSelectie::Activeren()
{
    Scherm_Vullen();
}

// Only fields that are empty after trimming get defaults, so typed dates survive reactivation. A
// date typed for a range kind stays and serves as the reference date when an open-item kind
// follows.
void frmSelectie::Scherm_Vullen()
{
    setWindowTitle(QStringLiteral("Overzicht ") + soort());
    const QDate vandaag = Init::Vandaag();
    if (openstaand()) {
        Label2->setText(QStringLiteral("Peildatum"));
        Label1->hide();
        txtDatumTm->hide();
        if (txtDatumVan->text().trimmed().isEmpty())
            txtDatumVan->setText(Locale::Datum(vandaag));
        return;
    }
    Label2->setText(Teksten::Tekst_Datum_Van);
    Label1->show();
    txtDatumTm->show();
    if (txtDatumVan->text().trimmed().isEmpty())
        txtDatumVan->setText(Locale::Datum(QDate(vandaag.year(), 1, 1)));
    if (txtDatumTm->text().trimmed().isEmpty())
        txtDatumTm->setText(Locale::Datum(QDate(vandaag.year(), 12, 31)));
}

void frmSelectie::Annuleren()
{
    Vensters::Ontladen(this);
}

// An empty field is refused with focus moved to it; whitespace-only text is not empty here and
// falls through to the Is_Datum test.
bool frmSelectie::Controleer_Datum(Tekstvak* veld)
{
    if (veld->text().isEmpty()) {
        melding(Teksten::Tekst_Datum + Teksten::Tekst_Moet_Worden_Ingevuld);
        veld->setFocus();
        return false;
    }
    // An eight-digit entry is rewritten into the locale date format before validation, so the
    // check sees the formatted text.
    if (const std::optional<QDate> acht = Locale::Datum_Acht_Cijfers(veld->text()))
        veld->setText(Locale::Datum(*acht));
    if (!Locale::Is_Datum(veld->text())) {
        melding(Teksten::Tekst_Datum + Teksten::Tekst_Is_Onjuist);
        veld->setFocus();
        return false;
    }
    return true;
}

bool frmSelectie::Controleer_DatumVan()
{
    return Controleer_Datum(txtDatumVan);
}

// Checks the until field itself first, then the order; equal dates pass because only a from-date
// strictly later fails.
bool frmSelectie::Controleer_DatumTm()
{
    if (!Controleer_Datum(txtDatumTm))
        return false;
    // An unreadable from-date is told by its own test.
    const std::optional<QDate> van = Locale::Datum_Lezen(txtDatumVan->text());
    if (van && *van > *Locale::Datum_Lezen(txtDatumTm->text())) {
        melding(Teksten::Tekst_Datum + Teksten::Tekst_Is_Onjuist);
        txtDatumTm->setFocus();
        return false;
    }
    return true;
}

bool frmSelectie::Controleer_Selectie()
{
    if (!Controleer_DatumVan())
        return false;
    // The until field is hidden for open-item kinds, so only range kinds check it.
    return openstaand() ? true : Controleer_DatumTm();
}

// Unreadable dates become invalid QDates here; callers run Controleer_Selectie first. The PERIODE
// formula shows one date for open items and a range otherwise.
std::optional<Rapport::Verzoek> frmSelectie::Afdruk_Verzoek() const
{
    const Soort* s = zoeken(soort());
    if (!s)
        return std::nullopt;
    const QDate van = Locale::Datum_Lezen(txtDatumVan->text()).value_or(QDate());
    const QDate tm = Locale::Datum_Lezen(txtDatumTm->text()).value_or(QDate());

    Rapport::Verzoek verzoek;
    verzoek.map = Init::Map_Overzichten;
    verzoek.sjabloon = QLatin1String(s->sjabloon);
    verzoek.titel = QLatin1String(s->titel);
    verzoek.database = &Init::Database_Administratie;
    verzoek.datum = Init::Vandaag();
    QString administratie;
    Algemeen::Stap([&] { administratie = Relatie::Naam_Administratie(Init::Klantnr); });
    const QString periode = openstaand()
        ? QStringLiteral("Peildatum: ") + Locale::Datum(van)
        : QStringLiteral("Selectiecriteria: ") + Locale::Datum(van) + QStringLiteral(" t/m ") + Locale::Datum(tm);
    verzoek.formules = {{QStringLiteral("ADMINISTRATIE"), administratie}, {QStringLiteral("PERIODE"), periode}};

    // Both ends of the range are inclusive: at most tm and at least van.
    const QString datums = QStringLiteral("{tblKop.Datum} <= ") + selectiedatum(tm) +
                           QStringLiteral(" AND {tblKop.Datum} >= ") + selectiedatum(van);
    const QString klantnr = QString::number(Init::Klantnr);
    // Debtors and creditors filter tblRelatie by Rol 0 or 1 plus the client number; ledger kinds
    // filter tblKop. Open-item kinds get no selection because the rebuilt table is printed whole.
    if (soort() == QLatin1String("Debiteuren") || soort() == QLatin1String("Crediteuren"))
        verzoek.selectie = QStringLiteral("{tblRelatie.Rol}=") +
                           (soort() == QLatin1String("Debiteuren") ? QStringLiteral("0") : QStringLiteral("1")) +
                           QStringLiteral(" AND {tblRelatie.Klantnr}=") + klantnr + QStringLiteral(" AND ") + datums;
    else if (!openstaand())
        verzoek.selectie = QStringLiteral("{tblKop.Klantnr}=") + klantnr + QStringLiteral(" AND ") + datums;
    return verzoek;
}

// Returns silently for an unknown kind.
void frmSelectie::Afdrukken_Overzicht()
{
    const std::optional<Rapport::Verzoek> verzoek = Afdruk_Verzoek();
    if (!verzoek)
        return;
    if (openstaand()) {
        // The report reads the table whole: rebuilt for this reference date
        // on every print.
        const QDate peildatum = Locale::Datum_Lezen(txtDatumVan->text()).value_or(QDate());
        // Debtors use journal type "V" and creditors "I" when the open items are built.
        const QString dagboek =
            soort() == QLatin1String("Openstaande debiteuren") ? QStringLiteral("V") : QStringLiteral("I");
        try {
            Boek::Aanmaken_Openstaande_Posten(dagboek, peildatum);
        } catch (const DatabaseFout& fout) {
            Melding::Toon(QStringLiteral("De openstaande posten kunnen niet worden bepaald: %1").arg(fout.melding()),
                          Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel);
            return;
        }
    }
    Rapport::Afdrukken(*verzoek, this);
}

void frmSelectie::txtDatumVan_KeyDown(int& KeyCode, int Shift)
{
    if (!Toets::Is_Enter(KeyCode, Shift))
        return;
    // Setting the key code to zero consumes the Enter, whether or not the checks that follow pass.
    KeyCode = 0;
    if (!Controleer_DatumVan())
        return;
    // Range kinds move on to the until field; open-item kinds have only this field, so Enter
    // prints at once.
    if (!openstaand())
        txtDatumTm->setFocus();
    else if (Controleer_Selectie())
        Afdrukken_Overzicht();
}

void frmSelectie::txtDatumTm_KeyDown(int& KeyCode, int Shift)
{
    if (!Toets::Is_Enter(KeyCode, Shift))
        return;
    KeyCode = 0;
    // Controleer_Selectie checks the from-date again, so a from-date edited after moving here is
    // still checked.
    if (Controleer_DatumTm() && Controleer_Selectie())
        Afdrukken_Overzicht();
}

// Keys other than the two set in the constructor are ignored.
void frmSelectie::Toolbar1_ButtonClick(const QString& sleutel)
{
    if (sleutel == QLatin1String("Afdrukken")) {
        if (Controleer_Selectie())
            Afdrukken_Overzicht();
    } else if (sleutel == QLatin1String("Annuleren")) {
        Annuleren();
    }
}
