/*
 * Builds the export dialog and drives one export run. Activeren reads txtPeriode to fill the
 * period list or hide it, proposes a year and period, and picks the button caption. Typing in the
 * period box and clicking in it both go through Aanvullen to complete the entry. Command1_Click
 * refuses while other work runs, checks the period, copies the fields into an Export::Exportkeuze
 * and calls Export::Exporteren with Voortgang as its callback. afbreken_ is the stop mark that
 * Afbreken, closing the window and Voortgang share.
 */
#include "export/delivery/frmExport.h"

#include "core/Init.h"
#include "core/Teksten.h"
#include "core/Utility.h"
#include "export/delivery/Exportrun.h"
#include "export/delivery/Voortgangsbalken.h"
#include "platform/Database.h"
#include "platform/LopendWerk.h"
#include "platform/Melding.h"
#include "platform/Twips.h"
#include "platform/Vensters.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Tekstvak.h"
#include "shell/Periodekeuze.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The constant keeps Vensters::Registreren's result so that the factory is registered during
// static initialisation.
const bool geregistreerd = Vensters::Registreren(QStringLiteral("frmExport"), [] { return new frmExport; });
}

frmExport::frmExport()
    : Formulier(Weergave::Eigen),
      Frame2(new QGroupBox(this)),
      cboPeriode(new Keuzelijst(QStringLiteral("cboPeriode"), Frame2)),
      txtJaar(new Tekstvak(QStringLiteral("txtJaar"), Frame2)),
      Command1(new QPushButton(this)),
      cmdAfbreken(new QPushButton(QStringLiteral("Afbreken"), this)),
      ProgressBar1(new QProgressBar(this)),
      ProgressBar2(new QProgressBar(this)),
      Label1(new QLabel(this))
{
    setObjectName(QStringLiteral("frmExport"));
    for (const char* veld : {"txtSysteem", "txtDagboektype", "txtPeriode", "txtNaam"})
        Zetten(veld, QString());
    Frame2->setObjectName(QStringLiteral("Frame2"));
    // lblfields[0] labels the period box and lblfields[1] the year; Activeren sets their texts.
    for (int i = 0; i < 2; ++i) {
        lblfields[i] = new QLabel(Frame2);
        lblfields[i]->setObjectName(QStringLiteral("lblfields_%1").arg(i));
    }
    Command1->setObjectName(QStringLiteral("Command1"));
    cmdAfbreken->setObjectName(QStringLiteral("cmdAfbreken"));
    cmdAfbreken->hide();
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    Label1->setObjectName(QStringLiteral("Label1"));
    // The bars stay hidden until the first report, where Voortgangsbalken::Tonen shows them.
    for (QProgressBar* balk : {ProgressBar1, ProgressBar2}) {
        balk->setRange(0, 100);
        balk->setValue(0);
        balk->hide();
    }
    cboPeriode->setMinimumWidth(Twips::Naar_Pixels(2895));
    Frame2->setMinimumWidth(Twips::Naar_Pixels(5055));
    txtJaar->setFixedWidth(Twips::Naar_Pixels(615));
    // Four characters hold a year; the text goes to the run unchecked as jaarTekst.
    txtJaar->setMaxLength(4);

    auto* rooster = new QGridLayout(Frame2);
    rooster->addWidget(lblfields[0], 0, 0);
    rooster->addWidget(cboPeriode, 0, 1);
    rooster->addWidget(lblfields[1], 1, 0);
    rooster->addWidget(txtJaar, 1, 1, Qt::AlignLeft);
    // The label column keeps at least 1920 twips (2040 less 120), converted like the other sizes.
    rooster->setColumnMinimumWidth(0, Twips::Naar_Pixels(2040 - 120));
    auto* indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(Twips::Naar_Pixels(360), Twips::Naar_Pixels(360), Twips::Naar_Pixels(360),
                                 Twips::Naar_Pixels(240));
    indeling->addWidget(Frame2);
    indeling->addWidget(Command1);
    indeling->addWidget(ProgressBar1);
    indeling->addWidget(ProgressBar2);
    indeling->addWidget(Label1);
    indeling->addWidget(cmdAfbreken, 0, Qt::AlignRight);
    indeling->addStretch();
    // Only the field column grows, so the period box and the year widen with the frame.
    rooster->setColumnStretch(1, 1);
    // The window fits what it shows, also once the progress bars appear.
    indeling->setSizeConstraint(QLayout::SetFixedSize);

    // KeyPress hands the key by reference; only its value is kept, for Change and Click to test
    // against 8.
    connect(cboPeriode, &Keuzelijst::KeyPress, this, [this](int& toets) { laatsteToets_ = toets; });
    connect(cboPeriode, &Keuzelijst::Change, this, &frmExport::cboPeriode_Change);
    connect(cboPeriode, &Keuzelijst::Click, this, &frmExport::cboPeriode_Click);
    connect(Command1, &QPushButton::clicked, this, &frmExport::Command1_Click);
    // Sets the mark that Voortgang returns as false at its next report.
    connect(cmdAfbreken, &QPushButton::clicked, this, [this] { afbreken_ = true; });
}

