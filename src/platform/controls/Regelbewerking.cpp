/*
 * Clipboard and one-line paste helpers behind the line-editing templates of the header. They cover
 * insertion that respects read-only, copy and cut that refuse non-Normal echo modes, turning
 * pasted text into a single line, and a context menu that does not block. The file-level
 * nagebootst is the only shared state: Selectie_Nabootsen sets it, and Plaktekst and
 * Heeft_Selectie read it in place of the platform's primary selection.
 */
#include "platform/controls/Regelbewerking.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

namespace Regelbewerking {

void Invoegen(QLineEdit* regel, const QString& tekst)
{
    // insert("") would still delete a selection, so a paste that the filter emptied leaves the
    // selected text in place.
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
    // Kopieren runs first, so the text is on the clipboard before it is removed; in a password
    // field nothing is copied and nothing is deleted.
    if (regel->hasSelectedText() && regel->echoMode() == QLineEdit::Normal)
        regel->del();
}

namespace {

// When set, this stands in for the primary selection: middle-click pastes read it, and
// Heeft_Selectie returns true.
std::optional<QString> nagebootst;

bool Regeleinde(QChar teken)
{
    return teken == QLatin1Char('\n') || teken == QLatin1Char('\r') || teken == QChar::LineSeparator ||
           teken == QChar::ParagraphSeparator;
}

QString Een_Regel(const QString& tekst)
{
    // Trailing line ends are trimmed before anything else. Example: "a\r\nb\tc\r\n" trims to
    // "a\r\nb\tc". The CR is skipped, the LF becomes a blank and the tab becomes a blank, giving
    // "a b c".
    qsizetype eind = tekst.size();
    while (eind > 0 && Regeleinde(tekst[eind - 1]))
        --eind;
    QString regel;
    regel.reserve(eind);
    for (qsizetype i = 0; i < eind; ++i) {
        const QChar teken = tekst[i];
        // CR LF is one line break: its LF gives the blank.
        if (teken == QLatin1Char('\r') && i + 1 < eind && tekst[i + 1] == QLatin1Char('\n'))
            continue;
        regel += Regeleinde(teken) || teken == QLatin1Char('\t') ? QChar(QLatin1Char(' ')) : teken;
    }
    return regel;
}

}  // namespace

QString Plaktekst(QClipboard::Mode bron)
{
    if (bron == QClipboard::Selection && nagebootst)
        return Een_Regel(*nagebootst);
    return Een_Regel(QGuiApplication::clipboard()->text(bron));
}

bool Heeft_Selectie()
{
    return nagebootst || QGuiApplication::clipboard()->supportsSelection();
}

void Selectie_Nabootsen(std::optional<QString> tekst)
{
    nagebootst = std::move(tekst);
}

void Menu_Tonen(QLineEdit* regel, const QPoint& plek, const std::function<void()>& plakken)
{
    // Shown without an event loop of its own: a menu that waits in exec()
    // would hold still a transfer that lets the user in while it runs.
    auto* menu = new QMenu(regel);
    // popup() returns at once, so the menu deletes itself when it closes rather than at the end of
    // this function.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool bewerkbaar = !regel->isReadOnly();
    // A selection counts for cut and copy only in Normal echo mode, which matches what Knippen and
    // Kopieren will do.
    const bool selectie = regel->hasSelectedText() && regel->echoMode() == QLineEdit::Normal;
    QAction* ongedaan = menu->addAction(QStringLiteral("&Ongedaan maken"), regel, &QLineEdit::undo);
    ongedaan->setEnabled(bewerkbaar && regel->isUndoAvailable());
    menu->addSeparator();
    QAction* knippen = menu->addAction(QStringLiteral("K&nippen"), regel, [regel] { Knippen(regel); });
    knippen->setEnabled(bewerkbaar && selectie);
    QAction* kopieren = menu->addAction(QStringLiteral("&Kopiëren"), regel, [regel] { Kopieren(regel); });
    kopieren->setEnabled(selectie);
    QAction* plakActie = menu->addAction(QStringLiteral("&Plakken"), regel, plakken);
    // Enabled only when the one-line text is non-empty; a clipboard holding just "\r\n" trims to
    // "" and disables Plakken.
    plakActie->setEnabled(bewerkbaar && !Plaktekst().isEmpty());
    QAction* wissen = menu->addAction(QStringLiteral("&Verwijderen"), regel, [regel] { regel->del(); });
    wissen->setEnabled(bewerkbaar && regel->hasSelectedText());
    menu->addSeparator();
    QAction* alles = menu->addAction(QStringLiteral("&Alles selecteren"), regel, &QLineEdit::selectAll);
    alles->setEnabled(!regel->text().isEmpty());
    menu->popup(plek);
}

}  // namespace Regelbewerking
