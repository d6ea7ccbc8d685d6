/*
 * Turns the JSON text of a report template into a Sjabloon, refusing anything the format does not
 * allow, and fills the {NAAM} formula fields of its texts. Sjabloon_Lezen parses the bytes and
 * hands the root object to lezen, which reads each part through small helpers (tekst, janee,
 * lijst, naam, namen, regels). The helpers throw a Fout at the first fault, and Sjabloon_Lezen is
 * the one place that catches it, so a caller sees only nullopt and the message. velden lists the
 * data fields a template reads, and Invullen puts formula values into any of its texts.
 */
#include "platform/RapportSjabloon.h"

#include "platform/RapportSelectie.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace Rapport {
namespace {

// Carries the message of the first fault found while reading; thrown by the helpers below and
// caught only in Sjabloon_Lezen.
struct Fout {
    QString tekst;
};

// Refuses the first key of object that is not in bekend; waar is appended to the message to say
// which object held it, and is empty for the root.
void alleenBekend(const QJsonObject& object, const QStringList& bekend, const QString& waar)
{
    for (const QString& sleutel : object.keys())
        if (!bekend.contains(sleutel))
            throw Fout{QStringLiteral("onbekende sleutel \"%1\"%2").arg(sleutel, waar)};
}

// An absent key gives standaard, while a key that is present must hold a string, so a JSON null or
// a number is refused rather than read as empty.
QString tekst(const QJsonObject& object, const QString& sleutel, const QString& standaard = QString())
{
    const QJsonValue waarde = object.value(sleutel);
    if (waarde.isUndefined())
        return standaard;
    if (!waarde.isString())
        throw Fout{QStringLiteral("\"%1\" moet een tekst zijn").arg(sleutel)};
    return waarde.toString();
}

// The same rule as tekst for true or false: absent gives standaard, any other JSON type is
// refused.
bool janee(const QJsonObject& object, const QString& sleutel, bool standaard)
{
    const QJsonValue waarde = object.value(sleutel);
    if (waarde.isUndefined())
        return standaard;
    if (!waarde.isBool())
        throw Fout{QStringLiteral("\"%1\" moet true of false zijn").arg(sleutel)};
    return waarde.toBool();
}

// An absent list reads as empty, so every list part of the template is optional; a value that is
// present must be an array.
QJsonArray lijst(const QJsonObject& object, const QString& sleutel)
{
    const QJsonValue waarde = object.value(sleutel);
    if (waarde.isUndefined())
        return {};
    if (!waarde.isArray())
        throw Fout{QStringLiteral("\"%1\" moet een lijst zijn").arg(sleutel)};
    return waarde.toArray();
}

// A field name must be a string that Is_Naam accepts; waar names the place in the message.
QString naam(const QJsonValue& waarde, const QString& waar)
{
    if (!waarde.isString() || !Is_Naam(waarde.toString()))
        throw Fout{QStringLiteral("%1 moet een veldnaam zijn").arg(waar)};
    return waarde.toString();
}

// Every element must pass naam; an absent key gives an empty list.
QStringList namen(const QJsonObject& object, const QString& sleutel)
{
    QStringList uit;
    for (const QJsonValue& waarde : lijst(object, sleutel))
        uit << naam(waarde, QStringLiteral("elk element van \"%1\"").arg(sleutel));
    return uit;
}

// Reads the rows of "kop" or "voet": a plain string becomes a row of one cell, an array of strings
// a row of several. For example ["{TotaalTekst}", ["a", "b"]] gives two rows, of one and of two
// cells.
QList<QStringList> regels(const QJsonObject& object, const QString& sleutel)
{
    QList<QStringList> uit;
    for (const QJsonValue& regel : lijst(object, sleutel)) {
        if (regel.isString()) {
            uit << QStringList{regel.toString()};
            continue;
        }
        if (!regel.isArray())
            throw Fout{QStringLiteral("elke regel van \"%1\" moet een tekst of een lijst van teksten zijn").arg(sleutel)};
        QStringList cellen;
        for (const QJsonValue& cel : regel.toArray()) {
            if (!cel.isString())
                throw Fout{QStringLiteral("elke regel van \"%1\" moet een tekst of een lijst van teksten zijn").arg(sleutel)};
            cellen << cel.toString();
        }
        uit << cellen;
    }
    return uit;
}

// A format with a digit placeholder counts as a number format: "###,##0.00" and "0000" do, while
// "dd-MM-yyyy" holds neither character and does not.
bool isGetalformaat(const QString& formaat)
{
    return formaat.contains(QLatin1Char('0')) || formaat.contains(QLatin1Char('#'));
}

// The checks on totals and on the source come last because they need the columns and groups read
// first.
Sjabloon lezen(const QJsonObject& wortel)
{
    alleenBekend(wortel,
                 {QStringLiteral("titel"), QStringLiteral("bron"), QStringLiteral("liggend"),
                  QStringLiteral("administratie"), QStringLiteral("periode"), QStringLiteral("kolommen"),
                  QStringLiteral("sortering"), QStringLiteral("groepen"), QStringLiteral("details"),
                  QStringLiteral("totalen"), QStringLiteral("kop"), QStringLiteral("voet")},
                 QString());
    Sjabloon s;
    s.titel = tekst(wortel, QStringLiteral("titel"));
    s.liggend = janee(wortel, QStringLiteral("liggend"), false);
    // The member's own initial value is the default, so an absent key keeps {ADMINISTRATIE};
    // "periode" likewise keeps {PERIODE}.
    s.administratie = tekst(wortel, QStringLiteral("administratie"), s.administratie);
    s.periode = tekst(wortel, QStringLiteral("periode"), s.periode);
    s.details = janee(wortel, QStringLiteral("details"), true);
    s.kop = regels(wortel, QStringLiteral("kop"));
    s.voet = regels(wortel, QStringLiteral("voet"));

    if (wortel.contains(QStringLiteral("bron"))) {
        if (!wortel.value(QStringLiteral("bron")).isObject())
            throw Fout{QStringLiteral("\"bron\" moet een object zijn met \"tabel\" of \"query\"")};
        const QJsonObject bron = wortel.value(QStringLiteral("bron")).toObject();
        alleenBekend(bron, {QStringLiteral("tabel"), QStringLiteral("query")}, QStringLiteral(" in \"bron\""));
        // True when both keys or neither are present, so exactly one must be given.
        if (bron.contains(QStringLiteral("tabel")) == bron.contains(QStringLiteral("query")))
            throw Fout{QStringLiteral("\"bron\" moet precies één van \"tabel\" en \"query\" noemen")};
        if (bron.contains(QStringLiteral("tabel")))
            s.bronTabel = naam(bron.value(QStringLiteral("tabel")), QStringLiteral("\"tabel\""));
        else
            s.bronQuery = tekst(bron, QStringLiteral("query"));
    }

    for (const QJsonValue& waarde : lijst(wortel, QStringLiteral("kolommen"))) {
        if (!waarde.isObject())
            throw Fout{QStringLiteral("elke kolom moet een object zijn")};
        const QJsonObject object = waarde.toObject();
        alleenBekend(object,
                     {QStringLiteral("veld"), QStringLiteral("bijschrift"), QStringLiteral("breedte"),
                      QStringLiteral("formaat"), QStringLiteral("uitlijning")},
                     QStringLiteral(" in een kolom"));
        Sjabloon::Kolom kolom;
        kolom.veld = naam(object.value(QStringLiteral("veld")), QStringLiteral("\"veld\" van een kolom"));
        // Without "bijschrift" the column heading is the field name.
        kolom.bijschrift = tekst(object, QStringLiteral("bijschrift"), kolom.veld);
        kolom.formaat = tekst(object, QStringLiteral("formaat"));
        if (object.contains(QStringLiteral("breedte"))) {
            const QJsonValue breedte = object.value(QStringLiteral("breedte"));
            // Every JSON number reads as a double, so an integer width such as 15 passes; zero or
            // a negative width is refused.
            if (!breedte.isDouble() || breedte.toDouble() <= 0)
                throw Fout{QStringLiteral("\"breedte\" van kolom %1 moet een getal groter dan 0 zijn").arg(kolom.veld)};
            kolom.breedte = breedte.toDouble();
        }
        const QString uitlijning = tekst(object, QStringLiteral("uitlijning"));
        // With no "uitlijning" the format decides: "formaat": "0" aligns right, and a column
        // without a format aligns left.
        if (uitlijning.isEmpty())
            kolom.uitlijning = isGetalformaat(kolom.formaat) ? Qt::AlignRight : Qt::AlignLeft;
        else if (uitlijning == QLatin1String("links"))
            kolom.uitlijning = Qt::AlignLeft;
        else if (uitlijning == QLatin1String("rechts"))
            kolom.uitlijning = Qt::AlignRight;
        else if (uitlijning == QLatin1String("midden"))
            kolom.uitlijning = Qt::AlignHCenter;
        else
            throw Fout{QStringLiteral("\"uitlijning\" van kolom %1 moet \"links\", \"rechts\" of \"midden\" zijn")
                           .arg(kolom.veld)};
        s.kolommen << kolom;
    }

    for (const QJsonValue& waarde : lijst(wortel, QStringLiteral("sortering"))) {
        // An entry is a field name with an optional leading "-" for descending: "-Datum" gives
        // veld Datum with aflopend true, and the rest must still pass naam.
        QString veld = waarde.toString();
        const bool aflopend = veld.startsWith(QLatin1Char('-'));
        if (aflopend)
            veld.remove(0, 1);
        s.sortering << Sjabloon::Sortering{naam(veld, QStringLiteral("elk element van \"sortering\"")), aflopend};
    }

    for (const QJsonValue& waarde : lijst(wortel, QStringLiteral("groepen"))) {
        if (!waarde.isObject())
            throw Fout{QStringLiteral("elke groep moet een object zijn")};
        const QJsonObject object = waarde.toObject();
        alleenBekend(object,
                     {QStringLiteral("veld"), QStringLiteral("bijschrift"), QStringLiteral("kopvelden"),
                      QStringLiteral("subtotaal")},
                     QStringLiteral(" in een groep"));
        Sjabloon::Groep groep;
        groep.veld = naam(object.value(QStringLiteral("veld")), QStringLiteral("\"veld\" van een groep"));
        groep.bijschrift = tekst(object, QStringLiteral("bijschrift"));
        groep.kopvelden = namen(object, QStringLiteral("kopvelden"));
        groep.subtotaal = janee(object, QStringLiteral("subtotaal"), true);
        s.groepen << groep;
    }

    // Every total must name one of the columns, compared without regard to case, so "bedrag"
    // matches a column "Bedrag".
    s.totalen = namen(wortel, QStringLiteral("totalen"));
    for (const QString& veld : s.totalen) {
        const bool isKolom = std::any_of(s.kolommen.cbegin(), s.kolommen.cend(), [&](const Sjabloon::Kolom& k) {
            return k.veld.compare(veld, Qt::CaseInsensitive) == 0;
        });
        if (!isKolom)
            throw Fout{QStringLiteral("het totaal %1 staat niet onder de kolommen").arg(veld)};
    }

    // A template with a source needs columns to show, and one without a source may hold only
    // texts, so columns or groups there are refused.
    if (s.heeftBron() && s.kolommen.isEmpty())
        throw Fout{QStringLiteral("een sjabloon met een \"bron\" heeft \"kolommen\" nodig")};
    if (!s.heeftBron() && (!s.kolommen.isEmpty() || !s.groepen.isEmpty()))
        throw Fout{QStringLiteral("\"kolommen\" en \"groepen\" hebben een \"bron\" nodig")};
    return s;
}

}  // namespace

