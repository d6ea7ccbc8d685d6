/*
 * Derives the version text and number, the main window's caption, the current time through a
 * replaceable clock and administration file names, and recognises the file names the program
 * writes. Nu and Vandaag read the one clock that Klok_Zetten replaces, so a fixed clock fixes the
 * date as well.
 */
#include "core/Init.h"

#include "core/Relatie.h"
#include "platform/Vensters.h"

#include <QRegularExpression>

namespace Init {

int Versie_Major() { return TALLO_VERSIE_MAJOR; }
int Versie_Minor() { return TALLO_VERSIE_MINOR; }
int Versie_Revisie() { return TALLO_VERSIE_REVISIE; }

QString Versie_Tekst()
{
    return QStringLiteral("%1.%2.%3").arg(Versie_Major()).arg(Versie_Minor()).arg(Versie_Revisie(), 2, 10, QLatin1Char('0'));
}

int Versienummer()
{
    return QStringLiteral("%1%2%3")
        .arg(Versie_Major())
        .arg(Versie_Minor())
        .arg(Versie_Revisie(), 2, 10, QLatin1Char('0'))
        .toInt();
}

QString Hoofdscherm_Bijschrift()
{
    // A main database that is not open also gives an empty name, so the caption then ends in " -
    // ".
    const QString naam = Database_Centraal.isOpen() ? Relatie::Naam_Administratie(Klantnr) : QString();
    return Programma_Titel + QLatin1Char(' ') + Versie_Tekst() + QStringLiteral(" - ") + naam;
}

void Hoofdscherm_Bijschrift_Zetten()
{
    if (QWidget* hoofd = Vensters::Zoeken(QStringLiteral("MDIHoofd")))
        hoofd->setWindowTitle(Hoofdscherm_Bijschrift());
}

namespace {
std::function<QDateTime()> klok;
}

QDateTime Nu()
{
    return klok ? klok() : QDateTime::currentDateTime();
}

QDate Vandaag()
{
    return Nu().date();
}

void Klok_Zetten(std::function<QDateTime()> nieuw)
{
    klok = std::move(nieuw);
}

QString Pad_Van_Administratie(int nummer)
{
    // No separator is added here: administration 42 becomes the folder followed by "00000042.mdb".
    return Map_Administraties + QStringLiteral("%1.mdb").arg(nummer, 8, 10, QLatin1Char('0'));
}

bool Is_Administratiebestand(const QString& naam)
{
    static const QRegularExpression vorm(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{8}\\.mdb")));
    return vorm.match(naam).hasMatch();
}

bool Is_Exportbestand(const QString& naam)
{
    // The whole name must match, case included: "00000042_A_x.csv" and "deb.csv" match, "DEB.csv"
    // does not; the dot in ".*" also matches line breaks.
    static const QRegularExpression vorm(
        QRegularExpression::anchoredPattern(QStringLiteral("(?:[0-9]{6,8}_(?:[A-Z]|DEB|CRED|GRB)_.*|deb|cred)\\.csv")),
        QRegularExpression::DotMatchesEverythingOption);
    return vorm.match(naam).hasMatch();
}

}  // namespace Init
