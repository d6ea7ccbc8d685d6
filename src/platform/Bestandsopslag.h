// Files the program writes itself: a file written whole or not at all, the
// new files such a write is made in, and the cleaning of what cut-off
// writes left.
//
// The whole-file save (Opslag, Schrijven), as QSaveFile: the new content
// goes into a fresh file beside the file it is to become
// ("<naam>.nieuw-XXXXXX"). Every write, the sync to disk and the closing are
// checked; only when all went through is the new file renamed over the old
// one (Bestandsnaam), or, for a file that must not replace one
// (Vervangen::Nee), renamed only where none stands. On any failure the new
// file is removed: nothing stands under the final name that is not whole,
// and an older file of that name keeps what it held. A file the program can
// always write again (a standard template) may go without the sync
// (Synchroniseren::Nee): a kill or a failure still leaves it whole or not
// there; only a power cut soon after may leave it short under its name. A
// message about a failure names the final file, never the temporary one, and
// says in plain words what the user can do about it: the disk is full, or the
// program may not write in that folder or file.
// Writes are handed to the system as they come, without a buffer of their
// own: a caller that writes many small pieces gathers them first.
//
// Held new files (Tijdelijk_Openen, Tijdelijk_Aanmaken): every new file is
// made under a fresh name that was never a file (O_EXCL), for the owner
// only, and held (Vasthouden) from its making until it is in place or gone.
//
// The cleaning (Restanten_In_Map_Opruimen, Achtergelaten_Verwijderen): a
// save that a kill or a power cut broke off leaves its new file without a
// holder. The program removes such leftovers of its own files at its start
// and at the next save of that file: only the temporary names of files it
// knows as its own in that folder, never a symbolic link, and never a new
// file that another copy of the program (another workplace on a shared
// folder) still holds.
#pragma once

#include "platform/Bestandsnaam.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

namespace Bestandsopslag {

// The rights of the new file: those of the file it replaces (a new file:
// what the umask allows), or the owner's only for a file with the user's
// books or a secret (see Bestandsrechten).
enum class Rechten { Als_Bestaand, Alleen_Eigenaar };

// Whether the new file and its folder reach the disk before the save
// reports it done: not for a file the program can always write again, where
// the wait for the disk would only hold up the work (the first start that
// writes every standard template).
enum class Synchroniseren { Ja, Nee };

// What the failure is about: the folder the file is written in, or the
// file itself (an existing file the program may not change).
enum class Plaats { Map, Bestand };

// "Het bestand <pad> kan niet worden opgeslagen: <reden>." for the system's
// error code fout (errno): the disk is full, the program may not write in
// the folder or the file, the folder does not exist, a folder stands under
// the file's name, another workplace holds the folder (Bestandsnaam::Reden),
// or another fault.
QString Melding(int fout, const QString& pad, Plaats plaats = Plaats::Map);

class Opslag {
public:
    // With Vervangen::Nee the file is put in place only where none stands:
    // Vastleggen refuses with EEXIST when one does, also one that another
    // copy of the program placed meanwhile, which then stays as it is.
    explicit Opslag(const QString& pad, Rechten rechten = Rechten::Als_Bestaand,
                    Bestandsnaam::Vervangen vervangen = Bestandsnaam::Vervangen::Ja,
                    Synchroniseren synchroniseren = Synchroniseren::Ja);
    // Cancels a save that was not put in place.
    ~Opslag();
    Opslag(const Opslag&) = delete;
    Opslag& operator=(const Opslag&) = delete;

    // Makes the new file beside the final one. False (with Fout) when the
    // folder cannot be written or an existing file may not be changed.
    bool Openen();
    // Writes the bytes to the new file. False (with Fout) when not all went
    // through; the save is then cancelled.
    bool Schrijven(QByteArrayView bytes);
    // Syncs the new file to disk (unless Synchroniseren::Nee), closes it and
    // puts it in place of the final one. False (with Fout) when one of these
    // fails; the save is then cancelled and an older file stays as it was.
    bool Vastleggen();
    // Removes the new file; the final one stays as it was.
    void Annuleren();

