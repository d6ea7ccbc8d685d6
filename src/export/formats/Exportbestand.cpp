#include "export/formats/Exportbestand.h"

#include "core/Default.h"
#include "core/Init.h"
#include "core/Teksten.h"
#include "export/formats/Export_AFAS.h"
#include "export/formats/Export_AccountView.h"
#include "export/formats/Export_Exact.h"
#include "export/formats/Export_Overig.h"
#include "platform/Locale.h"
#include "platform/Melding.h"
#include "platform/Tekenset.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace Export {

ExportFout::ExportFout(const QString& melding, bool map_ontbreekt)
    : std::runtime_error(melding.toStdString()), melding_(melding), map_ontbreekt_(map_ontbreekt)
{
}

Periode Periode_Van(const QString& periodeSoort, int periodeNummer, int jaar)
{
    if (periodeSoort == QLatin1String("1")) {
        const QDate van(jaar, periodeNummer, 1);
        return {van, van.addMonths(1).addDays(-1)};
    }
    if (periodeSoort == QLatin1String("2")) {
        const QDate van(jaar, 3 * periodeNummer - 2, 1);
        return {van, van.addMonths(3).addDays(-1)};
    }
    return {QDate(jaar, 1, 1), QDate(jaar, 12, 31)};
}

QString Administratie_Code(const QString& naam)
{
    QString code = naam.trimmed();
    code.remove(QLatin1Char(' '));
    return code.left(6).toUpper();
}

// ---- the writer table ------------------------------------------------------

Schrijver Schrijver_Van(int exactType, Groep groep)
{
    const bool verkoop = groep == Groep::Verkoop_Inkoop;
    switch (exactType) {
    case 0: return verkoop ? Export_Exact_Verkoop : Export_Exact_Kas_Bank_Giro;
    case 1: return verkoop ? Export_Globe_Verkoop : Export_Globe_Kas_Bank_Giro;
    case 2: return verkoop ? Export_AFAS_Verkoop : Export_AFAS_Kas_Bank_Giro;
    case 3: return verkoop ? Export_AccountView_Verkoop : Export_AccountView_Kas_Bank_Giro;
    case 4: return verkoop ? Export_Excel_Verkoop : Export_Excel_Kas_Bank_Giro;
    case 5: return verkoop ? Export_Server_Verkoop : Export_Server_Kas_Bank_Giro;
    case 6: return verkoop ? Export_SnelStart_Verkoop : Export_SnelStart_Kas_Bank_Giro;
    default: return nullptr;
    }
}

QString Exporteren(int exactType, Groep groep, const Exportvraag& vraag)
{
    const Schrijver schrijver = Schrijver_Van(exactType, groep);
    return schrijver ? schrijver(vraag) : QString();
}

void Melding_Geen_Boekingen(const QString& dagboektype)
{
    using namespace Teksten;
    QString tekst;
    if (dagboektype == QLatin1String("V"))
        tekst = "Er zijn geen " + Tekst_Verkoopfacturen + " voor het " + Tekst_Verkoopboek + " aanwezig in de opgegeven "
                + Tekst_Periode + ".";
    else if (dagboektype == QLatin1String("I"))
        tekst = "Er zijn geen " + Tekst_Inkoopfacturen + " voor het " + Tekst_Inkoopboek + " aanwezig in de opgegeven "
                + Tekst_Periode + ".";
    else if (dagboektype == QLatin1String("K"))
        tekst = "Er zijn geen " + Tekst_Kasboek_Boekstuknummers + " voor het " + Tekst_Kasboek
                + " aanwezig in de opgegeven " + Tekst_Periode + ".";
    else if (dagboektype == QLatin1String("B"))
        tekst = QStringLiteral("Er zijn geen Bankafschriftnummers voor het Bankboek aanwezig in de opgegeven periode.");
    else if (dagboektype == QLatin1String("G"))
        tekst = QStringLiteral("Er zijn geen Afschriftnummers voor het Giroboek aanwezig in de opgegeven periode.");
    if (!tekst.isEmpty())
        Melding::Toon(tekst, Melding::Stijl::Informatie, Melding::Knoppen::OK, Init::Programma_Titel);
}

// ---- the frame ---------------------------------------------------------------

namespace {

bool In_Exportmap()
{
    return Init::Server_Installatie && !Init::Exportbestand_Email;
}

}  // namespace

QString Exportmap()
{
    return In_Exportmap() ? Init::Map_Export : Init::Map_Programma;
}

QString Basisnaam(const Exportvraag& vraag)
{
    QString naam = Locale::Nullen(Init::Klantnr, 6) + "_" + vraag.dagboektype + "_" + vraag.administratieCode + "_";
    if (!vraag.periodeTekst.isEmpty())
        naam += Locale::Formaat_Tekst(vraag.periodeTekst, QStringLiteral("00"), false);
    naam += Locale::Formaat_Tekst(vraag.jaarTekst, QStringLiteral("00"), false);
    return naam;
}

QSqlQuery Selectie(const Exportvraag& vraag)
{
    return Init::Database_Administratie.uitvoeren(
        QStringLiteral("SELECT * FROM tblKop WHERE Klantnr = ? AND Dagboektype = ? AND Datum >= ? AND Datum <= ? "
                       "ORDER BY Datum, Boekstuknr, KopId"),
        {Init::Klantnr, vraag.dagboektype, Locale::Iso(vraag.periode.van), Locale::Iso(vraag.periode.tot)});
}

