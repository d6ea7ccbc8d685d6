/*
 * Shows the VAT return for one month, quarter or year, computed from the administration's data,
 * and prints it through the btwaangifte.rpt template. The period kind is read at construction into
 * the IntPeriode field. The first activation fills the period list, steps back one period from
 * today and keeps that date as the reference. Periode_Zetten turns the reference date into the
 * combo index, the year text and periode_, and Vernieuwen then titles the window and computes and
 * shows the amounts. Vorige and Volgende shift the date by one period and repeat both steps.
 */
#include "vat_print/frmBTWAangifte.h"

#include "core/Algemeen.h"
#include "core/Default.h"
#include "core/Init.h"
#include "core/Relatie.h"
#include "core/Teksten.h"
#include "platform/Database.h"
#include "platform/Melding.h"
#include "platform/Rapport.h"
#include "platform/Vensters.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Tekstvak.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSqlQuery>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Registers a factory for this window under the name "frmBTWAangifte" during static
// initialisation; the flag exists only so the call runs.
const bool geregistreerd = Vensters::Registreren(QStringLiteral("frmBTWAangifte"), [] { return new frmBTWAangifte; });

// Creates a label with an object name, so it can be found by that name, and with optional text.
QLabel* label(const char* naam, QWidget* ouder, const QString& tekst = QString())
{
    auto* l = new QLabel(tekst, ouder);
    l->setObjectName(QLatin1String(naam));
    return l;
}

// A section bar: a strip with a bold label.
QWidget* balk(const char* naam, QLabel*& tekst, QWidget* ouder, const char* labelnaam)
{
    // The label is handed back through tekst, so the caller keeps the pointer and Labels_Zetten
    // can set its text later.
    auto* strook = new QWidget(ouder);
    strook->setObjectName(QLatin1String(naam));
    // The Mid background role is painted only because autoFillBackground is on.
    strook->setAutoFillBackground(true);
    strook->setBackgroundRole(QPalette::Mid);
    tekst = label(labelnaam, strook);
    QFont vet = tekst->font();
    vet.setBold(true);
    tekst->setFont(vet);
    auto* indeling = new QHBoxLayout(strook);
    indeling->addWidget(tekst);
    return strook;
}

// An amount box: shown, not typed into, in bold dark blue.
Tekstvak* bedragvak(const QString& naam, QWidget* ouder)
{
    auto* vak = new Tekstvak(naam, ouder);
    // Read-only and without focus: only Vernieuwen writes these boxes, and tabbing skips them.
    vak->setReadOnly(true);
    vak->setFocusPolicy(Qt::NoFocus);
    vak->setAlignment(Qt::AlignRight);
    QFont vet = vak->font();
    vet.setBold(true);
    vak->setFont(vet);
    QPalette kleur = vak->palette();
    kleur.setColor(QPalette::Text, QColor(0, 0, 128));
    vak->setPalette(kleur);
    return vak;
}

QFrame* lijn(const char* naam, QWidget* ouder)
{
    // A horizontal rule, placed in the VAT column above a total.
    auto* l = new QFrame(ouder);
    l->setObjectName(QLatin1String(naam));
    l->setFrameShape(QFrame::HLine);
    return l;
}

QString Melding_Geen_Periode()
{
    // The notice Activeren shows before closing when IntPeriode holds no valid period kind; it
    // points the user to the defaults menu named by Teksten::Tekst_Standaardwaarden.
    return QStringLiteral("Periode bij BTW-aangifte moet worden ingevuld bij Bestand --> ") + Teksten::Tekst_Standaardwaarden +
           QStringLiteral("!");
}

}  // namespace

