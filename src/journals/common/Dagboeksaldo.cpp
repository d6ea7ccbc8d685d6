#include "journals/common/Dagboeksaldo.h"

#include "core/Init.h"
#include "data/Kop.h"
#include "platform/Locale.h"

#include <QHash>
#include <QSqlQuery>

#include <vector>

namespace Dagboeksaldo {
namespace {

// The state of the administration's database: the opening, the rows this
// connection changed and what other connections committed. The same state
// means the same journal, so its balances need not be summed again.
struct Stand {
    QString pad;
    quint64 generatie = 0;
    qint64 wijzigingen = -1;
    qint64 versie = -1;
    bool operator==(const Stand&) const = default;
};

Stand huidigeStand()
{
    const Database& db = Init::Database_Administratie;
    QSqlQuery query = db.uitvoeren(QStringLiteral("SELECT total_changes(), data_version FROM pragma_data_version"));
    Stand s{db.pad(), db.generatie()};
    if (query.next()) {
        s.wijzigingen = query.value(0).toLongLong();
        s.versie = query.value(1).toLongLong();
    }
    return s;
}

struct Sommen {
    double ontvangen = 0;
    double betaald = 0;
    double saldo() const
    {
        return Locale::Afronden(Locale::Afronden(ontvangen) - Locale::Afronden(betaald));
    }
};

// The sums of one journal, of all its lines and per own account (the
// database compares accounts without regard to case).
struct Saldi {
    Stand stand;
    int klantnr = 0;
    QString dagboektype;
    Sommen alles;
    QHash<QString, Sommen> rekeningen;
};

std::vector<Saldi>& saldi()
{
    static std::vector<Saldi> s;
    return s;
}

QString sleutel(const QString& rekening)
{
    return rekening.toLower();
}

// One pass over the journal gives every own account's sums: a balance
// asked for next, or after a switch of account, is at hand.
const Saldi& journaalSaldi(const QString& dagboektype)
{
    const Stand stand = huidigeStand();
    std::vector<Saldi>& alle = saldi();
    for (const Saldi& s : alle) {
        if (s.stand == stand && s.klantnr == Init::Klantnr && s.dagboektype == dagboektype)
            return s;
    }
    Saldi nieuw{stand, Init::Klantnr, dagboektype, {}, {}};
    QSqlQuery query = Init::Database_Administratie.uitvoeren(
        QStringLiteral("SELECT Hoofdreknr, TOTAL(BedragInclBTW), TOTAL(BedragInclBTWUitgave) FROM tblKop "
                       "WHERE Klantnr = ? AND Dagboektype = ? GROUP BY Hoofdreknr"),
        {Init::Klantnr, dagboektype});
    while (query.next()) {
        const Sommen s{query.value(1).toDouble(), query.value(2).toDouble()};
        nieuw.alles.ontvangen += s.ontvangen;
        nieuw.alles.betaald += s.betaald;
        if (!query.isNull(0))
            nieuw.rekeningen.insert(sleutel(query.value(0).toString()), s);
    }
    // Sums of another state are of no use any more.
    std::erase_if(alle, [&](const Saldi& s) { return !(s.stand == stand); });
    alle.push_back(std::move(nieuw));
    return alle.back();
}

}  // namespace

double Saldo(const QString& dagboektype, const QString& rekening)
{
    const Saldi& s = journaalSaldi(dagboektype);
    if (rekening == Kop::Alle_Rekeningen)
        return s.alles.saldo();
    return s.rekeningen.value(sleutel(rekening)).saldo();
}

int Schrijven(const Journaalregel& nieuw)
{
    const Stand voor = huidigeStand();
    const int kopId = Journaal::Toevoegen(nieuw);
    // Sums of the state just before take the one new line in, rather than
    // being summed again; anything else that changed sums them anew.
    Stand na = huidigeStand();
    if (na.pad == voor.pad && na.generatie == voor.generatie && na.versie == voor.versie &&
        na.wijzigingen == voor.wijzigingen + 1) {
        for (Saldi& s : saldi()) {
            if (!(s.stand == voor))
                continue;
            s.stand = na;
            if (s.klantnr != nieuw.Klantnr.value_or(0) || s.dagboektype != nieuw.Dagboektype.value_or(QString()))
                continue;
            Sommen* rekening = nieuw.Hoofdreknr ? &s.rekeningen[sleutel(*nieuw.Hoofdreknr)] : nullptr;
            for (Sommen* sommen : {&s.alles, rekening}) {
                if (!sommen)
                    continue;
                sommen->ontvangen += nieuw.BedragInclBTW.value_or(0);
                sommen->betaald += nieuw.BedragInclBTWUitgave.value_or(0);
            }
        }
    }
    return kopId;
}

}  // namespace Dagboeksaldo
