#include "core/Data.h"

#include "platform/Database.h"
#include "platform/Wachtcursor.h"

#include <QVariant>
#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace Data {
namespace {

struct Index {
    const char* naam;
    const char* tabel;
    std::initializer_list<const char*> kolommen;
    // The lines the index holds, when it serves the lines of some journals
    // only: the others (the sales and purchase lines, most of them) are then
    // not in it, and adding or removing them does not touch it. Without a
    // condition every line is in it.
    const char* waar = nullptr;
};

// Every journal query starts with the administration and the journal
// letter; the columns after them follow the equality conditions of the
// queries that use the index, a date range or order last. The totals read
// an index alone: the indexes they use end with the two amounts. (SQLite,
// without statistics, also prefers an index that holds every column a
// query reads over one that matches more of its conditions; covering
// indexes keep its choice the right one.)
const Index indexen[] = {
    // Totals of an entry, of an entry in a year, and its first date.
    {"idxKop_Boekstuk", "tblKop", {"Klantnr", "Dagboektype", "Boekstuknr", "Datum", "BedragInclBTW",
                                   "BedragInclBTWUitgave"}},
    // Per own account: statement totals, the account's balance and the
    // statement numbering; the accounts in use, and the balance of lines
    // without an account (so every line is in it).
    {"idxKop_Hoofdrekening",
     "tblKop",
     {"Klantnr", "Dagboektype", "Hoofdreknr", "Boekstuknr", "Datum", "BedragInclBTW", "BedragInclBTWUitgave"}},
    // The bank and giro overviews of one own account, newest first, and
    // the running balance from a line down. Only bank and giro lines name
    // an own account; "Hoofdreknr = ?" implies the condition by itself.
    {"idxKop_Afschrift",
     "tblKop",
     {"Klantnr", "Dagboektype", "Hoofdreknr", "Datum", "Boekstuknr"},
     "Hoofdreknr IS NOT NULL"},
    // The lines of a journal in a period, and the overviews by date; with
    // the number, the line latest by date that numbers the next cash entry
    // is read from it alone (else SQLite would sort every line of the
    // journal read from another covering index).
    {"idxKop_Datum",
     "tblKop",
     {"Klantnr", "Dagboektype", "Datum", "BedragInclBTW", "BedragInclBTWUitgave", "Boekstuknr"}},
    // The VAT return: a period's sums per journal and code, read from this
    // index alone in the order they are grouped, so that nothing is sorted.
    // Removing a year of one journal touches one stretch of it per code.
    {"idxKop_BTW",
     "tblKop",
     {"Klantnr", "Dagboektype", "BTWCode", "Datum", "BedragInclBTW", "BedragInclBTWUitgave", "BTWBedrag",
      "Grootboekrekening"}},
    // The invoices of one debtor or creditor, in the order they are listed.
    {"idxKop_Nummer", "tblKop", {"Klantnr", "Dagboektype", "Nummer", "Boekstuknr", "Datum"}},
    // What was paid on an invoice, and whether it is still open. Not
    // covering: an invoice has few payment lines, read from the table. With
    // the amounts in the index, the lines of a sales or purchase journal
    // (no payer, no invoice number) would lie in it in the order of their
    // amounts, and removing a year of them would rewrite nearly every page
    // of it; now they lie in the order they were added. Only lines that
    // name a payer are in it (a query says so with Niet_Nul).
    {"idxKop_Debiteur", "tblKop", {"Klantnr", "Dagboektype", "NummerDeb", "Factuurnr"}, "NummerDeb <> 0"},
    {"idxKop_Crediteur", "tblKop", {"Klantnr", "Dagboektype", "NummerCred", "Factuurnr"}, "NummerCred <> 0"},
    // Whether an invoice is paid: the payment lines by the invoice they
    // name, with the payers, so that the test reads this index alone. Only
    // lines that name an invoice are in it (a query names the condition).
    {"idxKop_Factuur",
     "tblKop",
     {"Factuurnr", "Klantnr", "Dagboektype", "NummerDeb", "NummerCred"},
     "Factuurnr > 0"},
    // The lowest payer of the bank and giro lines without counter account,
    // from one end: only lines with a payer and without counter account
    // are in them, few in any administration (a query names the condition).
    {"idxKop_DebiteurZonderTegenrekening",
     "tblKop",
     {"Klantnr", "Dagboektype", "NummerDeb"},
     "Bankrekeningnr = 0 AND NummerDeb <> 0"},
    {"idxKop_CrediteurZonderTegenrekening",
     "tblKop",
     {"Klantnr", "Dagboektype", "NummerCred"},
     "Bankrekeningnr = 0 AND NummerCred <> 0"},
    // The relations that invoiced an amount: a statement line of that
    // amount may pay their only open invoice of it. Only sales and purchase
    // lines are in it, so a bank line costs it nothing; a query names that
    // condition as it stands here.
    {"idxKop_Factuurbedrag",
     "tblKop",
     {"Klantnr", "Dagboektype", "BedragInclBTW", "Nummer"},
     "Dagboektype IN ('V', 'I')"},
    // The line added last to a journal, from which the entry row numbers
    // the next sales invoice.
    {"idxKop_Toegevoegd", "tblKop", {"Klantnr", "Dagboektype", "KopId"}},
    // The lines of one counter account, booked or not: the proposal from
    // the latest booked one and the unbooked ones to book alike; with the
    // payers, the import's lowest debtor and creditor of the account from
    // the index alone (they are 0 on most lines and take next to no room).
    // Otherwise not covering: a plain read of the journal keeps to the
    // indexes above. Only lines with a counter account are in it (a query
    // says so with Niet_Nul).
    {"idxKop_Tegenrekening",
     "tblKop",
     {"Klantnr", "Dagboektype", "Bankrekeningnr", "Grootboekrekening", "NummerDeb", "NummerCred"},
     "Bankrekeningnr <> 0"},
    // The descriptions used in a journal, read one after the other.
    {"idxKop_Omschrijving", "tblKop", {"Klantnr", "Dagboektype", "Omschrijving"}},
    // The name of a relation by number and role.
    {"idxRelatie_Nummer", "tblRelatie", {"Rol", "Nummer"}},
    // The relations with a bank account, by account: the import's creditor
    // of a counter account.
    {"idxRelatie_Bankrekening", "tblRelatie", {"Rol", "Klantnr", "Bankrekeningnr", "Nummer"}},
};

}  // namespace

