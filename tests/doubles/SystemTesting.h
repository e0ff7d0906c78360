#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStringList>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// The user "nobody": another user of the same computer.
inline constexpr uid_t NobodyId = 65534;
#endif

// What a folder holds: each name with its kind ("file", "folder", "link", "other"), by name.
inline QStringList entriesOf(const QString& dir)
{
    QStringList out;
    const QFileInfoList entries = QDir(dir).entryInfoList(
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const char* kind = entry.isSymLink() ? "link"
                           : entry.isDir()   ? "folder"
                           : entry.isFile()  ? "file"
                                             : "other";
        out << entry.fileName() + QLatin1Char(' ') + QLatin1String(kind);
    }
    return out;
}

// An environment made of "NAME=value" entries.
inline QProcessEnvironment environmentOf(const QStringList& entries)
{
    QProcessEnvironment environment;
    for (const QString& entry : entries)
        environment.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    return environment;
}

#ifndef Q_OS_WIN
// Another user (nobody) owns a file at path and holds it locked, as that user's own running copy
// of the program would: until the returned descriptor is closed. -1 when it cannot be made (only
// root can give a file away).
inline int foreignLockedFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0 && ::fchown(fd, NobodyId, NobodyId) == 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}
#endif
