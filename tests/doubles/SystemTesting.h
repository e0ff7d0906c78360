#pragma once

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStringList>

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
