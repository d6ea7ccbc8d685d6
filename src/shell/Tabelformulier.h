// The entry form that the table overviews share (journal numbers, bank
// descriptions, VAT codes): filled from the Tag (the record's key, "0" for a
// new record) on every activation, a changed mark with the save question on
// leaving, Enter moving through the fields with their checks, the toolbar
// ("OpslaanSluiten", "OpslaanNieuw", "Annuleren", "Vorige", "Volgende") and,
// after a save, the overview put on the saved record.
//
// The overview hands over Tag, txtSysteem, txtNaam and its query (txtSql,
// the order of Vorige and Volgende) and shows the form modeless, owned by
// the main window (Tonen); other windows may show it modally
// (Tonen_Modaal).
#pragma once

#include "platform/Database.h"
#include "platform/Formulier.h"
#include "platform/Melding.h"

#include <QPair>
#include <QVariant>

#include <functional>

class QGridLayout;
class QLabel;
class Keuzelijst;
class Tabeloverzicht;
class Tekstvak;

class Tabelformulier : public Dialoog {
    Q_OBJECT
public:
    Werkbalk* Toolbar1;
    QLabel* lblKop;
    QLabel* Label2;

    // The overview's query (txtSql).
    Zoekvraag txtSql;

    // Shows the form modeless, owned by the main window, and fills it.
    void Tonen();
    void Scherm_Vullen();
    // Checks, writes and puts the overview on the record; false (after a
    // message) when a check refused it or the database failed: the form
    // keeps its input.
    bool Opslaan();
    virtual bool Controleer_Velden() = 0;

    bool Gewijzigd() const { return gewijzigd_; }
    bool Bestaand_Record() const { return bestaand_; }

    // What every entry form shares, also one that is not built on this
    // base. The toolbar's buttons ("OpslaanSluiten", "OpslaanNieuw",
    // "Annuleren", "Vorige", "Volgende") with their tool tips:
    static void Werkbalk_Vullen(Werkbalk* balk);
    // Every button of that toolbar shown and usable again (a form opened
    // afresh).
    static void Werkbalk_Herstellen(Werkbalk* balk);
    // The answer to the save question: Yes saves (opslaan checks and
    // writes), No lets the changes go, Cancel stays. True when the form may
    // go on (leave the record or close).
    static bool Na_Vraag(Melding::Antwoord antwoord, const std::function<bool()>& opslaan);

protected:
    struct Instelling {
        QString naam;       // the form's name
        QString overzicht;  // the overview's name
        QString tabel;
        QString sleutel;    // the key column
        short* rij;         // the overview's remembered row
    };
    explicit Tabelformulier(const Instelling& instelling);

    // Fills the fields from the record of this key; false when there is none.
    virtual bool Lezen(int id) = 0;
    // No record: the fields are emptied (the opener's first field may stay).
    virtual void Legen() = 0;
    // After filling: labels and focus.
    virtual void Na_Vullen() = 0;
    // The key of the record shown ("" for a new one).
    virtual QString Sleutel() const = 0;
    // Runs the INSERT or UPDATE; throws DatabaseFout.
    virtual void Schrijven() = 0;
    // The field and value the overview is put on after a save.
    virtual QPair<QString, QVariant> Zoeken_Na_Opslaan() const = 0;
    // "OpslaanNieuw": every field emptied, the focus on the first.
    virtual void Nieuw_Legen() = 0;
    // The record as the save question names it.
    virtual QString Vraag_Naam() const = 0;

    // Change handlers connect here.
    void Wijziging() { gewijzigd_ = true; }
    // Save and close, as "OpslaanSluiten" and Enter in the last field do.
    void Opslaan_En_Sluiten();
    void melden(const QString& tekst, QWidget* veld);
    // The fields in rows of label and field.
    void Indelen(QGridLayout* velden);

    void Activeren() override;
    bool Mag_Sluiten() override;

    Instelling instelling_;
    int navigatieId_ = 0;

private:
    void Toolbar1_ButtonClick(const QString& tag);
    void Navigeren(bool vorige);
    Melding::Antwoord Vraag_Opslaan();
    void Ontladen();
    void Toestand_Herstellen();

    bool bestaand_ = false;
    bool gewijzigd_ = false;
    bool nietVragen_ = false;
    bool modeloos_ = false;
    bool gesloten_ = false;
    bool gevuld_ = false;
};
