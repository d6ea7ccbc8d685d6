/*
 * Turns a report template and its data rows into a paged document and paints it. Indeler walks the
 * rows in print order, opening and closing groups whenever a group field changes, and yields
 * header, detail, subtotal and total lines. gegevensblok lays those lines into a QTextTable
 * between the template's header and footer text tables, all built once by the Document
 * constructor. Afdrukken lays that body out for the target device and paints it strip by strip
 * under a drawn page header, while Tekst reads the same document back as plain text.
 */
#include "platform/RapportDocument.h"

#include "platform/Grid.h"
#include "platform/Locale.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>

namespace Rapport {
namespace {

// Point sizes of the body's default font and of the bold title in the painted page header.
constexpr qreal Punten_Tekst = 9;
constexpr qreal Punten_Titel = 12;
// The room left and right within each cell, so that a right-aligned number
// never touches the left-aligned text of the next column.
constexpr qreal Celmarge = 4;

// One line of the body before it goes into the document.
struct Regel {
    // Groepkop fills one merged row; Detail has a cell per column; Subtotaal and Totaal hold sums
    // in totalled columns and the label in cell 0 when that column has no total.
    enum class Soort { Groepkop, Detail, Subtotaal, Totaal };
    Soort soort = Soort::Detail;
    QStringList cellen;  // per column; for a group header only the first
};

QString celtekst(const QVariant& waarde, const QString& formaat)
{
    return Grid::Weergave(waarde, formaat);
}

// A null against a non-null value differs; otherwise the texts decide, so two nulls, or "abc" and
// "ABC", count as the same group.
bool verschillend(const QVariant& a, const QVariant& b)
{
    if (a.isNull() != b.isNull())
        return true;
    // Text columns compare without case, as the sort in the database did.
    return a.toString().compare(b.toString(), Qt::CaseInsensitive) != 0;
}

// Puts the rows of the template's data in lines: group headers, details,
// subtotals and the totals.
class Indeler {
public:
    // Resolves each column and group field to its index in the data's fields once, by name without
    // case. A name not found gives -1, and rij.value(-1) yields an empty QVariant, so such a cell
    // prints from an empty value.
    Indeler(const Sjabloon& s, const Gegevens& g) : s_(s), g_(g)
    {
        for (const Sjabloon::Kolom& k : s.kolommen) {
            kolomveld_ << index(k.veld);
            telt_ << s.totalen.contains(k.veld, Qt::CaseInsensitive);
        }
        for (const Sjabloon::Groep& groep : s.groepen)
            groepveld_ << index(groep.veld);
    }

