// The one writer of imported statement lines: the test whether a line is
// already in the journal, the matching against the open sales and purchase
// invoices, and the rows it writes.
//
// Create one per import run, inside the run's transaction. It reads what
// the lines ask for and keeps it in memory for the rest of the run: the open
// sales and purchase invoices (the work tables tblOpenstaandeVerkoopFacturen
// and tblOpenstaandeInkoopFacturen, as they stand when the run starts) of
// the numbers, relations and amounts the lines name, and the statement
// lines the journal already holds on their accounts and dates. So a short
// file into a journal of years reads little of it, and a long file reads
// what it needs in a few large steps.
#pragma once

#include "import/Afschrift.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <deque>
#include <vector>

namespace Import {

// "###0.00" with a point: the form in which amounts are compared.
QString Formatteer_Bedrag(double bedrag);
// The VAT part of an amount that includes VAT, at a ledger account's VAT
// code, rounded to cents.
double BTW_Bedrag_Grootboekrekening(double bedrag, int grootboekrekening);

// A row as the writer stores it in tblKop.
struct Boekingsrij {
    qint64 boekstuknr = 0;
    QString dagboektype;
    QDate datum;
    double ontvangen = 0;  // BedragInclBTW
    double betaald = 0;    // BedragInclBTWUitgave
    QString omschrijving;
    int grootboekrekening = 0;
    int btwCode = 0;
    double btwBedrag = 0;
    double tegenrekening = 0;  // Bankrekeningnr
    int klantnr = 0;
    qint64 nummerDeb = 0;
    qint64 nummerCred = 0;
    qint64 factuurnr = 0;
    QString hoofdreknr;
};

class Boeken {
public:
    // dagboektype "B" (bank) or "G" (giro). Bank lines are stored without
    // statement number (numbered at the end of the import); with
    // boekstuknrSchrijven the line's own number is stored.
    // Lines dated outside van..tot (when given) are never offered: the
    // journal's lines of other dates are then not read.
    // With bewaren the rows are kept in memory instead of being written at
    // once: Bewaarde_Schrijven writes them later, in the order they were
    // made, so that the caller can give them their statement numbers first.
    explicit Boeken(const QString& dagboektype = QStringLiteral("B"), bool boekstuknrSchrijven = false,
                    const QDate& van = QDate(), const QDate& tot = QDate(), bool bewaren = false);
    ~Boeken();
    Boeken(const Boeken&) = delete;
    Boeken& operator=(const Boeken&) = delete;

    // Boeking_Toevoegen: false when the statement line is already in the
    // journal (matched or not: its date, own account, counter account,
    // description and amount as the statement gives them); then nothing is
    // written. Otherwise the line is matched and its rows written (a main
    // row; a discount row for an accepted shortfall; a row per further
    // invoice that one receipt settles). Throws DatabaseFout.
    bool Boeking_Toevoegen(const Afschriftregel& regel);
    // The number of lines about to be offered: the memory that tells a
    // line already imported is made ready for them at once, not grown
    // line by line.
    void Verwachten(qsizetype regels);

    // A kept row and the file line (Afschriftregel::regel) it came from.
    struct Bewaard {
        qint64 bronregel = 0;
        Boekingsrij rij;
    };
    // The rows kept so far (only with bewaren), in the order they were made.
    std::deque<Bewaard>& Bewaarde_Rijen();
    // Writes the kept rows in that order and forgets them; bronregel is the
    // file line of the row being written (for a message when it fails).
    // Ends the run: what the matching held in memory is given up first, so
    // no line may be offered after it. Throws DatabaseFout.
    void Bewaarde_Schrijven(qint64& bronregel);

private:
    struct Intern;
    Intern* d;
    QString dagboektype_;
    bool boekstuknrSchrijven_;
};

}  // namespace Import