void frmExport::Vullen_Periode(const QString& lijstnaam)
{
    Periodekeuze::Vullen(cboPeriode, lijstnaam);
}

void frmExport::Activeren()
{
    using namespace Teksten;
    const QString soort = Veld("txtPeriode");
    // The proposal gives the year for txtJaar and, for months and quarters, the list index that
    // Periodekeuze::Voorstellen selects.
    const Export::Voorstel voorstel = Export::Periode_Voorstel(soort, Init::Vandaag());
    lblfields[0]->show();
    cboPeriode->show();
    try {
        // Kind "1" uses the month list and "2" the quarter list, which is also stored in txtNaam
        // for Aanvullen and Controleer_Periode; a kind other than these and "3" changes neither
        // the box nor the year.
        if (soort == QLatin1String("1") || soort == QLatin1String("2")) {
            const QString lijst = soort == QLatin1String("1") ? Tekst_Maand : Tekst_Kwartaal;
            Zetten("txtNaam", lijst);
            Vullen_Periode(lijst);
            txtJaar->setText(QString::number(voorstel.jaar));
            Periodekeuze::Voorstellen(cboPeriode, voorstel.index);
            lblfields[0]->setText(lijst);
            cboPeriode->setFocus();
        } else if (soort == QLatin1String("3")) {
            Zetten("txtNaam", Tekst_Jaar);
            txtJaar->setText(QString::number(voorstel.jaar));
            // A year export has no period: the hidden box makes Controleer_Velden pass, and
            // Command1_Click then sends an empty period text and number 0.
            lblfields[0]->hide();
            cboPeriode->hide();
            cboPeriode->Zet_Tekst(QString());
        }
    } catch (const DatabaseFout& fout) {
        Melding::Toon(fout.melding(), Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel);
    }
    // The caption depends on the installation: a server installation, an accountant's
    // installation, or otherwise the mail text.
    if (Init::Server_Installatie)
        Command1->setText(Tekst_Bestand_Aanmaken);
    else if (Init::Installatie_Instellingen.Accountant())
        Command1->setText(QStringLiteral("Bestanden uploaden"));
    else
        Command1->setText(Tekst_Bestand_Emailen);
    setWindowTitle(Tekst_Exporteren + QLatin1Char(' ') + Veld("txtSysteem"));
    lblfields[1]->setText(Tekst_Jaar);
    Frame2->setTitle(Tekst_Periode);
}

void frmExport::Aanvullen(bool wijziging)
{
    try {
        // wijziging is true when the call comes from typing (Change) and false when it comes from
        // a list click.
        Periodekeuze::Aanvullen(cboPeriode, Veld("txtNaam"), wijziging);
    } catch (const DatabaseFout& fout) {
        Melding::Toon(fout.melding(), Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel);
    }
    // Clearing the key here keeps an earlier 8 from blocking the next Change or Click.
    laatsteToets_ = 0;
}

void frmExport::cboPeriode_Change()
{
    // No completion when the box is empty, already matches an entry (ListIndex other than -1), or
    // the last key was 8; in each of these cases the key is cleared.
    if (cboPeriode->Tekst().isEmpty() || cboPeriode->ListIndex() != -1 || laatsteToets_ == 8) {
        laatsteToets_ = 0;
        return;
    }
    Aanvullen(true);
}

