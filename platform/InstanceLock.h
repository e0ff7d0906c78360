#pragma once

#include <QPointer>
#include <QString>
#include <QtGlobal>

#include <functional>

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

    // In the copy that holds the lock: from now on, and while context lives, each call of a later
    // copy (callRunningCopy) runs `called` in this thread's event loop. False where calls cannot
    // be taken; the program runs on without them.
    virtual bool answerCalls(QObject* context, std::function<void()> called) = 0;
    // In a copy that found the lock held: asks the copy that holds it to bring its window
    // forward. Never waits for that copy. False where it could not be reached.
    virtual bool callRunningCopy() = 0;
};

#ifndef Q_OS_WIN
// A lock file, locked with flock(): the kernel drops the lock with the process that held it, so a
// crashed copy never keeps the user out. It lives in a folder that only this user can write: the
// runtime folder ($XDG_RUNTIME_DIR) when it is one, otherwise the program's folder in the user's
// cache ($XDG_CACHE_HOME or ~/.cache), made when missing; never a folder shared with other users,
// where any of them could plant the lock. Only a regular file of this user's with no other name,
// opened without following links, is ever locked, and only a file the lock has just made has its
// mode chosen; anything else at the path leaves the lock Unavailable and the file as it was.
// Calls from later copies come through a local socket beside the lock file, taken only from
// processes of this user's.
class FileInstanceLock final : public InstanceLock {
public:
    // With a directory, the lock lives there (which must be a folder of this user's already).
    explicit FileInstanceLock(const QString& applicationId, const QString& directory = {});
    ~FileInstanceLock() override;
    FileInstanceLock(const FileInstanceLock&) = delete;
    FileInstanceLock& operator=(const FileInstanceLock&) = delete;

    Result tryLock() override;
    bool answerCalls(QObject* context, std::function<void()> called) override;
    bool callRunningCopy() override;

private:
    int openFolder(QString* path) const;
    QByteArray socketPath() const;

    QString m_applicationId;
    QString m_directory;
    QString m_folder; // where the lock was looked for
    int m_fd = -1;
    int m_listener = -1;
    QPointer<QObject> m_notifier;
};

using SystemInstanceLock = FileInstanceLock;
#else
// A named mutex in the session's own namespace (Local\), named for the program and the user's
// security id: Windows drops it with the last process that holds it, so a crashed copy never keeps
// the user out. A mutex of that name that another account made (another user could make one
// there to keep this user out) leaves the lock Unavailable, and the program starts. Calls from
// later copies come through a named event beside it, made the same way.
class MutexInstanceLock final : public InstanceLock {
public:
    // The name is made from the application id and, unless given, the user's security id.
    explicit MutexInstanceLock(const QString& applicationId, const QString& userId = {});
    ~MutexInstanceLock() override;
    MutexInstanceLock(const MutexInstanceLock&) = delete;
    MutexInstanceLock& operator=(const MutexInstanceLock&) = delete;

    Result tryLock() override;
    bool answerCalls(QObject* context, std::function<void()> called) override;
    bool callRunningCopy() override;
    // The mutex's full name, for the tests.
    QString name() const { return m_name; }

private:
    QString m_userSid; // the user this process runs as
    QString m_name;
    void* m_handle = nullptr;
    void* m_event = nullptr;
    QPointer<QObject> m_notifier;
};

using SystemInstanceLock = MutexInstanceLock;
#endif

} // namespace platform
