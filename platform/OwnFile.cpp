#include "platform/OwnFile.h"

#include "platform/Logging.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Earlier files set aside are kept; past this many the path is left alone instead.
constexpr int MaxSetAside = 100;

QByteArray setAsideName(const QByteArray& path, int n)
{
    QByteArray name = path + ".not-ours";
    if (n > 1)
        name += '.' + QByteArray::number(n);
    return name;
}

bool renameWithoutReplacing(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without no-replace renames: look first, then rename.
    struct stat existing;
    if (::lstat(to.constData(), &existing) == 0) {
        errno = EEXIST;
        return false;
    }
    return errno == ENOENT && ::rename(from.constData(), to.constData()) == 0;
}

OwnFile setAside(const QByteArray& path, const char* why)
{
    const QString name = QFileInfo(QFile::decodeName(path)).fileName();
    int error = 0;
    for (int n = 1; n <= MaxSetAside; ++n) {
        const QByteArray target = setAsideName(path, n);
        const bool moved = renameWithoutReplacing(path, target);
        error = errno;
        if (moved) {
            qCWarning(lcSettings, "%ls was %s; moved aside to %ls", qUtf16Printable(name), why,
                      qUtf16Printable(QFileInfo(QFile::decodeName(target)).fileName()));
            return OwnFile::SetAside;
        }
        if (error != EEXIST)
            break;
    }
    qCWarning(lcSettings, "%ls is %s and cannot be moved aside (%s); it is left alone", qUtf16Printable(name),
              why, strerror(error));
    return OwnFile::Blocked;
}

// Why a path does not hold a file we could read, or nothing when it does.
const char* readRegularFile(const QByteArray& path, qint64 maxBytes, QByteArray* content)
{
    // Looked at before opening: opening a device can have effects of its own.
    struct stat target;
    if (::stat(path.constData(), &target) != 0)
        return "a link to nothing";
    if (!S_ISREG(target.st_mode))
        return "not a regular file";
    if (target.st_size > maxBytes)
        return "larger than any file of ours";
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return "unreadable";
    struct stat opened;
    bool ok = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_dev == target.st_dev &&
              opened.st_ino == target.st_ino;
    // Never more than one byte past the limit: enough to tell that the file is too long.
    while (ok) {
        char chunk[4096];
        const auto wanted = size_t(std::min<qint64>(sizeof chunk, maxBytes + 1 - content->size()));
        const ssize_t got = ::read(fd, chunk, wanted);
        if (got < 0 && errno == EINTR)
            continue;
        ok = got >= 0 && content->size() + got <= maxBytes;
        if (got <= 0)
            break;
        content->append(chunk, got);
    }
    ::close(fd);
    return ok ? nullptr : "unreadable, or larger than any file of ours";
}

} // namespace

OwnFile claimOwnFile(const QString& path, qint64 maxBytes, const std::function<bool(QByteArrayView)>& isOurs)
{
    const QByteArray encoded = QFile::encodeName(path);
    struct stat link;
    if (::lstat(encoded.constData(), &link) != 0)
        return errno == ENOENT ? OwnFile::Absent : OwnFile::Blocked;

    QByteArray content;
    if (const char* why = readRegularFile(encoded, maxBytes, &content))
        return setAside(encoded, why);
    if (!isOurs(content))
        return setAside(encoded, "not in this program's format");
    return OwnFile::Ours;
}

} // namespace platform
