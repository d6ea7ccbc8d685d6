// Work that lets events in while it runs: a transfer whose progress keeps
// the windows drawn and takes the user's clicks, an import that shows its
// count. Whatever the user does meanwhile runs inside that work, further
// up the same stack, so it must not pull away what the work stands on:
//
// - the window the work runs in is never destroyed under it: closing it (its
//   close box, Escape in a dialog, the program unloading it) asks the work to
//   stop, as its Afbreken button does, and the window closes once the work
//   has ended;
// - the program does not end under it: Alles_Stoppen_En_Dan asks every work
//   to stop and ends the program only when the last has returned;
// - the administration is not switched, renumbered or deleted under it:
//   those ask Weigeren first, which says so in the words of Melding_Bezig;
// - nothing holds it still: the work lets events in only through
//   Gebeurtenissen_Toelaten, and a command that runs from there (Tussendoor)
//   gets no modal window, no question, file dialog or modal form (the
//   message layer refuses them in the same words) and starts no work of its
//   own; a plain message is shown without waiting for its OK, and so is the
//   question whether to leave the program, whose answer comes later
//   (Melding::Vragen). The work's own questions, asked between two such
//   turns, are modal as always.
//
// A piece of work lasts as long as its object:
//
//   LopendWerk werk(QStringLiteral("Het downloaden van de bestanden"), this, [this] { afbreken_ = true; });
//
// Work without a window of its own passes none; work that cannot stop
// passes no afbreken and is waited for.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class LopendWerk {
public:
    explicit LopendWerk(QString omschrijving, QWidget* venster = nullptr, std::function<void()> afbreken = {});
    ~LopendWerk();
    LopendWerk(const LopendWerk&) = delete;
    LopendWerk& operator=(const LopendWerk&) = delete;

    // Some work is under way; with a window: work that runs in that window.
    static bool Bezig();
    static bool Bezig(const QWidget* venster);
    // What the oldest work under way is ("Het downloaden van de bestanden");
    // "" when none is.
    static QString Omschrijving();

    // What the program says when it refuses something because of the work
    // under way, whatever was asked (a switch of administration, a printer,
    // an export): "<Omschrijving> is nog bezig. Dit kan pas als het klaar is."
    static QString Melding_Bezig();
    // When work is under way: says so (Melding_Bezig, under that title) and
    // returns true, for the caller to do nothing. False when none is.
    static bool Weigeren(const QString& titel = QString());

    // One turn of the event loop for the work: the windows are drawn and the
    // user's clicks and keys are handled, inside the work.
    static void Gebeurtenissen_Toelaten();
    // A command of the user runs now from a turn of work under way: a window
    // that waits for an answer would hold that work still.
    static bool Tussendoor();

    // Asks every work under way to stop, and work that starts meanwhile as
    // well, and runs wat once none is left: at once when none runs, else from
    // the event loop after the last has returned.
    static void Alles_Stoppen_En_Dan(std::function<void()> wat);
    // Every work under way has been asked to stop for what waits on it
    // (Alles_Stoppen_En_Dan) and has not yet returned.
    static bool Alles_Stopt();

private:
    friend class LopendWerkFilter;
    void Stoppen();

    QString omschrijving_;
    QPointer<QWidget> venster_;
    std::function<void()> afbreken_;
    // The window was asked to close while the work ran.
    bool sluiten_ = false;
};
