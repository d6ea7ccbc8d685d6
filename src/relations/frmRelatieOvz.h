// The overview of the debtors (txtRol "0"), the creditors ("1") or the
// administrations ("3") on the shared table overview: sorting by a header
// click, the name column's width remembered per role, and from the toolbar,
// a double click or the keyboard adding, changing, deleting and printing.
//
// The menu loads it afresh, sets Tag (the role word: "Debiteuren",
// "Crediteuren", "Administratie"), txtSysteem (the heading) and txtRol, and
// calls Vernieuwen with an empty query, which makes the overview build its
// own.
#pragma once

#include "shell/Tabeloverzicht.h"

class frmRelatieOvz : public Tabeloverzicht {
    Q_OBJECT
public:
    frmRelatieOvz();

    // Deletes the selected rows and the current row, each after its
    // question (debtors, creditors) or confirmation (administrations).
    void Verwijderen() override;
    void Afdrukken() override;

protected:
    const Database& Db() const override;
    Zoekvraag Standaardvraag() const override;
    Zoekvraag Sorteervraag(const QString& veld, bool oplopend) const override;
    QString Kop() const override { return Tag(); }
    QString Kopregel() const override { return Veld("txtSysteem"); }
    QList<Grid::Kolom> Kolommen() override;
    void Na_Indelen() override;
    // Each row asks its own question in Verwijderen.
    QString Verwijdervraag() override { return {}; }
    // A new row starts without the overview's order: after its save the
    // overview shows the default order.
    Zoekvraag Invoervraag(bool nieuw) const override;
    void Overdragen(QWidget* invoer, bool nieuw) override;
    // A resize fits the name column; the rows and the current row stay.
    bool Herlezen_Bij_Resize() const override { return false; }
    void resizeEvent(QResizeEvent* event) override;
    bool Mag_Sluiten() override;

private:
    int rol() const;
    QString naamSleutel() const;
    void naamBreedteZetten();
};
