#include "export/formats/Export_AFAS.h"

#include "export/formats/Boekstuktotalen.h"

#include "core/Default.h"
#include "core/Init.h"
#include "core/Utility.h"
#include "data/Bank.h"
#include "platform/Locale.h"

#include <QFileInfo>
#include <QHash>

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

QString Boekstuknummer(const QString& dagboektype, const QVariant& boekstuknr)
{
    if (Leeg(boekstuknr))
        return QString();
    return (Accountant() ? dagboektype : QString()) + QString::number(boekstuknr.toLongLong());
}

QString BTW_Code_Twee_Cijfers(const QVariant& code)
{
    return (QStringLiteral("00") + (Leeg(code) ? QString() : QString::number(code.toLongLong()))).right(2);
}

QString Rekening(const QVariant& nummer, int breedte)
{
    return Leeg(nummer) ? QString() : Locale::Nullen(nummer.toLongLong(), breedte);
}

const QString Kolommen_Verkoop = QStringLiteral(
    "Regelnummer,Rekeningkenmerk,Dagboekcode,Periode,Boekjaar,Boekstuknummer,Omschrijving,Datum,Rekeningnummer,"
    "Factuurnummer,Bedrag,BTW_Code,BTW_Bedrag,Vervaldatum");
const QString Kolommen_Kas_Bank_Giro = QStringLiteral(
    "Regelnummer,Rekeningkenmerk,Dagboekcode,Periode,Boekjaar,Boekstuknummer,Omschrijving,Datum,Rekeningnummer,"
    "Factuurnummer,Bedrag,BTW_Code,BTW_Bedrag");

}  // namespace

QString Export_AFAS_Verkoop(const Exportvraag& vraag)
{
    QSqlQuery rij;
    if (!Selecteren(vraag, rij))
        return QString();
    const QString pad = Exportmap() + Basisnaam(vraag) + QStringLiteral(".csv");
    Bestand bestand(pad);
    bestand.Schrijven(Kolommen_Verkoop);

    const bool verkoop = vraag.dagboektype == QLatin1String("V");
    const QString code = Dagboekcode(vraag.dagboektype, QString());
    const Boekstuktotalen totalen(vraag);
    qint64 vorigBoekstuk = -1;
    int regelteller = 0;
    do {
        const QVariant boekstuknr = rij.value("Boekstuknr");
        const QDate datum = Datum_Van(rij.value("Datum"));
        const Periode_Tekst pj = Periode_Van_Regel(vraag, datum);
        const QString nummer = Boekstuknummer(vraag.dagboektype, boekstuknr);
        const QString omschrijving = Utility::Tekst_Export_80(Tekst(rij.value("Omschrijving")));
        const QString datumTekst = Locale::Datum_Formaat(datum, QStringLiteral("dd-mm-yyyy"));
        if (!Leeg(boekstuknr) && boekstuknr.toLongLong() != vorigBoekstuk) {
            const double totaal = totalen.Totaal(boekstuknr.toInt(), datum.year());
            bestand.Schrijven(Record({QStringLiteral("0"), verkoop ? QStringLiteral("D") : QStringLiteral("C"), code,
                                      pj.periode, pj.jaar, nummer, omschrijving, datumTekst,
                                      Rekening(rij.value("Nummer"), 5), nummer, Bedrag(verkoop ? totaal : -totaal),
                                      QString(), QStringLiteral("0.00"),
                                      Locale::Datum_Formaat(datum.addDays(30), QStringLiteral("dd-mm-yyyy"))},
                                     true));
            vorigBoekstuk = boekstuknr.toLongLong();
            regelteller = 0;
        }
        ++regelteller;
        const QVariant inclBtw = rij.value("BedragInclBTW");
        const double btw = Getal(rij.value("BTWBedrag"));
        double bedrag = 0;
        double btwBedrag = 0;
        if (!Leeg(inclBtw)) {
            bedrag = verkoop ? btw - inclBtw.toDouble() : inclBtw.toDouble() - btw;
            if (inclBtw.toDouble() != 0)
                btwBedrag = verkoop ? -btw : btw;
        }
        const QVariant btwCode = rij.value("BTWCode");
        QString code12;
        if (Dagboekcodes())
            code12 = BTW_Code_Twee_Cijfers(btwCode);
        else if (!Leeg(btwCode) && btwCode.toLongLong() != 0)
            code12 = Heel(btwCode);
        bestand.Schrijven(Record({QString::number(regelteller), QStringLiteral("G"), code, pj.periode, pj.jaar, nummer,
                                  omschrijving, datumTekst, Rekening(rij.value("Grootboekrekening"), 4), nummer,
                                  Bedrag(bedrag), code12, Bedrag(btwBedrag), QString()},
                                 true));
    } while (rij.next());

    bestand.Sluiten();
    Melding_Opgeslagen({QFileInfo(pad).fileName()});
    return pad;
}

