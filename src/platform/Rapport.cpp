#include "platform/Rapport.h"

#include "platform/Afdrukvoorbeeld.h"
#include "platform/Bestandsnaam.h"
#include "platform/Bestandsopslag.h"
#include "platform/Database.h"
#include "platform/Melding.h"
#include "platform/RapportSelectie.h"
#include "platform/Testpunt.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cerrno>

namespace Rapport {
namespace {

const QString Selectie_Plaats = QStringLiteral("{selectie}");

// Built on first use, so that the registrations of other libraries' static
// initialisers find them whatever the order of start-up.
QHash<QString, QByteArray>& sjablonen()
{
    static QHash<QString, QByteArray> lijst;
    return lijst;
}

// Per template name the SHA-256 of the program's earlier standard texts.
QHash<QString, QStringList>& verouderd()
{
    static QHash<QString, QStringList> lijst;
    return lijst;
}

bool isVerouderd(const QString& naam, const QByteArray& inhoud)
{
    const auto it = verouderd().constFind(naam);
    if (it == verouderd().cend())
        return false;
    return it->contains(QString::fromLatin1(QCryptographicHash::hash(inhoud, QCryptographicHash::Sha256).toHex()));
}

QHash<QString, QString>& bronnen()
{
    static QHash<QString, QString> lijst;
    return lijst;
}

Afdrukvoorbeeld& voorbeeld()
{
    static Afdrukvoorbeeld standaard;
    return standaard;
}

Weergave* huidige = nullptr;

// A standard template is written as every file of the program (see
// Bestandsopslag): a missing one only where no file stands, so that one that
// another workplace placed on a shared folder meanwhile stays, an outdated
// one over the old text. It can always be written again, so it goes to disk
// without a sync of its own (which made the first start wait for every
// template). True when the template stands in the folder.
bool schrijven(const QString& pad, const QByteArray& inhoud, Bestandsnaam::Vervangen vervangen)
{
    // A save makes no folder: a report folder of the settings that is
    // missing is named at the start, not made anew.
    Bestandsopslag::Opslag opslag(pad, Bestandsopslag::Rechten::Als_Bestaand, vervangen,
                                  Bestandsopslag::Synchroniseren::Nee);
    if (!opslag.Openen())
        return false;
    Testpunt::Bereikt("sjabloon: aangemaakt");
    return (opslag.Schrijven(inhoud) && opslag.Vastleggen()) ||
           (vervangen == Bestandsnaam::Vervangen::Nee && opslag.Foutcode() == EEXIST);
}

// The template's text: the file, or the standard text when the file is
// missing (written into the folder for next time, as far as that works).
std::optional<QByteArray> sjabloontekst(const Verzoek& verzoek, QString& fout)
{
    const QString naam = verzoek.sjabloon;
    if (naam.isEmpty() || QFileInfo(naam).fileName() != naam || naam == QLatin1String("..") ||
        naam.contains(QLatin1Char('\\'))) {
        fout = QStringLiteral("De naam van het overzichtsjabloon \"%1\" is onjuist.").arg(naam);
        return std::nullopt;
    }
    const QString pad = verzoek.Pad();
    if (!QFileInfo::exists(pad)) {
        const QByteArray standaard = Standaardsjabloon(naam);
        if (standaard.isEmpty()) {
            fout = QStringLiteral("Het overzichtsjabloon %1 is niet gevonden.").arg(QDir::toNativeSeparators(pad));
            return std::nullopt;
        }
        schrijven(pad, standaard, Bestandsnaam::Vervangen::Nee);
        return standaard;
    }
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly)) {
        fout = QStringLiteral("Het overzichtsjabloon %1 kan niet worden gelezen.").arg(QDir::toNativeSeparators(pad));
        return std::nullopt;
    }
    const QByteArray inhoud = bestand.readAll();
    bestand.close();
    if (isVerouderd(naam, inhoud)) {
        // The program's own earlier text, unchanged by the user: the
        // present one takes its place (also on file, as far as that works).
        const QByteArray standaard = Standaardsjabloon(naam);
        schrijven(pad, standaard, Bestandsnaam::Vervangen::Ja);
        return standaard;
    }
    return inhoud;
}

QString volgorde(const Sjabloon& s)
{
    QStringList delen;
    for (const Sjabloon::Groep& g : s.groepen)
        delen << Sql_Naam(g.veld);
    for (const Sjabloon::Sortering& v : s.sortering)
        delen << Sql_Naam(v.veld) + (v.aflopend ? QStringLiteral(" DESC") : QString());
    return delen.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + delen.join(QStringLiteral(", "));
}

}  // namespace

QString Verzoek::Pad() const
{
    return QDir(map).filePath(sjabloon);
}

