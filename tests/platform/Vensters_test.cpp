// The window registry telling its loaded forms of a change made elsewhere:
// the forms with a method of that name hear it, each once and with the
// value, the others are passed over, and a form closed meanwhile hears
// nothing more.
#include "common/TalloTest.h"

#include "platform/Vensters.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace {

class Luistervorm : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void Nummers_Gewijzigd(const QString& dagboek)
    {
        gehoord << dagboek;
        if (sluiten)
            Vensters::Ontladen(sluiten);
    }
    QStringList gehoord;
    QPointer<QWidget> sluiten;
};

class VenstersTest : public TalloTest {};

TEST_F(VenstersTest, MeldenBereiktDeGeladenVenstersDieLuisteren)
{
    Vensters::Registreren(QStringLiteral("frmLuisterA"), [] { return new Luistervorm; });
    Vensters::Registreren(QStringLiteral("frmDoof"), [] { return new QWidget; });
    Vensters::Registreren(QStringLiteral("frmLuisterB"), [] { return new Luistervorm; });
    Vensters::Registreren(QStringLiteral("frmLuisterC"), [] { return new Luistervorm; });
    auto* a = Vensters::Laden<Luistervorm>(QStringLiteral("frmLuisterA"));
    ASSERT_TRUE(Vensters::Laden(QStringLiteral("frmDoof")));
    QPointer<Luistervorm> b = Vensters::Laden<Luistervorm>(QStringLiteral("frmLuisterB"));
    ASSERT_TRUE(a && b);

    Vensters::Melden("Nummers_Gewijzigd", QStringLiteral("B"));
    Vensters::Melden("Iets_Anders", QStringLiteral("K"));
    EXPECT_EQ(a->gehoord, QStringList{QStringLiteral("B")});
    EXPECT_EQ(b->gehoord, QStringList{QStringLiteral("B")});

    // The first form's answer closes the second one, which then hears
    // nothing; a form loaded after the news hears nothing of it either.
    a->sluiten = b.data();
    Vensters::Melden("Nummers_Gewijzigd", QStringLiteral("G"));
    auto* c = Vensters::Laden<Luistervorm>(QStringLiteral("frmLuisterC"));
    EXPECT_EQ(a->gehoord, (QStringList{QStringLiteral("B"), QStringLiteral("G")}));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->gehoord, QStringList{QStringLiteral("B")});
    EXPECT_TRUE(c->gehoord.isEmpty());
}

}  // namespace

#include "Vensters_test.moc"
