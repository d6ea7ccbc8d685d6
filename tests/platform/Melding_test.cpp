// The message layer's own handling of a text before a box shows it.
#include "platform/Melding.h"

#include "platform/LopendWerk.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <QTimer>

#include <optional>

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

// A short message stands in a box as wide as its title in a bold face, so
// that the window manager does not cut "Tallo Account Client 2018" in the
// title bar: also where the box could have been narrower for its text.
TEST(Melding, EenKorteMeldingLaatDeTitelHeel)
{
    const QString titel = QStringLiteral("Tallo Account Client 2018");
    QFont vet = QApplication::font();
    vet.setBold(true);
    const int titelbreedte = QFontMetrics(vet).horizontalAdvance(titel);
    int breedte = 0;
    QTimer::singleShot(0, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            breedte = box->width();
            box->close();
        }
    });
    Melding::Toon(QStringLiteral("Nummer is reeds aanwezig!"), Melding::Stijl::Uitroep, Melding::Knoppen::OK, titel);
    EXPECT_GT(breedte, titelbreedte + 100);
}

// A text longer than the screen is tall (a download's report of many files,
// each with the server's reason) is shown whole in a box that stays on the
// screen with its buttons: the text scrolls, the box does not run off it.
TEST(Melding, EenLangeTekstPastMetZijnKnoppenOpHetScherm)
{
    QString tekst = QStringLiteral("De volgende bestanden zijn in de map /home/gebruiker/Import/ geplaatst:\r\n\r\n");
    for (int i = 1; i <= 60; ++i)
        tekst += QStringLiteral("kasboek_2026-%1.csv: De server ftp.kantoor.nl:21 weigert het bestand te "
                                "verwijderen.\r\nTechnische melding: 550 Permission denied.\r\n")
                     .arg(i);
    QRect ruimte;
    QSize maat;
    QString getoond;
    bool knoppenInBeeld = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        ruimte = box->screen()->availableGeometry();
        maat = box->frameGeometry().size();
        for (const QLabel* label : box->findChildren<QLabel*>())
            if (label->text().contains(QStringLiteral("kasboek_2026-60.csv")))
                getoond = label->text().remove(QChar(0x200B));
        QAbstractButton* ja = nullptr;
        knoppenInBeeld = true;
        for (QAbstractButton* knop : box->findChildren<QAbstractButton*>()) {
            if (knop->text() != QStringLiteral("&Ja") && knop->text() != QStringLiteral("&Nee"))
                continue;
            const QRect plek(knop->mapTo(box, QPoint(0, 0)), knop->size());
            knoppenInBeeld = knoppenInBeeld && knop->isVisible() && box->rect().contains(plek);
            if (knop->text() == QStringLiteral("&Ja"))
                ja = knop;
        }
        if (ja)
            ja->click();
        else
            box->close();
    });
    EXPECT_EQ(Melding::Toon(tekst, Melding::Stijl::Informatie, Melding::Knoppen::JaNee), Melding::Antwoord::Ja);
    ASSERT_TRUE(ruimte.isValid());
    EXPECT_LE(maat.height(), ruimte.height());
    EXPECT_LE(maat.width(), ruimte.width());
    EXPECT_EQ(getoond, tekst);
    EXPECT_TRUE(knoppenInBeeld);
}

// From a turn of work under way a question asked through Vragen opens a box
// that waits for nobody: the call returns at once with the box still open,
// no window is modal, and the answer reaches the caller when the user gives
// it; a box closed without a button gives the safest answer. Elsewhere the
// box is modal and the answer is there when the call returns.
TEST(Melding, EenVraagVanuitEenBeurtWachtNiet)
{
    const auto knop = [](QWidget* box, const QString& tekst) -> QAbstractButton* {
        for (QAbstractButton* k : box->findChildren<QAbstractButton*>())
            if (k->text() == tekst)
                return k;
        return nullptr;
    };
    const QString lang = QStringLiteral("Regel\n").repeated(400);
    const struct {
        const char* naam;
        QString tekst;
        const char* knop;  // nullptr: the box is closed
        Melding::Antwoord antwoord;
    } gevallen[] = {
        {"Ja", QStringLiteral("Wilt u stoppen?"), "&Ja", Melding::Antwoord::Ja},
        {"Nee", QStringLiteral("Wilt u stoppen?"), "&Nee", Melding::Antwoord::Nee},
        {"gesloten", QStringLiteral("Wilt u stoppen?"), nullptr, Melding::Antwoord::Nee},
        {"lange tekst, Ja", lang, "&Ja", Melding::Antwoord::Ja},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        std::optional<Melding::Antwoord> antwoord;
        QWidget* box = nullptr;
        {
            const LopendWerk werk(QStringLiteral("Het downloaden"));
            QTimer::singleShot(0, [&] {
                const QWidgetList voor = QApplication::topLevelWidgets();
                Melding::Vragen(g.tekst, Melding::Stijl::Informatie, Melding::Knoppen::JaNee, QStringLiteral("Titel"),
                                nullptr, [&](Melding::Antwoord a) { antwoord = a; });
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (!voor.contains(w) && w->isVisible())
                        box = w;
            });
            LopendWerk::Gebeurtenissen_Toelaten();
        }
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_FALSE(antwoord.has_value());
        if (g.knop) {
            QAbstractButton* k = knop(box, QLatin1String(g.knop));
            ASSERT_NE(k, nullptr);
            k->click();
        } else {
            box->close();
        }
        EXPECT_EQ(antwoord, g.antwoord);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Without work under way: modal, answered before the call returns.
    std::optional<Melding::Antwoord> antwoord;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        knop(box, QStringLiteral("&Ja"))->click();
    });
    Melding::Vragen(QStringLiteral("Wilt u stoppen?"), Melding::Stijl::Informatie, Melding::Knoppen::JaNee,
                    QStringLiteral("Titel"), nullptr, [&](Melding::Antwoord a) { antwoord = a; });
    EXPECT_EQ(antwoord, Melding::Antwoord::Ja);
}

}  // namespace
