/*
 * Implements the frame the journal writers share: the table that picks a writer per target, the
 * selection of tblKop lines in a period, file naming and folder, and the Bestand/Recordbuffer pair
 * that turns records into code-page bytes. The parts chain as follows. Selecteren leaves a query
 * on its first line, and Kopkolommen finds its columns once. Boekstukgrens splits the lines into
 * entries, and a reused Recordbuffer builds each record. Bestand gathers the records into blocks
 * and commits the file only at Sluiten. Amounts go through Bedrag_Tekens, which takes an
 * exact-cents shortcut or else rounds a digit string; Bedrag and Afronden reuse it so that the
 * written text and the value agree.
 */
#include "export/formats/Exportbestand.h"

#include "core/Default.h"
#include "core/Init.h"
#include "core/Teksten.h"
#include "core/Utility.h"
#include "data/Bank.h"
#include "export/formats/Export_AFAS.h"
#include "export/formats/Export_AccountView.h"
#include "export/formats/Export_Exact.h"
#include "export/formats/Export_Overig.h"
#include "platform/Bestandsopslag.h"
#include "platform/Database.h"
#include "platform/Locale.h"
#include "platform/Melding.h"
#include "platform/Tekenset.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlRecord>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace Export {

// The QString is kept beside what(), so melding() gives back the message exactly as it was passed
// in.
ExportFout::ExportFout(const QString& melding, bool map_ontbreekt)
    : std::runtime_error(melding.toStdString()), melding_(melding), map_ontbreekt_(map_ontbreekt)
{
}

Periode Periode_Van(const QString& periodeSoort, int periodeNummer, int jaar)
{
    if (periodeSoort == QLatin1String("1")) {
        // A month ends the day before the next month's first: 2 and 2012 give 2012-02-01 to
        // 2012-02-29.
        const QDate van(jaar, periodeNummer, 1);
        return {van, van.addMonths(1).addDays(-1)};
    }
    if (periodeSoort == QLatin1String("2")) {
        // Quarter n starts in month 3n-2: quarter 3 runs from 1 July to 30 September.
        const QDate van(jaar, 3 * periodeNummer - 2, 1);
        return {van, van.addMonths(3).addDays(-1)};
    }
    // Any other soort, "3" included, gives the whole calendar year.
    return {QDate(jaar, 1, 1), QDate(jaar, 12, 31)};
}

QString Administratie_Code(const QString& naam)
{
    // " De Vries BV " becomes "DeVriesBV" and then "DEVRIE". Only the space character is removed,
    // so a tab would stay.
    QString code = naam.trimmed();
    code.remove(QLatin1Char(' '));
    return code.left(6).toUpper();
}

// ---- the writer table ------------------------------------------------------

