// The mark of work under way: held by the copy that does the work from
// the moment it can be seen under its name, left alone by every other copy
// while it is held, and taken over once that copy is gone.
#include "common/Afbreken.h"
#include "common/TalloTest.h"
#include "platform/Bestandsopslag.h"
#include "platform/Testpunt.h"
#include "platform/Werkteken.h"

#include <QDir>
#include <QFile>

namespace {

class WerktekenTest : public TalloTest {};

TEST_F(WerktekenTest, EenAndereKopieHoudtHaarTekenVast)
{
    const QString teken = pad(QStringLiteral("00000002.mdb.aanmaak"));
    QString fout;

    // Stopped before the mark has its name: nothing stands under it yet,
    // so nobody sees the mark unheld.
    {
        Gestopt_Bij ander(QStringLiteral("werkteken: geschreven"), [teken] {
            QString fout;
            Werkteken(teken).Zetten("werk 1\n", teken, fout);
        });
        ASSERT_TRUE(ander.Gestopt());
        EXPECT_FALSE(QFile::exists(teken));
        EXPECT_EQ(Werkteken(teken).Vasthouden(), Werkteken::Houvast::Weg);
    }
    // What that copy left under the temporary name goes once it is gone.
    Bestandsopslag::Restanten_Van_Bestand_Opruimen(teken);

    // Set and held by another copy (a second process).
    Gestopt_Bij ander(QStringLiteral("werk: gezet"), [teken] {
        QString fout;
        Werkteken eigen(teken);
        if (eigen.Zetten("werk 1\n", teken, fout) == Werkteken::Uitkomst::Gezet && eigen.Inhoud() == "werk 1\n")
            Testpunt::Bereikt("werk: gezet");
    });
    ASSERT_TRUE(ander.Gestopt());
    Werkteken hier(teken);
    EXPECT_EQ(hier.Vasthouden(), Werkteken::Houvast::Bezet);
    EXPECT_TRUE(Werkteken::Gehouden(teken));
    EXPECT_EQ(hier.Zetten("werk 2\n", teken, fout), Werkteken::Uitkomst::Bezet);
    EXPECT_TRUE(fout.isEmpty());

    // That copy is gone: the mark stands unheld, and is taken over.
    ander.Afbreken();
    EXPECT_FALSE(Werkteken::Gehouden(teken));
    EXPECT_EQ(hier.Zetten("werk 2\n", teken, fout), Werkteken::Uitkomst::Staat_Er);
    ASSERT_EQ(hier.Vasthouden(), Werkteken::Houvast::Vast);
    EXPECT_EQ(hier.Inhoud(), QByteArray("werk 1\n"));
    int code = 0;
    EXPECT_TRUE(hier.Aanvullen("klaar\n", code));
    EXPECT_EQ(hier.Inhoud(), QByteArray("werk 1\nklaar\n"));
    EXPECT_TRUE(hier.Verwijderen(code));
    EXPECT_EQ(QDir(map()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// The mark is looked at again once it is held: the copy that held it may
// have finished its work and removed it, or another mark may stand under
// its name now, between the open and the hold.
TEST_F(WerktekenTest, EenVastgehoudenTekenWordtOpnieuwBekeken)
{
    const QString teken = pad(QStringLiteral("00000002.mdb.aanmaak"));
    for (const bool vervangen : {false, true}) {
        SCOPED_TRACE(vervangen ? "vervangen" : "verwijderd");
        QString fout;
        {
            Werkteken eerste(teken);
            ASSERT_EQ(eerste.Zetten("werk 1\n", teken, fout), Werkteken::Uitkomst::Gezet);
        }
        Testpunt::Zetten([&](const QString& punt) {
            if (punt != QLatin1String("werkteken: geopend"))
                return;
            QFile::remove(teken);
            if (vervangen)
                Werkteken(teken).Zetten("werk 2\n", teken, fout);
        });
        Werkteken hier(teken);
        EXPECT_EQ(hier.Vasthouden(), Werkteken::Houvast::Weg);
        Testpunt::Zetten({});
        QFile::remove(teken);
    }
}

// A held mark goes only while its name still leads to it: a mark that
// another copy set under that name meanwhile stays.
TEST_F(WerktekenTest, AlleenHetVastgehoudenTekenGaatWeg)
{
    const QString teken = pad(QStringLiteral("00000002.mdb.aanmaak"));
    QString fout;
    Werkteken hier(teken);
    ASSERT_EQ(hier.Zetten("werk 1\n", teken, fout), Werkteken::Uitkomst::Gezet);
    ASSERT_TRUE(QFile::rename(teken, teken + QStringLiteral(".weg")));
    QFile ander(teken);
    ASSERT_TRUE(ander.open(QIODevice::WriteOnly));
    ander.write("werk 2\n");
    ander.close();

    int code = 0;
    EXPECT_TRUE(hier.Verwijderen(code));
    ASSERT_TRUE(ander.open(QIODevice::ReadOnly));
    EXPECT_EQ(ander.readAll(), QByteArray("werk 2\n"));
}

}  // namespace
