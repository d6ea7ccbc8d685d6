// The local FTP and SMTP servers of the delivery tests: a Python process
// that listens on a free port of 127.0.0.1 and stops when the test closes
// its input (or by itself after two minutes).
#pragma once

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

class Testserver {
public:
    explicit Testserver(const QStringList& argumenten)
    {
        proces_.setProcessChannelMode(QProcess::SeparateChannels);
        proces_.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral(TALLO_TESTSERVERS)} + argumenten);
        if (proces_.waitForStarted(10000) && proces_.waitForReadyRead(20000))
            poort_ = proces_.readLine().trimmed().toInt();
    }
    ~Testserver()
    {
        proces_.closeWriteChannel();
        if (!proces_.waitForFinished(5000)) {
            proces_.kill();
            proces_.waitForFinished(2000);
        }
    }
    Testserver(const Testserver&) = delete;
    Testserver& operator=(const Testserver&) = delete;

    int poort() const { return poort_; }
    QString adres() const { return QStringLiteral("127.0.0.1:%1").arg(poort_); }

private:
    QProcess proces_;
    int poort_ = 0;
};

// An FTP server whose single account lives in a folder of the test. It has
// no TLS. With a log file it notes the name of every command it receives;
// traag limits its data connections to that many bytes a second; opties are
// further behaviours of testservers.py ("extra=a.csv", "eindeloos=1").
struct FtpServer : Testserver {
    FtpServer(const QString& home, const QString& gebruiker, const QString& wachtwoord, const QString& log = QString(),
              int traag = 0, const QStringList& opties = {})
        : Testserver(QStringList{QStringLiteral("ftp"), home, gebruiker, wachtwoord}
                     + (log.isEmpty() ? QStringList() : QStringList{QStringLiteral("log=") + log})
                     + (traag > 0 ? QStringList{QStringLiteral("traag=%1").arg(traag)} : QStringList()) + opties),
          log_(log)
    {
    }
    // The commands received so far.
    QStringList opdrachten() const
    {
        QFile f(log_);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QString log_;
};

// A server that takes every connection and never says a word.
struct StilleServer : Testserver {
    StilleServer() : Testserver({QStringLiteral("stil")}) {}
};

// An SMTP server that keeps every message as a JSON file in the outbox.
struct SmtpServer : Testserver {
    explicit SmtpServer(const QString& uitbak) : Testserver({QStringLiteral("smtp"), uitbak}), uitbak_(uitbak) {}

    QList<QJsonObject> berichten() const
    {
        QList<QJsonObject> uit;
        QDir map(uitbak_);
        const QStringList namen = map.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
        for (const QString& naam : namen) {
            QFile f(map.filePath(naam));
            if (f.open(QIODevice::ReadOnly))
                uit << QJsonDocument::fromJson(f.readAll()).object();
        }
        return uit;
    }

private:
    QString uitbak_;
};
