// The entry totals that the export files put on each entry's first record,
// read for the whole export in one grouped query instead of one query per
// entry: per entry number and calendar year (and, for statements, per own
// account) the received and paid sums and the first date.
//
// Each answer equals the journal query it stands for (Kop::Totaal_Boekstuk_Jaar,
// Kop::Totaal_Boekstuk_Hoofdrekening, Kop::Eerste_Datum_Boekstuk): the lines of
// the whole calendar years that the export's period touches are read, also
// those outside the period, and only those years can be asked for; without
// own accounts, only an entry in a year in which it has a line in the
// period can.
#pragma once

#include "export/formats/Exportbestand.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <utility>

namespace Export {

class Boekstuktotalen {
public:
    // perRekening: also per own account (Totaal_Rekening); eersteDatum:
    // also the first dates (Eerste_Datum).
    explicit Boekstuktotalen(const Exportvraag& vraag, bool perRekening = false, bool eersteDatum = true);

    // The entry's total (received less paid, in cents) in the year.
    double Totaal(int boekstuknr, int jaar) const;
    // The same over the lines of one own account (compared without case);
    // an empty account stands for the lines without one. Only when made
    // perRekening.
    double Totaal_Rekening(int boekstuknr, int jaar, const QString& hoofdreknr) const;
    // The entry's first date in the year; Kop::Nuldatum when it has none.
    QDate Eerste_Datum(int boekstuknr, int jaar) const;

private:
    struct Sommen {
        double ontvangen = 0;
        double betaald = 0;
        QString eerste;
    };
    // Entry number, year and own account folded as NOCASE folds it.
    struct Sleutel {
        qint64 boekstuknr;
        int jaar;
        QString rekening;
        bool operator==(const Sleutel&) const = default;
        friend size_t qHash(const Sleutel& s, size_t seed = 0)
        {
            return qHashMulti(seed, s.boekstuknr, s.jaar, s.rekening);
        }
    };
    static void optellen(Sommen& s, double ontvangen, double betaald, const QString& eerste, bool eersteDatum);
    void perBoekstukLezen(const Exportvraag& vraag, bool eersteDatum);
    void uitRegelsVanHetJaarLezen(const Exportvraag& vraag, bool eersteDatum);
    void perJaarLezen(const Exportvraag& vraag, bool eersteDatum);

    QHash<Sleutel, Sommen> rekeningen_;
    QHash<std::pair<qint64, int>, Sommen> boekstukken_;
};

}  // namespace Export
