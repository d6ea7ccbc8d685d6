// The defaults of the current administration as the defaults form reads and
// writes them: the lists of its boxes, the look-ups behind their completion
// and checks, the rows of tblDefault (one per journal, 'A' for the VAT
// return, 'E' for the export) and the save of them all in one transaction.
// Every function reads or writes the administration's database and throws
// DatabaseFout when it fails.
#pragma once

#include "shell/Vooruitzienveld.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>

namespace Standaardwaarden {

// A number column as the boxes show it (no ".0"); a text as it stands.
QString Tekst_Van(const QVariant& waarde);

// An item of a box: its text and its item data.
struct Item {
    QString tekst;
    int sleutel = 0;
};

// The administration's VAT codes (text the code, data the BTWId) and
// ledger accounts (text the number, data the LijstId), in code order.
QList<Item> BTWCodes();
QList<Item> Grootboekrekeningen();
// The rows of one list of tblLijst ("Periode", "Maand", "Kwartaal", ...) by
// value: text the description, data the value. An empty name has none.
QList<Item> Lijst(const QString& naam);
// The export targets; when the administration has none yet, the six known
// ones are written first (in one transaction).
QList<Item> Exportdoelen();

// The first row of a look-up whose text begins with a text (the pattern
// characters taken as they stand), in list order.
struct Treffer {
    int sleutel = 0;
};
std::optional<Treffer> Lijst_Vooruit(const QString& naam, const QString& begin);
// The sources of the look-ahead fields of the ledger account (a row:
// LijstId, WaardeNum, BTWCode, Omschrijving) and the VAT code (BTWId,
// BTWCode, Omschrijving).
Vooruitzienveld::Bron Bron_Grootboek();
Vooruitzienveld::Bron Bron_BTW();

// The key of the one row that a typed value names; nothing when no row or
// more than one has it.
std::optional<int> Grootboek_Exact(qlonglong nummer);
std::optional<int> BTW_Exact(const QString& code);
std::optional<int> Lijst_Enkel(const QString& naam, const QString& begin);

// The descriptions shown beside the boxes.
QString Omschrijving_Grootboek(int lijstId);
QString Omschrijving_BTW(int btwId);

// One row of tblDefault as stored; a Null column reads as invalid.
struct Rij {
    QVariant grootboekrekening;
    QVariant btwId;
    QVariant periode;
    QVariant periodeStart;
    QVariant boekjaarAfw;
    QVariant exactType;
    QVariant emailAdres;
};
std::optional<Rij> Lezen(const QString& dagboektype);

// What the form saves: per journal (V, I, K, B, G) the ledger account, VAT
// code, period kind, first period (each -1 for none) and broken financial
// year; the VAT return's period kind; the export target (written into every
// journal row and row 'E') and the export recipient of row 'E'.
struct Dagboek {
    QString dagboektype;
    int grootboekrekening = -1;
    int btwId = -1;
    int periode = -1;
    int periodeStart = -1;
    bool boekjaarAfw = false;
};
struct Opslag {
    std::array<Dagboek, 5> dagboeken;
    int aangifte = -1;
    int exactType = 0;
    QString emailAdres;
};
// Updates the rows that exist and inserts the others, all or nothing.
void Opslaan(const Opslag& opslag);

}  // namespace Standaardwaarden
