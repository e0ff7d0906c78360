#pragma once

#include <QString>

namespace platform {

// Tells whether another copy of the program is running for this user. The lock, once taken,
// is held until the object is destroyed (for the program: until the process ends).
class InstanceLock {
public:
    enum class Result {
        Acquired,      // we are the only copy
        HeldByAnother, // another live copy, run by this user, holds the lock
        Unavailable,   // the lock could not be made at all; the program runs anyway
    };
    virtual ~InstanceLock() = default;
    virtual Result tryLock() = 0;
};

// A lock file in the user's runtime folder (in the temporary folder, with the user's id in its
// name, when there is none), locked with flock(): the kernel drops the lock with the process that
// held it, so a crashed copy never keeps the user out. Only a regular file of this user's, opened
// without following links, is ever locked; anything else at the path leaves the lock Unavailable.
class FileInstanceLock final : public InstanceLock {
public:
    explicit FileInstanceLock(const QString& applicationId, const QString& directory = {});
    ~FileInstanceLock() override;
    FileInstanceLock(const FileInstanceLock&) = delete;
    FileInstanceLock& operator=(const FileInstanceLock&) = delete;

    Result tryLock() override;

private:
    QString m_path;
    int m_fd = -1;
};

} // namespace platform
