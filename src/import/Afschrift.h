// The statement line that every statement reader yields, and the small
// helpers the readers share.
//
// A reader is a pure function of the file's lines and of the answers to its
// questions: it writes nothing. It either reads the whole file into
// statement lines, or hands the file to the next reader of its bank, or
// refuses it, or stops at the first line it cannot read. Only then does the
// import write, so a file that fails half-way leaves the books untouched.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace Import {

// One statement line (mutation) as the file gives it.
struct Afschriftregel {
    QDate datum;
    double ontvangen = 0;      // amount received, 0 for a payment
    double betaald = 0;        // amount paid, 0 for a receipt
    QString omschrijving;      // cleaned: trimmed, at most 255 characters
    double tegenrekening = 0;  // the other party's account as a number; 0 = none
    QString hoofdreknr;        // own account as decimal text
    qint64 boekstuknr = 0;     // statement number the file names (0 = none)
    qint64 regel = 0;          // line of the file where the mutation began
};

// How a reader ended.
enum class Einde {
    Gelezen,     // every line read: the statement lines are to be written
    Overdragen,  // another layout: the next reader of the bank reads the file
    Geweigerd,   // not this bank's layout and no next reader: the refusal message
    Fout,        // a line that cannot be read: a message naming file and line
};

struct Leesresultaat {
    Einde einde = Einde::Gelezen;
    std::vector<Afschriftregel> regels;
    qint64 regel = 0;     // Fout / Overdragen: the line that stopped the reader
    QString reden;        // Fout: why, in Dutch
    QString toonRegel;    // a line the reader shows before it hands over
    // Fout / Overdragen: how far the reader got, so that of a chain whose
    // readers all give up the one that got furthest is heard: the lines it
    // took as its own before the one that stopped it, and whether it took
    // that line for its layout (it had the layout's fields).
    qint64 gelezen = 0;
    bool herkend = false;
    // Giro readers: the number the giro numbering starts at (0 = after the
    // latest numbered giro line).
    qint64 startnummer = 0;
};

// The two wordings of the giro question.
enum class Girovraag {
    Girotel,   // "Laatste boekstuknummer van bankrekening ...?", "Importeren Giroboek"
    Postbank,  // "Laatste boekstuknummer van girorekening ...?", "Importeren Bankboek"
};

// The questions a reader may ask. The import answers them from the
// administration and the user; tests answer them from a script.
class Vrager {
public:
    virtual ~Vrager() = default;
    // "Laatste boekstuknummer van bankrekening <rekening>?", asked until the
    // answer is a number; returns the answer plus 1.
    virtual qint64 Boekstuknummer(const QString& hoofdreknr) = 0;
    // The same question as a reader whose users know it asks it: "Laatste
    // boekstuknummer van girorekening <rekening>?".
    virtual qint64 Boekstuknummer_Giro(const QString& hoofdreknr) { return Boekstuknummer(hoofdreknr); }
    // "Laatste afschriftnummer bankrekening <getoond>?" of a configured own
    // account; the proposal is looked up under opzoeken (the newest line by
    // date, or the highest number with hoogste), else reserve.
    virtual qint64 Afschriftnummer(const QString& getoond, const QString& opzoeken, qint64 reserve,
                                   bool hoogste) = 0;
    // The last statement number of a giro account, asked until the answer is
    // a number; returns the answer plus 1. Girotel proposes the number of
    // the account's most recently written giro line, Postbank that of its
    // giro line of the latest date.
    virtual qint64 Giro_Boekstuknummer(const QString& hoofdreknr, Girovraag)
    {
        return Boekstuknummer(hoofdreknr);
    }
};

// A reader stops at a line it cannot read by throwing this.
struct Leesfout {
    QString reden;
};

using Lezer = std::function<Leesresultaat(const QStringList& regels, Vrager& vrager)>;

// ---- shared helpers -------------------------------------------------------

// The description as it is compared and stored: control characters made
// blanks, trimmed, at most 255 characters. Quotes stay as they are (values
// are bound, never quoted).
QString Omschrijving_Opschonen(const QString& omschrijving);

// True when reader a got further into a file than reader b (see
// Leesresultaat::gelezen).
bool Verder(const Leesresultaat& a, const Leesresultaat& b);

