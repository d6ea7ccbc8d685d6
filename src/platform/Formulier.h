// The base of the program's windows: the overviews and entry forms
// (Formulier) and the modal windows (Dialoog).
//
// A window receives its parameters through its Tag and hidden hand-over
// fields (txtSysteem, txtDagboektype, txtRol, txtNoResize, txtSql, ...),
// kept as properties of the widget (Vensters::Veld/Zetten), so a caller
// writes them the same way into any window.
//
// Activeren is the program's own activation: it runs when the program shows
// the window or brings it forward (Tonen), and when the user brings another
// child window of the main window forward. It never runs because a message
// box closed and Qt activated the window again, so a form that refills
// itself there does not wipe what the user typed.
//
// Closing asks Mag_Sluiten first; a form that returns false stays open
// (Vensters::Ontladen then reports false). A form whose work is under way
// (LopendWerk) stays until that work has ended.
//
// A window opened from a field of another window (a missing account that
// the user chose to add, a picker, a print dialog) takes the focus and
// stays in front even when the handler that opened it puts the focus back
// in its own field; when it closes, the window that opened it is active
// again with the focus in that field. A modal window does the same when it
// ends.
//
// Both see every key before their controls do (Toetsvoorvertoning:
// Form_KeyDown, Form_KeyPress), except Alt and the underlined letter of one
// of their labels or buttons, which takes the user there also where the main
// window's menu bar has a menu of that letter (Toegangstoetsen).
#pragma once

#include "platform/controls/Toetsen.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QToolBar>
#include <QWidget>

#include <initializer_list>

class QMdiSubWindow;

class Formulier : public QWidget, public Toetsvoorvertoning {
    Q_OBJECT
public:
    // A child window of the main window, or a window of its own that stays
    // in front of the main window (its owner).
    enum class Weergave { Kind, Eigen };

    explicit Formulier(Weergave weergave = Weergave::Kind);

    Weergave weergave() const { return weergave_; }

    QString Tag() const;
    void Zet_Tag(const QString& tag);
    QString Veld(const char* naam) const;
    void Zetten(const char* naam, const QString& waarde);

    // Shows the window modeless (as a child of the main window, or owned by
    // it), brings it forward and runs Activeren. Without a main window (as
    // in tests) the form shows as a window of its own. Once shown, closing
    // the window deletes it.
    void Tonen();
    // Closes the window through Mag_Sluiten; true when it closed.
    bool Sluiten();
    // The program is about to end: the window asks what its closing would
    // ask (an entry form's question on unsaved changes: Ja saves, Nee lets
    // them go, Annuleren keeps the program open) and keeps what its closing
    // keeps, but it stays open as it is, should the program go on after
    // all. True when the program may end over it.
    virtual bool Mag_Eindigen() { return Mag_Sluiten(); }

    // The frame of the window: its child window within the main window,
    // or the form itself.
    QWidget* Rand();
    QMdiSubWindow* Kindvenster() const;

    // The outer size in twips.
    int Breedte() const;
    int Hoogte() const;
    void Zet_Grootte(int breedte, int hoogte);

protected:
    virtual void Activeren() {}
    virtual bool Mag_Sluiten() { return true; }

    void closeEvent(QCloseEvent* sluiten) override;

private:
    // Brings the shown window to the front again with the focus in it.
    void Naar_Voren();

    Weergave weergave_;
    QSize grootte_;
    // The field of another window that had the focus when this one was
    // shown: it gets the focus back when this window closes.
    QPointer<QWidget> terug_;
};

class Dialoog : public QDialog, public Toetsvoorvertoning {
    Q_OBJECT
public:
    Dialoog();

    QString Tag() const;
    void Zet_Tag(const QString& tag);
    QString Veld(const char* naam) const;
    void Zetten(const char* naam, const QString& waarde);

    // Runs Activeren, then shows the window modally through the message
    // layer (Melding::Modaal), owned by eigenaar or else by the main window.
    // Returns the window's result code.
    int Tonen_Modaal(QWidget* eigenaar = nullptr);

    // Escape and the close box close the window only when Mag_Sluiten
    // agrees; accept() closes it without asking.
    void reject() override;
    // As Formulier::Mag_Eindigen.
    virtual bool Mag_Eindigen() { return Mag_Sluiten(); }

protected:
    virtual void Activeren() {}
    virtual bool Mag_Sluiten() { return true; }

    void keyPressEvent(QKeyEvent* toets) override;
};

// The toolbar of a form: buttons identified by a key ("Toevoegen",
// "Wijzigen", "Verwijderen", "Afdrukken", "Annuleren", "Selecteren",
// "OpslaanSluiten", ...). A click raises Knop_Geklikt with the key.
// The heading of an overview: a bold label in its strip above the grid.
void Kop_Inrichten(QWidget* strook, QLabel* kop);
// The label that stands in place of the grid while its list is empty
// ("(Geen Debiteuren)"), indented and hidden until it is needed.
void Leeglabel_Inrichten(QLabel* leeg, int bovenTwips = 0);

class Werkbalk : public QToolBar {
    Q_OBJECT
public:
    explicit Werkbalk(QWidget* ouder = nullptr);

    // Adds a button at the end; its key is also its objectName.
    QAction* Knop(const QString& sleutel, const QString& bijschrift, const QIcon& beeld = QIcon());
    void Scheiding();
    // A button per key, captioned and tipped with the key itself; an empty
    // key stands for a separator.
    void Knoppen(std::initializer_list<const char*> sleutels);
    // The button of a key; nullptr when there is none.
    QAction* Knop(const QString& sleutel) const;
    // The n-th button, counted from 1, not counting separators.
    QAction* Knop_Op_Positie(int positie) const;
    // Shows or hides a button and enables or disables it together.
    void Beschikbaar(const QString& sleutel, bool beschikbaar);
    // Clicks the button of a key as the user would (when it is enabled).
    void Klikken(const QString& sleutel);
    // PgUp and PgDn, whatever Shift, Ctrl or Alt is held, click "Vorige"
    // and "Volgende" (Klikken): the keys their tool tips name. The key is
    // used up (KeyCode 0) whenever the toolbar has that button, so that a
    // list box it was pressed in does not move its value as well. False,
    // and the key left alone, for any other key.
    bool Bladertoets(int& KeyCode);

Q_SIGNALS:
    void Knop_Geklikt(const QString& sleutel);
};
