// The entry form that the table overviews share (journal numbers, bank
// descriptions, VAT codes, ledger accounts, relations): filled from the Tag
// (the record's key, "0" for a new record), a changed mark with the save
// question on leaving, Enter moving through the fields with their checks,
// the toolbar ("OpslaanSluiten", "OpslaanNieuw", "Annuleren", "Vorige",
// "Volgende") and, after a save, the overview put on the saved record.
//
// The overview hands over Tag, txtSysteem, txtNaam and its query (txtSql,
// the order of Vorige and Volgende) and shows the form (Tonen). Most entry
// forms are dialogs (Tabelformulier): modeless, owned by the main window,
// or modal for other windows (Tonen_Modaal); they fill themselves on every
// activation. The ledger-account form is a child window of the main window
// (Tabelformulierbasis<Formulier>), which decides itself when it fills.
#pragma once

#include "platform/Database.h"
#include "platform/Formulier.h"
#include "platform/Melding.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class Keuzelijst;
class QGridLayout;
class QLabel;
class QShowEvent;
class Tabeloverzicht;
class Tekstvak;

// What an overview hands its entry form, whichever kind of window that is.
class Tabelinvoer {
public:
    virtual ~Tabelinvoer() = default;

    // The overview's query (txtSql); empty when another window opened the
    // form.
    Zoekvraag txtSql;

    // Shows the form modeless and fills it.
    virtual void Tonen() = 0;
};

template <class Venster>
class Tabelformulierbasis : public Venster, public Tabelinvoer {
public:
    Werkbalk* Toolbar1;
    QLabel* lblKop;
    QLabel* Label2;

    void Tonen() override;
    void Scherm_Vullen();
    // Checks, writes and puts the overview on the record; false (after a
    // message) when a check refused it, the record has gone or the database
    // failed: the form keeps its input. A record changed since the form was
    // filled keeps the changes of fields the user left alone (Rijvelden).
    bool Opslaan();
    virtual bool Controleer_Velden() = 0;

    bool Gewijzigd() const { return gewijzigd_; }
    bool Bestaand_Record() const { return bestaand_; }

    // The save question of its closing; the form stays as it is.
    bool Mag_Eindigen() override;

protected:
    struct Instelling {
        QString naam;       // the form's name
        QString overzicht;  // the overview's name
        QString sleutel;    // the key column
    };
    explicit Tabelformulierbasis(const Instelling& instelling);

    // Fills the fields from the record of this key (Rij_Lezen, Rij_Tonen);
    // false when there is none. The base keeps the key in id_: set for a
    // record found, emptied before Legen and Nieuw_Legen.
    virtual bool Lezen(int id);
    // No record: the fields are emptied (the opener's first field may stay).
    virtual void Legen() = 0;
    // After filling: labels and focus.
    virtual void Na_Vullen() = 0;
    // Runs the INSERT or UPDATE; false when it refused after its own
    // message. Throws DatabaseFout.
    virtual bool Schrijven() = 0;
    // The field and value the overview is put on after a save.
    virtual QPair<QString, QVariant> Zoeken_Na_Opslaan() const = 0;
    // The query the overview reads again after a save: the form's own, or
    // the overview's when another window opened the form; nothing leaves
    // the overview alone.
    virtual std::optional<Zoekvraag> Vraag_Na_Opslaan(const Tabeloverzicht& overzicht) const;
    // "OpslaanNieuw": every field emptied, the focus on the first.
    virtual void Nieuw_Legen() = 0;
    // The record as the save question names it.
    virtual QString Vraag_Naam() const = 0;
    // The fields of the record, which Lezen fills and a save compares with
    // the record as it is now (Rijkopie), in order: a text box, combo box or
    // check box and its name in the question on a clash.
    struct Rijveld {
        QWidget* veld;
        QString naam;
    };
    virtual QList<Rijveld> Rijvelden() const = 0;
    // The record of this key as those fields show it, in their order;
    // nothing when it is not there. Throws DatabaseFout.
    virtual std::optional<QStringList> Rij_Lezen(int id) const = 0;
    // The values of those fields as the record would hold them once
    // written, in Rij_Lezen's notation ("12" as "12,00", a text in
    // capitals), so that a save tells the same value written another way
    // from a change. A value the record cannot take stays as typed, for the
    // checks to refuse. The base takes every value as typed.
    virtual QStringList Als_Opgeslagen(const QStringList& invoer) const;
    // The record as the question on a clash names it.
    virtual QString Onderwerp() const;
    // Puts values into the fields of Rijvelden, in their order; a field that
    // holds its value already is left alone.
    void Rij_Tonen(const QStringList& waarden);
    // Yes, No or Cancel on unsaved changes.
    virtual Melding::Antwoord Vraag_Opslaan();
    // Where the records live (Vorige and Volgende).
    virtual const Database& Db() const;
    // The first line of the message when reading, stepping to another
    // record or saving failed.
    enum class Fout { Lezen, Stappen, Opslaan };
    virtual QString Foutkop(Fout fout) const;

