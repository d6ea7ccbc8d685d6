/*
 * Writes the two journal exports of this format as comma-separated files in the export folder, and
 * returns the path written or an empty string when nothing is written. Both functions read the
 * selected rows and start an entry with a total record whenever the entry number changes, then add
 * one detail record per row. A single Recordbuffer is cleared and refilled for each record. The
 * Verkoop writer sends records straight to the file. The cash, bank and giro writer gathers them
 * in memory per own account and writes the blocks only after the last row, so a run with no rows
 * leaves no file.
 */
#include "export/formats/Export_AFAS.h"

#include "export/formats/Boekstuktotalen.h"

#include "core/Default.h"
#include "core/Init.h"
#include "core/Utility.h"
#include "data/Bank.h"
#include "platform/Locale.h"

#include <QFileInfo>
#include <QHash>

#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace Export {
namespace {

bool Accountant()
{
    return Init::Installatie_Instellingen.Accountant();
}

bool Dagboekcodes()
{
    return Init::Installatie_Instellingen.AFAS_Dagboekcodes_Variant;
}

QString Dagboekcode(const QString& dagboektype, const QString& rekening)
{
    QString account = rekening;
    QString code = Bank::Dagboeknummer_Bank(dagboektype, account);
    if (!Dagboekcodes())
        return code;
    if (dagboektype == QLatin1String("V"))
        return code.replace(QStringLiteral("VER"), QStringLiteral("VERK"), Qt::CaseInsensitive);
    if (dagboektype == QLatin1String("I"))
        return code.replace(QStringLiteral("INK"), QStringLiteral("INK"), Qt::CaseInsensitive);
    if (dagboektype == QLatin1String("K"))
        return code.replace(QStringLiteral("K"), QStringLiteral("KA"), Qt::CaseInsensitive);
    return code.replace(QStringLiteral("B"), QStringLiteral("BA"), Qt::CaseInsensitive);
}

// The entry number, after the journal type in the accountant variant.
class Nummervoorzet {
public:
    // The prefix is fixed once: the journal type's Latin-1 bytes in the accountant setting, empty
    // otherwise.
    explicit Nummervoorzet(const Exportvraag& vraag)
        : voor_(Accountant() ? vraag.dagboektype.toLatin1() : QByteArray())
    {
    }
    // Hands the entry number to Nullen with width 0 and the stored prefix, so each field written
    // this way carries the same prefix.
    void Boekstuknummer(Recordbuffer& record, int veld, const QVariant& boekstuknr) const
    {
        record.Nullen(veld, boekstuknr, 0, QLatin1StringView(voor_));
    }

private:
    QByteArray voor_;
};

// Puts 00 in front and keeps the last two characters: code 5 gives 05, 21 gives 21, an empty code
// gives 00 and 123 gives 23.
QString BTW_Code_Twee_Cijfers(const QVariant& code)
{
    return (QStringLiteral("00") + (Leeg(code) ? QString() : QString::number(code.toLongLong()))).right(2);
}

// Column names for the first line of the file. Records fill the fields in this order: 14 fields
// for Verkoop and 13 for cash, bank and giro, matching the Recordbuffer sizes below.
const QString Kolommen_Verkoop = QStringLiteral(
    "Regelnummer,Rekeningkenmerk,Dagboekcode,Periode,Boekjaar,Boekstuknummer,Omschrijving,Datum,Rekeningnummer,"
    "Factuurnummer,Bedrag,BTW_Code,BTW_Bedrag,Vervaldatum");
const QString Kolommen_Kas_Bank_Giro = QStringLiteral(
    "Regelnummer,Rekeningkenmerk,Dagboekcode,Periode,Boekjaar,Boekstuknummer,Omschrijving,Datum,Rekeningnummer,"
    "Factuurnummer,Bedrag,BTW_Code,BTW_Bedrag");

}  // namespace

