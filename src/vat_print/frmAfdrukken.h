// The journal print dialog: prints one journal (sales, purchases, cash,
// bank or giro) for one month, quarter or year and, when the user picks
// one, one ledger account, through the journal's report template.
//
// A journal overview's print command loads it afresh and hands over
// txtSysteem (the journal's name), txtDagboektype (its letter) and
// txtPeriode (the journal's period kind: "1" month, "2" quarter, "3" year).
// The first activation fills it with the period before today's. It stays
// open after printing, so the user can print again with another choice.
#pragma once

#include "platform/Formulier.h"
#include "shell/Vooruitzienveld.h"
#include "platform/Rapport.h"

#include <array>
#include <optional>

class QGroupBox;
class QLabel;
class Keuzelijst;
class Tekstvak;
class Opdrachtknop;

class frmAfdrukken : public Formulier {
    Q_OBJECT
public:
    frmAfdrukken();

    Werkbalk* Toolbar1;
    QGroupBox* Frame2;
    std::array<QLabel*, 2> lblfields;
    Keuzelijst* cboPeriode;
    Tekstvak* txtJaar;
    QGroupBox* Frame1;
    QLabel* lblWaarde;
    // Element 0 of its control array; the picker writes into it.
    Keuzelijst* cboGrootboekrekening;
    Opdrachtknop* cmdGrootboek;
    Tekstvak* txtGrootboekrekening;

    void Velden_Initialiseren();
    void Vullen_Periode(const QString& lijstnaam);
    // The request the current choice prints; nullopt for a journal letter
    // without a report.
    std::optional<Rapport::Verzoek> Afdruk_Verzoek() const;
    void Afdrukken();
    void Annuleren();
    bool Controleer_Velden();

protected:
    void Activeren() override;

private:
    bool Controleer_Periode();
    bool Controleer_Jaar();
    bool Controleer_Grootboekrekening(int index);
    void Toolbar1_ButtonClick(const QString& sleutel);
    // The look-up of the period as the user types, for a change (wijziging)
    // or a click; the ledger account's is the shared look-ahead field.
    void cboPeriode_Opzoeken(bool wijziging);
    void Toets_Verwerken(int& KeyCode, int Shift);
    void Melden(const QString& tekst, QWidget* veld);

    bool eersteKeer_ = true;
    // The key state that the period, the year and the ledger account share.
    Vooruitzienstand stand_;
    Vooruitzienveld* grootboekVeld_ = nullptr;
};
