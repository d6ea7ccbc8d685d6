#include "platform/EnkeleInstantie.h"

#include <QDir>

EnkeleInstantie::EnkeleInstantie(const QString& programmamap)
    : slot_(std::make_unique<QLockFile>(QDir(programmamap).filePath(QStringLiteral("talloaccount.lock"))))
{
    slot_->setStaleLockTime(0);  // only a dead owner makes the lock stale
}

bool EnkeleInstantie::verkrijgen()
{
    return slot_->isLocked() || slot_->tryLock(0);
}