frmBTWAangifte::frmBTWAangifte()
    : Formulier(Weergave::Eigen),
      Toolbar1(new Werkbalk(this)),
      Picture1(new QWidget(this)),
      lblKop(label("lblKop", Picture1)),
      Frame2(new QWidget(this))
{
    setObjectName(QStringLiteral("frmBTWAangifte"));
    Zetten("txtSysteem", QString());
    Zetten("txtPeriode", QString());
    Zetten("txtPeriodeTekst", QString());
    // If the call does not set periode, -1 is stored, which soort() passes on and Activeren
    // rejects.
    int periode = -1;
    Algemeen::Stap([&] { periode = Default::Default_Periode(QStringLiteral("A")); }, this);
    Zetten("IntPeriode", QString::number(periode));

    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    // Each button's tag, caption and tooltip are the same word; Toolbar1_ButtonClick dispatches on
    // the tag.
    for (const char* tag : {"Afdrukken", "Annuleren", "Vorige", "Volgende"})
        Toolbar1->Knop(QLatin1String(tag), QLatin1String(tag))->setToolTip(QLatin1String(tag));
    connect(Toolbar1, &Werkbalk::Knop_Geklikt, this, &frmBTWAangifte::Toolbar1_ButtonClick);

    Picture1->setObjectName(QStringLiteral("Picture1"));
    QFont kop(QStringLiteral("Arial"));
    kop.setPointSizeF(15.75);
    kop.setBold(true);
    lblKop->setFont(kop);
    (new QHBoxLayout(Picture1))->addWidget(lblKop);

    // Label2 and Label10 receive the labels of the bars for section 1 and section 5.
    Picture2 = balk("Picture2", Label2, this, "Label2");
    Picture3 = balk("Picture3", Label10, this, "Label10");
    Label7 = label("Label7", this);
    Label8 = label("Label8", this);
    Label7->setWordWrap(true);
    lblWaarde = label("lblWaarde", this);
    Label3 = label("Label3", this);
    Label1c = label("Label1c", this);
    Label1 = label("Label1", this);
    Label4 = label("Label4", this);
    Label9 = label("Label9", this);
    Label11 = label("Label11", this);
    Label12 = label("Label12", this);
    lblBetalen = label("lblBetalen", this);
    QFont vet = lblBetalen->font();
    vet.setBold(true);
    lblBetalen->setFont(vet);
    Label13 = label("Label13", this, QStringLiteral("-"));
    Label14 = label("Label14", this, QStringLiteral("+"));
    // The sign labels get double point size and bold, so + and - stand out as marks beside their
    // boxes.
    QFont teken = Label13->font();
    teken.setPointSize(teken.pointSize() * 2);
    teken.setBold(true);
    Label13->setFont(teken);
    Label14->setFont(teken);
    Line1 = lijn("Line1", this);
    Line2 = lijn("Line2", this);
    // Boxes are created by element number; the grid below places them by row, and element order is
    // not row order.
    for (int i = 0; i < int(txtBedragOmzet.size()); ++i)
        txtBedragOmzet[i] = bedragvak(QStringLiteral("txtBedragOmzet_%1").arg(i), this);
    for (int i = 0; i < int(txtOmzetbelasting.size()); ++i)
        txtOmzetbelasting[i] = bedragvak(QStringLiteral("txtOmzetbelasting_%1").arg(i), this);
    txtOmzetbelastingTotaal = bedragvak(QStringLiteral("txtOmzetbelastingTotaal"), this);
    txtVoorbelasting = bedragvak(QStringLiteral("txtVoorbelasting"), this);
    txtSubtotaal = bedragvak(QStringLiteral("txtSubtotaal"), this);
    txtTotaal = bedragvak(QStringLiteral("txtTotaal"), this);

    Frame2->setObjectName(QStringLiteral("Frame2"));
    lblfields[0] = label("lblfields_0", Frame2);
    lblfields[1] = label("lblfields_1", Frame2, QStringLiteral("Jaar"));
    cboPeriode = new Keuzelijst(QStringLiteral("cboPeriode"), Frame2);
    txtJaar = new Tekstvak(QStringLiteral("txtJaar"), Frame2);
    txtJaar->setMaxLength(4);
    auto* periode2 = new QHBoxLayout(Frame2);
    periode2->addWidget(lblfields[0]);
    periode2->addWidget(cboPeriode);
    periode2->addWidget(lblfields[1]);
    periode2->addWidget(txtJaar);
    // The period controls are never shown. Periode_Zetten uses cboPeriode and txtJaar only to hold
    // and read back the current period, which the toolbar changes.
    Frame2->hide();

    // Rows of section 1: label, "EU" mark, turnover box, VAT box.
    auto* rooster = new QGridLayout;
    int rij = 0;
    rooster->addWidget(Picture2, rij++, 0, 1, 5);
    rooster->addWidget(Label7, rij, 2);
    rooster->addWidget(Label8, rij++, 3);
    // Columns are 0 row label, 1 EU mark, 2 turnover, 3 VAT, 4 sign; a null box or sign leaves its
    // cell empty.
    const auto rubriek = [&](QLabel* tekst, Tekstvak* omzet, Tekstvak* btw, QLabel* teken = nullptr) {
        rooster->addWidget(tekst, rij, 0);
        // Each row gets a new, unnamed EU label.
        rooster->addWidget(label("", this, QStringLiteral("EU")), rij, 1);
        if (omzet)
            rooster->addWidget(omzet, rij, 2);
        if (btw)
            rooster->addWidget(btw, rij, 3);
        if (teken)
            rooster->addWidget(teken, rij, 4);
        ++rij;
    };
    // Rows run 1a, 1b, 1c, 1d, 1e, while the turnover boxes go 0, 1, 4, 2, 3 and the VAT boxes 0,
    // 1, 3, 2; Afdruk_Verzoek uses the same mapping. Row 1e has only turnover, with the + mark.
    rubriek(lblWaarde, txtBedragOmzet[0], txtOmzetbelasting[0]);
    rubriek(Label3, txtBedragOmzet[1], txtOmzetbelasting[1]);
    rubriek(Label1c, txtBedragOmzet[4], txtOmzetbelasting[3]);
    rubriek(Label1, txtBedragOmzet[2], txtOmzetbelasting[2]);
    rubriek(Label4, txtBedragOmzet[3], nullptr, Label14);
    rooster->addWidget(Picture3, rij++, 0, 1, 5);
    rooster->addWidget(Line1, rij++, 3);
    // Total rows fill only the label column and the VAT column, with an optional sign.
    const auto totaal = [&](QLabel* tekst, Tekstvak* vak, QLabel* teken = nullptr) {
        rooster->addWidget(tekst, rij, 0);
        rooster->addWidget(vak, rij, 3);
        if (teken)
            rooster->addWidget(teken, rij, 4);
        ++rij;
    };
    totaal(Label9, txtOmzetbelastingTotaal);
    // 5b gets the minus mark, and Line2 below it separates the subtraction from the subtotal 5c.
    totaal(Label11, txtVoorbelasting, Label13);
    rooster->addWidget(Line2, rij++, 3);
    totaal(Label12, txtSubtotaal);
    totaal(lblBetalen, txtTotaal);
    // The row labels take three parts of the spare width and each amount column one part.
    rooster->setColumnStretch(0, 3);
    rooster->setColumnStretch(2, 1);
    rooster->setColumnStretch(3, 1);

    auto* indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->addWidget(Toolbar1);
    indeling->addWidget(Picture1);
    auto* inhoud = new QVBoxLayout;
    inhoud->setContentsMargins(8, 8, 8, 8);
    inhoud->addLayout(rooster);
    inhoud->addWidget(Frame2);
    inhoud->addStretch();
    indeling->addLayout(inhoud);
    Zet_Grootte(10800, 7200);
}

