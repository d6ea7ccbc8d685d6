// The machine a benchmark ran on, printed with its results (Google
// Benchmark prints the number of CPUs, their caches and the load itself):
// the processor's model and the memory.
#pragma once

#include <QFile>
#include <QString>

#include <benchmark/benchmark.h>

inline void Machine_Vastleggen()
{
    const auto regel = [](const char* pad, const char* sleutel) {
        QFile bestand{QString::fromLatin1(pad)};
        if (!bestand.open(QIODevice::ReadOnly))
            return QString();
        for (const QByteArray& r : bestand.readAll().split('\n')) {
            if (r.startsWith(sleutel))
                return QString::fromUtf8(r.mid(r.indexOf(':') + 1)).simplified();
        }
        return QString();
    };
    benchmark::AddCustomContext("processor", regel("/proc/cpuinfo", "model name").toStdString());
    benchmark::AddCustomContext("geheugen", regel("/proc/meminfo", "MemTotal").toStdString());
}
