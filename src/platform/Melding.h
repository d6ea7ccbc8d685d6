// Message boxes, input boxes, file choice and modal forms.
//
// Every form and module shows its messages through this layer and never calls
// QMessageBox, QFileDialog or QDialog::exec() itself. A test installs its own
// Afhandeling that records each call and answers from a script, so the exact
// texts and the flow of answers can be asserted without a screen.
//
// A window that waits for the user runs an event loop of its own: opened by
// a command that runs from a turn of work under way (a transfer that lets
// events in, LopendWerk::Tussendoor), it would hold that work still until it
// closed. There this layer opens none: a question, an input box, a file
// dialog, a modal form and the printer set-up are refused before they open,
// with LopendWerk's words, and answer as if the user cancelled (Annuleren
// where the question has it, else Nee; "" ; Rejected; false); a message with
// only OK is shown without waiting for it, and so is a question asked
// through Vragen, whose answer comes later.
#pragma once

#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace Melding {

enum class Stijl { Geen, Informatie, Uitroep, Kritiek, Vraag };
enum class Knoppen { OK, OKAnnuleren, JaNee, JaNeeAnnuleren };
enum class Antwoord { OK, Annuleren, Ja, Nee };

struct Bericht {
    Stijl stijl = Stijl::Geen;
    Knoppen knoppen = Knoppen::OK;
    QString titel;
    QString tekst;
};

// The platform behind the calls below; the default shows real Qt dialogs,
// a text taller than the screen allows in a box whose text scrolls.
class Afhandeling {
public:
    virtual ~Afhandeling() = default;
    virtual Antwoord toon(const Bericht& bericht, QWidget* eigenaar) = 0;
    // A message with only OK, shown without waiting for the OK; by default
    // as toon shows it.
    virtual void mededelen(const Bericht& bericht, QWidget* eigenaar) { toon(bericht, eigenaar); }
    // A question shown without waiting for its answer, which goes to daarna
    // once the user gives it; by default as toon asks it.
    virtual void vragen(const Bericht& bericht, QWidget* eigenaar, std::function<void(Antwoord)> daarna)
    {
        daarna(toon(bericht, eigenaar));
    }
    virtual QString invoer(const QString& vraag, const QString& titel, const QString& standaard) = 0;
    // Returns the chosen path, or "" when the user cancelled.
    virtual QString bestandOpenen(const QString& titel, const QString& filter, const QString& bestandsnaam) = 0;
    // Runs the dialog modally and returns its result code.
    virtual int modaal(QDialog* venster, QWidget* eigenaar) = 0;
    // The printer set-up dialog; true when the user confirmed it.
    virtual bool printerInstellen(QWidget* eigenaar) = 0;
};

// Installs another handler (nullptr restores the default). The caller keeps
// ownership and uninstalls it before it goes away.
void Installeren(Afhandeling* afhandeling);

// The title that a message without a title of its own bears.
QString Standaard_Titel();

// The text as a message box shows it: a run of characters without a blank
// longer than a line of the box (a field of a damaged file, quoted whole)
// gets a zero-width break opportunity, so that it wraps instead of running
// out of the box.
QString Breekbaar(const QString& tekst);

Antwoord Toon(const QString& tekst, Stijl stijl = Stijl::Geen, Knoppen knoppen = Knoppen::OK,
              const QString& titel = QString(), QWidget* eigenaar = nullptr);
// Asks as Toon does and hands the answer to daarna. From a turn of work
// under way the box is shown without waiting: the work goes on while it is
// open, and daarna runs when the user answers (closed without a button: the
// safest answer of the set). Elsewhere daarna has run when this returns.
void Vragen(const QString& tekst, Stijl stijl, Knoppen knoppen, const QString& titel, QWidget* eigenaar,
            std::function<void(Antwoord)> daarna);
QString Invoer(const QString& vraag, const QString& titel = QString(), const QString& standaard = QString());
// The filter is given the way the forms write it: "(*.csv)|*.csv", pairs of
// description and pattern separated by "|".
QString Bestand_Openen(const QString& titel, const QString& filter, const QString& bestandsnaam = QString());
int Modaal(QDialog* venster, QWidget* eigenaar = nullptr);
bool Printer_Instellen(QWidget* eigenaar = nullptr);

// "(*.csv)|*.csv|Alle bestanden|*.*" as Qt's file dialog wants it:
// "(*.csv) (*.csv);;Alle bestanden (*.*)".
QString Filter_Naar_Qt(const QString& filter);

}  // namespace Melding
