// What the disk said, in words the user can act on: every refusal a file
// operation on a local disk, a FUSE stick or a share can give has its own,
// and only a code outside them is told by its number.
#include "platform/Schijf.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

TEST(Schijf, ElkeWeigeringHeeftWoorden)
{
    const QString netwerk =
        QStringLiteral("de verbinding met de netwerkschijf is weg; controleer de verbinding en probeer het opnieuw.");
    const QString teVeelOpen = QStringLiteral(
        "er zijn te veel bestanden tegelijk geopend; sluit enkele vensters of programma's en probeer het opnieuw.");
    const QString inGebruik =
        QStringLiteral("het bestand is in gebruik, bijvoorbeeld op een andere werkplek; probeer het later opnieuw.");
    const QString kanNiet = QStringLiteral("de schijf kan dat niet; kies een map op een andere schijf.");
    const struct {
        int fout;
        QString reden;
    } gevallen[] = {
        {EEXIST, QStringLiteral("er staat al een bestand met die naam.")},
        {ENOTEMPTY, QStringLiteral("er staat een map met die naam, en die is niet leeg.")},
        {EBUSY, inGebruik},
        {ETXTBSY, inGebruik},
        {EWOULDBLOCK,
         QStringLiteral(
             "een andere werkplek houdt het bestand of de map bezet; probeer het over enkele ogenblikken opnieuw.")},
        {EXDEV, QStringLiteral("het bestand en zijn nieuwe plaats liggen op verschillende schijven.")},
        {ENAMETOOLONG, QStringLiteral("de naam of het pad van het bestand is te lang; kies een kortere naam of een map "
                                      "dichter bij het begin van de schijf.")},
        {ELOOP, QStringLiteral("het pad gaat door te veel koppelingen, of door koppelingen die in een kring naar "
                               "elkaar verwijzen.")},
        {EMFILE, teVeelOpen},
        {ENFILE, teVeelOpen},
        {ENOMEM, QStringLiteral("er is niet genoeg geheugen vrij; sluit enkele vensters of programma's en probeer het "
                                "opnieuw.")},
        {EINVAL, QStringLiteral("de schijf staat deze naam of deze handeling niet toe; tekens als : * ? \" < > | "
                                "mogen op sommige schijven niet in een naam staan.")},
        {ENOSYS, kanNiet},
        {EOPNOTSUPP, kanNiet},
        {ETIMEDOUT, netwerk},
        {EHOSTDOWN, netwerk},
        {ENOTCONN, netwerk},
        {ESTALE, netwerk},
        {ENOSPC, QStringLiteral("de schijf is vol.")},
        {EPROTO, QStringLiteral("het systeem meldt fout %1.").arg(EPROTO)},
    };
    for (const auto& geval : gevallen) {
        EXPECT_EQ(Schijf::Reden(geval.fout), geval.reden) << geval.fout;
        // A read is told the same, where it has no words of its own.
        EXPECT_EQ(Schijf::Reden(geval.fout, Schijf::Handeling::Lezen), geval.reden) << geval.fout;
    }
}

}  // namespace