int frmBTWAangifte::soort() const
{
    // Returns the period kind stored in IntPeriode, or -1 when that text is not a number, such as
    // an empty field.
    bool getal = false;
    const int s = Veld("IntPeriode").toInt(&getal);
    return getal ? s : -1;
}

void frmBTWAangifte::Vullen_Periode(const QString& lijstnaam)
{
    // Replaces the items with the rows of tblLijst for that list name, in WaardeNum order, with
    // WaardeNum as item data; Periode_Zetten reads that data back as the month or quarter number.
    // Query errors are not caught here; Activeren catches DatabaseFout around the call.
    cboPeriode->Clear();
    QSqlQuery query = Init::Database_Administratie.uitvoeren(
        QStringLiteral("SELECT Omschrijving, WaardeNum FROM tblLijst WHERE Naam = ? ORDER BY WaardeNum"), {lijstnaam});
    while (query.next())
        cboPeriode->AddItem(query.value(0).toString(), query.value(1).toInt());
}

void frmBTWAangifte::Activeren()
{
    const int s = soort();
    // Any other value, including the -1 from soort(), closes the window right after the notice.
    if (s != BTW_Aangifte::Maand && s != BTW_Aangifte::Kwartaal && s != BTW_Aangifte::Jaar) {
        // Without a period kind there is no period to compute.
        Melding::Toon(Melding_Geen_Periode(), Melding::Stijl::Informatie, Melding::Knoppen::OK, Init::Programma_Titel);
        Vensters::Ontladen(this);
        return;
    }
    // Only the first activation builds the list and picks the starting period; later activations
    // keep the period the user moved to.
    if (eersteKeer_) {
        QDate d = Init::Vandaag();
        try {
            // The year kind gets no list, so its combo stays empty.
            if (s == BTW_Aangifte::Maand)
                Vullen_Periode(Teksten::Tekst_Maand);
            else if (s == BTW_Aangifte::Kwartaal)
                Vullen_Periode(Teksten::Tekst_Kwartaal);
        } catch (const DatabaseFout& fout) {
            // After the notice the window carries on with whatever items the list holds.
            Melding::Toon(QStringLiteral("De perioden kunnen niet worden gelezen: %1").arg(QString::fromUtf8(fout.what())),
                          Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel);
        }
        // Steps today back one period, so a quarterly return opens on the quarter before the
        // current one.
        d = BTW_Aangifte::Verschuiven(s, d, -1);
        Periode_Zetten(d);
        if (s == BTW_Aangifte::Maand)
            lblfields[0]->setText(Teksten::Tekst_Maand);
        else if (s == BTW_Aangifte::Kwartaal)
            lblfields[0]->setText(Teksten::Tekst_Kwartaal);
        // datumPeriode_ is the reference date that Vorige and Volgende shift.
        datumPeriode_ = d;
        eersteKeer_ = false;
    }
    // Every activation resets the labels and recomputes the amounts, so changes made elsewhere in
    // the meantime show up.
    Labels_Zetten();
    Vernieuwen();
}