// Returns an empty string when the selection fails. The do-while reads the current row before
// next(), so it relies on a successful Selecteren leaving the query on its first row.
QString Export_AFAS_Verkoop(const Exportvraag& vraag)
{
    QSqlQuery rij;
    if (!Selecteren(vraag, rij,
                    "Boekstuknr, Datum, BedragInclBTW, Nummer, Omschrijving, Grootboekrekening, BTWCode, "
                    "BTWBedrag"_L1))
        return QString();
    const QString pad = Exportmap() + Basisnaam(vraag) + QStringLiteral(".csv");
    Bestand bestand(pad);
    bestand.Schrijven(Kolommen_Verkoop);

    // Only type V counts as sales. Any other type gets C on the total line and the opposite signs
    // on amounts.
    const bool verkoop = vraag.dagboektype == QLatin1String("V");
    // One journal code serves the whole file; it is looked up with an empty own account.
    const QString code = Dagboekcode(vraag.dagboektype, QString());
    const Boekstuktotalen totalen(vraag, false, false);
    const Kopkolommen k(rij);
    const Regelperiodes periodes(vraag);
    const Nummervoorzet voorzet(vraag);
    const bool dagboekcodes = Dagboekcodes();
    Recordbuffer record(true, 14);
    // -1 lets the first non-empty entry number start a total line. A row with an empty entry
    // number never starts one and is numbered on from the previous entry.
    qint64 vorigBoekstuk = -1;
    int regelteller = 0;
    do {
        const QVariant boekstuknr = rij.value(k.boekstuknr);
        const QDate datum = Datum_Van(rij.value(k.datum));
        const Periode_Tekst& pj = periodes.Van(datum);
        const QString omschrijving = Utility::Tekst_Export_80(Tekst(rij.value(k.omschrijving)));
        // The fields of both records up to the description.
        const auto begin = [&]() {
            record.Tekst(3, code);
            record.Tekst(4, pj.periode);
            record.Tekst(5, pj.jaar);
            voorzet.Boekstuknummer(record, 6, boekstuknr);
            record.Tekst(7, omschrijving);
            record.Datum(8, datum, '-');
        };
        if (!Leeg(boekstuknr) && boekstuknr.toLongLong() != vorigBoekstuk) {
            // The entry total comes from Boekstuktotalen for the entry number and the row's year.
            // It is written as is for sales and negated for any other journal.
            const double totaal = totalen.Totaal(boekstuknr.toInt(), datum.year());
            record.Leegmaken();
            record.Latin1(1, "0"_L1);
            record.Latin1(2, verkoop ? "D"_L1 : "C"_L1);
            begin();
            // Field 9 holds the relation number padded to 5 places; field 10 repeats the entry
            // number, prefix included.
            record.Nullen(9, rij.value(k.nummer), 5);
            voorzet.Boekstuknummer(record, 10, boekstuknr);
            record.Bedrag(11, verkoop ? totaal : -totaal);
            record.Latin1(13, "0.00"_L1);
            // The due date is set thirty days after the entry date.
            record.Datum(14, datum.addDays(30), '-');
            bestand.Schrijven(record);
            vorigBoekstuk = boekstuknr.toLongLong();
            regelteller = 0;
        }
        ++regelteller;
        const QVariant inclBtw = rij.value(k.ontvangen);
        const double btw = Getal(rij.value(k.btwBedrag));
        double bedrag = 0;
        double btwBedrag = 0;
        if (!Leeg(inclBtw)) {
            // Amounts exclude VAT and take the journal's sign. A sales row of 121 including 21 VAT
            // gives -100 with VAT -21; the same purchase row gives 100 and 21. An empty inclusive
            // amount leaves both at 0, and an inclusive amount of 0 keeps the VAT at 0.
            bedrag = verkoop ? btw - inclBtw.toDouble() : inclBtw.toDouble() - btw;
            if (inclBtw.toDouble() != 0)
                btwBedrag = verkoop ? -btw : btw;
        }
        record.Leegmaken();
        record.Heel(1, regelteller);
        record.Latin1(2, "G"_L1);
        begin();
        record.Nullen(9, rij.value(k.grootboekrekening), 4);
        voorzet.Boekstuknummer(record, 10, boekstuknr);
        record.Bedrag(11, bedrag);
        const QVariant btwCode = rij.value(k.btwCode);
        // With journal codes on, every line gets a two-digit VAT code, 00 included. Otherwise only
        // a non-empty, non-zero code is written, as an integer.
        if (dagboekcodes)
            record.Tekst(12, BTW_Code_Twee_Cijfers(btwCode));
        else if (!Leeg(btwCode) && btwCode.toLongLong() != 0)
            record.Heel(12, btwCode.toLongLong());
        record.Bedrag(13, btwBedrag);
        record.Afmaken();
        bestand.Schrijven(record);
    } while (rij.next());

    bestand.Sluiten();
    Melding_Opgeslagen({QFileInfo(pad).fileName()});
    return pad;
}

