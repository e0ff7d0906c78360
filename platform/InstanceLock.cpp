#include "platform/InstanceLock.h"

#include "platform/Logging.h"

#include <QDir>
#include <QFile>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

// Opens a folder that is this user's and that nobody else can write into, or gives -1. The checks
// are made on the folder opened, so that what is checked is what is used.
int openPrivateFolder(const QString& path)
{
    if (!QDir::isAbsolutePath(path))
        return -1;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat folder;
    if (::fstat(fd, &folder) != 0 || !S_ISDIR(folder.st_mode) || folder.st_uid != ::geteuid() ||
        (folder.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Makes the missing folders of an absolute path, each for this user alone and only inside a
// folder of this user's: root with another user's home must leave nothing of its own there.
void makeFolders(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path) + '/';
    for (qsizetype slash = encoded.indexOf('/', 1); slash != -1; slash = encoded.indexOf('/', slash + 1)) {
        const QByteArray folder = encoded.left(slash);
        struct stat parent;
        if (::access(folder.constData(), F_OK) != 0 &&
            ::stat(folder.left(std::max<qsizetype>(folder.lastIndexOf('/'), 1)).constData(), &parent) == 0 &&
            parent.st_uid == ::geteuid())
            ::mkdir(folder.constData(), S_IRWXU);
    }
}

QString homeFolder()
{
    QString home = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(home))
        return home;
    const passwd* user = ::getpwuid(::geteuid());
    return user && user->pw_dir ? QFile::decodeName(user->pw_dir) : QString();
}

// A local socket's address for a path, or false where the path does not fit into one.
bool socketAddress(const QByteArray& path, sockaddr_un* address)
{
    *address = {};
    address->sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<size_t>(path.size()) >= sizeof address->sun_path)
        return false;
    std::memcpy(address->sun_path, path.constData(), static_cast<size_t>(path.size()));
    return true;
}

// Takes every call waiting on the listening socket; true if one came from this user.
bool takeCalls(int listener, QSocketNotifier* notifier)
{
    bool called = false;
    for (;;) {
        const int caller = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (caller < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                // A call that cannot be taken would wake us again at once, for ever.
                qCWarning(lcInstance, "calls from later copies are no longer answered (%s)", strerror(errno));
                notifier->setEnabled(false);
            }
            return called;
        }
        ucred peer = {};
        socklen_t size = sizeof peer;
        if (::getsockopt(caller, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid())
            called = true;
        ::close(caller);
    }
}

} // namespace

FileInstanceLock::FileInstanceLock(const QString& applicationId, const QString& directory)
    : m_applicationId(applicationId)
    , m_directory(directory)
{}

FileInstanceLock::~FileInstanceLock()
{
    delete m_notifier;
    if (m_listener >= 0) {
        // Removed while the lock is still held, so that it is never a later copy's socket.
        ::close(m_listener);
        ::unlink(socketPath().constData());
    }
    if (m_fd >= 0)
        ::close(m_fd);
}

int FileInstanceLock::openFolder(QString* path) const
{
    if (!m_directory.isEmpty()) {
        *path = m_directory;
        return openPrivateFolder(m_directory);
    }
    *path = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const int runtime = openPrivateFolder(*path);
    if (runtime >= 0)
        return runtime;
    // No runtime folder of the user's own (a remote login, su, a desktop without one): the cache,
    // which is the user's too. Qt's stand-in in the temporary folder is not: another user can take
    // its name first.
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!QDir::isAbsolutePath(cache)) {
        const QString home = homeFolder();
        if (home.isEmpty())
            return -1;
        cache = home + QLatin1String("/.cache");
    }
    *path = cache + QLatin1Char('/') + m_applicationId;
    makeFolders(*path);
    return openPrivateFolder(*path);
}

QByteArray FileInstanceLock::socketPath() const
{
    if (m_folder.isEmpty())
        return {};
    return QFile::encodeName(m_folder + QLatin1Char('/') + m_applicationId + QLatin1String(".socket"));
}

