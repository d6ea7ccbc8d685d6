/*
 * Writes the journal files for the three Lid targets. One writer handles sales and purchases with
 * unquoted fields, the other cash, bank and giro with quoted fields. Each entry is a header record
 * with field 1 set to 0, followed by its line records numbered from 1. Every record shares fields
 * 2 to 5 through a begin lambda. The Lid decides the record width and how descriptions are
 * shortened, and Lid::Server adds own-account and bank account fields. Period and year are fixed
 * once per file from the request.
 */
#include "export/formats/Export_Exact.h"

#include "export/formats/Boekstuktotalen.h"

#include "core/Utility.h"
#include "data/Bank.h"
#include "platform/Locale.h"

#include <QFileInfo>

#include <charconv>
#include <cmath>
#include <cstring>

using namespace Qt::StringLiterals;

namespace Export {
namespace {

enum class Lid { Exact, Globe, Server };

// Only one Lid value gets 39 fields; Server and the remaining one get 40.
int Aantal_Velden(Lid lid)
{
    return lid == Lid::Exact ? 39 : 40;
}

// Server keeps the full description through Tekst_Export; the other targets cut it through
// Tekst_Export_25.
QString Schoonmaken(Lid lid, const QVariant& omschrijving)
{
    const QString tekst = Tekst(omschrijving);
    return lid == Lid::Server ? Utility::Tekst_Export(tekst) : Utility::Tekst_Export_25(tekst);
}

// Period and year of every record: a year export is period 1 of the year
// text; a month or quarter export is moved to the financial year.
Periode_Jaar Periode_En_Jaar(const Exportvraag& vraag)
{
    if (vraag.periodeSoort != QLatin1String("1") && vraag.periodeSoort != QLatin1String("2"))
        return {1, vraag.jaarTekst};
    return Verschuiven(vraag);
}

// The received amount of a line, or else minus its paid amount; its VAT
// follows the same side.
struct Bedragen {
    double bedrag = 0;
    double btw = 0;
};

// A non-zero received amount wins. Otherwise a paid amount is negated along with its VAT, so paid
// 50 with VAT 8.68 gives -50 and -8.68. With both zero the result is 0 and 0.
Bedragen Regelbedragen(const QSqlQuery& rij, const Kopkolommen& k)
{
    const double ontvangen = Getal(rij.value(k.ontvangen));
    const double betaald = Getal(rij.value(k.betaald));
    if (ontvangen != 0)
        return {ontvangen, Getal(rij.value(k.btwBedrag))};
    if (betaald != 0)
        return {-betaald, -Getal(rij.value(k.btwBedrag))};
    return {};
}

// ---- sales and purchases ---------------------------------------------------

QString Verkoop(Lid lid, const Exportvraag& vraag)
{
    // Returns an empty string when the selection fails; the do-while reads the current row first.
    QSqlQuery rij;
    if (!Selecteren(vraag, rij,
                    "Boekstuknr, Dagboektype, Datum, BedragInclBTW, BedragInclBTWUitgave, Nummer, Omschrijving, "
                    "Grootboekrekening, BTWCode, BTWBedrag"_L1))
        return QString();
    const QString pad = Exportmap() + Basisnaam(vraag) + QStringLiteral(".csv");
    Bestand bestand(pad);

    const Periode_Jaar pj = Periode_En_Jaar(vraag);
    const QString periode = QString::number(pj.periode);
    // Keeps the third and fourth characters, the last two digits of a four-digit year text.
    const QString jaar = pj.jaar.mid(2, 2);
    QString geenRekening;
    // One journal code for the file, looked up with an empty account.
    const QString dagboek = Bank::Dagboeknummer_Bank(vraag.dagboektype, geenRekening);
    const Boekstuktotalen totalen(vraag, false, false);
    const Kopkolommen k(rij);
    Recordbuffer record(false, Aantal_Velden(lid));
    // The fields every record of the file begins with.
    const auto begin = [&](const QVariant& boekstuknr, const QString& omschrijving, const QDate& datum) {
        record.Tekst(2, vraag.dagboektype);
        record.Tekst(3, dagboek);
        record.Tekst(4, periode);
        record.Tekst(5, jaar);
        record.Heel(6, boekstuknr);
        record.Tekst(7, omschrijving);
        record.Datum(8, datum);
    };

    qint64 vorigBoekstuk = -1;
    int regelteller = 0;
    do {
        const QVariant boekstuknr = rij.value(k.boekstuknr);
        const QString omschrijving = Schoonmaken(lid, rij.value(k.omschrijving));
        const QDate datum = Datum_Van(rij.value(k.datum));
        // An empty entry number never starts a header, and its row is numbered on from the
        // previous entry.
        if (!Leeg(boekstuknr) && boekstuknr.toLongLong() != vorigBoekstuk) {
            record.Leegmaken();
            record.Latin1(1, "0"_L1);
            begin(boekstuknr, omschrijving, datum);
            const QVariant nummer = rij.value(k.nummer);
            if (!Leeg(nummer)) {
                const QString dagboektype = Tekst(rij.value(k.dagboektype));
                if (dagboektype == QLatin1String("V"))
                    record.Nullen(10, Relatiegetal(nummer.toLongLong(), true), 5);
                else if (dagboektype == QLatin1String("I"))
                    record.Nullen(11, Relatiegetal(nummer.toLongLong(), true), 5);
            }
            // The entry total for the entry number and the row's year.
            record.Bedrag(13, totalen.Totaal(boekstuknr.toInt(), datum.year()));
            record.Latin1(15, "EUR"_L1);
            record.Afmaken();
            bestand.Schrijven(record);
            vorigBoekstuk = boekstuknr.toLongLong();
            regelteller = 0;
        }
        // Starts at 1 after each header.
        ++regelteller;
        const Bedragen b = Regelbedragen(rij, k);
        record.Leegmaken();
        record.Heel(1, regelteller);
        begin(boekstuknr, omschrijving, datum);
        record.Nullen(9, rij.value(k.grootboekrekening), 4);
        record.Heel(12, boekstuknr);
        record.Bedrag(13, b.bedrag);
        record.Latin1(15, "EUR"_L1);
        // The VAT code is written as text, while field 22 holds the VAT amount that follows the
        // amount's sign.
        record.Tekst(21, Tekst(rij.value(k.btwCode)));
        record.Bedrag(22, b.btw);
        record.Afmaken();
        bestand.Schrijven(record);
    } while (rij.next());

    bestand.Sluiten();
    Melding_Opgeslagen({QFileInfo(pad).fileName()});
    return pad;
}

// ---- cash, bank and giro ---------------------------------------------------

// The entry number right-aligned in eight places; a longer one keeps its
// last eight characters.
void Boekstuknummer_Rechts(Recordbuffer& record, int veld, const QVariant& boekstuknr)
{
    // An empty entry number leaves the field untouched.
    if (Leeg(boekstuknr))
        return;
    char tekst[32];
    const auto r = std::to_chars(tekst, tekst + sizeof tekst, boekstuknr.toLongLong());
    const int lengte = int(r.ptr - tekst);
    char uit[8];
    for (int i = 0; i < 8; ++i)
        uit[i] = i < 8 - lengte ? ' ' : tekst[lengte - 8 + i];
    record.Latin1(veld, QLatin1StringView(uit, 8));
}

void Bankrekeningnummer(Recordbuffer& record, int veld, const QVariant& waarde)
{
    // Rounds the stored number to the nearest whole number; an empty value leaves the field
    // untouched.
    if (!Leeg(waarde))
        record.Heel(veld, std::llround(waarde.toDouble()));
}

QString Kas_Bank_Giro(Lid lid, const Exportvraag& vraag)
{
    QSqlQuery rij;
    if (!Selecteren(vraag, rij,
                    "Boekstuknr, Dagboektype, Datum, BedragInclBTW, BedragInclBTWUitgave, Omschrijving, "
                    "Grootboekrekening, BTWCode, BTWBedrag, Bankrekeningnr, NummerDeb, NummerCred, Factuurnr, "
                    "Hoofdreknr"_L1))
        return QString();
    const QString pad = Exportmap() + Basisnaam(vraag) + QStringLiteral(".csv");
    Bestand bestand(pad);

    const bool kas = vraag.dagboektype == QLatin1String("K");
    const bool server = lid == Lid::Server;
    const Periode_Jaar pj = Periode_En_Jaar(vraag);
    const QString periode = QString::number(pj.periode);
    // The full year text is cut to its first four characters.
    const QString jaar = pj.jaar.left(4);

    // A cash entry is its one line: no totals are read for it. A statement
    // is one own account's, and so is its total.
    const Boekstuktotalen totalen(kas ? Exportvraag{} : vraag, true, false);
    const Kopkolommen k(rij);
    Recordbuffer record(true, Aantal_Velden(lid));
    // The journal code is looked up per own account; cash always uses the empty account.
    Dagboeknummers dagboeken(vraag.dagboektype, QStringLiteral(" "));
    // The fields every record of the file begins with.
    const auto begin = [&]() {
        record.Tekst(2, vraag.dagboektype);
        record.Tekst(3, dagboeken.Van(kas ? QString() : Tekst(rij.value(k.hoofdreknr))));
        record.Tekst(4, periode);
        record.Tekst(5, jaar);
    };

    Boekstukgrens grens(vraag.dagboektype);
    int regelteller = 0;
    do {
        const QVariant boekstuknr = rij.value(k.boekstuknr);
        const QString omschrijving = Schoonmaken(lid, rij.value(k.omschrijving));
        const QDate datum = Datum_Van(rij.value(k.datum));
        // Every cash line gets its own header. For other journals Boekstukgrens decides from the
        // entry number and own account.
        const bool nieuw = kas || grens.Nieuw(boekstuknr, rij.value(k.hoofdreknr));
        if (nieuw) {
            record.Leegmaken();
            record.Latin1(1, "0"_L1);
            begin();
            if (!kas)
                Boekstuknummer_Rechts(record, 6, boekstuknr);
            record.Tekst(7, omschrijving);
            record.Datum(8, datum);
            if (kas) {
                // A cash entry is its one line.
                record.Bedrag(13, Afronden(Afronden(Getal(rij.value(k.ontvangen))) -
                                    Afronden(Getal(rij.value(k.betaald)))));
                record.Latin1(15, "EUR"_L1);
            } else {
                // A statement's total is that of its own account; Server also writes the account
                // in field 14.
                record.Bedrag(13, totalen.Totaal_Rekening(boekstuknr.toInt(), datum.year(),
                                                          Tekst(rij.value(k.hoofdreknr))));
                if (server)
                    record.Tekst(14, Tekst(rij.value(k.hoofdreknr)));
            }
            record.Latin1(17, "K"_L1);
            record.Latin1(18, "0.00"_L1);
            record.Tekst(24, omschrijving);
            record.Tekst(25, Tekst(rij.value(k.dagboektype)));
            if (!kas && server)
                Bankrekeningnummer(record, 27, rij.value(k.bankrekeningnr));
            record.Latin1(32, "N"_L1);
            record.Afmaken();
            bestand.Schrijven(record);
            regelteller = 0;
        }
        ++regelteller;
        const Bedragen b = Regelbedragen(rij, k);
        record.Leegmaken();
        record.Heel(1, regelteller);
        begin();
        Boekstuknummer_Rechts(record, 6, boekstuknr);
        record.Tekst(7, omschrijving);
        record.Datum(8, datum);
        record.Nullen(9, rij.value(k.grootboekrekening), 4, "     "_L1);
        const QVariant debiteur = rij.value(k.nummerDeb);
        // A positive debtor number goes in field 10. Without one, a positive amount gets 000000,
        // and zero or negative amounts leave the field empty.
        if (!Leeg(debiteur) && debiteur.toLongLong() > 0)
            record.Nullen(10, Relatiegetal(debiteur.toLongLong(), true), 5);
        else if (b.bedrag > 0)
            record.Latin1(10, "000000"_L1);
        const QVariant crediteur = rij.value(k.nummerCred);
        if (!Leeg(crediteur) && crediteur.toLongLong() > 0)
            record.Nullen(11, Relatiegetal(crediteur.toLongLong(), true), 5);
        const QVariant factuurnr = rij.value(k.factuurnr);
        if (!Leeg(factuurnr) && factuurnr.toLongLong() != 0)
            record.Heel(12, factuurnr.toLongLong());
        {
            // A plus sign before an amount without a minus.
            char tekst[Bedrag_Ruimte + 1];
            // The text is written from index 1, keeping index 0 free for the sign. If
            // Bedrag_Tekens writes 12.50 the field gets +12.50; a text holding a minus is used
            // unchanged.
            const int lengte = Bedrag_Tekens(b.bedrag, tekst + 1);
            const bool min = std::memchr(tekst + 1, '-', size_t(lengte)) != nullptr;
            tekst[0] = '+';
            record.Latin1(13, min ? QLatin1StringView(tekst + 1, lengte) : QLatin1StringView(tekst, lengte + 1));
        }
        if (server)
            record.Tekst(14, Tekst(rij.value(k.hoofdreknr)));
        record.Latin1(15, "EUR"_L1);
        record.Latin1(16, "1"_L1);
        record.Heel(21, rij.value(k.btwCode));
        record.Bedrag(22, b.btw);
        if (server)
            Bankrekeningnummer(record, 27, rij.value(k.bankrekeningnr));
        record.Latin1(29, "0.00"_L1);
        // Z only for a positive amount; zero and negative amounts get Y.
        record.Latin1(32, b.bedrag > 0 ? "Z"_L1 : "Y"_L1);
        record.Afmaken();
        bestand.Schrijven(record);
    } while (rij.next());

    bestand.Sluiten();
    Melding_Opgeslagen({QFileInfo(pad).fileName()});
    return pad;
}

}  // namespace

QString Export_Exact_Verkoop(const Exportvraag& vraag) { return Verkoop(Lid::Exact, vraag); }
QString Export_Globe_Verkoop(const Exportvraag& vraag) { return Verkoop(Lid::Globe, vraag); }
QString Export_Server_Verkoop(const Exportvraag& vraag) { return Verkoop(Lid::Server, vraag); }

QString Export_Exact_Kas_Bank_Giro(const Exportvraag& vraag) { return Kas_Bank_Giro(Lid::Exact, vraag); }
QString Export_Globe_Kas_Bank_Giro(const Exportvraag& vraag) { return Kas_Bank_Giro(Lid::Globe, vraag); }
QString Export_Server_Kas_Bank_Giro(const Exportvraag& vraag) { return Kas_Bank_Giro(Lid::Server, vraag); }

}  // namespace Export
