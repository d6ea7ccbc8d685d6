// A report template: a JSON file of the report folder that says what a
// report reads and how it lays it out. The program writes its standard
// templates there; a user may change a layout without a new program.
//
//   {
//     "titel": "Debiteuren",
//     "bron": {"tabel": "tblRelatie"},        or {"query": "<name the program registered>"}
//     "liggend": false,                        landscape paper
//     "administratie": "{ADMINISTRATIE}",      page header, left (default shown)
//     "periode": "{PERIODE}",                  page header, below the title (default shown)
//     "kolommen": [
//       {"veld": "Nummer", "bijschrift": "Nummer", "breedte": 15, "formaat": "0"},
//       {"veld": "Naam", "bijschrift": "Naam", "breedte": 50},
//       {"veld": "Bedrag", "bijschrift": "Bedrag", "breedte": 20, "formaat": "###,###,##0.00",
//        "uitlijning": "rechts"}
//     ],
//     "sortering": ["Nummer", "-Datum"],       "-" sorts descending
//     "groepen": [{"veld": "Grootboekrekening", "bijschrift": "Rekening",
//                  "kopvelden": ["Omschrijving"], "subtotaal": true}],
//     "details": true,                         false: the innermost group prints one total line
//     "totalen": ["Bedrag"],                   summed per group and over the report
//     "kop":  [["1a Leveringen", "{Bedragomzet1}", "{Bedragbtw1}"]],   rows above the data
//     "voet": ["{TotaalTekst}"]                                        rows below the totals
//   }
//
// "breedte" is a share of the line: the widths are taken relative to their
// sum. "formaat" is a number format ("###,###,##0.00", "0000") or a date
// format ("dd-MM-yyyy"); numbers align right, other columns left, unless
// "uitlijning" ("links", "rechts", "midden") says otherwise. Every text of
// the template may hold formula fields as {NAAM}: the value the program
// passes under that name (case does not matter), empty when it passes none.
// A template without "bron" prints only its texts. Keys the format does not
// know are refused, so a misspelt key does not go unnoticed.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace Rapport {

struct Sjabloon {
    struct Kolom {
        QString veld;
        QString bijschrift;
        double breedte = 1;
        QString formaat;
        Qt::Alignment uitlijning = Qt::AlignLeft;
    };
    struct Sortering {
        QString veld;
        bool aflopend = false;
    };
    struct Groep {
        QString veld;
        QString bijschrift;
        QStringList kopvelden;
        bool subtotaal = true;
    };

    QString titel;
    QString bronTabel;  // at most one of the two is filled
    QString bronQuery;
    bool liggend = false;
    QString administratie = QStringLiteral("{ADMINISTRATIE}");
    QString periode = QStringLiteral("{PERIODE}");
    QList<Kolom> kolommen;
    QList<Sortering> sortering;
    QList<Groep> groepen;
    bool details = true;
    QStringList totalen;
    QList<QStringList> kop;
    QList<QStringList> voet;

    bool heeftBron() const { return !bronTabel.isEmpty() || !bronQuery.isEmpty(); }
    // Every field the layout reads from the data, without repeats.
    QStringList velden() const;
};

// Reads a template; on a fault returns nullopt and puts a Dutch description
// in fout.
std::optional<Sjabloon> Sjabloon_Lezen(const QByteArray& json, QString& fout);

// A named value that the program hands to a report (ADMINISTRATIE, PERIODE,
// the amounts of the VAT return). It is a value, never formula text.
struct Formule {
    QString naam;
    QString waarde;
    bool operator==(const Formule&) const = default;
};

// The text with every {NAAM} replaced by the value of that formula.
QString Invullen(const QString& tekst, const QList<Formule>& formules);

}  // namespace Rapport
