#include "platform/Afdrukvoorbeeld.h"

#include "platform/Melding.h"

#include <QAction>
#include <QCoreApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace Rapport {
namespace {

// One of the buttons of the preview's toolbar, by the caption the preview
// gave it (in the language of the program's Qt texts).
QAction* knop(const QPrintPreviewDialog* venster, const char* opschrift)
{
    const QString tekst = QCoreApplication::translate("QPrintPreviewDialog", opschrift);
    for (QAction* actie : venster->findChildren<QAction*>())
        if (actie->text() == tekst)
            return actie;
    return nullptr;
}

// The preview's printer and page set-up buttons open a dialog that waits
// for the user in an event loop of its own. They open it through the
// message layer instead, which over running work (the preview opened or
// used during a transfer) refuses it in the words of that work rather than
// hold the work still; else they do what the preview's own buttons do.
void Dialogen_Via_Melding(QPrintPreviewDialog* venster, QPrinter* printer)
{
    auto* pagina = venster->findChild<QPrintPreviewWidget*>();
    QAction* afdrukken = knop(venster, "Print");
    QAction* paginaInstelling = knop(venster, "Page setup");
    QAction* staand = knop(venster, "Portrait");
    QAction* liggend = knop(venster, "Landscape");
    if (!pagina || !afdrukken || !paginaInstelling || !staand || !liggend)
        return;
    QObject::disconnect(afdrukken, &QAction::triggered, venster, nullptr);
    QObject::disconnect(paginaInstelling, &QAction::triggered, venster, nullptr);
    QObject::connect(afdrukken, &QAction::triggered, venster, [venster, printer, pagina] {
        QPrintDialog dialoog(printer, venster);
        dialoog.setObjectName(QStringLiteral("Afdrukvoorbeeld_Afdrukken"));
        if (Melding::Modaal(&dialoog, venster) != QDialog::Accepted)
            return;
        pagina->print();
        venster->accept();
    });
    QObject::connect(paginaInstelling, &QAction::triggered, venster, [venster, printer, pagina, staand, liggend] {
        QPageSetupDialog dialoog(printer, venster);
        dialoog.setObjectName(QStringLiteral("Afdrukvoorbeeld_Pagina_Instellen"));
        if (Melding::Modaal(&dialoog, venster) != QDialog::Accepted)
            return;
        // The paper or its orientation may have changed: the pages are
        // laid out afresh, the orientation buttons follow.
        if (pagina->orientation() == QPageLayout::Portrait) {
            staand->setChecked(true);
            pagina->setPortraitOrientation();
        } else {
            liggend->setChecked(true);
            pagina->setLandscapeOrientation();
        }
    });
}

}  // namespace

void Afdrukvoorbeeld::tonen(const Verzoek& verzoek, std::shared_ptr<Document> document, QWidget* eigenaar)
{
    // The printer lives as long as the window that paints on it.
    auto* printer = new QPrinter(QPrinter::HighResolution);
    document->Pagina_Instellen(*printer);
    printer->setDocName(document->titel());
    auto* venster = new QPrintPreviewDialog(printer, eigenaar);
    QObject::connect(venster, &QObject::destroyed, [printer] { delete printer; });
    venster->setAttribute(Qt::WA_DeleteOnClose);
    venster->setObjectName(QStringLiteral("Afdrukvoorbeeld"));
    venster->setWindowTitle(verzoek.titel.isEmpty() ? document->titel() : verzoek.titel);
    QObject::connect(venster, &QPrintPreviewDialog::paintRequested, venster,
                     [document](QPrinter* p) { document->Afdrukken(*p); });
    Dialogen_Via_Melding(venster, printer);
    // Beside the window that printed: that one stays usable and open.
    venster->setWindowModality(Qt::NonModal);
    venster->showMaximized();
}

}  // namespace Rapport
