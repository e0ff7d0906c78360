#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace platform {

// Tells whether another copy of the program is running for this user. The lock, once taken,
// is held until the object is destroyed (for the program: until the process ends).
class InstanceLock {
public:
    enum class Result {
        Acquired,      // we are the only copy
        HeldByAnother, // another live copy holds the lock
        Unavailable,   // the lock could not be made at all; the program runs anyway
    };
    virtual ~InstanceLock() = default;
    virtual Result tryLock() = 0;
};

// A QLockFile named <directory>/<applicationId>.lock; the directory is by default the
// user's runtime folder.
class LockFileInstanceLock final : public InstanceLock {
public:
    explicit LockFileInstanceLock(const QString& applicationId, QString directory = {});
    ~LockFileInstanceLock() override;

    Result tryLock() override;
    QString lockFilePath() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace platform
