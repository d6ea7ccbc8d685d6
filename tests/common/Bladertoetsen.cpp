/*
 * Checks that PgUp and PgDn in each given field move an entry form to the same records as its
 * Vorige and Volgende buttons. The comparison uses snapshots of all field values made by
 * Veldenstand. The buttons are clicked first to record the states one record back and one record
 * forward; each key press is then compared with those states.
 */
#include "Bladertoetsen.h"

#include "platform/Formulier.h"
#include "platform/controls/Keuzelijst.h"
#include "platform/controls/Knoppen.h"
#include "platform/controls/Tekstvak.h"

#include <QApplication>
#include <QKeySequence>
#include <QTest>

#include <gtest/gtest.h>

QString Veldenstand(const QWidget* form)
{
    QStringList stand;
    for (const QWidget* w : form->findChildren<QWidget*>()) {
        if (const auto* t = qobject_cast<const Tekstvak*>(w))
            stand << t->objectName() + QLatin1Char('=') + t->text();
        else if (const auto* k = qobject_cast<const Keuzelijst*>(w))
            stand << k->objectName() + QLatin1Char('=') + k->Tekst() + QLatin1Char('#') +
                         QString::number(k->ListIndex());
        else if (const auto* v = qobject_cast<const Vinkvak*>(w))
            stand << v->objectName() + QLatin1Char('=') + QString::number(v->Value());
    }
    // Each field appears as name=value, a list box as name=text#index, all joined by '|'; for
    // example a=Kas|b=Bank#2|c=1.
    return stand.join(QLatin1Char('|'));
}

void Bladertoetsen_Controleren(QWidget* form, Werkbalk* Toolbar1, const QList<QWidget*>& velden)
{
    // The buttons first: where they lead is what the keys must give.
    const QString hier = Veldenstand(form);
    Toolbar1->Klikken(QStringLiteral("Vorige"));
    const QString vorige = Veldenstand(form);
    Toolbar1->Klikken(QStringLiteral("Volgende"));
    ASSERT_EQ(Veldenstand(form).toStdString(), hier.toStdString());
    Toolbar1->Klikken(QStringLiteral("Volgende"));
    const QString volgende = Veldenstand(form);
    Toolbar1->Klikken(QStringLiteral("Vorige"));
    ASSERT_EQ(Veldenstand(form).toStdString(), hier.toStdString());
    // Both neighbours must differ from the starting state, or the key checks below could pass
    // without any move.
    ASSERT_NE(vorige, hier);
    ASSERT_NE(volgende, hier);

    // Each step names the state expected after its key. The four steps go back, forward twice and
    // back again, ending where they began, so every field and Shift state starts on the same
    // record.
    const struct {
        Qt::Key toets;
        const QString* daarna;
    } stappen[] = {{Qt::Key_PageUp, &vorige}, {Qt::Key_PageDown, &hier}, {Qt::Key_PageDown, &volgende},
                   {Qt::Key_PageUp, &hier}};
    for (QWidget* veld : velden) {
        ASSERT_TRUE(veld->isEnabled()) << veld->objectName().toStdString();
        for (const Qt::KeyboardModifiers stand : {Qt::KeyboardModifiers(Qt::NoModifier),
                                                  Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
            for (const auto& stap : stappen) {
                SCOPED_TRACE(veld->objectName().toStdString() + " " +
                             QKeySequence(stap.toets | stand).toString().toStdString());
                // The form's window is made active again before each press so that the focus and
                // the key reach the field.
                QApplication::setActiveWindow(form->window());
                veld->setFocus();
                QTest::keyClick(veld, stap.toets, stand);
                EXPECT_EQ(Veldenstand(form).toStdString(), stap.daarna->toStdString());
            }
        }
    }
}
