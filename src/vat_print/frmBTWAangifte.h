// The VAT return window: the return of one month, quarter or year of the
// current administration in whole euros, stepped to earlier and later
// periods from the toolbar and printed through the report "btwaangifte.rpt".
//
// The menu command loads it, sets Tag and txtSysteem to the subject
// ("BTW-Aangifte") and IntPeriode to the administration's period kind of
// the VAT return ("1" month, "2" quarter, "3" year), and shows it. The first
// activation opens the period before today's; every activation computes the
// return again, so lines entered meanwhile count. An open window is
// refreshed by the menu through Vernieuwen.
//
// The window writes nothing to the database.
#pragma once

#include "platform/Formulier.h"
#include "platform/Rapport.h"
#include "vat_print/BTW_Aangifte.h"

#include <QDate>

#include <array>

class QFrame;
class QLabel;
class Keuzelijst;
class Tekstvak;

class frmBTWAangifte : public Formulier {
    Q_OBJECT
public:
    frmBTWAangifte();

    Werkbalk* Toolbar1;
    QWidget* Picture1;
    QLabel* lblKop;
    QWidget* Picture2;
    QLabel* Label2;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* lblWaarde;
    QLabel* Label3;
    QLabel* Label1c;
    QLabel* Label1;
    QLabel* Label4;
    QWidget* Picture3;
    QLabel* Label10;
    QLabel* Label9;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* lblBetalen;
    QLabel* Label13;
    QLabel* Label14;
    QFrame* Line1;
    QFrame* Line2;
    // Element numbers as the boxes were laid out: omzet 0 = 1a, 1 = 1b,
    // 2 = 1d, 3 = 1e, 4 = 1c; omzetbelasting 0 = 1a, 1 = 1b, 2 = 1d, 3 = 1c.
    std::array<Tekstvak*, 5> txtBedragOmzet;
    std::array<Tekstvak*, 4> txtOmzetbelasting;
    Tekstvak* txtOmzetbelastingTotaal;
    Tekstvak* txtVoorbelasting;
    Tekstvak* txtSubtotaal;
    Tekstvak* txtTotaal;
    // The period as the window knows it; never shown.
    QWidget* Frame2;
    std::array<QLabel*, 2> lblfields;
    Keuzelijst* cboPeriode;
    Tekstvak* txtJaar;

    // Fills cboPeriode with the list of that name (tblLijst), in WaardeNum
    // order, the WaardeNum as item data.
    void Vullen_Periode(const QString& lijstnaam);
    // Computes and shows the return of the period the window is on.
    Q_INVOKABLE void Vernieuwen();

    void Vorige();
    void Volgende();
    // The report of the return as the window shows it: the amounts, the
    // header and the pay-or-reclaim line as formula values, no data source.
    Rapport::Verzoek Afdruk_Verzoek() const;
    void Afdrukken();
    void Annuleren();

    // The period shown and a day inside it.
    const BTW_Aangifte::Periode& Periode() const { return periode_; }
    QDate Datum_Periode() const { return datumPeriode_; }

protected:
    void Activeren() override;

private:
    int soort() const;
    void Periode_Zetten(const QDate& d);
    void Labels_Zetten();
    void Toolbar1_ButtonClick(const QString& tag);

    bool eersteKeer_ = true;
    QDate datumPeriode_;
    BTW_Aangifte::Periode periode_;
};
