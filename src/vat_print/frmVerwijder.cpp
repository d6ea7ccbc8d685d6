/*
 * Removes the journal lines of one chosen journal, within an inclusive date range, for the current
 * client number. A position in cboBoek is an index into the boeken table, which supplies the
 * journal type and the name of that journal's overview window. The list order in Scherm_Vullen
 * must therefore match the table's row order. The checks run journal first, then from-date, then
 * until-date, and Enter in each field moves focus only when its own check passes. The button runs
 * all three checks before Verwijderen_Gegevens counts, asks, removes, reports and then refreshes
 * an open overview.
 */
#include "vat_print/frmVerwijder.h"

#include "core/Init.h"
#include "core/Teksten.h"
#include "core/Utility.h"
#include "data/Journaal.h"
#include "platform/Database.h"
#include "platform/Locale.h"
#include "platform/Melding.h"
#include "platform/Vensters.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Knoppen.h"
#include "platform/controls/Tekstvak.h"
#include "platform/controls/Toetsen.h"
#include "shell/Opdrachten.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMetaObject>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {

// Registers a factory under the window's name for creation through Vensters.
const bool geregistreerd = Vensters::Registreren(QStringLiteral("frmVerwijder"), [] { return new frmVerwijder; });

// The journals by their position in the list (0 is "(Maak uw keuze)").
struct Boek {
    const char* dagboektype;
    const char* overzicht;
};
// Row 0 matches the "(Maak uw keuze)" placeholder and is never used, because Verwijderen_Gegevens
// refuses position 0.
const Boek boeken[] = {
    {"", ""},
    {"V", "frmVerkoopboekOvz"},
    {"I", "frmInkoopboekOvz"},
    {"K", "frmKasboekOvz"},
    {"B", "frmBankboekOvz"},
    {"G", "frmGiroboekOvz"},
};

}  // namespace

