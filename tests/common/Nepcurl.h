// Runs tests of this test program again in a child process whose libcurl is
// the stand-in of tests/nepcurl (an old version, no handle, a refused
// option), so that the program's loader meets it on its first call.
#pragma once

#include <QFileInfo>
#include <QProcess>
#include <QString>

// The tests that match filter, with the stand-in behaving as gedrag says
// (see tests/nepcurl/Nepcurl.cpp). True when they ran and passed; uitvoer
// gets what they printed.
inline bool Met_Nepcurl(const QString& filter, const QString& gedrag, QString& uitvoer)
{
    QProcess kind;
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    omgeving.insert(QStringLiteral("LD_LIBRARY_PATH"), QStringLiteral(TALLO_NEPCURL_MAP));
    omgeving.insert(QStringLiteral("TALLO_NEPCURL"), gedrag);
    kind.setProcessEnvironment(omgeving);
    kind.setProcessChannelMode(QProcess::MergedChannels);
    kind.start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(),
               {QStringLiteral("--gtest_filter=") + filter});
    const bool klaar = kind.waitForFinished(120000);
    uitvoer = QString::fromUtf8(kind.readAll());
    return klaar && kind.exitStatus() == QProcess::NormalExit && kind.exitCode() == 0
           && uitvoer.contains(QStringLiteral("[  PASSED  ]")) && !uitvoer.contains(QStringLiteral("[  SKIPPED ]"));
}

// Inside such a child: the behaviour asked of the stand-in; empty in an
// ordinary run, where the tests meant for the child skip.
inline QString Nepcurl_Gedrag()
{
    return qEnvironmentVariable("TALLO_NEPCURL");
}