InstanceLock::Result FileInstanceLock::tryLock()
{
    if (m_fd >= 0)
        return Result::Acquired;
    const int folder = openFolder(&m_folder);
    if (folder < 0) {
        m_folder.clear();
        qCWarning(lcInstance,
                  "no single-instance lock: there is no folder of this user's alone to keep it in");
        return Result::Unavailable;
    }
    const QByteArray name = QFile::encodeName(m_applicationId + QLatin1String(".lock"));
    // Open for writing, which NFS asks of an exclusive lock, though nothing is ever written. Never
    // through a link, never blocking on a FIFO, and not inherited by the browser we start.
    constexpr int Flags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = -1;
    bool obstacle = false;
    for (int attempt = 0; attempt < 3; ++attempt) {
        fd = ::openat(folder, name.constData(), Flags | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
        if (fd >= 0 || errno != EEXIST)
            break;
        // Something is there already: look at it before opening it, since opening a device can
        // have effects of its own; what is opened is looked at again below.
        struct stat there;
        if (::fstatat(folder, name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
            (!S_ISREG(there.st_mode) || there.st_uid != ::geteuid() || there.st_nlink != 1)) {
            obstacle = true;
            break;
        }
        fd = ::openat(folder, name.constData(), Flags);
        if (fd >= 0 || errno != ENOENT) // ENOENT: removed meanwhile; make it again
            break;
    }
    const int openError = errno;
    ::close(folder);
    if (fd < 0 && !obstacle) {
        qCWarning(lcInstance, "no single-instance lock: the lock file cannot be made (%s)",
                  strerror(openError));
        return Result::Unavailable;
    }
    // A file we did not just make is used only if it is a regular file of ours with no other name:
    // a hard link would let whoever made it hold our lock, or have us lock a file of the user's.
    struct stat file;
    if (fd < 0 || ::fstat(fd, &file) != 0 || !S_ISREG(file.st_mode) || file.st_uid != ::geteuid() ||
        file.st_nlink != 1) {
        if (fd >= 0)
            ::close(fd);
        qCWarning(lcInstance, "no single-instance lock: something not ours stands at the lock file's place");
        return Result::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        m_fd = fd;
        return Result::Acquired;
    }
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK)
        return Result::HeldByAnother;
    qCWarning(lcInstance, "no single-instance lock: the lock file cannot be locked (%s)", strerror(error));
    return Result::Unavailable;
}

bool FileInstanceLock::answerCalls(QObject* context, std::function<void()> called)
{
    if (m_fd < 0 || m_listener >= 0)
        return false;
    const QByteArray path = socketPath();
    sockaddr_un address;
    if (!socketAddress(path, &address)) {
        qCInfo(lcInstance, "later copies cannot call this one: the lock's folder has too long a path");
        return false;
    }
    // Whatever stands at the socket's place is ours (only we can write the folder). A socket is
    // one a copy left behind when it crashed, and the lock we hold says that copy is gone.
    struct stat there;
    if (::lstat(path.constData(), &there) == 0) {
        if (!S_ISSOCK(there.st_mode) || there.st_uid != ::geteuid()) {
            qCWarning(lcInstance,
                      "later copies cannot call this one: something else stands at the socket's place");
            return false;
        }
        ::unlink(path.constData());
    }
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listener < 0 || ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(listener, 8) != 0) {
        qCWarning(lcInstance, "later copies cannot call this one (%s)", strerror(errno));
        if (listener >= 0) {
            ::close(listener);
            ::unlink(path.constData());
        }
        return false;
    }
    m_listener = listener;
    auto* notifier = new QSocketNotifier(static_cast<qintptr>(listener), QSocketNotifier::Read, context);
    m_notifier = notifier;
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [listener, notifier, called = std::move(called)] {
                         if (takeCalls(listener, notifier))
                             called();
                     });
    return true;
}

bool FileInstanceLock::callRunningCopy()
{
    sockaddr_un address;
    if (!socketAddress(socketPath(), &address))
        return false;
    const int caller = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (caller < 0)
        return false;
    // Being taken into the running copy's queue is the whole call; a copy too busy to take it
    // (a full queue) is not waited for.
    const bool reached = ::connect(caller, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(caller);
    return reached;
}

} // namespace platform