frmVerwijder::frmVerwijder()
    : Formulier(Weergave::Eigen),
      Frame1(new QGroupBox(Teksten::Tekst_Selectie, this)),
      Label3(new QLabel(Teksten::Tekst_Boek, Frame1)),
      cboBoek(new Keuzelijst(QStringLiteral("cboBoek"), Frame1, Keuzelijst::Stijl::Lijst)),
      Label2(new QLabel(Teksten::Tekst_Datum_Van, Frame1)),
      txtDatumVan(new Tekstvak(QStringLiteral("txtDatumVan"), Frame1)),
      Label1(new QLabel(Teksten::Tekst_Tm, Frame1)),
      txtDatumTm(new Tekstvak(QStringLiteral("txtDatumTm"), Frame1)),
      cmdVerwijder(new Opdrachtknop(QString(Teksten::Tekst_Gegevens_Verwijderen).remove(QStringLiteral("...")), this))
{
    setObjectName(QStringLiteral("frmVerwijder"));
    setWindowTitle(Teksten::Tekst_Verwijderen);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label3->setObjectName(QStringLiteral("Label3"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Label1->setObjectName(QStringLiteral("Label1"));
    cmdVerwijder->setObjectName(QStringLiteral("cmdVerwijder"));
    // The Button role is whitened as well, so the command button's face matches the white window.
    for (QWidget* w : std::initializer_list<QWidget*>{this, Frame1, cmdVerwijder, Label1, Label2, Label3}) {
        QPalette wit = w->palette();
        wit.setColor(QPalette::Window, Qt::white);
        wit.setColor(QPalette::Button, Qt::white);
        w->setPalette(wit);
        w->setAutoFillBackground(true);
    }

    auto* rooster = new QGridLayout(Frame1);
    rooster->addWidget(Label3, 0, 0);
    rooster->addWidget(cboBoek, 0, 1, 1, 3);
    rooster->addWidget(Label2, 1, 0);
    rooster->addWidget(txtDatumVan, 1, 1);
    rooster->addWidget(Label1, 1, 2);
    rooster->addWidget(txtDatumTm, 1, 3);
    auto* indeling = new QVBoxLayout(this);
    indeling->addWidget(Frame1);
    indeling->addWidget(cmdVerwijder, 0, Qt::AlignRight);

    // A failed check leaves focus on the faulty field through Melden; the key code is passed
    // through unchanged.
    connect(cboBoek, &Keuzelijst::KeyDown, this, [this](int& KeyCode, int Shift) {
        if (Toets::Is_Enter(KeyCode, Shift) && Controleer_Boek())
            txtDatumVan->setFocus();
    });
    connect(txtDatumVan, &Tekstvak::KeyDown, this, [this](int& KeyCode, int Shift) {
        if (Toets::Is_Enter(KeyCode, Shift) && Controleer_DatumVan())
            txtDatumTm->setFocus();
    });
    connect(txtDatumTm, &Tekstvak::KeyDown, this, [this](int& KeyCode, int Shift) {
        if (Toets::Is_Enter(KeyCode, Shift) && Controleer_DatumTm())
            cmdVerwijder->setFocus();
    });
    connect(cmdVerwijder, &Opdrachtknop::Click, this, [this] {
        if (Controleer_Selectie())
            Verwijderen_Gegevens();
    });
    Zet_Grootte(5200, 2400);
}

void frmVerwijder::Activeren()
{
    Scherm_Vullen();
}

// Rebuilt on every activation with item data equal to position, then set to the item whose data is
// 0, so a journal must be chosen anew each time.
void frmVerwijder::Scherm_Vullen()
{
    cboBoek->Clear();
    cboBoek->AddItem(QStringLiteral("(Maak uw keuze)"), 0);
    cboBoek->AddItem(Teksten::Tekst_Verkoopboek, 1);
    cboBoek->AddItem(Teksten::Tekst_Inkoopboek, 2);
    cboBoek->AddItem(Teksten::Tekst_Kasboek, 3);
    cboBoek->AddItem(QStringLiteral("Bankboek"), 4);
    cboBoek->AddItem(QStringLiteral("Giroboek"), 5);
    cboBoek->Zet_ListIndex(Utility::Zoek_Index_ItemData(cboBoek, 0));
}

void frmVerwijder::Melden(const QString& tekst, QWidget* veld)
{
    // Parented to this window; focus then goes to the field that failed.
    Melding::Toon(tekst, Melding::Stijl::Informatie, Melding::Knoppen::OK, Init::Programma_Titel, this);
    veld->setFocus();
}

bool frmVerwijder::Controleer_Boek()
{
    // Refuses both the placeholder (position 0) and no selection at all (a negative index).
    if (cboBoek->Tekst().isEmpty() || cboBoek->ListIndex() <= 0) {
        Melden(Teksten::Tekst_Keuze + Teksten::Tekst_Is_Onjuist, cboBoek);
        return false;
    }
    return true;
}

bool frmVerwijder::Controleer_Datum(Tekstvak* veld)
{
    if (veld->text().isEmpty()) {
        Melden(Teksten::Tekst_Datum + Teksten::Tekst_Moet_Worden_Ingevuld, veld);
        return false;
    }
    if (const auto acht = Locale::Datum_Acht_Cijfers(veld->text()))
        veld->setText(Locale::Datum(*acht));
    // Validity is tested with Datum_Lezen, so a date that passes can be read again later by
    // Controleer_DatumTm and Verwijderen_Gegevens.
    if (!Locale::Datum_Lezen(veld->text())) {
        Melden(Teksten::Tekst_Datum + Teksten::Tekst_Is_Onjuist, veld);
        return false;
    }
    return true;
}

bool frmVerwijder::Controleer_DatumVan()
{
    return Controleer_Datum(txtDatumVan);
}

bool frmVerwijder::Controleer_DatumTm()
{
    if (!Controleer_Datum(txtDatumTm))
        return false;
    // A from-date that is no date yet is reported by its own check.
    const auto van = Locale::Datum_Lezen(txtDatumVan->text());
    // Equal dates pass, which allows a single day to be removed.
    if (van && *van > *Locale::Datum_Lezen(txtDatumTm->text())) {
        Melden(Teksten::Tekst_Datum + Teksten::Tekst_Is_Onjuist, txtDatumTm);
        return false;
    }
    return true;
}

bool frmVerwijder::Controleer_Selectie()
{
    // Short-circuits, so only the first failing check shows a message.
    return Controleer_Boek() && Controleer_DatumVan() && Controleer_DatumTm();
}

void frmVerwijder::Verwijderen_Gegevens()
{
    const int positie = cboBoek->ListIndex();
    // Keeps the index within the six rows of boeken.
    if (positie < 1 || positie > 5)
        return;
    const QString dagboektype = QLatin1String(boeken[positie].dagboektype);
    const QString boek = cboBoek->Tekst();
    const QDate van = Locale::Datum_Lezen(txtDatumVan->text()).value_or(QDate());
    const QDate tm = Locale::Datum_Lezen(txtDatumTm->text()).value_or(QDate());
    // With n = 12 the question reads "12 regels uit het" followed by the journal text. Only Ja
    // removes anything, and zero lines gives a notice without a question. The overview refresh
    // after this block runs whatever happened here, including Nee, zero lines or an error.
    try {
        const int n = Journaal::Aantal_Periode(Init::Klantnr, dagboektype, van, tm);
        if (n == 0) {
            Melding::Toon(QStringLiteral("Er zijn geen gegevens gevonden."), Melding::Stijl::Informatie,
                          Melding::Knoppen::OK, Teksten::Tekst_Verwijderen, this);
        } else if (Melding::Toon(QStringLiteral("U staat op het punt om %1 regels uit het %2 te verwijderen.\r\nWilt u doorgaan?")
                                     .arg(n)
                                     .arg(boek),
                                 Melding::Stijl::Geen, Melding::Knoppen::JaNee, Teksten::Tekst_Verwijderen,
                                 this) == Melding::Antwoord::Ja) {
            // The number told is the number the removal took out.
            const int verwijderd = Journaal::Verwijderen_Periode(Init::Klantnr, dagboektype, van, tm);
            Melding::Toon(QStringLiteral("Er zijn %1 regels uit het %2 verwijderd.").arg(verwijderd).arg(boek),
                          Melding::Stijl::Informatie, Melding::Knoppen::OK, Teksten::Tekst_Verwijderen, this);
        }
    } catch (const DatabaseFout& fout) {
        // Covers a failure in either the count or the removal; the error text comes from what().
        Melding::Toon(QStringLiteral("De regels uit het %1 kunnen niet worden verwijderd: %2")
                          .arg(boek, QString::fromUtf8(fout.what())),
                      Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel, this);
    }

    // An open overview of the journal shows all its lines again.
    if (QWidget* overzicht = Vensters::Zoeken(QLatin1String(boeken[positie].overzicht)))
        QMetaObject::invokeMethod(overzicht, "Vernieuwen", Q_ARG(Zoekvraag, Opdrachten::Dagboek_Zoekvraag(dagboektype)));
}
