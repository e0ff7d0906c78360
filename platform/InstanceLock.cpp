#include "platform/InstanceLock.h"

#include "platform/Logging.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

FileInstanceLock::FileInstanceLock(const QString& applicationId, const QString& directory)
{
    if (!directory.isEmpty()) {
        m_path = directory + QLatin1Char('/') + applicationId + QLatin1String(".lock");
        return;
    }
    // Qt checks that the runtime folder is this user's own, or gives none.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) {
        m_path = runtime + QLatin1Char('/') + applicationId + QLatin1String(".lock");
        return;
    }
    // The temporary folder is shared by every user: the name carries ours.
    m_path = QDir::tempPath() + QLatin1Char('/') + applicationId + QLatin1Char('-') +
             QString::number(::geteuid()) + QLatin1String(".lock");
}

FileInstanceLock::~FileInstanceLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

InstanceLock::Result FileInstanceLock::tryLock()
{
    if (m_fd >= 0)
        return Result::Acquired;
    const QByteArray path = QFile::encodeName(m_path);
    // Never through a link, never blocking on a FIFO, and not inherited by the browser we start.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
    if (fd < 0) {
        const int error = errno;
        qCWarning(lcInstance, "no single-instance lock: the lock file cannot be made (%s)", strerror(error));
        return Result::Unavailable;
    }
    struct stat file;
    if (::fstat(fd, &file) != 0 || !S_ISREG(file.st_mode) || file.st_uid != ::geteuid()) {
        ::close(fd);
        qCWarning(lcInstance, "no single-instance lock: something not ours stands at the lock file's place");
        return Result::Unavailable;
    }
    if ((file.st_mode & 0777) != (S_IRUSR | S_IWUSR))
        ::fchmod(fd, S_IRUSR | S_IWUSR);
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

} // namespace platform
