#include "platform/Tekenset.h"

namespace Tekenset {
namespace {

// 0x80..0x9F; 0 marks the five positions that the code page leaves unused.
constexpr char16_t hoog[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

}  // namespace

QString Van_Windows1252(QByteArrayView bytes)
{
    // Decoded as Latin-1 in one go; only the bytes 0x80-0x9F that the code
    // page gives a character of its own are then put right.
    if (bytes.isEmpty())
        return QStringLiteral("");
    QString tekst = QString::fromLatin1(bytes);
    const char* b = bytes.data();
    QChar* uit = nullptr;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned hoogIndex = static_cast<unsigned char>(b[i]) - 0x80u;
        if (hoogIndex >= 32 || hoog[hoogIndex] == 0)
            continue;
        if (!uit)
            uit = tekst.data();
        uit[i] = QChar(hoog[hoogIndex]);
    }
    return tekst;
}

QByteArray Naar_Windows1252(const QString& tekst)
{
    QByteArray bytes;
    bytes.reserve(tekst.size());
    for (QChar c : tekst) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes.append(static_cast<char>(u));
            continue;
        }
        char uit = '?';
        for (int i = 0; i < 32; ++i) {
            if (hoog[i] != 0 && hoog[i] == u) {
                uit = static_cast<char>(0x80 + i);
                break;
            }
        }
        bytes.append(uit);
    }
    return bytes;
}

}  // namespace Tekenset
