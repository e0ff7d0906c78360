#include "platform/SettingsStore.h"

#include "platform/Logging.h"
#include "platform/OwnFile.h"

#include <QSettings>
#include <QStandardPaths>

namespace platform {

namespace {

// What QSettings writes: blank lines, "[section]" lines and "key=value" lines under a section.
// Anything else (notes of the user's, text before the first section) is not ours to rewrite.
bool isOurIniFile(QByteArrayView content)
{
    if (!QUtf8StringView(content).isValidUtf8())
        return false;
    bool inSection = false;
    for (QByteArrayView line : QByteArray::fromRawData(content.data(), content.size()).split('\n')) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith('[') && line.endsWith(']') && line.size() > 2) {
            inSection = true;
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inSection || equals <= 0)
            return false;
        const QByteArrayView key = line.first(equals).trimmed();
        if (key.isEmpty() || key.contains(' ') || key.contains('\t'))
            return false;
    }
    return true;
}

// QSettings takes a lock file beside the settings while it writes, and waits for ever on one it
// cannot take over; anything but a small regular file there is moved aside first.
constexpr qint64 MaxLockFileBytes = qint64(4) * 1024;

} // namespace

IniSettingsStore::IniSettingsStore(const QString& application)
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    m_filePath =
        base + QLatin1Char('/') + application + QLatin1Char('/') + application + QLatin1String(".ini");
}

IniSettingsStore IniSettingsStore::atPath(const QString& filePath)
{
    IniSettingsStore store;
    store.m_filePath = filePath;
    return store;
}

bool IniSettingsStore::fileIsUsable() const
{
    if (claimOwnFile(m_filePath, MaxFileBytes, isOurIniFile) == OwnFile::Blocked)
        return false;
    return claimOwnFile(m_filePath + QLatin1String(".lock"), MaxLockFileBytes,
                        [](QByteArrayView) { return true; }) != OwnFile::Blocked;
}

QString IniSettingsStore::read(const QString& section, const QString& key)
{
    if (!fileIsUsable())
        return {};
    QSettings settings(m_filePath, QSettings::IniFormat);
    settings.beginGroup(section);
    return settings.value(key).toString();
}

bool IniSettingsStore::write(const QString& section, const QString& key, const QString& value)
{
    if (!fileIsUsable())
        return false;
    QSettings settings(m_filePath, QSettings::IniFormat);
    settings.beginGroup(section);
    settings.setValue(key, value);
    settings.endGroup();
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        qCWarning(lcSettings, "the settings file could not be written");
        return false;
    }
    return true;
}

} // namespace platform
