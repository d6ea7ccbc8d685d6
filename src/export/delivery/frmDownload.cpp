/*
 * Builds the download dialog and runs one download each time the button is pressed. The
 * constructor lays out the button, two hidden 0–100 bars, the rate label and a hidden Afbreken
 * button. Command1_Click disables the button, clears afbreken_, registers the run as ongoing work
 * and passes Export::Bestanden_Downloaden a callback. Each call of that callback draws the
 * progress and returns the negation of afbreken_, which both Afbreken and closing the window set.
 */
#include "export/delivery/frmDownload.h"

#include "core/Init.h"
#include "export/delivery/Download.h"
#include "export/delivery/Voortgangsbalken.h"
#include "platform/LopendWerk.h"
#include "platform/Vensters.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The constant keeps Vensters::Registreren's result so that the factory is registered during
// static initialisation.
const bool geregistreerd = Vensters::Registreren(QStringLiteral("frmDownload"), [] { return new frmDownload; });
}

frmDownload::frmDownload()
    : Formulier(Weergave::Eigen),
      Command1(new QPushButton(QStringLiteral("Bestanden downloaden die door klant zijn klaargezet"), this)),
      cmdAfbreken(new QPushButton(QStringLiteral("Afbreken"), this)),
      Label1(new QLabel(this)),
      ProgressBar1(new QProgressBar(this)),
      ProgressBar2(new QProgressBar(this))
{
    setObjectName(QStringLiteral("frmDownload"));
    setWindowTitle(QStringLiteral("Bestanden downloaden"));
    Zetten("txtSysteem", QString());
    Command1->setObjectName(QStringLiteral("Command1"));
    cmdAfbreken->setObjectName(QStringLiteral("cmdAfbreken"));
    cmdAfbreken->hide();
    Label1->setObjectName(QStringLiteral("Label1"));
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar2->setObjectName(QStringLiteral("ProgressBar2"));
    // Both bars run from 0 to 100 and stay hidden until Voortgangsbalken::Tonen shows them at the
    // first report.
    for (QProgressBar* balk : {ProgressBar1, ProgressBar2}) {
        balk->setRange(0, 100);
        balk->setValue(0);
        balk->hide();
    }
    auto* indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(24, 24, 24, 16);
    indeling->addWidget(Command1);
    indeling->addWidget(ProgressBar1);
    indeling->addWidget(ProgressBar2);
    indeling->addWidget(Label1);
    indeling->addWidget(cmdAfbreken, 0, Qt::AlignRight);
    indeling->addStretch();
    setMinimumWidth(420);
    indeling->setSizeConstraint(QLayout::SetMinimumSize);
    connect(Command1, &QPushButton::clicked, this, &frmDownload::Command1_Click);
    // Only sets the mark; the running download sees it at its next report, because Tonen lets
    // events in.
    connect(cmdAfbreken, &QPushButton::clicked, this, [this] { afbreken_ = true; });
}

void frmDownload::Command1_Click()
{
    // Other work under way (an export) would stand still under this
    // transfer until it had ended.
    if (LopendWerk::Weigeren(Init::Programma_Titel))
        return;
    Command1->setEnabled(false);
    // Cleared so that a stop left over from the previous run does not end this one.
    afbreken_ = false;
    // The window stays while the transfer lets the user in: closing it
    // stops the transfer, and it closes once the run has returned.
    const LopendWerk werk(QStringLiteral("Het downloaden van de bestanden"), this, [this] { afbreken_ = true; });
    cmdAfbreken->show();
    Export::Bestanden_Downloaden([this](int p, qint64 s) {
        Voortgangsbalken{ProgressBar1, ProgressBar2, Label1}.Tonen(p, s);
        // True continues; false once Afbreken or closing the window has set the mark.
        return !afbreken_;
    });
    // The bars keep the last report's values after the run.
    cmdAfbreken->hide();
    Command1->setEnabled(true);
}
