// The edit form of one stored cash line, opened from the cash overview:
// the same fields as the overview's entry row (see Kasvelden), written
// back with one UPDATE, the overview refreshed and put back on the line,
// "Vorige" and "Volgende" through the overview's query as it stood when the
// line was handed over, and a changed line never left without the question
// whether to save it.
#pragma once

#include "journals/cash/Kasvelden.h"
#include "journals/common/Dagboekbewerking.h"

#include <QString>

#include <array>

class Keuzelijst;
class Opdrachtknop;
class Tekstvak;

class frmKasboek : public Dagboekbewerking, public Kasregelvelden {
    Q_OBJECT
public:
    frmKasboek();

    void Velden_Initialiseren() override;
    void Vernieuwen_BTWCode();
    void Vernieuwen_Grootboekrekening();
    void Vernieuwen_Relatie(int index);
    bool Controleer_Regel();

protected:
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

    Kasvelden* velden_ = nullptr;
};
