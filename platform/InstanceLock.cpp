#include "platform/InstanceLock.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace platform {

namespace {
// A lock whose owner has gone is taken over once it is this old. QLockFile also takes over at
// once when the recorded process is verifiably dead, so a crashed copy never locks the user out.
constexpr int StaleLockMs = 10'000;
} // namespace

LockFileInstanceLock::LockFileInstanceLock(const QString& applicationId, QString directory)
{
    if (directory.isEmpty())
        directory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (directory.isEmpty())
        directory = QDir::tempPath();
    m_path = directory + QLatin1Char('/') + applicationId + QLatin1String(".lock");
}

LockFileInstanceLock::~LockFileInstanceLock() = default;

InstanceLock::Result LockFileInstanceLock::tryLock()
{
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    m_lock = std::make_unique<QLockFile>(m_path);
    m_lock->setStaleLockTime(StaleLockMs);
    if (m_lock->tryLock(0))
        return Result::Acquired;
    const auto error = m_lock->error();
    m_lock.reset();
    return error == QLockFile::LockFailedError ? Result::HeldByAnother : Result::Unavailable;
}

} // namespace platform
