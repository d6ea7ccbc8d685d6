// The progress window of a big master-data import.
#include "HoofdTest.h"

#include "core/Teksten.h"
#include "data/Import_Grootboek.h"
#include "shell/frmBankStatus.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using ImportvoortgangTest = HoofdTest;

// While the lines are read the window shows the count and keeps the user
// from the other windows; it is gone when the result is told.
TEST_F(ImportvoortgangTest, GrootBestandToontDeVoortgangModaal)
{
    Mappen_En_Hoofddatabase();
    Administratie_Maken(1, QStringLiteral("Een"));
    QByteArray inhoud;
    for (int i = 1; i <= 25000; ++i)
        inhoud += QByteArray::number(100000 + i) + ",Rekening " + QByteArray::number(i) + ",0\n";
    QFile bestand(pad(QStringLiteral("groot.csv")));
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.write(inhoud);
    bestand.close();

    QString tijdens;
    bool blijftStaan = false;
    QTimer::singleShot(0, [&tijdens, &blijftStaan] {
        auto* venster = qobject_cast<frmBankStatus*>(Vensters::Zoeken(QStringLiteral("frmBankStatus")));
        if (!venster)
            return;
        tijdens = QStringLiteral("%1|%2|%3|%4")
                      .arg(venster->windowTitle(), venster->isModal() ? "modaal" : "vrij",
                           venster->cmdOK->isEnabled() ? "OK" : "geen OK", venster->txtAantal[0]->text());
        // Neither Escape nor the close box ends the window halfway.
        QTest::keyClick(venster, Qt::Key_Escape);
        venster->close();
        blijftStaan = venster->isVisible() && venster->isModal();
    });
    meldingen.bestandAntwoorden << bestand.fileName();
    Grootboek::Importeren_Grootboekrekeningen(Teksten::Tekst_Grootboekrekeningen);
    Verwerken();

    EXPECT_EQ(tijdens, QStringLiteral("Importeren Grootboekrekeningen|modaal|geen OK|1000"));
    EXPECT_TRUE(blijftStaan);
    EXPECT_EQ(Vensters::Zoeken(QStringLiteral("frmBankStatus")), nullptr);
    EXPECT_EQ(meldingen.teksten(),
              QStringList{QStringLiteral("Er zijn 25000 Grootboekrekeningen bijgewerkt/geimporteerd.")});
}

}  // namespace
