// The progress display of a transfer that the export and download dialogs
// share: the percentage bar, the activity bar that steps by 10 and starts
// again after 100, and the rate ("Bytes/Second: ") in the label. The window
// is repainted and takes input meanwhile.
#pragma once

#include <QtGlobal>

class QLabel;
class QProgressBar;

struct Voortgangsbalken {
    QProgressBar* procent = nullptr;
    QProgressBar* activiteit = nullptr;
    QLabel* label = nullptr;

    void Tonen(int procent, qint64 bytesPerSeconde) const;
};
