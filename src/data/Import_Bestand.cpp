#include "data/Import_Bestand.h"

#include "platform/Tekenset.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>

#include <utility>
#include <vector>

#include <climits>
#include <cmath>

namespace Importbestand {

Bestaande Bestaande_Lezen(const Database& db, const QString& sql, const QVariantList& waarden)
{
    Bestaande bestaande;
    QSqlQuery query = db.uitvoeren(sql, waarden);
    while (query.next()) {
        if (query.isNull(0))
            continue;
        const double nummer = query.value(0).toDouble();
        if (std::trunc(nummer) == nummer && std::fabs(nummer) < 1e15)
            bestaande[static_cast<qint64>(nummer)].append(query.value(1).toLongLong());
    }
    return bestaande;
}
namespace {

bool isBlanco(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool isCijfer(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

const QString Niets_Geimporteerd = QStringLiteral("Er is niets geïmporteerd.");

// Cuts bytes, given a block at a time, into lines and decodes each line on
// its own: neither a file's bytes nor its whole text are ever held next to
// its lines. A file without a byte-order mark is read as UTF-8 for as long
// as every line is valid UTF-8; at the first line that is not, the lines
// read as UTF-8 before it are read again as Windows-1252 (valid UTF-8
// encodes back to the very bytes it came from).
class Regeldecoder {
public:
    void Blok(QByteArrayView blok)
    {
        const char* p = blok.data();
        const char* const eind = p + blok.size();
        if (eerste_ && p < eind) {
            eerste_ = false;
            if (blok.startsWith("\xEF\xBB\xBF")) {
                // Spreadsheet programs write UTF-8 with this mark.
                soort_ = Soort::Utf8;
                p += 3;
            }
        }
        if (naCR_ && p < eind && *p == '\n')
            ++p;
        naCR_ = false;
        while (p < eind) {
            const char* q = p;
            while (q < eind && *q != '\r' && *q != '\n')
                ++q;
            if (q == eind) {
                rest_.append(p, eind - p);
                break;
            }
            if (rest_.isEmpty()) {
                regel(QByteArrayView(p, q - p));
            } else {
                rest_.append(p, q - p);
                regel(rest_);
                rest_.clear();
            }
            p = q + 1;
            if (*q == '\r') {
                if (p == eind)
                    naCR_ = true;
                else if (*p == '\n')
                    ++p;
            }
        }
    }

    QStringList Einde()
    {
        // A line end at the very end closes the last line and adds no empty one.
        if (!rest_.isEmpty())
            regel(rest_);
        rest_.clear();
        // The end-of-file mark of older programs, at the end of the last
        // line or on a line of its own after it.
        if (!regels_.isEmpty() && regels_.last().endsWith(QChar(0x1A))) {
            regels_.last().chop(1);
            if (regels_.last().isEmpty())
                regels_.removeLast();
        }
        return std::move(regels_);
    }

private:
    enum class Soort {
        Onbeslist,    // no byte-order mark: UTF-8 while every line is
        Utf8,         // the UTF-8 byte-order mark
        Windows1252,  // a line that is no UTF-8
    };

    static bool isAscii(QByteArrayView bytes)
    {
        // Every byte of every line passes here: without an early exit the
        // compiler folds the loop into wide instructions, where a test byte
        // by byte would cost a fair share of the time to read a file.
        unsigned char alle = 0;
        for (const char c : bytes)
            alle |= static_cast<unsigned char>(c);
        return alle < 0x80;
    }

    QString utf8(QByteArrayView bytes) const
    {
        // The decoder drops a byte-order mark at the start of what it
        // decodes; past the file's first line it is a character.
        if (!regels_.isEmpty() && bytes.startsWith("\xEF\xBB\xBF"))
            return QChar(0xFEFF) + QString::fromUtf8(bytes);
        return QString::fromUtf8(bytes);
    }

    void regel(QByteArrayView bytes)
    {
        if (bytes.isEmpty()) {
            regels_ << QStringLiteral("");
            return;
        }
        if (soort_ == Soort::Onbeslist && !isAscii(bytes)) {
            if (bytes.isValidUtf8()) {
                utf8Regels_.push_back(regels_.size());
                regels_ << utf8(bytes);
                return;
            }
            soort_ = Soort::Windows1252;
            for (const qsizetype i : utf8Regels_)
                regels_[i] = Tekenset::Van_Windows1252(regels_.at(i).toUtf8());
            utf8Regels_ = {};
        }
        // A line of ASCII reads alike in both.
        regels_ << (soort_ == Soort::Utf8 ? utf8(bytes) : Tekenset::Van_Windows1252(bytes));
    }

    Soort soort_ = Soort::Onbeslist;
    bool eerste_ = true;                 // no byte seen yet: a byte-order mark?
    bool naCR_ = false;                  // the block before ended in CR: an LF that opens this one ends the line
    QByteArray rest_;                    // a line that runs on into the next block
    std::vector<qsizetype> utf8Regels_;  // the lines beyond ASCII read as UTF-8 while undecided
    QStringList regels_;
};

}  // namespace

QStringList Regels_Decoderen(QByteArrayView bytes)
{
    Regeldecoder decoder;
    decoder.Blok(bytes);
    return decoder.Einde();
}

std::optional<QStringList> Regels_Lezen(const QString& pad)
{
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    constexpr qsizetype Blok = 256 * 1024;
    QByteArray blok(Blok, Qt::Uninitialized);
    Regeldecoder decoder;
    for (;;) {
        // A block is read full unless the file ends in it.
        qsizetype gelezen = 0;
        while (gelezen < Blok) {
            const qint64 n = bestand.read(blok.data() + gelezen, Blok - gelezen);
            if (n < 0 || bestand.error() != QFileDevice::NoError)
                return std::nullopt;
            if (n == 0)
                break;
            gelezen += qsizetype(n);
        }
        if (gelezen == 0)
            break;
        decoder.Blok(QByteArrayView(blok.constData(), gelezen));
        if (gelezen < Blok)
            break;
    }
    return decoder.Einde();
}

std::optional<QStringList> Tekstbestand_Lezen(const QString& pad, QString& melding)
{
    std::optional<QStringList> regels = Regels_Lezen(pad);
    if (!regels) {
        melding = Melding_Onleesbaar(pad);
        return std::nullopt;
    }
    if (const std::optional<Regelfout> fout = Tekst_Controleren(*regels)) {
        melding = Melding_Regel(pad, fout->regel, fout->reden);
        return std::nullopt;
    }
    return regels;
}

namespace {

// Unicode's control characters (category Cc), which are fixed to these two
// ranges; compared directly, as every character of every line is tested.
bool isStuurteken(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

QString tekenCode(QChar c)
{
    return QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
}

// Why a line shows that the file is no text of one byte per character.
std::optional<QString> geenTekst(const QString& tekst, bool eerste)
{
    const bool utf16Merk =
        eerste && (tekst.startsWith(QStringLiteral("\u00FF\u00FE")) || tekst.startsWith(QStringLiteral("\u00FE\u00FF")));
    if (utf16Merk || tekst.contains(QChar(0)))
        return QStringLiteral("het bestand is geen tekst met één byte per teken (bijvoorbeeld UTF-16)");
    return std::nullopt;
}

}  // namespace

std::optional<Regelfout> Tekst_Controleren(const QStringList& regels)
{
    for (qsizetype i = 0; i < regels.size(); ++i) {
        if (std::optional<QString> reden = geenTekst(regels.at(i), i == 0))
            return Regelfout{static_cast<int>(i + 1), *std::move(reden)};
    }
    return std::nullopt;
}

std::optional<Regelfout> Regels_Controleren(const QStringList& regels)
{
    for (qsizetype i = 0; i < regels.size(); ++i) {
        const int regel = static_cast<int>(i + 1);
        const QString& tekst = regels.at(i);
        if (tekst.size() > Langste_Regel)
            return Regelfout{regel, QStringLiteral("de regel is langer dan %1 tekens").arg(Langste_Regel)};
        if (std::optional<QString> reden = geenTekst(tekst, i == 0))
            return Regelfout{regel, *std::move(reden)};
        for (const QChar c : tekst) {
            if (isStuurteken(c) && c != QLatin1Char('\t'))
                return Regelfout{regel, QStringLiteral("de regel bevat een stuurteken (code %1)").arg(tekenCode(c))};
        }
    }
    return std::nullopt;
}

std::optional<QString> Tekstveld_Controleren(const QString& veld, const QString& wat)
{
    for (const QChar c : veld) {
        if (isStuurteken(c))
            return QStringLiteral("%1 bevat een stuurteken (code %2)").arg(wat, tekenCode(c));
    }
    return std::nullopt;
}

std::optional<QString> Nummer_Controleren(const QString& veld, const QString& wat)
{
    static const QRegularExpression cijfers(QStringLiteral("^[+-]?\\d+$"));
    const std::optional<qint64> nummer = Geheel_Getal(veld);
    if (!nummer && !cijfers.match(veld.trimmed()).hasMatch())
        return QStringLiteral("%1 \"%2\" is geen geheel getal").arg(wat, Citaat(veld.trimmed()));
    if (!nummer || *nummer > INT_MAX || *nummer < INT_MIN)
        return QStringLiteral("%1 \"%2\" valt buiten het bereik van %3 tot en met %4")
            .arg(wat, Citaat(veld.trimmed()), QString::number(INT_MIN), QString::number(INT_MAX));
    return std::nullopt;
}

QStringList Regels_Splitsen(const QString& tekst)
{
    QStringList regels;
    qsizetype begin = 0;
    const qsizetype n = tekst.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = tekst.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        regels << tekst.mid(begin, i - begin);
        if (c == QLatin1Char('\r') && i + 1 < n && tekst.at(i + 1) == QLatin1Char('\n'))
            ++i;
        begin = i + 1;
    }
    if (begin < n)
        regels << tekst.mid(begin);
    return regels;
}

bool Is_Leeg(const QString& regel)
{
    for (QChar c : regel) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

QStringList Velden(const QString& regel, QChar scheiding, bool* open)
{
    if (open)
        *open = false;
    QStringList velden;
    const qsizetype n = regel.size();
    qsizetype i = 0;
    for (;;) {
        QString veld;
        qsizetype j = i;
        while (j < n && isBlanco(regel.at(j)))
            ++j;
        if (j < n && regel.at(j) == QLatin1Char('"')) {
            i = j + 1;
            if (open)
                *open = true;
            while (i < n) {
                const QChar c = regel.at(i);
                if (c == QLatin1Char('"')) {
                    if (i + 1 < n && regel.at(i + 1) == QLatin1Char('"')) {
                        veld += c;
                        i += 2;
                        continue;
                    }
                    qsizetype k = i + 1;
                    while (k < n && isBlanco(regel.at(k)))
                        ++k;
                    if (k == n || regel.at(k) == scheiding) {
                        i = k;
                        if (open)
                            *open = false;
                        break;
                    }
                }
                veld += c;
                ++i;
            }
        } else {
            qsizetype eind = regel.indexOf(scheiding, i);
            if (eind < 0)
                eind = n;
            veld = regel.mid(i, eind - i);
            i = eind;
        }
        velden << veld.trimmed();
        if (i >= n)
            break;
        ++i;
    }
    return velden;
}

namespace {

// Getal() of the forms that statement and journal files write (a sign,
// digits with at most one point or comma between digits, nothing else) of
// at most 15 significant digits and 22 decimals, read directly: the digits
// as a whole number divided by the power of ten of the decimals. Both are
// exact in a double and the division rounds once, so the value is the
// nearest double to the decimal text, as the conversion of any other text
// gives it. false: not such a text.
bool snelGetal(QStringView t, double& waarde)
{
    const qsizetype n = t.size();
    qsizetype i = 0;
    bool negatief = false;
    if (i < n && (t[i] == u'-' || t[i] == u'+')) {
        negatief = t[i] == u'-';
        ++i;
    }
    quint64 cijfers = 0;
    int significant = 0;
    int voor = 0, na = 0;  // digits before and after the separator
    bool scheiding = false;
    for (; i < n; ++i) {
        const char16_t c = t[i].unicode();
        if (c >= u'0' && c <= u'9') {
            if (significant > 0 || c != u'0') {
                if (++significant > 15)
                    return false;
                cijfers = cijfers * 10 + (c - u'0');
            }
            ++(scheiding ? na : voor);
        } else if ((c == u'.' || c == u',') && !scheiding && voor > 0) {
            scheiding = true;
        } else {
            return false;
        }
    }
    if (voor == 0 || (scheiding && na == 0) || na > 22)
        return false;
    static constexpr double macht[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double absoluut = static_cast<double>(cijfers) / macht[na];
    waarde = negatief ? -absoluut : absoluut;
    return true;
}

}  // namespace

std::optional<double> Getal(const QString& tekst)
{
    if (double waarde = 0; snelGetal(tekst, waarde))
        return waarde;
    const QString t = tekst.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
        ++i;
    int cijfers = 0;
    bool scheiding = false;
    for (; i < n; ++i) {
        const QChar c = t.at(i);
        if (isCijfer(c)) {
            ++cijfers;
        } else if ((c == QLatin1Char('.') || c == QLatin1Char(',')) && !scheiding) {
            scheiding = true;
        } else {
            return std::nullopt;
        }
    }
    if (cijfers == 0)
        return std::nullopt;
    QString punt = t;
    punt.replace(QLatin1Char(','), QLatin1Char('.'));
    bool goed = false;
    const double waarde = punt.toDouble(&goed);
    if (!goed || !std::isfinite(waarde))
        return std::nullopt;
    return waarde;
}

bool Getalvorm(const QString& tekst)
{
    static const QRegularExpression vorm(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d+)?$"));
    return vorm.match(tekst.trimmed()).hasMatch();
}

std::optional<QStringList> Getalregel(const QString& regel, QChar scheiding, std::optional<QString>& reden)
{
    bool open = false;
    QStringList velden = Velden(regel, scheiding, &open);
    // A quote left open in the first field took the rest of the line: the
    // number is what stands before the next separator.
    if (!Getalvorm(open ? velden.at(0).section(scheiding, 0, 0) : velden.at(0)))
        return std::nullopt;
    if (open) {
        reden = QStringLiteral("een veld begint met een aanhalingsteken (\") dat niet wordt gesloten");
        return std::nullopt;
    }
    return velden;
}

std::optional<qint64> Geheel_Getal(const QString& tekst)
{
    const std::optional<double> waarde = Getal(tekst);
    if (!waarde || std::trunc(*waarde) != *waarde || std::fabs(*waarde) >= 1e15)
        return std::nullopt;
    return static_cast<qint64>(*waarde);
}

bool Meer_Dan_Twee_Decimalen(const QString& tekst)
{
    const QStringView t = QStringView(tekst).trimmed();
    qsizetype scheiding = -1;
    for (qsizetype i = t.size(); i-- > 0;) {
        if (t[i] == u'.' || t[i] == u',') {
            scheiding = i;
            break;
        }
    }
    if (scheiding < 0)
        return false;
    const QStringView decimalen = t.mid(scheiding + 1);
    if (decimalen.size() <= 2)
        return false;
    // Zeros beyond the cents change nothing ("12.5000"), but three digits
    // after a point or comma may just as well be a group of thousands:
    // "12.500" is twelve thousand five hundred as often as twelve and a half.
    if (decimalen.size() == 3)
        return true;
    for (const QChar c : decimalen.mid(2)) {
        if (c != u'0')
            return true;
    }
    return false;
}

std::optional<double> Bedrag(const QString& tekst)
{
    const std::optional<double> waarde = Getal(tekst);
    if (!waarde || std::fabs(*waarde) >= Grootste_Bedrag || Meer_Dan_Twee_Decimalen(tekst))
        return std::nullopt;
    return waarde;
}

QString Bedrag_Reden(const QString& wat, const QString& tekst, QStringView veld)
{
    const std::optional<double> waarde = Getal(tekst);
    if (!waarde)
        return QStringLiteral("%1 \"%2\" is geen bedrag").arg(wat, Citaat(veld.trimmed()));
    if (std::fabs(*waarde) >= Grootste_Bedrag)
        return QStringLiteral("%1 \"%2\" is te groot").arg(wat, Citaat(veld.trimmed()));
    return QStringLiteral("%1 \"%2\" heeft meer dan twee decimalen").arg(wat, Citaat(veld.trimmed()));
}

QString Citaat(QStringView tekst)
{
    if (tekst.size() <= Langste_Citaat)
        return tekst.toString();
    return tekst.left(Langste_Citaat - 1).toString() + QChar(0x2026);
}

QString Zonder_Stuurtekens(QString tekst)
{
    qsizetype i = 0;
    const qsizetype n = tekst.size();
    const QChar* c = tekst.constData();
    while (i < n && !isStuurteken(c[i]))
        ++i;
    if (i == n)
        return tekst;  // the usual case: no copy
    QChar* uit = tekst.data();
    for (; i < n; ++i) {
        if (isStuurteken(uit[i]))
            uit[i] = QLatin1Char(' ');
    }
    return tekst;
}

QString Deel(const QString& regel, int van, int lengte)
{
    return regel.mid(van - 1, lengte);
}

Opdracht::Opdracht(const Database& database, const QString& sql)
    : query_(database.qt()), sql_(sql), pad_(database.pad())
{
    if (!database.isOpen())
        throw DatabaseFout(QStringLiteral("Er is geen database geopend."));
    query_.setForwardOnly(true);
    if (!query_.prepare(sql))
        throw DatabaseFout::Van(query_.lastError(), pad_,
                                QStringLiteral("Fout in opdracht aan de database: %1\n%2").arg(query_.lastError().text(), sql));
}

void Opdracht::uitvoeren(const QVariantList& waarden)
{
    for (qsizetype i = 0; i < waarden.size(); ++i)
        query_.bindValue(static_cast<int>(i), waarden.at(i));
    if (!query_.exec())
        throw DatabaseFout::Van(query_.lastError(), pad_,
                                QStringLiteral("Fout bij het uitvoeren van een opdracht op de database: %1\n%2")
                                    .arg(query_.lastError().text(), sql_));
}

qint64 Opdracht::laatsteId() const
{
    return query_.lastInsertId().toLongLong();
}

namespace {

Voortgangsvenster& voortgangsvenster()
{
    static Voortgangsvenster venster;
    return venster;
}

}  // namespace

void Voortgangsvenster_Zetten(Voortgangsvenster venster)
{
    voortgangsvenster() = std::move(venster);
}

Voortgang::Voortgang(const QString& bijschrift, qsizetype regels) : getoond_(regels >= Groot_Bestand)
{
    if (!getoond_)
        return;
    QWidget* venster = voortgangsvenster().tonen ? voortgangsvenster().tonen(bijschrift) : nullptr;
    werk_.emplace(QStringLiteral("Het importeren"), venster);
}

Voortgang::~Voortgang()
{
    // The window closes with the work, not before.
    werk_.reset();
    if (getoond_ && voortgangsvenster().sluiten)
        voortgangsvenster().sluiten();
}

void Voortgang::regel(qsizetype regel)
{
    if (getoond_ && regel % 1000 == 0 && voortgangsvenster().bijwerken)
        voortgangsvenster().bijwerken(static_cast<int>(regel));
}

QString Melding_Onleesbaar(const QString& pad)
{
    return QStringLiteral("Het bestand %1 kan niet worden gelezen.\n%2")
        .arg(QDir::toNativeSeparators(pad), Niets_Geimporteerd);
}

QString Melding_Regel(const QString& pad, int regel, const QString& reden)
{
    return QStringLiteral("Regel %1 van het bestand %2 kan niet worden ingelezen: %3.\n%4")
        .arg(QString::number(regel), QDir::toNativeSeparators(pad), reden, Niets_Geimporteerd);
}

QString Melding_Leeg(const QString& pad)
{
    return QStringLiteral("Het bestand %1 bevat geen mutaties.\n%2")
        .arg(QDir::toNativeSeparators(pad), Niets_Geimporteerd);
}

QString Melding_Database(const QString& pad, int regel, const DatabaseFout& fout)
{
    const QString wat = regel > 0 && !fout.Bestandsbreed() ? QStringLiteral("Regel %1 van het bestand %2 kan niet worden opgeslagen.")
                                        .arg(QString::number(regel), QDir::toNativeSeparators(pad))
                                  : QStringLiteral("Het bestand %1 kan niet worden geïmporteerd.")
                                        .arg(QDir::toNativeSeparators(pad));
    return wat + QLatin1Char('\n') + fout.melding() + QLatin1Char('\n') + Niets_Geimporteerd;
}

}  // namespace Importbestand
