// The cash journal (journal letter 'K'): the cash lines of the open
// administration, newest first, with the journal's balance, a running
// balance up to a chosen line and the entry row of a new line above them.
#pragma once

#include "journals/cash/Kasvelden.h"
#include "journals/common/Dagboekoverzicht.h"

#include <QString>

#include <array>

class Keuzelijst;
class Opdrachtknop;
class QLabel;
class Tekstvak;

class frmKasboekOvz : public Dagboekoverzicht, public Kasregelvelden {
    Q_OBJECT
public:
    frmKasboekOvz();

    // Prepares the entry row: the next number and its date, emptied fields,
    // refilled lists, the journal's default VAT code and ledger account.
    void Velden_Initialiseren() override;

    // The description completes from the journal's earlier lines.
    void Vernieuwen_Omschrijving() override;
    void Vernieuwen_BTWCode();
    void Vernieuwen_Grootboekrekening();
    void Vernieuwen_Relatie(int index);

    bool Controleer_Regel();
    bool Controleer_BedragInclBTW();
    bool Controleer_Grootboekrekening();
    bool Controleer_BTWCode();
    bool Controleer_BedragBTW();

    // The balance of the lines of the overview's query from its last row
    // up to and including the grid's current line.
    double Saldo_Regel();

    QLabel* Label13;
    QLabel* Label6;
    QLabel* Label5;

protected:
    std::optional<Journaalregel> Nieuwe_Regel() override;
    void Kolommen_Indelen() override;
    short& Rij() const override;
    QString Boek() const override;
    QString Regelwoord() const override;
    QString Regelnaam() const override;
    QString Bewerkingsvenster() const override;
    void Na_Vernieuwen() override;
    void Toevoegen() override;
    void Knop_Geklikt(const QString& sleutel) override;

private:
    void opbouwen();
    void koppelen();
    void Nummer_En_Datum();

    Kasvelden* velden_ = nullptr;
};
