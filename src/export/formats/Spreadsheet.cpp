/*
 * Reads the bank or purchase journal lines of one fixed year from the administration database and
 * writes them with libxlsxwriter into a workbook of eight fixed columns, with a title row, a
 * header row and, for the bank journal only, an opening row and a running balance.
 * Werkmap_Schrijven runs the query before the workbook is created, and Boek closes the workbook if
 * anything throws on the way. Exporteren writes into the temporary folder, shows an ExportFout or
 * DatabaseFout as a message and stops, and otherwise opens the file through the Werkmap_Openen
 * hook when one is set, else through the desktop.
 */
#include "export/formats/Spreadsheet.h"

#include "core/Init.h"
#include "export/formats/Exportbestand.h"
#include "platform/Bestandsrechten.h"
#include "platform/Database.h"
#include "platform/Melding.h"

#include <QDesktopServices>
#include <QFile>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

#include <xlsxwriter.h>

#include <array>

namespace Export {
namespace {

const char* const Lettertype = "Arial";

// One column's header text, its number format and its width in characters; the eighth column has
// no header, and the header loop never reaches it.
struct Kolom {
    const char* kop;
    const char* getalformaat;  // nullptr: not set
    double breedte;
};

const std::array<Kolom, 8> Kolommen{{
    {"Volgnr", nullptr, 6},
    {"Datum", "dd/mm/yy", 7},
    {"Omschrijving", nullptr, 35},
    {"Bedrag", "#,##0.00", 10},
    {"Kode", nullptr, 5},
    {"BTW", "#,##0.00", 8},
    {"Saldo", "#,##0.00", 8},
    {nullptr, "#,##0.00", 10},
}};

// Each call adds a new format to the workbook; every column gets a plain one and a bold one.
lxw_format* Opmaak(lxw_workbook* boek, const char* getalformaat, bool vet)
{
    lxw_format* opmaak = workbook_add_format(boek);
    format_set_font_name(opmaak, Lettertype);
    format_set_font_size(opmaak, 8);
    if (getalformaat)
        format_set_num_format(opmaak, getalformaat);
    if (vet)
        format_set_bold(opmaak);
    return opmaak;
}

// Turns a libxlsxwriter error into an ExportFout naming the path and the library's message.
void Controleren(lxw_error fout, const QString& pad)
{
    if (fout != LXW_NO_ERROR)
        throw ExportFout(QStringLiteral("De werkmap ") + QDir::toNativeSeparators(pad)
                         + QStringLiteral(" kan niet worden geschreven: ") + QString::fromUtf8(lxw_strerror(fout)));
}

// Owns the workbook until it is closed, so that an error on the way frees it.
struct Boek {
    lxw_workbook* boek;
    ~Boek()
    {
        if (boek)
            workbook_close(boek);
    }
};

}  // namespace

void Werkmap_Schrijven(Werkmap soort, const QString& pad)
{
    const bool bank = soort == Werkmap::Bank;
    // Read first: a database error leaves no half-written workbook behind.
    QSqlQuery rij = Init::Database_Administratie.uitvoeren(
        QStringLiteral("SELECT Boekstuknr, Datum, Omschrijving, BedragInclBTW, BedragInclBTWUitgave, "
                       "Grootboekrekening, BTWBedrag FROM tblKop WHERE Dagboektype = ? AND Datum >= ? AND "
                       "Datum < ? ORDER BY Datum, Boekstuknr, KopId"),
        {bank ? QStringLiteral("B") : QStringLiteral("I"), QStringLiteral("2009-01-01"),
         QStringLiteral("2010-01-01")});

    // The path in the file system's encoding, kept alive while the C library uses its bytes.
    const QByteArray bestand = QFile::encodeName(pad);
    Boek b{workbook_new(bestand.constData())};
    if (!b.boek)
        throw ExportFout(QStringLiteral("De werkmap ") + QDir::toNativeSeparators(pad)
                         + QStringLiteral(" kan niet worden aangemaakt."));
    // The workbook goes into the file that is there when it is closed, and
    // keeps that file's mode: the owner's only.
    Bestandsrechten::Aanmaken_Alleen_Eigenaar(pad);
    lxw_worksheet* blad = workbook_add_worksheet(b.boek, nullptr);

    std::array<lxw_format*, 8> kolom{};
    std::array<lxw_format*, 8> vet{};
    for (int k = 0; k < 8; ++k) {
        kolom[k] = Opmaak(b.boek, Kolommen[k].getalformaat, false);
        vet[k] = Opmaak(b.boek, Kolommen[k].getalformaat, true);
        worksheet_set_column(blad, k, k, Kolommen[k].breedte, kolom[k]);
    }
    // Rows and columns count from 0, so row 1 is the sheet's second row: its cells beside the
    // title get the General format.
    lxw_format* algemeen = Opmaak(b.boek, "General", false);
    for (int k = 1; k < 8; ++k)
        worksheet_write_blank(blad, 1, k, algemeen);
    worksheet_write_string(blad, 1, 0, "Mutaties Postbank belastingjaar 2009", vet[0]);
    // The bank sheet also heads the Saldo column; the purchase sheet has six headers because only
    // the bank fills column 6.
    for (int k = 0; k < (bank ? 7 : 6); ++k)
        worksheet_write_string(blad, 3, k, Kolommen[k].kop, vet[k]);

    // The opening row writes the starting balance both as its amount and as its balance.
    double saldo = 0;
    if (bank) {
        worksheet_write_string(blad, 4, 1, "01-01-09", kolom[1]);
        worksheet_write_string(blad, 4, 2, "Saldo 31-12-2008", kolom[2]);
        worksheet_write_number(blad, 4, 3, saldo, kolom[3]);
        worksheet_write_number(blad, 4, 4, 1200, kolom[4]);
        worksheet_write_number(blad, 4, 5, 0, kolom[5]);
        worksheet_write_number(blad, 4, 6, saldo, kolom[6]);
    }

    // An empty value becomes a blank cell that keeps the column's format, so no 0 appears where
    // the database has nothing.
    auto getal = [&](int r, int k, const QVariant& waarde) {
        if (Leeg(waarde))
            worksheet_write_blank(blad, r, k, kolom[k]);
        else
            worksheet_write_number(blad, r, k, waarde.toDouble(), kolom[k]);
    };
    // Data starts on row 5, right after the opening row; on the purchase sheet row 4 stays empty.
    int r = 4;
    while (rij.next()) {
        ++r;
        // A positive BedragInclBTW is a receipt and keeps its sign; otherwise the expense column
        // is negated, e.g. an expense of 25 becomes -25, and the VAT takes the same sign.
        const bool ontvangen = Getal(rij.value(3)) > 0;
        const QVariant bedrag = ontvangen ? rij.value(3)
                                : Leeg(rij.value(4)) ? QVariant()
                                                     : QVariant(0.0 - rij.value(4).toDouble());
        const QVariant btw = Leeg(rij.value(6)) ? QVariant()
                                                : QVariant(ontvangen ? rij.value(6).toDouble() : 0.0 - rij.value(6).toDouble());
        getal(r, 0, rij.value(0));
        const QDate datum = Datum_Van(rij.value(1));
        if (datum.isValid()) {
            lxw_datetime dt{datum.year(), datum.month(), datum.day(), 0, 0, 0};
            worksheet_write_datetime(blad, r, 1, &dt, kolom[1]);
        } else {
            worksheet_write_blank(blad, r, 1, kolom[1]);
        }
        // The UTF-8 bytes must outlive the write call that reads them.
        const QByteArray omschrijving = Tekst(rij.value(2)).toUtf8();
        worksheet_write_string(blad, r, 2, omschrijving.constData(), kolom[2]);
        getal(r, 3, bedrag);
        getal(r, 4, rij.value(5));
        getal(r, 5, btw);
        // Each line adds its signed amount to the balance: an opening of 0, then +100 and -25,
        // shows 100 and then 75.
        if (bank) {
            saldo += Getal(bedrag);
            worksheet_write_number(blad, r, 6, saldo, kolom[6]);
        }
    }
    worksheet_set_selection(blad, 1, 7, 1, 7);

    // Ownership leaves Boek before the close, so the destructor does not close it a second time
    // and the close's error, raised when the file is actually written, can be reported.
    lxw_workbook* boek = b.boek;
    b.boek = nullptr;
    Controleren(workbook_close(boek), pad);
}

namespace {

void Exporteren(Werkmap soort)
{
    const QString map = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    const QString pad = QDir(map).filePath(soort == Werkmap::Bank ? QStringLiteral("Mutaties_Bank_2009.xlsx")
                                                                  : QStringLiteral("Mutaties_Inkoop_2009.xlsx"));
    // Only these two errors become a message; any other exception passes to the caller.
    try {
        Werkmap_Schrijven(soort, pad);
    } catch (const ExportFout& fout) {
        Melding::Toon(fout.melding());
        return;
    } catch (const DatabaseFout& fout) {
        Melding::Toon(fout.melding());
        return;
    }
    if (Werkmap_Openen)
        Werkmap_Openen(pad);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(pad));
}

}  // namespace

void Excel_Bank() { Exporteren(Werkmap::Bank); }
void Excel_Inkoop() { Exporteren(Werkmap::Inkoop); }

}  // namespace Export
