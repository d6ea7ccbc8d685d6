/*
 * Reads and writes INI-style settings files stored in the Windows-1252 encoding. A file is loaded
 * as a list of lines with its line endings made "\n". zoeken walks that list to find the first
 * section of a given name, where its last non-blank line ends, and the first matching key inside
 * it, comparing names without regard to case. Reading takes the value from that key line. Writing
 * edits the list in memory for all keys, then writes the whole file once.
 */
#include "platform/IniBestand.h"

#include "platform/Tekenset.h"

#include <QFile>
#include <QStringList>

#include <optional>

namespace IniBestand {
namespace {

QStringList regels(const QString& bestand)
{
    QFile file(bestand);
    // A missing or unreadable file gives no lines, so reading returns the default and writing
    // starts a new file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString tekst = Tekenset::Van_Windows1252(file.readAll());
    // "\r\n" is replaced before a lone "\r", so a Windows line break becomes one newline, not two.
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lijst = tekst.split(QLatin1Char('\n'));
    // The empty piece that split leaves after a final newline is dropped.
    if (!lijst.isEmpty() && lijst.last().isEmpty())
        lijst.removeLast();
    return lijst;
}

// The name of a section line "[naam]", or nothing for another line.
std::optional<QString> sectieNaam(const QString& regel)
{
    const QString t = regel.trimmed();
    if (t.startsWith(QLatin1Char('[')) && t.contains(QLatin1Char(']')))
        return t.mid(1, t.indexOf(QLatin1Char(']')) - 1).trimmed();
    return std::nullopt;
}

// The key of a "sleutel=waarde" line, or nothing for a comment or other line.
std::optional<QString> sleutelNaam(const QString& regel)
{
    const QString t = regel.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const int is = t.indexOf(QLatin1Char('='));
    if (is < 0)
        return std::nullopt;
    // The key ends at the first "=", so "a = b=c" gives key "a".
    return t.left(is).trimmed();
}

bool zelfde(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

struct Plaats {
    int sectie = -1;       // index of the section line
    int einde = -1;        // index after the last non-blank line of the section
    int sleutel = -1;      // index of the key line
};

// Lines before the first matching section are skipped, and a later section of the same name is
// never searched.
Plaats zoeken(const QStringList& lijst, const QString& sectie, const QString& sleutel)
{
    Plaats plaats;
    for (int i = 0; i < lijst.size(); ++i) {
        const auto naam = sectieNaam(lijst[i]);
        if (naam) {
            if (plaats.sectie >= 0)
                break;  // the section ended; only the first of that name counts
            if (zelfde(*naam, sectie)) {
                plaats.sectie = i;
                plaats.einde = i + 1;
            }
            continue;
        }
        if (plaats.sectie < 0)
            continue;
        if (!lijst[i].trimmed().isEmpty())
            plaats.einde = i + 1;
        const auto naamSleutel = sleutelNaam(lijst[i]);
        if (naamSleutel && plaats.sleutel < 0 && zelfde(*naamSleutel, sleutel))
            plaats.sleutel = i;
    }
    return plaats;
}

}  // namespace

QString Lezen(const QString& bestand, const QString& sectie, const QString& sleutel, const QString& standaard)
{
    return Inhoud(bestand).lezen(sectie, sleutel, standaard);
}

Inhoud::Inhoud(const QString& bestand) : regels_(regels(bestand)) {}

QString Inhoud::lezen(const QString& sectie, const QString& sleutel, const QString& standaard) const
{
    const QStringList& lijst = regels_;
    const Plaats plaats = zoeken(lijst, sectie, sleutel);
    if (plaats.sleutel < 0)
        return standaard;
    const QString& regel = lijst[plaats.sleutel];
    QString waarde = regel.mid(regel.indexOf(QLatin1Char('=')) + 1).trimmed();
    if (waarde.size() >= 2) {
        const QChar eerste = waarde.front();
        // Quotes are stripped only when the same kind opens and closes the value: 'x' gives x,
        // while "x' stays as it is.
        if ((eerste == QLatin1Char('"') || eerste == QLatin1Char('\'')) && waarde.back() == eerste)
            waarde = waarde.mid(1, waarde.size() - 2);
    }
    return waarde.left(254);
}

bool Schrijven(const QString& bestand, const QString& sectie, const QString& sleutel, const QString& waarde,
               QString* fout)
{
    return Schrijven(bestand, sectie, {{sleutel, waarde}}, fout);
}

bool Schrijven(const QString& bestand, const QString& sectie, const QList<QPair<QString, QString>>& sleutels,
               QString* fout, Bestandsopslag::Rechten rechten)
{
    QStringList lijst = regels(bestand);
    for (const auto& [sleutel, waarde] : sleutels) {
        const Plaats plaats = zoeken(lijst, sectie, sleutel);
        const QString regel = sleutel + QLatin1Char('=') + waarde;
        if (plaats.sleutel >= 0) {
            // The key keeps its place and its spelling; only the value changes.
            const QString& oud = lijst[plaats.sleutel];
            lijst[plaats.sleutel] = oud.left(oud.indexOf(QLatin1Char('='))).trimmed() + QLatin1Char('=') + waarde;
        } else if (plaats.sectie >= 0) {
            // Each key searches the list as already changed, so a second new key lands after the
            // first.
            lijst.insert(plaats.einde, regel);
        } else {
            // A later key in the same call finds this appended section and is inserted into it.
            lijst << QLatin1Char('[') + sectie + QLatin1Char(']') << regel;
        }
    }

    // One write (and one sync to disk) for all the keys.
    return Bestandsopslag::Schrijven(
        bestand, Tekenset::Naar_Windows1252(lijst.join(QLatin1Char('\n')) + QLatin1Char('\n')), fout, rechten);
}

}  // namespace IniBestand
