// The bank journal (frmBankboekOvz, 'B') and the giro journal
// (frmGiroboekOvz, 'G'): one window class for both, with what differs in
// Bankgiro::Tweeling. The journal's lines of the open administration,
// newest first, narrowed to one own account and to the lines not yet on a
// ledger account, sorted by a header click; the balance of the chosen own
// account, a running balance up to a line, and the entry row of a new
// statement line above them.
#pragma once

#include "journals/bank_giro/Bankgiro.h"
#include "journals/common/BTWBerekening.h"
#include "journals/common/Dagboekoverzicht.h"

#include <QString>

class Dagboekregel;
class Factuurvelden;
struct Vooruitzienstand;

class frmBankboekOvz : public Dagboekoverzicht {
    Q_OBJECT
public:
    explicit frmBankboekOvz(const Bankgiro::Tweeling& tweeling);
    ~frmBankboekOvz() override;

    const Bankgiro::Tweeling& Tweeling() const { return t_; }

    // Resets the overview's query, sort and remembered row and prefills the
    // entry row: the next statement number and its date, emptied fields,
    // refilled lists, the journal's default VAT code and ledger account.
    // The grid is not read: the caller refreshes after it.
    void Velden_Initialiseren() override;

    // The statement numbers of a journal were given anew (an export numbers
    // every bank statement by date): the overview of that journal reads its
    // lines again and the entry row proposes the number that now follows
    // the line added last, unless the user typed a number of his own.
    Q_INVOKABLE void Boekstuknummers_Gewijzigd(const QString& dagboektype);

    void AutVerwerkt_Wissen();
    double Saldo_Tot_Regel();

    // The description list: every description of the journal once, read
    // when the list is first opened after this.
    void Vernieuwen_Omschrijving() override;
    void Vernieuwen_BTWCode();
    void Vernieuwen_Grootboekrekening();
    void Vernieuwen_Rekening();

    bool Controleer_Regel();
    bool Controleer_Boekstuknr();
    bool Controleer_Datum();
    bool Controleer_BedragInclBTW();
    bool Controleer_Grootboekrekening();
    bool Controleer_BTWCode();
    bool Controleer_BedragBTW();
    bool Controleer_Rekening();

    Tekstvak* txtUitgaveInclBTW;
    QLabel* Label1;
    Keuzelijst* cboRekening;
    Vinkvak* ChkGrootboek;

protected:
    std::optional<Journaalregel> Nieuwe_Regel() override;
    std::optional<Zoekvraag> Sorteervraag(const QString& veld, bool aflopend) override;
    void Kolommen_Indelen() override;
    short& Rij() const override { return *t_.rij; }
    QString Boek() const override { return t_.systeem; }
    QString Regelwoord() const override { return Tag(); }
    QString Regelnaam() const override { return t_.systeem.toLower() + QStringLiteral("regel"); }
    QString Bewerkingsvenster() const override { return QStringLiteral("frmBankboek"); }
    void Na_Vernieuwen() override;
    void Toevoegen() override;
    void Invoegen() override;
    void Knop_Geklikt(const QString& sleutel) override;
    void Activeren() override;

private:
    void opbouwen();
    void koppelen();
    void Filter_Gekozen();
    void Omschrijvingen_Lezen();
    bool Tonen_Bevinding(const Bankgiro::Uitslag& uitslag);
    QWidget* Veld_Van(Bankgiro::Veld veld) const;
    Bankgiro::Overzicht Filter() const;
    QString Rekeningfilter() const;

    const Bankgiro::Tweeling& t_;
    QString sorteerveld_;
    bool aflopend_ = false;
    int Huidige_Rij_ = 0;
    Dagboek::Ontvangst_Uitgave bedragen_;
    bool initialiseren_ = false;
    bool omschrijvingenLezen_ = false;
    // The number the entry row was prefilled with.
    QString voorstel_;
    Vooruitzienstand* stand_ = nullptr;
    Factuurvelden* velden_ = nullptr;
    Dagboekregel* regel_ = nullptr;
};
