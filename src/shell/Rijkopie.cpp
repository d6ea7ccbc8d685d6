/*
 * Merges a form's edited fields with the current state of its row. Each field is decided on its
 * own from four values: what was shown, what is typed, what the row holds now, and what the row
 * would store. The clashes it finds feed the Yes/No/Cancel question text.
 */
#include "shell/Rijkopie.h"

namespace Rijkopie {

Samenvoeging Samenvoegen(const QStringList& gelezen, const QStringList& invoer, const QStringList& nu,
                         const QStringList& opgeslagen)
{
    Samenvoeging uitkomst;
    // gelezen and nu are read with value(), so a shorter list yields empty strings rather than an
    // out-of-range access.
    for (qsizetype i = 0; i < invoer.size(); ++i) {
        const QString& oud = gelezen.value(i);
        const QString& eigen = invoer[i];
        const QString& nieuw = nu.value(i);
        // When opgeslagen is empty or shorter, the typed value counts as the stored one.
        const QString bewaard = i < opgeslagen.size() ? opgeslagen[i] : eigen;
        // The value shown, typed again or in another notation, is no change.
        if (eigen == oud || bewaard == oud) {
            uitkomst.velden << nieuw;
            continue;
        }
        uitkomst.velden << eigen;
        // Example: shown "A", typed "B", row now "C" writes "B" and flags a clash; if the row now
        // holds "A" or "B", nothing is flagged.
        if (nieuw != oud && nieuw != eigen && nieuw != bewaard)
            uitkomst.botsingen << int(i);
    }
    return uitkomst;
}

QString Vraag_Botsing(const QString& onderwerp, const QStringList& namen, const QStringList& invoer,
                      const QStringList& nu, const QList<int>& botsingen)
{
    // One CRLF-separated line per clashing field follows this heading.
    QString tekst = onderwerp + QStringLiteral(" is gewijzigd nadat u het scherm opende.");
    for (const int i : botsingen) {
        tekst += QStringLiteral("\r\n") + namen.value(i) + QStringLiteral(" is nu \"") + nu.value(i) +
                 QStringLiteral("\", u gaf \"") + invoer.value(i) + QStringLiteral("\" op.");
    }
    return tekst + QStringLiteral("\r\n\r\nWilt u uw invoer toch opslaan?\r\n"
                                  "Kies Nee om de nieuwe gegevens te tonen.");
}

}  // namespace Rijkopie
