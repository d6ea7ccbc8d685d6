#include "data/Bank.h"

#include "core/Init.h"
#include "core/Data.h"
#include "platform/Database.h"
#include "platform/Locale.h"

#include <QSqlError>
#include <QSqlQuery>

#include <optional>
#include <vector>

namespace Bank {

namespace {

const Database& db()
{
    return Init::Database_Administratie;
}

// ---- standard descriptions ----------------------------------------------

std::optional<QString> gevondenOmschrijving(const QString& omschrijving)
{
    QSqlQuery query = db().uitvoeren(
        QStringLiteral("SELECT Omschrijving FROM tblOmschrijving WHERE Klantnr = ? ORDER BY OmschrijvingId"),
        {Init::Klantnr});
    while (query.next()) {
        const QString woord = query.value(0).toString().trimmed();
        // An empty description would occur in every text and make every
        // line a standard one.
        if (!woord.isEmpty() && omschrijving.contains(woord, Qt::CaseInsensitive))
            return woord;
    }
    return std::nullopt;
}

// ---- journal of an own account --------------------------------------------

// The column of the journal's first row; nullopt when there is no row, a
// null QVariant when the row holds no value. kolom is one of two fixed
// names.
std::optional<QVariant> dagboek(const char* kolom, const QString& dagboektype, const QString* rekening)
{
    QString sql = QStringLiteral("SELECT %1 FROM tblDagboeknummer WHERE Klantnr = ? AND DagboekType = ?")
                      .arg(QLatin1String(kolom));
    QVariantList waarden{Init::Klantnr, dagboektype};
    if (rekening) {
        sql += QStringLiteral(" AND Bankrekeningnr = ?");
        waarden << *rekening;
    }
    sql += QStringLiteral(" ORDER BY DagboekNummerId LIMIT 1");
    QSqlQuery query = db().uitvoeren(sql, waarden);
    if (!query.next())
        return std::nullopt;
    return query.value(0);
}

QString zonderVoorloopnullen(const QString& tekst)
{
    qsizetype i = 0;
    while (i < tekst.size() && tekst.at(i) == QLatin1Char('0'))
        ++i;
    return tekst.mid(i);
}

// Steps common to both look-ups: the journal by the account, then by the
// account without leading zeros (written back to the caller). nullopt when
// neither finds a row; rekening then holds the account as last looked for.
std::optional<QVariant> dagboekVanRekening(const char* kolom, const QString& dagboektype, QString& bankrekeningnr,
                                           QString& rekening)
{
    rekening = bankrekeningnr.trimmed();
    if (auto rij = dagboek(kolom, dagboektype, &rekening))
        return rij;
    rekening = zonderVoorloopnullen(rekening);
    bankrekeningnr = rekening;
    return dagboek(kolom, dagboektype, &rekening);
}

QString nummerVan(const std::optional<QVariant>& rij, const QString& standaard)
{
    return rij && !rij->isNull() ? rij->toString().trimmed() : standaard;
}

int rekeningVan(const std::optional<QVariant>& rij, int standaard)
{
    return rij && !rij->isNull() ? rij->toInt() : standaard;
}

int standaardTegenrekening(const QString& dagboektype)
{
    if (dagboektype == QLatin1String("B") || dagboektype == QLatin1String("G"))
        return 1010;
    if (dagboektype == QLatin1String("K"))
        return 1000;
    return 0;
}

QString standaardDagboeknummer(const QString& dagboektype)
{
    return dagboektype == QLatin1String("G") ? QStringLiteral("05") : QStringLiteral("04");
}

// ---- statement numbering ---------------------------------------------------

struct Regel {
    qint64 kopId;
    QString datum;
    QVariant boekstuknr;
};

std::vector<Regel> regels(const QString& rekening, bool alles)
{
    // "+Datum": the lines of the account are found through the account's
    // index and then sorted; ordering by the date index instead would walk
    // every bank line of the administration.
    QSqlQuery query = db().uitvoeren(
        QStringLiteral("SELECT KopId, Datum, Boekstuknr FROM tblKop WHERE Klantnr = ? AND Dagboektype = 'B' AND "
                       "Hoofdreknr = ?%1 ORDER BY +Datum, KopId")
            .arg(alles ? QString() : QStringLiteral(" AND Boekstuknr = 0")),
        {Init::Klantnr, rekening});
    std::vector<Regel> uitkomst;
    while (query.next())
        uitkomst.push_back({query.value(0).toLongLong(), query.value(1).toString(), query.value(2)});
    return uitkomst;
}

int eersteNummer(const QString& rekening, bool alles)
{
    if (alles) {
        // Renumbering starts at the lowest number in use; unnumbered lines
        // (0) do not pull it down to 0.
        const QVariant laagste = db().waarde(
            QStringLiteral("SELECT MIN(Boekstuknr) FROM tblKop WHERE Klantnr = ? AND Dagboektype = 'B' AND "
                           "Hoofdreknr = ? AND Boekstuknr > 0"),
            {Init::Klantnr, rekening});
        return laagste.isNull() ? 1 : laagste.toInt();
    }
    return Volgend_Boekstuknummer(rekening);
}

double alsGetal(const QString& tekst)
{
    const std::optional<double> getal = Locale::Getal_Lezen(tekst);
    return getal ? *getal : 0;
}

// Points are removed, or else blanks, never both.
QString zonderScheidingstekens(const QString& rekening)
{
    QString uitkomst = rekening;
    if (uitkomst.contains(QLatin1Char('.')))
        uitkomst.remove(QLatin1Char('.'));
    else if (uitkomst.contains(QLatin1Char(' ')))
        uitkomst.remove(QLatin1Char(' '));
    return uitkomst;
}

const qsizetype IBAN_Lengte = 18;
const qsizetype Rekening_Lengte = 10;

}  // namespace

bool Omschrijving_Aanwezig(const QString& omschrijving)
{
    return gevondenOmschrijving(omschrijving).has_value();
}

QString Voorwaarde_Omschrijving(const QString& omschrijving)
{
    const std::optional<QString> woord = gevondenOmschrijving(omschrijving);
    return woord ? Data::Like_Bevat(*woord) : QString();
}

QString Dagboeknummer_Bank(const QString& dagboektype, QString& bankrekeningnr)
{
    const char* kolom = "Dagboeknummer";
    if (bankrekeningnr.trimmed().isEmpty())
        return nummerVan(dagboek(kolom, dagboektype, nullptr), QStringLiteral("02"));

    QString rekening;
    if (auto rij = dagboekVanRekening(kolom, dagboektype, bankrekeningnr, rekening))
        return nummerVan(rij, standaardDagboeknummer(dagboektype));

    for (const Vast_Bankdagboek& vast : Vaste_Bankdagboeken) {
        if (vast.bankrekeningnr.trimmed() != rekening)
            continue;
        // Always a bank journal, whatever journal asked.
        db().uitvoeren(QStringLiteral("INSERT INTO tblDagboeknummer (DagboekType, Omschrijving, Dagboeknummer, "
                                      "Bankrekeningnr, Klantnr) VALUES ('B', 'Bankboek', ?, ?, ?)"),
                       {vast.dagboeknummer, rekening, Init::Klantnr});
        return vast.dagboeknummer;
    }
    return nummerVan(dagboek(kolom, dagboektype, nullptr), standaardDagboeknummer(dagboektype));
}

int Tegenrekening_Dagboek(const QString& dagboektype, QString& bankrekeningnr)
{
    const char* kolom = "Tegenrekening";
    const int standaard = standaardTegenrekening(dagboektype);
    if (bankrekeningnr.trimmed().isEmpty())
        return rekeningVan(dagboek(kolom, dagboektype, nullptr), standaard);

    QString rekening;
    if (auto rij = dagboekVanRekening(kolom, dagboektype, bankrekeningnr, rekening))
        return rekeningVan(rij, standaard);
    return rekeningVan(dagboek(kolom, dagboektype, nullptr), standaard);
}

bool Boekstuknummers_Toekennen(bool alles)
{
    // A savepoint rather than a transaction: the numbering also runs inside
    // the transaction of an import, and lands with it.
    Bewaarpunt bewaarpunt(db(), QStringLiteral("boekstuknummers"));

    // The own accounts one by one, each found with one step through the
    // index, however many lines the journal holds. A line without an own
    // account belongs to no statement and stays as it is.
    QStringList rekeningen;
    for (QVariant rekening = db().waarde(QStringLiteral("SELECT MIN(Hoofdreknr) FROM tblKop WHERE Klantnr = ? AND "
                                                        "Dagboektype = 'B'"),
                                         {Init::Klantnr});
         !rekening.isNull();
         rekening = db().waarde(QStringLiteral("SELECT MIN(Hoofdreknr) FROM tblKop WHERE Klantnr = ? AND "
                                               "Dagboektype = 'B' AND Hoofdreknr > ?"),
                                {Init::Klantnr, rekening}))
        rekeningen << rekening.toString();

    QSqlQuery bijwerken(db().qt());
    if (!bijwerken.prepare(QStringLiteral("UPDATE tblKop SET Boekstuknr = ? WHERE KopId = ?")))
        throw DatabaseFout::Van(bijwerken.lastError(), db().pad(),
                                QStringLiteral("De boekstuknummers kunnen niet worden toegekend: %1")
                                    .arg(bijwerken.lastError().text()));

    for (const QString& rekening : rekeningen) {
        const std::vector<Regel> lijst = regels(rekening, alles);
        if (lijst.empty())
            continue;
        int nummer = eersteNummer(rekening, alles);
        QString datum = lijst.front().datum;
        for (const Regel& regel : lijst) {
            if (regel.datum != datum) {
                ++nummer;
                datum = regel.datum;
            }
            if (!regel.boekstuknr.isNull() && regel.boekstuknr.toInt() == nummer)
                continue;
            bijwerken.addBindValue(nummer);
            bijwerken.addBindValue(regel.kopId);
            if (!bijwerken.exec())
                throw DatabaseFout::Van(bijwerken.lastError(), db().pad(),
                                        QStringLiteral("De boekstuknummers kunnen niet worden toegekend: %1")
                                            .arg(bijwerken.lastError().text()));
        }
    }
    bijwerken.finish();
    bewaarpunt.bevestigen();
    return true;
}

int Volgend_Boekstuknummer(const QString& hoofdreknr)
{
    const QVariant hoogste =
        db().waarde(QStringLiteral("SELECT MAX(Boekstuknr) FROM tblKop WHERE Klantnr = ? AND Dagboektype = 'B' AND "
                                   "Hoofdreknr = ?"),
                    {Init::Klantnr, hoofdreknr});
    return std::max(0, hoogste.toInt()) + 1;
}

bool Is_IBAN(const QString& rekening)
{
    return rekening.trimmed().left(2).toUpper() == QLatin1String("NL");
}

double Tegenrekening_Naar_Getal(QStringView rekening)
{
    // Digits alone, as most statements write a counter account, are read at
    // once: up to 15 of them are a whole number a double holds exactly, the
    // value the conversion below gives them too.
    if (!rekening.isEmpty() && rekening.size() <= 15) {
        qint64 waarde = 0;
        bool cijfers = true;
        for (const QChar c : rekening) {
            if (c < u'0' || c > u'9') {
                cijfers = false;
                break;
            }
            waarde = waarde * 10 + (c.unicode() - u'0');
        }
        if (cijfers)
            return double(waarde);
    }
    const QString tekst = zonderScheidingstekens(rekening.toString());
    if (!Is_IBAN(tekst))
        return alsGetal(tekst);
    const QString iban = tekst.trimmed();
    return iban.size() == IBAN_Lengte ? alsGetal(iban.right(Rekening_Lengte)) : 0;
}

QString Bankrekening_Getaltekst(const QString& rekening)
{
    const QString tekst = zonderScheidingstekens(rekening);
    if (!Is_IBAN(tekst))
        return tekst;
    // An own account may be followed by more text on the statement line.
    const QString iban = tekst.trimmed();
    if (iban.size() < IBAN_Lengte)
        return {};
    return iban.left(IBAN_Lengte).right(Rekening_Lengte);
}

std::optional<double> Bankrekening_Lezen(const QString& rekening)
{
    return Locale::Getal_Lezen(Bankrekening_Getaltekst(rekening));
}

double Bankrekening_Naar_Getal(const QString& rekening)
{
    return Bankrekening_Lezen(rekening).value_or(0);
}

std::optional<QString> Getypte_Rekening(const QString& tekst)
{
    const QString rekening = tekst.trimmed();
    if (!Is_IBAN(rekening))
        return rekening;
    QString iban = rekening.toUpper();
    iban.remove(QLatin1Char(' '));
    if (iban.size() != IBAN_Lengte)
        return std::nullopt;
    // The check digits: the country and its digits moved behind the rest,
    // each letter written as its number (A = 10 ... Z = 35), the whole
    // taken modulo 97 gives 1.
    int rest = 0;
    for (qsizetype i = 0; i < IBAN_Lengte; ++i) {
        const qsizetype positie = (i + 4) % IBAN_Lengte;
        const QChar c = iban.at(positie);
        const bool letterHoort = positie < 2 || (positie >= 4 && positie < 8);
        if (letterHoort ? (c < u'A' || c > u'Z') : (c < u'0' || c > u'9'))
            return std::nullopt;
        const int waarde = !letterHoort ? c.unicode() - u'0' : c.unicode() - u'A' + 10;
        rest = (rest * (waarde >= 10 ? 100 : 10) + waarde) % 97;
    }
    if (rest != 1)
        return std::nullopt;
    return QString::number(static_cast<qint64>(Tegenrekening_Naar_Getal(iban)));
}

}  // namespace Bank