QString Export_AFAS_Kas_Bank_Giro(const Exportvraag& vraag)
{
    const bool kas = vraag.dagboektype == QLatin1String("K");
    // The cash journal's totals come from Totaal, and its dates come from Eerste_Datum. Other
    // journals use Totaal_Rekening per own account.
    const Boekstuktotalen totalen(vraag, !kas, kas);
    const Nummervoorzet voorzet(vraag);
    const bool dagboekcodes = Dagboekcodes();
    const bool accountant = Accountant();

    // The file holds a block per own account (the empty one first), in the
    // order of the accounts' bytes; the cash journal is one block. Each block
    // is gathered in memory while the period is read once, with the journal
    // code and counter account of its account looked up at its first line.
    struct Pas {
        QString code;
        QString tegenrekening;
        qint64 vorigBoekstuk = -1;
        int regelteller = 0;
        QByteArray records;
    };
    std::map<QByteArray, Pas> blokken;
    // Returns an own account's block and creates it on first use. The counter account is the bank
    // lookup padded to 4 places for cash or without the code variant, and otherwise fixed at 1050.
    // Returned references stay valid because std::map never moves its nodes on insert.
    const auto pasVan = [&](const QString& rekening) -> Pas& {
        const auto [plaats, nieuw] = blokken.try_emplace(rekening.toUtf8());
        Pas& pas = plaats->second;
        if (nieuw) {
            pas.code = Dagboekcode(vraag.dagboektype, rekening);
            if (kas || !dagboekcodes) {
                QString account = rekening;
                pas.tegenrekening = Locale::Nullen(Bank::Tegenrekening_Dagboek(vraag.dagboektype, account), 4);
            } else {
                pas.tegenrekening = QStringLiteral("1050");
            }
            pas.records.reserve(64 * 1024);
        }
        return pas;
    };
    // A look-up can add the journal of a fixed own account, which the
    // accounts after it (in the order of the blocks) may then find: those
    // are looked up in that order first. Looking up the empty account adds
    // nothing, and it comes first.
    pasVan(QString());
    if (!kas && !Bank::Vaste_Bankdagboeken.isEmpty()) {
        // Gets the client's distinct own accounts in the period, with null read as empty and
        // sorted, so their blocks exist before the first row is read.
        QSqlQuery lijst = Init::Database_Administratie.uitvoeren(
            QStringLiteral("SELECT DISTINCT IFNULL(Hoofdreknr, '') AS Rekening FROM tblKop WHERE Klantnr = ? AND "
                           "Dagboektype = ? AND Datum >= ? AND Datum <= ? ORDER BY Rekening"),
            {Init::Klantnr, vraag.dagboektype, Locale::Iso(vraag.periode.van), Locale::Iso(vraag.periode.tot)});
        while (lijst.next())
            pasVan(lijst.value(0).toString());
    }

    Recordbuffer record(true, 13);
    // One pass over the period: the lines of each own account come in date
    // and entry order, as its own selection would give them.
    QSqlQuery rij = Selectie(vraag, "Boekstuknr, Datum, BedragInclBTW, BedragInclBTWUitgave, Omschrijving, "
                                    "Grootboekrekening, BTWCode, BTWBedrag, NummerDeb, NummerCred, Factuurnr, "
                                    "Hoofdreknr"_L1);
    const Kopkolommen k(rij);
    std::optional<Regelperiodes> periodes;
    while (rij.next()) {
        // Made at the first line: a period that cannot be moved to the
        // financial year is only an error when there is a line to write.
        if (!periodes)
            periodes.emplace(vraag);
        // Every cash line goes to the empty account's block.
        const QString hoofdreknr = kas ? QString() : Tekst(rij.value(k.hoofdreknr));
        Pas& pas = pasVan(hoofdreknr);

        const QVariant boekstuknr = rij.value(k.boekstuknr);
        QDate datum = Datum_Van(rij.value(k.datum));
        // The year is taken before a cash date is replaced, so totals use the row's own year.
        const int jaar = datum.year();
        // A cash entry carries the date of its first line of the year.
        if (kas && !Leeg(boekstuknr) && datum.isValid())
            datum = totalen.Eerste_Datum(boekstuknr.toInt(), datum.year());
        const Periode_Tekst& pj = periodes->Van(datum);
        const QString omschrijving = Utility::Tekst_Export_80(Tekst(rij.value(k.omschrijving)));
        const auto begin = [&]() {
            record.Tekst(3, pas.code);
            record.Tekst(4, pj.periode);
            record.Tekst(5, pj.jaar);
            voorzet.Boekstuknummer(record, 6, boekstuknr);
            record.Tekst(7, omschrijving);
            record.Datum(8, datum, '-');
        };

        // Each block keeps its own last entry number, so the same number under another own account
        // starts a total line there as well.
        if (!Leeg(boekstuknr) && boekstuknr.toLongLong() != pas.vorigBoekstuk) {
            const double totaal = kas ? totalen.Totaal(boekstuknr.toInt(), jaar)
                                      : totalen.Totaal_Rekening(boekstuknr.toInt(), jaar, hoofdreknr);
            record.Leegmaken();
            record.Latin1(1, "0"_L1);
            record.Latin1(2, "G"_L1);
            begin();
            // The total line books the block's counter account in field 9 and leaves the invoice
            // field empty.
            record.Tekst(9, pas.tegenrekening);
            record.Bedrag(11, totaal);
            record.Latin1(13, "0.00"_L1);
            record.Aanhangen(pas.records);
            pas.vorigBoekstuk = boekstuknr.toLongLong();
            pas.regelteller = 0;
        }
        ++pas.regelteller;

        // The line is D when it has a debtor, C when it has a creditor and no debtor, and G
        // otherwise; the debtor wins when both are set.
        char kenmerk = 'G';
        const qint64 debiteur = qint64(Getal(rij.value(k.nummerDeb)));
        const qint64 crediteur = qint64(Getal(rij.value(k.nummerCred)));
        if (debiteur != 0)
            kenmerk = 'D';
        else if (crediteur != 0)
            kenmerk = 'C';
        record.Leegmaken();
        record.Heel(1, pas.regelteller);
        record.Latin1(2, QLatin1StringView(&kenmerk, 1));
        begin();
        // The relation number is padded to 5 places; a ledger account is padded to 4.
        if (debiteur != 0)
            record.Nullen(9, debiteur, 5);
        else if (crediteur != 0)
            record.Nullen(9, crediteur, 5);
        else
            record.Nullen(9, rij.value(k.grootboekrekening), 4);
        const QVariant factuurnr = rij.value(k.factuurnr);
        if (!Leeg(factuurnr)) {
            const qint64 s = factuurnr.toLongLong();
            // In the accountant variant a relation line puts V (debtor) or I (creditor) before a
            // non-zero invoice number, and leaves out a zero one. Otherwise the number is written
            // as an integer, zero included.
            if (accountant && kenmerk != 'G') {
                if (s != 0)
                    record.Nullen(10, s, 0, kenmerk == 'D' ? "V"_L1 : "I"_L1);
            } else {
                record.Heel(10, s);
            }
        }
        // x is paid minus received. Paid 121 with VAT 21 gives x = 121, amount 100 and VAT 21.
        // Received 121 gives x = -121, amount -100 and VAT -21.
        const double x = Getal(rij.value(k.betaald)) - Getal(rij.value(k.ontvangen));
        const double btw = Getal(rij.value(k.btwBedrag));
        record.Bedrag(11, x >= 0 ? x - btw : x + btw);
        const QVariant btwCode = rij.value(k.btwCode);
        // Code 0 stays empty in both variants.
        const bool nul = !Leeg(btwCode) && btwCode.toLongLong() == 0;
        if (!nul && dagboekcodes)
            record.Tekst(12, BTW_Code_Twee_Cijfers(btwCode));
        else if (!nul)
            record.Heel(12, btwCode);
        record.Bedrag(13, x >= 0 ? btw : -btw);
        record.Aanhangen(pas.records);
    }
    // No row was read, so a notice is shown and no file is created.
    if (!periodes) {
        Melding_Geen_Boekingen(vraag.dagboektype);
        return QString();
    }
    const QString pad = Exportmap() + Basisnaam(vraag) + QStringLiteral(".csv");
    Bestand bestand(pad);
    bestand.Schrijven(Kolommen_Kas_Bank_Giro);
    // Blocks are appended in key order after the column line.
    for (const auto& [rekening, pas] : blokken)
        bestand.Toevoegen(pas.records);
    bestand.Sluiten();
    Melding_Opgeslagen({QFileInfo(pad).fileName()});
    return pad;
}

}  // namespace Export
