// The work on administration files that a kill, a power cut or a refused
// step can cut off halfway, and how a recovery finishes or undoes it
// afterwards: nothing stays half done, and no file goes that is not the
// work's own.
//
// - A new administration (Werk::Aanmaak) and a renumbering
//   (Werk::Hernummering) each have an identity of their own. Every file
//   the work makes carries it (Merken: the new administration's file, the
//   copy under the new number), and so does the old file of a
//   renumbering, written into it while the work holds it, before the copy
//   is made. The work's mark (Werkteken) records that identity and how
//   each file stood when the work left it, from before the first file
//   stands until the work ends; the copy of the program doing the work
//   holds it meanwhile.
// - A delete first puts the file aside, then takes the rows out of the
//   main database, then removes the file. A renumbering puts its old file
//   aside once the copy stands, before it changes the row: a workplace
//   that still has the old file open is refused its next write there, as
//   after a delete, instead of writing into a file about to go.
// - What the main database lists decides: the work counts as done once its
//   row there was changed, and is then finished (voltooid); before that it
//   is undone (teruggedraaid). A renumbering records in its mark that its
//   row was changed: the user was told it succeeded, and it is finished
//   whatever the list says later.
// - A recovery holds the mark, and each file, before it looks at it or
//   touches any of its names: work that another copy of the program
//   (another workplace) still holds is left to it, and no two copies
//   recover one piece of work at once. New work on an administration
//   first asks whether another workplace works on it now (Bezig), as the
//   old or the new number.
// - A file goes only when it carries the work's identity and still stands
//   as the mark says; the old file of a renumbering goes while it stands as
//   the mark says whatever identity it carries (one the program may only
//   read keeps that of the work that made it). One that was changed since
//   is kept under a name of its own (bewaard), so that it never stands in
//   the way of later work on that number; the mark records that name before
//   the file gets it, and goes only once the user was told. A file without
//   the identity is another's, and is not touched. The copy of an undone
//   renumbering goes only where the program knows where the original
//   stands: otherwise it may hold the only copy of the newest books.
// - A mark that cannot be read, or whose content is damaged, identifies no
//   file: the old file aside comes back where the list still has the
//   administration under its old number, and what the program cannot place
//   is named, with the reason.
//
// A rename that a kill cut off on a disk that renames by a second name
// (link, then unlink) leaves both names of one file: the name the work put
// it under goes again, the file keeps the other.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Database;

namespace Onderbroken {

// The name of the file of administration n while it is being deleted.
QString Apart(int nummer);
// The mark that stands while administration oud is renumbered to nieuw.
QString Hernummering(int oud, int nieuw);
// The name of the old file of that renumbering once its copy stands.
QString Hernummerd(int oud, int nieuw);
// The mark that stands while administration n is made.
QString Aanmaak(int nummer);

// Whether a file name (without its folder) is that of a mark of work on
// administration files (Aanmaak, Hernummering): the start's cleaning
// removes what a mark that a kill cut off while it was made left beside it.
bool Is_Teken(const QString& naam);

// One new administration or renumbering, from before its first file stands
// until it ends.
class Werk {
public:
    // The new administration n (naam), and the renumbering of oud to nieuw.
    static Werk Aanmaak(int nummer, const QString& naam);
    static Werk Hernummering(int oud, int nieuw);
    Werk(Werk&&) noexcept;
    // A work that did not end keeps its mark, for the next start; so does
    // one whose kept file was not told yet (Gemeld).
    ~Werk();

    // Writes the work's identity into the open database db: a file the
    // work makes, or the old file of a renumbering, held, before it is
    // copied.
    void Merken(const Database& db) const;
    // Sets the mark, with how the finished file kopie (not open) and, for a
    // renumbering, the old file that oud holds stand; it is on the disk
    // and held before the file is placed. Throws DatabaseFout with the
    // disk's reason naming the new file, or saying that another workplace
    // does this work now.
    void Beginnen(const QString& kopie, const Database* oud = nullptr);
    // Puts the finished file kopie in place under the work's number, never
    // over a file that stands there. Throws DatabaseFout: when another
    // workplace works on that number now, with what it does.
    void Plaatsen(const QString& kopie) const;
    // The main database lists the work: recorded in the mark.
    void Gedaan();
    // Ends the work: finished when it is done, undone otherwise (also after
    // a failure before Beginnen). Returns what stays and why; "" when
    // nothing does. Once the caller showed that, Gemeld.
    QString Beeindigen();
    // The user saw what Beeindigen returned: a mark kept for that goes.
    void Gemeld();

private:
    Werk();
    struct Gegevens;
    std::unique_ptr<Gegevens> d_;
};

// Undoes the caller's own delete of administration n that failed after its
// file was put aside (the rows stand): the file back under its name.
// Returns what stays and why; "" when nothing does.
QString Verwijdering_Terugzetten(int nummer);

// What the user is shown of a recovery, before the marks that wait for it
// go; empty: the caller shows what Herstellen returns itself.
using Melden = std::function<void(const QStringList&)>;

// Recovers every cut-off new administration, delete and renumbering in the
// folder of the administrations, at the start. Returns what the user is to
// be told: what was undone, what was kept, and what could not be done yet.
QStringList Herstellen(const Melden& melden = {});

// The same for the work on administration n only (as the old or the new
// number of a renumbering), before new work on it. Returns what was kept
// and what could not be done yet.
QStringList Herstellen(int nummer, const Melden& melden = {});

// Whether the file of administration n stands aside, where a delete or a
// renumbering that failed or was cut off put it, for a recovery to put back.
bool Staat_Apart(int nummer);

// Why no work may start on administration n now: another workplace makes an
// administration under that number, renumbers one from or to it, or
// deletes it. "" when none does. Work whose row the main database lists as
// done is finished, not counted, also while its mark waits until a user saw
// a kept file. The work whose mark is eigen is this copy's own and not
// counted.
QString Bezig(int nummer, const QString& eigen = QString());

}  // namespace Onderbroken