    // The message of the first failure (Melding); "" when none.
    QString Fout() const { return fout_; }
    int Foutcode() const { return foutcode_; }
    QString pad() const { return pad_; }

private:
    bool mislukt(int fout, Plaats plaats = Plaats::Map);
    QString pad_;
    QString doel_;
    QString tijdelijk_;
    Rechten rechten_;
    Bestandsnaam::Vervangen vervangen_;
    Synchroniseren synchroniseren_;
    int fd_ = -1;
    int slot_ = -1;  // holds the new file until it is in place or gone
    bool vastgelegd_ = false;
    int foutcode_ = 0;
    QString fout_;
};

// The whole content in one save. False, with the message in fout when
// given, when it did not go through; the file then keeps what it held.
bool Schrijven(const QString& pad, QByteArrayView inhoud, QString* fout = nullptr,
               Rechten rechten = Rechten::Als_Bestaand);

// Writes all the bytes to the open file pad. False with the system's error
// code in fout when not all went through.
bool Alles_Schrijven(int fd, const QString& pad, QByteArrayView bytes, int& fout);

// A new, empty file readable and writable by the owner only, under a fresh
// name beside doel ("<doel>.nieuw-XXXXXX") given in pad, open for reading and writing
// and held (Vasthouden) for as long as the caller keeps the descriptor it
// returns. When it cannot be made: -1 with the system's error code in fout.
int Tijdelijk_Openen(const QString& doel, QString& pad, int& fout);
// Creates a new, empty file readable and writable by the owner only, under a
// fresh name beside doel ("<doel>.nieuw-XXXXXX"), and gives its name. When
// it cannot be made: "" and the message (naming doel) in fout. The file is
// held until Tijdelijk_Loslaten: no cleaning removes it meanwhile.
QString Tijdelijk_Aanmaken(const QString& doel, QString& fout);
// Lets go of a file made by Tijdelijk_Aanmaken, once it is in place or
// gone; nothing for any other path.
void Tijdelijk_Loslaten(const QString& pad);

// Whether pad has the name of a new file beside its final place
// ("<naam>.nieuw-XXXXXX").
bool Is_Tijdelijk(const QString& pad);
// Removes the new file at pad when no copy of the program holds it any
// longer: a save cut off by a kill or a power cut left it. One that cannot
// be looked at, a symbolic link, or one on a disk that keeps no locks,
// stays. True when it went.
bool Achtergelaten_Verwijderen(const QString& pad);

// Whether a file name (without its folder) is that of a file the program
// itself saves in a folder. The folder may be the user's own (the backups
// or the exports in his documents): a name that only looks like a leftover
// of a save is his, and stays.
using Eigen_Bestand = std::function<bool(const QString& naam)>;
// Removes what cut-off saves of the program's own files in the folder map
// (those whose final name eigen knows) left beside them. Every other file
// stays whatever its name, as does every symbolic link.
void Restanten_In_Map_Opruimen(const QString& map, const Eigen_Bestand& eigen);
// Removes what cut-off saves of the one file pad left beside it; a save
// does so for its own file first.
void Restanten_Van_Bestand_Opruimen(const QString& pad);

// The name the user knows for a file: a temporary file made beside its
// final place is named by the file it is to become.
QString Getoonde_Naam(const QString& pad);

// For tests: makes the next saves fail as a full or read-only disk would,
// without filling a disk. Only files in the folder map (all folders when
// empty) are touched.
namespace Testfout {
enum class Stap {
    Openen,          // the new file cannot be made
    Schrijven,       // a write fails once naBytes have been written since
    Synchroniseren,  // the sync to disk fails
    Hernoemen,       // the new file cannot be put in place
};
void Instellen(Stap stap, int fout, qint64 naBytes = 0, const QString& map = QString());
void Opheffen();
// The error code set for this step on the file pad; 0 when none is.
int Code(Stap stap, const QString& pad);
}  // namespace Testfout

}  // namespace Bestandsopslag
