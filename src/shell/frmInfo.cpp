/*
 * Builds the about window and starts an external system-information tool from it. The
 * administration's name is read from the central database only when a customer number is set and
 * that database is open. A DatabaseFout then leaves the label empty instead of keeping the window
 * from opening. The tool's path is kept in a file-level variable that StartSysInfo reads and
 * Systeeminfo_Pad_Zetten changes.
 */
#include "shell/frmInfo.h"

#include "core/Init.h"
#include "core/Relatie.h"
#include "core/Teksten.h"
#include "platform/Melding.h"
#include "platform/Vensters.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const bool geregistreerd = Vensters::Registreren(QStringLiteral("frmInfo"), [] { return new frmInfo; });

const QString standaardSysteeminfo = QStringLiteral("/usr/bin/hardinfo");
QString systeeminfo = standaardSysteeminfo;

QString naamHuidigeAdministratie()
{
    if (Init::Klantnr == 0 || !Init::Database_Centraal.isOpen())
        return QString();
    try {
        return Relatie::Naam_Administratie(Init::Klantnr);
    } catch (const DatabaseFout&) {
        return QString();
    }
}

}  // namespace

frmInfo::frmInfo()
    : lblVersie(new QLabel(this)),
      lblKlantnaam(new QLabel(this)),
      lblNaam(new QLabel(this)),
      Command1(new QPushButton(QStringLiteral("OK"), this)),
      Command2(new QPushButton(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Info"));
    lblVersie->setObjectName(QStringLiteral("lblVersie"));
    lblKlantnaam->setObjectName(QStringLiteral("lblKlantnaam"));
    lblNaam->setObjectName(QStringLiteral("lblNaam"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));

    lblKlantnaam->setText(naamHuidigeAdministratie());
    lblNaam->setText(QStringLiteral("Tallo Software\n"
                                    "Voorbereidende boekhouding voor kleine ondernemingen\n"
                                    "Voor vragen en ondersteuning kunt u terecht bij uw leverancier."));
    lblVersie->setText(Init::Programma_Titel + QLatin1Char(' ') + Init::Versie_Tekst());
    Command2->setText(Teksten::Tekst_Systeem_Info);

    QFont vet = lblVersie->font();
    vet.setBold(true);
    // 1.3 times the label's default size: for example, 9 points become 11.7.
    vet.setPointSizeF(vet.pointSizeF() * 1.3);
    lblVersie->setFont(vet);
    lblNaam->setWordWrap(true);

    Command1->setDefault(true);
    // Command1 is the default button, so Enter closes the window through Vensters, just as a click
    // does.
    connect(Command1, &QPushButton::clicked, this, [this] { Vensters::Ontladen(this); });
    connect(Command2, &QPushButton::clicked, this, &frmInfo::StartSysInfo);

    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(Command1);
    knoppen->addWidget(Command2);

    auto* indeling = new QVBoxLayout(this);
    indeling->addWidget(lblVersie);
    indeling->addWidget(lblKlantnaam);
    indeling->addSpacing(12);
    indeling->addWidget(lblNaam);
    indeling->addStretch();
    indeling->addLayout(knoppen);
    resize(420, 220);
}

void frmInfo::StartSysInfo()
{
    const QFileInfo programma(systeeminfo);
    // The tool starts only from an absolute path to an existing executable file, and only when the
    // detached start succeeds. Every other case falls through to the message, so a relative path
    // never runs.
    if (programma.isAbsolute() && programma.isFile() && programma.isExecutable() &&
        QProcess::startDetached(programma.absoluteFilePath(), {}))
        return;
    Melding::Toon(QStringLiteral("Systeem Informatie is niet beschikbaar op dit moment"));
}

QString frmInfo::Systeeminfo_Pad()
{
    return systeeminfo;
}

void frmInfo::Systeeminfo_Pad_Zetten(const QString& pad)
{
    // An empty path restores the default rather than leaving no tool at all.
    systeeminfo = pad.isEmpty() ? standaardSysteeminfo : pad;
}