    // One pass over rows that must already be in group order. For each row, wissel is the
    // outermost level whose value changed. Groups are closed from the innermost down to that
    // level, then that level and all inside it are reopened. Example, groups Land and Stad: rows
    // (NL, A), (NL, B), (BE, C) give wissel 1 on the second row, so only Stad closes and reopens.
    // The third row gives wissel 0, so Stad and Land both close and reopen.
    QList<Regel> regels()
    {
        const qsizetype niveaus = s_.groepen.size();
        QVariantList huidige(niveaus);
        koppen_ = QStringList(niveaus);
        sommen_ = QList<QList<double>>(niveaus, QList<double>(s_.kolommen.size(), 0.0));
        QList<double> totaal(s_.kolommen.size(), 0.0);
        bool eerste = true;
        for (const QVariantList& rij : g_.rijen) {
            // wissel equal to niveaus means no group changed, so nothing is closed or opened.
            qsizetype wissel = eerste ? 0 : niveaus;
            for (qsizetype n = 0; !eerste && n < niveaus; ++n)
                if (verschillend(rij.value(groepveld_.at(n)), huidige.at(n))) {
                    wissel = n;
                    break;
                }
            if (!eerste)
                sluiten(wissel);
            for (qsizetype n = wissel; n < niveaus; ++n) {
                huidige[n] = rij.value(groepveld_.at(n));
                openen(n, rij);
            }
            // Without groups, details always print; otherwise only the total line would remain.
            if (s_.details || niveaus == 0) {
                Regel regel{Regel::Soort::Detail, {}};
                for (qsizetype k = 0; k < s_.kolommen.size(); ++k)
                    regel.cellen << celtekst(rij.value(kolomveld_.at(k)), s_.kolommen.at(k).formaat);
                uit_ << regel;
            }
            // Runs after openen has reset the sums of each new level, so every row counts toward
            // the groups it belongs to.
            for (qsizetype k = 0; k < s_.kolommen.size(); ++k) {
                if (!telt_.at(k))
                    continue;
                const double waarde = rij.value(kolomveld_.at(k)).toDouble();
                totaal[k] += waarde;
                for (qsizetype n = 0; n < niveaus; ++n)
                    sommen_[n][k] += waarde;
            }
            eerste = false;
        }
        // With no rows nothing was opened, and only the total line, if any, is added.
        if (!eerste)
            sluiten(0);
        if (!s_.totalen.isEmpty())
            uit_ << somregel(Regel::Soort::Totaal, QStringLiteral("Totaal"), totaal);
        return uit_;
    }

private:
    qsizetype index(const QString& veld) const
    {
        for (qsizetype i = 0; i < g_.velden.size(); ++i)
            if (g_.velden.at(i).compare(veld, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }

    // Uses the format of the last column that shows the same field, or no format when no column
    // does.
    QString veldtekst(const QVariantList& rij, const QString& veld) const
    {
        QString formaat;
        for (const Sjabloon::Kolom& k : s_.kolommen)
            if (k.veld.compare(veld, Qt::CaseInsensitive) == 0)
                formaat = k.formaat;
        return celtekst(rij.value(index(veld)), formaat);
    }

    // With details off, the innermost group prints no header. Its closing line, labelled with the
    // header text, stands for the whole group as one row.
    bool binnensteZonderDetails(qsizetype niveau) const
    {
        return !s_.details && niveau == s_.groepen.size() - 1;
    }

    void openen(qsizetype niveau, const QVariantList& rij)
    {
        const Sjabloon::Groep& groep = s_.groepen.at(niveau);
        // Caption, group field and extra header fields joined by spaces; empty parts are dropped
        // first, so a missing caption leaves no stray space.
        QStringList delen{groep.bijschrift, veldtekst(rij, groep.veld)};
        for (const QString& veld : groep.kopvelden)
            delen << veldtekst(rij, veld);
        delen.removeAll(QString());
        koppen_[niveau] = delen.join(QLatin1Char(' '));
        sommen_[niveau].fill(0.0);
        if (!binnensteZonderDetails(niveau))
            uit_ << Regel{Regel::Soort::Groepkop, {koppen_.at(niveau)}};
    }

    // Closes the groups from the innermost down to niveau with their subtotals.
    void sluiten(qsizetype niveau)
    {
        // For niveau equal to the group count the loop does not run. Outer levels get a "Totaal "
        // line only when the group asks for a subtotal and the template totals any column.
        for (qsizetype n = s_.groepen.size() - 1; n >= niveau; --n) {
            if (binnensteZonderDetails(n))
                uit_ << somregel(Regel::Soort::Subtotaal, koppen_.at(n), sommen_.at(n));
            else if (s_.groepen.at(n).subtotaal && !s_.totalen.isEmpty())
                uit_ << somregel(Regel::Soort::Subtotaal, QStringLiteral("Totaal ") + koppen_.at(n), sommen_.at(n));
        }
    }

    // Sums are rounded by Locale::Afronden before formatting. The label goes into cell 0 only when
    // the first column has no total, so a sum there is never overwritten.
    Regel somregel(Regel::Soort soort, const QString& label, const QList<double>& sommen) const
    {
        Regel regel{soort, {}};
        for (qsizetype k = 0; k < s_.kolommen.size(); ++k)
            regel.cellen << (telt_.at(k) ? celtekst(Locale::Afronden(sommen.at(k)), s_.kolommen.at(k).formaat)
                                         : QString());
        if (!regel.cellen.isEmpty() && !telt_.first())
            regel.cellen[0] = label;
        return regel;
    }

    const Sjabloon& s_;
    const Gegevens& g_;
    QList<qsizetype> kolomveld_;
    QList<bool> telt_;
    QList<qsizetype> groepveld_;
    QStringList koppen_;
    QList<QList<double>> sommen_;
    QList<Regel> uit_;
};

QTextCharFormat tekenopmaak(bool vet)
{
    QTextCharFormat f;
    if (vet)
        f.setFontWeight(QFont::Bold);
    return f;
}

void celVullen(QTextTable* tabel, int rij, int kolom, const QString& tekst, Qt::Alignment uitlijning, bool vet)
{
    QTextTableCell cel = tabel->cellAt(rij, kolom);
    QTextTableCellFormat opmaak = cel.format().toTableCellFormat();
    opmaak.setLeftPadding(Celmarge);
    opmaak.setRightPadding(Celmarge);
    cel.setFormat(opmaak);
    QTextCursor cursor = cel.firstCursorPosition();
    QTextBlockFormat blok = cursor.blockFormat();
    blok.setAlignment(uitlijning);
    cursor.setBlockFormat(blok);
    cursor.insertText(tekst, tekenopmaak(vet));
}

// Widths are relative weights turned into percentages of the full width: weights 3, 1, 1 give 60,
// 20 and 20 percent. With borders and spacing off, only cell borders set explicitly are visible.
QTextTableFormat tabelopmaak(const QList<double>& breedtes)
{
    double som = 0;
    for (double b : breedtes)
        som += b;
    QVector<QTextLength> kolommen;
    for (double b : breedtes)
        kolommen << QTextLength(QTextLength::PercentageLength, 100.0 * b / som);
    QTextTableFormat f;
    f.setBorder(0);
    f.setBorderCollapse(true);
    f.setCellSpacing(0);
    f.setCellPadding(2);
    f.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    f.setColumnWidthConstraints(kolommen);
    return f;
}

// The rows above or below the data: formula texts in a table of their own,
// the first column left and wide, the others right.
void tekstblok(QTextCursor& cursor, const QList<QStringList>& regels, const QList<Formule>& formules)
{
    // An empty block inserts no table at all.
    if (regels.isEmpty())
        return;
    // The widest row sets the column count, and shorter rows leave their last cells empty. A
    // single column takes the full width.
    int breedte = 1;
    for (const QStringList& r : regels)
        breedte = std::max(breedte, int(r.size()));
    QList<double> breedtes{breedte == 1 ? 1.0 : 3.0};
    for (int k = 1; k < breedte; ++k)
        breedtes << 1.0;
    QTextTable* tabel = cursor.insertTable(int(regels.size()), breedte, tabelopmaak(breedtes));
    for (int r = 0; r < regels.size(); ++r)
        for (int k = 0; k < regels.at(r).size(); ++k)
            celVullen(tabel, r, k, Invullen(regels.at(r).at(k), formules), k == 0 ? Qt::AlignLeft : Qt::AlignRight,
                      false);
    // Moves the cursor past the table, so the next insert lands after it rather than in its last
    // cell.
    cursor.movePosition(QTextCursor::End);
}

void gegevensblok(QTextCursor& cursor, const Sjabloon& s, const QList<Regel>& regels)
{
    const int kolommen = int(s.kolommen.size());
    QList<double> breedtes;
    for (const Sjabloon::Kolom& k : s.kolommen)
        breedtes << k.breedte;
    QTextTableFormat opmaak = tabelopmaak(breedtes);
    // The text layout repeats this header row at the top of each page the table spans.
    opmaak.setHeaderRowCount(1);
    QTextTable* tabel = cursor.insertTable(int(regels.size()) + 1, kolommen, opmaak);

    // The leading columns without a total carry the label of a total line.
    int labelbreedte = 0;
    // Example: columns Datum, Omschrijving, Bedrag with only Bedrag totalled give labelbreedte 2.
    // With the first column totalled it is 0, and nothing is merged.
    while (labelbreedte < kolommen && !s.totalen.contains(s.kolommen.at(labelbreedte).veld, Qt::CaseInsensitive))
        ++labelbreedte;

    for (int k = 0; k < kolommen; ++k) {
        celVullen(tabel, 0, k, s.kolommen.at(k).bijschrift, s.kolommen.at(k).uitlijning, true);
        QTextTableCellFormat cel = tabel->cellAt(0, k).format().toTableCellFormat();
        cel.setBottomBorder(1);
        cel.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        tabel->cellAt(0, k).setFormat(cel);
    }
    for (int r = 0; r < regels.size(); ++r) {
        const Regel& regel = regels.at(r);
        const int rij = r + 1;
        switch (regel.soort) {
        case Regel::Soort::Groepkop:
            // A group header spans every column in one bold cell.
            tabel->mergeCells(rij, 0, 1, kolommen);
            celVullen(tabel, rij, 0, regel.cellen.value(0), Qt::AlignLeft, true);
            break;
        case Regel::Soort::Detail:
            for (int k = 0; k < kolommen; ++k)
                celVullen(tabel, rij, k, regel.cellen.at(k), s.kolommen.at(k).uitlijning, false);
            break;
        case Regel::Soort::Subtotaal:
        case Regel::Soort::Totaal: {
            // Subtotals are bold when details are off, because they are then the group's only row.
            const bool vet = regel.soort == Regel::Soort::Totaal || !s.details;
            // Only a label that spans two or more columns is merged. Inside the merge only cell 0
            // is filled, aligned left.
            if (labelbreedte > 1)
                tabel->mergeCells(rij, 0, 1, labelbreedte);
            for (int k = 0; k < kolommen; ++k)
                if (k == 0 || k >= labelbreedte)
                    celVullen(tabel, rij, k, regel.cellen.at(k), k < labelbreedte ? Qt::AlignLeft
                                                                                   : s.kolommen.at(k).uitlijning,
                              vet);
            break;
        }
        }
    }
    cursor.movePosition(QTextCursor::End);
}

// The text of a frame: blocks as lines, tables a row per line.
void frametekst(QTextFrame* frame, QStringList& uit)
{
    // Non-empty blocks become lines. Child tables are read row by row, and other child frames are
    // read recursively.
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* kind = it.currentFrame()) {
            if (auto* tabel = qobject_cast<QTextTable*>(kind)) {
                for (int r = 0; r < tabel->rows(); ++r) {
                    QStringList cellen;
                    for (int k = 0; k < tabel->columns(); ++k) {
                        const QTextTableCell cel = tabel->cellAt(r, k);
                        // For a position covered by a merged cell, cellAt returns that cell with
                        // its first column, so each merged cell is printed once.
                        if (cel.column() != k)
                            continue;  // part of a merged cell
                        QTextCursor c = cel.firstCursorPosition();
                        c.setPosition(cel.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                        cellen << c.selectedText();
                    }
                    uit << cellen.join(QLatin1Char('\t'));
                }
            } else {
                frametekst(kind, uit);
            }
        } else if (it.currentBlock().isValid() && !it.currentBlock().text().isEmpty()) {
            uit << it.currentBlock().text();
        }
    }
}

}  // namespace

Document::Document(const Sjabloon& sjabloon, const QList<Formule>& formules, const Gegevens& gegevens,
                   const QDate& datum)
    : administratie_(Invullen(sjabloon.administratie, formules)),
      titel_(Invullen(sjabloon.titel, formules)),
      periode_(Invullen(sjabloon.periode, formules)),
      datum_(datum),
      liggend_(sjabloon.liggend),
      inhoud_(std::make_unique<QTextDocument>())
{
    // A margin of 0 lets the body fill exactly the page area that Afdrukken sets with setPageSize.
    QFont letter = inhoud_->defaultFont();
    letter.setPointSizeF(Punten_Tekst);
    inhoud_->setDefaultFont(letter);
    inhoud_->setDocumentMargin(0);

    QTextCursor cursor(inhoud_.get());
    tekstblok(cursor, sjabloon.kop, formules);
    if (sjabloon.heeftBron()) {
        // An empty block follows the header table as a gap before the data table.
        if (!sjabloon.kop.isEmpty())
            cursor.insertBlock();
        gegevensblok(cursor, sjabloon, Indeler(sjabloon, gegevens).regels());
    }
    if (!sjabloon.voet.isEmpty()) {
        cursor.insertBlock();
        tekstblok(cursor, sjabloon.voet, formules);
    }
}

Document::~Document() = default;

QString Document::Tekst() const
{
    // The date is formatted with Locale::Datum, as in the painted page header.
    QStringList uit{administratie_, titel_, periode_, Locale::Datum(datum_)};
    frametekst(inhoud_->rootFrame(), uit);
    return uit.join(QLatin1Char('\n'));
}

void Document::Pagina_Instellen(QPagedPaintDevice& apparaat) const
{
    apparaat.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                       liggend_ ? QPageLayout::Landscape : QPageLayout::Portrait,
                                       QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}

int Document::Afdrukken(QPagedPaintDevice& apparaat)
{
    QPainter painter;
    if (!painter.begin(&apparaat))
        return 0;
    // The usable page area inside the margins, in device pixels.
    const QSizeF vlak = apparaat.pageLayout().paintRectPixels(apparaat.logicalDpiY()).size();

    QFont gewoon = inhoud_->defaultFont();
    QFont titel = gewoon;
    titel.setPointSizeF(Punten_Titel);
    titel.setBold(true);
    const QFontMetricsF maatGewoon(gewoon, &apparaat);
    const QFontMetricsF maatTitel(titel, &apparaat);
    const qreal regel = maatGewoon.lineSpacing();
    // Header height: the administration and page-number line, the title line, the period line and
    // one empty line. The rule is drawn halfway down that empty line.
    const qreal kopHoogte = 2 * regel + maatTitel.lineSpacing() + regel;
    const qreal lijnY = kopHoogte - regel / 2;

    // The body is laid out for the device itself, so that its fonts and
    // page breaks are those of the paper.
    QAbstractTextDocumentLayout* opmaak = inhoud_->documentLayout();
    opmaak->setPaintDevice(&apparaat);
    const qreal hoogte = vlak.height() - kopHoogte;
    // The layout breaks the body into pages of the height left under the header. An empty body
    // still prints one page.
    inhoud_->setPageSize(QSizeF(vlak.width(), hoogte));
    const int paginas = std::max(1, inhoud_->pageCount());

    for (int p = 0; p < paginas; ++p) {
        if (p > 0)
            apparaat.newPage();
        const auto schrijven = [&](const QFont& letter, qreal y, qreal h, const QString& tekst, Qt::Alignment a) {
            painter.setFont(letter);
            painter.drawText(QRectF(0, y, vlak.width(), h), int(a | Qt::AlignVCenter), tekst);
        };
        schrijven(gewoon, 0, regel, administratie_, Qt::AlignLeft);
        schrijven(gewoon, 0, regel, QStringLiteral("Pagina %1 van %2").arg(p + 1).arg(paginas), Qt::AlignRight);
        schrijven(titel, regel, maatTitel.lineSpacing(), titel_, Qt::AlignLeft);
        schrijven(gewoon, regel, maatTitel.lineSpacing(), Locale::Datum(datum_), Qt::AlignRight);
        schrijven(gewoon, regel + maatTitel.lineSpacing(), regel, periode_, Qt::AlignLeft);
        painter.drawLine(QPointF(0, lijnY), QPointF(vlak.width(), lijnY));

        painter.save();
        // Page p shows the body from p*hoogte to (p+1)*hoogte. The shift moves that strip to just
        // below the header, and the clip, in body coordinates after the shift, hides everything
        // else. With hoogte 700, the second page shifts up by 700 minus the header height and
        // clips to 700..1400.
        painter.translate(0, kopHoogte - p * hoogte);
        const QRectF uitsnede(0, p * hoogte, vlak.width(), hoogte);
        painter.setClipRect(uitsnede);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = uitsnede;
        opmaak->draw(&painter, context);
        painter.restore();
    }
    painter.end();
    // The device may go away after this; the layout must not keep it. (The
    // page size stays: setting it back would lay the whole body out again
    // for nothing, and the next painting sets both anew.)
    opmaak->setPaintDevice(nullptr);
    return paginas;
}

bool Document::Pdf_Schrijven(const QString& pad)
{
    int paginas = 0;
    {
        // The writer lives in its own block, so it is destroyed before the file is checked below.
        QPdfWriter pdf(pad);
        pdf.setTitle(titel_);
        pdf.setCreator(QStringLiteral("Tallo Account"));
        Pagina_Instellen(pdf);
        paginas = Afdrukken(pdf);
    }
    return paginas > 0 && QFile::exists(pad);
}

}  // namespace Rapport