std::shared_ptr<Document> Maken(const Verzoek& verzoek, QString& fout)
{
    fout.clear();
    const std::optional<QByteArray> tekst = sjabloontekst(verzoek, fout);
    if (!tekst)
        return nullptr;
    const QString bestand = QDir::toNativeSeparators(verzoek.Pad());
    QString reden;
    const std::optional<Sjabloon> sjabloon = Sjabloon_Lezen(*tekst, reden);
    if (!sjabloon) {
        fout = QStringLiteral("Het overzichtsjabloon %1 is onjuist: %2.").arg(bestand, reden);
        return nullptr;
    }

    const Sql_Selectie selectie = Selectie_Vertalen(verzoek.selectie);
    if (!selectie.ok()) {
        fout = QStringLiteral("De selectie van het overzicht %1 is onjuist: %2.\n\n%3")
                   .arg(verzoek.sjabloon, selectie.fout, verzoek.selectie);
        return nullptr;
    }

    Gegevens gegevens;
    if (sjabloon->heeftBron()) {
        QString bron;
        if (!sjabloon->bronTabel.isEmpty()) {
            bron = QStringLiteral("SELECT * FROM ") + Sql_Naam(sjabloon->bronTabel) + QStringLiteral(" WHERE ") +
                   Selectie_Plaats;
        } else if (bronnen().contains(sjabloon->bronQuery)) {
            bron = bronnen().value(sjabloon->bronQuery);
        } else {
            fout = QStringLiteral("Het overzichtsjabloon %1 is onjuist: de query \"%2\" bestaat niet.")
                       .arg(bestand, sjabloon->bronQuery);
            return nullptr;
        }
        if (!bron.contains(Selectie_Plaats) && !selectie.sql.isEmpty()) {
            fout = QStringLiteral("Het overzicht %1 kan geen selectie aannemen.").arg(verzoek.sjabloon);
            return nullptr;
        }
        bron.replace(Selectie_Plaats, selectie.sql.isEmpty() ? QStringLiteral("1 = 1")
                                                             : QLatin1Char('(') + selectie.sql + QLatin1Char(')'));
        if (!verzoek.database || !verzoek.database->isOpen()) {
            fout = QStringLiteral("Voor het overzicht %1 is geen database geopend.").arg(verzoek.sjabloon);
            return nullptr;
        }
        try {
            // The fields first, so that a layout naming a field the data
            // lacks is told as such rather than as a failing query.
            const QSqlRecord record = verzoek.database
                                          ->uitvoeren(QStringLiteral("SELECT * FROM (") + bron +
                                                          QStringLiteral(") LIMIT 0"),
                                                      selectie.waarden)
                                          .record();
            for (int i = 0; i < record.count(); ++i)
                gegevens.velden << record.fieldName(i);
            for (const QString& veld : sjabloon->velden())
                if (!gegevens.velden.contains(veld, Qt::CaseInsensitive)) {
                    fout = QStringLiteral("Het overzichtsjabloon %1 is onjuist: het veld %2 komt niet voor in de "
                                          "gegevens.")
                               .arg(bestand, veld);
                    return nullptr;
                }
            QSqlQuery query = verzoek.database->uitvoeren(
                QStringLiteral("SELECT * FROM (") + bron + QLatin1Char(')') + volgorde(*sjabloon), selectie.waarden);
            while (query.next()) {
                QVariantList rij;
                rij.reserve(gegevens.velden.size());
                for (int i = 0; i < gegevens.velden.size(); ++i)
                    rij << query.value(i);
                gegevens.rijen << rij;
            }
        } catch (const DatabaseFout& f) {
            fout = QStringLiteral("Het overzicht %1 kan niet worden gemaakt: %2").arg(verzoek.sjabloon, f.melding());
            return nullptr;
        }
    } else if (!selectie.sql.isEmpty()) {
        fout = QStringLiteral("Het overzicht %1 kan geen selectie aannemen.").arg(verzoek.sjabloon);
        return nullptr;
    }

    return std::make_shared<Document>(*sjabloon, verzoek.formules, gegevens,
                                      verzoek.datum.isValid() ? verzoek.datum : QDate::currentDate());
}

bool Afdrukken(const Verzoek& verzoek, QWidget* eigenaar)
{
    QString fout;
    std::shared_ptr<Document> document = Maken(verzoek, fout);
    if (!document) {
        Melding::Toon(fout, Melding::Stijl::Uitroep, Melding::Knoppen::OK, QString(), eigenaar);
        return false;
    }
    Weergave* weergave = huidige ? huidige : &voorbeeld();
    weergave->tonen(verzoek, std::move(document), eigenaar);
    return true;
}

void Weergave_Installeren(Weergave* weergave)
{
    huidige = weergave;
}

bool Standaardsjabloon_Registreren(const QString& naam, const QByteArray& json)
{
    sjablonen().insert(naam, json);
    return true;
}

bool Verouderd_Standaardsjabloon(const QString& naam, const QString& sha256)
{
    verouderd()[naam] << sha256.toLower();
    return true;
}

QByteArray Standaardsjabloon(const QString& naam)
{
    return sjablonen().value(naam);
}

QStringList Standaardsjablonen()
{
    QStringList namen = sjablonen().keys();
    namen.sort();
    return namen;
}

bool Standaardsjablonen_Schrijven(const QString& map)
{
    bool alles = true;
    for (auto it = sjablonen().cbegin(); it != sjablonen().cend(); ++it) {
        const QString pad = QDir(map).filePath(it.key());
        const bool ontbreekt = !QFileInfo::exists(pad);
        bool nodig = ontbreekt;
        if (!nodig && verouderd().contains(it.key())) {
            QFile bestand(pad);
            nodig = bestand.open(QIODevice::ReadOnly) && isVerouderd(it.key(), bestand.readAll());
        }
        if (nodig) {
            const auto vervangen = ontbreekt ? Bestandsnaam::Vervangen::Nee : Bestandsnaam::Vervangen::Ja;
            alles = schrijven(pad, it.value(), vervangen) && alles;
        }
    }
    return alles;
}

bool Bron_Registreren(const QString& naam, const QString& sql)
{
    bronnen().insert(naam, sql);
    return true;
}

}  // namespace Rapport