void frmBTWAangifte::Labels_Zetten()
{
    Label2->setText(Teksten::Tekst_Rubriek_1);
    lblWaarde->setText(BTW_Aangifte::Tekst_Rubriek_1a(periode_));
    Label3->setText(BTW_Aangifte::Tekst_Rubriek_1b(periode_));
    Label1->setText(Teksten::Tekst_Rubriek_1d);
    Label1c->setText(QStringLiteral("1c Leveringen/diensten belast met overige tarieven, behalve 0%"));
    Label4->setText(Teksten::Tekst_Rubriek_1e);
    Label10->setText(Teksten::Tekst_Rubriek_5);
    Label9->setText(Teksten::Tekst_Rubriek_5a);
    Label11->setText(Teksten::Tekst_Rubriek_5b);
    Label12->setText(Teksten::Tekst_Rubriek_5c);
    Label7->setText(Teksten::Tekst_Bedrag_Omzetbelasting);
    Label8->setText(Teksten::Tekst_Omzetbelasting);
    // The turnover's heading wraps over the narrow column of its boxes: its
    // row keeps the height of every line it may take.
    const QFontMetrics maat = Label7->fontMetrics();
    // The minimum width is the widest word plus 2 pixels, and the minimum height is the wrapped
    // height at that width. For example, a widest word of 60 px gives width 62, with the height of
    // all lines at 62.
    int woord = 0;
    for (const QString& w : Label7->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        woord = std::max(woord, maat.horizontalAdvance(w));
    Label7->setMinimumWidth(woord + 2);
    Label7->setMinimumHeight(Label7->heightForWidth(woord + 2));
}

void frmBTWAangifte::Periode_Zetten(const QDate& d)
{
    const int s = soort();
    // A month date picks index month−1 and a quarter date (month−1)/3. For example, month 5 gives
    // index 4 for months and index 1 for quarters.
    txtJaar->setText(QString::number(d.year()));
    if (s == BTW_Aangifte::Maand)
        cboPeriode->Zet_ListIndex(d.month() - 1);
    else if (s == BTW_Aangifte::Kwartaal)
        cboPeriode->Zet_ListIndex((d.month() - 1) / 3);
    else
        cboPeriode->Zet_Tekst(QString());

    // The period from the chosen item and year, as the window shows it.
    const int jaar = txtJaar->text().toInt();
    const int index = cboPeriode->ListIndex();
    // m is the chosen item's WaardeNum. For quarters, 3·m−2 gives the first month, so m = 2 gives
    // month 4.
    const int m = index >= 0 ? cboPeriode->ItemData(index) : 0;
    QDate begin;
    if (s == BTW_Aangifte::Maand)
        begin = QDate(jaar, m, 1);
    else if (s == BTW_Aangifte::Kwartaal)
        begin = QDate(jaar, 3 * m - 2, 1);
    else
        begin = QDate(jaar, 1, 1);
    // periode_ is what Vernieuwen computes from and what the labels of rows 1a and 1b read their
    // rates from.
    periode_ = BTW_Aangifte::Periode_Van(s, begin);
    // txtPeriode holds the start and the end in ISO form joined by '/', with the end being the day
    // before periode_.tot; it is empty when van is invalid.
    Zetten("txtPeriode", periode_.van.isValid()
                             ? periode_.van.toString(Qt::ISODate) + QLatin1Char('/') +
                                   periode_.tot.addDays(-1).toString(Qt::ISODate)
                             : QString());
}

void frmBTWAangifte::Vernieuwen()
{
    const QString periode = cboPeriode->Tekst();
    // For the year kind the combo text is empty, so the text is just the year; otherwise it is the
    // item text, a dash and the year.
    const QString periodeTekst = (periode.isEmpty() ? QString() : periode + QStringLiteral("-")) + txtJaar->text();
    Zetten("txtPeriodeTekst", periodeTekst);
    // The window title and the heading are the system name followed by the period text; the print
    // uses this heading as its title.
    const QString kop = Veld("txtSysteem") + QStringLiteral(" ") + periodeTekst;
    setWindowTitle(kop);
    lblKop->setText(kop);
    // These two labels depend on periode_, so they are refreshed on every period change, not only
    // in Labels_Zetten.
    lblWaarde->setText(BTW_Aangifte::Tekst_Rubriek_1a(periode_));
    Label3->setText(BTW_Aangifte::Tekst_Rubriek_1b(periode_));

    BTW_Aangifte::Aangifte a;
    try {
        a = BTW_Aangifte::Berekenen(periode_);
    } catch (const DatabaseFout& fout) {
        Melding::Toon(
            QStringLiteral("De BTW-aangifte kan niet worden berekend: %1").arg(QString::fromUtf8(fout.what())),
            Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel);
        // On a failed computation every amount box is cleared and the method returns; lblBetalen
        // keeps its last text.
        for (Tekstvak* vak : txtBedragOmzet)
            vak->clear();
        for (Tekstvak* vak : txtOmzetbelasting)
            vak->clear();
        for (Tekstvak* vak : {txtOmzetbelastingTotaal, txtVoorbelasting, txtSubtotaal, txtTotaal})
            vak->clear();
        return;
    }
    // The row 1c boxes (turnover element 4, VAT element 3) are written only when the return has
    // row 1c, so the loops run to 5 and 4 instead of 4 and 3.
    const int omzetVakken = a.rubriek1c ? 5 : 4;
    for (int i = 0; i < omzetVakken; ++i)
        txtBedragOmzet[i]->setText(BTW_Aangifte::Bedrag_Tekst(a.omzet[i]));
    const int btwVakken = a.rubriek1c ? 4 : 3;
    for (int i = 0; i < btwVakken; ++i)
        txtOmzetbelasting[i]->setText(BTW_Aangifte::Bedrag_Tekst(a.btw[i]));
    txtOmzetbelastingTotaal->setText(BTW_Aangifte::Bedrag_Tekst(a.omzetbelasting));
    txtVoorbelasting->setText(BTW_Aangifte::Bedrag_Tekst(a.voorbelasting));
    txtSubtotaal->setText(BTW_Aangifte::Bedrag_Tekst(a.subtotaal));
    txtTotaal->setText(BTW_Aangifte::Bedrag_Tekst(a.totaal));
    // betalen chooses between the text for paying and the text for a refund.
    lblBetalen->setText(a.betalen ? Teksten::Tekst_Rubriek_5g_Betalen : Teksten::Tekst_Rubriek_5g_Terug);
}

void frmBTWAangifte::Vorige()
{
    // Shifts the reference date back one period of the current kind, then rebuilds the period and
    // the amounts.
    datumPeriode_ = BTW_Aangifte::Verschuiven(soort(), datumPeriode_, -1);
    Periode_Zetten(datumPeriode_);
    Vernieuwen();
}

void frmBTWAangifte::Volgende()
{
    // Same as Vorige, one period forward.
    datumPeriode_ = BTW_Aangifte::Verschuiven(soort(), datumPeriode_, 1);
    Periode_Zetten(datumPeriode_);
    Vernieuwen();
}

void frmBTWAangifte::Annuleren()
{
    // Closes the window without printing.
    Vensters::Ontladen(this);
}

Rapport::Verzoek frmBTWAangifte::Afdruk_Verzoek() const
{
    // Builds the print request from what the window shows, so it prints the amounts currently on
    // screen.
    Rapport::Verzoek verzoek;
    verzoek.map = Init::Map_Overzichten;
    verzoek.sjabloon = QStringLiteral("btwaangifte.rpt");
    verzoek.titel = lblKop->text();
    verzoek.datum = Init::Vandaag();
    // The texts as the window shows them, numbered by the rows of the
    // return (1a to 1e), not by the element numbers of the boxes. They are
    // values: a quote in the administration's name prints as it is.
    QString administratie;
    // If the lookup does not set it, the administration's name prints empty.
    Algemeen::Stap([&] { administratie = Relatie::Naam_Administratie(Init::Klantnr); });
    // Pairs a formula name in the template with its value.
    const auto f = [](const char* naam, const QString& waarde) {
        return Rapport::Formule{QLatin1String(naam), waarde};
    };
    verzoek.formules = {
        f("TotaalTekst", lblBetalen->text()),
        f("Bedragomzet1", txtBedragOmzet[0]->text()),
        f("Bedragomzet2", txtBedragOmzet[1]->text()),
        f("Bedragomzet3", txtBedragOmzet[4]->text()),
        f("Bedragomzet4", txtBedragOmzet[2]->text()),
        f("Bedragomzet5", txtBedragOmzet[3]->text()),
        f("Bedragbtw1", txtOmzetbelasting[0]->text()),
        f("Bedragbtw2", txtOmzetbelasting[1]->text()),
        f("Bedragbtw3", txtOmzetbelasting[3]->text()),
        f("Bedragbtw4", txtOmzetbelasting[2]->text()),
        f("Omzetbelasting", txtOmzetbelastingTotaal->text()),
        f("Voorbelasting", txtVoorbelasting->text()),
        f("Subtotaal", txtSubtotaal->text()),
        f("Totaal", txtTotaal->text()),
        f("KopTekst", lblKop->text()),
        f("Administratie", administratie),
        // The labels of rows 1a and 1b carry the rates of the period.
        f("Rubriek1a", lblWaarde->text()),
        f("Rubriek1b", Label3->text()),
    };
    return verzoek;
}

void frmBTWAangifte::Afdrukken()
{
    // Prints the request built by Afdruk_Verzoek, with this window as the parent.
    Rapport::Afdrukken(Afdruk_Verzoek(), this);
}

void frmBTWAangifte::Toolbar1_ButtonClick(const QString& tag)
{
    // A tag not listed here does nothing.
    if (tag == QLatin1String("Vorige"))
        Vorige();
    else if (tag == QLatin1String("Volgende"))
        Volgende();
    else if (tag == QLatin1String("Annuleren"))
        Annuleren();
    else if (tag == QLatin1String("Afdrukken"))
        Afdrukken();
}
