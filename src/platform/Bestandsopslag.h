// A file written whole or not at all, and the words for a write that failed.
//
// The new content goes into a fresh file beside the file it is to become
// ("<naam>.nieuw-XXXXXX"). Every write, the sync to disk and the closing are
// checked; only when all went through is the new file renamed over the old
// one. On any failure the new file is removed: nothing stands under the
// final name that is not whole, and an older file of that name keeps what it
// held. A message about a failure names the final file, never the temporary
// one, and says in plain words what the user can do about it: the disk is
// full, or the program may not write in that folder or file.
//
// Writes are handed to the system as they come, without a buffer of their
// own: a caller that writes many small pieces gathers them first.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace Bestandsopslag {

// The rights of the new file: those of the file it replaces (a new file:
// what the umask allows), or the owner's only for a file with the user's
// books or a secret (see Bestandsrechten).
enum class Rechten { Als_Bestaand, Alleen_Eigenaar };

// What the failure is about: the folder the file is written in, or the
// file itself (an existing file the program may not change).
enum class Plaats { Map, Bestand };

// "Het bestand <pad> kan niet worden opgeslagen: <reden>." for the system's
// error code fout (errno): the disk is full, the program may not write in
// the folder or the file, the folder does not exist, a folder stands under
// the file's name, or another fault.
QString Melding(int fout, const QString& pad, Plaats plaats = Plaats::Map);

class Opslag {
public:
    explicit Opslag(const QString& pad, Rechten rechten = Rechten::Als_Bestaand);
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
    // Syncs the new file to disk, closes it and puts it in place of the
    // final one. False (with Fout) when one of these fails; the save is then
    // cancelled and an older file stays as it was.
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
    int fd_ = -1;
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

// Creates a new, empty file readable and writable by the owner only, under a
// fresh name beside doel ("<doel>.nieuw-XXXXXX"), and gives its name. When
// it cannot be made: "" and the message (naming doel) in fout.
QString Tijdelijk_Aanmaken(const QString& doel, QString& fout);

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
}  // namespace Testfout

}  // namespace Bestandsopslag