// Characters van (from 1) to van + lengte - 1; fewer or none past the end.
QString Deel(const QString& regel, int van, int lengte);
// Everything from position van (from 1) on.
QString Vanaf(const QString& regel, int van);
// Deel as a view into the line: for values that do not outlive it.
QStringView Deelzicht(QStringView regel, int van, int lengte);

// The line cut at every separator into views of its fields, as
// QString::split keeps empty parts; the list is refilled in place, so one
// list serves every line of a file without growing again.
void Splitsen(QStringView regel, QChar scheiding, QList<QStringView>& velden);

// The characters of the view as a string that borrows them, for helpers
// that take a string; valid only while the line it points into lives.
QString Geleend(QStringView tekst);

// True for a number as a statement writes an account or a count: digits,
// optionally grouped with points, an optional sign and decimal comma.
bool Is_Numeriek(const QString& tekst);

// An amount with a decimal comma (or point), rounded to cents; throws
// Leesfout naming the field when it is not one or is out of range. veld:
// the field as it stands in the file, where tekst was put together from
// pieces of it.
double Bedrag(const QString& tekst, QStringView veld = {});

// True when a comma cut an amount in two, as a layout that splits its lines
// at every comma makes of "12,50", "1.234,56" or "1,234.56": the whole part
// stands in the amount's field (digits without a decimal point, or grouped
// by points in threes) and the rest in the field after it (one or two
// decimals, or a group of three digits with what follows it). An amount
// written with a decimal point, as the layouts write it, is never cut.
bool Door_Komma_Gesneden(QStringView bedrag, QStringView volgend);
// Why such an amount is refused: wat ("het bedrag") and the two pieces put
// together again as the file wrote them.
QString Reden_Gesneden(const QString& wat, QStringView bedrag, QStringView volgend);

// Throws Leesfout when the amount field carries a sign where a mark (af or
// bij, "D" or "C" unless told otherwise) gives the direction: "D" beside
// -12.50 is no payment of -12.50.
void Zonder_Teken(QStringView veld, QLatin1String af = QLatin1String("D"), QLatin1String bij = QLatin1String("C"));

// The amount paid when teken is the mark af, received when it is bij; any
// other mark is a layout error: Leesfout with melding, its %1 the mark.
void Af_Of_Bij(QStringView teken, QLatin1String af, QLatin1String bij, double bedrag, Afschriftregel& mutatie,
               const QString& melding);

// The date of "yymmdd" as 20yy-mm-dd; throws Leesfout naming the field
// (veld, as above) when it is none.
QDate Datum_JJMMDD(const QString& tekst, QStringView veld = {});

// The own account as the file spells it, as decimal text (no leading zeros,
// no separators). An account beyond 15 digits or with a fraction cannot be
// told apart from others as a number, and one with a letter or a control
// character is no number at all: Leesfout, rather than a line on account 0.
// An empty field stays the account "0". A minus in front (or in front of
// the account digits of an IBAN) is refused too (Minteken_Reden), rather
// than read as the account without it or as an account of its own.
QString Eigen_Rekening(const QString& tekst);
// The same for a layout that has its own answer to a text without a number:
// nullopt then (still Leesfout beyond 15 digits or with a minus).
std::optional<QString> Eigen_Rekening_Of_Geen(const QString& tekst);

// The own account of a giro layout in the one form of a giro account
// (Data::Girorekening: digits alone, or a giro IBAN, as ten digits, zeros in
// front; any other text as the file writes it, control characters as
// blanks, trimmed), so
// that every giro reader stores one account under one key with one
// numbering. One with a minus in front is refused as the bank layouts
// refuse it: Leesfout.
QString Eigen_Giro(const QString& tekst);

// Why an own account with a minus is refused, quoting it.
QString Minteken_Reden(const QString& rekening);

// The amount of a :61: line: the mark at position markPos ("D" paid, "C"
// received), the amount from the next position up to the first "N".
// Throws Leesfout for any other mark, a signed or an unreadable amount.
void Bedrag_61(const QString& regel, int markPos, Afschriftregel& mutatie);

}  // namespace Import
