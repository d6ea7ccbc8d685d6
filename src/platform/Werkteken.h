// A mark that work on files is under way, as QLockFile is: a small file
// beside the files the work makes or moves, which says whose work it is
// and how the files stood, held by the copy of the program that does the
// work for as long as it runs.
//
// - It is made under a fresh name, held (Vasthouden), written and synced,
//   and only then given its own name, never over a mark of that name: from
//   the moment it can be seen, it is held. Two copies that start the same
//   work at once cannot both set it.
// - A kill or a power cut leaves it unheld, for the next start or attempt
//   to finish or undo the work. Whoever does that takes the hold first and
//   looks again once it has it: the mark must still stand under its name.
//   So no two copies ever finish or undo one piece of work at once, and a
//   copy that is still working keeps its work to itself.
// - What it says is the work's own (Inhoud): the caller writes what tells
//   its files apart from any other, such as an identity that only the files
//   of this work carry; never traits that every file shares.
// - It goes (Verwijderen) while held, and is let go after.
// Where the disk keeps no locks, a mark stands unheld.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class Werkteken {
public:
    explicit Werkteken(const QString& pad);
    // Lets go of the hold; the mark stays on the disk unless it was removed.
    ~Werkteken();
    Werkteken(const Werkteken&) = delete;
    Werkteken& operator=(const Werkteken&) = delete;

    enum class Uitkomst {
        Gezet,     // made and held
        Bezet,     // another copy holds a mark of that name: its work runs
        Staat_Er,  // a mark of that name stands that no copy holds
        Mislukt,   // the disk refused; the reason is in fout
    };
    // Makes the mark with the content inhoud, synced, and holds it. On
    // failure nothing of it stays, and fout names getoond, the file the
    // user knows for the work.
    Uitkomst Zetten(QByteArrayView inhoud, const QString& getoond, QString& fout);

    // What taking the hold on the mark came to, as QLockFile::tryLock with
    // its error() tells it in one answer.
    enum class Houvast {
        Vast,     // held now
        Weg,      // no mark stands under its name (any longer)
        Bezet,    // another copy holds it: its work runs
        Mislukt,  // it cannot be opened; Reden() is the system's error code
    };
    // Takes the hold on the mark that stands.
    Houvast Vasthouden();
    // Why the last Vasthouden could not open the mark (Houvast::Mislukt).
    int Reden() const { return reden_; }
    bool Vast() const { return fd_ >= 0; }

    // What the held mark says.
    QByteArray Inhoud() const;
    // Adds regel to the held mark and waits until it is on the disk. False
    // with the system's error code in fout.
    bool Aanvullen(QByteArrayView regel, int& fout);
    // Removes the held mark and lets go. False with the system's error code
    // in fout when it stays; it is then still held.
    bool Verwijderen(int& fout);
    // Lets go of the hold now.
    void Loslaten();

    QString pad() const { return pad_; }

    // Whether a copy of the program holds the mark pad, also this one.
    static bool Gehouden(const QString& pad);

private:
    QString pad_;
    int fd_ = -1;
    int reden_ = 0;
};
