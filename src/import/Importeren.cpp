#include "import/Importeren.h"

#include "core/Grootboek.h"
#include "core/Init.h"
#include "data/Bank.h"
#include "data/Import_Bestand.h"
#include "data/Journaal.h"
#include "import/Boeking.h"
#include "import/Giro.h"
#include "import/Mt940.h"
#include "import/Regellezers.h"
#include "platform/Database.h"
#include "platform/Formulier.h"
#include "platform/Locale.h"
#include "platform/LopendWerk.h"
#include "platform/Melding.h"
#include "platform/Opdrachtenregister.h"
#include "platform/Vensters.h"
#include "shell/Opdrachten.h"
#include "shell/frmBankStatus.h"

#include <QElapsedTimer>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Import {

namespace {

QString inlezen(const char* bank)
{
    return QStringLiteral("Inlezen %1 - Mutaties").arg(QLatin1String(bank));
}

QString importeren(const char* bank)
{
    return QStringLiteral("Importeren %1 - Mutaties").arg(QLatin1String(bank));
}

QString geen(const char* bank)
{
    return QStringLiteral("In te lezen bestand bevat geen %1 - Mutaties").arg(QLatin1String(bank));
}

// Repaints the progress window now and then: often enough to watch, not so
// often that the window slows the import down.
class Voortgang {
public:
    Voortgang() { klok_.start(); }
    void Bij(qint64 gelezen, qint64 niet)
    {
        if (klok_.elapsed() < 100)
            return;
        frmBankStatus::Bijwerken(gelezen, niet);
        klok_.restart();
    }

private:
    QElapsedTimer klok_;
};

// While it lives, SQLite's page cache may grow to hold what writing `rijen`
// journal lines touches: half a kB a line. A large import adds to every
// index of the journal all over; in a smaller cache SQLite writes pages
// out halfway and reads them back, and the time per line grows with the
// file (a million lines took 1.7 times as long a line as 100,000). The
// cache grows only with the pages written, after the file's text and its
// lines are gone; it is set back afterwards, which frees what it took.
class Ruime_Cache {
public:
    explicit Ruime_Cache(std::size_t rijen)
    {
        Database& db = Init::Database_Administratie;
        const qint64 kB = qint64(rijen / 2);
        const qint64 nu = db.waarde(QStringLiteral("PRAGMA cache_size")).toLongLong();
        // Negative: a size in kB. A PRAGMA takes no bound value; this one
        // is a number of the program's own.
        if (nu < 0 && kB > -nu) {
            db.uitvoeren(QStringLiteral("PRAGMA cache_size = %1").arg(-kB));
            terug_ = nu;
        }
    }
    ~Ruime_Cache()
    {
        if (!terug_)
            return;
        try {
            Init::Database_Administratie.uitvoeren(QStringLiteral("PRAGMA cache_size = %1").arg(*terug_));
        } catch (const DatabaseFout&) {
            // Only the cache stays larger until the file is closed.
        }
    }
    Ruime_Cache(const Ruime_Cache&) = delete;
    Ruime_Cache& operator=(const Ruime_Cache&) = delete;

private:
    std::optional<qint64> terug_;
};

qint64 vragen(const QString& vraag, qint64 voorstel, const QString& titel = QStringLiteral("Importeren Bankboek"))
{
    while (true) {
        const QString antwoord = Melding::Invoer(vraag, titel, QString::number(voorstel));
        if (const std::optional<double> getal = Locale::Getal_Lezen(antwoord))
            return std::llround(*getal) + 1;
    }
}

// The number of the account's first line in the journal in this order
// (the newest by date unless told otherwise); invalid when it has none.
QVariant laatsteNummer(const QString& dagboektype, const QString& hoofdreknr,
                       QLatin1String volgorde = QLatin1String("Datum DESC, KopId DESC"))
{
    return Init::Database_Administratie.waarde(
        QStringLiteral("SELECT Boekstuknr FROM tblKop WHERE Klantnr = ? AND Dagboektype = ? AND Hoofdreknr = ? "
                       "ORDER BY %1 LIMIT 1")
            .arg(volgorde),
        {Init::Klantnr, dagboektype, hoofdreknr});
}

// The number of the account's newest bank line, 0 when it has none.
qint64 laatsteBoekstuknummer(const QString& hoofdreknr)
{
    return laatsteNummer(QStringLiteral("B"), hoofdreknr).toLongLong();
}

bool heeftOngenummerd(const QString& sql, const QVariantList& waarden)
{
    return Init::Database_Administratie.heeftRij(sql, waarden);
}

// Gives the rows numbers from `nummer` on, one number per date, in the
// order of date and then of writing (the order the numbering after the
// import follows: the new lines get rising KopIds in that order). False,
// and nothing given, when a number would not fit.
bool nummersGeven(std::deque<Boeken::Bewaard>& rijen, const std::vector<std::size_t>& volgorde, qint64 nummer)
{
    // The dates as they are stored sort as the days do (four-digit years);
    // an empty date first.
    const auto datum = [&](std::size_t i) {
        const QDate& d = rijen[i].rij.datum;
        return d.isValid() ? d.toJulianDay() : std::numeric_limits<qint64>::min();
    };
    std::vector<std::pair<qint64, std::size_t>> opDatum;
    opDatum.reserve(volgorde.size());
    for (const std::size_t i : volgorde)
        opDatum.emplace_back(datum(i), i);
    std::stable_sort(opDatum.begin(), opDatum.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    qint64 laatste = nummer;
    for (std::size_t k = 1; k < opDatum.size(); ++k)
        laatste += opDatum[k].first != opDatum[k - 1].first ? 1 : 0;
    if (nummer < 1 || laatste > std::numeric_limits<int>::max())
        return false;
    for (std::size_t k = 0; k < opDatum.size(); ++k) {
        if (k > 0 && opDatum[k].first != opDatum[k - 1].first)
            ++nummer;
        rijen[opDatum[k].second].rij.boekstuknr = nummer;
    }
    return true;
}

// The statement numbers that the numbering after the writing would give
// the new rows, given to them before they are written: numbering them
// afterwards costs an update of every new line, as much again as writing
// it. Only where the journal holds no unnumbered line that the new ones
// would be numbered together with; there the rows stay unnumbered and the
// numbering after the writing does it all, as it always has.
void Vooraf_Nummeren(std::deque<Boeken::Bewaard>& rijen, Nummering nummering, qint64 startnummer,
                     const QString& dagboektype)
{
    // As stored: the number as a 32-bit integer.
    const auto ongenummerd = [&](std::size_t i) { return int(rijen[i].rij.boekstuknr) == 0; };
    if (nummering == Nummering::Bank && dagboektype == QLatin1String("B")) {
        // Per own account, as SQLite groups them (NOCASE); a stored text
        // is never NULL.
        QHash<QString, std::vector<std::size_t>> perRekening;
        QHash<QString, QString> rekeningVan;
        for (std::size_t i = 0; i < rijen.size(); ++i) {
            const QString& rekening = rijen[i].rij.hoofdreknr;
            const QString sleutel = Database::zonderHoofdletters(rekening);
            perRekening[sleutel].push_back(i);
            rekeningVan.insert(sleutel, rekening.isNull() ? QStringLiteral("") : rekening);
        }
        for (auto it = perRekening.cbegin(); it != perRekening.cend(); ++it) {
            const std::vector<std::size_t>& volgorde = it.value();
            const QString rekening = rekeningVan.value(it.key());
            if (!std::all_of(volgorde.cbegin(), volgorde.cend(), ongenummerd) ||
                heeftOngenummerd(QStringLiteral("SELECT 1 FROM tblKop WHERE Klantnr = ? AND Dagboektype = 'B' AND "
                                                "Hoofdreknr = ? AND Boekstuknr = 0 LIMIT 1"),
                                 {Init::Klantnr, rekening}))
                continue;
            nummersGeven(rijen, volgorde, Bank::Volgend_Boekstuknummer(rekening));
        }
    } else if (nummering == Nummering::Giro && dagboektype == QLatin1String("G")) {
        std::vector<std::size_t> volgorde(rijen.size());
        for (std::size_t i = 0; i < rijen.size(); ++i)
            volgorde[i] = i;
        if (volgorde.empty() || !std::all_of(volgorde.cbegin(), volgorde.cend(), ongenummerd) ||
            heeftOngenummerd(QStringLiteral("SELECT 1 FROM tblKop WHERE Klantnr = ? AND Dagboektype = 'G' AND "
                                            "Boekstuknr = 0 LIMIT 1"),
                             {Init::Klantnr}))
            return;
        nummersGeven(rijen, volgorde, Giro_Startnummer(startnummer));
    }
}

}  // namespace

qint64 Administratievrager::Boekstuknummer(const QString& hoofdreknr)
{
    return vragen(QStringLiteral("Laatste boekstuknummer van bankrekening %1?").arg(hoofdreknr),
                  laatsteBoekstuknummer(hoofdreknr));
}

qint64 Administratievrager::Boekstuknummer_Giro(const QString& hoofdreknr)
{
    return vragen(QStringLiteral("Laatste boekstuknummer van girorekening %1?").arg(hoofdreknr),
                  laatsteBoekstuknummer(hoofdreknr));
}

qint64 Administratievrager::Afschriftnummer(const QString& getoond, const QString& opzoeken, qint64 reserve,
                                            bool hoogste)
{
    const QVariant laatste = hoogste ? laatsteNummer(QStringLiteral("B"), opzoeken, QLatin1String("Boekstuknr DESC"))
                                     : laatsteNummer(QStringLiteral("B"), opzoeken);
    return vragen(QStringLiteral("Laatste afschriftnummer bankrekening %1?").arg(getoond),
                  laatste.isValid() ? laatste.toLongLong() : reserve);
}

qint64 Administratievrager::Giro_Boekstuknummer(const QString& hoofdreknr, Girovraag vraag)
{
    const bool girotel = vraag == Girovraag::Girotel;
    const QVariant laatste = girotel ? laatsteNummer(QStringLiteral("G"), hoofdreknr, QLatin1String("KopId DESC"))
                                     : laatsteNummer(QStringLiteral("G"), hoofdreknr);
    return vragen(QStringLiteral("Laatste boekstuknummer van %1 %2?")
                      .arg(girotel ? QStringLiteral("bankrekening") : QStringLiteral("girorekening"), hoofdreknr),
                  laatste.toLongLong(),
                  girotel ? QStringLiteral("Importeren Giroboek") : QStringLiteral("Importeren Bankboek"));
}

const std::vector<Formaat>& Formaten()
{
    static const std::vector<Formaat> formaten{
        {QStringLiteral("mnuINGBank_MT940"),
         importeren("ING Bank MT940"),
         geen("ING Bank MT940"),
         {{ING_MT940, inlezen("ING Bank MT940")},
          {ING_MT940_IBAN, inlezen("ING Bank MT940 IBAN")},
          {ING_CSV, inlezen("ING")}}},
        {QStringLiteral("mnuINGBankMut"),
         importeren("ING Bank Internet"),
         geen("ING Bank Internet"),
         {{ING_Internet, inlezen("ING Bank Internet")}}},
        {QStringLiteral("mnuIngBankSparen"),
         importeren("ING Bank Internet Sparen"),
         geen("ING Bank Internet Sparen"),
         {{ING_Internet_Sparen, inlezen("ING Bank Internet Sparen")}}},
        {QStringLiteral("mnuABNAmroMT940"),
         importeren("ABN AMRO Bank MT940"),
         geen("ABN AMRO Bank MT940"),
         {{ABNAmro_MT940, inlezen("ABN AMRO Bank MT940")}}},
        {QStringLiteral("mnuABNAmroMut"),
         importeren("ABN Amro"),
         geen("ABN Amro"),
         {{ABNAmro_BankStation, inlezen("ABN Amro")}}},
        {QStringLiteral("mnuSNS_MT940"),
         importeren("SNS Bank MT940"),
         geen("SNS Bank MT940"),
         {{SNS_MT940, inlezen("SNS Bank MT940")}, {SNS_CSV, inlezen("SNS")}}},
        {QStringLiteral("mnuFortis"),
         importeren("Fortis Bank MT940"),
         geen("Fortis Bank MT940"),
         {{Fortis_MT940, inlezen("Fortis Bank MT940")}}},
        {QStringLiteral("mnuFortisMoneyManager"),
         importeren("Fortis Bank Money Manager SWIFT MT940"),
         geen("Fortis Bank Money Manager SWIFT MT940"),
         {{Fortis_MoneyManager, inlezen("Fortis Bank Money Manager SWIFT MT940")}}},
        {QStringLiteral("mnuRabobankMut"),
         importeren("Rabobank"),
         geen("Rabobank"),
         {{Rabobank_Vast, inlezen("Rabobank")},
          {Rabobank_CSV, inlezen("Rabobank")},
          {Rabobank_Records, inlezen("Rabobank")}}},
        {QStringLiteral("mnuLanschotMut"),
         importeren("Van Lanschot Bankiers"),
         geen("Van Lanschot MT940"),
         {{VanLanschot_MT940, inlezen("Van Lanschot Bankiers")},
          {VanLanschot_MT940_NS, inlezen("Van Lanschot MT940")}}},
        // Girotel lines hand a file of giro ASCII records over themselves;
        // an ING file goes to the giro MT940 reader. Only that reader can
        // refuse a file.
        {QStringLiteral("mnuPostbankMut"),
         importeren("Postbank"),
         QStringLiteral("In te lezen bestand bevat geen ING Giro mutaties"),
         {{Postbank_Girotel, inlezen("Giro"), Nummering::Giro},
          {ING_Giro_MT940, inlezen("Giro"), Nummering::UitBestand}},
         QStringLiteral("G")},
        {QStringLiteral("mnuPostbank_MT940"),
         importeren("Postbank MT940"),
         geen("Postbank MT940"),
         {{Postbank_MT940, inlezen("Postbank MT940"), Nummering::Giro}},
         QStringLiteral("G")},
    };
    return formaten;
}

const Formaat* Formaat_Van(const QString& item)
{
    for (const Formaat& formaat : Formaten()) {
        if (formaat.item == item)
            return &formaat;
    }
    return nullptr;
}

Uitslag Importeren(const Formaat& formaat, const QString& gekozen)
{
    Uitslag uitslag;
    const QString pad =
        gekozen.isEmpty() ? Melding::Bestand_Openen(formaat.titel, QStringLiteral("(*.*)|*.*"), QString()) : gekozen;
    if (pad.isEmpty())
        return uitslag;
    QString weigering;
    std::optional<QStringList> regels = Importbestand::Tekstbestand_Lezen(pad, weigering);
    if (!regels) {
        Melding::Toon(weigering, Melding::Stijl::Uitroep);
        return uitslag;
    }

    // The progress window lets the user in while the lines are written in
    // one transaction: the program does not end and the administration is
    // not switched until they have landed.
    const LopendWerk werk(QStringLiteral("Het inlezen van de mutaties"));
    Administratievrager vrager;
    // Of the readers that gave up on a line after they had taken something
    // of the file for their layout, the one that got furthest: when no
    // reader of the chain reads the file, its reason is the one told. A file
    // no reader knew anything of is refused as not the bank's.
    std::optional<Leesresultaat> verste;
    const auto opgegeven = [&] {
        frmBankStatus::Sluiten();
        if (verste)
            Melding::Toon(Importbestand::Melding_Regel(pad, int(verste->regel), verste->reden), Melding::Stijl::Uitroep);
        else
            Melding::Toon(formaat.weigering, Melding::Stijl::Informatie, Melding::Knoppen::OK, Init::Programma_Titel);
    };
    for (const Schakel& schakel : formaat.keten) {
        frmBankStatus::Tonen(schakel.bijschrift);
        Leesresultaat gelezen = schakel.lezer(*regels, vrager);
        if ((gelezen.einde == Einde::Overdragen || gelezen.einde == Einde::Fout) && !gelezen.reden.isEmpty() &&
            (gelezen.gelezen > 0 || gelezen.herkend) && (!verste || Verder(gelezen, *verste)))
            verste = gelezen;
        if (gelezen.einde == Einde::Overdragen) {
            if (!gelezen.toonRegel.isNull())
                Melding::Toon(gelezen.toonRegel);
            continue;
        }
        if (gelezen.einde == Einde::Geweigerd || gelezen.einde == Einde::Fout) {
            // The last reader's own line error, when no reader got further.
            if (gelezen.einde == Einde::Fout && !verste)
                verste = gelezen;
            opgegeven();
            return uitslag;
        }
        const bool leeg = gelezen.regels.empty();

        // The file's text is done with: its room serves the writing.
        regels.reset();

        // Every line of this reader lands, or none does.
        qint64 regel = 0;
        QSet<int> geboekt;  // the ledger accounts the rows are booked on
        try {
            // No line typed in another window may join the transaction.
            const Invoer_Alleen_Voortgang alleenVoortgang;
            Transactie transactie(Init::Database_Administratie);
            QDate van, tot;
            for (const Afschriftregel& mutatie : gelezen.regels) {
                if (!van.isValid() || mutatie.datum < van)
                    van = mutatie.datum;
                if (!tot.isValid() || mutatie.datum > tot)
                    tot = mutatie.datum;
            }
            // The rows are kept until every line is matched: they are then
            // written with their statement numbers.
            Boeken boeken(formaat.dagboektype, schakel.nummering == Nummering::UitBestand, van, tot, true);
            boeken.Verwachten(qsizetype(gelezen.regels.size()));
            Voortgang voortgang;
            for (const Afschriftregel& mutatie : gelezen.regels) {
                regel = mutatie.regel;
                ++uitslag.gelezen;
                if (!boeken.Boeking_Toevoegen(mutatie))
                    ++uitslag.nietVerwerkt;
                voortgang.Bij(uitslag.gelezen, uitslag.nietVerwerkt);
            }
            frmBankStatus::Bijwerken(uitslag.gelezen, uitslag.nietVerwerkt);
            // The statement lines are done with; their room serves the writing.
            std::vector<Afschriftregel>().swap(gelezen.regels);
            regel = 0;
            Vooraf_Nummeren(boeken.Bewaarde_Rijen(), schakel.nummering, gelezen.startnummer, formaat.dagboektype);
            const Ruime_Cache cache(boeken.Bewaarde_Rijen().size());
            // The rows are written in blocks; a refused row is told by the
            // file line it came from.
            std::vector<qint64> bronregels;
            bronregels.reserve(boeken.Bewaarde_Rijen().size());
            for (const Boeken::Bewaard& bewaard : boeken.Bewaarde_Rijen()) {
                geboekt.insert(bewaard.rij.grootboekrekening);
                bronregels.push_back(bewaard.bronregel);
            }
            {
                Journaal::Blokken blokken;
                try {
                    boeken.Bewaarde_Schrijven(regel);
                    blokken.Schrijven();
                } catch (const DatabaseFout&) {
                    if (const std::optional<qint64> rij = blokken.Geweigerd())
                        regel = bronregels[std::size_t(*rij)];
                    throw;
                }
            }
            // The new lines and those left unnumbered before get their
            // statement numbers in the same transaction (nothing is left
            // to do when the new ones have theirs already).
            regel = 0;
            if (schakel.nummering == Nummering::Bank)
                Bank::Boekstuknummers_Toekennen(false);
            else if (schakel.nummering == Nummering::Giro)
                Giro_Hernummeren(gelezen.startnummer);
            transactie.bevestigen();
        } catch (const DatabaseFout& fout) {
            frmBankStatus::Sluiten();
            Melding::Toon(Importbestand::Melding_Database(pad, int(regel), fout), Melding::Stijl::Kritiek);
            return Uitslag{};
        }
        frmBankStatus::Bijwerken(uitslag.gelezen, uitslag.nietVerwerkt);
        frmBankStatus::Sluiten();
        // Lines that were there without a number got one with the new
        // lines: an open window that shows one of them takes it.
        if (schakel.nummering == Nummering::Bank || schakel.nummering == Nummering::Giro)
            Vensters::Melden("Boekstuknummers_Gewijzigd", formaat.dagboektype);
        // A file read whole without a single statement line says so (the
        // numbering above still ran, as after any import).
        if (leeg)
            Melding::Toon(Importbestand::Melding_Leeg(pad), Melding::Stijl::Informatie);
        QSet<int> gemeld;
        Grootboek::Ontbrekende_Tegenrekeningen_Melden(geboekt, gemeld);
        return uitslag;
    }
    // The last reader of the chain gave up on the file as well.
    opgegeven();
    return uitslag;
}

void Menu_Importeren(const Formaat& formaat)
{
    if (!Opdrachten::Administratie_Vereist())
        return;
    Importeren(formaat);
    const bool giro = formaat.dagboektype == QLatin1String("G");
    QWidget* venster = Vensters::Laden(giro ? QStringLiteral("frmGiroboekOvz") : QStringLiteral("frmBankboekOvz"));
    if (!venster)
        return;  // the overview is not part of this build yet
    Vensters::Zetten(venster, "Tag",
                     giro ? QStringLiteral("Giroboek - Afschriftnummers") : QStringLiteral("Bankboek - Bankafschriftnummers"));
    Vensters::Zetten(venster, "txtSysteem", giro ? QStringLiteral("Giroboek") : QStringLiteral("Bankboek"));
    Vensters::Zetten(venster, "txtDagboektype", formaat.dagboektype);
    // The giro overview keeps the fields it has.
    if (!giro)
        QMetaObject::invokeMethod(venster, "Velden_Initialiseren");
    QMetaObject::invokeMethod(venster, "Vernieuwen", Q_ARG(Zoekvraag, Opdrachten::Dagboek_Zoekvraag(formaat.dagboektype)));
    if (auto* formulier = qobject_cast<Formulier*>(venster))
        formulier->Tonen();
    else
        venster->show();
}

namespace {

const bool geregistreerd = [] {
    for (const Formaat& formaat : Formaten())
        Opdrachtenregister::Registreren(formaat.item, [&formaat] { Menu_Importeren(formaat); });
    return true;
}();

}  // namespace

}  // namespace Import
