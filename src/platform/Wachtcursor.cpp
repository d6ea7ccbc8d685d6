/*
 * Pushes the busy override cursor on construction and pops it on destruction, only when a
 * QGuiApplication exists, as gezet_ records.
 */
#include "platform/Wachtcursor.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

Wachtcursor::Wachtcursor()
    : gezet_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
{
    if (gezet_)
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
}

Wachtcursor::~Wachtcursor()
{
    if (gezet_)
        QGuiApplication::restoreOverrideCursor();
}
