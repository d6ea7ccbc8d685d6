/*
 * Shows a reader's progress counts in a window registered by name, and keeps input away from other
 * windows while an import runs. Tonen loads the window through Vensters and sets its three counts
 * to zero, Bijwerken finds the open window by name and writes the counts, and Sluiten unloads it;
 * Bijwerken does nothing when the window is no longer open. Invoer_Alleen_Voortgang does not
 * depend on the window's lifetime: while an object of it exists, an application-wide event filter
 * drops input meant for other windows.
 */
#include "shell/frmBankStatus.h"

#include "platform/LopendWerk.h"
#include "platform/Vensters.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The registration name: Tonen loads, openVenster finds and Sluiten unloads the window by it, so
// all of them reach the same single window.
const QString naam = QStringLiteral("frmBankStatus");
const bool geregistreerd = Vensters::Registreren(naam, [] { return new frmBankStatus; });

// Null when the window is not open; Bijwerken then skips its work.
frmBankStatus* openVenster()
{
    return qobject_cast<frmBankStatus*>(Vensters::Zoeken(naam));
}

}  // namespace

frmBankStatus::frmBankStatus() : cmdOK(new QPushButton(QStringLiteral("OK"), this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    const std::array<const char*, 3> teksten{"Aantal mutaties gelezen:", "Aantal mutaties verwerkt:",
                                             "Aantal mutaties niet verwerkt:"};
    for (int i = 0; i < 3; ++i) {
        lblRegel[i] = new QLabel(QString::fromLatin1(teksten[i]), this);
        lblRegel[i]->setObjectName(QStringLiteral("lblRegel_%1").arg(i));
        txtAantal[i] = new QLineEdit(this);
        txtAantal[i]->setObjectName(QStringLiteral("txtAantal_%1").arg(i));
        txtAantal[i]->setReadOnly(true);
        txtAantal[i]->setAlignment(Qt::AlignRight);
        txtAantal[i]->setFixedWidth(80);
    }
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // OK unloads the window through Vensters; after that openVenster finds none, so Bijwerken
    // updates nothing.
    connect(cmdOK, &QPushButton::clicked, this, [this] { Vensters::Ontladen(this); });

    auto* rijen = new QGridLayout;
    // Row rij shows label labelPerRij[rij] beside box rij, so from the top the boxes read: read,
    // not processed, processed. Bijwerken relies on that order.
    const std::array<int, 3> labelPerRij{0, 2, 1};
    for (int rij = 0; rij < 3; ++rij) {
        rijen->addWidget(lblRegel[labelPerRij[rij]], rij, 0);
        rijen->addWidget(txtAantal[rij], rij, 1);
    }
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(cmdOK);
    auto* indeling = new QVBoxLayout(this);
    indeling->addLayout(rijen);
    indeling->addLayout(knoppen);
}

void frmBankStatus::Tonen(const QString& bijschrift)
{
    auto* venster = qobject_cast<frmBankStatus*>(Vensters::Laden(naam));
    if (!venster)
        return;
    venster->setWindowTitle(bijschrift);
    for (QLineEdit* aantal : venster->txtAantal)
        aantal->setText(QStringLiteral("0"));
    venster->show();
}

void frmBankStatus::Bijwerken(qint64 gelezen, qint64 nietVerwerkt)
{
    frmBankStatus* venster = openVenster();
    if (!venster)
        return;
    venster->txtAantal[0]->setText(QString::number(gelezen));
    venster->txtAantal[1]->setText(QString::number(nietVerwerkt));
    // Example: 10 lines read and 3 not processed give 10, 3 and 7 from the top.
    venster->txtAantal[2]->setText(QString::number(gelezen - nietVerwerkt));
    venster->repaint();
    // Without a turn of the event loop the window would not be drawn until
    // the import ends; this also lets the user press OK.
    LopendWerk::Gebeurtenissen_Toelaten();
}

void frmBankStatus::Sluiten()
{
    Vensters::Ontladen(naam);
}

Invoer_Alleen_Voortgang::Invoer_Alleen_Voortgang()
{
    qApp->installEventFilter(this);
}

Invoer_Alleen_Voortgang::~Invoer_Alleen_Voortgang()
{
    qApp->removeEventFilter(this);
}

bool Invoer_Alleen_Voortgang::eventFilter(QObject* doel, QEvent* gebeurtenis)
{
    switch (gebeurtenis->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        break;
    default:
        return false;
    }
    const auto* widget = qobject_cast<const QWidget*>(doel);
    if (!widget)
        return false;
    const QWidget* venster = widget->window();
    // widget->window() is never null, so a closed progress window (null from openVenster) matches
    // nothing. With no modal window open either, every listed input event for any window is
    // dropped.
    if (venster == openVenster() || venster == QApplication::activeModalWidget())
        return false;
    // An accepted override keeps a menu's short-cut from firing on the key.
    if (gebeurtenis->type() == QEvent::ShortcutOverride)
        gebeurtenis->accept();
    return true;
}
