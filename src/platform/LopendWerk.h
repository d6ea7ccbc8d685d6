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
// - the administration is not switched under it: the switch asks Bezig
//   first and refuses.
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

    // Asks every work under way to stop, and work that starts meanwhile as
    // well, and runs wat once none is left: at once when none runs, else from
    // the event loop after the last has returned.
    static void Alles_Stoppen_En_Dan(std::function<void()> wat);

private:
    friend class LopendWerkFilter;
    void Stoppen();

    QString omschrijving_;
    QPointer<QWidget> venster_;
    std::function<void()> afbreken_;
    // The window was asked to close while the work ran.
    bool sluiten_ = false;
};
