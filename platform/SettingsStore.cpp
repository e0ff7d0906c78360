#include "platform/SettingsStore.h"

#include <QSettings>
#include <QStandardPaths>

namespace platform {

IniSettingsStore::IniSettingsStore(QString application)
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

QString IniSettingsStore::read(const QString& section, const QString& key)
{
    QSettings settings(m_filePath, QSettings::IniFormat);
    settings.beginGroup(section);
    return settings.value(key).toString();
}

bool IniSettingsStore::write(const QString& section, const QString& key, const QString& value)
{
    QSettings settings(m_filePath, QSettings::IniFormat);
    settings.beginGroup(section);
    settings.setValue(key, value);
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace platform