bool Selecteren(const Exportvraag& vraag, QSqlQuery& query)
{
    query = Selectie(vraag);
    if (query.next())
        return true;
    Melding_Geen_Boekingen(vraag.dagboektype);
    return false;
}

Bestand::Bestand(const QString& pad) : pad_(pad), bestand_(std::make_unique<QSaveFile>(pad))
{
    const QFileInfo info(pad);
    if (!info.absoluteDir().exists())
        throw ExportFout(QStringLiteral("Het pad kan niet worden gevonden: ") + QDir::toNativeSeparators(info.absolutePath()),
                         true);
    if (!bestand_->open(QIODevice::WriteOnly))
        throw ExportFout(QStringLiteral("Het bestand ") + QDir::toNativeSeparators(pad)
                         + QStringLiteral(" kan niet worden aangemaakt: ") + bestand_->errorString());
}

Bestand::~Bestand() = default;

void Bestand::Schrijven(const QString& record)
{
    const QByteArray regel = Tekenset::Naar_Windows1252(record) + "\r\n";
    if (bestand_->write(regel) != regel.size())
        throw ExportFout(QStringLiteral("Het bestand ") + QDir::toNativeSeparators(pad_)
                         + QStringLiteral(" kan niet worden geschreven: ") + bestand_->errorString());
}

void Bestand::Sluiten()
{
    if (!bestand_->commit())
        throw ExportFout(QStringLiteral("Het bestand ") + QDir::toNativeSeparators(pad_)
                         + QStringLiteral(" kan niet worden opgeslagen: ") + bestand_->errorString());
}

void Melding_Opgeslagen(const QStringList& bestandsnamen)
{
    if (!In_Exportmap())
        return;
    QStringList alineas;
    for (const QString& naam : bestandsnamen)
        alineas << QStringLiteral("Bestand ") + naam + QStringLiteral(" is opgeslagen in map ") + Init::Map_Export;
    Melding::Toon(alineas.join(QStringLiteral("\r\n\r\n")), Melding::Stijl::Informatie);
}

Periode_Jaar Verschuiven(const Exportvraag& vraag)
{
    Periode_Jaar uit{vraag.periodeNummer, vraag.jaarTekst};
    const int start = Default::Default_PeriodeStart(vraag.dagboektype);
    if (start <= 1)
        return uit;
    uit.periode = vraag.periodeNummer - start + 1;
    if (uit.periode < 1) {
        uit.periode += 12;
        if (!Default::Default_BoekjaarAfw(vraag.dagboektype)) {
            bool goed = false;
            const int jaar = vraag.jaarTekst.trimmed().toInt(&goed);
            if (!goed)
                throw ExportFout(QStringLiteral("Het jaar ") + vraag.jaarTekst + QStringLiteral(" is geen getal."));
            uit.jaar = QString::number(jaar - 1);
        }
    }
    return uit;
}

Periode_Tekst Periode_Van_Regel(const Exportvraag& vraag, const QDate& datum)
{
    const QString maand = datum.isValid() ? QString::number(datum.month()) : QString();
    if (vraag.periodeSoort != QLatin1String("1") && vraag.periodeSoort != QLatin1String("2"))
        return {maand, vraag.jaarTekst.left(4)};
    if (Default::Default_PeriodeStart(vraag.dagboektype) <= 1) {
        if (vraag.periodeSoort == QLatin1String("1"))
            return {QString::number(vraag.periodeNummer), vraag.jaarTekst.left(4)};
        return {maand, vraag.jaarTekst.left(4)};
    }
    const Periode_Jaar pj = Verschuiven(vraag);
    return {QString::number(pj.periode), pj.jaar.left(4)};
}

// ---- value forms ---------------------------------------------------------

QString Bedrag(double bedrag)
{
    return Locale::Formaat(bedrag, QStringLiteral("#0.00"), false).replace(QLatin1Char(','), QLatin1Char('.')).trimmed();
}

bool Leeg(const QVariant& waarde)
{
    return waarde.isNull() || (waarde.typeId() == QMetaType::QString && waarde.toString().isEmpty());
}

double Getal(const QVariant& waarde)
{
    return Leeg(waarde) ? 0.0 : waarde.toDouble();
}

QString Relatienummer(qint64 nummer, bool exact)
{
    if (exact && nummer < 10000)
        nummer += 10000;
    return Locale::Nullen(nummer, 5);
}

QString Tekst(const QVariant& waarde)
{
    return Leeg(waarde) ? QString() : waarde.toString();
}

QString Heel(const QVariant& waarde)
{
    return Leeg(waarde) ? QString() : QString::number(waarde.toLongLong());
}

QDate Datum_Van(const QVariant& waarde)
{
    return Leeg(waarde) ? QDate() : Locale::Van_Iso(waarde.toString());
}

QString Datum(const QVariant& waarde, const QString& opmaak)
{
    return Locale::Datum_Formaat(Datum_Van(waarde), opmaak);
}

QString Record(const QStringList& velden, bool gevat)
{
    if (!gevat)
        return velden.join(QLatin1Char(','));
    return QLatin1Char('"') + velden.join(QStringLiteral("\",\"")) + QLatin1Char('"');
}

}  // namespace Export