void Indexen_Aanmaken(const Database& database)
{
    std::optional<Wachtcursor> cursor;
    for (const Index& index : indexen) {
        const QString tabel = QLatin1String(index.tabel);
        if (!database.tabelBestaat(tabel))
            continue;
        const QStringList aanwezig = database.kolommen(tabel);
        QStringList kolommen;
        for (const char* kolom : index.kolommen)
            kolommen << QLatin1String(kolom);
        const bool compleet = std::all_of(kolommen.cbegin(), kolommen.cend(), [&](const QString& kolom) {
            return aanwezig.contains(kolom, Qt::CaseInsensitive);
        });
        if (!compleet)
            continue;
        // A file made by an earlier version may hold the index with other
        // columns or lines: it is made again. SQLite keeps the statement
        // that made an index as it was given (without "IF NOT EXISTS").
        const QString naam = QLatin1String(index.naam);
        QString sql = QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                          .arg(naam, tabel, kolommen.join(QStringLiteral(", ")));
        if (index.waar)
            sql += QStringLiteral(" WHERE ") + QLatin1String(index.waar);
        const QVariant bestaand = database.waarde(
            QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ? COLLATE NOCASE"), {naam});
        if (bestaand.toString() == sql)
            continue;
        // Making an index over a journal of years takes seconds: the user
        // sees that the program works.
        if (!cursor)
            cursor.emplace();
        if (!bestaand.isNull())
            database.uitvoeren(QStringLiteral("DROP INDEX %1").arg(naam));
        database.uitvoeren(sql);
    }
}

namespace {

bool alleCijfers(QStringView tekst)
{
    return !tekst.isEmpty() && std::all_of(tekst.cbegin(), tekst.cend(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

// The ten account digits of a Dutch giro IBAN: "NL", two check digits, the
// bank code INGB and an account of "000" followed by the giro number, in
// any case, blanks between its groups allowed. Empty for any other text, a
// bank account of INGB among them.
QString giroVanIban(QStringView tekst)
{
    const QStringView t = tekst.trimmed();
    if (t.size() < 18 || t.left(2).compare(QLatin1String("NL"), Qt::CaseInsensitive) != 0)
        return {};
    QString iban = t.toString().toUpper();
    iban.remove(QLatin1Char(' '));
    const QStringView i(iban);
    if (i.size() != 18 || !alleCijfers(i.mid(2, 2)) || i.mid(4, 4) != QLatin1String("INGB") ||
        i.mid(8, 3) != QLatin1String("000") || !alleCijfers(i.mid(8)))
        return {};
    return i.mid(8).toString();
}

}  // namespace

QString Girorekening(const QString& rekening)
{
    if (const QString giro = giroVanIban(rekening); !giro.isEmpty())
        return Girorekening(giro);
    const QStringView cijfers = QStringView(rekening).trimmed();
    if (!alleCijfers(cijfers))
        return rekening;
    const qsizetype nullen = std::find_if(cijfers.cbegin(), cijfers.cend(), [](QChar c) { return c != QLatin1Char('0'); }) -
                             cijfers.cbegin();
    if (nullen == cijfers.size())
        return QStringLiteral("0");
    return cijfers.mid(nullen).toString().rightJustified(10, QLatin1Char('0'));
}

QString Niet_Nul(const QString& kolom, double waarde)
{
    return waarde != 0 ? QStringLiteral(" AND ") + kolom + QStringLiteral(" <> 0") : QString();
}

QString Like_Bevat(const QString& woord)
{
    QString patroon;
    patroon.reserve(woord.size() + 4);
    patroon += QLatin1Char('%');
    for (const QChar teken : woord) {
        if (teken == QLatin1Char('\\') || teken == QLatin1Char('%') || teken == QLatin1Char('_'))
            patroon += QLatin1Char('\\');
        patroon += teken;
    }
    patroon += QLatin1Char('%');
    return patroon;
}

}  // namespace Data
