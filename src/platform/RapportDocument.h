// A report made up for printing: the page header (administration, title,
// period, date, page number) and the body as a QTextDocument, painted page
// by page on a printer, the print preview or a PDF file.
#pragma once

#include "platform/RapportSjabloon.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

class QPagedPaintDevice;
class QTextDocument;

namespace Rapport {

// The rows of a report in print order, with the names of their fields.
struct Gegevens {
    QStringList velden;
    QList<QVariantList> rijen;
};

class Document {
public:
    Document(const Sjabloon& sjabloon, const QList<Formule>& formules, const Gegevens& gegevens,
             const QDate& datum);
    ~Document();
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    QString administratie() const { return administratie_; }
    QString titel() const { return titel_; }
    QString periode() const { return periode_; }
    QDate datum() const { return datum_; }
    bool liggend() const { return liggend_; }
    const QTextDocument& inhoud() const { return *inhoud_; }

    // The page header's texts and then the body, a table row per line with
    // its cells separated by tabs: what the pages show, for tests and logs.
    QString Tekst() const;

    // A4 in the template's orientation with margins of 15 mm; the preview
    // and the PDF start from this, the user may change it in the preview.
    void Pagina_Instellen(QPagedPaintDevice& apparaat) const;
    // Paints every page with its header. Returns the number of pages, 0 when
    // the device could not be painted on.
    int Afdrukken(QPagedPaintDevice& apparaat);
    // Writes the report as a PDF file; false when the file cannot be written.
    bool Pdf_Schrijven(const QString& pad);

private:
    QString administratie_;
    QString titel_;
    QString periode_;
    QDate datum_;
    bool liggend_ = false;
    std::unique_ptr<QTextDocument> inhoud_;
};

}  // namespace Rapport
