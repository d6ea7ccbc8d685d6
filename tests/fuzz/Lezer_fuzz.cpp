// The bytes of a statement or journal file through the line reading (its
// decoding and text checks) and every reader of one chain. A reader may refuse the file or stop at a line
// with a message; it never crashes, reads out of bounds or hangs, and what
// it reads is well formed.
#include "data/Import_Bestand.h"
#include "import/Boek_CSV.h"
#include "import/Giro.h"
#include "import/Mt940.h"
#include "import/Regellezers.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace Import;

namespace {

struct Stil : Vrager {
    qint64 Boekstuknummer(const QString&) override { return 1; }
    qint64 Afschriftnummer(const QString&, const QString&, qint64, bool) override { return 1; }
};

void eis(bool goed, const char* wat)
{
    if (!goed) {
        std::fprintf(stderr, "fout: %s\n", wat);
        std::abort();
    }
}

bool zonderStuurtekens(const QString& tekst)
{
    for (const QChar c : tekst) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

void afschrift(const QStringList& regels, std::initializer_list<Lezer> keten)
{
    Stil vrager;
    for (const Lezer& lezer : keten) {
        const Leesresultaat r = lezer(regels, vrager);
        switch (r.einde) {
        case Einde::Gelezen:
            for (const Afschriftregel& m : r.regels) {
                eis(m.datum.isValid(), "datum");
                eis(std::isfinite(m.ontvangen) && std::isfinite(m.betaald), "bedrag eindig");
                eis(m.ontvangen == 0 || m.betaald == 0, "een kant");
                eis(m.omschrijving.size() <= 255, "omschrijving 255");
                eis(zonderStuurtekens(m.omschrijving) && zonderStuurtekens(m.hoofdreknr), "stuurtekens");
                eis(m.regel >= 1 && m.regel <= regels.size(), "regel");
            }
            return;
        case Einde::Fout:
            eis(!r.reden.isEmpty(), "reden");
            eis(r.regel >= 1 && r.regel <= regels.size(), "regel fout");
            eis(r.regels.empty(), "niets bij fout");
            return;
        case Einde::Geweigerd: return;
        case Einde::Overdragen: eis(r.regels.empty(), "niets bij overdragen"); break;
        }
    }
}

void journaal(const QStringList& regels, const char* letter, Boekindeling indeling)
{
    const Boekgelezen r = Boek_Lezen(regels, QLatin1String(letter), indeling);
    if (r.einde == Boekgelezen::Einde::Fout) {
        eis(!r.reden.isEmpty(), "reden");
        eis(r.regel >= 1 && r.regel <= regels.size(), "regel fout");
    }
    if (r.einde != Boekgelezen::Einde::Gelezen) {
        eis(r.regels.empty(), "niets");
        return;
    }
    for (const Journaalregel& j : r.regels) {
        eis(j.Datum && j.Datum->isValid(), "datum");
        eis(std::isfinite(*j.BedragInclBTW) && std::fabs(*j.BedragInclBTW) < 1e13, "bedrag");
        eis(std::isfinite(*j.BTWBedrag) && std::fabs(*j.BTWBedrag) < 1e13, "btw-bedrag");
        eis(zonderStuurtekens(*j.Omschrijving), "stuurtekens");
        // Outside sales and purchases the sign is the side: what is kept
        // is never negative, and a line is received or paid, not both.
        if (j.BedragInclBTWUitgave) {
            eis(*j.BedragInclBTW >= 0 && *j.BedragInclBTWUitgave >= 0 && *j.BTWBedrag >= 0, "zonder teken");
            eis(*j.BedragInclBTW == 0 || *j.BedragInclBTWUitgave == 0, "een kant");
        }
    }
}

// The line reading of the relation and ledger-account imports: a line is
// read as fields, passed over, or refused with a reason; a number field is
// a whole number that fits or has a reason.
void stamgegevens(const QStringList& regels)
{
    for (const QString& regel : regels) {
        for (const QChar scheiding : {QLatin1Char(','), QLatin1Char(';')}) {
            std::optional<QString> reden;
            const std::optional<QStringList> velden = Importbestand::Getalregel(regel, scheiding, reden);
            eis(!(reden && velden), "velden of reden");
            if (reden)
                eis(!reden->isEmpty(), "reden stamgegevens");
            if (!velden)
                continue;
            eis(!velden->isEmpty(), "een veld");
            for (const QString& veld : *velden) {
                const std::optional<QString> nummer = Importbestand::Nummer_Controleren(veld, QStringLiteral("het nummer"));
                if (!nummer) {
                    const std::optional<qint64> n = Importbestand::Geheel_Getal(veld);
                    eis(n && *n >= INT_MIN && *n <= INT_MAX, "nummer past");
                }
                Importbestand::Tekstveld_Controleren(veld, QStringLiteral("de naam"));
            }
        }
    }
}

}  // namespace

int Fuzz_Keten(const char* keten, const std::uint8_t* data, std::size_t grootte)
{
    const QStringList regels =
        Importbestand::Regels_Decoderen(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(grootte)));
    // A file the imports refuse as no text of one byte per character names
    // one of its lines; the readers still get its lines, to be hardened
    // against them all the same.
    for (const auto& fout : {Importbestand::Tekst_Controleren(regels), Importbestand::Regels_Controleren(regels)}) {
        if (fout) {
            eis(fout->regel >= 1 && fout->regel <= regels.size(), "regel tekst");
            eis(!fout->reden.isEmpty(), "reden tekst");
        }
    }
    const auto is = [keten](const char* naam) { return std::strcmp(keten, naam) == 0; };
    if (is("ing_mt940"))
        afschrift(regels, {ING_MT940, ING_MT940_IBAN, ING_CSV});
    else if (is("ing_internet"))
        afschrift(regels, {ING_Internet});
    else if (is("ing_sparen"))
        afschrift(regels, {ING_Internet_Sparen});
    else if (is("abnamro_mt940"))
        afschrift(regels, {ABNAmro_MT940});
    else if (is("abnamro_bankstation"))
        afschrift(regels, {ABNAmro_BankStation});
    else if (is("sns"))
        afschrift(regels, {SNS_MT940, SNS_CSV});
    else if (is("fortis"))
        afschrift(regels, {Fortis_MT940});
    else if (is("fortis_mm"))
        afschrift(regels, {Fortis_MoneyManager});
    else if (is("rabobank"))
        afschrift(regels, {Rabobank_Vast, Rabobank_CSV, Rabobank_Records});
    else if (is("vanlanschot"))
        afschrift(regels, {VanLanschot_MT940, VanLanschot_MT940_NS});
    else if (is("postbank_girotel"))
        afschrift(regels, {Postbank_Girotel, ING_Giro_MT940});
    else if (is("postbank_mt940"))
        afschrift(regels, {Postbank_MT940});
    else if (is("journaal_verkoop"))
        journaal(regels, "V", Boekindeling::Journaal);
    else if (is("journaal_bank"))
        journaal(regels, "B", Boekindeling::Bank_Giro);
    else if (is("journaal_kas"))
        journaal(regels, "K", Boekindeling::Journaal);
    else if (is("stamgegevens"))
        stamgegevens(regels);
    return 0;
}
