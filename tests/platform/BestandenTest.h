// Fixture of the tests of the files the program writes and names: the
// bytes of a file read and written, and the files of the test's folder.
#pragma once

#include "common/TalloTest.h"

#include <QDir>
#include <QFile>
#include <QStringList>

class BestandenTest : public TalloTest {
protected:
    static QByteArray inhoud(const QString& pad)
    {
        QFile f(pad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<geen bestand>");
    }
    static void schrijven(const QString& pad, const QByteArray& bytes)
    {
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QStringList bestanden() const { return QDir(map()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};