Schrijver Schrijver_Van(int exactType, Groep groep)
{
    // Only Verkoop_Inkoop takes the Verkoop writer; Kas_Bank_Giro takes the Kas_Bank_Giro one.
    const bool verkoop = groep == Groep::Verkoop_Inkoop;
    switch (exactType) {
    case 0: return verkoop ? Export_Exact_Verkoop : Export_Exact_Kas_Bank_Giro;
    case 1: return verkoop ? Export_Globe_Verkoop : Export_Globe_Kas_Bank_Giro;
    case 2: return verkoop ? Export_AFAS_Verkoop : Export_AFAS_Kas_Bank_Giro;
    case 3: return verkoop ? Export_AccountView_Verkoop : Export_AccountView_Kas_Bank_Giro;
    case 4: return verkoop ? Export_Excel_Verkoop : Export_Excel_Kas_Bank_Giro;
    case 5: return verkoop ? Export_Server_Verkoop : Export_Server_Kas_Bank_Giro;
    case 6: return verkoop ? Export_SnelStart_Verkoop : Export_SnelStart_Kas_Bank_Giro;
    // Any other target number gives nullptr, which Exporteren turns into "".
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
    // Any other dagboektype leaves tekst empty, and no message is shown.
    if (!tekst.isEmpty())
        Melding::Toon(tekst, Melding::Stijl::Informatie, Melding::Knoppen::OK, Init::Programma_Titel);
}

// ---- the frame ---------------------------------------------------------------

namespace {

bool In_Exportmap()
{
    // Exportmap and Melding_Opgeslagen both test this, so the folder used and the message shown
    // always agree.
    return Init::Server_Installatie && !Init::Exportbestand_Email;
}

}  // namespace

QString Exportmap()
{
    return In_Exportmap() ? Init::Map_Export : Init::Map_Programma;
}

QString Basisnaam(const Exportvraag& vraag)
{
    // Klantnr 12 with "V" and "ABCDEF" gives "000012_V_ABCDEF_", followed by the period text when
    // there is one and always the year text.
    QString naam = Locale::Nullen(Init::Klantnr, 6) + "_" + vraag.dagboektype + "_" + vraag.administratieCode + "_";
    if (!vraag.periodeTekst.isEmpty())
        naam += Locale::Formaat_Tekst(vraag.periodeTekst, QStringLiteral("00"), false);
    naam += Locale::Formaat_Tekst(vraag.jaarTekst, QStringLiteral("00"), false);
    return naam;
}

bool Eigen_Rekeningen(const QString& dagboektype)
{
    return dagboektype == QLatin1String("B") || dagboektype == QLatin1String("G");
}

QSqlQuery Selectie(const Exportvraag& vraag, QLatin1StringView kolommen)
{
    // Own accounts number their statements each from 1: read by date alone,
    // the lines of two accounts' statements of one number and date would
    // mix, and one account's statement would be cut in pieces.
    const QString perRekening = Eigen_Rekeningen(vraag.dagboektype)
                                    ? QStringLiteral("IFNULL(Hoofdreknr, '') COLLATE NOCASE, ")
                                    : QString();
    // The four parameters are bound in order: Klantnr, journal type, then both dates as ISO text,
    // both ends included. KopId breaks ties, so the line order is the same on every run.
    return Init::Database_Administratie.uitvoeren(
        QStringLiteral("SELECT ") + kolommen
            + QStringLiteral(" FROM tblKop WHERE Klantnr = ? AND Dagboektype = ? AND Datum >= ? AND Datum <= ? "
                             "ORDER BY ")
            + perRekening + QStringLiteral("Datum, Boekstuknr, KopId"),
        {Init::Klantnr, vraag.dagboektype, Locale::Iso(vraag.periode.van), Locale::Iso(vraag.periode.tot)});
}

// Decided once from the journal type: only "B" and "G" compare accounts.
Boekstukgrens::Boekstukgrens(const QString& dagboektype) : perRekening_(Eigen_Rekeningen(dagboektype))
{
}

bool Boekstukgrens::Nieuw(const QVariant& boekstuknr, const QVariant& hoofdreknr)
{
    // A line without a number leaves the previous number and account untouched, so the next line
    // is compared with the last numbered one.
    if (Leeg(boekstuknr))
        return false;
    const QString rekening = perRekening_ ? Tekst(hoofdreknr) : QString();
    // vorigBoekstuk_ starts at -1, so the first numbered line starts an entry. Account texts are
    // compared plainly first and folded only when they differ, so "nl01" after "NL01" with the
    // same number stays in the same entry.
    const bool nieuw = boekstuknr.toLongLong() != vorigBoekstuk_ ||
                       (rekening != vorigeRekening_ &&
                        Database::zonderHoofdletters(rekening) != Database::zonderHoofdletters(vorigeRekening_));
    vorigBoekstuk_ = boekstuknr.toLongLong();
    vorigeRekening_ = rekening;
    return nieuw;
}

Kopkolommen::Kopkolommen(const QSqlQuery& query)
{
    // QSqlRecord::indexOf gives -1 for a column missing from the selection, so a narrowed column
    // list leaves its unused numbers at -1.
    const QSqlRecord r = query.record();
    boekstuknr = r.indexOf(QStringLiteral("Boekstuknr"));
    dagboektype = r.indexOf(QStringLiteral("Dagboektype"));
    datum = r.indexOf(QStringLiteral("Datum"));
    ontvangen = r.indexOf(QStringLiteral("BedragInclBTW"));
    betaald = r.indexOf(QStringLiteral("BedragInclBTWUitgave"));
    nummer = r.indexOf(QStringLiteral("Nummer"));
    omschrijving = r.indexOf(QStringLiteral("Omschrijving"));
    grootboekrekening = r.indexOf(QStringLiteral("Grootboekrekening"));
    btwCode = r.indexOf(QStringLiteral("BTWCode"));
    btwBedrag = r.indexOf(QStringLiteral("BTWBedrag"));
    bankrekeningnr = r.indexOf(QStringLiteral("Bankrekeningnr"));
    nummerDeb = r.indexOf(QStringLiteral("NummerDeb"));
    nummerCred = r.indexOf(QStringLiteral("NummerCred"));
    factuurnr = r.indexOf(QStringLiteral("Factuurnr"));
    hoofdreknr = r.indexOf(QStringLiteral("Hoofdreknr"));
}

bool Selecteren(const Exportvraag& vraag, QSqlQuery& query, QLatin1StringView kolommen)
{
    query = Selectie(vraag, kolommen);
    // On success the query stands on its first line, so the caller must read that line before
    // calling next().
    if (query.next())
        return true;
    Melding_Geen_Boekingen(vraag.dagboektype);
    return false;
}

namespace {

// Bytes gathered before they go to the file.
constexpr qsizetype Blok = 256 * 1024;

}  // namespace

// The books in it are the owner's only, also where an earlier export file
// of that name was readable by others.
Bestand::Bestand(const QString& pad)
    : pad_(pad), bestand_(std::make_unique<Bestandsopslag::Opslag>(pad, Bestandsopslag::Rechten::Alleen_Eigenaar))
{
    // Room for a full block plus one more record, so the buffer rarely grows before it is flushed.
    buffer_.reserve(Blok + 4096);
    const QFileInfo info(pad);
    // A missing folder throws with map_ontbreekt set. It is checked before Openen, so this case is
    // told apart from other open failures.
    if (!info.absoluteDir().exists())
        throw ExportFout(QStringLiteral("Het pad kan niet worden gevonden: ") + QDir::toNativeSeparators(info.absolutePath()),
                         true);
    if (!bestand_->Openen())
        throw ExportFout(bestand_->Fout());
}

Bestand::~Bestand() = default;

void Bestand::Schrijven(const QString& record)
{
    // Every record ends with CR LF. The buffer is flushed only once it reaches Blok, so a block
    // holds Blok bytes plus at most the record that crossed it.
    buffer_ += Tekenset::Naar_Windows1252(record);
    buffer_ += "\r\n";
    if (buffer_.size() >= Blok)
        Leegschrijven();
}

void Bestand::Schrijven(const Recordbuffer& record)
{
    // Aanhangen adds the record's bytes, which are already in the code page, and CR LF, so no
    // conversion is needed here.
    record.Aanhangen(buffer_);
    if (buffer_.size() >= Blok)
        Leegschrijven();
}

void Bestand::Toevoegen(const QByteArray& records)
{
    // The buffer is flushed first so the gathered records land after everything written before
    // them. They then go straight to the file without a copy into buffer_.
    Leegschrijven();
    Wegschrijven(records);
}

void Bestand::Leegschrijven()
{
    Wegschrijven(buffer_);
    // resize(0) keeps the capacity, since QByteArray never shrinks on resize, so the next block
    // needs no new allocation.
    buffer_.resize(0);
}

void Bestand::Wegschrijven(const QByteArray& bytes)
{
    // An empty buffer makes no call, so repeated flushes or an empty file write nothing.
    if (!bytes.isEmpty() && !bestand_->Schrijven(bytes))
        throw ExportFout(bestand_->Fout());
}

void Bestand::Sluiten()
{
    // The last partial block goes out before Vastleggen puts the file in place. A failure in
    // either throws, and the name stays as it was.
    Leegschrijven();
    if (!bestand_->Vastleggen())
        throw ExportFout(bestand_->Fout());
}

void Melding_Opgeslagen(const QStringList& bestandsnamen)
{
    if (!In_Exportmap())
        return;
    QStringList alineas;
    for (const QString& naam : bestandsnamen)
        alineas << QStringLiteral("Bestand ") + naam + QStringLiteral(" is opgeslagen in map ") + Init::Map_Export;
    // One paragraph per file, separated by a blank line.
    Melding::Toon(alineas.join(QStringLiteral("\r\n\r\n")), Melding::Stijl::Informatie);
}

Periode_Jaar Verschuiven(const Exportvraag& vraag)
{
    Periode_Jaar uit{vraag.periodeNummer, vraag.jaarTekst};
    const int start = Default::Default_PeriodeStart(vraag.dagboektype);
    // A start of 0 or 1 means no shift.
    if (start <= 1)
        return uit;
    // With start 4, period 6 becomes 3; period 2 becomes -1, which wraps to 11 below.
    uit.periode = vraag.periodeNummer - start + 1;
    if (uit.periode < 1) {
        uit.periode += 12;
        // Wrapping back lowers the year by one ("2012" gives "2011") unless Default_BoekjaarAfw is
        // set. Only then must the year text be a number, or ExportFout is thrown.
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

Regelperiodes::Regelperiodes(const Exportvraag& vraag)
{
    const QString jaar = vraag.jaarTekst.left(4);
    const bool maandOfKwartaal = vraag.periodeSoort == QLatin1String("1") || vraag.periodeSoort == QLatin1String("2");
    const bool verschoven = maandOfKwartaal && Default::Default_PeriodeStart(vraag.dagboektype) > 1;
    // A year export, or a quarter export without a shift, takes its period from each line's month.
    // Slot 0 holds lines without a date: the year with an empty period.
    if (!maandOfKwartaal || (!verschoven && vraag.periodeSoort == QLatin1String("2"))) {
        perMaand_ = true;
        teksten_[0] = {QString(), jaar};
        for (int maand = 1; maand <= 12; ++maand)
            teksten_[maand] = {QString::number(maand), jaar};
    } else if (!verschoven) {
        teksten_[0] = {QString::number(vraag.periodeNummer), jaar};
    } else {
        // A shifted month or quarter export uses one text for every line. Verschuiven may throw
        // here for a year text that is not a number.
        const Periode_Jaar pj = Verschuiven(vraag);
        teksten_[0] = {QString::number(pj.periode), pj.jaar.left(4)};
    }
}

const Periode_Tekst& Regelperiodes::Van(const QDate& datum) const
{
    // An invalid date falls to slot 0, and a valid month indexes 1 to 12. The returned reference
    // lives as long as this Regelperiodes.
    return perMaand_ && datum.isValid() ? teksten_[datum.month()] : teksten_[0];
}

Dagboeknummers::Dagboeknummers(const QString& dagboektype, const QString& voor) : dagboektype_(dagboektype), voor_(voor)
{
}

const QString& Dagboeknummers::Van(const QString& rekening)
{
    auto bekend = nummers_.constFind(rekening);
    // Bank::Dagboeknummer_Bank is called once per distinct account text, matched exactly with
    // case. Its result is kept with voor_ in front.
    if (bekend == nummers_.cend()) {
        QString account = rekening;
        bekend = nummers_.insert(rekening, voor_ + Bank::Dagboeknummer_Bank(dagboektype_, account));
    }
    return *bekend;
}

// ---- value forms ---------------------------------------------------------

namespace {

// The whole number of cents n when the amount is the double nearest to
// n / 100: its 15 significant digits are then exactly those of n / 100
// (a double is off by less than half a unit in the 15th digit), and no
// third decimal rounds. Nearly every stored amount is one.
std::optional<qint64> Centen(double bedrag)
{
    // Written as !(x < 1e12) so that NaN fails too. The bound keeps bedrag * 100 well inside the
    // range where llround and a double's whole numbers are exact.
    if (!(std::fabs(bedrag) < 1e12))
        return std::nullopt;
    // 12.5 gives 1250, and 1250 / 100 equals 12.5, so the cents are exact. 0.1 + 0.2
    // (0.30000000000000004) gives 30, but 0.3 differs from it, so the result is nullopt and the
    // digit path rounds it.
    const qint64 centen = std::llround(bedrag * 100);
    if (double(centen) / 100 != bedrag)
        return std::nullopt;
    return centen;
}

}  // namespace

int Bedrag_Tekens(double bedrag, char* uit)
{
    // The digits as Locale::Formaat takes them: 15 significant ones below
    // 1e15, the shortest exact ones above; then half away from zero at the
    // second decimal. Written out here because the files hold one or two
    // amounts on every record.
    if (const auto centen = Centen(bedrag)) {
        // The magnitude is taken as unsigned so that negating never overflows a signed value.
        const quint64 absoluut = *centen < 0 ? 0 - quint64(*centen) : quint64(*centen);
        char* p = uit;
        if (*centen < 0)
            *p++ = '-';
        // -1250 writes "-", "12", ".", "5", "0", giving "-12.50".
        p = std::to_chars(p, p + 24, absoluut / 100).ptr;
        *p++ = '.';
        *p++ = char('0' + absoluut % 100 / 10);
        *p++ = char('0' + absoluut % 10);
        return int(p - uit);
    }
    // NaN and infinities write nothing, which gives "".
    if (!std::isfinite(bedrag))
        return 0;
    // signbit sees -0.0 as negative, but the minus is dropped below when the result is all zeros.
    const bool negatief = std::signbit(bedrag);
    const double absoluut = std::fabs(bedrag);
    char cijfers[40];
    int n = 0;
    int exponent = 0;
    if (absoluut != 0.0) {
        char tekst[64];
        // 14 digits after the point in scientific form are 15 significant digits. From 1e15 up,
        // the shortest exact form is used.
        const auto r = absoluut < 1e15
                           ? std::to_chars(tekst, tekst + sizeof tekst, absoluut, std::chars_format::scientific, 14)
                           : std::to_chars(tekst, tekst + sizeof tekst, absoluut, std::chars_format::scientific);
        const char* e = tekst;
        while (e < r.ptr && *e != 'e')
            ++e;
        // The mantissa digits go into cijfers without the point. The exponent is read after the
        // 'e', skipping a '+'.
        for (const char* c = tekst; c < e; ++c)
            if (*c != '.')
                cijfers[n++] = *c;
        std::from_chars(e + (e[1] == '+' ? 2 : 1), r.ptr, exponent);
    }
    // Significant digit i stands at place i - voorPunt from the point (the
    // first decimal at place 0); '0' outside the significant digits.
    const int voorPunt = absoluut != 0.0 ? exponent + 1 : 0;
    const auto cijfer = [&](int i) { return i >= 0 && i < n ? cijfers[i] : '0'; };

    // The whole digits and two decimals, then the carry of the third.
    char alles[Bedrag_Ruimte];
    int lengte = 0;
    alles[lengte++] = '0';  // room for a carry into a new digit
    for (int i = 0; i < voorPunt; ++i)
        alles[lengte++] = cijfer(i);
    alles[lengte++] = cijfer(voorPunt);
    alles[lengte++] = cijfer(voorPunt + 1);
    // A third decimal of 5 or more carries left through any nines, rounding half away from zero.
    // 0.995 gives the digits "995" with exponent -1, so alles "099" carries to "100", which is
    // written as "1.00".
    if (cijfer(voorPunt + 2) >= '5') {
        int i = lengte - 1;
        while (alles[i] == '9')
            alles[i--] = '0';
        ++alles[i];
    }
    int begin = 0;
    // Leading zeros are dropped but one whole digit always stays before the two decimals.
    while (begin < lengte - 3 && alles[begin] == '0')
        ++begin;
    bool nul = true;
    // The result is all zeros when everything rounded away: -0.001 writes "0.00" with no minus.
    for (int i = begin; i < lengte; ++i)
        nul = nul && alles[i] == '0';

    char* p = uit;
    if (negatief && !nul)
        *p++ = '-';
    for (int i = begin; i < lengte - 2; ++i)
        *p++ = alles[i];
    *p++ = '.';
    *p++ = alles[lengte - 2];
    *p++ = alles[lengte - 1];
    return int(p - uit);
}

double Afronden(double bedrag)
{
    // Exact cents are returned unchanged, except that zero becomes +0.0, so -0.0 loses its sign.
    if (const auto centen = Centen(bedrag))
        return *centen == 0 ? 0.0 : bedrag;
    if (!std::isfinite(bedrag))
        return bedrag;
    char tekst[Bedrag_Ruimte];
    // Otherwise the value is rounded by way of the text Bedrag_Tekens writes, so the value and the
    // written amount agree. A parse failure falls back to the input.
    const int lengte = Bedrag_Tekens(bedrag, tekst);
    double uit = 0;
    const auto r = std::from_chars(tekst, tekst + lengte, uit);
    if (r.ec != std::errc() || !std::isfinite(uit))
        return bedrag;
    return uit == 0 ? 0.0 : uit;
}

QString Bedrag(double bedrag)
{
    char tekst[Bedrag_Ruimte];
    return QString::fromLatin1(tekst, Bedrag_Tekens(bedrag, tekst));
}

// ---- the record buffer ---------------------------------------------------

Recordbuffer::Recordbuffer(bool gevat, int aantalVelden) : gevat_(gevat), velden_(aantalVelden)
{
    bytes_.reserve(1024);
}

void Recordbuffer::Leegmaken()
{
    bytes_.clear();
    aantal_ = 0;
}

void Recordbuffer::Overslaan(int tot)
{
    // Each skipped field is its separator and, quoted, its two quotes.
    static constexpr char gevat[] = ",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"";
    static constexpr char los[] = ",,,,,,,,,,,,,,,,";
    const char* const leeg = gevat_ ? gevat : los;
    const int stap = gevat_ ? 3 : 1;
    // The first field has no separator: quoted it gets only "" (the table read from after its
    // comma), unquoted nothing.
    if (aantal_ == 0 && tot > 0) {
        bytes_.append(leeg + 1, size_t(stap - 1));
        ++aantal_;
    }
    // The remaining fields are added at most 16 at a time, the length of the tables. Quoted, with
    // an empty record and tot 3, this gives "" then ,"","" for "","","".
    while (aantal_ < tot) {
        const int n = std::min(tot - aantal_, 16);
        bytes_.append(leeg, size_t(n * stap));
        aantal_ += n;
    }
}

void Recordbuffer::Openen(int nummer)
{
    // Field numbers must rise; Q_ASSERT checks this only in debug builds.
    Q_ASSERT(nummer > aantal_);
    Overslaan(nummer - 1);
    // A comma goes between fields, none before the first.
    if (aantal_ > 0)
        bytes_ += ',';
    if (gevat_)
        bytes_ += '"';
    aantal_ = nummer;
}

void Recordbuffer::Sluiten()
{
    if (gevat_)
        bytes_ += '"';
}

void Recordbuffer::Leeg(int nummer)
{
    Openen(nummer);
    Sluiten();
}

void Recordbuffer::Afmaken()
{
    // Fills empty fields up to velden_. With velden_ 0, or with that many fields already written,
    // it adds nothing.
    Overslaan(velden_);
}

void Recordbuffer::Aanhangen(QByteArray& records) const
{
    records += Bytes();
    records += "\r\n";
}

void Recordbuffer::Tekst(int nummer, QStringView tekst)
{
    Openen(nummer);
    const size_t begin = bytes_.size();
    // One byte per UTF-16 unit is the most this field can need, since each kept character becomes
    // one byte and a dropped one none. The string is shrunk to the real length afterwards.
    bytes_.resize(begin + size_t(tekst.size()));
    char* const veld = bytes_.data() + begin;
    char* p = veld;
    for (const QChar c : tekst) {
        const std::optional<char16_t> teken = Utility::Exportveld_Teken(c.unicode());
        // A character Exportveld_Teken gives no replacement for is left out of the field.
        if (!teken)
            continue;
        const char16_t u = *teken;
        // The code page equals Latin-1 outside 0x80 to 0x9F.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
            *p++ = static_cast<char>(u);
        else
            *p++ = Tekenset::Naar_Windows1252(QString(QChar(u))).at(0);
    }
    bytes_.resize(begin + size_t(p - veld));
    Sluiten();
}

void Recordbuffer::Latin1(int nummer, QLatin1StringView tekst)
{
    Openen(nummer);
    // The bytes are copied as given, without going through Exportveld_Teken.
    bytes_.append(tekst.data(), size_t(tekst.size()));
    Sluiten();
}

void Recordbuffer::Bedrag(int nummer, double bedrag)
{
    Openen(nummer);
    char tekst[Bedrag_Ruimte];
    bytes_.append(tekst, size_t(Bedrag_Tekens(bedrag, tekst)));
    Sluiten();
}

void Recordbuffer::Heel(int nummer, qint64 getal)
{
    Openen(nummer);
    char tekst[24];
    // 24 bytes hold the 20 characters of any qint64.
    const auto r = std::to_chars(tekst, tekst + sizeof tekst, getal);
    bytes_.append(tekst, size_t(r.ptr - tekst));
    Sluiten();
}

void Recordbuffer::Nullen(int nummer, qint64 getal, int breedte, QLatin1StringView voor)
{
    Openen(nummer);
    bytes_.append(voor.data(), size_t(voor.size()));
    Cijfers(getal, breedte);
    Sluiten();
}

void Recordbuffer::Heel(int nummer, const QVariant& waarde)
{
    // An empty column opens no field at all. It stays empty through the skip before a later field
    // or through Afmaken.
    if (!Export::Leeg(waarde))
        Heel(nummer, waarde.toLongLong());
}

void Recordbuffer::Nullen(int nummer, const QVariant& waarde, int breedte, QLatin1StringView voor)
{
    if (!Export::Leeg(waarde))
        Nullen(nummer, waarde.toLongLong(), breedte, voor);
}

void Recordbuffer::Cijfers(qint64 getal, int breedte)
{
    const quint64 absoluut = getal < 0 ? 0 - static_cast<quint64>(getal) : static_cast<quint64>(getal);
    char tekst[24];
    const auto r = std::to_chars(tekst, tekst + sizeof tekst, absoluut);
    const int lengte = int(r.ptr - tekst);
    // The minus comes before the padding: -5 with width 3 gives "-005". The width counts digits
    // only.
    if (getal < 0)
        bytes_ += '-';
    for (int i = lengte; i < breedte; ++i)
        bytes_ += '0';
    bytes_.append(tekst, size_t(lengte));
}

void Recordbuffer::Datum(int nummer, const QDate& datum, char scheiding)
{
    Openen(nummer);
    if (datum.isValid()) {
        int jaar = 0, maand = 0, dag = 0;
        datum.getDate(&jaar, &maand, &dag);
        // 5 March 2012 with '-' gives "05-03-2012", and without a separator "05032012".
        Cijfers(dag, 2);
        if (scheiding)
            bytes_ += scheiding;
        Cijfers(maand, 2);
        if (scheiding)
            bytes_ += scheiding;
        Cijfers(jaar, 4);
    }
    Sluiten();
}

bool Leeg(const QVariant& waarde)
{
    // Only null or an empty QString counts as empty; a 0 or a value of another type does not.
    return waarde.isNull() || (waarde.typeId() == QMetaType::QString && waarde.toString().isEmpty());
}

double Getal(const QVariant& waarde)
{
    return Leeg(waarde) ? 0.0 : waarde.toDouble();
}

qint64 Relatiegetal(qint64 nummer, bool exact)
{
    // For Exact, 42 gives 10042; 10000 and above stay as they are.
    return exact && nummer < 10000 ? nummer + 10000 : nummer;
}

QString Relatienummer(qint64 nummer, bool exact)
{
    return Locale::Nullen(Relatiegetal(nummer, exact), 5);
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

}  // namespace Export