// The order is columns, then each group's field followed by its header fields, then sort fields; a
// name already present in another case is skipped and its first spelling kept. Totals need no
// entry of their own, since lezen requires each to be a column.
QStringList Sjabloon::velden() const
{
    QStringList uit;
    const auto toevoegen = [&](const QString& veld) {
        if (!uit.contains(veld, Qt::CaseInsensitive))
            uit << veld;
    };
    for (const Kolom& kolom : kolommen)
        toevoegen(kolom.veld);
    for (const Groep& groep : groepen) {
        toevoegen(groep.veld);
        for (const QString& veld : groep.kopvelden)
            toevoegen(veld);
    }
    for (const Sortering& s : sortering)
        toevoegen(s.veld);
    return uit;
}

std::optional<Sjabloon> Sjabloon_Lezen(const QByteArray& json, QString& fout)
{
    QJsonParseError leesfout;
    const QJsonDocument document = QJsonDocument::fromJson(json, &leesfout);
    if (leesfout.error != QJsonParseError::NoError) {
        // Qt's own description is English; the position tells the user where to look.
        const qsizetype tot = qMin<qsizetype>(leesfout.offset, json.size());
        const int regel = int(json.left(tot).count('\n')) + 1;
        fout = QStringLiteral("de opbouw van het bestand is onjuist (regel %1)").arg(regel);
        return std::nullopt;
    }
    // Valid JSON that is not an object, such as an array, is not a template.
    if (!document.isObject()) {
        fout = QStringLiteral("het bestand bevat geen sjabloon");
        return std::nullopt;
    }
    try {
        // Emptied on success so that a message from an earlier call does not remain.
        fout.clear();
        return lezen(document.object());
    } catch (const Fout& f) {
        fout = f.tekst;
        return std::nullopt;
    }
}

// Copies the text between matches and puts a value in place of each {NAAM}; the first formula
// whose name matches without regard to case wins, and a name with no formula leaves nothing. With
// BEDRAG = "12,50", "Totaal {bedrag}" gives "Totaal 12,50". Braces around text that does not start
// with a letter or underscore, as in "{1a}", stay as they are.
QString Invullen(const QString& tekst, const QList<Formule>& formules)
{
    static const QRegularExpression veld(QStringLiteral("\\{([A-Za-z_][A-Za-z0-9_]*)\\}"));
    QString uit;
    qsizetype vanaf = 0;
    for (auto it = veld.globalMatch(tekst); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        uit += QStringView(tekst).mid(vanaf, m.capturedStart() - vanaf);
        for (const Formule& f : formules)
            if (f.naam.compare(m.captured(1), Qt::CaseInsensitive) == 0) {
                uit += f.waarde;
                break;
            }
        vanaf = m.capturedEnd();
    }
    // The tail after the last match, or the whole text when nothing matched.
    uit += QStringView(tekst).mid(vanaf);
    return uit;
}

}  // namespace Rapport
