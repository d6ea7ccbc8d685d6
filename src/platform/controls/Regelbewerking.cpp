#include "platform/controls/Regelbewerking.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

namespace Regelbewerking {

void Invoegen(QLineEdit* regel, const QString& tekst)
{
    if (!tekst.isEmpty() && !regel->isReadOnly())
        regel->insert(tekst);
}

void Kopieren(QLineEdit* regel)
{
    // A password field never hands its text to the clipboard.
    if (regel->echoMode() != QLineEdit::Normal)
        return;
    const QString tekst = regel->selectedText();
    if (tekst.isEmpty())
        QGuiApplication::clipboard()->clear();
    else
        QGuiApplication::clipboard()->setText(tekst);
}

void Knippen(QLineEdit* regel)
{
    Kopieren(regel);
    if (regel->hasSelectedText() && regel->echoMode() == QLineEdit::Normal)
        regel->del();
}

QString Klembordtekst()
{
    return QGuiApplication::clipboard()->text();
}

void Menu_Tonen(QLineEdit* regel, const QPoint& plek, const std::function<void()>& plakken)
{
    // Shown without an event loop of its own: a menu that waits in exec()
    // would hold still a transfer that lets the user in while it runs.
    auto* menu = new QMenu(regel);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool bewerkbaar = !regel->isReadOnly();
    const bool selectie = regel->hasSelectedText() && regel->echoMode() == QLineEdit::Normal;
    QAction* ongedaan = menu->addAction(QStringLiteral("&Ongedaan maken"), regel, &QLineEdit::undo);
    ongedaan->setEnabled(bewerkbaar && regel->isUndoAvailable());
    menu->addSeparator();
    QAction* knippen = menu->addAction(QStringLiteral("K&nippen"), regel, [regel] { Knippen(regel); });
    knippen->setEnabled(bewerkbaar && selectie);
    QAction* kopieren = menu->addAction(QStringLiteral("&Kopiëren"), regel, [regel] { Kopieren(regel); });
    kopieren->setEnabled(selectie);
    QAction* plakActie = menu->addAction(QStringLiteral("&Plakken"), regel, plakken);
    plakActie->setEnabled(bewerkbaar && !Klembordtekst().isEmpty());
    QAction* wissen = menu->addAction(QStringLiteral("&Verwijderen"), regel, [regel] { regel->del(); });
    wissen->setEnabled(bewerkbaar && regel->hasSelectedText());
    menu->addSeparator();
    QAction* alles = menu->addAction(QStringLiteral("&Alles selecteren"), regel, &QLineEdit::selectAll);
    alles->setEnabled(!regel->text().isEmpty());
    menu->popup(plek);
}

}  // namespace Regelbewerking
