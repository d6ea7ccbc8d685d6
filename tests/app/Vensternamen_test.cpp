// Windows and methods reached by name: every window name the program's code
// asks the window registry for is registered by a linked form library, and
// every method the commands call by name is invokable on its window. A name
// of a window that is not built yet is allowed only while nothing registers
// it; once its form registers itself, it is checked like the others.
#include "common/TalloTest.h"

#include "core/Init.h"
#include "platform/Vensters.h"
#include "shell/Opdrachten.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMetaMethod>
#include <QRegularExpression>
#include <QSet>

namespace {

// Windows that the menus already name but that later work builds.
const QStringList nogNietGebouwd{QStringLiteral("frmBankboekOvz"), QStringLiteral("frmGiroboekOvz"),
                                 QStringLiteral("frmBankboek"), QStringLiteral("frmExport"),
                                 QStringLiteral("frmDownload")};

QString bron()
{
    return QDir(QStringLiteral(TALLO_FIXTURES "/../../src")).absolutePath();
}

// Every match of the pattern's first group in the program's code.
QSet<QString> inDeBron(const QRegularExpression& patroon)
{
    QSet<QString> gevonden;
    QDirIterator bestanden(bron(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
    while (bestanden.hasNext()) {
        QFile bestand(bestanden.next());
        if (!bestand.open(QIODevice::ReadOnly))
            continue;
        // Comments name windows too, as examples; only code counts.
        const QString tekst =
            QString::fromUtf8(bestand.readAll()).remove(QRegularExpression(QStringLiteral("//[^\n]*")));
        for (auto treffer = patroon.globalMatch(tekst); treffer.hasNext();)
            gevonden.insert(treffer.next().captured(1));
    }
    return gevonden;
}

class VensternamenTest : public TalloTest {};

TEST_F(VensternamenTest, ElkVensterDatDeCodeBijNaamVraagtIsGeregistreerd)
{
    const QSet<QString> namen = inDeBron(QRegularExpression(QStringLiteral(R"re("(frm[A-Z]\w*|MDIHoofd)")re")));
    ASSERT_TRUE(namen.contains(QStringLiteral("frmLijst"))) << bron().toStdString();
    QStringList ontbrekend;
    for (const QString& naam : namen) {
        if (!Vensters::Geregistreerd(naam) && !nogNietGebouwd.contains(naam))
            ontbrekend << naam;
    }
    ontbrekend.sort();
    EXPECT_TRUE(ontbrekend.isEmpty()) << ontbrekend.join(QLatin1Char(' ')).toStdString();
}

TEST_F(VensternamenTest, MethodenDieDeOpdrachtenBijNaamAanroepenBestaan)
{
    Mappen_En_Hoofddatabase();
    Administratie_Maken(1, QStringLiteral("Een"));
    for (const Opdrachten::Op_Naam& doel : Opdrachten::Op_Naam_Bereikt()) {
        if (!Vensters::Geregistreerd(doel.venster)) {
            EXPECT_TRUE(nogNietGebouwd.contains(doel.venster)) << doel.venster.toStdString();
            continue;
        }
        QWidget* venster = Vensters::Laden(doel.venster);
        ASSERT_NE(venster, nullptr) << doel.venster.toStdString();
        for (const QString& methode : doel.methoden) {
            const QByteArray handtekening = QMetaObject::normalizedSignature(methode.toLatin1().constData());
            EXPECT_GE(venster->metaObject()->indexOfMethod(handtekening.constData()), 0)
                << doel.venster.toStdString() << "::" << methode.toStdString();
        }
        Vensters::Ontladen(venster);
        Verwerken();
    }
}

TEST_F(VensternamenTest, ElkeMethodeDieBijNaamWordtAangeroepenIsAanroepbaar)
{
    // The names passed to QMetaObject::invokeMethod anywhere in the program,
    // and the changes told to every open window (Vensters::Melden): each
    // must be a method some registered window can be called by.
    const QSet<QString> methoden =
        inDeBron(QRegularExpression(QStringLiteral(R"re(invokeMethod\(\s*[^,]+,\s*"(\w+)")re")))
        | inDeBron(QRegularExpression(QStringLiteral(R"re(Vensters::Melden\(\s*"(\w+)")re")));
    ASSERT_FALSE(methoden.isEmpty());
    Mappen_En_Hoofddatabase();
    Administratie_Maken(1, QStringLiteral("Een"));
    QSet<QString> aanroepbaar;
    for (const QString& naam : inDeBron(QRegularExpression(QStringLiteral(R"re("(frm[A-Z]\w*|MDIHoofd)")re")))) {
        if (!Vensters::Geregistreerd(naam) || Vensters::Zoeken(naam))
            continue;
        QWidget* venster = Vensters::Laden(naam);
        const QMetaObject* meta = venster->metaObject();
        for (int i = 0; i < meta->methodCount(); ++i) {
            const QMetaMethod methode = meta->method(i);
            if (methode.methodType() == QMetaMethod::Method || methode.methodType() == QMetaMethod::Slot)
                aanroepbaar.insert(QString::fromLatin1(methode.name()));
        }
        Vensters::Ontladen(venster);
        Verwerken();
    }
    for (const QString& methode : methoden)
        EXPECT_TRUE(aanroepbaar.contains(methode)) << methode.toStdString();
}

}  // namespace
