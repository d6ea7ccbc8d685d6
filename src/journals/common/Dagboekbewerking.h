// What every journal edit form is: one stored journal line, opened from
// its overview, changed in the fields of the overview's entry row, checked
// as a whole, written back through the journal write service (only the
// columns the form shows), and the overview refreshed and put back on the
// line. "Vorige" and "Volgende" step through the overview's query as it
// stood when the line was handed over; PgUp and PgDn, which their tool tips
// name, press them from every field. A changed line is never left
// without the question whether to save it: not by closing, not by
// stepping, not by the overview handing over another line.
//
// A journal adds what is its own through the hooks below: it builds its
// window (assigning the shared controls), marks changes with Wijziging(),
// fills its fields from the stored line, makes the line to write and names
// its words.
#pragma once

#include "journals/common/Dagboekvelden.h"

#include "data/Journaal.h"
#include "platform/Database.h"
#include "platform/Formulier.h"

#include <QSqlRecord>
#include <QString>

#include <optional>

class Dagboekoverzicht;
class Keuzelijst;
class Opdrachtknop;
class QLabel;
class Tekstvak;
class Vinkvak;

// The controls every edit form has (Dagboekvelden) are made by the journal's form.
class Dagboekbewerking : public Formulier, public Dagboekvelden {
    Q_OBJECT
public:
    // The hand-over of the overview: the line, the overview's texts and
    // its query. A form that shows another, changed line first asks
    // whether to save it; false when the user stayed on that line (Cancel,
    // or a save that did not pass), and then nothing is handed over.
    Q_INVOKABLE bool Openen(int kopId, const QString& systeem, const QString& dagboektype, const Zoekvraag& vraag);

    // Fills the form from the line it was handed (or stepped to); a line
    // that is not there gives an emptied form (Velden_Initialiseren).
    void Scherm_Vullen();
    void Annuleren();
    // Empties the fields for a line that is not there.
    virtual void Velden_Initialiseren() = 0;
    // (Re)fills the description list; the text shown stays.
    virtual void Vernieuwen_Omschrijving();

    // Writes the line and refreshes the overview. False when it was not
    // written (the line is gone, or the database refused): the user has
    // been told and the form keeps what it shows.
    bool Opslaan();
    void Vorige();
    void Volgende();

    bool Gewijzigd() const { return Gewijzigd_; }
    bool Scherm_Gevuld() const { return Scherm_Gevuld_; }
    // The line shown (txtKopId).
    int KopId() const;
    const Zoekvraag& Sql() const { return Sql_; }

protected:
    Dagboekbewerking(const QString& naam, const QString& dagboektype);

    // Connects the toolbar; called once the form has made it.
    void Koppelen();
    // A field changed: marks the line changed, unless the form is filling.
    void Wijziging();
    // Refreshes the overview with the handed query; the position in it of
    // the line shown, nothing when it is not there (or the database failed:
    // then the user has been told).
    std::optional<int> Overzicht_Op_Regel(Dagboekoverzicht* overzicht);

    // ---- hooks ----
    // The start of a fill (before anything is read).
    virtual void Voor_Vullen() {}
    // The lists of the form (descriptions through Vernieuwen_Omschrijving,
    // relations, accounts, VAT codes), refilled before the line is shown;
    // each may fail on its own: its database error is reported and the
    // others still run.
    virtual void Lijsten_Vernieuwen() = 0;
    // The fields from the stored line (SELECT * of tblKop), txtKopId too.
    virtual void Velden_Vullen(const QSqlRecord& rij) = 0;
    // After the fields are filled or emptied: the selection and the focus.
    virtual void Na_Vullen() = 0;
    // The whole-line check, with its messages.
    virtual bool Controleer() = 0;
    // The line the fields give, and the columns a save writes; nothing when
    // it is not to be written (the form has told the user).
    virtual std::optional<Journaalregel> Bewerkte_Regel() = 0;
    virtual const Journaal::Kolommen& Kolommen() const = 0;
    // Puts the open overview on the saved line.
    virtual void Overzicht_Vernieuwen() = 0;
    // The window title, the word of the line ("Verkoopfactuur": the
    // caption and the question) and its name in failure messages
    // ("verkoopfactuur": "De verkoopfactuur 12 bestaat niet meer …").
    virtual QString Titel() const = 0;
    virtual QString Woord() const = 0;
    virtual QString Regelnaam() const = 0;

    void Activeren() override;
    bool Mag_Sluiten() override;
    void Form_KeyDown(int& KeyCode, int Shift) override;

    QString Dagboektype() const { return dagboektype_; }

    Zoekvraag Sql_;
    bool Scherm_Gevuld_ = false;
    bool Gewijzigd_ = false;
    // True while the form fills its own fields: no change of the line.
    bool vullen_ = false;
    // The line stepped to; 0: the line handed over (Tag).
    int Huidige_KopId_ = 0;
    // The numeric keypad's decimal key while it goes down (see Dagboek::Bedragveld).
    int Toetscode_Decimaal_ = 0;

private:
    void Knop_Geklikt(const QString& sleutel);
    // The question on leaving a changed line; true when the form may go on
    // (saved, or not to be saved).
    bool Verlaten();
    void Stappen(int richting);

    QString dagboektype_;
};