QString Export_AFAS_Kas_Bank_Giro(const Exportvraag& vraag)
{
    const bool kas = vraag.dagboektype == QLatin1String("K");
    const QString van = Locale::Iso(vraag.periode.van);
    const QString tot = Locale::Iso(vraag.periode.tot);

    // The own accounts of the period; the cash journal is written once.
    QStringList passen;
    if (kas) {
        if (Init::Database_Administratie.heeftRij(
                QStringLiteral("SELECT 1 FROM tblKop WHERE Klantnr = ? AND Dagboektype = ? AND Datum >= ? AND Datum <= ?"),
                {Init::Klantnr, vraag.dagboektype, van, tot}))
            passen << QString();
    } else {
        QSqlQuery lijst = Init::Database_Administratie.uitvoeren(
            QStringLiteral("SELECT DISTINCT IFNULL(Hoofdreknr, '') AS Rekening FROM tblKop WHERE Klantnr = ? AND "
                           "Dagboektype = ? AND Datum >= ? AND Datum <= ? ORDER BY Rekening"),
            {Init::Klantnr, vraag.dagboektype, van, tot});
        while (lijst.next())
            passen << lijst.value(0).toString();
    }
    if (passen.isEmpty()) {
        Melding_Geen_Boekingen(vraag.dagboektype);
        return QString();
    }

    const QString pad = Exportmap() + Basisnaam(vraag) + QStringLiteral(".csv");
    std::unique_ptr<Bestand> bestand;
    const Boekstuktotalen totalen(vraag, !kas);
    // The journal code and counter account of each own account, looked up
    // once per export.
    QHash<QString, QString> codes;
    QHash<QString, QString> tegenrekeningen;
    for (const QString& rekening : passen) {
        QSqlQuery rij = kas ? Selectie(vraag)
                            : Init::Database_Administratie.uitvoeren(
                                  QStringLiteral("SELECT * FROM tblKop WHERE Klantnr = ? AND Dagboektype = ? AND "
                                                 "IFNULL(Hoofdreknr, '') = ? AND Datum >= ? AND Datum <= ? "
                                                 "ORDER BY Datum, Boekstuknr, KopId"),
                                  {Init::Klantnr, vraag.dagboektype, rekening, van, tot});
        qint64 vorigBoekstuk = -1;
        int regelteller = 0;
        while (rij.next()) {
            if (!bestand) {
                bestand = std::make_unique<Bestand>(pad);
                bestand->Schrijven(Kolommen_Kas_Bank_Giro);
            }
            const QVariant boekstuknr = rij.value("Boekstuknr");
            const QString hoofdreknr = kas ? QString() : Tekst(rij.value("Hoofdreknr"));
            QDate datum = Datum_Van(rij.value("Datum"));
            // A cash entry carries the date of its first line of the year.
            if (kas && !Leeg(boekstuknr) && datum.isValid())
                datum = totalen.Eerste_Datum(boekstuknr.toInt(), datum.year());
            const Periode_Tekst pj = Periode_Van_Regel(vraag, datum);
            auto bekend = codes.constFind(hoofdreknr);
            if (bekend == codes.cend())
                bekend = codes.insert(hoofdreknr, Dagboekcode(vraag.dagboektype, hoofdreknr));
            const QString code = *bekend;
            const QString nummer = Boekstuknummer(vraag.dagboektype, boekstuknr);
            const QString omschrijving = Utility::Tekst_Export_80(Tekst(rij.value("Omschrijving")));
            const QString datumTekst = Locale::Datum_Formaat(datum, QStringLiteral("dd-mm-yyyy"));

            if (!Leeg(boekstuknr) && boekstuknr.toLongLong() != vorigBoekstuk) {
                const int jaar = Datum_Van(rij.value("Datum")).year();
                double totaal;
                if (kas)
                    totaal = totalen.Totaal(boekstuknr.toInt(), jaar);
                else
                    totaal = totalen.Totaal_Rekening(boekstuknr.toInt(), jaar, rekening);
                QString eigenRekening;
                if (!kas && Dagboekcodes()) {
                    eigenRekening = QStringLiteral("1050");
                } else {
                    auto tegen = tegenrekeningen.constFind(hoofdreknr);
                    if (tegen == tegenrekeningen.cend()) {
                        QString account = hoofdreknr;
                        tegen = tegenrekeningen.insert(
                            hoofdreknr, Locale::Nullen(Bank::Tegenrekening_Dagboek(vraag.dagboektype, account), 4));
                    }
                    eigenRekening = *tegen;
                }
                bestand->Schrijven(Record({QStringLiteral("0"), QStringLiteral("G"), code, pj.periode, pj.jaar, nummer,
                                           omschrijving, datumTekst, eigenRekening, QString(), Bedrag(totaal),
                                           QString(), QStringLiteral("0.00")},
                                          true));
                vorigBoekstuk = boekstuknr.toLongLong();
                regelteller = 0;
            }
            ++regelteller;

            QString kenmerk = QStringLiteral("G");
            QString relatie;
            const qint64 debiteur = qint64(Getal(rij.value("NummerDeb")));
            const qint64 crediteur = qint64(Getal(rij.value("NummerCred")));
            if (debiteur != 0) {
                kenmerk = QStringLiteral("D");
                relatie = Locale::Nullen(debiteur, 5);
            } else if (crediteur != 0) {
                kenmerk = QStringLiteral("C");
                relatie = Locale::Nullen(crediteur, 5);
            } else {
                relatie = Rekening(rij.value("Grootboekrekening"), 4);
            }
            QString factuur;
            const QVariant factuurnr = rij.value("Factuurnr");
            if (!Leeg(factuurnr)) {
                const qint64 s = factuurnr.toLongLong();
                factuur = QString::number(s);
                if (Accountant() && kenmerk != QLatin1String("G"))
                    factuur = s == 0 ? QString() : (kenmerk == QLatin1String("D") ? QStringLiteral("V") : QStringLiteral("I")) + factuur;
            }
            const double x = Getal(rij.value("BedragInclBTWUitgave")) - Getal(rij.value("BedragInclBTW"));
            const double btw = Getal(rij.value("BTWBedrag"));
            const QVariant btwCode = rij.value("BTWCode");
            QString code12;
            if (!Leeg(btwCode) && btwCode.toLongLong() == 0)
                code12 = QString();
            else if (Dagboekcodes())
                code12 = BTW_Code_Twee_Cijfers(btwCode);
            else
                code12 = Heel(btwCode);
            bestand->Schrijven(Record({QString::number(regelteller), kenmerk, code, pj.periode, pj.jaar, nummer,
                                       omschrijving, datumTekst, relatie, factuur,
                                       Bedrag(x >= 0 ? x - btw : x + btw), code12, Bedrag(x >= 0 ? btw : -btw)},
                                      true));
        }
        if (kas)
            break;
    }
    if (!bestand)
        return QString();
    bestand->Sluiten();
    Melding_Opgeslagen({QFileInfo(pad).fileName()});
    return pad;
}

}  // namespace Export