    // Change handlers connect here.
    void Wijziging() { gewijzigd_ = true; }
    // Enter in a field (without Shift, Ctrl or Alt) runs handeling; the key
    // is used up.
    template <class Veld>
    void Bij_Enter(Veld* veld, std::function<void()> handeling)
    {
        QObject::connect(veld, &Veld::KeyDown, this, [handeling = std::move(handeling)](int& KeyCode, int Shift) {
            if (!Toets::Is_Enter(KeyCode, Shift))
                return;
            KeyCode = 0;
            handeling();
        });
    }
    // A label of the form, by its name.
    QLabel* Label_Maken(const QString& naam);
    // Schrijven of a form whose module adds and changes its records: a new
    // record is added (toevoegen, which returns its key), the record shown
    // is changed (wijzigen, with id_); a record that has gone meanwhile
    // throws DatabaseFout with the text weg.
    void Toevoegen_Of_Wijzigen(const std::function<qint64()>& toevoegen, const std::function<bool(int)>& wijzigen,
                               const QString& weg);
    // Schrijven added a new record under this key: a form that stays open
    // after its save question saved it holds that record from then on.
    void Toegevoegd(qint64 id) { toegevoegd_ = id; }
    // Save and close, as "OpslaanSluiten" and Enter in the last field do.
    void Opslaan_En_Sluiten();
    void melden(const QString& tekst, QWidget* veld);
    // A failed database step in a critical message: kop, then the
    // database's own message.
    void databasefout(const QString& kop, const DatabaseFout& fout);
    // A field that must be filled and whose text no other record may hold
    // (bezet reads the database): otherwise the field's name (naam) with
    // "moet worden ingevuld!" or "is reeds aanwezig!", or the failed read
    // after foutkop, is said at the field, and the result is false.
    bool Controleer_Uniek(Tekstvak* veld, const QString& naam, const std::function<bool(const QString&)>& bezet,
                          const QString& foutkop);
    // The fields in rows of label and field.
    void Indelen(QGridLayout* velden);
    // A form opened afresh: a new record, every button usable, filled again
    // on the next activation.
    void Toestand_Herstellen();
    // The form unloads itself (through Mag_Sluiten).
    void Ontladen();

    void Activeren() override;
    bool Mag_Sluiten() override;
    void showEvent(QShowEvent* event) override;
    // PgUp and PgDn step as "Vorige" and "Volgende" do, from every field.
    void Form_KeyDown(int& KeyCode, int Shift) override;

    Instelling instelling_;
    // The key of the record shown, as its text; empty for a new record.
    QString id_;
    int navigatieId_ = 0;
    bool nietVragen_ = false;
    bool gesloten_ = false;
    bool gevuld_ = false;

private:
    // The fields of Rijvelden as the form holds them.
    QStringList Rij_Invoer() const;
    // After its own save of the record with key id_: the form shows the
    // record as it was stored, and a later save compares with that.
    void Opgeslagen_Houden();
    // Before a save of a record: the fields the user left alone take the
    // record as it is now, and a field that both the user and someone else
    // changed asks whether the user's value goes over it. False when
    // nothing is to be written: the user chose to see the new values
    // (shown now) or to stay. Throws DatabaseFout.
    bool Bijwerken_Naar_Rij();
    void Toolbar1_ButtonClick(const QString& tag);
    void Navigeren(bool vorige);
    bool Na_Vraag(Melding::Antwoord antwoord);
    // The caption and heading of a new or an existing record.
    void Kop_Tonen();

    bool bestaand_ = false;
    bool gewijzigd_ = false;
    // The key Schrijven gave a new record; 0 for none.
    qint64 toegevoegd_ = 0;
    // The fields of Rijvelden as the record filled them.
    QStringList gelezen_;
    bool modeloos_ = false;
};

extern template class Tabelformulierbasis<Dialoog>;
extern template class Tabelformulierbasis<Formulier>;

class Tabelformulier : public Tabelformulierbasis<Dialoog> {
    Q_OBJECT
protected:
    using Tabelformulierbasis::Tabelformulierbasis;
};
