// What the sales and the purchase edit form have in common (frmVerkoopboek,
// frmInkoopboek): one existing journal line, opened from its overview,
// changed in the same fields as the overview's entry row (their look-ahead,
// checks and offers are the overview's, see Factuurvelden), checked as a
// whole, written back with one UPDATE, and the overview refreshed and put
// back on the line. "Vorige" and "Volgende" step through the overview's
// query as it stood when the line was handed over. A changed line is never
// left without the question whether to save it: not by closing, not by
// stepping, not by the overview handing over another line.
#pragma once

#include "journals/common/Dagboekbewerking.h"
#include "journals/common/Vooruitzienveld.h"

#include <QString>

#include <array>

class Dagboekregel;
class Factuurvelden;
class Keuzelijst;
class Opdrachtknop;
class QLabel;

class Factuurbewerking : public Dagboekbewerking {
    Q_OBJECT
public:
    void Velden_Initialiseren() override;
    void Vernieuwen_Debiteur();
    void Vernieuwen_Grootboekrekening();
    void Vernieuwen_BTWCode();

    bool Controleer_Invoer();
    bool Controleer_Boekstuknr();
    bool Controleer_Datum();
    bool Controleer_Relatie();
    bool Controleer_BedragInclBTW();
    bool Controleer_Grootboekrekening();
    bool Controleer_BTWCode();
    bool Controleer_BedragBTW();

    std::array<QLabel*, 8> lblfields;
    Keuzelijst* cboRelatie;
    Opdrachtknop* cmdRelatie;

protected:
    Factuurbewerking(const QString& naam, const QString& dagboektype);

    void Voor_Vullen() override;
    void Lijsten_Vernieuwen() override;
    void Velden_Vullen(const QSqlRecord& rij) override;
    void Na_Vullen() override;
    bool Controleer() override;
    std::optional<Journaalregel> Bewerkte_Regel() override;
    const Journaal::Kolommen& Kolommen() const override;
    void Overzicht_Vernieuwen() override;
    QString Titel() const override;
    QString Woord() const override;
    QString Regelnaam() const override;

private:
    void opbouwen();
    void koppelen();

    bool inkoop_;

    Vooruitzienstand stand_;
    Dagboekregel* regel_ = nullptr;
    Factuurvelden* velden_ = nullptr;
};
