// The window "Standaardwaarden": the defaults of the open administration.
// Per journal (tab 0 sales V, 1 purchases I, 2 cash K, 3 bank B, 4 giro G)
// the ledger account and VAT code its entry row presets, the period kind of
// its exports and the first period of a broken financial year; on tab 5 the
// period kind of the VAT return (row A), the export target (row E, also
// written into the journal rows) and the mail settings of the exports.
//
// The look-up boxes complete what the user types from the database; their
// selected item's data is what is saved (the account's LijstId, the BTWId,
// the period kind and first period). Element n of an indexed control is
// named after the control with "_" and n ("cboGrootboekrekening_3"), so
// the picker writes into it.
//
// Its openers load it afresh, set Tag and txtSysteem and show it; it fills
// itself when it is first shown or activated.
#pragma once

#include "platform/Formulier.h"
#include "settings/Standaardwaarden.h"
#include "shell/Vooruitzienveld.h"

#include <array>
#include <functional>
#include <optional>

class Keuzelijst;
class Opdrachtknop;
class QGroupBox;
class QLabel;
class QTabWidget;
class Tekstvak;
class Vinkvak;

class frmDefault : public Formulier {
    Q_OBJECT
public:
    frmDefault();

    static constexpr int Aantal_Dagboeken = 5;
    // The journal letters by tab index.
    static const std::array<QString, Aantal_Dagboeken> Dagboektypen;

    Werkbalk* Toolbar1;
    QLabel* lblKop;
    QTabWidget* SSTab1;
    std::array<Keuzelijst*, Aantal_Dagboeken> cboGrootboekrekening{};
    std::array<Tekstvak*, Aantal_Dagboeken> txtGrootboekrekening{};
    std::array<Opdrachtknop*, Aantal_Dagboeken> cmdGrootboek{};
    std::array<Keuzelijst*, Aantal_Dagboeken> cboBTWCode{};
    std::array<Tekstvak*, Aantal_Dagboeken> txtBTWCode{};
    std::array<Opdrachtknop*, Aantal_Dagboeken> cmdBTWCode{};
    std::array<Keuzelijst*, Aantal_Dagboeken + 1> cboPeriode{};
    std::array<QGroupBox*, Aantal_Dagboeken> frmGebrokenBoekjaar{};
    std::array<Vinkvak*, Aantal_Dagboeken> chkBoekjaarAfw{};
    std::array<Keuzelijst*, Aantal_Dagboeken> cboPeriodeStart{};
    Keuzelijst* cboExactType;
    Vinkvak* chkEmail;
    Tekstvak* txtEmail_Adres;
    Keuzelijst* cboEmailType;
    Tekstvak* txtSMTP_Server;
    Tekstvak* txtEmail_Afzender;
    QWidget* fraEmail;

    void Scherm_Vullen();
    void Annuleren();
    void Velden_Initialiseren();
    void Opbouwen_PeriodeStart(int Index);

    bool Controleer_Velden();
    bool Controleer_Grootboekrekening(int Index);
    bool Controleer_BTWCode(int Index);
    bool Controleer_Periode(int Index);
    bool Controleer_PeriodeStart(int Index);
    bool Controleer_Email_Adres();
    // Writes the rows and the settings in one go; false (after a message)
    // when the database refused: nothing is written then.
    bool Opslaan();

    bool Gewijzigd() const { return gewijzigd_; }
    bool Gevuld() const { return gevuld_; }

protected:
    void Activeren() override;
    bool Mag_Sluiten() override;
    void showEvent(QShowEvent* event) override;

private:
    enum class Soort { Grootboek, BTW, Periode, PeriodeStart, EmailType };

    void Opbouwen_BTWCode();
    void Opbouwen_Grootboekrekening();
    void Opbouwen_Periode();
    void lijstVullen(Keuzelijst* box, const QString& naam);
    void verbinden(Keuzelijst* box, Soort soort, int index);
    // The ledger account and VAT code boxes of one journal on the shared
    // look-ahead field.
    void vooruitzien(int index);
    void opzoeken(Keuzelijst* box, Soort soort, int index, bool wijziging);
    void enter(Soort soort, int index);
    // Selects the item of the one row that zoeken finds; true when that
    // item is selected afterwards. A row added since the list was filled
    // gets its item through aanvullen first.
    bool enkeleRijSelecteren(Keuzelijst* box, const std::function<std::optional<int>()>& zoeken,
                             const std::function<void()>& aanvullen = {});
    // The rows added since the boxes were filled join each box at its end;
    // the boxes keep their texts and choices, and nothing is raised.
    static void lijstAanvullen(const std::array<Keuzelijst*, Aantal_Dagboeken>& boxen,
                               const QList<Standaardwaarden::Item>& items);
    bool weigeren(const QString& tekst, int tab, QWidget* veld);
    void naarVeld(int tab, QWidget* veld);
    void Toolbar1_ButtonClick(const QString& tag);

    bool gevuld_ = false;
    bool gewijzigd_ = false;
    bool opgeslagen_ = false;
    bool periodeGewijzigd_ = false;
    bool vullen_ = false;
    // The key state that the look-up boxes share.
    Vooruitzienstand stand_;
    Keuzelijst* stil_ = nullptr;
};
