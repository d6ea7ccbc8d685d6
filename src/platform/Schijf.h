// What the program needs of the disk beyond reading and writing: making
// what it wrote durable before it counts on it, and saying in the user's
// own words why the disk refused something.
#pragma once

#include <QString>

class QFileDevice;

namespace Schijf {

// What the disk was asked for: the same refusal reads differently for a
// write and for a read.
enum class Handeling { Schrijven, Lezen };

// Why the disk refused a write, as a sentence the user can act on: the
// disk is full, the program may not write there, the disk can only be read,
// the folder does not exist, a file or folder stands under the name, the
// file is in use or held by another workplace, the name is too long, the
// disk cannot do it, the connection with a network disk is gone, and the
// like; otherwise the error number. For a read: the program may not read
// it, the file does not exist, the disk gives a read error. fout is an
// errno value.
QString Reden(int fout, Handeling handeling = Handeling::Schrijven);

// "Het bestand <getoond> kan niet op de schijf worden vastgelegd: <reden>"
// for a sync the disk refused (fout an errno value); getoond is the name
// as the user is to read it.
QString Niet_Vastgelegd(const QString& getoond, int fout);

// Waits until what was written to the open file descriptor fd is on the
// disk itself, not only in the system's memory, so that a power loss cannot
// take it back. False with the errno value in fout when the disk refused.
bool Vastleggen(int fd, int& fout);

// The same for a Qt file, after handing Qt's buffer to the system.
bool Bestand_Vastleggen(QFileDevice& bestand, int& fout);

// The same for a file or folder that is not open, by its path. For a
// folder: a file made or renamed there stays under its name after a power
// loss.
bool Pad_Vastleggen(const QString& pad, int& fout);

}  // namespace Schijf
