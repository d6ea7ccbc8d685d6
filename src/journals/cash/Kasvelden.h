// The fields of one cash line as both cash forms have them (the entry row of
// frmKasboekOvz and the edit form frmKasboek): the amount keys and the move
// of a negative amount to the other side, the VAT amount that follows the
// receipt or the expense, the look-ahead of the ledger account, VAT code,
// debtor and creditor (shared with the other journals, see Factuurvelden),
// the description that an account brings, the pickers, the Enter order and
// the checks of the line, field by field and as a whole.
#pragma once

#include "journals/common/BTWBerekening.h"
#include "journals/common/Dagboekvelden.h"

#include "data/Journaal.h"
#include "shell/Vooruitzienveld.h"

#include <QObject>
#include <QVariantList>

#include <array>
#include <functional>
#include <optional>

class Dagboekregel;
class Factuurvelden;
class Keuzelijst;
class Opdrachtknop;
class QWidget;
class Tekstvak;
class Vinkvak;

// The controls of a cash line besides those every journal line has
// (Dagboekvelden), made by each cash form.
struct Kasregelvelden {
    Tekstvak* txtUitgaveInclBTW = nullptr;
    std::array<Keuzelijst*, 2> cboRelatie{};
    std::array<Tekstvak*, 2> txtRelatie{};
    Tekstvak* txtFactuurnr = nullptr;
    std::array<Opdrachtknop*, 2> cmdRelatie{};
    Opdrachtknop* cmdFactuur = nullptr;
};

class Kasvelden : public QObject {
public:
    // The controls of a cash form: those of every journal line, those of a
    // cash line, and the form itself.
    struct Besturingen : Dagboekvelden, Kasregelvelden {
        QWidget* formulier = nullptr;
    };
    static Besturingen Besturingen_Van(QWidget* formulier, const Dagboekvelden& d, const Kasregelvelden& k);

    // bewerken: the edit form (no completion of the description, the
    // change mark); Boekstuknaam: the entry number's name in its messages;
    // decimaal: the form's note of the keypad's decimal key.
    Kasvelden(const Besturingen& besturingen, bool bewerken, const QString& Boekstuknaam, const int& decimaal);

    // Runs after Enter in the invoice number passed its check (the insert,
    // or the save).
    std::function<void()> Voltooid;
    // Runs on every change that marks the edit form's line changed.
    std::function<void()> Gewijzigd;

    // The description was filled when the account got the focus: a found
    // account leaves it alone.
    bool Omschrijving_Ingevuld = false;

    void Vernieuwen_Omschrijving_Regels();  // the overview's list: every line, newest first
    void Vernieuwen_BTWCode();
    void Vernieuwen_Grootboekrekening();
    void Vernieuwen_Relatie(int index);
    bool BTWCode_Vasthouden() const;

    bool Controleer_Regel();
    bool Controleer_Boekstuknr();
    bool Controleer_Datum();
    bool Controleer_BedragInclBTW();
    bool Controleer_Grootboekrekening();
    bool Controleer_BTWCode();
    bool Controleer_BedragBTW();
    bool Controleer_Factuurnr();
    bool Controleer_Relatie(int index);

    // The invoice picker button.
    void Kiezen_Factuur();

    // The line the fields give: Boekstuknr, Datum, BedragInclBTW,
    // BedragInclBTWUitgave, Omschrijving, Grootboekrekening, BTWCode,
    // BTWBedrag, NummerDeb, NummerCred and Factuurnr. An empty amount,
    // relation or invoice number is 0; a number, date or code that cannot
    // be read is left empty.
    Journaalregel Waarden() const;
    // Waarden, to be written; nothing when a field no longer reads (changed
    // after the whole-line check): the line then goes back through that
    // check, with its message, rather than into the journal.
    std::optional<Journaalregel> Te_Schrijven_Regel();

private:
    QString Rekening() const;
    void gewijzigd();

    Besturingen b_;
    bool bewerken_;
    QString boekstuknaam_;
    Dagboek::Ontvangst_Uitgave bedragen_;
    Vooruitzienstand stand_;
    Factuurvelden* velden_;
    Vooruitzienveld* omschrijving_ = nullptr;
    Dagboekregel* regel_;
};
