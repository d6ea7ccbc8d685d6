#include "export/formats/Export_Exact.h"

#include "export/formats/Boekstuktotalen.h"

#include "core/Utility.h"
#include "data/Bank.h"
#include "platform/Locale.h"

#include <QFileInfo>
#include <QHash>

#include <cmath>

namespace Export {
namespace {

enum class Lid { Exact, Globe, Server };

int Aantal_Velden(Lid lid)
{
    return lid == Lid::Exact ? 39 : 40;
}

QString Schoonmaken(Lid lid, const QVariant& omschrijving)
{
    const QString tekst = Tekst(omschrijving);
    return lid == Lid::Server ? Utility::Tekst_Export(tekst) : Utility::Tekst_Export_25(tekst);
}

// A record of a fixed number of fields, filled by their numbers from 1.
class Velden {
public:
    explicit Velden(int aantal) : velden_(aantal) {}
    QString& operator[](int nummer) { return velden_[nummer - 1]; }
    QString Record(bool gevat) const { return Export::Record(velden_, gevat); }

private:
    QStringList velden_;
};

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

Bedragen Regelbedragen(const QSqlQuery& rij)
{
    const double ontvangen = Getal(rij.value("BedragInclBTW"));
    const double betaald = Getal(rij.value("BedragInclBTWUitgave"));
    if (ontvangen != 0)
        return {ontvangen, Getal(rij.value("BTWBedrag"))};
    if (betaald != 0)
        return {-betaald, -Getal(rij.value("BTWBedrag"))};
    return {};
}

// ---- sales and purchases ---------------------------------------------------

QString Verkoop(Lid lid, const Exportvraag& vraag)
{
    QSqlQuery rij;
    if (!Selecteren(vraag, rij))
        return QString();
    const QString pad = Exportmap() + Basisnaam(vraag) + QStringLiteral(".csv");
    Bestand bestand(pad);

    const Periode_Jaar pj = Periode_En_Jaar(vraag);
    const QString periode = QString::number(pj.periode);
    const QString jaar = pj.jaar.mid(2, 2);
    QString geenRekening;
    const QString dagboek = Bank::Dagboeknummer_Bank(vraag.dagboektype, geenRekening);
    const int aantal = Aantal_Velden(lid);
    const Boekstuktotalen totalen(vraag);

    qint64 vorigBoekstuk = -1;
    int regelteller = 0;
    do {
        const QVariant boekstuknr = rij.value("Boekstuknr");
        const QString omschrijving = Schoonmaken(lid, rij.value("Omschrijving"));
        const QString datum = Datum(rij.value("Datum"), QStringLiteral("ddmmyyyy"));
        if (!Leeg(boekstuknr) && boekstuknr.toLongLong() != vorigBoekstuk) {
            Velden kop(aantal);
            kop[1] = QStringLiteral("0");
            kop[2] = vraag.dagboektype;
            kop[3] = dagboek;
            kop[4] = periode;
            kop[5] = jaar;
            kop[6] = Heel(boekstuknr);
            kop[7] = omschrijving;
            kop[8] = datum;
            const QVariant nummer = rij.value("Nummer");
            if (!Leeg(nummer)) {
                const QString dagboektype = Tekst(rij.value("Dagboektype"));
                if (dagboektype == QLatin1String("V"))
                    kop[10] = Relatienummer(nummer.toLongLong(), true);
                else if (dagboektype == QLatin1String("I"))
                    kop[11] = Relatienummer(nummer.toLongLong(), true);
            }
            kop[13] = Bedrag(totalen.Totaal(boekstuknr.toInt(), Datum_Van(rij.value("Datum")).year()));
            kop[15] = QStringLiteral("EUR");
            bestand.Schrijven(kop.Record(false));
            vorigBoekstuk = boekstuknr.toLongLong();
            regelteller = 0;
        }
        ++regelteller;
        const Bedragen b = Regelbedragen(rij);
        Velden regel(aantal);
        regel[1] = QString::number(regelteller);
        regel[2] = vraag.dagboektype;
        regel[3] = dagboek;
        regel[4] = periode;
        regel[5] = jaar;
        regel[6] = Heel(boekstuknr);
        regel[7] = omschrijving;
        regel[8] = datum;
        const QVariant rekening = rij.value("Grootboekrekening");
        regel[9] = Leeg(rekening) ? QString() : Locale::Nullen(rekening.toLongLong(), 4);
        regel[12] = Heel(boekstuknr);
        regel[13] = Bedrag(b.bedrag);
        regel[15] = QStringLiteral("EUR");
        regel[21] = Tekst(rij.value("BTWCode"));
        regel[22] = Bedrag(b.btw);
        bestand.Schrijven(regel.Record(false));
    } while (rij.next());

    bestand.Sluiten();
    Melding_Opgeslagen({QFileInfo(pad).fileName()});
    return pad;
}

// ---- cash, bank and giro ---------------------------------------------------

QString Boekstuknummer_Rechts(const QVariant& boekstuknr)
{
    if (Leeg(boekstuknr))
        return QString();
    return (QStringLiteral("        ") + QString::number(boekstuknr.toLongLong())).right(8);
}

QString Bankrekeningnummer(const QVariant& waarde)
{
    return Leeg(waarde) ? QString() : QString::number(std::llround(waarde.toDouble()));
}

QString Kas_Bank_Giro(Lid lid, const Exportvraag& vraag)
{
    QSqlQuery rij;
    if (!Selecteren(vraag, rij))
        return QString();
    const QString pad = Exportmap() + Basisnaam(vraag) + QStringLiteral(".csv");
    Bestand bestand(pad);

    const bool kas = vraag.dagboektype == QLatin1String("K");
    const bool server = lid == Lid::Server;
    const Periode_Jaar pj = Periode_En_Jaar(vraag);
    const QString periode = QString::number(pj.periode);
    const QString jaar = pj.jaar.left(4);
    const int aantal = Aantal_Velden(lid);

    const Boekstuktotalen totalen(vraag);
    // The journal number of each own account, looked up once per export.
    QHash<QString, QString> dagboeken;
    auto dagboek = [&](const QSqlQuery& r) {
        const QString rekening = kas ? QString() : Tekst(r.value("Hoofdreknr"));
        auto bekend = dagboeken.constFind(rekening);
        if (bekend == dagboeken.cend()) {
            QString account = rekening;
            bekend = dagboeken.insert(rekening, QLatin1Char(' ') + Bank::Dagboeknummer_Bank(vraag.dagboektype, account));
        }
        return *bekend;
    };

    qint64 vorigBoekstuk = -1;
    int regelteller = 0;
    do {
        const QVariant boekstuknr = rij.value("Boekstuknr");
        const QString omschrijving = Schoonmaken(lid, rij.value("Omschrijving"));
        const QString datum = Datum(rij.value("Datum"), QStringLiteral("ddmmyyyy"));
        const bool nieuw = kas || (!Leeg(boekstuknr) && boekstuknr.toLongLong() != vorigBoekstuk);
        if (nieuw) {
            Velden kop(aantal);
            kop[1] = QStringLiteral("0");
            kop[2] = vraag.dagboektype;
            kop[3] = dagboek(rij);
            kop[4] = periode;
            kop[5] = jaar;
            kop[7] = omschrijving;
            kop[8] = datum;
            if (kas) {
                // A cash entry is its one line.
                kop[13] = Bedrag(Locale::Afronden(Locale::Afronden(Getal(rij.value("BedragInclBTW"))) -
                                                  Locale::Afronden(Getal(rij.value("BedragInclBTWUitgave")))));
                kop[15] = QStringLiteral("EUR");
            } else {
                kop[6] = Boekstuknummer_Rechts(boekstuknr);
                kop[13] = Bedrag(totalen.Totaal(boekstuknr.toInt(), Datum_Van(rij.value("Datum")).year()));
                if (server) {
                    kop[14] = Tekst(rij.value("Hoofdreknr"));
                    kop[27] = Bankrekeningnummer(rij.value("Bankrekeningnr"));
                }
                vorigBoekstuk = boekstuknr.toLongLong();
            }
            kop[17] = QStringLiteral("K");
            kop[18] = QStringLiteral("0.00");
            kop[24] = omschrijving;
            kop[25] = Tekst(rij.value("Dagboektype"));
            kop[32] = QStringLiteral("N");
            bestand.Schrijven(kop.Record(true));
            regelteller = 0;
        }
        ++regelteller;
        const Bedragen b = Regelbedragen(rij);
        Velden regel(aantal);
        regel[1] = QString::number(regelteller);
        regel[2] = vraag.dagboektype;
        regel[3] = dagboek(rij);
        regel[4] = periode;
        regel[5] = jaar;
        regel[6] = Boekstuknummer_Rechts(boekstuknr);
        regel[7] = omschrijving;
        regel[8] = datum;
        const QVariant rekening = rij.value("Grootboekrekening");
        regel[9] = Leeg(rekening) ? QString() : QStringLiteral("     ") + Locale::Nullen(rekening.toLongLong(), 4);
        const QVariant debiteur = rij.value("NummerDeb");
        if (!Leeg(debiteur) && debiteur.toLongLong() > 0)
            regel[10] = Relatienummer(debiteur.toLongLong(), true);
        else if (b.bedrag > 0)
            regel[10] = QStringLiteral("000000");
        const QVariant crediteur = rij.value("NummerCred");
        if (!Leeg(crediteur) && crediteur.toLongLong() > 0)
            regel[11] = Relatienummer(crediteur.toLongLong(), true);
        const QVariant factuurnr = rij.value("Factuurnr");
        if (!Leeg(factuurnr) && factuurnr.toLongLong() != 0)
            regel[12] = Heel(factuurnr);
        const QString bedrag = Bedrag(b.bedrag);
        regel[13] = bedrag.contains(QLatin1Char('-')) ? bedrag : QLatin1Char('+') + bedrag;
        if (server) {
            regel[14] = Tekst(rij.value("Hoofdreknr"));
            regel[27] = Bankrekeningnummer(rij.value("Bankrekeningnr"));
        }
        regel[15] = QStringLiteral("EUR");
        regel[16] = QStringLiteral("1");
        regel[21] = Heel(rij.value("BTWCode"));
        regel[22] = Bedrag(b.btw);
        regel[29] = QStringLiteral("0.00");
        regel[32] = b.bedrag > 0 ? QStringLiteral("Z") : QStringLiteral("Y");
        bestand.Schrijven(regel.Record(true));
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
