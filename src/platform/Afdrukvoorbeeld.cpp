#include "platform/Afdrukvoorbeeld.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace Rapport {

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
    // Beside the window that printed: that one stays usable and open.
    venster->setWindowModality(Qt::NonModal);
    venster->showMaximized();
}

}  // namespace Rapport
