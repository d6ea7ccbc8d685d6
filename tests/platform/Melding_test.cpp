// The message layer's own handling of a text before a box shows it.
#include "platform/Melding.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(Melding, LangeStukkenZonderBlankBrekenInDeBox)
{
    const QChar breek(0x200B);
    // Ordinary words stay as they are.
    const QString zin = QStringLiteral("Regel 2 van het bestand kan niet worden ingelezen.");
    EXPECT_EQ(Melding::Breekbaar(zin), zin);
    // A header line and a quoted field without blanks: the text is
    // unchanged but for the break opportunities, and no piece between them
    // is longer than 40 characters.
    for (const QString& tekst :
         {QStringLiteral("\"Datum\",\"Naam / Omschrijving\",\"Rekening\",\"Tegenrekening\",\"Code\",\"Af Bij\""),
          QStringLiteral("de rekening \"") + QString(100, QLatin1Char('9')) + QStringLiteral("\" is fout")}) {
        const QString getoond = Melding::Breekbaar(tekst);
        EXPECT_NE(getoond, tekst);
        EXPECT_EQ(QString(getoond).remove(breek), tekst);
        for (const QString& stuk : QString(getoond).replace(QLatin1Char(' '), breek).split(breek))
            EXPECT_LE(stuk.size(), 40) << stuk.toStdString();
    }
    // A character of two halves (an emoji) is never split by a break, also
    // where the run reaches its length between the halves.
    const QString emoji = QStringLiteral("x") + QString::fromUtf8("\xF0\x9F\x98\x80").repeated(50);
    const QString getoond = Melding::Breekbaar(emoji);
    EXPECT_NE(getoond, emoji);
    EXPECT_EQ(QString(getoond).remove(breek), emoji);
    for (const QString& stuk : getoond.split(breek))
        EXPECT_FALSE(!stuk.isEmpty() && stuk.back().isHighSurrogate()) << "a character split in two";
}

// A quoted line that looks like markup is shown as its own text in the real
// box, not drawn as bold text or an image.
TEST(Melding, DeBoxToontOpmaakAlsTekst)
{
    const QString regel = QStringLiteral("Regel 3: <b>KLANT</b> <img src=\"/etc/passwd\">");
    QString getoond;
    Qt::TextFormat vorm = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            vorm = box->textFormat();
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                getoond = label->text();
            box->accept();
        }
    });
    Melding::Toon(regel);
    EXPECT_EQ(vorm, Qt::PlainText);
    EXPECT_EQ(getoond, regel);
}

}  // namespace
