// What a form that changes one row writes when it saves. The form keeps a
// copy of the row's fields as it showed them when it was filled; at the save
// the row is read again. A field the user left alone takes the row's value
// as it is now, so a change made meanwhile (an import, another window) is
// not undone by an old copy; a field the user changed is written. A field
// that both the user and someone else changed, to different values, is a
// clash the user must decide. Values are compared as the row stores them: a
// field typed as the same value in another notation ("12" beside "12,00", a
// text the row keeps in capitals) is no change of the user's and no clash.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace Rijkopie {

struct Samenvoeging {
    // Per field, what the save writes.
    QStringList velden;
    // The fields (by position) that the user changed and that changed
    // meanwhile to another value as well.
    QList<int> botsingen;
};

// gelezen: the fields as the form showed them when it was filled; invoer:
// as the form holds them now; nu: the row as it is now; opgeslagen: invoer
// as the row would store it (empty: as typed). All in the same order and
// of the same length.
Samenvoeging Samenvoegen(const QStringList& gelezen, const QStringList& invoer, const QStringList& nu,
                         const QStringList& opgeslagen = {});

// The question on clashes: onderwerp names the row ("De relatie
// \"Zesentwintig BV\""), namen the fields in order; per clashing field its
// new value beside the user's.
QString Vraag_Botsing(const QString& onderwerp, const QStringList& namen, const QStringList& invoer,
                      const QStringList& nu, const QList<int>& botsingen);

}  // namespace Rijkopie
