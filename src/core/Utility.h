// Reading and writing the settings file. Every reader and writer of
// talloaccount.ini goes through these two.
#pragma once

#include <QString>

#include <optional>
#include <stdexcept>

class QComboBox;

// A file operation that failed; the text says which file, in Dutch.
class BestandFout : public std::runtime_error {
public:
    explicit BestandFout(const QString& melding) : std::runtime_error(melding.toStdString()), melding_(melding) {}
    QString melding() const { return melding_; }

private:
    QString melding_;
};

namespace Utility {

// The value of the key, or the default when the file, section or key does
// not exist. Blanks around the value and one pair of quotes are dropped;
// values longer than 254 characters come back cut to 254.
QString Lees_Ini(const QString& bestand, const QString& sectie, const QString& sleutel, const QString& standaard);
// Writes the value, creating file, section and key as needed. A carriage
// return or line feed in the value is written as a blank. The file is saved
// whole or not at all: false, with the message (naming the file and why) in
// fout when given, when it cannot be written; it then keeps what it held.
[[nodiscard]] bool Schrijf_Ini(const QString& bestand, const QString& sectie, const QString& sleutel,
                               const QString& waarde, QString* fout = nullptr);

// Key filters for key-press handlers: the key code to use, 0 drops the key.
// Digits and backspace pass Alleen_Cijfers; Geen_Invoer lets nothing pass.
short Alleen_Cijfers(short toets);
short Geen_Invoer(short toets);

// The index of the first item whose item data is the value; -1 when none.
int Zoek_Index_ItemData(const QComboBox* lijst, int waarde);

bool Bestand_Bestaat(const QString& pad);
bool Map_Bestaat(const QString& pad);
// Creates one folder level; false when it exists or its parent is missing.
bool Map_Aanmaken(const QString& pad);
// Deletes the file; a missing or undeletable file throws BestandFout.
void Bestand_Verwijderen(const QString& pad);
// Deletes the file when it exists, read-only or not.
void Bestand_Verwijderen_Indien_Aanwezig(const QString& pad);
// Copies the file, replacing the destination; throws BestandFout on failure.
void Bestand_Kopieren(const QString& bron, const QString& doel);

// A stored text as it goes into one field of an export file: line feeds
// and carriage returns left out and a tab written as a blank, whatever put
// them there (an older version, an import, another tool), so that every
// record stays one line and a package reading it finds the fields where
// they were written. Every other character stays as it is.
QString Tekst_Exportveld(const QString& tekst);
// The same for one character, for a field built a character at a time:
// the character written for it, or none.
constexpr std::optional<char16_t> Exportveld_Teken(char16_t teken)
{
    if (teken == u'\r' || teken == u'\n')
        return std::nullopt;
    return teken == u'\t' ? u' ' : teken;
}

// Texts written into export files: Tekst_Exportveld, apostrophes and
// double blanks reduced, cut to the package's length, commas made blanks,
// trimmed.
QString Tekst_Export(const QString& tekst);
QString Tekst_Export_25(const QString& tekst);
QString Tekst_Export_40(const QString& tekst);
QString Tekst_Export_80(const QString& tekst);

// The FTP account of the export files (installation settings).
QString FTP_Server();
QString FTP_Gebruiker();
QString FTP_Wachtwoord();
QString FTP_Map_Bestanden();

}  // namespace Utility
