// What every journal export file shares: the arguments of a writer, the
// selection of the journal lines of a period, the message for a period
// without lines, the file name and folder, the record buffer and the
// writing of the records, the shift of period and year to a financial year
// that does not start in January, the value forms, and the table that
// picks the writer of an export target.
//
// A writer returns the full path of the file it wrote, or "" when it wrote
// none. It traps no error: a file that cannot be written, or a database
// that fails, throws (ExportFout, DatabaseFout) to the export dialog, which
// tells the user. A failed write leaves an older file of the same name as
// it was.
#pragma once

#include <QDate>
#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <string>
#include <stdexcept>

namespace Bestandsopslag {
class Opslag;
}

namespace Export {

// The dates of the chosen period, both days included.
struct Periode {
    QDate van;
    QDate tot;
};

// The month (soort "1", nummer 1 to 12), quarter ("2", 1 to 4) or year
// ("3") of the given year.
Periode Periode_Van(const QString& periodeSoort, int periodeNummer, int jaar);

// The seven arguments every journal writer takes.
struct Exportvraag {
    QString dagboektype;        // "V", "I", "K", "B" or "G"
    Periode periode;            // the lines to write
    QString periodeTekst;       // "Januari", "Kwartaal 1"; "" for a year
    QString jaarTekst;          // "2012"
    int periodeNummer = 0;      // 1-12, 1-4; 0 for a year
    QString administratieCode;  // Administratie_Code of the name
    QString periodeSoort;       // "1" month, "2" quarter, "3" year
};

// The administration's name as the file names carry it: without blanks,
// its first six characters, in upper case.
QString Administratie_Code(const QString& naam);

// A file that cannot be written. map_ontbreekt tells the export dialog that
// the folder is missing, so that it can offer to mail the file instead.
class ExportFout : public std::runtime_error {
public:
    ExportFout(const QString& melding, bool map_ontbreekt = false);
    QString melding() const { return melding_; }
    bool map_ontbreekt() const { return map_ontbreekt_; }

private:
    QString melding_;
    bool map_ontbreekt_;
};

// ---- the writer table ------------------------------------------------------

enum class Groep { Verkoop_Inkoop, Kas_Bank_Giro };

using Schrijver = QString (*)(const Exportvraag&);

// The writer of an export target (Default_ExactType("E")) for a journal
// group; nullptr for a target outside 0 to 6.
Schrijver Schrijver_Van(int exactType, Groep groep);

// Calls the writer of the target; "" when the target has none.
QString Exporteren(int exactType, Groep groep, const Exportvraag& vraag);

// The message for a period without lines of the journal; none for another
// journal type.
void Melding_Geen_Boekingen(const QString& dagboektype);

// ---- the frame shared by the writers -------------------------------------

// The folder of the export files: the export folder in a server
// installation that does not mail its exports, else the program folder.
QString Exportmap();
// Klantnr, journal type, code, period and year: "000012_V_ABCDEF_Maart2012".
QString Basisnaam(const Exportvraag& vraag);

// Whether the journal's lines belong to own accounts, each numbering its
// statements itself: the bank and giro journals.
bool Eigen_Rekeningen(const QString& dagboektype);

// The lines of the journal in the period, in date and entry order; in a
// journal of own accounts account by account (the lines without one,
// empty or missing, first; accounts compared as the database compares
// them, without case), each account's lines in that order. Every column,
// or only the named ones (a fixed list, comma-separated) that a writer
// writes.
QSqlQuery Selectie(const Exportvraag& vraag, QLatin1StringView kolommen = QLatin1StringView("*"));
// The numbers of the columns of tblKop in a selection of whole rows, looked
// up once per export rather than by name on every row.
struct Kopkolommen {
    explicit Kopkolommen(const QSqlQuery& query);
    int boekstuknr, dagboektype, datum, ontvangen, betaald, nummer, omschrijving, grootboekrekening, btwCode,
        btwBedrag, bankrekeningnr, nummerDeb, nummerCred, factuurnr, hoofdreknr;
};
// Runs the selection and stands on its first line; when it holds none,
// shows Melding_Geen_Boekingen and gives false.
bool Selecteren(const Exportvraag& vraag, QSqlQuery& query, QLatin1StringView kolommen = QLatin1StringView("*"));

// Where the next entry of a journal file starts, line by line in the
// selection's order: at a line whose number differs from that of the entry
// before it and, in a journal of own accounts, at a line of another own
// account (compared without case; a missing account is an empty one), so
// that an entry is one account's statement. A line without a number starts
// none: it joins the entry before it.
class Boekstukgrens {
public:
    explicit Boekstukgrens(const QString& dagboektype);
    bool Nieuw(const QVariant& boekstuknr, const QVariant& hoofdreknr);

private:
    bool perRekening_;
    qint64 vorigBoekstuk_ = -1;
    QString vorigeRekening_;
};

// One record built straight into the bytes of the file: fields joined by
// commas, each in double quotes when gevat (an empty one too), text in the
// code page of the accounting packages, as Utility::Tekst_Exportveld
// writes it (a stored line break or tab would split the record). Fields
// are given by their number from 1, in rising order; the fields skipped
// stay empty, and Afmaken fills the record up to its number of fields.
// One is made per file and used again for every record, so that a record
// costs no allocation.
class Recordbuffer {
public:
    Recordbuffer(bool gevat, int aantalVelden = 0);
    // Starts the next record.
    void Leegmaken();
    void Tekst(int nummer, QStringView tekst);
    void Latin1(int nummer, QLatin1StringView tekst);
    // Bedrag(double) below.
    void Bedrag(int nummer, double bedrag);
    void Heel(int nummer, qint64 getal);
    // Locale::Nullen(): at least `breedte` digits, zeros in front; `voor`
    // is written before them.
    void Nullen(int nummer, qint64 getal, int breedte, QLatin1StringView voor = {});
    // The same for a column's whole number; an empty column (Leeg) leaves
    // the field empty.
    void Heel(int nummer, const QVariant& waarde);
    void Nullen(int nummer, const QVariant& waarde, int breedte, QLatin1StringView voor = {});
    // A date as "ddmmyyyy" or, with a separator, "dd-mm-yyyy"; an invalid
    // date gives an empty field.
    void Datum(int nummer, const QDate& datum, char scheiding = 0);
    void Leeg(int nummer);
    // Only the fields up to the number of the record.
    void Afmaken();
    // The number of the field written last.
    int Nummer() const { return aantal_; }
    QByteArrayView Bytes() const { return QByteArrayView(bytes_.data(), qsizetype(bytes_.size())); }
    // Adds the record, closed with CR LF as in the file, to records
    // gathered in memory (Bestand::Toevoegen).
    void Aanhangen(QByteArray& records) const;

private:
    void Overslaan(int tot);
    void Openen(int nummer);
    void Sluiten();
    void Cijfers(qint64 getal, int breedte);
    // A plain string: a record is built from many small appends.
    std::string bytes_;
    bool gevat_;
    int velden_;
    int aantal_ = 0;
};

// One export file: opened as new, records written in the code page of the
// accounting packages with CR LF, put in place only by Sluiten, and only
// when every write and the sync to disk went through (Bestandsopslag). A
// file that fails on the way, or that is dropped before Sluiten, leaves
// nothing under its name, and an older file of that name as it was.
// Records are gathered in memory and written in large blocks.
class Bestand {
public:
    explicit Bestand(const QString& pad);
    ~Bestand();
    Bestand(const Bestand&) = delete;
    Bestand& operator=(const Bestand&) = delete;
    void Schrijven(const QString& record);
    void Schrijven(const Recordbuffer& record);
    // Records gathered elsewhere, each already closed with CR LF.
    void Toevoegen(const QByteArray& records);
    void Sluiten();
    QString pad() const { return pad_; }

private:
    void Leegschrijven();
    void Wegschrijven(const QByteArray& bytes);
    QString pad_;
    std::unique_ptr<Bestandsopslag::Opslag> bestand_;
    QByteArray buffer_;
};

// "Bestand x is opgeslagen in map ..." where a server installation keeps its
// exports in the export folder, one paragraph per file in one message;
// nothing elsewhere.
void Melding_Opgeslagen(const QStringList& bestandsnamen);

// Period and year of a month or quarter export moved to the financial year
// (Default_PeriodeStart, Default_BoekjaarAfw). Without a shift the period
// is the period number and the year the year text.
struct Periode_Jaar {
    int periode = 0;
    QString jaar;
};
Periode_Jaar Verschuiven(const Exportvraag& vraag);

// Period and year (at most four characters) of one line in the files that
// carry months: a month export gives the month, a quarter or year export
// the month of the line's date ("" without a date), unless the financial
// year starts later, when a month or quarter export is moved as above.
struct Periode_Tekst {
    QString periode;
    QString jaar;
};
// Made once per export: the defaults are read once.
class Regelperiodes {
public:
    explicit Regelperiodes(const Exportvraag& vraag);
    const Periode_Tekst& Van(const QDate& datum) const;

private:
    bool perMaand_ = false;
    // One per month (1 to 12) and one without a date (0); the first alone
    // when the period does not follow the line's month.
    Periode_Tekst teksten_[13];
};

// The journal number (Bank::Dagboeknummer_Bank) of each own account of the
// export's journal, looked up once per export, with `voor` before it.
class Dagboeknummers {
public:
    explicit Dagboeknummers(const QString& dagboektype, const QString& voor = QString());
    const QString& Van(const QString& rekening);

private:
    QString dagboektype_;
    QString voor_;
    QHash<QString, QString> nummers_;
};

// ---- value forms ---------------------------------------------------------

// "#0.00" with a decimal point, e.g. -12.50: half away from zero, after
// taking the value to the 15 digits a double holds; no minus sign when it
// rounds to zero; "" for a value that is not a number.
QString Bedrag(double bedrag);
// The same into a buffer of at least Bedrag_Ruimte characters; gives the
// number of characters written.
constexpr int Bedrag_Ruimte = 352;
int Bedrag_Tekens(double bedrag, char* uit);
// Locale::Afronden(bedrag) to cents, by way of the same digits.
double Afronden(double bedrag);
// An empty value counts as 0.
double Getal(const QVariant& waarde);
bool Leeg(const QVariant& waarde);
// Relation number "00000"; the Exact files first add 10000 below 10000.
QString Relatienummer(qint64 nummer, bool exact);
// The number itself, to be written with five digits.
qint64 Relatiegetal(qint64 nummer, bool exact);
// A text column as text; an empty one gives "".
QString Tekst(const QVariant& waarde);
// A whole number in plain digits; "" when empty.
QString Heel(const QVariant& waarde);
// A date column as a date; invalid when empty.
QDate Datum_Van(const QVariant& waarde);

}  // namespace Export