void frmExport::cboPeriode_Click()
{
    // After a key of 8 a click only clears the key; otherwise the entry is completed as chosen.
    if (laatsteToets_ == 8) {
        laatsteToets_ = 0;
        return;
    }
    Aanvullen(false);
}

bool frmExport::Controleer_Velden()
{
    // A hidden box (year kind "3") needs no check.
    return cboPeriode->isHidden() ? true : Controleer_Periode();
}

bool frmExport::Controleer_Periode()
{
    using namespace Teksten;
    try {
        // Kiezen selects the entry for the typed text; a database failure is shown, and the check
        // still runs on what the box holds.
        Periodekeuze::Kiezen(cboPeriode, Veld("txtNaam"));
    } catch (const DatabaseFout& fout) {
        Melding::Toon(fout.melding(), Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel);
    }
    QString fout;
    // Text that matches no entry (ListIndex -1) is wrong and empty text is missing; either case
    // shows a message, returns focus to the box and gives false.
    if (!cboPeriode->Tekst().isEmpty() && cboPeriode->ListIndex() == -1)
        fout = Tekst_Periode + Tekst_Is_Onjuist;
    else if (cboPeriode->Tekst().isEmpty())
        fout = Tekst_Periode + Tekst_Moet_Worden_Ingevuld;
    if (fout.isEmpty())
        return true;
    Melding::Toon(fout, Melding::Stijl::Informatie, Melding::Knoppen::OK, Init::Programma_Titel);
    cboPeriode->setFocus();
    return false;
}

bool frmExport::Voortgang(int procent, qint64 bytesPerSeconde)
{
    // A failed transfer clears the success text; the result is then true, even after Afbreken.
    if (procent == Levering::Voortgang_Mislukt) {
        Label1->clear();
        return true;
    }
    Voortgangsbalken{ProgressBar1, ProgressBar2, Label1}.Tonen(procent, bytesPerSeconde);
    // The client reports 100 once, after the server has confirmed the file.
    if (procent >= 100)
        Label1->setText(QStringLiteral("Bestand(en) is/zijn succesvol klaar gezet!"));
    // Any other report continues until the stop mark is set.
    return !afbreken_;
}

void frmExport::Command1_Click()
{
    // Other work under way (a download) would stand still under this run's
    // transfer until it had ended.
    if (LopendWerk::Weigeren(Init::Programma_Titel))
        return;
    // Nothing is built or disabled when the period is rejected.
    if (!Controleer_Velden())
        return;
    Export::Exportkeuze keuze;
    keuze.systeem = Veld("txtSysteem");
    keuze.dagboektype = Veld("txtDagboektype");
    keuze.periodeSoort = Veld("txtPeriode");
    keuze.periodeZichtbaar = !cboPeriode->isHidden();
    keuze.periodeTekst = keuze.periodeZichtbaar ? cboPeriode->Tekst() : QString();
    // The chosen entry's item data is the period number; a hidden box or no selection gives 0.
    keuze.periodeNummer = keuze.periodeZichtbaar && cboPeriode->ListIndex() >= 0
                              ? cboPeriode->ItemData(cboPeriode->ListIndex())
                              : 0;
    // The year goes as typed; txtJaar only limits it to four characters.
    keuze.jaarTekst = txtJaar->text();
    // The transfer lets the window take input; the button stays off until
    // the run has ended so that it cannot start twice.
    Command1->setEnabled(false);
    // Cleared so that a stop from the previous run does not end this one at its first report.
    afbreken_ = false;
    // Closing the window during the run stops it as Afbreken does; the
    // window closes once the run has returned, with the marks as it left
    // them.
    const LopendWerk werk(QStringLiteral("Het exporteren"), this, [this] { afbreken_ = true; });
    // Removes a previous run's success text before new reports arrive.
    Label1->clear();
    cmdAfbreken->show();
    try {
        Export::Exporteren(keuze, [this](int p, qint64 s) { return Voortgang(p, s); });
    } catch (const DatabaseFout& fout) {
        Melding::Toon(fout.melding(), Melding::Stijl::Uitroep, Melding::Knoppen::OK, Init::Programma_Titel);
    }
    // The bars are left showing the last report.
    cmdAfbreken->hide();
    Command1->setEnabled(true);
}
