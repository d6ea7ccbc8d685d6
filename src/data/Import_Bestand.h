// Reading the master-data files that users bring over from other packages
// (charts of accounts, debtor and creditor lists): plain text in
// Windows-1252 or UTF-8, lines ended by CR, LF or CR LF, fields separated
// by a comma or a semicolon.
#pragma once

#include "platform/Database.h"
#include "platform/LopendWerk.h"

#include <QByteArrayView>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <QHash>
#include <QList>

#include <functional>
#include <optional>
#include <vector>

namespace Importbestand {

// The first line of a file that does not fit a layout, and why. diepte:
// how far into the line the layout got before it failed (0 the number, 1
// the fields, 2 the values), so that of two layouts that fail on one line
// the one that read more of it gives the reason.
struct Regelfout {
    int regel = 0;
    QString reden;
    int diepte = 0;
};

// What one layout made of a file: the rows to write, or the first line that
// does not fit it. Nothing is written before a layout has read the file whole.
template <typename Actie>
struct Pas {
    std::vector<Actie> acties;
    std::optional<Regelfout> fout;
};

// A number read from the file -> the keys of its rows in the administration.
using Bestaande = QHash<qint64, QList<qint64>>;

// The numbers already stored, from a query that selects a number and the key
// of its row; empty and fractional numbers are passed over.
Bestaande Bestaande_Lezen(const Database& db, const QString& sql, const QVariantList& waarden);

// A row the database refused while writing, with the line it came from.
struct Schrijffout {
    int regel;
    DatabaseFout fout;
};

// The longest line a master-data file may hold; a line beyond it (a file
// of one endless line) is refused before it is cut into fields.
inline constexpr int Langste_Regel = 10000;

// The first line of a master-data file that is not text of one byte per
// character (Tekst_Controleren), that holds a control character other than
// a tab (binary data), or that is longer than Langste_Regel. nullopt when
// every line is text.
std::optional<Regelfout> Regels_Controleren(const QStringList& regels);

// The first line that shows the file is no text of one byte per character,
// as UTF-16 read a byte at a time gives it: a line holding a NUL, or a
// first line that starts with a UTF-16 byte-order mark. nullopt otherwise.
// Every import refuses such a file with this line and its reason.
std::optional<Regelfout> Tekst_Controleren(const QStringList& regels);

// Why a text field (a name, a description) cannot be stored: it holds a
// control character, a tab included. wat names the field ("de naam").
std::optional<QString> Tekstveld_Controleren(const QString& veld, const QString& wat);

// Why a number field (a relation or account number) cannot be used: not a
// whole number, or outside the program's whole numbers (32 bits), digits
// beyond what a number can hold included. wat
// names the field ("het nummer"). nullopt when Geheel_Getal(veld) fits an
// int.
std::optional<QString> Nummer_Controleren(const QString& veld, const QString& wat);

// The lines of a file's bytes without their line ends. A file that starts
// with the UTF-8 byte-order mark is UTF-8, as spreadsheet programs write
// it; so is a file without the mark whose bytes are valid UTF-8, as today's
// tools save text (Windows-1252 text with a character beyond ASCII almost
// never is). Any other file is Windows-1252. The end-of-file mark Ctrl-Z
// that older programs write after the last line is no part of the text.
QStringList Regels_Decoderen(QByteArrayView bytes);

// Regels_Decoderen of the file's bytes, read a block at a time. nullopt
// when the file cannot be read.
std::optional<QStringList> Regels_Lezen(const QString& pad);

// The lines of a statement or journal file (Regels_Lezen), or nullopt with
// melding set to the message that refuses it: the file cannot be read, or
// is no text of one byte per character (Tekst_Controleren).
std::optional<QStringList> Tekstbestand_Lezen(const QString& pad, QString& melding);

// The text cut into lines at CR LF, a lone CR or a lone LF. A line end at
// the very end closes the last line and adds no empty one.
QStringList Regels_Splitsen(const QString& tekst);

// True for a line that holds nothing but blanks.
bool Is_Leeg(const QString& regel);

// The fields of a separated line, each trimmed. A field may be enclosed in
// double quotes: the separator inside belongs to the field and a doubled
// quote stands for one. A quote that neither opens nor closes a field is
// kept as it stands, so a name such as Cafe "De Hoek" survives. open, when
// given, tells whether a field opened with a quote that is never closed: it
// then took the rest of the line, separators and all.
QStringList Velden(const QString& regel, QChar scheiding, bool* open = nullptr);

// A number as these files write it: an optional sign, digits and at most
// one decimal point or comma, blanks around ignored; no thousands grouping
// and no exponent. nullopt for anything else, the empty text included.
std::optional<double> Getal(const QString& tekst);

// The fields of a line that a separated layout reads (its first field is
// written as a number, see Getalvorm), or nullopt for a line it passes
// over, such as a header. reden: why such a line cannot be read: a field
// opens with a quote that is never closed.
std::optional<QStringList> Getalregel(const QString& regel, QChar scheiding, std::optional<QString>& reden);

// True for a text that is written as a number, whatever its size: an
// optional sign, digits with at most one decimal point or comma, and an
// optional exponent (1e308). A field of this form is meant as a number,
// so a reader refuses it when Getal() cannot use it instead of passing
// over its line as a header.
bool Getalvorm(const QString& tekst);

// Getal() when it is a whole number (a zero fraction such as 2,00 is
// allowed) within 15 digits; nullopt otherwise.
std::optional<qint64> Geheel_Getal(const QString& tekst);

// The largest amount an import takes: beyond it an amount is a damaged
// field, not money (cents are then no longer exact in a double).
inline constexpr double Grootste_Bedrag = 1e13;

// True for a number written with more decimals than cents: rounding it
// would store another amount than the file wrote ("12.345", "0.005"), or
// one that may well be meant as thousands ("1.234", and so "12.500" with
// exactly three digits after the point or comma). Zeros beyond the cents
// of four or more decimals ("12.5000") change nothing and pass.
bool Meer_Dan_Twee_Decimalen(const QString& tekst);

// Getal() of an amount field when it is smaller than Grootste_Bedrag and
// has no more than two decimals (Meer_Dan_Twee_Decimalen); nullopt
// otherwise.
std::optional<double> Bedrag(const QString& tekst);

// The reason why Bedrag() does not take tekst, quoting veld (the field as
// it stands in the file). wat names the field ("het bedrag").
QString Bedrag_Reden(const QString& wat, const QString& tekst, QStringView veld);

// The text as a message quotes it: a field or line of a file, whole as long
// as an ordinary line goes (a bank's CSV header line runs to some 130
// characters), cut with "…" only beyond that, where a damaged file's
// endless line would flood the message.
inline constexpr int Langste_Citaat = 500;
QString Citaat(QStringView tekst);

// The text with every control character (a tab, a NUL, ESC, DEL and the
// like) replaced by a blank: what an import stores of a file's text.
QString Zonder_Stuurtekens(QString tekst);

// Characters van (counted from 1) to van + lengte - 1 of the line, or fewer
// when the line ends earlier.
QString Deel(const QString& regel, int van, int lengte);

// One statement with "?" placeholders, prepared once and run for every row
// of an import with that row's values bound. Throws DatabaseFout as
// Database::uitvoeren does.
class Opdracht {
public:
    Opdracht(const Database& database, const QString& sql);
    void uitvoeren(const QVariantList& waarden);
    // The key of the row the last insert added.
    qint64 laatsteId() const;

private:
    QSqlQuery query_;
    QString sql_;
    QString pad_;
};

// The progress window of a long import, as the window layer provides it
// (the data layer shows no window itself): shown with a caption (giving the
// window shown), told the lines read, closed. A part left empty does
// nothing.
struct Voortgangsvenster {
    std::function<QWidget*(const QString& bijschrift)> tonen;
    std::function<void(int gelezen)> bijwerken;
    std::function<void()> sluiten;
};
void Voortgangsvenster_Zetten(Voortgangsvenster venster);

// From this many lines on a file is read with the progress window.
inline constexpr int Groot_Bestand = 20000;

// The progress of reading one file: the window is shown for a file of
// Groot_Bestand lines or more, told every thousandth line of each pass
// (which keeps the program's windows drawn), and closed at the end. While
// it is shown the import is work under way (LopendWerk): the window stays
// until the end, and the program neither ends nor switches the
// administration meanwhile.
class Voortgang {
public:
    Voortgang(const QString& bijschrift, qsizetype regels);
    ~Voortgang();
    Voortgang(const Voortgang&) = delete;
    Voortgang& operator=(const Voortgang&) = delete;
    // Line regel (from 1) of a pass is being read.
    void regel(qsizetype regel);

private:
    bool getoond_ = false;
    std::optional<LopendWerk> werk_;
};

// The messages that end an import without writing anything.
QString Melding_Onleesbaar(const QString& pad);
QString Melding_Regel(const QString& pad, int regel, const QString& reden);
// A write that failed, at line regel of the file at pad (0: at no line of
// its own). A failure of the database as a whole (busy at another
// workplace, a full disk, no rights) is told as such and blames no line.
QString Melding_Database(const QString& pad, int regel, const DatabaseFout& fout);
// A statement file that was read whole but holds no statement line.
QString Melding_Leeg(const QString& pad);

}  // namespace Importbestand
