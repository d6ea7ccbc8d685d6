#include "import/Boek_CSV.h"

#include "core/Init.h"
#include "core/Teksten.h"
#include "data/Import_Bestand.h"
#include "import/Afschrift.h"
#include "platform/Database.h"
#include "platform/Formulier.h"
#include "platform/Melding.h"
#include "platform/Opdrachtenregister.h"
#include "platform/Vensters.h"
#include "shell/Opdrachten.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace Import {

namespace {

struct Regelfout {
    QString reden;
};

// The fields of a line are views into it: a line of forty fields costs no
// forty strings. A view is handed to the number readers as a string that
// borrows its characters, and copied only where a value outlives the line.

bool leeg(QStringView veld) { return veld.trimmed().isEmpty(); }

bool numeriek(QStringView veld) { return Importbestand::Getal(Geleend(veld)).has_value(); }

int geheel(QStringView veld, const QString& wat)
{
    const QString t = Geleend(veld.trimmed());
    const std::optional<qint64> getal = Importbestand::Geheel_Getal(t);
    if (!getal || *getal > std::numeric_limits<int>::max() || *getal < std::numeric_limits<int>::min())
        throw Regelfout{*Importbestand::Nummer_Controleren(t, wat)};
    return int(*getal);
}

int btwcode(QStringView veld)
{
    const int code = geheel(veld, QStringLiteral("de btw-code"));
    if (code < std::numeric_limits<qint16>::min() || code > std::numeric_limits<qint16>::max())
        throw Regelfout{QStringLiteral("de btw-code %1 is te groot").arg(Importbestand::Citaat(veld.trimmed()))};
    return code;
}

// The statement readers' range holds here too: beyond it a field is
// damaged, not an amount.
double bedrag(QStringView veld, const QString& wat)
{
    const std::optional<double> getal = Importbestand::Bedrag(Geleend(veld));
    if (!getal)
        throw Regelfout{Importbestand::Bedrag_Reden(wat, Geleend(veld), veld)};
    return std::round(*getal * 100) / 100;
}

// An amount of the cash, bank and giro layout, whose sign says the side: a
// minus in front (as the program's own export writes a payment) makes it
// paid. A minus anywhere else is no sign but a damaged field ("12-34",
// "--5", "5-"), refused as the sales layout refuses it rather than read as
// another number with the minus left out.
struct Kant {
    double bedrag;
    bool betaald;
};

Kant ondertekend(QStringView veld, const QString& wat)
{
    return {std::fabs(bedrag(veld, wat)), veld.trimmed().startsWith(u'-')};
}

// A date as the layout writes it, "ddmmyyyy" or "ddmmyy": what stands in
// field 8 of every line the program's own export writes.
bool datumvorm(QStringView veld)
{
    const QStringView t = veld.trimmed();
    return (t.size() == 8 || t.size() == 6) &&
           std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A date written another way than the layout's ("5-1-2012", "2012-01-05",
// "05/01/2012"): three groups of digits with one separator between them.
// Read as the date, it is refused with its text; a sales or purchase line
// would otherwise take it for a piece of the description and read its
// amounts a field off.
bool andereDatumvorm(QStringView veld)
{
    static const QRegularExpression vorm(QStringLiteral("^[0-9]{1,4}([-/.])[0-9]{1,2}\\1[0-9]{1,4}$"));
    return vorm.match(veld.trimmed()).hasMatch();
}

// A field written the way an amount is: a decimal point with one or two
// decimals, or a minus in front. An account number is never written so
// ("+417164300" and "4.171.643.00" are accounts), so in a cash line's own
// account field such a text is an amount a place after its own.
bool bedragvorm(QStringView veld)
{
    const QStringView t = veld.trimmed();
    if (!Importbestand::Bedrag(Geleend(t)))
        return false;
    const qsizetype decimalen = t.size() - 1 - t.indexOf(u'.');
    return t.startsWith(u'-') || (t.contains(u'.') && decimalen >= 1 && decimalen <= 2);
}

// An own account of one to three digits: no bank or giro account is that
// short, but the decimals of an amount whose comma split it are.
bool korteRekening(QStringView veld)
{
    const QStringView t = veld.trimmed();
    return !t.isEmpty() && t.size() <= 3 &&
           std::all_of(t.cbegin(), t.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The amounts of a detail line (from field 1) and their names.
struct Bedragveld {
    int nummer;
    const char* wat;
};
constexpr Bedragveld bedragvelden[] = {{13, "het bedrag"}, {22, "het btw-bedrag"}};

// The fields of a line of the program's own export, in every journal. A
// line never has more: where every line of a file has more, no line is
// shorter than another, and only this count tells that a comma has put
// the fields a place off.
constexpr int Velden_Indeling = 40;

// The description of an entry line stands twice in the export's layout, in
// field 7 and in field 24 (from 0: 6 and 23).
constexpr int Tweede_Omschrijving = 23;

// A line with more fields than its place allows (basis: its last field's
// index) whose surplus is no comma in the description. When its date
// stands in field 8, its fields up to there are in their places and an
// amount that a comma cut is named; otherwise the counts are, measured
// against the file's shortest line or, where every line is longer, against
// the layout.
Regelfout teVeelVelden(const QList<QStringView>& v, int basis, bool indeling)
{
    if (v.size() > 7 && datumvorm(v[7])) {
        for (const Bedragveld& b : bedragvelden) {
            if (b.nummer < v.size() && Door_Komma_Gesneden(v[b.nummer - 1], v[b.nummer]))
                return Regelfout{Reden_Gesneden(QLatin1String(b.wat), v[b.nummer - 1], v[b.nummer])};
        }
    }
    return Regelfout{(indeling ? QStringLiteral("de regel heeft %1 velden en een regel van deze indeling ten hoogste "
                                                "%2; dat verschil komt niet van een komma in de omschrijving")
                               : QStringLiteral("de regel heeft %1 velden en de kortste regel van het bestand %2; dat "
                                                "verschil komt niet van een komma in de omschrijving"))
                         .arg(v.size())
                         .arg(basis + 1)};
}

// "ddmmyyyy", or "ddmmyy" in this century; any other text as it stands.
QString datumtekst(QStringView veld)
{
    const QStringView tekst = veld.trimmed();
    if (tekst.size() != 6 || !datumvorm(tekst))
        return tekst.toString();
    QString uit;
    uit.reserve(8);
    uit += tekst.left(4);
    uit += QLatin1String("20");
    uit += tekst.mid(4);
    return uit;
}

QDate datum(const QString& tekst)
{
    QDate d;
    if (tekst.size() == 8) {
        // Eight digits are read directly; anything else as the date
        // parser reads it.
        int cijfers[8];
        bool alleCijfers = true;
        for (int i = 0; i < 8 && alleCijfers; ++i) {
            const char16_t c = tekst.at(i).unicode();
            alleCijfers = c >= u'0' && c <= u'9';
            cijfers[i] = c - u'0';
        }
        d = alleCijfers ? QDate(cijfers[4] * 1000 + cijfers[5] * 100 + cijfers[6] * 10 + cijfers[7],
                                cijfers[2] * 10 + cijfers[3], cijfers[0] * 10 + cijfers[1])
                        : QDate::fromString(tekst, QStringLiteral("ddMMyyyy"));
    }
    if (!d.isValid())
        throw Regelfout{tekst.isEmpty() ? QStringLiteral("de regel heeft geen datum")
                                        : QStringLiteral("de datum \"%1\" is geen geldige datum")
                                              .arg(Importbestand::Citaat(tekst))};
    return d;
}

// The values that carry from line to line.
struct Stand {
    int boekstuknr = 0;
    QString omschrijving;
    QString datum;
    int debiteur = 0;
    int crediteur = 0;
    int factuurnr = 0;
    QString hoofdreknr;
    double tegenrekening = 0;
};

class Boeklezer {
public:
    Boeklezer(const QString& letter, Boekindeling indeling)
        : letter_(letter),
          indeling_(indeling),
          verkoop_(letter == QLatin1String("V") || letter == QLatin1String("I")),
          bank_(letter == QLatin1String("B") || letter == QLatin1String("G"))
    {
    }

    Boekgelezen Lezen(const QStringList& regels)
    {
        Boekgelezen uit;
        // The first pass: the shortest and longest line decide whether a
        // description with a comma is to be repaired.
        int kleinste = 0, grootste = 0;
        qsizetype gevuld = 0;
        for (const QString& regel : regels) {
            if (Importbestand::Is_Leeg(regel))
                continue;
            ++gevuld;
            const int laatste = int(regel.count(QLatin1Char(',')));
            if (laatste > grootste || grootste == 0)
                grootste = laatste;
            if (laatste < kleinste || kleinste == 0)
                kleinste = laatste;
            if (laatste == 36) {
                if (uit.getoond.isNull())
                    uit.getoond = Importbestand::Citaat(regel);
                else
                    ++uit.meer_getoond;
            }
        }
        // A line's fields stand in their places when it has no more than
        // the shortest line, nor than the layout.
        basis_ = std::min(kleinste, Velden_Indeling - 1);
        indeling_gemeten_ = basis_ < kleinste;
        herstel_ = grootste > basis_;
        // Room for a journal line per line of the file at most, taken at
        // once rather than copied over as the list grows.
        uit.regels.reserve(gevuld);

        for (qsizetype i = 0; i < regels.size(); ++i) {
            if (Importbestand::Is_Leeg(regels[i]))
                continue;
            try {
                if (!Regel(regels[i], uit)) {
                    uit.einde = Boekgelezen::Einde::Andere_Letter;
                    uit.regels.clear();
                    return uit;
                }
            } catch (const Regelfout& fout) {
                uit.einde = Boekgelezen::Einde::Fout;
                uit.regel = i + 1;
                uit.reden = fout.reden;
                uit.regels.clear();
                return uit;
            }
        }
        return uit;
    }

private:
    // False when the file is of another journal.
    bool Regel(QString regel, Boekgelezen& uit)
    {
        const bool bankGiro = indeling_ == Boekindeling::Bank_Giro;
        if (!bankGiro && regel.contains(QLatin1Char('"')))
            herstel_ = false;
        regel.remove(QLatin1Char('"'));
        if (bankGiro)
            regel.replace(QStringLiteral(", "), QStringLiteral(","));
        QList<QStringView>& v = velden_;
        Splitsen(regel, QLatin1Char(','), v);
        if (bankGiro) {
            for (QStringView& veld : v)
                veld = veld.trimmed();
        }

        const int laatste = int(v.size()) - 1;
        // The repaired description and its second copy; v may point into them.
        QString samen, tweede;
        if (herstel_ && laatste > basis_) {
            if (basis_ < 6)
                throw Regelfout{QStringLiteral("de regel heeft te weinig velden om de omschrijving met een komma te herstellen")};
            const int k = laatste - basis_;
            // The pieces of the description stand before the date. Where
            // the field after them holds none, the comma stood elsewhere,
            // in an amount: joined, the line would be read a field off.
            // Unless the description stands twice, as on an entry line,
            // each copy with half of the surplus.
            int stukken = k;
            if (7 + k >= v.size() || !datumvorm(v[7 + k])) {
                stukken = k / 2;
                if (k % 2 != 0 || !tweemaal(v, stukken))
                    throw teVeelVelden(v, basis_, indeling_gemeten_);
            }
            samen = joinen(v, 6, stukken);
            QList<QStringView> hersteld = v.mid(0, 6);
            hersteld << QStringView(samen);
            if (stukken == k) {
                hersteld += v.mid(7 + k);
            } else {
                tweede = joinen(v, Tweede_Omschrijving + stukken, stukken);
                hersteld += v.mid(7 + stukken, Tweede_Omschrijving - 7);
                hersteld << QStringView(tweede);
                hersteld += v.mid(Tweede_Omschrijving + 1 + k);
            }
            v = hersteld;
            stand_.omschrijving = samen;
        }

        if (!letterGetoetst_ && v.size() >= 2) {
            letterGetoetst_ = true;
            if (v[1] != letter_)
                return false;
        }
        const std::optional<double> soort = Importbestand::Getal(Geleend(v[0]));
        if (!soort)
            throw Regelfout{QStringLiteral("veld 1 \"%1\" is geen getal").arg(Importbestand::Citaat(v[0].trimmed()))};
        // Without the repair (a file with quotes) a line may still be longer
        // than the shortest: only a sales or purchase line whose field 8 is
        // text reads its description's comma in the shifted layout. Any
        // other surplus would put every field after it a place off.
        if (const int teveel = int(v.size()) - 1 - basis_; teveel > 0 && !verschoven(v, *soort == 0, teveel))
            throw teVeelVelden(v, basis_, indeling_gemeten_);
        // Field nummer (from 1), or none when the line has no such field.
        const auto veld = [&v](int nummer) -> const QStringView* {
            return nummer >= 1 && nummer <= v.size() ? &v[nummer - 1] : nullptr;
        };

        if (*soort == 0) {
            Kop(v, veld);
            return true;
        }
        uit.regels.push_back(Detail(veld));
        return true;
    }

    // The description's pieces from index van on (stukken after the first),
    // each after one blank, the whole trimmed; the second reading trims
    // each piece as well.
    QString joinen(const QList<QStringView>& v, int van, int stukken) const
    {
        QString samen;
        for (int i = van; i <= van + stukken; ++i) {
            samen += QLatin1Char(' ');
            samen += indeling_ == Boekindeling::Bank_Giro ? v[i].trimmed() : v[i];
        }
        return samen.trimmed();
    }

    // Whether the line holds its description twice, each copy cut into
    // one piece and stukken more by its commas: the date after the first
    // copy, and the second copy, piece for piece the same, where the
    // layout has it.
    static bool tweemaal(const QList<QStringView>& v, int stukken)
    {
        const int tweede = Tweede_Omschrijving + stukken;
        if (stukken == 0 || tweede + stukken >= v.size() || !datumvorm(v[7 + stukken]))
            return false;
        for (int i = 0; i <= stukken; ++i) {
            if (v[6 + i].trimmed() != v[tweede + i].trimmed())
                return false;
        }
        return true;
    }

    // Whether a surplus of teveel fields is the comma of a sales or
    // purchase description that the shifted layout reads: field 8 text, and
    // on an entry line the date after the description's pieces, on a detail
    // line one piece.
    bool verschoven(const QList<QStringView>& v, bool kop, int teveel) const
    {
        if (!verkoop_ || v.size() < 8 || leeg(v[7]) || numeriek(v[7]))
            return false;
        if (!kop || indeling_ == Boekindeling::Bank_Giro)
            return teveel == 1;
        return 7 + teveel < v.size() && datumvorm(v[7 + teveel]);
    }

    template <typename Veld>
    void Kop(const QList<QStringView>& v, const Veld& veld)
    {
        stand_.boekstuknr = 0;
        stand_.omschrijving.clear();
        stand_.datum.clear();
        int relatie = 10;
        if (verkoop_) {
            if (const QStringView* f = veld(6); f && !leeg(*f))
                stand_.boekstuknr = geheel(*f, QStringLiteral("het boekstuknummer"));
            if (const QStringView* f = veld(7); f && !leeg(*f))
                stand_.omschrijving = f->toString();
            if (const QStringView* f = veld(8); f && !leeg(*f)) {
                if (numeriek(*f)) {
                    stand_.datum = datumtekst(*f);
                } else if (indeling_ == Boekindeling::Bank_Giro) {
                    // The description held one comma.
                    stand_.omschrijving += *f;
                    if (const QStringView* d = veld(9))
                        stand_.datum = datumtekst(*d);
                    relatie = 11;
                } else {
                    // The description held commas: its pieces stand up to
                    // the date. A line of fewer fields than the shortest
                    // (which a line without commas before it can make
                    // seem longer) has no surplus.
                    const int k = std::max(0, int(v.size()) - 1 - basis_);
                    for (int i = 8; i <= 7 + k && i <= v.size(); ++i) {
                        stand_.omschrijving += QLatin1Char(' ');
                        stand_.omschrijving += v[i - 1];
                    }
                    if (const QStringView* d = veld(8 + k))
                        stand_.datum = datumtekst(*d);
                    relatie = 10 + k;
                }
            }
        }
        if (const QStringView* f = veld(relatie))
            stand_.debiteur = leeg(*f) ? 0 : geheel(*f, QStringLiteral("het debiteurnummer"));
        if (const QStringView* f = veld(relatie + 1))
            stand_.crediteur = leeg(*f) ? 0 : geheel(*f, QStringLiteral("het crediteurnummer"));
    }

    template <typename Veld>
    Journaalregel Detail(const Veld& veld)
    {
        int grootboek = 0, code = 0;
        double ontvangen = 0, betaald = 0, btw = 0;
        int schuif = 0;
        if (verkoop_) {
            // A date written another way is no piece of the description,
            // unless the layout's date follows it.
            if (const QStringView* f = veld(8); f && !leeg(*f) && !numeriek(*f)) {
                const QStringView* na = veld(9);
                if (!andereDatumvorm(*f) || (na && datumvorm(*na)))
                    schuif = 1;
            }
        } else {
            if (const QStringView* f = veld(6); f && !leeg(*f) && f->trimmed() != QLatin1String("0"))
                stand_.boekstuknr = geheel(*f, QStringLiteral("het boekstuknummer"));
            if (const QStringView* f = veld(7); f && !leeg(*f))
                stand_.omschrijving = f->toString();
            if (const QStringView* f = veld(8); f && !leeg(*f) && (numeriek(*f) || andereDatumvorm(*f)))
                stand_.datum = datumtekst(*f);
            if (const QStringView* f = veld(10))
                stand_.debiteur = leeg(*f) ? 0 : geheel(*f, QStringLiteral("het debiteurnummer"));
            if (const QStringView* f = veld(11))
                stand_.crediteur = leeg(*f) ? 0 : geheel(*f, QStringLiteral("het crediteurnummer"));
            if (const QStringView* f = veld(12))
                stand_.factuurnr = leeg(*f) ? 0 : geheel(*f, QStringLiteral("het factuurnummer"));
            if (!veld(Velden_Indeling))
                kortControleren(veld);
        }
        // A comma in an amount leaves its whole part in the amount's field
        // and the rest in the next, where a count of fields cannot see it
        // (every line of the file cut alike); the fields after it would be
        // read a place off.
        for (const Bedragveld& b : bedragvelden) {
            const QStringView* f = veld(b.nummer + schuif);
            const QStringView* volgend = veld(b.nummer + schuif + 1);
            if (f && volgend && Door_Komma_Gesneden(*f, *volgend))
                throw Regelfout{Reden_Gesneden(QLatin1String(b.wat), *f, *volgend)};
        }
        if (const QStringView* f = veld(9 + schuif); f && !leeg(*f))
            grootboek = geheel(*f, QStringLiteral("de grootboekrekening"));
        if (const QStringView* f = veld(21 + schuif); f && !leeg(*f))
            code = btwcode(*f);
        if (verkoop_) {
            if (const QStringView* f = veld(13 + schuif))
                ontvangen = bedrag(*f, QStringLiteral("het bedrag"));
            if (const QStringView* f = veld(22 + schuif))
                btw = bedrag(*f, QStringLiteral("het btw-bedrag"));
        } else {
            if (const QStringView* f = veld(13); f && !leeg(*f)) {
                const Kant k = ondertekend(*f, QStringLiteral("het bedrag"));
                (k.betaald ? betaald : ontvangen) = k.bedrag;
            }
            // The VAT amount is kept without its sign: the amount's side
            // tells which way it goes.
            if (const QStringView* f = veld(22); f && !leeg(*f))
                btw = ondertekend(*f, QStringLiteral("het btw-bedrag")).bedrag;
            if (bank_ && indeling_ == Boekindeling::Bank_Giro) {
                if (const QStringView* f = veld(14))
                    stand_.hoofdreknr = eigenRekening(*f);
                if (const QStringView* f = veld(27))
                    stand_.tegenrekening = leeg(*f) ? 0 : rekening(*f);
            }
        }

        Journaalregel r;
        r.Boekstuknr = stand_.boekstuknr;
        r.Dagboektype = letter_;
        r.Datum = datum(stand_.datum);
        r.BedragInclBTW = ontvangen;
        r.Omschrijving = Importbestand::Zonder_Stuurtekens(stand_.omschrijving).trimmed();
        r.Grootboekrekening = grootboek;
        r.BTWCode = code;
        r.BTWBedrag = btw;
        r.Bankrekeningnr = 0;
        if (verkoop_) {
            r.Nummer = letter_ == QLatin1String("V") ? stand_.debiteur : stand_.crediteur;
            r.NummerDeb = 0;
            r.NummerCred = 0;
            r.Factuurnr = 0;
        } else {
            r.BedragInclBTWUitgave = betaald;
            r.Nummer = 0;
            r.NummerDeb = stand_.debiteur;
            r.NummerCred = stand_.crediteur;
            r.Factuurnr = stand_.factuurnr;
            if (bank_) {
                r.Bankrekeningnr = stand_.tegenrekening;
                r.Hoofdreknr = stand_.hoofdreknr;
            }
        }
        return r;
    }

    // A line shorter than the export's forty fields, as a hand-made file
    // writes it, has no count that shows a stray comma when every line of
    // the file carries one: the fields after it are then each a place off.
    // What lands where it does not belong refuses the line, with a statement
    // number or without: an empty amount on a line of a numbered entry (",50"
    // leaves the amount empty and "50" in the own account, a comma in the
    // description, date or ledger account before it the amount in the field
    // after its own); a value with digits where the layout has the currency,
    // after the own account ("1,5" would leave the own account 1, "12," in
    // the amount the own account empty); on a cash line, which has no own
    // account, an empty amount beside a value in the own account's place;
    // letters a place after the currency's ("EUR" in field 16, where the
    // layout has "1" or nothing), which any comma before the currency puts
    // there; on a bank or giro line, an empty amount beside an own account of
    // one to three digits (",50" leaves "50" there); and on a cash line, an
    // amount in the own account's place (a comma before the invoice number
    // moves that number into the amount's field, where it passes as a whole
    // amount, and the amount into field 14). A bank or giro line without a
    // number may leave its amount empty beside an account: that line is read
    // as it stands.
    template <typename Veld>
    void kortControleren(const Veld& veld) const
    {
        const QStringView* bedrag = veld(13);
        const QStringView* rekening = veld(14);
        const QStringView* valuta = veld(15);
        const QStringView* na = veld(16);
        if (bedrag && leeg(*bedrag) && stand_.boekstuknr != 0)
            throw Regelfout{QStringLiteral("de regel van boekstuk %1 heeft geen bedrag in veld 13; een komma in "
                                           "een veld kan de velden een plaats hebben verschoven")
                                .arg(stand_.boekstuknr)};
        if (rekening && valuta &&
            std::any_of(valuta->cbegin(), valuta->cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            throw Regelfout{QStringLiteral("de eigen rekening \"%1\" wordt gevolgd door \"%2\" waar de valuta "
                                           "hoort; een komma in een veld heeft de velden een plaats verschoven")
                                .arg(Importbestand::Citaat(rekening->trimmed()), Importbestand::Citaat(valuta->trimmed()))};
        if (!bank_ && bedrag && leeg(*bedrag) && rekening && !leeg(*rekening))
            throw Regelfout{QStringLiteral("de kasregel heeft geen bedrag in veld 13 maar wel \"%1\" in veld 14; een "
                                           "komma in een veld kan de velden een plaats hebben verschoven")
                                .arg(Importbestand::Citaat(rekening->trimmed()))};
        if (const QStringView letters = na ? na->trimmed() : QStringView();
            !letters.isEmpty() && std::all_of(letters.cbegin(), letters.cend(), [](QChar c) { return c.isLetter(); }))
            throw Regelfout{QStringLiteral("de valuta \"%1\" staat in veld 16 en niet in veld 15; een komma in een "
                                           "veld heeft de velden een plaats verschoven")
                                .arg(Importbestand::Citaat(letters))};
        if (bank_ && bedrag && leeg(*bedrag) && rekening && korteRekening(*rekening))
            throw Regelfout{QStringLiteral("de regel heeft geen bedrag in veld 13 en als eigen rekening \"%1\", te "
                                           "kort voor een rekeningnummer; een komma in een veld heeft de velden een "
                                           "plaats verschoven")
                                .arg(Importbestand::Citaat(rekening->trimmed()))};
        if (!bank_ && rekening && bedragvorm(*rekening))
            throw Regelfout{QStringLiteral("veld 14 van de kasregel bevat het bedrag \"%1\", dat in veld 13 hoort; "
                                           "een komma in een veld heeft de velden een plaats verschoven")
                                .arg(Importbestand::Citaat(rekening->trimmed()))};
    }

    // The own account in the form the statement readers of the journal
    // store it, so that an account keeps one form and one numbering: a bank
    // account as its number ("0417164300" and "417164300" are one account),
    // a giro account of digits with ten of them ("1234567", "0001234567"
    // and its IBAN "NL12INGB0001234567" are one account). Either is refused
    // with a minus.
    QString eigenRekening(QStringView veld) const
    {
        try {
            if (letter_ == QLatin1String("B"))
                return Eigen_Rekening(veld.toString());
            const QString rekening = leeg(veld) ? QStringLiteral("0") : veld.trimmed().toString();
            const QString giro = Eigen_Giro(rekening);
            if (!numeriek(giro))
                throw Regelfout{QStringLiteral("de eigen rekening \"%1\" is geen rekeningnummer")
                                    .arg(Importbestand::Citaat(rekening))};
            return giro;
        } catch (const Leesfout& fout) {
            throw Regelfout{fout.reden};
        }
    }

    static double rekening(QStringView veld)
    {
        const std::optional<qint64> nummer = Importbestand::Geheel_Getal(Geleend(veld));
        if (!nummer || *nummer < 0)
            throw Regelfout{QStringLiteral("de tegenrekening \"%1\" is geen rekeningnummer")
                                .arg(Importbestand::Citaat(veld.trimmed()))};
        return double(*nummer);
    }

    QString letter_;
    Boekindeling indeling_;
    bool verkoop_;
    bool bank_;
    int basis_ = 0;                  // the last field's index of a line whose fields stand in their places
    bool indeling_gemeten_ = false;  // basis_ is the layout's, every line being longer
    bool herstel_ = false;
    QList<QStringView> velden_;  // the fields of the line being read
    bool letterGetoetst_ = false;
    Stand stand_;
};

QString titel(const QString& naam) { return Teksten::Tekst_Importeren + QLatin1Char(' ') + naam; }

void tonen(const Boekgelezen& gelezen)
{
    if (gelezen.getoond.isNull())
        return;
    Melding::Toon(gelezen.getoond);
    if (gelezen.meer_getoond == 1)
        Melding::Toon(QStringLiteral("Nog 1 regel van dit bestand heeft 37 velden; die wordt niet apart getoond."),
                      Melding::Stijl::Informatie);
    else if (gelezen.meer_getoond > 1)
        Melding::Toon(QStringLiteral("Nog %1 regels van dit bestand hebben 37 velden; die worden niet apart getoond.")
                          .arg(gelezen.meer_getoond),
                      Melding::Stijl::Informatie);
}

bool Afsluiten(qint64 aantal, const QString& naam)
{
    Melding::Toon(QStringLiteral("Er zijn %1 %2 geimporteerd.").arg(aantal).arg(naam), Melding::Stijl::Informatie,
                  Melding::Knoppen::OK, Init::Programma_Titel);
    return true;
}

void Andere_Letter(const QString& naam)
{
    Melding::Toon(QStringLiteral("Dit bestand bevat geen %1.").arg(naam), Melding::Stijl::Informatie,
                  Melding::Knoppen::OK, Init::Programma_Titel);
}

// Writes what was read and tells the user; false when nothing was written.
bool Schrijven(const Boekgelezen& gelezen, const QString& pad, const QString& dagboektype, const QString& naam,
               Boekindeling indeling)
{
    try {
        return Afsluiten(Boek_Schrijven(gelezen.regels, dagboektype, indeling), naam);
    } catch (const DatabaseFout& fout) {
        Melding::Toon(Importbestand::Melding_Database(pad, 0, fout), Melding::Stijl::Kritiek);
        return false;
    }
}

}  // namespace

Boekgelezen Boek_Lezen(const QStringList& regels, const QString& dagboektype, Boekindeling indeling)
{
    return Boeklezer(dagboektype, indeling).Lezen(regels);
}

qint64 Boek_Schrijven(const std::vector<Journaalregel>& regels, const QString& dagboektype, Boekindeling indeling)
{
    const bool verkoop = dagboektype == QLatin1String("V") || dagboektype == QLatin1String("I");
    const QString test =
        verkoop ? QStringLiteral("SELECT 1 FROM tblKop WHERE Dagboektype = ? AND Boekstuknr = ? AND "
                                 "Grootboekrekening = ? AND BTWCode = ? AND substr(Datum, 1, 4) = ? AND Klantnr = ?")
                : QStringLiteral("SELECT 1 FROM tblKop WHERE Dagboektype = ? AND Boekstuknr = ? AND Omschrijving = ? "
                                 "AND Grootboekrekening = ? AND BTWCode = ? AND Datum = ? "
                                 "AND abs(BedragInclBTW - ?) < 0.005 AND abs(BedragInclBTWUitgave - ?) < 0.005 "
                                 "AND Klantnr = ?") +
                      (indeling == Boekindeling::Bank_Giro
                           ? QStringLiteral(" AND NummerDeb = ? AND NummerCred = ? AND Factuurnr = ?")
                           : QString());
    Database& db = Init::Database_Administratie;
    Transactie transactie(db);
    Journaal::Invoeger invoeger;
    // Only the first line is tested against the journal: the rest may be
    // kept and written in blocks.
    Journaal::Blokken blokken;
    qint64 geschreven = 0;
    for (Journaalregel regel : regels) {
        regel.Klantnr = Init::Klantnr;
        if (geschreven == 0) {
            QVariantList waarden{dagboektype, *regel.Boekstuknr};
            if (verkoop) {
                waarden << *regel.Grootboekrekening << *regel.BTWCode << QString::number(regel.Datum->year())
                        << Init::Klantnr;
            } else {
                waarden << *regel.Omschrijving << *regel.Grootboekrekening << *regel.BTWCode
                        << regel.Datum->toString(Qt::ISODate) << *regel.BedragInclBTW << *regel.BedragInclBTWUitgave
                        << Init::Klantnr;
                if (indeling == Boekindeling::Bank_Giro)
                    waarden << *regel.NummerDeb << *regel.NummerCred << *regel.Factuurnr;
            }
            if (db.heeftRij(test, waarden))
                continue;
        }
        invoeger.Toevoegen(regel);
        ++geschreven;
    }
    blokken.Schrijven();
    transactie.bevestigen();
    return geschreven;
}

namespace {

// The chosen file read, its lines shown where the reader asks for it, and
// written; every ending told. The file's text is let go before the writing,
// whose room it would take. A cash file that cannot be read in the plain
// layout gets its second reading; a sales or purchase file is no cash file,
// so its own error is the one to tell.
bool Bestand_Importeren(const QString& pad, const QString& dagboektype, const QString& naam, Boekindeling indeling)
{
    if (pad.isEmpty())
        return false;
    QString weigering;
    std::optional<QStringList> regels = Importbestand::Tekstbestand_Lezen(pad, weigering);
    if (!regels) {
        Melding::Toon(weigering, Melding::Stijl::Uitroep);
        return false;
    }
    const Boekgelezen gelezen = Boek_Lezen(*regels, dagboektype, indeling);
    regels.reset();
    tonen(gelezen);
    switch (gelezen.einde) {
    case Boekgelezen::Einde::Andere_Letter: Andere_Letter(naam); return false;
    case Boekgelezen::Einde::Fout:
        if (indeling == Boekindeling::Journaal && dagboektype == QLatin1String("K"))
            return Importeren_Bank_Giro_CSV(dagboektype, Teksten::Tekst_Kasboek_Boekstuknummers, pad);
        Melding::Toon(Importbestand::Melding_Regel(pad, int(gelezen.regel), gelezen.reden), Melding::Stijl::Uitroep);
        return false;
    case Boekgelezen::Einde::Gelezen: break;
    }
    return Schrijven(gelezen, pad, dagboektype, naam, indeling);
}

QString Bestand_Kiezen(const QString& naam)
{
    return Melding::Bestand_Openen(titel(naam), QStringLiteral("(*.csv)|*.csv"), QString());
}

}  // namespace

bool Importeren_Bank_Giro_CSV(const QString& dagboektype, const QString& naam, const QString& gekozen)
{
    return Bestand_Importeren(gekozen.isEmpty() ? Bestand_Kiezen(naam) : gekozen, dagboektype, naam,
                              Boekindeling::Bank_Giro);
}

bool Importeren_Boek_CSV(const QString& dagboektype, const QString& naam)
{
    return Bestand_Importeren(Bestand_Kiezen(naam), dagboektype, naam, Boekindeling::Journaal);
}

namespace {

// The menu commands: an administration first, the import, then the
// journal's overview (also after a cancelled file choice).
struct Boekopdracht {
    const char* item;
    const char* letter;
    const char* venster;
    QString (*naam)();
    QString (*systeem)();
    const char* sql;
};

const Boekopdracht opdrachten[] = {
    {"mnuImportVerkoopboek", "V", "frmVerkoopboekOvz", [] { return Teksten::Tekst_Verkoopfacturen; },
     [] { return Teksten::Tekst_Verkoopboek; },
     "SELECT * FROM tblKop WHERE Klantnr = ? AND Dagboektype = 'V' ORDER BY Datum DESC, KopId DESC"},
    {"mnuImportInkoopboek", "I", "frmInkoopboekOvz", [] { return Teksten::Tekst_Inkoopfacturen; },
     [] { return Teksten::Tekst_Inkoopboek; },
     "SELECT * FROM tblKop WHERE Klantnr = ? AND Dagboektype = 'I' ORDER BY Boekstuknr DESC, KopId DESC"},
    {"mnuImporterenKasboek", "K", "frmKasboekOvz", [] { return Teksten::Tekst_Kasboek_Boekstuknummers; },
     [] { return Teksten::Tekst_Kasboek; },
     "SELECT * FROM tblKop WHERE Klantnr = ? AND Dagboektype = 'K' ORDER BY Boekstuknr DESC, KopId DESC"},
    {"mnuImporterenBankboek", "B", "frmBankboekOvz", [] { return QStringLiteral("Bankboek - Bankafschriftnummers"); },
     [] { return QStringLiteral("Bankboek"); },
     "SELECT * FROM tblKop WHERE Klantnr = ? AND Dagboektype = 'B' ORDER BY Datum DESC, Boekstuknr DESC, KopId DESC"},
    {"mnuImporterenGiroboek", "G", "frmGiroboekOvz", [] { return QStringLiteral("Giroboek - Afschriftnummers"); },
     [] { return QStringLiteral("Giroboek"); },
     "SELECT * FROM tblKop WHERE Klantnr = ? AND Dagboektype = 'G' ORDER BY Datum DESC, Boekstuknr DESC, KopId DESC"},
};

void Uitvoeren(const Boekopdracht& o)
{
    if (!Opdrachten::Administratie_Vereist())
        return;
    const QString letter = QLatin1String(o.letter);
    const bool bankGiro = letter == QLatin1String("B") || letter == QLatin1String("G");
    if (bankGiro)
        Importeren_Bank_Giro_CSV(letter, o.naam());
    else
        Importeren_Boek_CSV(letter, o.naam());

    QWidget* venster = Vensters::Laden(QLatin1String(o.venster));
    if (!venster)
        return;  // that overview is not part of this build
    Vensters::Zetten(venster, "Tag", o.naam());
    Vensters::Zetten(venster, "txtSysteem", o.systeem());
    Vensters::Zetten(venster, "txtDagboektype", letter);
    // Only the bank overview gets its entry row set up anew; the others keep
    // what the user was typing there (a new one sets itself up when it first
    // comes forward).
    if (letter == QLatin1String("B"))
        QMetaObject::invokeMethod(venster, "Velden_Initialiseren");
    QMetaObject::invokeMethod(venster, "Vernieuwen", Q_ARG(Zoekvraag, (Zoekvraag{QLatin1String(o.sql), {Init::Klantnr}})));
    if (auto* formulier = qobject_cast<Formulier*>(venster))
        formulier->Tonen();
    else
        venster->show();
}

const bool geregistreerd = [] {
    for (const Boekopdracht& o : opdrachten)
        Opdrachtenregister::Registreren(QLatin1String(o.item), [&o] { Uitvoeren(o); });
    return true;
}();

}  // namespace

}  // namespace Import
