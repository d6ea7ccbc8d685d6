/*
 * Small helpers for the rest of the program: ini reading and writing through IniBestand, key
 * filters for input fields, a combo box search by item data, file and folder operations that throw
 * BestandFout when they fail, the cleaning of texts for export files, and the FTP settings of the
 * installation.
 */
#include "core/Utility.h"

#include "core/Init.h"
#include "platform/IniBestand.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Utility {

QString Lees_Ini(const QString& bestand, const QString& sectie, const QString& sleutel, const QString& standaard)
{
    return IniBestand::Lezen(bestand, sectie, sleutel, standaard);
}

bool Schrijf_Ini(const QString& bestand, const QString& sectie, const QString& sleutel, const QString& waarde,
                 QString* fout)
{
    // A line break would split the value over several ini lines, so each CR and each LF becomes a
    // blank. The text a, CR, LF, b is stored as "a  b" with two blanks.
    QString regel = waarde;
    regel.replace(QLatin1Char('\r'), QLatin1Char(' '));
    regel.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return IniBestand::Schrijven(bestand, sectie, sleutel, regel, fout);
}

short Alleen_Cijfers(short toets)
{
    // Lets the digits and code 8, the backspace, through unchanged; every other key comes back as
    // 0.
    return (toets >= '0' && toets <= '9') || toets == 8 ? toets : 0;
}

short Geen_Invoer(short)
{
    return 0;
}

int Zoek_Index_ItemData(const QComboBox* lijst, int waarde)
{
    for (int i = 0; i < lijst->count(); ++i) {
        if (lijst->itemData(i).toInt() == waarde)
            return i;
    }
    // Gives -1 when no item carries the value, which includes an empty list. When values repeat,
    // the first match wins.
    return -1;
}

bool Bestand_Bestaat(const QString& pad)
{
    return QFileInfo(pad).isFile();
}

bool Map_Bestaat(const QString& pad)
{
    return QFileInfo(pad).isDir();
}

bool Map_Aanmaken(const QString& pad)
{
    // QDir::mkdir makes only the last folder of the path. It gives false when a parent folder is
    // missing or the folder already exists.
    return QDir().mkdir(pad);
}

void Bestand_Verwijderen(const QString& pad)
{
    if (!Bestand_Bestaat(pad))
        throw BestandFout(QStringLiteral("Het bestand %1 bestaat niet.").arg(pad));
    if (!QFile::remove(pad))
        throw BestandFout(QStringLiteral("Het bestand %1 kan niet worden verwijderd.").arg(pad));
}

void Bestand_Verwijderen_Indien_Aanwezig(const QString& pad)
{
    if (!Bestand_Bestaat(pad))
        return;
    // Write permission is added first, so a read-only file can be removed as well.
    QFile::setPermissions(pad, QFile::permissions(pad) | QFile::WriteOwner | QFile::WriteUser);
    if (!QFile::remove(pad))
        throw BestandFout(QStringLiteral("Het bestand %1 kan niet worden verwijderd.").arg(pad));
}

void Bestand_Kopieren(const QString& bron, const QString& doel)
{
    if (!Bestand_Bestaat(bron))
        throw BestandFout(QStringLiteral("Het bestand %1 bestaat niet.").arg(bron));
    // QFile::copy does not overwrite an existing file, so an existing target is removed first.
    if (Bestand_Bestaat(doel) && !QFile::remove(doel))
        throw BestandFout(QStringLiteral("Het bestand %1 kan niet worden overschreven.").arg(doel));
    if (!QFile::copy(bron, doel))
        throw BestandFout(QStringLiteral("Het bestand %1 kan niet worden gekopieerd naar %2.").arg(bron, doel));
}

QString Tekst_Exportveld(const QString& tekst)
{
    QString veld;
    veld.reserve(tekst.size());
    for (const QChar teken : tekst) {
        // Characters for which Exportveld_Teken gives no value are left out; every other character
        // is replaced by the value it gives.
        if (const std::optional<char16_t> geschreven = Exportveld_Teken(teken.unicode()))
            veld += QChar(*geschreven);
    }
    return veld;
}

namespace {

// The cleaning in its fixed order; the cut comes before the commas become
// blanks and before the trim, so a result can be shorter than the limit. A
// tab is a blank before the blanks are reduced.
QString schoonmaken(QString tekst, int lengte)
{
    tekst = Tekst_Exportveld(tekst);
    tekst.replace(QLatin1Char('\''), QLatin1Char(' '));
    while (tekst.contains(QStringLiteral("  ")))
        tekst.replace(QStringLiteral("  "), QStringLiteral(" "));
    if (lengte > 0)
        tekst = tekst.left(lengte);
    // Commas turn into blanks after the blanks have been reduced. A text that reaches this line as
    // "a, b" leaves it as "a  b", with two blanks.
    tekst.replace(QLatin1Char(','), QLatin1Char(' '));
    return tekst.trimmed();
}

}  // namespace

QString Tekst_Export(const QString& tekst) { return schoonmaken(tekst, 0); }
QString Tekst_Export_25(const QString& tekst) { return schoonmaken(tekst, 25); }
QString Tekst_Export_40(const QString& tekst) { return schoonmaken(tekst, 40); }
QString Tekst_Export_80(const QString& tekst) { return schoonmaken(tekst, 80); }

// The FTP getters read the installation settings on every call, so they follow any change made to
// Init::Installatie_Instellingen after start-up.
QString FTP_Server() { return Init::Installatie_Instellingen.FTP_Server; }
QString FTP_Gebruiker() { return Init::Installatie_Instellingen.FTP_Gebruiker; }
QString FTP_Wachtwoord() { return Init::Installatie_Instellingen.FTP_Wachtwoord; }
QString FTP_Map_Bestanden() { return Init::Installatie_Instellingen.FTP_Map_Bestanden; }

}  // namespace Utility
